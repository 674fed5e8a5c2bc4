// A register typed with the keyboard alone (the customer register stands for
// the pattern): Add, the Enter sequence ending on Save, Enter on Save and on
// what follows it, and the search panel's list worked with the arrows,
// Enter, Tab and Esc.

#include "core/myVar.h"
#include "key_walk.h"
#include "register_fixture.h"
#include "registries/cRef_Cust_Sql.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// The stay screen as a picker's opener sees it.
class StayWindow : public QWidget, public CustomerReceiver {
public:
    void takeCustomer(const cRef_Cust_Sql::PickedCustomer& customer) override
    {
        received.push_back(customer);
    }
    std::vector<cRef_Cust_Sql::PickedCustomer> received;
};

class RegisterKeysTest : public RegisterTest<TRef_Cust_Sql> {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        myVar::M_LANGQUE = QStringLiteral("0");
        for (const char* name : {"Anan", "Boonmee", "Chai"})
            folder->exec("insert into customer (cust_no, cust_name, cust_cre) values "
                         "((select printf('%07d', count(*) + 1) from customer), :name, 'สด')",
                         {{":name", QString::fromUtf8(name)}});
    }
    QString currentName() const { return screen->currentValue("cust_name").toString(); }
};

TEST_F(RegisterKeysTest, AddIsTypedWithEnterAndSavedByEnterOnSave)
{
    TRef_Cust_Sql* s = open();
    giveFocus(s->SpeedButton1);
    walkKeys({{s->SpeedButton1, Qt::Key_Return, s->DBEdit2}});
    QTest::keyClicks(s->DBEdit2, QStringLiteral("Dara"));
    walkKeys({{s->DBEdit2, Qt::Key_Return, s->DBEdit3},
              {s->DBEdit3, Qt::Key_Return, s->DBEdit4},
              {s->DBEdit4, Qt::Key_Return, s->DBEdit6},
              {s->DBEdit6, Qt::Key_Return, s->DBEdit11},
              {s->DBEdit11, Qt::Key_Return, s->DBEdit9},
              {s->DBEdit9, Qt::Key_Return, s->DBEdit5},
              {s->DBEdit5, Qt::Key_Return, s->DBEdit19},
              {s->DBEdit19, Qt::Key_Return, s->DBComboBox1},
              {s->DBComboBox1, Qt::Key_Return, s->DBEdit8},
              {s->DBEdit8, Qt::Key_Return, s->DBEdit7},
              {s->DBEdit7, Qt::Key_Return, s->Button8}});
    // The code and the ID card lead to the name; the nationality to the
    // address.
    giveFocus(s->DBEdit1);
    walkKeys({{s->DBEdit1, Qt::Key_Return, s->Edit1}, {s->Edit1, Qt::Key_Return, s->DBEdit2}});
    giveFocus(s->DBEdit10);
    walkKeys({{s->DBEdit10, Qt::Key_Return, s->DBEdit3}});

    giveFocus(s->Button8);
    QTest::keyClick(s->Button8, Qt::Key_Return);
    EXPECT_EQ(1, folder->count("customer", "cust_no = '0000004' and cust_name = 'Dara'"));
    EXPECT_TRUE(s->DBEdit2->isReadOnly());
    // Browsing, the grade keeps the focus.
    giveFocus(s->DBEdit7);
    walkKeys({{s->DBEdit7, Qt::Key_Return, s->DBEdit7}});
}

