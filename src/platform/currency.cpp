#include "platform/currency.h"

#include "platform/errors.h"
#include "platform/conversions.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

[[noreturn]] void overflow()
{
    throw platform::Error(QStringLiteral("Arithmetic overflow"), platform::Fault::AmountTooLarge);
}

Currency fromWide(__int128 raw)
{
    if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min())
        overflow();
    return Currency::fromRaw(static_cast<int64_t>(raw));
}

Currency fromDoubleRounding(double v, convert::Halves halves)
{
    if (std::isnan(v))
        throw platform::Error(QStringLiteral("Invalid floating point operation"));
    if (!Currency::holds(v))
        overflow();
    return Currency::fromRaw(convert::scaledDecimal(v, 4, halves));
}

}  // namespace

Currency Currency::fromRatio(__int128 numerator, __int128 denominator)
{
    if (denominator == 0)
        throw platform::Error(QStringLiteral("Division by zero"));
    const bool negative = (numerator < 0) != (denominator < 0);
    const __int128 n = numerator < 0 ? -numerator : numerator;
    const __int128 d = denominator < 0 ? -denominator : denominator;
    // Up when the remainder is at least half the divisor, without forming 2n.
    const __int128 quotient = n / d + ((n % d) >= d - (n % d) ? 1 : 0);
    return fromWide(negative ? -quotient : quotient);
}

Currency Currency::fromDouble(double v) { return fromDoubleRounding(v, convert::Halves::AwayFromZero); }

bool Currency::holds(double v)
{
    // The count holds 922337203685477.5807 at most; a double is read at 15
    // significant digits, so 922337203685477.5 already reads as ...478.
    return std::isfinite(v) && std::fabs(v) < 922337203685477.5;
}

Currency Currency::fromDoubleHalfEven(double v) { return fromDoubleRounding(v, convert::Halves::ToEven); }

std::optional<Currency> Currency::fromText(const QString& text)
{
    double read = 0;
    if (!convert::TryStrToFloat(text, read))
        return std::nullopt;
    if (read == 0)  // a zero, or too small for the double: no count either
        return Currency();
    // The text has the form sign? digits ("." digits)? (e sign? digits)?:
    // the count is its digits with the point moved by the exponent and four
    // places more, rounded at the first digit left out.
    QString t = convert::Trim(text);
    const bool negative = t.startsWith(u'-');
    if (negative || t.startsWith(u'+'))
        t.remove(0, 1);
    const qsizetype exponentAt = t.indexOf(u'e', 0, Qt::CaseInsensitive);
    long long exponent = 0;
    if (exponentAt >= 0) {
        bool ok = false;
        exponent = t.mid(exponentAt + 1).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        t.truncate(exponentAt);
    }
    const qsizetype point = t.indexOf(u'.');
    long long whole = point < 0 ? t.size() : point;
    if (point >= 0)
        t.remove(point, 1);
    while (t.startsWith(u'0')) {
        t.remove(0, 1);
        --whole;
    }
    const long long kept = whole + exponent + 4;
    if (kept > 19)  // ten to the 19th ten-thousandths and more
        return std::nullopt;
    __int128 count = 0;
    for (long long i = 0; i < kept; ++i)
        count = count * 10 + (i < t.size() ? t[i].digitValue() : 0);
    if (kept >= 0 && kept < t.size() && t[kept].digitValue() >= 5)
        ++count;
    if (count > std::numeric_limits<int64_t>::max())
        return std::nullopt;
    return fromRaw(static_cast<int64_t>(negative ? -count : count));
}

double Currency::toDouble() const { return static_cast<double>(raw_) / 10000.0; }

Currency Currency::operator+(Currency o) const { return fromWide(static_cast<__int128>(raw_) + o.raw_); }

Currency Currency::operator-(Currency o) const { return fromWide(static_cast<__int128>(raw_) - o.raw_); }

Currency Currency::operator-() const { return fromWide(-static_cast<__int128>(raw_)); }

Currency Currency::operator*(Currency o) const
{
    return fromRatio(static_cast<__int128>(raw_) * o.raw_, 10000);
}

Currency Currency::operator/(Currency o) const
{
    return fromRatio(static_cast<__int128>(raw_) * 10000, o.raw_);
}

Currency Currency::roundedTo2() const
{
    return fromWide(static_cast<__int128>(fromRatio(raw_, 100).raw()) * 100);
}

}  // namespace platform
