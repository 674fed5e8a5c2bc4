/*
 * Checks the room board at two levels: the queries and words of room_board, and the two screens
 * that show them, Troom_status for a range of days and Troom_status_type for one day. The helpers
 * write rooms, stays and bookings into the test's folder; loadPage then rates each room for a date
 * range as "0" free, "1" in use or "2" booked. Screen cases write their rows before building a
 * board, because the board fills itself while it is constructed, and then read its grid, captions
 * and pictures. Later changes show up after a refill, which the cases trigger through handlers,
 * tabs, keys or buttons.
 */
#include "test_support.h"

#include "core/myVar.h"
#include "document_builder.h"
#include "platform/conversions.h"
#include "platform/date_field.h"
#include "rooms/croom_status.h"
#include "rooms/croom_status_type.h"
#include "rooms/room_board.h"

#include <QApplication>
#include <QKeyEvent>
#include <QAction>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTest>
#include <memory>

using room_board::Order;

namespace {

// Rooms of the test's own: the delivered rooms are removed so each case says
// exactly which rooms exist.
void useRooms(const ProgramFolder& folder, int count, int firstIndex = 1)
{
    // Without this, rooms already in the table would add to the row counts and could share a slot
    // with the new ones.
    folder.exec("delete from accessory");
    for (int i = 0; i < count; ++i) {
        const int index = firstIndex + i;
        // The index yields the other fields: 7 gives number "0007", name "Room 7" and type STD,
        // while 8 gives type DLX. Cases that check types or sort orders rely on odd rooms being
        // STD and even ones DLX.
        folder.exec("insert into accessory (acc_index, accessory_no, accessory_name, accessory_type, fg_use) "
                    "values (:i, :no, :name, :type, '0')",
                    {{":i", index},
                     {":no", QString::number(index).rightJustified(4, '0')},
                     {":name", QString("Room %1").arg(index)},
                     {":type", index % 2 ? "STD" : "DLX"}});
    }
}

// The text of a cell of the board's grid; a missing cell fails the test
// instead of crashing it.
QString boardCell(const QStandardItemModel* grid, int row, int column)
{
    const QStandardItem* item = grid->item(row, column);
    if (item == nullptr) {
        // ADD_FAILURE records the failure and carries on; the fatal ASSERT macros cannot be used
        // here because they need a function returning void.
        ADD_FAILURE() << "no cell at row " << row << ", column " << column;
        return QString();
    }
    return item->text();
}

// Writes a sales document that occupies the room from begin to end, both given as day/month/year.
// Passing "0" as fgUse makes a stay that no longer holds the room.
void addStay(const ProgramFolder& folder, const QString& room, const QString& begin,
             const QString& end, const QString& fgUse = "1")
{
    static int number = 0;
    // The counter is static, so numbers run on across all cases in the process and no two stays
    // share one: the first is INVN1000001, the next INVN1000002.
    testdocs::Header h = testdocs::stay(QString("INVN1%1").arg(++number, 6, 10, QChar('0')));
    h.accessory_no = room;
    h.time_begin = begin;
    h.time_end = end;
    // Both flags take the same value, so a stay is either wholly open or wholly settled.
    h.fg_clear = h.fg_use = fgUse;
    testdocs::addHeader(folder, testdocs::Book::Sales, h);
}

// Writes a booking straight into its table, with the same date form as addStay. An fgBook of "0"
// stands for a booking that has ended.
void addBooking(const ProgramFolder& folder, const QString& room, const QString& begin,
                const QString& end, const QString& fgBook = "1")
{
    folder.exec("insert into h_booking_detail (room_no, book_beg, book_end, fg_book) "
                "values (:room, :b, :e, :f)",
                {{":room", room}, {":b", begin}, {":e", end}, {":f", fgBook}});
}

// Nothing here puts the indexes back, so a case that compares both ways has to run its indexed
// checks first.
void dropIndexes(const ProgramFolder& folder)
{
    for (const char* index : {"invoice_room", "h_booking_detail_room", "accessory_slot"})
        folder.exec(QStringLiteral("drop index ") + QLatin1String(index));
}

}  // namespace

