// The purchase window's line panel: the working line with its product,
// stock and selling prices, the lots and earlier prices of a product, and
// the steps of posting and deleting a line.

#include "purchasing/cInstock.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/myVar.h"
#include "documents/document_rules.h"
#include "platform/amount_text.h"
#include "platform/controls.h"
#include "platform/date_field.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "purchasing/purchase_lines.h"
#include "purchasing/purchase_save.h"
#include "registries/register_rules.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

using namespace cInstock;
using platform::Currency;

namespace {

const captions::GridColumn DBGRID5_COLUMNS[] = {
    {"unit_price", {"ราคาเดิม", "Old Price", "ຮາຕາເດຶມ"}},
};
const captions::GridColumn DBGRID6_COLUMNS[] = {
    {"attrib", {"Serial Number (S/N)", "", ""}},
};

// Messages; "" where a language shows none. A refusal that the screen gave
// only in Thai and English shows the English text on a Lao screen.
const captions::Texts NO_PRODUCT = {"ยังไม่ได้ใส่รายการสินค้า....", "No product data....",
                                    "No product data...."};
const captions::Texts QTY_NOT_ENOUGH = {"จำนวนไม่พอ...", "Quantity not enauge...",
                                        "Quantity not enauge..."};
const captions::Texts DELETE_STOCK = {"Product not enought ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... ",
                                      "Cannot Delete... Product not enought.",
                                      "Product not enought ໄມ່ສາມາຮຸລບໄດ້ ຂຳນວນທີ່ເຫລືອໄມ່ພອ"};
const captions::Texts CONFIRM_LINE_DELETE = {"ต้องการลบข้อมูลนี้ ?", "Confirm Delete ?", "ຍືນຍິນກາຮລບ ?"};
const captions::Texts LINE_DELETED = {"ลบรายการแล้ว...", "Deleted...", "Deleted..."};
const captions::Texts LINE_DELETE_FAILED = {"ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่...",
                                            "Not Complete ... Try again.", "Not Complete ... Try again."};
const captions::Texts UPDATE_STOCK = {"<Update Stock>", "<Update Stock>", "<Update Stock>"};
const captions::Texts NOT_UPDATE_STOCK = {"<Not Update Stock>", "<Not Update Stock>", "<Not Update Stock>"};
const captions::Texts LOTS_OPEN = {"เปิด Lot-S/N", "Open Lot-S/N", ""};
const captions::Texts LOTS_CLOSE = {"ปิด Lot-S/N", "Close Lot-S/N", ""};
const char* const ENTER_EXIT = "Enter Exit";

// The posted document's row of the document list, found by its number.
const char* const POSTED_DOCUMENT_SQL =
    " select inv_no, inv_date, cust_name from order0 where inv_no = :pinv_no ";

QString duplicateLotText(const QString& code, const QString& lot)
{
    if (myVar::M_LANGQUE == QLatin1String("0"))
        return QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ ") + code + QStringLiteral("  ") + lot
               + QStringLiteral(" ไม่สามารถบันทึกได้ ตรวจสอบด้วย... ");
    return QStringLiteral("Duplicate Lot-NO. or SN : ") + code + QStringLiteral("  ") + lot
           + QStringLiteral(" Cannot save... ");
}

// A typed amount, read from its digits: through a double an amount from 1e11
// up would lose its last decimals. What it does not take, the double reading
// refuses with its own error (no number, or beyond the money range).
Currency number(const QLineEdit* field)
{
    if (const std::optional<Currency> amount = platform::amountFromText(field->text()))
        return *amount;
    return Currency::fromDouble(convert::StrToFloat(field->text()));
}

void showIndicator(QLabel* shape, QLabel* label, const char* colour, const captions::Texts& text)
{
    shape->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray; border-radius: 8px;")
                             .arg(QString::fromLatin1(colour)));
    label->setText(captions::caption(text, myVar::M_LANGQUE));
}

