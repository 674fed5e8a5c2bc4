// The purchase screen's product picker where the settings have no row of
// price levels yet: the panel still opens and picks.

#include "purchase_fixture.h"

#include <QLabel>

namespace {

class PriceLevelPickerTest : public PurchaseTest {};

TEST_F(PriceLevelPickerTest, WithoutPriceLevelsThePanelShowsNoneAndStillPicks)
{
    folder->exec("delete from scale");
    addProduct("P001", "Zeta", "1", 0, 7);
    Tinstock* screen = open("0", "0");
    startDocument(screen, "V002", 0);
    save(screen, "000001");
    dialogs->clear();
    screen->BitBtn1Click();
    for (QLabel* caption : {screen->Label59, screen->Label61, screen->Label63, screen->Label65, screen->Label66})
        EXPECT_QSTRING_EQ("x 0", caption->text());
    EXPECT_QSTRING_EQ("", dialogs->lastText());

    screen->MaskEdit1->setText("P0");
    screen->MaskEdit1KeyPress();
    EXPECT_QSTRING_EQ("P001", screen->M1.M1PRO_NO);
    EXPECT_QSTRING_EQ("7.00", screen->Edit10->text());
    EXPECT_QSTRING_EQ("x 0", screen->Label61->text());
}

}  // namespace
