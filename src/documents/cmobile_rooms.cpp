// The stay screen's rooms: the room list and its names, the documents of the
// room chosen, the nights and their label; the booking check, taking a
// booking over, and the agent list.

#include "documents/cmobile.h"
#include "documents/cmobile_texts.h"

#include "core/captions.h"
#include "platform/controls.h"
#include "platform/date_field.h"
#include "platform/dialogs.h"
#include "platform/conversions.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>

using namespace cmobile;

namespace {

// Column titles of the grids.
const captions::GridColumn ROOM_NAME_COLUMNS[] = {
    {"accessory_no", {"รหัส", "Room Id.", "ເລກຫ້ອງ"}},
    {"accessory_name", {"ชื่อห้องพัก", "Name", "ຊື່ຫ້ອງ"}},
};
const captions::GridColumn BROKER_COLUMNS[] = {
    {"broker_name", {"ชื่อตัวแทน", "Agent Name", "ชื่อตัวแทน"}},
};
const captions::GridColumn BOOKING_COLUMNS[] = {
    {"book_id", {"เลขที่จอง", "Reserve No.", "ເລກໃບຈອງ"}},
    {"room_no", {"ห้อง", "Room", "ຫ້ອງ"}},
    {"mem_no", {"รหัสลูกค้า", "Cust ID.", "ລະຫັດລຼກຄ້າ"}},
    {"book_date", {"วันที่จอง", "Date", "ວັນທີ່"}},
    {"book_beg", {"ตั้งแต่", "Start", "ຕັ້ງແຕ່"}},
    {"book_end", {"ถึง", "End", "ເຖິງ"}},
    {"fg_book", {"*", "#", "#"}},
};

// Messages.
const captions::Texts BOOKED = {"จอง ", "Reserved ", "ຈອງ"};
const captions::Texts AVAILABLE = {"ว่าง", "Avilable", "ວ່າງ"};
const captions::Texts NIGHTS_NOT_DATES = {"ข้อมูล คืนวันที่ ไม่ถูกต้อง ...", "Night Date Error ...",
                                          "Night Date Error ..."};

// The six lines of the booking detail, per language.
struct BookingDetailTexts {
    captions::Texts reserved, by, number, customer, name, from, to, remark;
};
const BookingDetailTexts BOOKING_DETAIL = {
    {" ถูกจอง", " This Room Reserved ", "ຸຼກຂອງ"},
    {" โดย  ", " By ", " ໂດຍ "},
    {" ใบจองเลขที่ = ", " Reserve NO. = ", " ໃບຂອງເລຊທີ່ = "},
    {"รหัสลูกค้า : ", "Customer ID. : ", "ຮຫິສລຼກຕ້າ : "},
    {"  ชื่อลูกค้า : ", "  Customer Name : ", "  ໍື່ອລຼກຕ້າ : "},
    {"    ตั้งแต่วันที่ ", "    Start Night ", "    ຈິ້ງແຈ່ "},
    {" ถึงวันที่ ", " End Night ", " ຸຄງ "},
    {"หมายเหตุ   ", "Remark   ", "ຫມາຍເຫຈູ   "},
};

// Text that does not parse comes back as a null QDate, so a caller tests isValid() instead of a
// separate flag.
QDate dateOf(const QString& text)
{
    QDate date;
    return convert::TryStrToDate(text, date) ? date : QDate();
}

}  // namespace

// ---------------------------------------------------------------------------
// Rooms, the document list, nights

void Tmobile::FILL_LIST_ACCESSORY(const QString& mode)
{
    // Both statements are built for the same mode. The codes fill Combobox2 and the names fill the
    // grid, so the two show the same selection of rooms only while both use one mode value.
    const Statement codes = roomCodesStatement(mode);
    QSqlQuery rooms = Database2.exec(codes.sql, codes.params);
    Combobox2->clear();
    while (rooms.next())
        Combobox2->addItem(rooms.value(0).toString());
    // The first code becomes the current text, which later steps read through currentText(). With
    // no rooms the text is left empty, so no earlier room code stays behind.
    if (Combobox2->count() > 0)
        Combobox2->setCurrentIndex(0);
    else
        Combobox2->setEditText(QString());
    const Statement names = roomNamesStatement(mode);
    ListRoomName.setQuery(Database2.exec(names.sql, names.params));
    platform::fetchAll(ListRoomName);
    captions::arrangeColumns(DBGrid5, ROOM_NAME_COLUMNS, language());
    // Selecting the first row gives Button29Click a current row to take even when the user picks
    // nothing in the grid.
    if (ListRoomName.rowCount() > 0)
        DBGrid5->setCurrentIndex(ListRoomName.index(0, 0));
}

