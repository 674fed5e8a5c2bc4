#pragma once
// The search tab of a document screen: a text, the choice of the field it
// searches, the list of documents found and the button back to the
// document. The screen builds the controls in its own layout, gives the
// statement that fills the list and says what loading a chosen document
// does; this part does the rest of the tab's job the same way on both
// screens.

#include "core/captions.h"
#include "platform/database.h"

#include <QSqlQueryModel>
#include <QStringList>

#include <functional>
#include <span>

class QLineEdit;
class QSqlRecord;
class QStackedWidget;
class QTableView;
class QWidget;

namespace platform {
class RadioGroup;
}

namespace documents {

class SearchTab {
public:
    struct Controls {
        QStackedWidget* pages = nullptr;  // the screen's pages
        QWidget* documentPage = nullptr;  // the page the tab goes back to
        QWidget* page = nullptr;          // the tab itself
        QWidget* toolbar = nullptr;       // hidden while the tab is open
        QLineEdit* text = nullptr;
        platform::RadioGroup* field = nullptr;
        QTableView* grid = nullptr;
        QWidget* close = nullptr;         // back to the document, loading the chosen one
    };
    struct Rules {
        std::span<const char* const> fields;                // the column searched, by choice of field
        std::span<const captions::GridColumn> columns;      // the list's column titles
        // Closing after no more than opening leaves the document shown as it
        // is: a row counts only once it is clicked, moved to or found.
        bool choiceNeeded = false;
        std::function<void(const QSqlRecord&)> load;        // loads the chosen document
        std::function<void()> nothingChosen;                // closed with no row to load
    };

    // The grid shows `model`; the statements run on `db`. The controls are
    // connected here: a click shows the row's field in the text, Enter on
    // the list chooses its row and goes to the close button, Esc anywhere on
    // the tab closes as the close button does.
    SearchTab(Controls controls, Rules rules, QSqlQueryModel& model, platform::Connection& db);

    // The tab takes the screen's page, the toolbar hides and the text is
    // emptied for typing.
    void open();
    // The list shows the documents of `search`, its first row current and
    // nothing chosen yet.
    void fill(const platform::Statement& search, const QString& language);
    // The column the chosen field searches.
    QString field() const;
    // Moves to the first row whose field begins with the text and shows
    // that row's field in full; the row stays where it was when none does.
    void locate();
    // The current row is chosen, and its field shown in the text.
    void showChosen();
    // Back to the document, loading the chosen row's document when there is
    // one.
    void close();

private:
    Controls c_;
    Rules rules_;
    QSqlQueryModel& model_;
    platform::Connection& db_;
    bool chosen_ = false;
};

}  // namespace documents
