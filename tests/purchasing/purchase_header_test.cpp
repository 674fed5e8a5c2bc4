// The purchase screen's header: opening, Add, Save with its checks and its
// numbering, Edit, the vendor, the series list with navigation, search and
// Refresh, and deleting a document with the counter rewrite.

#include "purchase_fixture.h"

#include "app/cmain.h"
#include "core/Nuvikfunc.h"
#include "file_lock.h"
#include "log_capture.h"
#include "login_steps.h"
#include "window_picture.h"
#include "other_desk.h"
#include "platform/controls.h"

#include <QStackedWidget>
#include <QTest>
#include <QApplication>



namespace {

// Dialog texts are compared whole, so the doubled blanks and the blank at the end of this string
// are part of what a screen has to show. A change in spacing on either side fails the tests.
const char* const LOCKED =
    "ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ";
const char* const CANNOT_SAVE = "ไม่สามารถบันทึกข้อมูลได้...";
// Expected when an edit is saved and its header row no longer exists, in contrast to CANNOT_SAVE,
// which the tests expect when the database refuses a write.
const char* const DOCUMENT_GONE = "ไม่พบใบสำคัญนี้แล้ว อาจถูกลบจากเครื่องอื่น ... ไม่มีการเปลี่ยนแปลงข้อมูล";
// Last box after a new document has been saved. An edit that goes through shows no box, so tests
// that expect an empty dialog list can use an edit but not a first save.
const char* const HINT = "กดปุ่มเพิ่มสินค้า (ด้านขวา)  หากต้องการเพิ่มสินค้าให้กับบิลใบนี้...";

// Adds nothing to PurchaseTest and serves to give these tests a suite name of their own. Google
// Test builds a new fixture object for each TEST_F, so every test puts in the headers, lines and
// windows it needs itself.
class PurchaseHeaderTest : public PurchaseTest {};

// Opens one window per tax setting over the same five headers and checks which series each one
// takes. The number carries the series: PURN3 belongs to kind 3 and PURV4 to kind 4, and the count
// and the document shown come from the window's own series.
TEST_F(PurchaseHeaderTest, OpeningTakesTheKindFromTheSettingsAndShowsTheLastDocument)
{
    // Number 3 goes in before number 2, so showing PURN3000003 proves that the last document is
    // found by its number and not by the order of entry. OLDN3000099 has a higher figure but
    // another prefix, and the expected count of 3 leaves it out.
    addHeader("PURN3000001");
    addHeader("PURN3000003");
    addHeader("PURN3000002");
    addHeader("PURV4000009");
    addHeader("OLDN3000099");

    // The first argument of open is the screen language and the second the tax setting: "0" gives
    // kind 3 and "1" gives kind 4.
    Tinstock* noVat = open("0", "0");
    EXPECT_EQ(3, noVat->HMPARAMETER);
    // HMPARAMETER belongs to the window, while cmain::MPARAMETER is shared and follows the window
    // opened last: it reads 3 here and 4 once the second window is open.
    EXPECT_EQ(3, cmain::MPARAMETER);
    EXPECT_EQ(3, noVat->MSUM_RECCORD);
    EXPECT_QSTRING_EQ("PURN3000003", noVat->DBEdit2->text());
    EXPECT_QSTRING_EQ("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย", noVat->windowTitle());
    EXPECT_FALSE(noVat->DBEdit6->isHidden());
    EXPECT_TRUE(noVat->Label16->isHidden());
    // A second activation runs nothing again.
    noVat->DBEdit2->setText("typed");
    // The typed word is the probe: had the activation loaded the document again, PURN3000003 would
    // be back in the field.
    noVat->FormActivate();
    EXPECT_QSTRING_EQ("typed", noVat->DBEdit2->text());

    Tinstock* vat = open("1", "1");
    EXPECT_EQ(4, vat->HMPARAMETER);
    EXPECT_EQ(4, cmain::MPARAMETER);
    EXPECT_QSTRING_EQ("PURV4000009", vat->DBEdit2->text());
    EXPECT_TRUE(vat->DBEdit6->isHidden());
    EXPECT_FALSE(vat->Label16->isHidden());

    // A tax setting that is neither "0" nor "1" gives kind 3.
    Tinstock* odd = open("0", "7");
    EXPECT_EQ(3, odd->HMPARAMETER);
}

// Pins the length and the order of the credit list. The position of an entry is what a save stores
// in cust_cre, so an entry added or moved in the middle would change the term of documents already
// stored.
TEST_F(PurchaseHeaderTest, CreditListIsOneOf25TermsInEachLanguage)
{
    Tinstock* english = open("1");
    // An empty series of kind 3 shows no VAT figure.
    EXPECT_TRUE(english->Label16->isHidden());
    ASSERT_EQ(25, english->ComboBox1->count());
    EXPECT_QSTRING_EQ("Cash", english->ComboBox1->itemText(0));
    EXPECT_QSTRING_EQ("1 D.", english->ComboBox1->itemText(1));
    EXPECT_QSTRING_EQ("45 D.", english->ComboBox1->itemText(6));
    EXPECT_QSTRING_EQ("6 M.", english->ComboBox1->itemText(23));
    // Index 24, the last entry, is the term that leaves the due date to be typed. Tests that need
    // an editable due date start their document with this index.
    EXPECT_QSTRING_EQ("M", english->ComboBox1->itemText(24));

    Tinstock* lao = open("2");
    ASSERT_EQ(25, lao->ComboBox1->count());
    EXPECT_QSTRING_EQ("สด", lao->ComboBox1->itemText(0));
    // The entry ends in a blank, which counts in the comparison. The terms on a Lao screen are the
    // Thai ones.
    EXPECT_QSTRING_EQ("1 ว. ", lao->ComboBox1->itemText(1));
    // Lao: English header labels, Lao buttons and currency labels.
    EXPECT_QSTRING_EQ("Supplier No.", lao->findChild<QLabel*>("Edit2Label")->text());
    EXPECT_QSTRING_EQ("&ເພຶ່ມບຶລ", lao->SpeedButton1->text());
    EXPECT_QSTRING_EQ("ກິບ", lao->Label62->text());
    // This label stays Thai on the Lao screen, so the one window mixes three languages and each
    // label has to be checked by itself.
    EXPECT_QSTRING_EQ("ชื่อผู้ใช้งาน", lao->Label49->text());
}

// Saves two documents in a row into an empty kind 4 series. The first needs a starting number from
// the user, given to save as its second argument; the second takes its number from the counter
// que_ord_v that the first save wrote.
TEST_F(PurchaseHeaderTest, FirstSaveOfANewSeriesAsksTheFirstNumberAndWritesCounterAndHeader)
{
    Tinstock* screen = open("0", "1");
    startDocument(screen, "V001", 5);  // "30 ว."
    // The document is dated 15/01/2025 and term 5 means 30 days: 16 days reach 31 January and 14
    // more give 14/02/2025.
    EXPECT_QSTRING_EQ("14/02/2025", screen->DBEdit4->text());
    // Until it is saved, a new document carries a number beginning with TEMP. The real one is
    // given by the save, so a discarded document uses up no number.
    EXPECT_TRUE(screen->DBEdit2->text().startsWith("TEMP"));
    EXPECT_TRUE(screen->Panel9->isHidden());
    screen->DBEdit3->setText("PO-77");
    save(screen, "000001");

    // The prefix PURV4 and the answer 000001 together make the number. Counter and header must
    // hold the same value, or the next document would leave a gap or meet a number already in use.
    EXPECT_QSTRING_EQ("PURV4000001", stored("select que_ord_v from que"));
    ASSERT_EQ(1, folder->count("order0"));
    EXPECT_QSTRING_EQ("PURV4000001", stored("select inv_no from order0"));
    EXPECT_QSTRING_EQ("14/02/2025", stored("select due_date from order0"));
    // The value ends in the vendor code V001, so it has to be built after the vendor has been
    // looked up.
    EXPECT_QSTRING_EQ("025024V001", stored("select p_bill from order0"));
    EXPECT_QSTRING_EQ("5", stored("select cust_cre from order0"));
    // fg_ok is 0 for this credit purchase and 1 for the cash purchase saved further down with term
    // 0.
    EXPECT_EQ(0, folder->scalar("select fg_ok from order0").toInt());
    EXPECT_EQ(7.0, folder->scalar("select tax_rate from order0").toDouble());
    // Kind 4 does not take the vendor's standing discount. V001 has one of 50, and on a kind 3
    // screen the same save without lines stores a sum_total of -50.
    EXPECT_EQ(0.0, folder->scalar("select sum_total from order0").toDouble());
    EXPECT_QSTRING_EQ("Siam Supply", stored("select cust_name from order0"));
    EXPECT_QSTRING_EQ("00001", stored("select sale_no from order0"));
    EXPECT_QSTRING_EQ("PO-77", stored("select ref_order from order0"));
    EXPECT_QSTRING_EQ("4", stored("select inv_type from order0"));
    // Just the length of the time is checked, eight characters, and not its value.
    EXPECT_EQ(8, stored("select inv_time from order0").size());
    EXPECT_QSTRING_EQ(HINT, dialogs->lastText());

    // After the save the saved document is shown and the lines can be added.
    EXPECT_EQ(Mode::Normal, screen->MYMODE);
    EXPECT_QSTRING_EQ("PURV4000001", screen->DBEdit2->text());
    EXPECT_EQ(1, screen->MSUM_RECCORD);
    // Positions count from zero, so the single document of the series is at 0 while MSUM_RECCORD
    // is 1. After the second save they are 1 and 2.
    EXPECT_EQ(0, screen->MPOINTER_RECCORD);
    EXPECT_FALSE(screen->Panel9->isHidden());
    EXPECT_FALSE(screen->Button88->isEnabled());
    EXPECT_TRUE(screen->Edit2->isReadOnly());

    // The next document continues the series without a question.
    startDocument(screen, "V002", 0);
    // No number is passed here: the counter already holds PURV4000001, and the save goes on to
    // PURV4000002 by itself.
    save(screen);
    EXPECT_QSTRING_EQ("PURV4000002", stored("select que_ord_v from que"));
    EXPECT_EQ(1, folder->scalar("select fg_ok from order0 where inv_no = 'PURV4000002'").toInt());
    EXPECT_QSTRING_EQ("0", stored("select cust_cre from order0 where inv_no = 'PURV4000002'"));
    EXPECT_EQ(2, screen->MSUM_RECCORD);
    EXPECT_EQ(1, screen->MPOINTER_RECCORD);
}

// Each case starts a valid document, spoils one thing and presses Save. Exactly one box must
// appear, with no header written, the counter still empty and the screen still in Add, so that the
// user can correct the entry and save again.
TEST_F(PurchaseHeaderTest, SaveChecksInOrderAndWritesNothingWhenOneRefuses)
{
    struct Case {
        const char* name;
        // Receives a screen that startDocument has just filled in, and breaks a single check,
        // except in the last case, which breaks two to show which of them speaks first.
        std::function<void(Tinstock*)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"date", [](Tinstock* s) { s->DBEdit1->setText("31/02/2024"); }, "ข้อมูล วันที่ ไม่ถูกต้อง ..."},
        {"credit", [](Tinstock* s) { s->ComboBox1->setEditText(""); }, "ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."},
        {"staff", [](Tinstock* s) { s->ComboBox3->clear(); }, "ข้อมูล พนักงาน ไม่ถูกต้อง ..."},
        {"vendor", [](Tinstock* s) { s->Edit2->clear(); }, "ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ "},
        {"term", [](Tinstock* s) { s->ComboBox1->setEditText("8 ว."); },
         "กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"},
        {"date before vendor",
         [](Tinstock* s) {
             // The day and month have no leading zero, and that alone makes the date unacceptable.
             // The vendor is emptied as well, so the date message proves that the date is checked
             // before the vendor.
             s->DBEdit1->setText("1/1/2025");
             s->Edit2->clear();
         },
         "ข้อมูล วันที่ ไม่ถูกต้อง ..."},
    };
    Tinstock* screen = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startDocument(screen);
        c.spoil(screen);
        dialogs->clear();
        screen->Button88Click();
        EXPECT_QSTRING_EQ(c.message, dialogs->lastText());
        // Counting the boxes shows that the save stops at the first refusal and does not go on to
        // report the later checks. The list was cleared just before the click, so boxes from
        // filling in the document do not count.
        EXPECT_EQ(1u, dialogs->shown().size());
        EXPECT_EQ(0, folder->count("order0"));
        EXPECT_QSTRING_EQ("", stored("select que_ord_n from que"));
        EXPECT_EQ(Mode::Add, screen->MYMODE);
        EXPECT_TRUE(screen->Button88->isEnabled());
        // SpeedButton6 is Discard. It leaves Add, so the next case begins from a fresh document
        // instead of the spoilt one.
        screen->SpeedButton6Click();
    }
}

