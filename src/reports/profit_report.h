#pragma once
// What the sales-against-purchases report computes, with no widget: the
// total of the sales documents and of the purchase documents of a period and
// an office, and their difference.

#include "platform/currency.h"
#include "platform/database.h"
#include "reports/report_rows.h"

#include <QString>

namespace cProfit {

struct Figures {
    pascal::Currency MSUMCREDIT;  // sales
    pascal::Currency MSUMDEBIT;   // purchases
    pascal::Currency MSUMTOTAL;   // sales - purchases
};

// Every header of the period (keys "YYYYMMDD", both ends included) and of
// the office ("" all offices), whatever its kind or state: each one's
// sum_total rounded to two decimals, then added in fixed point. Both tables
// are read in `moment`, so the figures are of one moment; a period that ends
// before it starts reads nothing and gives zeros.
Figures salesAgainstPurchases(reports::ReadTransaction& moment, const QString& fromKey,
                              const QString& toKey, const QString& branch);

// The settings row's VAT mode; "" when the settings table has no row.
QString settingsTypeVat(platform::Connection& db);

}  // namespace cProfit
