#pragma once

#include "platform/database/Dataset.h"

#include <QString>

// The pallet lookup without widgets: the addresses of the addressed pallets (one line per pallet)
// that carry a product, filtered by a pallet number and a product code (0: any).
class ConsultaPallet {
public:
    ConsultaPallet();

    void Atualiza(double pallet, double produto);
    // The product's description; "<Todos>" for 0, empty for a code that does not exist.
    static QString DescricaoProduto(double produto);

    norva::Dataset Q_Pallet;
};
