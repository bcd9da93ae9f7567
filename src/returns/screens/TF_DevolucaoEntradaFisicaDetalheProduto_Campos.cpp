// The reception screen's entry fields: their exit checks and searches, and the typed entry that
// registers a box when its last field is left.
#include "PainelCampos.h"
#include "PainelOpcoes.h"
#include "TF_DevolucaoEntradaFisicaDetalhe.h"
#include "TF_DevolucaoEntradaFisicaDetalheProduto.h"
#include "framework/numedit/TNumEdit.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "pallets/screens/TF_FramePaletizar.h"
#include "platform/core/EventGuard.h"
#include "platform/widgets/FieldControls.h"
#include "returns/reading/CodigoForaDoCampo.h"
#include "returns/reception/CamposRecepcao.h"
#include "returns/reception/ModoRecepcao.h"
#include "returns/reception/RecepcaoSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

// Each exit handler runs the field's check by member pointer, so the same check also serves the
// search buttons through pesquisa. Handlers read the panels when they fire, not when they are
// wired, so they follow the report item and mode of that moment.
void TF_DevolucaoEntradaFisicaDetalheProduto::ligaCampos() {
    // A label code a scanner typed into one of these fields is refused before the field's own check.
    const auto saida = [this](norva::DBEdit* campo, void (TF_DevolucaoEntradaFisicaDetalheProduto::*sai)()) {
        // The throw keeps the check from running on text that was just cleared. Without it, an
        // emptied Edit1 would reach SaiCaixa, which takes an empty number as a box typed without
        // one and moves the focus to the SIF.
        campo->link().onExit = [this, campo, sai] {
            if (RecusaCodigoForaDoCampo(campo->text())) {
                campo->clear();
                focaEntrada();
                throw norva::Abort();
            }
            (this->*sai)();
        };
    };
    saida(PanelCampos->EdtProduto, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiProduto);
    saida(PanelCampos->Edit3, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiMotivo);
    saida(PanelCampos->edtAlmoxarifado, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiAlmoxarifado);
    saida(GrupoEntradaFisica->edtIdioma, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiIdioma);
    saida(PanelCampos->Edit1, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiCaixa);
    saida(PanelCampos->Edit2, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiSifOuDataProducao);
    // The date and number fields are wired directly, without the label code refusal. The
    // production date shares its check with the SIF in Edit2, so the box lookup runs whichever of
    // the two is filled last.
    PanelCampos->cxDateEdit1->link().onExit = [this] { SaiSifOuDataProducao(); };
    PanelCampos->edtDataAbate->link().onExit = [this] { SaiDataAbate(); };
    PanelCampos->edtDataValidade->link().onExit = [this] { SaiDataValidade(); };
    for (TNumEdit* quantidade : {PanelCampos->NumEdit3, PanelCampos->NumEdit5})
        norva::connectGuarded(quantidade, &TNumEdit::exited, this, [this] { SaiQuantidade(); });

    const auto busca = [this](QToolButton* botao, std::function<void()> acao) {
        norva::connectGuarded(botao, &QToolButton::clicked, this, std::move(acao));
    };
    // The SQL is built at each click because it depends on the current report item: whether
    // ROMANEIO_COMPOSICAO is 1, and its original product.
    busca(PanelCampos->btnProduto, [this] {
        pesquisa(PanelCampos->EdtProduto,
                 RecepcaoSql::PesquisaProdutoCarneComOsso(
                     contexto.itemBoletim.asInteger(QStringLiteral("ROMANEIO_COMPOSICAO")) == 1,
                     contexto.itemBoletim.asInteger(QStringLiteral("SEQUENCIAL_PRODUTO_ORIGINAL"))),
                 1, 2, 1, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiProduto);
    });
    busca(PanelCampos->btnMotivo, [this] {
        pesquisa(PanelCampos->Edit3, RecepcaoSql::PesquisaMotivo(), 1, 2, 1,
                 &TF_DevolucaoEntradaFisicaDetalheProduto::SaiMotivo);
    });
    // pesquisa takes finished SQL and has no parameters, so the company code is written into the
    // text in place of its marker. It comes from a number, so no quoting is needed.
    busca(PanelCampos->btnAlmoxarifado, [this] {
        QString sql = RecepcaoSql::PesquisaAlmoxarifado();
        sql.replace(QStringLiteral(":CODIGO_EMPRESA"), QString::number(contexto.codigoEmpresaBoletim));
        pesquisa(PanelCampos->edtAlmoxarifado, sql, 3, 1, 1,
                 &TF_DevolucaoEntradaFisicaDetalheProduto::SaiAlmoxarifado);
    });
    busca(GrupoEntradaFisica->btnIdioma, [this] {
        pesquisa(GrupoEntradaFisica->edtIdioma, RecepcaoSql::PesquisaIdioma(), 2, 1, 1,
                 &TF_DevolucaoEntradaFisicaDetalheProduto::SaiIdioma);
    });
}

