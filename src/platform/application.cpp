#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/keyboard.h"

#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <csignal>

namespace platform {
namespace {

// A control character typed or pasted into a field would be stored with the
// text: a NUL hides what follows it from every search and comparison. Every
// line edit (those of editable combo boxes and list editors included) and
// every memo drops them as the user enters them. A memo's line breaks are no
// characters of its text but the ends of its paragraphs, so they stay.
void dropControlCharacters(QLineEdit* edit)
{
    const QString text = edit->text();
    QString kept;
    int cursor = edit->cursorPosition();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].category() != QChar::Other_Control)
            kept += text[i];
        else if (i < edit->cursorPosition())
            --cursor;
    }
    if (kept.size() == text.size())
        return;
    edit->setText(kept);
    edit->setCursorPosition(cursor);
}

void dropControlCharacters(QTextDocument* document)
{
    static const QRegularExpression dropped(QStringLiteral("\\p{Cc}"));
    QTextCursor found = document->find(dropped);
    if (found.isNull())
        return;
    // One change, after which this finds nothing more to drop.
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (; !found.isNull(); found = document->find(dropped, found))
        found.removeSelectedText();
    edit.endEditBlock();
}

class TextFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            connect(edit, &QLineEdit::textEdited, edit, [edit] { dropControlCharacters(edit); });
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(watched))
            connect(memo, &QPlainTextEdit::textChanged, memo, [memo] { dropControlCharacters(memo->document()); });
        else if (auto* memo = qobject_cast<QTextEdit*>(watched))
            connect(memo, &QTextEdit::textChanged, memo, [memo] { dropControlCharacters(memo->document()); });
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
