#include "documents/cmobile.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/cmain.h"
#include "core/myVar.h"
#include "core/systemSettings.h"
#include "core/users.h"
#include "documents/cfprndo4s.h"
#include "documents/cguest_bill.h"
#include "documents/document_numbering.h"
#include "documents/picked_party.h"
#include "documents/stay_save.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/pascal.h"
#include "registries/register_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <functional>

namespace cmobile {
QPointer<Tmobile> mobile;

// The nights label: a prefix, the count and a suffix. Where a writer leaves
// a language's label as it was, its texts are "".
struct NightsTexts {
    captions::Texts prefix;
    captions::Texts suffix;
};
}  // namespace cmobile

using namespace cmobile;
using platform::named;

namespace {

// Captions, one row per control: Thai (the design text), English, Lao. A Lao
// text " " leaves the control without a caption on a Lao screen.
const captions::Row CAPTIONS[] = {
    {"", {" การเข้าพัก - บริการ ", "Room Service", "ການເຂ້າພັກ"}},
    // Toolbar.
    {"SpeedButton1", {"เ&พิ่ม", "Add", "ເພຶ່ມບຶລ"}},
    {"SpeedButton4", {"แ&ก้ไข", "Edit", "ແກ້ໄຂ"}},
    {"SpeedButton3", {"ลบ", "Delete", "ລົບ"}},
    {"SpeedButton5", {"ค้นหา", "Search", "Search"}},
    {"SpeedButton2", {"เ&ลิก", "Exit", "Exit"}},
    {"Button5", {"พิมพ์ใบเสร็จ", "Recieve", "ໃບເສັດຮັບເງິນ"}},
    {"Button33", {"ใบเข้าพัก", "CheckIn", "ໃບເຂ້າພັກ"}},
    {"Button14", {"ใบแจ้งหนี้(3)", "Billing Note", "ໃບແຈ້ງຫນີ້"}},
    {"Button20", {"รับเงิน / ปิดบัญชี(2)", "Paid/Check Out", "Paid/Check Out"}},
    // Working tab.
    {"Button88", {"บัน&ทึก", "Save", "Save"}},
    {"SpeedButton6", {"ไ&ม่บันทึก", "Cancel", "Cancel"}},
    {"Button10", {"เพิ่ม", "Add", "Add"}},
    {"Button23", {"ตรวจสอบว่าจองหรือไม่", "Check Booking", "Check Booking"}},
    {"Button13", {"ปรับสถานะ", "Edit Status", "Edit Status"}},
    {"BitBtn4", {"ชื่อ", "ID.", "ID."}},
    {"BitBtn1", {"เพิ่&ม", "Add Product", "ເພິ່ມສິນຄ້າ"}},
    {"BitBtn3", {"แก้ไ&ข", "Edit", "ແກ້ໄຂ"}},
    {"BitBtn2", {"ลบ", "Delete", "ລົບ"}},
    {"Label63", {"ห้อง", "Room ID.", "ເລກຫ້ອງ"}},
    {"Label77", {"ชื่อห้อง", "Room name", "ຊື່ຫ້ອງ"}},
    {"Label80", {"ประเภท", "Room Type", "Type"}},
    {"Label49", {"คืนวันที่", "Start Night", "ຕັ້ງແຕ່ "}},
    {"Label83", {"ถึง", "To", " "}},
    {"Label68", {"คืนวันที่", "End Night", "ເຖິງ"}},
    {"Label72", {"หมายเหตุ", "Remark", "Remark"}},
    {"Label6", {"พนักงานขาย", "Staff", "ພນງ."}},
    {"Label8", {"อ้างถึง", "Reference", "Reference"}},
    {"Label82", {"ผ่านตัวแทน", "Tour", "Tour"}},
    {"Label24", {"ส่วนลดรวม", "Total Discount", "Total Discount"}},
    {"Label17", {"รหัสลูกค้า", "Cust ID.", "ລະຫັດລຼກຄ້າ"}},
    {"Label2", {"ชื่อลูกค้า ", "Cust name", "ຊື່ລຼກຄ້າ"}},
    {"Label31", {"       ที่อยู่", "Address", "ທີ່ຍູ່"}},
    {"Label32", {"   จังหวัด", "Province", " "}},
    {"Label33", {"รหัสไปรษณีย์", "Post Code", "Post Code"}},
    {"Label34", {"       โทร.", "Tel.", "Tel."}},
    {"Label35", {"โทร. / Fax", "Fax.", "Fax."}},
    {"Label29", {"รายการสินค้า/บริการ", "Description", "Description"}},
    {"Label3", {"ใบสำคัญเลขที่", "Bill NO.", "ເລກບຶລ"}},
    {"Label5", {"วันที่", "Bill Date", "ວັນທີ່"}},
    {"Label7", {"การชำระเงิน", "Term", "ກຳຫນດຂາຍ"}},
    {"Label4", {"วันครบชำระ", "Due date", "ວັນທີ່ກຳຫນົດ"}},
    // Line grid columns: code, name, stock flag, quantity, unit, unit price,
    // discount, amount.
    {"DBGrid2#0", {"รหัสสินค้า", "Id.", "ລະຫັດສຶນຄ້າ"}},
    {"DBGrid2#1", {"ชื่อสินค้า", "name", "ຊື່ສຶນຄ້າ"}},
    {"DBGrid2#2", {"S", "stk", "stk"}},
    {"DBGrid2#3", {"จำนวน", "QTY", "ຈຳນວນ"}},
    {"DBGrid2#4", {"หน่วยนับ", "UNIT", "ນັບ"}},
    {"DBGrid2#5", {"ราคา/หน่วย", "Unit Price", "Unit Price"}},
    {"DBGrid2#6", {"ลด%", "Disc%", "ລົດ%"}},
    {"DBGrid2#7", {"เป็นเงิน", "Total", "Total"}},
    {"Button29", {"กลับ", "Close", "ປິດ"}},
    {"Button31", {"?", "?", "?"}},
    {"Button32", {"กลับ", "Back", "กลับ"}},
    // Line panel: the Lao screen keeps the design captions.
    {"RadioGroup1", {"ค้นหาโดย", "Serach By", ""}},
    {"RadioGroup1#0", {"รหัสสินค้า", "Product Id.", ""}},
    {"RadioGroup1#1", {"ชื่อสินค้า", "Product name", ""}},
    {"Label36", {"รหัสสินค้า ", "Product Id.", ""}},
    {"Label37", {"ชื่อสินค้า", "Product Name", ""}},
    {"Label1", {"หมายเลข / SN", "S/N", ""}},
    {"Label18", {"รายละเอียด 2", "Description 2", ""}},
    {"Label38", {"จำนวน", "QTY", ""}},
    {"Label39", {"หน่วยนับ", "Unit", ""}},
    {"Label41", {"ราคา/หน่วย", "Unit Price", ""}},
    {"Label42", {"ลด %", "Disc %", ""}},
    {"Label12", {"รับประกัน", "Warn", ""}},
    {"Label15", {"คงเหลือ", "Total", ""}},
    {"Button2", {"ตกลง", "Save", ""}},
    {"Button1", {"จบ/ย&กเลิก", "Close", ""}},
    {"Button11", {"Refresh", "Refresh", ""}},
    {"Button21", {"ห้องพัก", "Room", ""}},
    {"Label43", {"ระดับราคา", "Price Level", ""}},
    {"Button22", {"ราคา &1", "Level1", ""}},
    {"Button24", {"ราคา &2", "Level2", ""}},
    {"Button25", {"ราคา &3", "Level3", ""}},
    {"Button26", {"ราคา &4", "Level4", ""}},
    {"Button27", {"ราคา &5", "Level5", ""}},
    // Permission panel.
    {"Label65", {"ชื่อผู้ใช้งาน", "", ""}},
    {"Label66", {"รหัสผ่าน", "", ""}},
    {"Button16", {"เข้าใช้งาน", "", ""}},
    {"Button17", {"เลิก", "", ""}},
    {"Button15", {"อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต...", "", ""}},
    // Totals.
    {"Label53", {"รวม", "Total", "Total"}},
    {"Label56", {"บาท", "Dollar", "ກີບ"}},
    {"Label50", {"ลดรวม", "Discount", "Discount"}},
    {"Label44", {"บาท", "Baht", "Baht"}},
    {"Label60", {"ภาษี", "Vat", "Vat"}},
    {"Label62", {"บาท", "Dollar", "Baht"}},
    {"Label11", {"รวมสุทธิ", "Grand Total", "Grand Total"}},
    {"Label9", {"บาท", "Baht", "Baht"}},
    // Search tab: Thai and Lao screens keep the design texts.
    {"Label13", {"ข้อมูลที่ค้นหา", "Search for...", "Search for..."}},
    {"Button6", {"กลับ", "Close", "กลับ"}},
    {"RadioGroup3", {"ค้นหาโดย", "  Search by  ", "ค้นหาโดย"}},
    {"RadioGroup3#0", {"ใบสำคัญ", "Bill NO.", "ใบสำคัญ"}},
    {"RadioGroup3#1", {"วันที่", "Bill Date", "วันที่"}},
    {"RadioGroup3#2", {"ชื่อ", "Cust Name", "ชื่อ"}},
    {"RadioGroup3#3", {"หมายเลข", "Room NO.", "หมายเลข"}},
    {"RadioGroup4", {"สถานะ", "  Search by  ", "สถานะ"}},
    {"RadioGroup4#0", {"ปิดบัญชีแล้ว", "Close", "ปิดบัญชีแล้ว"}},
    {"RadioGroup4#1", {"ยังไม่ปิดบัญชี", "In use", "ยังไม่ปิดบัญชี"}},
    {"RadioGroup4#2", {"ทั้งหมด", "All", "ทั้งหมด"}},
    // Help tab.
    {"Button4", {"กลับหน้าหลัก", "Back", "Back"}},
    // Customer list tab.
    {"RadioGroup2", {"ค้นหาโดย", "Search by", "Search by"}},
    {"RadioGroup2#0", {"รหัส", "ID.", "ID."}},
    {"RadioGroup2#1", {"ชื่อ", "Name", "Name"}},
    {"Button7", {"ใช้ข้อมูลนี้", "Use", "Use"}},
    {"Button3", {"ยกเลิก", "Cancel", "Cancel"}},
    // Booking tab.
    {"Label74", {"รายละเอียดห้องพักที่ถูกจอง", "Reserve Room Detail", "Reserve Room Detail"}},
    {"Button18", {"กลับหน้าหลักใช้ข้อมูลนี้", "Use / Back", "Use / Back"}},
    {"Button28", {"กลับหน้าหลัก", "Cancel / Next", "Cancel / Next"}},
    // Cash tab.
    {"Label57", {"จำนวนเงิน", "Amount", "ຈຳນວນເງຶນ"}},
    {"Label58", {"รับมา", "Paid", "ຮັບມາ"}},
    {"Label59", {"เงินทอน", "Change", "ເງິນທອນ(Change)"}},
    {"RadioGroup5", {"ชำระเป็น", "  by  ", "ຈ່າຍໂດຍ"}},
    {"RadioGroup5#0", {"เงินสด", "Cash", "Cash"}},
    {"RadioGroup5#1", {"บัตรเครดิต", "Credit Card", "Credit Card"}},
    {"RadioGroup5#2", {"เช็ค", "Cheque", "Cheque"}},
    {"Label64", {"รายละเอียด (เลขบัตรเครดิต)", "Remark (Check or Credit Card no.)",
                 "Remark (Check or Credit Card no.)"}},
    {"Button19", {"กลับ - ปิดบัญชี", "Close / Paid", "Close / Paid"}},
    {"Button30", {"กลับ / ยกเลิก", "Cancel", "Cancel"}},
};

// The captions the first activation sets by kind on Thai and English screens;
// a Lao screen keeps those of the table above.
const captions::Row ACTIVATION_CAPTIONS[] = {
    {"", {" การเข้าพัก - บริการ ", " Room Service ", ""}},
    {"Label17", {"รหัสลูกค้า", "Cust ID.", ""}},
    {"Label2", {"ชื่อลูกค้า", "Cust Name", ""}},
    {"Label8", {"อ้างถึง", "Ref.", ""}},
    {"Label6", {"พนักงานขาย", "Staff", ""}},
};
const captions::Texts ROOM_LABEL = {"ห้อง ", "Room ", ""};

// Column titles of the grids.
const captions::GridColumn ROOM_NAME_COLUMNS[] = {
    {"accessory_no", {"รหัส", "Room Id.", "ເລກຫ້ອງ"}},
    {"accessory_name", {"ชื่อห้องพัก", "Name", "ຊື່ຫ້ອງ"}},
};
// An English screen's Add titles the room-name list anew.
const captions::GridColumn ROOM_NAME_COLUMNS_AT_ADD[] = {
    {"accessory_no", {"รหัส", "Id.", "ເລກຫ້ອງ"}},
    {"accessory_name", {"ชื่อห้องพัก", "Room name", "ຊື່ຫ້ອງ"}},
};
const captions::GridColumn BROKER_COLUMNS[] = {
    {"broker_name", {"ชื่อตัวแทน", "Agent Name", "ชื่อตัวแทน"}},
};
const captions::GridColumn CUSTOMER_COLUMNS[] = {
    {"cust_no", {"รหัส", "ID.", "ID."}},
    {"cust_name", {"ชื่อ", "Name", "Name"}},
};
const captions::GridColumn BOOKING_COLUMNS[] = {
    {"book_id", {"เลขที่จอง", "Reserve No.", "ເລກໃບຈອງ"}},
    {"room_no", {"ห้อง", "Room", "ຫ້ອງ"}},
    {"mem_no", {"รหัสลูกค้า", "Cust ID.", "ລະຫັດລຼກຄ້າ"}},
    {"book_date", {"วันที่จอง", "Date", "ວັນທີ່"}},
    {"book_beg", {"ตั้งแต่", "Start", "ຕັ້ງແຕ່"}},
    {"book_end", {"ถึง", "End", "ເຖິງ"}},
    {"fg_book", {"*", "#", "#"}},
};

// The language switch and the take-over.
const NightsTexts NIGHTS_EVERY_LANGUAGE = {{"จำนวน ", " total ", " ຂຳນວນ "},
                                           {" คืน ", " night ", " night "}};
// The screen's refresh and Cancel.
const NightsTexts NIGHTS_SHOWN = {{"จำนวน ", " total ", ""}, {" คืน ", " night ", ""}};
// A night picker changed, the customer code field entered.
const NightsTexts NIGHTS_RESET = {{"จำนวน ", "Nights ", ""}, {" คืน ", " night ", ""}};
// Back from the booking tab.
const NightsTexts NIGHTS_BACK = {{"จำนวน ", "Nights ", ""}, {" วัน ", " night ", ""}};

// Messages.
const captions::Texts BOOKED = {"จอง ", "Reserved ", "ຈອງ"};
const captions::Texts AVAILABLE = {"ว่าง", "Avilable", "ວ່າງ"};
const captions::Texts NIGHTS_NOT_DATES = {"ข้อมูล คืนวันที่ ไม่ถูกต้อง ...", "Night Date Error ...",
                                          "Night Date Error ..."};

// The six lines of the booking detail, per language.
struct BookingDetailTexts {
    captions::Texts reserved, by, number, customer, name, from, to, remark;
};
const BookingDetailTexts BOOKING_DETAIL = {
    {" ถูกจอง", " This Room Reserved ", "ຸຼກຂອງ"},
    {" โดย  ", " By ", " ໂດຍ "},
    {" ใบจองเลขที่ = ", " Reserve NO. = ", " ໃບຂອງເລຊທີ່ = "},
    {"รหัสลูกค้า : ", "Customer ID. : ", "ຮຫິສລຼກຕ້າ : "},
    {"  ชื่อลูกค้า : ", "  Customer Name : ", "  ໍື່ອລຼກຕ້າ : "},
    {"    ตั้งแต่วันที่ ", "    Start Night ", "    ຈິ້ງແຈ່ "},
    {" ถึงวันที่ ", " End Night ", " ຸຄງ "},
    {"หมายเหตุ   ", "Remark   ", "ຫມາຍເຫຈູ   "},
};

// Colours of the lamps: the mode lamp by mode, the status shape by the
// document's state.
QString colourOfMode(Mode mode)
{
    if (mode == Mode::Add)
        return QStringLiteral("blue");
    if (mode == Mode::Edit)
        return QStringLiteral("green");
    return QStringLiteral("yellow");
}

void paintLamp(QLabel* lamp, const QString& colour)
{
    lamp->setProperty("colour", colour);
    lamp->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(colour));
}

