// Figures beyond the money range in a report: documents each within the
// range that sum beyond it end in the report's own message in the screen
// language, nothing of that run shown, and the window works on.

#include "core/myVar.h"
#include "report_fixture.h"
#include "reports/cBest_Buy.h"
#include "reports/cProfit.h"
#include "reports/crbuy_sale_lod_sn.h"

using cProfit::Tprofit;
using crbuy_sale_lod_sn::Trbuy_sale_lod_sn;

namespace {

// The English text, equal to the entry for language "1" in the table of the first test. The screen
// tests compare against it alone, which holds only while SetUp keeps the language at "1".
const QString kReportTooLarge =
    QStringLiteral("The amounts of this report are too large to show ... Please choose a shorter period.");

// Every test starts with March 2024 overflowing for purchases (5e14 + 5e14 = 1e15) and April
// holding a single purchase of 100, so one screen can be taken from a good period to a failing one
// and back.
class TooLargeFiguresTest : public ReportTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the rows below are written through the folder
        // inherited from it.
        ReportTest::SetUp();
        // Today is pinned so that no default date of a screen depends on the real clock.
        convert::setToday(QDate(2024, 3, 5));
        myVar::M_LANGQUE = QStringLiteral("1");
        setHaveVat("0");
        myVar::MTYPE_VAT = QStringLiteral("0");
        // Two purchases in March, each as large as a line may be, together
        // beyond the range; one ordinary purchase in April.
        for (const char* no : {"PURC3000001", "PURC3000002"})
            purchase(no, "05/03/2024", 5e14);
        // Without a period that does list, an empty grid in March would prove nothing about the
        // overflow.
        purchase("PURC3000003", "05/04/2024", 100);
    }

    void TearDown() override
    {
        // The language is a program-wide variable, so it is emptied here lest it carry over into
        // the next test.
        myVar::M_LANGQUE.clear();
        ReportTest::TearDown();
    }

    // Writes the header and its line through the builders, then sets the header's total and the
    // line's own date by statement. Both updates go by inv_no, so each call needs a number of its
    // own. Dates are dd/mm/yyyy text.
    void purchase(const char* no, const char* date, double amount) const
    {
        addPurchase({.inv_no = no, .inv_date = date, .cust_name = "Vendor"});
        addPurchaseLine({.inv_no = no, .unit_price = amount, .price = amount, .total = amount});
        folder->exec("update order0 set sum_total = :t where inv_no = :no", {{":t", amount}, {":no", no}});
        folder->exec("update order1 set inv_date = :d where inv_no = :no", {{":d", date}, {":no", no}});
    }

    // The counterpart for sales: the line's date is set afterwards here too, but the header's
    // total is left as the builder wrote it.
    void sale(const char* no, const char* date, double amount) const
    {
        addSale({.inv_no = no, .inv_date = date});
        addSaleLine({.inv_no = no, .unit_price = amount, .price = amount, .total = amount});
        folder->exec("update invoice1 set inv_date = :d where inv_no = :no", {{":d", date}, {":no", no}});
    }
};

}  // namespace

