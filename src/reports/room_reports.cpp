#include "reports/room_reports.h"

#include "core/captions.h"
#include "reports/period_reading.h"
#include "platform/database.h"
#include "reports/sales_by_date.h"

#include <span>

namespace room_reports {

using reports::Field;
using reports::Statement;

namespace {

// The fields that room income and room use share: the calculated amounts,
// the stay's header, its room-charge line, then the header's people.
constexpr std::array<Field, 35> ROOM_LINE = crbuy_sale_name::joined(
    std::array<Field, 4>{{{"tt_price", true},
                          {"total_price", true},
                          {"mvat", true},  // never filled: an empty column of the file
                          {"total_rate_vat", true}}},
    crbuy_sale_name::DOCUMENT_LINE, std::array<Field, 1>{{{"total_all", true}}},
    crbuy_sale_name::DOCUMENT_PEOPLE, std::array<Field, 1>{{{"ACCESSORY_NO"}}});

}  // namespace

const std::array<Field, 37> INCOME_FIELDS = crbuy_sale_name::joined(
    ROOM_LINE, std::array<Field, 1>{{{"BROKER_NO"}}}, crbuy_sale_name::LINE_MODE);
const std::array<Field, 38> USE_FIELDS =
    crbuy_sale_name::joined(ROOM_LINE, std::array<Field, 2>{{{"TIME_BEGIN"}, {"TIME_END"}}},
                            crbuy_sale_name::LINE_MODE);

const std::array<Field, 21> BOOKING_FIELDS = {{
    {"book_id"},   {"room_no"},  {"mem_no"},    {"book_date"}, {"book_beg"},  {"book_end"},
    {"broker_no"}, {"broker_name"}, {"fg_book"}, {"mem_name"},  {"mem_add1"},  {"mem_add2"},
    {"mem_add4"},  {"mem_zip"},  {"mem_tel"},   {"mem_fax"},   {"mem_email"}, {"mem_cre"},
    {"mem_com"},   {"book_earn"}, {"book_rem"},
}};

namespace {

const char* const SELECT_INCOME =
    " select invoice.accessory_no, invoice.inv_no, invoice.inv_date, invoice.inv_time, "
    "invoice.ref_order, invoice.of_no, invoice.broker_no, invoice.cust_no, invoice.cust_name, "
    "invoice.sale_no, invoice.sale_name, invoice.cust_disc,invoice.total, invoice.discount, "
    "invoice.tax, invoice.sum_total, ";
const char* const SELECT_USE =
    " select invoice.accessory_no,invoice.time_begin, invoice.time_end, invoice.inv_no, "
    "invoice.inv_date, invoice.inv_time, invoice.ref_order, invoice.of_no, invoice.cust_no, "
    "invoice.cust_name, invoice.sale_no, invoice.sale_name, invoice.cust_disc,invoice.total, "
    "invoice.discount, invoice.tax, invoice.sum_total, ";
const char* const LINE_COLUMNS =
    " invoice1.inv_no, invoice1.pro_no, invoice1.pro_name, invoice1.attrib, invoice1.attrib2 "
    ",invoice1.pro_qty, invoice1.pro_unit, invoice1.unit_price, invoice1.discount, "
    "invoice1.price, invoice1.tax_rate, invoice1.tax, invoice1.total, invoice1.stk_post,  "
    "invoice1.type_price "
    " , invoice1.v_status "
    " from  invoice , invoice1 where invoice.inv_no = invoice1.inv_no "
    " and substr(invoice.Inv_date,7,4)||  substr(invoice.Inv_date,4,2)||  "
    "substr(invoice.Inv_date,1,2)  between :pfrom and :pto ";
// The "+" keeps the office and the sort from steering the search away from
// the period's index: the period's few documents are found first, then
// filtered and sorted.
const char* const LINE_OFFICE = " and +invoice1.of_no = :pbranch ";
const char* const ROOM_CHARGE = " and invoice1.pro_type = '0'";

const char* const DISCOUNT_SQL =
    " select discount  from  invoice  where substr(invoice.Inv_date,7,4)||  "
    "substr(invoice.Inv_date,4,2)||  substr(invoice.Inv_date,1,2)  between :pfrom and :pto ";
const char* const HEADER_OFFICE = " and invoice.of_no = :pbranch ";

const char* const KIND = " and substr(invoice.Inv_No,5,1)=:pkind ";
const char* const ROOM = " and invoice.accessory_no like :proom ";
const char* const ONE_AGENT = " and invoice.broker_no like :pbroker ";
// No agent is no agent stored: a stay saved without one holds NULL, files of
// earlier builds may hold the empty text.
const char* const NO_AGENT = " and ifnull(invoice.broker_no, '') = :pbroker ";

// The sorts in the order of the choices, the date's apart. A date sorts by
// its key, so that days of two months or years come in calendar order; room
// income's date is the document's, room use's the first night.
const char* const SORTS[] = {
    " order by +invoice.inv_no ",   nullptr,
    " order by +invoice.inv_time ", " order by +invoice.sale_no ",
    " order by +invoice.cust_no ",  " order by +invoice1.accessory_no ",
    " order by +invoice1.pro_name ",
};
const char* const DATE_SORT = " order by +(substr(%1,7,4)||substr(%1,4,2)||substr(%1,1,2)) ";

const char* const BOOKINGS_SQL =
    " select book_id , room_no, mem_no, book_date, book_beg , book_end , broker_no , "
    "broker_name , fg_book ,  "
    " mem_name , mem_add1, mem_add2 , mem_add4 , mem_zip , mem_tel , mem_fax , mem_email , "
    "mem_cre ,  "
    " mem_com , book_earn , book_rem from h_booking_detail  ";
// Nights that meet the period, both ends counted: the last night on or
// after its first day and the first night on or before its last. Two forms
// of the same condition and order, for the two ways of finding the bookings.
// A short period finds its few bookings through the nights' index, then
// sorts them ("+": the order must not steer the search away from the
// index). A long one finds most of the file's: reading the table in booking
// order, the key's own order, costs less than finding each through the index
// and sorting them all ("+": the nights must not steer the search to it).
const char* const NIGHTS_BY_INDEX =
    "  where substr(book_end,7,4)||substr(book_end,4,2)||substr(book_end,1,2) >= :mpBegin "
    "  and substr(book_beg,7,4)||substr(book_beg,4,2)||substr(book_beg,1,2) <= :mpEnd ";
const char* const ORDER_AFTER_INDEX = " order by +book_id ";
const char* const NIGHTS_BY_SCAN =
    "  where +(substr(book_end,7,4)||substr(book_end,4,2)||substr(book_end,1,2)) >= :mpBegin "
    "  and +(substr(book_beg,7,4)||substr(book_beg,4,2)||substr(book_beg,1,2)) <= :mpEnd ";
const char* const ORDER_OF_SCAN = " order by book_id ";
const char* const BOOKING_ROOM = " and room_no like :proom ";
const char* const BOOKING_ONE_AGENT = " and broker_name like :pbroker ";
const char* const BOOKING_NO_AGENT = " and ifnull(broker_no, '') = :pbroker ";

void add(Statement& s, const char* sql, const char* name, const QVariant& value)
{
    s.sql += QString::fromLatin1(sql);
    s.params.insert(QString::fromLatin1(name), value);
}

// The room and agent clauses; the agent clause only where there is one.
void addRoomAndAgent(Statement& s, const RoomQuery& query, const char* room,
                     const char* oneAgent, const char* noAgent)
{
    if (query.oneRoom)
        add(s, room, ":proom", query.room + QLatin1Char('%'));
    if (query.agent == AgentChoice::One)
        add(s, oneAgent, ":pbroker", query.agentText + QLatin1Char('%'));
    else if (query.agent == AgentChoice::NoAgent)
        add(s, noAgent, ":pbroker", QStringLiteral(""));
}

// The choices a report takes: room use has no agent.
RoomQuery choicesOf(RoomReport report, RoomQuery query)
{
    if (report == RoomReport::Use)
        query.agent = AgentChoice::All;
    return query;
}

Statement bookingStatement(const RoomQuery& query)
{
    const bool indexed = reports::readsThroughDateIndex(query.fromKey, query.toKey);
    Statement s{QString::fromLatin1(BOOKINGS_SQL)
                    + QString::fromLatin1(indexed ? NIGHTS_BY_INDEX : NIGHTS_BY_SCAN),
                {{QStringLiteral(":mpBegin"), query.fromKey},
                 {QStringLiteral(":mpEnd"), query.toKey}}};
    addRoomAndAgent(s, query, BOOKING_ROOM, BOOKING_ONE_AGENT, BOOKING_NO_AGENT);
    s.sql += QString::fromLatin1(indexed ? ORDER_AFTER_INDEX : ORDER_OF_SCAN);
    return s;
}

}  // namespace

Statement lineStatement(RoomReport report, const RoomQuery& q)
{
    if (report == RoomReport::Bookings)
        return bookingStatement(q);
    const RoomQuery query = choicesOf(report, q);
    Statement s{QString::fromLatin1(report == RoomReport::Income ? SELECT_INCOME : SELECT_USE)
                    + QString::fromLatin1(LINE_COLUMNS),
                {{QStringLiteral(":pfrom"), query.fromKey}, {QStringLiteral(":pto"), query.toKey}}};
    if (!query.branch.isEmpty())
        add(s, LINE_OFFICE, ":pbranch", query.branch);
    s.sql += QString::fromLatin1(ROOM_CHARGE);
    const QString kind = reports::kindDigit(reports::Family::Sales, query.haveVat);
    if (!kind.isEmpty())
        add(s, KIND, ":pkind", kind);
    addRoomAndAgent(s, query, ROOM, ONE_AGENT, NO_AGENT);
    if (query.sort == int(Sort::Date))
        s.sql += QString::fromLatin1(DATE_SORT).arg(report == RoomReport::Income
                                                        ? QLatin1String("invoice.Inv_date")
                                                        : QLatin1String("invoice.time_begin"));
    else if (query.sort >= 0 && query.sort < int(std::size(SORTS)))
        s.sql += QString::fromLatin1(SORTS[query.sort]);
    return s;
}

std::optional<Statement> discountStatement(RoomReport report, const RoomQuery& q)
{
    if (report == RoomReport::Bookings)
        return std::nullopt;
    const RoomQuery query = choicesOf(report, q);
    const std::optional<QString> kind =
        reports::discountKind(reports::Family::Sales, query.haveVat);
    if (!kind)
        return std::nullopt;
    Statement s{QString::fromLatin1(DISCOUNT_SQL),
                {{QStringLiteral(":pfrom"), query.fromKey}, {QStringLiteral(":pto"), query.toKey}}};
    if (!query.branch.isEmpty())
        add(s, HEADER_OFFICE, ":pbranch", query.branch);
    add(s, KIND, ":pkind", *kind);
    addRoomAndAgent(s, query, ROOM, ONE_AGENT, NO_AGENT);
    return s;
}

void calculate(RoomReport report, reports::CalcRow& row, const QString& haveVat,
               const QString& typeVat)
{
    if (report != RoomReport::Bookings)
        crbuy_sale_name::calculate(row, haveVat, typeVat);
}

QString DECODE_BROKER_NAME(platform::Connection& db, const QString& code)
{
    return db.scalar(QStringLiteral(" select broker_name from broker  where broker_no =:pbroker_no"),
                     {{QStringLiteral(":pbroker_no"), code}})
        .toString();
}

// ---------------------------------------------------------------------------
// Print-outs

namespace {

using captions::Texts;

constexpr report::Align LEFT = report::Align::Left;
constexpr report::Align RIGHT = report::Align::Right;

const Texts INCOME_TITLE = {"รายได้จากห้องพัก", "Room Income", "ຮາຍໄດ້ຂາກຫ້ອງພິກ"};
const Texts BOOKING_TITLE = {"รายงานประวัติการจองห้องพัก", "History Room Booking",
                             "ລາຍງານການຈອງຫ້ອງພັກ"};

const reports::ColumnText INCOME_COLUMNS[] = {
    {0, 18, "ACCESSORY_NO", "", LEFT, {"เลขห้องพัก", "Room No.", "ເລຊຫ້ອງ"}},
    {19, 24, "INV_NO", "", LEFT, {"ใบสำคัญ", "Bill No.", "ໃບສຳຕິຽ"}},
    {44, 19, "INV_DATE", "", LEFT, {"วันที่", "Date", "ວິນທີ່"}},
    {64, 15, "INV_TIME", "", LEFT, {"เวลา", "Time", "ເວລາ"}},
    {80, 26, "SALE_NAME", "", LEFT, {"พนง.", "Staff", "ພນງ,"}},
    // The amount has room for billions; the name prints on further lines
    // where it needs them.
    {107, 30, "PRO_NAME", "", LEFT, {"รายการสินค้า", "Descript", "ຮາຍກາຮ"}},
    {138, 15, "PRO_QTY", "#,##0.00", RIGHT, {"จำนวน", "QTY", "ຂຳນວນ"}},
    {155, 12, "PRO_UNIT", "", LEFT, {"หน่วยนับ", "Unit", "ຫນ່ວຍນິບ"}},
    {168, 22, "PRICE", "#,##0.00", RIGHT, {"ราคา", "Price", "ຮາຕາ"}},
};

const reports::ColumnText BOOKING_COLUMNS[] = {
    {0, 18, "room_no", "", LEFT, {"เลขห้อง", "Room No", "Room No"}},
    {19, 20, "book_id", "", LEFT, {"เลขที่จอง", "Booking No", "Booking No"}},
    {40, 22, "book_beg", "", LEFT, {"คืนเริ่ม", "First Night", "First Night"}},
    {63, 22, "book_end", "", LEFT, {"คืนสิ้นสุด", "Last Night", "Last Night"}},
    {86, 60, "mem_name", "", LEFT, {"ชื่อลูกค้า", "Customer", "Customer"}},
    {147, 43, "broker_name", "", LEFT, {"ชื่อตัวแทน", "Agent", "Agent"}},
};

const Texts FOOTER[] = {
    {"รวม", "Sum", "ຮວມ"},
    {"ส่วนลดรวม", "Discount", "ສ່ວນລດ"},
    {"หลังส่วนลด", "After Discount", "ຫລິງສ່ວນລດ"},
    {"ภาษี", "Tax", "ຖາ!ີ"},
    {"รวมสุทธิ", "GrandTotal", "ຮວມສູທຶ"},
};

// The period line: its start, the text between the two dates.
const Texts PERIOD_FROM = {"ตั้งแต่วันที่  ", "Start Date  ", "ຈິ້ງແຈ່ວິນທີ່  "};
const Texts PERIOD_TO = {"   ถึง  ", "  End Date  ", " ຸຄງ  "};

QString periodLine(const QString& language, const QString& from, const QString& to)
{
    return captions::caption(PERIOD_FROM, language) + from + captions::caption(PERIOD_TO, language)
           + to;
}

report::Report roomPrintout(const QString& name, const Texts& title,
                            std::span<const reports::ColumnText> columns,
                            const reports::ReportRows& rows, const QString& language,
                            const QString& from, const QString& to, const QStringList& totals)
{
    reports::ListPrintout p;
    p.name = name;
    p.title = captions::caption(title, language);
    p.periodLine = periodLine(language, from, to);
    p.columns = reports::printColumns(columns, language);
    p.footerCaptions = reports::textsIn(FOOTER, language);
    p.footerValues = totals;
    p.footerPlace = reports::FooterPlace::EveryPage;
    return listReport(p, rows);
}

}  // namespace

report::Report printout(RoomReport report, const reports::ReportRows& rows,
                        const QString& billLanguage, const QString& from, const QString& to,
                        const QStringList& totals)
{
    if (report == RoomReport::Bookings)
        return roomPrintout(QStringLiteral("Booking history"), BOOKING_TITLE, BOOKING_COLUMNS,
                            rows, billLanguage, from, to, totals);
    return roomPrintout(QStringLiteral("Room income"), INCOME_TITLE, INCOME_COLUMNS, rows,
                        billLanguage, from, to, totals);
}

}  // namespace room_reports
