#include "platform/database.h"

#include "platform/paths.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcDatabase, "ruravevira.database")

namespace platform {
namespace {

int busyTimeoutMs = Connection::DEFAULT_BUSY_TIMEOUT_MS;

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("rurav_conn_%1").arg(++counter);
}

QString errorText(const QSqlError& error)
{
    const QString db = error.databaseText();
    return db.isEmpty() ? error.text() : db;
}

// The engine's primary code of a failure (an extended code keeps it in its
// low byte), or -1 when the engine gave none.
int primaryCode(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    return numeric ? code : -1;
}

// SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file;
// SQLITE_READONLY: the file cannot be written through this connection.
Fault faultOf(const QSqlError& error)
{
    switch (primaryCode(error)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Fault::Lock;
    case SQLITE_READONLY:
        return Fault::ReadOnly;
    default:
        return Fault::Other;
    }
}

// Every failure is logged with the statement that met it, so that what a user
// reports can be traced; the user sees the screen's own message.
[[noreturn]] void fail(const QString& sql, const QSqlError& error)
{
    const QString message = errorText(error);
    qCWarning(lcDatabase).noquote() << "statement failed:" << sql << "--" << message;
    throw DbError(message, faultOf(error));
}

// SQLite's own busy wait sleeps up to 100 ms between its tries, so a save
// could stand idle long after the other desk's read let the file go. This one
// asks again every two milliseconds until the connection's timeout has passed.
constexpr int BUSY_RETRY_MS = 2;

int retryWhileBusy(void* timeoutMs, int triesSoFar)
{
    // One wait at a time: the program asks the file from one thread.
    static QElapsedTimer waited;
    if (triesSoFar == 0)
        waited.start();
    if (waited.elapsed() >= static_cast<qint64>(reinterpret_cast<quintptr>(timeoutMs)))
        return 0;
    sqlite3_sleep(BUSY_RETRY_MS);
    return 1;
}

// The engine's handle of an open connection, or nullptr.
sqlite3* nativeOf(const QSqlDatabase& db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void waitOftenWhileBusy(const QSqlDatabase& db, int timeoutMs)
{
    if (sqlite3* native = nativeOf(db))
        sqlite3_busy_handler(native, retryWhileBusy, reinterpret_cast<void*>(static_cast<quintptr>(timeoutMs)));
}

// SQLITE_READONLY: a write refused because the connection has the file
// read-only.
bool refusedAsReadOnly(const QSqlError& error)
{
    return primaryCode(error) == SQLITE_READONLY;
}

// The engine's handle of the connection of that name while it is open
// outside a transaction, the only time it may be closed and opened again,
// no work of a transaction lost; else nullptr.
sqlite3* idleHandle(const QString& name)
{
    if (!QSqlDatabase::contains(name))
        return nullptr;
    sqlite3* native = nativeOf(QSqlDatabase::database(name, false));
    return native != nullptr && sqlite3_get_autocommit(native) != 0 ? native : nullptr;
}

// A file deleted and put back, or replaced by another moved over it, leaves
// an open connection on the file that is gone: its writes are refused (or,
// once deleted, lost with it) and its reads show the file as it was. True
// when the connection of that name is idle and its file is no longer the
// one at its name (deleted, or another file there).
bool replacedUnder(const QString& name)
{
    sqlite3* native = idleHandle(name);
    int moved = 0;
    return native != nullptr && sqlite3_file_control(native, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK
           && moved != 0;
}

}  // namespace

Connection::Connection(Mode mode) : mode_(mode), name_(nextConnectionName()) {}

Connection::~Connection()
{
    close();
}

void Connection::setDatabaseName(const QString& fileName)
{
    close();
    fileName_ = fileName;
}

QSqlDatabase Connection::database()
{
    // Every open screen reads and saves the file the other desks use: a
    // connection whose file was replaced is closed before its next
    // statement, to open the file now at its name.
    if (replacedUnder(name_)) {
        qCInfo(lcDatabase).noquote() << "opening" << fileName_
                                     << "again: the file at that name is no longer the one it had open";
        close();
    }
    if (QSqlDatabase::contains(name_)) {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            return db;
    }
    // The file is found as every other file of the program folder is, its
    // name matched without regard to case.
    const QString file = fileName_.isEmpty() ? QString() : paths::nativePath(fileName_);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        throw DbError(QStringLiteral("Database file not found: %1").arg(fileName_));

    QSqlDatabase db = QSqlDatabase::contains(name_)
                          ? QSqlDatabase::database(name_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    // A second program on the same file may hold it for a moment.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (mode_ == Mode::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open())
        fail(QStringLiteral("open ") + file, db.lastError());
    waitOftenWhileBusy(db, busyTimeoutMs);
    return db;
}

QSqlQuery Connection::exec(const QString& sql, const QVariantMap& params)
{
    QSqlQuery query = prepare(sql);
    if (!bindAndExec(query, params)) {
        const QSqlError error = query.lastError();
        // The statement goes before its connection can be opened again.
        query = QSqlQuery();
        if (!refusedAsReadOnly(error) || !(reopenIfOpenedReadOnly() || replacedUnder(name_)))
            fail(sql, error);
        query = prepare(sql);
        if (!bindAndExec(query, params))
            fail(sql, query.lastError());
    }
    return query;
}

QSqlQuery Connection::prepare(const QString& sql)
{
    QSqlQuery query(database());
    query.setForwardOnly(false);
    if (!query.prepare(sql))
        fail(sql, query.lastError());
    return query;
}

bool Connection::reopenIfOpenedReadOnly()
{
    sqlite3* native = mode_ == Mode::ReadWrite ? idleHandle(name_) : nullptr;
    if (native == nullptr || sqlite3_db_readonly(native, "main") != 1)
        return false;
    qCInfo(lcDatabase).noquote() << "opening" << fileName_ << "again: it was opened read-only";
    close();
    return true;
}

QSqlQuery& Connection::execPrepared(const QString& sql, const QVariantMap& params)
{
    QSqlDatabase db = database();
    auto it = prepared_.find(sql);
    if (it == prepared_.end()) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(sql, query.lastError());
        it = prepared_.insert(sql, query);
    }
    if (!bindAndExec(*it, params))
        fail(it->lastQuery(), it->lastError());
    return *it;
}

bool Connection::bindAndExec(QSqlQuery& query, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        const QString key = it.key().startsWith(QLatin1Char(':')) ? it.key()
                                                                   : QLatin1Char(':') + it.key();
        query.bindValue(key, it.value());
    }
    return query.exec();
}

QVariant Connection::scalar(const QString& sql, const QVariantMap& params)
{
    QSqlQuery query = exec(sql, params);
    if (!query.next())
        return QVariant();
    return query.value(0);
}

void Connection::transaction(const std::function<void()>& work)
{
    reopenIfOpenedReadOnly();
    QSqlDatabase db = database();
    // A save reads before it writes (duplicate codes, clashes, numbers). A
    // plain BEGIN would take the write lock only at the first write, and
    // SQLite cannot wait for a lock it must upgrade: another desk's save would
    // fail at once. BEGIN IMMEDIATE takes the write lock first, inside the busy
    // wait, so saves of two desks run one after the other and the checks a
    // save makes still hold when it writes.
    runStatement(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        work();
    } catch (...) {
        rollback(db);
        throw;
    }
    try {
        runStatement(db, QStringLiteral("COMMIT"));
    } catch (...) {
        rollback(db);
        throw;
    }
}

void Connection::runStatement(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        fail(sql, query.lastError());
}

void Connection::rollback(QSqlDatabase& db)
{
    // Nothing to undo when the engine already rolled the transaction back.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("ROLLBACK")) && db.isOpen())
        qCDebug(lcDatabase) << "rollback:" << errorText(query.lastError());
}

void Connection::close()
{
    prepared_.clear();
    if (!QSqlDatabase::contains(name_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

void Connection::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = milliseconds;
}

int Connection::busyTimeout()
{
    return busyTimeoutMs;
}

ReadHold::ReadHold(std::initializer_list<Connection*> connections)
{
    try {
        for (Connection* connection : connections) {
            connection->exec(QStringLiteral("BEGIN"));
            held_.append(connection);
            // A deferred transaction takes the file at its first read and
            // keeps it until it ends.
            connection->exec(QStringLiteral("select count(*) from sqlite_master"));
        }
    } catch (...) {
        release();
        throw;
    }
}

ReadHold::~ReadHold()
{
    release();
}

void ReadHold::release()
{
    for (Connection* connection : std::as_const(held_)) {
        try {
            connection->exec(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
            // Logged; closing ends the transaction, the next statement opens
            // the file again.
            connection->close();
        }
    }
    held_.clear();
}

void fetchAll(QSqlQueryModel& model)
{
    // A model that never ran a query says it can fetch more for ever: stop as
    // soon as a fetch brings nothing.
    for (int before = -1; model.canFetchMore() && model.rowCount() != before;) {
        before = model.rowCount();
        model.fetchMore();
    }
    if (model.lastError().isValid())
        qCWarning(lcDatabase).noquote() << "reading failed:" << model.query().lastQuery() << "--"
                                        << errorText(model.lastError());
}

void throwIfFailed(const QSqlQuery& query)
{
    if (query.lastError().isValid())
        fail(query.lastQuery(), query.lastError());
}

}  // namespace platform
