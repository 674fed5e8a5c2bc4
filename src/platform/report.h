#pragma once
// A small banded report layer: the print-outs of the program (bills, slips,
// lists) are described as a paper, its margins and a few bands of texts,
// data fields, lines, frames and pictures placed in millimetres. The layer
// paginates the bands once into a report::Capture (report_capture.h), which
// lists every text and shape with its page and position, and draws that on a
// QPainter to preview, print or write a PDF. Tests assert on the capture.
//
// Bands, in the order they appear on a page:
//   pageHeader    top of every page
//   title         first page only, under the page header
//   columnHeader  every page, under the page header (and the title)
//   detail        once per row
//   groupFooter   after the last row of each run of rows with one groupKey
//   summary       once, after the last row
//   pageFooter    bottom of every page
// A band that does not fit the rest of the page starts a new page, which
// repeats the page header and the column header.

#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

class QPrinter;
class QSqlQuery;
class QSqlQueryModel;
class QWidget;

namespace report {

// Designed layouts often give positions in report pixels, 96 to the inch
// (794 across an A4 page); px() turns such a figure into millimetres.
constexpr double px(double pixels) { return pixels * 25.4 / 96.0; }

enum class Align { Left, Center, Right };

// A text never leaves its box. One that is too wide either ends in "…"
// (Elide, on one line) or breaks into lines (Wrap); lines that do not fit the
// box's height are left out, the last one shown ending in "…". Grow breaks
// into lines too and prints them all: the box grows downwards (its height is
// the least it takes), the elements that stand under it move down as much,
// and the band grows with them, so a long name or address is printed whole
// on further lines of its row. Shrink keeps the text on one line and whole:
// one too wide for its box prints in a smaller font, as much smaller as it
// takes, on the baseline its own size gives it, so that an amount is never
// cut, whatever its size.
enum class Fit { Elide, Wrap, Grow, Shrink };

struct Style {
    double size = 10;  // points
    bool bold = false;
    Align align = Align::Left;
    Fit fit = Fit::Elide;
};

enum class LineStyle { Solid, Dotted };

enum class Section { PageHeader, Title, ColumnHeader, Detail, GroupFooter, Summary, PageFooter };

// The data: one map of column name to value per row.
using Row = QVariantMap;
using Rows = std::vector<Row>;

// The rows of a query that has just been executed (every row after its
// current position).
Rows rowsOf(QSqlQuery& query);
// Every row of a query model (fetching those it has not fetched yet).
Rows rowsOf(QSqlQueryModel& model);

// What a field sees when its band is drawn.
struct Context {
    const Rows* rows = nullptr;
    int row = -1;        // the current row; -1 when there is none
    int page = 1;        // from 1
    int pageCount = 1;

    // The current row's value of a column, the name matched without regard
    // to case (as data sets match field names); invalid when there is none.
    QVariant value(const QString& name) const;
    QString text(const QString& name) const { return value(name).toString(); }
};

// The text a field prints, computed when its band is drawn.
using Field = std::function<QString(const Context&)>;
// A field that prints a column of the current row as text.
Field column(const QString& name);

struct Element {
    enum class Kind { Text, Line, Frame, Picture };
    Kind kind = Kind::Text;
    QRectF box;  // mm from the band's top left; a line runs from box.topLeft() to box.bottomRight()
    Field text;
    Style style;
    LineStyle line = LineStyle::Solid;
    QImage image;  // stretched into the box
};

class Band {
public:
    double height = 0;  // mm; a band of height 0 is not printed
    // A detail band whose height depends on its row sets this; it wins over height.
    std::function<double(const Context&)> heightOf;
    std::vector<Element> elements;

    Band& text(const QRectF& box, const QString& text, const Style& style = {});
    Band& field(const QRectF& box, Field field, const Style& style = {});
    Band& line(const QPointF& from, const QPointF& to, LineStyle style = LineStyle::Solid);
    Band& frame(const QRectF& box);
    Band& picture(const QRectF& box, const QImage& image);

    double heightFor(const Context& context) const;
};

struct Report {
    QString name;  // the document's name in the preview and the print queue
    QSizeF paper{210, 297};                  // mm, width x height
    // mm: left, top, right, bottom. Bands start at the left and top margins
    // and end above the bottom one; the right one is for the layout to keep.
    QMarginsF margins{10, 10, 10, 10};
    Band pageHeader, title, columnHeader, detail, groupFooter, summary, pageFooter;
    Field groupKey;  // set to print the group footer
    // The detail band prints once per row. A print-out with no data of its
    // own prints its detail band once by holding one empty row.
    Rows rows;
};

// A file name for a print-out of this title: each character a file name
// cannot hold ("/", "\\", ":", "*", "?", quotes, "<", ">", "|", control
// characters) becomes "_". The print dialog proposes it for a PDF file.
QString fileNameOf(const QString& title);

// How a print-out leaves the program.
enum class Output { ModalPreview, Preview, Printer };

// The preview window, with which the user prints. A modal preview returns
// when the window is closed; a non-modal one returns at once and lives until
// closed. The fields are computed once, before the window opens, so a
// non-modal preview does not read a screen that has closed since.
void preview(const Report& report, QWidget* parent = nullptr, bool modal = true);
// Prints at once on the default printer.
void print(const Report& report);
// Draws the report on the printer (sets its paper). Throws platform::Error
// when the printer cannot be started.
void print(const Report& report, QPrinter& printer);
// Writes the report as a PDF file. Throws platform::FileError when the file
// cannot be written.
void writePdf(const Report& report, const QString& fileName);

// Tests install a handler that receives every print-out that would be
// previewed or printed instead of showing a window or using a printer; an
// empty function restores the real output.
void setOutputHandler(std::function<void(const Report&, Output)> handler);

// Tests answer the preview's print dialog: the handler sets the printer up
// as the user would (a PDF file, another paper) and says whether Print was
// pressed; an empty function shows the real dialog again.
void setPrintDialogHandler(std::function<bool(QPrinter&)> handler);

}  // namespace report