// A refusal speaks the screen language; where the language has no text of
// its own (the date on a Lao screen) the English one is shown.
TEST_F(PurchaseHeaderTest, ASaveRefusalIsShownInTheScreenLanguage)
{
    struct Case {
        const char* langque;
        const char* badDate;
        const char* badDueDate;
    } const languages[] = {{"1", "Data Date Error ...", "Due date error ..."},
                           {"2", "Data Date Error ...", "ຂໍ້ມູນ ວັນຄົບກຳນົດຊຳລະ ບໍ່ຖືກຕ້ອງ ..."}};
    for (const Case& language : languages) {
        SCOPED_TRACE(language.langque);
        Tinstock* screen = open(language.langque);
        // Term 24 is the one with a typed due date. With the other terms the due date is computed,
        // and the wrong day put into it below could not come from the user.
        startDocument(screen, "V001", 24);
        screen->DBEdit1->setText("31/02/2024");
        dialogs->clear();
        screen->Button88Click();
        EXPECT_EQ(QStringList{QString::fromUtf8(language.badDate)}, dialogs->texts());

        // The purchase date is put right first, because its check comes before the one on the due
        // date and would hide the second message.
        screen->DBEdit1->setText("01/03/2025");
        screen->DBEdit4->setText("31/02/2025");
        dialogs->clear();
        screen->Button88Click();
        EXPECT_EQ(QStringList{QString::fromUtf8(language.badDueDate)}, dialogs->texts());
        EXPECT_EQ(0, folder->count("order0"));
        EXPECT_EQ(Mode::Add, screen->MYMODE);
        screen->close();
    }
}

// A logout ends the working staff member: the next login must go to work
// (Entrance) again, or a new purchase is refused with the README's message.
TEST_F(PurchaseHeaderTest, AfterALogoutAPurchaseIsSavedOnlyAfterGoingToWorkAgain)
{
    // Each pair holds the screen language and the refusal expected in it. The whole login sequence
    // runs again for each language, so neither round leans on the login state of the other.
    for (const auto& [langque, message] : {std::pair{"0", "ข้อมูล พนักงาน ไม่ถูกต้อง ..."},
                                           std::pair{"1", "Data Sales Error ..."}}) {
        SCOPED_TRACE(langque);
        // The argument decides whether the administrator also goes to work after signing in. With
        // true the name lands in myVar::M_USER_NAME, which the purchase screen takes its staff
        // from; the second sign-in below passes false.
        loginSteps::signInAsAdministrator(true);
        ASSERT_QSTRING_EQ("ผู้ดูแลระบบ", myVar::M_USER_NAME);
        loginSteps::logOut();
        loginSteps::signInAsAdministrator(false);

        Tinstock* screen = open(langque);
        startDocument(screen);
        // An empty staff field is the reason for the refusal that follows, so it is checked first.
        // Otherwise the box could come from some other state of the document.
        EXPECT_QSTRING_EQ("", screen->ComboBox3->text());
        dialogs->clear();
        screen->Button88Click();

        EXPECT_EQ(QStringList({QString::fromUtf8(message)}), dialogs->texts());
        EXPECT_EQ(0, folder->count("order0"));
        EXPECT_EQ(Mode::Add, screen->MYMODE);
        screen->close();
        dialogs->clear();
    }
    loginSteps::logOut();
}

