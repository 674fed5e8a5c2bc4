/*
 * Trims the staff picker's code and name for the purchase screen and also passes on the untrimmed
 * name.
 */
#include "registries/staff_rules.h"

#include "platform/conversions.h"

namespace cRef_Sale_Sql {

PickedStaff pickStaff(const QString& codeField, const QString& nameField)
{
    return {nameField, convert::Trim(codeField), convert::Trim(nameField)};
}

}  // namespace cRef_Sale_Sql
