// The stay screen's line panel: the working line, the product picked (from
// the list or typed), the stock it has, the room charge line and its price
// levels, and the post and delete of a line.

#include "documents/cmobile.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/conversions.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace cmobile;

namespace {

const captions::Texts STOCK_COUNTED = {"  ปรับ Stock สินค้า", "  count Stock", ""};
const captions::Texts STOCK_NOT_COUNTED = {"  ไม่ปรับ Stock สินค้า", "  Not count Stock", ""};
const captions::Texts ROOM_STOCK_NOT_COUNTED = {"  ไม่ปรับ Stock สินค้า", "  Not count Stock ", ""};
const captions::Texts BALANCE = {"คงเหลือ : ", "Qty Balance : ", ""};
const captions::Texts QTY_NOT_ENOUGH = {"จำนวนไม่พอ...", "Qty not enough...", ""};
const captions::Texts CONFIRM_LINE_DELETE = {"ต้องการลบข้อมูลนี้ ?", "Confirm Delete Yes or No", ""};
const captions::Texts PRICE_BUTTON = {"ราคา &", "Price &", ""};
const captions::Texts PRODUCT_NOT_FOUND = {"ไม่พบรายการที่ค้นหา....", "Not Found...",
                                           "ບໍ່ພົບລາຍການທີ່ຄົ້ນຫາ...."};
const captions::Texts NOTHING_TO_POST = {"ยังไม่ได้ใส่รายการสินค้า....", "No product data....",
                                         "ຍັງບໍ່ໄດ້ໃສ່ລາຍການສິນຄ້າ...."};
}  // namespace

void Tmobile::showLineMode()
{
    paintLamp(Shape3, colourOfMode(MYMODE2));
}

void Tmobile::emptyWorkingLine()
{
    M1 = Line();
    M1.M1INV_NO = T.TINV_NO;
    M1.M1PRO_QTY = 1;
    M1.M1EARN = 1;
    M1.M1V_STATUS = QStringLiteral("0");
    M1.M1CUT_STOCK = QStringLiteral("0");
    M1.M1STK_POST = 0;
    pickedText_.clear();
    // What the fields still show of the line just posted is not typed for
    // the next one.
    rememberFilledLine();
}

void Tmobile::showProductPicture(const QString& code)
{
    // A product taken in place of the room charge: its levels no longer apply.
    showPriceLevels(false);
    picker_->showPicture(code);
}

void Tmobile::showProductList()
{
    Panel8->move(7, 208);
    Panel8->show();
    Panel8->raise();
    showPriceLevels(false);
    M_OLD_PRO_NO = M1.M1PRO_NO;
    picker_->reload();
    picker_->locateCode(M1.M1PRO_NO);
    MaskEdit1->setEnabled(true);
    Edit5->setReadOnly(false);
    Label1->show();
    Label18->show();
}

void Tmobile::showEditedLine()
{
    storedQty_ = M1.M1PRO_QTY;
    TBPart_ = picker_->byName() ? productByName(Database2, M1.M1PRO_NAME) : productByCode(Database2, M1.M1PRO_NO);
    // What the line's own lot holds beside the line itself.
    showAvailable(availableStock(Database1, TBPart_.value_or(Product()), M1.M1ATTRIB, M1.M1AUTO));
    Edit8->setText(M1.M1PRO_NAME);
    Edit5->setText(convert::FloatToStr(M1.M1PRO_QTY));
    Edit7->setText(M1.M1PRO_UNIT);
    Edit10->setText(convert::FloatToStr(M1.M1UNIT_PRICE));
    Edit6->setText(convert::FloatToStr(M1.M1DISCOUNT));
    DBEdit17->setText(M1.M1ATTRIB);
    DBEdit18->setText(M1.M1ATTRIB2);
    MaskEdit1->setText(picker_->byName() ? M1.M1PRO_NAME : M1.M1PRO_NO);
    pickedText_ = MaskEdit1->text();
    // A room charge line keeps the document's nights as its quantity.
    Edit5->setReadOnly(M1.M1PRO_TYPE == 0);
    if (TBPart_) {
        showProductPicture(M1.M1PRO_NO);
        DBEdit19->setText(TBPart_->warn_term);
    }
    rememberFilledLine();
}

void Tmobile::startNewLine()
{
    // No product is chosen yet: the list only stands on its first row, for
    // Enter. Nothing of that product, or of the line before, is shown.
    TBPart_.reset();
    pickedText_.clear();
    storedQty_ = 0;
    MHAVE = 0;
    Edit1->setText(convert::FloatToStr(MHAVE));
    showProductPicture(QString());
    rememberFilledLine();
}

