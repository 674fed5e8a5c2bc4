#include "test_support.h"

#include "core/cmain.h"
#include "core/myVar.h"
#include "core/users.h"

namespace {

QString usersInFile(ProgramFolder& folder)
{
    return folder.scalar("select group_concat(usrname || '/' || passwd || '/' || ac1, ' ') "
                         "from (select * from market order by usrname)")
        .toString();
}

}  // namespace

class UsersTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        cmain::MPASS = 0;
        DatabaseTest::TearDown();
    }
};

// A user panel left open after its administrator's login ended must store
// nothing: the save routine itself asks for an administrator signed in now.
TEST_F(UsersTest, AUserIsStoredOnlyWhileAnAdministratorIsSignedIn)
{
    const users::User night{"night", "n1ght", "Night", 1, "00001"};
    const users::User admin = users::findUsers(db, "admin", "1234").value(0);
    users::User renamed = admin;
    renamed.usrname = "boss";
    for (const int level : {0, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(level);
        cmain::MPASS = level;
        const QString before = usersInFile(*folder);
        EXPECT_EQ(users::Saved::NotAllowed, users::insertUser(db, night));
        EXPECT_EQ(users::Saved::NotAllowed, users::updateUser(db, renamed, admin, admin.usrname));
        EXPECT_QSTRING_EQ(before, usersInFile(*folder));
    }

    cmain::MPASS = 1;
    EXPECT_EQ(users::Saved::Yes, users::insertUser(db, night));
    EXPECT_EQ(users::Saved::Yes, users::updateUser(db, renamed, admin, admin.usrname));
    EXPECT_QSTRING_EQ("boss/1234/1 night/n1ght/1", usersInFile(*folder));
}

// After a logout a stay or purchase is saved only after the next go-to-work:
// nobody's staff member stays the working one.
TEST_F(UsersTest, ALogoutEndsTheLevelAndTheWorkingStaffMember)
{
    cmain::MPASS = 2;
    myVar::M_USER_NO = myVar::M_POS_USER_NO = "00002";
    myVar::M_USER_NAME = myVar::M_POS_USER_NAME = "Staff Manager";

    users::logOut();

    EXPECT_EQ(0, cmain::MPASS);
    EXPECT_QSTRING_EQ("", myVar::M_USER_NO);
    EXPECT_QSTRING_EQ("", myVar::M_USER_NAME);
    EXPECT_QSTRING_EQ("", myVar::M_POS_USER_NO);
    EXPECT_QSTRING_EQ("", myVar::M_POS_USER_NAME);
}

// The last user of level 1 keeps it: the check runs inside the save's
// transaction, on the file as it is then, so two windows demoting the two
// administrators leave one.
TEST_F(UsersTest, TheLastAdministratorIsNotDemoted)
{
    cmain::MPASS = 1;
    const users::User admin = users::findUsers(db, "admin", "1234").value(0);
    users::User demoted = admin;
    demoted.ac1 = 5;
    EXPECT_EQ(users::Saved::LastAdministrator, users::updateUser(db, demoted, admin, admin.usrname));
    EXPECT_EQ(1, folder->count("market", "usrname = 'admin' and ac1 = 1"));

    // A rename keeps the level: stored.
    users::User renamed = admin;
    renamed.usrname = "boss";
    EXPECT_EQ(users::Saved::Yes, users::updateUser(db, renamed, admin, admin.usrname));

    // A second administrator: the first may go, then not the second.
    const users::User second{"night", "n1ght", "Night", 1, "00001"};
    ASSERT_EQ(users::Saved::Yes, users::insertUser(db, second));
    demoted = renamed;
    demoted.ac1 = 4;
    EXPECT_EQ(users::Saved::Yes, users::updateUser(db, demoted, renamed, renamed.usrname));
    users::User secondDemoted = second;
    secondDemoted.ac1 = 2;
    EXPECT_EQ(users::Saved::LastAdministrator, users::updateUser(db, secondDemoted, second, second.usrname));
    EXPECT_QSTRING_EQ("boss/1234/4 night/n1ght/1", usersInFile(*folder));
}
