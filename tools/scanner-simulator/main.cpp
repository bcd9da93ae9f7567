// A serial bar-code scanner for the bench: prints the device path of a pseudo-terminal, then writes
// each code given on the command line, and each line typed on standard input, ended by CR LF. "<GS>"
// in a code is sent as the group separator (0x1D) a GS1 scanner sends for FNC1.
#include "StdinLines.h"
#include "platform/serial/PseudoTerminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-scanner-simulator"));
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated serial scanner. Prints the device path to open, then sends the codes given as\n"
        "arguments (after --delay) and every line typed on standard input, each ended by CR LF.\n"
        "A GS1 code goes with its symbology identifier (]C1 GS1-128) and <GS> where the scanner sends\n"
        "the group separator: ]C10107891234000019(...)10L2612<GS>2100010021"));
    parser.addHelpOption();
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   QStringLiteral("Milliseconds before the first code of the arguments."),
                                   QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption interval(QStringLiteral("interval"),
                                      QStringLiteral("Milliseconds between the codes of the arguments."),
                                      QStringLiteral("ms"), QStringLiteral("1000"));
    parser.addOptions({delay, interval});
    parser.addPositionalArgument(QStringLiteral("codes"), QStringLiteral("Codes to send."),
                                 QStringLiteral("[code...]"));
    parser.process(app);

    norva::PseudoTerminal pty;
    std::printf("%s\n", qPrintable(pty.devicePath()));
    std::fflush(stdout);
    const auto send = [&pty](const QString& code) {
        pty.write(QString(code).replace(QStringLiteral("<GS>"), QChar(0x1D)).toLatin1() + "\r\n");
        std::fprintf(stderr, "sent %s\n", qPrintable(code));
    };

    QStringList pending = parser.positionalArguments();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (pending.isEmpty()) {
            timer.stop();
            return;
        }
        send(pending.takeFirst());
        timer.setInterval(qMax(1, parser.value(interval).toInt()));
    });
    timer.start(qMax(0, parser.value(delay).toInt()));

    const StdinLines input([&send](const QString& line) {
        if (!line.trimmed().isEmpty())
            send(line.trimmed());
    });
    return app.exec();
}
