// The request log of the integration module: one row per exchange, older pending rows of the same
// document superseded by the new one, and the resource's last outcome.
#include "Conexao.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QDateTime>

namespace {

// Outcome of one exchange as the log stores it: `situacao` goes to the log row, `ultimaMensagem`
// to the resource's row, and `pendente` becomes the row's `resolve_integracao` (1 while it is
// still open).
struct Situacao {
    QString situacao;
    QString ultimaMensagem;
    bool pendente;
};

// The ranges are tested in order and both ends are included, so 204 gives a concluded, closed row
// and 503 a pending one blamed on the server. A status that matches no test, such as 0, reaches
// the last return: unknown error, still pending. Only the first range yields `pendente` false.
Situacao SituacaoDoStatus(int status) {
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), false};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"),
                true};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"),
                true};
    // Not an HTTP status but the socket error number for a refused connection. `failureText` in
    // HttpClient.cpp writes that number into its message, so a server that is offline can be told
    // apart from one that answered with an error.
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"),
                QStringLiteral("Não Houve Integração"), true};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), true};
}

// The array's order is the mapping: 0 gives INCLUSÃO, 1 ALTERAÇÃO, and so on up to 4, PATCH.
// `tipo` must lie between 0 and 4, and a new operation needs its name at the matching position.
// These names are stored in `identificador` and compared again when older rows are superseded, so
// changing one cuts new rows off from pending ones already logged.
QString NomeDaOperacao(int tipo) {
    static const QString nomes[] = {QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO"),
                                    QStringLiteral("CONSULTA"), QStringLiteral("EXCLUSÃO"),
                                    QStringLiteral("PATCH")};
    return nomes[tipo];
}

} // namespace

void TConexao::GravaLogIntegracao(const QString& ANomeApi, const QString& AServico, TTipoOperacao ATipo,
                                  int AStatusCode, const QString& AChave, const QString& AJsonEnvio,
                                  const QString& ARetorno, const QString& AMensagemErro) {
    const Situacao situacao = SituacaoDoStatus(AStatusCode);

    // Finds the resource by name and by the service appearing anywhere inside its
    // `stored_procedure`, both without regard to case. Several rows can match; ordering by id with
    // a limit of one makes the choice stable, the lowest id.
    norva::Query recurso(m_database);
    recurso.addLine(QStringLiteral("select id_integracao_recurso"));
    recurso.addLine(QStringLiteral("  from norva_mat.integracao_recurso"));
    recurso.addLine(QStringLiteral(" where upper(nome_recurso) = upper(:nome_recurso)"));
    recurso.addLine(QStringLiteral("   and strpos(upper(stored_procedure), upper(:servico)) > 0"));
    recurso.addLine(QStringLiteral(" order by id_integracao_recurso"));
    recurso.addLine(QStringLiteral(" limit 1"));
    recurso.setParam(QStringLiteral("nome_recurso"), RetornaNomeRecurso(ANomeApi, AServico));
    recurso.setParam(QStringLiteral("servico"), AServico);
    recurso.open();
    // Without a matching resource there is nothing to hang the row on, so the exchange goes
    // unlogged and the caller is not told.
    if (recurso.isEmpty())
        return;
    const double idRecurso = recurso.asFloat(QStringLiteral("id_integracao_recurso"));
    const double idLog = RetornaSequencia(QStringLiteral("norva_mat.sq_integracao_log"), m_database.name());
    // Taken once and used for both the log row and the resource's pointer, so the two carry the
    // same moment to the second.
    const QString agora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QString identificador = NomeDaOperacao(ATipo);

    // The new row goes in before the older ones point at it.
    norva::TransactionGuard transacao(m_database);
    norva::Query log(m_database);
    log.addLine(QStringLiteral("insert into norva_mat.integracao_log"));
    log.addLine(
        QStringLiteral("  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,"));
    log.addLine(
        QStringLiteral("   situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"));
    log.addLine(QStringLiteral(
        "values (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador,"));
    log.addLine(QStringLiteral("        :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno,"));
    log.addLine(QStringLiteral("        :resolve_integracao)"));
    log.setParam(QStringLiteral("id_integracao_log"), idLog);
    log.setParam(QStringLiteral("id_integracao_recurso"), idRecurso);
    log.setParam(QStringLiteral("timestamp_log"), agora);
    log.setParam(QStringLiteral("identificador"), identificador);
    log.setParam(QStringLiteral("chave"), AChave);
    log.setParam(QStringLiteral("situacao"), situacao.situacao);
    log.setParam(QStringLiteral("json_envio"), AJsonEnvio);
    log.setParam(QStringLiteral("json_retorno"), ARetorno);
    // A local error text takes precedence; without one, the answer itself is stored both here and
    // in `json_retorno`.
    log.setParam(QStringLiteral("mensagem_retorno"), AMensagemErro.isEmpty() ? ARetorno : AMensagemErro);
    log.setParam(QStringLiteral("resolve_integracao"), situacao.pendente ? 1 : 0);
    log.execSql();

    // Closes the older open rows of the same resource, operation and key by pointing them at the
    // new one. If rows 50 and 53 are pending and the new row is 57, both get
    // `id_resolve_integracao` 57 and `resolve_integracao` 0. This happens whether or not the new
    // exchange succeeded: a new failure takes over as the one open row.
    norva::Query supera(m_database);
    supera.addLine(QStringLiteral("update norva_mat.integracao_log"));
    supera.addLine(
        QStringLiteral("   set id_resolve_integracao = :id_integracao_log, resolve_integracao = 0"));
    supera.addLine(QStringLiteral(" where id_integracao_recurso = :id_integracao_recurso"));
    // Strictly lower, because the new row may itself be pending with the same key and must not be
    // closed by itself.
    supera.addLine(QStringLiteral("   and id_integracao_log < :id_integracao_log"));
    // Only the same operation is superseded: a pending ALTERAÇÃO stays open when an INCLUSÃO of
    // the same key is logged.
    supera.addLine(QStringLiteral("   and identificador = :identificador"));
    supera.addLine(QStringLiteral("   and chave = :chave"));
    supera.addLine(QStringLiteral("   and resolve_integracao = 1"));
    supera.setParam(QStringLiteral("id_integracao_log"), idLog);
    supera.setParam(QStringLiteral("id_integracao_recurso"), idRecurso);
    supera.setParam(QStringLiteral("identificador"), identificador);
    supera.setParam(QStringLiteral("chave"), AChave);
    if (supera.execSql() == 0) {
        norva::Query ponteiro(m_database);
        ponteiro.addLine(QStringLiteral("update norva_mat.integracao_recurso"));
        ponteiro.addLine(
            QStringLiteral("   set ponteiro_integracao = :ponteiro, ultima_mensagem = :mensagem"));
        ponteiro.addLine(QStringLiteral(" where id_integracao_recurso = :id_integracao_recurso"));
        ponteiro.setParam(QStringLiteral("ponteiro"), agora);
        ponteiro.setParam(QStringLiteral("mensagem"), situacao.ultimaMensagem);
        ponteiro.setParam(QStringLiteral("id_integracao_recurso"), idRecurso);
        ponteiro.execSql();
    }
    // The insert and the updates share this one commit, so a row is not marked as superseded by a
    // log entry that was never stored.
    transacao.commit();
}
