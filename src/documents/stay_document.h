#pragma once
// The stay screen's document as a value, and what the screen reads without a
// widget: a document (header and lines) by number, the lists it steps through
// and searches, the customer, room, agent, staff and product lookups, and the
// price-level row.
//
// A document is one `invoice` row and its `invoice1` rows. The members carry
// the names of the screen's working values: `T` + column for the header,
// `M1` + column for a line. Each table's columns are declared once (in
// stay_document.cpp) and serve the read, the insert and the update.
//
// Statements are returned with their parameters, every value bound. Failures
// of the database or of a conversion escape as platform::Error; the screen
// decides what the user is told.

#include "documents/document_rules.h"
#include "documents/document_store.h"
#include "platform/database.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace cmobile {

// ---------------------------------------------------------------------------
// Kinds and series

// The stay screen's two kinds: a stay, service or sale without VAT, and with
// VAT. The kind digit is the fifth character of a document number.
inline constexpr int KIND_NO_VAT = 1;
inline constexpr int KIND_VAT = 2;

// The kind a stay screen works with for the tax system `haveVat` ("0" no VAT,
// anything else VAT).
int stayKind(const QString& haveVat);

// True for a kind with VAT (the even kinds).
bool isVatKind(int kind);

// The header's VAT rate for a kind: 7 for the VAT kind, 0 otherwise.
double kindTaxRate(int kind);

// ---------------------------------------------------------------------------
// The document value

// One `invoice` row.
struct Header {
    QString TINV_NO;
    QString TOF_NO;
    QString TRET_NO;
    QString TREF_BILL;
    QString TP_BILL;
    QString TINV_TYPE;
    QString TINV_DATE;
    QString TINV_TIME;
    QString TACCESSORY_NO;
    int TACC_INDEX = 0;
    int TBOOK_ID = 0;
    QString TTIME_BEGIN;
    double TTIME_ALL = 0;
    QString TTIME_END;
    QString TWARN_DATE;
    QString TRET_DATE;
    QString TCUST_NO;
    QString TCUST_NAME;
    QString TCUST_CARD;
    QString TCUST_BIRTH;
    double TCUST_COM = 0;
    QString TSALE_NO;
    QString TSALE_NAME;
    QString TBROKER_NO;
    QString TREF_ORDER;
    double TTAX_RATE = 0;
    double TTOTAL = 0;
    double TDISCOUNT = 0;
    double TTAX = 0;
    double TSUM_TOTAL = 0;
    double TCASH = 0;
    QString TDUE_DATE;
    QString TGET_BILL;
    int TFG_BILL = 0;
    QString TGET_MONEY;
    int TFG_MONEY = 0;
    QString TMONEY_OK;
    int TFG_OK = 0;
    QString TCUST_CRE;
    double TCUST_DISC = 0;
    double TEARN = 0;
    QString TFP;
    QString TFG_END;
    QString TFG_BYE;
    QString TFG_CLEAR;
    QString TFG_TIME;
    QString TTIMER;
    QString TPAY_TYPE;
    QString TCARD_NO;
    QString TFG_USE;
    QString TREM;
};

// One `invoice1` row: the key and the columns the screen writes.
struct Line {
    int M1AUTO = 0;
    QString M1INV_NO;
    QString M1OF_NO;
    QString M1INV_DATE;
    QString M1INV_TIME;
    QString M1PRO_NO;
    QString M1PRO_NAME;
    int M1PRO_TYPE = 1;  // 0 room charge, 1 product or service
    QString M1CUST_NO;
    QString M1ACCESSORY_NO;
    QString M1ATTRIB;
    QString M1ATTRIB2;
    double M1PRO_QTY = 0;
    QString M1PRO_UNIT;
    double M1UNIT_PRICE = 0;
    double M1EARN = 1;
    QString M1WARN_DATE;
    double M1DISCOUNT = 0;
    QString M1V_STATUS;
    double M1PRICE = 0;
    double M1S_PRICE = 0;
    int M1FG_BILL = 0;
    QString M1P_BILL;
    double M1TAX_RATE = 0;
    double M1TAX = 0;
    double M1TOTAL = 0;
    QString M1CUT_STOCK;
    double M1STK_POST = 1;
    QString M1PER_NO = QStringLiteral("00001");
    QString M1FG_SEND = QStringLiteral("0");
};

struct Document {
    Header header;
    QVector<Line> lines;  // room charge lines first, then in posting order
};

// ---------------------------------------------------------------------------
// Reading a document

// The header of document `invNo`; nothing when there is none.
std::optional<Header> readHeader(platform::Connection& db, const QString& invNo);

// The lines of document `invNo` in the order the screen lists them (room
// charge lines first, then by key): the screen's OPEN_DETAIL.
QVector<Line> OPEN_DETAIL(platform::Connection& db, const QString& invNo);

// The header of document `invNo` read inside a write: throws
// platform::DbError when it is gone, so the write rolls back.
Header requireHeader(platform::Connection& db, const QString& invNo);

