#pragma once
// Text, number and date conversions with the exact behaviour the screens rely
// on: trimming, reading whole and decimal numbers, formatting amounts with the
// screens' masks, "DD/MM/YYYY" dates and their YYYYMMDD keys. The
// conversions that can fail throw platform::ConvertError with a message that
// quotes the text ("\"abc\" is an invalid float"), which the standard error
// box shows.

#include "platform/errors.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>

namespace convert {

// Trim: removes leading and trailing characters <= ' ' (blanks and control
// characters), nothing else.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// StrToInt: leading blanks or tabs, an optional sign, then decimal digits, or
// hexadecimal ones after "$", "x" or "0x" ("%" binary, "&" octal), nothing
// after them; else ConvertError "\"<text>\" is an invalid integer". A value
// out of range is invalid; a hexadecimal one may fill all the bits
// ("$FFFFFFFF" is -1).
int StrToInt(const QString& s);
int64_t StrToInt64(const QString& s);
// TryStrToInt / StrToIntDef: the same reading without the exception.
bool TryStrToInt(const QString& s, int& value);
int StrToIntDef(const QString& s, int def);

// StrToFloat: decimal separator ".", optional sign, digits, optional exponent;
// leading and trailing blanks allowed; else ConvertError
// "\"<text>\" is an invalid float". An empty text, a thousands separator
// ("1,000"), "Inf"/"NaN" and a value beyond the double range are invalid.
double StrToFloat(const QString& s);
bool TryStrToFloat(const QString& s, double& value);

// IntToStr, FloatToStr (general format: 15 significant digits, trailing zeros
// dropped, "0" for 0, "." as decimal separator, no thousands separator; an
// exponent "1E20", "1.5E-5" when the exponent is 15 or more or below -4).
QString IntToStr(int64_t v);
QString FloatToStr(double v);

// FormatFloat with the masks the screens use: "0" (a digit always shown), "#"
// (a digit shown when significant), "." (the decimal point, left out when no
// decimal digit is shown), "," in the integer part (thousands separators every
// three digits, wherever the comma stands), literal text in '...' or "..." and
// any other character as itself; sections separated by ";"
// (positive;negative;zero; the negative section brings its own sign). The
// value is first taken to 15 significant digits, then rounded half away from
// zero at the mask's decimals (1.005 with "0.00" gives "1.01"). A negative
// value gets a leading "-" unless it rounds to zero. Exponent masks ("0.0E+00")
// are not supported. An empty mask gives FloatToStr.
// FormatFloat("##,###,##0.00", 1234.5) == "1,234.50";
// FormatFloat("##,###,##0.00", 0) == "0.00"; FormatFloat("000", 7) == "007";
// FormatFloat("#", 0) == "".
QString FormatFloat(const QString& mask, double v);

// How a value exactly halfway between two results is rounded.
enum class Halves { AwayFromZero, ToEven };

// `v` taken to 15 significant digits and rounded at `decimals` decimals, as a
// whole count of 10^-decimals (2.5 at 0 decimals is 3 away from zero, 2 to
// even). The fixed-point types build on it. A result beyond 64 bits, a NaN
// and an infinity throw platform::Error.
int64_t scaledDecimal(double v, int decimals, Halves halves);

// Dates as "DD/MM/YYYY" text (the program's short date format with "/").
// StrToDate accepts d/m/yyyy with one- or two-digit day and month and a
// four-digit year (a two-digit year is taken as 20yy), blanks around it
// ignored; anything else, or a day that does not exist, throws ConvertError
// "\"<text>\" is not a valid date".
QDate StrToDate(const QString& s);
bool TryStrToDate(const QString& s, QDate& date);
// A date as a clerk types it into a date field: eight digits "DDMMYYYY", or
// day, month and year between "/" with a one- or two-digit day and month and
// a four-digit year ("5/3/2027"), blanks around it ignored; the year 1900 to
// 9999. Anything else, a day the calendar lacks ("31/02/2027") included, is
// no date: nothing is ever read as another day.
std::optional<QDate> typedDate(const QString& text);
// DateToStr: "DD/MM/YYYY", both zero-filled.
QString DateToStr(const QDate& d);
// Date() / Time(): today's date and the time of day, through a clock that
// tests can set.
QDate Date();
QTime Time();
// Fixes the date the program reads (tests only); the time of day stays real.
// An invalid date restores the real date.
void setToday(const QDate& d);
// Fixes both the date and the time of day (tests only); an invalid value
// restores the real clock.
void setNow(const QDateTime& dt);
// "hh:mm:ss" of a time.
QString TimeToStr(const QTime& t);

// The range key of a date text "DD/MM/YYYY": "YYYYMMDD", built from the text's
// characters (positions 7-10, 4-5, 1-2) the way the SQL expressions build it.
QString dateKey(const QString& ddmmyyyy);

}  // namespace convert
