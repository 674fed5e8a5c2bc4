// The stay window's form: its controls built, laid out and connected to
// their handlers, and the tables of the document screen base filled. What
// the controls do is in cmobile.cpp and the cmobile_*.cpp files beside it;
// the captions they show are applied in cmobile.cpp, by language.

#include "documents/cmobile.h"

#include "core/captions.h"
#include "platform/controls.h"
#include "platform/date_field.h"
#include "platform/keyboard.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

using namespace cmobile;
using platform::named;

namespace {

// The same four field names, in the same order, stand in FIELDS in buildSearchTab, and RadioGroup3
// there is given four choices. A column added or moved here has to be matched in those two places.
const captions::GridColumn SEARCH_COLUMNS[] = {
    {"inv_no", {"เลขใบสำคัญ", "Bill NO.", "เลขใบสำคัญ"}},
    {"inv_date", {"วันที่", "Bill Date", "วันที่"}},
    {"cust_name", {"ชื่อ", "Cust Name", "ชื่อ"}},
    {"accessory_no", {"หมายเลข", "Room NO.", "หมายเลข"}},
};
// The names and their order follow the select list of PRODUCT_LIST_SQL. Both go to the product
// picker together in connectLinePanel, so a field added to one belongs in the other as well.
const captions::GridColumn PRODUCT_COLUMNS[] = {
    {"pro_no", {"รหัสสินค้า", "Product Id.", ""}},
    {"pro_name", {"ชื่อสินค้า", "Product name", ""}},
};
// The statement has no filter and no sort order of its own.
const QString PRODUCT_LIST_SQL = QStringLiteral(" select pro_no, pro_name from product ");

// Handed over by address in savedNotice_, like the two messages below in linePanel_ and
// lineFields_. They are constants at namespace scope, so those pointers stay valid for as long as
// a window lives.
const captions::Texts SAVED_NOTICE = {"บันทึกข้อมูลเสร็จแล้ว...", "Complete...", ""};
// Said in Thai whatever the screen language.
const captions::Texts NO_LINE_TO_EDIT = {"ไม่มีรายการแก้ไข...", "ไม่มีรายการแก้ไข...", "ไม่มีรายการแก้ไข..."};
const captions::Texts NO_LINE_TO_DELETE = {"ไม่มีรายการลบ...", "No Data to Delete...", ""};

// Gives back the new control with its own type, so it can go straight into a member. The parent
// owns it and deletes it, so nothing here is deleted by hand. It suits classes whose constructor
// needs no more than a parent; date fields need a message too and go through named directly.
template <typename T>
T* make(QWidget* parent, const char* name)
{
    return named(new T(parent), name);
}

// Serves for more than captions: the small Shape squares, the framed total Panel3 and the saved
// notice Panel19 are labels made here too.
QLabel* label(QWidget* parent, const char* name)
{
    return make<QLabel>(parent, name);
}

}  // namespace

