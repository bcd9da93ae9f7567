#pragma once

#include <QString>
#include <QStringList>
#include <libpq-fe.h>

namespace norva::test {

// A fresh database cloned from the loaded template for one test, dropped afterwards.
// The test command exports NORVA_TEST_PGHOST (the cluster's socket folder) and
// NORVA_TEST_TEMPLATE (the template database holding the server side and the demo plant).
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const QString& name() const { return m_name; }
    // libpq connection string for this database, as the superuser or as `user`.
    QString conninfo(const QString& user = {}) const;
    // A new connection the caller owns (PQfinish).
    PGconn* connect(const QString& user = {}) const;
    // Runs a statement as the superuser on a connection of its own; throws on failure.
    void exec(const QString& sql) const;
    // First column of the first row, as text ("" for no row or null).
    QString scalar(const QString& sql) const;

    static QString host();

private:
    QString m_name;
};

// Prepares a connection as the ERP host prepares its own before it lends it: the plant's role,
// the session's formats and the current company.
void prepareHostSession(PGconn* conn, int company = 1);

// The connection parameters the host hands over ("NAME=value"), naming the database of `conn`, so
// that modules opening a connection of their own reach the same database.
QStringList handOverParameters(PGconn* conn, int company = 1);
// Leaves those parameters as the host leaves them, in the hand-over table.
void handOverTestDatabase(PGconn* conn, int company = 1);

// Runs `sql` on `conn`, throwing std::runtime_error with the server's message on failure.
void execOn(PGconn* conn, const QString& sql);

} // namespace norva::test
