/*
 * Builds small reports in code, lays them out into a report::Capture and compares the drawn texts,
 * boxes and shapes with positions worked out in millimetres. Most pagination and output tests
 * share listReport, so a change to one of its band heights shifts the row counts, page counts and
 * tops expected throughout. The ReportOutput tests go through the real preview, print and PDF
 * calls: previews and prints are collected in the fixture's reports, and PDFs are written to its
 * folder and read back.
 */
#include "test_support.h"

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/report.h"
#include "platform/report_capture.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>

using report::Section;

namespace {

// Rows are numbered from 1, so "row 23" is the row at index 22.
report::Rows namedRows(int count)
{
    report::Rows rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({{"name", QStringLiteral("row %1").arg(i)}});
    return rows;
}

// A4, margins 10 mm: page header 20, title 15, column header 10, detail 10,
// summary 20, page footer 10. The body ends at 297 - 10 - 10 = 277 mm, so the
// first page holds (277 - 55) / 10 = 22 rows and the next (277 - 40) / 10 = 23.
report::Report listReport(int rows)
{
    report::Report r;
    r.name = "list";
    r.pageHeader.height = 20;
    r.pageHeader.text({0, 0, 190, 8}, "Header", {.size = 14, .bold = true, .align = report::Align::Center});
    r.title.height = 15;
    r.title.text({0, 0, 190, 8}, "Title");
    r.columnHeader.height = 10;
    r.columnHeader.text({0, 0, 60, 6}, "Heads").frame({0, 0, 190, 8});
    r.detail.height = 10;
    r.detail.field({0, 0, 60, 6}, report::column("name"));
    r.summary.height = 20;
    r.summary.field({0, 0, 60, 6}, [](const report::Context& c) {
        // c.rows is the whole row set, not the rows of the current page, so the total is the same
        // wherever the summary lands.
        return QStringLiteral("Total %1").arg(c.rows->size());
    });
    r.pageFooter.height = 10;
    r.pageFooter.field({0, 0, 190, 6}, [](const report::Context& c) {
        // The footer of page 1 already names the page count, so the layout has to be settled
        // before this text is asked for.
        return QStringLiteral("Page %1 of %2").arg(c.page).arg(c.pageCount);
    });
    r.rows = namedRows(rows);
    return r;
}

QStringList detailTextsOn(const report::Capture& capture, int page)
{
    // Keeps the drawing order, which the callers rely on when they compare lists; pages count from
    // 1.
    QStringList result;
    for (const report::DrawnText& drawn : capture.drawn())
        if (drawn.page == page && drawn.section == Section::Detail)
            result << drawn.text;
    return result;
}

double widthAt1200Dpi(const QString& text, const report::Style& style)
{
    // The one-pixel image is never painted on; it only lends its resolution to the font metrics.
    // 1200 dots per inch are 1200 / 0.0254 dots per metre, and dividing the advance by 1200 / 25.4
    // dots per millimetre gives the width in the unit of the report's boxes.
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(qRound(1200 / 0.0254));
    device.setDotsPerMeterY(qRound(1200 / 0.0254));
    QFont font;
    // The font is set up from the program's own families and the style's size and weight; measured
    // in another font, the width would say nothing about whether the drawn line fits.
    font.setFamilies(platform::uiFontFamilies());
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    return QFontMetricsF(QFont(font, &device), &device).horizontalAdvance(text) / (device.logicalDpiX() / 25.4);
}

}  // namespace

