#include "test_support.h"

#include "platform/errors.h"
#include "platform/text_entry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>

namespace {

// An object whose event handler fails, as a screen's handler can.
class FailingHandler : public QObject {
public:
    int calls = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++calls;
        throw platform::DbError("database is locked");
    }
};

}  // namespace

// An exception that escapes a handler reaches the user as an error box, a
// database failure in the program's words with the engine's text after
// them, and the event loop goes on.
TEST_F(ProgramTest, AnExceptionEscapingAHandlerIsShownInAnErrorBox)
{
    FailingHandler handler;
    dialogs->answer(dialogs::mrOk).answer(dialogs::mrOk);
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&handler, QEvent::User);
    EXPECT_EQ(handler.calls, 2);
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[0].kind, dialogs::Kind::Error);
    EXPECT_QSTRING_EQ("ไม่สามารถอ่านหรือเขียนฐานข้อมูลได้ ...\ndatabase is locked", dialogs->shown()[0].text);
}

TEST_F(ProgramTest, RunGuardedReportsWhetherTheHandlerRanThrough)
{
    EXPECT_TRUE(dialogs::runGuarded([] {}));
    dialogs->answer(dialogs::mrOk);
    EXPECT_FALSE(dialogs::runGuarded([] { throw std::runtime_error("broken"); }));
    EXPECT_EQ(dialogs->texts(), QStringList{"broken"});
}

namespace {

// A form with the three kinds of text field, shown, as a screen is.
struct TextForm {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QComboBox* choice = new QComboBox(&window);
    QPlainTextEdit* memo = new QPlainTextEdit(&window);
    TextForm()
    {
        auto* layout = new QVBoxLayout(&window);
        choice->setEditable(true);
        for (QWidget* w : std::initializer_list<QWidget*>{field, choice, memo})
            layout->addWidget(w);
        window.show();
    }
    // Every field emptied, and the focus on `target` for what comes next.
    void emptyAndFocus(QWidget* target)
    {
        field->clear();
        choice->setEditText(QString());
        memo->clear();
        target->setFocus();
    }
};

void pasteInto(QWidget* target, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// What an input method types: its whole text at once, whatever it holds.
void typeThroughInputMethod(QWidget* target, const QString& text)
{
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(target, &typed);
}

const QString withControls = QStringLiteral("nul") + QChar(0) + QStringLiteral("after\tand\x1b\x7f") + QChar(0x85)
                             + QStringLiteral(" ok");

}  // namespace

// A NUL or another control character pasted or typed into any text field is
// dropped there: stored, it would hide the text after it from every search.
// A tab or a line break (the next-line character among them) parts words:
// a one-line field takes it as a space, a memo keeps a line break.
TEST_F(ProgramTest, ControlCharactersTypedOrPastedIntoATextFieldAreDropped)
{
    TextForm form;
    const struct {
        const char* what;
        QWidget* target;
        std::function<void(QWidget*, const QString&)> enter;
        std::function<QString()> text;
        QString entered;
        QString kept;
    } cases[] = {
        {"pasted into a field", form.field, pasteInto, [&] { return form.field->text(); }, withControls,
         "nulafter and  ok"},
        {"typed into a field", form.field, typeThroughInputMethod, [&] { return form.field->text(); },
         withControls, "nulafter and  ok"},
        {"pasted into a choice", form.choice->lineEdit(), pasteInto, [&] { return form.choice->currentText(); },
         withControls, "nulafter and  ok"},
        {"pasted into a memo", form.memo, pasteInto, [&] { return form.memo->toPlainText(); },
         withControls + "\nline two\r\nline three", "nulafter and\n ok\nline two\nline three"},
        {"typed into a memo", form.memo, typeThroughInputMethod, [&] { return form.memo->toPlainText(); },
         withControls + "\nline two", "nulafter and\n ok\nline two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.emptyAndFocus(c.target);
        c.enter(c.target, c.entered);
        EXPECT_QSTRING_EQ(c.kept, c.text());
    }

    // Typing goes on where the text ended.
    form.field->clear();
    pasteInto(form.field, QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    QTest::keyClicks(form.field, QStringLiteral("e"));
    EXPECT_QSTRING_EQ("abcde", form.field->text());
}

// Words a tab or a line break parted stay parted in a one-line field, by one
// space for each: a name copied from a table, an address from a letter.
// A memo keeps its lines and, as a field does, a no-break space as it was
// typed, into what the screen reads to store.
TEST_F(ProgramTest, APastedTabOrLineBreakIsASpaceInAOneLineField)
{
    TextForm form;
    const QString nbsp = QString(QChar(0xa0));
    const struct {
        const char* what;
        QWidget* target;
        QString pasted;
        std::function<QString()> stored;
        QString kept;
    } cases[] = {
        {"a tab", form.field, "Smith\tJohn", [&] { return form.field->text(); }, "Smith John"},
        {"a line feed", form.field, "12 Road\nBangkok", [&] { return form.field->text(); }, "12 Road Bangkok"},
        {"a carriage return and line feed", form.field, "12 Road\r\nBangkok", [&] { return form.field->text(); },
         "12 Road Bangkok"},
        {"a carriage return", form.field, "12 Road\rBangkok", [&] { return form.field->text(); },
         "12 Road Bangkok"},
        {"a line and a paragraph separator", form.field, "a" + QString(QChar(0x2028)) + "b" + QChar(0x2029) + "c",
         [&] { return form.field->text(); }, "a b c"},
        {"each break its own space", form.field, "a\n\nb\t\tc", [&] { return form.field->text(); }, "a  b  c"},
        {"a no-break space in a field", form.field, "1" + nbsp + "000", [&] { return form.field->text(); },
         "1" + nbsp + "000"},
        {"a choice", form.choice->lineEdit(), "AB\r\nCD\tEF", [&] { return form.choice->currentText(); },
         "AB CD EF"},
        {"a tab in a memo", form.memo, "Smith\tJohn", [&] { return platform::memoText(form.memo); }, "Smith John"},
        {"a memo's lines", form.memo, "12 Road\r\nBangkok\rThailand\n",
         [&] { return platform::memoText(form.memo); }, "12 Road\nBangkok\nThailand\n"},
        {"a no-break space in a memo", form.memo, "12" + nbsp + "Road\nBangkok",
         [&] { return platform::memoText(form.memo); }, "12" + nbsp + "Road\nBangkok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.emptyAndFocus(c.target);
        pasteInto(c.target, c.pasted);
        EXPECT_QSTRING_EQ(c.kept, c.stored());
    }
}
