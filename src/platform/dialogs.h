#pragma once
// Message boxes and input boxes, with one seam for tests.
//
// Every box the program shows goes through here. In the program a box is a
// real modal QMessageBox / QInputDialog; in tests a scripted handler answers
// it and records what was shown, so a test can assert "the box said X and the
// user answered No" without anything modal blocking the run.

#include "platform/errors.h"

#include <QString>
#include <functional>
#include <optional>

namespace dialogs {

enum class Kind { Information, Confirmation, Warning, Error };

// The answers a box can give; their numbers are the ones the screens compare.
enum Result { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Which buttons a box carries.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

struct Box {
    Kind kind = Kind::Information;
    Buttons buttons = Buttons::Ok;
    QString caption;  // window title ("" = the program's title)
    QString text;
};

struct Input {
    QString caption;
    QString prompt;
    QString value;  // the text shown at first
};

// What answers the boxes. The program uses the real one; tests install a
// script (tests/support).
class Handler {
public:
    virtual ~Handler() = default;
    virtual Result ask(const Box& box) = 0;
    // std::nullopt when the user cancels.
    virtual std::optional<QString> input(const Input& in) = 0;
};

// Installs a handler (nullptr restores the real boxes). Not owned.
void setHandler(Handler* handler);

// An information box with only an OK button: a notice the clerk reads and
// closes.
void showMessage(const QString& text);
// A box of the given kind and buttons; returns the button pressed.
Result messageDlg(const QString& text, Kind kind, Buttons buttons);
// A Yes/No confirmation; true on Yes.
bool confirm(const QString& text);
// An error box with OK.
void showError(const QString& text);
// A one-line input box; the text typed, or std::nullopt on Cancel.
std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                  const QString& value = QString());

// The application's standard error box for an exception that escaped a
// handler: the exception's message in an error box with OK. An amount
// beyond the money range (platform::Fault::AmountTooLarge) shows the text
// given to setAmountTooLargeText instead, the error's own text going to the
// log only: that text names an arithmetic fault, not what the user did. A
// database failure (platform::DbError) is told in the program's words for
// its kind (setDatabaseFailureText), the engine's own text after them for
// whoever traces it.
void showException(const std::exception& e);
// The texts of the standard error box, in the screen language of the
// moment. This floor knows no language, so the floor that does hands them
// down at start: what it says of an amount beyond the money range, and what
// it says before the engine's text of a database failure of the given kind
// (platform::Fault::Lock, ReadOnly, any other).
void setAmountTooLargeText(std::function<QString()> text);
void setDatabaseFailureText(std::function<QString(platform::Fault)> text);
// What the standard error box says of a database failure.
QString databaseFailureText(const platform::DbError& error);

// Runs a handler the way the event loop runs it: an exception that escapes is
// shown in the standard error box instead of ending the program. Returns
// false when it caught one.
bool runGuarded(const std::function<void()>& handler);

}  // namespace dialogs
