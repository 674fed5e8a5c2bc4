/*
 * Converts text to integers, doubles and dates and back, with parsing and rounding rules of its
 * own. Decimal output and fixed-point scaling start from the 15 significant digits of
 * significant15, which roundedAt then rounds as text, so binary residue below those digits does
 * not reach the result. FormatFloat splits its mask into sections, picks one by the value's sign,
 * rounds to that section's decimals and lets the section lay out the digits. The Try readers leave
 * their output untouched when they fail. The clock functions share two overrides, fixedDate and
 * fixedTime, kept for the whole process.
 */
#include "platform/conversions.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace convert {
namespace {

bool isBlank(QChar c) { return c.unicode() <= ' '; }

// ---------------------------------------------------------------- integers

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    // 99 is above every base in use (at most 16), so the digit >= base test in valInteger refuses
    // any other character, a trailing blank included.
    return 99;
}

// Reads a signed integer of `bits` (32 or 64) bits: decimal, or hexadecimal,
// binary or octal after its prefix. A value that does not fit is refused
// rather than wrapped.
std::optional<int64_t> valInteger(const QString& s, int bits)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    if (i >= n)
        return std::nullopt;
    bool negative = false;
    if (s[i] == u'-') {
        negative = true;
        ++i;
    } else if (s[i] == u'+') {
        ++i;
    }
    unsigned base = 10;
    if (i < n) {
        switch (s[i].unicode()) {
        case u'$': case u'x': case u'X': base = 16; ++i; break;
        case u'%': base = 2; ++i; break;
        case u'&': base = 8; ++i; break;
        // Only "0x" is consumed; a plain leading "0" stays to be read as a digit, so "0" alone
        // gives 0 and "010" gives 10, not octal.
        case u'0':
            if (i + 1 < n && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
                base = 16;
                i += 2;
            }
            break;
        default: break;
        }
    }
    if (i >= n)
        return std::nullopt;

    const uint64_t unsignedMax = bits == 64 ? std::numeric_limits<uint64_t>::max()
                                            : std::numeric_limits<uint32_t>::max();
    const uint64_t signedMax = unsignedMax >> 1;
    // A hexadecimal (binary, octal) value may fill every bit of the type.
    const uint64_t limit = negative ? signedMax + 1 : (base == 10 ? signedMax : unsignedMax);
    uint64_t value = 0;
    for (; i < n; ++i) {
        const unsigned digit = static_cast<unsigned>(digitValue(s[i]));
        // Tests value * base + digit <= limit without computing it, since at 64 bits the product
        // could wrap. For a positive 32-bit decimal, after 214748364 a 7 passes because
        // (2147483647 - 7) / 10 is 214748364, while an 8 gives 214748363 and is refused.
        if (digit >= base || value > (limit - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    // Negates in unsigned arithmetic, where wrapping is defined; this also reaches the lowest
    // value, whose magnitude has no positive signed counterpart.
    if (negative)
        return static_cast<int64_t>(0 - value);
    if (bits == 32)
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<int64_t>(value);
}

[[noreturn]] void invalidInteger(const QString& s)
{
    throw platform::ConvertError(QStringLiteral("\"%1\" is an invalid integer").arg(s));
}

// ---------------------------------------------------------------- decimals

// A double as its first 15 significant decimal digits (correctly rounded) and
// the power of ten of the first digit: the decimal text every format
// starts from. 0 is fifteen "0" with power 0.
struct Significant {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// v must be finite, as the callers check first: an infinity or NaN has no digits to cut out.
// Rounding here also removes binary residue: 1.005 is held as slightly less than 1.005, yet gives
// "100500000000000" with exponent 0.
Significant significant15(double v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                      std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);  // "d.<14 digits>e+XX"
    Significant s;
    s.negative = std::signbit(v) && v != 0;
    s.digits = text.substr(0, 1) + text.substr(2, 14);
    s.exponent = std::atoi(text.c_str() + text.find('e') + 1);
    return s;
}

// A value rounded at `decimals` decimals (halves away from zero unless asked
// otherwise), as digit texts:
// the integer digits without leading zeros ("" for none) and exactly
// `decimals` fraction digits.
struct Fixed {
    bool negative = false;
    QString integer;
    QString fraction;
    bool isZero() const
    {
        return integer.isEmpty() && std::all_of(fraction.begin(), fraction.end(),
                                                [](QChar c) { return c == u'0'; });
    }
};

// decimals must not be negative, since it becomes the length of the fraction.
Fixed roundedAt(double v, int decimals, Halves halves = Halves::AwayFromZero)
{
    Significant s = significant15(v);
    // For 1.005 at 2 decimals, keep is 0 + 1 + 2 = 3: "100" stays and the 5 after it decides. When
    // keep is 15 or more there is nothing to round, and zeros are added below.
    const int keep = s.exponent + 1 + decimals;  // digits at or above 10^-decimals
    // The value is under a tenth of the last unit (0.0004 at 2 decimals gives -1), too small to
    // round up.
    if (keep < 0) {
        s.digits.clear();
    } else if (keep < static_cast<int>(s.digits.size())) {
        const size_t at = static_cast<size_t>(keep);
        bool up = s.digits[at] >= '5';
        // A 5 is an exact half only if nothing but zeros follows: 2.5 stays 2, 3.5 becomes 4, and
        // 2.51 still goes up. With no digit kept, the part before the 5 is 0 and counts as even.
        if (halves == Halves::ToEven && s.digits[at] == '5'
            && s.digits.find_first_not_of('0', at + 1) == std::string::npos) {
            const bool lastKeptOdd = keep > 0 && (s.digits[at - 1] - '0') % 2 == 1;
            up = lastKeptOdd;
        }
        s.digits.resize(static_cast<size_t>(keep));
        if (up) {
            // Carries through trailing nines. 9.996 at 2 decimals keeps "999", which turns to
            // "000"; the inserted 1 and the raised exponent make it 10.00. With keep at 0 there is
            // no digit to raise, so 0.006 becomes just the inserted 1, one place higher, hence
            // 0.01.
            int i = keep - 1;
            while (i >= 0 && s.digits[static_cast<size_t>(i)] == '9')
                s.digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++s.digits[static_cast<size_t>(i)];
            } else {
                s.digits.insert(s.digits.begin(), '1');
                ++s.exponent;
            }
        }
    }
    // Lay the digits out around the decimal point.
    std::string integer;
    std::string fraction;
    if (s.exponent >= 0) {
        const size_t intCount = static_cast<size_t>(s.exponent) + 1;
        integer = s.digits.substr(0, std::min(intCount, s.digits.size()));
        integer.resize(intCount, '0');
        if (s.digits.size() > intCount)
            fraction = s.digits.substr(intCount);
    } else {
        fraction = std::string(static_cast<size_t>(-s.exponent - 1), '0') + s.digits;
    }
    fraction.resize(static_cast<size_t>(decimals), '0');
    const size_t firstSignificant = integer.find_first_not_of('0');
    integer = firstSignificant == std::string::npos ? std::string() : integer.substr(firstSignificant);

    Fixed f;
    f.integer = QString::fromLatin1(integer);
    f.fraction = QString::fromLatin1(fraction);
    // Needs both digit texts set first: -0.001 at 2 decimals has become 0.00 and loses its sign.
    f.negative = s.negative && !f.isZero();
    return f;
}

QString nonFinite(double v)
{
    if (std::isnan(v))
        return QStringLiteral("Nan");
    return v > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
}

// ---------------------------------------------------------------- FormatFloat

// One section of a FormatFloat mask.
struct MaskSection {
    enum class Kind { Zero, Hash, Literal };
    struct Item {
        Kind kind;
        QString text;
    };
    QList<Item> integerItems;
    QList<Item> fractionItems;
    bool thousands = false;

    static MaskSection parse(const QString& mask)
    {
        MaskSection m;
        bool inFraction = false;
        for (qsizetype i = 0; i < mask.size(); ++i) {
            const QChar c = mask[i];
            QList<Item>& items = inFraction ? m.fractionItems : m.integerItems;
            if (c == u'\'' || c == u'"') {
                // A quote left open makes the rest of the mask literal. Setting i to the closing
                // quote lets the loop's own increment step past it.
                const qsizetype close = mask.indexOf(c, i + 1);
                const qsizetype end = close < 0 ? mask.size() : close;
                items.append({Kind::Literal, mask.mid(i + 1, end - i - 1)});
                i = end;
            } else if (c == u'0' || c == u'#') {
                items.append({c == u'0' ? Kind::Zero : Kind::Hash, {}});
            } else if (c == u'.' && !inFraction) {
                inFraction = true;
            } else if (c == u',') {
                // Commas add no item: one before the point turns grouping on, one after it has no
                // effect.
                m.thousands = m.thousands || !inFraction;
            } else {
                items.append({Kind::Literal, QString(c)});
            }
        }
        return m;
    }

    static qsizetype placeholders(const QList<Item>& items)
    {
        return std::count_if(items.begin(), items.end(),
                             [](const Item& it) { return it.kind != Kind::Literal; });
    }

    // Integer digits always shown: the placeholders from the first "0" on.
    qsizetype minimumIntegerDigits() const
    {
        // "##0" gives 1, "000" gives 3 and "#0#" gives 2, as a "#" after a "0" is forced too.
        qsizetype count = 0;
        bool seenZero = false;
        for (const Item& it : integerItems) {
            seenZero = seenZero || it.kind == Kind::Zero;
            if (seenZero && it.kind != Kind::Literal)
                ++count;
        }
        return count;
    }

    // Decimals always shown: the placeholders up to the last "0".
    qsizetype minimumDecimals() const
    {
        qsizetype count = 0;
        qsizetype position = 0;
        for (const Item& it : fractionItems) {
            if (it.kind == Kind::Literal)
                continue;
            ++position;
            if (it.kind == Kind::Zero)
                count = position;
        }
        return count;
    }

    // value must have been rounded to this section's own number of fraction placeholders, as
    // FormatFloat does; further digits would be dropped unrounded. withSign is false for a section
    // that writes its own sign.
    QString format(const Fixed& value, bool withSign) const
    {
        QString fraction = value.fraction;
        const qsizetype minDecimals = minimumDecimals();
        while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
            fraction.chop(1);
        QString digits = value.integer;
        const qsizetype minDigits = minimumIntegerDigits();
        if (digits.size() < minDigits)
            digits.prepend(QString(minDigits - digits.size(), u'0'));

        QString out = withSign && value.negative ? QStringLiteral("-") : QString();
        qsizetype next = 0;  // next integer digit to write
        const auto writeDigits = [&](qsizetype count) {
            for (; count > 0 && next < digits.size(); --count) {
                out += digits[next++];
                // Groups are counted by the digits still to come, not by the mask: after the 1 of
                // 1234 three are left, so a comma follows.
                const qsizetype left = digits.size() - next;
                if (thousands && left > 0 && left % 3 == 0)
                    out += u',';
            }
        };
        // Digits fill the placeholders from the right; the first placeholder
        // takes the digits the mask has no room for, and leading "#" stay
        // empty when the number is shorter.
        const qsizetype places = placeholders(integerItems);
        // With "##,###,##0" and 1234 there are 8 places and 4 digits: four slots stay empty and
        // the rest take one digit each. With "0" and 1234, extraDigits is 3 and the single slot
        // writes all four. Literals are written either way, beside empty slots as well.
        const qsizetype emptySlots = std::max<qsizetype>(0, places - digits.size());
        const qsizetype extraDigits = std::max<qsizetype>(0, digits.size() - places);
        qsizetype slot = 0;
        for (const Item& it : integerItems) {
            if (it.kind == Kind::Literal) {
                out += it.text;
                continue;
            }
            if (slot >= emptySlots)
                writeDigits(slot == emptySlots ? 1 + extraDigits : 1);
            ++slot;
        }
        writeDigits(digits.size());  // a mask with no integer placeholder

        if (!fraction.isEmpty())
            out += u'.';
        qsizetype decimal = 0;
        for (const Item& it : fractionItems) {
            if (it.kind == Kind::Literal)
                out += it.text;
            else if (decimal < fraction.size())
                out += fraction[decimal++];
        }
        return out;
    }
};

QStringList maskSections(const QString& mask)
{
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : mask) {
        // Quote marks are copied into the section because MaskSection::parse needs them; a ";"
        // between them does not split the mask.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

// ---------------------------------------------------------------- clock

std::optional<QDate> fixedDate;
// An empty override means the real clock. The two are separate so that a fixed date can go with a
// running time.
std::optional<QTime> fixedTime;

}  // namespace

QString Trim(const QString& s) { return TrimRight(TrimLeft(s)); }

QString TrimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.left(n);
}

