#include "rooms/room_board.h"

#include <QSqlQuery>

namespace room_board {
namespace {

// The page condition is fixed text chosen from the page number, never user
// input.
QString pageCondition(int page)
{
    if (page < 0 || page >= kPageCount)
        return QString();
    return QStringLiteral(" where acc_index between %1 and %2  ")
        .arg(page * kPageSize + 1)
        .arg(page * kPageSize + kPageSize);
}

QString orderClause(Order order)
{
    switch (order) {
    case Order::Index: return QStringLiteral(" order by acc_index ");
    case Order::Code: return QStringLiteral(" order by accessory_no ");
    case Order::Name: return QStringLiteral(" order by accessory_name ");
    case Order::Type: return QStringLiteral(" order by accessory_type ");
    }
    return QString();
}

QString dateKeyOf(const char* column)
{
    return QStringLiteral("substr(%1,7,4)||substr(%1,4,2)||substr(%1,1,2)")
        .arg(QLatin1String(column));
}

// The rooms with their type names and statuses in one statement: a stay
// still occupying the room (fg_use "1") or an active booking (fg_book "1")
// marks it when its nights and the range share at least one night. A range
// that ends before it starts marks nothing. Each marker table is searched
// once for all the page's rooms, through its index where the file has it.
QString pageSql(int page, Order order)
{
    const QString pageRooms = QStringLiteral("(select accessory_no from accessory %1)").arg(pageCondition(page));
    return QStringLiteral(
               " select acc_index, accessory_no, accessory_name, accessory_type, "
               " (select accessory_type_name from accessory_type t "
               "   where t.accessory_type = accessory.accessory_type limit 1), "
               " case when :mpBegin > :mpEnd then '0' "
               "  when accessory_no in (select accessory_no from invoice "
               "   where accessory_no in %1 and fg_use = '1' "
               "    and %2 <= :mpEnd and %3 >= :mpBegin) then '1' "
               "  when accessory_no in (select room_no from h_booking_detail "
               "   where room_no in %1 and fg_book = '1' "
               "    and %4 <= :mpEnd and %5 >= :mpBegin) then '2' "
               "  else '0' end "
               " from accessory ")
               .arg(pageRooms, dateKeyOf("time_begin"), dateKeyOf("time_end"), dateKeyOf("book_beg"),
                    dateKeyOf("book_end"))
        + pageCondition(page) + orderClause(order);
}

}  // namespace

QStringList pageNames()
{
    QStringList names;
    for (int page = 0; page < kPageCount; ++page)
        names << QStringLiteral("%1-%2").arg(page * kPageSize + 1).arg(page * kPageSize + kPageSize);
    return names;
}

QVector<Room> loadPage(platform::Connection& db, int page, Order order, const QString& beginKey,
                       const QString& endKey)
{
    // A board refills on every click: its few statements are prepared once.
    QSqlQuery& rooms = db.execPrepared(pageSql(page, order), {{QStringLiteral(":mpBegin"), beginKey},
                                                              {QStringLiteral(":mpEnd"), endKey}});
    QVector<Room> result;
    while (rooms.next()) {
        Room room;
        room.accIndex = rooms.value(0).toInt();
        room.accessoryNo = rooms.value(1).toString();
        room.accessoryName = rooms.value(2).toString();
        room.accessoryType = rooms.value(3).toString();
        room.roomType = rooms.value(4).toString();
        room.statusCode = rooms.value(5).toString();
        result.append(room);
    }
    // Reset the statement so the file is not held between fills.
    rooms.finish();
    return result;
}

QString statusWord(const QString& statusCode, const QString& language, bool dayBoard)
{
    struct Words {
        const char* code;
        const char* thai;
        const char* english;
        const char* lao;
    };
    static const Words words[] = {
        {"0", "ว่าง", "Avilable", "ວ່າງ"},
        {"1", "ใช้งาน", "Used", "ໃໍ້ງານ"},
        {"2", "จอง", "Reserve", "ຂອງ"},
    };
    for (const Words& w : words) {
        if (statusCode != QLatin1String(w.code))
            continue;
        if (language == QLatin1String("0"))
            return QString::fromUtf8(w.thai);
        if (language == QLatin1String("1"))
            return dayBoard && statusCode == QLatin1String("1") ? QStringLiteral("used")
                                                                : QString::fromUtf8(w.english);
        if (language == QLatin1String("2"))
            return QString::fromUtf8(w.lao);
    }
    return QString();
}

QString pictureName(const QString& statusCode)
{
    if (statusCode == QLatin1String("1"))
        return QStringLiteral("use.jpg");
    if (statusCode == QLatin1String("0"))
        return QStringLiteral("no_use.jpg");
    return QStringLiteral("booking.jpg");
}

QString cellCaption(const Room& room, Order order)
{
    switch (order) {
    case Order::Index: return QString::number(room.accIndex);
    case Order::Code: return room.accessoryNo;
    case Order::Name: return room.accessoryName;
    case Order::Type: return room.accessoryType;
    }
    return QString();
}

}  // namespace room_board
