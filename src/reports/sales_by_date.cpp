#include "reports/sales_by_date.h"

#include "core/captions.h"

namespace crbuy_sale_name {

using reports::Statement;

const std::array<reports::Field, 35> FIELDS = joined(
    std::array<reports::Field, 5>{{{"Tt_price", true},
                                   {"Total_price", true},
                                   {"Commission", true},
                                   {"Total_rate_vat", true},
                                   {"total_all", true}}},
    DOCUMENT_LINE, DOCUMENT_PEOPLE, LINE_MODE);

namespace {

const char* const LINES_SQL =
    " select invoice.inv_no, invoice.inv_date, invoice.inv_time, invoice.ref_order, "
    "invoice.of_no, invoice.cust_no, invoice.cust_name, invoice.sale_no, invoice.sale_name, "
    "invoice.cust_disc,invoice.total, invoice.discount, invoice.tax, invoice.sum_total, "
    " invoice1.inv_no, invoice1.pro_no, invoice1.pro_name, invoice1.attrib, invoice1.attrib2 "
    ",invoice1.pro_qty, invoice1.pro_unit, invoice1.unit_price, invoice1.discount, "
    "invoice1.price, invoice1.tax_rate, invoice1.tax, invoice1.total, invoice1.stk_post,  "
    "invoice1.type_price "
    " , invoice1.v_status "
    " from  invoice , invoice1 where invoice.inv_no = invoice1.inv_no "
    " and substr(invoice.Inv_date,7,4)||  substr(invoice.Inv_date,4,2)||  "
    "substr(invoice.Inv_date,1,2)||  invoice.Inv_Time "
    " between :pfrom and :pto ";
// The "+" keeps the office and the sort from steering the search away from
// the period's index: the period's few documents are found first, then
// filtered and sorted.
const char* const LINES_OFFICE = " and +invoice1.of_no = :pbranch ";

const char* const DISCOUNT_SQL =
    " select discount  from  invoice  where substr(invoice.Inv_date,7,4)||  "
    "substr(invoice.Inv_date,4,2)||  substr(invoice.Inv_date,1,2)||  invoice.Inv_Time "
    " between :pfrom and :pto ";
const char* const DISCOUNT_OFFICE = " and invoice.of_no = :pbranch ";

const char* const KIND = " and substr(invoice.Inv_No,5,1)=:pkind ";

// The person clause by search type (staff, customer) and search by (code,
// name, all).
const char* const PERSON[2][3] = {
    {" and invoice.sale_no = :psearch ", " and invoice.sale_name like :psearch ",
     " and invoice.sale_no <> :psearch "},
    {" and invoice.cust_no = :psearch ", " and invoice.cust_name like :psearch ",
     " and invoice.cust_no <> :psearch "},
};
// "All" compares the code with a text no code equals, so a document without
// a code is left out.
const char* const NO_CODE = "q4er89123";

// The sorts in the order of the choices: each a column's, put in order after
// the read as the engine's ORDER BY would (ReportRows::sortBy), but the
// date's, which the statement orders by its key so that the days of two
// months or years come in calendar order.
struct SortChoice {
    const char* order;  // the statement's order clause, or ""
    const char* field;  // else the field the rows are put in order by
};
const SortChoice SORTS[] = {
    {"", "INV_NO"},
    {" order by +(substr(invoice.Inv_date,7,4)||substr(invoice.Inv_date,4,2)||"
     "substr(invoice.Inv_date,1,2)) ",
     ""},
    {"", "INV_TIME"},
    {"", "SALE_NO"},
    {"", "CUST_NO"},
    {"", "PRO_NO"},
    {"", "PRO_NAME"},
};

const SortChoice* sortOf(const SalesQuery& query)
{
    return query.sort >= 0 && query.sort < int(std::size(SORTS)) ? &SORTS[query.sort] : nullptr;
}

// The period, office, kind and person clauses that both statements share,
// after the statement's start.
void addFilters(Statement& s, const SalesQuery& query, const char* office,
                const QString& kind)
{
    s.params = {{QStringLiteral(":pfrom"), query.fromKey}, {QStringLiteral(":pto"), query.toKey}};
    if (!query.branch.isEmpty()) {
        s.sql += QString::fromLatin1(office);
        s.params.insert(QStringLiteral(":pbranch"), query.branch);
    }
    if (!kind.isEmpty()) {
        s.sql += QString::fromLatin1(KIND);
        s.params.insert(QStringLiteral(":pkind"), kind);
    }
    s.sql += QString::fromLatin1(PERSON[int(query.type)][int(query.by)]);
    const QString search = query.by == SearchBy::Code ? query.text
                           : query.by == SearchBy::Name
                               ? query.text + QLatin1Char('%')
                               : QString::fromLatin1(NO_CODE);
    s.params.insert(QStringLiteral(":psearch"), search);
}

}  // namespace

Statement lineStatement(const SalesQuery& query)
{
    Statement s{QString::fromLatin1(LINES_SQL), {}};
    addFilters(s, query, LINES_OFFICE, reports::kindDigit(reports::Family::Sales, query.haveVat));
    if (const SortChoice* sort = sortOf(query))
        s.sql += QString::fromLatin1(sort->order);
    return s;
}

QString rowOrder(const SalesQuery& query)
{
    const SortChoice* sort = sortOf(query);
    return sort ? QString::fromLatin1(sort->field) : QString();
}

std::optional<Statement> discountStatement(const SalesQuery& query)
{
    const std::optional<QString> kind = reports::discountKind(reports::Family::Sales, query.haveVat);
    if (!kind)
        return std::nullopt;
    Statement s{QString::fromLatin1(DISCOUNT_SQL), {}};
    addFilters(s, query, DISCOUNT_OFFICE, *kind);
    return s;
}

void calculate(reports::CalcRow& row, const QString& haveVat, const QString& typeVat)
{
    const reports::LineSplit split = reports::splitLine(
        row.number(QStringLiteral("PRO_QTY")), row.number(QStringLiteral("UNIT_PRICE")),
        row.number(QStringLiteral("PRICE")), row.number(QStringLiteral("TAX_1")),
        row.number(QStringLiteral("TOTAL_1")), haveVat,
        reports::rowVatMode(row, vat::LineTable::Stay, QStringLiteral("TAX_1"),
                            QStringLiteral("TOTAL_1"), typeVat));
    row.set(QStringLiteral("Tt_price"), split.tt_price);
    row.set(QStringLiteral("Total_price"), split.total_price);
    row.set(QStringLiteral("Total_rate_vat"), split.total_rate_vat);
    row.set(QStringLiteral("total_all"), split.total_all);
    // The amount every view shows (grid, print-out, CSV) is the one the Sum
    // adds: a line holding its VAT shows its amount without it, its VAT and
    // total beside it.
    row.set(QStringLiteral("PRICE"), split.total_price);
}

namespace {

using captions::Texts;

constexpr report::Align LEFT = report::Align::Left;
constexpr report::Align RIGHT = report::Align::Right;

const reports::ColumnText COLUMNS[] = {
    {0, 24, "INV_NO", "", LEFT, {"ใบสำคัญ", "INV_NO", "ເລກທີ່"}},
    {25, 19, "INV_DATE", "", LEFT, {"วันที่", "Date", "ວັນທີ່"}},
    {45, 15, "INV_TIME", "", LEFT, {"เวลา", "Time", "ເວລາ"}},
    {61, 30, "SALE_NAME", "", LEFT, {"พนง.", "Sale", "ພນງ."}},
    {92, 45, "PRO_NAME", "", LEFT, {"รายการ", "Item", "ຮາຍການສິນຄ້າ"}},
    {138, 16, "PRO_QTY", "#,##0.00", RIGHT, {"จำนวน", "QTY", "QTY"}},
    {156, 12, "PRO_UNIT", "", LEFT, {"หน่วยนับ", "Unit", "ນັບ"}},
    {169, 21, "PRICE", "#,##0.00", RIGHT, {"ราคา", "Amount", "Amount"}},
};

const Texts FOOTER[] = {
    {"รวม", "Sum", "ລວມ"},
    {"ส่วนลดรวม", "Discount", "ສ່ວນລົດ"},
    {"หลังส่วนลด", "After Dis", "ຫລິງສ່ວນລົດ"},
    {"ภาษี", "Tax", "ພາສີ"},
    {"รวมสุทธิ", "Grand Total", "ລວມສູດທິ"},
};

}  // namespace

report::Report RLReport1(const reports::ReportRows& rows, const QString& language,
                         const QStringList& totals)
{
    reports::ListPrintout p;
    p.name = QStringLiteral("Sales by date and time");
    p.columns = reports::printColumns(COLUMNS, language);
    p.footerCaptions = reports::textsIn(FOOTER, language);
    p.footerValues = totals;
    return listReport(p, rows);
}

}  // namespace crbuy_sale_name
