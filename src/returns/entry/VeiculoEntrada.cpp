/*
 * Looks a vehicle up by its code and hands back its description and plate, ending in norva::Abort
 * when there is no row or the row is not marked active.
 */
#include "VeiculoEntrada.h"

#include "DevolucaoSql.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"

#include <QCoreApplication>

VeiculoEntrada ChecaVeiculo(const QVariant& codigoVeiculo) {
    norva::Query q;
    q.setSql(DevolucaoSql::Veiculo());
    q.setParam(QStringLiteral("codigo"), qRound64(codigoVeiculo.toDouble()));
    q.open();
    if (q.isEmpty())
        norva::refuse(
            QCoreApplication::translate("VeiculoEntrada", "Atenção! Veículo não localizado. Verifique!"));
    // Only an exact "A" passes: any other content, a lower-case "a" included, is refused as
    // inactive.
    if (q.asString(QStringLiteral("ATIVO_INATIVO")) != QStringLiteral("A")) {
        norva::Dialogs::instance().information(QCoreApplication::translate(
            "VeiculoEntrada", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
        throw norva::Abort();
    }
    return {q.asString(QStringLiteral("DESCRICAO")), q.asString(QStringLiteral("NUMERO_PLACA"))};
}
