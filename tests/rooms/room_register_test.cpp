/*
 * Drives the room screen TRef_Accessory through its own buttons and fields and checks both what it
 * shows and what reaches the accessory table. A typical test prepares rows through folder, opens
 * the screen, makes a room current, starts an edit with SpeedButton3Click, alters fields and ends
 * with Button8Click to save or SpeedButton6Click to cancel. Notices are collected in dialogs,
 * where their texts are compared. Statements run through folder after open() play the part of
 * another window, because the screen goes on showing the rows it has already read. The last test
 * needs no window and checks how a room code becomes its slot number.
 */
#include "test_support.h"

#include "core/myVar.h"
#include "rooms/cRef_Accessory.h"
#include "rooms/room_rules.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QImage>
#include <QKeyEvent>
#include <memory>

// The delivered rooms are 0001..0500 (acc_index 1..500), their types taking
// turns STD, SUP, DLX, FAM; every room is free (fg_use "0").
class RoomRegisterTest : public ProgramTest {
protected:
    void TearDown() override
    {
        // The screen goes before the base fixture is torn down, so it does not outlive what that
        // fixture set up for it.
        screen.reset();
        ProgramTest::TearDown();
    }

    // Rows and language that the screen should start with must be set before this call. A second
    // call in the same test replaces the screen: the new one is built first, and the old one is
    // destroyed by the assignment.
    TRef_Accessory& open()
    {
        screen = std::make_unique<TRef_Accessory>();
        screen->show();
        return *screen;
    }

    QString code() const { return screen->Edit1->text(); }
    QVariant column(const QString& room, const QString& name) const
    {
        // The room is bound as a parameter, but a column name cannot be bound in SQL and is put
        // into the text instead. It must therefore be a plain column name written in the test.
        return folder->scalar(QString("select %1 from accessory where accessory_no = :r").arg(name),
                              {{":r", room}});
    }
    // Makes `room` current through the room finder, as a user does.
    void pick(const QString& room)
    {
        // The finder does not open while a room is edited, so an edit has to be saved or cancelled
        // before the next pick.
        screen->Button1Click();
        const int row = registers::locateExact(screen->Table1, 1, room);
        // A failed ASSERT leaves only this helper, not the test that called it; the test runs on
        // with the failure recorded.
        ASSERT_GE(row, 0) << room.toStdString();
        screen->DBGrid1->selectionModel()->setCurrentIndex(
            screen->Table1.index(row, 0), QItemSelectionModel::ClearAndSelect);
        screen->Button2Click();
        ASSERT_QSTRING_EQ(room, code());
    }
    // The slot is given apart from the code, so a test can store one that does not match it and
    // see whether a save corrects it. Prices 1 to 5 get the values 1 to 5.
    void addRoom(const QString& no, int index, const QString& type = "STD")
    {
        folder->exec("insert into accessory (acc_index, accessory_no, accessory_name, accessory_type, "
                     "accessory_detail, accessory_link, fg_use, acc_price1, acc_price2, acc_price3, "
                     "acc_price4, acc_price5) values (:i, :no, :name, :type, '', '', '0', 1, 2, 3, 4, 5)",
                     {{":i", index}, {":no", no}, {":name", "Room " + no}, {":type", type}});
    }
    // The type picker's row of a type code.
    void pickType(const QString& type)
    {
        // The picker opens only during an edit, so SpeedButton3Click must come first; otherwise
        // the next check fails.
        screen->Button3Click();
        ASSERT_TRUE(screen->Panel2->isVisible());
        const int row = registers::locateExact(screen->ListType, 0, type);
        ASSERT_GE(row, 0);
        // The row is found by the code in column 0, while the click goes to column 1 of that row.
        // A click anywhere in the row should choose its type.
        screen->DBGrid2CellClick(screen->ListType.index(row, 1));
    }

    std::unique_ptr<TRef_Accessory> screen;
};

