#include "test_support.h"
#include "key_walk.h"
#include "screen_support.h"

#include "app/cmain.h"
#include "core/cpasswd_full.h"
#include "core/myVar.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTableView>
#include <QToolButton>
#include <functional>

using cpasswd_full::Tpasswd_full;

class LoginTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        cmain::MPASS = 0;
        cmain::main = &mainWindow;
        ASSERT_TRUE(mainWindow.FormCreate());
        // One user of each further level, each with a staff member.
        const char* const others[][4] = {{"manager", "m2", "Manager", "00002"},
                                         {"super", "s3", "Super", "00003"},
                                         {"office", "o4", "Office", "00004"},
                                         {"counter", "c5", "Counter", "00005"}};
        int level = 2;
        for (const auto& user : others) {
            folder->exec("insert into market (usrname, passwd, name, ac1, per_no) values (:u, :p, :n, :l, :s)",
                         {{":u", user[0]}, {":p", user[1]}, {":n", user[2]}, {":l", level++}, {":s", user[3]}});
            folder->exec("insert into sale (sale_no, sale_name) values (:s, :n)",
                         {{":s", user[3]}, {":n", QString("Staff ") + user[2]}});
        }
    }
    void TearDown() override
    {
        for (const QPointer<Tpasswd_full>& window : windows)
            delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cmain::main = nullptr;
        cmain::MPASS = 0;
        ProgramTest::TearDown();
    }

    // A new login window, shown and activated, as "Login / Logout" opens it.
    Tpasswd_full* openLogin()
    {
        auto* window = new Tpasswd_full;
        windows << window;
        window->show();
        window->FormActivate();
        return window;
    }
    Tpasswd_full* login(const QString& name, const QString& password)
    {
        Tpasswd_full* window = openLogin();
        window->Edit1->setText(name);
        window->Edit2->setText(password);
        window->button1Click();
        return window;
    }
    void setLanguage(const char* langque) { myVar::M_LANGQUE = QString::fromLatin1(langque); }

    // Which of the main menu's items the rights switch are enabled, as a
    // string of 1 and 0 in the order of `rightItems`.
    QString menuState() const
    {
        QString state;
        for (const char* item : rightItems)
            state += mainWindow.menuItem(item)->isEnabled() ? '1' : '0';
        return state;
    }
    static constexpr const char* rightItems[] = {"mmlogin", "mmaccessory", "mmback", "mminstock",
                                                 "mmbooking", "mmoutstock", "mmedit", "mmcash",
                                                 "mmref", "mmreport", "mmabout"};

    cmain::Tmain mainWindow;
    QList<QPointer<Tpasswd_full>> windows;
};

TEST_F(LoginTest, ALoginIsTypedWithEnter)
{
    Tpasswd_full* window = openLogin();
    window->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(hasFocusWithin(window->Edit1));
    QTest::keyClicks(window->Edit1, QStringLiteral("manager"));
    walkKeys({{window->Edit1, Qt::Key_Return, window->Edit2}});
    QTest::keyClicks(window->Edit2, QStringLiteral("m2"));
    walkKeys({{window->Edit2, Qt::Key_Return, window->button1},
              {window->button1, Qt::Key_Return, window->Button2}});
    EXPECT_EQ(2, cmain::MPASS);
}

TEST_F(LoginTest, EachLevelGetsItsMenuRights)
{
    // Columns: mmlogin, mmaccessory, mmback, mminstock, mmbooking,
    // mmoutstock, mmedit, mmcash, mmref, mmreport, mmabout.
    struct Case {
        const char* name;
        const char* password;
        int level;
        const char* menus;
    };
    const Case cases[] = {
        {"admin", "1234", 1, "11111111111"},
        {"manager", "m2", 2, "11111111111"},
        {"super", "s3", 3, "11111111101"},
        {"office", "o4", 4, "11111111101"},
        {"counter", "c5", 5, "11100101101"},
        // A level outside 1 to 5 has the rights of nobody signed in.
        {"odd", "x7", 7, "10001000001"},
    };
    folder->exec("insert into market (usrname, passwd, name, ac1, per_no) values ('odd', 'x7', 'Odd', 7, '00001')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tpasswd_full* window = login(c.name, c.password);
        EXPECT_EQ(c.level, cmain::MPASS);
        EXPECT_QSTRING_EQ(c.menus, menuState());
        // The user panel is the administrator's only.
        EXPECT_EQ(c.level == 1, window->Panel2->isVisible());
        EXPECT_EQ(c.level <= 5 ? c.level : -1, window->DBRadioGroup1Items->checkedId());
        EXPECT_TRUE(window->Button2->isVisible());
    }
    EXPECT_TRUE(dialogs->shown().empty());

    // Logout returns to the logged-out menu and closes the window.
    QPointer<Tpasswd_full> window = openLogin();
    window->Button3Click();
    EXPECT_EQ(0, cmain::MPASS);
    EXPECT_QSTRING_EQ("10001000001", menuState());
    EXPECT_FALSE(window && window->isVisible());
}

