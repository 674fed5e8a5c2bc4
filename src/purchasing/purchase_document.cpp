/*
 * Maps purchase headers (order0) and their lines (order1) to plain structs and runs the statements
 * that read and write them. Two column tables drive the generic reading, inserting, updating and
 * comparing in document_store; narrower statements are written out here. A change that must hit a
 * row goes through execChanging with a name for the error text. The functions ending in Sql only
 * return text, so their caller must bind the named parameters. For an edit, requireHeader fetches
 * the stored header, requireLoadedHeader compares it with the loaded one, and updateHeader then
 * writes.
 */
#include "purchasing/purchase_document.h"

#include "core/Nuvikfunc.h"
#include "documents/document_store.h"
#include "platform/errors.h"

#include <QSqlQuery>

namespace cInstock {
namespace {

using document_store::Column;
using document_store::EmptyText;
using document_store::Table;
using document_store::execChanging;
using document_store::readRow;

using HeaderColumn = Column<PurchaseHeader>;
using H = PurchaseHeader;

// Each entry pairs a column with the member that holds it. Reading, inserting, updating and the
// comparison with the stored header share this one list, so a wrong pair affects them all, and a
// new member needs an entry here to be stored.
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

// The line's key and the columns a line post writes, in the order of its
// insert.
const LineColumn LINE_COLUMNS[] = {
    {"auto", &L::M1AUTO, false},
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

// An empty text is stored as the empty text, not as null.
const Table<PurchaseHeader> HEADER_TABLE{"order0", "inv_no", HEADER_COLUMNS, EmptyText::Text};
// Keyed by auto, which is the one column flagged false in LINE_COLUMNS: the database numbers a new
// line, and insertLine reads that number back instead of supplying it.
const Table<LineRecord> LINE_TABLE{"order1", "auto", LINE_COLUMNS, EmptyText::Text};

// Forms the subject of an error sentence, so callers append a predicate that starts with a space,
// as requireHeader does with " is no longer there".
QString documentName(const QString& invNo)
{
    return QStringLiteral("The purchase document %1").arg(invNo);
}

QString lineName(int autoNo)
{
    return QStringLiteral("The purchase line %1").arg(autoNo);
}

// Compares exactly five characters, so the key must be five long: a longer key matches nothing,
// and a shorter one only a number that is itself that short. The blanks at both ends let the text
// be joined between other pieces of a statement.
const QString SERIES_WHERE = QStringLiteral(" where substr(inv_no,1,5) = :pkey ");

}  // namespace

PurchaseHeader readHeader(const QSqlRecord& row)
{
    return readRow(row, HEADER_TABLE);
}

PurchaseHeader requireHeader(platform::Connection& db, const QString& invNo)
{
    QSqlQuery row = db.exec(QStringLiteral(" select * from order0 where inv_no = :pinv_no "),
                            {{QStringLiteral(":pinv_no"), invNo}});
    // The query stands before its first row until next() is called, so this call both tests for
    // the document and moves onto it; record() below depends on that.
    if (!row.next())
        throw platform::DbError(documentName(invNo) + QStringLiteral(" is no longer there"),
                                platform::Fault::DocumentGone);
    return readHeader(row.record());
}

void requireLoadedHeader(const PurchaseHeader& loaded, const PurchaseHeader& stored)
{
    // These are column names from HEADER_COLUMNS, not member names. A column not listed here,
    // tax_rate for one, stays in the comparison.
    static constexpr std::string_view totals[] = {"total", "discount", "tax", "sum_total"};
    document_store::requireAsLoaded(loaded, stored, HEADER_TABLE, totals, documentName(stored.TINV_NO));
}

void insertHeader(platform::Connection& db, const PurchaseHeader& header)
{
    execChanging(db, document_store::insertOf(header, HEADER_TABLE), documentName(header.TINV_NO));
}

// Rewrites the row from the whole struct, totals included, so the caller must pass a complete
// header: a member left at its default would replace the stored value. storeTotals is the narrow
// alternative.
void updateHeader(platform::Connection& db, const PurchaseHeader& header)
{
    execChanging(db, document_store::updateOf(header, HEADER_TABLE), documentName(header.TINV_NO));
}

// The statement names order0 alone. Lines are removed one by one with deleteLine, and lineCount
// tells how many a document still has.
void deleteHeader(platform::Connection& db, const QString& invNo)
{
    execChanging(db,
                 {QStringLiteral(" delete from order0 where inv_no = :pinv_no "),
                  {{QStringLiteral(":pinv_no"), invNo}}},
                 documentName(invNo));
}

// count(*) yields a row even when nothing matches, so a document without lines, or an unknown
// number, gives 0 and not an error.
int lineCount(platform::Connection& db, const QString& invNo)
{
    return db.scalar(QStringLiteral(" select count(*) from order1 where inv_no = :pinv_no "),
                     {{QStringLiteral(":pinv_no"), invNo}})
        .toInt();
}

int countSeries(platform::Connection& db, const QString& key)
{
    return db.scalar(QStringLiteral(" select count(*) as ct from order0 ") + SERIES_WHERE,
                     {{QStringLiteral(":pkey"), key}})
        .toInt();
}

// The order by must stay in step with positionInSeries, which counts smaller numbers: only then is
// a position also the row index in this list. The caller binds :pkey.
QString seriesListSql()
{
    return QStringLiteral(" select inv_no, inv_date, cust_name from order0 ") + SERIES_WHERE
           + QStringLiteral(" order by inv_no ");
}

// Counts the numbers of the series that sort before invNo. In a series ending in 001, 002 and 004,
// the last has two before it and gives 2. The number need not exist: 003 also gives 2, the place
// where it would stand.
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
    // A column name cannot be a bound parameter, so it is picked from a fixed list and never taken
    // from the caller's text. A value of `by` outside 0 to 2 falls back to inv_no.
    const QString column = QString::fromLatin1(columns[by >= 0 && by < 3 ? by : 0]);
    QString sql = QStringLiteral(" select inv_no , inv_date, cust_name from order0 ") + SERIES_WHERE;
    // The :ppattern parameter exists only when `all` is false, so the caller must bind it in that
    // case alone; :pkey is needed in both.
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

// Tries the text as a position first and as an entry's wording second. A number outside the list
// is not rejected at once; it still goes through the text comparison and gives -1 only when no
// entry matches.
int creditTermIndex(const QString& term)
{
    const QString wanted = convert::Trim(term);
    bool number = false;
    // toInt gives 0 for text that is not a number, which is also a valid position, so `number` has
    // to be tested before the index is used.
    const int index = wanted.toInt(&number, 10);
    if (number && index >= 0 && index < Nuvikfunc::CREDIT_TERM_COUNT)
        return index;
    for (int i = 0; i < Nuvikfunc::CREDIT_TERM_COUNT; ++i) {
        const Nuvikfunc::CreditTerm& t = Nuvikfunc::CREDIT_TERMS[size_t(i)];
        // Any of the three texts of an entry may match, both sides trimmed and letter case
        // ignored. The first matching entry wins, so the list order decides between entries with
        // equal texts.
        for (const char* text : {t.thai, t.english, t.dueEnglish}) {
            if (convert::Trim(QString::fromUtf8(text)).compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Lines

LineRecord readLine(const QSqlRecord& row)
{
    return readRow(row, LINE_TABLE);
}

LineRecord requireLine(platform::Connection& db, int autoNo)
{
    QSqlQuery row = db.exec(QStringLiteral(" select * from order1 where auto = :pauto "),
                            {{QStringLiteral(":pauto"), autoNo}});
    if (!row.next())
        throw platform::DbError(lineName(autoNo) + QStringLiteral(" is no longer there"),
                                platform::Fault::DocumentGone);
    return readLine(row.record());
}

int insertLine(platform::Connection& db, const LineRecord& line)
{
    const platform::Statement insert = document_store::insertOf(line, LINE_TABLE);
    // Uses db.exec and not execChanging because the returned query is needed for the generated
    // key, the only way the caller learns the new line's auto.
    return db.exec(insert.sql, insert.params).lastInsertId().toInt();
}

void updateLine(platform::Connection& db, const LineRecord& line)
{
    execChanging(db, document_store::updateOf(line, LINE_TABLE), lineName(line.M1AUTO));
}

void deleteLine(platform::Connection& db, int autoNo)
{
    execChanging(db,
                 {QStringLiteral(" delete from order1 where auto = :pauto "),
                  {{QStringLiteral(":pauto"), autoNo}}},
                 lineName(autoNo));
}

// The line's unit price becomes the product's buying price. This runs through plain db.exec, so
// unlike the other updates here it does not demand a changed row: a code without a product row
// passes silently.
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

// Writes just the four columns that requireLoadedHeader leaves out of its comparison. Posting a
// line while a header is open for editing therefore does not make the later header save look
// changed elsewhere. Keep the two lists the same.
void storeTotals(platform::Connection& db, const QString& invNo, Currency total, Currency discount,
                 Currency tax, Currency sumTotal)
{
    execChanging(db,
                 {QStringLiteral(" update order0  set  total=:ptotal,discount=:pdiscount,tax=:ptax,"
                                "sum_total=:psum_total  where inv_no = :pINV_NO "),
                 {{QStringLiteral(":ptotal"), total.toDouble()},
                  {QStringLiteral(":pdiscount"), discount.toDouble()},
                  {QStringLiteral(":ptax"), tax.toDouble()},
                  {QStringLiteral(":psum_total"), sumTotal.toDouble()},
                  {QStringLiteral(":pINV_NO"), invNo}}},
                 documentName(invNo));
}

QString linesSql()
{
    return QStringLiteral(" select * from order1  where inv_no = :pinv_no  order by auto ");
}

// Only the presence of a row matters: scalar gives an invalid value when no line matches. Lines
// whose stk_post is not 2.00 are ignored. An empty lot is compared like any other text.
bool lotPurchased(platform::Connection& db, const QString& proNo, const QString& lot)
{
    return db.scalar(QStringLiteral(" select pro_no from order1  where pro_no = :ppro_no "
                                    " and attrib = :pattrib  and stk_post = 2.00 "),
                     {{QStringLiteral(":ppro_no"), proNo}, {QStringLiteral(":pattrib"), lot}})
        .isValid();
}

// Has no order by, so the caller must not rely on the order of the prices. It binds both :ppro_no
// and :pcust_no.
QString earlierPricesSql()
{
    return QStringLiteral(" select distinct(unit_price) from order1 "
                          " where pro_no = :ppro_no and cust_no = :pcust_no ");
}

// The parameter here is :qpro_no, not the :ppro_no of the neighbouring statements. Lines with an
// empty lot contribute an empty entry to the list.
QString lotsSql()
{
    return QStringLiteral(" select  distinct(attrib)  from  order1  where pro_no =:qpro_no "
                          " order by attrib ");
}

}  // namespace cInstock
