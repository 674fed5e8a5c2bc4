#pragma once
// The purchase screen's writes of a whole document, without a widget: the
// header save, the line post, the line delete and the document delete. Each
// is one write transaction whose guarding checks run inside it; a write that
// changes no row where one must change rolls everything back and throws
// platform::DbError.

#include "purchasing/purchase_document.h"
#include "purchasing/purchase_math.h"

#include <QString>

namespace cInstock {

// ---------------------------------------------------------------------------
// Header save

// What the header's fields and the window's vendor hold when Save is pressed:
// what the checks read, and the values of those fields the header takes.
struct SaveFields {
    QString dateText;       // the document date field
    QString creditText;     // the credit-term field's text
    bool creditListed = false;  // that text is the entry selected in the list
    int term = -1;          // the index of that entry in the list
    QString staffText;      // the staff field
    QString vendorCode;     // the vendor code field
    QString vendorShown;    // the code of the vendor the window holds (MCUST_NO)
    QString dueDateText;    // the due-date field, typed under the term "M"
    QString discountText;   // the bill discount field
};

// The checks of a save, in the order they run; the first that fails ends the
// save with nothing written.
enum class SaveCheck {
    Passed,
    BadDate,        // the document date is no date text
    NoCreditTerm,   // the credit-term field is empty
    NoStaff,
    VendorTyped,    // a code typed without Enter: looked up first, then saved
    NoVendor,
    BadCreditTerm,  // the term typed is no entry of the list
    BadDueDate,     // under the term "M", the due date typed is no date
    BadDiscount,    // the bill discount is no amount the money type holds or
                    // below none; inside the save's transaction, a discount
                    // this save changes on a document without VAT whose
                    // stored lines total less (one without lines yet takes
                    // any)
    // Checked in the file, inside the save's transaction: another desk may
    // have deleted the vendor since the window took it.
    UnknownVendor,
};

// The checks of the fields, in their order, without a widget or the file.
SaveCheck headerCheck(const SaveFields& fields);

// What the screen's fields and the window's state hold when Save is pressed.
struct HeaderInput {
    bool add = true;        // a new document, or the shown one rewritten
    int kind = 3;           // HMPARAMETER
    QString prefix;         // the kind's series prefix
    QString NEW_NO;         // the first number typed for a new series; null
                            // until the screen asked
    QString MTYPE_VAT;
    SaveFields fields;      // checked, then written: date, credit term, due
                            // date, staff, vendor code, bill discount
    // The window's header values beside the fields: the number, time, office
    // and kind of the document, its vendor's name and card, the reference.
    PurchaseHeader header;
    PurchaseHeader loaded;  // an edit: the header as the window loaded it
    QString timeOfDay;      // "HH:MM:SS" of the save (add)
};

struct SaveResult {
    SaveCheck check = SaveCheck::Passed;
    PurchaseHeader saved;   // the header as written (its number included)
};

// POST_MASTER: checks the fields, then, inside one write transaction, that
// an edit's stored header is still the one the window loaded
// (requireLoadedHeader), that the vendor is in the file and that a bill
// discount this save changes is no more than the total of the lines stored
// now, when there are any (a new document takes the vendor's standing
// discount, its grand total below zero until its lines come); numbers a new document (the counter row written), computes the
// due date, the staff code, the totals of the stored lines with the
// header's bill discount and the billing-group key, and inserts or rewrites
// the header. A check that fails is answered in `check`, nothing written.
// Throws documents::NumberingError of reason NoFirstNumber when the series is
// new and `NEW_NO` is null (the screen asks and calls again), another
// numbering failure as platform::Error of kind NumberRefused,
// platform::ConvertError for a due date the calendar cannot give, and
// platform::DbError when a write fails or changes no row, or of kind
// ChangedElsewhere when another desk changed the header; nothing stays
// written then.
SaveResult POST_MASTER(platform::Connection& db, const HeaderInput& input);

// ---------------------------------------------------------------------------
// Lines

// The stored document's totals, taken with the bill discount its header
// `stored` holds now (another window may have saved a new one), written into
// the header. Runs inside the caller's transaction.
void storeStoredTotals(platform::Connection& db, int kind, const QString& MTYPE_VAT,
                       const PurchaseHeader& stored);

enum class LineRefusal {
    None,           // posted (or deleted)
    DuplicateLot,   // a new line with a lot a stock line of the product has
    NotEnoughStock, // the change would leave the product's stock, or a lot
                    // of it, below zero
};

struct LinePost {
    LineRefusal refusal = LineRefusal::None;
    LineRecord posted;   // the line as written: amounts, header values, key
    Currency available;  // refused for stock: the stock of the line's own
                         // lot as it stood (stockOnHand)
};

// POSTINVOICE: inserts the new line `line` (when `add`) or rewrites it,
// refreshes the product's prices from a stock-counting line and stores the
// document's totals, in one write transaction. The line takes the number,
// date, time and vendor of its document's stored header (and an edited line
// its establishment code), whatever the window remembered, and its amounts
// computed from its quantity, price and discount once
// documents::requireLineFigures took them (it throws, nothing written,
// otherwise). A purchase counts into every lot of its product, so a post
// that takes from a product's stock (a new line below zero, an edited line
// lowered, moved to another product or out of stock) is refused when that
// would leave its whole stock or any lot of it, as the stock stands inside
// the transaction, below zero (stock::changeAllowed): another desk may have
// sold since the panel showed the stock. A product that counts no stock is
// never refused.
LinePost POSTINVOICE(platform::Connection& db, int kind, const QString& MTYPE_VAT, bool add,
                     const LineRecord& line);

// True while deleting the line leaves its product's stock and every lot of
// it at zero or above, or its product counts no stock. Reads only.
bool lineMayBeDeleted(platform::Connection& db, const LineRecord& line);

// Deletes line `line` of document `invNo` and stores the document's totals,
// in one write transaction that checks lineMayBeDeleted again first, of the
// line as stored then (another desk may have changed it since the window
// read it).
LineRefusal DELETE_LINE(platform::Connection& db, int kind, const QString& MTYPE_VAT,
                        const QString& invNo, const LineRecord& line);

// ---------------------------------------------------------------------------
// Deleting the document

enum class DocumentDelete {
    Deleted,
    NothingChosen,  // no number given: only the counters were rewritten
    HasLines,       // delete its lines first: nothing was changed
};

// CANCELPRODUCT: deletes the line-less document `invNo` (none when empty) and
// rewrites the counter row, in one write transaction. A document with lines
// is never deleted, so its delete moves no stock: each of its lines went
// through DELETE_LINE's check.
DocumentDelete CANCELPRODUCT(platform::Connection& db, const QString& invNo);

}  // namespace cInstock
