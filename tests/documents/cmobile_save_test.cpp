// The stay screen's header save, its lines (products, the room charge, a
// line typed by hand, edit and delete) and the supervisor permission.

#include "cmobile_fixture.h"
#include "login_steps.h"
#include "other_desk.h"
#include "registries/cRef_Cust_Sql.h"

namespace {

class SaveTest : public StayScreenTest {
protected:
    void SetUp() override
    {
        StayScreenTest::SetUp();
        addCustomer("0000001", "Alpha", "0", 0, 5);
        folder->exec("insert into product (pro_no, pro_name, pro_unit, pro_sprice, pro_sp2, "
                     "pro_sp3, pro_sp4, pro_sp5, cut_stock, tax_rate, warn_term, lot_default, "
                     "pro_total) values ('P1', 'Breakfast', 'set', 100, 90, 80, 70, 60, '0', 7, "
                     "'', '', 0), ('P2', 'Water', 'btl', 20, 20, 20, 20, 20, '1', 7, '', 'A', 2)");
    }

    // Add, a room from the room-name list, the check, a customer by code,
    // the nights: a new document ready to save.

    // Save of a new series: the first number asked for is 000001.
    void saveFirst(Tmobile* w)
    {
        dialogs->type(QStringLiteral("000001"));
        w->Button88Click();
    }


    void postProduct(Tmobile* w, const char* code, const char* qty)
    {
        w->MaskEdit1->setText(code);
        w->MaskEdit1KeyPress();
        w->Edit5->setText(qty);
        w->Edit5Exit();
        w->Button2Click();
    }
};

TEST_F(SaveTest, SavingANewStayNumbersItAndOccupiesTheRoom)
{
    Tmobile* w = newStay();
    saveFirst(w);

    ASSERT_EQ(1, folder->count("invoice"));
    EXPECT_QSTRING_EQ("INVN1000001", folder->scalar("select que_inv_n from que").toString());
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", header("fg_use"));
    EXPECT_QSTRING_EQ("0005", header("accessory_no"));
    EXPECT_QSTRING_EQ("5", header("acc_index"));
    EXPECT_QSTRING_EQ("0000001", header("cust_no"));
    EXPECT_QSTRING_EQ("3", header("time_all"));
    EXPECT_QSTRING_EQ("ผู้ดูแลระบบ", header("sale_name"));
    EXPECT_QSTRING_EQ("00001", header("sale_no"));
    EXPECT_QSTRING_EQ("5", header("cust_com"));
    EXPECT_QSTRING_EQ("1", roomUse("0005"));

    // Back to browsing on the saved document.
    EXPECT_EQ(Mode::Normal, w->MYMODE);
    EXPECT_QSTRING_EQ("INVN1000001", w->DBEdit2->text());
    EXPECT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    EXPECT_QSTRING_EQ("0005", w->Combobox2->currentText());
    EXPECT_TRUE(w->BitBtn1->isVisibleTo(w));
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->Button33->isEnabled());
    EXPECT_FALSE(w->Button88->isEnabled());
    EXPECT_TRUE(w->Edit2->isReadOnly());
}

TEST_F(SaveTest, ChecksStopTheSaveWithNothingWritten)
{
    struct Case {
        const char* langque;
        std::function<void(Tmobile*)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"0", [](Tmobile* w) { w->DBEdit1->setText("32/13/2026"); }, "ข้อมูล วันที่ ไม่ถูกต้อง ..."},
        // Staff and customer both missing: the staff message alone.
        {"0", [](Tmobile* w) { w->ComboBox3->setEditText(""); w->Edit2->clear(); },
         "ข้อมูล พนักงาน ไม่ถูกต้อง ..."},
        {"1", [](Tmobile* w) { w->Edit2->clear(); }, "Customer Error... "},
        // A Lao screen is told in English.
        {"2", [](Tmobile* w) { w->ComboBox3->setEditText(""); }, "Staff Error ..."},
        {"0", [](Tmobile* w) { setNights(w, "12/03/2026", "10/03/2026"); }, "คืนสุดท้ายอยู่ก่อนคืนแรก..."},
        {"0", [](Tmobile* w) { w->Edit2->setText("0000404"); }, "ไม่พบ รหัสลูกค้านี้.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Tmobile* w = newStay("0005", "1", c.langque);
        c.spoil(w);
        // Refused before the first number of the new series is asked for.
        w->Button88Click();
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.message), dialogs->lastText());
        EXPECT_EQ(0, folder->count("invoice"));
        EXPECT_QSTRING_EQ("", folder->scalar("select que_inv_n from que").toString());
        EXPECT_EQ(Mode::Add, w->MYMODE);
        EXPECT_TRUE(w->Button88->isEnabled());
        w->close();
    }
}

// A logout ends the working staff member: the next login must go to work
// (Entrance) again, or a new stay is refused with the README's message.
TEST_F(SaveTest, AfterALogoutAStayIsSavedOnlyAfterGoingToWorkAgain)
{
    for (const auto& [langque, message] : {std::pair{"0", "ข้อมูล พนักงาน ไม่ถูกต้อง ..."},
                                           std::pair{"1", "Staff Error ..."}}) {
        SCOPED_TRACE(langque);
        myVar::M_LANGQUE = QString::fromLatin1(langque);
        loginSteps::signInAsAdministrator(true);
        ASSERT_QSTRING_EQ("ผู้ดูแลระบบ", myVar::M_USER_NAME);
        loginSteps::logOut();
        loginSteps::signInAsAdministrator(false);

        Tmobile* w = newStay("0005", "1", langque);
        EXPECT_QSTRING_EQ("", w->ComboBox3->currentText());
        w->Button88Click();

        EXPECT_EQ(QStringList({QString::fromUtf8(message)}), dialogs->texts());
        EXPECT_EQ(0, folder->count("invoice"));
        EXPECT_EQ(Mode::Add, w->MYMODE);
        w->close();
        dialogs->clear();
    }
}

TEST_F(SaveTest, TwoWindowsPickingOneFreeRoomTheSecondIsAsked)
{
    Tmobile* a = newStay("0005");
    Tmobile* b = newStay("0005", "1", "1");
    saveFirst(a);
    ASSERT_QSTRING_EQ("1", roomUse("0005"));

    dialogs->answer(dialogs::mrNo);
    b->Button88Click();
    EXPECT_QSTRING_EQ("This room is already occupied by stay no : INVN1000001  Put this stay in "
                      "the same room too ?",
                      dialogs->lastText());
    EXPECT_EQ(1, folder->count("invoice"));
    EXPECT_QSTRING_EQ("INVN1000001", folder->scalar("select que_inv_n from que").toString());
    EXPECT_EQ(Mode::Add, b->MYMODE);
    // The room list offers the rooms free now: 0005 is no longer among them.
    EXPECT_FALSE(column(b->DBGrid5, 1).contains("0005"));
    EXPECT_TRUE(column(b->DBGrid5, 1).contains("0006"));
    EXPECT_TRUE(b->Combobox2->currentText().isEmpty());

    chooseRoom(b, "0006");
    b->Combobox2->setEditText("0005");  // typed back in: asked again, and Yes shares it
    dialogs->answer(dialogs::mrYes);
    b->Button88Click();
    EXPECT_EQ(2, folder->count("invoice"));
    EXPECT_QSTRING_EQ("0005", header("accessory_no", "INVN1000002"));
    EXPECT_EQ(Mode::Normal, b->MYMODE);
}

