// The purchase and sale line listing: kinds by the settings' VAT
// registration, its amounts under the tax system and VAT mode, captions,
// print-outs and CSV file by the window's own mode.

#include "core/myVar.h"
#include "report_fixture.h"
#include "reports/crbuy_sale_lod_sn.h"

using crbuy_sale_lod_sn::Trbuy_sale_lod_sn;
using report::Section;

namespace {

class LineListingTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        convert::setToday(QDate(2024, 3, 5));
        myVar::MHAVE_VAT = QStringLiteral("1");
        myVar::MTYPE_VAT = QStringLiteral("0");
    }

    Trbuy_sale_lod_sn* listing(const char* mode)
    {
        myVar::M_RBUY_SALE_SN = QString::fromLatin1(mode);
        Trbuy_sale_lod_sn* screen = open<Trbuy_sale_lod_sn>();
        setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
        return screen;
    }

    // One purchase and one sale of each kind on the 5th.
    void addEachKind()
    {
        for (const char* no : {"PURC3000001", "PURC4000001"}) {
            addPurchase({.inv_no = no, .inv_date = "05/03/2024", .cust_name = "Vendor"});
            addPurchaseLine({.inv_no = no});
        }
        for (const char* no : {"SALE1000001", "SALE2000001"}) {
            addSale({.inv_no = no, .inv_date = "05/03/2024"});
            addSaleLine({.inv_no = no});
        }
    }
};

TEST_F(LineListingTest, TheSettingsVatRegistrationPicksTheKindOfEachMode)
{
    addEachKind();
    // The shared tax system does not pick the kind: the settings row does.
    myVar::MHAVE_VAT = QStringLiteral("0");
    struct Case {
        const char* haveVat;
        const char* mode;
        QStringList found;
    } cases[] = {
        {"0", "0", {"PURC3000001"}},
        {"1", "0", {"PURC4000001"}},
        {"0", "1", {"SALE1000001"}},
        {"1", "1", {"SALE2000001"}},
        {"9", "0", {"PURC3000001", "PURC4000001"}},
        {"9", "1", {"SALE1000001", "SALE2000001"}},
    };
    for (const Case& c : cases) {
        folder->exec("update zelvosys set have_vat = :v", {{":v", c.haveVat}});
        Trbuy_sale_lod_sn* screen = listing(c.mode);
        EXPECT_QSTRING_EQ(c.haveVat, screen->MHAVE_VAT_SETTING);
        ASSERT_TRUE(process(screen));
        EXPECT_EQ(column(screen, "INV_NO"), c.found) << c.haveVat << " mode " << c.mode;
    }
}

TEST_F(LineListingTest, SalesModeListsRoomServiceAndGoodsLinesAlike)
{
    folder->exec("update zelvosys set have_vat = '0'");
    addSale({.inv_no = "SALE1000001", .inv_date = "05/03/2024"});
    for (int type : {0, 1, 2})
        addSaleLine({.inv_no = "SALE1000001", .pro_no = QString::number(type), .pro_type = type});
    Trbuy_sale_lod_sn* screen = listing("1");
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(column(screen, "PRO_NO"), QStringList({"0", "1", "2"}));
}

TEST_F(LineListingTest, WithoutVatEveryLineShowsNoTaxAndItsAmountAsTotal)
{
    folder->exec("update zelvosys set have_vat = '0'");
    myVar::MHAVE_VAT = QStringLiteral("0");
    addPurchase({.inv_no = "PURC3000001", .inv_date = "05/03/2024"});
    addPurchaseLine({.inv_no = "PURC3000001", .pro_qty = 3, .unit_price = 10, .discount = 10,
                     .price = 27, .tax = 1.89, .total = 28.89});
    Trbuy_sale_lod_sn* screen = listing("0");
    ASSERT_TRUE(process(screen));
    const reports::ReportRows& rows = screen->rows();
    EXPECT_DOUBLE_EQ(rows.number(0, "tt_price"), 30);
    EXPECT_DOUBLE_EQ(rows.number(0, "Total_price"), 27);
    EXPECT_DOUBLE_EQ(rows.number(0, "Total_rate_vat"), 0);
    EXPECT_FALSE(rows.value(0, "mvat").isValid());
    EXPECT_DOUBLE_EQ(rows.number(0, "TOTAL"), 27);
    // The stored VAT stays in its own field.
    EXPECT_DOUBLE_EQ(rows.number(0, "TAX"), 1.89);
    EXPECT_EQ(footer(screen), QStringList({"27.00", "0.00", "27.00", "0.00", "27.00"}));
    // Grid: tax and total columns.
    QAbstractItemModel* grid = screen->DBGrid1->model();
    EXPECT_EQ(grid->index(0, 11).data().toString(), "0.00");
    EXPECT_EQ(grid->index(0, 12).data().toString(), "27.00");
}

