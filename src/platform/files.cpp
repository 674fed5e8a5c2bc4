#include "platform/files.h"

#include "platform/errors.h"
#include "platform/paths.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkInterface>
#include <QTemporaryFile>
#include <QUrl>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

Q_LOGGING_CATEGORY(lcFiles, "ruravevira.files")

namespace files {
namespace {

std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> current;
    return current;
}

bool syncToDisk(const QString& name, int flags = O_RDONLY)
{
    const int fd = ::open(QFile::encodeName(name).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The permissions a replacing file takes: the earlier file's, or for a new
// file what the user's mask gives any new file; never writable by the group
// or by others, whatever the mask or the earlier file allowed: what the
// program writes (an export's figures, the cash drawer's port) is changed by
// the program alone.
mode_t writtenPermissions(const QString& target)
{
    struct stat info;
    mode_t permissions = 0;
    if (::stat(QFile::encodeName(target).constData(), &info) == 0) {
        permissions = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        permissions = 0666 & ~mask;
    }
    return permissions & ~mode_t(S_IWGRP | S_IWOTH);
}

// A backup holds what the database holds, the users' passwords among it:
// whom the database keeps out, its copy keeps out too, whatever the mask.
mode_t databasePermissions(const QString& database)
{
    struct stat info;
    return ::stat(QFile::encodeName(database).constData(), &info) == 0 ? info.st_mode & 0777 : 0600;
}

// The fresh files of a target are its name, a dot, six random letters or
// digits and ".part". A backup fills its fresh file through SQLite, which
// keeps a journal beside it (the name and "-journal") while it writes.
const QString kPartTemplate = QStringLiteral(".XXXXXX.part");
const QString kJournal = QStringLiteral("-journal");

bool isPart(const QString& name)
{
    const qsizetype random = name.size() - kPartTemplate.size() + 1;
    if (random < 2 || name.at(random - 1) != u'.' || !name.endsWith(QLatin1String(".part")))
        return false;
    for (qsizetype i = random; i < random + 6; ++i) {
        if (!name.at(i).isLetterOrNumber() || name.at(i).unicode() > 0x7f)
            return false;
    }
    return true;
}

bool isPartOf(const QString& name, const QString& targetName)
{
    return isPart(name) && name.size() == targetName.size() + kPartTemplate.size() && name.startsWith(targetName);
}

void removeLeftOver(const QString& name)
{
    if (::unlink(QFile::encodeName(name).constData()) == 0)
        qCInfo(lcFiles).noquote() << "removed" << name << "left by an unfinished write";
}

// Removes the fresh files in `folder` whose names `swept` takes that a
// killed write left behind (each as large as what it was writing: a backup
// is the size of the database), with their journals. A write in progress
// holds its file locked, in this process or another, and keeps it and its
// journal.
void removeStaleParts(const QDir& folder, const std::function<bool(const QString& name)>& swept)
{
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.endsWith(kJournal)) {
            // A journal goes with its part, below; alone, its part is gone.
            const QString part = entry.absoluteFilePath().chopped(kJournal.size());
            if (swept(name.chopped(kJournal.size())) && !QFileInfo::exists(part))
                removeLeftOver(entry.absoluteFilePath());
            continue;
        }
        if (!swept(name))
            continue;
        const QByteArray path = QFile::encodeName(entry.absoluteFilePath());
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            removeLeftOver(entry.absoluteFilePath());
            removeLeftOver(entry.absoluteFilePath() + kJournal);
        }
        ::close(fd);
    }
}

// A fresh file is made, then locked: another write's clean-up may have taken
// it in between, and a write into a removed file would be lost.
bool stillLinked(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 && info.st_nlink > 0;
}

