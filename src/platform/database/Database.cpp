#include "Database.h"

#include "DatabaseError.h"
#include "Pipeline.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace norva {
namespace {

std::mutex registryLock;
QHash<QString, Database*>& registry() {
    static QHash<QString, Database*> sessions;
    return sessions;
}

void ignoreNotice(void*, const char*) {}

// The state of a lost connection, whatever told us (libpq or the server's last words).
const QString kLostState = QString::fromUtf16(kConnectionLostState);

// What the operator reads when the server went away; libpq's own text goes along as the detail.
DatabaseError lostConnection(PGconn* conn) {
    return DatabaseError(
        QCoreApplication::translate("Database", "A conexão com o banco de dados foi perdida. Verifique a "
                                                "rede e o servidor e tente novamente."),
        kLostState, QString::fromUtf8(PQerrorMessage(conn)).trimmed());
}

bool isLost(const DatabaseError& error) {
    return error.sqlState() == kLostState;
}

// Connects the handle again with its own parameters, giving up at `limit`: a server that accepts
// and never answers must not hold the operator's screen.
bool resetWithin(PGconn* conn, std::chrono::seconds limit) {
    using Clock = std::chrono::steady_clock;
    if (!PQresetStart(conn))
        return false;
    const Clock::time_point deadline = Clock::now() + limit;
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (state == PGRES_POLLING_READING || state == PGRES_POLLING_WRITING) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd socket{PQsocket(conn), short(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (left.count() <= 0 || ::poll(&socket, 1, int(left.count())) <= 0)
            return false;
        state = PQresetPoll(conn);
    }
    return state == PGRES_POLLING_OK;
}

// Keepalive probes and a TCP user timeout that end a connection whose peer went silent within
// `limit`: probes start after a fifth of it without traffic and follow every fifth, and data or
// probes left unanswered for `limit` end the connection.
struct DeadPeerDetection {
    explicit DeadPeerDetection(std::chrono::seconds limit)
        : interval(std::max(1, int(limit.count()) / 5)), idle(interval),
          count(std::max(1, (int(limit.count()) - idle) / interval)),
          userTimeoutMs(unsigned(limit.count()) * 1000) {}
    int interval;
    int idle;
    int count;
    unsigned userTimeoutMs;
};

// The same detection on a socket somebody else connected; a Unix socket has no peer to lose.
void detectDeadPeer(int socket, std::chrono::seconds limit) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (socket < 0 || ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        (address.ss_family != AF_INET && address.ss_family != AF_INET6))
        return;
    const DeadPeerDetection detection(limit);
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPIDLE, &detection.idle, sizeof detection.idle);
    ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPINTVL, &detection.interval, sizeof detection.interval);
    ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPCNT, &detection.count, sizeof detection.count);
    ::setsockopt(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, &detection.userTimeoutMs,
                 sizeof detection.userTimeoutMs);
}

// The server's error, or the lost connection: when the handle says so, when the failure came
// without the server's words (libpq's own, in English: a connection the server closed while the
// session was idle still reads as open until a statement finds it out), and when the server ended
// the session (a FATAL error, as on its shutdown).
DatabaseError errorOf(PGconn* conn, const PGresult* result) {
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* severity = result ? PQresultErrorField(result, PG_DIAG_SEVERITY_NONLOCALIZED) : nullptr;
    const bool ended = severity && (qstrcmp(severity, "FATAL") == 0 || qstrcmp(severity, "PANIC") == 0);
    if (PQstatus(conn) != CONNECTION_OK || !primary || ended)
        return lostConnection(conn);
    return DatabaseError(QString::fromUtf8(primary),
                         QString::fromUtf8(PQresultErrorField(result, PG_DIAG_SQLSTATE)),
                         QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL)));
}

// The session reads and writes text as UTF-8 and reads dates in ISO form. A host connection set to
// another encoding or date style gets them for the statement's time only, so the host goes on
// seeing its own settings; the date order, which ISO dates do not depend on, stays the host's.
class StatementFormats {
public:
    StatementFormats(PGconn* conn, bool apply) : m_conn(conn) {
        const QByteArray encoding = PQparameterStatus(conn, "client_encoding");
        const QByteArray dateStyle = PQparameterStatus(conn, "DateStyle");
        if (!apply || (encoding == "UTF8" && dateStyle.startsWith("ISO")))
            return;
        m_restore = "set client_encoding = " + literal(encoding) + "; set datestyle = " + literal(dateStyle);
        run("set client_encoding = 'UTF8'; set datestyle = 'ISO'");
    }
    ~StatementFormats() {
        if (!m_restore.isEmpty() && PQstatus(m_conn) == CONNECTION_OK) {
            try {
                run(m_restore.constData());
            } catch (const DatabaseError&) {
                // The statement's own outcome is what the caller hears about.
            }
        }
    }
    StatementFormats(const StatementFormats&) = delete;
    StatementFormats& operator=(const StatementFormats&) = delete;

private:
    QByteArray literal(const QByteArray& value) const {
        char* quoted = PQescapeLiteral(m_conn, value.constData(), size_t(value.size()));
        const QByteArray result(quoted ? quoted : "''");
        PQfreemem(quoted);
        return result;
    }
    void run(const char* sql) const {
        PGresultPtr result(PQexec(m_conn, sql));
        if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK)
            throw errorOf(m_conn, result.get());
    }

    PGconn* m_conn;
    QByteArray m_restore;
};

} // namespace

