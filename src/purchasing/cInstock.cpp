#include "purchasing/cInstock.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/cmain.h"
#include "core/myVar.h"
#include "core/users.h"
#include "documents/document_numbering.h"
#include "documents/stay_lines.h"
#include "documents/picked_party.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "purchasing/purchase_save.h"
#include "registries/register_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace cInstock {
QPointer<Tinstock> instock;
}

using namespace cInstock;
using platform::named;
using pascal::Currency;

namespace {

const captions::GridColumn DBGRID2_COLUMNS[] = {
    {"pro_no", {"รหัสสินค้า", "Product Id", "Product Id"}},
    {"pro_name", {"ชื่อสินค้า", "Product Name", "Product Name"}},
    {"attrib", {"รายละเอียด / SN", "Lot No - S/N", "Lot No - S/N"}},
    {"exp_date", {"วันสิ้นอายุ", "Expire", "Expire"}},
    {"pro_qty", {"จำนวน", "Qty", "Qty"}},
    {"pro_unit", {"หน่วยนับ", "Unit", "Unit"}},
    {"unit_price", {"ราคา/หน่วย", "Unit Price", "Unit Price"}},
    {"discount", {"ลด%", "Disc %", "Disc %"}},
    {"price", {"เป็นเงิน", "Price", "Price"}},
};
const captions::GridColumn DBGRID5_COLUMNS[] = {
    {"unit_price", {"ราคาเดิม", "Old Price", "ຮາຕາເດຶມ"}},
};
const captions::GridColumn DBGRID6_COLUMNS[] = {
    {"attrib", {"Serial Number (S/N)", "", ""}},
};

// The window caption by kind.
const captions::Texts CAPTION_KIND3 = {"ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย", "Buy No VAT  ",
                                       "%ື້ອສຶນຕ້າ ,ດຍຖາ!ີເຫມາຂ່າຍ  "};
const captions::Texts CAPTION_KIND4 = {"ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม",
                                       "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม",
                                       "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม"};

// Messages; "" where a language shows none. A refusal that the screen gave
// only in Thai and English shows the English text on a Lao screen.
const captions::Texts NO_DATA = {"ยังไม่ใส่ข้อมูล", "Not Entry Data", "ຍິງໄມ່ໃສ່ຊ້ອມຼລ"};
const captions::Texts BAD_DATE = {"ข้อมูล วันที่ ไม่ถูกต้อง ...", "Data Date Error ...",
                                  "Data Date Error ..."};
const captions::Texts NO_CREDIT = {"ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...", "Data Credit Error ...",
                                   "Data Credit Error ..."};
const captions::Texts BAD_CREDIT = {"กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้", "Credit incorrect...",
                                    "Credit incorrect..."};
const captions::Texts NO_STAFF = {"ข้อมูล พนักงาน ไม่ถูกต้อง ...", "Data Sales Error ...",
                                  "Data Sales Error ..."};
const captions::Texts NO_VENDOR = {"ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ ", "Sales incorrect...",
                                   "Sales incorrect..."};
const captions::Texts ADD_PRODUCT_HINT = {
    "กดปุ่มเพิ่มสินค้า (ด้านขวา)  หากต้องการเพิ่มสินค้าให้กับบิลใบนี้...",
    "Click Button Add Product (on right) To add Product in Bill...",
    "ກດປູ່ມເພຶ່ມສຶນຈ້າ ດ້ານຊວາ ຫາກຈ້ອງກາຮເພຶ່ມສຶນຈ້າໃຫ້ກິບບຶລໃບນີ້..."};
const captions::Texts NO_SEARCH_TEXT = {"ไม่มีรายการค้นหา...", "No Data...", "No Data..."};
// Asked in Thai whatever the screen language.
const captions::Texts CONFIRM_DELETE_DOCUMENT = {
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ",
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ", ""};
const char* const HAS_LINES = "มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...";
const captions::Texts NO_PRODUCT = {"ยังไม่ได้ใส่รายการสินค้า....", "No product data....",
                                    "No product data...."};
const captions::Texts QTY_NOT_ENOUGH = {"จำนวนไม่พอ...", "Quantity not enauge...",
                                        "Quantity not enauge..."};
const captions::Texts BAD_DUE_DATE = {"ข้อมูล วันครบกำหนดชำระ ไม่ถูกต้อง ...", "Due date error ...",
                                      "ຂໍ້ມູນ ວັນຄົບກຳນົດຊຳລະ ບໍ່ຖືກຕ້ອງ ..."};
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
const char* const GRADE_CAPTIONS[] = {"เกรด A", "เกรด B", "เกรด C", "เกรด D", "เกรด E"};

// A message given in Thai whatever the screen language.
void sayThai(const char* text)
{
    dialogs::showMessage(QString::fromUtf8(text));
}

// The credit-term entries of this screen in index order: the Thai texts on
// Thai and Lao screens, on English ones the spellings the due-date rule reads.
QStringList creditEntries(const QString& langque)
{
    QStringList entries;
    for (const Nuvikfunc::CreditTerm& term : Nuvikfunc::CREDIT_TERMS)
        entries << QString::fromUtf8(langque == QLatin1String("1") ? term.dueEnglish : term.thai);
    return entries;
}

// A plain decimal text of a fixed-point figure ("7", "250.5", "-3").
QString plain(Currency value)
{
    return pascal::FloatToStr(value.toDouble());
}

// The hourglass while a handler reads or writes, restored however it ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QVariant cInstock::LinesModel::data(const QModelIndex& index, int role) const
{
    static const QHash<QString, QString> masks = {{QStringLiteral("pro_qty"), QStringLiteral("#,##0.00")},
                                                  {QStringLiteral("unit_price"), QStringLiteral("###,#0.00")},
                                                  {QStringLiteral("price"), QStringLiteral("#,##0.00")}};
    const QString field = record().fieldName(index.column()).toLower();
    // Amounts stand right-aligned, their decimals one under another.
    if (role == Qt::TextAlignmentRole && (masks.contains(field) || field == QLatin1String("discount")))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    const auto mask = masks.constFind(field);
    return mask == masks.constEnd() ? value : pascal::FormatFloat(*mask, value.toDouble());
}

// ---------------------------------------------------------------------------
// Creation, activation, closing

void Tinstock::showField(QWidget* field, bool shown)
{
    field->setVisible(shown);
    if (auto* label = field->parentWidget()->findChild<QLabel*>(field->objectName() + QStringLiteral("Label")))
        label->setVisible(shown);
}

void Tinstock::formCreated()
{
    Timer1.setInterval(500);
    Timer1.start();
}

void Tinstock::firstActivation()
{
    HMPARAMETER = cmain::MPARAMETER;
    SWITCH_LANGQUE();

    const systemSettings::Row settings = readSettingsRow();
    MOF_NO = settingText(settings, "of_no");
    MHAVE_VAT = settingText(settings, "have_vat");
    MTYPE_VAT = settingText(settings, "type_vat");
    if (HMPARAMETER == 3 && MHAVE_VAT == QLatin1String("1"))
        HMPARAMETER = 4;
    else if (HMPARAMETER != 4)
        HMPARAMETER = 3;
    cmain::MPARAMETER = HMPARAMETER;
    SHOW_STAGE_MAIN(Mode::Normal);
    MOF_NO = pascal::Trim(MOF_NO);
    T.TOF_NO = MOF_NO;
    PROCESS_SUM_RECORD();
    MPOINTER_RECCORD = 0;
    MFG_STK = MOF_NO;

    // A folder delivered without the picture still opens the screen.
    const QPixmap picture(paths::nativePath(myVar::M_PATH + QStringLiteral("business.jpg")));
    Image1->setPixmap(picture);
    PageControl1->setCurrentWidget(TabSheet1);

    setWindowTitle(captions::caption(isKind4() ? CAPTION_KIND4 : CAPTION_KIND3, language()));
    SpeedButton10->setText(QStringLiteral("------"));
    SpeedButton7->setText(QStringLiteral("------"));
    Panel2->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: silver; }"));
    Panel3->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Label24, DBEdit6, Label50})
        w->setVisible(!isKind4());
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, Label60, Label62})
        w->setVisible(isKind4());

    SpeedButton9->hide();
    STATEBUTTON(4);
    Panel3->show();
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QStringLiteral("    "));

    GET_MASTER();
    enableForDocument();
    DBNavigator1->show();
    Panel2->show();
    PageControl1->show();
}

