// Document numbers: the series, the next number, the first-number check and
// the counter row, on a delivered program folder (prefixes INVN, INVV, ORDN,
// ORDV; every counter empty).

#include "documents/document_numbering.h"
#include "test_support.h"

using namespace documents;
using Reason = NumberingError::Reason;

namespace {

// Shared fixture for the numbering tests. The code under test runs on db, while folder arranges
// the rows beforehand and reads them back afterwards, so a check sees what was really stored.
class DocumentNumberingTest : public DatabaseTest {
protected:

    // The column name is pasted into the SQL because a bind value cannot stand for a name; the
    // number itself is bound. There is no where clause, so the update does not depend on of_no or
    // que_id, which some tests change.
    void setCounter(int kind, const QString& number)
    {
        folder->exec(QStringLiteral("update que set %1 = :n").arg(counterColumn(kind)), {{":n", number}});
    }
    // Reads the column as text, so an empty counter is compared with "". Whether it is stored as
    // "" or as NULL is a separate question, which PurchaseDeleteRewritesEveryCounter asks in SQL.
    QString counter(int kind) const
    {
        return folder->scalar(QStringLiteral("select %1 from que").arg(counterColumn(kind))).toString();
    }
    // Stores a document header and leaves the counter alone, so a test can let the two drift
    // apart. The kind goes into inv_type because two kinds share one table, such as 1 and 2 in
    // invoice.
    void addHeader(int kind, const QString& number)
    {
        folder->exec(QStringLiteral("insert into %1 (inv_no, inv_type) values (:n, :k)").arg(headerTable(kind)),
                     {{":n", number}, {":k", QString::number(kind)}});
    }

    // The whole numbering of a first save, as a screen runs it.
    QString issue(NumberingScreen screen, int kind, const QString& prefix, const QString& firstNumber = {})
    {
        // Declared outside the lambda so that the number outlives the transaction. Reading the
        // next number and writing the counter share one transaction, so a throw in either leaves
        // the old counter. No header is added here: a number issued this way does not count as
        // used until addHeader stores it.
        QString number;
        db.transaction([&] {
            number = GET_RUN_BILL2(db, kind, prefix, firstNumber);
            writeCounter(db, screen, kind, number);
        });
        return number;
    }

