// How the reports outside the period pattern read: the register, product,
// best-seller and sales-against-purchases screens each read in one read
// transaction, tell a lock in the screen's language and keep their last run;
// sales against purchases reads both tables of one moment and nothing for a
// period that ends before it starts.

#include "core/myVar.h"
#include "register_data.h"
#include "reports/cBest_Buy.h"
#include "reports/cProfit.h"
#include "reports/cexport_product.h"
#include "reports/crepcust.h"
#include "second_desk.h"

#include <QApplication>
#include <QLineEdit>
#include <functional>

namespace {

// Declared ahead because Screen takes the fixture by reference, while the fixture in turn returns
// a list of Screen and needs that type complete.
class ScreenReadingTest;

// A screen, its Process button, and what it shows of its last run.
struct Screen {
    const char* name;
    std::function<QWidget*(ScreenReadingTest&)> open;
    std::function<QPushButton*(QWidget*)> process;
    // A short text of the result, a row count or the figures on the labels, which is compared
    // before and after a refused read.
    std::function<QString(QWidget*)> shown;
};

// Fixture for screens that read the register data. It supplies one set of March documents and
// opens windows of different classes, while the tests use a second connection to the same file to
// stand for another desk that holds a lock.
class ScreenReadingTest : public RegisterDataTest {
protected:
    void SetUp() override
    {
        RegisterDataTest::SetUp();
        convert::setToday(QDate(2024, 3, 15));
        myVar::MHAVE_VAT = QStringLiteral("0");
        // The setting is kept in the global and in the table, and both are set alike so that a
        // screen that takes it from the table does not change it.
        folder->exec("update zelvosys set have_vat = '0'");
    }

    // A customer, a product bought and sold in March, and the two documents.
    void addMarch() const
    {
        // Every screen in the list finds something here: one customer, one product with one lot,
        // one product sold, and document totals of 40 and 15.5, which leave 24.5. The rows in
        // invoice and order0 are what sales against purchases adds up.
        insert("customer", {{"cust_no", QStringLiteral("C1")}, {"cust_name", QStringLiteral("Somchai")}});
        addProduct("P01", "Soap", 3);
        sold({.inv_no = "INVN1000001", .pro_no = "P01", .pro_qty = 2.0, .total = 40});
        bought({.inv_no = "ORDN3000001", .pro_no = "P01", .pro_qty = 1.0, .total = 15.5, .stk_post = 2});
        folder->insert("invoice", {{"inv_no", QStringLiteral("INVN1000001")},
                                   {"inv_date", QStringLiteral("05/03/2024")},
                                   {"of_no", QStringLiteral("000")},
                                   {"sum_total", 40.0}});
        folder->insert("order0", {{"inv_no", QStringLiteral("ORDN3000001")},
                                  {"inv_date", QStringLiteral("06/03/2024")},
                                  {"of_no", QStringLiteral("000")},
                                  {"sum_total", 15.5}});
    }

    template <class T>
    T* openOn(const std::function<void(T*)>& choose = {})
    {
        // The choices are made after the window has opened, so they replace whatever opening has
        // filled in.
        T* screen = open<T>();
        if (choose)
            choose(screen);
        return screen;
    }

