// The booking checks, numbers and save, called directly on a program folder.

#include "core/myVar.h"
#include "document_builder.h"
#include "platform/conversions.h"
#include "rooms/booking_checks.h"
#include "test_support.h"

#include <QSqlQuery>

using namespace croom_booking;

namespace {

// The empty text stands for no night at all.
QDate day(const char* ddmmyyyy)
{
    // The first character is tested before converting, so the empty text gives a null QDate and
    // never reaches StrToDate.
    return *ddmmyyyy ? convert::StrToDate(QString::fromLatin1(ddmmyyyy)) : QDate();
}

// Both ends are nights slept: 10/03 to 12/03 is three nights, and equal dates are one night.
Nights nights(const char* first, const char* last)
{
    return {day(first), day(last)};
}

// The tests arrange and inspect rows through folder, while the routines under test work on db, a
// connection of their own. What folder reads after a save is therefore what the save really
// stored.
class BookingChecksTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        db.setDatabaseName(myVar::MPROVIDER);
    }
    void TearDown() override
    {
        // Closed before the base tears down, in the reverse order of SetUp, so that the connection
        // does not outlive the folder it points to.
        db.close();
        ProgramTest::TearDown();
    }

    // Stores a stay as a document of the sales book, with the room in accessory_no. One value goes
    // into both flags, so "1" is a wholly open stay and "0" a wholly closed one; a mix of the two
    // is not covered.
    void addStay(const QString& inv, const QString& room, const QString& first,
                 const QString& last, const QString& open)
    {
        testdocs::Header h = testdocs::stay(inv);
        h.accessory_no = room;
        h.time_begin = first;
        h.time_end = last;
        h.fg_clear = h.fg_use = open;
        testdocs::addHeader(*folder, testdocs::Book::Sales, h);
    }

    // Writes the row directly, past the checks of the save, so that a test can set up overlaps the
    // save would refuse. The highest book_id is the row just added, as ids grow with each insert.
    int addBooking(const QString& room, const QString& first, const QString& last,
                   const QString& active)
    {
        folder->exec("insert into h_booking_detail (room_no, mem_name, book_beg, book_end, fg_book) "
                     "values (:room, 'Booked earlier', :first, :last, :active)",
                     {{":room", room}, {":first", first}, {":last", last}, {":active", active}});
        return folder->scalar("select max(book_id) from h_booking_detail").toInt();
    }

    // A complete booking of three nights in room 0101. The booker "AUTO" asks the save to give out
    // a new customer code; another code stands for a customer already known. Tests change single
    // fields of it, so a new default here reaches many expectations.
    Booking newBooking(const QString& booker)
    {
        Booking b;
        b.room_no = "0101";
        b.mem_no = booker;
        // The apostrophe would break a statement that had the name pasted into its text; the line
        // break in the remark and the Thai text below must likewise come back unchanged.
        b.mem_name = "Somchai O'Neil";
        b.broker_no = "A01";
        b.broker_name = "Travel Co";
        b.mem_add1 = "1 Moo 2";
        b.mem_add2 = "Tambon X";
        b.mem_add4 = "Chiang Mai";
        b.mem_zip = "50000";
        b.mem_tel = "053-111111";
        b.mem_fax = "053-222222";
        b.mem_email = "s@example.com";
        b.mem_cre = "สด";
        b.mem_com = 5;
        b.nights = nights("10/03/2026", "12/03/2026");
        b.book_rem = "late arrival\nsecond line";
        return b;
    }

    platform::Connection db;
};

