// Two front desks saving into the registers of one file at once: the other
// desk's save holds the write lock while this desk's screen saves.

#include "core/myVar.h"
#include "other_desk.h"
#include "register_fixture.h"
#include "registries/cRef_Cust_Sql.h"
#include "registries/cRef_Supply_Sql.h"

#include <chrono>

using std::chrono::milliseconds;

class VendorTwoDesksTest : public RegisterTest<TRef_Supply_Sql> {
protected:
    // A new vendor typed in and ready to save.
    void typeNewVendor(const QString& code, const QString& name)
    {
        open();
        screen->SpeedButton1Click();
        screen->DBEdit1->setText(code);
        screen->DBEdit2->setText(name);
    }
};

// Both desks typed the code while it was free; the other desk saves first.
TEST_F(VendorTwoDesksTest, OneTypedCodeSavedAtOnceIsStoredOnceAndTheLaterDeskIsRefused)
{
    typeNewVendor("V0001", "Bravo");
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into supply (cust_no, cust_name) values ('V0001', 'Alpha')"});
    other.commitWhenWaiting(screen->Database1);

    screen->Button8Click();

    ASSERT_TRUE(other.committed());
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    EXPECT_EQ(1, folder->count("supply", "cust_no = 'V0001'"));
    EXPECT_QSTRING_EQ("Alpha", folder->scalar("select cust_name from supply").toString());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
    EXPECT_QSTRING_EQ("DBEdit1", focused());
}

TEST_F(VendorTwoDesksTest, ASaveWaitsForTheOtherDeskAndThenStoresItsRow)
{
    typeNewVendor("V0002", "Bravo");
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into supply (cust_no, cust_name) values ('V0001', 'Alpha')"});
    other.commitAfter(milliseconds(200));

    screen->Button8Click();

    ASSERT_TRUE(other.committed());
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(2, folder->count("supply"));
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_QSTRING_EQ("V0002", screen->DBEdit1->text());
}

TEST_F(VendorTwoDesksTest, ASaveThatCannotGetTheFileInTimeFailsWithTheRegistersMessage)
{
    platform::Connection::setBusyTimeout(100);
    typeNewVendor("V0002", "Bravo");
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock();

    screen->Button8Click();

    EXPECT_EQ(QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")}, dialogs->texts());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
    EXPECT_TRUE(screen->Button8->isEnabled());
    other.commitAfter(milliseconds(0));
    ASSERT_TRUE(other.committed());
    EXPECT_EQ(0, folder->count("supply"));
}

class CustomerTwoDesksTest : public RegisterTest<TRef_Cust_Sql> {};

// The running code is taken inside the save: the later desk takes the next.
TEST_F(CustomerTwoDesksTest, TwoNewCustomersSavedAtOnceTakeTwoCodes)
{
    open();
    screen->SpeedButton1Click();
    screen->DBEdit2->setText("Bravo");
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into customer (cust_no, cust_name) values ('0000001', 'Alpha')"});
    other.commitWhenWaiting(screen->Database1);

    screen->Button8Click();

    ASSERT_TRUE(other.committed());
    EXPECT_QSTRING_EQ("Bravo", folder->scalar("select cust_name from customer where cust_no = '0000002'")
                                   .toString());
    EXPECT_EQ(2, folder->count("customer"));
}
