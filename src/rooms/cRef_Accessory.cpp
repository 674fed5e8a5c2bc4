#include "rooms/cRef_Accessory.h"

#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/text_entry.h"
#include "platform/dialogs.h"
#include "rooms/room_rules.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace cRef_Accessory {
QPointer<TRef_Accessory> Ref_Accessory;
}  // namespace cRef_Accessory

namespace {

using registers::Caption;

const QString BY_CODE = QStringLiteral(" select * from accessory \n order by accessory_no ");
const QString BY_NAME = QStringLiteral(" select * from accessory \n order by accessory_name ");
const QString BY_SLOT = QStringLiteral(" select * from accessory \n order by acc_index ");
const QString LIST_TYPE =
    QStringLiteral(" select accessory_type, accessory_type_name from accessory_type ");
const QString INCOMPLETE = QStringLiteral("ข้อมูลไม่ครบ ....");

const Caption TYPE_COLUMN{QStringLiteral("DBGrid2#0"), QStringLiteral("ประเภทห้องพัก"),
                          QStringLiteral("Room Type")};

// The description and the link hold at most 250 characters, as their columns.
constexpr int LONG_TEXT = 250;

// A raised panel over the page, hidden until it is opened.
QFrame* panelOn(QWidget* page, const char* name, QSize size)
{
    QFrame* panel = platform::floatingPanel(page, name);
    panel->resize(size);
    new QVBoxLayout(panel);
    panel->hide();
    return panel;
}

constexpr QSize PICTURE_SIZE(240, 180);
constexpr QSize FINDER_SIZE(250, 330);
constexpr QSize PICKER_SIZE(240, 220);
constexpr int CODE_WIDTH = 90;
constexpr int PRICE_WIDTH = 130;
constexpr int FIELD_WIDTH = 300;

RegisterSetup roomSetup()
{
    RegisterSetup s;
    s.listSql = BY_CODE;
    s.listAfterSaveSql = BY_SLOT;
    s.codeColumn = QStringLiteral("accessory_no");
    s.nameColumn = QStringLiteral("accessory_name");
    s.pageName = QStringLiteral("Spare");
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_room.mp4");
    s.helpName = QStringLiteral("Image2");
    // The room finder takes the search panel's place.
    s.searchPanel = false;
    s.gridColumns = {{QStringLiteral("accessory_no"), 60}, {QStringLiteral("accessory_name"), 150}};
    // Thai and English; a Lao screen keeps the Thai captions.
    s.exitCaption = {QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"), QStringLiteral("Exit")};
    s.captions = {
        {QString(), QStringLiteral(" ห้องพัก"), QStringLiteral("Room Type")},
        {QStringLiteral("SpeedButton3"), QStringLiteral("แ&ก้ไข"), QStringLiteral("Edit")},
        {QStringLiteral("SpeedButton11"), QStringLiteral("Refresh"), QStringLiteral("Refresh")},
        {QStringLiteral("SpeedButton6"), QStringLiteral("&ยกเลิก"), QStringLiteral("Cancel")},
        {QStringLiteral("Button8"), QStringLiteral("บัน&ทึก"), QStringLiteral("Save")},
        {QStringLiteral("Label8"), QStringLiteral("รหัส"), QStringLiteral("Room Id.")},
        {QStringLiteral("Button1"), QStringLiteral("ค้นหา"), QStringLiteral("Search")},
        {QStringLiteral("Label2"), QStringLiteral("ชื่อ"), QStringLiteral("Room name")},
        {QStringLiteral("Label11"), QStringLiteral("ประเภทห้องพัก"), QStringLiteral("Room type")},
        {QStringLiteral("Label1"), QStringLiteral("รายละเอียด"), QStringLiteral("Description")},
        {QStringLiteral("Label9"), QStringLiteral("Link ( www.hotel.com )"),
         QStringLiteral("Link ( www.hotel.com )")},
        {QStringLiteral("Label3"), QStringLiteral("ราคา1"), QStringLiteral("Price1")},
        {QStringLiteral("Label4"), QStringLiteral("ราคา2"), QStringLiteral("Price2")},
        {QStringLiteral("Label5"), QStringLiteral("ราคา3"), QStringLiteral("Price3")},
        {QStringLiteral("Label6"), QStringLiteral("ราคา4"), QStringLiteral("Price4")},
        {QStringLiteral("Label7"), QStringLiteral("ราคา5"), QStringLiteral("Price5")},
        {QStringLiteral("RadioGroup1"), QStringLiteral(" จัดเรียงโดย "), QStringLiteral(" Order By ")},
        {QStringLiteral("RadioGroup1#0"), QStringLiteral("โดยรหัส"), QStringLiteral("Code")},
        {QStringLiteral("RadioGroup1#1"), QStringLiteral("โดยชื่อ"), QStringLiteral("Name")},
        {QStringLiteral("DBGrid1#0"), QStringLiteral("รหัส"), QStringLiteral("Id.")},
        {QStringLiteral("DBGrid1#1"), QStringLiteral("ชื่อ"), QStringLiteral("name")},
        {QStringLiteral("Button2"), QStringLiteral("กลับ"), QStringLiteral("Close")},
    };
    return s;
}

}  // namespace

TRef_Accessory::TRef_Accessory(QWidget* parent) : RegisterScreen(roomSetup(), parent)
{
    setObjectName(QStringLiteral("Ref_Accessory"));
    SpeedButton1->hide();
    SpeedButton4->hide();
    Image2 = RegisterScreen::Image1;

    // The fields on the left; the order choice and the picture on the right.
    auto* fields = new QWidget(RefPage);
    FieldGrid grid(fields);
    Edit1 = grid.edit("Edit1", 5);
    Edit1->setMaximumWidth(CODE_WIDTH);
    Button1 = new QPushButton(fields);
    Button1->setObjectName(QStringLiteral("Button1"));
    Edit2 = grid.edit("Edit2");
    Edit8 = grid.edit("Edit8");
    Edit8->setReadOnly(true);
    Button3 = new QPushButton(QStringLiteral("?"), fields);
    Button3->setObjectName(QStringLiteral("Button3"));
    Memo1 = new QPlainTextEdit(fields);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setMaximumHeight(90);
    Edit9 = grid.edit("Edit9", LONG_TEXT);
    Edit3 = grid.edit("Edit3");
    Edit4 = grid.edit("Edit4");
    Edit5 = grid.edit("Edit5");
    Edit6 = grid.edit("Edit6");
    Edit7 = grid.edit("Edit7");
    grid.addRow(Edit1, "Label8", Button1);
    grid.addRow(Edit2, "Label2");
    grid.addRow(Edit8, "Label11", Button3);
    grid.addRow(Memo1, "Label1");
    grid.addRow(Edit9, "Label9");
    for (auto [price, label] : {std::pair{Edit3, "Label3"}, std::pair{Edit4, "Label4"},
                                std::pair{Edit5, "Label5"}, std::pair{Edit6, "Label6"},
                                std::pair{Edit7, "Label7"}}) {
        price->setMaximumWidth(PRICE_WIDTH);
        grid.addRow(price, label);
    }
    grid.finish();
    // The fields that are narrower than their column stand at its left.
    for (QWidget* narrow : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit3),
                            static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit5),
                            static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Edit7)})
        grid.layout()->setAlignment(narrow, Qt::AlignLeft);
    grid.layout()->setColumnMinimumWidth(1, FIELD_WIDTH);
    if (auto* description = fields->findChild<QLabel*>(QStringLiteral("Label1")))
        description->setAlignment(Qt::AlignRight | Qt::AlignTop);

    platform::limitLength(Memo1, LONG_TEXT);

    RadioGroup1 = registerRadioGroup(RefPage, "RadioGroup1", 2);
    RadioGroup1->setItemIndex(0);
    Image1 = new QLabel(RefPage);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(PICTURE_SIZE);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Panel);
    Image1->setFrameShadow(QFrame::Sunken);
    Label10 = new QLabel(RefPage);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setAlignment(Qt::AlignCenter);

    auto* side = new QVBoxLayout;
    side->addWidget(RadioGroup1);
    side->addWidget(Image1);
    side->addWidget(Label10);
    side->addStretch(1);
    auto* page = new QHBoxLayout(RefPage);
    page->addWidget(fields, 1);
    page->addLayout(side);

    // The room finder, over the picture beside the fields, so that the room
    // clicked in it shows in the fields. Its grid shares the list's current
    // row.
    Panel3 = panelOn(RefPage, "Panel3", FINDER_SIZE);
    DBGrid1 = platform::listGrid(Panel3, "DBGrid1");
    DBGrid1->setModel(&Table1);
    DBGrid1->setSelectionModel(&DataSource1);
    Panel3->layout()->addWidget(DBGrid1);
    Button2 = new QPushButton(Panel3);
    Button2->setObjectName(QStringLiteral("Button2"));
    static_cast<QVBoxLayout*>(Panel3->layout())->addWidget(Button2, 0, Qt::AlignRight);

    // The type picker, beside the type field, leaving the fields free.
    Panel2 = panelOn(RefPage, "Panel2", PICKER_SIZE);
    DBGrid2 = platform::listGrid(Panel2, "DBGrid2");
    DBGrid2->setModel(&ListType);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    Panel2->layout()->addWidget(DBGrid2);

    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &TRef_Accessory::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &TRef_Accessory::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TRef_Accessory::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TRef_Accessory::Button3Click);
    connect(DBGrid2, &QTableView::clicked, this, &TRef_Accessory::DBGrid2CellClick);
    connect(DBGrid2, &QTableView::activated, this, &TRef_Accessory::DBGrid2DblClick);

    setCodeField(Edit1);
    bindField(Edit1, QStringLiteral("accessory_no"), Lock::Always);
    bindField(Edit2, QStringLiteral("accessory_name"));
    bindField(Memo1, QStringLiteral("accessory_detail"), Lock::Never);
    bindField(Edit9, QStringLiteral("accessory_link"), Lock::Never);
    bindField(Edit3, QStringLiteral("acc_price1"), Lock::InNormal, Value::Number);
    bindField(Edit4, QStringLiteral("acc_price2"), Lock::InNormal, Value::Number);
    bindField(Edit5, QStringLiteral("acc_price3"), Lock::InNormal, Value::Number);
    bindField(Edit6, QStringLiteral("acc_price4"), Lock::InNormal, Value::Number);
    bindField(Edit7, QStringLiteral("acc_price5"), Lock::InNormal, Value::Number);
    // The last price leads to Save while editing, else back to the code.
    setEnterSequence({Edit1, Edit2, Memo1, Edit9, Edit3, Edit4, Edit5, Edit6, Edit7}, Edit1);

    FormCreate();
}