void Tmobile::countStock()
{
    showStockFlag(true);
}

void Tmobile::showStockFlag(bool counted, const captions::Texts* texts)
{
    paintLamp(Shape4, counted ? QStringLiteral("blue") : QStringLiteral("white"));
    const QString caption = inScreenLanguage(texts ? *texts : counted ? STOCK_COUNTED : STOCK_NOT_COUNTED);
    if (!caption.isEmpty())
        Label25->setText(caption);
}

void Tmobile::MaskEdit1KeyPress()
{
    const QString typed = MaskEdit1->text();
    if (typed.isEmpty()) {
        startFreeTextLine();
        return;
    }
    // A line typed by hand keeps the name typed.
    if (typed == QLatin1String(FREE_TEXT_CODE)) {
        DBEdit17->setFocus();
        return;
    }
    if (lookUpTypedProduct())
        DBEdit17->setFocus();
}

void Tmobile::startFreeTextLine()
{
    RadioGroup1->setItemIndex(0);
    MaskEdit1->setText(QString::fromLatin1(FREE_TEXT_CODE));
    Edit1->setText(QStringLiteral("9999999999"));
    dialogs::showMessage(QString());
    // No product: nothing of one picked before (its stock flag, what it had
    // available) holds for the line typed by hand.
    TBPart_.reset();
    M1.M1CUT_STOCK = QStringLiteral("0");
    MHAVE = 0;
    showStockFlag(false);
    pickedText_ = MaskEdit1->text();
    Edit8->setReadOnly(false);
    Edit8->setFocus();
}

// Takes the product the code field names (its code, or the beginning of its
// name when searching by name); says so and takes nothing when none does.
bool Tmobile::lookUpTypedProduct()
{
    const bool found = picker_->locateTyped(MaskEdit1->text());
    const int row = picker_->row();
    if (found && row >= 0)
        TBPart_ = picker_->productAt(row);
    if (!found || row < 0 || !TBPart_) {
        say(PRODUCT_NOT_FOUND);
        MaskEdit1->setFocus();
        return false;
    }
    MaskEdit1->setText(picker_->searchedAt(row));
    Edit5->setText(QStringLiteral("1"));
    showProductPicture(TBPart_->pro_no);
    takeProduct(true);
    return true;
}

QList<QLineEdit*> Tmobile::lineEntryFields() const
{
    return {Edit5, DBEdit17, DBEdit18, Edit7, Edit6, Edit10};
}

void Tmobile::rememberFilledLine()
{
    filledLine_.clear();
    for (const QLineEdit* field : lineEntryFields())
        filledLine_ << field->text();
}

// OK with a code typed but not looked up: the product it names fills what
// the user left as the panel filled it; what the user typed stays. A typed
// quantity takes its level's price, unless a price was typed too.
bool Tmobile::takeTypedProduct()
{
    const QList<QLineEdit*> fields = lineEntryFields();
    QStringList typed;
    for (qsizetype i = 0; i < fields.size(); ++i)
        typed << (fields[i]->text() != filledLine_.value(i) ? fields[i]->text() : QString());
    if (!typed[1].isNull())
        M1.M1ATTRIB = typed[1];
    if (!lookUpTypedProduct())
        return false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (typed[i].isNull())
            continue;
        fields[i]->setText(typed[i]);
        if (fields[i] == Edit5)
            Edit5Exit();
    }
    return true;
}

void Tmobile::takeProduct(bool ownCaption)
{
    const Product& p = *TBPart_;
    const bool edited = MYMODE2 == Mode::Edit;
    M1.M1PRO_NO = p.pro_no;
    M1.M1PRO_NAME = p.pro_name;
    M1.M1PRO_TYPE = 1;
    M1.M1CUT_STOCK = p.cut_stock;
    M1.M1PRO_UNIT = p.pro_unit;
    M1.M1UNIT_PRICE = p.pro_sprice;
    M1.M1DISCOUNT = 0;
    M1WARN_TERM = p.warn_term;
    const double lineQuantity = edited && p.pro_no == M_OLD_PRO_NO ? storedQty_ : 0;
    M1.M1PRO_QTY = edited ? lineQuantity : 1;
    const bool counted = p.cut_stock == QLatin1String("1");
    if (ownCaption || language() == QLatin1String("0"))
        showStockFlag(counted);
    else
        showStockFlag(counted, counted ? &STOCK_COUNTED : &STOCK_NOT_COUNTED);
    showAvailable(availableStock(Database1, p, M1.M1ATTRIB, edited ? M1.M1AUTO : 0));
    Edit8->setText(M1.M1PRO_NAME);
    Edit8->setReadOnly(true);
    Edit5->setText(convert::FloatToStr(M1.M1PRO_QTY));
    Edit5->setReadOnly(false);
    Edit7->setText(M1.M1PRO_UNIT);
    Edit10->setText(convert::FloatToStr(M1.M1UNIT_PRICE));
    Edit6->setText(convert::FloatToStr(M1.M1DISCOUNT));
    MaskEdit1->setText(picker_->byName() ? p.pro_name : p.pro_no);
    pickedText_ = MaskEdit1->text();
    DBEdit17->setText(M1.M1ATTRIB);
    DBEdit18->setText(M1.M1ATTRIB2);
    DBEdit19->setText(M1WARN_TERM);
    rememberFilledLine();
}

