#pragma once
// One connection of a screen to the database file.
//
// Each screen holds its own connections, pointed at myVar::MPROVIDER when the
// screen is created: a read-write one and, where the screen has one, a
// read-only one. A connection opens when its first statement runs and closes
// when the screen (the Connection) is destroyed. The file must exist: a missing
// file is an error, never a new empty database.

#include "platform/errors.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <initializer_list>

namespace platform {

// A statement with its bound values (":pfrom" -> "20240101"), as a routine
// hands it to the screen or report that runs it. Every value is bound, never
// written into the text.
struct Statement {
    QString sql;
    QVariantMap params;
};

class Connection {
public:
    enum class Mode { ReadWrite, ReadOnly };

    explicit Connection(Mode mode = Mode::ReadWrite);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Points the connection at a database file; opens nothing yet.
    void setDatabaseName(const QString& fileName);

    // The open database; opens it on first use. Throws DbError when the file
    // is missing or cannot be opened.
    QSqlDatabase database();

    // Prepares `sql`, binds every named parameter of `params` (":pcust_no" ->
    // value; the key may be given with or without the colon) and executes it.
    // Throws DbError with the engine's message when it fails. The returned
    // query is positioned before the first row.
    QSqlQuery exec(const QString& sql, const QVariantMap& params = {});

    // As exec(), but each distinct text is prepared once for this connection
    // and its prepared statement is run again on later calls: for a statement
    // run over and over, such as a board refilled on every click. The query
    // returned is reset by the next call with the same text.
    QSqlQuery& execPrepared(const QString& sql, const QVariantMap& params = {});

    // The first column of the first row, or an invalid QVariant when there is
    // no row.
    QVariant scalar(const QString& sql, const QVariantMap& params = {});

    // Runs `work` in one write transaction (BEGIN IMMEDIATE: the write lock is
    // taken first, waiting up to the busy timeout while another desk holds
    // it): commits when it returns, rolls back and rethrows when it throws, so
    // a failed save leaves nothing half-written. The checks that guard a save
    // belong inside `work`, where no other desk can write between check and
    // write.
    void transaction(const std::function<void()>& work);

    void close();

    // How long a statement waits while another desk holds the file before it
    // fails with "database is locked"; taken by each connection when it
    // opens. Tests shorten it to see a save give up.
    static constexpr int DEFAULT_BUSY_TIMEOUT_MS = 5000;
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();

private:
    QSqlQuery prepare(const QString& sql);
    // SQLite opens a file it may not write (a read-only file system, a file
    // without write permission) read-only, and the connection stays so after
    // the file can be written again. A read-write connection opened so is
    // closed, to be opened afresh, before a save and when a write is refused
    // as read-only, so the screen that met the fault saves again as soon as
    // it has cleared. Never inside a transaction, whose work closing would
    // lose. True when it was closed.
    bool reopenIfOpenedReadOnly();
    static bool bindAndExec(QSqlQuery& query, const QVariantMap& params);
    static void runStatement(QSqlDatabase& db, const QString& sql);
    static void rollback(QSqlDatabase& db);

    Mode mode_;
    QString name_;
    QString fileName_;
    QHash<QString, QSqlQuery> prepared_;
};

// The file held for reading through each of `connections` while the object
// lives: on each a read transaction whose first step reads the file, so
// every read made through them meanwhile sees the file of one moment, and no
// other program can take the file away between those reads. The
// constructor throws DbError (a Lock when another program holds the file
// past the busy timeout) before anything else was read. A handler that must
// not stop half-way takes the file first, then changes its screen. Not for
// writing: a save is a transaction().
class ReadHold {
public:
    explicit ReadHold(std::initializer_list<Connection*> connections);
    ~ReadHold();
    ReadHold(const ReadHold&) = delete;
    ReadHold& operator=(const ReadHold&) = delete;

private:
    void release();
    QList<Connection*> held_;
};

// Reads every row of a list's query into the model, so that its row count is
// the list's and a search sees every row. A failure while reading is logged
// with the statement; the list shows the rows read.
void fetchAll(QSqlQueryModel& model);

// Throws DbError, logged with the statement, when reading the rows of a query
// that ran met an error (a damaged file, a lock).
void throwIfFailed(const QSqlQuery& query);

}  // namespace platform
