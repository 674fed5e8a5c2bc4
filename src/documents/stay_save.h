#pragma once
// The stay screen's writes of a whole document, without a widget: the header
// save, payment, reopening and deleting. Each is one write transaction whose
// guarding checks run inside it; a write that changes no row where one must
// change rolls everything back and throws platform::DbError.
//
// A room is freed ("0") by a payment, a save of a closed document or a delete
// only when no other open stay holds it.

#include "documents/document_rules.h"
#include "documents/stay_document.h"
#include "documents/stay_lines.h"
#include "platform/currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace cmobile {

// ---------------------------------------------------------------------------
// Header save

using documents::TERM_TYPED;

// What the screen's fields and the window's state hold when Save is pressed.
struct HeaderInput {
    bool add = true;            // MYMODE "add" (a new document) or "edit"
    int kind = KIND_NO_VAT;
    QString prefix;             // the kind's series prefix read at activation
    QString NEW_NO;             // the first number typed when the series is new: the
                                // screen asks before the save when
                                // documents::CHECK_NEW_PREFIX says it is

    Header header;              // the window's T values (the document loaded, or
                                // what Add, the take-over and the agent list set)
    Header loaded;              // an edit: the header as the window loaded it
    QString dateText;           // document date field
    QString creditText;         // credit-term field text
    int creditIndex = 0;        // its selected index
    QString dueDateText;        // due-date field (kept for the term "M")
    QString staffText;          // staff field
    QString customerCode;       // customer code field
    Customer customer;          // the window's customer (MCUST_..., TCUST_COM)
    QString room;               // room field
    QDate firstNight;
    QDate lastNight;
    QString refOrder;           // reference field
    QString rem;                // remark memo
    QString discountText = QStringLiteral("0");  // bill discount field
    QString depositText = QStringLiteral("0");   // deposit field
    QString typeVat;            // MTYPE_VAT
    QString timeOfDay;          // "HH:MM:SS" of the save (add)

    bool M_CLEAR_FLAG = true;   // Save was pressed
    int MBOOK_ID = 0;           // the booking the window's last check found
    // The open stay the user agreed to share the room with, once asked.
    QString roomSharedWith;
    // The amount received typed on the cash tab for this document, if any:
    // without one an edit keeps the stored amount and a new document gets 0.
    std::optional<double> cashReceived;
};

// The checks of a save, in the order they run; the first that fails ends the
// save with nothing written.
enum class SaveCheck {
    Passed,
    BadDate,          // the document date is no date text
    NoCreditTerm,
    NoStaff,
    NoCustomer,       // the customer code field is empty
    LastBeforeFirst,  // the last night lies before the first
    BadDueDate,       // the due date typed for the term "M" is no date
    // The bill discount is no amount, is below 0 or, checked in the file
    // when this save changes it or the deposit, takes more off than the
    // stored lines' total (on the kind it comes off; a stay without lines
    // yet takes any).
    BadDiscount,
    // The deposit, checked as the bill discount: no amount, below 0, beyond
    // the money range with the discount, or more than the lines' total
    // leaves after the discount.
    BadDeposit,
    UnknownCustomer,  // no customer has the code the field shows
    UnknownRoom,      // the room field names no room (or none)
    RoomOccupied,     // another open stay holds the room: ask before sharing it
    RoomChanged,      // an edit names another room than the stay's own
};

struct SaveResult {
    SaveCheck check = SaveCheck::Passed;
    Header saved;          // the header as written (its number included)
    Totals totals;
    int endedBookId = 0;   // the active booking the save ended, 0 when none
    QString occupiedBy;    // RoomOccupied: the open stay that holds the room
};

