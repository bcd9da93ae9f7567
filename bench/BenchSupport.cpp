/*
 * Shared ground of the benchmark programs: it connects to the database named by the environment,
 * prints figures and reads the process's peak memory.
 */
#include "BenchSupport.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace norva::bench {

PGconn* connectOrExit(const char* user) {
    const QByteArray host = qgetenv("NORVA_TEST_PGHOST");
    const QByteArray db = qgetenv("NORVA_BENCH_DB");
    if (host.isEmpty() || db.isEmpty()) {
        std::fprintf(stderr, "NORVA_TEST_PGHOST and NORVA_BENCH_DB must be set: run through scripts/bench\n");
        std::exit(2);
    }
    const QByteArray conninfo = "host=" + host + " dbname=" + db + " user=" + user;
    PGconn* conn = PQconnectdb(conninfo.constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect: %s", PQerrorMessage(conn));
        std::exit(2);
    }
    return conn;
}

void report(const char* name, double value, const char* unit) {
    // Six significant digits: 20000 prints as 20000, 1234567 as 1.23457e+06.
    std::printf("%s: %.6g%s%s\n", name, value, *unit ? " " : "", unit);
    std::fflush(stdout);
}

long long peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes; it is a high-water mark that never falls.
    return usage.ru_maxrss * 1024LL;
}

} // namespace norva::bench
