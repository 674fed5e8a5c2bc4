/*
 * Configures the report base for room income, room use and booking history, one class serving the
 * three through a RoomReport value. The constructor hands the base a setup and puts the room,
 * agent and sort choices beside the period; clicks on the choices or the grid change just the
 * search fields and prompts. At Process the base asks for the statements, query() gathers the
 * choices for them, and the room_reports functions build the SQL and the calculated fields. The
 * agent controls don't exist for room use, so shared code tests RadioGroup2 before touching them,
 * Label16 or Edit4.
 */
#include "reports/RoomScreen.h"

#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/conversions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

using room_reports::AgentChoice;
using room_reports::RoomReport;

// The captions room income and room use share; Lao screens keep the Thai
// texts. The booking history states all of its own.
const captions::Row STAY_CAPTIONS[] = {
    {"SpeedButton3", {"&ประมวลผล", "&Process", ""}},
    {"SpeedButton2", {"เ&ลิก", "E&xit", ""}},
    {"SpeedButton4", {"รายงาน 1", "Report &1", ""}},
    {"Button_CSV", {"Export  CSV", "Export CSV", ""}},
    {"RadioGroup1", {"  กำหนดห้องพัก  ", " Search Room by ", ""}},
    {"RadioGroup1#0", {"ทั้งหมด", "All Room", ""}},
    {"RadioGroup1#1", {"เฉพาะห้อง", "Room", ""}},
    {"Label13", {"ข้อมูลที่ต้องการค้นหา", "Search...", ""}},
    {"RadioGroup3", {"จัดเรียงโดย  ", " Sort by ", ""}},
    {"RadioGroup3#0", {"ใบสำคัญ", "Bill No.", ""}},
    {"RadioGroup3#1", {"วันที่", "Date", ""}},
    {"RadioGroup3#2", {"เวลา", "Time", ""}},
    {"RadioGroup3#3", {"พนักงาน", "Staff.", ""}},
    {"RadioGroup3#4", {"ลูกค้า", "Customer", ""}},
    {"RadioGroup3#5", {"เลขห้อง", "Room No", ""}},
    {"RadioGroup3#6", {"ชื่อห้อง", "Room Name", ""}},
    {"Label31", {"สนง / สาขา", "Office/Branch", ""}},
    {"Label11", {"รวม", "Sum", ""}},
    {"Label9", {"ส่วนลดรวม/บาท", "Disc Bath", ""}},
    {"Label4", {"หลังหักส่วนลด", "After Disc", ""}},
    {"Label3", {"ภาษี", "Tax", ""}},
    {"Label5", {"รวมสุทธิ", "Grand Total", ""}},
};
// Kept apart from STAY_CAPTIONS because room use has no agent controls; firstActivation() applies
// these rows when RadioGroup2 exists.
const captions::Row AGENT_CAPTIONS[] = {
    {"RadioGroup2", {"  กำหนดตัวแทน  ", " Search Agent by ", ""}},
    {"RadioGroup2#0", {"ทั้งหมด", "All", ""}},
    {"RadioGroup2#1", {"เฉพาะตัวแทน", "Agent", ""}},
    {"RadioGroup2#2", {"ไม่มีตัวแทน", "No Agent", ""}},
    {"Label16", {"ข้อมูลที่ต้องการค้นหา", "Search...", ""}},
};

// The prompt a choice of one room or agent shows: none on Thai screens; a
// Lao screen keeps the prompt it has.
const captions::Texts SEARCH_PROMPT = {"", "Search...", ""};
// The agent's prompt after a grid click, before the agent's name.
const captions::Texts SEARCH_AGENT = {"ค้นหา ", "Search ", ""};

// The file that the sales by date and the three room reports all write.
const captions::Texts CSV_FILES = {"สรุปการขายตามวันที่-เวลา และพนักงาน.csv",
                                   "Product_out_stock_by_Date_Time_Sale.csv", ""};

// The report's rows, the file the three share, and the totals of the stays'
// room-charge lines (the bookings carry no amounts).
ReportSetup roomSetup(RoomReport report, std::span<const captions::Row> captions,
                      std::span<const GridColumn> columns)
{
    // What is not set here keeps the ReportSetup default: with no modeGlobal, Tag becomes
    // fixedTag, 1, for each of the three reports.
    ReportSetup setup;
    setup.size = {1060, 660};
    setup.captions = captions;
    setup.columns = columns;
    setup.csvFiles = CSV_FILES;
    switch (report) {
    case RoomReport::Income:
        setup.fields = room_reports::INCOME_FIELDS;
        break;
    case RoomReport::Use:
        setup.fields = room_reports::USE_FIELDS;
        break;
    case RoomReport::Bookings:
        setup.fields = room_reports::BOOKING_FIELDS;
        // Leaves before the totals are named, so the bookings keep the default TotalsRule.
        return setup;
    }
    setup.totals = {"total_price", "total_rate_vat"};
    return setup;
}