class RoomBoardTest : public ProgramTest {
protected:
    // Loads the rooms of every page for the range and picks out one by its number. The
    // day/month/year dates go through convert::dateKey first, since loadPage takes keys such as
    // "20261201".
    QString statusOf(const QString& room, const QString& begin, const QString& end)
    {
        platform::Connection db;
        db.setDatabaseName(myVar::MPROVIDER);
        for (const auto& r : room_board::loadPage(db, room_board::kAllRooms, Order::Index,
                                                  convert::dateKey(begin), convert::dateKey(end)))
            if (r.accessoryNo == room)
                return r.statusCode;
        // Not a status code, so a room that was not loaded fails the comparison instead of passing
        // for a free one.
        return "missing";
    }
};

// Both ends of a stay count as occupied: one from 1 to 10 December is hit by a range starting on
// the 10th or ending on the 1st, but not by one starting on the 11th or ending on 30 November.
TEST_F(RoomBoardTest, AStayOrBookingCountsForEveryRangeItSharesANightWith)
{
    useRooms(*folder, 3);
    addStay(*folder, "0001", "01/12/2026", "10/12/2026");
    addBooking(*folder, "0002", "01/12/2026", "10/12/2026");
    struct Case { const char* begin; const char* end; const char* status; };
    // The reversed range needs its own row: for 5 to 3 December a plain overlap test would still
    // match, as the stay begins by the 3rd and ends after the 5th, yet the room must come out
    // free.
    const Case cases[] = {
        {"01/12/2026", "01/12/2026", "1"},
        {"10/12/2026", "12/12/2026", "1"},
        {"28/11/2026", "01/12/2026", "1"},
        {"03/12/2026", "05/12/2026", "1"},  // inside the stay: the guest is there
        {"05/12/2026", "05/12/2026", "1"},
        {"11/12/2026", "12/12/2026", "0"},
        {"20/11/2026", "30/11/2026", "0"},
        {"05/12/2026", "03/12/2026", "0"},  // a range that ends before it starts
    };
    // The same on a file made without the indexes, where every lookup reads
    // the whole table.
    for (const bool indexed : {true, false}) {
        if (!indexed)
            dropIndexes(*folder);
        for (const Case& c : cases) {
            EXPECT_QSTRING_EQ(c.status, statusOf("0001", c.begin, c.end))
                << c.begin << "-" << c.end << (indexed ? "" : " without indexes");
            // The booking covers the same days as the stay, so one table serves both: where the
            // stay gives "1" the booking gives "2", and "0" stays "0".
            EXPECT_QSTRING_EQ(QString(c.status) == "1" ? "2" : "0", statusOf("0002", c.begin, c.end))
                << "booking " << c.begin << "-" << c.end << (indexed ? "" : " without indexes");
        }
        // Room 0003 has neither stay nor booking, which shows that its neighbours' rows do not
        // spill over to it.
        EXPECT_QSTRING_EQ("0", statusOf("0003", "01/12/2026", "10/12/2026"));
    }
}

TEST_F(RoomBoardTest, OnlyOccupyingStaysAndActiveBookingsCount)
{
    useRooms(*folder, 4);
    addStay(*folder, "0001", "01/12/2026", "10/12/2026", "0");  // paid
    addBooking(*folder, "0002", "01/12/2026", "10/12/2026", "0");  // ended
    addBooking(*folder, "0003", "04/12/2026", "06/12/2026");
    addStay(*folder, "0004", "01/12/2026", "02/12/2026");
    addBooking(*folder, "0004", "02/12/2026", "06/12/2026");  // in use wins over booked
    EXPECT_QSTRING_EQ("0", statusOf("0001", "05/12/2026", "05/12/2026"));
    EXPECT_QSTRING_EQ("0", statusOf("0002", "05/12/2026", "05/12/2026"));
    EXPECT_QSTRING_EQ("2", statusOf("0003", "05/12/2026", "05/12/2026"));
    EXPECT_QSTRING_EQ("2", statusOf("0003", "01/12/2026", "31/12/2026"));
    // The range 1 to 5 December touches both the stay (1 to 2) and the booking (2 to 6), so in use
    // wins. On the 5th alone the stay is over and the booking shows.
    EXPECT_QSTRING_EQ("1", statusOf("0004", "01/12/2026", "05/12/2026"));
    EXPECT_QSTRING_EQ("2", statusOf("0004", "05/12/2026", "05/12/2026"));
    // A code holding a quote is looked up like any other.
    folder->exec("insert into accessory (acc_index, accessory_no, accessory_type) values (5, 'O''5', 'STD')");
    addStay(*folder, "O'5", "05/12/2026", "05/12/2026");
    EXPECT_QSTRING_EQ("1", statusOf("O'5", "05/12/2026", "05/12/2026"));
}

