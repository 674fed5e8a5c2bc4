/*
 * Maintains the product table on RegisterScreen, with a page laid out by hand. Two lists are at
 * work: Table1 is the browse list, whose current row SWAP_EDIT() shows, and list_part serves only
 * the search panel, from which Button12Click() carries the search text over to the browse list.
 * MPROCESS tells browsing, adding and editing apart, and MBOOKMARK holds the row to go back to.
 * The stock flag and the warranty term are not bound to columns: SWAP_EDIT() loads them and
 * readEntry() adds them to what is saved.
 */
#include "registries/cRef_Part_Sql.h"

#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/conversions.h"
#include "registries/product_rules.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cRef_Part_Sql {
QPointer<TRef_Part_Sql> Ref_Part_Sql;
}  // namespace cRef_Part_Sql

namespace {

using registers::Caption;

// The parameters have three sources: the bound fields, copiedParams for the four tier prices, and
// readEntry() for the stock flag and the warranty term. A column added here needs one of them.
const QString INSERT_PRODUCT = QStringLiteral(
    " insert into product \n"
    " (pro_no,pro_name,pro_unit,pro_group,tax_rate,cut_stock,pro_bprice,pro_sprice, \n"
    " pro_sp2,pro_sp3,pro_sp4,pro_sp5,pro_rorder,warn_term,lot_default) \n"
    " values \n"
    " (:ppro_no,:ppro_name,:ppro_unit,:ppro_group,:ptax_rate,:pcut_stock,:ppro_bprice, \n"
    " :ppro_sprice,:ppro_sp2,:ppro_sp3,:ppro_sp4,:ppro_sp5,:ppro_rorder,:pwarn_term,:plot_default )  ");

// The old and the new code are separate parameters, so a product can be renumbered: changing 1001
// to 1002 looks for the row with 1001 and writes 1002 into it.
const QString UPDATE_PRODUCT = QStringLiteral(
    " update product \n"
    " set \n"
    " pro_no=:ppro_no,pro_name=:ppro_name,pro_unit=:ppro_unit, \n"
    " pro_group=:ppro_group,tax_rate=:ptax_rate,cut_stock=:pcut_stock,pro_bprice=:ppro_bprice, \n"
    " pro_sprice=:ppro_sprice,pro_sp2=:ppro_sp2,pro_sp3=:ppro_sp3, \n"
    " pro_sp4=:ppro_sp4,pro_sp5=:ppro_sp5,pro_rorder=:ppro_rorder,warn_term=:pwarn_term,lot_default=:plot_default \n"
    " where pro_no =:popro_no ");

// Left without an order, which openPartList() appends. The column order matters: 0 is the code and
// 1 the name, the same numbers as the items of RadioGroup1, whose index is used directly as a
// column number.
const QString PART_LIST = QStringLiteral(" select pro_no, pro_name from product \n");

// The upper bound of 13 is kept by the length given to DBEdit6, so the text and that length have
// to change together.
const QString SHORT_CODE = QStringLiteral("จำนวนหลักต้องอยู่ระหว่าง 4 ถึง 13 หลัก เท่านั้น...");
const QString BAD_TAX = QStringLiteral("อัตราภาษีผิด...");
const QString NO_CODE = QStringLiteral("ข้อมูลไม่ครบ ....");

// The search list's titles: English on English and Lao screens.
const Caption PART_LIST_TITLES[] = {{"DBGrid4#0", "รหัส", "Product No"},
                                    {"DBGrid4#1", "ชื่อ", "Product Name"}};

RegisterSetup productSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from product \n order by pro_no ");
    s.codeColumn = QStringLiteral("pro_no");
    s.nameColumn = QStringLiteral("pro_name");
    s.startOnLastRow = true;
    // The placeholder here and codeLookupParam below must be spelled alike.
    s.codeLookupSql = QStringLiteral(" Select pro_no from product \n where pro_no =:m_pro_no ");
    s.codeLookupParam = QStringLiteral(":m_pro_no");
    s.insertSql = INSERT_PRODUCT;
    s.updateSql = UPDATE_PRODUCT;
    s.oldKeyParam = QStringLiteral(":popro_no");
    // Every tier price is the sale price.
    for (const char* tier : {":ppro_sp2", ":ppro_sp3", ":ppro_sp4", ":ppro_sp5"})
        s.copiedParams.emplace_back(QString::fromLatin1(tier), QStringLiteral(":ppro_sprice"));
    s.deleteSql = QStringLiteral(" delete from product \n where pro_no =:ppro_no ");
    s.deleteParam = QStringLiteral(":ppro_no");
    s.deleteQuestionEnglish = QStringLiteral("Confirm Delete ?");
    s.pageName = QStringLiteral("Spare");
    s.helpName = QStringLiteral("Image2");
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_product.mp4");
    // The base's own search panel is switched off because the constructor builds Panel7, which has
    // a list of its own.
    s.searchPanel = false;
    // English and Lao screens show the English captions; the search kind
    // keeps its Thai ones on a Lao screen.
    s.laoFallback = registers::LaoFallback::English;
    s.exitCaption = {"SpeedButton2", "เ&ลิก", "E&xit"};
    // The keys repeat the object names set in the constructor. A control renamed in only one of
    // the two places would no longer match its caption.
    s.captions = {
        {"", " ทะเบียนสินค้า  และค่าบริการ", "Product Registration"},
        {"SpeedButton1", "เ&พิ่ม", "&Add"},
        {"SpeedButton7", "เพิ่ม Copy ข้อมูล", "&Add Copy"},
        {"SpeedButton3", "แ&ก้ไข", "&Edit"},
        {"SpeedButton4", "ล&บ", "&Delete"},
        {"SpeedButton11", "Refresh", "Refresh"},
        {"SpeedButton6", "&ยกเลิก", "&Cancel"},
        {"Button8", "บัน&ทึก", "&Post"},
        {"Label8", "รหัสสินค้า", "Product No."},
        {"Label14", "( 4 ถึง 13 หลัก )", "<Max 13 Digit>"},
        {"SpeedButton5", "?", "search"},
        {"Label9", "ชื่อสินค้า", "Product Name"},
        {"Label2", "หน่วยนับ", "Unit"},
        {"Label3", "กลุ่มสินค้า", "Group"},
        {"Label11", "อัตราภาษี %", "Tax rate"},
        {"Label22", "การตัด STOCK", "Auto Stock"},
        {"Label24", "0 = ไม่ตัด   1 = ตัด", "0 = ไม่ตัด   1 = ตัด"},
        {"Label12", "ราคาซื้อ", "In Price"},
        {"Label6", "ราคาขาย/เช่า", "Sale Price"},
        {"Label4", "จำนวนต่ำสุดที่ต้องสั่งซื้อ", "Incoming orders"},
        {"Label27", "Lot Default", "Purchase Price"},
        {"Label1", "จำนวนคงเหลือ", "Total"},
        {"Button1", "พิมพ์บาร์โค๊ด Ean 13", "Barcode EAN13"},
        {"Button2", "พิมพ์บาร์โค๊ด อื่น ๆ", "Barcode Other"},
        {"RadioGroup2", " กำหนดรหัสหลักที่ 13 อัตโนมัติ", " Code Ean-13  Auto Fix digit 13 "},
        {"RadioGroup2#0", "ไม่กำหนด", "No"},
        {"RadioGroup2#1", "กำหนด", "Yes / Auto"},
        {"Label10", "พิมพ์รายการที่ค้นหา", "Search By", "Search"},
        {"RadioGroup1", "ค้นหาโดย", " Search By ", "ค้นหาโดย"},
        {"RadioGroup1#0", "รหัส", "Product No", "รหัส"},
        {"RadioGroup1#1", "ชื่อ", "Product Name", "ชื่อ"},
        {"Button12", "ตกลง", "Det&ail"},
    };
    return s;
}

}  // namespace

