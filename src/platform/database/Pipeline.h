#pragma once

#include "Result.h"

#include <QByteArray>
#include <libpq-fe.h>
#include <optional>
#include <vector>

namespace norva {

// A statement with its `$n` values in the server's text form (nullopt for null); byte arrays go in
// binary form.
struct BoundStatement {
    QByteArray sql;
    std::vector<std::optional<QByteArray>> values;
    std::vector<bool> binary;
};

// Sends `statements` to the server together and waits once for all their answers (libpq's pipeline
// mode): one round trip instead of one per statement. The server runs them in order; after the first
// that fails it skips the rest, whose results then read PGRES_PIPELINE_ABORTED. One result per
// statement, in order; a null one when the connection went before its answer came.
std::vector<PGresultPtr> sendTogether(PGconn* conn, const std::vector<BoundStatement>& statements);

} // namespace norva
