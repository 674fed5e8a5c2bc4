#include "purchasing/purchase_document.h"

#include "core/Nuvikfunc.h"
#include "platform/errors.h"

#include <QSqlQuery>
#include <QStringList>
#include <span>
#include <variant>

namespace cInstock {
namespace {

// One column of a table and the value member that holds it, declared once for
// reading a row and for binding an insert or an update.
template <typename Row>
struct Column {
    const char* name;
    std::variant<QString Row::*, Currency Row::*, int Row::*> member;
};

using HeaderColumn = Column<PurchaseHeader>;
using H = PurchaseHeader;

const HeaderColumn HEADER_COLUMNS[] = {
    {"inv_no", &H::TINV_NO},        {"of_no", &H::TOF_NO},
    {"ret_no", &H::TRET_NO},        {"ref_bill", &H::TREF_BILL},
    {"p_bill", &H::TP_BILL},        {"inv_type", &H::TINV_TYPE},
    {"inv_date", &H::TINV_DATE},    {"inv_time", &H::TINV_TIME},
    {"warn_date", &H::TWARN_DATE},  {"ret_date", &H::TRET_DATE},
    {"cust_no", &H::TCUST_NO},      {"cust_name", &H::TCUST_NAME},
    {"cust_card", &H::TCUST_CARD},  {"sale_no", &H::TSALE_NO},
    {"sale_name", &H::TSALE_NAME},  {"ref_order", &H::TREF_ORDER},
    {"tax_rate", &H::TTAX_RATE},    {"total", &H::TTOTAL},
    {"tax", &H::TTAX},              {"sum_total", &H::TSUM_TOTAL},
    {"due_date", &H::TDUE_DATE},    {"get_bill", &H::TGET_BILL},
    {"fg_bill", &H::TFG_BILL},      {"get_money", &H::TGET_MONEY},
    {"fg_money", &H::TFG_MONEY},    {"money_ok", &H::TMONEY_OK},
    {"fg_ok", &H::TFG_OK},          {"cust_cre", &H::TCUST_CRE},
    {"cust_disc", &H::TCUST_DISC},  {"earn", &H::TEARN},
    {"discount", &H::TDISCOUNT},    {"fp", &H::TFP},
    {"fg_end", &H::TFG_END},        {"fg_bye", &H::TFG_BYE},
};

using LineColumn = Column<LineRecord>;
using L = LineRecord;

// The columns a line post writes, in the order of its insert.
const LineColumn LINE_COLUMNS[] = {
    {"inv_no", &L::M1INV_NO},         {"of_no", &L::M1OF_NO},
    {"inv_date", &L::M1INV_DATE},     {"inv_time", &L::M1INV_TIME},
    {"cust_no", &L::M1CUST_NO},       {"pro_no", &L::M1PRO_NO},
    {"pro_name", &L::M1PRO_NAME},     {"attrib", &L::M1ATTRIB},
    {"attrib2", &L::M1ATTRIB2},       {"pro_qty", &L::M1PRO_QTY},
    {"pro_unit", &L::M1PRO_UNIT},     {"unit_price", &L::M1UNIT_PRICE},
    {"type_price", &L::M1TYPE_PRICE}, {"pro_sprice", &L::M1PRO_SPRICE},
    {"pro_sp2", &L::M1PRO_SP2},       {"pro_sp3", &L::M1PRO_SP3},
    {"pro_sp4", &L::M1PRO_SP4},       {"pro_sp5", &L::M1PRO_SP5},
    {"earn", &L::M1EARN},             {"warn_date", &L::M1WARN_DATE},
    {"exp_date", &L::M1EXP_DATE},     {"discount", &L::M1DISCOUNT},
    {"v_status", &L::M1V_STATUS},     {"price", &L::M1PRICE},
    {"s_price", &L::M1S_PRICE},       {"fg_bill", &L::M1FG_BILL},
    {"p_bill", &L::M1P_BILL},         {"tax_rate", &L::M1TAX_RATE},
    {"tax", &L::M1TAX},               {"total", &L::M1TOTAL},
    {"cut_stock", &L::M1CUT_STOCK},   {"stk_post", &L::M1STK_POST},
};

template <typename Row>
Row readRow(const QSqlRecord& record, std::span<const Column<Row>> columns)
{
    Row row;
    for (const Column<Row>& column : columns) {
        const QVariant value = record.value(QString::fromLatin1(column.name));
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(row.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    row.*member = value.toString();
                else if constexpr (std::is_same_v<T, Currency>)
                    row.*member = Currency::fromDouble(value.toDouble());
                else
                    row.*member = value.toInt();
            },
            column.member);
    }
    return row;
}

template <typename Row>
QVariantMap bindRow(const Row& row, std::span<const Column<Row>> columns)
{
    QVariantMap params;
    for (const Column<Row>& column : columns) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(row.*member)>;
                QVariant value;
                if constexpr (std::is_same_v<T, Currency>)
                    value = (row.*member).toDouble();
                else if constexpr (std::is_same_v<T, QString>)
                    // An empty text is stored as the empty text, not as null.
                    value = (row.*member).isNull() ? QStringLiteral("") : row.*member;
                else
                    value = row.*member;
                params.insert(QStringLiteral(":p") + QString::fromLatin1(column.name), value);
            },
            column.member);
    }
    return params;
}

