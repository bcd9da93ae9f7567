/*
 * Edits or shows the header of one entry above the items of its occurrence report, and opens the
 * reception of an item. The fields are bound to the list's MainTable, so a change here is a change
 * of the list's row. Leaving the report, driver, carrier or vehicle field, or choosing from its
 * search, runs the same Sai routine, which writes what it finds into that row. Items already
 * received lock the date and the report, and Panel1, which the list disables for a closed entry,
 * locks the whole header.
 */
#include "TF_DevolucaoEntradaFisicaDetalhe.h"

#include "ControlesTela.h"
#include "TF_DevolucaoEntradaFisicaDetalheProduto.h"
#include "framework/forms/TF_EntryGrid5.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatasetModel.h"
#include "platform/database/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldControls.h"
#include "platform/widgets/ModalLoop.h"
#include "returns/entry/ChecagensEntrada.h"
#include "returns/entry/DescricaoBoletim.h"
#include "returns/entry/DevolucaoSql.h"
#include "returns/entry/VeiculoEntrada.h"
#include "session/SharedRoutines.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TF_DevolucaoEntradaFisicaDetalhe* F_DevolucaoEntradaFisicaDetalhe = nullptr;

namespace {

// The searches of the header, each marked with its program part.
const char* const kBuscaBoletim = R"(/*PRG# 8352*/
SELECT O.ID_BOLETIM_OCORRENCIA_DEV "Número", O.DATA "Data", O.SEQUENCIAL_PEDIDO "Pedido",
       O.CODIGO_CLIENTE "Cliente", C.RAZAO_SOCIAL "Razão Social", C.NOME_FANTAZIA "Fantasia"
  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV O
  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE
 WHERE O.GERA_RECEPCAO_FISICA = 1
   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.LOTE_DEVOLUCAO L
                    WHERE L.ID_BOLETIM_OCORRENCIA_DEV = O.ID_BOLETIM_OCORRENCIA_DEV))";
const char* const kBuscaCliente = R"(/*PRG# 8352*/
SELECT CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Razão Social", NOME_FANTAZIA "Fantasia"
  FROM NORVA_FIN.CLIENTE)";
// The name stands first and the code second, so pesquisa is called with 2 as its resultado; moving
// a column means changing that number in montaCampos too. The carrier and vehicle searches also
// have the code second.
const char* const kBuscaMotorista = R"(/*PRG# 8352*/
SELECT NOME "Nome", CODIGO_FUNCIONARIO "Código"
  FROM NORVA_RH.FUNCIONARIO)";
const char* const kBuscaTransportadora = R"(/*PRG# 8352*/
SELECT RAZAO_SOCIAL "Razão Social", SEQUENCIAL_TRANSPORTADORA "Código"
  FROM NORVA_VEN.TRANSPORTADORA)";
// The outer joins keep a vehicle that has no parameter row or no driver, and only vehicles marked
// 'A' are offered. A vehicle with parameter rows for two drivers of different names comes out
// twice, since DISTINCT merges only lines that are equal in every column.
const char* const kBuscaVeiculo = R"(/*PRG# 8352*/
SELECT DISTINCT SUBSTR(NORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) "Descrição",
       E.CODIGO_EQUIPAMENTO "Código", E.NUMERO_PLACA "Placa", F.NOME "Motorista"
  FROM NORVA_FRO.EQUIPAMENTO E
  LEFT JOIN NORVA_VEN.PARAMETRO_EQUIPAMENTO PE ON PE.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO
  LEFT JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA
 WHERE E.ATIVO_INATIVO = 'A')";

} // namespace

