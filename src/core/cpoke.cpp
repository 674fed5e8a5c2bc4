/*
 * Opens a cash drawer by sending one character to a serial port. A press of the button rereads the
 * port digit from a text file under M_PATH and leaves it in both myVar::MCASHDRAWER and
 * cpoke::MCOM_PORT. The press then ends in a notice that no drawer is used, in nothing, or in a
 * short open, write and close of the port. The line settings are fixed once, when the window is
 * constructed.
 */
#include "core/cpoke.h"

#include "core/captions.h"
#include "core/myVar.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/conversions.h"

#include <QGridLayout>

namespace cpoke {
QPointer<Tpoke> poke;
int MCOM_PORT = 0;
}

namespace {

constexpr captions::Row captionTable[] = {
    {"", {"เปิดลิ้นชักเก็บเงิน", "Open CashDrawer", "ເປຶດລຶ້ນໍິກເກ໊ບເງຶນ"}},
};

constexpr captions::Texts notUsed = {"ไม่ใช้ลิ้นชักเก็บเงิน", "Not use CashDrawer",
                                     "ໄມ່ໃໍ້ລຶ້ນໍິກເກ໊ບເງຶນ"};

// The drawer opens when any character arrives; this is the one it is sent.
const char* const drawerCommand = "0";

serial::Settings drawerPort()
{
    serial::Settings s;
    s.baudRate = 110;
    s.dataBits = QSerialPort::Data8;
    s.parity = QSerialPort::NoParity;
    s.stopBits = QSerialPort::OneStop;
    s.flowControl = QSerialPort::NoFlowControl;
    return s;
}

}  // namespace

Tpoke::Tpoke(QWidget* parent) : QWidget(parent, Qt::Window), LazSerial1(drawerPort())
{
    setObjectName(QStringLiteral("poke"));
    Button1 = new QPushButton(QStringLiteral("Open Cashdrawer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumSize(190, 89);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Button1, 0, 0, Qt::AlignCenter);
    resize(391, 308);
    move(482, 103);
    captions::apply(this, captionTable, myVar::M_LANGQUE);
    connect(Button1, &QPushButton::clicked, this, &Tpoke::Button1Click);
}

void Tpoke::Button1Click()
{
    OPEN_CASH_DRAWER();
}

void Tpoke::OPEN_CASH_DRAWER()
{
    using cpoke::MCOM_PORT;
    myVar::MCASHDRAWER = convert::Trim(paths::loadText(myVar::M_PATH + QStringLiteral("APP_CASH.txt")));
    MCOM_PORT = convert::StrToInt(myVar::MCASHDRAWER);
    if (MCOM_PORT == 0) {
        const QString text = captions::message(notUsed, myVar::M_LANGQUE);
        if (!text.isEmpty())
            dialogs::showMessage(text);
        return;
    }
    // Zero was answered above; a number such as 12 ends the press here, before the port is
    // touched.
    if (MCOM_PORT < 1 || MCOM_PORT > 9)
        return;
    // The digit serves twice: 4 gives the device name com4, and the closing message shows 4.
    const QString digit = convert::IntToStr(MCOM_PORT);
    LazSerial1.setDevice(QStringLiteral("com") + digit);
    LazSerial1.open();
    LazSerial1.write(drawerCommand);
    LazSerial1.close();
    dialogs::showMessage(digit);
}
