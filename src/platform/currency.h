#pragma once
// Four-decimal fixed-point money (the Currency type): a 64-bit count of
// ten-thousandths. A double is taken to 15 significant digits, then rounded
// half away from zero to four decimals; * and / round their exact result the
// same way. A result beyond the range (of any operation), a NaN and a
// division by zero throw platform::Error.

#include <cstdint>

namespace platform {

class Currency {
public:
    constexpr Currency() = default;
    static Currency fromDouble(double v);
    // Whether fromDouble takes `v`: a number within the range, below
    // 922337203685477.5 either way. The one range of every amount the
    // documents and registers accept.
    static bool holds(double v);
    // A stock quantity read from a line: the same four decimals, but a value
    // exactly halfway rounds to the even last digit (0.00005 gives 0,
    // 0.00015 gives 0.0002), as quantities are summed for stock on hand.
    static Currency fromDoubleHalfEven(double v);
    static constexpr Currency fromRaw(int64_t tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }
    // numerator / denominator ten-thousandths rounded half away from zero:
    // a figure computed exactly in wide integers and rounded once. A zero
    // denominator and a result beyond the range throw.
    static Currency fromRatio(__int128 numerator, __int128 denominator);
    double toDouble() const;
    constexpr int64_t raw() const { return raw_; }

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    auto operator<=>(const Currency&) const = default;

    // Rounded to two decimals (half away from zero), as the VAT of a line is.
    Currency roundedTo2() const;

private:
    int64_t raw_ = 0;
};

}  // namespace platform
