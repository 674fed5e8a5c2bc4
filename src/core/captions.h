#pragma once
// Captions and messages in the three screen languages.
//
// A screen keeps its texts as tables: one row per control with its Thai,
// English and Lao text, and one routine applies a table for the screen
// language myVar::M_LANGQUE ("0" Thai, "1" English, "2" Lao). The design
// captions are Thai: a control without a text in the chosen language keeps
// its Thai one.

#include <QString>
#include <functional>
#include <span>

class QTableView;
class QWidget;

namespace captions {

// A text in the three languages; "" where the control has none.
struct Texts {
    const char* thai = "";
    const char* english = "";
    const char* lao = "";
};

// The caption for a language: English for "1", Lao for "2", Thai for any
// other value and wherever the chosen language has no text.
QString caption(const Texts& texts, const QString& language);

// A message for a language: the text of "0", "1" or "2"; "" (nothing to show)
// for any other value or where the language has none.
QString message(const Texts& texts, const QString& language);
// That message shown in a box; nothing where the language has none.
void say(const Texts& texts, const QString& language);

// Sets one control's caption: a button's or label's text, a group's or a
// menu's title, any other widget's window title.
void setCaption(QWidget* control, const QString& text);

// One row of a screen's caption table: the control's objectName ("" for the
// window itself, "Name#i" for the i-th item of a radio group, the i-th tab of
// a page control or the i-th column title of a grid) and its texts.
struct Row {
    const char* control;
    Texts texts;
};

// Sets the caption of every control of the table found in `form` (a button's
// or label's text, a group's title, a menu item's text, an item, tab or column
// title, the window's title). A row that names a control or item the form
// lacks is a fault of the table: it is logged, stops a debug build, and is
// reported to the observer below.
void apply(QWidget* form, std::span<const Row> table, const QString& language);

// Told of each table row that names a control or item its form lacks (the
// form's objectName, the row's control); tests set one to catch such rows in
// every build. An empty function removes it.
using MissingControlObserver = std::function<void(const QString& form, const QString& control)>;
void setMissingControlObserver(MissingControlObserver observer);

// Sets one caption: `text` on the control of `form` that `control` names, as
// a Row names it. False when `form` has no control of that name. The
// register screens apply their own tables (chosen texts) through this.
bool apply(QWidget* form, const QString& control, const QString& text);

// Sets the i-th item, tab or column title of a radio group, a page control or
// a grid. False when the control has no such item.
bool setItemCaption(QWidget* control, int item, const QString& text);

// A column a list grid shows: the statement's field and its title.
struct GridColumn {
    const char* field;
    Texts title;
};

// Shows a grid's columns in the order given, titled in `language`, and hides
// the statement's other fields. The grid's model is a QSqlQueryModel; a field
// the statement lacks is skipped.
void arrangeColumns(QTableView* grid, std::span<const GridColumn> columns, const QString& language);

}  // namespace captions
