// The stay screen's own behaviour: its captions, creation and activation,
// modes and buttons, loading a document with its lines and totals, the search
// tab, the customer, Edit and Save. The rooms, the line panel and the closing
// steps are in cmobile_rooms.cpp, cmobile_lines.cpp and cmobile_payment.cpp.

#include "documents/cmobile.h"
#include "documents/cmobile_texts.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/cmain.h"
#include "core/myVar.h"
#include "core/systemSettings.h"
#include "documents/picked_party.h"
#include "documents/stay_save.h"
#include "platform/controls.h"
#include "platform/text_entry.h"
#include "platform/date_field.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/conversions.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>

namespace cmobile {
// A QPointer turns null by itself when the screen is destroyed, so it can be tested before use.
QPointer<Tmobile> mobile;
}

using namespace cmobile;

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
// There is no Lao text because firstActivation() writes this label on Thai and English screens
// only; a Lao screen keeps its caption from the table above.
const captions::Texts ROOM_LABEL = {"ห้อง ", "Room ", ""};

// Column titles of the grids: the room-name list as an English screen's Add
// titles it anew, and the customer list.
const captions::GridColumn ROOM_NAME_COLUMNS_AT_ADD[] = {
    {"accessory_no", {"รหัส", "Id.", "ເລກຫ້ອງ"}},
    {"accessory_name", {"ชื่อห้องพัก", "Room name", "ຊື່ຫ້ອງ"}},
};
const captions::GridColumn CUSTOMER_COLUMNS[] = {
    {"cust_no", {"รหัส", "ID.", "ID."}},
    {"cust_name", {"ชื่อ", "Name", "Name"}},
};

// A picture of the program folder, or none when it cannot be read.
QPixmap programPicture(const QString& name)
{
    // The result of load() is not looked at: a picture that is absent or unreadable leaves the
    // pixmap null, and the image control then simply shows nothing.
    QPixmap pixmap;
    pixmap.load(paths::nativePath(myVar::M_PATH + name));
    return pixmap;
}

// A save without a staff member; every write after a Logout says it too.
const captions::Texts SAVE_NO_STAFF = {"ข้อมูล พนักงาน ไม่ถูกต้อง ...", "Staff Error ...", ""};

}  // namespace

// ---------------------------------------------------------------------------
// Creation, activation, closing

void Tmobile::formCreated()
{
    // The pointer refers to a constant of this source, which lives as long as the program, so
    // nobody has to free it.
    noStaffText_ = &SAVE_NO_STAFF;
    DateTimePicker1->setDate(convert::Date());
    DateTimePicker2->setDate(convert::Date());
    SWITCH_LANGUAGE();
}

// Besides the captions, the list of credit terms depends on the language, so it is emptied and
// filled anew and its first term chosen. firstActivation() later takes that choice away again.
void Tmobile::SWITCH_LANGUAGE()
{
    captions::apply(this, CAPTIONS, language());
    ComboBox1->clear();
    ComboBox1->addItems(Nuvikfunc::creditTermList(language()));
    ComboBox1->setCurrentIndex(0);
    if (language() == QLatin1String("1") || language() == QLatin1String("2"))
        writeNights(NIGHTS_EVERY_LANGUAGE, T.TTIME_ALL);
}

// The order matters. readSettings() gives MHAVE_VAT, from which stayKind() sets HMPARAMETER, and
// the buttons and discount fields below are shown by that kind. The staff and room lists are
// filled last, just before the first document is loaded.
void Tmobile::firstActivation()
{
    // The screen works from its own copy of the parameter taken here: "1" is a screen opened to
    // add stays, "0" one opened to edit them.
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
    // Level 3 still may edit, level 4 may not.
    MPASS_EDIT = cmain::MPASS <= 3;
    Button13->setEnabled(true);
    Label75->clear();
    DateTimePicker1->setDate(convert::Date());
    DateTimePicker2->setDate(convert::Date());
    Memo2->clear();

    const bool thai = language() == QLatin1String("0");
    const bool english = language() == QLatin1String("1");
    if (thai || english)
        Label63->setText(inScreenLanguage(ROOM_LABEL) + MACCESSORY_NAME);
    // This is not yet final: the test on noVat further down can show the button again. With M_PARA
    // "0" and a VAT kind it is hidden here and shown there.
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
    // The bill discount, both its entry field and its total, appears only for the kind without
    // VAT.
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
    // Takes back the first term that SWITCH_LANGUAGE() selected, so the screen opens with no term
    // chosen.
    ComboBox1->setCurrentIndex(-1);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);

    fillStaffList();
    // The room list must be filled before the next line, which loads the documents of the room
    // then standing in Combobox2.
    FILL_LIST_ACCESSORY(browsingRooms());
    GET_MASTER_ACCESSORY_NO(convert::Trim(Combobox2->currentText()), M_PARA);
    PageControl1->show();
}

