/*
 * Checks how port names turn into devices, and that bytes written through an open port arrive
 * under its line settings. A device map stands between name and device: a test that opens a port
 * installs the map first, then names the device and opens it, so no serial hardware is needed.
 */
#include "test_support.h"

#include "platform/errors.h"
#include "platform/serial.h"
#include "pseudo_terminal.h"

namespace {

// Points "com1".."com9" at a pseudo-terminal for one test.
class SerialTest : public ::testing::Test {
protected:
    // The map belongs to the serial namespace, not to a port, so one left in place would reach the
    // next test.
    void TearDown() override { serial::setDeviceMap({}); }
};

serial::Settings drawerSettings()
{
    serial::Settings s;
    s.baudRate = 110;
    return s;
}

}  // namespace

TEST_F(SerialTest, ComPortsAreTheSystemsSerialDevices)
{
    // The number drops by one, in either letter case: COM3 gives /dev/ttyS2. A full path and com10
    // come back unchanged.
    const struct {
        const char* name;
        const char* device;
    } cases[] = {{"com1", "/dev/ttyS0"}, {"COM3", "/dev/ttyS2"}, {"com9", "/dev/ttyS8"},
                 {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"com10", "com10"}};
    for (const auto& c : cases)
        EXPECT_QSTRING_EQ(c.device, serial::systemDevice(c.name)) << c.name;
}

TEST_F(SerialTest, TheBytesArriveWithTheLineSettingsOfThePort)
{
    PseudoTerminal terminal;
    QString asked;
    serial::setDeviceMap([&](const QString& name) {
        asked = name;
        return terminal.slavePath();
    });

    serial::Port port(drawerSettings());
    port.setDevice("com3");
    port.open();
    const termios t = terminal.settings();
    EXPECT_EQ(B110, cfgetospeed(&t));
    EXPECT_EQ(static_cast<tcflag_t>(CS8), t.c_cflag & CSIZE);
    EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS));
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));
    port.write("0");
    port.close();

    EXPECT_QSTRING_EQ("com3", asked);
    EXPECT_EQ(QByteArray("0"), terminal.read());
    EXPECT_FALSE(port.isOpen());
}

TEST_F(SerialTest, ADeviceThatCannotBeOpenedIsNamedInTheError)
{
    serial::setDeviceMap([](const QString&) { return QStringLiteral("/nonexistent/ttyS4"); });
    serial::Port port(drawerSettings());
    port.setDevice("com5");
    try {
        port.open();
        FAIL() << "the port opened";
    } catch (const platform::Error& e) {
        // The message carries the name given to setDevice, not the mapped path.
        EXPECT_QSTRING_EQ("Could not open device com5", e.message());
    }
    EXPECT_FALSE(port.isOpen());
    EXPECT_THROW(port.write("0"), platform::Error);
}