void Tinstock::SWITCH_LANGQUE()
{
    const QString langque = language();
    ComboBox1->clear();
    ComboBox1->addItems(creditEntries(langque));
    ComboBox1->setCurrentIndex(0);
    RadioGroup3->setItemIndex(0);
}

// ---------------------------------------------------------------------------
// Modes and button states

void Tinstock::showMode(Mode)
{
    ++stage_;
}

void Tinstock::refineButtons(bool entering)
{
    if (entering)
        enableNavigation(false);
    // The placeholders follow the kind the document screen activated last.
    SpeedButton10->setEnabled(!entering && (cmain::MPARAMETER == 1 || cmain::MPARAMETER == 2));
    SpeedButton7->setEnabled(!entering && cmain::MPARAMETER == 2);
}

void Tinstock::enableNavigation(bool enabled)
{
    for (QPushButton* b : {Button20, Button18, Button19, Button21, Button22})
        b->setEnabled(enabled);
}

void Tinstock::SWAP_EDIT()
{
    Edit2->setText(MCUST_NO);
    Edit3->setText(MCUST_NAME);
    Edit23->setText(MCUST_ATTN);
    Edit24->setText(MCUST_CARD);
    setVendorFields();
    showHeaderTexts({T.TINV_NO, T.TINV_DATE, T.TDUE_DATE, T.TREF_ORDER, T.TCUST_CRE, plain(T.TCUST_DISC)});
    ComboBox3->setText(MSALE_NAME);
}

void Tinstock::setVendorFields()
{
    Edit4->setText(MCUST_ADD1);
    Edit9->setText(MCUST_ADD2);
    Edit11->setText(MCUST_ADD4);
    Edit12->setText(MCUST_ZIP);
    Edit13->setText(MCUST_TEL);
    Edit14->setText(MCUST_FAX);
}

void Tinstock::SHOW_NO_DATA()
{
    say(NO_DATA);
}

// ---------------------------------------------------------------------------
// Toolbar

