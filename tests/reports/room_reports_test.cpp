// The room reports: room income, room use and the booking history. Their
// room and agent choices, the room-charge lines of the stays, the discounts
// and VAT, the bookings whose nights meet the period, the grid clicks,
// captions, print-outs in the bill language and the CSV file they share.

#include "app/cmain.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/date_field.h"
#include "report_fixture.h"
#include "reports/crbuy_sale_room.h"
#include "reports/croom_history.h"
#include "reports/croom_history_book.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QScreen>
#include <QTest>
#include <algorithm>

using namespace room_reports;
using crbuy_sale_room::Trbuy_sale_room;
using croom_history::Troom_history;
using croom_history_book::Troom_history_book;
using report::Section;
using reports::RoomScreen;

namespace {

// A stay: its header and its room-charge line.
struct Stay {
    // The number joins the header to its line and also carries the kind of document the tests rely
    // on: with MHAVE_VAT "0" the INVN1 numbers are listed, with "1" the INVV2 ones. A stay with
    // the wrong start drops out of the rows.
    QString inv_no;
    QString inv_date = QStringLiteral("05/03/2024");
    QString inv_time = QStringLiteral("10:00:00");
    QString room = QStringLiteral("101");
    QString room_name = QStringLiteral("Deluxe 101");
    QString time_begin = QStringLiteral("05/03/2024");
    // The dates and the quantity are independent. The defaults run from 05/03 to 06/03 while
    // nights is 2, so a test that needs the two to agree must set both.
    QString time_end = QStringLiteral("06/03/2024");
    // Held as a QVariant so that a test can store NULL as well as an empty code; the agent choices
    // have to treat both as no agent.
    QVariant broker_no = QStringLiteral("");
    QString cust_name = QStringLiteral("Somchai");
    QString sale_no = QStringLiteral("S01");
    QString sale_name = QStringLiteral("Malee");
    QString cust_no = QStringLiteral("C01");
    // Nothing here is calculated from anything else. The defaults fit together as 2 x 500 = 1000
    // without VAT; a test that changes price or tax must give total too, as 1000 + 70 = 1070. A
    // discount leaves total as it is, because the report subtracts it in its footer.
    double discount = 0;
    double nights = 2;
    double unit_price = 500;
    double price = 1000;
    double tax = 0;
    double total = 1000;
    QString of_no = QStringLiteral("000");
};

// A booking has no number of its own here. The table gives book_id in order of insertion, and
// tests that expect ids such as "1" and "2" depend on the order of their booking() calls.
struct Booking {
    QString room_no = QStringLiteral("101");
    // Both nights are dd/MM/yyyy texts and both count as part of the booking: one that ends on
    // 10/03 still meets a period of 10/03 alone. The empty defaults are no usable dates, so each
    // test gives both.
    QString book_beg{};
    QString book_end{};
    QVariant broker_no = QStringLiteral("");
    QString broker_name{};
    QString fg_book = QStringLiteral("1");
    QString mem_name = QStringLiteral("Somchai");
};

// The file names all three screens share: Thai screens ("0") write the first, English ones ("1")
// the second, and Lao ones ("2") neither. Since the name is shared, each export replaces that of
// another screen.
const QString THAI_FILE = QStringLiteral("สรุปการขายตามวันที่-เวลา และพนักงาน.csv");
const QString ENGLISH_FILE = QStringLiteral("Product_out_stock_by_Date_Time_Sale.csv");

// The fixture writes documents straight to the database, opens a real screen and reads back its
// rows, footer, prints and files. Rows exist only after process(), so a test sets its choices
// first, then processes, then checks.
class RoomReportTest : public ReportTest {
protected:
    // These settings are globals that outlast a test, and many tests change them halfway. Setting
    // them here gives each test the same start: no VAT, Thai screens and Thai print-outs.
    void SetUp() override
    {
        ReportTest::SetUp();
        // A fixed day keeps the results independent of the real date. It is also the default
        // document date and lies inside the default period, March 2024.
        convert::setToday(QDate(2024, 3, 5));
        myVar::MHAVE_VAT = QStringLiteral("0");
        myVar::MTYPE_VAT = QStringLiteral("0");
        myVar::M_LANGQUE = QStringLiteral("0");
        myVar::M_LANG_BILL = QStringLiteral("0");
    }

    // Writes one document as two records: a header in the sales book and a room-charge line, tied
    // by inv_no. The room goes to the header's accessory_no and to the line's pro_no, and the
    // amounts are repeated in both, because lines supply the Sum while headers supply the
    // discount.
    void stay(const Stay& s) const
    {
        testdocs::Header h = testdocs::stay(s.inv_no);
        h.of_no = s.of_no;
        h.inv_date = s.inv_date;
        h.inv_time = s.inv_time;
        h.accessory_no = s.room;
        h.time_begin = s.time_begin;
        h.time_end = s.time_end;
        h.cust_no = s.cust_no;
        h.cust_name = s.cust_name;
        h.sale_no = s.sale_no;
        h.sale_name = s.sale_name;
        h.broker_no = s.broker_no;
        // The names shift here: the header's total takes the price before VAT, and its sum_total
        // takes the stay's total with VAT. Swapping them would put VAT into the header's base
        // amount.
        h.total = s.price;
        h.discount = s.discount;
        h.tax = s.tax;
        h.sum_total = s.total;
        testdocs::addHeader(*folder, testdocs::Book::Sales, h);
        // pro_type 0 is what makes this the room-charge line. The reports list such lines and
        // leave out those of type 1, which serviceLine() writes.
        addSaleLine({.inv_no = s.inv_no, .pro_no = s.room, .pro_name = s.room_name,
                     .pro_qty = s.nights, .unit_price = s.unit_price, .price = s.price,
                     .tax = s.tax, .total = s.total, .of_no = s.of_no, .pro_type = 0,
                     .pro_unit = "night"});
    }

    // Adds a line to a document that stay() has already written, without touching the header's
    // amounts. With pro_type 1 it must stay out of the room reports: 200 with 14 VAT is stored as
    // 214, and none of it may reach their Sum or Tax.
    void serviceLine(const QString& invNo, double price, double tax) const
    {
        addSaleLine({.inv_no = invNo, .pro_no = "P01", .pro_name = "Laundry", .price = price,
                     .tax = tax, .total = price + tax, .pro_type = 1});
    }

    // Goes straight into the booking table, leaving book_id to the database. The fixed book_earn
    // of 500 is there on purpose for the footers: they expect five times 0.00, so an amount
    // leaking into the totals would show.
    void booking(const Booking& b) const
    {
        folder->insert("h_booking_detail", {{"room_no", b.room_no},
                                            {"mem_no", QStringLiteral("C01")},
                                            {"mem_name", b.mem_name},
                                            {"book_date", QStringLiteral("01/02/2024")},
                                            {"book_beg", b.book_beg},
                                            {"book_end", b.book_end},
                                            {"broker_no", b.broker_no},
                                            {"broker_name", b.broker_name},
                                            {"fg_book", b.fg_book},
                                            {"mem_tel", QStringLiteral("0812345678")},
                                            {"book_earn", 500}});
    }

    // Adds the agent to the register, which is apart from the code kept in a stay. Room income
    // looks the name up here for its prompt after a grid click; a code without an entry leaves the
    // prompt without a name.
    void agent(const QString& no, const QString& name) const
    {
        folder->insert("broker", {{"broker_no", no}, {"broker_name", name}});
    }

    // Opens a new window on each call and sets its period, but does not run Process. Language and
    // VAT settings belong before the call, since the captions and starting choices are those of
    // the language in force when the window opens.
    template <class Screen>
    Screen* screen(const QDate& from = QDate(2024, 3, 1), const QDate& to = QDate(2024, 3, 31))
    {
        Screen* s = open<Screen>();
        setPeriod(s, from, to);
        return s;
    }

    // The choice comes first because it brings up the field, then the text. Choose a sort before
    // calling this: changing the sort empties the room field, and the search would then run
    // without the room.
    static void chooseRoom(RoomScreen* s, const QString& room)
    {
        s->RadioGroup1->setItemIndex(1);
        s->Edit1->setText(room);
    }

    // The enumerator is used directly as the item index, so AgentChoice must keep the order of the
    // radio items: all, one agent, no agent. Text is written for One alone. Room use has no
    // RadioGroup2, so it must not be passed here.
    static void chooseAgent(RoomScreen* s, AgentChoice choice, const QString& text = QString())
    {
        s->RadioGroup2->setItemIndex(int(choice));
        if (choice == AgentChoice::One)
            s->Edit4->setText(text);
    }

