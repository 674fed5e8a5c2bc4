#pragma once
// The rows of a period report and what is computed from them, with no widget:
// a report's statement is run once, every row gets its calculated fields as
// it is read, and the result (ReportRows) feeds the grid, the totals, the
// print-outs and the CSV file alike. The report screens (ReportScreen.h) call
// these; the tests call them without a window.

#include "platform/currency.h"
#include "platform/database.h"
#include "platform/report.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QSqlQuery;

namespace reports {

// Keys, office codes and search texts are always bound, never written into
// the text.
using platform::Statement;

// One field of a report's rows, in the order of the rows (and of the CSV
// file): a column of the statement, found by its name (a name the statement
// gives twice is the second time its name + "_1": INV_NO, INV_NO_1), or a
// field the report calculates for every row.
struct Field {
    const char* name;
    bool calculated = false;
};

// A report's rows: the field names in order and one list of values per row.
// Field names are matched without regard to case, as data sets match them.
class ReportRows {
public:
    ReportRows() = default;
    explicit ReportRows(std::span<const Field> fields);

    const QStringList& fields() const { return fields_; }
    const std::vector<QVariantList>& values() const { return rows_; }
    int count() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }

    // The position of a field, -1 when there is none.
    int indexOf(const QString& field) const;
    // A value of a row; invalid for a row or field that does not exist.
    QVariant value(int row, const QString& field) const;
    QString text(int row, const QString& field) const { return value(row, field).toString(); }
    double number(int row, const QString& field) const { return value(row, field).toDouble(); }

    // The rows as the report layer prints them (field name -> value).
    report::Rows printRows() const;

    void append(QVariantList row) { rows_.push_back(std::move(row)); }

private:
    QStringList fields_;
    QHash<QString, int> exact_;  // name -> position
    QHash<QString, int> index_;  // lower-case name -> position
    std::vector<QVariantList> rows_;
};

// One row while its calculated fields are computed: reads any field of the
// row, sets the calculated ones.
class CalcRow {
public:
    CalcRow(const ReportRows& shape, QVariantList& values) : shape_(shape), values_(values) {}
    QVariant value(const QString& field) const;
    double number(const QString& field) const { return value(field).toDouble(); }
    QString text(const QString& field) const { return value(field).toString(); }
    pascal::Currency money(const QString& field) const
    {
        return pascal::Currency::fromDouble(number(field));
    }
    void set(const QString& field, const QVariant& value);
    void set(const QString& field, pascal::Currency value) { set(field, value.toDouble()); }

private:
    const ReportRows& shape_;
    QVariantList& values_;
};

using Calculate = std::function<void(CalcRow&)>;

// Reads every row of an executed statement into `fields`: each statement
// column fills the field of its name, then `calculate` (when set) fills the
// calculated ones (and may replace a value in the row). Throws
// platform::DbError when reading fails, and platform::Error when the
// statement's columns and the fields that are not calculated differ.
ReportRows readRows(QSqlQuery& query, std::span<const Field> fields, const Calculate& calculate);

// The first column of every row as a number (the discount query).
std::vector<double> firstColumn(QSqlQuery& query);

// ---------------------------------------------------------------------------
// Office choice and document families

// The office filter of the office choice's text: empty (all offices) for
// exactly "ทั้งหมด" or "All", else the text trimmed.
QString TRACK_BRANCH_NO(const QString& text);

// The office lists of the office choice.
inline constexpr const char* SALES_OFFICES = " select distinct(of_no) from invoice order by of_no ";
inline constexpr const char* PURCHASE_OFFICES = " select distinct(of_no) from order0 order by of_no ";

// The office choice's "all" word in a screen language; Lao has none.
QString allOfficesWord(const QString& language);

enum class Family { Sales, Purchases };

// The kind digit (fifth character of inv_no) a report keeps for a VAT
// registration value: sales 1 ("0") or 2 ("1"), purchases 3 or 4; the empty
// text (no kind clause) for any other value.
QString kindDigit(Family family, const QString& haveVat);

// The kind whose header discounts count in MDISC: only documents without VAT
// carry a discount to subtract, so with VAT registration "1" none counts
// (std::nullopt); otherwise the family's kind without VAT.
std::optional<QString> discountKind(Family family, const QString& haveVat);

// ---------------------------------------------------------------------------
// Line VAT split and totals

// A line's calculated amounts (sales-by-date and room reports).
struct LineSplit {
    double tt_price = 0;        // quantity x unit price
    double total_price = 0;     // amount without VAT
    double total_rate_vat = 0;  // VAT rounded to two decimals
    double total_all = 0;       // amount with VAT
};

// The split of a line from its quantity, unit price, amount, VAT and total,
// under the tax system `haveVat` ("1" VAT) and the VAT mode `typeVat` ("0" on
// top, "1" included).
LineSplit splitLine(double qty, double unitPrice, double price, double tax, double total,
                    const QString& haveVat, const QString& typeVat);

// The report totals of the last Process.
struct Totals {
    double MSUM = 0;
    double MDISC = 0;
    double MAFTER_DISC = 0;
    double MTAX = 0;
    double MAFTER_TAX = 0;  // never computed
    double MGRAND_TOTAL = 0;
};

enum class Arithmetic { Floating, FixedPoint };

// How a report totals its rows: the field summed into MSUM, the field summed
// into MTAX ("" sums nothing), in floating or four-decimal fixed point.
struct TotalsRule {
    const char* amountField = "";
    const char* vatField = "";
    Arithmetic arithmetic = Arithmetic::Floating;
};

// MSUM and MTAX over the rows, MDISC over the header discounts, MAFTER_DISC =
// MSUM - MDISC, and MGRAND_TOTAL = MAFTER_DISC + MTAX when VAT is added on top
// (`typeVat` not "1"); with VAT included the amounts already hold it, so the
// grand total is MAFTER_DISC.
Totals computeTotals(const ReportRows& rows, const TotalsRule& rule,
                     const std::vector<double>& discounts, const QString& typeVat);

// The five shown totals (MSUM, MDISC, MAFTER_DISC, MTAX, MGRAND_TOTAL)
// formatted with a mask.
QStringList totalTexts(const Totals& totals, const QString& mask);

}  // namespace reports
