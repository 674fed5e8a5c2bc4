// Line arithmetic, totals, price levels, stock, and the writing and deleting
// of a line, on a program folder without a window.

#include "core/Nuvikfunc.h"
#include "documents/stay_lines.h"
#include "registries/product_stock.h"
#include "stay_fixture.h"

#include <cmath>

using namespace cmobile;

namespace {

Line line(double q, double u, double d, double r)
{
    Line l;
    l.M1PRO_QTY = q;
    l.M1UNIT_PRICE = u;
    l.M1DISCOUNT = d;
    l.M1TAX_RATE = r;
    return l;
}

QString shown(double v)
{
    return convert::FormatFloat(QStringLiteral("##,###,##0.00"), v);
}

constexpr double EXACT = 1e-9;

struct TotalsCase {
    const char* name;
    QVector<Line> lines;
    int kind;
    const char* typeVat;
    double billDiscount;
    double deposit;
    double net, tax, discount, grand;
};

}  // namespace

TEST(StayTotals, WorkedExamples)
{
    const TotalsCase cases[] = {
        {"vat included", {line(2, 107, 0, 7)}, 2, "1", 0, 0, 200, 14, 0, 214},
        {"vat on top", {line(2, 107, 0, 7)}, 2, "0", 0, 0, 214, 14.98, 0, 228.98},
        {"no vat, bill discount 10", {line(2, 107, 0, 7)}, 1, "0", 10, 0, 214, 0, 10, 204},
        {"no vat, two lines, discount 30", {line(1, 100, 0, 7), line(1, 50, 0, 7)}, 1, "0", 30, 0,
         150, 0, 30, 120},
        {"vat ignores the bill discount", {line(1, 100, 0, 7), line(1, 50, 0, 7)}, 2, "0", 30, 0,
         150, 10.5, 0, 160.5},
        {"included vat unrounded", {line(1, 100, 0, 7)}, 2, "1", 0, 0, 93.457943925233645,
         6.542056074766355, 0, 100},
        {"rate 0 adds no vat", {line(1, 100, 0, 7), line(1, 40, 0, 0)}, 2, "0", 0, 0, 140, 7, 0,
         147},
        {"line discount 10 %", {line(3, 20, 10, 0)}, 1, "0", 0, 0, 54, 0, 0, 54},
        {"negative discount counts as none", {line(3, 20, -10, 0)}, 1, "0", 0, 0, 60, 0, 0, 60},
        {"deposit comes off too", {line(1, 100, 0, 0)}, 1, "0", 5, 20, 100, 0, 25, 75},
        {"no line left, bill discount 20", {}, 1, "0", 20, 0, 0, 0, 20, -20},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Totals t = TOTAL_PRICE(c.lines, c.kind, QString::fromLatin1(c.typeVat),
                                     c.billDiscount, c.deposit);
        EXPECT_NEAR(c.net, t.MSUMNET, EXACT);
        EXPECT_NEAR(c.tax, t.MSUMTAX, EXACT);
        EXPECT_NEAR(c.discount, t.MSUMDISCOUNT, EXACT);
        EXPECT_NEAR(c.grand, t.MGRANDTOTAL, EXACT);
    }
}

TEST(StayTotals, EachLineCountsByTheModeItWasPostedUnderWhateverTheSettingNow)
{
    // Both lines cost the guest 107.00: VAT inside the first, on top of the second.
    Line included = line(1, 107, 0, 7);
    included.M1V_STATUS = QStringLiteral("1");
    Line onTop = line(1, 100, 0, 7);
    onTop.M1V_STATUS = QStringLiteral("0");
    for (const char* typeVat : {"0", "1"}) {
        SCOPED_TRACE(typeVat);
        const Totals t = TOTAL_PRICE({included, onTop}, 2, QString::fromLatin1(typeVat), 0, 0);
        EXPECT_NEAR(200, t.MSUMNET, EXACT);
        EXPECT_NEAR(14, t.MSUMTAX, EXACT);
        EXPECT_NEAR(214, t.MGRANDTOTAL, EXACT);
    }
}

// A line stored without its mode (null, as older files hold it) counts by
// what its amounts show, whatever the setting now.
TEST(StayTotals, ALineStoredWithoutItsModeCountsByItsAmounts)
{
    for (const char* postedUnder : {"0", "1"}) {
        Line stored = line(1, 99.99, 0, 7);
        const LineAmounts a = lineAmounts(1, 99.99, 0, 7, 2, QString::fromLatin1(postedUnder));
        stored.M1PRICE = a.price;
        stored.M1TAX = a.tax;
        stored.M1TOTAL = a.total;
        for (const char* typeVat : {"0", "1"}) {
            SCOPED_TRACE(testing::Message() << "posted under " << postedUnder << ", setting " << typeVat);
            const Totals t = TOTAL_PRICE({stored}, 2, QString::fromLatin1(typeVat), 0, 0);
            EXPECT_NEAR(a.tax, t.MSUMTAX, EXACT);
            EXPECT_NEAR(a.total, t.MGRANDTOTAL, EXACT);
        }
    }
}

