// Where the focus goes as the user moves through the stay screen's header:
// fields that only move on while browsing, the staff list's colour, and the
// first night that always hands over to the last night.

#include "cmobile_fixture.h"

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
    ASSERT_QSTRING_EQ("normal", w->MYMODE);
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
    ASSERT_QSTRING_EQ("add", w->MYMODE);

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

}  // namespace
