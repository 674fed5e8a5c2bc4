// The keyboard alike on every window: Enter presses the button it reaches
// (once, also in a dialog whose buttons answer Enter themselves), a memo
// hands Tab on, and a floating panel keeps the fields under it out of the
// tab order while it is open.

#include "platform/controls.h"
#include "platform/keyboard.h"
#include "test_support.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <vector>

namespace {

// A shown, active window holding `button`; the count of its presses.
template <typename Window, typename Button>
struct Pressing {
    Window window;
    Button* button = new Button(&window);
    int presses = 0;
    Pressing()
    {
        QObject::connect(button, &QAbstractButton::clicked, [this] { ++presses; });
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        button->setFocus();
    }
};

TEST(Keyboard, EnterAndTheKeypadEnterPressAFocusedButtonOnce)
{
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        Pressing<QWidget, QPushButton> push;
        QTest::keyClick(push.button, static_cast<Qt::Key>(key));
        EXPECT_EQ(1, push.presses) << key;

        Pressing<QWidget, QToolButton> tool;
        QTest::keyClick(tool.button, static_cast<Qt::Key>(key));
        EXPECT_EQ(1, tool.presses) << key;

        // A dialog's button answers Enter itself: it is not pressed twice.
        Pressing<QDialog, QPushButton> dialog;
        QTest::keyClick(dialog.button, static_cast<Qt::Key>(key));
        EXPECT_EQ(1, dialog.presses) << key;
    }
    // Other keys are the button's own: Space presses, a letter does not.
    Pressing<QWidget, QPushButton> push;
    QTest::keyClick(push.button, Qt::Key_A);
    EXPECT_EQ(0, push.presses);
    QTest::keyClick(push.button, Qt::Key_Space);
    EXPECT_EQ(1, push.presses);
}

TEST(Keyboard, AMemoHandsTabOnAndKeepsItsText)
{
    QWidget window;
    auto* memo = new QPlainTextEdit(&window);
    auto* next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(memo);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("late"));
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_QSTRING_EQ("late", memo->toPlainText());
}

TEST(Keyboard, FieldsUnderAnOpenPanelAreNoTabStops)
{
    QWidget page;
    page.resize(400, 300);
    auto* under = new QLineEdit(&page);
    under->setGeometry(10, 10, 100, 24);
    auto* beside = new QLineEdit(&page);
    beside->setGeometry(250, 10, 100, 24);
    beside->setFocusPolicy(Qt::ClickFocus);
    QFrame* first = platform::floatingPanel(&page, "first");
    first->setGeometry(0, 0, 200, 200);
    QFrame* second = platform::floatingPanel(&page, "second");
    second->setGeometry(0, 0, 120, 60);
    first->hide();
    second->hide();
    page.show();
    QApplication::processEvents();

    first->show();
    second->show();
    EXPECT_EQ(Qt::NoFocus, under->focusPolicy());
    EXPECT_EQ(Qt::ClickFocus, beside->focusPolicy());
    // Still under the second panel when the first closes.
    first->hide();
    EXPECT_EQ(Qt::NoFocus, under->focusPolicy());
    second->hide();
    EXPECT_EQ(Qt::StrongFocus, under->focusPolicy());
    // Open again, closed again: the same.
    first->show();
    EXPECT_EQ(Qt::NoFocus, under->focusPolicy());
    first->hide();
    EXPECT_EQ(Qt::StrongFocus, under->focusPolicy());
}

