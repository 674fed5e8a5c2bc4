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

// The movement balance of a product and a lot: everything purchased into
// stock less what was sold of that lot; 0 without a query when the working
// line's stock flag `M1CUT_STOCK` is not "1".
double BALANCE_STOCK(platform::Connection& db, const QString& M1CUT_STOCK, const QString& proNo,
                     const QString& lot);

// When the line panel computes the available quantity.
enum class PickMoment {
    PanelOpens,   // the panel opens for a new or a saved line
    CodeEntered,  // Enter in the code field
    ListClicked,  // a click in the product list
    ListEnter,    // Enter in the product list
};

// The available quantity MHAVE at a moment: the movement `balance`, plus the
// product's opening quantity for a code entry or a click, plus, for a saved
// line being edited, the quantity shown for the line (`lineQuantity`: its
// stored quantity when the product is its own, else 0).
double availableQuantity(PickMoment moment, double balance, const Product& product,
                         bool editedLine, double lineQuantity);

// The check before a line is posted: only a product whose stock flag is "1"
// counts stock, any other always passes; otherwise the quantity Q must not
// exceed MHAVE (new line) or MOLD_QTY + MHAVE (edited line).
bool stockCheck(bool editedLine, double Q, double MHAVE, double MOLD_QTY,
                const QString& M1CUT_STOCK);

// A line discount in percent a line may carry, on a stay and on a purchase:
// from none to the whole amount. Below 0 it would raise the line above what
// the header counts, above 100 it would make it negative. Negative
// quantities and prices stay allowed: they correct a line.
bool lineDiscountAllowed(double discount);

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
    Line posted;       // the line as written (its key included)
    Totals totals;     // the document's new totals, as written into its header
};

// POSTINVOICE: writes the line and the document's totals in one write
// transaction. The line takes date, time, customer and room of the document's
// stored header; a room charge line (type 0) takes the document's room,
// stored nights and VAT rate and counts no stock; a line of FREE_TEXT_CODE
// posts the typed name with the document's VAT rate, no stock and no
// warranty term; any other line takes the rate and stock flag of the loaded
// product. The totals are computed from the document's lines with its own
// bill discount and deposit. Throws platform::DbError, with nothing written,
// when the document or the edited line is gone.
PostResult POSTINVOICE(platform::Connection& db, const LineEntry& entry, const PostContext& context);

// Deletes line `lineAuto` of document `invNo` and writes the document's new
// totals (with its own bill discount and deposit) in one write transaction.
// Throws platform::DbError, with nothing changed, when the line or the
// document is gone.
Totals deleteLine(platform::Connection& db, const QString& invNo, int lineAuto, int kind,
                  const QString& typeVat);

}  // namespace cmobile
