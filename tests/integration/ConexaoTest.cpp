/*
 * Sends one fixed document through TConexao to a local HTTP endpoint and checks the outcome from
 * several sides. A test usually registers a service path with createResource, may change the URL
 * or time limits, and calls envia, which folds the answer or the exception into an Envio. It then
 * compares that with the request the endpoint received, the integration log rows and the resource
 * row in the database. The last tests cover the lookups, the text helpers and the time limit
 * settings without sending anything.
 */
#include "integration/Conexao.h"

#include "IntegrationFixture.h"
#include "platform/core/EventGuard.h"
#include "session/DataModuleLibrary.h"
#include "session/InstallationSettings.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace norva::test {
namespace {

// Expected both for an answer that is not JSON and for the operation letters that send no request.
const QString kForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Brivanta ERP! Campos esperados: status e message, por favor "
    "verifique!");
const QString kRecusada = QStringLiteral("Socket Error # 10061\r\nConnection refused.");

// ordered_json keeps the members in the order written here, which lets the sent body be compared
// with kTextoDocumento character by character. Another member order would break that comparison.
const nlohmann::ordered_json& documento() {
    static const nlohmann::ordered_json doc = {{"documento", "Teste"}, {"id", 7}, {"texto", "ação"}};
    return doc;
}
// The serialized form of documento(): no spaces between members and the accented letters
// unescaped. Change both together.
const QString kTextoDocumento = QStringLiteral(R"({"documento":"Teste","id":7,"texto":"ação"})");

// Built with the function under test, so these comparisons show where the envelope is used, not
// what it looks like. The exact text is pinned in OperationWordAndErrorEnvelope.
QString envelope(const QString& mensagem) {
    return TConexao::RetornaJsonErro(mensagem);
}

// The warnings the process writes to its log while the object lives.
class AvisosDoLog {
public:
    // qInstallMessageHandler returns the handler that was active before, and the destructor puts
    // it back. Until then messages are not passed on to it: warnings are collected and other types
    // dropped.
    AvisosDoLog() { m_anterior = qInstallMessageHandler(&AvisosDoLog::recebe); }
    ~AvisosDoLog() {
        qInstallMessageHandler(m_anterior);
        s_avisos.clear();
    }
    const QStringList& textos() const { return s_avisos; }

private:
    static void recebe(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtWarningMsg)
            s_avisos.append(texto);
    }
    // Static because a Qt message handler is a plain function with no object to reach. Two live
    // objects would share this list, and the first one destroyed would empty it for both, so keep
    // one at a time.
    static inline QStringList s_avisos;
    QtMessageHandler m_anterior = nullptr;
};

// What one call produced. When the call throws, erro holds the message while resultado and aceita
// keep their defaults. status is filled by reference, so it can carry the HTTP status even then,
// as with an "Erro" answer of status 200.
struct Envio {
    QString resultado;
    bool aceita = false;
    QString erro;
    int status = 0;
};

class ConexaoTest : public IntegrationFixture {
protected:
    // Each call uses a new TConexao, so nothing carries over between calls except what is in the
    // database and the settings. The object is created outside the try block: a failure to
    // construct it ends the test instead of landing in erro.
    Envio envia(const QString& servico, const QString& jsonRetorno = QStringLiteral("N"),
                const QString& operacao = QStringLiteral("I"), const QString& chave = QStringLiteral("55"),
                const QString& api = QStringLiteral("BrivantaWebhooks")) {
        Envio envio;
        TConexao conexao;
        try {
            // The operation letter is passed twice, as the second and the seventh argument, so
            // these tests do not cover calls where the two differ.
            const RespostaIntegracao resposta = conexao.RequestJson(
                api, operacao, servico, chave, documento(), envio.status, operacao, jsonRetorno);
            envio.resultado = resposta.texto;
            envio.aceita = resposta.aceita;
        } catch (const std::exception& e) {
            envio.erro = messageOf(e);
        }
        return envio;
    }

    // Reads the row named 'Pedidos' only, so a test that registers its resource under another name
    // cannot use it. The column name goes into the SQL as text.
    QString recurso(const QString& coluna) const {
        return db->scalar(
            QStringLiteral("select %1 from norva_mat.integracao_recurso where nome_recurso = 'Pedidos'")
                .arg(coluna));
    }
};

