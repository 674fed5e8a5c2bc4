#pragma once
// The check-in slip: the stay's number, date, room and nights, the guest with
// ID or passport, address and nationality, and the guest's and the staff
// member's signatures, on the bill's 210 x 137 mm paper in the bill language.

#include "documents/bill_snapshot.h"
#include "platform/report.h"

#include <QString>
#include <memory>

class QWidget;

namespace platform {
class Connection;
}

namespace cguest_bill {

class Tguest_bill {
public:
    // An empty snapshot gives the slip with its captions and no data.
    explicit Tguest_bill(cmobile::BillSnapshot snapshot = {});

    const cmobile::BillSnapshot& snapshot() const { return snapshot_; }
    // The slip as it prints.
    const report::Report& RLReport1() const { return report_; }

private:
    void RLReport1BeforePrint();  // paper and margins
    void RLBand7BeforePrint();    // captions, address lines, logo
    void RLBand9BeforePrint();    // signatures

    cmobile::BillSnapshot snapshot_;
    report::Report report_;
};

// Made at start-up; each print replaces it with the slip it printed.
extern std::unique_ptr<Tguest_bill> guest_bill;

// Prints the check-in slip of stay document `invNo` read on `db` (the screen's
// read-only connection). `line5` and `view1` are the stay screen's MLINE5 and
// MVIEW1: only line5 "0" prints; view1 "0" opens a preview over `parent` that
// does not block, "1" prints at once, anything else prints nothing; nothing
// is said either way. A number that names no document prints nothing. Returns
// true when the slip was previewed or printed. Throws platform::DbError when
// the document cannot be read.
bool printSlip(platform::Connection& db, const QString& invNo, const QString& line5,
               const QString& view1, QWidget* parent = nullptr);

}  // namespace cguest_bill