    // Runs the stay screen's numbering and hands back why it was refused. Only NumberingError is
    // caught; a database error passes through and fails the test instead of passing for a refusal.
    Reason refusal(int kind, const QString& prefix, const QString& firstNumber)
    {
        try {
            issue(NumberingScreen::Stay, kind, prefix, firstNumber);
        } catch (const NumberingError& e) {
            return e.reason();
        }
        // The recorded failure is what fails the test here. The value returned below only
        // satisfies the signature, and would even match a caller that expects NoFirstNumber.
        ADD_FAILURE() << "no refusal for " << firstNumber.toStdString();
        return Reason::NoFirstNumber;
    }
};

// Kinds go in pairs, the odd and the even one sharing a header table. The names do not line up by
// themselves: que_quo2_* counts tmpord, while que_quo_* counts quotation.
TEST_F(DocumentNumberingTest, KindsHaveTheirCounterTableAndSeriesKey)
{
    const struct {
        int kind;
        const char* counter;
        const char* table;
    } kinds[] = {
        {1, "que_inv_n", "invoice"},    {2, "que_inv_v", "invoice"},  {3, "que_ord_n", "order0"},
        {4, "que_ord_v", "order0"},     {5, "que_quo2_n", "tmpord"},  {6, "que_quo2_v", "tmpord"},
        {7, "que_quo_n", "quotation"},  {8, "que_quo_v", "quotation"},
    };
    for (const auto& k : kinds) {
        EXPECT_QSTRING_EQ(k.counter, counterColumn(k.kind));
        EXPECT_QSTRING_EQ(k.table, headerTable(k.kind));
    }
    // The series key is the prefix followed by the kind digit, so equal prefixes of two kinds are
    // still two series.
    EXPECT_QSTRING_EQ("ORDV4", seriesKey("ORDV", 4));
    // 0 and 9 lie just outside the kinds 1 to 8. They must throw, since the returned name is put
    // straight into SQL text.
    EXPECT_THROW(counterColumn(0), platform::Error);
    EXPECT_THROW(seriesKey("INVN", 9), platform::Error);
}

// A series continues only when the stored number begins with the exact key. With key INVN1,
// INVN1000123 leaves 000123 as the last bill, while INVN2000123 differs at the fifth character and
// starts a new series.
TEST_F(DocumentNumberingTest, SeriesStateFollowsTheCounter)
{
    const struct {
        const char* stored;
        bool newSeries;
        const char* lastBill;
    } cases[] = {
        {"", true, ""},                   // the seed row: every series starts empty
        {"INVN1000123", false, "000123"}, // the series continues
        {"OLDP1000123", true, ""},        // the prefix was changed in the settings
        {"invn1000123", true, ""},        // compared exactly
        {"INVN2000123", true, ""},        // the same prefix of another kind
    };
    for (const auto& c : cases) {
        setCounter(1, QString::fromUtf8(c.stored));
        const SeriesState state = CHECK_NEW_PREFIX(db, 1, "INVN1");
        EXPECT_EQ(c.newSeries, state.newSeries) << c.stored;
        // The stored number comes back unchanged even when it belongs to another series; only
        // lastBill is blank then.
        EXPECT_QSTRING_EQ(c.stored, state.stored);
        EXPECT_QSTRING_EQ(c.lastBill, state.lastBill);
    }
    // Reading without a counter row is no error and counts as a new series. The missing row shows
    // up when a number is issued, as EachScreenAddressesTheCounterRowItsOwnWay checks.
    folder->exec("delete from que");
    EXPECT_TRUE(CHECK_NEW_PREFIX(db, 1, "INVN1").newSeries);
}

// Digits and length are judged separately, so one text can earn both warnings, digits first.
// "-00001" has six characters and fails only on the sign, "00001" fails only on length, and "abc"
// fails on both. A plain integer conversion would let signs through.
TEST_F(DocumentNumberingTest, FirstNumbersAreSixAsciiDigits)
{
    const QString notNumber = QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    const QString notSix = QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    const struct {
        const char* typed;
        bool accepted;
        QStringList warnings;
    } cases[] = {
        {"000001", true, {}},
        {"000000", true, {}},
        {"001007", true, {}},
        {"999999", true, {}},
        {"00001", false, {notSix}},
        {"0000001", false, {notSix}},
        {"-00001", false, {notNumber}},
        {"+00001", false, {notNumber}},
        {"$00010", false, {notNumber}},
        {" 00001", false, {notNumber}},
        {"00001 ", false, {notNumber}},
        {"0a0001", false, {notNumber}},
        {"๐๐๐๐๐๑", false, {notNumber}},  // Thai digits are digits, but not ASCII ones
        {"abc", false, {notNumber, notSix}},
        {"", false, {notNumber, notSix}},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(c.accepted, isRunningPart(typed)) << c.typed;
        EXPECT_EQ(c.warnings, CHKNEW_NO(typed)) << c.typed;
        // The counter is cleared for each case because an accepted one leaves its number there.
        // After 000001 the series would continue, and a typed 000000 would be ignored in favour of
        // INVN1000002.
        setCounter(1, "");
        if (c.accepted) {
            EXPECT_QSTRING_EQ("INVN1" + typed, issue(NumberingScreen::Stay, 1, "INVN", typed));
        } else {
            EXPECT_EQ(Reason::BadFirstNumber, refusal(1, "INVN", typed)) << c.typed;
            EXPECT_QSTRING_EQ("", counter(1)) << "a refused number leaves the counter alone";
        }
    }
}

// A continuing series adds one to the stored number and keeps six digits, so 000009 becomes
// 000010, and a first number passed along is ignored. A new series takes the key plus the first
// number: INVN, 1 and 000050 give INVN1000050.
TEST_F(DocumentNumberingTest, NextNumbersOfBothScreens)
{
    const struct {
        NumberingScreen screen;
        int kind;
        const char* prefix;
        const char* stored;
        const char* firstNumber;
        const char* expected;
    } cases[] = {
        {NumberingScreen::Stay, 1, "INVN", "", "000001", "INVN1000001"},
        {NumberingScreen::Stay, 2, "INVV", "INVV2000123", nullptr, "INVV2000124"},
        {NumberingScreen::Stay, 2, "INVV", "INVV2000123", "000500", "INVV2000124"},  // no box asked
        {NumberingScreen::Stay, 1, "INVN", "OLDP1000123", "000050", "INVN1000050"},
        {NumberingScreen::Purchase, 3, "ORDN", "ORDN3000009", nullptr, "ORDN3000010"},
        {NumberingScreen::Purchase, 4, "PURV", "", "000001", "PURV4000001"},
        {NumberingScreen::Purchase, 4, "ORDV", "ORDV4999998", nullptr, "ORDV4999999"},
    };
    for (const auto& c : cases) {
        setCounter(c.kind, QString::fromLatin1(c.stored));
        // A null QString stands for "no first number given", which a continuing series does not
        // need.
        const QString first = c.firstNumber ? QString::fromLatin1(c.firstNumber) : QString();
        EXPECT_QSTRING_EQ(c.expected, issue(c.screen, c.kind, c.prefix, first));
        EXPECT_QSTRING_EQ(c.expected, counter(c.kind)) << "the counter holds the number issued";
    }
}

TEST_F(DocumentNumberingTest, RefusesWhatCannotBeIssued)
{
    setCounter(1, "");
    // With a new series and a null first number there is nothing to start from. This is a
    // different reason from a typed number that breaks the six-digit rule.
    EXPECT_EQ(Reason::NoFirstNumber, refusal(1, "INVN", QString()));

    setCounter(1, "INVN1999999");
    // 999999 is the last number of a series; one more would need a seventh digit. The first number
    // passed here does not restart it, because the series still continues.
    EXPECT_EQ(Reason::SeriesFull, refusal(1, "INVN", "000001"));

    // All four begin with INVN1, so the series is recognised, but the rest is not six digits:
    // five, seven, a plus sign, a space. Such a counter is refused and left as it stands rather
    // than repaired.
    for (const char* stored : {"INVN100012", "INVN10001234", "INVN1+00012", "INVN1 00012"}) {
        setCounter(1, QString::fromLatin1(stored));
        EXPECT_EQ(Reason::BadStoredNumber, refusal(1, "INVN", QString())) << stored;
        EXPECT_QSTRING_EQ(stored, counter(1));
    }

    // Another desk saved INVN1000008 without moving the counter (or the
    // counter was set back by hand): the number is not issued twice.
    setCounter(1, "INVN1000007");
    addHeader(1, "INVN1000008");
    // The counter gives 000007 + 1 = 000008, and that full number is already among the invoice
    // headers.
    EXPECT_EQ(Reason::NumberUsed, refusal(1, "INVN", QString()));
    EXPECT_QSTRING_EQ("INVN1000007", counter(1));
    // A typed first number already used is refused the same way.
    setCounter(1, "");
    EXPECT_EQ(Reason::NumberUsed, refusal(1, "INVN", "000008"));
    // A purchase number is looked for among the purchases only.
    EXPECT_QSTRING_EQ("INVN3000008", issue(NumberingScreen::Purchase, 3, "INVN", "000008"));
}

TEST_F(DocumentNumberingTest, EachScreenAddressesTheCounterRowItsOwnWay)
{
    // The stay screen finds the row by of_no "000", the purchase screen by que_id 1.
    folder->exec("update que set of_no = '001'");
    // The missing row must end in a throw. In SQL an update that matches no row is not an error,
    // so the number could otherwise be issued without being recorded.
    EXPECT_THROW(issue(NumberingScreen::Stay, 1, "INVN", "000001"), platform::DbError);
    EXPECT_QSTRING_EQ("", counter(1));
    EXPECT_QSTRING_EQ("ORDN3000001", issue(NumberingScreen::Purchase, 3, "ORDN", "000001"));

    // The reverse case: of_no fits again while que_id does not, so now the purchase screen fails
    // and the stay screen works.
    folder->exec("update que set of_no = '000', que_id = 2");
    EXPECT_THROW(issue(NumberingScreen::Purchase, 4, "ORDV", "000001"), platform::DbError);
    EXPECT_QSTRING_EQ("", counter(4));
    EXPECT_QSTRING_EQ("INVN1000001", issue(NumberingScreen::Stay, 1, "INVN", "000001"));

    folder->exec("delete from que");
    EXPECT_THROW(issue(NumberingScreen::Stay, 2, "INVV", "000001"), platform::DbError);
}

// The language is tested in two ways. The box's title and prompt are English only for "1", while
// the failure text is Thai only for "0". Language "2" therefore gets a Thai box and an English
// failure text.
TEST_F(DocumentNumberingTest, ScreensKeepTheirOwnTexts)
{
    const struct {
        NumberingScreen screen;
        const char* language;
        const char* title;
        const char* prompt;
        const char* failure;
    } cases[] = {
        {NumberingScreen::Stay, "0", "กำหนดเลขที่ใบสำคัญครั้งแรก", "เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001",
         " ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"},
        {NumberingScreen::Stay, "1", "For first bill only",
         "You can set 6 digits of bill Etc 001007  Default bill is 000001", " Cannot Process... Please Try again "},
        {NumberingScreen::Stay, "2", "กำหนดเลขที่ใบสำคัญครั้งแรก", "เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001",
         " Cannot Process... Please Try again "},
        {NumberingScreen::Purchase, "0", "กำหนดเลขที่ใบสำคัญครั้งแรก",
         "เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001",
         " ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"},
        {NumberingScreen::Purchase, "1", "Set Number of The first Bill",
         "Numeric 6 Digit Etc 001007  Default value = 000001", " Cannot Process Now.. Do it again..."},
        {NumberingScreen::Purchase, "2", "กำหนดเลขที่ใบสำคัญครั้งแรก",
         "เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001", " Cannot Process Now.. Do it again..."},
    };
    for (const auto& c : cases) {
        const FirstNumberBox box = firstNumberBox(c.screen, QString::fromLatin1(c.language));
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.title), box.title);
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.prompt), box.prompt);
        EXPECT_QSTRING_EQ("000001", box.defaultAnswer);
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.failure), numberingFailureText(c.screen, QString::fromLatin1(c.language)));
    }
}

