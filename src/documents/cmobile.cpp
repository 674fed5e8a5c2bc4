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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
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
const captions::GridColumn SEARCH_COLUMNS[] = {
    {"inv_no", {"เลขใบสำคัญ", "Bill NO.", "เลขใบสำคัญ"}},
    {"inv_date", {"วันที่", "Bill Date", "วันที่"}},
    {"cust_name", {"ชื่อ", "Cust Name", "ชื่อ"}},
    {"accessory_no", {"หมายเลข", "Room NO.", "หมายเลข"}},
};
const captions::GridColumn PRODUCT_COLUMNS[] = {
    {"pro_no", {"รหัสสินค้า", "Product Id.", ""}},
    {"pro_name", {"ชื่อสินค้า", "Product name", ""}},
};
const QString PRODUCT_LIST_SQL = QStringLiteral(" select pro_no, pro_name from product ");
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
const captions::Texts SAVED_NOTICE = {"บันทึกข้อมูลเสร็จแล้ว...", "Complete...", ""};
// Said in Thai whatever the screen language.
const captions::Texts NO_LINE_TO_EDIT = {"ไม่มีรายการแก้ไข...", "ไม่มีรายการแก้ไข...", "ไม่มีรายการแก้ไข..."};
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

template <typename T>
T* make(QWidget* parent, const char* name)
{
    return named(new T(parent), name);
}

QLabel* label(QWidget* parent, const char* name)
{
    return make<QLabel>(parent, name);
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
// Construction

Tmobile::Tmobile(QWidget* parent) : DocumentScreen(documents::NumberingScreen::Stay, KIND_NO_VAT, parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("mobile"));

    buildToolbar();
    PageControl1 = named(new QStackedWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    Inv_Seek = named(new QWidget, "Inv_Seek");
    help_inv = named(new QWidget, "help_inv");
    fine_cust_mobile = named(new QWidget, "fine_cust_mobile");
    status = named(new QWidget, "status");
    cash = named(new QWidget, "cash");
    for (QWidget* page : {TabSheet1, Inv_Seek, help_inv, fine_cust_mobile, status, cash})
        PageControl1->addWidget(page);
    buildWorkingTab();
    buildSearchTab();
    buildHelpTab();
    buildCustomerTab();
    buildBookingTab();
    buildCashTab();
    buildFloatingPanels();
    limitTextFields();
    headerFields_ = {{Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit2, DBEdit3,
                      DBEdit4, DBEdit6},
                     {Edit2, DBEdit1, DBEdit3, DBEdit6},
                     {DBEdit2, DBEdit4},
                     DBEdit2};
    buttons_ = {{Button88, SpeedButton6, Button10},
                {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton5, Button20, Button14,
                 Button33, Image1},
                {BitBtn1, BitBtn2, BitBtn3}};
    linePanel_ = {Panel8, Panel2, {Panel17, PageControl2}, MaskEdit1, DBGrid2, &NO_LINE_TO_EDIT};

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Panel2);
    layout->addWidget(PageControl1, 1);
    resize(1060, 720);
    // A field reached from the keyboard or by a handler offers its whole text
    // for replacing, as the desk's other programs do: the "0" in the amount
    // received or the "1" in the quantity is typed over, not typed after.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (!edit->objectName().isEmpty() && !edit->objectName().startsWith(QLatin1String("qt_")))
            edit->installEventFilter(this);
    }

    FormCreate();
}

Tmobile::~Tmobile() = default;

void Tmobile::limitTextFields()
{
    // Each field that is stored as typed takes no more than its column holds.
    const std::pair<QLineEdit*, int> limits[] = {
        {DBEdit1, 10},  {DBEdit4, 10},  {Edit2, 10},     {Combobox2->lineEdit(), 15},
        {DBEdit3, 50},  {ComboBox3->lineEdit(), 50},     {Edit23, 20},
        {Edit8, 50},    {DBEdit17, 40}, {DBEdit18, 40},  {Edit7, 10},
    };
    for (const auto& [edit, characters] : limits)
        platform::limitLength(edit, characters);
    platform::limitLength(Memo2, 250);
}

void Tmobile::buildToolbar()
{
    Panel2 = platform::floatingPanel(this, "Panel2");
    auto tool = [this](const char* name) {
        auto* b = make<QToolButton>(Panel2, name);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    SpeedButton1 = tool("SpeedButton1");
    SpeedButton4 = tool("SpeedButton4");
    SpeedButton3 = tool("SpeedButton3");
    SpeedButton5 = tool("SpeedButton5");
    DBNavigator1 = make<QFrame>(Panel2, "DBNavigator1");
    DBNavigatorPrior = make<QToolButton>(DBNavigator1, "DBNavigatorPrior");
    DBNavigatorPrior->setArrowType(Qt::LeftArrow);
    DBNavigatorNext = make<QToolButton>(DBNavigator1, "DBNavigatorNext");
    DBNavigatorNext->setArrowType(Qt::RightArrow);
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->addWidget(DBNavigatorPrior);
    nav->addWidget(DBNavigatorNext);
    Button20 = make<QPushButton>(Panel2, "Button20");
    Button14 = make<QPushButton>(Panel2, "Button14");
    Button33 = make<QPushButton>(Panel2, "Button33");
    Button5 = make<QPushButton>(Panel2, "Button5");
    SpeedButton2 = tool("SpeedButton2");
    Shape2 = label(Panel2, "Shape2");
    Shape2->setFixedSize(18, 18);

    auto* bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(Shape2);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton4, SpeedButton3,
                                                       SpeedButton5, DBNavigator1, Button20,
                                                       Button14, Button33, Button5})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(SpeedButton2);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tmobile::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tmobile::SpeedButton2Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tmobile::SpeedButton5Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tmobile::SpeedButton4Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tmobile::SpeedButton3Click);
    connect(Button20, &QPushButton::clicked, this, &Tmobile::Button20Click);
    connect(Button14, &QPushButton::clicked, this, &Tmobile::Button14Click);
    connect(Button33, &QPushButton::clicked, this, &Tmobile::Button33Click);
    connect(Button5, &QPushButton::clicked, this, &Tmobile::Button5Click);
    connect(DBNavigatorPrior, &QToolButton::clicked, this, [this] { stepDocument(-1); });
    connect(DBNavigatorNext, &QToolButton::clicked, this, [this] { stepDocument(1); });
}

