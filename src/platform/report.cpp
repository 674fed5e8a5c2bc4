#include "platform/report.h"

#include "platform/application.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/report_capture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QAction>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <limits>
#include <memory>

namespace report {
namespace {

// ---- data -----------------------------------------------------------------

Row rowOf(const QSqlRecord& record)
{
    Row row;
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.value(i));
    return row;
}

// ---- texts ----------------------------------------------------------------

QFont fontOf(const Style& style)
{
    QFont font;
    font.setFamilies(platform::uiFontFamilies());
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    return font;
}

double dotsPerMmX(const QPaintDevice* device) { return device->logicalDpiX() / 25.4; }
double dotsPerMmY(const QPaintDevice* device) { return device->logicalDpiY() / 25.4; }

// The line height of the three families together: every line of every text
// has its baseline one common ascent under its top, whatever its script, so
// the texts of a row stand on one line and Lao marks keep their room.
struct LineMetrics {
    double ascent = 0;   // device dots
    double spacing = 0;  // from one baseline to the next
};

LineMetrics lineMetrics(const Style& style, const QPaintDevice* device)
{
    LineMetrics result;
    double descent = 0;
    for (const QString& family : platform::uiFontFamilies()) {
        QFont font(family);
        font.setPointSizeF(style.size);
        font.setBold(style.bold);
        const QFontMetricsF metrics(QFont(font, device), device);
        result.ascent = std::max(result.ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    result.spacing = result.ascent + descent;
    return result;
}

// Texts are fitted at 1200 dots to the inch, the resolution of the printer
// and of the PDF, so what the capture says is what the paper shows.
const QPaintDevice* fittingDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(qRound(1200 / 0.0254));
        image.setDotsPerMeterY(qRound(1200 / 0.0254));
        return image;
    }();
    return &device;
}

// The point size at which `line` fits `width` device dots: the style's, or
// as much less as the line needs.
double shrunkSize(const QString& line, const Style& style, double width)
{
    const QPaintDevice* device = fittingDevice();
    auto widthAt = [&](double size) {
        Style sized = style;
        sized.size = size;
        return QFontMetricsF(QFont(fontOf(sized), device), device).horizontalAdvance(line);
    };
    double size = style.size;
    const double full = widthAt(size);
    if (full <= width || full <= 0)
        return size;
    // Widths grow almost in proportion to the size; the loop takes off what
    // hinting and rounding add.
    size = style.size * width / full;
    while (size > 0.5 && widthAt(size) > width)
        size *= 0.99;
    return size;
}

// A text as it fits its box.
struct Fitted {
    QStringList lines;
    double size;  // points
};

// The text as it fits its box: one elided line, one whole line in the size
// that fits, or wrapped lines, as many as the box holds, the last elided when
// text is left over.
Fitted fitText(const QString& text, const Style& style, const QRectF& box)
{
    const QPaintDevice* device = fittingDevice();
    const QFont font(fontOf(style), device);
    const QFontMetricsF metrics(font, device);
    const double width = box.width() * dotsPerMmX(device);
    if (style.fit == Fit::Elide || style.fit == Fit::Shrink) {
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (style.fit == Fit::Shrink)
            return {{line}, shrunkSize(line, style, width)};
        return {{metrics.elidedText(line, Qt::ElideRight, width)}, style.size};
    }

    QString wrapped = text;
    wrapped.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(wrapped, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double spacing = lineMetrics(style, device).spacing;
    const int room = style.fit == Fit::Grow
                         ? std::numeric_limits<int>::max()
                         : std::max(1, int(std::floor(box.height() * dotsPerMmY(device) / spacing + 1e-6)));

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == room - 1) {
            // The last line the box holds takes the rest of the text.
            QString rest = wrapped.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << metrics.elidedText(rest.trimmed(), Qt::ElideRight, width);
            break;
        }
        QString part = wrapped.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines << part.trimmed();
    }
    layout.endLayout();
    return {lines, style.size};
}

// The height in mm that `lines` lines of a text take, baseline to baseline.
double linesHeight(const Style& style, int lines)
{
    const QPaintDevice* device = fittingDevice();
    return lines * lineMetrics(style, device).spacing / dotsPerMmY(device);
}

