// The purchase window's form: its controls built, laid out, captioned in
// the three languages and connected to their handlers, and the tables of
// the document screen base filled. What the controls do is in cInstock.cpp,
// cInstock_series.cpp and cInstock_lines.cpp.

#include "purchasing/cInstock.h"

#include "core/captions.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/date_field.h"
#include "platform/keyboard.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace cInstock;
using platform::named;

namespace {

// Captions, one row per control: Thai, English, Lao; "" keeps the Thai
// caption in that language.
const captions::Row CAPTIONS[] = {
    // Toolbar.
    {"SpeedButton5", {"&ค้นหา", "", ""}},
    {"SpeedButton1", {"&เพิ่มบิล", "&Add Bill", "&ເພຶ່ມບຶລ"}},
    {"SpeedButton4", {"แ&ก้ไข", "&Edit", "&ແກ້ໄຊ"}},
    {"SpeedButton3", {"&ลบ", "&Delete", "&ລບ"}},
    {"SpeedButton6", {"&ยกเลิก", "&Cancel", "&ຍກເລຶກ"}},
    {"Button88", {"&บันทึก", "&Post", "&ບິນທຄກ"}},
    {"SpeedButton2", {"&ออก", "E&xit", "E&xit"}},
    {"Button20", {"[<", "", ""}},
    {"Button18", {"<", "", ""}},
    {"Button19", {">", "", ""}},
    {"Button21", {">]", "", ""}},
    {"Button22", {"Refresh", "", ""}},
    // Header.
    {"Edit2Label", {"รหัสผู้ขาย", "Supplier Id.", "Supplier No."}},
    {"Button10", {"ค้น/เพิ่ม", "&Search", "&Search"}},
    {"Edit3Label", {"ชื่อผู้ขาย", "Name", "Supplier Name"}},
    {"Edit4Label", {"ที่อยู่", "Address", "Address"}},
    {"Edit11Label", {"จังหวัด", "Province", "Province"}},
    {"Edit12Label", {"รหัสไปรษณีย์", "Zip", "Zip"}},
    {"Edit13Label", {"โทร.", "Tel", "Tel"}},
    {"Edit14Label", {"โทร. / Fax", "Fax", "Fax"}},
    {"Edit23Label", {"สนง. / สาขา", "Branch", "Branch"}},
    {"Edit24Label", {"เลขประจำตัวผู้เสียภาษี", "Tax ID.", "Tax ID."}},
    {"DBEdit2Label", {"ใบสำคัญเลขที่", "Bill No.", "Bill No."}},
    {"DBEdit1Label", {"วันที่", "Bill Date", "Bill Date"}},
    {"ComboBox1Label", {"การชำระเงิน", "Credit", "Credit"}},
    {"DBEdit4Label", {"วันครบชำระ", "Due Date", "Due Date"}},
    {"ComboBox3Label", {"พนักงานขาย", "Sales", "Sales"}},
    {"Button26", {"ค้น", "?", "?"}},
    {"DBEdit3Label", {"อ้างถึงใบสั่งซื้อเลขที่", "Referenace", "Referenace"}},
    // Line buttons and totals.
    {"BitBtn1", {"&1.เพิ่มสินค้า", "&1.Add Product", "&1.ເພຶ່ມສຶນຕ້າ"}},
    {"BitBtn3", {"&2.แก้ไข", "&2.Edit", "&2.ແກ້ໄຊ"}},
    {"BitBtn2", {"&3.ลบ", "&3.Delete", "&3.ລບ"}},
    {"LabelSum", {"รวม", "Sum", "Sum"}},
    {"LabelSumBaht", {"บาท", "Bath", "ກີບ"}},
    {"Label24", {"ส่วนลดรวม (บาท)", "Sum Discount", "ສ່ວນລດກີບ"}},
    {"Label50", {"บาท", "Bath", "ກີບ"}},
    {"Label60", {"ภาษี", "Tax", "Tax"}},
    {"Label62", {"บาท", "Bath", "ກິບ"}},
    {"LabelNet", {"รวมสุทธิ", "Grand Total", "Grand Total"}},
    {"LabelNetBaht", {"บาท", "Bath", "ກີບ"}},
    {"Panel19", {"บันทึกเสร็จแล้ว", "", ""}},
    // Line panel.
    {"RadioGroup1", {"ค้นหาโดย", " Search By ", " Search By "}},
    {"RadioGroup1#0", {"รหัสสินค้า", "Product No.", "Product No."}},
    {"RadioGroup1#1", {"ชื่อสินค้า", "Product Name", "Product Name"}},
    {"RadioGroup1#2", {"กลุ่มสินค้า", "Group", "Group"}},
    {"MaskEdit1Label", {"ค้นหา", "Search", "Search"}},
    {"Button11", {"Refresh", "", ""}},
    {"DBEdit17Label", {"Lot No. / SN : ", "Lot No./SN", "Lot No./SN"}},
    {"DBEdit18Label", {"รายละเอียด 2", "Descript", "Descript"}},
    {"Edit8Label", {"วันสิ้นอายุ", "Expire Date", "Expire Date"}},
    {"Label12", {"รับประกัน", "Buy P.", "Buy P."}},
    {"Edit1Label", {"คงเหลือ", "Balance", "Balance"}},
    {"Edit5Label", {"จำนวน", "Qty", "Qty"}},
    {"Edit7Label", {"หน่วยนับ", "Unit", "Unit"}},
    {"Edit10Label", {"ราคาซื้อ/หน่วย", "Purchase Price", "Purchase Price"}},
    {"Edit6Label", {"ลด%", "Disc %", "Disc %"}},
    {"LabelSalePrice", {"ราคาขาย", "Sale Price", "Sale Price"}},
    {"Label25", {"ไม่ปรับ Stock", "", ""}},
    {"Button1", {"จบ/ยกเลิก", "Cancel", "ຍກເລຶກ"}},
    {"Button2", {"ตกลง", "Post", "ບິນທຄກ"}},
    {"Button12", {"ราคาเดิม", "Old Price", "ຮາຕາເດຶມ"}},
    {"Button23", {"เปิด Lot-S/N", "Open Lot-S/N", "Open Lot-S/N"}},
    {"Button13", {"ยกเลิก", "Cancel", "ຍກເລຶກ"}},
    {"Button14", {"ใช้ราคานี้", "Use", "ໃໍ້ງານ"}},
    // Edit-permission panel: the Lao screen keeps the Thai texts.
    {"Label49", {"ชื่อผู้ใช้งาน", "User Name", ""}},
    {"Label57", {"รหัสผ่าน", "Password", ""}},
    {"Button16", {"เข้าใช้งาน", "Submit", ""}},
    {"Button17", {"เลิก", "Cancel", ""}},
    {"Button15", {"อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต...", "", ""}},
    // Search tab.
    {"RadioGroup3", {"  ค้นหาโดย  ", " Search By ", " Search By "}},
    {"RadioGroup3#0", {"เลขใบสำคัญ", "Bill No", "Bill No"}},
    {"RadioGroup3#1", {"วันที่", "Date", "Date"}},
    {"RadioGroup3#2", {"ชื่อผู้ขาย", "Supplier Name", "Supplier Name"}},
    {"Label13", {"ข้อมูลที่ค้นหา", "Search ...", "Search ..."}},
    {"Button24", {"ดูทั้งหมด", "Show All", "Show All"}},
    {"Button25", {"ดูรายการ", "Process", "Process"}},
    {"Button6", {"กลับ", "Exit", "Exit"}},
};

// Shown in DBGrid3 for the product picker. The field names are those selected by the query handed
// to setUpProductPicker in connectLinePanel, so a column added here needs its field in that select
// too.
const captions::GridColumn DBGRID3_COLUMNS[] = {
    {"pro_no", {"รหัสสินค้า", "Product No.", "Product No."}},
    {"pro_name", {"ชื่อสินค้า", "Product Name", "Product Name"}},
    {"pro_group", {"กลุ่ม", "Group", "Group"}},
};

// The same three fields, in the same order, as FIELDS in buildSearch and the captions
// RadioGroup3#0 to RadioGroup3#2. Keep the three lists in step: choice 2, for example, is
// captioned with the supplier's name and stands for cust_name.
const captions::GridColumn DBGRID4_COLUMNS[] = {
    {"inv_no", {"เลขใบสำคัญ", "Bill No", "Bill No"}},
    {"inv_date", {"วันที่", "Date", "Date"}},
    {"cust_name", {"ชื่อผู้ขาย", "Supplier Name", "Supplier Name"}},
};

const captions::Texts NOT_FOUND = {"ไม่พบรายการที่ค้นหา....", "Not Found...", "Not Found..."};

// linePanel_ keeps the address of this text and lineFields_ that of the next, not copies. Both
// therefore have to stay at namespace scope; as locals of a build method they would be gone when a
// handler reads them.
const captions::Texts NO_LINE_TO_EDIT = {"ไม่มีรายการแก้ไข...", "No data...", "No data..."};
const captions::Texts NO_LINE_TO_DELETE = {"ไม่มีรายการลบ...", "No Data...", "No Data..."};

// Makes the caption label of a field and names it after the field: "Edit2" gives "Edit2Label", the
// key of its row in CAPTIONS. The field must already have its object name, or the label is called
// just "Label" and matches no row. connectLinePanel also finds "Edit1Label" by this rule.
QLabel* fieldLabel(QWidget* parent, QWidget* field)
{
    auto* label = new QLabel(parent);
    label->setObjectName(field->objectName() + QStringLiteral("Label"));
    // The label names its field, in a refusal too.
    label->setBuddy(field);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Hides `place` while one of `over` is shown and shows it again when they
// are all hidden: lists that take its place instead of squeezing beside it.
class TakesPlaceOf : public QObject {
public:
    // Only the widgets of `over` are watched. Nothing is shown or hidden until one of them
    // changes, so at construction the two sides must already agree: here `over` starts hidden and
    // `place` shown. Given a parent, the object is deleted with it.
    TakesPlaceOf(QList<QWidget*> place, QList<QWidget*> over, QObject* parent)
        : QObject(parent), place_(std::move(place)), over_(std::move(over))
    {
        for (QWidget* w : over_)
            w->installEventFilter(this);
    }

protected:
    // Recomputes the visibility of `place` from the state of all of `over` each time one of them
    // changes, so no record of the previous state is needed. Code elsewhere that hides a widget of
    // `place` has its choice overridden at the next change.
    bool eventFilter(QObject*, QEvent* e) override
    {
        // These two events report a widget's own show or hide, and come even while its parent is
        // hidden. Plain Show and Hide also arrive when the whole line panel opens or closes, which
        // says nothing about which list is chosen.
        if (e->type() != QEvent::ShowToParent && e->type() != QEvent::HideToParent)
            return false;
        // isHidden tells whether the widget itself was hidden, whatever its parents do; isVisible
        // would be false for every list in a closed line panel. With Panel18 open and DBGrid6
        // hidden the result is false, so the product list stays away; once Panel18 is hidden too
        // it is true.
        const bool free = std::all_of(over_.begin(), over_.end(), [](QWidget* w) { return w->isHidden(); });
        for (QWidget* w : place_)
            w->setVisible(free);
        // The filter only observes: false lets the widget handle its event as usual.
        return false;
    }

private:
    QList<QWidget*> place_;
    QList<QWidget*> over_;
};

// A named entry field whose limit, if any, counts characters, so that a
// character outside the Basic Multilingual Plane is never cut in half.
QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength)
{
    // The name is the key by which captions and style rules find a control. A maxLength of 0, the
    // default of the `edit` helpers below, sets no limit of its own.
    auto* edit = platform::named(new QLineEdit(parent), name);
    if (maxLength > 0)
        platform::limitLength(edit, maxLength);
    return edit;
}

}  // namespace