// The thresholds of the price levels; all 0 while the settings have no row
// of them yet.
documents::PriceLevels priceLevelsOrNone(platform::Connection& db)
{
    try {
        return documents::readPriceLevels(db);
    } catch (const platform::DbError& e) {
        if (e.fault() != platform::Fault::RowMissing)
            throw;
        return {};
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The working line: product, stock and selling prices

QList<QLineEdit*> Tinstock::sellingPriceFields() const
{
    return {Edit16, Edit17, Edit20, Edit21, Edit22};
}

QList<QLabel*> Tinstock::sellingPriceCaptions() const
{
    return {Label59, Label61, Label63, Label65, Label66};
}

void Tinstock::showUpdateStock(bool update)
{
    MUPSTOCK = update ? QStringLiteral("1") : QStringLiteral("0");
}

void Tinstock::showStock()
{
    Edit1->setText(plain(MHAVE));
}

void Tinstock::emptyWorkingLine()
{
    // The expiry typed for the last line stays for the next one.
    const QString expiry = M1.M1EXP_DATE;
    M1 = LineRecord();
    M1.M1INV_NO = T.TINV_NO;
    M1.M1PRO_QTY = Currency::fromDouble(1);
    M1.M1EARN = Currency::fromDouble(1);
    M1.M1V_STATUS = QStringLiteral("0");
    M1.M1CUT_STOCK = QStringLiteral("0");
    M1.M1EXP_DATE = expiry;
    M1PICKED.clear();
}

void Tinstock::showProductList()
{
    Panel8->show();
    DBGrid6->hide();
    Panel18->hide();
    if (picker_->searchByCode())
        RadioGroup1Click();
    Button12->setEnabled(true);
    M_OLD_PRO_NO = M1.M1PRO_NO;
    M1PICKED.clear();

    const documents::PriceLevels levels = priceLevelsOrNone(Database2);
    const double scales[] = {levels.SCALE1, levels.SCALE2, levels.SCALE3, levels.SCALE4, levels.SCALE5};
    Currency* thresholds[] = {&MSCALE1, &MSCALE2, &MSCALE3, &MSCALE4, &MSCALE5};
    for (int i = 0; i < 5; ++i) {
        *thresholds[i] = Currency::fromDouble(scales[i]);
        sellingPriceCaptions()[i]->setText(QStringLiteral("x ") + plain(*thresholds[i]));
        sellingPriceFields()[i]->setText(QStringLiteral("0"));
    }
    if (!picker_->loaded())
        picker_->reload();
    picker_->locateCode(M1.M1PRO_NO);

    MaskEdit1->setEnabled(true);
    MaskEdit1Label->setEnabled(true);
    Edit1->setEnabled(true);
    Edit1->setText(QStringLiteral("1"));
}

void Tinstock::showEditedLine()
{
    AFTER_QUERY();
}

void Tinstock::startNewLine()
{
    // No product is chosen yet: the list only stands on its first row, for
    // Enter, and none of its stock is shown.
    MHAVE = Currency();
    showStock();
}

void Tinstock::countStock()
{
    showUpdateStock(true);
    showIndicator(Shape4, Label25, "blue", UPDATE_STOCK);
}

// What was typed searched the column the switch left.
void Tinstock::searchByChanged()
{
    MaskEdit1->clear();
}

void Tinstock::AFTER_QUERY()
{
    const int row = picker_->row();
    if (row < 0)
        return;
    const int by = picker_->searchedBy();
    MaskEdit1->setText(picker_->searchedAt(row));
    const std::optional<documents::Product> product = picker_->productAt(row);
    if (!product)
        return;
    // An edited line keeps its stored figures, wherever the grid has moved
    // since the panel opened on it.
    const int lineRow = MYMODE2 == Mode::Edit ? rowOfLine(M1.M1AUTO) : DBGrid2->currentIndex().row();
    const PickInput in{.lineMode = MYMODE2,
                       .working = M1,
                       .shownLine = lineRow >= 0 ? std::optional(readLine(Table4.record(lineRow))) : std::nullopt,
                       .oldProNo = M_OLD_PRO_NO,
                       .documentOfNo = T.TOF_NO,
                       .officeNo = myVar::M_OF_NO,
                       .thresholds = {MSCALE1, MSCALE2, MSCALE3, MSCALE4, MSCALE5}};
    // The stock shown sums every purchase of the product: one beyond the
    // money range (a file from before posts were bounded) is told and the
    // product not taken.
    const std::optional<PickedLine> taken =
        commit("product pick", [&] { return takeProduct(Database1, *product, in); });
    if (!taken)
        return;
    const PickedLine& picked = *taken;
    M1 = picked.line;
    const Currency prices[] = {M1.M1PRO_SPRICE, M1.M1PRO_SP2, M1.M1PRO_SP3, M1.M1PRO_SP4, M1.M1PRO_SP5};
    for (int i = 0; i < 5; ++i) {
        sellingPriceCaptions()[i]->setText(picked.priceCaptions[size_t(i)]);
        sellingPriceFields()[i]->setText(plain(prices[i]));
    }
    if (picked.countsStock)
        showIndicator(Shape4, Label25, "blue", UPDATE_STOCK);
    else
        showIndicator(Shape4, Label25, "white", NOT_UPDATE_STOCK);
    MOLD_QTY = M1.M1PRO_QTY;
    if (picked.available) {
        MHAVE = *picked.available;
        showStock();
    }
    Edit5->setText(plain(M1.M1PRO_QTY));
    Edit7->setText(M1.M1PRO_UNIT);
    Edit10->setText(convert::FormatFloat(QStringLiteral("########0.00"), M1.M1UNIT_PRICE.toDouble()));
    Edit6->setText(plain(M1.M1DISCOUNT));
    Edit8->setText(M1.M1EXP_DATE);
    if (by == 0)
        MaskEdit1->setText(M1.M1PRO_NO);
    else if (by == 1)
        MaskEdit1->setText(M1.M1PRO_NAME);
    DBEdit17->setText(M1.M1ATTRIB);
    DBEdit18->setText(M1.M1ATTRIB2);
    DBEdit19->setText(product->warn_term);
    M1PICKED = M1.M1PRO_NO;
    pickedText = MaskEdit1->text();
}

void Tinstock::DBGrid3KeyPress()
{
    dialogs::showMessage(QString::fromLatin1(ENTER_EXIT));
    if (picker_->searchByCode())
        RadioGroup1Click();
    MaskEdit1->setText(picker_->currentCode());
    AFTER_QUERY();
    DBEdit17->setFocus();
}

void Tinstock::DBGrid3CellClick()
{
    const int row = picker_->row();
    if (row >= 0 && picker_->searchedBy() != 2)
        MaskEdit1->setText(picker_->searchedAt(row));
    AFTER_QUERY();
    DBEdit17->setFocus();
}

void Tinstock::MaskEdit1KeyPress()
{
    if (MaskEdit1->text().isEmpty()) {
        REFRESHSTOCK();
        return;
    }
    if (picker_->locateTyped(MaskEdit1->text()))
        MaskEdit1->setText(picker_->searchedAt(picker_->row()));
    AFTER_QUERY();
    DBEdit17->setFocus();
}

void Tinstock::REFRESHSTOCK()
{
    M1PICKED.clear();
    DBGrid3->setEnabled(false);
    showField(Edit1, false);
    DBEdit19->hide();
    Label12->hide();
    Edit7->clear();
    Edit7->setReadOnly(false);
    Edit1->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    showUpdateStock(false);
    showIndicator(Shape4, Label25, "red", NOT_UPDATE_STOCK);
}

void Tinstock::Edit5KeyPress()
{
    if (MUPSTOCK == QLatin1String("1"))
        Edit10->setFocus();
    else
        Edit7->setFocus();
}

void Tinstock::sellingPriceExit(int field)
{
    QLineEdit* price = sellingPriceFields()[field];
    if (price->text().isEmpty())
        SHOW_NO_DATA();
    // What is no number or below none becomes 0; an amount beyond the money
    // range is named by its label in the screen's number message first, as
    // OK names a refused line field.
    double value = 0;
    Currency amount;
    if (!convert::TryStrToFloat(price->text(), value) || value < 0) {
        amount = Currency();
    } else if (!Nuvikfunc::holdsAmount(price->text())) {
        dialogs::showMessage(registers::badNumberMessage(platform::buddyCaption(price)));
        amount = Currency();
    } else {
        amount = number(price);
    }
    price->setText(plain(amount));
    if (field == 0 && MYMODE2 == Mode::Add) {
        for (QLineEdit* other : sellingPriceFields().mid(1))
            other->setText(price->text());
    }
}

// ---------------------------------------------------------------------------
// Posting and deleting a line

bool Tinstock::takeLineProduct()
{
    if (MaskEdit1->text().isEmpty() || M1PICKED.isEmpty() || MaskEdit1->text() != pickedText) {
        say(NO_PRODUCT);
        return false;
    }
    return true;
}

// An edit lowering the line of a product that counts stock is checked
// against the figure the panel shows; the post checks the product's whole
// stock and every lot again inside its write, a new line below zero
// included.
bool Tinstock::lineStockAllows()
{
    MNEW_QTY = number(Edit5);
    if (MYMODE2 == Mode::Edit && M1.M1CUT_STOCK == QLatin1String("1")
        && !stockAllowsTaking(MHAVE, MOLD_QTY - MNEW_QTY)) {
        // The quantity offered for typing over, as any refused number of the panel.
        refuseLineField(Edit5, refusalText(QTY_NOT_ENOUGH));
        return false;
    }
    return true;
}

LineRecord Tinstock::lineToPost() const
{
    LineRecord line = M1;
    if (MYMODE2 == Mode::Add) {
        // What the panel does not show starts as a new line's, never as the
        // values of the line the list stands on.
        line.M1EARN = Currency::fromDouble(1);
        line.M1V_STATUS = QStringLiteral("0");
        line.M1FG_BILL = 0;
        line.M1P_BILL.clear();
        line.M1STK_POST = Currency();
        line.M1OF_NO = myVar::M_OF_NO;
    } else {
        line.M1OF_NO = T.TOF_NO;
    }
    line.M1INV_NO = T.TINV_NO;
    line.M1INV_DATE = T.TINV_DATE;
    line.M1INV_TIME = T.TINV_TIME;
    line.M1CUST_NO = MCUST_NO;
    line.M1PRO_QTY = number(Edit5);
    line.M1PRO_UNIT = Edit7->text();
    line.M1WARN_DATE = Nuvikfunc::WARNDATE(Nuvikfunc::ETOT(convert::Date()), DBEdit19->text());
    line.M1UNIT_PRICE = number(Edit10);
    line.M1DISCOUNT = number(Edit6);
    if (MUPSTOCK == QLatin1String("1"))
        line.M1STK_POST = Currency::fromDouble(2);
    line.M1PRO_SPRICE = number(Edit16);
    line.M1PRO_SP2 = number(Edit17);
    line.M1PRO_SP3 = number(Edit20);
    line.M1PRO_SP4 = number(Edit21);
    line.M1PRO_SP5 = number(Edit22);
    line.M1EXP_DATE = Edit8->enteredText();
    line.M1S_PRICE = Currency();
    line.M1ATTRIB = DBEdit17->text();
    line.M1ATTRIB2 = DBEdit18->text();
    return line;
}

void Tinstock::postLine()
{
    if (MUPSTOCK == QLatin1String("0"))
        Edit1->setText(Edit5->text());
    const bool adding = MYMODE2 == Mode::Add;
    LineRecord entered;
    const std::optional<LinePost> post = commit("line post", [&] {
        // An amount beyond the money range stops the post here.
        entered = lineToPost();
        return cInstock::POSTINVOICE(Database1, HMPARAMETER, MTYPE_VAT, adding, entered);
    });
    if (!post)
        return;
    if (post->refusal == LineRefusal::DuplicateLot) {
        dialogs::showMessage(duplicateLotText(entered.M1PRO_NO, entered.M1ATTRIB));
        return;
    }
    if (post->refusal == LineRefusal::NotEnoughStock) {
        // Sold at another desk since the panel showed the stock.
        MHAVE = post->available;
        showStock();
        refuseLineField(Edit5, refusalText(QTY_NOT_ENOUGH));
        return;
    }
    const LineRecord& line = post->posted;
    M1 = line;
    MaskEdit1->clear();
    M1PICKED.clear();
    DBEdit17->clear();
    Button22->setEnabled(true);
    // The series is counted again (another desk may have added documents)
    // and the posted document found by its number; only its own row is read
    // again, not the whole series.
    myVar::MOLD_INV_NO = line.M1INV_NO;
    PROCESS_SUM_RECORD();
    MPOINTER_RECCORD = positionInSeries(Database1, seriesKey(), line.M1INV_NO);
    openList(QString::fromLatin1(POSTED_DOCUMENT_SQL), {{QStringLiteral(":pinv_no"), line.M1INV_NO}},
             line.M1INV_NO);
    if (adding) {
        // The panel waits for the next product.
        MaskEdit1->setFocus();
    } else {
        // The edited line stays the current one, so a second post changes it
        // again.
        platform::setCurrentRow(DBGrid2, rowOfLine(line.M1AUTO));
    }
}

int Tinstock::rowOfLine(int autoNo) const
{
    for (int row = 0; row < Table4.rowCount(); ++row) {
        if (Table4.record(row).value(QStringLiteral("auto")).toInt() == autoNo)
            return row;
    }
    return -1;
}

void Tinstock::DataSource4DataChange()
{
    const int row = DBGrid2->currentIndex().row();
    M1 = row >= 0 ? readLine(Table4.record(row)) : LineRecord();
}

void Tinstock::deleteChosenLine()
{
    const LineRecord line = readLine(Table4.record(DBGrid2->currentIndex().row()));
    if (!lineMayBeDeleted(Database1, line)) {
        say(DELETE_STOCK);
        return;
    }
    const QString invNo = T.TINV_NO;
    const std::optional<LineRefusal> refusal =
        commitConfirmed(captions::message(CONFIRM_LINE_DELETE, language()), "line delete",
                        [&] { return DELETE_LINE(Database1, HMPARAMETER, MTYPE_VAT, invNo, line); },
                        captions::message(LINE_DELETE_FAILED, language()));
    if (!refusal)
        return;
    if (*refusal == LineRefusal::NotEnoughStock) {
        say(DELETE_STOCK);
        return;
    }
    reloadLines(invNo);
    TOTAL_PRICE();
    say(LINE_DELETED);
}

// ---------------------------------------------------------------------------
// Lots and earlier prices of a product

void Tinstock::SHOW_SERIAL(const QString& proNo, const QString&)
{
    list_serial.setQuery(Database1.exec(lotsSql(), {{QStringLiteral(":qpro_no"), proNo}}));
    platform::fetchAll(list_serial);
    captions::arrangeColumns(DBGrid6, DBGRID6_COLUMNS, language());
    platform::setCurrentRow(DBGrid6, 0);
}

void Tinstock::Button12Click()
{
    Panel18->show();
    DBGrid6->hide();
    const QString code = picker_->currentCode();
    Query_Old.setQuery(Database1.exec(earlierPricesSql(), {{QStringLiteral(":ppro_no"), code},
                                                           {QStringLiteral(":pcust_no"), MCUST_NO}}));
    platform::fetchAll(Query_Old);
    captions::arrangeColumns(DBGrid5, DBGRID5_COLUMNS, language());
    platform::setCurrentRow(DBGrid5, 0);
    Button14->setEnabled(Query_Old.rowCount() > 0);
}

void Tinstock::Button14Click()
{
    const int row = DBGrid5->currentIndex().row();
    if (row >= 0)
        Edit10->setText(plain(Currency::fromDouble(Query_Old.record(row).value(0).toDouble())));
    Panel18->hide();
    Edit10->setFocus();
}

void Tinstock::Button13Click()
{
    Panel18->hide();
}

void Tinstock::Button23Click()
{
    Panel18->hide();
    SHOW_SERIAL(picker_->currentCode(), QString());
    if (MYMODE2 != Mode::Add) {
        for (int lot = 0; lot < list_serial.rowCount(); ++lot) {
            if (list_serial.record(lot).value(0).toString().compare(M1.M1ATTRIB, Qt::CaseInsensitive) == 0) {
                platform::setCurrentRow(DBGrid6, lot);
                break;
            }
        }
    }
    const bool show = DBGrid6->isHidden();
    DBGrid6->setVisible(show);
    const QString caption = captions::message(show ? LOTS_CLOSE : LOTS_OPEN, language());
    if (!caption.isEmpty())
        Button23->setText(caption);
    if (show)
        DBGrid6->setFocus();
}
