/*
 * Drives the room type screen Tref_room_type and compares its fields, mode and notices with the
 * accessory_type table. An added type goes from SpeedButton1Click through the code field, whose
 * leaving checks for duplicates, to Button8Click, which checks again and writes. A rename starts
 * with SpeedButton3Click and touches the name alone, and SpeedButton6Click drops either kind of
 * edit. Changes made through folder while the screen is open stand for another window. One test
 * also opens the room screen, to see what a deleted type leaves behind there.
 */
#include "test_support.h"

#include "core/myVar.h"
#include "rooms/cRef_Accessory.h"
#include "rooms/cref_room_type.h"

#include <QApplication>
#include <QKeyEvent>
#include <memory>

// The delivered types, in code order: DLX, FAM, STD, SUP.
class RoomTypeTest : public ProgramTest {
protected:
    void TearDown() override
    {
        // The screen is destroyed before the base fixture ends, as in the room tests.
        screen.reset();
        ProgramTest::TearDown();
    }

    Tref_room_type& open()
    {
        screen = std::make_unique<Tref_room_type>();
        screen->show();
        return *screen;
    }

    QString code() const { return screen->DBEdit1->text(); }
    QString nameOf(const QString& type) const
    {
        return folder->scalar("select accessory_type_name from accessory_type where accessory_type = :t",
                              {{":t", type}}).toString();
    }
    // Without a condition this counts the whole table, which tells whether a row was added or
    // lost.
    int types(const QString& where = QString(), const QVariantMap& params = {}) const
    {
        return folder->count("accessory_type", where, params);
    }
    void moveToCode(const QString& wanted)
    {
        screen->DBNavigator1->first();
        // Steps forward until the code matches, and stops on the last row so that a missing code
        // cannot loop for ever. The check after it then reports the code that was reached instead.
        while (code() != wanted && screen->currentRow() + 1 < screen->Table1.rowCount())
            screen->DBNavigator1->next();
        ASSERT_QSTRING_EQ(wanted, code());
    }

    std::unique_ptr<Tref_room_type> screen;
};

TEST_F(RoomTypeTest, OpensOnTheFirstTypeWithItsFieldsLocked)
{
    open();
    EXPECT_QSTRING_EQ("DLX", code());
    EXPECT_QSTRING_EQ("ห้องดีลักซ์", screen->DBEdit2->text());
    EXPECT_TRUE(screen->DBEdit1->isReadOnly());
    EXPECT_TRUE(screen->DBEdit2->isReadOnly());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
    EXPECT_FALSE(screen->Button8->isEnabled());
    screen->DBNavigator1->next();
    EXPECT_QSTRING_EQ("FAM", code());
}

TEST_F(RoomTypeTest, AddsATypeAndStandsOnIt)
{
    open();
    screen->SpeedButton1Click();
    EXPECT_QSTRING_EQ("", code());
    EXPECT_FALSE(screen->DBEdit1->isReadOnly());
    screen->DBEdit1->setText("EXE");
    // setText does not move the focus, so leaving the code field is called by hand.
    screen->DBEdit1Exit();
    EXPECT_TRUE(screen->Button8->isEnabled());
    screen->DBEdit2->setText("ห้องผู้บริหาร");
    screen->Button8Click();

    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("ห้องผู้บริหาร", nameOf("EXE"));
    EXPECT_EQ(5, types());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    // EXE sorts between DLX and FAM, so standing on it shows that the list looked for the new row
    // and did not just go to its first or last one.
    EXPECT_QSTRING_EQ("EXE", code());
    EXPECT_TRUE(screen->DBEdit1->isReadOnly());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
}

// Five characters are the limit: "VWXYZ1" loses its sixth. Blanks count as characters and are kept
// at both ends, so " PAD " is stored with all five.
TEST_F(RoomTypeTest, CodesUpToFiveCharactersAreStoredAsTyped)
{
    open();
    struct Case { const char* typed; const char* stored; };
    for (const Case& c : {Case{"ABCD", "ABCD"}, Case{"ABCDE", "ABCDE"}, Case{"VWXYZ1", "VWXYZ"},
                          Case{" PAD ", " PAD "}}) {
        SCOPED_TRACE(c.typed);
        screen->SpeedButton1Click();
        screen->DBEdit1->setText(c.typed);
        screen->DBEdit1Exit();
        screen->Button8Click();
        EXPECT_EQ(1, types("accessory_type = :t", {{":t", QString(c.stored)}}));
        EXPECT_QSTRING_EQ(c.stored, code());
    }
}

