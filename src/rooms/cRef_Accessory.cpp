#include "rooms/cRef_Accessory.h"

#include "core/myVar.h"
#include "platform/dialogs.h"
#include "rooms/room_rules.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTextCursor>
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

// A read-only grid of whole rows, one selectable at a time.
QTableView* gridOn(QWidget* parent, const char* name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}
constexpr QSize PICTURE_SIZE(240, 180);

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
    s.gridColumns = {{QStringLiteral("accessory_no"), 70}, {QStringLiteral("accessory_name"), 200}};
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

    auto label = [&](const char* name) {
        auto* l = new QLabel(RefPage);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto edit = [&](const char* name, int maxLength = 0) {
        auto* e = new QLineEdit(RefPage);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        return e;
    };
    auto button = [&](const char* name) {
        auto* b = new QPushButton(RefPage);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    Label8 = label("Label8");
    Edit1 = edit("Edit1", 5);
    Button1 = button("Button1");
    Label2 = label("Label2");
    Edit2 = edit("Edit2");
    Label11 = label("Label11");
    Edit8 = edit("Edit8");
    Edit8->setReadOnly(true);
    Button3 = button("Button3");
    Button3->setText(QStringLiteral("?"));
    Label1 = label("Label1");
    Memo1 = new QPlainTextEdit(RefPage);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setMaximumHeight(90);
    Label9 = label("Label9");
    Edit9 = edit("Edit9", LONG_TEXT);
    Label3 = label("Label3");
    Label4 = label("Label4");
    Label5 = label("Label5");
    Label6 = label("Label6");
    Label7 = label("Label7");
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5");
    Edit6 = edit("Edit6");
    Edit7 = edit("Edit7");
    Image1 = label("Image1");
    Image1->setFixedSize(PICTURE_SIZE);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Panel);
    Image1->setFrameShadow(QFrame::Sunken);
    Label10 = label("Label10");
    Label10->setAlignment(Qt::AlignCenter);

    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (Memo1->document()->characterCount() - 1 <= LONG_TEXT)
            return;
        QTextCursor cursor(Memo1->document());
        cursor.setPosition(LONG_TEXT);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });

    // The fields on the left, the order choice and the picture on the right.
    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    int row = 0;
    auto addRow = [&](QLabel* l, QWidget* field, QWidget* beside = nullptr) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(l, row, 0);
        fields->addWidget(field, row, 1);
        if (beside)
            fields->addWidget(beside, row, 2);
        ++row;
    };
    addRow(Label8, Edit1, Button1);
    addRow(Label2, Edit2);
    addRow(Label11, Edit8, Button3);
    addRow(Label1, Memo1);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    addRow(Label9, Edit9);
    addRow(Label3, Edit3);
    addRow(Label4, Edit4);
    addRow(Label5, Edit5);
    addRow(Label6, Edit6);
    addRow(Label7, Edit7);
    fields->setRowStretch(row, 1);

    RadioGroup1 = new RadioGroup(RefPage);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItems({QString(), QString()});
    RadioGroup1->setItemIndex(0);

    auto* side = new QVBoxLayout;
    side->addWidget(RadioGroup1);
    side->addWidget(Image1);
    side->addWidget(Label10);
    side->addStretch(1);
    auto* page = new QHBoxLayout(RefPage);
    page->addLayout(fields, 1);
    page->addLayout(side);

    // The room finder, over the page. Its grid shares the list's current
    // row: a room clicked in it is the room shown.
    Panel3 = new QFrame(RefPage);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setFrameShadow(QFrame::Raised);
    Panel3->setAutoFillBackground(true);
    Panel3->resize(320, 330);
    auto* finderLayout = new QVBoxLayout(Panel3);
    DBGrid1 = gridOn(Panel3, "DBGrid1");
    DBGrid1->setModel(&Table1);
    DBGrid1->setSelectionModel(&DataSource1);
    finderLayout->addWidget(DBGrid1, 1);
    Button2 = new QPushButton(Panel3);
    Button2->setObjectName(QStringLiteral("Button2"));
    finderLayout->addWidget(Button2, 0, Qt::AlignRight);
    Panel3->hide();

    // The type picker, over the page.
    Panel2 = new QFrame(RefPage);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Raised);
    Panel2->setAutoFillBackground(true);
    Panel2->resize(300, 220);
    auto* pickerLayout = new QVBoxLayout(Panel2);
    DBGrid2 = gridOn(Panel2, "DBGrid2");
    DBGrid2->setModel(&ListType);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    pickerLayout->addWidget(DBGrid2);
    Panel2->hide();

    connect(RadioGroup1, &RadioGroup::clicked, this, &TRef_Accessory::RadioGroup1Click);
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
    bindField(Edit3, QStringLiteral("acc_price1"));
    bindField(Edit4, QStringLiteral("acc_price2"));
    bindField(Edit5, QStringLiteral("acc_price3"));
    bindField(Edit6, QStringLiteral("acc_price4"));
    bindField(Edit7, QStringLiteral("acc_price5"));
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
    Image1->clear();
    // Without temp.jpg the standard error box names the missing file; the
    // fields are filled already.
    const bool shown = dialogs::runGuarded([this] {
        const cRef_Accessory::RoomPicture picture =
            cRef_Accessory::loadRoomPicture(myVar::M_PATH, Edit1->text());
        Label10->setText(picture.label);
        Image1->setPixmap(QPixmap::fromImage(picture.image.scaled(
            PICTURE_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    if (!shown)
        Label10->setText(cRef_Accessory::NO_PICTURE);
}

void TRef_Accessory::RadioGroup1Click()
{
    // The order stays while a room is edited (the choice is off then).
    if (MPROCESS != registers::NORMAL)
        return;
    OPEN_MAIN();
    moveTo(0);
}

// ---------------------------------------------------------------------------
// The room finder and the type picker

void TRef_Accessory::Button1Click()
{
    if (MPROCESS != registers::NORMAL)
        return;
    Panel3->move(Edit1->mapTo(RefPage, QPoint(0, Edit1->height())));
    Panel3->show();
    Panel3->raise();
    DBGrid1->setFocus();
}

void TRef_Accessory::Button2Click()
{
    Panel3->hide();
}

void TRef_Accessory::Button3Click()
{
    if (MPROCESS == registers::NORMAL)
        return;
    ListType.setQuery(Database1.exec(LIST_TYPE));
    while (ListType.canFetchMore())
        ListType.fetchMore();
    DBGrid2->setColumnHidden(0, true);
    ListType.setHeaderData(1, Qt::Horizontal,
                           registers::captionText(TYPE_COLUMN,
                                                  registers::screenLanguage(myVar::M_LANGQUE),
                                                  registers::LaoFallback::Thai));
    const QPoint below = Edit8->mapTo(RefPage, QPoint(0, Edit8->height()));
    Panel2->move(below);
    Panel2->show();
    Panel2->raise();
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

// ---------------------------------------------------------------------------
// Button states, Edit, Save, Cancel

void TRef_Accessory::SHOWBUTTON()
{
    RegisterScreen::SHOWBUTTON();
    Button1->setEnabled(true);
    Button3->setEnabled(false);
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

void TRef_Accessory::writeRow()
{
    cRef_Accessory::RoomEntry room;
    room.code = Edit1->text();
    room.name = Edit2->text();
    room.type = MACCESSORY_TYPE;
    room.detail = Memo1->toPlainText();
    room.link = Edit9->text();
    const QLineEdit* prices[] = {Edit3, Edit4, Edit5, Edit6, Edit7};
    for (int i = 0; i < 5; ++i)
        room.prices[i] = prices[i]->text();
    // M_NO: the code shown when Edit was pressed; the list finds it again.
    updateOneRow(cRef_Accessory::UPDATE_ROOM, cRef_Accessory::roomParams(M_NO, room));
}

void TRef_Accessory::positionAfterCancel()
{
    Panel2->hide();
    moveTo(currentRow());
}
