/*
 * Counts a product's stock from its purchase and sale lines, and decides whether a write may
 * change it. The two base statements choose the lines that count, and the queries here are built
 * around them, so a change to either reaches the figures and the check alike. stockMoves and
 * lotMoves give plain quantities, while productStock gives Currency totals. changeAllowed nets a
 * write per product and tests it against productStock, which must still see the lines as they were
 * before the write.
 */
#include "registries/product_stock.h"

#include <QSqlQuery>

#include <algorithm>

namespace stock {
namespace {

// ifnull puts lines without a lot under the empty text, so they group and compare as one lot.
// These two texts must stay above the statements joined from them, since objects in a file are
// initialised in the order they are defined.
const QString PURCHASED_INTO_STOCK_SQL = QStringLiteral(
    " select auto, pro_no, ifnull(attrib,'') as lot, pro_qty from order1 where stk_post = 2.00 ");
const QString SOLD_FROM_STOCK_SQL = QStringLiteral(
    " select auto, pro_no, ifnull(attrib,'') as lot, pro_qty from invoice1 where stk_post = 1.00 ");

const QString PURCHASED_SQL =
    QStringLiteral(" select pro_qty from (") + PURCHASED_INTO_STOCK_SQL + QStringLiteral(") where pro_no = :pro_no ");
// The parameter needs ifnull too: in SQL, `lot = NULL` is true for no row, so a null lot would
// find no sales.
const QString SOLD_OF_LOT_SQL = QStringLiteral(" select pro_qty from (") + SOLD_FROM_STOCK_SQL
                                + QStringLiteral(") where pro_no = :pro_no and lot = ifnull(:lot,'') "
                                                 " and auto <> :except ");
const QString SOLD_BY_LOT_SQL =
    QStringLiteral(" select pro_qty, lot from (") + SOLD_FROM_STOCK_SQL + QStringLiteral(") where pro_no = :pro_no ");

const QString PRODUCT_SQL = QStringLiteral(
    " select pro_total, cut_stock from product where pro_no = :pro_no ");

// Reads the query to its end and takes the first column, so a statement passed here must select
// pro_qty first.
QList<double> quantities(QSqlQuery& query)
{
    QList<double> quantities;
    while (query.next())
        quantities << query.value(0).toDouble();
    return quantities;
}

QList<double> purchased(platform::Connection& db, const QString& proNo)
{
    return quantities(db.execPrepared(PURCHASED_SQL, {{QStringLiteral(":pro_no"), proNo}}));
}

}  // namespace

QString purchasedIntoStockSql()
{
    return PURCHASED_INTO_STOCK_SQL;
}

QString soldFromStockSql()
{
    return SOLD_FROM_STOCK_SQL;
}

StockMoves stockMoves(platform::Connection& db, const QString& proNo, const QString& lot, int exceptSaleLine)
{
    StockMoves moves;
    moves.purchased = purchased(db, proNo);
    moves.sold = quantities(db.execPrepared(SOLD_OF_LOT_SQL, {{QStringLiteral(":pro_no"), proNo},
                                                              {QStringLiteral(":lot"), lot},
                                                              {QStringLiteral(":except"), exceptSaleLine}}));
    return moves;
}

LotMoves lotMoves(platform::Connection& db, const QString& proNo)
{
    LotMoves moves;
    moves.purchased = purchased(db, proNo);
    QSqlQuery& sold = db.execPrepared(SOLD_BY_LOT_SQL, {{QStringLiteral(":pro_no"), proNo}});
    // The map's [] starts an empty list at a lot's first line; lots without a sale line get no
    // entry.
    while (sold.next())
        moves.soldByLot[sold.value(1).toString()] << sold.value(0).toDouble();
    return moves;
}

double sum(const QList<double>& quantities)
{
    double total = 0;
    for (const double quantity : quantities)
        total += quantity;
    return total;
}

Currency ProductStock::moved(const QString& lot) const
{
    // value() gives a zero Currency for a lot with no sales, so its balance is the purchases
    // alone.
    return purchased - soldByLot.value(lot);
}

Currency ProductStock::ofLot(const QString& lot) const
{
    return opening + moved(lot);
}

Currency ProductStock::whole() const
{
    Currency stock = opening + purchased;
    for (const Currency sold : soldByLot)
        stock -= sold;
    return stock;
}

Currency ProductStock::lowestLot() const
{
    // Starting from zero also keeps a lot with a negative sales total from raising the result.
    // With opening 5, purchases 10 and lots that sold 12 and 4, the lowest lot is 5 + 10 - 12 = 3.
    Currency mostSold;  // a lot never sold has none
    for (const Currency sold : soldByLot)
        mostSold = std::max(mostSold, sold);
    return opening + purchased - mostSold;
}

ProductStock productStock(platform::Connection& db, const QString& proNo, int exceptSaleLine)
{
    ProductStock stock;
    QSqlQuery& product = db.execPrepared(PRODUCT_SQL, {{QStringLiteral(":pro_no"), proNo}});
    // A product without a row keeps an opening of zero and counted false, so changeAllowed passes
    // over it.
    if (product.next()) {
        stock.opening = Currency::fromDouble(product.value(0).toDouble());
        stock.counted = product.value(1).toString() == QLatin1String("1");
    }
    // At most one row is read, so the statement is released here and not by reaching its end.
    product.finish();
    // Each quantity is rounded before it is added; rounding the finished sum instead could give
    // another total.
    for (const double quantity : purchased(db, proNo))
        stock.purchased += Currency::fromDoubleHalfEven(quantity);
    QSqlQuery& sold = db.execPrepared(SOLD_BY_LOT_SQL + QStringLiteral(" and auto <> :except "),
                                      {{QStringLiteral(":pro_no"), proNo},
                                       {QStringLiteral(":except"), exceptSaleLine}});
    while (sold.next())
        stock.soldByLot[sold.value(1).toString()] += Currency::fromDoubleHalfEven(sold.value(0).toDouble());
    return stock;
}

namespace {

// What a write does to one product's stock.
struct Change {
    Currency everyLot;                 // the purchases' change
    QMap<QString, Currency> ofLot;     // the sales' change, by lot
    Currency whole;
};

// Adds one line to its product's net change, with the sign turned for a line that leaves. Raising
// a sale from 3 to 5 adds 3 back to its lot and then takes 5, a change of -2.
void add(QMap<QString, Change>& changes, const Move& move, bool coming)
{
    Change& change = changes[move.proNo];
    const Currency qty = coming ? move.qty : -move.qty;
    if (move.book == Move::Book::Purchase) {
        change.everyLot += qty;
        change.whole += qty;
    } else {
        change.ofLot[move.lot.isNull() ? QStringLiteral("") : move.lot] -= qty;
        change.whole -= qty;
    }
}

// A figure lowered by `change` must stay at zero or above; raised or kept,
// it may be anything.
bool staysHeld(Currency figure, Currency change)
{
    // A figure already at -3 may rise to -2, and 3 may fall by 3 to zero, but 2 may not fall by 3.
    return change >= Currency() || figure + change >= Currency();
}

}  // namespace

bool changeAllowed(platform::Connection& db, const QList<Move>& leaving, const QList<Move>& coming)
{
    // Netting both lists first means an edited line is judged by its difference, not as a full
    // removal followed by a full entry.
    QMap<QString, Change> changes;
    for (const Move& move : leaving)
        add(changes, move, false);
    for (const Move& move : coming)
        add(changes, move, true);
    for (auto product = changes.cbegin(); product != changes.cend(); ++product) {
        const Change& change = product.value();
        const ProductStock stock = productStock(db, product.key());
        if (!stock.counted)
            continue;
        // The lots alone don't settle the whole: with 10 from opening and purchases, sales of 6
        // and 7 leave the lots at 4 and 3 but the whole at -3.
        if (!staysHeld(stock.whole(), change.whole) || !staysHeld(stock.lowestLot(), change.everyLot))
            return false;
        // Only the sales' change is tested here, so a purchase added by the same write doesn't
        // make room for a sale in its lot.
        for (auto lot = change.ofLot.cbegin(); lot != change.ofLot.cend(); ++lot) {
            if (!staysHeld(stock.ofLot(lot.key()), lot.value()))
                return false;
        }
    }
    return true;
}

}  // namespace stock