TEST_F(RoomBoardTest, PagesHoldTheirFiftySlotsOnly)
{
    useRooms(*folder, 37);
    // Indexes 0 and -1 lie just below the first page and 501 just past the last slot, 500, so no
    // page may show them. The second room with index 7 must appear beside 0007, not replace it.
    folder->exec("insert into accessory (acc_index, accessory_no, accessory_type) values "
                 "(0, 'Z0', 'STD'), (-1, 'Z1', 'STD'), (501, 'Z2', 'STD'), (7, 'D7', 'STD')");
    platform::Connection db;
    db.setDatabaseName(myVar::MPROVIDER);
    const auto first = room_board::loadPage(db, 0, Order::Index, "20261201", "20261201");
    ASSERT_EQ(first.size(), 38);  // 37 rooms and a second room in slot 7
    QStringList codes;
    for (const auto& r : first)
        codes << r.accessoryNo;
    EXPECT_TRUE(codes.contains("D7") && codes.contains("0007"));
    // The other pages must be empty, so a room with a stray index cannot slip onto one of them.
    for (int page = 1; page < room_board::kPageCount; ++page)
        EXPECT_TRUE(room_board::loadPage(db, page, Order::Index, "20261201", "20261201").isEmpty());
    // Asking for all rooms ignores the slots: 37 plus the 4 extra rooms make 41. The key "1" is no
    // real day, which shows that the dates affect the status and not which rooms are listed.
    EXPECT_EQ(room_board::loadPage(db, room_board::kAllRooms, Order::Index, "1", "1").size(), 41);
}

TEST_F(RoomBoardTest, ATypeWithoutItsRowLeavesTheNameEmpty)
{
    useRooms(*folder, 2);
    folder->exec("delete from accessory_type");
    // Only STD keeps its row, so room 0002, a DLX room because its index is even, has a type with
    // no name to find.
    folder->exec("insert into accessory_type values ('STD', 'Standard')");
    addStay(*folder, "0002", "01/12/2026", "01/12/2026");
    platform::Connection db;
    db.setDatabaseName(myVar::MPROVIDER);
    const auto rooms = room_board::loadPage(db, 0, Order::Index, "20261201", "20261201");
    // Both rooms must still be there; a lookup that dropped rooms without a type row would return
    // one. The size is asserted because the entries are indexed next.
    ASSERT_EQ(rooms.size(), 2);
    EXPECT_QSTRING_EQ("Standard", rooms[0].roomType);
    EXPECT_QSTRING_EQ("", rooms[1].roomType);
    EXPECT_QSTRING_EQ("1", rooms[1].statusCode);
}

TEST(RoomBoardWords, StatusWordsFollowTheLanguageAndTheBoard)
{
    struct Case { const char* code; const char* lang; bool day; const char* word; };
    // Language "0" is Thai, "1" English and "2" Lao; an unknown one such as "7" gives an empty
    // word. The comparison is letter by letter, so the day flag matters: "Used" on one board is
    // "used" on the other.
    const Case cases[] = {
        {"0", "0", false, "ว่าง"}, {"1", "0", false, "ใช้งาน"}, {"2", "0", true, "จอง"},
        {"0", "1", false, "Avilable"}, {"1", "1", false, "Used"}, {"1", "1", true, "used"},
        {"2", "1", true, "Reserve"}, {"0", "2", false, "ວ່າງ"}, {"1", "2", true, "ໃໍ້ງານ"},
        {"2", "2", false, "ຂອງ"}, {"1", "7", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.word), room_board::statusWord(c.code, c.lang, c.day))
            << c.code << " " << c.lang;
}

// Pins today to 5 December 2026, because a board opens on the current day. The stays and bookings
// in these cases are dated around that day.
class RoomBoardScreenTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        convert::setToday(QDate(2026, 12, 5));
    }
    void TearDown() override
    {
        // A null date replaces the pinned one, so it does not carry over into tests that run later
        // in the same process.
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }
};