// Item positions in RadioGroup1; they must follow the order of its "#0" and "#1" caption rows.
constexpr int ALL_ROOMS = 0;
constexpr int ONE_ROOM = 1;

// The items start as empty strings and get their words from caption rows such as "RadioGroup3#6",
// so `items` has to match the rows for that group: 7 items take #0 to #6.
platform::RadioGroup* group(QWidget* parent, const char* name, int items)
{
    // Choosing an item in code acts as a click, as the screen's own choices do.
    auto* made = platform::named(
        new platform::RadioGroup(parent, platform::RadioGroup::CodeChoice::AsClick), name);
    made->setItems(QStringList(items, QString()));
    return made;
}

// A search field under its choice, with its prompt.
QVBoxLayout* searchColumn(platform::RadioGroup* choice, QLabel* prompt, QLineEdit* field)
{
    // The prompt and field start hidden and appear once the choice of a single room or agent is
    // clicked (showSearch).
    auto* column = new QVBoxLayout;
    column->addWidget(choice);
    column->addWidget(prompt);
    column->addWidget(field);
    column->addStretch(1);
    prompt->hide();
    field->hide();
    return column;
}

}  // namespace

RoomScreen::RoomScreen(RoomReport report, std::span<const captions::Row> captions,
                       std::span<const GridColumn> columns, QWidget* parent)
    : ReportScreen(roomSetup(report, captions, columns), parent), report_(report)
{
    RadioGroup1 = group(this, "RadioGroup1", 2);
    Label13 = platform::named(new QLabel(this), "Label13");
    Edit1 = platform::named(new QLineEdit(this), "Edit1");
    filterRow()->addLayout(searchColumn(RadioGroup1, Label13, Edit1));
    processOnEnter(Edit1);
    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &RoomScreen::RadioGroup1Click);

    // RadioGroup2Click uses the agent controls without a null test; it is connected here, where
    // they have just been made.
    if (report_ != RoomReport::Use) {
        RadioGroup2 = group(this, "RadioGroup2", 3);
        Label16 = platform::named(new QLabel(this), "Label16");
        Edit4 = platform::named(new QLineEdit(this), "Edit4");
        filterRow()->addLayout(searchColumn(RadioGroup2, Label16, Edit4));
        processOnEnter(Edit4);
        connect(RadioGroup2, &platform::RadioGroup::clicked, this, &RoomScreen::RadioGroup2Click);
    }

    RadioGroup3 = group(this, "RadioGroup3", 7);
    RadioGroup3->setColumns(2);
    filterRow()->addWidget(RadioGroup3, 0, Qt::AlignTop);
    connect(RadioGroup3, &platform::RadioGroup::clicked, this, &RoomScreen::RadioGroup3Click);

    // The builder runs when a print-out is wanted. It takes MPICKER1 and MPICKER2 rather than the
    // pickers, so the printed period is that of the rows even if the user has since moved a date.
    SpeedButton4 = addPrintButton("SpeedButton4", [this] {
        return room_reports::printout(report_, rows(), myVar::M_LANG_BILL, MPICKER1, MPICKER2,
                                      footerTexts());
    });
}

void RoomScreen::firstActivation()
{
    const QString& language = myVar::M_LANGQUE;
    if (report_ != RoomReport::Bookings) {
        captions::apply(this, STAY_CAPTIONS, language);
        if (RadioGroup2)
            captions::apply(this, AGENT_CAPTIONS, language);
    }
    // Acts as a click, so RadioGroup1Click() runs and hides the room's search field.
    RadioGroup1->setItemIndex(ALL_ROOMS);
    // English screens start the agent and sort choices at their first items;
    // the booking history's Lao screen its sort choice too.
    const bool english = language == QLatin1String("1");
    // On other screens no agent item is chosen here; query() reads an index that is neither One
    // nor NoAgent as All.
    if (english && RadioGroup2)
        RadioGroup2->setItemIndex(int(AgentChoice::All));
    if (english || (report_ == RoomReport::Bookings && language == QLatin1String("2")))
        RadioGroup3->setItemIndex(int(room_reports::Sort::BillNo));
}

