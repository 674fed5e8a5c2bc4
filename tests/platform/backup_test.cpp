#include "test_support.h"

#include "core/myVar.h"
#include "file_mask.h"
#include "log_capture.h"
#include "platform/database.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <vector>

namespace {

QByteArray contentOf(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class BackupTest : public ProgramTest {
protected:
    QString target() const { return folder->path() + "backup/dat_hotel5.s3db"; }
    QStringList backupFolder() const
    {
        return QDir(folder->path() + "backup").entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(BackupTest, ADamagedOldCopyIsReplaced)
{
    const QString target = folder->path() + "backup/dat_hotel5.s3db";
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x'));
    }

    EXPECT_EQ(files::BackupResult::Copied,
              files::backupDatabase(folder->databaseFile(), folder->path() + "backup\\dat_hotel5.s3db"));

    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.read(16).startsWith("SQLite format 3"));
    EXPECT_EQ(QStringList({"dat_hotel5.s3db"}), QDir(folder->path() + "backup").entryList(QDir::Files));
}

TEST_F(BackupTest, AFailedCopyLeavesTheOldOneAndNoLeftovers)
{
    const QString target = folder->path() + "backup/dat_hotel5.s3db";
    ASSERT_TRUE(QFile::copy(folder->databaseFile(), target));
    const QByteArray before = [&] { QFile f(target); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    EXPECT_EQ(files::BackupResult::Failed, files::backupDatabase(folder->path() + "no_such.s3db", target));
    {
        QFile notADatabase(folder->file("broken.s3db"));
        ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(files::BackupResult::Damaged, files::backupDatabase(folder->file("broken.s3db"), target));

    QFile after(target);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(before, after.readAll());
    EXPECT_EQ(QStringList({"dat_hotel5.s3db"}), QDir(folder->path() + "backup").entryList(QDir::Files));
}

// Another window may hold the file open, even in the middle of a save: the
// copy holds what was saved, never half a save, and the save goes on.
TEST_F(BackupTest, ACopyWhileAnotherWindowIsSavingHoldsTheSavedRows)
{
    platform::Connection screen;
    screen.setDatabaseName(myVar::MPROVIDER);
    screen.exec("insert into broker (broker_no) values ('A1')");
    QSqlDatabase db = screen.database();
    ASSERT_TRUE(db.transaction());
    screen.exec("insert into broker (broker_no) values ('A2')");

    const QString target = folder->path() + "backup/dat_hotel5.s3db";
    EXPECT_EQ(files::BackupResult::Copied, files::backupDatabase(folder->databaseFile(), target));
    EXPECT_TRUE(db.commit());

    platform::Connection copy(platform::Connection::Mode::ReadOnly);
    copy.setDatabaseName(target);
    EXPECT_EQ(copy.scalar("select group_concat(broker_no) from broker").toString(), "A1");
    EXPECT_EQ(folder->count("broker"), 2);
}

// A damaged page is copied as it is: only the check of the copy keeps it from
// replacing the good copy of a month ago.
TEST_F(BackupTest, ADamagedSourceKeepsThePreviousBackup)
{
    ASSERT_TRUE(QFile::copy(folder->databaseFile(), target()));
    const QByteArray previous = contentOf(target());
    folder->damageTable("customer");
    const LogCapture log;

    EXPECT_EQ(files::BackupResult::Damaged, files::backupDatabase(folder->databaseFile(), target()));

    ASSERT_EQ(1, log.warnings().size());
    EXPECT_TRUE(log.warnings().front().contains("PRAGMA quick_check")) << log.warnings().front().toStdString();

    EXPECT_EQ(previous, contentOf(target()));
    EXPECT_EQ(QStringList({"dat_hotel5.s3db"}), backupFolder());
}

TEST_F(BackupTest, AFileHeldLockedIsGivenUpAfterTheWaitAndTheOldCopyStays)
{
    ASSERT_TRUE(QFile::copy(folder->databaseFile(), target()));
    const QByteArray previous = contentOf(target());
    platform::Connection other;
    other.setDatabaseName(myVar::MPROVIDER);
    other.exec("begin exclusive");

    EXPECT_EQ(files::BackupResult::Failed, files::backupDatabase(folder->databaseFile(), target(), 200));

    other.exec("rollback");
    EXPECT_EQ(previous, contentOf(target()));
    EXPECT_EQ(QStringList({"dat_hotel5.s3db"}), backupFolder());
}

// A backup killed part-way (by a file-size limit, a power cut) leaves its
// part file, as large as the database, and the journal SQLite kept beside
// it: the next backup removes every such pair of its folder, whatever day's
// copy it was making, but not those of a backup still running, nor the
// copies themselves or anything else of the folder.
TEST_F(BackupTest, TheNextBackupSweepsEveryKilledPartWithItsJournal)
{
    const QString dir = folder->path() + "backup/";
    for (const char* name :
         {"dat_hotel5.s3db.k1Ll3d.part", "dat_hotel5.s3db.k1Ll3d.part-journal", "dat_hotel5.s3db.Ab12Cd.part-journal",
          "dat_hotel5.s3db.RuNnIn.part", "dat_hotel5.s3db.RuNnIn.part-journal", "dat_hotel6.s3db.k1Ll3d.part-journal",
          "dat_hotel17.s3db.Xy9zQw.part", "dat_hotel17.s3db.Xy9zQw.part-journal", "dat_hotel28.s3db.RuNnIn.part",
          "dat_hotel17.s3db", "notes.part", "restore.txt"}) {
        QFile file(dir + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left over");
    }
    // A backup in progress holds its part file locked.
    std::vector<int> running;
    for (const char* name : {"dat_hotel5.s3db.RuNnIn.part", "dat_hotel28.s3db.RuNnIn.part"}) {
        running.push_back(::open(QFile::encodeName(dir + name).constData(), O_RDONLY | O_CLOEXEC));
        ASSERT_GE(running.back(), 0);
        ASSERT_EQ(0, ::flock(running.back(), LOCK_EX | LOCK_NB));
    }

    EXPECT_EQ(files::BackupResult::Copied, files::backupDatabase(folder->databaseFile(), target()));
    for (const int fd : running)
        ::close(fd);

    QStringList left = backupFolder();
    left.sort();
    EXPECT_EQ(QStringList({"dat_hotel17.s3db", "dat_hotel28.s3db.RuNnIn.part", "dat_hotel5.s3db",
                           "dat_hotel5.s3db.RuNnIn.part", "dat_hotel5.s3db.RuNnIn.part-journal", "notes.part",
                           "restore.txt"}),
              left);
}

// The copy holds what the database holds, the users' passwords among it: it
// is readable by whom the database is, never by more, whatever the mask the
// program was started with and whatever an earlier copy allowed.
TEST_F(BackupTest, TheCopyTakesTheDatabasesPermissions)
{
    const struct {
        const char* what;
        mode_t mask;
        mode_t database;
        int earlierCopy;  // -1: none
    } cases[] = {
        {"a private database, the usual mask", 022, 0600, -1},
        {"a private database, no mask", 0, 0600, -1},
        {"a private database over a copy readable by all", 022, 0600, 0644},
        {"a database the group writes, no mask", 0, 0660, 0666},
        {"a database readable by all", 077, 0644, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target());
        if (c.earlierCopy >= 0) {
            ASSERT_TRUE(QFile::copy(folder->databaseFile(), target()));
            ASSERT_TRUE(setPermissionBits(target(), mode_t(c.earlierCopy)));
        }
        ASSERT_TRUE(setPermissionBits(folder->databaseFile(), c.database));
        {
            const FileMask mask(c.mask);
            ASSERT_EQ(files::BackupResult::Copied, files::backupDatabase(folder->databaseFile(), target()));
        }
        EXPECT_EQ(int(c.database), permissionBits(target()));
    }
}
