// The reception screen's weighing: the scale panel wired to the weighing core, and the choice of
// another of the workstation's scales.
#include "PainelBalanca.h"
#include "PainelCampos.h"
#include "TF_DevolucaoEntradaFisicaDetalheProduto.h"
#include "devices/screens/U_SelecionarBalanca.h"
#include "framework/numedit/TNumEdit.h"
#include "platform/core/EventGuard.h"
#include "platform/widgets/FieldControls.h"
#include "platform/widgets/ModalLoop.h"

#include <QLabel>
#include <QToolButton>

void TF_DevolucaoEntradaFisicaDetalheProduto::ligaPainelBalanca() {
    // A confirmation can leave B_PesagemClick by norva::Abort, so the button is wired through
    // connectGuarded rather than a plain connect.
    norva::connectGuarded(PanelBalanca->B_Pesagem, &QToolButton::clicked, this,
                          [this] { pesagem->B_PesagemClick(); });
}

// Needs pesagem to exist already. The connections belong to that one object, so a PesagemRecepcao
// created later has to be wired here again.
void TF_DevolucaoEntradaFisicaDetalheProduto::ligaPesagem() {
    PesagemRecepcao* p = pesagem.get();
    connect(p, &PesagemRecepcao::pesoLido, PanelBalanca, &PainelBalanca::mostraPeso);
    connect(p, &PesagemRecepcao::pesoPerdido, PanelBalanca, &PainelBalanca::apagaPeso);
    connect(p, &PesagemRecepcao::confirmaHabilitadoMudou, PanelBalanca->B_Pesagem, &QWidget::setEnabled);
    connect(p, &PesagemRecepcao::aguardandoPesagem, PanelBalanca->lblAguardandoPesagem, &QWidget::setVisible);
    connect(p, &PesagemRecepcao::situacaoBalanca, PanelBalanca->lblSituacaoBalanca, &QLabel::setText);
    connect(p, &PesagemRecepcao::focaTara, this, [this] { foca(PanelBalanca->edtTara); });
    connect(p, &PesagemRecepcao::focaProduto, this, [this] { foca(PanelCampos->EdtProduto); });
    // Emitted once a composition has taken the weight: the entries typed for that load are emptied
    // and its tares forgotten, so none of them carries over to the next one.
    connect(p, &PesagemRecepcao::entradasLimpas, this, [this] {
        PanelCampos->NumEdit4->SetValue(0);
        PanelCampos->NumEdit5->SetValue(0);
        PanelCampos->cxDateEdit1->setDateOrNull(QDate());
        PanelCampos->Edit1->clear();
        m_taras = {};
    });
}

// The dialog is told which scale item is in use now. Closing it without a choice leaves the
// current connection untouched; a choice goes to TrocaBalanca, which closes the old scale before
// it sets up the new one.
void TF_DevolucaoEntradaFisicaDetalheProduto::BalancaClick() {
    TF_SelecionarBalanca escolha(this);
    escolha.setarParametros(int(contexto.codigoEmpresa), nomeTerminal,
                            pesagem->parametroPeriferico.id_parametro_balanca_item.toInt());
    norva::showModal(&escolha);
    if (escolha.balancaSelecionada())
        pesagem->TrocaBalanca(escolha.parametroPeriferico());
}
