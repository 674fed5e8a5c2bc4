#include "registries/cRef_Broker.h"


#include <QHeaderView>

namespace cRef_Broker {
QPointer<TRef_Broker> Ref_Broker;
}  // namespace cRef_Broker

namespace {

const QString INSERT_BROKER = QStringLiteral(
    " insert into Broker\n"
    " (broker_no,broker_name,broker_add1,broker_add2, \n"
    " broker_add4,broker_zip,broker_tel,broker_fax,broker_com ) \n"
    " values \n"
    " (:pbroker_no,:pbroker_name,:pbroker_add1,:pbroker_add2,:pbroker_add4,:pbroker_zip, \n"
    " :pbroker_tel,:pbroker_fax,:pbroker_com ) ");

// The row is found by its stored code exactly, blanks included.
const QString UPDATE_BROKER = QStringLiteral(
    " update broker \n"
    " set \n"
    " broker_no=:pbroker_no,broker_name=:pbroker_name,broker_add1=:pbroker_add1, \n"
    " broker_add2=:pbroker_add2,broker_add4=:pbroker_add4,broker_zip=:pbroker_zip, \n"
    " broker_tel=:pbroker_tel,broker_fax=:pbroker_fax, \n"
    " broker_com=:pbroker_com \n"
    " where broker_no =:pold_broker_no ");

const QString NO_CODE = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");

RegisterSetup agentSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from Broker \n order by Broker_no ");
    s.codeColumn = QStringLiteral("broker_no");
    s.nameColumn = QStringLiteral("broker_name");
    s.codeLookupSql = QStringLiteral(" Select broker_no from broker \n where broker_no =:m_cust_no ");
    s.codeLookupParam = QStringLiteral(":m_cust_no");
    s.insertSql = INSERT_BROKER;
    s.updateSql = UPDATE_BROKER;
    // The stored code of the row at which Edit was pressed, exactly; after a
    // code change no row has it and the list goes to its first row.
    s.oldKeyParam = QStringLiteral(":pold_broker_no");
    s.deleteSql = QStringLiteral(" delete from Broker \n where Broker_no =:p_no ");
    s.deleteParam = QStringLiteral(":p_no");
    s.deleteQuestionEnglish = QStringLiteral("Confirm Delete ?");
    s.fixedSize = QSize(586, 364);
    // The envelope button is shown and does nothing.
    s.showPrint = true;
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_sale.mp4");
    s.searchPanelAt = QPoint(90, 18);
    s.searchClosesOnEnter = true;
    // Every column of the list; the first two titled, the others by name.
    s.gridColumns = {{"broker_no", 70},   {"broker_name", 160}, {"broker_add1"},
                     {"broker_add2"},     {"broker_add4"},      {"broker_zip"},
                     {"broker_tel"},      {"broker_fax"},       {"broker_email"},
                     {"broker_com"}};
    s.exitCaption = {"SpeedButton2", "เ&ลิก", "Exit"};
    // A Lao screen keeps the prompt that opening the panel wrote.
    s.searchByCodePrompt = {"Label45", "รหัสที่ต้องการค้นหา", "Search for ID.", "search for"};
    s.searchByNamePrompt = {"Label45", "ชื่อที่ต้องการค้นหา", "Search for Name", "search for"};
    // Thai and English; a Lao screen shows the Thai. The search panel is
    // English on every screen.
    s.captions = {
        {"", " ทะเบียนตัวแทน", "Agency Registration"},
        {"SpeedButton1", "เ&พิ่ม", "Add"},
        {"SpeedButton3", "แ&ก้ไข", "Edit"},
        {"SpeedButton4", "ล&บ", "Delete"},
        {"SpeedButton11", "Refresh", "Refresh"},
        {"SpeedButton6", "&ยกเลิก", "Cancel"},
        {"Button8", "บันทึก", "Save"},
        {"SpeedButton9", "ซอง จม.", "Envelope"},
        {"Label2", "รหัสตัวแทน", "Agent Id."},
        {"Label4", "max 6 digit", "max 6 digit"},
        {"Label17", "ชื่อตัวแทน", "Agent name"},
        {"Label3", "ที่อยู่", "Address"},
        {"Label11", "จังหวัด", "Province"},
        {"Label12", "รหัสไปรษณีย์", "Post code"},
        {"Label6", "โทร.", "Tel."},
        {"Label8", "Fax", "Fax."},
        {"Label7", "อัตราคอมมิสชั่น %", "Commission %"},
        {"RadioGroup1", "  Search by  ", "  Search by  "},
        {"RadioGroup1#0", "Id.", "Id."},
        {"RadioGroup1#1", "Name", "Name"},
        {"DBGrid1#0", "Id.", "Id."},
        {"DBGrid1#1", "name", "name"},
        {"BitBtn4", "OK", "OK"},
    };
    return s;
}

}  // namespace

TRef_Broker::TRef_Broker() : RegisterScreen(agentSetup())
{
    setObjectName(QStringLiteral("Ref_Broker"));

    // An empty commission is no number: the save fails. The fax is text.
    declareFields(RefPage, {
        {&DBEdit1, "DBEdit1", 6, "Label2", "broker_no", Value::Text, "Label4"},
        {&DBEdit2, "DBEdit2", 80, "Label17", "broker_name", Value::Text, "BitBtn1"},
        {&DBEdit3, "DBEdit3", 80, "Label3", "broker_add1"},
        {&DBEdit4, "DBEdit4", 80, "", "broker_add2"},
        {&DBEdit6, "DBEdit6", 80, "Label11", "broker_add4"},
        {&DBEdit11, "DBEdit11", 5, "Label12", "broker_zip"},
        {&DBEdit9, "DBEdit9", 25, "Label6", "broker_tel"},
        {&DBEdit8, "DBEdit8", 15, "Label8", "broker_fax"},
        {&DBEdit7, "DBEdit7", 5, "Label7", "broker_com", Value::Number},
    });
    onLeave(DBEdit1, [this] { DBEdit1Exit(); });

    FormCreate();
}

void TRef_Broker::DBEdit1Exit()
{
    newCodeLeft();
}

bool TRef_Broker::validate()
{
    if (DBEdit1->text().isEmpty())
        return refuse(DBEdit1, NO_CODE);
    return true;
}

void TRef_Broker::addStarted()
{
    DBEdit8->setText(QStringLiteral("0"));
    DBEdit7->setText(QStringLiteral("0"));
    DBEdit1->setFocus();
}
