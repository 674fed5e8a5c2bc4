/*
 * Turns the shared room screen into the room use report by giving it captions, grid columns and
 * the Use report kind. The constructor only passes these on.
 */
#include "reports/croom_history.h"

namespace croom_history {

QPointer<Troom_history> room_history;

namespace {

// Lao screens keep the Thai texts.
const captions::Row CAPTIONS[] = {
    {"", {"  รายงานประวัติการใช้งานห้องพัก", "History Room Use.", ""}},
    {"Label1", {"ตั้งแต่วันที่", "Begin Date", ""}},
    {"Label2", {"ถึงวันที่", "End Date", ""}},
};

// Two decimals and no thousands separator: 1234.5 shows as 1234.50.
constexpr const char* AMOUNT = "##0.00";

// The empty third text leaves Lao screens with the Thai heading, as in the captions above.
const reports::GridColumn COLUMNS[] = {
    {"ACCESSORY_NO", {"เลขห้อง", "Room No", ""}},
    {"PRO_NAME", {"ชื่อห้องพัก", "Room Name", ""}},
    {"TIME_BEGIN", {"เริ่มต้น", "Start Night", ""}},
    {"TIME_END", {"สิ้นสุด", "End Night", ""}},
    {"INV_NO", {"เลขใบสำคัญ", "Bill No", ""}},
    {"CUST_NAME", {"ชื่อลูกค้า", "Customer", ""}},
    {"SALE_NAME", {"ชื่อพนักงาน", "Staff", ""}},
    {"PRO_QTY", {"จำนวน", "Night", ""}},
    {"UNIT_PRICE", {"ราคา@หน่วย", "Unit Price", ""}, AMOUNT},
    {"DISCOUNT_1", {"ลด%", "Disc%", ""}},
    {"PRICE", {"รวมสุทธิ", "Amount", ""}, AMOUNT},
};

}  // namespace

Troom_history::Troom_history(QWidget* parent)
    : RoomScreen(room_reports::RoomReport::Use, CAPTIONS, COLUMNS, parent)
{
}

}  // namespace croom_history
