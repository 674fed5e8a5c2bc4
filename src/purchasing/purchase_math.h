#pragma once
// The purchase screen's arithmetic without a widget: a posted line's amount,
// VAT and total, the document totals (TOTAL_PRICE), the movement balance of
// a product and a lot (BALANCE_STOCK) and the stock rule of a purchase
// change.
//
// Money and quantities are four-decimal fixed point (platform::Currency). Each
// line's VAT is kept with four decimals; the document's VAT is the sum of the
// lines' VAT, each rounded to two decimals once, from its exact value. Kind 4 documents carry VAT, kind 3
// documents none; MTYPE_VAT "0" adds the VAT on top of the prices, "1" finds
// it inside them, and any other value gives no VAT.

#include "platform/currency.h"
#include "platform/database.h"

#include <QString>
#include <vector>

namespace cInstock {

using platform::Currency;

// The figures of a line that its amounts are computed from: quantity, buying
// price per unit, discount in percent and VAT rate in percent.
struct PurchaseLine {
    Currency pro_qty;
    Currency unit_price;
    Currency discount;
    Currency tax_rate;
    // A stored line's own VAT mode as its amounts show it
    // (vat::amountsMode); empty for a line not stored yet or whose amounts
    // tell nothing, which takes the document's.
    QString vatMode = {};
};

// What a post stores on the line: M1PRICE (quantity times price less the
// discount), M1TAX and M1TOTAL.
struct LineAmounts {
    Currency price;
    Currency tax;
    Currency total;
};

// A line as the post computes it: each figure rounded once, half away from
// zero, at four decimals.
LineAmounts lineAmounts(int kind, const QString& MTYPE_VAT, const PurchaseLine& line);

// A document as TOTAL_PRICE sums it: its kind, the VAT mode in force (for a
// line without its own), the bill discount typed in the header
// (MDISC_MAIN_BATH) and its stored lines in line order. Each line's VAT is
// summed by its own mode: lines posted before the setting changed keep
// theirs.
struct PurchaseDocument {
    int kind = 3;
    QString MTYPE_VAT;
    Currency MDISC_MAIN_BATH;
    std::vector<PurchaseLine> lines;
};

struct DocumentTotals {
    Currency MSUMNET;       // net of the lines (without the VAT inside them)
    Currency MSUMDISCOUNT;  // the bill discount taken: kind 3 only
    Currency MSUMTAX;       // VAT: kind 4 only
    Currency MGRANDTOTAL;
};

DocumentTotals TOTAL_PRICE(const PurchaseDocument& document);

// The stored lines of a document in line order (auto), as TOTAL_PRICE reads
// them, each with its VAT mode; an empty figure reads as 0.
std::vector<PurchaseLine> readLines(platform::Connection& db, const QString& inv_no);

// The movement balance of a product and a lot, as stock::productStock counts
// it (its purchase lines counted into stock, any lot, less its sale lines of
// that lot, a line without a lot in the empty lot; each quantity taken to
// four decimals, halves to even, before it is added). Reads only.
Currency BALANCE_STOCK(platform::Connection& db, const QString& FPRO_NO, const QString& FSN);

// The stock on hand the line panel shows for a product and a lot: the
// product's opening quantity pro_total (none for a product no longer in the
// file) plus BALANCE_STOCK.
Currency stockOnHand(platform::Connection& db, const QString& proNo, const QString& lot);

// Throws platform::Error of kind AmountTooLarge, naming the product for the
// log, when purchases adding `added` to a product would put the stock of one
// of its lots beyond the money range: a lot never sold holds the opening
// quantity and every purchase, the most any lot holds. Reads only.
void requireStockHeld(platform::Connection& db, const QString& proNo, Currency added);

// The line panel's check of an edit lowering a line by `taken` against the
// stock it shows, `lowest`: it may while that keeps zero or more. One that
// takes nothing, or adds, always may. The write checks every lot and the
// whole stock again (stock::changeAllowed).
bool stockAllowsTaking(Currency lowest, Currency taken);

}  // namespace cInstock