TEST_F(ConexaoTest, UrlEndingInSlashesKeepsOneBeforeTheService) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("ok/pedidos"));
    // A slash is supplied when the URL has none, and one that is there is not doubled. Further
    // slashes are not collapsed: with "//" the endpoint sees "//ok/pedidos".
    const struct {
        const char* sufixo;
        const char* caminho;
    } casos[] = {{"", "/ok/pedidos"}, {"/", "/ok/pedidos"}, {"//", "//ok/pedidos"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sufixo);
        setUrl(endpoint->baseUrl() + QString::fromLatin1(caso.sufixo));
        EXPECT_EQ(envia(QStringLiteral("ok/pedidos")).resultado, u"OK");
        EXPECT_EQ(endpoint->nextRequest().value(QStringLiteral("path")).toString(),
                  QString::fromLatin1(caso.caminho));
    }
}

TEST_F(ConexaoTest, SendsTheDocumentWithTheMethodHeadersAndUserOfTheOperation) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("ok/pedidos"));
    const struct {
        const char* letra;
        const char* metodo;
        QString identificador;
    } casos[] = {{"I", "POST", QStringLiteral("INCLUSÃO")},
                 {"U", "PUT", QStringLiteral("ALTERAÇÃO")},
                 {"D", "DELETE", QStringLiteral("EXCLUSÃO")}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.letra);
        // The letter also serves as the document key, which gives each operation its own key and
        // makes the letter the last field of the log line below.
        const Envio envio = envia(QStringLiteral("ok/pedidos"), QStringLiteral("S"),
                                  QString::fromLatin1(caso.letra), QString::fromLatin1(caso.letra));
        EXPECT_EQ(envio.erro, QString());
        EXPECT_EQ(envio.resultado, QStringLiteral(R"({"status":"OK","message":"Documento recebido."})"));
        EXPECT_EQ(envio.status, 200);
        const QJsonObject pedido = endpoint->nextRequest();
        EXPECT_EQ(pedido.value(QStringLiteral("method")).toString(), QString::fromLatin1(caso.metodo));
        EXPECT_EQ(pedido.value(QStringLiteral("user")).toString(), kApiUser);
        EXPECT_EQ(pedido.value(QStringLiteral("body")).toString(), kTextoDocumento);
        const QJsonObject cabecalhos = pedido.value(QStringLiteral("headers")).toObject();
        EXPECT_EQ(cabecalhos.value(QStringLiteral("content-type")).toString(), u"application/json");
        EXPECT_EQ(cabecalhos.value(QStringLiteral("content-encoding")).toString(), u"UTF-8");
        EXPECT_EQ(cabecalhos.value(QStringLiteral("accept")).toString(),
                  u"text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_EQ(cabecalhos.value(QStringLiteral("user-agent")).toString(),
                  u"Mozilla/3.0 (compatible; Indy Library)");
        // The fields are the situation, a flag that is 1 while the row is pending, the id of the
        // row that superseded it or "-", the operation and the document key. For "I" the line
        // reads "Integração Concluida|0|-|INCLUSÃO|I".
        EXPECT_EQ(newestLogValue(kLogLine), QStringLiteral("Integração Concluida|0|-|") + caso.identificador +
                                                QStringLiteral("|") + QString::fromLatin1(caso.letra));
    }
    // One row per operation, each holding the same sent text, the one for DELETE included.
    EXPECT_EQ(logColumn(QStringLiteral("json_envio")), QStringList(3, kTextoDocumento));
    EXPECT_EQ(recurso(QStringLiteral("ultima_mensagem")), u"Integração OK");
    EXPECT_FALSE(recurso(QStringLiteral("ponteiro_integracao")).isEmpty());
}

