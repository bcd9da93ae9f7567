#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace norva::test {

// The integration endpoint simulator as a child process on a free loopback port.
class EndpointProcess {
public:
    // Starts the simulator with `arguments` besides the port and waits until it listens.
    explicit EndpointProcess(const QStringList& arguments = {});
    ~EndpointProcess();
    EndpointProcess(const EndpointProcess&) = delete;
    EndpointProcess& operator=(const EndpointProcess&) = delete;

    // "http://127.0.0.1:PORT" or "https://...", without a trailing slash.
    const QString& baseUrl() const { return m_baseUrl; }
    // The next request the simulator received, as it printed it; throws when none comes.
    QJsonObject nextRequest();
    // The JSON document the next request carried in its body.
    QJsonObject nextDocument();
    // Sends a probe of our own and tells whether it is the next request the simulator saw,
    // that is, whether nothing else reached it since the last request read (plain HTTP only).
    bool receivedNothingElse();
    // Everything the simulator printed so far.
    const QByteArray& output() const { return m_output; }

private:
    QProcess m_process;
    QString m_baseUrl;
    QByteArray m_output;
    qsizetype m_read = 0;
};

} // namespace norva::test
