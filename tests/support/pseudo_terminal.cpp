/*
 * Opens both ends of a pseudo-terminal and keeps them until destruction. Bytes written to the
 * slave path come out of read() on the master, while settings() asks the slave end held here.
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave cannot be opened until grantpt and unlockpt have prepared it.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("cannot make a pseudo-terminal");
    const char* name = ptsname(master_);
    if (!name)
        throw std::runtime_error("cannot name the pseudo-terminal");
    slavePath_ = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0)
        throw std::runtime_error("cannot open the pseudo-terminal");
}

PseudoTerminal::~PseudoTerminal()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

QByteArray PseudoTerminal::read(int timeoutMs)
{
    QByteArray received;
    pollfd fd{master_, POLLIN, 0};
    int wait = timeoutMs;
    // The caller's timeout covers the first bytes only; after each piece, 50 ms of silence ends
    // the read. Nothing received gives an empty array.
    while (poll(&fd, 1, wait) > 0 && (fd.revents & POLLIN)) {
        char buffer[256];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, n);
        wait = 50;  // whatever follows at once belongs to the same write
    }
    return received;
}

termios PseudoTerminal::settings() const
{
    termios t{};
    tcgetattr(slave_, &t);
    return t;
}
