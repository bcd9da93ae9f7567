// A loopback stand-in for a network label printer: it listens on a raw TCP port, as such printers do
// on 9100, keeps every job in a folder (one file per connection) and prints one line per job on
// standard output: "job N SIZE bytes PATH".
#include "LabelPrinterServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-label-printer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Label printer simulator on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (0: any free one)."),
                                  QStringLiteral("port"), QStringLiteral("9100"));
    const QCommandLineOption folder(QStringLiteral("dir"), QStringLiteral("Folder that keeps the jobs."),
                                    QStringLiteral("folder"));
    parser.addOptions({port, folder});
    parser.process(app);

    const QString jobFolder = parser.value(folder);
    if (!jobFolder.isEmpty() && !QDir().mkpath(jobFolder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(jobFolder));
        return 2;
    }
    LabelPrinterServer server(jobFolder);
    if (!server.listen(QHostAddress::LocalHost, quint16(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%s: %s\n", qPrintable(parser.value(port)),
                     qPrintable(server.errorString()));
        return 1;
    }
    std::printf("listening on 127.0.0.1:%u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return app.exec();
}
