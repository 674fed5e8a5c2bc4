#include "registries/cRef_Supply_Sql.h"

#include "core/myVar.h"
#include "platform/pascal.h"

namespace cRef_Supply_Sql {
QPointer<TRef_Supply_Sql> Ref_Supply_Sql;
}  // namespace cRef_Supply_Sql

namespace {

const QString INSERT_SUPPLY = QStringLiteral(
    " insert into supply\n"
    " (cust_no,cust_name,cust_add1,cust_add2, \n"
    " cust_add4,cust_zip,cust_tel,cust_fax,cust_cre,cust_disc,cust_group ) \n"
    " values \n"
    " (:pcust_no,:pcust_name,:pcust_add1,:pcust_add2,:pcust_add4,:pcust_zip, \n"
    " :pcust_tel,:pcust_fax,:pcust_cre,:pcust_disc,:pcust_group ) ");

const QString UPDATE_SUPPLY = QStringLiteral(
    " update supply \n"
    " set \n"
    " cust_no=:pcust_no,cust_name=:pcust_name,cust_add1=:pcust_add1, \n"
    " cust_add2=:pcust_add2,cust_add4=:pcust_add4,cust_zip=:pcust_zip, \n"
    " cust_tel=:pcust_tel,cust_fax=:pcust_fax,cust_cre=:pcust_cre, \n"
    " cust_disc=:pcust_disc,cust_group=:pcust_group \n"
    " where cust_no =:pocust_no ");

const QString NO_CODE = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");

RegisterSetup vendorSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from supply \n order by cust_no ");
    s.codeColumn = QStringLiteral("cust_no");
    s.nameColumn = QStringLiteral("cust_name");
    s.editReturnsToPlace = true;
    s.codeLookupSql = QStringLiteral(" Select cust_no from supply \n where cust_no =:m_cust_no ");
    s.codeLookupParam = QStringLiteral(":m_cust_no");
    s.deleteSql = QStringLiteral(" delete from supply \n where cust_no =:pcust_no ");
    s.deleteParam = QStringLiteral(":pcust_no");
    s.fixedSize = QSize(586, 364);
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_supply.mp4");
    s.pickerFlag = &myVar::M_SUPPLY_ADD;
    s.searchPanelAt = QPoint(72, 18);
    s.searchClosesOnEnter = true;
    s.gridColumns = {{QStringLiteral("cust_no"), 105}, {QStringLiteral("cust_name"), 252}};
    // A Lao screen keeps the Thai design captions, its Exit button included.
    s.exitCaption = {"SpeedButton2", "เลิก", "Exit", "เ&ลิก2"};
    s.pickerExitCaption = {"SpeedButton2", "กลับใช้ข้อมูลนี้", "Use selected", "เ&ลิก2"};
    // On a Thai screen the prompt reads "name" for both kinds of search.
    s.searchByCodePrompt = {"Label45", "ชื่อที่ต้องการค้นหา", "Search for ID."};
    s.searchByNamePrompt = {"Label45", "ชื่อที่ต้องการค้นหา", "Search for Name"};
    // Thai, English; a Lao screen shows the Thai.
    s.captions = {
        {"", " ทะเบียนผู้ขาย", "Vendor registration"},
        {"SpeedButton1", "เ&พิ่ม", "Add"},
        {"SpeedButton3", "แ&ก้ไข", "Edit"},
        {"SpeedButton4", "ล&บ", "Delete"},
        {"SpeedButton11", "Refresh", "Refresh"},
        {"SpeedButton6", "&ยกเลิก", "Cancel"},
        {"Button8", "บัน&ทึก", "Save"},
        {"DBEdit1Label", "รหัสผู้ขาย", "Customer Id."},
        {"DBEdit1Note", "( ไม่เกิน 5 หลัก )", "Max 5 digits"},
        {"DBEdit2Label", "ชื่อผู้ขาย", "Customer name"},
        {"DBEdit3Label", "ที่อยู่", "Address"},
        {"DBEdit6Label", "จังหวัด", "Province"},
        {"DBEdit11Label", "รหัสไปรษณีย์", "Post Code"},
        {"DBEdit9Label", "โทร.", "Tel."},
        {"DBEdit5Label", "FAX", "FAX"},
        {"DBComboBox1Label", "เครดิต", "Credit"},
        {"DBEdit7Label", "เกรด", "Grade"},
        {"DBEdit7Note", "( 1 หลัก )", "Max 1 digit"},
        {"RadioGroup1", "  ค้นหาโดย  ", "  Search by  "},
        {"RadioGroup1#0", "รหัส", "Id."},
        {"RadioGroup1#1", "ชื่อ", "Name"},
        {"DBGrid1#0", "รหัสผู้ขาย", "Vendor Id."},
        {"DBGrid1#1", "ชื่อผู้ขาย", "Vendor name"},
        {"BitBtn4", "OK", "OK"},
    };
    return s;
}

}  // namespace

