// The date field with real keys and clicks: what the clerk types after a
// click or after Tab replaces the date, with or without "/"; a text that is
// no date is refused with the screen's message on leaving or on Enter, the
// focus back on the field with the text selected, the date held unchanged;
// the drop-down calendar picks a day.

#include "platform/conversions.h"
#include "platform/date_field.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString REFUSAL = QStringLiteral("Date Error ...");

// A shown, active window with a date field on 20/01/2027 and a field after
// it to leave it for.
class DateFieldTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(next);
        field->setDate(QDate(2027, 1, 20));
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    QString held() const { return convert::DateToStr(field->date()); }

    // The focus comes to the field by a click in its middle or by Tab.
    void reach(bool click)
    {
        next->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        if (click)
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 3, field->height() / 2));
        else
            field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    void leaveWithTab()
    {
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
    }

    QWidget window;
    platform::DateField* field = new platform::DateField(&window, REFUSAL);
    QLineEdit* next = new QLineEdit(&window);
};

TEST_F(DateFieldTest, WhatIsTypedAfterAClickOrTabReplacesTheDate)
{
    const struct {
        const char* typed;
        const char* date;
    } cases[] = {
        {"05/03/2027", "05/03/2027"},
        {"07032028", "07/03/2028"},
        {"5/3/2027", "05/03/2027"},
        {"01/11/2026", "01/11/2026"},
        {"20012027", "20/01/2027"},
    };
    for (const bool click : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(click ? "click, " : "Tab, ") + c.typed);
            field->setDate(QDate(2027, 1, 20));
            reach(click);
            ASSERT_TRUE(field->hasFocus());
            EXPECT_EQ(field->text(), field->selectedText());
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
            EXPECT_QSTRING_EQ(c.date, held());
            leaveWithTab();
            EXPECT_TRUE(next->hasFocus());
            // Shown as every date is, once left.
            EXPECT_QSTRING_EQ(c.date, field->text());
        }
    }
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // A click into the field that has the focus already (a report opens on
    // its first date) offers the whole date too.
    reach(false);
    QTest::keyClick(field, Qt::Key_End);
    ASSERT_TRUE(field->selectedText().isEmpty());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 3, field->height() / 2));
    QTest::keyClicks(field, QStringLiteral("02/02/2027"));
    EXPECT_QSTRING_EQ("02/02/2027", held());
}

TEST_F(DateFieldTest, KeysThatAreNoPartOfADateAreNotTaken)
{
    reach(false);
    QTest::keyClicks(field, QStringLiteral("0a5-03 2027x9"));
    EXPECT_QSTRING_EQ("050320279", field->text());
    QTest::keyClicks(field, QStringLiteral("7777"));
    EXPECT_QSTRING_EQ("0503202797", field->text()) << "ten characters at most";
}

// Left or confirmed, a text that is no date brings the screen's message
// once; the focus comes back with the text selected, so the date typed next
// replaces it; the date held never changes to another day.
TEST_F(DateFieldTest, ATextThatIsNoDateIsRefusedAndRetyped)
{
    QSignalSpy changes(field, &platform::DateField::dateChanged);
    QSignalSpy confirmed(field, &QLineEdit::returnPressed);
    for (const char* typed : {"31/02/2027", "29022027", "05/03", "2001202", "01/01/1899", ""}) {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(std::string(enter ? "Enter, " : "Tab, ") + typed);
            dialogs->clear();
            reach(false);
            QTest::keyClicks(field, QString::fromLatin1(typed));
            if (typed[0] == '\0')
                QTest::keyClick(field, Qt::Key_Delete);
            if (enter)
                QTest::keyClick(field, Qt::Key_Return);
            else
                leaveWithTab();
            EXPECT_EQ(dialogs->texts(), QStringList{REFUSAL});
            EXPECT_TRUE(field->hasFocus());
            EXPECT_EQ(field->text(), field->selectedText());
            EXPECT_QSTRING_EQ("20/01/2027", held());
            QTest::keyClicks(field, QStringLiteral("21/01/2027"));
            leaveWithTab();
            EXPECT_QSTRING_EQ("21/01/2027", held());
            EXPECT_EQ(1, int(dialogs->texts().size()));
            field->setDate(QDate(2027, 1, 20));
        }
    }
    EXPECT_EQ(0, int(confirmed.size()));
    // Each retyped date and each reset, nothing in between.
    EXPECT_EQ(24, int(changes.size()));
}

