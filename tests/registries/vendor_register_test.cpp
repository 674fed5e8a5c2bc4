// The vendor register: typed codes and their duplicate tests, a code changed
// by Edit, the kept discount, the captions, the search panel and picker mode.

#include "core/myVar.h"
#include "register_fixture.h"
#include "registries/cRef_Supply_Sql.h"

#include <QKeyEvent>

namespace {

// The purchase screen as the vendor picker sees it.
class VendorAskingWindow : public QWidget, public VendorReceiver {
public:
    // Every hand-over is appended, not overwritten, so a test can tell none, one and a repeated
    // one apart by the size of the list.
    void takeVendor(const cRef_Supply_Sql::PickedVendor& vendor) override
    {
        received.push_back(vendor);
    }
    std::vector<cRef_Supply_Sql::PickedVendor> received;
};

class VendorRegisterTest : public RegisterTest<TRef_Supply_Sql> {
protected:
    // Writes the row by SQL, past the screen's own checks, so the tests add vendors before open().
    // The card text is built from the code ("card V0005"), which lets a later check tell whose row
    // a value came from.
    void addVendor(const QString& no, const QString& name, double disc = 0,
                   const QString& cre = QStringLiteral("สด"))
    {
        folder->exec("insert into supply (cust_no, cust_name, cust_disc, cust_cre, cust_card, "
                     "cust_birth, cust_tel) values (:no, :name, :disc, :cre, :card, '01/02/1990', "
                     "'02-111')",
                     {{":no", no}, {":name", name}, {":disc", disc}, {":cre", cre},
                      {":card", "card " + no}});
    }
    // The column name is joined into the SQL text because only values can be bound, so pass a
    // plain column name; the code itself is bound.
    QVariant column(const QString& no, const QString& col) const
    {
        return folder->scalar("select " + col + " from supply where cust_no = :no", {{":no", no}});
    }
};

TEST_F(VendorRegisterTest, OpensOnTheLowestCode)
{
    // The higher code goes in first, so a list in order of insertion would open on V0007 and fail.
    addVendor("V0007", "Charlie");
    addVendor("V0001", "Alpha", 5, "30 ว.");
    open();
    EXPECT_QSTRING_EQ("V0001", screen->DBEdit1->text());
    EXPECT_QSTRING_EQ("5", screen->DBEdit8->text());
    // The index is the place of "30 ว." in the credit list, where "สด" is item 0. Inserting an
    // item before it would shift this number and the creditIndex of the picker test.
    EXPECT_EQ(5, screen->DBComboBox1->currentIndex());
    EXPECT_TRUE(screen->DBEdit1->isReadOnly());
    EXPECT_FALSE(screen->DBEdit8->isVisible());
}

// Leaving the code field with a taken code refuses it at once; a free code
// typed afterwards gives Save back.
TEST_F(VendorRegisterTest, LeavingTheCodeFieldTestsANewCode)
{
    addVendor("V0001", "Alpha");
    open();
    screen->SpeedButton1Click();
    EXPECT_FALSE(screen->DBEdit1->isReadOnly());
    EXPECT_QSTRING_EQ("0", screen->DBEdit8->text());
    EXPECT_QSTRING_EQ("DBEdit1", focused());

    // The refusal must also bring the focus back: the helper moves on to DBEdit2, yet the next
    // checks find DBEdit1 focused.
    typeAndLeave(screen->DBEdit1, "V0001", screen->DBEdit2);
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    EXPECT_QSTRING_EQ("DBEdit1", focused());
    EXPECT_FALSE(screen->Button8->isEnabled());

    // The recorded messages add up until cleared, so the earlier refusal would make the isEmpty()
    // check below fail.
    dialogs->clear();
    typeAndLeave(screen->DBEdit1, "V0002", screen->DBEdit2);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_TRUE(screen->Button8->isEnabled());
    screen->DBEdit2->setText("Bravo");
    screen->Button8Click();

    EXPECT_QSTRING_EQ("Bravo", column("V0002", "cust_name").toString());
    EXPECT_EQ(0.0, column("V0002", "cust_disc").toDouble());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_QSTRING_EQ("V0002", screen->DBEdit1->text());

    // In mode "edit" leaving the code field tests nothing.
    screen->SpeedButton3Click();
    // V0001 is Alpha's while V0002 is being edited, so in Add mode this same move would be
    // refused. In Edit a clash is left for Save to find.
    typeAndLeave(screen->DBEdit1, "V0001", screen->DBEdit2);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_TRUE(screen->Button8->isEnabled());
}

// Save itself never lets two vendors share a code: a typed code that skipped
// the field test, or a code changed by Edit to another vendor's.
TEST_F(VendorRegisterTest, SaveRefusesACodeThatAnotherVendorHas)
{
    addVendor("V0001", "Alpha");
    addVendor("V0005", "Bravo");
    open();

    screen->SpeedButton1Click();
    // setText fills the field without the focus leaving it, so the field test does not run and
    // Save is the first to meet the taken code.
    screen->DBEdit1->setText("V0005");
    screen->Button8Click();
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    EXPECT_EQ(2, folder->count("supply"));
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
    EXPECT_QSTRING_EQ("DBEdit1", focused());
    // The refused save left the screen in Add; this cancels the entry so that the second half can
    // start an Edit.
    screen->SpeedButton6Click();

    dialogs->clear();
    screen->DBNavigator1->first();
    screen->SpeedButton3Click();
    screen->DBEdit1->setText("V0005");
    screen->Button8Click();
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    // Both counts are needed: the first shows that the edited row kept its code, the second that
    // V0005 was neither doubled nor replaced.
    EXPECT_EQ(1, folder->count("supply", "cust_no = 'V0001'"));
    EXPECT_EQ(1, folder->count("supply", "cust_no = 'V0005'"));
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
}

TEST_F(VendorRegisterTest, EditWritesAChangedCodeOverTheOldOne)
{
    addVendor("V0001", "Alpha");
    addVendor("V0005", "Bravo", 5);
    addVendor("V0007", "Charlie");
    open();
    screen->DBNavigator1->next();
    screen->SpeedButton3Click();
    screen->DBEdit1->setText("V0009");
    screen->DBEdit2->setText("Bravo Ltd");
    screen->Button8Click();

    EXPECT_TRUE(dialogs->texts().isEmpty());
    // The old code must be gone: an edit that inserted V0009 beside V0005 would pass the name
    // check below but fail here.
    EXPECT_EQ(0, folder->count("supply", "cust_no = 'V0005'"));
    EXPECT_QSTRING_EQ("Bravo Ltd", column("V0009", "cust_name").toString());
    // The hidden discount goes through the edit unchanged.
    EXPECT_EQ(5.0, column("V0009", "cust_disc").toDouble());
    // The card still carries the old code because only the code and the name were changed; the
    // other columns stay with the row.
    EXPECT_QSTRING_EQ("card V0005", column("V0009", "cust_card").toString());
    // Back at the edited vendor's place in code order, now Charlie's.
    EXPECT_EQ(1, screen->currentRow());
    EXPECT_QSTRING_EQ("V0007", screen->DBEdit1->text());
}

TEST_F(VendorRegisterTest, EditKeepsADiscountChangedSinceTheListWasRead)
{
    addVendor("V0001", "Alpha", 5);
    open();
    // Changes the table behind the open screen, which read 5 before. A save that wrote its own
    // copy of the discount back would undo the 7.5.
    folder->exec("update supply set cust_disc = 7.5");
    screen->SpeedButton3Click();
    screen->DBEdit2->setText("Alpha Ltd");
    screen->Button8Click();
    EXPECT_QSTRING_EQ("Alpha Ltd", column("V0001", "cust_name").toString());
    EXPECT_EQ(7.5, column("V0001", "cust_disc").toDouble());
}

TEST_F(VendorRegisterTest, RefusedSavesWriteNothing)
{
    struct Case {
        const char* what;
        QString code, credit, message;
        const char* focus;
    };
    // Each case breaks one rule only: the first has a valid credit, the second a valid code. The
    // messages are compared whole, including the space that ends the first one.
    const std::vector<Case> cases = {
        {"empty code", "", "สด", "ไม่มีข้อมูลรหัสลูกค้า ... ", "DBEdit1"},
        {"credit not in the list", "V0002", "30 d.", QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"), "DBComboBox1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        screen->SpeedButton1Click();
        screen->DBEdit1->setText(c.code);
        // setEditText types into the box without picking an item, which is how a credit outside
        // the list can get there at all.
        screen->DBComboBox1->setEditText(c.credit);
        dialogs->clear();
        screen->Button8Click();
        EXPECT_EQ(QStringList{c.message}, dialogs->texts());
        EXPECT_EQ(0, folder->count("supply"));
        EXPECT_EQ(Mode::Add, screen->MPROCESS);
        EXPECT_QSTRING_EQ(c.focus, focused());
        // A refused save leaves the screen in Add with the bad entry, so each case drops its
        // screen and opens a new one.
        delete screen.data();
    }
    // A vendor needs no name.
    open();
    screen->SpeedButton1Click();
    screen->DBEdit1->setText("V0002");
    screen->Button8Click();
    // In SQL a null never equals '', so this count also proves that the missing name is stored as
    // an empty text.
    EXPECT_EQ(1, folder->count("supply", "cust_no = 'V0002' and cust_name = ''"));
}

// Enter walks the shown fields to Save; the hidden discount is not on the way.
TEST_F(VendorRegisterTest, EnterWalksTheShownFieldsToSave)
{
    addVendor("V0001", "Alpha");
    open();
    screen->SpeedButton1Click();
    auto enter = [](QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    };
    screen->DBEdit1->setText("V0002");
    // The order is that of the walk, not of the field numbers: DBEdit11 comes before DBEdit9, and
    // DBEdit5 leads to the credit box. A field added to the screen's walk needs its place here
    // too.
    const QList<QWidget*> walk = {screen->DBEdit1,  screen->DBEdit2,     screen->DBEdit3,
                                  screen->DBEdit4,  screen->DBEdit6,     screen->DBEdit11,
                                  screen->DBEdit9,  screen->DBEdit5,     screen->DBComboBox1,
                                  screen->DBEdit7,  screen->Button8};
    for (int i = 0; i + 1 < walk.size(); ++i) {
        // The keys of an editable combo box arrive in its inner line edit, so Enter is sent there,
        // while the focus is still expected on the box itself.
        enter(walk[i] == screen->DBComboBox1 ? screen->DBComboBox1->lineEdit() : walk[i]);
        EXPECT_EQ(walk[i + 1], screen->focusWidget()) << "after " << i;
    }
}

TEST_F(VendorRegisterTest, CaptionsFollowTheScreenLanguage)
{
    struct Case {
        QString langque, picker, title, exit, credit;
    };
    // The picker flag changes the exit caption alone, and only in languages "0" and "1"; under "2"
    // both rows expect the same text.
    const std::vector<Case> cases = {
        {"0", "0", " ทะเบียนผู้ขาย", "เลิก", "สด"},
        {"0", "1", " ทะเบียนผู้ขาย", "กลับใช้ข้อมูลนี้", "สด"},
        {"1", "0", "Vendor registration", "Exit", "CASH"},
        {"1", "1", "Vendor registration", "Use selected", "CASH"},
        {"2", "0", " ทะเบียนผู้ขาย", "เ&ลิก2", "สด"},
        {"2", "1", " ทะเบียนผู้ขาย", "เ&ลิก2", "สด"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.langque + "/" + c.picker).toStdString());
        // Both globals are set before open() and the screen is deleted after each case, so no
        // caption can be left over from the case before.
        myVar::M_LANGQUE = c.langque;
        myVar::M_SUPPLY_ADD = c.picker;
        open();
        EXPECT_QSTRING_EQ(c.title, screen->windowTitle());
        EXPECT_QSTRING_EQ(c.exit, screen->SpeedButton2->text());
        EXPECT_QSTRING_EQ(c.credit, screen->DBComboBox1->itemText(0));
        delete screen.data();
    }
}

// Enter in the search text searches and closes the panel; the search kind
// leaves the list in code order.
TEST_F(VendorRegisterTest, SearchClosesThePanelAndKeepsTheCodeOrder)
{
    // Name order would be Alpha, Alpine, Zulu. Zulu has the lowest code, so a list sorted by name
    // would show up at once in row 0.
    addVendor("V0001", "Zulu");
    addVendor("V0002", "Alpha");
    addVendor("V0003", "Alpine");
    open();
    screen->BitBtn1Click();
    EXPECT_TRUE(screen->Panel3->isVisible());
    EXPECT_EQ(1, screen->RadioGroup1->itemIndex());
    screen->Edit101->setText("Alp");
    screen->Edit101KeyPress(Qt::Key_Return);
    EXPECT_FALSE(screen->Panel3->isVisible());
    // "Alp" begins both Alpha and Alpine; the search stops on the one with the lower code.
    EXPECT_QSTRING_EQ("V0002", screen->DBEdit1->text());
    EXPECT_QSTRING_EQ("V0001", screen->Table1.record(0).value("cust_no").toString());

    screen->BitBtn1Click();
    screen->RadioGroup1->setItemIndex(0);
    EXPECT_QSTRING_EQ("V0001", screen->Table1.record(0).value("cust_no").toString());
    // Kind 0 searches by code, and the lower-case "v0003" must still find V0003. The button used
    // next does the same as Enter did above.
    screen->Edit101->setText("v0003");
    screen->BitBtn4Click();
    EXPECT_FALSE(screen->Panel3->isVisible());
    EXPECT_QSTRING_EQ("V0003", screen->DBEdit1->text());
}

TEST_F(VendorRegisterTest, PickerHandsTheCurrentVendorToItsOpener)
{
    addVendor("V0001", "Alpha");
    addVendor("V0005", "Bravo", 5, "30 ว.");
    auto purchase = std::make_unique<VendorAskingWindow>();
    myVar::M_SUPPLY_ADD = "1";
    open(purchase.get());
    screen->DBNavigator1->last();
    // A vendor being added is not handed over: the list's row is.
    screen->SpeedButton1Click();
    screen->DBEdit1->setText("V0009");
    // Closing the register is what hands the vendor over, so the received list is read only after
    // this.
    close();

    // An assert, because front() on an empty list is undefined.
    ASSERT_EQ(1u, purchase->received.size());
    const auto& v = purchase->received.front();
    EXPECT_QSTRING_EQ("V0005", v.cust_no);
    EXPECT_QSTRING_EQ("Bravo", v.cust_name);
    EXPECT_QSTRING_EQ("card V0005", v.cust_card);
    EXPECT_QSTRING_EQ("01/02/1990", v.cust_birth);
    EXPECT_QSTRING_EQ("02-111", v.cust_tel);
    EXPECT_EQ(5, v.creditIndex);
    EXPECT_QSTRING_EQ("5", v.cust_disc);
    // Closing also ends picker mode; left at "1", the flag would carry over to the next opening.
    EXPECT_QSTRING_EQ("0", myVar::M_SUPPLY_ADD);
}

TEST_F(VendorRegisterTest, PickerHandsNothingOverWhenItShouldNot)
{
    addVendor("V0001", "Alpha");
    struct Case {
        const char* what;
        bool cancel, openerCloses;
    };
    const std::vector<Case> cases = {
        {"after Cancel", true, false},
        {"to a closed opener", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto purchase = std::make_unique<VendorAskingWindow>();
        // A plain pointer that dangles once the opener is destroyed, so it is read below only in
        // the case that keeps the opener alive.
        VendorAskingWindow* watched = purchase.get();
        myVar::M_SUPPLY_ADD = "1";
        open(purchase.get());
        if (c.cancel) {
            // An Add that is cancelled stops the hand-over, though V0001 is still the list's row.
            // In the test above an Add left unfinished did not stop it.
            screen->SpeedButton1Click();
            screen->SpeedButton6Click();
        }
        // The opener goes away while the register is still open, so the close that follows has
        // nobody to call and must still reset the flag.
        if (c.openerCloses)
            purchase.reset();
        close();
        if (!c.openerCloses) {
            EXPECT_TRUE(watched->received.empty());
        }
        EXPECT_QSTRING_EQ("0", myVar::M_SUPPLY_ADD);
    }
}

}  // namespace

// The limits count characters: an emoji at the end of a full field is kept
// whole, and the file holds valid UTF-8 that any reader decodes.
TEST_F(VendorRegisterTest, AnEmojiAtAFieldsLimitIsStoredWhole)
{
    // One character, but two UTF-16 units in a QString and four bytes in UTF-8, so the three ways
    // of counting give different limits.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8F\xA8");  // a hotel
    open();
    screen->SpeedButton1Click();
    // The code keeps 5 characters: four of "V001" and the emoji, while the "x" is dropped. Cutting
    // at 5 QString units would leave half of the emoji.
    screen->DBEdit1->setText("V001" + emoji + "x");
    // The name keeps 80 characters: 79 letters and the first emoji, 81 units in all. The second
    // emoji is dropped whole.
    screen->DBEdit2->setText(QString(79, QChar('n')) + emoji + emoji);
    screen->Button8Click();

    ASSERT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
    // hex() brings the stored bytes back as plain digits, so no text decoding on the way can hide
    // a broken character.
    const QByteArray code = QByteArray::fromHex(folder->scalar("select hex(cust_no) from supply").toByteArray());
    const QByteArray name = QByteArray::fromHex(folder->scalar("select hex(cust_name) from supply").toByteArray());
    EXPECT_EQ(("V001" + emoji).toUtf8(), code);
    EXPECT_EQ((QString(79, QChar('n')) + emoji).toUtf8(), name);
}
