/*
 * Runs the main window's start-up against a program folder of real files and checks the globals,
 * dialogs and captions it leaves behind. Each test arranges the folder first, then calls
 * FormCreate on a window the fixture has already built, and reads the outcome from myVar, the
 * recorded dialogs and the window. The globals outlive a single test, so the fixture empties them
 * each time. The failing starts share one parameterised body, fed by a table that says how to
 * break the folder, which message to expect and at which step start-up stops.
 */
#include "test_support.h"

#include "app/cmain.h"
#include "core/myVar.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlDatabase>
#include <functional>

namespace {

const QString startUpErrorNote = QStringLiteral(
    "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");

// The globals start-up fills, as they are when the program starts.
void clearStartUpGlobals()
{
    using namespace myVar;
    // A global left off this list would keep the value of an earlier test in the same process, and
    // a check could then pass on a stale value.
    for (QString* global : {&M_PATH, &M_SELECT_DATABASE, &MPROVIDER, &MCASHDRAWER, &M_OF_NO,
                            &MHAVE_VAT, &MTYPE_VAT, &M_LANGQUE, &M_LANG_BILL, &M_NETWORK})
        global->clear();
}

void expectLoggedOutInThai(const cmain::Tmain& window)
{
    // Only the start of the title is compared, so whatever follows the product text may vary.
    EXPECT_TRUE(window.windowTitle().startsWith(" Belmur RuravEVIRA 7.9  โปรแกรมบริหารโรงแรม-รีสอร์ท"));
    EXPECT_QSTRING_EQ("เริ่ม / เลิก", window.mmlogin->title());
    EXPECT_QSTRING_EQ("ข้อมูลอ้างอิง", window.mmref->title());
    EXPECT_TRUE(window.mmlogin1->isEnabled());
    for (QMenu* menu : {window.mmaccessory, window.mmback, window.mmref, window.mmreport})
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
}

// ASSERT_TRUE needs a function returning void, and when it fails it leaves only this helper: the
// test is marked failed but runs on.
void removeFile(const ProgramFolder& folder, const QString& name)
{
    ASSERT_TRUE(QFile::remove(folder.file(name))) << name.toStdString();
}

void writeFile(const ProgramFolder& folder, const QString& name, const QByteArray& text)
{
    // Truncate drops the old content, so no tail of a longer file remains. The file is flushed and
    // closed as f goes out of scope, before start-up reads it.
    QFile f(folder.file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

}  // namespace

class StartUpTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Comes after the base set-up, so anything that leaves in these globals is emptied too.
        clearStartUpGlobals();
    }
    // Built with the fixture object, before SetUp runs, so the tests call FormCreate themselves
    // once the folder is arranged.
    cmain::Tmain window;
};

TEST_F(StartUpTest, GoodFilesFillTheGlobalsAndOpenLoggedOut)
{
    // The number differs from the "000" expected when the settings are not read, so finding 123
    // later proves this row was used.
    folder->exec("update zelvosys set of_no = '123', have_vat = '1', type_vat = '1', "
                 "langque = '0', lang_bill = '2'");

    EXPECT_TRUE(window.FormCreate());

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_QSTRING_EQ(folder->path(), myVar::M_PATH);
    EXPECT_QSTRING_EQ("3", myVar::M_SELECT_DATABASE);
    // The file name is joined on directly, so the path must end with its separator.
    EXPECT_QSTRING_EQ(folder->path() + "dat_hotel.s3db", myVar::MPROVIDER);
    EXPECT_QSTRING_EQ("0", myVar::MCASHDRAWER);
    EXPECT_QSTRING_EQ("0", myVar::M_NETWORK);
    EXPECT_QSTRING_EQ("123", myVar::M_OF_NO);
    EXPECT_QSTRING_EQ("1", myVar::MHAVE_VAT);
    EXPECT_QSTRING_EQ("1", myVar::MTYPE_VAT);
    EXPECT_QSTRING_EQ("0", myVar::M_LANGQUE);
    EXPECT_QSTRING_EQ("2", myVar::M_LANG_BILL);
    // Placed by its frame as it is shown: at the top, and, being wider than
    // the tests' screen, from its left edge.
    window.show();
    const QRect area = window.screen()->availableGeometry();
    ASSERT_GT(window.frameGeometry().width() + 2, area.width());
    EXPECT_EQ(QPoint(area.left(), 4), window.frameGeometry().topLeft());
    EXPECT_EQ(QSize(1002, 150), window.size());
    expectLoggedOutInThai(window);
    // The main window keeps no connection open after start-up.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty()) << QSqlDatabase::connectionNames().join(' ').toStdString();
}

