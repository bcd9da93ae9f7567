/*
 * Gives each test its own database, copied from a template and dropped when the object goes.
 * Creating and dropping go through a short-lived administrator connection; exec() and scalar()
 * open a connection per call, while connect() hands one over that the caller must close with
 * PQfinish(). The free functions prepare a connection the way the host does and describe it as
 * session parameters. Failures are thrown as exceptions with the server's message.
 */
#include "TestDatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <stdexcept>
#include <unistd.h>

namespace norva::test {
namespace {

QString requiredEnv(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        throw std::runtime_error(std::string(name) + " is not set: run the tests through scripts/test");
    return value;
}

QString adminConninfo(const QString& dbname) {
    return QStringLiteral("host=%1 dbname=%2 user=postgres").arg(TestDatabase::host(), dbname);
}

void adminExec(const QString& sql) {
    // Connects to the "postgres" database, because PostgreSQL cannot drop the database a session
    // is connected to.
    PGconn* conn = PQconnectdb(adminConninfo(QStringLiteral("postgres")).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish() frees it.
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot reach the test cluster: " + message);
    }
    try {
        execOn(conn, sql);
    } catch (...) {
        PQfinish(conn);
        throw;
    }
    PQfinish(conn);
}

} // namespace

// `sql` may hold several statements: PQexec() stops at the first error and returns the last
// result, so one status check covers them all. Rows are discarded.
void execOn(PGconn* conn, const QString& sql) {
    PGresult* result = PQexec(conn, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(result);
    const std::string message = PQresultErrorMessage(result);
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(message + " in: " + sql.toStdString());
}

void prepareHostSession(PGconn* conn, int company) {
    // The role comes first, so the two calls after it run with that role's rights.
    execOn(conn,
           QStringLiteral(
               "set role norva_user; select norva.set_nls_parameters(); select pkg_norva.set_empresa(%1)")
               .arg(company));
}

QStringList handOverParameters(PGconn* conn, int company) {
    const QString server = QStringLiteral("host=%1 dbname=%2")
                               .arg(QString::fromUtf8(PQhost(conn)), QString::fromUtf8(PQdb(conn)));
    // PQuser() is the login name, which "set role" does not change: a connection opened as norva
    // still gives "USER NAME=norva".
    return {QStringLiteral("USER NAME=") + QString::fromUtf8(PQuser(conn)),
            QStringLiteral("SERVER NAME=") + server, QStringLiteral("DEFAULT COMPANY=%1").arg(company)};
}

void handOverTestDatabase(PGconn* conn, int company) {
    QStringList rows;
    const QStringList parameters = handOverParameters(conn, company);
    for (int i = 0; i < parameters.size(); ++i) {
        // Splits at the first "=" only, since the server's value has more of them: "SERVER
        // NAME=host=/tmp dbname=t_1_0" becomes the name "*BDE*SERVER NAME" and the value
        // "host=/tmp dbname=t_1_0", numbered 2.
        const qsizetype equals = parameters[i].indexOf(u'=');
        rows.append(QStringLiteral("('*BDE*%1', '%2', %3)")
                        .arg(parameters[i].left(equals), parameters[i].mid(equals + 1))
                        .arg(i + 1));
    }
    execOn(conn, QStringLiteral("insert into norva.norva_session (name, c_value, n_value) values ") +
                     rows.join(QStringLiteral(", ")));
}

QString TestDatabase::host() {
    return requiredEnv("NORVA_TEST_PGHOST");
}

TestDatabase::TestDatabase() {
    static QAtomicInt counter;
    // The process id keeps parallel test processes apart, the counter the databases within one:
    // process 4711 creates t_4711_0, then t_4711_1.
    m_name = QStringLiteral("t_%1_%2").arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
    adminExec(
        QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, requiredEnv("NORVA_TEST_TEMPLATE")));
}

TestDatabase::~TestDatabase() {
    try {
        // FORCE ends sessions still connected, which would otherwise block the drop. A destructor
        // must not throw, hence the catch.
        adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (...) {
        // A database left behind goes with the throwaway cluster.
    }
}

QString TestDatabase::conninfo(const QString& user) const {
    return QStringLiteral("host=%1 dbname=%2 user=%3")
        .arg(host(), m_name, user.isEmpty() ? QStringLiteral("postgres") : user);
}

PGconn* TestDatabase::connect(const QString& user) const {
    PGconn* conn = PQconnectdb(conninfo(user).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot connect to the test database: " + message);
    }
    // Texts are sent and read as UTF-8 throughout, whatever the environment's default is.
    PQsetClientEncoding(conn, "UTF8");
    return conn;
}

void TestDatabase::exec(const QString& sql) const {
    // A connection of its own means that a role or setting made here does not carry over to the
    // next call.
    PGconn* conn = connect();
    try {
        execOn(conn, sql);
    } catch (...) {
        PQfinish(conn);
        throw;
    }
    PQfinish(conn);
}

QString TestDatabase::scalar(const QString& sql) const {
    PGconn* conn = connect();
    PGresult* result = PQexec(conn, sql.toUtf8().constData());
    QString value;
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK;
    const std::string message = PQresultErrorMessage(result);
    // No row and an SQL null both come back as an empty string; a statement that returns no result
    // set counts as a failure.
    if (ok && PQntuples(result) > 0)
        value = QString::fromUtf8(PQgetvalue(result, 0, 0));
    PQclear(result);
    PQfinish(conn);
    if (!ok)
        throw std::runtime_error(message + " in: " + sql.toStdString());
    return value;
}

} // namespace norva::test
