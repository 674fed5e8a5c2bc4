// A register on a real display with a window manager, on its first opening:
// a field reached by Enter is typed over, Save hands the focus to Add (the
// next row), and Esc closes the search list as its close button does.

#include "display_support.h"

#include "core/myVar.h"
#include "registries/register_fixture.h"
#include "registries/cRef_Cust_Sql.h"

#include <QFrame>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Each test opens the register through openFirst, then sends keys and clicks to its widgets and
// waits for the focus to arrive before going on. An old value is planted directly in a field, so
// the text read after typing shows whether the arrival let the keys replace it.
class RegisterDisplayTest : public RegisterTest<TRef_Cust_Sql> {
protected:
    // Uses EXPECT, as gtest's ASSERT macros need a function returning void; a failed showing is
    // recorded and the test still goes on with the screen.
    TRef_Cust_Sql* openFirst()
    {
        // Set before the constructor runs, so the screen is built under this language.
        myVar::M_LANGQUE = QStringLiteral("0");
        screen = new TRef_Cust_Sql;
        EXPECT_TRUE(display::showActive(screen));
        return screen;
    }
};

TEST_F(RegisterDisplayTest, AddTypedWithEnterIsSavedAndTheFocusGoesOnToTheNextRow)
{
    TRef_Cust_Sql* s = openFirst();
    s->SpeedButton1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(s->SpeedButton1, Qt::Key_Return);
    ASSERT_TRUE(display::focusComesTo(s->DBEdit2));
    QTest::keyClicks(s->DBEdit2, QStringLiteral("Dara"));
    s->DBEdit6->setText(QStringLiteral("30"));
    s->DBEdit4->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(display::focusComesTo(s->DBEdit4));
    QTest::keyClick(s->DBEdit4, Qt::Key_Return);  // on to the field that holds "30"
    ASSERT_TRUE(display::focusComesTo(s->DBEdit6));
    // Were the old text not selected on arrival, these keys would add to it and give "3045".
    QTest::keyClicks(s->DBEdit6, QStringLiteral("45"));
    EXPECT_EQ(QStringLiteral("45"), s->DBEdit6->text()) << "typed after what the field held";

    s->Button8->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(s->Button8, Qt::Key_Return);
    // Exactly 1, so a lost row and a row saved twice both fail.
    EXPECT_EQ(1, folder->count("customer", "cust_name = 'Dara'"));
    EXPECT_TRUE(display::focusComesTo(s->SpeedButton1))
        << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
}

TEST_F(RegisterDisplayTest, TheCreditTermReachedByEnterOrTabIsTypedOver)
{
    TRef_Cust_Sql* s = openFirst();
    s->SpeedButton1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(s->SpeedButton1, Qt::Key_Return);
    ASSERT_TRUE(display::focusComesTo(s->DBEdit2));  // Add opened the fields
    s->DBComboBox1->setEditText(QStringLiteral("30"));
    s->DBEdit19->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(display::focusComesTo(s->DBEdit19));
    QTest::keyClick(s->DBEdit19, Qt::Key_Return);
    ASSERT_TRUE(display::focusComesTo(s->DBComboBox1)) << display::nameOf(QApplication::focusWidget()).toStdString();
    display::typeHere(QStringLiteral("45"));
    EXPECT_EQ(QStringLiteral("45"), s->DBComboBox1->currentText()) << "typed after what the field held";

    // The box still holds "45" from the Enter round, so keys that failed to replace it would not
    // leave a plain "60".
    ASSERT_TRUE(display::tabInto(s->DBComboBox1));
    display::typeHere(QStringLiteral("60"));
    EXPECT_EQ(QStringLiteral("60"), s->DBComboBox1->currentText());
}

TEST_F(RegisterDisplayTest, EscInTheSearchTextClosesTheSearchList)
{
    TRef_Cust_Sql* s = openFirst();
    display::clickOn(s->BitBtn1);
    ASSERT_TRUE(s->Panel3->isVisible());
    // keyClick delivers to the widget it is given, focused or not, so this check shows that a real
    // Esc would land here too.
    ASSERT_TRUE(display::hasFocus(s->Edit101));
    QTest::keyClick(s->Edit101, Qt::Key_Escape);
    EXPECT_TRUE(display::waitFor([s] { return !s->Panel3->isVisible(); }));
}

}  // namespace