// The order matters. The controls are made first, then the tables of the base are filled with
// their pointers, and FormCreate runs at the end. The tables take the pointers as they are at that
// moment, so a control made after its table is filled would not be in it.
Tmobile::Tmobile(QWidget* parent) : DocumentScreen(documents::NumberingScreen::Stay, KIND_NO_VAT, parent)
{
    // Closing the window deletes it. It therefore has to be created with new, and a pointer kept
    // elsewhere is dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("mobile"));

    buildToolbar();
    // The pages are made without a parent; adding them to the stack below hands them over to it.
    // TabSheet1 is added first, and a stacked widget shows the first page it receives, so the
    // window starts on the working tab.
    PageControl1 = named(new QStackedWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    Inv_Seek = named(new QWidget, "Inv_Seek");
    help_inv = named(new QWidget, "help_inv");
    fine_cust_mobile = named(new QWidget, "fine_cust_mobile");
    status = named(new QWidget, "status");
    cash = named(new QWidget, "cash");
    for (QWidget* page : {TabSheet1, Inv_Seek, help_inv, fine_cust_mobile, status, cash})
        PageControl1->addWidget(page);
    // The toolbar comes before the tabs because the search tab passes Panel2 on. The working tab
    // comes before the floating panels because those are children of TabSheet1: a child made later
    // is stacked above its earlier siblings, so the panels lie over the fields.
    buildWorkingTab();
    buildSearchTab();
    buildHelpTab();
    buildCustomerTab();
    buildBookingTab();
    buildCashTab();
    buildFloatingPanels();
    // Waits for the tabs and panels, since the limited fields are spread over the working tab, the
    // cash tab and the line panel.
    limitTextFields();
    // The first list holds thirteen text fields. The two lists after it pick from those thirteen
    // without overlapping: four in one, DBEdit2 and DBEdit4 in the other. The combo boxes of the
    // header are not here; they are passed in header_.
    headerFields_ = {{Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit2, DBEdit3,
                      DBEdit4, DBEdit6},
                     {Edit2, DBEdit1, DBEdit3, DBEdit6},
                     {DBEdit2, DBEdit4},
                     DBEdit2};
    // Filled by position, as are the tables below, so moving a name from one group to another
    // changes which rule it falls under without a compile error. Image1 stands among the buttons
    // of the second group because it is clicked like one.
    buttons_ = {{Button88, SpeedButton6, Button10},
                {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton5, Button20, Button14,
                 Button33, Image1},
                {BitBtn1, BitBtn2, BitBtn3}};
    // Panel17 and PageControl2 go in as a pair: they are the room and the nights, each gathered in
    // one container so that it can be handled as one widget. Panel8, MaskEdit1 and Button1 exist
    // only once buildFloatingPanels has run.
    linePanel_ = {Panel8, Panel2, {Panel17, PageControl2}, MaskEdit1, DBGrid2, &NO_LINE_TO_EDIT,
                  {BitBtn1, BitBtn3, BitBtn2, Button1}};
    // The two dates are passed as addresses inside T, so the base and this window work on the same
    // values and not on copies. The closing list is the eight customer fields, in the order
    // headerFields_ begins with.
    header_ = {DBEdit1, ComboBox1, DBEdit4, DBEdit3, DBEdit6, Edit2, ComboBox3, &T.TINV_DATE, &T.TDUE_DATE, Button10,
               {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14}};
    // Label16 appears twice on purpose: once as an amount beside Label55 and Label19, and once
    // with its caption Label60 and currency Label62, which together make up the whole third row of
    // the totals.
    totals_ = {Label55, Label19, Label16, {Panel3}, {Label60, Label16, Label62}};
    // These two are what the window's layout below holds, so hiding them leaves the window blank.
    hiddenUntilActive_ = {Panel2, PageControl1};
    toolbar_ = {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton5, SpeedButton2, SpeedButton6, Button88};
    setUpDocumentDelete();

    // The toolbar is made by the floating panel helper but is placed in this layout, which then
    // sets its position. The pages have the stretch, so extra height goes to them and the toolbar
    // keeps its own.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Panel2);
    layout->addWidget(PageControl1, 1);
    resize(1060, 690);

    // Stays last, so that it starts with the controls, the connections and the tables in place.
    FormCreate();
}

// The call is made in the body, while the members, the handlers and the child controls are still
// whole. Right after the body the members of this class are destroyed, and the child controls go
// later still, in QWidget's own destructor.
Tmobile::~Tmobile()
{
    hideBeforeDestruction();
}

// The lengths count characters: Edit2 stops at 10, for example. Combobox2 and ComboBox3 have a
// line edit to limit only because they were made editable; for a plain combo box lineEdit()
// returns null.
void Tmobile::limitTextFields()
{
    // Each field that is stored as typed takes no more than its column holds.
    const std::pair<QLineEdit*, int> limits[] = {
        {Edit2, 10},    {Combobox2->lineEdit(), 15},
        {DBEdit3, 50},  {ComboBox3->lineEdit(), 50},     {Edit23, 20},
        {Edit8, 50},    {DBEdit17, 40}, {DBEdit18, 40},  {Edit7, 10},
    };
    for (const auto& [edit, characters] : limits)
        platform::limitLength(edit, characters);
    // Memo2 is a plain text edit, which is not a QLineEdit and has no maximum length property, so
    // it cannot stand in the table above.
    platform::limitLength(Memo2, 250);
}

// The speed buttons get no connection here; the base receives them through toolbar_ and buttons_.
// The other push buttons and the two arrows are connected at the end of this method.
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
    // The frame keeps the two arrows together, so the bar places them as one item and they can be
    // shown or hidden as a pair.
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
    // A label without text asks for next to no room, so the square needs a fixed size to be seen
    // at all.
    Shape2->setFixedSize(18, 18);

    auto* bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(Shape2);
    // The list type is spelled out because the controls are of different classes; a bare braced
    // list would not compile. This order is what shows from left to right, apart from Shape2
    // before it and SpeedButton2, which the stretch pushes to the right edge.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton4, SpeedButton3,
                                                       SpeedButton5, DBNavigator1, Button20,
                                                       Button14, Button33, Button5})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(SpeedButton2);

    connect(Button20, &QPushButton::clicked, this, &Tmobile::Button20Click);
    connect(Button14, &QPushButton::clicked, this, &Tmobile::Button14Click);
    connect(Button33, &QPushButton::clicked, this, &Tmobile::Button33Click);
    connect(Button5, &QPushButton::clicked, this, &Tmobile::Button5Click);
    // Both arrows share one method and differ in the sign of the step: -1 for the left arrow, 1
    // for the right.
    connect(DBNavigatorPrior, &QToolButton::clicked, this, [this] { stepDocument(-1); });
    connect(DBNavigatorNext, &QToolButton::clicked, this, [this] { stepDocument(1); });
}