template <typename Row>
QString insertSql(const char* table, std::span<const Column<Row>> columns)
{
    QStringList names, params;
    for (const Column<Row>& column : columns) {
        names << QString::fromLatin1(column.name);
        params << QStringLiteral(":p") + QString::fromLatin1(column.name);
    }
    return QStringLiteral(" insert into %1 (%2) values (%3) ")
        .arg(QString::fromLatin1(table), names.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
}

template <typename Row>
QString assignments(std::span<const Column<Row>> columns)
{
    QStringList set;
    for (const Column<Row>& column : columns)
        set << QStringLiteral("%1=:p%1").arg(QString::fromLatin1(column.name));
    return set.join(QLatin1Char(','));
}

// Runs a statement that must change a row; a statement that changes none
// throws, so a row deleted meanwhile by another desk is never taken as saved.
void execChanging(platform::Connection& db, const QString& sql, const QVariantMap& params)
{
    QSqlQuery query = db.exec(sql, params);
    if (query.numRowsAffected() < 1)
        throw platform::DbError(QStringLiteral("No row changed: ") + sql, platform::Fault::DocumentGone);
}

const QString SERIES_WHERE = QStringLiteral(" where substr(inv_no,1,5) = :pkey ");

}  // namespace

PurchaseHeader readHeader(const QSqlRecord& row)
{
    return readRow<PurchaseHeader>(row, HEADER_COLUMNS);
}

void insertHeader(platform::Connection& db, const PurchaseHeader& header)
{
    execChanging(db, insertSql<PurchaseHeader>("order0", HEADER_COLUMNS),
                 bindRow<PurchaseHeader>(header, HEADER_COLUMNS));
}

void updateHeader(platform::Connection& db, const PurchaseHeader& header)
{
    QVariantMap params = bindRow<PurchaseHeader>(header, HEADER_COLUMNS);
    params.insert(QStringLiteral(":pwhere_inv_no"), header.TINV_NO);
    execChanging(db,
                 QStringLiteral(" update order0 set ") + assignments<PurchaseHeader>(HEADER_COLUMNS)
                     + QStringLiteral(" where inv_no = :pwhere_inv_no "),
                 params);
}

void deleteHeader(platform::Connection& db, const QString& invNo)
{
    execChanging(db, QStringLiteral(" delete from order0 where inv_no = :pinv_no "),
                 {{QStringLiteral(":pinv_no"), invNo}});
}