    // The footer band's texts: each caption, then its value.
    static QStringList footerBand(const QStringList& captions, const QStringList& values)
    {
        QStringList texts;
        // value(i) gives an empty text when there are fewer values than captions, so a short list
        // ends in a readable mismatch instead of an index failure. The order is that of the band:
        // "Sum", "1,000.00", "Discount", "100.00" and so on.
        for (int i = 0; i < captions.size(); ++i)
            texts << captions[i] << values.value(i);
        return texts;
    }

    // Takes the list by value, so the caller's order is kept. It is for tests that ask which rows
    // were found and not in what order; expected lists must then be in text order, with "101"
    // before "2".
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
};

// Each room gets one stay and one booking, so the same expected lists serve the three screens. The
// codes are picked to tell a match at the start from one elsewhere: "1" must find 1, 10 and 101
// but not 21 or 31.
TEST_F(RoomReportTest, ARoomTextIsTheStartOfTheRoomCodeOnEachScreen)
{
    const char* rooms[] = {"1", "10", "101", "2", "21", "31"};
    int n = 0;
    for (const char* room : rooms) {
        // The counter is padded with zeros to six digits in base 10, so 1 becomes INVN1000001.
        // Each document thus gets its own number, in the form the other tests use.
        stay({.inv_no = QStringLiteral("INVN1%1").arg(++n, 6, 10, QChar('0')), .room = room});
        booking({.room_no = room, .book_beg = "05/03/2024", .book_end = "06/03/2024"});
    }
    struct Case {
        const char* room;
        QStringList found;
    } cases[] = {
        {"1", {"1", "10", "101"}},
        {"10", {"10", "101"}},
        {"%1", {"1", "10", "101", "21", "31"}},  // a typed wildcard still matches
        {"4", {}},
    };
    // The room column has another name on the booking screen, hence the field parameter. An ASSERT
    // in this lambda leaves only the lambda: if Process fails on one screen, the test still goes
    // on to the next.
    const auto check = [&](RoomScreen* s, const char* field) {
        for (const Case& c : cases) {
            chooseRoom(s, c.room);
            ASSERT_TRUE(process(s));
            EXPECT_EQ(sorted(column(s, field)), c.found) << c.room << " " << field;
        }
        s->RadioGroup1->setItemIndex(0);  // all rooms, whatever the field holds
        s->Edit1->setText("1");
        ASSERT_TRUE(process(s));
        // Six rows prove that the "1" left in the field is ignored once all rooms are chosen; were
        // it applied, only three would remain.
        EXPECT_EQ(s->rows().count(), 6) << field;
    };
    check(screen<Trbuy_sale_room>(), "ACCESSORY_NO");
    check(screen<Troom_history>(), "ACCESSORY_NO");
    check(screen<Troom_history_book>(), "room_no");
}

// Room income compares the start of the agent's code. "B0" must find B01 and B02, but neither B10
// nor XB0, which holds the same letters further in.
TEST_F(RoomReportTest, TheAgentChoiceOfRoomIncome)
{
    // A default-constructed QVariant is invalid and is stored as SQL NULL, which differs from the
    // empty text beside it in the list.
    const QVariant null;
    const QVariant agents[] = {"B01", "B02", "B10", "", null, "XB0"};
    int n = 0;
    for (const QVariant& agent : agents)
        stay({.inv_no = QStringLiteral("INVN1%1").arg(++n, 6, 10, QChar('0')), .broker_no = agent});
    Trbuy_sale_room* s = screen<Trbuy_sale_room>();
    // A Thai screen opens with no sort chosen, while the expected lists are in bill order. Without
    // this line the comparison would rest on whatever order the rows happen to come in.
    s->RadioGroup3->setItemIndex(int(Sort::BillNo));
    struct Case {
        AgentChoice choice;
        const char* text;
        QStringList found;
    } cases[] = {
        {AgentChoice::All, "", {"INVN1000001", "INVN1000002", "INVN1000003", "INVN1000004",
                                "INVN1000005", "INVN1000006"}},
        {AgentChoice::One, "B0", {"INVN1000001", "INVN1000002"}},
        {AgentChoice::One, "B1", {"INVN1000003"}},
        // No agent stored: the empty code of earlier files and the NULL a
        // stay saved without agent holds.
        {AgentChoice::NoAgent, "", {"INVN1000004", "INVN1000005"}},
    };
    for (const Case& c : cases) {
        chooseAgent(s, c.choice, c.text);
        ASSERT_TRUE(process(s));
        EXPECT_EQ(column(s, "INV_NO"), c.found) << int(c.choice) << c.text;
    }
}

// The booking history matches the agent's name where room income matches the code. Names and codes
// both start with B in one booking, so "B0" finding nothing shows that the code B03 is not looked
// at.
TEST_F(RoomReportTest, TheBookingAgentChoiceComparesTheStartOfTheName)
{
    const QVariant null;
    booking({.book_beg = "05/03/2024", .book_end = "06/03/2024", .broker_no = "B01",
             .broker_name = "ABC Tours"});
    booking({.book_beg = "05/03/2024", .book_end = "06/03/2024", .broker_no = "B02",
             .broker_name = "Asia Travel"});
    booking({.book_beg = "05/03/2024", .book_end = "06/03/2024", .broker_no = "B03",
             .broker_name = "Bangkok Agency"});
    booking({.book_beg = "05/03/2024", .book_end = "06/03/2024", .broker_no = ""});
    booking({.book_beg = "05/03/2024", .book_end = "06/03/2024", .broker_no = null});
    Troom_history_book* s = screen<Troom_history_book>();
    struct Case {
        AgentChoice choice;
        const char* text;
        QStringList found;
    } cases[] = {
        {AgentChoice::One, "A", {"1", "2"}},
        {AgentChoice::One, "Asia", {"2"}},
        {AgentChoice::One, "B0", {}},  // a code is no name
        {AgentChoice::NoAgent, "", {"4", "5"}},
        {AgentChoice::All, "", {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        chooseAgent(s, c.choice, c.text);
        ASSERT_TRUE(process(s));
        EXPECT_EQ(column(s, "book_id"), c.found) << int(c.choice) << c.text;
    }
}

// A click copies the current row's room and agent into the search fields when one room or one
// agent is chosen. The test follows this through each language, the two kinds of agent value (code
// or name) and the screen that has no agent at all.
TEST_F(RoomReportTest, AGridClickTakesTheRowsRoomAndAgent)
{
    agent("B01", "Asia Travel");
    stay({.inv_no = "INVN1000001", .room = "205", .broker_no = "B01"});
    // B77 is never registered with agent(), so row 1 has a code to put in the field but no name to
    // put in the prompt.
    stay({.inv_no = "INVN1000002", .room = "206", .broker_no = "B77"});
    booking({.room_no = "301", .book_beg = "05/03/2024", .book_end = "06/03/2024",
             .broker_no = "B01", .broker_name = "Asia Travel"});
    struct Case {
        const char* language;
        int row;
        const char* prompt;
    } cases[] = {
        {"0", 0, "ค้นหา Asia Travel"},
        {"1", 0, "Search Asia Travel"},
        {"2", 0, "ค้นหา Asia Travel"},
        {"1", 1, "Search "},  // an agent not in the register: the word alone
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        Trbuy_sale_room* s = screen<Trbuy_sale_room>();
        s->RadioGroup3->setItemIndex(int(Sort::BillNo));
        ASSERT_TRUE(process(s));
        // These texts are set after Process on purpose. They do not filter the rows already
        // listed, and as neither is a real value, a field that still reads "typed" shows that the
        // click did not fill it.
        chooseRoom(s, "typed");
        chooseAgent(s, AgentChoice::One, "typed");
        // The handler is called directly and no mouse event is sent, so the current index must be
        // set first: it tells the handler which row was clicked.
        s->DBGrid1->setCurrentIndex(s->DBGrid1->model()->index(c.row, 0));
        s->DBGrid1CellClick();
        EXPECT_QSTRING_EQ(c.row == 0 ? "205" : "206", s->Edit1->text());
        EXPECT_QSTRING_EQ(c.row == 0 ? "B01" : "B77", s->Edit4->text());
        EXPECT_QSTRING_EQ(c.prompt, s->Label16->text());
        // With all rooms and all agents a click empties both fields.
        s->RadioGroup1->setItemIndex(0);
        s->RadioGroup2->setItemIndex(int(AgentChoice::All));
        s->Edit1->setText("typed");
        s->Edit4->setText("typed");
        s->DBGrid1CellClick();
        EXPECT_TRUE(s->Edit1->text().isEmpty());
        EXPECT_TRUE(s->Edit4->text().isEmpty());
    }

    // The booking history takes the agent's name, and Enter there lists its
    // bookings.
    myVar::M_LANGQUE = QStringLiteral("0");
    // A second booking gives the Enter key something to leave out. Without it the last list would
    // be the same whether or not the search ran.
    booking({.room_no = "302", .book_beg = "05/03/2024", .book_end = "06/03/2024",
             .broker_no = "B02", .broker_name = "Bangkok Agency"});
    Troom_history_book* book = screen<Troom_history_book>();
    ASSERT_TRUE(process(book));
    chooseRoom(book, "typed");
    chooseAgent(book, AgentChoice::One, "typed");
    book->DBGrid1->setCurrentIndex(book->DBGrid1->model()->index(0, 0));
    book->DBGrid1CellClick();
    EXPECT_QSTRING_EQ("301", book->Edit1->text());
    EXPECT_QSTRING_EQ("Asia Travel", book->Edit4->text());
    EXPECT_QSTRING_EQ("ข้อมูลที่ต้องการค้นหา", book->Label16->text());
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // No process() follows: the key itself must run the search, which then leaves room 301 of the
    // two bookings.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(book->Edit4, &enter);
    EXPECT_EQ(column(book, "room_no"), QStringList{"301"});

    // Room use has no agent: the click takes the room.
    Troom_history* use = screen<Troom_history>();
    // Both the member and the widget tree are checked: the pointer stays null, and no field named
    // Edit4 was created under another member.
    EXPECT_EQ(use->RadioGroup2, nullptr);
    EXPECT_EQ(use->findChild<QLineEdit*>("Edit4"), nullptr);
    ASSERT_TRUE(process(use));
    chooseRoom(use, "typed");
    use->DBGrid1->setCurrentIndex(use->DBGrid1->model()->index(0, 0));
    use->DBGrid1CellClick();
    EXPECT_QSTRING_EQ("205", use->Edit1->text());
}

// A stay with a laundry line must show as one row on both screens. The numbers tell the sources
// apart: 1,000.00 and 70.00 come from the room line alone, where the service would make them
// 1,200.00 and 84.00.
TEST_F(RoomReportTest, OnlyTheRoomChargeLineOfAStayIsListed)
{
    myVar::MHAVE_VAT = QStringLiteral("1");
    stay({.inv_no = "INVV2000001", .discount = 40, .price = 1000, .tax = 70, .total = 1070});
    serviceLine("INVV2000001", 200, 14);
    // The list builds both screens before the loop body starts, so both are opened while MHAVE_VAT
    // is "1".
    for (RoomScreen* s : std::initializer_list<RoomScreen*>{screen<Trbuy_sale_room>(),
                                                            screen<Troom_history>()}) {
        ASSERT_TRUE(process(s));
        EXPECT_EQ(column(s, "PRO_NAME"), QStringList{"Deluxe 101"});
        // The service's VAT stays out; a VAT document subtracts no discount.
        EXPECT_EQ(footer(s), QStringList({"1,000.00", "0.00", "1,000.00", "70.00", "1,070.00"}));
    }
    // Without VAT the document's whole discount counts, the service's share
    // included.
    myVar::MHAVE_VAT = QStringLiteral("0");
    stay({.inv_no = "INVN1000001", .discount = 40});
    serviceLine("INVN1000001", 200, 0);
    Trbuy_sale_room* s = screen<Trbuy_sale_room>();
    ASSERT_TRUE(process(s));
    EXPECT_EQ(column(s, "INV_NO"), QStringList{"INVN1000001"});
    // The footer reads Sum, discount, after discount, tax, grand total: 1,000.00 - 40.00 = 960.00,
    // with no tax to add. The service's 200 stays out of the Sum although the discount belongs to
    // the whole document.
    EXPECT_EQ(footer(s), QStringList({"1,000.00", "40.00", "960.00", "0.00", "960.00"}));
    // Process also leaves its totals in the myVar globals, as plain numbers beside the formatted
    // footer texts, so both outputs have to agree.
    EXPECT_DOUBLE_EQ(myVar::MDISC, 40);
    EXPECT_DOUBLE_EQ(myVar::MGRAND_TOTAL, 960);
}

// Sum comes from the room-charge lines, the discount from the document headers, and both must obey
// the same choices. If only the lines were filtered, a search for one room would subtract the
// discounts of the others.
TEST_F(RoomReportTest, TheDiscountFollowsTheRoomAndAgentChosen)
{
    stay({.inv_no = "INVN1000001", .room = "101", .broker_no = "B01", .discount = 10});
    stay({.inv_no = "INVN1000002", .room = "201", .broker_no = "", .discount = 20});
    // A document of room 102 without a room-charge line, and one of another
    // day.
    addSale({.inv_no = "INVN1000003", .inv_date = "31/03/2024", .discount = 5});
    // The room and agent are set on the header afterwards, and no line is added. The document
    // therefore adds nothing to Sum, but its 5 must count wherever room "1" or agent "B0" is
    // chosen: 10 + 5 = 15, and 1,000.00 - 15.00 = 985.00.
    folder->exec("update invoice set accessory_no = '102', broker_no = 'B01' "
                 "where inv_no = 'INVN1000003'");
    // This day after the period has a discount of 100, large enough to be seen in a footer if the
    // end date were taken too far.
    stay({.inv_no = "INVN1000004", .inv_date = "01/04/2024", .room = "101", .discount = 100});
    struct Case {
        bool oneRoom;
        const char* room;
        AgentChoice agent;
        const char* agentText;
        QStringList footer;
    } cases[] = {
        // All: every document of the period, the last day included.
        {false, "", AgentChoice::All, "", {"2,000.00", "35.00", "1,965.00", "0.00", "1,965.00"}},
        {true, "1", AgentChoice::All, "", {"1,000.00", "15.00", "985.00", "0.00", "985.00"}},
        {true, "2", AgentChoice::All, "", {"1,000.00", "20.00", "980.00", "0.00", "980.00"}},
        {false, "", AgentChoice::One, "B0", {"1,000.00", "15.00", "985.00", "0.00", "985.00"}},
        {false, "", AgentChoice::NoAgent, "", {"1,000.00", "20.00", "980.00", "0.00", "980.00"}},
        {true, "1", AgentChoice::NoAgent, "", {"0.00", "0.00", "0.00", "0.00", "0.00"}},
    };
    Trbuy_sale_room* s = screen<Trbuy_sale_room>();
    for (const Case& c : cases) {
        // One screen serves all the cases, so the room choice and its text are set anew each time;
        // a value left from the case before would narrow the next search.
        s->RadioGroup1->setItemIndex(c.oneRoom ? 1 : 0);
        s->Edit1->setText(c.room);
        chooseAgent(s, c.agent, c.agentText);
        ASSERT_TRUE(process(s));
        EXPECT_EQ(footer(s), c.footer) << c.room << int(c.agent);
    }
    // Room use takes the room alone.
    Troom_history* use = screen<Troom_history>();
    chooseRoom(use, "1");
    ASSERT_TRUE(process(use));
    EXPECT_EQ(footer(use), QStringList({"1,000.00", "15.00", "985.00", "0.00", "985.00"}));
}

// VAT is rounded line by line before it is added: 69.9993 counts as 70.00 and 7.0049 as 7.00,
// giving 77.00. On top, 1,106.99 + 77.00 = 1,183.99. Included, the Sum is 929.99 + 100.00 =
// 1,029.99, and adding the VAT returns to 1,106.99.
TEST_F(RoomReportTest, EachLineAddsItsOwnRoundedVatOnTopOrIncluded)
{
    myVar::MHAVE_VAT = QStringLiteral("1");
    stay({.inv_no = "INVV2000001", .nights = 3, .unit_price = 333.33, .price = 999.99,
          .tax = 69.9993, .total = 1069.9893});
    stay({.inv_no = "INVV2000002", .room = "102", .nights = 1, .unit_price = 107, .price = 107,
          .tax = 7.0049, .total = 107});
    stay({.inv_no = "INVN1000001", .room = "103"});  // not of the VAT kind
    struct Case {
        const char* typeVat;
        double totalPrice;
        double totalAll;
        QStringList footer;
    } cases[] = {
        {"0", 999.99, 1069.99, {"1,106.99", "0.00", "1,106.99", "77.00", "1,183.99"}},
        // Included: the amounts hold the VAT already, which Sum leaves out.
        {"1", 929.99, 1069.9893, {"1,029.99", "0.00", "1,029.99", "77.00", "1,106.99"}},
    };
    for (const Case& c : cases) {
        // The lines posted under the setting in force.
        myVar::MTYPE_VAT = c.typeVat;
        // The stays are stored once, before the loop, so their lines must be switched to the mode
        // of this pass. Changing the setting alone would leave them marked with the mode they were
        // stored under.
        folder->exec("update invoice1 set v_status = :mode", {{":mode", c.typeVat}});
        Trbuy_sale_room* s = screen<Trbuy_sale_room>();
        s->RadioGroup3->setItemIndex(int(Sort::BillNo));
        ASSERT_TRUE(process(s));
        ASSERT_EQ(column(s, "INV_NO"), QStringList({"INVV2000001", "INVV2000002"}));
        EXPECT_NEAR(s->rows().number(0, "tt_price"), 999.99, 1e-9);
        EXPECT_DOUBLE_EQ(s->rows().number(0, "total_rate_vat"), 70);
        // The amounts of one line: on top, the price stays 999.99 and the total is 999.99 + 70 =
        // 1,069.99. Included, the price falls to 999.99 - 70 = 929.99 while the total remains the
        // stored 1,069.9893, unrounded.
        EXPECT_NEAR(s->rows().number(0, "total_price"), c.totalPrice, 1e-9) << c.typeVat;
        EXPECT_NEAR(s->rows().number(0, "total_all"), c.totalAll, 1e-9) << c.typeVat;
        // mvat is a field without a value in the rows. It still takes its place among the columns
        // and comes out as an empty text in the CSV file.
        EXPECT_FALSE(s->rows().value(0, "mvat").isValid());
        EXPECT_EQ(footer(s), c.footer) << c.typeVat;
    }
    // Without VAT registration the kind without VAT is listed, its VAT 0.
    myVar::MHAVE_VAT = QStringLiteral("0");
    Troom_history* use = screen<Troom_history>();
    ASSERT_TRUE(process(use));
    EXPECT_EQ(column(use, "INV_NO"), QStringList{"INVN1000001"});
    EXPECT_DOUBLE_EQ(use->rows().number(0, "total_rate_vat"), 0);
    EXPECT_DOUBLE_EQ(use->rows().number(0, "total_all"), 1000);
}

// The three stays hold values that put them in different orders. Dates compared as text would
// place 01/02/2024 first; in calendar order 15/12/2023 comes before 02/01/2024 and then
// 01/02/2024, so the bills run 2, 1, 3.
TEST_F(RoomReportTest, SortsAndTheDatesInCalendarOrder)
{
    stay({.inv_no = "INVN1000001", .inv_date = "02/01/2024", .inv_time = "12:00:00", .room = "301",
          .room_name = "C", .time_begin = "15/12/2023", .sale_no = "S03", .cust_no = "C02"});
    stay({.inv_no = "INVN1000002", .inv_date = "15/12/2023", .inv_time = "08:00:00", .room = "101",
          .room_name = "A", .time_begin = "01/02/2024", .sale_no = "S01", .cust_no = "C03"});
    stay({.inv_no = "INVN1000003", .inv_date = "01/02/2024", .inv_time = "10:00:00", .room = "201",
          .room_name = "B", .time_begin = "02/01/2024", .sale_no = "S02", .cust_no = "C01"});
    // stay() gives the room to the line as pro_no and to the header as accessory_no; this copies
    // it into the accessory_no of the line as well.
    folder->exec("update invoice1 set accessory_no = pro_no");
    // The position in this list is the item index of RadioGroup3, so the entries must stay in the
    // order of the Sort values. A new sort needs its entry at the same place, and the loop's limit
    // of 7 raised.
    const QStringList expected[] = {
        {"INVN1000001", "INVN1000002", "INVN1000003"},  // bill
        {"INVN1000002", "INVN1000001", "INVN1000003"},  // document date: 2023 first
        {"INVN1000002", "INVN1000003", "INVN1000001"},  // time
        {"INVN1000002", "INVN1000003", "INVN1000001"},  // staff
        {"INVN1000003", "INVN1000001", "INVN1000002"},  // customer
        {"INVN1000002", "INVN1000003", "INVN1000001"},  // room number
        {"INVN1000002", "INVN1000003", "INVN1000001"},  // room name
    };
    // The period is widened to December through February; with the default of March none of the
    // three documents would be listed.
    Trbuy_sale_room* income = screen<Trbuy_sale_room>(QDate(2023, 12, 1), QDate(2024, 2, 29));
    Troom_history* use = screen<Troom_history>(QDate(2023, 12, 1), QDate(2024, 2, 29));
    for (int sort = 0; sort < 7; ++sort) {
        income->RadioGroup3->setItemIndex(sort);
        ASSERT_TRUE(process(income));
        EXPECT_EQ(column(income, "INV_NO"), expected[sort]) << sort;
        use->RadioGroup3->setItemIndex(sort);
        ASSERT_TRUE(process(use));
        // Room use's date is the first night.
        EXPECT_EQ(column(use, "INV_NO"),
                  sort == int(Sort::Date)
                      ? QStringList({"INVN1000001", "INVN1000003", "INVN1000002"})
                      : expected[sort])
            << sort;
    }
    // The rows still have the order of the last pass, by room name: bills 2, 3, 1. The first
    // nights therefore come out in that order and not by date.
    EXPECT_EQ(column(use, "TIME_BEGIN"), QStringList({"01/02/2024", "02/01/2024", "15/12/2023"}));
    EXPECT_EQ(column(use, "TIME_END"), QStringList(3, "06/03/2024"));
}

// The first stay has its nights in March but its document in February, and is left out. The second
// is the reverse and is listed. The third is dated on the last day of the period, which counts as
// inside.
TEST_F(RoomReportTest, AStayIsInThePeriodByItsDocumentDateNotItsNights)
{
    stay({.inv_no = "INVN1000001", .inv_date = "28/02/2024", .time_begin = "01/03/2024",
          .time_end = "03/03/2024"});
    stay({.inv_no = "INVN1000002", .inv_date = "01/03/2024", .time_begin = "28/02/2024"});
    // Two room-charge lines: two rows, each with the stay's nights.
    stay({.inv_no = "INVN1000003", .inv_date = "31/03/2024", .time_begin = "31/03/2024",
          .time_end = "02/04/2024"});
    // A second line of type 0 under the same number gives the document a second row. Both rows
    // read their nights from the one header, which is why 02/04/2024 appears twice.
    addSaleLine({.inv_no = "INVN1000003", .pro_no = "102", .pro_name = "Deluxe 102",
                 .pro_type = 0});
    Troom_history* use = screen<Troom_history>();
    use->RadioGroup3->setItemIndex(int(Sort::BillNo));
    ASSERT_TRUE(process(use));
    EXPECT_EQ(column(use, "INV_NO"), QStringList({"INVN1000002", "INVN1000003", "INVN1000003"}));
    EXPECT_EQ(column(use, "TIME_END"), QStringList({"06/03/2024", "02/04/2024", "02/04/2024"}));
}

// A booking belongs to a period if they share at least one night, with both ends counted. For the
// booking of 1 to 10 March, a period of 10 to 10 March shares one night, while one starting on the
// 11th shares none.
TEST_F(RoomReportTest, ABookingIsListedWhenItsNightsMeetThePeriod)
{
    booking({.book_beg = "01/03/2024", .book_end = "10/03/2024"});
    Troom_history_book* s = screen<Troom_history_book>();
    struct Case {
        QDate from;
        QDate to;
        bool listed;
    } cases[] = {
        {QDate(2024, 3, 5), QDate(2024, 3, 6), true},     // the period inside the booking
        {QDate(2024, 3, 8), QDate(2024, 3, 15), true},    // its last night inside
        {QDate(2024, 2, 29), QDate(2024, 3, 1), true},    // its first night inside
        {QDate(2024, 3, 1), QDate(2024, 3, 10), true},    // the same nights
        {QDate(2024, 2, 1), QDate(2024, 4, 30), true},    // the booking inside the period
        {QDate(2024, 3, 10), QDate(2024, 3, 10), true},   // its last night alone
        {QDate(2024, 3, 11), QDate(2024, 3, 12), false},  // after it
        {QDate(2024, 2, 20), QDate(2024, 2, 29), false},  // before it
        {QDate(2023, 3, 5), QDate(2023, 3, 6), false},    // the same days a year before
    };
    for (const Case& c : cases) {
        setPeriod(s, c.from, c.to);
        ASSERT_TRUE(process(s));
        EXPECT_EQ(s->rows().count(), c.listed ? 1 : 0) << c.from.toString().toStdString();
        // The buttons that work on rows must follow each search in both directions: on after a
        // find, off again after an empty result on the same screen.
        EXPECT_EQ(rowButtonsEnabled(s), c.listed);
    }
}

// A short period finds its bookings through the nights' index, a long one
// reads the table in booking order: the same bookings, in booking order,
// every field as the bookings' own statement gives it.
TEST_F(RoomReportTest, ShortAndLongPeriodsListTheSameBookingsInBookingOrder)
{
    // Booked in an order other than their nights', some agents NULL.
    folder->exec(
        "with recursive n(i) as (select 0 union all select i + 1 from n where i < 299) "
        "insert into h_booking_detail (room_no, mem_no, mem_name, book_date, book_beg, book_end, "
        " broker_no, broker_name, fg_book, mem_tel, book_earn) "
        "select '1' || (i % 5), 'C01', 'Guest ' || i, '01/02/2024', "
        " strftime('%d/%m/%Y', '2024-01-01', '+' || (i * 37 % 1000) || ' days'), "
        " strftime('%d/%m/%Y', '2024-01-01', '+' || (i * 37 % 1000 + i % 9) || ' days'), "
        " case when i % 3 = 0 then null else 'B' || (i % 4) end, 'Agent ' || (i % 4), '1', "
        " '0812345678', 500 from n");
    // A second, read-only connection looks at the same database file, so the expected rows and the
    // query plans are obtained apart from the screen's own reading.
    platform::Connection db(platform::Connection::Mode::ReadOnly);
    db.setDatabaseName(folder->databaseFile());
    // Turns a dd/MM/yyyy text into yyyyMMdd, so that 05/03/2024 becomes 20240305 and comparing
    // texts gives calendar order. One arg() call fills all three places of %1 with the column
    // name.
    const QString key = QStringLiteral("substr(%1,7,4)||substr(%1,4,2)||substr(%1,1,2)");
    // The change of method lies between the second and third case: 90 days still go through the
    // index, 120 days read the table. Changing that limit in the statement builder means
    // revisiting these flags.
    struct Case {
        QDate from;
        QDate to;
        bool throughIndex;
    } cases[] = {
        {QDate(2025, 3, 1), QDate(2025, 3, 31), true},    // a month
        {QDate(2025, 1, 1), QDate(2025, 3, 31), true},    // a quarter
        {QDate(2025, 1, 1), QDate(2025, 4, 30), false},   // four months
        {QDate(2024, 1, 1), QDate(2026, 12, 31), false},  // the whole file
    };
    Troom_history_book* s = screen<Troom_history_book>();
    for (const Case& c : cases) {
        for (bool oneRoom : {false, true}) {
            SCOPED_TRACE(c.from.toString().toStdString() + " to " + c.to.toString().toStdString()
                         + (oneRoom ? " room 12" : ""));
            setPeriod(s, c.from, c.to);
            s->RadioGroup1->setItemIndex(oneRoom ? 1 : 0);
            // The rooms run from 10 to 14, so "12" keeps the bookings of one room in five. The
            // field is emptied again in the passes over all rooms.
            s->Edit1->setText(oneRoom ? "12" : "");
            ASSERT_TRUE(process(s));
            const reports::ReportRows& rows = s->rows();
            // The reference statement states the overlap in its plain form, without a shortcut for
            // short periods. Its columns must stay in the order of the report's fields, because
            // the cells below are compared by position.
            QString sql = QStringLiteral(
                              " select book_id , room_no, mem_no, book_date, book_beg , book_end , "
                              "broker_no , broker_name , fg_book , mem_name , mem_add1, mem_add2 , "
                              "mem_add4 , mem_zip , mem_tel , mem_fax , mem_email , mem_cre , "
                              "mem_com , book_earn , book_rem from h_booking_detail "
                              " where ((:b between %1 and %2) and (:e between %1 and %2) "
                              " or (%1 between :b and :e or %2 between :b and :e)) ")
                              .arg(key.arg("book_beg"), key.arg("book_end"));
            if (oneRoom)
                sql += QStringLiteral(" and room_no like '12%' ");
            QSqlQuery expected = db.exec(sql + QStringLiteral(" order by book_id "),
                                         {{":b", c.from.toString("yyyyMMdd")},
                                          {":e", c.to.toString("yyyyMMdd")}});
            int row = 0;
            // The row limit is checked before the cells are read, so too few rows stop the test
            // here; too many are caught by the count after the loop. Cells are compared as texts,
            // which makes NULL and an empty text equal.
            for (; expected.next(); ++row) {
                ASSERT_LT(row, rows.count());
                for (int field = 0; field < rows.fields().size(); ++field)
                    EXPECT_EQ(rows.exportedValue(row, field).toString(),
                              expected.value(field).toString())
                        << "row " << row << " " << rows.fields()[field].toStdString();
            }
            EXPECT_EQ(rows.count(), row);
            // Guards the comparison itself: if a period or room matched no booking, two empty
            // lists would agree and prove nothing.
            EXPECT_GT(row, 0);

            // With or without an agent, the bookings are found the same way.
            for (AgentChoice agent : {AgentChoice::All, AgentChoice::One, AgentChoice::NoAgent}) {
                // The statement is built directly from the same kind of query, so that its plan
                // can be asked for. Office and VAT setting stay empty for bookings.
                const reports::Statement statement = lineStatement(
                    RoomReport::Bookings,
                    {.fromKey = c.from.toString("yyyyMMdd"), .toKey = c.to.toString("yyyyMMdd"),
                     .branch = {}, .haveVat = {}, .oneRoom = oneRoom, .room = "12",
                     .agent = agent, .agentText = "Agent"});
                QSqlQuery plan = db.exec("explain query plan " + statement.sql, statement.params);
                QStringList steps;
                // Column 3 of SQLite's query plan holds the readable description of a step. The
                // steps are joined into one text so that a phrase can be looked for in the whole
                // plan.
                while (plan.next())
                    steps << plan.value(3).toString();
                const QString read = steps.join(" | ");
                if (c.throughIndex) {
                    EXPECT_TRUE(read.contains("USING INDEX h_booking_detail_nights"))
                        << read.toStdString();
                } else {
                    EXPECT_TRUE(read.contains("SCAN h_booking_detail")) << read.toStdString();
                    EXPECT_FALSE(read.contains("USING INDEX")) << read.toStdString();
                    // SQLite names a TEMP B-TREE when it has to sort the result. Its absence shows
                    // that the scan already delivers the bookings in order, so a long period pays
                    // for no extra sort.
                    EXPECT_FALSE(read.contains("TEMP B-TREE")) << read.toStdString();
                }
            }
        }
    }
}

// Bookings are entered as rooms 201, 101, 102, an order that neither room number nor nights would
// give. Seeing it unchanged with each sort shows that the booking history does not apply the sort,
// and that fg_book "0" hides nothing.
TEST_F(RoomReportTest, EveryBookingIsListedWhateverItsStateOfficeOrSort)
{
    booking({.room_no = "201", .book_beg = "05/03/2024", .book_end = "07/03/2024"});
    booking({.room_no = "101", .book_beg = "06/03/2024", .book_end = "06/03/2024",
             .fg_book = "0"});
    booking({.room_no = "102", .book_beg = "04/03/2024", .book_end = "09/03/2024",
             .fg_book = "0"});
    // Stays with discounts of office 001: they change nothing here.
    stay({.inv_no = "INVN1000001", .discount = 50, .of_no = "001"});
    Troom_history_book* s = screen<Troom_history_book>();
    s->ComboBox2->setEditText("001");
    // -1 means that no radio item is chosen, as on a newly opened Thai screen; the other two are
    // sorts that would rearrange these rows if they were applied.
    for (int sort : {-1, int(Sort::RoomNo), int(Sort::Customer)}) {
        s->RadioGroup3->setItemIndex(sort);
        ASSERT_TRUE(process(s));
        EXPECT_EQ(column(s, "room_no"), QStringList({"201", "101", "102"})) << sort;
        EXPECT_EQ(column(s, "fg_book"), QStringList({"1", "0", "0"}));
        EXPECT_EQ(footer(s), QStringList(5, "0.00"));
    }
    // The office does not filter the bookings, yet Process still stores it in M_BRANCH.
    EXPECT_QSTRING_EQ("001", myVar::M_BRANCH);
}

// A quote must be taken as part of the text searched for. "A'" may find A'1 but not A1, and "O'"
// may find O'Neil but not Oneida, so dropping the quote would fail as surely as letting it end the
// SQL text.
TEST_F(RoomReportTest, AQuoteInTheRoomOrAgentFieldFindsWhatItSays)
{
    stay({.inv_no = "INVN1000001", .room = "A'1", .broker_no = "B'1"});
    stay({.inv_no = "INVN1000002", .room = "A1"});
    booking({.room_no = "A'1", .book_beg = "05/03/2024", .book_end = "06/03/2024",
             .broker_name = "O'Neil"});
    booking({.room_no = "A1", .book_beg = "05/03/2024", .book_end = "06/03/2024",
             .broker_name = "Oneida"});
    Trbuy_sale_room* income = screen<Trbuy_sale_room>();
    chooseRoom(income, "A'");
    chooseAgent(income, AgentChoice::One, "B'");
    ASSERT_TRUE(process(income));
    EXPECT_EQ(column(income, "INV_NO"), QStringList{"INVN1000001"});
    Troom_history_book* book = screen<Troom_history_book>();
    chooseAgent(book, AgentChoice::One, "O'");
    ASSERT_TRUE(process(book));
    EXPECT_EQ(column(book, "room_no"), QStringList{"A'1"});
    // The rows alone would not reveal a message shown along the way, so the test also requires
    // that no dialog appeared.
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(RoomReportTest, EachScreenOpensWithItsCaptionsAndChoicesInEachLanguage)
{
    // The last three numbers are radio item indexes, with -1 for nothing chosen. An English screen
    // starts with the first items selected, while the others mostly start with none; a search
    // without an agent choice lists all agents.
    struct Case {
        const char* language;
        const char* income;
        const char* use;
        const char* booking;
        QStringList roomItems;       // income's
        QStringList bookRoomItems;   // booking history's
        QStringList bookAgentItems;  // booking history's
        int agentStart;              // income's and booking's
        int sortStart;               // income's and use's
        int bookSortStart;
    } cases[] = {
        {"0", "  รายงานรายรับจากห้องพักตามวันที่ - เวลา และห้องพัก",
         "  รายงานประวัติการใช้งานห้องพัก", "  รายงานประวัติการจองห้องพัก",
         {"ทั้งหมด", "เฉพาะห้อง"}, {"ทั้งหมด", "เฉพาะห้อง"},
         {"ทั้งหมด", "เฉพาะตัวแทน", "ไม่มีตัวแทน"}, -1, -1, -1},
        {"1", "Room Imcome", "History Room Use.", "History Room Booking", {"All Room", "Room"},
         {"All Room", "Room No."}, {"All Agency", "Special Agency", "No Agency"}, 0, 0, 0},
        // Lao: room income and room use keep the Thai texts; the booking
        // history has its own, its agent choice Thai.
        {"2", "  รายงานรายรับจากห้องพักตามวันที่ - เวลา และห้องพัก",
         "  รายงานประวัติการใช้งานห้องพัก", "ລາຍງານການຈອງຫ້ອງພັກ", {"ทั้งหมด", "เฉพาะห้อง"},
         {"ທັ້ງຫມົດ", "ຫ້ອງ"}, {"ทั้งหมด", "เฉพาะตัวแทน", "ไม่มีตัวแทน"}, -1, -1, 0},
    };
    for (const Case& c : cases) {
        // The language is set before the windows are opened, because captions, radio items and
        // starting choices are checked as they stand on opening.
        myVar::M_LANGQUE = c.language;
        Trbuy_sale_room* income = screen<Trbuy_sale_room>();
        Troom_history* use = screen<Troom_history>();
        Troom_history_book* book = screen<Troom_history_book>();
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.income), income->windowTitle());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.use), use->windowTitle());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.booking), book->windowTitle());
        EXPECT_EQ(income->RadioGroup1->items(), c.roomItems) << c.language;
        EXPECT_EQ(use->RadioGroup1->items(), c.roomItems) << c.language;
        EXPECT_EQ(book->RadioGroup1->items(), c.bookRoomItems) << c.language;
        EXPECT_EQ(book->RadioGroup2->items(), c.bookAgentItems) << c.language;
        for (RoomScreen* s : std::initializer_list<RoomScreen*>{income, use, book}) {
            EXPECT_EQ(s->Tag, 1);
            EXPECT_EQ(s->RadioGroup1->itemIndex(), 0) << c.language;
            EXPECT_TRUE(s->Edit1->isHidden());
            EXPECT_TRUE(s->Label13->isHidden());
            EXPECT_FALSE(rowButtonsEnabled(s));
            EXPECT_EQ(s->RadioGroup3->count(), 7);
        }
        // Room use is left out of this list: its RadioGroup2 is null.
        for (RoomScreen* s : std::initializer_list<RoomScreen*>{income, book}) {
            EXPECT_EQ(s->RadioGroup2->itemIndex(), c.agentStart) << c.language;
            EXPECT_TRUE(s->Edit4->isHidden());
        }
        EXPECT_EQ(income->RadioGroup3->itemIndex(), c.sortStart) << c.language;
        EXPECT_EQ(use->RadioGroup3->itemIndex(), c.sortStart) << c.language;
        EXPECT_EQ(book->RadioGroup3->itemIndex(), c.bookSortStart) << c.language;
    }
    // The grid titles: English on English screens, the booking history's on
    // Lao ones too.
    const auto title = [](RoomScreen* s, int column) {
        return s->DBGrid1->model()->headerData(column, Qt::Horizontal).toString();
    };
    // The titles are read from new windows, since those opened in the loop belong to the language
    // of their own pass.
    myVar::M_LANGQUE = QStringLiteral("2");
    EXPECT_QSTRING_EQ("ตัวแทน", title(screen<Trbuy_sale_room>(), 5));
    EXPECT_QSTRING_EQ("Customer Id.", title(screen<Troom_history_book>(), 1));
    myVar::M_LANGQUE = QStringLiteral("1");
    EXPECT_QSTRING_EQ("Agent No", title(screen<Trbuy_sale_room>(), 5));
    EXPECT_QSTRING_EQ("Start Night", title(screen<Troom_history>(), 2));
}

