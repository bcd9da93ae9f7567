/*
 * Holds the one registered factory for the filter dialog and copies criteria rows between the
 * list's store and the dialog's.
 */
#include "FiltroGlobal.h"

#include "platform/database/Dataset.h"

#include <stdexcept>

namespace {
// A function-local static is built on first use, so registering works even while other static
// objects are still being initialised.
FabricaFiltroGlobal& fabricaRegistrada() {
    static FabricaFiltroGlobal fabrica;
    return fabrica;
}
} // namespace

void RegistraFiltroGlobal(FabricaFiltroGlobal fabrica) {
    fabricaRegistrada() = std::move(fabrica);
}

std::unique_ptr<TFiltroGlobal> CriaFiltroGlobal(QWidget* owner) {
    if (!fabricaRegistrada())
        throw std::logic_error("The filter dialog was not registered");
    return fabricaRegistrada()(owner);
}

void CopiaCriterios(norva::Dataset& origem, norva::Dataset& destino) {
    destino.close();
    destino.open();
    for (int row = 0; row < origem.recordCount(); ++row) {
        destino.append();
        for (int field = 0; field < origem.fieldCount() && field < destino.fieldCount(); ++field)
            destino.setValue(field, origem.valueAt(row, field));
        destino.post();
    }
}
