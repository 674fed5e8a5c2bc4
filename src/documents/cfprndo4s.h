#pragma once
// The printed bill: one form on 210 x 137 mm paper that prints a stay
// document as invoice, receipt, tax invoice or the other titles, in the bill
// language, from a snapshot of the document taken when printing. The stay
// screen prints it through printBill() alone.

#include "documents/bill_snapshot.h"
#include "platform/report.h"

#include <QString>
#include <memory>

class QWidget;

namespace platform {
class Connection;
}

namespace cfprndo4s {

class TfprnDO4s {
public:
    explicit TfprnDO4s(cmobile::BillSnapshot snapshot);

    const cmobile::BillSnapshot& snapshot() const { return snapshot_; }
    // The bill as it prints.
    const report::Report& RLReport1() const { return report_; }

private:
    void RLReport1BeforePrint();  // paper and margins
    void RLBand1BeforePrint();    // title, captions, header fields, logo, frame
    void RLBand2BeforePrint();    // one line of the document
    void RLBand3BeforePrint();    // grand total, in words, signatures

    cmobile::BillSnapshot snapshot_;
    report::Report report_;
};

// The bill form printed last (a print makes a new one).
extern std::unique_ptr<TfprnDO4s> fprnDO4s;

// The three ways the stay screen prints the bill.
enum class BillPrint {
    Receipt,       // print-receipt button: a receipt; modal preview
    Invoice,       // invoice button: an invoice note; preview that does not block
    AfterPayment,  // after payment on a screen opened to add; modal preview
};

// Prints stay document `invNo` read on `db` (the screen's read-only
// connection) the way `path` says. `line5` and `view1` are the stay screen's
// MLINE5 and MVIEW1: line5 "0" is the one layout (for a receipt, "1" and "2"
// say "ไม่มีรูปแบบนี้"; anything else prints nothing); view1 "0" previews over
// `parent`, "1" prints at once on the default printer, anything else prints
// nothing. Sets MTYPE_BILL and MINV_NOTE for the path first (a receipt leaves
// MINV_NOTE neither "0" nor "1", so that a VAT document is titled a tax
// invoice receipt whatever was printed before). A number that names no
// document prints nothing. Returns true when the bill was previewed or
// printed. Throws platform::DbError when the document cannot be read.
bool printBill(BillPrint path, platform::Connection& db, const QString& invNo,
               const QString& line5, const QString& view1, QWidget* parent = nullptr);

}  // namespace cfprndo4s
