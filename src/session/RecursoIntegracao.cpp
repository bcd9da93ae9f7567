/*
 * Looks up one integration resource in the database, by name or by stored procedure, provided its
 * API has a URL. The search values are bound, and the result is a copy that does not depend on the
 * query.
 */
#include "RecursoIntegracao.h"

#include "platform/database/Query.h"

std::optional<RecursoIntegracao> BuscaRecursoIntegracaoHabilitado(const QString& nomeApi,
                                                                  ChaveRecursoIntegracao chave,
                                                                  const QString& valor,
                                                                  const QString& databaseName) {
    norva::Query q(databaseName.isEmpty() ? norva::kDataBase : databaseName);
    q.addLine(QStringLiteral("select ir.id_integracao_recurso, ir.nome_recurso, ir.stored_procedure"));
    q.addLine(QStringLiteral("  from norva_mat.integracao_recurso ir"));
    q.addLine(
        QStringLiteral("  join norva_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api"));
    // Only the compared column changes with `chave`; both variants use the same :valor parameter,
    // so the binding below serves either.
    q.addLine(chave == ChaveRecursoIntegracao::Nome
                  ? QStringLiteral(" where upper(ir.nome_recurso) = upper(:valor)")
                  : QStringLiteral(" where upper(ir.stored_procedure) = upper(:valor)"));
    // strpos compares literally, so "%" or "_" in nomeApi is no wildcard. With "PROTHEUS" an API
    // named "Protheus Matriz" matches.
    q.addLine(QStringLiteral("   and strpos(upper(ia.nome), upper(:nome_api)) > 0"));
    q.addLine(QStringLiteral("   and ia.url is not null"));
    // Without this order the limit of one could return a different match from one call to the
    // next.
    q.addLine(QStringLiteral(" order by ir.id_integracao_recurso"));
    q.addLine(QStringLiteral(" limit 1"));
    q.setParam(QStringLiteral("valor"), valor);
    q.setParam(QStringLiteral("nome_api"), nomeApi);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return RecursoIntegracao{q.asFloat(QStringLiteral("id_integracao_recurso")),
                             q.asString(QStringLiteral("nome_recurso")),
                             q.asString(QStringLiteral("stored_procedure"))};
}