void Tmobile::GET_MASTER_ACCESSORY_NO(const QString& room, const QString& mode)
{
    openDocumentList(roomDocumentsStatement(seriesKey(), room, mode));
    // What Edit and Delete can act on follows the list, also when a payment
    // or a delete leaves no room to show.
    enableEditDelete();
}

// Every refill lands on the last row of the list: five documents give row 4. An empty list gives
// -1, which stepDocument copes with, since stepping either way from -1 stays out of range.
void Tmobile::openDocumentList(const Statement& list)
{
    q_master.setQuery(Database2.exec(list.sql, list.params));
    // All rows are fetched before rowCount() is read, because a query model may count only the
    // rows fetched so far and the last document would then be missed.
    platform::fetchAll(q_master);
    masterRow_ = q_master.rowCount() - 1;
    Data_MasterDataChange();
}

// A step past either end is ignored, not cut to the nearest row: with three documents, row 2 plus
// 1 gives 3 and nothing changes. masterRow_ is a plain number, so the screen refresh has to be
// called by hand after it moves.
void Tmobile::stepDocument(int step)
{
    const int row = masterRow_ + step;
    if (row < 0 || row >= q_master.rowCount())
        return;
    masterRow_ = row;
    Data_MasterDataChange();
}

void Tmobile::showRoomLabels(const QString& room)
{
    Label48->setText(DECODE_ACCESSORY_NAME(Database2, room));
    lblRoomType->setText(DECODE_ACCESSORY_TYPE(Database2, room));
}

void Tmobile::Combobox2CloseUp()
{
    GET_MASTER_ACCESSORY_NO(convert::Trim(Combobox2->currentText()), M_PARA);
}

void Tmobile::Image1Click()
{
    if (!Image1->isEnabled())
        return;
    FILL_LIST_ACCESSORY(browsingRooms());
}

// With a current row in the grid, the room's code, labels and index are taken over. Without one
// (row -1) the room stays as it was, but the panels are still enabled and the list still closes,
// so the screen is never left locked behind it.
void Tmobile::Button29Click()
{
    const int row = DBGrid5->currentIndex().row();
    if (row >= 0) {
        const QSqlRecord room = ListRoomName.record(row);
        // setEditText changes only the text and leaves the combo's current index alone, so the
        // index may still belong to another room. Code that needs the room has to read
        // currentText(), as the next line does.
        Combobox2->setEditText(room.value(QStringLiteral("accessory_no")).toString());
        showRoomLabels(Combobox2->currentText());
        T.TACC_INDEX = room.value(QStringLiteral("acc_index")).toInt();
    }
    Panel17->setEnabled(true);
    PageControl2->setEnabled(true);
    Panel26->hide();
    // The keyboard goes on from the room field, whose Enter leads to the nights.
    Combobox2->setFocus();
}

void Tmobile::DateTimePicker1Exit(Qt::FocusReason reason)
{
    // Leaving the first night always passes by the last night, so the range
    // is looked at as a whole; the calendar popping up or another window
    // taking the focus is not leaving, and Shift+Tab walks back freely.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason
        || reason == Qt::BacktabFocusReason)
        return;
    const QWidget* next = QApplication::focusWidget();
    // Focus stays where it went when it is nowhere in this window, still inside the first picker,
    // or already in the second. isAncestorOf covers an inner editor of a picker holding the focus
    // instead of the picker itself. A disabled or hidden second picker is skipped because it could
    // not take the focus.
    if (next == nullptr || next->window() != this || next == DateTimePicker1
        || DateTimePicker1->isAncestorOf(next) || next == DateTimePicker2
        || DateTimePicker2->isAncestorOf(next) || !DateTimePicker2->isEnabled()
        || !DateTimePicker2->isVisible())
        return;
    DateTimePicker2->setFocus();
}

// Pickers made here send their key and focus events through this screen's event filter and share
// one change handler, so a change in either night has the same effect on the count.
platform::DateField* Tmobile::nightPicker(QWidget* page, const char* name)
{
    auto* picker = platform::named(new platform::DateField(page, thaiOrEnglish(NIGHTS_NOT_DATES)), name);
    picker->installEventFilter(this);
    connect(picker, &platform::DateField::dateChanged, this, &Tmobile::DateTimePickerChange);
    return picker;
}

