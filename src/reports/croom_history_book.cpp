/*
 * Configures the shared room screen as the booking history, with captions in Thai, English and Lao
 * and the grid's columns. A caption row is keyed by a control's name, and a "#" with a number
 * picks one option of a radio group, counted from zero: RadioGroup2#2 is the choice of bookings
 * without an agent. The constructor passes both tables on with the Bookings kind and adds no
 * behaviour of its own.
 */
#include "reports/croom_history_book.h"

namespace croom_history_book {

// Not set by the constructor below. A QPointer turns null by itself when the widget it points to
// is deleted, so test it before use.
QPointer<Troom_history_book> room_history_book;

namespace {

// The agent choice and its prompt keep their Thai texts on Lao screens.
const captions::Row CAPTIONS[] = {
    {"", {"  รายงานประวัติการจองห้องพัก", "History Room Booking", "ລາຍງານການຈອງຫ້ອງພັກ"}},
    {"SpeedButton3", {"&ประมวลผล", "&Process", "&Process"}},
    {"SpeedButton2", {"เ&ลิก", "E&xit", "E&xit"}},
    {"SpeedButton4", {"รายงาน 1", "Report &1", "ລາຍງານ&1"}},
    {"Button_CSV", {"Export  CSV", "Export CSV", "Export CSV"}},
    {"Label1", {"ตั้งแต่วันที่", "Begin Date", "Begin Date"}},
    {"Label2", {"ถึงวันที่", "End Date", "End Date"}},
    {"Label31", {"สนง / สาขา", "Office/Branch", "Office/Branch"}},
    {"RadioGroup1", {"  กำหนดห้องพัก  ", " Search Room by ", " ກຳຫນົດຫ້ອງພັກໂດຍ "}},
    {"RadioGroup1#0", {"ทั้งหมด", "All Room", "ທັ້ງຫມົດ"}},
    {"RadioGroup1#1", {"เฉพาะห้อง", "Room No.", "ຫ້ອງ"}},
    {"Label13", {"ข้อมูลที่ต้องการค้นหา", "Search...", ""}},
    {"RadioGroup2", {"  กำหนดตัวแทน  ", " Choose Agency ", ""}},
    {"RadioGroup2#0", {"ทั้งหมด", "All Agency", ""}},
    {"RadioGroup2#1", {"เฉพาะตัวแทน", "Special Agency", ""}},
    {"RadioGroup2#2", {"ไม่มีตัวแทน", "No Agency", ""}},
    {"Label16", {"ข้อมูลที่ต้องการค้นหา", "Search", ""}},
    {"RadioGroup3", {"จัดเรียงโดย  ", " Sort by ", " Sort by "}},
    {"RadioGroup3#0", {"ใบสำคัญ", "Bill No.", "ເລກບິລ"}},
    {"RadioGroup3#1", {"วันที่", "Date", "Date"}},
    {"RadioGroup3#2", {"เวลา", "Time", "Time"}},
    {"RadioGroup3#3", {"พนักงาน", "Staff.", "Staff."}},
    {"RadioGroup3#4", {"ลูกค้า", "Customer", "Customer"}},
    {"RadioGroup3#5", {"เลขห้อง", "Room No", "ເລກຫ້ອງ"}},
    {"RadioGroup3#6", {"ชื่อห้อง", "Room Name", "ຊື່ຫ້ອງ"}},
    {"Label11", {"รวม", "Sum", "ລວມ"}},
    {"Label9", {"ส่วนลดรวม/บาท", "Disc Bath", "ລົດ(ກີບ)"}},
    {"Label4", {"หลังหักส่วนลด", "After Disc", "ຫລັງລົດ"}},
    {"Label3", {"ภาษี", "Tax", "Tax"}},
    {"Label5", {"รวมสุทธิ", "Grand Total", "ລວມສູດທິ"}},
};

// The Lao text repeats the English one in each row, so these headings do not fall back to Thai as
// the empty captions above do. Only the deposit has a number format.
const reports::GridColumn COLUMNS[] = {
    {"room_no", {"เลขห้อง", "Room No", "Room No"}},
    {"mem_no", {"รหัสลูกค้า", "Customer Id.", "Customer Id."}},
    {"mem_name", {"ชื่อลูกค้า", "Customer", "Customer"}},
    {"mem_tel", {"โทร.", "Tel", "Tel"}},
    {"broker_no", {"รหัสตัวแทน", "Agent Id.", "Agent Id."}},
    {"broker_name", {"ชื่อตัวแทน", "Agent", "Agent"}},
    {"book_beg", {"คืนเริ่ม", "First Night", "First Night"}},
    {"book_end", {"คืนสิ้นสุด", "Last Night", "Last Night"}},
    {"book_earn", {"มัดจำ", "Deposit", "Deposit"}, "##0.00"},
    {"book_rem", {"หมายเหตุ", "Remark", "Remark"}},
    {"fg_book", {"สถานะ", "Status", "Status"}},
};

}  // namespace

// The kind and the two tables belong together: the columns name fields of booking rows, so another
// kind needs its own columns.
Troom_history_book::Troom_history_book(QWidget* parent)
    : RoomScreen(room_reports::RoomReport::Bookings, CAPTIONS, COLUMNS, parent)
{
}

}  // namespace croom_history_book
