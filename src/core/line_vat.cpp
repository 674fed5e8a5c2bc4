#include "core/line_vat.h"

#include <cmath>

namespace vat {
namespace {

// An amount in ten-thousandths: the purchase screen computes and stores to
// four decimals, so equal amounts are equal here.
long long units(double amount)
{
    return std::llround(amount * 10000.0);
}

QString storedMode(const QString& v_status, const QString& typeVat)
{
    const QString mode = v_status.trimmed();
    if (mode == QLatin1String(ON_TOP) || mode == QLatin1String(INCLUDED))
        return mode;
    return typeVat == QLatin1String(INCLUDED) ? QString::fromLatin1(INCLUDED)
                                              : QString::fromLatin1(ON_TOP);
}

}  // namespace

QString purchaseMode(const StoredLine& line)
{
    const long long tax = units(line.tax);
    if (tax == 0)
        return {};
    const long long price = units(line.price);
    const long long total = units(line.total);
    if (total == price)
        return QString::fromLatin1(INCLUDED);
    if (total == price + tax)
        return QString::fromLatin1(ON_TOP);
    return {};
}

QString lineMode(LineTable table, const StoredLine& line, const QString& typeVat)
{
    if (table == LineTable::Purchase) {
        const QString shown = purchaseMode(line);
        if (!shown.isEmpty())
            return shown;
    }
    return storedMode(line.v_status, typeVat);
}

}  // namespace vat
