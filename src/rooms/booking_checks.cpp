#include "rooms/booking_checks.h"

#include "core/Nuvikfunc.h"
#include "platform/conversions.h"
#include "platform/row_merge.h"
#include "registries/customer_rules.h"

#include <QSqlQuery>

namespace croom_booking {
namespace {

// A stay makes the room in use when its nights share at least one night with
// the booking's: it begins on or before the booking's last night and ends on
// or after its first. Testing only whether the stay's first or last night
// falls within the booking would miss a guest who stays from before until
// after it.
const QString ROOM_USE_SQL = QStringLiteral(
    " select * from invoice "
    " where accessory_no =:paccessory_no "
    " and fg_clear = '1' "
    "  and substr(time_begin,7,4)||substr(time_begin,4,2)||substr(time_begin,1,2) <= :mpEnd "
    "  and substr(time_end,7,4)||substr(time_end,4,2)||substr(time_end,1,2) >= :mpBegin ");

// Both new nights within the booking, or the booking's first or last night
// within the new nights: the two ranges share a night. The booking being
// edited is left out, so it never clashes with itself.
const QString CLASH_SQL = QStringLiteral(
    " select * from h_booking_detail "
    " where room_no =:proom_no "
    " and fg_book = '1'"
    " and book_id <> :pbook_id "
    "  and (( :mpBegin1 between substr(book_beg,7,4)||substr(book_beg,4,2)||substr(book_beg,1,2) and substr(book_end,7,4)||substr(book_end,4,2)||substr(book_end,1,2) )"
    "  and ( :mpEnd1 between substr(book_beg,7,4)||substr(book_beg,4,2)||substr(book_beg,1,2) and substr(book_end,7,4)||substr(book_end,4,2)||substr(book_end,1,2) )"
    "  or (substr(book_beg,7,4)||substr(book_beg,4,2)||substr(book_beg,1,2) between :mpBegin and :mpEnd  "
    "  or substr(book_end,7,4)||substr(book_end,4,2)||substr(book_end,1,2) between :mpBegin and :mpEnd  ))");

const QString ROOM_EXISTS_SQL = QStringLiteral(
    " select accessory_no from accessory where accessory_no =:paccessory_no ");

const QString OLD_CUST_SQL = QStringLiteral(
    " select cust_no from customer "
    " where cust_no =:pcust_no ");

const QString LAST_BOOK_NO_SQL = QStringLiteral("select mem_no from h_booking order by mem_no ");

const QString ROOM_NAME_SQL = QStringLiteral(
    "select accessory_no, accessory_name from accessory where accessory_no =:q_t_no order by acc_index ");
const QString BROKER_NO_SQL = QStringLiteral(
    "select broker_no from broker where broker_name =:pbroker_name ");

const QString INSERT_BOOKING_SQL = QStringLiteral(
    " insert into h_booking_detail "
    " ( room_no,book_date,mem_no,mem_name,broker_no,broker_name, "
    " mem_add1,mem_add2,mem_add4, "
    " mem_zip,mem_tel,mem_fax, "
    " mem_email,mem_cre,mem_com, "
    " book_beg,book_end,fg_book,book_rem ) "
    " values "
    " (:proom_no,:pbook_date,:pmem_no,:pmem_name,:pbroker_no,:pbroker_name, "
    " :pmem_add1,:pmem_add2,:pmem_add4, "
    " :pmem_zip,:pmem_tel,:pmem_fax, "
    " :pmem_email,:pmem_cre,:pmem_com, "
    " :pbook_beg,:pbook_end,:pfg_book,:pbook_rem ) ");

const QString INSERT_CUSTOMER_SQL = QStringLiteral(
    " insert into customer "
    " ( cust_no,cust_name,cust_add1,cust_add2,cust_add4, "
    " cust_zip,cust_tel,cust_fax,cust_email,cust_cre,cust_com,cust_disc,cust_group ) "
    " values "
    " (:pcust_no,:pcust_name,:pcust_add1,:pcust_add2,:pcust_add4, "
    " :pcust_zip,:pcust_tel,:pcust_fax,:pcust_email,:pcust_cre,:pcust_com,:pcust_disc,:pcust_group ) ");

const QString UPDATE_BOOKING_SQL = QStringLiteral(
    " update h_booking_detail "
    " set "
    " room_no=:proom_no,mem_no=:pmem_no, "
    " mem_name=:pmem_name,broker_no=:pbroker_no, broker_name=:pbroker_name, mem_add1=:pmem_add1, "
    " mem_add2=:pmem_add2,mem_add4=:pmem_add4, "
    " mem_zip=:pmem_zip,mem_tel=:pmem_tel,mem_fax=:pmem_fax, "
    " mem_email=:pmem_email,mem_cre=:pmem_cre,mem_com=:pmem_com, "
    " book_beg=:pbook_beg,book_end=:pbook_end, "
    " fg_book=:pfg_book,book_rem=:pbook_rem "
    " where book_id =:pobook_id ");

const QString DELETE_BOOKING_SQL = QStringLiteral(
    " delete from h_booking_detail "
    " where book_id =:p_id ");

// The date key of a night, bound as text.
QString keyOf(const QDate& night)
{
    return convert::dateKey(convert::DateToStr(night));
}

// Each text of a booking with its column, for the statements and the merge
// of an edit.
const std::pair<QString Booking::*, const char*> textColumns[] = {
    {&Booking::room_no, "room_no"},         {&Booking::mem_no, "mem_no"},
    {&Booking::mem_name, "mem_name"},       {&Booking::broker_no, "broker_no"},
    {&Booking::broker_name, "broker_name"}, {&Booking::mem_add1, "mem_add1"},
    {&Booking::mem_add2, "mem_add2"},       {&Booking::mem_add4, "mem_add4"},
    {&Booking::mem_zip, "mem_zip"},         {&Booking::mem_tel, "mem_tel"},
    {&Booking::mem_fax, "mem_fax"},         {&Booking::mem_email, "mem_email"},
    {&Booking::mem_cre, "mem_cre"},         {&Booking::fg_book, "fg_book"},
    {&Booking::book_rem, "book_rem"},
};

const QString MEM_COM = QStringLiteral("mem_com");
// The first and last night are one value of the merge: an edit keeps both
// as the row holds them or writes both as the user set them, never one of
// each.
const QString NIGHTS = QStringLiteral("nights");

// A booking's values by column, its nights as the row stores them.
QVariantMap columnsOf(const Booking& b)
{
    QVariantMap columns;
    for (const auto& [field, column] : textColumns)
        columns.insert(QLatin1String(column), b.*field);
    columns.insert(MEM_COM, b.mem_com);
    columns.insert(NIGHTS, QVariantList{convert::DateToStr(b.nights.first),
                                        convert::DateToStr(b.nights.last)});
    return columns;
}

// A night as columnsOf writes it: the empty text is no night.
QDate nightOf(const QVariant& text)
{
    return text.toString().isEmpty() ? QDate() : convert::StrToDate(text.toString());
}

// The booking `bookId` with the values of `columns` (as columnsOf gives them
// or as the row holds them).
Booking bookingOf(int bookId, const QVariantMap& columns)
{
    Booking b;
    b.bookId = bookId;
    for (const auto& [field, column] : textColumns)
        b.*field = columns.value(QLatin1String(column)).toString();
    b.mem_com = columns.value(MEM_COM).toDouble();
    const QVariantList nights = columns.value(NIGHTS).toList();
    b.nights = {nightOf(nights.value(0)), nightOf(nights.value(1))};
    return b;
}

// The values of the booking's columns as the insert and the update bind them.
QVariantMap bookingParams(const Booking& b)
{
    QVariantMap params;
    for (const auto& [field, column] : textColumns)
        params.insert(QStringLiteral(":p") + QLatin1String(column), b.*field);
    params.insert(QStringLiteral(":p") + MEM_COM, b.mem_com);
    params.insert(QStringLiteral(":pbook_beg"), convert::DateToStr(b.nights.first));
    params.insert(QStringLiteral(":pbook_end"), convert::DateToStr(b.nights.last));
    return params;
}

void insertCustomer(platform::Connection& db, const Booking& b)
{
    db.exec(INSERT_CUSTOMER_SQL, {
        {QStringLiteral(":pcust_no"), b.mem_no},
        {QStringLiteral(":pcust_name"), b.mem_name},
        {QStringLiteral(":pcust_add1"), b.mem_add1},
        {QStringLiteral(":pcust_add2"), b.mem_add2},
        {QStringLiteral(":pcust_add4"), b.mem_add4},
        {QStringLiteral(":pcust_zip"), b.mem_zip},
        {QStringLiteral(":pcust_tel"), b.mem_tel},
        {QStringLiteral(":pcust_fax"), b.mem_fax},
        {QStringLiteral(":pcust_email"), b.mem_email},
        {QStringLiteral(":pcust_cre"), b.mem_cre},
        {QStringLiteral(":pcust_com"), b.mem_com},
        {QStringLiteral(":pcust_disc"), 0.0},
        {QStringLiteral(":pcust_group"), QStringLiteral("B")},
    });
}

// Save's checks on the booking as it will be stored, in the order Save makes
// them; they run inside its write transaction. Whoever calls the save, the
// window or not, a booking is stored only with its nights in order and a
// booker with a name (a nameless one would be registered as a customer).
SaveResult guardSave(platform::Connection& db, const Booking& b, bool adding, bool clashAccepted)
{
    SaveResult result;
    if (!nightsInOrder(b.nights)) {
        result.outcome = SaveOutcome::LastBeforeFirst;
        return result;
    }
    if (convert::Trim(b.mem_name).isEmpty()) {
        result.outcome = SaveOutcome::NoBookerName;
        return result;
    }
    if (!roomExists(db, b.room_no)) {
        result.outcome = SaveOutcome::NoRoom;
        return result;
    }
    result.roomInUse = CHECK_ROOM_USE(db, b.room_no, b.nights);
    if (result.roomInUse && adding)
        result.outcome = SaveOutcome::RoomInUse;
    else if (!clashAccepted && CHECK_ROOM_BOOKING(db, b.room_no, b.nights, b.bookId))
        result.outcome = SaveOutcome::Clash;
    return result;
}

}  // namespace

int nightCount(const Nights& nights)
{
    return static_cast<int>(nights.first.daysTo(nights.last)) + 1;
}

bool nightsInOrder(const Nights& nights)
{
    return nights.first.isValid() && nights.last.isValid() && nightCount(nights) >= 1;
}

bool CHECK_ROOM_USE(platform::Connection& db, const QString& room, const Nights& nights)
{
    return db.exec(ROOM_USE_SQL, {{QStringLiteral(":paccessory_no"), convert::Trim(room)},
                                  {QStringLiteral(":mpBegin"), keyOf(nights.first)},
                                  {QStringLiteral(":mpEnd"), keyOf(nights.last)}})
        .next();
}

Statement clashQuery(const QString& room, const Nights& nights, int exceptBookId)
{
    const QString begin = keyOf(nights.first);
    const QString end = keyOf(nights.last);
    return {CLASH_SQL,
            {{QStringLiteral(":proom_no"), convert::Trim(room)},
             {QStringLiteral(":pbook_id"), exceptBookId},
             {QStringLiteral(":mpBegin1"), begin},
             {QStringLiteral(":mpEnd1"), end},
             {QStringLiteral(":mpBegin"), begin},
             {QStringLiteral(":mpEnd"), end}}};
}

bool CHECK_ROOM_BOOKING(platform::Connection& db, const QString& room, const Nights& nights,
                        int exceptBookId)
{
    const Statement clash = clashQuery(room, nights, exceptBookId);
    return db.exec(clash.sql, clash.params).next();
}

bool roomExists(platform::Connection& db, const QString& room)
{
    return db.exec(ROOM_EXISTS_SQL, {{QStringLiteral(":paccessory_no"), room}}).next();
}

bool CHECK_OLD_CUST(platform::Connection& db, const QString& custNo)
{
    return db.exec(OLD_CUST_SQL, {{QStringLiteral(":pcust_no"), custNo}}).next();
}

QString GEN_LAST_BOOK_NO(platform::Connection& db)
{
    QSqlQuery query = db.exec(LAST_BOOK_NO_SQL);
    if (!query.last())
        return QString();
    const int64_t last = convert::StrToInt64(query.value(0).toString());
    return Nuvikfunc::LEADZERO(convert::IntToStr(last + 1), 8);
}

QString DECODE_ROOM_NAME(platform::Connection& db, const QString& roomNo)
{
    QSqlQuery query = db.exec(ROOM_NAME_SQL, {{QStringLiteral(":q_t_no"), roomNo}});
    return query.next() ? query.value(QStringLiteral("accessory_name")).toString() : QString();
}

QString DECODE_BROKER_NO(platform::Connection& db, const QString& brokerName)
{
    return db.scalar(BROKER_NO_SQL, {{QStringLiteral(":pbroker_name"), brokerName}}).toString();
}

CheckResult checkBooking(platform::Connection& db, const QString& room, const Nights& nights,
                         int exceptBookId, bool nightsUnchanged)
{
    const int count = nightCount(nights);
    if (!nightsInOrder(nights))
        return {CheckOutcome::LastBeforeFirst, count};
    if (!roomExists(db, room))
        return {CheckOutcome::NoRoom, count};
    if (CHECK_ROOM_USE(db, room, nights))
        return {CheckOutcome::RoomInUse, count};
    if (CHECK_ROOM_BOOKING(db, room, nights, exceptBookId))
        return {nightsUnchanged ? CheckOutcome::ClashNightsUnchanged : CheckOutcome::Clash, count};
    return {CheckOutcome::Free, count};
}

SaveResult insertBooking(platform::Connection& db, const Booking& booking, const QString& bookDate,
                         bool clashAccepted)
{
    Booking row = booking;
    SaveResult result;
    db.transaction([&] {
        result = guardSave(db, row, true, clashAccepted);
        if (result.outcome != SaveOutcome::Saved)
            return;
        const bool newBooker = !CHECK_OLD_CUST(db, row.mem_no);
        if (newBooker)
            row.mem_no = cRef_Cust_Sql::GEN_LAST_CUST_NO(db);
        QVariantMap params = bookingParams(row);
        params.insert(QStringLiteral(":pbook_date"), bookDate);
        // A new booking is always active.
        params.insert(QStringLiteral(":pfg_book"), QStringLiteral("1"));
        db.exec(INSERT_BOOKING_SQL, params);
        if (newBooker)
            insertCustomer(db, row);
        result.mem_no = row.mem_no;
    });
    return result;
}

SaveResult updateBooking(platform::Connection& db, const Booking& booking, const Booking& loaded,
                         bool clashAccepted)
{
    SaveResult result;
    db.transaction([&] {
        // A booking deleted in another window since it was opened is not
        // silently "saved".
        const QVariantMap row = rowMerge::readRow(db, QString::fromLatin1(SLIP_SQL),
                                                  {{QStringLiteral(":pbook_id"), booking.bookId}});
        if (row.isEmpty())
            throw platform::DbError(
                QStringLiteral("Booking %1 is no longer there.").arg(booking.bookId));
        // What the user left as it was loaded keeps what the row holds now.
        QVariantMap stored = row;
        stored.insert(NIGHTS, QVariantList{row.value(QStringLiteral("book_beg")),
                                           row.value(QStringLiteral("book_end"))});
        const Booking merged = bookingOf(
            booking.bookId, rowMerge::merge(columnsOf(booking), columnsOf(loaded), stored));
        result = guardSave(db, merged, false, clashAccepted);
        if (result.outcome != SaveOutcome::Saved)
            return;

        QVariantMap params = bookingParams(merged);
        params.insert(QStringLiteral(":pobook_id"), booking.bookId);
        db.exec(UPDATE_BOOKING_SQL, params);
    });
    return result;
}

void deleteBooking(platform::Connection& db, int bookId)
{
    db.transaction([&] { db.exec(DELETE_BOOKING_SQL, {{QStringLiteral(":p_id"), bookId}}); });
}

Statement bookingListQuery(int roomFilter, int statusFilter, int order, const QString& searchText)
{
    Statement list;
    list.sql = QStringLiteral(
        " select   book_id,  room_no,   mem_no,   book_date,   book_beg, book_end, broker_no, broker_name, "
        " fg_book, mem_name,  mem_add1,  mem_add2,  mem_add4,  mem_zip, "
        " mem_tel,  mem_fax,  mem_email,  mem_cre,  mem_com,  book_earn,  book_rem, "
        " substr(book_beg,7,4) || substr(book_beg,4,2) || substr(book_beg,1,2) as book_index, "
        " (select accessory_name from accessory where accessory_no = h_booking_detail.room_no "
        "  order by acc_index limit 1) as m_room_name "
        " from h_booking_detail ");
    if (roomFilter == 0) {
        list.sql += QStringLiteral(" where room_no <> '!rff14'");
    } else {
        list.sql += QStringLiteral(" where room_no =:proom_no");
        list.params.insert(QStringLiteral(":proom_no"), searchText);
    }
    list.sql += statusFilter == 0 ? QStringLiteral(" and fg_book <> '!'")
                                  : QStringLiteral(" and fg_book = '1'");
    static const char* const orders[] = {" order by book_id ", " order by room_no, book_index",
                                         " order by book_index, room_no "};
    list.sql += QString::fromLatin1(orders[qBound(0, order, 2)]);
    return list;
}

}  // namespace croom_booking
