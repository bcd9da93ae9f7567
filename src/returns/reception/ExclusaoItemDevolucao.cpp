/*
 * Deletes the grid's current item and, where its pallet has left situation "I", first puts the
 * pallet back to it. The pallet is checked and the operator asked before the transaction starts,
 * so the transaction opened here does not wait for an answer. Reopening and deletion then commit
 * together, and a failure undoes the grid's pending delete before it is passed on.
 */
#include "ExclusaoItemDevolucao.h"

#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Database.h"
#include "platform/database/Dataset.h"
#include "platform/database/Query.h"

#include <QCoreApplication>

namespace {

// Whether the pallet of the item must be reopened for the delete; refuses when it may not be.
bool reabrePallet(double idPallet) {
    // The subquery gives the highest id among the other pallets of origin "R" in situation "I"
    // with the same return lot and the same reception, or 0 when there is none. Null keys count as
    // 0, so two pallets without a reception match on it. For closed pallet 10, an open pallet 12
    // of the same entry gives 12 and a refusal; without it the result is 0 and the operator is
    // asked.
    norva::Query pallet;
    pallet.setSql(QStringLiteral(R"(SELECT P.SITUACAO, P.ID_PALLET,
       COALESCE((SELECT MAX(O.ID_PALLET)
                   FROM NORVA_PCP.PALLET O
                  WHERE O.ID_PALLET <> P.ID_PALLET
                    AND O.ORIGEM = 'R'
                    AND O.SITUACAO = 'I'
                    AND COALESCE(O.ID_LOTE_DEVOLUCAO, 0) = COALESCE(P.ID_LOTE_DEVOLUCAO, 0)
                    AND COALESCE(O.ID_RECEPCAO_PRODUTO, 0) = COALESCE(P.ID_RECEPCAO_PRODUTO, 0)), 0)
           EXISTE_PALLET_POSTERIOR
  FROM NORVA_PCP.PALLET P
 WHERE P.ID_PALLET = :ID_PALLET)"));
    pallet.setParam(QStringLiteral("ID_PALLET"), idPallet);
    pallet.open();
    // A pallet that is not found or is already in "I" needs no reopening, so the delete goes on
    // without a question.
    if (pallet.isEmpty() || pallet.asString(QStringLiteral("SITUACAO")) == u"I")
        return false;
    const qlonglong posterior = pallet.asInteger(QStringLiteral("EXISTE_PALLET_POSTERIOR"));
    auto& dialogs = norva::Dialogs::instance();
    if (pallet.asString(QStringLiteral("SITUACAO")) == u"C" && posterior == 0) {
        if (dialogs.question(QCoreApplication::translate(
                                 "ExclusaoItemDevolucao",
                                 "Atenção! Esta operação irá reabrir o Pallet (%1). Deseja reabrir ?")
                                 .arg(pallet.asInteger(QStringLiteral("ID_PALLET")))) == norva::Dialogs::Yes)
            return true;
        throw norva::Abort();
    }
    dialogs.error(QCoreApplication::translate(
                      "ExclusaoItemDevolucao",
                      "Atenção! Não é possível estornar esta etiqueta pois já existe o Pallet (%1) "
                      "iniciado. Encerre ou Estorne o mesmo para prosseguir!")
                      .arg(posterior));
    throw norva::Abort();
}

} // namespace

void ExcluiItemDevolucao(norva::Dataset& itens) {
    const double idPallet = itens.asFloat(QStringLiteral("ID_PALLET"));
    const bool reabre = idPallet > 0 && reabrePallet(idPallet);
    try {
        norva::TransactionGuard transacao(itens.database());
        if (reabre) {
            // Made on the grid's own database, the one the transaction was opened on, so that the
            // update is committed or rolled back with the delete.
            norva::Query q(itens.database());
            q.setSql(
                QStringLiteral("UPDATE NORVA_PCP.PALLET SET SITUACAO = 'I' WHERE ID_PALLET = :ID_PALLET"));
            q.setParam(QStringLiteral("ID_PALLET"), idPallet);
            q.execSql();
        }
        itens.deleteRecord();
        itens.applyUpdates();
        transacao.commit();
    } catch (...) {
        itens.cancelUpdates();
        throw;
    }
    itens.commitUpdates();
}