// Builds the whole window in a fixed order: controls first, then the groups of pointers the
// document screen base works with, then the window's layout, the captions and last FormCreate. A
// new control has to be created in one of the build methods before any group names it.
Tinstock::Tinstock(QWidget* parent) : DocumentScreen(documents::NumberingScreen::Purchase, 3, parent)
{
    // Closing the window deletes it, so it has to be created with new, and a plain pointer kept to
    // it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("instock"));

    // The toolbar comes first because buildSearch hands Panel2 to the search tab. The two pages
    // must exist before the builders below, which use them as parents, and layOutWorkingTab needs
    // the panels that the four builders before it create.
    buildToolbar();
    PageControl1 = named(new QStackedWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    Inv_Seek = named(new QWidget, "Inv_Seek");
    // The stacked widget takes over the pages, which were created without a parent. The first page
    // added becomes the current one, so the window opens on the working tab and not on the search.
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(Inv_Seek);
    buildHeader();
    buildLines();
    buildLinePanel();
    buildPermissionPanel();
    layOutWorkingTab();
    buildSearch();
    // This group and those below copy the pointers as they stand now, so they must be filled after
    // the builders have run. DBEdit6 counts among the header fields although buildLines creates
    // it, in the totals row.
    headerFields_ = {{Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit2, DBEdit3,
                      DBEdit4, DBEdit6, ComboBox3},
                     {Edit2, DBEdit1, DBEdit3, DBEdit6},
                     {DBEdit2, DBEdit4},
                     DBEdit2};
    buttons_ = {{SpeedButton6, Button88, Button10, Button26},
                {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton5, SpeedButton2},
                {Panel9}};
    linePanel_ = {Panel8, Panel2, {}, MaskEdit1, DBGrid2, &NO_LINE_TO_EDIT, {BitBtn1, BitBtn3, BitBtn2, Button1}};
    // The two dates of T are passed by address, so a date changed in T is seen through header_
    // without filling the group again.
    header_ = {DBEdit1, ComboBox1, DBEdit4, DBEdit3, DBEdit6, Edit2, ComboBox3, &T.TINV_DATE, &T.TDUE_DATE, Button10,
               {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14}};
    totals_ = {Label55, nullptr, Label16, {LabelGrandTotal, Panel3}, {Label16, Label60, Label62}};
    hiddenUntilActive_ = {Panel2, PageControl1};
    toolbar_ = {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton5, SpeedButton2, SpeedButton6, Button88};
    // buildPermissionPanel connects none of its buttons; the panel's entry fields and buttons are
    // put to work by handing them over here. Button15 is given apart from the list of sign-in
    // controls, as it is not shown together with them at the start.
    setUpSupervisorPanel({Panel17, Edit18, Edit19, Button15, {Label49, Edit18, Label57, Edit19, Button16, Label12},
                          {Label13}, Button16, Button17},
                         myVar::MPASS_EDIT);
    setUpDocumentDelete();

    // The toolbar stands above both pages and so stays in place when they change. The pages carry
    // the stretch and take all the height the toolbar leaves.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Panel2);
    layout->addWidget(PageControl1, 1);
    resize(1340, 690);

    // Captions are matched by object name, so this runs after the last control is named; a control
    // created later would stay blank. It must also come before the widths below are measured,
    // since the minimum width of RadioGroup1 depends on the length of its captions in the chosen
    // language.
    captions::apply(this, CAPTIONS, language());
    // The lists that take the product list's place keep the width of its
    // choice of field, in the screen's language: the line panel, and so the
    // lines grid beside it, keep their widths as the lists change places.
    for (QWidget* list : {static_cast<QWidget*>(Panel18), static_cast<QWidget*>(DBGrid6)})
        list->setMinimumWidth(RadioGroup1->minimumSizeHint().width());
    // The same timer is handed to savedNotice_ in buildLines together with Panel19.
    connect(&Timer1, &QTimer::timeout, this, &Tinstock::Timer1Timer);
    // Last, so that it finds the controls, groups, captions and connections complete.
    FormCreate();
}

Tinstock::~Tinstock()
{
    // Has to be called from here: when this body ends the members of Tinstock are destroyed, while
    // the child widgets are deleted only later, by the QWidget base. Events caused by hiding now
    // still meet a complete object.
    hideBeforeDestruction();
}

// Creates the toolbar and connects only the five navigation buttons. The buttons for searching,
// adding, editing, deleting, cancelling, saving and leaving are passed on in toolbar_ by the
// constructor.
void Tinstock::buildToolbar()
{
    Panel2 = named(new QFrame(this), "Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setAutoFillBackground(true);
    // The buttons get no text here; it comes from the CAPTIONS row with the same name when the
    // constructor applies the captions.
    auto tool = [this](const char* name) {
        auto* button = named(new QToolButton(Panel2), name);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMinimumHeight(34);
        return button;
    };
    SpeedButton5 = tool("SpeedButton5");
    SpeedButton1 = tool("SpeedButton1");
    SpeedButton4 = tool("SpeedButton4");
    SpeedButton3 = tool("SpeedButton3");
    SpeedButton6 = tool("SpeedButton6");
    // A push button among tool buttons, so it is made without the helper and repeats the height of
    // 34 to line up with its neighbours.
    Button88 = named(new QPushButton(Panel2), "Button88");
    Button88->setMinimumHeight(34);
    SpeedButton10 = tool("SpeedButton10");
    SpeedButton7 = tool("SpeedButton7");
    SpeedButton2 = tool("SpeedButton2");
    SpeedButton9 = tool("SpeedButton9");
    DBNavigator1 = named(new DBNavigator(Panel2), "DBNavigator1");
    // The hints are set directly as Thai text and have no rows in CAPTIONS. They are UTF-8
    // literals, hence the explicit conversion.
    auto small = [this](const char* name, const char* hint) {
        auto* button = named(new QPushButton(Panel2), name);
        button->setToolTip(QString::fromUtf8(hint));
        return button;
    };
    Button20 = small("Button20", "จุดเริ่มต้น");
    Button18 = small("Button18", "ถอยกลับ");
    Button19 = small("Button19", "เดินหน้า");
    Button21 = small("Button21", "จุดสุดท้าย");
    Button22 = small("Button22", "จุดสุดท้าย");

    // Two rows: the navigator centred across five columns, and under it one button per column, 0
    // to 4.
    auto* navigation = new QGridLayout;
    navigation->setSpacing(2);
    navigation->addWidget(DBNavigator1, 0, 0, 1, 5, Qt::AlignCenter);
    int column = 0;
    for (QPushButton* b : {Button20, Button18, Button19, Button21, Button22}) {
        // Button22 carries the word "Refresh" and needs the wider minimum; the other four show
        // only one or two signs.
        b->setMinimumWidth(b == Button22 ? 70 : 36);
        navigation->addWidget(b, 1, column++);
    }

    auto* bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton1, SpeedButton4, SpeedButton3})
        bar->addWidget(w);
    bar->addLayout(navigation);
    // The list mixes push buttons and tool buttons, so its element type must be written out; the
    // compiler cannot deduce a common pointer type from the braces.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton6, Button88, SpeedButton10, SpeedButton7})
        bar->addWidget(w);
    // Pushes the two buttons added after it to the right end of the bar, so leaving the window
    // stands apart from the editing buttons.
    bar->addStretch();
    bar->addWidget(SpeedButton9);
    bar->addWidget(SpeedButton2);

    connect(Button20, &QPushButton::clicked, this, &Tinstock::Button20Click);
    connect(Button18, &QPushButton::clicked, this, &Tinstock::Button18Click);
    connect(Button19, &QPushButton::clicked, this, &Tinstock::Button19Click);
    connect(Button21, &QPushButton::clicked, this, &Tinstock::Button21Click);
    connect(Button22, &QPushButton::clicked, this, &Tinstock::Button22Click);
}

