// For technicians: reads a workstation's scale parameters from the database, opens its scale
// (serial port or network) and prints every frame with the weight parsed from it, until stopped.
#include "devices/ClientSocket.h"
#include "devices/ConfiguraObjetoBalanca.h"
#include "devices/Rotinas.h"
#include "devices/U_RotinaBalanca.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/PacketFramer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <csignal>
#include <cstdio>
#include <libpq-fe.h>

namespace {

// The frame is taken by value, so the replacements touch only this copy. STX, E012345 and CR print
// as <STX>E012345<CR>; other control characters pass through unchanged.
QString visible(QString frame) {
    frame.replace(u'\x02', QStringLiteral("<STX>")).replace(u'\x03', QStringLiteral("<ETX>"));
    frame.replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>"));
    return frame;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-scale-monitor"));
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the weights a workstation's scale sends, as its "
                                                    "parameters read them. Stop with Ctrl+C."));
    parser.addHelpOption();
    const QCommandLineOption conninfo(QStringLiteral("conninfo"),
                                      QStringLiteral("libpq connection string of the plant's database."),
                                      QStringLiteral("text"), QString());
    const QCommandLineOption item(QStringLiteral("item"),
                                  QStringLiteral("Scale item id (default: the default scale)."),
                                  QStringLiteral("id"), QStringLiteral("0"));
    parser.addOptions({conninfo, item});
    parser.addPositionalArgument(QStringLiteral("company"), QStringLiteral("Company code."));
    parser.addPositionalArgument(QStringLiteral("workstation"), QStringLiteral("Workstation name."));
    parser.process(app);
    // showHelp() ends the process with exit code 2, so both positional arguments exist when they
    // are read below.
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);

    // Blocks until the connection succeeds or fails. With the empty default, libpq takes its
    // settings from the PG* environment variables and its built-in defaults.
    PGconn* conn = PQconnectdb(parser.value(conninfo).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        // The format has no line break of its own because libpq's message already ends with one.
        // PQfinish is needed even for a connection that failed.
        std::fprintf(stderr, "norva-scale-monitor: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    norva::Database database(norva::kDataBase);
    // From here on main no longer calls PQfinish; the handle has been passed to the database
    // object, which stays in scope until main returns.
    database.adoptHandle(conn);

    const int company = parser.positionalArguments().at(0).toInt();
    const QString workstation = parser.positionalArguments().at(1);
    TParametrizacaoPeriferico p;
    // p is declared outside the try block because the rest of main depends on it; an exception
    // while reading it ends the program with code 1.
    try {
        p = RetornaParametrizacaoPeriferico(company, workstation, parser.value(item).toInt());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "norva-scale-monitor: %s\n", e.what());
        return 1;
    }
    if (!p.Parametrizado) {
        std::fprintf(stderr, "norva-scale-monitor: workstation %s of company %d has no device parameters\n",
                     qPrintable(workstation), company);
        return 1;
    }
    // Decides what show() prints: with "G" each frame is parsed into a weight, otherwise its text
    // is printed alone.
    const bool generic = p.TipoRotinaBalanca == u"G";
    // The strings built inside the call live until printf returns, so the qPrintable pointers stay
    // valid. Only "I" means network; any other value is treated as serial, the same test that
    // picks the line to open below.
    std::printf(
        "scale %s, routine %s, %s\n", qPrintable(p.Balanca), qPrintable(p.TipoRotinaBalanca),
        p.balancaComunicacao == u"I"
            ? qPrintable(QStringLiteral("network %1:%2").arg(p.balancaIP).arg(p.balancaIpPorta))
            : qPrintable(
                  QStringLiteral("serial %1 at %2 bit/s").arg(p.PortaComunicacao).arg(p.BitsSegundos)));
    if (!generic)
        std::printf("fixed reading (%s): frames are shown as received\n", qPrintable(p.Balanca));
    std::fflush(stdout);

    TBalanca balanca;
    ConfiguraObjetoBalanca(balanca, p);
    // Shared by the network and the serial path. processarString() has to run before the weight,
    // stability and acceptance are read, since those are printed as the outcome of this frame.
    const auto show = [&](const QString& frame) {
        const QString time = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz"));
        if (generic) {
            balanca.processarString(frame);
            std::printf("%s  %10.3f kg  %-8s %s  %s\n", qPrintable(time), balanca.Peso(),
                        balanca.PesoEstavel() ? "stable" : "unstable",
                        balanca.StringProcessada() ? "read" : "refused", qPrintable(visible(frame)));
        } else {
            std::printf("%s  %s\n", qPrintable(time), qPrintable(visible(frame)));
        }
        std::fflush(stdout);
    };
    // Frames are cut by the workstation's start and end characters, kept in the frame.
    const QString inicio = p.CaracterInicio ? QString(QChar(char16_t(p.CaracterInicio))) : QString();
    // A code of 0 means no such character and gives an empty string; 13, for example, gives a
    // string holding just CR.
    const QString fim = p.CaracterFim ? QString(QChar(char16_t(p.CaracterFim))) : QString();

    norva::ComPort porta(QStringLiteral("ComPortBalanca"));
    norva::ComDataPacket pacote;
    ClientSocket socket;
    norva::PacketFramer framer;
    framer.startString = inicio;
    framer.stopString = fim;
    // The framer for the network and the packet component for the serial port get the same start,
    // stop and include settings, so a change to one has to be made to the other.
    framer.includeStrings = true;
    if (p.balancaComunicacao == u"I") {
        // TCP keeps no frame boundaries, so one read can hold part of a frame or several. A single
        // framer is therefore fed across reads, and each frame it returns is shown. Latin-1 maps
        // each byte to the character with the same code, which keeps control characters comparable
        // with the start and stop strings.
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
            for (const QString& frame : framer.feed(QString::fromLatin1(socket.readAll())))
                show(frame);
        });
        // exit(1) ends the event loop rather than the process, so main still runs the closing
        // calls and returns 1.
        QObject::connect(&socket, &QTcpSocket::disconnected, [] {
            std::fprintf(stderr, "the scale closed the connection\n");
            QCoreApplication::exit(1);
        });
        AbrePortaBalanca(&socket, p);
        // The socket overload's outcome is checked with a separate call, while the serial overload
        // below reports it through its return value.
        if (!ConexaoSocketAtiva(&socket))
            return 1;
    } else {
        pacote.setComPort(&porta);
        pacote.setStartString(inicio);
        pacote.setStopString(fim);
        pacote.setIncludeStrings(true);
        // The packet and error handlers are in place before the port is opened, so nothing that
        // arrives during opening is lost for want of a receiver.
        QObject::connect(&pacote, &norva::ComDataPacket::packet, show);
        QObject::connect(&porta, &norva::ComPort::errorOccurred, [](const QString& message) {
            std::fprintf(stderr, "the scale's port failed: %s\n", qPrintable(message));
            QCoreApplication::exit(1);
        });
        if (!AbrePortaBalanca(&porta, p))
            return 1;
        DetectaPortaSerialBalanca(p, porta);
    }
    // The result is stored before the ports are closed, so a disconnected signal raised while
    // closing cannot change the exit code. Both closing calls run whichever line was in use.
    const int result = app.exec();
    FechaPorta(&porta);
    FechaPorta(&socket);
    return result;
}