TEST_F(RoomBoardScreenTest, TheBoardOpensOnTodayWithThePictureBoardFilled)
{
    useRooms(*folder, 37);
    addStay(*folder, "0003", "01/12/2026", "10/12/2026");
    addBooking(*folder, "0004", "05/12/2026", "07/12/2026");
    auto board = std::make_unique<Troom_status>();
    EXPECT_EQ(board->DateTimePicker1->date(), QDate(2026, 12, 5));
    EXPECT_EQ(board->DateTimePicker2->date(), QDate(2026, 12, 5));
    EXPECT_EQ(board->PageControl1->currentWidget(), board->Graphic);
    EXPECT_EQ(board->ComboBox1->count(), 10);
    EXPECT_QSTRING_EQ("451-500", board->ComboBox1->itemText(9));
    EXPECT_EQ(board->Query1->rowCount(), 37);
    // Grid rows count from 0, so row 2 is room 0003. Column 4 holds the status code and column 5
    // its word.
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 2, 4));
    EXPECT_QSTRING_EQ("ใช้งาน", boardCell(board->Query1, 2, 5));
    EXPECT_QSTRING_EQ("2", boardCell(board->Query1, 3, 4));
    EXPECT_QSTRING_EQ("37", board->Labels[36]->text());
    // Each cell shows the legend's picture of its status.
    const qint64 free = board->Image51->pixmap().cacheKey();
    EXPECT_EQ(board->Images[0]->pixmap().cacheKey(), free);
    EXPECT_EQ(board->Images[2]->pixmap().cacheKey(), board->Image52->pixmap().cacheKey());
    EXPECT_EQ(board->Images[3]->pixmap().cacheKey(), board->Image53->pixmap().cacheKey());
    EXPECT_EQ(board->Images[36]->pixmap().cacheKey(), free);
    // The page has 50 cells and 37 rooms fill cells 0 to 36; the rest must have neither picture
    // nor caption.
    for (int k = 37; k < 50; ++k) {
        EXPECT_TRUE(board->Images[k]->pixmap().isNull()) << k;
        EXPECT_QSTRING_EQ("", board->Labels[k]->text());
    }
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(RoomBoardScreenTest, EachOrderSortsTheRoomsAndCaptionsTheCellsWithWhatItSorts)
{
    useRooms(*folder, 4);
    folder->exec("update accessory set accessory_name = 'B' where acc_index = 1");
    folder->exec("update accessory set accessory_name = 'A' where acc_index = 2");
    // Forty Thai letters are too wide for a cell, and they sort after the Latin names, which puts
    // room 3 last when ordering by name.
    const QString longName = QString(40, QChar(u'ห'));
    folder->exec("update accessory set accessory_name = :n where acc_index = 3", {{":n", longName}});
    auto board = std::make_unique<Troom_status>();
    struct Case { int option; QStringList captions; QStringList indexes; };
    // Ordering by name lists three captions, since the fourth is shortened and checked after the
    // loop. Ordering by type leaves ties, which fall back to the index: DLX gives 2 and 4, then
    // STD gives 1 and 3.
    const Case cases[] = {
        {0, {"1", "2", "3", "4"}, {"1", "2", "3", "4"}},
        {1, {"0001", "0002", "0003", "0004"}, {"1", "2", "3", "4"}},
        {2, {"A", "B", "Room 4"}, {"2", "1", "4", "3"}},
        {3, {"DLX", "DLX", "STD", "STD"}, {"2", "4", "1", "3"}},
    };
    for (const Case& c : cases) {
        board->RadioGroup2->setItemIndex(c.option);
        board->RadioGroup2Click();
        for (int k = 0; k < c.captions.size(); ++k)
            EXPECT_QSTRING_EQ(c.captions[k], board->Labels[k]->text()) << c.option << " cell " << k;
        QStringList indexes;
        for (int row = 0; row < board->Query1->rowCount(); ++row)
            indexes << boardCell(board->Query1, row, 0);
        EXPECT_EQ(indexes, c.indexes) << c.option;
        EXPECT_QSTRING_EQ("", board->Labels[4]->text());
    }
    // A name too long for its cell is cut short and shown whole as its tip.
    board->RadioGroup2->setItemIndex(2);
    board->RadioGroup2Click();
    EXPECT_TRUE(board->Labels[3]->text().endsWith(QChar(0x2026)));
    EXPECT_QSTRING_EQ(longName, board->Labels[3]->toolTip());
}