    // The order of the entries is fixed, as the lock test keeps its expected texts in an array
    // with the same indexes. The small count function is captured by copy because the returned
    // functions outlive this call.
    static std::vector<Screen> screens()
    {
        const auto count = [](int rows) { return QString::number(rows); };
        return {
            {"customers",
             [](ScreenReadingTest& t) -> QWidget* { return t.openOn<crepcust::Trepcust>(); },
             [](QWidget* w) { return static_cast<crepcust::Trepcust*>(w)->Button1; },
             [count](QWidget* w) { return count(static_cast<crepcust::Trepcust*>(w)->rows().count()); }},
            {"products",
             [](ScreenReadingTest& t) -> QWidget* {
                 return t.openOn<cexport_product::Texport_product>();
             },
             [](QWidget* w) { return static_cast<cexport_product::Texport_product*>(w)->Button3; },
             [count](QWidget* w) {
                 const auto* s = static_cast<cexport_product::Texport_product*>(w);
                 // Both lists are shown, so a run that refreshed one and lost the other would be
                 // noticed; with the March data this reads "1/1".
                 return count(s->rows().count()) + "/" + count(s->lots().count());
             }},
            {"best selling",
             [](ScreenReadingTest& t) -> QWidget* {
                 // The choice is a global set before the window is opened, unlike the period,
                 // which is set on the open window.
                 myVar::M_BEST = 1;
                 return t.openOn<cBest_Buy::TBest_Buy>([](cBest_Buy::TBest_Buy* s) {
                     setPeriod(s, QDate(2024, 3, 1), QDate(2024, 3, 31));
                 });
             },
             [](QWidget* w) { return static_cast<cBest_Buy::TBest_Buy*>(w)->SpeedButton3; },
             [count](QWidget* w) { return count(static_cast<cBest_Buy::TBest_Buy*>(w)->rows().count()); }},
            {"sales against purchases",
             [](ScreenReadingTest& t) -> QWidget* {
                 return t.openOn<cProfit::Tprofit>([](cProfit::Tprofit* s) {
                     s->DT_Picker1->setDate(QDate(2024, 3, 1));
                     s->DT_Picker2->setDate(QDate(2024, 3, 31));
                 });
             },
             [](QWidget* w) { return static_cast<cProfit::Tprofit*>(w)->SpeedButton3; },
             [](QWidget* w) {
                 const auto* s = static_cast<cProfit::Tprofit*>(w);
                 return s->Label6->text() + " " + s->Label7->text() + " " + s->Label8->text();
             }},
        };
    }

    static bool click(QPushButton* button)
    {
        // The tests expect true from a click under a lock as well: the screen deals with the lock
        // itself and reports it in a box, and no error leaves the click.
        return dialogs::runGuarded([button] { button->click(); });
    }
};

// Each screen first makes a good run, then a second one while the other desk has the file. The
// second must show exactly one box, in the language of the screen, and leave the earlier result as
// it was, neither emptied nor half replaced.
TEST_F(ScreenReadingTest, ALockHeldPastTheWaitGivesTheScreensLockMessageAndKeepsTheLastRun)
{
    const ShortLockWait wait;
    addMarch();
    // In the order of screens(): customers, products with lots, best selling, and the three
    // figures, where 40.00 - 15.50 = 24.50.
    const QString shownBefore[] = {"1", "1/1", "1", "40.00 15.50 24.50"};
    for (const auto& [language, message] :
         {std::pair{"1", "Another user is locking the data. Please wait a moment and try again."},
          std::pair{"0", "ยังไม่สามารถอ่านข้อมูลได้ตอนนี้ USER อื่น กำลัง LOCK ข้อมูลอยู่ รอสักครู่ แล้วลองใหม่อีกครั้ง"}}) {
        myVar::M_LANGQUE = QString::fromLatin1(language);
        const std::vector<Screen> all = screens();
        for (size_t i = 0; i < all.size(); ++i) {
            const Screen& screen = all[i];
            SCOPED_TRACE(std::string(screen.name) + " in language " + language);
            QWidget* window = screen.open(*this);
            ASSERT_TRUE(click(screen.process(window)));
            ASSERT_EQ(screen.shown(window), shownBefore[i]);
            // The good run is done, so what the list holds afterwards comes from the refused one.
            dialogs->clear();

            Desk desk(folder->databaseFile());
            // An exclusive transaction in SQLite's rollback journal mode keeps out readers as well
            // as writers, which is what makes the screen's read fail. It is begun after the good
            // run, since the same lock would stop that one too.
            ASSERT_EQ(desk.run("BEGIN EXCLUSIVE"), SQLITE_OK);
            EXPECT_TRUE(click(screen.process(window)));
            EXPECT_EQ(dialogs->texts(), QStringList({QString::fromUtf8(message)}));
            EXPECT_EQ(screen.shown(window), shownBefore[i]) << "the last good run stays";
            // The lock must be given up before the next round, whose window has to open and read
            // freely.
            desk.run("ROLLBACK");
        }
    }
}

// This screen reads already when it opens, to fill the office box and take over the VAT type. If
// that read is refused, it must open all the same with "All" alone and leave the global setting
// untouched, then catch up at the next activation.
TEST_F(ScreenReadingTest, SalesAgainstPurchasesOpenedUnderALockSaysSoAndReadsAgainAtItsNextActivation)
{
    const ShortLockWait wait;
    addMarch();
    folder->exec("update zelvosys set type_vat = '1'");
    // The table says "1" and the global "0", so the global shows whether the read has taken place:
    // "0" after the refused one, "1" after the next.
    myVar::MTYPE_VAT = QStringLiteral("0");
    myVar::M_LANGQUE = QStringLiteral("1");
    Desk desk(folder->databaseFile());
    ASSERT_EQ(desk.run("BEGIN EXCLUSIVE"), SQLITE_OK);
    auto* screen = openOn<cProfit::Tprofit>();
    EXPECT_EQ(dialogs->texts(),
              QStringList({"Another user is locking the data. Please wait a moment and try again."}));
    EXPECT_EQ(comboItems(screen->ComboBox2), QStringList({"All"}));
    EXPECT_QSTRING_EQ("0", myVar::MTYPE_VAT);
    desk.run("ROLLBACK");

    dialogs->clear();
    // Nothing but the activation is repeated, on the same window; the screen must remember that
    // its opening read is still due.
    screen->FormActivate();
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(comboItems(screen->ComboBox2), QStringList({"All", "000"}));
    EXPECT_QSTRING_EQ("1", myVar::MTYPE_VAT);
}

// The boxes as the desk shows them to the sales-against-purchases window: the
// first box's own event loop activates the window while it is up, as the
// window manager does; every box is answered OK and its text kept.
class ActivatingBoxes : public dialogs::Handler {
public:
    // The text is stored before the window is activated, so a box raised by that activation finds
    // the list at two and does not activate again. A screen that repeats its message therefore
    // fails the test with two texts instead of nesting boxes without end.
    dialogs::Result ask(const dialogs::Box& box) override
    {
        texts << box.text;
        if (texts.size() == 1)
            activateProfitWindows();
        return dialogs::mrOk;
    }
    // Input boxes are answered as cancelled.
    std::optional<QString> input(const dialogs::Input&) override { return std::nullopt; }

