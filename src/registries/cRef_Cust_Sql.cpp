#include "registries/cRef_Cust_Sql.h"

#include "core/myVar.h"
#include "platform/pascal.h"
#include "platform/report.h"

#include <QGridLayout>

namespace cRef_Cust_Sql {
QPointer<TRef_Cust_Sql> Ref_Cust_Sql;
}  // namespace cRef_Cust_Sql

namespace {

using registers::Caption;

const QString INSERT_CUSTOMER = QStringLiteral(
    " insert into customer\n"
    " (cust_no,cust_name,cust_card,cust_add3,cust_add1,cust_add2, \n"
    " cust_add4,cust_zip,cust_tel,cust_fax,cust_email,cust_cre,cust_disc,cust_group,cust_com ) \n"
    " values \n"
    " (:pcust_no,:pcust_name,:pcust_card,:pcust_add3,:pcust_add1,:pcust_add2,:pcust_add4,:pcust_zip, \n"
    " :pcust_tel,:pcust_fax,:pcust_email,:pcust_cre,:pcust_disc,:pcust_group,:pcust_com ) ");

const QString UPDATE_CUSTOMER = QStringLiteral(
    " update customer \n"
    " set \n"
    " cust_no=:pcust_no,cust_name=:pcust_name,cust_card=:pcust_card,cust_add3=:pcust_add3,cust_add1=:pcust_add1, \n"
    " cust_add2=:pcust_add2,cust_add4=:pcust_add4,cust_zip=:pcust_zip, \n"
    " cust_tel=:pcust_tel,cust_fax=:pcust_fax,cust_email=:pcust_email,cust_cre=:pcust_cre, \n"
    " cust_disc=:pcust_disc,cust_group=:pcust_group,cust_com=:pcust_com \n"
    " where cust_no =:pocust_no ");

const QString NO_NAME = QStringLiteral("ไม่มีข้อมูลชื่อลูกค้า ... ");

RegisterSetup customerSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from customer \n order by cust_no ");
    s.listByNameSql = QStringLiteral(" select * from customer \n order by cust_name ");
    s.codeColumn = QStringLiteral("cust_no");
    s.nameColumn = QStringLiteral("cust_name");
    s.startOnLastRow = true;
    s.deleteSql = QStringLiteral(" delete from Customer \n where cust_no =:pcust_no ");
    s.deleteParam = QStringLiteral(":pcust_no");
    s.fixedSize = QSize(723, 599);
    s.showPrint = true;
    s.helpVideo = QStringLiteral("help_deraruvudar\\yv_ref_cust.mp4");
    s.pickerFlag = &myVar::M_CUST_ADD;
    s.searchPanelAt = QPoint(131, 206);
    s.searchCloseName = QStringLiteral("Button4");
    s.gridColumns = {{QStringLiteral("CUST_NO"), 105}, {QStringLiteral("CUST_NAME"), 252}};
    s.exitCaption = {QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"),
                     QStringLiteral("Exit"), QStringLiteral("Exit")};
    s.pickerExitCaption = {QStringLiteral("SpeedButton2"), QStringLiteral("กลับใช้ข้อมูลนี้"),
                           QStringLiteral("Use selected"), QStringLiteral("Use selected")};
    s.searchByCodePrompt = {QStringLiteral("Label45"), QStringLiteral("รหัสที่ต้องการค้นหา"),
                            QStringLiteral("search for Id.")};
    s.searchByNamePrompt = {QStringLiteral("Label45"), QStringLiteral("ชื่อที่ต้องการค้นหา"),
                            QStringLiteral("search for Name")};
    // Thai, English, Lao; a row without Lao text stays Thai on a Lao screen.
    s.captions = {
        {QString(), QStringLiteral(" ทะเบียนลูกค้า"), QStringLiteral("Customers / Tours registration"),
         QStringLiteral("ທະບຽນລູກຄ້າ")},
        {QStringLiteral("SpeedButton1"), QStringLiteral("เ&พิ่ม"), QStringLiteral("Add"), QStringLiteral("ເພິ່ມ")},
        {QStringLiteral("SpeedButton3"), QStringLiteral("แ&ก้ไข"), QStringLiteral("Edit"), QStringLiteral("ແກ້ໄຂ")},
        {QStringLiteral("SpeedButton4"), QStringLiteral("ล&บ"), QStringLiteral("Delete"), QStringLiteral("ລົບ")},
        {QStringLiteral("SpeedButton11"), QStringLiteral("Refresh"), QStringLiteral("Refresh"), QStringLiteral("Refresh")},
        {QStringLiteral("SpeedButton6"), QStringLiteral("&ยกเลิก"), QStringLiteral("Cancel"), QStringLiteral("Cancel")},
        {QStringLiteral("Button8"), QStringLiteral("บัน&ทึก"), QStringLiteral("Save"), QStringLiteral("Save")},
        {QStringLiteral("SpeedButton9"), QStringLiteral("พิมพ์"), QStringLiteral("Envelope"), QStringLiteral("Envelope")},
        {QStringLiteral("DBEdit1Label"), QStringLiteral("รหัสลูกค้า"), QStringLiteral("Customer Id."), QStringLiteral("ລະຫັດລຼກຄ້າ")},
        {QStringLiteral("DBEdit1Note"), QStringLiteral("( Auto 7 Digit)"), QStringLiteral("( Auto 7 Digit)"), QStringLiteral("( Auto 7 Digit)")},
        {QStringLiteral("Edit1Label"), QStringLiteral("เลขประชาชน"), QStringLiteral("Id. Card / Passport"), QStringLiteral("Id. Card / Passport")},
        {QStringLiteral("DBEdit10Label"), QStringLiteral("สัญชาติ"), QStringLiteral("Nation"), QStringLiteral("Nation")},
        {QStringLiteral("DBEdit2Label"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("Customer name"), QStringLiteral("ຊື່ລຼກຄ້າ")},
        {QStringLiteral("DBEdit3Label"), QStringLiteral("ที่อยู่"), QStringLiteral("Address"), QStringLiteral("ທີ່ຍຼ່")},
        {QStringLiteral("DBEdit6Label"), QStringLiteral("จังหวัด"), QStringLiteral("Province"), QString()},
        {QStringLiteral("DBEdit11Label"), QStringLiteral("รหัสไปรษณีย์"), QStringLiteral("Post Code"), QString()},
        {QStringLiteral("DBEdit9Label"), QStringLiteral("โทร."), QStringLiteral("Tel."), QStringLiteral("Tel.")},
        {QStringLiteral("DBEdit5Label"), QStringLiteral("FAX."), QStringLiteral("FAX."), QStringLiteral("FAX.")},
        {QStringLiteral("DBEdit19Label"), QStringLiteral("Email"), QStringLiteral("Email"), QStringLiteral("Email")},
        {QStringLiteral("DBComboBox1Label"), QStringLiteral("เครดิต"), QStringLiteral("Credit"), QStringLiteral("Credit")},
        {QStringLiteral("DBEdit8Label"), QStringLiteral("คอมมิสชั่น %"), QStringLiteral("Commission %"), QStringLiteral("Commission %")},
        {QStringLiteral("DBEdit7Label"), QStringLiteral("เกรด"), QStringLiteral("Grade"), QStringLiteral("Grade")},
        {QStringLiteral("DBEdit7Note"), QStringLiteral("( 1 หลัก )"), QStringLiteral("Max 1 digit"), QStringLiteral("Max 1 digit")},
        {QStringLiteral("RadioGroup1"), QStringLiteral("  ค้นหาโดย  "), QStringLiteral("  Search by  ")},
        {QStringLiteral("RadioGroup1#0"), QStringLiteral("รหัส"), QStringLiteral("Id.")},
        {QStringLiteral("RadioGroup1#1"), QStringLiteral("ชื่อ"), QStringLiteral("Name")},
        {QStringLiteral("DBGrid1#0"), QStringLiteral("รหัสลูกค้า"), QStringLiteral("Customer Id.")},
        {QStringLiteral("DBGrid1#1"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("Customer name")},
        {QStringLiteral("Button4"), QStringLiteral("กลับ"), QStringLiteral("Close")},
    };
    return s;
}

}  // namespace

TRef_Cust_Sql::TRef_Cust_Sql(QWidget* opener) : RegisterScreen(customerSetup())
{
    setObjectName(QStringLiteral("Ref_Cust_Sql"));
    setOpener(opener);

    auto* grid = new QGridLayout(RefPage);
    grid->setColumnStretch(1, 1);
    int row = 0;
    auto edit = [&](const char* name, int maxLength) {
        auto* field = new QLineEdit(RefPage);
        field->setObjectName(QString::fromLatin1(name));
        field->setMaxLength(maxLength);
        return field;
    };
    // A labelled row: the label, the field, and what stands beside it.
    auto addRow = [&](QWidget* field, QWidget* beside = nullptr) {
        auto* label = new QLabel(RefPage);
        label->setObjectName(field->objectName() + QStringLiteral("Label"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    };
    auto note = [&](const QString& name) {
        auto* label = new QLabel(RefPage);
        label->setObjectName(name);
        return label;
    };

    // Never typed; the eighth digit of a code past 9999999 must show.
    DBEdit1 = edit("DBEdit1", 10);
    Edit1 = edit("Edit1", 13);
    DBEdit10 = edit("DBEdit10", 80);
    DBEdit2 = edit("DBEdit2", 80);
    DBEdit3 = edit("DBEdit3", 80);
    DBEdit4 = edit("DBEdit4", 80);
    DBEdit6 = edit("DBEdit6", 80);
    DBEdit11 = edit("DBEdit11", 5);
    DBEdit9 = edit("DBEdit9", 25);
    DBEdit5 = edit("DBEdit5", 25);
    DBEdit19 = edit("DBEdit19", 25);
    DBComboBox1 = new QComboBox(RefPage);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBEdit8 = edit("DBEdit8", 5);
    DBEdit7 = edit("DBEdit7", 1);

    addRow(DBEdit1, note(QStringLiteral("DBEdit1Note")));
    addRow(Edit1);
    addRow(DBEdit10);
    addRow(DBEdit2, BitBtn1);
    addRow(DBEdit3);
    grid->addWidget(DBEdit4, row++, 1);
    addRow(DBEdit6);
    addRow(DBEdit11);
    addRow(DBEdit9);
    addRow(DBEdit5);
    addRow(DBEdit19);
    addRow(DBComboBox1);
    addRow(DBEdit8);
    addRow(DBEdit7, note(QStringLiteral("DBEdit7Note")));
    grid->setRowStretch(row, 1);

    setCodeField(DBEdit1);
    setCreditField(DBComboBox1);
    bindField(DBEdit1, QStringLiteral("cust_no"), Lock::Always);
    bindField(Edit1, QStringLiteral("cust_card"), Lock::Never);
    bindField(DBEdit10, QStringLiteral("cust_add3"), Lock::Never);
    bindField(DBEdit2, QStringLiteral("cust_name"));
    bindField(DBEdit3, QStringLiteral("cust_add1"));
    bindField(DBEdit4, QStringLiteral("cust_add2"));
    bindField(DBEdit6, QStringLiteral("cust_add4"));
    bindField(DBEdit11, QStringLiteral("cust_zip"));
    bindField(DBEdit9, QStringLiteral("cust_tel"));
    bindField(DBEdit5, QStringLiteral("cust_fax"));
    bindField(DBEdit19, QStringLiteral("cust_email"));
    bindField(DBComboBox1, QStringLiteral("cust_cre"), Lock::Never);
    bindField(DBEdit7, QStringLiteral("cust_group"));
    bindField(DBEdit8, QStringLiteral("cust_com"));

    setEnterSequence({DBEdit1, Edit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9,
                      DBEdit5, DBEdit19, DBComboBox1, DBEdit8, DBEdit7});
    // The nationality is reached by mouse; Enter there goes on to the address.
    setEnterStep(DBEdit10, DBEdit3);

    FormCreate();
}

bool TRef_Cust_Sql::validate()
{
    if (DBEdit2->text().isEmpty())
        return refuse(DBEdit2, NO_NAME);
    if (registers::entryIndex(creditEntries(), DBComboBox1->currentText()) < 0)
        return refuse(DBComboBox1, registers::BAD_CREDIT);
    return true;
}

void TRef_Cust_Sql::writeRow()
{
    if (DBEdit8->text().isEmpty())
        DBEdit8->setText(QStringLiteral("0"));
    QVariantMap params{
        {QStringLiteral(":pcust_name"), DBEdit2->text()},
        {QStringLiteral(":pcust_card"), Edit1->text()},
        {QStringLiteral(":pcust_add3"), DBEdit10->text()},
        {QStringLiteral(":pcust_add1"), DBEdit3->text()},
        {QStringLiteral(":pcust_add2"), DBEdit4->text()},
        {QStringLiteral(":pcust_add4"), DBEdit6->text()},
        {QStringLiteral(":pcust_zip"), DBEdit11->text()},
        {QStringLiteral(":pcust_tel"), DBEdit9->text()},
        {QStringLiteral(":pcust_fax"), DBEdit5->text()},
        {QStringLiteral(":pcust_email"), DBEdit19->text()},
        {QStringLiteral(":pcust_cre"), DBComboBox1->currentText()},
        {QStringLiteral(":pcust_disc"), 0.0},
        {QStringLiteral(":pcust_group"), DBEdit7->text()},
        {QStringLiteral(":pcust_com"), pascal::StrToFloat(DBEdit8->text())},
    };
    if (MPROCESS == registers::ADD) {
        M_NO = cRef_Cust_Sql::GEN_LAST_CUST_NO(Database1);
        params.insert(QStringLiteral(":pcust_no"), M_NO);
        Database1.exec(INSERT_CUSTOMER, params);
        DBEdit1->setText(M_NO);
    } else {
        M_NO = DBEdit1->text();
        params.insert(QStringLiteral(":pcust_no"), M_NO);
        params.insert(QStringLiteral(":pocust_no"), M_NO);
        updateOneRow(UPDATE_CUSTOMER, params);
    }
}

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

void TRef_Cust_Sql::pickerHandOver()
{
    // A customer being added and not saved is not handed over, nor is an
    // empty list's blank row.
    auto* receiver = dynamic_cast<CustomerReceiver*>(opener());
    if (!receiver || currentRow() < 0)
        return;
    receiver->takeCustomer(cRef_Cust_Sql::pickCustomer(currentRecord(), creditEntries()));
}

void TRef_Cust_Sql::SpeedButton9Click()
{
    RLReport1BeforePrint();
    report::preview(RLReport1, this);
}

void TRef_Cust_Sql::RLReport1BeforePrint()
{
    RLReport1 = cRef_Cust_Sql::customerSheetReport(
        cRef_Cust_Sql::customerSheet(currentRecord(), myVar::M_LANGQUE, myVar::M_PATH));
}
