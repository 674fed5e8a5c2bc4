#pragma once
// The date field of every screen: a date shown as "DD/MM/YYYY", typed as a
// clerk types it (eight digits, or day, month and year between "/"), or
// picked from a drop-down calendar.
//
// What is typed replaces the date: the field offers its whole text when the
// focus comes to it, by Tab, Enter or a handler, and on a click (a drag
// chooses a part). The date is the
// one typed as soon as the text is a whole date; a text that is no date (a
// day the calendar lacks, a part missing) is refused when the clerk leaves
// the field or presses Enter in it, with the screen's own date message: the
// focus comes back to the field with the refused text selected, so the date
// typed next replaces it, and the field keeps the date it held. A text is
// never read as another day.
//
// A shortcut (a button's Alt+letter, a menu's or a screen's key) pressed in
// the field while it holds a text that is no date runs nothing: the refusal
// comes instead, as for a click elsewhere.
//
// A text the program sets is the date held when it is one; whatever it is
// (a document's stored date text, an empty field), it is only shown: left
// or confirmed untouched, or read-only, it is neither refused nor rewritten.
// A read-only field drops no calendar.

#include <QDate>
#include <QLineEdit>
#include <QString>

class QCalendarWidget;
class QFrame;

namespace platform {

class DateField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
public:
    // Holds today's date. `refusal` is the message a text that is no date is
    // refused with: the screen's own, in its language.
    DateField(QWidget* parent, QString refusal);

    QDate date() const { return date_; }
    // A date that may be left out (the expiry of goods that have none): the
    // clerk may empty the field, and the empty text is taken as no date,
    // never refused. Read such a field by its text.
    void setEmptyAllowed(bool allowed) { emptyAllowed_ = allowed; }
    bool emptyAllowed() const { return emptyAllowed_; }
    // The text as the field hands it on: a date the clerk typed, written
    // "DD/MM/YYYY" even before the field is left; any other text as it
    // stands, for the reader's own checks.
    QString enteredText() const;
    // Shows `date`; an invalid date changes nothing. dateChanged() tells of
    // a new date.
    void setDate(const QDate& date);

    // Drops the calendar down under the field, on the date held: as the
    // arrow at the field's end, Alt+Down and F4 do.
    void showCalendar();
    QCalendarWidget* calendarWidget() const { return calendar_; }

    // Wide enough for a whole date beside the arrow, never narrower.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The date held changed: typed whole, picked, or set by the program.
    void dateChanged(QDate date);
    // The drop-down calendar closed, a day picked or not.
    void calendarClosed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text typed or set so far: when it is a whole date, that date is
    // held.
    void takeTyped();
    // A date the clerk typed, shown "DD/MM/YYYY".
    void showTyped();
    // A text that is no date, met on leaving or on Enter: the box, then the
    // field again with its text offered for retyping.
    void refuse();
    // The same once the focus has settled, the clicks and keys until then
    // held back.
    void refuseSoon();
    void pick(QDate date);

    QDate date_;
    QString refusal_;
    QFrame* popup_;
    QCalendarWidget* calendar_;
    QAction* arrow_;
    bool emptyAllowed_ = false;
    // Between leaving the field with a text that is no date and the refusal,
    // the clicks and keys that follow reach no control (see the .cpp).
    QObject* heldInput_ = nullptr;
    QObject* shortcutWatch_ = nullptr;  // on the application while the field has the focus
};

}  // namespace platform
