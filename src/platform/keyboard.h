#pragma once
// The keyboard as the desk types: Enter presses the button it reaches, a memo
// hands Tab on, and a list opened for a choice is worked with the arrows,
// Enter and Esc.

#include <QList>
#include <QObject>
#include <functional>

class QButtonGroup;
class QFrame;
class QLineEdit;
class QTableView;

namespace platform {

// Installed once on the application: Enter (Return or the keypad's Enter) on
// a focused push or tool button presses it, on every window; a memo moves the
// focus on with Tab instead of typing a tab character; a text field reached
// by Enter or Tab, by a handler or by the window's activation (a box
// closing) selects its text, so what is typed replaces it; the text of an
// editable combo box likewise.
class KeyboardFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The field that has the focus once the handler under way is done offers
// its whole text for replacing, as if the focus had just come to it. After
// a refusal the handler sets the field and gives it the focus again, which
// sends no focus event when the field kept it.
void selectFocusedField();

// Enter in `from` moves the focus to `to`: a form is typed field by field
// with Enter alone.
void enterMovesTo(QLineEdit* from, QWidget* to);
// The same along `fields` in their order, each to the next.
void enterMovesAlong(const QList<QLineEdit*>& fields);

// After a step refused what `field` holds and gave it the focus back: the
// next Enter in the field, once it is typed again, does what Enter does
// there and then runs `retry` (the step again). Leaving the field (Tab, a
// click elsewhere) forgets it; a box or a menu over the window does not.
void enterRetries(QLineEdit* field, std::function<void()> retry);

// A list the user chooses a row from. Enter takes the current row (`take`),
// Esc closes the list (`close`); the arrows move as in any grid and Tab
// leaves it. Without `close`, Esc does nothing more than in any grid.
void choiceList(QTableView* grid, std::function<void()> take, std::function<void()> close = {});

// The same list standing on a floating panel: each time the panel opens, the
// list takes the focus on its current row (the first when none is current).
void choicePanel(QFrame* panel, QTableView* grid, std::function<void()> take,
                 std::function<void()> close);

// Esc anywhere in `area` (a panel, a tab, a list's search text) does what
// its close button does, unless a control inside takes Esc for itself (a
// list that closes only itself).
void escapeCloses(QWidget* area, std::function<void()> close);

// The arrows in a group of radio items choose as a click does: Up or Left
// the item before, Down or Right the item after (in the order the items were
// added, past a disabled or hidden one; at either end the choice stays), and
// what a click on that item does is done (a list read again or re-ordered, a
// field shown or hidden). Wherever the click sends the focus, it stays on
// the item chosen, so that the next arrow goes on through the items. Serves
// the items in the group when called; called again, the items added since.
void arrowsChooseAsClick(QButtonGroup* items);

// Where a control that only hands the focus on sends it: Enter, forward Tab
// and a click go on to `next`; Shift+Tab goes on backwards past the control,
// so the keyboard can always walk back through a form.
void handFocusOn(QWidget* control, QWidget* next, Qt::FocusReason reason);

// While `panel` is shown, the fields of its page that lie under it are no
// tab stops: the keyboard cannot wander into what the user cannot see. Every
// floating panel does this.
void keepCoveredFieldsOutOfTabOrder(QFrame* panel);

}  // namespace platform
