// The register reports of customers, staff and agents: search choices with
// whole and part values, wildcards and quotes, the lists each language opens
// with, the English captions, the grid click, the address text and the
// printed list.

#include "app/cmain.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "register_data.h"
#include "reports/crepSale.h"
#include "reports/crepbroker.h"
#include "reports/crepcust.h"

#include <QHeaderView>
#include <QLineEdit>

using crepbroker::Trepbroker;
using crepcust::Trepcust;
using crepSale::Trepsale;
using reports::RegisterReport;

namespace {

// Covers the customer, staff and agent reports, which share the RegisterReport base that the
// helpers take. A test inserts register rows, opens a screen in the language set beforehand, and
// reads the list either as it opened or after a search. search() acts through Enter in the text
// field, while other tests click Process, which also has to come before printing. names() sorts
// what it reads; tests about the order of rows read them directly.
class RegisterReportTest : public RegisterDataTest {
protected:
    // The name is a QVariant so that a customer can be stored with a null name as well as an empty
    // one.
    void addCustomer(const QString& code, const QVariant& name, const QVariantMap& more = {}) const
    {
        QVariantMap row = more;
        // Inserted after the copy, so the code and name given here win over the same keys in more.
        row.insert("cust_no", code);
        row.insert("cust_name", name);
        insert("customer", row);
    }

    // The customers ab, AB, Cab, ABle, xaby and Zed (codes C1 to C6).
    void addNames() const
    {
        int n = 0;
        for (const char* name : {"ab", "AB", "Cab", "ABle", "xaby", "Zed"})
            addCustomer(QStringLiteral("C%1").arg(++n), QString::fromLatin1(name));
    }

    // Sorted in code, so the result does not depend on the sort choice of the screen. Capitals
    // come first: AB, ABle, Cab, ab, xaby.
    static QStringList names(const RegisterReport* screen, const char* field = "cust_name")
    {
        QStringList values;
        for (int row = 0; row < screen->rows().count(); ++row)
            values << screen->rows().text(row, QString::fromLatin1(field));
        values.sort();
        return values;
    }