std::optional<QByteArray> parameterText(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QByteArray(value.toBool() ? "t" : "f");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QByteArray::number(qlonglong(d));
        return QByteArray::number(d, 'g', 17);
    }
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QStringList: {
        // An array of texts as the server reads its literal: each element quoted, so that commas,
        // braces, blanks and the word NULL stay text.
        QByteArray literal = "{";
        for (const QString& element : value.toStringList()) {
            if (literal.size() > 1)
                literal += ',';
            literal += '"' + element.toUtf8().replace('\\', "\\\\").replace('"', "\\\"") + '"';
        }
        return literal + '}';
    }
    default: {
        // Text goes to the server as a C string: a NUL would silently cut it short there, so that
        // what is compared or stored is not what the caller gave.
        const QString text = value.toString();
        if (text.contains(QChar(0)))
            throw DatabaseError(
                QCoreApplication::translate("Database",
                                            "Um texto enviado ao banco de dados contém o caractere nulo "
                                            "(NUL), que o banco não aceita: o comando não foi executado."),
                QStringLiteral("22021"));
        return text.toUtf8();
    }
    }
}

Database::Database(const QString& name) : m_name(name) {
    if (!name.isEmpty()) {
        std::lock_guard guard(registryLock);
        registry().insert(name.toUpper(), this);
    }
}

Database::~Database() {
    releaseHandle();
    if (!m_name.isEmpty()) {
        std::lock_guard guard(registryLock);
        if (registry().value(m_name.toUpper()) == this)
            registry().remove(m_name.toUpper());
    }
}

Database* Database::find(const QString& name) {
    std::lock_guard guard(registryLock);
    return registry().value(name.toUpper(), nullptr);
}

