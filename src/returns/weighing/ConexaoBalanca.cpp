// The scale's connection of the weighing: set-up, opening, silence and reconnection.
#include "PesagemRecepcao.h"
#include "devices/ConfiguraObjetoBalanca.h"
#include "devices/Rotinas.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

// Code 0 means the frame has no such delimiter and gives an empty string, not a string holding a
// NUL. Code 2, for instance, gives the single character U+0002.
QString caractere(int codigo) {
    return codigo == 0 ? QString() : QString(QChar(char16_t(codigo)));
}

[[noreturn]] void naoAbriu(const QString& porta) {
    throw std::runtime_error(
        (QCoreApplication::translate("PesagemRecepcao", "Não foi possível abrir a porta de comunicação: ") +
         porta)
            .toStdString());
}

} // namespace

// Sets up the scale described by parametroPeriferico, which must be in place before the call. A
// port that does not open raises nothing in this method's own code: it only leaves m_conectada
// false.
void PesagemRecepcao::SetarConfiguracaoBalanca() {
    const TParametrizacaoPeriferico& p = parametroPeriferico;
    m_conectada = false;
    if (serial()) {
        AbrePortaBalanca(&m_porta, p);
        // With detection on, a port that did not open is looked for among the system's.
        DetectaPortaSerialBalanca(p, m_porta);
        // Written after detection, so the file receives the port that really opened, and nothing
        // is written when none did.
        if (m_porta.connected())
            GravaConfiguracaoPorta(&m_porta, {}, QStringLiteral("PORT_BALANCA.INI"));
        m_conectada = m_porta.connected();
    } else if (rede()) {
        AbrePortaBalanca(&m_socket, p);
        // A socket still connecting already counts as connected, because perdeuConexao ignores a
        // failure reported while m_conectada is false.
        m_conectada = m_socket.state() != QAbstractSocket::UnconnectedState;
    }
    // Both framers get the same delimiters, and the network one starts over so that no partial
    // frame is cut by the old ones.
    m_pacote.setStartString(caractere(p.CaracterInicio));
    m_pacote.setStopString(caractere(p.CaracterFim));
    m_quadrosRede.startString = caractere(p.CaracterInicio);
    m_quadrosRede.stopString = caractere(p.CaracterFim);
    m_quadrosRede.reset();
    if (p.TipoRotinaBalanca == u"G")
        ConfiguraObjetoBalanca(objBalanca, p);
}

// Opens the scale if it is not open yet and throws std::runtime_error naming the port or the
// address when that fails. Outside scale mode, or with abrir false, it changes nothing.
void PesagemRecepcao::ConectaBalanca(bool abrir) {
    if (!modoBalanca() || !abrir)
        return;
    if (serial()) {
        if (!m_porta.connected()) {
            try {
                m_porta.open();
                m_porta.clearBuffer(true, true);
            } catch (const std::exception&) {
                naoAbriu(m_porta.port());
            }
        }
    } else if (rede()) {
        if (!m_socket.active()) {
            // Host and port are set only on an idle socket; one that is already connecting is left
            // alone and merely checked below.
            if (m_socket.state() == QAbstractSocket::UnconnectedState) {
                m_socket.setHost(parametroPeriferico.balancaIP);
                m_socket.setPort(parametroPeriferico.balancaIpPorta);
                m_socket.open();
            }
            if (!ConexaoSocketAtiva(&m_socket))
                naoAbriu(m_socket.host() + u':' + QString::number(m_socket.port()));
        }
    } else {
        return;
    }
    m_conectada = true;
    // A scale read by request speaks only when asked, so its silence means nothing. For the others
    // a running watch is not restarted, or repeated calls would keep postponing the alarm.
    if (!protocoloRequisicao() && !m_silencio.isActive())
        m_silencio.start(limiteSilencioMs);
}

// m_conectada goes false before the ports close, so a disconnection reported by the closing itself
// is ignored by perdeuConexao and starts no reconnection.
void PesagemRecepcao::Fecha() {
    m_conectada = false;
    m_silencio.stop();
    m_reconexao.stop();
    m_aguardando.stop();
    m_pedido.stop();
    FechaPorta(&m_porta);
    FechaPorta(&m_socket);
}

