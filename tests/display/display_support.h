#pragma once
// What a test on a real display with a window manager needs: a window shown
// and made active as the desk shows it, the keyboard's order read back with
// real Tab and Shift+Tab presses, clicks at a control's place, and the
// window's frame as the window manager placed it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace display {

// Shows `window` and waits until the window manager has framed and
// activated it; false when it never did.
bool showActive(QWidget* window);

// Lets the handlers queued so far run: returns once a call queued behind
// them has run, however long a loaded machine takes.
void settle();

// Handles events until `condition` holds; false when it does not within
// `ms`. What a test awaits after a key, a click or a box is a condition,
// never a time: a loaded machine takes longer.
bool waitFor(const std::function<bool()>& condition, int ms = 5000);

// Waits until `widget` or one of its children has the focus; false when the
// focus does not come to it.
bool focusComesTo(const QWidget* widget, int ms = 5000);

// Presses `key` (Tab or Backtab) from the focus until the focus comes back
// to where it started; the widgets reached in order, the start last. Stops
// after `limit` presses.
QList<QWidget*> tabCycle(Qt::Key key, int limit = 200);

// True when a user sees `widget` at its own place: the widget (or a child
// of it) is what lies at its centre, no panel over it.
bool seenAtItsPlace(const QWidget* widget);

// Clicks the middle of `widget` with the mouse, as the user does.
void clickOn(QWidget* widget);

// Presses Enter on the next message box once it is shown and active, as
// the clerk answers a refusal; fails the test when none comes. To be called
// before what opens the box, whose loop holds the test until it closes.
// The box's text goes to `text` when one is given.
void pressEnterOnTheNextBox(QString* text = nullptr);

// While it lives, every message box that comes up is answered with Enter
// once it is active, as the clerk answers; `texts` holds what they said, in
// order, so a test sees a box that came twice.
class BoxesAnswered : public QObject {
public:
    BoxesAnswered();
    ~BoxesAnswered() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QStringList texts;

private:
    QList<QPointer<QObject>> answered_;  // a box freed and another made at its place is new
};

// Reaches `field` with Tab, as the clerk does: Shift+Tab from it, then Tab.
// False when Tab does not come back to it.
bool tabInto(QWidget* field);

// Presses `key` (Tab or Backtab) from the focus until the focus is inside
// `area`; the control reached there, nullptr when the keyboard never got
// into it within `limit` presses.
QWidget* tabUntilIn(const QWidget* area, Qt::Key key, int limit = 100);

// Types `text` where the focus is, key by key.
void typeHere(const QString& text);

// The name the tests print for a widget: its own, or its nearest named
// parent's.
QString nameOf(const QWidget* widget);

// True when `widget` or one of its children has the focus.
bool hasFocus(const QWidget* widget);

// Tab round the window from the focus, and back with Shift+Tab: every
// control reached is one the user sees at its place, Shift+Tab walks the
// Tab order exactly backwards, and `fields` are among them.
void expectWholeTabOrder(const QList<QWidget*>& fields);

// Shift+Tab pressed `presses` times from the focus reaches only controls the
// user sees.
void expectBacktabInView(int presses);

// A click on each of `fields` gives it the focus.
void expectClicksFocus(const QList<QWidget*>& fields);

// The window's frame lies within the desk's screen (less its task bar).
void expectOnTheDesk(const QWidget* window, const char* what);

// The window's frame, title bar included, on the screen.
QRect frameOf(const QWidget* window);

// The desk's screen less its task bar.
inline constexpr QRect deskArea{0, 0, 1366, 728};

}  // namespace display