// The same day with the purchase left open across the Logout: the document
// begun by the first clerk is stored only once the next one is at work, and
// under the clerk at work then.
TEST_F(PurchaseHeaderTest, APurchaseLeftOpenAcrossALogoutWaitsForTheNextEntrance)
{
    loginSteps::signInAsAdministrator(true);
    Tinstock* screen = open();
    startDocument(screen);
    // The document must have had its clerk before the logout. Without this check the refusals
    // below could also come from a staff field that was empty from the start.
    ASSERT_QSTRING_EQ("ผู้ดูแลระบบ", screen->ComboBox3->text());

    loginSteps::logOut();
    dialogs->clear();
    save(screen);
    EXPECT_EQ(QStringList({"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}), dialogs->texts());
    EXPECT_EQ(0, folder->count("order0"));
    EXPECT_EQ(Mode::Add, screen->MYMODE);

    // Signing in without going to work changes nothing for the open document: the same box appears
    // and no header is written.
    loginSteps::signInAsAdministrator(false);
    dialogs->clear();
    save(screen);
    EXPECT_EQ(QStringList({"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}), dialogs->texts());
    EXPECT_EQ(0, folder->count("order0"));

    loginSteps::signInAsAdministrator(true);
    dialogs->clear();
    // The starting number is first needed here. The two earlier attempts stopped at the staff
    // check, before the series was asked for a number, so the series still begins with 000001.
    save(screen, "000001");
    EXPECT_EQ(1, folder->count("order0", "sale_name = 'ผู้ดูแลระบบ'"));
    EXPECT_EQ(Mode::Normal, screen->MYMODE);
    loginSteps::logOut();
}

// Add while another program holds the file locked fails after the busy
// wait and leaves the document shown as it was, the series count and
// position included.
TEST_F(PurchaseHeaderTest, AnAddThatCannotReadTheFileLeavesTheScreenAsItWas)
{
    addHeader("PURN3000001");
    // Cuts the wait for a locked file to 200 ms so that the failure comes quickly. The timeout is
    // a static setting of Connection and would affect later connections too, hence the default is
    // set again below.
    platform::Connection::setBusyTimeout(200);
    Tinstock* screen = open();
    screen->show();
    // The whole window is recorded, not single fields, so a label, button or field that a
    // half-done Add had changed would show up in the comparison at the end.
    const QStringList before = pictureOfWindow(screen);
    const int count = screen->MSUM_RECCORD;

    // The lock is taken after the window has opened, since opening has to read the same file. It
    // is released before the results are checked.
    FileLockedElsewhere lock(folder->databaseFile());
    screen->SpeedButton1Click();
    lock.release();
    platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);

    EXPECT_EQ(QStringList({QString::fromUtf8(LOCKED)}), dialogs->texts());
    EXPECT_EQ(Mode::Normal, screen->MYMODE);
    EXPECT_EQ(count, screen->MSUM_RECCORD);
    EXPECT_EQ(before, pictureOfWindow(screen));
}

// The insert of the header is made to fail in the database, after the checks have passed and the
// number has been chosen. The counter must not keep that number, and the document must stay in Add
// with Save and Discard available.
TEST_F(PurchaseHeaderTest, AFailedWriteLeavesNoNumberUsedAndTheDocumentInAdd)
{
    // In SQLite, raise(abort) undoes the statement that fails but not earlier ones of the same
    // transaction. A counter written before this insert would therefore remain unless the save
    // rolls the transaction back.
    folder->exec("create trigger refuse before insert on order0 begin select raise(abort, 'refused'); end");
    Tinstock* screen = open();
    startDocument(screen);
    save(screen, "000001");
    EXPECT_QSTRING_EQ(CANNOT_SAVE, dialogs->lastText());
    EXPECT_EQ(Mode::Add, screen->MYMODE);
    EXPECT_TRUE(screen->Button88->isEnabled());
    EXPECT_TRUE(screen->SpeedButton6->isEnabled());

    // Once the cause is gone the same save goes through with the first number.
    folder->exec("drop trigger refuse");
    // The same starting number is given again and the document becomes PURN3000001. Had the failed
    // attempt kept its number, the series would go on from there instead.
    save(screen, "000001");
    EXPECT_QSTRING_EQ("PURN3000001", stored("select inv_no from order0"));
}

// Only a file held by another desk is called a lock; every other cause is
// named in the screen's language, and logged.
TEST_F(PurchaseHeaderTest, ASaveFailureIsNamedInTheScreensLanguage)
{
    // The cause picks how the save is made to fail, and messages lists all the boxes expected, in
    // order. Only the unreadable counter gives two: one from the numbering and one from the save.
    struct Case {
        const char* langque;
        const char* cause;
        QStringList messages;
    };
    const Case cases[] = {
        {"0", "lock", {LOCKED}},
        {"1", "lock", {"Cannot save now: another user is locking the data. Wait a moment and try again ... "}},
        {"0", "counter", {"ไม่พบข้อมูลตั้งค่าของระบบ (เลขที่ใบสำคัญ หรือ ระดับราคา) ... ไม่มีการเปลี่ยนแปลงข้อมูล "
                          "กรุณาติดต่อผู้ดูแลระบบ"}},
        {"2", "counter", {"ບໍ່ພົບຂໍ້ມູນຕັ້ງຄ່າຂອງລະບົບ (ເລກທີໃບສຳຄັນ ຫຼື ລະດັບລາຄາ) ... ບໍ່ມີການປ່ຽນແປງຂໍ້ມູນ "
                          "ກະລຸນາຕິດຕໍ່ຜູ້ດູແລລະບົບ"}},
        // A counter that cannot be read at all: the numbering's own texts.
        {"1", "unreadable", {" Cannot Process Now.. Do it again...", CANNOT_SAVE}},
    };
    // Limits the wait in the lock cases to 100 ms; the other causes fail without waiting.
    platform::Connection::setBusyTimeout(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.langque) + " " + c.cause);
        // The row is built anew for each case because the counter case changes its que_id. It
        // starts with PURN3000004 in the counter, so the save does not ask for a first number.
        folder->exec("delete from que");
        folder->exec("insert into que (que_id, of_no, que_ord_n) values (1, '000', 'PURN3000004')");
        Tinstock* screen = open(c.langque);
        startDocument(screen);
        const bool lock = std::string(c.cause) == "lock";
        // The counter is read, but the row the screen writes is not there.
        if (std::string(c.cause) == "counter")
            folder->exec("update que set que_id = 2");
        // The table is renamed after the window has opened and the document has begun, so it is
        // the save that first misses it. The end of the loop gives it its name back for the next
        // case.
        if (std::string(c.cause) == "unreadable")
            folder->exec("alter table que rename to que_gone");
        // A second connection to the same file plays the other desk. It exists in each round but
        // takes the write lock only in the lock cases.
        OtherDesk other(folder->databaseFile());
        if (lock)
            other.holdWriteLock();
        dialogs->clear();
        // Created afresh inside the loop, just before the save, so the warnings it holds belong to
        // this case and not to an earlier one.
        const LogCapture log;
        save(screen);
        EXPECT_EQ(c.messages, dialogs->texts());
        EXPECT_TRUE(log.warnings().join('\n').contains(" failed")) << log.warnings().join('\n').toStdString();
        // The other desk must let go before the next round, whose first statement deletes from que
        // and would run into the lock itself. The assertion stops the test there if the release
        // did not work.
        if (lock) {
            other.commitAfter(std::chrono::milliseconds(0));
            ASSERT_TRUE(other.committed());
        }
        EXPECT_EQ(0, folder->count("order0"));
        EXPECT_EQ(Mode::Add, screen->MYMODE);
        screen->close();
        if (std::string(c.cause) == "unreadable")
            folder->exec("alter table que_gone rename to que");
    }
}

// Saves an edit twice: once over a header that exists and once over one deleted in the meantime.
// An edit keeps its number and leaves the counter alone, which is why que_ord_n is still empty
// after the first save.
TEST_F(PurchaseHeaderTest, EditSaveKeepsTheNumberAndRewritesTheHeader)
{
    addHeader("PURN3000001", "V002");
    Tinstock* screen = open();
    screen->SpeedButton4Click();
    EXPECT_EQ(Mode::Edit, screen->MYMODE);
    EXPECT_TRUE(screen->DBEdit2->isReadOnly());
    screen->DBEdit3->setText("changed ref");
    screen->ComboBox1->setCurrentIndex(2);
    save(screen);
    EXPECT_EQ(1, folder->count("order0"));
    EXPECT_QSTRING_EQ("changed ref", stored("select ref_order from order0 where inv_no = 'PURN3000001'"));
    EXPECT_QSTRING_EQ("2", stored("select cust_cre from order0"));
    EXPECT_QSTRING_EQ("", stored("select que_ord_n from que"));
    EXPECT_EQ(Mode::Normal, screen->MYMODE);

    // An edit of a header deleted meanwhile by another desk is not taken as saved.
    screen->SpeedButton4Click();
    // An SQL update that matches no row is not an error. The save therefore has to notice that
    // nothing was changed, or it would report a header as saved that no longer exists.
    folder->exec("delete from order0");
    save(screen);
    EXPECT_QSTRING_EQ(DOCUMENT_GONE, dialogs->lastText());
    EXPECT_EQ(Mode::Edit, screen->MYMODE);
}

// Two windows show one purchase. A changes the reference and the bill
// discount and saves; B, which loaded it before, changes the credit term and
// saves: B is refused in its language and shows the document as stored,
// A's changes in it; B's term typed again is then saved over them.
TEST_F(PurchaseHeaderTest, AnEditOfADocumentAnotherWindowSavedSinceItWasShownIsRefused)
{
    addHeader("PURN3000001", "V002");
    // Lines enough to take A's bill discount.
    addLine("order1", "PURN3000001", "P001", 2, "", 2);
    Tinstock* a = open("1");
    Tinstock* b = open("1");
    // B enters Edit before A saves, so what B holds is older than the stored header by the time it
    // saves itself.
    b->SpeedButton4Click();
    b->ComboBox1->setCurrentIndex(5);
    b->ComboBox1CloseUp();

    a->SpeedButton4Click();
    a->DBEdit3->setText("reference of A");
    a->DBEdit6->setText("12");
    save(a);
    ASSERT_QSTRING_EQ("reference of A", stored("select ref_order from order0"));

    dialogs->clear();
    save(b);
    EXPECT_EQ(QStringList{"This document was changed at another desk. Nothing was saved: it is shown as stored "
                          "now, please make your change again ..."},
              dialogs->texts());
    EXPECT_QSTRING_EQ("reference of A", stored("select ref_order from order0"));
    EXPECT_QSTRING_EQ("12", stored("select cust_disc from order0"));
    // The credit term is still 0 although B had chosen 5: the refused save writes none of its
    // fields and does not mix them with those of A.
    EXPECT_QSTRING_EQ("0", stored("select cust_cre from order0"));
    // The refusal ends the edit. B has to press Edit again, and that second edit starts from the
    // header as A stored it, so its save is accepted.
    EXPECT_EQ(Mode::Normal, b->MYMODE);
    EXPECT_FALSE(b->Button88->isEnabled());
    EXPECT_QSTRING_EQ("reference of A", b->DBEdit3->text());
    EXPECT_QSTRING_EQ("12", b->DBEdit6->text());
    EXPECT_EQ(0, b->ComboBox1->currentIndex());

    b->SpeedButton4Click();
    b->ComboBox1->setCurrentIndex(5);
    b->ComboBox1CloseUp();
    dialogs->clear();
    save(b);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("5", stored("select cust_cre from order0"));
    EXPECT_QSTRING_EQ("reference of A", stored("select ref_order from order0"));
    EXPECT_QSTRING_EQ("12", stored("select cust_disc from order0"));
}

// Sets the code without running Edit2KeyPress, the handler for Enter, so it is the save that has
// to look the vendor up. A known code brings its name into the header; an unknown one stops the
// save and leaves the new document in Add.
TEST_F(PurchaseHeaderTest, VendorTypedWithoutEnterIsLookedUpAtSave)
{
    Tinstock* screen = open();
    screen->SpeedButton1Click();
    screen->Edit2->setText("V002");
    save(screen, "000001");
    EXPECT_QSTRING_EQ("V002", stored("select cust_no from order0"));
    EXPECT_QSTRING_EQ("Lao Trading", stored("select cust_name from order0"));

    screen->SpeedButton1Click();
    screen->Edit2->setText("NOPE");
    save(screen);
    EXPECT_QSTRING_EQ("ไม่พบ รหัสลูกค้านี้..", dialogs->lastText());
    EXPECT_EQ(1, folder->count("order0"));
    EXPECT_EQ(Mode::Add, screen->MYMODE);
}

// Another desk deleted the vendor after this window took it: Save looks the
// code up again as Enter does, says no vendor has it and empties it for
// another, with nothing written and no first number asked; the vendor typed
// then is saved.
TEST_F(PurchaseHeaderTest, AVendorDeletedAtAnotherDeskIsRefusedAtSaveAsAnUnknownCode)
{
    Tinstock* screen = open();
    startDocument(screen, "V002", 0);
    ASSERT_QSTRING_EQ("Lao Trading", screen->Edit3->text());
    folder->exec("delete from supply where cust_no = 'V002'");
    dialogs->clear();
    save(screen);
    EXPECT_EQ(QStringList{"ไม่พบ รหัสลูกค้านี้.."}, dialogs->texts());
    EXPECT_EQ(0, folder->count("order0"));
    EXPECT_QSTRING_EQ("", stored("select que_ord_n from que"));
    EXPECT_EQ(Mode::Add, screen->MYMODE);
    EXPECT_QSTRING_EQ("", screen->Edit2->text());
    // MCUST_NO is emptied together with the visible code. If it kept V002, a later save could
    // still store the vendor that was deleted.
    EXPECT_QSTRING_EQ("", screen->MCUST_NO);

    screen->Edit2->setText("V001");
    screen->Edit2KeyPress();
    save(screen, "000001");
    EXPECT_QSTRING_EQ("V001", stored("select cust_no from order0"));
    EXPECT_QSTRING_EQ("Siam Supply", stored("select cust_name from order0"));
    EXPECT_EQ(Mode::Normal, screen->MYMODE);
}

// A bill discount that is no amount is refused after the header's checks,
// where the user is, with nothing written.
TEST_F(PurchaseHeaderTest, ABillDiscountThatIsNoAmountIsRefusedAfterTheHeaderChecks)
{
    Tinstock* screen = open("1");
    startDocument(screen, "V001");
    // A comma is not accepted as the decimal sign. The date is spoilt at the same time, and the
    // date message comes first; the discount is reported once the date is right.
    screen->DBEdit6->setText("1,5");
    screen->DBEdit1->setText("31/02/2024");
    dialogs->clear();
    save(screen);
    EXPECT_EQ(QStringList{"Data Date Error ..."}, dialogs->texts());

    screen->DBEdit1->setText("15/01/2025");
    dialogs->clear();
    save(screen);
    EXPECT_EQ(QStringList{"Total Discount Error ..."}, dialogs->texts());
    EXPECT_EQ(0, folder->count("order0"));
    EXPECT_EQ(Mode::Add, screen->MYMODE);

    // 12.5 is accepted although the document has no lines and so a total of 0. The limit by the
    // total is expected on the edit of a stored document, not on the first save of a new one.
    screen->DBEdit6->setText("12.5");
    save(screen, "000001");
    EXPECT_EQ(12.5, folder->scalar("select cust_disc from order0").toDouble());
}

// Add must empty the vendor fields and MCUST_NO of the document shown before. If V001 stayed
// behind, a new document could be saved for it without the user having chosen a vendor. The term
// goes back to cash and the staff is filled in with the clerk at work.
TEST_F(PurchaseHeaderTest, AddClearsThePreviousVendorSoSavingWithoutOneIsRefused)
{
    addHeader("PURN3000001", "V001");
    Tinstock* screen = open();
    EXPECT_QSTRING_EQ("Siam Supply", screen->Edit3->text());
    screen->SpeedButton1Click();
    for (QLineEdit* e : {screen->Edit2, screen->Edit3, screen->Edit4, screen->Edit23, screen->Edit24})
        EXPECT_QSTRING_EQ("", e->text());
    EXPECT_QSTRING_EQ("", screen->MCUST_NO);
    EXPECT_QSTRING_EQ("สด", screen->ComboBox1->currentText());
    EXPECT_QSTRING_EQ("ผู้ดูแลระบบ", screen->ComboBox3->text());
    save(screen);
    EXPECT_QSTRING_EQ("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ ", dialogs->lastText());
    EXPECT_EQ(1, folder->count("order0"));
}

// A bill discount below none, or above the total of the document's stored
// lines, is refused with a box naming it and nothing written; the whole
// total may be taken off.
TEST_F(PurchaseHeaderTest, ABillDiscountBelowNoneOrAboveTheTotalIsRefused)
{
    addHeader("PURN3000001", "V002");
    // The line comes to 3 x 10 = 30. That makes 30.01 one hundredth too much and 30 the highest
    // discount accepted.
    addLine("order1", "PURN3000001", "P001", 3, "", 2, 10);
    Tinstock* screen = open();
    for (const char* discount : {"-1", "30.01"}) {
        SCOPED_TRACE(discount);
        screen->SpeedButton4Click();
        screen->DBEdit6->setText(QString::fromLatin1(discount));
        dialogs->clear();
        save(screen);
        EXPECT_EQ(QStringList{"ข้อมูล ส่วนลดรวม ไม่ถูกต้อง ..."}, dialogs->texts());
        EXPECT_EQ(0.0, folder->scalar("select cust_disc from order0").toDouble());
        EXPECT_EQ(Mode::Edit, screen->MYMODE);
        // Discard ends the refused edit, so the next round and the final save start again from the
        // stored header, whose discount is still 0.
        screen->SpeedButton6Click();
    }
    screen->SpeedButton4Click();
    screen->DBEdit6->setText("30");
    save(screen);
    EXPECT_EQ(30.0, folder->scalar("select cust_disc from order0").toDouble());
    EXPECT_EQ(0.0, folder->scalar("select sum_total from order0").toDouble());
}

// A document's header comes before its lines: the vendor's standing
// discount that the lookup filled in is saved with the new document in one
// save, on every screen language, the grand total below zero until the
// lines come; the first line then takes it off.
TEST_F(PurchaseHeaderTest, ANewDocumentTakesTheVendorsStandingDiscountInOneSave)
{
    addProduct("P001", "Coffee", "1");
    for (const char* langque : {"0", "1", "2"}) {
        SCOPED_TRACE(langque);
        Tinstock* screen = open(langque);
        startDocument(screen, "V001");
        ASSERT_QSTRING_EQ("50", screen->DBEdit6->text());
        dialogs->clear();
        save(screen, "000001");
        // The save of a new document can show its hint about adding lines, so the test looks for
        // the discount refusals by text and does not ask for an empty dialog list.
        EXPECT_FALSE(dialogs->texts().contains(QString::fromUtf8("ข้อมูล ส่วนลดรวม ไม่ถูกต้อง ...")));
        EXPECT_FALSE(dialogs->texts().contains(QStringLiteral("Total Discount Error ...")));
        EXPECT_EQ(Mode::Normal, screen->MYMODE);
        // With no lines the total is 0, and 0 - 50 gives the stored -50. The screen shows the same
        // figure with two decimals.
        EXPECT_EQ(1, folder->count("order0", "cust_no = 'V001' and cust_disc = 50 and sum_total = -50"));
        EXPECT_QSTRING_EQ("-50.00", screen->Panel3->text());

        // Adds one line as a user would: begin a line, enter the product code, then quantity and
        // price. The order matters, because the code is looked up by MaskEdit1KeyPress before the
        // two amounts are typed.
        screen->BitBtn1Click();
        screen->MaskEdit1Enter();
        screen->MaskEdit1->setText("P001");
        screen->MaskEdit1KeyPress();
        screen->Edit5->setText("2");
        screen->Edit10->setText("100");
        screen->Button2Click();
        EXPECT_EQ(1, folder->count("order1"));
        // 2 x 100 gives a total of 200, and the discount of 50 leaves 150. Saving the line
        // therefore also has to bring the header's sums up to date.
        EXPECT_EQ(1, folder->count("order0", "total = 200 and discount = 50 and sum_total = 150"));
        EXPECT_QSTRING_EQ("150.00", screen->Panel3->text());
        // Lines, header and counter are all cleared, so the next language finds an empty series
        // and its save asks for the first number again.
        folder->exec("delete from order1");
        folder->exec("delete from order0");
        folder->exec("update que set que_ord_n = ''");
        screen->close();
    }
}

// Brings the same vendor in by typing the code on a kind 3 screen and by a pick on a kind 4
// screen. Kind 3 takes the standing discount of 50 into the bill; kind 4 sets it to 0 even though
// the pick carries 50. Both take over the vendor's credit term.
TEST_F(PurchaseHeaderTest, VendorLookupAndPickerSetTheBillDiscountByKind)
{
    // A kind-3 document with lines enough to take the vendor's discount.
    addHeader("PURN3000001", "V002");
    addLine("order1", "PURN3000001", "P001", 1, "", 2, 100);
    Tinstock* noVat = open("0", "0");
    noVat->SpeedButton4Click();
    noVat->Edit2->setText("V001");
    noVat->Edit2KeyPress();
    EXPECT_QSTRING_EQ("50", noVat->DBEdit6->text());
    EXPECT_QSTRING_EQ("30 ว.", noVat->ComboBox1->currentText());
    EXPECT_QSTRING_EQ("add1 V001", noVat->Edit4->text());

    Tinstock* vat = open("0", "1");
    vat->SpeedButton1Click();
    cRef_Supply_Sql::PickedVendor picked;
    picked.cust_no = "V001";
    picked.cust_name = "Siam Supply";
    picked.creditIndex = 5;
    picked.cust_disc = "50";
    vat->Button10Click();  // the picker writes into the stage it was opened in
    // The form is not needed, since the choice is handed straight to takeVendor. Button10Click
    // still has to run first, because it records the stage of the document that the pick belongs
    // to.
    delete cRef_Supply_Sql::Ref_Supply_Sql.data();
    vat->takeVendor(picked);
    EXPECT_QSTRING_EQ("0", vat->DBEdit6->text());
    EXPECT_QSTRING_EQ("14/02/2025", vat->DBEdit4->text());
    save(vat, "000001");
    EXPECT_EQ(0.0, folder->scalar("select cust_disc from order0").toDouble());

    // A kind-3 bill discount is saved with the header.
    save(noVat);
    EXPECT_EQ(50.0, folder->scalar("select cust_disc from order0 where inv_no = 'PURN3000001'").toDouble());
}

// After a failed lookup the name of the former vendor stays on the screen while the code and
// MCUST_NO are empty. A name in Edit3 is therefore no sign that the document has a vendor;
// MCUST_NO is.
TEST_F(PurchaseHeaderTest, AnUnknownVendorCodeEmptiesTheCodeAndKeepsTheShownVendor)
{
    Tinstock* screen = open();
    startDocument(screen, "V001");
    screen->Edit2->setText("NOPE");
    screen->Edit2KeyPress();
    EXPECT_QSTRING_EQ("ไม่พบ รหัสลูกค้านี้..", dialogs->lastText());
    EXPECT_QSTRING_EQ("", screen->Edit2->text());
    EXPECT_QSTRING_EQ("Siam Supply", screen->Edit3->text());
    EXPECT_QSTRING_EQ("", screen->MCUST_NO);
}

// Saves a term on an English screen and reads it on a Thai one. The stored value is the index 6,
// not the text, so it shows as "45 D." in one language and "45 ว." in the other.
TEST_F(PurchaseHeaderTest, EnglishTermIsStoredAsItsIndexAndShownInThai)
{
    Tinstock* english = open("1");
    startDocument(english, "V002", 6);
    EXPECT_QSTRING_EQ("45 D.", english->ComboBox1->currentText());
    // 45 days from 15/01/2025: 16 to the end of January, 28 for February and 1 more give 1 March.
    EXPECT_QSTRING_EQ("01/03/2025", english->DBEdit4->text());
    save(english, "000001");
    EXPECT_QSTRING_EQ("6", stored("select cust_cre from order0"));
    english->close();

    Tinstock* thai = open("0");
    EXPECT_QSTRING_EQ("45 ว.", thai->ComboBox1->currentText());
    // The vendor's stored term selects its entry in either language.
    thai->SpeedButton1Click();
    // Index 3 is set first so that the change can be seen. The new document would already show
    // cash, and the vendor's own cash term would then prove nothing.
    thai->ComboBox1->setCurrentIndex(3);
    thai->Edit2->setText("V002");
    thai->Edit2KeyPress();
    EXPECT_QSTRING_EQ("สด", thai->ComboBox1->currentText());
}

TEST_F(PurchaseHeaderTest, TermMLetsTheDueDateBeTyped)
{
    Tinstock* screen = open();
    startDocument(screen, "V001", 24);
    EXPECT_FALSE(screen->DBEdit4->isReadOnly());
    screen->DBEdit4->setText("20/03/2025");
    // A typed due date must be a day of the calendar.
    for (const char* typed : {"NaN", "", "31/02/2025", "29/02/2100"}) {
        screen->DBEdit4->setText(typed);
        dialogs->clear();
        save(screen);
        EXPECT_EQ(QStringList{"ข้อมูล วันครบกำหนดชำระ ไม่ถูกต้อง ..."}, dialogs->texts()) << typed;
        EXPECT_EQ(0, folder->count("order0")) << typed;
    }
    screen->DBEdit4->setText("20/03/2025");
    save(screen, "000001");
    EXPECT_QSTRING_EQ("20/03/2025", stored("select due_date from order0"));
    EXPECT_QSTRING_EQ("025033V001", stored("select p_bill from order0"));

    // Edit of a document with the term "M" lets its due date be typed again;
    // with another term it stays computed.
    screen->SpeedButton4Click();
    EXPECT_FALSE(screen->DBEdit4->isReadOnly());
    screen->DBEdit4->setText("25/03/2025");
    save(screen);
    EXPECT_QSTRING_EQ("25/03/2025", stored("select due_date from order0"));
    // The term changes from M to the 30-day one. The edit after this save must find the due date
    // read-only again, so the choice depends on the term now stored and not on the one the
    // document began with.
    screen->ComboBox1->setCurrentIndex(5);
    screen->ComboBox1CloseUp();
    save(screen);
    screen->SpeedButton4Click();
    EXPECT_TRUE(screen->DBEdit4->isReadOnly());
}

// Add puts the new document behind the last of the five, at position 5 with a count of 6, although
// the first was on screen. Discard has to bring back both figures and the document shown before,
// which is not the last of the series.
TEST_F(PurchaseHeaderTest, DiscardOfAnAddedDocumentRestoresPositionAndCount)
{
    for (const char* n : {"PURN3000001", "PURN3000002", "PURN3000003", "PURN3000004", "PURN3000005"})
        addHeader(n);
    Tinstock* screen = open();
    screen->Button20Click();
    screen->SpeedButton1Click();
    EXPECT_EQ(5, screen->MPOINTER_RECCORD);
    EXPECT_EQ(6, screen->MSUM_RECCORD);
    screen->SpeedButton6Click();
    EXPECT_EQ(0, screen->MPOINTER_RECCORD);
    EXPECT_EQ(5, screen->MSUM_RECCORD);
    EXPECT_QSTRING_EQ("PURN3000001", screen->DBEdit2->text());
    EXPECT_EQ(5, folder->count("order0"));
}

// Goes through the states of a series with no documents: at opening, after a discard, and after
// its only document is deleted. In all three Edit is disabled and Panel9 hidden, while a new
// document can still be started.
TEST_F(PurchaseHeaderTest, OnAnEmptySeriesDiscardShowsNothingAndEditWaitsForADocument)
{
    Tinstock* screen = open();
    EXPECT_FALSE(screen->SpeedButton4->isEnabled());
    EXPECT_TRUE(screen->Panel9->isHidden());
    startDocument(screen);
    ASSERT_TRUE(screen->DBEdit2->text().startsWith("TEMP"));
    screen->SpeedButton6Click();
    // With no earlier document to go back to, the discard has to empty the fields, or the TEMP
    // number and the vendor would stay on the screen.
    EXPECT_QSTRING_EQ("", screen->DBEdit2->text());
    EXPECT_QSTRING_EQ("", screen->Edit2->text());
    EXPECT_QSTRING_EQ("", screen->Edit3->text());
    EXPECT_FALSE(screen->SpeedButton4->isEnabled());
    EXPECT_TRUE(screen->Panel9->isHidden());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
    EXPECT_EQ(0, folder->count("order0"));

    startDocument(screen);
    save(screen, "000001");
    EXPECT_TRUE(screen->SpeedButton4->isEnabled());
    EXPECT_FALSE(screen->Panel9->isHidden());
    // Deleting asks two questions, and both answers must be queued before the click, because the
    // boxes come up while the handler is running.
    dialogs->answer(dialogs::mrYes).answer(dialogs::mrYes);
    screen->SpeedButton3Click();
    EXPECT_EQ(0, folder->count("order0"));
    EXPECT_FALSE(screen->SpeedButton4->isEnabled());
    EXPECT_TRUE(screen->Panel9->isHidden());
}

// Button20 goes to the first document, Button18 back, Button19 on and Button21 to the last. The
// handlers are called directly, which a disabled button does not prevent, so they must stop at the
// ends of the series themselves.
TEST_F(PurchaseHeaderTest, NavigationMovesThroughTheSeries)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    addHeader("PURN3000003");
    Tinstock* screen = open();
    screen->Button20Click();
    EXPECT_QSTRING_EQ("PURN3000001", screen->DBEdit2->text());
    EXPECT_FALSE(screen->Button18->isEnabled());
    screen->Button19Click();
    screen->Button19Click();
    EXPECT_QSTRING_EQ("PURN3000003", screen->DBEdit2->text());
    screen->Button19Click();
    EXPECT_QSTRING_EQ("PURN3000003", screen->DBEdit2->text());
    EXPECT_FALSE(screen->Button19->isEnabled());
    screen->Button18Click();
    EXPECT_QSTRING_EQ("PURN3000002", screen->DBEdit2->text());
    screen->Button21Click();
    EXPECT_QSTRING_EQ("PURN3000003", screen->DBEdit2->text());

    // A position beyond the series loads nothing and keeps the fields.
    screen->OPEN_MASTER(5);
    EXPECT_QSTRING_EQ("PURN3000003", screen->DBEdit2->text());
}

TEST_F(PurchaseHeaderTest, SearchListsTheSeriesAndBackOpensTheChosenDocument)
{
    addVendor("V003", "Siam Paper", "สด", 0);
    addHeader("PURN3000001", "V001", "05/01/2025");
    addHeader("PURN3000002", "V002", "06/01/2025");
    addHeader("PURN3000003", "V003", "07/01/2025");
    // A document of the other kind for the same vendor. If the search did not keep to the window's
    // series, "Siam Supply" would be listed twice.
    addHeader("PURV4000001", "V001", "08/01/2025");
    Tinstock* screen = open();
    const QString shown = screen->DBEdit2->text();
    screen->SpeedButton5Click();
    EXPECT_TRUE(screen->Panel2->isHidden());
    EXPECT_EQ(screen->Inv_Seek, screen->PageControl1->currentWidget());

    screen->RadioGroup3->setItemIndex(2);
    screen->Edit15->setText("Siam");
    screen->Button25Click();
    // Reads one column from the grid's current model on every call, so it can be used after a new
    // search. The cast is not checked: the model must be a QSqlQueryModel or derived from it.
    auto column = [&](const char* field) {
        QStringList values;
        auto* model = static_cast<QSqlQueryModel*>(screen->DBGrid4->model());
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->record(row).value(field).toString();
        return values;
    };
    EXPECT_EQ(QStringList({"Siam Paper", "Siam Supply"}), column("cust_name"));

    // Enter with an empty text lists the whole series; the button refuses.
    screen->Edit15->clear();
    screen->Edit15KeyPress();
    EXPECT_EQ(3, screen->DBGrid4->model()->rowCount());
    screen->Button25Click();
    EXPECT_QSTRING_EQ("ไม่มีรายการค้นหา...", dialogs->lastText());

    // "Back" with no row chosen goes back to the document shown: a search
    // only lists documents, it chooses none.
    const size_t boxes = dialogs->shown().size();
    screen->Button6Click();
    EXPECT_QSTRING_EQ(shown, screen->DBEdit2->text());
    EXPECT_EQ(boxes, dialogs->shown().size()) << "no box for a list closed without a choice";
    screen->SpeedButton5Click();
    screen->RadioGroup3->setItemIndex(0);
    screen->Button24Click();
    // Row 1 is the second row of the list. The click copies its document number into Edit15, and
    // going back then opens the document chosen there.
    screen->DBGrid4->setCurrentIndex(screen->DBGrid4->model()->index(1, 0));
    screen->DBGrid4CellClick();
    EXPECT_QSTRING_EQ("PURN3000002", screen->Edit15->text());
    screen->Button6Click();
    EXPECT_QSTRING_EQ("PURN3000002", screen->DBEdit2->text());
    EXPECT_QSTRING_EQ("Lao Trading", screen->Edit3->text());
    EXPECT_FALSE(screen->Panel2->isHidden());
    // "<" and ">" go on from its place in the series.
    EXPECT_EQ(1, screen->MPOINTER_RECCORD);
    screen->Button19Click();
    EXPECT_QSTRING_EQ("PURN3000003", screen->DBEdit2->text());
}

// Changes the table behind the screen's back and presses Refresh. The count goes from 2 to 3, and
// the window returns to the document by its number, not to the end of the series where the new
// document now stands.
TEST_F(PurchaseHeaderTest, RefreshReloadsTheSeriesAndReturnsToTheShownDocument)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    Tinstock* screen = open();
    screen->Button20Click();
    addHeader("PURN3000003");
    folder->exec("update order0 set ref_bill = 'x', ref_order = 'new ref' where inv_no = 'PURN3000001'");
    screen->Button22Click();
    EXPECT_QSTRING_EQ("PURN3000001", screen->DBEdit2->text());
    EXPECT_QSTRING_EQ("new ref", screen->DBEdit3->text());
    EXPECT_QSTRING_EQ("PURN3000001", myVar::MOLD_INV_NO);
    EXPECT_EQ(3, screen->MSUM_RECCORD);

    // Deleted meanwhile: the last document of the series stays shown.
    folder->exec("delete from order0 where inv_no = 'PURN3000001'");
    screen->Button22Click();
    EXPECT_QSTRING_EQ("PURN3000003", screen->DBEdit2->text());
}

TEST_F(PurchaseHeaderTest, DeleteShowsTheDocumentThatRemainsOfTheSeries)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    addHeader("PURN3000003");
    Tinstock* screen = open();

    struct Step {
        int position;  // of the document shown before the delete
        const char* open;
        const char* shownAfter;
    };
    // The steps run on one series that shrinks. After the newest is gone, 1 and 2 remain with 1 at
    // position 0; once that is deleted, 2 has moved to position 0, and deleting it leaves an empty
    // series and an empty number field.
    const Step steps[] = {
        {2, "PURN3000003", "PURN3000002"},  // the newest
        {0, "PURN3000001", "PURN3000002"},  // the oldest, under the newest
        {0, "PURN3000002", ""},             // the only one
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.open);
        // The position is set along with the load, so that MPOINTER_RECCORD agrees with the
        // document on the screen before it is deleted.
        screen->MPOINTER_RECCORD = step.position;
        screen->OPEN_MASTER(step.position);
        ASSERT_QSTRING_EQ(step.open, screen->DBEdit2->text());
        dialogs->answer(dialogs::mrYes).answer(dialogs::mrYes);
        screen->SpeedButton3Click();
        EXPECT_EQ(0, folder->count("order0", "inv_no = :n", {{":n", QString(step.open)}}));
        EXPECT_QSTRING_EQ(step.shownAfter, screen->DBEdit2->text());
    }
    EXPECT_EQ(0, screen->MSUM_RECCORD);
}