// POST_MASTER: checks, numbers a new document (the kind's counter row
// written), ends the booking MBOOK_ID, inserts or updates the header and
// sets the room's fg_use, in one write transaction. A bill discount and a
// deposit that the save changes must not take off more than the net of the
// lines stored when it runs, when there are any (the header comes first: a
// new stay takes a customer's standing discount, its total below zero until
// its lines come; an edit that leaves them as they were is not refused for
// them); the room must exist; a new stay in a room that another open stay
// holds (other than `roomSharedWith`) is not saved but answered with
// RoomOccupied. An edit keeps the stay's room: one naming another room is
// refused with RoomChanged, nothing written, so no room is left occupied
// without its stay. An edit
// writes only while the stored header is the one the window loaded
// (requireLoadedHeader), and keeps the stored remark unless the user changed
// it. Throws documents::NumberingError when no number can be issued and
// platform::DbError when a write fails or changes no row, or of kind
// ChangedElsewhere when another desk changed the header; nothing stays
// written then.
SaveResult POST_MASTER(platform::Connection& db, const HeaderInput& input);

// ---------------------------------------------------------------------------
// Payment

// The amount received typed on the cash tab against the grand total: refused
// while the amount due (the grand total as the tab shows it, to the satang)
// is below zero, and for an amount below 0, beyond the money range or that
// is no number; else the amount, read from its digits into the money type,
// and its change (changeOf). Throws
// platform::Error of kind AmountTooLarge for a grand total beyond the money
// range.
struct Received {
    bool accepted = false;
    bool dueBelowZero = false;  // refused: the amount due is below zero
    double MCASH = 0;
    platform::Currency received;  // the amount received, every digit as typed
    double MCHANGE = 0;
    QString changeText;
};
Received amountReceived(const QString& text, double MGRANDTOTAL);

// The change of `received` against the grand total: the amount received less
// the amount due as the tab shows it (to the satang), rounded to the satang
// once, in the money type; shown with two decimals and no thousands
// separator ("67.95", "54.70", "-250.00").
Received changeOf(platform::Currency received, double MGRANDTOTAL);

// The pay type entries: cash, credit card, cheque.
enum class PayType { Cash = 0, Card = 1, Cheque = 2 };

struct PaymentResult {
    bool paid = false;       // false: no such document, or its total changed; nothing written
    QString room;            // the document's room
    bool roomFreed = false;  // false when another open stay holds the room
    // The stored grand total is no longer the one the cash tab read: another
    // desk posted, deleted or saved since.
    bool totalChanged = false;
    // The amount due stored is below zero (the bill discount takes off more
    // than the lines): nothing is paid below zero.
    bool dueBelowZero = false;
};

// POST_CASH: closes document `invNo` with the pay type and the detail typed
// (the detail also replaces the remark, trimmed) and frees its room, while
// its stored grand total (sum_total) is still `totalRead`, the one read when
// the cash tab opened, and is not below zero. Throws platform::Error of kind
// AmountTooLarge, nothing written, for a stored total beyond the money range.
PaymentResult POST_CASH(platform::Connection& db, const QString& invNo, double totalRead,
                        PayType payType, const QString& detail);

// ---------------------------------------------------------------------------
// Reopening and deleting

enum class ReopenOutcome {
    Reopened,
    NoDocument,
    StillOpen,
    RoomOccupied,  // another open stay holds the room: ask before sharing it
};

struct Reopen {
    ReopenOutcome outcome = ReopenOutcome::Reopened;
    QString occupiedBy;  // RoomOccupied: the open stay that holds the room
};

// Makes closed document `invNo` open and its room occupied again, in one
// write transaction. As a new stay's save, it puts a second guest in a room
// only when the user said so: while another open stay than `roomSharedWith`
// holds the room, nothing is written and RoomOccupied names that stay.
Reopen reopenDocument(platform::Connection& db, const QString& invNo, const QString& roomSharedWith = {});

enum class DeleteRefusal {
    None,        // may be deleted (or was)
    NoDocument,
    NotClosed,   // still open: pay it first
    HasLines,    // delete its lines first
};

// Why document `invNo` may not be deleted now, read without writing (the
// screen asks its question only when None).
DeleteRefusal deleteRefusal(platform::Connection& db, const QString& invNo);

// CANCELPRODUCT: deletes closed, line-less document `invNo`: frees its room,
// ends again the booking it took over, removes the header and rewrites the
// counter row, in one write transaction whose checks are those of
// deleteRefusal. Returns None when deleted.
DeleteRefusal CANCELPRODUCT(platform::Connection& db, const QString& invNo);

}  // namespace cmobile
