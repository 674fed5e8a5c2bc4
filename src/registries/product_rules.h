#pragma once
// The product register's work that is not about widgets: the code and tax
// rules of Save, stock on hand, the lots a product was bought under, and the
// price-level threshold shown over the sale price.

#include "platform/database.h"

#include <QString>
#include <QStringList>

namespace cRef_Part_Sql {

// A product code has at least 4 bytes of UTF-8 text (4 digits or Latin
// letters, 2 Thai letters); its field takes at most 13 characters.
bool codeLongEnough(const QString& code);
// The tax rate field must read exactly "0" or "7".
bool taxRateValid(const QString& text);

// BALANCE_STOCK: the quantities of the product's purchase lines counted into
// stock minus those of its sale lines taken from it, lines of every lot, as
// stock::lotMoves gives them (the product report's figure of the product).
// Throws platform::DbError.
double BALANCE_STOCK(platform::Connection& db, const QString& code);
// Stock on hand: the opening quantity pro_total, plus BALANCE_STOCK for a
// product that counts stock (cut_stock "1").
double stockOnHand(platform::Connection& db, const QString& code, double proTotal,
                   const QString& cutStock);

// The lots of the product: the attrib of each of its purchase lines, in the
// order the table returns them, repeated and empty ones included.
QStringList lotList(platform::Connection& db, const QString& code);

// "x " and the first price level's threshold (scale1), "x " when the table
// has no row.
QString scaleLabel(platform::Connection& db);

}  // namespace cRef_Part_Sql
