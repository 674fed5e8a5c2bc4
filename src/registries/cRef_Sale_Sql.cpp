#include "registries/cRef_Sale_Sql.h"

#include "core/myVar.h"
#include "platform/pascal.h"

namespace cRef_Sale_Sql {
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

const QString UPDATE_SALE = QStringLiteral(
    " update sale \n"
    " set \n"
    " sale_no=:psale_no,sale_name=:psale_name,sale_add1=:psale_add1, \n"
    " sale_add2=:psale_add2,sale_add4=:psale_add4,sale_zip=:psale_zip, \n"
    " sale_tel=:psale_tel,salary=:psalary, \n"
    " sale_com=:psale_com \n"
    " where sale_no =:posale_no ");

const QString NO_CODE = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");

RegisterSetup staffSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from sale \n order by sale_no ");
    s.codeColumn = QStringLiteral("sale_no");
    s.nameColumn = QStringLiteral("sale_name");
    s.editReturnsToPlace = true;
    s.codeLookupSql = QStringLiteral(" Select sale_no from sale \n where sale_no =:m_cust_no ");
    s.codeLookupParam = QStringLiteral(":m_cust_no");
    s.deleteSql = QStringLiteral(" delete from sale \n where sale_no =:psale_no ");
    s.deleteParam = QStringLiteral(":psale_no");
    s.fixedSize = QSize(586, 364);
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_sale.mp4");
    s.pickerFlag = &myVar::M_SALE_ADD;
    s.pickerFlagResets = false;
    s.searchPanelAt = QPoint(90, 18);
    s.searchClosesOnEnter = true;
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

    FieldGrid grid(RefPage);
    DBEdit1 = grid.edit("DBEdit1", 5);
    DBEdit2 = grid.edit("DBEdit2", 80);
    DBEdit3 = grid.edit("DBEdit3", 80);
    DBEdit4 = grid.edit("DBEdit4", 80);
    DBEdit6 = grid.edit("DBEdit6", 80);
    DBEdit11 = grid.edit("DBEdit11", 5);
    DBEdit9 = grid.edit("DBEdit9", 25);
    DBEdit8 = grid.edit("DBEdit8", 15);
    DBEdit7 = grid.edit("DBEdit7", 5);

    grid.addRow(DBEdit1, "Label2", grid.label("Label1"));
    grid.addRow(DBEdit2, "Label17", BitBtn1);
    grid.addRow(DBEdit3, "Label3");
    grid.addRow(DBEdit4, "");
    grid.addRow(DBEdit6, "Label11");
    grid.addRow(DBEdit11, "Label12");
    grid.addRow(DBEdit9, "Label6");
    grid.addRow(DBEdit8, "Label8");
    grid.addRow(DBEdit7, "Label7");
    grid.finish();

    setCodeField(DBEdit1);
    bindField(DBEdit1, QStringLiteral("sale_no"));
    bindField(DBEdit2, QStringLiteral("sale_name"));
    bindField(DBEdit3, QStringLiteral("sale_add1"));
    bindField(DBEdit4, QStringLiteral("sale_add2"));
    bindField(DBEdit6, QStringLiteral("sale_add4"));
    bindField(DBEdit11, QStringLiteral("sale_zip"));
    bindField(DBEdit9, QStringLiteral("sale_tel"));
    bindField(DBEdit8, QStringLiteral("salary"));
    bindField(DBEdit7, QStringLiteral("sale_com"));

    setEnterSequence({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit8,
                      DBEdit7});
    onLeave(DBEdit1, [this] { DBEdit1Exit(); });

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

void TRef_Sale_Sql::writeRow()
{
    // An empty salary or commission is no number: the save fails.
    QVariantMap params{
        {QStringLiteral(":psale_no"), DBEdit1->text()},
        {QStringLiteral(":psale_name"), DBEdit2->text()},
        {QStringLiteral(":psale_add1"), DBEdit3->text()},
        {QStringLiteral(":psale_add2"), DBEdit4->text()},
        {QStringLiteral(":psale_add4"), DBEdit6->text()},
        {QStringLiteral(":psale_zip"), DBEdit11->text()},
        {QStringLiteral(":psale_tel"), DBEdit9->text()},
        {QStringLiteral(":psalary"), pascal::StrToFloat(DBEdit8->text())},
        {QStringLiteral(":psale_com"), pascal::StrToFloat(DBEdit7->text())},
    };
    if (MPROCESS == registers::ADD) {
        M_NO = DBEdit1->text();
        Database1.exec(INSERT_SALE, params);
    } else {
        // M_NO is the code the staff member had when Edit was pressed.
        params.insert(QStringLiteral(":posale_no"), M_NO);
        updateOneRow(UPDATE_SALE, params);
    }
}

void TRef_Sale_Sql::addStarted()
{
    DBEdit8->setText(QStringLiteral("0"));
    DBEdit7->setText(QStringLiteral("0"));
    DBEdit1->setFocus();
}

void TRef_Sale_Sql::pickerHandOver()
{
    // The fields' texts, in every mode: what the list shows, or what was typed.
    if (auto* receiver = dynamic_cast<StaffReceiver*>(opener()))
        receiver->takeStaff(cRef_Sale_Sql::pickStaff(DBEdit1->text(), DBEdit2->text()));
}
