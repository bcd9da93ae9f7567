/*
 * Turns failures in saving a returned item into something the caller can act on: a message for the
 * known refusals, and a yes or no for a commit whose outcome was lost.
 */
#include "FalhaGravacao.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"

#include <QCoreApplication>

// Goes by the SQLSTATE alone, not by the server's text. An empty result means the error is not one
// of these two and is left to the caller to report.
QString RecusaDaEntrada(const norva::DatabaseError& erro, const QString& entrada) {
    if (erro.sqlState() == u"NV001")
        return QCoreApplication::translate("RegistroItemDevolucao",
                                           "A entrada %1 está encerrada: ela não recebe mais caixas.")
            .arg(entrada);
    if (erro.sqlState() == u"NV002")
        return QCoreApplication::translate(
            "RegistroItemDevolucao", "Entrada sendo encerrada em outra estação: a caixa não foi registrada.");
    return {};
}

bool ItemGravado(const norva::DatabaseError& perda, double idItemLoteDevolucao, const QString& numeroCaixa) {
    norva::Query item;
    item.setSql(QStringLiteral("SELECT 1 FROM NORVA_VEN.ITEM_LOTE_DEVOLUCAO\n"
                               " WHERE ID_ITEM_LOTE_DEVOLUCAO = :ID_ITEM_LOTE_DEVOLUCAO"));
    item.setParam(QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO"), idItemLoteDevolucao);
    try {
        item.open(); // a read: sent on the session got back
    } catch (const norva::DatabaseError&) {
        // The new error carries the state and detail of the first loss, not those of the failed
        // lookup, so a caller that tests the state still sees the original cause. The advice is
        // added after the original message.
        throw norva::DatabaseError(perda.message() + QStringLiteral("\r\r") +
                                       QCoreApplication::translate(
                                           "RegistroItemDevolucao",
                                           "Não foi possível confirmar se a caixa %1 foi registrada. Confira "
                                           "a grade quando a conexão voltar, antes de registrá-la de novo.")
                                           .arg(numeroCaixa),
                                   perda.sqlState(), perda.detail());
    }
    return !item.isEmpty();
}
