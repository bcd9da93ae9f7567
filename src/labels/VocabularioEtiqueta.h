#pragma once

#include "Etiqueta.h"
#include "ParametrosEtiqueta.h"

#include <QStringList>

enum class TTipoLayout { Modelo, Registro };

// The named parameters a label request offers its layout's data query, for the names the query
// declares (`declarados`, compared without case). Template layouts get their own extra parameters,
// and for internal labels the quantity the layout itself prints.
void MontaParametrosEtiqueta(TParametrosEtiquetaList& lista, const TEtiqueta& etiqueta, TTipoLayout tipo,
                             const QStringList& declarados, int quantidadeEtiquetasInternas);
