// The agent register: typed codes, the update of a changed or blank-edged
// code, number fields, the delete question and the English search panel.

#include "core/myVar.h"
#include "read_only_file.h"
#include "register_fixture.h"
#include "registries/cRef_Broker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

// Drives the agent register screen against a real database and reads the outcome from the broker
// table, the controls and the recorded message boxes. A test seeds rows with addAgent, opens the
// screen, fills fields and calls the click handlers directly, then compares the stored columns
// with what was typed. Rows and myVar::M_LANGQUE are set before open(), because the checks that
// follow rely on the record and captions shown at opening. Loops over cases delete the screen at
// the end of a round, so no typed row or mode carries over into the next one.
class AgentRegisterTest : public RegisterTest<TRef_Broker> {
protected:
    // The commission 10 and the e-mail are fixed here, and the fax has a default, so a test can
    // tell that a save left the stored values alone.
    void addAgent(const QString& no, const QString& name, const QString& fax = "02-999")
    {
        folder->exec("insert into broker (broker_no, broker_name, broker_fax, broker_com, "
                     "broker_email) values (:no, :name, :fax, 10, 'kept@example.com')",
                     {{":no", no}, {":name", name}, {":fax", fax}});
    }
    // The column name is joined into the statement because a placeholder can stand for a value but
    // not for a name; pass literals. The code is bound, so blanks at its edges count in the
    // comparison.
    QVariant column(const QString& no, const QString& col) const
    {
        return folder->scalar("select " + col + " from broker where broker_no = :no",
                              {{":no", no}});
    }
};

TEST_F(AgentRegisterTest, AddTestsTheCodeAndWritesTheTypedTexts)
{
    addAgent("A00001", "Alpha Tours");
    open();
    screen->SpeedButton1Click();
    EXPECT_QSTRING_EQ("0", screen->DBEdit8->text());
    EXPECT_QSTRING_EQ("0", screen->DBEdit7->text());

    // Leaving the code field runs the duplicate test: a taken code gives the message and disables
    // Save, and a free code enables it again.
    typeAndLeave(screen->DBEdit1, "A00001", screen->DBEdit2);
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    EXPECT_FALSE(screen->Button8->isEnabled());
    typeAndLeave(screen->DBEdit1, "A00002", screen->DBEdit2);
    EXPECT_TRUE(screen->Button8->isEnabled());
    screen->DBEdit2->setText("Bravo Travel");
    // Wipes the 0 that Add put there. The check on broker_fax below reads the value as text, so it
    // accepts a null as well as an empty string.
    screen->DBEdit8->setText("");
    screen->DBEdit7->setText("12.5");
    screen->Button8Click();

    // The one box is still the duplicate message from A00001, so the successful save showed none.
    EXPECT_EQ(1, dialogs->texts().size());
    EXPECT_QSTRING_EQ("Bravo Travel", column("A00002", "broker_name").toString());
    EXPECT_QSTRING_EQ("", column("A00002", "broker_fax").toString());
    EXPECT_EQ(12.5, column("A00002", "broker_com").toDouble());
    EXPECT_QSTRING_EQ("A00002", screen->DBEdit1->text());
}

