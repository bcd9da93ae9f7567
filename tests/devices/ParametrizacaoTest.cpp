// Reading a workstation's device parameters, and the search for the scale's serial port, on a fresh
// database of the demo plant.
#include "DeviceTestSupport.h"
#include "SessionFixture.h"
#include "devices/Rotinas.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/PseudoTerminal.h"

#include <gtest/gtest.h>

using norva::ComPort;
using norva::PseudoTerminal;

namespace {

// Holds the rows that the tests read. A test calls criaEstacao itself when it needs workstation
// TESTE, so the first two tests see the demo data without it. The `db` and `dialogs` used here and
// in Deteccao come from SessionFixture.
class Parametrizacao : public norva::test::SessionFixture {
protected:
    // Workstation TESTE: station-level scale settings and two scales. Item 901 is the default one and
    // takes everything but its port from the station; item 902 has a TOLEDO model and its own settings.
    void criaEstacao() {
        // The model and the station row go in before the two items that refer to them. Number 901
        // occurs twice: as a model in `balanca` and as an item in `parametro_balanca_item`. Item
        // 902 is the one that points to model 901, while item 901 has no model at all. Changing a
        // value here means changing the expectations of the tests below.
        db->exec(QStringLiteral(
            "insert into norva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso,"
            "  posicao_inicio_seq_pesagem, tamanho_seq_pesagem) values (901, 'toledo', 'f', 1, 4, 5);"
            "insert into norva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca,"
            "  porta, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, caracter_estab,"
            "  caracter_zerada, sleep, tamanho_string, numero_decimais, inicio_string, fim_string,"
            "  posicoes_peso, posicoes_estab, utiliza_estabilizacao_balanca, utiliza_estabilizacao_balancao,"
            "  variacao_verificacao_peso, tipo_leitor, porta_leitor, paridade_leitor, controle_fluxo_leitor,"
            "  bits_segundos_leitor, string_fim_leitor, porta_impressora_1, utiliza_rfid, terminal_dif,"
            "  equip_clas_bits_parada)"
            " values (900, 1, 'TESTE', 'generica', 'ttyS0', 4800, 7, 2, 'Impar', 'hardware', 'ES', 'Z', 50, "
            "6, 3,"
            "  2, 13, 3, 2, 1, 0, 2.6, 'S', 'ttyUSB0', null, null, 9600, '#', 'PRN', 1, 3, 1.5);"
            "insert into norva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,"
            "  id_balanca, descricao_balanca, padrao, comunicacao, porta, caracter_estab)"
            " values (901, 900, null, 'PADRAO', 1, 'S', '', '');"
            "insert into norva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,"
            "  id_balanca, descricao_balanca, padrao, comunicacao, ip, ip_porta, porta, bits_segundos,"
            "  paridade, tamanho_buffer, protocolo_captura_peso, comando_leitura_balanca, "
            "detectar_porta_serial)"
            " values (902, 900, 901, 'TOLEDO', 0, 'I', '127.0.0.1', 9400, 'ttyUSB1', 19200, 'ÍMPAR', 12, 2, "
            "5, 1);"));
    }
};

// A station with no row is told apart by `Parametrizado` alone, since the call still returns a
// filled structure. Both stabilisation flags then stand at 1, not 0. The ids are compared through
// toInt, which gives 0 for a null variant as well.
TEST_F(Parametrizacao, NoRowGivesTheDefaults) {
    const TParametrizacaoPeriferico p = RetornaParametrizacaoPeriferico(1, QStringLiteral("SEM_ESTACAO"));
    EXPECT_FALSE(p.Parametrizado);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_EQ(p.PortaComunicacao, QString());
    EXPECT_EQ(p.BitsSegundos, 0);
    EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 0);
    EXPECT_EQ(p.id_parametro_balanca.toInt(), 0);
}

// Relies on the row that the demo data holds for station DEMO, so a change to that data shows up
// here.
TEST_F(Parametrizacao, DemoWorkstationHasANetworkScale) {
    const TParametrizacaoPeriferico p = RetornaParametrizacaoPeriferico(1, QStringLiteral("DEMO"));
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("I"));
    EXPECT_EQ(p.balancaIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(p.balancaIpPorta, 9301);
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G"));
    EXPECT_EQ(p.CaracterEstab, QStringLiteral("E"));
}