// Walks one screen through its choices in turn, so the order of the steps matters: each check
// depends on the state the step before left behind.
TEST_F(RoomReportTest, ChoosingOneRoomOrAgentShowsItsFieldAndASortEmptiesTheRoom)
{
    struct Case {
        const char* language;
        const char* prompt;
    } cases[] = {
        {"0", ""},
        {"1", "Search..."},
        {"2", "ข้อมูลที่ต้องการค้นหา"},  // a Lao screen keeps its prompt
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        Trbuy_sale_room* s = screen<Trbuy_sale_room>();
        s->RadioGroup1->setItemIndex(1);
        EXPECT_FALSE(s->Edit1->isHidden());
        EXPECT_QSTRING_EQ(c.prompt, s->Label13->text());
        s->Edit1->setText("101");
        // A new sort clears the text but not the choice of one room, so the field stays visible
        // and empty, ready for another room.
        s->RadioGroup3->setItemIndex(int(Sort::Time));
        EXPECT_TRUE(s->Edit1->text().isEmpty()) << c.language;
        EXPECT_FALSE(s->Edit1->isHidden());
        s->RadioGroup2->setItemIndex(int(AgentChoice::One));
        EXPECT_FALSE(s->Edit4->isHidden());
        EXPECT_QSTRING_EQ(c.prompt, s->Label16->text());
        s->Edit4->setText("B01");
        s->RadioGroup2->setItemIndex(int(AgentChoice::NoAgent));
        EXPECT_TRUE(s->Edit4->isHidden());
        s->RadioGroup1->setItemIndex(0);
        EXPECT_TRUE(s->Edit1->isHidden());
    }
    // The booking history's agent prompt keeps its text, and its field
    // empties when hidden.
    myVar::M_LANGQUE = QStringLiteral("1");
    Troom_history_book* book = screen<Troom_history_book>();
    book->RadioGroup2->setItemIndex(int(AgentChoice::One));
    EXPECT_FALSE(book->Edit4->isHidden());
    EXPECT_QSTRING_EQ("Search", book->Label16->text());
    // The text is entered so that the check for an empty field means something: leaving One must
    // clear it as well as hide it.
    book->Edit4->setText("Asia");
    book->RadioGroup2->setItemIndex(int(AgentChoice::NoAgent));
    EXPECT_TRUE(book->Edit4->isHidden());
    EXPECT_TRUE(book->Edit4->text().isEmpty());
}

