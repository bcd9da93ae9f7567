/*
 * A modal dialog where the operator marks GRF packages and sends their files to a printer port.
 * CarregaGRF stores the layout ids and opens it; FormShow then loads `Pacotes`, which holds the
 * packages, the layouts and the files to send. The two table models keep no rows of their own but
 * read `Pacotes` through callbacks, so a change to it must be followed by `atualiza` on the model
 * concerned. Confirming prepares the files and hands them, with the port, to a second dialog that
 * sends them.
 */
#include "TF_ImpressaoEtiquetaInternaGRF.h"

#include "TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "TF_PortaImpressao.h"
#include "TabelaSelecao.h"
#include "platform/core/EventGuard.h"
#include "platform/widgets/GridStyle.h"
#include "platform/widgets/ModalLoop.h"
#include "session/SharedRoutines.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The row selected in a grid is only a highlight. Whether a package is to be sent is its
// `selecionado` field, which the model reads and writes.
QTableView* NovaGrade(QWidget* parent, const QString& nome, QAbstractItemModel* modelo) {
    auto* grade = new QTableView(parent);
    grade->setObjectName(nome);
    grade->setModel(modelo);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->setDefaultSectionSize(18);
    grade->horizontalHeader()->setStretchLastSection(true);
    norva::WindowsStandard::apply(grade);
    return grade;
}

// The button is created without text; retranslateUi supplies it, so a new button needs an entry
// there too.
QToolButton* NovoBotaoSelecao(QWidget* parent, const QString& nome, std::function<void()> aoClicar,
                              QObject* receptor) {
    auto* botao = new QToolButton(parent);
    botao->setObjectName(nome);
    botao->setAutoRaise(true);
    norva::connectGuarded(botao, &QToolButton::clicked, receptor, std::move(aoClicar));
    return botao;
}

} // namespace

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    // Only the title, the system menu and the close button are requested, so the window offers no
    // minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    resize(624, 314);
    btnConfirmar = AdicionaBotao(QStringLiteral("btnConfirmar"), [this] { btnConfirmarClick(); });
    btnPorta = AdicionaBotao(QStringLiteral("btnPorta"), [this] { btnPortaClick(); });
    // "&Arquivos", "&Porta" and "&Sair", side by side from the left.
    auto* barra = static_cast<QBoxLayout*>(ToolBar1->layout());
    // Each button is taken out and put back just before the last item, which therefore stays last.
    // From Confirmar, Porta, Sair, X the first pass gives Porta, Sair, Confirmar, X, and after the
    // third the order is Confirmar, Porta, Sair, X again, whatever the order was at the start.
    for (QToolButton* botao : {btnConfirmar, btnPorta, B_Sair}) {
        barra->removeWidget(botao);
        barra->insertWidget(barra->count() - 1, botao);
    }

    // The callbacks look at `Pacotes` when they are called, not now, so the model can be built
    // while the list is still empty. The second pair reads and sets a package's mark.
    m_pacotes = new TabelaSelecao(
        [this] { return int(Pacotes.pacotes.size()); },
        TabelaSelecao::Selecao{
            [this](int linha) { return Pacotes.pacotes.at(linha).selecionado; },
            [this](int linha, bool marcada) { Pacotes.pacotes[linha].selecionado = marcada; }},
        this);
    // No selection callbacks: the layouts are listed for information and cannot be marked.
    m_layouts = new TabelaSelecao([this] { return int(Pacotes.layouts.size()); }, std::nullopt, this);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabPacotes = new QWidget(PageControl1);
    TabPacotes->setObjectName(QStringLiteral("TabPacotes"));
    GridPacotes = NovaGrade(TabPacotes, QStringLiteral("GridPacotes"), m_pacotes);
    btnSelecionarTodos = NovoBotaoSelecao(
        TabPacotes, QStringLiteral("btnSelecionarTodos"), [this] { altera(&TPacotesGrf::selecionaTodos); },
        this);
    btnDesmarcarTodos = NovoBotaoSelecao(
        TabPacotes, QStringLiteral("btnDesmarcarTodos"), [this] { altera(&TPacotesGrf::desmarcaTodos); },
        this);
    btnInverterSelecao = NovoBotaoSelecao(
        TabPacotes, QStringLiteral("btnInverterSelecao"), [this] { altera(&TPacotesGrf::inverteSelecao); },
        this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnSelecionarTodos);
    botoes->addWidget(btnDesmarcarTodos);
    botoes->addWidget(btnInverterSelecao);
    botoes->addStretch(1);
    auto* pacotes = new QVBoxLayout(TabPacotes);
    pacotes->addWidget(GridPacotes, 1);
    pacotes->addLayout(botoes);
    // The title is empty until retranslateUi sets it by index: packages are tab 0 and layouts tab
    // 1, so the order of the addTab calls must match.
    PageControl1->addTab(TabPacotes, QString());

    TabLayouts = new QWidget(PageControl1);
    TabLayouts->setObjectName(QStringLiteral("TabLayouts"));
    GridLayouts = NovaGrade(TabLayouts, QStringLiteral("GridLayouts"), m_layouts);
    auto* layouts = new QVBoxLayout(TabLayouts);
    layouts->addWidget(GridLayouts);
    PageControl1->addTab(TabLayouts, QString());

    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(PageControl1);
    // Has to come last, because it uses the buttons, tabs and models created above.
    retranslateUi();
}

