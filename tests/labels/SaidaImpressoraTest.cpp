// Printer output: the bytes that reach a port, a network printer and the spooler's queues.
#include "labels/SaidaImpressora.h"

#include "CupsScheduler.h"
#include "PrinterSimulator.h"
#include "QtPrinters.h"
#include "ScopedCurrentFolder.h"
#include "labels/PortaImpressora.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QSettings>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <gtest/gtest.h>

using norva::test::CupsScheduler;
using norva::test::fileContents;
using norva::test::PrinterSimulator;
using norva::test::ScopedCurrentFolder;

namespace {

const QString kRotulo = QStringLiteral("^XA^FDAção 1ºC €^FS^XZ");
// The literal is split before the "C" because a hexadecimal escape takes in all the hexadecimal
// digits that follow, and \xBA would swallow it. The characters outside ASCII cover two bytes (ç,
// ã, º) and three (€), and the final \r\n is the line end that a port adds.
const QByteArray kBytesRotulo = "^XA^FDA\xC3\xA7\xC3\xA3o 1\xC2\xBA"
                                "C \xE2\x82\xAC^FS^XZ\r\n";

// Gives the message of the exception a step throws, or an empty string when it ends normally, so a
// table can state "no error" as an empty text.
QString MensagemDe(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

TEST(EnviaImpressoraTest, WritesUtf8AndOneLineEndToAFileReplacingWhatItHeld) {
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("zebra.prn"));
    // Longer than the label that follows, so a file that was overwritten without being cut would
    // show the old tail.
    EnviaImpressora(QStringLiteral("rótulo anterior que era bem mais comprido"), porta);
    EnviaImpressora(kRotulo, porta);
    EXPECT_EQ(fileContents(porta), kBytesRotulo);
}

TEST(EnviaImpressoraTest, ABlankTextSendsNothing) {
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("zebra.prn"));
    // Blanks and line ends count as nothing to send, and the port is not even opened: no file
    // appears.
    EnviaImpressora(QStringLiteral("  \r\n "), porta);
    EXPECT_FALSE(QFile::exists(porta));
}

TEST(EnviaImpressoraTest, SendsToANetworkLabelPrinter) {
    PrinterSimulator impressora;
    EnviaImpressora(kRotulo, impressora.address());
    EXPECT_EQ(impressora.nextJob(), kBytesRotulo);
}

TEST(EnviaImpressoraTest, WindowsPortNamesMeanTheWorkstationsPrinters) {
    CupsScheduler& cups = CupsScheduler::instance();
    ScopedCurrentFolder atual;
    QTemporaryDir pasta;
    const QString lpt1 = pasta.filePath(QStringLiteral("lpt1"));
    const QString configuracao = pasta.filePath(QStringLiteral("norva.ini"));
    {
        // The inner block ends the QSettings object, which writes the file out, before the code
        // under test is pointed at it.
        QSettings ini(configuracao, QSettings::IniFormat);
        ini.setValue(QStringLiteral("printer_ports/LPT1"), lpt1);
        ini.setValue(QStringLiteral("printer_ports/COM2"), QStringLiteral("Zebra_GENERIC_Expedicao"));
    }
    qputenv("NORVA_SETTINGS", configuracao.toUtf8());
    // Each case fills exactly one of the three outcomes: a simulated printer, a file or an error.
    // The ini maps LPT1 to a file and COM2 to a print queue, and LPT3 is missing from it on
    // purpose. Names match in any case and with a final colon, and the error names the port
    // without the colon and in capitals: "lpt3:" is reported as LPT3.
    const struct {
        QString porta;
        PrinterSimulator* impressora;
        QString arquivo;
        QString erro;
    } casos[] = {
        {QStringLiteral("PRN"), &cups.defaultPrinter(), {}, {}},
        {QStringLiteral("prn"), &cups.defaultPrinter(), {}, {}},
        {QStringLiteral("LPT1"), nullptr, lpt1, {}},
        {QStringLiteral("com2"), &cups.genericPrinter(), {}, {}},
        {QStringLiteral("LPT3"), nullptr, {}, QStringLiteral("Porta LPT3 não configurada nesta estação!")},
        // Windows also spells its device names with a final colon.
        {QStringLiteral("PRN:"), &cups.defaultPrinter(), {}, {}},
        {QStringLiteral("tsprn:"), &cups.defaultPrinter(), {}, {}},
        {QStringLiteral("LPT1:"), nullptr, lpt1, {}},
        {QStringLiteral("com2:"), &cups.genericPrinter(), {}, {}},
        {QStringLiteral("lpt3:"), nullptr, {}, QStringLiteral("Porta LPT3 não configurada nesta estação!")},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(MensagemDe([&] { EnviaImpressora(kRotulo, caso.porta); }), caso.erro)
            << caso.porta.toStdString();
        if (caso.impressora) {
            // Reading takes the job away, so later cases on the same printer wait for their own
            // job and cannot pass on this one.
            EXPECT_EQ(caso.impressora->nextJob(), kBytesRotulo);
        }
        if (!caso.arquivo.isEmpty()) {
            EXPECT_EQ(fileContents(caso.arquivo), kBytesRotulo);
        }
        // Never a file of that name in the working folder.
        EXPECT_FALSE(QFile::exists(atual.filePath(caso.porta))) << caso.porta.toStdString();
    }
    qunsetenv("NORVA_SETTINGS");
}

