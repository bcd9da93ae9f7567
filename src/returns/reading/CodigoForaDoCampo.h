#pragma once

#include <QString>

// A scanner types wherever the focus is: a label code that lands in an entry field other than
// "CodBar" must not be taken as that field's value.

// When `texto` is a label code rather than a typed value (longer than any entry field takes, or a GS1
// code), tells the operator to scan labels into "CodBar" and returns true.
bool RecusaCodigoForaDoCampo(const QString& texto);
