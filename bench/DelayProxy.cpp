/*
 * Listens on a loopback port, connects each client to the server's Unix socket and copies bytes
 * both ways, one thread per direction. The client's bytes also pass through a reader of the
 * PostgreSQL message framing, which adds every round trip to totals that all connections share
 * under one mutex. With a delay set, each direction gets a second thread that sends the chunks
 * when they fall due. The connection threads are detached and can outlive the proxy, so they hold
 * the totals by shared pointer and never touch the proxy itself.
 */
#include "DelayProxy.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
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

// The kind of a statement: its verb, and for a read or a write the first table it names.
std::string kindOf(const std::string& sql) {
    // Lower-cases the text and turns each comment into a space, so that the words around it stay
    // apart. An unclosed comment takes the rest of the text.
    std::string text;
    for (size_t i = 0; i < sql.size(); ++i) {
        if (sql.compare(i, 2, "/*") == 0) {
            const size_t end = sql.find("*/", i + 2);
            // `end + 1` is the closing slash; the loop's own step then moves past it.
            i = end == std::string::npos ? sql.size() : end + 1;
            text += ' ';
        } else if (sql.compare(i, 2, "--") == 0) {
            const size_t end = sql.find('\n', i);
            i = end == std::string::npos ? sql.size() : end;
            text += ' ';
        } else {
            text += char(std::tolower(static_cast<unsigned char>(sql[i])));
        }
    }
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word. Dots and underscores belong to words, so
    // norva_fis.empresa stays whole.
    for (const char c : text + ' ') {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (words.empty())
        return "empty";
    // A statement with a writing part is known by it.
    if (words.front() == "with") {
        // The verbs are tried in this order, not in the order of the text: "with x as (delete from
        // a returning *) insert into b select * from x" becomes "with insert b".
        for (const char* writes : {"insert", "update", "delete"})
            if (const auto at = std::find(words.begin(), words.end(), writes); at != words.end())
                return "with " + kindOf(text.substr(text.find(writes)));
    }
    const std::string& verb = words.front();
    // The word that stands before the table name. For an update that is the verb itself, so the
    // search below matches at once and takes the second word. Other verbs, such as savepoint, are
    // returned alone, which keeps differing savepoint names under one kind.
    const char* before = verb == "select" || verb == "delete" || verb == "with" ? "from"
                         : verb == "insert"                                     ? "into"
                         : verb == "update"                                     ? "update"
                                                                                : nullptr;
    if (!before)
        return verb;
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == before)
            return verb + ' ' + words[i + 1];
    // No table was found: "select 1" stays "select 1".
    return words.size() > 1 ? verb + ' ' + words[1] : verb;
}

} // namespace

// `lock` guards both figures. They are raised together, so `total` equals the sum over `byKind`.
struct DelayProxy::Counts {
    std::mutex lock;
    long long total = 0;
    std::map<std::string, long long> byKind;
};

namespace {

// Counts the messages of a client's stream that wait for the server: 'Q' and 'S' (Sync), after the
// untyped start-up messages (an SSL or GSS request, then the start-up packet); a Sync under the kinds
// of the statements run since the last one (parsed unnamed, 'P', or bound by name, 'B'), joined by '+'.
class RoundTripCounter {
public:
    // Each connection needs its own counter, because the buffer, the pending kinds and the
    // prepared names belong to one client stream. Only the thread reading that stream calls feed,
    // so just the shared counts are locked.
    explicit RoundTripCounter(std::shared_ptr<DelayProxy::Counts> counts) : m_counts(std::move(counts)) {}
    // A chunk from recv may end inside a message or hold several. Whole messages are taken off the
    // front and the remainder waits for the next call.
    void feed(const char* data, size_t size) {
        m_buffer.insert(m_buffer.end(), data, data + size);
        for (;;) {
            // A start-up message begins with its 4-byte length; later ones have a type byte before
            // it. The length counts itself but not the type byte, so a Sync with length 4 takes 5
            // bytes.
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
                // After either of these requests the client sends another untyped message, so the
                // start-up framing stays on. Any other code ends it.
                m_startup = code == 80877103 || code == 80877104;
            } else {
                message(m_buffer[0], std::string(m_buffer.data() + 5, whole - 5));
            }
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + long(whole));
        }
    }

