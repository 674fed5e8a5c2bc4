// The purchase screen's line and document arithmetic and its stock on hand,
// on the worked figures of the purchase lines and of stock on hand.

#include "purchasing/purchase_math.h"
#include "registries/product_stock.h"
#include "test_support.h"

using namespace cInstock;

namespace {

Currency c(double v) { return Currency::fromDouble(v); }

// 3 x 10.00 less 10 % at a VAT rate of 7.
const PurchaseLine kWorkedLine{c(3), c(10), c(10), c(7)};

TEST(PurchaseLineAmounts, WorkedLineOnEachKindAndVatMode)
{
    const struct {
        int kind;
        const char* vatMode;
        double price, tax, total;
    } cases[] = {
        {4, "0", 27, 1.89, 28.89},     // VAT on top
        {4, "1", 27, 1.7664, 27},      // VAT inside: 27 - 27 / 1.07 at four decimals
        {4, "2", 27, 0, 27},           // another mode: no VAT
        {4, "", 27, 0, 27},
        {3, "0", 27, 0, 27},           // no VAT on kind 3
        {3, "1", 27, 0, 27},
    };
    for (const auto& k : cases) {
        const LineAmounts a = lineAmounts(k.kind, QString::fromLatin1(k.vatMode), kWorkedLine);
        EXPECT_EQ(c(k.price), a.price) << k.kind << " " << k.vatMode;
        EXPECT_EQ(c(k.tax), a.tax) << k.kind << " " << k.vatMode;
        EXPECT_EQ(c(k.total), a.total) << k.kind << " " << k.vatMode;
    }
}

TEST(PurchaseLineAmounts, RoundOnceAtFourDecimals)
{
    // 1.5555 x 3.3333 less 10 % is 4.66664...: rounded once it is 4.6665;
    // rounding the amount and the discount apart would give 4.6664.
    EXPECT_EQ(c(4.6665), lineAmounts(3, "0", {c(1.5555), c(3.3333), c(10), c(0)}).price);
    // 7 % of 0.35 on top is 0.0245, kept with four decimals on the line.
    EXPECT_EQ(c(0.0245), lineAmounts(4, "0", {c(1), c(0.35), c(0), c(7)}).tax);
    // A negative discount raises the amount.
    EXPECT_EQ(c(11), lineAmounts(3, "0", {c(1), c(10), c(-10), c(0)}).price);
    // A rate of -100 % inside the price divides by nothing.
    EXPECT_THROW(lineAmounts(4, "1", {c(1), c(10), c(0), c(-100)}), platform::Error);
    // Beyond the range of the money type.
    EXPECT_THROW(lineAmounts(3, "0", {c(900000000000), c(900000000000), c(0), c(0)}), platform::Error);
}

TEST(PurchaseTotals, WorkedDocuments)
{
    const struct {
        const char* name;
        PurchaseDocument document;
        double net, discount, tax, grand;
    } cases[] = {
        {"VAT on top", {4, "0", c(0), {kWorkedLine}}, 27, 0, 1.89, 28.89},
        {"VAT inside", {4, "1", c(0), {kWorkedLine}}, 25.23, 0, 1.77, 27},
        {"other VAT mode", {4, "7", c(0), {kWorkedLine}}, 27, 0, 0, 27},
        {"kind 3 bill discount", {3, "0", c(5), {{c(4), c(25), c(0), c(7)}}}, 100, 5, 0, 95},
        {"kind 4 ignores the bill discount", {4, "0", c(5), {{c(4), c(25), c(0), c(0)}}}, 100, 0, 0, 100},
        {"last line deleted", {3, "0", c(5), {}}, 0, 5, 0, -5},
        {"no line on kind 4", {4, "0", c(5), {}}, 0, 0, 0, 0},
        // Each line's VAT is rounded to two decimals before it is added:
        // 0.0245 twice is 0.02 + 0.02, not 0.049 rounded.
        {"VAT per line", {4, "0", c(0), {{c(1), c(0.35), c(0), c(7)}, {c(1), c(0.35), c(0), c(7)}}}, 0.70, 0, 0.04,
         0.74},
        // 7 % inside 0.35: 0.35 / 1.07 = 0.3271 -> 0.33, VAT 0.02.
        {"VAT inside per line", {4, "1", c(0), {{c(1), c(0.35), c(0), c(7)}, {c(1), c(0.35), c(0), c(7)}}}, 0.66,
         0, 0.04, 0.70},
        // A line's VAT is rounded to cents once, from its exact value: a
        // figure first kept at four decimals rounds some up (0.08505 inside
        // 1.30 is 0.0851 -> 0.08; 0.534996 is 0.5350 -> 0.54; 7.004956 is
        // 7.0050 -> 7.01).
        {"VAT inside 1.30", {4, "1", c(0), {{c(1), c(1.30), c(0), c(7)}}}, 1.21, 0, 0.09, 1.30},
        {"VAT on 7.72 less 1 %", {4, "0", c(0), {{c(1), c(7.72), c(1), c(7)}}}, 7.6428, 0, 0.53, 8.1728},
        {"VAT on 100.0708", {4, "0", c(0), {{c(1), c(100.0708), c(0), c(7)}}}, 100.0708, 0, 7.00, 107.0708},
        // A line without a rate carries no VAT; the other one does.
        {"mixed rates", {4, "0", c(0), {{c(2), c(50), c(0), c(0)}, {c(1), c(100), c(0), c(7)}}}, 200, 0, 7, 207},
        // The stored line discount in percent is taken off each line.
        {"line discounts", {3, "0", c(0), {{c(3), c(10), c(10), c(0)}, {c(1), c(9.99), c(50), c(0)}}}, 31.995, 0,
         0, 31.995},
    };
    for (const auto& k : cases) {
        const DocumentTotals t = TOTAL_PRICE(k.document);
        EXPECT_EQ(c(k.net), t.MSUMNET) << k.name;
        EXPECT_EQ(c(k.discount), t.MSUMDISCOUNT) << k.name;
        EXPECT_EQ(c(k.tax), t.MSUMTAX) << k.name;
        EXPECT_EQ(c(k.grand), t.MGRANDTOTAL) << k.name;
    }
}

class PurchaseStockTest : public DatabaseTest {
protected:

