#include "core/line_vat.h"

#include <cmath>
#include <cstdlib>

namespace vat {
namespace {

// An amount in ten-thousandths: a purchase line is stored to four decimals
// and a stay line's included total is its amount, so equal amounts are
// equal here.
long long units(double amount)
{
    return std::llround(amount * 10000.0);
}

// "0" or "1" as stored, or "" for a line stored without a mode.
QString storedMode(const QString& v_status)
{
    const QString mode = v_status.trimmed();
    if (mode == QLatin1String(ON_TOP) || mode == QLatin1String(INCLUDED))
        return mode;
    return {};
}

QString settingMode(const QString& typeVat)
{
    return typeVat == QLatin1String(INCLUDED) ? QString::fromLatin1(INCLUDED)
                                              : QString::fromLatin1(ON_TOP);
}

}  // namespace

QString amountsMode(const StoredLine& line)
{
    const long long tax = units(line.tax);
    if (tax == 0)
        return {};
    const long long price = units(line.price);
    const long long total = units(line.total);
    if (total == price)
        return QString::fromLatin1(INCLUDED);
    if (std::llabs(total - (price + tax)) <= 1)
        return QString::fromLatin1(ON_TOP);
    return {};
}

QString lineMode(LineTable table, const StoredLine& line, const QString& typeVat)
{
    const QString stored = storedMode(line.v_status);
    if (table == LineTable::Stay && !stored.isEmpty())
        return stored;
    const QString shown = amountsMode(line);
    if (!shown.isEmpty())
        return shown;
    return stored.isEmpty() ? settingMode(typeVat) : stored;
}

}  // namespace vat
