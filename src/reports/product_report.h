#pragma once
// What the product report computes, with no widget: the products of a search
// with their stock on hand, the purchase lines of one product with the stock
// of each one's lot, the barcode list, the printed list and the CSV names.
//
// Stock here is the report's own rule: a product's stock is its opening
// quantity pro_total plus its purchase lines (stk_post 2) less its sale
// lines (stk_post 1), every lot counted and whatever its stock flag; a lot's
// stock is that lot's purchases less its sales, without pro_total, a line
// stored without a lot counted in the empty lot. The lines counted are
// those of stock::purchasedIntoStockSql and soldFromStockSql. Each list
// is one statement, whatever the number of products or lines.

#include "reports/report_rows.h"

#include <QString>
#include <array>

namespace cexport_product {

enum class Choice { Name, PartOfName, Code, PartOfCode, Group, All };
enum class Sort { Name, Code, Group };

// The product list's fields: the stock, the never filled m_price_in, then
// every column of product (the product CSV file's columns).
extern const std::array<reports::Field, 51> FIELDS;
// The lot grid's fields: a purchase line and its lot's stock.
extern const std::array<reports::Field, 12> LOT_FIELDS;
// The barcode file's fields, named as its statement gives them.
extern const std::array<reports::Field, 2> BARCODE_FIELDS;

// The products of a search choice, its text as typed (not trimmed: the
// whole-value choices compare exactly), and a sort choice.
reports::Statement productStatement(Choice choice, Sort sort, const QString& text);
// The code and name of the same products (the barcode file).
reports::Statement barcodeStatement(Choice choice, Sort sort, const QString& text);
// The purchase lines of one product, in the order they were written.
reports::Statement lotStatement(const QString& proNo);

// The printed list in a screen language.
report::Report RLReport1(const reports::ReportRows& rows, const QString& language);

// The CSV files' names by screen language; "" (no file) in Lao.
QString productCsvName(const QString& language);
QString barcodeCsvName(const QString& language);

}  // namespace cexport_product