TEST_F(LineListingTest, VatOnTopIsAddedAndVatIncludedIsNotAddedAgain)
{
    folder->exec("update zelvosys set have_vat = '1'");
    addPurchase({.inv_no = "PURC4000001", .inv_date = "05/03/2024", .discount = 5});
    struct Case {
        const char* typeVat;
        double lineTotal;
        double net;
        QStringList footer;
    } cases[] = {
        // The stored VAT counts as stored, each line's shown as 1.77 and
        // summed as shown; a header discount of a VAT document subtracts
        // nothing.
        {"0", 28.7663, 27, {"54.00", "0.00", "54.00", "3.54", "57.54"}},
        // Included: the net is the amount less its VAT, shown 25.23 a line,
        // and the Sum adds the nets as shown.
        {"1", 27, 25.2337, {"50.46", "0.00", "50.46", "3.54", "54.00"}},
    };
    for (const Case& c : cases) {
        // Two lines of 27.00 with VAT of 1.7663 stored (7 % of 27.00 inside
        // or on top), posted under the case's mode: the total a purchase
        // line is stored with tells its mode.
        folder->exec("delete from order1");
        for (int i = 0; i < 2; ++i)
            addPurchaseLine({.inv_no = "PURC4000001", .price = 27, .tax = 1.7663, .total = c.lineTotal});
        myVar::MTYPE_VAT = c.typeVat;
        Trbuy_sale_lod_sn* screen = listing("0");
        ASSERT_TRUE(process(screen));
        EXPECT_DOUBLE_EQ(screen->rows().number(0, "Total_rate_vat"), 1.7663) << c.typeVat;
        EXPECT_DOUBLE_EQ(screen->rows().number(0, "mvat"), 1.77) << c.typeVat;
        EXPECT_DOUBLE_EQ(screen->rows().number(0, "TOTAL"), c.lineTotal) << c.typeVat;
        EXPECT_DOUBLE_EQ(screen->rows().number(0, "Total_price"), c.net) << c.typeVat;
        EXPECT_EQ(footer(screen), c.footer) << c.typeVat;
    }
}

// Stay lines stored without their VAT mode (null, as older files hold them)
// are listed by what their amounts show, as purchase lines are: with the
// setting "on top", the line whose total is its amount holds its VAT.
TEST_F(LineListingTest, AStayLineStoredWithoutItsModeIsListedByItsAmounts)
{
    setHaveVat("1");
    addSale({.inv_no = "SALE2000001", .inv_date = "05/03/2024"});
    addSaleLine({.inv_no = "SALE2000001", .unit_price = 99.99, .price = 99.99, .tax = 6.5414, .total = 99.99});
    addSaleLine({.inv_no = "SALE2000001", .unit_price = 100, .price = 100, .tax = 7, .total = 107});
    Trbuy_sale_lod_sn* screen = listing("1");
    ASSERT_TRUE(process(screen));
    ASSERT_TRUE(screen->rows().value(0, reports::LINE_VAT).isNull());
    EXPECT_DOUBLE_EQ(screen->rows().number(0, "Total_price"), 93.4486);
    EXPECT_DOUBLE_EQ(screen->rows().number(0, "TOTAL"), 99.99);
    EXPECT_DOUBLE_EQ(screen->rows().number(1, "Total_price"), 100);
    EXPECT_DOUBLE_EQ(screen->rows().number(1, "TOTAL"), 107);
    QAbstractItemModel* grid = screen->DBGrid1->model();
    EXPECT_EQ(grid->index(0, 10).data().toString(), "93.45");
    EXPECT_EQ(grid->index(0, 12).data().toString(), "99.99");
}

