// The cash drawer: the port digit is read from App_Cash.txt at every press,
// and the drawer command goes out on that serial port.

#include "test_support.h"
#include "screen_support.h"

#include "core/cpoke.h"
#include "core/myVar.h"
#include "platform/dialogs.h"
#include "platform/serial.h"
#include "pseudo_terminal.h"

#include <QFile>

namespace {

class CashDrawerTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Every port is the pseudo-terminal; the test sees which was asked for.
        serial::setDeviceMap([this](const QString& name) {
            // Names are recorded in the order asked and never cleared, so a test sees both which
            // ports were wanted and how many times.
            asked << name;
            return terminal.slavePath();
        });
        poke = new Tpoke;
        poke->show();
    }

    void TearDown() override
    {
        delete poke;
        // The installed function captures this fixture, so it must be taken out before the fixture
        // is destroyed; a later port opening would otherwise call into a dead object.
        serial::setDeviceMap({});
        ProgramTest::TearDown();
    }

    void writeCashFile(const QByteArray& text)
    {
        // Truncating lets a shorter text fully replace a longer one. The file is closed as f
        // leaves scope, so the next press reads the finished text.
        QFile f(folder->file("App_Cash.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // A press as the event loop runs it: an escaping error becomes the error box.
    void press() { dialogs::runGuarded([this] { poke->Button1->click(); }); }

    // The far end of the line: what the window writes to the slave device comes out of
    // terminal.read().
    PseudoTerminal terminal;
    QStringList asked;
    QPointer<Tpoke> poke;
};

}  // namespace

TEST_F(CashDrawerTest, APortDigitOpensThatPortAndSendsTheCommand)
{
    // The blanks and the line end around the digit must be ignored: " 3 \r\n" means port 3.
    writeCashFile(" 3 \r\n");
    press();
    EXPECT_EQ(QStringList{"com3"}, asked);
    // The command is the character "0", not a zero byte.
    EXPECT_EQ(QByteArray("0"), terminal.read());
    EXPECT_EQ(QStringList{"3"}, dialogs->texts());
    EXPECT_QSTRING_EQ("3", myVar::MCASHDRAWER);
    EXPECT_EQ(3, cpoke::MCOM_PORT);
    // The port is closed again after the command, while its settings can still be read from the
    // object.
    EXPECT_FALSE(poke->LazSerial1.isOpen());
    // 110 baud, 8 data bits, no parity, 1 stop bit, no handshake.
    const serial::Settings& line = poke->LazSerial1.settings();
    EXPECT_EQ(110, line.baudRate);
    EXPECT_EQ(QSerialPort::Data8, line.dataBits);
    EXPECT_EQ(QSerialPort::NoParity, line.parity);
    EXPECT_EQ(QSerialPort::OneStop, line.stopBits);
    EXPECT_EQ(QSerialPort::NoFlowControl, line.flowControl);
}

TEST_F(CashDrawerTest, TheFileIsReadAgainAtEveryPress)
{
    writeCashFile("0");
    press();
    EXPECT_TRUE(asked.isEmpty());

    writeCashFile("2");
    press();
    EXPECT_EQ(QStringList{"com2"}, asked);
    // Reading takes the bytes out, so each read shows the command of the latest press alone,
    // whereas the list of asked ports keeps growing.
    EXPECT_EQ(QByteArray("0"), terminal.read());

    writeCashFile("9\n");
    press();
    EXPECT_EQ((QStringList{"com2", "com9"}), asked);
    EXPECT_EQ(QByteArray("0"), terminal.read());
    EXPECT_EQ((QStringList{"ไม่ใช้ลิ้นชักเก็บเงิน", "2", "9"}), dialogs->texts());
}

TEST_F(CashDrawerTest, PortZeroSaysTheDrawerIsNotUsedInTheScreenLanguage)
{
    const struct {
        const char* language;
        QStringList shown;
    } cases[] = {{"0", {"ไม่ใช้ลิ้นชักเก็บเงิน"}},
                 {"1", {"Not use CashDrawer"}},
                 {"2", {"ໄມ່ໃໍ້ລຶ້ນໍິກເກ໊ບເງຶນ"}},
                 {"", {}}};
    // Port 0 is a setting and not an error: no device is opened in any of these languages, and
    // with an empty language no message appears either.
    writeCashFile("0");
    for (const auto& c : cases) {
        myVar::M_LANGQUE = c.language;
        press();
        EXPECT_EQ(c.shown, dialogs->texts()) << c.language;
        dialogs->clear();
    }
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(terminal.read(100).isEmpty());
}

TEST_F(CashDrawerTest, ANumberOutsideThePortRangeDoesNothingVisible)
{
    // Values beyond both ends of the single digits: -1 lies just below 0 and 10 just above 9.
    for (const char* text : {"12", "-1", "10"}) {
        writeCashFile(text);
        press();
        // The number is stored even though no port is opened for it, so MCOM_PORT alone does not
        // tell that a port was used.
        EXPECT_EQ(QString(text).toInt(), cpoke::MCOM_PORT);
    }
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(CashDrawerTest, AFileThatIsNoNumberOrMissingEndsInTheErrorBox)
{
    const struct {
        const char* why;
        const char* text;  // nullptr: no file
        const char* error;
    } cases[] = {
        {"a letter", "x", "\"x\" is an invalid integer"},
        {"an empty file", "", "\"\" is an invalid integer"},
        {"no file", nullptr, "Unable to open file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A null text and an empty one are different cases: the first removes the file left by the
        // pass before, the second writes a file of no bytes.
        if (c.text)
            writeCashFile(c.text);
        else
            QFile::remove(folder->file("App_Cash.txt"));
        // The answer has to be waiting before the press, as the error box comes up while press()
        // is still running.
        dialogs->answer(dialogs::mrOk);
        press();
        // Stops here on a wrong count, because the next checks take the first entry without
        // looking whether there is one.
        ASSERT_EQ(1, dialogs->texts().size());
        EXPECT_TRUE(dialogs->texts().first().contains(c.error)) << dialogs->lastText().toStdString();
        EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().front().kind);
        dialogs->clear();
    }
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(CashDrawerTest, APortThatCannotBeOpenedIsNamedAndNoDigitFollows)
{
    // Replaces the fixture's map with a path that does not exist. The message must still name the
    // port, com5, and not this path.
    serial::setDeviceMap([](const QString&) { return QStringLiteral("/nonexistent/ttyS4"); });
    writeCashFile("5");
    dialogs->answer(dialogs::mrOk);
    press();
    // A successful press shows the digit, as "3" does above. The single text here proves that a
    // failed opening ends the press before that point.
    EXPECT_EQ(QStringList{"Could not open device com5"}, dialogs->texts());
    ASSERT_EQ(1u, dialogs->shown().size());
    EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().front().kind);
}

TEST_F(CashDrawerTest, OnlyTheWindowCaptionFollowsTheLanguage)
{
    const struct {
        const char* language;
        const char* caption;
    } cases[] = {{"0", "เปิดลิ้นชักเก็บเงิน"},
                 {"1", "Open CashDrawer"},
                 {"2", "ເປຶດລຶ້ນໍິກເກ໊ບເງຶນ"},
                 {"7", "เปิดลิ้นชักเก็บเงิน"}};
    // A new window is built for each language, as the caption is set during construction. The
    // unlisted "7" gets the Thai caption.
    for (const auto& c : cases) {
        myVar::M_LANGQUE = c.language;
        Tpoke window;
        EXPECT_QSTRING_EQ(c.caption, window.windowTitle()) << c.language;
        EXPECT_QSTRING_EQ("Open Cashdrawer", window.Button1->text());
    }
}

TEST_F(CashDrawerTest, ClosingOnlyHidesTheWindow)
{
    poke->close();
    // Lets a pending deletion happen, so that a window which destroys itself on closing would
    // leave the pointer null.
    runDeferredDeletes();
    ASSERT_FALSE(poke.isNull());
    EXPECT_FALSE(poke->isVisible());
}
