// The booking screen, offscreen: its controls filled, its handlers called, its
// boxes answered by the dialog script, the database file inspected.

#include "core/myVar.h"
#include "file_lock.h"
#include "other_desk.h"
#include "window_picture.h"
#include "platform/dialogs.h"
#include "platform/conversions.h"
#include "platform/controls.h"
#include "platform/date_field.h"
#include "rooms/croom_booking.h"
#include "test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace croom_booking;

namespace {

// The message of Check when the nights are taken. Save meets the same clash with the question
// below instead, so the tests can tell which of the two handlers spoke.
const char* const THAI_RESERVED = "ห้องพักนี้ มีการจองอยู่แล้ว ไม่สามารถจองได้...";
const char* const THAI_SAVE_QUESTION =
    "ห้องพักไม่ว่าง  มีการจองในวันที่กำหนดนี้อยู่แล้ว... ต้องการบันทึกข้อมูลหรือไม่ ";

// Gives each test a fresh database folder, a scripted set of dialog answers and a fixed day. The
// screen is not made in SetUp: a test first inserts the rows it needs and then calls open with a
// language, since the screen reads both while it opens. Handlers are called directly, which also
// works for a button that is disabled, so a test can reach the checks inside Save.
class BookingScreenTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The fixed day makes stored dates predictable: a booking added in a test gets the
        // book_date 05/03/2026.
        convert::setToday(QDate(2026, 3, 5));
    }
    void TearDown() override
    {
        // The screen goes before the base class takes down what the screen uses. A test that never
        // opened one leaves the pointer null, and deleting null does nothing.
        delete screen;
        // An invalid date takes the fixed day away again, so it doesn't leak into other tests of
        // the same program run.
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }

    // Opens a booking screen in a screen language, as the menu does.
    Troom_booking* open(const char* langque = "0")
    {
        // The language is set before the screen is built, so the constructor and FormActivate both
        // see it. An earlier screen is not deleted here; a test that opens a second one must
        // delete the first or call reopen.
        myVar::M_LANGQUE = QString::fromLatin1(langque);
        screen = new Troom_booking;
        screen->FormActivate();
        return screen;
    }

    // Opens a new screen in place of the last, with no box shown yet: one
    // case of a table run over the screen languages.
    Troom_booking* reopen(const char* langque)
    {
        // The old screen goes first, as open overwrites the pointer. The boxes are cleared after
        // that, so the next case sees only its own messages.
        delete screen;
        dialogs->clear();
        return open(langque);
    }

    // Writes a booking straight into the table, past the checks of the screen, so clashing or
    // ended bookings can be set up too. The booker and the remark are made from the room and the
    // first night ("Booker of 0101", "remark 10/03/2026"), which lets a test recognise the row in
    // a field. An active value of "0" makes an ended booking.
    int addBooking(const QString& room, const QString& first, const QString& last,
                   const QString& active = "1", double commission = 0)
    {
        folder->exec("insert into h_booking_detail (room_no, mem_no, mem_name, book_date, "
                     "book_beg, book_end, fg_book, mem_com, book_rem, broker_no, broker_name) "
                     "values (:room, '0000001', 'Booker of ' || :room, '01/03/2026', :first, "
                     ":last, :active, :com, 'remark ' || :first, 'A01', 'Travel Co')",
                     {{":room", room}, {":first", first}, {":last", last}, {":active", active},
                      {":com", commission}});
        // The row just inserted is taken to have the highest number, which holds as long as no
        // other writer adds bookings in between.
        return folder->scalar("select max(book_id) from h_booking_detail").toInt();
    }

    // Takes the nights as dd/mm/yyyy and sets both date fields directly. It does not run Check, so
    // a test can move the nights after a Check and see what Save does with them.
    void setNights(const char* first, const char* last)
    {
        screen->DateTimePicker1->setDate(convert::StrToDate(QString::fromLatin1(first)));
        screen->DateTimePicker2->setDate(convert::StrToDate(QString::fromLatin1(last)));
    }

    // Add for a room with a booker typed in.
    void addFor(const char* room, const char* booker = "Somchai")
    {
        screen->Edit1->setText(QString::fromLatin1(room));
        // Add comes before the booker's name because it empties the booker's fields; a name set
        // earlier would be lost.
        screen->Button2Click();
        screen->Edit2->setText(QString::fromUtf8(booker));
    }

    // Loads the list with every booking of every room, ordered by number.
    void listEverything()
    {
        screen->RadioGroup5->setItemIndex(0);
        screen->RadioGroup3->setItemIndex(0);
        screen->RadioGroup2->setItemIndex(0);
        screen->Button12Click();
    }

    // The object name of the page in front: "TabSheet1" is the list, "TabSheet2" the entry page
    // and "find" the room list.
    QString currentPage() const { return screen->PageControl1->currentWidget()->objectName(); }

    // Reads one column of one booking back from the file, so a test sees what was stored and not
    // what the screen shows. A column name cannot be a bound value in SQL, so it is put into the
    // statement text; the number is bound.
    QString column(int bookId, const char* name)
    {
        return folder->scalar(QStringLiteral("select %1 from h_booking_detail where book_id = :id")
                                  .arg(QString::fromLatin1(name)),
                              {{":id", bookId}})
            .toString();
    }

    // The booking numbers in the order the list shows them, so that a comparison checks the filter
    // and the sorting at once.
    QStringList listedIds()
    {
        QStringList ids;
        auto* model = screen->DBGrid2->model();
        // The column is looked up by its field name, as the grid's visible order differs from the
        // model's. The cast needs the grid to stand directly on a QSqlQueryModel; with a proxy
        // model in between it would be wrong.
        const int col = static_cast<QSqlQueryModel*>(model)->record().indexOf("book_id");
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->index(row, col).data().toString();
        return ids;
    }

    // Null until open is called. The fixture owns it and deletes it in TearDown.
    Troom_booking* screen = nullptr;
};

TEST_F(BookingScreenTest, AddShowsTheRoomTheAutoBookerAndTheDisplayNumber)
{
    // The display number follows the highest one in h_booking: 00000007 gives 00000008, still
    // eight digits wide.
    folder->exec("insert into h_booking (mem_no) values ('00000007')");
    open();
    // The blanks around the code must be gone by the time it reaches the entry page.
    screen->Edit1->setText(" 0101 ");

    screen->Button2Click();

    EXPECT_QSTRING_EQ("TabSheet2", currentPage());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
    EXPECT_QSTRING_EQ("0101", screen->Edit3->text());
    EXPECT_QSTRING_EQ("ห้อง 0101", screen->Edit4->text());
    EXPECT_QSTRING_EQ("AUTO", screen->Edit5->text());
    EXPECT_QSTRING_EQ("00000008", screen->Edit6->text());
    EXPECT_QSTRING_EQ("สด", screen->Edit17->text());
    EXPECT_EQ(screen->RadioGroup1->itemIndex(), 1);
    EXPECT_TRUE(screen->Edit5->isReadOnly());
    EXPECT_TRUE(screen->Edit6->isReadOnly());
    // Save stays shut after Add; only a passed Check opens it.
    EXPECT_FALSE(screen->Button5->isEnabled());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(BookingScreenTest, AddWithoutARoomIsRefusedInEveryLanguage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "ต้องเลือกห้องก่อน..."},
        {"1", "Please Select room..."},
        {"2", "ຕ້ອງເລືອກຫ້ອງກ່ອນ..."},
    };
    for (const auto& [lang, message] : cases) {
        reopen(lang);
        // Blanks alone count as no room. The refusal must leave the list page in front and the
        // mode at Normal, as if Add had not been pressed.
        screen->Edit1->setText("  ");
        screen->Button2Click();
        EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(message)}) << lang;
        EXPECT_QSTRING_EQ("TabSheet1", currentPage());
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    }
}

