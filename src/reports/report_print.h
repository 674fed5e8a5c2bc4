#pragma once
// The list print-out the period reports share (A4 portrait): a header with a
// title and a period line where the report has them, the column headings in
// a box, one detail band per row (a second line under a column where the
// report has one), and the five totals between two lines, once after the last
// row or at the foot of every page. A report gives the texts already in the
// language it prints in.

#include "core/captions.h"
#include "platform/report.h"
#include "reports/report_rows.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace reports {

struct PrintColumn {
    double left;   // mm from the left margin
    double width;  // mm
    QString field;
    QString heading;
    QString mask;  // "" prints the value as it is; else FormatFloat with it
    report::Align align = report::Align::Left;
};

// A column as a report states it, its heading in the three languages.
struct ColumnText {
    double left;
    double width;
    const char* field;
    const char* mask;
    report::Align align;
    captions::Texts heading;
};

// The columns with their headings in a language.
std::vector<PrintColumn> printColumns(std::span<const ColumnText> columns,
                                      const QString& language);
// Texts in a language (footer captions).
QStringList textsIn(std::span<const captions::Texts> texts, const QString& language);

// A value printed on the detail band's second line, under a column.
struct SecondLine {
    double top;  // mm from the band's top
    double left;
    double width;
    QString field;
};

enum class FooterPlace { AfterLastRow, EveryPage };

struct ListPrintout {
    QString name;        // the document's name in the preview
    QString title;       // "" prints none
    QString periodLine;  // "" prints none
    std::vector<PrintColumn> columns;
    std::optional<SecondLine> secondLine;
    // The detail band's height for a row (mm); unset: one line.
    std::function<double(const report::Context&)> detailHeight;
    // The fields detailHeight reads; the columns and the second line are
    // printed from their own.
    QStringList heightFields;
    QStringList footerCaptions;  // sum, discount, after discount, tax, grand total; empty: no footer
    QStringList footerValues;
    FooterPlace footerPlace = FooterPlace::AfterLastRow;
};

// The print-out over the rows, in their order. It holds only the fields it
// prints.
report::Report listReport(const ListPrintout& printout, const ReportRows& rows);

// A field printing a column of the row through a FormatFloat mask ("" prints
// the value as it is).
report::Field maskedColumn(const QString& field, const QString& mask);

}  // namespace reports
