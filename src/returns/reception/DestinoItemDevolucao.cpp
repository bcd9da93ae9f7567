/*
 * Writes a new destination for the current grid row in one transaction, and takes the edit back
 * from the grid before passing on any failure.
 */
#include "DestinoItemDevolucao.h"

#include "platform/database/Database.h"
#include "platform/database/Dataset.h"

void TrocaDestinoItem(norva::Dataset& itens, const QVariant& idDestino, const QString& descricao) {
    try {
        norva::TransactionGuard transacao(itens.database());
        itens.edit();
        itens.setValue(QStringLiteral("ID_DESTINO_DEVOLUCAO"), idDestino);
        itens.setValue(QStringLiteral("DESC_DESTINO"), descricao);
        itens.post();
        itens.applyUpdates();
        transacao.commit();
    } catch (...) {
        if (itens.isEditing())
            itens.cancel();
        itens.cancelUpdates();
        throw;
    }
    // Reached only after the database commit; until then the catch block can still undo the grid's
    // change.
    itens.commitUpdates();
}
