#pragma once
// What the bill and the check-in slip share: their paper and margins, the
// logo beside the establishment lines, places given in the designed report
// pixels, and how a print-out leaves the program by the setting view1.

#include "documents/bill_snapshot.h"
#include "platform/report.h"

#include <QRectF>
#include <QString>

class QWidget;

namespace print_form {

// A box given in report pixels (794 across the paper), in mm.
QRectF pxBox(double left, double top, double width, double height);

// 210 x 137 mm; the top and left margins are the settings' extra margins
// plus 1 mm, the bottom one `bottom` mm.
void setPaperAndMargins(report::Report& report, const cmobile::BillSnapshot& s, double bottom);

// Puts logo.bmp of the program folder into `box` when MPRINT_LOGO is "1" and
// gives the left edge of the establishment lines: `withLogo` then, `without`
// otherwise (in report pixels). A logo that cannot be read leaves the box
// empty and the lines where a logo would stand.
double placeLogo(report::Band& band, const cmobile::BillSnapshot& s, const QRectF& box,
                 double withLogo, double without);

// view1 "0" previews (over `parent`; `modal` blocks until it is closed), "1"
// prints at once on the default printer; any other value does nothing.
// Returns true when the report was previewed or printed.
bool output(const report::Report& report, const QString& view1, bool modal, QWidget* parent);

}  // namespace print_form