// Builds the header as one grid: the supplier on the left, the bill's own data beside it and the
// picture at the right edge. Button10 is created here but connected to nothing here; header_ and
// buttons_ carry it on.
void Tinstock::buildHeader()
{
    Panel6 = named(new QWidget(TabSheet1), "Panel6");
    QWidget* p = Panel6;
    auto edit = [p](const char* name, int maxLength = 0) { return lineEdit(p, name, maxLength); };
    Edit2 = edit("Edit2", 13);
    Button10 = named(new QPushButton(p), "Button10");
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit9 = edit("Edit9");
    Edit11 = edit("Edit11");
    Edit12 = edit("Edit12");
    Edit13 = edit("Edit13");
    Edit14 = edit("Edit14");
    Edit23 = edit("Edit23");
    Edit24 = edit("Edit24");
    DBEdit2 = edit("DBEdit2");
    DBEdit1 = named(new platform::DateField(p, refusalText(BAD_DATE)), "DBEdit1");
    ComboBox1 = named(new QComboBox(p), "ComboBox1");
    // Editable, so that text outside the list can be typed. NoInsert keeps such text in the field
    // only; by default Enter would add it to the list as a new entry.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    DBEdit4 = named(new platform::DateField(p, refusalText(BAD_DUE_DATE)), "DBEdit4");
    // Empty, as every header field, until a document is shown or added.
    for (QLineEdit* date : {DBEdit1, DBEdit4})
        date->setText(QString());
    DBEdit3 = edit("DBEdit3", 20);
    ComboBox3 = edit("ComboBox3");
    Button26 = named(new QPushButton(p), "Button26");
    Image1 = named(new platform::Image(p), "Image1");
    // The fixed size together with scaling keeps the header's height independent of the picture
    // loaded: a large one is shrunk to 150 by 110 instead of pushing the rows apart.
    Image1->setFixedSize(150, 110);
    Image1->setScaledContents(true);
    // Read-only stops typing but not setText, so code can still fill these fields. They also keep
    // the focus, which the Enter path set up further down relies on. Edit2, the supplier's number,
    // is left out and can be typed.
    for (QLineEdit* e : {Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, Edit23, Edit24})
        e->setReadOnly(true);

    // Columns 0 to 2 hold the supplier's label, field and button, columns 3 to 5 the same for the
    // bill, and column 6 the picture. Only the field columns 1 and 4 have a stretch, so they take
    // the spare width, the supplier's side with twice the weight.
    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(4, 1);
    // Puts the label in column c and the field in c + 1, across `span` columns. row(1, 0, Edit3,
    // 2) fills columns 1 and 2, while Edit2 in row 0 keeps to column 1 and leaves column 2 to
    // Button10.
    auto row = [&](int r, int c, QWidget* field, int span = 1) {
        grid->addWidget(fieldLabel(p, field), r, c);
        grid->addWidget(field, r, c + 1, 1, span);
    };
    row(0, 0, Edit2);
    grid->addWidget(Button10, 0, 2);
    row(1, 0, Edit3, 2);
    row(2, 0, Edit4, 2);
    // Placed without the helper because it has no label of its own: it continues under Edit4, as
    // wide as the fields around it.
    grid->addWidget(Edit9, 3, 1, 1, 2);
    row(4, 0, Edit11, 2);
    row(5, 0, Edit12, 2);
    row(6, 0, Edit13, 2);
    row(7, 0, Edit14, 2);
    row(0, 3, DBEdit2);
    row(1, 3, DBEdit1);
    row(2, 3, ComboBox1);
    row(3, 3, DBEdit4);
    row(4, 3, ComboBox3);
    grid->addWidget(Button26, 4, 5);
    row(5, 3, DBEdit3);
    row(6, 3, Edit23);
    row(7, 3, Edit24);
    grid->addWidget(Image1, 0, 6, 4, 1, Qt::AlignTop | Qt::AlignRight);

    connect(Button26, &QPushButton::clicked, this, &Tinstock::Button26Click);
    connect(Edit2, &QLineEdit::returnPressed, this, &Tinstock::Edit2KeyPress);
    // editingFinished comes both on Enter and when the field loses the focus, so DBEdit1Exit can
    // run more than once for a single entry and must give the same result each time.
    connect(DBEdit1, &QLineEdit::editingFinished, this, &Tinstock::DBEdit1Exit);
    // Both slots hang on one signal and run in the order of these two lines, ComboBox1CloseUp
    // before ComboBox1Click. The signal comes only from a choice by the user, also when the same
    // entry is chosen again; setting the index from code does not trigger them.
    connect(ComboBox1, &QComboBox::activated, this, &Tinstock::ComboBox1CloseUp);
    connect(ComboBox1, &QComboBox::activated, this, &Tinstock::ComboBox1Click);
    // Enter moves the cursor from field to field.
    platform::enterMovesTo(DBEdit2, DBEdit1);
    platform::enterMovesTo(DBEdit1, ComboBox1);
    platform::enterMovesTo(ComboBox3, DBEdit3);
    // isKind4 is asked at each press of Enter, not once at building, so the answer follows the
    // current state. DBEdit6 does not exist yet at this point, which is harmless: the lambda
    // captures the window and reads the member only when it runs.
    connect(DBEdit3, &QLineEdit::returnPressed, this, [this] {
        if (!isKind4())
            DBEdit6->setFocus();
    });
    platform::enterMovesAlong({Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14});
    platform::enterMovesTo(Edit23, Edit14);
    ComboBox1->installEventFilter(this);
    // In an editable combo box the keys go to the inner line edit, so a filter on the box alone
    // would miss them. lineEdit() is null unless setEditable(true) was called before, as it is
    // above.
    ComboBox1->lineEdit()->installEventFilter(this);
    ComboBox3->installEventFilter(this);
}