TEST(StayTotals, NothingIsRoundedOnlyShownWithTwoDecimals)
{
    const Totals t = TOTAL_PRICE({line(1, 100, 0, 7)}, 2, "1", 0, 0);
    // 6.5421 and 93.4579 are not what is kept: the full binary values are.
    EXPECT_GT(std::abs(t.MSUMTAX - 6.5421), 1e-6);
    EXPECT_QSTRING_EQ("6.54", shown(t.MSUMTAX));
    EXPECT_QSTRING_EQ("93.46", shown(t.MSUMNET));
    EXPECT_QSTRING_EQ("100.00", shown(t.MGRANDTOTAL));
}

TEST(StayLineAmounts, ByKindAndVatMode)
{
    struct Case {
        double q, u, d, r;
        int kind;
        const char* typeVat;
        double price, tax, total;
    } const cases[] = {
        {2, 107, 0, 7, 1, "0", 214, 0, 214},
        {2, 107, 0, 7, 1, "1", 214, 0, 214},
        {2, 107, 0, 7, 2, "0", 214, 14.98, 228.98},
        {2, 107, 0, 7, 2, "1", 214, 14, 214},
        {3, 20, 10, 0, 1, "0", 54, 0, 54},
        {3, 20, -10, 0, 1, "0", 66, 0, 66},  // the line keeps a negative discount
        {3, 20, -10, 7, 2, "0", 66, 4.62, 70.62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q << "x" << c.u << " d" << c.d << " kind " << c.kind
                                        << " mode " << c.typeVat);
        const LineAmounts a = lineAmounts(c.q, c.u, c.d, c.r, c.kind, QString::fromLatin1(c.typeVat));
        EXPECT_NEAR(c.price, a.price, EXACT);
        EXPECT_NEAR(c.tax, a.tax, EXACT);
        EXPECT_NEAR(c.total, a.total, EXACT);
    }
}

