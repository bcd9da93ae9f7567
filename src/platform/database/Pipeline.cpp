/*
 * Runs a batch of statements over one connection in libpq's pipeline mode. All statements are
 * queued first, then a sync marks the end, and the answers are read back in the same order.
 * Reading must consume exactly what sending queued: two answers for a statement that is also
 * prepared, one otherwise. A miscount would hand later statements the wrong results.
 */
#include "Pipeline.h"

namespace norva {
namespace {

// Queues one statement; true means libpq accepted it, not that it succeeded on the server. Needs a
// flag in binary for each value. The pointers borrow from the statement's values, which must live
// through the call.
bool send(PGconn* conn, const BoundStatement& s) {
    const int count = int(s.values.size());
    std::vector<const char*> pointers(count);
    std::vector<int> lengths(count), formats(count);
    std::vector<Oid> types(count, 0);
    for (int i = 0; i < count; ++i) {
        // A null pointer is how libpq takes an SQL null; an empty value keeps a non-null pointer
        // and length 0.
        pointers[i] = s.values[i] ? s.values[i]->constData() : nullptr;
        lengths[i] = s.values[i] ? int(s.values[i]->size()) : 0;
        formats[i] = s.binary[i] ? 1 : 0;
        types[i] = s.binary[i] ? 17 : 0; // bytea
    }
    if (s.name.isEmpty())
        return PQsendQueryParams(conn, s.sql.constData(), count, types.data(), pointers.data(),
                                 lengths.data(), formats.data(), 0);
    if (s.prepare && !PQsendPrepare(conn, s.name.constData(), s.sql.constData(), count, types.data()))
        return false;
    return PQsendQueryPrepared(conn, s.name.constData(), count, pointers.data(), lengths.data(),
                               formats.data(), 0);
}

// The next command's result: its first, then the null that ends it.
PGresultPtr nextResult(PGconn* conn) {
    PGresultPtr result;
    // Reading through to the null matters: left unread, it would pass for the next command's
    // answer.
    while (PGresult* r = PQgetResult(conn)) {
        if (result)
            PQclear(r);
        else
            result.reset(r);
    }
    return result;
}

} // namespace

std::vector<StatementOutcome> sendTogether(PGconn* conn, const std::vector<BoundStatement>& statements) {
    std::vector<StatementOutcome> outcomes(statements.size());
    // A batch cut short by a lost connection may have left the handle in the mode.
    if (PQpipelineStatus(conn) != PQ_PIPELINE_OFF)
        PQexitPipelineMode(conn);
    // The early return still gives one outcome per statement, each with a null result.
    if (!PQenterPipelineMode(conn))
        return outcomes;
    bool sent = true;
    for (const BoundStatement& s : statements) {
        if (!send(conn, s)) {
            sent = false;
            break;
        }
    }
    if (sent && PQpipelineSync(conn)) {
        for (size_t i = 0; i < statements.size() && PQstatus(conn) == CONNECTION_OK; ++i) {
            StatementOutcome& outcome = outcomes[i];
            // Counts on prepare being set together with a name, since a nameless statement queues
            // no preparation.
            if (statements[i].prepare) {
                PGresultPtr preparation = nextResult(conn);
                // Stays true even if the run that follows fails, because the preparation has its
                // own answer.
                outcome.prepared = preparation && PQresultStatus(preparation.get()) == PGRES_COMMAND_OK;
                if (!outcome.prepared) {
                    outcome.result = std::move(preparation);
                    nextResult(conn); // the run, skipped
                    continue;
                }
            }
            outcome.result = nextResult(conn);
        }
        // After the statements, the batch's end.
        while (PQstatus(conn) == CONNECTION_OK) {
            // The sync result has no null after it, so it is read directly rather than through
            // nextResult.
            PGresultPtr end(PQgetResult(conn));
            if (!end || PQresultStatus(end.get()) == PGRES_PIPELINE_SYNC)
                break;
        }
    }
    PQexitPipelineMode(conn);
    return outcomes;
}

} // namespace norva