// figuresHeld runs the work it is given and answers whether the figures fitted. Only the overflow
// of an amount becomes a message and false; another error must pass through to the caller.
TEST_F(TooLargeFiguresTest, OnlyAnAmountBeyondTheRangeIsToldAsTheReportsOwnMessage)
{
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {
        {"0", "ยอดเงินในรายงานมากเกินไป ไม่สามารถแสดงได้ ... กรุณาเลือกช่วงวันที่ให้สั้นลง"},
        {"1", "The amounts of this report are too large to show ... Please choose a shorter period."},
        {"2", "ຍອດເງິນໃນລາຍງານຫຼາຍເກີນໄປ ບໍ່ສາມາດສະແດງໄດ້ ... ກະລຸນາເລືອກຊ່ວງວັນທີໃຫ້ສັ້ນລົງ"},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = QString::fromLatin1(c.language);
        EXPECT_FALSE(reports::figuresHeld([] {
            // Each operand fits by itself; it is the addition that leaves the range, so the sum
            // needs no use.
            platform::Currency::fromDouble(5e14) + platform::Currency::fromDouble(5e14);
        }));
    }
    // One message for each call, in the order of the table, shows that the language is read at the
    // time of telling.
    EXPECT_EQ(dialogs->texts(), QStringList({QString::fromUtf8(cases[0].text), QString::fromUtf8(cases[1].text),
                                             QString::fromUtf8(cases[2].text)}));
    dialogs->clear();
    EXPECT_TRUE(reports::figuresHeld([] {}));
    // An error of the same family but another cause: a handler that caught every platform::Error
    // would hide it behind the wrong message.
    EXPECT_THROW(reports::figuresHeld([] { throw platform::Error(QStringLiteral("Division by zero")); }),
                 platform::Error);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(TooLargeFiguresTest, TheLineListingSaysSoShowsNothingAndListsTheNextPeriod)
{
    // Set before the screen opens; with "0" the listing shows purchases, as the expected numbers
    // tell.
    myVar::M_RBUY_SALE_SN = QStringLiteral("0");
    Trbuy_sale_lod_sn* screen = open<Trbuy_sale_lod_sn>();
    // April is listed first to fill grid and footer, so that the March run has something to clear.
    setPeriod(screen, QDate(2024, 4, 1), QDate(2024, 4, 30));
    ASSERT_TRUE(process(screen));
    ASSERT_EQ(column(screen, "INV_NO"), QStringList{"PURC3000003"});

    setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // True is expected here as well: the overflow has to end as the report's message, not as a
    // failed run.
    EXPECT_TRUE(process(screen));
    EXPECT_EQ(dialogs->texts(), QStringList{kReportTooLarge});
    EXPECT_EQ(dialogs->shown().at(0).kind, dialogs::Kind::Information);
    // April's row must be gone, the five totals back at zero and the row buttons off, or old
    // figures would stand under the new dates.
    EXPECT_EQ(screen->rows().count(), 0);
    EXPECT_EQ(footer(screen), QStringList(5, "0.00"));
    EXPECT_FALSE(rowButtonsEnabled(screen));

    dialogs->clear();
    setPeriod(screen, QDate(2024, 4, 1), QDate(2024, 4, 30));
    EXPECT_TRUE(process(screen));
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(column(screen, "INV_NO"), QStringList{"PURC3000003"});
    EXPECT_EQ(footer(screen).at(0), "100.00");
    EXPECT_TRUE(rowButtonsEnabled(screen));
}

// The most-bought and best-selling products sum their lines in the
// statement: a sum beyond the money range is told as every report tells it,
// nothing of that run shown, and the next period lists again.
TEST_F(TooLargeFiguresTest, TheMostBoughtAndBestSellingProductsSaySoAndListTheNextPeriod)
{
    // Two sales in March as large as a line may be, one ordinary in April,
    // beside the purchases of the fixture.
    for (const char* no : {"INV01000001", "INV01000002"})
        sale(no, "05/03/2024", 6e14);
    // The March sales come to 1.2e15 and the March purchases to 1e15, so both modes overflow;
    // April holds 100 on either side.
    sale("INV01000003", "05/04/2024", 100);
    for (const int mode : {int(cBest_Buy::Mode::MostBought), int(cBest_Buy::Mode::BestSelling)}) {
        SCOPED_TRACE(mode);
        // The mode is a program-wide variable and has to be set before the screen is opened.
        myVar::M_BEST = mode;
        auto* screen = open<cBest_Buy::TBest_Buy>();
        setPeriod(screen, QDate(2024, 4, 1), QDate(2024, 4, 30));
        ASSERT_TRUE(process(screen));
        ASSERT_EQ(column(screen, "PRO_NO"), QStringList{"P01"});
        EXPECT_DOUBLE_EQ(screen->rows().number(0, "msum_total"), 100);

        setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
        EXPECT_TRUE(process(screen));
        EXPECT_EQ(dialogs->texts(), QStringList{kReportTooLarge});
        EXPECT_EQ(screen->rows().count(), 0);
        EXPECT_FALSE(rowButtonsEnabled(screen));

        dialogs->clear();
        setPeriod(screen, QDate(2024, 4, 1), QDate(2024, 4, 30));
        EXPECT_TRUE(process(screen));
        EXPECT_TRUE(dialogs->shown().empty());
        ASSERT_EQ(column(screen, "PRO_NO"), QStringList{"P01"});
        EXPECT_DOUBLE_EQ(screen->rows().number(0, "msum_total"), 100);
        EXPECT_TRUE(rowButtonsEnabled(screen));
    }
}

TEST_F(TooLargeFiguresTest, SalesAgainstPurchasesSaysSoAndShowsTheNextPeriod)
{
    Tprofit* screen = open<Tprofit>();
    // Runs the report for a period and returns sales, purchases and their difference as shown. The
    // guard would turn an escaping error into false, so the overflow must be handled inside the
    // click.
    const auto figures = [screen](const QDate& from, const QDate& to) {
        screen->DT_Picker1->setDate(from);
        screen->DT_Picker2->setDate(to);
        EXPECT_TRUE(dialogs::runGuarded([screen] { screen->SpeedButton3->click(); }));
        return QStringList({screen->Label6->text(), screen->Label7->text(), screen->Label8->text()});
    };
    EXPECT_EQ(figures(QDate(2024, 4, 1), QDate(2024, 4, 30)), QStringList({"0.00", "100.00", "-100.00"}));
    // There are no sales here: the purchases alone overflow, yet all three labels fall to 0.00
    // rather than keep April's figures.
    EXPECT_EQ(figures(QDate(2024, 3, 1), QDate(2024, 3, 31)), QStringList(3, "0.00"));
    EXPECT_EQ(dialogs->texts(), QStringList{kReportTooLarge});
    dialogs->clear();
    EXPECT_EQ(figures(QDate(2024, 4, 1), QDate(2024, 4, 30)), QStringList({"0.00", "100.00", "-100.00"}));
    EXPECT_TRUE(dialogs->shown().empty());
}