TEST_F(ConexaoTest, QueryAndPatchLettersSendNothingAndEndAsNonStandardAnswers) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("ok/pedidos"));
    for (const char* letra : {"G", "P"}) {
        SCOPED_TRACE(letra);
        const Envio envio =
            envia(QStringLiteral("ok/pedidos"), QStringLiteral("N"), QString::fromLatin1(letra));
        EXPECT_EQ(envio.erro, kForaDoPadrao);
        EXPECT_TRUE(endpoint->receivedNothingElse());
    }
    // Both rows have key 55 and both stay pending with "-": the PATCH row did not supersede the
    // CONSULTA row, which belongs to another operation.
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("Integração Pendente (Cliente)|1|-|CONSULTA|55"),
                                       QStringLiteral("Integração Pendente (Cliente)|1|-|PATCH|55")}));
    EXPECT_EQ(logColumn(QStringLiteral("json_retorno")), QStringList(2, envelope(kForaDoPadrao)));
}

TEST_F(ConexaoTest, MensagemMemberIsReadAsMessage) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("mensagem/pedidos"));
    EXPECT_EQ(envia(QStringLiteral("mensagem/pedidos"), QStringLiteral("N")).resultado, u"OK");
    const QString renomeada = QStringLiteral(R"({"message":"Documento recebido.","status":"OK"})");
    EXPECT_EQ(envia(QStringLiteral("mensagem/pedidos"), QStringLiteral("S")).resultado, renomeada);
    // The log receives the answer with the member already renamed, whether the caller asked for
    // "N" or "S".
    EXPECT_EQ(logColumn(QStringLiteral("json_retorno")), QStringList(2, renomeada));
    EXPECT_EQ(logColumn(QStringLiteral("situacao")), QStringList(2, QStringLiteral("Integração Concluida")));
}

TEST_F(ConexaoTest, ErroAnswerUnderNWritesASecondPendingRowAndRaisesItsMessage) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("erro/pedidos"));
    const Envio envio = envia(QStringLiteral("erro/pedidos"), QStringLiteral("N"));
    EXPECT_EQ(envio.erro, u"Documento recusado pelo destino.");
    EXPECT_EQ(envio.status, 200);
    // The exchange itself ended with status 200, so it is first logged as concluded. Under "N" the
    // "Erro" status is then raised as an exception, and that adds the pending row, whose
    // json_retorno is the envelope instead of the answer.
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("Integração Concluida|0|-|INCLUSÃO|55"),
                                       QStringLiteral("Integração Pendente (Cliente)|1|-|INCLUSÃO|55")}));
    const QString resposta =
        QStringLiteral(R"({"status":"Erro","message":"Documento recusado pelo destino."})");
    EXPECT_EQ(logColumn(QStringLiteral("json_retorno")),
              (QStringList{resposta, envelope(QStringLiteral("Documento recusado pelo destino."))}));
    EXPECT_EQ(recurso(QStringLiteral("ultima_mensagem")), u"Integração com pendências");
}

TEST_F(ConexaoTest, ErroAnswerWithoutNIsTheResult) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("erro/pedidos"));
    const Envio envio = envia(QStringLiteral("erro/pedidos"), QStringLiteral("S"));
    EXPECT_EQ(envio.erro, QString());
    EXPECT_EQ(envio.resultado,
              QStringLiteral(R"({"status":"Erro","message":"Documento recusado pelo destino."})"));
    // Nothing is raised here, so the second, pending row seen under "N" is absent and the caller
    // has to look at the status in the returned text.
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Integração Concluida|0|-|INCLUSÃO|55")});
}