TEST_F(BookingScreenTest, ABookingIsTakenCheckedSavedAndListed)
{
    // The agents are inserted in reverse, so finding Travel Co first in the box shows that the box
    // sorts them. The count of 3 is the two agents plus the empty entry at the top.
    folder->exec("insert into broker (broker_no, broker_name) values ('A02', 'Zed Tours'), "
                 "('A01', 'Travel Co')");
    // The highest customer code before the save. The new booker must get the next one, 0000042.
    folder->exec("insert into customer (cust_no, cust_name) values ('0000041', 'Old')");
    open();
    EXPECT_EQ(screen->edit18->count(), 3);
    EXPECT_QSTRING_EQ("", screen->edit18->itemText(0));
    EXPECT_QSTRING_EQ("Travel Co", screen->edit18->itemText(1));

    // The apostrophe would end a quoted SQL text early if the name were pasted into the statement,
    // so this name also checks how the save passes its values.
    addFor("0101", "Somchai O'Neil");
    screen->Edit7->setText("1 Moo 2");
    screen->Edit11->setText("053-111111");
    screen->Memo1->setPlainText("late");
    screen->edit18->setCurrentIndex(1);
    // The handler is called by hand because no drop-down list is closed here; it copies the chosen
    // agent's code into Edit19.
    screen->edit18CloseUp();
    EXPECT_QSTRING_EQ("A01", screen->Edit19->text());
    setNights("10/03/2026", "12/03/2026");

    screen->Button6Click();
    // Both the first and the last night count: the 10th, 11th and 12th make three.
    EXPECT_EQ(dialogs->texts(), QStringList{"3 คืน"});
    ASSERT_TRUE(screen->Button5->isEnabled());

    screen->Button5Click();

    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    // The code replaces "AUTO" only once the save has made the customer.
    EXPECT_QSTRING_EQ("0000042", screen->Edit5->text());
    ASSERT_EQ(folder->count("h_booking_detail"), 1);
    const int id = folder->scalar("select book_id from h_booking_detail").toInt();
    EXPECT_QSTRING_EQ("0101", column(id, "room_no"));
    EXPECT_QSTRING_EQ("0000042", column(id, "mem_no"));
    EXPECT_QSTRING_EQ("Somchai O'Neil", column(id, "mem_name"));
    EXPECT_QSTRING_EQ("05/03/2026", column(id, "book_date"));
    EXPECT_QSTRING_EQ("10/03/2026", column(id, "book_beg"));
    EXPECT_QSTRING_EQ("12/03/2026", column(id, "book_end"));
    EXPECT_QSTRING_EQ("A01", column(id, "broker_no"));
    EXPECT_QSTRING_EQ("Travel Co", column(id, "broker_name"));
    EXPECT_QSTRING_EQ("1", column(id, "fg_book"));
    EXPECT_QSTRING_EQ("late", column(id, "book_rem"));
    EXPECT_EQ(folder->count("customer", "cust_no = '0000042' and cust_name = 'Somchai O''Neil' "
                                        "and cust_add1 = '1 Moo 2' and cust_tel = '053-111111' "
                                        "and cust_group = 'B' and cust_cre = 'สด'"),
              1);
    // Button12 was not clicked here, so the save itself has to load the list with the new booking.
    EXPECT_EQ(listedIds(), QStringList{QString::number(id)});

    // Choosing the empty agent empties the code.
    screen->edit18->setCurrentIndex(0);
    screen->edit18CloseUp();
    EXPECT_QSTRING_EQ("", screen->Edit19->text());
}

TEST_F(BookingScreenTest, AClashDisablesSaveUntilTheNightsMoveAndSaveAsksBeforeSavingOverIt)
{
    addBooking("0101", "10/03/2026", "12/03/2026");
    open();
    addFor("0101");
    // The new booking starts on the 12th, the last night of the stored one. A booking holds its
    // last night too, so sharing that one night is already a clash; from the 13th the room is
    // free.
    setNights("12/03/2026", "14/03/2026");

    screen->Button6Click();
    EXPECT_FALSE(screen->Button5->isEnabled());
    EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(THAI_RESERVED)});

    setNights("13/03/2026", "14/03/2026");
    screen->Button6Click();
    EXPECT_TRUE(screen->Button5->isEnabled());
    EXPECT_QSTRING_EQ("2 คืน", dialogs->lastText());

    // The nights moved back onto the clash after Check: Save asks.
    setNights("12/03/2026", "14/03/2026");
    // The answer is put in the script before the click, because the box opens and is answered
    // inside Button5Click.
    dialogs->answer(dialogs::mrNo);
    screen->Button5Click();
    EXPECT_QSTRING_EQ(QString::fromUtf8(THAI_SAVE_QUESTION), dialogs->lastText());
    // After No there is still just the first booking, and the entry page stays open in Add mode so
    // the nights can be changed.
    EXPECT_EQ(folder->count("h_booking_detail"), 1);
    EXPECT_QSTRING_EQ("TabSheet2", currentPage());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);

    // Yes stores the booking over the clash: here the question is a warning and not a refusal.
    dialogs->answer(dialogs::mrYes);
    screen->Button5Click();
    EXPECT_EQ(folder->count("h_booking_detail", "book_beg = '12/03/2026'"), 1);
    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
}

TEST_F(BookingScreenTest, ARoomCodeWithNoRoomIsRefusedAtCheckAndAtSave)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "ไม่มีห้องพักหมายเลขนี้..."},
        {"1", "This Room No. does not exist..."},
        {"2", "ບໍ່ມີຫ້ອງພັກເລກນີ້..."},
    };
    for (const auto& [lang, message] : cases) {
        reopen(lang);
        addFor("9999");
        setNights("10/03/2026", "12/03/2026");

        screen->Button6Click();
        EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(message)}) << lang;
        EXPECT_FALSE(screen->Button5->isEnabled()) << lang;

        dialogs->clear();
        // Save is called although its button is disabled, to show that it looks for the room
        // itself and doesn't lean on an earlier Check.
        screen->Button5Click();
        EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(message)}) << lang;
        EXPECT_QSTRING_EQ("TabSheet2", currentPage());
        EXPECT_EQ(Mode::Add, screen->MPROCESS);
    }
    // The customer count matters as well: a refused save must not leave behind a customer made for
    // the booking.
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    EXPECT_EQ(folder->count("customer"), 0);
}

