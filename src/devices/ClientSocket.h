#pragma once

#include <QString>
#include <QTcpSocket>

// A non-blocking client socket component: it keeps the description, host and port of the device it
// is meant to reach, so that messages can name them before and after a connection exists. Events
// arrive through the Qt loop. Its connections ask the system for TCP keepalive, so a peer that
// vanished is noticed even when nothing is sent to it.
class ClientSocket : public QTcpSocket {
    Q_OBJECT
public:
    explicit ClientSocket(QObject* parent = nullptr) : QTcpSocket(parent) {
        connect(this, &QTcpSocket::connected, this, [this] { setSocketOption(KeepAliveOption, 1); });
    }

    // The device's name as its settings give it; empty when it has none.
    const QString& description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    const QString& host() const { return m_host; }
    void setHost(const QString& host) { m_host = host; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }

    // Starts connecting to host:port; `connected()` or `errorOccurred()` follow.
    void open() { connectToHost(m_host, m_port); }
    bool active() const { return state() == QAbstractSocket::ConnectedState; }

private:
    QString m_description;
    QString m_host;
    quint16 m_port = 0;
};
