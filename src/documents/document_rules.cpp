/*
 * Reads products, price levels and staff codes from the database, and holds the rules that
 * document lines and headers share. Each lookup runs one statement on the caller's connection and
 * reads the result at once; the two product lookups share one row reader driven by a column table.
 * The line checks throw when a figure is out of range, and the rest builds texts from texts.
 * Nothing here remembers a previous call, so the functions can be used in any order.
 */
#include "documents/document_rules.h"

#include "core/Nuvikfunc.h"
#include "documents/document_store.h"
#include "platform/currency.h"
#include "platform/errors.h"

#include <QSqlQuery>

namespace documents {
namespace {

using document_store::Column;
using document_store::Table;

// A new member of Product needs an entry here as well; declaring it in the struct alone does not
// get it loaded.
const Column<Product> PRODUCT_COLUMNS[] = {
    {"pro_no", &Product::pro_no},
    {"pro_name", &Product::pro_name},
    {"pro_unit", &Product::pro_unit},
    {"pro_bprice", &Product::pro_bprice},
    {"pro_sprice", &Product::pro_sprice},
    {"pro_sp2", &Product::pro_sp2},
    {"pro_sp3", &Product::pro_sp3},
    {"pro_sp4", &Product::pro_sp4},
    {"pro_sp5", &Product::pro_sp5},
    {"type_price", &Product::type_price},
    {"pro_total", &Product::pro_total},
    {"cut_stock", &Product::cut_stock},
    {"tax_rate", &Product::tax_rate},
    {"warn_term", &Product::warn_term},
    {"lot_default", &Product::lot_default},
};
const Table<Product> PRODUCT_TABLE{"product", "pro_no", PRODUCT_COLUMNS};

const QString PRODUCT_BY_CODE_SQL = QStringLiteral(" Select * from Product  where Pro_No =:m_Pro_No ");
// The placeholder has the same name as in the statement by code, so productByName binds :m_Pro_No
// although it compares a name.
const QString PRODUCT_BY_NAME_SQL = QStringLiteral(" Select * from Product  where Pro_Name =:m_Pro_No ");
const QString SCALE_SQL = QStringLiteral("select * from scale");
const QString STAFF_SQL = QStringLiteral("select  sale_no , sale_name from sale");

// Takes the first row and ignores further ones. The statements have no ordering, so among products
// of the same name the database decides which one is found.
std::optional<Product> productFrom(QSqlQuery query)
{
    if (!query.next())
        return std::nullopt;
    return document_store::readRow(query.record(), PRODUCT_TABLE);
}

}  // namespace

std::optional<Product> productByCode(platform::Connection& db, const QString& code)
{
    return productFrom(db.exec(PRODUCT_BY_CODE_SQL, {{QStringLiteral(":m_Pro_No"), code}}));
}

std::optional<Product> productByName(platform::Connection& db, const QString& name)
{
    return productFrom(db.exec(PRODUCT_BY_NAME_SQL, {{QStringLiteral(":m_Pro_No"), name}}));
}

PriceLevels readPriceLevels(platform::Connection& db)
{
    QSqlQuery row = db.exec(SCALE_SQL);
    if (!row.next())
        throw platform::DbError(QStringLiteral("The price-level row (scale) is missing."),
                                platform::Fault::RowMissing);
    const auto level = [&](const char* column) {
        return row.value(QString::fromLatin1(column)).toDouble();
    };
    return {level("scale1"), level("scale2"), level("scale3"), level("scale4"), level("scale5")};
}

QString lotText(const QString& lot)
{
    // Qt binds a null QString as SQL NULL but an empty one as text, and a NULL would not match in
    // an equality comparison.
    return lot.isNull() ? QStringLiteral("") : lot;
}

bool lineDiscountAllowed(double discount)
{
    // Both ends are allowed. NaN fails the comparisons and is refused too.
    return discount >= 0 && discount <= 100;
}

void requireLineFigures(double quantity, double unitPrice, double discount)
{
    if (!lineDiscountAllowed(discount))
        throw platform::Error(QStringLiteral("The line discount %1 % is outside 0 to 100").arg(discount));
    // For 3 at 200 less 10 %, amount is 600 and discountAmount 60, so 600, 60 and 540 are checked.
    const double amount = quantity * unitPrice;
    const double discountAmount = amount * discount / 100;
    requireHeld(QStringLiteral("The line amount %1 x %2 less %3 %").arg(quantity).arg(unitPrice).arg(discount),
                {amount, discountAmount, amount - discountAmount});
}

void requireHeld(const QString& what, std::initializer_list<double> figures)
{
    for (const double figure : figures) {
        if (!platform::Currency::holds(figure))
            throw platform::Error(what + QStringLiteral(" is beyond the money range"),
                                  platform::Fault::AmountTooLarge);
    }
}

QString DECODE_SALE_NO(platform::Connection& db, const QString& name)
{
    QSqlQuery staff = db.exec(STAFF_SQL);
    // Columns are read by position: 1 is sale_name, 0 is sale_no, so the order in STAFF_SQL
    // matters.
    while (staff.next())
        if (staff.value(1).toString().compare(name, Qt::CaseInsensitive) == 0)
            return staff.value(0).toString();
    return QStringLiteral("0");
}

bool dueDateAccepted(int term, const QString& typedDue)
{
    return term != TERM_TYPED || Nuvikfunc::VALIDTHAIDATE(typedDue);
}

QString dueDate(const QString& documentDate, const QString& term, const QString& typedDue)
{
    if (term != QString::number(TERM_TYPED) && term != QLatin1String("M"))
        return Nuvikfunc::DUEDATE(documentDate, term);
    // TERM_TYPED is passed instead of `term`, since "M" is not an index but needs the same check
    // as "24".
    if (!dueDateAccepted(TERM_TYPED, typedDue))
        throw platform::ConvertError(QStringLiteral("\"%1\" is not a valid date").arg(typedDue),
                                     platform::Fault::DateOutOfRange);
    return typedDue;
}

// Due date 05/03/2567, number ABCD2001 and party C01 give "0" + "67" + "03" + "2" + "C01", that is
// 067032C01. The cuts go by position, so the date must be DD/MM/YYYY; mid() past the end yields
// nothing and the key just gets shorter.
QString billingGroupKey(const QString& dueDate, const QString& invNo, const QString& custNo)
{
    return QStringLiteral("0") + dueDate.mid(8, 2) + dueDate.mid(3, 2) + invNo.mid(4, 1) + custNo;
}

}  // namespace documents
