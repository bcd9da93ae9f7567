/*
 * Performs one blocking HTTP exchange with libcurl. `sendHttpRequest` sets up a fresh handle,
 * hands libcurl the `receive` callback to collect the body in a `Receiver`, and returns status and
 * body. When the transfer fails, `failureText` combines the curl code, the handle's details and
 * the receiver's state into the message of the `HttpError` thrown. An HTTP error status is not a
 * failure here: 404 or 500 comes back as a normal response.
 */
#include "HttpClient.h"

#include <cerrno>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace norva {
namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Shared between the callback and the caller. `overflow` is what later tells an oversized answer
// from other write errors, since curl reports both with the same code.
struct Receiver {
    QByteArray body;
    qsizetype limit = 0;
    bool overflow = false;
};

size_t receive(char* data, size_t size, size_t count, void* user) {
    auto* receiver = static_cast<Receiver*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit, though it may reach it
    // exactly. With a limit of 1000 and 900 bytes held, a block of 100 is taken and one of 101
    // stops the transfer.
    if (receiver->body.size() + qsizetype(bytes) > receiver->limit) {
        receiver->overflow = true;
        return 0; // curl ends the transfer with a write error
    }
    receiver->body.append(data, qsizetype(bytes));
    return bytes;
}

// The global setup must precede the first handle; `call_once` lets several threads send their
// first request together while it still runs once.
void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Must be called while the handle is alive, because the error number and connect time are read
// from it. `detail` is the text curl left in its error buffer; if that is empty, the generic text
// for the code is used.
QString failureText(CURL* handle, CURLcode code, const char* detail, const HttpRequest& request,
                    const Receiver& receiver) {
    const QString reason = QString::fromUtf8(*detail ? detail : curl_easy_strerror(code));
    long osError = 0;
    curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &osError);
    if (code == CURLE_COULDNT_CONNECT && osError == ECONNREFUSED)
        // Socket errors carry their number at characters 16 to 20, where the request log looks
        // for the refused connection (10061).
        return QStringLiteral("Socket Error # 10061\r\nConnection refused.");
    if (code == CURLE_OPERATION_TIMEDOUT) {
        curl_off_t connected = 0;
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
        // A connect time of zero means the connection was never established, so the connect limit
        // is quoted; otherwise the server was reached and the total limit is the one that ran out.
        if (connected == 0)
            return QStringLiteral("Tempo esgotado ao conectar ao servidor de integração (%1 s).")
                .arg(request.connectTimeoutSeconds);
        return QStringLiteral("Tempo esgotado aguardando a resposta do servidor de integração (%1 s).")
            .arg(request.totalTimeoutSeconds);
    }
    if (code == CURLE_PEER_FAILED_VERIFICATION)
        return QStringLiteral("Certificado do servidor de integração não é confiável: ") + reason;
    if (receiver.overflow)
        return QStringLiteral("Resposta do servidor de integração excede o limite de %1 bytes.")
            .arg(request.maxResponseBytes);
    return QStringLiteral("Falha na comunicação com o servidor de integração: ") + reason;
}

} // namespace

HttpResponse sendHttpRequest(const HttpRequest& request) {
    initialiseCurl();
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle)
        throw HttpError(QStringLiteral("Falha na comunicação com o servidor de integração: "
                                       "cliente HTTP indisponível."));
    CURL* curl = handle.get();

    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    // Appending returns the head of the list, so ownership is released to the call and taken back
    // from its result.
    for (const QByteArray& line : request.headers)
        headers.reset(curl_slist_append(headers.release(), line.constData()));
    // The client sends its body at once, without waiting for a "100 Continue".
    headers.reset(curl_slist_append(headers.release(), "Expect:"));

    // Curl copies these strings, but it keeps only pointers to the body, the header list, the
    // receiver and the error buffer: those must live until the transfer ends.
    const QByteArray url = request.url.toUtf8();
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    Receiver receiver;
    receiver.limit = request.maxResponseBytes;
    char detail[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // The address comes from the database: it may only ever name a web server.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Replaces only the method word. The body options below still make curl send the request's
    // body, so a DELETE carries its document too.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
    // The explicit size lets the body contain zero bytes; without it curl would measure up to the
    // first one.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(request.connectTimeoutSeconds));
    // Covers the whole exchange, connecting included, not just the wait for the answer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(request.totalTimeoutSeconds));
    // Keeps curl from using signals for its time limits, which would be unsound in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK)
        throw HttpError(failureText(curl, code, detail, request, receiver));

    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    response.body = std::move(receiver.body);
    return response;
}

} // namespace norva