    // Closing a box activates the window under it again.
    static void activateProfitWindows()
    {
        // The windows are looked up by class among all top-level widgets, because the first box
        // comes up while the screen is still being opened, before the test has a pointer to it.
        // The event is sent, not posted, so its handler has run when the call returns.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<cProfit::Tprofit*>(window)) {
                QEvent activate(QEvent::WindowActivate);
                QCoreApplication::sendEvent(window, &activate);
            }
    }

    QStringList texts;
};

// The window is activated three times under the lock, once from inside the box and twice after it
// is closed, and none of these may bring up a second message. Once the lock is gone, the next
// activation fills the office box without a word.
TEST_F(ScreenReadingTest, SalesAgainstPurchasesOpenedUnderALockSaysItOnce)
{
    const ShortLockWait wait;
    addMarch();
    myVar::M_LANGQUE = QStringLiteral("1");
    ActivatingBoxes boxes;
    // The boxes now go to the local handler and not to the fixture's own, so the texts are checked
    // on boxes.
    dialogs::setHandler(&boxes);
    Desk desk(folder->databaseFile());
    ASSERT_EQ(desk.run("BEGIN EXCLUSIVE"), SQLITE_OK);
    auto* screen = openOn<cProfit::Tprofit>();
    // The box is closed, and the user comes back to the window while the
    // other desk still holds the file.
    ActivatingBoxes::activateProfitWindows();
    ActivatingBoxes::activateProfitWindows();
    const QStringList once = {"Another user is locking the data. Please wait a moment and try again."};
    EXPECT_EQ(boxes.texts, once);
    desk.run("ROLLBACK");

    ActivatingBoxes::activateProfitWindows();
    EXPECT_EQ(comboItems(screen->ComboBox2), QStringList({"All", "000"}));
    EXPECT_EQ(boxes.texts, once);
    // The local handler is about to go out of scope, so the fixture's handler is put back before
    // anything can call it.
    dialogs::setHandler(dialogs.get());
}