TEST_F(BookingChecksTest, RoomInUseWhenAnOpenStaySharesANight)
{
    // A1 is the stay most cases probe; A2 spans a whole month, A3 is closed, A4 lies in another
    // room, A5 crosses the year's end and A6 has a quote in its room code. Their dates are kept
    // apart so that each case meets one stay at most.
    addStay("A1", "0101", "09/03/2026", "13/03/2026", "1");
    addStay("A2", "0101", "01/04/2026", "30/04/2026", "1");
    addStay("A3", "0101", "10/05/2026", "20/05/2026", "0");
    addStay("A4", "0102", "10/06/2026", "12/06/2026", "1");
    addStay("A5", "0101", "28/12/2026", "02/01/2027", "1");
    addStay("A6", "O'1", "10/03/2026", "12/03/2026", "1");

    // Two ranges share a night when each begins no later than the other ends. Against A1, 09/03 to
    // 13/03, a booking from 13/03 is in use since 13 is not after 13, while one from 14/03 is
    // free. The dates are dd/mm/yyyy text, so they must be compared as dates: as text,
    // "31/12/2026" sorts after "02/01/2027" and the case across the year's end would be missed.
    struct Case {
        const char* room;
        const char* first;
        const char* last;
        bool inUse;
    } cases[] = {
        {"0101", "12/03/2026", "14/03/2026", true},   // overlaps the stay's end
        {"0101", "13/03/2026", "14/03/2026", true},   // the stay's last night
        {"0101", "14/03/2026", "15/03/2026", false},  // the night after it
        {"0101", "05/03/2026", "09/03/2026", true},   // the stay's first night
        {"0101", "05/03/2026", "08/03/2026", false},  // the nights before it
        {"0101", "10/03/2026", "11/03/2026", true},   // inside the stay
        {"0101", "12/04/2026", "14/04/2026", true},   // a stay from before until after
        {"0101", "01/03/2026", "31/03/2026", true},   // around the stay
        {"0101", "12/05/2026", "14/05/2026", false},  // a closed stay
        {"0101", "10/06/2026", "12/06/2026", false},  // another room's stay
        {" 0101 ", "12/03/2026", "12/03/2026", true}, // the code is trimmed
        {"0101", "31/12/2026", "05/01/2027", true},   // across the year's end
        {"0101", "03/01/2027", "05/01/2027", false},
        {"O'1", "12/03/2026", "14/03/2026", true},    // a code holding a quote
    };
    // The room and nights are printed on failure because the cases share one line of test code.
    for (const Case& c : cases)
        EXPECT_EQ(CHECK_ROOM_USE(db, c.room, nights(c.first, c.last)), c.inUse)
            << c.room << " " << c.first << "-" << c.last;
}

TEST_F(BookingChecksTest, ClashWhenAnotherActiveBookingSharesANight)
{
    // The id is kept for the case that leaves this booking out of the search.
    const int active = addBooking("0101", "10/03/2026", "12/03/2026", "1");
    addBooking("0101", "20/03/2026", "25/03/2026", "0");
    addBooking("0102", "01/04/2026", "05/04/2026", "1");
    addBooking("0101", "30/12/2026", "02/01/2027", "1");
    addBooking("O'1", "10/03/2026", "12/03/2026", "1");

    struct Case {
        const char* room;
        const char* first;
        const char* last;
        // The booking to leave out, so that an edit does not clash with its own row. Ids start at
        // 1, so 0 leaves none out.
        int except;
        bool clash;
    } cases[] = {
        {"0101", "12/03/2026", "14/03/2026", 0, true},   // touches the last night
        {"0101", "13/03/2026", "14/03/2026", 0, false},  // begins the night after
        {"0101", "08/03/2026", "10/03/2026", 0, true},   // touches the first night
        {"0101", "08/03/2026", "09/03/2026", 0, false},
        {"0101", "11/03/2026", "11/03/2026", 0, true},   // inside
        {"0101", "08/03/2026", "20/03/2026", 0, true},   // around
        {"0101", "21/03/2026", "22/03/2026", 0, false},  // an ended booking
        {"0101", "01/04/2026", "05/04/2026", 0, false},  // another room's booking
        {"0101", "11/03/2026", "13/03/2026", active, false},  // the booking being edited
        {"0101", "01/01/2027", "03/01/2027", 0, true},   // across the year's end
        {"0101", "20/12/2026", "29/12/2026", 0, false},
        {"O'1", "12/03/2026", "14/03/2026", 0, true},  // a code holding a quote
    };
    // The same inclusive rule as for stays: against 10/03 to 12/03, nights ending on 10/03 clash
    // and nights ending on 09/03 do not.
    for (const Case& c : cases)
        EXPECT_EQ(CHECK_ROOM_BOOKING(db, c.room, nights(c.first, c.last), c.except), c.clash)
            << c.room << " " << c.first << "-" << c.last << " except " << c.except;
}