// Copies the settings row into members once, at the first activation. MLINE5 and MVIEW1 are the
// values the print functions expect as line5 and view1. MHAVE_VAT is the exception: it comes from
// myVar and not from the row.
void Tmobile::readSettings()
{
    const systemSettings::Row settings = readSettingsRow();
    auto text = [&](const char* column) { return settingText(settings, column); };
    MOF_NO = text("of_no");
    MOF_NAME = convert::Trim(text("of_name"));
    MOF_ADD1 = text("of_add1");
    MOF_ADD2 = text("of_add2");
    // startNewDocument() replaces T as a whole, so it has to put MOF_NO into the header again.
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
    // All rows are fetched before rowCount() is used as the loop's limit; a model that reads its
    // rows in batches would otherwise list only the first batch.
    platform::fetchAll(list_sale);
    ComboBox3->clear();
    for (int row = 0; row < list_sale.rowCount(); ++row)
        ComboBox3->addItem(list_sale.record(row).value(QStringLiteral("sale_name")).toString());
    // An empty staff table leaves the box with no selection instead of an index that does not
    // exist.
    ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
}

// ---------------------------------------------------------------------------
// Modes and buttons

// Colours of the lamps: the mode lamp by mode, the status shape by the
// document's state.
QString Tmobile::colourOfMode(Mode mode)
{
    if (mode == Mode::Add)
        return QStringLiteral("blue");
    if (mode == Mode::Edit)
        return QStringLiteral("green");
    return QStringLiteral("yellow");
}

// The colour's name is also kept as a property of the label, so the lamp's state can be read
// without taking the style sheet apart.
void Tmobile::paintLamp(QLabel* lamp, const QString& colour)
{
    lamp->setProperty("colour", colour);
    lamp->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(colour));
}

void Tmobile::enableEditDelete()
{
    const bool documents = q_master.rowCount() > 0;
    SpeedButton3->setEnabled(documents);
    SpeedButton4->setEnabled(documents);
}

// While a document is being entered the buttons stay as they are. In browsing, Add depends on the
// kind of screen, and Edit and Delete on whether the list holds a document.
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
    // White marks the room field as open for a new stay; in browsing and editing it is yellow.
    Combobox2->setStyleSheet(mode == Mode::Add ? QStringLiteral("background-color: white;")
                                         : QStringLiteral("background-color: yellow;"));
    // An edited document keeps its room.
    if (mode != Mode::Edit && Combobox2->count() > 0)
        Combobox2->setCurrentIndex(0);
}

// Empties only the fields on the screen. The record in cust stays, so a caller that wants both
// gone must call forgetCustomer() too.
void Tmobile::clearCustomerFields()
{
    for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14})
        edit->clear();
}

// The counterpart of clearCustomerFields(): it resets the record, and the fields go on showing the
// old customer until SWAP_CUST() writes them.
void Tmobile::forgetCustomer()
{
    cust = Customer();
}

