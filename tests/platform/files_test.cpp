#include "test_support.h"

#include "file_mask.h"
#include "file_size_limit.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writePlain(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

class WriteFileAtomicallyTest : public ProgramTest {
protected:
    QString csvFolder() const { return folder->path() + "CSV"; }
    QStringList filesInCsvFolder() const { return QDir(csvFolder()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(WriteFileAtomicallyTest, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    writePlain(csvFolder() + "/out.csv", "old content that is longer than the new");
    ASSERT_TRUE(QFile::setPermissions(csvFolder() + "/out.csv",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    files::writeFileAtomically(folder->path() + "csv\\OUT.csv", "new");

    EXPECT_EQ(contentOf(csvFolder() + "/out.csv"), "new");
    EXPECT_EQ(QFile::permissions(csvFolder() + "/out.csv"),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(filesInCsvFolder(), QStringList{"out.csv"});
}

// A file the program writes (an export, the cash-drawer port) is never
// writable by the group or by others, whatever the mask the program was
// started with and whatever the earlier file allowed; what the mask or the
// earlier file keep narrower stays narrower.
TEST_F(WriteFileAtomicallyTest, NoWrittenFileIsWritableByOthers)
{
    const QString out = csvFolder() + "/out.csv";
    const struct {
        const char* what;
        mode_t mask;
        int earlier;  // -1: no earlier file
        int written;
    } cases[] = {
        {"a new file, no mask", 0, -1, 0644},
        {"a new file, the usual mask", 022, -1, 0644},
        {"a new file, a private mask", 077, -1, 0600},
        {"over a file all could write", 022, 0666, 0644},
        {"over a file the group could write, no mask", 0, 0660, 0640},
        {"over a private file, no mask", 0, 0600, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(out);
        if (c.earlier >= 0) {
            writePlain(out, "earlier");
            ASSERT_TRUE(setPermissionBits(out, mode_t(c.earlier)));
        }
        {
            const FileMask mask(c.mask);
            files::writeFileAtomically(out, "new");
        }
        EXPECT_EQ(c.written, permissionBits(out));
        EXPECT_EQ(contentOf(out), "new");
    }
}

TEST_F(WriteFileAtomicallyTest, AWriteThatFailsPartWayLeavesTheEarlierFile)
{
    writePlain(csvFolder() + "/out.csv", "the earlier good file");
    const QByteArray large(64 * 1024, 'x');
    {
        const FileSizeLimit disk(1000);
        EXPECT_THROW(files::writeFileAtomically(csvFolder() + "/out.csv", large), platform::FileError);
    }
    EXPECT_EQ(contentOf(csvFolder() + "/out.csv"), "the earlier good file");
    EXPECT_EQ(filesInCsvFolder(), QStringList{"out.csv"});

    // A first write that fails leaves no file at all.
    {
        const FileSizeLimit disk(1000);
        EXPECT_THROW(files::writeFileAtomically(csvFolder() + "/new.csv", large), platform::FileError);
    }
    EXPECT_EQ(filesInCsvFolder(), QStringList{"out.csv"});
}

// A write that was killed leaves its fresh file behind, as large as what it
// wrote: the next write of the same file removes it, but never the fresh
// file of a write still running, nor those of other files.
TEST_F(WriteFileAtomicallyTest, TheNextWriteRemovesWhatAKilledWriteOfTheSameFileLeft)
{
    for (const char* name : {"out.csv.k1Ll3d.part", "out.csv.Ab12Cd.part", "out.csv.RuNnIn.part",
                             "other.csv.k1Ll3d.part", "out.csv.notes.part"})
        writePlain(csvFolder() + "/" + name, "left over");
    // A write in progress holds its fresh file locked.
    const QByteArray running = QFile::encodeName(csvFolder() + "/out.csv.RuNnIn.part");
    const int fd = ::open(running.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(0, ::flock(fd, LOCK_EX | LOCK_NB));

    files::writeFileAtomically(csvFolder() + "/out.csv", "new");
    ::close(fd);

    QStringList left = filesInCsvFolder();
    left.sort();
    EXPECT_EQ(QStringList({"other.csv.k1Ll3d.part", "out.csv", "out.csv.RuNnIn.part", "out.csv.notes.part"}),
              left);
    EXPECT_EQ(contentOf(csvFolder() + "/out.csv"), "new");
}

TEST_F(WriteFileAtomicallyTest, AMissingFolderIsAnErrorNamingTheFile)
{
    try {
        files::writeFileAtomically(folder->path() + "no_such_folder\\out.csv", "x");
        FAIL() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_TRUE(e.message().contains("out.csv"));
    }
}
