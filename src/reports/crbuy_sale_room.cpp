/*
 * Configures the shared room report screen for income: the texts and columns below are handed to
 * RoomScreen along with the report kind, and no behaviour is added here.
 */
#include "reports/crbuy_sale_room.h"

namespace crbuy_sale_room {

QPointer<Trbuy_sale_room> rbuy_sale_room;

namespace {

// Lao screens keep the Thai texts.
const captions::Row CAPTIONS[] = {
    {"", {"  รายงานรายรับจากห้องพักตามวันที่ - เวลา และห้องพัก", "Room Imcome", ""}},
    {"Label1", {"ตั้งแต่วันที่", "Start Night", ""}},
    {"Label2", {"ถึงวันที่", "End Night", ""}},
};

// Has no thousands separator, so 1234.5 reads 1234.50.
constexpr const char* AMOUNT = "##0.00";

const reports::GridColumn COLUMNS[] = {
    {"ACCESSORY_NO", {"เลขห้อง", "Room No", ""}},
    {"INV_NO", {"เลขใบสำคัญ", "Bill No", ""}},
    {"INV_DATE", {"วันที่", "Date", ""}},
    {"INV_TIME", {"เวลา", "Time", ""}},
    {"CUST_NAME", {"ชื่อลูกค้า", "Cust Name", ""}},
    {"BROKER_NO", {"ตัวแทน", "Agent No", ""}},
    {"SALE_NAME", {"ชื่อพนักงาน", "Sale Name", ""}},
    {"PRO_NAME", {"ชื่อห้อง", "Room Name", ""}},
    {"PRO_QTY", {"จำนวน", "QTY", ""}},
    {"PRO_UNIT", {"หน่วยนับ", "Unit", ""}},
    {"UNIT_PRICE", {"ราคา@หน่วย", "Unit Price", ""}, AMOUNT},
    {"DISCOUNT_1", {"ลด%", "Disc%", ""}},
    {"PRICE", {"รวมสุทธิ", "Amount", ""}, AMOUNT},
};

}  // namespace

// CAPTIONS and COLUMNS are static data that outlive the screen, so they can be passed on without a
// copy being made for it.
Trbuy_sale_room::Trbuy_sale_room(QWidget* parent)
    : RoomScreen(room_reports::RoomReport::Income, CAPTIONS, COLUMNS, parent)
{
}

}  // namespace crbuy_sale_room
