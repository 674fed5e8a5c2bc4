/*
 * Converts pixel boxes to millimetres, sets the paper, places the optional logo and sends the
 * finished report to preview or printer as a setting says.
 */
#include "documents/print_form.h"

#include "platform/paths.h"

#include <QImage>

namespace print_form {

QRectF pxBox(double left, double top, double width, double height)
{
    return {report::px(left), report::px(top), report::px(width), report::px(height)};
}

void setPaperAndMargins(report::Report& report, const cmobile::BillSnapshot& s, double bottom)
{
    report.paper = {210, 137};
    report.margins = {s.M_PRN_LEFT + 1, s.M_PRN_TOP + 1, 0, bottom};
}

double placeLogo(report::Band& band, const cmobile::BillSnapshot& s, const QRectF& box,
                 double withLogo, double without)
{
    if (s.MPRINT_LOGO != QLatin1String("1"))
        return without;
    // The path is joined without a separator, so M_PATH must end in one. The image is null when
    // the file is missing or cannot be decoded.
    const QImage logo(paths::nativePath(s.M_PATH + QStringLiteral("logo.bmp")));
    if (!logo.isNull())
        band.picture(box, logo);
    return withLogo;
}

bool output(const report::Report& report, const QString& view1, bool modal, QWidget* parent)
{
    // The text must match exactly. Only the preview uses `parent` and `modal`.
    if (view1 == QLatin1String("0"))
        report::preview(report, parent, modal);
    else if (view1 == QLatin1String("1"))
        report::print(report);
    else
        return false;
    return true;
}

}  // namespace print_form