TEST_F(BookingScreenTest, SaveRefusesABookingWithoutTheBookersName)
{
    // Language, typed name and expected message. The second case types blanks, which must count as
    // no name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "", "ต้องใส่ชื่อผู้จองก่อน..."},
        {"1", "   ", "Please enter Cust name..."},
        {"2", "", "ຕ້ອງໃສ່ຊື່ຜູ້ຈອງກ່ອນ..."},
    };
    for (const auto& [lang, name, message] : cases) {
        reopen(lang);
        addFor("0101", name);
        setNights("10/03/2026", "12/03/2026");
        screen->Button6Click();
        // Check passed and showed its night count in some languages; it is cleared so only the
        // message of Save is compared.
        dialogs->clear();
        // The focus is put on another field first. Otherwise Edit2 might have it already and the
        // check below would prove nothing.
        screen->Edit7->setFocus();

        screen->Button5Click();

        EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(message)}) << lang;
        EXPECT_QSTRING_EQ("TabSheet2", currentPage());
        EXPECT_EQ(Mode::Add, screen->MPROCESS);
        // The screen is asked for its own focus widget because it is not shown here, and a hidden
        // window has no application-wide focus.
        EXPECT_EQ(screen->Edit2, screen->focusWidget()) << lang;
    }
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    EXPECT_EQ(folder->count("customer"), 0);
}

// Both desks checked the nights while they were free; the other desk saves
// first. The later desk's save meets the clash and asks, as for any clash.
TEST_F(BookingScreenTest, TwoDesksBookingOneNightAtOnceStoreItOnce)
{
    open();
    addFor("0101");
    setNights("10/03/2026", "12/03/2026");
    screen->Button6Click();
    ASSERT_TRUE(screen->Button5->isEnabled());
    dialogs->clear();
    OtherDesk other(folder->databaseFile());
    // The other desk has written its booking but not committed it. Its nights are the 12th and
    // 13th, so it shares the 12th with this desk's booking of the 10th to the 12th.
    other.holdWriteLock({"insert into h_booking_detail (room_no, mem_name, book_beg, book_end, fg_book) "
                         "values ('0101', 'Other desk', '12/03/2026', '13/03/2026', '1')"});
    // The commit comes while this desk's save is already waiting for the file. The save must
    // therefore look for clashes after it has got its turn; the result of the earlier Check is out
    // of date.
    other.commitWhenWaiting(screen->Database1);
    dialogs->answer(dialogs::mrNo);

    screen->Button5Click();

    ASSERT_TRUE(other.committed());
    EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(THAI_SAVE_QUESTION)});
    // The one booking is the other desk's. No customer exists either, so declining the question
    // took back everything the save had begun.
    EXPECT_EQ(folder->count("h_booking_detail"), 1);
    EXPECT_EQ(folder->count("customer"), 0);
    EXPECT_QSTRING_EQ("TabSheet2", currentPage());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
}

TEST_F(BookingScreenTest, AnOpenStayAroundTheNightsStopsCheckAndSave)
{
    // The stay runs from 1 to 31 March and encloses the nights wanted, with neither of its ends
    // inside them. A test that looked only for a start or an end between the 10th and the 12th
    // would miss it.
    folder->exec("insert into invoice (inv_no, accessory_no, time_begin, time_end, fg_clear) "
                 "values ('INV0100000001', '0101', '01/03/2026', '31/03/2026', '1')");
    open();
    addFor("0101");
    setNights("10/03/2026", "12/03/2026");

    screen->Button6Click();
    EXPECT_FALSE(screen->Button5->isEnabled());
    EXPECT_EQ(dialogs->texts(), QStringList{"ห้องใช้งานอยู่..."});

    // Save refuses by itself and with a wording of its own, unlike a clash with another booking,
    // where it asks and can go on.
    screen->Button5Click();
    EXPECT_QSTRING_EQ("ห้องนี้ใช้งานอยู่...", dialogs->lastText());
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    EXPECT_QSTRING_EQ("TabSheet2", currentPage());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
}

TEST_F(BookingScreenTest, ALastNightBeforeTheFirstIsRefusedAtCheckAndAtSave)
{
    open("1");
    addFor("0101");
    setNights("12/03/2026", "10/03/2026");

    screen->Button6Click();
    EXPECT_FALSE(screen->Button5->isEnabled());
    EXPECT_EQ(dialogs->texts(), QStringList{"The end night is before the start night..."});

    // Equal dates are allowed and make one night. This Check also opens Save again, before the
    // dates are turned round.
    setNights("10/03/2026", "10/03/2026");
    screen->Button6Click();
    EXPECT_QSTRING_EQ("1 Night", dialogs->lastText());
    // The order of the nights is broken after a passed Check, so Save has to compare them once
    // more.
    setNights("10/03/2026", "09/03/2026");
    screen->Button5Click();
    EXPECT_QSTRING_EQ("The end night is before the start night...", dialogs->lastText());
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    EXPECT_QSTRING_EQ("TabSheet2", currentPage());
}

TEST_F(BookingScreenTest, EditLoadsTheBookingAndEndingItKeepsItsCommissionAndDate)
{
    // This booking is inserted first and gets the lower number. The list is sorted by number, so
    // the booking under test stands in row 1, not in the row selected at first.
    addBooking("0102", "01/04/2026", "02/04/2026");
    const int id = addBooking("0101", "10/03/2026", "12/03/2026", "1", 7.5);
    open();
    listEverything();
    screen->DBGrid2->setCurrentIndex(screen->DBGrid2->model()->index(1, 0));

    screen->Button1Click();
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
    EXPECT_QSTRING_EQ(QString::number(id), screen->Edit6->text());
    EXPECT_QSTRING_EQ("0101", screen->Edit3->text());
    EXPECT_QSTRING_EQ("ห้อง 0101", screen->Edit4->text());
    EXPECT_QSTRING_EQ("Booker of 0101", screen->Edit2->text());
    EXPECT_QSTRING_EQ("remark 10/03/2026", screen->Memo1->toPlainText());
    EXPECT_QSTRING_EQ("Travel Co", screen->edit18->currentText());
    EXPECT_EQ(screen->DateTimePicker1->date(), QDate(2026, 3, 10));
    EXPECT_EQ(screen->DateTimePicker2->date(), QDate(2026, 3, 12));
    EXPECT_EQ(screen->RadioGroup1->itemIndex(), 1);
    EXPECT_FALSE(screen->Button5->isEnabled());

    // Cancelling the booking: status "0", Check, Save.
    screen->RadioGroup1->setItemIndex(0);
    screen->Button6Click();
    // The booking's own stored nights do not count against it, so Check gives the plain count of
    // three.
    EXPECT_EQ(dialogs->texts(), QStringList{"3 คืน"});
    screen->Button5Click();

    EXPECT_QSTRING_EQ("0", column(id, "fg_book"));
    // The commission and the booking date were not touched in the edit, so both must come through
    // the save unchanged; 05/03/2026 here would mean the date was written anew.
    EXPECT_DOUBLE_EQ(column(id, "mem_com").toDouble(), 7.5);
    EXPECT_QSTRING_EQ("01/03/2026", column(id, "book_date"));
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    // The save reloads the list, which would put the selection back at the top. The edited booking
    // must be the current row again.
    EXPECT_QSTRING_EQ(QString::number(id),
                      screen->DBGrid2->currentIndex().siblingAtColumn(0).data().toString());

    // An ended booking no longer clashes and is left out of the active list.
    addFor("0101");
    // The 11th lies inside the nights of the cancelled booking, so Check would shut Save if ended
    // bookings still counted.
    setNights("11/03/2026", "11/03/2026");
    screen->Button6Click();
    EXPECT_TRUE(screen->Button5->isEnabled());
    screen->Button4Click();
    // Index 1 leaves only active bookings in the list.
    screen->RadioGroup3->setItemIndex(1);
    screen->Button12Click();
    EXPECT_FALSE(listedIds().contains(QString::number(id)));
}

