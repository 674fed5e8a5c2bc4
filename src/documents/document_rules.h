#pragma once
// What the stay and the purchase documents both follow, without a widget: the
// product of a line with its lookup and price levels, the line discount and
// the amounts a line may carry, the staff code of a name, the due date of a
// credit term, the billing-group key and the lot a line is stored under. The
// document screens' base, the product picker and both screens read them from
// here; the stock of a product and a lot is registries/product_stock.h's.

#include "platform/database.h"

#include <QString>
#include <initializer_list>
#include <optional>

namespace documents {

// ---------------------------------------------------------------------------
// Products

// The product record a line panel loads (TBPart).
struct Product {
    QString pro_no;
    QString pro_name;
    QString pro_unit;
    double pro_bprice = 0;  // the buying price a purchase line starts from
    double pro_sprice = 0;
    double pro_sp2 = 0;
    double pro_sp3 = 0;
    double pro_sp4 = 0;
    double pro_sp5 = 0;
    QString type_price;
    double pro_total = 0;
    QString cut_stock;
    double tax_rate = 0;
    QString warn_term;
    QString lot_default;
};

// The product of code `code`, or of name `name`, exactly; nothing when none.
std::optional<Product> productByCode(platform::Connection& db, const QString& code);
std::optional<Product> productByName(platform::Connection& db, const QString& name);

// The price-level thresholds of the `scale` row. Throws platform::DbError
// when the row is missing.
struct PriceLevels {
    double SCALE1 = 0;
    double SCALE2 = 0;
    double SCALE3 = 0;
    double SCALE4 = 0;
    double SCALE5 = 0;
};
PriceLevels readPriceLevels(platform::Connection& db);

// The lot as the lines store it and the stock counts it: no lot is the empty
// text, never null.
QString lotText(const QString& lot);

// A line discount in percent a line may carry, on a stay and on a purchase:
// from none to the whole amount. Below 0 it would raise the line above what
// the header counts, above 100 it would make it negative. Negative
// quantities and prices stay allowed: they correct a line.
bool lineDiscountAllowed(double discount);

// What both line posts require of a line before they write it: a discount
// lineDiscountAllowed takes (else platform::Error; the screens check it
// first and name the field), and an amount the money type holds: quantity
// times price, its discount and what is left (else platform::Error of kind
// AmountTooLarge, which the screens name in their language).
void requireLineFigures(double quantity, double unitPrice, double discount);

// Throws platform::Error of kind AmountTooLarge, naming `what` for the log,
// when one of `figures` is beyond the money range (platform::Currency::holds):
// what a document computes from its lines (a line's VAT and total, the
// document's totals) is held as its amounts are.
void requireHeld(const QString& what, std::initializer_list<double> figures);

// ---------------------------------------------------------------------------
// Staff

// The staff code of the first staff row whose name equals `name` ignoring
// letter case; "0" when there is none.
QString DECODE_SALE_NO(platform::Connection& db, const QString& name);

// ---------------------------------------------------------------------------
// Due date

// The credit-term index whose due date is typed by hand ("M").
inline constexpr int TERM_TYPED = 24;

// A header may be saved with this due date: on the term typed by hand the
// text typed must be a date ("DD/MM/YYYY" of a real calendar day); every
// other term computes its own.
bool dueDateAccepted(int term, const QString& typedDue);

// The due date of a document dated `documentDate` on credit term `term` (its
// index in the term list as decimal text, or an entry's text where no entry
// is chosen): on the term typed by hand ("24", "M") the date typed,
// `typedDue`; on any other the date the term gives (Nuvikfunc::DUEDATE: no
// date for no document date). Throws platform::ConvertError when the date
// typed, or the document date, is no date, or the calendar cannot give the
// due date.
QString dueDate(const QString& documentDate, const QString& term, const QString& typedDue);

// ---------------------------------------------------------------------------
// Billing group

// The billing-group key p_bill of a document: "0", the due date's two last
// year digits and its month, the kind digit of the number and the party code.
QString billingGroupKey(const QString& dueDate, const QString& invNo, const QString& custNo);

}  // namespace documents
