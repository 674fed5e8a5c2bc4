#pragma once
// The serial port of the cash drawer, through QSerialPort.
//
// The screens and App_Cash.txt name ports "com1" to "com9", as a front-desk
// computer's cash-drawer port is labelled. Here COMn is /dev/ttyS(n-1);
// systemDevice() is the one place that maps the name, and tests point the
// mapping at a pseudo-terminal. A port is opened for one write and closed again; data it
// receives is ignored.

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <functional>

namespace serial {

// Line settings of a port.
struct Settings {
    qint32 baudRate = 9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
};

// The device file of a port name: "com3" (any letter case) is "/dev/ttyS2";
// any other name is taken as a device file as it stands.
QString systemDevice(const QString& device);
// Tests replace the mapping; an empty function restores the one above.
void setDeviceMap(std::function<QString(const QString&)> map);

class Port {
public:
    explicit Port(const Settings& settings = {});
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // The port's name as the screens give it ("com3"); set before open().
    void setDevice(const QString& device) { device_ = device; }
    QString device() const { return device_; }
    const Settings& settings() const { return settings_; }

    // Opens the device with the port's settings. Throws platform::Error
    // "Could not open device <name>" when it cannot be opened or set up.
    void open();
    // Writes the bytes and waits until they have left. Closes the port and
    // throws platform::Error "Could not write to device <name>" when they
    // could not be written.
    void write(const QByteArray& data);
    void close();
    bool isOpen() const { return port_.isOpen(); }

private:
    Settings settings_;
    QString device_;
    QSerialPort port_;
};

}  // namespace serial
