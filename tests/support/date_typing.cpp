/*
 * Drives date fields through Qt's simulated mouse and key events, then checks the field, the due
 * date and the boxes recorded by the dialog script. Each check brings the focus with reach() and
 * ends a field with leave() or Return, so the screen's own handlers do the parsing and refusing.
 * The script must hold no recorded box when expectTypedDatesTaken or expectShownTextsKept starts,
 * because neither clears it. A failed ASSERT returns from the helper only, and the calling test
 * goes on.
 */
#include "date_typing.h"

#include "dialog_script.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace datetyping {

void reach(QLineEdit* field, bool click)
{
    // The point scales with the field: in one 120 wide and 24 high the click lands at (40, 12).
    if (click)
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 3, field->height() / 2));
    else
        field->setFocus(Qt::TabFocusReason);
    // Work that the focus change has queued runs here, before the caller looks at the focus or the
    // selection.
    QCoreApplication::processEvents();
}

void leave(QLineEdit* field)
{
    QTest::keyClick(field, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void expectTypedDatesTaken(QLineEdit* date, QLineEdit* due, DialogScript& dialogs)
{
    // The due dates are 30 days on: March has 31 days, so 05/03 gives 04/04 and 07/03 gives 06/04.
    const struct {
        const char* typed;
        const char* date;
        const char* due;
    } cases[] = {
        {"05032027", "05/03/2027", "04/04/2027"},
        {"5/3/2027", "05/03/2027", "04/04/2027"},
        {"07/03/2028", "07/03/2028", "06/04/2028"},
    };
    for (const bool click : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(click ? "click, " : "Tab, ") + c.typed);
            // None of the cases types this date, so a result left over from the previous round
            // cannot pass for a new one.
            date->setText(QStringLiteral("20/01/2027"));
            reach(date, click);
            ASSERT_EQ(date, QApplication::focusWidget());
            // The whole text must be selected on arrival, or the typed keys would go into the old
            // date instead of replacing it.
            EXPECT_EQ(date->text(), date->selectedText());
            QTest::keyClicks(date, QString::fromLatin1(c.typed));
            leave(date);
            EXPECT_EQ(QString::fromLatin1(c.date), date->text());
            EXPECT_EQ(QString::fromLatin1(c.due), due->text());
            EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.lastText().toStdString();
        }
    }
}

void expectImpossibleDatesRefused(QLineEdit* field, const QString& message, QLineEdit* due,
                                  DialogScript& dialogs)
{
    // 2027 is not a leap year, so 29 February is as impossible as the 31st; the last text has no
    // year.
    for (const char* typed : {"31/02/2027", "29022027", "05/03"}) {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(std::string(enter ? "Enter, " : "Tab, ") + typed);
            const QString dueBefore = due ? due->text() : QString();
            // Boxes of the previous round are dropped so that the comparison below sees this
            // round's message alone.
            dialogs.clear();
            reach(field, true);
            QTest::keyClicks(field, QString::fromLatin1(typed));
            if (enter)
                QTest::keyClick(field, Qt::Key_Return);
            else
                leave(field);
            EXPECT_EQ(QStringList{message}, dialogs.texts());
            ASSERT_EQ(field, QApplication::focusWidget());
            EXPECT_EQ(QString::fromLatin1(typed), field->selectedText());
            if (due) {
                EXPECT_EQ(dueBefore, due->text());
            }
            // Nothing is cleared first: these keys replace the refused text only because it is
            // still selected.
            QTest::keyClicks(field, QStringLiteral("01032027"));
            leave(field);
            EXPECT_EQ(QStringLiteral("01/03/2027"), field->text());
            if (due) {
                EXPECT_EQ(QStringLiteral("31/03/2027"), due->text());
            }
            // Still one box: the good date that followed the refusal must not have raised another.
            EXPECT_EQ(1, int(dialogs.texts().size()));
        }
    }
}

void expectShownTextsKept(QLineEdit* first, QLineEdit* second, DialogScript& dialogs)
{
    // Copied before any key is sent, as these are the texts both fields must still show at the
    // end.
    const QString shown[] = {first->text(), second->text()};
    for (QLineEdit* field : {first, second}) {
        reach(field, true);
        ASSERT_EQ(field, QApplication::focusWidget());
        QTest::keyClicks(field, QStringLiteral("01012027"));
        QTest::keyClick(field, Qt::Key_Return);
        leave(field);
    }
    EXPECT_EQ(shown[0], first->text());
    EXPECT_EQ(shown[1], second->text());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.lastText().toStdString();
}

}  // namespace datetyping