// Prepares an empty stay and opens the room list over it. T is replaced midway, so a header value
// set before that point would be lost; date, tax rate, number, kind, timer and office are
// therefore filled in afterwards.
void Tmobile::startNewDocument(const QString& today)
{
    PageControl2->setEnabled(false);
    ComboBox3->setEditText(QString());
    MSALE_NAME.clear();
    Edit19->setText(QStringLiteral("0"));
    Edit24->clear();
    Memo2->clear();
    DateTimePicker1->setDate(convert::Date());
    DateTimePicker2->setDate(convert::Date());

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
    // Cleared a second time on purpose: a combo box that is filled from empty selects its first
    // entry, and a new stay must not start in a room nobody chose.
    Combobox2->setEditText(QString());
    Label48->clear();
    lblRoomType->clear();
    MDISC_MAIN_BATH = 0;
    MEARN_BATH = 0;

    T.TINV_DATE = today;
    DBEdit1->setText(T.TINV_DATE);
    // The save takes the staff member from this field's text, so the signed-in user is the one
    // proposed for a new stay.
    ComboBox3->setEditText(myVar::M_USER_NAME);

    T.TCUST_DISC = 0;
    T.TTAX_RATE = kindTaxRate(HMPARAMETER);

    Edit2->setFocus();
    // A provisional number for the header. Once stored, the stay is shown by the number in the
    // save's result, not by this one.
    T.TINV_NO = MRANDOM_INV_NO;
    T.TINV_TYPE = QString::number(HMPARAMETER);
    T.TFG_OK = 0;
    T.TTIMER = MTIMMER;
    T.TOF_NO = MOF_NO;

    // Customer fields and the working tab stay closed while the room list in Panel26 waits for an
    // answer. Button88Click() and mayDiscard() also refuse as long as that panel is visible.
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

// Rooms are listed first, then the documents of the current room are loaded, and only then are the
// fields written, since SWAP_EDIT() shows whatever T and cust hold at that moment.
void Tmobile::showAfterDiscard()
{
    FILL_LIST_ACCESSORY(browsingRooms());
    GET_MASTER_ACCESSORY_NO(convert::Trim(Combobox2->currentText()), M_PARA);
    SWAP_EDIT();

    T.TTIME_ALL = 1;
    writeNights(NIGHTS_SHOWN, T.TTIME_ALL);
    Combobox2->setFocus();
}

// Reads the stored header again only to learn its room, then loads the document through
// showSaved(). If the header is no longer there, the room standing in the field is used instead.
void Tmobile::showStoredDocument()
{
    // Shown in the room it is stored in: the other desk may have moved it.
    const std::optional<Header> stored = readHeader(Database2, T.TINV_NO);
    const QString room = convert::Trim(stored ? stored->TACCESSORY_NO : Combobox2->currentText());
    FILL_LIST_ACCESSORY(browsingRooms());
    showSaved(T.TINV_NO, room);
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

// Writes T and cust into the fields. The night pickers are read here, not written, so they must
// already show the document's dates, which showStoredHeader() sees to.
void Tmobile::SWAP_EDIT()
{
    // Without a document the room field keeps its text, because T then has no room to show.
    if (currentHeader_)
        Combobox2->setEditText(T.TACCESSORY_NO);
    SWAP_CUST();
    showHeaderTexts({T.TINV_NO, T.TINV_DATE, T.TDUE_DATE, T.TREF_ORDER, T.TCUST_CRE, convert::FloatToStr(T.TCUST_DISC)});
    Edit19->setText(convert::FloatToStr(T.TEARN));
    ComboBox3->setEditText(T.TSALE_NAME);
    // Both end nights count: from the 1st to the 3rd daysTo() gives 2, and with 1 added the stay
    // has 3 nights.
    T.TTIME_ALL = DateTimePicker1->date().daysTo(DateTimePicker2->date()) + 1;
    writeNights(NIGHTS_SHOWN, T.TTIME_ALL);
    Memo2->setPlainText(T.TREM);
    Edit24->setText(DECODEBROKERNAME(Database2, T.TBROKER_NO));
}

void Tmobile::SWAP_CUST()
{
    // The values are matched by position, so their order here has to follow the order showParty()
    // expects.
    showParty({cust.MCUST_NO, cust.MCUST_NAME, cust.MCUST_ADD1, cust.MCUST_ADD2, cust.MCUST_ADD4, cust.MCUST_ZIP,
               cust.MCUST_TEL, cust.MCUST_FAX});
}

// Focus events are only watched: after the extra work they go on to the base class and so to the
// control. The Enter keys handled below return true instead, which keeps them from the control
// itself.
bool Tmobile::eventFilter(QObject* watched, QEvent* e)
{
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
        // In browsing the staff field cannot be entered; the focus is passed on to DBEdit3 with
        // the reason it came with. While a stay is added or edited the field turns yellow until it
        // is left.
        if (MYMODE == Mode::Normal)
            platform::handFocusOn(ComboBox3, DBEdit3, static_cast<QFocusEvent*>(e)->reason());
        else
            ComboBox3->setStyleSheet(QStringLiteral("background-color: yellow;"));
    }
    if (e->type() == QEvent::FocusOut && watched == ComboBox3)
        ComboBox3->setStyleSheet(QStringLiteral("background-color: white;"));
    if (e->type() == QEvent::FocusOut && watched == DateTimePicker1)
        DateTimePicker1Exit(static_cast<QFocusEvent*>(e)->reason());
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Return is the main key and Enter the one on the number pad; both have to be tested. They
        // lead from the room to the first night, then to the last night, then to Button23.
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
// Loading a document, the lines and totals

QString Tmobile::currentMasterNo() const
{
    // An empty list or a row outside it gives an empty number, which Data_MasterDataChange() takes
    // as no document.
    if (masterRow_ < 0 || masterRow_ >= q_master.rowCount())
        return QString();
    return q_master.record(masterRow_).value(QStringLiteral("inv_no")).toString();
}

// Shows the document of the current list row. Header, lines, fields and totals are always replaced
// together, so that nothing of the former stay is left beside the new one.
void Tmobile::Data_MasterDataChange()
{
    // While a stay is added or edited, a change of the list must not overwrite what has been
    // typed.
    if (MYMODE != Mode::Normal)
        return;
    const QString invNo = currentMasterNo();
    std::optional<Document> document;
    if (!invNo.isEmpty())
        document = readDocument(Database2, invNo);
    // Set before anything is shown: the line buttons, the room field and the totals all go by this
    // flag.
    currentHeader_ = document.has_value();
    DBNavigator1->setVisible(M_PARA == QLatin1String("0") && currentHeader_);

    if (!document) {
        // loadedHeader is reset along with T, so the two agree when no document is shown, as they
        // do right after one has been loaded.
        T = loadedHeader = Header();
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

    // The header comes first because it sets the pickers and cust that SWAP_EDIT() reads, and the
    // lines come before the totals because showTotals() adds them up.
    showStoredHeader(document->header);
    lines_ = document->lines;
    showLines();
    SWAP_EDIT();
    showTotals();
}

// Refreshes the header, customer and totals from the database and keeps the lines as they are.
// With no document on screen, or one that can no longer be read, nothing changes.
void Tmobile::takeStoredHeader()
{
    const std::optional<Header> stored = currentHeader_ ? readHeader(Database2, T.TINV_NO) : std::nullopt;
    if (!stored)
        return;
    showStoredHeader(*stored);
    SWAP_EDIT();
    showTotals();
}

void Tmobile::showStoredHeader(const Header& stored)
{
    // loadedHeader keeps the header as it was read, while T may change during editing.
    // Button88Click() hands both to the save.
    T = loadedHeader = stored;
    DBEdit2->setText(T.TINV_NO);
    showRoomLabels(T.TACCESSORY_NO);
    // Nights that are not dates leave the pickers as they are.
    if (const auto nights = nightDates(T.TTIME_BEGIN, T.TTIME_END)) {
        // Signals are held back while both dates are set; otherwise the first change would be
        // announced with the new first night and the old last night. The blockers release the
        // pickers at the end of this block.
        const QSignalBlocker b1(DateTimePicker1);
        const QSignalBlocker b2(DateTimePicker2);
        DateTimePicker1->setDate(nights->first);
        DateTimePicker2->setDate(nights->second);
    }
    // "0" means the account is closed and lights green, "1" lights red, and any other value stays
    // white. Only a closed stay enables Button13.
    const bool closed = T.TFG_CLEAR == QLatin1String("0");
    paintLamp(Shape6, closed ? QStringLiteral("green")
                             : T.TFG_CLEAR == QLatin1String("1") ? QStringLiteral("red")
                                                                : QStringLiteral("white"));
    // Whichever tab is shown: a stay just paid on the cash tab can be
    // reopened as soon as the main tab is back.
    Button13->setEnabled(closed);

    MSALE_NO = T.TSALE_NO;
    MSALE_NAME = T.TSALE_NAME;
    const std::optional<Customer> customer = customerByCode(Database2, T.TCUST_NO, HMPARAMETER);
    // cust is emptied even when the code was found, and then filled from the result. A code that
    // is not in the register therefore leaves no details of the customer shown before.
    forgetCustomer();
    if (customer)
        cust = *customer;
    // The document's own term and discount win over the register's. With 10 in the register and 5
    // on the stay, the screen works with 5.
    cust.MCUST_CRE = T.TCUST_CRE;
    cust.MCUST_DISC = T.TCUST_DISC;
}

// Rebuilds the grid from lines_. Row n of the grid is always element n of lines_, and
// currentLine() relies on that, so the rows must not be sorted or filtered in the model alone.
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
        // Prices and amounts show two decimals with thousands separators; quantity and discount
        // are written without a fixed number of decimals.
        const QString money = QStringLiteral("##,###,##0.00");
        row << item(line.M1PRO_NO) << item(line.M1PRO_NAME) << item(line.M1CUT_STOCK)
            << item(convert::FloatToStr(line.M1PRO_QTY), true) << item(line.M1PRO_UNIT)
            << item(convert::FormatFloat(money, line.M1UNIT_PRICE), true)
            << item(convert::FloatToStr(line.M1DISCOUNT), true)
            << item(convert::FormatFloat(money, line.M1PRICE), true);
        // The model takes over the cells created with new and deletes them when the rows are
        // removed, as setRowCount(0) does above.
        Table4.appendRow(row);
    }
    platform::fitColumns(DBGrid2, 1);
    // Selects the last line: with three lines that is row 2.
    if (!lines_.isEmpty())
        DBGrid2->setCurrentIndex(Table4.index(int(lines_.size()) - 1, 0));
    // Called directly because an empty grid selects no row, and the line buttons and M1 must be
    // brought up to date in that case too.
    DataSource4DataChange();
}

int Tmobile::currentLine() const
{
    const int row = DBGrid2->currentIndex().row();
    // An invalid index has row -1, so a grid without a selection also gives -1.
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
    // M1 is a copy of the selected line, or an empty line when none is selected; changing it does
    // not change lines_.
    M1 = row >= 0 ? lines_.at(row) : Line();
}

void Tmobile::DBGrid2KeyPress()
{
    // Enter walks the first six columns round; from a later one it stays.
    const QModelIndex current = DBGrid2->currentIndex();
    // Columns count from 0, so 5 is the unit price. Enter goes from 2 to 3 and from 5 back to 0,
    // and does nothing in the discount and amount columns.
    if (!current.isValid() || current.column() > 5)
        return;
    DBGrid2->setCurrentIndex(Table4.index(current.row(), current.column() == 5 ? 0 : current.column() + 1));
}

// Two sources meet here: MGRANDTOTAL is worked out afresh from the lines, while the amounts shown
// are those kept in the header T.
void Tmobile::showTotals()
{
    const Totals totals = TOTAL_PRICE(lines_, HMPARAMETER, MTYPE_VAT, T.TCUST_DISC, T.TEARN);
    MGRANDTOTAL = totals.MGRANDTOTAL;
    // Without a stay on screen every total reads nought.
    showTotalAmounts(currentHeader_ ? TotalAmounts{T.TTOTAL, T.TDISCOUNT, T.TTAX, T.TSUM_TOTAL} : TotalAmounts{});
}

// ---------------------------------------------------------------------------
// Search tab

void Tmobile::searchOpened()
{
    // An English screen starts each search by room number, whatever was chosen last. The others
    // keep the last choice and begin with the document number when there is none.
    if (language() == QLatin1String("1"))
        RadioGroup3->setItemIndex(3);
    else if (RadioGroup3->itemIndex() < 0)
        RadioGroup3->setItemIndex(0);
    const bool addScreen = M_PARA == QLatin1String("1");
    RadioGroup4->setVisible(!addScreen);
    // A screen opened to add is held to index 1, the stays not yet closed, with the choice hidden;
    // an edit screen starts with index 2, all of them.
    RadioGroup4->setItemIndex(addScreen ? 1 : 2);
    RadioGroup4->setEnabled(!addScreen);
    GROUP_SEARCH();
}

// Runs the search for the chosen column and status. The positions of the radio buttons serve
// directly as HEADINGS index and as enum values, so a button added or moved needs the same change
// in HEADINGS, SearchColumn or SearchStatus.
void Tmobile::GROUP_SEARCH()
{
    static const captions::Texts HEADINGS[] = {
        {"ค้นหาเลขใบสำคัญ", "Search for...", ""},
        {"ค้นหาวันที่ใบสำคัญ", "Search for...", ""},
        {"ค้นหาชื่อลูกค้า", "Search for...", ""},
        {"ค้นหาหมายเลข", "Search for...", ""},
    };
    // With no button chosen the index is -1; it is raised to 0 so that the array is never read
    // before its start.
    const int column = std::max(0, RadioGroup3->itemIndex());
    // A language without a heading leaves the label as it is.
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
    // The list then holds the found document alone, not the other documents of its room.
    openDocumentList(oneDocumentStatement(Edit15->text()));
}

// ---------------------------------------------------------------------------
// Customer: code field, list, register as picker

void Tmobile::takeFoundCustomer(const Customer& customer)
{
    // Copies the customer into cust and its term, discount and TCUST_COM into the header too. The
    // term is selected before CALCDUEDATE() runs, the same order takeCustomer() keeps.
    cust = customer;
    T.TCUST_CRE = cust.MCUST_CRE;
    T.TCUST_DISC = cust.MCUST_DISC;
    T.TCUST_COM = customer.TCUST_COM;
    // The customer's standing discount goes into the bill discount, as the
    // register's picker puts it there: the save takes the field.
    DBEdit6->setText(convert::FloatToStr(T.TCUST_DISC));
    selectTermByIndexText(T.TCUST_CRE);
    CALCDUEDATE();
    SWAP_CUST();
}

// Searches the Thai and the English list whatever the screen's language, since a term may have
// been stored as text in either. The position found is used in the list on screen, so the lists
// must keep their terms in the same order. A text found in neither leaves the selection alone.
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

// A term can be stored as a position or as its text. "3" selects the fourth entry; a number beyond
// the end of the list, or something that is not a number, is looked up as text.
void Tmobile::selectTermByIndexText(const QString& term)
{
    int index = -1;
    if (convert::TryStrToInt(convert::Trim(term), index) && index >= 0 && index < ComboBox1->count())
        ComboBox1->setCurrentIndex(index);
    else
        selectTermByText(term);
}

// Enter on an empty code leads to the customer list instead of an error. Panel2 is hidden
// meanwhile, and showMainTab() brings it back on either way out.
void Tmobile::partyCodeEmpty()
{
    Panel2->hide();
    PageControl1->setCurrentWidget(fine_cust_mobile);
    // A choice is made before the list is opened because openCustomerList() orders its query by
    // it.
    if (RadioGroup2->itemIndex() < 0)
        RadioGroup2->setItemIndex(0);
    openCustomerList();
    Edit26->setFocus();
}

void Tmobile::lookUpPartyCode()
{
    const std::optional<Customer> customer = customerByCode(Database2, Edit2->text(), HMPARAMETER);
    // An unknown code returns before cust or T is touched, so the customer held before remains.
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
    // The typed text is dropped when the choice changes, because a code is no use in a search by
    // name, nor a name in one by code.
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
        // A name matches by its beginning and with exact case; a code must match as a whole, but
        // its case does not matter. Typing "ab" finds the code "AB" and not "ABC".
        return byName ? value.startsWith(typed) : value.compare(typed, Qt::CaseInsensitive) == 0;
    });
    platform::showCurrentField(DBGrid1, list_cust, customerListField(), Edit26);
    Button7->setFocus();
}

