#include "PortaImpressora.h"

#include "Spooler.h"
#include "StatusImpressora.h"
#include "session/InstallationSettings.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A printer that does not take the data must not hold the label generator (and the printer lock)
// for long: every stage gives up after this long without progress.
constexpr int kEsperaMs = 5000;
// How often a pipe without a reader is tried again while the stage's time lasts.
constexpr int kNovaTentativaMs = 50;
// A printer answers its host status at once; one that takes longer is not going to print either.
constexpr int kEsperaStatusMs = 2000;

// Windows names its printer devices with or without a final colon ("LPT1:", "PRN:"): both spellings
// mean the device, in capitals.
QString NomeDispositivo(const QString& porta) {
    const QString nome = porta.trimmed().toUpper();
    return nome.endsWith(u':') ? nome.chopped(1) : nome;
}

bool PortaDoSpooler(const QString& porta) {
    const QString nome = NomeDispositivo(porta);
    return nome == QStringLiteral("PRN") || nome == QStringLiteral("TSPRN");
}

bool PortaDaEstacao(const QString& porta) {
    static const QRegularExpression padrao(QStringLiteral("^(LPT|COM)[1-9]$"));
    return padrao.match(NomeDispositivo(porta)).hasMatch();
}

// Opens a device or file for writing without waiting on it: a pipe nobody reads yet is tried
// again until the deadline. A character device is opened for reading too, when it lets us, so that
// a serial printer can answer.
int AbreSemEsperar(const QByteArray& caminho, const QDeadlineTimer& prazo) {
    struct stat tipo {};
    if (::stat(caminho.constData(), &tipo) == 0 && S_ISCHR(tipo.st_mode)) {
        const int descritor = ::open(caminho.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descritor >= 0)
            return descritor;
    }
    for (;;) {
        const int descritor = ::open(caminho.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
        if (descritor >= 0 || errno != ENXIO || prazo.hasExpired())
            return descritor;
        QThread::msleep(kNovaTentativaMs);
    }
}

// Writes all of `dados`, giving up once `esperaMs` pass without any of it going out: a big graphics
// file on a slow line takes as long as it takes while it moves, a stuck printer holds nothing long.
bool EscreveAtePrazo(int descritor, const QByteArray& dados, int esperaMs) {
    QDeadlineTimer prazo(esperaMs);
    qsizetype enviado = 0;
    while (enviado < dados.size()) {
        const ssize_t escrito =
            ::write(descritor, dados.constData() + enviado, size_t(dados.size() - enviado));
        if (escrito > 0) {
            enviado += escrito;
            prazo.setRemainingTime(esperaMs);
            continue;
        }
        if (escrito < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        pollfd espera{descritor, POLLOUT, 0};
        const int restante = int(prazo.remainingTime());
        if (restante == 0 || ::poll(&espera, 1, restante) == 0)
            return false;
    }
    return true;
}

} // namespace

TPortaImpressora::TPortaImpressora(const QString& porta) : m_porta(porta) {}

TPortaImpressora::~TPortaImpressora() {
    if (m_descritor >= 0)
        ::close(m_descritor);
}

bool TPortaImpressora::enderecoRede(const QString& porta, QString& host, quint16& numeroPorta) {
    static const QRegularExpression padrao(
        QStringLiteral("^([^/:\\\\\\s]+|\\[[0-9A-Fa-f:.]+\\]):([0-9]{1,5})$"));
    const QRegularExpressionMatch m = padrao.match(porta.trimmed());
    if (!m.hasMatch())
        return false;
    const uint numero = m.captured(2).toUInt();
    if (numero == 0 || numero > 65535)
        return false;
    host = m.captured(1);
    if (host.startsWith(u'['))
        host = host.mid(1, host.size() - 2);
    numeroPorta = quint16(numero);
    return true;
}

bool TPortaImpressora::abre() {
    if (PortaDoSpooler(m_porta))
        return abreFila(Spooler::destinoPadrao());
    if (PortaDaEstacao(m_porta)) {
        const QString nome = NomeDispositivo(m_porta);
        const QString destino = InstallationSettings().printerPort(nome);
        if (destino.isEmpty())
            throw PortaNaoConfigurada(nome);
        QString host;
        quint16 numero = 0;
        if (!destino.startsWith(u'/') && !enderecoRede(destino, host, numero))
            return abreFila(destino);
        return abreDestino(destino);
    }
    return abreDestino(m_porta);
}

bool TPortaImpressora::abreFila(const QString& fila) {
    if (fila.isEmpty() || !Spooler::destinoExiste(fila))
        return false;
    m_trabalho = std::make_unique<Spooler::TrabalhoRaw>(fila);
    return m_trabalho->inicia(Spooler::kNomeDocumento);
}

bool TPortaImpressora::abreDestino(const QString& destino) {
    QString host;
    quint16 numero = 0;
    if (enderecoRede(destino, host, numero)) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(host, numero);
        if (!socket->waitForConnected(kEsperaMs))
            return false;
        m_socket = std::move(socket);
        verificaStatus();
        return true;
    }
    m_descritor = AbreSemEsperar(destino.toLocal8Bit(), QDeadlineTimer(kEsperaMs));
    if (m_descritor >= 0 && ::isatty(m_descritor)) {
        // A serial line passes the bytes as they are, both ways; its speed stays as it was set.
        termios linha{};
        if (::tcgetattr(m_descritor, &linha) == 0) {
            ::cfmakeraw(&linha);
            ::tcsetattr(m_descritor, TCSANOW, &linha);
        }
        verificaStatus();
    }
    return m_descritor >= 0;
}

