// The login window's staff search on a real display: an arrow in the
// search-by group chooses the other item as a click on it does (the search
// text emptied: a code typed means nothing to a name search), while the
// focus stays in the group for the next arrow; a click sends the focus on
// to the search text.

#include "display_support.h"

#include "core/cmain.h"
#include "core/cpasswd_full.h"
#include "core/myVar.h"
#include "test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

class LoginDisplayTest : public ProgramTest {
protected:
    void TearDown() override
    {
        delete window.data();
        cmain::MPASS = 0;
        ProgramTest::TearDown();
    }
    QPointer<cpasswd_full::Tpasswd_full> window;
};

TEST_F(LoginDisplayTest, AnArrowInTheSearchByGroupDoesWhatItsClickDoesAndKeepsTheFocus)
{
    myVar::M_LANGQUE = QStringLiteral("1");
    window = new cpasswd_full::Tpasswd_full;
    ASSERT_TRUE(display::showActive(window));
    window->Edit1->setText(QStringLiteral("admin"));
    window->Edit2->setText(QStringLiteral("1234"));
    window->button1Click();
    window->Button4Click();
    window->Button8Click();
    ASSERT_TRUE(window->RadioGroup1Code->isChecked());

    const struct {
        QRadioButton* from;
        Qt::Key key;
        QRadioButton* to;
    } steps[] = {{window->RadioGroup1Code, Qt::Key_Right, window->RadioGroup1Name},
                 {window->RadioGroup1Name, Qt::Key_Left, window->RadioGroup1Code},
                 {window->RadioGroup1Code, Qt::Key_Down, window->RadioGroup1Name}};
    for (const auto& step : steps) {
        SCOPED_TRACE(display::nameOf(step.to).toStdString());
        window->Edit8->setText(QStringLiteral("0000"));
        step.from->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(display::focusComesTo(step.from));
        QTest::keyClick(step.from, step.key);
        EXPECT_TRUE(step.to->isChecked());
        EXPECT_TRUE(display::focusComesTo(step.to))
            << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(QString(), window->Edit8->text());
    }

    // A click empties the text too and sends the focus there for typing.
    window->Edit8->setText(QStringLiteral("Staff"));
    display::clickOn(window->RadioGroup1Code);
    EXPECT_TRUE(display::focusComesTo(window->Edit8));
    EXPECT_TRUE(window->RadioGroup1Code->isChecked());
    EXPECT_EQ(QString(), window->Edit8->text());
}

}  // namespace