void Tmobile::DBGrid1CellClick()
{
    platform::showCurrentField(DBGrid1, list_cust, customerListField(), Edit26);
}

// The customer of the list's row when the text shows that row (chosen in the
// list, or found by Enter), so two customers of one name stay two; else the
// customer the typed code or name gives.
std::optional<Customer> Tmobile::chosenCustomer()
{
    const int row = DBGrid1->currentIndex().row();
    const QSqlRecord chosen = row >= 0 ? list_cust.record(row) : QSqlRecord();
    // Text typed after a row was selected no longer equals that row's field, so the lookup below
    // decides and not the row.
    if (!chosen.isEmpty() && chosen.value(customerListField()).toString() == Edit26->text())
        return customerByCode(Database2, chosen.value(QStringLiteral("cust_no")).toString(), HMPARAMETER);
    return RadioGroup2->itemIndex() == 1 ? customerByName(Database2, Edit26->text(), HMPARAMETER)
                                         : customerByCode(Database2, Edit26->text(), HMPARAMETER);
}

void Tmobile::Button7Click()
{
    // The main tab returns first, so that a refusal too is shown there. The list keeps its rows
    // and selection, which chosenCustomer() still reads after the change of tab.
    showMainTab();
    const std::optional<Customer> customer = chosenCustomer();
    if (!customer) {
        refuseUnknownParty();
        return;
    }
    takeFoundCustomer(*customer);
    // The reference is cleared in the header and in the field, because the save takes it from the
    // field.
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
    // Set before the register is created, so that the value is in place whenever the register
    // reads it. show() does not wait for a choice; a picked customer arrives through
    // takeCustomer().
    myVar::M_CUST_ADD = QStringLiteral("1");
    cRef_Cust_Sql::Ref_Cust_Sql = new TRef_Cust_Sql(this);
    cRef_Cust_Sql::Ref_Cust_Sql->show();
}