TEST_F(AgentRegisterTest, RefusedSavesWriteNothingAndKeepTheMode)
{
    addAgent("A00001", "Alpha Tours");
    struct Case {
        const char* what;
        QString code, commission, message;
    };
    // The last two rows fail differently: "ten" does not parse as a number, while 1e20 does parse
    // but lies outside the accepted range. Both end in the same message.
    const std::vector<Case> cases = {
        {"empty code", "", "0", "ไม่มีข้อมูลรหัสลูกค้า ... "},
        {"code taken", "A00001", "0", QStringLiteral("รหัสข้อมูลซ้ำ ...")},
        {"empty commission", "A00002", "", QStringLiteral("ตัวเลข...ไม่ถูกต้อง อัตราคอมมิสชั่น %")},
        {"commission no number", "A00002", "ten", QStringLiteral("ตัวเลข...ไม่ถูกต้อง อัตราคอมมิสชั่น %")},
        {"commission beyond the money range", "A00002", "1e20",
         QStringLiteral("ตัวเลข...ไม่ถูกต้อง อัตราคอมมิสชั่น %")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        screen->SpeedButton1Click();
        // Set without leaving the field, so Save itself has to find that A00001 is taken; the test
        // made on leaving is not relied on here.
        screen->DBEdit1->setText(c.code);
        screen->DBEdit7->setText(c.commission);
        // Drops whatever was recorded while opening and filling, so the comparison below sees the
        // messages of this save alone.
        dialogs->clear();
        screen->Button8Click();
        EXPECT_EQ(QStringList{c.message}, dialogs->texts());
        // The seeded A00001 is the one row; a second would mean the refused save had inserted
        // something.
        EXPECT_EQ(1, folder->count("broker"));
        EXPECT_EQ(Mode::Add, screen->MPROCESS);
        delete screen.data();
    }
}

// The register opened while the file could not be written (a read-only
// file system): its save says it cannot save now; once the file can be
// written again, the same window saves, without being closed first.
TEST_F(AgentRegisterTest, TheOpenWindowSavesAgainOnceTheFileCanBeWritten)
{
    ReadOnlyFile readOnly(folder->databaseFile());
    if (!readOnly.holds())
        GTEST_SKIP() << "this file system lets this user write any file";
    open();
    screen->SpeedButton1Click();
    typeAndLeave(screen->DBEdit1, "A00002", screen->DBEdit2);
    screen->DBEdit2->setText("Bravo Travel");
    screen->Button8Click();
    EXPECT_EQ(QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")}, dialogs->texts());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);

    readOnly.release();
    dialogs->clear();
    // Nothing is typed again: the second save works from the texts the failed one left in the
    // fields.
    screen->Button8Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_QSTRING_EQ("Bravo Travel", column("A00002", "broker_name").toString());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

// A name pasted with a NUL in it: the field drops the NUL, so the stored
// name is the one shown and a search finds the text after it.
TEST_F(AgentRegisterTest, APastedNulIsNotStoredAndTheNameIsFound)
{
    open();
    screen->SpeedButton1Click();
    typeAndLeave(screen->DBEdit1, "A00002", screen->DBEdit2);
    QGuiApplication::clipboard()->setText(QStringLiteral("Bravo") + QChar(0) + QStringLiteral("after"));
    // Pasting through the key event takes the path a user takes, which setText would bypass.
    QTest::keyClick(screen->DBEdit2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_QSTRING_EQ("Bravoafter", screen->DBEdit2->text());
    screen->Button8Click();

    EXPECT_QSTRING_EQ("Bravoafter", column("A00002", "broker_name").toString());
    // Looks for the part behind the dropped character; a name cut off at "Bravo" would not match.
    EXPECT_EQ(1, folder->count("broker", "broker_name like '%after%'"));
    screen->BitBtn1Click();
    // Item 1 searches by name. "Bravoaf" reaches past the place where the NUL stood, so a hit
    // needs both halves joined.
    screen->RadioGroup1->setItemIndex(1);
    screen->Edit101->setText("Bravoaf");
    screen->Edit101KeyPress(Qt::Key_Return);
    EXPECT_QSTRING_EQ("A00002", screen->DBEdit1->text());
}

// An agent's commission beyond the money range is refused by name with the
// focus on it, and the stored commission stays.
TEST_F(AgentRegisterTest, ACommissionBeyondTheMoneyRangeIsNotStored)
{
    addAgent("A00001", "Alpha Tours");
    open();
    screen->SpeedButton3Click();
    screen->DBEdit7->setText("1e20");
    screen->Button8Click();
    EXPECT_EQ(QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง อัตราคอมมิสชั่น %")}, dialogs->texts());
    EXPECT_QSTRING_EQ("DBEdit7", focused());
    // 10 is the commission that addAgent stores, so the refused edit changed nothing.
    EXPECT_EQ(10.0, column("A00001", "broker_com").toDouble());
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
}

// The update finds the row by its stored code exactly, so a code with blanks
// at its edges is updated too, and a changed code replaces the old one.
TEST_F(AgentRegisterTest, EditUpdatesTheRowByItsStoredCode)
{
    struct Case {
        QString stored, typed;
    };
    // Traced: A00005 becomes A00009; " A05 " is saved under the same blank-edged code; " A05 " is
    // replaced by the trimmed "A05". An update that trimmed the code before looking for it would
    // miss the last two rows.
    const std::vector<Case> cases = {
        {"A00005", "A00009"},
        {" A05 ", " A05 "},
        {" A05 ", "A05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("[" + c.stored + "] -> [" + c.typed + "]").toStdString());
        folder->exec("delete from broker");
        // A bystander whose code sorts after both stored codes. It makes the expected count 2,
        // which exposes a row added instead of updated.
        addAgent("Z00001", "Zulu Tours");
        addAgent(c.stored, "Echo Tours");
        open();
        // Stops the test if the screen stands on another row, since the edit below would then
        // change the wrong agent.
        ASSERT_QSTRING_EQ("Echo Tours", screen->DBEdit2->text());
        screen->SpeedButton3Click();
        screen->DBEdit1->setText(c.typed);
        screen->DBEdit2->setText("Echo Travel");
        screen->Button8Click();

        EXPECT_TRUE(dialogs->texts().isEmpty());
        EXPECT_EQ(2, folder->count("broker"));
        // Reading by the new code proves the row moved to it; with the count still 2, the old code
        // cannot have stayed behind as an extra row.
        EXPECT_QSTRING_EQ("Echo Travel", column(c.typed, "broker_name").toString());
        EXPECT_QSTRING_EQ("02-999", column(c.typed, "broker_fax").toString());
        EXPECT_QSTRING_EQ("kept@example.com", column(c.typed, "broker_email").toString());
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
        delete screen.data();
    }
}

// The screen opens on A00001, the lower code, and the edit tries to take over the code of the
// second agent. Both rows must survive and the screen stays in Edit for another try.
TEST_F(AgentRegisterTest, EditRefusesAnotherAgentsCode)
{
    addAgent("A00001", "Alpha Tours");
    addAgent("A00005", "Echo Tours");
    open();
    screen->SpeedButton3Click();
    screen->DBEdit1->setText("A00005");
    screen->Button8Click();
    EXPECT_EQ(QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")}, dialogs->texts());
    EXPECT_QSTRING_EQ("Alpha Tours", column("A00001", "broker_name").toString());
    EXPECT_EQ(1, folder->count("broker", "broker_no = 'A00005'"));
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
}

TEST_F(AgentRegisterTest, DeleteAsksInTheScreenLanguage)
{
    struct Case {
        QString langque, question;
    };
    // Language 2 has no question of its own here and gets the English one.
    const std::vector<Case> cases = {
        {"0", "ต้องการลบข้อมูลนี้ ?"},
        {"1", "Confirm Delete ?"},
        {"2", "Confirm Delete ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langque.toStdString());
        folder->exec("delete from broker");
        addAgent("A00001", "Alpha Tours");
        addAgent("A00002", "Bravo Travel");
        myVar::M_LANGQUE = c.langque;
        open();
        dialogs->clear();
        // An answer is queued before the click that asks for it. The first round says no and must
        // leave both rows; the second says yes.
        dialogs->answer(dialogs::mrNo);
        screen->SpeedButton4Click();
        EXPECT_EQ(2, folder->count("broker"));
        dialogs->answer(dialogs::mrYes);
        screen->SpeedButton4Click();
        // The list was cleared before the first click, so it holds the question twice, once for
        // the refusal and once for the consent.
        EXPECT_EQ((QStringList{c.question, c.question}), dialogs->texts());
        EXPECT_EQ(0, folder->count("broker", "broker_no = 'A00001'"));
        // After the delete the screen moves on to the remaining agent.
        EXPECT_QSTRING_EQ("A00002", screen->DBEdit1->text());
        delete screen.data();
    }
}

// The search panel reads English on every screen; its prompt follows the
// screen language.
TEST_F(AgentRegisterTest, SearchPanelIsEnglishWithAPromptOfTheScreenLanguage)
{
    addAgent("A00001", "Alpha Tours");
    addAgent("A00002", "Bravo Travel");
    struct Case {
        QString langque, title, codePrompt;
    };
    // Language 2 mixes its sources: the title is the Thai one, while the prompt is an English text
    // that differs from the prompt of language 1.
    const std::vector<Case> cases = {
        {"0", " ทะเบียนตัวแทน", "รหัสที่ต้องการค้นหา"},
        {"1", "Agency Registration", "Search for ID."},
        {"2", " ทะเบียนตัวแทน", "search for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langque.toStdString());
        myVar::M_LANGQUE = c.langque;
        open();
        EXPECT_QSTRING_EQ(c.title, screen->windowTitle());
        screen->BitBtn1Click();
        EXPECT_QSTRING_EQ("  Search by  ", screen->RadioGroup1->title());
        EXPECT_QSTRING_EQ("Name", screen->RadioGroup1->itemText(1));
        EXPECT_QSTRING_EQ("name", screen->Table1.headerData(1, Qt::Horizontal).toString());
        // Choosing the kind of search sets the prompt, so Label45 is read after this call.
        screen->RadioGroup1->setItemIndex(0);
        EXPECT_QSTRING_EQ(c.codePrompt, screen->Label45->text());
        // Typed in lower case on purpose: the code search must find A00002 regardless of case, and
        // a hit closes the panel.
        screen->Edit101->setText("a00002");
        screen->Edit101KeyPress(Qt::Key_Return);
        EXPECT_FALSE(screen->Panel3->isVisible());
        EXPECT_QSTRING_EQ("Bravo Travel", screen->DBEdit2->text());
        delete screen.data();
    }
}

}  // namespace