int StrToInt(const QString& s)
{
    int value = 0;
    if (!TryStrToInt(s, value))
        invalidInteger(s);
    return value;
}

int64_t StrToInt64(const QString& s)
{
    const auto value = valInteger(s, 64);
    if (!value)
        invalidInteger(s);
    return *value;
}

bool TryStrToInt(const QString& s, int& value)
{
    const auto read = valInteger(s, 32);
    if (read)
        value = static_cast<int>(*read);
    return read.has_value();
}

int StrToIntDef(const QString& s, int def)
{
    int value = def;
    return TryStrToInt(s, value) ? value : def;
}

bool TryStrToFloat(const QString& s, double& value)
{
    const QString t = Trim(s);
    // sign? digits* ("." digits*)? ((e|E) sign? digits+)?, with a digit before
    // or after the point; the thousands separator is refused.
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto isDigit = [&](qsizetype k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digits = false;
    while (isDigit(i)) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            ++i;
    }
    // The whole text must fit the pattern before strtod_l sees it, as that function would also
    // take "inf", "nan" and hexadecimal and would stop quietly at trailing text such as "12abc".
    if (i != n)
        return false;

    // Made once and kept: with the "C" locale the decimal point is "." whatever locale the process
    // has set.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray ascii = t.toLatin1();
    const double read = strtod_l(ascii.constData(), nullptr, cLocale);
    if (std::isinf(read))
        return false;  // beyond the double range; a tiny value reads as 0
    value = read;
    return true;
}