TEST_F(LoginTest, LogoutSwitchesTheWorkMenusOffAndLeavesTheBookingItem)
{
    // Columns as in EachLevelGetsItsMenuRights; the bookings item (fifth)
    // keeps the state the last login gave it.
    struct Case {
        const char* name;
        const char* password;
        const char* menus;
    };
    const Case cases[] = {
        {"admin", "1234", "10001000001"},
        {"counter", "c5", "10000000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        login(c.name, c.password);
        openLogin()->Button3Click();
        EXPECT_EQ(0, cmain::MPASS);
        EXPECT_QSTRING_EQ(c.menus, menuState());
    }
}

TEST_F(LoginTest, AWrongNameOrPasswordSaysSoInThaiAndEnglishOnly)
{
    struct Case {
        const char* langque;
        QStringList texts;
    };
    const Case cases[] = {
        {"0", {"ข้อมูลไม่ถูกต้อง... "}},
        {"1", {"Invalid Data... "}},
        {"2", {}},
    };
    const std::pair<const char*, const char*> attempts[] = {
        {"admin", "4321"},   // wrong password
        {"nobody", "1234"},  // unknown user
        {"Admin", "1234"},   // the name differs in letter case
        {"admin", "1234'"},  // an apostrophe is simply part of the password
        {"admin' --", "x"},  // nothing typed changes the statement
    };
    for (const Case& c : cases) {
        for (const auto& [name, password] : attempts) {
            SCOPED_TRACE(std::string(c.langque) + " " + name + " / " + password);
            setLanguage(c.langque);
            dialogs->clear();
            cmain::MPASS = 3;
            Tpasswd_full* window = login(name, password);
            EXPECT_EQ(c.texts, dialogs->texts());
            // The level stays what it was, and its rights apply again.
            EXPECT_EQ(3, cmain::MPASS);
            EXPECT_QSTRING_EQ("11111111101", menuState());
            EXPECT_FALSE(window->Button2->isVisible());
            EXPECT_FALSE(window->Panel2->isVisible());
        }
    }
}

TEST_F(LoginTest, ThePasswordMustBeTypedExactly)
{
    // Blanks around the login name do not matter.
    login("  admin ", "1234");
    EXPECT_EQ(1, cmain::MPASS);

    // A password with a trailing blank is refused without a word and leaves
    // only the start and help menus.
    Tpasswd_full* window = login("admin", "1234 ");
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(0, cmain::MPASS);
    EXPECT_QSTRING_EQ("10001000001", menuState());
    EXPECT_FALSE(window->Button2->isVisible());
    EXPECT_QSTRING_EQ("", window->Label9->text());

    // A password that differs in letter case is not found.
    folder->exec("update market set passwd = 'Secret' where usrname = 'admin'");
    setLanguage("1");
    login("admin", "secret");
    EXPECT_EQ(QStringList({"Invalid Data... "}), dialogs->texts());
    EXPECT_EQ(0, cmain::MPASS);
}

TEST_F(LoginTest, GoToWorkPublishesTheStaffMember)
{
    QPointer<Tpasswd_full> window = login("manager", "m2");
    EXPECT_QSTRING_EQ("Hello Manager", window->Label9->text());
    EXPECT_QSTRING_EQ("00002 : Staff Manager", window->Label14->text());
    EXPECT_QSTRING_EQ("00002", myVar::M_POS_USER_NO);
    EXPECT_QSTRING_EQ("", myVar::M_USER_NAME);

    window->Button2Click();

    EXPECT_QSTRING_EQ("00002", myVar::M_USER_NO);
    EXPECT_QSTRING_EQ("Staff Manager", myVar::M_USER_NAME);
    EXPECT_QSTRING_EQ("Staff Manager", myVar::M_POS_USER_NAME);
    EXPECT_FALSE(window && window->isVisible());

    // A logout ends the working user: the next stay needs a go-to-work.
    openLogin()->Button3Click();
    EXPECT_EQ(0, cmain::MPASS);
    EXPECT_QSTRING_EQ("", myVar::M_USER_NAME);
    EXPECT_QSTRING_EQ("", myVar::M_USER_NO);
    EXPECT_QSTRING_EQ("", myVar::M_POS_USER_NAME);
}

TEST_F(LoginTest, AUserWithoutAStaffMemberGetsTheRightsButNoWork)
{
    folder->exec("update market set per_no = '99999' where usrname = 'super'");
    for (const auto& [langque, texts] : {std::pair<const char*, QStringList>{"0", {"ยังไม่ได้กำหนดพนักงาน..."}},
                                         {"1", {"Un define Staff..."}},
                                         {"2", {}}}) {
        SCOPED_TRACE(langque);
        setLanguage(langque);
        dialogs->clear();
        myVar::M_USER_NAME = "Earlier";

        // A login that found its staff member first, then this one.
        Tpasswd_full* window = login("manager", "m2");
        window->Edit1->setText("super");
        window->Edit2->setText("s3");
        window->button1Click();

        EXPECT_EQ(texts, dialogs->texts());
        EXPECT_EQ(3, cmain::MPASS);
        EXPECT_QSTRING_EQ("11111111101", menuState());
        EXPECT_QSTRING_EQ("", window->Label9->text());
        EXPECT_QSTRING_EQ("", window->Label14->text());
        EXPECT_FALSE(window->Button2->isVisible());
        window->Button2Click();
        EXPECT_QSTRING_EQ("Earlier", myVar::M_USER_NAME);
    }
}

TEST_F(LoginTest, TheAdministratorAddsAUser)
{
    Tpasswd_full* window = login("admin", "1234");
    ASSERT_TRUE(window->Panel2->isVisible());
    EXPECT_TRUE(window->Button4->isEnabled());
    EXPECT_FALSE(window->Button6->isEnabled());

    window->Button4Click();
    EXPECT_EQ(Mode::Add, window->MPROCESS);
    EXPECT_EQ(5, window->DBRadioGroup1Items->checkedId());
    EXPECT_TRUE(window->Button8->isEnabled());
    EXPECT_FALSE(window->DBNavigator1->isEnabled());

    // Pick the staff member by name in the search panel.
    window->Button8Click();
    EXPECT_TRUE(window->Panel4->isVisible());
    EXPECT_FALSE(window->Button8->isEnabled());
    EXPECT_FALSE(window->Button6->isEnabled());
    window->RadioGroup1Name->click();
    window->Edit8->setText("Staff Of");
    window->Edit8KeyPress();
    window->Button9Click();
    EXPECT_FALSE(window->Panel4->isVisible());
    EXPECT_QSTRING_EQ("00004", window->Edit7->text());
    EXPECT_QSTRING_EQ("Staff Office", window->Edit9->text());
    EXPECT_TRUE(window->Button6->isEnabled());

    window->Edit4->setText("night");
    window->Edit5->setText("n1ght");
    window->DBRadioGroup1Items->button(4)->setChecked(true);
    window->Button6Click();

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(1, folder->count("market", "usrname = 'night' and passwd = 'n1ght' and ac1 = 4 and per_no = '00004'"));
    EXPECT_EQ(Mode::Normal, window->MPROCESS);
    EXPECT_TRUE(window->Button4->isEnabled());
    EXPECT_FALSE(window->Button6->isEnabled());
    EXPECT_QSTRING_EQ("night", window->Edit4->text());

    // The new user can sign in and go to work.
    Tpasswd_full* second = login("night", "n1ght");
    EXPECT_EQ(4, cmain::MPASS);
    second->Button2Click();
    EXPECT_QSTRING_EQ("Staff Office", myVar::M_USER_NAME);
}

TEST_F(LoginTest, TheUserPanelRefusesTakenAndEmptyNames)
{
    Tpasswd_full* window = login("admin", "1234");
    const int users = folder->count("market");
    window->Button4Click();

    // The beginning of an existing name is refused, in every language.
    setLanguage("1");
    window->Edit4->setText("ad");
    window->Edit5->setText("pw");
    window->Button6Click();
    EXPECT_EQ(QStringList({"มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่..."}), dialogs->texts());
    EXPECT_EQ(Mode::Add, window->MPROCESS);

    // An empty name does nothing.
    dialogs->clear();
    window->Edit4->setText("  ");
    window->Button6Click();
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(Mode::Add, window->MPROCESS);
    EXPECT_EQ(users, folder->count("market"));

    // Cancel returns to the list's row.
    window->Button7Click();
    EXPECT_EQ(Mode::Normal, window->MPROCESS);
    EXPECT_QSTRING_EQ("admin", window->Edit4->text());
    EXPECT_EQ(1, window->DBRadioGroup1Items->checkedId());
}

TEST_F(LoginTest, TheAdministratorEditsAUser)
{
    Tpasswd_full* window = login("admin", "1234");
    window->Button5Click();
    EXPECT_EQ(Mode::Edit, window->MPROCESS);
    EXPECT_QSTRING_EQ("1234", window->Edit5->text());

    // Renaming onto another user's name would make two users of one name.
    window->Edit4->setText("manager");
    window->Button6Click();
    EXPECT_EQ(QStringList({"มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่..."}), dialogs->texts());
    EXPECT_EQ(Mode::Edit, window->MPROCESS);

    window->Edit4->setText("boss");
    window->Edit5->setText("9999");
    window->Button6Click();
    EXPECT_EQ(1u, dialogs->shown().size());
    EXPECT_EQ(Mode::Normal, window->MPROCESS);
    EXPECT_EQ(1, folder->count("market", "usrname = 'boss' and passwd = '9999' and ac1 = 1 and per_no = '00001' "
                                         "and name = 'Admin'"));
    EXPECT_EQ(0, folder->count("market", "usrname = 'admin'"));
    EXPECT_EQ(5, folder->count("market"));
}

// A user without a password would log in with none: an empty or blank
// password is refused in the screen language, in add and in edit mode, and
// nothing is written.
TEST_F(LoginTest, TheUserPanelRefusesAnEmptyOrBlankPassword)
{
    const struct {
        const char* language;
        Mode mode;
        const char* password;
        const char* message;
    } cases[] = {
        {"0", Mode::Add, "", "กรุณาใส่รหัสผ่าน..."},
        {"1", Mode::Add, "   ", "Please enter a password..."},
        {"2", Mode::Edit, "", "ກະລຸນາໃສ່ລະຫັດຜ່ານ..."},
        {"1", Mode::Edit, " \t ", "Please enter a password..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.mode) + " '" + c.password + "' language " + c.language);
        setLanguage("0");
        Tpasswd_full* window = login("admin", "1234");
        setLanguage(c.language);
        const QString before = folder->scalar("select group_concat(usrname||'/'||passwd) from market").toString();
        if (c.mode == Mode::Add)
            window->Button4Click();
        else
            window->Button5Click();
        window->Edit4->setText("night");
        window->Edit5->setText(c.password);
        window->Button6Click();
        EXPECT_EQ(QStringList({c.message}), dialogs->texts());
        EXPECT_EQ(c.mode, window->MPROCESS);
        EXPECT_QSTRING_EQ(before, folder->scalar("select group_concat(usrname||'/'||passwd) from market").toString());
        dialogs->clear();
    }
}

// Another window saved a change to the user while this panel edited it: the
// values this edit left alone keep that change, the one it changed is
// written.
TEST_F(LoginTest, AnEditWritesOverOnlyWhatItChanged)
{
    Tpasswd_full* window = login("admin", "1234");
    window->Button5Click();
    folder->exec("update market set passwd = 'other1', ac1 = 2, per_no = '00003', name = 'Boss' "
                 "where usrname = 'admin'");
    window->Edit4->setText("chief");
    window->Button6Click();

    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(1, folder->count("market", "usrname = 'chief' and passwd = 'other1' and ac1 = 2 "
                                         "and per_no = '00003' and name = 'Boss'"));

    // And a changed password with the level left alone.
    window->Button5Click();
    folder->exec("update market set ac1 = 3 where usrname = 'chief'");
    window->Edit5->setText("mine");
    window->Button6Click();
    EXPECT_EQ(1, folder->count("market", "usrname = 'chief' and passwd = 'mine' and ac1 = 3"));
}

TEST_F(LoginTest, AFailedSaveSaysSoAndKeepsTheMode)
{
    struct Case {
        const char* why;
        Mode mode;
        const char* arrange;  // run after the mode is entered
    };
    const Case cases[] = {
        {"the insert is refused", Mode::Add,
         "create trigger refuse before insert on market begin select raise(abort, 'refused'); end"},
        // Saving the changes of a user removed meanwhile must not claim success.
        {"the edited user is gone", Mode::Edit, "delete from market where usrname = 'admin'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Tpasswd_full* window = login("admin", "1234");
        if (c.mode == Mode::Add)
            window->Button4Click();
        else
            window->Button5Click();
        folder->exec(c.arrange);
        const int users = folder->count("market");
        window->Edit4->setText("night");
        window->Edit5->setText("pw");
        dialogs->answer(dialogs::mrOk);
        window->Button6Click();
        EXPECT_EQ(QStringList({"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "}), dialogs->texts());
        EXPECT_EQ(c.mode, window->MPROCESS);
        EXPECT_TRUE(window->Button6->isEnabled());
        EXPECT_EQ(users, folder->count("market"));
        EXPECT_EQ(0, folder->count("market", "usrname = 'night'"));
        dialogs->clear();
    }
}

TEST_F(LoginTest, TheUserPanelBrowsesAndSearchesStaff)
{
    folder->exec("update market set per_no = '99999' where usrname = 'manager'");
    folder->exec("insert into sale (sale_no, sale_name) values ('AB1', 'Upper')");
    folder->exec("update market set per_no = 'ab1' where usrname = 'super'");
    Tpasswd_full* window = login("admin", "1234");
    // The login leaves the list holding the rows found; a save lists them all.
    window->Button5Click();
    window->Button6Click();
    ASSERT_EQ(5, window->Table1.size());

    window->DBNavigator1Next->click();
    EXPECT_QSTRING_EQ("manager", window->Edit4->text());
    EXPECT_QSTRING_EQ("99999", window->Edit7->text());
    EXPECT_QSTRING_EQ("", window->Edit9->text());
    window->DBNavigator1Next->click();
    EXPECT_QSTRING_EQ("super", window->Edit4->text());

    // The search opens on the row's staff member, whatever the letter case.
    window->Button5Click();
    window->Button8Click();
    const QTableView* grid = window->DBGrid1;
    const auto cell = [grid](int row, int column) { return grid->model()->index(row, column).data().toString(); };
    EXPECT_QSTRING_EQ("AB1", cell(grid->currentIndex().row(), 0));
    EXPECT_QSTRING_EQ("รหัส", grid->model()->headerData(0, Qt::Horizontal).toString());

    // Enter finds the first code that begins with the text; a click copies
    // the row's code, or its name when searching by name.
    window->Edit8->setText("0000");
    window->Edit8KeyPress();
    EXPECT_QSTRING_EQ("00001", cell(grid->currentIndex().row(), 0));
    EXPECT_EQ(window->Button9, window->focusWidget());
    window->DBGrid1CellClick(2);
    EXPECT_QSTRING_EQ(cell(2, 0), window->Edit8->text());
    window->RadioGroup1Name->click();
    EXPECT_QSTRING_EQ("", window->Edit8->text());
    window->DBGrid1CellClick(2);
    EXPECT_QSTRING_EQ(cell(2, 1), window->Edit8->text());
    window->Edit8->setText("Staff S");
    window->Edit8KeyPress();
    window->Button9Click();
    EXPECT_QSTRING_EQ("00003", window->Edit7->text());
    EXPECT_QSTRING_EQ("Staff Super", window->Edit9->text());
}

TEST_F(LoginTest, CaptionsFollowTheScreenLanguage)
{
    struct Case {
        const char* langque;
        const char* title;
        const char* add;
        const char* searchBy;
        const char* codeItem;
        const char* legend;
        const char* gridName;
    };
    const Case cases[] = {
        {"0", " รหัสผ่าน  Login Name : admin    Password : 1234", "เพิ่ม", " ค้นหาโดย ", "รหัส",
         "1. Admin     2 ผู้จัดการ    3.หัวหน้างาน ", "ชื่อ"},
        {"1", " LOGIN  Login Name : admin  Password : 1234", "Add", "  Search by  ", "Id.",
         "1. Admin     2 Manager    3.Supervisor ", "name"},
        {"2", " ລະຫັດຜ່ານ  Login Name : admin   Password : 1234", "ເພິ່ມ", "  Search by  ", "ລະຫັດ ພນງ.",
         "1. Admin     2 Manager    3.Supervisor ", "ຊື່ ພນງ."},
        {"5", " รหัสผ่าน  Login Name : admin    Password : 1234", "เพิ่ม", " ค้นหาโดย ", "รหัส",
         "1. Admin     2 ผู้จัดการ    3.หัวหน้างาน ", "ชื่อ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langque);
        setLanguage(c.langque);
        Tpasswd_full* window = login("admin", "1234");
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.title), window->windowTitle());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.add), window->Button4->text());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.searchBy), window->RadioGroup1->title());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.codeItem), window->RadioGroup1Code->text());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.legend), window->Label8->text());
        EXPECT_QSTRING_EQ("Login", window->button1->text());
        window->Button4Click();
        window->Button8Click();
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.gridName),
                          window->DBGrid1->model()->headerData(1, Qt::Horizontal).toString());
    }
}

