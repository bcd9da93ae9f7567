/*
 * Runs the simulator as a child process and follows it through its standard output, line by line.
 * The constructor consumes the first line to learn the address. After that each line is taken as
 * one request in JSON: nextRequest() reads them in order, and nextDocument() and
 * receivedNothingElse() build on it, so all three use up a line.
 */
#include "EndpointProcess.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace norva::test {
namespace {
// Generous bounds for a simulator on the same machine; reaching one means it is broken.
constexpr int kWaitMs = 20000;
} // namespace

EndpointProcess::EndpointProcess(const QStringList& arguments) {
    // Errors bypass the pipe read here, so they cannot mix with the lines parsed below. This and
    // the modifier act at launch and must be set before start().
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The simulator ends with the test, also when the test is killed.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Port 0 lets the system pick a free port; the simulator's first line tells which one.
    m_process.start(QStringLiteral(NORVA_INTEGRATION_ENDPOINT),
                    QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    if (!m_process.waitForStarted(kWaitMs))
        throw std::runtime_error("the integration endpoint simulator did not start");
    static const QRegularExpression listening(
        QStringLiteral("^listening on (https?://127\\.0\\.0\\.1:[0-9]+)/$"));
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(kWaitMs))
            throw std::runtime_error("the integration endpoint simulator did not listen");
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    const QRegularExpressionMatch match = listening.match(line);
    if (!match.hasMatch())
        throw std::runtime_error("unexpected simulator output: " + line.toStdString());
    m_baseUrl = match.captured(1);
}

EndpointProcess::~EndpointProcess() {
    m_process.kill();
    m_process.waitForFinished(kWaitMs);
}

QJsonObject EndpointProcess::nextRequest() {
    // waitForReadyRead() may return with half a line, hence the loop; the time limit starts anew
    // with each wait.
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(kWaitMs))
            throw std::runtime_error("the simulator received no request");
    const QByteArray line = m_process.readLine();
    m_output += line;
    return QJsonDocument::fromJson(line).object();
}

QJsonObject EndpointProcess::nextDocument() {
    // The body is a string inside the request's JSON, so it is parsed a second time; a missing or
    // malformed body gives an empty object.
    return QJsonDocument::fromJson(nextRequest().value(QStringLiteral("body")).toString().toUtf8()).object();
}

bool EndpointProcess::receivedNothingElse() {
    QTcpSocket probe;
    const QStringList address = m_baseUrl.split(u':');
    probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(address.last().toUInt()));
    if (!probe.waitForConnected(kWaitMs))
        throw std::runtime_error("cannot reach the simulator");
    probe.write("POST /probe HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    probe.waitForBytesWritten(kWaitMs);
    // On false, the line read was the other request, and the probe's own line is still to come.
    return nextRequest().value(QStringLiteral("path")).toString() == u"/probe";
}

} // namespace norva::test
