// The most-bought and best-selling products: the period of the lines' own
// dates, the kind by the VAT registration, room lines, the sorts, windows
// keeping their modes, the print-out and the CSV file names.

#include "app/cmain.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "register_data.h"
#include "reports/cBest_Buy.h"

using cBest_Buy::TBest_Buy;

namespace {

class BestReportTest : public RegisterDataTest {
protected:
    void SetUp() override
    {
        RegisterDataTest::SetUp();
        // A fixed today keeps the results independent of the day on which the tests run.
        convert::setToday(QDate(2024, 3, 15));
        myVar::MHAVE_VAT = "0";
    }

    // Mode 0 ranks what was bought, 1 what was sold. The mode must be set before the window opens,
    // since a window keeps the one it was opened with.
    TBest_Buy* openBest(int mode)
    {
        myVar::M_BEST = mode;
        TBest_Buy* screen = open<TBest_Buy>();
        setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
        return screen;
    }

    // "code qty amount" of each row, in the ranking's order.
    static QStringList ranking(const TBest_Buy* screen)
    {
        // Whole numbers come out without decimals, so two lines of 2 and 3 pieces for 20 and 30
        // read "P1 5 50".
        QStringList values;
        for (int row = 0; row < screen->rows().count(); ++row)
            values << QStringLiteral("%1 %2 %3")
                          .arg(screen->rows().text(row, "PRO_NO"))
                          .arg(screen->rows().number(row, "msum_pro_qty"))
                          .arg(screen->rows().number(row, "msum_total"));
        return values;
    }
};

TEST_F(BestReportTest, BothEndsOfThePeriodCountByTheLinesOwnDates)
{
    bought({.inv_no = "ORDN3000001", .inv_date = "01/03/2024", .pro_no = "P1", .pro_qty = 2.0,
            .total = 20});
    bought({.inv_no = "ORDN3000002", .inv_date = "31/03/2024", .pro_no = "P1", .pro_qty = 3.0,
            .total = 30});
    // Each line outside the period has 50 pieces, so counting just one of them would turn P1's 5
    // into 55.
    bought({.inv_no = "ORDN3000003", .inv_date = "29/02/2024", .pro_no = "P1", .pro_qty = 50.0});
    bought({.inv_no = "ORDN3000004", .inv_date = "01/04/2024", .pro_no = "P1", .pro_qty = 50.0});
    // Another year's March and a later day of an earlier month.
    bought({.inv_no = "ORDN3000005", .inv_date = "15/03/2023", .pro_no = "P1", .pro_qty = 50.0});
    // The dates are stored day first, so compared as text "30/01/2024" would fall between
    // "01/03/2024" and "31/03/2024". The same holds for the other three lines left out; they stay
    // out only if real dates are compared.
    bought({.inv_no = "ORDN3000006", .inv_date = "30/01/2024", .pro_no = "P1", .pro_qty = 50.0});
    // Fewer pieces but more money than P1, so the sort by quantity and the sort by amount give
    // opposite orders.
    bought({.inv_no = "ORDN3000007", .inv_date = "10/03/2024", .pro_no = "P2", .pro_qty = 4.0,
            .total = 400});
    TBest_Buy* screen = openBest(0);
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(ranking(screen), QStringList({"P1 5 50", "P2 4 400"}));
    EXPECT_TRUE(rowButtonsEnabled(screen));

    screen->RadioGroup1->setItemIndex(1);
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(ranking(screen), QStringList({"P2 4 400", "P1 5 50"}));

    // A period that ends before it starts is no error: the run succeeds, finds no rows and turns
    // the row buttons off.
    setPeriod(screen, QDate(2024, 3, 31), QDate(2024, 3, 1));
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(screen->rows().count(), 0);
    EXPECT_FALSE(rowButtonsEnabled(screen));
}

TEST_F(BestReportTest, AFailingRankingShowsTheErrorAndKeepsTheLastRows)
{
    sold({.inv_no = "INVN1000001", .pro_no = "P1", .pro_qty = 1.0});
    TBest_Buy* screen = openBest(1);
    ASSERT_TRUE(process(screen));
    ASSERT_EQ(screen->rows().count(), 1);
    // Renaming the table makes the ranking's query fail while the rows of the first run are still
    // on the screen.
    folder->exec("alter table invoice1 rename to invoice1_gone");
    // The answer is given beforehand, because the error box comes up inside process().
    dialogs->answer(dialogs::mrOk);
    EXPECT_FALSE(process(screen)) << "the error box, not an empty list";
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, dialogs::Kind::Error);
    EXPECT_EQ(screen->rows().count(), 1);
    EXPECT_TRUE(rowButtonsEnabled(screen));
    folder->exec("alter table invoice1_gone rename to invoice1");
}

