// The customer register on a real program folder: the screen is created
// offscreen, its fields filled and its handlers called; the assertions read
// the database file, the controls and the boxes shown.

#include "app/cmain.h"
#include "core/myVar.h"
#include "platform/dialogs.h"
#include "register_fixture.h"
#include "registries/cRef_Cust_Sql.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Exercises the customer register screen on a real database: adding, editing, cancelling,
// deleting, searching, captions, and its use as a picker that hands a customer back to the window
// that opened it. Row and addCustomer put customers in the table, open() creates the window, and
// the tests call its handlers and compare table, controls and message boxes. Two globals steer the
// screen and are set before it is opened: myVar::M_LANGQUE for the language and myVar::M_CUST_ADD
// for picker ("1") or plain register ("0"). Updates sent straight to the table while the window is
// open play the part of another desk.
struct Row {
    QString no, name, card = {}, nation = {}, cre = QStringLiteral("สด");
    double com = 0, disc = 0;
    QString add1 = {}, add2 = {}, province = {}, zip = {}, tel = {}, fax = {}, birth = {};
};

// A window that opened the register as a picker and records what it got.
class StayWindow : public QWidget, public CustomerReceiver {
public:
    void takeCustomer(const cRef_Cust_Sql::PickedCustomer& customer) override
    {
        // Appended instead of overwritten, so the size of the list shows a hand-over that was
        // missing or came twice.
        received.push_back(customer);
    }
    std::vector<cRef_Cust_Sql::PickedCustomer> received;
};

// Base of the search and picker fixtures below. Its open() replaces the inherited one so that an
// opener can be passed; close() and the guarded screen pointer come from RegisterTest.
class CustomerRegisterTest : public RegisterTest<TRef_Cust_Sql> {
protected:
    // The nation is kept in cust_add3 and the province in cust_add4. Values are bound, so a name
    // with an apostrophe needs no escaping.
    void addCustomer(const Row& r)
    {
        folder->exec(QStringLiteral(
                         "insert into customer (cust_no, cust_name, cust_card, cust_add3, cust_cre, "
                         "cust_com, cust_disc, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, "
                         "cust_fax, cust_birth) values (:no, :name, :card, :nation, :cre, :com, "
                         ":disc, :a1, :a2, :a4, :zip, :tel, :fax, :birth)"),
                     {{":no", r.no}, {":name", r.name}, {":card", r.card}, {":nation", r.nation},
                      {":cre", r.cre}, {":com", r.com}, {":disc", r.disc}, {":a1", r.add1},
                      {":a2", r.add2}, {":a4", r.province}, {":zip", r.zip}, {":tel", r.tel},
                      {":fax", r.fax}, {":birth", r.birth}});
    }

    // Opens the register as the menu or a stay window does, and shows it
    // without making it the active window.
    TRef_Cust_Sql* open(QWidget* opener = nullptr)
    {
        // Overwrites the pointer without deleting the window it held, which is why loops delete
        // the screen before they open the next.
        screen = new TRef_Cust_Sql(opener);
        screen->show();
        return screen;
    }

    QString shownCode() const { return screen->DBEdit1->text(); }
    // As the column name becomes part of the statement, pass a literal; the code is bound.
    QString column(const QString& no, const QString& col) const
    {
        return folder->scalar("select " + col + " from customer where cust_no = :no", {{":no", no}})
            .toString();
    }
};

TEST_F(CustomerRegisterTest, OpensOnTheHighestCodeInNormalMode)
{
    // Inserted out of code order, so opening on 0000003 shows that the list is sorted and not
    // merely read in the order of insertion.
    addCustomer({"0000002", "Bravo"});
    // The blank at the end of the credit term belongs to it: the list entry at position 1 is
    // spelled the same way, and the match is exact.
    addCustomer({"0000003", "Charlie", "3100", "Thai", "1 ว. ", 2.5});
    addCustomer({"0000001", "Alpha"});
    open();

    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_QSTRING_EQ("0000003", shownCode());
    EXPECT_QSTRING_EQ("Charlie", screen->DBEdit2->text());
    EXPECT_QSTRING_EQ("3100", screen->Edit1->text());
    EXPECT_QSTRING_EQ("Thai", screen->DBEdit10->text());
    EXPECT_QSTRING_EQ("2.5", screen->DBEdit8->text());
    EXPECT_EQ(1, screen->DBComboBox1->currentIndex());
    EXPECT_TRUE(screen->DBEdit2->isReadOnly());
    // Edit1 is the exception among the checked fields: it accepts typing in Normal mode while
    // DBEdit2 is locked.
    EXPECT_FALSE(screen->Edit1->isReadOnly());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
    EXPECT_FALSE(screen->Button8->isEnabled());
    EXPECT_TRUE(screen->DBNavigator1->isEnabled());

    screen->DBNavigator1->first();
    EXPECT_QSTRING_EQ("Alpha", screen->DBEdit2->text());
    // Alpha has no card, so the 3100 of the customer shown before must be gone.
    EXPECT_QSTRING_EQ("", screen->Edit1->text());
}

