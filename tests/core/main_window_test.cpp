/*
 * Drives the hotel program's main window as a desk user would, checking its menus, captions, mode
 * variables, the screens its items open and the backup made on exit. The exit tests queue answers
 * in dialogs before the action that asks, then compare the recorded messages with what lies in the
 * backup folder. Language and current day are state outside the window, so startIn writes the
 * language before FormCreate runs, and tests that expect a backup fix the day, which decides the
 * file name. The fixture swaps the program's terminate hook for a counter, so closing the window
 * can be tested without ending the test run.
 */
#include "test_support.h"
#include "file_size_limit.h"

#include "app/cmain.h"
#include "core/myVar.h"
#include "platform/conversions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <functional>

namespace {

// The of_no of the settings row of a database file.
QString officeCodeIn(const QString& fileName)
{
    // SQLite creates a missing file when it is opened, so without this check a lookup would itself
    // add a file to the backup folder.
    if (!QFile::exists(fileName))
        return QStringLiteral("<no file>");
    // A unique connection name keeps this lookup apart from the connections the program under test
    // has open.
    const QString name = QUuid::createUuid().toString();
    QString value;
    {
        // The inner block destroys the query and the database handle before removeDatabase is
        // called; Qt warns that the connection is still in use if either is alive then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(fileName);
        if (db.open()) {
            QSqlQuery q(db);
            // A failed query and an empty table both give "<no row>", while a file that can't be
            // opened leaves value null.
            value = q.exec(QStringLiteral("select of_no from zelvosys")) && q.next()
                        ? q.value(0).toString()
                        : QStringLiteral("<no row>");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

QByteArray bytesOfFile(const QString& name)
{
    QFile file(name);
    // The marker text keeps a file that can't be opened distinct from an empty one in a
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What a menu holds, in order: item names, "-" for a dividing line.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    // A submenu shows up here as an action whose menu() is set, and its name sits on the QMenu, so
    // that is the name listed.
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                    : action->menu()      ? action->menu()->objectName()
                                          : action->objectName());
    return entries;
}

}  // namespace

// Gives each test a freshly built window that has not yet run FormCreate; tests that need the
// language and login state applied call startIn first.
class MainWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The real hook is saved before it is replaced, so that TearDown can put it back.
        programTerminate = cmain::terminateApplication;
        cmain::terminateApplication = [this] { ++terminated; };
    }
    void TearDown() override
    {
        // The counting lambda holds this fixture's address, so it must be gone from the global
        // hook before the fixture is destroyed.
        cmain::terminateApplication = programTerminate;
        // Hands over a null date so that the day fixed by one test does not carry into the next.
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }
    // Starts the window with the settings row's screen language.
    void startIn(const char* langque)
    {
        // The row has to be written before FormCreate, which picks the captions by it. A failed
        // ASSERT here returns from startIn only; the calling test carries on with the failure
        // recorded.
        folder->exec("update zelvosys set langque = :l", {{":l", QString::fromLatin1(langque)}});
        ASSERT_TRUE(window.FormCreate());
        ASSERT_TRUE(dialogs->shown().empty());
    }
    // The name holds the day of the month without a leading zero, so 5 gives dat_hotel5.s3db and
    // the 5th of any month maps to the same file. The path is joined without a separator, so
    // folder->path() has to end in a slash.
    QString backupFile(int day) const { return folder->path() + "backup/dat_hotel" + QString::number(day) + ".s3db"; }

    cmain::Tmain window;
    // A count rather than a flag, so that a second call to the hook on one exit would show.
    int terminated = 0;
    std::function<void()> programTerminate;
};

