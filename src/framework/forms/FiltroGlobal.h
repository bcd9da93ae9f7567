#pragma once

#include <functional>
#include <memory>

class QWidget;
namespace norva {
class Dataset;
}

// The filter dialog as the list base drives it. The dialog's own code registers the factory that
// creates it (owned by the list screen) when the library starts.
class TFiltroGlobal {
public:
    virtual ~TFiltroGlobal() = default;
    // The criteria set: columns conector, campo, operador, valor1 and valor2.
    virtual norva::Dataset& Q_Criterio() = 0;
    // Lets the user edit the criteria and, on OK, rewrites and reopens `mTable`.
    virtual void Filtro(norva::Dataset& mTable) = 0;
    virtual bool OK() const = 0;
};

using FabricaFiltroGlobal = std::function<std::unique_ptr<TFiltroGlobal>(QWidget* owner)>;
void RegistraFiltroGlobal(FabricaFiltroGlobal fabrica);
// A new dialog owned by `owner`; throws when no dialog was registered.
std::unique_ptr<TFiltroGlobal> CriaFiltroGlobal(QWidget* owner);

// Replaces the rows of `destino` (closed and reopened empty) with those of `origem`, field by field
// by column position.
void CopiaCriterios(norva::Dataset& origem, norva::Dataset& destino);
