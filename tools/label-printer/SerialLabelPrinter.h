#pragma once

#include "PrinterBehaviour.h"
#include "platform/serial/PseudoTerminal.h"

#include <QSocketNotifier>

// A label printer on a serial line (a pseudo-terminal): a line has no connections, so each format,
// up to its ^XZ, is one job; host status requests are answered on the line.
class SerialLabelPrinter : public QObject {
public:
    explicit SerialLabelPrinter(PrinterBehaviour& printer, QObject* parent = nullptr);

    QString devicePath() const { return m_line.devicePath(); }

private:
    void receive();

    PrinterBehaviour& m_printer;
    norva::PseudoTerminal m_line;
    QSocketNotifier m_notifier;
    QByteArray m_received;
};