    // Chooses a search choice, types the text and presses Enter.
    static void search(RegisterReport* screen, int choice, const QString& text)
    {
        // The choice has to come before the text, because changing it empties the search field.
        screen->RadioGroup1->setItemIndex(choice);
        screen->Edit1->setText(text);
        // Enter in the search field.
        ASSERT_TRUE(dialogs::runGuarded([screen] { emit screen->Edit1->returnPressed(); }));
    }
};

TEST_F(RegisterReportTest, AWholeNameMatchesOnlyItselfAndAPartMatchesAnywhere)
{
    addNames();
    Trepcust* screen = open<Trepcust>();
    // Choice 0 is the whole name, 1 part of it, 2 the whole code and 3 part of it. The underscore
    // stands for exactly one character, so a_ finds ab and AB but not ABle; %e% finds the e in
    // ABle and Zed.
    struct Case {
        int choice;
        const char* text;
        QStringList found;
    } cases[] = {
        {0, "ab", {"AB", "ab"}},
        {0, " ab ", {"AB", "ab"}},  // the text is trimmed
        {1, "ab", {"AB", "ABle", "Cab", "ab", "xaby"}},
        // Wildcards typed by the user are kept.
        {0, "a_", {"AB", "ab"}},
        {0, "%e%", {"ABle", "Zed"}},
        {2, "C3", {"Cab"}},
        {3, "5", {"xaby"}},
    };
    // One screen serves all cases, so each search must replace the rows of the one before.
    for (const Case& c : cases) {
        search(screen, c.choice, QString::fromLatin1(c.text));
        EXPECT_EQ(names(screen), c.found) << c.choice << " " << c.text;
        EXPECT_TRUE(screen->SpeedButton8->isEnabled()) << c.text;
    }
    // A search without a match has to turn printing off again after the successful ones.
    search(screen, 0, "nobody");
    EXPECT_EQ(screen->rows().count(), 0);
    EXPECT_FALSE(screen->SpeedButton8->isEnabled());
}

TEST_F(RegisterReportTest, AnEmptyTextFindsEmptyNamesWholeAndEveryNamePartly)
{
    addNames();
    addCustomer("C7", "");
    addCustomer("C8", QVariant());  // no name at all
    Trepcust* screen = open<Trepcust>();
    search(screen, 0, "");
    // The empty name equals the empty text; the null name of C8 equals nothing in SQL and stays
    // out.
    EXPECT_EQ(names(screen, "cust_no"), QStringList{"C7"});
    search(screen, 1, "");
    // The six names and the empty one of C7 make 7; a null does not match a pattern either, even
    // one that fits every text.
    EXPECT_EQ(screen->rows().count(), 7) << "every row whose name is a text";
}

TEST_F(RegisterReportTest, AQuoteInTheSearchTextFindsItsRow)
{
    addCustomer("C1", "O'Brien");
    addCustomer("C2", "Brian");
    Trepcust* screen = open<Trepcust>();
    search(screen, 1, "'Br");
    EXPECT_EQ(names(screen), QStringList{"O'Brien"});
    // A quote that broke the query would show up as a message.
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(RegisterReportTest, ThaiAndEnglishOpenOnTheWholeRegisterWithPrintOff)
{
    addNames();
    for (const char* language : {"0", "1"}) {
        myVar::M_LANGQUE = language;
        Trepcust* screen = open<Trepcust>();
        EXPECT_EQ(screen->rows().count(), 6) << language;
        EXPECT_EQ(screen->RadioGroup1->itemIndex(), 6) << language;
        // The rows are already there, but printing waits for the first Process.
        EXPECT_FALSE(screen->SpeedButton8->isEnabled()) << language;
        screen->Button1->click();
        EXPECT_TRUE(screen->SpeedButton8->isEnabled()) << language;
    }
    myVar::M_LANGQUE = "0";
    EXPECT_QSTRING_EQ("ทั้งหมด", open<Trepcust>()->Label1->text());
}

TEST_F(RegisterReportTest, LaoOpensOnTheNameChoiceWithAnEmptyText)
{
    addNames();
    addCustomer("C7", "");
    myVar::M_LANGQUE = "2";
    // The element type is spelled out because the two pointers have different types and the list
    // could not be deduced.
    for (RegisterReport* screen :
         std::initializer_list<RegisterReport*>{open<Trepcust>(), open<Trepbroker>()}) {
        EXPECT_EQ(screen->RadioGroup1->itemIndex(), 0);
        EXPECT_QSTRING_EQ("ชื่อ ที่ต้องการค้นหา", screen->Label1->text());
    }
    Trepcust* customers = open<Trepcust>();
    // Seven customers are stored, but the screen opens with a search for the whole name with no
    // text, which only the empty name meets.
    EXPECT_EQ(names(customers, "cust_no"), QStringList{"C7"});
    EXPECT_QSTRING_EQ(" ทะเบียนลูกค้า", customers->windowTitle());
}

TEST_F(RegisterReportTest, EnglishCaptionsAndTitles)
{
    myVar::M_LANGQUE = "1";
    Trepcust* screen = open<Trepcust>();
    EXPECT_QSTRING_EQ(" Report Customer / Member", screen->windowTitle());
    EXPECT_QSTRING_EQ("&Print", screen->SpeedButton8->text());
    EXPECT_QSTRING_EQ("&Process", screen->Button1->text());
    EXPECT_QSTRING_EQ("&Exit", screen->SpeedButton2->text());
    EXPECT_QSTRING_EQ(" Search By ", screen->RadioGroup1->title());
    EXPECT_QSTRING_EQ(" Order by By ", screen->RadioGroup2->title());
    EXPECT_EQ(screen->RadioGroup1->items(),
              QStringList({"Customer name", "Part of Name", "Customer Id.", "Part of No", "Group",
                           "Province", "All"}));
    EXPECT_EQ(screen->RadioGroup2->items(), QStringList({"Customer name", "Customer Id.", "Group"}));
    EXPECT_EQ(screen->RadioGroup2->itemIndex(), 0);
    EXPECT_QSTRING_EQ("Search for...", screen->Label1->text());
    EXPECT_QSTRING_EQ("Customer Id.",
                      screen->DBGrid2->model()->headerData(0, Qt::Horizontal).toString());
    EXPECT_QSTRING_EQ("Discount %",
                      screen->DBGrid2->model()->headerData(11, Qt::Horizontal).toString());

    Trepsale* staff = open<Trepsale>();
    EXPECT_QSTRING_EQ("Staff registration", staff->windowTitle());
    EXPECT_QSTRING_EQ("Staff name", staff->RadioGroup1->itemText(0));
    Trepbroker* agents = open<Trepbroker>();
    EXPECT_QSTRING_EQ(" Report AGENCY", agents->windowTitle());
    // The agent report has All at index 5, where the customer report has it at 6.
    EXPECT_EQ(agents->RadioGroup1->itemIndex(), 5);
}

// The group, department and credit columns stand where the printed list
// puts them, whatever their values are.
TEST_F(RegisterReportTest, GroupAndDepartmentAreCentredAndCreditRight)
{
    addCustomer("C1", "Anna", {{"cust_group", "A"}, {"cust_cre", "0"}});
    insert("sale", {{"sale_no", "S1"}, {"sale_name", "Cee"}, {"div_no", "B"}});
    Trepcust* customers = open<Trepcust>();
    // The alignment is read from a cell of row 0, and without a row the index would be invalid and
    // carry no alignment.
    ASSERT_GT(customers->DBGrid2->model()->rowCount(), 0);
    // The role holds the flags as a number; turning it back into Qt::Alignment lets one flag be
    // tested whatever the vertical ones are.
    const auto alignment = [](QTableView* grid, int column) {
        return Qt::Alignment(
            grid->model()->index(0, column).data(Qt::TextAlignmentRole).toInt());
    };
    EXPECT_TRUE(alignment(customers->DBGrid2, 2) & Qt::AlignHCenter);   // cust_group
    EXPECT_TRUE(alignment(customers->DBGrid2, 10) & Qt::AlignRight);    // cust_cre
    // The name column is the counter-check: neither centred nor right.
    EXPECT_FALSE(alignment(customers->DBGrid2, 1) & (Qt::AlignHCenter | Qt::AlignRight));

    Trepsale* staff = open<Trepsale>();
    ASSERT_GT(staff->DBGrid2->model()->rowCount(), 0);
    EXPECT_TRUE(alignment(staff->DBGrid2, 2) & Qt::AlignHCenter);  // div_no
}

TEST_F(RegisterReportTest, EachChoiceShowsItsPromptAndEmptiesTheSearch)
{
    Trepsale* screen = open<Trepsale>();
    screen->Edit1->setText("x");
    const char* prompts[] = {"ชื่อ ที่ต้องการค้นหา", "ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา",
                             "รหัส ที่ต้องการค้นหา", "ส่วนหนึ่งของรหัส ที่ต้องการค้นหา",
                             "กลุ่ม ที่ต้องการค้นหา", "ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา"};
    for (int i = 0; i < 6; ++i) {
        // Filled again on every turn, since the choice before has just emptied it.
        screen->Edit1->setText("x");
        screen->RadioGroup1->setItemIndex(i);
        EXPECT_QSTRING_EQ(QString::fromUtf8(prompts[i]), screen->Label1->text());
        EXPECT_TRUE(screen->Edit1->text().isEmpty());
    }
}

TEST_F(RegisterReportTest, AGridClickCopiesTheSearchedColumnOrEmptiesTheFieldForAll)
{
    addCustomer("C1", "Anna", {{"cust_group", "A"}, {"cust_add4", "Chiang Mai"}});
    Trepcust* screen = open<Trepcust>();
    // The current cell is in the name column, yet the search choice and not this column decides
    // what is copied.
    screen->DBGrid2->setCurrentIndex(screen->DBGrid2->model()->index(0, 1));
    struct Case {
        int choice;
        const char* copied;
    } cases[] = {{0, "Anna"}, {1, "Anna"}, {2, "C1"}, {3, "C1"},
                 {4, "A"},    {5, "Chiang Mai"}, {6, ""}};
    for (const Case& c : cases) {
        screen->RadioGroup1->setItemIndex(c.choice);
        // Typed after the choice, which empties the field; otherwise the last case could not show
        // that the click itself clears it for All.
        screen->Edit1->setText("typed");
        screen->DBGrid2CellClick();
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.copied), screen->Edit1->text()) << c.choice;
    }
}

