#pragma once
// The stock of a product, counted from the lines that move it: no table holds
// a running figure. Every screen that shows or checks stock counts from here:
// the product register, the stay's sale check, the purchase's figures and
// checks and the product report.
//
// A purchase line counted into stock (order1, stk_post 2) adds to every lot
// of its product, whatever its own lot; a sale line taken from stock
// (invoice1, stk_post 1) takes from its own lot only. A line stored without a
// lot, null as files of earlier builds hold it or the empty text, is of the
// empty lot. A lot's stock is the product's opening quantity pro_total plus
// its purchases less the sales of that lot; each screen sums the quantities
// in its own arithmetic.

#include "platform/database.h"

#include <QList>
#include <QMap>
#include <QString>

namespace stock {

// The lines that move a product's stock, each statement giving the line's
// auto, pro_no, the lot it counts under (`lot`) and pro_qty.
QString purchasedIntoStockSql();
QString soldFromStockSql();

// The quantities the movement balance of a product and a lot is made of:
// every purchase line of the product counted into stock, whatever its lot,
// and its sale lines of that lot (a null `lot` is the empty lot), the sale
// line `exceptSaleLine` (one being changed; 0 for none) left out. Reads only.
struct StockMoves {
    QList<double> purchased;
    QList<double> sold;
};
StockMoves stockMoves(platform::Connection& db, const QString& proNo, const QString& lot,
                      int exceptSaleLine = 0);

// The same for every lot of the product at once: its purchases, and the sale
// lines of each lot it was sold from. A lot never sold holds the purchases
// alone. Reads only.
struct LotMoves {
    QList<double> purchased;
    QMap<QString, QList<double>> soldByLot;
};
LotMoves lotMoves(platform::Connection& db, const QString& proNo);

// The quantities added up in floating point, as the stay and the product
// register count stock.
double sum(const QList<double>& quantities);

}  // namespace stock