// With no item given, the item marked `padrao` = 1 is chosen, here 901 and not 902. Its port and
// stability character are empty strings, and the results come from row 900 ('ttyS0' and 'ES'), so
// empty text counts as no value, just as null does. Text such as port names comes back in
// capitals.
TEST_F(Parametrizacao, DefaultItemFallsBackToTheWorkstationRow) {
    criaEstacao();
    const TParametrizacaoPeriferico p = RetornaParametrizacaoPeriferico(1, QStringLiteral("TESTE"));
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 901);
    EXPECT_EQ(p.id_parametro_balanca.toInt(), 900);
    EXPECT_EQ(p.Balanca, QStringLiteral("GENERICA"));    // no model: the station's name, upper case
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G")); // no model: the generic reading
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("TTYS0"));
    EXPECT_EQ(p.CaracterEstab, QStringLiteral("E")); // first character only
    EXPECT_EQ(p.CaracterOsc, QStringLiteral("Z"));
    EXPECT_EQ(p.BitsSegundos, 4800);
    EXPECT_EQ(p.BitsDados, 7);
    EXPECT_EQ(p.BitsParada, 2);
    EXPECT_EQ(p.Paridade, ppEspaco); // "Impar" without the accent is space parity
    EXPECT_EQ(p.ControleFluxo, cfHardware);
    EXPECT_EQ(p.TempoEspera, 50);
    EXPECT_EQ(p.CaracterInicio, 2);
    EXPECT_EQ(p.CaracterFim, 13);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0);
    // The stored 2.6 gives 3, so the value is rounded and not cut off.
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 3); // read as a whole number
    EXPECT_EQ(p.TamanhoBuffer, 0);
    EXPECT_EQ(p.PortaComunicacaoLeitor, QStringLiteral("TTYUSB0"));
    EXPECT_EQ(p.ParidadeLeitor, ppEspaco);      // empty parity
    EXPECT_EQ(p.ControleFluxoLeitor, cfNenhum); // empty flow control
    EXPECT_EQ(p.StringFimLeitor, QStringLiteral("#"));
    EXPECT_EQ(p.portaImpressora1, QStringLiteral("PRN"));
    EXPECT_EQ(p.utilizaRFID, 1);
    EXPECT_EQ(p.terminalDIF, 3);
    // Rounded as well: the station stores 1.5 here, and the field holds whole stop bits.
    EXPECT_EQ(p.EquipClasBitsParada, 2);
}

// Settings come from three levels: item 902 first, its model 901 for what describes the reading,
// and station row 900 for what the item leaves out. Passing the id selects the item although its
// `padrao` is 0.
TEST_F(Parametrizacao, ChosenItemTakesItsOwnAndItsModelsSettings) {
    criaEstacao();
    const TParametrizacaoPeriferico p = RetornaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), 902);
    EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 902);
    EXPECT_EQ(p.Balanca, QStringLiteral("TOLEDO"));
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("F"));
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("TTYUSB1"));
    EXPECT_EQ(p.BitsSegundos, 19200);
    // Item 902 names no data bits, so the 7 is that of the station row.
    EXPECT_EQ(p.BitsDados, 7);
    // The item stores 'ÍMPAR' with the accent, which is recognised as odd; the station's 'Impar'
    // in the test above ends as space parity.
    EXPECT_EQ(p.Paridade, ppImpar);
    // This value and the two after it (1, 4 and 5) are columns of the model row, not of the item.
    EXPECT_EQ(p.FormaEnvioPeso, 1);
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 4);
    EXPECT_EQ(p.TamanhoIndicadorPesagem, 5);
    EXPECT_EQ(p.TamanhoBuffer, 12);
    // The one column `protocolo_captura_peso` fills both this field and the next.
    EXPECT_EQ(p.protocoloCapturaPeso, 2);
    EXPECT_EQ(p.protocoloBalancaPrix, 2);
    EXPECT_EQ(p.ComandoLeituraPrix, 5);
    EXPECT_EQ(p.balancaIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(p.balancaIpPorta, 9400);
    EXPECT_EQ(p.detectar_porta_serial, 1);
}

// Deleting both items leaves row 900 on its own, which is enough to count as configured. The item
// id must be truly null here, so isNull is checked: toInt would give 0 for a stored zero too.
TEST_F(Parametrizacao, WorkstationWithoutItemsReadsItsRow) {
    criaEstacao();
    db->exec(QStringLiteral("delete from norva_pcp.parametro_balanca_item where id_parametro_balanca = 900"));
    const TParametrizacaoPeriferico p = RetornaParametrizacaoPeriferico(1, QStringLiteral("TESTE"));
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_TRUE(p.id_parametro_balanca_item.isNull());
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("TTYS0"));
}

// Adds what the search for the scale's port needs: real pseudo-terminals stand for the serial
// ports, and the third argument of DetectaPortaSerialBalanca lists the ports to try. A terminal
// with a frame written to it plays the scale, and one left without data plays a silent port.
class Deteccao : public Parametrizacao {
protected:
    // Reads the column directly, because RetornaParametrizacaoPeriferico returns port names in
    // capitals. The mixed case of 'ttyUSB1' therefore shows that the row was left alone.
    QString portaNoServidor() const {
        return db->scalar(QStringLiteral("select porta from norva_pcp.parametro_balanca_item where "
                                         "id_parametro_balanca_item = 902"));
    }
    // Parameters of item 902 with the port replaced in memory only; the server row keeps
    // 'ttyUSB1', which lets a test see whether the search wrote to it. The capitals copy what a
    // real reading gives. It calls criaEstacao, so use it once in a test, or the same ids are
    // inserted again.
    TParametrizacaoPeriferico balanca(const QString& porta, int detectar = 1) {
        criaEstacao();
        TParametrizacaoPeriferico p = RetornaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), 902);
        p.PortaComunicacao = porta.toUpper();
        p.detectar_porta_serial = std::int16_t(detectar);
        return p;
    }
    // Redirects the temporary and runtime folders for as long as the fixture lives, so that
    // settings files of the port routines stay out of the user's own.
    norva::test::OwnTemporaryFolder temporaria;
};

