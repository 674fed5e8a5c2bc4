// The real message box, answered from a timer as the clerk answers it: the
// window that asked gets the keyboard back.

#include "platform/dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Which window the desktop activates when a box closes is its own choice:
// here it is the one activated last, another window of the program. The
// window that asked is active again all the same, its field ready for the
// clerk's next keys.
TEST(MessageBox, TheWindowThatAskedIsActiveAgainOnceTheBoxIsAnswered)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    QWidget asking;
    asking.setWindowTitle(QStringLiteral("asking"));
    auto* field = new QLineEdit(QStringLiteral("31/02/2026"), &asking);
    for (QWidget* window : {&other, &asking}) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    field->setFocus();

    for (const bool input : {false, true}) {
        SCOPED_TRACE(input ? "an input box" : "a message box");
        QTimer::singleShot(0, [&other] {
            for (int wait = 0; wait < 100 && QApplication::activeModalWidget() == nullptr; ++wait)
                QTest::qWait(10);
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(nullptr, box) << "no box came up";
            other.activateWindow();
            QTest::qWait(20);
            QMetaObject::invokeMethod(box, "accept");
        });
        if (input)
            dialogs::inputQuery(QStringLiteral("RuravEVIRA"), QStringLiteral("number"), QStringLiteral("000001"));
        else
            dialogs::showMessage(QStringLiteral("วันที่ไม่ถูกต้อง"));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&asking, 1000))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString()).toStdString();
        EXPECT_TRUE(field->hasFocus());
    }
}

}  // namespace