TEST_F(SaveTest, TheOtherDeskFillingTheRoomDuringTheSaveStopsIt)
{
    folder->exec("update que set que_inv_n = 'INVN1000008'");
    Tmobile* w = newStay("0005");
    OtherDesk desk(folder->databaseFile());
    desk.holdWriteLock({"insert into invoice (inv_no, accessory_no, fg_clear, fg_use) values "
                        "('INVN1000009', '0005', '1', '1')",
                        "update que set que_inv_n = 'INVN1000009'",
                        "update accessory set fg_use = '1' where accessory_no = '0005'"});
    desk.commitWhenWaiting(w->Database1);
    dialogs->answer(dialogs::mrNo);
    w->Button88Click();
    ASSERT_TRUE(desk.committed());
    EXPECT_QSTRING_EQ("ห้องนี้มีผู้เข้าพักอยู่แล้ว ใบสำคัญที่ : INVN1000009  "
                      "ต้องการให้เข้าพักห้องเดียวกันด้วยหรือไม่ ?",
                      dialogs->lastText());
    EXPECT_EQ(1, folder->count("invoice"));
    EXPECT_QSTRING_EQ("INVN1000009", folder->scalar("select que_inv_n from que").toString());
    EXPECT_EQ(Mode::Add, w->MYMODE);
}

TEST_F(SaveTest, ARoomThatDoesNotExistOrNoneIsRefused)
{
    for (const char* room : {"9999", ""}) {
        SCOPED_TRACE(room);
        Tmobile* w = newStay("0005");
        w->Combobox2->setEditText(room);
        w->Button88Click();
        EXPECT_QSTRING_EQ("ไม่พบห้องพักนี้ ไม่สามารถบันทึกได้...", dialogs->lastText());
        EXPECT_EQ(0, folder->count("invoice"));
        EXPECT_EQ(Mode::Add, w->MYMODE);
        w->close();
    }
}

TEST_F(SaveTest, TextFieldsHoldNoMoreThanTheirColumns)
{
    Tmobile* w = newStay("0005");
    const QString longText = QString::fromUtf8("ก😀").repeated(150);  // 300 characters
    w->DBEdit3->setText(longText);
    w->Memo2->setPlainText(longText);
    saveFirst(w);
    EXPECT_EQ(50, folder->scalar("select length(ref_order) from invoice").toInt());
    EXPECT_EQ(250, folder->scalar("select length(rem) from invoice").toInt());
    // Cut after a whole character: no half emoji stored.
    EXPECT_QSTRING_EQ(longText.left(75), header("ref_order"));
    EXPECT_QSTRING_EQ(longText.left(375), header("rem"));

    // A line typed by hand, and the card detail of the payment.
    w->BitBtn1Click();
    w->MaskEdit1->clear();
    w->MaskEdit1KeyPress();
    w->Edit8->setText(longText);
    w->DBEdit17->setText(longText);
    w->DBEdit18->setText(longText);
    w->Edit7->setText(longText);
    w->Button2Click();
    EXPECT_EQ(50, folder->scalar("select length(pro_name) from invoice1").toInt());
    EXPECT_EQ(40, folder->scalar("select length(attrib) from invoice1").toInt());
    EXPECT_EQ(40, folder->scalar("select length(attrib2) from invoice1").toInt());
    EXPECT_EQ(10, folder->scalar("select length(pro_unit) from invoice1").toInt());
    w->Button1Click();
    w->Button20Click();
    w->Edit23->setText(longText);
    w->Button19Click();
    EXPECT_EQ(20, folder->scalar("select length(card_no) from invoice").toInt());
}

TEST_F(SaveTest, AFailedWriteLeavesNothingAndTheDocumentToSaveAgain)
{
    const int id = addBooking("0005", "11/03/2026", "13/03/2026");
    folder->exec("delete from que");  // no counter row: the number cannot be recorded
    Tmobile* w = newStay();
    ASSERT_EQ(id, w->MBOOK_ID);
    saveFirst(w);
    // A missing row is named as such, never as another desk's lock.
    EXPECT_QSTRING_EQ("ไม่พบข้อมูลตั้งค่าของระบบ (เลขที่ใบสำคัญ หรือ ระดับราคา) ... ไม่มีการเปลี่ยนแปลงข้อมูล "
                      "กรุณาติดต่อผู้ดูแลระบบ",
                      dialogs->lastText());
    EXPECT_EQ(0, folder->count("invoice"));
    EXPECT_QSTRING_EQ("1", folder->scalar("select fg_book from h_booking_detail").toString());
    EXPECT_QSTRING_EQ("0", roomUse("0005"));
    EXPECT_EQ(Mode::Add, w->MYMODE);
    EXPECT_TRUE(w->Button88->isEnabled());
    EXPECT_TRUE(w->SpeedButton6->isEnabled());
    EXPECT_EQ(id, w->MBOOK_ID);
}

// A number that cannot be issued is told in the screen's own texts, in its
// language, never in the program's: a refused first number, a full series,
// a number already used.
TEST_F(SaveTest, ARefusedNumberIsToldInTheScreensOwnTexts)
{
    const QString thai = " ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง";
    const QString english = " Cannot Process... Please Try again ";
    const QString refused = "ไม่สามารถบันทึกข้อมูลได้...";
    const QString short6 = "ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.";
    addDocument({"INVN1000002", "0001"});
    struct Case {
        const char* langque;
        const char* counter;
        const char* typed;
        QStringList boxes;
    };
    const Case cases[] = {
        // The first-number box, its warning, then the refusal.
        {"0", "", "12345", {"เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001", short6, thai, refused}},
        {"1", "", "12345",
         {"You can set 6 digits of bill Etc 001007  Default bill is 000001", short6, english, refused}},
        {"0", "INVN1999999", nullptr, {thai, refused}},
        {"1", "INVN1999999", nullptr, {english, refused}},
        {"0", "INVN1000001", nullptr, {thai, refused}},
        {"1", "INVN1000001", nullptr, {english, refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.langque) + " " + c.counter);
        folder->exec("update que set que_inv_n = :n", {{":n", QString::fromLatin1(c.counter)}});
        Tmobile* w = newStay("0005", "1", c.langque);
        if (c.typed)
            dialogs->type(QString::fromLatin1(c.typed));
        w->Button88Click();
        EXPECT_EQ(c.boxes, dialogs->texts());
        EXPECT_EQ(1, folder->count("invoice"));
        EXPECT_QSTRING_EQ(c.counter, folder->scalar("select que_inv_n from que").toString());
        EXPECT_EQ(Mode::Add, w->MYMODE);
        w->close();
    }
}

