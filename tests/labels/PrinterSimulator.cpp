/*
 * Runs the label printer simulator as a child process and turns the lines it prints into jobs and
 * counts. The constructor returns only after the line that tells where the simulator listens. From
 * then on nextJobLine does all the reading: it counts status lines on its way to a job line, so
 * asking for a job also brings the status count up to date. A job line only names a file, and the
 * bytes are read from there.
 */
#include "PrinterSimulator.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <stdexcept>

namespace norva::test {
namespace {
// Generous bound for a simulator on the same machine; reaching it means something is broken.
constexpr int kWaitMs = 20000;
} // namespace

PrinterSimulator::PrinterSimulator(const QStringList& options) {
    // The simulator's errors go to the test's own error output, which leaves its standard output
    // with nothing but the lines parsed here.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(
        QStringLiteral(NORVA_LABEL_PRINTER),
        QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--dir"), m_folder.path()} +
            options);
    if (!m_process.waitForStarted(kWaitMs))
        throw std::runtime_error("the label printer simulator did not start");
    // Waits for a whole line, because one arrival of data may bring only part of it.
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(kWaitMs))
            throw std::runtime_error("the label printer simulator did not listen");
    static const QRegularExpression listening(
        QStringLiteral("^listening on (127\\.0\\.0\\.1:([0-9]+)|/.+)$"));
    const QRegularExpressionMatch m = listening.match(QString::fromUtf8(m_process.readLine()).trimmed());
    if (!m.hasMatch())
        throw std::runtime_error("unexpected label printer simulator output");
    // The second group is filled only for a network address, so an empty one means the first group
    // is a device path. The port then stays 0 and address() returns the path.
    if (m.captured(2).isEmpty())
        m_device = m.captured(1);
    else
        m_port = quint16(m.captured(2).toUInt());
}

PrinterSimulator::~PrinterSimulator() {
    m_process.kill();
    // The child must be gone before the members are destroyed, because the temporary folder it
    // writes into is removed with them.
    m_process.waitForFinished(kWaitMs);
}

QString PrinterSimulator::address() const {
    return m_device.isEmpty() ? QStringLiteral("127.0.0.1:") + QString::number(m_port) : m_device;
}

QByteArray PrinterSimulator::nextJobLine(int waitMs) {
    for (;;) {
        // The limit applies to each wait for data, not to the whole call. With 0 only what has
        // already arrived is read.
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(waitMs))
                return {};
        const QByteArray line = m_process.readLine();
        if (line.startsWith("job "))
            return line;
        if (line.startsWith("status "))
            ++m_statusRequests;
    }
}

int PrinterSimulator::statusRequests() {
    QByteArray line = nextJobLine(0);
    if (!line.isEmpty())
        throw std::runtime_error("a job arrived while counting status requests: " + line.toStdString());
    return m_statusRequests;
}

QByteArray PrinterSimulator::readJob(const QByteArray& line) {
    // "job N SIZE bytes PATH"
    const QList<QByteArray> parts = line.trimmed().split(' ');
    // The path is the fifth part after splitting at blanks, so it must not contain one itself.
    if (parts.size() < 5 || parts[0] != "job")
        throw std::runtime_error("unexpected label printer simulator output: " + line.toStdString());
    return fileContents(QString::fromUtf8(parts[4]));
}

QByteArray PrinterSimulator::nextJob() {
    const QByteArray line = nextJobLine(kWaitMs);
    if (line.isEmpty())
        throw std::runtime_error("the label printer received no job");
    return readJob(line);
}

bool PrinterSimulator::takeArrivedJob(QByteArray& bytes) {
    const QByteArray line = nextJobLine(0);
    if (line.isEmpty())
        return false;
    bytes = readJob(line);
    return true;
}

// Works over the network port only, since the marker needs a connection of its own. Jobs read here
// are used up, and a second call returns just the later ones.
QList<QByteArray> PrinterSimulator::receivedJobs() {
    static const QByteArray marker = QByteArrayLiteral("\x1b-end-of-the-test-jobs-\x1b");
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
    if (!socket.waitForConnected(kWaitMs))
        throw std::runtime_error("cannot reach the label printer simulator");
    socket.write(marker);
    socket.disconnectFromHost();
    // The connection may already be closed at this point, and then there is nothing left to wait
    // for.
    if (socket.state() != QAbstractSocket::UnconnectedState && !socket.waitForDisconnected(kWaitMs))
        throw std::runtime_error("the label printer simulator kept the marker connection open");
    QList<QByteArray> jobs;
    for (QByteArray bytes = nextJob(); bytes != marker; bytes = nextJob())
        jobs.append(bytes);
    return jobs;
}

QByteArray fileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace norva::test
