/*
 * Takes the text a scale sends over a serial port or a TCP socket and turns it into weights that
 * can be confirmed. Both routes drop their frames while v_registrando_peso is set, then pass them
 * to LeituraFixa or LeituraGenerica, chosen by TipoRotinaBalanca. A readable frame ends in recebe,
 * which takes off the tare, feeds m_estado, tells the screen by signals and, in automatic
 * weighing, confirms. Timers wired in the constructor watch for silence, retry a lost connection
 * and limit the wait for a requested weight.
 */
#include "PesagemRecepcao.h"

#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DisplayFormat.h"
#include "returns/reading/LeituraEtiqueta.h"
#include "returns/reception/ContextoRecepcao.h"
#include "session/InstallationSettings.h"

#include <QCoreApplication>
#include <QThread>

// The context, the item register and the label reading are held by reference, so they must outlive
// this object. The peripheral parameters are a copy that may differ from the context's later on.
PesagemRecepcao::PesagemRecepcao(const ContextoRecepcao& contexto, RegistroItemDevolucao& registro,
                                 LeituraEtiqueta& leitura, QObject* parent)
    : QObject(parent), parametroPeriferico(contexto.parametroPeriferico),
      parametroLeituraFixa(ParametroLeituraFixa::De(contexto.qryParametroBalancaLeitor)),
      limiteSilencioMs(InstallationSettings().scaleSilenceLimitMs()),
      limiteEstabilizacaoMs(InstallationSettings().scaleSettleLimitMs()), m_contexto(contexto),
      m_registro(registro), m_leitura(leitura), m_porta(QStringLiteral("ComPortBalanca")) {
    m_pacote.setComPort(&m_porta);
    m_pacote.setIncludeStrings(true);
    m_quadrosRede.includeStrings = true;
    norva::connectGuarded(&m_pacote, &norva::ComDataPacket::packet, this,
                          &PesagemRecepcao::ComDataPacketBalancaPacket);
    norva::connectGuarded(&m_socket, &QTcpSocket::readyRead, this, &PesagemRecepcao::ssClientBalancaRead);
    norva::connectGuarded(&m_porta, &norva::ComPort::errorOccurred, this, &PesagemRecepcao::perdeuConexao);
    // textoPerda is called when the socket drops, not here, so the text fits the situation at that
    // moment.
    norva::connectGuarded(&m_socket, &QTcpSocket::disconnected, this,
                          [this] { perdeuConexao(textoPerda()); });
    // The socket also signals its first connection; only one that follows a loss counts as a
    // reconnection.
    norva::connectGuarded(&m_socket, &QTcpSocket::connected, this, [this] {
        if (m_conexaoPerdida)
            reconectou();
    });
    // Fires once per start, so one stretch of silence is reported once.
    m_silencio.setSingleShot(true);
    norva::connectGuarded(&m_silencio, &QTimer::timeout, this, &PesagemRecepcao::silencio);
    // Repeats every second until it is stopped.
    m_reconexao.setInterval(1000);
    norva::connectGuarded(&m_reconexao, &QTimer::timeout, this, &PesagemRecepcao::tentaReconectar);
    m_pedido.setSingleShot(true);
    norva::connectGuarded(&m_pedido, &QTimer::timeout, this, [this] {
        norva::Dialogs::instance().warning(
            tr("A balança não estabilizou o peso a tempo! O peso não foi confirmado; pese novamente."));
        // Leaves the slot after the warning is shown. The connection has to be guarded, because Qt
        // does not support exceptions that escape from a slot.
        throw norva::Abort();
    });
    m_aguardando.setSingleShot(true);
    m_aguardando.setInterval(3000);
    norva::connectGuarded(&m_aguardando, &QTimer::timeout, this, [this] {
        emit aguardandoPesagem(true);
        habilitaConfirma(true);
    });
}

// An exception leaving a destructor would end the program, so a failed closing is swallowed here.
PesagemRecepcao::~PesagemRecepcao() {
    try {
        Fecha();
    } catch (const std::exception&) {
        // Closing a port that already failed changes nothing.
    }
}

// Until the screen has set the callback, default fields are returned instead of calling an empty
// std::function, which would throw.
CamposLeitura PesagemRecepcao::camposTela() const {
    return campos ? campos() : CamposLeitura();
}

bool PesagemRecepcao::modoBalanca() const {
    return camposTela().item.formaEntrada == u'B';
}

void PesagemRecepcao::atualizaConfirma() {
    habilitaConfirma(protocoloRequisicao() || (m_estado.pesoConfirmavel() && pesoAtual()));
}

// The signal goes out only on a change, so a scale sending many frames a second does not flood the
// screen.
void PesagemRecepcao::habilitaConfirma(bool habilitado) {
    if (habilitado == m_confirmaHabilitado)
        return;
    m_confirmaHabilitado = habilitado;
    emit confirmaHabilitadoMudou(habilitado);
}

// The connection comes first: if it throws, the state is not armed. Automatic weighing skips the
// arming.
void PesagemRecepcao::IniciarPesagem() {
    ConectaBalanca(true);
    if (!automatica())
        m_estado.arma();
}

void PesagemRecepcao::EntraModoBalanca() {
    // Whatever was read before the mode changed may no longer be on the scale.
    m_estado.descartaPeso();
    m_estado.pesoMinimo = 0;
    m_estado.capacidadeKg = parametroPeriferico.capacidadeBalancaKg;
    IniciarPesagem();
    // Set and emitted without the comparison in habilitaConfirma, so the screen gets the button's
    // state on entry even when it did not change.
    m_confirmaHabilitado = protocoloRequisicao();
    emit confirmaHabilitadoMudou(m_confirmaHabilitado);
    emit aguardandoPesagem(protocoloRequisicao());
}