void Tmobile::buildWorkingTab()
{
    QWidget* p = TabSheet1;

    // Document header.
    Label3 = label(p, "Label3");
    DBEdit2 = make<QLineEdit>(p, "DBEdit2");
    Label5 = label(p, "Label5");
    DBEdit1 = make<QLineEdit>(p, "DBEdit1");
    Label7 = label(p, "Label7");
    ComboBox1 = make<QComboBox>(p, "ComboBox1");
    Label4 = label(p, "Label4");
    DBEdit4 = make<QLineEdit>(p, "DBEdit4");
    Shape6 = label(p, "Shape6");
    Shape6->setFixedSize(18, 18);
    auto* head = new QGridLayout;
    head->addWidget(Label3, 0, 0);
    head->addWidget(DBEdit2, 0, 1);
    head->addWidget(Shape6, 0, 2);
    head->addWidget(Label5, 1, 0);
    head->addWidget(DBEdit1, 1, 1, 1, 2);
    head->addWidget(Label7, 2, 0);
    head->addWidget(ComboBox1, 2, 1, 1, 2);
    head->addWidget(Label4, 3, 0);
    head->addWidget(DBEdit4, 3, 1, 1, 2);

    // Customer.
    Label17 = label(p, "Label17");
    Edit2 = make<QLineEdit>(p, "Edit2");
    Button10 = make<QPushButton>(p, "Button10");
    Label2 = label(p, "Label2");
    Edit3 = make<QLineEdit>(p, "Edit3");
    Label31 = label(p, "Label31");
    Edit4 = make<QLineEdit>(p, "Edit4");
    Edit9 = make<QLineEdit>(p, "Edit9");
    Label32 = label(p, "Label32");
    Edit11 = make<QLineEdit>(p, "Edit11");
    Label33 = label(p, "Label33");
    Edit12 = make<QLineEdit>(p, "Edit12");
    Label34 = label(p, "Label34");
    Edit13 = make<QLineEdit>(p, "Edit13");
    Label35 = label(p, "Label35");
    Edit14 = make<QLineEdit>(p, "Edit14");
    auto* customer = new QGridLayout;
    customer->setColumnStretch(1, 1);
    customer->setColumnStretch(3, 1);
    customer->addWidget(Label17, 0, 0);
    customer->addWidget(Edit2, 0, 1);
    customer->addWidget(Button10, 0, 2);
    customer->addWidget(Label2, 1, 0);
    customer->addWidget(Edit3, 1, 1, 1, 3);
    customer->addWidget(Label31, 2, 0);
    customer->addWidget(Edit4, 2, 1, 1, 3);
    customer->addWidget(Edit9, 3, 1, 1, 3);
    customer->addWidget(Label32, 4, 0);
    customer->addWidget(Edit11, 4, 1);
    customer->addWidget(Label33, 4, 2);
    customer->addWidget(Edit12, 4, 3);
    customer->addWidget(Label34, 5, 0);
    customer->addWidget(Edit13, 5, 1);
    customer->addWidget(Label35, 5, 2);
    customer->addWidget(Edit14, 5, 3);

    // Room and nights.
    Panel17 = make<QFrame>(p, "Panel17");
    Label63 = label(Panel17, "Label63");
    Combobox2 = make<QComboBox>(Panel17, "Combobox2");
    Combobox2->setEditable(true);
    Combobox2->setInsertPolicy(QComboBox::NoInsert);
    Image1 = named(new platform::Image(Panel17), "Image1");
    Image1->setFixedSize(28, 28);
    Image1->setScaledContents(true);
    Image1->setCursor(Qt::PointingHandCursor);
    BitBtn4 = make<QPushButton>(Panel17, "BitBtn4");
    Label77 = label(Panel17, "Label77");
    Label48 = label(Panel17, "Label48");
    Label80 = label(Panel17, "Label80");
    lblRoomType = label(Panel17, "lblRoomType");
    auto* room = new QGridLayout(Panel17);
    room->setContentsMargins(0, 0, 0, 0);
    room->setColumnStretch(1, 1);
    room->addWidget(Label63, 0, 0);
    room->addWidget(Combobox2, 0, 1);
    room->addWidget(BitBtn4, 0, 2);
    room->addWidget(Image1, 0, 3);
    room->addWidget(Label77, 1, 0);
    room->addWidget(Label48, 1, 1, 1, 3);
    room->addWidget(Label80, 2, 0);
    room->addWidget(lblRoomType, 2, 1, 1, 3);

    PageControl2 = named(new QStackedWidget(p), "PageControl2");
    time = named(new QWidget, "time");
    auto* brand = named(new QWidget, "brand");
    PageControl2->addWidget(time);
    PageControl2->addWidget(brand);
    Label49 = label(time, "Label49");
    DateTimePicker1 = make<QDateEdit>(time, "DateTimePicker1");
    Label83 = label(time, "Label83");
    Label68 = label(time, "Label68");
    DateTimePicker2 = make<QDateEdit>(time, "DateTimePicker2");
    for (QDateEdit* picker : {DateTimePicker1, DateTimePicker2}) {
        picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        picker->setCalendarPopup(true);
        picker->installEventFilter(this);
        connect(picker, &QDateEdit::dateChanged, this, &Tmobile::DateTimePickerChange);
    }
    Label75 = label(time, "Label75");
    Button23 = make<QPushButton>(time, "Button23");
    auto* nights = new QGridLayout(time);
    nights->setContentsMargins(0, 0, 0, 0);
    nights->addWidget(Label49, 0, 0);
    nights->addWidget(DateTimePicker1, 0, 1);
    nights->addWidget(Label83, 0, 2);
    nights->addWidget(Label68, 1, 0);
    nights->addWidget(DateTimePicker2, 1, 1);
    nights->addWidget(Label75, 2, 0, 1, 2);
    nights->addWidget(Button23, 3, 0, 1, 3);
    Image3 = named(new platform::Image(brand), "Image3");
    Image3->setScaledContents(true);
    (new QVBoxLayout(brand))->addWidget(Image3);

    // Staff, reference, discount, agent, remark.
    Label6 = label(p, "Label6");
    ComboBox3 = make<QComboBox>(p, "ComboBox3");
    ComboBox3->setEditable(true);
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    Label8 = label(p, "Label8");
    DBEdit3 = make<QLineEdit>(p, "DBEdit3");
    Label24 = label(p, "Label24");
    DBEdit6 = make<QLineEdit>(p, "DBEdit6");
    Edit19 = make<QLineEdit>(p, "Edit19");
    Edit19->hide();
    Edit19->setEnabled(false);
    Label82 = label(p, "Label82");
    Edit24 = make<QLineEdit>(p, "Edit24");
    Edit24->setReadOnly(true);
    Button31 = make<QPushButton>(p, "Button31");
    Button31->setFixedWidth(32);
    Label72 = label(p, "Label72");
    Memo2 = make<QPlainTextEdit>(p, "Memo2");
    Memo2->setFixedHeight(56);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* other = new QGridLayout;
    other->setColumnStretch(1, 1);
    other->addWidget(Label6, 0, 0);
    other->addWidget(ComboBox3, 0, 1, 1, 2);
    other->addWidget(Label8, 1, 0);
    other->addWidget(DBEdit3, 1, 1, 1, 2);
    other->addWidget(Label24, 2, 0);
    other->addWidget(DBEdit6, 2, 1, 1, 2);
    other->addWidget(Label82, 3, 0);
    other->addWidget(Edit24, 3, 1);
    other->addWidget(Button31, 3, 2);

    // Lines.
    Label29 = label(p, "Label29");
    DBGrid2 = platform::spaciousListGrid(p, "DBGrid2");
    Table4.setColumnCount(8);
    DBGrid2->setModel(&Table4);
    DBGrid2->installEventFilter(this);
    BitBtn1 = make<QPushButton>(p, "BitBtn1");
    BitBtn3 = make<QPushButton>(p, "BitBtn3");
    BitBtn2 = make<QPushButton>(p, "BitBtn2");
    BitBtn1->setToolTip(QStringLiteral("เพิ่มรายการ"));
    BitBtn2->setToolTip(QStringLiteral("ลบรายการ"));

    // Totals.
    Label53 = label(p, "Label53");
    Label55 = label(p, "Label55");
    Label56 = label(p, "Label56");
    Label50 = label(p, "Label50");
    Label19 = label(p, "Label19");
    Label44 = label(p, "Label44");
    Label60 = label(p, "Label60");
    Label16 = label(p, "Label16");
    Label62 = label(p, "Label62");
    Label11 = label(p, "Label11");
    Panel3 = label(p, "Panel3");
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setFrameShadow(QFrame::Sunken);
    QFont big = Panel3->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    Panel3->setFont(big);
    Label9 = label(p, "Label9");
    for (QLabel* amount : {Label55, Label19, Label16, Panel3}) {
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setMinimumWidth(120);
    }
    Button13 = make<QPushButton>(p, "Button13");
    Button88 = make<QPushButton>(p, "Button88");
    SpeedButton6 = make<QToolButton>(p, "SpeedButton6");
    SpeedButton6->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* totals = new QGridLayout;
    int row = 0;
    for (auto [caption, amount, currency] :
         {std::tuple{Label53, Label55, Label56}, std::tuple{Label50, Label19, Label44},
          std::tuple{Label60, Label16, Label62}, std::tuple{Label11, Panel3, Label9}}) {
        totals->addWidget(caption, row, 0);
        totals->addWidget(amount, row, 1);
        totals->addWidget(currency, row, 2);
        ++row;
    }

    // Left column: header and customer; middle: room, nights, staff; right:
    // remark and the totals. The lines take the width below.
    auto* left = new QVBoxLayout;
    left->addLayout(head);
    left->addLayout(customer);
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(Panel17);
    middle->addWidget(PageControl2);
    middle->addLayout(other);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    auto* remark = new QHBoxLayout;
    remark->addWidget(Label72, 0, Qt::AlignTop);
    remark->addWidget(Memo2, 1);
    right->addLayout(remark);
    right->addLayout(totals);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(Button13);
    saveRow->addStretch();
    saveRow->addWidget(SpeedButton6);
    saveRow->addWidget(Button88);
    right->addLayout(saveRow);
    right->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(left, 4);
    top->addLayout(middle, 3);
    top->addLayout(right, 3);

    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(Label29);
    lineButtons->addStretch();
    lineButtons->addWidget(BitBtn1);
    lineButtons->addWidget(BitBtn3);
    lineButtons->addWidget(BitBtn2);

    auto* page = new QVBoxLayout(p);
    page->addLayout(top);
    page->addLayout(lineButtons);
    page->addWidget(DBGrid2, 1);

    connect(SpeedButton6, &QToolButton::clicked, this, &Tmobile::SpeedButton6Click);
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tmobile::DataSource4DataChange);
    connect(Image1, &platform::Image::clicked, this, &Tmobile::Image1Click);
    connect(Combobox2, &QComboBox::activated, this, &Tmobile::Combobox2CloseUp);
    connect(Button23, &QPushButton::clicked, this, &Tmobile::Button23Click);
    connect(Button31, &QPushButton::clicked, this, &Tmobile::Button31Click);
    connect(ComboBox1, &QComboBox::activated, this, &Tmobile::ComboBox1CloseUp);
    connect(Button10, &QPushButton::clicked, this, &Tmobile::Button10Click);
    connect(Button88, &QPushButton::clicked, this, &Tmobile::Button88Click);
    connect(Button13, &QPushButton::clicked, this, &Tmobile::Button13Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tmobile::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tmobile::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tmobile::BitBtn2Click);
    connect(DBEdit2, &QLineEdit::returnPressed, DBEdit1, [this] { DBEdit1->setFocus(); });
    connect(DBEdit1, &QLineEdit::returnPressed, ComboBox1, [this] { ComboBox1->setFocus(); });
    connect(DBEdit1, &QLineEdit::editingFinished, this, &Tmobile::DBEdit1Exit);
    connect(DBEdit4, &QLineEdit::returnPressed, this, [this] {
        DBEdit4->setReadOnly(true);
        ComboBox3->setFocus();
    });
    connect(ComboBox3, &QComboBox::currentTextChanged, this, &Tmobile::ComboBox3Change);
    connect(ComboBox3, &QComboBox::activated, DBEdit3, [this] { DBEdit3->setFocus(); });
    connect(DBEdit3, &QLineEdit::returnPressed, DBEdit6, [this] { DBEdit6->setFocus(); });
    connect(DBEdit6, &QLineEdit::returnPressed, this, [this] {
        if (MYMODE == Mode::Add || MYMODE == Mode::Edit)
            Button88->setFocus();
    });
    ComboBox1->installEventFilter(this);
    ComboBox3->installEventFilter(this);
    Edit2->installEventFilter(this);
    Combobox2->installEventFilter(this);
    connect(Edit2, &QLineEdit::returnPressed, this, &Tmobile::Edit2KeyPress);
    // The customer fields move on in their order on Enter.
    const QLineEdit* order[] = {Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QLineEdit* next = const_cast<QLineEdit*>(order[i + 1]);
        connect(order[i], &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }
}

