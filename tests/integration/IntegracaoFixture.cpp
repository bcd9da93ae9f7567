/*
 * Builds the surroundings of an integration test on top of the base session, and offers helpers to
 * change the configuration and read back the log. SetUp runs the base first because db is used
 * right after it, then writes the settings file, starts the endpoint and stores its address in the
 * API row. linhasDoLog and ultimaDoLog both go through colunaDoLog, which fetches one text per log
 * row.
 */
#include "IntegracaoFixture.h"

#include "session/DataModuleLibrary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTcpServer>

namespace norva::test {

void IntegracaoFixture::SetUp() {
    SessionFixture::SetUp();
    DataModule_Library->Database1.setParams({
        QStringLiteral("SERVER NAME=") + db->conninfo(QStringLiteral("norva")),
        QStringLiteral("USER NAME=norva"),
        QStringLiteral("PASSWORD=") + kSenhaBanco,
        QStringLiteral("DEFAULT COMPANY=1"),
        QStringLiteral("LANGUAGE=1"),
    });
    // The variable belongs to the whole process, so TearDown has to unset it; otherwise it would
    // go on naming a file in this test's temporary folder.
    qputenv("NORVA_SETTINGS", m_pasta.filePath(QStringLiteral("norva.ini")).toUtf8());
    defineTempos(5, 30);
    endpoint = std::make_unique<EndpointProcess>();
    db->exec(QStringLiteral("delete from norva_mat.integracao_api"));
    // User and password are stored with a space on each side, so they equal kUsuarioApi and
    // kSenhaApi only after trimming. The endpoint must already exist here, as its address goes
    // into the row.
    db->exec(
        QStringLiteral("insert into norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                       "values (%1, 'BrivantaWebhooks', %2, %3, %4)")
            .arg(kIdApi)
            .arg(literal(endpoint->baseUrl()), literal(u' ' + kUsuarioApi + u' '),
                 literal(u' ' + kSenhaApi + u' ')));
    criaRecurso(QStringLiteral("RecebimentoProdutos"), QStringLiteral("RecebimentoProdutos"));
}

void IntegracaoFixture::TearDown() {
    endpoint.reset();
    qunsetenv("NORVA_SETTINGS");
    SessionFixture::TearDown();
}

void IntegracaoFixture::defineTempos(int conexaoSegundos, int totalSegundos) {
    defineTempos(QString::number(conexaoSegundos), QString::number(totalSegundos));
}

void IntegracaoFixture::defineTempos(const QString& conexao, const QString& total) {
    // Through QSettings, whose process-wide cache would miss a rewrite of the file of the same size
    // within the same second.
    QSettings settings(m_pasta.filePath(QStringLiteral("norva.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("integration/connect_timeout"), conexao);
    settings.setValue(QStringLiteral("integration/total_timeout"), total);
    // Writes the file now, so that status() reports a failed write. The assertion leaves only this
    // function; a calling SetUp carries on.
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

void IntegracaoFixture::defineUrl(const QString& url) {
    db->exec(QStringLiteral("update norva_mat.integracao_api set url = %1 where id_integracao_api = %2")
                 .arg(url.isEmpty() ? QStringLiteral("null") : literal(url))
                 .arg(kIdApi));
}

int IntegracaoFixture::criaRecurso(const QString& nome, const QString& servico) {
    return db
        ->scalar(QStringLiteral("insert into norva_mat.integracao_recurso (id_integracao_api, nome_recurso, "
                                "stored_procedure) values (%1, %2, %3) returning id_integracao_recurso")
                     .arg(kIdApi)
                     .arg(literal(nome), literal(servico)))
        .toInt();
}

QStringList IntegracaoFixture::linhasDoLog() const {
    return colunaDoLog(kLinhaDoLog);
}

// Fetches all rows as one JSON array. The cast to text makes each element a string, as toString()
// gives an empty text for a JSON number; the outer coalesce covers an empty log, where json_agg
// returns null.
QStringList IntegracaoFixture::colunaDoLog(const QString& expressao) const {
    // The expression is the test's own text.
    const QString valores = db->scalar(
        QStringLiteral(
            "select coalesce(json_agg(coalesce((%1)::text, '<null>') order by id_integracao_log), '[]') "
            "from norva_mat.integracao_log")
            .arg(expressao));
    QStringList lista;
    for (const QJsonValue& valor : QJsonDocument::fromJson(valores.toUtf8()).array())
        lista.append(valor.toString());
    return lista;
}

QString IntegracaoFixture::ultimaDoLog(const QString& expressao) const {
    const QStringList lista = colunaDoLog(expressao);
    return lista.isEmpty() ? QStringLiteral("<sem linhas>") : lista.constLast();
}

// string_agg over no rows is null, and null would swallow the other half of the concatenation,
// hence a coalesce on each side.
QString IntegracaoFixture::logInteiro() const {
    return db->scalar(QStringLiteral("select coalesce((select string_agg(row_to_json(l)::text, ' ') "
                                     "from norva_mat.integracao_log l), '') || "
                                     "coalesce((select string_agg(row_to_json(r)::text, ' ') "
                                     "from norva_mat.integracao_recurso r), '')"));
}

quint16 IntegracaoFixture::portaFechada() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    // Port 0 let the system pick a free one; it must be read before close(), after which
    // serverPort() returns 0.
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

QString IntegracaoFixture::literal(const QString& texto) {
    QString quoted = texto;
    // Doubles each quote, so d'água becomes 'd''água'.
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

} // namespace norva::test
