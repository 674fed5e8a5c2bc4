#include "documents/stay_lines.h"

#include "core/Nuvikfunc.h"
#include "core/line_vat.h"
#include "documents/document_rules.h"
#include "platform/conversions.h"
#include "platform/errors.h"
#include "registries/product_stock.h"

#include <algorithm>


namespace cmobile {
namespace {

const QString TOTALS_SQL = QStringLiteral(
    " update invoice  set  total=:ptotal,discount=:pdiscount,tax=:ptax,sum_total=:psum_total "
    " where inv_no =:pinv_no ");
const QString DELETE_LINE_SQL = QStringLiteral(" delete from invoice1  where auto =:q_inv_id ");

// The night unit of a room charge line in each screen language.
const char* const NIGHT_UNITS[] = {"คืน", "night", "ຕືນ"};

// Recomputes the document's totals from its stored lines, with its own bill
// discount and deposit, and writes them into its header. Totals beyond the
// money range throw, so the caller's line write is undone with them: a
// document the program took can always be saved again and paid.
Totals writeTotals(platform::Connection& db, const Header& header, int kind, const QString& typeVat)
{
    const Totals totals = TOTAL_PRICE(OPEN_DETAIL(db, header.TINV_NO), kind, typeVat,
                                      header.TCUST_DISC, header.TEARN);
    documents::requireHeld(QStringLiteral("The total of %1").arg(header.TINV_NO),
                           {totals.MSUMNET, totals.MSUMTAX, totals.MSUMDISCOUNT, totals.MGRANDTOTAL});
    execChanging(db,
                 {TOTALS_SQL,
                  {{QStringLiteral(":ptotal"), totals.MSUMNET},
                   {QStringLiteral(":pdiscount"), totals.MSUMDISCOUNT},
                   {QStringLiteral(":ptax"), totals.MSUMTAX},
                   {QStringLiteral(":psum_total"), totals.MGRANDTOTAL},
                   {QStringLiteral(":pinv_no"), header.TINV_NO}}},
                 documentName(header.TINV_NO));
    return totals;
}

// A sale line as it moves stock: taken from stock (stk_post 1), out of its
// own lot; none for any other line.
QList<stock::Move> stockMove(const Line& line)
{
    if (line.M1STK_POST != 1)
        return {};
    return {{stock::Move::Book::Sale, line.M1PRO_NO, documents::lotText(line.M1ATTRIB),
             platform::Currency::fromDoubleHalfEven(line.M1PRO_QTY)}};
}

// The stored line `lineAuto` of document `invNo`. Throws platform::DbError
// of kind DocumentGone when it is not there.
Line requireLine(platform::Connection& db, const QString& invNo, int lineAuto)
{
    for (const Line& line : OPEN_DETAIL(db, invNo)) {
        if (line.M1AUTO == lineAuto)
            return line;
    }
    throw platform::DbError(QStringLiteral("Line %1 is no longer there").arg(lineAuto),
                            platform::Fault::DocumentGone);
}

}  // namespace

LineAmounts lineAmounts(double q, double u, double d, double r, int kind, const QString& typeVat)
{
    LineAmounts amounts;
    amounts.price = q * u - (q * u) * d / 100;
    if (isVatKind(kind) && typeVat == QLatin1String("1")) {
        amounts.tax = amounts.price - amounts.price / ((r + 100) / 100);
        amounts.total = amounts.price;
    } else if (isVatKind(kind)) {
        amounts.tax = r * amounts.price / 100;
        amounts.total = amounts.price + amounts.tax;
    } else {
        amounts.total = amounts.price;
    }
    return amounts;
}

Totals TOTAL_PRICE(const QVector<Line>& lines, int kind, const QString& typeVat,
                   double MDISC_MAIN_BATH, double MEARN_BATH)
{
    Totals totals;
    const bool vat = isVatKind(kind);
    for (const Line& line : lines) {
        const double amount = line.M1PRO_QTY * line.M1UNIT_PRICE;
        const double discount = line.M1DISCOUNT > 0 ? amount * line.M1DISCOUNT / 100 : 0;
        double net = amount - discount;
        const double r = line.M1TAX_RATE;
        if (vat && r > 0) {
            // Each line as it was posted: the setting may have changed since.
            const vat::StoredLine stored{line.M1V_STATUS, line.M1PRICE, line.M1TAX, line.M1TOTAL};
            if (vat::included(vat::LineTable::Stay, stored, typeVat)) {
                const double tax = net - net / ((r + 100) / 100);
                totals.MSUMTAX += tax;
                net -= tax;
            } else {
                totals.MSUMTAX += r * net / 100;
            }
        }
        totals.MSUMNET += net;
    }
    if (vat) {
        totals.MGRANDTOTAL = totals.MSUMNET + totals.MSUMTAX;
    } else {
        totals.MSUMDISCOUNT = MEARN_BATH + MDISC_MAIN_BATH;
        totals.MAFTERDISCOUNT = totals.MSUMNET - totals.MSUMDISCOUNT;
        totals.MGRANDTOTAL = totals.MAFTERDISCOUNT;
    }
    return totals;
}

QString SCALE_PRICE(const QString& quantityText, const Product& TBPart, const PriceLevels& levels)
{
    const double q = convert::StrToFloat(quantityText);
    const std::pair<double, double> steps[] = {
        {levels.SCALE5, TBPart.pro_sp5}, {levels.SCALE4, TBPart.pro_sp4},
        {levels.SCALE3, TBPart.pro_sp3}, {levels.SCALE2, TBPart.pro_sp2},
    };
    for (const auto& [threshold, price] : steps)
        if (q >= threshold)
            return convert::FloatToStr(price);
    // The first level and below it alike: the first price.
    return convert::FloatToStr(TBPart.pro_sprice);
}

double BALANCE_STOCK(platform::Connection& db, const QString& M1CUT_STOCK, const QString& proNo,
                     const QString& lot, int exceptLine)
{
    if (M1CUT_STOCK != QLatin1String("1"))
        return 0;
    return stock::productStock(db, proNo, exceptLine).moved(lot).toDouble();
}

double availableStock(platform::Connection& db, const Product& product, const QString& lot, int exceptLine)
{
    if (product.cut_stock != QLatin1String("1"))
        return product.pro_total;
    return stock::productStock(db, product.pro_no, exceptLine).ofLot(lot).toDouble();
}

bool stockCheck(double Q, double MHAVE, const QString& M1CUT_STOCK)
{
    if (M1CUT_STOCK != QLatin1String("1"))
        return true;
    // In the money type's four decimals: 0.3 less 0.1 leaves 0.2 to sell.
    if (!platform::Currency::holds(Q) || !platform::Currency::holds(MHAVE))
        return false;
    return platform::Currency::fromDouble(Q) <= platform::Currency::fromDouble(MHAVE);
}

RoomCharge roomChargeLine(platform::Connection& db, const Header& shownHeader,
                          const QString& langque)
{
    // What the post takes: the stored document's room and nights, not a night
    // picker moved while browsing.
    const Header shown = readHeader(db, shownHeader.TINV_NO).value_or(shownHeader);
    RoomCharge charge;
    charge.prices = readRoomPrices(db, shown.TACCESSORY_NO);
    Line& line = charge.line;
    line.M1INV_NO = shown.TINV_NO;
    line.M1PRO_NO = shown.TACCESSORY_NO;
    line.M1PRO_NAME = DECODE_ACCESSORY_NAME(db, shown.TACCESSORY_NO);
    line.M1PRO_TYPE = 0;
    line.M1PRO_QTY = shown.TTIME_ALL;
    const int language = qBound(0, convert::StrToIntDef(langque, 0), 2);
    line.M1PRO_UNIT = QString::fromUtf8(NIGHT_UNITS[language]);
    line.M1UNIT_PRICE = charge.prices.acc_price[0];
    line.M1DISCOUNT = 0;
    line.M1CUT_STOCK = QStringLiteral("0");
    line.M1TAX_RATE = shown.TTAX_RATE;
    return charge;
}

PostResult POSTINVOICE(platform::Connection& db, const LineEntry& entry, const PostContext& context)
{
    PostResult result;
    db.transaction([&] {
        const Header header = requireHeader(db, context.invNo);
        Line line = entry.line;
        document_store::takeStoredHeader(line, header);
        line.M1OF_NO = context.ofNo;
        line.M1ACCESSORY_NO = convert::Trim(header.TACCESSORY_NO);
        QString warrantyTerm = entry.M1WARN_TERM;
        if (line.M1PRO_TYPE == 0) {
            // The room charge is the document's own room for its stored nights,
            // so amount, quantity and totals agree.
            line.M1PRO_NO = line.M1ACCESSORY_NO;
            line.M1PRO_QTY = header.TTIME_ALL;
        }
        if (line.M1PRO_TYPE == 0 || line.M1PRO_NO == QLatin1String(FREE_TEXT_CODE)) {
            line.M1TAX_RATE = header.TTAX_RATE;
            line.M1CUT_STOCK = QStringLiteral("0");
            warrantyTerm.clear();
        } else {
            line.M1TAX_RATE = entry.TBPart.tax_rate;
            line.M1CUT_STOCK = entry.TBPart.cut_stock;
        }
        if (!entry.edit) {
            line.M1EARN = 1;
            line.M1S_PRICE = 0;
            line.M1FG_BILL = 0;
            line.M1P_BILL.clear();
        }
        // A line without a lot is stored under the empty lot, so the stock
        // counts it.
        line.M1ATTRIB = documents::lotText(line.M1ATTRIB);
        documents::requireLineFigures(line.M1PRO_QTY, line.M1UNIT_PRICE, line.M1DISCOUNT);
        line.M1STK_POST = 1;
        // The line as stored leaves the stock, the line as posted comes in:
        // a return line lowered takes stock as a sale does.
        const QList<stock::Move> leaving =
            entry.edit ? stockMove(requireLine(db, context.invNo, line.M1AUTO)) : QList<stock::Move>();
        if (!stock::changeAllowed(db, leaving, stockMove(line))) {
            // What the line may hold: its lot's stock and the product's whole
            // stock beside it, the line itself left out.
            const stock::ProductStock held =
                stock::productStock(db, line.M1PRO_NO, entry.edit ? line.M1AUTO : 0);
            result.available = std::min(held.ofLot(line.M1ATTRIB), held.whole()).toDouble();
            result.notEnoughStock = true;
            return;
        }
        line.M1WARN_DATE = Nuvikfunc::WARNDATE(Nuvikfunc::ETOT(convert::Date()), warrantyTerm);
        line.M1V_STATUS = context.typeVat;
        const LineAmounts amounts = lineAmounts(line.M1PRO_QTY, line.M1UNIT_PRICE, line.M1DISCOUNT,
                                                line.M1TAX_RATE, context.kind, context.typeVat);
        documents::requireHeld(QStringLiteral("The VAT and total of a line"), {amounts.tax, amounts.total});
        line.M1PRICE = amounts.price;
        line.M1TAX = amounts.tax;
        line.M1TOTAL = amounts.total;

        if (entry.edit) {
            execChanging(db, lineUpdate(line), QStringLiteral("Line %1").arg(line.M1AUTO));
        } else {
            const Statement insert = lineInsert(line);
            line.M1AUTO = db.exec(insert.sql, insert.params).lastInsertId().toInt();
        }
        result.totals = writeTotals(db, header, context.kind, context.typeVat);
        result.posted = line;
    });
    return result;
}

LineDelete deleteLine(platform::Connection& db, const QString& invNo, int lineAuto, int kind,
                      const QString& typeVat)
{
    LineDelete deleted;
    db.transaction([&] {
        const Header header = requireHeader(db, invNo);
        // A return line deleted takes back what it put into its lot.
        if (!stock::changeAllowed(db, stockMove(requireLine(db, invNo, lineAuto)), {})) {
            deleted.notEnoughStock = true;
            return;
        }
        execChanging(db, {DELETE_LINE_SQL, {{QStringLiteral(":q_inv_id"), lineAuto}}},
                     QStringLiteral("Line %1").arg(lineAuto));
        deleted.totals = writeTotals(db, header, kind, typeVat);
    });
    return deleted;
}

}  // namespace cmobile
