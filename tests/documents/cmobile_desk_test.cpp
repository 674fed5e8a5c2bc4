// A stay from the front desk's side, as the user goes through it with the
// window shown: what the user sees of the line panel and the price levels,
// the fields that offer their text for typing over, and what is left on the
// screen once the last open stay is paid, and reopening it for more lines.

#include "cmobile_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace {

class DeskTest : public StayScreenTest {
protected:
    void SetUp() override
    {
        StayScreenTest::SetUp();
        addCustomer("0000001", "Alpha");
        folder->exec("insert into product (pro_no, pro_name, pro_unit, pro_sprice, cut_stock, "
                     "tax_rate, pro_total) values ('P1', 'Water', 'btl', 20, '0', 0, 0)");
        folder->exec("update accessory set acc_price1 = 1800, acc_price2 = 2250, acc_price3 = "
                     "2700, acc_price4 = 1620, acc_price5 = 1440 where accessory_no = '0003'");
    }

    static QPushButton* priceButton(Tmobile* w, const char* name)
    {
        return w->findChild<QPushButton*>(name);
    }
};

TEST_F(DeskTest, AStayFromCheckInToDelete)
{
    Tmobile* w = openShown("1");
    w->SpeedButton1Click();
    chooseRoom(w, "0003");
    setNights(w, "10/03/2026", "12/03/2026");
    w->Button23Click();
    w->Edit2->setText("0000001");
    w->Edit2KeyPress();
    dialogs->type(QStringLiteral("000001"));
    w->Button88Click();
    ASSERT_QSTRING_EQ("INVN1000001", w->T.TINV_NO);
    EXPECT_QSTRING_EQ("1", roomUse("0003"));

    // The room charge: the price levels show their whole captions.
    w->BitBtn1Click();
    QCoreApplication::processEvents();
    w->Button21Click();
    QCoreApplication::processEvents();
    for (const char* name : {"Button22", "Button24", "Button25", "Button26", "Button27"}) {
        QPushButton* b = priceButton(w, name);
        EXPECT_GE(b->width(), b->sizeHint().width()) << name << " " << b->text().toStdString();
        EXPECT_TRUE(w->Panel18->rect().contains(b->geometry())) << name;
    }
    EXPECT_QSTRING_EQ("ราคา &1 1800", priceButton(w, "Button22")->text());
    priceButton(w, "Button24")->click();
    EXPECT_QSTRING_EQ("2250", w->Edit10->text());
    w->Button2Click();

    // A product: the available quantity stands in the panel, beside its
    // caption, not over the product list.
    w->MaskEdit1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Edit1->isVisibleTo(w));
    EXPECT_FALSE(w->Edit1->geometry().intersects(w->DBGrid3->geometry()));
    w->MaskEdit1->setText("P1");
    w->MaskEdit1KeyPress();
    w->Edit5->setText("2");
    w->Edit5Exit();
    w->Button2Click();
    w->Button1Click();
    EXPECT_QSTRING_EQ("6790", header("total"));

    // Paying: the amount received offers its "0" for typing over.
    w->Button20Click();
    QCoreApplication::processEvents();
    EXPECT_QSTRING_EQ("0", w->Edit21->selectedText());
    EXPECT_FALSE(w->Edit22->hasSelectedText());
    w->Edit21->setText("7000");
    w->Edit21KeyPress();
    EXPECT_QSTRING_EQ("210.00", w->Label61->text());
    w->Button19Click();
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_QSTRING_EQ("0", roomUse("0003"));
    ASSERT_EQ(1u, reports->count());
    EXPECT_TRUE(reports->texts().contains("ใบเสร็จรับเงิน"));

    // No open stay is left: nothing of the paid room stays on the screen,
    // and there is nothing to edit or delete.
    EXPECT_EQ(0, w->q_master.rowCount());
    EXPECT_TRUE(w->Combobox2->currentText().isEmpty());
    EXPECT_TRUE(w->Label48->text().isEmpty());
    EXPECT_TRUE(w->lblRoomType->text().isEmpty());
    EXPECT_FALSE(w->SpeedButton4->isEnabled());
    EXPECT_FALSE(w->SpeedButton3->isEnabled());

    // Reopened from the edit screen, paid again and deleted with its lines.
    Tmobile* e = openShown("0");
    e->Combobox2->setCurrentText("0003");
    e->Combobox2CloseUp();
    ASSERT_QSTRING_EQ("INVN1000001", e->T.TINV_NO);
    EXPECT_QSTRING_EQ("ห้อง 0003", e->Label48->text());
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
    dialogs->answer(dialogs::mrYes);
    e->Button13Click();
    EXPECT_QSTRING_EQ("1", header("fg_clear"));
    EXPECT_QSTRING_EQ("1", roomUse("0003"));
    // Reopened to take more lines: the line buttons are back, the customer
    // picker is not offered while only browsing.
    EXPECT_TRUE(e->BitBtn1->isVisible());
    EXPECT_TRUE(e->BitBtn2->isVisible());
    EXPECT_TRUE(e->Image1->isEnabled());
    EXPECT_FALSE(e->Button10->isEnabled());
    e->Button13Click();  // open already: refused, browsing as before
    EXPECT_QSTRING_EQ("มีการใช้งานอยู่ ไม่สามารถทำรายการได้...", dialogs->lastText());
    EXPECT_TRUE(e->BitBtn1->isVisible());
    EXPECT_FALSE(e->Button10->isEnabled());
    e->Button20Click();
    e->Button19Click();
    EXPECT_QSTRING_EQ("0", header("fg_clear"));
    EXPECT_TRUE(e->Button13->isEnabled());  // paid: it can be reopened again
    for (int i = 0; i < 2; ++i) {
        dialogs->answer(dialogs::mrYes);
        e->BitBtn2Click();
    }
    EXPECT_EQ(0, folder->count("invoice1"));
    dialogs->answer(dialogs::mrYes).answer(dialogs::mrYes);
    e->SpeedButton3Click();
    EXPECT_EQ(0, folder->count("invoice"));
    EXPECT_QSTRING_EQ("", folder->scalar("select que_inv_n from que").toString());
    EXPECT_TRUE(e->Label48->text().isEmpty());
    EXPECT_FALSE(e->SpeedButton3->isEnabled());
}

TEST_F(DeskTest, FieldsReachedFromTheKeyboardOfferTheirTextButAClickPlacesTheCursor)
{
    Tmobile* w = openShown("1");
    w->SpeedButton1Click();
    chooseRoom(w, "0003");
    // Enter moves from the reference to the discount, whose "0" is typed over.
    w->DBEdit3->setFocus();
    QCoreApplication::processEvents();
    emit w->DBEdit3->returnPressed();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->DBEdit6->hasFocus());
    EXPECT_QSTRING_EQ("0", w->DBEdit6->selectedText());

    w->DBEdit3->setFocus(Qt::MouseFocusReason);
    w->DBEdit6->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->DBEdit6->hasSelectedText());

    // Keys typed ahead, before the Enter's work is done, type over as well.
    w->DBEdit3->setFocus();
    QCoreApplication::processEvents();
    emit w->DBEdit3->returnPressed();
    QTest::keyClicks(w->DBEdit6, QStringLiteral("15"));
    QCoreApplication::processEvents();
    EXPECT_QSTRING_EQ("15", w->DBEdit6->text());
    EXPECT_FALSE(w->DBEdit6->hasSelectedText());
}

}  // namespace
