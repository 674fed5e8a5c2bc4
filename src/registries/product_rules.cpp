/*
 * Answers the product register's questions about a code, a tax rate, stock on hand, purchase lots
 * and the price-level label. Stock is never stored by these functions: stockOnHand adds
 * BALANCE_STOCK to the opening quantity, and that balance is summed in floating point from the
 * lines stock::lotMoves reads.
 */
#include "registries/product_rules.h"

#include "registries/product_stock.h"
#include "registries/register_rules.h"

#include <QSqlQuery>

namespace cRef_Part_Sql {

namespace {

// Has no condition on stk_post, so it also lists the lots of purchase lines that BALANCE_STOCK
// leaves out.
const QString LOTS = QStringLiteral(" select attrib from order1 \n where pro_no = :pro_no ");
const QString SCALE = QStringLiteral("Select * from Scale");

}  // namespace

bool codeLongEnough(const QString& code)
{
    // Counts bytes, not characters: one Thai letter takes 3 bytes and is refused alone, but with
    // one digit it makes 4 and passes.
    return code.toUtf8().size() >= 4;
}

bool taxRateValid(const QString& text)
{
    // Compares text, not value, so "7.0", "07" and an empty field are refused.
    return text == QLatin1String("0") || text == QLatin1String("7");
}

double BALANCE_STOCK(platform::Connection& db, const QString& code)
{
    const stock::LotMoves moves = stock::lotMoves(db, code);
    // Purchases of 10 and 5 with sales of 3 from one lot and 4 from another give 15 - 3 - 4 = 8.
    double balance = stock::sum(moves.purchased);
    for (const QList<double>& sold : moves.soldByLot)
        balance -= stock::sum(sold);
    return balance;
}

double stockOnHand(platform::Connection& db, const QString& code, double proTotal,
                   const QString& cutStock)
{
    // Without the mark "1" the opening quantity stands alone and no lines are read.
    if (cutStock != QLatin1String("1"))
        return proTotal;
    return proTotal + BALANCE_STOCK(db, code);
}

QStringList lotList(platform::Connection& db, const QString& code)
{
    QSqlQuery lines = db.exec(LOTS, {{QStringLiteral(":pro_no"), code}});
    QStringList lots;
    while (lines.next())
        lots << lines.value(0).toString();
    return lots;
}

QString scaleLabel(platform::Connection& db)
{
    QSqlQuery scale = db.exec(SCALE);
    const QString first = scale.next() ? registers::displayText(scale.value(QStringLiteral("scale1")))
                                       : QString();
    return QStringLiteral("x ") + first;
}

}  // namespace cRef_Part_Sql