void Tmobile::showAvailable(double available)
{
    MHAVE = available;
    Edit1->setText(convert::FloatToStr(MHAVE));
    if (const QString balance = inScreenLanguage(BALANCE); !balance.isEmpty())
        Label15->setText(balance + convert::FloatToStr(MHAVE));
}

void Tmobile::DBGrid3CellClick()
{
    std::optional<Product> product = picker_->productAt(picker_->row());
    if (!product)
        return;
    TBPart_ = product;
    M1.M1ATTRIB = product->lot_default;
    Edit5->setText(QStringLiteral("1"));
    showProductPicture(product->pro_no);
    takeProduct(true);
}

void Tmobile::DBGrid3KeyPress()
{
    std::optional<Product> product = picker_->productAt(picker_->row());
    if (!product)
        return;
    TBPart_ = product;
    Edit5->setText(QStringLiteral("1"));
    showProductPicture(product->pro_no);
    takeProduct(false);
    DBEdit17->setFocus();
}

// The price follows the quantity: one that is no number is refused at its
// own Enter, as OK refuses it, and stays to be typed again.
void Tmobile::Edit5KeyPress()
{
    if (!lineNumberHeld(Edit5, Retry::OwnEnter))
        return;
    Edit5Exit();
    Edit7->setFocus();
}

void Tmobile::Edit5Exit()
{
    // The levels are those of the product the code field names once it is
    // looked up; until then the loaded product may be another. Left holding
    // no number, the quantity gives no price; OK names it.
    if (MaskEdit1->text().isEmpty() || MaskEdit1->text() != pickedText_ || !TBPart_ || M1.M1PRO_TYPE == 0)
        return;
    if (Nuvikfunc::holdsAmount(Edit5->text()))
        Edit10->setText(SCALE_PRICE(Edit5->text(), *TBPart_, levels_));
}

void Tmobile::Edit8KeyPress()
{
    DBEdit19->clear();
    Edit1->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("1"));
    Edit5->setFocus();
}

void Tmobile::searchByChanged()
{
    Label36->setText(picker_->byName() ? QStringLiteral("ชื่อสินค้า ") : QStringLiteral("รหัสสินค้า "));
}

bool Tmobile::freeTextLine() const
{
    return MaskEdit1->text() == QLatin1String(FREE_TEXT_CODE);
}

bool Tmobile::takeLineProduct()
{
    M1.M1PER_NO = QStringLiteral("00001");
    M1.M1FG_SEND = QStringLiteral("0");
    showLineMode();

    // What is posted is what the panel shows: a line typed by hand with its
    // name, or the product the code field names, looked up first when it was
    // typed over without Enter.
    const bool freeText = freeTextLine();
    if (freeText ? convert::Trim(Edit8->text()).isEmpty() : MaskEdit1->text().isEmpty()) {
        say(NOTHING_TO_POST);
        MaskEdit1->setFocus();
        return false;
    }
    return freeText || MaskEdit1->text() == pickedText_ || takeTypedProduct();
}

// The stock of the product for the lot on screen, as the post checks it; a
// line typed by hand and the room charge count none.
bool Tmobile::lineStockAllows()
{
    const QString counted = freeTextLine() || M1.M1PRO_TYPE == 0 || !TBPart_ ? QStringLiteral("0") : TBPart_->cut_stock;
    if (counted == QLatin1String("1"))
        showAvailable(availableStock(Database1, *TBPart_, DBEdit17->text(), MYMODE2 == Mode::Edit ? M1.M1AUTO : 0));
    if (stockCheck(convert::StrToFloat(Edit5->text()), MHAVE, counted))
        return true;
    // The quantity offered for typing over, as any refused number of the panel.
    refuseLineField(Edit5, thaiOrEnglish(QTY_NOT_ENOUGH));
    return false;
}

