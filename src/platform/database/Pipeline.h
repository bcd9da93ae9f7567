#pragma once

#include "Result.h"

#include <QByteArray>
#include <libpq-fe.h>
#include <optional>
#include <vector>

namespace norva {

// A statement with its `$n` values in the server's text form (nullopt for null); byte arrays go in
// binary form. With a `name` it runs as that prepared statement, prepared from `sql` first when
// `prepare` is set; without one it is parsed and planned anew.
struct BoundStatement {
    QByteArray sql;
    std::vector<std::optional<QByteArray>> values;
    std::vector<bool> binary;
    QByteArray name;
    bool prepare = false;
};

struct StatementOutcome {
    PGresultPtr result;    // null when the connection went before its answer came
    bool prepared = false; // the statement asked to be prepared now exists on the server
};

// Sends `statements` to the server together and waits once for all their answers (libpq's pipeline
// mode): one round trip instead of one per statement. The server runs them in order; after the first
// that fails it skips the rest, whose results then read PGRES_PIPELINE_ABORTED. One outcome per
// statement, in order; a failed preparation is its statement's result.
std::vector<StatementOutcome> sendTogether(PGconn* conn, const std::vector<BoundStatement>& statements);

} // namespace norva