TEST_F(ConexaoTest, ANewExchangeOfTheSameDocumentSupersedesItsPendingRows) {
    // An HTTP 500 leaves a pending row without raising, which makes it a simple way to build up
    // rows to supersede.
    createResource(QStringLiteral("Pedidos"), QStringLiteral("status-500-body/pedidos"));
    const QString servico = QStringLiteral("status-500-body/pedidos");
    envia(servico, QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("55"));
    EXPECT_EQ(recurso(QStringLiteral("ultima_mensagem")), u"Integração com pendências");
    EXPECT_FALSE(recurso(QStringLiteral("ponteiro_integracao")).isEmpty());
    // Overwrites both columns with a marker, so a later value shows that a call wrote them and an
    // unchanged marker shows that none did.
    db->exec(QStringLiteral("update norva_mat.integracao_recurso set ultima_mensagem = 'marca', "
                            "ponteiro_integracao = 'marca' where nome_recurso = 'Pedidos'"));
    envia(servico, QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("56"));
    envia(servico, QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("55"));

    const QStringList ids = logColumn(QStringLiteral("id_integracao_log"));
    ASSERT_EQ(ids.size(), 3);
    // The sends were 55, 56, 55. The third row takes over the first, whose flag drops to 0 and
    // whose third field becomes ids[2]. Key 56 has no later send and stays pending.
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("Integração Pendente (Servidor)|0|") + ids[2] +
                                           QStringLiteral("|INCLUSÃO|55"),
                                       QStringLiteral("Integração Pendente (Servidor)|1|-|INCLUSÃO|56"),
                                       QStringLiteral("Integração Pendente (Servidor)|1|-|INCLUSÃO|55")}));
    // The key 56 found nothing to supersede and wrote its outcome; the second 55 did not.
    EXPECT_EQ(recurso(QStringLiteral("ultima_mensagem")), u"Integração com pendências");
    // The marker is needed again because the send of 56 replaced it. The next send of 55
    // supersedes the previous 55 row, so the marker must survive.
    db->exec(QStringLiteral("update norva_mat.integracao_recurso set ultima_mensagem = 'marca' "
                            "where nome_recurso = 'Pedidos'"));
    envia(servico, QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("55"));
    EXPECT_EQ(recurso(QStringLiteral("ultima_mensagem")), u"marca");
}

TEST_F(ConexaoTest, HttpErrorStatusesAreRefusalsLoggedByStatus) {
    // The text used when an error status brings no message of its own. It is both the result and
    // the logged message, without the envelope that 403 gets.
    const auto semMensagem = [](int status) {
        return QStringLiteral("O servidor de integração respondeu com o status HTTP %1, sem mensagem.")
            .arg(status);
    };
    const QString negada = QStringLiteral("403 : Permissão negada");
    const struct {
        const char* servico;
        int status;
        QString resultado;
        QString situacao;
        // Empty where the answer had a body to return, since the result then carries that body's
        // content and no message is logged.
        QString mensagem; // logged
    } casos[] = {
        {"status-403", 403, envelope(negada), QStringLiteral("Integração Pendente (Cliente)"), negada},
        {"status-403-body", 403, QStringLiteral(R"({"status":"Erro","message":"Falha simulada 403"})"),
         QStringLiteral("Integração Pendente (Cliente)"), QString()},
        {"status-302", 302, semMensagem(302), QStringLiteral("Integração Pendente (Cliente)"),
         semMensagem(302)},
        {"status-302-ok", 302, QStringLiteral("OK"), QStringLiteral("Integração Pendente (Cliente)"),
         QString()},
        {"status-414", 414, semMensagem(414), QStringLiteral("Integração Pendente (Cliente)"),
         semMensagem(414)},
        {"status-415", 415, semMensagem(415), QStringLiteral("ERRO DESCONHECIDO"), semMensagem(415)},
        {"status-500", 500, semMensagem(500), QStringLiteral("Integração Pendente (Servidor)"),
         semMensagem(500)},
        {"status-500-ok", 500, QStringLiteral("OK"), QStringLiteral("Integração Pendente (Servidor)"),
         QString()},
        {"status-511-body", 511, QStringLiteral(R"({"status":"Erro","message":"Falha simulada 511"})"),
         QStringLiteral("Integração Pendente (Servidor)"), QString()},
        {"status-599", 599, semMensagem(599), QStringLiteral("ERRO DESCONHECIDO"), semMensagem(599)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.servico);
        const QString servico = QString::fromLatin1(caso.servico);
        // Name, path and document key are all the service text, so one case cannot supersede the
        // rows of another.
        createResource(servico, servico);
        // With an error status the return mode makes no difference: "N" and "S" give the same
        // result, nothing is raised and the same values are logged.
        for (const QString& jsonRetorno : {QStringLiteral("N"), QStringLiteral("S")}) {
            const Envio envio = envia(servico, jsonRetorno, QStringLiteral("I"), servico);
            EXPECT_EQ(envio.erro, QString());
            EXPECT_EQ(envio.resultado, caso.resultado);
            // Matters most for the "-ok" services, whose result is the text "OK" although the
            // status is 302 or 500. Callers must go by aceita, not by the text.
            EXPECT_FALSE(envio.aceita);
            EXPECT_EQ(envio.status, caso.status);
            EXPECT_EQ(newestLogValue(kLogLine), caso.situacao + QStringLiteral("|1|-|INCLUSÃO|") + servico);
            // Stays empty even for the "-body" services, where the caller does get the answer's
            // JSON as the result.
            EXPECT_EQ(newestLogValue(QStringLiteral("json_retorno")), QString());
            EXPECT_EQ(newestLogValue(QStringLiteral("mensagem_retorno")), caso.mensagem);
        }
    }
}

