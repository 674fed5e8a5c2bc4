/*
 * Builds the SQL statements, the printed list and the CSV file names of the product report;
 * running the statements is left to the caller. The product list and the barcode list share one
 * search and sort builder, so the same choices give the same products in the same order. The lot
 * statement stands apart and takes a single product code. Stock is worked out inside the SQL from
 * summed purchase and sale lines, not row by row afterwards.
 */
#include "reports/product_report.h"

#include "core/captions.h"
#include "registries/product_stock.h"
#include "reports/report_print.h"

namespace cexport_product {

// m_pro_total is the calculated stock, while PRO_TOTAL further on is the stored opening quantity.
// The size is fixed: an extra entry fails to compile, but a missing one leaves an empty field at
// the end.
const std::array<reports::Field, 51> FIELDS = {{
    {"m_pro_total"}, {"m_price_in"},  {"PRO_NO"},     {"PRO_NAME"},   {"ATTRIB"},
    {"PRO_BRAND"},   {"PRO_GROUP"},   {"HOW_NO"},     {"PRO_TYPE"},   {"PRO_FUNCTION"},
    {"PRO_SEARCH"},  {"PRO_BPRICE"},  {"PRO_SPRICE"}, {"PRO_RPRICE"}, {"EARN"},
    {"FINE"},        {"F_VAT"},       {"WARN_TERM"},  {"PRO_TOTAL"},  {"PRO_UNIT"},
    {"PRO_PACK"},    {"PRO_RORDER"},  {"LAST_BUY"},   {"LAST_SALE"},  {"INVEN_NO"},
    {"INV_NO"},      {"FP"},          {"PRO_SP2"},    {"PRO_SP3"},    {"PRO_SP4"},
    {"PRO_SP5"},     {"CUT_STOCK"},   {"TAX_RATE"},   {"LOT_DEFAULT"}, {"SCALE1"},
    {"SCALE2"},      {"SCALE3"},      {"SCALE4"},     {"SCALE5"},     {"PRO_MIX"},
    {"SCALE1_MIX"},  {"SCALE2_MIX"},  {"SCALE3_MIX"}, {"SCALE4_MIX"}, {"SCALE5_MIX"},
    {"PRICE1_MIX"},  {"PRICE2_MIX"},  {"PRICE3_MIX"}, {"PRICE4_MIX"}, {"PRICE5_MIX"},
    {"TYPE_PRICE"},
}};

const std::array<reports::Field, 12> LOT_FIELDS = {{
    {"AUTO"}, {"INV_NO"}, {"PRO_NO"}, {"PRO_NAME"}, {"ATTRIB"}, {"UNIT_PRICE"}, {"PRO_SPRICE"},
    {"PRO_SP2"}, {"PRO_SP3"}, {"PRO_SP4"}, {"PRO_SP5"}, {"m_pro_total"},
}};

const std::array<reports::Field, 2> BARCODE_FIELDS = {{{"pro_no"}, {"pro_name"}}};

namespace {

// Each product's purchases and sales are summed once, in one pass over the
// lines that move stock, and joined to the products: the lines' stock index
// serves it, and a file without that index still gives the list in one pass.
QString productsSql()
{
    // Each sum has one row per product, so the joins cannot multiply rows; joining the raw lines
    // would count quantities several times over. The left joins keep products that never moved,
    // and ifnull turns their missing sums into 0. With pro_total 10, 5 bought and 8 sold the stock
    // is 7; with no lines it stays 10.
    return QStringLiteral(" select  ifnull(product.pro_total,0) + ifnull(bought.qty,0) - ifnull(sold.qty,0) "
                          "as m_pro_total, null as m_price_in, product.* from product "
                          " left join (select pro_no, sum(pro_qty) as qty from (")
           + stock::purchasedIntoStockSql()
           + QStringLiteral(") group by pro_no) as bought on bought.pro_no = product.pro_no "
                            " left join (select pro_no, sum(pro_qty) as qty from (")
           + stock::soldFromStockSql()
           + QStringLiteral(") group by pro_no) as sold on sold.pro_no = product.pro_no ");
}
const char* const BARCODES = " select pro_no, pro_name from product ";

// The search clause by choice; All has none.
const char* const SEARCH[] = {
    " where product.pro_name = :psearch ",
    " where product.pro_name like :psearch ",
    " where product.pro_no = :psearch ",
    " where product.pro_no like :psearch ",
    " where product.pro_group = :psearch ",
};
// Indexed by the Sort value, so the entries must keep the order of that enum.
const char* const ORDER[] = {
    " order by  product.Pro_Name ",
    " order by  product.Pro_No ",
    " order by  product.Pro_Group ",
};

// Each lot's purchases and sales are summed once for the product, a line
// without a lot in the empty lot, as every stock figure counts it.
QString lotsSql()
{
    // A row's stock is that of its whole lot, not of the line: if two lines bought 4 and 6 of one
    // lot and 3 were sold, both rows show 7, so adding up the column would count the lot twice.
    // The ifnull on attrib is needed because a null never matches in a join.
    return QStringLiteral(" select order1.auto, order1.inv_no, order1.pro_no, order1.pro_name, order1.attrib, "
                          "order1.unit_price, order1.pro_sprice, order1.pro_sp2, order1.pro_sp3, order1.pro_sp4, "
                          "order1.pro_sp5, ifnull(bought.qty,0) - ifnull(sold.qty,0) as m_pro_total from order1 "
                          " left join (select lot, sum(pro_qty) as qty from (")
           + stock::purchasedIntoStockSql()
           + QStringLiteral(") where pro_no = :ppro_no group by lot) as bought "
                            "on bought.lot = ifnull(order1.attrib,'') "
                            " left join (select lot, sum(pro_qty) as qty from (")
           + stock::soldFromStockSql()
           + QStringLiteral(") where pro_no = :ppro_no group by lot) as sold "
                            "on sold.lot = ifnull(order1.attrib,'') "
                            " where order1.pro_no = :ppro_no order by order1.auto ");
}

reports::Statement search(const QString& start, Choice choice, Sort sort, const QString& text)
{
    reports::Statement s{start, {}};
    // All must be kept out here: it is the last Choice value, one past the end of SEARCH.
    if (choice != Choice::All) {
        // The clauses name the product table because the joined sums also have a pro_no, and a
        // bare name would be ambiguous.
        s.sql += QString::fromLatin1(SEARCH[int(choice)]);
        // Part of a name matches anywhere, part of a code only at its start: 12 finds code 1205
        // but not 5120.
        const QString value = choice == Choice::PartOfName ? QLatin1Char('%') + text + QLatin1Char('%')
                              : choice == Choice::PartOfCode ? text + QLatin1Char('%')
                                                             : text;
        s.params.insert(QStringLiteral(":psearch"), value);
    }
    s.sql += QString::fromLatin1(ORDER[int(sort)]);
    return s;
}

}  // namespace

reports::Statement productStatement(Choice choice, Sort sort, const QString& text)
{
    return search(productsSql(), choice, sort, text);
}

reports::Statement barcodeStatement(Choice choice, Sort sort, const QString& text)
{
    return search(QString::fromLatin1(BARCODES), choice, sort, text);
}

reports::Statement lotStatement(const QString& proNo)
{
    // The statement uses :ppro_no in three places, and this one value serves them all.
    return {lotsSql(), {{QStringLiteral(":ppro_no"), proNo}}};
}

namespace {

constexpr report::Align LEFT = report::Align::Left;
constexpr report::Align CENTER = report::Align::Center;
constexpr report::Align RIGHT = report::Align::Right;

// Prints m_pro_total, the calculated stock, and not the stored PRO_TOTAL.
const reports::ColumnText COLUMNS[] = {
    {0, 30, "PRO_NO", "", LEFT, {"รหัสสินค้า", "Product_ID.", "ຮຫິສສຶນຕ້າ"}},
    {31, 70, "PRO_NAME", "", LEFT, {"ชื่อสินค้า", "Product_NAME", "ໍື່ອສຶນຕ້າ"}},
    {102, 16, "PRO_GROUP", "", CENTER, {"กลุ่ม", "Group", "ກລູ່ມ"}},
    {119, 20, "PRO_UNIT", "", LEFT, {"หน่วยนับ", "UNUT", "ຫນ່ວຍນິບ"}},
    {140, 24, "PRO_RORDER", "#,##0.00", RIGHT, {"จำนวนต่ำสุด", "Reorder", "ຂຳນວນຈ່ຳສູດ"}},
    {166, 24, "m_pro_total", "#,##0.00", RIGHT, {"จำนวนที่มี", "TOTAL", "ຂຳນວນທີ່ມີ"}},
};

const captions::Texts TITLE = {"รายงานทะเบียนสินค้า", "Report Product", "ຮາຍງານທະເບີຍນສຶນຄ້າ"};
const captions::Texts PRODUCT_CSV = {"รายการทะเบียนสินค้า.csv", "Report_Product.csv", ""};
const captions::Texts BARCODE_CSV = {"พิมพ์บาร์โค๊ด.csv", "Report_Barcode.csv", ""};

}  // namespace

// The title follows the screen language; the report's name stays the same in each.
report::Report RLReport1(const reports::ReportRows& rows, const QString& language)
{
    reports::ListPrintout p;
    p.name = QStringLiteral("Products");
    p.title = captions::caption(TITLE, language);
    p.columns = reports::printColumns(COLUMNS, language);
    return listReport(p, rows);
}

QString productCsvName(const QString& language)
{
    // Uses message and not caption, as the empty Lao text has to come back empty, meaning no file.
    return captions::message(PRODUCT_CSV, language);
}

QString barcodeCsvName(const QString& language)
{
    return captions::message(BARCODE_CSV, language);
}

}  // namespace cexport_product