void Tinstock::buildLines()
{
    DBGrid2 = platform::listGrid(TabSheet1, "DBGrid2");

    Panel9 = named(new QFrame(TabSheet1), "Panel9");
    BitBtn1 = named(new QPushButton(Panel9), "BitBtn1");
    BitBtn3 = named(new QPushButton(Panel9), "BitBtn3");
    BitBtn2 = named(new QPushButton(Panel9), "BitBtn2");
    auto* lineButtons = new QVBoxLayout(Panel9);
    lineButtons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2})
        lineButtons->addWidget(b);
    lineButtons->addStretch();

    Panel12 = named(new QFrame(TabSheet1), "Panel12");
    Panel12->setFrameShape(QFrame::StyledPanel);
    // The name decides what a label shows. Those with a row in CAPTIONS get fixed text; Label55,
    // Label16 and LabelGrandTotal have none and are left for the figures in totals_.
    auto label = [this](const char* name) { return named(new QLabel(Panel12), name); };
    QLabel* sum = label("LabelSum");
    Label55 = label("Label55");
    QLabel* sumBaht = label("LabelSumBaht");
    Label24 = label("Label24");
    // Stands in the totals row beside the sums it affects, but is handled with the header's
    // fields: headerFields_ and header_ both list it, and Enter in DBEdit3 can lead here.
    DBEdit6 = named(new QLineEdit(Panel12), "DBEdit6");
    DBEdit6->setMaximumWidth(110);
    Label50 = label("Label50");
    Label60 = label("Label60");
    Label16 = label("Label16");
    Label62 = label("Label62");
    QLabel* net = label("LabelNet");
    LabelGrandTotal = label("LabelGrandTotal");
    QLabel* netBaht = label("LabelNetBaht");
    // A common minimum width and right alignment keep the row from shifting each time a figure
    // gains or loses a digit.
    for (QLabel* figure : {Label55, Label16, LabelGrandTotal}) {
        figure->setMinimumWidth(110);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* totals = new QHBoxLayout(Panel12);
    for (QWidget* w : std::initializer_list<QWidget*>{sum, Label55, sumBaht, Label24, DBEdit6, Label50,
                                                      Label60, Label16, Label62, net, LabelGrandTotal,
                                                      netBaht})
        totals->addWidget(w);
    totals->addStretch();

    Panel1 = named(new QFrame(TabSheet1), "Panel1");
    // The object name in the selector confines the black to this panel. A QLabel is a QFrame too,
    // so a rule for QFrame alone would also reach Panel3 inside it.
    Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: black; }"));
    Panel3 = named(new QLabel(Panel1), "Panel3");
    Panel3->setStyleSheet(QStringLiteral("color: #00ff00; font-size: 26pt; font-weight: bold;"));
    Panel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* big = new QHBoxLayout(Panel1);
    big->setContentsMargins(8, 0, 8, 0);
    big->addWidget(Panel3);

    Panel19 = named(new QLabel(TabSheet1), "Panel19");
    // Hidden explicitly, since a child that was never hidden appears together with its parent.
    // While hidden it takes no room in the page.
    Panel19->hide();
    savedNotice_ = {Panel19, &Timer1};


    // The view does not take ownership of its model: Table4 belongs to the window, and the grid
    // follows whatever rows it holds.
    DBGrid2->setModel(&Table4);
    connect(DBEdit6, &QLineEdit::returnPressed, this, &Tinstock::DBEdit6KeyPress);
}