TEST_F(BookingScreenTest, AnEditedBookingNeverClashesWithItself)
{
    const int id = addBooking("0101", "10/03/2026", "14/03/2026");
    open("1");
    listEverything();
    screen->Button1Click();
    // The new nights, 11 to 15, overlap the booking's own old ones, 10 to 14. The clash search
    // must leave out the booking being edited, or every small move would be refused. The count is
    // 11, 12, 13, 14 and 15: five nights.
    setNights("11/03/2026", "15/03/2026");

    screen->Button6Click();
    EXPECT_EQ(dialogs->texts(), QStringList{"5 Night"});
    screen->Button5Click();  // no question: nothing else is booked
    EXPECT_QSTRING_EQ("15/03/2026", column(id, "book_end"));
}

TEST_F(BookingScreenTest, KeepingTheNightsOverAnotherBookingWarnsAndAsksBeforeSaving)
{
    const int id = addBooking("0101", "10/03/2026", "12/03/2026");
    // Two bookings of one room share the 11th and 12th, a state written directly into the table.
    // The first has the lower number and is the current row once the list is loaded.
    addBooking("0101", "11/03/2026", "13/03/2026");
    open("1");
    listEverything();
    screen->Button1Click();
    ASSERT_QSTRING_EQ(QString::number(id), screen->Edit6->text());
    screen->Memo1->setPlainText("changed remark");

    screen->Button6Click();
    // Since the nights are those already stored, Check only warns and still opens Save, unlike a
    // new booking on taken nights.
    EXPECT_EQ(dialogs->texts(), QStringList{"This Room is already booked ...but  date not change"});
    EXPECT_TRUE(screen->Button5->isEnabled());
    // This flag of the screen must be set after the warning, together with the opened Save button.
    EXPECT_TRUE(screen->GRANT_POST);

    dialogs->answer(dialogs::mrYes);
    screen->Button5Click();
    // The size is asserted before the second box is read by index. The first text is the warning
    // of Check, the second the question of Save.
    ASSERT_EQ(2, dialogs->texts().size()) << dialogs->texts().join(" | ").toStdString();
    EXPECT_QSTRING_EQ("This Room is Reserved... Confirm save Yes / No ", dialogs->texts().at(1));
    EXPECT_QSTRING_EQ("changed remark", column(id, "book_rem"));
}

TEST_F(BookingScreenTest, DeleteAsksFirstInEveryLanguage)
{
    // A null in declined marks the cases answered with Yes. They expect no second message, and the
    // booking gone from the table and the list.
    struct Case {
        const char* lang;
        dialogs::Result answer;
        const char* question;
        const char* declined;
    } cases[] = {
        {"0", dialogs::mrNo, "ต้องการลบข้อมูลนี้ ?", "ไม่ทำรายการลบข้อมูล ..."},
        {"1", dialogs::mrNo, "Confirm Delete ?", "Not delete Now ..."},
        {"2", dialogs::mrNo, "Confirm Delete ?", "Not delete Now ..."},
        {"2", dialogs::mrYes, "Confirm Delete ?", nullptr},
        {"0", dialogs::mrYes, "ต้องการลบข้อมูลนี้ ?", nullptr},
    };
    for (const Case& c : cases) {
        delete screen;
        dialogs->clear();
        const int id = addBooking("0101", "10/03/2026", "12/03/2026");
        open(c.lang);
        listEverything();
        // Bookings of declined cases stay in the table, so the list grows from case to case. The
        // one just added has the highest number and is therefore in the last row.
        screen->DBGrid2->setCurrentIndex(
            screen->DBGrid2->model()->index(screen->DBGrid2->model()->rowCount() - 1, 0));
        dialogs->answer(c.answer);

        screen->Button3Click();

        QStringList expected{QString::fromUtf8(c.question)};
        if (c.declined)
            expected << QString::fromUtf8(c.declined);
        EXPECT_EQ(dialogs->texts(), expected) << c.lang;
        EXPECT_EQ(folder->count("h_booking_detail", "book_id = :id", {{":id", id}}),
                  c.declined ? 1 : 0)
            << c.lang;
        // The list must follow the table without another Button12Click.
        EXPECT_EQ(listedIds().contains(QString::number(id)), c.declined != nullptr);
        EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    }
}

