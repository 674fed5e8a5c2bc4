/*
 * Runs the reservation window: a list of bookings, an entry page and a room finder stacked in one
 * widget, with a customer picker floating over the entry page. SHOW_DETAIL fills the list from the
 * filters; Add or Edit loads the entry fields, Check opens Save, and entryBooking gathers the
 * fields into the Booking that is inserted or updated. MPROCESS is the state shared by these
 * steps: it decides whether Save inserts or updates and which booking id goes to the checks.
 * Database2 reads the lists and the slip, while Database1 serves the lookups, the checks and the
 * writes.
 */
#include "rooms/croom_booking.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/text_entry.h"
#include "platform/date_field.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/conversions.h"
#include "platform/report.h"
#include "registries/customer_rules.h"
#include "registries/register_rules.h"
#include "rooms/booking_print.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <span>

namespace croom_booking {

Q_LOGGING_CATEGORY(lcBooking, "ruravevira.booking")
QPointer<Troom_booking> room_booking;
}

using namespace croom_booking;

namespace {

// Captions, one row per control: Thai, English, Lao; "" keeps the Thai
// caption in that language. "Name#i" is the i-th item of a radio group.
const captions::Row CAPTIONS[] = {
    // List page.
    {"", {" การจองห้องพัก", "Reservation", "ຈອງຫ້ອງພັກ"}},
    {"Label1", {"ค้นหาห้อง", "Search for", "ຄ້າຫາ"}},
    {"Button13", {"ค้นหา", "Search", "Search"}},
    {"RadioGroup5", {"  แสดง  ", "  Show  ", "  ແສດງ"}},
    {"RadioGroup5#0", {"ทั้งหมด", "All", "ທິ້ງຫມົດ"}},
    {"RadioGroup5#1", {"เฉพาะประเภท", "Type", "Type"}},
    {"RadioGroup5#2", {"เฉพาะหมายเลข", "NO.", "NO."}},
    {"RadioGroup3", {"  แสดง  ", "  Show  ", "  ແສດງ"}},
    {"RadioGroup3#0", {"ทั้งหมดที่เคยจอง", "All", "ທິ້ງຫມົດທີ່ເຄຍຈອງ"}},
    {"RadioGroup3#1", {"เฉพาะที่ยังจองอยู่", "Reserved", "ທີ່ຍັງຈອງອຍຼ່"}},
    {"RadioGroup2", {"  จัดเรียงโดย   ", "  Order By  ", "  Order By  "}},
    {"RadioGroup2#0", {"เลขจอง", "Reserve ID.", "ເລກໃບຈອງ"}},
    {"RadioGroup2#1", {"เลขห้อง", "Room NO.", "ເລກຫ້ອງ"}},
    {"RadioGroup2#2", {"วันที่จอง", "Reserv Date", "ວັນທີ່ຈອງ"}},
    {"Button12", {"ประมวลผล", "Process", "Process"}},
    {"Button2", {"เพิ่ม", "Add", "ເພຶ່ມ"}},
    {"Button1", {"แก้ไข", "Edit", "ແກ້ໄຂ"}},
    {"Button3", {"ลบ", "Delete", "ລົບ"}},
    {"Button19", {"พิมพ์ใบจอง", "Bill Reserv", "ພຶມໃບຈອງ"}},
    {"SpeedButton8", {"พิมพ์รายงาน", "Report", "ລາຍງານ"}},
    {"SpeedButton2", {"เลิก", "Exit", "Exit"}},
    {"Label20", {"หมายเหตุ", "Memo", "Memo"}},
    // Entry page: the Lao screen keeps the Thai captions but for the agent
    // labels, Cancel and Save.
    {"Label6", {"เลขห้อง", "Room No.", ""}},
    {"Label7", {"ชื่อห้อง", "Room Name", ""}},
    {"Label2", {"เลขที่จอง (AUTO)", "Book ID.", ""}},
    {"Label8", {"รหัสผู้จอง", "Cust ID.", ""}},
    {"Label3", {"ชื่อผู้จอง", "Cust name", ""}},
    {"Button8", {"ค้น", "Search", ""}},
    {"Label10", {"ที่อยู่", "Address", ""}},
    {"Label11", {"จังหวัด", "Province", ""}},
    {"Label12", {"รหัสไปรษณีย์", "Post Code", ""}},
    {"Label13", {"โทร.", "Tel.", ""}},
    {"Label14", {"Fax.", "Fax.", ""}},
    {"Label21", {"Email", "Email", ""}},
    {"Label27", {"รหัสตัวแทน", "", "ລະຫັດຕັວແທນ"}},
    {"Label28", {"ชื่อตัวแทน", "", "ຊື່ຕັວແທນ"}},
    {"Label4", {"คืนวันที่", "Start Night", ""}},
    {"Label18", {"ถึง", "To", ""}},
    {"Label5", {"คืนวันที่", "End Night", ""}},
    {"RadioGroup1", {"   สถานะห้องพัก  ", "  Room Status  ", ""}},
    {"RadioGroup1#0", {"0 = ไม่จอง", "0 = Avilable", ""}},
    {"RadioGroup1#1", {"1 = จอง", "1 = Reserv", ""}},
    {"Button6", {"ตรวจสอบ", "Check Night", ""}},
    {"Label22", {"หมายเหตุ", "Remark", ""}},
    {"Button4", {"ยกเลิก", "Cancel", "Cancel"}},
    {"Button5", {"บันทึก", "Save", "Save"}},
    // Customer picker panel.
    {"Label9", {"ค้น", "Search", "ຕ້ນ"}},
    {"Button18", {"ปิด", "Close", "ປຶດ"}},
    {"Button11", {"ยกเลิก", "Cancel", "ຍກເລຶກ"}},
    // Room list page: the Lao screen keeps the Thai captions.
    {"Label19", {"ชื่อที่ห้อง", "Room name", ""}},
    {"Button16", {"กลับ ใช้ข้อมูลนี้", "Close", ""}},
    {"Button17", {"ยกเลิก", "Cancel", ""}},
};

using captions::GridColumn;

const GridColumn DBGRID2_COLUMNS[] = {
    {"room_no", {"เลขที่ห้อง", "Room No.", "ເລກຫ້ອງ"}},
    {"book_id", {"เลขที่จอง", "Reserve No.", "ເລກໃບຈອງ"}},
    {"mem_no", {"รหัสลูกค้า", "Cust ID.", "ລະຫັດລຼກຄ້າ"}},
    {"mem_name", {"ชื่อลูกค้า", "Cust name", "ຊື່ລຼກຄ້າ"}},
    {"m_room_name", {"ชื่อห้อง", "Room Name", "ຊື່ຫ້ອງ"}},
    {"book_beg", {"เริ่ม", "Start night", "ເລຶ່ມ"}},
    {"book_end", {"สิ้นสุด", "End night", "ສຶ້ນສູດ"}},
    {"fg_book", {"*", "#", "#"}},
};
const GridColumn DBGRID4_COLUMNS[] = {
    {"CUST_NO", {"รหัส.", "Customer Id.", "ຮຫິສ"}},
    {"CUST_NAME", {"ชื่อลูกค้า", "Customer name", "ໍື່ອລຼກຕ້າ"}},
};
const GridColumn DBGRID1_COLUMNS[] = {
    {"ACCESSORY_NO", {"เลขที่ห้อง", "Room No.", ""}},
    {"ACCESSORY_NAME", {"ชื่อห้อง", "Room name", ""}},
};

// Messages; "" where a language shows none. Where the screen gave a refusal
// no text in a language, the English one (or a text of ours) is shown, so no
// refusal goes unexplained.
const captions::Texts SELECT_ROOM_FIRST = {"ต้องเลือกห้องก่อน...", "Please Select room...",
                                           "ຕ້ອງເລືອກຫ້ອງກ່ອນ..."};
const captions::Texts NO_SUCH_ROOM = {"ไม่มีห้องพักหมายเลขนี้...", "This Room No. does not exist...",
                                      "ບໍ່ມີຫ້ອງພັກເລກນີ້..."};
const captions::Texts NO_BOOKER_NAME = {"ต้องใส่ชื่อผู้จองก่อน...", "Please enter Cust name...",
                                        "ຕ້ອງໃສ່ຊື່ຜູ້ຈອງກ່ອນ..."};
const captions::Texts NO_BOOKING = {"ไม่มีรายการจอง ...", "ไม่มีรายการจอง ...",
                                    "ไม่มีรายการจอง ..."};
const captions::Texts OLD_CUSTOMER = {"ประเภทลูกค้าที่มีรายชื่อในทะเบียนลูกค้า...",
                                      "Old customer...", ""};
const captions::Texts CONFIRM_DELETE = {"ต้องการลบข้อมูลนี้ ?", "Confirm Delete ?",
                                        "Confirm Delete ?"};
const captions::Texts NOT_DELETED = {"ไม่ทำรายการลบข้อมูล ...", "Not delete Now ...",
                                     "Not delete Now ..."};
const captions::Texts LAST_BEFORE_FIRST = {"คืนสุดท้ายอยู่ก่อนคืนแรก...",
                                           "The end night is before the start night...",
                                           "ຄືນສຸດທ້າຍຢູ່ກ່ອນຄືນທຳອິດ..."};
const captions::Texts CHECK_ROOM_USED = {"ห้องใช้งานอยู่...", "This Room is already used ...",
                                         "ຫ້ອງໃໍ້ງານອຍຼ່ ..."};
const captions::Texts CHECK_BOOKED_SAME_NIGHTS = {
    "ห้องนี้ถูกจองแล้ว...แต่ไม่ได้แก้ใขวันที่",
    "This Room is already booked ...but  date not change",
    "ຫ້ອງນີຸ້ຼກຂອງແລ້ວແຈ່ໄມ່ໄດ້ແກ້ໃຊວິນທີ່ ..."};
const captions::Texts CHECK_RESERVED = {"ห้องพักนี้ มีการจองอยู่แล้ว ไม่สามารถจองได้...",
                                        "This Room is reserved...",
                                        "ຫ້ອງພັກນີ້ ມີການຈອງຢູ່ແລ້ວ ບໍ່ສາມາດຈອງໄດ້..."};
// Appended to a count, hence the leading blank: 3 nights read "3 Night" on an English screen. Lao
// has no text, and Button6Click then shows no count at all.
const captions::Texts NIGHTS = {" คืน", " Night", ""};
// A notice only: Button5Click shows it when the save reports the room in use and then goes on to
// the outcome. CHECK_ROOM_USED, in contrast, comes with Save being closed.
const captions::Texts SAVE_ROOM_IN_USE = {"ห้องนี้ใช้งานอยู่...", "The Room is in use...",
                                          "ໃໍ້ງານອຍຼ່..."};
const captions::Texts SAVE_CLASH_QUESTION = {
    "ห้องพักไม่ว่าง  มีการจองในวันที่กำหนดนี้อยู่แล้ว... ต้องการบันทึกข้อมูลหรือไม่ ",
    "This Room is Reserved... Confirm save Yes / No ",
    "ຫ້ອງພິກໄມ່ວ່າງ ມີກາຮຂອງໃນວິນທີ່ກຳຫນດອຍຼ່ແລ້ວ ຂະໃຫ້ບິນທຄກ ຫຮືອໄມ່ "};
const captions::Texts CANNOT_SAVE = {"ไม่สามารถบันทึกข้อมูลได้....ลองอีกครั้ง",
                                     "Cannot save now...  Try again later...",
                                     "ໄມ່ສາມາຮຸບິນທຄກຊ້ອມຼລໄດ້ ລອງອີກຕຮິ້ງ,,,"};
// Add could not read the file (another program holds it).
const captions::Texts CANNOT_ADD = {"ขณะนี้ไม่สามารถอ่านข้อมูลได้....ลองอีกครั้ง",
                                    "Cannot read the data now...  Try again later...",
                                    "ຕອນນີ້ບໍ່ສາມາດອ່ານຂໍ້ມູນໄດ້... ລອງອີກຄັ້ງ"};

QString inScreenLanguage(const captions::Texts& texts)
{
    return captions::message(texts, myVar::M_LANGQUE);
}

// The message in the screen language, or nothing when the language has none.
void say(const captions::Texts& texts)
{
    captions::say(texts, myVar::M_LANGQUE);
}

bool ask(const captions::Texts& texts)
{
    return dialogs::confirm(inScreenLanguage(texts));
}

const QString LIST_BROKERS_SQL =
    QStringLiteral("select broker_no, broker_name from broker order by broker_name ");
// No order is requested, so a prefix search in the picker stops at the first match in whatever
// order the database returns the customers.
const QString LIST_CUSTOMERS_SQL = QStringLiteral(" select * from customer");
const QString LIST_ROOMS_SQL = QStringLiteral(" select * from accessory  order by acc_index ");
const QString HELP_VIDEO = QStringLiteral("help_deraruvudar\\yv_booking.mp4");

// The first row whose `field` satisfies `match`, or -1.
int findRow(QSqlQueryModel& model, const QString& field,
            const std::function<bool(const QVariant&)>& match)
{
    // QSqlQueryModel may load a long result in batches, and rowCount counts only what is loaded.
    // Without this a row further down would be reported as missing.
    platform::fetchAll(model);
    // A field the query does not have gives -1. The index is then invalid, so match receives an
    // empty QVariant for every row instead of the call failing.
    const int column = model.record().indexOf(field);
    for (int row = 0; row < model.rowCount(); ++row) {
        if (match(model.data(model.index(row, column))))
            return row;
    }
    return -1;
}

// Moves a grid to the first row whose `field` begins with `typed`
// (case-sensitive) and puts that row's full text into `edit`.
void locatePrefix(QTableView* grid, QSqlQueryModel& model, const QString& field, QLineEdit* edit)
{
    platform::fetchAll(model);
    const int row = registers::locatePrefix(model, model.record().indexOf(field), edit->text());
    // Without a match the grid keeps its row and the user keeps the typed text to correct it.
    if (row < 0)
        return;
    platform::setCurrentRow(grid, row);
    // Completes the entry: with "Sta" typed and "Standard 1" as the first match, the field ends up
    // holding "Standard 1".
    edit->setText(model.record(row).value(field).toString());
}

void arrangeColumns(QTableView* grid, std::span<const GridColumn> columns)
{
    captions::arrangeColumns(grid, columns, myVar::M_LANGQUE);
}

using platform::named;

// Two buttons at the right of a page's foot.
QHBoxLayout* footButtons(QPushButton* first, QPushButton* second)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(first);
    buttons->addWidget(second);
    return buttons;
}

