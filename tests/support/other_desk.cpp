/*
 * Plays a second user of the same database file over a raw SQLite connection of its own. A test
 * calls holdWriteLock(), then commitWhenWaiting() or commitAfter(), runs the save that has to
 * wait, and asks committed() at the end. The commit runs on a second thread, because the test's
 * thread is blocked in the save meanwhile.
 */
#include "other_desk.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <atomic>

namespace {

std::atomic<bool> deskWaiting{false};

// Stands in for a connection's busy timeout: tells the other desk that this
// one waits, then waits as the timeout would.
int waitingDesk(void*, int attempts)
{
    // SQLite calls this again for as long as it returns non-zero. With a timeout of 200, attempts
    // 0 to 199 sleep about 1 ms each and retry; attempt 200 returns 0 and the statement fails as
    // busy.
    deskWaiting = true;
    sqlite3_sleep(1);
    return attempts < platform::Connection::busyTimeout();
}

sqlite3* handleOf(platform::Connection& connection)
{
    // The type name is checked before the cast, as another driver's handle would not be an sqlite3
    // pointer.
    const QVariant handle = connection.database().driver()->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
               ? *static_cast<sqlite3* const*>(handle.data())
               : nullptr;
}

}  // namespace

OtherDesk::OtherDesk(const QString& databaseFile)
{
    if (sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "the other desk cannot open " << databaseFile.toStdString();
    // Its commit waits for a desk that is still reading.
    sqlite3_busy_timeout(db_, platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
}

OtherDesk::~OtherDesk()
{
    // Joined first, because the thread still uses db_ and held_.
    if (thread_.joinable())
        thread_.join();
    if (held_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

void OtherDesk::holdWriteLock(const QStringList& statements)
{
    // IMMEDIATE takes the write lock at once instead of at the first write.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr))
        << sqlite3_errmsg(db_);
    // Set before the statements run, so the destructor rolls back even if one of them fails.
    held_ = true;
    for (const QString& sql : statements) {
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr))
            << sqlite3_errmsg(db_) << " in " << sql.toStdString();
    }
}

void OtherDesk::commitWhenWaiting(platform::Connection& waiting)
{
    sqlite3* handle = handleOf(waiting);
    ASSERT_NE(nullptr, handle);
    // Reset before the thread starts, or a true left by an earlier wait would let the commit
    // through at once.
    deskWaiting = false;
    // Replaces the connection's own busy timeout, since SQLite keeps one busy handler per
    // connection.
    sqlite3_busy_handler(handle, waitingDesk, nullptr);
    commitLater([] {
        // Never for ever: a save that does not wait is a failure its test
        // reports, not a hang.
        for (int i = 0; i < 10000 && !deskWaiting; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
}

void OtherDesk::commitAfter(std::chrono::milliseconds delay)
{
    commitLater([delay] { std::this_thread::sleep_for(delay); });
}

void OtherDesk::commitLater(std::function<void()> waitBeforeCommit)
{
    ASSERT_TRUE(held_) << "the other desk holds no lock";
    // The thread keeps a pointer to this object, which the destructor's join keeps alive long
    // enough.
    thread_ = std::thread([this, wait = std::move(waitBeforeCommit)] {
        wait();
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
            held_ = false;
    });
}

bool OtherDesk::committed()
{
    // After the join, held_ can be read without a lock.
    if (thread_.joinable())
        thread_.join();
    return !held_;
}
