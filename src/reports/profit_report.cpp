#include "reports/profit_report.h"


namespace cProfit {

namespace {

// The headers' totals of one table, each rounded to two decimals first.
pascal::Currency headerTotal(reports::ReadTransaction& moment, const char* table,
                             const QString& fromKey, const QString& toKey, const QString& branch)
{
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
    pascal::Currency sum;
    for (const double total : moment.firstColumn(s))
        sum += pascal::Currency::fromDouble(total).roundedTo2();
    return sum;
}

}  // namespace

Figures salesAgainstPurchases(reports::ReadTransaction& moment, const QString& fromKey,
                              const QString& toKey, const QString& branch)
{
    Figures f;
    if (fromKey > toKey)
        return f;
    f.MSUMCREDIT = headerTotal(moment, "invoice", fromKey, toKey, branch);
    f.MSUMDEBIT = headerTotal(moment, "order0", fromKey, toKey, branch);
    f.MSUMTOTAL = f.MSUMCREDIT - f.MSUMDEBIT;
    return f;
}

QString settingsTypeVat(platform::Connection& db)
{
    return db.scalar(QStringLiteral(" select type_vat from zelvosys")).toString();
}

}  // namespace cProfit
