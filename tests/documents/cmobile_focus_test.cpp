// Where the focus goes as the user moves through the stay screen's header:
// fields that only move on while browsing, the staff list's colour, and the
// first night that always hands over to the last night; and a whole check-in,
// a sale line and a payment typed with the keyboard alone.

#include "cmobile_fixture.h"
#include "key_walk.h"

#include <QTest>

#include <QApplication>
#include <QCoreApplication>

namespace {

class FocusTest : public StayScreenTest {
protected:
    static void focus(QWidget* widget, Qt::FocusReason reason = Qt::MouseFocusReason)
    {
        widget->setFocus(reason);
        QCoreApplication::processEvents();
    }
    static bool focused(QWidget* widget)
    {
        const QWidget* f = QApplication::focusWidget();
        return f == widget || (f != nullptr && widget->isAncestorOf(f));
    }
};

TEST_F(FocusTest, TermAndStaffListsPassTheFocusOnWhileBrowsing)
{
    addDocument({"INVN1000001"});
    Tmobile* w = openShown("0");
    ASSERT_TRUE(w->isActiveWindow());
    ASSERT_EQ(Mode::Normal, w->MYMODE);
    const int term = w->ComboBox1->currentIndex();

    focus(w->ComboBox1);
    EXPECT_TRUE(focused(w->DBEdit4));
    // Browsing keeps the stored term: the list never held the focus to change it.
    EXPECT_EQ(term, w->ComboBox1->currentIndex());

    focus(w->ComboBox3);
    EXPECT_TRUE(focused(w->DBEdit3));
}

TEST_F(FocusTest, TermAndStaffListsKeepTheFocusWhileAddingAndTheStaffListLightsUp)
{
    Tmobile* w = openShown("1");
    w->SpeedButton1Click();
    chooseRoom(w, "0001");
    ASSERT_EQ(Mode::Add, w->MYMODE);

    focus(w->ComboBox1);
    EXPECT_TRUE(focused(w->ComboBox1));
    // Choosing "M" hands over to the due date, now open for typing.
    w->ComboBox1->setCurrentIndex(24);
    w->ComboBox1CloseUp();
    QCoreApplication::processEvents();
    EXPECT_TRUE(focused(w->DBEdit4));
    EXPECT_FALSE(w->DBEdit4->isReadOnly());

    focus(w->ComboBox3);
    EXPECT_TRUE(focused(w->ComboBox3));
    EXPECT_TRUE(w->ComboBox3->styleSheet().contains("yellow"));
    focus(w->DBEdit3);
    EXPECT_TRUE(w->ComboBox3->styleSheet().contains("white"));
}

TEST_F(FocusTest, LeavingTheFirstNightGoesToTheLastNight)
{
    Tmobile* w = openShown("1");
    w->SpeedButton1Click();
    chooseRoom(w, "0001");
    ASSERT_TRUE(w->DateTimePicker2->isEnabled());

    // Clicked or tabbed away, the first night hands over to the last night.
    for (Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        focus(w->DateTimePicker1);
        ASSERT_TRUE(focused(w->DateTimePicker1));
        focus(w->DBEdit3, reason);
        EXPECT_TRUE(focused(w->DateTimePicker2)) << reason;
    }

    // The calendar popping up is not leaving it.
    focus(w->DateTimePicker1);
    focus(w->DBEdit3, Qt::PopupFocusReason);
    EXPECT_TRUE(focused(w->DBEdit3));

    // Going on from the last night is free.
    focus(w->DateTimePicker2);
    focus(w->DBEdit3);
    EXPECT_TRUE(focused(w->DBEdit3));
}

class KeyWalkTest : public FocusTest {
protected:
    void SetUp() override
    {
        FocusTest::SetUp();
        addCustomer("0000001", "Alpha");
        folder->exec("insert into product (pro_no, pro_name, pro_unit, pro_sprice, pro_sp2, "
                     "pro_sp3, pro_sp4, pro_sp5, cut_stock, tax_rate, warn_term, lot_default, "
                     "pro_total) values ('P1', 'Breakfast', 'set', 100, 90, 80, 70, 60, '0', 7, "
                     "'', '', 0)");
    }