void Tinstock::buildSearch()
{
    QWidget* p = Inv_Seek;
    RadioGroup3 = named(new platform::RadioGroup(p), "RadioGroup3");
    // Three empty entries, made now so that the rows RadioGroup3#0 to RadioGroup3#2 have items to
    // caption when the constructor applies the captions.
    RadioGroup3->setItems(QStringList(3));
    RadioGroup3->setColumns(3);
    Label13 = named(new QLabel(p), "Label13");
    Edit15 = named(new QLineEdit(p), "Edit15");
    DBGrid4 = platform::listGrid(p, "DBGrid4");
    Button24 = named(new QPushButton(p), "Button24");
    Button25 = named(new QPushButton(p), "Button25");
    Button6 = named(new QPushButton(p), "Button6");

    auto* search = new QHBoxLayout;
    search->addWidget(Label13);
    search->addWidget(Edit15, 1);
    search->addWidget(Button25);
    search->addWidget(Button24);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(Button6);
    auto* page = new QVBoxLayout(p);
    page->addWidget(RadioGroup3);
    page->addLayout(search);
    page->addWidget(DBGrid4, 1);
    page->addLayout(foot);

    connect(Edit15, &QLineEdit::returnPressed, this, &Tinstock::Edit15KeyPress);
    connect(Button25, &QPushButton::clicked, this, &Tinstock::Button25Click);
    connect(Button24, &QPushButton::clicked, this, &Tinstock::Button24Click);
    connect(Button6, &QPushButton::clicked, this, &Tinstock::Button6Click);

    // Static, so the array outlives this call: searches run long after buildSearch has returned.
    static const char* const FIELDS[] = {"inv_no", "inv_date", "cust_name"};
    // Constructed only here because it needs the finished controls. The last callback tests
    // isActive before the row count: a query that has not run, or has failed, also has no rows,
    // and that must not be reported as a search without a match.
    search_.emplace(documents::SearchTab::Controls{PageControl1, TabSheet1, Inv_Seek, Panel2, Edit15, RadioGroup3,
                                                   DBGrid4, Button6},
                    documents::SearchTab::Rules{FIELDS, DBGRID4_COLUMNS, true,
                                                [this](const QSqlRecord& found) { loadFound(found); },
                                                // Only a search that found nothing says so.
                                                [this] {
                                                    if (Query_Search.query().isActive()
                                                        && Query_Search.rowCount() == 0)
                                                        say(NOT_FOUND);
                                                }},
                    Query_Search, Database1);
}

