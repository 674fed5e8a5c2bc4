// The purchase's document and due dates typed as the clerk types them, with
// real keys: digits with or without "/", after a click or after Tab, each
// the date the document gets and the due date following it; a date the
// calendar lacks is refused with the screen's message for that date and
// typed again. A stored document's date text is shown as it is.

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
    // The focus comes to `field` by a click in its middle or by Tab.
    static void reach(QLineEdit* field, bool click)
    {
        if (click)
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 3, field->height() / 2));
        else
            field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    static void leave(QLineEdit* field)
    {
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
};

TEST_F(PurchaseDateTypingTest, TheDocumentDateTypedAfterAClickOrTabIsTheDateTypedAndTheDueDateFollows)
{
    Tinstock* screen = adding();
    const struct {
        const char* typed;
        const char* date;
        const char* due;
    } cases[] = {
        {"05032027", "05/03/2027", "04/04/2027"},
        {"5/3/2027", "05/03/2027", "04/04/2027"},
        {"07/03/2028", "07/03/2028", "06/04/2028"},
    };
    for (const bool click : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(click ? "click, " : "Tab, ") + c.typed);
            screen->DBEdit1->setText(QStringLiteral("15/01/2025"));
            reach(screen->DBEdit1, click);
            ASSERT_EQ(screen->DBEdit1, QApplication::focusWidget());
            EXPECT_EQ(screen->DBEdit1->text(), screen->DBEdit1->selectedText());
            QTest::keyClicks(screen->DBEdit1, QString::fromLatin1(c.typed));
            leave(screen->DBEdit1);
            EXPECT_QSTRING_EQ(c.date, screen->DBEdit1->text());
            EXPECT_QSTRING_EQ(c.due, screen->DBEdit4->text());
            EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
        }
    }
}

TEST_F(PurchaseDateTypingTest, AnImpossibleDateIsRefusedWithTheSaveMessageAndTypedAgain)
{
    Tinstock* screen = adding(24);
    ASSERT_FALSE(screen->DBEdit4->isReadOnly());
    const struct {
        QLineEdit* field;
        const char* message;
    } fields[] = {
        {screen->DBEdit1, "ข้อมูล วันที่ ไม่ถูกต้อง ..."},
        {screen->DBEdit4, "ข้อมูล วันครบกำหนดชำระ ไม่ถูกต้อง ..."},
    };
    for (const auto& f : fields) {
        for (const char* typed : {"31/02/2027", "29022027", "05/03"}) {
            SCOPED_TRACE(f.field->objectName().toStdString() + ", " + typed);
            f.field->setText(QStringLiteral("15/01/2025"));
            dialogs->clear();
            reach(f.field, true);
            QTest::keyClicks(f.field, QString::fromLatin1(typed));
            leave(f.field);
            EXPECT_EQ(QStringList{QString::fromUtf8(f.message)}, dialogs->texts());
            ASSERT_EQ(f.field, QApplication::focusWidget());
            EXPECT_QSTRING_EQ(typed, f.field->selectedText());
            QTest::keyClicks(f.field, QStringLiteral("01032027"));
            leave(f.field);
            EXPECT_QSTRING_EQ("01/03/2027", f.field->text());
            EXPECT_EQ(1, int(dialogs->texts().size()));
        }
    }
}

// The dates typed are the ones the header save stores, whether the field
// was left or the save came with the focus still in it.
TEST_F(PurchaseDateTypingTest, TheDatesTypedAreTheDatesSaved)
{
    Tinstock* screen = adding();
    reach(screen->DBEdit1, true);
    QTest::keyClicks(screen->DBEdit1, QStringLiteral("05032027"));
    QTest::keyClick(screen->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(screen->ComboBox1, QApplication::focusWidget());
    save(screen, "000001");
    EXPECT_QSTRING_EQ("05/03/2027", stored("select inv_date from order0"));
    EXPECT_QSTRING_EQ("04/04/2027", stored("select due_date from order0"));

    Tinstock* typed = adding(24);
    reach(typed->DBEdit4, false);
    QTest::keyClicks(typed->DBEdit4, QStringLiteral("5/4/2027"));
    reach(typed->DBEdit1, true);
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
    for (QLineEdit* date : {screen->DBEdit1, screen->DBEdit4}) {
        reach(date, true);
        ASSERT_EQ(date, QApplication::focusWidget());
        QTest::keyClicks(date, QStringLiteral("01012027"));
        QTest::keyClick(date, Qt::Key_Return);
        leave(date);
    }
    EXPECT_QSTRING_EQ("5/3/26", screen->DBEdit1->text());
    EXPECT_QSTRING_EQ("", screen->DBEdit4->text());
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
}

}  // namespace