// A line posted to a stay deleted at the other desk meanwhile stores nothing
// and names the cause in the screen's language.
TEST_F(SaveTest, ALinePostThatCannotBeStoredNamesTheCause)
{
    const QString gone = "ไม่พบใบสำคัญนี้แล้ว อาจถูกลบจากเครื่องอื่น ... ไม่มีการเปลี่ยนแปลงข้อมูล";
    const QString goneEnglish =
        "This document is no longer there: it may have been deleted at another desk. Nothing was changed ...";
    for (const char* langque : {"0", "1"}) {
        SCOPED_TRACE(langque);
        addDocument({"INVN1000001", "0005"});
        Tmobile* w = open("0", langque);
        ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
        w->BitBtn1Click();
        folder->exec("delete from invoice");
        dialogs->clear();
        postProduct(w, "P1", "2");
        EXPECT_EQ(QStringList{std::string(langque) == "0" ? gone : goneEnglish}, dialogs->texts());
        EXPECT_EQ(0, folder->count("invoice1"));
        w->close();
    }
}

TEST_F(SaveTest, TheCreditTermSetsTheDueDate)
{
    // An English screen's cash term is cash.
    Tmobile* w = newStay("0005", "1", "1");
    saveFirst(w);
    EXPECT_QSTRING_EQ("0", header("cust_cre"));
    EXPECT_QSTRING_EQ("1", header("fg_ok"));
    EXPECT_QSTRING_EQ("10/03/2026", header("due_date"));

    // "M": the due date typed by hand is kept.
    Tmobile* typed = newStay("0006");
    typed->ComboBox1->setCurrentIndex(24);
    typed->ComboBox1CloseUp();
    EXPECT_FALSE(typed->DBEdit4->isReadOnly());
    typed->DBEdit4->setText("01/05/2026");
    typed->Button88Click();
    EXPECT_QSTRING_EQ("24", header("cust_cre", "INVN1000002"));
    EXPECT_QSTRING_EQ("0", header("fg_ok", "INVN1000002"));
    EXPECT_QSTRING_EQ("01/05/2026", header("due_date", "INVN1000002"));

    // Another term is computed from the document date.
    Tmobile* month = newStay("0007");
    month->ComboBox1->setCurrentIndex(18);
    month->ComboBox1CloseUp();
    EXPECT_QSTRING_EQ("30/04/2026", month->DBEdit4->text());
    month->Button88Click();
    EXPECT_QSTRING_EQ("30/04/2026", header("due_date", "INVN1000003"));
}

// Under the term "M" the due date typed by hand is stored only when it is a
// day of the calendar, as on the purchase screen.
TEST_F(SaveTest, ADueDateTypedByHandMustBeADate)
{
    struct Case {
        const char* langque;
        const char* refusal;
    } const languages[] = {{"0", "ข้อมูล วันครบกำหนดชำระ ไม่ถูกต้อง ..."},
                           {"1", "Due date error ..."},
                           {"2", "Due date error ..."}};
    for (const Case& language : languages) {
        SCOPED_TRACE(language.langque);
        Tmobile* w = newStay("0006", "1", language.langque);
        w->ComboBox1->setCurrentIndex(24);
        w->ComboBox1CloseUp();
        for (const char* typed : {"", "31/02/2026", "29/02/2100", "NaN", "01/05'--26"}) {
            SCOPED_TRACE(typed);
            w->DBEdit4->setText(QString::fromUtf8(typed));
            dialogs->clear();
            w->Button88Click();
            EXPECT_EQ(QStringList{QString::fromUtf8(language.refusal)}, dialogs->texts());
            EXPECT_EQ(0, folder->count("invoice"));
            EXPECT_EQ(Mode::Add, w->MYMODE);
        }
        w->close();
    }
    Tmobile* w = newStay("0006");
    w->ComboBox1->setCurrentIndex(24);
    w->ComboBox1CloseUp();
    w->DBEdit4->setText("29/02/2028");
    saveFirst(w);
    EXPECT_QSTRING_EQ("29/02/2028", header("due_date"));
}

TEST_F(SaveTest, TheBookingFoundIsEndedOnceByTheSave)
{
    const int id = addBooking("0005", "11/03/2026", "13/03/2026");
    const int other = addBooking("0006", "11/03/2026", "13/03/2026");
    Tmobile* w = open();
    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    setNights(w, "10/03/2026", "12/03/2026");
    w->Button23Click();
    w->Button18Click();  // taken over: the booker becomes the customer
    addCustomer("0000009", "Booker");
    dialogs->clear();
    saveFirst(w);

    EXPECT_TRUE(dialogs->texts().contains("ปรับให้สิ้นสุดการจอง ใบสำคัญที่ : " + QString::number(id)));
    EXPECT_QSTRING_EQ("0", folder->scalar("select fg_book from h_booking_detail where book_id = :i",
                                          {{":i", id}}).toString());
    EXPECT_QSTRING_EQ("1", folder->scalar("select fg_book from h_booking_detail where book_id = :i",
                                          {{":i", other}}).toString());
    EXPECT_QSTRING_EQ(QString::number(id), header("book_id"));
    EXPECT_QSTRING_EQ("13/03/2026", header("time_end"));
    EXPECT_EQ(0, w->MBOOK_ID);

    // Another save of the document says nothing of the booking again.
    dialogs->clear();
    w->SpeedButton4Click();
    w->Button88Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
}

TEST_F(SaveTest, ASaveThenLinesGoToThatDocument)
{
    addDocument({"INVN1000001", "0001"});  // an earlier document of the series
    folder->exec("update que set que_inv_n = 'INVN1000001'");
    Tmobile* w = newStay();
    w->Button88Click();
    ASSERT_QSTRING_EQ("INVN1000002", w->T.TINV_NO);

    w->BitBtn1Click();
    EXPECT_TRUE(w->Panel8->isVisibleTo(w));
    EXPECT_EQ(Mode::Add, w->MYMODE2);
    postProduct(w, "P1", "2");
    ASSERT_EQ(1, folder->count("invoice1", "inv_no = 'INVN1000002'"));
    EXPECT_QSTRING_EQ("0000001", folder->scalar("select cust_no from invoice1").toString());
    EXPECT_QSTRING_EQ("10/03/2026", folder->scalar("select inv_date from invoice1").toString());
    EXPECT_QSTRING_EQ("200", header("total", "INVN1000002"));
    EXPECT_QSTRING_EQ("200.00", w->Panel3->text());
    EXPECT_EQ(1, w->DBGrid2->model()->rowCount());
    // The panel stays open for the next line; the notice goes with the timer.
    EXPECT_TRUE(w->Panel8->isVisibleTo(w));
    EXPECT_TRUE(w->Panel19->isVisibleTo(w));
    EXPECT_QSTRING_EQ("บันทึกข้อมูลเสร็จแล้ว...", w->Panel19->text());
    EXPECT_TRUE(w->Timer2.isActive());
    w->Timer2Timer();
    EXPECT_FALSE(w->Panel19->isVisibleTo(w));
    EXPECT_TRUE(w->MaskEdit1->text().isEmpty());

    // A product that counts stock: 2 on hand.
    postProduct(w, "P2", "3");
    EXPECT_QSTRING_EQ("จำนวนไม่พอ...", dialogs->lastText());
    EXPECT_EQ(1, folder->count("invoice1"));
    postProduct(w, "P2", "2");
    EXPECT_EQ(2, folder->count("invoice1"));

    // The room charge: the stay's nights at a chosen price level, also after
    // a night picker was moved while browsing.
    w->DateTimePickerChange();
    w->Button21Click();
    EXPECT_TRUE(w->Panel18->isVisibleTo(w));
    EXPECT_QSTRING_EQ("ราคา &3 1200", w->findChild<QPushButton*>("Button25")->text());
    EXPECT_QSTRING_EQ("3", w->Edit5->text());
    EXPECT_TRUE(w->Edit5->isReadOnly());
    w->findChild<QPushButton*>("Button25")->click();
    EXPECT_QSTRING_EQ("1200", w->Edit10->text());
    EXPECT_FALSE(w->Panel18->isVisibleTo(w));
    w->Button2Click();
    EXPECT_EQ(3, folder->count("invoice1"));
    EXPECT_QSTRING_EQ("3", folder->scalar("select pro_qty from invoice1 where pro_type = 0").toString());
    EXPECT_QSTRING_EQ("0005", w->DBGrid2->model()->index(0, 0).data().toString());
    EXPECT_QSTRING_EQ("3840", header("total", "INVN1000002"));

    w->Button1Click();
    EXPECT_FALSE(w->Panel8->isVisibleTo(w));
    EXPECT_TRUE(w->SpeedButton2->isEnabled());
}