void Tmobile::buildWorkingTab()
{
    // Built top to bottom, left to right: the order of creation is the order
    // Tab walks the fields in.
    QLayout* head = buildDocumentHeader();
    // The methods that return a layout leave it without a parent; layOutWorkingTab takes it over
    // when it adds it to a column. The room and the nights return nothing because Panel17 and
    // PageControl2 carry their own layouts.
    QLayout* customer = buildCustomerFields();
    buildRoomAndNights();
    QLayout* other = buildStaffAndAgent();
    QLayout* totals = buildLinesAndTotals();
    // Has to come before the layout step, which puts Panel20 in the right column, and after the
    // totals, so that Tab reaches its fields last.
    buildPermissionPanel();
    layOutWorkingTab(head, customer, other, totals);
    connectWorkingTab();
}

// The document header: number, date, credit term, due date.
QLayout* Tmobile::buildDocumentHeader()
{
    QWidget* p = TabSheet1;
    Label3 = label(p, "Label3");
    DBEdit2 = make<QLineEdit>(p, "DBEdit2");
    Label5 = label(p, "Label5");
    // The field is given the text for a bad date when it is made, the same text that belongs to
    // the SAVE_BAD_DATE refusal. DBEdit4 has its own for the due date, so the two messages can be
    // told apart.
    DBEdit1 = platform::named(new platform::DateField(p, refusalText(SAVE_BAD_DATE)), "DBEdit1");
    Label7 = label(p, "Label7");
    ComboBox1 = make<QComboBox>(p, "ComboBox1");
    Label4 = label(p, "Label4");
    DBEdit4 = platform::named(new platform::DateField(p, refusalText(SAVE_BAD_DUE_DATE)), "DBEdit4");
    Shape6 = label(p, "Shape6");
    Shape6->setFixedSize(18, 18);
    auto* head = new QGridLayout;
    head->addWidget(Label3, 0, 0);
    head->addWidget(DBEdit2, 0, 1);
    head->addWidget(Shape6, 0, 2);
    head->addWidget(Label5, 1, 0);
    // Row 1, column 1, one row high and two columns wide: the field ends level with Shape6, which
    // has column 2 to itself in the row above.
    head->addWidget(DBEdit1, 1, 1, 1, 2);
    head->addWidget(Label7, 2, 0);
    head->addWidget(ComboBox1, 2, 1, 1, 2);
    head->addWidget(Label4, 3, 0);
    head->addWidget(DBEdit4, 3, 1, 1, 2);
    return head;
}

// The customer: code, name, address, post code, phones.
QLayout* Tmobile::buildCustomerFields()
{
    QWidget* p = TabSheet1;
    Label17 = label(p, "Label17");
    Edit2 = make<QLineEdit>(p, "Edit2");
    // Made between the code and the name, so Tab stops at the button there, while Enter follows a
    // chain of its own set in connectWorkingTab.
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
    // Columns 1 and 3 share the spare width equally, so the paired fields of rows 4 and 5 come out
    // equally wide. The long fields start in column 1 and span three columns, to the same right
    // edge.
    customer->setColumnStretch(1, 1);
    customer->setColumnStretch(3, 1);
    customer->addWidget(Label17, 0, 0);
    customer->addWidget(Edit2, 0, 1);
    customer->addWidget(Button10, 0, 2);
    customer->addWidget(Label2, 1, 0);
    customer->addWidget(Edit3, 1, 1, 1, 3);
    customer->addWidget(Label31, 2, 0);
    customer->addWidget(Edit4, 2, 1, 1, 3);
    // This field has no label of its own: it stands under Edit4 as a second line of it.
    customer->addWidget(Edit9, 3, 1, 1, 3);
    customer->addWidget(Label32, 4, 0);
    customer->addWidget(Edit11, 4, 1);
    customer->addWidget(Label33, 4, 2);
    customer->addWidget(Edit12, 4, 3);
    customer->addWidget(Label34, 5, 0);
    customer->addWidget(Edit13, 5, 1);
    customer->addWidget(Label35, 5, 2);
    customer->addWidget(Edit14, 5, 3);
    return customer;
}