// A picture of the program folder, or none when it cannot be read.
QPixmap programPicture(const QString& name)
{
    QPixmap pixmap;
    pixmap.load(paths::nativePath(myVar::M_PATH + name));
    return pixmap;
}

QDate dateOf(const QString& text)
{
    QDate date;
    return pascal::TryStrToDate(text, date) ? date : QDate();
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation, activation, closing

void Tmobile::formCreated()
{
    DateTimePicker1->setDate(pascal::Date());
    DateTimePicker2->setDate(pascal::Date());
    SWITCH_LANGUAGE();
    // The saved notice's timer runs once as the screen opens.
    Timer2.start();
}

void Tmobile::SWITCH_LANGUAGE()
{
    captions::apply(this, CAPTIONS, language());
    ComboBox1->clear();
    ComboBox1->addItems(Nuvikfunc::creditTermList(language()));
    ComboBox1->setCurrentIndex(0);
    if (language() == QLatin1String("1") || language() == QLatin1String("2"))
        writeNights(NIGHTS_EVERY_LANGUAGE, T.TTIME_ALL);
}

void Tmobile::writeNights(const NightsTexts& texts, double nights)
{
    const QString prefix = inScreenLanguage(texts.prefix);
    if (prefix.isEmpty())
        return;
    Label75->setText(prefix + pascal::FloatToStr(nights) + inScreenLanguage(texts.suffix));
}

void Tmobile::firstActivation()
{
    M_PARA = myVar::M_PARA;
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl2->setCurrentWidget(time);
    Panel2->show();
    Panel26->hide();
    Panel27->hide();
    Button23->setEnabled(false);

    readSettings();
    HMPARAMETER = stayKind(MHAVE_VAT);
    SHOW_STAGE_MAIN(Mode::Normal);
    DBNavigator1->setVisible(M_PARA == QLatin1String("0"));
    MPASS_EDIT = cmain::MPASS <= 3;
    Button13->setEnabled(true);
    Label75->clear();
    DateTimePicker1->setDate(pascal::Date());
    DateTimePicker2->setDate(pascal::Date());
    Memo2->clear();

    const bool thai = language() == QLatin1String("0");
    const bool english = language() == QLatin1String("1");
    if (thai || english)
        Label63->setText(inScreenLanguage(ROOM_LABEL) + MACCESSORY_NAME);
    SpeedButton1->setVisible(M_PARA == QLatin1String("1"));
    Button5->setVisible(M_PARA == QLatin1String("0"));
    cmain::MPARAMETER = HMPARAMETER;

    loadPictures();

    for (const captions::Row& row : ACTIVATION_CAPTIONS) {
        const QString text = captions::message(row.texts, language());
        if (!text.isEmpty())
            captions::apply(this, QString::fromLatin1(row.control), text);
    }
    Panel3->clear();
    Panel2->setStyleSheet(QStringLiteral("#Panel2 { background-color: silver; }"));
    const bool noVat = HMPARAMETER == KIND_NO_VAT;
    for (QWidget* w : std::initializer_list<QWidget*>{Label24, DBEdit6, Label50, Label19, Label44})
        w->setVisible(noVat);
    // A VAT screen opened to edit shows Add, never enabled.
    if (noVat && M_PARA == QLatin1String("0"))
        SpeedButton1->hide();
    else if (!noVat)
        SpeedButton1->show();

    STATEBUTTON(4);
    Panel3->show();
    ComboBox1->setCurrentIndex(-1);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);

    fillStaffList();
    FILL_LIST_ACCESSORY(browsingRooms());
    GET_MASTER_ACCESSORY_NO(pascal::Trim(Combobox2->currentText()), M_PARA);
    PageControl1->show();
}

