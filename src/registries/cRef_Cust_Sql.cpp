/*
 * Runs the customer register as a set of choices handed to RegisterScreen. customerSetup()
 * supplies the SQL, parameter names and captions, the constructor ties each edit field to a column
 * of customer, and the overrides add the checks, starting values and hand-over that are particular
 * to customers. A typed value travels from its field through readEntry() into a parameter of the
 * insert or update. The picker hand-over and the printed sheet work from the list's current
 * record, not from the typed fields.
 */
#include "registries/cRef_Cust_Sql.h"

#include "core/myVar.h"
#include "platform/report.h"


namespace cRef_Cust_Sql {
// A guarded pointer that does not own the window: it turns null by itself when the window is
// destroyed.
QPointer<TRef_Cust_Sql> Ref_Cust_Sql;
}  // namespace cRef_Cust_Sql

namespace {

// Columns and values are matched by position, so a column moved or added in the first list must be
// moved or added in the second as well. Each parameter is the column name with a p in front.
const QString INSERT_CUSTOMER = QStringLiteral(
    " insert into customer\n"
    " (cust_no,cust_name,cust_card,cust_add3,cust_add1,cust_add2, \n"
    " cust_add4,cust_zip,cust_tel,cust_fax,cust_email,cust_cre,cust_disc,cust_group,cust_com ) \n"
    " values \n"
    " (:pcust_no,:pcust_name,:pcust_card,:pcust_add3,:pcust_add1,:pcust_add2,:pcust_add4,:pcust_zip, \n"
    " :pcust_tel,:pcust_fax,:pcust_email,:pcust_cre,:pcust_disc,:pcust_group,:pcust_com ) ");

// The row is found by :pocust_no, the code before the edit, while :pcust_no is the value to write.
// The two stay separate parameters even though the code field is locked on this screen.
const QString UPDATE_CUSTOMER = QStringLiteral(
    " update customer \n"
    " set \n"
    " cust_no=:pcust_no,cust_name=:pcust_name,cust_card=:pcust_card,cust_add3=:pcust_add3,cust_add1=:pcust_add1, \n"
    " cust_add2=:pcust_add2,cust_add4=:pcust_add4,cust_zip=:pcust_zip, \n"
    " cust_tel=:pcust_tel,cust_fax=:pcust_fax,cust_email=:pcust_email,cust_cre=:pcust_cre, \n"
    " cust_disc=:pcust_disc,cust_group=:pcust_group,cust_com=:pcust_com \n"
    " where cust_no =:pocust_no ");

const QString NO_NAME = QStringLiteral("ไม่มีข้อมูลชื่อลูกค้า ... ");

// Called while the base class is being constructed, before this window's own fields exist, so it
// may use only constants, globals and free functions.
RegisterSetup customerSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from customer \n order by cust_no ");
    s.listByNameSql = QStringLiteral(" select * from customer \n order by cust_name ");
    s.codeColumn = QStringLiteral("cust_no");
    s.nameColumn = QStringLiteral("cust_name");
    s.startOnLastRow = true;
    s.insertSql = INSERT_CUSTOMER;
    s.updateSql = UPDATE_CUSTOMER;
    // Must be spelled exactly as the placeholder in the where clause of UPDATE_CUSTOMER.
    s.oldKeyParam = QStringLiteral(":pocust_no");
    // Inside the save's transaction, so the code is taken and written at once.
    s.newCode = cRef_Cust_Sql::GEN_LAST_CUST_NO;
    // A new customer starts without a standing discount; an edit keeps the
    // stored one (readEntry), which this screen does not show.
    s.fixedParams = {{QStringLiteral(":pcust_disc"), 0.0}};
    s.deleteSql = QStringLiteral(" delete from Customer \n where cust_no =:pcust_no ");
    s.deleteParam = QStringLiteral(":pcust_no");
    s.fixedSize = QSize(723, 599);
    s.showPrint = true;
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_cust.mp4");
    // The address is stored, not the value, so the flag can be read as it stands at the time of
    // use.
    s.pickerFlag = &myVar::M_CUST_ADD;
    s.searchPanelAt = QPoint(131, 206);
    s.searchCloseName = QStringLiteral("Button4");
    // Two columns are shown, but the list selects all of them: readEntry() and the hand-over need
    // others, such as cust_disc, from the same record.
    s.gridColumns = {{QStringLiteral("CUST_NO"), 105}, {QStringLiteral("CUST_NAME"), 252}};
    s.exitCaption = {"SpeedButton2", "เลิก", "Exit", "Exit"};
    s.pickerExitCaption = {"SpeedButton2", "กลับใช้ข้อมูลนี้", "Use selected", "Use selected"};
    s.searchByCodePrompt = {"Label45", "รหัสที่ต้องการค้นหา", "search for Id."};
    s.searchByNamePrompt = {"Label45", "ชื่อที่ต้องการค้นหา", "search for Name"};
    // Thai, English, Lao; a row without Lao text stays Thai on a Lao screen.
    s.captions = {
        {"", " ทะเบียนลูกค้า", "Customers / Tours registration", "ທະບຽນລູກຄ້າ"},
        {"SpeedButton1", "เ&พิ่ม", "Add", "ເພິ່ມ"},
        {"SpeedButton3", "แ&ก้ไข", "Edit", "ແກ້ໄຂ"},
        {"SpeedButton4", "ล&บ", "Delete", "ລົບ"},
        {"SpeedButton11", "Refresh", "Refresh", "Refresh"},
        {"SpeedButton6", "&ยกเลิก", "Cancel", "Cancel"},
        {"Button8", "บัน&ทึก", "Save", "Save"},
        {"SpeedButton9", "พิมพ์", "Envelope", "Envelope"},
        {"DBEdit1Label", "รหัสลูกค้า", "Customer Id.", "ລະຫັດລຼກຄ້າ"},
        {"DBEdit1Note", "( Auto 7 Digit)", "( Auto 7 Digit)", "( Auto 7 Digit)"},
        {"Edit1Label", "เลขประชาชน", "Id. Card / Passport", "Id. Card / Passport"},
        {"DBEdit10Label", "สัญชาติ", "Nation", "Nation"},
        {"DBEdit2Label", "ชื่อลูกค้า", "Customer name", "ຊື່ລຼກຄ້າ"},
        {"DBEdit3Label", "ที่อยู่", "Address", "ທີ່ຍຼ່"},
        {"DBEdit6Label", "จังหวัด", "Province", QString()},
        {"DBEdit11Label", "รหัสไปรษณีย์", "Post Code", QString()},
        {"DBEdit9Label", "โทร.", "Tel.", "Tel."},
        {"DBEdit5Label", "FAX.", "FAX.", "FAX."},
        {"DBEdit19Label", "Email", "Email", "Email"},
        {"DBComboBox1Label", "เครดิต", "Credit", "Credit"},
        {"DBEdit8Label", "คอมมิสชั่น %", "Commission %", "Commission %"},
        {"DBEdit7Label", "เกรด", "Grade", "Grade"},
        {"DBEdit7Note", "( 1 หลัก )", "Max 1 digit", "Max 1 digit"},
        {"RadioGroup1", "  ค้นหาโดย  ", "  Search by  "},
        {"RadioGroup1#0", "รหัส", "Id."},
        {"RadioGroup1#1", "ชื่อ", "Name"},
        {"DBGrid1#0", "รหัสลูกค้า", "Customer Id."},
        {"DBGrid1#1", "ชื่อลูกค้า", "Customer name"},
        {"Button4", "กลับ", "Close"},
    };
    return s;
}

}  // namespace