// The order of the steps counts: the controls are created first, then bound to columns, then
// connected to their handlers, and only then does FormCreate() run. The handlers and SWAP_EDIT()
// use these pointers without testing them, so each control must exist by that time.
TRef_Part_Sql::TRef_Part_Sql() : RegisterScreen(productSetup())
{
    setObjectName(QStringLiteral("Ref_Part_Sql"));
    resize(780, 520);
    // This button already exists when the constructor body starts, unlike the controls created
    // below.
    SpeedButton7->show();

    // The fields on the left; the picture, the stock and the lots on the right.
    auto* columns = new QHBoxLayout(RefPage);
    auto* fields = new QWidget(RefPage);
    columns->addWidget(fields, 1);
    auto* side = new QVBoxLayout;
    columns->addLayout(side);

    FieldGrid grid(fields);
    // Packs several widgets into one, because a grid row takes a single widget beside its field.
    // The stretch at the end keeps them together on the left.
    auto beside = [&](std::initializer_list<QWidget*> widgets) {
        auto* row = new QWidget(fields);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets)
            layout->addWidget(w);
        layout->addStretch(1);
        return row;
    };
    DBEdit6 = grid.edit("DBEdit6", 13);
    SpeedButton5 = new QToolButton(fields);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    Label14 = grid.label("Label14");
    DBEdit7 = grid.edit("DBEdit7", 40);
    DBEdit2 = grid.edit("DBEdit2", 10);
    DBEdit14 = grid.edit("DBEdit14", 5);
    DBEdit1 = grid.edit("DBEdit1", 5);
    Edit1 = grid.edit("Edit1", 1);
    Label24 = grid.label("Label24");
    DBEdit11 = grid.edit("DBEdit11");
    DBEdit4 = grid.edit("DBEdit4");
    Label15 = grid.label("Label15");
    DBEdit3 = grid.edit("DBEdit3");
    Label5 = grid.label("Label5");
    ComboBox1 = new QComboBox(fields);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, so that a lot which is not in the list can be typed. NoInsert keeps such a text
    // from becoming a list entry, and without a completer it is not completed into a similar lot.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);

    grid.addRow(DBEdit6, "Label8", beside({SpeedButton5, Label14}));
    grid.addRow(DBEdit7, "Label9");
    grid.addRow(DBEdit2, "Label2");
    grid.addRow(DBEdit14, "Label3");
    grid.addRow(DBEdit1, "Label11");
    grid.addRow(Edit1, "Label22", Label24);
    grid.addRow(DBEdit11, "Label12");
    grid.addRow(DBEdit4, "Label6", Label15);
    grid.addRow(DBEdit3, "Label4", Label5);
    grid.addRow(ComboBox1, "Label27");
    RadioGroup2 = registerRadioGroup(fields, "RadioGroup2", 2);
    RadioGroup2->setItemIndex(0);
    grid.addRow(RadioGroup2, "");
    grid.finish();

    Image1 = new QLabel(RefPage);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(200, 200);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);
    Label21 = new QLabel(RefPage);
    Label21->setObjectName(QStringLiteral("Label21"));
    Label21->setAlignment(Qt::AlignCenter);
    auto* stock = new QHBoxLayout;
    auto* stockCaption = new QLabel(RefPage);
    stockCaption->setObjectName(QStringLiteral("Label1"));
    Label7 = new QLabel(RefPage);
    Label7->setObjectName(QStringLiteral("Label7"));
    stock->addWidget(stockCaption);
    stock->addWidget(Label7, 1);
    Button1 = new QPushButton(RefPage);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(RefPage);
    Button2->setObjectName(QStringLiteral("Button2"));
    side->addWidget(Image1);
    side->addWidget(Label21);
    side->addLayout(stock);
    side->addWidget(Button1);
    side->addWidget(Button2);
    side->addStretch(1);

    // The search panel floats over the page's top left corner.
    Panel7 = platform::floatingPanel(RefPage, "Panel7");
    auto* panel = new QVBoxLayout(Panel7);
    Label10 = new QLabel(Panel7);
    Label10->setObjectName(QStringLiteral("Label10"));
    Edit5 = new QLineEdit(Panel7);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    platform::limitLength(Edit5, 40);
    RadioGroup1 = registerRadioGroup(Panel7, "RadioGroup1", 2);
    DBGrid4 = platform::listGrid(Panel7, "DBGrid4");
    // The grid only borrows list_part; the destructor takes it away again.
    DBGrid4->setModel(&list_part);
    DBGrid4->horizontalHeader()->setStretchLastSection(true);
    Button12 = new QPushButton(Panel7);
    Button12->setObjectName(QStringLiteral("Button12"));
    panel->addWidget(Label10);
    panel->addWidget(Edit5);
    panel->addWidget(RadioGroup1);
    panel->addWidget(DBGrid4, 1);
    panel->addWidget(Button12, 0, Qt::AlignRight);
    Panel7->resize(380, 400);
    Panel7->hide();

    setCodeField(DBEdit6);
    bindField(DBEdit6, QStringLiteral("pro_no"));
    bindField(DBEdit7, QStringLiteral("pro_name"));
    bindField(DBEdit2, QStringLiteral("pro_unit"));
    bindField(DBEdit14, QStringLiteral("pro_group"));
    bindField(DBEdit1, QStringLiteral("tax_rate"), Lock::InNormal, Value::Number);
    bindField(DBEdit11, QStringLiteral("pro_bprice"), Lock::InNormal, Value::Number);
    bindField(DBEdit4, QStringLiteral("pro_sprice"), Lock::InNormal, Value::Number);
    bindField(DBEdit3, QStringLiteral("pro_rorder"), Lock::InNormal, Value::Number);
    // This field stays unlocked while browsing; ComboBox1Enter() keeps the clerk out of it by
    // passing the focus on.
    bindField(ComboBox1, QStringLiteral("lot_default"), Lock::Never);
    // The stock flag is never locked, and Add keeps the current product's:
    // SWAP_EDIT fills it.

    setEnterSequence({DBEdit6, DBEdit7, DBEdit2, DBEdit14, DBEdit1, Edit1, DBEdit11, DBEdit4,
                      DBEdit3});
    onLeave(DBEdit6, [this] { DBEdit6Exit(); });
    onEnter(ComboBox1, [this](Qt::FocusReason reason) { ComboBox1Enter(reason); });

    connect(SpeedButton7, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton7Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton5Click);
    connect(DBEdit2, &QLineEdit::textChanged, this, &TRef_Part_Sql::DBEdit2Change);
    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &TRef_Part_Sql::RadioGroup1Click);
    // returnPressed is sent for both the Return and the Enter key, so one fixed key value is
    // enough here.
    connect(Edit5, &QLineEdit::returnPressed, this, [this] { Edit5KeyPress(Qt::Key_Return); });
    connect(DBGrid4, &QTableView::clicked, this, &TRef_Part_Sql::DBGrid4CellClick);
    connect(Button12, &QPushButton::clicked, this, &TRef_Part_Sql::Button12Click);

    FormCreate();
    SHOW_SCALE();
}

