// Sales by date and time: the period to the second, the staff or customer
// search, the seven sorts, the VAT split, captions, print-out and CSV file.

#include "core/myVar.h"
#include "platform/controls.h"
#include "report_fixture.h"
#include "reports/crbuy_sale_name.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace crbuy_sale_name;
using report::Section;

namespace {

// The room reports' test, compiled in one unit with this one, names their
// own Sort.
using crbuy_sale_name::Sort;

// Fixture for the sales by date and time screen. A test posts documents and lines through the base
// fixture's helpers, opens the screen on a period, sets its choices, runs Process and then
// compares the INV_NO column, the footer, the captions or the written output. Fields a test leaves
// out of a Doc or Line keep that struct's defaults, so a test spells out just what it depends on.
class SalesByDateTest : public ReportTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so the values below are the ones in force when the
        // test body starts. The VAT test changes both VAT settings; they are process-wide, and
        // setting them here puts them back to "0" before the next test.
        ReportTest::SetUp();
        convert::setToday(QDate(2024, 3, 5));
        myVar::M_RBUY_SALE_NAME = QStringLiteral("1");
        myVar::MHAVE_VAT = QStringLiteral("0");
        myVar::MTYPE_VAT = QStringLiteral("0");
    }

    // Opens the screen and gives it a period, by default the whole of March 2024, which holds the
    // 05/03/2024 documents that most tests post. The globals are not passed in, so a test that
    // needs another language or VAT setting must change myVar before calling this.
    Trbuy_sale_name* screen(const QDate& from = QDate(2024, 3, 1),
                            const QDate& to = QDate(2024, 3, 31))
    {
        Trbuy_sale_name* s = open<Trbuy_sale_name>();
        setPeriod(s, from, to);
        return s;
    }

    // A sale of one line.
    void sale(const Doc& doc, const Line& line = {})
    {
        addSale(doc);
        // The line is copied because the parameter is const, and the bill number is overwritten so
        // that line and document always belong together. Nothing else is carried over: a test that
        // needs an office on both has to give of_no twice.
        Line l = line;
        l.inv_no = doc.inv_no;
        addSaleLine(l);
    }

    static void search(Trbuy_sale_name* s, SearchType type, SearchBy by, const QString& text)
    {
        // The choices go in as item indexes, so the enum values must follow the order of the radio
        // items. The text is set last, once the choices that recaption the search and show or hide
        // its field have been made.
        s->RadioGroup2->setItemIndex(int(type));
        s->RadioGroup1->setItemIndex(int(by));
        s->Edit1->setText(text);
    }
};

// The period is one text range, not a date range plus a time range: the date and the time text are
// joined and compared character by character. On the first day an empty time leaves a key of the
// date alone, which is shorter and so smaller than the date with "00:00:00"; that keeps
// SALE1000004 out. On the second day the same short key lies above every key of the first day and
// below the upper bound, so SALE1000007 is in. A null time makes the joined key null, which
// matches no range.
TEST_F(SalesByDateTest, KeysJoinTheDateAndTheTimeTextAndCompareAsText)
{
    const QVariant null;
    sale({.inv_no = "SALE1000001", .inv_date = "05/03/2024", .inv_time = "08:00:00"});
    sale({.inv_no = "SALE1000002", .inv_date = "05/03/2024", .inv_time = "9:30:00"});
    sale({.inv_no = "SALE1000003", .inv_date = "05/03/2024", .inv_time = null});
    sale({.inv_no = "SALE1000004", .inv_date = "05/03/2024", .inv_time = ""});
    sale({.inv_no = "SALE1000005", .inv_date = "06/03/2024", .inv_time = "08:00:00"});
    sale({.inv_no = "SALE1000006", .inv_date = "06/03/2024", .inv_time = null});
    sale({.inv_no = "SALE1000007", .inv_date = "06/03/2024", .inv_time = ""});
    sale({.inv_no = "SALE1000008", .inv_date = "07/03/2024", .inv_time = "00:00:00"});
    Trbuy_sale_name* s = screen(QDate(2024, 3, 5), QDate(2024, 3, 6));
    // Sorting by bill number makes the expected lists independent of the time texts under test.
    s->RadioGroup3->setItemIndex(int(Sort::BillNo));
    struct Case {
        const char* from;
        const char* to;
        QStringList found;
    } cases[] = {
        // Whole days; a one-digit hour sorts after "0..", so it is in; no time
        // is never listed, an empty one only after the first day.
        {"00:00:00", "23:59:59", {"SALE1000001", "SALE1000002", "SALE1000005", "SALE1000007"}},
        // A from time with one hour digit comes after every two-digit time of
        // the first day.
        {"9:00:00", "23:59:59", {"SALE1000002", "SALE1000005", "SALE1000007"}},
        {"08:00:00", "08:00:00", {"SALE1000001", "SALE1000002", "SALE1000005", "SALE1000007"}},
        {"08:00:01", "07:59:59", {"SALE1000002", "SALE1000007"}},
    };
    for (const Case& c : cases) {
        // One screen serves all the cases, so each run must replace the rows of the run before. In
        // the last case the from time is later than the to time, yet the range is not reversed,
        // because the dates differ: "9:30:00" on the 5th is above "08:00:01", while "08:00:00" on
        // the 6th is above "07:59:59" and drops out.
        s->Edit2->setText(c.from);
        s->Edit3->setText(c.to);
        ASSERT_TRUE(process(s));
        EXPECT_EQ(column(s, "INV_NO"), c.found) << c.from << " - " << c.to;
    }
}