// A band's elements as drawn for one row: each text with its lines, each box
// where it stands once the growing texts above it have taken their lines.
struct LaidOut {
    struct Item {
        QRectF box;  // mm from the band's top left
        QString text;
        QStringList lines;
        double size = 0;  // points
    };
    std::vector<Item> items;  // one per element, in order
    double height = 0;        // the band's, grown
};

LaidOut layOut(const Band& band, const Context& context)
{
    LaidOut result;
    result.height = band.heightFor(context);
    if (result.height <= 0)
        return result;
    result.items.reserve(band.elements.size());
    for (const Element& element : band.elements) {
        LaidOut::Item item{element.box, {}, {}, element.style.size};
        if (element.kind == Element::Kind::Text) {
            item.text = element.text(context);
            Fitted fitted = fitText(item.text, element.style, element.box);
            item.lines = std::move(fitted.lines);
            item.size = fitted.size;
            // The first line is the box's, as the layout gave it; each
            // further line adds its spacing.
            if (element.style.fit == Fit::Grow && item.lines.size() > 1)
                item.box.setHeight(element.box.height()
                                   + linesHeight(element.style, int(item.lines.size()) - 1));
        }
        result.items.push_back(std::move(item));
    }
    // What stands under a grown text moves down by its growth.
    double grown = 0;
    std::vector<double> shifts(band.elements.size(), 0);
    for (size_t i = 0; i < band.elements.size(); ++i) {
        const double growth = result.items[i].box.height() - band.elements[i].box.height();
        if (growth <= 0)
            continue;
        const double bottom = band.elements[i].box.bottom();
        for (size_t j = 0; j < band.elements.size(); ++j)
            if (band.elements[j].box.top() >= bottom - 1e-6)
                shifts[j] = std::max(shifts[j], growth);
    }
    for (size_t i = 0; i < band.elements.size(); ++i) {
        result.items[i].box.translate(0, shifts[i]);
        grown = std::max(grown, result.items[i].box.bottom() - band.elements[i].box.bottom());
    }
    result.height += grown;
    return result;
}

// ---- pagination -----------------------------------------------------------

struct Placed {
    const Band* band;
    Section section;
    double top;  // mm from the paper's top
    int row;
};

struct Page {
    std::vector<Placed> bands;
    int lastRow = -1;  // the row the page footer sees
};

using Pages = std::vector<Page>;

class Paginator {
public:
    explicit Paginator(const Report& report)
        : report_(report),
          rows_(int(report.rows.size())),
          bottom_(report.paper.height() - report.margins.bottom()
                  - report.pageFooter.heightFor(context(-1)))
    {
    }

    Pages run()
    {
        startPage(rows_ > 0 ? 0 : -1);
        for (int row = 0; row < rows_; ++row) {
            flow(report_.detail, Section::Detail, row);
            if (report_.groupKey && endsGroup(row))
                flow(report_.groupFooter, Section::GroupFooter, row);
        }
        flow(report_.summary, Section::Summary, rows_ - 1);
        if (report_.pageFooter.heightFor(context(-1)) > 0)
            for (Page& page : pages_)
                page.bands.push_back(
                    {&report_.pageFooter, Section::PageFooter, bottom_, page.lastRow});
        return std::move(pages_);
    }

private:
    Context context(int row) const { return Context{&report_.rows, row}; }

    bool endsGroup(int row) const
    {
        return row == rows_ - 1
               || report_.groupKey(context(row)) != report_.groupKey(context(row + 1));
    }

    void startPage(int row)
    {
        pages_.emplace_back();
        y_ = report_.margins.top();
        bodyStarted_ = false;
        put(report_.pageHeader, Section::PageHeader, row);
        if (pages_.size() == 1)
            put(report_.title, Section::Title, row);
        put(report_.columnHeader, Section::ColumnHeader, row);
    }

    void put(const Band& band, Section section, int row)
    {
        const double height = layOut(band, context(row)).height;
        if (height <= 0)
            return;
        pages_.back().bands.push_back({&band, section, y_, row});
        pages_.back().lastRow = std::max(pages_.back().lastRow, row);
        y_ += height;
    }

    // A body band goes to a new page when it does not fit; a band taller
    // than a whole page is placed anyway (and cut at the page footer).
    void flow(const Band& band, Section section, int row)
    {
        const double height = layOut(band, context(row)).height;
        if (height <= 0)
            return;
        if (bodyStarted_ && y_ + height > bottom_ + 1e-6)
            startPage(row);
        put(band, section, row);
        bodyStarted_ = true;
    }