TEST_F(LoginTest, TheMenuOpensANewWindowEachTimeAndTheHelpPictureItsVideo)
{
    mainWindow.mmlogin1->trigger();
    QPointer<Tpasswd_full> first = cpasswd_full::passwd_full;
    windows << first;
    mainWindow.mmlogin1->trigger();
    windows << cpasswd_full::passwd_full;
    ASSERT_TRUE(first && cpasswd_full::passwd_full);
    EXPECT_NE(first.data(), cpasswd_full::passwd_full.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));

    // The window opens reset, though nothing activated it.
    EXPECT_FALSE(first->Button2->isVisible());
    EXPECT_FALSE(first->Panel2->isVisible());
    EXPECT_FALSE(first->Table1.isEmpty());

    dialogs->answer(dialogs::mrOk);
    first->Image2->click();
    EXPECT_TRUE(openedDocuments.isEmpty());
    EXPECT_EQ(QStringList({"เปิดไฟล์ไม่ได้ help_deraruvudar\\yv_add_user.mp4"}), dialogs->texts());

    ASSERT_TRUE(makeHelpVideo("yv_add_user.mp4"));
    first->Image2->click();
    EXPECT_EQ(QStringList{"help_deraruvudar/yv_add_user.mp4"}, openedDocuments);
}

