#pragma once
// The consistent database backup, opening a document with the
// desktop's program, and the computer's IPv4 addresses.

#include <QString>
#include <QStringList>
#include <functional>

namespace files {

// A consistent copy of an SQLite database file made with SQLite's online
// backup, even while other connections hold the file open; replaces the
// target. The target's folder must exist. False when it failed.
bool backupDatabase(const QString& source, const QString& target);

// Opens a document (a help video) with the desktop's program for its type.
// Returns false when nothing could open it.
bool openDocument(const QString& fileName);
// Tests replace the opener to record what would be opened; an empty function
// restores the desktop's.
void setDocumentOpener(std::function<bool(const QString&)> opener);

// The IPv4 addresses of this computer's network interfaces, loopback last.
QStringList ipv4Addresses();

}  // namespace files
