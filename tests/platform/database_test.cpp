#include "test_support.h"

#include "log_capture.h"
#include "other_desk.h"
#include "read_only_file.h"
#include "core/myVar.h"
#include "platform/database.h"

#include <QFile>
#include <QSqlQuery>

#include <cstdio>
#include <functional>

class ConnectionTest : public ProgramTest {
protected:
    platform::Connection db;
    void SetUp() override
    {
        ProgramTest::SetUp();
        db.setDatabaseName(myVar::MPROVIDER);
    }
};

TEST_F(ConnectionTest, AMissingFileIsAnErrorAndIsNotCreated)
{
    const QString missing = folder->path() + "nothere.s3db";
    platform::Connection other;
    other.setDatabaseName(missing);
    EXPECT_THROW(other.exec("select 1"), platform::DbError);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ConnectionTest, ValuesAreBoundNotSpliced)
{
    const QString name = "O'Hara\"; drop table customer; --";
    db.exec("insert into customer (cust_no, cust_name) values (:pcust_no, :pcust_name)",
            {{":pcust_no", "0000001"}, {"pcust_name", name}});
    EXPECT_EQ(db.scalar("select cust_name from customer where cust_no = :m", {{":m", "0000001"}}).toString(),
              name);
    EXPECT_EQ(folder->count("customer"), 1);
}

TEST_F(ConnectionTest, AFailingStatementSaysWhatTheEngineSaid)
{
    try {
        db.exec("select * from no_such_table");
        FAIL() << "no error";
    } catch (const platform::DbError& e) {
        EXPECT_TRUE(e.message().contains("no_such_table")) << e.what();
    }
}

// What a user reports can be traced: the statement and the engine's words.
TEST_F(ConnectionTest, AFailingStatementIsLoggedWithItsTextAndTheEnginesMessage)
{
    folder->exec("create trigger refuse before insert on broker begin select raise(abort, 'refused'); end");
    const LogCapture log;
    EXPECT_THROW(db.exec("insert into broker (broker_no) values (:no)", {{":no", "A1"}}), platform::DbError);
    EXPECT_THROW(db.exec("select * from no_such_table"), platform::DbError);
    ASSERT_EQ(2, log.warnings().size()) << log.warnings().join("\n").toStdString();
    EXPECT_QSTRING_EQ("ruravevira.database: statement failed: insert into broker (broker_no) values (:no) "
                      "-- refused",
                      log.warnings().at(0));
    EXPECT_TRUE(log.warnings().at(1).contains("select * from no_such_table -- no such table: no_such_table"))
        << log.warnings().at(1).toStdString();
}

TEST_F(ConnectionTest, ASaveThatFailsHalfWayLeavesNothing)
{
    EXPECT_THROW(db.transaction([&] {
        db.exec("insert into customer (cust_no) values ('0000001')");
        db.exec("insert into no_such_table values (1)");
    }),
                 platform::DbError);
    EXPECT_EQ(folder->count("customer"), 0);

    db.transaction([&] {
        db.exec("insert into customer (cust_no) values ('0000001')");
        db.exec("insert into customer (cust_no) values ('0000002')");
    });
    EXPECT_EQ(folder->count("customer"), 2);
}

TEST_F(ConnectionTest, AReadOnlyConnectionCannotWrite)
{
    platform::Connection readOnly(platform::Connection::Mode::ReadOnly);
    readOnly.setDatabaseName(myVar::MPROVIDER);
    EXPECT_EQ(readOnly.scalar("select count(*) from accessory").toInt(), 500);
    EXPECT_THROW(readOnly.exec("delete from accessory"), platform::DbError);
    EXPECT_EQ(folder->count("accessory"), 500);
}

