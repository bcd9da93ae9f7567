#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

namespace norva {

// One synchronous HTTP(S) exchange through libcurl: HTTP/1.1, basic authentication sent with the
// first request, the server's certificate checked against the system's trusted roots, and the
// connect and total time limits given by the caller.
struct HttpRequest {
    QByteArray method; // "POST", "PUT" or "DELETE"
    QString url;       // http or https only
    QByteArray body;
    QList<QByteArray> headers; // "Name: value" lines
    QString user;
    QString password;
    int connectTimeoutSeconds = 10;
    int totalTimeoutSeconds = 60;
    qsizetype maxResponseBytes = 1024 * 1024;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
};

// The exchange ended without an answer: refused connection, time limit, untrusted certificate,
// an answer above the size limit, any other transport failure. The text says which.
class HttpError : public std::runtime_error {
public:
    explicit HttpError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Sends the request and returns the answer, whatever its status; throws HttpError without one.
HttpResponse sendHttpRequest(const HttpRequest& request);

} // namespace norva