int lineCount(platform::Connection& db, const QString& invNo)
{
    return db.scalar(QStringLiteral(" select count(*) from order1 where inv_no = :pinv_no "),
                     {{QStringLiteral(":pinv_no"), invNo}})
        .toInt();
}

QString billingGroupKey(const QString& dueDate, const QString& invNo, const QString& custNo)
{
    return QStringLiteral("0") + dueDate.mid(8, 2) + dueDate.mid(3, 2) + invNo.mid(4, 1) + custNo;
}

int countSeries(platform::Connection& db, const QString& key)
{
    return db.scalar(QStringLiteral(" select count(*) as ct from order0 ") + SERIES_WHERE,
                     {{QStringLiteral(":pkey"), key}})
        .toInt();
}

QString seriesListSql()
{
    return QStringLiteral(" select inv_no, inv_date, cust_name from order0 ") + SERIES_WHERE
           + QStringLiteral(" order by inv_no ");
}

int positionInSeries(platform::Connection& db, const QString& key, const QString& invNo)
{
    return db.scalar(QStringLiteral(" select count(*) from order0 ") + SERIES_WHERE
                         + QStringLiteral(" and inv_no < :pinv_no "),
                     {{QStringLiteral(":pkey"), key}, {QStringLiteral(":pinv_no"), invNo}})
        .toInt();
}

QString searchSql(int by, bool all)
{
    static const char* const columns[] = {"inv_no", "inv_date", "cust_name"};
    const QString column = QString::fromLatin1(columns[by >= 0 && by < 3 ? by : 0]);
    QString sql = QStringLiteral(" select inv_no , inv_date, cust_name from order0 ") + SERIES_WHERE;
    if (!all)
        sql += QStringLiteral(" and %1 like :ppattern ").arg(column);
    return sql + QStringLiteral(" order by %1 ").arg(column);
}

QSqlRecord vendor(platform::Connection& db, const QString& custNo)
{
    QSqlQuery query = db.exec(QStringLiteral(" Select * from Supply where Cust_No =:m_Cust_No "),
                              {{QStringLiteral(":m_Cust_No"), custNo}});
    return query.next() ? query.record() : QSqlRecord();
}

QString DECODE_SALE_NO(platform::Connection& db, const QString& name)
{
    QSqlQuery staff = db.exec(QStringLiteral(" select  sale_no , sale_name from sale "));
    while (staff.next()) {
        if (staff.value(1).toString().compare(name, Qt::CaseInsensitive) == 0)
            return staff.value(0).toString();
    }
    return QStringLiteral("0");
}

