#pragma once

#include "TestDatabase.h"

#include <QString>
#include <libpq-fe.h>
#include <thread>

namespace norva::test {

// Another workstation on the same database, for races two stations run: it opens a transaction with
// `sql` (holding the rows it wrote) and commits it only once some session of the database waits for a
// lock, so that the station under test passed its own checks before it finds the other's rows.
class OtherStation {
public:
    OtherStation(const TestDatabase& db, const QString& sql);
    ~OtherStation();
    OtherStation(const OtherStation&) = delete;
    OtherStation& operator=(const OtherStation&) = delete;

    // Waits until the commit happened (at most 10 s after a session started waiting).
    void join();

private:
    PGconn* m_station;
    PGconn* m_observer;
    std::thread m_commit;
};

} // namespace norva::test
