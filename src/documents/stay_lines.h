#pragma once
// The stay screen's line arithmetic, totals, price levels and stock, and the
// writing and deleting of a line, without a widget.
//
// Money and quantities are double and nothing is rounded: a VAT of
// 214 - 214 / 1.07 stays what the floating-point arithmetic gives; the
// screen formats it with "##,###,##0.00".

#include "documents/stay_document.h"

#include <QString>

namespace cmobile {

// ---------------------------------------------------------------------------
// Arithmetic

// A line's amount, VAT and total. With q the quantity, u the unit price, d
// the line discount in percent and r the VAT rate: price = q*u - q*u*d/100
// (whatever the sign of d); the VAT kind adds r*price/100 on top (VAT mode
// "0") or takes price - price/((r+100)/100) out of it (VAT mode "1"); the
// kind without VAT has none.
struct LineAmounts {
    double price = 0;
    double tax = 0;
    double total = 0;
};
LineAmounts lineAmounts(double q, double u, double d, double r, int kind, const QString& typeVat);

// The document's totals.
struct Totals {
    double MSUMNET = 0;         // net of the lines, without VAT
    double MSUMTAX = 0;         // VAT of the document
    double MSUMDISCOUNT = 0;    // bill discount plus deposit (0 on the VAT kind)
    double MAFTERDISCOUNT = 0;  // net less the discount (kind without VAT)
    double MGRANDTOTAL = 0;
};

// The totals of `lines` computed from their quantity, unit price, discount
// and rate (the stored amounts are not used; a negative line discount counts
// as none here), each line's VAT by the mode it was posted under (its
// M1V_STATUS; `typeVat` for a line stored without one). The bill discount `MDISC_MAIN_BATH` and the deposit
// `MEARN_BATH` come off the kind without VAT only.
Totals TOTAL_PRICE(const QVector<Line>& lines, int kind, const QString& typeVat,
                   double MDISC_MAIN_BATH, double MEARN_BATH);

// The unit price for the quantity `quantityText` by the price levels: the
// price of the highest level whose threshold the quantity meets, tested from
// level 5 down; below SCALE1, the product's first price. Throws
// platform::ConvertError when the text is no number.
QString SCALE_PRICE(const QString& quantityText, const Product& TBPart, const PriceLevels& levels);

// ---------------------------------------------------------------------------
// Stock

// The movement balance of a product and a lot, as stock::productStock counts
// it: everything purchased into stock less what every line sold of that lot
// (a line stored without a lot is of the empty lot, as is a null `lot`), the
// line `exceptLine` (one being changed; 0 for none) left out; 0 without a
// query when the working line's stock flag `M1CUT_STOCK` is not "1".
double BALANCE_STOCK(platform::Connection& db, const QString& M1CUT_STOCK, const QString& proNo,
                     const QString& lot, int exceptLine = 0);

// The available quantity MHAVE of `product` for a line of lot `lot`: the
// lot's stock (stock::ProductStock::ofLot, the opening quantity included),
// the line `exceptLine` (the saved line being changed) left out; a product
// that counts no stock offers its opening quantity. One figure whichever way
// the product was chosen; the post checks the product's whole stock too.
double availableStock(platform::Connection& db, const Product& product, const QString& lot,
                      int exceptLine = 0);

// The check before a line is posted: only a product whose stock flag is "1"
// counts stock, any other always passes; otherwise the quantity Q must not
// exceed the available quantity MHAVE, compared in the money type's four
// decimals.
bool stockCheck(double Q, double MHAVE, const QString& M1CUT_STOCK);

using documents::lineDiscountAllowed;

// ---------------------------------------------------------------------------
// Special lines

// The product code that marks a line typed by hand (no product).
inline constexpr const char* FREE_TEXT_CODE = "9099990999";

// The room charge line of the document `shown`, as stored (the window's
// values only while it is not): the room's code and name, the document's
// stored nights as quantity, the night unit in the screen
// language `langque`, the room's first price, no discount, no stock, the
// document's VAT rate. `prices` are the room's prices (for the level
// buttons).
struct RoomCharge {
    Line line;
    RoomPrices prices;
};
RoomCharge roomChargeLine(platform::Connection& db, const Header& shown, const QString& langque);

// ---------------------------------------------------------------------------
// Writing

// What the line panel holds when OK is pressed.
struct LineEntry {
    bool edit = false;      // MYMODE2 "edit": rewrite line M1AUTO; else a new line
    Line line;              // the working line with the panel's fields read into it
    QString M1WARN_TERM;    // the warranty term shown
    Product TBPart;         // the product record loaded in the panel
};

// What the document's window knows at the post.
struct PostContext {
    QString invNo;     // the open document
    int kind = KIND_NO_VAT;
    QString typeVat;   // MTYPE_VAT read at activation
    QString ofNo;      // M_OF_NO
};

struct PostResult {
    // Refused, nothing written: the product counts stock and the line would
    // take its lot or its whole stock below zero; `available` is what the
    // line may hold now (the lesser of the two, the line itself left out).
    bool notEnoughStock = false;
    double available = 0;
    Line posted;       // the line as written (its key included)
    Totals totals;     // the document's new totals, as written into its header
};

// POSTINVOICE: writes the line and the document's totals in one write
// transaction, once documents::requireLineFigures took the line's quantity,
// price and discount (it throws, nothing written, otherwise). The line takes date, time, customer and room of the document's
// stored header; a room charge line (type 0) takes the document's room,
// stored nights and VAT rate and counts no stock; a line of FREE_TEXT_CODE
// posts the typed name with the document's VAT rate, no stock and no
// warranty term; any other line takes the rate and stock flag of the loaded
// product (no lot stored as the empty text). The line as stored before (an
// edit) and as posted go through stock::changeAllowed inside the write: a
// post that would take a product counting stock below zero, in its lot or as
// a whole, is refused. The totals
// are computed from the document's lines with its own bill discount and
// deposit. Throws platform::DbError, with nothing written, when the document
// or the edited line is gone, and platform::Error of kind AmountTooLarge when
// the line's VAT or total, or the document's totals, would be beyond the
// money range.
PostResult POSTINVOICE(platform::Connection& db, const LineEntry& entry, const PostContext& context);

struct LineDelete {
    // Refused, nothing changed: the line put stock in (a return line) that
    // its lot or the product no longer holds (stock::changeAllowed).
    bool notEnoughStock = false;
    Totals totals;  // the document's new totals, as written into its header
};

// Deletes line `lineAuto` of document `invNo` and writes the document's new
// totals (with its own bill discount and deposit) in one write transaction
// that checks the stock the stored line gives back or takes first.
// Throws platform::DbError, with nothing changed, when the line or the
// document is gone, and platform::Error of kind AmountTooLarge when the totals
// left would be beyond the money range.
LineDelete deleteLine(platform::Connection& db, const QString& invNo, int lineAuto, int kind,
                      const QString& typeVat);

}  // namespace cmobile