// Success is an answer of 2xx that is one JSON object whose status is the text "OK": no other answer
// is accepted, whatever text it carries; one that is more than one document is shown as it came, a
// NUL (which no text can hold) as U+FFFD.
TEST_F(ConexaoTest, OnlyA2xxAnswerWithStatusOkIsAccepted) {
    const QString ok = QStringLiteral(R"({"status":"OK","message":"Documento recebido."})");
    const QString nul = ok + QStringLiteral("\uFFFDlixo");
    const QString dois =
        ok + QStringLiteral(R"({"status":"Erro","message":"Documento recusado pelo destino."})");
    // Under "N" the exception quotes the whole answer after this prefix. Under "S" the same answer
    // is returned without it.
    const QString naoUnico =
        QStringLiteral("Resposta do servidor de integração não é um único objeto JSON: ");
    const struct {
        const char* servico;
        const char* jsonRetorno;
        bool aceita;
        // Each case fills exactly one of the two: resultado when the call returns, erro when it
        // raises. In "erro-ok" and "status-true" the word "OK" is only the message, so "N" raises
        // an exception whose text is "OK". In "status-true" the status is the boolean true, which
        // does not count as the text "OK".
        QString resultado, erro;
    } casos[] = {
        {"ok", "N", true, QStringLiteral("OK"), QString()},
        {"ok", "S", true, QStringLiteral(R"({"status":"OK","message":"Documento recebido."})"), QString()},
        {"mensagem", "N", true, QStringLiteral("OK"), QString()},
        {"erro-ok", "N", false, QString(), QStringLiteral("OK")},
        {"erro-ok", "S", false, QStringLiteral(R"({"status":"Erro","message":"OK"})"), QString()},
        {"status-true", "N", false, QString(), QStringLiteral("OK")},
        {"status-true", "S", false, QStringLiteral(R"({"status":true,"message":"OK"})"), QString()},
        {"status-500-ok", "N", false, QStringLiteral("OK"), QString()},
        {"trailing-nul", "N", false, QString(), naoUnico + nul},
        {"trailing-nul", "S", false, nul, QString()},
        {"two-documents", "N", false, QString(), naoUnico + dois},
        {"two-documents", "S", false, dois, QString()},
    };
    for (const auto& caso : casos) {
        // The return mode is part of the trace because most services appear twice, once for each
        // mode.
        SCOPED_TRACE(std::string(caso.servico) + ' ' + caso.jsonRetorno);
        const QString servico = QString::fromLatin1(caso.servico) + QStringLiteral("/pedidos");
        createResource(QStringLiteral("Pedidos"), servico);
        const Envio envio = envia(servico, QString::fromLatin1(caso.jsonRetorno));
        EXPECT_EQ(envio.aceita, caso.aceita);
        EXPECT_EQ(envio.resultado, caso.resultado);
        EXPECT_EQ(envio.erro, caso.erro);
        // Frees the name 'Pedidos' so that the next case can register it again with its own path.
        db->exec(QStringLiteral("delete from norva_mat.integracao_recurso where nome_recurso = 'Pedidos'"));
    }
}