// Uses two documents, one with a line and one without, and sets the counters wrong on purpose so
// that a rewrite can be seen. A document with lines is refused and the counters stay; for the
// other, a No to the second question keeps the document but the counters are still rewritten.
TEST_F(PurchaseHeaderTest, DeleteIsRefusedWithLinesAndNoStillRewritesTheCounters)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    addLine("order1", "PURN3000002", "P001", 1, "", 2);
    folder->exec("update que set que_ord_n = 'PURN3000009', que_srv_n = 'x'");
    Tinstock* screen = open();

    // One answer is enough, because the refusal comes before the second question. The x in
    // que_srv_n shows that the counters were not reached either.
    dialogs->answer(dialogs::mrYes);
    screen->SpeedButton3Click();
    EXPECT_QSTRING_EQ("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...", dialogs->lastText());
    EXPECT_EQ(2, folder->count("order0"));
    EXPECT_QSTRING_EQ("x", stored("select que_srv_n from que"));

    screen->Button20Click();
    dialogs->answer(dialogs::mrYes).answer(dialogs::mrNo);
    screen->SpeedButton3Click();
    EXPECT_EQ(2, folder->count("order0"));
    // The counter falls from PURN3000009 to the highest number that exists, PURN3000002.
    EXPECT_QSTRING_EQ("PURN3000002", stored("select que_ord_n from que"));
    EXPECT_QSTRING_EQ("", stored("select que_srv_n from que"));
}

