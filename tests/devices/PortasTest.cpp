// Opening, reading and closing scales and readers over real pseudo-terminals and loopback sockets,
// and the settings files of the serial components.
#include "DeviceTestSupport.h"
#include "devices/ClientSocket.h"
#include "devices/Rotinas.h"
#include "platform/core/Dialogs.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/PseudoTerminal.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using norva::ComDataPacket;
using norva::ComPort;
using norva::PseudoTerminal;
using norva::test::processEventsUntil;

namespace {

// The caption shared by the warnings for a missing port and for an unknown device.
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// Works without a database: the parameters are built by hand and handed to the opening routines.
// The same routines serve a serial ComPort and a network ClientSocket, so the tests pass either
// one and look at its state and at the dialogs recorded.
class Portas : public ::testing::Test {
protected:
    // A new folder for each test, so PORT.INI does not exist until the test itself stores it, and
    // no settings carry over from one test to the next.
    norva::test::OwnTemporaryFolder temporaria;
    // Records the dialogs shown, which lets the tests compare their texts and also check that a
    // successful opening showed none.
    norva::ScopedScriptedDialogs dialogs;

    // A scale on `porta` as the parameter row would give it: capitals, 4800 bits/s, 7 data bits.
    static TParametrizacaoPeriferico balancaSerial(const QString& porta) {
        // The 4800 and 7 differ from the 9600 and 8 that unknown values in a settings file lead
        // to, so a test that finds them on the port knows that the parameters were applied.
        TParametrizacaoPeriferico p;
        p.Parametrizado = true;
        p.PortaComunicacao = porta.toUpper();
        p.BitsSegundos = 4800;
        p.BitsDados = 7;
        p.BitsParada = 1;
        p.Paridade = ppPar;
        p.ControleFluxo = cfNenhum;
        return p;
    }

