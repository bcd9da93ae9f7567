#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QTcpServer;
class QTcpSocket;

// An RFID antenna service on a loopback TCP port: every workstation that connects introduces itself
// with a line of text, and every tag read goes to all connected workstations as the delimiter, the
// tag and the delimiter again.
class RfidAntennaSimulator : public QObject {
    Q_OBJECT
public:
    struct Options {
        int port = 0; // 0: any free port
        QByteArray delimiter = "\n";
        QStringList tags;   // read in turn by readNext()
        int intervalMs = 0; // > 0: readNext() on its own at this interval
    };

    explicit RfidAntennaSimulator(const Options& options, QObject* parent = nullptr);
    ~RfidAntennaSimulator() override;

    // Starts listening; returns "127.0.0.1:PORT", empty on failure (with `error`).
    QString start(QString& error);
    quint16 port() const;
    int clientCount() const { return int(m_clients.size()); }

    // Sends one tag as read by the antenna; returns the bytes sent to each workstation.
    QByteArray read(const QString& tag);
    // Reads the next tag of the list (from the first again after the last); nothing without a list.
    void readNext();
    void setDelimiter(const QByteArray& delimiter) { m_options.delimiter = delimiter; }
    // Names a delimiter: LF, CR, CRLF, NONE (without case), anything else literally.
    static QByteArray delimiterFromName(const QString& name);

signals:
    // What a workstation sent when it connected (its address and the antenna's port).
    void identified(const QString& identification);
    // A tag went out to `workstations` connected workstations.
    void tagRead(const QString& tag, int workstations);

private:
    Options m_options;
    QTcpServer* m_server = nullptr;
    QList<QTcpSocket*> m_clients;
    QTimer m_timer;
    int m_next = 0;
};
