#include "platform/text_entry.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace platform {
namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:    // next line
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
        return true;
    default:
        return false;
    }
}

QString paragraphsAsLines(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

}  // namespace

QString keptInField(const QString& text, int* cursor)
{
    QString kept;
    kept.reserve(text.size());
    int moved = cursor != nullptr ? *cursor : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The LF after a CR stands for both.
        const bool crBeforeLf = c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
        if (!crBeforeLf && (c == u'\t' || isLineBreak(c))) {
            kept += u' ';
        } else if (crBeforeLf || c.category() == QChar::Other_Control) {
            if (cursor != nullptr && i < *cursor)
                --moved;
        } else {
            kept += c;
        }
    }
    if (cursor != nullptr)
        *cursor = moved;
    return kept;
}

void keepInMemo(QTextDocument* document)
{
    // A line feed or carriage return typed or pasted ends its paragraph as
    // it comes in; what is left to find is what the document holds as
    // characters.
    static const QRegularExpression controls(QStringLiteral("\\p{Cc}"));
    QTextCursor found = document->find(controls);
    if (found.isNull())
        return;
    // One change, after which this finds nothing more to do.
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (; !found.isNull(); found = document->find(controls, found)) {
        const QChar c = found.selectedText().at(0);
        found.removeSelectedText();
        if (c == u'\t')
            found.insertText(QStringLiteral(" "));
        else if (isLineBreak(c))
            found.insertBlock();
    }
    edit.endEditBlock();
}

QString memoText(const QPlainTextEdit* memo)
{
    return paragraphsAsLines(memo->document()->toRawText());
}

QString memoText(const QTextEdit* memo)
{
    return paragraphsAsLines(memo->document()->toRawText());
}

}  // namespace platform