private:
    void message(char type, const std::string& body) {
        if (type == 'Q') {
            count(kindOf(body.c_str()));
        } else if (type == 'P') {
            // The statement's name, then its text; a named one is counted where it runs.
            const std::string name = body.c_str();
            // The body holds strings that end in a zero byte: c_str() stops at the first, and the
            // offset steps over the name and its zero. An unnamed statement's text thus begins at
            // offset 1.
            const std::string kind = kindOf(body.c_str() + name.size() + 1);
            if (name.empty())
                add(kind);
            else
                m_prepared[name] = kind;
        } else if (type == 'B') {
            // The portal's name, then the statement's.
            const std::string statement = body.c_str() + std::strlen(body.c_str()) + 1;
            // An unnamed statement was already added when it was parsed.
            if (!statement.empty())
                add(m_prepared[statement]);
        } else if (type == 'S') {
            count(m_pending.empty() ? "sync" : m_pending);
            m_pending.clear();
        }
    }
    void add(const std::string& kind) { m_pending += (m_pending.empty() ? "" : "+") + kind; }
    void count(const std::string& kind) {
        std::lock_guard guard(m_counts->lock);
        ++m_counts->total;
        ++m_counts->byKind[kind];
    }

    std::shared_ptr<DelayProxy::Counts> m_counts;
    std::vector<char> m_buffer;
    std::string m_pending;
    std::map<std::string, std::string> m_prepared; // kinds of the named statements, by name
    bool m_startup = true;
};

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into a
// failed call instead of a SIGPIPE that would end the process.
bool sendAll(int out, const char* bytes, size_t size) {
    for (size_t sent = 0; sent < size;) {
        const ssize_t n = ::send(out, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

// One direction of a connection: bytes read from `in` are written to `out` once `delay` has passed.
// Without a delay they are written as they are read: a thread of their own would only add its wake-up.
void pump(int in, int out, std::chrono::microseconds delay, std::shared_ptr<RoundTripCounter> counter) {
    struct Chunk {
        Clock::time_point due;
        std::vector<char> bytes;
    };
    // `lock` guards `queue` and `closed`. The writer sleeps without holding it, so reading goes on
    // meanwhile and the delay adds latency without spacing the chunks out: with 500 us, chunks
    // read at 0 and 100 us leave at 500 and 600 us.
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Chunk> queue;
    bool closed = false;
    std::thread writer;
    if (delay.count() > 0)
        writer = std::thread([&] {
            for (;;) {
                std::unique_lock guard(lock);
                changed.wait(guard, [&] { return closed || !queue.empty(); });
                // An empty queue here means `closed` is set, so whatever was queued before the end
                // of the stream is still sent.
                if (queue.empty())
                    break;
                Chunk chunk = std::move(queue.front());
                queue.pop_front();
                guard.unlock();
                std::this_thread::sleep_until(chunk.due);
                if (!sendAll(out, chunk.bytes.data(), chunk.bytes.size()))
                    return;
            }
            ::shutdown(out, SHUT_WR);
        });
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t n = ::recv(in, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        // Counted before the bytes are passed on, so a client that has its answer finds the round
        // trip in the totals.
        if (counter)
            counter->feed(buffer.data(), size_t(n));
        if (!writer.joinable()) {
            if (!sendAll(out, buffer.data(), size_t(n)))
                return;
            continue;
        }
        std::lock_guard guard(lock);
        // The delay is the same for each chunk, so due times never go backwards and a plain queue
        // keeps them in order.
        queue.push_back({Clock::now() + delay, std::vector<char>(buffer.begin(), buffer.begin() + n)});
        changed.notify_one();
    }
    if (!writer.joinable()) {
        ::shutdown(out, SHUT_WR);
        return;
    }
    {
        std::lock_guard guard(lock);
        closed = true;
        changed.notify_one();
    }
    // The writer uses this function's locals and must end before they do.
    writer.join();
}

} // namespace

DelayProxy::DelayProxy(const std::string& unixSocket, std::chrono::microseconds delay)
    : m_unixSocket(unixSocket), m_delay(delay), m_counts(std::make_shared<Counts>()) {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so the system picks a free one; getsockname reads it back for
    // port().
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("delay proxy: cannot listen on the loopback");
    m_port = ntohs(address.sin_port);
    // Started last, since accept() uses the listening socket.
    m_acceptor = std::thread([this] { accept(); });
}

long long DelayProxy::roundTrips() const {
    std::lock_guard guard(m_counts->lock);
    return m_counts->total;
}

std::map<std::string, long long> DelayProxy::roundTripsByKind() const {
    std::lock_guard guard(m_counts->lock);
    return m_counts->byKind;
}

DelayProxy::~DelayProxy() {
    ::shutdown(m_listen, SHUT_RDWR);
    ::close(m_listen);
    // The shutdown above wakes the blocked accept, whose error ends the thread; without it the
    // join could wait forever.
    m_acceptor.join();
}

void DelayProxy::accept() {
    for (;;) {
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            return;
        // Without TCP_NODELAY small answers could be held back, adding time beyond the set delay.
        const int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un path{};
        path.sun_family = AF_UNIX;
        // The path names the socket file itself, not its folder. The last byte stays zero, so a
        // longer path is cut but still terminated.
        std::strncpy(path.sun_path, m_unixSocket.c_str(), sizeof path.sun_path - 1);
        if (::connect(server, reinterpret_cast<sockaddr*>(&path), sizeof path) != 0) {
            ::close(client);
            ::close(server);
            continue;
        }
        // Each connection lives until its client or the server closes it.
        std::thread([client, server, delay = m_delay, counts = m_counts] {
            // Only the client's direction gets a counter.
            std::thread back([=] { pump(server, client, delay, nullptr); });
            pump(client, server, delay, std::make_shared<RoundTripCounter>(counts));
            // Both directions must have ended before the sockets close; otherwise a descriptor
            // could be reused while a pump still works on it.
            back.join();
            ::close(client);
            ::close(server);
        }).detach();
    }
}

} // namespace norva::bench