TEST_F(BookingChecksTest, CheckRefusesReversedNightsThenTestsStaysThenBookings)
{
    // The stay and the one-night booking both cover 10/03, so the third case meets both at once
    // and shows which is reported. The booking of 20/03 to 22/03 meets no stay and gives a plain
    // clash.
    addStay("A1", "0101", "10/03/2026", "11/03/2026", "1");
    const int booked = addBooking("0101", "20/03/2026", "22/03/2026", "1");
    addBooking("0101", "10/03/2026", "10/03/2026", "1");

    struct Case {
        const char* first;
        const char* last;
        int except;
        // Tells the check that the user did not touch the nights. It changes only how a clash is
        // reported: the same nights give Clash with false and ClashNightsUnchanged with true.
        bool unchanged;
        CheckOutcome outcome;
        // Last minus first plus one, filled in for refused ranges too: 10/03 to 12/03 gives 3,
        // 12/03 to 11/03 gives 0 and 11/03 to 09/03 gives -1. A caller must look at the outcome
        // before using the number.
        int nights;
    } cases[] = {
        {"12/03/2026", "11/03/2026", 0, false, CheckOutcome::LastBeforeFirst, 0},
        {"11/03/2026", "09/03/2026", 0, false, CheckOutcome::LastBeforeFirst, -1},
        {"10/03/2026", "12/03/2026", 0, false, CheckOutcome::RoomInUse, 3},  // stay wins
        {"21/03/2026", "23/03/2026", 0, false, CheckOutcome::Clash, 3},
        {"21/03/2026", "23/03/2026", 0, true, CheckOutcome::ClashNightsUnchanged, 3},
        {"21/03/2026", "23/03/2026", booked, false, CheckOutcome::Free, 3},
        {"15/03/2026", "15/03/2026", 0, false, CheckOutcome::Free, 1},
    };
    for (const Case& c : cases) {
        const CheckResult result =
            checkBooking(db, "0101", nights(c.first, c.last), c.except, c.unchanged);
        EXPECT_EQ(result.outcome, c.outcome) << c.first << "-" << c.last;
        EXPECT_EQ(result.nights, c.nights) << c.first << "-" << c.last;
    }
}

TEST_F(BookingChecksTest, DisplayNumberFollowsTheHighestOldBookerCode)
{
    // With no old booker there is nothing to follow, and the answer is the empty text rather than
    // a first number.
    EXPECT_QSTRING_EQ("", GEN_LAST_BOOK_NO(db));
    folder->exec("insert into h_booking (mem_no) values ('00000007'), ('00000012')");
    // 12 + 1, filled with zeros to eight digits; the highest code counts, not the number of rows.
    EXPECT_QSTRING_EQ("00000013", GEN_LAST_BOOK_NO(db));
    // A letter sorts after the digits, so 'X' becomes the highest code and cannot be counted on
    // from. The routine throws rather than fall back to 00000012.
    folder->exec("insert into h_booking (mem_no) values ('X')");
    EXPECT_THROW(GEN_LAST_BOOK_NO(db), platform::ConvertError);
}

