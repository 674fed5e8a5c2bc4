// Sales against purchases: each document rounded before it is added, every
// kind and state, the office filter in both tables, and the VAT mode its
// first activation reads.

#include "app/cmain.h"
#include "core/myVar.h"
#include "report_fixture.h"
#include "reports/cProfit.h"

using cProfit::Tprofit;

namespace {

// Writes document headers straight into the sales and purchase tables, runs the profit screen over
// March 2024 and compares its three figures: sales, purchases and their difference. header() adds
// a document, openProfit() sets the period and figures() clicks and reads the labels. Documents
// may be added before or after the screen opens, as long as it is before figures() is called.
class ProfitReportTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // A fixed day keeps the tests independent of the date on which they run.
        convert::setToday(QDate(2024, 3, 15));
    }

    // Dates are text as dd/mm/yyyy, and a null total can be passed to store a document without
    // one.
    void header(const char* table, const QString& no, const QString& date, QVariant sumTotal,
                const QString& office = "000", const QString& open = "0") const
    {
        // A table name cannot be a bound value, so it is put into the text while the rest is
        // bound.
        folder->exec(QStringLiteral("insert into %1 (inv_no, inv_date, of_no, sum_total, fg_clear) "
                                    "values (:no, :date, :office, :sum, :open)")
                         .arg(QString::fromLatin1(table)),
                     {{":no", no}, {":date", date}, {":office", office}, {":sum", sumTotal},
                      {":open", open}});
    }

    Tprofit* openProfit()
    {
        Tprofit* screen = open<Tprofit>();
        screen->DT_Picker1->setDate(QDate(2024, 3, 1));
        screen->DT_Picker2->setDate(QDate(2024, 3, 31));
        return screen;
    }

    static QStringList figures(Tprofit* screen)
    {
        EXPECT_TRUE(dialogs::runGuarded([screen] { screen->SpeedButton3->click(); }));
        return {screen->Label6->text(), screen->Label7->text(), screen->Label8->text()};
    }
};

TEST_F(ProfitReportTest, EachDocumentIsRoundedBeforeItIsAdded)
{
    header("invoice", "INVN1000001", "01/03/2024", 10.126);
    header("invoice", "INVV2000001", "31/03/2024", 20.333, "000", "1");  // open, kind 2
    header("invoice", "INVN1000002", "10/03/2024", QVariant());          // no total
    header("invoice", "INVN1000003", "01/04/2024", 1000);
    header("order0", "ORDN3000001", "15/03/2024", 5);
    header("order0", "ORDV4000001", "29/02/2024", 1000);
    Tprofit* screen = openProfit();
    EXPECT_EQ(QStringList({screen->Label6->text(), screen->Label7->text(), screen->Label8->text()}),
              QStringList(3, "0.00"));
    // 10.126 counts as 10.13 and 20.333 as 20.33, together 30.46; less 5.00 leaves 25.46. Both
    // ends of the period count, the documents of 1 April and 29 February do not, and a null total
    // adds nothing.
    EXPECT_EQ(figures(screen), QStringList({"30.46", "5.00", "25.46"}));
    // Unrounded, the sales would be 30.459, which a label would also show as 30.46, so the amount
    // behind it is compared too.
    EXPECT_EQ(screen->MSUMCREDIT, platform::Currency::fromDouble(30.46));
}

TEST_F(ProfitReportTest, PurchasesAboveSalesGiveANegativeDifference)
{
    header("invoice", "INVN1000001", "05/03/2024", 1200);
    header("order0", "ORDN3000001", "05/03/2024", 2500.5);
    header("order0", "ORDV4000001", "06/03/2024", 1000);
    // 1,200 - (2,500.50 + 1,000) = -2,300.50.
    EXPECT_EQ(figures(openProfit()), QStringList({"1,200.00", "3,500.50", "-2,300.50"}));
}

TEST_F(ProfitReportTest, TheOfficeChoiceFiltersBothTables)
{
    header("invoice", "INVN1000001", "05/03/2024", 100, "000");
    header("invoice", "INVN1000002", "05/03/2024", 40, "001");
    header("order0", "ORDN3000001", "05/03/2024", 30, "000");
    header("order0", "ORDN3000002", "05/03/2024", 7, "001");
    Tprofit* screen = openProfit();
    EXPECT_EQ(comboItems(screen->ComboBox2), QStringList({"ทั้งหมด", "000", "001"}));
    // Both words for all offices work on a Thai screen, spaces around an office are ignored, and
    // an unknown office with a quote gives zeros without a message.
    struct Case {
        const char* office;
        QStringList shown;
    } cases[] = {
        {"ทั้งหมด", {"140.00", "37.00", "103.00"}},
        {"All", {"140.00", "37.00", "103.00"}},
        {"001", {"40.00", "7.00", "33.00"}},
        {" 000 ", {"100.00", "30.00", "70.00"}},
        {"0'1", {"0.00", "0.00", "0.00"}},
    };
    for (const Case& c : cases) {
        // Typed instead of picked, because some cases are not in the list.
        screen->ComboBox2->setEditText(QString::fromUtf8(c.office));
        EXPECT_EQ(figures(screen), c.shown) << c.office;
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ProfitReportTest, OpeningReadsTheVatModeAndEnglishCaptions)
{
    folder->exec("update zelvosys set type_vat = '1'");
    // Differs from the stored 1, so the check below passes only if opening the screen read the
    // table.
    myVar::MTYPE_VAT = "0";
    myVar::M_LANGQUE = "1";
    cmain::Tmain menu;
    menu.mmrepin_outClick();
    Tprofit* screen = cProfit::profit;
    ASSERT_NE(screen, nullptr);
    EXPECT_QSTRING_EQ("1", myVar::MTYPE_VAT);
    EXPECT_QSTRING_EQ("Report Debit-Credit", screen->windowTitle());
    EXPECT_QSTRING_EQ("Credit", screen->Label3->text());
    EXPECT_QSTRING_EQ("Debit", screen->Label4->text());
    EXPECT_QSTRING_EQ("Balance", screen->Label5->text());
    EXPECT_QSTRING_EQ("E&xit", screen->SpeedButton1->text());
    EXPECT_QSTRING_EQ("All", screen->ComboBox2->currentText());
    screen->close();
}

}  // namespace