void Tmobile::readSettings()
{
    const systemSettings::Row settings = readSettingsRow();
    auto text = [&](const char* column) { return settingText(settings, column); };
    MOF_NO = text("of_no");
    MOF_NAME = pascal::Trim(text("of_name"));
    MOF_ADD1 = text("of_add1");
    MOF_ADD2 = text("of_add2");
    T.TOF_NO = MOF_NO;
    MLINE5 = text("line5");
    MVIEW1 = text("view1");
    MTYPE_VAT = text("type_vat");
    MPOS_PRINT = text("pos_print");
    MTIMMER = text("timmer");
    MCOM_PORT = text("com_port");
    MACCESSORY_NAME = text("accessory_name");
    MHAVE_VAT = myVar::MHAVE_VAT;
    levels_ = readPriceLevels(Database2);
    SCALE1 = levels_.SCALE1;
    SCALE2 = levels_.SCALE2;
    SCALE3 = levels_.SCALE3;
    SCALE4 = levels_.SCALE4;
    SCALE5 = levels_.SCALE5;
}

void Tmobile::loadPictures()
{
    Image1->setPixmap(programPicture(QStringLiteral("refresh.jpg")));
    Image3->setPixmap(programPicture(QStringLiteral("brand.jpg")));
}

void Tmobile::fillStaffList()
{
    list_sale.setQuery(Database2.exec(QStringLiteral("select  sale_no , sale_name from sale")));
    platform::fetchAll(list_sale);
    ComboBox3->clear();
    for (int row = 0; row < list_sale.rowCount(); ++row)
        ComboBox3->addItem(list_sale.record(row).value(QStringLiteral("sale_name")).toString());
    ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
}

// ---------------------------------------------------------------------------
// Modes and buttons

void Tmobile::enableEditDelete()
{
    const bool documents = q_master.rowCount() > 0;
    SpeedButton3->setEnabled(documents);
    SpeedButton4->setEnabled(documents);
}

void Tmobile::refineButtons(bool entering)
{
    if (entering)
        return;
    SpeedButton1->setEnabled(mayAdd());
    enableEditDelete();
}

bool Tmobile::mayAdd() const
{
    // Only a screen opened to add begins new stays.
    return M_PARA == QLatin1String("1");
}

void Tmobile::showMode(Mode mode)
{
    paintLamp(Shape2, colourOfMode(mode));
    Combobox2->setStyleSheet(mode == Mode::Add ? QStringLiteral("background-color: white;")
                                         : QStringLiteral("background-color: yellow;"));
    // An edited document keeps its room.
    if (mode != Mode::Edit && Combobox2->count() > 0)
        Combobox2->setCurrentIndex(0);
}

void Tmobile::clearCustomerFields()
{
    for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14})
        edit->clear();
}

void Tmobile::forgetCustomer()
{
    cust = Customer();
}

void Tmobile::startNewDocument(const QString& today)
{
    PageControl2->setEnabled(false);
    ComboBox3->setEditText(QString());
    MSALE_NAME.clear();
    Edit19->setText(QStringLiteral("0"));
    Edit24->clear();
    Memo2->clear();
    DateTimePicker1->setDate(pascal::Date());
    DateTimePicker2->setDate(pascal::Date());

    // A new document starts clean: nothing of the document shown before is
    // carried into it.
    T = Header();
    forgetCustomer();
    MBOOK_ID = 0;
    lines_.clear();
    showLines();

    Combobox2->clear();
    Combobox2->setEditText(QString());
    FILL_LIST_ACCESSORY(QStringLiteral("0"));
    Combobox2->setEditText(QString());
    Label48->clear();
    lblRoomType->clear();
    MDISC_MAIN_BATH = 0;
    MEARN_BATH = 0;

    T.TINV_DATE = today;
    DBEdit1->setText(T.TINV_DATE);
    ComboBox3->setEditText(myVar::M_USER_NAME);

    T.TCUST_DISC = 0;
    T.TTAX_RATE = kindTaxRate(HMPARAMETER);

    Edit2->setFocus();
    T.TINV_NO = MRANDOM_INV_NO;
    T.TINV_TYPE = QString::number(HMPARAMETER);
    T.TFG_OK = 0;
    T.TTIMER = MTIMMER;
    T.TOF_NO = MOF_NO;

    Edit2->setEnabled(false);
    Edit3->setEnabled(false);
    Button10->setEnabled(false);
    Button23->setEnabled(true);
    Panel17->setEnabled(false);
    Panel26->move(6, 10);
    Panel26->show();
    Panel26->raise();
    captions::arrangeColumns(DBGrid5, ROOM_NAME_COLUMNS_AT_ADD, language());
    if (language() == QLatin1String("1"))
        Button29->setText(QStringLiteral("close"));
    Label75->clear();
}

bool Tmobile::mayDiscard() const
{
    // The room list is answered first: its own close takes the room or not.
    return !Panel26->isVisible();
}

void Tmobile::undoEntering()
{
    openForBrowsing();
    showMainTab();
}

void Tmobile::showAfterDiscard()
{
    FILL_LIST_ACCESSORY(browsingRooms());
    GET_MASTER_ACCESSORY_NO(pascal::Trim(Combobox2->currentText()), M_PARA);
    SWAP_EDIT();

    T.TTIME_ALL = 1;
    writeNights(NIGHTS_SHOWN, T.TTIME_ALL);
    Combobox2->setFocus();
}

void Tmobile::Button4Click()
{
    showMainTab();
}

QString Tmobile::browsingRooms() const
{
    // An add screen steps through the occupied rooms, an edit screen all.
    return M_PARA == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral(" ");
}

void Tmobile::showMainTab()
{
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
}

void Tmobile::SWAP_EDIT()
{
    if (currentHeader_)
        Combobox2->setEditText(T.TACCESSORY_NO);
    SWAP_CUST();
    showHeaderTexts({T.TINV_NO, T.TINV_DATE, T.TDUE_DATE, T.TREF_ORDER, T.TCUST_CRE, pascal::FloatToStr(T.TCUST_DISC)});
    Edit19->setText(pascal::FloatToStr(T.TEARN));
    ComboBox3->setEditText(T.TSALE_NAME);
    T.TTIME_ALL = DateTimePicker1->date().daysTo(DateTimePicker2->date()) + 1;
    writeNights(NIGHTS_SHOWN, T.TTIME_ALL);
    Memo2->setPlainText(T.TREM);
    Edit24->setText(DECODEBROKERNAME(Database2, T.TBROKER_NO));
}

void Tmobile::SWAP_CUST()
{
    Edit2->setText(cust.MCUST_NO);
    Edit3->setText(cust.MCUST_NAME);
    Edit4->setText(cust.MCUST_ADD1);
    Edit9->setText(cust.MCUST_ADD2);
    Edit11->setText(cust.MCUST_ADD4);
    Edit12->setText(cust.MCUST_ZIP);
    Edit13->setText(cust.MCUST_TEL);
    Edit14->setText(cust.MCUST_FAX);
}

