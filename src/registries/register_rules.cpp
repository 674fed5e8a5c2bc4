/*
 * Holds decisions the register screens share: language and wording, finding a row in the browse
 * list, showing stored values as text, and choosing a record's picture. The functions keep no
 * state and take the language setting as an argument. Searches report a miss as -1, whereas a
 * missing picture falls back to a common one and throws only when that can't be read either.
 */
#include "registries/register_rules.h"

#include "core/Nuvikfunc.h"
#include "platform/errors.h"
#include "platform/conversions.h"
#include "platform/paths.h"

#include <QImageReader>

namespace registers {

Language screenLanguage(const QString& langque)
{
    if (langque == QLatin1String("1"))
        return Language::English;
    if (langque == QLatin1String("2"))
        return Language::Lao;
    // The fallback for unknown settings, so an empty or unexpected value still gives a usable
    // language.
    return Language::Thai;
}

QString captionText(const Caption& caption, Language language, LaoFallback fallback)
{
    switch (language) {
    case Language::Thai: return caption.th;
    case Language::English: return caption.en;
    case Language::Lao:
        // Tests whether a Lao text is present, not whether it has characters: an empty one is
        // returned as it is and blanks the control.
        if (caption.lo)
            return *caption.lo;
        return fallback == LaoFallback::English ? caption.en : caption.th;
    }
    return caption.th;
}

QString badNumberMessage(const QString& field)
{
    return QString::fromUtf8(Nuvikfunc::NOT_A_NUMBER) + field.trimmed();
}

QString cancelNotice(const QString& langque)
{
    if (langque == QLatin1String("0"))
        return QStringLiteral("ข้อมูล ถูกยกเลิก... ");
    if (langque == QLatin1String("1"))
        return QStringLiteral("Ignore... ");
    return QString();
}

QString deleteQuestion(const QString& langque, const QString& english)
{
    if (screenLanguage(langque) == Language::Thai)
        return QStringLiteral("ต้องการลบข้อมูลนี้ ?");
    return english;
}

int locateExact(const QAbstractItemModel& model, int column, const QString& text)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        // Compares what the list displays, not the underlying value, so the search follows any
        // formatting the model applies.
        if (model.index(row, column).data().toString().compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

int locatePrefix(const QAbstractItemModel& model, int column, const QString& text)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        // Empty text is a prefix of anything, so it finds row 0 of a list that has rows.
        if (model.index(row, column).data().toString().startsWith(text, Qt::CaseSensitive))
            return row;
    }
    return -1;
}

QString displayText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    // Real numbers go through the program's own conversion; other types use Qt's text form.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return convert::FloatToStr(value.toDouble());
    return value.toString();
}

int entryIndex(const QStringList& entries, const QString& text)
{
    return static_cast<int>(entries.indexOf(text));
}

namespace {

bool readable(const QString& file)
{
    // canRead is a quick test of the file's format and doesn't decode the whole image.
    return QImageReader(paths::nativePath(file)).canRead();
}

}  // namespace

RecordPicture recordPicture(const QString& mPath, const QString& code)
{
    // The folder name is joined on directly, so mPath must end with its separator: "D:\hotel\" and
    // code 0000042 give "D:\hotel\picture\0000042.jpg".
    const QString own = mPath + QStringLiteral("picture\\") + code + QStringLiteral(".jpg");
    if (readable(own))
        return {own, true};
    const QString temp = mPath + QStringLiteral("picture\\temp.jpg");
    if (!readable(temp))
        throw platform::FileError(
            QStringLiteral("Unable to open file \"%1\"").arg(paths::nativePath(temp)));
    return {temp, false};
}

}  // namespace registers
