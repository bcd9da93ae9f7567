/*
 * Lists the returns entries of one company and sends them on to be created, changed, viewed,
 * deleted, closed or reopened. Localiza is the centre: it copies the filters into the parameters
 * of MainTable and reopens it, and opening or scrolling ends in aposRolar, which fits the close
 * button and its menu entry to the current row. The state of an entry is read from two dates,
 * DATA_ENCERRAMENTO and DATA_FIM_PROCESSO, where null means not yet. One detail form, created by
 * the constructor, is reused for new, changed and viewed entries.
 */
#include "TF_DevolucaoEntradaFisica.h"

#include "TF_DevolucaoEntradaFisicaDetalhe.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/widgets/FieldControls.h"
#include "returns/entry/ChecagensEntrada.h"
#include "returns/entry/DevolucaoSql.h"
#include "returns/entry/EncerramentoEntrada.h"
#include "session/SharedRoutines.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TF_DevolucaoEntradaFisica* F_DevolucaoEntradaFisica = nullptr;

namespace {

// Text colours shared by the state check boxes and the grid rows, so a filter box is also the
// legend for its rows: blue open, black closed, green finished.
const QColor kAzul(Qt::blue);
const QColor kVerde(0, 128, 0);

QCheckBox* caixaEstado(const QString& nome, const QColor& cor, QWidget* parent) {
    auto* caixa = new QCheckBox(parent);
    caixa->setObjectName(nome);
    QFont fonte = caixa->font();
    fonte.setBold(true);
    caixa->setFont(fonte);
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::WindowText, cor);
    caixa->setPalette(paleta);
    return caixa;
}

} // namespace