// Uses real focus changes instead of calling DBEdit1Exit. A taken code turns Save off and brings
// the focus back to the code field; leaving it again with a free code turns Save on. Nothing is
// written on the way, so there are still four types.
TEST_F(RoomTypeTest, ALeftCodeThatExistsTurnsSaveOffUntilAFreeCodeIsLeft)
{
    open();
    // Focus moves as it does for a user only in the active window.
    screen->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(screen.get(), QApplication::activeWindow());
    screen->SpeedButton1Click();
    ASSERT_TRUE(screen->DBEdit1->hasFocus());
    screen->DBEdit1->setText("STD");
    // Enter leaves the code field for the name field.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(screen->DBEdit1, &enter);
    ASSERT_QSTRING_EQ("รหัสข้อมูลซ้ำ ...", dialogs->lastText());
    EXPECT_FALSE(screen->Button8->isEnabled());
    EXPECT_TRUE(screen->DBEdit1->hasFocus());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);

    screen->DBEdit1->setText("std");  // codes differ by case
    dialogs->clear();
    screen->DBEdit2->setFocus();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_TRUE(screen->Button8->isEnabled());
    EXPECT_EQ(4, types());
}

TEST_F(RoomTypeTest, SaveRefusesACodeTakenSinceTheFieldWasLeft)
{
    open();
    screen->SpeedButton1Click();
    screen->DBEdit1->setText("NEW");
    screen->DBEdit1Exit();
    // The code was free when the field was left and is taken before the save. The check on leaving
    // is therefore not enough, and the save has to look again, or it would add a second NEW or
    // overwrite the other window's name.
    folder->exec("insert into accessory_type values ('NEW', 'from another window')");
    screen->DBEdit2->setText("mine");
    screen->Button8Click();

    EXPECT_QSTRING_EQ("รหัสข้อมูลซ้ำ ...", dialogs->lastText());
    EXPECT_EQ(1, types("accessory_type = 'NEW'"));
    EXPECT_QSTRING_EQ("from another window", nameOf("NEW"));
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
    EXPECT_QSTRING_EQ("NEW", code());
}

// The code field is not left here, so the save itself has to notice the empty code. Save stays on
// so that a code can still be entered.
TEST_F(RoomTypeTest, AnEmptyCodeIsRefusedAndNothingIsWritten)
{
    open();
    screen->SpeedButton1Click();
    screen->DBEdit2->setText("no code");
    screen->Button8Click();
    EXPECT_EQ(QStringList{"ไม่มีข้อมูลรหัสลูกค้า ... "}, dialogs->texts());
    EXPECT_EQ(4, types());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
    EXPECT_TRUE(screen->Button8->isEnabled());
}

TEST_F(RoomTypeTest, AnEmptyNameIsStored)
{
    open();
    screen->SpeedButton1Click();
    screen->DBEdit1->setText("NON");
    screen->DBEdit1Exit();
    screen->Button8Click();
    // In SQL a null does not equal '', so this also shows that the empty name is stored as empty
    // text and not as null.
    EXPECT_EQ(1, types("accessory_type = 'NON' and accessory_type_name = ''"));
}