// The customer and room finders: the prompt with its search field, the list
// under them, the two buttons at the bottom right.
void layOutFinder(QWidget* finder, QLabel* prompt, QLineEdit* search, QTableView* list,
                  QPushButton* first, QPushButton* second)
{
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(prompt);
    searchRow->addWidget(search, 1);
    auto* layout = new QVBoxLayout(finder);
    layout->addLayout(searchRow);
    layout->addWidget(list, 1);
    layout->addLayout(footButtons(first, second));
}

}  // namespace

Troom_booking::Troom_booking(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Closing destroys the window, so it must be created with new and not used after close(). A
    // QPointer to it, such as room_booking, turns null by itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("room_booking"));

    PageControl1 = named(new QStackedWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    TabSheet2 = named(new QWidget, "TabSheet2");
    find = named(new QWidget, "find");
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(TabSheet2);
    PageControl1->addWidget(find);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);

    buildListPage();
    buildEntryPage();
    buildPickerPanel();
    buildRoomPage();
    resize(900, 620);

    // Must come last: it sets captions, filter choices, dates and the agent list on controls that
    // the four build methods create.
    FormCreate();
}

Troom_booking::~Troom_booking() = default;

void Troom_booking::buildListPage()
{
    Label1 = named(new QLabel(TabSheet1), "Label1");
    Edit1 = named(new QLineEdit(TabSheet1), "Edit1");
    Button13 = named(new QPushButton(TabSheet1), "Button13");
    RadioGroup5 = named(new platform::RadioGroup(TabSheet1), "RadioGroup5");
    RadioGroup3 = named(new platform::RadioGroup(TabSheet1), "RadioGroup3");
    RadioGroup2 = named(new platform::RadioGroup(TabSheet1), "RadioGroup2");
    // The items' texts come from the caption table.
    RadioGroup5->setItems(QStringList(3));
    RadioGroup3->setItems(QStringList(2));
    RadioGroup2->setItems(QStringList(3));
    Button12 = named(new QPushButton(TabSheet1), "Button12");
    Button2 = named(new QPushButton(TabSheet1), "Button2");
    Button1 = named(new QPushButton(TabSheet1), "Button1");
    Button3 = named(new QPushButton(TabSheet1), "Button3");
    Button19 = named(new QPushButton(TabSheet1), "Button19");
    SpeedButton8 = named(new QToolButton(TabSheet1), "SpeedButton8");
    SpeedButton2 = named(new QToolButton(TabSheet1), "SpeedButton2");
    SpeedButton2->setToolTip(QStringLiteral("เลิกการทำงาน"));
    Image1 = named(new QToolButton(TabSheet1), "Image1");
    Image1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    Image1->setAutoRaise(true);
    DBGrid2 = platform::spaciousListGrid(TabSheet1, "DBGrid2");
    DBGrid2->setModel(&Query2);
    Label20 = named(new QLabel(TabSheet1), "Label20");
    Memo2 = named(new QPlainTextEdit(TabSheet1), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(70);

    auto* search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Edit1, 1);
    search->addWidget(Button13);
    auto* searchColumn = new QVBoxLayout;
    searchColumn->addLayout(search);
    searchColumn->addWidget(Button12, 0, Qt::AlignLeft);
    searchColumn->addStretch();

    auto* filters = new QHBoxLayout;
    filters->addLayout(searchColumn, 1);
    filters->addWidget(RadioGroup5);
    filters->addWidget(RadioGroup3);
    filters->addWidget(RadioGroup2);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button1),
                       static_cast<QWidget*>(Button3), static_cast<QWidget*>(Button19),
                       static_cast<QWidget*>(SpeedButton8)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(Image1);
    buttons->addWidget(SpeedButton2);

    auto* memo = new QHBoxLayout;
    memo->addWidget(Label20, 0, Qt::AlignTop);
    memo->addWidget(Memo2, 1);

    auto* page = new QVBoxLayout(TabSheet1);
    page->addLayout(filters);
    page->addLayout(buttons);
    page->addWidget(DBGrid2, 1);
    page->addLayout(memo);

    connect(Edit1, &QLineEdit::returnPressed, this, &Troom_booking::Edit1KeyPress);
    connect(Button12, &QPushButton::clicked, this, &Troom_booking::Button12Click);
    connect(Button13, &QPushButton::clicked, this, &Troom_booking::Button13Click);
    connect(Button2, &QPushButton::clicked, this, &Troom_booking::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Troom_booking::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &Troom_booking::Button3Click);
    connect(Button19, &QPushButton::clicked, this, &Troom_booking::Button19Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &Troom_booking::SpeedButton8Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Troom_booking::SpeedButton2Click);
    connect(Image1, &QToolButton::clicked, this, &Troom_booking::Image1Click);
    connect(DBGrid2, &QTableView::clicked, this, &Troom_booking::DBGrid2CellClick);
    // A new query resets the model, and the selection model drops its current row then without a
    // signal. This connection is what updates the buttons and the memo in that case, above all
    // when the new list is empty.
    connect(&Query2, &QSqlQueryModel::modelReset, this, &Troom_booking::DataSource2DataChange);
    // setModel gives the view a new selection model, so this connection has to be made after it.
    // Made earlier, it would listen to an object the grid no longer uses.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Troom_booking::DataSource2DataChange);
}

