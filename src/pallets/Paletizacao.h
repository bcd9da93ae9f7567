#pragma once

#include "platform/database/Dataset.h"
#include "platform/database/Query.h"

#include <QString>
#include <functional>

// The buttons of the palletizing frame that the rules enable.
struct BotoesPaletizacao {
    bool encerrar = false;  // "F3 - Encerrar": the current pallet is open
    bool enderecar = false; // "F7 - Endereçar": the list has pallets
    bool etiqueta = false;  // "F8 - Etiqueta": the current pallet is closed
};

// The rules of the palletizing frame, without widgets: the pallets of one product of a reception or
// returns lot, the pallet that takes the next box, opening and closing pallets and their labels.
// A box is on a pallet when its stock lot carries the pallet's number. Flags `recepcao` and
// `devolucao` (1 or 0) say whether `vId` is a product reception or a returns lot; the returns entry
// always calls with recepcao 0, devolucao 1 and the lot, origin "R".
class TPaletizacao {
public:
    TPaletizacao();

    void PrepararFrame(double codigo_empresa, double sequencial_produto, double recepcao, double devolucao,
                       double vId, const QString& vOrigem);
    // Reopens the list and decides the buttons.
    void AtualizaGridPallet(double sequencial_produto, double recepcao, double devolucao, double vId);
    // The open pallet with the highest number, even when it is full (the host closes full pallets);
    // a new one when none is open. A caller gives exactly one of the two ids.
    double RetornaPallet(double SequencialProduto, double CodigoAlmoxarifado, double id_recepcao_produto,
                         double id_lote_devolucao);
    // Opens a pallet of `Origem` for the product and the reception or returns lot. Inside an open
    // transaction (a box being registered) it goes with that transaction; alone it is committed at once.
    double NovoPallet(double SequencialProduto, double CodigoAlmoxarifado, double id_recepcao_produto,
                      double id_lote_devolucao, const QString& Origem);
    // "F3 - Encerrar" on the current pallet: refuses an empty pallet, asks, closes it and prints its
    // label. False when the operator answered no.
    bool EncerrarPallet(double id_pallet, double codigo_empresa, const QString& porta);
    // Hands the pallet label (layout LAYOUT_PALLET_HOMOGENEO) to the label generator; refuses an
    // inactive or missing layout.
    void ImprimeEtiquetaPallet(double id_pallet, double codigo_empresa, const QString& porta_impressora);
    // The buttons' actions on the current row of the list.
    bool EncerrarPalletAtual();
    void EtiquetaPalletAtual(); // "F8 - Etiqueta": closed pallets only

    // After a registered box: when the first pallet of the list has no room left and is not closed,
    // closes it, prints its label on `porta` and refreshes the list. True when it closed one.
    bool EncerraPalletCompleto(double sequencial_produto, double idLoteDevolucao, const QString& porta);
    // A pallet read from its label, handed over to returns lot `idLoteDevolucao` (the plant does not
    // rebuild pallets): its boxes are registered on it.
    static void AssumePalletEtiqueta(double idPallet, double idLoteDevolucao);

    const BotoesPaletizacao& botoes() const { return m_botoes; }
    // Called whenever the buttons may have changed (after each reopening and scroll).
    std::function<void()> botoesAlterados;

    QString origem;
    QString porta_impressora;
    norva::Query Q_Parametros;
    norva::Query Q_LayoutPallet;
    norva::Dataset Q_Pallet;

private:
    void AbreLista(double sequencial_produto, double recepcao, double devolucao, double vId);
    void BotoesLinhaAtual();

    BotoesPaletizacao m_botoes;
};
