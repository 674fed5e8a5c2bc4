#pragma once
// The room status of the boards, worked out for a page of rooms at once.
//
// A room is in use ("1") for a range of nights when one of its stays still
// occupying it (fg_use "1") shares at least one night with the range; booked
// ("2") when it is not in use and an active booking (fg_book "1") shares a
// night with it; free ("0") otherwise. A range that ends before it starts
// matches nothing. A whole page, its rooms with their type names and
// statuses, comes from one statement that searches the stays and the
// bookings once for all the page's rooms.

#include "platform/database.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace room_board {

constexpr int kPageSize = 50;
constexpr int kPageCount = 10;
constexpr int kAllRooms = -1;  // no page chosen: every room

// The order choices, in the order the boards list them.
enum class Order { Index = 0, Code = 1, Name = 2, Type = 3 };

struct Room {
    int accIndex = 0;
    QString accessoryNo;
    QString accessoryName;
    QString accessoryType;
    QString roomType;    // name of the type; empty when the code has no type row
    QString statusCode;  // "0" free, "1" in use, "2" booked
};

// "1-50", "51-100", ... "451-500".
QStringList pageNames();

// The rooms of page `page` (0..9, or kAllRooms) in `order`, with their type
// names and their status for the nights from `beginKey` to `endKey`
// ("YYYYMMDD" keys, both included).
QVector<Room> loadPage(platform::Connection& db, int page, Order order,
                       const QString& beginKey, const QString& endKey);

// The status word of a code in a screen language; the range board says
// "Used" in English where the day board says "used".
QString statusWord(const QString& statusCode, const QString& language, bool dayBoard);

// The legend picture of a status: "use.jpg", "no_use.jpg", "booking.jpg".
QString pictureName(const QString& statusCode);

// The caption under a room's cell: what the order sorts by.
QString cellCaption(const Room& room, Order order);

}  // namespace room_board