TEST_F(LoginTest, EnterMovesThroughTheLoginFields)
{
    Tpasswd_full* window = openLogin();
    window->Edit1->setText("admin");
    window->Edit2->setText("1234");
    window->Edit1->setFocus();
    emit window->Edit1->returnPressed();
    EXPECT_EQ(window->Edit2, window->focusWidget());
    emit window->Edit2->returnPressed();
    EXPECT_EQ(window->button1, window->focusWidget());

    // In the user panel: the staff name to the user name, it to the password,
    // and no further.
    window->button1Click();
    window->Button4Click();
    emit window->Edit9->returnPressed();
    EXPECT_EQ(window->Edit4, window->focusWidget());
    emit window->Edit4->returnPressed();
    EXPECT_EQ(window->Edit5, window->focusWidget());
    emit window->Edit5->returnPressed();
    EXPECT_EQ(window->Edit5, window->focusWidget());
}

// The administrator's window left open with its user panel: once another
// window's login or logout ends the administrator's login, that panel is
// closed at once, before anyone touches it, and every login window open
// has lost the name and password typed in it; its Save then stores nothing.
TEST_F(LoginTest, AnOpenUserPanelClosesWhenItsLoginEnds)
{
    const struct {
        const char* what;
        Mode mode;
        std::function<void()> endTheLogin;
        int levelAfter;
    } cases[] = {
        {"a level-5 login in another window", Mode::Add, [this] { login("counter", "c5"); }, 5},
        {"a logout in another window", Mode::Add, [this] { openLogin()->Button3Click(); }, 0},
        {"a wrong password in another window", Mode::Edit, [this] { login("admin", "wrong"); }, 1},
        {"another administrator's login", Mode::Edit, [this] { login("admin", "1234"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tpasswd_full* admin = login("admin", "1234");
        ASSERT_TRUE(admin->Panel2->isVisible());
        if (c.mode == Mode::Add)
            admin->Button4Click();
        else
            admin->Button5Click();
        admin->Edit4->setText("intruder");
        admin->Edit5->setText("pw");
        admin->DBRadioGroup1Items->button(1)->setChecked(true);
        // A second window, its login typed and not yet pressed.
        Tpasswd_full* waiting = openLogin();
        waiting->Edit1->setText("manager");
        waiting->Edit2->setText("m2");
        const QString before = folder->scalar("select group_concat(usrname||'/'||passwd||'/'||ac1) from market")
                                   .toString();

        c.endTheLogin();

        for (Tpasswd_full* window : {admin, waiting}) {
            EXPECT_FALSE(window->Panel2->isVisible());
            EXPECT_EQ(Mode::Normal, window->MPROCESS);
            EXPECT_QSTRING_EQ("", window->Edit5->text());
            EXPECT_TRUE(window->Table1.isEmpty());
            EXPECT_FALSE(window->Button2->isVisible());
            EXPECT_QSTRING_EQ("", window->Edit1->text());
            EXPECT_QSTRING_EQ("", window->Edit2->text());
        }

        // Login pressed again in the administrator's window signs nobody in.
        dialogs->clear();
        admin->button1Click();
        EXPECT_EQ(c.levelAfter, cmain::MPASS);
        EXPECT_FALSE(admin->Panel2->isVisible());
        // And its Save has nothing to store.
        dialogs->clear();
        admin->Button6Click();
        EXPECT_QSTRING_EQ(before, folder->scalar("select group_concat(usrname||'/'||passwd||'/'||ac1) from market")
                                      .toString());
        EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    }
}

// Nothing told the window that the level changed: the save routine still
// refuses, and the panel closes then.
TEST_F(LoginTest, AUserPanelSavesNothingOnceTheLevelChangedBehindIt)
{
    Tpasswd_full* admin = login("admin", "1234");
    admin->Button4Click();
    admin->Edit4->setText("intruder");
    admin->Edit5->setText("pw");
    const int users = folder->count("market");
    cmain::MPASS = 5;
    admin->Button6Click();
    EXPECT_EQ(users, folder->count("market"));
    EXPECT_FALSE(admin->Panel2->isVisible());
    EXPECT_QSTRING_EQ("", admin->Edit5->text());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
}

// The only user of level 1 cannot give it up: nobody could keep the users
// afterwards. With a second administrator the same change is stored.
TEST_F(LoginTest, TheLastAdministratorKeepsLevelOne)
{
    const struct {
        const char* language;
        const char* message;
    } cases[] = {
        {"0", "ต้องมีผู้ใช้ระดับ 1. Admin อย่างน้อยหนึ่งคน..."},
        {"1", "At least one user must keep level 1. Admin..."},
        {"2", "ຕ້ອງມີຜູ້ໃຊ້ລະດັບ 1. Admin ຢ່າງໜ້ອຍໜຶ່ງຄົນ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        dialogs->clear();
        Tpasswd_full* window = login("admin", "1234");
        window->Button5Click();
        window->DBRadioGroup1Items->button(5)->setChecked(true);
        window->Button6Click();
        EXPECT_EQ(QStringList({QString::fromUtf8(c.message)}), dialogs->texts());
        EXPECT_EQ(Mode::Edit, window->MPROCESS);
        EXPECT_EQ(1, folder->count("market", "usrname = 'admin' and ac1 = 1"));
    }

    // The control: another administrator, and the level is given up.
    setLanguage("1");
    dialogs->clear();
    folder->exec("update market set ac1 = 1 where usrname = 'manager'");
    Tpasswd_full* window = login("admin", "1234");
    window->Button5Click();
    window->DBRadioGroup1Items->button(5)->setChecked(true);
    window->Button6Click();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(1, folder->count("market", "usrname = 'admin' and ac1 = 5"));
    EXPECT_EQ(1, folder->count("market", "ac1 = 1"));
}

// A failed attempt in a window of its own does not open the user panel of
// the administrator signed in elsewhere.
TEST_F(LoginTest, AFailedAttemptShowsNoUserPanel)
{
    login("admin", "1234");
    setLanguage("1");
    Tpasswd_full* stranger = login("nobody", "x");
    EXPECT_EQ(QStringList({"Invalid Data... "}), dialogs->texts());
    EXPECT_EQ(1, cmain::MPASS);
    EXPECT_FALSE(stranger->Panel2->isVisible());
    EXPECT_TRUE(stranger->Table1.isEmpty());
}
