/*
 * Works the returns screens without an operator: it shows the entry list, places it on an entry
 * and a report item by their ids, opens the product reception there and feeds it codes. A
 * reception is built on the header that the list holds, so the ReturnsScreens object has to stay
 * alive while one is in use. Ids that are not found end the process with status 2.
 */
#include "ReceptionScreenDriver.h"

#include "framework/dialogs/SharedDialogs.h"
#include "framework/dialogs/TF_Erro.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Dataset.h"
#include "platform/widgets/FieldControls.h"
#include "returns/screens/PainelCampos.h"
#include "returns/screens/PainelLeitura.h"
#include "returns/screens/TF_DevolucaoEntradaFisica.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalhe.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalheProduto.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace norva::bench {

ReturnsScreens::ReturnsScreens() : m_owner(std::make_unique<QObject>()) {
    CriaDialogosCompartilhados(m_owner.get());
    routeUnhandledErrorsToErrorForm();
    m_lista = std::make_unique<TF_DevolucaoEntradaFisica>();
    m_lista->show();
    QApplication::processEvents();
}

ReturnsScreens::~ReturnsScreens() {
    // The list goes first, while the error handler and the shared dialogs it may need still exist.
    m_lista.reset();
    setUnhandledErrorHandler({});
    LiberaDialogosCompartilhados();
}

std::unique_ptr<TF_DevolucaoEntradaFisicaDetalheProduto>
ReturnsScreens::abreRecepcao(double lote, double itemBoletim, const QString& sif) {
    m_lista->Localiza();
    norva::Dataset& entradas = *m_lista->MainTable;
    TF_DevolucaoEntradaFisicaDetalhe& cabecalho = *m_lista->F_DevolucaoEntradaFisicaDetalhe;
    norva::Dataset& itens = *cabecalho.Q_boletim_ocorrencia_dev_item;
    // locate also makes the entry the current row, from which the report's id is read below.
    if (!entradas.locate({QStringLiteral("ID_LOTE_DEVOLUCAO")}, {lote})) {
        std::fprintf(stderr, "entry %.0f is not on the list\n", lote);
        std::exit(2);
    }
    // The header works on the list's own dataset and so stands on the entry just located.
    cabecalho.MainTable = &entradas;
    // Closed and opened again so that the items are fetched for the new report id.
    itens.close();
    itens.setParam(QStringLiteral("id_boletim_ocorrencia_dev"),
                   entradas.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")));
    itens.open();
    if (!itens.locate({QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM")}, {itemBoletim})) {
        std::fprintf(stderr, "report item %.0f is not on the header\n", itemBoletim);
        std::exit(2);
    }
    auto recepcao = std::make_unique<TF_DevolucaoEntradaFisicaDetalheProduto>(&cabecalho);
    recepcao->show();
    QApplication::processEvents();
    recepcao->PanelCampos->Edit2->setText(sif);
    return recepcao;
}

void leNaTela(TF_DevolucaoEntradaFisicaDetalheProduto& recepcao, const QString& codigo) {
    norva::DBEdit& codBar = *recepcao.PanelCodigoBarras->EdtCodBar;
    codBar.setText(codigo);
    // Setting the text does not move the focus, so the exit handler is called directly.
    codBar.link().onExit();
    QApplication::processEvents();
}

} // namespace norva::bench
