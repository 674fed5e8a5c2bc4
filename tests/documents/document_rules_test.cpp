// What the stay and purchase documents both follow: the due date a header may
// be saved with, the lot a line is stored under, the figures a line post
// takes and the billing-group key.

#include "documents/document_rules.h"
#include "platform/errors.h"
#include "test_support.h"

using namespace documents;

namespace {

TEST(DueDateAccepted, ATermTypedByHandNeedsADayOfTheCalendar)
{
    struct Case {
        int term;
        const char* typed;
        bool accepted;
    } const cases[] = {
        {TERM_TYPED, "20/03/2026", true},
        {TERM_TYPED, "29/02/2028", true},
        {TERM_TYPED, "", false},
        {TERM_TYPED, "31/02/2026", false},
        {TERM_TYPED, "29/02/2100", false},
        {TERM_TYPED, "NaN", false},
        {TERM_TYPED, "01/01/2026'; delete from invoice; --", false},
        {TERM_TYPED, " 20/03/2026", false},
        // Every other term computes its own: what the field holds is not read.
        {0, "", true},
        {5, "NaN", true},
        {23, "31/02/2026", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.term << " \"" << c.typed << "\"");
        EXPECT_EQ(c.accepted, dueDateAccepted(c.term, QString::fromUtf8(c.typed)));
    }
}

TEST(DueDate, TheTermsDateOrTheDateTypedByHand)
{
    struct Case {
        const char* date;
        const char* term;
        const char* typed;
        const char* due;
    } const cases[] = {
        {"15/01/2025", "0", "", "15/01/2025"},            // cash
        {"15/01/2025", "5", "01/01/2000", "14/02/2025"},  // 30 days: what is typed is not read
        {"10/03/2026", "17", "", "31/03/2026"},           // the end of the month
        {"15/01/2025", "24", "20/03/2025", "20/03/2025"}, // typed by hand
        {"15/01/2025", "M", "20/03/2025", "20/03/2025"},
        {"", "5", "", ""},                                // no document date yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date << " " << c.term);
        EXPECT_QSTRING_EQ(c.due, dueDate(c.date, c.term, c.typed));
    }
    // What a save stores is a date: a typed text that is none, or a term
    // the calendar cannot follow, stops it.
    EXPECT_THROW(dueDate("15/01/2025", "24", "31/02/2025"), platform::ConvertError);
    EXPECT_THROW(dueDate("15/12/9999", "5", ""), platform::ConvertError);
}

TEST(LotText, NoLotIsTheEmptyTextNeverNull)
{
    EXPECT_FALSE(lotText(QString()).isNull());
    EXPECT_QSTRING_EQ("", lotText(QString()));
    EXPECT_QSTRING_EQ("A", lotText("A"));
}

// A line post takes a discount from 0 to 100 % and an amount the money type
// holds; a quantity of 99999999999999 at 12.5 is beyond it, as its discount
// may be.
TEST(LineFigures, TheDiscountRangeAndTheMoneyRange)
{
    struct Case {
        double quantity, unitPrice, discount;
        std::optional<platform::Fault> refused;
    };
    const Case cases[] = {
        {3, 20, 0, {}},
        {3, 20, 100, {}},
        {-1, 20, 0, {}},
        {3, 20, -0.01, platform::Fault::Other},
        {3, 20, 100.01, platform::Fault::Other},
        {99999999999999, 12.5, 0, platform::Fault::AmountTooLarge},
        {99999999999999, 9, 0, {}},
        {-99999999999999, 12.5, 0, platform::Fault::AmountTooLarge},
        {900000000, 900000000, 100, platform::Fault::AmountTooLarge},
        // The range is the money type's: 922337203685477.5807 at most.
        {1, 950000000000000, 0, platform::Fault::AmountTooLarge},
        {-1, 950000000000000, 0, platform::Fault::AmountTooLarge},
        {1, 922337203685477, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quantity << " x " << c.unitPrice << " less " << c.discount << " %");
        try {
            requireLineFigures(c.quantity, c.unitPrice, c.discount);
            EXPECT_FALSE(c.refused);
        } catch (const platform::Error& e) {
            ASSERT_TRUE(c.refused);
            EXPECT_EQ(*c.refused, e.fault());
        }
    }
}

TEST(BillingGroupKey, DueYearAndMonthKindDigitAndParty)
{
    EXPECT_QSTRING_EQ("025024V001", billingGroupKey("28/02/2025", "PURV4000001", "V001"));
    EXPECT_QSTRING_EQ("026031C001", billingGroupKey("15/03/2026", "INVN1000007", "C001"));
    EXPECT_QSTRING_EQ("0", billingGroupKey("", "", ""));
}

}  // namespace
