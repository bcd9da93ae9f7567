#include "DelayProxy.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace norva::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Counts the messages of a client's stream that wait for the server: 'Q' and 'S' (Sync), after the
// untyped start-up messages (an SSL or GSS request, then the start-up packet).
class RoundTripCounter {
public:
    explicit RoundTripCounter(std::shared_ptr<std::atomic<long long>> total) : m_total(std::move(total)) {}
    void feed(const char* data, size_t size) {
        m_buffer.insert(m_buffer.end(), data, data + size);
        for (;;) {
            const size_t header = m_startup ? 4 : 5;
            if (m_buffer.size() < header)
                return;
            const size_t lengthAt = m_startup ? 0 : 1;
            uint32_t length = 0;
            std::memcpy(&length, m_buffer.data() + lengthAt, 4);
            length = ntohl(length);
            const size_t whole = lengthAt + length;
            if (m_buffer.size() < whole)
                return;
            if (m_startup) {
                uint32_t code = 0;
                std::memcpy(&code, m_buffer.data() + 4, 4);
                code = ntohl(code);
                m_startup = code == 80877103 || code == 80877104;
            } else if (m_buffer[0] == 'Q' || m_buffer[0] == 'S') {
                ++*m_total;
            }
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + long(whole));
        }
    }

private:
    std::shared_ptr<std::atomic<long long>> m_total;
    std::vector<char> m_buffer;
    bool m_startup = true;
};

// One direction of a connection: bytes read from `in` are written to `out` once `delay` has passed.
void pump(int in, int out, std::chrono::microseconds delay, std::shared_ptr<RoundTripCounter> counter) {
    struct Chunk {
        Clock::time_point due;
        std::vector<char> bytes;
    };
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Chunk> queue;
    bool closed = false;
    std::thread writer([&] {
        for (;;) {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] { return closed || !queue.empty(); });
            if (queue.empty())
                break;
            Chunk chunk = std::move(queue.front());
            queue.pop_front();
            guard.unlock();
            std::this_thread::sleep_until(chunk.due);
            for (size_t sent = 0; sent < chunk.bytes.size();) {
                const ssize_t n =
                    ::send(out, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                sent += size_t(n);
            }
        }
        ::shutdown(out, SHUT_WR);
    });
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t n = ::recv(in, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        if (counter)
            counter->feed(buffer.data(), size_t(n));
        std::lock_guard guard(lock);
        queue.push_back({Clock::now() + delay, std::vector<char>(buffer.begin(), buffer.begin() + n)});
        changed.notify_one();
    }
    {
        std::lock_guard guard(lock);
        closed = true;
        changed.notify_one();
    }
    writer.join();
}

} // namespace

DelayProxy::DelayProxy(const std::string& unixSocket, std::chrono::microseconds delay)
    : m_unixSocket(unixSocket), m_delay(delay), m_roundTrips(std::make_shared<std::atomic<long long>>(0)) {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("delay proxy: cannot listen on the loopback");
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { accept(); });
}

DelayProxy::~DelayProxy() {
    ::shutdown(m_listen, SHUT_RDWR);
    ::close(m_listen);
    m_acceptor.join();
}

void DelayProxy::accept() {
    for (;;) {
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            return;
        const int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un path{};
        path.sun_family = AF_UNIX;
        std::strncpy(path.sun_path, m_unixSocket.c_str(), sizeof path.sun_path - 1);
        if (::connect(server, reinterpret_cast<sockaddr*>(&path), sizeof path) != 0) {
            ::close(client);
            ::close(server);
            continue;
        }
        // Each connection lives until its client or the server closes it.
        std::thread([client, server, delay = m_delay, total = m_roundTrips] {
            std::thread back([=] { pump(server, client, delay, nullptr); });
            pump(client, server, delay, std::make_shared<RoundTripCounter>(total));
            back.join();
            ::close(client);
            ::close(server);
        }).detach();
    }
}

} // namespace norva::bench