TRef_Accessory::~TRef_Accessory()
{
    // The picker's grid must let go of its list before the list goes.
    DBGrid2->setModel(nullptr);
}

// ---------------------------------------------------------------------------
// The list and the row display

void TRef_Accessory::OPEN_MAIN()
{
    openList(RadioGroup1->itemIndex() == 0 ? BY_CODE : BY_NAME);
}

QString TRef_Accessory::DECODE_ACCESSORY_TYPE_NAME(const QString& code)
{
    return cRef_Accessory::DECODE_ACCESSORY_TYPE_NAME(Database1, code);
}

void TRef_Accessory::SWAP_EDIT()
{
    RegisterScreen::SWAP_EDIT();
    MACCESSORY_TYPE = registers::displayText(currentValue(QStringLiteral("accessory_type")));
    Edit8->setText(DECODE_ACCESSORY_TYPE_NAME(MACCESSORY_TYPE));
    Edit8->setCursorPosition(0);
    showPicture();
}

void TRef_Accessory::showPicture()
{
    // Without temp.jpg the standard error box names the missing file; the
    // fields are filled already.
    dialogs::runGuarded([this] { showRecordPicture(Image1, Label10, myVar::M_PATH, Edit1->text()); });
}

void TRef_Accessory::RadioGroup1Click()
{
    // The order stays while a room is edited (the choice is off then).
    if (MPROCESS != Mode::Normal)
        return;
    OPEN_MAIN();
    moveTo(0);
}