void PesagemRecepcao::ComDataPacketBalancaPacket(const QString& str) {
    if (v_registrando_peso)
        return;
    const std::optional<EstadoPesagem::Leitura> leitura =
        parametroPeriferico.TipoRotinaBalanca == u"G" ? LeituraGenerica(str) : LeituraFixa(str);
    // A frame without a reading does not count as an answer, so the request stays open until a
    // usable frame comes or its time limit ends.
    if (leitura && protocoloRequisicao())
        respostaPedido(*leitura);
}

void PesagemRecepcao::ssClientBalancaRead() {
    // The socket is emptied before the test below; otherwise the text of the load being registered
    // would wait there and be read afterwards as new.
    const QString recebido = QString::fromLatin1(m_socket.readAll());
    // Frames that come while a weighing is confirmed are dropped as the serial ones are: a reading
    // inside the confirmation's message boxes would weigh and confirm again.
    if (v_registrando_peso)
        return;
    for (const QString& quadro : m_quadrosRede.feed(recebido)) {
        if (parametroPeriferico.TipoRotinaBalanca == u"G")
            LeituraGenerica(quadro);
        else
            LeituraFixa(quadro);
        // One read can hold several frames. If handling one leaves a registration under way, the
        // rest of the batch is dropped.
        if (v_registrando_peso)
            break;
    }
}

std::optional<EstadoPesagem::Leitura> PesagemRecepcao::LeituraFixa(const QString& vString) {
    if (!m_contexto.EstacaoParametrizada() || !modoBalanca())
        return std::nullopt;
    // This blocks the thread, and its event loop with it, for the configured time on every frame.
    if (parametroLeituraFixa.sleep > 0)
        QThread::msleep(ulong(parametroLeituraFixa.sleep));
    const QuadroFixo quadro = LeQuadroFixo(vString, parametroLeituraFixa);
    if (!quadro.aceito)
        return std::nullopt;
    // Comes before the legibility test because an unreadable frame still proves that the scale is
    // sending.
    quadroRecebido();
    if (!quadro.legivel) {
        ilegivel();
        return std::nullopt;
    }
    return recebe(quadro.bruto, quadro.estabilizacao == parametroLeituraFixa.caracterEstab);
}

std::optional<EstadoPesagem::Leitura> PesagemRecepcao::LeituraGenerica(const QString& vString) {
    if (!m_contexto.EstacaoParametrizada() || !modoBalanca())
        return std::nullopt;
    try {
        if (parametroPeriferico.TempoEspera > 0)
            QThread::msleep(ulong(parametroPeriferico.TempoEspera));
        objBalanca.processarString(vString);
        // A frame that gave no reading (a partial buffer, no number in it) leaves everything as it was.
        if (!objBalanca.StringProcessada())
            return std::nullopt;
        quadroRecebido();
        return recebe(objBalanca.Peso(), objBalanca.PesoEstavel());
    } catch (const norva::Abort&) {
        // Passes on untouched, so an operation already broken off does not get the generic error
        // message as well.
        throw;
    } catch (const std::exception& e) {
        norva::Dialogs::instance().error(
            QCoreApplication::translate("PesagemRecepcao", "Erro na Rotina de Pesagem Genérica. Erro:") +
            norva::messageOf(e));
        throw norva::Abort();
    }
}

EstadoPesagem::Leitura PesagemRecepcao::recebe(double bruto, bool estavel) {
    // The tare is read from the screen for each frame, so a change to it counts from the next
    // frame on. With 25.5 kg gross and a tare of 1.2 the net is 24.3.
    const double liquido = bruto - camposTela().taraBalanca;
    const EstadoPesagem::Leitura leitura = m_estado.le(bruto, liquido, estavel);
    // The display gets zero gross and net, so the refused weight is not shown as if it had been
    // taken.
    if (leitura == EstadoPesagem::Leitura::AcimaCapacidade) {
        emit pesoLido(0, camposTela().taraBalanca, 0);
        avisaLeitura(tr("Peso acima da capacidade da balança (%1 kg)! O peso não foi aceito.")
                         .arg(norva::plantLocale().toString(m_estado.capacidadeKg, 'f', 3)));
    } else {
        emit pesoLido(bruto, camposTela().taraBalanca, liquido);
        if (m_avisoLeitura) {
            m_avisoLeitura = false;
            emit situacaoBalanca({});
        }
    }
    atualizaConfirma();
    // The button is already up to date here. With the request protocol respostaPedido confirms
    // instead, so the same reading is not confirmed from two places.
    if (leitura == EstadoPesagem::Leitura::Estavel && m_estado.pesoConfirmavel() && automatica() &&
        !protocoloRequisicao())
        B_PesagemClick();
    return leitura;
}

void PesagemRecepcao::ilegivel() {
    // Drops the earlier weight too: it can no longer be shown to match the load, and the button
    // update that follows relies on it being gone.
    m_estado.descartaPeso();
    atualizaConfirma();
    avisaLeitura(tr("Leitura ilegível da balança: o peso foi ignorado."));
}

void PesagemRecepcao::avisaLeitura(const QString& texto) {
    m_avisoLeitura = true;
    emit situacaoBalanca(texto);
}

// The shortcut does not pass through the button, so the enabled state has to be tested here.
void PesagemRecepcao::ConfirmaPeso2Click() {
    if (m_confirmaHabilitado)
        B_PesagemClick();
}
