#pragma once
// A pseudo-terminal standing in for a serial port: the program opens its
// device (slavePath()) as it would open /dev/ttyS0, and the test reads what
// arrived from the master side. The test also keeps the device open itself,
// so the line settings can be looked at while the program holds the port.

#include <QByteArray>
#include <QString>
#include <termios.h>

class PseudoTerminal {
public:
    PseudoTerminal();  // throws std::runtime_error when none can be made
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    QString slavePath() const { return slavePath_; }
    // What has arrived so far, waiting up to `timeoutMs` for the first byte.
    QByteArray read(int timeoutMs = 1000);
    // The device's current line settings.
    termios settings() const;

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};