// The room, and the nights with the brand picture on the nights' second page.
void Tmobile::buildRoomAndNights()
{
    QWidget* p = TabSheet1;
    // A frame of its own lets linePanel_ treat the room's labels and fields as a single widget.
    Panel17 = make<QFrame>(p, "Panel17");
    Label63 = label(Panel17, "Label63");
    Combobox2 = make<QComboBox>(Panel17, "Combobox2");
    // Editable, so text outside the list can be typed. With NoInsert such text stays in the edit;
    // by default Enter would add it to the list as a new item.
    Combobox2->setEditable(true);
    Combobox2->setInsertPolicy(QComboBox::NoInsert);
    // This class has a clicked signal, which a plain label lacks; connectWorkingTab depends on it.
    // The hand cursor shows that the picture can be pressed.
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
    // No member keeps this page. The stack owns it, and code that wants it in front has to go
    // through PageControl2, for instance by its index 1.
    auto* brand = named(new QWidget, "brand");
    PageControl2->addWidget(time);
    PageControl2->addWidget(brand);
    Label49 = label(time, "Label49");
    DateTimePicker1 = nightPicker(time, "DateTimePicker1");
    Label83 = label(time, "Label83");
    Label68 = label(time, "Label68");
    DateTimePicker2 = nightPicker(time, "DateTimePicker2");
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
}

// Staff, reference, bill discount, the hidden deposit, agent and remark.
QLayout* Tmobile::buildStaffAndAgent()
{
    QWidget* p = TabSheet1;
    Label6 = label(p, "Label6");
    ComboBox3 = make<QComboBox>(p, "ComboBox3");
    // Set up like Combobox2: free text is accepted without growing the list, and limitTextFields
    // finds a line edit to limit.
    ComboBox3->setEditable(true);
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    Label8 = label(p, "Label8");
    DBEdit3 = make<QLineEdit>(p, "DBEdit3");
    Label24 = label(p, "Label24");
    DBEdit6 = make<QLineEdit>(p, "DBEdit6");
    Edit19 = make<QLineEdit>(p, "Edit19");
    // Placed in no layout, so it has no position of its own on the page. Hidden and disabled, it
    // is passed over by Tab, yet its text can still be read and set by code.
    Edit19->hide();
    Edit19->setEnabled(false);
    Label82 = label(p, "Label82");
    Edit24 = make<QLineEdit>(p, "Edit24");
    Edit24->setReadOnly(true);
    Button31 = make<QPushButton>(p, "Button31");
    Button31->setFixedWidth(32);
    // The remark is made here for its place in the Tab order, but it is not part of the layout
    // returned; layOutWorkingTab sets it in the right column, above the totals.
    Label72 = label(p, "Label72");
    Memo2 = make<QPlainTextEdit>(p, "Memo2");
    Memo2->setFixedHeight(56);
    // A plain text edit wraps at its own width by default, so a sideways bar would only take
    // height from the 56 pixels there are.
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
    return other;
}

// The lines grid and its buttons, the totals, reopen, Discard and Save.
QLayout* Tmobile::buildLinesAndTotals()
{
    QWidget* p = TabSheet1;
    Label29 = label(p, "Label29");
    DBGrid2 = platform::spaciousListGrid(p, "DBGrid2");
    // The columns are set before the grid sees the model, so it starts with its eight columns even
    // while there are no lines.
    Table4.setColumnCount(8);
    DBGrid2->setModel(&Table4);
    // The grid's events, key presses among them, now pass through this window's eventFilter before
    // the grid handles them.
    DBGrid2->installEventFilter(this);
    // Made in the order 1, 3, 2, which is also their order from left to right, so Tab moves along
    // them as the eye does.
    BitBtn1 = make<QPushButton>(p, "BitBtn1");
    BitBtn3 = make<QPushButton>(p, "BitBtn3");
    BitBtn2 = make<QPushButton>(p, "BitBtn2");
    BitBtn1->setToolTip(QStringLiteral("เพิ่มรายการ"));
    BitBtn2->setToolTip(QStringLiteral("ลบรายการ"));
    // Hidden while a document is entered, they keep their place: the lines
    // grid stays where it is.
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the button to
        // take effect.
        QSizePolicy policy = b->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
    }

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
    // The size is worked out from the label's own font, so it follows the application's: at 10
    // points the total is shown at 14.
    QFont big = Panel3->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    Panel3->setFont(big);
    Label9 = label(p, "Label9");
    // Right alignment lines the amounts up at their last digit, and the minimum width keeps the
    // column steady while they are short.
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
    // Each tuple is one row: caption, amount, currency. The third, for instance, puts Label60,
    // Label16 and Label62 in row 2. The tuples must share one type for the list to compile, which
    // works because Panel3 is a label like the others.
    for (auto [caption, amount, currency] :
         {std::tuple{Label53, Label55, Label56}, std::tuple{Label50, Label19, Label44},
          std::tuple{Label60, Label16, Label62}, std::tuple{Label11, Panel3, Label9}}) {
        totals->addWidget(caption, row, 0);
        totals->addWidget(amount, row, 1);
        totals->addWidget(currency, row, 2);
        ++row;
    }
    return totals;
}

