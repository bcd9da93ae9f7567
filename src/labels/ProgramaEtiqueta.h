#pragma once

#include "Etiqueta.h"

#include <QString>
#include <QStringList>

namespace norva {
class Query;
}

// What the label generator sends for a request, built the one way both the generator and a preview
// use: the layout, its parameters and data, the template filled or the records written.

// Reads the layout `idLayout` (its description, query, whether it is active and a template) into
// `layout`, on the query's session; empty when there is no such layout.
void AbreLayoutEtiqueta(norva::Query& layout, double idLayout);

// A record layout's queries for `etiqueta`: `dados` is the layout's data query (or the request's
// own) with the request's parameters, open; `gerada` the query the layout's fields make over it, open,
// whose rows are the lines of the print. `unicode` tells a print of hexadecimal UTF-16 columns.
void AbreConsultasRegistro(norva::Query& dados, norva::Query& gerada, const TEtiqueta& etiqueta,
                           const norva::Query& layout, bool& unicode);

// The label programs of a record layout's generated query, as a port receives them: the lines of
// each row joined without their line ends (a Unicode print as one text).
QString ProgramaRegistro(norva::Query& gerada, bool unicode);

// The label programs the generator would send for `etiqueta` with its main layout, and the dots per
// inch of the printer they are for; `resolucao` ("1", "2", "3"), when given, replaces the
// workstation's. Nothing is printed or recorded. Throws ErroImpressao with the print's message
// when the layout cannot be filled.
struct TProgramasEtiqueta {
    QStringList programas;
    int dpi = 203;
};
TProgramasEtiqueta ProgramasEtiqueta(const TEtiqueta& etiqueta, const QString& resolucao = {});
