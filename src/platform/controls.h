#pragma once
// Two controls the screens need that Qt has no exact match for: a
// radio group (a titled box of exclusive choices whose value is the number of
// the chosen item, -1 for none) and a picture that reports a click; the data
// grid of a list, the raised panel that floats over a page; the form's
// activation event; and where a window opens and whether it can grow.

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>
#include <functional>

class QSqlQueryModel;

namespace platform {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // What choosing an item in code does. Silent: it only shows the choice,
    // and a number outside the items chooses none. AsClick (the registers'
    // groups): a new choice acts as the user's click on the item, emitting
    // clicked(), and a number outside the items changes nothing.
    enum class CodeChoice { Silent, AsClick };

    explicit RadioGroup(QWidget* parent = nullptr, CodeChoice codeChoice = CodeChoice::Silent);

    // Lays the items out in this many columns, filled row by row (1 at first).
    void setColumns(int columns);
    // Replaces the items, keeping the chosen number where it still exists.
    // Item i is named "<group's objectName>_<i>".
    void setItems(const QStringList& items);
    QStringList items() const;
    void setItemText(int index, const QString& text);
    QString itemText(int index) const;
    int count() const { return static_cast<int>(buttons_.buttons().size()); }

    // The number of the chosen item, counted from 0; -1 when none is chosen.
    int itemIndex() const { return buttons_.checkedId(); }
    // Chooses an item as the group's CodeChoice says.
    void setItemIndex(int index);

signals:
    // The user clicked an item, pressed Space on it or chose it with the
    // arrows (or, for an AsClick group, the code chose it). After an arrow
    // the focus stays on the item, wherever the handler sent it.
    void clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    // Tab and Shift+Tab come into the group on the chosen item (the first
    // when none is), so a Space there keeps the choice.
    void keepTabStopOnChoice();
    // Shows `index` as chosen, none for a number outside the items.
    void checkItem(int index);

    QButtonGroup buttons_;
    CodeChoice codeChoice_;
    int columns_ = 1;
};

class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A control under its given name, the one that tests and caption tables find
// it by.
template <typename T>
T* named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Limits an edit to `characters` characters as the user sees them (code
// points). QLineEdit's own limit counts UTF-16 units and cuts a character
// outside the Basic Multilingual Plane (an emoji) in half, and half a
// character is stored as invalid UTF-8. What is typed or pasted past the
// limit is cut where the field is full, the text after the cursor kept, so
// a long paste fills the field instead of vanishing; a longer text set in
// code is cut after its last whole character that fits.
void limitLength(QLineEdit* edit, int characters);
// The same for a memo: what is typed or pasted past the limit is cut off.
void limitLength(QPlainTextEdit* memo, int characters);

// What the window calls `field`: the text of the label whose buddy it is,
// trimmed; empty when no label names it.
QString buddyCaption(const QWidget* field);

// A read-only grid of whole rows, one chosen at a time, without row numbers:
// how the screens show a list to browse or pick from.
QTableView* listGrid(QWidget* parent, const char* name);
// A list grid whose rows are tall enough for the marks above and below Thai
// and Lao letters, its last column taking the width left.
QTableView* spaciousListGrid(QWidget* parent, const char* name);
// Moves a grid's current row (and its selection) to `row`; a row outside the
// grid leaves it where it is.
void setCurrentRow(QTableView* grid, int row);
// Moves a list's grid to the first row whose `field` satisfies `match`; it
// stays where it is when no row does. Returns whether one did.
bool locateRow(QTableView* grid, QSqlQueryModel& model, const QString& field,
               const std::function<bool(const QString&)>& match);
// Puts the `field` of the grid's current row into `edit`; nothing when no
// row is current.
void showCurrentField(QTableView* grid, QSqlQueryModel& model, const QString& field, QLineEdit* edit);

// Makes a grid size its columns (and rows) to contents from the rows on
// screen only, never by measuring every row: a grid that is not shown yet
// measures them all.
void sizeColumnsFromRowsOnScreen(QTableView* grid);

// Sizes a grid's columns to what the rows on screen show
// (sizeColumnsFromRowsOnScreen) and gives what is left of its width to
// `wideColumn` (the name), so a long name is read whole and the amounts keep
// the width they need. A model reset forgets the sizes: called after each
// fill.
void fitColumns(QTableView* grid, int wideColumn);

// A raised panel that floats over a page (a finder, a picker), painted over
// what lies under it.
QFrame* floatingPanel(QWidget* page, const char* name);

// Places a window so that its frame, title bar included, stands at
// `frameTopLeft` when it is shown (the positions the screens are given are
// the frame's), moved in as far as needed to keep the whole frame within the
// screen's available area.
void placeWindow(QWidget* window, QPoint frameTopLeft);
// A shown window that grew (a panel opened below) moved in as far as needed
// to keep its whole frame within the screen's available area again, as
// placeWindow keeps it when shown.
void keepWholeOnScreen(QWidget* window);

// Fixes a window's size and takes away its maximize button, which could do
// nothing for it.
void setFixedWindowSize(QWidget* window, QSize size);

// Runs `activate` when `form` is shown and each time it becomes the active
// window. A window the desktop shows without activating it (behind another,
// or on a screen without focus) still runs its first-activation set-up.
void onActivate(QWidget* form, std::function<void()> activate);

// The hourglass while a handler reads or writes, restored however the
// handler ends.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
