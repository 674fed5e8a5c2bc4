#include "test_support.h"

#include "platform/controls.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

using platform::RadioGroup;

// Choosing in code: a silent group only shows the choice (an unknown number
// clears it); a register's group acts as a click and ignores an unknown one.
TEST(RadioGroup, ChoosingInCodeFollowsTheGroupsKind)
{
    struct Case {
        RadioGroup::CodeChoice kind;
        int chosen;  // before
        int set;
        int expected;
        QList<int> clicks;
    } cases[] = {
        {RadioGroup::CodeChoice::Silent, 0, 2, 2, {}},
        {RadioGroup::CodeChoice::Silent, 1, 5, -1, {}},
        {RadioGroup::CodeChoice::Silent, 1, -1, -1, {}},
        {RadioGroup::CodeChoice::AsClick, 0, 2, 2, {2}},
        {RadioGroup::CodeChoice::AsClick, 1, 1, 1, {}},
        {RadioGroup::CodeChoice::AsClick, 1, 5, 1, {}},
        {RadioGroup::CodeChoice::AsClick, 1, -1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        RadioGroup group(nullptr, c.kind);
        group.setObjectName(QStringLiteral("RadioGroup1"));
        group.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        group.setItemIndex(c.chosen);
        QList<int> clicks;
        QObject::connect(&group, &RadioGroup::clicked, [&](int index) { clicks << index; });
        group.setItemIndex(c.set);
        EXPECT_EQ(c.expected, group.itemIndex());
        EXPECT_EQ(c.clicks, clicks);
        EXPECT_QSTRING_EQ("c", group.itemText(2));
        EXPECT_TRUE(group.findChild<QWidget*>(QStringLiteral("RadioGroup1_2")));
    }
}

// New items keep the choice where it still exists, without a click.
TEST(RadioGroup, NewItemsKeepTheChoiceSilently)
{
    RadioGroup group(nullptr, RadioGroup::CodeChoice::AsClick);
    group.setItems({QStringLiteral("a"), QStringLiteral("b")});
    group.setItemIndex(1);
    int clicks = 0;
    QObject::connect(&group, &RadioGroup::clicked, [&] { ++clicks; });
    group.setItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EXPECT_EQ(1, group.itemIndex());
    group.setItems({QStringLiteral("x")});
    EXPECT_EQ(-1, group.itemIndex());
    EXPECT_EQ(0, clicks);
}

TEST(RadioGroup, ItemsSetOnAShownGroupAreShown)
{
    QWidget window;
    platform::RadioGroup group(&window);
    group.setItems({QStringLiteral("a")});
    window.show();
    group.setItems({QStringLiteral("x"), QStringLiteral("y")});
    for (QRadioButton* button : group.findChildren<QRadioButton*>())
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
    EXPECT_EQ(2, int(group.findChildren<QRadioButton*>().size()));
}

}  // namespace

// A window opens with its whole frame, title bar included, where it is
// placed, and is moved in where that would leave part of the frame off the
// screen's available area.
TEST(WindowPlacement, TheWholeFrameOpensOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QPoint placed;
        QSize size;
        QPoint expected;  // the frame's top left corner
    } cases[] = {
        {{2, 1}, {300, 200}, {2, 1}},
        {{0, 0}, {300, 200}, {0, 0}},
        {{area.right(), area.bottom()}, {300, 200}, {-1, -1}},  // moved in
        {{40, 2}, {area.width() + 100, 200}, {area.left(), 2}},  // wider than the area
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.placed.x() << "," << c.placed.y());
        QWidget window(nullptr, Qt::Window);
        window.resize(c.size);
        platform::placeWindow(&window, c.placed);
        window.show();
        QCoreApplication::processEvents();
        const QRect frame = window.frameGeometry();
        EXPECT_GT(frame.height(), window.height()) << "the frame has a title bar";
        if (c.expected.x() >= 0) {
            EXPECT_EQ(c.expected, frame.topLeft());
        }
        if (frame.width() <= area.width()) {
            EXPECT_TRUE(area.contains(frame))
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        }
        EXPECT_GE(frame.top(), area.top());
        EXPECT_GE(frame.left(), area.left());
    }
}