bool Tmobile::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit != nullptr && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // Only the field being typed in shows a selection.
            if (e->type() == QEvent::FocusOut)
                edit->deselect();
            else if (reason != Qt::MouseFocusReason)
                QTimer::singleShot(0, edit, [edit] {
                    if (edit->hasFocus())
                        edit->selectAll();
                });
        }
    }
    if (e->type() == QEvent::FocusIn && watched == Edit2)
        Edit2Enter();
    if (e->type() == QEvent::FocusIn && watched == MaskEdit1)
        MaskEdit1Enter();
    if (e->type() == QEvent::FocusIn && watched == Edit8) {
        Edit1->clear();
        DBEdit19->clear();
        Edit10->clear();
    }
    if (e->type() == QEvent::FocusOut && watched == Edit5)
        Edit5Exit();
    if (e->type() == QEvent::FocusIn && watched == ComboBox3) {
        if (MYMODE == Mode::Normal)
            DBEdit3->setFocus();
        else
            ComboBox3->setStyleSheet(QStringLiteral("background-color: yellow;"));
    }
    if (e->type() == QEvent::FocusOut && watched == ComboBox3)
        ComboBox3->setStyleSheet(QStringLiteral("background-color: white;"));
    if (e->type() == QEvent::FocusOut && watched == DateTimePicker1)
        DateTimePicker1Exit(static_cast<QFocusEvent*>(e)->reason());
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == DateTimePicker1) {
                DateTimePicker2->setFocus();
                return true;
            }
            if (watched == DateTimePicker2) {
                Button23->setFocus();
                return true;
            }
            if (watched == Combobox2) {
                DateTimePicker1->setFocus();
                return true;
            }
            if (watched == ComboBox1) {
                ComboBox1KeyPress();
                return true;
            }
            if (watched == ComboBox3) {
                DBEdit3->setFocus();
                return true;
            }
            if (watched == DBGrid2) {
                DBGrid2KeyPress();
                return true;
            }
        }
    }
    return DocumentScreen::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// Rooms, the document list, nights

void Tmobile::FILL_LIST_ACCESSORY(const QString& mode)
{
    const Statement codes = roomCodesStatement(mode);
    QSqlQuery rooms = Database2.exec(codes.sql, codes.params);
    Combobox2->clear();
    while (rooms.next())
        Combobox2->addItem(rooms.value(0).toString());
    if (Combobox2->count() > 0)
        Combobox2->setCurrentIndex(0);
    else
        Combobox2->setEditText(QString());
    const Statement names = roomNamesStatement(mode);
    ListRoomName.setQuery(Database2.exec(names.sql, names.params));
    platform::fetchAll(ListRoomName);
    captions::arrangeColumns(DBGrid5, ROOM_NAME_COLUMNS, language());
    if (ListRoomName.rowCount() > 0)
        DBGrid5->setCurrentIndex(ListRoomName.index(0, 0));
}

void Tmobile::GET_MASTER_ACCESSORY_NO(const QString& room, const QString& mode)
{
    openDocumentList(roomDocumentsStatement(seriesKey(), room, mode));
    // What Edit and Delete can act on follows the list, also when a payment
    // or a delete leaves no room to show.
    enableEditDelete();
}

void Tmobile::openDocumentList(const Statement& list)
{
    q_master.setQuery(Database2.exec(list.sql, list.params));
    platform::fetchAll(q_master);
    masterRow_ = q_master.rowCount() - 1;
    Data_MasterDataChange();
}

void Tmobile::stepDocument(int step)
{
    const int row = masterRow_ + step;
    if (row < 0 || row >= q_master.rowCount())
        return;
    masterRow_ = row;
    Data_MasterDataChange();
}

void Tmobile::showRoomLabels(const QString& room)
{
    Label48->setText(DECODE_ACCESSORY_NAME(Database2, room));
    lblRoomType->setText(DECODE_ACCESSORY_TYPE(Database2, room));
}

void Tmobile::Combobox2CloseUp()
{
    GET_MASTER_ACCESSORY_NO(pascal::Trim(Combobox2->currentText()), M_PARA);
}

void Tmobile::Image1Click()
{
    if (!Image1->isEnabled())
        return;
    FILL_LIST_ACCESSORY(browsingRooms());
}

void Tmobile::Button29Click()
{
    const int row = DBGrid5->currentIndex().row();
    if (row >= 0) {
        const QSqlRecord room = ListRoomName.record(row);
        Combobox2->setEditText(room.value(QStringLiteral("accessory_no")).toString());
        showRoomLabels(Combobox2->currentText());
        T.TACC_INDEX = room.value(QStringLiteral("acc_index")).toInt();
    }
    Panel17->setEnabled(true);
    PageControl2->setEnabled(true);
    Panel26->hide();
    // The keyboard goes on from the room field, whose Enter leads to the nights.
    Combobox2->setFocus();
}

void Tmobile::DateTimePicker1Exit(Qt::FocusReason reason)
{
    // Leaving the first night always passes by the last night, so the range
    // is looked at as a whole; the calendar popping up or another window
    // taking the focus is not leaving.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    const QWidget* next = QApplication::focusWidget();
    if (next == nullptr || next->window() != this || next == DateTimePicker1
        || DateTimePicker1->isAncestorOf(next) || next == DateTimePicker2
        || DateTimePicker2->isAncestorOf(next) || !DateTimePicker2->isEnabled()
        || !DateTimePicker2->isVisible())
        return;
    DateTimePicker2->setFocus();
}

void Tmobile::DateTimePickerChange()
{
    T.TTIME_ALL = 1;
    writeNights(NIGHTS_RESET, T.TTIME_ALL);
}

void Tmobile::Edit2Enter()
{
    T.TTIME_ALL = 1;
    writeNights(NIGHTS_RESET, T.TTIME_ALL);
}

void Tmobile::termChosen()
{
    DBEdit4->setFocus();
}

