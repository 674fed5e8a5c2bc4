#pragma once
// What the sales-by-date-and-time report computes, with no widget: its
// statements for a period given to the second and a staff member, a customer
// or everybody, its row fields with the line VAT split, and its print-out.

#include "reports/report_print.h"
#include "reports/report_rows.h"

#include <QString>
#include <QStringList>
#include <array>

namespace crbuy_sale_name {

// The row fields, calculated first (the CSV file's columns).
extern const std::array<reports::Field, 34> FIELDS;

enum class SearchType { Staff = 0, Customer = 1 };
enum class SearchBy { Code = 0, Name = 1, All = 2 };

// The sort choices, in the order of their items.
enum class Sort { BillNo, Date, Time, Staff, Customer, ProductCode, ProductName };

struct SalesQuery {
    QString fromKey;  // date key and time text: "20240105" + "00:00:00"
    QString toKey;
    QString branch;  // "" all offices
    QString haveVat;
    SearchType type = SearchType::Customer;
    SearchBy by = SearchBy::All;
    QString text;  // the search text as typed
    int sort = int(Sort::ProductName);
};

reports::Statement lineStatement(const SalesQuery& query);
std::optional<reports::Statement> discountStatement(const SalesQuery& query);

// The calculated fields of a row: the line VAT split of its PRO_QTY,
// UNIT_PRICE, PRICE, TAX_1 and TOTAL_1.
void calculate(reports::CalcRow& row, const QString& haveVat, const QString& typeVat);

// The print-out in the screen language, with the five totals as the footer
// shows them.
report::Report RLReport1(const reports::ReportRows& rows, const QString& language,
                         const QStringList& totals);

}  // namespace crbuy_sale_name