TEST(ReportPagination, HeadersRepeatOnEveryPageAndTheSummaryFollowsTheLastRow)
{
    const report::Capture capture = report::capture(listReport(50));

    // 50 rows split as 22 + 23 + 5. On page 3 the rows end at 40 + 5 * 10 = 90 mm, which leaves
    // ample room for the 20 mm summary, so no fourth page is needed.
    ASSERT_EQ(capture.pageCount(), 3);
    EXPECT_EQ(detailTextsOn(capture, 1).size(), 22);
    EXPECT_EQ(detailTextsOn(capture, 2).size(), 23);
    EXPECT_EQ(detailTextsOn(capture, 3).size(), 5);
    QStringList everyRow;
    for (const report::Row& row : namedRows(50))
        everyRow << row.value("name").toString();
    EXPECT_EQ(capture.texts(Section::Detail), everyRow);
    for (int page = 1; page <= 3; ++page) {
        const QStringList texts = capture.textsOnPage(page);
        EXPECT_EQ(texts.count("Header"), 1) << page;
        EXPECT_EQ(texts.count("Heads"), 1) << page;
        EXPECT_EQ(texts.count("Title"), page == 1 ? 1 : 0) << page;
        ASSERT_FALSE(texts.isEmpty()) << page;
        // The page footer is drawn last on its page, which is why the summary is looked for at the
        // last place but one further down.
        EXPECT_QSTRING_EQ(QStringLiteral("Page %1 of 3").arg(page), texts.last());
    }
    ASSERT_FALSE(capture.textsOnPage(2).isEmpty());
    EXPECT_QSTRING_EQ("Header", capture.textsOnPage(2).first());
    const QStringList last = capture.textsOnPage(3);
    EXPECT_QSTRING_EQ("Total 50", last.at(last.size() - 2));
    EXPECT_EQ(capture.texts(Section::Summary).size(), 1);
}