void Tinstock::clearVendor()
{
    MCUST_NO.clear();
    MCUST_NAME.clear();
    MCUST_ATTN.clear();
    MCUST_CARD.clear();
    MCUST_BIRTH.clear();
    MCUST_ADD1.clear();
    MCUST_ADD2.clear();
    MCUST_ADD4.clear();
    MCUST_ZIP.clear();
    MCUST_TEL.clear();
    MCUST_FAX.clear();
    MGROUP.clear();
    MCUST_CRE.clear();
    MCUST_DISC = Currency();
}

void Tinstock::startNewDocument(const QString& today)
{
    MSALE_NAME.clear();
    MSALE_NO.clear();
    MOLD_POINTER_RECCORD = MPOINTER_RECCORD;
    MPOINTER_RECCORD = MSUM_RECCORD;
    MSUM_RECCORD += 1;

    // A new document starts with no vendor: none of the previous one's values
    // may reach its header.
    clearVendor();
    Edit23->clear();
    Edit24->clear();
    ComboBox3->setText(myVar::M_USER_NAME);
    MSALE_NAME = myVar::M_USER_NAME;

    MDISC_MAIN_BATH = MSUMNET = MSUMDISCOUNT = MSUMTAX = MGRANDTOTAL = Currency();

    T = PurchaseHeader();
    T.TINV_DATE = today;
    T.TINV_TIME = pascal::TimeToStr(pascal::Time());
    T.TDUE_DATE = T.TINV_DATE;
    DBEdit4->setText(T.TINV_DATE);
    DBEdit1->setText(T.TINV_DATE);
    reloadLines(MRANDOM_INV_NO);

    T.TTAX_RATE = Currency::fromDouble(isKind4() ? 7 : 0);
    T.TOF_NO = myVar::M_OF_NO;
    T.TINV_NO = MRANDOM_INV_NO;
    T.TINV_TYPE = QString::number(HMPARAMETER);
    T.TFG_OK = 0;
    SpeedButton10->setEnabled(false);
    Edit2->setFocus();
}

void Tinstock::editBegun()
{
    ComboBox3->setFocus();
    // A document whose due date is typed by hand keeps it editable.
    DBEdit4->setReadOnly(ComboBox1->currentText() != QLatin1String("M"));
}

void Tinstock::undoEntering()
{
    // Add counted the new document in the series and stood on it.
    if (MYMODE == Mode::Add) {
        MPOINTER_RECCORD = MOLD_POINTER_RECCORD;
        MSUM_RECCORD -= 1;
    }
    PageControl1->setCurrentWidget(TabSheet1);
    openForBrowsing();
}

void Tinstock::openForBrowsing()
{
    enableNavigation(true);
}

void Tinstock::showAfterDiscard()
{
    OPEN_MASTER(MPOINTER_RECCORD);
    // A discarded first document of the series leaves nothing to show: not
    // its temporary number, not the vendor typed.
    if (q_master.rowCount() == 0)
        showNoDocument();
    enableForDocument();
    Edit2->setFocus();
}

void Tinstock::mousePressEvent(QMouseEvent* e)
{
    FormClick();
    QWidget::mousePressEvent(e);
}

void Tinstock::openPartyPicker()
{
    myVar::M_SUPPLY_ADD = QStringLiteral("1");
    vendorPickerStage_ = stage_;
    cRef_Supply_Sql::Ref_Supply_Sql = new TRef_Supply_Sql(this);
    cRef_Supply_Sql::Ref_Supply_Sql->show();
}

void Tinstock::Button26Click()
{
    myVar::M_SALE_ADD = QStringLiteral("1");
    staffPickerStage_ = stage_;
    cRef_Sale_Sql::Ref_Sale_Sql = new TRef_Sale_Sql(this);
    cRef_Sale_Sql::Ref_Sale_Sql->show();
}

void Tinstock::takeVendor(const cRef_Supply_Sql::PickedVendor& vendor)
{
    if (vendorPickerStage_ != stage_ || MYMODE == Mode::Normal)
        return;
    documents::takePickedContact(*this, vendor);
    Edit2->setText(MCUST_NO);
    Edit3->setText(MCUST_NAME);
    Edit24->setText(MCUST_CARD);
    setVendorFields();
    // The register finds the stored term only in the list of the screen
    // language; the term typed on a screen of the other language is found by
    // its text, as the typed vendor code finds it. The office shows as when
    // the document is loaded.
    const QSqlRecord row = cInstock::vendor(Database1, vendor.cust_no);
    MCUST_ATTN = row.value(QStringLiteral("cust_attn")).toString();
    Edit23->setText(MCUST_ATTN);
    ComboBox1->setCurrentIndex(vendor.creditIndex >= 0
                                   ? vendor.creditIndex
                                   : creditTermIndex(row.value(QStringLiteral("cust_cre")).toString()));
    CALCDUEDATE();
    // A VAT document takes no bill discount, however the vendor came.
    DBEdit6->setText(isKind4() ? QStringLiteral("0") : vendor.cust_disc);
}

void Tinstock::takeStaff(const cRef_Sale_Sql::PickedStaff& staff)
{
    if (staffPickerStage_ != stage_ || MYMODE == Mode::Normal)
        return;
    ComboBox3->setText(staff.salesperson);
    MSALE_NO = staff.MSALE_NO;
    MSALE_NAME = staff.MSALE_NAME;
}