TEST_F(BookingChecksTest, TheFirstNewBookerGetsTheFirstCustomerCode)
{
    // With no customer on file the codes begin at 1, seven digits wide. The code returned, the one
    // on the customer and the one on the booking must agree, since it is what links the two rows.
    EXPECT_QSTRING_EQ("0000001", insertBooking(db, newBooking("AUTO"), "05/03/2026").mem_no);
    EXPECT_EQ(folder->count("customer", "cust_no = '0000001'"), 1);
    EXPECT_QSTRING_EQ("0000001", folder->scalar("select mem_no from h_booking_detail").toString());
}

TEST_F(BookingChecksTest, AHighestCustomerCodeThatIsNoNumberWritesNothing)
{
    // 'WALKIN' sorts above '0000009', so the next code would have to be worked out from a word.
    // The two rows here are the two counted at the end: neither a booking nor a third customer may
    // appear.
    folder->exec("insert into customer (cust_no) values ('0000009'), ('WALKIN')");
    EXPECT_THROW(insertBooking(db, newBooking("AUTO"), "05/03/2026"), platform::ConvertError);
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    EXPECT_EQ(folder->count("customer"), 2);
}

TEST_F(BookingChecksTest, NewBookerIsRegisteredAsACustomerWithTheBooking)
{
    // 41 + 1 gives 0000042: codes go on from the highest one.
    folder->exec("insert into customer (cust_no, cust_name) values ('0000041', 'Old')");

    EXPECT_QSTRING_EQ("0000042", insertBooking(db, newBooking("AUTO"), "05/03/2026").mem_no);

    QSqlQuery booking = db.exec("select * from h_booking_detail");
    ASSERT_TRUE(booking.next());
    // Compared as text column by column, so a failure names its column. book_date is the day
    // passed to the save, and fg_book "1" marks the booking active.
    const QVariantMap expectedBooking = {
        {"room_no", "0101"}, {"book_date", "05/03/2026"}, {"mem_no", "0000042"},
        {"mem_name", "Somchai O'Neil"}, {"broker_no", "A01"}, {"broker_name", "Travel Co"},
        {"mem_add1", "1 Moo 2"}, {"mem_add2", "Tambon X"}, {"mem_add4", "Chiang Mai"},
        {"mem_zip", "50000"}, {"mem_tel", "053-111111"}, {"mem_fax", "053-222222"},
        {"mem_email", "s@example.com"}, {"mem_cre", "สด"}, {"book_beg", "10/03/2026"},
        {"book_end", "12/03/2026"}, {"fg_book", "1"}, {"book_rem", "late arrival\nsecond line"}};
    for (auto it = expectedBooking.cbegin(); it != expectedBooking.cend(); ++it)
        EXPECT_QSTRING_EQ(it.value().toString(), booking.value(it.key()).toString()) << it.key().toStdString();
    // The commission is compared as a number, since its text form may differ from the value
    // written.
    EXPECT_DOUBLE_EQ(booking.value("mem_com").toDouble(), 5);

    QSqlQuery customer = db.exec("select * from customer where cust_no = '0000042'");
    ASSERT_TRUE(customer.next());
    // The booker's details are copied from the mem_ fields to the cust_ columns. The group "B" is
    // no field of the booking set up here: the save supplies it.
    const QVariantMap expectedCustomer = {
        {"cust_name", "Somchai O'Neil"}, {"cust_add1", "1 Moo 2"}, {"cust_add2", "Tambon X"},
        {"cust_add4", "Chiang Mai"}, {"cust_zip", "50000"}, {"cust_tel", "053-111111"},
        {"cust_fax", "053-222222"}, {"cust_email", "s@example.com"}, {"cust_cre", "สด"},
        {"cust_group", "B"}};
    for (auto it = expectedCustomer.cbegin(); it != expectedCustomer.cend(); ++it)
        EXPECT_QSTRING_EQ(it.value().toString(), customer.value(it.key()).toString()) << it.key().toStdString();
    EXPECT_DOUBLE_EQ(customer.value("cust_com").toDouble(), 5);
    EXPECT_DOUBLE_EQ(customer.value("cust_disc").toDouble(), 0);
    // The card column is left null rather than filled with an empty text.
    EXPECT_TRUE(customer.value("cust_card").isNull());
}

