// The staff register: typed codes, a code changed by Edit, number fields that
// are no number, the captions and the picker handing over its field texts.

#include "core/myVar.h"
#include "register_fixture.h"
#include "registries/cRef_Sale_Sql.h"

namespace {

// The purchase screen as the staff picker sees it.
class StaffAskingWindow : public QWidget, public StaffReceiver {
public:
    // Each handover is appended, so the size of `received` tells whether a closing picker reported
    // once, twice or not at all.
    void takeStaff(const cRef_Sale_Sql::PickedStaff& staff) override { received.push_back(staff); }
    std::vector<cRef_Sale_Sql::PickedStaff> received;
};

class StaffRegisterTest : public RegisterTest<TRef_Sale_Sql> {
protected:
    // The e-mail address is a column the screen does not show. It is filled here so that a test
    // can see whether an edit leaves it alone.
    void addStaff(const QString& no, const QString& name, double salary = 0)
    {
        folder->exec("insert into sale (sale_no, sale_name, salary, sale_com, sale_email) "
                     "values (:no, :name, :salary, 2.5, 'kept@example.com')",
                     {{":no", no}, {":name", name}, {":salary", salary}});
    }
    // A column name cannot be bound as an SQL parameter, so `col` is joined into the statement and
    // must be a plain column name. The code is bound.
    QVariant column(const QString& no, const QString& col) const
    {
        return folder->scalar("select " + col + " from sale where sale_no = :no", {{":no", no}});
    }
};

TEST_F(StaffRegisterTest, AddsAStaffMemberUnderAFreeTypedCode)
{
    open();
    // The test folder starts with one staff member, 00001, which is why the row counts in these
    // tests begin at 1.
    EXPECT_QSTRING_EQ("00001", screen->DBEdit1->text());
    screen->SpeedButton1Click();
    EXPECT_QSTRING_EQ("0", screen->DBEdit8->text());
    EXPECT_QSTRING_EQ("0", screen->DBEdit7->text());
    EXPECT_QSTRING_EQ("DBEdit1", focused());

    // Leaving the code field runs the duplicate test. A taken code shows the box, disables Save
    // and pulls the focus back from DBEdit2; the free code typed next enables Save again.
    typeAndLeave(screen->DBEdit1, "00001", screen->DBEdit2);
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    EXPECT_FALSE(screen->Button8->isEnabled());
    EXPECT_QSTRING_EQ("DBEdit1", focused());

    typeAndLeave(screen->DBEdit1, "S0002", screen->DBEdit2);
    EXPECT_TRUE(screen->Button8->isEnabled());
    screen->DBEdit2->setText("Somchai");
    screen->DBEdit8->setText("15000.50");
    screen->Button8Click();

    // The one box is still the duplicate warning from above, so the save itself showed none.
    EXPECT_EQ(1, dialogs->texts().size());
    EXPECT_QSTRING_EQ("Somchai", column("S0002", "sale_name").toString());
    EXPECT_EQ(15000.5, column("S0002", "salary").toDouble());
    EXPECT_QSTRING_EQ("S0002", screen->DBEdit1->text());
    // After the save the field shows the stored number and no longer the typed text, so "15000.50"
    // reads back as "15000.5".
    EXPECT_QSTRING_EQ("15000.5", screen->DBEdit8->text());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

TEST_F(StaffRegisterTest, RefusedSavesWriteNothingAndKeepTheMode)
{
    struct Case {
        const char* what;
        QString code, salary, commission, message;
    };
    const std::vector<Case> cases = {
        {"empty code", "", "0", "0", "ไม่มีข้อมูลรหัสลูกค้า ... "},
        {"code taken", "00001", "0", "0", QStringLiteral("รหัสข้อมูลซ้ำ ...")},
        {"empty salary", "S0002", "", "0", QStringLiteral("ตัวเลข...ไม่ถูกต้อง เงินเดือน")},
        {"commission no number", "S0002", "0", "abc", QStringLiteral("ตัวเลข...ไม่ถูกต้อง อัตราคอมมิสชั่น %")},
        {"salary with a thousands separator", "S0002", "1,000", "0", QStringLiteral("ตัวเลข...ไม่ถูกต้อง เงินเดือน")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        screen->SpeedButton1Click();
        // The fields are set without moving the focus, so the duplicate test on leaving the code
        // does not run and Save has to refuse the taken code by itself.
        screen->DBEdit1->setText(c.code);
        screen->DBEdit8->setText(c.salary);
        screen->DBEdit7->setText(c.commission);
        dialogs->clear();
        screen->Button8Click();
        EXPECT_EQ(QStringList{c.message}, dialogs->texts());
        EXPECT_EQ(1, folder->count("sale"));
        EXPECT_EQ(Mode::Add, screen->MPROCESS);
        EXPECT_TRUE(screen->Button8->isEnabled());
        // `open()` overwrites the pointer, so each turn deletes its own window first. The QPointer
        // then turns null, which keeps TearDown from deleting the last one again.
        delete screen.data();
    }
}

TEST_F(StaffRegisterTest, EditChangesTheCodeOfTheRowItStartedOn)
{
    addStaff("00003", "Charlie", 100);
    addStaff("00005", "Echo", 200);
    open();
    screen->DBNavigator1->next();
    ASSERT_QSTRING_EQ("00003", screen->DBEdit1->text());
    screen->SpeedButton3Click();
    // The row has to be found by the code it had when Edit was pressed, 00003, because the field
    // already holds 00009 when Save runs.
    screen->DBEdit1->setText("00009");
    screen->Button8Click();

    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(0, folder->count("sale", "sale_no = '00003'"));
    EXPECT_QSTRING_EQ("Charlie", column("00009", "sale_name").toString());
    EXPECT_EQ(100.0, column("00009", "salary").toDouble());
    // Columns the screen does not show are left alone.
    EXPECT_QSTRING_EQ("kept@example.com", column("00009", "sale_email").toString());
    // The list is now 00001, 00005, 00009. The old code 00003 is no longer in it and the position
    // stays at index 1, so the screen shows 00005 and not the row just edited.
    EXPECT_EQ(1, screen->currentRow());
    EXPECT_QSTRING_EQ("00005", screen->DBEdit1->text());

    // A code changed to another staff member's is refused at Save.
    screen->SpeedButton3Click();
    screen->DBEdit1->setText("00009");
    screen->Button8Click();
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    EXPECT_EQ(1, folder->count("sale", "sale_no = '00005'"));
    EXPECT_EQ(1, folder->count("sale", "sale_no = '00009'"));
}

// The picker hands over the code and name fields as they stand when the
// window closes, in every mode, and leaves its flag as it found it.
TEST_F(StaffRegisterTest, PickerHandsOverTheFieldTexts)
{
    addStaff("00003", "Charlie");
    struct Case {
        const char* what;
        std::function<void(TRef_Sale_Sql*)> act;
        QString salesperson, code, name;
    };
    // The code and name are handed over trimmed, but `salesperson` keeps the name field's spaces:
    // "  New one " arrives as typed there and as "New one" in MSALE_NAME.
    const std::vector<Case> cases = {
        {"the row shown", [](TRef_Sale_Sql*) {}, "ผู้ดูแลระบบ", "00001", "ผู้ดูแลระบบ"},
        {"typed in add, unsaved",
         [](TRef_Sale_Sql* s) {
             s->SpeedButton1Click();
             s->DBEdit1->setText(" S9 ");
             s->DBEdit2->setText("  New one ");
         },
         "  New one ", "S9", "New one"},
        {"Cancel moves to the last row",
         [](TRef_Sale_Sql* s) {
             // Edit starts on the first row, 00001. Cancel then moves to the last, 00003, so
             // Charlie is handed over although the user never went to him.
             s->SpeedButton3Click();
             s->SpeedButton6Click();
         },
         "Charlie", "00003", "Charlie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaffAskingWindow purchase;
        // "1" makes the window a picker that reports to its opener. It must be set before the
        // window opens, and closing must not reset it.
        myVar::M_SALE_ADD = "1";
        open(&purchase);
        EXPECT_QSTRING_EQ("กลับใช้ข้อมูลนี้", screen->SpeedButton2->text());
        c.act(screen);
        close();
        ASSERT_EQ(1u, purchase.received.size());
        EXPECT_QSTRING_EQ(c.salesperson, purchase.received[0].salesperson);
        EXPECT_QSTRING_EQ(c.code, purchase.received[0].MSALE_NO);
        EXPECT_QSTRING_EQ(c.name, purchase.received[0].MSALE_NAME);
        EXPECT_QSTRING_EQ("1", myVar::M_SALE_ADD);
    }
    // This box comes from the Cancel in the last case.
    EXPECT_QSTRING_EQ("ข้อมูล ถูกยกเลิก... ", dialogs->lastText());

    // Nothing reaches an opener that has closed, nor one opened from the menu.
    auto purchase = std::make_unique<StaffAskingWindow>();
    open(purchase.get());
    // The opener is destroyed while its picker is still open and the flag is still "1". The picker
    // has to outlive it, and closing must not call into the destroyed window.
    purchase.reset();
    close();
    myVar::M_SALE_ADD = "0";
    StaffAskingWindow unasked;
    // An opener is passed here too, but with the flag at "0" the closing window hands nothing
    // over.
    open(&unasked);
    close();
    EXPECT_TRUE(unasked.received.empty());
}

TEST_F(StaffRegisterTest, LaoScreenKeepsTheSearchPanelThai)
{
    // The language is set before the window is built, and "2" selects Lao.
    myVar::M_LANGQUE = "2";
    open();
    EXPECT_QSTRING_EQ("ອ້າງອຶງ ພນິກງານ", screen->windowTitle());
    EXPECT_QSTRING_EQ("ໍື່ອ ພນິກງານ", screen->findChild<QLabel*>("Label17")->text());
    EXPECT_QSTRING_EQ("ເລຶກ", screen->SpeedButton2->text());
    // The search panel keeps its Thai captions, and its close button reads "OK", while the title,
    // labels and buttons around it are in Lao.
    screen->BitBtn1Click();
    EXPECT_QSTRING_EQ("  ค้นหาโดย  ", screen->RadioGroup1->title());
    EXPECT_QSTRING_EQ("ชื่อที่ต้องการค้นหา", screen->Label45->text());
    EXPECT_QSTRING_EQ("OK", screen->SearchClose->text());
}

}  // namespace
