// A scale for the bench: sends weight frames on a pseudo-terminal or a loopback TCP port.
// Type a weight in kg (and Enter) to put a new load on it; 0 empties it.
#include "ScaleSimulator.h"
#include "StdinLines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

// Command-line values are turned into Options, the line is opened and its address printed, and
// from then on the event loop does the work. Exit code 2 means an unknown frame form or fault
// mode, 1 means the line could not be opened.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-scale-simulator"));
    // Ending the event loop, rather than the process, lets main return normally so that the
    // simulator's destructor runs.
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated scale. Prints the device path to open (or 127.0.0.1:PORT), then sends frames.\n"
        "Forms: fixed (STX status 6-digit-weight CR, the demo plant's), toledo, lider, digitron,\n"
        "sequence (weighing number, blank, weight), bracket ([12.345], [U12.345] while unstable).\n"
        "Type a weight in kg on standard input to change the load."));
    parser.addHelpOption();
    // The accepted names are those in the table of frameFormatFromName(); a new form has to be
    // added there as well as to the help text.
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("Frame form."),
                                    QStringLiteral("form"), QStringLiteral("fixed"));
    const QCommandLineOption weight(QStringLiteral("weight"), QStringLiteral("Load in kg."),
                                    QStringLiteral("kg"), QStringLiteral("12.345"));
    const QCommandLineOption decimals(QStringLiteral("decimals"), QStringLiteral("Decimals sent."),
                                      QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption stableChar(QStringLiteral("stable-char"),
                                        QStringLiteral("Status of a stable reading."), QStringLiteral("c"),
                                        QStringLiteral("E"));
    const QCommandLineOption unstableChar(QStringLiteral("unstable-char"),
                                          QStringLiteral("Status of an unstable reading."),
                                          QStringLiteral("c"), QStringLiteral("M"));
    const QCommandLineOption interval(QStringLiteral("interval"),
                                      QStringLiteral("Milliseconds between frames."), QStringLiteral("ms"),
                                      QStringLiteral("100"));
    const QCommandLineOption stableMs(QStringLiteral("stable-ms"),
                                      QStringLiteral("Length of the stable phase."), QStringLiteral("ms"),
                                      QStringLiteral("3000"));
    const QCommandLineOption unstableMs(QStringLiteral("unstable-ms"),
                                        QStringLiteral("Length of the unstable phase (0: always stable)."),
                                        QStringLiteral("ms"), QStringLiteral("1000"));
    // Has no default value, so isSet() below can tell continuous mode from a request code. The
    // --tcp option works the same way.
    const QCommandLineOption request(
        QStringLiteral("request"), QStringLiteral("Send one frame per received character of this code only."),
        QStringLiteral("code"));
    const QCommandLineOption tcp(QStringLiteral("tcp"),
                                 QStringLiteral("Serve on 127.0.0.1:PORT instead of a "
                                                "pseudo-terminal."),
                                 QStringLiteral("port"));
    // These names repeat the table in scaleFaultFromName() and have to be kept in step with it.
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Misbehave as a real line: jump-to-zero, overload, corrupt, unstable-answer, "
                       "half-open, huge (see the README)."),
        QStringLiteral("mode"), QStringLiteral("none"));
    parser.addOptions({format, weight, decimals, stableChar, unstableChar, interval, stableMs, unstableMs,
                       request, tcp, fault});
    parser.process(app);

    ScaleSimulator::Options options;
    // The lookup writes straight into the options. On an unknown name showHelp() prints the help
    // and exits with code 2, so execution never goes on with a half-set format.
    if (!frameFormatFromName(parser.value(format), options.frames.format))
        parser.showHelp(2);
    if (!scaleFaultFromName(parser.value(fault), options.fault))
        parser.showHelp(2);
    // Text that is not a number gives 0 here, which starts the simulator with an empty scale;
    // weights typed later are checked instead.
    options.weight = parser.value(weight).toDouble();
    options.frames.decimals = parser.value(decimals).toInt();
    // A status is a single byte in the frame, so only the first Latin-1 character counts: "ES"
    // gives 'E'. The fallback serves an option given with empty text, since an absent option
    // already yields its default.
    const auto firstChar = [&parser](const QCommandLineOption& option, char fallback) {
        const QByteArray text = parser.value(option).toLatin1();
        return text.isEmpty() ? fallback : text.front();
    };
    options.frames.stableChar = firstChar(stableChar, 'E');
    options.frames.unstableChar = firstChar(unstableChar, 'M');
    // At least 1 ms, because a QTimer at 0 fires whenever the event loop is idle and would flood
    // the line with frames.
    options.intervalMs = qMax(1, parser.value(interval).toInt());
    options.stableMs = qMax(0, parser.value(stableMs).toInt());
    // Either phase may be 0. With no unstable phase every normal reading is stable, and with both
    // at 0 the simulator also reports stable.
    options.unstableMs = qMax(0, parser.value(unstableMs).toInt());
    // The value is a decimal character code, not the character itself: "5" waits for byte 5, while
    // the digit '5' would be 53.
    options.requestCommand = parser.isSet(request) ? parser.value(request).toInt() : -1;
    options.tcpPort = parser.isSet(tcp) ? parser.value(tcp).toInt() : 0;

    ScaleSimulator scale(options);
    QString error;
    // The line has to be open before the address can be printed, since the pseudo-terminal's path
    // is known only then. An empty address is the sign of failure and comes with the reason in
    // error.
    const QString address = scale.start(error);
    if (address.isEmpty()) {
        std::fprintf(stderr, "norva-scale-simulator: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(address));
    // Flushed at once so that a program reading this output through a pipe gets the address while
    // the simulator keeps running.
    std::fflush(stdout);

    // Has to live as long as the event loop. The scale it refers to is declared earlier and is
    // therefore destroyed after it.
    const StdinLines input([&scale](const QString& line) {
        bool ok = false;
        // Expects a point as decimal separator whatever the system locale: "5.25" is a new load,
        // while "5,25" is reported as not a weight and leaves the load alone. Blank lines are
        // ignored without a message.
        const double kg = line.trimmed().toDouble(&ok);
        if (ok)
            scale.setWeight(kg);
        else if (!line.trimmed().isEmpty())
            std::fprintf(stderr, "not a weight: %s\n", qPrintable(line));
    });
    return app.exec();
}
