// Credit terms, codes, date texts, due dates and warranty ends.

#include "test_support.h"

#include "core/Nuvikfunc.h"
#include "core/myVar.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

using namespace Nuvikfunc;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One row of the DUEDATE and WARNDATE tables. DUEDATE rows write a year as 2024 and WARNDATE rows
// write it as 2567, so rows cannot move between them.
struct Case {
    const char* date;
    const char* term;
    const char* expected;
};

}  // namespace

// The registers fill their drop-down from this list and the documents store
// the position, so order and texts are a contract.
TEST(CreditTerms, TheListInEachScreenLanguage)
{
    // Positions count from zero: 0 is cash, 1 to 16 are day terms, 17 to 23 are 0 to 6 months and
    // 24 is M. The blank after "1 ว." belongs to the text and is compared too.
    const QStringList thai = {
        s("สด"), s("1 ว. "), s("3 ว."), s("7 ว."), s("15 ว."), s("30 ว."), s("45 ว."),
        s("60 ว."), s("90 ว."), s("120 ว."), s("150 ว."), s("180 ว."), s("210 ว."),
        s("270 ว."), s("300 ว."), s("330 ว."), s("365 ว."), s("0 ด."), s("1 ด."), s("2 ด."),
        s("3 ด."), s("4 ด."), s("5 ด."), s("6 ด."), s("M")};
    const QStringList english = {
        "CASH", "1 d. ", "3 d.", "7 d.", "15 d.", "30 d.", "45 d.", "60 d.", "90 d.",
        "120 d.", "150 d.", "180 d.", "210 d.", "270 d.", "300 d.", "330 d.", "365 d.",
        "0 m.", "1 m.", "2 m.", "3 m.", "4 m.", "5 m.", "6 m.", "M"};
    EXPECT_EQ(thai, creditTermList("0"));
    EXPECT_EQ(english, creditTermList("1"));
    EXPECT_EQ(thai, creditTermList("2"));
}

TEST(CreditTerms, EveryPositionAndItsThaiTextGiveTheSameDueDate)
{
    const QStringList thai = creditTermList("0");
    for (int i = 0; i < CREDIT_TERM_COUNT; ++i) {
        // The trim matters for position 1: "1 ว. " with its blank is no term to DUEDATE and would
        // leave 15/01/2024, while the position and the trimmed text both give 16/01/2024.
        EXPECT_QSTRING_EQ(DUEDATE("15/01/2024", QString::number(i)),
                          DUEDATE("15/01/2024", thai[i].trimmed()))
            << "position " << i;
    }
}

// LEADZERO trims first, then fills with zeros on the left up to the size. A longer code is
// returned whole, 7654321 at size 6, and a blank code becomes empty text instead of 000000.
TEST(Codes, LeadZero)
{
    const struct {
        const char* code;
        int size;
        const char* expected;
    } cases[] = {
        {"41", 6, "000041"}, {" 41 ", 6, "000041"}, {"7654321", 6, "7654321"},
        {"123456", 6, "123456"}, {"1", 7, "0000001"}, {"12", 8, "00000012"},
        {"", 6, ""}, {"   ", 6, ""},
    };
    for (const auto& c : cases)
        EXPECT_QSTRING_EQ(c.expected, LEADZERO(c.code, c.size)) << c.code;
}

TEST(Times, StringTimeFillsTheHour)
{
    EXPECT_QSTRING_EQ("09:05:07", STRING_TIME("9:05:07"));
    EXPECT_QSTRING_EQ("13:05:07", STRING_TIME("13:05:07"));
}

TEST(ThaiDates, EtotAndTtoe)
{
    EXPECT_QSTRING_EQ("05/03/2567", ETOT(QDate(2024, 3, 5)));
    // A null date gives the blank ten-character mask. TTOE refuses that mask below, so a caller
    // with an optional date has to test for it before converting back.
    EXPECT_QSTRING_EQ("  /  /    ", ETOT(QDate()));
    EXPECT_EQ(QDate(2024, 3, 5), TTOE("05/03/2567"));
    // The leap test must use the converted year: 2567 is not divisible by 4, but 2567 - 543 = 2024
    // is.
    EXPECT_EQ(QDate(2024, 2, 29), TTOE("29/02/2567"));
    // Every day of a common year and a leap year goes there and back.
    for (QDate d(2023, 1, 1); d <= QDate(2024, 12, 31); d = d.addDays(1)) {
        ASSERT_EQ(d, TTOE(ETOT(d))) << d.toString().toStdString();
        ASSERT_QSTRING_EQ(ETOT(d), ETOT(TTOE(ETOT(d))));
    }
    for (const char* text : {"  /  /    ", "29/02/2566", "5/3/2567", "ab/03/2567", ""})
        EXPECT_THROW(TTOE(text), platform::ConvertError) << text;
}