// An accepted product is written to the header's report item first, then to the reception context
// and the antenna, and only then are tags bound and the palletizing refreshed. Keep that order:
// the later steps work for the product the earlier ones have set.
void TF_DevolucaoEntradaFisicaDetalheProduto::SaiProduto() {
    const std::optional<ProdutoCarneComOsso> produto = [this] {
        try {
            return ValidaProdutoCarneComOsso(contexto, PanelCampos->EdtProduto->text(),
                                             contexto.itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO")));
        } catch (const norva::Abort&) {
            // A refused code is removed and the field focused again before the abort goes on to
            // the caller, so nothing below runs and the report item keeps its previous product.
            PanelCampos->EdtProduto->clear();
            foca(PanelCampos->EdtProduto);
            throw;
        }
    }();
    // No product without an abort means there is nothing to change: the item, the context and the
    // antenna stay as they were.
    if (!produto)
        return;
    norva::Dataset* item = m_cabecalho->Q_boletim_ocorrencia_dev_item;
    // Description, code and sequence change within one edit and post, so the item isn't posted
    // with values of two different products.
    item->edit();
    item->setValue(QStringLiteral("DESC_PRODUTO"), produto->descricao);
    item->setValue(QStringLiteral("CODIGO_PRODUTO"), produto->codigoProduto);
    item->setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), produto->sequencialProduto);
    item->post();
    contexto.recebeProduto(*produto);
    antena.produto_utiliza_rfid = produto->utilizaRfid;
    vinculaTags();
    if (F_FramePaletizar1->isVisible())
        PaletizarClick();
}

// An unknown reason doesn't abort: the code is cleared, the label goes back to "-" and the focus
// returns to the field. Callers therefore continue normally after a refusal.
void TF_DevolucaoEntradaFisicaDetalheProduto::SaiMotivo() {
    const std::optional<QString> descricao = DescricaoMotivo(PanelCampos->Edit3->text());
    if (descricao) {
        PanelCampos->lblMotivo->setText(*descricao);
        return;
    }
    PanelCampos->Edit3->clear();
    PanelCampos->lblMotivo->setText(QStringLiteral("-"));
    foca(PanelCampos->Edit3);
}

