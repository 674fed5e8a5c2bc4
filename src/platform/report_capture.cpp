#include "platform/report_capture.h"

namespace report {

Capture::Capture() : metrics_(1, 1, QImage::Format_ARGB32)
{
    const int dotsPerMetre = qRound(300 / 0.0254);
    metrics_.setDotsPerMeterX(dotsPerMetre);
    metrics_.setDotsPerMeterY(dotsPerMetre);
}

QStringList Capture::texts() const
{
    QStringList result;
    for (const DrawnText& drawn : texts_)
        result << drawn.text;
    return result;
}

QStringList Capture::textsOnPage(int page) const
{
    QStringList result;
    for (const DrawnText& drawn : texts_)
        if (drawn.page == page)
            result << drawn.text;
    return result;
}

QStringList Capture::texts(Section section) const
{
    QStringList result;
    for (const DrawnText& drawn : texts_)
        if (drawn.section == section)
            result << drawn.text;
    return result;
}

const DrawnText* Capture::find(const QString& text) const
{
    for (const DrawnText& drawn : texts_)
        if (drawn.text == text)
            return &drawn;
    return nullptr;
}

void Capture::beginPage(int page) { pages_ = page; }

void Capture::text(Section section, const QRectF& box, const QString& text,
                   const QStringList& lines, const Style& style)
{
    texts_.push_back({pages_, section, box, text, lines, style});
}

void Capture::shape(Section section, Element::Kind kind, const QRectF& box, LineStyle line,
                    const QImage&)
{
    shapes_.push_back({pages_, section, kind, box, line});
}

Capture capture(const Report& report)
{
    Capture result;
    render(report, result);
    return result;
}

}  // namespace report