    // Add pressed with Enter: the room-name list opens holding the focus.
    Tmobile* addWithKeys()
    {
        Tmobile* w = openShown("1");
        focus(w->SpeedButton1, Qt::TabFocusReason);
        walkKeys({{w->SpeedButton1, Qt::Key_Return, w->DBGrid5}});
        return w;
    }

    // From the room-name list to a checked room and a customer, by keys.
    void checkInWithKeys(Tmobile* w)
    {
        walkKeys({{w->DBGrid5, Qt::Key_Down, w->DBGrid5}});
        roomAndNightsWithKeys(w);
        QTest::keyClicks(w->Edit2, QStringLiteral("0000001"));
        walkKeys({{w->Edit2, Qt::Key_Return, w->Button88}});
    }

    // The room-name list's current room taken, the nights passed and the
    // booking check pressed: the customer code is next.
    static void roomAndNightsWithKeys(Tmobile* w)
    {
        walkKeys({{w->DBGrid5, Qt::Key_Return, w->Combobox2},
                  {w->Combobox2, Qt::Key_Return, w->DateTimePicker1},
                  {w->DateTimePicker1, Qt::Key_Return, w->DateTimePicker2},
                  {w->DateTimePicker2, Qt::Key_Return, w->Button23},
                  {w->Button23, Qt::Key_Return, w->Edit2}});
    }

    // A check-in typed and saved with Enter, the line panel opened with
    // Enter on its add button: the code field is next. Returns the number.
    QString linePanelWithKeys(Tmobile* w)
    {
        checkInWithKeys(w);
        dialogs->type(QStringLiteral("000001"));
        walkKeys({{w->Button88, Qt::Key_Return, w->DBEdit2}});
        giveFocus(w->BitBtn1);
        walkKeys({{w->BitBtn1, Qt::Key_Return, w->MaskEdit1}});
        dialogs->clear();
        return w->DBEdit2->text();
    }

    // The widget is on `panel`'s page and under it, without being on it.
    static bool covered(const QWidget* widget, const QWidget* panel)
    {
        const QWidget* page = panel->parentWidget();
        if (widget == panel || panel->isAncestorOf(widget) || !page->isAncestorOf(widget))
            return false;
        return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()).intersects(panel->geometry());
    }
};

TEST_F(KeyWalkTest, TheRoomListAfterAddIsWorkedWithTheKeyboard)
{
    Tmobile* w = addWithKeys();
    ASSERT_TRUE(w->Panel26->isVisible());
    QAbstractItemModel* rooms = w->DBGrid5->model();
    ASSERT_GE(rooms->rowCount(), 2);
    EXPECT_EQ(0, w->DBGrid5->currentIndex().row());

    // Tab leaves the list for its button, and back again; no cell walking.
    walkKeys({{w->DBGrid5, Qt::Key_Tab, w->Button29}, {w->Button29, Qt::Key_Backtab, w->DBGrid5}});
    EXPECT_EQ(0, w->DBGrid5->currentIndex().row());

    // No field hidden under the list is reached by Shift+Tab or Tab.
    for (int key : {Qt::Key_Backtab, Qt::Key_Tab}) {
        w->DBGrid5->setFocus();
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
            const QWidget* now = QApplication::focusWidget();
            ASSERT_FALSE(covered(now, w->Panel26)) << now->objectName().toStdString();
        }
    }

    // Down moves, Enter takes the row as a double-click does.
    w->DBGrid5->setFocus();
    walkKeys({{w->DBGrid5, Qt::Key_Down, w->DBGrid5}});
    const QString second = w->ListRoomName.record(1).value("accessory_no").toString();
    walkKeys({{w->DBGrid5, Qt::Key_Return, w->Combobox2}});
    EXPECT_FALSE(w->Panel26->isVisible());
    EXPECT_QSTRING_EQ(second, w->Combobox2->currentText());
    EXPECT_TRUE(w->Panel17->isEnabled());
    EXPECT_TRUE(w->PageControl2->isEnabled());
}

TEST_F(KeyWalkTest, EscClosesTheRoomListAsItsCloseButtonDoes)
{
    Tmobile* w = addWithKeys();
    const QString first = w->ListRoomName.record(0).value("accessory_no").toString();
    walkKeys({{w->DBGrid5, Qt::Key_Escape, w->Combobox2}});
    EXPECT_FALSE(w->Panel26->isVisible());
    EXPECT_QSTRING_EQ(first, w->Combobox2->currentText());
    EXPECT_TRUE(w->PageControl2->isEnabled());
}

