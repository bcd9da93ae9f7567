/*
 * Holds the fault mode and the job counter shared by the network and serial printers. Each passes
 * its receive buffer through answerStatusRequests first, then gives finishJob what is left.
 */
#include "PrinterBehaviour.h"

#include <QDir>
#include <QSaveFile>
#include <QTimer>
#include <cstdio>

PrinterBehaviour::PrinterBehaviour(const QString& jobFolder, PrinterFault fault, int slowMs, QObject* parent)
    : QObject(parent), m_jobFolder(jobFolder), m_fault(fault), m_slowMs(slowMs) {}

void PrinterBehaviour::setFault(PrinterFault fault) {
    m_fault = fault;
    std::printf("mode %s\n", qPrintable(faultName(fault)));
    std::fflush(stdout);
}

void PrinterBehaviour::answerStatusRequests(QByteArray& received, QObject* context,
                                            const std::function<void(const QByteArray&)>& send) {
    for (int n = takeStatusRequests(received); n > 0; --n) {
        std::printf("status %s\n", qPrintable(faultName(m_fault)));
        std::fflush(stdout);
        // Built at once, so a mode set while a slow answer waits does not change that answer.
        const QByteArray answer = hostStatus(m_fault);
        if (m_fault == PrinterFault::NoAnswer)
            continue;
        if (m_fault == PrinterFault::Slow)
            QTimer::singleShot(m_slowMs, context, [send, answer] { send(answer); });
        else
            send(answer);
    }
}

void PrinterBehaviour::finishJob(const QByteArray& bytes) {
    // A connection that carried only status requests leaves nothing here, and takes no job number.
    if (bytes.trimmed().isEmpty())
        return;
    ++m_jobs;
    QString path;
    // Numbers are padded to six digits: the first job of a run is job-000001.prn.
    if (!m_jobFolder.isEmpty()) {
        // Written whole under its final name, so a reader never sees half a job.
        path = QDir(m_jobFolder).filePath(QStringLiteral("job-%1.prn").arg(m_jobs, 6, 10, QLatin1Char('0')));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            // A job that could not be kept is still reported, with an empty path.
            path.clear();
        }
    }
    std::printf("job %d %lld bytes %s\n", m_jobs, static_cast<long long>(bytes.size()), qPrintable(path));
    std::fflush(stdout);
}
