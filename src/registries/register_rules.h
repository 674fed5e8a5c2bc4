#pragma once
// What the register screens decide without a widget: the screen language and
// the caption tables, the texts every register shows, how the browse list is
// searched and how a stored value is shown in an entry field. The register
// base (RegisterScreen.h) and the tests call these.

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace registers {

// The messages every register shows, in Thai whatever the screen language.
inline const QString SAVE_FAILED = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
inline const QString BAD_CREDIT = QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง");
inline const QString DUPLICATE_CODE = QStringLiteral("รหัสข้อมูลซ้ำ ...");
// A number field that holds no number within the money range, named by the
// caption of its label: the program's number message, then the field.
QString badNumberMessage(const QString& field);

// ---------------------------------------------------------------------------
// Screen language and captions

enum class Language { Thai, English, Lao };

// M_LANGQUE "1" is English, "2" Lao; "0" and any other value Thai.
Language screenLanguage(const QString& langque);

// What a screen shows for a caption that has no Lao text of its own.
enum class LaoFallback { Thai, English };

// One caption of a control in the three screen languages. `control` names
// the control by its objectName: "" is the window title, "Name#i" the i-th
// item of a radio group or the i-th shown column title of a grid. A caption
// without a Lao text (lo left out) shows the Thai or English text on a Lao
// screen, as the screen's LaoFallback says; an empty Lao text empties it.
struct Caption {
    QString control;
    QString th;
    QString en;
    std::optional<QString> lo = std::nullopt;
};
using CaptionTable = std::vector<Caption>;

QString captionText(const Caption& caption, Language language, LaoFallback fallback);

// The notice after Cancel: Thai, English, nothing on a Lao screen.
QString cancelNotice(const QString& langque);

// The delete question. There is no Lao text for it: a Lao screen asks the
// English question (a register that asked nothing would never delete).
QString deleteQuestion(const QString& langque,
                       const QString& english = QStringLiteral("Confirm Delete Yes or No ?"));

// ---------------------------------------------------------------------------
// The browse list

// The first row whose `column` equals `text` without regard to case, or -1.
int locateExact(const QAbstractItemModel& model, int column, const QString& text);
// The first row, in the list's order, whose `column` begins with `text`,
// with regard to case, or -1.
int locatePrefix(const QAbstractItemModel& model, int column, const QString& text);

// A stored value as an entry field shows it: a real number in its shortest
// decimal form, NULL as the empty text.
QString displayText(const QVariant& value);

// The position of `text` in `entries`, compared exactly (blanks and case
// included), or -1.
int entryIndex(const QStringList& entries, const QString& text);

// ---------------------------------------------------------------------------
// Record pictures

// The picture of a customer, product or room, named as the screens name
// files: mPath + "picture\<code>.jpg", or the "picture\temp.jpg" of the
// same folder when that cannot be read (own false). Throws
// platform::FileError when neither can be read.
struct RecordPicture {
    QString file;
    bool own = true;
};
RecordPicture recordPicture(const QString& mPath, const QString& code);

}  // namespace registers
