// The stay screen on a real display with a window manager, each test on the
// screen's first opening in a fresh process: the keyboard reaches every
// field the clerk sees and nothing hidden, a click gives a field the focus,
// and Shift+Tab walks back past the fields that only hand the focus on.

#include "display_support.h"
#include "documents/cmobile_fixture.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

class StayDisplayTest : public StayScreenTest {
protected:
    // The stay window as the menu opens it: created and shown, its first
    // activation left to the window system.
    Tmobile* openFirst(const char* para)
    {
        myVar::M_PARA = QString::fromLatin1(para);
        myVar::M_LANGQUE = QStringLiteral("0");
        auto* w = new Tmobile;
        windows.push_back(w);
        EXPECT_TRUE(display::showActive(w));
        return w;
    }
};

TEST_F(StayDisplayTest, FirstOpeningOfTheAddWindowTakesTabAndClicksOnEveryHeaderField)
{
    Tmobile* w = openFirst("1");
    display::clickOn(w->SpeedButton1);
    chooseRoom(w, "0001");
    ASSERT_TRUE(display::waitFor([w] { return w->MYMODE == Mode::Add; }));

    // The fields an Add opens for typing once the room is chosen.
    const QList<QWidget*> header = {w->DBEdit1, w->DateTimePicker2, w->DBEdit3, w->DBEdit6, w->Memo2};
    display::expectClicksFocus(header);
    w->DBEdit1->setFocus(Qt::OtherFocusReason);
    display::expectWholeTabOrder(header);
    // Typing goes where the click put the focus.
    display::clickOn(w->DBEdit3);
    ASSERT_TRUE(display::hasFocus(w->DBEdit3)) << display::nameOf(QApplication::focusWidget()).toStdString();
    w->DBEdit3->clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("RQ7"));
    EXPECT_EQ(QStringLiteral("RQ7"), w->DBEdit3->text());
}

TEST_F(StayDisplayTest, FirstOpeningOfTheEditWindowTakesTabAndClicks)
{
    addDocument({"INVN1000001"});
    Tmobile* w = openFirst("0");
    ASSERT_EQ(Mode::Normal, w->MYMODE);
    w->MPASS_EDIT = true;
    display::clickOn(w->SpeedButton4);
    ASSERT_TRUE(display::waitFor([w] { return w->MYMODE == Mode::Edit; }));

    const QList<QWidget*> header = {w->DBEdit1, w->DBEdit3, w->DBEdit6, w->Memo2};
    display::expectClicksFocus(header);
    w->DBEdit1->setFocus(Qt::OtherFocusReason);
    display::expectWholeTabOrder(header);
}