void Tmobile::buildSearchTab()
{
    QWidget* p = Inv_Seek;
    Label13 = label(p, "Label13");
    Edit15 = make<QLineEdit>(p, "Edit15");
    RadioGroup3 = make<platform::RadioGroup>(p, "RadioGroup3");
    RadioGroup3->setItems(QStringList(4));
    RadioGroup4 = make<platform::RadioGroup>(p, "RadioGroup4");
    RadioGroup4->setItems(QStringList(3));
    DBGrid4 = platform::spaciousListGrid(p, "DBGrid4");
    Button6 = make<QPushButton>(p, "Button6");

    auto* find = new QVBoxLayout;
    find->addWidget(Label13);
    find->addWidget(Edit15);
    find->addStretch();
    auto* head = new QHBoxLayout;
    head->addLayout(find, 1);
    head->addWidget(RadioGroup3);
    head->addWidget(RadioGroup4);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(Button6);
    auto* page = new QVBoxLayout(p);
    page->addLayout(head);
    page->addWidget(DBGrid4, 1);
    page->addLayout(foot);
    static const char* const FIELDS[] = {"inv_no", "inv_date", "cust_name", "accessory_no"};
    search_.emplace(documents::SearchTab::Controls{PageControl1, TabSheet1, Inv_Seek, Panel2, Edit15, RadioGroup3,
                                                   DBGrid4, Button6},
                    documents::SearchTab::Rules{FIELDS, SEARCH_COLUMNS, true,
                                                [this](const QSqlRecord& found) { loadFound(found); }, {}},
                    Query_Search, Database2);

    connect(Edit15, &QLineEdit::returnPressed, this, &Tmobile::Edit15KeyPress);
    connect(RadioGroup3, &platform::RadioGroup::clicked, this, &Tmobile::GROUP_SEARCH);
    connect(RadioGroup4, &platform::RadioGroup::clicked, this, &Tmobile::GROUP_SEARCH);
    connect(Button6, &QPushButton::clicked, this, &Tmobile::Button6Click);
}

void Tmobile::buildHelpTab()
{
    Label40 = label(help_inv, "Label40");
    Label40->setWordWrap(true);
    Button4 = make<QPushButton>(help_inv, "Button4");
    auto* page = new QVBoxLayout(help_inv);
    page->addWidget(Label40, 1);
    page->addWidget(Button4, 0, Qt::AlignRight);
    connect(Button4, &QPushButton::clicked, this, &Tmobile::Button4Click);
}

void Tmobile::buildCustomerTab()
{
    QWidget* p = fine_cust_mobile;
    Edit26 = make<QLineEdit>(p, "Edit26");
    RadioGroup2 = make<platform::RadioGroup>(p, "RadioGroup2");
    RadioGroup2->setItems(QStringList(2));
    RadioGroup2->setColumns(2);
    DBGrid1 = platform::spaciousListGrid(p, "DBGrid1");
    Button7 = make<QPushButton>(p, "Button7");
    Button3 = make<QPushButton>(p, "Button3");
    auto* head = new QHBoxLayout;
    head->addWidget(Edit26, 1);
    head->addWidget(RadioGroup2);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(Button7);
    foot->addWidget(Button3);
    auto* page = new QVBoxLayout(p);
    page->addLayout(head);
    page->addWidget(DBGrid1, 1);
    page->addLayout(foot);
    DBGrid1->setModel(&list_cust);
    platform::choiceList(DBGrid1, [this] { Button7->setFocus(); }, [this] { Button3Click(); });

    connect(Edit26, &QLineEdit::returnPressed, this, &Tmobile::Edit26KeyPress);
    connect(RadioGroup2, &platform::RadioGroup::clicked, this, &Tmobile::RadioGroup2Click);
    connect(DBGrid1, &QTableView::clicked, this, &Tmobile::DBGrid1CellClick);
    connect(Button7, &QPushButton::clicked, this, &Tmobile::Button7Click);
    connect(Button3, &QPushButton::clicked, this, &Tmobile::Button3Click);
}

void Tmobile::buildBookingTab()
{
    QWidget* p = status;
    Label74 = label(p, "Label74");
    QFont bold = Label74->font();
    bold.setBold(true);
    Label74->setFont(bold);
    Memo3 = make<QPlainTextEdit>(p, "Memo3");
    Memo3->setReadOnly(true);
    DBGrid6 = platform::spaciousListGrid(p, "DBGrid6");
    DBGrid6->setModel(&Query_Booking);
    Button18 = make<QPushButton>(p, "Button18");
    Button28 = make<QPushButton>(p, "Button28");
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(Button18);
    foot->addWidget(Button28);
    auto* page = new QVBoxLayout(p);
    page->addWidget(Label74);
    page->addWidget(Memo3, 1);
    page->addWidget(DBGrid6, 1);
    page->addLayout(foot);
    connect(Button18, &QPushButton::clicked, this, &Tmobile::Button18Click);
    connect(Button28, &QPushButton::clicked, this, &Tmobile::Button28Click);
}

void Tmobile::buildCashTab()
{
    QWidget* p = cash;
    Label57 = label(p, "Label57");
    Edit22 = make<QLineEdit>(p, "Edit22");
    Edit22->setReadOnly(true);
    Label58 = label(p, "Label58");
    Edit21 = make<QLineEdit>(p, "Edit21");
    Label59 = label(p, "Label59");
    Label61 = label(p, "Label61");
    RadioGroup5 = make<platform::RadioGroup>(p, "RadioGroup5");
    RadioGroup5->setItems(QStringList(3));
    RadioGroup5->setColumns(3);
    Label64 = label(p, "Label64");
    Edit23 = make<QLineEdit>(p, "Edit23");
    Button19 = make<QPushButton>(p, "Button19");
    Button30 = make<QPushButton>(p, "Button30");
    QFont big = Edit22->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit22, Edit21, Label61})
        w->setFont(big);
    auto* form = new QGridLayout;
    form->setColumnStretch(1, 1);
    form->addWidget(Label57, 0, 0);
    form->addWidget(Edit22, 0, 1);
    form->addWidget(Label58, 1, 0);
    form->addWidget(Edit21, 1, 1);
    form->addWidget(Label59, 2, 0);
    form->addWidget(Label61, 2, 1);
    form->addWidget(RadioGroup5, 3, 0, 1, 2);
    form->addWidget(Label64, 4, 0, 1, 2);
    form->addWidget(Edit23, 5, 0, 1, 2);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(Button30);
    foot->addWidget(Button19);
    // The payment form keeps a readable width on a wide window.
    auto* formBox = new QWidget(p);
    formBox->setMaximumWidth(640);
    formBox->setLayout(form);
    auto* page = new QVBoxLayout(p);
    page->addWidget(formBox);
    page->addStretch();
    page->addLayout(foot);
    RadioGroup5->setItemIndex(0);

    connect(Edit22, &QLineEdit::returnPressed, Edit21, [this] { Edit21->setFocus(); });
    connect(Edit21, &QLineEdit::returnPressed, this, &Tmobile::Edit21KeyPress);
    connect(Button19, &QPushButton::clicked, this, &Tmobile::Button19Click);
    connect(Button30, &QPushButton::clicked, this, &Tmobile::Button30Click);
}

