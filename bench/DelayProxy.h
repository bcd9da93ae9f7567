#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace norva::bench {

// A loopback TCP proxy in front of the database server's Unix socket that holds every chunk of bytes
// for `delay` in each direction, as a network with that latency would, and counts the round trips
// clients ask for: each simple query and each Sync of the extended protocol waits for the server.
// Each round trip is also counted under the kind of the statements it carried ("select
// norva_pcp.pallet", "savepoint+insert norva_ven.item_lote_devolucao+release"): the verb, and the
// first table read or written.
class DelayProxy {
public:
    DelayProxy(const std::string& unixSocket, std::chrono::microseconds delay);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int port() const { return m_port; }
    long long roundTrips() const;
    std::map<std::string, long long> roundTripsByKind() const;

    struct Counts; // shared with the counters of the connections

private:
    void accept();

    std::string m_unixSocket;
    std::chrono::microseconds m_delay;
    int m_listen = -1;
    int m_port = 0;
    std::shared_ptr<Counts> m_counts;
    std::thread m_acceptor;
};

} // namespace norva::bench