TEST_F(RoomBoardScreenTest, TheTextTabLeavesThePicturesAsTheyWereUntilTheGraphicTabReturns)
{
    useRooms(*folder, 2);
    auto board = std::make_unique<Troom_status>();
    const qint64 free = board->Image51->pixmap().cacheKey();
    // Added after the board was filled, so the new status can reach the screen only through a
    // refill.
    addStay(*folder, "0001", "05/12/2026", "05/12/2026");
    board->PageControl1->setCurrentWidget(board->Text);
    // Switching to the text tab refilled the grid, while the picture still shows the room as free.
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 0, 4));
    EXPECT_EQ(board->Images[0]->pixmap().cacheKey(), free);
    // The pictures were read once, when the board opened.
    for (const char* picture : {"use.jpg", "no_use.jpg", "booking.jpg"})
        QFile::remove(folder->file(picture));
    board->PageControl1->setCurrentWidget(board->Graphic);
    EXPECT_EQ(board->Images[0]->pixmap().cacheKey(), board->Image52->pixmap().cacheKey());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(RoomBoardScreenTest, AnotherPageShowsItsRooms)
{
    // Rooms 51 to 53 belong to the second page, so the board opens with an empty grid.
    useRooms(*folder, 3, 51);
    auto board = std::make_unique<Troom_status>();
    EXPECT_EQ(board->Query1->rowCount(), 0);
    board->ComboBox1->setCurrentIndex(1);
    board->ComboBox1Change();
    EXPECT_EQ(board->Query1->rowCount(), 3);
    EXPECT_QSTRING_EQ("51", board->Labels[0]->text());
}

TEST_F(RoomBoardScreenTest, TheDayBoardRatesTheChosenDay)
{
    useRooms(*folder, 2);
    addStay(*folder, "0001", "01/12/2026", "10/12/2026");
    auto board = std::make_unique<Troom_status_type>();
    // This board rates a single day and has no second picker, so code shared by both boards must
    // allow for a null one.
    EXPECT_EQ(board->DateTimePicker2, nullptr);
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 0, 4));
    board->DateTimePicker1->setDate(QDate(2026, 12, 11));
    board->DateTimePicker1CloseUp();
    EXPECT_QSTRING_EQ("0", boardCell(board->Query1, 0, 4));
}

// A day typed into the picker refills the board once confirmed with Enter,
// as a day picked from the calendar does; typing alone does not.
TEST_F(RoomBoardScreenTest, TheDayBoardRatesADayTypedAndConfirmedWithEnter)
{
    useRooms(*folder, 2);
    addStay(*folder, "0001", "01/12/2026", "10/12/2026");
    auto board = std::make_unique<Troom_status_type>();
    board->show();
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 0, 4));
    platform::DateField* picker = board->DateTimePicker1;
    picker->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The digits are taken as day, month and year, so 11122026 becomes 11 December 2026, the day
    // after the stay ends.
    QTest::keyClicks(picker, QStringLiteral("11122026"));
    QApplication::processEvents();
    ASSERT_EQ(QDate(2026, 12, 11), picker->date());
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 0, 4));

    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        ASSERT_NE(nullptr, board->Query1->item(0, 4));
        // After the first key the cell already reads "0", so a second key that did nothing would
        // pass unnoticed. The marker text makes each key prove its own refill.
        board->Query1->item(0, 4)->setText("stale");
        QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(picker, &enter);
        QApplication::processEvents();
        EXPECT_QSTRING_EQ("0", boardCell(board->Query1, 0, 4));
    }
}

// Opens a picker's drop-down calendar as a click on its arrow does, and
// closes it again as Escape or a click elsewhere does.
void openAndCloseCalendar(platform::DateField* picker)
{
    // value(0) gives a null pointer when the picker has no actions, which the next check turns
    // into a failure. A failed ASSERT leaves just this helper; the calling test runs on.
    QAction* arrow = picker->actions().value(0);
    ASSERT_NE(arrow, nullptr);
    arrow->trigger();
    QWidget* popup = picker->calendarWidget()->window();
    ASSERT_TRUE(popup->isVisible());
    popup->hide();
    QApplication::processEvents();
}