TF_DevolucaoEntradaFisica::TF_DevolucaoEntradaFisica(QWidget* parent)
    : TF_EntryGrid5(parent), Q_Empresa(new norva::Dataset(norva::kDataBase, this)) {
    setObjectName(QStringLiteral("F_DevolucaoEntradaFisica"));
    F_DevolucaoEntradaFisica = this;
    resize(860, 560);
    MainTable->setSql(DevolucaoSql::ListaEntradas());
    UPD_MainTable = DevolucaoSql::GravacaoEntradas();
    Q_Empresa->setSql(DevolucaoSql::Empresas());

    // The filters come first, since montaFiltros creates the layout of ClientArea and montaGrade
    // adds the grid to it.
    montaFiltros();
    montaGrade();

    B_Print->hide();
    Imprime1->setVisible(false);
    AdicionaDivisor();
    B_Encerrar = AdicionaBotao(QStringLiteral("B_Encerrar"), [this] { encerraOuDesfaz(); });
    Localiza1 = new QAction(this);
    Localiza1->setObjectName(QStringLiteral("Localiza1"));
    norva::connectGuarded(Localiza1, &QAction::triggered, this, [this] { Localiza(); });
    PopupMenu1->addAction(Localiza1);
    PopupMenu1->addSeparator();
    Encerrar1 = new QAction(this);
    Encerrar1->setObjectName(QStringLiteral("Encerrar1"));
    connect(Encerrar1, &QAction::triggered, B_Encerrar, &QToolButton::click);
    PopupMenu1->addAction(Encerrar1);

    // A new entry gets its number from the sequence at once, and the server's date at midnight, so
    // the workstation's clock plays no part.
    MainTable->onNewRecord = [](norva::Dataset& entrada) {
        entrada.setValue(QStringLiteral("ID_LOTE_DEVOLUCAO"),
                         RetornaSequencia(QStringLiteral("NORVA_VEN.SQ_LOTE_DEVOLUCAO")));
        entrada.setValue(QStringLiteral("DATA"), QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
    };
    MainTable->beforePost = [this](norva::Dataset& entrada) {
        // The member is read when a record is posted, not here, so the detail form can be created
        // further down. Inside this class the name means the member, not the global of the same
        // name.
        ChecaEntradaAntesDeGravar(entrada, [this] { F_DevolucaoEntradaFisicaDetalhe->FocaBoletim(); });
    };
    // Refuses to delete an entry that has a closing date. Abort is thrown after the message, so
    // the handler does not return normally and the delete does not go on.
    MainTable->beforeDelete = [](norva::Dataset& entrada) {
        if (!entrada.oldValue(QStringLiteral("DATA_ENCERRAMENTO")).isNull()) {
            norva::Dialogs::instance().error(
                tr("Não é permitido excluir uma Entrada Física de Devolução já encerrada!"));
            throw norva::Abort();
        }
    };
    MainTable->afterScroll = [this](norva::Dataset&) { aposRolar(); };
    // The handler already there is kept and called first; assigning afterOpen alone would drop it.
    const auto aposAbrir = MainTable->afterOpen;
    MainTable->afterOpen = [this, aposAbrir](norva::Dataset& d) {
        aposAbrir(d);
        aposRolar();
    };

    F_DevolucaoEntradaFisicaDetalhe = new TF_DevolucaoEntradaFisicaDetalhe(this);
    retranslateUi();
}

// Clears the global only if it still points here: a second list constructed meanwhile has taken it
// over and must keep it.
TF_DevolucaoEntradaFisica::~TF_DevolucaoEntradaFisica() {
    if (F_DevolucaoEntradaFisica == this)
        F_DevolucaoEntradaFisica = nullptr;
}

void TF_DevolucaoEntradaFisica::montaFiltros() {
    auto* painel = new QWidget(ClientArea);
    painel->setObjectName(QStringLiteral("Panel_Filtro"));
    auto* grade = new QGridLayout(painel);
    cbEmpresa = new QComboBox(painel);
    cbEmpresa->setObjectName(QStringLiteral("cbEmpresa"));
    cbEmpresa->setMinimumWidth(320);
    // Combo rows and Q_Empresa rows have the same numbers, so the index moves the dataset
    // directly. The list itself is not searched again here; -1 means no company is selected.
    norva::connectGuarded(cbEmpresa, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (Q_Empresa->isOpen() && indice >= 0)
            Q_Empresa->moveTo(indice);
    });
    cbAbertos = caixaEstado(QStringLiteral("cbAbertos"), kAzul, painel);
    cbAbertos->setChecked(true);
    cbEncerrados = caixaEstado(QStringLiteral("cbEncerrados"), Qt::black, painel);
    cbFinalizado = caixaEstado(QStringLiteral("cbFinalizado"), kVerde, painel);
    // setChecked does not send clicked, so the boxes can be set from code without starting a
    // search.
    for (QCheckBox* caixa : {cbAbertos, cbEncerrados, cbFinalizado})
        norva::connectGuarded(caixa, &QCheckBox::clicked, this, [this] { Localiza(); });
    cbPeriodo = new QCheckBox(painel);
    cbPeriodo->setObjectName(QStringLiteral("cbPeriodo"));
    norva::connectGuarded(cbPeriodo, &QCheckBox::clicked, this, [this] { cbPeriodoClick(); });
    dedtDataInicial = new norva::DBDateEdit(painel);
    dedtDataInicial->setObjectName(QStringLiteral("dedtDataInicial"));
    dedtDataFinal = new norva::DBDateEdit(painel);
    dedtDataFinal->setObjectName(QStringLiteral("dedtDataFinal"));
    dedtDataFinal->link().onExit = [this] {
        if (cbPeriodo->isChecked())
            Localiza();
    };
    auto* rotuloEmpresa = new QLabel(painel);
    rotuloEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    grade->addWidget(rotuloEmpresa, 0, 0);
    grade->addWidget(cbEmpresa, 0, 1, 1, 3);
    grade->addWidget(cbAbertos, 1, 0);
    grade->addWidget(cbEncerrados, 1, 1);
    grade->addWidget(cbFinalizado, 1, 2);
    grade->addWidget(cbPeriodo, 2, 0);
    grade->addWidget(dedtDataInicial, 2, 1);
    grade->addWidget(dedtDataFinal, 2, 2);
    grade->setColumnStretch(4, 1);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(painel);
}

void TF_DevolucaoEntradaFisica::montaGrade() {
    cxGrid1 = new norva::DBGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(DS_MainTable);
    cxGridTV = cxGrid1;
    // A row is judged by its own values through linha, not by the current record. The finish date
    // is tested first: with DATA_FIM_PROCESSO set the row is green whatever the closing date; with
    // only DATA_ENCERRAMENTO set it is black; with neither it is blue.
    DS_MainTable->setRowColouring([](const norva::Dataset& entrada, int linha, norva::RowColours& cores) {
        const auto vazio = [&](const char* campo) {
            return entrada.valueAt(linha, entrada.fieldIndex(QLatin1String(campo))).isNull();
        };
        cores.text = !vazio("DATA_FIM_PROCESSO")  ? kVerde
                     : vazio("DATA_ENCERRAMENTO") ? kAzul
                                                  : QColor(Qt::black);
    });
    connect(cxGrid1, &norva::DBGrid::doubleClicked, this, [this] { B_Altera->click(); });
    norva::connectGuarded(cxGrid1, &norva::DBGrid::titleClicked, this,
                          [this](int coluna) { CliqueTituloCxGrid(cxGrid1, coluna); });
    ClientArea->layout()->addWidget(cxGrid1);
}

