/*
 * Runs the reception of one report item of a returns entry, which is taken from the header
 * screen's current rows. The constructor builds and wires the panels once; FormShow then loads
 * contexto for the lot and item and creates the objects that register, read and weigh, which reach
 * the widgets through callbacks set here. aplicaModo turns the chosen entry mode into visible
 * panels, enabled fields and an open or closed reader port, both on showing and on each mode
 * click. Most handlers read contexto, so they depend on FormShow having loaded it. FormClose
 * releases the reader port, the scale and the antenna.
 */
#include "TF_DevolucaoEntradaFisicaDetalheProduto.h"

#include "PainelBalanca.h"
#include "PainelCampos.h"
#include "PainelGrade.h"
#include "PainelLeitura.h"
#include "PainelOpcoes.h"
#include "TF_DevolucaoEntradaFisicaDetalhe.h"
#include "TelaEtiquetaRecepcao.h"
#include "devices/Rotinas.h"
#include "framework/numedit/TNumEdit.h"
#include "labels/screens/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/screens/VisualizacaoEtiqueta.h"
#include "pallets/screens/TF_FramePaletizar.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatasetModel.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldControls.h"
#include "platform/widgets/Sound.h"
#include "returns/reception/ModoRecepcao.h"
#include "session/InstallationSettings.h"
#include "session/SharedRoutines.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The reception screen: its panels, the showing and closing, the modes and options, and the keys.
// The code reading, the weighing, the entry fields and the item grid are wired in files of their own.

TF_DevolucaoEntradaFisicaDetalheProduto::TF_DevolucaoEntradaFisicaDetalheProduto(
    TF_DevolucaoEntradaFisicaDetalhe* cabecalho)
    : TF_DetailGrid5(cabecalho), Q_ItemLoteDevolucao(new norva::Dataset(norva::kDataBase, this)),
      DS_ItemLoteDevolucao(new norva::DatasetModel(Q_ItemLoteDevolucao, this)),
      Q_Destino(new norva::Dataset(norva::kDataBase, this)), m_cabecalho(cabecalho) {
    // The order matters: montaPaineis creates the widgets that the wiring calls after it connect,
    // and retranslateUi comes last because it writes texts on the buttons and panels.
    setObjectName(QStringLiteral("F_DevolucaoEntradaFisicaDetalheProduto"));
    setWindowFlag(Qt::Window);
    resize(1180, 760);
    montaBarra();
    montaPaineis();
    ligaOpcoes();
    ligaCampos();
    ligaGrade();
    ligaPainelBalanca();
    montaLeitura();
    retranslateUi();
}

TF_DevolucaoEntradaFisicaDetalheProduto::~TF_DevolucaoEntradaFisicaDetalheProduto() = default;

// ---- building the screen

