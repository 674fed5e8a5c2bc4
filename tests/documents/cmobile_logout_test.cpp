// A stay screen left open across a Logout: a day of two clerks at one desk.
// What the first clerk had open stores nothing until the next clerk logs in
// and presses Entrance (or picks a name in the staff field), and the edit
// permission the first clerk's level gave ends with the Logout.

#include "cmobile_fixture.h"
#include "core/cpasswd_full.h"
#include "login_steps.h"

namespace {

class LogoutDayTest : public StayScreenTest {
protected:
    void SetUp() override
    {
        StayScreenTest::SetUp();
        cmain::MPASS = 0;
        myVar::M_USER_NAME.clear();
        addCustomer("0000001", "Alpha");
        const char* const clerks[][4] = {{"counter", "c5", "5", "00005"}, {"super", "s3", "3", "00003"}};
        for (const auto& clerk : clerks) {
            folder->exec("insert into market (usrname, passwd, name, ac1, per_no) values (:u, :p, :u, :l, :s)",
                         {{":u", clerk[0]}, {":p", clerk[1]}, {":l", clerk[2]}, {":s", clerk[3]}});
            folder->exec("insert into sale (sale_no, sale_name) values (:s, 'Staff ' || :u)",
                         {{":s", clerk[3]}, {":u", clerk[0]}});
        }
    }

    // A clerk signs in at a login window of its own; `goToWork` presses
    // Entrance too. The window is closed after.
    void signIn(const char* name, const char* password, bool goToWork)
    {
        QPointer<cpasswd_full::Tpasswd_full> login = new cpasswd_full::Tpasswd_full;
        login->show();
        login->FormActivate();
        login->Edit1->setText(QString::fromLatin1(name));
        login->Edit2->setText(QString::fromLatin1(password));
        login->button1Click();
        if (goToWork)
            login->Button2Click();
        if (login)
            login->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }


    // Save; `stored`: the save goes through, asking the first number of the
    // series.
    void save(Tmobile* w, bool stored = false)
    {
        dialogs->clear();
        if (stored)
            dialogs->type(QStringLiteral("000001"));
        w->Button88Click();
    }
};

TEST_F(LogoutDayTest, AStayLeftOpenAcrossALogoutWaitsForTheNextClerksEntrance)
{
    loginSteps::signInAsAdministrator(true);
    Tmobile* w = newStay();
    ASSERT_QSTRING_EQ("ผู้ดูแลระบบ", w->ComboBox3->currentText());
    ASSERT_TRUE(w->MPASS_EDIT);

    loginSteps::logOut();
    EXPECT_FALSE(w->MPASS_EDIT);
    save(w);
    EXPECT_EQ(QStringList({"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}), dialogs->texts());
    EXPECT_EQ(0, folder->count("invoice"));
    EXPECT_EQ(Mode::Add, w->MYMODE);

    // The counter clerk signs in: not yet at work, and no permission from a
    // level of 5.
    signIn("counter", "c5", false);
    EXPECT_FALSE(w->MPASS_EDIT);
    save(w);
    EXPECT_EQ(QStringList({"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}), dialogs->texts());
    EXPECT_EQ(0, folder->count("invoice"));

    // Entrance: the stay goes under the clerk at work now.
    signIn("counter", "c5", true);
    EXPECT_QSTRING_EQ("Staff counter", w->ComboBox3->currentText());
    save(w, true);
    EXPECT_EQ(1, folder->count("invoice", "sale_name = 'Staff counter'"));
    EXPECT_EQ(0, folder->count("invoice", "sale_name = 'ผู้ดูแลระบบ'"));
    EXPECT_FALSE(w->MPASS_EDIT);
}

// A document being edited keeps its own staff member; a name the signed-in
// clerk picks in the staff field lets the save through without Entrance.
TEST_F(LogoutDayTest, ANamePickedBySignedInClerkLetsTheSaveThrough)
{
    loginSteps::signInAsAdministrator(true);
    Tmobile* w = newStay();
    loginSteps::logOut();

    // Picked while nobody is signed in: still refused.
    const int counter = w->ComboBox3->findText("Staff counter");
    ASSERT_GE(counter, 0);
    w->ComboBox3->setCurrentIndex(counter);
    emit w->ComboBox3->activated(counter);
    save(w);
    EXPECT_EQ(0, folder->count("invoice"));

    signIn("counter", "c5", false);
    emit w->ComboBox3->activated(counter);
    save(w, true);
    EXPECT_FALSE(dialogs->texts().contains("ข้อมูล พนักงาน ไม่ถูกต้อง ...")) << dialogs->lastText().toStdString();
    EXPECT_EQ(1, folder->count("invoice", "sale_name = 'Staff counter'"));
}

// The permission follows each login as a first activation would give it:
// level 3 or lower has it, level 4 or 5 not; what a supervisor lent ends.
TEST_F(LogoutDayTest, EachLoginGivesTheOpenStayThePermissionOfItsLevel)
{
    loginSteps::signInAsAdministrator(true);
    Tmobile* w = open("1");
    ASSERT_TRUE(w->MPASS_EDIT);

    signIn("counter", "c5", true);
    EXPECT_FALSE(w->MPASS_EDIT);
    signIn("super", "s3", true);
    EXPECT_TRUE(w->MPASS_EDIT);
    loginSteps::logOut();
    EXPECT_FALSE(w->MPASS_EDIT);

    // A supervisor lends it on the panel to the counter clerk; the next
    // login ends the loan.
    signIn("counter", "c5", true);
    w->Edit16->setText("super");
    w->Edit20->setText("s3");
    w->Button16Click();
    ASSERT_TRUE(w->MPASS_EDIT);
    signIn("counter", "c5", true);
    EXPECT_FALSE(w->MPASS_EDIT);
}

}  // namespace