double StrToFloat(const QString& s)
{
    double value = 0;
    if (!TryStrToFloat(s, value))
        throw platform::ConvertError(QStringLiteral("\"%1\" is an invalid float").arg(s));
    return value;
}

QString IntToStr(int64_t v) { return QString::number(v); }

QString FloatToStr(double v)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    if (v == 0)
        return QStringLiteral("0");
    const Significant s = significant15(v);
    const std::string digits = s.digits.substr(0, s.digits.find_last_not_of('0') + 1);
    QString out = s.negative ? QStringLiteral("-") : QString();
    if (s.exponent >= 15 || s.exponent < -4) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += u'.' + QString::fromLatin1(digits.substr(1));
        return out + u'E' + QString::number(s.exponent);
    }
    // Asks for just the decimals the digits need, so nothing is rounded again: 1234.5 has 5 digits
    // and exponent 3, giving 1. 1500 has the digits "15" and would give -2, which is raised to 0.
    const Fixed f = roundedAt(v, std::max(0, static_cast<int>(digits.size()) - 1 - s.exponent));
    out += f.integer.isEmpty() ? QStringLiteral("0") : f.integer;
    if (!f.fraction.isEmpty())
        out += u'.' + f.fraction;
    return out;
}

QString FormatFloat(const QString& mask, double v)
{
    if (mask.isEmpty())
        return FloatToStr(v);
    if (!std::isfinite(v))
        return nonFinite(v);
    const QStringList sections = maskSections(mask);
    const auto section = [&](int index) {
        const bool given = index < sections.size() && !sections[index].isEmpty();
        return MaskSection::parse(sections[given ? index : 0]);
    };
    const auto decimalsOf = [](const MaskSection& m) {
        return static_cast<int>(MaskSection::placeholders(m.fractionItems));
    };

    // Chosen before rounding, by the sign of v itself; an empty second section falls back to the
    // first with a leading "-".
    const bool negativeSection = v < 0 && sections.size() > 1 && !sections[1].isEmpty();
    const MaskSection chosen = section(negativeSection ? 1 : 0);
    const Fixed value = roundedAt(v, decimalsOf(chosen));
    // Zero is judged after rounding at the chosen section's decimals, so -0.001 under
    // "0.00;(0.00);'nil'" gives "nil". The zero is then laid out anew because its section may have
    // other decimals.
    if (value.isZero() && sections.size() > 2 && !sections[2].isEmpty()) {
        const MaskSection zero = section(2);
        return zero.format(roundedAt(0, decimalsOf(zero)), false);
    }
    return chosen.format(value, !negativeSection);
}