    // The folder below the runtime folder where FechaPorta stores the settings, and from which a
    // scale without parameters takes them.
    QString portIni() const { return temporaria.path() + QStringLiteral("/BRIVANTA/PORT.INI"); }
};

// The component's name is the section in the file, so `lida` must have the same name as `gravada`
// to find its values.
TEST_F(Portas, ComponentSettingsRoundTripThroughTheIniFile) {
    const QString arquivo = temporaria.path() + QStringLiteral("/PORT_BALANCA.INI");
    ComPort gravada(QStringLiteral("ComPortBalanca"));
    gravada.setPort(QStringLiteral("ttyUSB1"));
    gravada.setBaudRate(ComPort::BaudRate::Custom);
    gravada.setCustomBaudRate(31250);
    gravada.setStopBits(ComPort::StopBits::OneAndHalf);
    gravada.setDataBits(7);
    gravada.setParity(ComPort::Parity::Mark);
    gravada.setFlowControl(ComPort::FlowControl::Software);
    gravada.storeSettings(arquivo);

    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(file.readAll());
    // Comparing the text fixes the file format itself. A round trip alone would still pass if
    // writing and reading changed in the same way, and files already stored on a workstation would
    // no longer be understood.
    for (const char* linha : {"[ComPortBalanca]", "Port=ttyUSB1", "BaudRate=Custom", "CustomBaudRate=31250",
                              "StopBits=1.5", "DataBits=7", "Parity=Mark", "FlowControl=Software"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha;

    ComPort lida(QStringLiteral("ComPortBalanca"));
    lida.loadSettings(arquivo);
    EXPECT_EQ(lida.port(), QStringLiteral("ttyUSB1"));
    EXPECT_EQ(lida.baudRate(), ComPort::BaudRate::Custom);
    EXPECT_EQ(lida.customBaudRate(), 31250);
    EXPECT_EQ(lida.stopBits(), ComPort::StopBits::OneAndHalf);
    EXPECT_EQ(lida.dataBits(), 7);
    EXPECT_EQ(lida.parity(), ComPort::Parity::Mark);
    EXPECT_EQ(lida.flowControl(), ComPort::FlowControl::Software);

    // Storing over the same file with a standard rate must also remove the CustomBaudRate key of
    // the first run; otherwise the old 31250 would stay behind next to BaudRate=19200.
    gravada.setBaudRate(ComPort::BaudRate::Br19200);
    gravada.storeSettings(arquivo);
    QFile depois(arquivo);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    const QString textoDepois = QString::fromUtf8(depois.readAll());
    EXPECT_TRUE(textoDepois.contains(QStringLiteral("BaudRate=19200")));
    EXPECT_FALSE(textoDepois.contains(QStringLiteral("CustomBaudRate")));
}

// Two cases must stay apart: a key that is missing leaves the component's value as it was, while a
// key with an unknown value sets the default. So `fast`, 3 and 9 become 9600, one stop bit and 8
// data bits, and `rts` becomes Custom flow control.
TEST_F(Portas, IniValuesMatchWithoutCaseAndUnknownOnesGiveTheDefaults) {
    const QString arquivo = temporaria.path() + QStringLiteral("/PORT.INI");
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ComPort3]\nBaudRate=fast\nStopBits=3\nDataBits=9\nParity=EVEN\nFlowControl=rts\n"
               "[ComPortLeitor]\nParity=odd\n");
    // Closing flushes the buffered text to disk; loadSettings opens the file by its name and could
    // otherwise find it empty.
    file.close();

    ComPort porta(QStringLiteral("ComPort3"));
    porta.setPort(QStringLiteral("ttyS3"));
    // Set to something other than 9600, so that the 9600 below can only come from the unknown
    // `fast`.
    porta.setBaudRate(ComPort::BaudRate::Br2400);
    porta.loadSettings(arquivo);
    EXPECT_EQ(porta.port(), QStringLiteral("ttyS3")); // missing key: kept
    EXPECT_EQ(porta.baudRate(), ComPort::BaudRate::Br9600);
    EXPECT_EQ(porta.customBaudRate(), 9600);
    EXPECT_EQ(porta.stopBits(), ComPort::StopBits::One);
    EXPECT_EQ(porta.dataBits(), 8);
    EXPECT_EQ(porta.parity(), ComPort::Parity::Even);
    EXPECT_EQ(porta.flowControl(), ComPort::FlowControl::Custom);

    // The section of this component holds a parity only, so its 2400 stays. Had the values of
    // [ComPort3] been read for it, the rate would have become 9600.
    ComPort leitor(QStringLiteral("ComPortLeitor"));
    leitor.setBaudRate(ComPort::BaudRate::Br2400);
    leitor.loadSettings(arquivo);
    EXPECT_EQ(leitor.parity(), ComPort::Parity::Odd);
    EXPECT_EQ(leitor.baudRate(), ComPort::BaudRate::Br2400);
}

// The parameters give port names in capitals, but device files on Linux are case sensitive, so a
// name has to be matched against the devices present. Both a bare name and a whole path are
// accepted.
TEST_F(Portas, PortNamesFindTheirDevicesWithoutCase) {
    PseudoTerminal pty;
    EXPECT_EQ(ComPort::devicePath(QStringLiteral("NULL")), QStringLiteral("/dev/null"));
    EXPECT_EQ(ComPort::devicePath(pty.devicePath().toUpper()), pty.devicePath());
    EXPECT_TRUE(PortaSerialExiste(pty.devicePath().toUpper()));
    EXPECT_FALSE(PortaSerialExiste(QStringLiteral("NULL"))); // a device, but no serial line
    EXPECT_FALSE(PortaSerialExiste(QStringLiteral("TTYNAOEXISTE")));
    EXPECT_FALSE(PortaSerialExiste(QString()));
}

// Follows a scale through its whole life: opened from the parameters, read through the packet
// component, then closed, which is when its settings reach PORT.INI.
TEST_F(Portas, SerialScaleOpensReadsFramesAndStoresItsSettingsOnClosing) {
    PseudoTerminal pty;
    ComPort porta(QStringLiteral("ComPortBalanca"));
    ComDataPacket pacote;
    pacote.setComPort(&porta);
    pacote.setStartString(QStringLiteral("\x02"));
    pacote.setStopString(QStringLiteral("\r"));
    // The frames are then delivered with their \x02 and \r, as the comparison below expects.
    pacote.setIncludeStrings(true);
    QStringList frames;
    QObject::connect(&pacote, &ComDataPacket::packet, [&](const QString& s) { frames << s; });

    ASSERT_TRUE(AbrePortaBalanca(&porta, balancaSerial(pty.devicePath())));
    EXPECT_TRUE(porta.connected());
    EXPECT_EQ(porta.baudRate(), ComPort::BaudRate::Br4800);
    EXPECT_EQ(porta.dataBits(), 7);
    EXPECT_EQ(porta.parity(), ComPort::Parity::Even);
    // Serial data does not arrive in whole frames. This write holds one complete frame and the
    // start of a second, `E01`, and the next one supplies `2400` and the end, so the packet
    // component has to keep the unfinished part to deliver E012400. The literals are split after
    // \x02 because the E and the digits would otherwise be read as part of the escape.
    ASSERT_TRUE(pty.write("\x02"
                          "E012345\r\x02"
                          "E01"));
    ASSERT_TRUE(pty.write("2400\r"));
    EXPECT_TRUE(processEventsUntil([&] { return frames.size() == 2; }));
    EXPECT_EQ(frames, (QStringList{QStringLiteral("\x02"
                                                  "E012345\r"),
                                   QStringLiteral("\x02"
                                                  "E012400\r")}));

    FechaPorta(&porta);
    EXPECT_FALSE(porta.connected());
    // A second component of the same name reads the file, so the values checked come from the disk
    // and not from the memory of `porta`.
    ComPort lida(QStringLiteral("ComPortBalanca"));
    lida.loadSettings(portIni());
    // The name is stored as the parameters gave it, in capitals, and not as the device path it was
    // matched to.
    EXPECT_EQ(lida.port(), pty.devicePath().toUpper());
    EXPECT_EQ(lida.baudRate(), ComPort::BaudRate::Br4800);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The field is a fractional number so that 1.5 can be expressed. The last case matters for rows
// without a value: 0 gives two stop bits, not one.
TEST_F(Portas, StopBitsOfTheParameterRow) {
    PseudoTerminal pty;
    const std::pair<double, ComPort::StopBits> casos[] = {{1, ComPort::StopBits::One},
                                                          {1.5, ComPort::StopBits::OneAndHalf},
                                                          {2, ComPort::StopBits::Two},
                                                          {0, ComPort::StopBits::Two}};
    for (const auto& [bits, esperado] : casos) {
        // A new component for each case keeps the stop bits of the previous one from hiding a
        // setting that was not applied. The terminal is shared, so each case closes its port
        // before the next opens it.
        ComPort porta(QStringLiteral("ComPortBalanca"));
        TParametrizacaoPeriferico p = balancaSerial(pty.devicePath());
        p.BitsParada = bits;
        EXPECT_TRUE(AbrePortaBalanca(&porta, p));
        EXPECT_EQ(porta.stopBits(), esperado) << bits;
        FechaPorta(&porta);
    }
}

// The reader accepts fewer rates than the scale. A rate of 115200 in its parameters is passed over
// without a warning, the port still opens, and the component keeps the rate it had.
TEST_F(Portas, ReaderAppliesOnlyTheReaderRates) {
    PseudoTerminal pty;
    ComPort porta(QStringLiteral("ComPortLeitor"));
    ComDataPacket pacote;
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacaoLeitor = pty.devicePath().toUpper();
    p.BitsSegundosLeitor = 115200;
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;
    p.ParidadeLeitor = ppNenhum;
    // A rate that is neither the 115200 asked for nor the usual 9600, so that finding it again
    // shows the component was left alone.
    porta.setBaudRate(ComPort::BaudRate::Br19200);
    ASSERT_TRUE(AbrePortaLeitor(&porta, &pacote, p));
    EXPECT_EQ(porta.baudRate(), ComPort::BaudRate::Br19200);
    FechaPorta(&porta);

    // The scale takes the same rate.
    TParametrizacaoPeriferico balanca = balancaSerial(pty.devicePath());
    // With the same component and the same rate the scale's opening does apply 115200, so the
    // limit belongs to the reader's routine and not to ComPort.
    balanca.BitsSegundos = 115200;
    ASSERT_TRUE(AbrePortaBalanca(&porta, balanca));
    EXPECT_EQ(porta.baudRate(), ComPort::BaudRate::Br115200);
}

// Nothing here attaches `pacote` to `porta`, so the packets arrive only because AbrePortaLeitor
// connects the two. Start and stop strings are left out of the packets by default, and the codes
// therefore come without their CR LF.
TEST_F(Portas, ReaderDeliversCodesEndedByCrLf) {
    PseudoTerminal pty;
    ComPort porta(QStringLiteral("ComPortLeitor"));
    ComDataPacket pacote;
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacaoLeitor = pty.devicePath().toUpper();
    p.BitsSegundosLeitor = 9600;
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;
    // The stop string of the parameters must lose to the one set in the beforeOpen handler. If it
    // won, the second code would be cut at its `#` and arrive as `0001`.
    p.StringFimLeitor = QStringLiteral("#");
    // The reception screen makes every reader packet end with CR LF, whatever the row says.
    QObject::connect(&porta, &ComPort::beforeOpen, [&] { pacote.setStopString(QStringLiteral("\r\n")); });
    QStringList codigos;
    QObject::connect(&pacote, &ComDataPacket::packet, [&](const QString& s) { codigos << s; });
    ASSERT_TRUE(AbrePortaLeitor(&porta, &pacote, p));
    // A GS1 scanner's group separator (0x1D) travels inside its code.
    ASSERT_TRUE(pty.write("78912345\r\n0001#2\r\n]C110L7\x1d"
                          "21123\r\n"));
    EXPECT_TRUE(processEventsUntil([&] { return codigos.size() == 3; }));
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("78912345"), QStringLiteral("0001#2"),
                                    QStringLiteral("]C110L7\x1d"
                                                   "21123")}));
}