TEST(ReportPagination, BandsSitAtTheirPlacesAndNeverReachThePageFooter)
{
    const report::Capture capture = report::capture(listReport(50));

    for (const report::DrawnText& drawn : capture.drawn()) {
        if (drawn.section == Section::PageHeader) {
            EXPECT_DOUBLE_EQ(drawn.box.top(), 10);
        } else if (drawn.section == Section::PageFooter) {
            EXPECT_DOUBLE_EQ(drawn.box.top(), 277);
        } else if (drawn.section == Section::Detail || drawn.section == Section::Summary) {
            // 10 is the height of a detail row: the last one on page 1 starts at 55 + 21 * 10 =
            // 265 and ends at 275. The tiny allowance is for rounding when heights are summed.
            EXPECT_LE(drawn.box.top() + 10, 277 + 1e-9) << drawn.text.toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(capture.find("row 1")->box.top(), 55);   // under header, title, column header
    EXPECT_DOUBLE_EQ(capture.find("row 23")->box.top(), 40);  // page 2: no title
    EXPECT_EQ(capture.find("row 23")->page, 2);
    EXPECT_EQ(capture.find("Title")->page, 1);
}

TEST(ReportPagination, ASummaryThatDoesNotFitStartsAPageWithItsHeaders)
{
    const report::Capture capture = report::capture(listReport(22));  // page 1 is full

    // The 22 rows end at 55 + 220 = 275 mm, and the 2 mm left above the footer cannot take a
    // summary of 20.
    ASSERT_EQ(capture.pageCount(), 2);
    EXPECT_EQ(detailTextsOn(capture, 2).size(), 0);
    EXPECT_EQ(capture.textsOnPage(2),
              QStringList({"Header", "Heads", "Total 22", "Page 2 of 2"}));
    // Page 2 has no title, so its body starts at 10 + 20 + 10 = 40 mm and the summary takes the
    // place of the first row.
    EXPECT_DOUBLE_EQ(capture.find("Total 22")->box.top(), 40);
}

TEST(ReportPagination, WithoutRowsTheFramePrintsOnOnePage)
{
    const report::Capture capture = report::capture(listReport(0));

    // An empty row set must not skip the frame: the column header and the summary still print, and
    // the summary's field has to work with no current row.
    EXPECT_EQ(capture.pageCount(), 1);
    EXPECT_EQ(capture.texts(),
              QStringList({"Header", "Title", "Heads", "Total 0", "Page 1 of 1"}));
}

TEST(ReportPagination, ABandTallerThanAPageIsPlacedOnceInsteadOfLoopingForEver)
{
    report::Report r = listReport(3);
    // The body is 277 - 55 = 222 mm on page 1 and 277 - 40 = 237 on later pages, so a new page
    // never makes room for 400. The layout has to place the band anyway.
    r.detail.height = 400;
    const report::Capture capture = report::capture(r);

    EXPECT_EQ(capture.texts(Section::Detail), QStringList({"row 1", "row 2", "row 3"}));
    EXPECT_EQ(capture.pageCount(), 4);  // one row a page, the summary on its own
}

TEST(ReportBands, GroupFootersCloseEachRunOfRowsWithOneKey)
{
    report::Report r;
    r.detail.height = 5;
    r.detail.field({0, 0, 50, 5}, report::column("item"));
    r.groupFooter.height = 5;
    // The footer prints when the next row's key differs, yet its text is that of the group being
    // closed: after a2 it must read A, although the row that ended the group is already B.
    r.groupFooter.field({0, 0, 50, 5}, [](const report::Context& c) {
        return "end of " + c.text("product");
    });
    r.groupKey = report::column("product");
    // The rows are not sorted or gathered by key. A comes back after B and forms a second run, so
    // it gets a second footer; the last run is closed by the end of the rows.
    r.rows = {{{"product", "A"}, {"item", "a1"}},
              {{"product", "A"}, {"item", "a2"}},
              {{"product", "B"}, {"item", "b1"}},
              {{"product", "A"}, {"item", "a3"}}};

    EXPECT_EQ(report::capture(r).texts(),
              QStringList({"a1", "a2", "end of A", "b1", "end of B", "a3", "end of A"}));
}

TEST(ReportBands, ADetailBandCanBeTallerForSomeRows)
{
    report::Report r;
    r.margins = {5, 10, 5, 5};
    // heightOf is asked with each row's own context and sets the height in place of a fixed one.
    // Only the first row has an attrib2, so it takes px(38) and the others px(22).
    r.detail.heightOf = [](const report::Context& c) {
        return c.text("attrib2").isEmpty() ? report::px(22) : report::px(38);
    };
    r.detail.field({0, 0, 50, 5}, report::column("PRO_NAME"));  // names match without regard to case
    r.rows = {{{"pro_name", "first"}, {"attrib2", "lot 7"}},
              {{"pro_name", "second"}, {"attrib2", ""}},
              {{"pro_name", "third"}, {"attrib2", ""}}};
    const report::Capture capture = report::capture(r);

    EXPECT_EQ(capture.texts(), QStringList({"first", "second", "third"}));
    // The tops start at 10, the second of the four margins, and add up the heights of the rows
    // above, so a row placed with its neighbour's height would show here.
    EXPECT_DOUBLE_EQ(capture.find("second")->box.top(), 10 + report::px(38));
    EXPECT_DOUBLE_EQ(capture.find("third")->box.top(), 10 + report::px(38) + report::px(22));
}

TEST(ReportBands, ElementsArePlacedInMillimetresFromThePaperCorner)
{
    report::Report r;
    r.paper = {210, 137};
    r.margins = {3, 3, 3, 3};
    r.pageHeader.height = report::px(340);
    r.pageHeader.text({report::px(286), report::px(7), report::px(178), 8}, "ใบเข้าพัก")
        .frame({report::px(34), report::px(128), report::px(695), report::px(39)})
        .picture({report::px(32), report::px(41), report::px(62), report::px(78)}, QImage())
        .picture({1, 1, 10, 10}, QImage(4, 4, QImage::Format_RGB32));
    r.pageFooter.height = report::px(96);
    r.pageFooter.line({report::px(181), report::px(51)}, {report::px(277), report::px(51)},
                      report::LineStyle::Dotted);
    r.rows = {report::Row()};
    const report::Capture capture = report::capture(r);

    // px turns pixels into millimetres: 794 of them come to about 210, the width of the paper.
    EXPECT_NEAR(report::px(794), 210, 0.1);
    // Element positions are relative to their band, and this band begins at the corner of the
    // margins, hence the 3 added to both coordinates.
    EXPECT_EQ(capture.find("ใบเข้าพัก")->box,
              QRectF(3 + report::px(286), 3 + report::px(7), report::px(178), 8));
    ASSERT_EQ(capture.shapes().size(), 3u);  // the empty picture is not drawn
    EXPECT_EQ(capture.shapes()[0].kind, report::Element::Kind::Frame);
    EXPECT_EQ(capture.shapes()[1].kind, report::Element::Kind::Picture);
    // Placed at 1, 1 in the band, so 3 + 1 = 4 on the paper.
    EXPECT_EQ(capture.shapes()[1].box, QRectF(4, 4, 10, 10));
    const report::DrawnShape& line = capture.shapes()[2];
    EXPECT_EQ(line.kind, report::Element::Kind::Line);
    EXPECT_EQ(line.line, report::LineStyle::Dotted);
    EXPECT_EQ(line.section, Section::PageFooter);
    // The page footer is anchored to the bottom margin: the band's top is the paper height less
    // the margin and the band's own height, and the line lies px(51) below that.
    EXPECT_DOUBLE_EQ(line.box.top(), 137 - 3 - report::px(96) + report::px(51));
    EXPECT_DOUBLE_EQ(line.box.left(), 3 + report::px(181));
}

TEST(ReportTexts, ThaiAndLaoAreDrawnAsGiven)
{
    report::Report r;
    r.detail.height = 8;
    r.detail.field({0, 0, 100, 8}, report::column("title"));
    r.rows = {{{"title", "ລາຍງານການຈອງ"}}, {{"title", "ใบจองห้องพัก"}}, {{"title", "ເຖິງກາງຄືນ"}}};
    const report::Capture capture = report::capture(r);

    // Each text fits its 100 mm box, so besides the text itself the list of lines must hold it as
    // one unbroken entry.
    EXPECT_EQ(capture.texts(), QStringList({"ລາຍງານການຈອງ", "ใบจองห้องพัก", "ເຖິງກາງຄືນ"}));
    for (const report::DrawnText& drawn : capture.drawn())
        EXPECT_EQ(drawn.lines, QStringList(drawn.text));
}

TEST(ReportTexts, ATextTooWideForItsBoxIsElidedOrWrappedWithinIt)
{
    const QString longText =
        "ที่อยู่ 123 หมู่ 4 ถนนมิตรภาพ ตำบลในเมือง อำเภอเมือง จังหวัดขอนแก่น 40000 Tel. 043 123 456";
    const report::Style elide{.size = 10};
    const report::Style wrap{.size = 10, .fit = report::Fit::Wrap};
    report::Report r;
    r.detail.height = 40;
    r.detail.text({0, 0, 40, 6}, "Short", elide)
        .text({50, 0, 40, 6}, longText, elide)
        .text({0, 10, 60, 20}, longText, wrap)   // room for several lines
        .text({100, 10, 40, 12}, longText, wrap); // room for two lines only (5.8 mm each)
    r.rows = {report::Row()};
    const report::Capture capture = report::capture(r);
    const auto& drawn = capture.drawn();
    ASSERT_EQ(drawn.size(), 4u);

    EXPECT_EQ(drawn[0].lines, QStringList("Short"));

    ASSERT_EQ(drawn[1].lines.size(), 1);
    // 0x2026 is the ellipsis character. With it chopped off, the line must be an exact beginning
    // of the text, so nothing is dropped from the middle.
    EXPECT_TRUE(drawn[1].lines[0].endsWith(QChar(0x2026)));
    EXPECT_TRUE(longText.startsWith(drawn[1].lines[0].chopped(1)));

    EXPECT_GT(drawn[2].lines.size(), 1);
    // Spaces are left out of the comparison because a line break may swallow the one it falls on;
    // any other lost or doubled character still shows.
    EXPECT_QSTRING_EQ(QString(longText).remove(' '), drawn[2].lines.join("").remove(' '));

    // 12 mm hold two lines of 5.8 mm (11.6) but not three, so the second one carries the ellipsis
    // for the rest.
    ASSERT_EQ(drawn[3].lines.size(), 2);
    EXPECT_TRUE(drawn[3].lines[1].endsWith(QChar(0x2026)));

    for (const report::DrawnText& text : drawn)
        for (const QString& line : text.lines)
            EXPECT_LE(widthAt1200Dpi(line, text.style), text.box.width() + 0.01) << line.toStdString();
}

// An amount is never cut: one too wide for its box prints whole in the size
// that fits, standing on the baseline of its own size; one that fits, and an
// elided text beside it, keep theirs.
TEST(ReportTexts, AShrinkingTextPrintsWholeInTheSizeThatFits)
{
    const report::Style shrink{.size = 9, .align = report::Align::Right, .fit = report::Fit::Shrink};
    const report::Style elide{.size = 9, .align = report::Align::Right};
    // Ordered from narrow to wide, so that the printed size may only stay or fall from one row to
    // the next.
    const QStringList amounts = {"1,000.00", "1,000,000.00", "3,234,567,890.12",
                                 "922,337,203,685,477.58", "ລວມສຸດທິ 922,337,203,685,477.58"};
    report::Report r;
    r.detail.height = 6;
    r.detail.field({0, 0, 17, 5}, report::column("amount"), shrink)
        .field({20, 0, 17, 5}, report::column("amount"), elide);
    for (const QString& amount : amounts)
        r.rows.push_back({{"amount", amount}});
    const report::Capture capture = report::capture(r);
    ASSERT_EQ(capture.drawn().size(), 2 * size_t(amounts.size()));

    double lastSize = 9;
    // Each row draws two texts in the order of its fields, the shrinking one at the even index and
    // the elided one after it, hence the step of two.
    for (size_t i = 0; i < capture.drawn().size(); i += 2) {
        const report::DrawnText& shrunk = capture.drawn()[i];
        const report::DrawnText& elided = capture.drawn()[i + 1];
        SCOPED_TRACE(shrunk.text.toStdString());
        EXPECT_EQ(shrunk.lines, QStringList(shrunk.text));
        // style keeps the size that was asked for, while size is the one printed, so the width is
        // measured with a copy that carries the printed size.
        report::Style printed = shrunk.style;
        printed.size = shrunk.size;
        EXPECT_LE(widthAt1200Dpi(shrunk.text, printed), shrunk.box.width() + 0.01);
        EXPECT_LE(shrunk.size, lastSize);
        lastSize = shrunk.size;
        // It takes no more than it must: a tenth of a point larger would not fit.
        if (shrunk.size < 9) {
            printed.size += 0.1;
            EXPECT_GT(widthAt1200Dpi(shrunk.text, printed), shrunk.box.width());
        }
        EXPECT_DOUBLE_EQ(9, elided.size);
        EXPECT_DOUBLE_EQ(shrunk.box.height(), 5);
    }
    // Indexes 0 and 1 are the first amount, which fits at 9 points in both fields; 2 and 3 are the
    // second, the first too wide for 17 mm, where one field shrinks and the other is cut.
    EXPECT_DOUBLE_EQ(9, capture.drawn()[0].size);
    EXPECT_EQ(capture.drawn()[1].lines, QStringList("1,000.00"));
    EXPECT_LT(capture.drawn()[2].size, 9);
    EXPECT_TRUE(capture.drawn()[3].lines.front().endsWith(QChar(0x2026)));
}

TEST(ReportData, RowsComeFromAQueryOrAWholeQueryModel)
{
    {
        // The inner scope matters: the database handle, the query and the models must be gone
        // before removeDatabase, because Qt warns about a connection still in use and leaves its
        // queries unusable.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "report_rows");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("with recursive n(i) as (select 1 union all select i + 1 from n"
                               " where i < 600) select i as BOOK_ID, 'name ' || i as mem_name from n"));
        const report::Rows fromQuery = report::rowsOf(query);
        ASSERT_EQ(fromQuery.size(), 600u);
        EXPECT_EQ(fromQuery[599].value("BOOK_ID").toInt(), 600);

        QSqlQueryModel model;
        model.setQuery(query.lastQuery(), db);
        const report::Rows fromModel = report::rowsOf(model);  // more than one fetch holds
        ASSERT_EQ(fromModel.size(), 600u);
        // A context is the row set and a zero-based row index, so 599 is the last of 600 rows. A
        // missing column or an index of 600 gives an invalid value rather than an error.
        const report::Context last{&fromModel, 599};
        EXPECT_QSTRING_EQ("name 600", last.text("MEM_NAME"));
        EXPECT_FALSE(last.value("missing").isValid());
        const report::Context pastTheEnd{&fromModel, 600};
        EXPECT_FALSE(pastTheEnd.value("mem_name").isValid());

        QSqlQueryModel neverRun;  // a list printed before it was ever filled
        EXPECT_TRUE(report::rowsOf(neverRun).empty());
    }
    QSqlDatabase::removeDatabase("report_rows");
}

