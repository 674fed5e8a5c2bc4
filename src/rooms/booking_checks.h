#pragma once
// What the booking screen computes and writes without a widget: the
// room-in-use test against open stays, the clash test against active
// bookings, the night count, the display number of a new booking, the
// lookups, the booking list's statement and the save.
//
// Night ranges are compared on the date key YYYYMMDD rebuilt in SQL from the
// stored "DD/MM/YYYY" texts; the keys of the booking's nights are bound as
// text, so the comparisons are text comparisons of 8-character keys.
// Failures of the database or of a conversion escape as platform::Error; the
// screen decides what the user is told.

#include "platform/database.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace croom_booking {

// The first and last night of a booking, both included.
struct Nights {
    QDate first;
    QDate last;
};

// Last night minus first night plus one; 0 or less when the last night lies
// before the first.
int nightCount(const Nights& nights);

// Both nights given and the last not before the first: the only nights a
// booking is checked or stored with.
bool nightsInOrder(const Nights& nights);

// True when the room has an open stay (fg_clear "1") that shares at least one
// night with `nights`. The room code is trimmed.
bool CHECK_ROOM_USE(platform::Connection& db, const QString& room, const Nights& nights);

using platform::Statement;

// The active bookings (fg_book "1") of the room that share at least one night
// with `nights`, leaving out the booking `exceptBookId` (the one being
// edited; 0 for a new booking): every column of h_booking_detail. The room
// code is trimmed. The stay screen's booking check lists them too.
Statement clashQuery(const QString& room, const Nights& nights, int exceptBookId = 0);

// True when clashQuery finds a booking.
bool CHECK_ROOM_BOOKING(platform::Connection& db, const QString& room, const Nights& nights,
                        int exceptBookId = 0);

// True when a room of `accessory` has exactly this code: a booking is only
// ever stored for a room that exists, or the boards would never show it.
bool roomExists(platform::Connection& db, const QString& room);

// True when a customer with exactly this code exists.
bool CHECK_OLD_CUST(platform::Connection& db, const QString& custNo);

// The number shown while a booking is added: the highest h_booking mem_no
// plus one, zero-filled to 8 digits; the empty text when h_booking is empty.
QString GEN_LAST_BOOK_NO(platform::Connection& db);

// A room's name by code and an agent's code by name; the empty text when no
// row matches.
QString DECODE_ROOM_NAME(platform::Connection& db, const QString& roomNo);
QString DECODE_BROKER_NO(platform::Connection& db, const QString& brokerName);

// What Check found, in the order it tests.
enum class CheckOutcome {
    LastBeforeFirst,       // a night missing or the last before the first: refused
    NoRoom,                // no room has the code: refused
    RoomInUse,             // an open stay of the room shares a night
    Clash,                 // another active booking shares a night
    ClashNightsUnchanged,  // a clash, but an edited booking kept its nights
    Free,
};

struct CheckResult {
    CheckOutcome outcome;
    int nights;  // the night count
};

// Check of a booking: refuses nights out of order and a room that does not
// exist, then runs the room-in-use test and the clash test. `exceptBookId` is the booking being edited (0 when
// adding); `nightsUnchanged` says that an edited booking still has the nights
// it was loaded with, so a clash found then was there before the edit.
CheckResult checkBooking(platform::Connection& db, const QString& room, const Nights& nights,
                         int exceptBookId, bool nightsUnchanged);

// One row of h_booking_detail as the entry page holds it.
struct Booking {
    int bookId = 0;  // 0 for a new booking
    QString room_no;
    QString mem_no;
    QString mem_name;
    QString broker_no;
    QString broker_name;
    QString mem_add1;
    QString mem_add2;
    QString mem_add4;
    QString mem_zip;
    QString mem_tel;
    QString mem_fax;
    QString mem_email;
    QString mem_cre;
    double mem_com = 0;
    Nights nights;
    QString fg_book = QStringLiteral("1");
    QString book_rem;
};

// A save writes a booking in one write transaction, and the checks that guard
// it run inside that transaction on the booking as it will be stored, so no
// other desk can book the room between a check and the write. What they
// found:
enum class SaveOutcome {
    Saved,
    LastBeforeFirst,  // a night missing or the last before the first: nothing written
    NoBookerName,     // the booker's name is empty: nothing written
    NoRoom,     // no room has the booking's room code: nothing written
    RoomInUse,  // a new booking of a room that an open stay uses: nothing written
    Clash,      // another active booking shares a night and the clash was not
                // accepted: nothing written
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    // An open stay uses the room in the booking's nights; an edited booking
    // is saved all the same.
    bool roomInUse = false;
    QString mem_no;  // the booker code a new booking was stored with
};

// Inserts a new, active booking taken on `bookDate` ("DD/MM/YYYY"). When its
// booker code names no customer, the booker is registered as a new customer
// under the next customer code, and the booking carries that code. Booking
// and customer are written in one transaction. `clashAccepted`: the user
// chose to book over another active booking of the room.
SaveResult insertBooking(platform::Connection& db, const Booking& booking, const QString& bookDate,
                         bool clashAccepted = false);

// Rewrites the booking `booking.bookId`, its status included; the day it was
// taken stays. A value that `booking` holds as `loaded` (the booking as the
// screen read it) held it was not changed by the user: it keeps what the row
// holds now, so a change made in another window since is not written over.
// Throws platform::DbError when no booking has that number.
SaveResult updateBooking(platform::Connection& db, const Booking& booking, const Booking& loaded,
                         bool clashAccepted = false);

void deleteBooking(platform::Connection& db, int bookId);

// The booking list's statement and parameters for the three filters of the
// list page: the room filter (0 every room, 1 or 2 the room code
// `searchText`), the status filter (0 every booking, 1 active ones only) and
// the order (0 booking number, 1 room, 2 first night).
Statement bookingListQuery(int roomFilter, int statusFilter, int order, const QString& searchText);

// The one booking printed on the slip.
inline constexpr const char* SLIP_SQL =
    " select  * from h_booking_detail  where book_id =:pbook_id ";

}  // namespace croom_booking