// The log keeps an answer holding a NUL whole, what followed the NUL too.
TEST_F(ConexaoTest, AnAnswerHoldingANulIsLoggedWhole) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("trailing-nul/pedidos"));
    envia(QStringLiteral("trailing-nul/pedidos"), QStringLiteral("S"));
    EXPECT_EQ(
        logColumn(QStringLiteral("json_retorno")),
        QStringList{QStringLiteral("{\"status\":\"OK\",\"message\":\"Documento recebido.\"}\uFFFDlixo")});
}

TEST_F(ConexaoTest, RefusedConnectionIsLoggedAsServerOfflineAndRaised) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("ok/pedidos"));
    setUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
    EXPECT_EQ(envia(QStringLiteral("ok/pedidos")).erro, kRecusada);
    // A refused connection gets a situation of its own, unlike a timeout or a rejected
    // certificate, which are logged as "Integração Pendente (Cliente)". The resource row likewise
    // says that no integration took place.
    EXPECT_EQ(logLines(),
              QStringList{QStringLiteral("Conexão Recusada (Servidor não está online)|1|-|INCLUSÃO|55")});
    EXPECT_EQ(logColumn(QStringLiteral("json_retorno")), QStringList{envelope(kRecusada)});
    EXPECT_EQ(recurso(QStringLiteral("ultima_mensagem")), u"Não Houve Integração");
}

TEST_F(ConexaoTest, ApiMissingOrWithoutUrlAnswersTheEnvelopeWithoutSendingOrLogging) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("ok/pedidos"));
    // The API is registered as "BrivantaWebhooks". RequestJson does not accept the shorter
    // "Brivanta", although RecursoHabilitado finds the API by that part of its name.
    const Envio semApi = envia(QStringLiteral("ok/pedidos"), QStringLiteral("N"), QStringLiteral("I"),
                               QStringLiteral("55"), QStringLiteral("Brivanta"));
    // Cleared only after the first call, so that call can fail on the API name alone and the
    // second on the URL alone.
    setUrl(QString());
    const Envio semUrl = envia(QStringLiteral("ok/pedidos"));
    for (const Envio& envio : {semApi, semUrl}) {
        EXPECT_EQ(envio.erro, QString());
        EXPECT_EQ(envio.resultado, envelope(QStringLiteral("URL API não informado.")));
    }
    EXPECT_TRUE(endpoint->receivedNothingElse());
    EXPECT_EQ(logLines(), QStringList());
}

TEST_F(ConexaoTest, BadAnswersAreLoggedPendingWithAClearError) {
    // 1048576 bytes is 1024 * 1024, or 1 MiB.
    const QString limite =
        QStringLiteral("Resposta do servidor de integração excede o limite de 1048576 bytes.");
    const QString utf8 = QStringLiteral("Resposta do servidor de integração não é um texto UTF-8 válido.");
    const struct {
        const char* servico;
        QString erro;
        QString retorno;
        QString mensagem;
    } casos[] = {
        {"not-json", kForaDoPadrao, QStringLiteral("<html><body><h1>Service Unavailable</h1></body></html>"),
         kForaDoPadrao},
        {"huge", limite, envelope(limite), envelope(limite)},
        {"invalid-utf8", utf8,
         QStringLiteral("{\"status\":\"OK\",\"message\":\"Recebido com a\uFFFD\uFFFDcar\"}"), utf8},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.servico);
        const QString servico = QString::fromLatin1(caso.servico);
        createResource(servico, servico);
        // Uses "S" to show that these answers raise even in the mode that returns an "Erro" answer
        // as the result.
        EXPECT_EQ(envia(servico, QStringLiteral("S"), QStringLiteral("I"), servico).erro, caso.erro);
        EXPECT_EQ(newestLogValue(kLogLine),
                  QStringLiteral("Integração Pendente (Cliente)|1|-|INCLUSÃO|") + servico);
        EXPECT_EQ(newestLogValue(QStringLiteral("json_retorno")), caso.retorno);
        EXPECT_EQ(newestLogValue(QStringLiteral("mensagem_retorno")), caso.mensagem);
    }
}

