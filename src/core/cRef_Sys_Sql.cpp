/*
 * Shows the program's settings row in text fields and radio groups and stores the changes. Two
 * tables of member pointers tie the controls to their columns, and the same tables drive building,
 * filling and collecting. readRow fetches the row into Table4, then SWAP_DATA copies it to the
 * controls and records the result in loaded as the starting point of an edit, so the two run in
 * that order. Save checks what typedValues collects, stores it, updates the language settings in
 * memory and writes the cash drawer's file. At the end it reads the row again to see whether a
 * document prefix has changed.
 */
#include "core/cRef_Sys_Sql.h"

#include "core/captions.h"
#include "core/myVar.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/conversions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace cRef_Sys_Sql {
// Becomes null by itself once the window it holds has been deleted, as happens on closing.
QPointer<TRef_Sys_Sql> Ref_Sys_Sql;
}

namespace {

// English for an English screen; the Thai design captions for every other
// language, Lao included.
constexpr captions::Row captionTable[] = {
    {"", {" ข้อมูลอ้างอิง ระบบ / สถานประกอบการ", "Setting Registration"}},
    {"SpeedButton3", {"แ&ก้ไข", "Edit"}},
    {"SpeedButton11", {"Refresh", "Refresh"}},
    {"SpeedButton6", {"&ยกเลิก", "Cancel"}},
    {"SpeedButton8", {"บัน&ทึก", "Save"}},
    {"SpeedButton2", {"เ&ลิก", "Exit"}},
    {"GroupBox1", {"[ หมวดนำหน้าใบสำคัญ  ]", " Bill Prefix "}},
    {"Label2", {"ขายโดยใบส่งของ", "Sell No Vat"}},
    {"Label3", {"ขายโดยใบกำกับภาษี", "Sell Vat"}},
    {"Label9", {"ซื้อโดยใบส่งของ", "Buy No Vat"}},
    {"Label11", {"ซื้อโดยใบกำกับภาษี", "Buy Vat"}},
    {"Label18", {"ใบสั่งซื้อโดยใบส่งของ", "Temp order No Vat"}},
    {"Label19", {"ใบสั่งซื้อโดยใบกำกับภาษี", "Temp order Vat"}},
    {"Label12", {"ตั้งระยะพิมพ์กั้นบน  ( 0.00-50.00 )", "Set Print top margin (0.00-50.00)"}},
    {"Label13", {"ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )", "Set Print Left margin (0.00-30.00)"}},
    {"Label1", {"ลิ้นชักเก็บเงิน COMPORT", "Cashdrawer set com port"}},
    {"Label20", {"0-8   0=ไม่ใช้", "1-8 ,or 0=Not Connect"}},
    {"RadioGroup3", {" รูปแบบใบสำคัญ  ", "  Type Bill  "}},
    {"RadioGroup2", {"  การพิมพ์ใบสำคัญ  ", "  Print to Paper  "}},
    {"RadioGroup4", {" ใบสำคัญ ", "  Bill  "}},
    {"RadioGroup9", {"  รูปแบบค่าปริยายการพิมพ์    ", "  Type Bill  "}},
    {"RadioGroup5", {"  โลโก้  ", "  Print Logo  "}},
    {"RadioGroup10", {"  ระบบภาษี    ", "  TAX  "}},
    {"RadioGroup14", {"  รูปแบบภาษา  หน้าจอ", "  Language Screen "}},
    {"RadioGroup15", {"  รูปแบบภาษา  บิล อ่านค่าเงิน  ", "  Language Bill  "}},
};

// Each choice: its control, the column it shows and writes, its items.
struct Choice {
    // A pointer to a member, not to a widget, so the table can be constant and exist before any
    // window does. It is applied to the window at hand with this->*.
    platform::RadioGroup* TRef_Sys_Sql::*group;
    const char* name;
    // Must name the same setting as value below: the column is read from Table4, and the member
    // carries the new choice to the save.
    const char* column;
    QVariant systemSettings::Values::*value;
    // Room for three; a choice with two items leaves the last one without text, and itemsOf skips
    // it.
    captions::Texts items[3];
};

// The order of the rows decides where the groups stand on the screen. The order of the items
// matters more: the position of the chosen item, not its text, is what gets turned into the stored
// value.
const Choice choices[] = {
    {&TRef_Sys_Sql::RadioGroup3, "RadioGroup3", "line5", &systemSettings::Values::line5,
     {{"1  กระดาษสั้น (รหัส) 8.5 * 5.5 นิ้ว ท/อ", "Short Paper 8.5 * 5.5"},
      {"2  กระดาษยาว (รหัส) 8.5 * 11 นิ้ว ท/อ", "Long Paper 8.5 * 11"},
      {"3  ลูกค้าสั่งทำพิเศษ", "Custom"}}},
    {&TRef_Sys_Sql::RadioGroup2, "RadioGroup2", "line1", &systemSettings::Values::line1,
     {{"ฟอร์ม", "Preprint"}, {"กระดาษเปล่า", "Plain Paper"}}},
    {&TRef_Sys_Sql::RadioGroup4, "RadioGroup4", "view1", &systemSettings::Values::view1,
     {{"ดูก่อนพิมพ์", "Preview"}, {"พิมพ์เลย", "Print"}, {"ไม่ใช้", "Not Operation"}}},
    {&TRef_Sys_Sql::RadioGroup9, "RadioGroup9", "pos_print", &systemSettings::Values::pos_print,
     {{"ใบส่งของ", "Invoice"}, {"ใบเสร็จ", "Receipt"}, {"เอกสารชุด", "Issue"}}},
    {&TRef_Sys_Sql::RadioGroup5, "RadioGroup5", "line4", &systemSettings::Values::line4,
     {{"ไม่มีโลโก้", "No"}, {"มีโลโก้", "Yes"}}},
    {&TRef_Sys_Sql::RadioGroup10, "RadioGroup10", "have_vat", &systemSettings::Values::have_vat,
     {{"เหมาจ่าย", "No Vat"}, {"มูลค่าเพิ่ม", "Vat"}}},
    {&TRef_Sys_Sql::RadioGroup14, "RadioGroup14", "langque", &systemSettings::Values::langque,
     {{"1. ไทย", "Thai"}, {"2. English", "English"}}},
    {&TRef_Sys_Sql::RadioGroup15, "RadioGroup15", "lang_bill", &systemSettings::Values::lang_bill,
     {{"1. ไทย", "Thai"}, {"2. English", "English"}, {"3. ລາວ", "Laos"}}},
};

// The prefix fields with the way a document number continues after each.
struct PrefixField {
    QLineEdit* TRef_Sys_Sql::*edit;
    const char* name;
    const char* label;
    // A fixed note shown after the field: a prefix "ABCD" in the first row reads as
    // "ABCD-1-000001". It is not part of what is saved.
    const char* continuation;
};

// Position decides the column: the row at index i belongs to prefix(i+1), so Edit2 goes with
// prefix1, Edit9 with prefix3 and Edit19 with prefix6. Moving a row would move its data to another
// column. The loops in SWAP_DATA and typedValues count to 6, so a further row means changing them
// too.
const PrefixField prefixFields[] = {
    {&TRef_Sys_Sql::Edit2, "Edit2", "Label2", "-1-000001"},
    {&TRef_Sys_Sql::Edit3, "Edit3", "Label3", "-2-000001"},
    {&TRef_Sys_Sql::Edit9, "Edit9", "Label9", "-3-000001"},
    {&TRef_Sys_Sql::Edit11, "Edit11", "Label11", "-4-000001"},
    {&TRef_Sys_Sql::Edit18, "Edit18", "Label18", "-5-000001"},
    {&TRef_Sys_Sql::Edit19, "Edit19", "Label19", "-6-000001"},
};

// This text and renumber are shown in Thai whatever the screen language.
const char* const prefixRefused = "ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก";
constexpr captions::Texts topMarginRefused = {
    "ระยะพิมพ์กั้นบนต้องเป็นตัวเลข 0.00-50.00",
    "The top margin must be a number from 0.00 to 50.00"};
constexpr captions::Texts leftMarginRefused = {
    "ระยะพิมพ์กั้นซ้ายต้องเป็นตัวเลข 0.00-30.00",
    "The left margin must be a number from 0.00 to 30.00"};
constexpr captions::Texts portRefused = {
    "ลิ้นชักเก็บเงิน COMPORT ต้องเป็นตัวเลขหนึ่งหลัก 0-9",
    "The cash drawer com port must be one digit, 0-9"};
const char* const renumber =
    "ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... ";
constexpr captions::Texts cancelled = {"ข้อมูล ถูกยกเลิก... ", "Ignore... "};
const char* const helpVideo = "help_deraruvudar\\yv_ref_sys.mp4";
// In the program folder; file names match without regard to case, and a file
// written anew gets this name.
const char* const cashDrawerFile = "App_Cash.txt";

// The items of a choice in the screen language (English or Thai: the items
// have no Lao texts).
QStringList itemsOf(const Choice& choice, const QString& language)
{
    QStringList items;
    // For a choice with two items the list has two entries, so the group's count() is 2 and not 3.
    // SWAP_DATA passes that count on when it looks for the item to select.
    for (const captions::Texts& item : choice.items) {
        if (*item.thai)
            items << captions::caption(item, language);
    }
    return items;
}

QLineEdit* newEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel* newLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

// Builds the window without reading the settings; the first activation does that. The controls
// must exist and have their names before the captions are applied, and the groups need their items
// before SWAP_DATA can select one.
TRef_Sys_Sql::TRef_Sys_Sql(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_Sys_Sql"));
    platform::placeWindow(this, {2, 1});
    buildControls();
    Database1.setDatabaseName(myVar::MPROVIDER);
    Database2.setDatabaseName(myVar::MPROVIDER);
    captions::apply(this, captionTable, myVar::M_LANGQUE);
    for (const Choice& choice : choices)
        (this->*choice.group)->setItems(itemsOf(choice, myVar::M_LANGQUE));
}

void TRef_Sys_Sql::buildControls()
{
    // Comes first because Panel1, Image2 and the speed buttons used at the end of this method are
    // the toolbar's.
    buildToolbar(this);

    auto* prefixGroup = new QGroupBox(this);
    prefixGroup->setObjectName(QStringLiteral("GroupBox1"));
    auto* prefixGrid = new QGridLayout(prefixGroup);
    int row = 0;
    for (const PrefixField& field : prefixFields) {
        QLabel* label = newLabel(prefixGroup, field.label);
        QLineEdit* edit = newEdit(prefixGroup, field.name);
        // Fills the member that the table row points to; until this loop has run, the prefix
        // members hold no valid pointer.
        this->*field.edit = edit;
        label->setBuddy(edit);
        prefixGrid->addWidget(label, row, 0);
        prefixGrid->addWidget(edit, row, 1);
        prefixGrid->addWidget(new QLabel(QString::fromLatin1(field.continuation), prefixGroup),
                              row, 2);
        ++row;
    }

    auto* printGrid = new QGridLayout;
    Edit12 = newEdit(this, "Edit12");
    Edit13 = newEdit(this, "Edit13");
    Edit1 = newEdit(this, "Edit1");
    // The note beside the port would squeeze the margins below a readable
    // "50.00".
    for (QLineEdit* margin : {Edit12, Edit13})
        margin->setMinimumWidth(margin->fontMetrics().horizontalAdvance(QStringLiteral("00.0000")) + 16);
    // Typing takes one character; a validator, unlike a length limit, leaves
    // the whole file text on show, so a wrong port in the file is seen (and
    // refused by Save) rather than cut to its first character.
    Edit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".?")), Edit1));
    printGrid->addWidget(newLabel(this, "Label12"), 0, 0);
    printGrid->addWidget(Edit12, 0, 1);
    printGrid->addWidget(newLabel(this, "Label13"), 1, 0);
    printGrid->addWidget(Edit13, 1, 1);
    printGrid->addWidget(newLabel(this, "Label1"), 2, 0);
    printGrid->addWidget(Edit1, 2, 1);
    printGrid->addWidget(newLabel(this, "Label20"), 2, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(prefixGroup);
    left->addLayout(printGrid);
    left->addStretch();

    auto* choiceGrid = new QGridLayout;
    int index = 0;
    for (const Choice& choice : choices) {
        auto* group = new platform::RadioGroup(this);
        group->setObjectName(QString::fromLatin1(choice.name));
        this->*choice.group = group;
        // Two groups to a row, filled from left to right: index 5, RadioGroup10, lands in row 2,
        // column 1, counted from 0.
        choiceGrid->addWidget(group, index / 2, index % 2);
        ++index;
    }

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addLayout(left);
    // The stretch of 1 gives extra width to the choices, while the text fields keep theirs.
    body->addLayout(choiceGrid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(body);

    connect(SpeedButton3, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton3Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton11Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton6Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton2Click);
    connect(Image2, &platform::Image::clicked, this, &TRef_Sys_Sql::Image2Click);
    platform::onActivate(this, [this] { FormActivate(); });
}

void TRef_Sys_Sql::FormActivate()
{
    if (!FIRSTRUN)
        return;
    // Cleared before the read: if the file is locked, the failure is not repeated each time the
    // window becomes active again. Edit and Refresh can still read the row later.
    FIRSTRUN = false;
    // Buttons and locks are set before the read, so a read that throws still leaves the fields
    // locked.
    SHOWBUTTON();
    LOCK_CONTROL();
    readRow();
    SWAP_DATA();
}

void TRef_Sys_Sql::readRow()
{
    // If this throws, Table4 keeps the previous row and rowRead is unchanged.
    Table4 = systemSettings::read(Database2);
    // The save's key and the prefixes a changed numbering is measured
    // against come from the first read that succeeded: when the file was
    // locked as the window opened, Edit reads them instead.
    if (rowRead)
        return;
    rowRead = true;
    MOF_NO = Table4.value(QStringLiteral("of_no")).toString();
    // Four prefixes are remembered out of six: a change to prefix5 or prefix6 does not bring up
    // the message about numbering.
    MOLD_PREFIX1 = Table4.value(QStringLiteral("prefix1")).toString();
    MOLD_PREFIX2 = Table4.value(QStringLiteral("prefix2")).toString();
    MOLD_PREFIX3 = Table4.value(QStringLiteral("prefix3")).toString();
    MOLD_PREFIX4 = Table4.value(QStringLiteral("prefix4")).toString();
}

// Works from Table4 alone and does not touch the database, so it can also put the controls back
// after a cancelled edit.
void TRef_Sys_Sql::SWAP_DATA()
{
    // The field shows the file the cash drawer reads, not the column; without
    // the file it shows the column, and a save writes the file again.
    const QString cashFile = myVar::M_PATH + QLatin1String(cashDrawerFile);
    Edit1->setText(systemSettings::shownPort(Table4, cashFile));
    // The setting in memory follows the field when the file is there; otherwise it keeps its
    // value.
    if (paths::fileExists(cashFile))
        myVar::MCASHDRAWER = Edit1->text();

    // Index 2, for example, puts prefix3 into Edit9.
    for (int i = 0; i < 6; ++i)
        (this->*prefixFields[i].edit)
            ->setText(Table4.value(QStringLiteral("prefix%1").arg(i + 1)).toString());
    Edit12->setText(convert::FloatToStr(Table4.value(QStringLiteral("prn_top")).toDouble()));
    Edit13->setText(convert::FloatToStr(Table4.value(QStringLiteral("prn_left")).toDouble()));

    for (const Choice& choice : choices) {
        platform::RadioGroup* group = this->*choice.group;
        // The number of items goes along with the stored value, so the groups must have been given
        // their items by now.
        group->setItemIndex(systemSettings::choiceIndex(
            Table4.value(QLatin1String(choice.column)), group->count()));
    }
    // What the user changes from here on is measured against this.
    loaded = typedValues();
}

void TRef_Sys_Sql::LOCK_CONTROL()
{
    for (QLineEdit* field : lockedFields())
        field->setReadOnly(true);
}

void TRef_Sys_Sql::FREE_CONTROL()
{
    for (QLineEdit* field : lockedFields())
        field->setReadOnly(false);
}

void TRef_Sys_Sql::SHOWBUTTON()
{
    // Sets the toolbar alone; the fields are locked separately by LOCK_CONTROL.
    setEditing(false);
}

void TRef_Sys_Sql::SpeedButton3Click()
{
    // Editing starts from the row as stored now; without it (the file still
    // locked) the window stays as it is.
    readRow();
    MPROCESS = Mode::Edit;
    // Filled before unlocking, so the edit begins with the row just read, and loaded is taken from
    // it.
    SWAP_DATA();
    FREE_CONTROL();
    setEditing(true);
}

void TRef_Sys_Sql::SpeedButton8Click()
{
    // Outside editing Save does nothing at all, not even the checks.
    if (MPROCESS != Mode::Edit)
        return;
    const systemSettings::Values values = typedValues();
    // Pairs each fault with its message and the field to go to. A refused prefix has no field,
    // because the fault does not tell which of the six is meant.
    const struct {
        systemSettings::Fault fault;
        QString text;
        QLineEdit* field;
    } refusals[] = {
        {systemSettings::Fault::Prefix, QString::fromUtf8(prefixRefused), nullptr},
        {systemSettings::Fault::TopMargin, captions::caption(topMarginRefused, myVar::M_LANGQUE),
         Edit12},
        {systemSettings::Fault::LeftMargin,
         captions::caption(leftMarginRefused, myVar::M_LANGQUE), Edit13},
        {systemSettings::Fault::Port, captions::caption(portRefused, myVar::M_LANGQUE), Edit1},
    };
    const systemSettings::Fault fault = systemSettings::check(values);
    // A result that matches no row here goes on to the save, so a new kind of fault needs a row of
    // its own.
    for (const auto& refusal : refusals) {
        if (refusal.fault != fault)
            continue;
        dialogs::showMessage(refusal.text);
        if (refusal.field)
            refusal.field->setFocus();
        // Nothing has been stored and the mode is still Edit, so the user can correct the value
        // and save again.
        return;
    }

    const QString cashFile = myVar::M_PATH + QLatin1String(cashDrawerFile);
    // Gets the new values together with those shown when the edit began, and the key from the
    // first successful read. If it throws, the lines below are skipped: the languages in memory
    // and the edit mode stay as they were.
    const systemSettings::Row stored =
        systemSettings::save(Database1, MOF_NO, values, loaded, cashFile);
    // Taken from the row that came back, not from the controls. This window's own captions were
    // applied in the constructor and do not change now.
    myVar::M_LANGQUE = stored.value(QStringLiteral("langque")).toString();
    myVar::M_LANG_BILL = stored.value(QStringLiteral("lang_bill")).toString();
    MPROCESS = Mode::Normal;
    SHOWBUTTON();
    LOCK_CONTROL();
    // The file follows the row once the row is stored; one that cannot be
    // replaced is reported, and the row keeps what was saved.
    dialogs::runGuarded([&] {
        systemSettings::writeCashFile(cashFile, stored.value(QStringLiteral("com_port")).toString());
    });

    // Renews Table4 with the stored row; the remembered prefixes stay as first read, which makes
    // the comparison below possible.
    readRow();
    const QString kept[] = {MOLD_PREFIX1, MOLD_PREFIX2, MOLD_PREFIX3, MOLD_PREFIX4};
    for (int i = 0; i < 4; ++i) {
        // If prefix1 was "AAAA" at the first read and is now "BBBB", the message appears. Since
        // the old value is not moved on, it appears again after later saves in this window for as
        // long as the two differ.
        if (Table4.value(QStringLiteral("prefix%1").arg(i + 1)).toString() != kept[i]) {
            dialogs::showMessage(QString::fromUtf8(renumber));
            // One message is enough, however many prefixes have changed.
            break;
        }
    }
}

void TRef_Sys_Sql::SpeedButton6Click()
{
    const QString text = captions::message(cancelled, myVar::M_LANGQUE);
    if (!text.isEmpty())
        dialogs::showMessage(text);
    // Puts back the values of the last row read, without needing the file.
    SWAP_DATA();
    SHOWBUTTON();
    // Outside editing the prefixes and margins are locked: left open, they
    // would take typing that no Save could store.
    LOCK_CONTROL();
}

void TRef_Sys_Sql::SpeedButton11Click()
{
    // If the read throws, SWAP_DATA is not reached and the controls keep what they show.
    readRow();
    SWAP_DATA();
}

void TRef_Sys_Sql::SpeedButton2Click()
{
    // Also deletes the window, because of WA_DeleteOnClose; changes not yet saved go with it.
    close();
}

void TRef_Sys_Sql::Image2Click()
{
    openHelpVideo(QString::fromLatin1(helpVideo));
}

QList<QLineEdit*> TRef_Sys_Sql::lockedFields() const
{
    // The six prefixes belong here by their edits Edit2 to Edit19 only in part: see prefixFields
    // for all of them. The port field and the radio groups are not in this list, so locking does
    // not reach them.
    return {Edit2, Edit3, Edit9, Edit11, Edit12, Edit13};
}

// Collects the controls without judging them. SWAP_DATA uses it for the starting values and Save
// for the final ones, so a control left alone gives the same value both times.
systemSettings::Values TRef_Sys_Sql::typedValues() const
{
    systemSettings::Values v;
    for (int i = 0; i < 6; ++i)
        v.prefixes[i] = (this->*prefixFields[i].edit)->text();
    // Margins stay as typed text here, so that the check in Save can refuse what is not a number.
    v.prn_top = Edit12->text();
    v.prn_left = Edit13->text();
    v.com_port = Edit1->text();
    // The stored value goes along with the selected position, so Table4 must hold the row that the
    // controls were filled from.
    for (const Choice& choice : choices)
        v.*choice.value = systemSettings::choiceValue(
            (this->*choice.group)->itemIndex(), Table4.value(QLatin1String(choice.column)));
    return v;
}
