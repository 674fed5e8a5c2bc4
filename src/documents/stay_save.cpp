#include "documents/stay_save.h"

#include "core/Nuvikfunc.h"
#include "documents/document_numbering.h"
#include "documents/document_rules.h"
#include "platform/amount_text.h"
#include "platform/currency.h"
#include "platform/conversions.h"

#include <QSqlQuery>

namespace cmobile {
namespace {

const QString ROOM_USE_SQL = QStringLiteral(
    "update accessory set fg_use =:pfg_use where accessory_no =:paccessory_no");
const QString END_BOOKING_SQL = QStringLiteral(
    "update h_booking_detail set fg_book=:pfg_book where book_id =:pbook_id");
const QString ACTIVE_BOOKING_SQL = QStringLiteral(
    "select fg_book from h_booking_detail where book_id =:pbook_id");
const QString OTHER_OPEN_STAY_SQL = QStringLiteral(
    "select inv_no from invoice where accessory_no =:paccessory_no and fg_clear = '1' "
    "and inv_no <>:pinv_no");
const QString PAY_SQL = QStringLiteral(
    "update invoice set pay_type=:ppay_type,card_no=:pcard_no,fg_clear=:pfg_clear,"
    "fg_use=:pfg_use,rem=:prem where inv_no =:pinv_no");
const QString REOPEN_SQL = QStringLiteral(
    "update invoice set fg_clear =:pfg_clear,fg_use =:pfg_use where inv_no =:pinv_no");
const QString DELETE_HEADER_SQL = QStringLiteral("delete from invoice where inv_no =:d_inv_no");
const QString HAS_LINES_SQL = QStringLiteral("select auto from invoice1 where inv_no =:m_inv_no");

const QString OPEN = QStringLiteral("1");
const QString CLOSED = QStringLiteral("0");

void setRoomUse(platform::Connection& db, const QString& room, const QString& use)
{
    db.exec(ROOM_USE_SQL, {{QStringLiteral(":pfg_use"), use},
                           {QStringLiteral(":paccessory_no"), room}});
}

// The first open stay other than `invNo` and `except` that holds `room`;
// empty when none does.
QString otherOpenStay(platform::Connection& db, const QString& room, const QString& invNo,
                      const QString& except = {})
{
    QSqlQuery stays = db.exec(OTHER_OPEN_STAY_SQL, {{QStringLiteral(":paccessory_no"), room},
                                                    {QStringLiteral(":pinv_no"), invNo}});
    while (stays.next()) {
        const QString other = stays.value(0).toString();
        if (other != except)
            return other;
    }
    return {};
}

// Frees the room of document `invNo` unless another open stay holds it (an
// old stay paid, saved or deleted late must not free a room a guest now
// occupies). Returns whether it was freed.
bool freeRoom(platform::Connection& db, const QString& room, const QString& invNo)
{
    if (!otherOpenStay(db, room, invNo).isEmpty())
        return false;
    setRoomUse(db, room, CLOSED);
    return true;
}

// Ends booking `bookId` when it is active; false when it was ended already
// or is gone, so a booking is reported ended once, not at every later save.
bool endBooking(platform::Connection& db, int bookId)
{
    if (db.scalar(ACTIVE_BOOKING_SQL, {{QStringLiteral(":pbook_id"), bookId}}).toString() != OPEN)
        return false;
    db.exec(END_BOOKING_SQL, {{QStringLiteral(":pfg_book"), CLOSED},
                              {QStringLiteral(":pbook_id"), bookId}});
    return true;
}

// The grand total as the cash tab shows it: to the satang, as "0.00" shows
// it. Throws platform::Error of kind AmountTooLarge beyond the money range.
platform::Currency amountDue(double MGRANDTOTAL)
{
    documents::requireHeld(QStringLiteral("The amount due"), {MGRANDTOTAL});
    return platform::Currency::fromRaw(convert::scaledDecimal(MGRANDTOTAL, 2, convert::Halves::AwayFromZero) * 100);
}

// The checks that need no database, in the order the save runs them.
SaveCheck fieldCheck(const HeaderInput& in)
{
    if (!Nuvikfunc::VALIDTHAIDATE(in.dateText))
        return SaveCheck::BadDate;
    if (convert::Trim(in.creditText).isEmpty())
        return SaveCheck::NoCreditTerm;
    if (convert::Trim(in.staffText).isEmpty())
        return SaveCheck::NoStaff;
    if (convert::Trim(in.customerCode).isEmpty())
        return SaveCheck::NoCustomer;
    if (in.lastNight < in.firstNight)
        return SaveCheck::LastBeforeFirst;
    if (!documents::dueDateAccepted(in.creditIndex, in.dueDateText))
        return SaveCheck::BadDueDate;
    if (!Nuvikfunc::holdsAmount(in.discountText) || convert::StrToFloat(in.discountText) < 0)
        return SaveCheck::BadDiscount;
    // Both come off the total: together they are held too.
    if (!Nuvikfunc::holdsAmount(in.depositText) || convert::StrToFloat(in.depositText) < 0
        || !platform::Currency::holds(convert::StrToFloat(in.discountText) + convert::StrToFloat(in.depositText)))
        return SaveCheck::BadDeposit;
    return SaveCheck::Passed;
}

// The bill discount, then the deposit with it, take off no more than the net
// total of the lines stored now (compared in the money type, so that lines of
// 0.1 and 0.2 allow a discount of 0.3). A header comes before its lines: a
// stay without lines takes both (a customer's standing discount goes in with
// it), its total below zero until the lines come, and its payment waits. A
// VAT stay's take nothing off.
SaveCheck takenOffWithinTotal(platform::Connection& db, const HeaderInput& in, double discount, double deposit)
{
    const QVector<Line> lines = OPEN_DETAIL(db, in.header.TINV_NO);
    if (isVatKind(in.kind) || lines.isEmpty())
        return SaveCheck::Passed;
    using platform::Currency;
    const double net = TOTAL_PRICE(lines, in.kind, in.typeVat, 0, 0).MSUMNET;
    // Lines of a file of an earlier build may total beyond the range: no
    // discount takes more than such a total off.
    if (!Currency::holds(net))
        return net > 0 || discount + deposit <= 0 ? SaveCheck::Passed : SaveCheck::BadDiscount;
    const Currency total = Currency::fromDouble(net);
    const Currency billDiscount = Currency::fromDouble(discount);
    const Currency depositTaken = Currency::fromDouble(deposit);
    if (billDiscount > Currency() && billDiscount > total)
        return SaveCheck::BadDiscount;
    if (depositTaken > Currency() && billDiscount + depositTaken > total)
        return SaveCheck::BadDeposit;
    return SaveCheck::Passed;
}

// Whether the save changes the bill discount or the deposit the stored
// header holds, compared in the money type.
bool takenOffChanged(const Header& stored, double discount, double deposit)
{
    using platform::Currency;
    return Currency::fromDouble(stored.TCUST_DISC) != Currency::fromDouble(discount)
           || Currency::fromDouble(stored.TEARN) != Currency::fromDouble(deposit);
}

// The header as the save writes it, from the fields, the window's values and
// the customer the code field names. The number, time and flags are the
// caller's.
Header headerToSave(platform::Connection& db, const HeaderInput& in, const Customer& customer)
{
    Header h = in.header;
    h.TINV_DATE = in.dateText;
    h.TACCESSORY_NO = convert::Trim(in.room);
    h.TTIME_BEGIN = convert::DateToStr(in.firstNight);
    h.TTIME_END = convert::DateToStr(in.lastNight);
    h.TTIME_ALL = static_cast<double>(in.firstNight.daysTo(in.lastNight) + 1);
    h.TCUST_NO = customer.MCUST_NO;
    h.TCUST_NAME = customer.MCUST_NAME;
    h.TCUST_CARD = customer.MCUST_CARD;
    h.TCUST_BIRTH = customer.MCUST_BIRTH;
    h.TCUST_COM = customer.TCUST_COM;
    h.TSALE_NO = DECODE_SALE_NO(db, in.staffText);
    h.TSALE_NAME = in.staffText;
    h.TREF_ORDER = in.refOrder;
    h.TFG_BILL = 0;
    h.TFG_OK = in.creditIndex == 0 || in.creditText == QStringLiteral("สด") ? 1 : 0;
    h.TCUST_CRE = convert::IntToStr(in.creditIndex);
    h.TCUST_DISC = convert::StrToFloat(in.discountText);
    h.TEARN = convert::StrToFloat(in.depositText);
    h.TREM = in.rem;
    h.TDUE_DATE = documents::dueDate(in.dateText, convert::IntToStr(in.creditIndex), in.dueDateText);
    return h;
}

}  // namespace

SaveResult POST_MASTER(platform::Connection& db, const HeaderInput& in)
{
    SaveResult result;
    result.check = fieldCheck(in);
    if (result.check != SaveCheck::Passed)
        return result;
    db.transaction([&] {
        std::optional<Header> stored;
        const bool remarkTyped = in.rem != in.loaded.TREM;
        if (!in.add) {
            stored = requireHeader(db, in.header.TINV_NO);
            requireLoadedHeader(in.loaded, *stored, remarkTyped);
        }
        const double discount = convert::StrToFloat(in.discountText);
        const double deposit = convert::StrToFloat(in.depositText);
        // A save that leaves the discount and the deposit as they were (the
        // nights extended before their room charge is posted) is no fault of
        // this save's: the payment is where a total below zero must stop.
        if (!stored || takenOffChanged(*stored, discount, deposit)) {
            result.check = takenOffWithinTotal(db, in, discount, deposit);
            if (result.check != SaveCheck::Passed)
                return;
        }
        // The customer saved is the one the code field shows: the window's
        // when it is that code, else the register's row of the code.
        const QString code = convert::Trim(in.customerCode);
        const std::optional<Customer> registered = customerByCode(db, code, in.kind);
        if (!registered) {
            result.check = SaveCheck::UnknownCustomer;
            return;
        }
        const Customer& customer = in.customer.MCUST_NO == code ? in.customer : *registered;
        Header h = headerToSave(db, in, customer);

        const RoomPrices room = readRoomPrices(db, h.TACCESSORY_NO);
        if (h.TACCESSORY_NO.isEmpty() || !room.found) {
            result.check = SaveCheck::UnknownRoom;
            return;
        }
        h.TACC_INDEX = room.acc_index;
        // A saved stay keeps its room: its lines and its room charge are of
        // that room, and the occupancy would stay behind with it.
        if (!in.add && convert::Trim(stored->TACCESSORY_NO) != h.TACCESSORY_NO) {
            result.check = SaveCheck::RoomChanged;
            return;
        }
        // Two guests in one room only when the user said so.
        if (in.add) {
            // A new stay has no number yet; "" (not NULL) leaves every stay in.
            result.occupiedBy = otherOpenStay(db, h.TACCESSORY_NO, QStringLiteral(""), in.roomSharedWith);
            if (!result.occupiedBy.isEmpty()) {
                result.check = SaveCheck::RoomOccupied;
                return;
            }
        }

        if (in.add) {
            h.TINV_NO = documents::GET_RUN_BILL2(db, in.kind, in.prefix, in.NEW_NO);
            h.TINV_TYPE = convert::IntToStr(in.kind);
            h.TINV_TIME = in.timeOfDay;
            h.TTAX_RATE = kindTaxRate(in.kind);
            h.TFG_CLEAR = h.TFG_TIME = h.TFG_USE = OPEN;
        } else {
            // Paid or reopened in another window meanwhile: the stored state
            // holds, and so does the remark a payment wrote unless the user
            // changed the remark here.
            h.TFG_CLEAR = stored->TFG_CLEAR;
            h.TFG_TIME = stored->TFG_TIME;
            h.TFG_USE = h.TFG_CLEAR;
            h.TREM = remarkTyped ? in.rem : stored->TREM;
        }
        h.TCASH = in.cashReceived ? *in.cashReceived : stored ? stored->TCASH : 0;
        h.TP_BILL = documents::billingGroupKey(h.TDUE_DATE, h.TINV_NO, h.TCUST_NO);
        result.totals = TOTAL_PRICE(OPEN_DETAIL(db, h.TINV_NO), in.kind, in.typeVat,
                                    h.TCUST_DISC, h.TEARN);
        h.TTOTAL = result.totals.MSUMNET;
        h.TDISCOUNT = result.totals.MSUMDISCOUNT;
        h.TTAX = result.totals.MSUMTAX;
        h.TSUM_TOTAL = result.totals.MGRANDTOTAL;

        if (in.add)
            documents::writeCounter(db, documents::NumberingScreen::Stay, in.kind, h.TINV_NO);
        if (in.M_CLEAR_FLAG && in.MBOOK_ID > 0 && endBooking(db, in.MBOOK_ID))
            result.endedBookId = in.MBOOK_ID;
        if (in.add) {
            const Statement insert = headerInsert(h);
            db.exec(insert.sql, insert.params);
        } else {
            execChanging(db, headerUpdate(h), documentName(h.TINV_NO));
        }
        if (h.TFG_USE == OPEN)
            setRoomUse(db, h.TACCESSORY_NO, OPEN);
        else
            freeRoom(db, h.TACCESSORY_NO, h.TINV_NO);
        result.saved = h;
    });
    return result;
}

Received amountReceived(const QString& text, double MGRANDTOTAL)
{
    Received received;
    if (amountDue(MGRANDTOTAL) < platform::Currency()) {
        received.dueBelowZero = true;
        return received;
    }
    // Straight into the money type: through a double an amount from 1e11 up
    // would lose its last decimals. The one range of every amount holds.
    double amount = 0;
    const std::optional<platform::Currency> typed = platform::amountFromText(text);
    if (!typed || !convert::TryStrToFloat(text, amount) || !platform::Currency::holds(amount)
        || *typed < platform::Currency())
        return received;
    return changeOf(*typed, MGRANDTOTAL);
}

Received changeOf(platform::Currency received, double MGRANDTOTAL)
{
    Received r;
    r.accepted = true;
    r.MCASH = received.toDouble();
    r.received = received;
    const platform::Currency change = (received - amountDue(MGRANDTOTAL)).roundedTo2();
    r.MCHANGE = change.toDouble();
    // Every digit of the satang count, as a double would not keep them.
    const int64_t satang = change.raw() / 100;
    const int64_t whole = satang < 0 ? -satang : satang;
    r.changeText = QStringLiteral("%1%2.%3")
                       .arg(satang < 0 ? QStringLiteral("-") : QString())
                       .arg(whole / 100)
                       .arg(whole % 100, 2, 10, QLatin1Char('0'));
    return r;
}

PaymentResult POST_CASH(platform::Connection& db, const QString& invNo, double totalRead,
                        PayType payType, const QString& detail)
{
    PaymentResult result;
    db.transaction([&] {
        const std::optional<Header> header = readHeader(db, invNo);
        if (!header)
            return;
        if (amountDue(header->TSUM_TOTAL) < platform::Currency()) {
            result.dueBelowZero = true;
            return;
        }
        // The clerk took the money for the amount the tab showed, and the
        // bill printed after the payment shows the stored total: a line
        // posted or deleted meanwhile stops the payment.
        if (header->TSUM_TOTAL != totalRead) {
            result.totalChanged = true;
            return;
        }
        execChanging(db,
                     {PAY_SQL,
                      {{QStringLiteral(":ppay_type"), convert::IntToStr(static_cast<int>(payType))},
                       {QStringLiteral(":pcard_no"), detail},
                       {QStringLiteral(":pfg_clear"), CLOSED},
                       {QStringLiteral(":pfg_use"), CLOSED},
                       {QStringLiteral(":prem"), convert::Trim(detail)},
                       {QStringLiteral(":pinv_no"), invNo}}},
                     documentName(invNo));
        result.room = header->TACCESSORY_NO;
        result.roomFreed = freeRoom(db, header->TACCESSORY_NO, invNo);
        result.paid = true;
    });
    return result;
}

Reopen reopenDocument(platform::Connection& db, const QString& invNo, const QString& roomSharedWith)
{
    Reopen result;
    db.transaction([&] {
        const std::optional<Header> header = readHeader(db, invNo);
        if (!header) {
            result.outcome = ReopenOutcome::NoDocument;
            return;
        }
        if (header->TFG_CLEAR != CLOSED) {
            result.outcome = ReopenOutcome::StillOpen;
            return;
        }
        // The room may have taken a new guest since this stay was paid.
        result.occupiedBy = otherOpenStay(db, header->TACCESSORY_NO, invNo, roomSharedWith);
        if (!result.occupiedBy.isEmpty()) {
            result.outcome = ReopenOutcome::RoomOccupied;
            return;
        }
        setRoomUse(db, header->TACCESSORY_NO, OPEN);
        execChanging(db,
                     {REOPEN_SQL,
                      {{QStringLiteral(":pfg_clear"), OPEN},
                       {QStringLiteral(":pfg_use"), OPEN},
                       {QStringLiteral(":pinv_no"), invNo}}},
                     documentName(invNo));
    });
    return result;
}

DeleteRefusal deleteRefusal(platform::Connection& db, const QString& invNo)
{
    const std::optional<Header> header = readHeader(db, invNo);
    if (!header)
        return DeleteRefusal::NoDocument;
    if (header->TFG_CLEAR != CLOSED)
        return DeleteRefusal::NotClosed;
    if (db.exec(HAS_LINES_SQL, {{QStringLiteral(":m_inv_no"), invNo}}).next())
        return DeleteRefusal::HasLines;
    return DeleteRefusal::None;
}

DeleteRefusal CANCELPRODUCT(platform::Connection& db, const QString& invNo)
{
    DeleteRefusal refusal = DeleteRefusal::None;
    db.transaction([&] {
        refusal = deleteRefusal(db, invNo);
        if (refusal != DeleteRefusal::None)
            return;
        const Header header = *readHeader(db, invNo);
        freeRoom(db, header.TACCESSORY_NO, invNo);
        if (header.TBOOK_ID != 0)
            endBooking(db, header.TBOOK_ID);
        execChanging(db, {DELETE_HEADER_SQL, {{QStringLiteral(":d_inv_no"), invNo}}},
                     documentName(invNo));
        documents::rewriteCounters(db, documents::NumberingScreen::Stay);
    });
    return refusal;
}

}  // namespace cmobile
