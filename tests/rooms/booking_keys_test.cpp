// A booking typed with the keyboard alone: the room found on the room list,
// Add, the booker taken from the customer picker, the entry fields, the
// nights, Check and Save, each Enter checked for where it leaves the focus.

#include "core/myVar.h"
#include "key_walk.h"
#include "platform/conversions.h"
#include "platform/date_field.h"
#include "rooms/croom_booking.h"
#include "test_support.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

namespace {

class BookingKeysTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        convert::setToday(QDate(2026, 3, 5));
        myVar::M_LANGQUE = QStringLiteral("0");
        folder->exec("insert into customer (cust_no, cust_name, cust_add1, cust_tel) "
                     "values ('0000041', 'Old Friend', '9 Soi 3', '053-999')");
        screen = new Troom_booking;
        screen->resize(1100, 700);
        screen->show();
        screen->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete screen;
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }

    Troom_booking* screen = nullptr;
};

TEST_F(BookingKeysTest, ABookingIsTypedWithEnterFromTheRoomListToSave)
{
    Troom_booking* s = screen;
    // The room list: Enter in the search text hands over to the list, Enter
    // in the list takes the room and comes back to the room field.
    giveFocus(s->Button13);
    walkKeys({{s->Button13, Qt::Key_Return, s->Edit13},
              {s->Edit13, Qt::Key_Return, s->DBGrid1},
              {s->DBGrid1, Qt::Key_Down, s->DBGrid1},
              {s->DBGrid1, Qt::Key_Return, s->Edit1}});
    const QString room = s->list_room.record(1).value("accessory_no").toString();
    ASSERT_FALSE(room.isEmpty());
    EXPECT_QSTRING_EQ(room, s->Edit1->text());

    walkKeys({{s->Edit1, Qt::Key_Return, s->Button2}, {s->Button2, Qt::Key_Return, s->Edit2}});
    EXPECT_QSTRING_EQ(room, s->Edit3->text());

    // The customer picker opens on its search text; Enter there goes to the
    // list, Enter in the list takes the customer and closes the picker.
    giveFocus(s->Button8);
    walkKeys({{s->Button8, Qt::Key_Return, s->Edit15}});
    QTest::keyClicks(s->Edit15, QStringLiteral("Old"));
    walkKeys({{s->Edit15, Qt::Key_Return, s->DBGrid4}, {s->DBGrid4, Qt::Key_Return, s->Edit2}});
    EXPECT_FALSE(s->Panel2->isVisible());
    EXPECT_QSTRING_EQ("0000041", s->Edit5->text());
    EXPECT_QSTRING_EQ("Old Friend", s->Edit2->text());

    // The entry fields, stopping at the e-mail.
    walkKeys({{s->Edit2, Qt::Key_Return, s->Edit7},
              {s->Edit7, Qt::Key_Return, s->Edit8},
              {s->Edit8, Qt::Key_Return, s->Edit9},
              {s->Edit9, Qt::Key_Return, s->Edit10},
              {s->Edit10, Qt::Key_Return, s->Edit11},
              {s->Edit11, Qt::Key_Return, s->Edit12},
              {s->Edit12, Qt::Key_Return, s->Edit16},
              {s->Edit16, Qt::Key_Return, s->Edit16}});
    giveFocus(s->Edit19);
    walkKeys({{s->Edit19, Qt::Key_Return, s->Edit7}});

    // The remark moves on with Tab.
    giveFocus(s->Memo1);
    QTest::keyClicks(s->Memo1, QStringLiteral("late"));
    QTest::keyClick(s->Memo1, Qt::Key_Tab);
    EXPECT_FALSE(hasFocusWithin(s->Memo1));
    EXPECT_QSTRING_EQ("late", s->Memo1->toPlainText());

    // The last night leads to Check while Save is shut; Check opens Save and
    // hands over to it; Enter saves.
    s->DateTimePicker1->setDate(QDate(2026, 3, 10));
    s->DateTimePicker2->setDate(QDate(2026, 3, 12));
    giveFocus(s->DateTimePicker2);
    walkKeys({{s->DateTimePicker2, Qt::Key_Return, s->Button6}, {s->Button6, Qt::Key_Return, s->Button5}});
    EXPECT_QSTRING_EQ("3 คืน", dialogs->lastText());
    giveFocus(s->DateTimePicker2);
    walkKeys({{s->DateTimePicker2, Qt::Key_Return, s->Button5}});
    QTest::keyClick(s->Button5, Qt::Key_Return);
    EXPECT_EQ(s->TabSheet1, s->PageControl1->currentWidget());
    EXPECT_EQ(1, folder->count("h_booking_detail", "room_no = '" + room + "' and mem_no = '0000041' "
                                                   "and book_beg = '10/03/2026' and book_rem = 'late'"));
}

TEST_F(BookingKeysTest, EscClosesTheListsAsTheirCloseButtonsDo)
{
    Troom_booking* s = screen;
    s->Edit1->setText(QStringLiteral("keep"));
    giveFocus(s->Button13);
    walkKeys({{s->Button13, Qt::Key_Return, s->Edit13}, {s->Edit13, Qt::Key_Return, s->DBGrid1},
              {s->DBGrid1, Qt::Key_Escape, s->Edit1}});
    EXPECT_EQ(s->TabSheet1, s->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("keep", s->Edit1->text());

    s->Edit1->setText(QStringLiteral("0101"));
    walkKeys({{s->Edit1, Qt::Key_Return, s->Button2}, {s->Button2, Qt::Key_Return, s->Edit2}});
    giveFocus(s->Button8);
    walkKeys({{s->Button8, Qt::Key_Return, s->Edit15}, {s->Edit15, Qt::Key_Return, s->DBGrid4},
              {s->DBGrid4, Qt::Key_Escape, s->Edit2}});
    EXPECT_FALSE(s->Panel2->isVisible());
    // Nothing taken: the booker is still the new one Add made.
    EXPECT_QSTRING_EQ("AUTO", s->Edit5->text());
}

}  // namespace
