#pragma once

#include <QString>
#include <QVariant>

// Whether `sif` is an inspection number of the boxes sold in order `pedido` for product `produto`:
// any SIF passes when none was sold, a blank one when the only SIF sold is blank, otherwise it must
// be one of them. A failure is shown as a warning naming the SIFs sold.
bool ValidaSIF(const QString& sif, const QVariant& pedido, const QVariant& produto);
