#pragma once

#include <QString>

// The report's line of the entry header, in the operator's language: "Pedido: ", the report's sales
// order `pedido`, " - " and "Integral" for operation "I" (the customer returns the whole order), else
// "Parcial".
QString DescricaoBoletim(const QString& pedido, const QString& operacao);
