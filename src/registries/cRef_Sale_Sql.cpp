/*
 * Sets up the staff register on the shared base, mostly as data: staffSetup() supplies the SQL,
 * captions and search settings, and the constructor ties each input field to a column of `sale`.
 * The base runs the screen and reaches this class through its overrides: addStarted() gives
 * starting values, validate() can stop a save, and pickerHandOver() passes the person to the
 * opener. Column names in the field table and placeholders in the SQL have to stay in step.
 */
#include "registries/cRef_Sale_Sql.h"

#include "core/myVar.h"

namespace cRef_Sale_Sql {
// Assigned by the code that opens the window, not by the constructor. It turns null by itself once
// the window is destroyed, so test it before use.
QPointer<TRef_Sale_Sql> Ref_Sale_Sql;
}  // namespace cRef_Sale_Sql

namespace {

const QString INSERT_SALE = QStringLiteral(
    " insert into sale\n"
    " (sale_no,sale_name,sale_add1,sale_add2, \n"
    " sale_add4,sale_zip,sale_tel,salary,sale_com ) \n"
    " values \n"
    " (:psale_no,:psale_name,:psale_add1,:psale_add2,:psale_add4,:psale_zip, \n"
    " :psale_tel,:psalary,:psale_com ) ");

// The code itself can be changed, so the row is found by the old code under its own placeholder.
// Renaming A01 to A02 needs :psale_no = A02 and :posale_no = A01; with one placeholder for both,
// no row would match.
const QString UPDATE_SALE = QStringLiteral(
    " update sale \n"
    " set \n"
    " sale_no=:psale_no,sale_name=:psale_name,sale_add1=:psale_add1, \n"
    " sale_add2=:psale_add2,sale_add4=:psale_add4,sale_zip=:psale_zip, \n"
    " sale_tel=:psale_tel,salary=:psalary, \n"
    " sale_com=:psale_com \n"
    " where sale_no =:posale_no ");

const QString NO_CODE = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");

// A free function, because its result goes to the base constructor before any member of this class
// exists.
RegisterSetup staffSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from sale \n order by sale_no ");
    s.codeColumn = QStringLiteral("sale_no");
    s.nameColumn = QStringLiteral("sale_name");
    s.editReturnsToPlace = true;
    s.codeLookupSql = QStringLiteral(" Select sale_no from sale \n where sale_no =:m_cust_no ");
    s.codeLookupParam = QStringLiteral(":m_cust_no");
    s.insertSql = INSERT_SALE;
    s.updateSql = UPDATE_SALE;
    s.oldKeyParam = QStringLiteral(":posale_no");
    s.deleteSql = QStringLiteral(" delete from sale \n where sale_no =:psale_no ");
    s.deleteParam = QStringLiteral(":psale_no");
    s.fixedSize = QSize(586, 364);
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_sale.mp4");
    s.pickerFlag = &myVar::M_SALE_ADD;
    s.pickerFlagResets = false;
    s.searchPanelAt = QPoint(90, 18);
    s.searchClosesOnEnter = true;
    // The order here decides the headings: DBGrid1#0 in the captions belongs to sale_no, DBGrid1#1
    // to sale_name.
    s.gridColumns = {{QStringLiteral("sale_no"), 105}, {QStringLiteral("sale_name"), 270}};
    s.exitCaption = {"SpeedButton2", "เลิก", "Exit", "ເລຶກ"};
    s.pickerExitCaption = {"SpeedButton2", "กลับใช้ข้อมูลนี้", "Use selected", "ກລິບ ໃໍ້ຊ້ອມຼລນີ້"};
    s.searchByCodePrompt = {"Label45", "รหัสที่ต้องการค้นหา", "search for Id."};
    s.searchByNamePrompt = {"Label45", "ชื่อที่ต้องการค้นหา", "search for Name"};
    // Thai, English, Lao; the search panel keeps its Thai captions on a Lao
    // screen.
    s.captions = {
        {"", " ทะเบียนพนักงาน", "Staff registration", "ອ້າງອຶງ ພນິກງານ"},
        {"SpeedButton1", "เ&พิ่ม", "Add", "ເພຶ່ມ"},
        {"SpeedButton3", "แ&ก้ไข", "Edit", "ແກ້ໄຊ"},
        {"SpeedButton4", "ล&บ", "Delete", "ລບ"},
        {"SpeedButton11", "Refresh", "Refresh", "Refresh"},
        {"SpeedButton6", "&ยกเลิก", "Cancel", "ຍກເລຶກ"},
        {"Button8", "บันทึก", "Save", "ບິນທຄກ"},
        {"Label2", "รหัสพนักงาน", "Staff Id.", "ຮຫິສ."},
        {"Label1", "( ไม่เกิน 5 หลัก )", "Max 5 digits", "Max 5 digits"},
        {"Label17", "ชื่อพนักงาน", "Staff name", "ໍື່ອ ພນິກງານ"},
        {"Label3", "ที่อยู่", "Address", "ທີ່ຍູ່"},
        {"Label11", "จังหวัด", "Province", "ຂິງຫວິດ"},
        {"Label12", "รหัสไปรษณีย์", "Post Code", "ຫຮິສ ປຣ,"},
        {"Label6", "โทร.", "Tel.", "Tel."},
        {"Label8", "เงินเดือน", "Salary", "ເງຶນເຕືອນ"},
        {"Label7", "อัตราคอมมิสชั่น %", "Commission %", "Commission %"},
        {"RadioGroup1", "  ค้นหาโดย  ", "  Search by  "},
        {"RadioGroup1#0", "รหัส", "Id."},
        {"RadioGroup1#1", "ชื่อ", "Name"},
        {"DBGrid1#0", "รหัสพนักงาน", "Staff Id."},
        {"DBGrid1#1", "ชื่อพนักงาน", "Staff name"},
        {"BitBtn4", "OK", "Close"},
    };
    return s;
}

}  // namespace

