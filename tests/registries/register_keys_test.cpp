// A register typed with the keyboard alone (the customer register stands for
// the pattern): Add, the Enter sequence ending on Save, Enter on Save, and
// the search panel's list worked with the arrows, Enter, Tab and Esc.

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
