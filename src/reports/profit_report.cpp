/*
 * Sets a period's sales against its purchases, using the totals stored in the document headers.
 * readHeaderTotals fetches the raw totals, and salesAgainstPurchases computes the figures from
 * them without touching the database.
 */
#include "reports/profit_report.h"


namespace cProfit {

namespace {

// The headers' totals of one table.
std::vector<double> headerTotals(reports::ReadTransaction& moment, const char* table,
                                 const QString& fromKey, const QString& toKey,
                                 const QString& branch)
{
    // The date text is rearranged into year, month, day so that comparing strings follows the
    // calendar. The table name cannot be a bound parameter, so it is put into the text; callers
    // pass fixed names.
    reports::Statement s{QStringLiteral(
                             " select sum_total  from %1 "
                             " where substr(Inv_date,7,4)||substr(Inv_date,4,2)||substr(Inv_date,1,2) "
                             " between :pfrom and :pto ")
                             .arg(QString::fromLatin1(table)),
                         {{QStringLiteral(":pfrom"), fromKey}, {QStringLiteral(":pto"), toKey}}};
    if (!branch.isEmpty()) {
        // The "+" keeps the office from steering the search away from the
        // period's index.
        s.sql += QStringLiteral(" and +of_no = :pbranch ");
        s.params.insert(QStringLiteral(":pbranch"), branch);
    }
    return moment.firstColumn(s);
}

// Each total rounded to two decimals first, then added.
platform::Currency sumOfRounded(const std::vector<double>& totals)
{
    // Rounding first changes the result: 0.004 twice gives 0.00, not 0.01.
    platform::Currency sum;
    for (const double total : totals)
        sum += reports::money(total).roundedTo2();
    return sum;
}

}  // namespace

HeaderTotals readHeaderTotals(reports::ReadTransaction& moment, const QString& fromKey,
                              const QString& toKey, const QString& branch)
{
    // A reversed period reads nothing, and its figures come out as zero.
    if (fromKey > toKey)
        return {};
    return {headerTotals(moment, "invoice", fromKey, toKey, branch),
            headerTotals(moment, "order0", fromKey, toKey, branch)};
}

Figures salesAgainstPurchases(const HeaderTotals& headers)
{
    Figures f;
    f.MSUMCREDIT = sumOfRounded(headers.sales);
    f.MSUMDEBIT = sumOfRounded(headers.purchases);
    f.MSUMTOTAL = f.MSUMCREDIT - f.MSUMDEBIT;
    return f;
}

QString settingsTypeVat(reports::ReadTransaction& moment)
{
    // An empty result gives an empty string.
    return moment.firstTexts({QStringLiteral(" select type_vat from zelvosys"), {}}).value(0);
}

}  // namespace cProfit
