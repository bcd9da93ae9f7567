// A loopback stand-in for the plant's integration endpoint. It answers each request according to
// its path (or the --mode flag) and prints every request on standard output, one JSON line each.
#include "EndpointAnswers.h"
#include "EndpointServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <cstdio>

namespace {

// Ends the program with code 2 when the file cannot be opened, so callers need no error path.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    return file.readAll();
}

} // namespace

// Exit code 2 means unusable arguments or files, 1 that the port could not be opened; otherwise
// the event loop's result is returned.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-endpoint-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Integration endpoint simulator on 127.0.0.1. The first path segment picks the answer: ok, "
        "mensagem, erro, erro-ok, status-true, status-NNN, status-NNN-body, status-NNN-ok, not-json, huge, "
        "invalid-utf8, trailing-nul, two-documents, delay-N."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (0: any free one)."),
                                  QStringLiteral("port"), QStringLiteral("8089"));
    const QCommandLineOption mode(QStringLiteral("mode"),
                                  QStringLiteral("Answer for paths that name none (default ok)."),
                                  QStringLiteral("kind"), QStringLiteral("ok"));
    const QCommandLineOption certificate(
        QStringLiteral("cert"), QStringLiteral("PEM certificate: serve HTTPS."), QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("PEM private key of --cert."),
                                 QStringLiteral("file"));
    parser.addOptions({port, mode, certificate, key});
    // Handles --help and unknown options itself and ends the program in both cases.
    parser.process(app);

    // Checked before listening because answerFor gives an unknown kind the "ok" answer, so a
    // mistyped --mode would go unnoticed.
    if (!isAnswerKind(parser.value(mode))) {
        std::fprintf(stderr, "unknown answer kind %s\n", qPrintable(parser.value(mode)));
        return 2;
    }
    EndpointServer server(parser.value(mode));
    if (parser.isSet(certificate)) {
        const QSslCertificate cert(readFile(parser.value(certificate)), QSsl::Pem);
        // Only RSA keys are read; a PEM key of another algorithm gives a null key and is refused
        // below.
        const QSslKey privateKey(readFile(parser.value(key)), QSsl::Rsa, QSsl::Pem);
        if (cert.isNull() || privateKey.isNull()) {
            std::fprintf(stderr, "invalid certificate or key\n");
            return 2;
        }
        // Set before listen() so that the first connection is already encrypted; from here
        // usesTls() is true, which also picks the scheme printed below.
        server.useTls(cert, privateKey);
    }
    // Bound to the loopback address, so other machines cannot reach the simulator.
    if (!server.listen(QHostAddress::LocalHost, quint16(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%s: %s\n", qPrintable(parser.value(port)),
                     qPrintable(server.errorString()));
        return 1;
    }
    // The port is asked from the server, not the option: with --port 0 the system chooses it, and
    // this line is how the caller learns it.
    std::printf("listening on %s://127.0.0.1:%u/\n", server.usesTls() ? "https" : "http",
                unsigned(server.serverPort()));
    // Flushed before the event loop starts, since a program that waits for this line on a pipe
    // would otherwise not receive it.
    std::fflush(stdout);
    return app.exec();
}
