#pragma once
// The shared utility routines that every screen calls: credit terms and due
// dates, date texts, codes, amounts in words and the CSV export. Apart from
// the two routines that tell the user something (VALIDFLOAT, EXPORTTOCSV)
// and DECODE_CREDIT, which reads the screen language, they touch no screen,
// database or setting.

#include "core/captions.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <vector>

class QSqlQuery;

namespace Nuvikfunc {

// ---------------------------------------------------------------------------
// Credit terms

// How a credit term sets the due date of a document.
enum class DueRule {
    DocumentDate,  // cash, and the term "M" whose due date is typed by hand
    Days,          // the document date plus `count` days
    MonthEnd,      // the last day of the month `count` months after the document's
};

// One payment term. Its position in CREDIT_TERMS is the credit-term index
// ("0".."24") that documents store and the drop-down lists select; the
// registers store the entry text of the screen language.
struct CreditTerm {
    const char* thai;            // drop-down entry on Thai and Lao screens
    const char* english;         // drop-down entry on English screens
    const char* printedThai;     // on the bill; also the Thai form DUEDATE reads
    const char* printedEnglish;  // on the bill in English
    const char* dueEnglish;      // the English form DUEDATE reads
    DueRule rule;
    int count;                   // days or months of the rule
};

inline constexpr int CREDIT_TERM_COUNT = 25;
extern const std::array<CreditTerm, CREDIT_TERM_COUNT> CREDIT_TERMS;

// The 25 drop-down entries in index order for a screen language: English for
// "1", Thai for any other ("0" Thai and "2" Lao screens show the Thai ones).
QStringList creditTermList(const QString& langque);

// ---------------------------------------------------------------------------
// Codes

// CODE trimmed and left-filled with zeros to SIZE characters; never cut; an
// empty (or blank) code gives the empty text.
QString LEADZERO(const QString& CODE, int SIZE);

// ---------------------------------------------------------------------------
// Dates and times
//
// Date texts are "DD/MM/YYYY": day, month and year are read from characters
// 1-2, 4-5 and 7-10 (the separators are not examined). Document dates carry
// the common-era year; Thai date texts the Buddhist-era year (common era + 543).
// February has 29 days when the common-era year is divisible by 4.

// A time-of-day text with one "0" put in front when it is not 8 characters
// long ("9:05:07" -> "09:05:07").
QString STRING_TIME(const QString& TIME_STRING);

// A date as Thai date text ("05/03/2567"); the null date gives "  /  /    ".
QString ETOT(const QDate& EDATE);
// A Thai date text as a date. Throws platform::ConvertError when the text is
// no calendar date.
QDate TTOE(const QString& TDATE);

// True when the text, trimmed, is 10 characters long and its day, month and
// year (digits only) make a calendar date of the written year; never throws.
bool VALIDTHAIDATE(const QString& TDATE);

// A date that is no date, as a screen says it: the document date's
// refusal, and the message of the date fields of every screen without one of
// their own. Lao screens have none: they are told in English.
inline constexpr captions::Texts DATE_ERROR = {"ข้อมูล วันที่ ไม่ถูกต้อง ...", "Date Error ...", ""};
// DATE_ERROR in a screen language: English for "1" and "2", else Thai.
QString dateError(const QString& language);

// An amount beyond what the money type holds, as every screen says it: the
// failure of a write it stopped, and the last-resort box's text for such an
// amount wherever no screen said it first (handDownMessages).
inline constexpr captions::Texts AMOUNT_TOO_LARGE = {"จำนวนเงินมากเกินไป ... ไม่มีการเปลี่ยนแปลงข้อมูล",
                                                     "The amount is too large. Nothing was changed ...",
                                                     "ຈຳນວນເງິນຫຼາຍເກີນໄປ ... ບໍ່ມີການປ່ຽນແປງຂໍ້ມູນ"};
// A statement's failure that escaped a handler, as the last-resort box says
// it before the engine's own text: another desk holds the file, the file
// cannot be written, or anything else.
inline constexpr captions::Texts DATABASE_LOCKED = {
    "ฐานข้อมูลกำลังถูกใช้งานจากเครื่องอื่น ยังทำรายการไม่ได้ตอนนี้ รอสักครู่ แล้วลองใหม่อีกครั้ง ...",
    "The database is in use at another desk and cannot be used now. Wait a moment and try again ...",
    "ຖານຂໍ້ມູນກຳລັງຖືກໃຊ້ຢູ່ຈາກເຄື່ອງອື່ນ ຍັງເຮັດລາຍການບໍ່ໄດ້ຕອນນີ້ ລໍຖ້າຈັກໜ້ອຍ ແລ້ວລອງໃໝ່ອີກຄັ້ງ ..."};
inline constexpr captions::Texts DATABASE_READ_ONLY = {
    "ไม่สามารถเขียนฐานข้อมูลได้ แฟ้มข้อมูลเปิดได้เพื่ออ่านอย่างเดียว ...",
    "The database could not be written: the file can only be read ...",
    "ບໍ່ສາມາດຂຽນຖານຂໍ້ມູນໄດ້ ແຟ້ມຂໍ້ມູນເປີດໄດ້ເພື່ອອ່ານຢ່າງດຽວ ..."};
inline constexpr captions::Texts DATABASE_FAILED = {"ไม่สามารถอ่านหรือเขียนฐานข้อมูลได้ ...",
                                                    "The database could not be read or written ...",
                                                    "ບໍ່ສາມາດອ່ານ ຫຼື ຂຽນຖານຂໍ້ມູນໄດ້ ..."};
// Hands the platform floor the messages it shows in the screen language of
// the moment (myVar::M_LANGQUE): AMOUNT_TOO_LARGE for an amount beyond the
// money range and the DATABASE_ texts for a statement's failure, each
// escaping a handler. Run once at start.
void handDownMessages();

// True when the text is a number the money type holds; otherwise shows
// NOT_A_NUMBER (in Thai on every screen) and gives false.
bool VALIDFLOAT(const QString& TEXT);
inline constexpr const char* NOT_A_NUMBER = "ตัวเลข...ไม่ถูกต้อง ";
// VALIDFLOAT's rule, showing nothing.
bool holdsAmount(const QString& TEXT);

// The printed text of a credit term given by its index ("0".."24"; "สด" and
// "CASH" also mean cash) in the screen language myVar::M_LANGQUE: Thai for "0"
// and "2", English for "1"; the empty text for any other language or index.
QString DECODE_CREDIT(const QString& SCREDIT);

// The due date of a document dated INVDATE (common era) for a credit term
// given by its index, its Thai text or its English due-date text ("30 D.",
// compared exactly). Cash, "M" and any unknown term give INVDATE unchanged; an
// empty INVDATE gives the empty text. Throws platform::ConvertError when
// INVDATE is no calendar date.
QString DUEDATE(const QString& INVDATE, const QString& TERM);

// The warranty end of an item sold on INVDATE (Thai date text) for the
// product's warranty term ("7 ว.", "1 ด.", "1 ป.", ...), as Thai date text;
// an empty or unknown term gives INVDATE. Throws platform::ConvertError when
// INVDATE is no calendar date.
QString WARNDATE(const QString& INVDATE, const QString& TERM);

// The day, month and year written in a date text.
struct DateParts {
    int DD = 0;
    int MM = 0;
    int YYYY = 0;
};

// Month terms of DUEDATE: the last day of the month DUEMONTH (0-6) months
// after the document's (common-era parts).
QString DECODE_DATE(const DateParts& date, int DUEMONTH);
// Month terms of WARNDATE: the warranty end DUEMONTH (1-6) months after the
// sale (Thai parts).
QString DECODE_DATE_MONTH(const DateParts& sale, int DUEMONTH);
// Year terms of WARNDATE: the warranty end DUEYEAR (1-3) years after the sale
// (Thai parts).
QString DECODE_DATE_YEAR(const DateParts& sale, int DUEYEAR);
// The number of days of month MM (1-12) in the Thai year YYYY.
int MAX_DAY(int MM, int YYYY);

// ---------------------------------------------------------------------------
// Amounts in words
//
// Each takes the amount as text (the bill formats it with "########0.00") and
// gives the words printed under the grand total: Thai baht and satang, Lao kip
// and att, English baht and stang. Zero and negative amounts give the
// language's zero text. The amount is read rounded to the hundredth. Throws
// platform::ConvertError when the text is no number, or an amount of ten
// million million (10^13) or more.
//
// From WORDS_LIMIT on, the fifteen significant digits that a number keeps no
// longer carry the hundredths, and the words would be of another amount.
inline constexpr double WORDS_LIMIT = 1e13;
QString SAY_NUM(const QString& amount);
QString SAY_NUM_LAOS(const QString& amount);
QString NUMTOLETTERS(const QString& amount);

// The group readers behind them. A group is a text of three digits; the
// millions field is every digit above the thousands group (three or more);
// the satang readers take the number of hundredths as text.
QString DECODET_1000000(const QString& field);
QString DECODET_100000(const QString& group);
QString DECODET_100(const QString& group);
QString DECODET_SATANG(const QString& satang);
QString DECODEL_1000000(const QString& field);
QString DECODEL_100000(const QString& group);
QString DECODEL_100(const QString& group);
QString DECODEL_SATANG(const QString& satang);
QString DECODE_1000000(const QString& field);
QString DECODE_100000(const QString& group);
QString DECODE_100(const QString& group);
QString DECODE_SATANG(const QString& satang);

// ---------------------------------------------------------------------------
// CSV export

// Writes every row of `dataset` (moved to its first row first, left past its
// last) to the file `path` (a program path with backslashes): the field names,
// then one line per row, each value between apostrophes (an apostrophe inside
// doubled), separated by commas, CR LF after every line, UTF-8 without a
// byte-order mark. Tells the user the outcome in the screen language; a file
// that cannot be written is reported, not raised. Throws platform::DbError
// when reading the rows fails, before anything is written.
void EXPORTTOCSV(const QString& path, QSqlQuery& dataset);
// The same file from rows a screen has computed (calculated fields included):
// the field names, then the values of each row in field order.
void EXPORTTOCSV(const QString& path, const QStringList& fields,
                 const std::vector<QVariantList>& rows);
// A value of the rows as a screen keeps them, by row and field position.
using CsvValue = std::function<QVariant(int row, int field)>;
// The same file from `rowCount` rows read a value at a time where the screen
// keeps them, so that a large export makes no copy of its rows.
void EXPORTTOCSV(const QString& path, const QStringList& fields, int rowCount,
                 const CsvValue& value);

}  // namespace Nuvikfunc
