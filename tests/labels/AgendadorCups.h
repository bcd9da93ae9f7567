#pragma once

#include "PrinterSimulator.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace norva::test {

// A private CUPS scheduler for the tests of this executable, started on first use and stopped after
// the last test. Its two RAW queues send their jobs to label printer simulators:
// "Padrao" (the default destination) and "Zebra_GENERIC_Expedicao".
class AgendadorCups {
public:
    static AgendadorCups& instancia();
    static void encerra();

    PrinterSimulator& impressoraPadrao() { return *m_padrao; }
    PrinterSimulator& impressoraGeneric() { return *m_generic; }
    // Makes the queue `fila` accept or refuse new jobs.
    void aceitaTrabalhos(const QString& fila, bool aceita);

    ~AgendadorCups();
    AgendadorCups(const AgendadorCups&) = delete;
    AgendadorCups& operator=(const AgendadorCups&) = delete;

private:
    AgendadorCups();
    void administra(const QStringList& argumentos, const QString& programa = QStringLiteral("lpadmin"));

    QTemporaryDir m_pasta;
    QString m_socket;
    QProcess m_cupsd;
    std::unique_ptr<PrinterSimulator> m_padrao;
    std::unique_ptr<PrinterSimulator> m_generic;
};

} // namespace norva::test
