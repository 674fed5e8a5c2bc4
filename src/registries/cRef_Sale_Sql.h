#pragma once
// The staff register: the staff members (table `sale`), each under a code of
// at most 5 characters that the user types, on the register base.
//
// Opened from the main menu with M_SALE_ADD "0" (the plain register), or by
// the purchase screen with M_SALE_ADD "1" and itself as the opener (picker
// mode):
//     myVar::M_SALE_ADD = "1";
//     cRef_Sale_Sql::Ref_Sale_Sql = new TRef_Sale_Sql(this);
//     cRef_Sale_Sql::Ref_Sale_Sql->show();
// The opener implements StaffReceiver; when the register closes in picker
// mode it receives the texts of the code and name fields, unless it has
// closed first. The register never sets M_SALE_ADD back: the next opening
// does.

#include "registries/RegisterScreen.h"
#include "registries/staff_rules.h"

#include <QPointer>

// What a window that opens the staff register as a picker implements.
// takeStaff() writes the salesperson field (ComboBox3) and the unit globals
// MSALE_NO and MSALE_NAME, and nothing else.
class StaffReceiver {
public:
    virtual ~StaffReceiver() = default;
    virtual void takeStaff(const cRef_Sale_Sql::PickedStaff& staff) = 0;
};

class TRef_Sale_Sql : public RegisterScreen {
    Q_OBJECT
public:
    // `opener`: the window that opened the register as a picker (held through
    // a guarded pointer; not the Qt parent).
    explicit TRef_Sale_Sql(QWidget* opener = nullptr);

    void DBEdit1Exit();
    void BitBtn4Click() { SearchCloseClick(); }

    QLineEdit* DBEdit1;   // code
    QLineEdit* DBEdit2;   // name
    QLineEdit* DBEdit3;   // address line 1
    QLineEdit* DBEdit4;   // address line 2
    QLineEdit* DBEdit6;   // province
    QLineEdit* DBEdit11;  // post code
    QLineEdit* DBEdit9;   // telephone
    QLineEdit* DBEdit8;   // salary
    QLineEdit* DBEdit7;   // commission %

protected:
    bool validate() override;
    void addStarted() override;
    void pickerHandOver() override;
};

namespace cRef_Sale_Sql {
// The newest staff register window.
extern QPointer<TRef_Sale_Sql> Ref_Sale_Sql;
}  // namespace cRef_Sale_Sql