void Tmobile::buildFloatingPanels()
{
    Panel26 = platform::floatingPanel(TabSheet1, "Panel26");
    Panel26->resize(420, 360);
    DBGrid5 = platform::spaciousListGrid(Panel26, "DBGrid5");
    DBGrid5->setModel(&ListRoomName);
    Button29 = make<QPushButton>(Panel26, "Button29");
    auto* rooms = new QVBoxLayout(Panel26);
    rooms->addWidget(DBGrid5, 1);
    rooms->addWidget(Button29, 0, Qt::AlignRight);
    Panel26->hide();
    connect(Button29, &QPushButton::clicked, this, &Tmobile::Button29Click);
    connect(DBGrid5, &QTableView::doubleClicked, this, &Tmobile::Button29Click);
    platform::choicePanel(Panel26, DBGrid5, [this] { Button29Click(); }, [this] { Button29Click(); });

    Panel27 = platform::floatingPanel(TabSheet1, "Panel27");
    Panel27->resize(360, 320);
    DBGrid7 = platform::spaciousListGrid(Panel27, "DBGrid7");
    DBGrid7->setModel(&ListBroker);
    Button32 = make<QPushButton>(Panel27, "Button32");
    auto* brokers = new QVBoxLayout(Panel27);
    brokers->addWidget(DBGrid7, 1);
    brokers->addWidget(Button32, 0, Qt::AlignRight);
    Panel27->hide();
    connect(Button32, &QPushButton::clicked, this, &Tmobile::Button32Click);
    platform::choicePanel(Panel27, DBGrid7, [this] { Button32Click(); }, [this] { Button32Click(); });

    buildLinePanel();
    buildPermissionPanel();

    Panel19 = label(TabSheet1, "Panel19");
    Panel19->setFrameShape(QFrame::Panel);
    Panel19->setAutoFillBackground(true);
    Panel19->setAlignment(Qt::AlignCenter);
    Panel19->setStyleSheet(QStringLiteral("#Panel19 { background-color: #ffffc0; }"));
    Panel19->setText(QStringLiteral("บันทึกเสร็จแล้ว"));
    Panel19->resize(260, 40);
    Panel19->move(400, 300);
    Panel19->hide();
    Timer2.setInterval(500);
    connect(&Timer2, &QTimer::timeout, this, &Tmobile::Timer2Timer);
    savedNotice_ = {Panel19, &Timer2, &SAVED_NOTICE};
}

void Tmobile::buildLinePanel()
{
    Panel8 = platform::floatingPanel(TabSheet1, "Panel8");
    Panel8->resize(1030, 327);
    Panel8->hide();
    QWidget* p = Panel8;
    RadioGroup1 = make<platform::RadioGroup>(p, "RadioGroup1");
    RadioGroup1->setItems(QStringList(2));
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(0);
    DBGrid3 = platform::spaciousListGrid(p, "DBGrid3");
    platform::choiceList(DBGrid3, [this] { DBGrid3KeyPress(); });
    Shape3 = label(p, "Shape3");
    Shape3->setFixedSize(18, 18);
    Label36 = label(p, "Label36");
    MaskEdit1 = make<QLineEdit>(p, "MaskEdit1");
    MaskEdit1->installEventFilter(this);
    Label37 = label(p, "Label37");
    Edit8 = make<QLineEdit>(p, "Edit8");
    Edit8->setReadOnly(true);
    Edit8->installEventFilter(this);
    Label1 = label(p, "Label1");
    DBEdit17 = make<QLineEdit>(p, "DBEdit17");
    Label18 = label(p, "Label18");
    DBEdit18 = make<QLineEdit>(p, "DBEdit18");
    Label38 = label(p, "Label38");
    Edit5 = make<QLineEdit>(p, "Edit5");
    Edit5->installEventFilter(this);
    Label39 = label(p, "Label39");
    Edit7 = make<QLineEdit>(p, "Edit7");
    Label41 = label(p, "Label41");
    Edit10 = make<QLineEdit>(p, "Edit10");
    Label42 = label(p, "Label42");
    Edit6 = make<QLineEdit>(p, "Edit6");
    Label12 = label(p, "Label12");
    DBEdit19 = make<QLineEdit>(p, "DBEdit19");
    DBEdit19->setReadOnly(true);
    Edit1 = make<QLineEdit>(p, "Edit1");
    Edit1->hide();
    Edit1->setEnabled(false);
    Label15 = label(p, "Label15");
    Shape4 = label(p, "Shape4");
    Shape4->setFixedSize(18, 18);
    Label25 = label(p, "Label25");
    Image2 = label(p, "Image2");
    Image2->setFixedSize(120, 100);
    Image2->setAlignment(Qt::AlignCenter);
    Label20 = label(p, "Label20");
    Button2 = make<QPushButton>(p, "Button2");
    Button1 = make<QPushButton>(p, "Button1");
    Button11 = make<QPushButton>(p, "Button11");
    Button21 = make<QPushButton>(p, "Button21");

    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    fields->addWidget(Shape3, 0, 0);
    fields->addWidget(RadioGroup1, 0, 1, 1, 3);
    fields->addWidget(Label36, 1, 0);
    fields->addWidget(MaskEdit1, 1, 1);
    fields->addWidget(Button21, 1, 2, 1, 2, Qt::AlignLeft);
    fields->addWidget(Label37, 2, 0);
    fields->addWidget(Edit8, 2, 1, 1, 3);
    fields->addWidget(Label1, 3, 0);
    fields->addWidget(DBEdit17, 3, 1);
    fields->addWidget(Label18, 3, 2);
    fields->addWidget(DBEdit18, 3, 3);
    fields->addWidget(Label38, 4, 0);
    fields->addWidget(Edit5, 4, 1);
    fields->addWidget(Label39, 4, 2);
    fields->addWidget(Edit7, 4, 3);
    fields->addWidget(Label41, 5, 0);
    fields->addWidget(Edit10, 5, 1);
    fields->addWidget(Label42, 5, 2);
    fields->addWidget(Edit6, 5, 3);
    fields->addWidget(Label12, 6, 0);
    fields->addWidget(DBEdit19, 6, 1);
    auto* available = new QHBoxLayout;
    available->addWidget(Label15);
    available->addWidget(Edit1, 1);
    fields->addLayout(available, 6, 2, 1, 2);
    auto* stock = new QHBoxLayout;
    stock->addWidget(Shape4);
    stock->addWidget(Label25, 1);
    fields->addLayout(stock, 7, 0, 1, 4);

    auto* picture = new QVBoxLayout;
    picture->addWidget(Image2);
    picture->addWidget(Label20);
    picture->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button11);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(picture);
    right->addLayout(top);
    right->addStretch();
    right->addLayout(buttons);
    auto* panel = new QHBoxLayout(p);
    panel->addWidget(DBGrid3, 2);
    panel->addLayout(right, 3);

    Panel18 = platform::floatingPanel(p, "Panel18");
    Label43 = label(Panel18, "Label43");
    auto* levels = new QVBoxLayout(Panel18);
    levels->addWidget(Label43);
    int k = 0;
    for (const char* name : {"Button22", "Button24", "Button25", "Button26", "Button27"}) {
        priceButtons_[k] = make<QPushButton>(Panel18, name);
        levels->addWidget(priceButtons_[k]);
        connect(priceButtons_[k], &QPushButton::clicked, this, [this, k] { priceButtonClick(k); });
        ++k;
    }
    // The price levels take the picture's place beside the fields (a room
    // has no picture), so the quantity and price they fill stay in view.
    picture->insertWidget(picture->indexOf(Label20) + 1, Panel18);
    Panel18->hide();

    picker_.emplace(ProductPicker::Controls{RadioGroup1, DBGrid3, MaskEdit1, Image2, Label20}, *this,
                    ProductPicker::Config{PRODUCT_LIST_SQL, PRODUCT_COLUMNS, true});
    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &Tmobile::RadioGroup1Click);
    connect(MaskEdit1, &QLineEdit::returnPressed, this, &Tmobile::MaskEdit1KeyPress);
    connect(DBGrid3, &QTableView::clicked, this, &Tmobile::DBGrid3CellClick);
    connect(Edit5, &QLineEdit::returnPressed, this, [this] {
        Edit5Exit();
        Edit7->setFocus();
    });
    connect(Edit8, &QLineEdit::returnPressed, this, &Tmobile::Edit8KeyPress);
    connect(DBEdit17, &QLineEdit::returnPressed, DBEdit18, [this] { DBEdit18->setFocus(); });
    connect(DBEdit18, &QLineEdit::returnPressed, Edit5, [this] { Edit5->setFocus(); });
    connect(Edit7, &QLineEdit::returnPressed, Edit10, [this] { Edit10->setFocus(); });
    connect(Edit10, &QLineEdit::returnPressed, Edit6, [this] { Edit6->setFocus(); });
    connect(Edit6, &QLineEdit::returnPressed, Button2, [this] { Button2->setFocus(); });
    connect(Button2, &QPushButton::clicked, this, &Tmobile::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tmobile::Button1Click);
    connect(Button11, &QPushButton::clicked, this, &Tmobile::Button11Click);
    connect(Button21, &QPushButton::clicked, this, &Tmobile::Button21Click);
}

