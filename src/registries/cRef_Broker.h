#pragma once
// The agent register: the agents that bookings name (table `broker`), each
// under a code of at most 6 characters that the user types, on the register
// base. Opened from the main menu only; it has no picker mode.

#include "registries/RegisterScreen.h"

#include <QPointer>

class TRef_Broker : public RegisterScreen {
    Q_OBJECT
public:
    TRef_Broker();

    void DBEdit1Exit();
    void BitBtn4Click() { SearchCloseClick(); }

    QLineEdit* DBEdit1;   // code
    QLineEdit* DBEdit2;   // name
    QLineEdit* DBEdit3;   // address line 1
    QLineEdit* DBEdit4;   // address line 2
    QLineEdit* DBEdit6;   // province
    QLineEdit* DBEdit11;  // post code
    QLineEdit* DBEdit9;   // telephone
    QLineEdit* DBEdit8;   // fax
    QLineEdit* DBEdit7;   // commission %

protected:
    bool validate() override;
    void addStarted() override;
};

namespace cRef_Broker {
// The newest agent register window.
extern QPointer<TRef_Broker> Ref_Broker;
}  // namespace cRef_Broker
