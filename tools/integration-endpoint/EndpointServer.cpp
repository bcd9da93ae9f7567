/*
 * Accepts connections, collects the bytes of one HTTP request on each, prints it and sends back
 * the chosen answer. incomingConnection wraps the descriptor in a plain or TLS socket and hands it
 * to serve, whose readyRead handler appends to a buffer until parseRequest finds a complete
 * request. The path then picks the reply, which goes out at once or after a timer. The buffer and
 * the answered flag belong to one connection, so connections do not affect each other. useTls has
 * to be called before the connections that are to be encrypted arrive.
 */
#include "EndpointServer.h"

#include "EndpointAnswers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Requests larger than this are cut off: the simulator only needs to see documents.
constexpr qsizetype kMaxRequestBytes = 16 * 1024 * 1024;

struct HttpRequestSeen {
    QByteArray method;
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// A complete request at the start of `buffer`, or nothing while more bytes are due.
std::optional<HttpRequestSeen> parseRequest(const QByteArray& buffer) {
    // The blank line ends the headers; until it arrives nothing is parsed, and the next readyRead
    // tries again from the start of the buffer.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    HttpRequestSeen request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
        request.headers.append({name, value});
    }
    // The 4 is the blank line's \r\n\r\n. With headerEnd 100 and Content-Length 20 the request is
    // complete at 124 bytes. Without that header the length stays 0 and the body is empty.
    if (buffer.size() - headerEnd - 4 < length)
        return std::nullopt;
    request.body = buffer.mid(headerEnd + 4, length);
    return request;
}

// Header names are lowercased as JSON keys, so a repeated header keeps its last value.
void printRequest(const HttpRequestSeen& request) {
    QJsonObject headers;
    QString user;
    for (const auto& [name, value] : request.headers) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0) {
            // Basic credentials decode to "user:password"; only the part before the first colon is
            // kept. Other schemes leave the user empty.
            if (value.startsWith("Basic "))
                user = QString::fromUtf8(QByteArray::fromBase64(value.mid(6)).split(':').value(0));
            continue; // the credentials stay out of the output
        }
        headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    }
    QJsonObject line;
    line.insert(QStringLiteral("method"), QString::fromLatin1(request.method));
    line.insert(QStringLiteral("path"), QString::fromUtf8(request.path));
    line.insert(QStringLiteral("user"), user);
    line.insert(QStringLiteral("headers"), headers);
    line.insert(QStringLiteral("body"), QString::fromUtf8(request.body));
    std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    // Standard output is usually block-buffered when it is a pipe; flushing lets a reading program
    // see each request at once.
    std::fflush(stdout);
}

QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

void answer(QTcpSocket* socket, const EndpointAnswer& reply) {
    QByteArray response =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) + "\r\n";
    response += "Content-Type: " + reply.contentType + "\r\n";
    response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += reply.body;
    socket->write(response);
    // Qt closes the connection only after the pending bytes are written, so a large body such as
    // "huge" still goes out.
    socket->disconnectFromHost();
}

} // namespace

EndpointServer::EndpointServer(const QString& defaultKind, QObject* parent)
    : QTcpServer(parent), m_defaultKind(defaultKind) {}

void EndpointServer::useTls(const QSslCertificate& certificate, const QSslKey& key) {
    m_certificate = certificate;
    m_key = key;
}

void EndpointServer::incomingConnection(qintptr descriptor) {
    if (!usesTls()) {
        auto* socket = new QTcpSocket(this);
        // The descriptor becomes the socket's own only when this succeeds.
        if (socket->setSocketDescriptor(descriptor))
            serve(socket);
        else
            delete socket;
        return;
    }
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    // The handlers are connected before the handshake starts, so a handshake error reaches them
    // too. From here on readyRead delivers decrypted bytes.
    serve(socket);
    socket->startServerEncryption();
}

void EndpointServer::serve(QTcpSocket* socket) {
    // Shared pointers, because the handler outlives this call; they are freed with the connection
    // when the socket is destroyed.
    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Covers a socket that fails without being connected; deleteLater may be called twice without
    // harm.
    connect(socket, &QTcpSocket::errorOccurred, socket, [socket] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, answered] {
        buffer->append(socket->readAll());
        // One answer per connection: bytes that come after the request, or during a delay, are not
        // parsed.
        if (*answered)
            return;
        if (buffer->size() > kMaxRequestBytes) {
            socket->abort();
            return;
        }
        const std::optional<HttpRequestSeen> request = parseRequest(*buffer);
        if (!request)
            return;
        *answered = true;
        printRequest(*request);
        const EndpointAnswer reply = answerFor(answerKindOf(QString::fromUtf8(request->path), m_defaultKind));
        if (reply.delaySeconds == 0) {
            answer(socket, reply);
            return;
        }
        // With the socket as context the timer is dropped if the socket is destroyed first; the
        // state check covers a client that is already disconnecting.
        QTimer::singleShot(reply.delaySeconds * 1000, socket, [socket, reply] {
            if (socket->state() == QAbstractSocket::ConnectedState)
                answer(socket, reply);
        });
    });
}