// Room income and room use must print the same header, detail and footer, so one set of expected
// texts serves both. The booking history has its own header but the same footer captions, with all
// its amounts 0.00.
TEST_F(RoomReportTest, PrintOutsFollowTheBillLanguage)
{
    stay({.inv_no = "INVN1000001", .inv_time = "10:15:00", .room = "101",
          .room_name = "Deluxe 101", .discount = 100});
    booking({.room_no = "101", .book_beg = "04/03/2024", .book_end = "06/03/2024",
             .broker_name = "Asia Travel", .mem_name = "Somchai"});
    struct Case {
        const char* bill;
        QStringList incomeHeader;
        QStringList bookHeader;
        QStringList footer;
    } cases[] = {
        {"0",
         {"รายได้จากห้องพัก", "ตั้งแต่วันที่  01/03/2024   ถึง  31/03/2024", "เลขห้องพัก", "ใบสำคัญ",
          "วันที่", "เวลา", "พนง.", "รายการสินค้า", "จำนวน", "หน่วยนับ", "ราคา"},
         {"รายงานประวัติการจองห้องพัก", "ตั้งแต่วันที่  01/03/2024   ถึง  31/03/2024", "เลขห้อง",
          "เลขที่จอง", "คืนเริ่ม", "คืนสิ้นสุด", "ชื่อลูกค้า", "ชื่อตัวแทน"},
         {"รวม", "ส่วนลดรวม", "หลังส่วนลด", "ภาษี", "รวมสุทธิ"}},
        {"1",
         {"Room Income", "Start Date  01/03/2024  End Date  31/03/2024", "Room No.", "Bill No.",
          "Date", "Time", "Staff", "Descript", "QTY", "Unit", "Price"},
         {"History Room Booking", "Start Date  01/03/2024  End Date  31/03/2024", "Room No",
          "Booking No", "First Night", "Last Night", "Customer", "Agent"},
         {"Sum", "Discount", "After Discount", "Tax", "GrandTotal"}},
        {"2",
         {"ຮາຍໄດ້ຂາກຫ້ອງພິກ", "ຈິ້ງແຈ່ວິນທີ່  01/03/2024 ຸຄງ  31/03/2024", "ເລຊຫ້ອງ", "ໃບສຳຕິຽ",
          "ວິນທີ່", "ເວລາ", "ພນງ,", "ຮາຍກາຮ", "ຂຳນວນ", "ຫນ່ວຍນິບ", "ຮາຕາ"},
         {"ລາຍງານການຈອງຫ້ອງພັກ", "ຈິ້ງແຈ່ວິນທີ່  01/03/2024 ຸຄງ  31/03/2024", "Room No",
          "Booking No", "First Night", "Last Night", "Customer", "Agent"},
         {"ຮວມ", "ສ່ວນລດ", "ຫລິງສ່ວນລດ", "ຖາ!ີ", "ຮວມສູທຶ"}},
    };
    // The screen language does not choose the print-out's.
    myVar::M_LANGQUE = QStringLiteral("1");
    for (const Case& c : cases) {
        // Set before Process and print in each pass. The screen language stays English throughout,
        // so a print-out that followed it would fail for "0" and "2".
        myVar::M_LANG_BILL = c.bill;
        for (RoomScreen* s : std::initializer_list<RoomScreen*>{screen<Trbuy_sale_room>(),
                                                                screen<Troom_history>()}) {
            ASSERT_TRUE(process(s));
            s->SpeedButton4->click();
            // last() is the most recent print-out, so it has to be fetched again after each click
            // on SpeedButton4.
            const report::Capture& drawn = reports->last().capture;
            EXPECT_EQ(drawn.texts(Section::PageHeader), c.incomeHeader) << c.bill;
            // No nights on the room use's print-out either.
            EXPECT_EQ(drawn.texts(Section::Detail),
                      QStringList({"101", "INVN1000001", "05/03/2024", "10:15:00", "Malee",
                                   "Deluxe 101", "2.00", "night", "1,000.00"}));
            EXPECT_EQ(drawn.texts(Section::PageFooter),
                      footerBand(c.footer, {"1,000.00", "100.00", "900.00", "0.00", "900.00"}));
        }
        Troom_history_book* book = screen<Troom_history_book>();
        ASSERT_TRUE(process(book));
        book->SpeedButton4->click();
        const report::Capture& drawn = reports->last().capture;
        EXPECT_EQ(drawn.texts(Section::PageHeader), c.bookHeader) << c.bill;
        // The second text is the booking's number, 1 as it is the only booking. The agent is
        // printed by name, not by code.
        EXPECT_EQ(drawn.texts(Section::Detail),
                  QStringList({"101", "1", "04/03/2024", "06/03/2024", "Somchai", "Asia Travel"}));
        EXPECT_EQ(drawn.texts(Section::PageFooter), footerBand(c.footer, QStringList(5, "0.00")));
    }
}

