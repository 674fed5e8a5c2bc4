/*
 * Shows the status of rooms for one day or a range of dates, as a text grid and as a board of
 * fifty pictures. The constructor builds the controls for its kind, then FormCreate sets the
 * starting choices and makes the first fill. After that, a change of date, page, order or tab
 * leads to OPEN_MAIN, which reads the choices from the controls, loads the matching rooms into
 * rooms_ and redraws from that list. The grid and the picture board share rooms_, so it has to be
 * loaded before either is filled.
 */
#include "rooms/room_board_screen.h"

#include "core/Nuvikfunc.h"
#include "core/captions.h"
#include "core/myVar.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/conversions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

constexpr int kCellSize = 59;
// The width of a cell's caption: a tenth of the board, so that a long room
// name neither widens its column nor runs into its neighbours.
constexpr int kCaptionWidth = 66;

// The range board has no Lao captions of its own: a Lao screen keeps its
// Thai ones.
const captions::Row rangeCaptions[] = {
    {"", {"ห้องพัก", "Room Status"}},
    {"Label55", {"วันที่", "Start Date"}},
    {"Label56", {"ถึง", "End Date"}},
    {"Label51", {"ห้อง", "Room NO."}},
    {"RadioGroup2", {"  โดย    ", "By"}},
    {"RadioGroup2#0", {"#", "#"}},
    {"RadioGroup2#1", {"เลขห้อง", "NO."}},
    {"RadioGroup2#2", {"ชื่อห้อง", "Name"}},
    {"RadioGroup2#3", {"ประเภท", "Type"}},
    {"Label52", {"ว่าง", "Avilable"}},
    {"Label53", {"ใช้งาน", "Using"}},
    {"Label54", {"จอง", "Reserve"}},
    {"DBGrid1#0", {"#", "Index"}},
    {"DBGrid1#1", {"เลขห้อง", "NO"}},
    {"DBGrid1#2", {"ชื่อห้อง", "Name"}},
    {"DBGrid1#3", {"ประเภทห้องพัก", "TYPE"}},
    {"DBGrid1#4", {"สถานะ Code", "ST Code."}},
    {"DBGrid1#5", {"สถานะ", "Status"}},
    {"Button1", {"เลิก", "Exit"}},
    {"Button3", {"Process", "Process"}},
    {"PageControl1#0", {"Text", "Text"}},
    {"PageControl1#1", {"Graphic", "Graphic"}},
};

// The keys are the object names given in buildControls, so a control renamed there must be renamed
// here too. The number after # counts from 0: RadioGroup2#1 is the second choice. Rows with two
// texts have no Lao wording.
const captions::Row dayCaptions[] = {
    {"", {" ห้องพักวันนี้", "Room Status", "ຫ້ອງພັກ ວັນນີ້"}},
    {"Label55", {"วันที่", "Start Date", "ວັນທີ່"}},
    {"Label51", {"ห้อง", "Room NO.", "ຫ້ອງ"}},
    {"RadioGroup2", {"  โดย    ", "By"}},
    {"RadioGroup2#0", {"#", "#", "#"}},
    {"RadioGroup2#1", {"เลขห้อง", "NO.", "ເລກຫ້ອງ"}},
    {"RadioGroup2#2", {"ชื่อห้อง", "Name", "ຊື່ຫ້ອງ"}},
    {"RadioGroup2#3", {"ประเภท", "Type", "ປະເພດ"}},
    {"Label52", {"ว่าง", "Avilable"}},
    {"Label53", {"ใช้งาน", "Using"}},
    {"Label54", {"จอง", "Reserve"}},
    {"DBGrid1#0", {"#", "Index"}},
    {"DBGrid1#1", {"เลขห้อง", "NO"}},
    {"DBGrid1#2", {"ชื่อห้อง", "Name"}},
    {"DBGrid1#3", {"ประเภทห้องพัก", "TYPE"}},
    {"DBGrid1#4", {"สถานะ", "Status"}},
    {"DBGrid1#5", {"สถานะ", "Status"}},
    {"Button1", {"เลิก", "Exit"}},
    {"Button2", {"พืมพ์", "Print"}},
    {"PageControl1#0", {"Text", "Text"}},
    {"PageControl1#1", {"Graphic", "Graphic"}},
};

// The size is fixed and the contents are scaled, so a picture file of another size is stretched to
// the cell instead of moving the layout.
QLabel* pictureLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(kCellSize, kCellSize);
    label->setScaledContents(true);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// Sets no width: the legend words take the room they need, while the board's captions get