// The count starts again at 1 whatever span the pickers show. Button18Click, which takes its count
// from a booking, therefore has to write it after setting the dates.
void Tmobile::DateTimePickerChange()
{
    T.TTIME_ALL = 1;
    writeNights(NIGHTS_RESET, T.TTIME_ALL);
}

void Tmobile::Edit2Enter()
{
    T.TTIME_ALL = 1;
    writeNights(NIGHTS_RESET, T.TTIME_ALL);
}

// An empty prefix in the screen language means the label keeps its present text, and the suffix is
// then not looked at. NIGHTS_RESET with a count of 1 gives "Nights 1 night " in English and leaves
// a Lao label untouched.
void Tmobile::writeNights(const NightsTexts& texts, double nights)
{
    const QString prefix = inScreenLanguage(texts.prefix);
    if (prefix.isEmpty())
        return;
    Label75->setText(prefix + convert::FloatToStr(nights) + inScreenLanguage(texts.suffix));
}

// The user has already been told when nullopt comes back, so a caller only has to stop. One bad
// date is enough to refuse the pair, and the message appears once even if both are bad.
std::optional<std::pair<QDate, QDate>> Tmobile::nightDates(const QString& first, const QString& last) const
{
    const QDate begin = dateOf(first);
    const QDate end = dateOf(last);
    if (!begin.isValid() || !end.isValid()) {
        dialogs::showMessage(thaiOrEnglish(NIGHTS_NOT_DATES));
        return std::nullopt;
    }
    return std::pair{begin, end};
}

// ---------------------------------------------------------------------------
// Booking check, take-over, agents

bool Tmobile::CHECK_ROOM_BOOKING(const QString& room)
{
    // The check covers the room and the span now in the two pickers. Its result stays in
    // Query_Booking, where Button18Click later finds the booking through bookingRow.
    const Statement check = bookingCheckStatement(room, DateTimePicker1->date(), DateTimePicker2->date());
    Query_Booking.setQuery(Database2.exec(check.sql, check.params));
    platform::fetchAll(Query_Booking);
    captions::arrangeColumns(DBGrid6, BOOKING_COLUMNS, language());
    if (Query_Booking.rowCount() == 0) {
        // A check that finds none forgets an earlier find, so no later save
        // ends a booking the user has moved away from.
        MBOOK_ID = 0;
        return false;
    }
    // Only the first booking found is described and remembered in MBOOK_ID; further ones appear
    // just in the grid.
    const QSqlRecord booking = Query_Booking.record(0);
    auto text = [&](const char* field) { return booking.value(QString::fromLatin1(field)).toString(); };
    MBOOK_ID = booking.value(QStringLiteral("book_id")).toInt();

    const BookingDetailTexts& t = BOOKING_DETAIL;
    QString first = QStringLiteral("Room NO ") + Combobox2->currentText() + inScreenLanguage(t.reserved);
    // The agent is replaced only when the booking names one. Otherwise T.TBROKER_NO and Edit24
    // keep the agent chosen before.
    if (!text("broker_name").isEmpty()) {
        first += inScreenLanguage(t.by) + text("broker_no") + QStringLiteral("   ") + text("broker_name");
        T.TBROKER_NO = text("broker_no");
        Edit24->setText(text("broker_name"));
    }
    Memo3->clear();
    Memo3->appendPlainText(first);
    Memo3->appendPlainText(QString());
    Memo3->appendPlainText(inScreenLanguage(t.number) + text("book_id"));
    // The nights are written here as the query delivers them. They are parsed only at the
    // take-over, so a booking with unreadable dates can still be looked at.
    Memo3->appendPlainText(inScreenLanguage(t.customer) + text("mem_no") + inScreenLanguage(t.name)
                           + text("mem_name") + inScreenLanguage(t.from) + text("book_beg")
                           + inScreenLanguage(t.to) + text("book_end"));
    Memo2->appendPlainText(QString());
    Memo3->appendPlainText(QString());
    Memo3->appendPlainText(inScreenLanguage(t.remark) + text("book_rem"));

    Panel2->hide();
    PageControl1->setCurrentWidget(status);
    return true;
}

