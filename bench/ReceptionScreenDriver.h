#pragma once

#include <QString>
#include <memory>

class TF_DevolucaoEntradaFisica;
class TF_DevolucaoEntradaFisicaDetalheProduto;
class QObject;

namespace norva::bench {

// The returns entry list on screen (offscreen), as the host opens it, with the shared dialogs and
// the error form every screen expects; the session must be adopted before.
class ReturnsScreens {
public:
    ReturnsScreens();
    ~ReturnsScreens();
    ReturnsScreens(const ReturnsScreens&) = delete;
    ReturnsScreens& operator=(const ReturnsScreens&) = delete;

    // The product reception of report item `itemBoletim` of entry `lote`, opened as the header's
    // "Inclui Item" opens it, in label mode with the keyboard scanner of workstation DEMO, and the
    // boxes' SIF typed.
    std::unique_ptr<TF_DevolucaoEntradaFisicaDetalheProduto> abreRecepcao(double lote, double itemBoletim,
                                                                          const QString& sif);

private:
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<TF_DevolucaoEntradaFisica> m_lista;
};

// A code typed by the scanner into "CodBar", then the field left: the screen's own handler reads,
// registers and refreshes; the events it posted (repaints) run before it returns.
void leNaTela(TF_DevolucaoEntradaFisicaDetalheProduto& recepcao, const QString& codigo);

} // namespace norva::bench
