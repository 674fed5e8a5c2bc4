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
// its purchases less the sales of that lot; the product's whole stock is the
// opening quantity plus its purchases less every sale.
//
// Every write that moves stock asks changeAllowed inside its transaction: a
// product that counts stock (cut_stock "1") never goes below zero, as a
// whole or in any lot, through a write that lowers it; one that counts none
// is never checked.

#include "platform/currency.h"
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

// The quantities added up in floating point, as the product register shows
// stock.
double sum(const QList<double>& quantities);

using platform::Currency;

// A product's stock as its lines stand, in the money type: each quantity
// taken to four decimals, halves to even, then added exactly.
struct ProductStock {
    bool counted = false;  // the product counts stock (cut_stock "1")
    Currency opening;      // pro_total; none for a product not in the file
    Currency purchased;    // every purchase line counted into stock
    QMap<QString, Currency> soldByLot;  // the sale lines taken from stock

    // Purchases less the sales of `lot`: the movement balance.
    Currency moved(const QString& lot) const;
    // The stock of `lot`: the opening quantity and moved(lot).
    Currency ofLot(const QString& lot) const;
    // The opening quantity and the purchases less every sale.
    Currency whole() const;
    // The least stock of any lot: a purchase counts into every lot, so it is
    // that of the lot sold most, or the opening quantity and every purchase
    // (a lot never sold) when no lot has sold more than nothing.
    Currency lowestLot() const;
};

// The stock of a product, the sale line `exceptSaleLine` (one being changed;
// 0 for none) left out. Reads only.
ProductStock productStock(platform::Connection& db, const QString& proNo, int exceptSaleLine = 0);

// A line that moves stock: a purchase line counted into stock puts its
// quantity into every lot of its product, a sale line taken from stock takes
// it out of its own lot.
struct Move {
    enum class Book { Purchase, Sale };
    Book book = Book::Sale;
    QString proNo;
    QString lot;  // a sale's lot (null is the empty lot); unused for a purchase
    Currency qty;
};

// Whether a write may move stock so: it removes the lines `leaving` as they
// are stored and writes the lines `coming`. For each product that counts
// stock, the whole stock and each lot it lowers must stay at zero or above:
// what its purchases lose comes out of every lot (lowestLot), what its
// sales take out of theirs, each book's change held on its own. What adds,
// or lowers a product that counts no stock, always may. Reads only:
// the caller runs it inside its write. Throws platform::Error of kind
// AmountTooLarge when the stock would leave the money range.
bool changeAllowed(platform::Connection& db, const QList<Move>& leaving, const QList<Move>& coming);

}  // namespace stock