TEST_F(RegisterReportTest, TheStaffReportSortsItsThirdChoiceByDepartment)
{
    // The exact order of the codes is compared, so the table must hold just the three rows below.
    folder->exec("delete from sale");
    insert("sale", {{"sale_no", "S1"}, {"sale_name", "Cee"}, {"div_no", "B"}});
    insert("sale", {{"sale_no", "S2"}, {"sale_name", "Aye"}, {"div_no", "C"}});
    insert("sale", {{"sale_no", "S3"}, {"sale_name", "Bee"}, {"div_no", "A"}});
    Trepsale* screen = open<Trepsale>();
    // Unlike names(), this leaves the rows in the order of the screen.
    const auto order = [screen] {
        QStringList codes;
        for (int row = 0; row < screen->rows().count(); ++row)
            codes << screen->rows().text(row, "sale_no");
        return codes;
    };
    screen->RadioGroup2->setItemIndex(2);
    screen->Button1->click();
    // By department: A is S3, B is S1 and C is S2. By name, further down, it is Aye, Bee, Cee.
    EXPECT_EQ(order(), QStringList({"S3", "S1", "S2"}));
    screen->RadioGroup2->setItemIndex(0);
    screen->Button1->click();
    EXPECT_EQ(order(), QStringList({"S2", "S3", "S1"}));
    // The department choice compares the whole value.
    search(screen, 4, "a");
    // The small a finds department A, so the comparison ignores case.
    EXPECT_EQ(order(), QStringList{"S3"});
}

