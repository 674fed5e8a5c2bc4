#include "registries/product_stock.h"

#include <QSqlQuery>

namespace stock {
namespace {

const QString PURCHASED_INTO_STOCK_SQL = QStringLiteral(
    " select auto, pro_no, ifnull(attrib,'') as lot, pro_qty from order1 where stk_post = 2.00 ");
const QString SOLD_FROM_STOCK_SQL = QStringLiteral(
    " select auto, pro_no, ifnull(attrib,'') as lot, pro_qty from invoice1 where stk_post = 1.00 ");

const QString PURCHASED_SQL =
    QStringLiteral(" select pro_qty from (") + PURCHASED_INTO_STOCK_SQL + QStringLiteral(") where pro_no = :pro_no ");
const QString SOLD_OF_LOT_SQL = QStringLiteral(" select pro_qty from (") + SOLD_FROM_STOCK_SQL
                                + QStringLiteral(") where pro_no = :pro_no and lot = ifnull(:lot,'') "
                                                 " and auto <> :except ");
const QString SOLD_BY_LOT_SQL =
    QStringLiteral(" select pro_qty, lot from (") + SOLD_FROM_STOCK_SQL + QStringLiteral(") where pro_no = :pro_no ");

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

}  // namespace stock
