/*
 * Supplies the room types register with what sets it apart: the SQL, parameter names and captions
 * packed into a RegisterSetup, and a page of two fields bound to the table's two columns. The
 * setup goes to the base constructor first; the fields are then created, bound and given their
 * focus steps before FormCreate runs. After that the overrides only steer the base's add, edit,
 * save and refresh: where the focus goes, when the code is locked, and what Save refuses.
 */
#include "rooms/cref_room_type.h"

#include <QHBoxLayout>

namespace cref_room_type {
QPointer<Tref_room_type> ref_room_type;
}  // namespace cref_room_type

namespace {

const QString INSERT_TYPE = QStringLiteral(
    " insert into accessory_type \n"
    " (accessory_type,accessory_type_name) \n"
    " values \n"
    " (:paccessory_type,:paccessory_type_name ) ");

// The code is kept: the row is found by the stored code of the row on which
// Edit was pressed.
const QString UPDATE_TYPE = QStringLiteral(
    " update accessory_type \n"
    " set \n"
    " accessory_type_name=:paccessory_type_name \n"
    " where accessory_type =:paccessory_type ");

const QString NO_CODE = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");

// Runs before the window has any field, since its result is the argument of the base constructor;
// it may therefore name controls but never touch them.
RegisterSetup roomTypeSetup()
{
    RegisterSetup s;
    s.listSql = QStringLiteral(" select * from Accessory_Type \n order by Accessory_Type ");
    s.codeColumn = QStringLiteral("accessory_type");
    s.nameColumn = QStringLiteral("accessory_type_name");
    s.insertSql = INSERT_TYPE;
    s.updateSql = UPDATE_TYPE;
    // The same placeholder name serves two purposes: in the insert it carries the new code, in the
    // update it stands in the where clause and takes the old key.
    s.oldKeyParam = QStringLiteral(":paccessory_type");
    s.deleteSql = QStringLiteral(" delete from Accessory_Type \n where Accessory_Type =:pAccessory_Type ");
    s.deleteParam = QStringLiteral(":pAccessory_Type");
    s.searchPanel = false;
    s.codeLookupSql =
        QStringLiteral(" Select accessory_type from accessory_type \n where accessory_type =:paccessory_type ");
    s.codeLookupParam = QStringLiteral(":paccessory_type");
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

    FieldGrid grid(RefPage);
    DBEdit1 = grid.edit("DBEdit1", 5);
    DBEdit1->setMaximumWidth(80);
    Label1 = grid.label("Label1");
    DBEdit2 = grid.edit("DBEdit2", 80);
    DBEdit2->setMinimumWidth(320);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(DBEdit1);
    codeRow->addWidget(Label1);
    codeRow->addStretch(1);
    auto* code = new QWidget(RefPage);
    code->setLayout(codeRow);
    codeRow->setContentsMargins(0, 0, 0, 0);
    // Label2 and Label17 are the names under which roomTypeSetup lists these labels' captions;
    // renaming one here means renaming it there.
    grid.addRow(code, "Label2");
    grid.addRow(DBEdit2, "Label17");
    grid.finish();

    setCodeField(DBEdit1);
    bindField(DBEdit1, QStringLiteral("accessory_type"));
    bindField(DBEdit2, QStringLiteral("accessory_type_name"));
    // Enter in the code field goes to the name; Enter in the name stays.
    setEnterStep(DBEdit1, DBEdit2);
    onLeave(DBEdit1, [this] { DBEdit1Exit(); });

    FormCreate();
}

void Tref_room_type::DBEdit1Exit()
{
    newCodeLeft();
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
    // Only the code is required. An empty name passes this test.
    if (DBEdit1->text().isEmpty())
        return refuse(DBEdit1, NO_CODE);
    return true;
}

void Tref_room_type::SpeedButton11Click()
{
    // The position is read before the list is opened again, because a fresh query loses the
    // current row. With no current row, a negative number, the list goes to row 0; row 4 stays row
    // 4, whichever type now stands there.
    const int row = currentRow();
    openList(setup().listSql);
    moveTo(std::max(row, 0));
}
