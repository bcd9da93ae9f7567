/*
 * Gathers the bytes of each connection in a buffer of its own, has the printer behaviour take out
 * and answer status requests as data arrives, and hands over the rest as one job on disconnection.
 */
#include "LabelPrinterServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <memory>

LabelPrinterServer::LabelPrinterServer(PrinterBehaviour& printer, QObject* parent)
    : QTcpServer(parent), m_printer(printer) {
    connect(this, &QTcpServer::newConnection, this, &LabelPrinterServer::acceptJob);
}

void LabelPrinterServer::acceptJob() {
    while (QTcpSocket* socket = nextPendingConnection()) {
        // Shared by both handlers below, so it lives as long as either connection does.
        auto bytes = std::make_shared<QByteArray>();
        const auto receive = [this, socket, bytes] {
            bytes->append(socket->readAll());
            QPointer<QTcpSocket> alive(socket);
            m_printer.answerStatusRequests(*bytes, socket, [alive](const QByteArray& answer) {
                if (alive && alive->state() == QAbstractSocket::ConnectedState)
                    alive->write(answer);
            });
        };
        connect(socket, &QTcpSocket::readyRead, socket, receive);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, bytes, receive] {
            // Picks up bytes still unread at the close, before the job is handed over.
            receive();
            socket->deleteLater();
            m_printer.finishJob(*bytes);
        });
    }
}