// On a refusal both the code and the name are emptied, so no name stays beside a code it doesn't
// belong to. The abort then goes on to the caller; the focus isn't moved here.
void TF_DevolucaoEntradaFisicaDetalheProduto::SaiAlmoxarifado() {
    try {
        PanelCampos->lblAlmoxarifado->setText(
            NomeAlmoxarifado(contexto, PanelCampos->edtAlmoxarifado->text()));
    } catch (const norva::Abort&) {
        PanelCampos->lblAlmoxarifado->clear();
        PanelCampos->edtAlmoxarifado->clear();
        throw;
    }
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiIdioma() {
    GrupoEntradaFisica->lblIdioma->setText(DescricaoIdioma(GrupoEntradaFisica->edtIdioma->text()));
}

// Takes a snapshot of the panels without checking anything. The tares aren't on screen, so they
// aren't filled here; AdicionaItem adds them from m_taras.
ItemDigitado TF_DevolucaoEntradaFisicaDetalheProduto::itemDigitado() const {
    ItemDigitado item;
    item.formaEntrada = FormaEntrada();
    item.sif = PanelCampos->Edit2->text();
    item.motivo = PanelCampos->Edit3->text();
    item.destino = PanelCampos->DBLookupComboBox1->keyValue();
    item.peso = PanelCampos->NumEdit4->GetValue();
    item.quantidade = PanelCampos->NumEdit5->GetValue();
    item.numeroCaixa = PanelCampos->Edit1->text();
    item.dataProducao = PanelCampos->cxDateEdit1->dateOrNull();
    item.dataAbate = PanelCampos->edtDataAbate->dateOrNull();
    item.dataValidade = PanelCampos->edtDataValidade->dateOrNull();
    item.almoxarifado = PanelCampos->edtAlmoxarifado->text();
    item.imprimirEtiqueta = GrupoEntradaFisica->chkImprimirEtiqueta->isChecked();
    item.idioma = GrupoEntradaFisica->edtIdioma->text();
    item.portaImpressora = GrupoEntradaFisica->cbPortaImpressora->currentText().trimmed();
    return item;
}

// Registers the box on screen. When the registration returns nothing, the fields and tares are
// left alone, so the operator can correct the entry and try again.
void TF_DevolucaoEntradaFisicaDetalheProduto::AdicionaItem() {
    ItemDigitado item = itemDigitado();
    item.v_tara_embalagem = m_taras.embalagem;
    item.v_tara_caixa = m_taras.caixa;
    item.v_tara_total = m_taras.total;
    const std::optional<ItemRegistrado> registrado = registro->AdicionaItem(item);
    if (!registrado)
        return;
    informouCaixa = registrado->informouCaixa;
    PanelCampos->Edit1->setText(registrado->numeroCaixa);
    // The grid is read again only after the registration, so that the new item is among its rows.
    abreItens();
    if (item.formaEntrada != ModoRecepcao::Manual) {
        PanelCampos->NumEdit2->SetValue(registro->totalPeso);
        PanelCampos->NumEdit3->SetValue(registro->totalQuantidade);
    }
    limpaEntrada();
}

// Prepares the next box. The slaughter and expiry dates aren't touched, nor are fields that a
// lookup has disabled.
void TF_DevolucaoEntradaFisicaDetalheProduto::limpaEntrada() {
    PanelCampos->Edit2->clear();
    // A reason the report item fixes stays; a confirmed one is asked again.
    if (PanelCampos->Edit3->isEnabled()) {
        PanelCampos->Edit3->clear();
        PanelCampos->lblMotivo->setText(QStringLiteral("-"));
    }
    PanelCampos->NumEdit4->SetValue(0);
    PanelCampos->NumEdit5->SetValue(0);
    PanelCampos->Edit1->clear();
    PanelCampos->cxDateEdit1->setDateOrNull(QDate());
    // Without this reset, a next box registered without a lookup would carry the tares of the
    // previous one.
    m_taras = {};
    focaEntrada();
}

// A typed box is registered when its last field is left with Tab or Enter; a click elsewhere leaves
// a half-typed box as it is.
void TF_DevolucaoEntradaFisicaDetalheProduto::SaiQuantidade() {
    // The visible date fields decide which field is the last, so one exit registers the box. With
    // only the slaughter date shown, leaving the quantity does nothing and SaiDataAbate registers;
    // with both dates shown, only SaiDataValidade does.
    if (FormaEntrada() == ModoRecepcao::Manual && m_saiuPeloTeclado &&
        !PanelCampos->edtDataAbate->isVisible() && !PanelCampos->edtDataValidade->isVisible())
        AdicionaItem();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiDataAbate() {
    if (FormaEntrada() == ModoRecepcao::Manual && m_saiuPeloTeclado &&
        !PanelCampos->edtDataValidade->isVisible())
        AdicionaItem();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiDataValidade() {
    if (FormaEntrada() == ModoRecepcao::Manual && m_saiuPeloTeclado)
        AdicionaItem();
}

// A found box fills the entry and is registered at once, whatever the mode and however the field
// was left. An empty or unknown number instead reopens the SIF, weight and production date for
// typing.
void TF_DevolucaoEntradaFisicaDetalheProduto::SaiCaixa() {
    const QString numero = PanelCampos->Edit1->text().trimmed();
    if (numero.isEmpty()) {
        for (QWidget* campo :
             {static_cast<QWidget*>(PanelCampos->Edit2), static_cast<QWidget*>(PanelCampos->NumEdit4),
              static_cast<QWidget*>(PanelCampos->cxDateEdit1)})
            habilita(campo, true);
        foca(PanelCampos->Edit2);
        return;
    }
    const std::optional<CaixaEncontrada> caixa = registro->caixas.LocalizaPorNumero(numero);
    if (!caixa) {
        for (QWidget* campo :
             {static_cast<QWidget*>(PanelCampos->Edit2), static_cast<QWidget*>(PanelCampos->NumEdit4),
              static_cast<QWidget*>(PanelCampos->cxDateEdit1)})
            habilita(campo, true);
        // The unknown number stays selected, so the next typing replaces it.
        PanelCampos->Edit1->selectAll();
        foca(PanelCampos->Edit1);
        return;
    }
    // A box without a SIF or slaughter date keeps what is already in those fields, whereas the
    // production and expiry dates are always overwritten, even by an empty date.
    if (!caixa->sif.isNull())
        PanelCampos->Edit2->setText(caixa->sif.toString());
    PanelCampos->cxDateEdit1->setDateOrNull(caixa->dataProducao);
    if (caixa->dataAbate.isValid())
        PanelCampos->edtDataAbate->setDateOrNull(caixa->dataAbate);
    PanelCampos->edtDataValidade->setDateOrNull(caixa->dataValidade);
    PanelCampos->NumEdit4->SetValue(caixa->peso);
    PanelCampos->NumEdit5->SetValue(caixa->quantidade);
    // The tares must be stored before AdicionaItem, which copies them into the item.
    m_taras = {caixa->taraEmbalagem, caixa->taraCaixa, caixa->taraTotal};
    // Weight and production date now come from the found box, so they are locked against typing
    // until an empty or unknown number opens them again.
    habilita(PanelCampos->NumEdit4, false);
    habilita(PanelCampos->cxDateEdit1, false);
    AdicionaItem();
}

// Waits until box number, SIF and a valid production date are all present, so leaving one field
// early does nothing. The lookup itself receives only the SIF and the date.
void TF_DevolucaoEntradaFisicaDetalheProduto::SaiSifOuDataProducao() {
    if (PanelCampos->Edit1->text().trimmed().isEmpty() || PanelCampos->Edit2->text().trimmed().isEmpty() ||
        !PanelCampos->cxDateEdit1->dateOrNull().isValid())
        return;
    const std::optional<CaixaEncontrada> caixa = registro->caixas.LocalizaPorSifEData(
        PanelCampos->Edit2->text().trimmed(), PanelCampos->cxDateEdit1->dateOrNull());
    // No match registers nothing; the box number is opened so that it can be corrected.
    if (!caixa) {
        habilita(PanelCampos->Edit1, true);
        return;
    }
    PanelCampos->NumEdit4->SetValue(caixa->peso);
    PanelCampos->NumEdit5->SetValue(caixa->quantidade);
    m_taras = {caixa->taraEmbalagem, caixa->taraCaixa, caixa->taraTotal};
    habilita(PanelCampos->Edit1, false);
    AdicionaItem();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::pesquisa(
    norva::DBEdit* campo, const QString& sql, int resultado, int campoInicial, int operadorInicial,
    void (TF_DevolucaoEntradaFisicaDetalheProduto::*saida)()) {
    campo->setFocus();
    const QVariant valor =
        F_PesquisaGlobal5->Open(sql, resultado, campoInicial, operadorInicial, pgWordSearch, QString());
    // A null result leaves the field's text as it was and skips the check.
    if (valor.isNull())
        return;
    // Setting the text doesn't leave the field, so its exit check is called explicitly.
    campo->setText(valor.toString());
    (this->*saida)();
}

// Translates a field named by the reception rules into its widget, so those rules need not know
// the panels. A value without a case here moves no focus.
void TF_DevolucaoEntradaFisicaDetalheProduto::focaCampo(CampoRecepcao campo) {
    switch (campo) {
    case CampoRecepcao::Peso:
        foca(PanelCampos->NumEdit4);
        break;
    case CampoRecepcao::DataAbate:
        foca(PanelCampos->edtDataAbate);
        break;
    case CampoRecepcao::DataValidade:
        foca(PanelCampos->edtDataValidade);
        break;
    case CampoRecepcao::Almoxarifado:
        foca(PanelCampos->edtAlmoxarifado);
        break;
    case CampoRecepcao::Idioma:
        foca(GrupoEntradaFisica->edtIdioma);
        break;
    }
}
