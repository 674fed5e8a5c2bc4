#include "purchasing/purchase_save.h"

#include "core/Nuvikfunc.h"
#include "documents/document_numbering.h"
#include "documents/document_rules.h"
#include "documents/document_store.h"
#include "platform/amount_text.h"
#include "platform/errors.h"
#include "registries/product_stock.h"

#include <QMap>

namespace cInstock {

namespace {

// A counter that cannot be read or written is the numbering's failure, told
// in its texts; a lock stays a lock.
QString issueNumber(platform::Connection& db, const HeaderInput& in)
{
    try {
        return documents::GET_RUN_BILL2(db, in.kind, in.prefix, in.NEW_NO);
    } catch (const documents::NumberingError&) {
        throw;
    } catch (const platform::Error& e) {
        if (e.fault() == platform::Fault::Other || e.fault() == platform::Fault::ReadOnly)
            throw platform::Error(e.message(), platform::Fault::NumberRefused);
        throw;
    }
}

// A purchase line as it moves stock: counted into stock (stk_post 2), into
// every lot of its product; none for any other line or none at all.
QList<stock::Move> stockMove(const std::optional<LineRecord>& line)
{
    if (!line || line->M1STK_POST != Currency::fromDouble(2))
        return {};
    return {{stock::Move::Book::Purchase, line->M1PRO_NO, line->M1ATTRIB, line->M1PRO_QTY}};
}

// Whether a purchase write may take the line as stored before (none: a new
// line) out of stock and put the line as written after (none: a deleted
// line) in. What the change adds must keep its product's stock in the money
// range (requireStockHeld throws otherwise).
bool stockAllowsChange(platform::Connection& db, const std::optional<LineRecord>& before,
                       const std::optional<LineRecord>& after)
{
    const QList<stock::Move> leaving = stockMove(before);
    const QList<stock::Move> coming = stockMove(after);
    QMap<QString, Currency> added;
    for (const stock::Move& move : coming)
        added[move.proNo] += move.qty;
    for (const stock::Move& move : leaving)
        added[move.proNo] -= move.qty;
    for (auto product = added.cbegin(); product != added.cend(); ++product) {
        if (product.value() > Currency())
            requireStockHeld(db, product.key(), product.value());
    }
    return stock::changeAllowed(db, leaving, coming);
}

DocumentTotals totalsOf(platform::Connection& db, int kind, const QString& MTYPE_VAT,
                        Currency billDiscount, const QString& invNo)
{
    return TOTAL_PRICE({kind, MTYPE_VAT, billDiscount, readLines(db, invNo)});
}

}  // namespace

SaveCheck headerCheck(const SaveFields& f)
{
    if (!Nuvikfunc::VALIDTHAIDATE(f.dateText))
        return SaveCheck::BadDate;
    if (f.creditText.isEmpty())
        return SaveCheck::NoCreditTerm;
    if (f.staffText.isEmpty())
        return SaveCheck::NoStaff;
    // The header never takes the vendor of another code than the field shows.
    if (!f.vendorCode.isEmpty() && f.vendorCode != f.vendorShown)
        return SaveCheck::VendorTyped;
    if (f.vendorCode.isEmpty() || convert::Trim(f.vendorShown).isEmpty())
        return SaveCheck::NoVendor;
    if (!f.creditListed)
        return SaveCheck::BadCreditTerm;
    if (!documents::dueDateAccepted(f.term, f.dueDateText))
        return SaveCheck::BadDueDate;
    if (!Nuvikfunc::holdsAmount(f.discountText) || convert::StrToFloat(f.discountText) < 0)
        return SaveCheck::BadDiscount;
    return SaveCheck::Passed;
}

SaveResult POST_MASTER(platform::Connection& db, const HeaderInput& in)
{
    SaveResult result;
    const SaveFields& f = in.fields;
    // The fields need nothing of the file: a typing slip is told at once,
    // even while another desk holds the file.
    result.check = headerCheck(f);
    if (result.check != SaveCheck::Passed)
        return result;
    PurchaseHeader h = in.header;
    db.transaction([&] {
        std::optional<PurchaseHeader> storedHeader;
        if (!in.add) {
            storedHeader = requireHeader(db, h.TINV_NO);
            requireLoadedHeader(in.loaded, *storedHeader);
        }
        if (vendor(db, f.vendorShown).isEmpty()) {
            result.check = SaveCheck::UnknownVendor;
            return;
        }
        // A VAT document takes no bill discount. Read from its digits: a
        // double would lose the last decimals of an amount from 1e11 up.
        h.TCUST_DISC = in.kind == 4 ? Currency() : platform::amountFromText(f.discountText).value();
        // Against the lines as stored now: another desk may have deleted
        // some since the window showed the total. A header comes before its
        // lines: a document without any takes the discount (the vendor's
        // standing one goes in with it), its total below zero until they
        // come; a save that leaves the discount as it was (the reference
        // changed) is no fault of this save's, and the payment is where a
        // total below zero must stop.
        const PurchaseDocument stored{in.kind, in.MTYPE_VAT, Currency(), readLines(db, h.TINV_NO)};
        const bool discountChanged = !storedHeader || storedHeader->TCUST_DISC != h.TCUST_DISC;
        if (discountChanged && !stored.lines.empty() && h.TCUST_DISC > TOTAL_PRICE(stored).MSUMNET) {
            result.check = SaveCheck::BadDiscount;
            return;
        }
        if (in.add) {
            h.TINV_NO = issueNumber(db, in);
            h.TINV_TIME = in.timeOfDay;
        }
        h.TINV_DATE = f.dateText;
        h.TCUST_NO = f.vendorShown;
        h.TSALE_NAME = f.staffText;
        h.TSALE_NO = documents::DECODE_SALE_NO(db, f.staffText);
        h.TCUST_CRE = QString::number(f.term);
        h.TFG_OK = f.term == 0 ? 1 : 0;
        h.TFG_BILL = 0;
        // A due date the calendar cannot give (past 9999) stops the save here.
        h.TDUE_DATE = documents::dueDate(h.TINV_DATE, QString::number(f.term), f.dueDateText);
        if (in.add)
            documents::writeCounter(db, documents::NumberingScreen::Purchase, in.kind, h.TINV_NO);
        const DocumentTotals totals = totalsOf(db, in.kind, in.MTYPE_VAT, h.TCUST_DISC, h.TINV_NO);
        h.TTOTAL = totals.MSUMNET;
        h.TTAX = totals.MSUMTAX;
        h.TSUM_TOTAL = totals.MGRANDTOTAL;
        // The header's discount is the one the totals took (none on VAT
        // documents), as a line post stores it.
        h.TDISCOUNT = totals.MSUMDISCOUNT;
        h.TP_BILL = documents::billingGroupKey(h.TDUE_DATE, h.TINV_NO, h.TCUST_NO);
        if (in.add)
            insertHeader(db, h);
        else
            updateHeader(db, h);
        result.saved = h;
    });
    return result;
}

void storeStoredTotals(platform::Connection& db, int kind, const QString& MTYPE_VAT,
                       const PurchaseHeader& stored)
{
    const DocumentTotals totals = totalsOf(db, kind, MTYPE_VAT, stored.TCUST_DISC, stored.TINV_NO);
    storeTotals(db, stored.TINV_NO, totals.MSUMNET, totals.MSUMDISCOUNT, totals.MSUMTAX, totals.MGRANDTOTAL);
}

LinePost POSTINVOICE(platform::Connection& db, int kind, const QString& MTYPE_VAT, bool add,
                     const LineRecord& entered)
{
    LinePost post;
    db.transaction([&] {
        const PurchaseHeader header = requireHeader(db, entered.M1INV_NO);
        LineRecord line = entered;
        document_store::takeStoredHeader(line, header);
        if (!add)
            line.M1OF_NO = header.TOF_NO;
        documents::requireLineFigures(line.M1PRO_QTY.toDouble(), line.M1UNIT_PRICE.toDouble(),
                                      line.M1DISCOUNT.toDouble());
        const LineAmounts amounts =
            lineAmounts(kind, MTYPE_VAT, {line.M1PRO_QTY, line.M1UNIT_PRICE, line.M1DISCOUNT, line.M1TAX_RATE});
        line.M1PRICE = amounts.price;
        line.M1TAX = amounts.tax;
        line.M1TOTAL = amounts.total;
        if (add && !line.M1ATTRIB.isEmpty() && lotPurchased(db, line.M1PRO_NO, line.M1ATTRIB)) {
            post.refusal = LineRefusal::DuplicateLot;
            return;
        }
        // Another desk may have sold since the panel showed the stock.
        const std::optional<LineRecord> stored =
            add ? std::nullopt : std::optional(requireLine(db, line.M1AUTO));
        if (!stockAllowsChange(db, stored, line)) {
            post.available = stockOnHand(db, line.M1PRO_NO, line.M1ATTRIB);
            post.refusal = LineRefusal::NotEnoughStock;
            return;
        }
        if (add)
            line.M1AUTO = insertLine(db, line);
        else
            updateLine(db, line);
        if (line.M1CUT_STOCK == QLatin1String("1"))
            refreshProductPrices(db, line);
        storeStoredTotals(db, kind, MTYPE_VAT, header);
        post.posted = line;
    });
    return post;
}

bool lineMayBeDeleted(platform::Connection& db, const LineRecord& line)
{
    return stockAllowsChange(db, line, std::nullopt);
}

LineRefusal DELETE_LINE(platform::Connection& db, int kind, const QString& MTYPE_VAT,
                        const QString& invNo, const LineRecord& line)
{
    LineRefusal refusal = LineRefusal::None;
    db.transaction([&] {
        const PurchaseHeader header = requireHeader(db, invNo);
        // Another desk may have sold, or changed the line, since the screen
        // checked.
        if (!lineMayBeDeleted(db, requireLine(db, line.M1AUTO))) {
            refusal = LineRefusal::NotEnoughStock;
            return;
        }
        deleteLine(db, line.M1AUTO);
        storeStoredTotals(db, kind, MTYPE_VAT, header);
    });
    return refusal;
}

DocumentDelete CANCELPRODUCT(platform::Connection& db, const QString& invNo)
{
    DocumentDelete outcome = DocumentDelete::NothingChosen;
    db.transaction([&] {
        if (!invNo.isEmpty()) {
            if (lineCount(db, invNo) > 0) {
                outcome = DocumentDelete::HasLines;
                return;
            }
            deleteHeader(db, invNo);
            outcome = DocumentDelete::Deleted;
        }
        documents::rewriteCounters(db, documents::NumberingScreen::Purchase);
    });
    return outcome;
}

}  // namespace cInstock