// ---------------------------------------------------------------------------
// Document list, navigation and search

void Tinstock::PROCESS_SUM_RECORD()
{
    MSUM_RECCORD = countSeries(Database1, seriesKey());
}

void Tinstock::GET_MASTER()
{
    openList(seriesListSql(), {{QStringLiteral(":pkey"), seriesKey()}}, QString());
}

void Tinstock::OPEN_MASTER(int position)
{
    const WaitCursor wait;
    openList(seriesListSql() + QStringLiteral(" limit 1 offset :pposition "),
             {{QStringLiteral(":pkey"), seriesKey()}, {QStringLiteral(":pposition"), position}}, QString());
}

int Tinstock::openList(const QString& sql, const QVariantMap& params, const QString& invNo)
{
    q_master.setQuery(Database1.exec(sql, params));
    platform::fetchAll(q_master);
    // A fresh current row, so that the row opened always loads its document.
    DBNavigator1->setDataSource(nullptr);
    delete masterSelection;
    masterSelection = new QItemSelectionModel(&q_master, this);
    connect(masterSelection, &QItemSelectionModel::currentRowChanged, this, &Tinstock::Data_MasterDataChange);
    DBNavigator1->setDataSource(masterSelection);
    int row = q_master.rowCount() - 1;
    for (int r = 0; r < q_master.rowCount() && !invNo.isEmpty(); ++r) {
        if (q_master.record(r).value(0).toString().compare(invNo, Qt::CaseInsensitive) == 0) {
            row = r;
            break;
        }
    }
    if (row >= 0)
        masterSelection->setCurrentIndex(q_master.index(row, 0), QItemSelectionModel::ClearAndSelect);
    return row;
}

void Tinstock::Data_MasterDataChange()
{
    if (MYMODE == Mode::Add) {
        T.TINV_NO = MRANDOM_INV_NO;
        return;
    }
    if (MYMODE != Mode::Normal || !masterSelection)
        return;
    const int row = masterSelection->currentIndex().row();
    if (row < 0)
        return;
    const QString number = q_master.record(row).value(QStringLiteral("inv_no")).toString();
    QSqlQuery header = Database1.exec(QStringLiteral(" select * from order0  where inv_no = :pinv_no "),
                                      {{QStringLiteral(":pinv_no"), number}});
    if (!header.next())
        return;
    loadedHeader = header.record();
    T = readHeader(loadedHeader);
    reloadLines(T.TINV_NO);
    MSALE_NO = T.TSALE_NO;
    MSALE_NAME = T.TSALE_NAME;

    // The vendor's current register entry, empty when it is gone.
    const QSqlRecord supplier = vendor(Database1, T.TCUST_NO);
    takeVendorRecord(supplier);
    MCUST_ATTN = supplier.value(QStringLiteral("cust_attn")).toString();
    SWAP_EDIT();
    TOTAL_PRICE();
}

void Tinstock::reloadLines(const QString& invNo)
{
    Table4.setQuery(Database2.exec(linesSql(), {{QStringLiteral(":pinv_no"), invNo}}));
    platform::fetchAll(Table4);
    captions::arrangeColumns(DBGrid2, DBGRID2_COLUMNS, language());
    platform::fitColumns(DBGrid2, Table4.record().indexOf(QStringLiteral("pro_name")));
    if (Table4.rowCount() > 0)
        platform::setCurrentRow(DBGrid2, 0);
    else
        DataSource4DataChange();
}

void Tinstock::showDocument(const QString& invNo)
{
    PROCESS_SUM_RECORD();
    MPOINTER_RECCORD = std::max(0, openList(seriesListSql(), {{QStringLiteral(":pkey"), seriesKey()}}, invNo));
}

void Tinstock::Edit15KeyPress()
{
    search_->fill({searchSql(RadioGroup3->itemIndex(), false),
                   {{QStringLiteral(":pkey"), seriesKey()},
                    {QStringLiteral(":ppattern"), Edit15->text() + QLatin1Char('%')}}},
                  language());
    Button25->setFocus();
}

void Tinstock::Button25Click()
{
    if (Edit15->text().isEmpty()) {
        say(NO_SEARCH_TEXT);
        return;
    }
    {
        const WaitCursor wait;
        Edit15KeyPress();
    }
    DBGrid4->setFocus();
}

void Tinstock::Button24Click()
{
    const WaitCursor wait;
    search_->fill({searchSql(RadioGroup3->itemIndex(), true), {{QStringLiteral(":pkey"), seriesKey()}}}, language());
}

void Tinstock::loadFound(const QSqlRecord& found)
{
    // "<" and ">" go on from the document's place in the series.
    MPOINTER_RECCORD = positionInSeries(Database1, seriesKey(), found.value(QStringLiteral("inv_no")).toString());
    OPEN_MASTER(MPOINTER_RECCORD);
}

void Tinstock::Button20Click()
{
    MPOINTER_RECCORD = 0;
    OPEN_MASTER(0);
    Button21->setEnabled(true);
    Button19->setEnabled(true);
    Button18->setEnabled(false);
}