// Members are destroyed before the QWidget base deletes its child widgets, so without this step
// the grid would outlive the list it shows.
TRef_Part_Sql::~TRef_Part_Sql()
{
    // The search grid lets go of its list before the list goes.
    DBGrid4->setModel(nullptr);
}

void TRef_Part_Sql::SHOW_SCALE()
{
    Label15->setText(cRef_Part_Sql::scaleLabel(Database1));
}

// ---------------------------------------------------------------------------
// Row display and button states

void TRef_Part_Sql::SWAP_EDIT()
{
    // An empty list has no product to ask about, so hasRow keeps the lot and stock look-ups from
    // running and leaves the stock label blank.
    const bool hasRow = currentRow() >= 0;
    const QString code = registers::displayText(currentValue(QStringLiteral("pro_no")));
    const QString cutStock = registers::displayText(currentValue(QStringLiteral("cut_stock")));
    // The lots first, so that the lot field shows the default lot among them.
    ComboBox1->clear();
    if (hasRow)
        ComboBox1->addItems(cRef_Part_Sql::lotList(Database1, code));
    RegisterScreen::SWAP_EDIT();
    // Edit1 is bound to no column, so the base does not fill it and it is set here.
    Edit1->setText(cutStock);
    // There is no field for the warranty term; it waits in this member until readEntry() puts it
    // into the entry.
    warnTerm = registers::displayText(currentValue(QStringLiteral("warn_term")));
    Label7->setText(hasRow ? convert::FloatToStr(cRef_Part_Sql::stockOnHand(
                                 Database1, code,
                                 currentValue(QStringLiteral("pro_total")).toDouble(), cutStock))
                           : QString());
    // A missing picture is reported as the event loop reports it; the fields
    // are filled by then.
    dialogs::runGuarded([&] { showRecordPicture(Image1, Label21, myVar::M_PATH, code); });
}