void TF_DevolucaoEntradaFisica::retranslateUi() {
    TF_EntryGrid5::retranslateUi();
    if (!cxGrid1)
        return;
    setWindowTitle(tr("Entrada Física de Devoluções"));
    findChild<QLabel*>(QStringLiteral("lblEmpresa"))->setText(tr("Empresa"));
    cbAbertos->setText(tr("Abertos"));
    cbEncerrados->setText(tr("Recepção Encerradas"));
    cbFinalizado->setText(tr("Processo Finalizado"));
    cbPeriodo->setText(tr("Período"));
    DS_MainTable->setColumns({
        {QStringLiteral("ID_LOTE_DEVOLUCAO"), tr("Número")},
        {QStringLiteral("DATA"), tr("Data"), 74},
        {QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), tr("Boletim Ocorrência"), 134},
        {QStringLiteral("CODIGO_CLIENTE"), tr("Cliente"), 66},
        {QStringLiteral("NOME_FANTASIA_CLIENTE"), tr("Fantasia"), 230},
        {QStringLiteral("NOTA_ENTRADA"), tr("Nota Devolução"), 118},
        {QStringLiteral("DATA_ENCERRAMENTO"), QString(), -1, false},
        {QStringLiteral("DATA_FIM_PROCESSO"), QString(), -1, false},
    });
    Localiza1->setText(tr("Localiza"));
    // The undo caption is the longest one: the button is made wide enough for it in every language.
    B_Encerrar->setText(tr("Desfaz En&cerrar"));
    AjustaLarguraBotao(B_Encerrar);
    // Replaces the caption that was only there for measuring: by the current row if the table is
    // open, otherwise with the captions for closing.
    if (MainTable->isOpen())
        aposRolar();
    else {
        B_Encerrar->setText(tr("En&cerrar"));
        B_Encerrar->setToolTip(tr("Encerrar Entrada Física"));
        Encerrar1->setText(tr("Encerrar"));
    }
}

void TF_DevolucaoEntradaFisica::FormShow() {
    TF_EntryGrid5::FormShow();
    Q_Empresa->open();
    // Filling the combo changes its index and would fire the handler, so its signals are held back
    // until the rows are all there.
    cbEmpresa->blockSignals(true);
    cbEmpresa->clear();
    for (int linha = 0; linha < Q_Empresa->recordCount(); ++linha)
        cbEmpresa->addItem(
            Q_Empresa->displayText(linha, Q_Empresa->fieldIndex(QStringLiteral("Razão Social"))),
            Q_Empresa->valueAt(linha, Q_Empresa->fieldIndex(QStringLiteral("CODIGO_EMPRESA"))));
    cbEmpresa->blockSignals(false);
    selecionaEmpresa(RetornaEmpresa());
    // cbPeriodoClick does not run for a box set from code, so the dates are enabled here by hand.
    cbPeriodo->setChecked(true);
    dedtDataInicial->setEnabled(true);
    dedtDataFinal->setEnabled(true);
    const QDate hoje = RetornaDataServidor().date();
    dedtDataInicial->setDateOrNull(hoje.addDays(-90));
    dedtDataFinal->setDateOrNull(hoje);
    VERSAO_CONTROLE_ESTOQUE = RetornaConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt();
    Localiza();
}

// When the company is row 0, filling the combo has already selected it and setCurrentIndex sends
// no signal, so Q_Empresa is moved here as well. A code not in the list gives -1 and leaves no
// company selected.
void TF_DevolucaoEntradaFisica::selecionaEmpresa(const QVariant& codigo) {
    const int indice = cbEmpresa->findData(codigo.toDouble());
    cbEmpresa->setCurrentIndex(indice);
    if (indice >= 0)
        Q_Empresa->moveTo(indice);
}

void TF_DevolucaoEntradaFisica::Localiza() {
    // Calls the base version by name: this class's own B_LocalizaClick leads back to Localiza, and
    // a virtual call would recurse without end.
    TF_EntryGrid5::B_LocalizaClick();
    // The table is closed while the parameters change; opening it runs the query with them and,
    // through afterOpen, refreshes the buttons.
    MainTable->close();
    MainTable->setParam(QStringLiteral("CODIGO_EMPRESA"), cbEmpresa->currentData());
    MainTable->setParam(QStringLiteral("ABERTOS"), cbAbertos->isChecked() ? 1 : 0);
    MainTable->setParam(QStringLiteral("ENCERRADOS"), cbEncerrados->isChecked() ? 1 : 0);
    MainTable->setParam(QStringLiteral("FINALIZADOS"), cbFinalizado->isChecked() ? 1 : 0);
    MainTable->setParam(QStringLiteral("FILTRA_PEDIDO"), cbPeriodo->isChecked() ? 1 : 0);
    MainTable->setParam(QStringLiteral("DATA_INICIAL"), dedtDataInicial->dateOrNull());
    MainTable->setParam(QStringLiteral("DATA_FINAL"), dedtDataFinal->dateOrNull());
    MainTable->open();
}