void Tinstock::Button18Click()
{
    MPOINTER_RECCORD -= 1;
    if (MPOINTER_RECCORD < 0) {
        MPOINTER_RECCORD = 0;
        Button18->setEnabled(false);
    } else {
        Button18->setEnabled(true);
        Button19->setEnabled(true);
    }
    const bool rows = q_master.rowCount() > 0;
    Button20->setEnabled(rows);
    Button21->setEnabled(rows);
    OPEN_MASTER(MPOINTER_RECCORD);
}

void Tinstock::Button19Click()
{
    if (MPOINTER_RECCORD < MSUM_RECCORD - 1) {
        MPOINTER_RECCORD += 1;
        Button19->setEnabled(true);
        Button18->setEnabled(true);
        OPEN_MASTER(MPOINTER_RECCORD);
    } else {
        Button19->setEnabled(false);
    }
}

void Tinstock::Button21Click()
{
    MPOINTER_RECCORD = MSUM_RECCORD - 1;
    OPEN_MASTER(MPOINTER_RECCORD);
    Button20->setEnabled(true);
    Button18->setEnabled(true);
    Button19->setEnabled(false);
}

void Tinstock::Button22Click()
{
    myVar::MOLD_INV_NO = pascal::Trim(DBEdit2->text());
    showDocument(myVar::MOLD_INV_NO);
}

// ---------------------------------------------------------------------------
// Header

void Tinstock::ComboBox1Click()
{
    if (MYMODE == Mode::Add || MYMODE == Mode::Edit) {
        MSALE_NAME = ComboBox3->text();
        MSALE_NO = DECODE_SALE_NO(MSALE_NAME);
        T.TSALE_NO = MSALE_NO;
        T.TSALE_NAME = MSALE_NAME;
        if (Nuvikfunc::VALIDTHAIDATE(T.TINV_DATE))
            CALCDUEDATE();
    }
    DBEdit4->setFocus();
}

void Tinstock::takeVendorRecord(const QSqlRecord& supplier)
{
    auto text = [&](const char* column) { return supplier.value(QString::fromLatin1(column)).toString(); };
    MCUST_NO = text("cust_no");
    MCUST_NAME = text("cust_name");
    MCUST_CARD = text("cust_card");
    MCUST_BIRTH = text("cust_birth");
    MGROUP = text("cust_group");
    MCUST_CRE = text("cust_cre");
    MCUST_ADD1 = text("cust_add1");
    MCUST_ADD2 = text("cust_add2");
    MCUST_ADD4 = text("cust_add4");
    MCUST_ZIP = text("cust_zip");
    MCUST_TEL = text("cust_tel");
    MCUST_FAX = text("cust_fax");
    MCUST_DISC = isKind4() ? Currency()
                           : Currency::fromDouble(supplier.value(QStringLiteral("cust_disc")).toDouble());
}

void Tinstock::lookUpPartyCode()
{
    lookUpTypedVendor();
}

// Looks the typed vendor code up; false (after its message) when no vendor
// has it.
bool Tinstock::lookUpTypedVendor()
{
    const QSqlRecord supplier = vendor(Database1, Edit2->text());
    takeVendorRecord(supplier);
    ComboBox3->setFocus();
    if (supplier.isEmpty()) {
        refuseUnknownParty();
        return false;
    }
    const int term = creditTermIndex(MCUST_CRE);
    T.TCUST_CRE = QString::number(term);
    T.TCUST_DISC = MCUST_DISC;
    ComboBox1->setCurrentIndex(term);
    if (Nuvikfunc::VALIDTHAIDATE(T.TINV_DATE))
        CALCDUEDATE();
    T.TREF_ORDER = MYMODE == Mode::Add ? QString() : loadedHeader.value(QStringLiteral("ref_bill")).toString();
    SWAP_EDIT();
    return true;
}

void Tinstock::DBEdit6KeyPress()
{
    if (MYMODE == Mode::Add || MYMODE == Mode::Edit)
        Button88->setFocus();
}

void Tinstock::ComboBox3Exit()
{
    ComboBox3->setStyleSheet(QStringLiteral("background: white;"));
}

void Tinstock::Timer1Timer()
{
    hideSavedNotice();
    MaskEdit1->clear();
}

void Tinstock::FormClick()
{
    MaskEdit1->clear();
}

bool Tinstock::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == ComboBox1 || watched == ComboBox1->lineEdit()) && isEnter(e)) {
        ComboBox1Click();
        return true;
    }
    if (watched == ComboBox3 && e->type() == QEvent::FocusOut)
        ComboBox3Exit();
    if (watched == MaskEdit1 && e->type() == QEvent::FocusIn)
        MaskEdit1Enter();
    return DocumentScreen::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// Totals

void Tinstock::TOTAL_PRICE()
{
    double discount = 0;
    MDISC_MAIN_BATH = Currency();
    if (!isKind4() && pascal::TryStrToFloat(DBEdit6->text(), discount))
        MDISC_MAIN_BATH = Currency::fromDouble(discount);
    const DocumentTotals totals = storedTotals(Database2, T.TINV_NO);
    MSUMNET = totals.MSUMNET;
    MSUMDISCOUNT = totals.MSUMDISCOUNT;
    MSUMTAX = totals.MSUMTAX;
    MGRANDTOTAL = totals.MGRANDTOTAL;
    showTotals();
}

