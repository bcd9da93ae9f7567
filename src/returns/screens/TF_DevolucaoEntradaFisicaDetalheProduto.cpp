#include "TF_DevolucaoEntradaFisicaDetalheProduto.h"

#include "BotaoBusca.h"
#include "DestinoItemDelegate.h"
#include "TF_DevolucaoEntradaFisicaDetalhe.h"
#include "devices/Rotinas.h"
#include "devices/screens/U_SelecionarBalanca.h"
#include "framework/numedit/TNumEdit.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "labels/screens/TF_ImpressaoEtiquetaInternaGRF.h"
#include "pallets/screens/TF_FramePaletizar.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatasetModel.h"
#include "platform/database/DisplayFormat.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/widgets/ComPortSetupDialog.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldControls.h"
#include "platform/widgets/ModalLoop.h"
#include "platform/widgets/Sound.h"
#include "returns/CamposRecepcao.h"
#include "returns/ExclusaoItemDevolucao.h"
#include "returns/ModoRecepcao.h"
#include "returns/RecepcaoSql.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both printer-port lists offer the same ports, in this order.
const QStringList kPortasImpressora = {
    QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
    QStringLiteral("LPT3"), QStringLiteral("COM1"),  QStringLiteral("COM2"), QStringLiteral("COM3")};

// The grid's one editable column.
constexpr int kColunaDestino = 9;

template <typename W> W* nomeado(W* widget, const QString& nome) {
    widget->setObjectName(nome);
    return widget;
}

TNumEdit* numero(const QString& nome, int decimais, QWidget* parent) {
    auto* n = nomeado(new TNumEdit(parent), nome);
    n->SetDecimals(decimais);
    n->SetShowSeparator(decimais > 0);
    return n;
}

norva::DBDateEdit* campoData(const QString& nome, QWidget* parent) {
    auto* d = nomeado(new norva::DBDateEdit(parent), nome);
    d->setDateOrNull(QDate());
    return d;
}