// The print-out must describe the rows it holds. If it read the pickers at the moment of printing,
// the heading would say April over documents of March.
TEST_F(RoomReportTest, ThePrintedPeriodIsThatOfTheRowsEvenAfterThePickersMove)
{
    stay({.inv_no = "INVN1000001"});
    Trbuy_sale_room* s = screen<Trbuy_sale_room>();
    ASSERT_TRUE(process(s));
    // The user picks another month but does not run Process again.
    setPeriod(s, QDate(2024, 4, 1), QDate(2024, 4, 30));
    s->SpeedButton4->click();
    const report::Capture& drawn = reports->last().capture;
    EXPECT_TRUE(drawn.texts(Section::PageHeader)
                    .contains("ตั้งแต่วันที่  01/03/2024   ถึง  31/03/2024"));
    // Position 1 of the detail texts is the bill number, after the room. It shows that the March
    // row is still the one printed.
    EXPECT_EQ(drawn.texts(Section::Detail).value(1), "INVN1000001");
}

// Eighty stays of 1,000 give the Sum of 80,000.00, a text that no single row prints. Finding it on
// a page therefore means that the footer is there, with the total of the report and not of the
// page.
TEST_F(RoomReportTest, TheFooterStandsOnEveryPage)
{
    for (int i = 1; i <= 80; ++i)
        stay({.inv_no = QStringLiteral("INVN1%1").arg(i, 6, 10, QChar('0'))});
    Trbuy_sale_room* s = screen<Trbuy_sale_room>();
    ASSERT_TRUE(process(s));
    s->SpeedButton4->click();
    const report::Capture& drawn = reports->last().capture;
    // With a single page the loop below would pass without testing the repeat, so more than one
    // page is required first.
    ASSERT_GT(drawn.pageCount(), 1);
    for (int page = 1; page <= drawn.pageCount(); ++page)
        EXPECT_TRUE(drawn.textsOnPage(page).contains("80,000.00")) << page;
}

