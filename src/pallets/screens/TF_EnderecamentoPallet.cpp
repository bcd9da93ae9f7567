/*
 * Lets the operator put pallets at an address or take them out, with codes that come from a serial
 * reader, a typed field or a manual dialog. The three sources meet in LeCodigo, which hands the
 * code to the rules object `enderecamento`. That object owns the state: handlers copy a field into
 * it, run a rule through Executa, and MostraEstado writes the result back to the widgets. The
 * rules reach the screen through the callbacks set in the constructor, for messages, focus, and
 * pausing or resuming the reader. FormShow must load the workstation's parameters before anything
 * asks leitorSerial, since they decide between serial and typed entry.
 */
#include "TF_EnderecamentoPallet.h"

#include "TF_ConsultaPallet.h"
#include "devices/Rotinas.h"
#include "framework/numedit/TNumEdit.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "labels/screens/TF_ImpressaoEtiquetasMensagem.h"
#include "pallets/PalletSql.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/widgets/ComPortSetupDialog.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/ModalLoop.h"
#include "session/SharedRoutines.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// The field holds a code, so it takes no decimals and shows no thousands separator. Its value is
// still a double, which the searches convert to a whole number before putting it into SQL.
TNumEdit* campoNumerico(QWidget* pai, const QString& nome) {
    auto* campo = new TNumEdit(pai);
    campo->setObjectName(nome);
    campo->SetDecimals(0);
    campo->SetShowSeparator(false);
    campo->setMaximumWidth(90);
    return campo;
}

// A panel of the destination: a button naming it, its numeric field, the search button and the
// description.
QWidget* painelDestino(QWidget* pai, QPushButton* botao, TNumEdit* campo, QToolButton* pesquisa,
                       QLabel* descricao) {
    auto* painel = new QWidget(pai);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    // The four widgets arrive without a parent or with the form as parent. Moving them under the
    // panel gives it their ownership and lets MostraEstado show or hide the whole group with one
    // call.
    for (QWidget* w : std::initializer_list<QWidget*>{botao, campo, pesquisa, descricao})
        w->setParent(painel);
    // Without focus of its own, the button does not pull the focus out of a field when clicked.
    // Its click handler sends the focus to the field beside it.
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setMinimumWidth(80);
    pesquisa->setText(QStringLiteral("..."));
    descricao->setMinimumWidth(240);
    linha->addWidget(botao);
    linha->addWidget(campo);
    linha->addWidget(pesquisa);
    linha->addWidget(descricao, 1);
    return painel;
}

} // namespace

