/*
 * Turns the unbroken byte stream of the line into jobs: each read is added to a buffer, status
 * requests are taken out, and every complete format is cut off the front.
 */
#include "SerialLabelPrinter.h"

SerialLabelPrinter::SerialLabelPrinter(PrinterBehaviour& printer, QObject* parent)
    : QObject(parent), m_printer(printer), m_notifier(m_line.masterFd(), QSocketNotifier::Read) {
    connect(&m_notifier, &QSocketNotifier::activated, this, &SerialLabelPrinter::receive);
}

void SerialLabelPrinter::receive() {
    m_received += m_line.read(0);
    m_printer.answerStatusRequests(m_received, this,
                                   [this](const QByteArray& answer) { m_line.write(answer); });
    // A format ends at ^XZ; the line end after it belongs to no job.
    while (m_received.startsWith('\r') || m_received.startsWith('\n'))
        m_received.remove(0, 1);
    // One read may complete several formats; an unfinished one stays in m_received until more
    // arrives.
    for (qsizetype end = m_received.indexOf("^XZ"); end >= 0; end = m_received.indexOf("^XZ")) {
        // Moves past the three characters of ^XZ, which stay in the job.
        end += 3;
        m_printer.finishJob(m_received.left(end));
        m_received.remove(0, end);
        while (m_received.startsWith('\r') || m_received.startsWith('\n'))
            m_received.remove(0, 1);
    }
}