TEST_F(KeyWalkTest, ACheckInTypedWithEnterIsSaved)
{
    Tmobile* w = addWithKeys();
    checkInWithKeys(w);
    EXPECT_QSTRING_EQ("Alpha", w->Edit3->text());
    const QString room = w->Combobox2->currentText();

    // The header's Enter order, ending on Save, which Enter presses.
    focus(w->DBEdit1);
    walkKeys({{w->DBEdit1, Qt::Key_Return, w->ComboBox1},
              {w->ComboBox1, Qt::Key_Return, w->DBEdit4},
              {w->DBEdit4, Qt::Key_Return, w->ComboBox3},
              {w->ComboBox3, Qt::Key_Return, w->DBEdit3},
              {w->DBEdit3, Qt::Key_Return, w->DBEdit6},
              {w->DBEdit6, Qt::Key_Return, w->Button88}});
    dialogs->type(QStringLiteral("000001"));
    walkKeys({{w->Button88, Qt::Key_Return, w->DBEdit2}});
    ASSERT_EQ(1, folder->count("invoice"));
    EXPECT_QSTRING_EQ(room, header("accessory_no", w->DBEdit2->text()));
    EXPECT_QSTRING_EQ("0000001", header("cust_no", w->DBEdit2->text()));
    // Back to browsing: the line buttons are open.
    EXPECT_TRUE(w->BitBtn1->isVisible());
}