// Initialization follows the declarations in the header, not this list: `enderecamento` comes
// before the model that points at its dataset, and each panel before the widgets created inside
// it. The three B_ buttons get their values only in the body, so retranslateUi can't run before
// AdicionaBotao has made them.
TF_EnderecamentoPallet::TF_EnderecamentoPallet(QWidget* parent)
    : TF_Single_Form5(parent), PanelCodBar(new QWidget(ClientArea)), EdtCodBar(new QLineEdit(PanelCodBar)),
      PanelOperacao(new QGroupBox(ClientArea)), rbEntrada(new QRadioButton(PanelOperacao)),
      rbSaida(new QRadioButton(PanelOperacao)), btnCamara(new QPushButton),
      nEdtCamara(campoNumerico(this, QStringLiteral("nEdtCamara"))), btnPesquisaCamara(new QToolButton),
      lblCamara(new QLabel), btnEndereco(new QPushButton),
      nEdtEndereco(campoNumerico(this, QStringLiteral("nEdtEndereco"))), btnPesquisaEndereco(new QToolButton),
      lblEndereco(new QLabel), cxGrid1(new norva::DBGrid(ClientArea)),
      ComPort3(new norva::ComPort(QStringLiteral("ComPort3"), this)),
      ComDataPacketLeitor(new norva::ComDataPacket(this)),
      m_modelo(new norva::DatasetModel(&enderecamento.Q_EnderecamentoPallet, this)) {
    setObjectName(QStringLiteral("F_EnderecamentoPallet"));
    setWindowModality(Qt::ApplicationModal);
    resize(1100, 560);
    B_Consulta = AdicionaBotao(QStringLiteral("B_Consulta"), [this] { Consulta(); });
    // The button stays hidden, but F2 still works, because click() on a hidden button takes effect
    // as long as it is enabled.
    B_Consulta->hide();
    B_CodBarManual = AdicionaBotao(QStringLiteral("B_CodBarManual"), [this] {
        CodBarManual(QStringLiteral("Código de Barras - Manual"), QStringLiteral("Código de Barras"));
    });
    B_Configurar = AdicionaBotao(QStringLiteral("B_Configurar"), [this] { Configurar(); });

    EdtCodBar->setObjectName(QStringLiteral("EdtCodBar"));
    auto* linhaCodBar = new QHBoxLayout(PanelCodBar);
    auto* rotuloCodBar = new QLabel(tr("Código de Barras"), PanelCodBar);
    linhaCodBar->addWidget(rotuloCodBar);
    linhaCodBar->addWidget(EdtCodBar, 1);
    QFont grande = EdtCodBar->font();
    grande.setPointSize(14);
    EdtCodBar->setFont(grande);

    QFont operacao = rbEntrada->font();
    operacao.setPointSize(16);
    operacao.setBold(true);
    for (QRadioButton* rb : {rbEntrada, rbSaida}) {
        rb->setFont(operacao);
        QPalette cor = rb->palette();
        cor.setColor(QPalette::WindowText, QColor(0, 0, 128));
        rb->setPalette(cor);
    }
    // Checked before the toggled signal is connected further down, so setting the initial choice
    // does not call MudaOperacao during construction.
    rbEntrada->setChecked(true);
    auto* grupoOperacao = new QVBoxLayout(PanelOperacao);
    grupoOperacao->addWidget(rbEntrada);
    grupoOperacao->addWidget(rbSaida);

    PanelCamara = painelDestino(ClientArea, btnCamara, nEdtCamara, btnPesquisaCamara, lblCamara);
    PanelEndereco = painelDestino(ClientArea, btnEndereco, nEdtEndereco, btnPesquisaEndereco, lblEndereco);
    auto* destino = new QVBoxLayout;
    auto* tituloDestino = new QLabel(tr("Destino"), ClientArea);
    QFont negrito = tituloDestino->font();
    negrito.setBold(true);
    tituloDestino->setFont(negrito);
    destino->addWidget(tituloDestino);
    destino->addWidget(PanelCamara);
    destino->addWidget(PanelEndereco);
    destino->addStretch(1);
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(PanelOperacao);
    faixa->addLayout(destino, 1);

    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(m_modelo);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(PanelCodBar);
    layout->addLayout(faixa);
    layout->addWidget(cxGrid1, 1);

    enderecamento.Mensagem = [this](const QString& titulo, const QString& detalhe) {
        MostraMensagem(titulo, detalhe);
    };
    enderecamento.foca = [this](CampoEnderecamento campo) { Foca(campo); };
    // Suspending blocks the signals of the packet reader and leaves the port open. With a reader
    // that is not serial, both suspending and resuming do nothing.
    enderecamento.SuspendeLeitor = [this] {
        if (leitorSerial())
            ComDataPacketLeitor->blockSignals(true);
    };
    // The order matters: the port's buffers and the half-built packet are emptied first, and
    // signals are let through last. Codes scanned during the pause are thus dropped instead of
    // being read as the next pallet. Blocking does not nest, so one resume ends the pause however
    // many times it was suspended.
    enderecamento.RetomaLeitor = [this] {
        if (!leitorSerial())
            return;
        if (ComPort3->connected())
            ComPort3->clearBuffer(true, true);
        ComDataPacketLeitor->resetBuffer();
        ComDataPacketLeitor->blockSignals(false);
    };
    ComDataPacketLeitor->setComPort(ComPort3);
    // The terminator is set at every opening of the port, so it also holds after Configurar has
    // closed and reopened it. A packet ends at carriage return plus line feed.
    norva::connectGuarded(ComPort3, &norva::ComPort::beforeOpen, this,
                          [this] { ComDataPacketLeitor->setStopString(QStringLiteral("\r\n")); });
    norva::connectGuarded(ComDataPacketLeitor, &norva::ComDataPacket::packet, this,
                          &TF_EnderecamentoPallet::LeCodigo);
    // editingFinished comes on Enter and also when the field loses focus. The text is taken and
    // cleared before the code is processed, so if a message window opened by the rules moves the
    // focus, a second signal does not find the same code in the field.
    norva::connectGuarded(EdtCodBar, &QLineEdit::editingFinished, this, [this] {
        const QString codigo = EdtCodBar->text();
        EdtCodBar->clear();
        LeCodigo(codigo);
    });
    // setText does not emit textEdited, so converting to upper case here does not call the handler
    // again.
    norva::connectGuarded(EdtCodBar, &QLineEdit::textEdited, this,
                          [this](const QString& texto) { EdtCodBar->setText(texto.toUpper()); });
    // The typed value has to reach the rules before SaiCamara, which works on
    // `enderecamento.camara` and not on the widget. Without the copy, MostraEstado would also put
    // the old number back into the field.
    norva::connectGuarded(nEdtCamara, &TNumEdit::exited, this, [this] {
        Executa([this] {
            enderecamento.camara = nEdtCamara->GetValue();
            enderecamento.SaiCamara();
        });
    });
    norva::connectGuarded(nEdtEndereco, &TNumEdit::exited, this, [this] {
        Executa([this] {
            enderecamento.endereco = nEdtEndereco->GetValue();
            enderecamento.SaiEndereco();
        });
    });
    nEdtCamara->installEventFilter(this);
    nEdtEndereco->installEventFilter(this);
    norva::connectGuarded(btnPesquisaCamara, &QToolButton::clicked, this,
                          &TF_EnderecamentoPallet::PesquisaCamara);
    norva::connectGuarded(btnPesquisaEndereco, &QToolButton::clicked, this,
                          &TF_EnderecamentoPallet::PesquisaEndereco);
    norva::connectGuarded(btnCamara, &QPushButton::clicked, this,
                          [this] { Foca(CampoEnderecamento::Camara); });
    norva::connectGuarded(btnEndereco, &QPushButton::clicked, this,
                          [this] { Foca(CampoEnderecamento::Endereco); });
    // Connecting one of the two radio buttons is enough, because they exclude each other and
    // rbEntrada toggles on every change. Choosing rbSaida unchecks rbEntrada, so `marcado` is
    // false and the operation becomes Saida.
    norva::connectGuarded(rbEntrada, &QRadioButton::toggled, this, [this](bool marcado) {
        Executa([&] {
            enderecamento.MudaOperacao(marcado ? OperacaoEnderecamento::Entrada
                                               : OperacaoEnderecamento::Saida);
        });
    });
    retranslateUi();
}

