// The stay's due date is typed only under the term "M": any other term
// computes it and keeps it read-only, whichever term came before it and
// however the term changed.

#include "cmobile_fixture.h"

namespace {

class StayDueDateTest : public StayScreenTest {};

TEST_F(StayDueDateTest, TheDueDateIsTypeableOnlyUnderTheTermM)
{
    Tmobile* w = open("1");
    w->SpeedButton1Click();
    chooseRoom(w, "0005");
    EXPECT_TRUE(w->DBEdit4->isReadOnly());
    const struct {
        int term;
        bool typeable;
    } steps[] = {{24, true}, {5, false}, {24, true}, {18, false}, {24, true}};
    for (const auto& step : steps) {
        w->ComboBox1->setCurrentIndex(step.term);
        w->ComboBox1CloseUp();
        EXPECT_EQ(!step.typeable, w->DBEdit4->isReadOnly()) << step.term;
    }
    // A term changed without its list: the due date follows all the same.
    w->ComboBox1->setCurrentIndex(0);
    EXPECT_TRUE(w->DBEdit4->isReadOnly());
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
