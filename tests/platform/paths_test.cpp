/*
 * Checks that names written with backslashes or in another letter case lead to the file as it is
 * spelled on disk, and that loading an absent file throws a FileError whose message holds the
 * name.
 */
#include "test_support.h"

#include "platform/errors.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

class PathsTest : public ProgramTest {};

TEST_F(PathsTest, BackslashNamesBecomeNativePaths)
{
    EXPECT_QSTRING_EQ(folder->path() + "picture/temp.jpg",
                      paths::nativePath(folder->path() + "picture\\temp.jpg"));
}

TEST_F(PathsTest, FileNamesMatchWithoutRegardToCase)
{
    // Three spellings, one file: its content, 0, must come back for each.
    for (const char* name : {"App_Cash.txt", "app_cash.txt", "APP_CASH.TXT"})
        EXPECT_QSTRING_EQ("0", paths::loadText(folder->path() + name)) << name;
    EXPECT_QSTRING_EQ(folder->path() + "picture/temp.jpg",
                      paths::nativePath(folder->path() + "PICTURE\\Temp.JPG"));
}

TEST_F(PathsTest, AMissingFileIsAnErrorNamingIt)
{
    try {
        paths::loadText(folder->path() + "missing.txt");
        FAIL() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_TRUE(e.message().contains("missing.txt"));
    }
}