    const Report& report_;
    const int rows_;
    const double bottom_;
    Pages pages_;
    double y_ = 0;
    bool bodyStarted_ = false;
};

// ---- painting -------------------------------------------------------------

class Painter {
public:
    explicit Painter(QPainter& painter)
        : painter_(painter),
          x_(dotsPerMmX(painter.device())),
          y_(dotsPerMmY(painter.device()))
    {
    }

    void text(const DrawnText& drawn)
    {
        // A shrunk text keeps the baseline of its style's size, so that it
        // stands on one line with the texts beside it.
        Style printed = drawn.style;
        printed.size = drawn.size > 0 ? drawn.size : drawn.style.size;
        const QFont font(fontOf(printed), painter_.device());
        const QFontMetricsF metrics(font, painter_.device());
        const LineMetrics line = lineMetrics(drawn.style, painter_.device());
        const QRectF area = onDevice(drawn.box);
        painter_.save();
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.setClipRect(area);
        double baseline = area.top() + line.ascent;
        for (const QString& text : drawn.lines) {
            const double free = area.width() - metrics.horizontalAdvance(text);
            const double shift = drawn.style.align == Align::Left     ? 0
                                 : drawn.style.align == Align::Center ? free / 2
                                                                      : free;
            painter_.drawText(QPointF(area.left() + shift, baseline), text);
            baseline += line.spacing;
        }
        painter_.restore();
    }

    void shape(const DrawnShape& drawn)
    {
        const QRectF area = onDevice(drawn.box);
        painter_.save();
        painter_.setPen(QPen(Qt::black, 0.25 * x_,
                             drawn.line == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine));
        painter_.setBrush(Qt::NoBrush);
        switch (drawn.kind) {
        case Element::Kind::Line:
            painter_.drawLine(area.topLeft(), area.bottomRight());
            break;
        case Element::Kind::Frame:
            painter_.drawRect(area);
            break;
        case Element::Kind::Picture:
            painter_.drawImage(area, drawn.image);
            break;
        case Element::Kind::Text:
            break;
        }
        painter_.restore();
    }

private:
    QRectF onDevice(const QRectF& mm) const
    {
        return {mm.x() * x_, mm.y() * y_, mm.width() * x_, mm.height() * y_};
    }

    QPainter& painter_;
    const double x_;  // device dots per mm
    const double y_;
};

// The paper as a page layout without margins (the layer keeps the margins
// itself); a paper wider than high is a landscape page, as printers expect.
QPageLayout pageLayoutOf(const Report& report)
{
    const QSizeF paper = report.paper;
    const bool landscape = paper.width() > paper.height();
    const QPageSize size(landscape ? paper.transposed() : paper, QPageSize::Millimeter,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void setUpPrinter(QPrinter& printer, const Report& report)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report));
    printer.setDocName(fileNameOf(report.name));
}

void paintOn(const Capture& captured, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw platform::Error(
            QStringLiteral("The printer cannot print \"%1\"").arg(printer.docName()));
    paint(captured, painter);
}

std::function<bool(QPrinter&)>& printDialogHandler()
{
    static std::function<bool(QPrinter&)> handler;
    return handler;
}

// The print dialog's properties list only the papers of their list: a
// document's own paper (a bill of 210 x 137 mm) is shown as the first in
// the list (Letter), landscape kept. The properties, made again for each
// printer chosen, are given the document's paper and orientation.
class ShowsOwnPaper : public QObject {
public:
    ShowsOwnPaper(QDialog* dialog, QPageLayout own) : QObject(dialog), own_(std::move(own))
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A child is told of while it is being made, before it is a dialog.
        if (event->type() == QEvent::ChildAdded && watched == parent()) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::Show && watched != parent()) {
            // Once the properties have set themselves up for showing.
            if (auto* properties = qobject_cast<QDialog*>(watched))
                QTimer::singleShot(0, properties, [this, properties] { showOwnPaper(properties); });
        }
        return false;
    }

