#pragma once

#include "platform/database/Query.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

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

// The names of the warehouses the item grid's rows carry, each read once while the reception is open:
// nobody renames or closes a warehouse while boxes are received into it, and the field's own exit
// check reads the name afresh. A code refused is not remembered: it is checked again.
class NomesAlmoxarifado {
public:
    explicit NomesAlmoxarifado(const ContextoRecepcao& contexto) : m_contexto(contexto) {}
    // NomeAlmoxarifado of `codigo`, read the first time only.
    QString nome(const QString& codigo);

private:
    const ContextoRecepcao& m_contexto;
    QHash<QString, QString> m_nomes;
};

// The warehouse field's state for the grid's current row (habilitaAlmoxarifado): the row's warehouse,
// checked and not to be changed, when the grid has rows and the row has one; otherwise free. A
// warehouse deactivated since is told and still locks the field, without a name.
EstadoAlmoxarifado habilitaAlmoxarifado(NomesAlmoxarifado& nomes, const norva::Dataset& itens);

// One destination's line of the summary: its weight in thousandths of a kilogram, as the weights are
// kept, so that adding items gives what the server's sum gives.
struct LinhaResumoDestino {
    double idDestino = 0;
    QString descricao;
    qint64 pesoMilesimos = 0;
    double peso() const { return double(pesoMilesimos) / 1000; }
    bool operator==(const LinhaResumoDestino&) const = default;
};

// The weight of the lot's items per destination for the mode `formaEntrada` ("L", "B" or "M"), in
// destination order (Q_LoteDevolucaoDestino). It is read when the item grid opens and when the mode
// changes; each item registered meanwhile is added from itself, as reading it again would find it.
class ResumoDestinos {
public:
    explicit ResumoDestinos(const ContextoRecepcao& contexto);
    void Abre(QChar formaEntrada);
    // Adds a registered item, as the item grid shows it (ItemRegistrado::linhaGrade), to its
    // destination's line when it was entered in the summary's mode.
    void Soma(const norva::Result& linhaGrade);

    bool aberto() const { return !m_formaEntrada.isNull(); }
    QChar formaEntrada() const { return m_formaEntrada; }
    const QList<LinhaResumoDestino>& linhas() const { return m_linhas; }

private:
    const ContextoRecepcao& m_contexto;
    QChar m_formaEntrada;
    QList<LinhaResumoDestino> m_linhas;
};