TEST_F(RoomReportTest, TheThreeWriteTheSameCsvFileExceptOnLaoScreens)
{
    stay({.inv_no = "INVN1000001", .room = "101", .broker_no = "B01"});
    booking({.room_no = "101", .book_beg = "04/03/2024", .book_end = "06/03/2024"});
    // A null file stands for a language in which the export writes nothing; the loop uses it to
    // choose between the two sets of checks.
    struct Case {
        const char* language;
        const QString* file;
    } cases[] = {{"0", &THAI_FILE}, {"1", &ENGLISH_FILE}, {"2", nullptr}};
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        dialogs->clear();
        // Both files are removed before each language. Otherwise a file from the pass before could
        // satisfy the reading, or make the Lao check find a file that its own export did not
        // write.
        QFile::remove(folder->path() + "CSV/" + THAI_FILE);
        QFile::remove(folder->path() + "CSV/" + ENGLISH_FILE);
        // Only the beginning and end of the heading and the number of columns are compared. A
        // column added in the middle is caught by the count, while two middle columns changing
        // places would not be noticed.
        struct Screen {
            RoomScreen* screen;
            int columns;
            const char* head;
            const char* tail;
            const char* firstValues;
        } screens[] = {
            {screen<Trbuy_sale_room>(), 36, "'tt_price','total_price','mvat','total_rate_vat','INV_NO'",
             "'total_all','CUST_NAME','SALE_NO','SALE_NAME','INV_TIME','ACCESSORY_NO','BROKER_NO'",
             "'1000','1000','','0','INVN1000001'"},
            {screen<Troom_history>(), 37, "'tt_price','total_price','mvat','total_rate_vat','INV_NO'",
             "'INV_TIME','ACCESSORY_NO','TIME_BEGIN','TIME_END'",
             "'1000','1000','','0','INVN1000001'"},
            {screen<Troom_history_book>(), 21,
             "'book_id','room_no','mem_no','book_date','book_beg','book_end','broker_no'",
             "'mem_cre','mem_com','book_earn','book_rem'", "'1','101','C01','01/02/2024'"},
        };
        for (const Screen& s : screens) {
            ASSERT_TRUE(process(s.screen));
            s.screen->csvButton->click();
            if (!c.file)
                continue;
            // Each export replaces the file of the one before.
            const QStringList lines = csvLines(csvText(*c.file));
            // Two lines are the heading and the single row. As the screens write to the same name,
            // this also shows that an export does not append to the one before.
            ASSERT_EQ(lines.size(), 2) << c.language << s.columns;
            EXPECT_EQ(lines[0].split(',').size(), s.columns);
            EXPECT_TRUE(lines[0].startsWith(s.head)) << lines[0].toStdString();
            EXPECT_TRUE(lines[0].endsWith(s.tail)) << lines[0].toStdString();
            EXPECT_TRUE(lines[1].startsWith(s.firstValues)) << lines[1].toStdString();
            // Counting by commas works because no value in these rows holds one: amounts are
            // written as 1000, without the separator of the printed 1,000.00. Test data with a
            // comma would upset this count.
            EXPECT_EQ(lines[1].split(',').size(), s.columns);
        }
        if (c.file) {
            // One message for each of the three exports; on a Lao screen the click must pass
            // without a message and without a file.
            EXPECT_EQ(dialogs->shown().size(), 3u) << c.language;
            continue;
        }
        EXPECT_TRUE(dialogs->shown().empty());
        EXPECT_FALSE(QFile::exists(folder->path() + "CSV/" + THAI_FILE));
        EXPECT_FALSE(QFile::exists(folder->path() + "CSV/" + ENGLISH_FILE));
    }
}

