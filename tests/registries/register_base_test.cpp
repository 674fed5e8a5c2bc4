// The register base as the other registers configure it: a small register
// over the room types, without the search panel or with the panel closing on
// Enter, a picker flag that is never reset, and a save of two statements.

#include "core/myVar.h"
#include "registries/RegisterScreen.h"
#include "test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// A small concrete register that stands in for the real ones: make() supplies the configuration,
// the constructor builds two fields and hands them to the base, and the three overrides are the
// hooks the base calls around a save and a close. The two fail switches let a test break a save
// before or after its row is stored.
class TypeRegister : public RegisterScreen {
public:
    static RegisterSetup make(bool searchPanel)
    {
        RegisterSetup s;
        s.listSql = " select * from Accessory_Type \n order by Accessory_Type ";
        s.codeColumn = "accessory_type";
        s.nameColumn = "accessory_type_name";
        s.deleteSql = " delete from Accessory_Type \n where Accessory_Type =:pAccessory_Type ";
        s.deleteParam = ":pAccessory_Type";
        s.laoFallback = registers::LaoFallback::English;
        s.captions = {{"", " ประเภทห้องพัก", "Room Type"}, {"SpeedButton1", "เ&พิ่ม", "Add"}};
        s.searchPanel = searchPanel;
        s.searchClosesOnEnter = true;
        s.pickerFlag = &myVar::M_SALE_ADD;
        // With the reset turned off, the flag keeps its value through Cancel and close; the last
        // test sets it to "1" and still reads "1" afterwards.
        s.pickerFlagResets = false;
        return s;
    }

    explicit TypeRegister(bool searchPanel) : RegisterScreen(make(searchPanel))
    {
        // The fields are children of RefPage, so Qt deletes them with it. FormCreate runs last,
        // once the fields are bound and the code field and Enter order are set.
        DBEdit1 = new QLineEdit(RefPage);
        DBEdit2 = new QLineEdit(RefPage);
        setCodeField(DBEdit1);
        bindField(DBEdit1, "accessory_type");
        bindField(DBEdit2, "accessory_type_name");
        setEnterSequence({DBEdit1, DBEdit2}, DBEdit1);
        FormCreate();
    }

    QLineEdit* DBEdit1;
    QLineEdit* DBEdit2;
    bool failAfterInsert = false;
    bool failAfterSave = false;
    int handedOver = 0;

protected:
    // Writes the row and returns its code as now typed, which after an edit may differ from the
    // one the row had before.
    QString writeRow(const registers::RegisterEntry& entry) override
    {
        const QString code = DBEdit1->text();
        // An edit finds its row by the old code, because the code itself can be changed: typing
        // ZZZ over a code must still update the row stored under the former one.
        if (entry.mode == Mode::Edit)
            registers::updateOneRow(Database1,
                                    "update accessory_type set accessory_type = :c, "
                                    "accessory_type_name = :n where accessory_type = :o",
                                    {{":c", code}, {":n", DBEdit2->text()}, {":o", entry.oldCode}});
        else
            Database1.exec("insert into accessory_type (accessory_type, accessory_type_name) "
                           "values (:c, :n)",
                           {{":c", code}, {":n", DBEdit2->text()}});
        // Thrown when the row statement has already run, so the row disappears again only if the
        // whole save is rolled back.
        if (failAfterInsert)
            throw platform::DbError("the second statement failed");
        return code;
    }
    void positionAfterSave() override
    {
        if (failAfterSave)
            throw platform::DbError("database is locked");
        // Reads MPROCESS to tell an edit from an add, so it relies on the mode still being Edit
        // here; otherwise an edited row's list would go to row 0 instead of its bookmark.
        moveTo(MPROCESS == Mode::Edit ? MBOOKMARK : 0);
    }
    void pickerHandOver() override { ++handedOver; }
};

class RegisterBaseTest : public ProgramTest {
protected:
    void TearDown() override
    {
        // The window goes before the base fixture is torn down. If it has already deleted itself,
        // the QPointer is null and the delete does nothing.
        delete screen.data();
        ProgramTest::TearDown();
    }
    TypeRegister* open(bool searchPanel)
    {
        screen = new TypeRegister(searchPanel);
        screen->show();
        return screen;
    }
    QPointer<TypeRegister> screen;
};

TEST_F(RegisterBaseTest, WorksWithoutTheSearchPanel)
{
    myVar::M_LANGQUE = "2";
    open(false);
    EXPECT_EQ(nullptr, screen->BitBtn1);
    EXPECT_EQ(nullptr, screen->findChild<QWidget*>("Panel3"));
    EXPECT_QSTRING_EQ("Room Type", screen->windowTitle());  // Lao shows English here
    const int types = folder->count("accessory_type");
    ASSERT_GT(types, 1);
    // The list is sorted by code, so the first row shown after opening holds the smallest one.
    EXPECT_QSTRING_EQ(folder->scalar("select min(accessory_type) from accessory_type").toString(),
                      screen->DBEdit1->text());

    screen->SpeedButton1Click();
    EXPECT_FALSE(screen->SpeedButton1->isEnabled());
    screen->DBEdit1->setText("ZZZ");
    screen->DBEdit2->setText("Suite");
    screen->Button8Click();
    EXPECT_EQ(types + 1, folder->count("accessory_type"));

    dialogs->answer(dialogs::mrYes);
    // The add ended with moveTo(0), so the row deleted need not be ZZZ; the check is on the count,
    // which returns to its starting value.
    screen->SpeedButton4Click();
    EXPECT_EQ(QStringList{"Confirm Delete Yes or No ?"}, dialogs->texts());
    EXPECT_EQ(types, folder->count("accessory_type"));
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
}