int creditTermIndex(const QString& term)
{
    const QString wanted = pascal::Trim(term);
    bool number = false;
    const int index = wanted.toInt(&number, 10);
    if (number && index >= 0 && index < Nuvikfunc::CREDIT_TERM_COUNT)
        return index;
    for (int i = 0; i < Nuvikfunc::CREDIT_TERM_COUNT; ++i) {
        const Nuvikfunc::CreditTerm& t = Nuvikfunc::CREDIT_TERMS[size_t(i)];
        for (const char* text : {t.thai, t.english, t.dueEnglish}) {
            if (pascal::Trim(QString::fromUtf8(text)).compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Lines

LineRecord readLine(const QSqlRecord& row)
{
    LineRecord line = readRow<LineRecord>(row, LINE_COLUMNS);
    line.M1AUTO = row.value(QStringLiteral("auto")).toInt();
    return line;
}

int insertLine(platform::Connection& db, const LineRecord& line)
{
    QSqlQuery query = db.exec(insertSql<LineRecord>("order1", LINE_COLUMNS),
                              bindRow<LineRecord>(line, LINE_COLUMNS));
    return query.lastInsertId().toInt();
}

void updateLine(platform::Connection& db, const LineRecord& line)
{
    QVariantMap params = bindRow<LineRecord>(line, LINE_COLUMNS);
    params.insert(QStringLiteral(":pauto"), line.M1AUTO);
    // The line stays on its document: inv_no is not rewritten.
    params.remove(QStringLiteral(":pinv_no"));
    const std::span<const LineColumn> columns(std::begin(LINE_COLUMNS) + 1, std::end(LINE_COLUMNS));
    execChanging(db,
                 QStringLiteral(" update order1 set ") + assignments<LineRecord>(columns)
                     + QStringLiteral(" where auto =:pauto "),
                 params);
}

void deleteLine(platform::Connection& db, int autoNo)
{
    execChanging(db, QStringLiteral(" delete from order1 where auto = :pauto "),
                 {{QStringLiteral(":pauto"), autoNo}});
}

void refreshProductPrices(platform::Connection& db, const LineRecord& line)
{
    db.exec(QStringLiteral(" update product  set  pro_bprice=:ppro_bprice,  pro_sprice=:ppro_sprice, "
                           " pro_sp2=:ppro_sp2,  pro_sp3=:ppro_sp3,  pro_sp4=:ppro_sp4, "
                           " pro_sp5=:ppro_sp5,  type_price=:ptype_price  where pro_no =:ppro_no "),
            {{QStringLiteral(":ppro_bprice"), line.M1UNIT_PRICE.toDouble()},
             {QStringLiteral(":ppro_sprice"), line.M1PRO_SPRICE.toDouble()},
             {QStringLiteral(":ppro_sp2"), line.M1PRO_SP2.toDouble()},
             {QStringLiteral(":ppro_sp3"), line.M1PRO_SP3.toDouble()},
             {QStringLiteral(":ppro_sp4"), line.M1PRO_SP4.toDouble()},
             {QStringLiteral(":ppro_sp5"), line.M1PRO_SP5.toDouble()},
             {QStringLiteral(":ptype_price"), line.M1TYPE_PRICE},
             {QStringLiteral(":ppro_no"), line.M1PRO_NO}});
}

Currency storedBillDiscount(platform::Connection& db, const QString& invNo)
{
    const QVariant discount = db.scalar(QStringLiteral(" select cust_disc from order0 where inv_no = :pinv_no "),
                                        {{QStringLiteral(":pinv_no"), invNo}});
    if (!discount.isValid())
        throw platform::DbError(QStringLiteral("The purchase document %1 is no longer there").arg(invNo),
                                platform::Fault::DocumentGone);
    return Currency::fromDouble(discount.toDouble());
}

void storeTotals(platform::Connection& db, const QString& invNo, Currency total, Currency discount,
                 Currency tax, Currency sumTotal)
{
    execChanging(db,
                 QStringLiteral(" update order0  set  total=:ptotal,discount=:pdiscount,tax=:ptax,"
                                "sum_total=:psum_total  where inv_no = :pINV_NO "),
                 {{QStringLiteral(":ptotal"), total.toDouble()},
                  {QStringLiteral(":pdiscount"), discount.toDouble()},
                  {QStringLiteral(":ptax"), tax.toDouble()},
                  {QStringLiteral(":psum_total"), sumTotal.toDouble()},
                  {QStringLiteral(":pINV_NO"), invNo}});
}

QString linesSql()
{
    return QStringLiteral(" select * from order1  where inv_no = :pinv_no  order by auto ");
}

bool lotPurchased(platform::Connection& db, const QString& proNo, const QString& lot)
{
    return db.scalar(QStringLiteral(" select pro_no from order1  where pro_no = :ppro_no "
                                    " and attrib = :pattrib  and stk_post = 2.00 "),
                     {{QStringLiteral(":ppro_no"), proNo}, {QStringLiteral(":pattrib"), lot}})
        .isValid();
}

QString earlierPricesSql()
{
    return QStringLiteral(" select distinct(unit_price) from order1 "
                          " where pro_no = :ppro_no and cust_no = :pcust_no ");
}

QString lotsSql()
{
    return QStringLiteral(" select  distinct(attrib)  from  order1  where pro_no =:qpro_no "
                          " order by attrib ");
}

}  // namespace cInstock
