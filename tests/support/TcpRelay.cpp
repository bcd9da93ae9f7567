/*
 * Relays bytes between TCP stations and the server's Unix socket from one thread that polls all
 * the sockets. Other threads never touch the links while it runs: they leave a request under
 * m_lock, and setMode() also writes to the m_wake pipe to get the thread out of poll(). The thread
 * applies the new mode between two rounds of forwarding and reports back through m_applied. Each
 * Link pairs a station's socket with its own server connection, and the two are closed together.
 */
#include "TcpRelay.h"

#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <linux/filter.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace norva::test {
namespace {

// A socket filter that keeps nothing: the kernel drops each segment before TCP sees it, so nothing
// is acknowledged and a new connection's first segment goes unanswered.
void dropEverything(int socket, bool drop) {
    if (!drop) {
        // Detaching ignores the value, but the call still expects an int. Sockets that never had a
        // filter come through here too, hence the ignored failure.
        const int unused = 0;
        ::setsockopt(socket, SOL_SOCKET, SO_DETACH_FILTER, &unused, sizeof unused); // fails when none
        return;
    }
    sock_filter keepNothing = BPF_STMT(BPF_RET | BPF_K, 0);
    const sock_fprog program{1, &keepNothing};
    if (::setsockopt(socket, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) != 0)
        throw std::runtime_error("relay: cannot attach the socket filter");
}

bool sendAll(int socket, const char* data, size_t size) {
    for (size_t sent = 0; sent < size;) {
        // send() may take only part of the data, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the test process.
        const ssize_t n = ::send(socket, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

} // namespace

// The file name is the one PostgreSQL gives its socket for port 5432 inside the socket folder.
TcpRelay::TcpRelay(const QString& socketFolder)
    : m_serverSocket((socketFolder + QStringLiteral("/.s.PGSQL.5432")).toUtf8()) {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address was left with port 0, so bind() picks a free one and getsockname() reads it
    // back.
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("relay: cannot listen on the loopback");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

TcpRelay::~TcpRelay() {
    {
        // The flag is set before the wake-up, so the thread finds it on its next round. The links
        // are closed only after join(), when nothing else uses them.
        std::lock_guard guard(m_lock);
        m_stop = true;
    }
    const char wake = 1;
    (void)!::write(m_wake[1], &wake, 1);
    m_thread.join();
    for (Link& link : m_links)
        close(link, false);
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

QString TcpRelay::address() const {
    return QStringLiteral("host=127.0.0.1 port=%1").arg(m_port);
}

void TcpRelay::setMode(Mode mode) {
    std::unique_lock guard(m_lock);
    m_requested = mode;
    // Requests are numbered so that a caller waits for its own. If 3 and 4 are both pending, the
    // thread applies the mode of 4 and sets m_done to 4, which releases both callers. The wait
    // gives up m_lock, which the thread needs to get there.
    const long request = ++m_requests;
    const char wake = 1;
    (void)!::write(m_wake[1], &wake, 1);
    m_applied.wait(guard, [&] { return m_done >= request; });
}

void TcpRelay::cutWhenSent(const QByteArray& pattern, bool delivered) {
    // No wake-up is needed: the pattern is looked at only when a station's bytes arrive.
    std::lock_guard guard(m_lock);
    m_cutPattern = pattern;
    m_cutDelivered = delivered;
}

void TcpRelay::run() {
    for (;;) {
        std::vector<pollfd> watched;
        {
            std::lock_guard guard(m_lock);
            if (m_stop)
                return;
            // Slots 0 and 1 are the pipe and the listener; link i has its station at 2 + 2 * i and
            // its server at 3 + 2 * i. For link 1 that is 4 and 5.
            watched.push_back({m_wake[0], POLLIN, 0});
            watched.push_back({m_listen, short(m_mode == Mode::BlackHole ? 0 : POLLIN), 0});
            for (const Link& link : m_links) {
                const short events = m_mode == Mode::Pass ? POLLIN : 0;
                watched.push_back({link.station, events, 0});
                watched.push_back({link.server, events, 0});
            }
        }
        // Polls without the lock, so that setMode() and cutWhenSent() can get in. Only this thread
        // changes m_links, so the slots still match afterwards.
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        std::lock_guard guard(m_lock);
        if (watched[0].revents) {
            char drained[64];
            (void)!::read(m_wake[0], drained, sizeof drained);
        }
        if (m_done != m_requests) {
            apply(m_requested);
            m_done = m_requests;
            m_applied.notify_all();
            continue; // what poll saw belongs to the old mode
        }
        for (size_t i = 0; i < m_links.size(); ++i) {
            Link& link = m_links[i];
            // A link that ended here has both sockets closed, so its server side is skipped.
            if (link.station >= 0 && watched[2 + 2 * i].revents && !forward(link, true))
                continue;
            if (link.server >= 0 && watched[3 + 2 * i].revents)
                forward(link, false);
        }
        // Ended links are only marked during the loop, since removing one there would shift the
        // slots of those after it. New ones join after it for the same reason.
        std::erase_if(m_links, [](const Link& link) { return link.station < 0; });
        if (watched[1].revents)
            accept();
    }
}

void TcpRelay::apply(Mode mode) {
    m_mode = mode;
    // The listener gets the filter too, so that new connections hang in BlackHole; sockets already
    // accepted need their own.
    dropEverything(m_listen, mode == Mode::BlackHole);
    for (Link& link : m_links) {
        if (mode == Mode::Cut)
            close(link, true);
        else
            dropEverything(link.station, mode == Mode::BlackHole);
    }
    std::erase_if(m_links, [](const Link& link) { return link.station < 0; });
}

void TcpRelay::accept() {
    Link link;
    link.station = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (link.station < 0)
        return;
    const int on = 1;
    ::setsockopt(link.station, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    link.server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un path{};
    path.sun_family = AF_UNIX;
    std::strncpy(path.sun_path, m_serverSocket.constData(), sizeof path.sun_path - 1);
    // In Cut the connection is accepted first and then reset; a server that cannot be reached
    // looks the same to the station.
    if (m_mode == Mode::Cut || ::connect(link.server, reinterpret_cast<sockaddr*>(&path), sizeof path) != 0) {
        close(link, true);
        return;
    }
    m_links.push_back(link);
}

bool TcpRelay::forward(Link& link, bool fromStation) {
    char buffer[65536];
    const ssize_t n = ::recv(fromStation ? link.station : link.server, buffer, sizeof buffer, 0);
    if (n <= 0) {
        close(link, false);
        return false;
    }
    // The search covers one read at a time, up to 65536 bytes. The pattern is cleared on a match,
    // so the cut happens once.
    if (fromStation && !m_cutPattern.isEmpty() &&
        QByteArrayView(buffer, n).indexOf(QByteArrayView(m_cutPattern)) >= 0) {
        if (m_cutDelivered)
            sendAll(link.server, buffer, size_t(n));
        m_cutPattern.clear();
        close(link, true);
        return false;
    }
    if (!sendAll(fromStation ? link.server : link.station, buffer, size_t(n))) {
        close(link, false);
        return false;
    }
    return true;
}

void TcpRelay::close(Link& link, bool reset) {
    if (link.station >= 0 && reset) {
        // An abortive close: the station hears a reset, not an orderly end.
        const linger abort{1, 0};
        ::setsockopt(link.station, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    if (link.station >= 0)
        ::close(link.station);
    if (link.server >= 0)
        ::close(link.server);
    // -1 marks the link as ended for run() and apply(), which then remove it, and makes a second
    // close() harmless.
    link.station = -1;
    link.server = -1;
}

} // namespace norva::test
