/*
 * Does money arithmetic on a 64-bit count of ten-thousandths. Doubles enter through
 * fromDoubleRounding, which leaves the decimal rounding to convert::scaledDecimal. The operators
 * compute in __int128, where two 64-bit counts cannot overflow, and pass through fromWide, which
 * throws if the result no longer fits. Multiplication, division and rounding to two decimals share
 * fromRatio, so they round halves alike.
 */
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
    // NaN is tested first because holds refuses it too, and it would then be reported as an
    // overflow.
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
    // Rounds the magnitude and puts the sign back after, so halves go away from zero on both
    // sides: -5 / 2 gives 2 remainder 1, hence -3.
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

double Currency::toDouble() const { return static_cast<double>(raw_) / 10000.0; }

Currency Currency::operator+(Currency o) const { return fromWide(static_cast<__int128>(raw_) + o.raw_); }

Currency Currency::operator-(Currency o) const { return fromWide(static_cast<__int128>(raw_) - o.raw_); }

Currency Currency::operator-() const { return fromWide(-static_cast<__int128>(raw_)); }

Currency Currency::operator*(Currency o) const
{
    // The raw product counts 10^-8: 1.5 * 2.5 is 15000 * 25000 = 375000000, and dividing by 10000
    // gives 37500, or 3.75.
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