// Each of the four calls must return false and show exactly one warning. A plain QObject is
// neither a serial port nor a socket, so it is reported as an unknown device, whatever the
// parameters say.
TEST_F(Portas, MissingPortsAndUnknownDevicesAreWarnedAbout) {
    ComPort porta(QStringLiteral("ComPortBalanca"));
    ComDataPacket pacote;
    QObject outro;
    EXPECT_FALSE(AbrePortaBalanca(&porta, balancaSerial(QStringLiteral("ttyNaoExiste"))));
    TParametrizacaoPeriferico leitor;
    leitor.Parametrizado = true;
    leitor.PortaComunicacaoLeitor = QStringLiteral("COM7");
    EXPECT_FALSE(AbrePortaLeitor(&porta, &pacote, leitor));
    EXPECT_FALSE(AbrePortaBalanca(&outro, leitor));
    EXPECT_FALSE(AbrePortaLeitor(&outro, &pacote, leitor));

    // Stops the test on a wrong count, since the texts below are compared one by one in the order
    // of the calls.
    ASSERT_EQ(dialogs.shown.size(), 4);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.caption, kAdvertencia);
        EXPECT_EQ(shown.icon, norva::Dialogs::Icon::Warning);
    }
    EXPECT_EQ(
        dialogs.texts(),
        (QStringList{QStringLiteral("Porta de Comunicação parametrizada \"TTYNAOEXISTE\" não existe ou está "
                                    "indisponível."),
                     QStringLiteral("Leitor Serial parametrizado \"COM7\" não existe ou está indisponível."),
                     QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"),
                     QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!")}));
}

// Default parameters have `Parametrizado` false. The scale's component is then set up from
// PORT.INI but not opened, and the false result comes without a warning, so a caller cannot take
// every false for a reported error.
TEST_F(Portas, WithoutParametersTheScaleTakesPortIniAndOpensNothing) {
    ComPort gravada(QStringLiteral("ComPortBalanca"));
    gravada.setPort(QStringLiteral("ttyUSB4"));
    gravada.setBaudRate(ComPort::BaudRate::Br1200);
    // A blank folder stands for the local working folder, the same one from which AbrePortaBalanca
    // reads the file below.
    GravaConfiguracaoPorta(&gravada, QStringLiteral("  "), QStringLiteral("PORT.INI"));

    ComPort porta(QStringLiteral("ComPortBalanca"));
    EXPECT_FALSE(AbrePortaBalanca(&porta, TParametrizacaoPeriferico{}));
    EXPECT_EQ(porta.port(), QStringLiteral("ttyUSB4"));
    EXPECT_EQ(porta.baudRate(), ComPort::BaudRate::Br1200);
    EXPECT_FALSE(porta.connected());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The loss of the device is noticed while the event loop runs: the port reports the error and
// closes itself, without a call from the program.
TEST_F(Portas, APortThatDisappearsWhileOpenClosesAndIsReportedMissing) {
    // Held by pointer so that the device can be destroyed in the middle of the test, while the
    // port is still open.
    auto pty = std::make_unique<PseudoTerminal>();
    const QString caminho = pty->devicePath();
    ComPort porta(QStringLiteral("ComPortBalanca"));
    QSignalSpy falhas(&porta, &ComPort::errorOccurred);
    ASSERT_TRUE(AbrePortaBalanca(&porta, balancaSerial(caminho)));

    pty.reset(); // the device goes away under the open port
    EXPECT_TRUE(processEventsUntil([&] { return !falhas.isEmpty(); }));
    EXPECT_FALSE(porta.connected());
    // Closing a port that has already closed itself must be accepted, because a screen calls this
    // without knowing of the loss. Reading from it afterwards is an error and throws.
    FechaPorta(&porta);
    EXPECT_THROW(porta.readStr(10, 1), norva::ComPortError);

    EXPECT_FALSE(AbrePortaBalanca(&porta, balancaSerial(caminho)));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Porta de Comunicação parametrizada \"") + caminho.toUpper() +
                          QStringLiteral("\" não existe ou está indisponível.")});
}

