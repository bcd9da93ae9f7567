// The reception screen's item grid: the items of the report item with their totals, the warehouse
// and destinations that follow the current row, the pallets, and deleting an item.
#include "PainelCampos.h"
#include "PainelGrade.h"
#include "TF_DevolucaoEntradaFisicaDetalheProduto.h"
#include "framework/numedit/TNumEdit.h"
#include "pallets/screens/TF_FramePaletizar.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DisplayFormat.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldControls.h"
#include "returns/reception/ExclusaoItemDevolucao.h"
#include "returns/reception/RecepcaoSql.h"

#include <QLabel>
#include <QTableView>
#include <QToolButton>

void TF_DevolucaoEntradaFisicaDetalheProduto::ligaGrade() {
    Q_ItemLoteDevolucao->setSql(RecepcaoSql::ItensLoteDevolucao());
    Q_ItemLoteDevolucao->updateObject() = RecepcaoSql::GravacaoItens();
    Q_ItemLoteDevolucao->afterOpen = [](norva::Dataset& itens) {
        itens.setDisplayFormat(QStringLiteral("PESO"), QStringLiteral(",0.000"));
    };
    Q_ItemLoteDevolucao->afterScroll = [this](norva::Dataset&) { moveuNaGrade(); };
    connect(GrupoGrade->cxGrid1, &norva::DBGrid::titleClicked, this, [this](int) {
        if (!m_filtrosAtivos)
            norva::Dialogs::instance().information(
                tr("Atenção! Filtros Dinâmicos Desabilitados, clique com o botão direito do mouse "
                   "para ativá-lo!"));
    });
    norva::connectGuarded(GrupoGrade->B_ExcluiItem, &QToolButton::clicked, this, [this] { ExcluiItem(); });
    connect(GrupoGrade, &PainelGrade::ativaFiltros, this, [this] {
        Q_ItemLoteDevolucao->first();
        Q_ItemLoteDevolucao->last();
        HabilitaFiltrosGrade(true);
    });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::abreItens() {
    // The summary is read with the grid; opening the grid moves to its first row, which refreshes
    // what follows the current row.
    if (resumoDestinos)
        resumoDestinos->Abre(FormaEntrada());
    Q_ItemLoteDevolucao->close();
    Q_ItemLoteDevolucao->setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"),
                                  contexto.lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")));
    const QVariant item = contexto.itemBoletim.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"));
    Q_ItemLoteDevolucao->setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"),
                                  item.isNull() ? QVariant(0) : item);
    // The modes as the grid names them, in the operator's language.
    Q_ItemLoteDevolucao->setParam(QStringLiteral("MANUAL"), tr("Manual"));
    Q_ItemLoteDevolucao->setParam(QStringLiteral("ETIQUETA"), tr("Etiqueta"));
    Q_ItemLoteDevolucao->setParam(QStringLiteral("BALANCA"), tr("Balança"));
    Q_ItemLoteDevolucao->open();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::acrescentaItem(const ItemRegistrado& registrado) {
    // Newest first, as opening the grid would show it; the summary takes the item before the grid
    // moves to it.
    resumoDestinos->Soma(registrado.linhaGrade);
    Q_ItemLoteDevolucao->insertFetched(0, registrado.linhaGrade);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::moveuNaGrade() {
    if (!resumoDestinos)
        return;
    // The summary does not depend on the row: it is read again only for another mode.
    if (resumoDestinos->formaEntrada() != FormaEntrada())
        resumoDestinos->Abre(FormaEntrada());
    const EstadoAlmoxarifado estado = habilitaAlmoxarifado(*nomesAlmoxarifado, *Q_ItemLoteDevolucao);
    if (!estado.habilitado) {
        PanelCampos->edtAlmoxarifado->setText(estado.codigo);
        PanelCampos->lblAlmoxarifado->setText(estado.nome);
    }
    PanelCampos->edtAlmoxarifado->setEnabled(estado.habilitado);
    PanelCampos->btnAlmoxarifado->setEnabled(estado.habilitado);
    atualizaPallets();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::atualizaTotais() {
    // The newest row carries the sums as they were when it was read or registered.
    const bool vazio = !Q_ItemLoteDevolucao->isOpen() || Q_ItemLoteDevolucao->isEmpty();
    const auto soma = [&](const char* campo) {
        return vazio ? 0
                     : Q_ItemLoteDevolucao->valueAt(0, Q_ItemLoteDevolucao->fieldIndex(QLatin1String(campo)))
                           .toDouble();
    };
    PanelCampos->NumEdit2->SetValue(soma("TOTAL_PESO"));
    PanelCampos->NumEdit3->SetValue(soma("TOTAL_QUANTIDADE"));
    if (registro) {
        registro->totalPeso = PanelCampos->NumEdit2->GetValue();
        registro->totalQuantidade = PanelCampos->NumEdit3->GetValue();
    }
}

void TF_DevolucaoEntradaFisicaDetalheProduto::ExcluiItem() {
    if (!GrupoGrade->B_ExcluiItem->isEnabled() || Q_ItemLoteDevolucao->isEmpty())
        return;
    // The pallets are refreshed whatever the answer.
    try {
        // The question names the box the operator is about to lose.
        const QString caixa = tr("Caixa %1, %2 kg.")
                                  .arg(Q_ItemLoteDevolucao->asString(QStringLiteral("NUMERO_CAIXA")),
                                       norva::plantLocale().toString(
                                           Q_ItemLoteDevolucao->asFloat(QStringLiteral("PESO")), 'f', 3));
        if (norva::Dialogs::instance().question(tr("Deseja excluir registro?") + u'\r' + caixa) ==
            norva::Dialogs::Yes) {
            ExcluiItemDevolucao(*Q_ItemLoteDevolucao);
            abreItens();
            atualizaTotais();
        }
    } catch (...) {
        atualizaPallets();
        throw;
    }
    atualizaPallets();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::atualizaPallets() {
    if (!F_FramePaletizar1->isVisible())
        return;
    const double produto = Q_ItemLoteDevolucao->isEmpty()
                               ? contexto.sequencialProduto.toDouble()
                               : Q_ItemLoteDevolucao->asFloat(QStringLiteral("SEQUENCIAL_PRODUTO"));
    F_FramePaletizar1->paletizacao.AtualizaGridPallet(produto, 0, 1, idLote());
}

void TF_DevolucaoEntradaFisicaDetalheProduto::HabilitaFiltrosGrade(bool ativa) {
    m_filtrosAtivos = ativa;
    GrupoGrade->cxGrid1->view()->setSortingEnabled(ativa);
}