TEST_F(LineListingTest, TotalsAreSummedInFixedPoint)
{
    folder->exec("update zelvosys set have_vat = '0'");
    myVar::MHAVE_VAT = QStringLiteral("0");
    addSale({.inv_no = "SALE1000001", .inv_date = "05/03/2024", .discount = 0.1});
    for (int i = 0; i < 3; ++i)
        addSaleLine({.inv_no = "SALE1000001", .price = 0.1, .total = 0.1});
    Trbuy_sale_lod_sn* screen = listing("1");
    ASSERT_TRUE(process(screen));
    // In floating point 0.1 + 0.1 + 0.1 - 0.1 is not 0.2.
    EXPECT_EQ(screen->totals().MSUM, 0.3);
    EXPECT_EQ(screen->totals().MAFTER_DISC, 0.2);
    // The listing keeps its totals to itself.
    EXPECT_EQ(myVar::MSUM, 0);
}

TEST_F(LineListingTest, CaptionsAndPrintOutsFollowEachWindowsOwnMode)
{
    folder->exec("update zelvosys set have_vat = '0'");
    addPurchase({.inv_no = "PURC3000001", .inv_date = "05/03/2024", .cust_name = "Vendor"});
    addPurchaseLine({.inv_no = "PURC3000001"});
    addSale({.inv_no = "SALE1000001", .inv_date = "05/03/2024"});
    addSaleLine({.inv_no = "SALE1000001"});
    Trbuy_sale_lod_sn* purchases = listing("0");
    Trbuy_sale_lod_sn* sales = listing("1");
    // The older window keeps its mode though the menu's global changed.
    EXPECT_QSTRING_EQ("รายการซื้อ- โดยนำเข้า โดย S/N ", purchases->windowTitle());
    EXPECT_QSTRING_EQ("รายการขาย-จำหน่ายโดย S/N  ", sales->windowTitle());
    auto title3 = [](Trbuy_sale_lod_sn* s) {
        return s->DBGrid1->model()->headerData(3, Qt::Horizontal).toString();
    };
    EXPECT_QSTRING_EQ("ผู้ขาย", title3(purchases));
    EXPECT_QSTRING_EQ("ลูกค้า", title3(sales));
    ASSERT_TRUE(process(purchases));
    ASSERT_TRUE(process(sales));
    EXPECT_EQ(column(purchases, "CUST_NAME"), QStringList{"Vendor"});
    EXPECT_EQ(column(sales, "CUST_NAME"), QStringList{"Somchai"});

    purchases->SpeedButton4->click();
    ASSERT_EQ(reports->count(), 1u);
    EXPECT_EQ(reports->last().output, report::Output::ModalPreview);
    EXPECT_EQ(reports->last().capture.texts(Section::PageHeader),
              QStringList({"รายงานซื้อ", "ใบสำคัญ", "วันที่", "ผู้ขาย", "สินค้า", "จำนวน",
                           "หน่วยนับ", "ราคา"}));
    sales->SpeedButton5->click();
    EXPECT_EQ(reports->last().capture.texts(Section::PageHeader),
              QStringList({"รายงานขาย S/N", "ใบสำคัญ", "วันที่", "ลูกค้า", "สินค้า", "Lot/SN",
                           "จำนวน", "หน่วยนับ", "ราคา"}));
}

