#include "registries/staff_rules.h"

#include "platform/pascal.h"

namespace cRef_Sale_Sql {

PickedStaff pickStaff(const QString& codeField, const QString& nameField)
{
    return {nameField, pascal::Trim(codeField), pascal::Trim(nameField)};
}

}  // namespace cRef_Sale_Sql