// Expects the controls of the tab to exist already, Panel20 included. The four layouts passed in
// belong to the columns from here on and must not be added elsewhere.
void Tmobile::layOutWorkingTab(QLayout* head, QLayout* customer, QLayout* other, QLayout* totals)
{
    QWidget* p = TabSheet1;
    // Left column: header and customer; middle: room, nights, staff; right:
    // remark and the totals. The lines take the width below.
    auto* left = new QVBoxLayout;
    left->addLayout(head);
    left->addLayout(customer);
    // The spare height gathers below the fields in this and the other two columns, so the three
    // keep level at the top.
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(Panel17);
    middle->addWidget(PageControl2);
    middle->addLayout(other);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    auto* remark = new QHBoxLayout;
    // Without the alignment the caption would be centred against the tall text box.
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
    // The permission panel stands below Save, where the totals' column has
    // room: over the page it hid the staff, reference, discount and agent,
    // and beside the header it would take the header's width.
    right->addWidget(Panel20);
    // A hidden widget takes no room in a layout, so while Panel20 is hidden the column simply ends
    // at the Save row. When it is shown it uses space from this stretch first.
    right->addStretch();

    auto* top = new QHBoxLayout;
    // The stretch factors share the width: of 1000 pixels the left column gets about 400 and the
    // others 300 each, unless a control's minimum size asks for more.
    top->addLayout(left, 4);
    top->addLayout(middle, 3);
    top->addLayout(right, 3);

    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(Label29);
    lineButtons->addStretch();
    lineButtons->addWidget(BitBtn1);
    lineButtons->addWidget(BitBtn3);
    lineButtons->addWidget(BitBtn2);

    // Passing the page installs the layout on it, and with it the nested ones. The grid has the
    // stretch, so a taller window shows more lines.
    auto* page = new QVBoxLayout(p);
    page->addLayout(top);
    page->addLayout(lineButtons);
    page->addWidget(DBGrid2, 1);
}

void Tmobile::connectWorkingTab()
{
    connect(Image1, &platform::Image::clicked, this, &Tmobile::Image1Click);
    // activated is sent when the user picks an item, not when code changes the index, so filling
    // or resetting the list does not run the handler. ComboBox1 is connected in the same way for
    // the same effect.
    connect(Combobox2, &QComboBox::activated, this, &Tmobile::Combobox2CloseUp);
    connect(Button23, &QPushButton::clicked, this, &Tmobile::Button23Click);
    connect(Button31, &QPushButton::clicked, this, &Tmobile::Button31Click);
    connect(ComboBox1, &QComboBox::activated, this, &Tmobile::ComboBox1CloseUp);
    connect(Button13, &QPushButton::clicked, this, &Tmobile::Button13Click);
    // Enter goes from the number to the date and on to the credit term. The chain ends there,
    // since a combo box is watched through the event filter installed below.
    platform::enterMovesTo(DBEdit2, DBEdit1);
    platform::enterMovesTo(DBEdit1, ComboBox1);
    // editingFinished comes on Enter and also when the field loses the focus, so DBEdit1Exit runs
    // as well for a user who leaves with Tab or the mouse.
    connect(DBEdit1, &QLineEdit::editingFinished, this, &Tmobile::DBEdit1Exit);
    // Enter locks the due date and then moves on to the staff box. Leaving with Tab or a click
    // does not lock it, and the field stays read-only until other code opens it again.
    connect(DBEdit4, &QLineEdit::returnPressed, this, [this] {
        DBEdit4->setReadOnly(true);
        ComboBox3->setFocus();
    });
    // Unlike activated, this signal also comes while the user types and when code sets the text,
    // so ComboBox3Change has to cope with half-typed names and with its own changes.
    connect(ComboBox3, &QComboBox::currentTextChanged, this, &Tmobile::ComboBox3Change);
    connect(ComboBox3, &QComboBox::activated, DBEdit3, [this] { DBEdit3->setFocus(); });
    platform::enterMovesTo(DBEdit3, DBEdit6);
    // Enter goes on to Save only while a document is being added or edited; in another mode the
    // focus stays where it is.
    connect(DBEdit6, &QLineEdit::returnPressed, this, [this] {
        if (MYMODE == Mode::Add || MYMODE == Mode::Edit)
            Button88->setFocus();
    });
    // The filter goes on the combo boxes themselves. An editable one holds the focus for its inner
    // line edit, so key presses reach the box first.
    ComboBox1->installEventFilter(this);
    ComboBox3->installEventFilter(this);
    Edit2->installEventFilter(this);
    Combobox2->installEventFilter(this);
    // Enter on the customer code runs a handler of its own instead of simply moving on, which is
    // why the chain below starts at Edit3 and not here.
    connect(Edit2, &QLineEdit::returnPressed, this, &Tmobile::Edit2KeyPress);
    // The customer fields move on in their order on Enter.
    platform::enterMovesAlong({Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14});
}