void Tmobile::buildPermissionPanel()
{
    Panel20 = platform::floatingPanel(this, "Panel20");
    Panel20->hide();
    Label65 = label(Panel20, "Label65");
    Edit16 = make<QLineEdit>(Panel20, "Edit16");
    Label66 = label(Panel20, "Label66");
    Edit20 = make<QLineEdit>(Panel20, "Edit20");
    for (QLineEdit* e : {Edit16, Edit20})
        e->setEchoMode(QLineEdit::Password);
    Button16 = make<QPushButton>(Panel20, "Button16");
    Button17 = make<QPushButton>(Panel20, "Button17");
    Button15 = make<QPushButton>(Panel20, "Button15");
    auto* grid = new QGridLayout(Panel20);
    grid->addWidget(Label65, 0, 0);
    grid->addWidget(Edit16, 0, 1);
    grid->addWidget(Label66, 1, 0);
    grid->addWidget(Edit20, 1, 1);
    grid->addWidget(Button15, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button16);
    buttons->addWidget(Button17);
    grid->addLayout(buttons, 3, 0, 1, 2);
    Panel20->resize(420, 150);

    connect(Edit16, &QLineEdit::returnPressed, Edit20, [this] { Edit20->setFocus(); });
    connect(Edit20, &QLineEdit::returnPressed, Button16, [this] { Button16->setFocus(); });
    connect(Button16, &QPushButton::clicked, this, &Tmobile::Button16Click);
    connect(Button15, &QPushButton::clicked, this, &Tmobile::Button15Click);
    connect(Button17, &QPushButton::clicked, this, &Tmobile::Button17Click);
    supervisor_.emplace(SupervisorPanel::Controls{Panel20, Edit16, Edit20, Button15,
                                                  {Edit16, Edit20, Label65, Label66, Button16}, {}},
                        Database1, MPASS_EDIT);
}

// ---------------------------------------------------------------------------
// Creation, activation, closing

void Tmobile::FormCreate()
{
    DateTimePicker1->setDate(pascal::Date());
    DateTimePicker2->setDate(pascal::Date());
    FIRSTACTIVE = true;
    move(2, 1);
    Panel2->hide();
    PageControl1->hide();
    Database1.setDatabaseName(myVar::MPROVIDER);
    Database2.setDatabaseName(myVar::MPROVIDER);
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
        writeNights(NIGHTS_EVERY_LANGUAGE, TTIME_ALL);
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
    LOCK1();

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

    SHOWBUTTON();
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
    TOF_NO = MOF_NO;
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

void Tmobile::SHOWBUTTON()
{
    SpeedButton1->setEnabled(M_PARA == QLatin1String("1"));
    SpeedButton2->setEnabled(true);
    SpeedButton5->setEnabled(true);
    enableEditDelete();
    Button88->setEnabled(false);
    SpeedButton6->setEnabled(false);
    Button10->setEnabled(false);
}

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
    SpeedButton1->setEnabled(M_PARA == QLatin1String("1"));
    enableEditDelete();
}

void Tmobile::showMode(Mode mode)
{
    paintLamp(Shape2, colourOfMode(mode));
    Combobox2->setStyleSheet(mode == Mode::Add ? QStringLiteral("background-color: white;")
                                         : QStringLiteral("background-color: yellow;"));
    if (Combobox2->count() > 0)
        Combobox2->setCurrentIndex(0);
}

void Tmobile::clearCustomerFields()
{
    for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14})
        edit->clear();
}

void Tmobile::forgetCustomer()
{
    static_cast<Customer&>(*this) = Customer();
}

void Tmobile::SpeedButton1Click()
{
    beginEntering(Mode::Add);
    PageControl2->setEnabled(false);
    ComboBox3->setEditText(QString());
    MSALE_NAME.clear();

    for (QLineEdit* edit : {DBEdit2, DBEdit1, DBEdit3, DBEdit4})
        edit->clear();
    DBEdit6->setText(QStringLiteral("0"));
    clearCustomerFields();
    Edit19->setText(QStringLiteral("0"));
    ComboBox1->setCurrentIndex(0);
    Edit24->clear();
    Memo2->clear();
    DateTimePicker1->setDate(pascal::Date());
    DateTimePicker2->setDate(pascal::Date());

    // A new document starts clean: nothing of the document shown before is
    // carried into it.
    static_cast<Header&>(*this) = Header();
    forgetCustomer();
    MBOOK_ID = 0;
    lines_.clear();
    showLines();

    showTemporaryNumber();
    Combobox2->clear();
    Combobox2->setEditText(QString());
    FILL_LIST_ACCESSORY(QStringLiteral("0"));
    Combobox2->setEditText(QString());
    Label48->clear();
    lblRoomType->clear();
    MDISC_MAIN_BATH = 0;
    MEARN_BATH = 0;

    TINV_DATE = pascal::DateToStr(pascal::Date());
    DBEdit1->setText(TINV_DATE);
    ComboBox3->setEditText(myVar::M_USER_NAME);

    TCUST_DISC = 0;
    TTAX_RATE = kindTaxRate(HMPARAMETER);
    for (QLabel* l : {Label19, Label55, Label16, Panel3})
        l->clear();

    Edit2->setFocus();
    TINV_NO = MRANDOM_INV_NO;
    TINV_TYPE = QString::number(HMPARAMETER);
    TFG_OK = 0;
    TTIMER = MTIMMER;
    TOF_NO = MOF_NO;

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

    TTIME_ALL = 1;
    writeNights(NIGHTS_SHOWN, TTIME_ALL);
    Combobox2->setFocus();
}

void Tmobile::SpeedButton2Click()
{
    close();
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

void Tmobile::enableToolbar(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton3, SpeedButton4, SpeedButton2})
        w->setEnabled(on);
    SpeedButton1->setEnabled(on && M_PARA == QLatin1String("1"));
}

void Tmobile::showMainTab()
{
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
}

void Tmobile::SWAP_EDIT()
{
    if (currentHeader_)
        Combobox2->setEditText(TACCESSORY_NO);
    SWAP_CUST();
    DBEdit2->setText(TINV_NO);
    DBEdit1->setText(TINV_DATE);
    DBEdit6->setText(pascal::FloatToStr(TCUST_DISC));
    const int term = pascal::StrToIntDef(TCUST_CRE, 0);
    ComboBox1->setCurrentIndex(term >= 0 && term < ComboBox1->count() ? term : 0);
    Edit19->setText(pascal::FloatToStr(TEARN));
    ComboBox3->setEditText(TSALE_NAME);
    DBEdit4->setText(TDUE_DATE);
    DBEdit3->setText(TREF_ORDER);
    TTIME_ALL = DateTimePicker1->date().daysTo(DateTimePicker2->date()) + 1;
    writeNights(NIGHTS_SHOWN, TTIME_ALL);
    Memo2->setPlainText(TREM);
    Edit24->setText(DECODEBROKERNAME(Database2, TBROKER_NO));
}

void Tmobile::SWAP_CUST()
{
    Edit2->setText(MCUST_NO);
    Edit3->setText(MCUST_NAME);
    Edit4->setText(MCUST_ADD1);
    Edit9->setText(MCUST_ADD2);
    Edit11->setText(MCUST_ADD4);
    Edit12->setText(MCUST_ZIP);
    Edit13->setText(MCUST_TEL);
    Edit14->setText(MCUST_FAX);
}

