#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A loopback HTTP(S) server that answers like an integration endpoint and prints every request it
// receives as one JSON line: method, path, the basic-authentication user, the other headers and
// the body. The password is never printed.
class EndpointServer : public QTcpServer {
    Q_OBJECT
public:
    explicit EndpointServer(const QString& defaultKind, QObject* parent = nullptr);

    // Serves HTTPS with this certificate and key instead of plain HTTP.
    void useTls(const QSslCertificate& certificate, const QSslKey& key);
    bool usesTls() const { return !m_certificate.isNull(); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(QTcpSocket* socket);

    QString m_defaultKind;
    QSslCertificate m_certificate;
    QSslKey m_key;
};