// The base sets its own buttons first, then this screen's are added. Whatever is switched here has
// its opposite in STAGEINSERT(), and a new control needs both.
void TRef_Part_Sql::SHOWBUTTON()
{
    RegisterScreen::SHOWBUTTON();
    SpeedButton7->setEnabled(true);
    SpeedButton5->setEnabled(true);
    RadioGroup2->hide();
}

// While an entry is being typed, copying would start another Add over it, so that button is
// disabled together with the search. The choice about the thirteenth digit is visible only during
// this stage.
void TRef_Part_Sql::STAGEINSERT()
{
    RegisterScreen::STAGEINSERT();
    SpeedButton7->setEnabled(false);
    SpeedButton5->setEnabled(false);
    RadioGroup2->show();
    // Its OK button moves the browse list, which would refill the typed fields.
    Panel7->hide();
}

// Repeats the unit beside the reorder quantity. textChanged is sent for text set by the program
// too, so the label also follows a move to another row.
void TRef_Part_Sql::DBEdit2Change()
{
    Label5->setText(DBEdit2->text());
}

void TRef_Part_Sql::ComboBox1Enter(Qt::FocusReason reason)
{
    // In Add and Edit the lot field is open for input and keeps the focus.
    if (MPROCESS != Mode::Normal)
        return;
    // Reached while browsing, the lot field hands the focus on the way the
    // clerk travels: Tab from the reorder quantity before it goes on past it,
    // never back; Shift+Tab and a click go to the reorder quantity.
    if (reason == Qt::TabFocusReason)
        focusNextChild();
    else
        platform::handFocusOn(ComboBox1, DBEdit3, reason);
}

