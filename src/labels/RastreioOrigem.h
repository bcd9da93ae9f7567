#pragma once

#include <QDateTime>
#include <QString>

// What a tracked reception item has left to produce: the weight its lots received minus the weight
// the production labels already took from it.
struct TRastreioOrigem {
    double idOrdemRecebimento = 0; // the reception
    QDateTime dataRecebimento;
    double idRastreioOrigem = 0; // the tracked reception item
    double pesoRecepcionado = 0;
    double pesoProduzido = 0;
    double saldoProduzir = 0;
    QString unidadeMedida; // of the item's product
};

// The balance of the tracked reception item `id`, on the module's session. An item that is ignored,
// unknown or without lots gives zeros and an empty unit. Database errors pass to the caller.
void RetornaRastreioOrigem(TRastreioOrigem& rastreio, double id);