TEST_F(KeyWalkTest, ASaleLineAndAPaymentTypedWithEnter)
{
    Tmobile* w = addWithKeys();
    checkInWithKeys(w);
    dialogs->type(QStringLiteral("000001"));
    walkKeys({{w->Button88, Qt::Key_Return, w->DBEdit2}});
    const QString invNo = w->DBEdit2->text();

    // The line panel: code, lot, second detail, quantity, unit, price,
    // discount, OK; OK posts and the panel waits for the next code.
    focus(w->BitBtn1, Qt::TabFocusReason);
    walkKeys({{w->BitBtn1, Qt::Key_Return, w->MaskEdit1}});
    QTest::keyClicks(w->MaskEdit1, QStringLiteral("P1"));
    walkKeys({{w->MaskEdit1, Qt::Key_Return, w->DBEdit17},
              {w->DBEdit17, Qt::Key_Return, w->DBEdit18},
              {w->DBEdit18, Qt::Key_Return, w->Edit5}});
    QTest::keyClicks(w->Edit5, QStringLiteral("2"));
    walkKeys({{w->Edit5, Qt::Key_Return, w->Edit7},
              {w->Edit7, Qt::Key_Return, w->Edit10},
              {w->Edit10, Qt::Key_Return, w->Edit6},
              {w->Edit6, Qt::Key_Return, w->Button2},
              {w->Button2, Qt::Key_Return, w->MaskEdit1}});
    ASSERT_EQ(1, folder->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", invNo}}).toInt());
    EXPECT_EQ(2, folder->scalar("select pro_qty from invoice1 where inv_no = :n", {{":n", invNo}}).toDouble());

    // The product list: Enter takes its row and goes on to the lot.
    w->DBGrid3->setFocus();
    walkKeys({{w->DBGrid3, Qt::Key_Return, w->DBEdit17}});
    EXPECT_QSTRING_EQ("Breakfast", w->Edit8->text());
    focus(w->Button1, Qt::TabFocusReason);
    walkKeys({{w->Button1, Qt::Key_Return, w->DBGrid2}});
    EXPECT_FALSE(w->Panel8->isVisible());

    // The cash tab: amount due, amount received, pay and close.
    focus(w->Button20, Qt::TabFocusReason);
    walkKeys({{w->Button20, Qt::Key_Return, w->Edit21}});
    focus(w->Edit22);
    walkKeys({{w->Edit22, Qt::Key_Return, w->Edit21}});
    QTest::keyClicks(w->Edit21, QStringLiteral("500"));
    walkKeys({{w->Edit21, Qt::Key_Return, w->Button19}});
    walkKeys({{w->Button19, Qt::Key_Return, w->Combobox2}});
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("0", header("fg_clear", invNo));
}

// A quantity that is no number is refused at its own Enter once, named by
// its caption as OK names it, and keeps the focus with its text offered for
// typing over; typed again, Enter goes on to the unit and posts nothing.
TEST_F(KeyWalkTest, AQuantityThatIsNoNumberIsRefusedOnceAtItsEnter)
{
    Tmobile* w = addWithKeys();
    const QString invNo = linePanelWithKeys(w);
    QTest::keyClicks(w->MaskEdit1, QStringLiteral("P1"));
    walkKeys({{w->MaskEdit1, Qt::Key_Return, w->DBEdit17},
              {w->DBEdit17, Qt::Key_Return, w->DBEdit18},
              {w->DBEdit18, Qt::Key_Return, w->Edit5}});
    const QString price = w->Edit10->text();
    dialogs->clear();
    QTest::keyClicks(w->Edit5, QStringLiteral("1x"));
    ASSERT_QSTRING_EQ("1x", w->Edit5->text());
    walkKeys({{w->Edit5, Qt::Key_Return, w->Edit5}});
    EXPECT_EQ(QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง จำนวน")}, dialogs->texts());
    EXPECT_QSTRING_EQ("1x", w->Edit5->text());
    EXPECT_QSTRING_EQ(price, w->Edit10->text());
    EXPECT_QSTRING_EQ("1x", w->Edit5->selectedText()) << "the refused quantity is not offered for typing over";

    dialogs->clear();
    QTest::keyClicks(w->Edit5, QStringLiteral("3"));
    walkKeys({{w->Edit5, Qt::Key_Return, w->Edit7}});
    EXPECT_EQ(QStringList{}, dialogs->texts());
    EXPECT_QSTRING_EQ("3", w->Edit5->text());
    EXPECT_EQ(0, folder->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", invNo}}).toInt());
}

// The permission panel lies over no control of the window, and Tab and
// Shift+Tab walk its fields both ways.
TEST_F(FocusTest, ThePermissionPanelCoversNothingAndIsWalkedBothWays)
{
    addDocument({"INVN1000001"});
    Tmobile* w = openShown("0");
    w->MPASS_EDIT = false;
    w->BitBtn3Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->Panel20->isVisible());
    ASSERT_TRUE(focused(w->Edit16));
    const QRect panel(w->Panel20->mapTo(w, QPoint(0, 0)), w->Panel20->size());
    for (QWidget* control : w->findChildren<QWidget*>()) {
        if (control == w->Panel20 || w->Panel20->isAncestorOf(control) || control->isAncestorOf(w->Panel20)
            || !control->isVisible() || control->focusPolicy() == Qt::NoFocus)
            continue;
        EXPECT_FALSE(panel.intersects(QRect(control->mapTo(w, QPoint(0, 0)), control->size())))
            << "the panel covers " << control->objectName().toStdString();
    }
    const std::vector<QWidget*> order = {w->Edit16, w->Edit20, w->Button16, w->Button17};
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focused(order[i])) << i;
    }
    for (size_t i = order.size() - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(focused(order[i - 1])) << i - 1;
    }
}

TEST_F(KeyWalkTest, TheCustomerListIsWalkedWithEnter)
{
    addCustomer("0000002", "Beta");
    Tmobile* w = addWithKeys();
    roomAndNightsWithKeys(w);
    // An empty code opens the customer list on its search text.
    walkKeys({{w->Edit2, Qt::Key_Return, w->Edit26}});
    EXPECT_EQ(w->fine_cust_mobile, w->PageControl1->currentWidget());
    QTest::keyClicks(w->Edit26, QStringLiteral("0000002"));
    walkKeys({{w->Edit26, Qt::Key_Return, w->Button7}, {w->Button7, Qt::Key_Return, w->Button88}});
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("Beta", w->Edit3->text());

    // In the list itself Enter leads to the take button, Esc goes back
    // without a customer.
    w->Edit2->clear();
    giveFocus(w->Edit2);
    walkKeys({{w->Edit2, Qt::Key_Return, w->Edit26}});
    giveFocus(w->DBGrid1);
    dialogs->clear();
    walkKeys({{w->DBGrid1, Qt::Key_Down, w->DBGrid1},
              {w->DBGrid1, Qt::Key_Return, w->Button7},
              {w->Button7, Qt::Key_Backtab, w->DBGrid1},
              {w->DBGrid1, Qt::Key_Escape, w->Edit2}});
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("Beta", w->Edit3->text());
}

