// The same parameterised SELECT through Query and through raw libpq on one connection:
// the wrapper's binding, parsing and conversion must cost little next to the round trip.
#include "BenchSupport.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

#include <QCoreApplication>
#include <chrono>

using namespace norva;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int runs = 10000;
    PGconn* conn = bench::connectOrExit();
    Database session(QStringLiteral("Bench"));
    session.adoptHandle(conn);
    const char* rawSql =
        "select codigo_empresa, razao_social from norva_fis.empresa where codigo_empresa = $1";

    Query query(session);
    query.setSql(QStringLiteral(
        "select codigo_empresa, razao_social from norva_fis.empresa where codigo_empresa = :empresa"));
    // The key alternates between 1 and 2, so a value must be bound again for every call. A company
    // that does not exist adds nothing, here as in throughLibpq.
    auto throughQuery = [&] {
        double sum = 0;
        for (int i = 0; i < runs; ++i) {
            query.setParam(QStringLiteral("empresa"), 1.0 + i % 2);
            query.open();
            if (!query.isEmpty())
                sum += query.asFloat(QStringLiteral("codigo_empresa")) +
                       query.asString(QStringLiteral("razao_social")).size();
        }
        return sum;
    };
    auto throughLibpq = [&] {
        double sum = 0;
        for (int i = 0; i < runs; ++i) {
            // `values` points into `key`, which must therefore live until PQexecParams returns.
            const QByteArray key = QByteArray::number(1 + i % 2);
            const char* values[] = {key.constData()};
            PGresult* result = PQexecParams(conn, rawSql, 1, nullptr, values, nullptr, nullptr, 0);
            // The result arrives as text, so this path converts it too. The name goes through
            // QString because size() counts UTF-16 units, not UTF-8 bytes, and the sums have to
            // match.
            if (PQntuples(result) > 0)
                sum +=
                    std::atof(PQgetvalue(result, 0, 0)) + QString::fromUtf8(PQgetvalue(result, 0, 1)).size();
            PQclear(result);
        }
        return sum;
    };

    throughQuery(); // warm both paths: plans, caches
    throughLibpq();
    auto start = std::chrono::steady_clock::now();
    const double a = throughLibpq();
    const double rawSeconds = bench::secondsSince(start);
    start = std::chrono::steady_clock::now();
    const double b = throughQuery();
    const double wrapperSeconds = bench::secondsSince(start);
    // Exact comparison holds: the sums consist of the codes 1 and 2 and of name lengths, whole
    // numbers that a double represents exactly.
    if (a != b) {
        std::fprintf(stderr, "the two paths read different rows\n");
        return 1;
    }
    bench::report("query_raw_libpq", runs / rawSeconds, "per_s");
    bench::report("query_wrapper", runs / wrapperSeconds, "per_s");
    // Wrapper time over raw time: 1.1 s against 1.0 s gives 1.1.
    bench::report("ratio", wrapperSeconds / rawSeconds);
    // `query` and `session` outlive the PQfinish below, so the connection is taken from them
    // first.
    session.releaseHandle();
    PQfinish(conn);
    return 0;
}
