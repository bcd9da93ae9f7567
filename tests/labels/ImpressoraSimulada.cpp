/*
 * Runs the label printer simulator as a child process and turns the lines it writes to standard
 * output into print jobs. The constructor blocks until the simulator has announced its port; after
 * that each job arrives as a line naming a file, and the job's bytes are read from that file. The
 * three ways of fetching jobs consume the same output, so a job returned by one is not seen by the
 * others. Failures and timeouts are thrown as std::runtime_error.
 */
#include "ImpressoraSimulada.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <stdexcept>

namespace norva::test {
namespace {
// Generous bound for a simulator on the same machine; reaching it means something is broken.
constexpr int kEsperaMs = 20000;
} // namespace

ImpressoraSimulada::ImpressoraSimulada() {
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the system choose a free port, so simulators can run side by side. The number
    // actually used is known once the first output line has been read.
    m_processo.start(QStringLiteral(NORVA_LABEL_PRINTER), {QStringLiteral("--port"), QStringLiteral("0"),
                                                           QStringLiteral("--dir"), m_pasta.path()});
    if (!m_processo.waitForStarted(kEsperaMs))
        throw std::runtime_error("the label printer simulator did not start");
    // Output can arrive in pieces, so the wait is repeated until a complete line is there.
    while (!m_processo.canReadLine())
        if (!m_processo.waitForReadyRead(kEsperaMs))
            throw std::runtime_error("the label printer simulator did not listen");
    static const QRegularExpression escutando(QStringLiteral("^listening on 127\\.0\\.0\\.1:([0-9]+)$"));
    const QRegularExpressionMatch m = escutando.match(QString::fromUtf8(m_processo.readLine()).trimmed());
    if (!m.hasMatch())
        throw std::runtime_error("unexpected label printer simulator output");
    m_porta = quint16(m.captured(1).toUInt());
}

ImpressoraSimulada::~ImpressoraSimulada() {
    m_processo.kill();
    m_processo.waitForFinished(kEsperaMs);
}

QString ImpressoraSimulada::endereco() const {
    return QStringLiteral("127.0.0.1:") + QString::number(m_porta);
}

// For "job 3 12 bytes /tmp/x" the split gives "job" at index 0 and the path at index 4. The number
// and the size are not compared with the file.
QByteArray ImpressoraSimulada::leTrabalho(const QByteArray& linha) {
    // "job N SIZE bytes PATH"
    const QList<QByteArray> partes = linha.trimmed().split(' ');
    if (partes.size() < 5 || partes[0] != "job")
        throw std::runtime_error("unexpected label printer simulator output: " + linha.toStdString());
    return conteudoArquivo(QString::fromUtf8(partes[4]));
}

QByteArray ImpressoraSimulada::proximoTrabalho() {
    while (!m_processo.canReadLine())
        if (!m_processo.waitForReadyRead(kEsperaMs))
            throw std::runtime_error("the label printer received no job");
    return leTrabalho(m_processo.readLine());
}

bool ImpressoraSimulada::trabalhoRecebido(QByteArray& bytes) {
    // A wait of zero collects output that is already pending, which canReadLine would otherwise
    // miss when no event loop is running.
    m_processo.waitForReadyRead(0);
    if (!m_processo.canReadLine())
        return false;
    bytes = leTrabalho(m_processo.readLine());
    return true;
}

QList<QByteArray> ImpressoraSimulada::trabalhosRecebidos() {
    // The marker is sent as a job of its own and ends the loop below, so its bytes must differ
    // from those of any real label.
    static const QByteArray marca = QByteArrayLiteral("\x1b-fim-dos-trabalhos-do-teste-\x1b");
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_porta);
    if (!socket.waitForConnected(kEsperaMs))
        throw std::runtime_error("cannot reach the label printer simulator");
    socket.write(marca);
    socket.disconnectFromHost();
    // The socket may already be closed after disconnectFromHost, and waitForDisconnected returns
    // false in that state, so the state is tested first.
    if (socket.state() != QAbstractSocket::UnconnectedState && !socket.waitForDisconnected(kEsperaMs))
        throw std::runtime_error("the label printer simulator kept the marker connection open");
    QList<QByteArray> lista;
    for (QByteArray bytes = proximoTrabalho(); bytes != marca; bytes = proximoTrabalho())
        lista.append(bytes);
    return lista;
}

QByteArray conteudoArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    // A file that cannot be opened gives the same empty result as an empty file.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace norva::test
