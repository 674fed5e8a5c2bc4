#include "platform/report_capture.h"

namespace report {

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

void Capture::add(DrawnText text)
{
    text.page = pages_;
    texts_.push_back(std::move(text));
}

void Capture::add(DrawnShape shape)
{
    shape.page = pages_;
    shapes_.push_back(std::move(shape));
}

}  // namespace report