void Tmobile::selectTermByText(const QString& text)
{
    for (const QString& lang : {QStringLiteral("0"), QStringLiteral("1")}) {
        const int index = Nuvikfunc::creditTermList(lang).indexOf(text);
        if (index >= 0) {
            ComboBox1->setCurrentIndex(index);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Booking check, take-over, agents

bool Tmobile::CHECK_ROOM_BOOKING(const QString& room)
{
    const Statement check = bookingCheckStatement(room, DateTimePicker1->date(), DateTimePicker2->date());
    Query_Booking.setQuery(Database2.exec(check.sql, check.params));
    platform::fetchAll(Query_Booking);
    captions::arrangeColumns(DBGrid6, BOOKING_COLUMNS, language());
    if (Query_Booking.rowCount() == 0) {
        // A check that finds none forgets an earlier find, so no later save
        // ends a booking the user has moved away from.
        MBOOK_ID = 0;
        return false;
    }
    const QSqlRecord booking = Query_Booking.record(0);
    auto text = [&](const char* field) { return booking.value(QString::fromLatin1(field)).toString(); };
    MBOOK_ID = booking.value(QStringLiteral("book_id")).toInt();

    const BookingDetailTexts& t = BOOKING_DETAIL;
    QString first = QStringLiteral("Room NO ") + Combobox2->currentText() + inScreenLanguage(t.reserved);
    if (!text("broker_name").isEmpty()) {
        first += inScreenLanguage(t.by) + text("broker_no") + QStringLiteral("   ") + text("broker_name");
        T.TBROKER_NO = text("broker_no");
        Edit24->setText(text("broker_name"));
    }
    Memo3->clear();
    Memo3->appendPlainText(first);
    Memo3->appendPlainText(QString());
    Memo3->appendPlainText(inScreenLanguage(t.number) + text("book_id"));
    Memo3->appendPlainText(inScreenLanguage(t.customer) + text("mem_no") + inScreenLanguage(t.name)
                           + text("mem_name") + inScreenLanguage(t.from) + text("book_beg")
                           + inScreenLanguage(t.to) + text("book_end"));
    Memo2->appendPlainText(QString());
    Memo3->appendPlainText(QString());
    Memo3->appendPlainText(inScreenLanguage(t.remark) + text("book_rem"));

    Panel2->hide();
    PageControl1->setCurrentWidget(status);
    return true;
}

void Tmobile::Button23Click()
{
    const bool booked = CHECK_ROOM_BOOKING(Combobox2->currentText());
    say(booked ? BOOKED : AVAILABLE);
    Edit2->setEnabled(true);
    Edit3->setEnabled(true);
    Button10->setEnabled(true);
    // The keyboard goes on to the booking found, or else to the customer.
    (booked ? static_cast<QWidget*>(Button18) : Edit2)->setFocus();
}

QSqlRecord Tmobile::bookingRow() const
{
    return Query_Booking.rowCount() > 0 ? Query_Booking.record(0) : QSqlRecord();
}

void Tmobile::Button18Click()
{
    showMainTab();
    Edit2->setEnabled(true);
    Edit3->setEnabled(true);
    Button10->setEnabled(true);
    Edit2->setFocus();
    if (MYMODE != Mode::Add && MYMODE != Mode::Edit)
        return;
    const QSqlRecord booking = bookingRow();
    if (booking.isEmpty())
        return;
    auto text = [&](const char* field) { return booking.value(QString::fromLatin1(field)).toString(); };
    // A booking whose nights are not dates changes nothing.
    const QDate first = dateOf(text("book_beg"));
    const QDate last = dateOf(text("book_end"));
    if (!first.isValid() || !last.isValid()) {
        dialogs::showMessage(thaiOrEnglish(NIGHTS_NOT_DATES));
        return;
    }
    Edit2->setText(text("mem_no"));
    Edit3->setText(text("mem_name"));
    Edit4->setText(text("mem_add1"));
    Edit9->setText(text("mem_add2"));
    Edit11->setText(text("mem_add4"));
    Edit12->setText(text("mem_zip"));
    Edit13->setText(text("mem_tel"));
    Edit14->setText(text("mem_fax"));
    DateTimePicker1->setDate(first);
    DateTimePicker2->setDate(last);
    selectTermByText(text("mem_cre"));
    DBEdit6->setText(QStringLiteral("0"));
    cust.MCUST_NO = text("mem_no");
    cust.MCUST_NAME = text("mem_name");
    DBEdit3->setText(text("book_id"));
    Memo2->setPlainText(text("book_rem"));
    T.TBOOK_ID = pascal::StrToIntDef(DBEdit3->text(), 0);
    T.TTIME_ALL = first.daysTo(last) + 1;
    writeNights(NIGHTS_EVERY_LANGUAGE, T.TTIME_ALL);
}

void Tmobile::Button28Click()
{
    showMainTab();
    Edit2->setEnabled(false);
    Edit3->setEnabled(false);
    Button10->setEnabled(true);
    if (MYMODE != Mode::Add && MYMODE != Mode::Edit)
        return;
    clearCustomerFields();
    DBEdit6->setText(QStringLiteral("0"));
    ComboBox1->setCurrentIndex(0);
    writeNights(NIGHTS_BACK, T.TTIME_ALL);
}

void Tmobile::Button31Click()
{
    if (MYMODE == Mode::Normal)
        return;
    Panel27->move(7, 55);
    Panel27->show();
    Panel27->raise();
    ListBroker.setQuery(Database2.exec(QStringLiteral("select broker_no, broker_name from broker order by broker_name")));
    platform::fetchAll(ListBroker);
    captions::arrangeColumns(DBGrid7, BROKER_COLUMNS, language());
}

void Tmobile::Button32Click()
{
    const int row = DBGrid7->currentIndex().row();
    if (row >= 0) {
        const QSqlRecord broker = ListBroker.record(row);
        T.TBROKER_NO = broker.value(QStringLiteral("broker_no")).toString();
        Edit24->setText(broker.value(QStringLiteral("broker_name")).toString());
    }
    Panel27->hide();
    Button31->setFocus();
}

// ---------------------------------------------------------------------------
// Loading a document, the lines and totals

QString Tmobile::currentMasterNo() const
{
    if (masterRow_ < 0 || masterRow_ >= q_master.rowCount())
        return QString();
    return q_master.record(masterRow_).value(QStringLiteral("inv_no")).toString();
}

void Tmobile::Data_MasterDataChange()
{
    if (MYMODE != Mode::Normal)
        return;
    const QString invNo = currentMasterNo();
    std::optional<Document> document;
    if (!invNo.isEmpty())
        document = readDocument(Database2, invNo);
    currentHeader_ = document.has_value();
    DBNavigator1->setVisible(M_PARA == QLatin1String("0") && currentHeader_);

    if (!document) {
        T = Header();
        forgetCustomer();
        lines_.clear();
        showLines();
        Combobox2->setEditText(QString());
        // No document: no room's name or type either, so nothing on the
        // screen belongs to a stay that Save, Pay or Print would not touch.
        showRoomLabels(QString());
        paintLamp(Shape6, QStringLiteral("white"));
        Button13->setEnabled(false);
        Button3->setEnabled(false);
        showTotals();
        SWAP_EDIT();
        return;
    }

    T = document->header;
    DBEdit2->setText(T.TINV_NO);
    showRoomLabels(T.TACCESSORY_NO);
    // Nights that are not dates leave the pickers as they are.
    const QDate first = dateOf(T.TTIME_BEGIN);
    const QDate last = dateOf(T.TTIME_END);
    if (first.isValid() && last.isValid()) {
        const QSignalBlocker b1(DateTimePicker1);
        const QSignalBlocker b2(DateTimePicker2);
        DateTimePicker1->setDate(first);
        DateTimePicker2->setDate(last);
    } else {
        dialogs::showMessage(thaiOrEnglish(NIGHTS_NOT_DATES));
    }
    const bool closed = T.TFG_CLEAR == QLatin1String("0");
    paintLamp(Shape6, closed ? QStringLiteral("green")
                             : T.TFG_CLEAR == QLatin1String("1") ? QStringLiteral("red")
                                                                : QStringLiteral("white"));
    // Whichever tab is shown: a stay just paid on the cash tab can be
    // reopened as soon as the main tab is back.
    Button13->setEnabled(closed);

    lines_ = document->lines;
    showLines();

    MSALE_NO = T.TSALE_NO;
    MSALE_NAME = T.TSALE_NAME;
    const std::optional<Customer> customer = customerByCode(Database2, T.TCUST_NO, HMPARAMETER);
    forgetCustomer();
    if (customer)
        cust = *customer;
    cust.MCUST_CRE = T.TCUST_CRE;
    cust.MCUST_DISC = T.TCUST_DISC;

    SWAP_EDIT();
    showTotals();
}

void Tmobile::showLines()
{
    Table4.setRowCount(0);
    for (const Line& line : lines_) {
        QList<QStandardItem*> row;
        auto item = [](const QString& text, bool number = false) {
            auto* cell = new QStandardItem(text);
            if (number)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return cell;
        };
        const QString money = QStringLiteral("##,###,##0.00");
        row << item(line.M1PRO_NO) << item(line.M1PRO_NAME) << item(line.M1CUT_STOCK)
            << item(pascal::FloatToStr(line.M1PRO_QTY), true) << item(line.M1PRO_UNIT)
            << item(pascal::FormatFloat(money, line.M1UNIT_PRICE), true)
            << item(pascal::FloatToStr(line.M1DISCOUNT), true)
            << item(pascal::FormatFloat(money, line.M1PRICE), true);
        Table4.appendRow(row);
    }
    platform::fitColumns(DBGrid2, 1);
    if (!lines_.isEmpty())
        DBGrid2->setCurrentIndex(Table4.index(int(lines_.size()) - 1, 0));
    DataSource4DataChange();
}

int Tmobile::currentLine() const
{
    const int row = DBGrid2->currentIndex().row();
    return row >= 0 && row < lines_.size() ? row : -1;
}

void Tmobile::DataSource4DataChange()
{
    const bool open = currentHeader_;
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, BitBtn3})
        w->setEnabled(open);
    if (!open)
        return;
    const int row = currentLine();
    M1 = row >= 0 ? lines_.at(row) : Line();
}

void Tmobile::DBGrid2KeyPress()
{
    // Enter walks the first six columns round; from a later one it stays.
    const QModelIndex current = DBGrid2->currentIndex();
    if (!current.isValid() || current.column() > 5)
        return;
    DBGrid2->setCurrentIndex(Table4.index(current.row(), current.column() == 5 ? 0 : current.column() + 1));
}

void Tmobile::showTotals()
{
    const Totals totals = TOTAL_PRICE(lines_, HMPARAMETER, MTYPE_VAT, T.TCUST_DISC, T.TEARN);
    MGRANDTOTAL = totals.MGRANDTOTAL;
    // Without a stay on screen every total reads nought.
    const auto shown = [this](double amount) { return currentHeader_ ? amount : 0.0; };
    showTotalLabels({{Label55, shown(T.TTOTAL)},
                     {Label19, shown(T.TDISCOUNT)},
                     {Label16, shown(T.TTAX)},
                     {Panel3, shown(T.TSUM_TOTAL)}},
                    {Label60, Label16, Label62}, HMPARAMETER == KIND_VAT);
}

// ---------------------------------------------------------------------------
// Search tab

void Tmobile::searchOpened()
{
    if (language() == QLatin1String("1"))
        RadioGroup3->setItemIndex(3);
    else if (RadioGroup3->itemIndex() < 0)
        RadioGroup3->setItemIndex(0);
    const bool addScreen = M_PARA == QLatin1String("1");
    RadioGroup4->setVisible(!addScreen);
    RadioGroup4->setItemIndex(addScreen ? 1 : 2);
    RadioGroup4->setEnabled(!addScreen);
    GROUP_SEARCH();
}

void Tmobile::GROUP_SEARCH()
{
    static const captions::Texts HEADINGS[] = {
        {"ค้นหาเลขใบสำคัญ", "Search for...", ""},
        {"ค้นหาวันที่ใบสำคัญ", "Search for...", ""},
        {"ค้นหาชื่อลูกค้า", "Search for...", ""},
        {"ค้นหาหมายเลข", "Search for...", ""},
    };
    const int column = std::max(0, RadioGroup3->itemIndex());
    if (const QString heading = inScreenLanguage(HEADINGS[column]); !heading.isEmpty())
        Label13->setText(heading);
    search_->fill(searchStatement(seriesKey(), static_cast<SearchStatus>(std::max(0, RadioGroup4->itemIndex())),
                                  static_cast<SearchColumn>(column)),
                  language());
    Edit15->clear();
    Edit15->setFocus();
}

void Tmobile::Edit15KeyPress()
{
    search_->locate();
    DBGrid4->setFocus();
}

void Tmobile::loadFound(const QSqlRecord& found)
{
    Edit15->setText(found.value(QStringLiteral("inv_no")).toString());
    Combobox2->setEditText(found.value(QStringLiteral("accessory_no")).toString());
    openDocumentList(oneDocumentStatement(Edit15->text()));
}

// ---------------------------------------------------------------------------
// Customer: code field, list, register as picker

void Tmobile::takeFoundCustomer(const Customer& customer)
{
    cust = customer;
    T.TCUST_CRE = cust.MCUST_CRE;
    T.TCUST_DISC = cust.MCUST_DISC;
    T.TCUST_COM = customer.TCUST_COM;
    selectTermByIndexText(T.TCUST_CRE);
    CALCDUEDATE();
    SWAP_CUST();
}

void Tmobile::selectTermByIndexText(const QString& term)
{
    int index = -1;
    if (pascal::TryStrToInt(pascal::Trim(term), index) && index >= 0 && index < ComboBox1->count())
        ComboBox1->setCurrentIndex(index);
    else
        selectTermByText(term);
}

void Tmobile::partyCodeEmpty()
{
    Panel2->hide();
    PageControl1->setCurrentWidget(fine_cust_mobile);
    if (RadioGroup2->itemIndex() < 0)
        RadioGroup2->setItemIndex(0);
    openCustomerList();
    Edit26->setFocus();
}

void Tmobile::lookUpPartyCode()
{
    const std::optional<Customer> customer = customerByCode(Database2, Edit2->text(), HMPARAMETER);
    if (!customer) {
        refuseUnknownParty();
        return;
    }
    takeFoundCustomer(*customer);
    Button88->setFocus();
}

void Tmobile::openCustomerList()
{
    const Statement list = customerListStatement(RadioGroup2->itemIndex() == 1);
    list_cust.setQuery(Database2.exec(list.sql, list.params));
    platform::fetchAll(list_cust);
    captions::arrangeColumns(DBGrid1, CUSTOMER_COLUMNS, language());
    if (list_cust.rowCount() > 0)
        DBGrid1->setCurrentIndex(list_cust.index(0, 0));
}

void Tmobile::RadioGroup2Click()
{
    openCustomerList();
    Edit26->clear();
    Edit26->setFocus();
}

QString Tmobile::customerListField() const
{
    return RadioGroup2->itemIndex() == 1 ? QStringLiteral("cust_name") : QStringLiteral("cust_no");
}

void Tmobile::Edit26KeyPress()
{
    const bool byName = RadioGroup2->itemIndex() == 1;
    const QString typed = Edit26->text();
    platform::locateRow(DBGrid1, list_cust, customerListField(), [&](const QString& value) {
        return byName ? value.startsWith(typed) : value.compare(typed, Qt::CaseInsensitive) == 0;
    });
    platform::showCurrentField(DBGrid1, list_cust, customerListField(), Edit26);
    Button7->setFocus();
}

void Tmobile::DBGrid1CellClick()
{
    platform::showCurrentField(DBGrid1, list_cust, customerListField(), Edit26);
}

void Tmobile::Button7Click()
{
    showMainTab();
    const std::optional<Customer> customer =
        RadioGroup2->itemIndex() == 1 ? customerByName(Database2, Edit26->text(), HMPARAMETER)
                                      : customerByCode(Database2, Edit26->text(), HMPARAMETER);
    if (!customer) {
        refuseUnknownParty();
        return;
    }
    takeFoundCustomer(*customer);
    T.TREF_ORDER.clear();
    DBEdit3->clear();
    Button88->setFocus();
    if (MYMODE == Mode::Edit)
        CALCDUEDATE();
}

void Tmobile::Button3Click()
{
    showMainTab();
    Edit2->setFocus();
}

void Tmobile::openPartyPicker()
{
    myVar::M_CUST_ADD = QStringLiteral("1");
    cRef_Cust_Sql::Ref_Cust_Sql = new TRef_Cust_Sql(this);
    cRef_Cust_Sql::Ref_Cust_Sql->show();
}

void Tmobile::takeCustomer(const cRef_Cust_Sql::PickedCustomer& customer)
{
    documents::takePickedContact(cust, customer);
    T.TCUST_COM = customer.cust_com;
    SWAP_CUST();
    ComboBox1->setEnabled(true);
    if (customer.creditIndex >= 0 && customer.creditIndex < ComboBox1->count())
        ComboBox1->setCurrentIndex(customer.creditIndex);
    DBEdit6->setEnabled(true);
    DBEdit6->setText(customer.cust_disc);
    CALCDUEDATE();
}

// ---------------------------------------------------------------------------
// Edit and Save

namespace {

const captions::Texts NOTHING_TO_EDIT = {"ไม่มีรายการให้แก้ไข...", "ไม่มีรายการให้แก้ไข...",
                                         "ไม่มีรายการให้แก้ไข..."};
const captions::Texts SAVE_BAD_DATE = {"ข้อมูล วันที่ ไม่ถูกต้อง ...", "Date Error ...", ""};
const captions::Texts SAVE_NO_TERM = {"ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...", "Credit Error ...", ""};
const captions::Texts SAVE_NO_STAFF = {"ข้อมูล พนักงาน ไม่ถูกต้อง ...", "Staff Error ...", ""};
const captions::Texts SAVE_NO_CUSTOMER = {"ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ",
                                          "Customer Error... ", ""};
const captions::Texts SAVE_LAST_BEFORE_FIRST = {"คืนสุดท้ายอยู่ก่อนคืนแรก...",
                                                "The end night is before the start night...", ""};
const QString UNKNOWN_CUSTOMER = QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
const captions::Texts UNKNOWN_ROOM = {"ไม่พบห้องพักนี้ ไม่สามารถบันทึกได้...",
                                      "No such room, cannot save...",
                                      "ບໍ່ພົບຫ້ອງພັກນີ້ ບໍ່ສາມາດບັນທຶກໄດ້..."};
const captions::Texts ROOM_OCCUPIED_PREFIX = {"ห้องนี้มีผู้เข้าพักอยู่แล้ว ใบสำคัญที่ : ",
                                              "This room is already occupied by stay no : ",
                                              "ຫ້ອງນີ້ມີຜູ້ພັກຢູ່ແລ້ວ ໃບສຳຄັນທີ່ : "};
const captions::Texts ROOM_OCCUPIED_SUFFIX = {"  ต้องการให้เข้าพักห้องเดียวกันด้วยหรือไม่ ?",
                                              "  Put this stay in the same room too ?",
                                              "  ຕ້ອງການໃຫ້ເຂົ້າພັກຫ້ອງດຽວກັນນຳບໍ່ ?"};
const captions::Texts BOOKING_ENDED_PREFIX = {"ปรับให้สิ้นสุดการจอง ใบสำคัญที่ : ", "Reserve no : ", ""};
const captions::Texts BOOKING_ENDED_SUFFIX = {"", " Successfully... ", ""};

const captions::Texts& saveCheckText(SaveCheck check)
{
    switch (check) {
    case SaveCheck::BadDate:
        return SAVE_BAD_DATE;
    case SaveCheck::NoCreditTerm:
        return SAVE_NO_TERM;
    case SaveCheck::NoStaff:
        return SAVE_NO_STAFF;
    case SaveCheck::NoCustomer:
        return SAVE_NO_CUSTOMER;
    default:
        return SAVE_LAST_BEFORE_FIRST;
    }
}

}  // namespace

bool Tmobile::mayEdit()
{
    if (!currentHeader_) {
        dialogs::showMessage(inScreenLanguage(NOTHING_TO_EDIT));
        return false;
    }
    if (!permitted(PermissionFor::Document)) {
        Combobox2->setFocus();
        return false;
    }
    return true;
}

void Tmobile::editBegun()
{
    DBNavigator1->setEnabled(false);
    PageControl2->setEnabled(true);
    Combobox2->setEnabled(false);
    Edit2->setFocus();
}

void Tmobile::Button88Click()
{
    if (Panel26->isVisible())
        return;
    if (MYMODE != Mode::Add && MYMODE != Mode::Edit)
        return;
    PageControl1->setCurrentWidget(TabSheet1);
    const QString MOLD_LIST = pascal::Trim(Combobox2->currentText());

    HeaderInput in;
    describeSave(in);
    in.header = T;
    in.dateText = DBEdit1->text();
    in.creditText = ComboBox1->currentText();
    in.creditIndex = ComboBox1->currentIndex();
    in.dueDateText = DBEdit4->text();
    in.staffText = ComboBox3->currentText();
    in.customerCode = Edit2->text();
    in.customer = cust;
    in.customer.TCUST_COM = T.TCUST_COM;
    in.room = Combobox2->currentText();
    in.firstNight = DateTimePicker1->date();
    in.lastNight = DateTimePicker2->date();
    in.refOrder = DBEdit3->text();
    in.rem = Memo2->toPlainText();
    in.typeVat = MTYPE_VAT;
    in.MBOOK_ID = MBOOK_ID;
    in.roomSharedWith = std::exchange(roomSharedWith_, QString());
    if (cashTyped_ && cashTyped_->first == T.TINV_NO)
        in.cashReceived = cashTyped_->second;
    // The amounts are read as the totals take them: a text that is no number
    // stops the save before anything is written.
    if (!Nuvikfunc::VALIDFLOAT(DBEdit6->text()) || !Nuvikfunc::VALIDFLOAT(Edit19->text()))
        return;
    in.MDISC_MAIN_BATH = MDISC_MAIN_BATH = pascal::StrToFloat(DBEdit6->text());
    in.MEARN_BATH = MEARN_BATH = pascal::StrToFloat(Edit19->text());

    const std::optional<SaveResult> saved = saveHeader(
        in, [this](const HeaderInput& input) { return POST_MASTER(Database1, input); },
        [this](const platform::Error& e) {
            if (e.fault() != platform::Fault::NumberRefused)
                DBNavigator1->setEnabled(true);
        });
    if (!saved)
        return;
    const SaveResult& result = *saved;
    if (result.check == SaveCheck::UnknownCustomer) {
        dialogs::showMessage(UNKNOWN_CUSTOMER);
        Edit2->setFocus();
        return;
    }
    if (result.check == SaveCheck::UnknownRoom) {
        say(UNKNOWN_ROOM);
        Combobox2->setFocus();
        return;
    }
    if (result.check == SaveCheck::RoomOccupied) {
        // Yes saves again, sharing the room with that stay only; No leaves
        // everything unsaved and offers the rooms free now.
        if (dialogs::confirm(inScreenLanguage(ROOM_OCCUPIED_PREFIX) + result.occupiedBy
                             + inScreenLanguage(ROOM_OCCUPIED_SUFFIX))) {
            roomSharedWith_ = result.occupiedBy;
            Button88Click();
            return;
        }
        FILL_LIST_ACCESSORY(QStringLiteral("0"));
        Combobox2->setEditText(QString());
        showRoomLabels(QString());
        return;
    }
    if (result.check != SaveCheck::Passed) {
        dialogs::showMessage(thaiOrEnglish(saveCheckText(result.check)));
        return;
    }

    if (result.endedBookId > 0) {
        const QString prefix = inScreenLanguage(BOOKING_ENDED_PREFIX);
        if (!prefix.isEmpty())
            dialogs::showMessage(prefix + QString::number(result.endedBookId)
                                 + inScreenLanguage(BOOKING_ENDED_SUFFIX));
    }
    // The booking ended is forgotten: a later save must not end it again.
    MBOOK_ID = 0;
    if (cashTyped_ && cashTyped_->first == T.TINV_NO)
        cashTyped_.reset();

    browseSaved();
    FILL_LIST_ACCESSORY(browsingRooms());
    Combobox2->setEditText(MOLD_LIST);
    showSaved(result.saved.TINV_NO, MOLD_LIST);
    if (M_PARA != QLatin1String("0"))
        Button33->setEnabled(true);
}

void Tmobile::openForBrowsing()
{
    Edit2->setEnabled(true);
    Edit3->setEnabled(true);
    Button10->setEnabled(false);
    Button23->setEnabled(false);
    DBNavigator1->setEnabled(true);
    Combobox2->setEnabled(true);
    Image1->setEnabled(true);
    Panel17->setEnabled(true);
    PageControl2->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, BitBtn3})
        w->show();
    Panel2->show();
}