// declareFields() receives the addresses of the field pointers and fills them in. Whatever uses
// those pointers, such as setEnterStep() and FormCreate(), has to come after it.
TRef_Cust_Sql::TRef_Cust_Sql(QWidget* opener) : RegisterScreen(customerSetup())
{
    setObjectName(QStringLiteral("Ref_Cust_Sql"));
    setOpener(opener);

    namespace columnLength = cRef_Cust_Sql::columnLength;
    // The code is never typed; its field shows the eighth digit of a code
    // past 9999999. The ID card, the nationality and the credit term are
    // never locked: what is typed there in "normal" is not saved.
    declareFields(RefPage, {
        {&DBEdit1, "DBEdit1", 10, "DBEdit1Label", "cust_no", Value::Text, "DBEdit1Note", Lock::Always},
        {&Edit1, "Edit1", 13, "Edit1Label", "cust_card", Value::Text, nullptr, Lock::Never},
        // Reached by mouse; Enter there goes on to the address.
        {&DBEdit10, "DBEdit10", columnLength::address, "DBEdit10Label", "cust_add3", Value::Text, nullptr,
         Lock::Never, false},
        {&DBEdit2, "DBEdit2", columnLength::name, "DBEdit2Label", "cust_name", Value::Text, "BitBtn1"},
        {&DBEdit3, "DBEdit3", columnLength::address, "DBEdit3Label", "cust_add1"},
        {&DBEdit4, "DBEdit4", columnLength::address, "", "cust_add2"},
        {&DBEdit6, "DBEdit6", columnLength::address, "DBEdit6Label", "cust_add4"},
        {&DBEdit11, "DBEdit11", columnLength::zip, "DBEdit11Label", "cust_zip"},
        {&DBEdit9, "DBEdit9", columnLength::phone, "DBEdit9Label", "cust_tel"},
        {&DBEdit5, "DBEdit5", columnLength::fax, "DBEdit5Label", "cust_fax"},
        {&DBEdit19, "DBEdit19", columnLength::email, "DBEdit19Label", "cust_email"},
        {&DBComboBox1, "DBComboBox1", 0, "DBComboBox1Label", "cust_cre", Value::Text, nullptr, Lock::Never},
        {&DBEdit8, "DBEdit8", 5, "DBEdit8Label", "cust_com", Value::NumberOrZero},
        {&DBEdit7, "DBEdit7", 1, "DBEdit7Label", "cust_group", Value::Text, "DBEdit7Note"},
    });
    setEnterStep(DBEdit10, DBEdit3);

    FormCreate();
}

