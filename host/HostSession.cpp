/*
 * Opens the libpq connection, sets up its database session and writes the rows that hand the
 * session over. connect must succeed before prepare or writeHandOver, as both work on m_conn.
 * Every failure comes back as false with a text in problem, and the connection stays open until
 * the destructor closes it.
 */
#include "HostSession.h"

#include "HostOptions.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace {

// A connection-string value in single quotes, with quotes and backslashes escaped as libpq reads them.
QString conninfoValue(const char* value) {
    QString text = QString::fromUtf8(value);
    // Backslashes go first; in the other order, the backslash added before a quote would itself be
    // doubled. The name it's becomes 'it\'s'.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + text + u'\'';
}

} // namespace

// Also frees a connection that failed to open, since libpq hands back an object in that case too.
HostSession::~HostSession() {
    if (m_conn)
        PQfinish(m_conn);
}

bool HostSession::connect(const QString& connectionString, QString& problem) {
    const QByteArray conninfo = connectionString.toUtf8();
    m_conn = PQconnectdb(conninfo.constData());
    if (PQstatus(m_conn) != CONNECTION_OK) {
        problem = QStringLiteral("cannot connect to the database: %1")
                      .arg(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        return false;
    }
    PQsetClientEncoding(m_conn, "UTF8");
    return true;
}

// Expects problem to be empty on entry, because its content decides after each step whether to go
// on.
bool HostSession::prepare(const QString& company, QString& problem) {
    bool numeric = false;
    company.toDouble(&numeric);
    // A company that does not read as a number, an empty one included, becomes company 1.
    const QByteArray code = numeric ? company.toLatin1() : QByteArray("1");
    // The role comes first, so the two calls after it run as norva_user.
    const char* steps[] = {"set role norva_user", "select norva.set_nls_parameters()",
                           "select pkg_norva.set_empresa($1)"};
    for (const char* step : steps) {
        const bool withCompany = QByteArray(step).contains("$1");
        const char* values[] = {code.constData()};
        // The server rejects a parameter the statement does not use, so only the step containing
        // $1 gets one.
        PGresult* result = PQexecParams(m_conn, step, withCompany ? 1 : 0, nullptr,
                                        withCompany ? values : nullptr, nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(result);
        // SET ends with PGRES_COMMAND_OK and a select with PGRES_TUPLES_OK, so both count as
        // success.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            problem = QStringLiteral("cannot prepare the database session (%1): %2")
                          .arg(QString::fromLatin1(step),
                               QString::fromUtf8(PQresultErrorMessage(result)).trimmed());
        PQclear(result);
        if (!problem.isEmpty())
            return false;
    }
    return true;
}

bool HostSession::writeHandOver(const HostOptions& options, QString& problem) {
    // The server only: the password travels in its own row and nowhere else.
    const QString server = options.serverName.isEmpty() ? serverName() : options.serverName;
    const QString user = options.userName.isEmpty() ? QString::fromUtf8(PQuser(m_conn)) : options.userName;
    const QString password =
        options.password.isEmpty() ? QString::fromUtf8(PQpass(m_conn)) : options.password;
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("USER NAME"), user},
        {QStringLiteral("PASSWORD"), password},
        {QStringLiteral("SERVER NAME"), server},
        {QStringLiteral("DEFAULT COMPANY"), options.defaultCompany},
        {QStringLiteral("LANGUAGE"), options.language},
    };
    int order = 0;
    for (const auto& [name, value] : rows) {
        // These byte arrays must outlive the PQexecParams call, as values holds only pointers into
        // them. The first row is *BDE*USER NAME with number 1, the last *BDE*LANGUAGE with number
        // 5.
        const QByteArray key = "*BDE*" + name.toUtf8();
        const QByteArray text = value.toUtf8();
        const QByteArray number = QByteArray::number(++order);
        const char* values[] = {key.constData(), text.constData(), number.constData()};
        PGresult* result = PQexecParams(
            m_conn, "insert into norva.norva_session (name, c_value, n_value) values ($1, $2, $3)", 3,
            nullptr, values, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok)
            problem = QStringLiteral("cannot write the session hand-over table: %1")
                          .arg(QString::fromUtf8(PQresultErrorMessage(result)).trimmed());
        // The error text belongs to the result, so it is copied into problem before this frees it.
        PQclear(result);
        if (!ok)
            return false;
    }
    return true;
}

QString HostSession::serverName() const {
    // The three values go in through a single arg() call, so a %2 inside a host name is not taken
    // for a placeholder.
    return QStringLiteral("host=%1 port=%2 dbname=%3")
        .arg(conninfoValue(PQhost(m_conn)), conninfoValue(PQport(m_conn)), conninfoValue(PQdb(m_conn)));
}