// The packet component outlives the device it was reading from. What it had collected must be
// dropped when the port goes away, or the first code of the next device would be joined to the
// rest of the old one.
TEST_F(Portas, AVanishedDeviceIsNamedAsGoneAndItsPartialPacketDoesNotReachTheNextOne) {
    auto pty = std::make_unique<PseudoTerminal>();
    ComPort porta(QStringLiteral("ComPortLeitor"));
    ComDataPacket pacote;
    pacote.setComPort(&porta);
    pacote.setStopString(QStringLiteral("\r\n"));
    QStringList codigos;
    QObject::connect(&pacote, &ComDataPacket::packet, [&](const QString& s) { codigos << s; });
    QSignalSpy falhas(&porta, &ComPort::errorOccurred);
    porta.setPort(pty->devicePath());
    porta.open();
    ASSERT_TRUE(pty->write("7891"));
    // Gives the four characters time to reach `pacote`. An unfinished packet sends no signal to
    // wait for, so the wait has a fixed limit; without this step the device could vanish before
    // anything was collected, and the test would prove nothing.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);

    // Built before the reset, because the path is asked of the terminal that is about to be
    // destroyed.
    const QString sumiu = QStringLiteral("O dispositivo da porta ") + pty->devicePath() +
                          QStringLiteral(" foi desconectado ou não está disponível.");
    pty.reset(); // the reader is unplugged halfway through a code
    ASSERT_TRUE(processEventsUntil([&] { return !falhas.isEmpty(); }));
    EXPECT_EQ(falhas.first().first().toString(), sumiu);
    // Written out instead of using EXPECT_THROW because the text of the exception counts too: it
    // must be the same message that the signal carried.
    try {
        porta.writeStr("X");
        ADD_FAILURE() << "a write to a vanished device succeeded";
    } catch (const norva::ComPortError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), sumiu);
    }

    // Plugged in again (on a new device), the next code arrives alone.
    PseudoTerminal novo;
    porta.setPort(novo.devicePath());
    porta.open();
    ASSERT_TRUE(novo.write("0001\r\n"));
    EXPECT_TRUE(processEventsUntil([&] { return !codigos.isEmpty(); }));
    // With the old characters kept, this would be `78910001`.
    EXPECT_EQ(codigos, QStringList{QStringLiteral("0001")});
}

