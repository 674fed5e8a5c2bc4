#pragma once
// The cash drawer: one button that opens the drawer hanging on a serial port.
// The port digit is read from App_Cash.txt at every press: "0" means no
// drawer, 1 to 9 the ports COM1 to COM9. Closing the window only hides it.

#include "platform/serial.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class Tpoke : public QWidget {
    Q_OBJECT
public:
    explicit Tpoke(QWidget* parent = nullptr);

    QPushButton* Button1;
    serial::Port LazSerial1;

    void Button1Click();
    void OPEN_CASH_DRAWER();
};

namespace cpoke {
extern QPointer<Tpoke> poke;
extern int MCOM_PORT;  // the port number last read
}
