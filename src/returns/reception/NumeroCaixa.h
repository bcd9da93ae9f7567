#pragma once

#include <QString>

namespace norva {
class Query;
}

// The next value of the box-number sequence.
double ProximoNumeroCaixa();

// A new box number: the next sequence value written with the plant's box-number format (eight
// digits when it has none), followed by the parameter row's company code as "000" when the plant
// prints it. `parametroNumeroEtiqueta` is the open Q_ParametroNumeroEtiqueta. A number that reads
// as 0 is refused with its message box.
QString GeraNumeroCaixa(const norva::Query& parametroNumeroEtiqueta);