void Tmobile::buildSearchTab()
{
    QWidget* p = Inv_Seek;
    Label13 = label(p, "Label13");
    Edit15 = make<QLineEdit>(p, "Edit15");
    RadioGroup3 = make<platform::RadioGroup>(p, "RadioGroup3");
    // Four empty texts: this fixes the number of choices, and the captions are filled in with the
    // language. Code that uses the index relies on the count, so it is set before anything is
    // connected. RadioGroup4 below gets three in the same way.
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
    // Static, so the array outlives this call and the rules that refer to it stay valid while
    // search_ works with them.
    static const char* const FIELDS[] = {"inv_no", "inv_date", "cust_name", "accessory_no"};
    // Built in place here because it needs controls that did not exist when the window's members
    // were initialised. A document found comes back through the callback as a record and is loaded
    // by loadFound. RadioGroup4 is not among the controls passed; its clicks reach the search
    // through GROUP_SEARCH, like those of RadioGroup3.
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
    // Without wrapping, a long line of help text would set the minimum width of the label, and
    // through it that of the whole stack of pages.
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
    // The model goes in before the row connection below: setModel gives the grid a new selection
    // model, so a connection made to an earlier one would no longer report anything.
    DBGrid1->setModel(&list_cust);
    // Choosing a row here just moves the focus to Button7, so its handler waits until that button
    // is pressed. The second callback leaves the list exactly as Button3 does.
    platform::choiceList(DBGrid1, [this] { Button7->setFocus(); }, [this] { Button3Click(); });
    // The list opens on its search text: Esc leaves it from there as from
    // the grid.
    platform::escapeCloses(p, [this] { Button3Click(); });
    // A row reached with the arrows is chosen as a clicked one is.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // The current row also changes when code moves it or the list is filled again; the focus
        // test lets through the changes made while the user is in the grid. A click on another row
        // can bring DBGrid1CellClick twice, from here and from the clicked signal.
        if (DBGrid1->hasFocus())
            DBGrid1CellClick();
    });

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
    // font() gives a copy, so the bold version has to be set back on the label.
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
    // The text and the grid have the same stretch, so they share the height of the page equally.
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
    // Button19 is made first, so Tab reaches it before Button30, although the row at the foot
    // shows Button30 on its left.
    Button19 = make<QPushButton>(p, "Button19");
    Button30 = make<QPushButton>(p, "Button30");
    QFont big = Edit22->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    // The three sums are enlarged together from the font of Edit22, 10 points becoming 16, while
    // the captions keep the normal size.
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
    // The controls were made as children of the page; setting the layout moves them into formBox.
    // That is what makes the width limit apply to them.
    formBox->setLayout(form);
    auto* page = new QVBoxLayout(p);
    page->addWidget(formBox);
    page->addStretch();
    page->addLayout(foot);
    // A choice is set from the start, so the group has a valid index before the user touches it.
    RadioGroup5->setItemIndex(0);

    // Edit22 is read-only but can still take the focus, so Enter there leads on to the field that
    // is typed in. From Edit21 on, Edit21KeyPress decides.
    platform::enterMovesTo(Edit22, Edit21);
    connect(Edit21, &QLineEdit::returnPressed, this, &Tmobile::Edit21KeyPress);
    connect(Button19, &QPushButton::clicked, this, &Tmobile::Button19Click);
    connect(Button30, &QPushButton::clicked, this, &Tmobile::Button30Click);
    platform::escapeCloses(cash, [this] { Button30Click(); });
}