// Hiding leaves the field's text in place; showing empties it and moves the focus there. After a
// switch back to all rooms, query() still copies the old Edit1 text but oneRoom is false.
void RoomScreen::showSearch(QLabel* prompt, QLineEdit* field, bool shown, bool setPrompt)
{
    prompt->setVisible(shown);
    field->setVisible(shown);
    if (!shown)
        return;
    if (setPrompt && myVar::M_LANGQUE != QLatin1String("2"))
        prompt->setText(captions::caption(SEARCH_PROMPT, myVar::M_LANGQUE));
    field->clear();
    field->setFocus();
}

void RoomScreen::RadioGroup1Click()
{
    showSearch(Label13, Edit1, RadioGroup1->itemIndex() == ONE_ROOM, true);
}

void RoomScreen::RadioGroup2Click()
{
    const bool one = RadioGroup2->itemIndex() == int(AgentChoice::One);
    // The booking history's prompt keeps its text, and its field empties when
    // hidden too.
    const bool bookings = report_ == RoomReport::Bookings;
    showSearch(Label16, Edit4, one, !bookings);
    if (!one && bookings)
        Edit4->clear();
}

// Copies the clicked row's room and agent into the search fields that are in use and empties the
// others. It doesn't run Process: the grid stays as it is until the user does. Without a current
// row currentText() gives "", which empties the field.
void RoomScreen::DBGrid1CellClick()
{
    const bool bookings = report_ == RoomReport::Bookings;
    if (RadioGroup1->itemIndex() == ONE_ROOM)
        Edit1->setText(currentText(bookings ? QStringLiteral("room_no")
                                            : QStringLiteral("ACCESSORY_NO")));
    else
        Edit1->clear();
    if (!RadioGroup2)
        return;
    if (RadioGroup2->itemIndex() != int(AgentChoice::One)) {
        Edit4->clear();
        return;
    }
    // Bookings are searched by agent name, the stays by agent number, so Edit4 holds a different
    // kind of text in each.
    if (bookings) {
        Edit4->setText(currentText(QStringLiteral("broker_name")));
        return;
    }
    Edit4->setText(currentText(QStringLiteral("BROKER_NO")));
    // The field shows just the number, so the prompt carries the name, looked up by the trimmed
    // number on the screen's own connection.
    Label16->setText(captions::caption(SEARCH_AGENT, myVar::M_LANGQUE)
                     + room_reports::DECODE_BROKER_NAME(Database1, convert::Trim(Edit4->text())));
}

// Relies on PROCESS_SERVICE having run first: the period keys are those of the last Process and
// M_BRANCH is set there from the office choice. The line and discount statements both come from
// this, so they filter alike.
room_reports::RoomQuery RoomScreen::query() const
{
    room_reports::RoomQuery q;
    q.fromKey = fromKey();
    q.toKey = toKey();
    q.branch = myVar::M_BRANCH;
    q.haveVat = myVar::MHAVE_VAT;
    q.oneRoom = RadioGroup1->itemIndex() == ONE_ROOM;
    q.room = Edit1->text();
    if (RadioGroup2) {
        const int agent = RadioGroup2->itemIndex();
        // Compared case by case rather than cast, so an index outside the enum can't reach the
        // query.
        q.agent = agent == int(AgentChoice::One)       ? AgentChoice::One
                  : agent == int(AgentChoice::NoAgent) ? AgentChoice::NoAgent
                                                       : AgentChoice::All;
        q.agentText = Edit4->text();
    }
    // Passed as the bare index, unlike the agent choice, so room_reports receives whatever the
    // group holds, even where firstActivation() chose no sort.
    q.sort = RadioGroup3->itemIndex();
    return q;
}

Statement RoomScreen::lineStatement() const
{
    return room_reports::lineStatement(report_, query());
}

std::optional<Statement> RoomScreen::discountStatement() const
{
    return room_reports::discountStatement(report_, query());
}

// MHAVE_VAT also goes into query(), so it must not change between the read and this step, or the
// rows and their calculated fields would follow different VAT settings.
void RoomScreen::calculate(CalcRow& row) const
{
    room_reports::calculate(report_, row, myVar::MHAVE_VAT, myVar::MTYPE_VAT);
}

}  // namespace reports
