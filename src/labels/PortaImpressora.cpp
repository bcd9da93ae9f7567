#include "PortaImpressora.h"

#include "Spooler.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

// A printer that does not answer must not hold the label generator (and the printer lock) for long.
constexpr int kEsperaRedeMs = 5000;

} // namespace

TPortaImpressora::TPortaImpressora(const QString& porta, bool destinoPadrao)
    : m_porta(porta), m_destinoPadrao(destinoPadrao) {}

TPortaImpressora::~TPortaImpressora() = default;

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
    if (m_destinoPadrao) {
        const QString destino = Spooler::destinoPadrao();
        if (destino.isEmpty())
            return false;
        m_trabalho = std::make_unique<Spooler::TrabalhoRaw>(destino);
        return m_trabalho->inicia(Spooler::kNomeDocumento);
    }
    QString host;
    quint16 numero = 0;
    if (enderecoRede(m_porta, host, numero)) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(host, numero);
        if (!socket->waitForConnected(kEsperaRedeMs))
            return false;
        m_dispositivo = std::move(socket);
        return true;
    }
    auto arquivo = std::make_unique<QFile>(m_porta);
    if (!arquivo->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_dispositivo = std::move(arquivo);
    return true;
}

bool TPortaImpressora::escreve(const QByteArray& dados) {
    if (m_trabalho)
        return m_trabalho->escreve(dados);
    if (!m_dispositivo || m_dispositivo->write(dados) != dados.size())
        return false;
    if (auto* socket = qobject_cast<QTcpSocket*>(m_dispositivo.get())) {
        while (socket->bytesToWrite() > 0)
            if (!socket->waitForBytesWritten(kEsperaRedeMs))
                return false;
        return true;
    }
    return static_cast<QFile*>(m_dispositivo.get())->flush();
}

bool TPortaImpressora::fecha() {
    if (m_trabalho) {
        const bool concluido = m_trabalho->conclui();
        m_trabalho.reset();
        return concluido;
    }
    if (!m_dispositivo)
        return false;
    bool fechou = true;
    if (auto* socket = qobject_cast<QTcpSocket*>(m_dispositivo.get())) {
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            fechou = socket->waitForDisconnected(kEsperaRedeMs);
    } else {
        auto* arquivo = static_cast<QFile*>(m_dispositivo.get());
        arquivo->close();
        fechou = arquivo->error() == QFileDevice::NoError;
    }
    m_dispositivo.reset();
    return fechou;
}

bool EscrevePorta(TPortaImpressora& porta, const QByteArray& dados) {
    if (!porta.abre())
        return false;
    const bool escreveu = porta.escreve(dados);
    return porta.fecha() && escreveu;
}