// ---------------------------------------------------------------------------
// The room finder and the type picker

void TRef_Accessory::Button1Click()
{
    if (MPROCESS != Mode::Normal)
        return;
    openPanel(Panel3, Button1);
    DBGrid1->setFocus();
}

void TRef_Accessory::Button2Click()
{
    Panel3->hide();
}

void TRef_Accessory::Button3Click()
{
    if (MPROCESS == Mode::Normal)
        return;
    ListType.setQuery(Database1.exec(LIST_TYPE));
    platform::fetchAll(ListType);
    DBGrid2->setColumnHidden(0, true);
    ListType.setHeaderData(1, Qt::Horizontal,
                           registers::captionText(TYPE_COLUMN,
                                                  registers::screenLanguage(myVar::M_LANGQUE),
                                                  registers::LaoFallback::Thai));
    // The room's own type stands current, so that Enter keeps it.
    const int own = registers::locateExact(ListType, 0, MACCESSORY_TYPE);
    if (own >= 0)
        DBGrid2->setCurrentIndex(ListType.index(own, 1));
    openPanel(Panel2, Button3);
    DBGrid2->setFocus();
}

void TRef_Accessory::DBGrid2CellClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QSqlRecord type = ListType.record(index.row());
    Edit8->setText(type.value(QStringLiteral("accessory_type_name")).toString());
    MACCESSORY_TYPE = type.value(QStringLiteral("accessory_type")).toString();
    Panel2->hide();
}

