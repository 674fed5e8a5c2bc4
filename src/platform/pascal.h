#pragma once
// Text, number and date conversions with the exact behaviour the screens rely
// on (the Pascal run-time's Trim, StrToInt, StrToFloat, FormatFloat, ...).
// The conversions that can fail throw platform::ConvertError with the
// run-time's message, which the standard error box shows.

#include "platform/errors.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace pascal {

// Trim: removes leading and trailing characters <= ' ' (blanks and control
// characters), nothing else.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// StrToInt: leading blanks, an optional sign and decimal digits (or "$"/"0x"
// hexadecimal), nothing after them; else ConvertError
// "\"<text>\" is an invalid integer".
int StrToInt(const QString& s);
int64_t StrToInt64(const QString& s);
// TryStrToInt / StrToIntDef.
bool TryStrToInt(const QString& s, int& value);
int StrToIntDef(const QString& s, int def);

// StrToFloat: decimal separator ".", optional sign, digits, optional exponent;
// leading and trailing blanks allowed; else ConvertError
// "\"<text>\" is an invalid float". An empty text is invalid.
double StrToFloat(const QString& s);
bool TryStrToFloat(const QString& s, double& value);

// IntToStr, FloatToStr (shortest text that reads back, "0" for 0, no
// thousands separator, "." as decimal separator, up to 15 significant digits).
QString IntToStr(int64_t v);
QString FloatToStr(double v);

// FormatFloat with the masks the screens use: "0", "#", ".", "," (thousands
// separator when it appears in the integer part), literal text; sections
// separated by ";" (positive;negative;zero). Rounds half away from zero.
// FormatFloat("##,###,##0.00", 1234.5) == "1,234.50";
// FormatFloat("##,###,##0.00", 0) == "0.00"; FormatFloat("000", 7) == "007".
QString FormatFloat(const QString& mask, double v);

// Four-decimal fixed-point money (the Currency type): a 64-bit count of
// ten-thousandths. Conversions from double round half away from zero to four
// decimals; * and / round their result the same way.
class Currency {
public:
    constexpr Currency() = default;
    static Currency fromDouble(double v);
    static constexpr Currency fromRaw(int64_t tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }
    double toDouble() const;
    constexpr int64_t raw() const { return raw_; }

    Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    Currency operator-() const { return fromRaw(-raw_); }
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
    auto operator<=>(const Currency&) const = default;

    // Rounded to two decimals (half away from zero), as the VAT of a line is.
    Currency roundedTo2() const;

private:
    int64_t raw_ = 0;
};

// Dates as "DD/MM/YYYY" text (the program's short date format with "/").
// StrToDate accepts d/m/yyyy with one- or two-digit day and month and a
// four-digit year (a two-digit year is taken as 20yy); anything else, or a day
// that does not exist, throws ConvertError "\"<text>\" is not a valid date".
QDate StrToDate(const QString& s);
bool TryStrToDate(const QString& s, QDate& date);
// DateToStr: "DD/MM/YYYY", both zero-filled.
QString DateToStr(const QDate& d);
// Date() / Now(): today's date and the time of day, through a clock that
// tests can set.
QDate Date();
QTime Time();
// Sets the clock the program reads (tests only); an invalid value restores the
// real clock.
void setToday(const QDate& d);
// "hh:mm:ss" of a time.
QString TimeToStr(const QTime& t);

// The range key of a date text "DD/MM/YYYY": "YYYYMMDD", built from the text's
// characters (positions 7-10, 4-5, 1-2) the way the SQL expressions build it.
QString dateKey(const QString& ddmmyyyy);

}  // namespace pascal
