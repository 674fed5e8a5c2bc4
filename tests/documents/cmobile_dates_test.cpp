// The stay's nights and its document and due dates typed as the clerk types
// them, with real keys: digits with or without "/", after a click or after
// Tab, each typed date the date the stay gets; a date the calendar lacks is
// refused with the screen's message for that date and the date it held is
// kept. A stored document's date text is shown as it is, never refused.

#include "cmobile_fixture.h"
#include "date_typing.h"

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

class DocumentDateTypingTest : public StayScreenTest {
protected:
    void SetUp() override
    {
        StayScreenTest::SetUp();
        addCustomer("0000001", "Alpha");
    }
    // A check-in of a room for a customer on a shown window, on the credit
    // term of 30 days, its document date 20/01/2027.
    Tmobile* addingOnThirtyDays(const char* room = "0001")
    {
        Tmobile* w = openShown("1");
        w->SpeedButton1Click();
        chooseRoom(w, QString::fromLatin1(room));
        EXPECT_EQ(Mode::Add, w->MYMODE);
        w->Edit2->setText("0000001");
        w->Edit2KeyPress();
        w->DBEdit1->setText(QStringLiteral("20/01/2027"));
        w->DBEdit1Exit();
        w->ComboBox1->setCurrentIndex(5);
        w->ComboBox1CloseUp();
        return w;
    }
    QString stored(const char* column)
    {
        const QString invNo = folder->scalar("select max(inv_no) from invoice").toString();
        EXPECT_FALSE(invNo.isEmpty()) << dialogs->lastText().toStdString();
        return folder->stored("invoice", column, "inv_no", invNo).toString();
    }
};

TEST_F(DocumentDateTypingTest, TheDocumentDateTypedAfterAClickOrTabIsTheDateTypedAndTheDueDateFollows)
{
    Tmobile* w = addingOnThirtyDays();
    datetyping::expectTypedDatesTaken(w->DBEdit1, w->DBEdit4, *dialogs);
}

TEST_F(DocumentDateTypingTest, AnImpossibleDocumentDateIsRefusedWithTheSaveMessageAndTypedAgain)
{
    Tmobile* w = addingOnThirtyDays();
    ASSERT_QSTRING_EQ("19/02/2027", w->DBEdit4->text());
    datetyping::expectImpossibleDatesRefused(w->DBEdit1, QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."), w->DBEdit4,
                                             *dialogs);
}

// The dates typed are the ones the header save stores, whether the field
// was left (Enter) or the save came with the focus still in it.
TEST_F(DocumentDateTypingTest, TheDatesTypedAreTheDatesSaved)
{
    Tmobile* w = addingOnThirtyDays();
    datetyping::reach(w->DBEdit1, true);
    QTest::keyClicks(w->DBEdit1, QStringLiteral("05032027"));
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(w->ComboBox1, QApplication::focusWidget());
    dialogs->type(QStringLiteral("000001"));
    w->Button88Click();
    EXPECT_QSTRING_EQ("05/03/2027", stored("inv_date"));
    EXPECT_QSTRING_EQ("04/04/2027", stored("due_date"));

    // The term "M": the due date is typed too.
    Tmobile* typed = addingOnThirtyDays("0002");
    dialogs->clear();
    typed->ComboBox1->setCurrentIndex(24);
    typed->ComboBox1CloseUp();
    ASSERT_FALSE(typed->DBEdit4->isReadOnly());
    datetyping::reach(typed->DBEdit4, true);
    QTest::keyClicks(typed->DBEdit4, QStringLiteral("31/04/2027"));
    datetyping::leave(typed->DBEdit4);
    EXPECT_EQ(QStringList{QStringLiteral("ข้อมูล วันครบกำหนดชำระ ไม่ถูกต้อง ...")}, dialogs->texts());
    ASSERT_EQ(typed->DBEdit4, QApplication::focusWidget());
    QTest::keyClicks(typed->DBEdit4, QStringLiteral("5/4/2027"));
    datetyping::reach(typed->DBEdit1, true);
    QTest::keyClicks(typed->DBEdit1, QStringLiteral("6/3/2027"));
    dialogs->clear();
    typed->Button88Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_QSTRING_EQ("06/03/2027", stored("inv_date"));
    EXPECT_QSTRING_EQ("05/04/2027", stored("due_date"));
}

// An older file's date texts are shown as stored: going through the fields
// while browsing brings no box and changes nothing.
TEST_F(DocumentDateTypingTest, AStoredDocumentsDateTextsAreShownAsTheyAre)
{
    addDocument({"INVN1000001"});
    folder->exec("update invoice set inv_date = '5/3/26', due_date = '' where inv_no = 'INVN1000001'");
    Tmobile* w = openShown("0");
    ASSERT_EQ(Mode::Normal, w->MYMODE);
    ASSERT_QSTRING_EQ("5/3/26", w->DBEdit1->text());
    ASSERT_QSTRING_EQ("", w->DBEdit4->text());
    datetyping::expectShownTextsKept(w->DBEdit1, w->DBEdit4, *dialogs);
}

}  // namespace