// The year is read as a Gregorian one: 29/02/2024 passes, although 2024 - 543 = 1481 is no leap
// year. Parts are taken by position, so 1/5/2024 fails, while hyphens and a trailing blank are
// accepted.
TEST(ThaiDates, ValidThaiDate)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"29/02/2024", true},  {"29/02/2023", false}, {"31/04/2024", false},
        {"30/04/2024", true},  {"31/12/2024", true},  {"00/05/2024", false},
        {"15/13/2024", false}, {"15/00/2024", false}, {"1/5/2024", false},
        {"15-05-2024", true},  {"05/03/2024 ", true}, {"", false},
        // Malformed parts are refused, not raised and not half-read.
        {"ab/05/2024", false}, {" 5/05/2024", false}, {"05/05/20x4", false},
        {"  /  /    ", false}, {"+5/05/2024", false},
        // The calendar's leap years: a century only when divisible by 400.
        {"29/02/2100", false}, {"29/02/1900", false}, {"29/02/2000", true}, {"29/02/2400", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, VALIDTHAIDATE(c.text)) << '"' << c.text << '"';
}

TEST(DueDate, ACenturyLeapDayAndTheLastYear)
{
    // 2100 has no 29 February: its month terms end on the 28th and its
    // 29 February is no date; 2000 has one.
    EXPECT_QSTRING_EQ("28/02/2100", DUEDATE("15/01/2100", "1 M."));
    EXPECT_QSTRING_EQ("29/02/2000", DUEDATE("15/01/2000", "1 M."));
    EXPECT_QSTRING_EQ("30/03/2000", DUEDATE("29/02/2000", "30 D."));
    EXPECT_EQ(28, MAX_DAY(2, 2643));  // Thai year of 2100
    EXPECT_EQ(29, MAX_DAY(2, 2543));  // Thai year of 2000
    // A try block instead of EXPECT_THROW, because the fault inside the error has to be checked as
    // well; ADD_FAILURE covers the path where nothing is thrown.
    try {
        DUEDATE("29/02/2100", "30 D.");
        ADD_FAILURE() << "29/02/2100 was taken as a date";
    } catch (const platform::ConvertError& e) {
        EXPECT_EQ(platform::Fault::DateOutOfRange, e.fault());
    }
    // A due date past 9999 is refused, never written with five digits.
    EXPECT_QSTRING_EQ("31/12/9999", DUEDATE("01/12/9999", "0 M."));
    for (const char* term : {"16", "1 M.", "6 ด."}) {
        try {
            DUEDATE("15/12/9999", s(term));
            ADD_FAILURE() << term << " gave a date past 9999";
        } catch (const platform::ConvertError& e) {
            EXPECT_EQ(platform::Fault::DateOutOfRange, e.fault()) << term;
        }
    }
}

class ValidFloat : public ProgramTest {};

TEST_F(ValidFloat, NumbersPassWithoutAMessage)
{
    // Surrounding blanks, a sign and an exponent are accepted. Size counts as well as form:
    // 922337203685476 passes here, while 950000000000000 is refused in the next test.
    for (const char* text : {"12.5", "-3", " 7 ", "0", "1e3", "922337203685476"})
        EXPECT_TRUE(VALIDFLOAT(text)) << text;
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// The message is Thai on every screen.
TEST_F(ValidFloat, AnythingElseIsRefusedWithTheThaiMessage)
{
    for (const char* lang : {"0", "1", "2"}) {
        myVar::M_LANGQUE = lang;
        for (const char* text : {"12,5x", "", "1,000", "abc", "1e20", "950000000000000", "-922337203685477.5807"}) {
            dialogs->clear();
            EXPECT_FALSE(VALIDFLOAT(text)) << text;
            EXPECT_EQ(QStringList{s("ตัวเลข...ไม่ถูกต้อง ")}, dialogs->texts())
                << "language " << lang << ", text " << text;
        }
    }
}

class DecodeCredit : public ProgramTest {};

// The argument may be a position from 0 to 24, or the cash word as สด or CASH; the match is exact,
// so Cash gives nothing. Unlike in creditTermList, position 1 has no trailing blank.
TEST_F(DecodeCredit, ThePrintedTermInTheScreenLanguage)
{
    const struct {
        const char* index;
        const char* thai;
        const char* english;
    } cases[] = {
        {"0", "สด", "Cash"},     {"สด", "สด", "Cash"},   {"CASH", "สด", "Cash"},
        {"1", "1 ว.", "1 d."},   {"16", "365 ว.", "365 d."}, {"17", "0 ด.", "0 m."},
        {"23", "6 ด.", "6 m."},  {"24", "M", "M"},        {"25", "", ""},
        {"-1", "", ""},          {"Cash", "", ""},        {"", "", ""},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"0", "2"}) {
            myVar::M_LANGQUE = lang;
            EXPECT_QSTRING_EQ(s(c.thai), DECODE_CREDIT(s(c.index))) << c.index << " in " << lang;
        }
        myVar::M_LANGQUE = "1";
        EXPECT_QSTRING_EQ(s(c.english), DECODE_CREDIT(s(c.index))) << c.index;
        // Language 3 gives empty text even for a valid position.
        myVar::M_LANGQUE = "3";
        EXPECT_QSTRING_EQ("", DECODE_CREDIT(s(c.index))) << c.index;
    }
}

