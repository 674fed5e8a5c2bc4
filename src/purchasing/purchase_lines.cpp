/*
 * Turns a picked product into the working purchase line. takeProduct copies the working line, sets
 * what always comes from the product, then lets one of two helpers fill the rest: from the stored
 * line in edit mode, from the product otherwise. The stock flag and stock on hand are worked out
 * last, because they depend on the flag and lot those helpers set.
 */
#include "purchasing/purchase_lines.h"

#include "platform/conversions.h"
#include "purchasing/purchase_math.h"

namespace cInstock {
namespace {

const char* const GRADE_CAPTIONS[] = {"เกรด A", "เกรด B", "เกรด C", "เกรด D", "เกรด E"};

// Threshold i captions selling price i, so the array must follow the order of the line's five
// selling prices.
std::array<QString, 5> priceCaptions(const QString& typePrice, const std::array<Currency, 5>& thresholds)
{
    std::array<QString, 5> captions;
    for (size_t i = 0; i < captions.size(); ++i)
        captions[i] = typePrice == QLatin1String("1")
                          ? QString::fromUtf8(GRADE_CAPTIONS[i])
                          : QStringLiteral("x ") + convert::FloatToStr(thresholds[i].toDouble());
    return captions;
}

// An edited line keeps what was stored on it; the code, name and VAT rate
// stay the product's.
void takeStoredLine(LineRecord& line, const LineRecord& stored, const PickInput& in)
{
    line.M1ATTRIB = stored.M1ATTRIB;
    line.M1PRO_UNIT = stored.M1PRO_UNIT;
    line.M1CUT_STOCK = stored.M1CUT_STOCK;
    line.M1PRO_QTY = stored.M1PRO_QTY;
    // Reset to zero and not taken from the stored line; takeProductsFigures leaves this field as
    // the working line had it.
    line.M1S_PRICE = Currency();
    line.M1UNIT_PRICE = stored.M1UNIT_PRICE;
    line.M1PRO_SPRICE = stored.M1PRO_SPRICE;
    line.M1PRO_SP2 = stored.M1PRO_SP2;
    line.M1PRO_SP3 = stored.M1PRO_SP3;
    line.M1PRO_SP4 = stored.M1PRO_SP4;
    line.M1PRO_SP5 = stored.M1PRO_SP5;
    // Replaces the product's price type that takeProduct has already put on the line, so this
    // helper must run after that assignment.
    line.M1TYPE_PRICE = stored.M1TYPE_PRICE;
    line.M1DISCOUNT = stored.M1DISCOUNT;
    line.M1OF_NO = in.documentOfNo;
}

void takeProductsFigures(LineRecord& line, const documents::Product& p, const PickInput& in)
{
    line.M1ATTRIB.clear();
    line.M1PRO_UNIT = p.pro_unit;
    line.M1CUT_STOCK = p.cut_stock;
    // Needs the new product code already on the line. If the panel opened on this product and the
    // shown line has 12, the quantity is 12; for another product, or with no shown line, it is 1.
    line.M1PRO_QTY = line.M1PRO_NO == in.oldProNo && in.shownLine ? in.shownLine->M1PRO_QTY
                                                                   : Currency::fromDouble(1);
    line.M1UNIT_PRICE = Currency::fromDouble(p.pro_bprice);
    line.M1DISCOUNT = Currency();
    line.M1OF_NO = in.officeNo;
    line.M1PRO_SPRICE = Currency::fromDouble(p.pro_sprice);
    line.M1PRO_SP2 = Currency::fromDouble(p.pro_sp2);
    line.M1PRO_SP3 = Currency::fromDouble(p.pro_sp3);
    line.M1PRO_SP4 = Currency::fromDouble(p.pro_sp4);
    line.M1PRO_SP5 = Currency::fromDouble(p.pro_sp5);
}

}  // namespace

PickedLine takeProduct(platform::Connection& db, const documents::Product& product, const PickInput& in)
{
    PickedLine picked;
    LineRecord& line = picked.line;
    line = in.working;
    line.M1PRO_NO = product.pro_no;
    line.M1PRO_NAME = product.pro_name;
    line.M1TAX_RATE = Currency::fromDouble(product.tax_rate);
    line.M1TYPE_PRICE = product.type_price;
    // The captions follow the product's price type, even where an edited
    // line keeps its own.
    picked.priceCaptions = priceCaptions(product.type_price, in.thresholds);
    // Without a shown line, an edit takes an empty record: no lot or unit, and zero quantity and
    // prices.
    if (in.lineMode == Mode::Edit)
        takeStoredLine(line, in.shownLine.value_or(LineRecord()), in);
    else
        takeProductsFigures(line, product, in);
    picked.countsStock = line.M1CUT_STOCK != QLatin1String("0");
    // Must follow the branch above, which settles the lot: the stored one in an edit, the empty
    // one in an add. Other modes skip the database and leave `available` unset.
    if (in.lineMode == Mode::Add || in.lineMode == Mode::Edit)
        picked.available = stockOnHand(db, line.M1PRO_NO, line.M1ATTRIB);
    return picked;
}

}  // namespace cInstock