void Tmobile::buildFloatingPanels()
{
    // A list floating over the working tab, chosen from with a click, Enter
    // or its button; its button closes it.
    auto listPanel = [this](const char* panelName, QSize size, const char* gridName, QAbstractItemModel* model,
                             const char* buttonName, void (Tmobile::*choose)(), void (Tmobile::*leave)()) {
        // As a child of the working tab the panel disappears with that page when another one is
        // shown. It is in no layout, so its size has to be given here.
        QFrame* panel = platform::floatingPanel(TabSheet1, panelName);
        panel->resize(size);
        QTableView* grid = platform::spaciousListGrid(panel, gridName);
        grid->setModel(model);
        auto* button = make<QPushButton>(panel, buttonName);
        auto* layout = new QVBoxLayout(panel);
        layout->addWidget(grid, 1);
        layout->addWidget(button, 0, Qt::AlignRight);
        panel->hide();
        connect(button, &QPushButton::clicked, this, choose);
        // Both lambdas copy the method pointers, because the parameters they come from are gone
        // when this helper returns, long before the panel is used.
        platform::choicePanel(panel, grid, [this, choose] { (this->*choose)(); }, [this, leave] { (this->*leave)(); });
        return std::tuple{panel, grid, button};
    };
    // The same handler serves for choosing and for leaving, so Button29Click runs however this
    // list is closed.
    std::tie(Panel26, DBGrid5, Button29) =
        listPanel("Panel26", {420, 360}, "DBGrid5", &ListRoomName, "Button29", &Tmobile::Button29Click,
                  &Tmobile::Button29Click);
    // This list also answers to a double click, which the helper does not connect for the agent
    // list below.
    connect(DBGrid5, &QTableView::doubleClicked, this, &Tmobile::Button29Click);
    // Leaving this list takes a path of its own: the button runs Button32Click, while closing
    // without a choice runs agentListClosed.
    std::tie(Panel27, DBGrid7, Button32) =
        listPanel("Panel27", {360, 320}, "DBGrid7", &ListBroker, "Button32", &Tmobile::Button32Click,
                  &Tmobile::agentListClosed);

    buildLinePanel();

    // Made after the line panel, so the notice is stacked above it and can be seen while the panel
    // is open.
    Panel19 = label(TabSheet1, "Panel19");
    Panel19->setFrameShape(QFrame::Panel);
    Panel19->setAutoFillBackground(true);
    Panel19->setAlignment(Qt::AlignCenter);
    // The rule finds the label by its object name, so the colour is lost if the name given two
    // steps earlier is changed. Naming the label also keeps the colour from spreading to other
    // widgets.
    Panel19->setStyleSheet(QStringLiteral("#Panel19 { background-color: #ffffc0; }"));
    Panel19->setText(QStringLiteral("บันทึกเสร็จแล้ว"));
    Panel19->resize(260, 40);
    Panel19->move(400, 300);
    Panel19->hide();
    // Connected once, here; savedNotice_ then gets the same timer together with the label and its
    // texts.
    connect(&Timer2, &QTimer::timeout, this, &Tmobile::Timer2Timer);
    savedNotice_ = {Panel19, &Timer2, &SAVED_NOTICE};
}

void Tmobile::buildLinePanel()
{
    Panel8 = platform::floatingPanel(TabSheet1, "Panel8");
    // A fixed size, as the panel is in no layout; its 1030 pixels fit within the 1060 the
    // constructor gives the window.
    Panel8->resize(1030, 327);
    Panel8->hide();
    buildLineFields();
    // layOutLinePanel runs first, as the argument, and returns the picture's column for the price
    // levels to go into. The fields have to exist before that, so these calls cannot be swapped.
    buildPriceLevels(layOutLinePanel());
    connectLinePanel();
}

// The product list and the line's fields, in the order Tab walks them.
void Tmobile::buildLineFields()
{
    QWidget* p = Panel8;
    RadioGroup1 = make<platform::RadioGroup>(p, "RadioGroup1");
    DBGrid3 = platform::spaciousListGrid(p, "DBGrid3");
    Shape3 = label(p, "Shape3");
    Shape3->setFixedSize(18, 18);
    Label36 = label(p, "Label36");
    MaskEdit1 = make<QLineEdit>(p, "MaskEdit1");
    // MaskEdit1, Edit8 and Edit5 send their events through this window's eventFilter first; the
    // other fields of the panel get no filter here.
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
    // Starts hidden and disabled, but unlike Edit19 it does have a place in the layout, beside
    // Label15, so it appears there if it is shown.
    Edit1->hide();
    Edit1->setEnabled(false);
    Label15 = label(p, "Label15");
    Shape4 = label(p, "Shape4");
    Shape4->setFixedSize(18, 18);
    Label25 = label(p, "Label25");
    // The fixed size keeps the fields beside it from shifting when a picture is set or cleared.
    // The contents are not scaled, so a smaller picture is centred.
    Image2 = label(p, "Image2");
    Image2->setFixedSize(120, 100);
    Image2->setAlignment(Qt::AlignCenter);
    Label20 = label(p, "Label20");
    // Made before Button1, so Tab reaches it first, although Button1 stands to its left.
    Button2 = make<QPushButton>(p, "Button2");
    Button1 = make<QPushButton>(p, "Button1");
    Button11 = make<QPushButton>(p, "Button11");
    Button21 = make<QPushButton>(p, "Button21");
}

// The list beside the fields, the picture and the buttons; returns the
// picture's column, where the price levels go.
QVBoxLayout* Tmobile::layOutLinePanel()
{
    QWidget* p = Panel8;
    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    fields->addWidget(Shape3, 0, 0);
    fields->addWidget(RadioGroup1, 0, 1, 1, 3);
    fields->addWidget(Label36, 1, 0);
    fields->addWidget(MaskEdit1, 1, 1);
    // The cell covers columns 2 and 3, and the left alignment keeps the button at its natural
    // width instead of stretching it over both.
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
    // A small row of its own lets the label and the field share columns 2 and 3 without being tied
    // to the widths of the columns above.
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
    // The list gets two parts of the width and the fields with the picture three: of 1000 pixels,
    // about 400 and 600.
    panel->addWidget(DBGrid3, 2);
    panel->addLayout(right, 3);
    // The column already belongs to the panel's layout; the caller may add to it but must not
    // delete it.
    return picture;
}