void Tmobile::CALCDUEDATE()
{
    TDUE_DATE = cmobile::CALCDUEDATE(TINV_DATE, ComboBox1->currentIndex());
    DBEdit4->setText(TDUE_DATE);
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
    if (e->type() == QEvent::FocusIn && watched == ComboBox1 && MYMODE == Mode::Normal)
        DBEdit4->setFocus();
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
    return QWidget::eventFilter(watched, e);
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
        TACC_INDEX = room.value(QStringLiteral("acc_index")).toInt();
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
    TTIME_ALL = 1;
    writeNights(NIGHTS_RESET, TTIME_ALL);
}

void Tmobile::Edit2Enter()
{
    TTIME_ALL = 1;
    writeNights(NIGHTS_RESET, TTIME_ALL);
}

void Tmobile::ComboBox1CloseUp()
{
    // A document shown while browsing keeps its due date.
    if (MYMODE != Mode::Add && MYMODE != Mode::Edit)
        return;
    // "M": the due date is typed by hand, so the focus goes there too.
    if (ComboBox1->currentText() == QLatin1String("M"))
        DBEdit4->setReadOnly(false);
    else
        CALCDUEDATE();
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
        TBROKER_NO = text("broker_no");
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
    MCUST_NO = text("mem_no");
    MCUST_NAME = text("mem_name");
    DBEdit3->setText(text("book_id"));
    Memo2->setPlainText(text("book_rem"));
    TBOOK_ID = pascal::StrToIntDef(DBEdit3->text(), 0);
    TTIME_ALL = first.daysTo(last) + 1;
    writeNights(NIGHTS_EVERY_LANGUAGE, TTIME_ALL);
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
    writeNights(NIGHTS_BACK, TTIME_ALL);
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
        TBROKER_NO = broker.value(QStringLiteral("broker_no")).toString();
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
        static_cast<Header&>(*this) = Header();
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

    static_cast<Header&>(*this) = document->header;
    DBEdit2->setText(TINV_NO);
    showRoomLabels(TACCESSORY_NO);
    // Nights that are not dates leave the pickers as they are.
    const QDate first = dateOf(TTIME_BEGIN);
    const QDate last = dateOf(TTIME_END);
    if (first.isValid() && last.isValid()) {
        const QSignalBlocker b1(DateTimePicker1);
        const QSignalBlocker b2(DateTimePicker2);
        DateTimePicker1->setDate(first);
        DateTimePicker2->setDate(last);
    } else {
        dialogs::showMessage(thaiOrEnglish(NIGHTS_NOT_DATES));
    }
    const bool closed = TFG_CLEAR == QLatin1String("0");
    paintLamp(Shape6, closed ? QStringLiteral("green")
                             : TFG_CLEAR == QLatin1String("1") ? QStringLiteral("red")
                                                                : QStringLiteral("white"));
    // Whichever tab is shown: a stay just paid on the cash tab can be
    // reopened as soon as the main tab is back.
    Button13->setEnabled(closed);

    lines_ = document->lines;
    showLines();

    MSALE_NO = TSALE_NO;
    MSALE_NAME = TSALE_NAME;
    const std::optional<Customer> customer = customerByCode(Database2, TCUST_NO, HMPARAMETER);
    forgetCustomer();
    if (customer)
        static_cast<Customer&>(*this) = *customer;
    MCUST_CRE = TCUST_CRE;
    MCUST_DISC = TCUST_DISC;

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
    static_cast<Line&>(*this) = row >= 0 ? lines_.at(row) : Line();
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
    const Totals totals = TOTAL_PRICE(lines_, HMPARAMETER, MTYPE_VAT, TCUST_DISC, TEARN);
    MGRANDTOTAL = totals.MGRANDTOTAL;
    // Without a stay on screen every total reads nought.
    const auto shown = [this](double amount) { return currentHeader_ ? amount : 0.0; };
    showTotalLabels({{Label55, shown(TTOTAL)},
                     {Label19, shown(TDISCOUNT)},
                     {Label16, shown(TTAX)},
                     {Panel3, shown(TSUM_TOTAL)}},
                    {Label60, Label16, Label62}, HMPARAMETER == KIND_VAT);
}

// ---------------------------------------------------------------------------
// Search tab

