#pragma once

#include <QString>
#include <QVariant>

// Whether `sif` is an inspection number of the boxes sold in order `pedido` for product `produto`:
// any SIF passes when none was sold, a blank one when the only SIF sold is blank, otherwise it must
// be one of them. A failure is shown as a warning naming the SIFs sold.
bool ValidaSIF(const QString& sif, const QVariant& pedido, const QVariant& produto);

// The same check on the SIFs sold as SifsVendidosSql() lists them.
bool ValidaSIF(const QString& sif, const QVariant& sifsVendidos);

// An expression giving the SIFs sold in order :SEQUENCIAL_PEDIDO for product :SEQUENCIAL_PRODUTO in
// one text: each SIF trimmed (blank for none) in the order of the SIFs, separated by the unit
// separator; null when the order sold none; only the SIF typed, :CODIGO_SIF, when it is one of them.
QString SifsVendidosSql();
