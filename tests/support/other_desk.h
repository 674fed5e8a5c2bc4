#pragma once
// A second front desk on the same database file, for the tests of two desks
// at once. It takes the write lock as a save does (BEGIN IMMEDIATE), writes
// under it, and commits from a thread of its own while the test's thread
// waits in a screen's save, so the order of the two desks is fixed:
//
//     OtherDesk desk(folder->databaseFile());
//     desk.holdWriteLock({"insert into supply (cust_no) values ('V1')"});
//     desk.commitWhenWaiting(screen->Database1);
//     screen->Button8Click();   // waits for the lock, then sees V1
//
// The statements run when the lock is taken; a screen that read before it
// asked for the lock read the file without them.

#include "platform/database.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

struct sqlite3;

class OtherDesk {
public:
    explicit OtherDesk(const QString& databaseFile);
    ~OtherDesk();  // waits for its thread; what is not committed is rolled back
    OtherDesk(const OtherDesk&) = delete;
    OtherDesk& operator=(const OtherDesk&) = delete;

    // Takes the write lock and runs `statements` under it, uncommitted.
    // Fails the test when a statement fails.
    void holdWriteLock(const QStringList& statements = {});

    // Commits, from the desk's thread, as soon as `waiting` (a screen's
    // connection) waits for the lock; the connection then goes on as soon
    // as the file is free.
    void commitWhenWaiting(platform::Connection& waiting);
    // Commits from the desk's thread after `delay`.
    void commitAfter(std::chrono::milliseconds delay);

    // Waits for the desk's thread; true when its commit succeeded.
    bool committed();

private:
    void commitLater(std::function<void()> waitBeforeCommit);

    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::atomic<bool> held_{false};
};
