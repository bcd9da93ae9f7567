#pragma once

#include "PrinterBehaviour.h"

#include <QTcpServer>

// A network label printer on its raw port: every connection is one job, kept byte for byte when the
// sender closes it, less the host status requests, which are answered on the connection.
class LabelPrinterServer : public QTcpServer {
    Q_OBJECT
public:
    explicit LabelPrinterServer(PrinterBehaviour& printer, QObject* parent = nullptr);

private:
    void acceptJob();

    PrinterBehaviour& m_printer;
};
