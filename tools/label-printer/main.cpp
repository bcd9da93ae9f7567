// A loopback stand-in for a label printer: on a raw TCP port, as network printers listen on 9100, or
// on a serial line (a pseudo-terminal). It keeps every job in a folder (one file a job), answers host
// status requests (~HS) as its fault mode says, and prints one line per event on standard output:
// "job N SIZE bytes PATH", "status MODE". A mode typed on its input (ok, paper-out, ...) replaces the
// current one.
#include "LabelPrinterServer.h"
#include "PrinterBehaviour.h"
#include "SerialLabelPrinter.h"
#include "StdinLines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-label-printer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Label printer simulator on 127.0.0.1 or a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (0: any free one)."),
                                  QStringLiteral("port"), QStringLiteral("9100"));
    const QCommandLineOption serial(QStringLiteral("serial"),
                                    QStringLiteral("Serve a pseudo-terminal instead; its path is printed."));
    const QCommandLineOption folder(QStringLiteral("dir"), QStringLiteral("Folder that keeps the jobs."),
                                    QStringLiteral("folder"));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Fault mode: %1.").arg(faultNames().join(QStringLiteral(", "))),
        QStringLiteral("mode"), QStringLiteral("ok"));
    const QCommandLineOption slow(QStringLiteral("slow-ms"),
                                  QStringLiteral("How late the \"slow\" printer answers its status (ms)."),
                                  QStringLiteral("ms"), QStringLiteral("5000"));
    parser.addOptions({port, serial, folder, fault, slow});
    parser.process(app);

    const std::optional<PrinterFault> mode = faultByName(parser.value(fault));
    if (!mode) {
        std::fprintf(stderr, "unknown fault mode %s\n", qPrintable(parser.value(fault)));
        return 2;
    }
    const QString jobFolder = parser.value(folder);
    if (!jobFolder.isEmpty() && !QDir().mkpath(jobFolder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(jobFolder));
        return 2;
    }
    PrinterBehaviour printer(jobFolder, *mode, parser.value(slow).toInt());
    std::unique_ptr<LabelPrinterServer> server;
    std::unique_ptr<SerialLabelPrinter> line;
    if (parser.isSet(serial)) {
        line = std::make_unique<SerialLabelPrinter>(printer);
        std::printf("listening on %s\n", qPrintable(line->devicePath()));
    } else {
        server = std::make_unique<LabelPrinterServer>(printer);
        if (!server->listen(QHostAddress::LocalHost, quint16(parser.value(port).toUInt()))) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1:%s: %s\n", qPrintable(parser.value(port)),
                         qPrintable(server->errorString()));
            return 1;
        }
        std::printf("listening on 127.0.0.1:%u\n", unsigned(server->serverPort()));
    }
    std::fflush(stdout);
    const StdinLines input([&printer](const QString& typed) {
        if (const std::optional<PrinterFault> next = faultByName(typed))
            printer.setFault(*next);
        else if (!typed.trimmed().isEmpty())
            std::fprintf(stderr, "modes: %s\n", qPrintable(faultNames().join(QStringLiteral(", "))));
    });
    return app.exec();
}