TF_EnderecamentoPallet::~TF_EnderecamentoPallet() {
    // The message window is also a child of this form. Deleting it here removes it from the list
    // of children, so the base destructor does not delete it again; when no message was ever shown
    // the pointer is null and nothing happens.
    delete F_ImpressaoEtiquetasMensagem;
}

bool TF_EnderecamentoPallet::leitorSerial() const {
    return parametroPeriferico.TipoLeitor == u"S";
}

void TF_EnderecamentoPallet::FormShow() {
    parametroPeriferico = RetornaParametrizacaoPeriferico(RetornaEmpresa().toInt(), RetornaNomeEstacao());
    enderecamento.Abre();
    // Anything other than "S" means typed entry. An empty type also warns that the workstation is
    // not configured, but the screen stays usable through the bar-code field.
    if (!leitorSerial()) {
        if (parametroPeriferico.TipoLeitor.isEmpty())
            MostraMensagem(
                QStringLiteral("Atenção!\rEstação de trabalho %1 não configurada nos Parâmetros de "
                               "Produção!")
                    .arg(RetornaNomeEstacao()),
                {});
        PanelCodBar->setEnabled(true);
        B_CodBarManual->hide();
        B_Configurar->hide();
    } else {
        // An open port is closed first so that it reopens with the parameters just read for this
        // workstation.
        if (ComPort3->connected())
            ComPort3->close();
        PanelCodBar->setEnabled(false);
        B_CodBarManual->show();
        B_Configurar->show();
        if (!AbrePortaLeitor(ComPort3, ComDataPacketLeitor, parametroPeriferico)) {
            MostraMensagem({}, QStringLiteral("Não foi possível iniciar o leitor na porta: %1")
                                   .arg(parametroPeriferico.PortaComunicacaoLeitor));
            // When the port can't be opened, the bar-code field is enabled as a fallback so that
            // work can go on by typing. The configuration button stays visible for another try.
            PanelCodBar->setEnabled(true);
        }
    }
    // Has to come before the focus is chosen, because Foca ignores a chamber or address panel that
    // is hidden. With the bar-code field disabled, the first stop is the chamber if the rules ask
    // for one, otherwise the address.
    MostraEstado();
    if (PanelCodBar->isEnabled())
        Foca(CampoEnderecamento::CodBar);
    else
        Foca(enderecamento.informaCamara() ? CampoEnderecamento::Camara : CampoEnderecamento::Endereco);
}