TEST_F(SaveTest, ALineTypedByHandPostsWhatWasTyped)
{
    addDocument({"INVN1000001", "0005"});
    Tmobile* w = open();
    w->BitBtn1Click();
    w->MaskEdit1->clear();
    w->MaskEdit1KeyPress();
    EXPECT_QSTRING_EQ("9099990999", w->MaskEdit1->text());
    EXPECT_FALSE(w->Edit8->isReadOnly());
    w->Edit8->setText("Laundry");
    w->Edit8KeyPress();
    w->Edit10->setText("150");
    w->Button2Click();
    ASSERT_EQ(1, folder->count("invoice1"));
    EXPECT_QSTRING_EQ("Laundry", folder->scalar("select pro_name from invoice1").toString());
    EXPECT_QSTRING_EQ("9099990999", folder->scalar("select pro_no from invoice1").toString());
    EXPECT_QSTRING_EQ("150", header("total"));
}

// A number OK refuses is named by its caption in the screen's language,
// after the program's number message, and nothing is posted.
TEST_F(SaveTest, OkNamesTheNumberItRefuses)
{
    addDocument({"INVN1000001", "0005"});
    struct Case {
        const char* langque;
        QLineEdit* Tmobile::*field;
        const char* typed;
        const char* said;
    };
    const Case cases[] = {
        {"0", &Tmobile::Edit5, "1x", "ตัวเลข...ไม่ถูกต้อง จำนวน"},
        {"1", &Tmobile::Edit5, "1e20", "ตัวเลข...ไม่ถูกต้อง QTY"},
        {"0", &Tmobile::Edit10, "1,000", "ตัวเลข...ไม่ถูกต้อง ราคา/หน่วย"},
        {"1", &Tmobile::Edit6, "", "ตัวเลข...ไม่ถูกต้อง Disc %"},
    };
    for (const Case& c : cases) {
        Tmobile* w = open("0", c.langque);
        SCOPED_TRACE((w->*c.field)->objectName().toStdString() + " " + c.typed);
        w->BitBtn1Click();
        w->MaskEdit1->setText("P1");
        w->MaskEdit1KeyPress();
        (w->*c.field)->setText(QString::fromUtf8(c.typed));
        dialogs->clear();
        w->Button2Click();
        EXPECT_EQ(QStringList{QString::fromUtf8(c.said)}, dialogs->texts());
        EXPECT_EQ(0, folder->count("invoice1"));
        w->close();
    }
}

TEST_F(SaveTest, OkPostsTheProductTheCodeFieldShows)
{
    addDocument({"INVN1000001", "0005"});
    Tmobile* w = open();
    const auto line = [&](const char* column) {
        return folder->scalar(QStringLiteral("select %1 from invoice1 order by auto desc limit 1")
                                  .arg(QLatin1String(column)))
            .toString();
    };

    // A code typed without Enter, the quantity typed: that product at its
    // price for that quantity.
    w->BitBtn1Click();
    w->MaskEdit1->setText("p1");
    w->Edit5->setText("20");
    w->Button2Click();
    ASSERT_EQ(1, folder->count("invoice1"));
    EXPECT_QSTRING_EQ("P1", line("pro_no"));
    EXPECT_QSTRING_EQ("Breakfast", line("pro_name"));
    EXPECT_QSTRING_EQ("20", line("pro_qty"));
    EXPECT_QSTRING_EQ("90", line("unit_price"));  // the level from 10 on
    EXPECT_QSTRING_EQ("7", line("tax_rate"));

    // A picked code typed over without Enter: the typed one, not the picked.
    w->MaskEdit1->setText("P2");
    w->MaskEdit1KeyPress();
    w->MaskEdit1->setText("P1");
    w->Edit5->setText("1");
    w->Button2Click();
    ASSERT_EQ(2, folder->count("invoice1"));
    EXPECT_QSTRING_EQ("P1", line("pro_no"));
    EXPECT_QSTRING_EQ("100", line("unit_price"));

    // A code with no product, or no code at all: refused, nothing posted.
    dialogs->clear();
    w->MaskEdit1->setText("P404");
    w->Button2Click();
    EXPECT_QSTRING_EQ("ไม่พบรายการที่ค้นหา....", dialogs->lastText());
    w->MaskEdit1KeyPress();  // nor does Enter take the product the list stands on
    EXPECT_QSTRING_EQ("ไม่พบรายการที่ค้นหา....", dialogs->lastText());
    EXPECT_QSTRING_EQ("Breakfast", w->Edit8->text());
    w->Button2Click();
    w->MaskEdit1->clear();
    w->Button2Click();
    EXPECT_QSTRING_EQ("ยังไม่ได้ใส่รายการสินค้า....", dialogs->lastText());
    EXPECT_EQ(2, folder->count("invoice1"));

    // Picked just after a post: the notice's timer leaves the new code for OK.
    w->MaskEdit1->setText("P1");
    w->MaskEdit1KeyPress();
    w->Button2Click();
    w->MaskEdit1->setText("P2");
    w->MaskEdit1KeyPress();
    w->Timer2Timer();
    w->Button2Click();
    ASSERT_EQ(4, folder->count("invoice1"));
    EXPECT_QSTRING_EQ("P2", line("pro_no"));
}