void Tmobile::takeCustomer(const cRef_Cust_Sql::PickedCustomer& customer)
{
    documents::takePickedContact(cust, customer);
    // TCUST_COM goes into T and not into cust, which is why Button88Click() copies it from T into
    // the customer it saves.
    T.TCUST_COM = customer.cust_com;
    SWAP_CUST();
    ComboBox1->setEnabled(true);
    // A term position outside the list leaves the present term selected.
    if (customer.creditIndex >= 0 && customer.creditIndex < ComboBox1->count())
        ComboBox1->setCurrentIndex(customer.creditIndex);
    DBEdit6->setEnabled(true);
    // The discount is put into the field only, not into T; the save reads the field's text, so the
    // picked value still counts and can be changed by hand before saving.
    DBEdit6->setText(customer.cust_disc);
    CALCDUEDATE();
}

// ---------------------------------------------------------------------------
// Edit and Save

namespace {

const captions::Texts NOTHING_TO_EDIT = {"ไม่มีรายการให้แก้ไข...", "ไม่มีรายการให้แก้ไข...",
                                         "ไม่มีรายการให้แก้ไข..."};
const captions::Texts SAVE_NO_TERM = {"ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...", "Credit Error ...", ""};
const captions::Texts SAVE_NO_CUSTOMER = {"ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ",
                                          "Customer Error... ", ""};
// The deposit field is never shown: the number box, as its check gave.
const captions::Texts SAVE_BAD_DEPOSIT = {Nuvikfunc::NOT_A_NUMBER, Nuvikfunc::NOT_A_NUMBER, Nuvikfunc::NOT_A_NUMBER};
const captions::Texts SAVE_LAST_BEFORE_FIRST = {"คืนสุดท้ายอยู่ก่อนคืนแรก...",
                                                "The end night is before the start night...", ""};
const captions::Texts UNKNOWN_CUSTOMER = {"ไม่พบ รหัสลูกค้านี้..", "ไม่พบ รหัสลูกค้านี้..", "ไม่พบ รหัสลูกค้านี้.."};
const captions::Texts UNKNOWN_ROOM = {"ไม่พบห้องพักนี้ ไม่สามารถบันทึกได้...",
                                      "No such room, cannot save...",
                                      "ບໍ່ພົບຫ້ອງພັກນີ້ ບໍ່ສາມາດບັນທຶກໄດ້..."};
// The room field is closed while a saved stay is edited; the save refuses a
// room named otherwise all the same.
const captions::Texts ROOM_CHANGE_REFUSED = {"ไม่สามารถเปลี่ยนห้องพักของใบสำคัญที่บันทึกแล้วได้...",
                                             "The room of a saved stay cannot be changed...", ""};
const captions::Texts ROOM_OCCUPIED_PREFIX = {"ห้องนี้มีผู้เข้าพักอยู่แล้ว ใบสำคัญที่ : ",
                                              "This room is already occupied by stay no : ",
                                              "ຫ້ອງນີ້ມີຜູ້ພັກຢູ່ແລ້ວ ໃບສຳຄັນທີ່ : "};
const captions::Texts ROOM_OCCUPIED_SUFFIX = {"  ต้องการให้เข้าพักห้องเดียวกันด้วยหรือไม่ ?",
                                              "  Put this stay in the same room too ?",
                                              "  ຕ້ອງການໃຫ້ເຂົ້າພັກຫ້ອງດຽວກັນນຳບໍ່ ?"};
// The Lao prefix is empty, and Button88Click() shows no message when the prefix is empty.
const captions::Texts BOOKING_ENDED_PREFIX = {"ปรับให้สิ้นสุดการจอง ใบสำคัญที่ : ", "Reserve no : ", ""};
const captions::Texts BOOKING_ENDED_SUFFIX = {"", " Successfully... ", ""};

}  // namespace

