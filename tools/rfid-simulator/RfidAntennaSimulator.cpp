#include "RfidAntennaSimulator.h"

#include <QTcpServer>
#include <QTcpSocket>

RfidAntennaSimulator::RfidAntennaSimulator(const Options& options, QObject* parent)
    : QObject(parent), m_options(options) {
    connect(&m_timer, &QTimer::timeout, this, &RfidAntennaSimulator::readNext);
}

RfidAntennaSimulator::~RfidAntennaSimulator() = default;

QString RfidAntennaSimulator::start(QString& error) {
    m_server = new QTcpServer(this);
    if (!m_server->listen(QHostAddress::LocalHost, quint16(m_options.port))) {
        error = m_server->errorString();
        return {};
    }
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = m_server->nextPendingConnection()) {
            m_clients << client;
            connect(client, &QTcpSocket::readyRead, this,
                    [this, client] { emit identified(QString::fromLatin1(client->readAll())); });
            connect(client, &QTcpSocket::disconnected, this, [this, client] {
                m_clients.removeOne(client);
                client->deleteLater();
            });
        }
    });
    if (m_options.intervalMs > 0)
        m_timer.start(m_options.intervalMs);
    return QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort());
}

quint16 RfidAntennaSimulator::port() const {
    return m_server ? m_server->serverPort() : 0;
}

QByteArray RfidAntennaSimulator::read(const QString& tag) {
    const QByteArray text = m_options.delimiter + tag.toLatin1() + m_options.delimiter;
    for (QTcpSocket* client : std::as_const(m_clients))
        client->write(text);
    emit tagRead(tag, clientCount());
    return text;
}

void RfidAntennaSimulator::readNext() {
    if (m_options.tags.isEmpty())
        return;
    const QString tag = m_options.tags.at(m_next);
    m_next = (m_next + 1) % int(m_options.tags.size());
    read(tag);
}

QByteArray RfidAntennaSimulator::delimiterFromName(const QString& name) {
    const QString upper = name.toUpper();
    if (upper == u"LF")
        return "\n";
    if (upper == u"CR")
        return "\r";
    if (upper == u"CRLF")
        return "\r\n";
    if (upper == u"NONE")
        return {};
    return name.toLatin1();
}
