// An RFID antenna for the bench: a loopback TCP port that prints the identification of every
// workstation that connects and sends it tags. Press Enter to read the next tag of the list, or type
// a tag (and Enter) to read that one.
#include "RfidAntennaSimulator.h"
#include "StdinLines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

// The options are checked first, then the signals are connected, then the port is opened, and
// standard input is attached last. The exit code is 2 for an unknown fault mode, 1 when the
// antenna cannot start and 0 after a normal quit.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-rfid-simulator"));
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated RFID antenna. Prints 127.0.0.1:PORT, then each workstation's identification.\n"
        "A tag goes out as delimiter, tag, delimiter. Enter reads the next tag of --tags; a typed\n"
        "line reads that tag."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port on 127.0.0.1."),
                                  QStringLiteral("port"), QStringLiteral("9302"));
    const QCommandLineOption delimiter(QStringLiteral("delimiter"),
                                       QStringLiteral("LF, CR, CRLF, NONE or the text itself."),
                                       QStringLiteral("text"), QStringLiteral("LF"));
    const QCommandLineOption tags(QStringLiteral("tags"),
                                  QStringLiteral("Tags read in turn, comma-separated."),
                                  QStringLiteral("list"));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        QStringLiteral("Read the next tag every this many ms (0: on Enter only)."), QStringLiteral("ms"),
        QStringLiteral("0"));
    // The help text takes its list of modes from the simulator itself, so a mode added there shows
    // up here without a change.
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("How each tag goes out: %1.")
                                       .arg(RfidAntennaSimulator::faultNames().join(QStringLiteral(", "))),
                                   QStringLiteral("mode"), QStringLiteral("none"));
    parser.addOptions({port, delimiter, tags, interval, fault});
    // Prints a message and exits by itself on an unknown option or --help, so the code below sees
    // only options declared above.
    parser.process(app);
    const std::optional<RfidAntennaSimulator::Fault> modo =
        RfidAntennaSimulator::faultFromName(parser.value(fault));
    if (!modo) {
        std::fprintf(stderr, "norva-rfid-simulator: unknown fault mode %s\n",
                     qPrintable(parser.value(fault)));
        return 2;
    }

    RfidAntennaSimulator::Options options;
    options.port = parser.value(port).toInt();
    options.delimiter = RfidAntennaSimulator::delimiterFromName(parser.value(delimiter));
    // Empty entries are dropped but blanks are kept: "A1,,B2" gives two tags, while "A1, B2" gives
    // "A1" and " B2".
    options.tags = parser.value(tags).split(u',', Qt::SkipEmptyParts);
    // Text that is no number converts to 0 and a negative value is raised to 0, so both mean
    // reading on Enter only.
    options.intervalMs = qMax(0, parser.value(interval).toInt());
    options.fault = *modo;

    RfidAntennaSimulator antenna(options);
    // Connected before start() so that no early identification is missed. Each print is flushed
    // because stdout is block-buffered when it goes to a pipe or a file.
    QObject::connect(&antenna, &RfidAntennaSimulator::identified, [](const QString& identification) {
        std::printf("identification: %s\n", qPrintable(identification));
        std::fflush(stdout);
    });
    QObject::connect(&antenna, &RfidAntennaSimulator::tagRead, [](const QString& tag, int workstations) {
        std::printf("read %s (%d workstation(s))\n", qPrintable(tag), workstations);
        std::fflush(stdout);
    });
    QString error;
    const QString address = antenna.start(error);
    if (address.isEmpty()) {
        std::fprintf(stderr, "norva-rfid-simulator: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(address));
    std::fflush(stdout);

    // The object has to stay in scope until exec() returns. It holds a reference to the antenna,
    // which is declared earlier and so is destroyed later.
    const StdinLines input([&antenna](const QString& line) {
        if (line.trimmed().isEmpty())
            antenna.readNext();
        else
            antenna.read(line.trimmed());
    });
    return app.exec();
}