TF_DevolucaoEntradaFisicaDetalhe::TF_DevolucaoEntradaFisicaDetalhe(TF_EntryGrid5* lista)
    : TF_DetailGrid5(lista), Q_Boletim(new norva::Query()),
      Q_boletim_ocorrencia_dev_item(new norva::Dataset(norva::kDataBase, this)),
      DS_boletim_ocorrencia_dev_item(new norva::DatasetModel(Q_boletim_ocorrencia_dev_item, this)) {
    setObjectName(QStringLiteral("F_DevolucaoEntradaFisicaDetalhe"));
    // Having a parent would make this a widget inside the list; the flag keeps it a window of its
    // own.
    setWindowFlag(Qt::Window);
    F_DevolucaoEntradaFisicaDetalhe = this;
    resize(820, 560);
    Q_Boletim->setSql(DevolucaoSql::Boletim());
    Q_boletim_ocorrencia_dev_item->setSql(DevolucaoSql::ItensBoletimDetalhe());
    Q_boletim_ocorrencia_dev_item->afterOpen = [](norva::Dataset& itens) {
        itens.setDisplayFormat(QStringLiteral("PESO"), QStringLiteral(",0.000"));
    };
    // Made before the two build steps, because both add to this layout and montaGrade casts it to
    // QVBoxLayout.
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    montaCampos(lista);
    montaGrade();
    Adiciona1->setVisible(false);
    Exclui1->setVisible(false);
    connect(Modifica1, &QAction::triggered, b_modifica, &QToolButton::click);
    retranslateUi();
}

TF_DevolucaoEntradaFisicaDetalhe::~TF_DevolucaoEntradaFisicaDetalhe() {
    // Q_Boletim was created without a parent, so it is deleted by hand; the item dataset and its
    // model have this form as parent and go with it.
    delete Q_Boletim;
    if (F_DevolucaoEntradaFisicaDetalhe == this)
        F_DevolucaoEntradaFisicaDetalhe = nullptr;
}

