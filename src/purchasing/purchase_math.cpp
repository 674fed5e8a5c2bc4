/*
 * Computes purchase amounts in raw fixed-point units and answers the stock questions of the line
 * panel. lineAmounts gives the figures a post stores on one line; TOTAL_PRICE sums a document from
 * the lines readLines loads, rounding each line's VAT to cents. Both build on product3, which
 * multiplies in 128 bits and rounds once. The stock functions all start from stock::productStock
 * and only read.
 */
#include "purchasing/purchase_math.h"

#include "core/line_vat.h"
#include "platform/errors.h"
#include "registries/product_stock.h"

#include <QSqlQuery>

namespace cInstock {
namespace {

constexpr int64_t kUnit = 10000;       // raw units of 1 in Currency
// Percentages are Currency values too, so 7 percent is 70000 raw and dividing by this constant
// applies a rate.
constexpr int64_t kHundred = 100 * kUnit;

constexpr __int128 kToCents = 100;     // raw units of 0.01

// a * b * c / divisor in raw units, rounded once; overflow throws.
Currency product3(Currency a, Currency b, __int128 c, __int128 divisor, __int128 step = 1)
{
    __int128 ab = 0;
    __int128 abc = 0;
    if (__builtin_mul_overflow(static_cast<__int128>(a.raw()), static_cast<__int128>(b.raw()), &ab)
        || __builtin_mul_overflow(ab, c, &abc))
        throw platform::Error(QStringLiteral("Arithmetic overflow"), platform::Fault::AmountTooLarge);
    // Dividing by divisor * step and multiplying back makes the result a multiple of step with a
    // single rounding. With step 100, an exact 5349.96 raw becomes 53.4996, then 53, then 5300
    // raw, which is 0.53.
    return Currency::fromRaw(Currency::fromRatio(abc, divisor * step).raw() * static_cast<int64_t>(step));
}

// As product3, rounded once to two decimals from the exact value: a figure
// first rounded to four decimals can round up at two that should not
// (0.534996 to 0.5350, then 0.54).
Currency product3ToCents(Currency a, Currency b, __int128 c, __int128 divisor)
{
    return product3(a, b, c, divisor, kToCents);
}

bool isVatDocument(int kind) { return kind == 4; }

const QString kVatOnTop = QStringLiteral("0");
const QString kVatIncluded = QStringLiteral("1");

}  // namespace

LineAmounts lineAmounts(int kind, const QString& MTYPE_VAT, const PurchaseLine& line)
{
    // The tax stays zero unless a VAT branch sets it. For the price, 2 x 50 less 10 percent is
    // 20000 x 500000 x 900000 raw over 10^10, which gives 900000 raw, or 90.
    LineAmounts a;
    // quantity x price x (100 - discount) / 100, in one rounding.
    a.price = product3(line.pro_qty, line.unit_price, kHundred - line.discount.raw(),
                       static_cast<__int128>(kUnit) * kHundred);
    const Currency rate = line.tax_rate;
    if (isVatDocument(kind) && MTYPE_VAT == kVatOnTop) {
        // A price of 100 at 7 percent gives a tax of 7 and a total of 107.
        a.tax = product3(a.price, rate, 1, kHundred);
        a.total = a.price + a.tax;
    } else if (isVatDocument(kind) && MTYPE_VAT == kVatIncluded) {
        // price - price / ((rate + 100) / 100) = price x rate / (rate + 100)
        const Currency base = rate + Currency::fromRaw(kHundred);
        // A rate of -100 would make the divisor zero, so it is refused before the division.
        if (base.raw() == 0)
            throw platform::Error(QStringLiteral("Division by zero"));
        // A price of 107 at 7 percent contains a tax of 7, and the total stays 107.
        a.tax = product3(a.price, rate, 1, base.raw());
        a.total = a.price;
    } else {
        a.total = a.price;
    }
    return a;
}

DocumentTotals TOTAL_PRICE(const PurchaseDocument& document)
{
    DocumentTotals t;
    const bool vat = isVatDocument(document.kind);
    for (const PurchaseLine& line : document.lines) {
        const Currency amount = line.unit_price * line.pro_qty;
        const Currency discount = line.discount > Currency()
                                      ? product3(line.discount, amount, 1, kHundred)
                                      : Currency();
        Currency net = amount - discount;
        // A stored line's own mode wins over the document's, so one document can mix both kinds of
        // line.
        const QString& mode = line.vatMode.isEmpty() ? document.MTYPE_VAT : line.vatMode;
        if (vat && line.tax_rate > Currency()) {
            if (mode == kVatOnTop) {
                // Rounded per line before summing: two nets of 1.20 at 7 percent give 0.08 each,
                // so 0.16, where rounding the sum would give 0.17.
                t.MSUMTAX += product3ToCents(line.tax_rate, net, 1, kHundred);
            } else if (mode == kVatIncluded) {
                const Currency base = line.tax_rate + Currency::fromRaw(kHundred);
                // The part without VAT is rounded and the tax is the remainder, so the two add up
                // to the original amount: 100 at 7 percent splits into 93.46 and 6.54. The base
                // cannot be zero here, as the rate is above zero.
                const Currency tax = net - product3ToCents(net, Currency::fromRaw(kHundred), 1, base.raw());
                t.MSUMTAX += tax;
                net -= tax;
            }
        }
        t.MSUMNET += net;
    }
    // A VAT document ignores the bill discount typed in the header and reports it as zero.
    if (vat) {
        t.MGRANDTOTAL = t.MSUMNET + t.MSUMTAX;
    } else {
        t.MSUMDISCOUNT = document.MDISC_MAIN_BATH;
        t.MGRANDTOTAL = t.MSUMNET - t.MSUMDISCOUNT;
    }
    return t;
}

std::vector<PurchaseLine> readLines(platform::Connection& db, const QString& inv_no)
{
    QSqlQuery q = db.exec(QStringLiteral(" select pro_qty, unit_price, discount, tax_rate, "
                                         " v_status, price, tax, total from order1 "
                                         " where inv_no = :pinv_no  order by auto "),
                          {{QStringLiteral(":pinv_no"), inv_no}});
    std::vector<PurchaseLine> lines;
    while (q.next()) {
        // Values are read by position, so the select list must keep its order: 0 to 3 are the
        // figures, 4 to 7 the stored status and amounts that reveal the line's VAT mode.
        const vat::StoredLine stored{q.value(4).toString(), q.value(5).toDouble(),
                                     q.value(6).toDouble(), q.value(7).toDouble()};
        lines.push_back({Currency::fromDouble(q.value(0).toDouble()), Currency::fromDouble(q.value(1).toDouble()),
                         Currency::fromDouble(q.value(2).toDouble()), Currency::fromDouble(q.value(3).toDouble()),
                         vat::amountsMode(stored)});
    }
    return lines;
}

Currency BALANCE_STOCK(platform::Connection& db, const QString& FPRO_NO, const QString& FSN)
{
    return stock::productStock(db, FPRO_NO).moved(FSN);
}

Currency stockOnHand(platform::Connection& db, const QString& proNo, const QString& lot)
{
    return stock::productStock(db, proNo).ofLot(lot);
}

void requireStockHeld(platform::Connection& db, const QString& proNo, Currency added)
{
    try {
        // The sum is made only for its range check, and the result is dropped. An overflow while
        // the stock itself is being read lands in the same handler.
        const stock::ProductStock held = stock::productStock(db, proNo);
        (void)(held.opening + held.purchased + added);
    } catch (const platform::Error& e) {
        // Any other fault passes on unchanged; only the range fault gets the message naming the
        // product.
        if (e.fault() != platform::Fault::AmountTooLarge)
            throw;
        throw platform::Error(QStringLiteral("The stock of product %1 with %2 more is beyond the money range")
                                  .arg(proNo, QString::number(added.toDouble(), 'f', 4)),
                              platform::Fault::AmountTooLarge);
    }
}

// With 5 shown, taking 5 is allowed and taking 6 is not. Taking -2 is allowed even when the stock
// shown is already negative.
bool stockAllowsTaking(Currency lowest, Currency taken)
{
    return taken <= Currency() || lowest >= taken;
}

}  // namespace cInstock
