#include "platform/report.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/report_capture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTextLayout>
#include <cmath>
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

// The text as it fits its box on the device: one elided line, or wrapped
// lines, as many as the box holds, the last elided when text is left over.
QStringList fitText(const QString& text, const Style& style, const QRectF& box,
                    const QPaintDevice* device)
{
    const QFont font(fontOf(style), device);
    const QFontMetricsF metrics(font, device);
    const double width = box.width() * dotsPerMmX(device);
    if (style.fit == Fit::Elide) {
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return {metrics.elidedText(line, Qt::ElideRight, width)};
    }

    QString wrapped = text;
    wrapped.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(wrapped, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int room = std::max(
        1, int(std::floor(box.height() * dotsPerMmY(device) / metrics.lineSpacing() + 1e-6)));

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
    return lines;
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
        const double height = band.heightFor(context(row));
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
        const double height = band.heightFor(context(row));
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

class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPagedPaintDevice& device, QPainter& painter)
        : device_(device), painter_(painter), x_(dotsPerMmX(&device)), y_(dotsPerMmY(&device))
    {
    }

    void beginPage(int page) override
    {
        if (page > 1)
            device_.newPage();
    }

    void text(Section, const QRectF& box, const QString&, const QStringList& lines,
              const Style& style) override
    {
        static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                   Qt::AlignRight};
        const QFont font(fontOf(style), &device_);
        const double spacing = QFontMetricsF(font, &device_).lineSpacing();
        const QRectF area = onDevice(box);
        painter_.save();
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.setClipRect(area);
        double top = area.top();
        for (const QString& line : lines) {
            painter_.drawText(QRectF(area.left(), top, area.width(), spacing),
                              alignments[int(style.align)] | Qt::AlignTop | Qt::TextSingleLine,
                              line);
            top += spacing;
        }
        painter_.restore();
    }

    void shape(Section, Element::Kind kind, const QRectF& box, LineStyle line,
               const QImage& image) override
    {
        const QRectF area = onDevice(box);
        QPen pen(Qt::black, 0.25 * x_, line == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
        painter_.save();
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        switch (kind) {
        case Element::Kind::Line:
            painter_.drawLine(area.topLeft(), area.bottomRight());
            break;
        case Element::Kind::Frame:
            painter_.drawRect(area);
            break;
        case Element::Kind::Picture:
            painter_.drawImage(area, image);
            break;
        case Element::Kind::Text:
            break;
        }
        painter_.restore();
    }

    const QPaintDevice* metrics() const override { return &device_; }

private:
    QRectF onDevice(const QRectF& mm) const
    {
        return {mm.x() * x_, mm.y() * y_, mm.width() * x_, mm.height() * y_};
    }

    QPagedPaintDevice& device_;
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

void draw(const Report& report, QPagedPaintDevice& device, QPainter& painter)
{
    PainterCanvas canvas(device, painter);
    render(report, canvas);
}

void setUpPrinter(QPrinter& printer, const Report& report)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report));
    printer.setDocName(report.name);
}

void printOn(const Report& report, QPrinter& printer)
{
    setUpPrinter(printer, report);
    QPainter painter;
    if (!painter.begin(&printer))
        throw platform::Error(QStringLiteral("The printer cannot print \"%1\"").arg(report.name));
    draw(report, printer, painter);
}

// A field that fails fails here, before a window opens or a printer starts,
// so the caller's handler reports it and nothing half-printed comes out.
void check(const Report& report) { capture(report); }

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
    while (model.canFetchMore())
        model.fetchMore();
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

int render(const Report& report, Canvas& canvas)
{
    const Pages pages = Paginator(report).run();
    const int pageCount = int(pages.size());
    for (int page = 1; page <= pageCount; ++page) {
        canvas.beginPage(page);
        for (const Placed& placed : pages[size_t(page - 1)].bands) {
            const Context context{&report.rows, placed.row, page, pageCount};
            const QPointF origin(report.margins.left(), placed.top);
            for (const Element& element : placed.band->elements) {
                const QRectF box = element.box.translated(origin);
                if (element.kind == Element::Kind::Text) {
                    const QString text = element.text(context);
                    canvas.text(placed.section, box, text,
                                fitText(text, element.style, box, canvas.metrics()),
                                element.style);
                } else if (element.kind != Element::Kind::Picture || !element.image.isNull()) {
                    canvas.shape(placed.section, element.kind, box, element.line, element.image);
                }
            }
        }
    }
    return pageCount;
}

// ---- output ---------------------------------------------------------------

void preview(const Report& report, QWidget* parent, bool modal)
{
    if (outputHandler()) {
        outputHandler()(report, modal ? Output::ModalPreview : Output::Preview);
        return;
    }
    check(report);
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUpPrinter(*printer, report);
    auto* dialog = new QPrintPreviewDialog(printer.get(), parent);
    dialog->setWindowTitle(report.name);
    // The slot owns the printer and a copy of the report, so a non-modal
    // window outlives the screen that opened it.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [printer, report](QPrinter* target) {
                         dialogs::runGuarded([&] { printOn(report, *target); });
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
    check(report);
    QPrinter printer(QPrinter::HighResolution);
    printOn(report, printer);
}

void print(const Report& report, QPrinter& printer)
{
    check(report);
    printOn(report, printer);
}

void writePdf(const Report& report, const QString& fileName)
{
    check(report);
    QPdfWriter writer(paths::nativePath(fileName));
    writer.setPageLayout(pageLayoutOf(report));
    writer.setTitle(report.name);
    writer.setCreator(QStringLiteral("RuravEVIRA"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw platform::FileError(QStringLiteral("Unable to create file \"%1\"").arg(fileName));
    draw(report, writer, painter);
}

void setOutputHandler(std::function<void(const Report&, Output)> handler)
{
    outputHandler() = std::move(handler);
}

}  // namespace report