TEST_F(StartUpTest, TheDialectDigitIsTrimmed)
{
    writeFile(*folder, "APP_DATABASE.txt", " 3 \r\n");
    EXPECT_TRUE(window.FormCreate());
    EXPECT_QSTRING_EQ("3", myVar::M_SELECT_DATABASE);
}

// A failing step ends the start-up there: the error box names the error, OK
// opens the logged-out window in Thai with only the globals set before the
// failing step.
enum Step { AppPath, Dialect, CashDrawer, Settings };

struct FailingStart {
    const char* what;
    std::function<void(const ProgramFolder&)> arrange;
    std::function<QString(const QString& path)> message;  // of the program folder M_PATH
    // Compared with > in the test, so the values of Step must stay in the order start-up takes
    // them. With CashDrawer, for example, the path and dialect are expected filled, but
    // MCASHDRAWER empty.
    Step failsAt;
    const char* pathEnd = "";  // what app_path.txt holds after the folder
};

// Printed as its case, so the test's name is the same from one build to the
// next (gtest would print the bytes of the functions).
void PrintTo(const FailingStart& c, std::ostream* os)
{
    *os << c.what;
}

class FailingStartUpTest : public StartUpTest, public ::testing::WithParamInterface<FailingStart> {};

TEST_P(FailingStartUpTest, StopsAtTheFailingStepAndOkGoesOnLoggedOutInThai)
{
    const FailingStart& c = GetParam();
    // An English settings row that is never read leaves the Thai captions.
    folder->exec("update zelvosys set langque = '1'");
    // Must follow the update above, since some cases delete or overwrite the database or drop the
    // table it needs.
    c.arrange(*folder);
    const QString path = folder->path() + c.pathEnd;
    // Queued beforehand because the box is answered inside FormCreate.
    dialogs->answer(dialogs::mrOk);

    EXPECT_TRUE(window.FormCreate());

    ASSERT_EQ(1u, dialogs->shown().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown()[0].kind);
    EXPECT_EQ(dialogs::Buttons::OkCancel, dialogs->shown()[0].buttons);
    EXPECT_QSTRING_EQ(c.message(path) + startUpErrorNote, dialogs->lastText());
    // These two are expected even when the very first step fails, although SetUp emptied them:
    // start-up presets them before reading any file.
    EXPECT_QSTRING_EQ("0", myVar::M_NETWORK);
    EXPECT_QSTRING_EQ("000", myVar::M_OF_NO);
    EXPECT_QSTRING_EQ(c.failsAt > AppPath ? path : QString(), myVar::M_PATH);
    EXPECT_QSTRING_EQ(c.failsAt > Dialect ? "3" : "", myVar::M_SELECT_DATABASE);
    // Expected as soon as the dialect is known, even where the database file itself is missing.
    EXPECT_QSTRING_EQ(c.failsAt > Dialect ? path + "dat_hotel.s3db" : QString(), myVar::MPROVIDER);
    EXPECT_QSTRING_EQ(c.failsAt > CashDrawer ? "0" : "", myVar::MCASHDRAWER);
    EXPECT_QSTRING_EQ("", myVar::M_LANGQUE);
    EXPECT_QSTRING_EQ("", myVar::MHAVE_VAT);
    expectLoggedOutInThai(window);
}

// Shared by two cases; with a line break in the path, the break shows up inside the quoted name.
QString cashDrawerFileMissing(const QString& path)
{
    return "Unable to open file \"" + path + "App_Cash.txt\"";
}