// ---------------------------------------------------------------------------
// Add, Add copy, Save, Cancel

void TRef_Part_Sql::addStarted()
{
    // The row is noted so that positionAfterCancel() can return to it.
    MBOOKMARK = currentRow();
    DBEdit1->setText(QStringLiteral("7"));
    // The amounts start at 0 because these fields are bound as numbers and should not begin empty.
    for (QLineEdit* number : {DBEdit11, DBEdit4, DBEdit3})
        number->setText(QStringLiteral("0"));
    // The field is editable and can hold a text that is no entry of the list, so the selection and
    // the text are both cleared. The list itself keeps the lots of the product shown before.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    Label7->clear();
    DBEdit6->setFocus();
}

// Runs the ordinary Add and then writes the copied values over its defaults. Copying a product
// with tax rate 0 first shows the default 7, then 0. On an empty list it is a plain Add.
void TRef_Part_Sql::SpeedButton7Click()
{
    const bool hasRow = currentRow() >= 0;
    // The record is taken by value before Add starts, so the copy does not depend on what Add does
    // to the fields or the list.
    const QSqlRecord row = currentRecord();
    SpeedButton1Click();
    if (!hasRow)
        return;
    // The code is copied too, as a starting point for the new one. The lot is not in the table and
    // starts empty; the stock flag needs no copying, since Add leaves it standing.
    const std::pair<QLineEdit*, const char*> copied[] = {
        {DBEdit6, "pro_no"},     {DBEdit7, "pro_name"},   {DBEdit2, "pro_unit"},
        {DBEdit14, "pro_group"}, {DBEdit1, "tax_rate"},   {DBEdit11, "pro_bprice"},
        {DBEdit4, "pro_sprice"}, {DBEdit3, "pro_rorder"},
    };
    for (const auto& [field, column] : copied)
        setFieldText(field, registers::displayText(row.value(QString::fromLatin1(column))));
}

// The length is tested in whatever mode the field is left, and a short code brings the focus back.
void TRef_Part_Sql::DBEdit6Exit()
{
    if (!cRef_Part_Sql::codeLongEnough(DBEdit6->text())) {
        dialogs::showMessage(SHORT_CODE);
        DBEdit6->setFocus();
        return;
    }
    // The mode is tested first, so newCodeLeft() is not called during an edit, where the product's
    // own code is already in the table.
    if (MPROCESS == Mode::Add && newCodeLeft())
        DBEdit7->setFocus();
}

// The checks run in order and the first failure ends them. An empty code is tested before a short
// one, so that it gets its own message about incomplete data.
bool TRef_Part_Sql::validate()
{
    if (!cRef_Part_Sql::taxRateValid(DBEdit1->text()))
        return refuse(DBEdit1, BAD_TAX);
    if (DBEdit6->text().isEmpty())
        return refuse(DBEdit6, NO_CODE);
    // Leaving the field tests the length, but Save can be reached without
    // leaving it.
    if (!cRef_Part_Sql::codeLongEnough(DBEdit6->text()))
        return refuse(DBEdit6, SHORT_CODE);
    return true;
}

registers::RegisterEntry TRef_Part_Sql::readEntry()
{
    registers::RegisterEntry entry = RegisterScreen::readEntry();
    // The flag goes in under its parameter name, colon included, whereas the values list below
    // takes column names.
    entry.unmerged.insert(QStringLiteral(":pcut_stock"), Edit1->text());
    // The warranty term is not edited here: an edit keeps the one stored
    // now (it is left as loaded), not the one the list read, which may have
    // changed since.
    entry.values.push_back({QStringLiteral("warn_term"), warnTerm});
    return entry;
}

// An edit goes back to the bookmarked row by its number, not by searching for the code.
void TRef_Part_Sql::positionAfterSave()
{
    // A new product is not looked for: the list goes to its last row.
    if (MPROCESS == Mode::Edit)
        moveTo(MBOOKMARK);
    else
        moveToLast();
}

