#include "LabelPrinterServer.h"

#include <QSaveFile>
#include <QTcpSocket>
#include <cstdio>
#include <memory>

LabelPrinterServer::LabelPrinterServer(const QString& jobFolder, QObject* parent)
    : QTcpServer(parent), m_jobFolder(jobFolder) {
    connect(this, &QTcpServer::newConnection, this, &LabelPrinterServer::acceptJob);
}

void LabelPrinterServer::acceptJob() {
    while (QTcpSocket* socket = nextPendingConnection()) {
        auto bytes = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket,
                [socket, bytes] { bytes->append(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, bytes] {
            bytes->append(socket->readAll());
            finishJob(socket, *bytes);
        });
    }
}

void LabelPrinterServer::finishJob(QTcpSocket* socket, const QByteArray& bytes) {
    socket->deleteLater();
    ++m_jobs;
    QString path;
    if (!m_jobFolder.isEmpty()) {
        // Written whole under its final name, so a reader never sees half a job.
        path = QDir(m_jobFolder).filePath(QStringLiteral("job-%1.prn").arg(m_jobs, 6, 10, QLatin1Char('0')));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            path.clear();
        }
    }
    std::printf("job %d %lld bytes %s\n", m_jobs, static_cast<long long>(bytes.size()), qPrintable(path));
    std::fflush(stdout);
}