TEST_F(LineListingTest, EnglishAndLaoCaptionsOfScreenAndPrintOuts)
{
    folder->exec("update zelvosys set have_vat = '0'");
    addSale({.inv_no = "SALE1000001", .inv_date = "05/03/2024"});
    addSaleLine({.inv_no = "SALE1000001"});
    struct Case {
        const char* language;
        const char* window;
        const char* process;
        const char* sumCaption;
        QStringList header1;
        QStringList footer2;
    } cases[] = {
        {"1", "Out stock", "&Process", "Sum",
         {"Report Sell (Out Stock)", "Bill No.", "Date", "Customer", "Item", "Qty", "Unit", "Amount"},
         // Print-out 2 keeps the form's Thai footer on English screens.
         {"รวม", "ส่วนลดรวม", "หลังส่วนลด", "ภาษี", "รวมสุทธิ"}},
        {"2", "ຂາຍ By S/N", "&Process", "ລວມ",
         {"ຮາຍງານຂາຍ - ຈຳຫນ່າຍ", "ເລກບຶລ", "ວັນທີ່", "ລຼກຄ້າ", "ສິນຄ້າ", "ຂຳນວນ", "ຫນ່ວຍນັບ", "ຮາຄາ"},
         {"ລວມ", "ສ່ວນລົດລວມ", "ຫລັງສ່ວນລົດ", "ພາສີ", "ຮວມສູດທິ"}},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        Trbuy_sale_lod_sn* screen = listing("1");
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.window), screen->windowTitle());
        EXPECT_QSTRING_EQ(c.process, screen->SpeedButton3->text());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.sumCaption),
                          screen->findChild<QLabel*>("Label11")->text());
        ASSERT_TRUE(process(screen));
        screen->SpeedButton4->click();
        EXPECT_EQ(reports->last().capture.texts(Section::PageHeader), c.header1) << c.language;
        screen->SpeedButton5->click();
        const QStringList summary = reports->last().capture.texts(Section::Summary);
        for (const QString& caption : c.footer2)
            EXPECT_TRUE(summary.contains(caption)) << c.language << caption.toStdString();
    }
}

// A short period is found through the date index and sorted, a long one read
// in number order: either way the lines come in the order of their documents'
// numbers, each document's lines together, and only the period's documents.
TEST_F(LineListingTest, ShortAndLongPeriodsListTheLinesInNumberOrder)
{
    folder->exec("update zelvosys set have_vat = '0'");
    // Stored neither in number nor in date order.
    const struct {
        const char* no;
        const char* date;
    } documents[] = {
        {"SALE1000003", "02/01/2024"},
        {"SALE1000001", "20/06/2024"},
        {"SALE1000004", "01/01/2025"},
        {"SALE1000002", "15/03/2024"},
    };
    for (const auto& d : documents) {
        addSale({.inv_no = d.no, .inv_date = d.date});
        addSaleLine({.inv_no = d.no, .pro_no = "P01"});
        addSaleLine({.inv_no = d.no, .pro_no = "P02"});
    }
    Trbuy_sale_lod_sn* screen = listing("1");
    const struct {
        QDate from, to;
        QStringList numbers;
    } cases[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 31), {"SALE1000002", "SALE1000002"}},
        {QDate(2024, 1, 1), QDate(2024, 3, 31),
         {"SALE1000002", "SALE1000002", "SALE1000003", "SALE1000003"}},
        {QDate(2024, 1, 1), QDate(2024, 12, 31),
         {"SALE1000001", "SALE1000001", "SALE1000002", "SALE1000002", "SALE1000003", "SALE1000003"}},
        {QDate(2024, 3, 1), QDate(2025, 12, 31),
         {"SALE1000001", "SALE1000001", "SALE1000002", "SALE1000002", "SALE1000004", "SALE1000004"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + " - " + c.to.toString().toStdString());
        setPeriod(screen, c.from, c.to);
        ASSERT_TRUE(process(screen));
        EXPECT_EQ(column(screen, "INV_NO"), c.numbers);
        EXPECT_EQ(column(screen, "INV_NO_1"), c.numbers);
    }
}

