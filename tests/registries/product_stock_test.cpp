// The stock of a product counted from the lines that move it: purchases
// into stock in every lot, sales from stock in their own, a line stored
// without a lot in the empty lot; the product register's figure from them.

#include "document_builder.h"
#include "registries/product_rules.h"
#include "registries/product_stock.h"
#include "test_support.h"

#include <algorithm>

namespace {

class StockMovesTest : public DatabaseTest {
protected:
    int move(testdocs::Book book, double qty, const QVariant& lot, double stkPost,
             const char* product = "P1")
    {
        return testdocs::addLine(*folder, book,
                                 {.inv_no = book == testdocs::Book::Sales ? "INVN1000001" : "ORDN3000001",
                                  .pro_no = QString::fromLatin1(product),
                                  .attrib = lot,
                                  .pro_qty = qty,
                                  .stk_post = stkPost});
    }
};

// Purchases of 10 and 5, sales of 4 and 3: the sale of 4 stored without a lot
// (null, as files of earlier builds hold it) is of the empty lot, as the
// purchase of 5 is; every purchase counts whatever its lot, sales by lot.
TEST_F(StockMovesTest, ALineStoredWithoutALotIsOfTheEmptyLot)
{
    using testdocs::Book;
    move(Book::Purchases, 10, QStringLiteral(""), 2);
    move(Book::Purchases, 5, QVariant(), 2);
    const int nullSale = move(Book::Sales, 4, QVariant(), 1);
    move(Book::Sales, 3, QStringLiteral(""), 1);
    move(Book::Sales, 2, QStringLiteral("A"), 1);
    // Lines that move no stock, or another product's.
    move(Book::Purchases, 7, QStringLiteral(""), 0);
    move(Book::Sales, 6, QStringLiteral(""), 0);
    move(Book::Sales, 9, QVariant(), 1, "P2");

    const auto sorted = [](QList<double> quantities) {
        std::sort(quantities.begin(), quantities.end());
        return quantities;
    };
    for (const QString& lot : {QString(), QStringLiteral("")}) {
        SCOPED_TRACE(lot.isNull() ? "no lot asked" : "the empty lot");
        const stock::StockMoves moves = stock::stockMoves(db, "P1", lot);
        EXPECT_EQ(QList<double>({5, 10}), sorted(moves.purchased));
        EXPECT_EQ(QList<double>({3, 4}), sorted(moves.sold));
    }
    EXPECT_EQ(QList<double>({2}), stock::stockMoves(db, "P1", "A").sold);
    EXPECT_EQ(QList<double>({3}), stock::stockMoves(db, "P1", "", nullSale).sold);
    EXPECT_EQ(QList<double>({9}), stock::stockMoves(db, "P2", "").sold);
    EXPECT_TRUE(stock::stockMoves(db, "P2", "").purchased.isEmpty());
}

// Lots "" and "A" bought 40 each, 36 of lot "" sold, 3 of lot "A" sold in
// two lines, a sale of 2 stored without a lot, and lines that move no stock:
// every lot holds both purchases, each sold lot less its own sales.
TEST_F(StockMovesTest, EveryLotAtOnceHoldsThePurchasesLessItsOwnSales)
{
    using testdocs::Book;
    move(Book::Purchases, 40, QStringLiteral(""), 2);
    move(Book::Purchases, 40, QStringLiteral("A"), 2);
    move(Book::Purchases, 5, QStringLiteral("B"), 0);
    move(Book::Sales, 36, QStringLiteral(""), 1);
    move(Book::Sales, 2, QVariant(), 1);
    move(Book::Sales, 1, QStringLiteral("A"), 1);
    move(Book::Sales, 2, QStringLiteral("A"), 1);
    move(Book::Sales, 7, QStringLiteral("A"), 0);
    move(Book::Sales, 9, QStringLiteral("A"), 1, "P2");

    const stock::LotMoves moves = stock::lotMoves(db, "P1");
    EXPECT_DOUBLE_EQ(80, stock::sum(moves.purchased));
    EXPECT_EQ((QStringList{"", "A"}), QStringList(moves.soldByLot.keys()));
    EXPECT_DOUBLE_EQ(38, stock::sum(moves.soldByLot.value("")));
    EXPECT_DOUBLE_EQ(3, stock::sum(moves.soldByLot.value("A")));
    // Each lot's sales are those stockMoves gives for the lot.
    for (const QString& lot : moves.soldByLot.keys())
        EXPECT_DOUBLE_EQ(stock::sum(stock::stockMoves(db, "P1", lot).sold), stock::sum(moves.soldByLot.value(lot)))
            << lot.toStdString();
    EXPECT_TRUE(stock::lotMoves(db, "P3").purchased.isEmpty());
    EXPECT_TRUE(stock::lotMoves(db, "P3").soldByLot.isEmpty());

    // The product register's balance: every purchase less every sale.
    EXPECT_DOUBLE_EQ(80 - 38 - 3, cRef_Part_Sql::BALANCE_STOCK(db, "P1"));
    EXPECT_DOUBLE_EQ(-9, cRef_Part_Sql::BALANCE_STOCK(db, "P2"));
}

// The one rule of every write that moves stock, on a product that counts
// stock ("P1", opening quantity 2) and a service that counts none ("S1"):
// purchases 10 (lot "A") and 0.3 (lot ""), sales 0.1 of lot "" and 5 of lot
// "A", a return of 1 into lot "R". Lot "" holds 2 + 10.3 - 0.1 = 12.2, lot
// "A" 7.3, a lot never sold 12.3, the whole product 2 + 10.3 - 4.1 = 8.2.
TEST_F(StockMovesTest, AWriteMayNotTakeTheWholeStockOrALotBelowZero)
{
    using testdocs::Book;
    folder->exec("insert into product (pro_no, pro_total, cut_stock) values ('P1', 2, '1'), ('S1', 0, '0')");
    move(Book::Purchases, 10, QStringLiteral("A"), 2);
    move(Book::Purchases, 0.3, QStringLiteral(""), 2);
    move(Book::Sales, 0.1, QStringLiteral(""), 1);
    move(Book::Sales, 5, QStringLiteral("A"), 1);
    move(Book::Sales, -1, QStringLiteral("R"), 1);
    move(Book::Sales, 4, QStringLiteral(""), 1, "S1");

    const stock::ProductStock held = stock::productStock(db, "P1");
    EXPECT_TRUE(held.counted);
    EXPECT_EQ(stock::Currency::fromDouble(12.2), held.ofLot(""));
    EXPECT_EQ(stock::Currency::fromDouble(7.3), held.ofLot("A"));
    EXPECT_EQ(stock::Currency::fromDouble(12.3), held.ofLot("never sold"));
    EXPECT_EQ(stock::Currency::fromDouble(8.2), held.whole());
    EXPECT_EQ(stock::Currency::fromDouble(7.3), held.lowestLot());
    EXPECT_FALSE(stock::productStock(db, "S1").counted);

    using stock::Move;
    const auto sale = [](const char* product, const char* lot, double qty) {
        return Move{Move::Book::Sale, QString::fromLatin1(product), QString::fromLatin1(lot),
                    stock::Currency::fromDouble(qty)};
    };
    const auto purchase = [](const char* product, double qty) {
        return Move{Move::Book::Purchase, QString::fromLatin1(product), QString(), stock::Currency::fromDouble(qty)};
    };
    const struct {
        const char* name;
        QList<Move> leaving;
        QList<Move> coming;
        bool allowed;
    } cases[] = {
        {"the whole stock sold from lot \"\"", {}, {sale("P1", "", 8.2)}, true},
        {"beyond the whole stock, lot \"\" holding more", {}, {sale("P1", "", 8.2001)}, false},
        {"a lot never bought takes from the whole stock", {}, {sale("P1", "B", 8.2001)}, false},
        {"beyond lot \"A\"", {}, {sale("P1", "A", 7.3001)}, false},
        {"a sale raised beyond its lot", {sale("P1", "A", 5)}, {sale("P1", "A", 12.3001)}, false},
        {"a sale raised by what its lot has left", {sale("P1", "A", 5)}, {sale("P1", "A", 12.3)}, true},
        {"a sale moved to a lot that holds it", {sale("P1", "A", 5)}, {sale("P1", "", 5)}, true},
        {"the return line deleted", {sale("P1", "R", -1)}, {}, true},
        {"a purchase lowered by the lowest lot", {purchase("P1", 10)}, {purchase("P1", 2.7)}, true},
        {"a purchase lowered beyond it", {purchase("P1", 10)}, {purchase("P1", 2.6999)}, false},
        {"a purchase of -1 beside it", {}, {purchase("P1", -1)}, true},
        {"a purchase deleted", {purchase("P1", 10)}, {}, false},
        {"a purchase raised", {purchase("P1", 0.3)}, {purchase("P1", 1)}, true},
        {"a service sold beyond anything", {}, {sale("S1", "", 1000)}, true},
        {"a service's purchase deleted", {purchase("S1", 50)}, {}, true},
        {"a product not in the file", {}, {sale("X9", "", 1)}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.allowed, stock::changeAllowed(db, c.leaving, c.coming)) << c.name;

    // Sold down to 0.1, the last 0.1 still goes: four decimals, no
    // floating-point remainder.
    move(Book::Sales, 0.8, QStringLiteral(""), 1);
    move(Book::Sales, 7.3, QStringLiteral("A"), 1);
    EXPECT_EQ(stock::Currency::fromDouble(0.1), stock::productStock(db, "P1").whole());
    EXPECT_TRUE(stock::changeAllowed(db, {}, {sale("P1", "", 0.1)}));
    EXPECT_FALSE(stock::changeAllowed(db, {}, {sale("P1", "", 0.1001)}));
}

}  // namespace