TEST_F(BookingChecksTest, KnownBookerIsNotRegisteredAgain)
{
    // The stored name differs from the booking's on purpose: if the save wrote the customer again,
    // "Registered" would turn into "Somchai O'Neil".
    folder->exec("insert into customer (cust_no, cust_name) values ('0000007', 'Registered')");

    EXPECT_QSTRING_EQ("0000007", insertBooking(db, newBooking("0000007"), "05/03/2026").mem_no);

    EXPECT_EQ(folder->count("customer"), 1);
    EXPECT_QSTRING_EQ("Registered", folder->scalar("select cust_name from customer").toString());
    EXPECT_QSTRING_EQ("0000007", folder->scalar("select mem_no from h_booking_detail").toString());
}

TEST_F(BookingChecksTest, FailedCustomerInsertLeavesNoBookingBehind)
{
    // The trigger makes the customer insert fail in the middle of a save. raise(abort) undoes only
    // the failing statement, so a booking row written before it would stay unless the save rolls
    // back its whole transaction.
    folder->exec("create trigger refuse before insert on customer "
                 "begin select raise(abort, 'customer table locked'); end");

    EXPECT_THROW(insertBooking(db, newBooking("AUTO"), "05/03/2026"), platform::DbError);

    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    EXPECT_EQ(folder->count("customer"), 0);
}

TEST_F(BookingChecksTest, UpdateRewritesTheBookingButNotTheDayItWasTaken)
{
    // The first save stores the day 05/03/2026 and gives the booker code 0000001, which the edit
    // below uses as a known booker.
    insertBooking(db, newBooking("AUTO"), "05/03/2026");
    Booking edited = newBooking("0000001");
    edited.bookId = folder->scalar("select book_id from h_booking_detail").toInt();
    edited.room_no = "0102";
    edited.mem_name = "Changed";
    edited.nights = nights("11/03/2026", "15/03/2026");
    edited.fg_book = "0";
    edited.mem_com = 7.5;

    // The third argument is the booking as it was loaded. An empty one makes the fields filled in
    // above count as changed, so they are written.
    updateBooking(db, edited, Booking{});

    QSqlQuery row = db.exec("select * from h_booking_detail");
    ASSERT_TRUE(row.next());
    EXPECT_QSTRING_EQ("0102", row.value("room_no").toString());
    EXPECT_QSTRING_EQ("Changed", row.value("mem_name").toString());
    EXPECT_QSTRING_EQ("11/03/2026", row.value("book_beg").toString());
    EXPECT_QSTRING_EQ("15/03/2026", row.value("book_end").toString());
    EXPECT_QSTRING_EQ("0", row.value("fg_book").toString());
    // updateBooking is given no day, and the one stored at the insert has to survive the edit.
    EXPECT_QSTRING_EQ("05/03/2026", row.value("book_date").toString());
    EXPECT_DOUBLE_EQ(row.value("mem_com").toDouble(), 7.5);
    // A second row would mean that the edit was stored as a new booking.
    EXPECT_FALSE(row.next());

    deleteBooking(db, edited.bookId);
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
}

TEST_F(BookingChecksTest, UpdateOfABookingNoLongerThereFails)
{
    Booking edited = newBooking("0000001");
    // The table is empty, so no row has this id. An update that touches no row must be an error,
    // or the user would believe a deleted booking had been saved.
    edited.bookId = 41;
    EXPECT_THROW(updateBooking(db, edited, Booking{}), platform::DbError);
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
}