// A window that cannot grow offers no maximize button; its other buttons
// stay.
TEST(WindowPlacement, AFixedSizeWindowHasNoMaximizeButton)
{
    QWidget window(nullptr, Qt::Window);
    platform::setFixedWindowSize(&window, {320, 240});
    window.show();
    EXPECT_EQ(QSize(320, 240), window.size());
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowHandle()->flags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
}
namespace {

const QString EMOJI = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units

// A character outside the Basic Multilingual Plane counts as one and is never
// cut in half, whether set in code, typed or pasted.
TEST(LimitLength, CountsCharactersAndNeverCutsOneInHalf)
{
    const struct {
        int limit;
        QString set;
        QString shown;
    } cases[] = {
        {5, "abcd" + EMOJI, "abcd" + EMOJI},
        {5, "abcde" + EMOJI, "abcde"},
        {5, "abcd" + EMOJI + EMOJI, "abcd" + EMOJI},
        {2, EMOJI + EMOJI + EMOJI, EMOJI + EMOJI},
        {3, "a" + EMOJI + EMOJI + EMOJI, "a" + EMOJI + EMOJI},
        {3, QString::fromUtf8("กี่ไ"), QString::fromUtf8("กี่")},
    };
    for (const auto& c : cases) {
        QLineEdit edit;
        platform::limitLength(&edit, c.limit);
        edit.setText(c.set);
        EXPECT_EQ(c.shown, edit.text()) << c.set.toStdString();
        EXPECT_TRUE(edit.text().isValidUtf16()) << c.set.toStdString();
    }

    QLineEdit edit;
    platform::limitLength(&edit, 5);
    edit.setText("abcd");
    edit.insert(EMOJI);
    EXPECT_EQ("abcd" + EMOJI, edit.text());
    edit.insert("x");
    edit.setCursorPosition(1);
    edit.insert(EMOJI);
    EXPECT_EQ("abcd" + EMOJI, edit.text()) << "typing past the limit is refused";
}

// A paste longer than the room the field has left is cut where the field
// is full, never refused whole: the text already there stays, the paste
// fills the room left, and typing goes on where the paste ended. A paste
// that fits goes in whole.
TEST(LimitLength, APasteLongerThanTheRoomLeftIsCutWhereTheFieldIsFull)
{
    const struct {
        const char* what;
        int limit;
        QString before;
        int cursor;
        QString pasted;
        QString after;
    } cases[] = {
        {"into an empty field", 10, "", 0, "0123456789ABCDEF", "0123456789"},
        {"between the text there", 10, "abcd", 2, "0123456789", "ab012345cd"},
        {"at the end of a full field", 4, "abcd", 4, "xyz", "abcd"},
        {"never half a character", 5, "", 0, "abcd" + EMOJI + "xyz", "abcd" + EMOJI},
        {"characters of two units", 5, "ab", 2, EMOJI + EMOJI + EMOJI + EMOJI, "ab" + EMOJI + EMOJI + EMOJI},
        {"Thai marks counted as characters", 3, "", 0, QString::fromUtf8("กี่ไทย"), QString::fromUtf8("กี่")},
        {"a paste that fits", 10, "ab", 2, "cdef", "abcdef"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit edit;
        platform::limitLength(&edit, c.limit);
        edit.setText(c.before);
        edit.setCursorPosition(c.cursor);
        QGuiApplication::clipboard()->setText(c.pasted);
        edit.paste();
        EXPECT_EQ(c.after, edit.text());
        EXPECT_EQ(c.after.size() - (c.before.size() - c.cursor), edit.cursorPosition());
    }
}

}  // namespace