void TF_DevolucaoEntradaFisicaDetalheProduto::montaBarra() {
    // New and Save are only hidden. The Novo1 and Grava1 actions remain, and FormShow enables or
    // disables them according to the state of the lot.
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    AdicionaDivisor();
    B_Balanca = AdicionaBotao(QStringLiteral("B_Balanca"), [this] { BalancaClick(); });
    B_Scanner = AdicionaBotao(QStringLiteral("B_Scanner"), [this] { ScannerClick(); });
    B_CarregarGrf = AdicionaBotao(QStringLiteral("B_CarregarGrf"), [this] { CarregarGrfClick(); });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::montaPaineis() {
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    PanelDados = new QWidget(ClientArea);
    PanelDados->setObjectName(QStringLiteral("PanelDados"));
    auto* dados = new QHBoxLayout(PanelDados);
    dados->setContentsMargins(0, 0, 0, 0);
    // The fields work directly on the header screen's item dataset, so this screen follows
    // whatever row is current there. Q_Destino is handed over unopened; FormShow gives it its SQL
    // and opens it.
    PanelCampos = new PainelCampos(m_cabecalho->Q_boletim_ocorrencia_dev_item, Q_Destino, PanelDados);
    GrupoEntradaFisica = new PainelOpcoes(PanelDados);
    dados->addWidget(PanelCampos, 1);
    dados->addWidget(GrupoEntradaFisica);
    layout->addWidget(PanelDados);
    PanelBalanca = new PainelBalanca(ClientArea);
    layout->addWidget(PanelBalanca);
    PanelCodigoBarras = new PainelLeitura(ClientArea);
    layout->addWidget(PanelCodigoBarras);
    auto* baixo = new QHBoxLayout();
    // PanelCampos must exist by now, because the grid is given its destination lookup. The stretch
    // of 1 gives the spare width to the grid, not to the pallet frame or the label preview.
    GrupoGrade = new PainelGrade(DS_ItemLoteDevolucao, PanelCampos->DBLookupComboBox1, ClientArea);
    baixo->addWidget(GrupoGrade, 1);
    F_FramePaletizar1 = new TF_FramePaletizar(ClientArea);
    F_FramePaletizar1->setObjectName(QStringLiteral("F_FramePaletizar1"));
    // The frame starts hidden, and PaletizarClick shows it when palletizing is ticked. Its
    // visibility also decides whether FormKeyPress answers the pallet keys.
    F_FramePaletizar1->setVisible(false);
    baixo->addWidget(F_FramePaletizar1);
    VisualizacaoEtiqueta = new TVisualizacaoEtiqueta(ClientArea);
    VisualizacaoEtiqueta->setObjectName(QStringLiteral("VisualizacaoEtiqueta"));
    baixo->addWidget(VisualizacaoEtiqueta);
    m_telaEtiqueta = new TelaEtiquetaRecepcao(VisualizacaoEtiqueta, this);
    layout->addLayout(baixo, 1);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::ligaOpcoes() {
    // Each button's id in the group is the character code of its mode, so the id converts straight
    // to a QChar: an id of 65, for instance, would arrive as 'A'.
    connect(GrupoEntradaFisica->RG_FormaEntrada, &QButtonGroup::idClicked, this,
            [this](int id) { norva::guarded([this, id] { FormaEntradaClick(QChar(char16_t(id))); }); });
    // clicked is emitted for the operator's clicks but not for setChecked, so PaletizarClick can
    // untick its own box without starting itself again.
    norva::connectGuarded(GrupoEntradaFisica->chkPaletizar, &QCheckBox::clicked, this,
                          [this] { PaletizarClick(); });
    norva::connectGuarded(GrupoEntradaFisica->chkImprimirEtiqueta, &QCheckBox::clicked, this,
                          [this] { ImprimirEtiquetaClick(); });
    connect(F_FramePaletizar1, &TF_FramePaletizar::palletEncerrado, this,
            [this] { norva::guarded([this] { atualizaPallets(); }); });
    // The pallet printer follows the text of the combo. When an index is set that is already
    // current no signal comes, which is why PaletizarClick also writes the port itself.
    connect(GrupoEntradaFisica->cbPortaPallet, &QComboBox::currentTextChanged, this,
            [this](const QString& porta) { F_FramePaletizar1->paletizacao.porta_impressora = porta; });
    // An option ticked keeps the focus on its box, where the next scan would be lost.
    for (QCheckBox* opcao : {GrupoEntradaFisica->chkPaletizar, GrupoEntradaFisica->chkImprimirEtiqueta,
                             PanelCodigoBarras->chkEtiqPallet})
        connect(opcao, &QCheckBox::clicked, this, [this] { setaFocoAposLeitura(); });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    // Covers a call that arrives before montaPaineis has created the panels; from here on the
    // toolbar buttons and panels are used without further checks.
    if (!PanelCampos)
        return;
    setWindowTitle(titulo());
    B_Balanca->setText(tr("Balança"));
    B_Scanner->setText(tr("Scanner"));
    B_CarregarGrf->setText(tr("&Carregar GRF"));
    // The widths are adjusted after the texts are set, since each language gives captions of a
    // different length.
    for (QToolButton* botao : {B_Balanca, B_Scanner, B_CarregarGrf})
        AjustaLarguraBotao(botao);
    PanelCampos->retranslateUi();
    GrupoEntradaFisica->retranslateUi();
    PanelBalanca->retranslateUi();
    PanelCodigoBarras->retranslateUi();
    GrupoGrade->retranslateUi();
    // The grid's title depends on the entry mode, so it is set again after the grid's own
    // translation. aplicaModo sets the same title when the mode changes.
    GrupoGrade->setTitle(tr(ModoRecepcao::EstadoDoModo(FormaEntrada(), contexto).tituloGrade));
}

// ---- showing and closing

QString TF_DevolucaoEntradaFisicaDetalheProduto::titulo() const {
    // The station name is read only in FormShow, which therefore sets the window title again after
    // the constructor has already done so.
    return tr("Detalhe Entrada Física de Devoluções") + QStringLiteral(" - ") + tr("Estação de Trabalho: ") +
           nomeTerminal;
}

// Prepares the screen for the header's current lot and item. The steps build on each other:
// station name, contexto, the working objects, the item list and antenna, the destinations, and
// only then the mode, which needs pesagem and contexto ready.
void TF_DevolucaoEntradaFisicaDetalheProduto::FormShow() {
    TF_DetailGrid5::FormShow();
    HabilitaFiltrosGrade(false);
    nomeTerminal = RetornaNomeEstacao();
    setWindowTitle(titulo());
    // The existence of the sound file is checked once per showing. If it is missing, the success
    // signal passes an empty path to playSoundOrBeep instead of the file's path.
    m_somOk = QDir(InstallationSettings().soundFolder()).filePath(QStringLiteral("Ok.wav"));
    m_somHabilitado = QFileInfo::exists(m_somOk);

    norva::Dataset* lote = m_cabecalho->MainTable;
    norva::Dataset* item = m_cabecalho->Q_boletim_ocorrencia_dev_item;
    contexto.Carrega(RetornaEmpresa().toDouble(), lote->asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO")),
                     item->asFloat(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM")), nomeTerminal);
    // leitura is built on registro, and pesagem on both, so they must be created in this order.
    // Their callbacks are set before the reader and scale are configured and before any mode is
    // applied.
    registro = std::make_unique<RegistroItemDevolucao>(contexto);
    registro->focaCampo = [this](CampoRecepcao campo) { focaCampo(campo); };
    registro->SinalizaSucesso = [this] { norva::playSoundOrBeep(m_somHabilitado ? m_somOk : QString()); };
    // The antenna shares the registrar's success signal, so this must come after that callback has
    // been assigned.
    antena.SinalizaSucesso = registro->SinalizaSucesso;
    antena.situacao = [this](const QString& texto) { GrupoEntradaFisica->lblSituacaoAntena->setText(texto); };
    registro->etiqueta.tela = m_telaEtiqueta;
    resumoDestinos = std::make_unique<ResumoDestinos>(contexto);
    nomesAlmoxarifado = std::make_unique<NomesAlmoxarifado>(contexto);
    registro->itemRegistrado = [this](const ItemRegistrado& registrado) { itemLido(registrado); };
    leitura = std::make_unique<LeituraEtiqueta>(contexto, *registro);
    leitura->campos = [this] { return camposLeitura(); };
    leitura->LiberaLeituraPorta = [this] { LiberaLeituraPorta(); };
    leitura->setaFocoAposLeitura = [this] { setaFocoAposLeitura(); };
    // Filters are switched off only when they are active, which spares a needless change to the
    // grid on each reading.
    leitura->desligaFiltrosGrade = [this] {
        if (m_filtrosAtivos)
            HabilitaFiltrosGrade(false);
    };
    leitura->esvaziaProduto = [this] { PanelCampos->EdtProduto->clear(); };
    pesagem = std::make_unique<PesagemRecepcao>(contexto, *registro, *leitura);
    pesagem->campos = [this] { return camposLeitura(); };
    pesagem->pesagemAutomatica = [this] { return PanelBalanca->chkPesagemAutomatica->isChecked(); };
    ligaPesagem();
    SetarConfiguracaoLeitor();
    pesagem->SetarConfiguracaoBalanca();

    // A closed lot can still be opened, but for consultation: the entry panels, item deletion and
    // the editing actions are disabled. Disabling the parent is enough for the fields inside,
    // because in Qt a child enabled later by aplicaModo stays disabled while its parent is.
    const bool aberto = !contexto.loteEncerrado();
    for (QWidget* area : std::initializer_list<QWidget*>{PanelDados, PanelCodigoBarras, PanelBalanca,
                                                         GrupoGrade->B_ExcluiItem})
        area->setEnabled(aberto);
    for (QAction* acao : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1})
        acao->setEnabled(aberto);
    GrupoGrade->permiteDestino(aberto);
    if (!aberto)
        FirstTabField = nullptr;

    // The company's returns warehouse, unless the items received already went to another (the grid
    // puts theirs in and locks the field).
    if (!contexto.almoxarifadoPadrao.isEmpty()) {
        // The default goes in before abreItens, so that the warehouse of items already received
        // can replace it and not the other way round.
        PanelCampos->edtAlmoxarifado->setText(contexto.almoxarifadoPadrao);
        PanelCampos->lblAlmoxarifado->setText(contexto.nomeAlmoxarifadoPadrao);
    }
    abreItens();
    antena.Abre(contexto);
    // Must follow antena.Abre, because vinculaTags asks the antenna whether it links items.
    vinculaTags();
    PanelCampos->Edit2->clear();
    PanelCampos->Edit3->clear();
    PanelCampos->Edit1->clear();
    PanelCampos->cxDateEdit1->setDateOrNull(QDate());
    for (TNumEdit* n :
         {PanelCampos->NumEdit2, PanelCampos->NumEdit3, PanelCampos->NumEdit4, PanelCampos->NumEdit5})
        n->SetValue(0);
    registro->totalPeso = 0;
    registro->totalQuantidade = 0;

    // The query is closed before its SQL and company parameter are replaced. When it returns rows
    // the first destination is preselected; with none the lookup is left as it is.
    Q_Destino->close();
    Q_Destino->setSql(contexto.Q_Destino.text());
    Q_Destino->setParam(QStringLiteral("EMP1"), contexto.codigoEmpresa);
    Q_Destino->open();
    if (!Q_Destino->isEmpty())
        PanelCampos->DBLookupComboBox1->setCurrentIndex(0);

    // The group is marked before the mode is applied, because FormaEntrada reads the mode back
    // from the group.
    const QChar modo = ModoRecepcao::ModoInicial(contexto);
    GrupoEntradaFisica->marcaFormaEntrada(modo);
    aplicaModo(modo);

    PanelCampos->EdtProduto->setText(contexto.itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO")));
    // The product field shows only when v_produtoCarneComOsso has a value, and accepts a change
    // only if ROMANEIO_COMPOSICAO is also 1. With a value and a composition of 0, for example, the
    // product is shown but locked, and so is its search button.
    const bool carneComOsso = !contexto.v_produtoCarneComOsso.isNull();
    const bool composicao = contexto.itemBoletim.asInteger(QStringLiteral("ROMANEIO_COMPOSICAO")) == 1;
    for (QWidget* campo :
         {static_cast<QWidget*>(PanelCampos->EdtProduto), static_cast<QWidget*>(PanelCampos->btnProduto)}) {
        campo->setVisible(carneComOsso);
        habilita(campo, carneComOsso && composicao);
    }
    PanelCampos->mostraDatas(contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_ABATE_RECEPCAO")),
                             contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO")));
    PanelCodigoBarras->chkEtiqPallet->setVisible(modo == ModoRecepcao::Etiqueta);
    const bool confirmaMotivo = contexto.itemBoletim.asInteger(QStringLiteral("CONFIRMAR_MOTIVO")) == 1;
    // Unless CONFIRMAR_MOTIVO is 1, the reason comes from the report item and the field is locked.
    // SaiMotivo is called by hand because setting the text does not run what leaving the field
    // would. With 1, the field stays empty for the operator to fill in.
    if (!confirmaMotivo) {
        PanelCampos->Edit3->setText(
            contexto.itemBoletim.asString(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")));
        SaiMotivo();
    }
    PanelCampos->Edit3->setEnabled(confirmaMotivo);
    PanelCampos->btnMotivo->setEnabled(confirmaMotivo);
    norva::guarded([this] { PaletizarClick(); });
    if (aberto)
        focaEntrada();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::FormClose(bool& podeFechar) {
    TF_DetailGrid5::FormClose(podeFechar);
    // The base form may refuse the closing. The devices are released only once it is accepted, so
    // a screen that stays open keeps its reader, scale and antenna.
    if (!podeFechar)
        return;
    FechaPorta(ComPort1);
    pesagem->Fecha();
    antena.Fecha();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::vinculaTags() {
    // The callback is cleared first, so that an antenna that does not link items leaves none set.
    // When it does link them, each registered item's id can be passed on to be tied to its tag.
    registro->AssociaTagItem = nullptr;
    if (antena.vinculaItens())
        registro->AssociaTagItem = [this](double idItem) { antena.AssociaTagItem(idItem); };
}

// ---- modes and options

QChar TF_DevolucaoEntradaFisicaDetalheProduto::FormaEntrada() const {
    return GrupoEntradaFisica->formaEntrada();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::FormaEntradaClick(QChar pedido) {
    // The mode clicked may not be the one allowed: RestringeModo can return another, and the group
    // is then marked and focused on that one. aplicaModo receives the restricted mode and does not
    // check it again.
    const QChar modo = ModoRecepcao::RestringeModo(pedido, contexto);
    GrupoEntradaFisica->marcaFormaEntrada(modo);
    if (modo != pedido)
        GrupoEntradaFisica->focaFormaEntrada(modo);
    aplicaModo(modo);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::aplicaModo(QChar modo) {
    // EstadoDoModo returns one set of flags for the mode, and the lines below only carry them out.
    // A rule about what a mode shows or allows belongs there, so that the grid title in
    // retranslateUi keeps agreeing with this method.
    const ModoRecepcao::Estado e = ModoRecepcao::EstadoDoModo(modo, contexto);
    PanelBalanca->chkPesagemAutomatica->setEnabled(e.pesagemAutomaticaHabilitada);
    PanelCodigoBarras->setVisible(e.painelCodigoBarras);
    PanelBalanca->setVisible(e.painelBalanca);
    // The reader port follows the mode, so that a mode without the reader does not leave the port
    // open behind it.
    if (e.leitorAberto)
        LiberaLeituraPorta();
    else
        FechaPorta(ComPort1);
    GrupoGrade->setTitle(tr(e.tituloGrade));
    // The flag only unticks. A mode that does not ask for this keeps the operator's choice, even
    // though the box may have been disabled above.
    if (e.desmarcaPesagemAutomatica)
        PanelBalanca->chkPesagemAutomatica->setChecked(false);
    PanelBalanca->habilitaGancheira(e.gancheiraHabilitada);
    habilita(PanelCampos->Edit2, true);
    PanelCampos->NumEdit4->setVisible(e.pesoEntrada);
    habilita(PanelCampos->NumEdit4, e.pesoEntrada);
    PanelCampos->NumEdit5->setVisible(e.quantidadeEntrada);
    habilita(PanelCampos->NumEdit5, e.quantidadeEntrada);
    if (e.quantidadeInicialUm)
        PanelCampos->NumEdit5->SetValue(1);
    PanelCampos->NumEdit2->setVisible(e.totais);
    PanelCampos->NumEdit3->setVisible(e.totais);
    if (e.limpaCaixa)
        PanelCampos->Edit1->clear();
    habilita(PanelCampos->Edit1, e.caixaHabilitada);
    habilita(PanelCampos->cxDateEdit1, false);
    PanelCodigoBarras->chkEtiqPallet->setVisible(e.etiquetaPallet);
    PanelCodigoBarras->chkEtiqPallet->setChecked(false);
    // Going back to the first port may also change the pallet printer through the combo's signal.
    // PaletizarClick at the end puts the configured printer back if palletizing is still ticked.
    if (!e.etiquetaPallet)
        GrupoEntradaFisica->cbPortaPallet->setCurrentIndex(0);
    if (e.painelBalanca) {
        // With "P" the tare comes from the product: the trimmed text of EdtProduto, or the item's
        // own CODIGO_PRODUTO if that is blank. So " 123 " looks up "123", while three spaces look
        // up the item's code. Any other setting starts with a tare of 0.
        const double tara = contexto.v_tara_recepcao == QStringLiteral("P")
                                ? pesagem->buscaValorTaraProduto(
                                      PanelCampos->EdtProduto->text().trimmed().isEmpty()
                                          ? contexto.itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO"))
                                          : PanelCampos->EdtProduto->text().trimmed())
                                : 0;
        PanelBalanca->edtTara->SetValue(tara);
        PanelBalanca->mostraTara(tara);
        // A scale that does not answer is told and watched; the mode is set up all the same.
        norva::guarded([this] { pesagem->EntraModoBalanca(); });
        PanelBalanca->lblAguardandoPesagem->setVisible(contexto.parametroPeriferico.protocoloBalancaPrix ==
                                                       1);
        // Manual weighing needs protocoloBalancaPrix to be 1. FormKeyPress tests this same enabled
        // state, so F5 follows the button without a rule of its own.
        PanelBalanca->B_Pesagem->setEnabled(contexto.parametroPeriferico.protocoloBalancaPrix == 1);
    }
    PanelCampos->Edit3->setStyleSheet(QString());
    // Focus is moved only after the panels and fields have been shown and enabled, since a hidden
    // or disabled widget cannot take it.
    focaEntrada();
    atualizaTotais();
    ImprimirEtiquetaClick();
    norva::guarded([this] { PaletizarClick(); });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::ImprimirEtiquetaClick() {
    // Reads the box instead of receiving the click's value, so aplicaModo can call it to bring the
    // language and port fields into line with no click made.
    GrupoEntradaFisica->habilitaIdiomaEPorta(GrupoEntradaFisica->chkImprimirEtiqueta->isChecked());
}

// Serves both as the click handler and as the step that applies the box's current state again
// after a mode change or on showing. It can throw norva::Abort, so callers run it guarded.
void TF_DevolucaoEntradaFisicaDetalheProduto::PaletizarClick() {
    if (GrupoEntradaFisica->chkPaletizar->isChecked()) {
        try {
            ModoRecepcao::ConfirmaImpressoraPaletizacao(contexto);
        } catch (const norva::Abort&) {
            // A refusal unticks the box and is thrown on, so the frame is not shown and no pallet
            // callback is set by this call.
            GrupoEntradaFisica->chkPaletizar->setChecked(false);
            throw;
        }
    }
    const bool paletiza = GrupoEntradaFisica->chkPaletizar->isChecked();
    F_FramePaletizar1->setVisible(paletiza);
    GrupoEntradaFisica->mostraPortaPallet(paletiza);
    // Read boxes go on pallets, and shipping pallets to the lot, only while the frame is shown.
    registro->RetornaPallet = nullptr;
    if (paletiza)
        registro->RetornaPallet = [this](double produto, double almoxarifado) -> QVariant {
            return F_FramePaletizar1->paletizacao.RetornaPallet(produto, almoxarifado, 0, idLote());
        };
    if (!paletiza)
        return;
    const QString impressora =
        contexto.qryParametroBalancaLeitor.asString(QStringLiteral("PORTA_IMPRESSORA_1")).trimmed();
    // findText gives -1 when the configured printer is not in the list; the combo then keeps its
    // selection.
    const int porta = GrupoEntradaFisica->cbPortaPallet->findText(impressora);
    if (porta >= 0)
        GrupoEntradaFisica->cbPortaPallet->setCurrentIndex(porta);
    TPaletizacao& paletizacao = F_FramePaletizar1->paletizacao;
    paletizacao.PrepararFrame(contexto.codigoEmpresa, contexto.sequencialProduto.toDouble(), 0, 1, idLote(),
                              QStringLiteral("R"));
    // Written directly because the combo may not have changed, or may not list this printer. The
    // configured port is thus in force until the operator picks another.
    paletizacao.porta_impressora = impressora;
}

double TF_DevolucaoEntradaFisicaDetalheProduto::idLote() const {
    return contexto.lote.asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO"));
}

void TF_DevolucaoEntradaFisicaDetalheProduto::CarregarGrfClick() {
    CarregaGRF(contexto.layoutsEtiquetas(), this);
}

// ---- keys, searches and focus

bool TF_DevolucaoEntradaFisicaDetalheProduto::FormKeyPress(QKeyEvent* event) {
    // Returning true means the key was used here. F3 has two meanings, and the search comes first:
    // in edtAlmoxarifado it clicks the search button if that is visible and enabled. Otherwise it
    // falls through and closes the pallet, provided the frame is shown and its button enabled.
    if (event->key() == Qt::Key_F3) {
        const QList<QPair<QWidget*, QToolButton*>> buscas = {
            {PanelCampos->EdtProduto, PanelCampos->btnProduto},
            {PanelCampos->Edit3, PanelCampos->btnMotivo},
            {PanelCampos->edtAlmoxarifado, PanelCampos->btnAlmoxarifado},
            {GrupoEntradaFisica->edtIdioma, GrupoEntradaFisica->btnIdioma}};
        for (const auto& [campo, botao] : buscas)
            if (campo->hasFocus() && botao->isVisible() && botao->isEnabled()) {
                botao->click();
                return true;
            }
    }
    if (event->key() == Qt::Key_F5 && PanelBalanca->isVisible() && PanelBalanca->B_Pesagem->isEnabled()) {
        PanelBalanca->B_Pesagem->click();
        return true;
    }
    if (F_FramePaletizar1->isVisible()) {
        const QList<QPair<int, QPushButton*>> teclas = {{Qt::Key_F3, F_FramePaletizar1->btnEncerrarPallet},
                                                        {Qt::Key_F7, F_FramePaletizar1->btnEnderecarPallet},
                                                        {Qt::Key_F8, F_FramePaletizar1->btnEtiquetaPallet}};
        for (const auto& [tecla, botao] : teclas)
            if (event->key() == tecla && botao->isEnabled()) {
                botao->click();
                // Closing a pallet changes what the grid shows about pallets, so it is refreshed;
                // the other two keys do not need this.
                if (tecla == Qt::Key_F3)
                    atualizaPallets();
                return true;
            }
    }
    // Without permission for manual codes, copy and paste are blocked in the reading field. Both
    // empty the clipboard, so a code copied elsewhere is gone after the first attempt, and paste
    // also tells the operator why. Typed keys are not stopped here and go on to the base form.
    if (PanelCodigoBarras->EdtCodBar->hasFocus() && !contexto.permissaoCodigoBarrasManual) {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->clear();
            return true;
        }
        if (event->matches(QKeySequence::Paste)) {
            QApplication::clipboard()->clear();
            norva::Dialogs::instance().information(
                tr("Atenção! Usuário sem permissão para Expedição Manual!!"));
            return true;
        }
    }
    return TF_DetailGrid5::FormKeyPress(event);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::foca(QWidget* campo) {
    // A field that cannot take the focus is passed over silently, so callers need not know what
    // the current mode hides or disables.
    if (campo->isEnabled() && campo->isVisible())
        campo->setFocus();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::habilita(QWidget* campo, bool habilitado) {
    campo->setEnabled(habilitado);
    // Enabled fields have the window colour, disabled ones the menu colour.
    campo->setBackgroundRole(habilitado ? QPalette::Base : QPalette::Button);
}