// A reference to the shared date message, not a copy, so there is one text to maintain.
const captions::Texts& Tmobile::SAVE_BAD_DATE = Nuvikfunc::DATE_ERROR;
const captions::Texts Tmobile::SAVE_BAD_DUE_DATE = {"ข้อมูล วันครบกำหนดชำระ ไม่ถูกต้อง ...", "Due date error ...",
                                                    ""};

bool Tmobile::roomShareAgreed(const QString& occupiedBy) const
{
    return dialogs::confirm(inScreenLanguage(ROOM_OCCUPIED_PREFIX) + occupiedBy
                            + inScreenLanguage(ROOM_OCCUPIED_SUFFIX));
}

bool Tmobile::mayEdit()
{
    // The document is checked before the permission, so nobody is asked for a permission when
    // there is nothing to edit.
    if (!currentHeader_) {
        dialogs::showMessage(inScreenLanguage(NOTHING_TO_EDIT));
        return false;
    }
    if (!permitted()) {
        Combobox2->setFocus();
        return false;
    }
    return true;
}

void Tmobile::editBegun()
{
    // With the navigator closed the list cannot move to another document during the edit.
    // openForBrowsing() opens it and the room field again.
    DBNavigator1->setEnabled(false);
    PageControl2->setEnabled(true);
    Combobox2->setEnabled(false);
    Edit2->setFocus();
}

