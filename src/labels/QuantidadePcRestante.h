#pragma once

#include <QString>
#include <QVariant>

// Pieces of product `codigoProduto` that the order item `idItemTabelaPcp` may still label, from the
// heads that entered its production order (deboning weighings and the day's slaughter), times the
// item's traceability factor, less what the order's lots of the product, of its group and of its
// composition already took. Rounded to two decimals; 0 when the item or product is unknown or the
// item has no factor. Database errors pass to the caller.
double QuantidadePcRestante(const QString& dataBaseName, const QString& codigoProduto,
                            const QVariant& idItemTabelaPcp);