TRef_Supply_Sql::TRef_Supply_Sql(QWidget* opener) : RegisterScreen(vendorSetup())
{
    setObjectName(QStringLiteral("Ref_Supply_Sql"));
    setOpener(opener);

    FieldGrid grid(RefPage);
    DBEdit1 = grid.edit("DBEdit1", 5);
    DBEdit2 = grid.edit("DBEdit2", 80);
    DBEdit3 = grid.edit("DBEdit3", 80);
    DBEdit4 = grid.edit("DBEdit4", 80);
    DBEdit6 = grid.edit("DBEdit6", 80);
    DBEdit11 = grid.edit("DBEdit11", 5);
    DBEdit9 = grid.edit("DBEdit9", 25);
    DBEdit5 = grid.edit("DBEdit5", 25);
    DBComboBox1 = new QComboBox(RefPage);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBEdit7 = grid.edit("DBEdit7", 1);
    // The discount is neither seen nor typed: it carries the stored value
    // through an edit, and what the picker hands over.
    DBEdit8 = grid.edit("DBEdit8", 5);
    DBEdit8->setEnabled(false);
    DBEdit8->hide();

    grid.addRow(DBEdit1, "DBEdit1Label", grid.label("DBEdit1Note"));
    grid.addRow(DBEdit2, "DBEdit2Label", BitBtn1);
    grid.addRow(DBEdit3, "DBEdit3Label");
    grid.addRow(DBEdit4, "");
    grid.addRow(DBEdit6, "DBEdit6Label");
    grid.addRow(DBEdit11, "DBEdit11Label");
    grid.addRow(DBEdit9, "DBEdit9Label");
    grid.addRow(DBEdit5, "DBEdit5Label");
    grid.addRow(DBComboBox1, "DBComboBox1Label");
    grid.addRow(DBEdit7, "DBEdit7Label", grid.label("DBEdit7Note"));
    grid.finish();

    setCodeField(DBEdit1);
    setCreditField(DBComboBox1);
    bindField(DBEdit1, QStringLiteral("cust_no"));
    bindField(DBEdit2, QStringLiteral("cust_name"));
    bindField(DBEdit3, QStringLiteral("cust_add1"));
    bindField(DBEdit4, QStringLiteral("cust_add2"));
    bindField(DBEdit6, QStringLiteral("cust_add4"));
    bindField(DBEdit11, QStringLiteral("cust_zip"));
    bindField(DBEdit9, QStringLiteral("cust_tel"));
    bindField(DBEdit5, QStringLiteral("cust_fax"));
    bindField(DBComboBox1, QStringLiteral("cust_cre"), Lock::Never);
    bindField(DBEdit8, QStringLiteral("cust_disc"), Lock::Never);
    bindField(DBEdit7, QStringLiteral("cust_group"));

    setEnterSequence({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit5,
                      DBComboBox1, DBEdit7});
    onLeave(DBEdit1, [this] { DBEdit1Exit(); });

    FormCreate();
}

void TRef_Supply_Sql::DBEdit1Exit()
{
    newCodeLeft();
}

bool TRef_Supply_Sql::validate()
{
    if (DBEdit1->text().isEmpty())
        return refuse(DBEdit1, NO_CODE);
    if (registers::entryIndex(creditEntries(), DBComboBox1->currentText()) < 0)
        return refuse(DBComboBox1, registers::BAD_CREDIT);
    return true;
}

void TRef_Supply_Sql::writeRow()
{
    if (DBEdit8->text().isEmpty())
        DBEdit8->setText(QStringLiteral("0"));
    QVariantMap params{
        {QStringLiteral(":pcust_no"), DBEdit1->text()},
        {QStringLiteral(":pcust_name"), DBEdit2->text()},
        {QStringLiteral(":pcust_add1"), DBEdit3->text()},
        {QStringLiteral(":pcust_add2"), DBEdit4->text()},
        {QStringLiteral(":pcust_add4"), DBEdit6->text()},
        {QStringLiteral(":pcust_zip"), DBEdit11->text()},
        {QStringLiteral(":pcust_tel"), DBEdit9->text()},
        {QStringLiteral(":pcust_fax"), DBEdit5->text()},
        {QStringLiteral(":pcust_cre"), DBComboBox1->currentText()},
        {QStringLiteral(":pcust_disc"), pascal::StrToFloat(DBEdit8->text())},
        {QStringLiteral(":pcust_group"), DBEdit7->text()},
    };
    if (MPROCESS == registers::ADD) {
        M_NO = DBEdit1->text();
        Database1.exec(INSERT_SUPPLY, params);
    } else {
        // M_NO is the code the vendor had when Edit was pressed.
        params.insert(QStringLiteral(":pocust_no"), M_NO);
        updateOneRow(UPDATE_SUPPLY, params);
    }
}

void TRef_Supply_Sql::addStarted()
{
    DBEdit8->setText(QStringLiteral("0"));
    DBEdit1->setFocus();
}

void TRef_Supply_Sql::pickerHandOver()
{
    // A vendor being added and not saved is not handed over, nor is an empty
    // list's blank row.
    auto* receiver = dynamic_cast<VendorReceiver*>(opener());
    if (!receiver || currentRow() < 0)
        return;
    receiver->takeVendor(cRef_Cust_Sql::pickCustomer(currentRecord(), creditEntries()));
}
