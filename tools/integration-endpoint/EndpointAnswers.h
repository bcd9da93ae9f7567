#pragma once

#include <QByteArray>
#include <QString>

// What the simulated endpoint answers. The first segment of the request path picks the kind when
// it names one; any other path gets the default kind of the command line.
//   ok                 200 {"status":"OK","message":...}
//   mensagem           200 with the text in a first member "mensagem"
//   erro               200 {"status":"Erro","message":...}
//   erro-ok            200 {"status":"Erro","message":"OK"}: a refusal whose text is "OK"
//   status-true        200 {"status":true,"message":"OK"}: a status that is not the text "OK"
//   status-NNN         HTTP status NNN with an empty body
//   status-NNN-body    HTTP status NNN with a status/message body
//   status-NNN-ok      HTTP status NNN with the plain body OK
//   not-json           200 with an HTML page
//   huge               200 with a status/message body of 8 MiB
//   invalid-utf8       200 with a status/message body holding bytes that are not UTF-8
//   trailing-nul       200 with the "ok" body followed by a NUL and more bytes
//   two-documents      200 with the "ok" body followed by the "erro" body
//   delay-N            the "ok" answer after N seconds
struct EndpointAnswer {
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    int delaySeconds = 0;
};

// Whether `kind` names one of the answers above.
bool isAnswerKind(const QString& kind);
EndpointAnswer answerFor(const QString& kind);
// The kind for a request path: its first segment when it names one, else `defaultKind`.
QString answerKindOf(const QString& path, const QString& defaultKind);
