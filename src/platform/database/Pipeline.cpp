#include "Pipeline.h"

namespace norva {

std::vector<PGresultPtr> sendTogether(PGconn* conn, const std::vector<BoundStatement>& statements) {
    std::vector<PGresultPtr> results(statements.size());
    // A batch cut short by a lost connection may have left the handle in the mode.
    if (PQpipelineStatus(conn) != PQ_PIPELINE_OFF)
        PQexitPipelineMode(conn);
    if (!PQenterPipelineMode(conn))
        return results;
    bool sent = true;
    for (const BoundStatement& s : statements) {
        const int count = int(s.values.size());
        std::vector<const char*> pointers(count);
        std::vector<int> lengths(count), formats(count);
        std::vector<Oid> types(count, 0);
        for (int i = 0; i < count; ++i) {
            pointers[i] = s.values[i] ? s.values[i]->constData() : nullptr;
            lengths[i] = s.values[i] ? int(s.values[i]->size()) : 0;
            formats[i] = s.binary[i] ? 1 : 0;
            types[i] = s.binary[i] ? 17 : 0; // bytea
        }
        if (!PQsendQueryParams(conn, s.sql.constData(), count, types.data(), pointers.data(), lengths.data(),
                               formats.data(), 0)) {
            sent = false;
            break;
        }
    }
    if (sent && PQpipelineSync(conn)) {
        // Each statement's result, then a null; after them the batch's end.
        for (PGresultPtr& result : results) {
            while (PGresult* r = PQgetResult(conn)) {
                if (result)
                    PQclear(r);
                else
                    result.reset(r);
            }
            if (PQstatus(conn) != CONNECTION_OK)
                break;
        }
        while (PQstatus(conn) == CONNECTION_OK) {
            PGresultPtr end(PQgetResult(conn));
            if (!end || PQresultStatus(end.get()) == PGRES_PIPELINE_SYNC)
                break;
        }
    }
    PQexitPipelineMode(conn);
    return results;
}

} // namespace norva
