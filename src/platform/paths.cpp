/*
 * Resolves a name from left to right, each component looked up in the folder found so far, so that
 * the spelling on disk replaces the one given. The file test and the reading both go through this,
 * while a failed open reports the name as the caller wrote it.
 */
#include "platform/paths.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace paths {
namespace {

QString joined(const QString& folder, const QString& component)
{
    // A slash after an empty folder would turn a relative name into an absolute one.
    if (folder.isEmpty())
        return component;
    return folder.endsWith(QLatin1Char('/')) ? folder + component
                                             : folder + QLatin1Char('/') + component;
}

// The entry of `folder` that is `component` without regard to case, or the
// component as written when there is none.
QString matchInFolder(const QString& folder, const QString& component)
{
    const QString exact = joined(folder, component);
    // An exact match wins over a name that differs only in case, and spares listing the folder.
    if (component == QLatin1String(".") || component == QLatin1String("..")
        || QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return joined(folder, entry);
    }
    return exact;
}

}  // namespace

QString nativePath(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString result = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // With "Picture/a.jpg" on disk, "picture\A.JPG" gives "Picture" and then "Picture/a.jpg".
    for (const QString& part : parts)
        result = matchInFolder(result, part);
    // The split drops a closing separator, which a folder name needs when a file name is appended
    // to it.
    if (path.endsWith(QLatin1Char('/')) && !result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

bool fileExists(const QString& name)
{
    return QFileInfo(nativePath(name)).isFile();
}

QString loadText(const QString& name)
{
    QFile file(nativePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw platform::FileError(QStringLiteral("Unable to open file \"%1\"").arg(name));
    return QString::fromUtf8(file.readAll());
}

}  // namespace paths
