// The purchase line panel's product-to-line step without a window: what a
// picked product makes of the working line, its price captions and the stock
// shown, for a new line, an edited line and a closed panel.

#include "purchase_fixture.h"

#include "purchasing/purchase_lines.h"

using namespace cInstock;

namespace {

class ProductToLineTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        db.setDatabaseName(folder->databaseFile());
        addProduct("P001", "Coffee", "1", 20, 10);
        addLine("order1", "PURN3000001", "P001", 6, "A", 2);
        addLine("invoice1", "INVN1000001", "P001", 5, "", 1);
    }
    void TearDown() override
    {
        db.close();
        PurchaseTest::TearDown();
    }

    // The panel as a new line leaves it: a lot typed, an expiry kept from the
    // last line, the levels 1 to 100.
    static PickInput panel(Mode mode)
    {
        PickInput in;
        in.lineMode = mode;
        in.working.M1ATTRIB = QStringLiteral("typed lot");
        in.working.M1ATTRIB2 = QStringLiteral("second");
        in.working.M1EXP_DATE = QStringLiteral("01/01/2026");
        in.oldProNo = QStringLiteral("P001");
        in.documentOfNo = QStringLiteral("001");
        in.officeNo = QStringLiteral("000");
        in.thresholds = {Currency::fromDouble(1), Currency::fromDouble(10), Currency::fromDouble(20),
                         Currency::fromDouble(50), Currency::fromDouble(100)};
        return in;
    }

    // The line the lines list stands on: 4 of P001, lot "A", bought at 12
    // less 5 %, grade prices, not counted into stock.
    static LineRecord shownLine()
    {
        LineRecord line;
        line.M1PRO_NO = QStringLiteral("P001");
        line.M1ATTRIB = QStringLiteral("A");
        line.M1PRO_UNIT = QStringLiteral("crate");
        line.M1CUT_STOCK = QStringLiteral("0");
        line.M1PRO_QTY = Currency::fromDouble(4);
        line.M1UNIT_PRICE = Currency::fromDouble(12);
        line.M1S_PRICE = Currency::fromDouble(3);
        line.M1PRO_SPRICE = Currency::fromDouble(30);
        line.M1PRO_SP5 = Currency::fromDouble(26);
        line.M1TYPE_PRICE = QStringLiteral("1");
        line.M1DISCOUNT = Currency::fromDouble(5);
        return line;
    }

    documents::Product product(const char* code) { return *documents::productByCode(db, QString::fromLatin1(code)); }

    platform::Connection db;
};

TEST_F(ProductToLineTest, ANewLineTakesTheProductsFiguresAndItsStockForTheEmptyLot)
{
    PickInput in = panel(Mode::Add);
    in.shownLine = shownLine();
    const PickedLine picked = takeProduct(db, product("P001"), in);
    const LineRecord& line = picked.line;
    EXPECT_QSTRING_EQ("P001", line.M1PRO_NO);
    EXPECT_QSTRING_EQ("Coffee", line.M1PRO_NAME);
    EXPECT_EQ(Currency::fromDouble(7), line.M1TAX_RATE);
    EXPECT_QSTRING_EQ("", line.M1ATTRIB);
    EXPECT_QSTRING_EQ("second", line.M1ATTRIB2);
    EXPECT_QSTRING_EQ("01/01/2026", line.M1EXP_DATE);
    EXPECT_QSTRING_EQ("box", line.M1PRO_UNIT);
    EXPECT_QSTRING_EQ("1", line.M1CUT_STOCK);
    // The quantity of the shown line, the panel having opened on its product.
    EXPECT_EQ(Currency::fromDouble(4), line.M1PRO_QTY);
    EXPECT_EQ(Currency::fromDouble(10), line.M1UNIT_PRICE);
    EXPECT_EQ(Currency(), line.M1DISCOUNT);
    EXPECT_QSTRING_EQ("000", line.M1OF_NO);
    EXPECT_EQ(Currency::fromDouble(20), line.M1PRO_SPRICE);
    EXPECT_EQ(Currency::fromDouble(16), line.M1PRO_SP5);
    EXPECT_EQ((std::array<QString, 5>{"x 1", "x 10", "x 20", "x 50", "x 100"}), picked.priceCaptions);
    EXPECT_TRUE(picked.countsStock);
    // Opening 20, every purchase 6, the empty lot's sale 5.
    ASSERT_TRUE(picked.available);
    EXPECT_EQ(Currency::fromDouble(21), *picked.available);

    in.oldProNo = QStringLiteral("P002");
    EXPECT_EQ(Currency::fromDouble(1), takeProduct(db, product("P001"), in).line.M1PRO_QTY);
    in.shownLine.reset();
    in.oldProNo = QStringLiteral("P001");
    EXPECT_EQ(Currency::fromDouble(1), takeProduct(db, product("P001"), in).line.M1PRO_QTY);
}

TEST_F(ProductToLineTest, AnEditedLineKeepsItsStoredFiguresAndCountsItsOwnLot)
{
    addProduct("P002", "Tea", "1", 0, 9, "0");
    folder->exec("update product set tax_rate = 10 where pro_no = 'P002'");
    PickInput in = panel(Mode::Edit);
    in.shownLine = shownLine();
    const PickedLine picked = takeProduct(db, product("P002"), in);
    const LineRecord& line = picked.line;
    // Code, name and rate from the register; the rest as stored.
    EXPECT_QSTRING_EQ("P002", line.M1PRO_NO);
    EXPECT_QSTRING_EQ("Tea", line.M1PRO_NAME);
    EXPECT_EQ(Currency::fromDouble(10), line.M1TAX_RATE);
    EXPECT_QSTRING_EQ("A", line.M1ATTRIB);
    EXPECT_QSTRING_EQ("crate", line.M1PRO_UNIT);
    EXPECT_EQ(Currency::fromDouble(4), line.M1PRO_QTY);
    EXPECT_EQ(Currency::fromDouble(12), line.M1UNIT_PRICE);
    EXPECT_EQ(Currency(), line.M1S_PRICE);
    EXPECT_EQ(Currency::fromDouble(30), line.M1PRO_SPRICE);
    EXPECT_EQ(Currency::fromDouble(26), line.M1PRO_SP5);
    EXPECT_QSTRING_EQ("1", line.M1TYPE_PRICE);
    EXPECT_EQ(Currency::fromDouble(5), line.M1DISCOUNT);
    EXPECT_QSTRING_EQ("001", line.M1OF_NO);
    // The captions follow the product's price type, not the line's.
    EXPECT_QSTRING_EQ("x 1", picked.priceCaptions[0]);
    EXPECT_FALSE(picked.countsStock);
    ASSERT_TRUE(picked.available);
    EXPECT_EQ(Currency(), *picked.available);

    const PickedLine own = takeProduct(db, product("P001"), in);
    ASSERT_TRUE(own.available);
    EXPECT_EQ(Currency::fromDouble(26), *own.available);  // 20 + 6, nothing sold of lot A
}

TEST_F(ProductToLineTest, AClosedPanelKeepsTheStockShownAndGradesCaptionGradePrices)
{
    addProduct("P003", "Rice", "0", 0, 9, "1");
    const PickedLine picked = takeProduct(db, product("P003"), panel(Mode::Normal));
    EXPECT_FALSE(picked.available);
    EXPECT_FALSE(picked.countsStock);
    EXPECT_EQ((std::array<QString, 5>{"เกรด A", "เกรด B", "เกรด C", "เกรด D", "เกรด E"}), picked.priceCaptions);
}

}  // namespace
