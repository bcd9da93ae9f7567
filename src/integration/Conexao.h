#pragma once

#include "platform/database/Database.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <stdexcept>

// How an exchange ended: the answer text, and whether the endpoint accepted the document (a 2xx
// answer whose "status" is "OK"). Only `aceita` tells success: a refusal may carry any text, "OK"
// included.
struct RespostaIntegracao {
    QString texto;
    bool aceita = false;
};

// The endpoint accepted the document, then the exchange failed on our side (its log could not be
// written): the endpoint believes a change the caller will not keep unless it is told the opposite.
class AceiteNaoConcluido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sends JSON documents to the integration endpoints configured in the database (named APIs with a
// base URL and credentials, named resources with their service paths) and logs every exchange in
// NORVA_MAT.INTEGRACAO_LOG. Created for one sending and freed right after; it logs on a database
// connection of its own, so its log rows are committed whatever the caller's transaction (or the
// shared session's connection) does.
class TConexao {
public:
    // Opens the module's connection with the shared session's server, user, password and company.
    TConexao();

    // Sends `AJson` to the API's URL + "/" + `AServico` with the method of `AOperacao` and logs the
    // exchange under the operation name of `AMetodoLog` and the key `Aid_integracao`. Returns the
    // answer; with `AJsonRetorno` "N" an accepted answer's text is "OK" and a refused one raises its
    // message. An HTTP error status is a refusal whose text is the server's (its status when it sent
    // none). Failures of the exchange are logged and raised (see the request log); a failure after
    // the endpoint accepted raises AceiteNaoConcluido.
    RespostaIntegracao RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                                   const QString& Aid_integracao, const nlohmann::ordered_json& AJson,
                                   int& AStatusCode, const QString& AMetodoLog, const QString& AJsonRetorno);

    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    // The word used inside documents: "D" delete, "I" insert, anything else update.
    static QString RetornaOperacao(const QString& AOperacao);

    // The text of the error envelope the module makes up: errorCode "404", status "Erro", message.
    static QString RetornaJsonErro(const QString& AMensagem);

private:
    enum TTipoOperacao { toInclusao, toAlteracao, toConsulta, toExclusao, toPatch };
    static TTipoOperacao RetornaTipoOperacao(const QString& AOperacao);

    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
    void GravaLogIntegracao(const QString& ANomeApi, const QString& AServico, TTipoOperacao ATipo,
                            int AStatusCode, const QString& AChave, const QString& AJsonEnvio,
                            const QString& ARetorno, const QString& AMensagemErro = {});

    norva::Database m_database;
};