void Troom_booking::buildEntryPage()
{
    QWidget* p = TabSheet2;
    Label6 = named(new QLabel(p), "Label6");
    Edit3 = named(new QLineEdit(p), "Edit3");
    Label7 = named(new QLabel(p), "Label7");
    Edit4 = named(new QLineEdit(p), "Edit4");
    Label2 = named(new QLabel(p), "Label2");
    Edit6 = named(new QLineEdit(p), "Edit6");
    Label8 = named(new QLabel(p), "Label8");
    Edit5 = named(new QLineEdit(p), "Edit5");
    Label3 = named(new QLabel(p), "Label3");
    Edit2 = named(new QLineEdit(p), "Edit2");
    Button8 = named(new QPushButton(p), "Button8");
    Label10 = named(new QLabel(p), "Label10");
    Edit7 = named(new QLineEdit(p), "Edit7");
    Edit8 = named(new QLineEdit(p), "Edit8");
    Label11 = named(new QLabel(p), "Label11");
    Edit9 = named(new QLineEdit(p), "Edit9");
    Label12 = named(new QLabel(p), "Label12");
    Edit10 = named(new QLineEdit(p), "Edit10");
    Label13 = named(new QLabel(p), "Label13");
    Edit11 = named(new QLineEdit(p), "Edit11");
    Label14 = named(new QLabel(p), "Label14");
    Edit12 = named(new QLineEdit(p), "Edit12");
    Label21 = named(new QLabel(p), "Label21");
    Edit16 = named(new QLineEdit(p), "Edit16");
    Label27 = named(new QLabel(p), "Label27");
    Edit19 = named(new QLineEdit(p), "Edit19");
    Label28 = named(new QLabel(p), "Label28");
    edit18 = named(new QComboBox(p), "edit18");
    // Editable so that a booking can show an agent name that is no longer in the list; NoInsert
    // keeps a typed name from becoming a list item.
    edit18->setEditable(true);
    edit18->setInsertPolicy(QComboBox::NoInsert);
    Label4 = named(new QLabel(p), "Label4");
    const QString dateError = Nuvikfunc::dateError(myVar::M_LANGQUE);
    DateTimePicker1 = named(new platform::DateField(p, dateError), "DateTimePicker1");
    Label18 = named(new QLabel(p), "Label18");
    Label5 = named(new QLabel(p), "Label5");
    DateTimePicker2 = named(new platform::DateField(p, dateError), "DateTimePicker2");
    // Enter in the end date is caught in eventFilter, which turns it into a step to Check or Save.
    DateTimePicker2->installEventFilter(this);
    RadioGroup1 = named(new platform::RadioGroup(p), "RadioGroup1");
    RadioGroup1->setItems(QStringList(2));
    Button6 = named(new QPushButton(p), "Button6");
    Label22 = named(new QLabel(p), "Label22");
    Memo1 = named(new QPlainTextEdit(p), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Button4 = named(new QPushButton(p), "Button4");
    Button5 = named(new QPushButton(p), "Button5");
    Edit17 = named(new QLineEdit(p), "Edit17");
    // Never shown or laid out: the field only carries mem_cre from the loaded booking, the picked
    // customer or Add's default to entryBooking.
    Edit17->hide();
    // These four are filled by the code alone: room, room name, booking number and customer code.
    // editedBookId reads the number back from Edit6 when a booking is edited, so typing there
    // would point the save at another booking.
    for (QLineEdit* readOnly : {Edit3, Edit4, Edit6, Edit5})
        readOnly->setReadOnly(true);
    // A new booker becomes a customer: the booker's fields take no more than
    // the customer register keeps, or its next save would cut them. What is
    // typed or pasted past the limit is cut there.
    namespace length = cRef_Cust_Sql::columnLength;
    const std::pair<QLineEdit*, int> limits[] = {
        {Edit2, length::name},   {Edit7, length::address}, {Edit8, length::address}, {Edit9, length::address},
        {Edit10, length::zip},   {Edit11, length::phone},  {Edit12, length::fax},    {Edit16, length::email}};
    for (const auto& [field, characters] : limits)
        field->setMaxLength(characters);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->addWidget(Label6, 0, 0);
    grid->addWidget(Edit3, 0, 1);
    grid->addWidget(Label7, 0, 3);
    grid->addWidget(Edit4, 0, 4);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit6, 1, 1);
    grid->addWidget(Label8, 1, 3);
    grid->addWidget(Edit5, 1, 4);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Edit2, 2, 1, 1, 4);
    grid->addWidget(Button8, 2, 5);
    grid->addWidget(Label10, 3, 0);
    grid->addWidget(Edit7, 3, 1, 1, 4);
    grid->addWidget(Edit8, 4, 1, 1, 4);
    grid->addWidget(Label11, 5, 0);
    grid->addWidget(Edit9, 5, 1);
    grid->addWidget(Label12, 5, 3);
    grid->addWidget(Edit10, 5, 4);
    grid->addWidget(Label13, 6, 0);
    grid->addWidget(Edit11, 6, 1);
    grid->addWidget(Label14, 6, 3);
    grid->addWidget(Edit12, 6, 4);
    grid->addWidget(Label21, 7, 0);
    grid->addWidget(Edit16, 7, 1, 1, 4);
    grid->addWidget(Label27, 8, 0);
    grid->addWidget(Edit19, 8, 1);
    grid->addWidget(Label28, 8, 3);
    grid->addWidget(edit18, 8, 4);
    grid->addWidget(Label4, 9, 0);
    grid->addWidget(DateTimePicker1, 9, 1);
    grid->addWidget(Label18, 9, 2);
    grid->addWidget(Label5, 9, 3);
    grid->addWidget(DateTimePicker2, 9, 4);
    grid->addWidget(RadioGroup1, 10, 1);
    grid->addWidget(Button6, 10, 4, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(Label22, 11, 0, Qt::AlignTop);
    grid->addWidget(Memo1, 11, 1, 1, 4);

    auto* page = new QVBoxLayout(p);
    page->addLayout(grid);
    page->addStretch();
    page->addLayout(footButtons(Button4, Button5));

    connect(Button6, &QPushButton::clicked, this, &Troom_booking::Button6Click);
    connect(Button5, &QPushButton::clicked, this, &Troom_booking::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &Troom_booking::Button4Click);
    connect(Button8, &QPushButton::clicked, this, &Troom_booking::Button8Click);
    // activated comes only from a choice by the user. Button1Click can therefore put a stored
    // agent name into the box without the agent code being looked up again and overwritten.
    connect(edit18, &QComboBox::activated, this, &Troom_booking::edit18CloseUp);
    for (QLineEdit* edit : {Edit2, Edit5, Edit19})
        connect(edit, &QLineEdit::returnPressed, this, &Troom_booking::Edit2KeyPress);
    connect(Edit7, &QLineEdit::returnPressed, this, &Troom_booking::Edit7KeyPress);
    connect(Edit8, &QLineEdit::returnPressed, this, &Troom_booking::Edit8KeyPress);
    connect(Edit9, &QLineEdit::returnPressed, this, &Troom_booking::Edit9KeyPress);
    connect(Edit10, &QLineEdit::returnPressed, this, &Troom_booking::Edit10KeyPress);
    connect(Edit11, &QLineEdit::returnPressed, this, &Troom_booking::Edit11KeyPress);
    connect(Edit12, &QLineEdit::returnPressed, this, &Troom_booking::Edit12KeyPress);
}