// A save is one transaction: a failure after its first statement leaves
// nothing written.
TEST_F(RegisterBaseTest, AFailedSaveLeavesNothingHalfWritten)
{
    open(false);
    const int types = folder->count("accessory_type");
    screen->SpeedButton1Click();
    screen->DBEdit1->setText("ZZZ");
    screen->failAfterInsert = true;
    screen->Button8Click();
    EXPECT_EQ(QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "}, dialogs->texts());
    EXPECT_EQ(types, folder->count("accessory_type"));
    // The mode stays Add, so the entry is still open after the failure.
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
}

// The row is written, but the list cannot follow: that is no failed save, and
// a second Save must not write the row again.
TEST_F(RegisterBaseTest, ASavedRowWhoseListCannotBeReadLeavesAddMode)
{
    open(false);
    const int types = folder->count("accessory_type");
    screen->SpeedButton1Click();
    screen->DBEdit1->setText("ZZZ");
    screen->failAfterSave = true;
    // The answer is queued first, because the error message appears inside runGuarded, which
    // returns false when the exception reaches it.
    dialogs->answer(dialogs::mrOk);
    EXPECT_FALSE(dialogs::runGuarded([&] { screen->Button8Click(); }));
    EXPECT_EQ(QStringList{QString::fromUtf8("ไม่สามารถอ่านหรือเขียนฐานข้อมูลได้ ...\ndatabase is locked")},
              dialogs->texts());
    EXPECT_EQ(types + 1, folder->count("accessory_type"));
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_FALSE(screen->Button8->isEnabled());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
}

TEST_F(RegisterBaseTest, EditReturnsToItsBookmark)
{
    open(false);
    screen->DBNavigator1->next();
    const QString second = screen->DBEdit1->text();
    screen->SpeedButton3Click();
    // Rows count from 0, so the second row is bookmark 1.
    EXPECT_EQ(1, screen->MBOOKMARK);
    EXPECT_QSTRING_EQ(second, screen->M_NO);
    screen->SpeedButton6Click();  // Cancel: the last row
    screen->DBNavigator1->first();
    screen->DBNavigator1->next();
    screen->SpeedButton3Click();
    screen->DBEdit1->setText("ZZZ");
    screen->Button8Click();
    EXPECT_EQ(1, folder->count("accessory_type", "accessory_type = 'ZZZ'"));
    EXPECT_EQ(0, folder->count("accessory_type", "accessory_type = :o", {{":o", second}}));
    // The edited row now sorts last; the list returns to the edit's place.
    EXPECT_EQ(1, screen->currentRow());
}

TEST_F(RegisterBaseTest, EnterInTheLastFieldWrapsInNormalMode)
{
    open(false);
    // Qt gives keyboard focus to a widget only in the active window, so the window is activated
    // before setFocus.
    QApplication::setActiveWindow(screen);
    screen->DBEdit2->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(screen->DBEdit2, &press);
    EXPECT_EQ(screen->DBEdit1, screen->focusWidget());
}

TEST_F(RegisterBaseTest, APanelThatClosesOnEnterAndAFlagThatStays)
{
    myVar::M_SALE_ADD = "1";
    open(true);
    screen->BitBtn1Click();
    screen->RadioGroup1->setItemIndex(0);
    // The largest code sorts last, so a successful search must land on row rowCount() - 1.
    screen->Edit101->setText(folder->scalar("select max(accessory_type) from accessory_type").toString());
    screen->Edit101KeyPress(Qt::Key_Enter);
    EXPECT_FALSE(screen->Panel3->isVisible());
    EXPECT_EQ(screen->Table1.rowCount() - 1, screen->currentRow());

    screen->SpeedButton6Click();
    EXPECT_QSTRING_EQ("1", myVar::M_SALE_ADD);
    TypeRegister* window = screen;
    bool freed = false;
    QObject::connect(window, &QObject::destroyed, [&] { freed = true; });
    // Counted from here, so hand-overs made by earlier steps do not matter.
    const int before = window->handedOver;
    window->close();
    EXPECT_EQ(before + 1, window->handedOver);  // the picker still hands over
    EXPECT_QSTRING_EQ("1", myVar::M_SALE_ADD);
    // Closing only schedules the deletion, and no event loop runs in the test, so the deferred
    // delete is delivered by hand. Until then the window can still be read, as the hand-over check
    // above does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(freed);
}

}  // namespace