TEST_F(StayDisplayTest, ShiftTabWalksBackPastTheTermAndStaffWhileBrowsing)
{
    addDocument({"INVN1000001"});
    Tmobile* w = openFirst("0");
    ASSERT_EQ(Mode::Normal, w->MYMODE);

    // Forward, the term and the staff list hand the focus on.
    w->DBEdit1->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(display::focusComesTo(w->DBEdit1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(display::focusComesTo(w->DBEdit4)) << display::nameOf(QApplication::focusWidget()).toStdString();

    // Backward, they pass it on to the control before them, never forward
    // again: the due date back to the date past the term, the remark back
    // to the last night past the staff.
    const std::vector<std::pair<QWidget*, QWidget*>> backwards = {{w->DBEdit4, w->DBEdit1},
                                                                  {w->DBEdit3, w->DateTimePicker2}};
    for (const auto& [from, to] : backwards) {
        from->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(display::focusComesTo(from)) << display::nameOf(from).toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(display::focusComesTo(to)) << "Shift+Tab from " << display::nameOf(from).toStdString() << " reached "
                                           << display::nameOf(QApplication::focusWidget()).toStdString() << ", not "
                                           << display::nameOf(to).toStdString();
    }
}

TEST_F(StayDisplayTest, TheLinePanelsFirstOpeningHidesNoTabStopAndEscClosesIt)
{
    addDocument({"INVN1000001"});
    Tmobile* w = openFirst("0");
    w->MPASS_EDIT = true;
    display::clickOn(w->BitBtn1);
    ASSERT_TRUE(display::waitFor([w] { return w->Panel8->isVisible(); }));
    ASSERT_TRUE(display::focusComesTo(w->MaskEdit1)) << display::nameOf(QApplication::focusWidget()).toStdString();

    // Shift+Tab from the code field never reaches a button under the panel.
    display::expectBacktabInView(3);
    w->MaskEdit1->setFocus(Qt::OtherFocusReason);
    display::expectWholeTabOrder({w->MaskEdit1});

    w->MaskEdit1->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(display::focusComesTo(w->MaskEdit1));
    QTest::keyClick(w->MaskEdit1, Qt::Key_Escape);
    EXPECT_TRUE(display::waitFor([w] { return !w->Panel8->isVisible(); })) << "Esc left the line panel open";
    EXPECT_TRUE(display::focusComesTo(w->DBGrid2));
}

TEST_F(StayDisplayTest, EscOnTheCashTabGoesBackAsCancelDoes)
{
    addDocument({.inv_no = "INVN1000001", .sum_total = 1800});
    Tmobile* w = openFirst("0");
    display::clickOn(w->Button20);
    ASSERT_EQ(w->cash, w->PageControl1->currentWidget());
    ASSERT_TRUE(display::hasFocus(w->Edit21));
    QTest::keyClicks(w->Edit21, QStringLiteral("500"));
    QTest::keyClick(w->Edit21, Qt::Key_Escape);
    EXPECT_TRUE(display::waitFor([w] { return w->PageControl1->currentWidget() == w->TabSheet1; }));
    EXPECT_DOUBLE_EQ(0, folder->stored("invoice", "cash", "inv_no", "INVN1000001").toDouble())
        << "Esc took the amount";
}

TEST_F(StayDisplayTest, ARefusedSaveSendsTheFocusToTheFieldAtFault)
{
    Tmobile* w = openFirst("1");
    display::clickOn(w->SpeedButton1);
    chooseRoom(w, "0001");
    ASSERT_TRUE(display::waitFor([w] { return w->MYMODE == Mode::Add; }));
    w->ComboBox3->setEditText(QString());
    display::clickOn(w->Button88);
    EXPECT_EQ(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."), dialogs->lastText());
    EXPECT_TRUE(display::focusComesTo(w->ComboBox3)) << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
}

// What the clerk types after a refusal replaces what the field held, the
// box answered with Enter as at the desk: the focus comes back to the field
// with the window's activation, or stays on it.
TEST_F(StayDisplayTest, AnAmountRetypedAfterARefusalReplacesTheRefusedOne)
{
    addDocument({.inv_no = "INVN1000001", .sum_total = 1800});
    Tmobile* w = openFirst("0");
    dialogs::setHandler(nullptr);
    display::clickOn(w->Button20);
    ASSERT_TRUE(display::hasFocus(w->Edit21));
    display::typeHere(QStringLiteral("abc"));
    display::pressEnterOnTheNextBox();
    QTest::keyClick(w->Edit21, Qt::Key_Return);
    // The box has closed once the window is active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(display::focusComesTo(w->Edit21)) << display::nameOf(QApplication::focusWidget()).toStdString();
    display::typeHere(QStringLiteral("5000"));
    EXPECT_EQ(QStringLiteral("5000"), w->Edit21->text());
}

TEST_F(StayDisplayTest, ADateRetypedAfterARefusalReplacesTheRefusedOne)
{
    Tmobile* w = openFirst("1");
    display::clickOn(w->SpeedButton1);
    chooseRoom(w, "0001");
    ASSERT_TRUE(display::waitFor([w] { return w->MYMODE == Mode::Add; }));
    dialogs::setHandler(nullptr);
    // Typed over with the keyboard, then Save clicked; and saved while the
    // date keeps the focus.
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "Save clicked" : "saved while the date keeps the focus");
        ASSERT_TRUE(display::tabInto(w->DBEdit1));
        display::typeHere(QStringLiteral("31/02/2026"));
        display::pressEnterOnTheNextBox();
        if (click)
            display::clickOn(w->Button88);
        else
            w->Button88Click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(display::focusComesTo(w->DBEdit1)) << display::nameOf(QApplication::focusWidget()).toStdString();
        display::typeHere(QStringLiteral("14/03/2026"));
        EXPECT_EQ(QStringLiteral("14/03/2026"), w->DBEdit1->text());
    }
    // Leaving the date runs its exit handler, which the window's
    // destruction must not be the one to run.
    w->DBEdit1->clearFocus();
    EXPECT_TRUE(display::waitFor([w] { return !display::hasFocus(w->DBEdit1); }));
}

TEST_F(StayDisplayTest, TheStaffAndTheRoomReachedByEnterOrTabAreTypedOver)
{
    Tmobile* w = openFirst("1");
    display::clickOn(w->SpeedButton1);
    chooseRoom(w, "0001");
    ASSERT_TRUE(display::waitFor([w] { return w->MYMODE == Mode::Add; }));
    ASSERT_EQ(QStringLiteral("ผู้ดูแลระบบ"), w->ComboBox3->currentText());

    // Enter in the due date goes on to the staff.
    w->DBEdit4->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(display::focusComesTo(w->DBEdit4));
    QTest::keyClick(w->DBEdit4, Qt::Key_Return);
    ASSERT_TRUE(display::focusComesTo(w->ComboBox3)) << display::nameOf(QApplication::focusWidget()).toStdString();
    display::typeHere(QStringLiteral("Somchai"));
    EXPECT_EQ(QStringLiteral("Somchai"), w->ComboBox3->currentText());

    w->ComboBox3->setEditText(QStringLiteral("ผู้ดูแลระบบ"));
    ASSERT_TRUE(display::tabInto(w->ComboBox3));
    display::typeHere(QStringLiteral("Somchai"));
    EXPECT_EQ(QStringLiteral("Somchai"), w->ComboBox3->currentText());

    ASSERT_EQ(QStringLiteral("0001"), w->Combobox2->currentText());
    ASSERT_TRUE(display::tabInto(w->Combobox2));
    display::typeHere(QStringLiteral("0002"));
    EXPECT_EQ(QStringLiteral("0002"), w->Combobox2->currentText());
}

// "1x" and Enter in the line panel's quantity: one box naming the quantity,
// the focus back on it with the text offered for typing over; typed again,
// Enter goes on to the unit.
TEST_F(StayDisplayTest, AQuantityThatIsNoNumberIsRefusedOnceAndTypedAgain)
{
    addDocument({"INVN1000001"});
    addProduct("P1", "Water", "ea", 20);
    Tmobile* w = openFirst("0");
    dialogs::setHandler(nullptr);
    display::clickOn(w->BitBtn1);
    ASSERT_TRUE(display::focusComesTo(w->MaskEdit1)) << display::nameOf(QApplication::focusWidget()).toStdString();
    display::typeHere(QStringLiteral("P1"));
    for (QWidget* next : {static_cast<QWidget*>(w->DBEdit17), static_cast<QWidget*>(w->DBEdit18),
                          static_cast<QWidget*>(w->Edit5)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(display::focusComesTo(next)) << display::nameOf(QApplication::focusWidget()).toStdString();
    }
    ASSERT_TRUE(display::waitFor([w] { return w->Edit5->selectedText() == w->Edit5->text(); }));
    display::typeHere(QStringLiteral("1x"));
    ASSERT_EQ(QStringLiteral("1x"), w->Edit5->text());
    {
        display::BoxesAnswered boxes;
        QTest::keyClick(w->Edit5, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(display::focusComesTo(w->Edit5)) << display::nameOf(QApplication::focusWidget()).toStdString();
        display::settle();
        EXPECT_EQ(QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง จำนวน")}, boxes.texts);
    }
    EXPECT_TRUE(display::waitFor([w] { return w->Edit5->selectedText() == QStringLiteral("1x"); }));
    display::typeHere(QStringLiteral("3"));
    EXPECT_EQ(QStringLiteral("3"), w->Edit5->text());
    QTest::keyClick(w->Edit5, Qt::Key_Return);
    EXPECT_TRUE(display::focusComesTo(w->Edit7)) << display::nameOf(QApplication::focusWidget()).toStdString();
    EXPECT_EQ(0, folder->count("invoice1"));
}

// The permission panel stands where it covers no field: the header keeps
// its place and size, a click on the discount gives the discount the focus,
// and Tab and Shift+Tab walk the panel's fields, back in once left.
TEST_F(StayDisplayTest, ThePermissionPanelCoversNoFieldAndTheKeyboardWalksIt)
{
    addDocument({"INVN1000001"});
    Tmobile* w = openFirst("0");
    w->MPASS_EDIT = false;
    const QList<QWidget*> header = {w->DBEdit2, w->DBEdit1, w->ComboBox1, w->DBEdit4, w->Edit2,   w->Edit3,
                                    w->Combobox2, w->ComboBox3, w->DBEdit3, w->DBEdit6, w->Edit24, w->Memo2,
                                    w->Button88};
    const auto placeOf = [w](const QWidget* field) { return QRect(field->mapTo(w, QPoint(0, 0)), field->size()); };
    std::vector<QRect> before;
    for (QWidget* field : header)
        before.push_back(placeOf(field));

    for (QPushButton* asking : {w->BitBtn3, w->BitBtn2}) {
        SCOPED_TRACE(display::nameOf(asking).toStdString());
        display::clickOn(asking);
        ASSERT_TRUE(display::waitFor([w] { return w->Panel20->isVisible(); }));
        ASSERT_TRUE(display::focusComesTo(w->Edit16)) << display::nameOf(QApplication::focusWidget()).toStdString();
        display::settle();
        const QRect panel = placeOf(w->Panel20);
        for (qsizetype i = 0; i < header.size(); ++i) {
            const std::string name = display::nameOf(header[i]).toStdString();
            EXPECT_EQ(before[size_t(i)], placeOf(header[i])) << name << " moved";
            EXPECT_FALSE(panel.intersects(placeOf(header[i]))) << "the panel covers " << name;
            EXPECT_TRUE(display::seenAtItsPlace(header[i])) << name;
        }
        display::expectOnTheDesk(w, "asking");

        // Tab through the panel and out, then Shift+Tab back to the name.
        const QList<QWidget*> order = {w->Edit16, w->Edit20, w->Button16, w->Button17};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(display::focusComesTo(order[i])) << display::nameOf(QApplication::focusWidget()).toStdString();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        display::settle();
        EXPECT_FALSE(display::hasFocus(w->Panel20)) << "Tab did not leave the panel";
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_TRUE(display::focusComesTo(order[i]))
                << "Shift+Tab reached " << display::nameOf(QApplication::focusWidget()).toStdString() << ", not "
                << display::nameOf(order[i]).toStdString();
        }

        // A click meant for the discount lands on it.
        display::clickOn(w->DBEdit6);
        EXPECT_TRUE(display::hasFocus(w->DBEdit6)) << display::nameOf(QApplication::focusWidget()).toStdString();
        display::clickOn(w->Button17);
        ASSERT_TRUE(display::waitFor([w] { return !w->Panel20->isVisible(); }));
    }
}

}  // namespace