DocumentTotals Tinstock::storedTotals(platform::Connection& db, const QString& invNo) const
{
    return cInstock::TOTAL_PRICE({HMPARAMETER, MTYPE_VAT, MDISC_MAIN_BATH, readLines(db, invNo)});
}

void Tinstock::showTotals()
{
    showTotalLabels({{Label55, MSUMNET.toDouble()},
                     {Label16, MSUMTAX.toDouble()},
                     {LabelGrandTotal, MGRANDTOTAL.toDouble()},
                     {Panel3, MGRANDTOTAL.toDouble()}},
                    {Label16, Label60, Label62}, isKind4());
}

// ---------------------------------------------------------------------------
// Header save

void Tinstock::Button88Click()
{
    if (!Nuvikfunc::VALIDTHAIDATE(DBEdit1->text())) {
        say(BAD_DATE);
        return;
    }
    if (ComboBox1->currentText().isEmpty()) {
        say(NO_CREDIT);
        return;
    }
    if (ComboBox3->text().isEmpty()) {
        say(NO_STAFF);
        return;
    }
    PageControl1->setCurrentWidget(TabSheet1);
    // A code typed without Enter is looked up now, so the header never takes
    // the vendor of another code.
    if (Edit2->text().isEmpty())
        clearVendor();
    else if (Edit2->text() != MCUST_NO && !lookUpTypedVendor())
        return;
    if (pascal::Trim(MCUST_NO).isEmpty()) {
        say(NO_VENDOR);
        return;
    }
    const int term = ComboBox1->currentIndex();
    if (term < 0 || ComboBox1->itemText(term) != ComboBox1->currentText()) {
        say(BAD_CREDIT);
        return;
    }
    const bool typedDueDate = ComboBox1->currentText() == QLatin1String("M");
    if (typedDueDate && !Nuvikfunc::VALIDTHAIDATE(DBEdit4->text())) {
        say(BAD_DUE_DATE);
        DBEdit4->setFocus();
        return;
    }
    if (!Nuvikfunc::VALIDFLOAT(DBEdit6->text()))
        return;
    MDISC_MAIN_BATH = isKind4() ? Currency() : Currency::fromDouble(pascal::StrToFloat(DBEdit6->text()));

    HeaderInput in;
    describeSave(in);
    in.MTYPE_VAT = MTYPE_VAT;
    in.header = T;
    in.header.TINV_DATE = DBEdit1->text();
    in.header.TCUST_NO = MCUST_NO;
    in.header.TCUST_NAME = MCUST_NAME;
    in.header.TCUST_CARD = MCUST_CARD;
    in.header.TSALE_NAME = ComboBox3->text();
    in.header.TSALE_NO = DECODE_SALE_NO(in.header.TSALE_NAME);
    in.header.TREF_ORDER = DBEdit3->text();
    in.header.TFG_OK = term == 0 ? 1 : 0;
    in.header.TCUST_CRE = QString::number(term);
    in.header.TCUST_DISC = MDISC_MAIN_BATH;
    in.header.TFG_BILL = 0;
    in.term = term;
    in.typedDueDate = typedDueDate;
    in.dueDateText = DBEdit4->text();

    const std::optional<PurchaseHeader> saved =
        saveHeader(in, [this](const HeaderInput& input) { return POST_MASTER(Database1, input); });
    if (!saved)
        return;
    const PurchaseHeader& h = *saved;

    T = h;
    browseSaved();
    showDocument(h.TINV_NO);
    if (in.add)
        say(ADD_PRODUCT_HINT);
}

// ---------------------------------------------------------------------------
// Deleting the document

void Tinstock::setUpDocumentDelete()
{
    // A document with lines is refused with this message.
    const auto refuseWithLines = [] {
        sayThai(HAS_LINES);
        return true;
    };
    // The delete and the counters are one transaction: a failure changed
    // nothing. A second question answered No still rewrites the counters.
    documentDelete_ = {
        false,
        &CONFIRM_DELETE_DOCUMENT,
        QString(),
        [this, refuseWithLines] { return Table4.rowCount() > 0 && refuseWithLines(); },
        [this, refuseWithLines](bool confirmedAgain) {
            const QString number = loadedHeader.value(QStringLiteral("inv_no")).toString();
            switch (cInstock::CANCELPRODUCT(Database1, confirmedAgain ? number : QString())) {
            case DocumentDelete::Deleted:
                return DeleteOutcome::Deleted;
            case DocumentDelete::HasLines:
                refuseWithLines();
                return DeleteOutcome::Refused;
            default:
                return DeleteOutcome::NotDeleted;
            }
        },
        [this](DeleteOutcome outcome) {
            if (outcome == DeleteOutcome::Deleted) {
                showDocument(QString());
                if (MSUM_RECCORD == 0)
                    showNoDocument();
            }
            STATEBUTTON(4);
            enableForDocument();
        }};
}

// Edit and the line buttons need a stored document: with none shown they
// would rewrite no header and add lines to no document.
void Tinstock::enableForDocument()
{
    const bool shown = !loadedHeader.isEmpty();
    SpeedButton4->setEnabled(shown);
    Panel9->setVisible(shown);
}

