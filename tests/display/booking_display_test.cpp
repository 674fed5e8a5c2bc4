// The booking screen on a real display with a window manager, on its first
// opening: Tab and Shift+Tab come into each radio group on its chosen item,
// so a Space there keeps the choice, on the list's filters and on the
// booking's room status alike.

#include "display_support.h"

#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/conversions.h"
#include "rooms/croom_booking.h"
#include "test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>

namespace {

class BookingDisplayTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        convert::setToday(QDate(2026, 3, 5));
        myVar::M_LANGQUE = QStringLiteral("0");
        screen = new Troom_booking;
        ASSERT_TRUE(display::showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }

    // Tab, then Shift+Tab, into `group` from outside it: each lands on the
    // chosen item, and a Space there leaves the choice as it was.
    static void expectTabLandsOnTheChoice(platform::RadioGroup* group, QWidget* outside)
    {
        const int chosen = group->itemIndex();
        ASSERT_GE(chosen, 0);
        const QString item = group->objectName() + QLatin1Char('_') + QString::number(chosen);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
            outside->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(display::focusComesTo(outside));
            QWidget* at = display::tabUntilIn(group, key);
            ASSERT_NE(nullptr, at) << "the keyboard never reached " << group->objectName().toStdString();
            EXPECT_EQ(item.toStdString(), at->objectName().toStdString()) << "Tab landed on an item not chosen";
            QTest::keyClick(at, Qt::Key_Space);
            display::settle();
            EXPECT_EQ(chosen, group->itemIndex()) << "a Space changed the choice";
        }
    }

    Troom_booking* screen = nullptr;
};

TEST_F(BookingDisplayTest, TabComesIntoTheListsFiltersOnTheirChoices)
{
    // "เฉพาะที่ยังจองอยู่" and the booking date are chosen, not the first items.
    ASSERT_EQ(1, screen->RadioGroup3->itemIndex());
    ASSERT_EQ(2, screen->RadioGroup2->itemIndex());
    expectTabLandsOnTheChoice(screen->RadioGroup3, screen->Edit1);
    expectTabLandsOnTheChoice(screen->RadioGroup2, screen->Edit1);
}

// An item chosen with the arrows is the one Tab comes back to.
TEST_F(BookingDisplayTest, AFilterChosenWithTheArrowsIsWhereTabComesBack)
{
    platform::RadioGroup* group = screen->RadioGroup3;
    screen->Edit1->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(display::focusComesTo(screen->Edit1));
    QWidget* at = display::tabUntilIn(group, Qt::Key_Tab);
    ASSERT_NE(nullptr, at);
    QTest::keyClick(at, Qt::Key_Up);
    ASSERT_TRUE(display::waitFor([group] { return group->itemIndex() == 0; })) << "the arrow chose nothing";
    expectTabLandsOnTheChoice(group, screen->Edit1);
}

TEST_F(BookingDisplayTest, TabComesIntoTheRoomStatusOnItsChoice)
{
    display::clickOn(screen->Button13);  // the room list, for a room to book
    ASSERT_GT(screen->list_room.rowCount(), 0);
    screen->Edit1->setText(screen->list_room.record(0).value("accessory_no").toString());
    display::clickOn(screen->Button2);
    ASSERT_EQ(1, screen->RadioGroup1->itemIndex()) << "a new booking is \"1 = จอง\"";
    expectTabLandsOnTheChoice(screen->RadioGroup1, screen->Edit2);
}

}  // namespace