TEST_F(BestReportTest, TheVatRegistrationPicksTheKind)
{
    // One document of each kind, each with a product of its own, so the code that is found tells
    // which kind was counted.
    bought({.inv_no = "ORDN3000001", .pro_no = "P3", .pro_qty = 1.0});
    bought({.inv_no = "ORDV4000001", .pro_no = "P4", .pro_qty = 1.0});
    sold({.inv_no = "INVN1000001", .pro_no = "S1", .pro_qty = 1.0});
    sold({.inv_no = "INVV2000001", .pro_no = "S2", .pro_qty = 1.0});
    // "0" picks the N documents and "1" the V ones; with an empty setting the sales of both kinds
    // are ranked together.
    struct Case {
        const char* haveVat;
        int mode;
        QStringList found;
    } cases[] = {
        {"0", 0, {"P3 1 0"}}, {"1", 0, {"P4 1 0"}}, {"0", 1, {"S1 1 0"}},
        {"1", 1, {"S2 1 0"}}, {"", 1, {"S1 1 0", "S2 1 0"}},
    };
    for (const Case& c : cases) {
        myVar::MHAVE_VAT = c.haveVat;
        TBest_Buy* screen = openBest(c.mode);
        ASSERT_TRUE(process(screen));
        QStringList found = ranking(screen);
        // S1 and S2 tie at one piece each, so the rows are sorted here and the test does not
        // depend on how a tie is ordered.
        found.sort();
        EXPECT_EQ(found, c.found) << c.haveVat << " " << c.mode;
    }
}

TEST_F(BestReportTest, RoomLinesRankUnderTheirRoomCodeWhateverTheirStockEffect)
{
    sold({.inv_no = "INVN1000001", .pro_no = "R101", .pro_name = "Room 101", .pro_qty = 3.0,
          .total = 1500, .stk_post = 1, .pro_type = 0});
    sold({.inv_no = "INVN1000002", .pro_no = "R101", .pro_name = "Room 101", .pro_qty = 2.0,
          .total = 1000, .stk_post = 0, .pro_type = 0});
    // Four pieces lie between the room's single lines of 3 and 2 and their sum of 5. If either
    // room line were left out, P1 would come first.
    sold({.inv_no = "INVN1000003", .pro_no = "P1", .pro_qty = 4.0, .total = 80});
    TBest_Buy* screen = openBest(1);
    ASSERT_TRUE(process(screen));
    EXPECT_EQ(ranking(screen), QStringList({"R101 5 2500", "P1 4 80"}));
}

TEST_F(BestReportTest, EachWindowKeepsTheModeItWasOpenedWith)
{
    bought({.inv_no = "ORDN3000001", .pro_no = "BUY", .pro_qty = 1.0});
    sold({.inv_no = "INVN1000001", .pro_no = "SELL", .pro_qty = 1.0});
    cmain::Tmain menu;
    menu.mms_rep_product_buyClick();
    // Best_Buy points to the window opened last, so it has to be copied before the second menu
    // click replaces it.
    QPointer<TBest_Buy> buying = cBest_Buy::Best_Buy;
    menu.mms_rep_product_saleClick();
    QPointer<TBest_Buy> selling = cBest_Buy::Best_Buy;
    ASSERT_TRUE(buying && selling && buying != selling);
    // Both windows are processed only after both are open, so the first must rank by its own mode
    // and not by that of the later one.
    for (TBest_Buy* screen : {buying.data(), selling.data()}) {
        setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
        ASSERT_TRUE(process(screen));
    }
    EXPECT_QSTRING_EQ(" สินค้าที่ซื้อมาก", buying->windowTitle());
    EXPECT_EQ(ranking(buying), QStringList{"BUY 1 0"});
    EXPECT_QSTRING_EQ(" สินค้าที่ขายดี", selling->windowTitle());
    EXPECT_EQ(ranking(selling), QStringList{"SELL 1 0"});
    buying->csvButton->click();
    EXPECT_FALSE(csvText("รายงานสินค้าที่ซื้อมาก.csv").isEmpty());
    buying->close();
    selling->close();
}

