#pragma once
// A register screen on a real program folder: the test opens the window as
// the menu or a picker's opener does, fills its fields, calls its handlers
// and reads the database file, the controls and the boxes shown.

#include "test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

template <class Screen>
class RegisterTest : public ProgramTest {
protected:
    void TearDown() override
    {
        if (screen)
            delete screen.data();
        ProgramTest::TearDown();
    }

    // Opens the register, as a picker of `opener` when given, and shows it as
    // the active window, so that moving the focus between its fields runs
    // their enter and leave handlers.
    Screen* open() { return show(new Screen()); }
    Screen* open(QWidget* opener) { return show(new Screen(opener)); }

    Screen* show(Screen* window)
    {
        screen = window;
        screen->show();
        QApplication::setActiveWindow(screen);
        QApplication::processEvents();
        return screen;
    }

    // Closes the window however a user would and lets it free itself.
    void close()
    {
        screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Types `text` into `field` and leaves it for `next`, as Tab would.
    static void typeAndLeave(QLineEdit* field, const QString& text, QWidget* next)
    {
        field->setFocus(Qt::TabFocusReason);
        field->setText(text);
        next->setFocus(Qt::TabFocusReason);
    }

    QString focused() const
    {
        return screen->focusWidget() ? screen->focusWidget()->objectName() : QString();
    }

    QPointer<Screen> screen;
};