TEST_F(RoomRegisterTest, OpensOnTheFirstRoomWithItsTypeNameAndPrices)
{
    open();
    EXPECT_QSTRING_EQ("0001", code());
    EXPECT_QSTRING_EQ("ห้อง 0001", screen->Edit2->text());
    EXPECT_QSTRING_EQ("ห้องมาตรฐาน", screen->Edit8->text());
    EXPECT_QSTRING_EQ("STD", screen->MACCESSORY_TYPE);
    // Edit3 to Edit7 hold acc_price1 to acc_price5 in order, so these three are prices 1, 2 and 4.
    EXPECT_QSTRING_EQ("800", screen->Edit3->text());
    EXPECT_QSTRING_EQ("1000", screen->Edit4->text());
    EXPECT_QSTRING_EQ("720", screen->Edit6->text());
    EXPECT_FALSE(screen->SpeedButton1->isVisible());
    EXPECT_FALSE(screen->SpeedButton4->isVisible());
    EXPECT_FALSE(screen->Panel3->isVisible());
    EXPECT_FALSE(screen->Panel2->isVisible());
    screen->DBNavigator1->next();
    EXPECT_QSTRING_EQ("0002", code());
    EXPECT_QSTRING_EQ("ห้องซูพีเรีย", screen->Edit8->text());
}

// Codes "0105" and "105" are different rooms but both read as slot 105. Each save must therefore
// find its row by the exact code text, not by the slot, or the second room's values would land on
// the first.
TEST_F(RoomRegisterTest, ASaveStoresTheSlotOfTheCodeAndTheEditedValues)
{
    addRoom("105", 0);
    // Both rooms start at slot 0, so the 105 found later can only come from the save.
    folder->exec("update accessory set acc_index = 0 where accessory_no = '0105'");
    open();
    for (const char* room : {"0105", "105"}) {
        SCOPED_TRACE(room);
        pick(room);
        screen->SpeedButton3Click();
        EXPECT_TRUE(screen->Edit1->isReadOnly());
        EXPECT_FALSE(screen->Edit2->isReadOnly());
        screen->Edit2->setText(QString("renamed %1").arg(room));
        screen->Memo1->setPlainText("sea view");
        screen->Edit9->setText("www.example.com/room");
        screen->Edit3->setText("999.5");
        // Zero is a valid price and must be stored as such, unlike an empty field, which is
        // refused.
        screen->Edit7->setText("0");
        screen->Button8Click();

        // On failure the notices that did appear are printed, which tells why the save was
        // refused.
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        EXPECT_EQ(105, column(room, "acc_index").toInt());
        EXPECT_QSTRING_EQ(QString("renamed %1").arg(room), column(room, "accessory_name").toString());
        EXPECT_QSTRING_EQ("sea view", column(room, "accessory_detail").toString());
        EXPECT_QSTRING_EQ("www.example.com/room", column(room, "accessory_link").toString());
        EXPECT_DOUBLE_EQ(999.5, column(room, "acc_price1").toDouble());
        EXPECT_DOUBLE_EQ(0, column(room, "acc_price5").toDouble());
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
        EXPECT_QSTRING_EQ(room, code());
        EXPECT_TRUE(screen->Edit2->isReadOnly());
        EXPECT_TRUE(screen->SpeedButton3->isEnabled());
    }
    // The 500 delivered rooms and the added one: both saves updated a row and inserted none.
    EXPECT_EQ(501, folder->count("accessory"));
    EXPECT_EQ(1, folder->count("accessory", "accessory_no = '0105'"));
}

// Another window changed the room after this list was read: the fields this
// edit left alone keep that change; those it changed win.
TEST_F(RoomRegisterTest, AnEditWritesOverOnlyWhatItChanged)
{
    open();
    const QString room = code();
    // Covers three cases at once. Price 2 and the detail change only here and must stay, the name
    // changes on both sides and the edit wins, and price 1 is changed only by the edit.
    folder->exec("update accessory set acc_price2 = 777, accessory_detail = 'garden view', "
                 "accessory_name = 'other window' where accessory_no = :r",
                 {{":r", room}});
    screen->SpeedButton3Click();
    screen->Edit2->setText("this window");
    screen->Edit3->setText("850");
    screen->Button8Click();

    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("this window", column(room, "accessory_name").toString());
    EXPECT_DOUBLE_EQ(850, column(room, "acc_price1").toDouble());
    EXPECT_DOUBLE_EQ(777, column(room, "acc_price2").toDouble());
    EXPECT_QSTRING_EQ("garden view", column(room, "accessory_detail").toString());
}