// A code must match in full, so "S0" finds nothing although three codes begin with it. A name
// matches from its start and without regard to case: "ma" finds Malee and Mana, "SOM" finds
// Somchai and somsak. Choosing everybody ignores the text but still asks for a code, so a document
// with a null code of the chosen type is left out, while the code "0" counts.
TEST_F(SalesByDateTest, StaffAndCustomerByCodeNameOrEverybody)
{
    const QVariant null;
    sale({.inv_no = "SALE1000001", .inv_date = "05/03/2024", .cust_no = "C01",
          .cust_name = "Somchai", .sale_no = "S01", .sale_name = "Malee"});
    sale({.inv_no = "SALE1000002", .inv_date = "05/03/2024", .cust_no = "C02",
          .cust_name = "somsak", .sale_no = "S02", .sale_name = "Mana"});
    sale({.inv_no = "SALE1000003", .inv_date = "05/03/2024", .cust_no = null,
          .cust_name = "Walk-in", .sale_no = "0", .sale_name = "Desk"});
    sale({.inv_no = "SALE1000004", .inv_date = "05/03/2024", .cust_no = "0",
          .cust_name = "Cash", .sale_no = null, .sale_name = "Nobody"});
    Trbuy_sale_name* s = screen();
    // The sort is chosen before the searches because choosing one empties the search field; set
    // after search(), it would wipe the text of the case.
    s->RadioGroup3->setItemIndex(int(Sort::BillNo));
    struct Case {
        SearchType type;
        SearchBy by;
        const char* text;
        QStringList found;
    } cases[] = {
        {SearchType::Staff, SearchBy::Code, "S01", {"SALE1000001"}},
        {SearchType::Staff, SearchBy::Code, "S0", {}},
        {SearchType::Staff, SearchBy::Name, "ma", {"SALE1000001", "SALE1000002"}},
        {SearchType::Staff, SearchBy::Name, "Mal", {"SALE1000001"}},
        // Everybody with a staff code, "0" included.
        {SearchType::Staff, SearchBy::All, "ignored", {"SALE1000001", "SALE1000002", "SALE1000003"}},
        {SearchType::Customer, SearchBy::Code, "C02", {"SALE1000002"}},
        {SearchType::Customer, SearchBy::Name, "SOM", {"SALE1000001", "SALE1000002"}},
        // A typed wildcard still matches.
        {SearchType::Customer, SearchBy::Name, "%a", {"SALE1000001", "SALE1000002", "SALE1000003", "SALE1000004"}},
        {SearchType::Customer, SearchBy::All, "", {"SALE1000001", "SALE1000002", "SALE1000004"}},
    };
    for (const Case& c : cases) {
        search(s, c.type, c.by, c.text);
        ASSERT_TRUE(process(s));
        EXPECT_EQ(column(s, "INV_NO"), c.found) << int(c.type) << int(c.by) << c.text;
    }
}