// A refused field, typed again: its next Enter does what Enter does there,
// then runs the step that refused it, once; leaving the field first forgets
// it, and a second refusal watches for one Enter only.
TEST(Keyboard, EnterInARefusedFieldRetriesTheStepOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit;
    auto* next = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(next);
    int movedOn = 0;
    int retried = 0;
    QObject::connect(field, &QLineEdit::returnPressed, next, [&] {
        ++movedOn;
        next->setFocus();
    });
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    const auto enterIn = [](QLineEdit* edit) {
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    };

    field->setFocus();
    platform::enterRetries(field, [&] { ++retried; });
    platform::enterRetries(field, [&] { ++retried; });
    QTest::keyClicks(field, QStringLiteral("10"));
    QTest::keyClick(field, Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(1, retried);
    EXPECT_EQ(1, movedOn);
    EXPECT_TRUE(next->hasFocus());
    enterIn(field);
    EXPECT_EQ(1, retried);
    EXPECT_EQ(2, movedOn);

    // Left with Tab before Enter: Enter moves on again.
    field->setFocus();
    platform::enterRetries(field, [&] { ++retried; });
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_FALSE(field->hasFocus());
    enterIn(field);
    EXPECT_EQ(1, retried);
    EXPECT_EQ(3, movedOn);
}

// A radio group as the screens set one up: a click on an item reads the
// list again and sends the focus to a field, which it shows for the second
// item only. The same whether the items are a RadioGroup's or plain radio
// buttons in a button group.
struct RadioWindow {
    QWidget window;
    QButtonGroup* group = nullptr;
    QLineEdit* field = new QLineEdit;
    std::vector<int> clicks;

    explicit RadioWindow(bool plain)
    {
        auto* layout = new QVBoxLayout(&window);
        if (plain) {
            auto* box = new QWidget;
            auto* items = new QVBoxLayout(box);
            group = new QButtonGroup(box);
            for (int i = 0; i < 4; ++i) {
                auto* item = new QRadioButton(QString::number(i));
                items->addWidget(item);
                group->addButton(item, i);
            }
            platform::arrowsChooseAsClick(group);
            layout->addWidget(box);
        } else {
            auto* radio = new platform::RadioGroup;
            radio->setItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            group = radio->findChild<QRadioButton*>()->group();
            layout->addWidget(radio);
        }
        layout->addWidget(field);
        field->hide();
        QObject::connect(group, &QButtonGroup::idClicked, field, [this](int index) {
            clicks.push_back(index);
            field->setVisible(index == 1);
            field->setFocus();
        });
        group->button(0)->setChecked(true);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        group->button(0)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
};

// An arrow chooses the item as its click does (the click's work done, here
// a field shown), the focus staying on the item so the next arrow goes on;
// a disabled item is passed over, and at either end the choice stays.
TEST(Keyboard, AnArrowInARadioGroupActsAsTheClickAndKeepsTheFocusInTheGroup)
{
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain radio buttons" : "radio group");
        RadioWindow w(plain);
        ASSERT_TRUE(w.group->button(0)->hasFocus());
        w.group->button(2)->setEnabled(false);
        const struct {
            Qt::Key key;
            int chosen;
            bool fieldShown;
        } steps[] = {{Qt::Key_Down, 1, true},  {Qt::Key_Right, 3, false}, {Qt::Key_Down, 3, false},
                     {Qt::Key_Up, 1, true},    {Qt::Key_Left, 0, false},  {Qt::Key_Up, 0, false}};
        std::vector<int> expected;
        for (const auto& step : steps) {
            const int before = w.group->checkedId();
            w.press(step.key);
            if (step.chosen != before)
                expected.push_back(step.chosen);
            EXPECT_EQ(step.chosen, w.group->checkedId()) << step.key;
            EXPECT_TRUE(w.group->button(step.chosen)->hasFocus()) << step.key;
            EXPECT_EQ(step.fieldShown, w.field->isVisible()) << step.key;
        }
        EXPECT_EQ(expected, w.clicks);

        // The control: the mouse clicks as ever, the focus going where the
        // click sends it.
        QTest::mouseClick(w.group->button(1), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(1, w.group->checkedId());
        EXPECT_TRUE(w.field->hasFocus());
        EXPECT_EQ(1, w.clicks.back());
    }
}

}  // namespace