void TRef_Accessory::openPanel(QFrame* panel, const QWidget* beside)
{
    // Beside the button that opens it, and inside the page.
    QPoint at = beside->mapTo(RefPage, QPoint(beside->width() + 4, 0));
    at.setX(std::max(0, std::min(at.x(), RefPage->width() - panel->width())));
    at.setY(std::max(0, std::min(at.y(), RefPage->height() - panel->height())));
    panel->move(at);
    panel->show();
    panel->raise();
}

// ---------------------------------------------------------------------------
// Button states, Edit, Save, Cancel

void TRef_Accessory::SHOWBUTTON()
{
    RegisterScreen::SHOWBUTTON();
    Button1->setEnabled(true);
    Button3->setEnabled(false);
    // A type clicked outside editing would be saved by the next edit.
    Panel2->hide();
    RadioGroup1->setEnabled(true);
}

void TRef_Accessory::STAGEINSERT()
{
    RegisterScreen::STAGEINSERT();
    Button1->setEnabled(false);
    Button3->setEnabled(true);
    RadioGroup1->setEnabled(false);
}

void TRef_Accessory::editStarted()
{
    // The room as the list showed it when Edit was pressed: what the save
    // measures the user's changes against (the description and the link take
    // typing outside editing too).
    QVariantMap shown;
    const QSqlRecord row = currentRecord();
    for (int i = 0; i < row.count(); ++i)
        shown.insert(row.fieldName(i), row.value(i));
    loadedRoom = cRef_Accessory::shownRoom(shown);
    // The finder's grid moves the list; it is closed while a room is edited.
    Panel3->hide();
    Edit2->setFocus();
}

bool TRef_Accessory::validate()
{
    if (Edit1->text().isEmpty())
        return refuse(Edit1, INCOMPLETE);
    return true;
}

QString TRef_Accessory::writeRow(const registers::RegisterEntry& entry)
{
    cRef_Accessory::RoomEntry room;
    room.code = Edit1->text();
    room.name = Edit2->text();
    room.type = MACCESSORY_TYPE;
    room.detail = platform::memoText(Memo1);
    room.link = Edit9->text();
    const QLineEdit* prices[] = {Edit3, Edit4, Edit5, Edit6, Edit7};
    for (int i = 0; i < 5; ++i)
        room.prices[i] = prices[i]->text();
    // The code shown when Edit was pressed; the list finds it again.
    cRef_Accessory::saveRoom(Database1, entry.oldCode, room, loadedRoom);
    return entry.oldCode;
}

void TRef_Accessory::positionAfterCancel()
{
    moveTo(currentRow());
}