// The counter update is made to fail while a delete is under way. Both have to succeed or fail
// together: if the delete alone went through, the counter would still name a document that is
// gone. The window keeps showing the document and returns to browsing.
TEST_F(PurchaseHeaderTest, ADeleteWhoseCounterRewriteFailsDeletesNothing)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002");
    // Set before the trigger is created, since the trigger refuses every update of que from then
    // on.
    folder->exec("update que set que_ord_n = 'PURN3000002'");
    folder->exec("create trigger refuse before update on que begin select raise(abort, 'refused'); end");
    Tinstock* screen = open();
    dialogs->answer(dialogs::mrYes).answer(dialogs::mrYes);
    screen->SpeedButton3Click();
    EXPECT_QSTRING_EQ(CANNOT_SAVE, dialogs->lastText());
    EXPECT_EQ(2, folder->count("order0"));
    EXPECT_QSTRING_EQ("PURN3000002", screen->DBEdit2->text());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
}

// Deletes a document straight after its first save, without moving to it again. The older document
// has a line, so a delete still aimed at that one would be refused, and the checks would find
// PURN3000002 in place.
TEST_F(PurchaseHeaderTest, DeleteRightAfterAFirstSaveDeletesTheSavedDocument)
{
    addHeader("PURN3000001");
    addLine("order1", "PURN3000001", "P001", 1, "", 2);
    folder->exec("update que set que_ord_n = 'PURN3000001'");
    Tinstock* screen = open();
    startDocument(screen, "V002");
    save(screen);
    ASSERT_QSTRING_EQ("PURN3000002", screen->DBEdit2->text());
    dialogs->answer(dialogs::mrYes).answer(dialogs::mrYes);
    screen->SpeedButton3Click();
    EXPECT_EQ(0, folder->count("order0", "inv_no = 'PURN3000002'"));
    EXPECT_EQ(1, folder->count("order0", "inv_no = 'PURN3000001'"));
    EXPECT_EQ(1, folder->count("order1"));
    // With PURN3000002 gone the counter steps back to PURN3000001, so the next new document gets
    // the number 2 again.
    EXPECT_QSTRING_EQ("PURN3000001", stored("select que_ord_n from que"));
    EXPECT_QSTRING_EQ("PURN3000001", screen->DBEdit2->text());
}

