#pragma once

#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <csignal>
#include <stdexcept>

// The scale simulator (norva-scale-simulator) as a child process: a scale on a pseudo-terminal, or
// on a loopback TCP port with "--tcp PORT", sending the frames its arguments ask for.
class SimuladorBalanca {
public:
    explicit SimuladorBalanca(const QStringList& argumentos) {
        m_processo.setProgram(QStringLiteral(NORVA_SCALE_SIMULATOR));
        m_processo.setArguments(argumentos);
        m_processo.start();
        if (!m_processo.waitForStarted(10000) || !m_processo.waitForReadyRead(10000))
            throw std::runtime_error("the scale simulator did not start");
        while (!m_processo.canReadLine() && m_processo.waitForReadyRead(10000)) {
        }
        m_endereco = QString::fromLatin1(m_processo.readLine()).trimmed();
    }
    ~SimuladorBalanca() { encerra(); }
    SimuladorBalanca(const SimuladorBalanca&) = delete;
    SimuladorBalanca& operator=(const SimuladorBalanca&) = delete;

    // A free loopback port for a scale on the network.
    static int portaLivre() {
        QTcpServer servidor;
        servidor.listen(QHostAddress::LocalHost);
        return servidor.serverPort();
    }
    // "/dev/pts/N" or "127.0.0.1:PORT".
    const QString& endereco() const { return m_endereco; }
    // A new load on the scale, in kg.
    void pesa(double kg) {
        m_processo.write(QByteArray::number(kg, 'f', 3) + '\n');
        m_processo.waitForBytesWritten(5000);
    }
    // The cable pulled out: the scale stops sending and keeps its line.
    void silencia() { ::kill(pid_t(m_processo.processId()), SIGSTOP); }
    // The cable plugged in again.
    void retoma() { ::kill(pid_t(m_processo.processId()), SIGCONT); }
    // The scale switched off: its pseudo-terminal or its socket goes away.
    void encerra() {
        if (m_processo.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_processo.processId()), SIGCONT);
        m_processo.terminate();
        if (!m_processo.waitForFinished(5000)) {
            m_processo.kill();
            m_processo.waitForFinished(5000);
        }
    }

private:
    QProcess m_processo;
    QString m_endereco;
};
