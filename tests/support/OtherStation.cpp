/*
 * Holds a transaction open on one connection while a thread polls through a second one and commits
 * when a session waits for a lock or the time is up. Once the thread runs, both connections belong
 * to it until join().
 */
#include "OtherStation.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <chrono>

namespace norva::test {

OtherStation::OtherStation(const TestDatabase& db, const QString& sql)
    : m_station(db.connect()), m_observer(db.connect()) {
    execOn(m_station, QStringLiteral("begin; ") + sql);
    m_commit = std::thread([this] {
        // The limit counts from the thread's start; when it expires the commit happens anyway, so
        // join() cannot hang for want of a waiter.
        const QDeadlineTimer limit(10000);
        for (;;) {
            PGresult* r =
                PQexec(m_observer, "select count(*) from pg_stat_activity "
                                   "where wait_event_type = 'Lock' and datname = current_database()");
            const bool waiting =
                PQresultStatus(r) == PGRES_TUPLES_OK && QByteArray(PQgetvalue(r, 0, 0)) != QByteArray("0");
            PQclear(r);
            if (waiting || limit.hasExpired())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        PQclear(PQexec(m_station, "commit"));
    });
}

OtherStation::~OtherStation() {
    // The thread uses both connections, so it must end before they close.
    join();
    PQfinish(m_observer);
    PQfinish(m_station);
}

void OtherStation::join() {
    if (m_commit.joinable())
        m_commit.join();
}

} // namespace norva::test