void Tmobile::showSaved(const QString& invNo, const QString& room)
{
    // The saved document is loaded as browsing loads it: from the room's list
    // when the list holds it, else on its own.
    GET_MASTER_ACCESSORY_NO(room, M_PARA);
    Combobox2->setEditText(room);
    const int column = q_master.record().indexOf(QStringLiteral("inv_no"));
    for (int row = 0; row < q_master.rowCount(); ++row) {
        if (q_master.data(q_master.index(row, column)).toString() == invNo) {
            if (row != masterRow_) {
                masterRow_ = row;
                Data_MasterDataChange();
            }
            enableEditDelete();
            DBEdit2->setFocus();
            return;
        }
    }
    openDocumentList(oneDocumentStatement(invNo));
    enableEditDelete();
    DBEdit2->setFocus();
}

// Header keys.
void Tmobile::ComboBox1KeyPress()
{
    if ((MYMODE == Mode::Add || MYMODE == Mode::Edit) && ComboBox1->currentText() != QLatin1String("M"))
        CALCDUEDATE();
    DBEdit4->setFocus();
}

void Tmobile::ComboBox3Change()
{
    MSALE_NAME = ComboBox3->currentText();
    MSALE_NO = DECODE_SALE_NO(MSALE_NAME);
    T.TSALE_NAME = MSALE_NAME;
    T.TSALE_NO = MSALE_NO;
}

