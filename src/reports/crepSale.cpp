/*
 * Describes the staff register as tables and leaves the work to RegisterReport. KIND joins the
 * statement, fields, searches, sorts and print columns; SETUP adds the grid columns and the window
 * title and is what the constructor passes on.
 */
#include "reports/crepSale.h"

namespace crepSale {

QPointer<Trepsale> repsale;

namespace {

using reports::Field;
using reports::Match;
using report::Align;

// The last entry is not a sale_ column like the others; the print-out shows it as one address in
// place of the separate parts.
const Field FIELDS[] = {
    {"sale_no"}, {"sale_name"}, {"sale_com"}, {"sale_add1"}, {"sale_add2"}, {"sale_add3"},
    {"sale_add4"}, {"sale_zip"}, {"sale_tel"}, {"sale_email"}, {"salary"}, {"div_no"},
    {"sale_rem"}, {reports::ADDRESS_FIELD, true},
};

// Whole compares the entire value and Part a piece of it. The last choice names no column because
// it does not filter.
const reports::SearchChoice CHOICES[] = {
    {"sale_name", Match::Whole, {"1. ชื่อ", "Staff name"}, "ชื่อ ที่ต้องการค้นหา"},
    {"sale_name", Match::Part, {"2. ส่วนของชื่อ", "Part of Name"}, "ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา"},
    {"sale_no", Match::Whole, {"3. รหัส", "Staff Id."}, "รหัส ที่ต้องการค้นหา"},
    {"sale_no", Match::Part, {"4. ส่วนของรหัส", "Part of No"}, "ส่วนหนึ่งของรหัส ที่ต้องการค้นหา"},
    {"div_no", Match::Whole, {"5. แผนก", "Group"}, "กลุ่ม ที่ต้องการค้นหา"},
    {"sale_add4", Match::Part, {"6. ส่วนของจังหวัด", "Province"}, "ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา"},
    {"", Match::All, {"7. ทั้งหมด", "All"}, "ทั้งหมด"},
};

// The spaces at both ends let a clause follow the select text in KIND without running into it.
const reports::SortChoice SORTS[] = {
    {" order by  sale_Name ", {"ชื่อ", "Staff name"}},
    {" order by  sale_No ", {"รหัส", "Staff Id."}},
    {" order by  div_no ", {"แผนก", "Group"}},
};

// The first two numbers are start and width: 25 + 50 ends at 75 and the next column starts at 76.
// The last ends at 190.
const reports::ColumnText PRINT_COLUMNS[] = {
    {0, 24, "sale_no", "", Align::Left, {"รหัสพนักงาน"}},
    {25, 50, "sale_name", "", Align::Left, {"ชื่อพนักงาน"}},
    {76, 12, "div_no", "", Align::Center, {"แผนก"}},
    {90, 100, reports::ADDRESS_FIELD, "", Align::Left, {"ที่อยู่"}},
};

// The sixth address part is empty because FIELDS has no fax number for staff.
const reports::RegisterKind KIND = {
    " select * from sale ", FIELDS, CHOICES, SORTS,
    {"sale_add1", "sale_add2", "sale_add4", "sale_zip", "sale_tel", ""},
    PRINT_COLUMNS, "Staff",
};

const reports::GridColumn COLUMNS[] = {
    {"sale_no", {"รหัสพนักงาน", "Sale No"}},
    {"sale_name", {"ชื่อพนักงาน", "Sale Name"}},
    {"div_no", {"แผนก", "DIV."}, "", true, Qt::AlignHCenter},
    {"sale_add1", {"ที่อยู่", "Address 1"}},
    {"sale_add2", {"ตำบล  / อำเภอ", "Address 2"}},
    {"sale_add4", {"จังหวัด", "Province"}},
    {"sale_zip", {"รหัสไปรษณีย์", "Zip"}},
    {"sale_tel", {"โทร.", "Tel"}},
    {"salary", {"เงินเดือน", "Salary"}, "###,###,##0.00"},
};

const reports::RegisterReportSetup SETUP = {
    &KIND, COLUMNS, {" ทะเบียนพนักงาน", "Staff registration"}, true};

}  // namespace

Trepsale::Trepsale(QWidget* parent) : RegisterReport(SETUP, parent) {}

}  // namespace crepSale
