#include "reports/report_print.h"

#include "platform/conversions.h"

namespace reports {

namespace {

constexpr double PAGE_WIDTH = 190;  // A4 less the margins
constexpr double LINE = 6;          // one printed line, mm
constexpr double DETAIL_LINE = 5;   // one line of a detail band, mm

const report::Style HEADING{.size = 9, .bold = true};
// An amount prints whole on its line, in a smaller size where it must.
const report::Style AMOUNT{.size = 8.5, .fit = report::Fit::Shrink};
// A text prints whole, on further lines of its row.
const report::Style TEXT{.size = 8.5, .fit = report::Fit::Grow};

report::Style aligned(report::Style style, report::Align align)
{
    style.align = align;
    return style;
}

// The five totals, each caption over its value, between two lines.
void addTotals(report::Band& band, const ListPrintout& printout)
{
    const double width = PAGE_WIDTH / 5;
    band.height = 2 * LINE + 4;
    band.line({-1, 1}, {PAGE_WIDTH + 1, 1});
    for (int i = 0; i < 5; ++i) {
        const double left = i * width;
        band.text({left, 1.5, width - 2, LINE}, printout.footerCaptions.value(i),
                  aligned(HEADING, report::Align::Right))
            .text({left, 1.5 + LINE, width - 2, LINE}, printout.footerValues.value(i),
                  aligned(AMOUNT, report::Align::Right));
    }
    band.line({-1, 2 * LINE + 3}, {PAGE_WIDTH + 1, 2 * LINE + 3});
}

}  // namespace

std::vector<PrintColumn> printColumns(std::span<const ColumnText> columns,
                                      const QString& language)
{
    std::vector<PrintColumn> result;
    for (const ColumnText& c : columns)
        result.push_back({c.left, c.width, QString::fromLatin1(c.field),
                          captions::caption(c.heading, language), QString::fromLatin1(c.mask),
                          c.align});
    return result;
}

QStringList textsIn(std::span<const captions::Texts> texts, const QString& language)
{
    QStringList result;
    for (const captions::Texts& text : texts)
        result << captions::caption(text, language);
    return result;
}

report::Field maskedColumn(const QString& field, const QString& mask)
{
    if (mask.isEmpty())
        return report::column(field);
    return [field, mask](const report::Context& context) {
        const QVariant value = context.value(field);
        return value.isNull() ? QString() : convert::FormatFloat(mask, value.toDouble());
    };
}

report::Report listReport(const ListPrintout& printout, const ReportRows& rows)
{
    report::Report r;
    r.name = printout.name;
    r.paper = {210, 297};
    r.margins = {10, 10, 10, 10};
    QStringList printed = printout.heightFields;
    for (const PrintColumn& c : printout.columns)
        printed << c.field;
    if (printout.secondLine)
        printed << printout.secondLine->field;
    r.rows = rows.printRows(printed);

    double top = 0;
    report::Band& header = r.pageHeader;
    if (!printout.title.isEmpty()) {
        header.text({0, top, PAGE_WIDTH, 8}, printout.title,
                    {.size = 14, .bold = true, .align = report::Align::Center});
        top += 9;
    }
    if (!printout.periodLine.isEmpty()) {
        header.text({0, top, PAGE_WIDTH, LINE}, printout.periodLine,
                    {.size = 10, .align = report::Align::Center});
        top += LINE + 1;
    }
    // The box stands a little outside the columns, so no heading touches it.
    header.frame({-1, top, PAGE_WIDTH + 2, LINE + 1});
    for (const PrintColumn& c : printout.columns) {
        header.text({c.left, top + 0.5, c.width, LINE}, c.heading, aligned(HEADING, c.align));
        // A column of text (names, addresses) prints whole on further lines
        // of its row; an amount keeps to one.
        r.detail.field({c.left, 0.4, c.width, DETAIL_LINE}, maskedColumn(c.field, c.mask),
                       aligned(c.mask.isEmpty() ? TEXT : AMOUNT, c.align));
    }
    header.height = top + LINE + 2;

    if (printout.secondLine) {
        const SecondLine& second = *printout.secondLine;
        r.detail.field({second.left, second.top, second.width, DETAIL_LINE},
                       report::column(second.field), TEXT);
    }
    r.detail.height = LINE;
    r.detail.heightOf = printout.detailHeight;

    if (!printout.footerCaptions.isEmpty())
        addTotals(printout.footerPlace == FooterPlace::EveryPage ? r.pageFooter : r.summary,
                  printout);
    return r;
}

}  // namespace reports
