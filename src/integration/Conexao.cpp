/*
 * Posts a JSON document to an integration endpoint and judges from the answer whether it was
 * accepted. The constructor opens a separate database connection with the shared session's
 * parameters, and RequestJson uses it to look up the API's URL and credentials by name. An HTTP
 * error status comes back as an ordinary refusal, while a transport failure or a malformed answer
 * is raised inside the try, logged by the last catch and raised again. An accepted answer whose
 * log fails takes a path of its own, so the caller can tell it from a sending that failed.
 */
#include "Conexao.h"

#include "HttpClient.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"
#include "session/DataModuleLibrary.h"
#include "session/InstallationSettings.h"
#include "session/RecursoIntegracao.h"
#include "session/SharedRoutines.h"

#include <QStringDecoder>
#include <atomic>
#include <stdexcept>

namespace {

// Each module's connection is registered under a name of its own, for the shared routines it runs
// on it.
QString NomeConexao() {
    // Atomic, so modules created on different threads cannot draw the same number; the first name
    // is Integracao_1.
    static std::atomic<int> conexoes{0};
    return QStringLiteral("Integracao_%1").arg(++conexoes);
}

const QString kForaDoPadrao =
    QStringLiteral("Atenção Json fora do padrão esperado pelo Brivanta ERP! Campos esperados: status e "
                   "message, por favor verifique!");
const QString kUtf8Invalido =
    QStringLiteral("Resposta do servidor de integração não é um texto UTF-8 válido.");
const QString kNaoEhObjeto =
    QStringLiteral("Resposta do servidor de integração não é um único objeto JSON: ");

// Answers are expected to be a status and a short message; anything far larger is refused.
constexpr qsizetype kLimiteResposta = 1024 * 1024;

QString textoDe(const nlohmann::json& valor) {
    // A string gives its bare content; any other value is written as JSON, so a message of 42
    // gives "42" and an object its whole text.
    if (valor.is_string())
        return QString::fromStdString(valor.get<std::string>());
    return QString::fromStdString(valor.dump());
}

bool statusOk(const nlohmann::json& objeto) {
    const auto status = objeto.find("status");
    // The type is tested first because get<std::string> throws on a number or null. The comparison
    // is exact, so "ok" in lower case is not an acceptance.
    return status != objeto.end() && status->is_string() && status->get<std::string>() == "OK";
}

// The answer as one JSON document, or a discarded value when it is anything else: nothing but
// blanks may follow the document, and a NUL, which the parser takes for the end of the text, makes
// it something else wherever it is.
nlohmann::json documentoDe(const QString& retorno) {
    if (retorno.contains(QChar(0)))
        return nlohmann::json::value_t::discarded;
    const QByteArray texto = retorno.toUtf8();
    // The last argument turns parser exceptions off: invalid text gives a discarded value, for
    // which is_object() is false.
    return nlohmann::json::parse(texto.constBegin(), texto.constEnd(), nullptr, false);
}

// The verdict of an answer asked for with "N", given as the document read from it and as text:
// "OK" when accepted, the whole answer (not accepted) when it has no status. A refused answer
// raises its message; one that is not a single JSON object raises what came.
RespostaIntegracao VerificaRetorno(const nlohmann::json& objeto, const QString& retorno) {
    // Also catches the discarded value documentoDe returns for text that is not JSON.
    if (!objeto.is_object())
        throw std::runtime_error((kNaoEhObjeto + retorno).toStdString());
    // Possible although RequestJson has found the word "status" in the text, since it may sit in a
    // value or a nested object, as in {"message":"status unknown"}.
    if (objeto.find("status") == objeto.end())
        return {retorno, false};
    if (statusOk(objeto))
        return {QStringLiteral("OK"), true};
    const auto mensagem = objeto.find("message");
    throw std::runtime_error((mensagem == objeto.end() ? retorno : textoDe(*mensagem)).toStdString());
}

} // namespace