void TF_EnderecamentoPallet::FormClose(bool& podeFechar) {
    Q_UNUSED(podeFechar);
    if (ComPort3->connected())
        FechaPorta(ComPort3);
}

// The dialog's outcome is not examined: the settings the port holds afterwards are saved and used
// to reopen it, whether or not they changed. If opening fails, the operator gets a message and the
// reader is not resumed.
void TF_EnderecamentoPallet::Configurar() {
    FechaPorta(ComPort3);
    norva::ComPortSetupDialog::edit(*ComPort3, this);
    GravaConfiguracaoPorta(ComPort3, RetornaPastaTemporaria(), QStringLiteral("PORT.INI"));
    try {
        ComPort3->open();
    } catch (const std::exception&) {
        MostraMensagem(
            {}, QStringLiteral("Não foi possível iniciar o leitor na porta: %1").arg(ComPort3->port()));
        return;
    }
    enderecamento.RetomaLeitor();
}

// One window is created on first use and then reused, so every call sets both texts and the
// visibility of all three buttons instead of relying on what the previous message left.
void TF_EnderecamentoPallet::MostraMensagem(const QString& titulo, const QString& detalhe) {
    if (!F_ImpressaoEtiquetasMensagem)
        F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);
    TF_ImpressaoEtiquetasMensagem& janela = *F_ImpressaoEtiquetasMensagem;
    janela.montagem_pallet = false;
    janela.Label1->setText(titulo);
    janela.Panel1->setText(detalhe);
    janela.SpeedButton1->show();
    janela.SpeedButton2->hide();
    janela.SpeedButton3->hide();
    janela.exec();
}

// A request for a field that is disabled or whose panel is hidden is dropped, and the focus stays
// where it is. Callers therefore need not check what is on the screen.
void TF_EnderecamentoPallet::Foca(CampoEnderecamento campo) {
    switch (campo) {
    case CampoEnderecamento::CodBar:
        if (PanelCodBar->isEnabled())
            EdtCodBar->setFocus();
        break;
    case CampoEnderecamento::Camara:
        if (PanelCamara->isVisible())
            nEdtCamara->setFocus();
        break;
    case CampoEnderecamento::Endereco:
        if (PanelEndereco->isVisible())
            nEdtEndereco->setFocus();
        break;
    }
}

