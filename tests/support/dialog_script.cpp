/*
 * Stands in for the user at the program's boxes: tests queue results and texts, and ask() and
 * input() take them from the front in the order they were queued. Message boxes and input boxes
 * have separate queues but share one record of what was shown. The destructor sets the handler to
 * null, not to an earlier one, so scripts do not nest.
 */
#include "dialog_script.h"

#include <gtest/gtest.h>

DialogScript::DialogScript()
{
    dialogs::setHandler(this);
}

DialogScript::~DialogScript()
{
    dialogs::setHandler(nullptr);
}

DialogScript& DialogScript::answer(dialogs::Result answer)
{
    answers_.push_back(answer);
    return *this;
}

DialogScript& DialogScript::type(std::optional<QString> text)
{
    // The flag keeps Cancel apart from an empty text that the user confirms: std::nullopt is
    // stored as (true, empty), "5" as (false, "5").
    inputs_.emplace_back(!text.has_value(), text.value_or(QString()));
    return *this;
}

QStringList DialogScript::texts() const
{
    QStringList list;
    for (const auto& box : shown_)
        list << box.text;
    return list;
}

QString DialogScript::lastText() const
{
    return shown_.empty() ? QString() : shown_.back().text;
}

dialogs::Result DialogScript::ask(const dialogs::Box& box)
{
    // Recorded before the answer is chosen, so texts() also lists a box that the script did not
    // expect.
    shown_.push_back(box);
    // An information box with only OK tells the user something a test checks
    // by its text; an error or warning box is a failure, which a test must
    // expect by scripting the user's OK.
    const bool failure = box.kind == dialogs::Kind::Error || box.kind == dialogs::Kind::Warning;
    if (box.buttons == dialogs::Buttons::Ok && !failure)
        return dialogs::mrOk;
    if (answers_.empty()) {
        ADD_FAILURE() << "A box the script did not expect: " << box.text.toStdString();
        // ADD_FAILURE marks the test as failed but does not leave the function, so the program
        // still needs a result to go on with.
        return box.buttons == dialogs::Buttons::OkCancel ? dialogs::mrOk : dialogs::mrYes;
    }
    const dialogs::Result result = answers_.front();
    answers_.pop_front();
    return result;
}

std::optional<QString> DialogScript::input(const dialogs::Input& in)
{
    // Kept as an information box with OK and Cancel, so the prompt appears in texts() in order
    // among the messages.
    shown_.push_back({dialogs::Kind::Information, dialogs::Buttons::OkCancel, in.caption, in.prompt});
    if (inputs_.empty()) {
        ADD_FAILURE() << "An input box the script did not expect: " << in.prompt.toStdString();
        return std::nullopt;
    }
    const auto [cancelled, text] = inputs_.front();
    inputs_.pop_front();
    if (cancelled)
        return std::nullopt;
    return text;
}
