#pragma once

#include "PreparedStatements.h"
#include "Result.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <libpq-fe.h>
#include <mutex>
#include <optional>

namespace norva {

// One database session on libpq. It either adopts a connection handle that somebody else owns
// (the host's) and never closes it, or opens its own from its parameter list
// ("SERVER NAME", "USER NAME", "PASSWORD", ... as name=value lines) and then runs `afterConnect`.
// Statements outside an explicit transaction are committed at once (autocommit).
// A lost connection is reported in the operator's words (a commit it interrupted as in doubt, as the
// server may have committed it); the next statement outside a transaction
// resets the handle and runs `afterConnect` on the new session. A read outside a transaction that
// finds the connection gone (the server restarted since the last statement) is sent again, once,
// on the new session; a write is not, as it may have been done before the connection went.
// Statements from several threads are serialised on the session's own lock.
class Database {
public:
    explicit Database(const QString& name = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& name() const { return m_name; }
    // The session registered under `name`, compared without case; nullptr when none is.
    static Database* find(const QString& name);

    // Connection parameters as "NAME=value" lines.
    const QStringList& params() const { return m_params; }
    void setParams(const QStringList& lines) { m_params = lines; }
    QString param(const QString& name) const; // empty when missing

    void adoptHandle(PGconn* handle);
    // Forgets the handle; an adopted one stays open for its owner, an own one is closed.
    void releaseHandle();
    PGconn* handle() const { return m_conn; }
    bool isOwnConnection() const { return m_conn && m_own; }
    bool isConnected() const { return m_conn != nullptr; }

    // Opens an own connection from the parameter list, then runs `afterConnect`.
    void open();
    void close() { releaseHandle(); }
    // Opens the connection when there is none yet (the first statement needs it), and opens it
    // again when the server dropped it.
    void ensureConnected();
    std::function<void(Database&)> afterConnect;
    // Longest wait for a connection, when opening an own one and when getting a lost one back.
    std::chrono::seconds connectTimeout{10};
    // How long a silent peer goes unnoticed: a pulled cable or a rebooted switch ends the connection
    // within it (TCP keepalives and user timeout), so a statement never waits for the kernel to give
    // up. Set by the parameters of an own connection and on the socket of an adopted one.
    std::chrono::seconds deadPeerTimeout{10};

    bool inTransaction() const { return m_transactionDepth > 0; }
    void startTransaction();
    // Lets the current transaction wait at most `limit` for a lock; travels with the transaction's
    // BEGIN when that has not been sent yet.
    void limitLockWait(std::chrono::milliseconds limit);
    void commit();
    void rollback();

    // What a statement does, which tells whether it may be sent again on a new session.
    enum class Statement { Read, Write };
    // How the server plans a statement: for each run's values as it sees fit, or once for any values
    // (its generic plan), for a statement that takes longer to plan than to run. The generic plan is
    // asked for only outside a transaction, for that statement alone; inside one the server chooses.
    enum class Plan { Chosen, Generic };
    // Runs one statement with `$n` placeholders; values are bound, never pasted into the text.
    Result exec(const QString& sql, const QVariantList& values, Statement kind, Plan plan = Plan::Chosen);

    std::recursive_mutex& lock() { return m_lock; }

private:
    Result execOnce(const QString& sql, const QVariantList& values, Plan plan);
    // Sends `statement` with what the transaction needs around it.
    Result send(const BoundStatement& statement, Plan plan);
    void runControl(const char* sql);
    // Runs `afterConnect` on a new session.
    void prepare();

    QString m_name;
    QStringList m_params;
    PGconn* m_conn = nullptr;
    bool m_own = false;
    bool m_lost = false; // a statement found the connection gone, though the handle may not say so
    bool m_prepared = false;
    bool m_preparing = false;
    int m_transactionDepth = 0;
    bool m_beginPending = false;                  // a transaction was started and its BEGIN not sent yet
    std::optional<QByteArray> m_pendingLockLimit; // the lock wait to set with the pending BEGIN
    PreparedStatements m_preparedStatements;
    std::recursive_mutex m_lock;
};

// A transaction that is rolled back when the guard goes out of scope uncommitted. Starts one only
// when none is active, so nested guards leave the outer boundary to the outer owner.
class TransactionGuard {
public:
    explicit TransactionGuard(Database& db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void commit();

private:
    Database& m_db;
    bool m_started = false;
    bool m_done = false;
};

// Text form of a value as the server reads a bound parameter (a list of texts as an array); nullopt
// for null. Text holding a NUL is refused with a DatabaseError (22021): the server would read it cut
// short.
std::optional<QByteArray> parameterText(const QVariant& value);

} // namespace norva
