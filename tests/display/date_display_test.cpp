// Dates typed on a real display with a window manager, each screen on its
// first opening: a click into a date or Tab into it, then the date typed
// with or without "/", gives the date typed; a date the calendar lacks is
// refused with the screen's date message, the box answered with Enter, and
// the date typed next replaces the refused one. On the stay's last night
// and document date, and room income's first night.

#include "display_support.h"
#include "documents/cmobile_fixture.h"
#include "platform/date_field.h"
#include "reports/crbuy_sale_room.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

namespace {

// Waits until `field` has the focus in its active window.
bool focusReaches(QWidget* field)
{
    return QTest::qWaitFor([field] { return field->window()->isActiveWindow() && display::hasFocus(field); });
}

// The focus brought to `field` as the clerk brings it: a click in its
// text, or Tab from the control before it.
bool reachDate(QWidget* field, bool click)
{
    if (click) {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() / 3, field->height() / 2));
        return focusReaches(field);
    }
    field->setFocus(Qt::OtherFocusReason);
    if (!focusReaches(field))
        return false;
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    if (!QTest::qWaitFor([field] { return !display::hasFocus(field); }))
        return false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return focusReaches(field);
}

// A whole date typed into `field` after a click and after Tab, then Tab
// out: the date held is the date typed, and no box came up.
void expectTypedDatesTaken(platform::DateField* field)
{
    const struct {
        const char* typed;
        const char* date;
    } cases[] = {{"05/03/2027", "05/03/2027"}, {"07032028", "07/03/2028"}, {"1/11/2026", "01/11/2026"}};
    for (const bool click : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(click ? "click, " : "Tab, ") + c.typed);
            field->setDate(QDate(2027, 1, 20));
            ASSERT_TRUE(reachDate(field, click)) << display::nameOf(QApplication::focusWidget()).toStdString();
            display::typeHere(QString::fromLatin1(c.typed));
            QTest::keyClick(field, Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([field] { return !display::hasFocus(field); }));
            EXPECT_EQ(QString::fromLatin1(c.date), convert::DateToStr(field->date()));
            EXPECT_EQ(QString::fromLatin1(c.date), field->text());
        }
    }
}

// Alt and a Thai letter, as a button's Alt key is pressed: the key carries
// its character, which the key helpers that take an ASCII name cannot.
void pressAltKey(QWidget* at, Qt::Key letter)
{
    QTest::sendKeyEvent(QTest::Click, at, letter, QString(QChar(letter)), Qt::AltModifier);
}

// How the clerk leaves a date: a key (Alt and a letter when `modifiers` is
// Alt), or a click on a control.
struct Leaving {
    Qt::Key key = Qt::Key_unknown;
    QWidget* clicked = nullptr;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A day the calendar lacks, typed after Tab, then left: the screen's box,
// answered with Enter; the focus back on the field, which kept its date;
// the date typed next replaces the refused one.
void expectImpossibleDateRefused(platform::DateField* field, Leaving leave, const QString& message)
{
    field->setDate(QDate(2027, 1, 20));
    ASSERT_TRUE(reachDate(field, false));
    display::typeHere(QStringLiteral("31/02/2027"));
    QString shown;
    display::pressEnterOnTheNextBox(&shown);
    if (leave.clicked != nullptr)
        QTest::mouseClick(leave.clicked, Qt::LeftButton, Qt::NoModifier, leave.clicked->rect().center());
    else if (leave.modifiers == Qt::NoModifier)
        QTest::keyClick(field, leave.key);
    else
        pressAltKey(field, leave.key);
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(focusReaches(field)) << display::nameOf(QApplication::focusWidget()).toStdString();
    EXPECT_EQ(message, shown);
    EXPECT_EQ(QStringLiteral("20/01/2027"), convert::DateToStr(field->date()));
    display::typeHere(QStringLiteral("05/03/2027"));
    EXPECT_EQ(QStringLiteral("05/03/2027"), field->text());
    EXPECT_EQ(QStringLiteral("05/03/2027"), convert::DateToStr(field->date()));
}

class StayDateDisplayTest : public StayScreenTest {
protected:
    // A check-in of room 0001 in the stay window as the menu opens it.
    Tmobile* checkingIn()
    {
        myVar::M_PARA = QStringLiteral("1");
        myVar::M_LANGQUE = QStringLiteral("0");
        auto* w = new Tmobile;
        windows.push_back(w);
        EXPECT_TRUE(display::showActive(w));
        QTest::mouseClick(w->SpeedButton1, Qt::LeftButton, Qt::NoModifier, w->SpeedButton1->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->MYMODE == Mode::Add; }));
        chooseRoom(w, "0001");
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->DateTimePicker2->isEnabled(); }));
        EXPECT_EQ(Mode::Add, w->MYMODE);
        return w;
    }
};

TEST_F(StayDateDisplayTest, TheLastNightIsTheDateTypedAfterAClickOrTab)
{
    Tmobile* w = checkingIn();
    expectTypedDatesTaken(w->DateTimePicker2);
}

TEST_F(StayDateDisplayTest, AnImpossibleLastNightIsRefusedAndTypedAgain)
{
    Tmobile* w = checkingIn();
    dialogs::setHandler(nullptr);
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        expectImpossibleDateRefused(w->DateTimePicker2, {.key = leave},
                                    QStringLiteral("ข้อมูล คืนวันที่ ไม่ถูกต้อง ..."));
    }
}

