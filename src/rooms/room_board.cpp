#include "rooms/room_board.h"

#include <QSet>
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

struct Marker {
    const char* roomColumn;
    const char* table;
    const char* flagCondition;
    const char* beginColumn;
    const char* endColumn;
};

const Marker stays{"accessory_no", "invoice", "fg_use = '1'", "time_begin", "time_end"};
const Marker bookings{"room_no", "h_booking_detail", "fg_book = '1'", "book_beg", "book_end"};

// The codes of the page's rooms that one of the marker's rows holds during
// the range: the row's nights and the range share at least one night.
QSet<QString> roomsMarked(platform::Connection& db, const Marker& m, int page,
                          const QString& beginKey, const QString& endKey)
{
    const QString sql = QStringLiteral(" select distinct %1 from %2 "
                                       " where %1 in (select accessory_no from accessory %3) "
                                       "  and %4 "
                                       "  and %5 <= :mpEnd and %6 >= :mpBegin ")
                            .arg(QLatin1String(m.roomColumn), QLatin1String(m.table),
                                 pageCondition(page), QLatin1String(m.flagCondition),
                                 dateKeyOf(m.beginColumn), dateKeyOf(m.endColumn));
    QSqlQuery query = db.exec(sql, {{QStringLiteral(":mpBegin"), beginKey},
                                    {QStringLiteral(":mpEnd"), endKey}});
    QSet<QString> rooms;
    while (query.next())
        rooms.insert(query.value(0).toString());
    return rooms;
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
    QSqlQuery rooms = db.exec(
        QStringLiteral(" select acc_index, accessory_no, accessory_name, accessory_type, "
                       " (select accessory_type_name from accessory_type t "
                       "   where t.accessory_type = accessory.accessory_type limit 1) "
                       " from accessory ")
        + pageCondition(page) + orderClause(order));
    QVector<Room> result;
    while (rooms.next()) {
        Room room;
        room.accIndex = rooms.value(0).toInt();
        room.accessoryNo = rooms.value(1).toString();
        room.accessoryName = rooms.value(2).toString();
        room.accessoryType = rooms.value(3).toString();
        room.roomType = rooms.value(4).toString();
        room.statusCode = QStringLiteral("0");
        result.append(room);
    }
    if (result.isEmpty() || endKey < beginKey)
        return result;

    const QSet<QString> inUse = roomsMarked(db, stays, page, beginKey, endKey);
    const QSet<QString> booked = roomsMarked(db, bookings, page, beginKey, endKey);
    for (Room& room : result) {
        if (inUse.contains(room.accessoryNo))
            room.statusCode = QStringLiteral("1");
        else if (booked.contains(room.accessoryNo))
            room.statusCode = QStringLiteral("2");
    }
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