// ---------------------------------------------------------------- fixed point

int64_t scaledDecimal(double v, int decimals, Halves halves)
{
    if (!std::isfinite(v))
        throw platform::Error(QStringLiteral("Invalid floating point operation"));
    const Fixed f = roundedAt(v, decimals, halves);
    __int128 magnitude = 0;
    // The two texts side by side are the count itself: 12.5 at 4 decimals is "12" and "5000",
    // hence 125000. Testing after each digit keeps magnitude small enough for the next step. An
    // empty text gives 0.
    for (const QChar c : f.integer + f.fraction) {
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > std::numeric_limits<int64_t>::max())
            throw platform::Error(QStringLiteral("Arithmetic overflow"), platform::Fault::AmountTooLarge);
    }
    return static_cast<int64_t>(f.negative ? -magnitude : magnitude);
}

// ---------------------------------------------------------------- dates

bool TryStrToDate(const QString& s, QDate& date)
{
    const QStringList parts = Trim(s).split(u'/');
    if (parts.size() != 3)
        return false;
    const auto number = [](const QString& part, std::initializer_list<qsizetype> lengths) {
        const bool sized = std::find(lengths.begin(), lengths.end(), part.size()) != lengths.end();
        const bool digits = std::all_of(part.begin(), part.end(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        // toInt alone would take a sign or blanks, so the digits are checked before; -1 marks a
        // bad part, which no digit text can give.
        return sized && digits ? part.toInt() : -1;
    };
    const int day = number(parts[0], {1, 2});
    const int month = number(parts[1], {1, 2});
    int year = number(parts[2], {2, 4});
    // The test on year keeps a malformed part at -1; adding 2000 would make it 1999.
    if (parts[2].size() == 2 && year >= 0)
        year += 2000;
    if (day < 0 || month < 0 || year <= 0 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

std::optional<QDate> typedDate(const QString& text)
{
    // A year before 1900 at a front desk is a slip of the fingers; past 9999
    // a date text no longer has its four-digit year.
    constexpr int FIRST_TYPED_YEAR = 1900;
    constexpr int LAST_TYPED_YEAR = 9999;
    const QString t = Trim(text);
    const bool digits =
        t.size() == 8 && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    QDate date;
    // The slash form insists on four year digits because TryStrToDate would read "5/3/27" as 2027.
    if (digits)
        date = QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt());
    else if (t.count(u'/') == 2 && t.section(u'/', 2).size() == 4)
        TryStrToDate(t, date);
    // date stays invalid when neither form matched, when TryStrToDate refused or when the day does
    // not exist, so this one test covers them.
    if (!date.isValid() || date.year() < FIRST_TYPED_YEAR || date.year() > LAST_TYPED_YEAR)
        return std::nullopt;
    return date;
}

QDate StrToDate(const QString& s)
{
    QDate date;
    if (!TryStrToDate(s, date))
        throw platform::ConvertError(QStringLiteral("\"%1\" is not a valid date").arg(s));
    return date;
}

QString DateToStr(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate Date() { return fixedDate.value_or(QDate::currentDate()); }

QTime Time() { return fixedTime.value_or(QTime::currentTime()); }

void setToday(const QDate& d)
{
    // fixedTime is left alone, so a time fixed earlier by setNow stays in force.
    fixedDate = d.isValid() ? std::optional(d) : std::nullopt;
}

void setNow(const QDateTime& dt)
{
    fixedDate = dt.isValid() ? std::optional(dt.date()) : std::nullopt;
    fixedTime = dt.isValid() ? std::optional(dt.time()) : std::nullopt;
}

QString TimeToStr(const QTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("hh:mm:ss")) : QString();
}

QString dateKey(const QString& ddmmyyyy)
{
    // "05/03/2027" gives "20270305", whose text order is date order. The text is not checked: a
    // shorter one gives a shorter key, an empty one an empty key.
    return ddmmyyyy.mid(6, 4) + ddmmyyyy.mid(3, 2) + ddmmyyyy.mid(0, 2);
}

}  // namespace convert
