#include "core/Nuvikfunc.h"

#include "core/myVar.h"
#include "platform/currency.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/conversions.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Nuvikfunc {
namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

bool isLanguage(const QString& langque)
{
    return langque == QLatin1String("0") || langque == QLatin1String("1")
           || langque == QLatin1String("2");
}

}  // namespace

// The order is fixed: documents store the position. The 1-day entries end
// with a blank, and the registers store them with it.
const std::array<CreditTerm, CREDIT_TERM_COUNT> CREDIT_TERMS = {{
    {"สด", "CASH", "สด", "Cash", "Cash", DueRule::DocumentDate, 0},
    {"1 ว. ", "1 d. ", "1 ว.", "1 d.", "1 D.", DueRule::Days, 1},
    {"3 ว.", "3 d.", "3 ว.", "3 d.", "3 D.", DueRule::Days, 3},
    {"7 ว.", "7 d.", "7 ว.", "7 d.", "7 D.", DueRule::Days, 7},
    {"15 ว.", "15 d.", "15 ว.", "15 d.", "15 D.", DueRule::Days, 15},
    {"30 ว.", "30 d.", "30 ว.", "30 d.", "30 D.", DueRule::Days, 30},
    {"45 ว.", "45 d.", "45 ว.", "45 d.", "45 D.", DueRule::Days, 45},
    {"60 ว.", "60 d.", "60 ว.", "60 d.", "60 D.", DueRule::Days, 60},
    {"90 ว.", "90 d.", "90 ว.", "90 d.", "90 D.", DueRule::Days, 90},
    {"120 ว.", "120 d.", "120 ว.", "120 d.", "120 D.", DueRule::Days, 120},
    {"150 ว.", "150 d.", "150 ว.", "150 d.", "150 D.", DueRule::Days, 150},
    {"180 ว.", "180 d.", "180 ว.", "180 d.", "180 D.", DueRule::Days, 180},
    {"210 ว.", "210 d.", "210 ว.", "210 d.", "210 D.", DueRule::Days, 210},
    {"270 ว.", "270 d.", "270 ว.", "270 d.", "270 D.", DueRule::Days, 270},
    {"300 ว.", "300 d.", "300 ว.", "300 d.", "300 D.", DueRule::Days, 300},
    {"330 ว.", "330 d.", "330 ว.", "330 d.", "330 D.", DueRule::Days, 330},
    {"365 ว.", "365 d.", "365 ว.", "365 d.", "365 D.", DueRule::Days, 365},
    {"0 ด.", "0 m.", "0 ด.", "0 m.", "0 M.", DueRule::MonthEnd, 0},
    {"1 ด.", "1 m.", "1 ด.", "1 m.", "1 M.", DueRule::MonthEnd, 1},
    {"2 ด.", "2 m.", "2 ด.", "2 m.", "2 M.", DueRule::MonthEnd, 2},
    {"3 ด.", "3 m.", "3 ด.", "3 m.", "3 M.", DueRule::MonthEnd, 3},
    {"4 ด.", "4 m.", "4 ด.", "4 m.", "4 M.", DueRule::MonthEnd, 4},
    {"5 ด.", "5 m.", "5 ด.", "5 m.", "5 M.", DueRule::MonthEnd, 5},
    {"6 ด.", "6 m.", "6 ด.", "6 m.", "6 M.", DueRule::MonthEnd, 6},
    {"M", "M", "M", "M", "M", DueRule::DocumentDate, 0},
}};

QStringList creditTermList(const QString& langque)
{
    const bool english = langque == QLatin1String("1");
    QStringList list;
    list.reserve(CREDIT_TERM_COUNT);
    for (const CreditTerm& term : CREDIT_TERMS)
        list << u(english ? term.english : term.thai);
    return list;
}