TEST_F(BestReportTest, TheCsvFileIsNamedByModeWithTheEnglishNameOffThaiScreens)
{
    bought({.inv_no = "ORDN3000001", .pro_no = "P1", .pro_name = "Soap", .pro_qty = 2.0,
            .total = 20});
    sold({.inv_no = "INVN1000001", .pro_no = "P1", .pro_name = "Soap", .pro_qty = 1.0,
          .total = 15});
    // Language "0" alone gives the Thai file name; "1" and "2" share the English one.
    struct Case {
        const char* language;
        int mode;
        const char* file;
    } cases[] = {
        {"0", 0, "รายงานสินค้าที่ซื้อมาก.csv"}, {"1", 0, "Report Best Buy.csv"},
        {"2", 0, "Report Best Buy.csv"},        {"0", 1, "รายงานสินค้าที่ขายดี.csv"},
        {"2", 1, "Report Best Sales.csv"},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        TBest_Buy* screen = openBest(c.mode);
        ASSERT_TRUE(process(screen));
        screen->csvButton->click();
        const QStringList lines = csvLines(csvText(QString::fromUtf8(c.file)));
        ASSERT_EQ(lines.size(), 2) << c.file;
        // Quantity and amount are there twice, as msum_pro_qty and msum_total and again as sqty
        // and st; the first column stays empty in the row.
        EXPECT_QSTRING_EQ("'mcount_pro_no','msum_pro_qty','msum_total','PRO_NO','PRO_NAME','sqty','st'",
                          lines[0]);
        EXPECT_QSTRING_EQ(c.mode == 0 ? "'','2','20','P1','Soap','2','20'"
                                      : "'','1','15','P1','Soap','1','15'",
                          lines[1]);
        // Cases "1" and "2" of mode 0 write the same file name. Without the removal the later one
        // could pass on the file of the earlier.
        QFile::remove(folder->path() + "CSV/" + QString::fromUtf8(c.file));
    }
}

TEST_F(BestReportTest, CaptionsAndThePrintOutFollowTheLanguage)
{
    // 1234.5 and 99.5 show the print-out's format: a thousands comma and two decimals, "1,234.50"
    // and "99.50".
    sold({.inv_no = "INVN1000001", .pro_no = "P1", .pro_name = "Soap", .pro_qty = 1234.5,
          .total = 99.5});
    struct Case {
        const char* language;
        const char* window;
        const char* process;
        QStringList headings;
    } cases[] = {
        {"0", " สินค้าที่ขายดี", "ประมวลผล", {"รหัสสินค้า", "ชื่อสินค้า", "จำนวน", "เป็นเงิน"}},
        {"1", " Report Best Sale", "&Process", {"Product_Id.", "Product_Name", "QTY", "Amount"}},
        {"2", " ສຶນຄ້າທີ່ຂາຍດີ", "&ປຮະມວລຜລ", {"ລະຫັດສິນຄ້າ", "ຊື່ອສິນຄ້າ", "ຈຳນວນ", "ເປ໊ນເງິນ"}},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = c.language;
        TBest_Buy* screen = openBest(1);
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.window), screen->windowTitle());
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.process), screen->SpeedButton3->text());
        EXPECT_FALSE(screen->ComboBox2->isVisible()) << "no office choice";
        ASSERT_TRUE(process(screen));
        screen->SpeedButton2->click();
        // The whole print-out is compared in order: the title without the leading space it has in
        // the window, the four headings, then the single row.
        EXPECT_EQ(reports->texts(), QStringList{QString::fromUtf8(c.window).trimmed()} + c.headings
                                        + QStringList({"P1", "Soap", "1,234.50", "99.50"}))
            << c.language;
    }
    // The loop ends with language "2", so this window opens under it and still has the English
    // exit caption.
    EXPECT_QSTRING_EQ("&Exit", open<TBest_Buy>()->SpeedButton1->text());
}

}  // namespace
