/*
 * Gives each test a session with its own settings file, a running endpoint and a single API row
 * that points at it, and lets the test alter these and inspect the log. Control passes from the
 * base SetUp, which comes first because db is needed, to the settings, the endpoint and finally
 * the rows that depend on its address. Log reading rests on logColumn, which evaluates an SQL
 * expression per row; logLines and newestLogValue are calls to it.
 */
#include "IntegrationFixture.h"

#include "session/DataModuleLibrary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTcpServer>

namespace norva::test {

void IntegrationFixture::SetUp() {
    SessionFixture::SetUp();
    DataModule_Library->Database1.setParams({
        QStringLiteral("SERVER NAME=") + db->conninfo(QStringLiteral("norva")),
        QStringLiteral("USER NAME=norva"),
        QStringLiteral("PASSWORD=") + kDatabasePassword,
        QStringLiteral("DEFAULT COMPANY=1"),
        QStringLiteral("LANGUAGE=1"),
    });
    // Only the path is set here; setTimeouts below writes the file. TearDown unsets the variable,
    // which would otherwise outlive the temporary folder.
    qputenv("NORVA_SETTINGS", m_folder.filePath(QStringLiteral("norva.ini")).toUtf8());
    setTimeouts(5, 30);
    endpoint = std::make_unique<EndpointProcess>();
    db->exec(QStringLiteral("delete from norva_mat.integracao_api"));
    // The id is filled in first and the three texts in one arg call, so a percent sign inside one
    // text is not taken for a placeholder of the next. The spaces around user and password are
    // stored on purpose as part of the values.
    db->exec(
        QStringLiteral("insert into norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                       "values (%1, 'BrivantaWebhooks', %2, %3, %4)")
            .arg(kApiId)
            .arg(literal(endpoint->baseUrl()), literal(u' ' + kApiUser + u' '),
                 literal(u' ' + kApiPassword + u' ')));
    createResource(QStringLiteral("RecebimentoProdutos"), QStringLiteral("RecebimentoProdutos"));
}

void IntegrationFixture::TearDown() {
    endpoint.reset();
    qunsetenv("NORVA_SETTINGS");
    SessionFixture::TearDown();
}

void IntegrationFixture::setTimeouts(int connectSeconds, int totalSeconds) {
    setTimeouts(QString::number(connectSeconds), QString::number(totalSeconds));
}

// Takes text so that a test can also write a value that is no number; the overload with seconds
// converts and ends up here.
void IntegrationFixture::setTimeouts(const QString& connectTimeout, const QString& totalTimeout) {
    // Through QSettings, whose process-wide cache would miss a rewrite of the file of the same size
    // within the same second.
    QSettings settings(m_folder.filePath(QStringLiteral("norva.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("integration/connect_timeout"), connectTimeout);
    settings.setValue(QStringLiteral("integration/total_timeout"), totalTimeout);
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

void IntegrationFixture::setUrl(const QString& url) {
    // The word null goes in without quotes; through literal it would be stored as a four-letter
    // text.
    db->exec(QStringLiteral("update norva_mat.integracao_api set url = %1 where id_integracao_api = %2")
                 .arg(url.isEmpty() ? QStringLiteral("null") : literal(url))
                 .arg(kApiId));
}

int IntegrationFixture::createResource(const QString& name, const QString& procedure) {
    return db
        ->scalar(QStringLiteral("insert into norva_mat.integracao_recurso (id_integracao_api, nome_recurso, "
                                "stored_procedure) values (%1, %2, %3) returning id_integracao_recurso")
                     .arg(kApiId)
                     .arg(literal(name), literal(procedure)))
        .toInt();
}

QStringList IntegrationFixture::logLines() const {
    return logColumn(kLogLine);
}

// The inner coalesce keeps a null row in the list as "<null>", so positions still match the rows:
// values a, null, b give three entries. An empty log gives an empty list.
QStringList IntegrationFixture::logColumn(const QString& expression) const {
    // The expression is the test's own text.
    const QString values = db->scalar(
        QStringLiteral(
            "select coalesce(json_agg(coalesce((%1)::text, '<null>') order by id_integracao_log), '[]') "
            "from norva_mat.integracao_log")
            .arg(expression));
    QStringList column;
    for (const QJsonValue& value : QJsonDocument::fromJson(values.toUtf8()).array())
        column.append(value.toString());
    return column;
}

QString IntegrationFixture::newestLogValue(const QString& expression) const {
    const QStringList column = logColumn(expression);
    // Ids ascend, so the last entry is the newest; constLast() must not be called on an empty
    // list.
    return column.isEmpty() ? QStringLiteral("<no rows>") : column.constLast();
}

QString IntegrationFixture::wholeLog() const {
    return db->scalar(QStringLiteral("select coalesce((select string_agg(row_to_json(l)::text, ' ') "
                                     "from norva_mat.integracao_log l), '') || "
                                     "coalesce((select string_agg(row_to_json(r)::text, ' ') "
                                     "from norva_mat.integracao_recurso r), '')"));
}

quint16 IntegrationFixture::closedPort() {
    QTcpServer server;
    // Listening on port 0 makes the system assign a free port, and closing leaves it without a
    // listener.
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

QString IntegrationFixture::literal(const QString& text) {
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

} // namespace norva::test