void TPortaImpressora::verificaStatus() {
    const QDeadlineTimer prazo(kEsperaStatusMs);
    std::optional<TStatusImpressora> status;
    if (escreve(QByteArrayLiteral("~HS"))) {
        QByteArray resposta;
        while (!(status = LeStatusImpressora(resposta)) && !prazo.hasExpired())
            resposta += leAte(prazo);
    }
    if (!status)
        throw ImpressoraIndisponivel(MensagemImpressoraSemResposta(m_porta));
    if (const QString mensagem = MensagemStatusImpressora(*status, m_porta); !mensagem.isEmpty())
        throw ImpressoraIndisponivel(mensagem);
}

QByteArray TPortaImpressora::leAte(const QDeadlineTimer& prazo) {
    if (m_socket)
        return m_socket->waitForReadyRead(int(prazo.remainingTime())) ? m_socket->readAll() : QByteArray();
    pollfd espera{m_descritor, POLLIN, 0};
    if (::poll(&espera, 1, int(prazo.remainingTime())) <= 0)
        return {};
    char bloco[512];
    const ssize_t lido = ::read(m_descritor, bloco, sizeof bloco);
    return lido > 0 ? QByteArray(bloco, lido) : QByteArray();
}

bool TPortaImpressora::escreve(const QByteArray& dados) {
    if (m_trabalho)
        return m_trabalho->escreve(dados);
    if (m_socket) {
        if (m_socket->write(dados) != dados.size())
            return false;
        while (m_socket->bytesToWrite() > 0)
            if (!m_socket->waitForBytesWritten(kEsperaMs))
                return false;
        return true;
    }
    return m_descritor >= 0 && EscreveAtePrazo(m_descritor, dados, kEsperaMs);
}

bool TPortaImpressora::fecha() {
    if (m_trabalho) {
        const bool concluido = m_trabalho->conclui();
        m_trabalho.reset();
        return concluido;
    }
    if (m_socket) {
        m_socket->disconnectFromHost();
        const bool fechou = m_socket->state() == QAbstractSocket::UnconnectedState ||
                            m_socket->waitForDisconnected(kEsperaMs);
        m_socket.reset();
        return fechou;
    }
    if (m_descritor < 0)
        return false;
    const bool fechou = ::close(m_descritor) == 0;
    m_descritor = -1;
    return fechou;
}

bool EscrevePorta(TPortaImpressora& porta, const QByteArray& dados) {
    if (!porta.abre())
        return false;
    const bool escreveu = porta.escreve(dados);
    return porta.fecha() && escreveu;
}
