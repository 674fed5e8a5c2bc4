/*
 * Describes the customer register as constant tables: row fields, search choices, sort clauses,
 * print columns and grid columns. KIND gathers what the statement and the print-out need, SETUP
 * adds the grid and the screen title, and the constructor hands SETUP to RegisterReport, which
 * does the work. The tables refer to one another by name, so each must stay above the one that
 * uses it.
 */
#include "reports/crepcust.h"

namespace crepcust {

QPointer<Trepcust> repcust;

namespace {

using reports::Field;
using reports::Match;
using report::Align;

// The flagged last entry is the joined address, calculated for the print-out and not a column of
// customer.
const Field FIELDS[] = {
    {"cust_no"}, {"cust_flag"}, {"cust_head"}, {"cust_name"}, {"cust_card"}, {"cust_birth"},
    {"cust_attn"}, {"cust_add1"}, {"cust_add2"}, {"cust_add3"}, {"cust_add4"}, {"cust_add5"},
    {"cust_zip"}, {"cust_tel"}, {"cust_fax"}, {"cust_email"}, {"cust_cre"}, {"cust_disc"},
    {"cust_com"}, {"cust_group"}, {"cust_favorite"}, {reports::ADDRESS_FIELD, true},
};

// The Thai texts carry their own numbers, so moving or inserting a row means renumbering them.
// Province searches cust_add4, the column the grid heads as Province. The last row names no column
// because Match::All filters on nothing.
const reports::SearchChoice CHOICES[] = {
    {"cust_name", Match::Whole, {"1. ชื่อ", "Customer name"}, "ชื่อ ที่ต้องการค้นหา"},
    {"cust_name", Match::Part, {"2. ส่วนของชื่อ", "Part of Name"}, "ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา"},
    {"cust_no", Match::Whole, {"3. รหัส", "Customer Id."}, "รหัส ที่ต้องการค้นหา"},
    {"cust_no", Match::Part, {"4. ส่วนของรหัส", "Part of No"}, "ส่วนหนึ่งของรหัส ที่ต้องการค้นหา"},
    {"cust_group", Match::Whole, {"5. กลุ่ม", "Group"}, "กลุ่ม ที่ต้องการค้นหา"},
    {"cust_add4", Match::Part, {"6. ส่วนของจังหวัด", "Province"}, "ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา"},
    {"", Match::All, {"7. ทั้งหมด", "All"}, "ทั้งหมด"},
};

const reports::SortChoice SORTS[] = {
    {" order by  Cust_Name ", {"ชื่อ", "Customer name"}},
    {" order by  Cust_No ", {"รหัส", "Customer Id."}},
    {" order by  Cust_Group ", {"กลุ่ม", "Group"}},
};

// The numbers are start and width: the name starts at 19 and is 40 wide, so it ends at 59 and the
// group can start at 60.
const reports::ColumnText PRINT_COLUMNS[] = {
    {0, 18, "cust_no", "", Align::Left, {"รหัสลูกค้า"}},
    {19, 40, "cust_name", "", Align::Left, {"ชื่อลูกค้า"}},
    {60, 9, "cust_group", "", Align::Center, {"กลุ่ม"}},
    {70, 11, "cust_cre", "", Align::Left, {"เครดิต"}},
    {82, 14, "cust_disc", "#,##0.00", Align::Right, {"ส่วนลด %"}},
    {98, 92, reports::ADDRESS_FIELD, "", Align::Left, {"ที่อยู่"}},
};

// The address parts leave out cust_add3 and cust_add5, though both are among FIELDS.
const reports::RegisterKind KIND = {
    " select * from customer ", FIELDS, CHOICES, SORTS,
    {"cust_add1", "cust_add2", "cust_add4", "cust_zip", "cust_tel", "cust_fax"},
    PRINT_COLUMNS, "Customers",
};

// Values are positional, so a row that sets an alignment must also spell out the format and the
// flag before it.
const reports::GridColumn COLUMNS[] = {
    {"cust_no", {"รหัสลูกค้า", "Customer Id."}},
    {"cust_name", {"ชื่อลูกค้า", "Customer name"}},
    {"cust_group", {"กลุ่ม", "Group"}, "", true, Qt::AlignHCenter},
    {"cust_add1", {"ที่อยู่", "Address"}},
    {"cust_add2", {"ตำบล  / อำเภอ", "Address 1"}},
    {"cust_add4", {"จังหวัด", "Province"}},
    {"cust_zip", {"รหัสไปรษณีย์", "Zip"}},
    {"cust_tel", {"โทร.", "Tel"}},
    {"cust_fax", {"แฟกซ์", "Fax"}},
    {"cust_email", {"E-mail", "Email"}},
    {"cust_cre", {"เครดิต", "Credit"}, "", true, Qt::AlignRight},
    {"cust_disc", {" ส่วนลด %", "Discount %"}},
};

const reports::RegisterReportSetup SETUP = {
    &KIND, COLUMNS, {" ทะเบียนลูกค้า", " Report Customer / Member"}, true};

}  // namespace

Trepcust::Trepcust(QWidget* parent) : RegisterReport(SETUP, parent) {}

}  // namespace crepcust
