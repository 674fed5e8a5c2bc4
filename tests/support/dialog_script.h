#pragma once
// Answers the program's message and input boxes in tests and records every
// box shown. A box that the script did not expect fails the test (and is
// answered with its first button), so no modal box can block a run.

#include "platform/dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class DialogScript : public dialogs::Handler {
public:
    DialogScript();   // installs itself
    ~DialogScript() override;  // restores the real boxes

    // The next box is answered with `answer` (e.g. dialogs::mrYes). An
    // information box with only an OK button needs no entry: it is answered
    // OK and recorded. An error or warning box, even with only OK, needs one
    // (dialogs::mrOk): a failure that the test did not expect fails it.
    DialogScript& answer(dialogs::Result answer);
    // The next input box is answered with `text` (std::nullopt: Cancel).
    DialogScript& type(std::optional<QString> text);

    // Every box shown so far, in order, and the texts alone.
    const std::vector<dialogs::Box>& shown() const { return shown_; }
    QStringList texts() const;
    QString lastText() const;
    void clear() { shown_.clear(); }

    // Scripted answers that no box used (checked by the fixture at tear-down).
    size_t unusedAnswers() const { return answers_.size() + inputs_.size(); }

    dialogs::Result ask(const dialogs::Box& box) override;
    std::optional<QString> input(const dialogs::Input& in) override;

private:
    std::vector<dialogs::Box> shown_;
    std::deque<dialogs::Result> answers_;
    std::deque<std::pair<bool, QString>> inputs_;  // (cancelled, text)
};