// Mode, position, count and vendor belong to each window and not to the screen as a whole. One
// window browses while the other adds, and neither may change what the other shows.
TEST_F(PurchaseHeaderTest, TwoWindowsKeepTheirOwnDocumentsAndModes)
{
    addHeader("PURN3000001", "V001");
    addHeader("PURN3000002", "V002");
    Tinstock* first = open();
    Tinstock* second = open();
    first->Button20Click();
    second->SpeedButton1Click();
    EXPECT_EQ(Mode::Normal, first->MYMODE);
    EXPECT_EQ(Mode::Add, second->MYMODE);
    EXPECT_QSTRING_EQ("PURN3000001", first->DBEdit2->text());
    EXPECT_QSTRING_EQ("V001", first->MCUST_NO);
    // The two stored documents and the one being added make 3 here. The first window still counts
    // 2, because the new one has not been saved.
    EXPECT_EQ(3, second->MSUM_RECCORD);
    EXPECT_EQ(2, first->MSUM_RECCORD);

    // The staff picker writes into the window that opened it only.
    second->Button26Click();
    delete cRef_Sale_Sql::Ref_Sale_Sql.data();
    // The code is passed with blanks around it and expected without them, so it is trimmed on its
    // way into MSALE_NO.
    second->takeStaff(cRef_Sale_Sql::pickStaff(" 00001 ", "ผู้ดูแลระบบ"));
    EXPECT_QSTRING_EQ("00001", second->MSALE_NO);
    EXPECT_QSTRING_EQ("", first->MSALE_NO);
}

