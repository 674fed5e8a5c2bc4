/*
 * Ranks the products of a period in one SQL statement and prepares the result for the grid, the
 * print-out and the CSV file. rankingStatement joins its pieces in SQL order: selection, period,
 * optional kind, grouping, sorting. The statement's aliases sqty and st are read as FIELDS, and
 * calculate turns them into msum_pro_qty and msum_total, the names the printed columns use. An
 * alias, its field and its column therefore have to change together.
 */
#include "reports/best_report.h"

#include "reports/report_print.h"

namespace cBest_Buy {

const std::array<reports::Field, 7> FIELDS = {{
    {"mcount_pro_no", true},
    {"msum_pro_qty", true},
    {"msum_total", true},
    {"PRO_NO"},
    {"PRO_NAME"},
    {"sqty"},
    {"st"},
}};

namespace {

// Indexed by Mode: order1 for MostBought, invoice1 for BestSelling. Both return the same column
// names because FIELDS and calculate serve either mode.
const char* const SELECT[] = {
    " select   pro_no, pro_name, sum(pro_qty) as sqty, sum(total) as st from order1 ",
    " select   pro_no, pro_name, sum(pro_qty) as sqty, sum(total) as st from invoice1 ",
};
// Inv_date is text with the day first, so it is turned round before comparing: "05/03/2024"
// becomes "20240305", which sorts by time like the keys in :pfrom and :pto.
const char* const PERIOD =
    " where substr(Inv_date,7,4) || substr(Inv_date,4,2) || substr(Inv_date,1,2) "
    " between :pfrom and :pto ";
const char* const KIND = " and substr(Inv_No,5,1)=:pkind ";
const char* const GROUP = " group by pro_no, pro_name ";
const char* const ORDER[] = {" order by sqty desc ", " order by st desc "};

}  // namespace

reports::Statement rankingStatement(Mode mode, const QString& fromKey, const QString& toKey,
                                    const QString& haveVat, Sort sort)
{
    reports::Statement s{QString::fromLatin1(SELECT[int(mode)]) + QString::fromLatin1(PERIOD),
                         {{QStringLiteral(":pfrom"), fromKey}, {QStringLiteral(":pto"), toKey}}};
    const QString kind = reports::kindDigit(
        mode == Mode::MostBought ? reports::Family::Purchases : reports::Family::Sales, haveVat);
    // With no kind digit, neither the condition nor its parameter is added, and the ranking covers
    // documents of any kind.
    if (!kind.isEmpty()) {
        s.sql += QString::fromLatin1(KIND);
        s.params.insert(QStringLiteral(":pkind"), kind);
    }
    s.sql += QString::fromLatin1(GROUP) + QString::fromLatin1(ORDER[int(sort)]);
    return s;
}

void calculate(reports::CalcRow& row)
{
    row.set(QStringLiteral("msum_pro_qty"), row.number(QStringLiteral("sqty")));
    // The amount is money: a sum beyond its range is told as too large, as
    // every report tells it, never shown as a figure no document can hold.
    row.set(QStringLiteral("msum_total"), row.money(QStringLiteral("st")));
}

namespace {

constexpr report::Align LEFT = report::Align::Left;
constexpr report::Align RIGHT = report::Align::Right;

const reports::ColumnText COLUMNS[] = {
    {0, 35, "PRO_NO", "", LEFT, {"รหัสสินค้า", "Product_Id.", "ລະຫັດສິນຄ້າ"}},
    {36, 94, "PRO_NAME", "", LEFT, {"ชื่อสินค้า", "Product_Name", "ຊື່ອສິນຄ້າ"}},
    {131, 27, "msum_pro_qty", "#,##0.00", RIGHT, {"จำนวน", "QTY", "ຈຳນວນ"}},
    {160, 30, "msum_total", "#,##0.00", RIGHT, {"เป็นเงิน", "Amount", "ເປ໊ນເງິນ"}},
};

const captions::Texts CSV_FILES[] = {
    {"รายงานสินค้าที่ซื้อมาก.csv", "Report Best Buy.csv"},
    {"รายงานสินค้าที่ขายดี.csv", "Report Best Sales.csv"},
};

}  // namespace

report::Report RLReport1(const reports::ReportRows& rows, const QString& title,
                         const QString& language)
{
    reports::ListPrintout p;
    p.name = title.trimmed();
    p.title = title.trimmed();
    p.columns = reports::printColumns(COLUMNS, language);
    return listReport(p, rows);
}

QString csvFileName(Mode mode, const QString& language)
{
    // CSV_FILES has only two texts, so any language but "0" is asked for as "1".
    return captions::caption(CSV_FILES[int(mode)],
                             language == QLatin1String("0") ? language : QStringLiteral("1"));
}

}  // namespace cBest_Buy
