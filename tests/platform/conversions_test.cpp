/*
 * Checks the conversions between text and integers, floats, dates and times, mostly through tables
 * whose rows pair an input with its expected result, where an empty optional or an invalid QDate
 * marks a text that must be refused. A row of the integer, float or day/month/year tables goes
 * through both the Try form, which reports failure by its return, and the throwing form, so the
 * two cannot drift apart. convertErrorOf turns what the throwing form raises into text, which lets
 * a refusal be compared word for word. The conversions keep no state between rows, but the clock
 * does: a date or time set for it stays until it is cleared, so the last test ends by clearing it.
 */
#include "test_support.h"

#include "platform/errors.h"
#include "platform/conversions.h"

#include <limits>
#include <optional>

using namespace convert;

namespace {

// The message of the ConvertError `fn` throws, or "" when it throws none.
template <typename Fn>
QString convertErrorOf(Fn fn)
{
    // An exception of another type is not caught here and fails the calling test. The messages
    // expected by the callers are never empty, so a conversion that wrongly succeeds returns ""
    // and shows up as a mismatch.
    try {
        fn();
    } catch (const platform::ConvertError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

TEST(ConvertTrim, RemovesBlanksAndControlCharactersOnly)
{
    // The \x01 sits between two blanks, so the trim has to go on through a mix of blanks and
    // control characters; the blank between a and b stays.
    EXPECT_QSTRING_EQ("a b", Trim(" \t\r\n a b \x01 "));
    // The one-sided trims leave the other end untouched, tab included.
    EXPECT_QSTRING_EQ("a b \t", TrimLeft("  a b \t"));
    EXPECT_QSTRING_EQ("\t a b", TrimRight("\t a b  "));
    EXPECT_QSTRING_EQ("", Trim("   "));
    // A no-break space and Thai text are not blanks.
    EXPECT_QSTRING_EQ(QString::fromUtf8("\u00a0ห้อง"), Trim(QString::fromUtf8(" \u00a0ห้อง ")));
}

TEST(ConvertStrToInt, ReadsDecimalAndPrefixedText)
{
    // The prefix chooses the base: $, 0x and X read hexadecimal, % binary and & octal, so "&17" is
    // 1*8 + 7 = 15. A sign goes before the prefix, as in "-$10". Decimal text must fit the signed
    // range, while hexadecimal may use all 32 bits: "$FFFFFFFF" is -1, but "2147483648" and the
    // 33-bit "$100000000" are refused.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+7", 7},
        {"  12", 12},       // leading blanks and tabs are skipped
        {"\t12", 12},
        {"007", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"X10", 16},
        {"-$10", -16},
        {"%101", 5},
        {"&17", 15},
        {"$FFFFFFFF", -1},  // hexadecimal may fill every bit
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},  // out of range
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12 ", std::nullopt},         // nothing may follow the digits
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$G", std::nullopt},
        {"%102", std::nullopt},
        {"1,000", std::nullopt},
        {"\xe0\xb9\x91", std::nullopt},  // a Thai digit
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // No row expects -999 or the default -5 used below, so neither can be mistaken for a
        // number that was read.
        int value = -999;
        EXPECT_EQ(c.value.has_value(), TryStrToInt(text, value)) << c.text;
        // On refused text the variable must still hold -999: a failed TryStrToInt leaves its
        // output as it was.
        EXPECT_EQ(c.value.value_or(-999), value) << c.text;
        EXPECT_EQ(c.value.value_or(-5), StrToIntDef(text, -5)) << c.text;
        // The message quotes the text exactly as given, blanks included: "12 " is reported with
        // its trailing blank.
        if (c.value)
            EXPECT_EQ(*c.value, StrToInt(text)) << c.text;
        else
            EXPECT_QSTRING_EQ("\"" + text + "\" is an invalid integer",
                              convertErrorOf([&] { StrToInt(text); }));
    }
}

TEST(ConvertStrToInt, SixtyFourBitsHaveTheirOwnRange)
{
    // One more than the largest 32-bit int, so a value passing through an int on the way would be
    // caught here.
    EXPECT_EQ(int64_t{2147483648}, StrToInt64("2147483648"));
    EXPECT_EQ(std::numeric_limits<int64_t>::max(), StrToInt64("9223372036854775807"));
    EXPECT_EQ(std::numeric_limits<int64_t>::min(), StrToInt64("-9223372036854775808"));
    // Sixteen F digits fill 64 bits and give -1. The eight of the next line leave the upper half
    // zero and give 4294967295, where StrToInt reads the same text as -1.
    EXPECT_EQ(int64_t{-1}, StrToInt64("$FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(int64_t{4294967295}, StrToInt64("$FFFFFFFF"));
    // The first two lie one step beyond either end of the range, and the third is 2^64, which
    // needs a 65th bit.
    for (const char* text : {"9223372036854775808", "-9223372036854775809",
                             "$10000000000000000", "99999999999999999999", "x"})
        EXPECT_QSTRING_EQ(QString("\"%1\" is an invalid integer").arg(text),
                          convertErrorOf([&] { StrToInt64(text); }));
}

TEST(ConvertStrToFloat, ReadsDecimalTextWithAPoint)
{
    // Unlike the integers, a float may have blanks after it as well as before. The two ends of the
    // range differ: 1e-400 is too small and becomes zero, 1e400 is too large and is refused rather
    // than turned into infinity.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0.0},
        {"1.5", 1.5},
        {"-2.25", -2.25},
        {"+3", 3.0},
        {" 4.5 ", 4.5},  // blanks around the number are allowed
        {"\t7\r\n", 7.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"2e+2", 200.0},
        {"1e-400", 0.0},       // below the smallest double: zero
        {"0.1", 0.1},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1,000", std::nullopt},  // the thousands separator is refused
        {"1,5", std::nullopt},
        {"1 000", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"12abc", std::nullopt},
        {"$10", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"NaN", std::nullopt},
        {"1e400", std::nullopt},  // beyond the double range
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        double value = -999;
        EXPECT_EQ(c.value.has_value(), TryStrToFloat(text, value)) << c.text;
        // The comparison is exact, with no tolerance: the text must give the same double as the
        // literal in the table.
        if (c.value)
            EXPECT_EQ(*c.value, StrToFloat(text)) << c.text;
        else
            EXPECT_QSTRING_EQ("\"" + text + "\" is an invalid float",
                              convertErrorOf([&] { StrToFloat(text); }));
    }
}

TEST(ConvertFloatToStr, WritesTheGeneralFormatWithFifteenDigits)
{
    // The value is rounded to 15 significant digits before the notation is chosen. 123456789012345
    // has 15 digits before the point and is written out, 1e15 would need 16 and gets an exponent;
    // on the small side 0.0001 is still plain and 0.00001 becomes 1E-5. Hence 999999999999999.9
    // first rounds up to 1e15 and then comes out as "1E15". Negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},  // 0.30000000000000004 at 15 digits
        {1234567.5, "1234567.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1.5e20, "-1.5E20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.25e-7, "1.25E-7"},
        {999999999999999.9, "1E15"},  // rounding carries into a new digit
    };
    for (const auto& c : cases)
        EXPECT_QSTRING_EQ(c.text, FloatToStr(c.value)) << c.value;
    // The smallest 64-bit value has no positive counterpart, so writing it by negating first would
    // overflow.
    EXPECT_QSTRING_EQ("-9223372036854775808", IntToStr(std::numeric_limits<int64_t>::min()));
    EXPECT_QSTRING_EQ("42", IntToStr(42));
}

TEST(ConvertFormatFloat, FormatsWithTheScreensMasks)
{
    // A 0 forces a digit, a # shows one only where it is needed, and a comma anywhere among the
    // digits turns on grouping by thousands. Digits fill the mask from the right and extra ones
    // spill over at the left, so 123456 in "000-000" gives "123-456". Sections between ";" serve
    // positive, negative and zero values: -5 in "(0.00)" drops its minus because that section
    // brings its own mark, and 0.001 takes the zero section because it rounds to 0.00.
    const struct {
        const char* mask;
        double value;
        const char* text;
    } cases[] = {
        {"##,###,##0.00", 1234.5, "1,234.50"},
        {"##,###,##0.00", 0, "0.00"},
        {"##,###,##0.00", 0.5, "0.50"},
        {"##,###,##0.00", 999.999, "1,000.00"},
        {"##,###,##0.00", 1234567.891, "1,234,567.89"},
        {"##,###,##0.00", -1234567.891, "-1,234,567.89"},
        {"##,###,##0.00", 1234567890123.0, "1,234,567,890,123.00"},  // more digits than the mask
        {"###,###,##0.00", 100, "100.00"},
        {"###,###,##0.00", -0.5, "-0.50"},
        {"#,##0.00", 1000000, "1,000,000.00"},
        {"#,##0.00", 999, "999.00"},
        {"0.00", 2.345, "2.35"},
        {"0.00", -2.345, "-2.35"},  // half away from zero
        {"0.00", 1.005, "1.01"},    // 1.00499999999999989... is 1.005 at 15 digits
        {"0.00", 0.125, "0.13"},
        {"0.00", -0.004, "0.00"},   // rounds to zero: no sign
        {"0.00", 1e20, "100000000000000000000.00"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.4, "0"},
        {"000000", 42, "000042"},
        {"000000", 1234567, "1234567"},
        {"000000000.00", 12.345, "000000012.35"},
        {"########0.00", -7, "-7.00"},
        {"#", 0, ""},
        {"#", 5, "5"},
        {"#", 12.5, "13"},
        {"#.##", 0.5, ".5"},
        {"0.##", 1, "1"},
        {"0.0#", 1.25, "1.25"},
        {"0.0#", 1.2, "1.2"},
        {"0.0#", 1, "1.0"},
        {"#,000000", 1, "000,001"},
        {"'Total: '0.00", 3, "Total: 3.00"},
        {"\"Baht\" #,##0", 1500, "Baht 1,500"},
        {"0.00 'x;y'", 1, "1.00 x;y"},  // a quoted ";" is text, not a section
        {"000-000", 123456, "123-456"},
        {"0.00;(0.00)", -5, "(5.00)"},
        {"0.00;(0.00)", 5, "5.00"},
        {"0.00;(0.00);'nil'", 0, "nil"},
        {"0.00;(0.00);'nil'", 0.001, "nil"},
        {"0.00;;'nil'", -5, "-5.00"},  // an empty section falls back to the first
        {"", 2.5, "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_QSTRING_EQ(c.text, FormatFloat(c.mask, c.value)) << c.mask << " " << c.value;
}

TEST(ConvertDates, ReadsDayMonthYearText)
{
    // Day and month take one or two digits, the year two or four. A two-digit year is counted from
    // 2000, so 99 means 2099, not 1999. Blanks around the whole date are ignored, but blanks in
    // place of the parts make no date.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"05/12/2026", QDate(2026, 12, 5)},
        {"5/1/2026", QDate(2026, 1, 5)},
        {"05/1/2026", QDate(2026, 1, 5)},
        {"31/12/1999", QDate(1999, 12, 31)},
        {"29/02/2024", QDate(2024, 2, 29)},   // leap year
        {"29/02/2000", QDate(2000, 2, 29)},
        {"1/2/26", QDate(2026, 2, 1)},        // two-digit year
        {"1/2/99", QDate(2099, 2, 1)},
        {" 05/12/2026 ", QDate(2026, 12, 5)},
        {"29/02/2026", QDate()},  // not a leap year
        {"29/02/1900", QDate()},
        {"29/02/2100", QDate()},  // a century not divisible by 400
        {"31/12/9999", QDate(9999, 12, 31)},
        {"31/04/2026", QDate()},  // April has 30 days
        {"00/01/2026", QDate()},
        {"01/13/2026", QDate()},
        {"01/00/2026", QDate()},
        {"32/01/2026", QDate()},
        {"01/01/0000", QDate()},
        {"", QDate()},
        {"  /  /    ", QDate()},
        {"05-12-2026", QDate()},
        {"05/12", QDate()},
        {"05/12/2026/1", QDate()},
        {"005/12/2026", QDate()},
        {"05/12/202", QDate()},
        {"05/12/20266", QDate()},
        {"5a/12/2026", QDate()},
        {"+5/12/2026", QDate()},
        {"2026/12/05", QDate()},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // A default QDate is invalid, which is also how the table marks refused text, so isValid()
        // gives the expected return directly.
        QDate date;
        EXPECT_EQ(c.date.isValid(), TryStrToDate(text, date)) << c.text;
        if (c.date.isValid())
            EXPECT_EQ(c.date, StrToDate(text)) << c.text;
        else
            EXPECT_QSTRING_EQ("\"" + text + "\" is not a valid date",
                              convertErrorOf([&] { StrToDate(text); }));
    }
}

// A date as a clerk types it: eight digits, or day, month and year between
// "/"; whatever is not a whole calendar day of the years 1900 to 9999 is no
// date, never another day.
TEST(ConvertDates, ReadsADateAsTheClerkTypesIt)
{
    // typedDate differs from StrToDate in two ways seen here: eight digits without "/" are read as
    // two for the day, two for the month and four for the year, so "20012027" is 20 January 2027,
    // and a two-digit year such as "05/03/27" is refused instead of being completed.
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {
        {"20012027", QDate(2027, 1, 20)},
        {"05/03/2027", QDate(2027, 3, 5)},
        {"5/3/2027", QDate(2027, 3, 5)},
        {"05/3/2027", QDate(2027, 3, 5)},
        {"5/03/2027", QDate(2027, 3, 5)},
        {" 07/03/2028 ", QDate(2028, 3, 7)},
        {"29022028", QDate(2028, 2, 29)},
        {"01/01/1900", QDate(1900, 1, 1)},
        {"31129999", QDate(9999, 12, 31)},
        // Days the calendar lacks.
        {"31/02/2027", QDate()},
        {"29022027", QDate()},
        {"31/04/2027", QDate()},
        {"00/01/2027", QDate()},
        {"20/13/2027", QDate()},
        {"20/00/2027", QDate()},
        {"32012027", QDate()},
        // Years out of range.
        {"31/12/1899", QDate()},
        {"01010000", QDate()},
        {"01/01/0000", QDate()},
        {"01/01/10000", QDate()},
        // Parts missing or too many.
        {"", QDate()},
        {"05/03", QDate()},
        {"05/03/", QDate()},
        {"05/03/27", QDate()},
        {"050327", QDate()},
        {"2001202", QDate()},
        {"200120271", QDate()},
        {"005/03/2027", QDate()},
        {"05/03/2027/", QDate()},
        {"//2027", QDate()},
        // Other marks and other digits.
        {"05-03-2027", QDate()},
        {"05.03.2027", QDate()},
        {"2027/03/05", QDate()},
        {"+5/3/2027", QDate()},
        {"๐๕๐๓๒๐๒๗", QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> date = typedDate(QString::fromUtf8(c.typed));
        EXPECT_EQ(c.date.isValid(), date.has_value()) << c.typed;
        // A failed EXPECT does not stop the test, so the optional must be tested again before it
        // is read.
        if (date && c.date.isValid()) {
            // Compared as text, so a mismatch is reported as day/month/year.
            EXPECT_QSTRING_EQ(DateToStr(c.date), DateToStr(*date)) << c.typed;
        }
    }
}

TEST(ConvertDates, WritesDayMonthYearTextAndItsKey)
{
    EXPECT_QSTRING_EQ("05/01/2026", DateToStr(QDate(2026, 1, 5)));
    EXPECT_QSTRING_EQ("31/12/1999", DateToStr(QDate(1999, 12, 31)));
    EXPECT_QSTRING_EQ("09:05:07", TimeToStr(QTime(9, 5, 7)));
    // Milliseconds are cut off, not rounded, or this would run over into the next day.
    EXPECT_QSTRING_EQ("23:59:59", TimeToStr(QTime(23, 59, 59, 999)));

    // The key takes characters 7 to 10, then 4 and 5, then 1 and 2, which puts the year first and
    // makes plain text order follow the calendar.
    EXPECT_QSTRING_EQ("20261205", dateKey("05/12/2026"));
    // DateToStr pads day and month to two digits, which the fixed positions rely on; the unpadded
    // date further down shows what comes out otherwise.
    EXPECT_QSTRING_EQ("20260105", dateKey(DateToStr(QDate(2026, 1, 5))));
    // Built from text positions, as the SQL expressions build it.
    EXPECT_QSTRING_EQ("26/25/", dateKey("5/1/2026"));
    EXPECT_QSTRING_EQ("", dateKey(""));
    // Keys order as the dates do.
    EXPECT_LT(dateKey("31/12/2025"), dateKey("01/01/2026"));
}

TEST(ConvertDates, TheClockCanBeSet)
{
    setToday(QDate(2026, 2, 28));
    EXPECT_EQ(QDate(2026, 2, 28), Date());
    // setNow replaces the day set by setToday above and fixes the time as well.
    setNow(QDateTime(QDate(2024, 2, 29), QTime(9, 5, 7)));
    EXPECT_EQ(QDate(2024, 2, 29), Date());
    EXPECT_EQ(QTime(9, 5, 7), Time());
    EXPECT_QSTRING_EQ("29/02/2024", DateToStr(Date()));

    // A null QDateTime hands both date and time back to the system clock.
    setNow(QDateTime());
    EXPECT_EQ(QDate::currentDate(), Date());
    // The two readings are taken one after the other and may fall on either side of a second,
    // hence the tolerance.
    EXPECT_LE(std::abs(Time().secsTo(QTime::currentTime())), 1);
    // A day is set again first, because the clock is already running freely here and clearing it
    // would otherwise prove nothing.
    setToday(QDate(2026, 1, 1));
    setToday(QDate());
    EXPECT_EQ(QDate::currentDate(), Date());
}