// The boxes a failure shows, in order: a refused number gets the screen's
// numbering text then the Thai refusal; a lock gets the action's own text
// when it has one; anything else the failure's text in the screen language.
TEST_F(DocumentNumberingTest, AFailureGivesTheBoxesOfItsKindInOrder)
{
    // The second box of a refused number, in Thai whatever the screen language.
    const QString cannotSave = QString::fromUtf8("ไม่สามารถบันทึกข้อมูลได้...");
    // Also passed with NumberRefused and Other, where it must not appear: only a lock uses the
    // action's own text.
    const QString ownLock = QStringLiteral("the action's own lock text");
    const struct {
        NumberingScreen screen;
        const char* language;
        platform::Fault fault;
        QString lockText;
        QStringList boxes;
    } cases[] = {
        {NumberingScreen::Stay, "1", platform::Fault::NumberRefused, ownLock,
         {QStringLiteral(" Cannot Process... Please Try again "), cannotSave}},
        {NumberingScreen::Purchase, "2", platform::Fault::NumberRefused, QString(),
         {QStringLiteral(" Cannot Process Now.. Do it again..."), cannotSave}},
        {NumberingScreen::Purchase, "0", platform::Fault::NumberRefused, QString(),
         {QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"), cannotSave}},
        {NumberingScreen::Stay, "0", platform::Fault::Lock, ownLock, {ownLock}},
        {NumberingScreen::Stay, "1", platform::Fault::Lock, QString(),
         {QStringLiteral("Cannot save now: another user is locking the data. Wait a moment and try again ... ")}},
        {NumberingScreen::Purchase, "1", platform::Fault::Other, ownLock, {QStringLiteral("Cannot save the data...")}},
        {NumberingScreen::Stay, "0", platform::Fault::DocumentGone, QString(),
         {QStringLiteral("ไม่พบใบสำคัญนี้แล้ว อาจถูกลบจากเครื่องอื่น ... ไม่มีการเปลี่ยนแปลงข้อมูล")}},
    };
    for (const auto& c : cases) {
        const QStringList boxes = failureMessages(c.screen, QString::fromLatin1(c.language), c.fault, c.lockText);
        EXPECT_EQ(c.boxes, boxes) << "language " << c.language << ", fault " << static_cast<int>(c.fault);
    }
    EXPECT_FALSE(failureText(platform::Fault::Lock, QStringLiteral("1")).isEmpty());
    EXPECT_NE(failureText(platform::Fault::Lock, QStringLiteral("1")), failureText(platform::Fault::Other, QStringLiteral("1")));
}

// After its four letters a temporary number has at most six digits, whereas a document number has
// seven there, the kind and the six-digit running part. Even a series with the prefix TEMP could
// not produce the same text.
TEST_F(DocumentNumberingTest, TemporaryNumberNeverLooksLikeADocumentNumber)
{
    // Several draws, since one value says little about the range; passing samples the rule and
    // does not prove it.
    for (int i = 0; i < 20; ++i) {
        const QString temp = temporaryNumber();
        ASSERT_TRUE(temp.startsWith("TEMP")) << temp.toStdString();
        bool ok = false;
        const int n = temp.mid(4).toInt(&ok);
        EXPECT_TRUE(ok && n >= 0 && n <= 999998) << temp.toStdString();
        // Turning the number back into text must give the same digits, so 42 has to appear as
        // TEMP42 and not as TEMP000042.
        EXPECT_QSTRING_EQ(QString::number(n), temp.mid(4)) << "no leading zeros";
    }
}

// Starts from headers and counters that agree for kinds 1 to 4, so that a change after a delete
// comes from the rewrite.
class CounterRewriteTest : public DocumentNumberingTest {
protected:
    void SetUp() override
    {
        DocumentNumberingTest::SetUp();
        // OLDP1000900 is of kind 1 too and has a higher running part than the INVN numbers. A
        // rewrite that looked at the kind alone would pick it.
        for (const char* n : {"INVN1000001", "INVN1000002", "INVN1000003", "OLDP1000900"})
            addHeader(1, n);
        addHeader(2, "INVV2000040");
        for (const char* n : {"ORDN3000007", "ORDN3000008"})
            addHeader(3, n);
        addHeader(4, "ORDV4000001");
        setCounter(1, "INVN1000003");
        setCounter(2, "INVV2000040");
        setCounter(3, "ORDN3000008");
        setCounter(4, "ORDV4000001");
        // These columns start filled so that the rewrite has something to clear: there is no
        // quotation behind QUOT7000001, and the two que_srv columns belong to no kind.
        folder->exec("update que set que_quo_n = 'QUOT7000001', que_srv_n = 'x', que_srv_v = 'y'");
    }

    // A delete and the rewrite in one transaction, as the screens run them.
    void deleteDocument(NumberingScreen screen, int kind, const QString& number)
    {
        // The delete comes first so that the rewrite no longer finds the document when it looks
        // for the highest number. If the rewrite throws, the transaction restores the document.
        db.transaction([&] {
            db.exec(QStringLiteral("delete from %1 where inv_no = :n").arg(headerTable(kind)), {{":n", number}});
            rewriteCounters(db, screen);
        });
    }

    // Ten values in a fixed order: kinds 1 to 8, then the two que_srv columns, which counterColumn
    // does not cover. The expected lists rely on these positions.
    QStringList counters() const
    {
        QStringList all;
        for (int kind = 1; kind <= 8; ++kind)
            all << counter(kind);
        all << folder->scalar("select que_srv_n from que").toString()
            << folder->scalar("select que_srv_v from que").toString();
        return all;
    }
};

TEST_F(CounterRewriteTest, EachSeriesKeepsItsHighestNumber)
{
    // The newest stay: the next save issues its number again.
    deleteDocument(NumberingScreen::Stay, 1, "INVN1000003");
    // Kind 7 becomes empty because no quotation exists. The stay screen leaves "0" in the two
    // que_srv columns, where the purchase screen leaves them empty.
    EXPECT_EQ(QStringList({"INVN1000002", "INVV2000040", "ORDN3000008", "ORDV4000001", "", "", "", "", "0", "0"}),
              counters());
    EXPECT_QSTRING_EQ("INVN1000003", issue(NumberingScreen::Stay, 1, "INVN"));
    // issue moved only the counter. Without this header the next rewrite would not find
    // INVN1000003 and would fall back to a lower number.
    addHeader(1, "INVN1000003");

    // A middle one: a gap, the counter stays at the highest.
    deleteDocument(NumberingScreen::Stay, 1, "INVN1000002");
    EXPECT_QSTRING_EQ("INVN1000003", counter(1));

    // The only one of a series: the next save asks for a first number.
    deleteDocument(NumberingScreen::Stay, 2, "INVV2000040");
    EXPECT_QSTRING_EQ("", counter(2));
    EXPECT_TRUE(CHECK_NEW_PREFIX(db, 2, "INVV2").newSeries);
}

TEST_F(CounterRewriteTest, PurchaseDeleteRewritesEveryCounter)
{
    deleteDocument(NumberingScreen::Purchase, 3, "ORDN3000008");
    EXPECT_EQ(QStringList({"INVN1000003", "INVV2000040", "ORDN3000007", "ORDV4000001", "", "", "", "", "", ""}),
              counters());
    deleteDocument(NumberingScreen::Purchase, 4, "ORDV4000001");
    EXPECT_QSTRING_EQ("", counter(4));
    // An empty counter is stored as "", as the delivered files hold it, never as NULL.
    EXPECT_EQ(0, folder->count("que", "que_inv_n is null or que_inv_v is null or que_ord_n is null or "
                                      "que_ord_v is null or que_quo2_n is null or que_quo2_v is null or "
                                      "que_quo_n is null or que_quo_v is null or que_srv_n is null or "
                                      "que_srv_v is null"));
    // The second delete rewrote kind 3 as well, and its remaining header gives the same value
    // again.
    EXPECT_QSTRING_EQ("ORDN3000007", counter(3));
    // The number can be issued again because its header was deleted; with the header still there
    // it would be refused as used.
    EXPECT_QSTRING_EQ("ORDV4000001", issue(NumberingScreen::Purchase, 4, "ORDV", "000001"));
}

TEST_F(CounterRewriteTest, SeriesComeFromTheSettingsRowAsItIsNow)
{
    // A prefix changed since the screen opened: its series is the new one,
    // which has no document yet.
    folder->exec("update zelvosys set prefix1 = 'OLDP'");
    db.transaction([&] { rewriteCounters(db, NumberingScreen::Stay); });
    // The seeded OLDP1000900 is now the highest of the current series, although the counter held
    // an INVN number before.
    EXPECT_QSTRING_EQ("OLDP1000900", counter(1));
    folder->exec("update zelvosys set prefix3 = 'NEWP'");
    db.transaction([&] { rewriteCounters(db, NumberingScreen::Purchase); });
    EXPECT_QSTRING_EQ("", counter(3));
}

TEST_F(CounterRewriteTest, AFailedRewriteTakesTheDeleteBack)
{
    // Both ways of finding the counter row are broken at once, so each screen's rewrite fails
    // after its delete has run.
    folder->exec("update que set of_no = '001', que_id = 2");
    for (const NumberingScreen screen : {NumberingScreen::Stay, NumberingScreen::Purchase}) {
        EXPECT_THROW(deleteDocument(screen, 1, "INVN1000003"), platform::DbError);
        // The header is back, which also lets the second pass delete the same document again.
        EXPECT_EQ(1, folder->count("invoice", "inv_no = 'INVN1000003'"));
        EXPECT_QSTRING_EQ("INVN1000003", counter(1));
    }
    // The counter row can be found again, so the next failure comes from the missing settings row,
    // which holds the prefixes the rewrite needs.
    folder->exec("update que set of_no = '000', que_id = 1");
    folder->exec("delete from zelvosys");
    EXPECT_THROW(deleteDocument(NumberingScreen::Purchase, 1, "INVN1000003"), platform::DbError);
    EXPECT_EQ(1, folder->count("invoice", "inv_no = 'INVN1000003'"));
}

}  // namespace
