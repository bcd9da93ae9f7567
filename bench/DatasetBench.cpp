// Opening 20,000 rows in a Dataset and walking them end to end, reading every field as a grid
// does, against fetching and reading the same rows with raw libpq on the same connection.
#include "BenchSupport.h"
#include "platform/database/Database.h"
#include "platform/database/Dataset.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>

using namespace norva;

namespace {

constexpr int kRows = 20000;
constexpr int kRuns = 5;
const char* const kSelect =
    "select id, nome, peso, data, quantidade, observacao from bench_dataset order by id";

// The table is temporary, so it exists for this connection alone: both paths have to read through
// the same `conn`. Every third row has a null observacao, which gives the null checks something to
// find.
void createRows(PGconn* conn) {
    PGresult* r =
        PQexec(conn, "create temporary table bench_dataset as "
                     "select g::bigint id, 'Corte ' || g nome, (g * 1.125)::numeric(12,3) peso, "
                     "date '2026-01-01' + g % 365 data, g % 40 quantidade, "
                     "case when g % 3 = 0 then null else 'Caixa devolvida número ' || g end observacao "
                     "from generate_series(1, 20000) g");
    PQclear(r);
}

// Counts the fields that are not null. Of 20,000 rows with 6 fields, 6,666 are null, so one walk
// returns 113,334.
double viaDataset(Dataset& ds) {
    double sum = 0;
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        for (int c = 0; c < ds.fieldCount(); ++c)
            sum += ds.value(c).isNull() ? 0 : 1;
    ds.close();
    return sum;
}

double viaLibpq(PGconn* conn) {
    double sum = 0;
    PGresult* r = PQexec(conn, kSelect);
    const int rows = PQntuples(r), columns = PQnfields(r);
    // Looking at the first character makes this path touch each value as well. An empty string
    // would add 0.5, but the table holds none, so the sum equals that of viaDataset.
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < columns; ++c)
            sum += PQgetisnull(r, row, c) ? 0 : (PQgetvalue(r, row, c)[0] ? 1 : 0.5);
    PQclear(r);
    return sum;
}

// The fastest of kRuns runs counts, as the one least disturbed by other load. 1e9 seconds only
// serves as a start that the first run replaces.
template <typename F> double bestOf(F run) {
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, bench::secondsSince(start));
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PGconn* conn = bench::connectOrExit();
    createRows(conn);
    Database session(QStringLiteral("Bench"));
    session.adoptHandle(conn);
    Dataset ds(session);
    ds.setSql(QString::fromLatin1(kSelect));

    // Memory first, on a cold process: what holding the open rows costs.
    const long long before = bench::peakResidentBytes();
    // This has to come before the libpq runs: the peak never falls, so a large result fetched and
    // freed earlier would hide what the Dataset needs.
    ds.open();
    double touched = 0;
    for (ds.first(); !ds.eof(); ds.next())
        for (int c = 0; c < ds.fieldCount(); ++c)
            touched += ds.value(c).isNull() ? 0 : 1;
    const long long after = bench::peakResidentBytes();
    if (ds.recordCount() != kRows)
        return 1;
    ds.close();

    viaLibpq(conn); // warm the plan and the caches
    const double rawSeconds = bestOf([&] { touched += viaLibpq(conn); });
    const double datasetSeconds = bestOf([&] { touched += viaDataset(ds); });
    bench::report("rows", kRows);
    bench::report("raw_libpq_seconds", rawSeconds, "s");
    bench::report("dataset_seconds", datasetSeconds, "s");
    bench::report("dataset_peak_bytes_per_row", double(after - before) / kRows, "B");
    bench::report("ratio", datasetSeconds / rawSeconds);
    // Done before PQfinish because `ds` and `session` are destroyed only when main returns, after
    // the connection is gone.
    session.releaseHandle();
    PQfinish(conn);
    return touched > 0 ? 0 : 1;
}
