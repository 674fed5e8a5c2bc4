#pragma once
// The purchase line panel's product-to-line step without a widget: what a
// product picked in the panel (code and Enter, a click or Enter in the
// product list, an edited line opened) makes of the working line, the
// captions of its selling prices and the stock on hand shown. The screen
// gathers what its panel and lists hold, calls takeProduct and shows the
// result.

#include "core/mode.h"
#include "documents/document_rules.h"
#include "purchasing/purchase_document.h"

#include <QString>
#include <array>
#include <optional>

namespace cInstock {

// What the panel holds when a product is taken.
struct PickInput {
    Mode lineMode = Mode::Normal;           // MYMODE2
    LineRecord working;                     // M1, the line being entered
    std::optional<LineRecord> shownLine;    // the line the lines list stands on
    QString oldProNo;                       // M_OLD_PRO_NO: the product when the panel opened
    QString documentOfNo;                   // the open document's establishment code
    QString officeNo;                       // M_OF_NO
    std::array<Currency, 5> thresholds;     // MSCALE1..MSCALE5
};

struct PickedLine {
    LineRecord line;                        // the working line with the product taken
    std::array<QString, 5> priceCaptions;   // over the five selling prices
    bool countsStock = false;               // the line's stock flag is not "0"
    // The stock on hand of the product and the line's lot (stockOnHand), in
    // "add" and "edit"; in any other mode the panel keeps the figure shown.
    std::optional<Currency> available;
};

// The product `product` taken into the working line. The code, name, VAT
// rate and price type are the product's; an edited line keeps its stored
// lot, unit, stock flag, quantity, buying and selling prices, price type and
// discount (from `shownLine`) and the document's establishment code; a new
// line takes the product's unit, stock flag, buying and selling prices, no
// lot and no discount, the quantity of the shown line when it is of the
// product the panel opened on (else 1), and the office's code. Price type "1"
// captions the selling prices with grades, any other with "x " and the
// thresholds. Reads the stock from `db` in "add" and "edit".
PickedLine takeProduct(platform::Connection& db, const documents::Product& product, const PickInput& in);

}  // namespace cInstock