void Tmobile::Button23Click()
{
    const bool booked = CHECK_ROOM_BOOKING(Combobox2->currentText());
    say(booked ? BOOKED : AVAILABLE);
    // The fields are enabled before the focus moves, since a disabled widget does not accept it.
    Edit2->setEnabled(true);
    Edit3->setEnabled(true);
    Button10->setEnabled(true);
    // The keyboard goes on to the booking found, or else to the customer.
    (booked ? static_cast<QWidget*>(Button18) : Edit2)->setFocus();
}

// An empty record stands for no booking, so the caller can test isEmpty() without looking at the
// query model.
QSqlRecord Tmobile::bookingRow() const
{
    return Query_Booking.rowCount() > 0 ? Query_Booking.record(0) : QSqlRecord();
}

// Takes the booking found by the last check into the document being edited. Outside Add and Edit
// it only changes the tab, the enabled fields and the focus; no document data is written.
void Tmobile::Button18Click()
{
    showMainTab();
    Edit2->setEnabled(true);
    Edit3->setEnabled(true);
    Button10->setEnabled(true);
    // Entering Edit2 resets the nights through Edit2Enter, so the focus moves first and the
    // booking's own count is written at the end.
    Edit2->setFocus();
    if (MYMODE != Mode::Add && MYMODE != Mode::Edit)
        return;
    const QSqlRecord booking = bookingRow();
    if (booking.isEmpty())
        return;
    auto text = [&](const char* field) { return booking.value(QString::fromLatin1(field)).toString(); };
    // A booking whose nights are not dates changes nothing.
    const auto nights = nightDates(text("book_beg"), text("book_end"));
    if (!nights)
        return;
    // Nothing of the booking has been copied up to this point, so a refused date leaves the
    // customer, the nights and the agent exactly as they were.
    const auto [first, last] = *nights;
    Edit2->setText(text("mem_no"));
    Edit3->setText(text("mem_name"));
    Edit4->setText(text("mem_add1"));
    Edit9->setText(text("mem_add2"));
    Edit11->setText(text("mem_add4"));
    Edit12->setText(text("mem_zip"));
    Edit13->setText(text("mem_tel"));
    Edit14->setText(text("mem_fax"));
    DateTimePicker1->setDate(first);
    DateTimePicker2->setDate(last);
    selectTermByText(text("mem_cre"));
    DBEdit6->setText(QStringLiteral("0"));
    cust.MCUST_NO = text("mem_no");
    cust.MCUST_NAME = text("mem_name");
    DBEdit3->setText(text("book_id"));
    Memo2->setPlainText(text("book_rem"));
    // A booking number that is not a whole number becomes 0.
    T.TBOOK_ID = convert::StrToIntDef(DBEdit3->text(), 0);
    // Both the first and the last night count: the 10th to the 12th is a difference of 2 and so 3
    // nights, and equal dates give 1.
    T.TTIME_ALL = first.daysTo(last) + 1;
    writeNights(NIGHTS_EVERY_LANGUAGE, T.TTIME_ALL);
}

void Tmobile::Button28Click()
{
    showMainTab();
    Edit2->setEnabled(false);
    Edit3->setEnabled(false);
    Button10->setEnabled(true);
    if (MYMODE != Mode::Add && MYMODE != Mode::Edit)
        return;
    clearCustomerFields();
    DBEdit6->setText(QStringLiteral("0"));
    ComboBox1->setCurrentIndex(0);
    writeNights(NIGHTS_BACK, T.TTIME_ALL);
}

void Tmobile::Button31Click()
{
    if (MYMODE == Mode::Normal)
        return;
    Panel27->move(7, 55);
    // The panel is raised after being shown, so that it lies above sibling widgets that share its
    // place.
    Panel27->show();
    Panel27->raise();
    ListBroker.setQuery(Database2.exec(QStringLiteral("select broker_no, broker_name from broker order by broker_name")));
    platform::fetchAll(ListBroker);
    captions::arrangeColumns(DBGrid7, BROKER_COLUMNS, language());
}

// Closing with no row selected keeps the agent that was set before. With one selected, number and
// name are taken from the same record, so T.TBROKER_NO and Edit24 stay a pair.
void Tmobile::Button32Click()
{
    const int row = DBGrid7->currentIndex().row();
    if (row >= 0) {
        const QSqlRecord broker = ListBroker.record(row);
        T.TBROKER_NO = broker.value(QStringLiteral("broker_no")).toString();
        Edit24->setText(broker.value(QStringLiteral("broker_name")).toString());
    }
    agentListClosed();
}

void Tmobile::agentListClosed()
{
    Panel27->hide();
    Button31->setFocus();
}