class ReportOutput : public ProgramTest {};

TEST_F(ReportOutput, PreviewsAndPrintsAreCapturedInTests)
{
    report::preview(listReport(30));
    report::preview(listReport(1), nullptr, false);
    report::print(listReport(2));

    ASSERT_EQ(reports->count(), 3u);
    EXPECT_EQ(reports->shown()[0].output, report::Output::ModalPreview);
    // 22 rows fill page 1; the other 8 and the summary end at 40 + 80 + 20 = 140 mm on page 2.
    EXPECT_EQ(reports->shown()[0].capture.pageCount(), 2);
    EXPECT_EQ(reports->shown()[1].output, report::Output::Preview);
    EXPECT_EQ(reports->last().output, report::Output::Printer);
    EXPECT_TRUE(reports->texts().contains("row 2"));
}

TEST_F(ReportOutput, AFieldThatFailsStopsThePrintOutBeforeAnyOutput)
{
    report::Report r = listReport(3);
    r.detail.field({0, 0, 10, 5}, [](const report::Context& c) -> QString {
        // row counts from zero, so this throws on the third row, after two have been laid out. The
        // checks below therefore show that the layout is finished before a file is created or a
        // preview recorded.
        if (c.row == 2)
            throw platform::ConvertError("'x' is not a valid number");
        return {};
    });

    EXPECT_THROW(report::writePdf(r, folder->file("failed.pdf")), platform::ConvertError);
    EXPECT_FALSE(QFile::exists(folder->file("failed.pdf")));
    EXPECT_THROW(report::preview(r), platform::ConvertError);
    EXPECT_EQ(reports->count(), 0u);
}

