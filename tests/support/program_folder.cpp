/*
 * Lays out the folder, files and global values a test starts from, and gives the test its own way
 * into the database. Construction runs in a fixed order: the folder is filled with a copy of a
 * cached database, settings files and pictures, the working folder moves there, and the globals
 * are then read back from that copied database. The query helpers all end in exec or scalar, which
 * open a connection for the one call and turn exceptions into test failures. The functions that
 * build files let their exceptions through to the caller.
 */
#include "program_folder.h"

#include "core/myVar.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

#ifndef RURAVEVIRA_SOURCE_DIR
#error "RURAVEVIRA_SOURCE_DIR must name the source tree"
#endif
#ifndef RURAVEVIRA_BINARY_DIR
#error "RURAVEVIRA_BINARY_DIR must name the build folder"
#endif

QString sourceFile(const QString& relative)
{
    return QStringLiteral(RURAVEVIRA_SOURCE_DIR "/") + relative;
}

namespace {

QByteArray readSource(const QString& relative)
{
    QFile f(sourceFile(relative));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + relative.toStdString());
    return f.readAll();
}

void writeText(const QString& fileName, const QByteArray& bytes)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + fileName.toStdString());
    f.write(bytes);
}

// A connection of the test's own, outside the program's connections.
class TestConnection {
public:
    // The random name gives each object its own entry in Qt's connection list; a repeated name
    // would replace a connection still in use.
    explicit TestConnection(const QString& fileName)
        : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(fileName);
        // Waits up to five seconds for another connection's lock before a statement fails. Options
        // count only when set before open().
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
    }
    ~TestConnection()
    {
        // The false keeps database() from opening the connection again just to close it. Queries
        // from run() must be gone by now, which is why callers declare them after the connection.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlQuery run(const QString& sql, const QVariantMap& params)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        if (!q.prepare(sql))
            throw std::runtime_error(q.lastError().text().toStdString() + " in " + sql.toStdString());
        // Keys may come with or without the colon: "no" and ":no" both bind the placeholder :no.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.bindValue(it.key().startsWith(':') ? it.key() : ':' + it.key(), it.value());
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString() + " in " + sql.toStdString());
        return q;
    }

private:
    QString name_;
};

}  // namespace

void buildDatabase(const QString& fileName)
{
    // The scripts must meet an empty database, so a file left from an earlier build goes first.
    QFile::remove(fileName);
    sqlite3* db = nullptr;
    if (sqlite3_open(fileName.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create " + fileName.toStdString());
    for (const char* script : {"db/schema.sql", "db/seed.sql"}) {
        char* error = nullptr;
        const QByteArray sql = readSource(QString::fromLatin1(script));
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is copied before sqlite3_free releases SQLite's text, which may also be
            // null.
            const std::string message = std::string(script) + ": " + (error ? error : "?");
            sqlite3_free(error);
            sqlite3_close(db);
            throw std::runtime_error(message);
        }
    }
    sqlite3_close(db);
}

void writePicture(const QString& fileName, const QString& colour)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(QColor(colour));
    if (!image.save(fileName, "JPG"))
        throw std::runtime_error("cannot write " + fileName.toStdString());
}

namespace {

// The delivered file, built once and copied into each folder: building it
// runs every statement with its own disk sync, and under ctest every test is
// a process of its own. It lies in the build folder, named after the content
// of the scripts, so an edited schema or seed gets a file of its own. The
// first process that needs it builds it under a lock, aside, and moves it in
// whole; the others wait for the lock and copy what it left.
QString deliveredTemplate()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Both scripts feed one hash in a fixed order, so a change in either gives another name. The
    // first 16 hex digits, 8 bytes of the digest, go into it.
    for (const char* script : {"db/schema.sql", "db/seed.sql"})
        hash.addData(readSource(QString::fromLatin1(script)));
    const QDir dir(QStringLiteral(RURAVEVIRA_BINARY_DIR "/delivered-database"));
    if (!dir.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot make " + dir.path().toStdString());
    const QString file =
        dir.filePath(QStringLiteral("dat_hotel-%1.s3db").arg(QString::fromLatin1(hash.result().toHex().left(16))));
    // Looking without the lock is enough here, since the file gets this name only by the rename of
    // a finished build.
    if (QFile::exists(file))
        return file;
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);  // a builder's lock is stale only once its process is gone
    if (!lock.lock())
        throw std::runtime_error("cannot lock " + file.toStdString());
    // Asked again under the lock, because another process may have built the file while this one
    // waited.
    if (!QFile::exists(file)) {
        const QString partial = file + QStringLiteral(".part");
        // SQLite would take a journal left beside the new file for its own and could roll old
        // pages back into it.
        QFile::remove(partial + QStringLiteral("-journal"));  // of a builder that was stopped
        buildDatabase(partial);
        // Both names lie in the same folder, so the finished file appears in one step and no
        // process copies half a database.
        if (!QFile::rename(partial, file))
            throw std::runtime_error("cannot move in " + file.toStdString());
    }
    return file;
}

