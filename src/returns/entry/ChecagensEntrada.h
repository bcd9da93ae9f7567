#pragma once

#include <functional>

namespace norva {
class Dataset;
class Query;
} // namespace norva

// The checks the list runs before any post of an entry, in the plant's order: the report is free
// and carries its return note, the report is given, the entry is not dated before its note's entry,
// the vehicle exists and is active. A refusal shows its message (the first one silently, with the
// focus on the report field) and throws norva::Abort.
void ChecaEntradaAntesDeGravar(norva::Dataset& entrada, const std::function<void()>& focaBoletim);

// The report's row (DevolucaoSql::Boletim) names an entry other than `entrada`: another entry
// already took the report.
bool BoletimJaTemOutraEntrada(const norva::Query& boletim, const norva::Dataset& entrada);
