#pragma once

#include "labels/TelaEtiqueta.h"
#include "platform/database/Query.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <optional>

class ContextoRecepcao;

// The box label of a returned item: whether one is printed, its language, and the request handed to
// the label generator, which prints on its own thread and reports its own failures.
class EtiquetaItemDevolucao {
public:
    explicit EtiquetaItemDevolucao(const ContextoRecepcao& contexto) : m_contexto(contexto) {}

    // A label is printed for `sequencialProduto` when the operator asks for one, a printer port is
    // chosen and the sales parameters name a layout for the product's line (the hanging-rail layout
    // for a line of origin "T"). Sets vIdLayoutEtiqueta to that layout, 0 when none.
    bool DeveImprimirEtiqueta(double sequencialProduto, bool imprimirEtiqueta,
                              const QString& portaImpressora);
    // The label language typed in `codigo`, as a NORVA_PCP.IDIOMA key; nullopt after telling the
    // operator that it is not a number or not a language.
    static std::optional<int> IdiomaEtiqueta(const QString& codigo);
    // Hands the label of item `idItemLoteDevolucao` (its stock lot) to a new generator and returns
    // at once; a missing lot or layout is told to the operator.
    void ImprimeEtiquetaItem(double idItemLoteDevolucao, const QString& portaImpressora) const;

    double vIdLayoutEtiqueta = 0;
    // The screen the generator tells of each label that reached the printer; none: nobody is told.
    QPointer<TTelaEtiqueta> tela;

private:
    const ContextoRecepcao& m_contexto;
    norva::Query Q_LinhaProduto;
};
