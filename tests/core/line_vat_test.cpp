// A stored line's VAT mode: a stay line's as it was posted, a purchase
// line's (and a stay line's stored without one) as its amounts show it, the
// setting only for a line that tells nothing.

#include "core/line_vat.h"
#include "test_support.h"

namespace {

using vat::LineTable;

TEST(LineVatMode, ByTheLineItselfTheSettingOnlyWhereTheLineTellsNothing)
{
    const struct {
        const char* name;
        LineTable table;
        vat::StoredLine line;
        const char* mode[2];  // under the settings "0" and "1"
    } cases[] = {
        {"stay posted included", LineTable::Stay, {"1", 107, 7, 107}, {"1", "1"}},
        {"stay posted on top", LineTable::Stay, {"0", 100, 7, 107}, {"0", "0"}},
        // The stay's stored mode wins even where the amounts say otherwise.
        {"stay on top with an included total", LineTable::Stay, {"0", 107, 7, 107}, {"0", "0"}},
        // A stay line stored without a mode (null, as older files hold it)
        // tells it by its amounts, as a purchase line does.
        {"stay without a mode, included", LineTable::Stay, {QString(), 99.99, 6.5414, 99.99}, {"1", "1"}},
        {"stay with an empty mode, included", LineTable::Stay, {"", 107, 7, 107}, {"1", "1"}},
        {"stay without a mode, on top", LineTable::Stay, {QString(), 100, 7, 107}, {"0", "0"}},
        // The stay computes unrounded: its amount and VAT each fall between
        // two ten-thousandths, and their sum on the other side.
        {"stay without a mode, on top unrounded", LineTable::Stay,
         {QString(), 33.33333, 2.3333331, 35.6666631}, {"0", "0"}},
        {"stay without a mode or VAT", LineTable::Stay, {QString(), 100, 0, 100}, {"0", "1"}},
        {"purchase included, stored 0", LineTable::Purchase, {"0", 107, 7, 107}, {"1", "1"}},
        {"purchase on top, stored 0", LineTable::Purchase, {"0", 100, 7, 107}, {"0", "0"}},
        {"purchase on top to four decimals", LineTable::Purchase, {"0", 7.6428, 0.53, 8.1728}, {"0", "0"}},
        {"purchase included in cents", LineTable::Purchase, {"0", 1.30, 0.09, 1.30}, {"1", "1"}},
        // No VAT, or amounts that match neither: the stored mode, then the setting.
        {"purchase without VAT", LineTable::Purchase, {"", 100, 0, 100}, {"0", "1"}},
        {"purchase matching neither", LineTable::Purchase, {"0", 100, 7, 150}, {"0", "0"}},
    };
    for (const auto& c : cases) {
        for (int setting = 0; setting < 2; ++setting) {
            const QString typeVat = QString::number(setting);
            EXPECT_QSTRING_EQ(c.mode[setting], vat::lineMode(c.table, c.line, typeVat))
                << c.name << " under " << setting;
            EXPECT_EQ(QLatin1String(c.mode[setting]) == QLatin1String("1"),
                      vat::included(c.table, c.line, typeVat))
                << c.name;
        }
    }
}

TEST(LineVatMode, ALinesAmountsAloneTellItsModeOrNothing)
{
    EXPECT_QSTRING_EQ("1", vat::amountsMode({"0", 107, 7, 107}));
    EXPECT_QSTRING_EQ("0", vat::amountsMode({"1", 100, 7, 107}));
    EXPECT_QSTRING_EQ("", vat::amountsMode({"0", 100, 0, 100}));
    EXPECT_QSTRING_EQ("", vat::amountsMode({"0", 100, 7, 150}));
}

}  // namespace
