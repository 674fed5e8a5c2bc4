// The establishment screen: it shows the settings row's identity and address,
// and writes them back after Edit and Save.

#include "test_support.h"
#include "screen_support.h"

#include "core/cRef_Office_Sql.h"
#include "core/myVar.h"
#include "platform/dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Each test drives a real window over the zelvosys row. The helpers look at the two sides
// separately: column reads the database, while editable, readOnly and buttonState read the
// widgets, so a test can tell what is shown from what is stored.
class OfficeTest : public ProgramTest {
protected:
    void TearDown() override
    {
        // The pointer is null when a test deleted the window or Exit freed it, and deleting null
        // does nothing. Deferred deletes run before the base teardown, so windows closed but not
        // yet destroyed are gone by then.
        delete screen;
        runDeferredDeletes();
        ProgramTest::TearDown();
    }

    // The pointer is overwritten, so a test that opens more than once has to delete the previous
    // window first.
    TRef_Office_Sql* open()
    {
        screen = new TRef_Office_Sql;
        screen->show();
        return screen;
    }

    QString column(const char* name) const
    {
        // A column name cannot be bound as an SQL parameter, so it is pasted into the text; pass
        // fixed names only. A NULL column reads as empty text.
        return folder->scalar(QStringLiteral("select %1 from zelvosys where of_id = 1")
                                  .arg(QLatin1String(name)))
            .toString();
    }

    // True only when all nine visible fields accept typing. It is not the opposite of readOnly:
    // with some fields open and others locked both return false, so a half-switched form fails
    // either check. The hidden Edit11 is left out.
    bool editable() const
    {
        for (QLineEdit* e : {screen->Edit1, screen->Edit2, screen->Edit3, screen->Edit4,
                             screen->Edit5, screen->Edit6, screen->Edit7, screen->Edit8,
                             screen->Edit9}) {
            if (e->isReadOnly())
                return false;
        }
        return true;
    }

    bool readOnly() const
    {
        for (QLineEdit* e : {screen->Edit1, screen->Edit2, screen->Edit3, screen->Edit4,
                             screen->Edit5, screen->Edit6, screen->Edit7, screen->Edit8,
                             screen->Edit9}) {
            if (!e->isReadOnly())
                return false;
        }
        return true;
    }

    // Edit, Refresh, Cancel, Save, Exit: which can be pressed.
    QString buttonState() const
    {
        // One digit per button in the listed order: 11001 means Edit, Refresh and Exit can be
        // pressed, 01110 means Refresh, Cancel and Save, with Exit locked during an edit.
        QString state;
        for (QPushButton* b : {screen->SpeedButton3, screen->SpeedButton11, screen->SpeedButton6,
                               screen->SpeedButton8, screen->SpeedButton2})
            state += b->isEnabled() ? '1' : '0';
        return state;
    }

    QPointer<TRef_Office_Sql> screen;
};

}  // namespace

TEST_F(OfficeTest, OpensReadOnlyOnTheSettingsRowWithTheLogo)
{
    folder->exec("update zelvosys set of_name = 'Sea View', of_taxid = '1234567890123', "
                 "of_add1 = '1 Beach Rd', of_add2 = 'Bophut', of_add4 = 'Surat Thani', "
                 "of_zip = '84320', of_tel = '077', of_fax = '078', of_email = 'a@b.c', of_no = '007'");
    open();

    const struct {
        QLineEdit* field;
        const char* text;
    } shown[] = {{screen->Edit1, "Sea View"}, {screen->Edit2, "1234567890123"},
                 {screen->Edit3, "1 Beach Rd"}, {screen->Edit4, "Bophut"},
                 {screen->Edit5, "Surat Thani"}, {screen->Edit6, "84320"},
                 {screen->Edit7, "077"}, {screen->Edit8, "078"}, {screen->Edit9, "a@b.c"},
                 {screen->Edit11, "007"}};
    for (const auto& s : shown)
        EXPECT_QSTRING_EQ(s.text, s.field->text()) << s.field->objectName().toStdString();
    // The establishment code is loaded into a hidden field, so it is carried without being shown.
    EXPECT_FALSE(screen->Edit11->isVisible());
    EXPECT_TRUE(readOnly());
    EXPECT_QSTRING_EQ("11001", buttonState());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_FALSE(screen->Image1->pixmap().isNull());
}

