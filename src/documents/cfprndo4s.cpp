#include "documents/cfprndo4s.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/myVar.h"
#include "documents/print_form.h"
#include "platform/dialogs.h"
#include "platform/conversions.h"

#include <cmath>

namespace cfprndo4s {

std::unique_ptr<TfprnDO4s> fprnDO4s;

namespace {

using captions::Texts;
using print_form::pxBox;
using report::px;

// ---- the title ------------------------------------------------------------

// Which invoice-note flags a title row stands for.
enum class Note { Any, Invoice, Cash, Neither };

struct TitleRow {
    const char* taxSystem;
    Note note;
    int billType;
    Texts title;
};

const Texts INVOICE = {"ใบแจ้งหนี้", "INVOICE", "ໃບແຈ້ງຫນີ້"};
const Texts INVOICE_NOTE = {"ใบแจ้งหนี้", "Reciept Note", "ໃບແຈ້ງຫນີ້"};

const TitleRow TITLES[] = {
    {"0", Note::Any, 1, INVOICE},
    {"0", Note::Any, 2, {"ใบเสร็จรับเงิน", "Receipt", "ໃບເສັດຮັບເງິນ"}},
    {"0", Note::Any, 0, {"ใบกำกับภาษี", "Tax Invoice", "ໃບກຳກັບພາສີ"}},
    {"1", Note::Invoice, 1, INVOICE_NOTE},
    {"1", Note::Invoice, 0, INVOICE_NOTE},
    {"1", Note::Invoice, 2, {"ใบแจ้งหนี้", "Reciept Note", "ໃບແຂ້ງຫນີ້"}},
    {"1", Note::Cash, 2,
     {"ใบส่งสินค้า/ใบกำกับภาษี", "Reciept Tax Invoice", "ໃບສ່ົງສຶນຄ້າ/ໃບກຳກັບພາສີ"}},
    {"1", Note::Neither, 2,
     {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "Tax Invoice", "ໃບເສັດຮັບເງິນ/ໃບກຳກັບພາສີ"}},
    {"1", Note::Neither, 0, {"เอกสารชุด", "SUIT TAX", "ເອກສານຊູດ"}},
};

// The form's own title, left where no row of the table applies.
const char* const DESIGNED_TITLE = "ໃບສ່ງສຶນຄ້າ";

bool matches(Note note, const QString& flag)
{
    switch (note) {
    case Note::Any:
        return true;
    case Note::Invoice:
        return flag == QLatin1String("1");
    case Note::Cash:
        return flag == QLatin1String("0");
    case Note::Neither:
        return flag != QLatin1String("1") && flag != QLatin1String("0");
    }
    return false;
}

// The bill's title in `language`.
QString titleOf(const cmobile::BillSnapshot& s, const QString& language)
{
    for (const TitleRow& row : TITLES)
        if (s.MHAVE_VAT == QLatin1String(row.taxSystem) && matches(row.note, s.MINV_NOTE)
            && s.MTYPE_BILL == row.billType) {
            const QString title = captions::message(row.title, language);
            if (!title.isEmpty())
                return title;
        }
    return QString::fromUtf8(DESIGNED_TITLE);
}

// ---- captions -------------------------------------------------------------

// The form was designed in Lao: a bill language other than the three keeps
// the Lao captions.
QString billCaption(const Texts& texts, const QString& langBill)
{
    const QString text = captions::message(texts, langBill);
    return text.isEmpty() ? QString::fromUtf8(texts.lao) : text;
}

const Texts GUEST = {"ลูกค้า", "Guest", "ລູກຄ້າ"};
const Texts ADDRESS = {"ที่อยู่", "Address", "ທີ່ຍູ່"};
const Texts BILL_NO = {"เลขที่บิล", "Bill No.", "ເລກບຶນ"};
const Texts DATE = {"วันที่", "Date", "ວັນທີ່"};
const Texts CREDIT = {"กำหนดชำระ", "Credit", "ກຳຫນດຂາຍ"};
const Texts DUE_DATE = {"วันครบกำหนด", "Duedate", "ວັນຄຮບກຳຫນົດ"};
const Texts GRAND_TOTAL = {"รวมทั้งสิ้น", "GrandTotal", "ລວມສຸດທິ"};
// The stay screen's caption of the bill discount, so that the guest reads
// on paper what the desk read on the screen.
const Texts DISCOUNT = {"ลดรวม", "Discount", "Discount"};
const Texts GUEST_SIGN = {"ผู้เข้าพัก", "Guest", "ຜຼ້ເຂ້າພັກ"};
const Texts STAFF_SIGN = {"พนักงาน", "Staff", "ພະນັກງານ"};

// ---- the columns ----------------------------------------------------------

const char* const AMOUNT_MASK = "#,##0.00";

// A column of the lines after the description: its head and its field,
// both right-aligned to `right` (report pixels).
struct Column {
    Texts head;
    const char* field;
    double left;
    double right;
    bool amount;  // printed "#,##0.00"
};

// The first column (code or line number) and the description are placed by
// RLBand2BeforePrint; these follow them.
const Column COLUMNS[] = {
    {{"จำนวน", "QTY", "ຈຳນວນ"}, "pro_qty", 322, 394, true},
    {{"หน่วย", "Unit", "ຫັວຫນ່ວຍ"}, "pro_unit", 400, 462, false},
    {{"ราคา", "Unit Price", "ລາຄາ"}, "unit_price", 468, 569, true},
    {{"ลด %", "Disc%", "ຫລຸດ%"}, "discount", 574, 624, true},
    {{"เป็นเงิน", "Amount", "ລວມ"}, "price", 630, 716, true},
};

const Texts CODE_HEAD = {"ลำดับ/รหัส", "Code/Item", "ລະຫັດ/ລຳດັບ"};
const Texts DESCRIPTION_HEAD = {"รายการ", "Description", "ລາຍການ"};

// Where the description starts after a product code and after a line number.
constexpr double DESCRIPTION_AFTER_CODE = 81;
constexpr double DESCRIPTION_AFTER_ITEM = 52;

const report::Style LABEL{.size = 10};
const report::Style LABEL_RIGHT{.size = 10, .align = report::Align::Right};
const report::Style DETAIL{.size = 9};
const report::Style DETAIL_RIGHT{.size = 9, .align = report::Align::Right};
// Amounts print whole, in a smaller size where a box is too narrow for them.
const report::Style DETAIL_AMOUNT{.size = 9, .align = report::Align::Right, .fit = report::Fit::Shrink};
const report::Style TOTAL{.size = 10, .bold = true, .align = report::Align::Right, .fit = report::Fit::Shrink};
// A product's name prints whole, on further lines of its row.
const report::Style DETAIL_NAME{.size = 9, .fit = report::Fit::Grow};

QString amountText(double amount)
{
    return convert::FormatFloat(QString::fromLatin1(AMOUNT_MASK), amount);
}

report::Field amountField(const char* column)
{
    const QString name = QString::fromLatin1(column);
    return [name](const report::Context& c) { return amountText(c.value(name).toDouble()); };
}

// The grand total in words, in the bill language; none for a total too
// large to be told in words, whose figures the bill prints alone.
QString amountInWords(double sumTotal, const QString& langBill)
{
    if (!(std::fabs(sumTotal) < Nuvikfunc::WORDS_LIMIT))
        return {};
    const QString amount = convert::FormatFloat(QStringLiteral("########0.00"), sumTotal);
    if (langBill == QLatin1String("0"))
        return Nuvikfunc::SAY_NUM(amount);
    if (langBill == QLatin1String("1"))
        return Nuvikfunc::NUMTOLETTERS(amount);
    if (langBill == QLatin1String("2"))
        return Nuvikfunc::SAY_NUM_LAOS(amount);
    return {};
}

}  // namespace

TfprnDO4s::TfprnDO4s(cmobile::BillSnapshot snapshot) : snapshot_(std::move(snapshot))
{
    // The preview names the bill in the screen's language.
    report_.name = titleOf(snapshot_, myVar::M_LANGQUE) + QLatin1Char(' ') + snapshot_.headerText("inv_no");
    report_.rows = snapshot_.lines;
    RLReport1BeforePrint();
    RLBand1BeforePrint();
    RLBand2BeforePrint();
    RLBand3BeforePrint();
}

void TfprnDO4s::RLReport1BeforePrint()
{
    // Designed with 5 mm at the left, none at the top and 2 mm at the bottom;
    // the settings' extra margins replace the left and top ones.
    print_form::setPaperAndMargins(report_, snapshot_, 2);
}

void TfprnDO4s::RLBand1BeforePrint()
{
    const cmobile::BillSnapshot& s = snapshot_;
    const QString& lang = s.M_LANG_BILL;
    const bool frame = s.MFORM != QLatin1String("0");  // plain paper: captions and lines too
    auto caption = [&](const Texts& texts) { return billCaption(texts, lang); };

    report::Band& band = report_.pageHeader;
    band.height = px(196);
    band.text(pxBox(77, 4, 572, 36), titleOf(s, s.M_LANG_BILL),
              {.size = 16, .bold = true, .align = report::Align::Center});

    const double officeLeft = print_form::placeLogo(band, s, pxBox(8, 30, 46, 56), 63, 7);
    band.text(pxBox(officeLeft, 40, 440, 24), s.M_OF_ADD_SUM1, {.size = 11, .bold = true})
        .text(pxBox(officeLeft, 64, 440, 24), s.M_OF_ADD_SUM2, LABEL)
        .text(pxBox(61, 104, 494, 24), s.M_CUST_ADD_SUM1, LABEL)
        .text(pxBox(61, 129, 476, 24), s.M_CUST_ADD_SUM2, LABEL);

    // The document fields, their captions right-aligned before them.
    struct Field {
        const Texts* caption;
        QString value;
        double top;
    };
    const Field fields[] = {
        {&BILL_NO, s.headerText("inv_no"), 52},
        {&DATE, s.headerText("inv_date"), 78},
        {&CREDIT, s.MCREDIT, 102},
        {&DUE_DATE, s.headerText("due_date"), 128},
    };
    for (const Field& f : fields) {
        if (frame)
            band.text(pxBox(503, f.top, 120, 24), caption(*f.caption), LABEL_RIGHT);
        band.text(pxBox(626, f.top, 100, 24), f.value, LABEL);
    }
    if (!frame)
        return;

    band.text(pxBox(4, 103, 56, 24), caption(GUEST), LABEL)
        .text(pxBox(4, 127, 56, 24), caption(ADDRESS), LABEL);
    band.line({px(2), px(156)}, {px(716), px(156)})
        .line({px(2), px(186)}, {px(716), px(186)});
    // The first head reaches over the description, whose head stands further right.
    band.text(pxBox(7, 165, 150, 21), caption(CODE_HEAD), DETAIL)
        .text(pxBox(163, 165, 150, 21), caption(DESCRIPTION_HEAD), DETAIL);
    for (const Column& c : COLUMNS)
        band.text(pxBox(c.left, 165, c.right - c.left, 21), caption(c.head), DETAIL_RIGHT);
}

void TfprnDO4s::RLBand2BeforePrint()
{
    report::Band& band = report_.detail;
    band.height = px(22);
    const bool item = snapshot_.MPRINT_ITEM == QLatin1String("1");
    const double description = item ? DESCRIPTION_AFTER_ITEM : DESCRIPTION_AFTER_CODE;
    const report::Field lineNumber = [](const report::Context& c) {
        return QString::number(c.row + 1);
    };
    band.field(pxBox(7, 1, description - 9, 21),
               item ? lineNumber : report::column(QStringLiteral("pro_no")), DETAIL);
    band.field(pxBox(description, 1, COLUMNS[0].left - description - 4, 21),
               report::column(QStringLiteral("pro_name")), DETAIL_NAME);
    for (const Column& c : COLUMNS)
        band.field(pxBox(c.left, 1, c.right - c.left, 21),
                   c.amount ? amountField(c.field) : report::column(QString::fromLatin1(c.field)),
                   c.amount ? DETAIL_AMOUNT : DETAIL_RIGHT);
}

void TfprnDO4s::RLBand3BeforePrint()
{
    const cmobile::BillSnapshot& s = snapshot_;
    const bool frame = s.MFORM != QLatin1String("0");
    const double sumTotal = s.header.value(QStringLiteral("sum_total")).toDouble();
    const double discount = s.header.value(QStringLiteral("discount")).toDouble();

    report::Band& band = report_.pageFooter;
    // Deeper than the one line the form was drawn with, so that the words of
    // a large total break into a second line instead of being cut off.
    band.height = px(110);
    // A bill discount stands above the grand total, so that the lines less
    // the discount add up to it; the grand total moves down a line for it.
    constexpr double discountTop = 8;
    const double totalTop = discount != 0 ? discountTop + 24 : discountTop;
    band.text(pxBox(612, totalTop, 105, 24), amountText(sumTotal), TOTAL)
        .text(pxBox(17, 12, 486, 46), amountInWords(sumTotal, s.M_LANG_BILL),
              {.size = 10, .fit = report::Fit::Wrap});
    if (discount != 0) {
        band.text(pxBox(612, discountTop, 105, 24), amountText(discount), TOTAL);
        if (frame)
            band.text(pxBox(505, discountTop, 104, 24), billCaption(DISCOUNT, s.M_LANG_BILL),
                      LABEL_RIGHT);
    }
    if (!frame)
        return;
    band.line({px(2), 0}, {px(716), 0})
        .text(pxBox(505, totalTop, 104, 24), billCaption(GRAND_TOTAL, s.M_LANG_BILL), LABEL_RIGHT)
        .line({px(2), px(60)}, {px(716), px(60)})
        .text(pxBox(17, 78, 100, 24), billCaption(GUEST_SIGN, s.M_LANG_BILL), LABEL_RIGHT)
        .line({px(121), px(95)}, {px(121 + 126), px(95)})
        .text(pxBox(440, 78, 100, 24), billCaption(STAFF_SIGN, s.M_LANG_BILL), LABEL_RIGHT)
        .line({px(544), px(95)}, {px(544 + 126), px(95)});
}

bool printBill(BillPrint path, platform::Connection& db, const QString& invNo,
               const QString& line5, const QString& view1, QWidget* parent)
{
    switch (path) {
    case BillPrint::Receipt:
        myVar::MTYPE_BILL = 2;
        myVar::MINV_NOTE.clear();
        break;
    case BillPrint::Invoice:
        myVar::MTYPE_BILL = 1;
        myVar::MINV_NOTE = QStringLiteral("1");
        break;
    case BillPrint::AfterPayment:
        myVar::MTYPE_BILL = 2;
        myVar::MINV_NOTE = QStringLiteral("0");
        break;
    }
    cmobile::BillSnapshot snapshot = cmobile::GET_ADDR(db, invNo);
    if (line5 != QLatin1String("0")) {
        if (path == BillPrint::Receipt
            && (line5 == QLatin1String("1") || line5 == QLatin1String("2")))
            dialogs::showMessage(QStringLiteral("ไม่มีรูปแบบนี้"));
        return false;
    }
    if (snapshot.header.isEmpty())
        return false;
    fprnDO4s = std::make_unique<TfprnDO4s>(std::move(snapshot));
    return print_form::output(fprnDO4s->RLReport1(), view1, path != BillPrint::Invoice, parent);
}

}  // namespace cfprndo4s
