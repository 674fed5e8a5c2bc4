#include "test_support.h"

#include "platform/errors.h"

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

// An exception that escapes a handler reaches the user as an error box with
// its own text, and the event loop goes on.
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
    EXPECT_QSTRING_EQ("database is locked", dialogs->shown()[0].text);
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
// A memo keeps its line breaks.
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
         "nulafterand ok"},
        {"typed into a field", form.field, typeThroughInputMethod, [&] { return form.field->text(); },
         withControls, "nulafterand ok"},
        {"pasted into a choice", form.choice->lineEdit(), pasteInto, [&] { return form.choice->currentText(); },
         withControls, "nulafterand ok"},
        {"pasted into a memo", form.memo, pasteInto, [&] { return form.memo->toPlainText(); },
         withControls + "\nline two\r\nline three", "nulafterand ok\nline two\nline three"},
        {"typed into a memo", form.memo, typeThroughInputMethod, [&] { return form.memo->toPlainText(); },
         withControls + "\nline two", "nulafterand ok\nline two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.field->clear();
        form.choice->setEditText(QString());
        form.memo->clear();
        c.target->setFocus();
        c.enter(c.target, c.entered);
        EXPECT_QSTRING_EQ(c.kept, c.text());
    }

    // Typing goes on where the text ended.
    form.field->clear();
    pasteInto(form.field, QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    QTest::keyClicks(form.field, QStringLiteral("e"));
    EXPECT_QSTRING_EQ("abcde", form.field->text());
}