// A click on a button that takes the focus from a text that is no date runs
// nothing: the refusal comes instead, and a second click, once the date is
// typed again, runs the button on the date typed.
TEST_F(DateFieldTest, AButtonClickedAwayFromATextThatIsNoDateWaitsForTheDate)
{
    auto* button = new QPushButton(&window);
    window.layout()->addWidget(button);
    QApplication::processEvents();
    QStringList ranOn;
    QObject::connect(button, &QPushButton::clicked, [&] { ranOn << held(); });
    reach(false);
    QTest::keyClicks(field, QStringLiteral("31/02/2027"));
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(dialogs->texts(), QStringList{REFUSAL});
    EXPECT_TRUE(ranOn.isEmpty());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_FALSE(button->isDown());

    QTest::keyClicks(field, QStringLiteral("28022027"));
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(ranOn, QStringList{"28/02/2027"});
    EXPECT_EQ(1, int(dialogs->texts().size()));
}

// A key pressed and released with its modifiers, carrying its character (a
// Thai letter has no ASCII name for the key helpers that take one).
void pressShortcut(QWidget* at, int key, Qt::KeyboardModifiers modifiers)
{
    const QString text = key < 0x10000 ? QString(QChar(key)) : QString();
    QTest::sendKeyEvent(QTest::Click, at, static_cast<Qt::Key>(key), text, modifiers);
}

// A shortcut pressed in the field (a button's Alt+letter, Thai or Latin, a
// button that never takes the focus, a screen's own key) runs nothing while
// the text is no date: the refusal comes, the focus back on the field with
// its text selected; once a date is typed again, the same shortcut runs on
// it.
TEST_F(DateFieldTest, AShortcutPressedOnATextThatIsNoDateWaitsForTheDate)
{
    auto* save = new QPushButton(QStringLiteral("&\u0E17Save"), &window);
    auto* process = new QToolButton(&window);
    process->setText(QStringLiteral("&Process"));
    process->setFocusPolicy(Qt::NoFocus);
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5), &window);
    window.layout()->addWidget(save);
    window.layout()->addWidget(process);
    QApplication::processEvents();
    QStringList ranOn;
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(save), static_cast<QAbstractButton*>(process)})
        QObject::connect(button, &QAbstractButton::clicked, [&] { ranOn << held(); });
    QObject::connect(print, &QShortcut::activated, [&] { ranOn << held(); });
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
    } shortcuts[] = {
        {"Alt+Thai letter on a button", 0x0E17, Qt::AltModifier},
        {"Alt+letter on a button that takes no focus", Qt::Key_P, Qt::AltModifier},
        {"a screen's key", Qt::Key_F5, Qt::ControlModifier},
    };
    for (const auto& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.what);
        dialogs->clear();
        ranOn.clear();
        field->setDate(QDate(2027, 1, 20));
        reach(false);
        QTest::keyClicks(field, QStringLiteral("31/02/2027"));
        pressShortcut(field, shortcut.key, shortcut.modifiers);
        QApplication::processEvents();
        EXPECT_EQ(dialogs->texts(), QStringList{REFUSAL});
        EXPECT_TRUE(ranOn.isEmpty()) << ranOn.join(u' ').toStdString();
        EXPECT_TRUE(field->hasFocus());
        EXPECT_QSTRING_EQ("31/02/2027", field->selectedText());
        EXPECT_QSTRING_EQ("20/01/2027", held());

        // The control: a date typed, the shortcut runs on it.
        QTest::keyClicks(field, QStringLiteral("28022027"));
        pressShortcut(QApplication::focusWidget(), shortcut.key, shortcut.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ranOn.isEmpty(); }));
        EXPECT_EQ(ranOn, QStringList{"28/02/2027"});
        EXPECT_EQ(1, int(dialogs->texts().size()));
    }
}

// A date that goods may lack: emptied by the clerk, the field is left with
// no box and the empty text handed on; a text that is no date is refused as
// in any date field.
TEST_F(DateFieldTest, AFieldThatMayBeEmptyIsLeftEmptyWithoutABox)
{
    field->setEmptyAllowed(true);
    reach(false);
    QTest::keyClick(field, Qt::Key_Delete);
    leaveWithTab();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_TRUE(next->hasFocus());
    EXPECT_QSTRING_EQ("", field->enteredText());

    reach(true);
    QTest::keyClicks(field, QStringLiteral("31/02/2027"));
    leaveWithTab();
    EXPECT_EQ(dialogs->texts(), QStringList{REFUSAL});
    EXPECT_TRUE(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("1/5/2027"));
    leaveWithTab();
    EXPECT_QSTRING_EQ("01/05/2027", field->enteredText());
    EXPECT_EQ(1, int(dialogs->texts().size()));
}

