#pragma once
// What the sales-by-date-and-time report computes, with no widget: its
// statements for a period given to the second and a staff member, a customer
// or everybody, its row fields with the line VAT split, and its print-out.

#include "reports/report_print.h"
#include "reports/report_rows.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

namespace crbuy_sale_name {

// The columns that the sales statements of this report and of the room
// reports share: the document header's, then its line's (a name given twice
// is NAME_1 the second time).
inline constexpr std::array<reports::Field, 25> DOCUMENT_LINE = {{
    {"INV_NO"},   {"INV_DATE"},   {"REF_ORDER"},  {"OF_NO"},    {"CUST_NO"},
    {"CUST_DISC"}, {"TOTAL"},     {"DISCOUNT"},   {"TAX"},      {"SUM_TOTAL"},
    {"INV_NO_1"}, {"PRO_NO"},     {"PRO_NAME"},   {"ATTRIB"},   {"ATTRIB2"},
    {"PRO_QTY"},  {"PRO_UNIT"},   {"UNIT_PRICE"}, {"DISCOUNT_1"}, {"PRICE"},
    {"TAX_RATE"}, {"TAX_1"},      {"TOTAL_1"},    {"STK_POST"}, {"TYPE_PRICE"},
}};
// The header's people and time, which follow the line.
inline constexpr std::array<reports::Field, 4> DOCUMENT_PEOPLE = {{
    {"CUST_NAME"}, {"SALE_NO"}, {"SALE_NAME"}, {"INV_TIME"},
}};

// The line's own VAT mode, read but not exported.
inline constexpr std::array<reports::Field, 1> LINE_MODE = {{{reports::LINE_VAT, false, false}}};

// Field lists one after the other.
template <size_t... N>
constexpr std::array<reports::Field, (N + ...)> joined(const std::array<reports::Field, N>&... parts)
{
    std::array<reports::Field, (N + ...)> fields{};
    size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), fields.begin() + i), i += N), ...);
    return fields;
}

// The row fields, calculated first (the CSV file's columns).
extern const std::array<reports::Field, 35> FIELDS;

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

// The lines of the query; ordered by the statement only where the order is
// the date's, else left for the screen to put in order by rowOrder().
reports::Statement lineStatement(const SalesQuery& query);
// The field the lines are put in order by after the read ("" where the
// statement orders them): the engine would sort every line it reads, and a
// month's lines take longer to sort there than to read.
QString rowOrder(const SalesQuery& query);
std::optional<reports::Statement> discountStatement(const SalesQuery& query);

// The calculated fields of a row: the line VAT split of its PRO_QTY,
// UNIT_PRICE, PRICE, TAX_1 and TOTAL_1 by the line's own VAT mode (`typeVat`
// for a line without one), then PRICE replaced in the rows by that net.
void calculate(reports::CalcRow& row, const QString& haveVat, const QString& typeVat);

// The print-out in the screen language, with the five totals as the footer
// shows them.
report::Report RLReport1(const reports::ReportRows& rows, const QString& language,
                         const QStringList& totals);

}  // namespace crbuy_sale_name
