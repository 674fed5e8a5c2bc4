#pragma once
// The other desk on the report tests' file, and a short wait for locks.

#include "platform/database.h"

#include <sqlite3.h>

#include <QString>

// A second desk on the file through the engine's own interface, with no wait:
// what it is refused shows at once.
class Desk {
public:
    explicit Desk(const QString& file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~Desk() { sqlite3_close_v2(db_); }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;
    int run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

// The program's connections wait a tenth of a second for a lock while this
// lives, so that a lock the desk holds is told at once.
class ShortLockWait {
public:
    ShortLockWait() { platform::Connection::setBusyTimeout(100); }
    ~ShortLockWait()
    {
        platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
    }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;
};