void PesagemRecepcao::TrocaBalanca(const TParametrizacaoPeriferico& parametro) {
    // Closed before the parameters change: this also stops the reconnection timer, which would
    // otherwise retry with a mixture of the old scale and the new one.
    Fecha();
    m_conexaoPerdida = false;
    parametroPeriferico = parametro;
    // Nothing the last scale said is the new one's: its weight, the button and its last frame go, and
    // the new scale is watched for silence from now on.
    m_estado.descartaPeso();
    m_estado.capacidadeKg = parametro.capacidadeBalancaKg;
    // Until the new scale sends a frame, pesoAtual now answers false unless the scale is read by
    // request.
    m_ultimoQuadro.invalidate();
    atualizaConfirma();
    SetarConfiguracaoBalanca();
    if (!protocoloRequisicao() && modoBalanca())
        m_silencio.start(limiteSilencioMs);
}

// Each frame renews both the age that pesoAtual measures and the silence timer. The first one
// after a silence also clears the warning on the screen.
void PesagemRecepcao::quadroRecebido() {
    m_ultimoQuadro.restart();
    if (!protocoloRequisicao())
        m_silencio.start(limiteSilencioMs);
    if (m_silenciosa) {
        m_silenciosa = false;
        emit situacaoBalanca({});
    }
}

bool PesagemRecepcao::pesoAtual() const {
    if (protocoloRequisicao())
        return true;
    // The age is checked as well as the flag, since the timer's event may still be waiting in the
    // queue when the operator confirms. isValid comes first because an invalid timer has no
    // meaningful elapsed time.
    return !m_silenciosa && m_ultimoQuadro.isValid() && m_ultimoQuadro.elapsed() <= limiteSilencioMs;
}

void PesagemRecepcao::silencio() {
    if (protocoloRequisicao() || !modoBalanca())
        return;
    m_silenciosa = true;
    m_estado.descartaPeso();
    atualizaConfirma();
    emit pesoPerdido();
    emit situacaoBalanca(QCoreApplication::translate(
        "PesagemRecepcao", "Balança sem comunicação! O último peso foi descartado."));
    // A network scale whose connection stays open but says nothing may be half-open (a cable pulled,
    // a switch rebooted): the connection is dropped and opened anew, as after a drop.
    if (rede() && m_conectada) {
        m_socket.abort();
        // If the abort has already reported the drop, this call returns at once, because
        // m_conectada is false by then.
        perdeuConexao(textoPerda());
    }
}

// The guard on m_conectada handles each drop once: a second report neither resets the count of
// attempts nor restarts the reconnection timer.
void PesagemRecepcao::perdeuConexao(const QString& texto) {
    if (!m_conectada)
        return;
    m_conectada = false;
    m_conexaoPerdida = true;
    m_tentativas = 0;
    m_silencio.stop();
    m_estado.descartaPeso();
    atualizaConfirma();
    emit pesoPerdido();
    emit situacaoBalanca(texto);
    m_reconexao.start();
}

QString PesagemRecepcao::textoPerda() const {
    return QCoreApplication::translate("PesagemRecepcao", "Conexão com a balança %1:%2 perdida.")
        .arg(m_socket.host())
        .arg(m_socket.port());
}

void PesagemRecepcao::tentaReconectar() {
    if (serial()) {
        // A port the system no longer lists, such as an unplugged USB adapter, is not tried; the
        // timer keeps running for a later attempt.
        if (!PortaSerialExiste(m_porta.port()))
            return;
        try {
            m_porta.open();
            m_porta.clearBuffer(true, true);
        } catch (const std::exception&) {
            return; // not back yet
        }
        reconectou();
    } else if (rede()) {
        // An attempt still under way is left to finish and is not counted again.
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            return;
        ++m_tentativas;
        emit situacaoBalanca(textoPerda() + tr(" Reconectando (tentativa %1)...").arg(m_tentativas));
        m_socket.open(); // connected() follows when the scale is back
    } else {
        m_reconexao.stop();
    }
}

// Restores the connection but not the weight: that stays discarded until the scale sends a new
// stable frame. The network framer starts over so that half a frame from before the drop is not
// joined to the new bytes.
void PesagemRecepcao::reconectou() {
    m_reconexao.stop();
    m_conexaoPerdida = false;
    m_conectada = true;
    m_quadrosRede.reset();
    emit situacaoBalanca(QCoreApplication::translate("PesagemRecepcao", "Balança Ativada."));
    if (!protocoloRequisicao())
        m_silencio.start(limiteSilencioMs);
}