    void addLine(const char* table, const QString& inv, const QString& product, const QString& lot, double qty,
                 double stkPost)
    {
        folder->exec(QStringLiteral("insert into %1 (inv_no, pro_no, attrib, pro_qty, stk_post) "
                                    "values (:inv, :pro, :lot, :qty, :post)")
                         .arg(QLatin1String(table)),
                     {{":inv", inv}, {":pro", product}, {":lot", lot}, {":qty", qty}, {":post", stkPost}});
    }
    void bought(const QString& product, const QString& lot, double qty, double stkPost = 2)
    {
        addLine("order1", "ORDN3000001", product, lot, qty, stkPost);
    }
    void sold(const QString& product, const QString& lot, double qty, double stkPost = 1)
    {
        addLine("invoice1", "INVN1000001", product, lot, qty, stkPost);
    }
};

TEST_F(PurchaseStockTest, PurchasesOfEveryLotLessSalesOfTheLot)
{
    bought("P1", "A", 6);
    bought("P1", "B", 4);
    sold("P1", "A", 5);
    sold("P1", "", 2);          // a sale without a lot counts only for the empty lot
    bought("P1", "C", 100, 0);  // a purchase line that does not count
    sold("P1", "A", 100, 3);    // neither does a sale line of another stock effect
    bought("P2", "A", 50);      // another product
    sold("p1", "A", 1);         // codes are compared exactly
    EXPECT_EQ(c(5), BALANCE_STOCK(db, "P1", "A"));
    EXPECT_EQ(c(10), BALANCE_STOCK(db, "P1", "B"));
    EXPECT_EQ(c(8), BALANCE_STOCK(db, "P1", ""));
    EXPECT_EQ(c(0), BALANCE_STOCK(db, "P9", ""));
    EXPECT_EQ(c(-1), BALANCE_STOCK(db, "p1", "A"));  // a balance may be negative

    // A value with a quote is bound, not spliced.
    bought("O'Neil", "lot 'x'", 3);
    sold("O'Neil", "lot 'x'", 1);
    EXPECT_EQ(c(2), BALANCE_STOCK(db, "O'Neil", "lot 'x'"));
}

// Purchases of 10 and 5 of the empty lot, sales of 4 stored without a lot (as
// files of earlier builds hold it) and 3 of the empty lot: 8, as the stay
// screen and the product report count it.
TEST_F(PurchaseStockTest, ASaleStoredWithoutALotIsOfTheEmptyLot)
{
    bought("P1", "", 10);
    bought("P1", "", 5);
    sold("P1", "", 4);
    sold("P1", "", 3);
    folder->exec("update invoice1 set attrib = null where pro_qty = 4");
    EXPECT_EQ(c(8), BALANCE_STOCK(db, "P1", ""));
    EXPECT_EQ(c(8), BALANCE_STOCK(db, "P1", QString()));
    EXPECT_EQ(c(8), stockOnHand(db, "P1", "")) << "no product: the balance alone";
    folder->exec("insert into product (pro_no, pro_total) values ('P1', 2)");
    EXPECT_EQ(c(10), stockOnHand(db, "P1", ""));
}

TEST_F(PurchaseStockTest, EachQuantityRoundsHalvesToEvenBeforeItIsAdded)
{
    bought("Q1", "", 0.00004);
    bought("Q1", "", 0.00004);
    EXPECT_EQ(c(0), BALANCE_STOCK(db, "Q1", ""));  // not 0.0001

    bought("Q2", "", 0.00005);
    EXPECT_EQ(c(0), BALANCE_STOCK(db, "Q2", ""));  // half to the even 0.0000
    bought("Q3", "", 0.00015);
    EXPECT_EQ(c(0.0002), BALANCE_STOCK(db, "Q3", ""));
    bought("Q4", "", 0.00025);
    sold("Q4", "", 0.00005);
    EXPECT_EQ(c(0.0002), BALANCE_STOCK(db, "Q4", ""));
}

TEST(PurchaseStockChecks, AChangeMayTakeWhatTheLowestLotHolds)
{
    // A line of 10 edited while the stock field shows 4: lowered to 6 it
    // takes 4, to 5.99 more than there is; raised it takes nothing.
    EXPECT_TRUE(stockAllowsTaking(c(4), c(10) - c(6)));
    EXPECT_FALSE(stockAllowsTaking(c(4), c(10) - c(5.99)));
    EXPECT_TRUE(stockAllowsTaking(c(4), c(10) - c(12)));
    // Raising a line never waits for a lot already below zero.
    EXPECT_TRUE(stockAllowsTaking(c(-5), c(10) - c(12)));
    EXPECT_FALSE(stockAllowsTaking(c(-5), c(0.0001)));

    // The only purchase line of 10: sales of 3 of its lot refuse the delete,
    // none allow it.
    EXPECT_FALSE(stockAllowsTaking(c(7), c(10)));
    EXPECT_TRUE(stockAllowsTaking(c(10), c(10)));
}

// Lots "A" and "B" bought 6 and 4, 5 sold of lot "A" and 2 of lot "" (one of
// them stored without a lot): lot "A" holds 5, lot "" 8, a lot never sold 10;
// the opening quantity is in every lot.
TEST_F(PurchaseStockTest, TheLowestLotIsTheOneSoldMost)
{
    bought("P1", "A", 6);
    bought("P1", "B", 4);
    sold("P1", "A", 5);
    sold("P1", "", 1);
    sold("P1", "", 1);
    folder->exec("update invoice1 set attrib = null where rowid = (select max(rowid) from invoice1)");
    sold("P1", "B", 100, 3);  // a sale line of another stock effect
    EXPECT_EQ(c(5), stock::productStock(db, "P1").lowestLot());
    EXPECT_EQ(c(5), stockOnHand(db, "P1", "A"));
    folder->exec("insert into product (pro_no, pro_total) values ('P1', 2)");
    EXPECT_EQ(c(7), stock::productStock(db, "P1").lowestLot());
    // A lot never sold has every purchase: a product sold only below zero
    // (returns) is held at its purchases.
    bought("P2", "A", 3);
    sold("P2", "A", -2);
    EXPECT_EQ(c(3), stock::productStock(db, "P2").lowestLot());
    EXPECT_EQ(c(0), stock::productStock(db, "P9").lowestLot());
    // Each quantity is taken as BALANCE_STOCK takes it.
    bought("Q1", "", 0.00004);
    bought("Q1", "", 0.00004);
    EXPECT_EQ(c(0), stock::productStock(db, "Q1").lowestLot());
}

TEST_F(PurchaseStockTest, TotalsFromTheStoredLines)
{
    folder->exec("insert into order1 (inv_no, pro_qty, unit_price, discount, tax_rate) values "
                 "('ORDV4000001', 3, 10, 10, 7), ('ORDV4000001', 1, 0.35, null, 7), "
                 "('ORDV4000002', 99, 99, 0, 7)");
    const std::vector<PurchaseLine> lines = readLines(db, "ORDV4000001");
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(c(0), lines[1].discount);
    const DocumentTotals t = TOTAL_PRICE({4, "0", c(0), lines});
    EXPECT_EQ(c(27.35), t.MSUMNET);
    EXPECT_EQ(c(1.91), t.MSUMTAX);
    EXPECT_EQ(c(29.26), t.MGRANDTOTAL);
    EXPECT_TRUE(readLines(db, "ORDV4000009").empty());
}

TEST_F(PurchaseStockTest, EachStoredLineCountsByTheModeItsAmountsShow)
{
    // Both cost 107.00: VAT inside the first, on top of the second; the
    // screen stored "0" in v_status on both.
    folder->exec("insert into order1 (inv_no, pro_qty, unit_price, discount, tax_rate, v_status, "
                 "price, tax, total) values "
                 "('ORDV4000001', 1, 107, 0, 7, '0', 107, 7, 107), "
                 "('ORDV4000001', 1, 100, 0, 7, '0', 100, 7, 107)");
    const std::vector<PurchaseLine> lines = readLines(db, "ORDV4000001");
    ASSERT_EQ(2u, lines.size());
    EXPECT_QSTRING_EQ("1", lines[0].vatMode);
    EXPECT_QSTRING_EQ("0", lines[1].vatMode);
    for (const char* setting : {"0", "1"}) {
        const DocumentTotals t = TOTAL_PRICE({4, setting, c(0), lines});
        EXPECT_EQ(c(200), t.MSUMNET) << setting;
        EXPECT_EQ(c(14), t.MSUMTAX) << setting;
        EXPECT_EQ(c(214), t.MGRANDTOTAL) << setting;
    }
}

}  // namespace