void copyDeliveredDatabase(const QString& fileName)
{
    // Worked out once per process, on the first call; if that throws, the next call tries again.
    static const QString templateFile = deliveredTemplate();
    // QFile::copy refuses to overwrite, so an existing target has to go first.
    QFile::remove(fileName);
    if (!QFile::copy(templateFile, fileName))
        throw std::runtime_error("cannot write " + fileName.toStdString());
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

void makeProgramFolder(const QString& folder)
{
    QDir dir(folder);
    // Names are appended straight to this path, hence the separator at its end; app_path.txt gets
    // the same form.
    const QString path = dir.absolutePath() + QLatin1Char('/');
    copyDeliveredDatabase(path + QStringLiteral("dat_hotel.s3db"));
    writeText(path + QStringLiteral("app_path.txt"), path.toUtf8());
    writeText(path + QStringLiteral("APP_DATABASE.txt"), "3");
    writeText(path + QStringLiteral("App_Cash.txt"), "0");
    // These come before the pictures because temp.jpg is copied into one of them, and QFile::copy
    // makes no folders.
    for (const char* sub : {"backup", "CSV", "picture"})
        dir.mkpath(QString::fromLatin1(sub));
    // The same pictures as the script copies, so tests see a delivered folder.
    const std::pair<const char*, const char*> pictures[] = {
        {"temp.jpg", "picture/temp.jpg"}, {"use.jpg", "use.jpg"}, {"no_use.jpg", "no_use.jpg"},
        {"booking.jpg", "booking.jpg"},   {"logo.bmp", "logo.bmp"},       {"refresh.jpg", "refresh.jpg"},
        {"brand.jpg", "brand.jpg"},       {"business.jpg", "business.jpg"},
    };
    for (const auto& [from, to] : pictures) {
        const QString target = path + QString::fromLatin1(to);
        if (!QFile::copy(sourceFile(QStringLiteral("db/pictures/") + QString::fromLatin1(from)), target))
            throw std::runtime_error("cannot copy the picture " + target.toStdString());
    }
}

// The folder must end in a separator, since the database name is joined on as it stands, and must
// already hold the database, which is queried here.
void resetGlobals(const QString& programFolder)
{
    using namespace myVar;
    M_PATH = programFolder;
    M_SELECT_DATABASE = QStringLiteral("3");
    MPROVIDER = programFolder + QStringLiteral("dat_hotel.s3db");
    MCASHDRAWER = QStringLiteral("0");
    M_NETWORK = QStringLiteral("0");

    // These values stand when the table has no row; otherwise its first row replaces them. The
    // inner block closes the connection before the rest is reset.
    M_OF_NO = QStringLiteral("000");
    MHAVE_VAT = MTYPE_VAT = M_LANGQUE = M_LANG_BILL = QString();
    {
        TestConnection db(MPROVIDER);
        QSqlQuery q = db.run(QStringLiteral("select * from zelvosys"), {});
        if (q.next()) {
            M_OF_NO = q.value(QStringLiteral("of_no")).toString();
            MHAVE_VAT = q.value(QStringLiteral("have_vat")).toString();
            MTYPE_VAT = q.value(QStringLiteral("type_vat")).toString();
            M_LANGQUE = q.value(QStringLiteral("langque")).toString();
            M_LANG_BILL = q.value(QStringLiteral("lang_bill")).toString();
        }
    }

    M_USER_NO = M_USER_NAME = M_POS_USER_NO = M_POS_USER_NAME = QString();
    M_PARA = M_RBUY_SALE_SN = M_RBUY_SALE_NAME = QString();
    M_BEST = 0;
    M_CUST_ADD = M_SUPPLY_ADD = M_SALE_ADD = QString();
    MFORM = MPRINT_LOGO = MPRINT_ITEM = QString();
    M_PRN_TOP = M_PRN_LEFT = 0;
    M_OF_ADD_SUM1 = M_OF_ADD_SUM2 = M_CUST_ADD_SUM1 = M_CUST_ADD_SUM2 = MCREDIT = QString();
    MTYPE_BILL = 0;
    MINV_NOTE = QString();
    M_BRANCH = QString();
    MSUM = MDISC = MAFTER_DISC = MTAX = MAFTER_TAX = MGRAND_TOTAL = 0;
    MACCESSORY_NO = MOLD_INV_NO = QString();
    MPASS_EDIT = false;
}

ProgramFolder::ProgramFolder() : previousWorkingFolder_(QDir::currentPath())
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    makeProgramFolder(dir_.path());
    QDir::setCurrent(dir_.path());
    resetGlobals(path());
}