TEST(DueDate, DayAndMonthTerms)
{
    // Day terms add calendar days; month terms move on that many months and take the last day of
    // the month reached, so 10/08/2024 with 6 ด. ends on 28/02/2025. A bare number is a list
    // position, not a count of days: 2 means 3 days and turns 31/12/2023 into 03/01/2024.
    const Case cases[] = {
        {"31/01/2024", "1", "01/02/2024"},
        {"31/01/2024", "30 D.", "01/03/2024"},   // 2024 is a leap year
        {"31/01/2023", "30 ว.", "02/03/2023"},
        {"28/02/2023", "1 D.", "01/03/2023"},
        {"28/02/2024", "1 ว.", "29/02/2024"},
        {"31/12/2023", "2", "03/01/2024"},      // into the next year
        {"15/01/2024", "16", "14/01/2025"},     // 365 days of a leap year
        {"15/01/2024", "1 M.", "29/02/2024"},
        {"15/01/2023", "18", "28/02/2023"},
        {"10/08/2024", "6 ด.", "28/02/2025"},   // December passed
        {"30/11/2023", "3 ด.", "29/02/2024"},
        {"10/08/2024", "0 M.", "31/08/2024"},
        {"01/04/2024", "17", "30/04/2024"},
        {"31/12/2024", "1 ด.", "31/01/2025"},
    };
    for (const Case& c : cases)
        EXPECT_QSTRING_EQ(s(c.expected), DUEDATE(s(c.date), s(c.term))) << c.date << " " << c.term;
}

TEST(DueDate, CashTypedAndUnknownTermsKeepTheDocumentDate)
{
    // Terms are compared exactly: a lower-case English day term or the
    // register's "1 ว. " with its blank is no term DUEDATE knows.
    for (const char* term : {"0", "สด", "Cash", "24", "M", "30 d.", "1 ว. ", "25", ""})
        EXPECT_QSTRING_EQ("10/08/2024", DUEDATE("10/08/2024", s(term))) << term;
    // An empty document date comes back empty even with a day term; the blank mask, in contrast,
    // raises the error in the next test.
    EXPECT_QSTRING_EQ("", DUEDATE("", "1"));
}

TEST(DueDate, AMalformedDocumentDateRaisesTheConversionError)
{
    for (const char* date : {"31/02/2024", "15/13/2024", "aa/01/2024", "  /  /    ", "5/1/2024"}) {
        // Cash and M compute nothing, yet the date is still checked, so a bad date cannot pass
        // through with them unnoticed.
        for (const char* term : {"0", "1", "1 M.", "M"})
            EXPECT_THROW(DUEDATE(date, s(term)), platform::ConvertError) << date << " " << term;
    }
}

class DueDateInAHandler : public ProgramTest {};

TEST_F(DueDateInAHandler, TheErrorReachesTheUserAsAnErrorBox)
{
    // The answer is queued first because the error box appears while runGuarded is running.
    // runGuarded catches the ConvertError, shows it and returns false.
    dialogs->answer(dialogs::mrOk);
    EXPECT_FALSE(dialogs::runGuarded([] { DUEDATE("31/02/2024", "1"); }));
    ASSERT_EQ(1u, dialogs->shown().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown()[0].kind);
    EXPECT_QSTRING_EQ("\"31/02/2024\" is not a valid date", dialogs->lastText());
}

