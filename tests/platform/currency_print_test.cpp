// A failing comparison of money shows the amounts compared, not their bytes.

#include "platform/currency.h"
#include "test_support.h"

#include <cstdint>
#include <limits>
#include <utility>

// Runs raw counts of ten-thousandths through GoogleTest's own value printer and compares the
// resulting text.
TEST(CurrencyPrintTest, AnAmountPrintsWithItsFourDecimals)
{
    // -7 / 10000 is 0, which carries no sign, so the minus must come from the raw count; the
    // minimum cannot be negated within int64_t.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0.0000"},
        {125000, "12.5000"},
        {-125001, "-12.5001"},
        {-7, "-0.0007"},
        {std::numeric_limits<int64_t>::max(), "922337203685477.5807"},
        {std::numeric_limits<int64_t>::min(), "-922337203685477.5808"},
    };
    for (const auto& [raw, text] : cases)
        EXPECT_EQ(text, ::testing::PrintToString(platform::Currency::fromRaw(raw)));
}
