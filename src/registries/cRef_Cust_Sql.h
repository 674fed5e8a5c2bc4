#pragma once
// The customer register: guests, tours and other customers (table
// `customer`), each under a 7-digit running code, on the register base.
//
// Opened from the main menu with M_CUST_ADD "0" (the plain register), or by
// the stay screen with M_CUST_ADD "1" and itself as the opener (picker mode):
//     myVar::M_CUST_ADD = "1";
//     cRef_Cust_Sql::Ref_Cust_Sql = new TRef_Cust_Sql(this);
//     cRef_Cust_Sql::Ref_Cust_Sql->show();
// The opener implements CustomerReceiver; when the register closes in picker
// mode it receives the customer on which the list stands, unless it has
// closed first.

#include "registries/RegisterScreen.h"
#include "registries/customer_rules.h"

#include <QPointer>

// What a window that opens the customer register as a picker implements.
// takeCustomer() receives the chosen customer and writes it into the window
// in this order: the unit globals (MCUST_NO, MCUST_NAME, MCUST_BIRTH,
// MCUST_CARD, TCUST_COM), the customer fields (code, name, address lines,
// province, post code, telephone, fax), the credit-term list (enabled, set to
// creditIndex), the bill-discount field (enabled, cust_disc), and last its
// due date (CALCDUEDATE).
class CustomerReceiver {
public:
    virtual ~CustomerReceiver() = default;
    virtual void takeCustomer(const cRef_Cust_Sql::PickedCustomer& customer) = 0;
};

class TRef_Cust_Sql : public RegisterScreen {
    Q_OBJECT
public:
    // `opener`: the window that opened the register as a picker (held through
    // a guarded pointer; not the Qt parent).
    explicit TRef_Cust_Sql(QWidget* opener = nullptr);

    void Button4Click() { SearchCloseClick(); }
    // Print: previews the customer sheet of the list's current row.
    void SpeedButton9Click() override;
    // Lays the sheet out for the current row, in the screen language. Throws
    // platform::FileError when neither the photo nor temp.jpg can be read.
    void RLReport1BeforePrint();

    QLineEdit* DBEdit1;  // code
    QLineEdit* Edit1;    // ID card / passport
    QLineEdit* DBEdit10; // nationality
    QLineEdit* DBEdit2;  // name
    QLineEdit* DBEdit3;  // address line 1
    QLineEdit* DBEdit4;  // address line 2
    QLineEdit* DBEdit6;  // province
    QLineEdit* DBEdit11; // post code
    QLineEdit* DBEdit9;  // telephone
    QLineEdit* DBEdit5;  // fax
    QLineEdit* DBEdit19; // e-mail
    QComboBox* DBComboBox1;  // credit term
    QLineEdit* DBEdit8;  // commission %
    QLineEdit* DBEdit7;  // grade

    report::Report RLReport1;  // the customer sheet

protected:
    bool validate() override;
    void addStarted() override;
    void editStarted() override;
    void pickerHandOver() override;
    registers::RegisterEntry readEntry() override;
};

namespace cRef_Cust_Sql {
// The newest customer register window.
extern QPointer<TRef_Cust_Sql> Ref_Cust_Sql;
}  // namespace cRef_Cust_Sql