TEST_F(ConexaoTest, TimedOutExchangeIsLoggedPendingAndRaised) {
    // The first value limits connecting and the second the whole exchange. The second is the
    // smaller, so it is the one that ends the wait and the one the message names: 1 s, not 5.
    setTimeouts(5, 1);
    createResource(QStringLiteral("Pedidos"), QStringLiteral("delay-30/pedidos"));
    const QString erro =
        QStringLiteral("Tempo esgotado aguardando a resposta do servidor de integração (1 s).");
    EXPECT_EQ(envia(QStringLiteral("delay-30/pedidos")).erro, erro);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Integração Pendente (Cliente)|1|-|INCLUSÃO|55")});
    EXPECT_EQ(logColumn(QStringLiteral("json_retorno")), QStringList{envelope(erro)});
}

TEST_F(ConexaoTest, EndpointWithAnUntrustedCertificateIsRefused) {
    // Declared before the endpoint process, so the directory and the files in it are removed only
    // after that process object is destroyed.
    QTemporaryDir pasta;
    const QString certificado = pasta.filePath(QStringLiteral("endpoint.crt"));
    const QString chave = pasta.filePath(QStringLiteral("endpoint.key"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), chave, QStringLiteral("-out"), certificado});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    EndpointProcess seguro({QStringLiteral("--cert"), certificado, QStringLiteral("--key"), chave});
    // Without this check a plain HTTP endpoint would make the test exercise no certificate at all.
    ASSERT_TRUE(seguro.baseUrl().startsWith(u"https://"));
    setUrl(seguro.baseUrl());
    createResource(QStringLiteral("Pedidos"), QStringLiteral("ok/pedidos"));

    const QString erro = QStringLiteral("Certificado do servidor de integração não é confiável: SSL "
                                        "certificate problem: self-signed certificate");
    EXPECT_EQ(envia(QStringLiteral("ok/pedidos")).erro, erro);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Integração Pendente (Cliente)|1|-|INCLUSÃO|55")});
    EXPECT_EQ(logColumn(QStringLiteral("json_retorno")), QStringList{envelope(erro)});
}

TEST_F(ConexaoTest, CredentialsNeverReachTheLogNorTheEndpointOutput) {
    for (const char* servico : {"ok", "erro", "status-403", "not-json"})
        createResource(QString::fromLatin1(servico), QString::fromLatin1(servico));
    for (const char* servico : {"ok", "erro", "status-403", "not-json"}) {
        envia(QString::fromLatin1(servico));
        endpoint->nextRequest();
    }
    setUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    envia(QStringLiteral("ok"));

    const QString log = wholeLog();
    // One row each for "ok", "status-403", "not-json" and the refused connection, plus two for
    // "erro" under "N", makes 6. Checking the count first keeps the searches below from passing on
    // an empty log.
    ASSERT_EQ(logLines().size(), 6);
    // The form HTTP Basic authentication sends: user, colon and password in Base64. A search for
    // the plain password alone would miss it.
    const QString basic = QString::fromLatin1((kApiUser + u':' + kApiPassword).toUtf8().toBase64());
    for (const QString& segredo : {kApiPassword, kDatabasePassword, basic}) {
        EXPECT_FALSE(log.contains(segredo)) << segredo.toStdString();
        EXPECT_FALSE(QString::fromUtf8(endpoint->output()).contains(segredo)) << segredo.toStdString();
    }
}

TEST_F(ConexaoTest, ModuleConnectionFailureIsRaisedWithoutThePassword) {
    DataModule_Library->Database1.setParams({
        QStringLiteral("SERVER NAME=host=%1 dbname=nao_existe").arg(TestDatabase::host()),
        QStringLiteral("USER NAME=norva"),
        QStringLiteral("PASSWORD=") + kDatabasePassword,
    });
    try {
        // Constructing the object is enough to open the connection, so no request is needed to
        // provoke the failure.
        TConexao conexao;
        FAIL() << "the module connected to a missing database";
    } catch (const std::exception& e) {
        // The database name in the message shows that the failure is the intended one. Otherwise
        // the password check could pass on some unrelated error.
        EXPECT_TRUE(messageOf(e).contains(u"nao_existe")) << e.what();
        EXPECT_FALSE(messageOf(e).contains(kDatabasePassword));
    }
}