// 5 of a product in stock and 4 sold on a line without a lot: the next line
// of it offers 1, whichever way the product is chosen, and a post of 4 is
// refused with nothing written.
TEST_F(SaveTest, AProductSoldWithoutALotLeavesOnlyTheRestForTheNextLine)
{
    addDocument({"INVN1000001", "0005"});
    folder->exec("insert into product (pro_no, pro_name, pro_unit, pro_sprice, pro_sp2, pro_sp3, pro_sp4, "
                 "pro_sp5, cut_stock, tax_rate, warn_term, lot_default, pro_total) values ('P3', 'Soap', "
                 "'pc', 30, 30, 30, 30, 30, '1', 7, '', '', 0)");
    folder->exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('X', 'P3', 5, 2)");
    Tmobile* w = open();
    w->BitBtn1Click();
    postProduct(w, "P3", "4");
    ASSERT_EQ(1, folder->count("invoice1")) << dialogs->texts().join('|').toStdString();

    const auto chooseInList = [w] {
        QAbstractItemModel* list = w->DBGrid3->model();
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->index(row, 0).data().toString() == QLatin1String("P3"))
                w->DBGrid3->setCurrentIndex(list->index(row, 0));
        }
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"code and Enter", [w] { w->MaskEdit1->setText("P3"); w->MaskEdit1KeyPress(); }},
        {"list clicked", [&] { chooseInList(); w->DBGrid3CellClick(); }},
        {"list and Enter", [&] { chooseInList(); w->DBGrid3KeyPress(); }},
    };
    for (const auto& [way, choose] : ways) {
        SCOPED_TRACE(way);
        w->MaskEdit1->clear();
        choose();
        EXPECT_QSTRING_EQ("1", w->Edit1->text());
        EXPECT_QSTRING_EQ("คงเหลือ : 1", w->Label15->text());
        w->Edit5->setText("4");
        dialogs->clear();
        w->Button2Click();
        EXPECT_EQ(QStringList{"จำนวนไม่พอ..."}, dialogs->texts());
        EXPECT_EQ(1, folder->count("invoice1"));
    }
    // Typed without Enter and looked up at OK: the same figure, the same
    // refusal.
    w->MaskEdit1->setText("P3");
    w->Edit5->setText("4");
    dialogs->clear();
    w->Button2Click();
    EXPECT_EQ(QStringList{"จำนวนไม่พอ..."}, dialogs->texts());
    EXPECT_QSTRING_EQ("1", w->Edit1->text());
    EXPECT_EQ(1, folder->count("invoice1"));

    w->Edit5->setText("1");
    w->Button2Click();
    EXPECT_EQ(2, folder->count("invoice1"));
    postProduct(w, "P3", "1");
    EXPECT_QSTRING_EQ("0", w->Edit1->text());
    EXPECT_EQ(2, folder->count("invoice1"));
}

// A code typed without Enter is looked up at OK: what the user typed in the
// line's fields is posted as typed, the product fills only the rest.
TEST_F(SaveTest, OkKeepsWhatWasTypedBesideACodeLookedUpAtOk)
{
    addDocument({"INVN1000001", "0005"});
    Tmobile* w = open();
    const auto line = [&](const char* column) {
        return folder->scalar(QStringLiteral("select %1 from invoice1 order by auto desc limit 1")
                                  .arg(QLatin1String(column)))
            .toString();
    };
    w->BitBtn1Click();
    w->MaskEdit1->setText("P1");
    w->Edit5->setText("12");
    w->Edit10->setText("52.5");
    w->Edit6->setText("10");
    w->DBEdit17->setText("L7");
    w->Button2Click();
    ASSERT_EQ(1, folder->count("invoice1")) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("P1", line("pro_no"));
    EXPECT_QSTRING_EQ("12", line("pro_qty"));
    EXPECT_QSTRING_EQ("52.5", line("unit_price"));
    EXPECT_QSTRING_EQ("10", line("discount"));
    EXPECT_QSTRING_EQ("L7", line("attrib"));
    EXPECT_QSTRING_EQ("set", line("pro_unit"));

    // The next line: what the fields still show of the line just posted is
    // not typed for it; the product's own values and its level price go in.
    w->MaskEdit1->setText("P2");
    w->Button2Click();
    ASSERT_EQ(2, folder->count("invoice1")) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("P2", line("pro_no"));
    EXPECT_QSTRING_EQ("1", line("pro_qty"));
    EXPECT_QSTRING_EQ("20", line("unit_price"));
    EXPECT_QSTRING_EQ("0", line("discount"));
    EXPECT_QSTRING_EQ("btl", line("pro_unit"));

    // A quantity that is no number, left: no box on the way out (its own
    // Enter and OK name it), the price as it was.
    w->MaskEdit1->setText("P1");
    w->MaskEdit1KeyPress();
    w->Edit5->setText("abc");
    dialogs->clear();
    w->Edit5Exit();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("100", w->Edit10->text());
}

TEST_F(SaveTest, ALineTypedByHandAfterAStockProductCountsNoStock)
{
    addDocument({"INVN1000001", "0005"});
    folder->exec("update product set pro_total = 0 where pro_no = 'P2'");
    Tmobile* w = open();
    w->BitBtn1Click();
    w->MaskEdit1->setText("P2");  // counts stock, none available
    w->MaskEdit1KeyPress();
    w->MaskEdit1->clear();
    w->MaskEdit1KeyPress();
    w->Edit8->setText("Laundry");
    w->Edit8KeyPress();
    w->Edit5->setText("3");
    w->Edit10->setText("150");
    w->Button2Click();
    ASSERT_EQ(1, folder->count("invoice1")) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("Laundry", folder->scalar("select pro_name from invoice1").toString());
    EXPECT_QSTRING_EQ("0", folder->scalar("select cut_stock from invoice1").toString());
    EXPECT_QSTRING_EQ("0", folder->scalar("select tax_rate from invoice1").toString());

    // A hand-typed line without a name posts nothing and says so.
    w->MaskEdit1->clear();
    w->MaskEdit1KeyPress();
    w->Edit8->clear();
    w->Button2Click();
    EXPECT_QSTRING_EQ("ยังไม่ได้ใส่รายการสินค้า....", dialogs->lastText());
    EXPECT_EQ(1, folder->count("invoice1"));
}

TEST_F(SaveTest, AnEditedLineMayHoldItsStoredQuantityPlusWhatIsAvailable)
{
    addDocument({"INVN1000001", "0005"});
    // 2 bought, both on this stay's line: none available beyond the line.
    folder->exec("update product set pro_total = 0 where pro_no = 'P2'");
    folder->exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('X', 'P2', 2, 2)");
    addLine("INVN1000001", "P2", 2, 20);
    folder->exec("update invoice1 set cut_stock = '1', attrib = ''");
    Tmobile* w = open();
    w->BitBtn3Click();
    ASSERT_EQ(Mode::Edit, w->MYMODE2);

    // A quantity typed before the product is picked again is not the stored one.
    w->Edit5->setText("100");
    w->MaskEdit1KeyPress();
    EXPECT_QSTRING_EQ("2", w->Edit5->text());
    for (const char* qty : {"100", "3"}) {
        SCOPED_TRACE(qty);
        w->Edit5->setText(qty);
        w->Button2Click();
        EXPECT_QSTRING_EQ("จำนวนไม่พอ...", dialogs->lastText());
        EXPECT_QSTRING_EQ("2", folder->scalar("select pro_qty from invoice1").toString());
    }
    w->Edit5->setText("1");
    w->Button2Click();
    EXPECT_QSTRING_EQ("1", folder->scalar("select pro_qty from invoice1").toString());

    // Opened again: without a new pick the stored 1 and the 1 now free.
    w->BitBtn3Click();
    w->Edit5->setText("3");
    w->Button2Click();
    EXPECT_QSTRING_EQ("1", folder->scalar("select pro_qty from invoice1").toString());
    w->Edit5->setText("2");
    w->Button2Click();
    EXPECT_QSTRING_EQ("2", folder->scalar("select pro_qty from invoice1").toString());
}

