#pragma once

#include "ParametrosEtiqueta.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace norva {
class Query;
}

// Template layouts: one ZPL template per printer resolution, filled with the columns of the layout's
// data query, one label per row.

// The label programs of a template layout: one a row of its data query, for a printer of `dpi` dots
// per inch.
struct TEtiquetasZPL {
    QStringList programas;
    int dpi = 203;
};

// The labels of the template layout `idLayout` for `parametros`. `sql`, when not empty, replaces the
// layout's query; `resolucao` ("1" 203 dpi, "2" 300 dpi, "3" 600 dpi), when not empty, replaces the
// workstation's. Throws ErroImpressao with the operator's message when the layout cannot be filled.
TEtiquetasZPL MontaEtiquetasZPL(const TParametrosEtiquetaList& parametros, const QString& sql,
                                const QString& resolucao, double idLayout);

// Prints every label of MontaEtiquetasZPL on `porta`, recording the layout's use after each; each
// label that reached the printer goes to `impressa` too, when given. Throws ErroImpressao with the
// operator's message on every failure (labels already sent stay printed); true otherwise.
bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& parametros, const QString& porta, const QString& sql,
                        const QString& resolucao, double idLayout,
                        const std::function<void(const QString& programa, int dpi)>& impressa = {});

// RESOLUCAO_IMPRESSORA_ZEBRA of the session's workstation; "1" (203 dpi) without a row or a value.
QString ResolucaoEstacao();
// The dots per inch of a resolution code: "2" 300, "3" 600, anything else 203.
int DpiDaResolucao(const QString& resolucao);

// The label of the current row of `dados`: a placeholder <<COLUMN>> present with exactly that case is
// replaced, in every case, by the column's text as the plant's screens show it (numbers with the
// plant's decimal comma, whatever the host's locale); <<UNICODE COLUMN>> by the column read as
// hexadecimal UTF-16 text.
QString PreencheModeloZPL(const QString& modelo, const norva::Query& dados);