// Copies in one direction, from the rules to the widgets. A number typed but not yet copied into
// `enderecamento` is overwritten, which is why the exit handlers store it before running their
// rule.
void TF_EnderecamentoPallet::MostraEstado() {
    PanelCamara->setVisible(enderecamento.painelCamaraVisivel());
    PanelEndereco->setVisible(enderecamento.painelEnderecoVisivel());
    nEdtCamara->SetValue(enderecamento.camara);
    lblCamara->setText(enderecamento.descricaoCamara);
    nEdtEndereco->SetValue(enderecamento.endereco);
    lblEndereco->setText(enderecamento.descricaoEndereco);
    EdtCodBar->setText(enderecamento.codBar);
}

// A rule may change part of the state before it throws, so the widgets are refreshed in both
// outcomes. The exception is then rethrown unchanged to the caller.
void TF_EnderecamentoPallet::Executa(const std::function<void()>& regra) {
    try {
        regra();
    } catch (...) {
        MostraEstado();
        throw;
    }
    MostraEstado();
}

void TF_EnderecamentoPallet::LeCodigo(const QString& codigo) {
    Executa([&] { enderecamento.LeCodigo(codigo); });
}

void TF_EnderecamentoPallet::PesquisaCamara() {
    nEdtCamara->setFocus();
    // The company code is a double in the rules. Converting it to an integer puts plain digits
    // into the statement, with no fraction or exponent.
    const QVariant codigo =
        F_PesquisaGlobal5->Open(PalletSql::PesquisaCamara().arg(qlonglong(enderecamento.codigoEmpresa)), 1, 1,
                                1, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    Executa([&] {
        // The rules take note of the current chamber before the chosen one replaces it, so
        // SaiCamara can tell a change. This repeats by hand what entering and leaving the field
        // does.
        enderecamento.EntraCamara();
        enderecamento.camara = codigo.toDouble();
        enderecamento.SaiCamara();
    });
}

void TF_EnderecamentoPallet::PesquisaEndereco() {
    nEdtEndereco->setFocus();
    QString sql = PalletSql::PesquisaEndereco().arg(qlonglong(enderecamento.codigoEmpresa));
    // When a chamber is in use, the search is narrowed to it: for chamber 3 the added line ends in
    // "= 3". The base statement must therefore have the alias C and end where another AND
    // condition can follow.
    if (enderecamento.informaCamara())
        sql += QStringLiteral("\n   AND C.CODIGO_CAMARA       = %1").arg(qlonglong(enderecamento.camara));
    const QVariant busca = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString());
    if (busca.isNull())
        return;
    // The choice goes to the rules as text, not as a number like the chamber's, and
    // EnderecoPesquisado does the rest.
    Executa([&] { enderecamento.EnderecoPesquisado(busca.toString()); });
}

void TF_EnderecamentoPallet::CodBarManual(const QString& titulo, const QString& rotulo) {
    QString codigo;
    // Cancelling or entering only blanks reads nothing. The trimmed text serves just for this
    // test, and the code is passed on as it was typed.
    if (!norva::Dialogs::instance().inputBox(titulo, rotulo, codigo) || codigo.trimmed().isEmpty())
        return;
    LeCodigo(codigo);
}

// The filter only observes: it tells the rules that a field was entered and passes the event on,
// so the field still handles its focus as usual. It runs however the focus arrives, by mouse, Tab,
// F4, F6 or Foca.
bool TF_EnderecamentoPallet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == nEdtCamara)
            enderecamento.EntraCamara();
        else if (watched == nEdtEndereco)
            enderecamento.EntraEndereco();
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

// A new lookup window is made for each call and destroyed on return, so no filters carry over from
// one lookup to the next.
void TF_EnderecamentoPallet::Consulta() {
    auto consulta = std::make_unique<TF_ConsultaPallet>(this);
    norva::showModal(consulta.get());
}