// Two things could go wrong with the quote: it could break the query, which the empty dialog list
// rules out, or it could be dropped, in which case "ON" would also find Oneida, since names match
// without regard to case.
TEST_F(SalesByDateTest, AQuoteInTheSearchTextFindsWhatItSays)
{
    sale({.inv_no = "SALE1000001", .inv_date = "05/03/2024", .cust_name = "O'Neil"});
    sale({.inv_no = "SALE1000002", .inv_date = "05/03/2024", .cust_name = "Oneida"});
    Trbuy_sale_name* s = screen();
    search(s, SearchType::Customer, SearchBy::Name, "O'N");
    ASSERT_TRUE(process(s));
    EXPECT_EQ(column(s, "INV_NO"), QStringList{"SALE1000001"});
    EXPECT_TRUE(dialogs->shown().empty());
}

// The three documents are laid out so that a wrong key shows. Sorted as text the dates would give
// 01/02/2024, 02/01/2024, 15/12/2023, that is bills 3, 1, 2; in calendar order they give 2, 1, 3.
// The bill order 1, 2, 3 differs from the result of every other sort, so a choice that has no
// effect is caught too.
TEST_F(SalesByDateTest, TheSevenSortsAndTheDateInCalendarOrder)
{
    sale({.inv_no = "SALE1000001", .inv_date = "02/01/2024", .inv_time = "12:00:00",
          .cust_no = "C02", .sale_no = "S03"},
         {.pro_no = "P02", .pro_name = "Bread"});
    sale({.inv_no = "SALE1000002", .inv_date = "15/12/2023", .inv_time = "08:00:00",
          .cust_no = "C03", .sale_no = "S01"},
         {.pro_no = "P03", .pro_name = "Apple"});
    sale({.inv_no = "SALE1000003", .inv_date = "01/02/2024", .inv_time = "10:00:00",
          .cust_no = "C01", .sale_no = "S02"},
         {.pro_no = "P01", .pro_name = "Cake"});
    Trbuy_sale_name* s = screen(QDate(2023, 12, 1), QDate(2024, 2, 29));
    const QStringList expected[] = {
        {"SALE1000001", "SALE1000002", "SALE1000003"},  // bill
        {"SALE1000002", "SALE1000001", "SALE1000003"},  // date: 2023 before 2024
        {"SALE1000002", "SALE1000003", "SALE1000001"},  // time
        {"SALE1000002", "SALE1000003", "SALE1000001"},  // staff
        {"SALE1000003", "SALE1000001", "SALE1000002"},  // customer
        {"SALE1000003", "SALE1000001", "SALE1000002"},  // product code
        {"SALE1000002", "SALE1000001", "SALE1000003"},  // product name
    };
    for (int sort = 0; sort < 7; ++sort) {
        // The loop number is both the index of the radio item and the index into expected, so the
        // two orders must stay the same.
        s->RadioGroup3->setItemIndex(sort);
        ASSERT_TRUE(process(s));
        EXPECT_EQ(column(s, "INV_NO"), expected[sort]) << sort;
    }
}

// The discount belongs to the document and the amounts to its lines, so the two are summed
// separately, but both must keep to the same staff or customer choice. For S01 the discounts are 5
// + 1 = 6 against one line of 100, giving 94; for everybody they are 5 + 7 + 1 = 13 against 200,
// giving 187.
TEST_F(SalesByDateTest, TheDiscountFollowsThePersonClause)
{
    sale({.inv_no = "SALE1000001", .inv_date = "05/03/2024", .sale_no = "S01", .discount = 5});
    sale({.inv_no = "SALE1000002", .inv_date = "05/03/2024", .sale_no = "S02", .discount = 7});
    // Posted without a line, so it adds no row and no amount, but its discount of 1 still counts.
    addSale({.inv_no = "SALE1000003", .inv_date = "05/03/2024", .sale_no = "S01", .discount = 1});
    Trbuy_sale_name* s = screen();
    search(s, SearchType::Staff, SearchBy::Code, "S01");
    ASSERT_TRUE(process(s));
    // Both S01 documents, the one without lines too.
    EXPECT_EQ(footer(s), QStringList({"100.00", "6.00", "94.00", "0.00", "94.00"}));
    search(s, SearchType::Staff, SearchBy::All, "");
    ASSERT_TRUE(process(s));
    EXPECT_EQ(footer(s), QStringList({"200.00", "13.00", "187.00", "0.00", "187.00"}));
    // The shared totals carry the last Process.
    EXPECT_DOUBLE_EQ(myVar::MSUM, 200);
    // The first run left 6 here and the second 13, so the totals are replaced by each run and not
    // added up.
    EXPECT_DOUBLE_EQ(myVar::MDISC, 13);
    EXPECT_DOUBLE_EQ(myVar::MGRAND_TOTAL, 187);
}