TEST_F(DateFieldTest, EnterConfirmsADateTypedWhole)
{
    QSignalSpy confirmed(field, &QLineEdit::returnPressed);
    reach(false);
    QTest::keyClicks(field, QStringLiteral("5/3/2027"));
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(1, int(confirmed.size()));
    EXPECT_QSTRING_EQ("05/03/2027", field->text());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// A field the program takes away with a text that is no date shows its
// date again, with no box: the clerk is no longer in it.
TEST_F(DateFieldTest, AFieldTakenAwayShowsItsDateAgainWithoutABox)
{
    reach(false);
    QTest::keyClicks(field, QStringLiteral("31/02"));
    field->setEnabled(false);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_QSTRING_EQ("20/01/2027", field->text());
}

TEST_F(DateFieldTest, TheProgramsDateIsShownAndToldOnlyWhenItChanges)
{
    QSignalSpy changes(field, &platform::DateField::dateChanged);
    field->setDate(QDate(2027, 1, 20));
    field->setDate(QDate());
    EXPECT_EQ(0, int(changes.size()));
    field->setDate(QDate(2026, 11, 1));
    EXPECT_EQ(1, int(changes.size()));
    EXPECT_QSTRING_EQ("01/11/2026", field->text());
    EXPECT_EQ(QDate(2026, 11, 1), field->property("date").toDate());
    // Wide enough for the whole date.
    EXPECT_GE(field->minimumSizeHint().width(), field->fontMetrics().horizontalAdvance(field->text()));
}

// A document shows the date text it stored, whatever an older file holds
// there, and an empty field after Add: showing it, read-only or not, left by
// Tab or confirmed by Enter, never refuses it nor writes it as another text.
TEST_F(DateFieldTest, ATextTheProgramShowsIsNeitherRefusedNorChanged)
{
    QSignalSpy confirmed(field, &QLineEdit::returnPressed);
    int confirmations = 0;
    for (const char* shown : {"5/3/27", "", "05-03-2027", "5/3/2027", "31/02/2027"}) {
        for (const bool readOnly : {true, false}) {
            SCOPED_TRACE(std::string(readOnly ? "read-only, " : "editable, ") + shown);
            field->setReadOnly(readOnly);
            field->setText(QString::fromLatin1(shown));
            reach(false);
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(++confirmations, int(confirmed.size()));
            leaveWithTab();
            EXPECT_TRUE(next->hasFocus());
            reach(true);
            leaveWithTab();
            EXPECT_QSTRING_EQ(shown, field->text());
        }
    }
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // Typed over, even with the same text, it is a typed text like any other.
    field->setText(QStringLiteral("31/02/2027"));
    reach(true);
    QTest::keyClicks(field, QStringLiteral("31/02/2027"));
    leaveWithTab();
    EXPECT_EQ(dialogs->texts(), QStringList{REFUSAL});
}

// The text the program sets is the date held when it is one; the date the
// clerk typed is shown as every date is before its leaving is told.
TEST_F(DateFieldTest, TheDateIsTheTextShownAndIsWrittenWholeBeforeItsLeavingIsTold)
{
    field->setText(QStringLiteral("05/03/2027"));
    EXPECT_QSTRING_EQ("05/03/2027", held());
    reach(true);
    QStringList toldWith;
    QObject::connect(field, &QLineEdit::editingFinished, [&] { toldWith << field->text(); });
    QTest::keyClicks(field, QStringLiteral("07032028"));
    leaveWithTab();
    reach(false);
    QTest::keyClicks(field, QStringLiteral("8/3/2028"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(toldWith, (QStringList{"07/03/2028", "08/03/2028"}));
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// A read-only field offers no calendar: its date is only shown.
TEST_F(DateFieldTest, AReadOnlyFieldDropsNoCalendar)
{
    QAction* arrow = field->actions().value(0);
    ASSERT_NE(arrow, nullptr);
    field->setReadOnly(true);
    EXPECT_FALSE(arrow->isVisible());
    reach(false);
    QTest::keyClick(field, Qt::Key_F4);
    EXPECT_FALSE(field->calendarWidget()->window()->isVisible());
    EXPECT_QSTRING_EQ("20/01/2027", field->text());
    field->setReadOnly(false);
    EXPECT_TRUE(arrow->isVisible());
}

TEST_F(DateFieldTest, TheCalendarDropsDownOnTheDateAndPicksADay)
{
    QSignalSpy closed(field, &platform::DateField::calendarClosed);
    reach(false);
    QAction* arrow = field->actions().value(0);
    ASSERT_NE(arrow, nullptr);
    arrow->trigger();
    QWidget* popup = field->calendarWidget()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(QDate(2027, 1, 20), field->calendarWidget()->selectedDate());
    emit field->calendarWidget()->clicked(QDate(2027, 1, 25));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_QSTRING_EQ("25/01/2027", held());
    EXPECT_EQ(1, int(closed.size()));

    // F4 and Alt+Down drop it down too; closed without a pick, nothing changes.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        field->setFocus();
        QTest::keyClick(field, key, modifiers);
        EXPECT_TRUE(popup->isVisible()) << key;
        popup->hide();
    }
    EXPECT_QSTRING_EQ("25/01/2027", held());
    EXPECT_EQ(3, int(closed.size()));
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

}  // namespace