// A booking of a code that no room has would never show on a board.
TEST_F(BookingChecksTest, ABookingIsOnlyEverStoredForARoomThatExists)
{
    // An unknown code, a known code with a leading space, and a code of 10,000 digits. The space
    // matters: CHECK_ROOM_USE trims the code it is given, but here it has to match as it stands,
    // because the text would be stored that way.
    for (const QString& room : {QString("9999"), QString(" 0101"), QString(10000, QChar('7'))}) {
        EXPECT_EQ(CheckOutcome::NoRoom,
                  checkBooking(db, room, nights("10/03/2026", "12/03/2026"), 0, false).outcome);
        Booking booking = newBooking("AUTO");
        booking.room_no = room;
        // The booker is "AUTO", so a save that registered the customer before testing the room
        // would show in the customer count below.
        EXPECT_EQ(SaveOutcome::NoRoom, insertBooking(db, booking, "05/03/2026").outcome);
    }
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    EXPECT_EQ(folder->count("customer"), 0);

    const int id = addBooking("0101", "10/03/2026", "12/03/2026", "1");
    Booking moved = newBooking("0000001");
    moved.bookId = id;
    moved.room_no = "9999";
    // The loaded booking has room 0101, so the room counts as changed and is tested; the row must
    // keep its old room.
    EXPECT_EQ(SaveOutcome::NoRoom, updateBooking(db, moved, newBooking("0000001")).outcome);
    EXPECT_QSTRING_EQ("0101", folder->scalar("select room_no from h_booking_detail").toString());
}

// Save's checks run inside its transaction on what it is about to store.
TEST_F(BookingChecksTest, SaveStoresNothingOverAClashItWasNotToldToAccept)
{
    // One night inside the 10/03 to 12/03 of newBooking, so the first save clashes.
    const int other = addBooking("0101", "11/03/2026", "11/03/2026", "1");
    EXPECT_EQ(SaveOutcome::Clash, insertBooking(db, newBooking("AUTO"), "05/03/2026").outcome);
    EXPECT_EQ(folder->count("h_booking_detail"), 1);
    EXPECT_EQ(folder->count("customer"), 0);

    // The last argument accepts the clash, and the booking is stored beside the other. Its code is
    // still 0000001: the refused save used none up.
    const SaveResult accepted = insertBooking(db, newBooking("AUTO"), "05/03/2026", true);
    EXPECT_EQ(SaveOutcome::Saved, accepted.outcome);
    EXPECT_QSTRING_EQ("0000001", accepted.mem_no);
    EXPECT_EQ(folder->count("h_booking_detail"), 2);

    // An edit that leaves the nights alone is tested on the nights the row
    // holds now, which another window moved onto the clash.
    Booking edited = newBooking("0000001");
    edited.bookId = other;
    edited.nights = nights("01/04/2026", "01/04/2026");
    // Copied after the nights are set and before the name is changed, so the name is the only
    // difference between loaded and edited.
    const Booking loaded = edited;
    edited.mem_name = "Renamed";
    folder->exec("update h_booking_detail set book_beg = '12/03/2026', book_end = '12/03/2026' "
                 "where book_id = :id", {{":id", other}});
    // The window still holds 01/04, which is free, but the row now lies on 12/03, inside the
    // accepted booking of 10/03 to 12/03. Testing the window's nights instead would let the clash
    // through.
    EXPECT_EQ(SaveOutcome::Clash, updateBooking(db, edited, loaded).outcome);
    EXPECT_EQ(folder->count("h_booking_detail", "mem_name = 'Renamed'"), 0);
}

