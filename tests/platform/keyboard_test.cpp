// The keyboard alike on every window: Enter presses the button it reaches
// (once, also in a dialog whose buttons answer Enter themselves), a memo
// hands Tab on, and a floating panel keeps the fields under it out of the
// tab order while it is open.

#include "platform/controls.h"
#include "platform/keyboard.h"
#include "test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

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

}  // namespace