TEST_F(MainWindowTest, TheMenusHoldTheirItemsInOrder)
{
    // FormCreate is not called in this test: the menu structure has to be complete once the window
    // is constructed.
    EXPECT_EQ(QStringList({"mmlogin", "mmaccessory", "mmback", "mmref", "mmreport", "mmabout"}),
              [&] {
                  QStringList names;
                  for (const QAction* a : window.MainMenu1->actions())
                      names << a->menu()->objectName();
                  return names;
              }());
    // Submenus appear twice: as an entry of their parent, such as mmrepbuy under mmreport, and in
    // a row of their own with their contents.
    const std::pair<QMenu*, QStringList> menus[] = {
        {window.mmlogin, {"mmlogin1", "-", "-", "mmexit"}},
        {window.mmaccessory, {"RoomRack1", "mmroom_status"}},
        {window.mmback, {"mminstock", "-", "mmbooking", "-", "mmoutstock", "-", "mmedit", "-", "-", "mmcash"}},
        {window.mmref, {"mmroomregist", "mmroom_type", "mmcust_tuor", "mmvender", "mmstaff", "-", "mmref_agent",
                        "-", "mmproduct", "-", "moffice", "mmsetting"}},
        {window.mmreport, {"mmrepbuy", "mmrepsale", "-", "mmroom_income", "-", "mmrep_booking_lock",
                           "mm_rep_room_status", "-", "mmrep_cust", "mmrep_staff", "mmrep_agent", "-",
                           "mmrep_product", "-", "mmrepin_out", "-"}},
        {window.mmrepbuy, {"mms_rep_instock", "-"}},
        {window.mmrepsale, {"mms_rep_outstock", "mms_rep_outstock_on_date", "-"}},
        {window.mmroom_income, {"mms_rep_income"}},
        {window.mmrep_cust, {"mms_rep_cust"}},
        {window.mmrep_staff, {"mms_rep_sale"}},
        {window.mmrep_agent, {"mms_rep_agent"}},
        {window.mmrep_product, {"mms_rep_product", "mms_rep_product_buy", "mms_rep_product_sale"}},
        {window.mmabout, {"mmhow_to", "-", "mmabout_program"}},
    };
    for (const auto& [menu, entries] : menus)
        EXPECT_EQ(entries, entriesOf(menu)) << menu->objectName().toStdString();
    // The dividing line after the sales reports is always disabled.
    ASSERT_GT(window.mmreport->actions().size(), 2);
    // Index 2 is the line that follows mmrepbuy and mmrepsale.
    EXPECT_FALSE(window.mmreport->actions().at(2)->isEnabled());
}

TEST_F(MainWindowTest, BeforeLoginOnlyTheStartAndHelpMenusWork)
{
    startIn("0");
    for (const char* on : {"mmlogin", "mmlogin1", "mmexit", "mmabout", "mmhow_to", "mmabout_program"})
        EXPECT_TRUE(window.menuItem(on)->isEnabled()) << on;
    // The items inside a disabled menu are checked as well, since each has an enabled state of its
    // own.
    for (const char* off : {"mmaccessory", "mmback", "mmref", "mmreport", "mminstock", "mmoutstock", "mmcash"})
        EXPECT_FALSE(window.menuItem(off)->isEnabled()) << off;
    EXPECT_EQ(0, cmain::MPASS);
    EXPECT_QSTRING_EQ("", myVar::M_USER_NAME);
}

