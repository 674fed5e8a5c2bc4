#include "registries/cRef_Broker.h"

#include "platform/pascal.h"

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

    FieldGrid grid(RefPage);
    DBEdit1 = grid.edit("DBEdit1", 6);
    DBEdit2 = grid.edit("DBEdit2", 80);
    DBEdit3 = grid.edit("DBEdit3", 80);
    DBEdit4 = grid.edit("DBEdit4", 80);
    DBEdit6 = grid.edit("DBEdit6", 80);
    DBEdit11 = grid.edit("DBEdit11", 5);
    DBEdit9 = grid.edit("DBEdit9", 25);
    DBEdit8 = grid.edit("DBEdit8", 15);
    DBEdit7 = grid.edit("DBEdit7", 5);

    grid.addRow(DBEdit1, "Label2", grid.label("Label4"));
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
    bindField(DBEdit1, QStringLiteral("broker_no"));
    bindField(DBEdit2, QStringLiteral("broker_name"));
    bindField(DBEdit3, QStringLiteral("broker_add1"));
    bindField(DBEdit4, QStringLiteral("broker_add2"));
    bindField(DBEdit6, QStringLiteral("broker_add4"));
    bindField(DBEdit11, QStringLiteral("broker_zip"));
    bindField(DBEdit9, QStringLiteral("broker_tel"));
    bindField(DBEdit8, QStringLiteral("broker_fax"));
    bindField(DBEdit7, QStringLiteral("broker_com"));

    setEnterSequence({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit8,
                      DBEdit7});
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

void TRef_Broker::writeRow()
{
    // An empty commission is no number: the save fails.
    QVariantMap params{
        {QStringLiteral(":pbroker_no"), DBEdit1->text()},
        {QStringLiteral(":pbroker_name"), DBEdit2->text()},
        {QStringLiteral(":pbroker_add1"), DBEdit3->text()},
        {QStringLiteral(":pbroker_add2"), DBEdit4->text()},
        {QStringLiteral(":pbroker_add4"), DBEdit6->text()},
        {QStringLiteral(":pbroker_zip"), DBEdit11->text()},
        {QStringLiteral(":pbroker_tel"), DBEdit9->text()},
        {QStringLiteral(":pbroker_fax"), DBEdit8->text()},
        {QStringLiteral(":pbroker_com"), pascal::StrToFloat(DBEdit7->text())},
    };
    if (MPROCESS == registers::ADD) {
        M_NO = DBEdit1->text();
        Database1.exec(INSERT_BROKER, params);
    } else {
        // M_NO is the stored code of the row at which Edit was pressed; after
        // a code change no row has it and the list goes to its first row.
        params.insert(QStringLiteral(":pold_broker_no"), M_NO);
        updateOneRow(UPDATE_BROKER, params);
    }
}

void TRef_Broker::addStarted()
{
    DBEdit8->setText(QStringLiteral("0"));
    DBEdit7->setText(QStringLiteral("0"));
    DBEdit1->setFocus();
}