TEST(StayPriceLevels, HighestLevelMetWins)
{
    Product p;
    p.pro_sprice = 100;
    p.pro_sp2 = 90;
    p.pro_sp3 = 80;
    p.pro_sp4 = 70;
    p.pro_sp5 = 60;
    const PriceLevels ascending{1, 10, 20, 50, 100};
    const PriceLevels unordered{1, 50, 10, 5, 1000};
    struct Case {
        const char* quantity;
        const PriceLevels* levels;
        const char* price;
    } const cases[] = {
        {"20", &ascending, "80"},   {"99.5", &ascending, "70"}, {"100", &ascending, "60"},
        {"10", &ascending, "90"},   {"1", &ascending, "100"},   {"0.5", &ascending, "100"},
        {"-3", &ascending, "100"},  {"5", &unordered, "70"},    {"60", &unordered, "70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_QSTRING_EQ(c.price, SCALE_PRICE(QString::fromLatin1(c.quantity), p, *c.levels));
    }
    EXPECT_THROW(SCALE_PRICE("two", p, ascending), platform::ConvertError);
}

TEST(StayStockCheck, ByStockFlag)
{
    // An edited line's available quantity leaves the line itself out, so
    // its stored 3 are part of the 5 available.
    struct Case {
        double q, have;
        const char* cut;
        bool allowed;
    } const cases[] = {
        {2, 2, "1", true},   {3, 2, "1", false}, {5, 5, "1", true}, {6, 5, "1", false},
        {999, 0, "0", true}, {NAN, 5, "1", false},
        // Only "1" counts stock: an empty or unknown flag does not.
        {999, 0, "", true},  {999, 0, " ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "q " << c.q << " have " << c.have << " cut " << c.cut);
        EXPECT_EQ(c.allowed, stockCheck(c.q, c.have, QString::fromLatin1(c.cut)));
    }
}

class StayLinesTest : public StayTest {
protected:
    static constexpr const char* DOC = "INVN1000001";
    static constexpr const char* VAT_DOC = "INVV2000001";

    LineEntry productEntry(const QString& proNo, double qty, double price)
    {
        LineEntry entry;
        entry.TBPart = *productByCode(db, proNo);
        entry.line.M1PRO_NO = entry.TBPart.pro_no;
        entry.line.M1PRO_NAME = entry.TBPart.pro_name;
        entry.line.M1PRO_UNIT = entry.TBPart.pro_unit;
        entry.line.M1PRO_QTY = qty;
        entry.line.M1UNIT_PRICE = price;
        entry.M1WARN_TERM = entry.TBPart.warn_term;
        return entry;
    }
    PostContext context(const QString& invNo, int kind, const QString& typeVat = "0")
    {
        return {invNo, kind, typeVat, QStringLiteral("000")};
    }
    int lineCount(const QString& invNo)
    {
        return folder->count("invoice1", "inv_no = :i", {{":i", invNo}});
    }
};

TEST_F(StayLinesTest, StockByLotCountsEveryPurchaseAndTheLotsSales)
{
    addProduct("P1", "Water", "1");
    addProduct("P2", "Massage", "0");
    addPurchase("P1", 5);
    addPurchase("P1", 4, 0);  // a purchase line that does not count
    addStay({DOC});
    addLine(DOC, "P1", 3, 10, 1, "A");
    EXPECT_DOUBLE_EQ(2, BALANCE_STOCK(db, "1", "P1", "A"));
    EXPECT_DOUBLE_EQ(5, BALANCE_STOCK(db, "1", "P1", ""));
    EXPECT_DOUBLE_EQ(0, BALANCE_STOCK(db, "0", "P1", "A"));
    addLine(DOC, "P1", 4, 10, 1, "A");
    EXPECT_DOUBLE_EQ(-2, BALANCE_STOCK(db, "1", "P1", "A"));
}

// 5 in stock, 4 sold on a line without a lot: 1 is left, whether the lot
// asked for is the empty text or none at all and whether the earlier line
// stored its lot as the empty text or as null.
TEST_F(StayLinesTest, ALineWithoutALotCountsAgainstTheEmptyLot)
{
    addProduct("P1", "Water", "1");
    addPurchase("P1", 5);
    addStay({DOC});
    const int nullLot = addLine(DOC, "P1", 3, 10);
    addLine(DOC, "P1", 1, 10, 1, "");
    ASSERT_TRUE(folder->scalar("select attrib from invoice1 where auto = :a", {{":a", nullLot}}).isNull());
    for (const QString& lot : {QString(), QStringLiteral("")}) {
        SCOPED_TRACE(lot.isNull() ? "null lot" : "empty lot");
        EXPECT_DOUBLE_EQ(1, BALANCE_STOCK(db, "1", "P1", lot));
        EXPECT_DOUBLE_EQ(1, availableStock(db, *productByCode(db, "P1"), lot));
    }
    // The line being changed is left out of what it may hold.
    EXPECT_DOUBLE_EQ(4, availableStock(db, *productByCode(db, "P1"), QString(), nullLot));
}

// The available quantity is the product's opening quantity and its movement
// balance for the lot, for a product that counts stock; one that does not
// offers its opening quantity.
TEST_F(StayLinesTest, AvailableStockAddsTheOpeningQuantity)
{
    addProduct("P1", "Water", "1", 7, 50);
    addProduct("P2", "Massage", "0", 7, 8);
    addPurchase("P1", 5);
    addPurchase("P2", 5);
    addStay({DOC});
    addLine(DOC, "P1", 3, 10, 1, "A");
    addLine(DOC, "P2", 3, 10);
    EXPECT_DOUBLE_EQ(52, availableStock(db, *productByCode(db, "P1"), "A"));
    EXPECT_DOUBLE_EQ(55, availableStock(db, *productByCode(db, "P1"), ""));
    EXPECT_DOUBLE_EQ(8, availableStock(db, *productByCode(db, "P2"), ""));
}

// The post checks the stock inside its transaction, with the same rule: a
// line without a lot can no more oversell the empty lot than a second desk
// can sell what the first has just sold.
TEST_F(StayLinesTest, APostBeyondTheStockIsRefusedAndWritesNothing)
{
    addProduct("P1", "Water", "1");
    addPurchase("P1", 5);
    addStay({DOC});
    LineEntry first = productEntry("P1", 4, 10);
    first.line.M1ATTRIB = QString();
    const PostResult sold = POSTINVOICE(db, first, context(DOC, 1));
    ASSERT_FALSE(sold.notEnoughStock);
    EXPECT_QSTRING_EQ("", text("select attrib from invoice1"));
    EXPECT_FALSE(folder->scalar("select attrib from invoice1").isNull());

    const PostResult refused = POSTINVOICE(db, productEntry("P1", 4, 10), context(DOC, 1));
    EXPECT_TRUE(refused.notEnoughStock);
    EXPECT_DOUBLE_EQ(1, refused.available);
    EXPECT_EQ(1, lineCount(DOC));
    EXPECT_DOUBLE_EQ(40, number("select total from invoice where inv_no = :i", {{":i", DOC}}));

    // Another lot has its own sales, but not beyond the product's whole
    // stock; the edited line may keep or grow into what its own lot holds
    // beside it.
    LineEntry other = productEntry("P1", 5, 10);
    other.line.M1ATTRIB = "B";
    EXPECT_TRUE(POSTINVOICE(db, other, context(DOC, 1)).notEnoughStock);
    LineEntry edited = productEntry("P1", 5, 10);
    edited.edit = true;
    edited.line.M1AUTO = sold.posted.M1AUTO;
    edited.line.M1ATTRIB = "";
    EXPECT_FALSE(POSTINVOICE(db, edited, context(DOC, 1)).notEnoughStock);
    edited.line.M1PRO_QTY = 6;
    EXPECT_TRUE(POSTINVOICE(db, edited, context(DOC, 1)).notEnoughStock);
    EXPECT_DOUBLE_EQ(5, number("select pro_qty from invoice1 where auto = :a", {{":a", sold.posted.M1AUTO}}));
}

// One purchase of 10, all sold in lot "": a sale from lot "B", never bought,
// takes the product's whole stock below zero and is refused; the panel's
// figure is then what the line may take.
TEST_F(StayLinesTest, ASaleFromALotNeverBoughtIsRefusedBeyondTheWholeStock)
{
    addProduct("P1", "Water", "1");
    addPurchase("P1", 10);
    addStay({DOC});
    ASSERT_FALSE(POSTINVOICE(db, productEntry("P1", 10, 10), context(DOC, 1)).notEnoughStock);
    LineEntry lotB = productEntry("P1", 10, 10);
    lotB.line.M1ATTRIB = "B";
    EXPECT_DOUBLE_EQ(10, availableStock(db, lotB.TBPart, "B"));
    const PostResult refused = POSTINVOICE(db, lotB, context(DOC, 1));
    EXPECT_TRUE(refused.notEnoughStock);
    EXPECT_DOUBLE_EQ(0, refused.available);
    EXPECT_EQ(1, lineCount(DOC));
    EXPECT_EQ(platform::Currency(), stock::productStock(db, "P1").whole());
}

// 0.3 bought and 0.1 sold leave 0.2, to the last ten-thousandth: summed in
// floating point they left 0.19999999999999998 and refused the 0.2.
TEST_F(StayLinesTest, StockIsCountedInTheMoneyTypesFourDecimals)
{
    addProduct("P1", "Water", "1");
    addPurchase("P1", 0.3);
    addStay({DOC});
    ASSERT_FALSE(POSTINVOICE(db, productEntry("P1", 0.1, 10), context(DOC, 1)).notEnoughStock);
    EXPECT_EQ(0.2, availableStock(db, *productByCode(db, "P1"), ""));
    EXPECT_TRUE(stockCheck(0.2, availableStock(db, *productByCode(db, "P1"), ""), "1"));
    EXPECT_TRUE(POSTINVOICE(db, productEntry("P1", 0.2001, 10), context(DOC, 1)).notEnoughStock);
    EXPECT_FALSE(POSTINVOICE(db, productEntry("P1", 0.2, 10), context(DOC, 1)).notEnoughStock);
    EXPECT_EQ(2, lineCount(DOC));
}

// A return line (-5 of lot "A") put 5 into lot "A", which a sale of 5 then
// took: the return line can be neither lowered to -1 nor deleted, as either
// would leave lot "A" at -5 or -4; a service's return line always goes.
TEST_F(StayLinesTest, AReturnLineDeletedOrLoweredIsCheckedAsASale)
{
    addProduct("P1", "Water", "1");
    addProduct("S1", "Massage", "0");
    addStay({DOC});
    LineEntry giveBack = productEntry("P1", -5, 10);
    giveBack.line.M1ATTRIB = "A";
    const PostResult returned = POSTINVOICE(db, giveBack, context(DOC, 1));
    ASSERT_FALSE(returned.notEnoughStock);
    LineEntry sale = productEntry("P1", 5, 10);
    sale.line.M1ATTRIB = "A";
    ASSERT_FALSE(POSTINVOICE(db, sale, context(DOC, 1)).notEnoughStock);

    giveBack.edit = true;
    giveBack.line.M1AUTO = returned.posted.M1AUTO;
    giveBack.line.M1PRO_QTY = -1;
    EXPECT_TRUE(POSTINVOICE(db, giveBack, context(DOC, 1)).notEnoughStock);
    const LineDelete refused = deleteLine(db, DOC, returned.posted.M1AUTO, 1, "0");
    EXPECT_TRUE(refused.notEnoughStock);
    EXPECT_EQ(2, lineCount(DOC));
    EXPECT_DOUBLE_EQ(-5, number("select pro_qty from invoice1 where auto = :a", {{":a", returned.posted.M1AUTO}}));

    LineEntry service = productEntry("S1", -5, 10);
    const PostResult serviceReturned = POSTINVOICE(db, service, context(DOC, 1));
    ASSERT_FALSE(serviceReturned.notEnoughStock);
    EXPECT_FALSE(deleteLine(db, DOC, serviceReturned.posted.M1AUTO, 1, "0").notEnoughStock);
    EXPECT_EQ(2, lineCount(DOC));
}

// Purchases of 10 and 5 of the empty lot, sales of 4 stored without a lot (as
// files of earlier builds hold it) and 3 of the empty lot: 8 on hand, the
// figure the purchase screen and the product report count too.
TEST_F(StayLinesTest, SalesStoredWithoutALotCountAgainstTheEmptyLotAsEverywhere)
{
    addProduct("P1", "Water", "1");
    addPurchase("P1", 10);
    addPurchase("P1", 5);
    folder->exec("update order1 set attrib = ''");
    addStay({DOC});
    addLine(DOC, "P1", 4, 10);
    addLine(DOC, "P1", 3, 10, 1, "");
    ASSERT_EQ(1, folder->count("invoice1", "attrib is null"));
    EXPECT_DOUBLE_EQ(8, availableStock(db, *productByCode(db, "P1"), ""));
    EXPECT_TRUE(POSTINVOICE(db, productEntry("P1", 9, 10), context(DOC, 1)).notEnoughStock);
    EXPECT_FALSE(POSTINVOICE(db, productEntry("P1", 8, 10), context(DOC, 1)).notEnoughStock);
}

// A line whose amount the money type cannot hold, or whose discount is
// outside 0 to 100 %, is refused before anything is written, whichever
// screen posts it: 99999999999999 x 12.5 would store 1.25e15, and a price
// of 950000000000000 is beyond the range's 922337203685477.5807.
TEST_F(StayLinesTest, ALineBeyondTheMoneyRangeOrTheDiscountRangeWritesNothing)
{
    addProduct("P1", "Massage", "0", 0);
    addStay({DOC});
    const struct {
        double qty, price, discount;
        platform::Fault fault;
    } cases[] = {
        {99999999999999, 12.5, 0, platform::Fault::AmountTooLarge},
        {1, 950000000000000, 0, platform::Fault::AmountTooLarge},
        {3, 20, -10, platform::Fault::Other},
        {3, 20, 101, platform::Fault::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.qty << " x " << c.price << " less " << c.discount);
        LineEntry entry = productEntry("P1", c.qty, c.price);
        entry.line.M1DISCOUNT = c.discount;
        try {
            POSTINVOICE(db, entry, context(DOC, 1));
            ADD_FAILURE() << "posted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(c.fault, e.fault());
        }
        EXPECT_EQ(0, lineCount(DOC));
        EXPECT_DOUBLE_EQ(0, number("select sum_total from invoice where inv_no = :i", {{":i", DOC}}));
    }
}

// Lines that each fit in the money range but together would take the
// document's total, or a line's VAT its own total, beyond it are refused as
// an amount too large, the lines and totals stored before kept as they were;
// a delete that would do the same is refused too.
TEST_F(StayLinesTest, ATotalBeyondTheMoneyRangeIsRefusedAndTheStoredOnesStay)
{
    addProduct("P1", "Hall", "0", 7);
    addStay({DOC});
    Stay vat{VAT_DOC, "0009"};
    vat.tax_rate = 7;
    addStay(vat);
    const auto refusedAsTooLarge = [&](const auto& write) {
        try {
            write();
            ADD_FAILURE() << "written";
        } catch (const platform::Error& e) {
            EXPECT_EQ(platform::Fault::AmountTooLarge, e.fault());
        }
    };
    const auto sumTotal = [&](const QString& invNo) {
        return number("select sum_total from invoice where inv_no = :i", {{":i", invNo}});
    };

    const int correction = POSTINVOICE(db, productEntry("P1", -1, 100000000000000), context(DOC, 1)).posted.M1AUTO;
    const int second = POSTINVOICE(db, productEntry("P1", 1, 500000000000000), context(DOC, 1)).posted.M1AUTO;
    POSTINVOICE(db, productEntry("P1", 1, 500000000000000), context(DOC, 1));
    refusedAsTooLarge([&] { POSTINVOICE(db, productEntry("P1", 1, 100000000000000), context(DOC, 1)); });
    LineEntry raised = productEntry("P1", 2, 500000000000000);
    raised.edit = true;
    raised.line.M1AUTO = second;
    refusedAsTooLarge([&] { POSTINVOICE(db, raised, context(DOC, 1)); });
    refusedAsTooLarge([&] { deleteLine(db, DOC, correction, 1, "0"); });
    EXPECT_EQ(3, lineCount(DOC));
    EXPECT_DOUBLE_EQ(900000000000000, sumTotal(DOC));
    EXPECT_EQ(1, folder->count("invoice1", "auto = :a and pro_qty = 1", {{":a", second}}));
    EXPECT_DOUBLE_EQ(400000000000000, deleteLine(db, DOC, second, 1, "0").totals.MGRANDTOTAL);

    // 900000000000000 holds; with 7 % on top it does not.
    refusedAsTooLarge([&] { POSTINVOICE(db, productEntry("P1", 1, 900000000000000), context(VAT_DOC, 2, "0")); });
    EXPECT_EQ(0, lineCount(VAT_DOC));
    EXPECT_DOUBLE_EQ(0, sumTotal(VAT_DOC));
    POSTINVOICE(db, productEntry("P1", 1, 800000000000000), context(VAT_DOC, 2, "0"));
    EXPECT_DOUBLE_EQ(856000000000000, sumTotal(VAT_DOC));
}

TEST_F(StayLinesTest, NewLineTakesItsDocumentsStoredHeaderAndWritesItsTotals)
{
    addCustomer("C001", "Somchai");
    addProduct("P1", "Water", "1", 7, 0, QString::fromUtf8("7 ว."));
    addPurchase("P1", 2);
    Stay stay{VAT_DOC};
    stay.tax_rate = 7;
    addStay(stay);
    addStay({"INVV2000002", "0009"});  // another document, another room

    LineEntry entry = productEntry("P1", 2, 107);
    entry.line.M1ATTRIB = "LOT9";
    entry.line.M1DISCOUNT = 0;
    const PostResult r = POSTINVOICE(db, entry, context(VAT_DOC, 2, "0"));

    QSqlQuery row = db.exec("select * from invoice1 where auto = :a", {{":a", r.posted.M1AUTO}});
    ASSERT_TRUE(row.next());
    const auto col = [&](const char* c) { return row.value(QString::fromLatin1(c)); };
    EXPECT_QSTRING_EQ(VAT_DOC, col("inv_no").toString());
    EXPECT_QSTRING_EQ("10/03/2026", col("inv_date").toString());
    EXPECT_QSTRING_EQ("14:05:09", col("inv_time").toString());
    EXPECT_QSTRING_EQ("C001", col("cust_no").toString());
    EXPECT_QSTRING_EQ("0003", col("accessory_no").toString());
    EXPECT_QSTRING_EQ("000", col("of_no").toString());
    EXPECT_QSTRING_EQ("LOT9", col("attrib").toString());
    EXPECT_EQ(1, col("pro_type").toInt());
    EXPECT_DOUBLE_EQ(214, col("price").toDouble());
    EXPECT_NEAR(14.98, col("tax").toDouble(), EXACT);
    EXPECT_NEAR(228.98, col("total").toDouble(), EXACT);
    EXPECT_QSTRING_EQ("1", col("cut_stock").toString());
    EXPECT_QSTRING_EQ("0", col("v_status").toString());
    EXPECT_DOUBLE_EQ(1, col("stk_post").toDouble());
    EXPECT_DOUBLE_EQ(1, col("earn").toDouble());
    EXPECT_QSTRING_EQ("00001", col("per_no").toString());
    EXPECT_QSTRING_EQ("0", col("fg_send").toString());
    // Seven days from 10/03/2569 (Buddhist era), the day itself counted.
    EXPECT_QSTRING_EQ(Nuvikfunc::WARNDATE("10/03/2569", QString::fromUtf8("7 ว.")),
                      col("warn_date").toString());
    EXPECT_QSTRING_EQ("16/03/2569", col("warn_date").toString());

    EXPECT_NEAR(214, number("select total from invoice where inv_no = :i", {{":i", VAT_DOC}}), EXACT);
    EXPECT_NEAR(14.98, number("select tax from invoice where inv_no = :i", {{":i", VAT_DOC}}), EXACT);
    EXPECT_NEAR(228.98, number("select sum_total from invoice where inv_no = :i", {{":i", VAT_DOC}}),
                EXACT);
    EXPECT_NEAR(228.98, r.totals.MGRANDTOTAL, EXACT);
    EXPECT_EQ(0, lineCount("INVV2000002"));
}

TEST_F(StayLinesTest, TotalsUseTheDocumentsOwnBillDiscount)
{
    addProduct("P1", "Water", "0", 0);
    Stay stay{DOC};
    stay.cust_disc = 20;
    addStay(stay);
    const PostResult r = POSTINVOICE(db, productEntry("P1", 1, 100), context(DOC, 1));
    EXPECT_DOUBLE_EQ(20, r.totals.MSUMDISCOUNT);
    EXPECT_DOUBLE_EQ(80, number("select sum_total from invoice where inv_no = :i", {{":i", DOC}}));

    // Deleting the only line leaves the bill discount: discount 20, total -20.
    const Totals after = deleteLine(db, DOC, r.posted.M1AUTO, 1, "0").totals;
    EXPECT_EQ(0, lineCount(DOC));
    EXPECT_DOUBLE_EQ(-20, after.MGRANDTOTAL);
    EXPECT_DOUBLE_EQ(0, number("select total from invoice where inv_no = :i", {{":i", DOC}}));
    EXPECT_DOUBLE_EQ(20, number("select discount from invoice where inv_no = :i", {{":i", DOC}}));
    EXPECT_DOUBLE_EQ(-20, number("select sum_total from invoice where inv_no = :i", {{":i", DOC}}));
}

TEST_F(StayLinesTest, AStayPostedUnderBothModesHasTheTotalOfItsLinesOnEveryPostAndDelete)
{
    addProduct("P1", "Water", "0", 7);
    Stay stay{VAT_DOC};
    stay.tax_rate = 7;
    addStay(stay);
    const auto header = [&](const char* column) {
        return number(QStringLiteral("select %1 from invoice where inv_no = :i").arg(column),
                      {{":i", VAT_DOC}});
    };
    const auto linesTotal = [&] {
        return number("select sum(total) from invoice1 where inv_no = :i", {{":i", VAT_DOC}});
    };
    // The setting changes during the stay: 107 with VAT inside, then 100 plus 7.
    POSTINVOICE(db, productEntry("P1", 1, 107), context(VAT_DOC, 2, "1"));
    const PostResult second = POSTINVOICE(db, productEntry("P1", 1, 100), context(VAT_DOC, 2, "0"));
    EXPECT_NEAR(214, linesTotal(), EXACT);
    EXPECT_NEAR(214, header("sum_total"), EXACT);
    EXPECT_NEAR(14, header("tax"), EXACT);
    EXPECT_NEAR(200, header("total"), EXACT);
    EXPECT_NEAR(214, second.totals.MGRANDTOTAL, EXACT);

    // Deleted under the other setting, the line left keeps its own mode.
    const Totals after = deleteLine(db, VAT_DOC, second.posted.M1AUTO, 2, "0").totals;
    EXPECT_NEAR(107, linesTotal(), EXACT);
    EXPECT_NEAR(107, after.MGRANDTOTAL, EXACT);
    EXPECT_NEAR(107, header("sum_total"), EXACT);
    EXPECT_NEAR(7, header("tax"), EXACT);
}

TEST_F(StayLinesTest, EditedLineIsRewrittenInPlaceKeepingWhatOnlyEditingKeeps)
{
    addProduct("P1", "Water", "0", 0);
    addProduct("P2", "Juice", "0", 0);
    addStay({DOC});
    const PostResult first = POSTINVOICE(db, productEntry("P1", 1, 100), context(DOC, 1));
    folder->exec("update invoice1 set earn = 3, p_bill = 'X' where auto = :a",
                 {{":a", first.posted.M1AUTO}});

    LineEntry entry = productEntry("P2", 2, 40);
    entry.edit = true;
    entry.line.M1AUTO = first.posted.M1AUTO;
    entry.line.M1EARN = 3;
    entry.line.M1P_BILL = "X";
    POSTINVOICE(db, entry, context(DOC, 1));
    EXPECT_EQ(1, lineCount(DOC));
    EXPECT_QSTRING_EQ("P2", text("select pro_no from invoice1 where inv_no = :i", {{":i", DOC}}));
    EXPECT_DOUBLE_EQ(3, number("select earn from invoice1 where inv_no = :i", {{":i", DOC}}));
    EXPECT_DOUBLE_EQ(80, number("select sum_total from invoice where inv_no = :i", {{":i", DOC}}));
}

TEST_F(StayLinesTest, LineOfAVanishedDocumentOrLineWritesNothing)
{
    addProduct("P1", "Water", "0", 0);
    addStay({DOC});
    const PostResult first = POSTINVOICE(db, productEntry("P1", 1, 100), context(DOC, 1));

    // The edited line was deleted at another desk: nothing written, totals kept.
    folder->exec("delete from invoice1");
    LineEntry entry = productEntry("P1", 5, 100);
    entry.edit = true;
    entry.line.M1AUTO = first.posted.M1AUTO;
    EXPECT_THROW(POSTINVOICE(db, entry, context(DOC, 1)), platform::DbError);
    EXPECT_DOUBLE_EQ(100, number("select total from invoice where inv_no = :i", {{":i", DOC}}));
    EXPECT_THROW(deleteLine(db, DOC, first.posted.M1AUTO, 1, "0"), platform::DbError);
    EXPECT_DOUBLE_EQ(100, number("select total from invoice where inv_no = :i", {{":i", DOC}}));

    // The document itself was deleted: no orphan line.
    folder->exec("delete from invoice");
    EXPECT_THROW(POSTINVOICE(db, productEntry("P1", 1, 100), context(DOC, 1)), platform::DbError);
    EXPECT_EQ(0, folder->count("invoice1"));
}

TEST_F(StayLinesTest, RoomChargeIsTheDocumentsRoomForItsStoredNights)
{
    // The product last loaded in the panel counts stock at another rate.
    addProduct("P1", "Water", "1", 10);
    Stay stay{VAT_DOC};
    stay.tax_rate = 7;
    addStay(stay);
    std::optional<Header> header = readHeader(db, VAT_DOC);
    ASSERT_TRUE(header);

    const RoomCharge charge = roomChargeLine(db, *header, "1");
    ASSERT_TRUE(charge.prices.found);
    EXPECT_QSTRING_EQ("0003", charge.line.M1PRO_NO);
    EXPECT_QSTRING_EQ(QString::fromUtf8("ห้อง 0003"), charge.line.M1PRO_NAME);
    EXPECT_QSTRING_EQ("night", charge.line.M1PRO_UNIT);
    EXPECT_DOUBLE_EQ(3, charge.line.M1PRO_QTY);
    EXPECT_EQ(0, charge.line.M1PRO_TYPE);
    // Room 0003 is of the third type: base 1800 and its variants.
    EXPECT_DOUBLE_EQ(1800, charge.line.M1UNIT_PRICE);
    EXPECT_DOUBLE_EQ(2700, charge.prices.acc_price[2]);
    // A night picker moved in the window since: the stored nights, as posted.
    Header moved = *header;
    moved.TTIME_ALL = 1;
    EXPECT_DOUBLE_EQ(3, roomChargeLine(db, moved, "1").line.M1PRO_QTY);
    EXPECT_QSTRING_EQ("คืน", roomChargeLine(db, *header, "0").line.M1PRO_UNIT);
    EXPECT_QSTRING_EQ("ຕືນ", roomChargeLine(db, *header, "2").line.M1PRO_UNIT);

    LineEntry entry;
    entry.line = charge.line;
    entry.line.M1UNIT_PRICE = charge.prices.acc_price[2];
    entry.line.M1PRO_QTY = 1;  // whatever the quantity field says
    entry.TBPart = *productByCode(db, "P1");
    entry.M1WARN_TERM = QString::fromUtf8("1 ป.");
    const PostResult r = POSTINVOICE(db, entry, context(VAT_DOC, 2, "0"));

    EXPECT_QSTRING_EQ("0003", r.posted.M1PRO_NO);
    EXPECT_DOUBLE_EQ(3, number("select pro_qty from invoice1"));
    EXPECT_DOUBLE_EQ(8100, number("select price from invoice1"));
    EXPECT_DOUBLE_EQ(7, number("select tax_rate from invoice1"));
    EXPECT_QSTRING_EQ("0", text("select cut_stock from invoice1"));
    EXPECT_QSTRING_EQ("10/03/2569", text("select warn_date from invoice1"));
    EXPECT_NEAR(8667, number("select sum_total from invoice"), 1e-6);

    // A room of a document without VAT carries no VAT rate.
    addStay({DOC, "0004"});
    const RoomCharge plain = roomChargeLine(db, *readHeader(db, DOC), "0");
    EXPECT_DOUBLE_EQ(0, plain.line.M1TAX_RATE);
}

TEST_F(StayLinesTest, FreeTextLinePostsWhatWasTyped)
{
    addProduct("P1", "Water", "1", 10, 0, QString::fromUtf8("1 ป."));
    Stay stay{VAT_DOC};
    stay.tax_rate = 7;
    addStay(stay);
    LineEntry entry = productEntry("P1", 1, 100);  // the product last picked
    entry.line.M1PRO_NO = FREE_TEXT_CODE;
    entry.line.M1PRO_NAME = QString::fromUtf8("ค่าซักรีด");
    entry.line.M1PRO_UNIT = "set";
    entry.line.M1PRO_QTY = 2;
    entry.line.M1UNIT_PRICE = 50;
    POSTINVOICE(db, entry, context(VAT_DOC, 2, "1"));

    QSqlQuery row = db.exec("select * from invoice1");
    ASSERT_TRUE(row.next());
    EXPECT_QSTRING_EQ("9099990999", row.value("pro_no").toString());
    EXPECT_QSTRING_EQ(QString::fromUtf8("ค่าซักรีด"), row.value("pro_name").toString());
    EXPECT_QSTRING_EQ("set", row.value("pro_unit").toString());
    EXPECT_DOUBLE_EQ(2, row.value("pro_qty").toDouble());
    EXPECT_DOUBLE_EQ(7, row.value("tax_rate").toDouble());
    EXPECT_QSTRING_EQ("0", row.value("cut_stock").toString());
    EXPECT_QSTRING_EQ("10/03/2569", row.value("warn_date").toString());
    EXPECT_NEAR(6.542056074766355, row.value("tax").toDouble(), EXACT);
}
