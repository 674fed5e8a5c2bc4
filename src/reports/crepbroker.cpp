/*
 * Describes the agent register as tables for RegisterReport, which does the searching, showing and
 * printing. KIND holds what concerns the data and the print-out, and SETUP points to it and adds
 * the grid and the window title.
 */
#include "reports/crepbroker.h"

namespace crepbroker {

QPointer<Trepbroker> repbroker;

namespace {

using reports::Field;
using reports::Match;
using report::Align;

// Names used in the searches, the grid and the print columns below come from this list, so a
// column removed here must go there too.
const Field FIELDS[] = {
    {"broker_no"}, {"broker_name"}, {"broker_add1"}, {"broker_add2"}, {"broker_add4"},
    {"broker_zip"}, {"broker_tel"}, {"broker_fax"}, {"broker_email"}, {"broker_com"},
    {reports::ADDRESS_FIELD, true},
};

const reports::SearchChoice CHOICES[] = {
    {"broker_name", Match::Whole, {"1. ชื่อ", "Broker Name"}, "ชื่อ ที่ต้องการค้นหา"},
    {"broker_name", Match::Part, {"2. ส่วนของชื่อ", "Part of Name"}, "ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา"},
    {"broker_no", Match::Whole, {"3. รหัส", "Broker ID"}, "รหัส ที่ต้องการค้นหา"},
    {"broker_no", Match::Part, {"4. ส่วนของรหัส", "Part of ID"}, "ส่วนหนึ่งของรหัส ที่ต้องการค้นหา"},
    {"broker_add4", Match::Part, {"5. ส่วนของจังหวัด", "Province"}, "ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา"},
    {"", Match::All, {"6. ทั้งหมด", "All"}, "ทั้งหมด"},
};

// The capitals differ from FIELDS, which is harmless in SQL since unquoted names ignore case.
const reports::SortChoice SORTS[] = {
    {" order by  Broker_Name ", {"ชื่อตัวแทน", "Broker Name"}},
    {" order by  Broker_No ", {"รหัสตัวแทน", "Broker ID"}},
};

// Start and width again leave gaps: 76 + 22 ends at 98, the address starts at 101 and ends at 190.
// The commission is printed here but is not a grid column.
const reports::ColumnText PRINT_COLUMNS[] = {
    {0, 24, "broker_no", "", Align::Left, {"รหัสตัวแทน"}},
    {25, 50, "broker_name", "", Align::Left, {"ชื่อตัวแทน"}},
    {76, 22, "broker_com", "", Align::Right, {"คอมมิสชั่น %"}},
    {101, 89, reports::ADDRESS_FIELD, "", Align::Left, {"ที่อยู่"}},
};

// All six address parts are filled here, the fax number being the last.
const reports::RegisterKind KIND = {
    " select * from broker ", FIELDS, CHOICES, SORTS,
    {"broker_add1", "broker_add2", "broker_add4", "broker_zip", "broker_tel", "broker_fax"},
    PRINT_COLUMNS, "Agents",
};

const reports::GridColumn COLUMNS[] = {
    {"broker_no", {"รหัสตัวแทน", "Agency No"}},
    {"broker_name", {"ชื่อตัวแทน", "Agency Name"}},
    {"broker_add1", {"ที่อยู่", "Address"}},
    {"broker_add2", {"ตำบล  / อำเภอ", "Address 1"}},
    {"broker_add4", {"จังหวัด", "Province"}},
    {"broker_zip", {"รหัสไปรษณีย์", "Zip"}},
    {"broker_tel", {"โทร.", "Tel"}},
    {"broker_fax", {"แฟกซ์", "Fax"}},
    {"broker_email", {"E-mail", "Email"}},
};

// Keeps the address of KIND, so KIND must be static and outlive the screens.
const reports::RegisterReportSetup SETUP = {
    &KIND, COLUMNS, {" ทะเบียนตัวแทน", " Report AGENCY"}, false};

}  // namespace

Trepbroker::Trepbroker(QWidget* parent) : RegisterReport(SETUP, parent) {}

}  // namespace crepbroker
