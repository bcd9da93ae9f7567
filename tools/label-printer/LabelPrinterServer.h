#pragma once

#include <QDir>
#include <QTcpServer>

// Receives label programs like a network label printer on its raw port: every connection is one job,
// kept byte for byte when the sender closes it.
class LabelPrinterServer : public QTcpServer {
    Q_OBJECT
public:
    // `jobFolder` empty: jobs are received and reported but not kept.
    explicit LabelPrinterServer(const QString& jobFolder, QObject* parent = nullptr);

private:
    void acceptJob();
    void finishJob(QTcpSocket* socket, const QByteArray& bytes);

    QString m_jobFolder;
    int m_jobs = 0;
};
