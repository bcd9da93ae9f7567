/*
 * Turns an answer name into the reply the simulator sends. A request path goes through
 * answerKindOf, which keeps its first segment only when isAnswerKind accepts it, and the resulting
 * kind goes to answerFor, which fills in status, type, body and delay. Both steps share the two
 * patterns, so a name is checked and taken apart by the same rule.
 */
#include "EndpointAnswers.h"

#include <QRegularExpression>

namespace {

// Capture 1 is the code, from 100 to 599; capture 2 is the suffix, empty when the name has none.
const QRegularExpression& statusPattern() {
    static const QRegularExpression pattern(QStringLiteral("^status-([1-5][0-9][0-9])(-body|-ok)?$"));
    return pattern;
}

// One to four digits, so a delay runs from 0 to 9999 seconds.
const QRegularExpression& delayPattern() {
    static const QRegularExpression pattern(QStringLiteral("^delay-([0-9]{1,4})$"));
    return pattern;
}

} // namespace

// A new fixed name needs an entry here and a branch in answerFor; with the entry alone it would
// get the "ok" answer.
bool isAnswerKind(const QString& kind) {
    static const QStringList fixed = {QStringLiteral("ok"),           QStringLiteral("mensagem"),
                                      QStringLiteral("erro"),         QStringLiteral("erro-ok"),
                                      QStringLiteral("status-true"),  QStringLiteral("not-json"),
                                      QStringLiteral("huge"),         QStringLiteral("invalid-utf8"),
                                      QStringLiteral("trailing-nul"), QStringLiteral("two-documents")};
    return fixed.contains(kind) || statusPattern().match(kind).hasMatch() ||
           delayPattern().match(kind).hasMatch();
}

QString answerKindOf(const QString& path, const QString& defaultKind) {
    // The query is cut off and empty segments are skipped: "/erro/v1?x=1" gives "erro", while "/"
    // gives no name and so the default kind.
    const QString first = path.section(u'?', 0, 0).split(u'/', Qt::SkipEmptyParts).value(0);
    return isAnswerKind(first) ? first : defaultKind;
}

EndpointAnswer answerFor(const QString& kind) {
    EndpointAnswer answer;
    if (kind == u"mensagem") {
        answer.body = R"({"mensagem":"Documento recebido.","status":"OK"})";
    } else if (kind == u"erro") {
        answer.body = R"({"status":"Erro","message":"Documento recusado pelo destino."})";
    } else if (kind == u"erro-ok") {
        answer.body = R"({"status":"Erro","message":"OK"})";
    } else if (kind == u"status-true") {
        answer.body = R"({"status":true,"message":"OK"})";
    } else if (kind == u"not-json") {
        answer.contentType = "text/html; charset=utf-8";
        answer.body = "<html><body><h1>Service Unavailable</h1></body></html>";
    } else if (kind == u"huge") {
        answer.body = R"({"status":"OK","message":")" + QByteArray(8 * 1024 * 1024, 'x') + R"("})";
    } else if (kind == u"invalid-utf8") {
        // The literal is split because a hex escape takes in the hex digits after it, and the "ca"
        // of "car" would be read as two more.
        answer.body = "{\"status\":\"OK\",\"message\":\"Recebido com a\xE7\xFA"
                      "car\"}";
    } else if (kind == u"trailing-nul") {
        // The NUL is appended as a char; inside a plain C string it would end the body there.
        answer.body = QByteArray(R"({"status":"OK","message":"Documento recebido."})") + '\0' + "lixo";
    } else if (kind == u"two-documents") {
        answer.body = R"({"status":"OK","message":"Documento recebido."})"
                      R"({"status":"Erro","message":"Documento recusado pelo destino."})";
    } else if (const auto status = statusPattern().match(kind); status.hasMatch()) {
        answer.status = status.captured(1).toInt();
        if (status.captured(2) == u"-body") {
            answer.body =
                R"({"status":"Erro","message":"Falha simulada )" + status.captured(1).toUtf8() + R"("})";
        } else if (status.captured(2) == u"-ok") {
            answer.contentType = "text/plain; charset=utf-8";
            answer.body = "OK";
        }
    } else {
        if (const auto delay = delayPattern().match(kind); delay.hasMatch())
            answer.delaySeconds = delay.captured(1).toInt();
        answer.body = R"({"status":"OK","message":"Documento recebido."})";
    }
    return answer;
}
