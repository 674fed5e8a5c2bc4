// The stay screen's cash tab, reopening and deleting, and its print buttons.

#include "cmobile_fixture.h"
#include "other_desk.h"

#include <QApplication>

namespace {

class PaymentTest : public StayScreenTest {
protected:
    // An open stay of room 0005 with one line, of 750 unless said.
    void openStay(double quantity = 3, double price = 250)
    {
        addCustomer("0000001", "Alpha");
        Doc d{"INVN1000001", "0005"};
        d.sum_total = quantity * price;
        addDocument(d);
        addLine("INVN1000001", "P1", quantity, price);
    }

    // Paid while another desk posts a line of 350 to the stay of 1,800 (the
    // other desk's write waits for the payment's); true when that write went
    // through.
    bool payWhileAnotherDeskPosts(Tmobile* w)
    {
        OtherDesk desk(folder->databaseFile());
        desk.holdWriteLock({"insert into invoice1 (inv_no, pro_no, pro_type, pro_qty, unit_price, discount, "
                            "tax_rate, stk_post) values ('INVN1000001', 'P9', 1, 1, 350, 0, 0, 1)",
                            "update invoice set total = 2150, sum_total = 2150"});
        desk.commitWhenWaiting(w->Database1);
        w->Button19Click();
        return desk.committed();
    }