TEST_F(BookingScreenTest, ThePickedCustomerBecomesTheBookerWithoutChangingTheCustomer)
{
    folder->exec("insert into customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, "
                 "cust_zip, cust_tel, cust_fax, cust_email, cust_cre, cust_com) values "
                 "('0000001', 'Anan', '', '', '', '', '', '', '', 'สด', 0), "
                 "('0000002', 'Somsri', '9 Road', 'Soi 1', 'Lampang', '52000', '054-1', "
                 "'054-2', 'ss@example.com', '30 D.', 4)");
    open();
    addFor("0101", "typed");
    screen->Button8Click();
    ASSERT_TRUE(screen->Panel2->isVisibleTo(screen));
    // "Som" is only the beginning of a name. The key handler, which setText does not trigger,
    // looks up the first customer that fits and completes the text to "Somsri".
    screen->Edit15->setText("Som");
    screen->Edit15KeyPress();
    EXPECT_QSTRING_EQ("Somsri", screen->Edit15->text());

    screen->Button18Click();
    EXPECT_FALSE(screen->Panel2->isVisibleTo(screen));
    EXPECT_EQ(dialogs->texts(), QStringList{"ประเภทลูกค้าที่มีรายชื่อในทะเบียนลูกค้า..."});
    EXPECT_QSTRING_EQ("0000002", screen->Edit5->text());
    EXPECT_QSTRING_EQ("Somsri", screen->Edit2->text());
    EXPECT_QSTRING_EQ("9 Road", screen->Edit7->text());
    EXPECT_QSTRING_EQ("Soi 1", screen->Edit8->text());
    EXPECT_QSTRING_EQ("Lampang", screen->Edit9->text());
    EXPECT_QSTRING_EQ("52000", screen->Edit10->text());
    EXPECT_QSTRING_EQ("054-1", screen->Edit11->text());
    EXPECT_QSTRING_EQ("054-2", screen->Edit12->text());
    EXPECT_QSTRING_EQ("ss@example.com", screen->Edit16->text());
    EXPECT_QSTRING_EQ("30 D.", screen->Edit17->text());
    // The commission has no entry field, so it is kept in MCUST_COM until the save writes it to
    // mem_com.
    EXPECT_DOUBLE_EQ(screen->MCUST_COM, 4);

    // A second pick, cancelled, takes nothing.
    screen->Button8Click();
    screen->Button11Click();
    EXPECT_QSTRING_EQ("0000002", screen->Edit5->text());

    // The name is changed for this booking only: the booking stores the edited name while the
    // customer keeps "Somsri".
    screen->Edit2->setText("Somsri (edited)");
    setNights("10/03/2026", "11/03/2026");
    screen->Button6Click();
    screen->Button5Click();

    // Still the two customers from the start: a booker picked from the register has a code
    // already, so the save makes no new one as it does for "AUTO".
    EXPECT_EQ(folder->count("customer"), 2);
    EXPECT_QSTRING_EQ("Somsri",
                      folder->scalar("select cust_name from customer where cust_no = '0000002'")
                          .toString());
    const int id = folder->scalar("select book_id from h_booking_detail").toInt();
    EXPECT_QSTRING_EQ("0000002", column(id, "mem_no"));
    EXPECT_QSTRING_EQ("Somsri (edited)", column(id, "mem_name"));
    EXPECT_QSTRING_EQ("30 D.", column(id, "mem_cre"));
    EXPECT_DOUBLE_EQ(column(id, "mem_com").toDouble(), 4);
}