void Tmobile::SpeedButton5Click()
{
    search_->open();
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

void Tmobile::DBGrid4CellClick()
{
    search_->showChosen();
}

void Tmobile::Button6Click()
{
    search_->close();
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
    static_cast<Customer&>(*this) = customer;
    TCUST_CRE = MCUST_CRE;
    TCUST_DISC = MCUST_DISC;
    Header::TCUST_COM = customer.TCUST_COM;
    selectTermByIndexText(TCUST_CRE);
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

void Tmobile::Edit2KeyPress()
{
    if (MYMODE == Mode::Normal)
        return;
    if (Edit2->text().isEmpty()) {
        Panel2->hide();
        PageControl1->setCurrentWidget(fine_cust_mobile);
        if (RadioGroup2->itemIndex() < 0)
            RadioGroup2->setItemIndex(0);
        openCustomerList();
        Edit26->setFocus();
        return;
    }
    if (Edit2->text() == QLatin1String("+"))
        return;
    const std::optional<Customer> customer = customerByCode(Database2, Edit2->text(), HMPARAMETER);
    if (!customer) {
        dialogs::showMessage(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        Edit2->clear();
        Edit2->setFocus();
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
        dialogs::showMessage(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    takeFoundCustomer(*customer);
    TREF_ORDER.clear();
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

void Tmobile::Button10Click()
{
    ComboBox3->setFocus();
    myVar::M_CUST_ADD = QStringLiteral("1");
    cRef_Cust_Sql::Ref_Cust_Sql = new TRef_Cust_Sql(this);
    cRef_Cust_Sql::Ref_Cust_Sql->show();
}

void Tmobile::takeCustomer(const cRef_Cust_Sql::PickedCustomer& customer)
{
    documents::takePickedContact(static_cast<Customer&>(*this), customer);
    Header::TCUST_COM = customer.cust_com;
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

void Tmobile::SpeedButton4Click()
{
    if (!currentHeader_) {
        dialogs::showMessage(inScreenLanguage(NOTHING_TO_EDIT));
        return;
    }
    if (!MPASS_EDIT) {
        showPermissionPanel(QPoint(170, 298));
        Combobox2->setFocus();
        return;
    }
    STATEBUTTON(1);
    DBNavigator1->setEnabled(false);
    PageControl2->setEnabled(true);
    MYMODE = Mode::Edit;
    paintLamp(Shape2, colourOfMode(Mode::Edit));
    FREE1();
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
    const bool adding = MYMODE == Mode::Add;

    HeaderInput in;
    in.add = adding;
    in.kind = HMPARAMETER;
    in.prefix = HMPARAMETER == KIND_NO_VAT ? MPREFIX1 : MPREFIX2;
    in.header = static_cast<const Header&>(*this);
    in.dateText = DBEdit1->text();
    in.creditText = ComboBox1->currentText();
    in.creditIndex = ComboBox1->currentIndex();
    in.dueDateText = DBEdit4->text();
    in.staffText = ComboBox3->currentText();
    in.customerCode = Edit2->text();
    in.customer = static_cast<const Customer&>(*this);
    in.customer.TCUST_COM = Header::TCUST_COM;
    in.room = Combobox2->currentText();
    in.firstNight = DateTimePicker1->date();
    in.lastNight = DateTimePicker2->date();
    in.refOrder = DBEdit3->text();
    in.rem = Memo2->toPlainText();
    in.typeVat = MTYPE_VAT;
    in.timeOfDay = Nuvikfunc::STRING_TIME(pascal::TimeToStr(pascal::Time()));
    in.MBOOK_ID = MBOOK_ID;
    in.roomSharedWith = std::exchange(roomSharedWith_, QString());
    if (cashTyped_ && cashTyped_->first == TINV_NO)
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
    if (cashTyped_ && cashTyped_->first == TINV_NO)
        cashTyped_.reset();

    STATEBUTTON(5);
    backToBrowsing();
    FILL_LIST_ACCESSORY(browsingRooms());
    Combobox2->setEditText(MOLD_LIST);
    showSaved(result.saved.TINV_NO, MOLD_LIST);
    if (M_PARA != QLatin1String("0"))
        Button33->setEnabled(true);
}

void Tmobile::backToBrowsing()
{
    openForBrowsing();
    leaveEntering();
    Panel2->show();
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
void Tmobile::DBEdit1Exit()
{
    if (MYMODE == Mode::Normal)
        return;
    TINV_DATE = DBEdit1->text();
    if (Nuvikfunc::VALIDTHAIDATE(TINV_DATE))
        CALCDUEDATE();
}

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
    TSALE_NAME = MSALE_NAME;
    TSALE_NO = MSALE_NO;
}

QString Tmobile::DECODE_SALE_NO(const QString& name)
{
    return cmobile::DECODE_SALE_NO(Database2, name);
}

// ---------------------------------------------------------------------------
// Supervisor permission

void Tmobile::showPermissionPanel(const QPoint& at)
{
    Panel20->move(at);
    Panel20->raise();
    supervisor_->open();
}

void Tmobile::Button16Click()
{
    supervisor_->check();
}

void Tmobile::Button15Click()
{
    supervisor_->close();
}

void Tmobile::Button17Click()
{
    supervisor_->close();
}

// ---------------------------------------------------------------------------
// The line panel

namespace {

const captions::Texts STOCK_COUNTED = {"  ปรับ Stock สินค้า", "  count Stock", ""};
const captions::Texts STOCK_NOT_COUNTED = {"  ไม่ปรับ Stock สินค้า", "  Not count Stock", ""};
const captions::Texts ROOM_STOCK_NOT_COUNTED = {"  ไม่ปรับ Stock สินค้า", "  Not count Stock ", ""};
const captions::Texts BALANCE = {"คงเหลือ : ", "Qty Balance : ", ""};
const captions::Texts QTY_NOT_ENOUGH = {"จำนวนไม่พอ...", "Qty not enough...", ""};
const captions::Texts NO_LINE_TO_DELETE = {"ไม่มีรายการลบ...", "No Data to Delete...", ""};
const captions::Texts CONFIRM_LINE_DELETE = {"ต้องการลบข้อมูลนี้ ?", "Confirm Delete Yes or No", ""};
const captions::Texts PRICE_BUTTON = {"ราคา &", "Price &", ""};
const captions::Texts PRODUCT_NOT_FOUND = {"ไม่พบรายการที่ค้นหา....", "Not Found...",
                                           "ບໍ່ພົບລາຍການທີ່ຄົ້ນຫາ...."};
const captions::Texts NOTHING_TO_POST = {"ยังไม่ได้ใส่รายการสินค้า....", "No product data....",
                                         "ຍັງບໍ່ໄດ້ໃສ່ລາຍການສິນຄ້າ...."};
}  // namespace

bool Tmobile::mayChangeLines()
{
    if (!MPASS_EDIT)
        showPermissionPanel(QPoint(162, 3));
    return MPASS_EDIT;
}

bool Tmobile::hasLines() const
{
    return !lines_.isEmpty();
}

void Tmobile::takeChosenLine()
{
    DataSource4DataChange();
}

void Tmobile::showLineMode()
{
    paintLamp(Shape3, colourOfMode(MYMODE2));
}

void Tmobile::emptyWorkingLine()
{
    static_cast<Line&>(*this) = Line();
    M1INV_NO = TINV_NO;
    M1PRO_QTY = 1;
    M1EARN = 1;
    M1V_STATUS = QStringLiteral("0");
    M1CUT_STOCK = QStringLiteral("0");
    M1STK_POST = 0;
    pickedText_.clear();
}

void Tmobile::showProductPicture(const QString& code)
{
    // A product taken in place of the room charge: its levels no longer apply.
    showPriceLevels(false);
    picker_->showPicture(code);
}

void Tmobile::FINDNAMEPRODUCT(int mode)
{
    Panel8->move(7, 208);
    Panel8->show();
    Panel8->raise();
    showPriceLevels(false);
    M_OLD_PRO_NO = M1PRO_NO;
    picker_->reload();
    if (!picker_->locateCode(M1PRO_NO))
        platform::setCurrentRow(DBGrid3, 0);
    enableToolbar(false);
    MaskEdit1->setEnabled(true);
    MaskEdit1->setReadOnly(false);
    Edit5->setReadOnly(false);
    Label1->show();
    Label18->show();

    if (mode == 1) {
        storedQty_ = MOLD_QTY = M1PRO_QTY;
        TBPart_ = picker_->byName() ? productByName(Database2, M1PRO_NAME) : productByCode(Database2, M1PRO_NO);
        const Product product = TBPart_.value_or(Product());
        // What is available of the line's own lot, which its stored quantity left.
        MHAVE = availableQuantity(PickMoment::PanelOpens,
                                  BALANCE_STOCK(Database1, M1CUT_STOCK, M1PRO_NO, M1ATTRIB),
                                  product, true, M1PRO_QTY);
        Edit1->setText(pascal::FloatToStr(MHAVE));
        Edit8->setText(M1PRO_NAME);
        Edit5->setText(pascal::FloatToStr(M1PRO_QTY));
        Edit7->setText(M1PRO_UNIT);
        Edit10->setText(pascal::FloatToStr(M1UNIT_PRICE));
        Edit6->setText(pascal::FloatToStr(M1DISCOUNT));
        DBEdit17->setText(M1ATTRIB);
        DBEdit18->setText(M1ATTRIB2);
        MaskEdit1->setText(picker_->byName() ? M1PRO_NAME : M1PRO_NO);
        pickedText_ = MaskEdit1->text();
        // A room charge line keeps the document's nights as its quantity.
        Edit5->setReadOnly(M1PRO_TYPE == 0);
        if (TBPart_) {
            showProductPicture(M1PRO_NO);
            DBEdit19->setText(TBPart_->warn_term);
        }
        MaskEdit1->setFocus();
        return;
    }
    if (MYMODE2 != Mode::Add)
        return;
    Button2->setEnabled(true);
    TBPart_ = picker_->productAt(picker_->row());
    const Product product = TBPart_.value_or(Product());
    for (QLineEdit* e : {Edit8, MaskEdit1, DBEdit17, DBEdit18})
        e->clear();
    pickedText_.clear();
    storedQty_ = 0;
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    Edit7->setText(product.pro_unit);
    DBEdit19->setText(product.warn_term);
    MHAVE = availableQuantity(PickMoment::PanelOpens,
                              BALANCE_STOCK(Database1, M1CUT_STOCK, product.pro_no, product.lot_default),
                              product, false, 0);
    Edit1->setText(pascal::FloatToStr(MHAVE));
    if (TBPart_)
        showProductPicture(product.pro_no);
    MaskEdit1->setFocus();
}

void Tmobile::MaskEdit1Enter()
{
    Edit1->show();
    Edit1->setEnabled(false);
    Label15->show();
    DBEdit19->show();
    Label12->show();
    showStockFlag(true);
    MUPSTOCK = QStringLiteral("1");
    DBGrid3->setEnabled(true);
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
    M1CUT_STOCK = QStringLiteral("0");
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
    M1ATTRIB = lot;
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
    M1PRO_NO = p.pro_no;
    M1PRO_NAME = p.pro_name;
    M1PRO_TYPE = 1;
    M1CUT_STOCK = p.cut_stock;
    M1PRO_UNIT = p.pro_unit;
    M1UNIT_PRICE = p.pro_sprice;
    M1DISCOUNT = 0;
    M1WARN_TERM = p.warn_term;
    const double lineQuantity = edited && p.pro_no == M_OLD_PRO_NO ? storedQty_ : 0;
    M1PRO_QTY = edited ? lineQuantity : 1;
    const bool counted = p.cut_stock == QLatin1String("1");
    if (ownCaption || language() == QLatin1String("0"))
        showStockFlag(counted);
    else
        showStockFlag(counted, counted ? &STOCK_COUNTED : &STOCK_NOT_COUNTED);
    MHAVE = availableQuantity(moment, BALANCE_STOCK(Database1, M1CUT_STOCK, p.pro_no, M1ATTRIB), p,
                              edited, lineQuantity);
    MOLD_QTY = 0;
    Edit1->setText(pascal::FloatToStr(MHAVE));
    if (const QString balance = inScreenLanguage(BALANCE); !balance.isEmpty())
        Label15->setText(balance + pascal::FloatToStr(MHAVE));
    Edit8->setText(M1PRO_NAME);
    Edit8->setReadOnly(true);
    Edit5->setText(pascal::FloatToStr(M1PRO_QTY));
    Edit5->setReadOnly(false);
    Edit7->setText(M1PRO_UNIT);
    Edit10->setText(pascal::FloatToStr(M1UNIT_PRICE));
    Edit6->setText(pascal::FloatToStr(M1DISCOUNT));
    MaskEdit1->setText(picker_->byName() ? p.pro_name : p.pro_no);
    pickedText_ = MaskEdit1->text();
    DBEdit17->setText(M1ATTRIB);
    DBEdit18->setText(M1ATTRIB2);
    DBEdit19->setText(M1WARN_TERM);
}

void Tmobile::DBGrid3CellClick()
{
    std::optional<Product> product = picker_->productAt(picker_->row());
    if (!product)
        return;
    TBPart_ = product;
    M1ATTRIB = product->lot_default;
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
    if (MaskEdit1->text().isEmpty() || !TBPart_ || M1PRO_TYPE == 0)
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

void Tmobile::RadioGroup1Click()
{
    picker_->reload();
    Label36->setText(picker_->byName() ? QStringLiteral("ชื่อสินค้า ") : QStringLiteral("รหัสสินค้า "));
    MaskEdit1->setFocus();
}

void Tmobile::Button2Click()
{
    M1PER_NO = QStringLiteral("00001");
    M1FG_SEND = QStringLiteral("0");
    paintLamp(Shape3, colourOfMode(MYMODE2));
    const bool edited = MYMODE2 == Mode::Edit;

    // What is posted is what the panel shows: a line typed by hand with its
    // name, or the product the code field names, looked up first when it was
    // typed over without Enter.
    const bool freeText = MaskEdit1->text() == QLatin1String(FREE_TEXT_CODE);
    if (freeText ? pascal::Trim(Edit8->text()).isEmpty() : MaskEdit1->text().isEmpty()) {
        say(NOTHING_TO_POST);
        MaskEdit1->setFocus();
        return;
    }
    if (!freeText && MaskEdit1->text() != pickedText_ && !takeTypedProduct())
        return;
    for (QLineEdit* number : {Edit5, Edit1, Edit6, Edit10}) {
        if (!Nuvikfunc::VALIDFLOAT(number->text()))
            return;
    }
    // Negative quantities and prices correct a charge; a discount beyond
    // the whole amount, or below none, corrects nothing.
    if (!acceptsLineDiscount(pascal::StrToFloat(Edit6->text()), Edit6))
        return;
    const double Q = pascal::StrToFloat(Edit5->text());
    if (!stockCheck(edited, Q, MHAVE, MOLD_QTY, freeText ? QStringLiteral("0") : M1CUT_STOCK)) {
        dialogs::showMessage(thaiOrEnglish(QTY_NOT_ENOUGH));
        return;
    }

    LineEntry entry;
    entry.edit = edited;
    entry.line = static_cast<const Line&>(*this);
    if (!edited)
        entry.line.M1INV_NO = TINV_NO;
    if (freeText) {
        entry.line.M1PRO_NO = MaskEdit1->text();
        entry.line.M1PRO_NAME = Edit8->text();
        entry.line.M1PRO_TYPE = 1;
    }
    entry.line.M1PRO_QTY = Q;
    entry.line.M1PRO_UNIT = Edit7->text();
    entry.line.M1UNIT_PRICE = pascal::StrToFloat(Edit10->text());
    entry.line.M1DISCOUNT = pascal::StrToFloat(Edit6->text());
    entry.line.M1ATTRIB = DBEdit17->text();
    entry.line.M1ATTRIB2 = DBEdit18->text();
    entry.M1WARN_TERM = DBEdit19->text();
    entry.TBPart = TBPart_.value_or(Product());
    const PostContext context{TINV_NO, HMPARAMETER, MTYPE_VAT, myVar::M_OF_NO};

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
    lines_ = OPEN_DETAIL(Database2, TINV_NO);
    showLines();
    TTOTAL = totals.MSUMNET;
    TDISCOUNT = totals.MSUMDISCOUNT;
    TTAX = totals.MSUMTAX;
    TSUM_TOTAL = totals.MGRANDTOTAL;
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

void Tmobile::Button11Click()
{
    picker_->reload();
}

void Tmobile::BitBtn2Click()
{
    if (!mayChangeLines())
        return;
    if (!hasLines()) {
        dialogs::showMessage(thaiOrEnglish(NO_LINE_TO_DELETE));
        return;
    }
    const std::optional<Totals> totals = commitConfirmed(thaiOrEnglish(CONFIRM_LINE_DELETE), "line delete", [this] {
        DataSource4DataChange();
        return deleteLine(Database1, TINV_NO, M1AUTO, HMPARAMETER, MTYPE_VAT);
    });
    if (totals)
        afterLineChange(*totals);
}

// The room charge line and its price levels.
void Tmobile::Button21Click()
{
    const RoomCharge charge = roomChargeLine(Database2, static_cast<const Header&>(*this), language());
    static_cast<Line&>(*this) = charge.line;
    roomPrices_ = charge.prices;
    showStockFlag(false, &ROOM_STOCK_NOT_COUNTED);
    MaskEdit1->setText(M1PRO_NO);
    pickedText_ = M1PRO_NO;
    Edit8->setText(M1PRO_NAME);
    Edit5->setText(pascal::FloatToStr(M1PRO_QTY));
    Edit5->setReadOnly(true);
    Edit7->setText(M1PRO_UNIT);
    Edit1->setText(QStringLiteral("1"));
    Edit6->setText(QStringLiteral("0"));
    Edit10->setText(pascal::FloatToStr(M1UNIT_PRICE));
    MHAVE = 1;
    MOLD_QTY = M1PRO_QTY;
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
const QString CONFIRM_DELETE_AGAIN = QStringLiteral("ยืนยันการลบใบสำคัญ .. ");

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
        TCASH = MCASH = received.MCASH;
        MCHANGE = received.MCHANGE;
        cashTyped_ = std::pair{TINV_NO, MCASH};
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
    PaymentResult paid;
    try {
        paid = cmobile::POST_CASH(Database1, invNo, static_cast<PayType>(std::max(0, RadioGroup5->itemIndex())),
                                  Edit23->text());
    } catch (const platform::Error& e) {
        DBNavigator1->setEnabled(true);
        showFailure("payment", e, thaiOrEnglish(CANNOT_SAVE_NOW));
        return;
    }
    if (!paid.paid) {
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
    if (TFG_CLEAR != QLatin1String("0")) {
        dialogs::showMessage(STILL_IN_USE);
        STATEBUTTON(4);
        DBNavigator1->setEnabled(true);
        return;
    }
    if (!dialogs::confirm(thaiOrEnglish(CONFIRM_REOPEN)))
        return;
    try {
        reopenDocument(Database1, TINV_NO);
    } catch (const platform::Error& e) {
        STATEBUTTON(4);
        DBNavigator1->setEnabled(true);
        showFailure("reopen", e, NOT_NOW);
        return;
    }
    STATEBUTTON(4);
    DBNavigator1->setEnabled(true);
    const QString room = pascal::Trim(Combobox2->currentText());
    FILL_LIST_ACCESSORY(browsingRooms());
    Combobox2->setEditText(room);
    GET_MASTER_ACCESSORY_NO(room, M_PARA);
}

void Tmobile::SpeedButton3Click()
{
    if (!MPASS_EDIT) {
        showPermissionPanel(QPoint(170, 298));
        return;
    }
    CANCELPRODUCT();
}

void Tmobile::CANCELPRODUCT()
{
    auto refused = [](DeleteRefusal refusal) {
        if (refusal == DeleteRefusal::None)
            return false;
        dialogs::showMessage(refusal == DeleteRefusal::HasLines ? HAS_LINES : NOT_CLOSED);
        return true;
    };
    // Deleted only when the stay is closed and empty and the second question
    // is answered Yes.
    const std::optional<bool> deleted = commitConfirmed(
        thaiOrEnglish(CONFIRM_DELETE), "delete",
        [&] {
            if (refused(deleteRefusal(Database1, TINV_NO)) || !dialogs::confirm(CONFIRM_DELETE_AGAIN))
                return false;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            return !refused(cmobile::CANCELPRODUCT(Database1, TINV_NO));
        },
        NOT_NOW);
    if (!deleted.value_or(false))
        return;
    STATEBUTTON(4);
    FILL_LIST_ACCESSORY(browsingRooms());
    GET_MASTER_ACCESSORY_NO(pascal::Trim(Combobox2->currentText()), M_PARA);
}

// ---------------------------------------------------------------------------
// Printing: each prints the document shown, read again by its number.

void Tmobile::Button5Click()
{
    dialogs::runGuarded([&] {
        cfprndo4s::printBill(cfprndo4s::BillPrint::Receipt, Database2, TINV_NO, MLINE5, MVIEW1, this);
    });
}

void Tmobile::Button14Click()
{
    dialogs::runGuarded([&] {
        cfprndo4s::printBill(cfprndo4s::BillPrint::Invoice, Database2, TINV_NO, MLINE5, MVIEW1, this);
    });
}

void Tmobile::Button33Click()
{
    dialogs::runGuarded([&] { cguest_bill::printSlip(Database2, TINV_NO, MLINE5, MVIEW1, this); });
}