TEST_F(RegisterReportTest, TheAddressTextJoinsTheFilledPartsOnly)
{
    addCustomer("C1", "Full",
                {{"cust_add1", "1 Road"}, {"cust_add2", "Town"}, {"cust_add4", "Province"},
                 {"cust_zip", "50000"}, {"cust_tel", "053"}, {"cust_fax", "054"}});
    addCustomer("C2", "Some", {{"cust_add1", "2 Lane"}, {"cust_tel", "099"}});
    addCustomer("C3", "None");
    // Leaves S1 as the only staff row, so row 0 below is sure to be it.
    folder->exec("delete from sale");
    insert("sale", {{"sale_no", "S1"}, {"sale_name", "Staff"}, {"sale_add1", "3 Soi"},
                    {"sale_zip", "10110"}, {"sale_tel", "02"}});
    insert("broker", {{"broker_no", "B1"}, {"broker_name", "Agent"}, {"broker_add2", "Village"},
                      {"broker_fax", "077"}});

    Trepcust* customers = open<Trepcust>();
    // The loop reads three rows, so the count is settled first.
    ASSERT_EQ(customers->rows().count(), 3);
    QStringList addresses;
    for (int row = 0; row < 3; ++row)
        addresses << customers->rows().text(row, reports::ADDRESS_FIELD);
    // In the order of the names: Full, None, Some.
    EXPECT_EQ(addresses, QStringList({"1 Road Town Province 50000 Tel. 053 Fax. 054", "",
                                      "2 Lane Tel. 099"}));
    EXPECT_QSTRING_EQ("3 Soi 10110 Tel. 02",
                      open<Trepsale>()->rows().text(0, reports::ADDRESS_FIELD));
    // B1 has no first address line, and the space before the second part stays at the front.
    EXPECT_QSTRING_EQ(" Village Fax. 077",
                      open<Trepbroker>()->rows().text(0, reports::ADDRESS_FIELD));
}

TEST_F(RegisterReportTest, ThePrintedListHasThaiHeadingsInEveryLanguage)
{
    addCustomer("C1", "Anna", {{"cust_group", "A"}, {"cust_cre", "30"}, {"cust_disc", 2.5},
                               {"cust_add1", "1 Road"}, {"cust_tel", "053"}});
    insert("broker", {{"broker_no", "B1"}, {"broker_name", "Agent"}, {"broker_com", 3.0}});
    for (const char* language : {"0", "1", "2"}) {
        myVar::M_LANGQUE = language;
        Trepcust* screen = open<Trepcust>();
        // All is chosen explicitly because the Lao screen opens on an empty whole-name search,
        // which would not find Anna.
        screen->RadioGroup1->setItemIndex(6);
        screen->Button1->click();
        // Drops the print-out of the language before, so that the count and the texts are of this
        // one alone.
        reports->clear();
        screen->SpeedButton8->click();
        ASSERT_EQ(reports->count(), 1u);
        // Six headings, then the row: the discount 2.5 prints as 2.50, the credit as the text
        // stored, and the address as the joined text.
        EXPECT_EQ(reports->texts(),
                  QStringList({"รหัสลูกค้า", "ชื่อลูกค้า", "กลุ่ม", "เครดิต", "ส่วนลด %", "ที่อยู่",
                               "C1", "Anna", "A", "30", "2.50", "1 Road Tel. 053"}))
            << language;
    }
    myVar::M_LANGQUE = "0";
    Trepbroker* agents = open<Trepbroker>();
    agents->Button1->click();
    agents->SpeedButton8->click();
    EXPECT_TRUE(reports->texts().contains("คอมมิสชั่น %"));
    // The commission 3.0 prints as 3, without the two decimals of the customers' discount.
    EXPECT_TRUE(reports->texts().contains("3"));
}

TEST_F(RegisterReportTest, EachMenuClickOpensAFreshReport)
{
    cmain::Tmain menu;
    menu.mms_rep_custClick();
    // A QPointer turns null when its object is deleted, so the last check can tell that the first
    // report is gone without touching freed memory.
    QPointer<Trepcust> first = crepcust::repcust;
    menu.mms_rep_custClick();
    // The second click must open another report and leave the first one alive, with the global now
    // on the new one.
    ASSERT_TRUE(first && crepcust::repcust && first != crepcust::repcust);
    menu.mms_rep_saleClick();
    menu.mms_rep_agentClick();
    ASSERT_TRUE(crepSale::repsale && crepbroker::repbroker);
    EXPECT_TRUE(crepSale::repsale->isVisible());
    for (QWidget* screen : std::initializer_list<QWidget*>{
             first, crepcust::repcust, crepSale::repsale, crepbroker::repbroker})
        screen->close();
    // Deletion put off with deleteLater() waits for the event loop, which does not run here, so
    // the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!first && !crepcust::repcust) << "a closed report frees itself";
}

}  // namespace