void Tinstock::showNoDocument()
{
    loadedHeader = QSqlRecord();
    T = PurchaseHeader();
    clearVendor();
    MSALE_NAME.clear();
    SWAP_EDIT();
    reloadLines(QString());
    MSUMNET = MSUMDISCOUNT = MSUMTAX = MGRANDTOTAL = Currency();
    showTotals();
}

// ---------------------------------------------------------------------------
// Line panel

namespace {

QString duplicateLotText(const QString& code, const QString& lot)
{
    if (myVar::M_LANGQUE == QLatin1String("0"))
        return QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ ") + code + QStringLiteral("  ") + lot
               + QStringLiteral(" ไม่สามารถบันทึกได้ ตรวจสอบด้วย... ");
    return QStringLiteral("Duplicate Lot-NO. or SN : ") + code + QStringLiteral("  ") + lot
           + QStringLiteral(" Cannot save... ");
}

Currency number(const QLineEdit* field)
{
    return Currency::fromDouble(pascal::StrToFloat(field->text()));
}

}  // namespace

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

namespace {

void showIndicator(QLabel* shape, QLabel* label, const char* colour, const captions::Texts& text)
{
    shape->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray; border-radius: 8px;")
                             .arg(QString::fromLatin1(colour)));
    label->setText(captions::caption(text, myVar::M_LANGQUE));
}

// The thresholds of the price levels; all 0 while the settings have no row
// of them yet.
cmobile::PriceLevels priceLevelsOrNone(platform::Connection& db)
{
    try {
        return cmobile::readPriceLevels(db);
    } catch (const platform::DbError& e) {
        if (e.fault() != platform::Fault::RowMissing)
            throw;
        return {};
    }
}

}  // namespace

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

    const cmobile::PriceLevels levels = priceLevelsOrNone(Database2);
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
    const QString code = picker_->currentCode();
    const std::optional<cmobile::Product> product = cmobile::productByCode(Database2, code);
    Edit7->setText(product ? product->pro_unit : QString());
    DBEdit19->setText(product ? product->warn_term : QString());
    MHAVE = BALANCE_STOCK(Database1, code, lotText(MFG_STK));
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
    const std::optional<cmobile::Product> product = picker_->productAt(row);
    if (!product)
        return;
    const cmobile::Product& p = *product;
    M1.M1PRO_NO = p.pro_no;
    M1.M1PRO_NAME = p.pro_name;
    M1.M1TAX_RATE = Currency::fromDouble(p.tax_rate);
    M1.M1TYPE_PRICE = p.type_price;

    const Currency thresholds[] = {MSCALE1, MSCALE2, MSCALE3, MSCALE4, MSCALE5};
    for (int i = 0; i < 5; ++i) {
        sellingPriceCaptions()[i]->setText(M1.M1TYPE_PRICE == QLatin1String("1")
                                               ? QString::fromUtf8(GRADE_CAPTIONS[i])
                                               : QStringLiteral("x ") + plain(thresholds[i]));
        sellingPriceFields()[i]->setText(QStringLiteral("0"));
    }

    const int lineRow = DBGrid2->currentIndex().row();
    const QSqlRecord stored = lineRow >= 0 ? Table4.record(lineRow) : QSqlRecord();
    if (MYMODE2 == Mode::Edit) {
        const LineRecord line = readLine(stored);
        M1.M1ATTRIB = line.M1ATTRIB;
        M1.M1PRO_UNIT = line.M1PRO_UNIT;
        M1.M1CUT_STOCK = line.M1CUT_STOCK;
        M1.M1PRO_QTY = line.M1PRO_QTY;
        M1.M1S_PRICE = Currency();
        M1.M1UNIT_PRICE = line.M1UNIT_PRICE;
        M1.M1PRO_SPRICE = line.M1PRO_SPRICE;
        M1.M1PRO_SP2 = line.M1PRO_SP2;
        M1.M1PRO_SP3 = line.M1PRO_SP3;
        M1.M1PRO_SP4 = line.M1PRO_SP4;
        M1.M1PRO_SP5 = line.M1PRO_SP5;
        M1.M1TYPE_PRICE = line.M1TYPE_PRICE;
        M1.M1DISCOUNT = line.M1DISCOUNT;
        M1.M1OF_NO = T.TOF_NO;
    } else {
        M1.M1ATTRIB.clear();
        M1.M1PRO_UNIT = p.pro_unit;
        M1.M1CUT_STOCK = p.cut_stock;
        M1.M1PRO_QTY = M1.M1PRO_NO == M_OLD_PRO_NO && !stored.isEmpty()
                           ? Currency::fromDouble(stored.value(QStringLiteral("pro_qty")).toDouble())
                           : Currency::fromDouble(1);
        M1.M1UNIT_PRICE = Currency::fromDouble(p.pro_bprice);
        M1.M1DISCOUNT = Currency();
        M1.M1OF_NO = myVar::M_OF_NO;
        M1.M1PRO_SPRICE = Currency::fromDouble(p.pro_sprice);
        M1.M1PRO_SP2 = Currency::fromDouble(p.pro_sp2);
        M1.M1PRO_SP3 = Currency::fromDouble(p.pro_sp3);
        M1.M1PRO_SP4 = Currency::fromDouble(p.pro_sp4);
        M1.M1PRO_SP5 = Currency::fromDouble(p.pro_sp5);
    }
    const Currency prices[] = {M1.M1PRO_SPRICE, M1.M1PRO_SP2, M1.M1PRO_SP3, M1.M1PRO_SP4, M1.M1PRO_SP5};
    for (int i = 0; i < 5; ++i)
        sellingPriceFields()[i]->setText(plain(prices[i]));
    if (M1.M1CUT_STOCK == QLatin1String("0"))
        showIndicator(Shape4, Label25, "white", NOT_UPDATE_STOCK);
    else
        showIndicator(Shape4, Label25, "blue", UPDATE_STOCK);
    MOLD_QTY = M1.M1PRO_QTY;
    if (MYMODE2 == Mode::Add || MYMODE2 == Mode::Edit) {
        MHAVE = Currency::fromDouble(p.pro_total) + BALANCE_STOCK(Database1, M1.M1PRO_NO, lotText(M1.M1ATTRIB));
        showStock();
    }
    Edit5->setText(plain(M1.M1PRO_QTY));
    Edit7->setText(M1.M1PRO_UNIT);
    Edit10->setText(pascal::FormatFloat(QStringLiteral("########0.00"), M1.M1UNIT_PRICE.toDouble()));
    Edit6->setText(plain(M1.M1DISCOUNT));
    Edit8->setText(M1.M1EXP_DATE);
    if (by == 0)
        MaskEdit1->setText(M1.M1PRO_NO);
    else if (by == 1)
        MaskEdit1->setText(M1.M1PRO_NAME);
    DBEdit17->setText(M1.M1ATTRIB);
    DBEdit18->setText(M1.M1ATTRIB2);
    DBEdit19->setText(p.warn_term);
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
    double value = 0;
    if (!pascal::TryStrToFloat(price->text(), value) || value < 0)
        value = 0;
    price->setText(plain(Currency::fromDouble(value)));
    if (field == 0 && MYMODE2 == Mode::Add) {
        for (QLineEdit* other : sellingPriceFields().mid(1))
            other->setText(price->text());
    }
}