TEST_F(SalesByDateTest, EachLineAddsItsOwnRoundedVatOnTopOrIncluded)
{
    myVar::MHAVE_VAT = QStringLiteral("1");
    addSale({.inv_no = "SALE2000001", .inv_date = "05/03/2024", .discount = 9});
    for (int i = 0; i < 3; ++i)
        addSaleLine({.inv_no = "SALE2000001", .pro_qty = 2, .unit_price = 5.35, .price = 10.7,
                     .tax = 0.7049, .total = 11.4049});
    struct Case {
        const char* typeVat;
        double totalPrice;
        // With VAT on top this is the price plus the rounded VAT, 10.7 + 0.7 = 11.4. With VAT
        // included it is the posted total, 11.4049, with its unrounded part; the footer does not
        // add up this column then.
        double totalAll;
        QStringList footer;
    } cases[] = {
        // Three VATs of 0.70, not one of 2.11; a VAT document's discount
        // subtracts nothing.
        {"0", 10.7, 11.4, {"32.10", "0.00", "32.10", "2.10", "34.20"}},
        // Included: the amounts hold the VAT, which Sum leaves out.
        {"1", 10.0, 11.4049, {"30.00", "0.00", "30.00", "2.10", "32.10"}},
    };
    for (const Case& c : cases) {
        // The lines posted under the setting in force.
        myVar::MTYPE_VAT = c.typeVat;
        // The mode is stored on the document as well as in the global setting, so both are changed
        // together before the screen is opened.
        folder->exec("update invoice1 set v_status = :mode", {{":mode", c.typeVat}});
        Trbuy_sale_name* s = screen();
        ASSERT_TRUE(process(s));
        ASSERT_EQ(s->rows().count(), 3);
        EXPECT_DOUBLE_EQ(s->rows().number(0, "Tt_price"), 10.7) << c.typeVat;
        EXPECT_DOUBLE_EQ(s->rows().number(0, "Total_rate_vat"), 0.7) << c.typeVat;
        EXPECT_NEAR(s->rows().number(0, "Total_price"), c.totalPrice, 1e-9) << c.typeVat;
        EXPECT_NEAR(s->rows().number(0, "total_all"), c.totalAll, 1e-9) << c.typeVat;
        // The column is there but holds no value, which is why the CSV file shows an empty pair of
        // quotes for it.
        EXPECT_FALSE(s->rows().value(0, "Commission").isValid());
        EXPECT_EQ(footer(s), c.footer) << c.typeVat;
    }
}