// The working folder moves back before the members are destroyed, so the temporary folder is no
// longer the current one when dir_ deletes it.
ProgramFolder::~ProgramFolder()
{
    QDir::setCurrent(previousWorkingFolder_);
}

QString ProgramFolder::path() const
{
    return QDir(dir_.path()).absolutePath() + QLatin1Char('/');
}

// The failure recorded here does not stop the test, which runs on after the call.
void ProgramFolder::exec(const QString& sql, const QVariantMap& params) const
{
    try {
        TestConnection(databaseFile()).run(sql, params);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

// Gives the first column of the first row. No row and an error both give an invalid QVariant, but
// only the error fails the test.
QVariant ProgramFolder::scalar(const QString& sql, const QVariantMap& params) const
{
    try {
        TestConnection db(databaseFile());
        QSqlQuery q = db.run(sql, params);
        return q.next() ? q.value(0) : QVariant();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        return QVariant();
    }
}

// Table and column names cannot be bound in SQL, so they go into the text as given; only the key
// is bound.
QVariant ProgramFolder::stored(const QString& table, const QString& column,
                               const QString& keyColumn, const QVariant& key) const
{
    return scalar(QStringLiteral("select %1 from %2 where %3 = :key").arg(column, table, keyColumn),
                  {{QStringLiteral(":key"), key}});
}

// One pass over the map builds both lists, so column and placeholder stay paired. A row of cust_no
// -> "V1" for supply becomes "insert into supply (cust_no) values (:cust_no)" with :cust_no bound
// to V1. An empty row gives SQL that SQLite rejects, which fails the test.
void ProgramFolder::insert(const QString& table, const QVariantMap& row) const
{
    QStringList columns;
    QStringList values;
    QVariantMap params;
    for (auto it = row.begin(); it != row.end(); ++it) {
        columns << it.key();
        values << QLatin1Char(':') + it.key();
        params.insert(QLatin1Char(':') + it.key(), it.value());
    }
    exec(QStringLiteral("insert into %1 (%2) values (%3)")
             .arg(table, columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))),
         params);
}

// The condition goes into the SQL as text, with its values bound from params; an empty one counts
// the whole table. A failed query also returns 0, besides failing the test.
int ProgramFolder::count(const QString& table, const QString& where, const QVariantMap& params) const
{
    QString sql = QStringLiteral("select count(*) from ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return scalar(sql, params).toInt();
}

// SQLite numbers pages from 1, so with pages of 4096 bytes root page 3 starts at byte 8192. An
// unknown table gives page 0 and stops at the assertion, before anything is written. The ASSERT
// macros leave only this function; the calling test goes on.
void ProgramFolder::damageTable(const QString& table) const
{
    const qint64 pageSize = scalar(QStringLiteral("pragma page_size")).toLongLong();
    const qint64 page = scalar(QStringLiteral("select rootpage from sqlite_master where name = :t"),
                               {{QStringLiteral(":t"), table}})
                            .toLongLong();
    QFile file(databaseFile());
    ASSERT_GT(page, 0) << "no table " << table.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * pageSize));
    file.write(QByteArray(pageSize, '\xff'));
}
