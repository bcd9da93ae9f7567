/*
 * Shows the caller's list of .GRF files in a grid with a check box per row and hands that list to
 * TEnvioArquivosGrf for sending to `sPorta`. The grid holds no copy: the model's callbacks read
 * and write the list itself, so a changed check mark is seen by the caller too. The list must
 * therefore outlive the window, and `sPorta` must be set before the button is pressed. During a
 * sending, a callback refreshes the file's row and the log.
 */
#include "TF_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include "TabelaSelecao.h"
#include "labels/EnvioArquivosGrf.h"
#include "platform/widgets/GridStyle.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(QList<ArquivoGrf>& arquivos,
                                                                             QWidget* parent)
    : TF_Single_Form5(parent), m_arquivos(arquivos) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    resize(813, 469);
    btnEnviar = AdicionaBotao(QStringLiteral("btnEnviar"), [this] { btnEnviarClick(); });

    m_tabela = new TabelaSelecao(
        [this] { return int(m_arquivos.size()); },
        TabelaSelecao::Selecao{[this](int linha) { return m_arquivos.at(linha).selecionado; },
                               [this](int linha, bool marcada) { m_arquivos[linha].selecionado = marcada; }},
        this);
    GridArquivos = new QTableView(ClientArea);
    GridArquivos->setObjectName(QStringLiteral("GridArquivos"));
    GridArquivos->setModel(m_tabela);
    GridArquivos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridArquivos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridArquivos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridArquivos->verticalHeader()->setDefaultSectionSize(18);
    GridArquivos->horizontalHeader()->setStretchLastSection(true);
    norva::WindowsStandard::apply(GridArquivos);

    Memo1 = new QPlainTextEdit(ClientArea);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(103);

    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(GridArquivos, 1);
    layout->addWidget(Memo1);
    // Defines the text columns, so it comes before the widths: until then the model has the check
    // box column alone, and columns 1 (file) and 3 (package) do not exist.
    retranslateUi();
    GridArquivos->setColumnWidth(1, 200);
    GridArquivos->setColumnWidth(3, 240);
    GridArquivos->resizeColumnToContents(0);
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Selecionar Arquivos"));
    btnEnviar->setText(tr("&Enviar"));
    btnEnviar->setToolTip(tr("Envia .GRF para a Impressora"));
    // The column functions outlive this call, yet `a` stays valid in them because it names the
    // caller's list, not a local. The ID is written without exponent or decimals: 1234567 stays
    // "1234567".
    const auto& a = m_arquivos;
    m_tabela->defineColunas({{tr("Arquivo GRF"), [&a](int linha) { return a.at(linha).nomeArquivo; }},
                             {tr("ID"), [&a](int linha) { return QString::number(a.at(linha).id, 'f', 0); }},
                             {tr("Pacote"), [&a](int linha) { return a.at(linha).descricaoPacote; }},
                             {tr("Status"), [&a](int linha) { return a.at(linha).status; }}});
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnEnviarClick() {
    Memo1->clear();
    TEnvioArquivosGrf envio(m_arquivos, sPorta);
    // Set before envia() so that it is there for the first file. It rewrites the whole log each
    // time, and may hold `envio` by reference because `envio` itself owns it.
    envio.aoEnviarArquivo = [this, &envio](int indice) {
        m_tabela->atualizaLinha(indice);
        Memo1->setPlainText(envio.log().join(u'\n'));
    };
    envio.envia();
    GridArquivos->selectRow(0);
}
