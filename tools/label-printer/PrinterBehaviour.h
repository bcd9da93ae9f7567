#pragma once

#include "PrinterStatus.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

// What the simulated printer does with what it receives, whatever the line: it answers host status
// requests as its fault mode says and keeps every job in a folder (one file a job), printing one
// line per event on standard output: "status MODE" for each ~HS, "job N SIZE bytes PATH" for each job.
class PrinterBehaviour : public QObject {
public:
    // `jobFolder` empty: jobs are received and reported but not kept. `slowMs`: how late a "slow"
    // printer answers.
    PrinterBehaviour(const QString& jobFolder, PrinterFault fault, int slowMs, QObject* parent = nullptr);

    void setFault(PrinterFault fault);
    // Takes the status requests out of `received` and answers each through `send` (now, later, or
    // never, as the fault mode says); `context` going away drops a late answer.
    void answerStatusRequests(QByteArray& received, QObject* context,
                              const std::function<void(const QByteArray&)>& send);
    // Keeps a job; nothing for one that held only status requests.
    void finishJob(const QByteArray& bytes);

private:
    QString m_jobFolder;
    PrinterFault m_fault;
    int m_slowMs;
    int m_jobs = 0;
};