// The nights are one range: an edit that moved one of them writes the range
// the user set, never the user's first night with another window's last.
TEST_F(BookingChecksTest, AnEditWritesTheNightsAsOneRange)
{
    const int id = addBooking("0101", "10/03/2026", "12/03/2026", "1");
    Booking loaded = newBooking("0000001");
    loaded.bookId = id;
    Booking edited = loaded;
    // Only the first night is changed; the last night still equals the loaded one, although the
    // statement below moves it in the row.
    edited.nights.first = day("05/03/2026");
    folder->exec("update h_booking_detail set book_end = '20/03/2026', mem_tel = '02-999'");

    // Reads one column without naming a row, which is enough while the table holds a single
    // booking.
    const auto stored = [&](const QString& column) {
        return folder->scalar("select " + column + " from h_booking_detail").toString();
    };
    // The range becomes 05/03 to 12/03, both ends from the edit, and not 05/03 to 20/03. The
    // telephone was not edited, so the other window's number stays.
    EXPECT_EQ(SaveOutcome::Saved, updateBooking(db, edited, loaded).outcome);
    EXPECT_QSTRING_EQ("05/03/2026", stored("book_beg"));
    EXPECT_QSTRING_EQ("12/03/2026", stored("book_end"));
    EXPECT_QSTRING_EQ("02-999", stored("mem_tel"));

    // A range the edit left alone keeps both nights another window set.
    folder->exec("update h_booking_detail set book_beg = '01/04/2026', book_end = '03/04/2026'");
    // The booking just saved now serves as the loaded state. Its nights, 05/03 to 12/03, equal
    // those of the edit, so they count as untouched although the row holds others.
    Booking renamed = edited;
    renamed.mem_name = "Renamed";
    EXPECT_EQ(SaveOutcome::Saved, updateBooking(db, renamed, edited).outcome);
    EXPECT_QSTRING_EQ("01/04/2026", stored("book_beg"));
    EXPECT_QSTRING_EQ("03/04/2026", stored("book_end"));
    EXPECT_QSTRING_EQ("Renamed", stored("mem_name"));
}

// The window is not the only caller of a save: the routine itself refuses
// what the window refuses, and writes nothing.
TEST_F(BookingChecksTest, ASaveRefusesNightsOutOfOrderAndABookerWithoutAName)
{
    const int id = addBooking("0101", "10/03/2026", "12/03/2026", "1");
    // Each case is refused for one reason, and the second fails on both to fix the order: nights
    // before name. A missing night is told as LastBeforeFirst, and a name of blanks and tabs
    // counts as no name.
    struct Case {
        const char* first;
        const char* last;
        const char* name;
        SaveOutcome outcome;
    } cases[] = {
        {"12/03/2026", "10/03/2026", "Somchai", SaveOutcome::LastBeforeFirst},
        {"12/03/2026", "11/03/2026", "", SaveOutcome::LastBeforeFirst},  // the nights first
        {"", "12/03/2026", "Somchai", SaveOutcome::LastBeforeFirst},     // no first night
        {"10/03/2026", "", "Somchai", SaveOutcome::LastBeforeFirst},     // no last night
        {"10/03/2026", "12/03/2026", "", SaveOutcome::NoBookerName},
        {"10/03/2026", "12/03/2026", " \t ", SaveOutcome::NoBookerName},
    };
    for (const Case& c : cases) {
        Booking booking = newBooking("AUTO");
        booking.nights = nights(c.first, c.last);
        booking.mem_name = QString::fromLatin1(c.name);
        // Clashes are accepted here, so the stored booking on the same nights cannot be what stops
        // the save.
        EXPECT_EQ(c.outcome, insertBooking(db, booking, "05/03/2026", true).outcome)
            << c.first << "-" << c.last << " '" << c.name << "'";

        // Mirrors the stored row, so the nights or the name under test count as changed by the
        // edit.
        Booking loaded = newBooking("0000001");
        loaded.bookId = id;
        loaded.mem_name = "Booked earlier";
        loaded.nights = nights("10/03/2026", "12/03/2026");
        Booking edited = booking;
        edited.bookId = id;
        // The edit keeps a known booker, since "AUTO" belongs to a new booking.
        edited.mem_no = loaded.mem_no;
        EXPECT_EQ(c.outcome, updateBooking(db, edited, loaded, true).outcome)
            << c.first << "-" << c.last << " '" << c.name << "'";
    }
    EXPECT_EQ(folder->count("h_booking_detail"), 1);
    // Not only the number of rows but also the old name and nights must be as before, which rules
    // out a refused edit that was partly written.
    EXPECT_EQ(folder->count("h_booking_detail", "mem_name = 'Booked earlier' "
                                                "and book_beg = '10/03/2026' and book_end = '12/03/2026'"),
              1);
    EXPECT_EQ(folder->count("customer"), 0);
}