void Troom_booking::buildPickerPanel()
{
    // The panel floats over the entry page while a customer is picked.
    Panel2 = platform::floatingPanel(TabSheet2, "Panel2");
    Panel2->setLineWidth(2);
    Panel2->resize(520, 340);
    Panel2->hide();
    Label9 = named(new QLabel(Panel2), "Label9");
    Edit15 = named(new QLineEdit(Panel2), "Edit15");
    DBGrid4 = platform::spaciousListGrid(Panel2, "DBGrid4");
    DBGrid4->setModel(&list_member);
    Button18 = named(new QPushButton(Panel2), "Button18");
    Button11 = named(new QPushButton(Panel2), "Button11");

    layOutFinder(Panel2, Label9, Edit15, DBGrid4, Button18, Button11);

    connect(Edit15, &QLineEdit::returnPressed, this, &Troom_booking::Edit15KeyPress);
    connect(Button18, &QPushButton::clicked, this, &Troom_booking::Button18Click);
    connect(Button11, &QPushButton::clicked, this, &Troom_booking::Button11Click);
    platform::choiceList(DBGrid4, [this] { Button18Click(); }, [this] { Button11Click(); });
    // Esc in the search text, where the panel puts the focus, closes it too.
    platform::escapeCloses(Panel2, [this] { Button11Click(); });
}