TConexao::TConexao() : m_database(NomeConexao()) {
    // DataModule_Library must already exist, as it is used here without a check. Parameters,
    // timeout and hook are all set before open(), so they are in place when the connection starts.
    const norva::Database& sessao = DataModule_Library->Database1;
    QStringList params;
    for (const QString& nome : {QStringLiteral("SERVER NAME"), QStringLiteral("USER NAME"),
                                QStringLiteral("PASSWORD"), QStringLiteral("DEFAULT COMPANY")})
        params.append(nome + u'=' + sessao.param(nome));
    m_database.setParams(params);
    m_database.deadPeerTimeout = sessao.deadPeerTimeout;
    m_database.afterConnect = [](norva::Database& db) { DataModule_Library->Database1AfterConnect(db); };
    m_database.open();
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
    if (AOperacao == u"D")
        return QStringLiteral("delete");
    if (AOperacao == u"I")
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

TConexao::TTipoOperacao TConexao::RetornaTipoOperacao(const QString& AOperacao) {
    if (AOperacao == u"I")
        return toInclusao;
    if (AOperacao == u"U")
        return toAlteracao;
    if (AOperacao == u"G")
        return toConsulta;
    if (AOperacao == u"D")
        return toExclusao;
    // Any code not listed above, an empty one included, ends here, and RequestJson sends nothing
    // for it.
    return toPatch;
}

QString TConexao::RetornaJsonErro(const QString& AMensagem) {
    // The ordered type keeps the keys in the order they are added; plain json would sort them by
    // name.
    nlohmann::ordered_json erro;
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = AMensagem.toStdString();
    return QString::fromStdString(erro.dump());
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return RecursoIntegracaoHabilitado(ANomeApi, ANomeRecurso);
}

// Goes from a resource's name to its procedimento, which serves as the service name. When the
// lookup finds nothing, the name given is returned unchanged, so the caller gets no sign of it.
QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    const auto recurso =
        BuscaRecursoIntegracaoHabilitado(ANomeApi, ChaveRecursoIntegracao::Nome, ANomeRecurso);
    return recurso ? recurso->procedimento : ANomeRecurso;
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico) {
    // The opposite direction, from procedimento to name, run under this module's own connection
    // name.
    const auto recurso = BuscaRecursoIntegracaoHabilitado(ANomeApi, ChaveRecursoIntegracao::Procedimento,
                                                          AServico, m_database.name());
    return recurso ? recurso->nome : AServico;
}