TEST_F(BookingScreenTest, AFailedSaveIsReportedAndLeavesNothingHalfWritten)
{
    // The trigger lets the customer be written and then makes the booking fail, which is the case
    // where half of a save could remain.
    folder->exec("create trigger refuse before insert on h_booking_detail "
                 "begin select raise(abort, 'bookings locked'); end");
    open("2");
    addFor("0101");
    setNights("10/03/2026", "11/03/2026");
    screen->Button6Click();
    EXPECT_TRUE(dialogs->texts().isEmpty());  // no night count on a Lao screen
    screen->Button5Click();

    EXPECT_EQ(dialogs->texts(), QStringList{"ໄມ່ສາມາຮຸບິນທຄກຊ້ອມຼລໄດ້ ລອງອີກຕຮິ້ງ,,,"});
    // No customer may be left over: customer and booking are stored together or not at all.
    // Otherwise each retry would add the same booker again.
    EXPECT_EQ(folder->count("customer"), 0);
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    // The booking stays as typed, so "try again" can be done.
    EXPECT_QSTRING_EQ("TabSheet2", currentPage());
    EXPECT_EQ(Mode::Add, screen->MPROCESS);
    EXPECT_QSTRING_EQ("Somchai", screen->Edit2->text());
    EXPECT_TRUE(screen->Button5->isEnabled());

    // With the trigger gone the same typed booking is saved without another Check, and makes one
    // customer, not two.
    folder->exec("drop trigger refuse");
    screen->Button5Click();
    EXPECT_EQ(folder->count("customer"), 1);
    EXPECT_EQ(folder->count("h_booking_detail"), 1);
    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

// Another window changed the booking after this list was read: what this
// edit left alone keeps that change; what it changed wins.
TEST_F(BookingScreenTest, AnEditWritesOverOnlyWhatItChanged)
{
    const int id = addBooking("0101", "10/03/2026", "11/03/2026");
    open("1");
    listEverything();
    screen->Button1Click();
    // There is one booking, so the update needs no condition. It changes the phone, the last night
    // and the name behind the back of the open edit.
    folder->exec("update h_booking_detail set mem_tel = '02-999', book_end = '13/03/2026', "
                 "mem_name = 'Other window'");
    screen->Edit2->setText("This window");
    screen->Button6Click();
    screen->Button5Click();

    // The name was changed on both sides and this edit wins. The phone and the last night were
    // left alone here, so the other window's 02-999 and 13/03/2026 stay, although this screen
    // still showed the old values.
    EXPECT_QSTRING_EQ("This window", column(id, "mem_name"));
    EXPECT_QSTRING_EQ("02-999", column(id, "mem_tel"));
    EXPECT_QSTRING_EQ("10/03/2026", column(id, "book_beg"));
    EXPECT_QSTRING_EQ("13/03/2026", column(id, "book_end"));
    EXPECT_QSTRING_EQ("remark 10/03/2026", column(id, "book_rem"));
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

TEST_F(BookingScreenTest, SavingABookingDeletedMeanwhileFailsAndCanBeCancelled)
{
    addBooking("0101", "10/03/2026", "11/03/2026");
    open("1");
    listEverything();
    screen->Button1Click();
    screen->Edit2->setText("Changed");
    // The row disappears while it is being edited. The update then finds nothing to change, which
    // has to be reported as a failed save and not pass as a success.
    folder->exec("delete from h_booking_detail");
    screen->Button6Click();
    dialogs->clear();
    screen->Button5Click();

    EXPECT_EQ(dialogs->texts(), QStringList{"Cannot save now...  Try again later..."});
    EXPECT_EQ(folder->count("h_booking_detail"), 0);
    EXPECT_EQ(Mode::Edit, screen->MPROCESS);
    // Cancel must work although the row to return to no longer exists; the clerk would otherwise
    // be stuck in Edit mode.
    screen->Button4Click();
    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
}

TEST_F(BookingScreenTest, TheListStartsOnTheFiltersOfTheLanguageAndFollowsThem)
{
    // The three bookings are not inserted in the order of their nights, so the lists expected
    // below can come only from the sorting and not from the numbers.
    const int active = addBooking("0101", "10/03/2026", "12/03/2026");
    const int ended = addBooking("0101", "01/03/2026", "02/03/2026", "0");
    const int other = addBooking("0102", "05/03/2026", "06/03/2026");

    open("0");
    EXPECT_EQ(screen->RadioGroup5->itemIndex(), 0);
    EXPECT_EQ(screen->RadioGroup3->itemIndex(), 1);
    EXPECT_EQ(screen->RadioGroup2->itemIndex(), 2);
    // Opening the screen sets the filters but reads no bookings; the list is filled by Button12.
    // Until then Edit and Delete have no row to work on and stay disabled.
    EXPECT_EQ(screen->DBGrid2->model()->rowCount(), 0);
    EXPECT_FALSE(screen->Button1->isEnabled());
    EXPECT_FALSE(screen->Button3->isEnabled());
    screen->Button12Click();
    // The Thai screen starts with active bookings only, sorted by first night: the 5th, then the
    // 10th. The ended booking of the 1st is left out.
    EXPECT_EQ(listedIds(), (QStringList{QString::number(other), QString::number(active)}));
    EXPECT_TRUE(screen->Button1->isEnabled());
    EXPECT_QSTRING_EQ("remark 05/03/2026", screen->Memo2->toPlainText());
    QHeaderView* header = screen->DBGrid2->horizontalHeader();
    auto* model = screen->DBGrid2->model();
    // logicalIndex turns a visible position into a model column, so these checks are about the
    // order the clerk sees, which is not the order of the query.
    EXPECT_QSTRING_EQ("เลขที่ห้อง",
                      model->headerData(header->logicalIndex(0), Qt::Horizontal).toString());
    EXPECT_QSTRING_EQ("ชื่อห้อง",
                      model->headerData(header->logicalIndex(4), Qt::Horizontal).toString());

    screen->Edit1->setText("0101");
    // Index 2 limits the list to the room typed in Edit1. Two bookings are of room 0101, but the
    // ended one is still filtered out, which leaves one.
    screen->RadioGroup5->setItemIndex(2);
    screen->RadioGroup2->setItemIndex(0);
    screen->Button12Click();
    EXPECT_EQ(listedIds(), QStringList{QString::number(active)});

    delete screen;
    open("1");
    EXPECT_EQ(screen->RadioGroup3->itemIndex(), 0);
    EXPECT_EQ(screen->RadioGroup2->itemIndex(), 2);
    EXPECT_EQ(screen->RadioGroup3->items(), (QStringList{"All", "Reserved"}));
    screen->Button12Click();
    // The English screen starts with "All", so the ended booking appears too, first because its
    // night is the earliest.
    EXPECT_EQ(listedIds(), (QStringList{QString::number(ended), QString::number(other),
                                        QString::number(active)}));
}

TEST_F(BookingScreenTest, TheRoomListPageChoosesTheRoom)
{
    addBooking("0005", "10/03/2026", "12/03/2026");
    addBooking("0101", "10/03/2026", "12/03/2026");
    open();
    // With the list limited to one room, the number of rows shows later whether choosing a room
    // has reloaded it.
    screen->RadioGroup5->setItemIndex(2);
    screen->Button13Click();
    EXPECT_QSTRING_EQ("find", currentPage());

    screen->Edit13->setText("ห้อง 000");
    screen->Edit13KeyPress();
    // The typed beginning fits several rooms; the search stops at the first and completes the text
    // to its name.
    EXPECT_QSTRING_EQ("ห้อง 0001", screen->Edit13->text());
    // Row 4 is the fifth room, 0005. Setting the row alone is not a click, so the click handler is
    // called to bring its name into the search text.
    screen->DBGrid1->setCurrentIndex(screen->DBGrid1->model()->index(4, 0));
    screen->DBGrid1CellClick();
    EXPECT_QSTRING_EQ("ห้อง 0005", screen->Edit13->text());

    screen->Button16Click();
    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
    EXPECT_QSTRING_EQ("0005", screen->Edit1->text());
    // Button12 was not clicked, so taking the room has to load the list itself. One of the two
    // bookings is of room 0005.
    EXPECT_EQ(listedIds().size(), 1);

    screen->Button13Click();
    // This button closes the page without taking a room, so the code chosen before must stay.
    screen->Button17Click();
    EXPECT_QSTRING_EQ("0005", screen->Edit1->text());
}

TEST_F(BookingScreenTest, CancelReturnsToTheEditedRowAndWritesNothing)
{
    addBooking("0101", "10/03/2026", "12/03/2026");
    const int second = addBooking("0102", "10/03/2026", "12/03/2026");
    open();
    listEverything();
    screen->DBGrid2->setCurrentIndex(screen->DBGrid2->model()->index(1, 0));
    screen->Button1Click();
    screen->Edit2->setText("not saved");
    // The selection is moved to the other row during the edit, so coming back to row 1 shows that
    // Cancel remembers the edited booking and doesn't just keep the current row.
    screen->DBGrid2->setCurrentIndex(screen->DBGrid2->model()->index(0, 0));

    screen->Button4Click();

    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_EQ(screen->DBGrid2->currentIndex().row(), 1);
    EXPECT_QSTRING_EQ("Booker of 0102", column(second, "mem_name"));
}

TEST_F(BookingScreenTest, AClickOnAnEmptyListSaysThereIsNoBooking)
{
    open("1");
    screen->DBGrid2CellClick();
    // This message is Thai on the English screen as well.
    EXPECT_EQ(dialogs->texts(), QStringList{"ไม่มีรายการจอง ..."});
}

TEST_F(BookingScreenTest, HelpOpensTheBookingVideo)
{
    documentsOpen = false;
    open();
    screen->Image1Click();
    ASSERT_EQ(1, openedDocuments.size());
    // Only the end of the path is compared, since the folder before it depends on where the
    // program runs.
    EXPECT_TRUE(openedDocuments[0].endsWith("help_deraruvudar/yv_booking.mp4"))
        << openedDocuments[0].toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(BookingScreenTest, CaptionsFollowTheScreenLanguage)
{
    // Each case names a control by its object name and gives the caption expected in one screen
    // language. Some controls keep a Thai or English caption on another language's screen, so a
    // caption cannot be worked out from the language alone.
    struct Case {
        const char* lang;
        const char* control;
        const char* caption;
    } cases[] = {
        {"0", "Button19", "พิมพ์ใบจอง"},
        {"1", "Button19", "Bill Reserv"},
        {"2", "Button19", "ພຶມໃບຈອງ"},
        {"1", "Button6", "Check Night"},
        {"2", "Button6", "ตรวจสอบ"},
        {"1", "Label27", "รหัสตัวแทน"},
        {"2", "Label27", "ລະຫັດຕັວແທນ"},
        {"2", "Button5", "Save"},
        {"1", "Button16", "Close"},
        {"2", "Button16", "กลับ ใช้ข้อมูลนี้"},
        {"2", "Button18", "ປຶດ"},
    };
    for (const Case& c : cases) {
        delete screen;
        open(c.lang);
        auto* control = screen->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_TRUE(control) << c.control;
        // Buttons and labels share no common base with a text, so each kind is asked separately. A
        // control of another kind would leave the text empty and fail the comparison.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.caption), text) << c.lang << " " << c.control;
    }
    // The last case of the table opened a Lao screen, and these two checks rely on it: a case
    // added at the end must be Lao too.
    EXPECT_QSTRING_EQ("ຈອງຫ້ອງພັກ", screen->windowTitle());
    EXPECT_EQ(screen->RadioGroup5->items(), (QStringList{"ທິ້ງຫມົດ", "Type", "NO."}));
}

TEST_F(BookingScreenTest, TheSlipPrintsTheCurrentBookingInTheBillLanguage)
{
    addBooking("0101", "10/03/2026", "12/03/2026");
    const int id = addBooking("0102", "14/03/2026", "15/03/2026");
    // The bill language differs from the screen language on purpose. The English title on the slip
    // of a Thai screen shows which of the two the print follows.
    myVar::M_LANG_BILL = "1";
    open("0");

    screen->Button19Click();  // the list is not loaded yet
    EXPECT_EQ(reports->count(), 0u);

    listEverything();
    // The second row is made current, so a slip that took the first booking would show room 0101,
    // which is ruled out below.
    screen->DBGrid2->setCurrentIndex(screen->DBGrid2->model()->index(1, 0));
    screen->Button19Click();

    ASSERT_EQ(reports->count(), 1u);
    EXPECT_EQ(reports->last().output, report::Output::ModalPreview);
    const QStringList texts = reports->texts();
    EXPECT_TRUE(texts.contains("Room reservation"));
    EXPECT_TRUE(texts.contains(QString::number(id)));
    EXPECT_TRUE(texts.contains("0102"));
    EXPECT_TRUE(texts.contains("Booker of 0102"));
    EXPECT_TRUE(texts.contains("14/03/2026"));
    EXPECT_FALSE(texts.contains("0101"));
}

TEST_F(BookingScreenTest, TheListPrintsWhatTheListShows)
{
    const int active = addBooking("0101", "10/03/2026", "12/03/2026");
    const int ended = addBooking("0102", "14/03/2026", "15/03/2026", "0");
    open("0");

    // The list prints even when empty, unlike the slip, which needs a booking and prints nothing
    // without one.
    screen->SpeedButton8Click();  // the list is not loaded yet: headings only
    ASSERT_EQ(reports->count(), 1u);
    EXPECT_TRUE(reports->last().capture.texts(report::Section::Detail).isEmpty());

    // The screen still has its starting filter, so the ended booking is not loaded and must be
    // missing from the print as well.
    screen->Button12Click();  // active bookings only
    screen->SpeedButton8Click();
    ASSERT_EQ(reports->count(), 2u);
    EXPECT_EQ(reports->last().output, report::Output::ModalPreview);
    const QStringList details = reports->last().capture.texts(report::Section::Detail);
    EXPECT_TRUE(details.contains(QString::number(active)));
    EXPECT_FALSE(details.contains(QString::number(ended)));
    EXPECT_TRUE(reports->texts().contains("เลขใบจอง"));
}

// The nights typed with the keys as the clerk types them, with or without
// "/", are the nights checked and stored; a night the calendar lacks is
// refused with the date message of the screen language and changes nothing.
TEST_F(BookingScreenTest, NightsTypedWithOrWithoutSlashesAreTheNightsBooked)
{
    // English comes last because the screen of the last case is used again after the loop, where
    // the night count is expected as "3 Night".
    const std::pair<const char*, const char*> refusals[] = {
        {"0", "ข้อมูล วันที่ ไม่ถูกต้อง ..."},
        {"2", "Date Error ..."},
        {"1", "Date Error ..."},
    };
    for (const auto& [lang, message] : refusals) {
        SCOPED_TRACE(lang);
        reopen(lang);
        // Real keys and real focus are needed here, so the screen is shown and made active; most
        // other tests do without.
        screen->show();
        screen->activateWindow();
        addFor("0101");
        // A date far from those typed later, so that a field which kept its old value is easy to
        // tell from one that took the new one.
        setNights("20/01/2027", "20/01/2027");
        screen->DateTimePicker2->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // February has no 31st day. Enter must show the message, keep the focus in the field and
        // leave the old date as it was, not move on to a day in March.
        QTest::keyClicks(screen->DateTimePicker2, QStringLiteral("31/02/2026"));
        QTest::keyClick(screen->DateTimePicker2, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(message)});
        EXPECT_EQ(screen->DateTimePicker2, QApplication::focusWidget());
        EXPECT_EQ(screen->DateTimePicker2->date(), QDate(2027, 1, 20));
    }

    // Retyped over the refused night, then the first night.
    dialogs->clear();
    // Eight digits without slashes are read as day, month and year: 12032026 becomes 12/03/2026.
    // Leaving the field, with no Enter, is enough to take them.
    QTest::keyClicks(screen->DateTimePicker2, QStringLiteral("12032026"));
    screen->DateTimePicker1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // A month of one digit is accepted and shown with two, 10/03/2026.
    QTest::keyClicks(screen->DateTimePicker1, QStringLiteral("10/3/2026"));
    QTest::keyClick(screen->DateTimePicker1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_QSTRING_EQ("10/03/2026", screen->DateTimePicker1->text());
    EXPECT_QSTRING_EQ("12/03/2026", screen->DateTimePicker2->text());
    screen->Button6Click();
    // The first field still held 20/01/2027 when the last night was set to an earlier date. The
    // single box shows that the order of the nights is judged at Check and not while they are
    // typed.
    EXPECT_EQ(dialogs->texts(), QStringList{"3 Night"});
    screen->Button5Click();
    const int id = folder->scalar("select book_id from h_booking_detail").toInt();
    EXPECT_QSTRING_EQ("10/03/2026", column(id, "book_beg"));
    EXPECT_QSTRING_EQ("12/03/2026", column(id, "book_end"));
}

}  // namespace

namespace {

// Adds to the booking fixture the return of the database waiting time, which its test shortens.
// The setting is shared by the whole program, so a forgotten short value would reach the tests
// that follow.
class LockedBookingTest : public BookingScreenTest {
protected:
    void TearDown() override
    {
        platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
        BookingScreenTest::TearDown();
    }
};

}  // namespace

// Add while another program holds the file: the screen says so and stays
// exactly as it was, with no field of the booking shown before; once the
// file is free, Add and Save make a new customer of the new booker, never
// the customer of the booking edited before.
TEST_F(LockedBookingTest, AnAddThatCannotReadTheFileLeavesTheScreenAsItWas)
{
    folder->exec("insert into customer (cust_no, cust_name) values ('0000001', 'Old Booker')");
    // addBooking gives the booking the customer code 0000001, the customer inserted just above.
    // That is the code that must not turn up on the new booking later.
    const int earlier = addBooking("0101", "20/03/2026", "21/03/2026");
    // A locked file now fails after a fifth of a second and not after the default wait. It is set
    // before the screen is opened.
    platform::Connection::setBusyTimeout(200);
    open("1");
    screen->show();
    listEverything();
    // Opening and cancelling an edit fills the entry page with the old booker's data. That is what
    // could show through, or be saved, if Add failed halfway.
    screen->Button1Click();  // the earlier booking on the entry page
    screen->Button4Click();  // and back
    ASSERT_EQ(Mode::Normal, screen->MPROCESS);
    screen->Edit1->setText("0102");
    // Taken after the room is typed and before the file is locked, so any later difference comes
    // from the failed Add.
    const QStringList before = pictureOfWindow(screen);

    FileLockedElsewhere lock(folder->databaseFile());
    screen->Button2Click();

    EXPECT_EQ(QStringList({"Cannot read the data now...  Try again later..."}), dialogs->texts());
    EXPECT_EQ(Mode::Normal, screen->MPROCESS);
    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
    EXPECT_EQ(before, pictureOfWindow(screen));

    lock.release();
    dialogs->clear();
    screen->Button2Click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_QSTRING_EQ("AUTO", screen->Edit5->text());
    // Name, address and phone must be empty after the second Add; the earlier booking had filled
    // at least the name.
    for (QLineEdit* field : {screen->Edit2, screen->Edit7, screen->Edit11})
        EXPECT_QSTRING_EQ("", field->text());
    screen->Edit2->setText("New Guest");
    setNights("10/03/2026", "11/03/2026");
    screen->Button6Click();
    dialogs->clear();
    screen->Button5Click();
    // The new guest gets 0000002, the code after the old booker's 0000001.
    EXPECT_EQ(1, folder->count("h_booking_detail", "mem_name = 'New Guest' and mem_no = '0000002'"));
    EXPECT_EQ(1, folder->count("customer", "cust_no = '0000002' and cust_name = 'New Guest'"));
    // The earlier booking must still belong to its own customer.
    EXPECT_QSTRING_EQ("0000001", column(earlier, "mem_no"));
}

// The booker's fields take what the customer register keeps, typed or
// pasted: a 300-character name, address and phone are cut at the
// register's lengths, in the booking and in the customer made of it.
TEST_F(BookingScreenTest, PastedBookerTextsAreCutAtTheCustomerRegistersLengths)
{
    open("1");
    // The name is left empty so that the paste into Edit2 starts from nothing, as in the other
    // fields.
    addFor("0101", "");
    // A Thai letter takes three bytes in UTF-8, so a limit counted in bytes would cut after fewer
    // letters than the lengths below.
    const QString longText = QString(300, QChar(0x0E01));  // Thai letters
    QApplication::clipboard()->setText(longText);
    // Each field with the length it may hold and the customer column it is saved to, so the same
    // table serves the check on the screen and the one in the file.
    const struct {
        QLineEdit* field;
        int length;
        const char* column;
    } fields[] = {{screen->Edit2, 80, "cust_name"}, {screen->Edit7, 80, "cust_add1"},
                  {screen->Edit8, 80, "cust_add2"}, {screen->Edit9, 80, "cust_add4"},
                  {screen->Edit10, 5, "cust_zip"},  {screen->Edit11, 25, "cust_tel"},
                  {screen->Edit12, 25, "cust_fax"}, {screen->Edit16, 25, "cust_email"}};
    for (const auto& f : fields) {
        f.field->setFocus();
        f.field->paste();
        EXPECT_EQ(f.length, f.field->text().size()) << f.column;
    }
    // Typing past the limit adds nothing.
    QTest::keyClicks(screen->Edit11, "123");
    EXPECT_QSTRING_EQ(longText.left(25), screen->Edit11->text());

    setNights("10/03/2026", "11/03/2026");
    screen->Button6Click();
    dialogs->clear();
    screen->Button5Click();
    ASSERT_EQ(1, folder->count("customer"));
    for (const auto& f : fields) {
        SCOPED_TRACE(f.column);
        EXPECT_QSTRING_EQ(longText.left(f.length),
                          folder->scalar(QStringLiteral("select %1 from customer").arg(QString::fromLatin1(f.column)))
                              .toString());
    }
    // The booking keeps its own copy of the booker's data, so name and phone are checked there
    // too.
    EXPECT_QSTRING_EQ(longText.left(80), folder->scalar("select mem_name from h_booking_detail").toString());
    EXPECT_QSTRING_EQ(longText.left(25), folder->scalar("select mem_tel from h_booking_detail").toString());
}

// Esc where the customer picker and the room list put the focus, their
// search texts, closes them as Esc in their lists does.
TEST_F(BookingScreenTest, EscInAPickersSearchTextClosesIt)
{
    open("1");
    addFor("0101");
    // A name typed before the picker opens; it must survive Esc, which closes the picker without
    // taking the selected customer.
    screen->Edit2->setText("Typed");
    screen->Button8Click();
    ASSERT_TRUE(screen->Panel2->isVisibleTo(screen));
    QTest::keyClick(screen->Edit15, Qt::Key_Escape);
    EXPECT_FALSE(screen->Panel2->isVisibleTo(screen));
    EXPECT_QSTRING_EQ("Typed", screen->Edit2->text());  // nothing taken

    // The control: Esc in the customer list closes it too.
    screen->Button8Click();
    QTest::keyClick(screen->DBGrid4, Qt::Key_Escape);
    EXPECT_FALSE(screen->Panel2->isVisibleTo(screen));

    // Back to the list page by Cancel, because the room list is opened from there.
    screen->Button4Click();
    screen->Edit1->setText("0102");
    screen->Button13Click();
    ASSERT_QSTRING_EQ("find", currentPage());
    QTest::keyClick(screen->Edit13, Qt::Key_Escape);
    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
    // Esc takes no room from the list, so the code typed before stays.
    EXPECT_QSTRING_EQ("0102", screen->Edit1->text());
    screen->Button13Click();
    QTest::keyClick(screen->DBGrid1, Qt::Key_Escape);
    EXPECT_QSTRING_EQ("TabSheet1", currentPage());
}

// Another desk saves a booking with a new customer while this desk adds
// one: Add and Check read the file meanwhile, Save waits for the other desk,
// and the new booker takes the next code after the other desk's customer.
TEST_F(BookingScreenTest, ABookingTakenWhileAnotherDeskSavesGetsACustomerOfItsOwn)
{
    open("1");
    OtherDesk other(folder->databaseFile());
    // The other desk's customer is written but not committed, so this desk cannot see it yet. Its
    // booking is of another room, so no clash comes into play.
    other.holdWriteLock({"insert into customer (cust_no, cust_name) values ('0000001', 'Other Booker')",
                         "insert into h_booking_detail (room_no, mem_no, mem_name, book_beg, book_end, fg_book) "
                         "values ('0101', '0000001', 'Other Booker', '20/03/2026', '21/03/2026', '1')"});
    addFor("0102", "Desk Booker");
    // The code stays open until the save. Fixing it at Add would give 0000001, the code the other
    // desk is about to commit.
    EXPECT_QSTRING_EQ("AUTO", screen->Edit5->text());
    setNights("10/03/2026", "11/03/2026");
    screen->Button6Click();
    ASSERT_TRUE(screen->Button5->isEnabled());
    dialogs->clear();
    other.commitWhenWaiting(screen->Database1);

    // The save waits until the other desk has committed and picks the code after that. It then
    // sees 0000001 and takes 0000002.
    screen->Button5Click();

    ASSERT_TRUE(other.committed());
    // The wait ends by itself within the allowed time, so the clerk is shown no message at all.
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(1, folder->count("h_booking_detail", "mem_name = 'Desk Booker' and mem_no = '0000002'"));
    EXPECT_EQ(1, folder->count("customer", "cust_no = '0000002' and cust_name = 'Desk Booker'"));
    EXPECT_EQ(1, folder->count("customer", "cust_no = '0000001' and cust_name = 'Other Booker'"));
}
