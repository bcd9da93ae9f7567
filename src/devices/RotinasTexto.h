#pragma once

#include <QChar>
#include <QString>

// The local working folder ("BRIVANTA" in the user's own runtime folder, for nobody else), created
// when missing; always ends with a separator.
QString RetornaPastaTemporaria();
// The characters "0" to "9" of `texto`, in order, nothing else.
QString SomenteNumeros(const QString& texto);
// `texto` with every `antigo` replaced by `novo`.
QString SubstituiCaractere(const QString& texto, QChar antigo, QChar novo);