void TF_DevolucaoEntradaFisica::B_LocalizaClick() {
    Localiza();
}

// Ticking the period only enables the dates, and the search waits until the end date is left;
// unticking empties them and searches at once, with FILTRA_PEDIDO at 0.
void TF_DevolucaoEntradaFisica::cbPeriodoClick() {
    const bool marcado = cbPeriodo->isChecked();
    dedtDataInicial->setEnabled(marcado);
    dedtDataFinal->setEnabled(marcado);
    if (marcado) {
        dedtDataInicial->setFocus();
        return;
    }
    dedtDataInicial->setDateOrNull({});
    dedtDataFinal->setDateOrNull({});
    Localiza();
}

void TF_DevolucaoEntradaFisica::B_NovoClick() {
    // Viewing a closed entry leaves the shared form's panel disabled, so it is enabled again for a
    // new one.
    F_DevolucaoEntradaFisicaDetalhe->Panel1->setEnabled(true);
    F_DevolucaoEntradaFisicaDetalhe->NovoRegistro(MainTable);
}

void TF_DevolucaoEntradaFisica::B_AlteraClick() {
    if (MainTable->isEmpty())
        return;
    TF_DevolucaoEntradaFisicaDetalhe* detalhe = F_DevolucaoEntradaFisicaDetalhe;
    if (MainTable->isNull(QStringLiteral("DATA_ENCERRAMENTO"))) {
        detalhe->Panel1->setEnabled(true);
        detalhe->AlteraRegistro(MainTable);
        return;
    }
    // The panel is disabled before the form opens: the detail form takes a disabled panel as the
    // sign that the header is not to be focused, saved or refreshed.
    detalhe->Panel1->setEnabled(false);
    detalhe->cxDBDateEdit2->clearFocus();
    norva::Dialogs::instance().messageBox(
        tr("Entrada Física de Devolução Encerrada !!!\rSerá possível somente visualizar os dados."),
        tr(".:: Informação ::."), norva::Dialogs::Icon::Information, norva::Dialogs::Ok);
    detalhe->ConsultaRegistro(MainTable);
}

void TF_DevolucaoEntradaFisica::B_ExcluiClick() {
    // Closed entries are not filtered out here; beforeDelete of MainTable stops them.
    F_DevolucaoEntradaFisicaDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// With no row the button is disabled; on an open entry it closes; on a closed one it reopens, but
// only while DATA_FIM_PROCESSO is null. The menu entry copies the final state, so it is set last.
void TF_DevolucaoEntradaFisica::aposRolar() {
    const bool vazio = !MainTable->isOpen() || MainTable->isEmpty();
    B_Encerrar->setEnabled(!vazio);
    if (vazio || MainTable->isNull(QStringLiteral("DATA_ENCERRAMENTO"))) {
        B_Encerrar->setText(tr("En&cerrar"));
        Encerrar1->setText(tr("Encerrar"));
        B_Encerrar->setToolTip(tr("Encerrar Entrada Física"));
    } else {
        B_Encerrar->setText(tr("Desfaz En&cerrar"));
        Encerrar1->setText(tr("Desfaz Encerrar"));
        B_Encerrar->setToolTip(tr("Desfaz Encerramento Entrada Física"));
        B_Encerrar->setEnabled(MainTable->isNull(QStringLiteral("DATA_FIM_PROCESSO")));
    }
    Encerrar1->setEnabled(B_Encerrar->isEnabled());
}

void TF_DevolucaoEntradaFisica::encerraOuDesfaz() {
    if (MainTable->isEmpty())
        return;
    EncerramentoEntrada encerramento(*MainTable);
    // The row changes state without being scrolled, so the captions are refreshed through this
    // callback, set before either operation starts.
    encerramento.aposAplicar = [this] { aposRolar(); };
    if (MainTable->isNull(QStringLiteral("DATA_ENCERRAMENTO")))
        encerramento.Encerrar();
    else
        encerramento.DesfazEncerrar();
}
