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

}  // namespace