// The search for the scale's port depends on these results: a probe returns the raw text received
// and leaves the port open, while a port that does not exist gives an empty string and leaves the
// component closed, even if it was open on another port before.
TEST_F(Portas, ProbingReadsWhatThePortDelivers) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.write("\x02"
                          "E000500\r"));
    ComPort porta(QStringLiteral("ComPortBalanca"));
    EXPECT_EQ(TestaPortaSerial(porta, pty.devicePath()), QStringLiteral("\x02"
                                                                        "E000500\r"));
    EXPECT_TRUE(porta.connected());
    EXPECT_EQ(TestaPortaSerial(porta, QStringLiteral("ttyNaoExiste")), QString());
    EXPECT_FALSE(porta.connected());
}

TEST_F(Portas, NetworkScaleConnectsReceivesAndCloses) {
    QTcpServer servidor;
    // Without a port number the system picks a free one, so the test cannot collide with another
    // program; serverPort then tells which.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaComunicacao = QStringLiteral("I");
    p.balancaIP = QStringLiteral("127.0.0.1");
    p.balancaIpPorta = servidor.serverPort();

    ClientSocket socket;
    // The socket's connect notification: the screens set themselves up for the scale on it.
    QSignalSpy conectado(&socket, &QTcpSocket::connected);
    // For a socket the result is false even though the connection succeeds. Callers must ask
    // ConexaoSocketAtiva, as the next line does, and not rely on the returned value.
    EXPECT_FALSE(AbrePortaBalanca(&socket, p));
    EXPECT_TRUE(ConexaoSocketAtiva(&socket));
    // Already counted before any event loop has run, so the connection is completed within
    // AbrePortaBalanca itself.
    EXPECT_EQ(conectado.count(), 1);
    ASSERT_TRUE(processEventsUntil([&] { return servidor.hasPendingConnections(); }));
    QTcpSocket* balanca = servidor.nextPendingConnection();
    balanca->write("\x02"
                   "E012345\r");
    QByteArray recebido;
    // Connecting after the write loses nothing, since the data is only taken in once the event
    // loop runs. The bytes are added up because TCP may deliver them in pieces; the frame is
    // complete at 9: \x02, the seven characters of E012345, and \r.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { recebido += socket.readAll(); });
    EXPECT_TRUE(processEventsUntil([&] { return recebido.size() == 9; }));
    EXPECT_EQ(recebido, QByteArray("\x02"
                                   "E012345\r"));

    FechaPorta(&socket);
    EXPECT_FALSE(socket.active());
    // The scale's end learns of the closing only through the event loop, so it has to be waited
    // for.
    EXPECT_TRUE(processEventsUntil([&] { return balanca->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(Portas, NetworkScaleThatDoesNotAnswerIsWarnedAbout) {
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    // Taking the number from a real listener and then closing it gives a port on which a
    // connection is refused at once, without a long wait.
    const quint16 porta = servidor.serverPort();
    servidor.close(); // nobody listens there any more
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaIP = QStringLiteral("127.0.0.1");
    p.balancaIpPorta = porta;
    ClientSocket socket;
    // The result is not checked, because it is false for a connected socket as well.
    // `balancaComunicacao` is not set here either, so it is the socket passed in that leads to the
    // network connection.
    AbrePortaBalanca(&socket, p);
    EXPECT_FALSE(ConexaoSocketAtiva(&socket));
    // Looks at the last dialog only. On an empty list the index is -1, for which value() returns
    // an empty string, so a missing warning fails the comparison and does not crash.
    EXPECT_EQ(
        dialogs.texts().value(dialogs.texts().size() - 1),
        QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está indisponível.")
            .arg(porta));
}

} // namespace