TEST(WarrantyEnd, DayTermsCountTheSaleDay)
{
    // The sale day is day one, so n days end n - 1 days later: 05/03 with 7 ว. ends on 11/03.
    const Case cases[] = {
        {"05/03/2567", "7 ว.", "11/03/2567"},
        {"28/02/2567", "3 ว.", "01/03/2567"},   // 2567 is 2024: 28 and 29 February count
        {"28/02/2566", "3 ว.", "02/03/2566"},
        {"31/12/2566", "7 ว.", "06/01/2567"},
        {"29/02/2567", "180 ว.", "26/08/2567"},
    };
    for (const Case& c : cases)
        EXPECT_QSTRING_EQ(s(c.expected), WARNDATE(s(c.date), s(c.term))) << c.date << " " << c.term;
}

TEST(WarrantyEnd, MonthTermsAtMonthEnds)
{
    // A sale up to the middle of a month ends the day before the same date: 15/01 gives 14/02, and
    // 01/03 gives 31/03. The rows from the 28th on do not follow that: 28/01/2567 runs to
    // 29/02/2567 and 30/03 to 30/04. Check a change to the day arithmetic against both kinds.
    const Case cases[] = {
        {"15/01/2567", "1 ด.", "14/02/2567"},
        {"01/03/2567", "1 ด.", "31/03/2567"},
        {"01/12/2566", "1 ด.", "31/12/2566"},
        {"01/01/2567", "1 ด.", "31/01/2567"},
        {"28/01/2567", "1 ด.", "29/02/2567"},
        {"31/01/2567", "1 ด.", "29/02/2567"},
        {"31/01/2568", "1 ด.", "28/02/2568"},
        {"29/02/2567", "1 ด.", "29/03/2567"},
        {"30/03/2567", "1 ด.", "30/04/2567"},
        {"31/03/2567", "1 ด.", "30/04/2567"},
        {"10/11/2567", "2 ด.", "09/01/2568"},
        {"31/12/2566", "2 ด.", "29/02/2567"},
        {"28/12/2567", "2 ด.", "28/02/2568"},
        {"15/08/2567", "6 ด.", "14/02/2568"},
    };
    for (const Case& c : cases)
        EXPECT_QSTRING_EQ(s(c.expected), WARNDATE(s(c.date), s(c.term))) << c.date << " " << c.term;
}

TEST(WarrantyEnd, YearTermsAndTermsWithoutAWarranty)
{
    // Year terms keep the day of the sale, unlike month terms. Two starts differ: 1 January ends
    // on 31 December of the same year, and 29 February ends on the 28th. WARNDATE does not know 2
    // ว., 4 ป. or empty text as terms and returns the sale date.
    const Case cases[] = {
        {"05/03/2567", "1 ป.", "05/03/2568"},
        {"01/01/2567", "1 ป.", "31/12/2567"},
        {"29/02/2567", "1 ป.", "28/02/2568"},
        {"29/02/2567", "3 ป.", "28/02/2570"},
        {"29/02/2567", "2 ป.", "28/02/2569"},
        {"28/02/2566", "1 ป.", "28/02/2567"},
        {"05/03/2567", "", "05/03/2567"},
        {"05/03/2567", "2 ว.", "05/03/2567"},
        {"05/03/2567", "4 ป.", "05/03/2567"},
    };
    for (const Case& c : cases)
        EXPECT_QSTRING_EQ(s(c.expected), WARNDATE(s(c.date), s(c.term))) << c.date << " " << c.term;
}

TEST(WarrantyEnd, AMalformedSaleDateRaisesTheConversionError)
{
    // The date is checked whatever the term, so an empty term raises too. An empty date is an
    // error here, whereas DUEDATE returns it empty.
    for (const char* date : {"30/02/2567", "29/02/2566", "05/13/2567", "", "  /  /    "}) {
        for (const char* term : {"", "7 ว.", "1 ด.", "1 ป."})
            EXPECT_THROW(WARNDATE(date, s(term)), platform::ConvertError) << date << " " << term;
    }
}

TEST(WarrantyEnd, MaxDayOfAThaiYear)
{
    // MAX_DAY takes the Thai year and judges the leap year on 2567 - 543 = 2024.
    EXPECT_EQ(29, MAX_DAY(2, 2567));
    EXPECT_EQ(28, MAX_DAY(2, 2566));
    EXPECT_EQ(30, MAX_DAY(4, 2566));
    EXPECT_EQ(31, MAX_DAY(12, 2566));
}