TEST_F(MainWindowTest, CaptionsFollowTheScreenLanguage)
{
    struct Case {
        const char* langque;
        const char* title;
        std::vector<std::pair<const char*, const char*>> captions;
    };
    // Language "7" has no texts of its own and must give the same title and captions as "0", which
    // pins Thai as the fallback for an unknown value.
    const Case cases[] = {
        {"1", " Belmur RuravEVIRA 7.9   Hotel & Resort Management",
         {{"mmlogin", "START/STOP"}, {"mmexit", "EXIT"}, {"mmback", "Stock/Check In/Check Out"},
          {"mms_rep_income", "Room Income By Room and Agent"}, {"mmhow_to", "How To"},
          {"mmabout_program", "ABOUT ME"}, {"mmlogin1", "Login / Logout"}, {"mmabout", "Help"}}},
        {"2", " Belmur RuravEVIRA 7.9   ການບໍລິຫານໂຮງແຮມແລະລີສອດ",
         {{"mmlogin", "Start/Stop"}, {"mmexit", "EXIT"}, {"mmback", "Check In/Check Out"},
          {"mmvender", "ທະບຽນຜຼ້ຂາຍ (Vendor Registration)"}, {"mmhow_to", "How To"},
          {"mmabout_program", "ABOUT ME"}, {"mmlogin1", "Login / Logout"}, {"mmabout", "Help"}}},
        {"0", " Belmur RuravEVIRA 7.9  โปรแกรมบริหารโรงแรม-รีสอร์ท",
         {{"mmlogin", "เริ่ม / เลิก"}, {"mmexit", "เ&ลิกการทำงาน ( EXIT )"}, {"mmback", "รายการ"},
          {"mmrepsale", "ขาย - จำหน่าย / บริการ "}, {"mmhow_to", "วิธีใช้งาน"},
          {"mmabout_program", "เกี่ยวกับเรา"}, {"mmlogin1", "Login / Logout"}, {"mmabout", "Help"}}},
        {"7", " Belmur RuravEVIRA 7.9  โปรแกรมบริหารโรงแรม-รีสอร์ท",
         {{"mmlogin", "เริ่ม / เลิก"}, {"mmcust_tuor", "ทะเบียนลูกค้า / ทัวร์"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langque);
        // A new window for each language, so that a caption left over from the previous case can't
        // hide one that was not set.
        cmain::Tmain fresh;
        folder->exec("update zelvosys set langque = :l", {{":l", QString::fromLatin1(c.langque)}});
        ASSERT_TRUE(fresh.FormCreate());
        // Only the start is compared, so the title may carry more text after it.
        EXPECT_TRUE(fresh.windowTitle().startsWith(QString::fromUtf8(c.title))) << fresh.windowTitle().toStdString();
        for (const auto& [item, caption] : c.captions)
            EXPECT_QSTRING_EQ(QString::fromUtf8(caption), fresh.menuItem(item)->text()) << item;
        // No item is left without a caption.
        for (const QAction* action : fresh.findChildren<QAction*>())
            EXPECT_EQ(action->isSeparator(), action->text().isEmpty()) << action->objectName().toStdString();
    }
}

// Each case first puts the variable at a value other than the expected one, so an item that sets
// nothing fails. For mminstock, MPARAMETER goes to 1 beforehand and must be 3 afterwards.
TEST_F(MainWindowTest, EachItemSetsTheModeItsScreenReads)
{
    struct Case {
        QAction* cmain::Tmain::*item;
        std::function<void()> before;
        std::function<bool()> set;
    };
    using namespace myVar;
    // mmoutstock and mmedit share M_PARA and differ only in its value, "1" against "0".
    const Case cases[] = {
        {&cmain::Tmain::mminstock, [] { cmain::MPARAMETER = 1; }, [] { return cmain::MPARAMETER == 3; }},
        {&cmain::Tmain::mmoutstock, [] { M_PARA = "0"; }, [] { return M_PARA == "1"; }},
        {&cmain::Tmain::mmedit, [] { M_PARA = "1"; }, [] { return M_PARA == "0"; }},
        {&cmain::Tmain::mmcust_tuor, [] { M_CUST_ADD = "1"; }, [] { return M_CUST_ADD == "0"; }},
        {&cmain::Tmain::mmvender, [] { M_SUPPLY_ADD = "1"; }, [] { return M_SUPPLY_ADD == "0"; }},
        {&cmain::Tmain::mmstaff, [] { M_SALE_ADD = "1"; }, [] { return M_SALE_ADD == "0"; }},
        {&cmain::Tmain::mms_rep_instock, [] { M_RBUY_SALE_SN = "1"; }, [] { return M_RBUY_SALE_SN == "0"; }},
        {&cmain::Tmain::mms_rep_outstock, [] { M_RBUY_SALE_SN = "0"; }, [] { return M_RBUY_SALE_SN == "1"; }},
        {&cmain::Tmain::mms_rep_outstock_on_date, [] { M_RBUY_SALE_NAME = ""; },
         [] { return M_RBUY_SALE_NAME == "1"; }},
        {&cmain::Tmain::mms_rep_product_buy, [] { M_BEST = 1; }, [] { return M_BEST == 0; }},
        {&cmain::Tmain::mms_rep_product_sale, [] { M_BEST = 0; }, [] { return M_BEST == 1; }},
    };
    for (const Case& c : cases) {
        QAction* item = window.*c.item;
        c.before();
        // trigger() does nothing on a disabled action, and no one has logged in here to enable the
        // items.
        item->setEnabled(true);
        item->trigger();
        EXPECT_TRUE(c.set()) << item->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, ThaiExitYesReplacesTheCopyOfTheDay)
{
    startIn("0");
    convert::setToday(QDate(2024, 3, 5));
    // A copy left from an earlier month.
    ASSERT_TRUE(QFile::copy(folder->databaseFile(), backupFile(5)));
    // Changed after the old copy was made, so the copy and the live database differ and finding
    // 555 in the backup proves that it was replaced.
    folder->exec("update zelvosys set of_no = '555'");
    window.show();
    // The answer must be queued first, because the question is asked and answered inside
    // trigger().
    dialogs->answer(dialogs::mrYes);

    window.mmexit->trigger();

    ASSERT_EQ(1u, dialogs->shown().size());
    EXPECT_QSTRING_EQ(
        "ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ?  กด YES จะสำรองข้อมูล  ข้อมูลจะเก็บอยู่ที่ " + folder->path()
            + "backup/dat_hotelxx.s3db  อักษร xx หมายถึงวันที่ ที่ Backup เวลานำไป Restore ต้องลบ xx "
              "ออกก่อนจึงจะใช้งานได้ ",
        dialogs->lastText());
    EXPECT_EQ(dialogs::Buttons::YesNo, dialogs->shown()[0].buttons);
    EXPECT_QSTRING_EQ("555", officeCodeIn(backupFile(5)));
    // The replaced copy must be the only file listed, with no temporary one beside it.
    EXPECT_EQ(QStringList({"dat_hotel5.s3db"}), QDir(folder->path() + "backup").entryList(QDir::Files));
    EXPECT_EQ(1, terminated);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, ThaiExitNoWritesNothing)
{
    startIn("0");
    convert::setToday(QDate(2024, 3, 5));
    window.show();
    dialogs->answer(dialogs::mrNo);

    // Closes the window directly instead of through mmexit; the question has to come up on this
    // path too.
    window.close();

    EXPECT_EQ(1u, dialogs->shown().size());
    EXPECT_TRUE(QDir(folder->path() + "backup").isEmpty());
    // Declining the backup must not stop the exit.
    EXPECT_EQ(1, terminated);
}

TEST_F(MainWindowTest, EnglishExitReportsEachStep)
{
    startIn("1");
    convert::setToday(QDate(2024, 3, 31));
    window.show();
    dialogs->answer(dialogs::mrYes);

    window.close();

    // Four messages in order: the question, the two paths, and "ok" with the day, here 31. Only
    // the question has an answer queued.
    EXPECT_EQ(QStringList({"Backup data Yes / No ?  YES Backup data keep in " + folder->path()
                               + "backup/dat_hotelxx.s3db   xx mean date of Backup  To Restore Data must delete xx ",
                           "file source  " + folder->databaseFile(), "file dest  " + backupFile(31), "ok 31"}),
              dialogs->texts());
    // M_OF_NO is the program's own copy of of_no, so a match shows that the backup holds the live
    // settings row.
    EXPECT_QSTRING_EQ(myVar::M_OF_NO, officeCodeIn(backupFile(31)));
    EXPECT_EQ(1, terminated);
}

TEST_F(MainWindowTest, EnglishExitWithoutABackupFolderSaysErrorAndMakesNone)
{
    startIn("1");
    convert::setToday(QDate(2024, 3, 5));
    // rmdir removes only an empty folder, so this also confirms that no backup was there
    // beforehand.
    ASSERT_TRUE(QDir(folder->path()).rmdir("backup"));
    window.show();
    dialogs->answer(dialogs::mrYes);

    window.close();

    EXPECT_QSTRING_EQ("Error", dialogs->lastText());
    EXPECT_FALSE(QFileInfo::exists(folder->path() + "backup"));
    // The program still ends after a failed backup, as the user has already chosen to leave.
    EXPECT_EQ(1, terminated);
}

TEST_F(MainWindowTest, ThaiExitSaysWhenTheBackupFailed)
{
    startIn("0");
    convert::setToday(QDate(2024, 3, 5));
    ASSERT_TRUE(QDir(folder->path()).rmdir("backup"));
    window.show();
    // Answers are used in order: Yes for the question, then OK for the error box.
    dialogs->answer(dialogs::mrYes).answer(dialogs::mrOk);

    window.close();

    ASSERT_EQ(2u, dialogs->shown().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().back().kind);
    EXPECT_QSTRING_EQ("สำรองข้อมูลไม่สำเร็จ  " + backupFile(5), dialogs->lastText());
    EXPECT_EQ(1, terminated);
}

TEST_F(MainWindowTest, ExitWithADamagedDatabaseKeepsTheOldCopyAndSaysSo)
{
    const struct {
        const char* lang;
        QStringList before;  // the question and the steps shown before the copy
        QString said;
    } cases[] = {
        {"0", {}, "ฐานข้อมูลเสียหาย สำรองข้อมูลไม่สำเร็จ ยังเก็บสำเนาเดิมไว้  "},
        {"1", {"file source  " + folder->databaseFile(), "file dest  " + backupFile(5)},
         "Error: the database is damaged, the earlier backup copy is kept  "},
    };
    startIn("0");
    convert::setToday(QDate(2024, 3, 5));
    ASSERT_TRUE(QFile::copy(folder->databaseFile(), backupFile(5)));
    // Makes the live database differ from the copy taken just above, so a wrongly replaced copy
    // would not match the bytes saved next.
    folder->exec("update zelvosys set of_no = 'good'");
    const QByteArray previous = [&] { QFile f(backupFile(5)); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    folder->damageTable("customer");
    for (const auto& c : cases) {
        // Switches the language of the exit messages directly, without a second FormCreate on the
        // database that is now damaged.
        myVar::M_LANGQUE = c.lang;
        dialogs->clear();
        dialogs->answer(dialogs::mrYes).answer(dialogs::mrOk);

        // Called directly rather than through close(), so the same window can be asked again in
        // the second case.
        window.FormCloseQuery();

        // The 2 stands for the question and the final error, which are not in before. Thai expects
        // 0 + 2 = 2 messages and English 2 + 2 = 4; mid(1, ...) then skips the question to compare
        // the steps.
        ASSERT_EQ(c.before.size() + 2, dialogs->shown().size()) << c.lang;
        EXPECT_EQ(c.before, dialogs->texts().mid(1, c.before.size()));
        EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().back().kind);
        EXPECT_QSTRING_EQ(c.said + backupFile(5), dialogs->lastText());
        QFile copy(backupFile(5));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(previous, copy.readAll()) << c.lang;
        EXPECT_EQ(QStringList({"dat_hotel5.s3db"}), QDir(folder->path() + "backup").entryList(QDir::Files));
    }
}

// A desk started under a file-size limit (`ulimit -f`) below the size of
// its database: the exit backup fails as on a full disk, says "Error",
// keeps the earlier copy and leaves no part file, and it sweeps what a
// backup killed by the limit left before.
TEST_F(MainWindowTest, AnExitBackupPastTheFileSizeLimitSaysErrorAndKeepsTheEarlierCopy)
{
    startIn("1");
    convert::setToday(QDate(2024, 3, 5));
    ASSERT_TRUE(QFile::copy(folder->databaseFile(), backupFile(5)));
    const QByteArray previous = bytesOfFile(backupFile(5));
    // The leftovers are a part file with its journal, and a journal whose part file is already
    // gone; all three must be swept.
    for (const char* left : {"dat_hotel5.s3db.k1Ll3d.part", "dat_hotel5.s3db.k1Ll3d.part-journal",
                             "dat_hotel5.s3db.Ab12Cd.part-journal"}) {
        QFile file(folder->path() + "backup/" + left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    // Messages recorded in the limited child process don't reach this one, so the child passes
    // them back through this file.
    const QString said = folder->file("said.txt");

    // Half the database's size lets small files through but not a full copy: 40960 bytes would
    // give a limit of 20480. The text in said.txt is written under the same limit and fits because
    // it is short.
    const ChildEnd end = runUnderFileSizeLimit(QFileInfo(folder->databaseFile()).size() / 2, [&] {
        dialogs->answer(dialogs::mrYes);
        window.FormCloseQuery();
        QFile out(said);
        return out.open(QIODevice::WriteOnly) && out.write(dialogs->texts().join('\n').toUtf8()) > 0 ? 0 : 1;
    });

    // Writing past the limit raises a signal that kills a process by default, so a normal exit
    // shows that the program took it as a failed write.
    ASSERT_TRUE(end.exited) << "the program was killed by signal " << end.signal;
    EXPECT_EQ(0, end.code);
    EXPECT_QSTRING_EQ("Error", QString::fromUtf8(bytesOfFile(said)).split('\n').last());
    EXPECT_EQ(previous, bytesOfFile(backupFile(5)));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be found.
    EXPECT_EQ(QStringList({"dat_hotel5.s3db"}),
              QDir(folder->path() + "backup").entryList(QDir::Files | QDir::Hidden));
}

TEST_F(MainWindowTest, LaoExitAsksNothing)
{
    // No answer is queued, because in this language the window must close without a question or a
    // backup.
    startIn("2");
    window.show();

    window.close();

    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_TRUE(QDir(folder->path() + "backup").isEmpty());
    EXPECT_EQ(1, terminated);
}

TEST_F(MainWindowTest, ClosingEndsTheProgramWithEveryWindow)
{
    startIn("2");
    window.show();
    // A top-level window with no parent, so it can only disappear because closing the main window
    // closes the others too.
    QWidget other;
    other.show();

    window.close();

    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(1, terminated);
}

TEST_F(MainWindowTest, EachScreenItemOpensANewWindowEveryTime)
{
    struct Case {
        QAction* cmain::Tmain::*item;
        const char* screen;
    };
    const Case cases[] = {
        {&cmain::Tmain::RoomRack1, "Troom_status"},
        {&cmain::Tmain::mmroom_status, "Troom_status_type"},
        {&cmain::Tmain::mmbooking, "Troom_booking"},
        {&cmain::Tmain::mmroomregist, "TRef_Accessory"},
        {&cmain::Tmain::mmroom_type, "Tref_room_type"},
        {&cmain::Tmain::mmcash, "Tpoke"},
        {&cmain::Tmain::moffice, "TRef_Office_Sql"},
        {&cmain::Tmain::mmsetting, "TRef_Sys_Sql"},
        {&cmain::Tmain::mmabout_program, "TAboutMe"},
        {&cmain::Tmain::mmlogin1, "Tpasswd_full"},
        {&cmain::Tmain::mmcust_tuor, "TRef_Cust_Sql"},
        {&cmain::Tmain::mmvender, "TRef_Supply_Sql"},
        {&cmain::Tmain::mmstaff, "TRef_Sale_Sql"},
        {&cmain::Tmain::mmref_agent, "TRef_Broker"},
        {&cmain::Tmain::mmproduct, "TRef_Part_Sql"},
        {&cmain::Tmain::mmoutstock, "Tmobile"},
        {&cmain::Tmain::mmedit, "Tmobile"},
    };
    // Finds visible windows by class name. className() includes the namespace, so only the part
    // after the last "::" is compared: "cmain::Tmain" would count as "Tmain".
    const auto windowsOf = [](const char* screen) {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QString::fromLatin1(w->metaObject()->className()).section("::", -1) == screen
                && w->isVisible())
                found << w;
        return found;
    };
    for (const Case& c : cases) {
        QAction* item = window.*c.item;
        item->setEnabled(true);
        // Windows an earlier test left open do not count.
        const qsizetype before = windowsOf(c.screen).size();
        // Triggered twice so that an item which brings back its first window gives one new window,
        // not two. With none open before, 2 are expected; with one, 3.
        item->trigger();
        item->trigger();
        const QList<QWidget*> opened = windowsOf(c.screen);
        EXPECT_EQ(opened.size(), before + 2) << c.screen;
        // Clears all windows of this class, including earlier ones, before the next case;
        // mmoutstock and mmedit both count Tmobile.
        for (QWidget* w : opened) {
            // The cash drawer and the about box only hide when closed.
            if (w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
            else
                delete w;
        }
    }
    // Windows closed above are deleted through a posted event that normally waits for the event
    // loop. None runs here, so it is delivered by hand, or they would outlive the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
