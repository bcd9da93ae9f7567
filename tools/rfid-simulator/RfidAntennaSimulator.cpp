/*
 * Plays an antenna for connected workstations. start() opens the port and collects clients in
 * m_clients; read() shapes a tag by delimiter and fault mode and passes it to send(), which writes
 * to each client in the list. Reads come from the caller or, with an interval set, from the timer
 * through readNext(). Disconnected clients leave the list on their own, and drop() empties it in
 * one go.
 */
#include "RfidAntennaSimulator.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <sys/socket.h>
#include <utility>

RfidAntennaSimulator::RfidAntennaSimulator(const Options& options, QObject* parent)
    : QObject(parent), m_options(options) {
    connect(&m_timer, &QTimer::timeout, this, &RfidAntennaSimulator::readNext);
}

RfidAntennaSimulator::~RfidAntennaSimulator() = default;

QString RfidAntennaSimulator::start(QString& error) {
    // The old server goes first, which frees its port for listening again.
    delete m_server;
    m_server = new QTcpServer(this);
    if (!m_server->listen(QHostAddress::LocalHost, quint16(m_options.port))) {
        error = m_server->errorString();
        return {};
    }
    m_options.port = m_server->serverPort(); // started again, it listens where it did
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
    return quint16(m_options.port);
}

void RfidAntennaSimulator::stop() {
    if (m_server)
        m_server->close();
    drop();
}

void RfidAntennaSimulator::drop() {
    // The list is emptied before the sockets are aborted, because abort() can emit disconnected,
    // whose handler removes the client from m_clients while this loop runs.
    const QList<QTcpSocket*> clients = std::exchange(m_clients, {});
    for (QTcpSocket* client : clients) {
        client->abort();
        client->deleteLater();
    }
}

void RfidAntennaSimulator::send(const QByteArray& text) {
    for (QTcpSocket* client : std::as_const(m_clients)) {
        client->write(text);
        // Blocks for up to a second per client to push the bytes out, so that the shutdown or
        // abort that follows in some fault modes comes after them.
        client->waitForBytesWritten(1000);
    }
}

QByteArray RfidAntennaSimulator::read(const QString& tag) {
    const QByteArray bytes = tag.toLatin1();
    const qsizetype half = bytes.size() / 2;
    const QByteArray& d = m_options.delimiter;
    QByteArray text;
    switch (m_options.fault) {
    case Fault::None:
        text = framed(bytes);
        break;
    case Fault::Split:
        text = framed(bytes);
        // With delimiter "\n" and tag "E200", half is 2 and the cut is at 3: "\nE2" goes now and
        // "00\n" 100 ms later. The whole text is returned at once, but tagRead waits for the
        // second part.
        send(text.left(d.size() + half));
        QTimer::singleShot(100, this, [this, text, tag, cut = d.size() + half] {
            send(text.mid(cut));
            emit tagRead(tag, clientCount());
        });
        return text;
    case Fault::HalfClose:
        text = d + bytes.left(half);
        send(text);
        // Closes only the sending direction: the workstation reads an end of stream, yet can still
        // send.
        for (QTcpSocket* client : std::as_const(m_clients))
            ::shutdown(int(client->socketDescriptor()), SHUT_WR);
        emit tagRead(tag, clientCount());
        return text;
    case Fault::Burst:
        // Tag "E200" goes out as "E2001", "E2002" and "E200", each with its own pair of
        // delimiters.
        text = framed(bytes + '1') + framed(bytes + '2') + framed(bytes);
        break;
    case Fault::Nul:
        text = framed(bytes.left(half) + '\0' + bytes.mid(half));
        break;
    case Fault::Huge:
        text = framed(QByteArray(64 * 1024, 'F'));
        break;
    case Fault::Padding:
        text = framed("   " + bytes + "   ");
        break;
    case Fault::Drop:
        text = d + bytes.left(half);
        send(text);
        drop();
        // Reports 0 because drop() has just emptied the client list.
        emit tagRead(tag, 0);
        return text;
    }
    // Reached by the modes that only alter the text; the others send for themselves and return
    // above.
    send(text);
    emit tagRead(tag, clientCount());
    return text;
}

void RfidAntennaSimulator::readNext() {
    if (m_options.tags.isEmpty())
        return;
    const QString tag = m_options.tags.at(m_next);
    // Wraps round to the start: three tags are read as 0, 1, 2, 0.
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
    // Uses the name as typed, not its upper-case copy, so a literal delimiter keeps its case.
    return name.toLatin1();
}

const QStringList& RfidAntennaSimulator::faultNames() {
    static const QStringList names{QStringLiteral("none"),       QStringLiteral("split"),
                                   QStringLiteral("half-close"), QStringLiteral("burst"),
                                   QStringLiteral("nul"),        QStringLiteral("huge"),
                                   QStringLiteral("padding"),    QStringLiteral("drop")};
    return names;
}

std::optional<RfidAntennaSimulator::Fault> RfidAntennaSimulator::faultFromName(const QString& name) {
    const qsizetype index = faultNames().indexOf(name.toLower());
    if (index < 0)
        return std::nullopt;
    // The position in faultNames() is the enum value, so both lists must keep the same order:
    // "half-close" is at 2, as is HalfClose.
    return Fault(index);
}
