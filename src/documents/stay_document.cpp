/*
 * Reads and describes the rows behind a stay document: header, lines, and the customer, room and
 * agent lookups around them. Three column tables tie database columns to struct members, and the
 * document's reads, inserts and updates go through the same tables, so a column is declared in one
 * place. Functions that take a connection run their query at once, while those that return a
 * Statement only build the SQL and its bound values for the caller to run. Nothing is cached
 * between calls. A missing row comes back as an empty optional, empty text or zero prices, except
 * in requireHeader, which throws.
 */
#include "documents/stay_document.h"

#include "platform/conversions.h"
#include "rooms/booking_checks.h"

#include <QSqlQuery>

namespace cmobile {
namespace {

using document_store::Column;
using document_store::Table;
using document_store::readRow;

// The header's columns in the order of the header insert; pay_type and
// card_no last, written by the payment only.
const Column<Header> HEADER_COLUMNS[] = {
    {"inv_no", &Header::TINV_NO},
    {"of_no", &Header::TOF_NO},
    {"ret_no", &Header::TRET_NO},
    {"ref_bill", &Header::TREF_BILL},
    {"p_bill", &Header::TP_BILL},
    {"inv_type", &Header::TINV_TYPE},
    {"inv_date", &Header::TINV_DATE},
    {"inv_time", &Header::TINV_TIME},
    {"accessory_no", &Header::TACCESSORY_NO},
    {"acc_index", &Header::TACC_INDEX},
    {"book_id", &Header::TBOOK_ID},
    {"time_begin", &Header::TTIME_BEGIN},
    {"time_all", &Header::TTIME_ALL},
    {"time_end", &Header::TTIME_END},
    {"warn_date", &Header::TWARN_DATE},
    {"ret_date", &Header::TRET_DATE},
    {"cust_no", &Header::TCUST_NO},
    {"cust_name", &Header::TCUST_NAME},
    {"cust_card", &Header::TCUST_CARD},
    {"cust_birth", &Header::TCUST_BIRTH},
    {"sale_no", &Header::TSALE_NO},
    {"sale_name", &Header::TSALE_NAME},
    {"broker_no", &Header::TBROKER_NO},
    {"ref_order", &Header::TREF_ORDER},
    {"tax_rate", &Header::TTAX_RATE},
    {"total", &Header::TTOTAL},
    {"tax", &Header::TTAX},
    {"sum_total", &Header::TSUM_TOTAL},
    {"cash", &Header::TCASH},
    {"due_date", &Header::TDUE_DATE},
    {"get_bill", &Header::TGET_BILL},
    {"fg_bill", &Header::TFG_BILL},
    {"get_money", &Header::TGET_MONEY},
    {"fg_money", &Header::TFG_MONEY},
    {"money_ok", &Header::TMONEY_OK},
    {"fg_ok", &Header::TFG_OK},
    {"cust_cre", &Header::TCUST_CRE},
    {"cust_disc", &Header::TCUST_DISC},
    {"cust_com", &Header::TCUST_COM},
    {"earn", &Header::TEARN},
    {"discount", &Header::TDISCOUNT},
    {"fp", &Header::TFP},
    {"fg_end", &Header::TFG_END},
    {"fg_bye", &Header::TFG_BYE},
    {"fg_clear", &Header::TFG_CLEAR},
    {"fg_time", &Header::TFG_TIME},
    {"timer", &Header::TTIMER},
    {"fg_use", &Header::TFG_USE},
    {"rem", &Header::TREM},
    {"pay_type", &Header::TPAY_TYPE, false},
    {"card_no", &Header::TCARD_NO, false},
};

// The line's key and the columns of the line insert, in its order.
const Column<Line> LINE_COLUMNS[] = {
    {"auto", &Line::M1AUTO, false},
    {"inv_no", &Line::M1INV_NO},
    {"of_no", &Line::M1OF_NO},
    {"inv_date", &Line::M1INV_DATE},
    {"inv_time", &Line::M1INV_TIME},
    {"pro_no", &Line::M1PRO_NO},
    {"pro_name", &Line::M1PRO_NAME},
    {"pro_type", &Line::M1PRO_TYPE},
    {"cust_no", &Line::M1CUST_NO},
    {"accessory_no", &Line::M1ACCESSORY_NO},
    {"attrib", &Line::M1ATTRIB},
    {"attrib2", &Line::M1ATTRIB2},
    {"pro_qty", &Line::M1PRO_QTY},
    {"pro_unit", &Line::M1PRO_UNIT},
    {"unit_price", &Line::M1UNIT_PRICE},
    {"earn", &Line::M1EARN},
    {"warn_date", &Line::M1WARN_DATE},
    {"discount", &Line::M1DISCOUNT},
    {"v_status", &Line::M1V_STATUS},
    {"price", &Line::M1PRICE},
    {"s_price", &Line::M1S_PRICE},
    {"fg_bill", &Line::M1FG_BILL},
    {"p_bill", &Line::M1P_BILL},
    {"tax_rate", &Line::M1TAX_RATE},
    {"tax", &Line::M1TAX},
    {"total", &Line::M1TOTAL},
    {"cut_stock", &Line::M1CUT_STOCK},
    {"stk_post", &Line::M1STK_POST},
    {"per_no", &Line::M1PER_NO},
    {"fg_send", &Line::M1FG_SEND},
};

// Used for reading only: no insert or update of a customer is built from this table.
const Column<Customer> CUSTOMER_COLUMNS[] = {
    {"cust_no", &Customer::MCUST_NO},
    {"cust_name", &Customer::MCUST_NAME},
    {"cust_card", &Customer::MCUST_CARD},
    {"cust_birth", &Customer::MCUST_BIRTH},
    {"cust_group", &Customer::MGROUP},
    {"cust_cre", &Customer::MCUST_CRE},
    {"cust_disc", &Customer::MCUST_DISC},
    {"cust_add1", &Customer::MCUST_ADD1},
    {"cust_add2", &Customer::MCUST_ADD2},
    {"cust_add3", &Customer::MCUST_ADD3},
    {"cust_add4", &Customer::MCUST_ADD4},
    {"cust_zip", &Customer::MCUST_ZIP},
    {"cust_tel", &Customer::MCUST_TEL},
    {"cust_fax", &Customer::MCUST_FAX},
    {"cust_com", &Customer::TCUST_COM},
};

// The key named here is what headerUpdate finds its row by, so a header must carry its number
// before it is saved.
const Table<Header> HEADER_TABLE{"invoice", "inv_no", HEADER_COLUMNS};

// The header's columns other writes keep: the totals (line posts), the
// amount received (the cash tab), the payment's and the reopening's; the
// remark last, which the header save writes too.
constexpr std::string_view KEPT_BY_OTHER_WRITES[] = {
    "total", "discount", "tax", "sum_total", "cash", "fg_clear", "fg_use", "pay_type", "card_no", "rem"};
// Keyed by the line's own number, not the document's, because one document can hold several lines
// and an update must reach just one of them.
const Table<Line> LINE_TABLE{"invoice1", "auto", LINE_COLUMNS};
const Table<Customer> CUSTOMER_TABLE{"customer", "cust_no", CUSTOMER_COLUMNS};

const QString HEADER_SQL = QStringLiteral("select * from invoice where inv_no =:p_inv_no");
const QString LINES_SQL = QStringLiteral(
    " select * from invoice1  where inv_no =:m_inv_no  order by pro_type,auto ");
const QString CUSTOMER_BY_CODE_SQL =
    QStringLiteral("Select * from Customer where Cust_No =:m_Cust_No");
// The pattern is bound as it comes, with no wildcard added here, so a caller wanting a partial
// match must put the percent signs in itself.
const QString CUSTOMER_BY_NAME_SQL =
    QStringLiteral("Select * from Customer where Cust_Name like:m_Cust_No");
const QString ROOM_NAME_SQL =
    QStringLiteral("select accessory_name from accessory where accessory_no=:paccessory_no");
const QString ROOM_TYPE_SQL =
    QStringLiteral("select accessory_type from accessory where accessory_no =:paccessory_no");
const QString TYPE_NAME_SQL = QStringLiteral(
    "select accessory_type_name from accessory_type where accessory_type =:paccessory_type");
const QString BROKER_NAME_SQL =
    QStringLiteral("select broker_name from broker where broker_no =:pbroker_no");
// readRoomPrices picks these columns by position, so the slot must stay first and the five prices
// must follow in level order.
const QString ROOM_PRICES_SQL = QStringLiteral(
    "select acc_index, acc_price1,acc_price2,acc_price3,acc_price4,acc_price5 from accessory "
    "where accessory_no =:pacc_no");

// Takes a query that has run but not been stepped. Only the first row is used, and further matches
// are ignored.
std::optional<Customer> customerFrom(QSqlQuery query, int kind)
{
    if (!query.next())
        return std::nullopt;
    // The discount is cleared on the copy after reading, so the register keeps its own value and
    // only the screen sees 0.
    Customer customer = readRow(query.record(), CUSTOMER_TABLE);
    if (kind == KIND_VAT)
        customer.MCUST_DISC = 0;
    return customer;
}

// Modes "0" and "1" select by fg_use; any other text lists everything.
Statement byUseMode(const QString& select, const QString& order, const QString& mode)
{
    // Without a valid mode the condition and its parameter are both left out, so the statement
    // never carries a bound value that has no placeholder.
    if (mode != QLatin1String("0") && mode != QLatin1String("1"))
        return {select + QLatin1Char(' ') + order, {}};
    return {select + QStringLiteral(" where fg_use =:pfg_use ") + order,
            {{QStringLiteral(":pfg_use"), mode}}};
}

QString firstText(platform::Connection& db, const QString& sql, const QVariantMap& params)
{
    // A QVariant without a value converts to empty text, which spares the name lookups a separate
    // test for it.
    return db.scalar(sql, params).toString();
}

}  // namespace

int stayKind(const QString& haveVat)
{
    // Only the exact text "0" selects the kind without VAT; an empty setting therefore counts as
    // VAT.
    return haveVat == QLatin1String("0") ? KIND_NO_VAT : KIND_VAT;
}

bool isVatKind(int kind)
{
    // Parity decides: 1 % 2 is 1, so no VAT; 2 % 2 is 0, so VAT.
    return kind % 2 == 0;
}

double kindTaxRate(int kind)
{
    // The rate is a percentage, not a fraction: lineAmounts divides by 100, so a net price of 200
    // at rate 7 gives 14 tax.
    return isVatKind(kind) ? 7 : 0;
}

std::optional<Header> readHeader(platform::Connection& db, const QString& invNo)
{
    QSqlQuery query = db.exec(HEADER_SQL, {{QStringLiteral(":p_inv_no"), invNo}});
    if (!query.next())
        return std::nullopt;
    return readRow(query.record(), HEADER_TABLE);
}

QVector<Line> OPEN_DETAIL(platform::Connection& db, const QString& invNo)
{
    // An unknown document and one without lines both give an empty list. Callers that must tell
    // them apart read the header first, as readDocument does.
    QVector<Line> lines;
    QSqlQuery query = db.exec(LINES_SQL, {{QStringLiteral(":m_inv_no"), invNo}});
    while (query.next())
        lines.append(readRow(query.record(), LINE_TABLE));
    return lines;
}

Header requireHeader(platform::Connection& db, const QString& invNo)
{
    // Turns the empty optional into an exception, so POSTINVOICE and deleteLine, which call this
    // first in their transactions, can use the header without testing it.
    std::optional<Header> header = readHeader(db, invNo);
    if (!header)
        throw platform::DbError(documentName(invNo) + QStringLiteral(" is no longer there."),
                                platform::Fault::DocumentGone);
    return *header;
}

void requireLoadedHeader(const Header& loaded, const Header& stored, bool remarkTyped)
{
    // The list names the columns left out of the comparison. With a typed remark, first(size - 1)
    // keeps 9 of its 10 entries and drops "rem", so the remark is compared as well. This works
    // only while "rem" stays the last entry.
    const std::span<const std::string_view> others(KEPT_BY_OTHER_WRITES);
    document_store::requireAsLoaded(loaded, stored, HEADER_TABLE,
                                    remarkTyped ? others.first(others.size() - 1) : others,
                                    documentName(stored.TINV_NO));
}

std::optional<Document> readDocument(platform::Connection& db, const QString& invNo)
{
    std::optional<Header> header = readHeader(db, invNo);
    if (!header)
        return std::nullopt;
    // Lines are read only once the header is known to exist; a document with no lines is still
    // returned, with an empty list.
    return Document{*header, OPEN_DETAIL(db, invNo)};
}

Statement roomDocumentsStatement(const QString& seriesKey, const QString& room,
                                 const QString& mode)
{
    // The series key is compared with exactly the first five characters of the number, so a key of
    // another length matches nothing. The fifth is the kind digit, which keeps the list to one
    // kind.
    return {QStringLiteral("select inv_no, inv_date, cust_name from invoice "
                           "where substr(Inv_No,1,5) =:mPrefix ")
                + (mode == QLatin1String("1") ? QStringLiteral("and fg_clear ='1' ")
                                              : QStringLiteral("and fg_clear <>'2' "))
                + QStringLiteral("and accessory_no =:qaccessory_no order by inv_no"),
            {{QStringLiteral(":mPrefix"), seriesKey},
             {QStringLiteral(":qaccessory_no"), room}}};
}

Statement oneDocumentStatement(const QString& invNo)
{
    // Selects the same three columns in the same order as roomDocumentsStatement, so either result
    // can fill the same list.
    return {QStringLiteral("select inv_no, inv_date , cust_name from invoice "
                           "where Inv_No =:minv_no order by inv_no"),
            {{QStringLiteral(":minv_no"), invNo}}};
}

Statement roomCodesStatement(const QString& mode)
{
    return byUseMode(QStringLiteral("select distinct accessory_no from invoice"),
                     QStringLiteral("order by acc_index"), mode);
}

Statement roomNamesStatement(const QString& mode)
{
    // Here fg_use is the room's own flag in accessory, whereas roomCodesStatement tests the flag
    // stored on the documents.
    return byUseMode(QStringLiteral("select accessory_name, accessory_no, acc_index from accessory"),
                     QStringLiteral("order by accessory_no"), mode);
}

Statement bookingCheckStatement(const QString& room, const QDate& first, const QDate& last)
{
    return croom_booking::clashQuery(room, {first, last});
}

Statement searchStatement(const QString& seriesKey, SearchStatus status, SearchColumn column)
{
    // Indexed by the value of SearchStatus, so entries must keep the enum's order and a new status
    // needs its own entry. The last entry, for All, still leaves out documents whose fg_clear is
    // '3'.
    static const char* const statusTests[] = {"and fg_clear = '0' ", "and fg_clear = '1' ",
                                              "and fg_clear <> '3' "};
    // Indexed by SearchColumn in the same way. Column names cannot be bound as parameters, so the
    // sort order is picked from these fixed texts.
    static const char* const orders[] = {"order by inv_no", "order by inv_date",
                                         "order by cust_name", "order by accessory_no , cust_name"};
    return {QStringLiteral("select inv_no , inv_date, cust_name, accessory_no from invoice "
                           "where substr(Inv_No,1,5) =:mPrefix ")
                + QLatin1String(statusTests[static_cast<int>(status)])
                + QLatin1String(orders[static_cast<int>(column)]),
            {{QStringLiteral(":mPrefix"), seriesKey}}};
}

Statement customerListStatement(bool byName)
{
    return {QStringLiteral("select  cust_no , cust_name from customer ")
                + (byName ? QStringLiteral("order by cust_name") : QStringLiteral("order by cust_no")),
            {}};
}

std::optional<Customer> customerByCode(platform::Connection& db, const QString& code, int kind)
{
    return customerFrom(db.exec(CUSTOMER_BY_CODE_SQL, {{QStringLiteral(":m_Cust_No"), code}}), kind);
}

std::optional<Customer> customerByName(platform::Connection& db, const QString& pattern, int kind)
{
    return customerFrom(db.exec(CUSTOMER_BY_NAME_SQL, {{QStringLiteral(":m_Cust_No"), pattern}}),
                        kind);
}

QString DECODE_ACCESSORY_NAME(platform::Connection& db, const QString& room)
{
    // An empty room field is answered without a query.
    if (room.isEmpty())
        return QString();
    return firstText(db, ROOM_NAME_SQL, {{QStringLiteral(":paccessory_no"), room}});
}

QString DECODE_ACCESSORY_TYPE(platform::Connection& db, const QString& room)
{
    if (room.isEmpty())
        return QString();
    // Two steps: the room gives its type code, and that code gives the name to show.
    const QString type = firstText(db, ROOM_TYPE_SQL, {{QStringLiteral(":paccessory_no"), room}});
    return firstText(db, TYPE_NAME_SQL, {{QStringLiteral(":paccessory_type"), type}});
}

QString DECODEBROKERNAME(platform::Connection& db, const QString& brokerNo)
{
    return firstText(db, BROKER_NAME_SQL, {{QStringLiteral(":pbroker_no"), brokerNo}});
}

RoomPrices readRoomPrices(platform::Connection& db, const QString& room)
{
    RoomPrices prices;
    QSqlQuery row = db.exec(ROOM_PRICES_SQL, {{QStringLiteral(":pacc_no"), room}});
    if (!row.next())
        return prices;
    prices.found = true;
    prices.acc_index = row.value(0).toInt();
    // Column 0 holds the slot, so prices start one further on: k = 0 reads column 1 and k = 4
    // reads column 5.
    for (int k = 0; k < 5; ++k)
        prices.acc_price[k] = row.value(k + 1).toDouble();
    return prices;
}

Statement headerInsert(const Header& header)
{
    return document_store::insertOf(header, HEADER_TABLE);
}

Statement headerUpdate(const Header& header)
{
    // Totals and the amount received are written too, so the header passed in must already hold
    // their current values or the stored ones are overwritten. The pay type and card number are
    // not touched.
    return document_store::updateOf(header, HEADER_TABLE);
}

Statement lineInsert(const Line& line)
{
    // M1AUTO is not among the inserted columns; POSTINVOICE takes the new key from lastInsertId
    // afterwards.
    return document_store::insertOf(line, LINE_TABLE);
}

Statement lineUpdate(const Line& line)
{
    // M1AUTO must hold the key of a stored line; its default of 0 is meant for lines not yet
    // inserted.
    return document_store::updateOf(line, LINE_TABLE);
}

QString documentName(const QString& invNo)
{
    return QStringLiteral("Document %1").arg(invNo);
}

}  // namespace cmobile