// Language "0" opens on the customer type and the other two on staff, and the window title and the
// search caption must agree with that type. The other opening choices are the same in all three:
// sorted by product name, searching everybody, the search field and its label hidden, and the row
// buttons disabled because nothing has been processed yet.
TEST_F(SalesByDateTest, EachLanguageOpensOnItsTypeWithItsCaptions)
{
    struct Case {
        const char* language;
        // Index into typeItems of the type chosen at opening: 0 is staff, 1 is customer.
        int type;
        const char* window;
        const char* searchBy;
        QStringList typeItems;
    } cases[] = {
        {"0", 1, "  รายงานการขายตามวันที่ - เวลา และลูกค้า", "กำหนดลูกค้าโดย", {"พนักงาน", "ลูกค้า"}},
        {"1", 0, " Report Sell By Date Time and Sale ", "Group Sale By", {"Sale", "Customer"}},
        {"2", 0, " ຮາຍງານຂາຍຕາມວັນທີ່ ເວລາ ແລະພະນັກງານ", "ກຳຫນົດພະນັກງານໂດຍ", {"ພະນັກງານ", "ລຼກຄ້າ"}},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        Trbuy_sale_name* s = screen();
        EXPECT_EQ(s->Tag, 1);
        EXPECT_EQ(s->RadioGroup2->itemIndex(), c.type) << c.language;
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.window), s->windowTitle());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.searchBy), s->RadioGroup1->title());
        EXPECT_EQ(s->RadioGroup2->items(), c.typeItems) << c.language;
        EXPECT_EQ(s->RadioGroup3->itemIndex(), int(Sort::ProductName)) << c.language;
        EXPECT_EQ(s->RadioGroup1->itemIndex(), int(SearchBy::All)) << c.language;
        EXPECT_TRUE(s->Edit1->isHidden());
        EXPECT_TRUE(s->Label13->isHidden());
        EXPECT_FALSE(rowButtonsEnabled(s));
    }
    // Choosing the other type recaptions the window.
    Trbuy_sale_name* s = screen();
    // The loop leaves the language at "2", which opens on staff, so item 1 is a real change and
    // the captions expected below are the Lao ones for customers.
    s->RadioGroup2->setItemIndex(1);
    EXPECT_QSTRING_EQ(" ຮາຍງານຂາຍຕາມວັນທີ່ ເວລາ ແລະລຼກຄ້າ", s->windowTitle());
    EXPECT_QSTRING_EQ("ກຳຫນົດລຼກຄ້າໂດຍ", s->RadioGroup1->title());
}

// The field has a use only when searching by code or name, so its visibility follows that choice.
// Its label has a text in language "1" and stays empty in "0".
TEST_F(SalesByDateTest, TheSearchFieldFollowsSearchByAndASortEmptiesIt)
{
    for (const char* language : {"0", "1"}) {
        myVar::M_LANGQUE = language;
        Trbuy_sale_name* s = screen();
        s->RadioGroup1->setItemIndex(int(SearchBy::Code));
        EXPECT_FALSE(s->Edit1->isHidden());
        EXPECT_FALSE(s->Label13->isHidden());
        EXPECT_QSTRING_EQ(QString(language) == "0" ? "" : "Search...", s->Label13->text());
        s->Edit1->setText("S01");
        s->RadioGroup3->setItemIndex(int(Sort::Time));
        // A typed text does not outlive a change of sort, while the search choice itself stays and
        // the field remains in view until everybody is chosen.
        EXPECT_TRUE(s->Edit1->text().isEmpty()) << language;
        s->RadioGroup1->setItemIndex(int(SearchBy::All));
        EXPECT_TRUE(s->Edit1->isHidden());
    }
}

// A click copies from the current row the value that the two choices ask for, so that the next
// Process can search for it. With everybody chosen there is nothing to search for, and the click
// empties the field.
TEST_F(SalesByDateTest, AGridClickTakesTheRowsCodeOrName)
{
    sale({.inv_no = "SALE1000001", .inv_date = "05/03/2024", .cust_no = "C07",
          .cust_name = "Somchai", .sale_no = "S04", .sale_name = "Malee"});
    Trbuy_sale_name* s = screen();
    ASSERT_TRUE(process(s));
    // The click handler is called directly below, without a mouse event, so the row has to be made
    // current here.
    s->DBGrid1->setCurrentIndex(s->DBGrid1->model()->index(0, 0));
    struct Case {
        SearchType type;
        SearchBy by;
        const char* text;
    } cases[] = {
        {SearchType::Staff, SearchBy::Code, "S04"},
        {SearchType::Staff, SearchBy::Name, "Malee"},
        {SearchType::Customer, SearchBy::Code, "C07"},
        {SearchType::Customer, SearchBy::Name, "Somchai"},
        {SearchType::Customer, SearchBy::All, ""},
    };
    for (const Case& c : cases) {
        // The text "typed" is there to be replaced; without it the last case would pass even if
        // the click did nothing.
        search(s, c.type, c.by, "typed");
        s->DBGrid1CellClick();
        EXPECT_QSTRING_EQ(c.text, s->Edit1->text());
    }
}