// Gathers the header and the raw field texts, lets the save check and store them, and then acts on
// the answer: ask about a shared room, name the field at fault, or return to browsing with the
// stored stay. On a refusal the screen stays in its mode with the entries kept.
void Tmobile::Button88Click()
{
    if (Panel26->isVisible())
        return;
    if (MYMODE != Mode::Add && MYMODE != Mode::Edit)
        return;
    PageControl1->setCurrentWidget(TabSheet1);
    // Taken now because refilling the room list after the save replaces what Combobox2 shows.
    const QString MOLD_LIST = convert::Trim(Combobox2->currentText());

    HeaderInput in;
    describeSave(in);
    // T is only the starting point. The texts, dates and codes that follow are taken from the
    // controls, so what the user sees is what the save checks, even where T has not followed the
    // typing.
    in.header = T;
    in.loaded = loadedHeader;
    in.dateText = DBEdit1->enteredText();
    in.creditText = ComboBox1->currentText();
    in.creditIndex = ComboBox1->currentIndex();
    in.dueDateText = DBEdit4->enteredText();
    in.staffText = ComboBox3->currentText();
    in.customerCode = Edit2->text();
    in.customer = cust;
    in.customer.TCUST_COM = T.TCUST_COM;
    in.room = Combobox2->currentText();
    in.firstNight = DateTimePicker1->date();
    in.lastNight = DateTimePicker2->date();
    in.refOrder = DBEdit3->text();
    in.rem = platform::memoText(Memo2);
    in.typeVat = MTYPE_VAT;
    in.MBOOK_ID = MBOOK_ID;
    // The consent to share a room is read and cleared in one step, so it holds for one save. The
    // first attempt passes an empty text; after a Yes the second passes the other stay's number;
    // any later save asks again.
    in.roomSharedWith = std::exchange(roomSharedWith_, QString());
    // Cash typed on the cash tab is kept with its document number, so an amount typed for another
    // stay is not stored with this one.
    if (cashTyped_ && cashTyped_->first == T.TINV_NO)
        in.cashReceived = cashTyped_->second;
    in.discountText = DBEdit6->text();
    in.depositText = Edit19->text();

    // The write goes through Database1, whereas loading uses Database2. When it fails, the
    // navigator is opened again unless a number was refused, and the empty result ends the click
    // with nothing on screen replaced.
    const std::optional<SaveResult> saved = saveHeader(
        in, [this](const HeaderInput& input) { return POST_MASTER(Database1, input); },
        [this](const platform::Error& e) {
            if (e.fault() != platform::Fault::NumberRefused)
                DBNavigator1->setEnabled(true);
        });
    if (!saved)
        return;
    const SaveResult& result = *saved;
    if (result.check == SaveCheck::RoomOccupied) {
        // Yes saves again, sharing the room with that stay only; No leaves
        // everything unsaved and offers the rooms free now.
        if (roomShareAgreed(result.occupiedBy)) {
            // Has to be set before the repeated click, which collects all input anew and picks
            // this number up.
            roomSharedWith_ = result.occupiedBy;
            Button88Click();
            return;
        }
        FILL_LIST_ACCESSORY(QStringLiteral("0"));
        Combobox2->setEditText(QString());
        showRoomLabels(QString());
        return;
    }
    // Each row joins a refusal to its message and to the field to correct. The deposit row names
    // no field because that field is never shown. Returning here skips everything below, which
    // assumes a stored stay.
    if (refusedSave(result.check, {{SaveCheck::UnknownCustomer, &UNKNOWN_CUSTOMER, Edit2},
                                   {SaveCheck::UnknownRoom, &UNKNOWN_ROOM, Combobox2},
                                   {SaveCheck::RoomChanged, &ROOM_CHANGE_REFUSED, Combobox2},
                                   {SaveCheck::BadDate, &SAVE_BAD_DATE, DBEdit1},
                                   {SaveCheck::NoCreditTerm, &SAVE_NO_TERM, ComboBox1},
                                   {SaveCheck::NoStaff, &SAVE_NO_STAFF, ComboBox3},
                                   {SaveCheck::NoCustomer, &SAVE_NO_CUSTOMER, Edit2},
                                   {SaveCheck::BadDueDate, &SAVE_BAD_DUE_DATE, DBEdit4},
                                   {SaveCheck::BadDiscount, &BILL_DISCOUNT_REFUSED, DBEdit6},
                                   {SaveCheck::BadDeposit, &SAVE_BAD_DEPOSIT},
                                   {SaveCheck::LastBeforeFirst, &SAVE_LAST_BEFORE_FIRST, DateTimePicker2}}))
        return;

    if (result.endedBookId > 0) {
        const QString prefix = inScreenLanguage(BOOKING_ENDED_PREFIX);
        if (!prefix.isEmpty())
            dialogs::showMessage(prefix + QString::number(result.endedBookId)
                                 + inScreenLanguage(BOOKING_ENDED_SUFFIX));
    }
    // Taken from the stored header, because T can be behind the fields: a discount picked in the
    // register, for example, was only in DBEdit6.
    MDISC_MAIN_BATH = result.saved.TCUST_DISC;
    MEARN_BATH = result.saved.TEARN;
    // The booking ended is forgotten: a later save must not end it again.
    MBOOK_ID = 0;
    // The amount has been stored with this stay, so the next save must not send it again.
    if (cashTyped_ && cashTyped_->first == T.TINV_NO)
        cashTyped_.reset();

    // Entry has to end before the stay is loaded, since Data_MasterDataChange() does nothing
    // outside browsing. Refilling the list can change the room field, so the room is written back
    // before showSaved().
    browseSaved();
    FILL_LIST_ACCESSORY(browsingRooms());
    Combobox2->setEditText(MOLD_LIST);
    showSaved(result.saved.TINV_NO, MOLD_LIST);
    if (M_PARA != QLatin1String("0"))
        Button33->setEnabled(true);
}

