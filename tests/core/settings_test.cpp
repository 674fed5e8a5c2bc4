// The settings screen: the prefixes, margins, choices, languages and the
// cash-drawer port, read from the settings row and App_Cash.txt and written
// back by Save.

#include "test_support.h"
#include "screen_support.h"

#include "core/cRef_Office_Sql.h"
#include "core/cRef_Sys_Sql.h"
#include "core/myVar.h"
#include "core/systemSettings.h"
#include "platform/database.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Compared as a whole list with the dialogs shown, so one extra dialog or a changed character
// fails the check. This one refuses the save and leaves the window in Edit mode.
const char* const prefixRefused = "ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก";
// Shown after a save that went through, so the row is already written and the window is back in
// Normal mode. The trailing "... " is part of the text compared.
const char* const renumber =
    "ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... ";

// Everything a save may touch, to show that a refused or failed save touched
// nothing.
struct Snapshot {
    // The settings columns joined into one text by snapshot(), each in SQL-quoted form.
    QString row;
    QString cashFile;
    QString langque;
    QString langBill;
    // Compares the members pairwise, which lets EXPECT_EQ hold a snapshot taken before a save
    // against one taken after it.
    bool operator==(const Snapshot&) const = default;
};

// Holds one settings window at a time. open() and openForEdit() put a new window in `screen`
// without freeing the one before, so a test that opens several deletes `screen` itself before the
// next.
class SettingsTest : public ProgramTest {
protected:
    // The window goes first, then deletions still waiting in the event queue, then the base
    // fixture, so no window outlives what ProgramTest set up for it.
    void TearDown() override
    {
        // A test may have deleted the window already. The QPointer is then null, and deleting null
        // does nothing.
        delete screen;
        runDeferredDeletes();
        ProgramTest::TearDown();
    }

    TRef_Sys_Sql* open()
    {
        screen = new TRef_Sys_Sql;
        screen->show();
        return screen;
    }

    // Goes through click(), which a disabled button ignores. The window must therefore come out of
    // open() with SpeedButton3 enabled, or the test carries on without being in Edit mode.
    TRef_Sys_Sql* openForEdit()
    {
        open();
        screen->SpeedButton3->click();
        return screen;
    }

    // Save as the event loop runs it: an escaping error becomes the error box.
    void save() { dialogs::runGuarded([this] { screen->SpeedButton8Click(); }); }

    // The column name is pasted into the SQL because a name cannot be a bound value, so pass
    // literals here. There is no where clause: the tests count on a single settings row.
    QVariant column(const char* name) const
    {
        return folder->scalar(QStringLiteral("select %1 from zelvosys").arg(QLatin1String(name)));
    }

