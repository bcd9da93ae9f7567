#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace norva::bench {

// A loopback TCP proxy in front of the database server's Unix socket that holds every chunk of bytes
// for `delay` in each direction, as a network with that latency would, and counts the round trips
// clients ask for: each simple query and each Sync of the extended protocol waits for the server.
class DelayProxy {
public:
    DelayProxy(const std::string& unixSocket, std::chrono::microseconds delay);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int port() const { return m_port; }
    long long roundTrips() const { return m_roundTrips->load(); }

private:
    void accept();

    std::string m_unixSocket;
    std::chrono::microseconds m_delay;
    int m_listen = -1;
    int m_port = 0;
    std::shared_ptr<std::atomic<long long>> m_roundTrips;
    std::thread m_acceptor;
};

} // namespace norva::bench