TEST_F(ConexaoTest, ResourceLookupsIgnoreCaseAndMatchPartOfTheApiName) {
    createResource(QStringLiteral("Pedidos"), QStringLiteral("ok/pedidos"));
    TConexao conexao;
    EXPECT_TRUE(conexao.RecursoHabilitado(QStringLiteral("brivanta"), QStringLiteral("PEDIDOS")));
    EXPECT_FALSE(conexao.RecursoHabilitado(QStringLiteral("Brivanta"), QStringLiteral("Notas")));
    EXPECT_FALSE(conexao.RecursoHabilitado(QStringLiteral("Outra"), QStringLiteral("Pedidos")));
    // A resource that is found gives its registered path. One that is not found gives back the
    // name that was asked for, as "Notas" does below.
    EXPECT_EQ(conexao.RetornaNomeServico(QStringLiteral("webhooks"), QStringLiteral("pedidos")),
              u"ok/pedidos");
    EXPECT_EQ(conexao.RetornaNomeServico(QStringLiteral("webhooks"), QStringLiteral("Notas")), u"Notas");
    // An API without a URL counts as not found for both lookups: the resource is reported as
    // disabled and the service name falls back to "Pedidos".
    setUrl(QString());
    EXPECT_FALSE(conexao.RecursoHabilitado(QStringLiteral("Brivanta"), QStringLiteral("Pedidos")));
    EXPECT_EQ(conexao.RetornaNomeServico(QStringLiteral("Brivanta"), QStringLiteral("Pedidos")), u"Pedidos");
}

TEST(ConexaoTextos, OperationWordAndErrorEnvelope) {
    const struct {
        // Only "D" and "I" have words of their own. Any other letter tried here, and the empty
        // text too, gives "update", so "G" does not yield a word for a query.
        const char* letra;
        const char* palavra;
    } casos[] = {{"D", "delete"}, {"I", "insert"}, {"U", "update"}, {"G", "update"}, {"", "update"}};
    for (const auto& caso : casos)
        EXPECT_EQ(TConexao::RetornaOperacao(QString::fromLatin1(caso.letra)),
                  QString::fromLatin1(caso.palavra));
    // Quotes in the message are escaped, so the envelope stays valid JSON. The member order is
    // part of the comparison.
    EXPECT_EQ(TConexao::RetornaJsonErro(QStringLiteral("Falhou \"aqui\"")),
              QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Falhou \"aqui\""})"));
}

TEST_F(ConexaoTest, TimeLimitsThatAreNotPositiveNumbersFallBackToTheDefaultsAndSaySo) {
    const QString aviso = QStringLiteral("Installation setting integration/%1 = \"%2\" is not a positive "
                                         "number of seconds; the default %3 is used.");
    // "8s" is rejected as a whole and not read as 8, and an empty value also counts as wrong and
    // is reported.
    for (const char* valor : {"abc", "0", "-1", "8s", ""}) {
        SCOPED_TRACE(valor);
        const QString texto = QString::fromLatin1(valor);
        setTimeouts(texto, texto);
        // Must exist before the settings object, or warnings given while it is constructed would
        // be missed. Its destructor empties the list at the end of each pass, so each value is
        // compared with its own two warnings.
        const AvisosDoLog avisos;
        const InstallationSettings settings;
        EXPECT_EQ(settings.integrationConnectTimeoutSeconds(), 10);
        EXPECT_EQ(settings.integrationTotalTimeoutSeconds(), 60);
        // Exactly one warning per setting, with the connect limit first. Reading the values
        // through the getters above adds no others.
        EXPECT_EQ(avisos.textos(),
                  (QStringList{aviso.arg(QStringLiteral("connect_timeout"), texto, QStringLiteral("10")),
                               aviso.arg(QStringLiteral("total_timeout"), texto, QStringLiteral("60"))}));
    }
    // Different numbers for the two limits, so that swapping them would be noticed.
    setTimeouts(7, 25);
    const AvisosDoLog avisos;
    const InstallationSettings settings;
    EXPECT_EQ(settings.integrationConnectTimeoutSeconds(), 7);
    EXPECT_EQ(settings.integrationTotalTimeoutSeconds(), 25);
    EXPECT_EQ(avisos.textos(), QStringList());
}

} // namespace
} // namespace norva::test