    // A file that cannot be opened gives "(none)", so a snapshot tells a missing file from an
    // empty one.
    QString cashFile() const
    {
        QFile f(folder->file("App_Cash.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("(none)");
    }

    // quote() keeps the comparison exact. A null column becomes the text NULL, where a bare ||
    // with null would turn the whole result null and hide the other columns. It also keeps types
    // apart: the number 1 gives 1, the text '1' gives '1' with its quotes.
    Snapshot snapshot() const
    {
        return {folder->scalar("select quote(prefix1)||quote(prefix2)||quote(prefix3)||"
                               "quote(prefix4)||quote(prefix5)||quote(prefix6)||quote(prn_top)||"
                               "quote(prn_left)||quote(com_port)||quote(line1)||quote(line4)||"
                               "quote(line5)||quote(view1)||quote(pos_print)||quote(have_vat)||"
                               "quote(langque)||quote(lang_bill) from zelvosys")
                    .toString(),
                cashFile(), myVar::M_LANGQUE, myVar::M_LANG_BILL};
    }

    // Becomes null by itself when the window is destroyed, whether by delete or by a deferred
    // deletion. TearDown and the exit test both depend on that.
    QPointer<TRef_Sys_Sql> screen;
};

}  // namespace

TEST_F(SettingsTest, OpensWithTheRowAndThePortFromTheCashDrawerFile)
{
    // The padded langque ' 1 ' must still select item 1, so the spaces around a stored choice do
    // not count. com_port is '0' here to differ from the port in the file below.
    folder->exec("update zelvosys set prefix5 = 'PO', prn_top = 12.5, prn_left = 3, "
                 "com_port = '0', line5 = '2', line1 = '1', view1 = '1', pos_print = '2', "
                 "line4 = '1', have_vat = '1', langque = ' 1 ', lang_bill = '2'");
    // The row and MCASHDRAWER both say 0 and the file says 3, so a 3 in the field can only come
    // from the file. The spaces and the line ending around it must be dropped.
    QFile f(folder->file("App_Cash.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 3 \r\n");
    f.close();
    myVar::MCASHDRAWER = "0";
    open();

    EXPECT_QSTRING_EQ("3", screen->Edit1->text());
    EXPECT_QSTRING_EQ("3", myVar::MCASHDRAWER);
    EXPECT_QSTRING_EQ("INVN", screen->Edit2->text());
    EXPECT_QSTRING_EQ("PONV", screen->Edit19->text());
    EXPECT_QSTRING_EQ("PO", screen->Edit18->text());
    EXPECT_QSTRING_EQ("12.5", screen->Edit12->text());
    EXPECT_QSTRING_EQ("3", screen->Edit13->text());
    // Pairs each group with its column's value set above, in this order: line5, line1, view1,
    // pos_print, line4, have_vat, langque, lang_bill. The stored digit is the item index, so line5
    // '2' selects item 2 of RadioGroup3.
    const struct {
        platform::RadioGroup* group;
        int item;
    } choices[] = {{screen->RadioGroup3, 2}, {screen->RadioGroup2, 1}, {screen->RadioGroup4, 1},
                   {screen->RadioGroup9, 2}, {screen->RadioGroup5, 1}, {screen->RadioGroup10, 1},
                   {screen->RadioGroup14, 1}, {screen->RadioGroup15, 2}};
    for (const auto& c : choices)
        EXPECT_EQ(c.item, c.group->itemIndex()) << c.group->objectName().toStdString();

    // Only the four document prefixes and the margins wait for Edit.
    for (QLineEdit* e : {screen->Edit2, screen->Edit3, screen->Edit9, screen->Edit11,
                         screen->Edit12, screen->Edit13})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    // These three take typing before Edit is pressed, but pressing Edit fills the controls from
    // the row again, so such early typing is lost.
    for (QLineEdit* e : {screen->Edit18, screen->Edit19, screen->Edit1})
        EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_TRUE(screen->SpeedButton3->isEnabled());
    EXPECT_FALSE(screen->SpeedButton8->isEnabled());
}

TEST_F(SettingsTest, SaveWritesTheRowTheCashDrawerFileAndTheLanguages)
{
    openForEdit();
    EXPECT_FALSE(screen->Edit2->isReadOnly());
    EXPECT_FALSE(screen->SpeedButton3->isEnabled());
    EXPECT_TRUE(screen->SpeedButton8->isEnabled());
    // SpeedButton2 closes the window. It is disabled during an edit, so a click on it cannot drop
    // unsaved changes.
    EXPECT_FALSE(screen->SpeedButton2->isEnabled());

    // One character here and six in the next field: the fifth and sixth prefixes are not held to
    // the four-byte rule of the first four.
    screen->Edit18->setText("P");
    screen->Edit19->setText("LONGER");
    // 50 is the top margin's upper limit and is itself allowed.
    screen->Edit12->setText("50");
    screen->Edit13->setText("7.25");
    screen->Edit1->setText("4");
    screen->RadioGroup3->setItemIndex(1);
    screen->RadioGroup2->setItemIndex(0);
    screen->RadioGroup4->setItemIndex(2);
    screen->RadioGroup9->setItemIndex(0);
    screen->RadioGroup5->setItemIndex(1);
    screen->RadioGroup10->setItemIndex(1);
    screen->RadioGroup14->setItemIndex(1);
    screen->RadioGroup15->setItemIndex(2);
    save();

    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("P", column("prefix5").toString());
    EXPECT_QSTRING_EQ("LONGER", column("prefix6").toString());
    EXPECT_EQ(50.0, column("prn_top").toDouble());
    EXPECT_EQ(7.25, column("prn_left").toDouble());
    EXPECT_QSTRING_EQ("real", folder->scalar("select typeof(prn_left) from zelvosys").toString());
    EXPECT_QSTRING_EQ("4", column("com_port").toString());
    EXPECT_QSTRING_EQ("4", cashFile().trimmed());
    const struct {
        const char* column;
        const char* value;
    } stored[] = {{"line5", "1"}, {"line1", "0"},    {"view1", "2"},    {"pos_print", "0"},
                  {"line4", "1"}, {"have_vat", "1"}, {"langque", "1"}, {"lang_bill", "2"}};
    for (const auto& s : stored)
        EXPECT_QSTRING_EQ(s.value, column(s.column).toString()) << s.column;
    EXPECT_QSTRING_EQ("1", myVar::M_LANGQUE);
    EXPECT_QSTRING_EQ("2", myVar::M_LANG_BILL);
    // The tax system copy follows only at the next start.
    EXPECT_QSTRING_EQ("0", myVar::MHAVE_VAT);

    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_TRUE(screen->Edit2->isReadOnly());
    EXPECT_TRUE(screen->SpeedButton3->isEnabled());
    EXPECT_FALSE(screen->SpeedButton8->isEnabled());

    // A screen opened afterwards speaks the new language.
    auto* office = new TRef_Office_Sql;
    EXPECT_QSTRING_EQ("Office Registration", office->windowTitle());
    delete office;
}

TEST_F(SettingsTest, TheFourDocumentPrefixesMustBeExactlyFourBytes)
{
    // "กขคง" is four characters but twelve bytes in UTF-8, three for each Thai letter, so its
    // refusal shows that characters are not what is counted. Digits alone, as in "0001", are
    // accepted.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"ABC", false}, {"ABCDE", false}, {"กขคง", false}, {"", false},
                 {"AB12", true}, {"0001", true}};
    for (const auto& c : cases) {
        for (const char* field : {"Edit2", "Edit3", "Edit9", "Edit11"}) {
            SCOPED_TRACE(QString("%1 in %2").arg(c.text, field).toStdString());
            openForEdit();
            const Snapshot before = snapshot();
            screen->findChild<QLineEdit*>(field)->setText(c.text);
            dialogs->clear();
            save();
            if (c.accepted) {
                EXPECT_EQ(QStringList{renumber}, dialogs->texts());
                EXPECT_EQ(Mode::Normal, screen->MPROCESS);
                // Puts the four prefixes back so that the next pass opens a window with the same
                // starting values, and its accepted prefix again counts as a change that brings
                // the renumbering notice.
                folder->exec("update zelvosys set prefix1 = 'INVN', prefix2 = 'INVV', "
                             "prefix3 = 'ORDN', prefix4 = 'ORDV'");
            } else {
                EXPECT_EQ(QStringList{prefixRefused}, dialogs->texts());
                EXPECT_EQ(before, snapshot());
                EXPECT_EQ(Mode::Edit, screen->MPROCESS);
                EXPECT_TRUE(screen->SpeedButton8->isEnabled());
            }
            delete screen;
        }
    }
}

TEST_F(SettingsTest, MarginsAndThePortAreCheckedBeforeAnythingIsWritten)
{
    // Screen language 1 makes the refusals English, as the table below expects.
    myVar::M_LANGQUE = "1";
    // The rows probe the edges: 50.01 is just over the top limit, 30 is the left limit and passes,
    // a decimal comma is refused, an empty field is not taken as zero, and spaces around " 50 "
    // are ignored. Accepted rows stay last: they store lang_bill '1', after which the choice made
    // in the loop would no longer be a change that a refused save could wrongly write.
    const struct {
        const char* top;
        const char* left;
        const char* port;
        const char* refusal;  // "" accepted
    } cases[] = {
        {"abc", "0", "0", "The top margin must be a number from 0.00 to 50.00"},
        {"", "0", "0", "The top margin must be a number from 0.00 to 50.00"},
        {"-1", "0", "0", "The top margin must be a number from 0.00 to 50.00"},
        {"50.01", "0", "0", "The top margin must be a number from 0.00 to 50.00"},
        {"0", "30.5", "0", "The left margin must be a number from 0.00 to 30.00"},
        {"0", "1,5", "0", "The left margin must be a number from 0.00 to 30.00"},
        {"0", "0", "x", "The cash drawer com port must be one digit, 0-9"},
        {"0", "0", "", "The cash drawer com port must be one digit, 0-9"},
        {"0.00", "30", "9", ""},
        {" 50 ", "0", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 / %2 / %3").arg(c.top, c.left, c.port).toStdString());
        openForEdit();
        const Snapshot before = snapshot();
        screen->Edit12->setText(c.top);
        screen->Edit13->setText(c.left);
        screen->Edit1->setText(c.port);
        // A valid change made beside the field under test. A refused save must leave it unwritten
        // too, which the snapshot shows, and an accepted save must store it.
        screen->RadioGroup15->setItemIndex(1);
        save();
        if (*c.refusal) {
            EXPECT_EQ(QStringList{c.refusal}, dialogs->texts());
            EXPECT_EQ(before, snapshot());
            EXPECT_EQ(Mode::Edit, screen->MPROCESS);
        } else {
            EXPECT_TRUE(dialogs->texts().isEmpty());
            EXPECT_QSTRING_EQ("1", column("lang_bill").toString());
            EXPECT_QSTRING_EQ(c.port, column("com_port").toString());
        }
        delete screen;
        dialogs->clear();
    }
}

TEST_F(SettingsTest, ARefusalIsThaiOnThaiAndLaoScreens)
{
    // Language 2 gets the same Thai text as language 0; the English refusals belong to language 1.
    for (const char* language : {"0", "2"}) {
        myVar::M_LANGQUE = language;
        openForEdit();
        screen->Edit12->setText("99");
        save();
        EXPECT_EQ(QStringList{"ระยะพิมพ์กั้นบนต้องเป็นตัวเลข 0.00-50.00"}, dialogs->texts());
        delete screen;
        dialogs->clear();
    }
}

TEST_F(SettingsTest, SettingsTheScreenDoesNotShowSurviveASave)
{
    folder->exec("update zelvosys set accessory_name = 'บังกะโล', type_vat = '1', "
                 "pos_chk_stk = '1', line6 = '2', hide_date = '1', fg_control = '1', "
                 "timmer = '5', relay_port = '3', skin_business = '2'");
    const QString hidden = "select quote(accessory_name)||quote(type_vat)||quote(pos_chk_stk)||"
                           "quote(line6)||quote(hide_date)||quote(fg_control)||quote(timmer)||"
                           "quote(relay_port)||quote(skin_business) from zelvosys";
    const QString before = folder->scalar(hidden).toString();
    openForEdit();
    // One visible change, so that the have_vat check proves the save wrote the row. Without it, a
    // save that did nothing would also leave the hidden columns as they were.
    screen->RadioGroup10->setItemIndex(1);
    save();
    EXPECT_QSTRING_EQ("1", column("have_vat").toString());
    EXPECT_QSTRING_EQ(before, folder->scalar(hidden).toString());
}

TEST_F(SettingsTest, AHiddenSettingChangedWhileTheWindowIsOpenSurvivesItsSave)
{
    openForEdit();
    // Changed after the window has read the row, so the window cannot know 9 and 4. A save that
    // wrote back a whole row read earlier would undo them.
    folder->exec("update zelvosys set timmer = '9', skin_business = '4'");
    screen->RadioGroup10->setItemIndex(1);
    save();
    EXPECT_QSTRING_EQ("1", column("have_vat").toString());
    EXPECT_QSTRING_EQ("9", column("timmer").toString());
    EXPECT_QSTRING_EQ("4", column("skin_business").toString());
}

TEST_F(SettingsTest, AStoredChoiceTheScreenCannotShowIsKeptUnlessTheUserChoosesAnother)
{
    // None of these has an item to select: RadioGroup14 has two items, so langque '2' is past its
    // last, and '7', null and 'x' match nothing either. Each group then stands at -1, which a save
    // must take as "leave the column alone" and not store as a choice.
    folder->exec("update zelvosys set langque = '2', line5 = '7', view1 = null, line1 = 'x'");
    myVar::M_LANGQUE = "2";
    openForEdit();
    EXPECT_EQ(-1, screen->RadioGroup14->itemIndex());
    EXPECT_EQ(-1, screen->RadioGroup3->itemIndex());
    EXPECT_EQ(-1, screen->RadioGroup4->itemIndex());
    EXPECT_EQ(-1, screen->RadioGroup2->itemIndex());
    save();
    EXPECT_QSTRING_EQ("2", column("langque").toString());
    EXPECT_QSTRING_EQ("7", column("line5").toString());
    EXPECT_TRUE(column("view1").isNull());
    EXPECT_QSTRING_EQ("x", column("line1").toString());
    EXPECT_QSTRING_EQ("2", myVar::M_LANGQUE);

    // A second edit in the same window: once the user picks an item, that choice replaces the
    // stored value, 7 becoming 1 in line5, and the running language follows langque.
    screen->SpeedButton3Click();
    screen->RadioGroup14->setItemIndex(0);
    screen->RadioGroup3->setItemIndex(1);
    save();
    EXPECT_QSTRING_EQ("0", column("langque").toString());
    EXPECT_QSTRING_EQ("1", column("line5").toString());
    EXPECT_QSTRING_EQ("0", myVar::M_LANGQUE);
}

TEST_F(SettingsTest, TheRenumberingWarningFollowsAChangedPrefixInTheSameWindow)
{
    openForEdit();
    save();
    EXPECT_TRUE(dialogs->texts().isEmpty());

    screen->SpeedButton3Click();
    screen->Edit9->setText("BUY1");
    save();
    EXPECT_EQ(QStringList{renumber}, dialogs->texts());
    EXPECT_QSTRING_EQ("BUY1", column("prefix3").toString());

    // The window compares with the prefixes it first read.
    dialogs->clear();
    // Nothing is typed in this edit, and the field and the row both hold BUY1. The notice still
    // comes, because the comparison is not with the row as it stands now.
    screen->SpeedButton3Click();
    save();
    EXPECT_EQ(QStringList{renumber}, dialogs->texts());

    // A window opened now reads BUY1 as its starting value.
    delete screen;
    dialogs->clear();
    openForEdit();
    save();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(SettingsTest, EditAndCancelFillTheControlsFromTheRowAgain)
{
    // Language 2 shows no message on cancel, hence the empty list.
    const struct {
        const char* language;
        QStringList shown;
    } cases[] = {{"0", {"ข้อมูล ถูกยกเลิก... "}}, {"1", {"Ignore... "}}, {"2", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        myVar::M_LANGQUE = c.language;
        open();
        // A change made before Edit is discarded by Edit.
        screen->RadioGroup15->setItemIndex(2);
        screen->Edit18->setText("typed");
        screen->SpeedButton3Click();
        EXPECT_EQ(0, screen->RadioGroup15->itemIndex());
        EXPECT_QSTRING_EQ("PONN", screen->Edit18->text());

        screen->RadioGroup10->setItemIndex(1);
        screen->Edit1->setText("5");
        // Cancel, the counterpart of Save. It restores the controls and ends the edit without
        // touching the row, so have_vat is still 0 below.
        screen->SpeedButton6->click();
        EXPECT_EQ(c.shown, dialogs->texts());
        EXPECT_EQ(0, screen->RadioGroup10->itemIndex());
        EXPECT_QSTRING_EQ("0", screen->Edit1->text());
        EXPECT_TRUE(screen->SpeedButton3->isEnabled());
        EXPECT_FALSE(screen->SpeedButton8->isEnabled());
        EXPECT_TRUE(screen->Edit2->isReadOnly());
        EXPECT_TRUE(screen->Edit12->isReadOnly());
        EXPECT_QSTRING_EQ("0", column("have_vat").toString());
        delete screen;
        dialogs->clear();
    }
}

TEST_F(SettingsTest, EditStartsFromTheRowAsStoredSoAChangeMadeElsewhereSurvives)
{
    open();
    // Written between opening and Edit, to columns this screen does show. The window opened with
    // older values for both, and its save must not bring those back.
    folder->exec("update zelvosys set lang_bill = '1', prefix2 = 'BBBB'");
    screen->SpeedButton3Click();
    screen->RadioGroup10->setItemIndex(1);
    save();
    EXPECT_QSTRING_EQ("1", column("have_vat").toString());
    EXPECT_QSTRING_EQ("1", column("lang_bill").toString());
    EXPECT_QSTRING_EQ("BBBB", column("prefix2").toString());
}

TEST_F(SettingsTest, RefreshReadsTheRowAgainInAnyMode)
{
    openForEdit();
    folder->exec("update zelvosys set prefix1 = 'NEW1', lang_bill = '1'");
    // Refresh replaces what the controls show with the stored row but does not end the edit: the
    // window stays in Edit mode.
    screen->SpeedButton11->click();
    EXPECT_QSTRING_EQ("NEW1", screen->Edit2->text());
    EXPECT_EQ(1, screen->RadioGroup15->itemIndex());
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
}

TEST_F(SettingsTest, AFailedUpdateReportsTheErrorAndChangesNothingElse)
{
    // raise(abort) makes SQLite fail the update with this message and undo the statement. The
    // trigger is in place before the window opens, so opening and Edit must get by without
    // updating the row.
    folder->exec("create trigger no_update before update on zelvosys "
                 "begin select raise(abort, 'settings are locked'); end");
    openForEdit();
    const Snapshot before = snapshot();
    screen->Edit1->setText("6");
    screen->RadioGroup14->setItemIndex(1);
    screen->RadioGroup15->setItemIndex(2);
    // Given before save(), because the error box opens and needs its answer inside that call.
    dialogs->answer(dialogs::mrOk);
    save();

    ASSERT_EQ(1, dialogs->texts().size());
    EXPECT_TRUE(dialogs->texts().first().contains("settings are locked"));
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().front().kind);
    EXPECT_EQ(before, snapshot());
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
}

TEST_F(SettingsTest, ThePortFieldShowsTheWholeFileAndTypingTakesOneCharacter)
{
    // A port the file holds wrongly is shown as it is and refused, not cut to
    // its first character and saved as another port.
    QFile f(folder->file("App_Cash.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12\r\n");
    f.close();
    openForEdit();
    // A maxLength of 1 on the field would not do: QLineEdit also cuts text set by code to that
    // length, so "12" would show as "1" and be saved as a valid port. The limit has to act on
    // typing alone.
    EXPECT_QSTRING_EQ("12", screen->Edit1->text());
    const Snapshot before = snapshot();
    save();
    EXPECT_EQ(QStringList{"ลิ้นชักเก็บเงิน COMPORT ต้องเป็นตัวเลขหนึ่งหลัก 0-9"}, dialogs->texts());
    EXPECT_EQ(before, snapshot());

    screen->Edit1->clear();
    screen->Edit1->setFocus();
    for (const char* key : {"4", "5"}) {
        // The character code of a digit equals its Qt key code, so key[0] serves as the key. The 4
        // is taken, and the 5 is dropped because the field already holds one character.
        QKeyEvent press(QEvent::KeyPress, key[0], Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(screen->Edit1, &press);
    }
    EXPECT_QSTRING_EQ("4", screen->Edit1->text());
}

TEST_F(SettingsTest, WithoutTheCashDrawerFileThePortComesFromTheRowAndSaveWritesTheFile)
{
    folder->exec("update zelvosys set com_port = '2'");
    QFile::remove(folder->file("App_Cash.txt"));
    myVar::MCASHDRAWER = "0";
    openForEdit();
    EXPECT_QSTRING_EQ("2", screen->Edit1->text());
    // Without the file, opening fills the field from the row but leaves the running port alone.
    // When the file exists, opening sets MCASHDRAWER from it as well.
    EXPECT_QSTRING_EQ("0", myVar::MCASHDRAWER);
    save();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_QSTRING_EQ("2", cashFile().trimmed());
}

// The file follows the row only once the row is stored: a file that cannot be
// replaced then (a folder in its place) is reported, and the row keeps what
// was saved.
TEST_F(SettingsTest, ACashDrawerFileThatCannotBeReplacedIsReportedAfterTheRowIsSaved)
{
    QFile::remove(folder->file("App_Cash.txt"));
    openForEdit();
    // Made only after Edit, so the window opened with the file simply missing and the folder is
    // met first by the save.
    QDir(folder->path()).mkdir("App_Cash.txt");
    screen->Edit1->setText("7");
    dialogs->answer(dialogs::mrOk);
    save();
    ASSERT_EQ(1, dialogs->texts().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().front().kind);
    EXPECT_TRUE(dialogs->texts().first().contains("App_Cash.txt"));
    EXPECT_QSTRING_EQ("7", column("com_port").toString());
    EXPECT_TRUE(QFileInfo(folder->file("App_Cash.txt")).isDir());
    // The row is stored by now, so the edit is over despite the error box. When the row itself
    // cannot be stored, the window stays in Edit mode.
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_TRUE(screen->SpeedButton3->isEnabled());
}

// A save whose commit fails (another desk is reading the file past the busy
// wait) stores nothing, and the cash-drawer file the cash drawer reads keeps
// its port.
TEST_F(SettingsTest, ACommitThatFailsLeavesTheCashDrawerFileAsItWas)
{
    openForEdit();
    const Snapshot before = snapshot();
    {
        // The reader's open transaction keeps the commit from writing.
        platform::Connection reader;
        reader.setDatabaseName(folder->databaseFile());
        reader.exec("begin");
        // In SQLite a plain begin takes no lock yet. Reading the first row takes the shared lock,
        // and the open transaction keeps it until the rollback below.
        reader.exec("select * from zelvosys").next();
        screen->Edit1->setText("6");
        screen->RadioGroup15->setItemIndex(2);
        // The save's connection opens now, with a short wait.
        platform::Connection::setBusyTimeout(200);
        dialogs->answer(dialogs::mrOk);
        save();
        reader.exec("rollback");
    }
    ASSERT_EQ(1, dialogs->texts().size());
    EXPECT_TRUE(dialogs->texts().first().contains("locked")) << dialogs->lastText().toStdString();
    EXPECT_EQ(before, snapshot());
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
}

// Another window saved settings while this one was being edited: what this
// edit left alone keeps that change, what it changed is written; the port
// file follows the row.
TEST_F(SettingsTest, AnEditWritesOverOnlyWhatItChanged)
{
    openForEdit();
    folder->exec("update zelvosys set prefix2 = 'OTHR', lang_bill = '1', prn_top = 20, "
                 "have_vat = '1', com_port = '5'");
    QFile f(folder->file("App_Cash.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("5\n");
    f.close();

    screen->Edit2->setText("MINE");
    screen->Edit13->setText("9");
    screen->RadioGroup5->setItemIndex(1);
    save();

    // prefix1 changed from INVN to MINE, so the notice is due, and no other dialog reports the
    // columns changed elsewhere.
    EXPECT_EQ(QStringList{renumber}, dialogs->texts());
    EXPECT_QSTRING_EQ("MINE", column("prefix1").toString());
    EXPECT_DOUBLE_EQ(9, column("prn_left").toDouble());
    EXPECT_QSTRING_EQ("1", column("line4").toString());
    EXPECT_QSTRING_EQ("OTHR", column("prefix2").toString());
    EXPECT_QSTRING_EQ("1", column("lang_bill").toString());
    EXPECT_DOUBLE_EQ(20, column("prn_top").toDouble());
    EXPECT_QSTRING_EQ("1", column("have_vat").toString());
    EXPECT_QSTRING_EQ("5", column("com_port").toString());
    // Edit1 was not touched after Edit read the older port, yet the file keeps 5: its content
    // comes from the saved row, not from the field. M_LANG_BILL below likewise takes the row's 1.
    EXPECT_QSTRING_EQ("5", cashFile().trimmed());
    EXPECT_QSTRING_EQ("1", myVar::M_LANG_BILL);
}

// The settings table could not be read as the window opened: Edit reads the
// row, and Save stores it under its establishment code.
TEST_F(SettingsTest, ARowThatCouldNotBeReadAtOpeningIsReadAtEdit)
{
    // With the table renamed, the select made on opening fails, and the window still opens after
    // its error box.
    folder->exec("alter table zelvosys rename to zelvosys_away");
    dialogs->answer(dialogs::mrOk);
    open();
    ASSERT_EQ(1, dialogs->texts().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().front().kind);
    dialogs->clear();

    // Still unreadable: Edit says so and the window is not editing.
    dialogs->answer(dialogs::mrOk);
    // Guarded as the event loop would do it, so an error that escapes the click becomes the error
    // box and does not end the test.
    dialogs::runGuarded([this] { screen->SpeedButton3->click(); });
    EXPECT_EQ(1, dialogs->texts().size());
    EXPECT_NE(Mode::Edit, screen->MPROCESS);
    EXPECT_FALSE(screen->SpeedButton8->isEnabled());
    dialogs->clear();

    folder->exec("alter table zelvosys_away rename to zelvosys");
    screen->SpeedButton3->click();
    EXPECT_QSTRING_EQ("INVN", screen->Edit2->text());
    screen->Edit18->setText("LATE");
    save();
    // No renumbering notice either: the prefixes first read at Edit are the starting values, so a
    // failed read on opening does not make them look changed.
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("LATE", column("prefix5").toString());
}

TEST_F(SettingsTest, CaptionsAndItemsAreEnglishOnAnEnglishScreenAndThaiOtherwise)
{
    const struct {
        const char* language;
        const char* window;
        const char* save;
        const char* portNote;
        QStringList billLanguages;
    } cases[] = {
        {"0", " ข้อมูลอ้างอิง ระบบ / สถานประกอบการ", "บัน&ทึก", "0-8   0=ไม่ใช้",
         {"1. ไทย", "2. English", "3. ລາວ"}},
        {"1", "Setting Registration", "Save", "1-8 ,or 0=Not Connect",
         {"Thai", "English", "Laos"}},
        {"2", " ข้อมูลอ้างอิง ระบบ / สถานประกอบการ", "บัน&ทึก", "0-8   0=ไม่ใช้",
         {"1. ไทย", "2. English", "3. ລາວ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        myVar::M_LANGQUE = c.language;
        open();
        EXPECT_QSTRING_EQ(c.window, screen->windowTitle());
        EXPECT_QSTRING_EQ(c.save, screen->SpeedButton8->text());
        EXPECT_QSTRING_EQ(c.portNote, screen->findChild<QLabel*>("Label20")->text());
        EXPECT_EQ(c.billLanguages, screen->RadioGroup15->items());
        // Only languages 0 and 1 can be picked here, which is why a stored langque of 2 selects no
        // item.
        EXPECT_EQ(2, screen->RadioGroup14->count());
        delete screen;
    }
}

TEST_F(SettingsTest, TheHelpPictureOpensTheHelpVideo)
{
    // The video must exist before the click, so the test stops here if it cannot be made. The path
    // is relative to the working folder, as is the one expected below.
    ASSERT_TRUE(makeHelpVideo("yv_ref_sys.mp4"));
    open();
    clickOn(screen->Image2);
    EXPECT_EQ(QStringList{"help_deraruvudar/yv_ref_sys.mp4"}, openedDocuments);
}

TEST_F(SettingsTest, ExitClosesAndFreesTheWindow)
{
    open();
    screen->SpeedButton2->click();
    // Closing only posts the deletion, and no event loop runs in the test, so it is carried out
    // here. The QPointer is null afterwards, and TearDown has nothing left to delete.
    runDeferredDeletes();
    EXPECT_TRUE(screen.isNull());
}