// The room charge's five price levels, in the picture's place.
void Tmobile::buildPriceLevels(QVBoxLayout* picture)
{
    QWidget* p = Panel8;
    Panel18 = platform::floatingPanel(p, "Panel18");
    Label43 = label(Panel18, "Label43");
    auto* levels = new QVBoxLayout(Panel18);
    levels->addWidget(Label43);
    int k = 0;
    for (const char* name : {"Button22", "Button24", "Button25", "Button26", "Button27"}) {
        // The position in the list is the level's index: Button25 comes third and gets index 2.
        // Button23 is missing from the names because it is a button of the nights page.
        priceButtons_[k] = make<QPushButton>(Panel18, name);
        levels->addWidget(priceButtons_[k]);
        // k is copied into the lambda, so each button keeps its own index. A reference would point
        // to a variable that no longer exists once this method returns.
        connect(priceButtons_[k], &QPushButton::clicked, this, [this, k] { priceButtonClick(k); });
        ++k;
    }
    // The price levels take the picture's place beside the fields (a room
    // has no picture), so the quantity and price they fill stay in view.
    picture->insertWidget(picture->indexOf(Label20) + 1, Panel18);
    // The column holds Image2 at 0 and Label20 at 1, so the panel has gone in at 2, ahead of the
    // stretch. Hidden, it takes no room there.
    Panel18->hide();
}

void Tmobile::connectLinePanel()
{
    // The picker gets the controls it works on together with the query and its columns; Button11
    // and the choices of RadioGroup1 are left to it, so neither is connected here.
    setUpProductPicker(ProductPicker::Controls{RadioGroup1, DBGrid3, MaskEdit1, Button11, Image2, Label20},
                       ProductPicker::Config{PRODUCT_LIST_SQL, PRODUCT_COLUMNS, true});
    // Edit5, Edit10 and Edit6 are named singly and again in the first list, where Edit1 joins
    // them; the second list holds the remaining fields of the line. A new field in the panel needs
    // a place in one of the lists to be treated with the others.
    lineFields_ = {Edit5,
                   Edit10,
                   Edit6,
                   {Edit5, Edit1, Edit6, Edit10},
                   {Edit8, MaskEdit1, DBEdit17, DBEdit18, Edit7, DBEdit19},
                   {Edit1, Label15, DBEdit19, Label12},
                   Button2,
                   &NO_LINE_TO_DELETE};
    // Edit5 and Edit8 have handlers that decide what Enter does. The plain moves fill in the rest:
    // DBEdit17 to DBEdit18 to Edit5, and Edit7 to Edit10 to Edit6 to Button2.
    connect(Edit5, &QLineEdit::returnPressed, this, &Tmobile::Edit5KeyPress);
    connect(Edit8, &QLineEdit::returnPressed, this, &Tmobile::Edit8KeyPress);
    platform::enterMovesTo(DBEdit17, DBEdit18);
    platform::enterMovesTo(DBEdit18, Edit5);
    platform::enterMovesTo(Edit7, Edit10);
    platform::enterMovesTo(Edit10, Edit6);
    platform::enterMovesTo(Edit6, Button2);
    // The captions name the numbers OK refuses.
    Label38->setBuddy(Edit5);
    Label41->setBuddy(Edit10);
    Label42->setBuddy(Edit6);
    connect(Button21, &QPushButton::clicked, this, &Tmobile::Button21Click);
}

void Tmobile::buildPermissionPanel()
{
    Panel20 = make<QFrame>(TabSheet1, "Panel20");
    Panel20->setFrameShape(QFrame::Panel);
    Panel20->setFrameShadow(QFrame::Raised);
    // Hidden from the start, so its place in the right column stays closed until the panel is
    // called for.
    Panel20->hide();
    Label65 = label(Panel20, "Label65");
    Edit16 = make<QLineEdit>(Panel20, "Edit16");
    Label66 = label(Panel20, "Label66");
    Edit20 = make<QLineEdit>(Panel20, "Edit20");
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

    // Edit16, Edit20 and Button16 are passed twice: once for themselves and once in the group with
    // their two labels. Button15 and Button17 are left out of that group, so what is done to the
    // group does not touch them.
    setUpSupervisorPanel({Panel20, Edit16, Edit20, Button15, {Edit16, Edit20, Label65, Label66, Button16}, {},
                          Button16, Button17},
                         MPASS_EDIT, true);
}
