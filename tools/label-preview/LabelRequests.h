#pragma once

#include "labels/Etiqueta.h"

#include <QString>

// The requests the screens hand the label generator, rebuilt from the database for a preview.

// The box label of returned item `idItem` (ID_ITEM_LOTE_DEVOLUCAO): its stock lot, with the layout
// the reception prints for its product (the sales parameters' hanging-rail layout for a line of
// origin "T", else the box layout) unless `idLayout` is given. Throws std::runtime_error when the item
// has no lot or no layout.
TEtiqueta EtiquetaDoItem(double idItem, double idLayout);

// The label of pallet `idPallet`, with the layout the palletizing frame prints (the plant
// parameters' homogeneous pallet layout) unless `idLayout` is given.
TEtiqueta EtiquetaDoPallet(double idPallet, double idLayout);

// The printer graphics (~DG files) of the packages the layout needs, as the printer holds them once
// uploaded; empty when it needs none.
QString GraficosDoLayout(double idLayout);
