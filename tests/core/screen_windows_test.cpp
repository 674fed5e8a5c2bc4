// What every screen's window shares: its captions name controls it has, in
// every screen language; a window of fixed size offers no maximize button;
// the windows given a position open with their whole frame there.

#include "test_support.h"
#include "screen_support.h"

#include "app/cmain.h"
#include "core/cAboutMe.h"
#include "core/cRef_Office_Sql.h"
#include "core/cRef_Sys_Sql.h"
#include "core/captions.h"
#include "core/cpasswd_full.h"
#include "core/cpoke.h"
#include "core/myVar.h"
#include "registries/cRef_Broker.h"
#include "registries/cRef_Cust_Sql.h"
#include "registries/cRef_Part_Sql.h"
#include "registries/cRef_Sale_Sql.h"
#include "registries/cRef_Supply_Sql.h"
#include "rooms/cRef_Accessory.h"
#include "rooms/cref_room_type.h"
#include "rooms/croom_booking.h"
#include "rooms/croom_status.h"
#include "rooms/croom_status_type.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

struct Screen {
    const char* name;
    std::function<QWidget*()> open;
};

const Screen screens[] = {
    {"main window",
     [] {
         auto* main = new cmain::Tmain;
         main->FormCreate();
         return main;
     }},
    {"login", [] { return new cpasswd_full::Tpasswd_full; }},
    {"establishment", [] { return new TRef_Office_Sql; }},
    {"settings", [] { return new TRef_Sys_Sql; }},
    {"cash drawer", [] { return new Tpoke; }},
    {"about", [] { return new TAboutMe; }},
    {"customers", [] { return new TRef_Cust_Sql; }},
    {"vendors", [] { return new TRef_Supply_Sql; }},
    {"staff", [] { return new TRef_Sale_Sql; }},
    {"agents", [] { return new TRef_Broker; }},
    {"products", [] { return new TRef_Part_Sql; }},
    {"room types", [] { return new Tref_room_type; }},
    {"rooms", [] { return new TRef_Accessory; }},
    {"range board", [] { return new Troom_status; }},
    {"day board", [] { return new Troom_status_type; }},
    {"bookings", [] { return new Troom_booking; }},
};

class ScreenWindowsTest : public ProgramTest {
protected:
    void TearDown() override
    {
        captions::setMissingControlObserver({});
        runDeferredDeletes();
        ProgramTest::TearDown();
    }

    // The screen, opened and shown in `language`; gone at the end of the
    // scope.
    std::unique_ptr<QWidget> show(const Screen& screen, const char* language)
    {
        myVar::M_LANGQUE = QString::fromLatin1(language);
        // The main window reads the language from the settings row.
        folder->exec("update zelvosys set langque = :l", {{":l", QString::fromLatin1(language)}});
        std::unique_ptr<QWidget> window(screen.open());
        window->show();
        QCoreApplication::processEvents();
        return window;
    }
};

}  // namespace

// A caption row whose control was renamed or removed would leave that
// control in the design language; the assert for it is compiled out of
// release builds, so every screen is opened in every language here.
TEST_F(ScreenWindowsTest, EveryCaptionTableNamesOnlyControlsThatExist)
{
    QStringList missing;
    captions::setMissingControlObserver([&](const QString& form, const QString& control) {
        missing << form + QStringLiteral(": ") + control;
    });
    for (const char* language : {"0", "1", "2"}) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " in language " + language);
            show(screen, language);
            EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
            missing.clear();
            dialogs->clear();
        }
    }
}

// The observer sees a row that names no control, and an item past a
// group's last.
TEST_F(ScreenWindowsTest, ACaptionRowForAMissingControlOrItemIsReported)
{
    QStringList missing;
    captions::setMissingControlObserver(
        [&](const QString&, const QString& control) { missing << control; });
    QWidget form;
    form.setObjectName(QStringLiteral("form"));
    auto* group = platform::named(new platform::RadioGroup(&form), "RadioGroup1");
    group->setItems({QStringLiteral("a"), QStringLiteral("b")});
    const captions::Row table[] = {
        {"RadioGroup1", {"ก"}},
        {"RadioGroup1#1", {"ข"}},
        {"RadioGroup1#2", {"ค"}},
        {"Gone", {"ง"}},
    };
#ifdef QT_NO_DEBUG
    captions::apply(&form, table, QStringLiteral("0"));
    EXPECT_EQ(QStringList({"RadioGroup1#2", "Gone"}), missing);
    EXPECT_QSTRING_EQ("ข", group->itemText(1));
#else
    GTEST_SKIP() << "a debug build stops at such a row";
#endif
}

// A window whose size is fixed offers no maximize button, which could do
// nothing.
TEST_F(ScreenWindowsTest, AFixedSizeWindowHasNoMaximizeButton)
{
    int fixed = 0;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const std::unique_ptr<QWidget> window = show(screen, "0");
        if (window->minimumSize() != window->maximumSize())
            continue;
        ++fixed;
        EXPECT_FALSE(window->windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint));
        dialogs->clear();
    }
    // The boards, the about box and four registers.
    EXPECT_GE(fixed, 7);
}

// The establishment and settings windows are placed at the top of the
// screen: their frames, title bars included, open there and wholly on it.
TEST_F(ScreenWindowsTest, PlacedWindowsOpenWithTheirWholeFrameOnTheScreen)
{
    const struct {
        const char* name;
        QPoint frameTopLeft;
    } placed[] = {{"establishment", {40, 2}}, {"settings", {2, 1}}, {"login", {320, 87}}};
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& p : placed) {
        SCOPED_TRACE(p.name);
        const auto screen = std::find_if(std::begin(screens), std::end(screens),
                                         [&](const Screen& s) { return QString(s.name) == p.name; });
        ASSERT_NE(std::end(screens), screen);
        const std::unique_ptr<QWidget> window = show(*screen, "0");
        const QRect frame = window->frameGeometry();
        EXPECT_LT(frame.top(), window->geometry().top()) << "the frame has a title bar";
        EXPECT_EQ(p.frameTopLeft, frame.topLeft());
        EXPECT_TRUE(area.contains(frame));
    }
}