// An edit's header save writes only while the stored header `stored` is the
// one the window loaded (`loaded`): throws platform::DbError of kind
// ChangedElsewhere otherwise. The totals (the line posts keep them), the
// amount received and what a payment or a reopening writes (pay type, card
// detail, state) are left out: the save takes those from the stored row or
// computes them again. So is the remark, which a payment writes too, unless
// the user typed one (`remarkTyped`): typed over a remark written elsewhere,
// that one would be lost.
void requireLoadedHeader(const Header& loaded, const Header& stored, bool remarkTyped);

// Header and lines of document `invNo`; nothing when the header is gone.
std::optional<Document> readDocument(platform::Connection& db, const QString& invNo);

// ---------------------------------------------------------------------------
// Lists

// A list's statement and its bound values.
using platform::Statement;

// The documents of a room in the series `seriesKey`, by number (the last row
// is the room's newest): only open ones for mode "1", every one otherwise
// (GET_MASTER_ACCESSORY_NO). Columns inv_no, inv_date, cust_name.
Statement roomDocumentsStatement(const QString& seriesKey, const QString& room,
                                 const QString& mode);

// The one document `invNo` as the document list (GET_MASTER_INV_NO).
Statement oneDocumentStatement(const QString& invNo);

// The rooms of the room field's drop-down: the room codes found on stay
// documents, for mode "0" those whose document's fg_use is "0", for "1" "1",
// for anything else all (FILL_LIST_ACCESSORY, first list). Column accessory_no.
Statement roomCodesStatement(const QString& mode);

// The room-name list: rooms of `accessory` free ("0"), occupied ("1") or all
// (FILL_LIST_ACCESSORY, second list). Columns accessory_name, accessory_no,
// acc_index.
Statement roomNamesStatement(const QString& mode);

// The active bookings of `room` that share at least one night with the stay
// from `first` to `last` (the booking check); every column of
// h_booking_detail, in the order the database returns them.
Statement bookingCheckStatement(const QString& room, const QDate& first, const QDate& last);

// The search list (GROUP_SEARCH).
enum class SearchStatus { Closed = 0, Open = 1, All = 2 };    // the status group's entries
enum class SearchColumn { Number = 0, Date = 1, Name = 2, Room = 3 };  // the column group's
Statement searchStatement(const QString& seriesKey, SearchStatus status, SearchColumn column);

// The customer list, by code or by name.
Statement customerListStatement(bool byName);

// ---------------------------------------------------------------------------
// Lookups

// A customer as the screen holds it (the MCUST_ values and the commission).
struct Customer {
    QString MCUST_NO;
    QString MCUST_NAME;
    QString MCUST_CARD;
    QString MCUST_BIRTH;
    QString MGROUP;
    QString MCUST_CRE;    // the register's credit term text
    double MCUST_DISC = 0;  // 0 on the VAT kind
    QString MCUST_ADD1;
    QString MCUST_ADD2;
    QString MCUST_ADD3;
    QString MCUST_ADD4;
    QString MCUST_ZIP;
    QString MCUST_TEL;
    QString MCUST_FAX;
    double TCUST_COM = 0;
};

// The customer of code `code` exactly as typed; on a `kind` with VAT the
// discount is never taken over. Nothing when the register has no such code.
std::optional<Customer> customerByCode(platform::Connection& db, const QString& code, int kind);

// The first customer whose name matches `pattern` as a LIKE pattern (the
// list's choice by name), discount as for customerByCode.
std::optional<Customer> customerByName(platform::Connection& db, const QString& pattern, int kind);

// A room's name (DECODE_ACCESSORY_NAME) and its type's name
// (DECODE_ACCESSORY_TYPE); the empty text when there is none.
QString DECODE_ACCESSORY_NAME(platform::Connection& db, const QString& room);
QString DECODE_ACCESSORY_TYPE(platform::Connection& db, const QString& room);

// An agent's name; the empty text when there is none.
QString DECODEBROKERNAME(platform::Connection& db, const QString& brokerNo);

// What both document screens share of products, price levels and staff.
using documents::DECODE_SALE_NO;
using documents::PriceLevels;
using documents::Product;
using documents::productByCode;
using documents::productByName;
using documents::readPriceLevels;

// A room's slot and its five prices; `found` false when the room is not in
// `accessory` (the prices are then 0).
struct RoomPrices {
    bool found = false;
    int acc_index = 0;
    double acc_price[5] = {0, 0, 0, 0, 0};
};
RoomPrices readRoomPrices(platform::Connection& db, const QString& room);

// ---------------------------------------------------------------------------
// The statements that write a document, built from the column tables

// The header insert (every column but pay_type and card_no, which only the
// payment writes) and the update of the same columns by number.
Statement headerInsert(const Header& header);
Statement headerUpdate(const Header& header);

// The line insert (the screen's 29 columns) and their update by key M1AUTO.
Statement lineInsert(const Line& line);
Statement lineUpdate(const Line& line);

// Runs a write that must change at least one row (document_store).
using document_store::execChanging;

// How the failures above name a document.
QString documentName(const QString& invNo);

}  // namespace cmobile