// Whatever the choices, the stays of the period are found first through the
// period's index; an office or a sort that steered the search elsewhere would
// read every document line of the file.
TEST_F(RoomReportTest, EveryChoiceFindsThePeriodsStaysThroughItsIndex)
{
    platform::Connection db(platform::Connection::Mode::ReadOnly);
    db.setDatabaseName(folder->databaseFile());
    // The first row of the plan is the outermost loop of the join, which decides how many records
    // are visited. With no plan row the text is empty, and the check for the index then fails.
    const auto outerLoop = [&db](const reports::Statement& s) {
        QSqlQuery plan = db.exec("explain query plan " + s.sql, s.params);
        return plan.next() ? plan.value(3).toString() : QString();
    };
    for (RoomReport report : {RoomReport::Income, RoomReport::Use}) {
        for (const char* branch : {"", "001"}) {
            for (bool oneRoom : {false, true}) {
                for (AgentChoice agent :
                     {AgentChoice::All, AgentChoice::One, AgentChoice::NoAgent}) {
                    // Starts at -1 to include a screen with no sort chosen. With two reports, two
                    // office values, two room choices and three agent choices, the 8 sorts make
                    // 192 combinations, each checked for rows and discounts.
                    for (int sort = -1; sort < 7; ++sort) {
                        const RoomQuery query{.fromKey = "20240301", .toKey = "20240331",
                                              .branch = branch, .haveVat = "0",
                                              .oneRoom = oneRoom, .room = "1", .agent = agent,
                                              .agentText = "B", .sort = sort};
                        const QString lines = outerLoop(lineStatement(report, query));
                        EXPECT_TRUE(lines.contains("invoice USING INDEX invoice_date"))
                            << lines.toStdString() << " " << branch << oneRoom << int(agent)
                            << sort;
                        // The discounts come from a statement of their own, so a fast list of rows
                        // says nothing about them and the index is checked again. The result is
                        // dereferenced, so both reports in this loop must provide such a
                        // statement.
                        const QString discounts = outerLoop(*discountStatement(report, query));
                        EXPECT_TRUE(discounts.contains("invoice USING INDEX invoice_date"))
                            << discounts.toStdString();
                    }
                }
            }
        }
    }
}

