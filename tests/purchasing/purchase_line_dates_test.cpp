// The purchase's dates beyond the document date: the line's expiry date is
// a date field (typed as the clerk types it and stored whole, left empty for
// goods that have none, a day the calendar lacks refused and never stored),
// and the due date is typed only under the term "M".

#include "date_typing.h"
#include "purchase_fixture.h"

#include <QTest>

namespace {

class PurchaseLineDatesTest : public PurchaseTest {};

TEST_F(PurchaseLineDatesTest, TheExpiryDateIsADateOrLeftEmpty)
{
    addProduct("P001", "Coffee", "1");
    Tinstock* screen = openShown();
    startDocument(screen, "V002", 0);
    save(screen, "000001");
    screen->BitBtn1Click();
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"1/5/2027", "01/05/2027"}, {"31122027", "31/12/2027"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs->clear();
        screen->MaskEdit1Enter();
        screen->MaskEdit1->setText(QStringLiteral("P001"));
        screen->MaskEdit1KeyPress();
        screen->Edit5->setText(QStringLiteral("1"));
        screen->Edit10->setText(QStringLiteral("10"));
        // A day the calendar lacks first: refused, the focus back on it.
        datetyping::reach(screen->Edit8, true);
        QTest::keyClicks(screen->Edit8, QStringLiteral("31/02/2027"));
        datetyping::leave(screen->Edit8);
        EXPECT_EQ(dialogs->texts(), QStringList{"ข้อมูล วันที่ ไม่ถูกต้อง ..."});
        EXPECT_EQ(screen->Edit8, QApplication::focusWidget());
        QTest::keyClick(screen->Edit8, Qt::Key_Delete);
        QTest::keyClicks(screen->Edit8, QString::fromLatin1(c.typed));
        datetyping::leave(screen->Edit8);
        EXPECT_EQ(1, int(dialogs->texts().size()));
        screen->Button2Click();
        EXPECT_QSTRING_EQ(c.stored, stored("select exp_date from order1 order by auto desc limit 1"));
    }
}

// Typeable under "M" only, whichever term came before and however the term
// changed (chosen from its list, or set by the vendor picked).
TEST_F(PurchaseLineDatesTest, TheDueDateIsTypeableOnlyUnderTheTermM)
{
    Tinstock* screen = open();
    startDocument(screen, "V002", 0);
    EXPECT_TRUE(screen->DBEdit4->isReadOnly());
    const struct {
        int term;
        bool typeable;
    } steps[] = {{24, true}, {5, false}, {24, true}, {18, false}, {24, true}};
    for (const auto& step : steps) {
        screen->ComboBox1->setCurrentIndex(step.term);
        screen->ComboBox1CloseUp();
        EXPECT_EQ(!step.typeable, screen->DBEdit4->isReadOnly()) << step.term;
    }
    // The vendor's own term (cash) replaces "M".
    screen->Edit2->setText(QStringLiteral("V002"));
    screen->Edit2KeyPress();
    EXPECT_TRUE(screen->DBEdit4->isReadOnly());
    // Browsing, nothing is typed.
    screen->ComboBox1->setCurrentIndex(24);
    screen->ComboBox1CloseUp();
    save(screen, "000001");
    EXPECT_TRUE(screen->DBEdit4->isReadOnly());
}

}  // namespace
