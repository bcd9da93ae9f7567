#include "CodigoForaDoCampo.h"

#include "gs1/Gs1ElementString.h"
#include "platform/core/Dialogs.h"

#include <QCoreApplication>

namespace {
// The longest value an entry field takes: a box number with the plant's code.
constexpr qsizetype kMaiorValorDigitado = 20;
} // namespace

bool RecusaCodigoForaDoCampo(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.size() <= kMaiorValorDigitado && !ehCodigoGs1(t))
        return false;
    norva::Dialogs::instance().warning(QCoreApplication::translate(
        "CodigoForaDoCampo",
        "O texto parece o código de uma etiqueta. Leia as etiquetas no campo \"CodBar\"."));
    return true;
}
