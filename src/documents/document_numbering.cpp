/*
 * Builds document numbers from a five-character series key and six running digits, and keeps the
 * matching counters in `que`. A fixed table turns a kind into its counter column and header table,
 * and a kind outside 1..8 throws before any SQL is made from it. CHECK_NEW_PREFIX sorts a stored
 * number into new or continuing series, and GET_RUN_BILL2 works out the next number from that
 * without storing it. The caller has to follow with writeCounter in the same transaction, or the
 * next call starts from the old counter. After a delete, rewriteCounters derives the counters
 * afresh from the remaining headers. The other functions pick texts by fault, screen and language.
 */
#include "documents/document_numbering.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariantMap>
#include <algorithm>
#include <array>

namespace documents {
namespace {

// These names are inserted into SQL as identifiers, which cannot be bound as parameters, so they
// must come from the fixed table below and not from input. Two neighbouring kinds share a header
// table; the kind digit in the series key keeps their numbers apart.
struct KindTables {
    const char* counter;
    const char* header;
};

// Kinds 1..8 in order.
constexpr std::array<KindTables, 8> kKinds = {{
    {"que_inv_n", "invoice"},
    {"que_inv_v", "invoice"},
    {"que_ord_n", "order0"},
    {"que_ord_v", "order0"},
    {"que_quo2_n", "tmpord"},
    {"que_quo2_v", "tmpord"},
    {"que_quo_n", "quotation"},
    {"que_quo_v", "quotation"},
}};

// The range is tested before the cast, because kind 0 would otherwise turn into a huge index. Kind
// 3 reads entry 2, which is que_ord_n with order0.
const KindTables& tablesOf(int kind)
{
    if (kind < 1 || kind > static_cast<int>(kKinds.size()))
        throw platform::Error(QStringLiteral("There is no document kind %1").arg(kind));
    return kKinds[static_cast<size_t>(kind - 1)];
}

// How a screen addresses the counter row, and what its rewrite after a
// delete puts into the two service counters.
struct CounterRow {
    const char* keyColumn;
    const char* keyValue;
    const char* serviceCounters;
};

const CounterRow& counterRowOf(NumberingScreen screen)
{
    // Local statics outlive the call, so the returned reference stays valid.
    static const CounterRow stay{"of_no", "000", "0"};
    static const CounterRow purchase{"que_id", "1", ""};
    return screen == NumberingScreen::Stay ? stay : purchase;
}

const QString kThaiTitle = QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก");
const QString kThaiPrompt = QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001");
// The default is itself a valid running part, so confirming the box unchanged passes
// isRunningPart.
const QString kDefaultFirstNumber = QStringLiteral("000001");
const QString kThaiFailure =
    QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");

struct EnglishTexts {
    QString title;
    QString prompt;
    QString failure;
};

const EnglishTexts& englishTextsOf(NumberingScreen screen)
{
    static const EnglishTexts stay{
        QStringLiteral("For first bill only"),
        QStringLiteral("You can set 6 digits of bill Etc 001007  Default bill is 000001"),
        QStringLiteral(" Cannot Process... Please Try again "),
    };
    static const EnglishTexts purchase{
        QStringLiteral("Set Number of The first Bill"),
        QStringLiteral("Numeric 6 Digit Etc 001007  Default value = 000001"),
        QStringLiteral(" Cannot Process Now.. Do it again..."),
    };
    return screen == NumberingScreen::Stay ? stay : purchase;
}

// What each kind of failure tells the user; the Thai lock text is the
// screens' own. A number refused has its texts above, then the save's
// refusal, Thai on every screen language.
constexpr const char* kCannotSave = "ไม่สามารถบันทึกข้อมูลได้...";

struct FailureTexts {
    platform::Fault fault;
    captions::Texts texts;
};

// The row for Other has to stay last, because failureText falls back to the last row for a fault
// without one of its own. The size must also match the rows: with one row too few, the array would
// end in a zero-filled entry and the fallback would use that.
constexpr std::array<FailureTexts, 7> kFailureTexts = {{
    {platform::Fault::Lock,
     {"ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ",
      "Cannot save now: another user is locking the data. Wait a moment and try again ... ",
      "ຍັງບັນທຶກບໍ່ໄດ້ຕອນນີ້ USER ອື່ນ ກຳລັງ LOCK ຂໍ້ມູນຢູ່ ລໍຖ້າຈັກໜ້ອຍ ແລ້ວລອງໃໝ່ອີກຄັ້ງ ... "}},
    {platform::Fault::DocumentGone,
     {"ไม่พบใบสำคัญนี้แล้ว อาจถูกลบจากเครื่องอื่น ... ไม่มีการเปลี่ยนแปลงข้อมูล",
      "This document is no longer there: it may have been deleted at another desk. Nothing was changed ...",
      "ບໍ່ພົບໃບສຳຄັນນີ້ແລ້ວ ອາດຖືກລຶບຈາກເຄື່ອງອື່ນ ... ບໍ່ມີການປ່ຽນແປງຂໍ້ມູນ"}},
    {platform::Fault::ChangedElsewhere,
     {"ใบสำคัญนี้ถูกแก้ไขจากเครื่องอื่นแล้ว ... ไม่ได้บันทึก แสดงข้อมูลล่าสุดแล้ว กรุณาแก้ไขใหม่อีกครั้ง",
      "This document was changed at another desk. Nothing was saved: it is shown as stored now, "
      "please make your change again ...",
      "ໃບສຳຄັນນີ້ຖືກແກ້ໄຂຈາກເຄື່ອງອື່ນແລ້ວ ... ບໍ່ໄດ້ບັນທຶກ ສະແດງຂໍ້ມູນລ່າສຸດແລ້ວ ກະລຸນາແກ້ໄຂໃໝ່ອີກຄັ້ງ"}},
    {platform::Fault::RowMissing,
     {"ไม่พบข้อมูลตั้งค่าของระบบ (เลขที่ใบสำคัญ หรือ ระดับราคา) ... ไม่มีการเปลี่ยนแปลงข้อมูล กรุณาติดต่อผู้ดูแลระบบ",
      "The system settings (document counter or price levels) are missing. Nothing was changed: "
      "please call the administrator ...",
      "ບໍ່ພົບຂໍ້ມູນຕັ້ງຄ່າຂອງລະບົບ (ເລກທີໃບສຳຄັນ ຫຼື ລະດັບລາຄາ) ... ບໍ່ມີການປ່ຽນແປງຂໍ້ມູນ "
      "ກະລຸນາຕິດຕໍ່ຜູ້ດູແລລະບົບ"}},
    {platform::Fault::DateOutOfRange,
     {"วันที่ไม่ถูกต้อง หรือ อยู่นอกช่วงที่ใช้ได้ ... ไม่มีการเปลี่ยนแปลงข้อมูล",
      "A date is not valid or out of range. Nothing was changed ...",
      "ວັນທີບໍ່ຖືກຕ້ອງ ຫຼື ຢູ່ນອກຂອບເຂດທີ່ໃຊ້ໄດ້ ... ບໍ່ມີການປ່ຽນແປງຂໍ້ມູນ"}},
    {platform::Fault::AmountTooLarge, Nuvikfunc::AMOUNT_TOO_LARGE},
    {platform::Fault::Other,
     {kCannotSave, "Cannot save the data...", "ບໍ່ສາມາດບັນທຶກຂໍ້ມູນໄດ້..."}},
}};

const QString kEnglish = QStringLiteral("1");
const QString kThai = QStringLiteral("0");

constexpr int kRunningDigits = 6;
// This is the largest value that fits kRunningDigits, so the two constants have to change
// together.
constexpr int kLastRunning = 999999;

// A sign, a blank or a digit of another script makes no running number.
bool allAsciiDigits(const QString& text)
{
    // Empty text is refused explicitly, since all_of is true for an empty range.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// An empty counter is stored as "", as the delivered files hold it: a null
// QString would be bound as NULL.
const QString kEmptyCounter = QStringLiteral("");

// The highest number of a series, or "" when it has none.
QString highestNumber(platform::Connection& db, int kind, const QString& key)
{
    // Sorting as text finds the highest number only because the running part is padded to a fixed
    // width: "000099" sorts below "000100", whereas "99" would sort above "100".
    const QString sql = QStringLiteral("select inv_no from %1 where substr(inv_no,1,5) = :head_bill "
                                       "order by inv_no desc limit 1")
                            .arg(QLatin1String(tablesOf(kind).header));
    const QVariant highest = db.scalar(sql, {{QStringLiteral(":head_bill"), key}});
    // An invalid value is taken as a series without documents and becomes the empty counter, which
    // the next numbering treats as a new series.
    return highest.isValid() ? highest.toString() : kEmptyCounter;
}

}  // namespace

QString counterColumn(int kind) { return QLatin1String(tablesOf(kind).counter); }

QString headerTable(int kind) { return QLatin1String(tablesOf(kind).header); }

QString seriesKey(const QString& prefix, int kind)
{
    // Called only for its exception: an unknown kind must not produce a key.
    tablesOf(kind);
    // Prefix "ABCD" and kind 2 give "ABCD2". The length of the prefix is not checked here, yet the
    // code that splits a stored number at position 5 depends on its being four characters.
    return prefix + QString::number(kind);
}

// Uniqueness is not promised: two calls within the same millisecond get the same seed and so the
// same text.
QString temporaryNumber()
{
    // A generator seeded from the clock, as Add re-seeds its random source.
    QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return QStringLiteral("TEMP") + QString::number(random.bounded(999999));
}

bool isRunningPart(const QString& text)
{
    return text.size() == kRunningDigits && allAsciiDigits(text);
}

SeriesState CHECK_NEW_PREFIX(platform::Connection& db, int kind, const QString& key)
{
    SeriesState state;
    state.stored = db.scalar(QStringLiteral("select %1 from que").arg(counterColumn(kind))).toString();
    // With key "ABCD1", a stored "ABCD1000123" continues the series and gives lastBill "000123". A
    // stored "ABCE1000123" or an empty counter starts a new one, and lastBill then stays empty.
    state.newSeries = state.stored.left(5) != key || state.stored.isEmpty();
    if (!state.newSeries)
        state.lastBill = state.stored.mid(5, kRunningDigits);
    return state;
}

FirstNumberBox firstNumberBox(NumberingScreen screen, const QString& language)
{
    // Only English gets the English box; any other language code, Lao included, gets the Thai one.
    // numberingFailureText splits the other way, with English for everything that is not Thai.
    if (language == kEnglish) {
        const EnglishTexts& english = englishTextsOf(screen);
        return {english.title, english.prompt, kDefaultFirstNumber};
    }
    return {kThaiTitle, kThaiPrompt, kDefaultFirstNumber};
}

// The two tests are independent, so "12a" and empty text earn both warnings, "00000a" only the
// first and "1234567" only the second. The function just reports; the refusal itself comes from
// GET_RUN_BILL2.
QStringList CHKNEW_NO(const QString& NEW_NO)
{
    QStringList warnings;
    if (!allAsciiDigits(NEW_NO))
        warnings << QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    if (NEW_NO.size() != kRunningDigits)
        warnings << QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    return warnings;
}

QString numberingFailureText(NumberingScreen screen, const QString& language)
{
    return language == kThai ? kThaiFailure : englishTextsOf(screen).failure;
}

// NumberRefused has no row in the table, so asking for it here gives the general text of Other.
// failureMessages handles that fault before it gets this far.
QString failureText(platform::Fault fault, const QString& language)
{
    const auto row = std::find_if(kFailureTexts.begin(), kFailureTexts.end(),
                                  [fault](const FailureTexts& f) { return f.fault == fault; });
    const FailureTexts& found = row != kFailureTexts.end() ? *row : kFailureTexts.back();
    return captions::caption(found.texts, language);
}

// The order of the list is the order of the boxes. A lock text supplied by the caller replaces the
// table's text for a lock only and is ignored for any other fault.
QStringList failureMessages(NumberingScreen screen, const QString& language, platform::Fault fault,
                            const QString& lockText)
{
    if (fault == platform::Fault::NumberRefused) {
        QStringList texts;
        if (const QString text = numberingFailureText(screen, language); !text.isEmpty())
            texts << text;
        return texts << QString::fromUtf8(kCannotSave);
    }
    if (fault == platform::Fault::Lock && !lockText.isEmpty())
        return {lockText};
    return {failureText(fault, language)};
}

QString GET_RUN_BILL2(platform::Connection& db, int kind, const QString& prefix, const QString& NEW_NO)
{
    using Reason = NumberingError::Reason;
    const QString key = seriesKey(prefix, kind);
    // The counter is read anew and an earlier SeriesState is not accepted, so the decision between
    // new and continuing rests on what this transaction sees.
    const SeriesState state = CHECK_NEW_PREFIX(db, kind, key);
    QString number;
    if (state.newSeries) {
        // A null string means that no first number was asked for, while an empty answer is not
        // null and fails the next test as BadFirstNumber. This matters when the series turns out
        // to be new only at this second reading.
        if (NEW_NO.isNull())
            throw NumberingError(Reason::NoFirstNumber,
                                 QStringLiteral("The series %1 has no first number").arg(key));
        if (!isRunningPart(NEW_NO))
            throw NumberingError(Reason::BadFirstNumber,
                                 QStringLiteral("\"%1\" is not a six-digit first number").arg(NEW_NO));
        number = key + NEW_NO;
    } else {
        // The whole running part is checked, so a stored number of seven
        // digits is refused rather than read as its first six.
        if (!isRunningPart(state.stored.mid(5)))
            throw NumberingError(Reason::BadStoredNumber,
                                 QStringLiteral("The counter holds \"%1\", whose running part is "
                                                "not six digits")
                                     .arg(state.stored));
        // toInt reads base 10, so leading zeros do no harm: "000123" is 123.
        const int last = state.lastBill.toInt();
        // Tested before the addition, because 999999 plus 1 would have seven digits and break the
        // fixed width that the sorting and isRunningPart rely on.
        if (last >= kLastRunning)
            throw NumberingError(Reason::SeriesFull,
                                 QStringLiteral("The series %1 has reached %2").arg(key).arg(kLastRunning));
        // A last bill of 123 under key "ABCD1" gives "ABCD1000124".
        number = key + Nuvikfunc::LEADZERO(QString::number(last + 1), kRunningDigits);
    }
    // The counter alone does not prove a number free, since a typed first number or a counter
    // lagging behind may meet an existing header. A number in use is refused; the search does not
    // move on to the next free one.
    const QString used = QStringLiteral("select count(*) from %1 where inv_no = :inv_no").arg(headerTable(kind));
    if (db.scalar(used, {{QStringLiteral(":inv_no"), number}}).toInt() > 0)
        throw NumberingError(Reason::NumberUsed,
                             QStringLiteral("The document number %1 is already used").arg(number));
    return number;
}

// Call this after GET_RUN_BILL2 and inside the same transaction, so that the counter and the
// document are kept or dropped together.
void writeCounter(platform::Connection& db, NumberingScreen screen, int kind, const QString& number)
{
    const CounterRow& row = counterRowOf(screen);
    const QString column = counterColumn(kind);
    // The placeholder carries the column's name, so kind 1 binds :pque_inv_n. The params below
    // build the same name, and the two must agree.
    const QString sql = QStringLiteral("update que set %1 =:p%1 where %2 =:pkey")
                            .arg(column, QLatin1String(row.keyColumn));
    const QVariantMap params{{QStringLiteral(":p") + column, number},
                             {QStringLiteral(":pkey"), QLatin1String(row.keyValue)}};
    // Qt reports -1 when the number of rows cannot be determined, and that counts as a failure
    // here just like 0.
    if (db.exec(sql, params).numRowsAffected() < 1)
        throw platform::DbError(QStringLiteral("The counter row is missing"), platform::Fault::RowMissing);
}

// Has to run after the header row is deleted and in the same transaction; otherwise highestNumber
// would still find the deleted number.
void rewriteCounters(platform::Connection& db, NumberingScreen screen)
{
    QSqlQuery settings = db.exec(QStringLiteral("select prefix1, prefix2, prefix3, prefix4 from zelvosys"));
    // A query stands before its first row until next() is called, so this both tests for the
    // settings row and moves onto it.
    if (!settings.next())
        throw platform::DbError(QStringLiteral("The settings row is missing"), platform::Fault::RowMissing);
    QVariantMap params;
    for (int kind = 1; kind <= 4; ++kind) {
        // Kind 1 reads column 0, prefix1, and so on up to kind 4. If a prefix was changed since
        // the last number, the new series usually has no documents yet, its counter becomes empty,
        // and the next save asks for a first number.
        const QString key = seriesKey(settings.value(kind - 1).toString(), kind);
        // The parameter names are derived from the kind table while the statement below spells
        // them out, so renaming a counter column means changing both places.
        params.insert(QStringLiteral(":p") + counterColumn(kind), highestNumber(db, kind, key));
    }
    for (int kind = 5; kind <= 8; ++kind)
        params.insert(QStringLiteral(":p") + counterColumn(kind), kEmptyCounter);
    const CounterRow& row = counterRowOf(screen);
    params.insert(QStringLiteral(":pque_srv_n"), QLatin1String(row.serviceCounters));
    params.insert(QStringLiteral(":pque_srv_v"), QLatin1String(row.serviceCounters));
    params.insert(QStringLiteral(":pkey"), QLatin1String(row.keyValue));
    // All ten counters go into one statement, so one row count tells whether the whole rewrite
    // reached its row.
    const QString sql = QStringLiteral(
                            "update que set que_srv_n=:pque_srv_n, que_srv_v=:pque_srv_v, "
                            "que_ord_n=:pque_ord_n, que_ord_v=:pque_ord_v, "
                            "que_quo_n=:pque_quo_n, que_quo_v=:pque_quo_v, "
                            "que_inv_n=:pque_inv_n, que_inv_v=:pque_inv_v, "
                            "que_quo2_n=:pque_quo2_n, que_quo2_v=:pque_quo2_v "
                            "where %1 =:pkey")
                            .arg(QLatin1String(row.keyColumn));
    if (db.exec(sql, params).numRowsAffected() < 1)
        throw platform::DbError(QStringLiteral("The counter row is missing"), platform::Fault::RowMissing);
}

}  // namespace documents