void semMenuDeContexto(QWidget* campo) {
    campo->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace

TF_DevolucaoEntradaFisicaDetalheProduto::TF_DevolucaoEntradaFisicaDetalheProduto(
    TF_DevolucaoEntradaFisicaDetalhe* cabecalho)
    : TF_DetailGrid5(cabecalho), Q_ItemLoteDevolucao(new norva::Dataset(norva::kDataBase, this)),
      DS_ItemLoteDevolucao(new norva::DatasetModel(Q_ItemLoteDevolucao, this)),
      Q_Destino(new norva::Dataset(norva::kDataBase, this)), m_cabecalho(cabecalho) {
    setObjectName(QStringLiteral("F_DevolucaoEntradaFisicaDetalheProduto"));
    setWindowFlag(Qt::Window);
    resize(1180, 760);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    montaBarra();
    montaDados();
    montaPainelBalanca();
    montaGrade();
    ligaCampos();
    montaLeitura();
    retranslateUi();
}

TF_DevolucaoEntradaFisicaDetalheProduto::~TF_DevolucaoEntradaFisicaDetalheProduto() = default;

// ---- building the screen

void TF_DevolucaoEntradaFisicaDetalheProduto::montaBarra() {
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    AdicionaDivisor();
    B_Balanca = AdicionaBotao(QStringLiteral("B_Balanca"), [this] { BalancaClick(); });
    B_Scanner = AdicionaBotao(QStringLiteral("B_Scanner"), [this] { ScannerClick(); });
    B_CarregarGrf = AdicionaBotao(QStringLiteral("B_CarregarGrf"), [this] { CarregarGrfClick(); });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::montaDados() {
    PanelDados = nomeado(new QWidget(ClientArea), QStringLiteral("PanelDados"));
    auto* grade = new QGridLayout(PanelDados);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(3);
    // Column 0 the labels, 1 the report item's values, 2.. the entry fields.
    norva::Dataset* itemBoletim = m_cabecalho->Q_boletim_ocorrencia_dev_item;
    const QStringList rotulos = {
        QStringLiteral("lblProduto"),      QStringLiteral("lblSif"),          QStringLiteral("lblMotivo"),
        QStringLiteral("lblDestino"),      QStringLiteral("lblPeso"),         QStringLiteral("lblQuantidade"),
        QStringLiteral("lblNumeroCaixa"),  QStringLiteral("lblDataProducao"), QStringLiteral("lblDataAbate"),
        QStringLiteral("lblDataValidade"), QStringLiteral("lblAlmoxarifado")};
    const QStringList valoresBoletim = {QStringLiteral("DESC_PRODUTO"),
                                        QStringLiteral("CODIGO_SIF"),
                                        QStringLiteral("DESCRICAO_MOTIVO"),
                                        QString(),
                                        QStringLiteral("PESO"),
                                        QStringLiteral("QUANTIDADE"),
                                        QStringLiteral("NUMERO_CAIXA"),
                                        QStringLiteral("DATA_PRODUCAO"),
                                        QStringLiteral("DATA_ABATE"),
                                        QStringLiteral("DATA_VALIDADE"),
                                        QString()};
    auto* titulo = nomeado(new QLabel(PanelDados), QStringLiteral("lblBoletimOcorrencia"));
    m_rotulos.append(titulo);
    grade->addWidget(titulo, 0, 1);
    for (int i = 0; i < rotulos.size(); ++i) {
        auto* rotulo = nomeado(new QLabel(PanelDados), rotulos[i]);
        m_rotulos.append(rotulo);
        grade->addWidget(rotulo, i + 1, 0);
        QWidget* valor = new QWidget(PanelDados);
        auto* valores = new QHBoxLayout(valor);
        valores->setContentsMargins(0, 0, 0, 0);
        // The product shows its code beside its description.
        const QStringList campos = i == 0 ? QStringList{QStringLiteral("CODIGO_PRODUTO"), valoresBoletim[i]}
                                          : QStringList{valoresBoletim[i]};
        for (const QString& campo : campos) {
            if (campo.isEmpty())
                continue;
            auto* e = new norva::DBEdit(valor);
            e->setObjectName(QStringLiteral("txtBoletim_") + campo);
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->link().bind(itemBoletim, campo);
            valores->addWidget(e, campo == QStringLiteral("CODIGO_PRODUTO") ? 1 : 3);
        }
        valor->setObjectName(QStringLiteral("txtBoletim") + QString::number(i));
        grade->addWidget(valor, i + 1, 1);
        if (i == 8)
            m_linhaDataAbate = {rotulo, valor};
        else if (i == 9)
            m_linhaDataValidade = {rotulo, valor};
        else if (i == 10)
            lblRotuloAlmoxarifado = rotulo;
    }
    grade->setColumnStretch(1, 2);
    grade->setColumnStretch(2, 3);
    montaEntrada(grade);
    montaOpcoes(grade);
    ClientArea->layout()->addWidget(PanelDados);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::montaEntrada(QGridLayout* grade) {
    QWidget* pai = PanelDados;
    // Each entry row: the fields at their natural width, a description taking the rest.
    const auto linha = [&](int i, std::initializer_list<QWidget*> campos) {
        auto* caixa = new QHBoxLayout();
        for (QWidget* campo : campos) {
            const bool descricao = qobject_cast<QLabel*>(campo) || qobject_cast<QComboBox*>(campo);
            if (!descricao && !qobject_cast<QToolButton*>(campo))
                campo->setFixedWidth(150);
            caixa->addWidget(campo, descricao ? 1 : 0);
        }
        caixa->addStretch(0);
        grade->addLayout(caixa, i + 1, 2);
    };
    EdtProduto = nomeado(new norva::DBEdit(pai), QStringLiteral("EdtProduto"));
    btnProduto = botaoBusca(QStringLiteral("btnProduto"), pai);
    linha(0, {EdtProduto, btnProduto});
    Edit2 = nomeado(new norva::DBEdit(pai), QStringLiteral("Edit2"));
    linha(1, {Edit2});
    Edit3 = nomeado(new norva::DBEdit(pai), QStringLiteral("Edit3"));
    btnMotivo = botaoBusca(QStringLiteral("btnMotivo"), pai);
    lblMotivo = nomeado(new QLabel(QStringLiteral("-"), pai), QStringLiteral("lblDescricaoMotivo"));
    linha(2, {Edit3, btnMotivo, lblMotivo});
    DBLookupComboBox1 = nomeado(new norva::DBLookupCombo(pai), QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setLookup(Q_Destino, QStringLiteral("Código"), QStringLiteral("Descrição"));
    linha(3, {DBLookupComboBox1});
    NumEdit2 = numero(QStringLiteral("NumEdit2"), 3, pai);
    NumEdit4 = numero(QStringLiteral("NumEdit4"), 3, pai);
    NumEdit2->setReadOnly(true);
    linha(4, {NumEdit2, NumEdit4});
    NumEdit3 = numero(QStringLiteral("NumEdit3"), 0, pai);
    NumEdit5 = numero(QStringLiteral("NumEdit5"), 0, pai);
    NumEdit3->setReadOnly(true);
    linha(5, {NumEdit3, NumEdit5});
    Edit1 = nomeado(new norva::DBEdit(pai), QStringLiteral("Edit1"));
    semMenuDeContexto(Edit1);
    linha(6, {Edit1});
    cxDateEdit1 = campoData(QStringLiteral("cxDateEdit1"), pai);
    linha(7, {cxDateEdit1});
    edtDataAbate = campoData(QStringLiteral("edtDataAbate"), pai);
    linha(8, {edtDataAbate});
    m_linhaDataAbate.append(edtDataAbate);
    edtDataValidade = campoData(QStringLiteral("edtDataValidade"), pai);
    linha(9, {edtDataValidade});
    m_linhaDataValidade.append(edtDataValidade);
    edtAlmoxarifado = nomeado(new norva::DBEdit(pai), QStringLiteral("edtAlmoxarifado"));
    btnAlmoxarifado = botaoBusca(QStringLiteral("btnAlmoxarifado"), pai);
    lblAlmoxarifado = nomeado(new QLabel(pai), QStringLiteral("lblNomeAlmoxarifado"));
    linha(10, {edtAlmoxarifado, btnAlmoxarifado, lblAlmoxarifado});

    QWidget* ordem[] = {EdtProduto,     Edit2,    Edit3, DBLookupComboBox1, NumEdit2,     NumEdit4,
                        NumEdit3,       NumEdit5, Edit1, cxDateEdit1,       edtDataAbate, edtDataValidade,
                        edtAlmoxarifado};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::montaOpcoes(QGridLayout* grade) {
    auto* grupo = nomeado(new QGroupBox(PanelDados), QStringLiteral("GrupoEntradaFisica"));
    auto* opcoes = new QGridLayout(grupo);
    RG_FormaEntrada = new QButtonGroup(this);
    auto* modos = new QHBoxLayout();
    for (const auto& [nome, valor] :
         {std::pair{"rbEtiqueta", ModoRecepcao::Etiqueta}, std::pair{"rbBalanca", ModoRecepcao::Balanca},
          std::pair{"rbManual", ModoRecepcao::Manual}}) {
        auto* botao = nomeado(new QRadioButton(grupo), QLatin1String(nome));
        RG_FormaEntrada->addButton(botao, valor);
        m_modos.append(botao);
        modos->addWidget(botao);
    }
    opcoes->addLayout(modos, 0, 0, 1, 4);
    chkPaletizar = nomeado(new QCheckBox(grupo), QStringLiteral("chkPaletizar"));
    lblPortaPallet = nomeado(new QLabel(grupo), QStringLiteral("lblPortaPallet"));
    cbPortaPallet = nomeado(new QComboBox(grupo), QStringLiteral("cbPortaPallet"));
    cbPortaPallet->addItems(kPortasImpressora);
    opcoes->addWidget(chkPaletizar, 1, 0);
    opcoes->addWidget(lblPortaPallet, 1, 1);
    opcoes->addWidget(cbPortaPallet, 1, 2);
    chkImprimirEtiqueta = nomeado(new QCheckBox(grupo), QStringLiteral("chkImprimirEtiqueta"));
    opcoes->addWidget(chkImprimirEtiqueta, 2, 0);
    auto* rotuloIdioma = nomeado(new QLabel(grupo), QStringLiteral("lblIdiomaRotulo"));
    m_rotulos.append(rotuloIdioma);
    edtIdioma = nomeado(new norva::DBEdit(grupo), QStringLiteral("edtIdioma"));
    edtIdioma->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtIdioma));
    edtIdioma->setMaximumWidth(60);
    btnIdioma = botaoBusca(QStringLiteral("btnIdioma"), grupo);
    lblIdioma = nomeado(new QLabel(QStringLiteral("< Nenhum >"), grupo), QStringLiteral("lblIdioma"));
    auto* idioma = new QHBoxLayout();
    idioma->addWidget(rotuloIdioma);
    idioma->addWidget(edtIdioma);
    idioma->addWidget(btnIdioma);
    idioma->addWidget(lblIdioma, 1);
    opcoes->addLayout(idioma, 3, 0, 1, 4);
    auto* rotuloPorta = nomeado(new QLabel(grupo), QStringLiteral("lblPortaImpressora"));
    m_rotulos.append(rotuloPorta);
    cbPortaImpressora = nomeado(new QComboBox(grupo), QStringLiteral("cbPortaImpressora"));
    cbPortaImpressora->addItems(kPortasImpressora);
    opcoes->addWidget(rotuloPorta, 4, 0);
    opcoes->addWidget(cbPortaImpressora, 4, 1);
    opcoes->setRowStretch(5, 1);
    grade->addWidget(grupo, 0, 3, 12, 1);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::montaPainelBalanca() {
    PanelBalanca = nomeado(new QWidget(ClientArea), QStringLiteral("PanelBalanca"));
    auto* linha = new QHBoxLayout(PanelBalanca);
    QFont grande = font();
    grande.setPointSize(26);
    grande.setBold(true);
    const auto mostrador = [&](const QString& nome) {
        auto* l = nomeado(new QLabel(QStringLiteral("0,000"), PanelBalanca), nome);
        l->setFont(grande);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(180);
        l->setFrameShape(QFrame::Panel);
        return l;
    };
    lblPesoBruto = mostrador(QStringLiteral("lblPesoBruto"));
    lblTara = mostrador(QStringLiteral("lblTara"));
    lblLiquido = mostrador(QStringLiteral("lblLiquido"));
    for (auto [nome, mostra] :
         {std::pair{"lblTituloBruto", lblPesoBruto}, std::pair{"lblTituloTara", lblTara},
          std::pair{"lblTituloLiquido", lblLiquido}}) {
        auto* coluna = new QVBoxLayout();
        auto* titulo = nomeado(new QLabel(PanelBalanca), QLatin1String(nome));
        m_rotulos.append(titulo);
        coluna->addWidget(titulo);
        coluna->addWidget(mostra);
        linha->addLayout(coluna);
    }
    auto* comandos = new QGridLayout();
    edtTara = numero(QStringLiteral("edtTara"), 3, PanelBalanca);
    B_Pesagem = nomeado(new QToolButton(PanelBalanca), QStringLiteral("B_Pesagem"));
    B_Pesagem->setEnabled(false);
    lblAguardandoPesagem = nomeado(new QLabel(PanelBalanca), QStringLiteral("lblAguardandoPesagem"));
    lblAguardandoPesagem->setVisible(false);
    chkPesagemAutomatica = nomeado(new QCheckBox(PanelBalanca), QStringLiteral("chkPesagemAutomatica"));
    chkGancheira = nomeado(new QCheckBox(PanelBalanca), QStringLiteral("chkGancheira"));
    spnGancheira = nomeado(new QSpinBox(PanelBalanca), QStringLiteral("spnGancheira"));
    spnGancheira->setRange(1, 9999);
    spnGancheira->setEnabled(false);
    comandos->addWidget(edtTara, 0, 0);
    comandos->addWidget(B_Pesagem, 0, 1);
    comandos->addWidget(lblAguardandoPesagem, 1, 0, 1, 2);
    comandos->addWidget(chkPesagemAutomatica, 2, 0);
    comandos->addWidget(chkGancheira, 3, 0);
    comandos->addWidget(spnGancheira, 3, 1);
    lblSituacaoBalanca = nomeado(new QLabel(PanelBalanca), QStringLiteral("lblSituacaoBalanca"));
    lblSituacaoBalanca->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    comandos->addWidget(lblSituacaoBalanca, 4, 0, 1, 2);
    linha->addLayout(comandos);
    linha->addStretch(1);
    ClientArea->layout()->addWidget(PanelBalanca);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::montaGrade() {
    PanelCodigoBarras = nomeado(new QWidget(ClientArea), QStringLiteral("PanelCodigoBarras"));
    auto* codigo = new QHBoxLayout(PanelCodigoBarras);
    codigo->setContentsMargins(0, 0, 0, 0);
    auto* rotuloCodigo = nomeado(new QLabel(PanelCodigoBarras), QStringLiteral("lblCodBar"));
    m_rotulos.append(rotuloCodigo);
    EdtCodBar = nomeado(new norva::DBEdit(PanelCodigoBarras), QStringLiteral("EdtCodBar"));
    semMenuDeContexto(EdtCodBar);
    chkEtiqPallet = nomeado(new QCheckBox(PanelCodigoBarras), QStringLiteral("chkEtiqPallet"));
    codigo->addWidget(rotuloCodigo);
    codigo->addWidget(EdtCodBar, 1);
    codigo->addWidget(chkEtiqPallet);
    ClientArea->layout()->addWidget(PanelCodigoBarras);

    auto* baixo = new QHBoxLayout();
    GrupoGrade = nomeado(new QGroupBox(ClientArea), QStringLiteral("GrupoGrade"));
    auto* dentro = new QHBoxLayout(GrupoGrade);
    Q_ItemLoteDevolucao->setSql(RecepcaoSql::ItensLoteDevolucao());
    Q_ItemLoteDevolucao->updateObject() = RecepcaoSql::GravacaoItens();
    Q_ItemLoteDevolucao->afterOpen = [](norva::Dataset& itens) {
        itens.setDisplayFormat(QStringLiteral("PESO"), QStringLiteral(",0.000"));
    };
    Q_ItemLoteDevolucao->afterScroll = [this](norva::Dataset&) { moveuNaGrade(); };
    cxGrid1 = nomeado(new norva::DBGrid(GrupoGrade), QStringLiteral("cxGrid1"));
    cxGrid1->setModel(DS_ItemLoteDevolucao);
    cxGrid1->setFooter(QStringLiteral("PESO"), norva::DBGrid::FooterKind::Sum, QStringLiteral("0.000"));
    cxGrid1->setFooter(QStringLiteral("QUANTIDADE"), norva::DBGrid::FooterKind::Sum);
    cxGrid1->view()->setItemDelegateForColumn(
        kColunaDestino, new DestinoItemDelegate(DBLookupComboBox1, DS_ItemLoteDevolucao, cxGrid1->view()));
    connect(cxGrid1, &norva::DBGrid::titleClicked, this, [this](int) {
        if (!m_filtrosAtivos)
            norva::Dialogs::instance().information(QStringLiteral(
                "Atenção! Filtros Dinâmicos Desabilitados, clique com o botão direito do mouse "
                "para ativá-lo!"));
    });
    B_ExcluiItem = nomeado(new QToolButton(GrupoGrade), QStringLiteral("B_ExcluiItem"));
    B_ExcluiItem->setText(QStringLiteral("-"));
    norva::connectGuarded(B_ExcluiItem, &QToolButton::clicked, this, [this] { ExcluiItem(); });
    auto* menuGrade = new QMenu(this);
    QAction* ativaFiltros = menuGrade->addAction(tr("A&tivar Filtros"));
    ativaFiltros->setObjectName(QStringLiteral("AtivarFiltros"));
    connect(ativaFiltros, &QAction::triggered, this, [this] {
        Q_ItemLoteDevolucao->first();
        Q_ItemLoteDevolucao->last();
        HabilitaFiltrosGrade(true);
    });
    QAction* exclui = menuGrade->addAction(tr("&Exclui"));
    connect(exclui, &QAction::triggered, B_ExcluiItem, &QToolButton::click);
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this,
            [this, menuGrade](const QPoint& onde) {
                menuGrade->popup(cxGrid1->view()->viewport()->mapToGlobal(onde));
            });
    dentro->addWidget(cxGrid1, 1);
    dentro->addWidget(B_ExcluiItem, 0, Qt::AlignTop);
    baixo->addWidget(GrupoGrade, 1);
    F_FramePaletizar1 = nomeado(new TF_FramePaletizar(ClientArea), QStringLiteral("F_FramePaletizar1"));
    F_FramePaletizar1->setVisible(false);
    connect(F_FramePaletizar1, &TF_FramePaletizar::palletEncerrado, this,
            [this] { norva::guarded([this] { atualizaPallets(); }); });
    connect(cbPortaPallet, &QComboBox::currentTextChanged, this,
            [this](const QString& porta) { F_FramePaletizar1->paletizacao.porta_impressora = porta; });
    baixo->addWidget(F_FramePaletizar1);
    static_cast<QVBoxLayout*>(ClientArea->layout())->addLayout(baixo, 1);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::ligaCampos() {
    connect(RG_FormaEntrada, &QButtonGroup::idClicked, this,
            [this](int id) { norva::guarded([this, id] { FormaEntradaClick(QChar(char16_t(id))); }); });
    norva::connectGuarded(chkPaletizar, &QCheckBox::clicked, this, [this] { PaletizarClick(); });
    norva::connectGuarded(chkImprimirEtiqueta, &QCheckBox::clicked, this,
                          [this] { ImprimirEtiquetaClick(); });
    norva::connectGuarded(chkGancheira, &QCheckBox::toggled, this, [this](bool marcada) {
        spnGancheira->setEnabled(marcada && chkGancheira->isEnabled());
    });
    norva::connectGuarded(B_Pesagem, &QToolButton::clicked, this, [this] { pesagem->B_PesagemClick(); });
    EdtProduto->link().onExit = [this] { SaiProduto(); };
    Edit3->link().onExit = [this] { SaiMotivo(); };
    edtAlmoxarifado->link().onExit = [this] { SaiAlmoxarifado(); };
    edtIdioma->link().onExit = [this] { SaiIdioma(); };
    Edit1->link().onExit = [this] { SaiCaixa(); };
    Edit2->link().onExit = [this] { SaiSifOuDataProducao(); };
    cxDateEdit1->link().onExit = [this] { SaiSifOuDataProducao(); };
    edtDataAbate->link().onExit = [this] { SaiDataAbate(); };
    edtDataValidade->link().onExit = [this] { SaiDataValidade(); };
    for (TNumEdit* quantidade : {NumEdit3, NumEdit5})
        norva::connectGuarded(quantidade, &TNumEdit::exited, this, [this] { SaiQuantidade(); });

    const auto busca = [this](QToolButton* botao, std::function<void()> acao) {
        norva::connectGuarded(botao, &QToolButton::clicked, this, std::move(acao));
    };
    busca(btnProduto, [this] {
        pesquisa(EdtProduto,
                 RecepcaoSql::PesquisaProdutoCarneComOsso(
                     contexto.itemBoletim.asInteger(QStringLiteral("ROMANEIO_COMPOSICAO")) == 1,
                     contexto.itemBoletim.asInteger(QStringLiteral("SEQUENCIAL_PRODUTO_ORIGINAL"))),
                 1, 2, 1, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiProduto);
    });
    busca(btnMotivo, [this] {
        pesquisa(Edit3, RecepcaoSql::PesquisaMotivo(), 1, 2, 1,
                 &TF_DevolucaoEntradaFisicaDetalheProduto::SaiMotivo);
    });
    busca(btnAlmoxarifado, [this] {
        QString sql = RecepcaoSql::PesquisaAlmoxarifado();
        sql.replace(QStringLiteral(":CODIGO_EMPRESA"), QString::number(contexto.codigoEmpresaBoletim));
        pesquisa(edtAlmoxarifado, sql, 3, 1, 1, &TF_DevolucaoEntradaFisicaDetalheProduto::SaiAlmoxarifado);
    });
    busca(btnIdioma, [this] {
        pesquisa(edtIdioma, RecepcaoSql::PesquisaIdioma(), 2, 1, 1,
                 &TF_DevolucaoEntradaFisicaDetalheProduto::SaiIdioma);
    });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    if (m_rotulos.isEmpty())
        return;
    setWindowTitle(titulo());
    const QStringList textos = {tr("Boletim de Ocorrência"),
                                tr("Produto"),
                                tr("SIF"),
                                tr("Motivo"),
                                tr("Destino"),
                                tr("Peso"),
                                tr("Quantidade"),
                                tr("No. Caixa"),
                                tr("Data Produção"),
                                tr("Data Abate"),
                                tr("Data Validade"),
                                tr("Almoxarifado"),
                                tr("Idioma"),
                                tr("Porta Impressora"),
                                tr("Peso Bruto"),
                                tr("Tara"),
                                tr("Líquido"),
                                tr("CodBar")};
    for (int i = 0; i < m_rotulos.size() && i < textos.size(); ++i)
        m_rotulos[i]->setText(textos[i]);
    B_Balanca->setText(tr("Balança"));
    B_Scanner->setText(tr("Scanner"));
    B_CarregarGrf->setText(tr("&Carregar GRF"));
    for (QToolButton* botao : {B_Balanca, B_Scanner, B_CarregarGrf})
        AjustaLarguraBotao(botao);
    PanelDados->findChild<QGroupBox*>(QStringLiteral("GrupoEntradaFisica"))
        ->setTitle(tr("Devolução - Entrada Física"));
    m_modos[0]->setText(tr("Etiqueta"));
    m_modos[1]->setText(tr("Balança"));
    m_modos[2]->setText(tr("Manual"));
    chkPaletizar->setText(tr("Paletizar"));
    lblPortaPallet->setText(tr("Porta Impressora"));
    chkImprimirEtiqueta->setText(tr("Imprimir Etiqueta"));
    NumEdit5->setToolTip(tr("Quantidade Peças"));
    B_Pesagem->setText(tr("F5 - &Confirma"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem..."));
    chkPesagemAutomatica->setText(tr("Pesagem Automática"));
    chkGancheira->setText(tr("Gancheira"));
    chkEtiqPallet->setText(tr("Etiq. Pallet"));
    // Hints are Portuguese in every language.
    B_ExcluiItem->setToolTip(QStringLiteral("Exclui Item"));
    GrupoGrade->setTitle(tr(ModoRecepcao::EstadoDoModo(FormaEntrada(), contexto).tituloGrade));
    DS_ItemLoteDevolucao->setColumns({
        {QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO"), tr("Código"), 60},
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 60},
        {QStringLiteral("DESC_PRODUTO"), tr("Descrição"), 200},
        {QStringLiteral("PESO"), tr("Peso"), 70},
        {QStringLiteral("QUANTIDADE"), tr("Qtde"), 50},
        {QStringLiteral("NUMERO_CAIXA"), tr("No. Caixa"), 100},
        {QStringLiteral("CODIGO_SIF"), tr("SIF"), 50},
        {QStringLiteral("DESCRICAO_DATA_PRODUCAO"), tr("Produção"), 80},
        {QStringLiteral("DESC_FORMA_ENTRADA"), tr("Forma Entrada"), 90},
        {QStringLiteral("DESC_DESTINO"), tr("Destino"), 140, true, true},
    });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::montaLeitura() {
    ComPort1 = new norva::ComPort(QStringLiteral("ComPort1"), this);
    ComDataPacket1 = new norva::ComDataPacket(this);
    ComDataPacket1->setComPort(ComPort1);
    connect(ComDataPacket1, &norva::ComDataPacket::packet, this, [this](const QString& codigo) {
        if (filaLeitura)
            filaLeitura->Recebe(codigo);
    });
    EdtCodBar->link().onExit = [this] { SaiCodBar(); };
    TimerLeitorUSB = new QTimer(this);
    TimerLeitorUSB->setSingleShot(true);
    TimerLeitorUSB->setInterval(620);
    connect(TimerLeitorUSB, &QTimer::timeout, this, [this] {
        EdtCodBar->clear();
        Edit1->clear();
    });
    EdtCodBar->installEventFilter(this);
    Edit1->installEventFilter(this);
}

bool TF_DevolucaoEntradaFisicaDetalheProduto::eventFilter(QObject* watched, QEvent* event) {
    // A person types slower than a scanner: without manual permission a code must be complete within
    // 620 ms of its first key.
    if (event->type() == QEvent::KeyPress && (watched == EdtCodBar || watched == Edit1) &&
        !contexto.permissaoCodigoBarrasManual && !TimerLeitorUSB->isActive())
        TimerLeitorUSB->start();
    return TF_DetailGrid5::eventFilter(watched, event);
}

CamposLeitura TF_DevolucaoEntradaFisicaDetalheProduto::camposLeitura() const {
    CamposLeitura c;
    c.item = itemDigitado();
    c.codigoProduto = EdtProduto->text();
    c.etiquetaPallet = chkEtiqPallet->isChecked();
    c.portaPallet = cbPortaPallet->currentText();
    c.gancheira = chkGancheira->isChecked();
    c.pecasGancheira = spnGancheira->value();
    c.taraBalanca = edtTara->GetValue();
    return c;
}

void TF_DevolucaoEntradaFisicaDetalheProduto::ligaPesagem() {
    PesagemRecepcao* p = pesagem.get();
    connect(p, &PesagemRecepcao::pesoLido, this, [this](double bruto, double tara, double liquido) {
        const QLocale& local = norva::plantLocale();
        lblPesoBruto->setText(local.toString(bruto, 'f', 3));
        lblTara->setText(local.toString(tara, 'f', 3));
        lblLiquido->setText(local.toString(liquido, 'f', 3));
    });
    connect(p, &PesagemRecepcao::confirmaHabilitadoMudou, B_Pesagem, &QWidget::setEnabled);
    connect(p, &PesagemRecepcao::aguardandoPesagem, lblAguardandoPesagem, &QWidget::setVisible);
    connect(p, &PesagemRecepcao::situacaoBalanca, lblSituacaoBalanca, &QLabel::setText);
    connect(p, &PesagemRecepcao::focaTara, this, [this] { foca(edtTara); });
    connect(p, &PesagemRecepcao::focaProduto, this, [this] { foca(EdtProduto); });
    connect(p, &PesagemRecepcao::entradasLimpas, this, [this] {
        NumEdit4->SetValue(0);
        NumEdit5->SetValue(0);
        cxDateEdit1->setDateOrNull(QDate());
        Edit1->clear();
        m_taras = {};
    });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::BalancaClick() {
    TF_SelecionarBalanca escolha(this);
    escolha.setarParametros(int(contexto.codigoEmpresa), nomeTerminal,
                            pesagem->parametroPeriferico.id_parametro_balanca_item.toInt());
    norva::showModal(&escolha);
    if (escolha.balancaSelecionada())
        pesagem->TrocaBalanca(escolha.parametroPeriferico());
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
    ComDataPacket1->setStopString(QStringLiteral("\r\n"));
    ComDataPacket1->setIncludeStrings(false);
    if (AbrePortaLeitor(ComPort1, ComDataPacket1, contexto.parametroPeriferico))
        GravaConfiguracaoPorta(ComPort1, QString(), QStringLiteral("PORT_LEITOR.INI"));
}

void TF_DevolucaoEntradaFisicaDetalheProduto::LiberaLeituraPorta() {
    if (contexto.parametroPeriferico.TipoLeitor != QStringLiteral("S"))
        return;
    try {
        if (!ComPort1->connected())
            ComPort1->open();
        ComPort1->clearBuffer(true, true);
    } catch (const std::exception&) {
        // The reader comes back with the next code; the operator sees it does not read.
    }
}

void TF_DevolucaoEntradaFisicaDetalheProduto::setaFocoAposLeitura() {
    if (FormaEntrada() == ModoRecepcao::Etiqueta &&
        contexto.parametroPeriferico.TipoLeitor == QStringLiteral("L") && PanelCodigoBarras->isVisible() &&
        EdtCodBar->isEnabled())
        EdtCodBar->setFocus();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiCodBar() {
    const QString codigo = EdtCodBar->text();
    if (codigo.trimmed().isEmpty())
        return;
    EdtCodBar->clear();
    filaLeitura->Recebe(codigo);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::itemLido() {
    abreItens();
    NumEdit2->SetValue(registro->totalPeso);
    NumEdit3->SetValue(registro->totalQuantidade);
    if (F_FramePaletizar1->isVisible())
        F_FramePaletizar1->paletizacao.EncerraPalletCompleto(contexto.sequencialProduto.toDouble(), idLote(),
                                                             cbPortaPallet->currentText());
}

// ---- showing and closing

QString TF_DevolucaoEntradaFisicaDetalheProduto::titulo() const {
    return tr("Detalhe Entrada Física de Devoluções") + QStringLiteral(" - ") + tr("Estação de Trabalho: ") +
           nomeTerminal;
}

void TF_DevolucaoEntradaFisicaDetalheProduto::FormShow() {
    TF_DetailGrid5::FormShow();
    HabilitaFiltrosGrade(false);
    nomeTerminal = RetornaNomeEstacao();
    setWindowTitle(titulo());
    m_somOk = QDir(InstallationSettings().soundFolder()).filePath(QStringLiteral("Ok.wav"));
    m_somHabilitado = QFileInfo::exists(m_somOk);

    norva::Dataset* lote = m_cabecalho->MainTable;
    norva::Dataset* item = m_cabecalho->Q_boletim_ocorrencia_dev_item;
    contexto.Carrega(RetornaEmpresa().toDouble(), lote->asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO")),
                     item->asFloat(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM")), nomeTerminal);
    registro = std::make_unique<RegistroItemDevolucao>(contexto);
    registro->focaCampo = [this](CampoRecepcao campo) { focaCampo(campo); };
    registro->SinalizaSucesso = [this] { norva::playSoundOrBeep(m_somHabilitado ? m_somOk : QString()); };
    antena.SinalizaSucesso = registro->SinalizaSucesso;
    resumoDestinos = std::make_unique<ResumoDestinos>(contexto);
    registro->itemRegistrado = [this](const ItemRegistrado&) { itemLido(); };
    leitura = std::make_unique<LeituraEtiqueta>(contexto, *registro);
    leitura->campos = [this] { return camposLeitura(); };
    leitura->PausaLeituraPorta = [this] { LiberaLeituraPorta(); };
    leitura->LiberaLeituraPorta = [this] { LiberaLeituraPorta(); };
    leitura->setaFocoAposLeitura = [this] { setaFocoAposLeitura(); };
    leitura->desligaFiltrosGrade = [this] {
        if (m_filtrosAtivos)
            HabilitaFiltrosGrade(false);
    };
    leitura->esvaziaProduto = [this] { EdtProduto->clear(); };
    leitura->RetornaPallet = [this](double produto, const QString& almoxarifado) -> QVariant {
        if (!F_FramePaletizar1->isVisible())
            return {};
        return F_FramePaletizar1->paletizacao.RetornaPallet(produto, almoxarifado.toDouble(), 0, idLote());
    };
    pesagem = std::make_unique<PesagemRecepcao>(contexto, *registro, *leitura);
    pesagem->campos = [this] { return camposLeitura(); };
    pesagem->pesagemAutomatica = [this] { return chkPesagemAutomatica->isChecked(); };
    ligaPesagem();
    filaLeitura = std::make_unique<FilaLeitura>(
        [this](const QString& codigo) { leitura->ComDataPacket1Packet(codigo); });
    SetarConfiguracaoLeitor();
    pesagem->SetarConfiguracaoBalanca();

    const bool aberto = !contexto.loteEncerrado();
    for (QWidget* area : {PanelDados, PanelCodigoBarras, PanelBalanca, static_cast<QWidget*>(B_ExcluiItem)})
        area->setEnabled(aberto);
    for (QAction* acao : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1})
        acao->setEnabled(aberto);
    if (!aberto)
        FirstTabField = nullptr;

    abreItens();
    antena.Abre(contexto);
    vinculaTags();
    Edit2->clear();
    Edit3->clear();
    Edit1->clear();
    cxDateEdit1->setDateOrNull(QDate());
    for (TNumEdit* n : {NumEdit2, NumEdit3, NumEdit4, NumEdit5})
        n->SetValue(0);
    registro->totalPeso = 0;
    registro->totalQuantidade = 0;

    Q_Destino->close();
    Q_Destino->setSql(contexto.Q_Destino.text());
    Q_Destino->setParam(QStringLiteral("EMP1"), contexto.codigoEmpresa);
    Q_Destino->open();
    if (!Q_Destino->isEmpty())
        DBLookupComboBox1->setCurrentIndex(0);

    const QChar modo = ModoRecepcao::ModoInicial(contexto);
    RG_FormaEntrada->button(modo.unicode())->setChecked(true);
    aplicaModo(modo);

    EdtProduto->setText(contexto.itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO")));
    const bool carneComOsso = !contexto.v_produtoCarneComOsso.isNull();
    const bool composicao = contexto.itemBoletim.asInteger(QStringLiteral("ROMANEIO_COMPOSICAO")) == 1;
    for (QWidget* campo : {static_cast<QWidget*>(EdtProduto), static_cast<QWidget*>(btnProduto)}) {
        campo->setVisible(carneComOsso);
        habilita(campo, carneComOsso && composicao);
    }
    if (!contexto.almoxarifadoPadrao.isEmpty()) {
        edtAlmoxarifado->setText(contexto.almoxarifadoPadrao);
        lblAlmoxarifado->setText(contexto.nomeAlmoxarifadoPadrao);
    }
    // Rows of dates the plant does not use disappear; the warehouse row below them moves up.
    for (QWidget* w : m_linhaDataAbate)
        w->setVisible(contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_ABATE_RECEPCAO")));
    for (QWidget* w : m_linhaDataValidade)
        w->setVisible(contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO")));
    chkEtiqPallet->setVisible(modo == ModoRecepcao::Etiqueta);
    const bool confirmaMotivo = contexto.itemBoletim.asInteger(QStringLiteral("CONFIRMAR_MOTIVO")) == 1;
    if (!confirmaMotivo) {
        Edit3->setText(contexto.itemBoletim.asString(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")));
        SaiMotivo();
    }
    Edit3->setEnabled(confirmaMotivo);
    btnMotivo->setEnabled(confirmaMotivo);
    norva::guarded([this] { PaletizarClick(); });
    if (aberto)
        foca(Edit2);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::FormClose(bool& podeFechar) {
    TF_DetailGrid5::FormClose(podeFechar);
    if (!podeFechar)
        return;
    FechaPorta(ComPort1);
    pesagem->Fecha();
    antena.Fecha();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::vinculaTags() {
    registro->AssociaTagItem = nullptr;
    if (antena.vinculaItens())
        registro->AssociaTagItem = [this](double idItem) { antena.AssociaTagItem(idItem); };
}

// ---- modes and options

QChar TF_DevolucaoEntradaFisicaDetalheProduto::FormaEntrada() const {
    const int id = RG_FormaEntrada->checkedId();
    return id < 0 ? QChar(ModoRecepcao::Etiqueta) : QChar(char16_t(id));
}

void TF_DevolucaoEntradaFisicaDetalheProduto::FormaEntradaClick(QChar pedido) {
    const QChar modo = ModoRecepcao::RestringeModo(pedido, contexto);
    RG_FormaEntrada->button(modo.unicode())->setChecked(true);
    if (modo != pedido)
        m_modos[modo == ModoRecepcao::Etiqueta ? 0 : 1]->setFocus();
    aplicaModo(modo);
    chkImprimirEtiqueta->setEnabled(modo != ModoRecepcao::Etiqueta);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::aplicaModo(QChar modo) {
    const ModoRecepcao::Estado e = ModoRecepcao::EstadoDoModo(modo, contexto);
    chkPesagemAutomatica->setEnabled(e.pesagemAutomaticaHabilitada);
    PanelCodigoBarras->setVisible(e.painelCodigoBarras);
    PanelBalanca->setVisible(e.painelBalanca);
    if (e.leitorAberto)
        LiberaLeituraPorta();
    else
        FechaPorta(ComPort1);
    GrupoGrade->setTitle(tr(e.tituloGrade));
    if (e.desmarcaPesagemAutomatica)
        chkPesagemAutomatica->setChecked(false);
    if (!e.gancheiraHabilitada) {
        chkGancheira->setChecked(false);
        spnGancheira->setValue(1);
    }
    chkGancheira->setEnabled(e.gancheiraHabilitada);
    spnGancheira->setEnabled(e.gancheiraHabilitada && chkGancheira->isChecked());
    habilita(Edit2, true);
    NumEdit4->setVisible(e.pesoEntrada);
    habilita(NumEdit4, e.pesoEntrada);
    NumEdit5->setVisible(e.quantidadeEntrada);
    habilita(NumEdit5, e.quantidadeEntrada);
    if (e.quantidadeInicialUm)
        NumEdit5->SetValue(1);
    NumEdit2->setVisible(e.totais);
    NumEdit3->setVisible(e.totais);
    if (e.limpaCaixa)
        Edit1->clear();
    habilita(Edit1, e.caixaHabilitada);
    habilita(cxDateEdit1, false);
    chkEtiqPallet->setVisible(e.etiquetaPallet);
    chkEtiqPallet->setChecked(false);
    if (!e.etiquetaPallet)
        cbPortaPallet->setCurrentIndex(0);
    if (e.painelBalanca) {
        const double tara = contexto.v_tara_recepcao == QStringLiteral("P")
                                ? pesagem->buscaValorTaraProduto(
                                      EdtProduto->text().trimmed().isEmpty()
                                          ? contexto.itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO"))
                                          : EdtProduto->text().trimmed())
                                : 0;
        edtTara->SetValue(tara);
        lblTara->setText(norva::plantLocale().toString(tara, 'f', 3));
        pesagem->EntraModoBalanca();
        lblAguardandoPesagem->setVisible(contexto.parametroPeriferico.protocoloBalancaPrix == 1);
        B_Pesagem->setEnabled(contexto.parametroPeriferico.protocoloBalancaPrix == 1);
    }
    Edit3->setStyleSheet(QString());
    foca(e.painelCodigoBarras && EdtCodBar->isEnabled() ? static_cast<QWidget*>(EdtCodBar) : Edit2);
    atualizaTotais();
    HabilitaImpressaoEtiqueta();
    norva::guarded([this] { PaletizarClick(); });
}

void TF_DevolucaoEntradaFisicaDetalheProduto::HabilitaImpressaoEtiqueta() {
    chkImprimirEtiqueta->setEnabled(FormaEntrada() != ModoRecepcao::Etiqueta);
    ImprimirEtiquetaClick();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::ImprimirEtiquetaClick() {
    const bool imprime = chkImprimirEtiqueta->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(edtIdioma), static_cast<QWidget*>(btnIdioma),
                       static_cast<QWidget*>(lblIdioma), static_cast<QWidget*>(cbPortaImpressora)})
        w->setEnabled(imprime);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::PaletizarClick() {
    if (chkPaletizar->isChecked()) {
        try {
            ModoRecepcao::ConfirmaImpressoraPaletizacao(contexto);
        } catch (const norva::Abort&) {
            chkPaletizar->setChecked(false);
            throw;
        }
    }
    const bool paletiza = chkPaletizar->isChecked();
    F_FramePaletizar1->setVisible(paletiza);
    cbPortaPallet->setVisible(paletiza);
    lblPortaPallet->setVisible(paletiza);
    if (!paletiza)
        return;
    const QString impressora =
        contexto.qryParametroBalancaLeitor.asString(QStringLiteral("PORTA_IMPRESSORA_1")).trimmed();
    const int porta = cbPortaPallet->findText(impressora);
    if (porta >= 0)
        cbPortaPallet->setCurrentIndex(porta);
    TPaletizacao& paletizacao = F_FramePaletizar1->paletizacao;
    paletizacao.PrepararFrame(contexto.codigoEmpresa, contexto.sequencialProduto.toDouble(), 0, 1, idLote(),
                              QStringLiteral("R"));
    paletizacao.porta_impressora = impressora;
}

double TF_DevolucaoEntradaFisicaDetalheProduto::idLote() const {
    return contexto.lote.asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO"));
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
    cxGrid1->view()->setSortingEnabled(ativa);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::CarregarGrfClick() {
    CarregaGRF(contexto.layoutsEtiquetas(), this);
}

// ---- the item grid

void TF_DevolucaoEntradaFisicaDetalheProduto::abreItens() {
    Q_ItemLoteDevolucao->close();
    Q_ItemLoteDevolucao->setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"),
                                  contexto.lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")));
    const QVariant item = contexto.itemBoletim.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"));
    Q_ItemLoteDevolucao->setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"),
                                  item.isNull() ? QVariant(0) : item);
    Q_ItemLoteDevolucao->open();
    moveuNaGrade();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::moveuNaGrade() {
    if (!resumoDestinos)
        return;
    resumoDestinos->Abre(FormaEntrada());
    const EstadoAlmoxarifado estado = habilitaAlmoxarifado(contexto, *Q_ItemLoteDevolucao);
    if (!estado.habilitado) {
        edtAlmoxarifado->setText(estado.codigo);
        lblAlmoxarifado->setText(estado.nome);
    }
    edtAlmoxarifado->setEnabled(estado.habilitado);
    btnAlmoxarifado->setEnabled(estado.habilitado);
    atualizaPallets();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::atualizaTotais() {
    const bool vazio = !Q_ItemLoteDevolucao->isOpen() || Q_ItemLoteDevolucao->isEmpty();
    NumEdit2->SetValue(vazio ? 0 : Q_ItemLoteDevolucao->asFloat(QStringLiteral("TOTAL_PESO")));
    NumEdit3->SetValue(vazio ? 0 : Q_ItemLoteDevolucao->asFloat(QStringLiteral("TOTAL_QUANTIDADE")));
    if (registro) {
        registro->totalPeso = NumEdit2->GetValue();
        registro->totalQuantidade = NumEdit3->GetValue();
    }
}

void TF_DevolucaoEntradaFisicaDetalheProduto::ExcluiItem() {
    if (!B_ExcluiItem->isEnabled() || Q_ItemLoteDevolucao->isEmpty())
        return;
    // The pallets are refreshed whatever the answer.
    try {
        if (norva::Dialogs::instance().question(tr("Deseja excluir registro?")) == norva::Dialogs::Yes) {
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

// ---- entry fields

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiProduto() {
    const std::optional<ProdutoCarneComOsso> produto = [this] {
        try {
            return ValidaProdutoCarneComOsso(contexto, EdtProduto->text(),
                                             contexto.itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO")));
        } catch (const norva::Abort&) {
            EdtProduto->clear();
            foca(EdtProduto);
            throw;
        }
    }();
    if (!produto)
        return;
    norva::Dataset* item = m_cabecalho->Q_boletim_ocorrencia_dev_item;
    item->edit();
    item->setValue(QStringLiteral("DESC_PRODUTO"), produto->descricao);
    item->setValue(QStringLiteral("CODIGO_PRODUTO"), produto->codigoProduto);
    item->setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), produto->sequencialProduto);
    item->post();
    contexto.sequencialProduto = produto->sequencialProduto;
    antena.produto_utiliza_rfid = produto->utilizaRfid;
    vinculaTags();
    if (F_FramePaletizar1->isVisible())
        PaletizarClick();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiMotivo() {
    const std::optional<QString> descricao = DescricaoMotivo(Edit3->text());
    if (descricao) {
        lblMotivo->setText(*descricao);
        return;
    }
    Edit3->clear();
    lblMotivo->setText(QStringLiteral("-"));
    foca(Edit3);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiAlmoxarifado() {
    try {
        lblAlmoxarifado->setText(NomeAlmoxarifado(contexto, edtAlmoxarifado->text()));
    } catch (const norva::Abort&) {
        lblAlmoxarifado->clear();
        edtAlmoxarifado->clear();
        throw;
    }
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiIdioma() {
    lblIdioma->setText(DescricaoIdioma(edtIdioma->text()));
}

ItemDigitado TF_DevolucaoEntradaFisicaDetalheProduto::itemDigitado() const {
    ItemDigitado item;
    item.formaEntrada = FormaEntrada();
    item.sif = Edit2->text();
    item.motivo = Edit3->text();
    item.destino = DBLookupComboBox1->keyValue();
    item.peso = NumEdit4->GetValue();
    item.quantidade = NumEdit5->GetValue();
    item.numeroCaixa = Edit1->text();
    item.dataProducao = cxDateEdit1->dateOrNull();
    item.dataAbate = edtDataAbate->dateOrNull();
    item.dataValidade = edtDataValidade->dateOrNull();
    item.almoxarifado = edtAlmoxarifado->text();
    item.imprimirEtiqueta = chkImprimirEtiqueta->isChecked();
    item.idioma = edtIdioma->text();
    item.portaImpressora = cbPortaImpressora->currentText().trimmed();
    return item;
}

void TF_DevolucaoEntradaFisicaDetalheProduto::AdicionaItem() {
    ItemDigitado item = itemDigitado();
    item.v_tara_embalagem = m_taras.embalagem;
    item.v_tara_caixa = m_taras.caixa;
    item.v_tara_total = m_taras.total;
    const std::optional<ItemRegistrado> registrado = registro->AdicionaItem(item);
    if (!registrado)
        return;
    informouCaixa = registrado->informouCaixa;
    Edit1->setText(registrado->numeroCaixa);
    abreItens();
    if (item.formaEntrada != ModoRecepcao::Manual) {
        NumEdit2->SetValue(registro->totalPeso);
        NumEdit3->SetValue(registro->totalQuantidade);
    }
    limpaEntrada();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::limpaEntrada() {
    Edit2->clear();
    // A reason the report item fixes stays; a confirmed one is asked again.
    if (Edit3->isEnabled()) {
        Edit3->clear();
        lblMotivo->setText(QStringLiteral("-"));
    }
    NumEdit4->SetValue(0);
    NumEdit5->SetValue(0);
    Edit1->clear();
    cxDateEdit1->setDateOrNull(QDate());
    m_taras = {};
    foca(Edit2);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiQuantidade() {
    if (FormaEntrada() == ModoRecepcao::Manual && !edtDataAbate->isVisible() && !edtDataValidade->isVisible())
        AdicionaItem();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiDataAbate() {
    if (FormaEntrada() == ModoRecepcao::Manual && !edtDataValidade->isVisible())
        AdicionaItem();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiDataValidade() {
    if (FormaEntrada() == ModoRecepcao::Manual)
        AdicionaItem();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiCaixa() {
    const QString numero = Edit1->text().trimmed();
    if (numero.isEmpty()) {
        for (QWidget* campo : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(NumEdit4),
                               static_cast<QWidget*>(cxDateEdit1)})
            habilita(campo, true);
        foca(Edit2);
        return;
    }
    const std::optional<CaixaEncontrada> caixa = registro->caixas.LocalizaPorNumero(numero);
    if (!caixa) {
        for (QWidget* campo : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(NumEdit4),
                               static_cast<QWidget*>(cxDateEdit1)})
            habilita(campo, true);
        Edit1->selectAll();
        foca(Edit1);
        return;
    }
    if (!caixa->sif.isNull())
        Edit2->setText(caixa->sif.toString());
    cxDateEdit1->setDateOrNull(caixa->dataProducao);
    if (caixa->dataAbate.isValid())
        edtDataAbate->setDateOrNull(caixa->dataAbate);
    edtDataValidade->setDateOrNull(caixa->dataValidade);
    NumEdit4->SetValue(caixa->peso);
    NumEdit5->SetValue(caixa->quantidade);
    m_taras = {caixa->taraEmbalagem, caixa->taraCaixa, caixa->taraTotal};
    habilita(NumEdit4, false);
    habilita(cxDateEdit1, false);
    AdicionaItem();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::SaiSifOuDataProducao() {
    if (Edit1->text().trimmed().isEmpty() || Edit2->text().trimmed().isEmpty() ||
        !cxDateEdit1->dateOrNull().isValid())
        return;
    const std::optional<CaixaEncontrada> caixa =
        registro->caixas.LocalizaPorSifEData(Edit2->text().trimmed(), cxDateEdit1->dateOrNull());
    if (!caixa) {
        habilita(Edit1, true);
        return;
    }
    NumEdit4->SetValue(caixa->peso);
    NumEdit5->SetValue(caixa->quantidade);
    m_taras = {caixa->taraEmbalagem, caixa->taraCaixa, caixa->taraTotal};
    habilita(Edit1, false);
    AdicionaItem();
}

// ---- keys, searches and focus

bool TF_DevolucaoEntradaFisicaDetalheProduto::FormKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3) {
        const QList<QPair<QWidget*, QToolButton*>> buscas = {{EdtProduto, btnProduto},
                                                             {Edit3, btnMotivo},
                                                             {edtAlmoxarifado, btnAlmoxarifado},
                                                             {edtIdioma, btnIdioma}};
        for (const auto& [campo, botao] : buscas)
            if (campo->hasFocus() && botao->isVisible() && botao->isEnabled()) {
                botao->click();
                return true;
            }
    }
    if (event->key() == Qt::Key_F5 && PanelBalanca->isVisible() && B_Pesagem->isEnabled()) {
        B_Pesagem->click();
        return true;
    }
    if (F_FramePaletizar1->isVisible()) {
        const QList<QPair<int, QPushButton*>> teclas = {{Qt::Key_F3, F_FramePaletizar1->btnEncerrarPallet},
                                                        {Qt::Key_F7, F_FramePaletizar1->btnEnderecarPallet},
                                                        {Qt::Key_F8, F_FramePaletizar1->btnEtiquetaPallet}};
        for (const auto& [tecla, botao] : teclas)
            if (event->key() == tecla && botao->isEnabled()) {
                botao->click();
                if (tecla == Qt::Key_F3)
                    atualizaPallets();
                return true;
            }
    }
    if (EdtCodBar->hasFocus() && !contexto.permissaoCodigoBarrasManual) {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->clear();
            return true;
        }
        if (event->matches(QKeySequence::Paste)) {
            QApplication::clipboard()->clear();
            norva::Dialogs::instance().information(
                QStringLiteral("Atenção! Usuário sem permissão para Expedição Manual!!"));
            return true;
        }
    }
    return TF_DetailGrid5::FormKeyPress(event);
}

void TF_DevolucaoEntradaFisicaDetalheProduto::pesquisa(
    norva::DBEdit* campo, const QString& sql, int resultado, int campoInicial, int operadorInicial,
    void (TF_DevolucaoEntradaFisicaDetalheProduto::*saida)()) {
    campo->setFocus();
    const QVariant valor =
        F_PesquisaGlobal5->Open(sql, resultado, campoInicial, operadorInicial, pgWordSearch, QString());
    if (valor.isNull())
        return;
    campo->setText(valor.toString());
    (this->*saida)();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::focaCampo(CampoRecepcao campo) {
    switch (campo) {
    case CampoRecepcao::DataAbate:
        foca(edtDataAbate);
        break;
    case CampoRecepcao::DataValidade:
        foca(edtDataValidade);
        break;
    case CampoRecepcao::Almoxarifado:
        foca(edtAlmoxarifado);
        break;
    case CampoRecepcao::Idioma:
        foca(edtIdioma);
        break;
    }
}

void TF_DevolucaoEntradaFisicaDetalheProduto::foca(QWidget* campo) {
    if (campo->isEnabled() && campo->isVisible())
        campo->setFocus();
}

void TF_DevolucaoEntradaFisicaDetalheProduto::habilita(QWidget* campo, bool habilitado) {
    campo->setEnabled(habilitado);
    // Enabled fields have the window colour, disabled ones the menu colour.
    campo->setBackgroundRole(habilitado ? QPalette::Base : QPalette::Button);
}