// `make` fills a fresh file of the given name in the target's folder; only
// when it succeeded and the file is on the disk is the file given its
// `permissions` and renamed over the target, the one step at which the
// target changes, and it changes whole. The fresh file is removed when any
// step fails, and is held locked while this runs, so that a later write
// removes it only when this one was killed.
bool replaceThrough(const QString& target, mode_t permissions,
                    const std::function<bool(const QString& part)>& make)
{
    QTemporaryFile part(target + kPartTemplate);
    if (!part.open())
        return false;
    // Asking for the name gives an unnamed fresh file its name.
    const QByteArray partName = QFile::encodeName(part.fileName());
    if (::flock(part.handle(), LOCK_EX | LOCK_NB) != 0 || !stillLinked(part.handle()))
        return false;
    if (!make(part.fileName()) || !syncToDisk(part.fileName())
        || ::chmod(partName.constData(), permissions) != 0
        || std::rename(partName.constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    part.setAutoRemove(false);
    // The rename itself is on the disk once the folder is.
    syncToDisk(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
    return true;
}

// Copies the database `from` page by page into the empty file `to`; SQLITE_DONE
// when the whole file is copied, else the engine's code. A source that another
// program holds locked is waited for up to `waitMs`, never longer.
int copyDatabase(const QString& from, const QString& to, int waitMs)
{
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_open_v2(QFile::encodeName(to).constData(), &dst, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        const QDeadlineTimer deadline(waitMs);
        sqlite3_busy_timeout(src, 50);
        sqlite3_busy_timeout(dst, 50);
        if (sqlite3_backup* backup = sqlite3_backup_init(dst, "main", src, "main")) {
            for (;;) {
                rc = sqlite3_backup_step(backup, -1);
                const bool busy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
                if (rc != SQLITE_OK && !(busy && !deadline.hasExpired()))
                    break;
                if (busy)
                    sqlite3_sleep(50);
            }
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE && finished != SQLITE_OK)
                rc = finished;
        } else {
            rc = sqlite3_errcode(dst);
        }
    }
    sqlite3_close(src);
    sqlite3_close(dst);
    return rc;
}

// The page copy carries a damaged page over unread: only a check of the copy
// tells a good backup from one that would fail on restore. "ok" when it
// passes, else what the check or the engine said.
QString quickCheck(const QString& fileName)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* check = nullptr;
    QString said;
    if (sqlite3_open_v2(QFile::encodeName(fileName).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK
        && sqlite3_step(check) == SQLITE_ROW) {
        QStringList rows;
        do
            rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        while (sqlite3_step(check) == SQLITE_ROW);
        said = rows.join(QStringLiteral("; "));
    } else
        said = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(check);
    sqlite3_close(db);
    return said;
}

}  // namespace

void writeFileAtomically(const QString& fileName, const QByteArray& bytes)
{
    const QString target = paths::nativePath(fileName);
    const QFileInfo info(target);
    removeStaleParts(info.absoluteDir(), [&](const QString& name) { return isPartOf(name, info.fileName()); });
    const bool written = replaceThrough(target, writtenPermissions(target), [&](const QString& part) {
        QFile file(part);
        // The last bytes reach the disk only when the buffer is flushed: a
        // full disk shows there, not in write().
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(bytes) == bytes.size() && file.flush();
    });
    if (!written)
        throw platform::FileError(QStringLiteral("Unable to write file \"%1\"").arg(fileName));
}

BackupResult backupDatabase(const QString& source, const QString& target, int waitMs)
{
    const QString from = paths::nativePath(source);
    const QString to = paths::nativePath(target);
    if (!QFileInfo(from).isFile() || !QFileInfo(QFileInfo(to).absolutePath()).isDir())
        return BackupResult::Failed;

    // The backups of other days share the folder: a part that a killed
    // backup of any day left would stay there, as large as the database,
    // until that day's next backup.
    removeStaleParts(QFileInfo(to).absoluteDir(), isPart);
    bool damaged = false;
    QString failure = QStringLiteral("the copy could not be written");
    const bool copied = replaceThrough(to, databasePermissions(from), [&](const QString& part) {
        const int rc = copyDatabase(from, part, waitMs);
        if (rc != SQLITE_DONE) {
            damaged = rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
            failure = QString::fromUtf8(sqlite3_errstr(rc));
            return false;
        }
        const QString check = quickCheck(part);
        damaged = check != QLatin1String("ok");
        failure = damaged ? QStringLiteral("PRAGMA quick_check: ") + check
                          : QStringLiteral("the copy could not be put in place");
        return !damaged;
    });
    if (copied)
        return BackupResult::Copied;
    qCWarning(lcFiles).noquote() << "backup of" << from << "to" << to << "failed --" << failure;
    return damaged ? BackupResult::Damaged : BackupResult::Failed;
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