// The customer list opens with the focus in its search text: Esc there goes
// back as Cancel does, with the customer as it was.
TEST_F(KeyWalkTest, EscInTheCustomerListsSearchTextLeavesTheList)
{
    Tmobile* w = addWithKeys();
    roomAndNightsWithKeys(w);
    walkKeys({{w->Edit2, Qt::Key_Return, w->Edit26}});
    ASSERT_EQ(w->fine_cust_mobile, w->PageControl1->currentWidget());
    QTest::keyClicks(w->Edit26, QStringLiteral("00"));
    walkKeys({{w->Edit26, Qt::Key_Escape, w->Edit2}});
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_TRUE(w->Panel2->isVisible());
    EXPECT_QSTRING_EQ("", w->Edit3->text());
}

TEST_F(KeyWalkTest, TheSearchTabIsWalkedWithEnter)
{
    addDocument({"INVN1000001"});
    addDocument({"INVN1000002", "0002"});
    Tmobile* w = openShown("0");
    giveFocus(w->SpeedButton5);
    walkKeys({{w->SpeedButton5, Qt::Key_Return, w->Edit15}});
    QTest::keyClicks(w->Edit15, QStringLiteral("INVN1000002"));
    walkKeys({{w->Edit15, Qt::Key_Return, w->DBGrid4}, {w->DBGrid4, Qt::Key_Return, w->Button6}});
    QTest::keyClick(w->Button6, Qt::Key_Return);
    EXPECT_EQ(w->TabSheet1, w->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("INVN1000002", w->DBEdit2->text());
}

TEST_F(KeyWalkTest, TheAgentListOpensOnItsFirstRowAndEnterTakesIt)
{
    folder->exec("insert into broker (broker_no, broker_name) values ('A01', 'Andaman Tours'), "
                 "('A02', 'Bangkok Travel')");
    Tmobile* w = addWithKeys();
    roomAndNightsWithKeys(w);
    giveFocus(w->Button31);
    walkKeys({{w->Button31, Qt::Key_Return, w->DBGrid7}});
    EXPECT_EQ(0, w->DBGrid7->currentIndex().row());
    walkKeys({{w->DBGrid7, Qt::Key_Down, w->DBGrid7}, {w->DBGrid7, Qt::Key_Return, w->Button31}});
    EXPECT_FALSE(w->Panel27->isVisible());
    EXPECT_QSTRING_EQ("Bangkok Travel", w->Edit24->text());
    EXPECT_QSTRING_EQ("A02", w->T.TBROKER_NO);

    // Esc leaves the list as it found the stay: the agent taken stays, the
    // row Esc stood on is not taken.
    walkKeys({{w->Button31, Qt::Key_Return, w->DBGrid7},
              {w->DBGrid7, Qt::Key_Up, w->DBGrid7},
              {w->DBGrid7, Qt::Key_Escape, w->Button31}});
    EXPECT_FALSE(w->Panel27->isVisible());
    EXPECT_QSTRING_EQ("Bangkok Travel", w->Edit24->text());
    EXPECT_QSTRING_EQ("A02", w->T.TBROKER_NO);
}

// A row reached with the arrows and taken with Enter is the customer taken,
// by code or by name, even when two customers share the name.
TEST_F(KeyWalkTest, TheCustomerListTakesTheRowChosenWithTheArrows)
{
    addCustomer("0000002", "Beta");
    addCustomer("0000003", "Beta");
    Tmobile* w = addWithKeys();
    roomAndNightsWithKeys(w);
    walkKeys({{w->Edit2, Qt::Key_Return, w->Edit26}});
    giveFocus(w->DBGrid1);
    dialogs->clear();
    walkKeys({{w->DBGrid1, Qt::Key_Down, w->DBGrid1},
              {w->DBGrid1, Qt::Key_Return, w->Button7},
              {w->Button7, Qt::Key_Return, w->Button88}});
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("0000002", w->Edit2->text());
    EXPECT_QSTRING_EQ("Beta", w->Edit3->text());

    // Listed by name: the second Beta, reached with the arrows and taken
    // with Tab and Enter on the button.
    w->Edit2->clear();
    giveFocus(w->Edit2);
    walkKeys({{w->Edit2, Qt::Key_Return, w->Edit26}});
    w->RadioGroup2->setItemIndex(1);
    w->RadioGroup2Click();
    giveFocus(w->DBGrid1);
    dialogs->clear();
    walkKeys({{w->DBGrid1, Qt::Key_Down, w->DBGrid1}, {w->DBGrid1, Qt::Key_Down, w->DBGrid1}});
    // The second of the two, the one a search by the name would not find.
    ASSERT_QSTRING_EQ("0000003", w->list_cust.record(w->DBGrid1->currentIndex().row()).value("cust_no").toString());
    walkKeys({{w->DBGrid1, Qt::Key_Tab, w->Button7}, {w->Button7, Qt::Key_Return, w->Button88}});
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("0000003", w->Edit2->text());
}

// A product chosen in the line panel's list with the arrows and Enter offers
// what its stock holds, as its code typed would, and a line of all of it
// posts.
TEST_F(KeyWalkTest, AProductChosenFromTheListOffersItsStock)
{
    folder->exec("insert into product (pro_no, pro_name, pro_unit, pro_sprice, pro_sp2, pro_sp3, pro_sp4, "
                 "pro_sp5, cut_stock, tax_rate, warn_term, lot_default, pro_total) values ('P2', 'Rice', "
                 "'kg', 40, 40, 40, 40, 40, '1', 7, '', '', 50)");
    Tmobile* w = addWithKeys();
    const QString invNo = linePanelWithKeys(w);
    giveFocus(w->DBGrid3);
    walkKeys({{w->DBGrid3, Qt::Key_Down, w->DBGrid3}, {w->DBGrid3, Qt::Key_Return, w->DBEdit17}});
    EXPECT_QSTRING_EQ("Rice", w->Edit8->text());
    EXPECT_QSTRING_EQ("คงเหลือ : 50", w->Label15->text());
    walkKeys({{w->DBEdit17, Qt::Key_Return, w->DBEdit18}, {w->DBEdit18, Qt::Key_Return, w->Edit5}});
    w->Edit5->selectAll();
    QTest::keyClicks(w->Edit5, QStringLiteral("50"));
    walkKeys({{w->Edit5, Qt::Key_Return, w->Edit7},
              {w->Edit7, Qt::Key_Return, w->Edit10},
              {w->Edit10, Qt::Key_Return, w->Edit6},
              {w->Edit6, Qt::Key_Return, w->Button2},
              {w->Button2, Qt::Key_Return, w->MaskEdit1}});
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_EQ(50, folder->scalar("select pro_qty from invoice1 where inv_no = :n", {{":n", invNo}}).toDouble());
}

// The code typed and left without Enter, the quantity and the price typed
// in fields reached with the mouse, OK clicked: the line holds what was typed.
TEST_F(KeyWalkTest, ATypedPriceBesideACodeNotLookedUpIsPosted)
{
    Tmobile* w = addWithKeys();
    const QString invNo = linePanelWithKeys(w);
    QTest::keyClicks(w->MaskEdit1, QStringLiteral("P1"));
    for (const auto& [field, typed] : {std::pair{w->Edit5, "12"}, std::pair{w->Edit10, "52.5"}}) {
        giveFocus(field, Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(typed));
    }
    giveFocus(w->Edit6, Qt::MouseFocusReason);
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    const auto line = [&](const char* column) {
        return folder->scalar(QStringLiteral("select %1 from invoice1 where inv_no = :n").arg(QLatin1String(column)),
                              {{":n", invNo}})
            .toString();
    };
    EXPECT_QSTRING_EQ("P1", line("pro_no"));
    EXPECT_QSTRING_EQ("12", line("pro_qty"));
    EXPECT_QSTRING_EQ("52.5", line("unit_price"));
}

TEST_F(KeyWalkTest, TheRemarkMemoHandsTabOn)
{
    Tmobile* w = addWithKeys();
    checkInWithKeys(w);
    focus(w->Memo2, Qt::TabFocusReason);
    QTest::keyClick(w->Memo2, Qt::Key_Tab);
    EXPECT_FALSE(hasFocusWithin(w->Memo2));
    EXPECT_FALSE(w->Memo2->toPlainText().contains(QLatin1Char('\t')));
}

}  // namespace