TEST_F(ReportOutput, APdfHoldsThePagesOfThePrintOut)
{
    struct Case {
        report::Report report;
        int pages;
        int widthPt;  // of every page
        int heightPt;
    };
    report::Report slip = listReport(5);
    slip.paper = {210, 137};
    // The slip's body ends at 137 - 10 - 10 = 117 mm. Its 5 rows end at 105, and the 12 mm left
    // are too few for the summary, so it takes 2 pages. In points of 1/72 inch, 210 mm are 595,
    // 297 are 842 and 137 are 388.
    for (const Case& c : {Case{listReport(50), 3, 595, 842}, Case{slip, 2, 595, 388}}) {
        const QString file = folder->file("out.pdf");
        report::writePdf(c.report, file);
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_EQ(report::capture(c.report).pageCount(), c.pages);
        // The line end belongs to the pattern: without it, the /Type /Pages entry of the page tree
        // would be counted as a page too.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), c.pages);
        const QRegularExpression mediaBox(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
        int boxes = 0;
        for (auto it = mediaBox.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); ++boxes) {
            const auto match = it.next();
            EXPECT_EQ(qRound(match.captured(1).toDouble()), c.widthPt);
            EXPECT_EQ(qRound(match.captured(2).toDouble()), c.heightPt);
        }
        // Without this count the size checks would pass unnoticed if the pattern matched nothing.
        EXPECT_EQ(boxes, c.pages);
    }
}

