// A purchase typed with the keyboard alone: Add, the vendor code, the header
// fields, Save, a line through the line panel with its lists, and the search
// tab, each Enter checked for where it leaves the focus.

#include "purchase_fixture.h"

#include "key_walk.h"

#include <QApplication>
#include <QTest>

namespace {

class PurchaseKeysTest : public PurchaseTest {
protected:
    // Add and the vendor by keys, then the header's own Enter order.
    Tinstock* headerWithKeys()
    {
        Tinstock* s = openShown();
        giveFocus(s->SpeedButton1);
        walkKeys({{s->SpeedButton1, Qt::Key_Return, s->Edit2}});
        QTest::keyClicks(s->Edit2, QStringLiteral("V001"));
        walkKeys({{s->Edit2, Qt::Key_Return, s->ComboBox3},
                  {s->ComboBox3, Qt::Key_Return, s->DBEdit3},
                  {s->DBEdit3, Qt::Key_Return, s->DBEdit6},
                  {s->DBEdit6, Qt::Key_Return, s->Button88}});
        EXPECT_QSTRING_EQ("Siam Supply", s->Edit3->text());
        return s;
    }

    // The header saved with Enter on Save, the line panel opened with Enter
    // on its add button: the code field is next.
    Tinstock* linePanelWithKeys()
    {
        Tinstock* s = headerWithKeys();
        dialogs->type(QStringLiteral("000001"));
        QTest::keyClick(s->Button88, Qt::Key_Return);
        EXPECT_QSTRING_EQ("PURN3000001", s->DBEdit2->text());
        giveFocus(s->BitBtn1);
        walkKeys({{s->BitBtn1, Qt::Key_Return, s->MaskEdit1}});
        return s;
    }
};

TEST_F(PurchaseKeysTest, TheHeaderIsWalkedWithEnterAndSavedByEnterOnSave)
{
    Tinstock* s = headerWithKeys();

    // The document fields stop at the due date.
    giveFocus(s->DBEdit1, Qt::MouseFocusReason);
    walkKeys({{s->DBEdit1, Qt::Key_Return, s->ComboBox1},
              {s->ComboBox1, Qt::Key_Return, s->DBEdit4},
              {s->DBEdit4, Qt::Key_Return, s->DBEdit4}});
    // The vendor fields, and the contact straight to the fax.
    giveFocus(s->Edit3, Qt::MouseFocusReason);
    walkKeys({{s->Edit3, Qt::Key_Return, s->Edit4},
              {s->Edit4, Qt::Key_Return, s->Edit9},
              {s->Edit9, Qt::Key_Return, s->Edit11},
              {s->Edit11, Qt::Key_Return, s->Edit12},
              {s->Edit12, Qt::Key_Return, s->Edit13},
              {s->Edit13, Qt::Key_Return, s->Edit14},
              {s->Edit14, Qt::Key_Return, s->Edit14}});
    giveFocus(s->Edit23, Qt::MouseFocusReason);
    walkKeys({{s->Edit23, Qt::Key_Return, s->Edit14}});

    giveFocus(s->DBEdit6, Qt::MouseFocusReason);
    walkKeys({{s->DBEdit6, Qt::Key_Return, s->Button88}});
    dialogs->type(QStringLiteral("000001"));
    QTest::keyClick(s->Button88, Qt::Key_Return);
    EXPECT_QSTRING_EQ("PURN3000001", s->DBEdit2->text()) << dialogs->lastText().toStdString();
    EXPECT_QSTRING_EQ("V001", stored("select cust_no from order0 where inv_no = 'PURN3000001'"));
}

TEST_F(PurchaseKeysTest, ALineIsTypedWithEnterAndPostedByEnterOnPost)
{
    addProduct("P001", "Coffee", "1", 5, 120);
    addProduct("P002", "Napkins", "0", 0, 35);
    Tinstock* s = linePanelWithKeys();
    QTest::keyClicks(s->MaskEdit1, QStringLiteral("P001"));
    walkKeys({{s->MaskEdit1, Qt::Key_Return, s->DBEdit17}});
    QTest::keyClicks(s->DBEdit17, QStringLiteral("LOT7"));
    // Counted into stock: quantity goes on to the buying price.
    walkKeys({{s->DBEdit17, Qt::Key_Return, s->DBEdit18},
              {s->DBEdit18, Qt::Key_Return, s->Edit5}});
    s->Edit5->selectAll();
    QTest::keyClicks(s->Edit5, QStringLiteral("4"));
    walkKeys({{s->Edit5, Qt::Key_Return, s->Edit10}});
    s->Edit10->selectAll();
    QTest::keyClicks(s->Edit10, QStringLiteral("110"));
    walkKeys({{s->Edit10, Qt::Key_Return, s->Edit6},
              {s->Edit6, Qt::Key_Return, s->Edit16},
              {s->Edit16, Qt::Key_Return, s->Edit17},
              {s->Edit17, Qt::Key_Return, s->Edit20},
              {s->Edit20, Qt::Key_Return, s->Edit21},
              {s->Edit21, Qt::Key_Return, s->Edit22},
              {s->Edit22, Qt::Key_Return, s->Button2},
              {s->Button2, Qt::Key_Return, s->MaskEdit1}});
    EXPECT_QSTRING_EQ("4", stored("select pro_qty from order1 where inv_no = 'PURN3000001' and pro_no = 'P001'"));
    EXPECT_QSTRING_EQ("LOT7", stored("select attrib from order1 where inv_no = 'PURN3000001'"));

    // The unit, the expiry date and the warranty have their own steps.
    giveFocus(s->Edit7, Qt::MouseFocusReason);
    walkKeys({{s->Edit7, Qt::Key_Return, s->Edit10}});
    giveFocus(s->Edit8, Qt::MouseFocusReason);
    walkKeys({{s->Edit8, Qt::Key_Return, s->DBEdit19}, {s->DBEdit19, Qt::Key_Return, s->Edit5}});

    // The product list: Enter takes the row (after its notice) and goes on
    // to the lot.
    giveFocus(s->DBGrid3);
    walkKeys({{s->DBGrid3, Qt::Key_Down, s->DBGrid3}, {s->DBGrid3, Qt::Key_Return, s->DBEdit17}});
    EXPECT_QSTRING_EQ("Enter Exit", dialogs->lastText());
    EXPECT_QSTRING_EQ("P002", s->MaskEdit1->text());

    // The earlier prices open holding the focus; Enter takes the price into
    // the buying price, Esc only closes.
    giveFocus(s->Button12);
    s->DBGrid3->setCurrentIndex(s->DBGrid3->model()->index(0, 0));
    walkKeys({{s->Button12, Qt::Key_Return, s->DBGrid5}});
    ASSERT_TRUE(s->Panel18->isVisible());
    walkKeys({{s->DBGrid5, Qt::Key_Return, s->Edit10}});
    EXPECT_FALSE(s->Panel18->isVisible());
    EXPECT_QSTRING_EQ("110", s->Edit10->text());
    s->Edit10->setText(QStringLiteral("9"));
    giveFocus(s->Button12);
    walkKeys({{s->Button12, Qt::Key_Return, s->DBGrid5}});
    QTest::keyClick(s->DBGrid5, Qt::Key_Escape);
    EXPECT_FALSE(s->Panel18->isVisible());
    EXPECT_QSTRING_EQ("9", s->Edit10->text());

    // Finishing with Enter on its button leaves for the lines grid.
    giveFocus(s->Button1);
    walkKeys({{s->Button1, Qt::Key_Return, s->DBGrid2}});
    EXPECT_FALSE(s->Panel8->isVisible());
}

// The notice's timer runs once, as the screen opens, and no post starts it
// again: a code typed at once after a post, before or after its Enter, is
// the clerk's and stays.
TEST_F(PurchaseKeysTest, ACodeTypedAfterAPostIsKept)
{
    addProduct("P001", "Coffee", "0");
    addProduct("P002", "Napkins", "0");
    Tinstock* s = linePanelWithKeys();
    ASSERT_TRUE(QTest::qWaitFor([s] { return !s->Timer1.isActive(); })) << "the opening notice never ran out";
    QTest::keyClicks(s->MaskEdit1, QStringLiteral("P001"));
    walkKeys({{s->MaskEdit1, Qt::Key_Return, s->DBEdit17}});
    dialogs->clear();
    QTest::mouseClick(s->Button2, Qt::LeftButton);
    // The post's own work ends with the code field's text offered for
    // typing over, as it would before the clerk's next key.
    QApplication::processEvents();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    ASSERT_QSTRING_EQ("P001", stored("select pro_no from order1 where inv_no = 'PURN3000001'"));
    EXPECT_FALSE(s->Timer1.isActive());

    const auto aNoticeWouldHaveRunOut = [s] { QTest::qWait(s->Timer1.interval() + 300); };
    QTest::keyClicks(s->MaskEdit1, QStringLiteral("P00"));
    aNoticeWouldHaveRunOut();
    EXPECT_QSTRING_EQ("P00", s->MaskEdit1->text());
    QTest::keyClicks(s->MaskEdit1, QStringLiteral("2"));
    walkKeys({{s->MaskEdit1, Qt::Key_Return, s->DBEdit17}});
    aNoticeWouldHaveRunOut();
    EXPECT_QSTRING_EQ("P002", s->MaskEdit1->text());
    QTest::mouseClick(s->Button2, Qt::LeftButton);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("2", stored("select count(*) from order1 where inv_no = 'PURN3000001'"));
}

TEST_F(PurchaseKeysTest, TheSearchTabIsWalkedWithEnter)
{
    addHeader("PURN3000001");
    addHeader("PURN3000002", "V002");
    Tinstock* s = openShown();
    giveFocus(s->SpeedButton5);
    walkKeys({{s->SpeedButton5, Qt::Key_Return, s->Edit15}});
    QTest::keyClicks(s->Edit15, QStringLiteral("PURN3"));
    walkKeys({{s->Edit15, Qt::Key_Return, s->Button25},
              {s->Button25, Qt::Key_Return, s->DBGrid4},
              {s->DBGrid4, Qt::Key_Down, s->DBGrid4},
              {s->DBGrid4, Qt::Key_Return, s->Button6}});
    EXPECT_QSTRING_EQ("PURN3000002", s->Edit15->text());
    QTest::keyClick(s->Button6, Qt::Key_Return);
    EXPECT_EQ(s->TabSheet1, s->PageControl1->currentWidget());
    EXPECT_QSTRING_EQ("PURN3000002", s->DBEdit2->text());
}

}  // namespace