// A connection opened while the file could not be written (a read-only
// file system) is refused its writes, as it should be; once the file can be
// written again, the same connection writes, in a save and on its own,
// without the screen that holds it being closed.
TEST_F(ConnectionTest, AConnectionOpenedOnAReadOnlyFileWritesOnceTheFileIsWritableAgain)
{
    ReadOnlyFile readOnly(folder->databaseFile());
    if (!readOnly.holds())
        GTEST_SKIP() << "this file system lets this user write any file";
    EXPECT_EQ(db.scalar("select count(*) from broker").toInt(), 0);
    EXPECT_THROW(db.transaction([&] { db.exec("insert into broker (broker_no) values ('A1')"); }),
                 platform::DbError);
    EXPECT_THROW(db.exec("insert into broker (broker_no) values ('A1')"), platform::DbError);

    readOnly.release();
    db.transaction([&] { db.exec("insert into broker (broker_no) values ('A1')"); });
    EXPECT_EQ(folder->count("broker"), 1);

    // The same for a write outside a save, met first after the fault cleared.
    {
        ReadOnlyFile again(folder->databaseFile());
        platform::Connection other;
        other.setDatabaseName(myVar::MPROVIDER);
        EXPECT_EQ(other.scalar("select count(*) from broker").toInt(), 1);
        again.release();
        other.exec("insert into broker (broker_no) values ('A2')");
    }
    EXPECT_EQ(folder->count("broker"), 2);
}

// The data file replaced under the open screens, moved over from a copy or
// deleted and copied back: every connection, the other desk's reading one
// too, opens the file now at the path before its next statement, so the open
// screens save into it and the other desk reads what they saved. While the
// file is gone a statement fails: nothing is written into the file that was
// deleted. A connection whose file stays where it was is never opened
// again: a temporary table of its own, which lives as long as the
// connection, is still there.
TEST_F(ConnectionTest, AConnectionWhoseFileWasReplacedOpensTheFileAtThePath)
{
    platform::Connection reader(platform::Connection::Mode::ReadOnly);
    reader.setDatabaseName(myVar::MPROVIDER);
    db.exec("create temp table own (x)");
    db.exec("insert into broker (broker_no) values ('A0')");
    EXPECT_EQ(1, reader.scalar("select count(*) from broker").toInt());
    EXPECT_NO_THROW(db.exec("select count(*) from own"));

    const QString file = folder->databaseFile();
    const QString copy = folder->path() + "copy.s3db";
    const struct {
        const char* how;
        std::function<void()> replace;
    } cases[] = {
        {"moved over", [&] { ASSERT_EQ(0, std::rename(QFile::encodeName(copy), QFile::encodeName(file))); }},
        {"deleted and copied back",
         [&] {
             ASSERT_TRUE(QFile::remove(file));
             EXPECT_THROW(db.exec("insert into broker (broker_no) values ('lost')"), platform::DbError);
             EXPECT_THROW(reader.scalar("select count(*) from broker"), platform::DbError);
             ASSERT_TRUE(QFile::copy(copy, file));
         }},
    };
    int saved = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(file, copy));
        c.replace();

        db.transaction([&] {
            db.exec("insert into broker (broker_no) values (:no)", {{":no", QString("S%1").arg(saved)}});
        });
        db.exec("insert into broker (broker_no) values (:no)", {{":no", QString("E%1").arg(saved)}});
        saved += 2;
        EXPECT_EQ(saved, reader.scalar("select count(*) from broker").toInt());
        EXPECT_EQ(saved, folder->count("broker"));
        EXPECT_EQ(0, folder->count("broker", "broker_no = 'lost'"));
    }
    EXPECT_THROW(db.exec("select count(*) from own"), platform::DbError);
}

TEST_F(ConnectionTest, TwoConnectionsSeeEachOthersCommittedWrites)
{
    platform::Connection other(platform::Connection::Mode::ReadOnly);
    other.setDatabaseName(myVar::MPROVIDER);
    EXPECT_EQ(other.scalar("select count(*) from broker").toInt(), 0);
    db.exec("insert into broker (broker_no) values ('A1')");
    EXPECT_EQ(other.scalar("select count(*) from broker").toInt(), 1);
}

TEST_F(ConnectionTest, APreparedStatementRunsAgainWithNewValuesAndReportsErrors)
{
    db.exec("insert into broker (broker_no, broker_name) values ('A1', 'Alpha'), ('B2', 'Bravo')");
    const QString sql = "select broker_name from broker where broker_no = :m";
    for (const auto& [code, name] : {std::pair{"A1", "Alpha"}, std::pair{"B2", "Bravo"}}) {
        QSqlQuery& query = db.execPrepared(sql, {{":m", code}});
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), name);
        EXPECT_FALSE(query.next());
    }
    EXPECT_THROW(db.execPrepared("select * from no_such_table"), platform::DbError);

    // Pointed at another file, the statement runs there.
    const QString copy = folder->path() + "copy.s3db";
    ASSERT_TRUE(QFile::copy(myVar::MPROVIDER, copy));
    db.exec("delete from broker");
    EXPECT_FALSE(db.execPrepared(sql, {{":m", "A1"}}).next());
    db.setDatabaseName(copy);
    EXPECT_TRUE(db.execPrepared(sql, {{":m", "A1"}}).next());
}

