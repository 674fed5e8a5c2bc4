// The four-decimal money type: conversion, arithmetic with its rounding and
// its overflow checks, and the halves-to-even reading of stock quantities.

#include "test_support.h"

#include "platform/amount_text.h"
#include "platform/currency.h"
#include "platform/errors.h"
#include "platform/conversions.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <vector>

using namespace platform;
using namespace convert;

TEST(Currency, ConvertsFromDoubleAtFourDecimals)
{
    const struct {
        double value;
        int64_t raw;
    } cases[] = {
        {0, 0},
        {1, 10000},
        {-1, -10000},
        {0.1, 1000},
        {1.23456, 12346},
        {1.23455, 12346},    // half away from zero, on the decimal text
        {-1.23455, -12346},
        {1.00005, 10001},    // 1.0000499999999999... in binary
        {0.00004, 0},
        {-0.00004, 0},
        {123456789.1234, 1234567891234},
        {900000000000000.0, 9000000000000000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.raw, Currency::fromDouble(c.value).raw()) << c.value;
        EXPECT_EQ(static_cast<double>(c.raw) / 10000, Currency::fromDouble(c.value).toDouble());
    }
    EXPECT_THROW(Currency::fromDouble(1e15), platform::Error);
    EXPECT_THROW(Currency::fromDouble(-1e300), platform::Error);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()), platform::Error);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::infinity()), platform::Error);
    // What it takes, it says beforehand.
    EXPECT_TRUE(Currency::holds(900000000000000.0));
    EXPECT_TRUE(Currency::holds(-922337203685477.0));
    EXPECT_FALSE(Currency::holds(950000000000000.0));
    EXPECT_FALSE(Currency::holds(-999999999999999.9));
    EXPECT_FALSE(Currency::holds(1e15));
    EXPECT_FALSE(Currency::holds(-1e20));
    EXPECT_FALSE(Currency::holds(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(Currency::holds(std::numeric_limits<double>::infinity()));
}

// The range is the 64-bit count's: 922337203685477.5807 at most. A double
// is read at 15 significant digits, so from 922337203685477.5 on it reads as
// 922337203685478, beyond it. Whatever holds takes, fromDouble takes; what
// it refuses, fromDouble throws for as an amount too large.
TEST(Currency, HoldsExactlyWhatItsRangeTakes)
{
    const double edge = 922337203685477.5;
    std::vector<double> values;
    for (const double start : {edge, -edge}) {
        double v = start;
        for (int i = 0; i < 8; ++i)
            v = std::nextafter(v, 0.0);
        for (int i = 0; i < 16; ++i, v = std::nextafter(v, start * 2))
            values.push_back(v);
    }
    values.push_back(StrToFloat(QStringLiteral("922337203685477.5807")));
    values.push_back(-StrToFloat(QStringLiteral("922337203685477.5807")));
    values.push_back(Currency::fromRaw(std::numeric_limits<int64_t>::max()).toDouble());
    int held = 0;
    for (const double v : values) {
        SCOPED_TRACE(testing::Message() << std::setprecision(20) << v);
        try {
            Currency::fromDouble(v);
            Currency::fromDoubleHalfEven(v);
            EXPECT_TRUE(Currency::holds(v));
            ++held;
        } catch (const platform::Error& e) {
            EXPECT_EQ(platform::Fault::AmountTooLarge, e.fault());
            EXPECT_FALSE(Currency::holds(v));
        }
    }
    // Both sides of the edge were tried.
    EXPECT_EQ(16, held);
    EXPECT_EQ(9223372036854770000, Currency::fromDouble(922337203685477.375).raw());
}

TEST(Currency, MultipliesAndDividesRoundingAtFourDecimals)
{
    const auto c = Currency::fromDouble;
    EXPECT_EQ(c(12.5), c(2.5) * c(5));
    EXPECT_EQ(c(0.0002), c(0.0125) * c(0.0125));    // 0.00015625 rounds up
    EXPECT_EQ(c(-0.0002), c(-0.0125) * c(0.0125));  // and away from zero
    EXPECT_EQ(c(0.0001), c(0.01) * c(0.005));       // exactly 0.00005: a tie
    EXPECT_EQ(c(-0.0001), c(0.01) * c(-0.005));
    EXPECT_EQ(c(0), c(0.01) * c(0.0049));           // 0.000049
    EXPECT_EQ(c(0.0700), c(1) * c(0.07));
    EXPECT_EQ(c(3.3333), c(10) / c(3));
    EXPECT_EQ(c(6.6667), c(20) / c(3));
    EXPECT_EQ(c(-6.6667), c(-20) / c(3));
    EXPECT_EQ(c(-6.6667), c(20) / c(-3));
    EXPECT_EQ(c(0.0001), c(0.0001) / c(2));         // 0.00005: a tie
    EXPECT_EQ(c(7), c(107) * c(7) / c(107));
    // 128-bit intermediates: the product of two large amounts is exact before
    // it is scaled back.
    EXPECT_EQ(c(800000000000000), c(400000000) * c(2000000));
    EXPECT_EQ(c(400000000), c(800000000000000) / c(2000000));
    EXPECT_THROW(c(1) / c(0), platform::Error);
    EXPECT_THROW(c(900000000000000) * c(2), platform::Error);

    Currency total;
    total += c(10.5);
    total -= c(0.25);
    EXPECT_EQ(c(10.25), total);
    EXPECT_EQ(c(-10.25), -total);
    EXPECT_LT(c(1), c(1.0001));
}

TEST(Currency, RoundsToTwoDecimalsHalfAwayFromZero)
{
    const auto c = Currency::fromDouble;
    EXPECT_EQ(c(1.24), c(1.2449).roundedTo2());
    EXPECT_EQ(c(1.25), c(1.245).roundedTo2());
    EXPECT_EQ(c(-1.25), c(-1.245).roundedTo2());
    EXPECT_EQ(c(1.25), c(1.2450).roundedTo2());
    EXPECT_EQ(c(0), c(0.0049).roundedTo2());
    EXPECT_EQ(c(7), c(6.9950).roundedTo2());
    // A line's VAT: 7% of 99.99 is 6.9993.
    EXPECT_EQ(c(7.00), (c(99.99) * c(0.07)).roundedTo2());
}

TEST(Currency, AddsAndSubtractsWithinRangeOnly)
{
    const Currency largest = Currency::fromRaw(std::numeric_limits<int64_t>::max());
    const Currency smallest = Currency::fromRaw(std::numeric_limits<int64_t>::min());
    const Currency tiny = Currency::fromRaw(1);
    EXPECT_EQ(largest, (largest - tiny) + tiny);
    EXPECT_EQ(smallest, (smallest + tiny) - tiny);
    EXPECT_THROW(largest + tiny, platform::Error);
    EXPECT_THROW(smallest - tiny, platform::Error);
    EXPECT_THROW(tiny - smallest, platform::Error);
    EXPECT_THROW(-smallest, platform::Error);

    // A failed += leaves the total as it was.
    Currency total = largest;
    EXPECT_THROW(total += tiny, platform::Error);
    EXPECT_EQ(largest, total);
    total = smallest;
    EXPECT_THROW(total -= tiny, platform::Error);
    EXPECT_EQ(smallest, total);
}

TEST(Currency, StockQuantitiesRoundHalvesToEven)
{
    const struct {
        double value;
        int64_t halfEven;
        int64_t awayFromZero;
    } cases[] = {
        {0.00005, 0, 1},
        {-0.00005, 0, -1},
        {0.00015, 2, 2},
        {0.00025, 2, 3},
        {-0.00025, -2, -3},
        {1.00005, 10000, 10001},  // a tie at 15 significant digits
        {0.000051, 1, 1},         // above the half
        {0.00004, 0, 0},
        {2.5, 25000, 25000},      // nothing to round
        {12.34565, 123456, 123457},
        {99999.99995, 1000000000, 1000000000},  // the even digit carries over
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.halfEven, Currency::fromDoubleHalfEven(c.value).raw()) << c.value;
        EXPECT_EQ(c.awayFromZero, Currency::fromDouble(c.value).raw()) << c.value;
    }
    EXPECT_THROW(Currency::fromDoubleHalfEven(1e15), platform::Error);
    EXPECT_THROW(Currency::fromDoubleHalfEven(std::numeric_limits<double>::quiet_NaN()), platform::Error);

    // Two quantities of 0.00004 add up to nothing; two of 0.00006 to 0.0002.
    EXPECT_EQ(Currency(), Currency::fromDoubleHalfEven(0.00004) + Currency::fromDoubleHalfEven(0.00004));
    EXPECT_EQ(Currency::fromRaw(2), Currency::fromDoubleHalfEven(0.00006) + Currency::fromDoubleHalfEven(0.00006));
}