TRef_Sale_Sql::TRef_Sale_Sql(QWidget* opener) : RegisterScreen(staffSetup())
{
    setObjectName(QStringLiteral("Ref_Sale_Sql"));
    setOpener(opener);

    // An empty salary or commission is no number: the save fails.
    declareFields(RefPage, {
        {&DBEdit1, "DBEdit1", 5, "Label2", "sale_no", Value::Text, "Label1"},
        {&DBEdit2, "DBEdit2", 80, "Label17", "sale_name", Value::Text, "BitBtn1"},
        {&DBEdit3, "DBEdit3", 80, "Label3", "sale_add1"},
        {&DBEdit4, "DBEdit4", 80, "", "sale_add2"},
        {&DBEdit6, "DBEdit6", 80, "Label11", "sale_add4"},
        {&DBEdit11, "DBEdit11", 5, "Label12", "sale_zip"},
        {&DBEdit9, "DBEdit9", 25, "Label6", "sale_tel"},
        {&DBEdit8, "DBEdit8", 15, "Label8", "salary", Value::Number},
        {&DBEdit7, "DBEdit7", 5, "Label7", "sale_com", Value::Number},
    });
    onLeave(DBEdit1, [this] { DBEdit1Exit(); });

    // Comes last because the fields exist only after declareFields() has filled the member
    // pointers. It is called here and not left to the base constructor, where virtual calls would
    // not yet reach this class's overrides.
    FormCreate();
}

void TRef_Sale_Sql::DBEdit1Exit()
{
    newCodeLeft();
}

bool TRef_Sale_Sql::validate()
{
    if (DBEdit1->text().isEmpty())
        return refuse(DBEdit1, NO_CODE);
    return true;
}

// Salary and commission are bound as Value::Number, which takes no empty text. Starting both at 0
// lets a new person be saved with those two fields untouched.
void TRef_Sale_Sql::addStarted()
{
    DBEdit8->setText(QStringLiteral("0"));
    DBEdit7->setText(QStringLiteral("0"));
    DBEdit1->setFocus();
}

// The cast gives null when there is no opener or it is no StaffReceiver, and then nothing is
// handed over.
void TRef_Sale_Sql::pickerHandOver()
{
    // The fields' texts, in every mode: what the list shows, or what was typed.
    if (auto* receiver = dynamic_cast<StaffReceiver*>(opener()))
        receiver->takeStaff(cRef_Sale_Sql::pickStaff(DBEdit1->text(), DBEdit2->text()));
}
