/*
 * Records drawn texts and shapes in the order they are added, and answers queries by scanning the
 * texts from first to last.
 */
#include "platform/report_capture.h"

namespace report {

namespace {

template <typename Keep>
QStringList textsWhere(const std::vector<DrawnText>& texts, Keep keep)
{
    QStringList result;
    for (const DrawnText& drawn : texts)
        if (keep(drawn))
            result << drawn.text;
    return result;
}

}  // namespace

QStringList Capture::texts() const
{
    return textsWhere(texts_, [](const DrawnText&) { return true; });
}

QStringList Capture::textsOnPage(int page) const
{
    return textsWhere(texts_, [page](const DrawnText& drawn) { return drawn.page == page; });
}

QStringList Capture::texts(Section section) const
{
    return textsWhere(texts_, [section](const DrawnText& drawn) { return drawn.section == section; });
}

// The pointer leads into texts_, so a later add() of a text can leave it dangling.
const DrawnText* Capture::find(const QString& text) const
{
    for (const DrawnText& drawn : texts_)
        if (drawn.text == text)
            return &drawn;
    return nullptr;
}

void Capture::add(DrawnText text)
{
    // Replaces the caller's page: pages_ starts at 0, so addPage() must come first for page
    // numbers to begin at 1.
    text.page = pages_;
    texts_.push_back(std::move(text));
}

void Capture::add(DrawnShape shape)
{
    shape.page = pages_;
    shapes_.push_back(std::move(shape));
}

}  // namespace report