// Builds the header row by row: linha is the grid row shared by the helpers below, and it has to
// advance once per row. Counted from 0, the report is on row 2, the client on 3, the invoice on 4
// and the plate on 8.
void TF_DevolucaoEntradaFisicaDetalhe::montaCampos(TF_EntryGrid5* lista) {
    Panel1 = new QWidget(ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* grade = new QGridLayout(Panel1);
    int linha = 0;
    // Labels are kept in order of creation, and retranslateUi gives them their texts by that
    // position, so a new label needs its text at the same place in that list.
    const auto rotulo = [&](const QString& nome) {
        auto* r = new QLabel(Panel1);
        r->setObjectName(nome);
        m_rotulos.append(r);
        grade->addWidget(r, linha, 0);
        return r;
    };
    const auto edit = [&](const QString& nome, const QString& campo) {
        auto* e = new norva::DBEdit(Panel1);
        e->setObjectName(nome);
        e->link().bind(lista->MainTable, campo);
        return e;
    };
    // Read-only display of a field of the row; it takes no focus, so Tab passes it by. The object
    // name is made from the field, for example txtNOTA_ENTRADA.
    const auto texto = [&](const QString& campo, int coluna, int largura = 1) {
        auto* t = new norva::DBEdit(Panel1);
        t->setObjectName(QStringLiteral("txt") + campo);
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->link().bind(lista->MainTable, campo);
        grade->addWidget(t, linha, coluna, 1, largura);
        return t;
    };
    // Places label, field, search button and, if a field is named for it, the description over
    // columns 3 to 5, then moves on to the next row.
    const auto campoComBusca = [&](const QString& rotuloNome, norva::DBEdit* e, QToolButton* b,
                                   const QString& descricao) {
        rotulo(rotuloNome);
        grade->addWidget(e, linha, 1);
        grade->addWidget(b, linha, 2);
        if (!descricao.isEmpty())
            texto(descricao, 3, 3);
        ++linha;
    };

    rotulo(QStringLiteral("lblNumero"));
    edtNumero = edit(QStringLiteral("edtNumero"), QStringLiteral("ID_LOTE_DEVOLUCAO"));
    edtNumero->setReadOnly(true);
    edtNumero->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(edtNumero, linha++, 1);

    rotulo(QStringLiteral("lblData"));
    cxDBDateEdit2 = new norva::DBDateEdit(Panel1);
    cxDBDateEdit2->setObjectName(QStringLiteral("cxDBDateEdit2"));
    cxDBDateEdit2->link().bind(lista->MainTable, QStringLiteral("DATA"));
    grade->addWidget(cxDBDateEdit2, linha++, 1);

    DBEdit12 = edit(QStringLiteral("DBEdit12"), QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
    SpeedButton5 = botaoBusca(QStringLiteral("SpeedButton5"), Panel1);
    campoComBusca(QStringLiteral("lblBoletim"), DBEdit12, SpeedButton5, {});
    // campoComBusca has already moved on, so the description of the report goes one row back: 3 -
    // 1 is row 2, beside DBEdit12.
    grade->addWidget(descricaoBoletim(lista->MainTable), linha - 1, 3, 1, 3);
    DBEdit1 = edit(QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_CLIENTE"));
    SpeedButton1 = botaoBusca(QStringLiteral("SpeedButton1"), Panel1);
    // The client is not typed: SaiBoletim takes it from the report.
    DBEdit1->setEnabled(false);
    SpeedButton1->setEnabled(false);
    campoComBusca(QStringLiteral("lblCliente"), DBEdit1, SpeedButton1,
                  QStringLiteral("NOME_FANTASIA_CLIENTE"));

    rotulo(QStringLiteral("lblNota"));
    texto(QStringLiteral("NOTA_ENTRADA"), 1);
    auto* especie = new QLabel(Panel1);
    especie->setObjectName(QStringLiteral("lblEspecie"));
    m_rotulos.append(especie);
    grade->addWidget(especie, linha, 2);
    texto(QStringLiteral("ESPECIE"), 3);
    auto* serie = new QLabel(Panel1);
    serie->setObjectName(QStringLiteral("lblSerie"));
    m_rotulos.append(serie);
    grade->addWidget(serie, linha, 4);
    texto(QStringLiteral("SERIE"), 5);
    ++linha;

    DBEdit3 = edit(QStringLiteral("DBEdit3"), QStringLiteral("CODIGO_MOTORISTA"));
    SpeedButton3 = botaoBusca(QStringLiteral("SpeedButton3"), Panel1);
    campoComBusca(QStringLiteral("lblMotorista"), DBEdit3, SpeedButton3, QStringLiteral("NOME_MOTORISTA"));
    DBEdit4 = edit(QStringLiteral("DBEdit4"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    SpeedButton4 = botaoBusca(QStringLiteral("SpeedButton4"), Panel1);
    campoComBusca(QStringLiteral("lblTransportadora"), DBEdit4, SpeedButton4,
                  QStringLiteral("RAZAO_TRANSPORTADORA"));
    DBEdit5 = edit(QStringLiteral("DBEdit5"), QStringLiteral("CODIGO_VEICULO"));
    SpeedButton7 = botaoBusca(QStringLiteral("SpeedButton7"), Panel1);
    campoComBusca(QStringLiteral("lblVeiculo"), DBEdit5, SpeedButton7, QStringLiteral("DESC_VEICULO"));
    rotulo(QStringLiteral("lblPlaca"));
    DBEdit6 = edit(QStringLiteral("DBEdit6"), QStringLiteral("PLACA_VEICULO"));
    grade->addWidget(DBEdit6, linha++, 1);
    grade->setColumnStretch(3, 1);

    setTabOrder(cxDBDateEdit2, DBEdit12);
    setTabOrder(DBEdit12, DBEdit3);
    setTabOrder(DBEdit3, DBEdit4);
    setTabOrder(DBEdit4, DBEdit5);
    setTabOrder(DBEdit5, DBEdit6);
    FirstTabField = cxDBDateEdit2;

    DBEdit12->link().onExit = [this] { SaiBoletim(); };
    DBEdit3->link().onExit = [this] { SaiMotorista(); };
    DBEdit4->link().onExit = [this] { SaiTransportadora(); };
    DBEdit5->link().onExit = [this] { SaiVeiculo(); };
    const auto busca = [this](QToolButton* botao, std::function<void()> acao) {
        norva::connectGuarded(botao, &QToolButton::clicked, this, acao);
    };
    busca(SpeedButton5, [this] {
        pesquisa(DBEdit12, QString::fromUtf8(kBuscaBoletim), 1, 2, 3,
                 &TF_DevolucaoEntradaFisicaDetalhe::SaiBoletim);
    });
    busca(SpeedButton1, [this] { pesquisa(DBEdit1, QString::fromUtf8(kBuscaCliente), 1, 2, 3, nullptr); });
    busca(SpeedButton3, [this] {
        pesquisa(DBEdit3, QString::fromUtf8(kBuscaMotorista), 2, 1, 1,
                 &TF_DevolucaoEntradaFisicaDetalhe::SaiMotorista);
    });
    busca(SpeedButton4, [this] {
        pesquisa(DBEdit4, QString::fromUtf8(kBuscaTransportadora), 2, 1, 1,
                 &TF_DevolucaoEntradaFisicaDetalhe::SaiTransportadora);
    });
    busca(SpeedButton7, [this] {
        pesquisa(DBEdit5, QString::fromUtf8(kBuscaVeiculo), 2, 1, 1,
                 &TF_DevolucaoEntradaFisicaDetalhe::SaiVeiculo);
    });
    ClientArea->layout()->addWidget(Panel1);
}

void TF_DevolucaoEntradaFisicaDetalhe::montaGrade() {
    auto* linha = new QHBoxLayout();
    cxGrid1 = new norva::DBGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(DS_boletim_ocorrencia_dev_item);
    cxGrid1->setFooter(QStringLiteral("PESO"), norva::DBGrid::FooterKind::Sum, QStringLiteral("0.000"));
    b_modifica = new QToolButton(ClientArea);
    b_modifica->setObjectName(QStringLiteral("b_modifica"));
    b_modifica->setText(QStringLiteral("+"));
    norva::connectGuarded(b_modifica, &QToolButton::clicked, this, [this] { IncluiItem(); });
    // Double click, button and menu entry all reach IncluiItem through the button's click.
    connect(cxGrid1, &norva::DBGrid::doubleClicked, b_modifica, &QToolButton::click);
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& onde) {
        PopupMenu2->popup(cxGrid1->view()->viewport()->mapToGlobal(onde));
    });
    linha->addWidget(cxGrid1, 1);
    linha->addWidget(b_modifica, 0, Qt::AlignTop);
    // QLayout has no addLayout, so the layout is cast back to the type the constructor gave it;
    // the stretch of 1 lets the grid take the spare height.
    static_cast<QVBoxLayout*>(ClientArea->layout())->addLayout(linha, 1);
}

// The text is derived, not stored: the link rebuilds it from OPERACAO and SEQUENCIAL_PEDIDO of the
// current row, and hands back an empty value in the other direction.
QLineEdit* TF_DevolucaoEntradaFisicaDetalhe::descricaoBoletim(norva::Dataset* entradas) {
    txtDESC_BOLETIM_OCORRENCIA = new QLineEdit(Panel1);
    QLineEdit* texto = txtDESC_BOLETIM_OCORRENCIA;
    texto->setObjectName(QStringLiteral("txtDESC_BOLETIM_OCORRENCIA"));
    texto->setReadOnly(true);
    texto->setFocusPolicy(Qt::NoFocus);
    // Shown for the row's report once read (its operation is never empty), written nowhere.
    m_descricaoBoletim = new norva::FieldLink(
        texto,
        [this, texto, entradas] {
            const QVariant operacao = m_descricaoBoletim->fieldValue();
            texto->setText(operacao.isNull()
                               ? QString()
                               : DescricaoBoletim(entradas->asString(QStringLiteral("SEQUENCIAL_PEDIDO")),
                                                  operacao.toString()));
        },
        [] { return QVariant(); });
    // Bound only after m_descricaoBoletim is assigned, because the refresh above reads its value
    // through that member.
    m_descricaoBoletim->bind(entradas, QStringLiteral("OPERACAO"));
    return texto;
}

void TF_DevolucaoEntradaFisicaDetalhe::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    // Without labels montaCampos has not run yet, and m_descricaoBoletim, used below, does not
    // exist.
    if (m_rotulos.isEmpty())
        return;
    m_descricaoBoletim->refresh();
    setWindowTitle(tr("Detalhe Entrada Física de Devoluções"));
    const QStringList textos = {
        tr("Número"),  tr("Data"),  tr("Boletim de Ocorrência"), tr("Cliente"),        tr("Nota Devolução"),
        tr("Espécie"), tr("Série"), tr("Motorista/Entregador"),  tr("Transportadora"), tr("Veículo"),
        tr("Placa")};
    // Matched by position: label 5, counted from 0, is lblEspecie and gets the sixth text. The
    // double limit keeps the loop inside the shorter list.
    for (int i = 0; i < m_rotulos.size() && i < textos.size(); ++i)
        m_rotulos[i]->setText(textos[i]);
    b_modifica->setToolTip(tr("Inclui Item"));
    DS_boletim_ocorrencia_dev_item->setColumns({
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 69},
        {QStringLiteral("DESC_PRODUTO"), tr("Descrição"), 148},
        {QStringLiteral("NUMERO_CAIXA"), tr("No. Caixa"), 79},
        {QStringLiteral("CODIGO_SIF"), tr("SIF"), 47},
        {QStringLiteral("DATA_PRODUCAO"), tr("Produção"), 78},
        {QStringLiteral("PESO"), tr("Peso"), 58},
        {QStringLiteral("SEQUENCIAL_PEDIDO"), tr("Pedido"), 62},
        {QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), tr("Cod."), 48},
        {QStringLiteral("DESCRICAO_MOTIVO"), tr("Motivo"), 138},
    });
}