TEST_F(RoomBoardScreenTest, ClosingACalendarOrProcessRefillsTheBoardAndTypingDoesNot)
{
    useRooms(*folder, 2);
    addStay(*folder, "0001", "01/12/2026", "10/12/2026");
    auto board = std::make_unique<Troom_status>();
    board->show();
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 0, 4));
    // Setting dates from code must not refill the board: 11 to 12 December lies past the stay, yet
    // the old "1" has to remain until a calendar closes.
    board->DateTimePicker1->setDate(QDate(2026, 12, 11));
    board->DateTimePicker2->setDate(QDate(2026, 12, 12));
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 0, 4));
    openAndCloseCalendar(board->DateTimePicker2);
    EXPECT_EQ(board->DateTimePicker2->date(), QDate(2026, 12, 12));
    EXPECT_QSTRING_EQ("0", boardCell(board->Query1, 0, 4));
    board->DateTimePicker1->setDate(QDate(2026, 12, 9));
    openAndCloseCalendar(board->DateTimePicker1);
    // The range is now 9 to 12 December, which meets the stay's last two days, so closing the
    // first calendar brings the room back to in use.
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 0, 4));
    board->DateTimePicker1->setDate(QDate(2026, 12, 11));
    EXPECT_QSTRING_EQ("1", boardCell(board->Query1, 0, 4));
    // Button3 is the way to refill without a calendar: the range 11 to 12 December is applied on
    // the click.
    board->Button3->click();
    EXPECT_QSTRING_EQ("0", boardCell(board->Query1, 0, 4));
}

TEST_F(RoomBoardScreenTest, TheDayBoardSaysWhenThereIsNothingToPrint)
{
    useRooms(*folder, 2);
    auto board = std::make_unique<Troom_status_type>();
    board->Button2Click();
    // The first page has two rooms, so printing goes ahead without a message.
    EXPECT_TRUE(dialogs->texts().isEmpty());
    // Entry 4 stands for rooms 201 to 250, where there are none.
    board->ComboBox1->setCurrentIndex(4);
    board->ComboBox1Change();
    board->Button2Click();
    EXPECT_EQ(dialogs->texts(), QStringList{"ไม่มีรายการให้พิมพ์"});
}

TEST_F(RoomBoardScreenTest, CaptionsFollowTheScreenLanguage)
{
    useRooms(*folder, 1);
    struct Case { const char* lang; bool day; const char* title; const char* date; const char* option1; const char* code; };
    // Language "2" changes the words on the day board alone, and even there the status heading
    // stays Thai; the other board shows the same text as for "0". Titles are compared exactly,
    // leading space included.
    const Case cases[] = {
        {"0", false, "ห้องพัก", "วันที่", "เลขห้อง", "สถานะ Code"},
        {"1", false, "Room Status", "Start Date", "NO.", "ST Code."},
        {"2", false, "ห้องพัก", "วันที่", "เลขห้อง", "สถานะ Code"},
        {"0", true, " ห้องพักวันนี้", "วันที่", "เลขห้อง", "สถานะ"},
        {"1", true, "Room Status", "Start Date", "NO.", "Status"},
        {"2", true, "ຫ້ອງພັກ ວັນນີ້", "ວັນທີ່", "ເລກຫ້ອງ", "สถานะ"},
    };
    for (const Case& c : cases) {
        // Set before the board is built, because the captions are checked right after construction
        // with no further call.
        myVar::M_LANGQUE = c.lang;
        std::unique_ptr<RoomBoardScreen> board;
        if (c.day)
            board = std::make_unique<Troom_status_type>();
        else
            board = std::make_unique<Troom_status>();
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.title), board->windowTitle()) << c.lang << c.day;
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.date), board->Label55->text());
        // Fatal, since the second option is read by position just below.
        ASSERT_GE(board->RadioGroup2->items().size(), 2);
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.option1), board->RadioGroup2->items()[1]);
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.code),
                          board->Query1->headerData(4, Qt::Horizontal).toString());
        EXPECT_EQ(board->RadioGroup2->itemIndex(), 0);
    }
}

TEST_F(RoomBoardScreenTest, AMissingPictureIsReported)
{
    QFile::remove(folder->file("booking.jpg"));
    // The answer has to be queued before the board exists, as the error appears while the
    // constructor loads its pictures.
    dialogs->answer(dialogs::mrOk);
    auto board = std::make_unique<Troom_status>();
    // One missing file must give exactly one message. The check is fatal because the first entry
    // is read next.
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, dialogs::Kind::Error);
    EXPECT_TRUE(dialogs->lastText().contains("booking.jpg"));
}