// The staff is chosen by name, so the code for the header has to be found from it. An unknown name
// gives "0" and not an empty text, which a caller must not take for the code of a staff member.
TEST_F(PurchaseHeaderTest, StaffNameFindsItsCodeWhateverTheLetterCase)
{
    folder->exec("insert into sale (sale_no, sale_name) values ('00002', 'Somchai Dee')");
    Tinstock* screen = open();
    EXPECT_QSTRING_EQ("00002", screen->DECODE_SALE_NO("SOMCHAI dee"));
    EXPECT_QSTRING_EQ("0", screen->DECODE_SALE_NO("Nobody"));
}

}  // namespace

namespace {

// Works with the real picker forms: they are shown, moved to a row and closed, where the suite
// above hands a finished pick to the window.
class PurchasePickerTest : public PurchaseTest {};

TEST_F(PurchasePickerTest, TheVendorAndStaffRegistersWriteIntoTheWindowThatOpenedThem)
{
    folder->exec("insert into sale (sale_no, sale_name) values ('00002', 'Somchai')");
    // Opened first and left alone. It shows that a pick goes to the window whose button opened the
    // form and not to every purchase window.
    Tinstock* other = open();
    Tinstock* screen = open();
    screen->SpeedButton1Click();

    pickFirstVendor(screen);  // V001 "Siam Supply", term "30 ว.", discount 50
    EXPECT_QSTRING_EQ("V001", screen->Edit2->text());
    EXPECT_QSTRING_EQ("Siam Supply", screen->Edit3->text());
    EXPECT_QSTRING_EQ("30 ว.", screen->ComboBox1->currentText());
    EXPECT_QSTRING_EQ("14/02/2025", screen->DBEdit4->text());
    EXPECT_QSTRING_EQ("50", screen->DBEdit6->text());
    EXPECT_QSTRING_EQ("", other->Edit2->text());

    screen->Button26Click();
    // QPointer turns null when the form is destroyed, so the test can hold on to a form that
    // deletes itself. The assertion makes sure that the click did open one.
    QPointer<TRef_Sale_Sql> staff = cRef_Sale_Sql::Ref_Sale_Sql;
    ASSERT_TRUE(staff);
    staff->show();
    QApplication::processEvents();
    // Moves to the last row, Somchai with the code 00002, and closing the form makes that row the
    // choice.
    staff->DBNavigator1->last();
    staff->close();
    // Objects marked with deleteLater are destroyed when an event loop runs, and no loop runs here
    // after the close. Sending the event by hand ends the form before the results are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_QSTRING_EQ("Somchai", screen->ComboBox3->text());
    EXPECT_QSTRING_EQ("00002", screen->MSALE_NO);

    save(screen, "000001");
    EXPECT_QSTRING_EQ("00002", stored("select sale_no from order0"));
    EXPECT_QSTRING_EQ("V001", stored("select cust_no from order0"));
}

// A picker left open across a Discard or a save writes nothing: the next
// document and its lines keep their own vendor and staff.
TEST_F(PurchasePickerTest, APickerLeftOpenAfterDiscardOrSaveChangesNothing)
{
    folder->exec("insert into sale (sale_no, sale_name) values ('00002', 'Somchai')");
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = open();
    screen->SpeedButton1Click();
    screen->Button10Click();
    QPointer<TRef_Supply_Sql> vendors = cRef_Supply_Sql::Ref_Supply_Sql;
    ASSERT_TRUE(vendors);
    screen->SpeedButton6Click();  // Discard, the picker still open

    startDocument(screen, "V002", 0);
    screen->Button26Click();
    QPointer<TRef_Sale_Sql> staff = cRef_Sale_Sql::Ref_Sale_Sql;
    ASSERT_TRUE(staff);
    // Noted before the save, so that the later comparisons do not depend on which clerk the
    // fixture puts to work.
    const QString staffBefore = screen->ComboBox3->text();
    save(screen, "000001");

    // Both pickers choose now, on the saved document in browsing.
    vendors->show();
    QApplication::processEvents();
    // The first row is V001, while the document has V002. A pick that still got through would
    // therefore change the vendor on the screen.
    vendors->DBNavigator1->first();
    vendors->close();
    staff->show();
    QApplication::processEvents();
    staff->DBNavigator1->last();
    staff->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_QSTRING_EQ("V002", screen->Edit2->text());
    EXPECT_QSTRING_EQ(staffBefore, screen->ComboBox3->text());

    screen->BitBtn1Click();
    screen->MaskEdit1Enter();
    screen->MaskEdit1->setText("P001");
    screen->MaskEdit1KeyPress();
    screen->Button2Click();
    EXPECT_QSTRING_EQ("V002", stored("select cust_no from order0"));
    // The line stores a vendor code as well. It is checked along with the header, so that a stray
    // pick held by the window but not shown would be found here.
    EXPECT_QSTRING_EQ("V002", stored("select cust_no from order1"));
    EXPECT_QSTRING_EQ(staffBefore, stored("select sale_name from order0"));
}

// Opens the screen from the main menu instead of the fixture's open, so Timer1 and its notice run
// as they do for a user.
TEST_F(PurchasePickerTest, TheMenuOpensAPurchaseScreenAndTheTimerClearsTheNotice)
{
    cmain::Tmain window;
    window.mminstockClick();
    QPointer<Tinstock> screen = cInstock::instock;
    ASSERT_TRUE(screen);
    // Puts the window into the fixture's list of screens, since it was not opened through the
    // fixture.
    screens.push_back(screen);
    EXPECT_EQ(3, cmain::MPARAMETER);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->Timer1.isActive());
    // Typed while the timer is still running. The timer's handler hides the notice and must leave
    // this field as it is.
    screen->MaskEdit1->setText("P001");
    // qWaitFor keeps the event loop going while it waits, which the timer needs in order to fire.
    // By default it gives up after five seconds, and the assertion then fails with the message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->Timer1.isActive(); })) << "the opening notice never ran out";
    EXPECT_TRUE(screen->Panel19->isHidden());
    // A code typed since the screen opened is the user's.
    EXPECT_QSTRING_EQ("P001", screen->MaskEdit1->text());
    EXPECT_FALSE(screen->Timer1.isActive());
}

}  // namespace