void Tmobile::postLine()
{
    const bool edited = MYMODE2 == Mode::Edit;
    const bool freeText = freeTextLine();
    LineEntry entry;
    entry.edit = edited;
    entry.line = M1;
    if (!edited)
        entry.line.M1INV_NO = T.TINV_NO;
    if (freeText) {
        entry.line.M1PRO_NO = MaskEdit1->text();
        entry.line.M1PRO_NAME = Edit8->text();
        entry.line.M1PRO_TYPE = 1;
    }
    entry.line.M1PRO_QTY = convert::StrToFloat(Edit5->text());
    entry.line.M1PRO_UNIT = Edit7->text();
    entry.line.M1UNIT_PRICE = convert::StrToFloat(Edit10->text());
    entry.line.M1DISCOUNT = convert::StrToFloat(Edit6->text());
    entry.line.M1ATTRIB = DBEdit17->text();
    entry.line.M1ATTRIB2 = DBEdit18->text();
    entry.M1WARN_TERM = DBEdit19->text();
    entry.TBPart = TBPart_.value_or(Product());
    const PostContext context{T.TINV_NO, HMPARAMETER, MTYPE_VAT, myVar::M_OF_NO};

    const std::optional<PostResult> posted =
        commit("line post", [&] { return POSTINVOICE(Database1, entry, context); });
    if (!posted)
        return;
    if (posted->notEnoughStock) {
        // Sold at another desk since the check.
        showAvailable(posted->available);
        refuseLineField(Edit5, thaiOrEnglish(QTY_NOT_ENOUGH));
        return;
    }
    afterLineChange(posted->totals);
    showSavedNotice();

    if (MYMODE2 == Mode::Add) {
        INIT_ADD();
        return;
    }
    closeLinePanel();
}

void Tmobile::afterLineChange(const Totals& totals)
{
    lines_ = OPEN_DETAIL(Database2, T.TINV_NO);
    showLines();
    T.TTOTAL = totals.MSUMNET;
    T.TDISCOUNT = totals.MSUMDISCOUNT;
    T.TTAX = totals.MSUMTAX;
    T.TSUM_TOTAL = totals.MGRANDTOTAL;
    MGRANDTOTAL = totals.MGRANDTOTAL;
    showTotals();
}

void Tmobile::Timer2Timer()
{
    savedNoticeEnded(!pickedText_.isEmpty());
}

void Tmobile::linePanelClosed()
{
    Edit8->setReadOnly(true);
}

void Tmobile::deleteChosenLine()
{
    const std::optional<LineDelete> deleted = commitConfirmed(thaiOrEnglish(CONFIRM_LINE_DELETE), "line delete", [this] {
        DataSource4DataChange();
        return deleteLine(Database1, T.TINV_NO, M1.M1AUTO, HMPARAMETER, MTYPE_VAT);
    });
    if (deleted && deleted->notEnoughStock)
        dialogs::showMessage(thaiOrEnglish(QTY_NOT_ENOUGH));
    else if (deleted)
        afterLineChange(deleted->totals);
}

// The room charge line and its price levels.
void Tmobile::Button21Click()
{
    const RoomCharge charge = roomChargeLine(Database2, T, language());
    M1 = charge.line;
    roomPrices_ = charge.prices;
    showStockFlag(false, &ROOM_STOCK_NOT_COUNTED);
    MaskEdit1->setText(M1.M1PRO_NO);
    pickedText_ = M1.M1PRO_NO;
    Edit8->setText(M1.M1PRO_NAME);
    Edit5->setText(convert::FloatToStr(M1.M1PRO_QTY));
    Edit5->setReadOnly(true);
    Edit7->setText(M1.M1PRO_UNIT);
    Edit1->setText(QStringLiteral("1"));
    Edit6->setText(QStringLiteral("0"));
    Edit10->setText(convert::FloatToStr(M1.M1UNIT_PRICE));
    MHAVE = 1;
    const QString prefix = inScreenLanguage(PRICE_BUTTON);
    if (roomPrices_.found && !prefix.isEmpty()) {
        for (int k = 0; k < 5; ++k)
            priceButtons_[k]->setText(prefix + QString::number(k + 1) + QStringLiteral(" ")
                                      + convert::FloatToStr(roomPrices_.acc_price[k]));
    }
    showPriceLevels(true);
    priceButtons_[0]->setFocus();
}

void Tmobile::showPriceLevels(bool on)
{
    Image2->setVisible(!on);
    Label20->setVisible(!on);
    Panel18->setVisible(on);
}

void Tmobile::priceButtonClick(int k)
{
    Edit10->setText(convert::FloatToStr(roomPrices_.acc_price[k]));
    showPriceLevels(false);
    Edit10->setFocus();
}

