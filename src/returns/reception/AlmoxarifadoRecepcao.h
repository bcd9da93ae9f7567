#pragma once

#include "platform/database/Query.h"

#include <QChar>
#include <QString>

namespace norva {
class Dataset;
}
class ContextoRecepcao;

// The warehouse field of the reception screen: its exit check, and its state while the item grid
// moves, which follows the warehouse of the items already registered.

// The name of the warehouse typed as `texto`, empty when blank. A code that is not an active
// warehouse of the report's company is refused with the error and norva::Abort; the caller clears the
// field and its label.
QString NomeAlmoxarifado(const ContextoRecepcao& contexto, const QString& texto);

// What the warehouse field shows and whether it may be changed.
struct EstadoAlmoxarifado {
    bool habilitado = true;
    QString codigo; // with the name: what the field and its label take when disabled
    QString nome;
};

// The warehouse field's state for the grid's current row (habilitaAlmoxarifado): the row's warehouse,
// checked and not to be changed, when the grid has rows and the row has one; otherwise free. A
// warehouse deactivated since is told and still locks the field, without a name.
EstadoAlmoxarifado habilitaAlmoxarifado(const ContextoRecepcao& contexto, const norva::Dataset& itens);

// The weight of the lot's items per destination for the mode `formaEntrada` ("L", "B" or "M"),
// reopened on every move of the item grid before its warehouse state (Q_LoteDevolucaoDestino).
class ResumoDestinos {
public:
    explicit ResumoDestinos(const ContextoRecepcao& contexto);
    void Abre(QChar formaEntrada);

    norva::Query Q_LoteDevolucaoDestino;

private:
    const ContextoRecepcao& m_contexto;
};