TEST_F(SaveTest, ALineDiscountOutsideNoneToTheWholeAmountIsRefused)
{
    addDocument({"INVN1000001", "0005"});
    struct Case {
        const char* langque;
        const char* discount;
        const char* qty;
        const char* refusal;  // nullptr: posted
    } const cases[] = {
        {"0", "-10", "3", "ส่วนลดต้องอยู่ระหว่าง 0 ถึง 100 % ..."},
        {"1", "99999999999999", "3", "The discount must be from 0 to 100 % ..."},
        {"2", "100.01", "3", "ສ່ວນຫຼຸດຕ້ອງຢູ່ລະຫວ່າງ 0 ຫາ 100 % ..."},
        {"0", "100", "3", nullptr},
        {"0", "0", "-3", nullptr},  // a negative quantity corrects a charge
    };
    int posted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        Tmobile* w = open("1", c.langque);
        w->BitBtn1Click();
        w->MaskEdit1->setText("P1");
        w->MaskEdit1KeyPress();
        w->Edit5->setText(c.qty);
        w->Edit10->setText("-20");
        w->Edit6->setText(c.discount);
        dialogs->clear();
        w->Button2Click();
        if (c.refusal) {
            EXPECT_QSTRING_EQ(QString::fromUtf8(c.refusal), dialogs->lastText());
        } else {
            ++posted;
            EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        }
        EXPECT_EQ(posted, folder->count("invoice1"));
        w->close();
    }
    EXPECT_QSTRING_EQ("60", folder->scalar("select sum(price) from invoice1").toString());
}

TEST_F(SaveTest, EditAndDeleteOfLinesNeedThePermission)
{
    cmain::MPASS = 5;
    addDocument({"INVN1000001", "0005"});
    addLine("INVN1000001", "P1", 2, 100);
    folder->exec("update invoice set total = 200, sum_total = 200");
    folder->exec("insert into market (usrname, passwd, ac1) values ('boss', 'pw', 3), ('clerk', 'pw', 4)");
    Tmobile* w = open();
    ASSERT_FALSE(w->MPASS_EDIT);

    w->BitBtn2Click();
    EXPECT_TRUE(w->Panel20->isVisibleTo(w));
    EXPECT_TRUE(w->Edit16->text().isEmpty());
    EXPECT_FALSE(w->Button15->isVisibleTo(w));
    EXPECT_EQ(1, folder->count("invoice1"));

    struct Attempt {
        const char* user;
        const char* password;
    };
    for (const Attempt& a : {Attempt{"boss", "wrong"}, Attempt{"clerk", "pw"}, Attempt{"boss ", "pw"}}) {
        w->Edit16->setText(a.user);
        w->Edit20->setText(a.password);
        w->Button16Click();
        EXPECT_QSTRING_EQ("ไม่พบข้อมูลผู้มีอำนาจนี้...", dialogs->lastText()) << a.user;
        EXPECT_FALSE(w->MPASS_EDIT);
    }
    w->Edit16->setText("boss");
    w->Edit20->setText("pw");
    w->Button16Click();
    EXPECT_TRUE(w->MPASS_EDIT);
    EXPECT_TRUE(w->Button15->isVisibleTo(w));
    EXPECT_FALSE(w->Edit16->isVisibleTo(w));

    // A line added and the panel closed leave the grid's line to edit.
    w->BitBtn1Click();
    w->MaskEdit1->setText("P2");
    w->MaskEdit1KeyPress();
    w->Button1Click();

    // Edit a line: its quantity changes, the totals follow.
    w->BitBtn3Click();
    EXPECT_EQ(Mode::Edit, w->MYMODE2);
    EXPECT_QSTRING_EQ("P1", w->MaskEdit1->text());
    EXPECT_QSTRING_EQ("2", w->Edit5->text());
    w->Edit5->setText("4");
    w->Button2Click();
    EXPECT_QSTRING_EQ("4", folder->scalar("select pro_qty from invoice1").toString());
    EXPECT_QSTRING_EQ("400", header("total"));
    EXPECT_FALSE(w->Panel8->isVisibleTo(w));

    // Delete it: asked, then gone, the totals 0.
    dialogs->answer(dialogs::mrNo);
    w->BitBtn2Click();
    EXPECT_EQ(1, folder->count("invoice1"));
    dialogs->answer(dialogs::mrYes);
    w->BitBtn2Click();
    EXPECT_QSTRING_EQ("ต้องการลบข้อมูลนี้ ?", dialogs->lastText());
    EXPECT_EQ(0, folder->count("invoice1"));
    EXPECT_QSTRING_EQ("0", header("total"));
    EXPECT_EQ(0, w->DBGrid2->model()->rowCount());

    // Withdrawn, the next delete opens the panel again.
    w->Button15Click();
    EXPECT_FALSE(w->MPASS_EDIT);
    w->BitBtn2Click();
    EXPECT_TRUE(w->Panel20->isVisibleTo(w));
}

TEST_F(SaveTest, EditOfTheHeaderNeedsThePermission)
{
    cmain::MPASS = 4;
    addDocument({"INVN1000001", "0005"});
    folder->exec("insert into market (usrname, passwd, ac1) values ('boss', 'pw', 2)");
    Tmobile* w = open("0");
    w->SpeedButton4Click();
    EXPECT_EQ(Mode::Normal, w->MYMODE);
    EXPECT_TRUE(w->Panel20->isVisibleTo(w));
    w->Edit16->setText("boss");
    w->Edit20->setText("pw");
    w->Button16Click();
    w->Button17Click();  // closing the panel withdraws it again
    EXPECT_FALSE(w->MPASS_EDIT);
    w->SpeedButton4Click();
    EXPECT_EQ(Mode::Normal, w->MYMODE);
    w->Edit16->setText("boss");
    w->Edit20->setText("pw");
    w->Button16Click();
    w->SpeedButton4Click();
    EXPECT_EQ(Mode::Edit, w->MYMODE);
    EXPECT_FALSE(w->Combobox2->isEnabled());
    w->DBEdit3->setText("changed reference");
    w->Button88Click();
    EXPECT_QSTRING_EQ("changed reference", header("ref_order"));
    EXPECT_EQ(Mode::Normal, w->MYMODE);
    EXPECT_QSTRING_EQ("changed reference", w->DBEdit3->text());
}

