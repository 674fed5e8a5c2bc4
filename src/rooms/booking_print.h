#pragma once
// The booking screen's two print-outs, in the bill language: the booking
// list (A4, its heading on every page) and the booking slip of one booking
// (210 x 137 mm, with the signature places of booker and staff).

#include "platform/report.h"

#include <QString>
#include <QStringList>

namespace croom_booking {

// The booking list over the rows of the screen's list, in their order.
report::Report RLReport1(const report::Rows& bookings, const QString& langBill);

// The booking slip of one h_booking_detail row.
report::Report RLReport2(const report::Row& booking, const QString& langBill);

// The slip's two address lines: address lines 1 and 2; then province, post
// code, telephone and fax. Empty parts are left out with their space.
QStringList slipAddressLines(const report::Row& booking);

}  // namespace croom_booking