void Troom_booking::buildRoomPage()
{
    Label19 = named(new QLabel(find), "Label19");
    Edit13 = named(new QLineEdit(find), "Edit13");
    DBGrid1 = platform::spaciousListGrid(find, "DBGrid1");
    DBGrid1->setModel(&list_room);
    Button16 = named(new QPushButton(find), "Button16");
    Button17 = named(new QPushButton(find), "Button17");

    layOutFinder(find, Label19, Edit13, DBGrid1, Button16, Button17);

    connect(Edit13, &QLineEdit::returnPressed, this, &Troom_booking::Edit13KeyPress);
    connect(DBGrid1, &QTableView::clicked, this, &Troom_booking::DBGrid1CellClick);
    connect(Button16, &QPushButton::clicked, this, &Troom_booking::Button16Click);
    connect(Button17, &QPushButton::clicked, this, &Troom_booking::Button17Click);
    platform::choiceList(DBGrid1, [this] { Button16Click(); }, [this] { Button17Click(); });
    platform::escapeCloses(find, [this] { Button17Click(); });
}

// ---------------------------------------------------------------------------
// Creation, activation, closing

void Troom_booking::FormCreate()
{
    platform::placeWindow(this, {0, 0});
    // Lets the first activation, and no later one, run the start-up part of FormActivate.
    MFIRSTSHOW = true;
    Button5->setEnabled(false);
    Database1.setDatabaseName(myVar::MPROVIDER);
    Database2.setDatabaseName(myVar::MPROVIDER);

    // The captions are set once, in the language in force now, whereas messages look the language
    // up each time they are shown. A change of language while the window is open reaches only the
    // messages.
    captions::apply(this, CAPTIONS, myVar::M_LANGQUE);
    // An English or Lao screen starts its filters on their first items; the
    // Thai layout on every room, active bookings only, by booking date.
    const bool refilled = myVar::M_LANGQUE == QLatin1String("1")
                          || myVar::M_LANGQUE == QLatin1String("2");
    RadioGroup5->setItemIndex(0);
    // With language "1" or "2" the three groups start at 0, 0, 0; with any other value at 0, 1, 2.
    // The numbers are item positions and go to bookingListQuery as they are, so reordering the
    // items changes what the list shows.
    RadioGroup3->setItemIndex(refilled ? 0 : 1);
    RadioGroup2->setItemIndex(refilled ? 0 : 2);

    // Both fields start on today, so the first and the last night coincide until the user changes
    // them.
    DateTimePicker1->setDate(convert::Date());
    DateTimePicker2->setDate(convert::Date());

    edit18->clear();
    // The blank first item stands for a booking without an agent and is the one selected at the
    // start. Only names are kept in the list; edit18CloseUp looks up the code.
    edit18->addItem(QString());
    QSqlQuery brokers = Database2.exec(LIST_BROKERS_SQL);
    while (brokers.next())
        edit18->addItem(brokers.value(QStringLiteral("broker_name")).toString());
    edit18->setCurrentIndex(0);
}

void Troom_booking::FormActivate()
{
    // Activation comes each time the window gets the focus back, for instance after a message box.
    // Without this test the user would be thrown from a half-typed booking to the list page, with
    // the mode set to Normal.
    if (!MFIRSTSHOW)
        return;
    showListPage();
    // Applies in every language: from the first activation on, the order choice stands on its
    // third item, the booking date, whatever FormCreate chose.
    RadioGroup2->setItemIndex(2);
    // No list has been read yet, so there is nothing to edit or delete. DataSource2DataChange
    // turns both buttons on once a query brings rows.
    Button1->setEnabled(false);
    Button3->setEnabled(false);
    MPROCESS = Mode::Normal;
    MFIRSTSHOW = false;
}

void Troom_booking::FormClose()
{
    Database1.close();
}