TEST_F(RoomTypeTest, RenamingChangesOnlyTheNameOfTheEditedType)
{
    open();
    moveToCode("STD");
    screen->SpeedButton3Click();
    // The code is kept, so it is not offered for editing.
    EXPECT_TRUE(screen->DBEdit1->isReadOnly());
    EXPECT_FALSE(screen->DBEdit2->isReadOnly());
    screen->DBEdit2->setText("มาตรฐาน");
    screen->Button8Click();

    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_QSTRING_EQ("มาตรฐาน", nameOf("STD"));
    // DLX is the first row; its unchanged name shows that the update reached the edited type and
    // not the row the list opens on.
    EXPECT_QSTRING_EQ("ห้องดีลักซ์", nameOf("DLX"));
    EXPECT_EQ(4, types());
    EXPECT_QSTRING_EQ("STD", code());
    EXPECT_QSTRING_EQ("มาตรฐาน", screen->DBEdit2->text());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

TEST_F(RoomTypeTest, ARenameFindsACodeWithBlanksExactly)
{
    // A rename that trimmed the code before looking for it would find no row here.
    folder->exec("insert into accessory_type values (' VIP ', 'old')");
    open();
    moveToCode(" VIP ");
    screen->SpeedButton3Click();
    screen->DBEdit2->setText("new");
    screen->Button8Click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_QSTRING_EQ("new", nameOf(" VIP "));
    EXPECT_QSTRING_EQ(" VIP ", code());
}

// An update that matches no row is not an error to the database, so the screen has to treat it as
// a failed save itself. It must not put the deleted type back: three types remain, and the typed
// name stays in the field.
TEST_F(RoomTypeTest, ARenameOfATypeDeletedMeanwhileFailsAndKeepsTheEdit)
{
    open();
    moveToCode("FAM");
    screen->SpeedButton3Click();
    folder->exec("delete from accessory_type where accessory_type = 'FAM'");
    screen->DBEdit2->setText("family");
    screen->Button8Click();

    EXPECT_EQ(QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")}, dialogs->texts());
    EXPECT_EQ(3, types());
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
    EXPECT_TRUE(screen->Button8->isEnabled());
    EXPECT_QSTRING_EQ("family", screen->DBEdit2->text());
}

TEST_F(RoomTypeTest, DeletingATypeLeavesItsRoomsWithAnEmptyTypeName)
{
    open();
    moveToCode("STD");
    // The answer No comes first and must leave all four types; the same question is then answered
    // with Yes.
    dialogs->answer(dialogs::mrNo);
    screen->SpeedButton4Click();
    EXPECT_EQ(4, types());

    dialogs->answer(dialogs::mrYes);
    screen->SpeedButton4Click();
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((QStringList{"ต้องการลบข้อมูลนี้ ?", "ต้องการลบข้อมูลนี้ ?"}), dialogs->texts());
    EXPECT_EQ(0, types("accessory_type = 'STD'"));
    EXPECT_QSTRING_EQ("SUP", code());  // the last row
    // A quarter of the 500 rooms are STD. They keep the code although the type is gone.
    EXPECT_EQ(125, folder->count("accessory", "accessory_type = 'STD'"));

    // Room 0001 is one of them, so the room screen opens on a code it can find no name for and
    // leaves the name empty.
    TRef_Accessory rooms;
    rooms.show();
    EXPECT_QSTRING_EQ("0001", rooms.Edit1->text());
    EXPECT_QSTRING_EQ("", rooms.Edit8->text());
}

// With language "2" the delete question is English, while the captions of the same screen are
// Thai. The screen opens on DLX, so that is the row deleted.
TEST_F(RoomTypeTest, ADeleteOnALaoScreenAsksInEnglish)
{
    myVar::M_LANGQUE = "2";
    open();
    dialogs->answer(dialogs::mrYes);
    screen->SpeedButton4Click();
    EXPECT_QSTRING_EQ("Confirm Delete Yes or No ?", dialogs->lastText());
    EXPECT_EQ(0, types("accessory_type = 'DLX'"));
}

// Cancel goes to the last type, SUP, and not back to DLX, where the add began. Its notice depends
// on the language, and with "2" there is none.
TEST_F(RoomTypeTest, CancelShowsTheLastTypeAndItsNotice)
{
    struct Case { const char* langque; QStringList notices; };
    for (const Case& c : {Case{"0", {"ข้อมูล ถูกยกเลิก... "}}, Case{"1", {"Ignore... "}},
                          Case{"2", {}}}) {
        SCOPED_TRACE(c.langque);
        myVar::M_LANGQUE = c.langque;
        // Removes the notice of the round before, so each language is compared with its own list.
        dialogs->clear();
        open();
        screen->SpeedButton1Click();
        screen->DBEdit1->setText("ZZZ");
        screen->SpeedButton6Click();
        EXPECT_EQ(c.notices, dialogs->texts());
        EXPECT_QSTRING_EQ("SUP", code());
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
        EXPECT_TRUE(screen->DBEdit1->isReadOnly());
        EXPECT_EQ(4, types());
    }
}

// An edit can be started without a row, but its code is empty, so the save gives the same notice
// as an add without a code and inserts nothing.
TEST_F(RoomTypeTest, AnEmptyTableShowsEmptyFieldsAndEditCannotSave)
{
    folder->exec("delete from accessory_type");
    open();
    EXPECT_QSTRING_EQ("", code());
    screen->SpeedButton3Click();
    screen->DBEdit2->setText("x");
    screen->Button8Click();
    EXPECT_EQ(QStringList{"ไม่มีข้อมูลรหัสลูกค้า ... "}, dialogs->texts());
    EXPECT_EQ(0, types());
}

// FAM is not the first row, so the test sees both that the position is kept and that the name
// changed elsewhere is read again.
TEST_F(RoomTypeTest, RefreshReReadsTheRowsWhereTheListStands)
{
    open();
    moveToCode("FAM");
    folder->exec("update accessory_type set accessory_type_name = 'renamed elsewhere' where accessory_type = 'FAM'");
    screen->SpeedButton11Click();
    EXPECT_QSTRING_EQ("FAM", code());
    EXPECT_QSTRING_EQ("renamed elsewhere", screen->DBEdit2->text());
}

TEST_F(RoomTypeTest, CaptionsAreEnglishOnAnEnglishScreenAndThaiOtherwise)
{
    struct Case { const char* langque; const char* title; const char* save; const char* exit; const char* note; };
    // Language "2" gets the same Thai captions as "0"; only "1" is English.
    for (const Case& c : {Case{"0", " ประเภทห้องพัก", "บันทึก", "เ&ลิก", "( ไม่เกิน 3 หลัก )"},
                          Case{"1", "Room Type", "Save", "Exit", "Max 3 digits"},
                          Case{"2", " ประเภทห้องพัก", "บันทึก", "เ&ลิก", "( ไม่เกิน 3 หลัก )"}}) {
        SCOPED_TRACE(c.langque);
        myVar::M_LANGQUE = c.langque;
        open();
        EXPECT_QSTRING_EQ(c.title, screen->windowTitle());
        EXPECT_QSTRING_EQ(c.save, screen->Button8->text());
        EXPECT_QSTRING_EQ(c.exit, screen->SpeedButton2->text());
        EXPECT_QSTRING_EQ(c.note, screen->Label1->text());
    }
}