TEST_F(OfficeTest, SaveTrimsTheNameAndStoresEveryOtherFieldAsTyped)
{
    open();
    // A click does nothing on a disabled button, so this also needs Edit to be enabled; tests that
    // call SpeedButton3Click go straight to the handler.
    screen->SpeedButton3->click();
    EXPECT_TRUE(editable());
    EXPECT_QSTRING_EQ("01110", buttonState());

    screen->Edit1->setText("  Palm Lodge  ");
    screen->Edit2->setText(" 99 ");
    screen->Edit3->setText(" 5 Moo 2 ");
    screen->Edit4->setText("ต.บ่อผุด");
    screen->Edit5->setText("Krabi ");
    screen->Edit6->setText("81000");
    screen->Edit7->setText("075-1");
    screen->Edit8->setText("075-2");
    screen->Edit9->setText("x@y.z");
    screen->SpeedButton8->click();

    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("Palm Lodge", column("of_name"));
    EXPECT_QSTRING_EQ(" 99 ", column("of_taxid"));
    EXPECT_QSTRING_EQ(" 5 Moo 2 ", column("of_add1"));
    EXPECT_QSTRING_EQ("ต.บ่อผุด", column("of_add2"));
    EXPECT_QSTRING_EQ("Krabi ", column("of_add4"));
    EXPECT_QSTRING_EQ("81000", column("of_zip"));
    EXPECT_QSTRING_EQ("075-1", column("of_tel"));
    EXPECT_QSTRING_EQ("075-2", column("of_fax"));
    EXPECT_QSTRING_EQ("x@y.z", column("of_email"));
    EXPECT_EQ(1, folder->count("zelvosys"));

    // The screen shows the row again, read-only.
    EXPECT_QSTRING_EQ("Palm Lodge", screen->Edit1->text());
    EXPECT_TRUE(readOnly());
    EXPECT_QSTRING_EQ("11001", buttonState());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

TEST_F(OfficeTest, TheEstablishmentCodeIsWrittenBackAsRead)
{
    // A code with a leading zero shows that it stays text; as a number it would come back as 42.
    folder->exec("update zelvosys set of_no = '042'");
    open();
    screen->SpeedButton3Click();
    screen->Edit1->setText("Name");
    screen->SpeedButton8Click();
    EXPECT_QSTRING_EQ("042", column("of_no"));
}

TEST_F(OfficeTest, ANameOfBlanksOnlyIsSavedEmpty)
{
    open();
    screen->SpeedButton3Click();
    screen->Edit1->setText("   ");
    screen->SpeedButton8Click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_QSTRING_EQ("", column("of_name"));
}

TEST_F(OfficeTest, AnEmptyNameIsRefusedAndNothingIsWritten)
{
    const QString before = column("of_name");
    open();
    screen->SpeedButton3Click();
    screen->Edit1->setText("");
    screen->Edit3->setText("typed");
    screen->SpeedButton8Click();

    EXPECT_EQ(QStringList{"ไม่มีข้อมูลรหัส ... "}, dialogs->texts());
    EXPECT_QSTRING_EQ(before, column("of_name"));
    // The refusal leaves the edit open, so the user can type a name and save again.
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
    EXPECT_TRUE(editable());
    EXPECT_QSTRING_EQ("01110", buttonState());
}

TEST_F(OfficeTest, AFailedSaveWritesNothingAndKeepsTheTypedValues)
{
    // The two cases fail in different ways: the trigger makes the UPDATE itself raise an error,
    // while without a row of of_id 1 an UPDATE for that row succeeds in SQL and changes nothing.
    // Both have to end in the same message.
    const struct {
        const char* why;
        const char* arrange;
    } cases[] = {
        {"the update fails",
         "create trigger no_update before update on zelvosys begin select raise(abort, 'locked'); end"},
        {"the settings row is not there", "update zelvosys set of_id = 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        folder->exec(c.arrange);
        const QString before = folder->scalar("select of_name || of_add1 from zelvosys").toString();
        open();
        screen->SpeedButton3Click();
        screen->Edit1->setText("New name");
        screen->Edit3->setText("New street");
        screen->SpeedButton8Click();

        EXPECT_EQ(QStringList{"ไม่สามารถบันทึกได้ ..."}, dialogs->texts());
        EXPECT_QSTRING_EQ(before, folder->scalar("select of_name || of_add1 from zelvosys").toString());
        EXPECT_QSTRING_EQ("New name", screen->Edit1->text());
        EXPECT_QSTRING_EQ("New street", screen->Edit3->text());
        EXPECT_EQ(Mode::Edit, screen->MPROCESS);
        EXPECT_TRUE(editable());

        // Clean up for the next pass. The trigger must go before of_id is set back, because it
        // would abort that UPDATE too.
        delete screen;
        dialogs->clear();
        folder->exec("drop trigger if exists no_update");
        folder->exec("update zelvosys set of_id = 1");
    }
}

TEST_F(OfficeTest, CancelKeepsTheTypedTextsReadOnlyAndRefreshBringsBackTheRow)
{
    // Language 9 shows no message, but the cancel itself still has to take effect.
    const struct {
        const char* language;
        QStringList shown;
    } cases[] = {
        {"0", {"ข้อมูล ถูกยกเลิก... "}},
        {"1", {"Ignore... "}},
        {"2", {"ຊ້ອມຼລຸຼກຍກເລຶກ... "}},
        {"9", {}},
    };
    const QString stored = column("of_name");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        myVar::M_LANGQUE = c.language;
        open();
        screen->SpeedButton3Click();
        screen->Edit1->setText("typed");
        screen->SpeedButton6->click();

        EXPECT_EQ(c.shown, dialogs->texts());
        EXPECT_QSTRING_EQ("typed", screen->Edit1->text());
        EXPECT_TRUE(readOnly());
        EXPECT_QSTRING_EQ("11001", buttonState());
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
        EXPECT_QSTRING_EQ(stored, column("of_name"));

        // Cancel leaves the abandoned text on the screen; Refresh is what replaces it with the
        // stored name.
        screen->SpeedButton11->click();
        EXPECT_QSTRING_EQ(stored, screen->Edit1->text());
        delete screen;
        dialogs->clear();
    }
}

TEST_F(OfficeTest, EditStartsFromTheRowAsStoredSoAChangeMadeElsewhereSurvives)
{
    open();
    // The change falls between opening and Edit, so the fields are out of date until Edit reads
    // the row again.
    folder->exec("update zelvosys set of_tel = '02-changed', of_email = 'new@mail'");
    screen->SpeedButton3Click();
    EXPECT_QSTRING_EQ("02-changed", screen->Edit7->text());
    screen->Edit1->setText("Palm Lodge");
    screen->SpeedButton8Click();
    EXPECT_QSTRING_EQ("Palm Lodge", column("of_name"));
    EXPECT_QSTRING_EQ("02-changed", column("of_tel"));
    EXPECT_QSTRING_EQ("new@mail", column("of_email"));
}

// Another window saved the record while this one was being edited: the
// fields this edit left alone keep that change, those it changed are written.
TEST_F(OfficeTest, AnEditWritesOverOnlyWhatItChanged)
{
    open();
    screen->SpeedButton3Click();
    // This write comes after Edit has read the row, so the form holds older values. Telephone and
    // street were not touched in the form and must stay out of what Save writes; the name was
    // changed on both sides, and this edit wins.
    folder->exec("update zelvosys set of_name = 'Other Name', of_tel = '02-other', "
                 "of_add1 = 'Other street', of_no = 'X9'");
    screen->Edit1->setText("  Palm Lodge ");
    screen->Edit8->setText("02-fax");
    screen->SpeedButton8Click();

    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("Palm Lodge", column("of_name"));
    EXPECT_QSTRING_EQ("02-fax", column("of_fax"));
    EXPECT_QSTRING_EQ("02-other", column("of_tel"));
    EXPECT_QSTRING_EQ("Other street", column("of_add1"));
    EXPECT_QSTRING_EQ("X9", column("of_no"));
    // The form is filled again from the row after the save, which brings in the telephone number
    // from the other window.
    EXPECT_QSTRING_EQ("02-other", screen->Edit7->text());
}

// The settings table could not be read as the window opened: the window
// still opens, says so, and Edit reads the row before anything is typed.
TEST_F(OfficeTest, ARowThatCouldNotBeReadAtOpeningIsReadAtEdit)
{
    folder->exec("alter table zelvosys rename to zelvosys_away");
    // Queued before open, because the error box appears while the window is being opened.
    dialogs->answer(dialogs::mrOk);
    open();
    ASSERT_EQ(1, dialogs->texts().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().front().kind);
    EXPECT_TRUE(screen->Edit1->text().isEmpty());
    dialogs->clear();

    dialogs->answer(dialogs::mrOk);
    // The click runs under runGuarded, so that an error leaving the handler becomes a box. Edit
    // mode must not start, or the user would be typing over a row that was never read.
    dialogs::runGuarded([this] { screen->SpeedButton3->click(); });
    EXPECT_EQ(1, dialogs->texts().size());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_TRUE(readOnly());
    dialogs->clear();

    folder->exec("alter table zelvosys_away rename to zelvosys");
    const QString tel = column("of_tel");
    screen->SpeedButton3->click();
    EXPECT_QSTRING_EQ(tel, screen->Edit7->text());
    screen->Edit1->setText("Palm Lodge");
    screen->SpeedButton8Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("Palm Lodge", column("of_name"));
    EXPECT_QSTRING_EQ(tel, column("of_tel"));
}

TEST_F(OfficeTest, RefreshShowsTheRowAsStoredInAnyMode)
{
    open();
    screen->SpeedButton3Click();
    screen->Edit1->setText("typed");
    folder->exec("update zelvosys set of_name = 'changed elsewhere'");
    screen->SpeedButton11Click();
    EXPECT_QSTRING_EQ("changed elsewhere", screen->Edit1->text());
    // Refresh drops the typed text but does not end the edit, unlike Cancel, which ends it and
    // keeps the text.
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
}

TEST_F(OfficeTest, CaptionsAreEnglishOnAnEnglishScreenAndThaiOtherwise)
{
    // Language 2 takes the Thai captions on this screen. The district label and the tool tip are
    // the same in all three languages. The ampersand in the Thai caption marks the shortcut letter
    // and is part of what text() returns.
    const struct {
        const char* language;
        const char* window;
        const char* save;
        const char* province;
        const char* district;
    } cases[] = {
        {"0", " ข้อมูลอ้างอิง สถานประกอบการ", "&บันทึก", "จังหวัด", "ต./แขวง  -  อ./เขต"},
        {"1", "Office Registration", "Save", "Privince", "ต./แขวง  -  อ./เขต"},
        {"2", " ข้อมูลอ้างอิง สถานประกอบการ", "&บันทึก", "จังหวัด", "ต./แขวง  -  อ./เขต"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        myVar::M_LANGQUE = c.language;
        open();
        EXPECT_QSTRING_EQ(c.window, screen->windowTitle());
        EXPECT_QSTRING_EQ(c.save, screen->SpeedButton8->text());
        EXPECT_QSTRING_EQ(c.province, screen->findChild<QLabel*>("Label5")->text());
        EXPECT_QSTRING_EQ(c.district, screen->findChild<QLabel*>("Label4")->text());
        EXPECT_QSTRING_EQ("บันทึก", screen->SpeedButton8->toolTip());
        delete screen;
    }
}

TEST_F(OfficeTest, FieldsTakeAtMostTheirColumnsWidth)
{
    open();
    screen->SpeedButton3Click();
    const struct {
        QLineEdit* field;
        int limit;
    } cases[] = {{screen->Edit2, 13}, {screen->Edit3, 80}, {screen->Edit4, 80},
                 {screen->Edit5, 40}, {screen->Edit6, 5}};
    for (const auto& c : cases) {
        // QLineEdit cuts text set from code to its maximum length as well, and 100 characters
        // exceed the largest limit here, 80.
        c.field->setText(QString(100, 'x'));
        EXPECT_EQ(c.limit, c.field->text().size()) << c.field->objectName().toStdString();
    }
}

TEST_F(OfficeTest, EnterMovesAlongTheFieldsAndFromTheEmailBackToTheName)
{
    open();
    // A field reports hasFocus only in the active window, so the window has to be activated before
    // the focus can be followed.
    screen->activateWindow();
    QApplication::setActiveWindow(screen);
    const QList<QLineEdit*> order = {screen->Edit1, screen->Edit2, screen->Edit3,
                                     screen->Edit4, screen->Edit5, screen->Edit6,
                                     screen->Edit7, screen->Edit8, screen->Edit9};
    order.first()->setFocus();
    for (int i = 0; i < order.size(); ++i) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(order[i], &enter);
        // The remainder closes the ring: after the ninth field, index 8, (8 + 1) % 9 = 0 is the
        // name.
        EXPECT_TRUE(order[(i + 1) % order.size()]->hasFocus())
            << "after " << order[i]->objectName().toStdString();
    }
}

TEST_F(OfficeTest, TheLogoAndTheHelpPictureOpenTheHelpVideo)
{
    ASSERT_TRUE(makeHelpVideo("yv_ref_office.mp4"));

    open();
    clickOn(screen->Image1);
    clickOn(screen->Image2);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((QStringList{"help_deraruvudar/yv_ref_office.mp4",
                           "help_deraruvudar/yv_ref_office.mp4"}),
              openedDocuments);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(OfficeTest, AMissingHelpVideoIsReported)
{
    open();
    dialogs->answer(dialogs::mrOk);
    screen->Image1Click();
    EXPECT_TRUE(openedDocuments.isEmpty());
    EXPECT_EQ(QStringList{"เปิดไฟล์ไม่ได้ help_deraruvudar\\yv_ref_office.mp4"}, dialogs->texts());
}

TEST_F(OfficeTest, ExitClosesAndFreesTheWindow)
{
    open();
    screen->SpeedButton2->click();
    // Closing only schedules the deletion, so the deferred deletes have to run before the pointer
    // turns null.
    runDeferredDeletes();
    EXPECT_TRUE(screen.isNull());
}
