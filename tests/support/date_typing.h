#pragma once
// A screen's date field typed with real keys on a shown, active window: the
// focus brought by a click in the field's middle or by Tab, the field left
// with Tab (or confirmed with Enter), the boxes met in the dialog script.

class DialogScript;
class QLineEdit;
class QString;

namespace datetyping {

void reach(QLineEdit* field, bool click);
void leave(QLineEdit* field);

// "05032027", "5/3/2027" and "07/03/2028", each typed after a click and
// after Tab over what `date` shows, then Tab: the date shown as every date
// is, `due` (on a credit term of 30 days) following it, and no box.
void expectTypedDatesTaken(QLineEdit* date, QLineEdit* due, DialogScript& dialogs);

// Days the calendar lacks and half dates, each typed after a click and left
// with Tab and with Enter: `message` once, the focus back on the field with
// the text selected, `due` (when given) unchanged; "01032027" typed next
// replaces it, and `due` follows it on 30 days.
void expectImpossibleDatesRefused(QLineEdit* field, const QString& message, QLineEdit* due,
                                  DialogScript& dialogs);

// Each field reached, typed into, confirmed and left while it only shows a
// document: no box, and the text it showed is kept.
void expectShownTextsKept(QLineEdit* first, QLineEdit* second, DialogScript& dialogs);

}  // namespace datetyping