// kCaptionWidth from buildControls.
QLabel* captionLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A caption too long for its cell is cut short with an ellipsis; the whole
// text shows as the cell's tip.
void setCellCaption(QLabel* label, const QString& caption)
{
    // Measures against the label's current width, which is right even before the window is shown
    // because the board's labels have a fixed width.
    const QString shown = label->fontMetrics().elidedText(caption, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == caption ? QString() : caption);
}

}  // namespace

// The window deletes itself on close, so it must be created with new. The controls have to exist
// before FormCreate, which fills them; FormCreate can throw, for example when a picture is absent,
// and therefore runs through runGuarded.
RoomBoardScreen::RoomBoardScreen(Kind kind, QWidget* parent)
    : QWidget(parent, Qt::Window), kind_(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    dialogs::runGuarded([this] { FormCreate(); });
}

// Creates only the controls of the window's kind: Label56, DateTimePicker2 and Button3 belong to
// the range board, Button2 to the day board. Code shared by both kinds must test such a pointer
// before using it, as FormCreate and rangeEndText do.
void RoomBoardScreen::buildControls()
{
    platform::setFixedWindowSize(this, {949, 641});

    auto* left = new QVBoxLayout;
    auto* dates = new QGridLayout;
    Label55 = new QLabel(this);
    Label55->setObjectName(QStringLiteral("Label55"));
    const QString dateError = Nuvikfunc::dateError(myVar::M_LANGQUE);
    DateTimePicker1 = new platform::DateField(this, dateError);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    dates->addWidget(Label55, 0, 0);
    dates->addWidget(DateTimePicker1, 0, 1);
    QList<platform::DateField*> pickers{DateTimePicker1};
    if (kind_ == Kind::Range) {
        Label56 = new QLabel(this);
        Label56->setObjectName(QStringLiteral("Label56"));
        DateTimePicker2 = new platform::DateField(this, dateError);
        DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
        dates->addWidget(Label56, 1, 0);
        dates->addWidget(DateTimePicker2, 1, 1);
        Button3 = new QPushButton(this);
        Button3->setObjectName(QStringLiteral("Button3"));
        dates->addWidget(Button3, 2, 1);
        connect(Button3, &QPushButton::clicked, this, &RoomBoardScreen::Button3Click);
        pickers << DateTimePicker2;
    }
    for (platform::DateField* picker : pickers) {
        // The board fills whenever the drop-down calendar closes, however the
        // day was chosen (a click, the keyboard) or not (Escape, a click
        // elsewhere); a day typed and confirmed with Enter counts as one
        // picked.
        connect(picker, &platform::DateField::calendarClosed, this, &RoomBoardScreen::DateTimePicker1CloseUp);
        connect(picker, &QLineEdit::returnPressed, this, &RoomBoardScreen::DateTimePicker1CloseUp);
    }

    // Each picture stands above its word: Image51 over Label52 for free, Image52 over Label53 for
    // in use, Image53 over Label54 for booked. The numbers are one apart, so take care when
    // changing a pair.
    auto* legend = new QGridLayout;
    Image51 = pictureLabel(QStringLiteral("Image51"), this);
    Image52 = pictureLabel(QStringLiteral("Image52"), this);
    Image53 = pictureLabel(QStringLiteral("Image53"), this);
    Label52 = captionLabel(QStringLiteral("Label52"), this);
    Label53 = captionLabel(QStringLiteral("Label53"), this);
    Label54 = captionLabel(QStringLiteral("Label54"), this);
    legend->addWidget(Image51, 0, 0);
    legend->addWidget(Image52, 0, 1);
    legend->addWidget(Image53, 0, 2);
    legend->addWidget(Label52, 1, 0);
    legend->addWidget(Label53, 1, 1);
    legend->addWidget(Label54, 1, 2);

    auto* pages = new QHBoxLayout;
    Label51 = new QLabel(this);
    Label51->setObjectName(QStringLiteral("Label51"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    pages->addWidget(Label51);
    pages->addWidget(ComboBox1, 1);

    RadioGroup2 = new platform::RadioGroup(this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setColumns(2);
    // The items must stay in the order of room_board::Order, because selectedOrder casts the
    // item's index to it. The blank ones get their words from applyCaptions.
    RadioGroup2->setItems({QStringLiteral("#"), QString(), QString(), QString()});

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &RoomBoardScreen::Button1Click);

    left->addLayout(dates);
    if (kind_ == Kind::Day)
        left->addLayout(legend);
    left->addLayout(pages);
    left->addWidget(RadioGroup2);
    if (kind_ == Kind::Range)
        left->addLayout(legend);
    left->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    if (kind_ == Kind::Day) {
        Button2 = new QPushButton(this);
        Button2->setObjectName(QStringLiteral("Button2"));
        connect(Button2, &QPushButton::clicked, this, &RoomBoardScreen::Button2Click);
        buttons->addWidget(Button2);
    }
    left->addLayout(buttons);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::West);
    Text = new QWidget;
    Text->setObjectName(QStringLiteral("Text"));
    Graphic = new QWidget;
    Graphic->setObjectName(QStringLiteral("Graphic"));
    PageControl1->addTab(Text, QStringLiteral("Text"));
    PageControl1->addTab(Graphic, QStringLiteral("Graphic"));

    DBGrid1 = new QTableView(Text);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The six columns are in the order in which fillGrid builds a row, which is also the order of
    // the DBGrid1#0 to DBGrid1#5 captions and of the widths below.
    Query1 = new QStandardItemModel(0, 6, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    DBGrid1->setModel(Query1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    const int widths[] = {33, 76, 180, 142, 67, 84};
    for (int column = 0; column < 6; ++column)
        DBGrid1->setColumnWidth(column, widths[column]);
    (new QVBoxLayout(Text))->addWidget(DBGrid1);

    auto* board = new QGridLayout(Graphic);
    // Lays the cells out in five rows of ten. For example, k = 23 goes to row 2, column 3, and its
    // labels are named Image24 and Label24.
    for (int k = 0; k < room_board::kPageSize; ++k) {
        Images[k] = pictureLabel(QStringLiteral("Image%1").arg(k + 1), Graphic);
        Labels[k] = captionLabel(QStringLiteral("Label%1").arg(k + 1), Graphic);
        Labels[k]->setFixedWidth(kCaptionWidth);
        // The caption stays right under its picture however tall the row.
        auto* cell = new QVBoxLayout;
        cell->addWidget(Images[k], 0, Qt::AlignHCenter);
        cell->addWidget(Labels[k], 0, Qt::AlignHCenter);
        cell->addStretch(1);
        board->addLayout(cell, k / 10, k % 10);
    }

    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addWidget(PageControl1, 1);

    connect(RadioGroup2, &platform::RadioGroup::clicked, this, &RoomBoardScreen::RadioGroup2Click);
    // The activated signal comes only from a choice by the user, so FormCreate can fill the list
    // and set its index without starting a load.
    connect(ComboBox1, &QComboBox::activated, this, &RoomBoardScreen::ComboBox1Change);
    // Connected after the tabs are added, since adding the first tab already emits currentChanged,
    // at a time when the database name is not yet set.
    connect(PageControl1, &QTabWidget::currentChanged, this, &RoomBoardScreen::PageControl1Change);
}

// The order matters: the database name, dates, page and sort order must all be set before
// OPEN_MAIN reads them at the end.
void RoomBoardScreen::FormCreate()
{
    platform::placeWindow(this, {16, 29});
    Database1.setDatabaseName(myVar::MPROVIDER);
    applyCaptions();
    Image51->setPixmap(picture(QStringLiteral("no_use.jpg")));
    Image52->setPixmap(picture(QStringLiteral("use.jpg")));
    Image53->setPixmap(picture(QStringLiteral("booking.jpg")));
    {
        // Unlike the page list, the tab control also signals changes made by code. Without the
        // blocker this switch would run OPEN_MAIN before the dates and the page list are filled.
        const QSignalBlocker blocker(PageControl1);
        PageControl1->setCurrentWidget(Graphic);
    }
    DateTimePicker1->setDate(convert::Date());
    if (DateTimePicker2)
        DateTimePicker2->setDate(DateTimePicker1->date());
    ComboBox1->clear();
    ComboBox1->addItems(room_board::pageNames());
    // Index 0 is the page "1-50", so the first fill does not read every room.
    ComboBox1->setCurrentIndex(0);
    RadioGroup2->setItemIndex(0);
    OPEN_MAIN();
}

// Works on controls that already exist, so it must follow buildControls. Each kind has its own
// table because the controls and some of the wording differ.
void RoomBoardScreen::applyCaptions()
{
    if (kind_ == Kind::Day)
        captions::apply(this, dayCaptions, myVar::M_LANGQUE);
    else
        captions::apply(this, rangeCaptions, myVar::M_LANGQUE);
}

// Loads a picture on first use and then serves it from pictures_, so a refill of fifty cells does
// not read the disk fifty times. A failed load throws before anything is stored, so the next call
// tries the file again.
QPixmap RoomBoardScreen::picture(const QString& name)
{
    auto it = pictures_.constFind(name);
    if (it != pictures_.constEnd())
        return *it;
    // The name is appended directly, so M_PATH must end with its own separator.
    const QString file = myVar::M_PATH + name;
    QPixmap pixmap;
    if (!pixmap.load(paths::nativePath(file)))
        throw platform::FileError(QStringLiteral("Unable to load picture \"%1\"").arg(file));
    pictures_.insert(name, pixmap);
    return pixmap;
}

// With no item chosen the index is negative, and the rooms are then sorted by acc_index.
room_board::Order RoomBoardScreen::selectedOrder() const
{
    const int item = RadioGroup2->itemIndex();
    return static_cast<room_board::Order>(item < 0 ? 0 : item);
}

QString RoomBoardScreen::rangeBeginText() const
{
    return convert::DateToStr(DateTimePicker1->date());
}

// The day board has no second picker, so its range ends on the day it begins and covers that
// single day.
QString RoomBoardScreen::rangeEndText() const
{
    return convert::DateToStr(DateTimePicker2 ? DateTimePicker2->date() : DateTimePicker1->date());
}

// With no page chosen, all rooms are loaded; otherwise the index picks fifty numbers, so index 2
// gives acc_index 101 to 150. The picture board is filled only while its tab is in front, and can
// be skipped otherwise because changing tabs comes back here.
void RoomBoardScreen::OPEN_MAIN()
{
    const int page = ComboBox1->currentIndex() < 0 ? room_board::kAllRooms : ComboBox1->currentIndex();
    rooms_ = room_board::loadPage(Database1, page, selectedOrder(),
                                  convert::dateKey(rangeBeginText()), convert::dateKey(rangeEndText()));
    fillGrid();
    if (PageControl1->currentWidget() == Graphic)
        fillPictureBoard();
}

void RoomBoardScreen::fillGrid()
{
    const QString language = myVar::M_LANGQUE;
    const bool day = kind_ == Kind::Day;
    // Removes the rows only; clearing the whole model would also drop its columns and their
    // headings.
    Query1->removeRows(0, Query1->rowCount());
    for (const room_board::Room& room : rooms_) {
        QList<QStandardItem*> row{
            new QStandardItem(QString::number(room.accIndex)),
            new QStandardItem(room.accessoryNo),
            new QStandardItem(room.accessoryName),
            new QStandardItem(room.roomType),
            new QStandardItem(room.statusCode),
            new QStandardItem(room_board::statusWord(room.statusCode, language, day)),
        };
        for (int column : {0, 1, 4, 5})
            row[column]->setTextAlignment(Qt::AlignCenter);
        Query1->appendRow(row);
    }
}

// Cells are filled by position in rooms_, not by acc_index, so gaps in the numbering leave no
// holes. With 37 rooms, cells 0 to 36 are filled and 37 to 49 are emptied of what an earlier page
// left there. When all rooms are loaded, only the first fifty appear here, while the grid lists
// them all.
void RoomBoardScreen::fillPictureBoard()
{
    const room_board::Order order = selectedOrder();
    for (int k = 0; k < room_board::kPageSize; ++k) {
        const bool room = k < rooms_.size();
        // A cell without a room shows nothing, not even its frame, so that it
        // does not read as a room.
        Images[k]->setFrameShape(room ? QFrame::StyledPanel : QFrame::NoFrame);
        if (room) {
            Images[k]->setPixmap(picture(room_board::pictureName(rooms_[k].statusCode)));
            setCellCaption(Labels[k], room_board::cellCaption(rooms_[k], order));
        } else {
            Images[k]->clear();
            setCellCaption(Labels[k], QString());
        }
    }
}

// Closing also deletes the window, but only once control is back in the event loop, so this click
// can finish first.
void RoomBoardScreen::Button1Click()
{
    close();
}

void RoomBoardScreen::Button2Click()
{
    if (rooms_.isEmpty())
        dialogs::showMessage(QStringLiteral("ไม่มีรายการให้พิมพ์"));
}

void RoomBoardScreen::Button3Click()
{
    OPEN_MAIN();
}

// Sorting is left to the query and applies within the chosen page: by name, page "51-100" still
// holds the rooms numbered 51 to 100, only rearranged.
void RoomBoardScreen::RadioGroup2Click()
{
    OPEN_MAIN();
}

void RoomBoardScreen::ComboBox1Change()
{
    OPEN_MAIN();
}

// The reload is what brings the picture board up to date after changes made while the text tab was
// in front.
void RoomBoardScreen::PageControl1Change()
{
    OPEN_MAIN();
}

// Serves both pickers of the range board, so closing either calendar reloads with both dates as
// they stand.
void RoomBoardScreen::DateTimePicker1CloseUp()
{
    OPEN_MAIN();
}
