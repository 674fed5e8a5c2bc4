// What the stay and purchase documents both follow: the due date a header may
// be saved with and the lot a line is stored under.

#include "documents/document_rules.h"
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

TEST(LotText, NoLotIsTheEmptyTextNeverNull)
{
    EXPECT_FALSE(lotText(QString()).isNull());
    EXPECT_QSTRING_EQ("", lotText(QString()));
    EXPECT_QSTRING_EQ("A", lotText("A"));
}

}  // namespace