// The room type is kept the same way: another window's type survives an
// edit that left it alone, and a type picked in this edit is written.
TEST_F(RoomRegisterTest, AnEditKeepsATypeChangedElsewhereUnlessItPicksOne)
{
    open();
    const QString room = code();
    screen->SpeedButton3Click();
    // The type changes after the edit has begun, so the screen still holds the old one. Writing
    // that back with the new name would undo FAM.
    folder->exec("update accessory set accessory_type = 'FAM' where accessory_no = :r", {{":r", room}});
    screen->Edit2->setText("renamed");
    screen->Button8Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_QSTRING_EQ("renamed", column(room, "accessory_name").toString());
    EXPECT_QSTRING_EQ("FAM", column(room, "accessory_type").toString());

    // Picked again for the second half, in which both sides change the type: SUP from elsewhere,
    // DLX from the picker. The picked one must win.
    pick(room);
    screen->SpeedButton3Click();
    folder->exec("update accessory set accessory_type = 'SUP' where accessory_no = :r", {{":r", room}});
    pickType("DLX");
    screen->Button8Click();
    EXPECT_QSTRING_EQ("DLX", column(room, "accessory_type").toString());
}

// Two codes whose orders differ: as text "10" comes before "9", as slots 9 comes before 10. The
// list opens in text order and is in slot order after a save, although the order choice still
// stands at 0 and room 10 stays current.
TEST_F(RoomRegisterTest, AfterASaveTheListIsInSlotOrder)
{
    folder->exec("delete from accessory");
    addRoom("9", 9);
    addRoom("10", 10);
    open();
    EXPECT_QSTRING_EQ("10", code());  // by code: text order
    // Nothing is changed in this edit; the save alone brings the new order.
    screen->SpeedButton3Click();
    screen->Button8Click();
    EXPECT_EQ(0, screen->RadioGroup1->itemIndex());
    EXPECT_QSTRING_EQ("10", code());
    screen->DBNavigator1->first();
    EXPECT_QSTRING_EQ("9", code());
}

TEST_F(RoomRegisterTest, ACodeOrPriceThatIsNoNumberWritesNothingAndKeepsTheEdit)
{
    // Neither code is a decimal whole number, so no slot can be made from it. The stored slots 999
    // and 998 must survive the refused save.
    addRoom("A12", 999);
    addRoom("$1F", 998);
    open();
    struct Case { const char* room; int price; const char* text; QString message; };
    const QString failed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    // The price member counts from 0 while the notice counts from 1, so price 4 is Edit7 and is
    // reported as ราคา5. For A12 and $1F the text "1" equals the price addRoom stored, which
    // leaves the code as the only reason to refuse. An empty text, trailing letters and a
    // thousands separator all fail as prices.
    for (const Case& c : {Case{"A12", 0, "1", failed}, Case{"$1F", 0, "1", failed},
                          Case{"0007", 0, "", QStringLiteral("ตัวเลข...ไม่ถูกต้อง ราคา1")},
                          Case{"0007", 4, "12a", QStringLiteral("ตัวเลข...ไม่ถูกต้อง ราคา5")},
                          Case{"0007", 2, "1,000", QStringLiteral("ตัวเลข...ไม่ถูกต้อง ราคา3")}}) {
        SCOPED_TRACE(std::string(c.room) + " / " + c.text);
        dialogs->clear();
        pick(c.room);
        // Name and slot are read before the edit, so that the checks after the refused save
        // compare with the stored values and not with what the screen shows.
        const QString name = column(c.room, "accessory_name").toString();
        const int slot = column(c.room, "acc_index").toInt();
        screen->SpeedButton3Click();
        screen->Edit2->setText("changed");
        QLineEdit* prices[] = {screen->Edit3, screen->Edit4, screen->Edit5, screen->Edit6, screen->Edit7};
        prices[c.price]->setText(c.text);
        screen->Button8Click();

        EXPECT_EQ(QStringList{c.message}, dialogs->texts());
        EXPECT_QSTRING_EQ(name, column(c.room, "accessory_name").toString());
        EXPECT_EQ(slot, column(c.room, "acc_index").toInt());
        // A refused save leaves the edit open with the typed text and Save still usable, so the
        // user can correct it instead of starting over.
        EXPECT_EQ(Mode::Edit, screen->MPROCESS);
        EXPECT_TRUE(screen->Button8->isEnabled());
        EXPECT_QSTRING_EQ("changed", screen->Edit2->text());
        dialogs->clear();
        // Ends the edit so that the next round can use the finder. Cancelling shows a notice of
        // its own, which the clear at the start of the next round removes.
        screen->SpeedButton6Click();
    }
}

