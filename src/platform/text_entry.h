#pragma once
// What a text field keeps of what a user types or pastes into it, and a
// memo's text as the user entered it. The application applies the first to
// every line edit and memo as the user enters text (platform/application.h);
// a screen reads its memos with memoText.

#include <QString>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

namespace platform {

// What a one-line field keeps of a text typed or pasted into it: a tab or a
// line break (a CR LF is one) becomes one space, so the words a table's
// cell or a letter's line parted stay parted, and every other control
// character goes: stored, a NUL would hide the text after it from every
// search. `cursor`, a position in `text`, is moved to the same place in
// what is kept.
QString keptInField(const QString& text, int* cursor = nullptr);

// The same for a memo, on its document: a tab becomes one space, a line
// break stays one (the next-line character among them), and any other
// control character goes. A memo keeps its no-break spaces.
void keepInMemo(QTextDocument* document);

// A memo's text as the user entered it, its lines ended by "\n": unlike
// toPlainText(), which gives a no-break space as a plain one, it keeps each
// character as typed.
QString memoText(const QPlainTextEdit* memo);
QString memoText(const QTextEdit* memo);

}  // namespace platform
