#include "reports/line_listing.h"

#include "core/captions.h"
#include "reports/period_reading.h"

namespace crbuy_sale_lod_sn {

using reports::Family;
using reports::Statement;
using platform::Currency;

const std::array<reports::Field, 26> FIELDS = {{
    {"tt_price", true},
    {"Total_price", true},
    {"mvat", true},
    {"Total_rate_vat", true},
    {"INV_NO"},
    {"INV_DATE"},
    {"REF_ORDER"},
    {"OF_NO"},
    {"CUST_DISC"},
    {"INV_NO_1"},
    {"PRO_NO"},
    {"PRO_NAME"},
    {"ATTRIB"},
    {"ATTRIB2"},
    {"PRO_QTY"},
    {"PRO_UNIT"},
    {"UNIT_PRICE"},
    {"DISCOUNT"},
    {"PRICE"},
    {"TAX_RATE"},
    {"TAX"},
    {"TOTAL"},
    {"STK_POST"},
    {"TYPE_PRICE"},
    {"CUST_NAME"},
    {reports::LINE_VAT, false, false},
}};

namespace {

// %1 the header table, %2 the line table.
const char* const LINES_SQL =
    " select %1.inv_no, %1.inv_date, %1.ref_order, %1.of_no, %1.cust_name, %1.cust_disc, "
    " %2.inv_no, %2.pro_no, %2.pro_name, %2.attrib, %2.attrib2 ,%2.pro_qty, %2.pro_unit, "
    "%2.unit_price, %2.discount, %2.price, %2.tax_rate, %2.tax, %2.total, %2.stk_post,  "
    "%2.type_price "
    " , %2.v_status "
    " from  %1 , %2 where %1.inv_no = %2.inv_no ";
// The period and the order in two forms, for the two ways of reading the
// lines (reports::readsThroughDateIndex). A short period finds its few
// documents through the date index, then sorts them ("+": the order must not
// steer the search away from the index). A long one lists most of the file:
// its documents read in number order through the number index, each with
// its lines, need no sort ("+": the period must not steer the search to the
// date index).
const char* const LINES_PERIOD_BY_INDEX =
    " and substr(%1.Inv_date,7,4) || substr(%1.Inv_date,4,2) || substr(%1.Inv_date,1,2) "
    " between :pfrom and :pto ";
const char* const LINES_ORDER_AFTER_INDEX = " order by +%1.inv_no ";
const char* const LINES_PERIOD_IN_ORDER =
    " and +(substr(%1.Inv_date,7,4) || substr(%1.Inv_date,4,2) || substr(%1.Inv_date,1,2)) "
    " between :pfrom and :pto ";
const char* const LINES_ORDER = " order by %1.inv_no ";
// The "+" keeps the office from steering the search away from the period's
// way of reading.
const char* const LINES_OFFICE = " and +%2.of_no = :pbranch ";
const char* const LINES_KIND = " and substr(%1.Inv_No,5,1)=:pkind ";

const char* const DISCOUNT_SQL =
    " select discount  from  %1  where substr(%1.Inv_date,7,4)|| substr(%1.Inv_date,4,2)|| "
    "substr(%1.Inv_date,1,2)  between :pfrom and :pto ";
const char* const DISCOUNT_OFFICE = " and %1.of_no = :pbranch ";
const char* const DISCOUNT_KIND = " and substr(%1.Inv_No,5,1)=:pkind ";

QString header(Family family)
{
    return family == Family::Purchases ? QStringLiteral("order0") : QStringLiteral("invoice");
}

QString lines(Family family)
{
    return family == Family::Purchases ? QStringLiteral("order1") : QStringLiteral("invoice1");
}

QString tables(const char* fragment, Family family)
{
    return QString::fromLatin1(fragment)
        .replace(QLatin1String("%1"), header(family))
        .replace(QLatin1String("%2"), lines(family));
}

}  // namespace

Statement lineStatement(const LineQuery& query)
{
    const bool indexed = reports::readsThroughDateIndex(query.fromKey, query.toKey);
    Statement s;
    s.sql = tables(LINES_SQL, query.family)
            + tables(indexed ? LINES_PERIOD_BY_INDEX : LINES_PERIOD_IN_ORDER, query.family);
    s.params = {{QStringLiteral(":pfrom"), query.fromKey}, {QStringLiteral(":pto"), query.toKey}};
    if (!query.branch.isEmpty()) {
        s.sql += tables(LINES_OFFICE, query.family);
        s.params.insert(QStringLiteral(":pbranch"), query.branch);
    }
    const QString kind = reports::kindDigit(query.family, query.haveVat);
    if (!kind.isEmpty()) {
        s.sql += tables(LINES_KIND, query.family);
        s.params.insert(QStringLiteral(":pkind"), kind);
    }
    s.sql += tables(indexed ? LINES_ORDER_AFTER_INDEX : LINES_ORDER, query.family);
    return s;
}

std::optional<Statement> discountStatement(const LineQuery& query)
{
    const std::optional<QString> kind = reports::discountKind(query.family, query.haveVat);
    if (!kind)
        return std::nullopt;
    Statement s;
    s.sql = tables(DISCOUNT_SQL, query.family);
    s.params = {{QStringLiteral(":pfrom"), query.fromKey},
                {QStringLiteral(":pto"), query.toKey},
                {QStringLiteral(":pkind"), *kind}};
    if (!query.branch.isEmpty()) {
        s.sql += tables(DISCOUNT_OFFICE, query.family);
        s.params.insert(QStringLiteral(":pbranch"), query.branch);
    }
    s.sql += tables(DISCOUNT_KIND, query.family);
    return s;
}

void calculate(reports::CalcRow& row, Family family, const QString& haveVat,
               const QString& typeVat)
{
    // Decided before TOTAL is replaced: a purchase line's stored total shows it.
    const bool included =
        reports::rowVatMode(row,
                            family == Family::Purchases ? vat::LineTable::Purchase
                                                        : vat::LineTable::Stay,
                            QStringLiteral("TAX"), QStringLiteral("TOTAL"), typeVat)
        == QLatin1String(vat::INCLUDED);
    const Currency price = row.money(QStringLiteral("PRICE"));
    Currency vat;
    row.set(QStringLiteral("tt_price"),
            row.money(QStringLiteral("PRO_QTY")) * row.money(QStringLiteral("UNIT_PRICE")));
    if (haveVat == QLatin1String("1")) {
        vat = row.money(QStringLiteral("TAX"));
        row.set(QStringLiteral("mvat"), vat.roundedTo2());
    }
    row.set(QStringLiteral("Total_rate_vat"), vat);
    // An amount with its VAT included already holds it: the line's total is
    // the amount, its net the amount less the VAT.
    const Currency total = included ? price : price + vat;
    row.set(QStringLiteral("Total_price"), total - vat);
    row.set(QStringLiteral("TOTAL"), total);
    // The print-outs' amount is the one the Sum adds, as in the grid.
    row.set(QStringLiteral("PRICE"), total - vat);
}

double detailHeight(const report::Context& context)
{
    return report::px(context.text(QStringLiteral("ATTRIB2")).isEmpty() ? 22 : 38);
}

namespace {

using captions::Texts;

// Texts by mode: purchases, sales.
struct ByMode {
    Texts purchases;
    Texts sales;
    const Texts& of(int tag) const { return tag == 0 ? purchases : sales; }
};

const ByMode TITLE_1 = {{"รายงานซื้อ", "Report Buy (In Stock)", "ຮາຍງານຊື້ - ນຳເຂ້າ"},
                        {"รายงานขาย", "Report Sell (Out Stock)", "ຮາຍງານຂາຍ - ຈຳຫນ່າຍ"}};
const ByMode TITLE_2 = {{"รายงานซื้อ S/N", "Report BUY S/N", "ຮາຍງານຊື້  S/N"},
                        {"รายงานขาย S/N", "Report SELL S/N", "ຮາຍງານຂາຍ S/N"}};
const ByMode COUNTERPARTY = {{"ผู้ขาย", "Supply", "ຜຼ້ຂາຍ"}, {"ลูกค้า", "Customer", "ລຼກຄ້າ"}};

// The print-outs' columns; the counterparty's heading goes by mode.
using Column = reports::ColumnText;
constexpr report::Align LEFT = report::Align::Left;
constexpr report::Align RIGHT = report::Align::Right;

const Column COLUMNS_1[] = {
    {0, 24, "INV_NO", "", LEFT, {"ใบสำคัญ", "Bill No.", "ເລກບຶລ"}},
    {25, 20, "INV_DATE", "", LEFT, {"วันที่", "Date", "ວັນທີ່"}},
    {46, 38, "CUST_NAME", "", LEFT, {}},
    {85, 50, "PRO_NAME", "", LEFT, {"สินค้า", "Item", "ສິນຄ້າ"}},
    {136, 16, "PRO_QTY", "#,##0.00", RIGHT, {"จำนวน", "Qty", "ຂຳນວນ"}},
    {154, 13, "PRO_UNIT", "", LEFT, {"หน่วยนับ", "Unit", "ຫນ່ວຍນັບ"}},
    {168, 22, "PRICE", "#,##0.00", RIGHT, {"ราคา", "Amount", "ຮາຄາ"}},
};
// Print-out 2 keeps the form's Thai headings on English screens.
const Column COLUMNS_2[] = {
    {0, 22, "INV_NO", "", LEFT, {"ใบสำคัญ", "", "ເລກບຶລ"}},
    {23, 18, "INV_DATE", "", LEFT, {"วันที่", "", "ວິນທີ່"}},
    {42, 30, "CUST_NAME", "", LEFT, {}},
    {73, 40, "PRO_NAME", "", LEFT, {"สินค้า", "", "ຮາຍການສຶນຄ້າ"}},
    {114, 21, "ATTRIB", "", LEFT, {"Lot/SN", "", "Lot/SN"}},
    {136, 15, "PRO_QTY", "#,##0.00", RIGHT, {"จำนวน", "", "ຂຳນວນ"}},
    {152, 15, "PRO_UNIT", "", LEFT, {"หน่วยนับ", "", "ຫນ່ວຍນັບ"}},
    // As wide as the other print-out's amount.
    {168, 22, "PRICE", "#,##0.00", RIGHT, {"ราคา", "", "ຮາຄາ"}},
};

const Texts FOOTER_1[] = {
    {"รวม", "Sum", "ຮວມ"},
    {"ส่วนลดรวม", "Discount", "ສ່ວນລົດຮວມ"},
    {"หลังส่วนลด", "After Disc", "ຫລິງສ່ວນລົດ"},
    {"ภาษี", "Tax", "ພາສີ"},
    {"รวมสุทธิ", "Grandtotal", "ລວມສູດທິ"},
};
const Texts FOOTER_2[] = {
    {"รวม", "", "ລວມ"},
    {"ส่วนลดรวม", "", "ສ່ວນລົດລວມ"},
    {"หลังส่วนลด", "", "ຫລັງສ່ວນລົດ"},
    {"ภาษี", "", "ພາສີ"},
    {"รวมสุทธิ", "", "ຮວມສູດທິ"},
};

report::Report listing(const reports::ReportRows& rows, int tag, const QString& language,
                       const QStringList& totals, const ByMode& title,
                       std::span<const Column> columns, std::span<const Texts> footer,
                       std::optional<reports::SecondLine> secondLine = std::nullopt)
{
    reports::ListPrintout p;
    p.title = captions::caption(title.of(tag), language);
    p.name = p.title;
    p.columns = reports::printColumns(columns, language);
    for (reports::PrintColumn& c : p.columns)
        if (c.field == QLatin1String("CUST_NAME"))
            c.heading = captions::caption(COUNTERPARTY.of(tag), language);
    p.footerCaptions = reports::textsIn(footer, language);
    p.footerValues = totals;
    p.detailHeight = detailHeight;
    p.heightFields = {QStringLiteral("ATTRIB2")};
    p.secondLine = std::move(secondLine);
    return listReport(p, rows);
}

}  // namespace

report::Report RLReport1(const reports::ReportRows& rows, int tag, const QString& language,
                         const QStringList& totals)
{
    return listing(rows, tag, language, totals, TITLE_1, COLUMNS_1, FOOTER_1);
}

report::Report RLReport2(const reports::ReportRows& rows, int tag, const QString& language,
                         const QStringList& totals)
{
    // The detail text prints under the product name.
    return listing(rows, tag, language, totals, TITLE_2, COLUMNS_2, FOOTER_2,
                   reports::SecondLine{report::px(22) - 0.4, 73, 40, QStringLiteral("ATTRIB2")});
}

}  // namespace crbuy_sale_lod_sn
