#include "platform/application.h"

#include "platform/text_entry.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"

#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <csignal>

namespace platform {
namespace {

// What a user types or pastes into a text field is kept as the field keeps
// it (platform/text_entry.h): the control characters dropped, a tab or a
// line break of a one-line field a space, a memo's line breaks kept. Every
// line edit, those of editable combo boxes and list editors included, and
// every memo.
void keepAsEntered(QLineEdit* edit)
{
    int cursor = edit->cursorPosition();
    const QString kept = keptInField(edit->text(), &cursor);
    if (kept == edit->text())
        return;
    edit->setText(kept);
    edit->setCursorPosition(cursor);
}

class TextFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            connect(edit, &QLineEdit::textEdited, edit, [edit] { keepAsEntered(edit); });
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(watched))
            connect(memo, &QPlainTextEdit::textChanged, memo, [memo] { keepInMemo(memo->document()); });
        else if (auto* memo = qobject_cast<QTextEdit*>(watched))
            connect(memo, &QTextEdit::textChanged, memo, [memo] { keepInMemo(memo->document()); });
        return false;
    }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("RuravEVIRA"));
    setApplicationVersion(QStringLiteral("7.9"));
    applyApplicationFont();
    installEventFilter(new KeyboardFilter(this));
    installEventFilter(new TextFilter(this));
    // A file written past the size limit the program was started under
    // (`ulimit -f`) would end the program at once, with no message and a
    // part-written file left; ignored, the write fails as on a full disk and
    // the screen reports it.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    dialogs::runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QStringList uiFontFamilies()
{
    return {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Thai"),
            QStringLiteral("Noto Sans Lao")};
}

void applyApplicationFont()
{
    QFont font = QApplication::font();
    font.setFamilies(uiFontFamilies());
    QApplication::setFont(font);
}

}  // namespace platform