// The 0 switches the detection off. A silent port would otherwise start a search, so the closed
// port and the absence of a warning show that no probing took place.
TEST_F(Deteccao, OffDoesNothingEvenWithASilentPort) {
    PseudoTerminal silenciosa;
    ComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(silenciosa.devicePath());
    DetectaPortaSerialBalanca(balanca(silenciosa.devicePath(), 0), porta, {});
    EXPECT_FALSE(porta.connected());
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(portaNoServidor(), QStringLiteral("ttyUSB1"));
}

// Both terminals hold a valid frame, so either could be taken for the scale. Staying on the first
// shows that the component's own port is tried before the listed ones.
TEST_F(Deteccao, ScaleOnItsOwnPortWritesNothing) {
    PseudoTerminal configurada;
    PseudoTerminal outra;
    // The literal is split after \x02 because a hexadecimal escape takes in every hex digit that
    // follows, and the E and the digits would become part of it. The bytes wait in the terminal
    // until the port is opened and read.
    ASSERT_TRUE(configurada.write("\x02"
                                  "E000100\r"));
    ASSERT_TRUE(outra.write("\x02"
                            "E000100\r"));
    ComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(configurada.devicePath().toUpper());
    DetectaPortaSerialBalanca(balanca(configurada.devicePath()), porta, {outra.devicePath()});
    EXPECT_TRUE(porta.connected());
    EXPECT_EQ(porta.port(), configurada.devicePath().toUpper());
    EXPECT_EQ(portaNoServidor(), QStringLiteral("ttyUSB1"));
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// The component starts on a silent port while the parameters already name the right one. The scale
// is then found through the list, and since that name differs from the configured one only in
// capitals, there is nothing to store.
TEST_F(Deteccao, ScaleFoundOnTheConfiguredNameAmongTheListedPortsWritesNothing) {
    PseudoTerminal silenciosa;
    PseudoTerminal configurada;
    ASSERT_TRUE(configurada.write("\x02"
                                  "E000100\r"));
    ComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(silenciosa.devicePath());
    DetectaPortaSerialBalanca(balanca(configurada.devicePath()), porta, {configurada.devicePath()});
    // The spelling is that of the list, not the capitals of the parameters.
    EXPECT_EQ(porta.port(), configurada.devicePath());
    EXPECT_EQ(portaNoServidor(), QStringLiteral("ttyUSB1"));
}

// The list is tried in order, and neither a port that does not exist nor a silent one ends the
// search. The port found is written to the item's row in capitals, while the component keeps the
// spelling of the list.
TEST_F(Deteccao, ScaleFoundOnAnotherPortIsStoredOnTheServer) {
    PseudoTerminal silenciosa;
    PseudoTerminal outraSilenciosa;
    PseudoTerminal encontrada;
    ASSERT_TRUE(encontrada.write("\x02"
                                 "E000100\r"));
    ComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(silenciosa.devicePath());
    DetectaPortaSerialBalanca(
        balanca(silenciosa.devicePath()), porta,
        {QStringLiteral("ttyNaoExiste"), outraSilenciosa.devicePath(), encontrada.devicePath()});
    EXPECT_TRUE(porta.connected());
    EXPECT_EQ(porta.port(), encontrada.devicePath());
    EXPECT_EQ(portaNoServidor(), encontrada.devicePath().toUpper());
    // The next reading of the parameters opens the port found.
    EXPECT_EQ(RetornaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), 902).PortaComunicacao,
              encontrada.devicePath().toUpper());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// Neither the component's port nor the listed one yields a scale, so the operator gets one warning
// and the stored port stays as it was.
TEST_F(Deteccao, NoScaleAnywhereIsWarnedAbout) {
    PseudoTerminal silenciosa;
    ComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(silenciosa.devicePath());
    DetectaPortaSerialBalanca(balanca(silenciosa.devicePath()), porta, {QStringLiteral("ttyNaoExiste")});
    EXPECT_FALSE(porta.connected()); // left as the last probe left it
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Atenção! Balança não localizada! Verifique se a Balança "
                                         "está ligada e conectada na Estação de Trabalho!!")});
    // Should no dialog have been shown, value(0) gives a default entry, so the check fails without
    // reading past the end of the list.
    EXPECT_EQ(dialogs->shown.value(0).icon, norva::Dialogs::Icon::Warning);
    EXPECT_EQ(portaNoServidor(), QStringLiteral("ttyUSB1"));
}

// Two spaces count as blank. Without that rule a blank name would overwrite the port stored for
// the scale.
TEST_F(Deteccao, StoringABlankPortDoesNothing) {
    const TParametrizacaoPeriferico p = balanca(QStringLiteral("x"));
    GravaPortaSerialBalanca(p, QStringLiteral("  "));
    EXPECT_EQ(portaNoServidor(), QStringLiteral("ttyUSB1"));
}

} // namespace
