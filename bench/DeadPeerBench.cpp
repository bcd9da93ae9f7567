// How long a station takes to tell the operator that the network to the database server went silent:
// the session module as the plug-in makes it (the installation's default dead-peer setting) adopts
// the host's connection through a relay that then black-holes every segment, and a read is sent.
#include "BenchSupport.h"
#include "TcpRelay.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"
#include "session/DataModuleLibrary.h"

#include <QCoreApplication>
#include <cstdio>

using namespace norva;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    test::TcpRelay relay(qEnvironmentVariable("NORVA_TEST_PGHOST"));
    const QString conninfo =
        relay.address() + QStringLiteral(" dbname=%1 user=norva").arg(qEnvironmentVariable("NORVA_BENCH_DB"));
    PGconn* host = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(host) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect through the relay: %s", PQerrorMessage(host));
        return 1;
    }
    DataModule_Library = new TDataModule_Library();
    DataModule_Library->Database1.adoptHandle(host);
    Query read;
    read.setSql(QStringLiteral("select 1 one"));
    read.open();

    relay.setMode(test::TcpRelay::Mode::BlackHole);
    const auto start = std::chrono::steady_clock::now();
    try {
        read.open();
        std::fprintf(stderr, "the read went through a black-holed link\n");
        return 1;
    } catch (const DatabaseError& e) {
        const double seconds = bench::secondsSince(start);
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        bench::report("dead_peer_detect_s", seconds, "s");
    }
    delete DataModule_Library;
    DataModule_Library = nullptr;
    PQfinish(host);
    return 0;
}
