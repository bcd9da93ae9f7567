#pragma once

#include <QString>
#include <chrono>
#include <libpq-fe.h>

namespace norva::bench {

// A connection to the benchmark database: socket folder in NORVA_TEST_PGHOST, database in
// NORVA_BENCH_DB (scripts/bench sets both). Exits with a message when it cannot connect.
PGconn* connectOrExit(const char* user = "norva");

// Prints one figure as `name: value unit`.
void report(const char* name, double value, const char* unit = "");

// Peak resident memory of this process, in bytes.
long long peakResidentBytes();

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace norva::bench