    // 2,150 received and paid: no change, the stay closed, and the bill
    // printed after it says 2,150.00.
    void pay2150(Tmobile* w)
    {
        w->Edit21->setText("2150");
        w->Edit21KeyPress();
        EXPECT_QSTRING_EQ("0.00", w->Label61->text());
        w->Button19Click();
        EXPECT_QSTRING_EQ("0", header("fg_clear"));
        EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
        ASSERT_EQ(1u, reports->count());
        EXPECT_TRUE(reports->texts().contains("2,150.00"));
    }
};

TEST_F(PaymentTest, PayingByCardClosesTheStayFreesTheRoomAndPrintsTheBill)
{
    openStay();
    Tmobile* w = open("1");
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    w->Button20Click();
    EXPECT_EQ(w->cash, w->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("750.00", w->Edit22->text());

    w->Edit21->setText("-1");
    w->Edit21KeyPress();
    EXPECT_QSTRING_EQ("จำนวนเงินที่ชำระไม่ถูกต้อง...", dialogs->lastText());
    EXPECT_QSTRING_EQ("0.00", w->Edit21->text());
    w->Edit21->setText("500");
    w->Edit21KeyPress();
    EXPECT_QSTRING_EQ("-250.00", w->Label61->text());

    w->RadioGroup5->setItemIndex(1);
    w->Edit23->setText(" 4111-22 ");
    w->Button19Click();
    EXPECT_QSTRING_EQ("1", header("pay_type"));
    EXPECT_QSTRING_EQ(" 4111-22 ", header("card_no"));
    EXPECT_QSTRING_EQ("4111-22", header("rem"));
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_QSTRING_EQ("0", header("fg_use"));
    EXPECT_QSTRING_EQ("0", roomUse("0005"));
    // Opened to add: the bill is previewed after payment.
    ASSERT_EQ(1u, reports->count());
    EXPECT_TRUE(reports->texts().contains("INVN1000001"));
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    // The add screen moves on: no open stay is left.
    EXPECT_EQ(0, w->q_master.rowCount());
}

// What the money type cannot hold, or what is no number, is refused on the
// cash tab in its own words, and never reaches the stored header.
TEST_F(PaymentTest, AnAmountReceivedBeyondTheMoneyRangeOrNoNumberIsRefused)
{
    openStay();
    for (const char* langque : {"0", "1", "2"}) {
        SCOPED_TRACE(langque);
        Tmobile* w = open("0", langque);
        w->Button20Click();
        for (const char* typed : {"1e20", "abc", "NaN", "-1e20"}) {
            SCOPED_TRACE(typed);
            dialogs->clear();
            w->Edit21->setText(QString::fromLatin1(typed));
            w->Edit21KeyPress();
            EXPECT_EQ(QStringList{"จำนวนเงินที่ชำระไม่ถูกต้อง..."}, dialogs->texts());
            EXPECT_QSTRING_EQ("0.00", w->Edit21->text());
        }
        w->Button30Click();
        w->SpeedButton4Click();
        w->Button88Click();
        EXPECT_QSTRING_EQ("0", header("cash"));
        w->close();
    }
}

// Lines of 100 and 50, a bill discount of 150, the 100 line deleted: the
// delete stands and the amount due is below zero. The cash tab takes no
// amount and the payment, by cash or by card, stores nothing: the box names
// the bill discount, in the screen's language.
TEST_F(PaymentTest, NothingIsPaidWhileTheAmountDueIsBelowZero)
{
    const struct {
        const char* langque;
        const char* message;
    } cases[] = {
        {"0", "ยอดที่ต้องชำระต่ำกว่าศูนย์ : ส่วนลดรวม มากกว่ายอดของรายการ ... ยังไม่ได้ปิดบัญชี กรุณาแก้ไข ส่วนลดรวม ก่อน"},
        {"1", "The amount due is below zero: the Total Discount is more than the lines' total ... It is not paid: "
              "correct the Total Discount first"},
        {"2", "ຍອດທີ່ຕ້ອງຊຳລະຕ່ຳກວ່າສູນ : ສ່ວນຫຼຸດລວມ ຫຼາຍກວ່າຍອດຂອງລາຍການ ... ຍັງບໍ່ໄດ້ປິດບັນຊີ ກະລຸນາແກ້ໄຂ ສ່ວນຫຼຸດລວມ ກ່ອນ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langque);
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        folder->exec("delete from customer");
        addCustomer("0000001", "Alpha");
        Doc d{"INVN1000001", "0005"};
        d.cust_disc = 150;
        addDocument(d);
        addLine("INVN1000001", "P1", 1, 100);
        addLine("INVN1000001", "P2", 1, 50);
        Tmobile* w = open("1", c.langque);
        ASSERT_QSTRING_EQ("P1", w->DBGrid2->model()->index(0, 0).data().toString());
        w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 0));
        dialogs->answer(dialogs::mrYes);
        w->BitBtn2Click();
        ASSERT_EQ(1, folder->count("invoice1"));
        EXPECT_QSTRING_EQ("-100", header("sum_total"));

        w->Button20Click();
        EXPECT_QSTRING_EQ("-100.00", w->Edit22->text());
        dialogs->clear();
        w->Edit21->setText("0");
        w->Edit21KeyPress();
        EXPECT_EQ(QStringList{QString::fromUtf8(c.message)}, dialogs->texts());
        EXPECT_QSTRING_EQ("0", w->Label61->text());
        for (const int payType : {0, 1}) {
            SCOPED_TRACE(payType);
            w->RadioGroup5->setItemIndex(payType);
            w->Edit23->setText(payType == 1 ? "4111-22" : "");
            dialogs->clear();
            w->Button19Click();
            EXPECT_EQ(QStringList{QString::fromUtf8(c.message)}, dialogs->texts());
            EXPECT_EQ(w->cash, w->PageControl1->currentWidget());
            EXPECT_QSTRING_EQ("1", header("fg_clear"));
            EXPECT_QSTRING_EQ("", header("card_no"));
            EXPECT_QSTRING_EQ("1", roomUse("0005"));
            EXPECT_EQ(0u, reports->count());
        }
        w->close();
    }
}

// A price the money type cannot hold is refused at the line panel, nothing
// stored; a stay the program took near the edge of the range is saved again
// and paid, and no box speaks in the program's own words.
TEST_F(PaymentTest, AStayNearTheEdgeOfTheMoneyRangeIsSavedAgainAndPaid)
{
    addCustomer("0000001", "Alpha");
    addProduct("P9", "Hall", "day", 1);
    addDocument({"INVN1000001", "0005"});
    Tmobile* w = open("1");
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    const auto postAt = [&](const char* price) {
        w->BitBtn1Click();
        w->MaskEdit1->setText("P9");
        w->MaskEdit1KeyPress();
        w->Edit5->setText("1");
        w->Edit5Exit();
        w->Edit10->setText(QString::fromLatin1(price));
        w->Button2Click();
        w->Button1Click();
    };
    postAt("950000000000000");
    EXPECT_EQ(0, folder->count("invoice1"));
    postAt("900000000000000");
    postAt("100000000000000");
    EXPECT_EQ(1, folder->count("invoice1"));
    EXPECT_DOUBLE_EQ(900000000000000.0, folder->scalar("select sum_total from invoice").toDouble());

    w->SpeedButton4Click();
    w->Button88Click();
    EXPECT_EQ(Mode::Normal, w->MYMODE);
    w->Button20Click();
    EXPECT_QSTRING_EQ("900,000,000,000,000.00", w->Edit22->text());
    w->Edit21->setText("900000000000001");
    w->Edit21KeyPress();
    EXPECT_QSTRING_EQ("1.00", w->Label61->text());
    w->Button19Click();
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    // The bill after the payment: the total in figures, too large for words.
    ASSERT_EQ(1u, reports->count());
    EXPECT_TRUE(reports->texts().contains("900,000,000,000,000.00"));
    for (const QString& text : dialogs->texts())
        EXPECT_FALSE(text.contains("overflow", Qt::CaseInsensitive) || text.contains("beyond")) << text.toStdString();
}

TEST_F(PaymentTest, AnEditScreenPrintsNothingAfterPaymentAndAnotherOpenStayKeepsTheRoom)
{
    openStay();
    addDocument({"INVN1000002", "0005"});  // another open stay of the room
    Tmobile* w = open("0");
    w->DBNavigatorPrior->click();
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    w->Button20Click();
    w->Button19Click();
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", roomUse("0005"));
    EXPECT_EQ(0u, reports->count());
}

TEST_F(PaymentTest, AnEditSavedAfterTheOtherWindowPaidKeepsTheCardDetail)
{
    openStay();
    Tmobile* editing = open("0");
    ASSERT_QSTRING_EQ("INVN1000001", editing->T.TINV_NO);
    editing->SpeedButton4Click();
    editing->DBEdit3->setText("group A");

    Tmobile* paying = open("0");
    paying->Button20Click();
    paying->RadioGroup5->setItemIndex(1);
    paying->Edit23->setText("VISA 4111");
    paying->Button19Click();

    editing->Button88Click();
    EXPECT_QSTRING_EQ("group A", header("ref_order"));
    EXPECT_QSTRING_EQ("VISA 4111", header("rem"));
    EXPECT_QSTRING_EQ("VISA 4111", header("card_no"));
    EXPECT_QSTRING_EQ("VISA 4111", editing->Memo2->toPlainText());

    // The user's own remark is written; a later one of the other desk then
    // outlives a save that leaves the remark alone.
    editing->SpeedButton4Click();
    editing->Memo2->setPlainText("late arrival");
    editing->Button88Click();
    EXPECT_QSTRING_EQ("late arrival", header("rem"));
    folder->exec("update invoice set rem = 'VISA 5555', card_no = 'VISA 5555'");
    editing->SpeedButton4Click();
    editing->Button88Click();
    EXPECT_QSTRING_EQ("VISA 5555", header("rem"));
}

// Two windows show a stay of 1,800; the other posts a line of 350. The cash
// tab asks for the total stored now, and the change is worked out from it.
TEST_F(PaymentTest, TheCashTabAsksForTheTotalStoredWhenItOpens)
{
    openStay(1, 1800);
    addProduct("P9", "Dinner", "set", 350);
    Tmobile* paying = open("1");
    Tmobile* posting = open("1");
    ASSERT_QSTRING_EQ("1,800.00", paying->Panel3->text());

    posting->BitBtn1Click();
    posting->MaskEdit1->setText("P9");
    posting->MaskEdit1KeyPress();
    posting->Button2Click();
    ASSERT_QSTRING_EQ("2150", header("sum_total"));

    paying->Button20Click();
    EXPECT_QSTRING_EQ("2,150.00", paying->Edit22->text());
    pay2150(paying);
}

// A line posted at another desk after the cash tab opened: the payment is
// refused with the new amount, in the screen's language, and the tab stays
// asking for it; paid again, the stay closes.
TEST_F(PaymentTest, APaymentAfterTheOtherDeskChangedTheTotalIsRefusedWithTheNewAmount)
{
    const struct {
        const char* langque;
        const char* message;
    } cases[] = {
        {"0", "ยอดเงินของใบสำคัญนี้ถูกเปลี่ยนจากเครื่องอื่น ยังไม่ได้ปิดบัญชี ตรวจสอบจำนวนเงินแล้วทำรายการใหม่อีกครั้ง ... "
              "ยอดที่ต้องชำระตอนนี้ : 2,150.00"},
        {"1", "The total of this bill was changed at another desk. It is not paid yet: check the amount and pay "
              "again ... Amount due now : 2,150.00"},
        {"2", "ຍອດເງິນຂອງໃບສຳຄັນນີ້ຖືກປ່ຽນຈາກເຄື່ອງອື່ນ ຍັງບໍ່ໄດ້ປິດບັນຊີ ກວດສອບຈຳນວນເງິນແລ້ວເຮັດລາຍການໃໝ່ອີກຄັ້ງ ... "
              "ຍອດທີ່ຕ້ອງຊຳລະຕອນນີ້ : 2,150.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langque);
        folder->exec("delete from invoice");
        folder->exec("delete from invoice1");
        folder->exec("delete from customer");
        openStay(1, 1800);
        Tmobile* w = open("1", c.langque);
        w->Button20Click();
        ASSERT_QSTRING_EQ("1,800.00", w->Edit22->text());
        w->Edit21->setText("2000");
        w->Edit21KeyPress();
        ASSERT_QSTRING_EQ("200.00", w->Label61->text());

        dialogs->clear();
        ASSERT_TRUE(payWhileAnotherDeskPosts(w));
        EXPECT_EQ(QStringList{QString::fromUtf8(c.message)}, dialogs->texts());
        EXPECT_QSTRING_EQ("1", header("fg_clear"));
        EXPECT_QSTRING_EQ("1", roomUse("0005"));
        EXPECT_EQ(0u, reports->count());
        EXPECT_EQ(w->cash, w->PageControl1->currentWidget());
        EXPECT_QSTRING_EQ("2,150.00", w->Edit22->text());
        EXPECT_QSTRING_EQ("-150.00", w->Label61->text());

        pay2150(w);
        reports->clear();
    }
}

// The change worked out again after that refusal is the amount received as
// it was typed, every digit of it: a double would read it at 15 significant
// digits and show 92233720366397.80.
TEST_F(PaymentTest, TheChangeAfterARefusedPaymentKeepsEveryDigitReceived)
{
    openStay(1, 1800);
    Tmobile* w = open("1", "1");
    w->Button20Click();
    w->Edit21->setText("92233720368547.75");
    w->Edit21KeyPress();
    ASSERT_QSTRING_EQ("92233720366747.75", w->Label61->text());

    ASSERT_TRUE(payWhileAnotherDeskPosts(w));
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("92233720366397.75", w->Label61->text());
}

TEST_F(PaymentTest, LeavingTheCashTabWritesNothing)
{
    openStay();
    Tmobile* w = open();
    w->Button20Click();
    w->Button30Click();
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
}

TEST_F(PaymentTest, ReopeningAClosedStay)
{
    addDocument({"INVN1000001", "0005", "0"});
    addDocument({"INVN1000002", "0006", "1"});
    Tmobile* w = open("0");
    w->Combobox2->setCurrentText("0005");
    w->Combobox2CloseUp();
    ASSERT_TRUE(w->Button13->isEnabled());

    dialogs->answer(dialogs::mrNo);
    w->Button13Click();
    EXPECT_QSTRING_EQ("ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ",
                      dialogs->lastText());
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_FALSE(w->DBNavigator1->isEnabled());
    EXPECT_TRUE(w->Button88->isEnabled());
    // Save after a declined reopen writes nothing.
    w->Button88Click();
    EXPECT_QSTRING_EQ("0", header("fg_clear"));

    dialogs->answer(dialogs::mrYes);
    w->Button13Click();
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", header("fg_use"));
    EXPECT_QSTRING_EQ("1", roomUse("0005"));
    EXPECT_TRUE(w->DBNavigator1->isEnabled());
    EXPECT_FALSE(w->Button88->isEnabled());
    EXPECT_QSTRING_EQ("red", lampColour(w->Shape6));

    // An open stay is not reopened.
    dialogs->clear();
    w->Button13Click();
    EXPECT_EQ(QStringList{"มีการใช้งานอยู่ ไม่สามารถทำรายการได้..."}, dialogs->texts());
}

// The stay shown closed was reopened or deleted at the other desk before
// the reopen was confirmed: the screen says so and shows the room as it is.
TEST_F(PaymentTest, AReopenOfAStayChangedAtTheOtherDeskSaysWhatIsTheMatter)
{
    const struct {
        const char* name;
        const char* otherDesk;
        const char* message;
        const char* fgClear;
    } cases[] = {
        {"reopened", "update invoice set fg_clear = '1' where inv_no = 'INVN1000001'",
         "มีการใช้งานอยู่ ไม่สามารถทำรายการได้...", "1"},
        {"deleted", "delete from invoice where inv_no = 'INVN1000001'", "ไม่มีรายการให้ปรับสถานะ...", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder->exec("delete from invoice");
        addDocument({"INVN1000001", "0005", "0"});
        Tmobile* w = open("0");
        w->Combobox2->setCurrentText("0005");
        w->Combobox2CloseUp();
        ASSERT_QSTRING_EQ("0", w->T.TFG_CLEAR);

        folder->exec(c.otherDesk);
        dialogs->clear();
        dialogs->answer(dialogs::mrYes);
        w->Button13Click();
        EXPECT_EQ((QStringList{"ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ",
                               QString::fromUtf8(c.message)}),
                  dialogs->texts());
        EXPECT_QSTRING_EQ(c.fgClear, header("fg_clear"));
        EXPECT_TRUE(w->DBNavigator1->isEnabled());
        EXPECT_FALSE(w->Button88->isEnabled());
    }
}

// The stay shown open was paid at another desk since: the reopen goes by
// the stored state, asks, and reopens it.
TEST_F(PaymentTest, AStayPaidAtTheOtherDeskSinceItWasShownCanBeReopened)
{
    addDocument({"INVN1000001", "0005", "1"});
    Tmobile* w = open("0");
    ASSERT_QSTRING_EQ("1", w->T.TFG_CLEAR);
    folder->exec("update invoice set fg_clear = '0', fg_use = '0'");
    folder->exec("update accessory set fg_use = '0' where accessory_no = '0005'");
    dialogs->answer(dialogs::mrYes);
    w->Button13Click();
    EXPECT_EQ(QStringList{"ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. "}, dialogs->texts());
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", roomUse("0005"));
    EXPECT_QSTRING_EQ("1", w->T.TFG_CLEAR);
}

// A new guest took the room since the stay was paid: the reopen asks the
// question a new stay's save asks, No leaves the stay paid.
TEST_F(PaymentTest, AReopenIntoARoomAnotherStayHoldsAsksFirst)
{
    addDocument({"INVN1000001", "0005", "0"});
    Tmobile* w = open("0");
    w->Combobox2->setCurrentText("0005");
    w->Combobox2CloseUp();
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    addDocument({"INVN1000002", "0005", "1"});
    const QString question = "ห้องนี้มีผู้เข้าพักอยู่แล้ว ใบสำคัญที่ : INVN1000002  "
                             "ต้องการให้เข้าพักห้องเดียวกันด้วยหรือไม่ ?";

    dialogs->answer(dialogs::mrYes).answer(dialogs::mrNo);
    w->Button13Click();
    EXPECT_EQ((QStringList{"ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ", question}),
              dialogs->texts());
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_QSTRING_EQ("0", header("fg_use"));
    EXPECT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    EXPECT_TRUE(w->DBNavigator1->isEnabled());
    EXPECT_FALSE(w->Button88->isEnabled());

    dialogs->clear();
    dialogs->answer(dialogs::mrYes).answer(dialogs::mrYes);
    w->Button13Click();
    EXPECT_QSTRING_EQ(question, dialogs->lastText());
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", header("fg_clear", "INVN1000002"));
    EXPECT_QSTRING_EQ("1", roomUse("0005"));
}

TEST_F(PaymentTest, ALaoScreenAsksInEnglish)
{
    addDocument({"INVN1000001", "0005", "0"});
    Tmobile* w = open("0", "2");
    dialogs->answer(dialogs::mrNo);
    w->Button13Click();
    EXPECT_QSTRING_EQ("Confirm Edit Room status back to IN USE ... ", dialogs->lastText());
    dialogs->answer(dialogs::mrNo);
    w->SpeedButton3Click();
    EXPECT_QSTRING_EQ("Confirm Delete Yes or No ? ", dialogs->lastText());
}

TEST_F(PaymentTest, DeletingAsksTwiceAndNeedsAClosedStayWithoutLines)
{
    cmain::MPASS = 5;
    folder->exec("insert into market (usrname, passwd, ac1) values ('boss', 'pw', 3)");
    const int id = addBooking("0005", "10/03/2026", "12/03/2026", "0");
    Doc d{"INVN1000002", "0005", "1"};
    d.book_id = id;
    addDocument({"INVN1000001", "0007", "0"});
    addDocument(d);
    folder->exec("update que set que_inv_n = 'INVN1000002'");
    addLine("INVN1000002", "P1", 1, 100);
    Tmobile* w = open("0");
    w->Combobox2->setCurrentText("0005");
    w->Combobox2CloseUp();
    ASSERT_QSTRING_EQ("INVN1000002", w->T.TINV_NO);

    // Without the permission the panel opens.
    w->SpeedButton3Click();
    EXPECT_TRUE(w->Panel20->isVisibleTo(w));
    w->Edit16->setText("boss");
    w->Edit20->setText("pw");
    w->Button16Click();

    dialogs->answer(dialogs::mrYes);
    w->SpeedButton3Click();
    EXPECT_QSTRING_EQ("ยังไม่ปิดบัญชี  ไม่สามารถลบข้อมูลได้...", dialogs->lastText());
    folder->exec("update invoice set fg_clear = '0' where inv_no = 'INVN1000002'");
    w->Combobox2CloseUp();
    dialogs->answer(dialogs::mrYes);
    w->SpeedButton3Click();
    EXPECT_QSTRING_EQ("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...", dialogs->lastText());
    folder->exec("delete from invoice1");
    w->Combobox2CloseUp();

    // The second question answered No keeps the document.
    dialogs->answer(dialogs::mrYes).answer(dialogs::mrNo);
    w->SpeedButton3Click();
    EXPECT_QSTRING_EQ("ยืนยันการลบใบสำคัญ .. ", dialogs->lastText());
    EXPECT_EQ(2, folder->count("invoice"));

    dialogs->answer(dialogs::mrYes).answer(dialogs::mrYes);
    w->SpeedButton3Click();
    EXPECT_EQ(1, folder->count("invoice"));
    EXPECT_QSTRING_EQ("INVN1000001", folder->scalar("select que_inv_n from que").toString());
    EXPECT_QSTRING_EQ("0", roomUse("0005"));
    EXPECT_QSTRING_EQ("0", folder->scalar("select fg_book from h_booking_detail").toString());
    // The refilled room list starts at the room still on a document.
    EXPECT_QSTRING_EQ("0007", w->Combobox2->currentText());
    EXPECT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    // The busy pointer of the counter rewrite is gone again.
    EXPECT_EQ(nullptr, QApplication::overrideCursor());
}

TEST_F(PaymentTest, PrintButtonsPrintTheDocumentShown)
{
    openStay();
    addDocument({"INVN1000002", "0006"});
    Tmobile* w = open("0");
    w->Combobox2->setCurrentText("0005");
    w->Combobox2CloseUp();
    w->Button14Click();
    ASSERT_EQ(1u, reports->count());
    EXPECT_TRUE(reports->texts().contains("ใบแจ้งหนี้"));
    EXPECT_TRUE(reports->texts().contains("INVN1000001"));
    w->Button5Click();
    ASSERT_EQ(2u, reports->count());
    EXPECT_TRUE(reports->texts().contains("ใบเสร็จรับเงิน"));
    w->Button33Click();
    ASSERT_EQ(3u, reports->count());
    EXPECT_TRUE(reports->texts().contains("ใบเข้าพัก"));
    EXPECT_TRUE(reports->texts().contains("0005"));
}

}  // namespace
