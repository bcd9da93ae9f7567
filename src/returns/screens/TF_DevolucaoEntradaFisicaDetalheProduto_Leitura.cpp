// The reception screen's code reading: the serial reader and the "CodBar" field feed the reading
// queue, one code at a time, and each box it registers refreshes the grid and the pallets.
#include "PainelBalanca.h"
#include "PainelCampos.h"
#include "PainelLeitura.h"
#include "PainelOpcoes.h"
#include "TF_DevolucaoEntradaFisicaDetalheProduto.h"
#include "devices/Rotinas.h"
#include "framework/numedit/TNumEdit.h"
#include "pallets/screens/TF_FramePaletizar.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/widgets/ComPortSetupDialog.h"
#include "platform/widgets/FieldControls.h"
#include "returns/reception/ModoRecepcao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTimer>

void TF_DevolucaoEntradaFisicaDetalheProduto::montaLeitura() {
    ComPort1 = new norva::ComPort(QStringLiteral("ComPort1"), this);
    ComDataPacket1 = new norva::ComDataPacket(this);
    ComDataPacket1->setComPort(ComPort1);
    connect(ComDataPacket1, &norva::ComDataPacket::packet, this, [this](const QString& codigo) {
        if (leitura)
            leitura->fila.Recebe(codigo);
    });
    PanelCodigoBarras->EdtCodBar->link().onExit = [this] { SaiCodBar(); };
    TimerLeitorUSB = new QTimer(this);
    TimerLeitorUSB->setSingleShot(true);
    TimerLeitorUSB->setInterval(620);
    connect(TimerLeitorUSB, &QTimer::timeout, this, [this] {
        PanelCodigoBarras->EdtCodBar->clear();
        PanelCampos->Edit1->clear();
    });
    PanelCodigoBarras->EdtCodBar->installEventFilter(this);
    PanelCampos->Edit1->installEventFilter(this);
    // Installed after the fields' own links, this filter sees a focus leaving before their exit checks.
    for (QWidget* ultimo : std::initializer_list<QWidget*>{PanelCampos->NumEdit5, PanelCampos->edtDataAbate,
                                                           PanelCampos->edtDataValidade})
        ultimo->installEventFilter(this);
}

bool TF_DevolucaoEntradaFisicaDetalheProduto::eventFilter(QObject* watched, QEvent* event) {
    // A person types slower than a scanner: without manual permission a code must be complete within
    // 620 ms of its first key.
    if (event->type() == QEvent::KeyPress &&
        (watched == PanelCodigoBarras->EdtCodBar || watched == PanelCampos->Edit1) &&
        !contexto.permissaoCodigoBarrasManual && !TimerLeitorUSB->isActive())
        TimerLeitorUSB->start();
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        m_saiuPeloTeclado = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason;
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

CamposLeitura TF_DevolucaoEntradaFisicaDetalheProduto::camposLeitura() const {
    CamposLeitura c;
    c.item = itemDigitado();
    c.codigoProduto = PanelCampos->EdtProduto->text();
    c.etiquetaPallet = PanelCodigoBarras->chkEtiqPallet->isChecked();
    c.portaPallet = GrupoEntradaFisica->cbPortaPallet->currentText();
    c.gancheira = PanelBalanca->chkGancheira->isChecked();
    c.pecasGancheira = PanelBalanca->spnGancheira->value();
    c.taraBalanca = PanelBalanca->edtTara->GetValue();
    return c;
}

void TF_DevolucaoEntradaFisicaDetalheProduto::ScannerClick() {
    const bool lendo = ComPort1->connected();
    if (!norva::ComPortSetupDialog::edit(*ComPort1, this) || !lendo)
        return;
    // The serial reader in use goes on with the new settings, kept as its own.
    ComPort1->close();
    LiberaLeituraPorta();
    if (ComPort1->connected())
        GravaConfiguracaoPorta(ComPort1, QString(), QStringLiteral("PORT_LEITOR.INI"));
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SetarConfiguracaoLeitor() {
    if (contexto.parametroPeriferico.TipoLeitor != QStringLiteral("S"))
        return;
    const bool aberto = AbrePortaLeitor(ComPort1, ComDataPacket1, contexto.parametroPeriferico);
    // Whatever stop text the workstation has, each code ends with CR LF: without it every chunk the line
    // delivers would be a code, two codes sent together one code and a code cut in two two codes. Set
    // before the event loop hands the open line its first byte.
    ComDataPacket1->setStopString(QStringLiteral("\r\n"));
    ComDataPacket1->setIncludeStrings(false);
    if (aberto)
        GravaConfiguracaoPorta(ComPort1, QString(), QStringLiteral("PORT_LEITOR.INI"));
}

void TF_DevolucaoEntradaFisicaDetalheProduto::LiberaLeituraPorta() {
    if (contexto.parametroPeriferico.TipoLeitor != QStringLiteral("S"))
        return;
    // Only a reader that dropped is opened again: what the open line already holds is a code the
    // operator scanned, read in its turn.
    try {
        if (!ComPort1->connected())
            ComPort1->open();
    } catch (const std::exception&) {
        // The reader comes back with the next code; the operator sees it does not read.
    }
}

void TF_DevolucaoEntradaFisicaDetalheProduto::setaFocoAposLeitura() {
    if (FormaEntrada() == ModoRecepcao::Etiqueta &&
        contexto.parametroPeriferico.TipoLeitor == QStringLiteral("L") && PanelCodigoBarras->isVisible() &&
        PanelCodigoBarras->EdtCodBar->isEnabled())
        PanelCodigoBarras->EdtCodBar->setFocus();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::focaEntrada() {
    if (FormaEntrada() == ModoRecepcao::Etiqueta && !PanelCodigoBarras->isHidden() &&
        PanelCodigoBarras->EdtCodBar->isEnabled())
        foca(PanelCodigoBarras->EdtCodBar);
    else
        foca(PanelCampos->Edit2);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiCodBar() {
    const QString codigo = PanelCodigoBarras->EdtCodBar->text();
    if (codigo.trimmed().isEmpty())
        return;
    PanelCodigoBarras->EdtCodBar->clear();
    leitura->fila.Recebe(codigo);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::itemLido(const ItemRegistrado& registrado) {
    acrescentaItem(registrado);
    PanelCampos->NumEdit2->SetValue(registro->totalPeso);
    PanelCampos->NumEdit3->SetValue(registro->totalQuantidade);
    // The pallets of the item's own product: the one a substitute box went on.
    if (F_FramePaletizar1->isVisible())
        F_FramePaletizar1->paletizacao.EncerraPalletCompleto(
            registrado.sequencialProduto, idLote(), GrupoEntradaFisica->cbPortaPallet->currentText());
}