// Also the list's callback for its checks before posting, so it must do nothing while the form is
// hidden or the report field is locked.
void TF_DevolucaoEntradaFisicaDetalhe::FocaBoletim() {
    if (DBEdit12->isEnabled() && isVisible())
        DBEdit12->setFocus();
}

// Reads the item count from the database each time, so it has to be called again after items may
// have been added, as IncluiItem does. COUNT returns one row even with no items, so QTDE can be
// read without a test for empty.
void TF_DevolucaoEntradaFisicaDetalhe::HabilitaCamposCabecalho() {
    norva::Query q;
    q.setSql(QStringLiteral("/*PRG# 8352*/\nSELECT COUNT(1) QTDE FROM NORVA_VEN.ITEM_LOTE_DEVOLUCAO\n"
                            " WHERE ID_LOTE_DEVOLUCAO = :id_lote_devolucao"));
    q.setParam(QStringLiteral("id_lote_devolucao"), MainTable->value(QStringLiteral("ID_LOTE_DEVOLUCAO")));
    q.open();
    // Once an item is registered, neither the report nor the date can change.
    const bool semItens = q.asInteger(QStringLiteral("QTDE")) == 0;
    DBEdit12->setEnabled(semItens);
    SpeedButton5->setEnabled(semItens);
    cxDBDateEdit2->setEnabled(semItens);
    // Focus goes to the first of the three that can be used. With 0 items that is the date; with 1
    // or more the date and the report are disabled and the driver gets it. A disabled Panel1 lets
    // none have it.
    for (QWidget* campo : {static_cast<QWidget*>(cxDBDateEdit2), static_cast<QWidget*>(DBEdit12),
                           static_cast<QWidget*>(DBEdit3)}) {
        if (campo->isEnabled() && campo->isVisibleTo(this) && Panel1->isEnabled()) {
            campo->setFocus();
            break;
        }
    }
}

