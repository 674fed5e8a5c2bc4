#include "rooms/cref_room_type.h"

#include "platform/dialogs.h"
#include "rooms/room_rules.h"

#include <QFocusEvent>
#include <QGridLayout>

namespace cref_room_type {
QPointer<Tref_room_type> ref_room_type;
}  // namespace cref_room_type

namespace {

const QString INSERT_TYPE = QStringLiteral(
    " insert into accessory_type \n"
    " (accessory_type,accessory_type_name) \n"
    " values \n"
    " (:paccessory_type,:paccessory_type_name ) ");

const QString UPDATE_TYPE = QStringLiteral(
    " update accessory_type \n"
    " set \n"
    " accessory_type_name=:paccessory_type_name \n"
    " where accessory_type =:paccessory_type ");

const QString NO_CODE = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");
const QString DUPLICATE = QStringLiteral("รหัสข้อมูลซ้ำ ...");

RegisterSetup roomTypeSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from Accessory_Type \n order by Accessory_Type ");
    s.codeColumn = QStringLiteral("accessory_type");
    s.nameColumn = QStringLiteral("accessory_type_name");
    s.deleteSql = QStringLiteral(" delete from Accessory_Type \n where Accessory_Type =:pAccessory_Type ");
    s.deleteParam = QStringLiteral(":pAccessory_Type");
    s.searchPanel = false;
    // Thai and English; a Lao screen keeps the Thai captions.
    s.exitCaption = {QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"), QStringLiteral("Exit")};
    s.captions = {
        {QString(), QStringLiteral(" ประเภทห้องพัก"), QStringLiteral("Room Type")},
        {QStringLiteral("SpeedButton1"), QStringLiteral("เ&พิ่ม"), QStringLiteral("Add")},
        {QStringLiteral("SpeedButton3"), QStringLiteral("แ&ก้ไข"), QStringLiteral("Edit")},
        {QStringLiteral("SpeedButton4"), QStringLiteral("ล&บ"), QStringLiteral("Delete")},
        {QStringLiteral("SpeedButton11"), QStringLiteral("Refresh"), QStringLiteral("Refresh")},
        {QStringLiteral("SpeedButton6"), QStringLiteral("&ยกเลิก"), QStringLiteral("Cancel")},
        {QStringLiteral("Button8"), QStringLiteral("บันทึก"), QStringLiteral("Save")},
        {QStringLiteral("Label2"), QStringLiteral("รหัสประเภท"), QStringLiteral("Room Type Id.")},
        {QStringLiteral("Label1"), QStringLiteral("( ไม่เกิน 3 หลัก )"), QStringLiteral("Max 3 digits")},
        {QStringLiteral("Label17"), QStringLiteral("ชื่อประเภทห้องพัก"), QStringLiteral("Room Type name")},
    };
    return s;
}

}  // namespace

Tref_room_type::Tref_room_type(QWidget* parent) : RegisterScreen(roomTypeSetup(), parent)
{
    setObjectName(QStringLiteral("ref_room_type"));

    auto* grid = new QGridLayout(RefPage);
    grid->setColumnStretch(1, 1);
    auto label = [&](const char* name) {
        auto* l = new QLabel(RefPage);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto edit = [&](const char* name, int maxLength) {
        auto* e = new QLineEdit(RefPage);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    Label2 = label("Label2");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBEdit1 = edit("DBEdit1", 5);
    DBEdit1->setMinimumWidth(80);
    Label1 = label("Label1");
    Label17 = label("Label17");
    Label17->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBEdit2 = edit("DBEdit2", 80);
    DBEdit2->setMinimumWidth(320);

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(DBEdit1);
    codeRow->addWidget(Label1);
    codeRow->addStretch(1);
    grid->addWidget(Label2, 0, 0);
    grid->addLayout(codeRow, 0, 1);
    grid->addWidget(Label17, 1, 0);
    grid->addWidget(DBEdit2, 1, 1);
    grid->setRowStretch(2, 1);

    setCodeField(DBEdit1);
    bindField(DBEdit1, QStringLiteral("accessory_type"));
    bindField(DBEdit2, QStringLiteral("accessory_type_name"));
    // Enter in the code field goes to the name; Enter in the name stays.
    setEnterStep(DBEdit1, DBEdit2);
    DBEdit1->installEventFilter(this);

    FormCreate();
}

bool Tref_room_type::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the field for another control of this window; a box that
    // takes the focus for a moment is no leaving.
    if (watched == DBEdit1 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            DBEdit1Exit();
    }
    return RegisterScreen::eventFilter(watched, event);
}

bool Tref_room_type::CHECK_DUB(const QString& code)
{
    if (!cref_room_type::typeCodeExists(Database1, code))
        return false;
    dialogs::showMessage(DUPLICATE);
    return true;
}

void Tref_room_type::DBEdit1Exit()
{
    if (MPROCESS != registers::ADD)
        return;
    if (CHECK_DUB(DBEdit1->text())) {
        DBEdit1->setFocus();
        Button8->setEnabled(false);
    } else {
        Button8->setEnabled(true);
    }
}

void Tref_room_type::addStarted()
{
    DBEdit1->setFocus();
}

// The update keeps the stored code, so the code is shown and not edited: a
// code typed there would be dropped without a word.
void Tref_room_type::editStarted()
{
    DBEdit1->setReadOnly(true);
    DBEdit2->setFocus();
}

bool Tref_room_type::validate()
{
    if (DBEdit1->text().isEmpty())
        return refuse(DBEdit1, NO_CODE);
    // Tested again here, so that a code taken since the field was left (in
    // another window) cannot be stored twice.
    if (MPROCESS == registers::ADD && CHECK_DUB(DBEdit1->text())) {
        Button8->setEnabled(false);
        DBEdit1->setFocus();
        return false;
    }
    return true;
}

void Tref_room_type::writeRow()
{
    if (MPROCESS == registers::ADD) {
        M_NO = DBEdit1->text();
        Database1.exec(INSERT_TYPE, {{QStringLiteral(":paccessory_type"), M_NO},
                                     {QStringLiteral(":paccessory_type_name"), DBEdit2->text()}});
    } else {
        // M_NO is the stored code of the row on which Edit was pressed.
        updateOneRow(UPDATE_TYPE, {{QStringLiteral(":paccessory_type"), M_NO},
                                   {QStringLiteral(":paccessory_type_name"), DBEdit2->text()}});
    }
}

void Tref_room_type::SpeedButton11Click()
{
    const int row = currentRow();
    openList(setup().listSql);
    moveTo(std::max(row, 0));
}
