#pragma once
// Files written whole, the consistent database backup, opening a document
// with the desktop's program, and the computer's IPv4 addresses.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace files {

// Writes `bytes` to a new file beside `fileName` (a program-folder name, see
// paths::nativePath) and renames it over `fileName` only once every byte is on
// the disk, so a failure part-way (a full disk, a killed program) leaves the
// earlier file whole and no part-written file behind. The new file keeps the
// earlier one's permissions. Throws platform::FileError naming the file when
// it cannot be written.
void writeFileAtomically(const QString& fileName, const QByteArray& bytes);

enum class BackupResult {
    Copied,
    Failed,   // no copy made: the source missing or held locked too long, no target folder, a write failed
    Damaged,  // the copy fails SQLite's quick check: the source file is damaged
};

// A consistent copy of an SQLite database file made with SQLite's online
// backup, even while other connections hold the file open. The copy is made
// beside the target and renamed over it only when it is complete and passes
// SQLite's quick check, so a failed or damaged copy never takes the place of
// the earlier one. Waits up to `waitMs` while another program holds the file
// locked, then gives up. The target's folder must exist.
BackupResult backupDatabase(const QString& source, const QString& target, int waitMs = 10000);

// Opens a document (a help video) with the desktop's program for its type.
// Returns false when nothing could open it.
bool openDocument(const QString& fileName);
// Tests replace the opener to record what would be opened; an empty function
// restores the desktop's.
void setDocumentOpener(std::function<bool(const QString&)> opener);

// The IPv4 addresses of this computer's network interfaces, loopback last.
QStringList ipv4Addresses();

}  // namespace files