// Reads the items of the report now in the row; closing first lets the new number take effect when
// the dataset opens again. Needed whenever the report changes.
void TF_DevolucaoEntradaFisicaDetalhe::abreItensBoletim() {
    Q_boletim_ocorrencia_dev_item->close();
    Q_boletim_ocorrencia_dev_item->setParam(QStringLiteral("id_boletim_ocorrencia_dev"),
                                            MainTable->value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")));
    Q_boletim_ocorrencia_dev_item->open();
}

void TF_DevolucaoEntradaFisicaDetalhe::FormShow() {
    // In Browse nothing is being edited, so the base preparation and the focus on the date are
    // skipped; the items and the state of the fields follow in both cases.
    if (MainTable->state() != norva::Dataset::State::Browse) {
        TF_DetailGrid5::FormShow();
        if (cxDBDateEdit2->isEnabled())
            cxDBDateEdit2->setFocus();
    }
    abreItensBoletim();
    HabilitaCamposCabecalho();
    // Brings description and plate up to date for a stored vehicle. Panel1 is tested because
    // SaiVeiculo puts a browsed row into edit, which must not happen to a closed entry.
    if (DBEdit5->isEnabled() && Panel1->isEnabled() && !MainTable->isNull(QStringLiteral("CODIGO_VEICULO")))
        SaiVeiculo();
}

void TF_DevolucaoEntradaFisicaDetalhe::FormClose(bool& podeFechar) {
    // Viewing a closed entry closes without asking to save.
    if (B_Grava->isEnabled())
        TF_DetailGrid5::FormClose(podeFechar);
}

// F3 stands for the search button of the focused field. Returning true ends the key there; without
// a matching field, or with its button disabled, the key goes on to the base class.
bool TF_DevolucaoEntradaFisicaDetalhe::FormKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3) {
        const QList<QPair<QWidget*, QToolButton*>> buscas = {{DBEdit12, SpeedButton5},
                                                             {DBEdit1, SpeedButton1},
                                                             {DBEdit3, SpeedButton3},
                                                             {DBEdit4, SpeedButton4},
                                                             {DBEdit5, SpeedButton7}};
        for (const auto& [campo, botao] : buscas)
            if (campo->hasFocus() && botao->isEnabled()) {
                botao->click();
                return true;
            }
    }
    return TF_DetailGrid5::FormKeyPress(event);
}