TEST_F(BookingChecksTest, ARoomInUseStopsANewBookingButNotAnEdit)
{
    // The stay shares the nights of 10/03 and 11/03 with newBooking.
    addStay("INV0100000001", "0101", "09/03/2026", "11/03/2026", "1");
    const SaveResult added = insertBooking(db, newBooking("AUTO"), "05/03/2026");
    EXPECT_EQ(SaveOutcome::RoomInUse, added.outcome);
    EXPECT_EQ(folder->count("h_booking_detail"), 0);

    const int id = addBooking("0101", "10/03/2026", "12/03/2026", "1");
    Booking edited = newBooking("0000001");
    edited.bookId = id;
    // The same nights that stop an insert let an edit through, and roomInUse tells the caller that
    // a stay lies on them. A caller that looks only at the outcome would miss it.
    const SaveResult saved = updateBooking(db, edited, Booking{});
    EXPECT_EQ(SaveOutcome::Saved, saved.outcome);
    EXPECT_TRUE(saved.roomInUse);
    EXPECT_EQ(folder->count("h_booking_detail", "mem_name = 'Somchai O''Neil'"), 1);
}

TEST_F(BookingChecksTest, ListFiltersAndOrders)
{
    // The trailing numbers are the ids the rows get in the empty table; the expectations below are
    // lists of them, so the order of these inserts matters.
    addBooking("0102", "05/04/2026", "06/04/2026", "1");  // 1
    addBooking("0101", "01/05/2026", "02/05/2026", "0");  // 2
    addBooking("0101", "20/03/2026", "21/03/2026", "1");  // 3
    addBooking("O'1", "01/01/2027", "02/01/2027", "1");   // 4

    // Runs the statement and joins the ids in the order they come, so one text checks filter and
    // order together. Room 0 and status 0 filter nothing; status 1 keeps the active bookings.
    auto ids = [&](int room, int status, int order, const QString& search) {
        // The text and its parameters travel together and must be run together: the search "O'1"
        // goes in as a value and needs no doubled quote.
        const Statement list = bookingListQuery(room, status, order, search);
        QSqlQuery q = db.exec(list.sql, list.params);
        QStringList found;
        while (q.next())
            found << q.value("book_id").toString();
        return found.join(',');
    };
    EXPECT_QSTRING_EQ("1,2,3,4", ids(0, 0, 0, ""));
    EXPECT_QSTRING_EQ("1,3,4", ids(0, 1, 0, ""));
    // Room 0101 has 3 on 20/03 before 2 on 01/05, then come 0102 and O'1.
    EXPECT_QSTRING_EQ("3,2,1,4", ids(0, 0, 1, ""));  // by room, then first night
    // Sorted as text, "01/01/2027" would put 4 first; as a date it comes last.
    EXPECT_QSTRING_EQ("3,1,2,4", ids(0, 0, 2, ""));  // by first night across years
    EXPECT_QSTRING_EQ("3,2", ids(1, 0, 2, "0101"));
    EXPECT_QSTRING_EQ("3", ids(2, 1, 2, "0101"));
    EXPECT_QSTRING_EQ("4", ids(2, 0, 0, "O'1"));

    // The first row is booking 1, so the name shown must be that of room 0102, which the list adds
    // to the booking's own columns.
    const Statement list = bookingListQuery(0, 0, 0, "");
    QSqlQuery q = db.exec(list.sql, list.params);
    ASSERT_TRUE(q.next());
    EXPECT_QSTRING_EQ("ห้อง 0102", q.value("m_room_name").toString());
}

}  // namespace