// The running code: the highest stored code plus one, seven digits, never cut.
TEST_F(CustomerRegisterTest, AddGivesTheNextRunningCode)
{
    struct Case {
        QStringList stored;
        QString next;
    };
    // An empty table starts at 0000001. With 0000041 and 0000007 stored, the highest counts and
    // not the latest: 41 + 1 gives 0000042. 9999999 + 1 gives 10000000, eight digits kept whole.
    const std::vector<Case> cases = {
        {{}, "0000001"},
        {{"0000041", "0000007"}, "0000042"},
        {{"9999999"}, "10000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next.toStdString());
        folder->exec("delete from customer");
        for (const QString& no : c.stored)
            addCustomer({no, "Old " + no});
        open();
        screen->SpeedButton1Click();
        // The code is not fixed yet while typing; AUTO holds its place, and the save works out the
        // number and shows it.
        EXPECT_QSTRING_EQ("AUTO", shownCode());
        EXPECT_QSTRING_EQ("0", screen->DBEdit8->text());
        screen->DBEdit2->setText("New guest");
        screen->Button8Click();

        EXPECT_EQ(1, folder->count("customer", "cust_no = :no", {{":no", c.next}}));
        EXPECT_QSTRING_EQ("New guest", column(c.next, "cust_name"));
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
        EXPECT_QSTRING_EQ(c.next, shownCode());
        EXPECT_TRUE(screen->DBEdit2->isReadOnly());
        EXPECT_TRUE(screen->DBNavigator1->isEnabled());
        delete screen.data();
    }
    // Checked once after the loop: none of the three saves raised a box.
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// A refused save writes nothing and keeps the screen where it was.
TEST_F(CustomerRegisterTest, RefusedSavesWriteNothingAndKeepTheMode)
{
    addCustomer({"0000001", "Alpha"});
    struct Case {
        const char* what;
        QString name, credit, commission, message;
        QString focus;  // the field that takes the focus
    };
    // "1 ว." is refused because the list entry ends in a blank and the comparison is exact. "abc"
    // is no number, whereas 1e20 is one but too large; both give the commission message.
    const std::vector<Case> cases = {
        {"empty name", "", "สด", "0", "ไม่มีข้อมูลชื่อลูกค้า ... ",
         "DBEdit2"},
        {"credit not in the list", "Bravo", "1 ว.", "0", "ข้อมูลเครดิตไม่ถูกต้อง",
         "DBComboBox1"},
        {"commission no number", "Bravo", "สด", "abc", "ตัวเลข...ไม่ถูกต้อง คอมมิสชั่น %",
         "DBEdit8"},
        {"commission beyond the money range", "Bravo", "สด", "1e20",
         "ตัวเลข...ไม่ถูกต้อง คอมมิสชั่น %", "DBEdit8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        screen->SpeedButton1Click();
        screen->DBEdit2->setText(c.name);
        // setEditText can put in a term that the list lacks, which choosing an index could not.
        screen->DBComboBox1->setEditText(c.credit);
        screen->DBEdit8->setText(c.commission);
        dialogs->clear();
        screen->Button8Click();

        EXPECT_EQ(QStringList{c.message}, dialogs->texts());
        // Just the seeded customer is left, so the refused save inserted nothing.
        EXPECT_EQ(1, folder->count("customer"));
        EXPECT_EQ(Mode::Add, screen->MPROCESS);
        EXPECT_QSTRING_EQ("AUTO", shownCode());
        EXPECT_TRUE(screen->Button8->isEnabled());
        EXPECT_FALSE(screen->SpeedButton1->isEnabled());
        // The list cannot move under the typed row until it is saved or
        // cancelled.
        EXPECT_FALSE(screen->DBNavigator1->isEnabled());
        if (!c.focus.isEmpty()) {
            EXPECT_QSTRING_EQ(c.focus, screen->focusWidget()->objectName());
        }
        delete screen.data();
    }
}

TEST_F(CustomerRegisterTest, CreditTermsAreTheListOfTheScreenLanguage)
{
    struct Case {
        QString langque, credit;
        bool accepted;
    };
    // A term counts only as the current language spells it: "30 d." passes in language 1 and fails
    // in 0 and 2, which use the Thai terms. "1 ว." fails for want of its closing blank. "M" is
    // accepted in language 0 as well.
    const std::vector<Case> cases = {
        {"0", "1 ว. ", true},   {"0", "1 ว.", false}, {"0", "30 d.", false},
        {"1", "30 d.", true},   {"1", "30 ว.", false}, {"1", "CASH", true},
        {"2", "30 ว.", true},   {"2", "30 d.", false}, {"0", "M", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.langque + " [" + c.credit + "]").toStdString());
        folder->exec("delete from customer");
        myVar::M_LANGQUE = c.langque;
        open();
        EXPECT_EQ(25, screen->DBComboBox1->count());
        screen->SpeedButton1Click();
        EXPECT_EQ(0, screen->DBComboBox1->currentIndex());
        screen->DBEdit2->setText("Guest");
        screen->DBComboBox1->setEditText(c.credit);
        dialogs->clear();
        screen->Button8Click();

        // The table was emptied at the start of the round, so the count is 1 for a saved guest and
        // 0 for a refused one, and an accepted guest has code 0000001.
        EXPECT_EQ(c.accepted ? 1 : 0, folder->count("customer"));
        if (c.accepted) {
            EXPECT_QSTRING_EQ(c.credit, column("0000001", "cust_cre"));
        } else {
            EXPECT_EQ(QStringList{"ข้อมูลเครดิตไม่ถูกต้อง"}, dialogs->texts());
        }
        delete screen.data();
    }
}

// The standing discount is no field of this screen: an edit keeps it, so
// the customer's next check-in still gets it.
TEST_F(CustomerRegisterTest, EditKeepsTheCodeAndTheStandingDiscount)
{
    // Commission 3 and discount 12.5 are chosen to differ from zero, so a value that was lost or
    // reset would show up below.
    addCustomer({"0000001", "Alpha", "A-1", "Lao", "7 ว.", 3, 12.5});
    addCustomer({"0000002", "Bravo"});
    open();
    // The screen opens on the highest code, Bravo, so step back to the customer that carries the
    // discount.
    screen->DBNavigator1->first();
    screen->SpeedButton3Click();
    // M_NO holds the code of the customer being edited, taken when the edit starts.
    EXPECT_QSTRING_EQ("0000001", screen->M_NO);
    EXPECT_FALSE(screen->DBEdit2->isReadOnly());
    EXPECT_TRUE(screen->DBEdit1->isReadOnly());
    screen->DBEdit2->setText("Alpha Tours");
    // An emptied commission is no error on this screen: it is stored as 0, as the check on
    // cust_com shows.
    screen->DBEdit8->setText("");
    screen->Button8Click();

    EXPECT_QSTRING_EQ("Alpha Tours", column("0000001", "cust_name"));
    EXPECT_QSTRING_EQ("A-1", column("0000001", "cust_card"));
    EXPECT_EQ(12.5, folder->scalar("select cust_disc from customer where cust_no='0000001'").toDouble());
    EXPECT_EQ(0.0, folder->scalar("select cust_com from customer where cust_no='0000001'").toDouble());
    EXPECT_EQ(2, folder->count("customer"));
    EXPECT_QSTRING_EQ("0000001", shownCode());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

// What the discount is when the save runs is kept: another desk's change
// since the list was read, and no discount at all. A new customer starts
// with none.
TEST_F(CustomerRegisterTest, TheStandingDiscountIsOnlyEverWrittenZeroForANewCustomer)
{
    struct Case {
        // Pasted into the statement unquoted, so "null" becomes an SQL null and "7.25" a number.
        const char* storedMeanwhile;  // nullptr: unchanged since the list was read
        QVariant expected;
    };
    for (const Case& c : {Case{nullptr, 12.5}, Case{"7.25", 7.25}, Case{"null", QVariant()}}) {
        SCOPED_TRACE(c.storedMeanwhile ? c.storedMeanwhile : "unchanged");
        folder->exec("delete from customer");
        addCustomer({"0000001", "Alpha", "A-1", "Lao", "7 ว.", 3, 12.5});
        open();
        screen->SpeedButton3Click();
        // Runs after the edit has started and before the save, so a save that wrote back the
        // discount read at opening would restore 12.5 and fail the check.
        if (c.storedMeanwhile)
            folder->exec(QStringLiteral("update customer set cust_disc = %1").arg(c.storedMeanwhile));
        screen->DBEdit9->setText("02-555");
        screen->Button8Click();
        EXPECT_TRUE(dialogs->texts().isEmpty());
        EXPECT_QSTRING_EQ("02-555", column("0000001", "cust_tel"));
        const QVariant stored = folder->scalar("select cust_disc from customer where cust_no='0000001'");
        EXPECT_EQ(c.expected.isNull(), stored.isNull());
        EXPECT_EQ(c.expected.toDouble(), stored.toDouble());
        delete screen.data();
    }

    // The customer of the last round is still stored, so this new one gets 0000002. Its discount
    // must be a real 0 and not null.
    open();
    screen->SpeedButton1Click();
    screen->DBEdit2->setText("Bravo");
    screen->Button8Click();
    const QVariant added = folder->scalar("select cust_disc from customer where cust_no='0000002'");
    EXPECT_FALSE(added.isNull());
    EXPECT_EQ(0.0, added.toDouble());
}

// Another window changed the customer after this list was read: the fields
// this edit left alone keep that change; those it changed win.
TEST_F(CustomerRegisterTest, AnEditWritesOverOnlyWhatItChanged)
{
    addCustomer({"0000001", "Alpha", "A-1", "Lao", "7 ว.", 3});
    open();
    // Changes four columns behind the open window, before the edit starts. cust_name is changed on
    // both sides and the edit must win there; phone, credit term and commission are touched here
    // alone and must survive the save.
    folder->exec("update customer set cust_tel = '02-999', cust_cre = '30 ว.', cust_com = 4.5, "
                 "cust_name = 'Alpha (other window)'");
    screen->SpeedButton3Click();
    screen->DBEdit2->setText("Alpha Tours");
    screen->DBEdit3->setText("1 Beach Road");
    screen->Button8Click();

    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_QSTRING_EQ("Alpha Tours", column("0000001", "cust_name"));
    EXPECT_QSTRING_EQ("1 Beach Road", column("0000001", "cust_add1"));
    EXPECT_QSTRING_EQ("02-999", column("0000001", "cust_tel"));
    EXPECT_QSTRING_EQ("30 ว.", column("0000001", "cust_cre"));
    EXPECT_QSTRING_EQ("4.5", column("0000001", "cust_com"));
    EXPECT_QSTRING_EQ("A-1", column("0000001", "cust_card"));
    // The field shows the other window's phone number, so the list was read again after the save.
    EXPECT_QSTRING_EQ("02-999", screen->DBEdit9->text());
}

// An edit whose row another window deleted meanwhile is reported, not
// passed off as saved.
TEST_F(CustomerRegisterTest, EditOfAVanishedRowReportsTheFailure)
{
    addCustomer({"0000001", "Alpha"});
    open();
    screen->SpeedButton3Click();
    // The row disappears between the start of the edit and the save, which leaves the update with
    // nothing to change.
    folder->exec("delete from customer");
    screen->DBEdit2->setText("Alpha Tours");
    screen->Button8Click();
    EXPECT_EQ(QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "}, dialogs->texts());
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
    // The failed edit must not bring the deleted customer back as a new row.
    EXPECT_EQ(0, folder->count("customer"));
}

// "10000000" sorts before "9999999": the code after it would be given twice.
TEST_F(CustomerRegisterTest, ACodeThatACustomerHasIsNeverGivenAgain)
{
    addCustomer({"9999999", "Last seven"});
    addCustomer({"10000000", "First eight"});
    open();
    screen->SpeedButton1Click();
    screen->DBEdit2->setText("Guest");
    screen->Button8Click();
    // Traced: in text order '1' comes before '9', so 9999999 counts as the last code and the next
    // would be 10000000, which "First eight" already has. The save is refused and the table keeps
    // its two rows.
    EXPECT_EQ(QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "}, dialogs->texts());
    EXPECT_EQ(1, folder->count("customer", "cust_no = '10000000'"));
    EXPECT_EQ(2, folder->count("customer"));
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
}

// There is no next number after "ABC". The save reports failure and stays in Add, and the table
// keeps its one row.
TEST_F(CustomerRegisterTest, AStoredCodeThatIsNoNumberFailsTheSave)
{
    addCustomer({"ABC", "Odd"});
    open();
    screen->SpeedButton1Click();
    screen->DBEdit2->setText("Guest");
    screen->Button8Click();
    EXPECT_EQ(QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "}, dialogs->texts());
    EXPECT_EQ(1, folder->count("customer"));
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
}

TEST_F(CustomerRegisterTest, AddClearsEveryFieldOfTheShownCustomer)
{
    addCustomer({"0000001", "Alpha", "A-1", "Lao", "7 ว.", 3});
    open();
    // Makes sure there is something to clear, otherwise the empty field after Add would prove
    // nothing.
    EXPECT_QSTRING_EQ("A-1", screen->Edit1->text());
    screen->SpeedButton1Click();
    EXPECT_QSTRING_EQ("", screen->Edit1->text());
    EXPECT_QSTRING_EQ("", screen->DBEdit10->text());
    EXPECT_QSTRING_EQ("", screen->DBEdit2->text());
    EXPECT_EQ(0, screen->DBComboBox1->currentIndex());
    // Exit and search are locked while a row is being typed; leaving goes through save or cancel.
    EXPECT_FALSE(screen->SpeedButton2->isEnabled());
    EXPECT_FALSE(screen->BitBtn1->isEnabled());
    // Focus starts on the name, since the code is given by the program and not typed.
    EXPECT_EQ(screen->DBEdit2, screen->focusWidget());
}

TEST_F(CustomerRegisterTest, CancelDropsTheTypedRowAndGoesToTheLastCustomer)
{
    addCustomer({"0000001", "Alpha"});
    addCustomer({"0000002", "Bravo"});
    struct Case {
        QString langque;
        QStringList notice;
    };
    // Language 2 cancels without any notice, hence the empty list.
    for (const Case& c : std::vector<Case>{{"0", {"ข้อมูล ถูกยกเลิก... "}},
                                           {"1", {"Ignore... "}},
                                           {"2", {}}}) {
        SCOPED_TRACE(c.langque.toStdString());
        myVar::M_LANGQUE = c.langque;
        open();
        // The edit starts on the first customer, so ending on Bravo shows that cancel moves to the
        // last one and does not stay put.
        screen->DBNavigator1->first();
        screen->SpeedButton3Click();
        screen->DBEdit2->setText("Typed");
        dialogs->clear();
        screen->SpeedButton6Click();
        EXPECT_EQ(c.notice, dialogs->texts());
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
        EXPECT_QSTRING_EQ("Bravo", screen->DBEdit2->text());
        // The typed name must not have reached the table.
        EXPECT_QSTRING_EQ("Alpha", column("0000001", "cust_name"));
        EXPECT_TRUE(screen->DBNavigator1->isEnabled());
        delete screen.data();
    }
}

TEST_F(CustomerRegisterTest, DeleteAsksInTheScreenLanguage)
{
    struct Case {
        QString langque;
        dialogs::Result answer;
        QString question;
        // Rows left after the answer: 2 when the delete is declined, 1 when it is confirmed.
        int left;
    };
    const std::vector<Case> cases = {
        {"0", dialogs::mrNo, "ต้องการลบข้อมูลนี้ ?", 2},
        {"0", dialogs::mrYes, "ต้องการลบข้อมูลนี้ ?", 1},
        {"1", dialogs::mrYes, "Confirm Delete Yes or No ?", 1},
        // There is no Lao question: a Lao screen asks the English one.
        {"2", dialogs::mrYes, "Confirm Delete Yes or No ?", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langque.toStdString());
        folder->exec("delete from customer");
        addCustomer({"0000001", "Alpha"});
        // This customer has the highest code, so it is the one shown and deleted. The apostrophe
        // would break a statement that had the name pasted into it.
        addCustomer({"0000002", "O'Brien"});
        myVar::M_LANGQUE = c.langque;
        open();
        dialogs->clear();
        dialogs->answer(c.answer);
        screen->SpeedButton4Click();
        EXPECT_EQ(QStringList{c.question}, dialogs->texts());
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_FALSE(dialogs->shown().empty());
        EXPECT_EQ(dialogs::Kind::Confirmation, dialogs->shown().back().kind);
        EXPECT_EQ(c.left, folder->count("customer"));
        EXPECT_EQ(1, folder->count("customer", "cust_no = '0000001'"));
        EXPECT_QSTRING_EQ(c.left == 2 ? "O'Brien" : "Alpha", screen->DBEdit2->text());
        delete screen.data();
    }
}

TEST_F(CustomerRegisterTest, RefreshShowsWhatOthersWroteAndStaysOnTheCustomer)
{
    addCustomer({"0000001", "Alpha"});
    addCustomer({"0000002", "Bravo"});
    open();
    // Away from the customer shown at opening, so a refresh that jumped back there would show
    // Bravo and fail.
    screen->DBNavigator1->first();
    folder->exec("update customer set cust_name = 'Alpha Resort' where cust_no = '0000001'");
    screen->SpeedButton11Click();
    EXPECT_QSTRING_EQ("Alpha Resort", screen->DBEdit2->text());
}

// Starts with the search panel open over five customers whose name order differs from their code
// order. By name they run Adams, Smart, Smith, Zulu, smooth; by code 000000A comes last, as a
// letter sorts after the digits.
class CustomerSearchTest : public CustomerRegisterTest {
protected:
    void SetUp() override
    {
        CustomerRegisterTest::SetUp();
        addCustomer({"0000001", "Zulu"});
        addCustomer({"0000002", "Smith"});
        addCustomer({"0000003", "Adams"});
        addCustomer({"000000A", "Smart"});
        addCustomer({"0000005", "smooth"});
        open();
        screen->BitBtn1Click();
    }
    // Kind 0 searches by code and kind 1 by name. The kind is set before Return is sent, because
    // Return starts the search.
    void searchBy(int kind, const QString& text)
    {
        screen->RadioGroup1->setItemIndex(kind);
        screen->Edit101->setText(text);
        screen->Edit101KeyPress(Qt::Key_Return);
    }
};

TEST_F(CustomerSearchTest, ByNameFindsThePrefixWithItsCaseInNameOrder)
{
    EXPECT_TRUE(screen->Panel3->isVisible());
    EXPECT_EQ(1, screen->RadioGroup1->itemIndex());
    EXPECT_QSTRING_EQ("ชื่อที่ต้องการค้นหา", screen->Label45->text());
    // "Sm" fits Smart and Smith; the first in name order is taken. "smooth" is left out because of
    // its small s.
    searchBy(1, "Sm");
    EXPECT_QSTRING_EQ("Smart", screen->DBEdit2->text());  // name order: Smart before Smith
    EXPECT_TRUE(screen->Panel3->isVisible());
    EXPECT_EQ(screen->DBGrid1, screen->focusWidget());
    // Smith would fit if case were ignored. As it counts, nothing is found and the record from the
    // previous search stays.
    searchBy(1, "smi");
    EXPECT_QSTRING_EQ("Smart", screen->DBEdit2->text());  // nothing found: the list stays
    searchBy(1, "smo");
    EXPECT_QSTRING_EQ("smooth", screen->DBEdit2->text());
}

TEST_F(CustomerSearchTest, ByCodeFindsTheWholeCodeIgnoringCase)
{
    searchBy(0, "000000a");
    EXPECT_QSTRING_EQ("Smart", screen->DBEdit2->text());
    EXPECT_QSTRING_EQ("รหัสที่ต้องการค้นหา", screen->Label45->text());
    EXPECT_EQ(screen->SearchClose, screen->focusWidget());
    // Five stored codes begin this way but none equals it, so the code search finds nothing and
    // Smart stays shown.
    searchBy(0, "000000");
    EXPECT_QSTRING_EQ("Smart", screen->DBEdit2->text());
}

TEST_F(CustomerSearchTest, TheNameOrderLastsUntilTheNextSave)
{
    // Row 0 is Adams, so the list is already in name order once the panel is open. The click also
    // copies the name into the search field.
    screen->DBGrid1CellClick(screen->Table1.index(0, 0));
    EXPECT_QSTRING_EQ("Adams", screen->Edit101->text());
    // Button4 closes the panel and keeps the record that was picked in the grid.
    screen->Button4Click();
    EXPECT_FALSE(screen->Panel3->isVisible());
    EXPECT_QSTRING_EQ("Adams", screen->DBEdit2->text());
    screen->DBNavigator1->last();
    EXPECT_QSTRING_EQ("smooth", screen->DBEdit2->text());  // name order, lower case last

    // A save with nothing changed is enough to bring code order back, in which the last record is
    // 000000A and no longer smooth.
    screen->SpeedButton3Click();
    screen->Button8Click();
    screen->DBNavigator1->last();
    EXPECT_QSTRING_EQ("000000A", shownCode());  // code order again
}

// The panel's grid moves the list, and a moved list refills the fields: an
// edit must not be able to pick up another customer's values that way.
TEST_F(CustomerSearchTest, AddAndEditCloseThePanel)
{
    for (auto start : {&TRef_Cust_Sql::SpeedButton1Click, &TRef_Cust_Sql::SpeedButton3Click}) {
        // Needed again in the second round, since the first start handler has closed the panel
        // that SetUp opened.
        screen->BitBtn1Click();
        ASSERT_TRUE(screen->Panel3->isVisible());
        (screen->*start)();
        EXPECT_FALSE(screen->Panel3->isVisible());
        screen->DBEdit2->setText("Typed");
        // Cancelling returns the screen to Normal, so the next round begins from the same state.
        screen->SpeedButton6Click();
    }
}

TEST_F(CustomerRegisterTest, EnterWalksTheFieldsAndEndsOnSaveWhileEditing)
{
    addCustomer({"0000001", "Alpha"});
    open();
    // open() shows the window without activating it, and moving the focus by key needs an active
    // window.
    QApplication::setActiveWindow(screen);
    // sendEvent delivers the key at once, so the focus can be checked right after the call.
    auto enter = [](QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    };
    // In Normal mode Enter must leave the focus where it is; the walk works just while a row is
    // being typed.
    screen->DBEdit7->setFocus();
    enter(screen->DBEdit7);
    EXPECT_EQ(screen->DBEdit7, screen->focusWidget());

    screen->SpeedButton1Click();
    // The expected order of the walk, from the name to Save. It follows the form and not the
    // numbers in the field names.
    const QList<QWidget*> walk = {screen->DBEdit2, screen->DBEdit3, screen->DBEdit4,
                                  screen->DBEdit6, screen->DBEdit11, screen->DBEdit9,
                                  screen->DBEdit5, screen->DBEdit19, screen->DBComboBox1,
                                  screen->DBEdit8, screen->DBEdit7, screen->Button8};
    for (int i = 0; i + 1 < walk.size(); ++i) {
        // An editable combo box takes its keys in the inner line edit, so the press is sent there.
        enter(walk[i] == screen->DBComboBox1 ? screen->DBComboBox1->lineEdit() : walk[i]);
        EXPECT_EQ(walk[i + 1], screen->focusWidget()) << "after " << i;
    }
    // DBEdit10 is not part of the main walk; Enter there leads into it at DBEdit3.
    screen->DBEdit10->setFocus();
    enter(screen->DBEdit10);
    EXPECT_EQ(screen->DBEdit3, screen->focusWidget());
}

TEST_F(CustomerRegisterTest, HelpOpensTheRegistersVideo)
{
    // Even with this set to false the request for the video is recorded, and the screen must not
    // show a box about it.
    documentsOpen = false;
    open();
    screen->Image1Click();
    ASSERT_EQ(1, openedDocuments.size());
    EXPECT_TRUE(openedDocuments[0].endsWith("help_deraruvudar/yv_ref_cust.mp4"))
        << openedDocuments[0].toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(CustomerRegisterTest, CaptionsFollowTheScreenLanguage)
{
    struct Case {
        QString langque, title, add, exit, pickerExit, name, province;
    };
    // Language 2 has a Lao title and Add caption but borrows the English exit texts, and its
    // province label is empty.
    const std::vector<Case> cases = {
        {"0", " ทะเบียนลูกค้า", "เ&พิ่ม", "เลิก", "กลับใช้ข้อมูลนี้", "ชื่อลูกค้า", "จังหวัด"},
        {"1", "Customers / Tours registration", "Add", "Exit", "Use selected", "Customer name",
         "Province"},
        {"2", "ທະບຽນລູກຄ້າ", "ເພິ່ມ", "Exit", "Use selected", "ຊື່ລຼກຄ້າ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langque.toStdString());
        myVar::M_LANGQUE = c.langque;
        // Opens the screen once as plain register and once as picker. Of the captions checked, the
        // exit button alone depends on this flag.
        for (const QString& flag : {QStringLiteral("0"), QStringLiteral("1")}) {
            myVar::M_CUST_ADD = flag;
            open();
            EXPECT_QSTRING_EQ(c.title, screen->windowTitle());
            EXPECT_QSTRING_EQ(c.add, screen->SpeedButton1->text());
            EXPECT_QSTRING_EQ(flag == "1" ? c.pickerExit : c.exit, screen->SpeedButton2->text());
            EXPECT_QSTRING_EQ(c.name, screen->findChild<QLabel*>("DBEdit2Label")->text());
            EXPECT_QSTRING_EQ(c.province, screen->findChild<QLabel*>("DBEdit6Label")->text());
            // The tool tip stays Thai in all three languages.
            EXPECT_QSTRING_EQ("เพิ่มข้อมูล", screen->SpeedButton1->toolTip());
            EXPECT_QSTRING_EQ(c.langque == "1" ? "CASH" : "สด", screen->DBComboBox1->itemText(0));
            delete screen.data();
        }
    }
}

// Opens the register as a picker over two customers. The first has a different text in nearly all
// its fields, so values swapped in the hand-over would be noticed; the second has a credit term
// the list does not know. The flag must be "1" before open(), as the tests that turn it off
// receive nothing.
class CustomerPickerTest : public CustomerRegisterTest {
protected:
    void SetUp() override
    {
        CustomerRegisterTest::SetUp();
        addCustomer({"0000001", "Alpha", "A-1", "Thai", "30 ว.", 5, 2.5, "1 Road", "Village",
                     "Chiang Mai", "50000", "053-111", "053-222", "01/02/1980"});
        addCustomer({"0000002", "Bravo", "", "", "99 ว."});
        myVar::M_CUST_ADD = "1";
    }
    StayWindow stay;
};

TEST_F(CustomerPickerTest, ClosingHandsTheCurrentCustomerToTheOpener)
{
    open(&stay);
    // Bravo is shown at opening; moving to Alpha shows that the customer handed over is the
    // current one.
    screen->DBNavigator1->first();
    close();

    ASSERT_EQ(1u, stay.received.size());
    const auto& c = stay.received[0];
    EXPECT_QSTRING_EQ("0000001", c.cust_no);
    EXPECT_QSTRING_EQ("Alpha", c.cust_name);
    EXPECT_QSTRING_EQ("A-1", c.cust_card);
    EXPECT_QSTRING_EQ("01/02/1980", c.cust_birth);
    EXPECT_EQ(5.0, c.cust_com);
    EXPECT_QSTRING_EQ("1 Road", c.cust_add1);
    EXPECT_QSTRING_EQ("Village", c.cust_add2);
    EXPECT_QSTRING_EQ("Chiang Mai", c.cust_add4);
    EXPECT_QSTRING_EQ("50000", c.cust_zip);
    EXPECT_QSTRING_EQ("053-111", c.cust_tel);
    EXPECT_QSTRING_EQ("053-222", c.cust_fax);
    // "30 ว." stands at position 5 of the credit list. The receiver gets the position and not the
    // text.
    EXPECT_EQ(5, c.creditIndex);
    EXPECT_QSTRING_EQ("2.5", c.cust_disc);
    // Closing ends the picking: the global flag is back to "0", so the next opening is a plain
    // one.
    EXPECT_QSTRING_EQ("0", myVar::M_CUST_ADD);
    EXPECT_TRUE(screen.isNull());
}

TEST_F(CustomerPickerTest, ATermNotInTheListHandsNoPosition)
{
    open(&stay);
    close();
    ASSERT_EQ(1u, stay.received.size());
    EXPECT_QSTRING_EQ("0000002", stay.received[0].cust_no);
    // "99 ว." is not in the list, so the position is -1; a receiver has to expect that.
    EXPECT_EQ(-1, stay.received[0].creditIndex);
}

TEST_F(CustomerPickerTest, AnUnsavedNewCustomerIsNotHandedOver)
{
    open(&stay);
    screen->SpeedButton1Click();
    screen->DBEdit2->setText("Typed only");
    close();
    ASSERT_EQ(1u, stay.received.size());
    // The typed row was not saved, so the receiver gets Bravo, the stored customer that was shown
    // before Add.
    EXPECT_QSTRING_EQ("0000002", stay.received[0].cust_no);
    EXPECT_EQ(2, folder->count("customer"));
}

TEST_F(CustomerPickerTest, NothingIsHandedOverAfterCancelOrInRegisterMode)
{
    open(&stay);
    // Cancel ends the picking even though no edit was under way. The button keeps its picker
    // caption, but closing no longer hands anything over.
    screen->SpeedButton6Click();
    EXPECT_QSTRING_EQ("0", myVar::M_CUST_ADD);
    EXPECT_QSTRING_EQ("กลับใช้ข้อมูลนี้", screen->SpeedButton2->text());
    close();

    // Second half: an opener is passed but the flag says register, so the opener alone does not
    // make a picker.
    myVar::M_CUST_ADD = "0";
    open(&stay);
    close();
    EXPECT_TRUE(stay.received.empty());
}

TEST_F(CustomerPickerTest, AMenuOpeningMeanwhileEndsThePicker)
{
    open(&stay);
    QPointer<TRef_Cust_Sql> picker = screen;
    myVar::M_CUST_ADD = "0";  // the menu opens the plain register
    auto* plain = new TRef_Cust_Sql();
    plain->show();
    // The flag is shared by both windows. The picker finds it at "0" when it closes and must hand
    // over nothing, although it was opened with "1".
    picker->close();
    plain->close();
    // Runs the pending deletions of the closed windows now, as no event loop is running that would
    // do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stay.received.empty());
}

TEST_F(CustomerPickerTest, NothingIsWrittenIntoAnOpenerThatHasClosed)
{
    auto* gone = new StayWindow;
    open(gone);
    delete gone;
    // The register outlived its opener, so it cannot be owned by it, and the pointer it keeps to
    // the opener has turned null.
    EXPECT_EQ(nullptr, screen->opener());
    close();  // must not touch the deleted window
    EXPECT_TRUE(screen.isNull());
    EXPECT_QSTRING_EQ("0", myVar::M_CUST_ADD);
}

TEST_F(CustomerPickerTest, AnEmptyListHandsNothingOver)
{
    // Emptied before opening, so the picker has no current customer when it closes.
    folder->exec("delete from customer");
    open(&stay);
    close();
    EXPECT_TRUE(stay.received.empty());
}

TEST_F(CustomerRegisterTest, TwoWindowsKeepTheirOwnModes)
{
    addCustomer({"0000001", "Alpha"});
    open();
    QPointer<TRef_Cust_Sql> first = screen;
    auto* second = new TRef_Cust_Sql();
    second->show();
    // Add in the first window must not lock or switch the second: the mode belongs to the window
    // and is not shared.
    first->SpeedButton1Click();
    EXPECT_EQ(Mode::Normal, second->MPROCESS);
    EXPECT_TRUE(second->SpeedButton1->isEnabled());
    // The fixture's pointer follows the first window, so the second is deleted by hand.
    delete second;
}

}  // namespace

namespace {

TEST_F(CustomerRegisterTest, TheMenuOpensThePlainRegister)
{
    cmain::Tmain window;
    myVar::M_CUST_ADD = "1";  // left over from a picker
    window.mmcust_tuorClick();
    // Hands the window made by the menu to the fixture's pointer, so the checks below and the
    // later comparison use it.
    screen = cRef_Cust_Sql::Ref_Cust_Sql;
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->isVisible());
    // Opening from the menu resets the flag left at "1"; otherwise the exit button would carry the
    // picker caption.
    EXPECT_QSTRING_EQ("0", myVar::M_CUST_ADD);
    EXPECT_QSTRING_EQ("เลิก", screen->SpeedButton2->text());
    window.mmcust_tuorClick();
    EXPECT_NE(screen.data(), cRef_Cust_Sql::Ref_Cust_Sql.data());  // a new window each time
    // The global now points at the second window while screen still holds the first, so this one
    // is deleted here.
    delete cRef_Cust_Sql::Ref_Cust_Sql.data();
}

}  // namespace