// The code is read before the list is reopened, because the current row belongs to the old result.
// Searching by code finds the product even when rows were added or deleted in between. The second
// argument is the fallback row: with 5 rows it is 4, the last one.
void TRef_Part_Sql::SpeedButton11Click()
{
    // A product that is no longer there leaves the list on its last row.
    const QString code = registers::displayText(currentValue(QStringLiteral("pro_no")));
    openList(setup().listSql);
    moveToCode(code, Table1.rowCount() - 1);
}

void TRef_Part_Sql::positionAfterCancel()
{
    moveTo(MBOOKMARK);
}

// ---------------------------------------------------------------------------
// The search panel: Enter moves the panel's own list, OK the browse list.

void TRef_Part_Sql::SpeedButton5Click()
{
    // Moved to the page's corner and raised, so that it lies above the other controls.
    Panel7->move(0, 0);
    Panel7->show();
    Panel7->raise();
    // With language 1 each opening starts again on the search by code; with the others the last
    // choice stays. The signals are blocked so that the change sets off no handler, since the list
    // is opened just below anyway.
    if (myVar::M_LANGQUE == QLatin1String("1")) {
        const QSignalBlocker blocker(RadioGroup1);
        RadioGroup1->setItemIndex(0);
    }
    // Has to follow the choice above, because the sort order is taken from it.
    openPartList();
    Edit5->clear();
    Edit5->setFocus();
}

// Loads the panel's list in the order of the chosen search kind; with no kind chosen it stays
// unsorted.
void TRef_Part_Sql::openPartList()
{
    QString sql = PART_LIST;
    if (RadioGroup1->itemIndex() == 0)
        sql += QStringLiteral(" order by pro_no ");
    else if (RadioGroup1->itemIndex() == 1)
        sql += QStringLiteral(" order by pro_name ");
    list_part.setQuery(Database2.exec(sql));
    // The Qt query model may load its rows in portions. Loading them all at once lets the prefix
    // search reach every product.
    platform::fetchAll(list_part);
    // The titles are set after the query, because the model refuses a header for a column it does
    // not have yet.
    const auto language = registers::screenLanguage(myVar::M_LANGQUE);
    for (int c = 0; c < 2; ++c)
        list_part.setHeaderData(c, Qt::Horizontal,
                                registers::captionText(PART_LIST_TITLES[c], language,
                                                       registers::LaoFallback::English));
}

// The typed text stays, but the next Enter compares it with the other column.
void TRef_Part_Sql::RadioGroup1Click()
{
    openPartList();
    Edit5->setFocus();
}

// Goes to the first row that begins with the typed text and completes the text from it. With codes
// 0999, 1001 and 1002, typing 10 selects the row of 1001 and writes 1001 into the field, so that
// OK then searches with the full code.
void TRef_Part_Sql::Edit5KeyPress(int key)
{
    const int kind = RadioGroup1->itemIndex();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || kind < 0)
        return;
    // A text that begins no code or name moves nothing and stays as typed.
    const int row = registers::locatePrefix(list_part, kind, Edit5->text());
    if (row >= 0) {
        DBGrid4->setCurrentIndex(list_part.index(row, kind));
        Edit5->setText(list_part.index(row, kind).data().toString());
    }
    // Reached with or without a match, so OK is the next step either way.
    Button12->setFocus();
}

void TRef_Part_Sql::DBGrid4CellClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The chosen search kind decides what is copied, not the column clicked: a click on a name
    // while searching by code gives the code. With no kind chosen, the name is taken.
    const int shown = RadioGroup1->itemIndex() == 0 ? 0 : 1;
    Edit5->setText(list_part.index(index.row(), shown).data().toString());
}

// Searches again in the browse list, because row numbers of the panel's list mean nothing there:
// sorted by name, a product may be first in the panel and eighth by code. Without a match the
// browse list stays where it is, and the panel closes in either case.
void TRef_Part_Sql::Button12Click()
{
    const int kind = RadioGroup1->itemIndex();
    if (kind >= 0) {
        const QString column = kind == 0 ? QStringLiteral("pro_no") : QStringLiteral("pro_name");
        // The browse list selects all columns in table order, so the position is looked up by name
        // instead of using the kind as a number.
        const int row = registers::locatePrefix(Table1, Table1.record().indexOf(column),
                                                Edit5->text());
        if (row >= 0)
            moveTo(row);
    }
    Panel7->hide();
}
