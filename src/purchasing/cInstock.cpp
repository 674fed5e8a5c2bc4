// The purchase window's own behaviour around the document: activation, the
// modes and button states, the toolbar with the vendor and staff pickers,
// the header, the totals, and saving or deleting the document.

#include "purchasing/cInstock.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/cmain.h"
#include "core/myVar.h"
#include "documents/picked_party.h"
#include "platform/amount_text.h"
#include "platform/controls.h"
#include "platform/date_field.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "purchasing/purchase_save.h"
#include "registries/register_widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace cInstock {
QPointer<Tinstock> instock;
}

using namespace cInstock;
using platform::Currency;

namespace {

// The window caption by kind.
const captions::Texts CAPTION_KIND3 = {"ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย", "Buy No VAT  ",
                                       "%ື້ອສຶນຕ້າ ,ດຍຖາ!ີເຫມາຂ່າຍ  "};
const captions::Texts CAPTION_KIND4 = {"ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม",
                                       "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม",
                                       "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม"};

// Messages; "" where a language shows none. A refusal that the screen gave
// only in Thai and English shows the English text on a Lao screen.
const captions::Texts NO_DATA = {"ยังไม่ใส่ข้อมูล", "Not Entry Data", "ຍິງໄມ່ໃສ່ຊ້ອມຼລ"};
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
// Asked in Thai whatever the screen language.
const captions::Texts CONFIRM_DELETE_DOCUMENT = {
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ",
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ", ""};

// The credit-term entries of this screen in index order: the Thai texts on
// Thai and Lao screens, on English ones the spellings the due-date rule reads.
QStringList creditEntries(const QString& langque)
{
    QStringList entries;
    for (const Nuvikfunc::CreditTerm& term : Nuvikfunc::CREDIT_TERMS)
        entries << QString::fromUtf8(langque == QLatin1String("1") ? term.dueEnglish : term.thai);
    return entries;
}

bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

const captions::Texts Tinstock::BAD_DATE = {"ข้อมูล วันที่ ไม่ถูกต้อง ...", "Data Date Error ...",
                                            "Data Date Error ..."};
const captions::Texts Tinstock::BAD_DUE_DATE = {"ข้อมูล วันครบกำหนดชำระ ไม่ถูกต้อง ...", "Due date error ...",
                                                "ຂໍ້ມູນ ວັນຄົບກຳນົດຊຳລະ ບໍ່ຖືກຕ້ອງ ..."};

// ---------------------------------------------------------------------------
// Creation, activation, closing

void Tinstock::showField(QWidget* field, bool shown)
{
    field->setVisible(shown);
    if (auto* label = field->parentWidget()->findChild<QLabel*>(field->objectName() + QStringLiteral("Label")))
        label->setVisible(shown);
}

QString Tinstock::plain(Currency value)
{
    return convert::FloatToStr(value.toDouble());
}

void Tinstock::firstActivation()
{
    noStaffText_ = &NO_STAFF;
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
    MOF_NO = convert::Trim(MOF_NO);
    T.TOF_NO = MOF_NO;
    PROCESS_SUM_RECORD();
    MPOINTER_RECCORD = 0;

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
    showVendor();
    Edit23->setText(MCUST_ATTN);
    Edit24->setText(MCUST_CARD);
    showHeaderTexts({T.TINV_NO, T.TINV_DATE, T.TDUE_DATE, T.TREF_ORDER, T.TCUST_CRE, plain(T.TCUST_DISC)});
    ComboBox3->setText(MSALE_NAME);
}

void Tinstock::showVendor()
{
    showParty({MCUST_NO, MCUST_NAME, MCUST_ADD1, MCUST_ADD2, MCUST_ADD4, MCUST_ZIP, MCUST_TEL, MCUST_FAX});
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
    T.TINV_TIME = convert::TimeToStr(convert::Time());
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

void Tinstock::showStoredDocument()
{
    showDocument(T.TINV_NO);
    enableForDocument();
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
    showVendor();
    Edit24->setText(MCUST_CARD);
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
    staffPicked();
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
    savedNoticeEnded(!M1PICKED.isEmpty());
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
    MDISC_MAIN_BATH = Currency();
    // From its digits, as the save reads it; what is no amount takes none.
    if (!isKind4())
        MDISC_MAIN_BATH = platform::amountFromText(DBEdit6->text()).value_or(Currency());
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
    showTotalAmounts({.net = MSUMNET.toDouble(), .tax = MSUMTAX.toDouble(), .grand = MGRANDTOTAL.toDouble()});
}

// ---------------------------------------------------------------------------
// Header save

void Tinstock::Button88Click()
{
    HeaderInput in;
    describeSave(in);
    in.MTYPE_VAT = MTYPE_VAT;
    const int term = ComboBox1->currentIndex();
    in.fields = {.dateText = DBEdit1->enteredText(),
                 .creditText = ComboBox1->currentText(),
                 .creditListed = term >= 0 && ComboBox1->itemText(term) == ComboBox1->currentText(),
                 .term = term,
                 .staffText = ComboBox3->text(),
                 .vendorCode = Edit2->text(),
                 .vendorShown = MCUST_NO,
                 .dueDateText = DBEdit4->enteredText(),
                 .discountText = DBEdit6->text()};
    in.header = T;
    in.header.TCUST_NAME = MCUST_NAME;
    in.header.TCUST_CARD = MCUST_CARD;
    in.header.TREF_ORDER = DBEdit3->text();
    in.loaded = readHeader(loadedHeader);

    const std::optional<SaveResult> saved =
        saveHeader(in, [this](const HeaderInput& input) { return POST_MASTER(Database1, input); });
    if (!saved)
        return;
    const SaveCheck check = saved->check;
    // These refusals show the main tab first; the others are said on the
    // tab the user is on.
    static constexpr SaveCheck ON_MAIN_TAB[] = {SaveCheck::VendorTyped, SaveCheck::NoVendor,
                                                SaveCheck::BadCreditTerm, SaveCheck::BadDueDate,
                                                SaveCheck::UnknownVendor};
    if (std::ranges::find(ON_MAIN_TAB, check) != std::end(ON_MAIN_TAB))
        PageControl1->setCurrentWidget(TabSheet1);
    if (check == SaveCheck::VendorTyped || check == SaveCheck::UnknownVendor) {
        // Looked up as Enter would (its term and discount shown; a vendor
        // gone is said so and its code emptied), then the save runs again on
        // what the fields show now.
        if (lookUpTypedVendor())
            Button88Click();
        return;
    }
    if (check == SaveCheck::NoVendor && Edit2->text().isEmpty())
        clearVendor();
    if (refusedSave(check, {{SaveCheck::BadDate, &BAD_DATE, DBEdit1},
                            {SaveCheck::NoCreditTerm, &NO_CREDIT, ComboBox1},
                            {SaveCheck::NoStaff, &NO_STAFF, ComboBox3},
                            {SaveCheck::NoVendor, &NO_VENDOR},
                            {SaveCheck::BadDueDate, &BAD_DUE_DATE, DBEdit4},
                            {SaveCheck::BadDiscount, &BILL_DISCOUNT_REFUSED, DBEdit6},
                            {SaveCheck::BadCreditTerm, &BAD_CREDIT}}))
        return;

    T = saved->saved;
    MDISC_MAIN_BATH = T.TCUST_DISC;
    browseSaved();
    showDocument(T.TINV_NO);
    if (in.add)
        say(ADD_PRODUCT_HINT);
}

// ---------------------------------------------------------------------------
// Deleting the document

void Tinstock::setUpDocumentDelete()
{
    // The delete and the counters are one transaction: a failure changed
    // nothing. A second question answered No still rewrites the counters.
    documentDelete_ = {
        false,
        &CONFIRM_DELETE_DOCUMENT,
        QString(),
        [this] { return Table4.rowCount() > 0 && deleteRefused(DOCUMENT_HAS_LINES); },
        [this](bool confirmedAgain) {
            const QString number = loadedHeader.value(QStringLiteral("inv_no")).toString();
            switch (cInstock::CANCELPRODUCT(Database1, confirmedAgain ? number : QString())) {
            case DocumentDelete::Deleted:
                return DeleteOutcome::Deleted;
            case DocumentDelete::HasLines:
                deleteRefused(DOCUMENT_HAS_LINES);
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