RespostaIntegracao TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao,
                                         const QString& AServico, const QString& Aid_integracao,
                                         const nlohmann::ordered_json& AJson, int& AStatusCode,
                                         const QString& AMetodoLog, const QString& AJsonRetorno) {
    const QByteArray envio = QByteArray::fromStdString(AJson.dump());
    const QString jsonEnvio = QString::fromUtf8(envio);
    // The log's operation comes from AMetodoLog and the HTTP method from AOperacao, and the two
    // may differ.
    const TTipoOperacao tipoLog = RetornaTipoOperacao(AMetodoLog);
    // Set when an answer arrived but could not be used, so that the catch logs what the server
    // sent. While it is empty, the catch logs a made-up error envelope.
    QString retornoGuardado;
    try {
        norva::Query api(m_database);
        api.addLine(QStringLiteral("select url, usuario, senha"));
        api.addLine(QStringLiteral("  from norva_mat.integracao_api"));
        api.addLine(QStringLiteral(" where upper(nome) = upper(:nome)"));
        api.addLine(QStringLiteral(" order by id_integracao_api"));
        api.setParam(QStringLiteral("nome"), ANomeApi);
        api.open();
        // Returned rather than raised, so the catch does not run and no log entry is written. If
        // several rows share the name, the one with the lowest id_integracao_api is used.
        if (api.isEmpty() || api.isNull(QStringLiteral("url")))
            return {RetornaJsonErro(QStringLiteral("URL API não informado.")), false};
        QString url = api.asString(QStringLiteral("url"));
        // The slash is added again when the service is joined, so a base with or without a final
        // one gives the same address.
        if (url.endsWith(u'/'))
            url.chop(1);

        const InstallationSettings settings;
        norva::HttpRequest pedido;
        pedido.url = url + u'/' + AServico;
        pedido.body = envio;
        pedido.headers = {"Content-Type: application/json", "Content-Encoding: UTF-8",
                          "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
                          "User-Agent: Mozilla/3.0 (compatible; Indy Library)"};
        pedido.user = api.asString(QStringLiteral("usuario")).trimmed();
        pedido.password = api.asString(QStringLiteral("senha")).trimmed();
        pedido.connectTimeoutSeconds = settings.integrationConnectTimeoutSeconds();
        pedido.totalTimeoutSeconds = settings.integrationTotalTimeoutSeconds();
        pedido.maxResponseBytes = kLimiteResposta;

        QString retorno;
        switch (RetornaTipoOperacao(AOperacao)) {
        case toInclusao:
            pedido.method = "POST";
            break;
        case toAlteracao:
            pedido.method = "PUT";
            break;
        case toExclusao:
            pedido.method = "DELETE";
            break;
        // With no method, retorno stays empty, so the search for the expected fields below fails
        // and raises kForaDoPadrao.
        case toConsulta:
        case toPatch:
            break; // nothing is sent
        }
        if (!pedido.method.isEmpty()) {
            const norva::HttpResponse resposta = norva::sendHttpRequest(pedido);
            // Written only once a response has arrived; until then it keeps the caller's value.
            AStatusCode = resposta.status;
            if (resposta.status < 200 || resposta.status > 299) {
                // The server refused the request: its error text is the answer, nothing is raised.
                // Without a text, the status says what happened, in the answer and in the log.
                const QString erro = QString::fromUtf8(resposta.body);
                if (!erro.isEmpty()) {
                    GravaLogIntegracao(ANomeApi, AServico, tipoLog, resposta.status, Aid_integracao,
                                       jsonEnvio, QString());
                    return {erro, false};
                }
                const QString semTexto =
                    resposta.status == 403
                        ? QStringLiteral("403 : Permissão negada")
                        : QStringLiteral(
                              "O servidor de integração respondeu com o status HTTP %1, sem mensagem.")
                              .arg(resposta.status);
                GravaLogIntegracao(ANomeApi, AServico, tipoLog, resposta.status, Aid_integracao, jsonEnvio,
                                   QString(), semTexto);
                // Only 403 is wrapped in the JSON envelope; the text for other statuses is a plain
                // sentence, so a refusal cannot be assumed to parse as JSON.
                return {resposta.status == 403 ? RetornaJsonErro(semTexto) : semTexto, false};
            }
            QStringDecoder utf8(QStringDecoder::Utf8);
            // The decoder does its work during this assignment, so hasError() means something only
            // after it. Invalid bytes become replacement characters, and that text is what the log
            // receives.
            retorno = utf8(resposta.body);
            if (utf8.hasError()) {
                retornoGuardado = retorno;
                throw std::runtime_error(kUtf8Invalido.toStdString());
            }
        }

        // Only the first occurrence is renamed, and before parsing, so VerificaRetorno has a
        // single key to look for. The 10 is the length of "mensagem" with its two quotes.
        const qsizetype mensagem = retorno.indexOf(QStringLiteral("\"mensagem\""));
        if (mensagem >= 0)
            retorno.replace(mensagem, 10, QStringLiteral("\"message\""));

        // Judged as it came; logged and shown with a NUL, which no text column or message holds,
        // as U+FFFD.
        const nlohmann::json objeto = documentoDe(retorno);
        retorno.replace(QChar(0), QChar::ReplacementCharacter);
        // A search in the text, not for keys: it also passes when the words are nested or inside
        // values, which is why the verdict rests on the parsed document.
        if (retorno.contains(QStringLiteral("status")) && retorno.contains(QStringLiteral("message"))) {
            // Worked out before logging, because the handler below needs it to choose which
            // exception to raise.
            const bool aceita = objeto.is_object() && statusOk(objeto);
            try {
                GravaLogIntegracao(ANomeApi, AServico, tipoLog, AStatusCode, Aid_integracao, jsonEnvio,
                                   retorno);
            } catch (const std::exception& e) {
                if (aceita)
                    throw AceiteNaoConcluido(e.what());
                // For an answer not accepted, the failure goes on to the outer catch, which tries
                // to log once more.
                throw;
            }
            if (AJsonRetorno != u"N")
                return {retorno, aceita};
            // A refusal raised in here also reaches the outer catch, so the exchange is logged a
            // second time, with the refusal's message in an error envelope.
            return VerificaRetorno(objeto, retorno);
        }
        retornoGuardado = retorno;
        throw std::runtime_error(kForaDoPadrao.toStdString());
    } catch (const AceiteNaoConcluido&) {
        throw; // the log is what failed
    } catch (const std::exception& e) {
        const QString texto = norva::messageOf(e);
        const bool guardado = !retornoGuardado.isEmpty();
        const QString resultado = guardado ? retornoGuardado : RetornaJsonErro(texto);
        // 10061 is recognised only as the 16th to 20th characters of the trimmed text; a shorter
        // text simply does not match. Everything else is logged as 404, even when the server
        // answered with a 2xx status.
        const int status = texto.trimmed().mid(15, 5) == u"10061" ? 10061 : 404;
        GravaLogIntegracao(ANomeApi, AServico, tipoLog, status, Aid_integracao, jsonEnvio, resultado,
                           guardado ? texto : QString());
        // Raised as a plain runtime_error, so callers can tell failures apart only by text,
        // AceiteNaoConcluido excepted. If the log call above throws, its exception leaves in place
        // of this one.
        throw std::runtime_error(texto.toStdString());
    }
}