TEST(EnviaImpressoraTest, AJobTheSpoolerRefusesOrCannotPlaceIsAFailure) {
    CupsScheduler& cups = CupsScheduler::instance();
    const QString falha = QStringLiteral("Problemas ao abrir conexão com a porta GENERIC da impressora !");
    // The scheduler is shared by the tests, so the queue has to accept jobs again before this one
    // goes on.
    cups.acceptJobs(QStringLiteral("Zebra_GENERIC_Expedicao"), false);
    EXPECT_EQ(MensagemDe([] { EnviaImpressora(kRotulo, QStringLiteral("GENERIC")); }), falha);
    cups.acceptJobs(QStringLiteral("Zebra_GENERIC_Expedicao"), true);

    // No spooler at all: no destination of that name and no default one.
    const QByteArray agendador = qgetenv("CUPS_SERVER");
    // Both steps are needed, here and when putting things back: the variable names the server, and
    // the null makes the CUPS client drop the one it holds and read the variable again.
    qputenv("CUPS_SERVER", "/nao/existe/cups.sock");
    cupsSetServer(nullptr);
    EXPECT_EQ(MensagemDe([] { EnviaImpressora(kRotulo, QStringLiteral("GENERIC")); }), falha);
    qputenv("CUPS_SERVER", agendador);
    cupsSetServer(nullptr);
}

TEST(EnviaImpressoraTest, EveryFailureGivesTheConnectionMessage) {
    PrinterSimulator impressora;
    // A local port where nothing is expected to listen: 1, or 2 should the simulator itself have
    // been given 1.
    const QString fechada = QStringLiteral("127.0.0.1:") + QString::number(impressora.port() == 1 ? 2 : 1);
    const struct { QString porta; } casos[] = {{QStringLiteral("/nao/existe/zebra.prn")}, {fechada}};
    for (const auto& caso : casos)
        EXPECT_EQ(MensagemDe([&] { EnviaImpressora(kRotulo, caso.porta); }),
                  QStringLiteral("Problemas ao abrir conexão com a porta ") + caso.porta +
                      QStringLiteral(" da impressora !"));
}

TEST(EnviaImpressoraTest, GenericInAnyCaseIsARawJobOnThePrinterNamedGeneric) {
    CupsScheduler& cups = CupsScheduler::instance();
    // In lower case on purpose, to show that the name is recognised whatever its case.
    EnviaImpressora(kRotulo, QStringLiteral("generic"));
    // The RAW job carries the text alone, without the line end of a port.
    EXPECT_EQ(cups.genericPrinter().nextJob(), kBytesRotulo.chopped(2));
}

TEST(EnviaImpressoraTest, TsprnIsTheDefaultDestination) {
    CupsScheduler& cups = CupsScheduler::instance();
    EnviaImpressora(kRotulo, QStringLiteral("TSPRN"));
    EXPECT_EQ(cups.defaultPrinter().nextJob(), kBytesRotulo);
}