// The menu handlers leave the newest window in a global pointer for each report. Opening another
// must replace that pointer while the earlier window stays alive.
TEST_F(RoomReportTest, TheMenuItemsOpenANewWindowEachTime)
{
    cmain::Tmain window;
    window.mms_rep_incomeClick();
    window.mm_rep_room_statusClick();
    window.mmrep_booking_lockClick();
    // QPointer becomes null by itself when its widget is deleted. The later checks depend on this;
    // a plain pointer would keep its old address after the windows are gone.
    const QPointer<Trbuy_sale_room> income = crbuy_sale_room::rbuy_sale_room;
    const QPointer<Troom_history> use = croom_history::room_history;
    const QPointer<Troom_history_book> book = croom_history_book::room_history_book;
    for (RoomScreen* s : std::initializer_list<RoomScreen*>{income, use, book}) {
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->Tag, 1);
        // At the top left, moved in only as far as a screen narrower than
        // the window needs.
        const QRect area = s->screen()->availableGeometry();
        // right() is the last column inside the area, hence the + 1. On 1920 columns a window 1000
        // wide goes to 2. On 1000 columns a window 999 wide goes to 1, and one wider than the area
        // goes to its left edge.
        const int left = std::max(area.left(), std::min(2, area.right() + 1 - s->frameGeometry().width()));
        EXPECT_EQ(s->frameGeometry().topLeft(), QPoint(left, 5)) << "at the top left";
    }
    window.mms_rep_incomeClick();
    const QPointer<Trbuy_sale_room> second = crbuy_sale_room::rbuy_sale_room;
    EXPECT_NE(second, income);
    for (QWidget* s : std::initializer_list<QWidget*>{income, use, book, second})
        s->close();
    // Closing only schedules the deletion, and processing events as usual at this level would not
    // carry it out. Sending the deferred deletions explicitly lets the pointers become null before
    // they are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(income);
    EXPECT_FALSE(use);
    EXPECT_FALSE(book);
    EXPECT_FALSE(second);
}

// Room income's period typed with the keys as the clerk types it, with
// "/" or digits alone, is the period listed; a day the calendar lacks is
// refused with the date message and the period keeps its start.
TEST_F(RoomReportTest, RoomIncomeListsThePeriodTypedIntoItsNights)
{
    // The dates are chosen around the period typed later, 1 November to 15 December: the first two
    // lie inside, and 31/10 is the day before it starts. The first is outside the December period
    // the screen opens with.
    stay({.inv_no = "INVN1000001", .inv_date = "15/11/2024"});
    stay({.inv_no = "INVN1000002", .inv_date = "02/12/2024"});
    stay({.inv_no = "INVN1000003", .inv_date = "31/10/2024"});
    Trbuy_sale_room* s = screen<Trbuy_sale_room>(QDate(2024, 12, 1), QDate(2024, 12, 31));
    // Keys and focus need an active window, and activation takes effect through events, so these
    // are processed before anything is typed.
    s->activateWindow();
    QCoreApplication::processEvents();
    const auto typeInto = [](QWidget* picker, const char* typed) {
        picker->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClicks(picker, QString::fromLatin1(typed));
    };

    typeInto(s->DT_Picker2, "15122024");
    // 31 February has valid digits in each place but no such day exists, so it can be refused only
    // when the whole date is checked, as the focus leaves the field.
    typeInto(s->DT_Picker1, "31/02/2024");
    // Leaving it with Tab.
    s->DT_Picker2->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs->texts(), QStringList{"ข้อมูล วันที่ ไม่ถูกต้อง ..."});
    // After the message the focus must be back in the refused field. The correction below is typed
    // without setting the focus again and relies on this.
    EXPECT_EQ(s->DT_Picker1, QApplication::focusWidget());
    EXPECT_EQ(s->DT_Picker1->date(), QDate(2024, 12, 1));
    // Refusing the start must not disturb the end typed before it without slashes: 15122024 stands
    // as 15 December.
    EXPECT_EQ(s->DT_Picker2->date(), QDate(2024, 12, 15));

    // Typed again over the refused day.
    QTest::keyClicks(s->DT_Picker1, QStringLiteral("01/11/2024"));
    ASSERT_TRUE(process(s));
    // Process keeps the period as dd/MM/yyyy texts. Checking them beside the rows shows that the
    // typed dates, and not the opening ones, were used for the search.
    EXPECT_QSTRING_EQ("01/11/2024", s->MPICKER1);
    EXPECT_QSTRING_EQ("15/12/2024", s->MPICKER2);
    EXPECT_EQ(sorted(column(s, "INV_NO")), QStringList({"INVN1000001", "INVN1000002"}));
}

}  // namespace