QString Database::param(const QString& name) const {
    const QString prefix = name + u'=';
    for (const QString& line : m_params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

void Database::adoptHandle(PGconn* handle) {
    std::lock_guard guard(m_lock);
    releaseHandle();
    m_conn = handle;
    m_own = false;
    m_prepared = true; // its owner prepared it
    detectDeadPeer(PQsocket(handle), deadPeerTimeout);
    m_transactionDepth = 0;
    m_beginPending = false;
    m_pendingLockLimit.reset();
    m_preparedStatements.clear();
}

void Database::releaseHandle() {
    std::lock_guard guard(m_lock);
    if (m_conn && m_own)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_own = false;
    m_lost = false;
    m_transactionDepth = 0;
    m_beginPending = false;
    m_pendingLockLimit.reset();
    m_preparedStatements.clear();
}

void Database::open() {
    std::lock_guard guard(m_lock);
    releaseHandle();
    // "SERVER NAME" holds a libpq connection string or a database name; user and password travel
    // as separate keywords, so no value can change another one. An empty server or user is refused:
    // libpq would fill it from PGHOST, PGUSER, .pgpass or the login name and reach whatever database
    // those name.
    const QByteArray server = param(QStringLiteral("SERVER NAME")).trimmed().toUtf8();
    const QByteArray user = param(QStringLiteral("USER NAME")).trimmed().toUtf8();
    const QByteArray password = param(QStringLiteral("PASSWORD")).toUtf8();
    if (server.isEmpty())
        throw DatabaseError(QCoreApplication::translate(
                                "Database", "Servidor do banco de dados não informado (SERVER NAME)."),
                            QStringLiteral("08001"));
    if (user.isEmpty())
        throw DatabaseError(
            QCoreApplication::translate("Database", "Usuário do banco de dados não informado (USER NAME)."),
            QStringLiteral("08001"));
    const QByteArray timeout = QByteArray::number(qlonglong(connectTimeout.count()));
    const DeadPeerDetection detection(deadPeerTimeout);
    const QByteArray idle = QByteArray::number(detection.idle);
    const QByteArray interval = QByteArray::number(detection.interval);
    const QByteArray count = QByteArray::number(detection.count);
    const QByteArray userTimeout = QByteArray::number(detection.userTimeoutMs);
    std::vector<const char*> keys{
        "dbname",           "client_encoding", "application_name", "user",
        "connect_timeout",  "keepalives",      "keepalives_idle",  "keepalives_interval",
        "keepalives_count", "tcp_user_timeout"};
    std::vector<const char*> values{server.constData(),  "UTF8",
                                    "norva-devolucao",   user.constData(),
                                    timeout.constData(), "1",
                                    idle.constData(),    interval.constData(),
                                    count.constData(),   userTimeout.constData()};
    if (!password.isEmpty()) {
        keys.push_back("password");
        values.push_back(password.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(message, QStringLiteral("08001"));
    }
    PQsetNoticeProcessor(conn, ignoreNotice, nullptr);
    m_conn = conn;
    m_own = true;
    try {
        prepare();
    } catch (...) {
        releaseHandle();
        throw;
    }
}

void Database::prepare() {
    m_prepared = false;
    if (afterConnect) {
        m_preparing = true;
        try {
            afterConnect(*this);
        } catch (...) {
            m_preparing = false;
            throw;
        }
        m_preparing = false;
    }
    m_prepared = true;
}

void Database::ensureConnected() {
    if (!m_conn) {
        open();
        return;
    }
    if (m_lost || PQstatus(m_conn) != CONNECTION_OK) {
        // Inside a transaction its earlier statements are gone with the old session: only its owner
        // may start over, after rolling it back.
        if (m_transactionDepth > 0 || !resetWithin(m_conn, connectTimeout))
            throw lostConnection(m_conn);
        if (!m_own) // the host's parameters know nothing of it
            detectDeadPeer(PQsocket(m_conn), deadPeerTimeout);
        m_lost = false;
        m_prepared = false;
        m_preparedStatements.clear();
    }
    // A new session lacks what the old one was given: role, formats, company.
    if (!m_prepared && !m_preparing)
        prepare();
}

void Database::runControl(const char* sql) {
    if (m_lost || PQstatus(m_conn) != CONNECTION_OK)
        throw lostConnection(m_conn);
    PGresultPtr result(PQexec(m_conn, sql));
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        DatabaseError error = errorOf(m_conn, result.get());
        m_lost = isLost(error);
        throw error;
    }
}

void Database::startTransaction() {
    std::lock_guard guard(m_lock);
    if (m_transactionDepth > 0)
        throw DatabaseError(QStringLiteral("A transaction is already active"), QStringLiteral("25001"));
    ensureConnected();
    // BEGIN goes with the transaction's first statement; a transaction without one costs nothing.
    m_beginPending = true;
    m_transactionDepth = 1;
}

namespace {

constexpr const char* kLockLimitSql = "SELECT set_config('lock_timeout', $1, true)";

} // namespace

void Database::limitLockWait(std::chrono::milliseconds limit) {
    std::lock_guard guard(m_lock);
    if (m_transactionDepth == 0)
        throw DatabaseError(QStringLiteral("No transaction is active"), QStringLiteral("25P01"));
    const QByteArray value = QByteArray::number(qlonglong(limit.count())) + "ms";
    if (m_beginPending)
        m_pendingLockLimit = value;
    else
        exec(QString::fromLatin1(kLockLimitSql), {QString::fromLatin1(value)}, Statement::Write);
}

void Database::commit() {
    std::lock_guard guard(m_lock);
    m_transactionDepth = 0;
    m_pendingLockLimit.reset();
    if (std::exchange(m_beginPending, false))
        return;
    const bool sent = m_conn && !m_lost && PQstatus(m_conn) == CONNECTION_OK;
    try {
        runControl("COMMIT");
    } catch (const DatabaseError& error) {
        // Lost on its way: the server may have committed before the connection went.
        if (!sent || !isLost(error))
            throw;
        throw DatabaseError(error.message(), QString::fromUtf16(kCommitInDoubtState), error.detail());
    }
}

void Database::rollback() {
    std::lock_guard guard(m_lock);
    m_transactionDepth = 0;
    m_pendingLockLimit.reset();
    if (std::exchange(m_beginPending, false))
        return;
    if (m_conn && !m_lost && PQstatus(m_conn) == CONNECTION_OK)
        runControl("ROLLBACK");
}

Result Database::exec(const QString& sql, const QVariantList& values, Statement kind, Plan plan) {
    std::lock_guard guard(m_lock);
    // Only a loss this statement found is worth a second try: for a handle already known lost the
    // reset came first, and it is what failed.
    const bool connected = m_conn && !m_lost && PQstatus(m_conn) == CONNECTION_OK;
    const auto sent = std::chrono::steady_clock::now();
    try {
        return execOnce(sql, values, plan);
    } catch (const DatabaseError& error) {
        if (!isLost(error))
            throw;
        m_lost = true; // the handle itself may still read as open
        // A loss found only once the dead-peer limit passed is a silent network, not a restarted
        // server: a new connection would keep the operator waiting for its own limit too.
        const bool silent = std::chrono::steady_clock::now() - sent >= deadPeerTimeout;
        if (!connected || kind != Statement::Read || m_transactionDepth > 0 || m_preparing || silent)
            throw;
    }
    return execOnce(sql, values, plan);
}

namespace {

BoundStatement control(const char* sql) {
    BoundStatement statement;
    statement.sql = sql;
    return statement;
}

bool succeeded(const PGresultPtr& result) {
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY;
}

} // namespace

Result Database::execOnce(const QString& sql, const QVariantList& values, Plan plan) {
    ensureConnected();
    BoundStatement statement;
    statement.sql = sql.toUtf8();
    for (const QVariant& value : values) {
        statement.values.push_back(parameterText(value));
        // Byte arrays go in binary form so no byte is reinterpreted; all else as text, typed by the server.
        statement.binary.push_back(value.typeId() == QMetaType::QByteArray);
    }
    m_preparedStatements.name(statement);
    try {
        return send(statement, plan);
    } catch (const DatabaseError& error) {
        // Prepared before, and gone from the server or no longer runnable as prepared (another program
        // deallocated it, a table it reads changed its columns): it failed without effect, so it runs
        // once more, prepared anew.
        const bool stale =
            error.sqlState() == QStringLiteral("26000") || error.sqlState() == QStringLiteral("0A000");
        if (statement.prepare || statement.name.isEmpty() || !stale)
            throw;
        m_preparedStatements.forget(statement);
        statement.name.clear();
        m_preparedStatements.name(statement);
        return send(statement, plan);
    }
}

Result Database::send(const BoundStatement& statement, Plan plan) {
    // While the session is being prepared its formats are being set, not borrowed.
    const StatementFormats sessionFormats(m_conn, !m_preparing);
    // Inside a transaction a failed statement undoes only itself, as the plant's code expects:
    // the transaction stays usable and its owner decides whether to roll it back. The savepoint and
    // its release travel with the statement, and the transaction's BEGIN with its first statement:
    // one round trip for them all.
    const bool begin = m_beginPending;
    const bool savepoint = m_transactionDepth > 0;
    std::vector<BoundStatement> batch;
    if (begin)
        batch.push_back(control("BEGIN"));
    if (begin && m_pendingLockLimit) {
        BoundStatement limit = control(kLockLimitSql);
        limit.values = {m_pendingLockLimit};
        limit.binary = {false};
        batch.push_back(std::move(limit));
    }
    if (savepoint)
        batch.push_back(control("SAVEPOINT norva_statement"));
    // Outside a transaction the batch is one implicit transaction that ends with it, and so does a
    // setting made local to it: the generic plan holds for this statement alone, on a connection
    // the host may share.
    if (plan == Plan::Generic && !begin && PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        batch.push_back(control("SELECT set_config('plan_cache_mode', 'force_generic_plan', true)"));
    const size_t own = batch.size();
    batch.push_back(statement);
    if (savepoint)
        batch.push_back(control("RELEASE SAVEPOINT norva_statement"));
    std::vector<StatementOutcome> outcomes = sendTogether(m_conn, batch);
    m_preparedStatements.keep(statement, outcomes[own].prepared);
    if (begin && succeeded(outcomes.front().result)) {
        m_beginPending = false;
        m_pendingLockLimit.reset();
    }
    // The first failure is the batch's: the server skipped what came after it.
    for (size_t i = 0; i < outcomes.size(); ++i) {
        if (succeeded(outcomes[i].result))
            continue;
        DatabaseError error = errorOf(m_conn, outcomes[i].result.get());
        if (savepoint && i == own && !isLost(error))
            runControl("ROLLBACK TO SAVEPOINT norva_statement");
        throw error;
    }
    return Result(std::move(outcomes[own].result));
}

TransactionGuard::TransactionGuard(Database& db) : m_db(db) {
    if (!db.inTransaction()) {
        db.startTransaction();
        m_started = true;
    }
}

TransactionGuard::~TransactionGuard() {
    if (m_started && !m_done && m_db.inTransaction()) {
        try {
            m_db.rollback();
        } catch (...) {
            // The session is already unusable; the original error is what the caller reports.
        }
    }
}

void TransactionGuard::commit() {
    // A step inside may have ended the transaction itself (a server block with its own commit).
    if (m_started && !m_done && m_db.inTransaction())
        m_db.commit();
    m_done = true;
}

} // namespace norva
