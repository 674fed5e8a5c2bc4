#include "test_support.h"

#include "core/myVar.h"
#include "platform/database.h"

#include <QFile>
#include <QSqlQuery>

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

TEST_F(ConnectionTest, TwoConnectionsSeeEachOthersCommittedWrites)
{
    platform::Connection other(platform::Connection::Mode::ReadOnly);
    other.setDatabaseName(myVar::MPROVIDER);
    EXPECT_EQ(other.scalar("select count(*) from broker").toInt(), 0);
    db.exec("insert into broker (broker_no) values ('A1')");
    EXPECT_EQ(other.scalar("select count(*) from broker").toInt(), 1);
}
