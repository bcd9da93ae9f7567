#pragma once

#include "ParametrosEtiqueta.h"

#include <QString>

namespace norva {
class Query;
}

// Template layouts: one ZPL template per printer resolution, filled with the columns of the layout's
// data query, one label per row.

// Prints every row of the template layout `idLayout`. `sql`, when not empty, replaces the layout's
// query; `resolucao` ("1" 203 dpi, "2" 300 dpi, "3" 600 dpi), when not empty, replaces the
// workstation's. Throws ErroImpressao with the operator's message on every failure; true otherwise.
bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& parametros, const QString& porta, const QString& sql,
                        const QString& resolucao, double idLayout);

// The label of the current row of `dados`: a placeholder <<COLUMN>> present with exactly that case is
// replaced, in every case, by the column's text as the plant's screens show it (numbers with the
// plant's decimal comma, whatever the host's locale); <<UNICODE COLUMN>> by the column read as
// hexadecimal UTF-16 text.
QString PreencheModeloZPL(const QString& modelo, const norva::Query& dados);