// After a Save the focus stands where the next step is, and Enter takes it:
// the next new customer after an add, the next customer after an edit, and
// in picker mode the way back that hands the saved customer over.
TEST_F(RegisterKeysTest, EnterAfterASaveTakesTheNextStep)
{
    TRef_Cust_Sql* s = open();
    giveFocus(s->SpeedButton1);
    walkKeys({{s->SpeedButton1, Qt::Key_Return, s->DBEdit2}});
    QTest::keyClicks(s->DBEdit2, QStringLiteral("Dara"));
    giveFocus(s->Button8);
    walkKeys({{s->Button8, Qt::Key_Return, s->SpeedButton1}});
    // A tool button shows that it has the focus only after a keyboard move.
    EXPECT_TRUE(s->testAttribute(Qt::WA_KeyboardFocusChange));
    walkKeys({{s->SpeedButton1, Qt::Key_Return, s->DBEdit2}});
    EXPECT_EQ(1, folder->count("customer", "cust_name = 'Dara'"));
    EXPECT_EQ(Mode::Add, s->MPROCESS);
    EXPECT_QSTRING_EQ("AUTO", s->DBEdit1->text());

    s->SpeedButton6Click();
    s->DBNavigator1->first();
    giveFocus(s->SpeedButton3);
    walkKeys({{s->SpeedButton3, Qt::Key_Return, s->DBEdit2}});
    s->DBEdit2->setText(QStringLiteral("Anan K."));
    giveFocus(s->Button8);
    QWidget* next = s->DBNavigator1->nextButton();
    walkKeys({{s->Button8, Qt::Key_Return, next}, {next, Qt::Key_Return, next}});
    EXPECT_EQ(1, folder->count("customer", "cust_no = '0000001' and cust_name = 'Anan K.'"));
    EXPECT_QSTRING_EQ("Boonmee", s->DBEdit2->text());
}

TEST_F(RegisterKeysTest, EnterAfterASaveInPickerModeHandsTheNewCustomerOver)
{
    StayWindow stay;
    myVar::M_CUST_ADD = QStringLiteral("1");
    TRef_Cust_Sql* s = open(&stay);
    giveFocus(s->SpeedButton1);
    walkKeys({{s->SpeedButton1, Qt::Key_Return, s->DBEdit2}});
    QTest::keyClicks(s->DBEdit2, QStringLiteral("Dara"));
    giveFocus(s->Button8);
    walkKeys({{s->Button8, Qt::Key_Return, s->SpeedButton2}});
    EXPECT_QSTRING_EQ("กลับใช้ข้อมูลนี้", s->SpeedButton2->text());

    QTest::keyClick(s->SpeedButton2, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    ASSERT_EQ(1u, stay.received.size());
    EXPECT_QSTRING_EQ("0000004", stay.received.front().cust_no);
    EXPECT_QSTRING_EQ("Dara", stay.received.front().cust_name);
}

TEST_F(RegisterKeysTest, TheSearchListIsWorkedWithTheKeyboard)
{
    TRef_Cust_Sql* s = open();
    giveFocus(s->BitBtn1);
    walkKeys({{s->BitBtn1, Qt::Key_Return, s->Edit101}});
    ASSERT_TRUE(s->Panel3->isVisible());
    QTest::keyClicks(s->Edit101, QStringLiteral("Anan"));
    walkKeys({{s->Edit101, Qt::Key_Return, s->DBGrid1}});
    EXPECT_QSTRING_EQ("Anan", currentName());

    // Tab leaves the list for the close button; no cell walking.
    walkKeys({{s->DBGrid1, Qt::Key_Tab, s->SearchClose}, {s->SearchClose, Qt::Key_Backtab, s->DBGrid1}});
    EXPECT_QSTRING_EQ("Anan", currentName());

    // Down and Enter take the next customer and close the panel.
    walkKeys({{s->DBGrid1, Qt::Key_Down, s->DBGrid1}});
    QTest::keyClick(s->DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(s->Panel3->isVisible());
    EXPECT_QSTRING_EQ("Boonmee", currentName());
    EXPECT_QSTRING_EQ("Boonmee", s->DBEdit2->text());

    // Esc closes it as its close button does.
    giveFocus(s->BitBtn1);
    walkKeys({{s->BitBtn1, Qt::Key_Return, s->Edit101}});
    QTest::keyClicks(s->Edit101, QStringLiteral("Chai"));
    walkKeys({{s->Edit101, Qt::Key_Return, s->DBGrid1}});
    QTest::keyClick(s->DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(s->Panel3->isVisible());
    EXPECT_QSTRING_EQ("Chai", currentName());
}

}  // namespace