void TF_ImpressaoEtiquetaInternaGRF::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnConfirmar->setText(tr("&Arquivos"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
    btnPorta->setText(tr("&Porta"));
    btnPorta->setToolTip(tr("Porta Impressora"));
    PageControl1->setTabText(0, tr("Pacotes"));
    PageControl1->setTabText(1, tr("Layouts Utilizados"));
    btnSelecionarTodos->setText(tr("Todos"));
    btnSelecionarTodos->setToolTip(tr("Selecionar Todos"));
    btnDesmarcarTodos->setText(tr("Nenhum"));
    btnDesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    btnInverterSelecao->setText(tr("Inverter"));
    btnInverterSelecao->setToolTip(tr("Inverter Seleção"));
    // `p` and `l` refer to members of the dialog, not to locals, so the column functions may keep
    // them after this method returns.
    const auto& p = Pacotes.pacotes;
    // The ids are doubles. Format 'f' with no decimals prints 1234567 as it is, where the default
    // format would give 1.23457e+06.
    m_pacotes->defineColunas(
        {{tr("Código Pacote"), [&p](int linha) { return QString::number(p.at(linha).id, 'f', 0); }},
         {tr("Descrição Pacote"), [&p](int linha) { return p.at(linha).descricao; }}});
    const auto& l = Pacotes.layouts;
    m_layouts->defineColunas(
        {{tr("Código"), [&l](int linha) { return QString::number(l.at(linha).id, 'f', 0); }},
         {tr("Descrição"), [&l](int linha) { return l.at(linha).descricao; }}});
}

void TF_ImpressaoEtiquetaInternaGRF::FormShow() {
    TF_Single_Form5::FormShow();
    // The order matters: the data is loaded first, then the models are refreshed, and only then
    // can the button state and the column width follow from the new rows.
    Pacotes.abre();
    m_pacotes->atualiza();
    m_layouts->atualiza();
    // With no packages there is nothing to send, so the confirm button is disabled.
    btnConfirmar->setEnabled(Pacotes.temPacotes());
    PageControl1->setCurrentIndex(0);
    GridPacotes->resizeColumnToContents(0);
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick() {
    TPacotesGrf::encerra();
    close();
}

// Shared by the three selection buttons: it runs the given TPacotesGrf method and refreshes the
// grid, which would otherwise go on showing the old marks.
void TF_ImpressaoEtiquetaInternaGRF::altera(void (TPacotesGrf::*acao)()) {
    (Pacotes.*acao)();
    m_pacotes->atualiza();
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick() {
    TF_PortaImpressao porta(this);
    norva::showModal(&porta);
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick() {
    QString porta;
    // On success `porta` holds the port for the sending dialog. On false nothing is sent and this
    // dialog stays open, with its marks as they were left for another try.
    if (!Pacotes.preparaArquivos(porta))
        return;
    TF_ImpressaoEtiquetaInternaGRF_Enviar envio(Pacotes.arquivos, this);
    // Set before the dialog is shown, since the constructor receives only the files.
    envio.sPorta = porta;
    norva::showModal(&envio);
}

void CarregaGRF(const QList<double>& layouts, QWidget* parent) {
    // Cleared first so that layouts of an earlier call do not mix with these. An empty list leaves
    // the key cleared, and the dialog still opens.
    LimpaClausulaIn(kChaveLayoutsGrf);
    for (const double layout : layouts)
        GravaClausulaIn(kChaveLayoutsGrf, layout);
    // The dialog lives on the stack, so showModal must not return before it is closed.
    TF_ImpressaoEtiquetaInternaGRF dialogo(parent);
    norva::showModal(&dialogo);
}
