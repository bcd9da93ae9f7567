/*
 * Opens and closes a workstation's scale and reader, each passed as a plain QObject whose real
 * type, serial port or socket, decides the path. Both openers close the device first, and closing
 * a connected port saves its settings to PORT.INI in the temporary folder, where an opener without
 * stored parameters looks for them. Serial ports are probed before they are opened and their
 * result is known at once. A network scale only starts connecting, and ConexaoSocketAtiva tells
 * later whether it got through.
 */
#include "ClientSocket.h"
#include "Rotinas.h"
#include "platform/core/Dialogs.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

using norva::ComPort;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kPortIni = QStringLiteral("PORT.INI");

void advertencia(const QString& texto) {
    norva::Dialogs::instance().messageBox(texto, kAdvertencia, norva::Dialogs::Icon::Warning,
                                          norva::Dialogs::Ok);
}

void dispositivoDesconhecido() {
    advertencia(QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
}

// Line settings of a serial device from its parameter columns; a rate or data-bit count that is not
// in the lists leaves the port's own.
void configuraPorta(ComPort& porta, int bitsSegundos, std::initializer_list<int> taxasAceitas, int bitsDados,
                    double bitsParada, TParidadePeriferico paridade, TControleFluxo fluxo) {
    // A rate is set only if it is in the caller's list and an enumerator has that value. For 9600
    // the inner loop walks the enumerators and sets the one worth 9600; 115200 is accepted for the
    // scale but not for the reader, whose list ends at 38400.
    for (int taxa : taxasAceitas) {
        if (taxa == bitsSegundos) {
            for (int i = int(ComPort::BaudRate::Br110); i <= int(ComPort::BaudRate::Br256000); ++i) {
                if (ComPort::baudRateValue(ComPort::BaudRate(i)) == taxa)
                    porta.setBaudRate(ComPort::BaudRate(i));
            }
        }
    }
    if (bitsDados >= 5 && bitsDados <= 8)
        porta.setDataBits(bitsDados);
    // Only 1 and 1.5 are recognised, and a double holds both exactly, so comparing with == works;
    // 2, 0 or any other value gives two stop bits.
    porta.setStopBits(bitsParada == 1     ? ComPort::StopBits::One
                      : bitsParada == 1.5 ? ComPort::StopBits::OneAndHalf
                                          : ComPort::StopBits::Two);
    switch (paridade) {
    case ppNenhum:
        porta.setParity(ComPort::Parity::None);
        break;
    case ppPar:
        porta.setParity(ComPort::Parity::Even);
        break;
    case ppImpar:
        porta.setParity(ComPort::Parity::Odd);
        break;
    case ppMarca:
        porta.setParity(ComPort::Parity::Mark);
        break;
    // Any value without a case above ends up as space parity, so a new parity constant needs a
    // case of its own.
    default:
        porta.setParity(ComPort::Parity::Space);
        break;
    }
    porta.setFlowControl(fluxo == cfHardware   ? ComPort::FlowControl::Hardware
                         : fluxo == cfSoftware ? ComPort::FlowControl::Software
                                               : ComPort::FlowControl::None);
}

bool abreBalancaSerial(ComPort& porta, const TParametrizacaoPeriferico& p, const QString& pasta) {
    if (p.Parametrizado) {
        porta.setPort(p.PortaComunicacao);
        configuraPorta(porta, p.BitsSegundos,
                       {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200,
                        128000, 256000},
                       p.BitsDados, p.BitsParada, p.Paridade, p.ControleFluxo);
    } else {
        porta.loadSettings(pasta + kPortIni);
    }
    if (p.PortaComunicacao.isEmpty())
        return false;
    if (!PortaSerialExiste(p.PortaComunicacao)) {
        advertencia(QStringLiteral("Porta de Comunicação parametrizada \"") + p.PortaComunicacao +
                    QStringLiteral("\" não existe ou está indisponível."));
        return false;
    }
    // A port that fails to open raises no dialog here; the caller learns of it only from the false
    // result.
    try {
        porta.open();
        // Emptied right after opening, so that the first weight is not built from bytes queued
        // earlier.
        porta.clearBuffer(true, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void abreBalancaRede(ClientSocket& socket, const TParametrizacaoPeriferico& p) {
    // Ends an earlier connection and resets the socket, since connectToHost needs an unconnected
    // one. The pause that follows blocks the calling thread for a quarter of a second.
    socket.disconnectFromHost();
    socket.abort();
    QThread::msleep(250);
    socket.setHost(p.balancaIP);
    socket.setPort(p.balancaIpPorta);
    socket.open(); // connected() follows once the connection is made
    // Catches only a failure already known when open() returns. UnknownSocketError is what a
    // socket reports before it has had an error, so it brings no message; later failures arrive
    // through errorOccurred().
    if (socket.state() == QAbstractSocket::UnconnectedState &&
        socket.error() != QAbstractSocket::UnknownSocketError)
        advertencia(QStringLiteral("Não foi possível abrir a porta de comunicação \"") + p.balancaIP + u':' +
                    QString::number(p.balancaIpPorta) + u'\r' + socket.errorString());
}

} // namespace

bool AbrePortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& parametro) {
    const QString pasta = RetornaPastaTemporaria();
    FechaPorta(dispositivo);
    if (auto* porta = qobject_cast<ComPort*>(dispositivo))
        return abreBalancaSerial(*porta, parametro, pasta);
    if (auto* socket = qobject_cast<ClientSocket*>(dispositivo)) {
        abreBalancaRede(*socket, parametro);
        // False does not mean failure here: the connection may still be in progress, so the caller
        // has to wait for connected() or ask ConexaoSocketAtiva.
        return false;
    }
    dispositivoDesconhecido();
    return false;
}

bool AbrePortaLeitor(QObject* dispositivo, norva::ComDataPacket* pacote, const TParametrizacaoPeriferico& p) {
    const QString pasta = RetornaPastaTemporaria();
    FechaPorta(dispositivo);
    auto* porta = qobject_cast<ComPort*>(dispositivo);
    if (!porta) {
        dispositivoDesconhecido();
        return false;
    }
    // With stored parameters the port name comes from them; otherwise the settings file is loaded
    // first and the name is taken from the port it filled.
    QString portaLeitor = p.PortaComunicacaoLeitor;
    if (!p.Parametrizado) {
        porta->loadSettings(pasta + kPortIni);
        portaLeitor = porta->port();
    }
    if (!PortaSerialExiste(portaLeitor)) {
        advertencia(QStringLiteral("Leitor Serial parametrizado \"") + portaLeitor +
                    QStringLiteral("\" não existe ou está indisponível."));
        return false;
    }
    try {
        if (p.Parametrizado) {
            porta->setPort(p.PortaComunicacaoLeitor);
            configuraPorta(*porta, p.BitsSegundosLeitor, {2400, 4800, 9600, 14400, 19200, 38400},
                           p.BitsDadosLeitor, p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor);
        }
        // The packet is optional. It gets its port and its start and stop strings before the port
        // opens, so the framing is ready for the first bytes.
        if (pacote) {
            pacote->setComPort(porta);
            pacote->setStartString(p.StringInicioLeitor);
            pacote->setStopString(p.StringFimLeitor);
        }
        porta->open();
        porta->clearBuffer(true, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Does nothing for null or for an object of another type, which lets the openers call it before
// they have checked the type.
void FechaPorta(QObject* dispositivo) {
    if (auto* porta = qobject_cast<ComPort*>(dispositivo)) {
        if (!porta->connected())
            return;
        // The empty folder selects the temporary one, the same place the openers load from. A port
        // that is already closed never gets here and leaves the file as it was.
        GravaConfiguracaoPorta(porta, QString(), kPortIni);
        porta->clearBuffer(true, true);
        porta->close();
    } else if (auto* socket = qobject_cast<QAbstractSocket*>(dispositivo)) {
        if (socket->state() == QAbstractSocket::UnconnectedState)
            return;
        socket->disconnectFromHost();
        // Closes at once and discards unsent data, where disconnectFromHost alone could still be
        // waiting to write it.
        socket->abort();
    }
}

void GravaConfiguracaoPorta(QObject* dispositivo, const QString& pasta, const QString& arquivo) {
    auto* porta = qobject_cast<ComPort*>(dispositivo);
    if (!porta)
        return;
    const QString destino = pasta.trimmed().isEmpty() ? RetornaPastaTemporaria() : pasta;
    try {
        porta->storeSettings(QDir(destino).filePath(arquivo));
    } catch (const std::exception&) {
        // The settings file is a convenience; a port works without it.
    }
}

bool PortaSerialExiste(const QString& porta) {
    if (porta.trimmed().isEmpty())
        return false;
    // In the open below, O_NONBLOCK avoids waiting for a carrier signal and O_NOCTTY keeps the
    // device from becoming the program's controlling terminal. A device the user has no permission
    // to open also counts as not existing.
    const QByteArray caminho = ComPort::devicePath(porta).toLocal8Bit();
    // An existing terminal device that nobody holds exclusively, as opening it for the scale needs.
    const int fd = ::open(caminho.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Turns away an ordinary file or another kind of device that happens to open under this path.
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal;
}

// Gives a connection started earlier about 600 ms, in two rounds, and then judges it; one still
// being made counts as inactive. processEvents() also runs other waiting handlers, so the caller's
// state may change during the call. The socket must not be null.
bool ConexaoSocketAtiva(ClientSocket* socket) {
    QThread::msleep(300);
    QCoreApplication::processEvents();
    QThread::msleep(300);
    QCoreApplication::processEvents();
    if (socket->active())
        return true;
    advertencia(QStringLiteral("Porta de Comunicação parametrizada \"") + socket->host() + u':' +
                QString::number(socket->port()) + QStringLiteral("\" não existe ou está indisponível."));
    return false;
}