// The first rule that fails ends the check, so an entry with neither a name nor a listed credit
// term is refused for the name alone.
bool TRef_Cust_Sql::validate()
{
    if (DBEdit2->text().isEmpty())
        return refuse(DBEdit2, NO_NAME);
    if (!creditTermListed())
        return refuse(DBComboBox1, registers::BAD_CREDIT);
    return true;
}

// AUTO is only a display text: the real code is drawn through newCode during the save. The focus
// goes to the name because the code field is locked in every mode.
void TRef_Cust_Sql::addStarted()
{
    DBEdit1->setText(QStringLiteral("AUTO"));
    DBEdit8->setText(QStringLiteral("0"));
    DBEdit2->setFocus();
}

void TRef_Cust_Sql::editStarted()
{
    DBEdit2->setFocus();
}

// The cast finds out at run time whether the opener can take a customer. It gives null when there
// is no opener or when the opener is another kind of window, and then nothing is handed over.
void TRef_Cust_Sql::pickerHandOver()
{
    // A customer being added and not saved is not handed over, nor is an
    // empty list's blank row.
    auto* receiver = dynamic_cast<CustomerReceiver*>(opener());
    if (!receiver || currentRow() < 0)
        return;
    receiver->takeCustomer(cRef_Cust_Sql::pickCustomer(currentRecord(), creditEntries()));
}

// The base reads the declared fields and this adds the discount for an edit; an added customer
// gets 0.0 from fixedParams instead. For example, a discount loaded as 5 and changed to 8
// elsewhere before the save stays 8, because the entry still says 5 as loaded.
registers::RegisterEntry TRef_Cust_Sql::readEntry()
{
    registers::RegisterEntry entry = RegisterScreen::readEntry();
    // The standing discount is no field here: left as loaded, the save
    // writes what the row holds as it runs, so the next check-in still
    // takes it.
    if (entry.mode == Mode::Edit)
        entry.values.push_back({QStringLiteral("cust_disc"), entry.loaded.value(QStringLiteral("cust_disc")).toString()});
    return entry;
}

// The sheet is laid out first, since the preview shows whatever RLReport1 holds. If the layout
// throws, no preview opens.
void TRef_Cust_Sql::SpeedButton9Click()
{
    RLReport1BeforePrint();
    report::preview(RLReport1, this);
}

// Each print replaces the whole report, so the current row, language and path are read afresh. The
// assignment comes after both calls have returned, so an exception leaves the previous sheet in
// place.
void TRef_Cust_Sql::RLReport1BeforePrint()
{
    RLReport1 = cRef_Cust_Sql::customerSheetReport(
        cRef_Cust_Sql::customerSheet(currentRecord(), myVar::M_LANGQUE, myVar::M_PATH));
}