QString LEADZERO(const QString& CODE, int SIZE)
{
    const QString code = convert::Trim(CODE);
    if (code.isEmpty())
        return QString();
    return code.rightJustified(SIZE, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------
// Dates and times

namespace {

// The one leap-year rule of the program, the calendar's: 2000 has a
// 29 February, 2100 has none.
int daysInMonth(int month, int ceYear)
{
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (ceYear % 4 == 0 && ceYear % 100 != 0) || ceYear % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

// The last year a four-digit date text can carry.
constexpr int LAST_YEAR = 9999;

QString dateText(int day, int month, int year)
{
    // A due date or warranty end past the last year would not fit the text:
    // refused, never written with five digits.
    if (year > LAST_YEAR)
        throw platform::ConvertError(QStringLiteral("%1/%2 of the year %3 is past the last date")
                                         .arg(day)
                                         .arg(month)
                                         .arg(year),
                                     platform::Fault::DateOutOfRange);
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year);
}

// The digits at [from, from + length) of the text as a number; -1 when they
// are not all there or not all ASCII digits.
int digitsAt(const QString& text, qsizetype from, qsizetype length)
{
    if (text.size() < from + length)
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

constexpr int THAI_ERA = 543;

// The parts of a "DD/MM/YYYY" text that is a calendar date (common era when
// `era` is 0, Thai when it is THAI_ERA); nothing for any other text, so a
// malformed date never turns into a wrong one.
std::optional<DateParts> splitDate(const QString& text, int era)
{
    if (convert::Trim(text).size() != 10)
        return std::nullopt;
    const DateParts parts{digitsAt(text, 0, 2), digitsAt(text, 3, 2), digitsAt(text, 6, 4)};
    if (parts.MM < 1 || parts.MM > 12 || parts.YYYY - era < 1 || parts.DD < 1
        || parts.DD > daysInMonth(parts.MM, parts.YYYY - era))
        return std::nullopt;
    return parts;
}

platform::ConvertError notADate(const QString& text)
{
    return platform::ConvertError(QStringLiteral("\"%1\" is not a valid date").arg(text),
                                  platform::Fault::DateOutOfRange);
}

DateParts requireDate(const QString& text, int era)
{
    const std::optional<DateParts> parts = splitDate(text, era);
    if (!parts)
        throw notADate(text);
    return *parts;
}

// A calendar date of the parts (common era).
QDate calendarDate(const QString& text, int day, int month, int year)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        throw notADate(text);
    return date;
}

// The month `count` months after the month of `date`, with its year.
std::pair<int, int> monthAfter(const DateParts& date, int count)
{
    const int months = date.MM - 1 + count;
    return {months % 12 + 1, date.YYYY + months / 12};
}

enum class Span { Days, Months, Years };

struct Warranty {
    const char* term;
    Span span;
    int count;
};

// The warranty terms a product can carry (its `warn_term`).
constexpr Warranty WARRANTY_TERMS[] = {
    {"3 ว.", Span::Days, 3},     {"7 ว.", Span::Days, 7},     {"15 ว.", Span::Days, 15},
    {"30 ว.", Span::Days, 30},   {"45 ว.", Span::Days, 45},   {"60 ว.", Span::Days, 60},
    {"90 ว.", Span::Days, 90},   {"120 ว.", Span::Days, 120}, {"180 ว.", Span::Days, 180},
    {"1 ด.", Span::Months, 1},   {"2 ด.", Span::Months, 2},   {"3 ด.", Span::Months, 3},
    {"4 ด.", Span::Months, 4},   {"5 ด.", Span::Months, 5},   {"6 ด.", Span::Months, 6},
    {"1 ป.", Span::Years, 1},    {"2 ป.", Span::Years, 2},    {"3 ป.", Span::Years, 3},
};

}  // namespace

QString STRING_TIME(const QString& TIME_STRING)
{
    return TIME_STRING.size() == 8 ? TIME_STRING : QLatin1Char('0') + TIME_STRING;
}

QString ETOT(const QDate& EDATE)
{
    if (!EDATE.isValid())
        return QStringLiteral("  /  /    ");
    return dateText(EDATE.day(), EDATE.month(), EDATE.year() + THAI_ERA);
}

QDate TTOE(const QString& TDATE)
{
    const DateParts parts = requireDate(TDATE, THAI_ERA);
    return calendarDate(TDATE, parts.DD, parts.MM, parts.YYYY - THAI_ERA);
}

QString dateError(const QString& language)
{
    const bool english = language == QLatin1String("1") || language == QLatin1String("2");
    return captions::message(DATE_ERROR, english ? QStringLiteral("1") : QStringLiteral("0"));
}

void handDownMessages()
{
    dialogs::setAmountTooLargeText([] { return captions::caption(AMOUNT_TOO_LARGE, myVar::M_LANGQUE); });
    dialogs::setDatabaseFailureText([](platform::Fault fault) {
        const captions::Texts& texts = fault == platform::Fault::Lock       ? DATABASE_LOCKED
                                       : fault == platform::Fault::ReadOnly ? DATABASE_READ_ONLY
                                                                            : DATABASE_FAILED;
        return captions::caption(texts, myVar::M_LANGQUE);
    });
}

bool VALIDTHAIDATE(const QString& TDATE)
{
    // Document dates carry the common-era year, so the written year decides
    // February.
    return splitDate(TDATE, 0).has_value();
}

bool holdsAmount(const QString& TEXT)
{
    // The entries are kept in the money type, so a number beyond its range is
    // refused like any other text that is no amount.
    double value = 0;
    return convert::TryStrToFloat(TEXT, value) && platform::Currency::holds(value);
}

bool VALIDFLOAT(const QString& TEXT)
{
    if (holdsAmount(TEXT))
        return true;
    dialogs::showMessage(QString::fromUtf8(NOT_A_NUMBER));
    return false;
}

QString DECODE_CREDIT(const QString& SCREDIT)
{
    const QString& lang = myVar::M_LANGQUE;
    if (!isLanguage(lang))
        return QString();
    int index = -1;
    if (SCREDIT == QLatin1String("CASH") || SCREDIT == QStringLiteral("สด"))
        index = 0;
    for (int i = 0; index < 0 && i < CREDIT_TERM_COUNT; ++i) {
        if (SCREDIT == QString::number(i))
            index = i;
    }
    if (index < 0)
        return QString();
    const CreditTerm& term = CREDIT_TERMS[index];
    return u(lang == QLatin1String("1") ? term.printedEnglish : term.printedThai);
}

QString DUEDATE(const QString& INVDATE, const QString& TERM)
{
    if (INVDATE.isEmpty())
        return QString();
    const DateParts parts = requireDate(INVDATE, 0);
    // The first term that the text names, in index order, compared exactly.
    for (int i = 0; i < CREDIT_TERM_COUNT; ++i) {
        const CreditTerm& term = CREDIT_TERMS[i];
        if (TERM != QString::number(i) && TERM != u(term.printedThai) && TERM != u(term.dueEnglish))
            continue;
        switch (term.rule) {
        case DueRule::Days: {
            const QDate due = calendarDate(INVDATE, parts.DD, parts.MM, parts.YYYY).addDays(term.count);
            return dateText(due.day(), due.month(), due.year());
        }
        case DueRule::MonthEnd:
            return DECODE_DATE(parts, term.count);
        case DueRule::DocumentDate:
            return INVDATE;
        }
    }
    return INVDATE;
}

QString WARNDATE(const QString& INVDATE, const QString& TERM)
{
    const DateParts parts = requireDate(INVDATE, THAI_ERA);
    if (TERM.isEmpty())
        return INVDATE;
    for (const Warranty& warranty : WARRANTY_TERMS) {
        if (TERM != u(warranty.term))
            continue;
        switch (warranty.span) {
        case Span::Days:
            // The warranty counts the sale day as its first day.
            return ETOT(TTOE(INVDATE).addDays(warranty.count - 1));
        case Span::Months:
            return DECODE_DATE_MONTH(parts, warranty.count);
        case Span::Years:
            return DECODE_DATE_YEAR(parts, warranty.count);
        }
    }
    return INVDATE;
}

QString DECODE_DATE(const DateParts& date, int DUEMONTH)
{
    const auto [month, year] = monthAfter(date, DUEMONTH);
    return dateText(daysInMonth(month, year), month, year);
}

QString DECODE_DATE_MONTH(const DateParts& sale, int DUEMONTH)
{
    const auto [month, year] = monthAfter(sale, DUEMONTH);
    // Sold on the 1st: the warranty ends on the last day of the month before.
    if (sale.DD == 1) {
        if (month == 1)
            return dateText(31, 12, year - 1);
        return dateText(MAX_DAY(month - 1, year), month - 1, year);
    }
    if (sale.DD <= 27)
        return dateText(sale.DD - 1, month, year);
    if (sale.DD == 28)
        return dateText(MAX_DAY(month, year), month, year);
    return dateText(std::min(sale.DD, MAX_DAY(month, year)), month, year);
}

QString DECODE_DATE_YEAR(const DateParts& sale, int DUEYEAR)
{
    const int year = sale.YYYY + DUEYEAR;
    if (sale.DD == 1 && sale.MM == 1)
        return dateText(31, 12, year - 1);
    const int day = sale.MM == 2 ? std::min(sale.DD, MAX_DAY(2, year)) : sale.DD;
    return dateText(day, sale.MM, year);
}

int MAX_DAY(int MM, int YYYY)
{
    return daysInMonth(MM, YYYY - THAI_ERA);
}

// ---------------------------------------------------------------------------
// Amounts in words

namespace {

using UnitWords = std::array<const char*, 10>;  // 1..9
using TwoDigitWords = std::array<QString, 100>;  // 1..99

// Most two-digit words follow one rule: below ten the unit word, otherwise
// the tens word followed by the word of the last digit. The exceptions
// replace whole entries.
struct TwoDigitRule {
    UnitWords tens;
    const char* lastOne;     // a last digit 1 after a ten
    const char* beforeLast;  // before any other last digit
    bool lowerLast;          // the unit word of the last digit in lower case
    std::vector<std::pair<int, const char*>> exceptions;
};

struct Language {
    UnitWords unit;
    TwoDigitWords twoDigit;
    const char* hundred;
    const char* million;
    const char* currency;
    const char* ending;  // after a whole amount
    const char* beforeSatang;
    const char* subUnit;
    const char* zero;  // zero and negative amounts
};

TwoDigitWords twoDigitWords(const UnitWords& unit, const TwoDigitRule& rule)
{
    TwoDigitWords words;
    for (int n = 1; n < 100; ++n) {
        const int ten = n / 10;
        const int last = n % 10;
        if (ten == 0) {
            words[n] = u(unit[n]);
            continue;
        }
        words[n] = u(rule.tens[ten]);
        if (last == 1) {
            words[n] += u(rule.lastOne);
        } else if (last > 1) {
            const QString word = u(unit[last]);
            words[n] += u(rule.beforeLast) + (rule.lowerLast ? word.toLower() : word);
        }
    }
    for (const auto& [n, word] : rule.exceptions)
        words[n] = u(word);
    return words;
}

Language makeLanguage(const UnitWords& unit, const TwoDigitRule& rule, Language words)
{
    words.unit = unit;
    words.twoDigit = twoDigitWords(unit, rule);
    return words;
}

const Language& thai()
{
    static const UnitWords UNIT = {"", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า"};
    static const Language LANGUAGE = makeLanguage(
        UNIT,
        {{"", "สิบ", "ยี่สิบ", "สามสิบ", "สี่สิบ", "ห้าสิบ", "หกสิบ", "เจ็ดสิบ", "แปดสิบ", "เก้าสิบ"},
         "เอ็ด", "", false,
         {{7, "เจ๊ด"}}},  // read only for seven satang
        {{}, {}, "ร้อย", "ล้าน", "บาท", "ถ้วน", "", "สตางค์ ", "ศูนย์บาทถ้วน"});
    return LANGUAGE;
}

const Language& lao()
{
    static const UnitWords UNIT = {"", "ຫນຶ່ງ", "ສອງ", "ສາມ", "ສີ່", "ຫ້າ", "ຫົກ", "ເຈັດ", "ແປດ", "ເກ້າ"};
    static const Language LANGUAGE = makeLanguage(
        UNIT,
        {{"", "ສິບ", "ຊາວ", "ສາມສິບ", "ສີ່ສິບ", "ຫ້າສິບ", "ຫົກສິບ", "ເຈັດສິບ", "ແປດສິບ", "ເກ້າສິບ"},
         "ເອັດ", "", false,
         {{10, "ສຶບ"},
          {57, "ຫ້າສິບເຈັັດ"},
          {67, "ຫົກສິບເຈັັດ"},
          {77, "ເຈັດສິບເຈັັດ"},
          {87, "ແປດສິບເຈັັດ"},
          {97, "ເກ້າສິບເຈັັດ"}}},
        {{}, {}, "ຮ້ອຍ", "ລ້ານ", "ກີບ", "", "", "ອັດ", ""});
    return LANGUAGE;
}

const Language& english()
{
    static const UnitWords UNIT = {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    static const Language LANGUAGE = makeLanguage(
        UNIT,
        {{"", "Ten", "Twenty", "Thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"},
         "-one", "-", true,
         {{10, "Ten"}, {11, "Eleven"}, {12, "Twelve"}, {13, "Thirteen"}, {14, "Fourteen"},
          {15, "Fifteen"}, {16, "Sixteen"}, {17, "Seventeen"}, {18, "Eighteen"}, {19, "Nineteen"}}},
        {{}, {}, "Hundred", "Million", "Baht", "Only ", " and ", "Stang", "0 Baht only"});
    return LANGUAGE;
}

bool allZeros(const QString& digits)
{
    return std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == QLatin1Char('0'); });
}

// A group of three digits: the hundreds, then the last two digits.
QString readHundreds(const Language& lang, const QString& group)
{
    const QString digits = group.rightJustified(3, QLatin1Char('0'));
    QString words;
    const int hundreds = digits.at(0).digitValue();
    if (hundreds > 0)
        words += u(lang.unit[hundreds]) + u(lang.hundred);
    const int rest = digits.right(2).toInt();
    if (rest >= 10)
        words += lang.twoDigit[rest];
    else if (rest >= 1)
        words += u(lang.unit[rest]);
    return words;
}

QString readSatang(const Language& lang, const QString& satang)
{
    const int n = satang.toInt();
    if (n < 1 || n > 99)
        return QString();
    return lang.twoDigit[n] + u(lang.subUnit);
}

platform::ConvertError tooLarge(const QString& text)
{
    return platform::ConvertError(
        QStringLiteral("\"%1\" is too large an amount to write in words").arg(text));
}

struct Readers {
    QString (*millions)(const QString&);
    QString (*thousands)(const QString&);
    QString (*units)(const QString&);
    QString (*satang)(const QString&);
};

constexpr Readers THAI_READERS{DECODET_1000000, DECODET_100000, DECODET_100, DECODET_SATANG};
constexpr Readers LAO_READERS{DECODEL_1000000, DECODEL_100000, DECODEL_100, DECODEL_SATANG};
constexpr Readers ENGLISH_READERS{DECODE_1000000, DECODE_100000, DECODE_100, DECODE_SATANG};

// The integer digits as the millions field (every digit above the last six),
// the thousands group and the units group; groups of zeros add nothing.
QString readWhole(const Readers& readers, const QString& digits)
{
    const QString field = digits.rightJustified(9, QLatin1Char('0'));
    const QString millions = field.left(field.size() - 6);
    const QString thousands = field.mid(field.size() - 6, 3);
    const QString units = field.right(3);
    QString words;
    if (!allZeros(millions))
        words += readers.millions(millions);
    if (!allZeros(thousands))
        words += readers.thousands(thousands);
    if (!allZeros(units))
        words += readers.units(units);
    return words;
}

QString sayAmount(const Language& lang, const Readers& readers, const QString& amount)
{
    const double value = convert::StrToFloat(amount);
    if (!(std::fabs(value) < WORDS_LIMIT))
        throw tooLarge(amount);
    // Rounded to the hundredth, so the words and the printed figure agree.
    const QString rounded = convert::FormatFloat(QStringLiteral("000000000.00"), value);
    if (convert::StrToFloat(rounded) <= 0)
        return u(lang.zero);
    const qsizetype point = rounded.indexOf(QLatin1Char('.'));
    const QString whole = rounded.left(point);
    const QString satang = rounded.mid(point + 1);
    QString words = readWhole(readers, whole) + u(lang.currency);
    if (allZeros(satang))
        words += u(lang.ending);
    else
        words += u(lang.beforeSatang) + readers.satang(satang);
    return words;
}

}  // namespace

QString SAY_NUM(const QString& amount)
{
    return sayAmount(thai(), THAI_READERS, amount);
}

QString SAY_NUM_LAOS(const QString& amount)
{
    return sayAmount(lao(), LAO_READERS, amount);
}

QString NUMTOLETTERS(const QString& amount)
{
    return sayAmount(english(), ENGLISH_READERS, amount);
}

// Thai and Lao read what stands above the millions as a number of millions
// ("หนึ่งพันล้าน" for a thousand million).
QString DECODET_1000000(const QString& field)
{
    return readWhole(THAI_READERS, field) + u(thai().million);
}

// Each place with its own word: 21,000 is "two ten-thousands, one thousand".
QString DECODET_100000(const QString& group)
{
    static const char* const PLACES[3] = {"แสน", "หมื่น", "พัน"};
    const QString digits = group.rightJustified(3, QLatin1Char('0'));
    QString words;
    for (int i = 0; i < 3; ++i) {
        const int digit = digits.at(i).digitValue();
        if (digit > 0)
            words += u(thai().unit[digit]) + u(PLACES[i]);
    }
    return words;
}

QString DECODET_100(const QString& group)
{
    return readHundreds(thai(), group);
}

QString DECODET_SATANG(const QString& satang)
{
    return readSatang(thai(), satang);
}

QString DECODEL_1000000(const QString& field)
{
    return readWhole(LAO_READERS, field) + u(lao().million);
}

// Hundred-thousands with their own word, then the last two digits as a number
// of thousands: 21,000 is "twenty-one thousand".
QString DECODEL_100000(const QString& group)
{
    const QString digits = group.rightJustified(3, QLatin1Char('0'));
    QString words;
    const int hundreds = digits.at(0).digitValue();
    if (hundreds > 0)
        words += u(lao().unit[hundreds]) + QStringLiteral("ແສນ");
    const int rest = digits.right(2).toInt();
    if (rest > 0)
        words += lao().twoDigit[rest] + QStringLiteral("ພັນ");
    return words;
}

QString DECODEL_100(const QString& group)
{
    return readHundreds(lao(), group);
}

QString DECODEL_SATANG(const QString& satang)
{
    return readSatang(lao(), satang);
}

// English reads what stands above the thousands in groups of three, each with
// its scale word.
QString DECODE_1000000(const QString& field)
{
    static const char* const SCALES[] = {"Million", "Billion", "Trillion"};
    constexpr qsizetype SCALE_COUNT = sizeof SCALES / sizeof SCALES[0];
    const qsizetype groups = (field.size() + 2) / 3;
    if (groups > SCALE_COUNT)
        throw tooLarge(field);
    const QString digits = field.rightJustified(groups * 3, QLatin1Char('0'));
    QString words;
    for (qsizetype i = 0; i < groups; ++i) {
        const QString group = digits.mid(i * 3, 3);
        if (!allZeros(group))
            words += readHundreds(english(), group) + u(SCALES[groups - 1 - i]);
    }
    return words;
}

QString DECODE_100000(const QString& group)
{
    return readHundreds(english(), group) + QStringLiteral("Thousand");
}

QString DECODE_100(const QString& group)
{
    return readHundreds(english(), group);
}

QString DECODE_SATANG(const QString& satang)
{
    return readSatang(english(), satang);
}

// ---------------------------------------------------------------------------
// CSV export

namespace {

struct CsvMessages {
    const char* noRows;
    const char* savedBefore;  // then the path
    const char* savedAfter;
    const char* failed;
};

// Screen languages "0", "1", "2"; any other shows the English no-rows and
// failure messages and no saved message.
constexpr CsvMessages CSV_MESSAGES[3] = {
    {"ไม่มีรายการ...", "บันทึกลงแฟ้ม  ", " สำเร็จ...", "ไม่สามารถดำเนิการได้..."},
    {"No Data...", "Save  ", " OK...", " File not save..."},
    {"No Data...", "ບິນທຄກລງແັ້ມ  ", "ສຳເຮ໊ຂ...", " ໄມ່ສາມາຮຸດຳເນຶນກາຮໄດ້..."},
};

const CsvMessages* csvMessages()
{
    const QString& lang = myVar::M_LANGQUE;
    return isLanguage(lang) ? &CSV_MESSAGES[lang.toInt()] : nullptr;
}

// Between apostrophes, an apostrophe inside doubled, so the file reads back as
// the rows it came from.
void appendQuoted(QByteArray& bytes, const QString& text)
{
    bytes += '\'';
    bytes += text.toUtf8().replace('\'', "''");
    bytes += '\'';
}

QString valueText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return convert::FloatToStr(value.toDouble());
    return value.toString();
}

}  // namespace

void EXPORTTOCSV(const QString& path, QSqlQuery& dataset)
{
    QStringList fields;
    std::vector<QVariantList> rows;
    if (dataset.first()) {
        const QSqlRecord record = dataset.record();
        for (int i = 0; i < record.count(); ++i)
            fields << record.fieldName(i);
        do {
            QVariantList row;
            for (int i = 0; i < record.count(); ++i)
                row << dataset.value(i);
            rows.push_back(std::move(row));
        } while (dataset.next());
    }
    platform::throwIfFailed(dataset);
    EXPORTTOCSV(path, fields, rows);
}

void EXPORTTOCSV(const QString& path, const QStringList& fields,
                 const std::vector<QVariantList>& rows)
{
    EXPORTTOCSV(path, fields, int(rows.size()), [&rows](int row, int field) {
        return rows[size_t(row)].value(field);
    });
}

void EXPORTTOCSV(const QString& path, const QStringList& fields, int rowCount,
                 const CsvValue& value)
{
    const CsvMessages* messages = csvMessages();
    if (rowCount <= 0) {
        dialogs::showMessage(u(messages ? messages->noRows : "No Data..."));
        return;
    }
    // The file's bytes are made once, straight from the rows.
    const auto endLine = [](QByteArray& bytes) { bytes += "\r\n"; };
    QByteArray bytes;
    for (qsizetype field = 0; field < fields.size(); ++field) {
        if (field > 0)
            bytes += ',';
        appendQuoted(bytes, fields[field]);
    }
    endLine(bytes);
    for (int row = 0; row < rowCount; ++row) {
        for (int field = 0; field < int(fields.size()); ++field) {
            if (field > 0)
                bytes += ',';
            appendQuoted(bytes, valueText(value(row, field)));
        }
        endLine(bytes);
    }

    try {
        // A report's earlier export stays whole until the new one is complete.
        files::writeFileAtomically(path, bytes);
    } catch (const platform::FileError&) {
        // A failure is never silent, whatever the screen language.
        dialogs::showMessage(u(messages ? messages->failed : CSV_MESSAGES[1].failed));
        return;
    }
    if (messages)
        dialogs::showMessage(u(messages->savedBefore) + path + u(messages->savedAfter));
}

}  // namespace Nuvikfunc