TEST_F(ReportOutput, APdfThatCannotBeWrittenIsAnErrorNamingTheFile)
{
    try {
        report::writePdf(listReport(1), folder->file("no-such-folder/out.pdf"));
        FAIL() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_TRUE(e.message().contains("out.pdf"));
    }
}

// A PDF file name is proposed from the title: no character of it may make
// a folder or be refused by the file system; the rest is kept as written.
TEST(ReportFileName, CharactersAFileNameCannotHoldAreReplaced)
{
    // Each refused character becomes one underscore of its own, control characters such as tab and
    // newline included, even at the end; Thai letters, spaces, hyphens and brackets stay.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("รายการขาย-จำหน่ายโดย S/N - รายงาน 1"), QStringLiteral("รายการขาย-จำหน่ายโดย S_N - รายงาน 1")},
        {QStringLiteral("a\\b:c*d?e\"f<g>h|i"), QStringLiteral("a_b_c_d_e_f_g_h_i")},
        {QStringLiteral("line\tbreak\n"), QStringLiteral("line_break_")},
        {QStringLiteral("ใบเสร็จรับเงิน Receipt (2026)"), QStringLiteral("ใบเสร็จรับเงิน Receipt (2026)")},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(name.toStdString(), report::fileNameOf(title).toStdString());
}