private:
    void showOwnPaper(QWidget* properties) const
    {
        auto* sizes = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (sizes == nullptr)
            return;
        const QVariant paper = QVariant::fromValue(own_.pageSize());
        int index = sizes->findData(paper);
        if (index < 0) {
            const QSizeF mm = own_.pageSize().size(QPageSize::Millimeter);
            sizes->addItem(QStringLiteral("%1 x %2 mm").arg(mm.width()).arg(mm.height()), paper);
            index = sizes->count() - 1;
        }
        sizes->setCurrentIndex(index);
        const QString orientation = own_.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                                  : QStringLiteral("portrait");
        if (auto* button = properties->findChild<QRadioButton*>(orientation))
            button->click();
    }

    QPageLayout own_;
};

// The print dialog, or the tests' answer to it.
bool askPrinter(QPrinter& printer, QWidget* parent)
{
    if (printDialogHandler())
        return printDialogHandler()(printer);
    QPrintDialog dialog(&printer, parent);
    new ShowsOwnPaper(&dialog, printer.pageLayout());
    return dialog.exec() == QDialog::Accepted;
}

// Gives `control` the focus each time its window opens, once the window is
// shown and active: what the window manager or the window's own set-up does
// with the focus on the way comes before, and the clerk's Enter after.
class FocusOnActivation : public QObject {
public:
    FocusOnActivation(QWidget* window, QWidget* control) : QObject(window), control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::Show)
            opening_ = true;
        else if (event->type() == QEvent::WindowActivate && opening_ && control_) {
            opening_ = false;
            control_->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QPointer<QWidget> control_;
    bool opening_ = false;
};

// The preview's Print is reached from the keyboard: Ctrl+P, and its button
// is a tab stop that has the focus when the preview opens, so Enter prints.
// It prints through `print` instead of the preview's own printing.
void printFromTheKeyboard(QPrintPreviewDialog* dialog, std::function<void()> print)
{
    const QString caption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    auto* toolbar = dialog->findChild<QToolBar*>();
    if (toolbar == nullptr)
        return;
    for (QAction* action : toolbar->actions()) {
        if (action->text() != caption)
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, dialog, std::move(print));
        action->setShortcut(QKeySequence::Print);
        action->setShortcutContext(Qt::WindowShortcut);
        if (QWidget* button = toolbar->widgetForAction(action)) {
            button->setObjectName(QStringLiteral("previewPrint"));
            button->setFocusPolicy(Qt::StrongFocus);
            dialog->installEventFilter(new FocusOnActivation(dialog, button));
        }
        return;
    }
}

std::function<void(const Report&, Output)>& outputHandler()
{
    static std::function<void(const Report&, Output)> handler;
    return handler;
}

}  // namespace

// ---- data -----------------------------------------------------------------

Rows rowsOf(QSqlQuery& query)
{
    Rows rows;
    while (query.next())
        rows.push_back(rowOf(query.record()));
    return rows;
}

Rows rowsOf(QSqlQueryModel& model)
{
    platform::fetchAll(model);
    Rows rows;
    rows.reserve(model.rowCount());
    for (int i = 0; i < model.rowCount(); ++i)
        rows.push_back(rowOf(model.record(i)));
    return rows;
}

