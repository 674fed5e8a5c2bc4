#pragma once
// What the staff picker hands to the purchase screen, from the staff
// register's code and name fields (not from the list: in mode "add" or
// "edit" the fields hold what was typed).

#include <QString>

namespace cRef_Sale_Sql {

struct PickedStaff {
    QString salesperson;  // the name as typed, for the salesperson field
    QString MSALE_NO;     // the code, trimmed
    QString MSALE_NAME;   // the name, trimmed
};
PickedStaff pickStaff(const QString& codeField, const QString& nameField);

}  // namespace cRef_Sale_Sql