// The stay's document date, clicked into and typed with its slashes, then
// left with Tab: the due date follows it and the save stores both; a day
// the calendar lacks gets the save's own date message.
TEST_F(StayDateDisplayTest, TheDocumentDateTypedAfterAClickIsTheDateSaved)
{
    addCustomer("0000001", "Alpha");
    Tmobile* w = checkingIn();
    w->Edit2->setText(QStringLiteral("0000001"));
    w->Edit2KeyPress();
    w->ComboBox1->setCurrentIndex(5);  // 30 days
    w->ComboBox1CloseUp();
    ASSERT_TRUE(reachDate(w->DBEdit1, true)) << display::nameOf(QApplication::focusWidget()).toStdString();
    EXPECT_EQ(w->DBEdit1->text(), w->DBEdit1->selectedText());
    display::typeHere(QStringLiteral("5/3/2027"));
    QTest::keyClick(w->DBEdit1, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !display::hasFocus(w->DBEdit1); }));
    EXPECT_EQ(QStringLiteral("05/03/2027"), w->DBEdit1->text());
    EXPECT_EQ(QStringLiteral("04/04/2027"), w->DBEdit4->text());

    dialogs->type(QStringLiteral("000001"));
    QTest::mouseClick(w->Button88, Qt::LeftButton, Qt::NoModifier, w->Button88->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->MYMODE == Mode::Normal; })) << dialogs->lastText().toStdString();
    const QString invNo = folder->scalar("select max(inv_no) from invoice").toString();
    EXPECT_EQ(QStringLiteral("05/03/2027"), folder->stored("invoice", "inv_date", "inv_no", invNo).toString());
    EXPECT_EQ(QStringLiteral("04/04/2027"), folder->stored("invoice", "due_date", "inv_no", invNo).toString());
}

TEST_F(StayDateDisplayTest, AnImpossibleDocumentDateIsRefusedAndTypedAgain)
{
    Tmobile* w = checkingIn();
    dialogs::setHandler(nullptr);
    expectImpossibleDateRefused(w->DBEdit1, {.key = Qt::Key_Tab}, QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
}

// Save by its Alt key ("บัน&ทึก") pressed in the last night while it shows a
// day the calendar lacks saves nothing: the refusal comes, the focus back on
// the date. With a date typed again, the same key saves the stay with it.
TEST_F(StayDateDisplayTest, SaveByItsAltKeyWaitsForAnImpossibleLastNight)
{
    addCustomer("0000001", "Alpha");
    Tmobile* w = checkingIn();
    w->Edit2->setText(QStringLiteral("0000001"));
    w->Edit2KeyPress();
    const int stays = folder->count("invoice");
    dialogs::setHandler(nullptr);
    const Leaving save{.key = static_cast<Qt::Key>(0x0E17), .modifiers = Qt::AltModifier};
    expectImpossibleDateRefused(w->DateTimePicker2, save, QStringLiteral("ข้อมูล คืนวันที่ ไม่ถูกต้อง ..."));
    EXPECT_EQ(Mode::Add, w->MYMODE);
    EXPECT_EQ(stays, folder->count("invoice"));

    dialogs::setHandler(dialogs.get());
    dialogs->type(QStringLiteral("000001"));
    pressAltKey(QApplication::focusWidget(), save.key);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->MYMODE == Mode::Normal; })) << dialogs->lastText().toStdString();
    EXPECT_EQ(stays + 1, folder->count("invoice"));
    EXPECT_EQ(QStringLiteral("05/03/2027"), folder->scalar("select max(time_end) from invoice").toString());
}

class RoomIncomeDateDisplayTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        convert::setToday(QDate(2026, 12, 1));
        myVar::M_LANGQUE = QStringLiteral("0");
        screen = new crbuy_sale_room::Trbuy_sale_room;
        ASSERT_TRUE(display::showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }

    QPointer<crbuy_sale_room::Trbuy_sale_room> screen;
};

TEST_F(RoomIncomeDateDisplayTest, TheStartNightIsTheDateTypedAfterAClickOrTab)
{
    expectTypedDatesTaken(screen->DT_Picker1);
}

// Process by its Alt key ("&ประมวลผล") pressed in the start night while it
// shows a day the calendar lacks runs nothing; with a date typed again, the
// same key runs it on that date.
TEST_F(RoomIncomeDateDisplayTest, ProcessByItsAltKeyWaitsForAnImpossibleStartNight)
{
    dialogs::setHandler(nullptr);
    const Leaving process{.key = static_cast<Qt::Key>(0x0E1B), .modifiers = Qt::AltModifier};
    expectImpossibleDateRefused(screen->DT_Picker1, process, QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
    EXPECT_TRUE(screen->MPICKER1.isEmpty()) << screen->MPICKER1.toStdString();

    dialogs::setHandler(dialogs.get());
    pressAltKey(QApplication::focusWidget(), process.key);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !screen->MPICKER1.isEmpty(); }));
    EXPECT_EQ(QStringLiteral("05/03/2027"), screen->MPICKER1);
}

TEST_F(RoomIncomeDateDisplayTest, AnImpossibleStartNightIsRefusedAndTypedAgain)
{
    dialogs::setHandler(nullptr);
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        expectImpossibleDateRefused(screen->DT_Picker1, {.key = leave},
                                    QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
    }
    // Process clicked away from it runs only once the date is typed again.
    expectImpossibleDateRefused(screen->DT_Picker1, {.clicked = screen->SpeedButton3},
                                QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
    EXPECT_TRUE(screen->MPICKER1.isEmpty()) << "Process ran on " << screen->MPICKER1.toStdString();
    QTest::mouseClick(screen->SpeedButton3, Qt::LeftButton, Qt::NoModifier, screen->SpeedButton3->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !screen->MPICKER1.isEmpty(); }));
    EXPECT_EQ(QStringLiteral("05/03/2027"), screen->MPICKER1);
}

}  // namespace