// Edit opens the stay shown in its own room, not in the room the list of
// rooms begins with.
TEST_F(SaveTest, EditKeepsTheRoomOfTheStayShown)
{
    addDocument({"INVN1000001", "0005"});
    addDocument({"INVN1000002", "0001"});
    folder->exec("update invoice set acc_index = 5 where inv_no = 'INVN1000001'");
    Tmobile* w = open("0");
    ASSERT_QSTRING_EQ("0001", w->Combobox2->itemText(0));
    w->Combobox2->setCurrentIndex(w->Combobox2->findText("0005"));
    w->Combobox2CloseUp();
    ASSERT_QSTRING_EQ("INVN1000001", w->DBEdit2->text());

    w->SpeedButton4Click();
    EXPECT_EQ(Mode::Edit, w->MYMODE);
    EXPECT_QSTRING_EQ("0005", w->Combobox2->currentText());
    w->DBEdit3->setText("changed reference");
    w->Button88Click();
    EXPECT_QSTRING_EQ("changed reference", header("ref_order"));
    EXPECT_QSTRING_EQ("0005", header("accessory_no"));
    EXPECT_QSTRING_EQ("0001", header("accessory_no", "INVN1000002"));
}

// Two windows show one stay. A changes the reference and saves; B, which
// loaded the stay before, changes the bill discount and saves: B is refused
// in its language and shows the stay as stored, A's reference in it, so the
// clerk types the discount again and saves it over A's change.
TEST_F(SaveTest, AnEditOfAStayAnotherWindowSavedSinceItWasShownIsRefusedAndShowsTheStoredStay)
{
    const struct {
        const char* langque;
        const char* message;
    } cases[] = {
        {"0", "ใบสำคัญนี้ถูกแก้ไขจากเครื่องอื่นแล้ว ... ไม่ได้บันทึก แสดงข้อมูลล่าสุดแล้ว กรุณาแก้ไขใหม่อีกครั้ง"},
        {"1", "This document was changed at another desk. Nothing was saved: it is shown as stored now, "
              "please make your change again ..."},
        {"2", "ໃບສຳຄັນນີ້ຖືກແກ້ໄຂຈາກເຄື່ອງອື່ນແລ້ວ ... ບໍ່ໄດ້ບັນທຶກ ສະແດງຂໍ້ມູນລ່າສຸດແລ້ວ ກະລຸນາແກ້ໄຂໃໝ່ອີກຄັ້ງ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langque);
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        addDocument({"INVN1000001", "0005"});
        addLine("INVN1000001", "P1", 1, 100);  // the discount of 40 comes off it
        Tmobile* a = open("0", c.langque);
        Tmobile* b = open("0", c.langque);
        ASSERT_QSTRING_EQ("INVN1000001", b->T.TINV_NO);
        b->SpeedButton4Click();
        b->DBEdit6->setText("40");

        a->SpeedButton4Click();
        a->DBEdit3->setText("reference of A");
        a->Button88Click();
        ASSERT_QSTRING_EQ("reference of A", header("ref_order"));

        dialogs->clear();
        b->Button88Click();
        EXPECT_EQ(QStringList{QString::fromUtf8(c.message)}, dialogs->texts());
        EXPECT_QSTRING_EQ("reference of A", header("ref_order"));
        EXPECT_QSTRING_EQ("0", header("cust_disc"));
        EXPECT_EQ(Mode::Normal, b->MYMODE);
        EXPECT_FALSE(b->Button88->isEnabled());
        EXPECT_QSTRING_EQ("INVN1000001", b->DBEdit2->text());
        EXPECT_QSTRING_EQ("reference of A", b->DBEdit3->text());
        EXPECT_QSTRING_EQ("0", b->DBEdit6->text());

        b->SpeedButton4Click();
        b->DBEdit6->setText("40");
        dialogs->clear();
        b->Button88Click();
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        EXPECT_QSTRING_EQ("reference of A", header("ref_order"));
        EXPECT_QSTRING_EQ("40", header("cust_disc"));
    }
}

// The same from another process: its change is committed while this
// window's save waits for the file, and the save, checking inside its
// transaction, sees it.
TEST_F(SaveTest, AnEditIsRefusedWhenTheOtherDeskSavesTheStayWhileTheSaveWaits)
{
    addDocument({"INVN1000001", "0005"});
    Tmobile* w = open("0");
    w->SpeedButton4Click();
    w->DBEdit6->setText("40");
    OtherDesk desk(folder->databaseFile());
    desk.holdWriteLock({"update invoice set ref_order = 'other desk', time_end = '13/03/2026', time_all = 4"});
    desk.commitWhenWaiting(w->Database1);
    w->Button88Click();
    ASSERT_TRUE(desk.committed());
    EXPECT_QSTRING_EQ("ใบสำคัญนี้ถูกแก้ไขจากเครื่องอื่นแล้ว ... ไม่ได้บันทึก แสดงข้อมูลล่าสุดแล้ว กรุณาแก้ไขใหม่อีกครั้ง",
                      dialogs->lastText());
    EXPECT_QSTRING_EQ("other desk", header("ref_order"));
    EXPECT_QSTRING_EQ("13/03/2026", header("time_end"));
    EXPECT_QSTRING_EQ("0", header("cust_disc"));
    EXPECT_EQ(Mode::Normal, w->MYMODE);
    EXPECT_QSTRING_EQ("other desk", w->DBEdit3->text());
    EXPECT_EQ(QDate(2026, 3, 13), w->DateTimePicker2->date());
}

// A due date typed by hand under the term "M" is the user's: a document
// date typed again afterwards or a customer taken from the register leaves
// it as typed. A date that is no date computes no due date.
TEST_F(SaveTest, ADueDateTypedByHandOutlivesLaterChangesOfTheHeader)
{
    Tmobile* w = newStay("0006");
    w->ComboBox1->setCurrentIndex(24);
    w->ComboBox1CloseUp();
    w->DBEdit4->setText("01/05/2026");
    w->DBEdit1->setText("11/03/2026");
    w->DBEdit1Exit();
    EXPECT_QSTRING_EQ("01/05/2026", w->DBEdit4->text());
    EXPECT_FALSE(w->DBEdit4->isReadOnly());
    cRef_Cust_Sql::PickedCustomer picked;
    picked.cust_no = QStringLiteral("0000001");
    picked.cust_name = QStringLiteral("Alpha");
    picked.cust_disc = QStringLiteral("0");
    w->takeCustomer(picked);
    EXPECT_QSTRING_EQ("01/05/2026", w->DBEdit4->text());

    w->DBEdit1->setText("31/02/2026");
    w->DBEdit1Exit();
    w->ComboBox1->setCurrentIndex(5);
    w->ComboBox1CloseUp();
    EXPECT_QSTRING_EQ("01/05/2026", w->DBEdit4->text());
    EXPECT_TRUE(dialogs->shown().empty());

    w->ComboBox1->setCurrentIndex(24);
    w->ComboBox1CloseUp();
    w->DBEdit1->setText("11/03/2026");
    w->DBEdit1Exit();
    dialogs->type(QStringLiteral("000001"));
    w->Button88Click();
    EXPECT_QSTRING_EQ("11/03/2026", header("inv_date"));
    EXPECT_QSTRING_EQ("01/05/2026", header("due_date"));
}

}  // namespace