bool TF_EnderecamentoPallet::FormKeyPress(QKeyEvent* event) {
    const bool ctrlShift =
        (event->modifiers() & Qt::ControlModifier) && (event->modifiers() & Qt::ShiftModifier);
    // Opens the manual entry whatever the reader type, even when its button is hidden. It is
    // tested before the switch because it depends on modifiers as well as on the key.
    if (ctrlShift && event->key() == Qt::Key_E) {
        CodBarManual(QStringLiteral("CodBar Manual - Código de Barras"), QStringLiteral("Código de Barras:"));
        return true;
    }
    switch (event->key()) {
    case Qt::Key_F1:
        B_Sair->click();
        return true;
    case Qt::Key_F2:
        B_Consulta->click();
        return true;
    case Qt::Key_F3:
        if (nEdtCamara->hasFocus() && btnPesquisaCamara->isEnabled() && PanelEndereco->isVisible())
            btnPesquisaCamara->click();
        else if (nEdtEndereco->hasFocus() && btnPesquisaEndereco->isEnabled() && PanelEndereco->isVisible())
            btnPesquisaEndereco->click();
        return true;
    case Qt::Key_F4:
        if (PanelCamara->isVisible() && nEdtCamara->isEnabled())
            nEdtCamara->setFocus();
        return true;
    case Qt::Key_F6:
        if (PanelEndereco->isVisible() && nEdtEndereco->isEnabled())
            nEdtEndereco->setFocus();
        return true;
    // Checks the radio button that is not checked now. The toggled handler then changes the
    // operation, so the key and the mouse follow the same path.
    case Qt::Key_F7:
        (rbEntrada->isChecked() ? rbSaida : rbEntrada)->setChecked(true);
        return true;
    // The visibility test is needed because click() would also work on the hidden button. It keeps
    // the port settings out of reach when the reader is not serial.
    case Qt::Key_F8:
        if (B_Configurar->isVisible())
            B_Configurar->click();
        return true;
    default:
        return TF_Single_Form5::FormKeyPress(event);
    }
}

void TF_EnderecamentoPallet::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Endereçamento Pallets"));
    B_Sair->setText(tr("<F1> &Sair"));
    B_Consulta->setText(tr("<F2> &Consulta"));
    B_CodBarManual->setText(tr("CodBar &Manual"));
    B_Configurar->setText(tr("<F8> Configurar"));
    for (QToolButton* botao : {B_Sair, B_Consulta, B_CodBarManual, B_Configurar})
        AjustaLarguraBotao(botao);
    PanelOperacao->setTitle(tr("Operação - F7"));
    rbEntrada->setText(tr("Entrada"));
    rbSaida->setText(tr("Saída"));
    btnCamara->setText(tr("Câmara"));
    btnEndereco->setText(tr("Endereço"));
    btnPesquisaCamara->setToolTip(tr("F4-Consulta"));
    btnPesquisaEndereco->setToolTip(tr("F4-Consulta"));
    m_modelo->setColumns({{QStringLiteral("ID_PALLET"), tr("Pallet"), 60},
                          {QStringLiteral("TIPO_DESCRICAO"), tr("Tipo"), 60},
                          {QStringLiteral("PRODUTO"), tr("Produto"), 220},
                          {QStringLiteral("CLIENTE"), tr("Cliente"), 120},
                          {QStringLiteral("CONTRATO"), tr("Contrato"), 80},
                          {QStringLiteral("ENDERECO"), tr("Endereço Almoxarifado"), 200},
                          {QStringLiteral("CAMARA"), tr("Câmara"), 160},
                          {QStringLiteral("QUANTIDADE_CAIXA"), tr("Qtde Etiquetas"), 90},
                          {QStringLiteral("SITUACAO_DESCRICAO"), tr("Situação"), 90},
                          {QStringLiteral("ORIGEM"), tr("Origem"), 80}});
}