void TF_DevolucaoEntradaFisicaDetalhe::B_NovoClick() {
    HabilitaCamposCabecalho();
    TF_DetailGrid5::B_NovoClick();
}

// Runs a search for one field and writes the chosen value into the dataset field its link is bound
// to. A null result leaves the row as it was, without starting an edit. The exit routine is called
// by hand, because a value set by code does not leave the field, and the descriptions would stay
// those of the former code.
void TF_DevolucaoEntradaFisicaDetalhe::pesquisa(norva::DBEdit* campo, const QString& sql, int resultado,
                                                int campoInicial, int operadorInicial,
                                                void (TF_DevolucaoEntradaFisicaDetalhe::*saida)()) {
    campo->setFocus();
    const QVariant valor =
        F_PesquisaGlobal5->Open(sql, resultado, campoInicial, operadorInicial, pgWordSearch, QString());
    if (valor.isNull())
        return;
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->setValue(campo->link().field(), valor);
    if (saida)
        (this->*saida)();
}

void TF_DevolucaoEntradaFisicaDetalhe::SaiBoletim() {
    if (MainTable->isNull(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")))
        return;
    if (!MainTable->isEditing())
        MainTable->edit();
    Q_Boletim->setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"),
                        MainTable->value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")));
    Q_Boletim->open();
    if (Q_Boletim->isEmpty()) {
        // The focus moves before the refusal, since refuse is expected to end the routine: the
        // lines below read a report that was found.
        FocaBoletim();
        norva::refuse(tr("Atenção! Boletim de Ocorrência não encontrado ou não esta marcado que possui "
                         "Recepção Física. Por favor, verifique!"));
    }
    if (BoletimJaTemOutraEntrada(*Q_Boletim, *MainTable)) {
        FocaBoletim();
        norva::refuse(tr("Recepção Física já cadastrada para este Boletim de Ocorrência!"));
    }
    const QVariant cliente = Q_Boletim->value(QStringLiteral("CODIGO_CLIENTE"));
    MainTable->setValue(QStringLiteral("CODIGO_CLIENTE"), cliente);
    if (!cliente.isNull())
        MainTable->setValue(QStringLiteral("NOME_FANTASIA_CLIENTE"),
                            RetornaCampo(QStringLiteral("NORVA_FIN.CLIENTE"), QStringLiteral("nome_fantazia"),
                                         QStringLiteral("codigo_cliente"), cliente));
    // Goes in before OPERACAO, the field the description is bound to, because the description also
    // reads the order number.
    MainTable->setValue(QStringLiteral("SEQUENCIAL_PEDIDO"),
                        Q_Boletim->value(QStringLiteral("SEQUENCIAL_PEDIDO")));
    MainTable->setValue(QStringLiteral("OPERACAO"), Q_Boletim->value(QStringLiteral("OPERACAO")));
    MainTable->setValue(QStringLiteral("REFATURAMENTO"), Q_Boletim->value(QStringLiteral("REFATURAMENTO")));
    abreItensBoletim();
    const QVariant nota = Q_Boletim->value(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // Only an entry with no invoice number yet is filled, and only if the report has an invoice.
    // If the query finds no row, SEQUENCIAL_NOTA_ENTRADA is still kept and the three display
    // fields stay as they are.
    if (MainTable->isNull(QStringLiteral("NOTA_ENTRADA")) && !nota.isNull()) {
        MainTable->setValue(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
        norva::Query q;
        q.setSql(DevolucaoSql::NotaEntrada());
        q.setParam(QStringLiteral("sequencial_nota_entrada"), qRound64(nota.toDouble()));
        q.open();
        if (!q.isEmpty()) {
            MainTable->setValue(QStringLiteral("NOTA_ENTRADA"), q.value(QStringLiteral("nota_entrada")));
            MainTable->setValue(QStringLiteral("ESPECIE"), q.value(QStringLiteral("especie")));
            MainTable->setValue(QStringLiteral("SERIE"), q.value(QStringLiteral("serie")));
        }
    }
    // The entry reaches the list (its checks run) but not the database: the change stays pending, so
    // saving writes it and leaving asks whether to.
    MainTable->post();
    MainTable->edit();
}

// Writes the name into the row, where the read-only txtNOME_MOTORISTA shows it; changing the code
// alone would leave the old name standing.
void TF_DevolucaoEntradaFisicaDetalhe::SaiMotorista() {
    MainTable->setValue(QStringLiteral("NOME_MOTORISTA"),
                        RetornaCampo(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_FUNCIONARIO"),
                                     MainTable->value(QStringLiteral("CODIGO_MOTORISTA"))));
}

void TF_DevolucaoEntradaFisicaDetalhe::SaiTransportadora() {
    MainTable->setValue(QStringLiteral("RAZAO_TRANSPORTADORA"),
                        RetornaCampo(QStringLiteral("NORVA_VEN.TRANSPORTADORA"),
                                     QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                                     MainTable->value(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))));
}

void TF_DevolucaoEntradaFisicaDetalhe::SaiVeiculo() {
    // An emptied code also empties description and plate, but only while the row is edited: a
    // browsed row is left alone.
    if (MainTable->isNull(QStringLiteral("CODIGO_VEICULO"))) {
        if (MainTable->isEditing()) {
            MainTable->setValue(QStringLiteral("DESC_VEICULO"), QVariant());
            MainTable->setValue(QStringLiteral("PLACA_VEICULO"), QVariant());
        }
        return;
    }
    // Runs before the state is looked at, so a vehicle on a row in Insert is checked too, although
    // that row gets no description or plate here.
    const VeiculoEntrada veiculo = ChecaVeiculo(MainTable->value(QStringLiteral("CODIGO_VEICULO")));
    if (MainTable->state() == norva::Dataset::State::Insert)
        return;
    if (MainTable->state() == norva::Dataset::State::Browse)
        MainTable->edit();
    MainTable->setValue(QStringLiteral("DESC_VEICULO"), veiculo.descricao);
    MainTable->setValue(QStringLiteral("PLACA_VEICULO"), veiculo.placa);
}

void TF_DevolucaoEntradaFisicaDetalhe::IncluiItem() {
    // The header is saved before items are received, because items refer to it by
    // ID_LOTE_DEVOLUCAO; editing then starts again so the header stays open. With Panel1 disabled,
    // as for a closed entry, nothing is saved.
    if (MainTable->isEditing() && Panel1->isEnabled()) {
        Grava();
        MainTable->edit();
    }
    if (Q_boletim_ocorrencia_dev_item->isEmpty())
        return;
    // QUEBRA_PESO is read from the current row of the items; refuse has to end the routine here,
    // or the reception would open.
    if (Q_boletim_ocorrencia_dev_item->asInteger(QStringLiteral("QUEBRA_PESO")) == 1)
        norva::refuse(tr("O Motivo da devolução informado neste item é referente a quebra de peso. Não é "
                         "possível \r\nfazer a recepção física. Confirme este motivo nos itens do Boletim "
                         "de Ocorrência!"));
    {
        // The block destroys the reception form as soon as it is closed, before the items are
        // counted again.
        TF_DevolucaoEntradaFisicaDetalheProduto recepcao(this);
        norva::showModal(&recepcao);
    }
    // The reception may have added or deleted items, which locks or frees the date and the report.
    HabilitaCamposCabecalho();
}