// Return in the to-time field must do the same as the Process button: take over the office typed
// in the box, list that office's documents and enable the row buttons.
TEST_F(SalesByDateTest, EnterInATimeFieldRunsProcessWithTheOfficeChoice)
{
    sale({.inv_no = "SALE1000001", .inv_date = "05/03/2024", .of_no = "001"},
         {.of_no = "001"});
    sale({.inv_no = "SALE1000002", .inv_date = "05/03/2024", .of_no = "002"},
         {.of_no = "002"});
    Trbuy_sale_name* s = screen();
    s->ComboBox2->setEditText("002");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once and returns after it has been handled, so the results can
    // be checked on the next line without an event loop.
    QApplication::sendEvent(s->Edit3, &enter);
    EXPECT_QSTRING_EQ("002", myVar::M_BRANCH);
    EXPECT_EQ(column(s, "INV_NO"), QStringList{"SALE1000002"});
    EXPECT_TRUE(rowButtonsEnabled(s));
}

// One sale is put through both outputs in each language. The headings, the grand total caption and
// the file name change with the language, while the printed row stays the same.
TEST_F(SalesByDateTest, PrintOutAndCsvInEachLanguage)
{
    sale({.inv_no = "SALE1000001", .inv_date = "05/03/2024", .inv_time = "10:15:00",
          .sale_name = "Malee"},
         {.pro_name = "Coffee", .pro_qty = 2, .unit_price = 25, .price = 50, .total = 50,
          .pro_unit = "cup"});
    struct Case {
        const char* language;
        QStringList heads;
        const char* grandCaption;
        // Name of the CSV file, or null for the language in which the button is expected to do
        // nothing that shows a box.
        const char* file;
    } cases[] = {
        {"0", {"ใบสำคัญ", "วันที่", "เวลา", "พนง.", "รายการ", "จำนวน", "หน่วยนับ", "ราคา"},
         "รวมสุทธิ", "สรุปการขายตามวันที่-เวลา และพนักงาน.csv"},
        {"1", {"INV_NO", "Date", "Time", "Sale", "Item", "QTY", "Unit", "Amount"},
         "Grand Total", "Product_out_stock_by_Date_Time_Sale.csv"},
        {"2", {"ເລກທີ່", "ວັນທີ່", "ເວລາ", "ພນງ.", "ຮາຍການສິນຄ້າ", "QTY", "ນັບ", "Amount"},
         "ລວມສູດທິ", nullptr},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        // Boxes from the previous language are dropped, so the check for an empty list below
        // speaks of this round alone.
        dialogs->clear();
        Trbuy_sale_name* s = screen();
        ASSERT_TRUE(process(s));
        s->SpeedButton4->click();
        const report::Capture& drawn = reports->last().capture;
        EXPECT_EQ(drawn.texts(Section::PageHeader), c.heads) << c.language;
        EXPECT_EQ(drawn.texts(Section::Detail),
                  QStringList({"SALE1000001", "05/03/2024", "10:15:00", "Malee", "Coffee",
                               "2.00", "cup", "50.00"}));
        EXPECT_TRUE(drawn.texts(Section::Summary).contains(QString::fromUtf8(c.grandCaption)));
        s->csvButton->click();
        if (!c.file) {
            EXPECT_TRUE(dialogs->shown().empty());
            continue;
        }
        const QStringList lines = csvLines(csvText(QString::fromUtf8(c.file)));
        ASSERT_EQ(lines.size(), 2) << c.language;
        // Splitting at commas is enough to count the columns because no column name contains one.
        EXPECT_EQ(lines[0].split(',').size(), 34);
        EXPECT_TRUE(lines[0].startsWith("'Tt_price','Total_price','Commission','Total_rate_vat',"
                                        "'total_all','INV_NO','INV_DATE'"));
        EXPECT_TRUE(lines[0].endsWith("'CUST_NAME','SALE_NO','SALE_NAME','INV_TIME'"));
        // The calculated columns come first: price 50, total 50, an empty commission, VAT 0 since
        // VAT is off, and 50 in all. The document's own fields follow.
        EXPECT_TRUE(lines[1].startsWith("'50','50','','0','50','SALE1000001','05/03/2024'"))
            << lines[1].toStdString();
    }
}

}  // namespace
