#include "reports/profit_report.h"

#include <QSqlQuery>

namespace cProfit {

namespace {

// The headers' totals of one table, each rounded to two decimals first.
pascal::Currency headerTotal(platform::Connection& db, const char* table, const QString& fromKey,
                             const QString& toKey, const QString& branch)
{
    QString sql = QStringLiteral(
                      " select sum_total  from %1 "
                      " where substr(Inv_date,7,4)||substr(Inv_date,4,2)||substr(Inv_date,1,2) "
                      " between :pfrom and :pto ")
                      .arg(QString::fromLatin1(table));
    QVariantMap params{{QStringLiteral(":pfrom"), fromKey}, {QStringLiteral(":pto"), toKey}};
    if (!branch.isEmpty()) {
        // The "+" keeps the office from steering the search away from the
        // period's index.
        sql += QStringLiteral(" and +of_no = :pbranch ");
        params.insert(QStringLiteral(":pbranch"), branch);
    }
    QSqlQuery query = db.exec(sql, params);
    pascal::Currency sum;
    while (query.next())
        sum += pascal::Currency::fromDouble(query.value(0).toDouble()).roundedTo2();
    return sum;
}

}  // namespace

Figures salesAgainstPurchases(platform::Connection& db, const QString& fromKey,
                              const QString& toKey, const QString& branch)
{
    Figures f;
    f.MSUMCREDIT = headerTotal(db, "invoice", fromKey, toKey, branch);
    f.MSUMDEBIT = headerTotal(db, "order0", fromKey, toKey, branch);
    f.MSUMTOTAL = f.MSUMCREDIT - f.MSUMDEBIT;
    return f;
}

QString settingsTypeVat(platform::Connection& db)
{
    return db.scalar(QStringLiteral(" select type_vat from zelvosys")).toString();
}

}  // namespace cProfit