bool Troom_booking::event(QEvent* e)
{
    // The window handles its own activation here and still passes the event on, as the base class
    // needs it too.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void Troom_booking::closeEvent(QCloseEvent* e)
{
    FormClose();
    e->accept();
}

bool Troom_booking::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == DateTimePicker2 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true ends the
        // event, so the date field does not see the key; every other key goes through to it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DateTimePicker2KeyPress();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// List page

void Troom_booking::Edit1KeyPress()
{
    Button2->setFocus();
}

void Troom_booking::Button12Click()
{
    SHOW_DETAIL(Edit1->text());
}

// Every refresh of the list goes through here: Process, the room finder, a delete and a save. It
// reads the filter groups as they stand at that moment, so a filter changed since the last Process
// takes effect as well. The current row goes to the first one; a caller that wants another row
// must move to it afterwards.
void Troom_booking::SHOW_DETAIL(const QString& searchText)
{
    const Statement list = bookingListQuery(RadioGroup5->itemIndex(), RadioGroup3->itemIndex(),
                                            RadioGroup2->itemIndex(), convert::Trim(searchText));
    Query2.setQuery(Database2.exec(list.sql, list.params));
    // Loads the whole result, so that row counts, the search for a booking and the printed list
    // cover every row.
    platform::fetchAll(Query2);
    arrangeColumns(DBGrid2, DBGRID2_COLUMNS);
    platform::setCurrentRow(DBGrid2, 0);
    DataSource2DataChange();
}

// Without a current row the record is empty, and reading a field of an empty record gives an empty
// value. Callers then get "" or 0 and need no test of their own.
QSqlRecord Troom_booking::currentBooking() const
{
    const int row = DBGrid2->currentIndex().row();
    return row >= 0 ? Query2.record(row) : QSqlRecord();
}

// Searches by number because row positions change whenever the list is read again. findRow gives
// -1 when the booking is not in the list, for instance after an edit has moved it out of the
// current filter.
void Troom_booking::locateBooking(int bookId)
{
    platform::setCurrentRow(DBGrid2, findRow(Query2, QStringLiteral("book_id"),
                                   [&](const QVariant& v) { return v.toInt() == bookId; }));
}

// Reached from a model reset as well as from a move of the current row. Just after a reset there
// may be rows but no current one; the record is then empty and so is the memo, while the buttons
// are already on.
void Troom_booking::DataSource2DataChange()
{
    const bool rows = Query2.rowCount() > 0;
    Button1->setEnabled(rows);
    Button3->setEnabled(rows);
    Memo2->setPlainText(rows ? currentBooking().value(QStringLiteral("book_rem")).toString()
                             : QString());
}

void Troom_booking::DBGrid2CellClick()
{
    // The customer code is the test here: a row whose mem_no is null or empty counts as one
    // without a booking.
    if (currentBooking().value(QStringLiteral("mem_no")).toString().isEmpty())
        say(NO_BOOKING);
}

void Troom_booking::Button13Click()
{
    PageControl1->setCurrentWidget(find);
    Edit13->clear();
    Edit13->setFocus();
    // Read at each opening, so rooms changed since the last time appear with their present names
    // and codes.
    list_room.setQuery(Database2.exec(LIST_ROOMS_SQL));
    platform::fetchAll(list_room);
    arrangeColumns(DBGrid1, DBGRID1_COLUMNS);
}

void Troom_booking::Edit13KeyPress()
{
    // The search goes by room name, although the list page works with the room code; Button16Click
    // makes the change from one to the other.
    locatePrefix(DBGrid1, list_room, QStringLiteral("accessory_name"), Edit13);
    DBGrid1->setFocus();
}

void Troom_booking::DBGrid1CellClick()
{
    const int row = DBGrid1->currentIndex().row();
    if (row >= 0)
        Edit13->setText(list_room.record(row).value(QStringLiteral("accessory_name")).toString());
}

void Troom_booking::Button16Click()
{
    showListPage();
    // The finder's grid keeps its current row while its page is hidden, so it can still be read
    // here. With no row chosen, the room field stays as it was and the list is simply read again.
    const int row = DBGrid1->currentIndex().row();
    if (row >= 0)
        Edit1->setText(list_room.record(row).value(QStringLiteral("accessory_no")).toString());
    SHOW_DETAIL(Edit1->text());
    // Enter in the room field goes on to Add.
    Edit1->setFocus();
}

void Troom_booking::Button17Click()
{
    // Cancel leaves both the room field and the booking list untouched.
    showListPage();
    Edit1->setFocus();
}

void Troom_booking::Button2Click()
{
    // A room code typed with blanks around it is booked under the room's
    // own code, so the tests and the room boards find the booking.
    const QString room = convert::Trim(Edit1->text());
    if (room.isEmpty()) {
        say(SELECT_ROOM_FIRST);
        return;
    }
    // Both lookups come first: when the file cannot be read, the screen
    // stays as it was, and no field keeps the booking shown before.
    QString roomName, number;
    try {
        roomName = DECODE_ROOM_NAME(Database1, room);
        number = GEN_LAST_BOOK_NO(Database1);
    } catch (const platform::Error& e) {
        // A statement's failure is logged with it; any other (a number that
        // cannot be read) is logged here.
        qCWarning(lcBooking).noquote() << "Add failed:" << e.message();
        say(CANNOT_ADD);
        return;
    }
    // From here on nothing is looked up in the database, so the mode changes only when the page
    // can really be filled.
    MPROCESS = Mode::Add;
    GRANT_POST = false;
    showEntryPage();
    // A new booker has no commission; picking a customer in Button18Click replaces the 0 with that
    // customer's own.
    MCUST_COM = 0;
    Edit3->setText(room);
    Edit4->setText(roomName);
    // Stands in for the customer code until one exists. It goes to the save as mem_no unless a
    // customer is picked, and after the insert the field takes the code the save returns.
    Edit5->setText(QStringLiteral("AUTO"));
    // For display only: in add mode editedBookId gives 0, so the booking handed to insertBooking
    // does not carry this number.
    Edit6->setText(number);
    clearEntryFields();
    // The default mem_cre of a new booker; a picked customer brings its own CUST_CRE.
    Edit17->setText(QStringLiteral("สด"));
    RadioGroup1->setItemIndex(1);
    Edit2->setFocus();
}

void Troom_booking::Button1Click()
{
    if (Query2.rowCount() == 0)
        return;
    const QSqlRecord row = currentBooking();
    MPROCESS = Mode::Edit;
    GRANT_POST = false;
    // The number is kept rather than the row, so that Cancel can find the booking again by its id.
    MBOOKMARK = row.value(QStringLiteral("book_id")).toInt();
    showEntryPage();

    // Reads a column as text; a null gives "", which clears what the field held for the booking
    // shown before.
    auto text = [&](const char* field) { return row.value(QString::fromLatin1(field)).toString(); };
    Edit3->setText(text("room_no"));
    Edit4->setText(text("m_room_name"));
    Edit6->setText(text("book_id"));
    Edit5->setText(text("mem_no"));
    Edit2->setText(text("mem_name"));
    // Only "0" selects the first item. Any other value, a null included, loads as reserved, and
    // entryBooking writes it back as "1".
    RadioGroup1->setItemIndex(text("fg_book") == QLatin1String("0") ? 0 : 1);
    DateTimePicker1->setDate(convert::StrToDate(text("book_beg")));
    DateTimePicker2->setDate(convert::StrToDate(text("book_end")));
    Edit7->setText(text("mem_add1"));
    Edit8->setText(text("mem_add2"));
    Edit9->setText(text("mem_add4"));
    Edit10->setText(text("mem_zip"));
    Edit11->setText(text("mem_tel"));
    Edit12->setText(text("mem_fax"));
    Edit16->setText(text("mem_email"));
    Edit17->setText(text("mem_cre"));
    Memo1->setPlainText(text("book_rem"));
    Edit19->setText(text("broker_no"));
    // Sets the text without choosing a list item, so a name missing from the agent list is shown
    // and saved as it was stored.
    edit18->setEditText(text("broker_name"));
    // The booking keeps the commission it was stored with unless another
    // booker is picked for it.
    MCUST_COM = row.value(QStringLiteral("mem_com")).toDouble();
    // A snapshot of the booking as loaded, for updateBooking to set beside the edited one. It is
    // built by the same method from the same fields, so differences come from what was changed on
    // the page and not from the conversion. It has to follow the mode, all the fields and
    // MCUST_COM, as entryBooking reads each of them; taken sooner, it would mix in values of the
    // previous booking.
    loaded_ = entryBooking();

    // Button6Click compares the pickers with these two to learn whether the nights were changed.
    MDATETIMEPICKER1 = DateTimePicker1->date();
    MDATETIMEPICKER2 = DateTimePicker2->date();
    Edit2->setFocus();
}

void Troom_booking::Button3Click()
{
    if (Query2.rowCount() == 0)
        return;
    // Taken before the question, so the answer applies to the booking that was current when Delete
    // was pressed.
    const int bookId = currentBooking().value(QStringLiteral("book_id")).toInt();
    MPROCESS = Mode::Delete;
    if (!ask(CONFIRM_DELETE)) {
        say(NOT_DELETED);
        MPROCESS = Mode::Normal;
        return;
    }
    deleteBooking(Database1, bookId);
    MPROCESS = Mode::Normal;
    // The grid holds the result of an earlier query, so the deleted row stays visible until the
    // list is read again.
    SHOW_DETAIL(Edit1->text());
}

void Troom_booking::Button19Click()
{
    if (Query2.rowCount() == 0)
        return;
    // The slip is read from the database by number instead of from the grid. A booking that has
    // been deleted in the meantime gives no row, and nothing is printed. The bill language is
    // separate from the screen language.
    QSqlQuery slip = Database2.exec(
        QString::fromLatin1(SLIP_SQL),
        {{QStringLiteral(":pbook_id"), currentBooking().value(QStringLiteral("book_id"))}});
    const report::Rows rows = report::rowsOf(slip);
    if (rows.empty())
        return;
    report::preview(RLReport2(rows.front(), myVar::M_LANG_BILL), this);
}

void Troom_booking::SpeedButton8Click()
{
    // Prints the rows already loaded, without a new query: a filter changed after the last Process
    // is not in the report until the list is processed again.
    const report::Rows rows = report::rowsOf(Query2);
    report::preview(RLReport1(rows, myVar::M_LANG_BILL), this);
}

void Troom_booking::SpeedButton2Click()
{
    close();
}

void Troom_booking::Image1Click()
{
    files::openDocument(HELP_VIDEO);
}

// ---------------------------------------------------------------------------
// Entry page

void Troom_booking::showEntryPage()
{
    PageControl1->setCurrentWidget(TabSheet2);
    // The picker belongs to the entry page and could otherwise reappear with it if it was left
    // open.
    Panel2->hide();
    Button5->show();
    // Each visit to the entry page starts with Save closed, whatever the last visit left behind;
    // only a Check that allows it opens the button.
    Button5->setEnabled(false);
}

void Troom_booking::showListPage()
{
    PageControl1->setCurrentWidget(TabSheet1);
}

void Troom_booking::clearEntryFields()
{
    // The room, the room name, the customer code and the booking number are left out on purpose:
    // Button2Click has filled them just before this call.
    for (QLineEdit* edit : {Edit2, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit16})
        edit->clear();
    Memo1->clear();
}

Nights Troom_booking::nights() const
{
    return {DateTimePicker1->date(), DateTimePicker2->date()};
}

// The id that goes with the checks and the save. With "125" in Edit6 an edit gives 125, while in
// add mode the result is 0 even though a number is shown, because that booking is not stored yet.
int Troom_booking::editedBookId() const
{
    return MPROCESS == Mode::Edit ? Edit6->text().toInt() : 0;
}

// The one place where the entry page becomes a Booking; the snapshot for Edit and the save both
// use it. A new entry field must be added here and loaded in Button1Click, or the snapshot and the
// save will not carry it.
Booking Troom_booking::entryBooking() const
{
    Booking b;
    b.bookId = editedBookId();
    b.room_no = Edit3->text();
    b.mem_no = Edit5->text();
    b.mem_name = Edit2->text();
    b.broker_no = Edit19->text();
    b.broker_name = edit18->currentText();
    b.mem_add1 = Edit7->text();
    b.mem_add2 = Edit8->text();
    // The province field is stored in mem_add4. This screen has no field for a third address line,
    // so the numbering jumps from 2 to 4.
    b.mem_add4 = Edit9->text();
    b.mem_zip = Edit10->text();
    b.mem_tel = Edit11->text();
    b.mem_fax = Edit12->text();
    b.mem_email = Edit16->text();
    b.mem_cre = Edit17->text();
    // The commission has no field on the page; it comes from Add, from the loaded booking or from
    // the picked customer.
    b.mem_com = MCUST_COM;
    b.nights = nights();
    b.fg_book = RadioGroup1->itemIndex() == 0 ? QStringLiteral("0") : QStringLiteral("1");
    b.book_rem = platform::memoText(Memo1);
    return b;
}

void Troom_booking::Button6Click()
{
    const Nights n = nights();
    // A booking loaded for the 10th to the 12th and still showing those dates counts as unchanged,
    // and the check is told so. The comparison is limited to edit mode because only Button1Click
    // records the loaded nights.
    if (MPROCESS == Mode::Edit && n.first == MDATETIMEPICKER1
        && n.last == MDATETIMEPICKER2)
        GRANT_POST = true;

    const CheckResult result = checkBooking(Database1, Edit3->text(), n, editedBookId(), GRANT_POST);
    // Save opens for two outcomes, Free and ClashNightsUnchanged, and closes for the other four.
    // Each case sets the button itself, since it may still be open from an earlier Check.
    switch (result.outcome) {
    case CheckOutcome::LastBeforeFirst:
        Button5->setEnabled(false);
        say(LAST_BEFORE_FIRST);
        break;
    case CheckOutcome::NoRoom:
        Button5->setEnabled(false);
        say(NO_SUCH_ROOM);
        break;
    case CheckOutcome::RoomInUse:
        Button5->setEnabled(false);
        say(CHECK_ROOM_USED);
        break;
    // An edit that leaves the nights alone may still be saved, for example to correct an address.
    // If the save reports the clash too, the user is asked there.
    case CheckOutcome::ClashNightsUnchanged:
        say(CHECK_BOOKED_SAME_NIGHTS);
        Button5->setEnabled(true);
        break;
    case CheckOutcome::Clash:
        Button5->setEnabled(false);
        say(CHECK_RESERVED);
        break;
    case CheckOutcome::Free:
        Button5->setEnabled(true);
        // The night count is the sign that the room is free. Where the language has no text for
        // it, the only sign is that Save opens and takes the focus.
        if (const QString unit = inScreenLanguage(NIGHTS); !unit.isEmpty())
            dialogs::showMessage(QString::number(result.nights) + unit);
        break;
    }
    if (Button5->isEnabled())
        Button5->setFocus();
}

void Troom_booking::Button5Click()
{
    const bool adding = MPROCESS == Mode::Add;
    // The nights may have changed since Check: the save checks them again,
    // with the booker's name.
    const Booking booking = entryBooking();
    // The checks run inside the save, where no other desk can book the room
    // in between; the clash question is asked outside it, and a clash the
    // user accepted lets the save run once more.
    bool clashAccepted = false;
    // The save can run twice and report the room in use both times; this keeps the notice to one
    // showing.
    bool inUseSaid = false;
    SaveResult result;
    // Runs the save until it succeeds or a case returns. In a typical clash the first pass comes
    // back with Clash, the user agrees, clashAccepted turns true, and the second pass saves. Every
    // return leaves the entry page open with its fields and mode intact, so the user can correct
    // and save again.
    do {
        try {
            // A new booking is stamped with today's date as text. An update takes the loaded
            // snapshot instead, next to the edited booking.
            result = adding ? insertBooking(Database1, booking, convert::DateToStr(convert::Date()),
                                            clashAccepted)
                            : updateBooking(Database1, booking, loaded_, clashAccepted);
        } catch (const platform::Error& e) {
            // Nothing was written: the booking stays on the entry page as
            // typed, to be saved again or cancelled.
            qCWarning(lcBooking).noquote() << "Save failed:" << e.message();
            say(CANNOT_SAVE);
            return;
        }
        // The flag is separate from the outcome, so it is looked at before the switch: a save that
        // went through can still have a room in use to report.
        if (result.roomInUse && !inUseSaid) {
            say(SAVE_ROOM_IN_USE);
            inUseSaid = true;
        }
        switch (result.outcome) {
        case SaveOutcome::LastBeforeFirst:
            say(LAST_BEFORE_FIRST);
            return;
        case SaveOutcome::NoBookerName:
            say(NO_BOOKER_NAME);
            Edit2->setFocus();
            return;
        case SaveOutcome::NoRoom:
            say(NO_SUCH_ROOM);
            return;
        case SaveOutcome::RoomInUse:
            platform::setCurrentRow(DBGrid2, Query2.rowCount() - 1);
            return;
        case SaveOutcome::Clash:
            // A refusal ends the save with nothing accepted; pressing Save again starts with the
            // question open once more.
            if (!ask(SAVE_CLASH_QUESTION))
                return;
            clashAccepted = true;
            break;
        case SaveOutcome::Saved:
            break;
        }
    } while (result.outcome != SaveOutcome::Saved);
    // Replaces "AUTO" with the customer code the insert returned.
    if (adding)
        Edit5->setText(result.mem_no);

    showListPage();
    // The list must be read before locateBooking, as SHOW_DETAIL ends on the first row. After an
    // insert there is no search, because booking.bookId is 0 then, and the first row stays
    // current.
    SHOW_DETAIL(Edit1->text());
    if (!adding)
        locateBooking(booking.bookId);
    MPROCESS = Mode::Normal;
}

void Troom_booking::Button4Click()
{
    MPROCESS = Mode::Normal;
    showListPage();
    // Empty until a booking has been opened for editing. The list was not read again in the
    // meantime, so its rows are those the user left.
    if (MBOOKMARK)
        locateBooking(*MBOOKMARK);
}

void Troom_booking::edit18CloseUp()
{
    // The code is looked up from the name because the list holds names only. The booking stores
    // both, so they have to change together.
    Edit19->setText(DECODE_BROKER_NO(Database1, edit18->currentText()));
}

// First link of the Enter chain through the booker's fields: name, two address lines, province,
// post code, telephone, fax, email. The customer code and agent code fields join it here, and it
// ends at the email field, which has no step of its own. A field added in between needs the step
// before it redirected.
void Troom_booking::Edit2KeyPress()
{
    Edit7->setFocus();
}

void Troom_booking::Edit7KeyPress()
{
    Edit8->setFocus();
}

void Troom_booking::Edit8KeyPress()
{
    Edit9->setFocus();
}

void Troom_booking::Edit9KeyPress()
{
    Edit10->setFocus();
}

void Troom_booking::Edit10KeyPress()
{
    Edit11->setFocus();
}

void Troom_booking::Edit11KeyPress()
{
    Edit12->setFocus();
}

void Troom_booking::Edit12KeyPress()
{
    Edit16->setFocus();
}

void Troom_booking::DateTimePicker2KeyPress()
{
    // Save is open only after a Check: until then Enter leads to the Check.
    (Button5->isEnabled() ? Button5 : Button6)->setFocus();
}

// ---------------------------------------------------------------------------
// Customer picker panel

void Troom_booking::Button8Click()
{
    Panel2->move(112, 60);
    Panel2->show();
    // Brings the panel in front of the entry fields, which share its parent page and could
    // otherwise cover it.
    Panel2->raise();
    Edit15->clear();
    Edit15->setFocus();
    // Read at each opening, so a customer created by a booking saved a moment ago can be picked
    // for the next one.
    list_member.setQuery(Database2.exec(LIST_CUSTOMERS_SQL));
    platform::fetchAll(list_member);
    arrangeColumns(DBGrid4, DBGRID4_COLUMNS);
}

void Troom_booking::Edit15KeyPress()
{
    // The column is written in lower case here and in capitals in Button18Click; both work because
    // QSqlRecord ignores case in field names.
    locatePrefix(DBGrid4, list_member, QStringLiteral("cust_name"), Edit15);
    DBGrid4->setFocus();
}

void Troom_booking::Button18Click()
{
    const int row = DBGrid4->currentIndex().row();
    // With no current row the panel just closes and the booker's fields keep what was typed.
    if (row >= 0) {
        const QSqlRecord customer = list_member.record(row);
        auto text = [&](const char* field) {
            return customer.value(QString::fromLatin1(field)).toString();
        };
        // Puts a real customer code in place of "AUTO" or of the booking's former customer, so the
        // booking is saved under the picked one. The fields below it are overwritten as well,
        // including with blanks where the customer has no value.
        Edit5->setText(text("CUST_NO"));
        Edit2->setText(text("CUST_NAME"));
        Edit7->setText(text("CUST_ADD1"));
        Edit8->setText(text("CUST_ADD2"));
        Edit9->setText(text("CUST_ADD4"));
        Edit10->setText(text("CUST_ZIP"));
        Edit11->setText(text("CUST_TEL"));
        Edit12->setText(text("CUST_FAX"));
        Edit16->setText(text("CUST_EMAIL"));
        Edit17->setText(text("CUST_CRE"));
        // Kept outside the fields, so it must be set together with them; a null commission becomes
        // 0.
        MCUST_COM = customer.value(QStringLiteral("CUST_COM")).toDouble();
        say(OLD_CUSTOMER);
    }
    Button11Click();
}

// Serves as Cancel and as the last step of a pick, so it must only close the panel and never
// restore or clear the booker's fields.
void Troom_booking::Button11Click()
{
    Panel2->hide();
    Edit2->setFocus();
}
