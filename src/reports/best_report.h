#pragma once
// What the most-bought and best-selling report computes, with no widget: the
// ranking of the products of a period by quantity or amount, from the
// purchase lines or the sale lines, its print-out and its CSV file names.

#include "reports/report_rows.h"

#include <QString>
#include <array>

namespace cBest_Buy {

enum class Mode { MostBought = 0, BestSelling = 1 };
enum class Sort { Quantity = 0, Amount = 1 };

// The row fields, calculated first (the CSV file's columns).
extern const std::array<reports::Field, 7> FIELDS;

// The ranking of the lines dated in the period (keys "YYYYMMDD", both ends
// included) of the kind that the VAT registration picks.
reports::Statement rankingStatement(Mode mode, const QString& fromKey, const QString& toKey,
                                    const QString& haveVat, Sort sort);

// The quantity and amount shown: the row's sums, the amount as money.
void calculate(reports::CalcRow& row);

// The print-out, titled with the window's caption, its headings in the
// screen language.
report::Report RLReport1(const reports::ReportRows& rows, const QString& title,
                         const QString& language);

// The CSV file's name: by mode, the Thai name on a Thai screen and the
// English one on any other.
QString csvFileName(Mode mode, const QString& language);

}  // namespace cBest_Buy