// Undoes what startNewDocument() and editBegun() close. A control that either of them newly
// disables must be enabled here as well, or it stays closed after the entry ends.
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
            // The room's list has already loaded its own current row, so a second load is needed
            // only when the saved stay is another one. With three stays in the room, row 0 current
            // and the saved one at 2, masterRow_ becomes 2 and that stay is loaded.
            if (row != masterRow_) {
                masterRow_ = row;
                Data_MasterDataChange();
            }
            enableEditDelete();
            DBEdit2->setFocus();
            return;
        }
    }
    // Reached when the room's list does not contain the number; the stay is then shown from a list
    // of its own.
    openDocumentList(oneDocumentStatement(invNo));
    enableEditDelete();
    DBEdit2->setFocus();
}

// Header keys.
void Tmobile::ComboBox1KeyPress()
{
    // The due date is worked out only while a stay is added or edited, and not for the term "M",
    // where the date is left as it stands. The focus moves on to the date in every case.
    if ((MYMODE == Mode::Add || MYMODE == Mode::Edit) && ComboBox1->currentText() != QLatin1String("M"))
        CALCDUEDATE();
    DBEdit4->setFocus();
}

// The list holds names only, so the code is looked up from the name. Members and header are set
// together to keep name and code in step.
void Tmobile::ComboBox3Change()
{
    MSALE_NAME = ComboBox3->currentText();
    MSALE_NO = DECODE_SALE_NO(MSALE_NAME);
    T.TSALE_NAME = MSALE_NAME;
    T.TSALE_NO = MSALE_NO;
}

void Tmobile::termChosen()
{
    DBEdit4->setFocus();
}