// The first save fails on the empty price 3. The second one follows without another
// SpeedButton3Click, which works only because the failed save stayed in edit mode and kept the new
// name.
TEST_F(RoomRegisterTest, AFailedSaveCanBeCorrectedAndSavedAgain)
{
    open();
    pick("0004");
    screen->SpeedButton3Click();
    screen->Edit2->setText("corrected");
    screen->Edit5->setText("");
    screen->Button8Click();
    EXPECT_EQ(QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ราคา3")}, dialogs->texts());
    screen->Edit5->setText("0");
    screen->Button8Click();
    EXPECT_QSTRING_EQ("corrected", column("0004", "accessory_name").toString());
    EXPECT_DOUBLE_EQ(0, column("0004", "acc_price3").toDouble());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

// A picked type changes the shown name and MACCESSORY_TYPE at once, but the table only on save.
// Cancel has to bring both back: room 0003 is the third in the turn of types, so it returns to
// DLX.
TEST_F(RoomRegisterTest, APickedTypeIsUndoneByCancelAndStoredBySave)
{
    open();
    pick("0003");
    EXPECT_QSTRING_EQ("ห้องดีลักซ์", screen->Edit8->text());
    screen->Button3Click();  // no picker in "normal"
    EXPECT_FALSE(screen->Panel2->isVisible());

    screen->SpeedButton3Click();
    pickType("FAM");
    EXPECT_QSTRING_EQ("ห้องครอบครัว", screen->Edit8->text());
    EXPECT_FALSE(screen->Panel2->isVisible());
    screen->SpeedButton6Click();
    EXPECT_QSTRING_EQ("ห้องดีลักซ์", screen->Edit8->text());
    EXPECT_QSTRING_EQ("DLX", screen->MACCESSORY_TYPE);
    EXPECT_QSTRING_EQ("0003", code());
    // The table is checked as well, since a pick written at once would go unnoticed if only the
    // screen were compared.
    EXPECT_QSTRING_EQ("DLX", column("0003", "accessory_type").toString());

    screen->SpeedButton3Click();
    pickType("FAM");
    screen->Button8Click();
    EXPECT_QSTRING_EQ("FAM", column("0003", "accessory_type").toString());
    EXPECT_QSTRING_EQ("ห้องครอบครัว", screen->Edit8->text());
}

TEST_F(RoomRegisterTest, ThePickerOpensOnTheRoomsTypeAndClosesWhenTheEditEnds)
{
    open();
    // The fourth room is the first FAM room in the turn of types.
    pick("0004");
    screen->SpeedButton3Click();
    screen->Button3Click();
    ASSERT_TRUE(screen->Panel2->isVisible());
    const QModelIndex own = screen->DBGrid2->currentIndex();
    ASSERT_TRUE(own.isValid());
    EXPECT_QSTRING_EQ("FAM", screen->ListType.record(own.row()).value("accessory_type").toString());
    // Enter on the grid keeps the room's type.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the result can be checked right away.
    QApplication::sendEvent(screen->DBGrid2, &enter);
    EXPECT_FALSE(screen->Panel2->isVisible());
    EXPECT_QSTRING_EQ("FAM", screen->MACCESSORY_TYPE);
    EXPECT_QSTRING_EQ("ห้องครอบครัว", screen->Edit8->text());

    // Saved with the picker still open: it closes, so that no type can be
    // chosen outside an edit and carried into the next one.
    screen->Button3Click();
    screen->Button8Click();
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_FALSE(screen->Panel2->isVisible());
    EXPECT_QSTRING_EQ("FAM", column("0004", "accessory_type").toString());
}

// Three types the name lookup must cope with: a code that is not in accessory_type, an empty one,
// and one with a quote in it. The first two show an empty name, and saving without a change must
// leave the stored code as it was in all three.
TEST_F(RoomRegisterTest, ARoomWithoutAKnownTypeShowsNoNameAndKeepsItsCode)
{
    folder->exec("update accessory set accessory_type = 'OLD' where accessory_no = '0001'");
    folder->exec("update accessory set accessory_type = '' where accessory_no = '0002'");
    // The doubled quote is SQL for a single one, so the stored code is O'K. A lookup that pasted
    // the code into its statement unescaped would break on it.
    folder->exec("insert into accessory_type values ('O''K', 'quoted')");
    folder->exec("update accessory set accessory_type = 'O''K' where accessory_no = '0003'");
    open();
    struct Case { const char* room; const char* type; const char* name; };
    for (const Case& c : {Case{"0001", "OLD", ""}, Case{"0002", "", ""}, Case{"0003", "O'K", "quoted"}}) {
        SCOPED_TRACE(c.room);
        pick(c.room);
        EXPECT_QSTRING_EQ(c.name, screen->Edit8->text());
        screen->SpeedButton3Click();
        screen->Button8Click();
        EXPECT_QSTRING_EQ(c.type, column(c.room, "accessory_type").toString());
    }
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// The edit began while the flag was "0". Saving must not write that older value back, or the room
// would be shown as free with a guest in it.
TEST_F(RoomRegisterTest, ASaveLeavesTheOccupationFlagOfTheStayScreen)
{
    open();
    pick("0005");
    screen->SpeedButton3Click();
    // A guest checks in to the room while it is being edited.
    folder->exec("update accessory set fg_use = '1' where accessory_no = '0005'");
    screen->Edit2->setText("edited");
    screen->Button8Click();
    EXPECT_QSTRING_EQ("edited", column("0005", "accessory_name").toString());
    EXPECT_QSTRING_EQ("1", column("0005", "fg_use").toString());
}

// Typed values belong to the current room, so moving the list during an edit could save them to
// another one. The finder, the order choice and the navigator are all held still until the edit
// ends.
TEST_F(RoomRegisterTest, NothingMovesTheListWhileARoomIsEdited)
{
    open();
    pick("0002");
    screen->Button1Click();  // the finder left open
    screen->SpeedButton3Click();
    EXPECT_FALSE(screen->Panel3->isVisible());
    EXPECT_FALSE(screen->RadioGroup1->isEnabled());
    EXPECT_FALSE(screen->Button1->isEnabled());
    EXPECT_FALSE(screen->DBNavigator1->isEnabled());
    screen->Edit2->setText("edited 0002");
    // A disabled control stops the user but not a call from code. These two calls go past that and
    // check that the screen itself leaves the list alone.
    screen->RadioGroup1->setItemIndex(1);
    screen->Button1Click();
    EXPECT_FALSE(screen->Panel3->isVisible());
    EXPECT_QSTRING_EQ("0002", code());
    EXPECT_QSTRING_EQ("edited 0002", screen->Edit2->text());
    screen->Button8Click();
    EXPECT_QSTRING_EQ("edited 0002", column("0002", "accessory_name").toString());
    // One room with the new name means the save hit no other row.
    EXPECT_EQ(1, folder->count("accessory", "accessory_name = 'edited 0002'"));
}

TEST_F(RoomRegisterTest, TheOrderChoiceShowsTheFirstRoomOfTheOrder)
{
    // Latin letters sort before the Thai text that the delivered names begin with, so this room
    // comes first by name.
    folder->exec("update accessory set accessory_name = 'A first' where accessory_no = '0300'");
    open();
    // Starts on a room that is first in neither order, so each change of order has to move the
    // list to be noticed.
    pick("0010");
    screen->RadioGroup1->setItemIndex(1);
    EXPECT_QSTRING_EQ("0300", code());
    EXPECT_QSTRING_EQ("A first", screen->Edit2->text());
    screen->RadioGroup1->setItemIndex(0);
    EXPECT_QSTRING_EQ("0001", code());
}

TEST_F(RoomRegisterTest, CancelStaysOnTheRoomAndUndoesTheTyping)
{
    open();
    pick("0042");
    screen->SpeedButton3Click();
    screen->Edit2->setText("typed");
    screen->Edit3->setText("1");
    screen->SpeedButton6Click();
    // Cancel shows exactly one notice; the room and its stored values are back after it.
    EXPECT_EQ(QStringList{"ข้อมูล ถูกยกเลิก... "}, dialogs->texts());
    EXPECT_QSTRING_EQ("0042", code());
    EXPECT_QSTRING_EQ("ห้อง 0042", screen->Edit2->text());
    EXPECT_QSTRING_EQ("1200", screen->Edit3->text());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_TRUE(screen->DBNavigator1->isEnabled());
}

// With no room to edit, the edit mode can still be entered. The save then answers with the notice
// for incomplete data and stays in the edit.
TEST_F(RoomRegisterTest, AnEmptyListCannotBeSaved)
{
    folder->exec("delete from accessory");
    open();
    screen->SpeedButton3Click();
    screen->Button8Click();
    EXPECT_EQ(QStringList{"ข้อมูลไม่ครบ ...."}, dialogs->texts());
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
}

TEST_F(RoomRegisterTest, TheRoomsPictureOrTempJpgIsShown)
{
    // Only 0002 gets a picture of its own, so 0001 falls back to temp.jpg with the "not found"
    // label and no dialog.
    writePicture(folder->file("picture/0002.jpg"), "red");
    open();
    EXPECT_QSTRING_EQ("ไม่พบรูป ...", screen->Label10->text());
    const QImage temp = screen->Image1->pixmap().toImage();
    ASSERT_FALSE(temp.isNull());

    screen->DBNavigator1->next();
    EXPECT_QSTRING_EQ("0002.jpg", screen->Label10->text());
    const QImage own = screen->Image1->pixmap().toImage();
    const QColor centre = own.pixelColor(own.width() / 2, own.height() / 2);
    // JPEG is lossy, so the centre is compared with limits instead of the exact red.
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(RoomRegisterTest, WithoutTempJpgTheErrorBoxNamesItAndTheFieldsAreFilled)
{
    ASSERT_TRUE(QFile::remove(folder->file("picture/temp.jpg")));
    // The answer is set before open() because the error box comes up while the first room is being
    // shown.
    dialogs->answer(dialogs::mrOk);
    open();
    ASSERT_EQ(1, dialogs->texts().size());
    EXPECT_TRUE(dialogs->shown().front().kind == dialogs::Kind::Error);
    EXPECT_TRUE(dialogs->lastText().contains("temp.jpg")) << dialogs->lastText().toStdString();
    EXPECT_QSTRING_EQ("ไม่พบรูป ...", screen->Label10->text());
    // The missing file must not stop the rest of the record from being filled in.
    EXPECT_QSTRING_EQ("0001", code());
    EXPECT_QSTRING_EQ("ห้องมาตรฐาน", screen->Edit8->text());
}

TEST_F(RoomRegisterTest, TheFinderMakesTheClickedRoomCurrentAndCloseOnlyHidesIt)
{
    myVar::M_LANGQUE = "1";
    open();
    screen->Button1Click();
    EXPECT_TRUE(screen->Panel3->isVisible());
    EXPECT_QSTRING_EQ("Id.", screen->Table1.headerData(1, Qt::Horizontal).toString());
    // A click on the seventh room's name.
    const QPoint at = screen->DBGrid1->visualRect(screen->Table1.index(6, 1)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A click is a press and a release. On release no button is held any more, so the buttons
        // argument is empty there.
        QMouseEvent click(type, at, screen->DBGrid1->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(screen->DBGrid1->viewport(), &click);
    }
    EXPECT_QSTRING_EQ("0007", code());
    EXPECT_QSTRING_EQ("ห้อง 0007", screen->Edit2->text());
    screen->Button2Click();
    EXPECT_FALSE(screen->Panel3->isVisible());
    EXPECT_QSTRING_EQ("0007", code());
}

// The name changed from outside makes a re-read visible: the old name must still be shown after
// the click. The type screen differs here, since its refresh does read again.
TEST_F(RoomRegisterTest, RefreshDoesNothing)
{
    open();
    folder->exec("update accessory set accessory_name = 'elsewhere' where accessory_no = '0001'");
    screen->SpeedButton11->click();
    EXPECT_QSTRING_EQ("ห้อง 0001", screen->Edit2->text());
}

TEST_F(RoomRegisterTest, CaptionsAreEnglishOnAnEnglishScreenAndThaiOtherwise)
{
    struct Case { const char* langque; const char* title; const char* code; const char* byCode; const char* close; };
    for (const Case& c : {Case{"0", " ห้องพัก", "รหัส", "โดยรหัส", "กลับ"},
                          Case{"1", "Room Type", "Room Id.", "Code", "Close"},
                          Case{"2", " ห้องพัก", "รหัส", "โดยรหัส", "กลับ"}}) {
        SCOPED_TRACE(c.langque);
        // Set before open(), since each round checks the captions of a newly built screen.
        myVar::M_LANGQUE = c.langque;
        open();
        EXPECT_QSTRING_EQ(c.title, screen->windowTitle());
        EXPECT_QSTRING_EQ(c.code, screen->findChild<QLabel*>("Label8")->text());
        EXPECT_QSTRING_EQ(c.byCode, screen->RadioGroup1->itemText(0));
        EXPECT_EQ(0, screen->RadioGroup1->itemIndex());
        EXPECT_QSTRING_EQ(c.close, screen->Button2->text());
        // The picker needs an edit to open, and its column heading is checked with it open.
        screen->SpeedButton3Click();
        screen->Button3Click();
        // The QString turns this into a comparison of text; two plain char pointers would be
        // compared by address.
        EXPECT_QSTRING_EQ(QString(c.langque) == "1" ? "Room Type" : "ประเภทห้องพัก",
                          screen->ListType.headerData(1, Qt::Horizontal).toString());
    }
}

TEST_F(RoomRegisterTest, TheHelpPictureOpensTheRoomVideo)
{
    open();
    screen->Image2->click();
    ASSERT_EQ(1, openedDocuments.size());
    // Only the end of the path is compared, so the test does not depend on the folder the program
    // runs in.
    EXPECT_TRUE(openedDocuments.front().endsWith("help_deraruvudar/yv_ref_room.mp4"))
        << openedDocuments.front().toStdString();
}

TEST_F(RoomRegisterTest, EnterLeadsThroughTheFieldsToSaveOnlyWhileEditing)
{
    open();
    // A widget has the focus only in the active window, so the window is activated and the events
    // are processed before any focus check.
    screen->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(screen.get(), QApplication::activeWindow());
    auto enterIn = [](QWidget* field) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
    };
    // Outside an edit, Enter in the last price field goes back to the code field and not to Save.
    screen->Edit7->setFocus();
    enterIn(screen->Edit7);
    EXPECT_TRUE(screen->Edit1->hasFocus());

    screen->SpeedButton3Click();
    EXPECT_TRUE(screen->Edit2->hasFocus());
    const QWidget* path[] = {screen->Memo1, screen->Edit9, screen->Edit3, screen->Edit4,
                             screen->Edit5, screen->Edit6, screen->Edit7, screen->Button8};
    for (const QWidget* next : path) {
        // Enter is sent to whichever field has the focus now, so each step starts where the one
        // before ended. One wrong step shows up in the checks that follow.
        enterIn(QApplication::focusWidget());
        EXPECT_EQ(next, QApplication::focusWidget()) << next->objectName().toStdString();
    }
    EXPECT_QSTRING_EQ("", screen->Memo1->toPlainText());  // Enter moved on, wrote no line
}

TEST_F(RoomRegisterTest, TheDescriptionHoldsAtMost250Characters)
{
    open();
    screen->SpeedButton3Click();
    // The text is put in at one go, so the limit has to cut a text that is already too long, 300
    // down to 250, and not merely refuse further keys.
    screen->Memo1->setPlainText(QString(300, 'x'));
    EXPECT_EQ(250, screen->Memo1->toPlainText().size());
}

// The plain routines, without a window.
TEST(RoomRules, TheSlotIsTheCodeReadAsADecimalWholeNumber)
{
    // Leading zeros are ignored and do not mean octal: "0105" is 105, not 69. Different codes can
    // therefore share a slot, as "0105" and "105" do, and a code of zeros gives 0.
    struct Case { const char* code; int slot; };
    for (const Case& c : {Case{"0105", 105}, Case{"105", 105}, Case{"1", 1}, Case{"00000", 0}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.slot, cRef_Accessory::roomSlot(c.code));
    }
    // Empty text, letters, hexadecimal spellings, fractions and inner blanks all throw instead of
    // giving part of a number. In a save, A12 and $1F end in the failure notice tested above.
    for (const char* bad : {"", "A12", "12A", "$1F", "0x1F", "1.5", "1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(cRef_Accessory::roomSlot(bad), platform::ConvertError);
    }
}
