// The purchase's document and due dates typed as the clerk types them, with
// real keys: digits with or without "/", after a click or after Tab, each
// the date the document gets and the due date following it; a date the
// calendar lacks is refused with the screen's message for that date and
// typed again. A stored document's date text is shown as it is.

#include "date_typing.h"
#include "purchase_fixture.h"

#include <QTest>

namespace {

class PurchaseDateTypingTest : public PurchaseTest {
protected:
    // A new purchase of V001 on a shown window, on the credit term of 30
    // days (or "M" where the due date is typed), its date today 15/01/2025.
    Tinstock* adding(int term = 5)
    {
        Tinstock* screen = openShown();
        startDocument(screen, "V001", term);
        return screen;
    }
};

TEST_F(PurchaseDateTypingTest, TheDocumentDateTypedAfterAClickOrTabIsTheDateTypedAndTheDueDateFollows)
{
    Tinstock* screen = adding();
    datetyping::expectTypedDatesTaken(screen->DBEdit1, screen->DBEdit4, *dialogs);
}

TEST_F(PurchaseDateTypingTest, AnImpossibleDateIsRefusedWithTheSaveMessageAndTypedAgain)
{
    Tinstock* screen = adding(24);
    ASSERT_FALSE(screen->DBEdit4->isReadOnly());
    {
        SCOPED_TRACE("date");
        datetyping::expectImpossibleDatesRefused(screen->DBEdit1, QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."),
                                                 nullptr, *dialogs);
    }
    SCOPED_TRACE("due date");
    datetyping::expectImpossibleDatesRefused(
        screen->DBEdit4, QStringLiteral("ข้อมูล วันครบกำหนดชำระ ไม่ถูกต้อง ..."), nullptr, *dialogs);
}

// The dates typed are the ones the header save stores, whether the field
// was left or the save came with the focus still in it.
TEST_F(PurchaseDateTypingTest, TheDatesTypedAreTheDatesSaved)
{
    Tinstock* screen = adding();
    datetyping::reach(screen->DBEdit1, true);
    QTest::keyClicks(screen->DBEdit1, QStringLiteral("05032027"));
    QTest::keyClick(screen->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(screen->ComboBox1, QApplication::focusWidget());
    save(screen, "000001");
    EXPECT_QSTRING_EQ("05/03/2027", stored("select inv_date from order0"));
    EXPECT_QSTRING_EQ("04/04/2027", stored("select due_date from order0"));

    Tinstock* typed = adding(24);
    datetyping::reach(typed->DBEdit4, false);
    QTest::keyClicks(typed->DBEdit4, QStringLiteral("5/4/2027"));
    datetyping::reach(typed->DBEdit1, true);
    QTest::keyClicks(typed->DBEdit1, QStringLiteral("6/3/2027"));
    save(typed);
    const QVariantMap second{{":no", "PURN3000002"}};
    EXPECT_QSTRING_EQ("06/03/2027", stored("select inv_date from order0 where inv_no = :no", second));
    EXPECT_QSTRING_EQ("05/04/2027", stored("select due_date from order0 where inv_no = :no", second));
}

// An older file's date texts are shown as stored: going through the fields
// while browsing brings no box and changes nothing. With no document they
// are empty.
TEST_F(PurchaseDateTypingTest, AStoredDocumentsDateTextsAreShownAsTheyAre)
{
    Tinstock* none = open();
    EXPECT_QSTRING_EQ("", none->DBEdit1->text());
    EXPECT_QSTRING_EQ("", none->DBEdit4->text());
    none->close();

    addHeader("PURN3000001", "V001", "5/3/26");
    folder->exec("update order0 set due_date = ''");
    Tinstock* screen = openShown();
    ASSERT_EQ(Mode::Normal, screen->MYMODE);
    ASSERT_QSTRING_EQ("5/3/26", screen->DBEdit1->text());
    ASSERT_QSTRING_EQ("", screen->DBEdit4->text());
    datetyping::expectShownTextsKept(screen->DBEdit1, screen->DBEdit4, *dialogs);
}

}  // namespace