// The product list is processed first and the lock comes after it, so rows are already on the
// screen when the barcode file is asked for. A refused read must not leave a file behind, and the
// same click must succeed once the lock is gone.
TEST_F(ScreenReadingTest, TheProductFilesAreWrittenFromRowsReadBeforeTheLock)
{
    const ShortLockWait wait;
    myVar::M_LANGQUE = QStringLiteral("1");
    addMarch();
    auto* screen = openOn<cexport_product::Texport_product>();
    ASSERT_TRUE(click(screen->Button3));
    Desk desk(folder->databaseFile());
    ASSERT_EQ(desk.run("BEGIN EXCLUSIVE"), SQLITE_OK);
    dialogs->clear();
    // The barcode file reads the choices anew: the lock stops it before any
    // file is written.
    ASSERT_TRUE(click(screen->Button2));
    EXPECT_EQ(dialogs->texts(),
              QStringList({"Another user is locking the data. Please wait a moment and try again."}));
    // An empty text here means that no barcode lines have been written.
    EXPECT_QSTRING_EQ("", csvText("Report_Barcode.csv"));
    desk.run("ROLLBACK");
    ASSERT_TRUE(click(screen->Button2));
    EXPECT_EQ(csvLines(csvText("Report_Barcode.csv")), QStringList({"'pro_no','pro_name'", "'P01','Soap'"}));
}

// Sales and purchases are in two tables, so a save between the two reads could give a difference
// that was true at no moment. The test reads twice in one read transaction with a save attempted
// in between; the figures must not move, although the new documents would add 100 and 60 and turn
// 24.5 into 64.5.
TEST_F(ScreenReadingTest, SalesAgainstPurchasesReadsBothTablesOfOneMoment)
{
    addMarch();
    platform::Connection connection(platform::Connection::Mode::ReadOnly);
    connection.setDatabaseName(myVar::MPROVIDER);
    Desk desk(folder->databaseFile());
    reports::ReadTransaction moment(connection);
    // The first read makes SQLite take its shared lock, which the transaction then holds until
    // end(). The bounds are written year first, so that they compare in calendar order.
    const cProfit::Figures first = cProfit::salesAgainstPurchases(
        cProfit::readHeaderTotals(moment, "20240301", "20240331", {}));
    // The other desk adds a sale and a purchase while the report reads.
    desk.run("BEGIN IMMEDIATE");
    desk.run("insert into invoice (inv_no, inv_date, of_no, sum_total) "
             "values ('INVN1000002', '07/03/2024', '000', 100)");
    desk.run("insert into order0 (inv_no, inv_date, of_no, sum_total) "
             "values ('ORDN3000002', '07/03/2024', '000', 60)");
    // The mask reduces an extended result code to its primary one, so any kind of busy is
    // accepted. A commit refused this way leaves the transaction open, which is why the same
    // COMMIT can be tried again at the end.
    EXPECT_EQ(desk.run("COMMIT") & 0xff, SQLITE_BUSY) << "the save waits while the report reads";
    const cProfit::Figures again = cProfit::salesAgainstPurchases(
        cProfit::readHeaderTotals(moment, "20240301", "20240331", {}));
    moment.end();
    EXPECT_EQ(again.MSUMCREDIT, first.MSUMCREDIT);
    EXPECT_EQ(again.MSUMDEBIT, first.MSUMDEBIT);
    EXPECT_EQ(first.MSUMTOTAL, platform::Currency::fromDouble(24.5));
    EXPECT_EQ(desk.run("COMMIT"), SQLITE_OK) << "the file is free once the read ends";
}

// The period is run the right way round first, so the labels hold real figures and the zeros
// afterwards must come from the second run. A range that swapped its ends silently would show
// 40.00, 15.50 and 24.50 again.
TEST_F(ScreenReadingTest, SalesAgainstPurchasesOverAReversedPeriodShowsZeros)
{
    addMarch();
    auto* screen = openOn<cProfit::Tprofit>([](cProfit::Tprofit* s) {
        s->DT_Picker1->setDate(QDate(2024, 3, 5));
        s->DT_Picker2->setDate(QDate(2024, 3, 6));
    });
    ASSERT_TRUE(click(screen->SpeedButton3));
    EXPECT_EQ(QStringList({screen->Label6->text(), screen->Label7->text(), screen->Label8->text()}),
              QStringList({"40.00", "15.50", "24.50"}));
    // The 6th to the 5th: both documents lie between the two days, none is listed.
    screen->DT_Picker1->setDate(QDate(2024, 3, 6));
    screen->DT_Picker2->setDate(QDate(2024, 3, 5));
    ASSERT_TRUE(click(screen->SpeedButton3));
    EXPECT_EQ(QStringList({screen->Label6->text(), screen->Label7->text(), screen->Label8->text()}),
              QStringList(3, "0.00"));
    // The stored total is cleared along with the labels, so nothing that uses it later works with
    // the 24.50 of the run before.
    EXPECT_EQ(screen->MSUMTOTAL, platform::Currency());
}

}  // namespace
