#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace norva::test {

// A loopback TCP relay in front of the test cluster's Unix socket: the network between a station and
// the database server, failing as a plant floor's does.
// - Pass: bytes go through both ways.
// - BlackHole: nothing goes through and nothing is answered. The relay's sockets drop every segment
//   before their kernel acknowledges it (a socket filter), as when a cable is pulled or a switch
//   reboots: the station's kernel hears silence, not a closed connection, and new connections hang.
//   Back in Pass, a connection that outlived the silence goes on where it was.
// - Cut: every connection is reset at once, and each new one as soon as it arrives.
class TcpRelay {
public:
    enum class Mode { Pass, BlackHole, Cut };

    // `socketFolder` holds the server's socket (TestDatabase::host()).
    explicit TcpRelay(const QString& socketFolder);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    int port() const { return m_port; }
    // The libpq keywords that reach the server through the relay: "host=127.0.0.1 port=N".
    QString address() const;
    // Takes effect on every connection before it returns.
    void setMode(Mode mode);
    // Resets, once, the connection whose station sends bytes holding `pattern`: after they reached the
    // server (`delivered`), or instead of them. The mode stays as it is for the other connections and
    // the new ones.
    void cutWhenSent(const QByteArray& pattern, bool delivered);

private:
    struct Link {
        int station = -1;
        int server = -1;
    };
    void run();
    void apply(Mode mode);
    void accept();
    // Moves what one side has to the other; false when the link is over.
    bool forward(Link& link, bool fromStation);
    void close(Link& link, bool reset);

    QByteArray m_serverSocket;
    int m_listen = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::mutex m_lock;
    std::condition_variable m_applied;
    Mode m_mode = Mode::Pass;
    Mode m_requested = Mode::Pass;
    long m_requests = 0;
    long m_done = 0;
    QByteArray m_cutPattern;
    bool m_cutDelivered = false;
    bool m_stop = false;
    std::vector<Link> m_links;
    std::thread m_thread;
};

} // namespace norva::test