bool Tinstock::takeLineProduct()
{
    if (MaskEdit1->text().isEmpty() || M1PICKED.isEmpty() || MaskEdit1->text() != pickedText) {
        say(NO_PRODUCT);
        return false;
    }
    return true;
}

// A receipt adds to the stock: only an edit that lowers it may leave too little.
bool Tinstock::lineStockAllows()
{
    MNEW_QTY = number(Edit5);
    if (MYMODE2 == Mode::Edit && editLeavesTooLittleStock(MOLD_QTY, MHAVE, MNEW_QTY)) {
        say(QTY_NOT_ENOUGH);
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
    line.M1WARN_DATE = Nuvikfunc::WARNDATE(Nuvikfunc::ETOT(pascal::Date()), DBEdit19->text());
    line.M1UNIT_PRICE = number(Edit10);
    line.M1DISCOUNT = number(Edit6);
    if (MUPSTOCK == QLatin1String("1"))
        line.M1STK_POST = Currency::fromDouble(2);
    line.M1PRO_SPRICE = number(Edit16);
    line.M1PRO_SP2 = number(Edit17);
    line.M1PRO_SP3 = number(Edit20);
    line.M1PRO_SP4 = number(Edit21);
    line.M1PRO_SP5 = number(Edit22);
    line.M1EXP_DATE = Edit8->text();
    line.M1S_PRICE = Currency();
    const LineAmounts amounts =
        lineAmounts(HMPARAMETER, MTYPE_VAT, {line.M1PRO_QTY, line.M1UNIT_PRICE, line.M1DISCOUNT, line.M1TAX_RATE});
    line.M1PRICE = amounts.price;
    line.M1TAX = amounts.tax;
    line.M1TOTAL = amounts.total;
    line.M1ATTRIB = DBEdit17->text();
    line.M1ATTRIB2 = DBEdit18->text();
    return line;
}

namespace {

// The posted document's row of the document list, found by its number.
const char* const POSTED_DOCUMENT_SQL =
    " select inv_no, inv_date, cust_name from order0 where inv_no = :pinv_no ";

}  // namespace

void Tinstock::postLine()
{
    if (MUPSTOCK == QLatin1String("0"))
        Edit1->setText(Edit5->text());
    const bool adding = MYMODE2 == Mode::Add;
    LineRecord line;
    const std::optional<LineRefusal> refusal = commit("line post", [&] {
        // An amount beyond the money range stops the post here.
        line = lineToPost();
        return cInstock::POSTINVOICE(Database1, HMPARAMETER, MTYPE_VAT, adding, line);
    });
    if (!refusal)
        return;
    if (*refusal == LineRefusal::DuplicateLot) {
        dialogs::showMessage(duplicateLotText(line.M1PRO_NO, line.M1ATTRIB));
        return;
    }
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
        for (int row = 0; row < Table4.rowCount(); ++row) {
            if (Table4.record(row).value(QStringLiteral("auto")).toInt() == line.M1AUTO) {
                platform::setCurrentRow(DBGrid2, row);
                break;
            }
        }
    }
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
