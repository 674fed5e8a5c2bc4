// Every window the menu opens stands wholly on the desk's screen above a
// 40 pixel task bar (1366 x 728), its title bar included, on its first
// opening with a window manager; and it stays there as its panels open and
// close.

#include "display_support.h"

#include "app/cmain.h"
#include "core/cmain.h"
#include "core/cpasswd_full.h"
#include "core/myVar.h"
#include "platform/conversions.h"
#include "test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

class WindowGeometryTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        convert::setToday(QDate(2026, 3, 10));
        cmain::MPASS = 1;
        myVar::M_USER_NAME = QStringLiteral("ผู้ดูแลระบบ");
    }
    void TearDown() override
    {
        // The main window is deleted, not closed: closing it asks for a backup.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != main_)
                w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete main_;
        cmain::MPASS = 0;
        myVar::M_USER_NAME.clear();
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }

    cmain::Tmain* openMain()
    {
        main_ = new cmain::Tmain;
        main_->FormCreate();
        EXPECT_TRUE(display::showActive(main_));
        waitForFrame(main_);
        return main_;
    }

    // The window a menu item opens, shown and framed.
    QWidget* openFromMenu(const char* item)
    {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        QAction* action = main_->menuItem(QString::fromLatin1(item));
        if (action == nullptr) {
            ADD_FAILURE() << "no menu item " << item;
            return nullptr;
        }
        action->setEnabled(true);
        action->trigger();
        QWidget* opened = nullptr;
        display::waitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!before.contains(w) && w->isVisible() && w->isWindow() && w->windowType() != Qt::ToolTip
                    && w->windowType() != Qt::Popup)
                    opened = w;
            }
            return opened != nullptr;
        });
        if (opened == nullptr || !QTest::qWaitForWindowExposed(opened)) {
            ADD_FAILURE() << "the menu item " << item << " opened no window";
            return nullptr;
        }
        waitForFrame(opened);
        return opened;
    }

    // The window manager frames a window a little after it shows, and the
    // window learns where the frame put it, and the program may place it
    // again, a little after that: the frame is read once it has stood still
    // for half a second.
    static void waitForFrame(QWidget* window)
    {
        display::waitFor([window] { return display::frameOf(window) != window->geometry(); }, 15000);
        QRect last = display::frameOf(window);
        QElapsedTimer still;
        still.start();
        display::waitFor(
            [&] {
                if (const QRect now = display::frameOf(window); now != last) {
                    last = now;
                    still.restart();
                }
                return still.elapsed() >= 500;
            },
            15000);
    }

    cmain::Tmain* main_ = nullptr;
};

TEST_F(WindowGeometryTest, TheDeskLeavesRoomForTheTaskBar)
{
    EXPECT_EQ(display::deskArea, QGuiApplication::primaryScreen()->availableGeometry());
}

TEST_F(WindowGeometryTest, TheMainWindowOpensOnTheDesk)
{
    display::expectOnTheDesk(openMain(), "main window");
}

TEST_P(WindowGeometryTest, TheWindowOfTheMenuItemOpensOnTheDeskAndStaysThere)
{
    openMain();
    QWidget* window = openFromMenu(GetParam());
    ASSERT_NE(nullptr, window);
    display::expectOnTheDesk(window, GetParam());
    // Coming back to the window leaves it where it is.
    const QPoint at = display::frameOf(window).topLeft();
    const QPoint moved = at + QPoint(at.x() >= 10 ? -10 : 10, 0);
    window->windowHandle()->setFramePosition(moved);
    waitForFrame(window);
    const QPoint placed = display::frameOf(window).topLeft();
    main_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main_));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    // A window placed again on its activation moves within the wait.
    waitForFrame(window);
    EXPECT_EQ(placed, display::frameOf(window).topLeft()) << "moved again on activation";
    display::expectOnTheDesk(window, GetParam());
}

// The login window grows for its staff search: on this low desk its list
// takes fewer rows and the window moves up, so its close button stays in
// reach.
TEST_F(WindowGeometryTest, TheLoginWindowStaysOnTheDeskWithItsStaffSearchOpen)
{
    openMain();
    auto* login = dynamic_cast<cpasswd_full::Tpasswd_full*>(openFromMenu("mmlogin1"));
    ASSERT_NE(nullptr, login);
    login->Edit1->setText(QStringLiteral("admin"));
    login->Edit2->setText(QStringLiteral("1234"));
    login->button1Click();
    ASSERT_TRUE(login->Panel2->isVisible());
    login->Button5Click();
    login->Button8Click();
    ASSERT_TRUE(login->Panel4->isVisible());
    waitForFrame(login);
    display::expectOnTheDesk(login, "login window with its staff search");
    EXPECT_TRUE(display::seenAtItsPlace(login->Button9));
}

INSTANTIATE_TEST_SUITE_P(
    MenuItems, WindowGeometryTest,
    ::testing::Values("mmlogin1", "RoomRack1", "mmroom_status", "mminstock", "mmbooking", "mmoutstock",
                      "mmedit", "mmcash", "mmroomregist", "mmroom_type", "mmcust_tuor", "mmvender",
                      "mmstaff", "mmref_agent", "mmproduct", "moffice", "mmsetting", "mms_rep_instock",
                      "mms_rep_outstock", "mms_rep_outstock_on_date", "mms_rep_income", "mmrep_booking_lock",
                      "mm_rep_room_status", "mms_rep_cust", "mms_rep_sale", "mms_rep_agent",
                      "mms_rep_product", "mms_rep_product_buy", "mms_rep_product_sale", "mmrepin_out",
                      "mmabout_program"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
