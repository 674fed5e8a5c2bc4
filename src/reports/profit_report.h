#pragma once
// What the sales-against-purchases report computes, with no widget: the
// total of the sales documents and of the purchase documents of a period and
// an office, and their difference.

#include "platform/currency.h"
#include "platform/database.h"
#include "reports/report_rows.h"

#include <QString>
#include <vector>

namespace cProfit {

struct Figures {
    platform::Currency MSUMCREDIT;  // sales
    platform::Currency MSUMDEBIT;   // purchases
    platform::Currency MSUMTOTAL;   // sales - purchases
};

// The sum_total of every header of the period (keys "YYYYMMDD", both ends
// included) and of the office ("" all offices), whatever its kind or state,
// of the sales and of the purchases. Both tables are read in `moment`, so
// the figures are of one moment; a period that ends before it starts reads
// nothing.
struct HeaderTotals {
    std::vector<double> sales;
    std::vector<double> purchases;
};
HeaderTotals readHeaderTotals(reports::ReadTransaction& moment, const QString& fromKey,
                              const QString& toKey, const QString& branch);

// The figures of those headers, once the read has ended: each total rounded
// to two decimals (in whole ten-thousandths, never through decimal text),
// then added in fixed point.
Figures salesAgainstPurchases(const HeaderTotals& headers);

// The settings row's VAT mode; "" when the settings table has no row.
QString settingsTypeVat(reports::ReadTransaction& moment);

}  // namespace cProfit