// ---------------------------------------------------------------------------
// The line panel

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
    storedQty_ = MOLD_QTY = M1.M1PRO_QTY;
    TBPart_ = picker_->byName() ? productByName(Database2, M1.M1PRO_NAME) : productByCode(Database2, M1.M1PRO_NO);
    const Product product = TBPart_.value_or(Product());
    // What is available of the line's own lot, which its stored quantity left.
    MHAVE = availableQuantity(PickMoment::PanelOpens,
                              BALANCE_STOCK(Database1, M1.M1CUT_STOCK, M1.M1PRO_NO, M1.M1ATTRIB), product, true,
                              M1.M1PRO_QTY);
    Edit1->setText(pascal::FloatToStr(MHAVE));
    Edit8->setText(M1.M1PRO_NAME);
    Edit5->setText(pascal::FloatToStr(M1.M1PRO_QTY));
    Edit7->setText(M1.M1PRO_UNIT);
    Edit10->setText(pascal::FloatToStr(M1.M1UNIT_PRICE));
    Edit6->setText(pascal::FloatToStr(M1.M1DISCOUNT));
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
}

void Tmobile::startNewLine()
{
    TBPart_ = picker_->productAt(picker_->row());
    const Product product = TBPart_.value_or(Product());
    pickedText_.clear();
    storedQty_ = 0;
    Edit7->setText(product.pro_unit);
    DBEdit19->setText(product.warn_term);
    MHAVE = availableQuantity(PickMoment::PanelOpens,
                              BALANCE_STOCK(Database1, M1.M1CUT_STOCK, product.pro_no, product.lot_default),
                              product, false, 0);
    Edit1->setText(pascal::FloatToStr(MHAVE));
    if (TBPart_)
        showProductPicture(product.pro_no);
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
    takeProduct(PickMoment::CodeEntered, true);
    return true;
}

// OK with a code typed but not looked up: the product it names, with the
// quantity, discount, lot and detail the user typed and the price for that
// quantity, as Enter and leaving the quantity would have given.
bool Tmobile::takeTypedProduct()
{
    const QString quantity = Edit5->text();
    const QString discount = Edit6->text();
    const QString lot = DBEdit17->text();
    const QString detail = DBEdit18->text();
    M1.M1ATTRIB = lot;
    if (!lookUpTypedProduct())
        return false;
    Edit5->setText(quantity);
    Edit6->setText(discount);
    DBEdit17->setText(lot);
    DBEdit18->setText(detail);
    if (double q = 0; pascal::TryStrToFloat(quantity, q))
        Edit5Exit();
    return true;
}

void Tmobile::takeProduct(PickMoment moment, bool ownCaption)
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
    MHAVE = availableQuantity(moment, BALANCE_STOCK(Database1, M1.M1CUT_STOCK, p.pro_no, M1.M1ATTRIB), p,
                              edited, lineQuantity);
    MOLD_QTY = 0;
    Edit1->setText(pascal::FloatToStr(MHAVE));
    if (const QString balance = inScreenLanguage(BALANCE); !balance.isEmpty())
        Label15->setText(balance + pascal::FloatToStr(MHAVE));
    Edit8->setText(M1.M1PRO_NAME);
    Edit8->setReadOnly(true);
    Edit5->setText(pascal::FloatToStr(M1.M1PRO_QTY));
    Edit5->setReadOnly(false);
    Edit7->setText(M1.M1PRO_UNIT);
    Edit10->setText(pascal::FloatToStr(M1.M1UNIT_PRICE));
    Edit6->setText(pascal::FloatToStr(M1.M1DISCOUNT));
    MaskEdit1->setText(picker_->byName() ? p.pro_name : p.pro_no);
    pickedText_ = MaskEdit1->text();
    DBEdit17->setText(M1.M1ATTRIB);
    DBEdit18->setText(M1.M1ATTRIB2);
    DBEdit19->setText(M1WARN_TERM);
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
    takeProduct(PickMoment::ListClicked, true);
}

void Tmobile::DBGrid3KeyPress()
{
    std::optional<Product> product = picker_->productAt(picker_->row());
    if (!product)
        return;
    TBPart_ = product;
    Edit5->setText(QStringLiteral("1"));
    showProductPicture(product->pro_no);
    takeProduct(PickMoment::ListEnter, false);
    DBEdit17->setFocus();
}

void Tmobile::Edit5Exit()
{
    if (MaskEdit1->text().isEmpty() || !TBPart_ || M1.M1PRO_TYPE == 0)
        return;
    dialogs::runGuarded([&] { Edit10->setText(SCALE_PRICE(Edit5->text(), *TBPart_, levels_)); });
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
    if (freeText ? pascal::Trim(Edit8->text()).isEmpty() : MaskEdit1->text().isEmpty()) {
        say(NOTHING_TO_POST);
        MaskEdit1->setFocus();
        return false;
    }
    return freeText || MaskEdit1->text() == pickedText_ || takeTypedProduct();
}

// A line typed by hand has no stock to count.
bool Tmobile::lineStockAllows()
{
    if (stockCheck(MYMODE2 == Mode::Edit, pascal::StrToFloat(Edit5->text()), MHAVE, MOLD_QTY,
                   freeTextLine() ? QStringLiteral("0") : M1.M1CUT_STOCK))
        return true;
    dialogs::showMessage(thaiOrEnglish(QTY_NOT_ENOUGH));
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
    entry.line.M1PRO_QTY = pascal::StrToFloat(Edit5->text());
    entry.line.M1PRO_UNIT = Edit7->text();
    entry.line.M1UNIT_PRICE = pascal::StrToFloat(Edit10->text());
    entry.line.M1DISCOUNT = pascal::StrToFloat(Edit6->text());
    entry.line.M1ATTRIB = DBEdit17->text();
    entry.line.M1ATTRIB2 = DBEdit18->text();
    entry.M1WARN_TERM = DBEdit19->text();
    entry.TBPart = TBPart_.value_or(Product());
    const PostContext context{T.TINV_NO, HMPARAMETER, MTYPE_VAT, myVar::M_OF_NO};

    const std::optional<PostResult> posted =
        commit("line post", [&] { return POSTINVOICE(Database1, entry, context); });
    if (!posted)
        return;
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
    hideSavedNotice();
    // The posted line's code goes; a product picked since stays for its OK.
    if (pickedText_.isEmpty())
        MaskEdit1->clear();
}

