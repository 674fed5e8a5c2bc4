#pragma once
// The vendor register: the suppliers of goods (table `supply`), each under a
// code of at most 5 characters that the user types, on the register base.
//
// Opened from the main menu with M_SUPPLY_ADD "0" (the plain register), or by
// the purchase screen with M_SUPPLY_ADD "1" and itself as the opener (picker
// mode):
//     myVar::M_SUPPLY_ADD = "1";
//     cRef_Supply_Sql::Ref_Supply_Sql = new TRef_Supply_Sql(this);
//     cRef_Supply_Sql::Ref_Supply_Sql->show();
// The opener implements VendorReceiver; when the register closes in picker
// mode it receives the vendor on which the list stands, unless it has closed
// first.

#include "registries/RegisterScreen.h"
#include "registries/customer_rules.h"

#include <QPointer>

namespace cRef_Supply_Sql {
// A supply row has the customer's column names, so the vendor is read as the
// customer picker reads a customer; a vendor has no commission (cust_com 0).
using PickedVendor = cRef_Cust_Sql::PickedCustomer;
}  // namespace cRef_Supply_Sql

// What a window that opens the vendor register as a picker implements.
// takeVendor() writes the vendor into the window in this order: the unit
// globals (MCUST_NO, MCUST_NAME, MCUST_BIRTH, MCUST_CARD), the vendor fields
// (code, name, address lines, province, post code, telephone, fax), the
// credit-term list set to creditIndex (its enabled state unchanged), the due
// date (CALCDUEDATE), and last the bill-discount field (cust_disc).
class VendorReceiver {
public:
    virtual ~VendorReceiver() = default;
    virtual void takeVendor(const cRef_Supply_Sql::PickedVendor& vendor) = 0;
};

class TRef_Supply_Sql : public RegisterScreen {
    Q_OBJECT
public:
    // `opener`: the window that opened the register as a picker (held through
    // a guarded pointer; not the Qt parent).
    explicit TRef_Supply_Sql(QWidget* opener = nullptr);

    void DBEdit1Exit();
    void BitBtn4Click() { SearchCloseClick(); }

    QLineEdit* DBEdit1;      // code
    QLineEdit* DBEdit2;      // name
    QLineEdit* DBEdit3;      // address line 1
    QLineEdit* DBEdit4;      // address line 2
    QLineEdit* DBEdit6;      // province
    QLineEdit* DBEdit11;     // post code
    QLineEdit* DBEdit9;      // telephone
    QLineEdit* DBEdit5;      // fax
    QComboBox* DBComboBox1;  // credit term
    QLineEdit* DBEdit7;      // grade
    QLineEdit* DBEdit8;      // bill discount %, hidden: kept as stored

protected:
    bool validate() override;
    void addStarted() override;
    void pickerHandOver() override;
};

namespace cRef_Supply_Sql {
// The newest vendor register window.
extern QPointer<TRef_Supply_Sql> Ref_Supply_Sql;
}  // namespace cRef_Supply_Sql
