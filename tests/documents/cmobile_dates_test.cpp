// The stay's nights typed as the clerk types them, with real keys: digits
// with or without "/", after a click or after Tab, each typed date the date
// the stay gets; a date the calendar lacks is refused with the screen's
// night message and the night it held is kept.

#include "cmobile_fixture.h"

#include <QApplication>
#include <QTest>

namespace {

class NightTypingTest : public StayScreenTest {
protected:
    // A check-in of room 0001 on a shown window, its last night 20/01/2027.
    Tmobile* addingWithLastNight()
    {
        Tmobile* w = openShown("1");
        w->SpeedButton1Click();
        chooseRoom(w, "0001");
        EXPECT_EQ(Mode::Add, w->MYMODE);
        w->DateTimePicker2->setDate(QDate(2027, 1, 20));
        return w;
    }
    // The night a picker holds, as date text.
    static QString nightIn(QWidget* picker) { return convert::DateToStr(picker->property("date").toDate()); }
    // The focus comes to `picker` as the clerk brings it: a click in its
    // middle, or Tab from the field before it.
    static void reach(QWidget* picker, bool click)
    {
        if (click) {
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() / 3, picker->height() / 2));
        } else {
            picker->setFocus(Qt::TabFocusReason);
        }
        QCoreApplication::processEvents();
    }
    static void leave(QWidget* picker)
    {
        QTest::keyClick(picker, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
};

TEST_F(NightTypingTest, TheLastNightTypedAfterAClickOrTabIsTheNightTyped)
{
    Tmobile* w = addingWithLastNight();
    const struct {
        const char* typed;
        QDate night;
    } cases[] = {
        {"05/03/2027", QDate(2027, 3, 5)},
        {"07/03/2028", QDate(2028, 3, 7)},
        {"20012027", QDate(2027, 1, 20)},
        {"5/3/2027", QDate(2027, 3, 5)},
        {"01112026", QDate(2026, 11, 1)},
    };
    for (const bool click : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(click ? "click, " : "Tab, ") + c.typed);
            w->DateTimePicker2->setDate(QDate(2027, 1, 20));
            reach(w->DateTimePicker2, click);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
            leave(w->DateTimePicker2);
            EXPECT_EQ(convert::DateToStr(c.night), nightIn(w->DateTimePicker2));
            EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
        }
    }
}

TEST_F(NightTypingTest, ANightTheCalendarLacksIsRefusedAndTheNightKept)
{
    Tmobile* w = addingWithLastNight();
    for (const char* typed : {"31/02/2027", "00/01/2027", "20/13/2027", "2001202", "20/01/0000"}) {
        SCOPED_TRACE(typed);
        dialogs->clear();
        reach(w->DateTimePicker2, false);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        leave(w->DateTimePicker2);
        EXPECT_EQ(QStringList{QStringLiteral("ข้อมูล คืนวันที่ ไม่ถูกต้อง ...")}, dialogs->texts());
        EXPECT_EQ(QStringLiteral("20/01/2027"), nightIn(w->DateTimePicker2));
        // The clerk types the night again over the refused one.
        ASSERT_EQ(w->DateTimePicker2, QApplication::focusWidget());
        QTest::keyClicks(w->DateTimePicker2, QStringLiteral("21/01/2027"));
        leave(w->DateTimePicker2);
        EXPECT_EQ(QStringLiteral("21/01/2027"), nightIn(w->DateTimePicker2));
        w->DateTimePicker2->setDate(QDate(2027, 1, 20));
    }
}

// The nights typed are the ones the header save stores.
TEST_F(NightTypingTest, TheNightsTypedAreTheNightsSaved)
{
    Tmobile* w = addingWithLastNight();
    reach(w->DateTimePicker1, true);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05/03/2027"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(w->DateTimePicker2, QApplication::focusWidget());
    QTest::keyClicks(w->DateTimePicker2, QStringLiteral("07032027"));
    QTest::keyClick(w->DateTimePicker2, Qt::Key_Return);
    QCoreApplication::processEvents();
    addCustomer("0000001", "Alpha");
    w->Edit2->setText("0000001");
    w->Edit2KeyPress();
    dialogs->clear();
    dialogs->type(QStringLiteral("000001"));
    w->Button88Click();
    const QString invNo = folder->scalar("select max(inv_no) from invoice").toString();
    ASSERT_FALSE(invNo.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(QStringLiteral("05/03/2027"), folder->stored("invoice", "time_begin", "inv_no", invNo).toString());
    EXPECT_EQ(QStringLiteral("07/03/2027"), folder->stored("invoice", "time_end", "inv_no", invNo).toString());
    EXPECT_EQ(3, folder->stored("invoice", "time_all", "inv_no", invNo).toInt());
}

}  // namespace
