/*
 * Creates the terminal pair, makes it a raw line and moves bytes through its master side. That
 * side is non-blocking, so write() and read() wait with poll() and transfer what the kernel takes
 * or has. close() sets both descriptors to -1, which the other methods take as closed.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace norva {

PseudoTerminal::PseudoTerminal() {
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    termios settings{};
    ::tcgetattr(m_slave, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(m_slave, TCSANOW, &settings);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_path = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal() {
    close();
}

bool PseudoTerminal::write(const QByteArray& data) {
    qsizetype done = 0;
    while (m_master >= 0 && done < data.size()) {
        const ssize_t n = ::write(m_master, data.constData() + done, size_t(data.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // The line is full or a signal came in between; after at most 100 ms the loop goes on
            // from done, so bytes already written are not sent twice.
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            return false;
        }
    }
    return m_master >= 0;
}

QByteArray PseudoTerminal::read(int waitMs) {
    QByteArray data;
    if (m_master < 0)
        return data;
    pollfd p{m_master, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0)
        return data;
    char buffer[4096];
    // Drains what has arrived. The loop ends when the non-blocking read returns -1 on an empty
    // line; a blocking one would hang here.
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        data.append(buffer, n);
    }
    return data;
}

void PseudoTerminal::close() {
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

} // namespace norva