TEST_F(ConnectionTest, APreparedStatementReadToItsEndDoesNotHoldTheFile)
{
    platform::Connection board(platform::Connection::Mode::ReadOnly);
    board.setDatabaseName(myVar::MPROVIDER);
    QSqlQuery& rooms = board.execPrepared("select accessory_no from accessory");
    while (rooms.next()) {
    }
    platform::Connection writer;
    writer.setDatabaseName(myVar::MPROVIDER);
    writer.database().exec("PRAGMA busy_timeout = 0");
    EXPECT_NO_THROW(writer.transaction([&] { writer.exec("insert into broker (broker_no) values ('A1')"); }));
    EXPECT_EQ(folder->count("broker"), 1);
}

// Two desks on one file: a save reads before it writes (its checks), so it
// must take the write lock first and wait its turn while the other desk
// saves; a desk that only reads is never held up.
TEST_F(ConnectionTest, ASaveWaitsWhileAnotherDeskSavesAndThenSeesItsRow)
{
    platform::Connection reader;
    reader.setDatabaseName(myVar::MPROVIDER);
    db.exec("select 1");
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into broker (broker_no) values ('A1')"});
    EXPECT_EQ(0, reader.scalar("select count(*) from broker").toInt());

    other.commitAfter(std::chrono::milliseconds(200));
    db.transaction([&] {
        const int before = db.scalar("select count(*) from broker").toInt();
        db.exec("insert into broker (broker_no) values (:no)", {{":no", QString("A%1").arg(before + 1)}});
    });

    EXPECT_TRUE(other.committed());
    EXPECT_EQ("A1,A2", reader.scalar("select group_concat(broker_no) from (select broker_no from broker "
                                     "order by broker_no)").toString());
}

TEST_F(ConnectionTest, ASaveGivesUpWhenTheOtherDeskHoldsTheFilePastTheTimeout)
{
    platform::Connection::setBusyTimeout(100);
    platform::Connection desk;
    desk.setDatabaseName(myVar::MPROVIDER);
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock();

    try {
        desk.transaction([&] { desk.exec("insert into broker (broker_no) values ('B1')"); });
        FAIL() << "the save did not give up";
    } catch (const platform::DbError& e) {
        EXPECT_TRUE(e.message().contains("locked")) << e.what();
    }
    other.commitAfter(std::chrono::milliseconds(0));
    ASSERT_TRUE(other.committed());
    EXPECT_EQ(0, folder->count("broker"));
}

// A handler that must not stop half-way holds the file for reading before
// it changes anything: under another program's lock the hold fails and
// leaves no transaction open; held, no other desk can commit between its
// reads.
TEST_F(ConnectionTest, AReadHoldTakesTheFileFirstOrFailsHoldingNothing)
{
    platform::Connection::setBusyTimeout(100);
    platform::Connection reader(platform::Connection::Mode::ReadOnly);
    reader.setDatabaseName(myVar::MPROVIDER);
    platform::Connection other;
    other.setDatabaseName(myVar::MPROVIDER);
    other.exec("begin exclusive");
    try {
        const platform::ReadHold hold({&db, &reader});
        FAIL() << "held a file another program holds";
    } catch (const platform::DbError& e) {
        EXPECT_EQ(platform::Fault::Lock, e.fault()) << e.what();
    }
    other.exec("rollback");

    db.transaction([&] { db.exec("insert into broker (broker_no) values ('A1')"); });
    {
        const platform::ReadHold hold({&db, &reader});
        EXPECT_THROW(other.transaction([&] { other.exec("insert into broker (broker_no) values ('A2')"); }),
                     platform::DbError);
        EXPECT_EQ(1, reader.scalar("select count(*) from broker").toInt());
    }
    other.transaction([&] { other.exec("insert into broker (broker_no) values ('A2')"); });
    EXPECT_EQ(2, reader.scalar("select count(*) from broker").toInt());
    platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
}