// The bill discount is refused, naming it, below zero, as no amount, and
// above the total of the lines the stay holds when saved; nothing is stored
// and the discount field has the focus. A new stay has no lines yet: its
// discount goes in with it, the total below zero until the lines come.
TEST_F(SaveTest, ABillDiscountBelowZeroOrAboveTheTotalIsRefusedNamingIt)
{
    const struct {
        const char* langque;
        const char* message;
    } languages[] = {{"0", "ข้อมูล ส่วนลดรวม ไม่ถูกต้อง ..."}, {"1", "Total Discount Error ..."}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.langque);
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        folder->exec("update accessory set fg_use = '0'");
        Tmobile* fresh = newStay("0005", "1", l.langque);
        fresh->DBEdit6->setText("10");
        saveFirst(fresh);
        EXPECT_FALSE(dialogs->texts().contains(QString::fromUtf8(l.message)));
        EXPECT_EQ(Mode::Normal, fresh->MYMODE);
        EXPECT_QSTRING_EQ("10", header("cust_disc"));
        EXPECT_QSTRING_EQ("-10", header("sum_total"));
        fresh->close();
        folder->exec("delete from invoice");
        folder->exec("update que set que_inv_n = ''");
        folder->exec("update accessory set fg_use = '0'");

        addDocument({"INVN1000001", "0005"});
        addLine("INVN1000001", "P1", 2, 50);
        Tmobile* w = openShown("0");
        myVar::M_LANGQUE = QString::fromLatin1(l.langque);
        w->SpeedButton4Click();
        for (const char* discount : {"-1", "abc", "100.01", "1e20"}) {
            SCOPED_TRACE(discount);
            w->DBEdit6->setText(discount);
            dialogs->clear();
            w->Button88Click();
            EXPECT_EQ(QStringList{QString::fromUtf8(l.message)}, dialogs->texts());
            EXPECT_TRUE(w->DBEdit6->hasFocus());
            EXPECT_EQ(Mode::Edit, w->MYMODE);
            EXPECT_QSTRING_EQ("0", header("cust_disc"));
            EXPECT_QSTRING_EQ("0", header("sum_total"));
        }
        w->DBEdit6->setText("100");
        dialogs->clear();
        w->Button88Click();
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        EXPECT_QSTRING_EQ("100", header("cust_disc"));
        EXPECT_QSTRING_EQ("0", header("sum_total"));
    }
}

// A customer's standing discount, taken with the customer register as the
// picker, or a discount agreed at check-in, typed after the customer's code,
// goes in with the new stay in one save; the room charge for the three
// nights follows with the discount off it, and the stay is paid.
TEST_F(SaveTest, ACheckInWithADiscountIsOneSaveThenTheRoomChargeThenPayment)
{
    enum class Way { Picked, Typed, Agreed };
    for (const Way way : {Way::Picked, Way::Typed, Way::Agreed}) {
        SCOPED_TRACE(way == Way::Picked  ? "the standing discount of a customer picked"
                     : way == Way::Typed ? "the standing discount of a customer typed by code"
                                         : "a discount agreed at check-in");
        folder->exec(way == Way::Agreed ? "update customer set cust_disc = 0 where cust_no = '0000001'"
                                        : "update customer set cust_disc = 100 where cust_no = '0000001'");
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        folder->exec("update que set que_inv_n = ''");
        folder->exec("update accessory set fg_use = '0'");
        reports->clear();
        Tmobile* w = open("1");
        w->SpeedButton1Click();
        chooseRoom(w, "0005");
        setNights(w, "10/03/2026", "12/03/2026");
        w->Button23Click();
        if (w->PageControl1->currentWidget() == w->status)
            w->Button18Click();
        if (way == Way::Picked) {
            w->Button10Click();
            QPointer<TRef_Cust_Sql> picker = cRef_Cust_Sql::Ref_Cust_Sql;
            ASSERT_FALSE(picker.isNull());
            picker->close();
        } else {
            w->Edit2->setText("0000001");
            w->Edit2KeyPress();
            if (way == Way::Agreed) {
                EXPECT_QSTRING_EQ("0", w->DBEdit6->text());
                w->DBEdit6->setText("100");
            }
        }
        ASSERT_QSTRING_EQ("0000001", w->Edit2->text());
        ASSERT_QSTRING_EQ("100", w->DBEdit6->text());
        dialogs->clear();
        saveFirst(w);
        EXPECT_FALSE(dialogs->texts().contains(QString::fromUtf8("ข้อมูล ส่วนลดรวม ไม่ถูกต้อง ...")));
        EXPECT_EQ(Mode::Normal, w->MYMODE);
        ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
        EXPECT_QSTRING_EQ("100", header("cust_disc"));
        EXPECT_QSTRING_EQ("-100", header("sum_total"));
        EXPECT_QSTRING_EQ("-100.00", w->Panel3->text());

        w->BitBtn1Click();
        w->Button21Click();
        w->findChild<QPushButton*>("Button25")->click();
        ASSERT_QSTRING_EQ("1200", w->Edit10->text());
        w->Button2Click();
        w->Button1Click();
        EXPECT_QSTRING_EQ("3", folder->scalar("select pro_qty from invoice1 where pro_type = 0").toString());
        EXPECT_QSTRING_EQ("3500", header("sum_total"));
        EXPECT_QSTRING_EQ("3,500.00", w->Panel3->text());

        w->Button20Click();
        EXPECT_QSTRING_EQ("3,500.00", w->Edit22->text());
        w->Edit21->setText("3500");
        w->Edit21KeyPress();
        EXPECT_QSTRING_EQ("0.00", w->Label61->text());
        w->Button19Click();
        EXPECT_QSTRING_EQ("0", header("fg_clear"));
        EXPECT_QSTRING_EQ("0", roomUse("0005"));
        ASSERT_EQ(1u, reports->count());
        EXPECT_TRUE(reports->texts().contains("3,500.00"));
        w->close();
    }
}

// Another desk saved a bill discount of 10 on the stay this window shows
// with none. A line posted or deleted here shows the stored header in its
// fields and takes it as loaded: an Edit then Save is not refused as
// changed at another desk.
TEST_F(SaveTest, ALineWriteShowsTheHeaderAsStoredAndTakesItAsLoaded)
{
    for (const bool deleting : {false, true}) {
        SCOPED_TRACE(deleting ? "line delete" : "line post");
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        addDocument({"INVN1000001", "0005"});
        addLine("INVN1000001", "P1", 2, 50);
        addLine("INVN1000001", "P1", 1, 50);
        Tmobile* w = open("0");
        ASSERT_QSTRING_EQ("0", w->DBEdit6->text());
        folder->exec("update invoice set cust_disc = 10, ref_order = 'other desk'");

        if (deleting) {
            dialogs->answer(dialogs::mrYes);
            w->BitBtn2Click();
        } else {
            w->BitBtn1Click();
            postProduct(w, "P1", "1");
            w->Button1Click();
        }
        EXPECT_QSTRING_EQ("10", w->DBEdit6->text());
        EXPECT_QSTRING_EQ("other desk", w->DBEdit3->text());
        EXPECT_QSTRING_EQ("10.00", w->Label19->text());

        w->SpeedButton4Click();
        w->Memo2->setPlainText("after the line");
        dialogs->clear();
        w->Button88Click();
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        EXPECT_EQ(Mode::Normal, w->MYMODE);
        EXPECT_QSTRING_EQ("after the line", header("rem"));
        EXPECT_QSTRING_EQ("10", header("cust_disc"));
    }
}
