#include "platform/files.h"

#include "platform/paths.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QUrl>

#include <sqlite3.h>
#include <cstdio>

namespace files {
namespace {

std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> current;
    return current;
}

}  // namespace

bool backupDatabase(const QString& source, const QString& target)
{
    const QString from = paths::nativePath(source);
    const QString to = paths::nativePath(target);
    if (!QFileInfo(from).isFile() || !QFileInfo(QFileInfo(to).absolutePath()).isDir())
        return false;

    // The copy is made beside the target and then renamed over it, so a copy
    // that fails half-way (or a damaged old copy) never stands in its place.
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(from.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_open_v2(part.toUtf8().constData(), &dst,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(src, 5000);
        sqlite3_busy_timeout(dst, 5000);
        if (sqlite3_backup* backup = sqlite3_backup_init(dst, "main", src, "main")) {
            int rc;
            do {
                rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(50);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
        }
    }
    sqlite3_close(src);
    sqlite3_close(dst);
    ok = ok && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(to).constData()) == 0;
    if (!ok)
        QFile::remove(part);
    return ok;
}

bool openDocument(const QString& fileName)
{
    const QString path = paths::nativePath(fileName);
    if (opener())
        return opener()(path);
    // Help videos are named relative to the working folder; the desktop
    // needs the full name.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void setDocumentOpener(std::function<bool(const QString&)> newOpener)
{
    opener() = std::move(newOpener);
}

QStringList ipv4Addresses()
{
    QStringList addresses;
    QStringList loopback;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        (address.isLoopback() ? loopback : addresses) << address.toString();
    }
    return addresses + loopback;
}

}  // namespace files
