/*
 * Sends bytes to a serial device: open() resolves the stored name at that moment and applies the
 * line settings, write() needs the port that open() left ready, and a failure in either closes it
 * before throwing.
 */
#include "platform/serial.h"

#include "platform/errors.h"

#include <QRegularExpression>

namespace serial {
namespace {

std::function<QString(const QString&)>& deviceMap()
{
    // Built on first use and returned by reference, so setDeviceMap() changes the very object
    // systemDevice() reads.
    static std::function<QString(const QString&)> map;
    return map;
}

// Long enough for a few bytes at the slowest rate a drawer uses.
constexpr int writeTimeoutMs = 3000;

}  // namespace

QString systemDevice(const QString& device)
{
    if (deviceMap())
        return deviceMap()(device);
    // Anchored to one digit from 1 to 9: "com10" and "com0" do not match and pass through
    // unchanged.
    static const QRegularExpression com(QStringLiteral("^com([1-9])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = com.match(device);
    if (!match.hasMatch())
        return device;
    return QStringLiteral("/dev/ttyS%1").arg(match.captured(1).toInt() - 1);
}

void setDeviceMap(std::function<QString(const QString&)> map)
{
    deviceMap() = std::move(map);
}

Port::Port(const Settings& settings) : settings_(settings) {}

void Port::open()
{
    // QSerialPort refuses to open a port that is already open.
    close();
    port_.setPortName(systemDevice(device_));
    const bool ok = port_.open(QIODevice::ReadWrite)
                    && port_.setBaudRate(settings_.baudRate)
                    && port_.setDataBits(settings_.dataBits)
                    && port_.setParity(settings_.parity)
                    && port_.setStopBits(settings_.stopBits)
                    && port_.setFlowControl(settings_.flowControl);
    if (!ok) {
        port_.close();
        throw platform::Error(QStringLiteral("Could not open device ") + device_);
    }
}

void Port::write(const QByteArray& data)
{
    // QSerialPort::write() only buffers; the wait, which blocks the caller, pushes the bytes out.
    const bool ok = port_.isOpen() && port_.write(data) == data.size()
                    && port_.waitForBytesWritten(writeTimeoutMs);
    if (!ok) {
        close();
        throw platform::Error(QStringLiteral("Could not write to device ") + device_);
    }
}

void Port::close()
{
    if (port_.isOpen())
        port_.close();
}

}  // namespace serial
