#pragma once
// What the purchase screen reads and writes without a widget: the header of a
// purchase document (order0) as one value, its series list, its save and its
// delete; the lines (order1) with the product price refresh; the lookups of
// the line panel (duplicate lot, earlier prices, lots); the permission check.
//
// Every value is bound. A routine that writes runs inside the caller's write
// transaction (platform::Connection::transaction) and throws
// platform::DbError when a statement fails or an update or delete that must
// change a row changes none; the screen tells the user.

#include "platform/database.h"
#include "platform/currency.h"
#include "platform/conversions.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace cInstock {

using platform::Currency;

// The 34 columns of order0 that the purchase screen writes, under the names
// of the screen's header values.
struct PurchaseHeader {
    QString TINV_NO;
    QString TOF_NO;
    QString TRET_NO;
    QString TREF_BILL;
    QString TP_BILL;
    QString TINV_TYPE;
    QString TINV_DATE;
    QString TINV_TIME;
    QString TWARN_DATE;
    QString TRET_DATE;
    QString TCUST_NO;
    QString TCUST_NAME;
    QString TCUST_CARD;
    QString TSALE_NO;
    QString TSALE_NAME;
    QString TREF_ORDER;
    Currency TTAX_RATE;
    Currency TTOTAL;
    Currency TTAX;
    Currency TSUM_TOTAL;
    QString TDUE_DATE;
    QString TGET_BILL;
    int TFG_BILL = 0;
    QString TGET_MONEY;
    int TFG_MONEY = 0;
    QString TMONEY_OK;
    int TFG_OK = 0;
    QString TCUST_CRE;
    Currency TCUST_DISC;
    Currency TEARN;
    Currency TDISCOUNT;
    QString TFP;
    QString TFG_END;
    QString TFG_BYE;
};

// The header from an order0 row (a column missing or null reads as empty or 0).
PurchaseHeader readHeader(const QSqlRecord& row);
// The stored header of that number. Throws platform::DbError of kind
// DocumentGone when it is not there.
PurchaseHeader requireHeader(platform::Connection& db, const QString& invNo);
// An edit's header save writes only while the stored header `stored` is the
// one the window loaded (`loaded`): throws platform::DbError of kind
// ChangedElsewhere otherwise. The totals are left out: the line posts keep
// them and the save computes them again.
void requireLoadedHeader(const PurchaseHeader& loaded, const PurchaseHeader& stored);
// Inserts the header, or rewrites the header of the same number (which must
// exist).
void insertHeader(platform::Connection& db, const PurchaseHeader& header);
void updateHeader(platform::Connection& db, const PurchaseHeader& header);
// Deletes the header of that number, which must exist.
void deleteHeader(platform::Connection& db, const QString& invNo);
// The number of lines of a document.
int lineCount(platform::Connection& db, const QString& invNo);

// The series (the documents whose number begins with `key`), ordered by number.
int countSeries(platform::Connection& db, const QString& key);
// The statement of the series list (inv_no, inv_date, cust_name) with its
// parameters.
QString seriesListSql();
// The position, counted from 0, of a number in its series ordered by number.
int positionInSeries(platform::Connection& db, const QString& key, const QString& invNo);

// The search list of the search tab: by number (0), date (1) or vendor name
// (2), matching `pattern` with like, or the whole series when `all`.
QString searchSql(int by, bool all);

// The vendor of a code (supply), or an empty record.
QSqlRecord vendor(platform::Connection& db, const QString& custNo);

// The position in the credit-term list of a vendor's stored term: its entry
// text in either language (the register stores the text of the language it
// was typed in; blanks and letter case aside) or the position itself in
// digits; -1 for any other text.
int creditTermIndex(const QString& term);

// ---------------------------------------------------------------------------
// Lines

// A line of order1 as the line panel holds it.
struct LineRecord {
    int M1AUTO = 0;
    QString M1INV_NO;
    QString M1OF_NO;
    QString M1INV_DATE;
    QString M1INV_TIME;
    QString M1CUST_NO;
    QString M1PRO_NO;
    QString M1PRO_NAME;
    QString M1ATTRIB;
    QString M1ATTRIB2;
    Currency M1PRO_QTY;
    QString M1PRO_UNIT;
    Currency M1UNIT_PRICE;
    QString M1TYPE_PRICE;
    Currency M1PRO_SPRICE;
    Currency M1PRO_SP2;
    Currency M1PRO_SP3;
    Currency M1PRO_SP4;
    Currency M1PRO_SP5;
    Currency M1EARN;
    QString M1WARN_DATE;
    QString M1EXP_DATE;
    Currency M1DISCOUNT;
    QString M1V_STATUS;
    Currency M1PRICE;
    Currency M1S_PRICE;
    int M1FG_BILL = 0;
    QString M1P_BILL;
    Currency M1TAX_RATE;
    Currency M1TAX;
    Currency M1TOTAL;
    QString M1CUT_STOCK;
    Currency M1STK_POST;
};

// The line from an order1 row.
LineRecord readLine(const QSqlRecord& row);
// The stored line of that auto. Throws platform::DbError of kind
// DocumentGone when it is not there.
LineRecord requireLine(platform::Connection& db, int autoNo);
// Inserts the line (its M1AUTO is ignored) and gives the new line's auto.
int insertLine(platform::Connection& db, const LineRecord& line);
// Rewrites the line M1AUTO, which must exist.
void updateLine(platform::Connection& db, const LineRecord& line);
// Deletes the line of that auto, which must exist.
void deleteLine(platform::Connection& db, int autoNo);
// The product's buying price, five selling prices and price type become the
// line's (its lot_default stays).
void refreshProductPrices(platform::Connection& db, const LineRecord& line);
// Stores the document totals in the header of that number, which must exist.
void storeTotals(platform::Connection& db, const QString& invNo, Currency total,
                 Currency discount, Currency tax, Currency sumTotal);

// The statement of a document's lines, in the order they were entered.
QString linesSql();

// True when a purchase line counted into stock already carries this product
// and lot.
bool lotPurchased(platform::Connection& db, const QString& proNo, const QString& lot);

// The different buying prices of a product on the lines of a vendor.
QString earlierPricesSql();
// The different lots of a product on purchase lines, in text order.
QString lotsSql();

}  // namespace cInstock
