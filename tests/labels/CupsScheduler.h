#pragma once

#include "PrinterSimulator.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace norva::test {

// A private CUPS scheduler for the tests of this executable, started on first use and stopped after
// the last test. Its two RAW queues send their jobs to label printer simulators:
// "Padrao" (the default destination) and "Zebra_GENERIC_Expedicao".
class CupsScheduler {
public:
    static CupsScheduler& instance();
    static void shutdown();

    PrinterSimulator& defaultPrinter() { return *m_default; }
    PrinterSimulator& genericPrinter() { return *m_generic; }
    // Makes the queue `queue` accept or refuse new jobs.
    void acceptJobs(const QString& queue, bool accept);

    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

private:
    CupsScheduler();
    void administer(const QStringList& arguments, const QString& program = QStringLiteral("lpadmin"));

    QTemporaryDir m_folder;
    QString m_socket;
    QProcess m_cupsd;
    std::unique_ptr<PrinterSimulator> m_default;
    std::unique_ptr<PrinterSimulator> m_generic;
};

} // namespace norva::test
