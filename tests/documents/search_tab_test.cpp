// The search tab part on its own: which row closing the tab loads, under the
// stay screen's rule (a row must have been chosen) and the purchase
// screen's (the current row is taken), and what locating a typed text does.

#include "documents/search_tab.h"
#include "platform/controls.h"
#include "test_support.h"

#include <QPushButton>
#include <QSqlRecord>
#include <QStackedWidget>

#include <optional>

namespace {

// Indexed by the radio group's item: item 0 searches inv_no and item 1 cust_name, so the order
// here must match the item indexes the tests set.
const char* const FIELDS[] = {"inv_no", "cust_name"};
const captions::GridColumn COLUMNS[] = {
    {"inv_no", {"เลขใบสำคัญ", "Bill No", "Bill No"}},
    {"cust_name", {"ชื่อ", "Name", "Name"}},
};
// Needs no table, as the rows are literals. The tests rely on their order: INV1 is row 0 and INV2,
// Bravo, is row 1.
const platform::Statement THREE_DOCUMENTS{
    "select 'INV1' as inv_no, 'Alpha' as cust_name union all select 'INV2', 'Bravo' "
    "union all select 'INV3', 'Charlie'",
    {}};
// The false condition keeps both columns but returns no row, which gives an empty search result
// without an error.
const platform::Statement NO_DOCUMENT{"select 'INV1' as inv_no, 'Alpha' as cust_name where 0", {}};

// Builds the tab over real widgets and a real query model, and records which of its two outcomes a
// close had: the inv_no of the loaded row, or a count of the closes that loaded none.
class SearchTabTest : public DatabaseTest {
protected:
    // May run more than once in a test: emplace destroys the previous tab before making the next
    // one, while the old widgets stay children of the window until it goes. The model is shared by
    // all the builds.
    void build(bool choiceNeeded)
    {
        pages = new QStackedWidget(&window);
        // Added first, so the stack starts on it; opening the tab has to switch pages for the test
        // to pass.
        documentPage = new QWidget;
        tabPage = new QWidget;
        pages->addWidget(documentPage);
        pages->addWidget(tabPage);
        toolbar = new QWidget(&window);
        text = new QLineEdit(tabPage);
        field = new platform::RadioGroup(tabPage);
        // Two blank items are enough, one for each entry of FIELDS; only the index matters here.
        field->setItems(QStringList(2));
        field->setItemIndex(0);
        grid = platform::listGrid(tabPage, "grid");
        closeButton = new QPushButton(tabPage);
        tab.emplace(documents::SearchTab::Controls{pages, documentPage, tabPage, toolbar, text, field, grid,
                                                   closeButton},
                    documents::SearchTab::Rules{FIELDS, COLUMNS, choiceNeeded,
                                                [this](const QSqlRecord& r) {
                                                    loaded = r.value("inv_no").toString();
                                                },
                                                [this] { ++nothingChosen; }},
                    model, db);
        window.show();
    }

    // Closes the tab and checks it went back to the document with the
    // toolbar shown.
    void closeTab()
    {
        tab->close();
        EXPECT_EQ(documentPage, pages->currentWidget());
        EXPECT_TRUE(toolbar->isVisibleTo(&window));
    }

    // Members are destroyed in reverse order, so the tab goes before the model it was given, and
    // both go before the window that owns the widgets.
    QWidget window;
    QStackedWidget* pages = nullptr;
    QWidget* documentPage = nullptr;
    QWidget* tabPage = nullptr;
    QWidget* toolbar = nullptr;
    QLineEdit* text = nullptr;
    platform::RadioGroup* field = nullptr;
    QTableView* grid = nullptr;
    QPushButton* closeButton = nullptr;
    QSqlQueryModel model;
    std::optional<documents::SearchTab> tab;
    QString loaded;
    int nothingChosen = 0;
};

TEST_F(SearchTabTest, OpeningTakesThePageAndHidesTheToolbar)
{
    build(true);
    tab->open();
    EXPECT_EQ(tabPage, pages->currentWidget());
    EXPECT_FALSE(toolbar->isVisibleTo(&window));
    tab->fill(THREE_DOCUMENTS, "1");
    EXPECT_EQ(3, model.rowCount());
    // Filling already makes the first row current, which is why a current row alone cannot count
    // as a choice under the stay screen's rule.
    EXPECT_EQ(0, grid->currentIndex().row());
    EXPECT_QSTRING_EQ("Bill No", model.headerData(0, Qt::Horizontal).toString());
}

TEST_F(SearchTabTest, ClosingLoadsARowOnlyWhenTheRuleAllows)
{
    // In the first case row 0 is current but was not chosen, so nothing loads and all 3 rows stay.
    // With nothing found, the 0 rows left are simply the empty result.
    const struct {
        const char* name;
        bool choiceNeeded;
        const platform::Statement& search;
        bool chooseSecond;
        const char* loaded;  // empty: nothing loaded, the document stays
        int rowsLeft;        // a loaded row empties the list; one left unloaded keeps its rows
    } cases[] = {
        {"choice needed, none made", true, THREE_DOCUMENTS, false, "", 3},
        {"choice needed, second chosen", true, THREE_DOCUMENTS, true, "INV2", 0},
        {"current row taken", false, THREE_DOCUMENTS, false, "INV1", 0},
        {"current row taken, second chosen", false, THREE_DOCUMENTS, true, "INV2", 0},
        {"nothing found", false, NO_DOCUMENT, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded.clear();
        nothingChosen = 0;
        build(c.choiceNeeded);
        tab->open();
        tab->fill(c.search, "0");
        if (c.chooseSecond) {
            // Row 1 is made current first, since showChosen writes the current row's field into
            // the text; with radio item 0 that is INV2.
            grid->setCurrentIndex(model.index(1, 0));
            tab->showChosen();
            EXPECT_QSTRING_EQ("INV2", text->text());
        }
        closeTab();
        EXPECT_QSTRING_EQ(c.loaded, loaded);
        // Exactly one of the two callbacks must run for each close: a loaded row leaves the count
        // at 0, and none loaded makes it 1.
        EXPECT_EQ(QString(c.loaded).isEmpty() ? 1 : 0, nothingChosen);
        EXPECT_EQ(c.rowsLeft, model.rowCount());
    }
}

TEST_F(SearchTabTest, LocatingShowsTheWholeFieldOfTheFirstRowBeginningWithTheText)
{
    build(true);
    tab->open();
    tab->fill(THREE_DOCUMENTS, "0");
    field->setItemIndex(1);
    EXPECT_QSTRING_EQ("cust_name", tab->field());

    text->setText("Br");
    tab->locate();
    EXPECT_EQ(1, grid->currentIndex().row());
    EXPECT_QSTRING_EQ("Bravo", text->text());

    // No row begins with the text: the row stays, its field shown again.
    text->setText("zz");
    tab->locate();
    EXPECT_EQ(1, grid->currentIndex().row());
    EXPECT_QSTRING_EQ("Bravo", text->text());

    // This tab needs a choice, yet showChosen was not called by the test: a row reached by
    // locating counts as chosen, and the later text without a match does not undo that.
    closeTab();
    EXPECT_QSTRING_EQ("INV2", loaded);
}

}  // namespace
