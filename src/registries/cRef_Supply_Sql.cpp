/*
 * Sets up the vendor register on the shared base: vendorSetup() describes the table `supply` and
 * the screen's texts, and the constructor binds the fields to its columns. Besides the code, a
 * save here also depends on the credit term, which must be one of the listed entries. The discount
 * travels through a hidden field, so it takes part in each insert and update although the user
 * never sees it. In picker mode the opener gets the vendor from the list's current record, not
 * from the field texts.
 */
#include "registries/cRef_Supply_Sql.h"

#include "core/myVar.h"

namespace cRef_Supply_Sql {
QPointer<TRef_Supply_Sql> Ref_Supply_Sql;
}  // namespace cRef_Supply_Sql

namespace {

// Columns and placeholders pair up by position, eleven of each: cust_disc is tenth in both lists
// and cust_group eleventh. A new column needs a place in both, in the update below and in the
// constructor's field table.
const QString INSERT_SUPPLY = QStringLiteral(
    " insert into supply\n"
    " (cust_no,cust_name,cust_add1,cust_add2, \n"
    " cust_add4,cust_zip,cust_tel,cust_fax,cust_cre,cust_disc,cust_group ) \n"
    " values \n"
    " (:pcust_no,:pcust_name,:pcust_add1,:pcust_add2,:pcust_add4,:pcust_zip, \n"
    " :pcust_tel,:pcust_fax,:pcust_cre,:pcust_disc,:pcust_group ) ");

// Writes all the columns, changed or not, so each field must hold the stored value before a save.
// The old code in :pocust_no finds the row, since cust_no may itself be changing.
const QString UPDATE_SUPPLY = QStringLiteral(
    " update supply \n"
    " set \n"
    " cust_no=:pcust_no,cust_name=:pcust_name,cust_add1=:pcust_add1, \n"
    " cust_add2=:pcust_add2,cust_add4=:pcust_add4,cust_zip=:pcust_zip, \n"
    " cust_tel=:pcust_tel,cust_fax=:pcust_fax,cust_cre=:pcust_cre, \n"
    " cust_disc=:pcust_disc,cust_group=:pcust_group \n"
    " where cust_no =:pocust_no ");

const QString NO_CODE = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");

// The names in the captions, such as DBEdit1Label and DBEdit1Note, are the ones the constructor
// gives in declareFields(); rename them in both places.
RegisterSetup vendorSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from supply \n order by cust_no ");
    s.codeColumn = QStringLiteral("cust_no");
    s.nameColumn = QStringLiteral("cust_name");
    s.editReturnsToPlace = true;
    s.codeLookupSql = QStringLiteral(" Select cust_no from supply \n where cust_no =:m_cust_no ");
    s.codeLookupParam = QStringLiteral(":m_cust_no");
    s.insertSql = INSERT_SUPPLY;
    s.updateSql = UPDATE_SUPPLY;
    s.oldKeyParam = QStringLiteral(":pocust_no");
    s.deleteSql = QStringLiteral(" delete from supply \n where cust_no =:pcust_no ");
    s.deleteParam = QStringLiteral(":pcust_no");
    s.fixedSize = QSize(586, 364);
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_supply.mp4");
    // Holds the global's address, not a copy of its value, so the opener has to set the flag as
    // well as pass itself to the constructor.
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

    // The discount is neither seen nor typed: it carries the stored value
    // through an edit, and what the picker hands over.
    declareFields(RefPage, {
        {&DBEdit1, "DBEdit1", 5, "DBEdit1Label", "cust_no", Value::Text, "DBEdit1Note"},
        {&DBEdit2, "DBEdit2", 80, "DBEdit2Label", "cust_name", Value::Text, "BitBtn1"},
        {&DBEdit3, "DBEdit3", 80, "DBEdit3Label", "cust_add1"},
        {&DBEdit4, "DBEdit4", 80, "", "cust_add2"},
        {&DBEdit6, "DBEdit6", 80, "DBEdit6Label", "cust_add4"},
        {&DBEdit11, "DBEdit11", 5, "DBEdit11Label", "cust_zip"},
        {&DBEdit9, "DBEdit9", 25, "DBEdit9Label", "cust_tel"},
        {&DBEdit5, "DBEdit5", 25, "DBEdit5Label", "cust_fax"},
        {&DBComboBox1, "DBComboBox1", 0, "DBComboBox1Label", "cust_cre", Value::Text, nullptr, Lock::Never},
        {&DBEdit7, "DBEdit7", 1, "DBEdit7Label", "cust_group", Value::Text, "DBEdit7Note"},
        {&DBEdit8, "DBEdit8", 5, nullptr, "cust_disc", Value::NumberOrZero, nullptr, Lock::Never, false},
    });
    // Disabling keeps the user out but not the program: setText() and text() still work. A stored
    // discount of 2.5 can thus be loaded here and written back as 2.5 through :pcust_disc.
    DBEdit8->setEnabled(false);

    onLeave(DBEdit1, [this] { DBEdit1Exit(); });

    FormCreate();
}

void TRef_Supply_Sql::DBEdit1Exit()
{
    newCodeLeft();
}

// The checks run in order and the first failure ends them, so one message shows at a time: with no
// code and an unlisted term, the user is told about the code first.
bool TRef_Supply_Sql::validate()
{
    if (DBEdit1->text().isEmpty())
        return refuse(DBEdit1, NO_CODE);
    if (!creditTermListed())
        return refuse(DBComboBox1, registers::BAD_CREDIT);
    return true;
}

// The user cannot reach the discount field, so a new vendor's discount has to be set here. The 0
// replaces whatever the field held from the vendor shown before.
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
    // The row test has to precede currentRecord(), which needs a row to read. A null receiver
    // means there is no opener or that it does not take vendors.
    if (!receiver || currentRow() < 0)
        return;
    // The credit entries go along because the opener sets its own credit list by index, so the
    // term's text must be matched to a position.
    receiver->takeVendor(cRef_Cust_Sql::pickCustomer(currentRecord(), creditEntries()));
}
