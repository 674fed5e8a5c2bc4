// The keyboard rules every window shares, on a real display: a field
// reached by Enter or Tab has its text typed over, a radio item chosen with
// the arrows acts as a click on it while the focus stays in the group, and
// Esc in a panel does what its close button does.

#include "display_support.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(KeyboardDisplay, AFieldReachedByEnterOrTabIsTypedOver)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* code = new QLineEdit(QStringLiteral("P001"));
    auto* quantity = new QLineEdit(QStringLiteral("1"));
    auto* price = new QLineEdit(QStringLiteral("50"));
    for (QLineEdit* e : {code, quantity, price})
        layout->addWidget(e);
    platform::enterMovesAlong({code, quantity, price});
    ASSERT_TRUE(display::showActive(&window));

    code->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(display::focusComesTo(code));
    QTest::keyClick(code, Qt::Key_Return);
    ASSERT_TRUE(display::focusComesTo(quantity));
    QTest::keyClicks(quantity, QStringLiteral("3"));
    EXPECT_EQ(QStringLiteral("3"), quantity->text()) << "typed after the old quantity";

    QTest::keyClick(quantity, Qt::Key_Tab);
    ASSERT_TRUE(display::focusComesTo(price));
    QTest::keyClicks(price, QStringLiteral("48"));
    EXPECT_EQ(QStringLiteral("48"), price->text());

    // A click puts the cursor where it is clicked: the text stays.
    display::clickOn(quantity);
    QTest::keyClick(quantity, Qt::Key_End);
    QTest::keyClicks(quantity, QStringLiteral("0"));
    EXPECT_EQ(QStringLiteral("30"), quantity->text());
}

// An arrow chooses as a click does (here, as the screens do, a field emptied
// and the focus sent on), but the focus stays on the item chosen so that the
// next arrow goes on through the items.
TEST(KeyboardDisplay, AnArrowInARadioGroupActsAsItsClickAndTheFocusStaysInTheGroup)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* group = new platform::RadioGroup;
    group->setObjectName(QStringLiteral("group"));
    group->setItems({QStringLiteral("all"), QStringLiteral("one room"), QStringLiteral("by name")});
    group->setItemIndex(0);
    auto* text = new QLineEdit;
    text->setText(QStringLiteral("0001"));
    layout->addWidget(group);
    layout->addWidget(text);
    std::vector<int> clicks;
    QObject::connect(group, &platform::RadioGroup::clicked, text, [&clicks, text](int index) {
        clicks.push_back(index);
        text->clear();
        text->setFocus();
    });
    ASSERT_TRUE(display::showActive(&window));

    QWidget* first = group->findChild<QWidget*>(QStringLiteral("group_0"));
    QWidget* second = group->findChild<QWidget*>(QStringLiteral("group_1"));
    QWidget* third = group->findChild<QWidget*>(QStringLiteral("group_2"));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, third);
    first->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(display::focusComesTo(first));
    const struct {
        Qt::Key key;
        int chosen;
        QWidget* focus;
    } steps[] = {{Qt::Key_Down, 1, second}, {Qt::Key_Right, 2, third}, {Qt::Key_Up, 1, second}};
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_TRUE(display::focusComesTo(step.focus))
            << "focus on " << display::nameOf(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(step.chosen, group->itemIndex());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 1}), clicks);
    EXPECT_EQ(QString(), text->text());

    // Space on the item chosen acts as its click, the focus going where the
    // click sends it.
    text->setText(QStringLiteral("0001"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(display::focusComesTo(text));
    EXPECT_EQ((std::vector<int>{1, 2, 1, 1}), clicks);
    EXPECT_EQ(1, group->itemIndex());
}

TEST(KeyboardDisplay, EscInAPanelDoesWhatItsCloseButtonDoes)
{
    QWidget window;
    window.resize(400, 300);
    auto* field = new QLineEdit(&window);
    QFrame* panel = platform::floatingPanel(&window, "panel");
    auto* inside = new QLineEdit(panel);
    auto* close = new QPushButton(QStringLiteral("close"), panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(inside);
    panelLayout->addWidget(close);
    panel->setGeometry(0, 0, 300, 200);
    int closed = 0;
    QObject::connect(close, &QPushButton::clicked, panel, [&closed, panel] {
        ++closed;
        panel->hide();
    });
    platform::escapeCloses(panel, [close] { close->click(); });
    ASSERT_TRUE(display::showActive(&window));
    inside->setFocus();
    ASSERT_TRUE(display::focusComesTo(inside));
    QTest::keyClick(inside, Qt::Key_Escape);
    EXPECT_TRUE(display::waitFor([&closed] { return closed == 1; }));
    EXPECT_EQ(1, closed);
    EXPECT_FALSE(panel->isVisible());

    // Outside the panel, Esc is the field's own.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(1, closed);
}

TEST(KeyboardDisplay, APanelCoversOnlyWhatLiesUnderItWhereverItIsMoved)
{
    QWidget window;
    window.resize(600, 300);
    auto* left = new QLineEdit(&window);
    auto* right = new QLineEdit(&window);
    left->setGeometry(10, 10, 150, 30);
    right->setGeometry(400, 10, 150, 30);
    QFrame* panel = platform::floatingPanel(&window, "panel");
    panel->setGeometry(0, 0, 200, 100);
    // Shown at its first place, then moved, as the screens do.
    ASSERT_TRUE(display::showActive(&window));
    display::waitFor([left] { return left->focusPolicy() == Qt::NoFocus; });
    EXPECT_EQ(Qt::NoFocus, left->focusPolicy());
    EXPECT_NE(Qt::NoFocus, right->focusPolicy());

    panel->move(380, 0);
    display::waitFor([right] { return right->focusPolicy() == Qt::NoFocus; });
    EXPECT_NE(Qt::NoFocus, left->focusPolicy()) << "a field the panel left is still out of the tab order";
    EXPECT_EQ(Qt::NoFocus, right->focusPolicy());

    panel->hide();
    display::waitFor([right] { return right->focusPolicy() != Qt::NoFocus; });
    EXPECT_EQ(Qt::StrongFocus, left->focusPolicy());
    EXPECT_EQ(Qt::StrongFocus, right->focusPolicy());
}

// A box with a short text is still as wide as its title in the title bar
// with the bar's icon and three buttons beside it: the title is not cut.
TEST(MessageBoxDisplay, AShortBoxIsWideEnoughForItsTitle)
{
    int width = 0;
    int title = 0;
    QTimer::singleShot(0, [&] {
        display::waitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, box);
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        QFont bold = box->font();
        bold.setBold(true);
        title = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->width();
        box->accept();
    });
    dialogs::showMessage(QStringLiteral("OK"));
    EXPECT_GE(width, title + 100) << "the title bar cuts the title";
}

}  // namespace
