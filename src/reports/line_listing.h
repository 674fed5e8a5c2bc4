#pragma once
// What the purchase and sale line listing computes, with no widget: its
// statements, its row fields with their calculated amounts, and its two
// print-outs.

#include "reports/report_print.h"
#include "reports/report_rows.h"

#include <QString>
#include <QStringList>
#include <array>

namespace crbuy_sale_lod_sn {

// The row fields, calculated first (the CSV file's columns), then the line's
// VAT mode, which is not exported.
extern const std::array<reports::Field, 26> FIELDS;

// What a Process asks: the family (mode 0 purchases, 1 sales), the period
// keys, the office filter and the VAT registration value that picks the kind.
struct LineQuery {
    reports::Family family = reports::Family::Sales;
    QString fromKey;
    QString toKey;
    QString branch;  // "" all offices
    QString haveVat;
};

reports::Statement lineStatement(const LineQuery& query);
std::optional<reports::Statement> discountStatement(const LineQuery& query);

// The calculated fields of a row of `family` in fixed point, under the tax
// system `haveVat` and the line's own VAT mode (reports::rowVatMode;
// `typeVat` for a line that tells nothing): the amount, the stored VAT when
// VAT counts, the line total in place of TOTAL, and the net (Total_price, and
// in place of PRICE), which is the total less that VAT in either mode.
void calculate(reports::CalcRow& row, reports::Family family, const QString& haveVat,
               const QString& typeVat);

// The detail band's height of a row: 38 report units with a detail text
// (ATTRIB2), 22 without.
double detailHeight(const report::Context& context);

// Print-out 1 (the lines) and print-out 2 (with the lot or serial number and
// the detail text), for the mode (0 purchases, 1 sales) and the screen
// language, with the five totals as the footer shows them.
report::Report RLReport1(const reports::ReportRows& rows, int tag, const QString& language,
                         const QStringList& totals);
report::Report RLReport2(const reports::ReportRows& rows, int tag, const QString& language,
                         const QStringList& totals);

}  // namespace crbuy_sale_lod_sn