// The line-break case fails only at the cash drawer because APP_DATABASE.txt is opened by its bare
// name, while App_Cash.txt is the first file sought through M_PATH. In the last case SQLite finds
// no valid header in the 4096 bytes.
INSTANTIATE_TEST_SUITE_P(
    EachFile, FailingStartUpTest,
    ::testing::Values(
        FailingStart{"no app_path.txt", [](const ProgramFolder& f) { removeFile(f, "app_path.txt"); },
                     [](const QString&) { return QStringLiteral("Unable to open file \"app_path.txt\""); },
                     AppPath},
        FailingStart{"no APP_DATABASE.txt", [](const ProgramFolder& f) { removeFile(f, "APP_DATABASE.txt"); },
                     [](const QString&) { return QStringLiteral("Unable to open file \"APP_DATABASE.txt\""); },
                     Dialect},
        FailingStart{"no App_Cash.txt", [](const ProgramFolder& f) { removeFile(f, "App_Cash.txt"); },
                     cashDrawerFileMissing, CashDrawer},
        // The folder is used untrimmed: a line break after it names files that do not exist.
        FailingStart{"a line break after the folder",
                     [](const ProgramFolder& f) { writeFile(f, "app_path.txt", (f.path() + "\r\n").toUtf8()); },
                     cashDrawerFileMissing, CashDrawer, "\r\n"},
        FailingStart{"no database file", [](const ProgramFolder& f) { removeFile(f, "dat_hotel.s3db"); },
                     [](const QString& p) { return "Database file not found: " + p + "dat_hotel.s3db"; },
                     Settings},
        FailingStart{"no settings table", [](const ProgramFolder& f) { f.exec("drop table zelvosys"); },
                     [](const QString&) { return QStringLiteral("no such table: zelvosys"); }, Settings},
        FailingStart{"a database file that is no database",
                     [](const ProgramFolder& f) { writeFile(f, "dat_hotel.s3db", QByteArray(4096, 'x')); },
                     [](const QString&) { return QStringLiteral("file is not a database"); }, Settings}),
    [](const ::testing::TestParamInfo<FailingStart>& info) {
        // Test names may hold only letters, digits and underscores and must be unique, so "no
        // app_path.txt" becomes "no_app_path_txt". Two cases must not differ in punctuation alone.
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return name.toStdString();
    });

// A program folder copied from another computer may spell its file names in
// other letter case.
TEST_F(StartUpTest, FileNamesOfTheProgramFolderMatchWithoutRegardToCase)
{
    folder->exec("update zelvosys set of_no = '321', langque = '1'");
    ASSERT_TRUE(QFile::rename(folder->databaseFile(), folder->file("DAT_HOTEL.S3DB")));
    ASSERT_TRUE(QFile::rename(folder->file("App_Cash.txt"), folder->file("app_cash.TXT")));
    // Written after the rename, under the new spelling; 4 differs from the 0 the other tests
    // expect, so it shows this file was read.
    writeFile(*folder, "app_cash.TXT", "4");

    EXPECT_TRUE(window.FormCreate());

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_QSTRING_EQ("4", myVar::MCASHDRAWER);
    EXPECT_QSTRING_EQ("321", myVar::M_OF_NO);
    // The English caption shows that langque came from the renamed database.
    EXPECT_QSTRING_EQ("START/STOP", window.mmlogin->title());
}

TEST_F(StartUpTest, AMissingDatabaseIsReportedAndNotCreated)
{
    removeFile(*folder, "dat_hotel.s3db");
    dialogs->answer(dialogs::mrOk);
    window.FormCreate();
    // SQLite by default creates a missing file when it opens it, which would leave an empty
    // database in place of the lost one.
    EXPECT_FALSE(QFile::exists(folder->databaseFile()));
}

TEST_F(StartUpTest, CancelAtTheErrorBoxEndsTheProgram)
{
    removeFile(*folder, "App_Cash.txt");
    dialogs->answer(dialogs::mrCancel);
    // The same failure answered with OK returns true; the single box below shows that nothing more
    // is asked after Cancel.
    EXPECT_FALSE(window.FormCreate());
    EXPECT_EQ(1u, dialogs->shown().size());
}