// The four steps depend on each other: the layout places the controls made by the first two, and
// the last one looks up "Edit1Label", which exists only after the fields have been laid out.
void Tinstock::buildLinePanel()
{
    Panel8 = named(new QFrame(TabSheet1), "Panel8");
    Panel8->setFrameShape(QFrame::Panel);
    Panel8->setFrameShadow(QFrame::Raised);
    Panel8->hide();
    createLineControls(Panel8);
    createEarlierPricesPanel(Panel8);
    layOutLinePanel(Panel8);
    connectLinePanel(Panel8);
}

void Tinstock::createLineControls(QWidget* p)
{
    RadioGroup1 = named(new platform::RadioGroup(p), "RadioGroup1");
    auto edit = [p](const char* name, int maxLength = 0) { return lineEdit(p, name, maxLength); };
    MaskEdit1 = edit("MaskEdit1");
    // Kept in a member because the label is placed much later, in the search row of
    // layOutLinePanel, and not by one of the row helpers, which create and place a label in one
    // go.
    MaskEdit1Label = fieldLabel(p, MaskEdit1);
    Button11 = named(new QPushButton(p), "Button11");
    Button11->setStyleSheet(QStringLiteral("color: red;"));
    DBGrid3 = platform::listGrid(p, "DBGrid3");
    DBEdit17 = edit("DBEdit17", 20);
    DBEdit18 = edit("DBEdit18", 20);
    // The expiry date, empty for goods that have none.
    Edit8 = named(new platform::DateField(p, refusalText(BAD_DATE)), "Edit8");
    Edit8->setEmptyAllowed(true);
    Edit8->setText(QString());
    DBEdit19 = edit("DBEdit19", 10);
    // Made by hand because its name does not follow the field's, as fieldLabel would have it; the
    // alignment is repeated so that it lines up with the other captions.
    Label12 = named(new QLabel(p), "Label12");
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1 = edit("Edit1");
    Edit1->setReadOnly(true);
    Edit5 = edit("Edit5");
    Edit7 = edit("Edit7", 10);
    Edit10 = edit("Edit10");
    Edit6 = edit("Edit6");
    Edit16 = edit("Edit16");
    Edit17 = edit("Edit17");
    Edit20 = edit("Edit20");
    Edit21 = edit("Edit21");
    Edit22 = edit("Edit22");
    // The loop below pairs caption i with price field i, so the five fields and the five labels
    // must all exist before it.
    Label59 = named(new QLabel(p), "Label59");
    Label61 = named(new QLabel(p), "Label61");
    Label63 = named(new QLabel(p), "Label63");
    Label65 = named(new QLabel(p), "Label65");
    Label66 = named(new QLabel(p), "Label66");
    // Each selling price is named by the caption over it.
    for (int i = 0; i < 5; ++i)
        sellingPriceCaptions()[i]->setBuddy(sellingPriceFields()[i]);
    Shape4 = named(new QLabel(p), "Shape4");
    Shape4->setFixedSize(16, 16);
    Label25 = named(new QLabel(p), "Label25");
    Button1 = named(new QPushButton(p), "Button1");
    Button2 = named(new QPushButton(p), "Button2");
    Button12 = named(new QPushButton(p), "Button12");
    Button23 = named(new QPushButton(p), "Button23");
}

