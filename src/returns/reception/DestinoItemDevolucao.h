#pragma once

#include <QString>
#include <QVariant>

namespace norva {
class Dataset;
}

// The destination is the one column of the reception grid the operator may change after an item is
// registered: the change is written to the database at once (RecepcaoSql::GravacaoItens), or, when
// writing fails, undone on the grid as well.
void TrocaDestinoItem(norva::Dataset& itens, const QVariant& idDestino, const QString& descricao);