TEST(Currency, ScaledDecimalsRoundAtAnyPlace)
{
    EXPECT_EQ(3, scaledDecimal(2.5, 0, Halves::AwayFromZero));
    EXPECT_EQ(2, scaledDecimal(2.5, 0, Halves::ToEven));
    EXPECT_EQ(4, scaledDecimal(3.5, 0, Halves::ToEven));
    EXPECT_EQ(-4, scaledDecimal(-3.5, 0, Halves::ToEven));
    EXPECT_EQ(101, scaledDecimal(1.005, 2, Halves::AwayFromZero));
    EXPECT_EQ(100, scaledDecimal(1.005, 2, Halves::ToEven));
    EXPECT_EQ(0, scaledDecimal(0.4, 0, Halves::AwayFromZero));
    EXPECT_THROW(scaledDecimal(1e19, 0, Halves::ToEven), platform::Error);
    EXPECT_THROW(scaledDecimal(std::numeric_limits<double>::infinity(), 2, Halves::ToEven), platform::Error);
}

// A typed amount goes into the count from its digits, never through a
// double: at 15 significant digits 92233720368547.75 would read as ...547.8.
TEST(Currency, ReadsATypedAmountFromItsDigits)
{
    const struct {
        const char* text;
        int64_t raw;
    } cases[] = {
        {"92233720368547.75", 922337203685477500},
        {"-92233720368547.75", -922337203685477500},
        {"922337203685477.5807", std::numeric_limits<int64_t>::max()},
        {"0.3", 3000},
        {" 12 ", 120000},
        {"+1.5", 15000},
        {"1.00005", 10001},   // half away from zero
        {"-1.00005", -10001},
        {"1.000049999", 10000},
        {"0.00004", 0},
        {"1.5e3", 15000000},
        {"15E-5", 2},
        {"6e-5", 1},
        {"6e-6", 0},
        {"000000000000000000000012.5", 125000},
        {".5", 5000},
        {"5.", 50000},
        {"0e999", 0},
    };
    for (const auto& c : cases) {
        const std::optional<Currency> read = platform::amountFromText(QString::fromLatin1(c.text));
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(c.raw, read->raw()) << c.text;
    }
    for (const char* refused : {"", "abc", "1,000", "1.2.3", "NaN", "Inf", "922337203685477.5808",
                                "-922337203685477.5809", "1e15", "1e400", "9999999999999999999999"})
        EXPECT_FALSE(platform::amountFromText(QString::fromLatin1(refused)).has_value()) << refused;
}
