// Add on a stay screen while another program holds the file locked: the
// Add fails after the busy wait and leaves the screen exactly as it was.

#include "cmobile_fixture.h"
#include "file_lock.h"
#include "window_picture.h"

namespace {

class LockedAddTest : public StayScreenTest {
protected:
    void TearDown() override
    {
        platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
        StayScreenTest::TearDown();
    }
};

TEST_F(LockedAddTest, AnAddThatCannotReadTheFileLeavesTheScreenAsItWas)
{
    addCustomer("0000001", "Alpha");
    addDocument({.inv_no = "INVN1000001", .room = "0001"});
    platform::Connection::setBusyTimeout(200);
    Tmobile* w = openShown("1");
    const QStringList before = pictureOfWindow(w);
    const Mode modeBefore = w->MYMODE;

    FileLockedElsewhere lock(folder->databaseFile());
    w->SpeedButton1Click();

    EXPECT_EQ(QStringList({"ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  "
                           "แล้วลองใหม่อีกครั้ง ... "}),
              dialogs->texts());
    EXPECT_EQ(modeBefore, w->MYMODE);
    EXPECT_EQ(before, pictureOfWindow(w));

    // Once the other program lets the file go, Add works.
    lock.release();
    dialogs->clear();
    w->SpeedButton1Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(Mode::Add, w->MYMODE);
    EXPECT_TRUE(w->DBEdit2->text().startsWith("TEMP"));
    EXPECT_QSTRING_EQ("10/03/2026", w->DBEdit1->text());
}

}  // namespace
