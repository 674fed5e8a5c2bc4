#include "registries/product_rules.h"

#include "registries/register_rules.h"

#include <QSqlQuery>

namespace cRef_Part_Sql {

namespace {

const QString PURCHASED = QStringLiteral(" select Pro_Qty from Order1 \n where pro_no = :pro_no ");
const QString SOLD = QStringLiteral(" select Pro_Qty from invoice1 \n where pro_no = :pro_no ");
const QString LOTS = QStringLiteral(" select attrib from order1 \n where pro_no = :pro_no ");
const QString SCALE = QStringLiteral("Select * from Scale");

double sumOf(platform::Connection& db, const QString& sql, const QString& code)
{
    QSqlQuery lines = db.exec(sql, {{QStringLiteral(":pro_no"), code}});
    double sum = 0;
    while (lines.next())
        sum += lines.value(0).toDouble();
    return sum;
}

}  // namespace

bool codeLongEnough(const QString& code)
{
    return code.toUtf8().size() >= 4;
}

bool taxRateValid(const QString& text)
{
    return text == QLatin1String("0") || text == QLatin1String("7");
}

double BALANCE_STOCK(platform::Connection& db, const QString& code)
{
    return sumOf(db, PURCHASED, code) - sumOf(db, SOLD, code);
}

double stockOnHand(platform::Connection& db, const QString& code, double proTotal,
                   const QString& cutStock)
{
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