TEST(EnviaImpressoraTest, ASpoolerThatDoesNotAnswerIsAFailureNotAWaitWithoutEnd) {
    CupsScheduler::instance();
    QTemporaryDir pasta;
    QLocalServer mudo; // takes the connection and never answers
    // Checked before the environment changes, because a failed ASSERT leaves the test at once and
    // would otherwise keep the later tests on a silent server.
    ASSERT_TRUE(mudo.listen(pasta.filePath(QStringLiteral("cups.sock"))));
    const QByteArray agendador = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", mudo.fullServerName().toUtf8());
    cupsSetServer(nullptr); // the client reads the server again
    QElapsedTimer relogio;
    relogio.start();
    const QString erro = MensagemDe([] { EnviaImpressora(kRotulo, QStringLiteral("PRN")); });
    // Taken before the server is put back, so that only the send is measured.
    const qint64 decorrido = relogio.elapsed();
    qputenv("CUPS_SERVER", agendador);
    cupsSetServer(nullptr);
    EXPECT_EQ(erro, QStringLiteral("Problemas ao abrir conexão com a porta PRN da impressora !"));
    // Bounded by the spooler's time limit, far below the test's own.
    EXPECT_LT(decorrido, 60000);
}

// The text arrives exactly as given, with no line end added, and an unknown name falls back to the
// default printer instead of failing.
TEST(ImprimeSpoolerRawTest, WithoutAMatchingNameUsesTheDefaultDestination) {
    CupsScheduler& cups = CupsScheduler::instance();
    ImprimeSpoolerRaw(QStringLiteral("Inexistente"), QStringLiteral("^XA^XZ"));
    EXPECT_EQ(cups.defaultPrinter().nextJob(), QByteArray("^XA^XZ"));
}

TEST(TextoAnsiTest, UsesWindows1252AndAQuestionMarkForWhatItLacks) {
    // The first literal is split so that \xE7 does not take in the "a" as another hexadecimal
    // digit. The euro sign, the dash and the trade mark sign sit at 0x80, 0x96 and 0x99, a range
    // where Windows-1252 differs from Latin-1. The last text is one character stored as two UTF-16
    // units, and it must give a single question mark, not two.
    const struct {
        QString texto;
        QByteArray bytes;
    } casos[] = {
        {QStringLiteral("Peças"), QByteArray("Pe\xE7"
                                             "as")},
        {QStringLiteral("€ – ™"), QByteArray("\x80 \x96 \x99")},
        {QStringLiteral("牛 肉"), QByteArray("? ?")},
        {QString::fromUtf8("\xF0\x9F\x90\x84"), QByteArray("?")},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(TextoAnsi(caso.texto), caso.bytes) << caso.texto.toStdString();
        // A question mark has lost its character, so only texts that convert in full can be
        // compared on the way back.
        if (!caso.bytes.contains('?')) {
            EXPECT_EQ(TextoDeAnsi(caso.bytes), caso.texto);
        }
    }
}

TEST(PortaImpressoraTest, TellsNetworkPrintersFromPaths) {
    // A network printer needs a host, a colon and a port from 1 to 65535: 0 and 70000 are refused,
    // and so is the colon of a drive letter, which no number follows. The brackets of an IPv6
    // address separate its own colons from the one before the port and are left out of the host.
    const struct {
        QString porta;
        bool rede;
        QString host;
        quint16 numero;
    } casos[] = {
        {QStringLiteral("127.0.0.1:9100"), true, QStringLiteral("127.0.0.1"), 9100},
        {QStringLiteral("localhost:9101"), true, QStringLiteral("localhost"), 9101},
        {QStringLiteral("[::1]:9100"), true, QStringLiteral("::1"), 9100},
        {QStringLiteral("/dev/usb/lp0"), false, {}, 0},
        {QStringLiteral("LPT1"), false, {}, 0},
        {QStringLiteral("C:\\zebra.prn"), false, {}, 0},
        {QStringLiteral("\\\\SERVIDOR\\ZEBRA"), false, {}, 0},
        {QStringLiteral("impressora:0"), false, {}, 0},
        {QStringLiteral("impressora:70000"), false, {}, 0},
    };
    for (const auto& caso : casos) {
        QString host;
        quint16 numero = 0;
        EXPECT_EQ(TPortaImpressora::enderecoRede(caso.porta, host, numero), caso.rede)
            << caso.porta.toStdString();
        // For a path these must still be the empty host and the 0 set above, so a refused address
        // leaves no half-read parts behind.
        EXPECT_EQ(host, caso.host);
        EXPECT_EQ(numero, caso.numero);
    }
}

} // namespace
