#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace norva::test {

// The label printer simulator as a child process on a free loopback port (or, given "--serial", on a
// pseudo-terminal), keeping its jobs in a folder of its own; `options` are its other options
// ("--fault", "paper-out").
class PrinterSimulator {
public:
    explicit PrinterSimulator(const QStringList& options = {});
    ~PrinterSimulator();
    PrinterSimulator(const PrinterSimulator&) = delete;
    PrinterSimulator& operator=(const PrinterSimulator&) = delete;

    quint16 port() const { return m_port; }
    // The printer port name that reaches it: "127.0.0.1:PORT", or the pseudo-terminal's path.
    QString address() const;

    // The bytes of the next job; waits for it (blocking: only while no generator needs this thread).
    QByteArray nextJob();
    // The bytes of the next job when it has already arrived; without waiting.
    bool takeArrivedJob(QByteArray& bytes);
    // Every job whose connection closed before this call, in order. A marker job sent now closes
    // the list, so jobs the simulator is still writing out are not missed.
    QList<QByteArray> receivedJobs();

    // How many host status requests it has answered (or left unanswered) so far; read the jobs first
    // (a job line still unread is an error here).
    int statusRequests();

private:
    // Reads the lines that have arrived: status lines are counted, the first job line is returned
    // (empty when none came within `waitMs`).
    QByteArray nextJobLine(int waitMs);
    QByteArray readJob(const QByteArray& line);

    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_device;
    int m_statusRequests = 0;
};

// Reads a whole file; empty when it does not exist.
QByteArray fileContents(const QString& path);

} // namespace norva::test