void Tmobile::linePanelClosed()
{
    Edit8->setReadOnly(true);
}

void Tmobile::deleteChosenLine()
{
    const std::optional<Totals> totals = commitConfirmed(thaiOrEnglish(CONFIRM_LINE_DELETE), "line delete", [this] {
        DataSource4DataChange();
        return deleteLine(Database1, T.TINV_NO, M1.M1AUTO, HMPARAMETER, MTYPE_VAT);
    });
    if (totals)
        afterLineChange(*totals);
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
    Edit5->setText(pascal::FloatToStr(M1.M1PRO_QTY));
    Edit5->setReadOnly(true);
    Edit7->setText(M1.M1PRO_UNIT);
    Edit1->setText(QStringLiteral("1"));
    Edit6->setText(QStringLiteral("0"));
    Edit10->setText(pascal::FloatToStr(M1.M1UNIT_PRICE));
    MHAVE = 1;
    MOLD_QTY = M1.M1PRO_QTY;
    const QString prefix = inScreenLanguage(PRICE_BUTTON);
    if (roomPrices_.found && !prefix.isEmpty()) {
        for (int k = 0; k < 5; ++k)
            priceButtons_[k]->setText(prefix + QString::number(k + 1) + QStringLiteral(" ")
                                      + pascal::FloatToStr(roomPrices_.acc_price[k]));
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
    Edit10->setText(pascal::FloatToStr(roomPrices_.acc_price[k]));
    showPriceLevels(false);
    Edit10->setFocus();
}

// ---------------------------------------------------------------------------
// Payment, reopening, deleting

namespace {

const captions::Texts NOTHING_TO_PAY = {"ไม่มีรายการให้ปิดบัญชี...", "No bill to close...", ""};
const captions::Texts CANNOT_SAVE_NOW = {
    "ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ",
    "Cannot save now. Do it again later ... ", ""};
const QString BAD_AMOUNT = QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง...");
const QString NOTHING_TO_REOPEN = QStringLiteral("ไม่มีรายการให้ปรับสถานะ...");
const QString STILL_IN_USE = QStringLiteral("มีการใช้งานอยู่ ไม่สามารถทำรายการได้...");
const captions::Texts CONFIRM_REOPEN = {
    "ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ",
    "Confirm Edit Room status back to IN USE ... ", ""};
const QString NOT_NOW = QStringLiteral(
    "ไม่สามารถดำเนินการในขณะนี้ได้ อาจมี USER อื่นกำลัง Lock ข้อมูลอยู่ กรุณาลองใหม่...");
const captions::Texts CONFIRM_DELETE = {
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ",
    "Confirm Delete Yes or No ? ", ""};
const QString NOT_CLOSED = QStringLiteral("ยังไม่ปิดบัญชี  ไม่สามารถลบข้อมูลได้...");
const QString HAS_LINES = QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");

}  // namespace

void Tmobile::Button20Click()
{
    Panel2->hide();
    PageControl1->setCurrentWidget(cash);
    if (language() != QLatin1String("0") || RadioGroup5->itemIndex() < 0)
        RadioGroup5->setItemIndex(0);
    MCASH = 0;
    MCHANGE = 0;
    Edit23->clear();
    Edit22->setText(pascal::FormatFloat(QStringLiteral("###,###,##0.00"), MGRANDTOTAL));
    Edit21->setText(QStringLiteral("0"));
    Label61->setText(QStringLiteral("0"));
    Edit21->setFocus();
}

void Tmobile::Edit21KeyPress()
{
    dialogs::runGuarded([&] {
        const Received received = amountReceived(Edit21->text(), MGRANDTOTAL);
        if (!received.accepted) {
            dialogs::showMessage(BAD_AMOUNT);
            Edit21->setText(QStringLiteral("0.00"));
            Edit21->setFocus();
            return;
        }
        T.TCASH = MCASH = received.MCASH;
        MCHANGE = received.MCHANGE;
        cashTyped_ = std::pair{T.TINV_NO, MCASH};
        Label61->setText(received.changeText);
        Button19->setFocus();
    });
}

void Tmobile::Button19Click()
{
    POST_CASH();
    showMainTab();
    Combobox2->setFocus();
}

void Tmobile::Button30Click()
{
    showMainTab();
}

void Tmobile::POST_CASH()
{
    if (!currentHeader_) {
        dialogs::showMessage(thaiOrEnglish(NOTHING_TO_PAY));
        return;
    }
    const QString invNo = DBEdit2->text();
    const std::optional<PaymentResult> paid = commit(
        "payment",
        [&] {
            return cmobile::POST_CASH(Database1, invNo, static_cast<PayType>(std::max(0, RadioGroup5->itemIndex())),
                                      Edit23->text());
        },
        thaiOrEnglish(CANNOT_SAVE_NOW), [this](const platform::Error&) { DBNavigator1->setEnabled(true); });
    if (!paid)
        return;
    if (!paid->paid) {
        dialogs::showMessage(thaiOrEnglish(NOTHING_TO_PAY));
        return;
    }
    Edit2->setEnabled(true);
    Edit3->setEnabled(true);
    Button10->setEnabled(false);
    Button23->setEnabled(false);
    DBNavigator1->setEnabled(true);
    if (M_PARA == QLatin1String("1"))
        dialogs::runGuarded([&] {
            cfprndo4s::printBill(cfprndo4s::BillPrint::AfterPayment, Database2, invNo, MLINE5, MVIEW1, this);
        });
    backToBrowsing();
    STATEBUTTON(4);
    FILL_LIST_ACCESSORY(browsingRooms());
    GET_MASTER_ACCESSORY_NO(pascal::Trim(Combobox2->currentText()), M_PARA);
}

void Tmobile::Button13Click()
{
    if (!currentHeader_) {
        dialogs::showMessage(NOTHING_TO_REOPEN);
        return;
    }
    STATEBUTTON(1);
    DBNavigator1->setEnabled(false);
    if (T.TFG_CLEAR != QLatin1String("0")) {
        dialogs::showMessage(STILL_IN_USE);
        STATEBUTTON(4);
        DBNavigator1->setEnabled(true);
        return;
    }
    if (!dialogs::confirm(thaiOrEnglish(CONFIRM_REOPEN)))
        return;
    const std::optional<ReopenOutcome> outcome =
        commit("reopen", [&] { return reopenDocument(Database1, T.TINV_NO); }, NOT_NOW,
               [this](const platform::Error&) {
                   STATEBUTTON(4);
                   DBNavigator1->setEnabled(true);
               });
    if (!outcome)
        return;
    STATEBUTTON(4);
    DBNavigator1->setEnabled(true);
    // Another desk may have reopened or deleted the stay since it was shown.
    if (*outcome == ReopenOutcome::StillOpen)
        dialogs::showMessage(STILL_IN_USE);
    else if (*outcome == ReopenOutcome::NoDocument)
        dialogs::showMessage(NOTHING_TO_REOPEN);
    const QString room = pascal::Trim(Combobox2->currentText());
    FILL_LIST_ACCESSORY(browsingRooms());
    Combobox2->setEditText(room);
    GET_MASTER_ACCESSORY_NO(room, M_PARA);
}

void Tmobile::setUpDocumentDelete()
{
    // A stay is deleted only once closed and empty, and only with the
    // second question answered Yes.
    static const auto refused = [](DeleteRefusal refusal) {
        if (refusal == DeleteRefusal::None)
            return false;
        dialogs::showMessage(refusal == DeleteRefusal::HasLines ? HAS_LINES : NOT_CLOSED);
        return true;
    };
    documentDelete_ = {
        true,
        &CONFIRM_DELETE,
        NOT_NOW,
        [this] { return refused(deleteRefusal(Database1, T.TINV_NO)); },
        [this](bool confirmedAgain) {
            if (!confirmedAgain)
                return DeleteOutcome::NotDeleted;
            return refused(cmobile::CANCELPRODUCT(Database1, T.TINV_NO)) ? DeleteOutcome::Refused
                                                                       : DeleteOutcome::Deleted;
        },
        [this](DeleteOutcome outcome) {
            if (outcome != DeleteOutcome::Deleted)
                return;
            STATEBUTTON(4);
            FILL_LIST_ACCESSORY(browsingRooms());
            GET_MASTER_ACCESSORY_NO(pascal::Trim(Combobox2->currentText()), M_PARA);
        }};
}

// ---------------------------------------------------------------------------
// Printing: each prints the document shown, read again by its number.

void Tmobile::Button5Click()
{
    dialogs::runGuarded([&] {
        cfprndo4s::printBill(cfprndo4s::BillPrint::Receipt, Database2, T.TINV_NO, MLINE5, MVIEW1, this);
    });
}

void Tmobile::Button14Click()
{
    dialogs::runGuarded([&] {
        cfprndo4s::printBill(cfprndo4s::BillPrint::Invoice, Database2, T.TINV_NO, MLINE5, MVIEW1, this);
    });
}

void Tmobile::Button33Click()
{
    dialogs::runGuarded([&] { cguest_bill::printSlip(Database2, T.TINV_NO, MLINE5, MVIEW1, this); });
}