// The earlier prices of the product with their buttons, and its lots.
void Tinstock::createEarlierPricesPanel(QWidget* p)
{
    Panel18 = named(new QFrame(p), "Panel18");
    Panel18->setFrameShape(QFrame::StyledPanel);
    // Hidden from the start, as is DBGrid6 below: TakesPlaceOf acts only on a change and expects
    // the product list to be the one on show at first.
    Panel18->hide();
    DBGrid5 = platform::listGrid(Panel18, "DBGrid5");
    DBGrid5->setModel(&Query_Old);
    Button13 = named(new QPushButton(Panel18), "Button13");
    Button14 = named(new QPushButton(Panel18), "Button14");
    auto* oldButtons = new QHBoxLayout;
    oldButtons->addStretch();
    oldButtons->addWidget(Button14);
    oldButtons->addWidget(Button13);
    auto* old = new QVBoxLayout(Panel18);
    old->addWidget(DBGrid5, 1);
    old->addLayout(oldButtons);
    DBGrid6 = platform::listGrid(p, "DBGrid6");
    DBGrid6->setModel(&list_serial);
    DBGrid6->hide();
}

// The lot, detail, expiry, warranty, stock, quantity, unit, price and
// discount fields with their captions, and the stock indicator.
QGridLayout* Tinstock::lineFieldsLayout(QWidget* p)
{
    // The layout is returned without a parent; the caller must add it to another layout, which
    // then owns it. The helper also creates each field's label, so calling this twice would leave
    // two labels of the same name.
    auto* fields = new QGridLayout;
    auto row = [&](int r, int c, QWidget* field) {
        fields->addWidget(fieldLabel(p, field), r, c);
        fields->addWidget(field, r, c + 1);
    };
    row(0, 0, DBEdit17);
    row(0, 2, DBEdit18);
    row(1, 0, Edit8);
    // Label12 already exists under its own name, so the pair is placed directly; the row helper
    // would create a second label for DBEdit19.
    fields->addWidget(Label12, 1, 2);
    fields->addWidget(DBEdit19, 1, 3);
    row(2, 0, Edit1);
    row(2, 2, Edit5);
    row(3, 0, Edit7);
    row(3, 2, Edit10);
    row(4, 0, Edit6);
    auto* indicator = new QHBoxLayout;
    indicator->addWidget(Shape4);
    indicator->addWidget(Label25, 1);
    fields->addLayout(indicator, 4, 2, 1, 2);

    // The stock and warranty fields show once the code field is entered.
    showField(Edit1, false);
    // The field and its caption are hidden one by one. lineFields_ lists the two again, next to
    // Edit1 and its label, as the group that is shown and hidden later.
    DBEdit19->hide();
    Label12->hide();
    return fields;
}

void Tinstock::layOutLinePanel(QWidget* p)
{
    auto* search = new QHBoxLayout;
    search->addWidget(MaskEdit1Label);
    search->addWidget(MaskEdit1, 1);
    search->addWidget(Button11);

    QGridLayout* fields = lineFieldsLayout(p);

    // Captions in row 0 and prices in row 1, with the common caption LabelSalePrice in column 0 of
    // the lower row.
    auto* prices = new QGridLayout;
    prices->addWidget(named(new QLabel(p), "LabelSalePrice"), 1, 0);
    int column = 1;
    for (QLabel* caption : sellingPriceCaptions())
        prices->addWidget(caption, 0, column++, Qt::AlignCenter);
    // Back to 1, so that each price stands in the same column as its caption: the first of both
    // lists in column 1, the second in column 2.
    column = 1;
    for (QLineEdit* price : sellingPriceFields())
        prices->addWidget(price, 1, column++);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button12);
    buttons->addWidget(Button23);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);

    // The product list beside the fields, so that the open panel still fits
    // a screen of 768 lines. The earlier prices and the lots, of the product
    // chosen, take the place of the product list and its order while open:
    // each list has the column's height, whatever rows it holds, and the
    // window never grows.
    // The lists take the column's width too, so that the panel keeps its
    // width as they change places.
    for (QTableView* list : {DBGrid3, DBGrid5, DBGrid6})
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Owned by p, so the pointer need not be kept. DBGrid5 sits inside Panel18 and is covered by
    // it. MaskEdit1 and its row are not in the list, so the search field stays in view whichever
    // list is open.
    new TakesPlaceOf({RadioGroup1, DBGrid3}, {Panel18, DBGrid6}, p);
    // All three lists have the same stretch, but a hidden widget takes no space, so the one on
    // show gets the full height of the column. Two shown together would share it.
    auto* lists = new QVBoxLayout;
    lists->addWidget(RadioGroup1);
    lists->addLayout(search);
    lists->addWidget(DBGrid3, 1);
    lists->addWidget(Panel18, 1);
    lists->addWidget(DBGrid6, 1);
    // The stretch between the prices and the buttons keeps the fields together at the top and the
    // buttons at the bottom, however high the panel is.
    auto* entry = new QVBoxLayout;
    entry->addLayout(fields);
    entry->addLayout(prices);
    entry->addStretch();
    entry->addLayout(buttons);

    auto* panel = new QHBoxLayout(p);
    panel->addLayout(lists, 2);
    panel->addLayout(entry, 3);
}