QVariant Context::value(const QString& name) const
{
    if (!rows || row < 0 || row >= int(rows->size()))
        return {};
    const Row& current = (*rows)[size_t(row)];
    const auto exact = current.constFind(name);
    if (exact != current.constEnd())
        return exact.value();
    for (auto it = current.constBegin(); it != current.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

Field column(const QString& name)
{
    return [name](const Context& context) { return context.text(name); };
}

// ---- bands ----------------------------------------------------------------

Band& Band::text(const QRectF& box, const QString& text, const Style& style)
{
    return field(box, [text](const Context&) { return text; }, style);
}

Band& Band::field(const QRectF& box, Field field, const Style& style)
{
    Element element;
    element.kind = Element::Kind::Text;
    element.box = box;
    element.text = std::move(field);
    element.style = style;
    elements.push_back(std::move(element));
    return *this;
}

Band& Band::line(const QPointF& from, const QPointF& to, LineStyle style)
{
    Element element;
    element.kind = Element::Kind::Line;
    element.box = QRectF(from, to);
    element.line = style;
    elements.push_back(std::move(element));
    return *this;
}

Band& Band::frame(const QRectF& box)
{
    Element element;
    element.kind = Element::Kind::Frame;
    element.box = box;
    elements.push_back(std::move(element));
    return *this;
}

Band& Band::picture(const QRectF& box, const QImage& image)
{
    Element element;
    element.kind = Element::Kind::Picture;
    element.box = box;
    element.image = image;
    elements.push_back(std::move(element));
    return *this;
}

double Band::heightFor(const Context& context) const
{
    return heightOf ? heightOf(context) : height;
}

// ---- rendering ------------------------------------------------------------

Capture capture(const Report& report)
{
    const Pages pages = Paginator(report).run();
    const int pageCount = int(pages.size());
    Capture result;
    for (int page = 1; page <= pageCount; ++page) {
        result.addPage();
        for (const Placed& placed : pages[size_t(page - 1)].bands) {
            const Context context{&report.rows, placed.row, page, pageCount};
            const QPointF origin(report.margins.left(), placed.top);
            LaidOut laidOut = layOut(*placed.band, context);
            for (size_t i = 0; i < laidOut.items.size(); ++i) {
                const Element& element = placed.band->elements[i];
                LaidOut::Item& item = laidOut.items[i];
                const QRectF box = item.box.translated(origin);
                if (element.kind == Element::Kind::Text) {
                    result.add(DrawnText{page, placed.section, box, std::move(item.text),
                                         std::move(item.lines), element.style, item.size});
                } else if (element.kind != Element::Kind::Picture || !element.image.isNull()) {
                    result.add(DrawnShape{page, placed.section, element.kind, box, element.line,
                                          element.image});
                }
            }
        }
    }
    return result;
}

void paint(const Capture& capture, QPainter& painter)
{
    auto* device = dynamic_cast<QPagedPaintDevice*>(painter.device());
    Painter on(painter);
    auto shape = capture.shapes().begin();
    auto text = capture.drawn().begin();
    for (int page = 1; page <= capture.pageCount(); ++page) {
        if (page > 1 && device)
            device->newPage();
        for (; shape != capture.shapes().end() && shape->page == page; ++shape)
            on.shape(*shape);
        for (; text != capture.drawn().end() && text->page == page; ++text)
            on.text(*text);
    }
}

// ---- output ---------------------------------------------------------------

QString fileNameOf(const QString& title)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name = title;
    for (QChar& c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return name;
}

void preview(const Report& report, QWidget* parent, bool modal)
{
    if (outputHandler()) {
        outputHandler()(report, modal ? Output::ModalPreview : Output::Preview);
        return;
    }
    // The window keeps the capture, not the report: repainting the preview
    // does not compute the fields again.
    auto captured = std::make_shared<const Capture>(capture(report));
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUpPrinter(*printer, report);
    auto* dialog = new QPrintPreviewDialog(printer.get(), parent);
    dialog->setWindowTitle(report.name);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [printer, captured](QPrinter* target) {
                         dialogs::runGuarded([&] { paintOn(*captured, *target); });
                     });
    printFromTheKeyboard(dialog, [dialog, printer, captured, layout = pageLayoutOf(report)] {
        if (!askPrinter(*printer, dialog))
            return;
        // The print dialog sets the paper of the printer chosen (Letter,
        // A4...): the print-out keeps its own.
        printer->setFullPage(true);
        printer->setPageLayout(layout);
        if (dialogs::runGuarded([&] { paintOn(*captured, *printer); }))
            dialog->accept();
    });
    if (modal) {
        dialog->exec();
        delete dialog;
    } else {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
}

void print(const Report& report)
{
    if (outputHandler()) {
        outputHandler()(report, Output::Printer);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    print(report, printer);
}

// The capture is made before the printer starts, so a field that fails
// stops the print-out before anything comes out.
void print(const Report& report, QPrinter& printer)
{
    const Capture captured = capture(report);
    setUpPrinter(printer, report);
    paintOn(captured, printer);
}

void writePdf(const Report& report, const QString& fileName)
{
    const Capture captured = capture(report);
    QPdfWriter writer(paths::nativePath(fileName));
    writer.setPageLayout(pageLayoutOf(report));
    writer.setTitle(report.name);
    writer.setCreator(QStringLiteral("RuravEVIRA"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw platform::FileError(QStringLiteral("Unable to create file \"%1\"").arg(fileName));
    paint(captured, painter);
}

void setOutputHandler(std::function<void(const Report&, Output)> handler)
{
    outputHandler() = std::move(handler);
}

void setPrintDialogHandler(std::function<bool(QPrinter&)> handler)
{
    printDialogHandler() = std::move(handler);
}

}  // namespace report