TEST_F(LineListingTest, DetailBandsAre38HighWithADetailTextAnd22Without)
{
    folder->exec("update zelvosys set have_vat = '0'");
    // Two documents, so that the rows come in the order of their numbers.
    addSale({.inv_no = "SALE1000001", .inv_date = "05/03/2024"});
    addSaleLine({.inv_no = "SALE1000001", .pro_name = "Phone", .attrib = "SN-1", .attrib2 = "Black"});
    addSale({.inv_no = "SALE1000002", .inv_date = "05/03/2024"});
    addSaleLine({.inv_no = "SALE1000002", .pro_name = "Case", .attrib = "SN-2"});
    Trbuy_sale_lod_sn* screen = listing("1");
    ASSERT_TRUE(process(screen));
    for (const char* button : {"SpeedButton4", "SpeedButton5"}) {
        screen->findChild<QPushButton*>(button)->click();
        const report::Report& printed = reports->last().report;
        ASSERT_EQ(printed.rows.size(), 2u);
        EXPECT_DOUBLE_EQ(printed.detail.heightFor({&printed.rows, 0}), report::px(38)) << button;
        EXPECT_DOUBLE_EQ(printed.detail.heightFor({&printed.rows, 1}), report::px(22)) << button;
        // The second row starts where the taller first band ends.
        const report::Capture& drawn = reports->last().capture;
        EXPECT_NEAR(drawn.find("Case")->box.top() - drawn.find("Phone")->box.top(),
                    report::px(38), 1e-6)
            << button;
    }
    // Print-out 2 prints the lot and, under the product name, the detail text.
    const report::Capture& drawn = reports->last().capture;
    ASSERT_NE(drawn.find("Black"), nullptr);
    EXPECT_EQ(drawn.find("Black")->box.left(), drawn.find("Phone")->box.left());
    EXPECT_GT(drawn.find("Black")->box.top(), drawn.find("Phone")->box.bottom() - 0.5);
    EXPECT_NE(drawn.find("SN-1"), nullptr);
    EXPECT_EQ(drawn.find("40.00"), nullptr);
    EXPECT_TRUE(drawn.texts(Section::Summary).contains("200.00"));
}

TEST_F(LineListingTest, CsvHoldsTheTwentyFiveFieldsCalculatedFirst)
{
    folder->exec("update zelvosys set have_vat = '1'");
    addPurchase({.inv_no = "PURC4000001", .inv_date = "05/03/2024", .cust_name = "O'Hara",
                 .ref_order = "PO-9"});
    addPurchaseLine({.inv_no = "PURC4000001", .pro_qty = 2, .unit_price = 13.5, .price = 27,
                     .tax = 1.7663, .total = 28.7663, .attrib = "L1", .attrib2 = "Red"});
    struct Case {
        const char* language;
        const char* file;
    } cases[] = {{"0", "รายการซื้อ.csv"}, {"1", "Report_Buy.csv"}};
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        dialogs->clear();
        Trbuy_sale_lod_sn* screen = listing("0");
        ASSERT_TRUE(process(screen));
        // Hiding columns changes nothing in the file.
        screen->Button1->click();
        screen->Button2->click();
        EXPECT_TRUE(screen->DBGrid1->isColumnHidden(5));
        EXPECT_TRUE(screen->DBGrid1->isColumnHidden(6));
        screen->csvButton->click();
        const QStringList lines = csvLines(csvText(QString::fromUtf8(c.file)));
        ASSERT_EQ(lines.size(), 2) << c.language;
        EXPECT_QSTRING_EQ(
            "'tt_price','Total_price','mvat','Total_rate_vat','INV_NO','INV_DATE','REF_ORDER',"
            "'OF_NO','CUST_DISC','INV_NO_1','PRO_NO','PRO_NAME','ATTRIB','ATTRIB2','PRO_QTY',"
            "'PRO_UNIT','UNIT_PRICE','DISCOUNT','PRICE','TAX_RATE','TAX','TOTAL','STK_POST',"
            "'TYPE_PRICE','CUST_NAME'",
            lines[0]);
        EXPECT_QSTRING_EQ(
            "'27','27','1.77','1.7663','PURC4000001','05/03/2024','PO-9','000','',"
            "'PURC4000001','P01','Soap','L1','Red','2','pcs','13.5','0','27','','1.7663',"
            "'28.7663','1','1','O''Hara'",
            lines[1]);
        // A second click shows the column again.
        screen->Button1->click();
        EXPECT_FALSE(screen->DBGrid1->isColumnHidden(5));
    }
}

}  // namespace