void Tinstock::connectLinePanel(QWidget* p)
{
    // The select names the same fields as DBGRID3_COLUMNS. It has no condition or order and ends
    // in a blank, so a further clause can be appended directly.
    setUpProductPicker(ProductPicker::Controls{RadioGroup1, DBGrid3, MaskEdit1, Button11},
                       ProductPicker::Config{QStringLiteral(" select pro_no, pro_name, pro_group from product "),
                                             DBGRID3_COLUMNS});
    // The fourth entry joins four fields with the selling prices; the list type is spelled out
    // because a bare brace list cannot be an operand of +. findChild gives null if no label has
    // that name, so "Edit1Label" must exist by now and keep its name.
    lineFields_ = {Edit5,
                   Edit10,
                   Edit6,
                   QList<QLineEdit*>{Edit5, Edit1, Edit6, Edit10} + sellingPriceFields(),
                   {MaskEdit1, DBEdit17, DBEdit18, Edit7, DBEdit19},
                   {Edit1, p->findChild<QLabel*>(QStringLiteral("Edit1Label")), DBEdit19, Label12},
                   Button2,
                   &NO_LINE_TO_DELETE};
    // The window's eventFilter now sees the events of this field before the field itself does.
    MaskEdit1->installEventFilter(this);
    // The callbacks are the handlers connected to Button14 and Button13 below, so taking or
    // leaving an earlier price runs the same code from the grid as from the buttons.
    platform::choicePanel(Panel18, DBGrid5, [this] { Button14Click(); }, [this] { Button13Click(); });
    platform::keepCoveredFieldsOutOfTabOrder(Panel8);
    platform::keepCoveredFieldsOutOfTabOrder(Panel18);
    connect(Button12, &QPushButton::clicked, this, &Tinstock::Button12Click);
    connect(Button13, &QPushButton::clicked, this, &Tinstock::Button13Click);
    connect(Button14, &QPushButton::clicked, this, &Tinstock::Button14Click);
    connect(Button23, &QPushButton::clicked, this, &Tinstock::Button23Click);
    // Enter moves the cursor on.
    platform::enterMovesTo(DBEdit17, DBEdit18);
    platform::enterMovesTo(DBEdit18, Edit5);
    // Enter in DBEdit18 goes straight to Edit5 and passes over the expiry date. Starting in Edit8
    // instead, Enter leads through DBEdit19 and joins the main path at Edit5.
    platform::enterMovesTo(Edit8, DBEdit19);
    platform::enterMovesTo(DBEdit19, Edit5);
    platform::enterMovesTo(Edit7, Edit10);
    platform::enterMovesTo(Edit10, Edit6);
    platform::enterMovesTo(Edit6, Edit16);
    // Enter in the quantity has a handler of its own instead of a fixed next field; from Edit7 on
    // the path is fixed again.
    connect(Edit5, &QLineEdit::returnPressed, this, &Tinstock::Edit5KeyPress);
    const QList<QLineEdit*> prices5 = sellingPriceFields();
    platform::enterMovesAlong(prices5);
    // last() needs a list that is not empty. The Enter path, which came from Edit6 into the
    // prices, ends on the button that accepts the line.
    platform::enterMovesTo(prices5.last(), Button2);
    // The index is captured by value, since the loop variable is gone when the signal comes:
    // leaving the third price calls sellingPriceExit(2). Like the bill date, a price may be
    // reported twice for one entry.
    for (int i = 0; i < prices5.size(); ++i)
        connect(prices5[i], &QLineEdit::editingFinished, this, [this, i] { sellingPriceExit(i); });
}

void Tinstock::buildPermissionPanel()
{
    Panel17 = named(new QFrame(TabSheet1), "Panel17");
    Panel17->setFrameShape(QFrame::Panel);
    // The red is tied to the panel by name, while the rule for QLabel applies to the labels inside
    // it and keeps them readable on that ground.
    Panel17->setStyleSheet(QStringLiteral("QFrame#Panel17 { background: #d04040; } QLabel { color: white; }"));
    Panel17->hide();
    Label49 = named(new QLabel(Panel17), "Label49");
    Edit18 = named(new QLineEdit(Panel17), "Edit18");
    Label57 = named(new QLabel(Panel17), "Label57");
    Edit19 = named(new QLineEdit(Panel17), "Edit19");
    Button16 = named(new QPushButton(Panel17), "Button16");
    Button17 = named(new QPushButton(Panel17), "Button17");
    Button15 = named(new QPushButton(Panel17), "Button15");
    // Shares the row with the sign-in fields but starts hidden and takes no room there, so the
    // panel can switch between the two states without a new layout.
    Button15->hide();
    auto* layout = new QHBoxLayout(Panel17);
    for (QWidget* w : std::initializer_list<QWidget*>{Label49, Edit18, Label57, Edit19, Button16, Button15})
        layout->addWidget(w);
    layout->addStretch();
    layout->addWidget(Button17);
}

// Arranges the working tab from the finished panels, so it must run after the header, lines, line
// panel and permission panel are built. From top to bottom: header, saved notice, lines, totals,
// and the large total on black.
void Tinstock::layOutWorkingTab()
{
    // The permission panel stands in the totals' row, where the figures
    // leave room: beside the header it took half of the header's width, and
    // above the lines the window would outgrow a screen of 768 lines with a
    // task bar while the line panel is open too.
    auto* bottom = new QHBoxLayout;
    // The totals take all the width while the permission panel is hidden and give way only when it
    // is shown.
    bottom->addWidget(Panel12, 1);
    bottom->addWidget(Panel17);
    // The line panel keeps to the width its fields need and the lines grid
    // takes the rest, so that the names and the amounts stay readable while
    // a line is entered.
    auto* middle = new QHBoxLayout;
    middle->addWidget(DBGrid2, 4);
    middle->addWidget(Panel9);
    middle->addWidget(Panel8, 1);
    // Only the lines row has a stretch: extra height goes to the grid and the line panel, and the
    // other rows keep the height they need.
    auto* page = new QVBoxLayout(TabSheet1);
    page->addWidget(Panel6);
    page->addWidget(Panel19);
    page->addLayout(middle, 1);
    page->addLayout(bottom);
    page->addWidget(Panel1);
}
