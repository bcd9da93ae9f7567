/*
 * Drives one weighing from scale to database: a simulated or hand-played scale feeds frames to
 * PesagemRecepcao, and the tests then check item rows, dialogs and status texts. The scale comes
 * first because its address goes into balanca(), which creates `pesagem`; connections and settings
 * on that object must follow that call. Frames and reconnections are handled only while the event
 * loop runs, so steps wait with ate() or quadrosAMais() before they confirm or compare. Input
 * fields reach the weighing through a callback, so `campos` can still change after balanca().
 */
#include "PesagemFixture.h"
#include "platform/serial/PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Frames of the plant's models, as the scale simulator sends them.
struct CasoModelo {
    // Shown by SCOPED_TRACE, so that a failure inside the loop names its model.
    const char* nome;
    // Goes to balanca(), where "GENERICA" selects the frame parser and the other names select the
    // fixed reading.
    const char* modelo;
    // The simulator's --format. It is separate from `modelo` because the parser case reads frames
    // of the format "fixed".
    const char* formato;
    int decimais; // of the workstation's row: LIDER sends a decimal point
    bool rede;
};

class PesagemRecepcaoTest : public PesagemFixture {};

// The four models must give the same result from the same 12.345 kg load, so a difference between
// them points at the reading of the frame and not at the registration.
TEST_F(PesagemRecepcaoTest, CadaModeloPesaEConfirmaPelaLeituraDaEtiqueta) {
    const CasoModelo casos[] = {
        {"TOLEDO on a serial line (start at position 1)", "TOLEDO", "toledo", 3, false},
        {"LIDER on a serial line, decimal point", "LIDER", "lider", 0, false},
        {"DIGITRON over TCP", "DIGITRON", "digitron", 3, true},
        {"the frame parser over TCP", "GENERICA", "fixed", 3, true},
    };
    // The lot is not emptied between cases, so the expected number of items grows by one with each
    // model.
    int registrados = 0;
    for (const CasoModelo& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QStringList argumentos{QStringLiteral("--format"),      QString::fromLatin1(caso.formato),
                               QStringLiteral("--weight"),      QStringLiteral("12.345"),
                               QStringLiteral("--unstable-ms"), QStringLiteral("0")};
        if (caso.rede)
            argumentos << QStringLiteral("--tcp") << QString::number(SimuladorBalanca::portaLivre());
        SimuladorBalanca simulador(argumentos);
        // Gross 12.345 less tare 0.345 gives the net 12.000 that each row must hold.
        campos.taraBalanca = 0.345;
        balanca(QString::fromLatin1(caso.modelo), simulador.endereco(), caso.decimais);
        // An enabled confirm button means that a weight has been read, so the last values captured
        // from pesoLido can be compared from here on.
        ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
        EXPECT_DOUBLE_EQ(ultimoBruto, 12.345);
        EXPECT_DOUBLE_EQ(ultimaTara, 0.345);
        // The net comes from a floating-point subtraction and gets a tolerance; gross and tare are
        // compared as plain values.
        EXPECT_NEAR(ultimoLiquido, 12.0, 1e-9);
        confirma();
        ++registrados;
        EXPECT_EQ(itensLidos(), registrados) << dialogs->texts().join(u'\n').toStdString();
        // Confirming uses up the weight: the button must not stay enabled for the same reading.
        EXPECT_FALSE(pesagem->confirmaHabilitado());
        // The weighing goes before its simulator, which is destroyed at the end of this iteration.
        // Without the reset, the old object would also still exist while the next balanca() builds
        // its successor, since the pointer is only replaced after construction.
        pesagem.reset();
    }
    // Each weighing became an item of the report item's product through a code of the weighing's
    // layout (37 positions: box number of 8 digits), with the net weight in scale mode.
    EXPECT_EQ(lidos(QStringLiteral("sequencial_produto, peso, forma_entrada, length(numero_caixa)")),
              QStringLiteral("1|12.000|B|8\n1|12.000|B|8\n1|12.000|B|8\n1|12.000|B|8"));
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
}

// In automatic mode nobody confirms: a load registers itself once, and only an empty scale in
// between allows the next one. The loads 5, 6, 0 and 7 must therefore leave only 5 and 7.
TEST_F(PesagemRecepcaoTest, BalancaVaziaRearmaAPesagemAutomatica) {
    const int porta = SimuladorBalanca::portaLivre();
    SimuladorBalanca simulador({QStringLiteral("--tcp"), QString::number(porta), QStringLiteral("--weight"),
                                QStringLiteral("0"), QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    // Read through the pesagemAutomatica callback, so it is set before balanca() starts the
    // reading.
    automatica = true;
    balanca(QStringLiteral("GENERICA"), simulador.endereco());
    // The simulator starts at 0 kg, and these frames let the weighing see the empty scale before
    // the first load.
    quadrosAMais(3);
    simulador.pesa(5);
    ASSERT_TRUE(ate([&] { return itensLidos() == 1; })) << dialogs->texts().join(u'\n').toStdString();
    // The same load stays on the scale: no second item without an empty scale in between.
    quadrosAMais(15);
    EXPECT_EQ(itensLidos(), 1);
    // A different weight is not enough to register again: the scale goes from 5 to 6 without
    // passing through zero.
    simulador.pesa(6);
    quadrosAMais(15);
    EXPECT_EQ(itensLidos(), 1);
    simulador.pesa(0);
    // The zero has to arrive in a frame before the next load is set. If 7 followed at once, the
    // scale could go from 6 to 7 without the weighing ever seeing it empty.
    ASSERT_TRUE(ate([&] { return ultimoBruto == 0; }));
    simulador.pesa(7);
    ASSERT_TRUE(ate([&] { return itensLidos() == 2; }));
    EXPECT_EQ(lidos(QStringLiteral("peso")), QStringLiteral("5.000\n7.000"));
}

// A hook rack is weighed once and registered by piece: 10 kg over 4 pieces gives four items of
// 2.500 kg.
TEST_F(PesagemRecepcaoTest, GancheiraDeQuatroPecasArredondadas) {
    SimuladorBalanca simulador({QStringLiteral("--format"), QStringLiteral("toledo"),
                                QStringLiteral("--weight"), QStringLiteral("10"),
                                QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    campos.gancheira = true;
    campos.pecasGancheira = 4;
    balanca(QStringLiteral("TOLEDO"), simulador.endereco(), 3,
            QStringLiteral("update norva_ven.parametros set arredonda_peso_gancheira = 1"));
    // balanca() runs the extra SQL before it reloads the context. This check stops the test if the
    // rounding setting did not get there, as the weights below would then prove nothing about it.
    ASSERT_EQ(contexto->vArredondaPesoGancheira, 1);
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    confirma();
    // After the confirmation the captured weight is that of one piece, 10 / 4 = 2.5, while
    // peso_item keeps the 10 kg of the entire rack.
    EXPECT_DOUBLE_EQ(pesagem->v_peso_capturado, 2.5);
    EXPECT_DOUBLE_EQ(pesagem->peso_item, 10.0);
    EXPECT_EQ(lidos(QStringLiteral("peso")), QStringLiteral("2.500\n2.500\n2.500\n2.500"));
    // Each piece needs a box number of its own; four rows sharing one number would pass the weight
    // check above.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(distinct numero_caixa) from "
                                        "norva_ven.item_lote_devolucao where id_lote_devolucao = 1")),
              QStringLiteral("4"));
}

// The missing EAN does not stop the reading: the button is still enabled, and the refusal comes
// only with the confirmation, with one dialog and no item.
TEST_F(PesagemRecepcaoTest, ProdutoSemEanNaoEPesado) {
    SimuladorBalanca simulador({QStringLiteral("--format"), QStringLiteral("toledo"),
                                QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    balanca(QStringLiteral("TOLEDO"), simulador.endereco(), 3,
            QStringLiteral("delete from norva_ven.produto_ean where sequencial_produto = 1"));
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    confirma();
    EXPECT_EQ(itensLidos(), 0);
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(
        dialogs->shown[0].text,
        QStringLiteral("Código EAN do produto 101 não cadastrado para a empresa 1!\rAcesse o cadastro de "
                       "Produtos e cadastre para continuar!"));
    // The flag must come down after a refusal too, not only after a registered item.
    EXPECT_FALSE(pesagem->v_registrando_peso);
}

// Without a format the box number loses its leading zeros, so the code shrinks from 37 positions
// to 37 - 8 + 4 = 33 and needs a layout of that length.
TEST_F(PesagemRecepcaoTest, SemFormatoOTamanhoDoCodigoSegueONumeroDaCaixa) {
    SimuladorBalanca simulador({QStringLiteral("--format"), QStringLiteral("toledo"),
                                QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    // setval marks 1233 as already used, so the first confirmation draws 1234.
    balanca(QStringLiteral("TOLEDO"), simulador.endereco(), 3,
            QStringLiteral("update norva_pcp.parametro_numero_etiqueta set formato_numero_caixa = null;"
                           "select setval('norva_pcp.sq_numero_caixa', 1233)"));
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    // Box 00001234 is written 1234 in the code: 33 positions, for which the plant has no layout.
    confirma();
    EXPECT_EQ(itensLidos(), 0);
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(
        dialogs->shown[0].text,
        QStringLiteral("É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra!\n\r"
                       "Código de Barras lido com 33 posições. Verifique o leitor ou o layout."));
    // With a layout of 33 positions the same weighing is read with the four-digit box number.
    db->exec(QStringLiteral(
        "insert into norva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave) "
        "values (9, 'PESAGEM CAIXA DE 4', 33);"
        "insert into norva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, "
        "posicao, qtd_digitos) values (9, 'NUMERO_CAIXA', 1, 4), (9, 'EAN13', 5, 13), (9, 'PESO_LIQUIDO', "
        "18, 7),"
        " (9, 'NUMERO_DECIMAIS', 25, 1), (9, 'DATA_PRODUCAO', 26, 6), (9, 'QUANTIDADE', 32, 2)"));
    // The refused confirmation ended that weighing: the operator starts another.
    pesagem->IniciarPesagem();
    // The layout was inserted after balanca() had loaded the context, and the test does not call
    // carrega() again, so the weighing has to pick it up by itself. Its fields fill the code
    // exactly: 4 + 13 + 7 + 1 + 6 + 2 = 33.
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    confirma();
    // The number is 1235 because the refused confirmation had already consumed 1234.
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, peso")), QStringLiteral("1235|12.345"))
        << dialogs->texts().join(u'\n').toStdString();
}

// Here the scale speaks only when asked. The test plays its part on a pseudo-terminal, to see the
// exact bytes sent and to choose the moment of the answer.
TEST_F(PesagemRecepcaoTest, ProtocoloDeRequisicaoEnviaUmCaractereERegistraNaResposta) {
    norva::PseudoTerminal escala;
    balanca(QStringLiteral("TOLEDO"), escala.devicePath(), 3,
            QStringLiteral("update norva_pcp.parametro_balanca_item set protocolo_captura_peso = 1, "
                           "comando_leitura_balanca = 5"));
    QStringList avisos;
    // Connected after balanca(), which creates the object, so the list holds only the signals from
    // the click onwards.
    QObject::connect(pesagem.get(), &PesagemRecepcao::aguardandoPesagem, [&](bool visivel) {
        avisos << (visivel ? QStringLiteral("visivel") : QStringLiteral("oculto"));
    });
    clica();
    // The configured command 5 is sent as the single byte of value 5, not as the digit "5".
    EXPECT_EQ(escala.read(5000), QByteArray("\x05"));
    // Nothing is registered until the scale answers.
    EXPECT_EQ(escala.read(300), QByteArray());
    EXPECT_EQ(itensLidos(), 0);
    // The literal is split after \x02 because a hex escape takes in all the hex digits that follow
    // it, and "0E0..." would become part of it. After the start byte and the three characters
    // "0E0", the digits 008250 with three decimals read as 8.250; \r is the configured end of the
    // frame.
    escala.write(QByteArray("\x02"
                            "0E0008250000000\r"));
    ASSERT_TRUE(ate([&] { return itensLidos() == 1; })) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(lidos(QStringLiteral("peso")), QStringLiteral("8.250"));
    // The button comes back with "Aguardando Pesagem..." a moment later.
    ASSERT_TRUE(ate([&] { return avisos.endsWith(QStringLiteral("visivel")); }));
    EXPECT_TRUE(pesagem->confirmaHabilitado());
    // Comparing the complete list also rules out a repeated signal.
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("oculto"), QStringLiteral("visivel")}));
}

// A product with a composition is not registered itself; its weight is divided among the
// components by percentage. Of 10 kg, product 2 gets 60%, or 6.000, and product 3 gets 40%, or
// 4.000. Product 4 has 0% and gets no item.
TEST_F(PesagemRecepcaoTest, ComposicaoRegistraUmItemPorComponenteComSeuPeso) {
    SimuladorBalanca simulador({QStringLiteral("--format"), QStringLiteral("toledo"),
                                QStringLiteral("--weight"), QStringLiteral("10"),
                                QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    balanca(QStringLiteral("TOLEDO"), simulador.endereco(), 3,
            QStringLiteral("insert into norva_ven.composicao (sequencial_produto, sequencial_produto_filho, "
                           "quantidade, percentual_peso) values (1, 2, 2, 60), (1, 3, 1, 40), (1, 4, 1, 0)"));
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    // Counts how often the entries are cleared: it must happen once for the weighing, not once per
    // component.
    int limpezas = 0;
    QObject::connect(pesagem.get(), &PesagemRecepcao::entradasLimpas, [&] { ++limpezas; });
    confirma();
    EXPECT_EQ(lidos(QStringLiteral(
                  "sequencial_produto, peso, quantidade, forma_entrada, etiqueta_rastreabilidade")),
              QStringLiteral("2|6.000|2.000|B|1\n3|4.000|1.000|B|1"))
        << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("select count(distinct numero_caixa) from "
                                        "norva_ven.item_lote_devolucao where id_lote_devolucao = 1")),
              QStringLiteral("2"));
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_pcp.lote_entrada where "
                                        "etiqueta_rastreabilidade = 1")),
              QStringLiteral("2"));
    // The rows with key 2 must be gone when the registration ends; the refused composition below
    // checks the same.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva.clausula_in where chave = 2")),
              QStringLiteral("0"));
    EXPECT_EQ(limpezas, 1);
    // The total grows by the components' weights, 6 + 4, and does not count the composed product
    // again.
    EXPECT_DOUBLE_EQ(registro->totalPeso, 10.0);
}

// A composition is registered whole or not at all: an invalid warehouse must leave neither of the
// two components in the lot.
TEST_F(PesagemRecepcaoTest, ComposicaoRecusadaNaoDeixaComponentes) {
    SimuladorBalanca simulador({QStringLiteral("--format"), QStringLiteral("toledo"),
                                QStringLiteral("--weight"), QStringLiteral("10"),
                                QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    balanca(QStringLiteral("TOLEDO"), simulador.endereco(), 3,
            QStringLiteral("insert into norva_ven.composicao (sequencial_produto, sequencial_produto_filho, "
                           "quantidade, percentual_peso) values (1, 2, 1, 60), (1, 3, 1, 40)"));
    // Set after balanca() and still effective, because the fields are read through the callback.
    campos.item.almoxarifado = QStringLiteral("999");
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    confirma();
    EXPECT_EQ(itensLidos(), 0);
    // One message is expected although two components were due: the first refusal ends the
    // confirmation.
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral(
                                    "O almoxarifado informado é inválido! Informar outro que seja válido.")});
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva.clausula_in where chave = 2")),
              QStringLiteral("0"));
}

// A scale that stops sending leaves its last weight behind, and that weight may belong to a load
// no longer there. It must be discarded, not confirmed.
TEST_F(PesagemRecepcaoTest, PesoDeBalancaSilenciosaNaoEConfirmado) {
    SimuladorBalanca simulador({QStringLiteral("--tcp"), QString::number(SimuladorBalanca::portaLivre()),
                                QStringLiteral("--format"), QStringLiteral("toledo"),
                                QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    balanca(QStringLiteral("TOLEDO"), simulador.endereco());
    // Shortens the wait for the silence to be noticed; without settings the limit is 2000 ms. It
    // is a member of the object, so it can only be set after balanca().
    pesagem->limiteSilencioMs = 300;
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    // The simulator stays alive and only stops sending, unlike the next test, which destroys it.
    simulador.silencia();
    ASSERT_TRUE(ate([&] { return pesagem->balancaSilenciosa(); }));
    EXPECT_TRUE(situacoes.contains(QStringLiteral("Balança sem comunicação! O último peso foi descartado.")));
    EXPECT_FALSE(pesagem->confirmaHabilitado());
    // Both ways of registering are tried during the silence. Together they must give no item and a
    // single message.
    confirma();
    clica();
    EXPECT_EQ(itensLidos(), 0);
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Balança sem comunicação! O peso não foi confirmado.")});
    // When it sends again its weight is confirmed.
    simulador.retoma();
    ASSERT_TRUE(ate([&] { return !pesagem->balancaSilenciosa() && pesagem->confirmaHabilitado(); }));
    EXPECT_EQ(situacoes.last(), QString());
    confirma();
    EXPECT_EQ(itensLidos(), 1);
}

// The connection is lost for good here, so the weighing has to report it, drop the weight and
// reconnect by itself: the test never calls balanca() a second time.
TEST_F(PesagemRecepcaoTest, BalancaDeRedeQueCaiEAvisadaEReconectada) {
    const int porta = SimuladorBalanca::portaLivre();
    // The port is fixed in the arguments because the second simulator must listen at the address
    // already configured; a new free port would never be found.
    const QStringList argumentos{QStringLiteral("--tcp"),         QString::number(porta),
                                 QStringLiteral("--format"),      QStringLiteral("toledo"),
                                 QStringLiteral("--unstable-ms"), QStringLiteral("0")};
    auto simulador = std::make_unique<SimuladorBalanca>(argumentos);
    balanca(QStringLiteral("TOLEDO"), simulador->endereco());
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    simulador.reset();
    const QString perdida = QStringLiteral("Conexão com a balança 127.0.0.1:%1 perdida.").arg(porta);
    ASSERT_TRUE(ate([&] { return situacoes.contains(perdida); })) << situacoes.join(u'\n').toStdString();
    EXPECT_FALSE(pesagem->confirmaHabilitado());
    simulador = std::make_unique<SimuladorBalanca>(argumentos);
    // Waits for the last text, since the earlier texts remain in the list.
    ASSERT_TRUE(ate([&] { return situacoes.endsWith(QStringLiteral("Balança Ativada.")); }));
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    confirma();
    EXPECT_EQ(itensLidos(), 1) << dialogs->texts().join(u'\n').toStdString();
}

TEST_F(PesagemRecepcaoTest, PortaSerialQueSomeEAvisadaEReconectada) {
    const QStringList argumentos{QStringLiteral("--format"), QStringLiteral("toledo"),
                                 QStringLiteral("--unstable-ms"), QStringLiteral("0")};
    // The workstation names a fixed device; the line behind it changes as a USB adapter's would.
    const QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/balanca-XXXXXX"));
    const QString dispositivo = pasta.filePath(QStringLiteral("ttybalanca"));
    auto simulador = std::make_unique<SimuladorBalanca>(argumentos);
    // The link carries the configured name and points to the simulator's device, which may have
    // another path after the restart.
    ASSERT_TRUE(QFile::link(simulador->endereco(), dispositivo));
    balanca(QStringLiteral("TOLEDO"), dispositivo);
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }))
        << dialogs->texts().join(u'\n').toStdString();
    simulador.reset();
    // The link has to go as well: QFile::link does not overwrite an existing name, so the second
    // link below would fail.
    QFile::remove(dispositivo);
    // The name comes from the weighing's own port object, so that the text matches the form in
    // which that object holds it.
    const QString sumiu = QStringLiteral("O dispositivo da porta %1 foi desconectado ou não está disponível.")
                              .arg(pesagem->portaBalanca().port());
    ASSERT_TRUE(ate([&] { return situacoes.contains(sumiu); })) << situacoes.join(u'\n').toStdString();
    EXPECT_FALSE(pesagem->confirmaHabilitado());
    simulador = std::make_unique<SimuladorBalanca>(argumentos);
    ASSERT_TRUE(QFile::link(simulador->endereco(), dispositivo));
    ASSERT_TRUE(ate([&] { return situacoes.endsWith(QStringLiteral("Balança Ativada.")); }));
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    confirma();
    EXPECT_EQ(itensLidos(), 1) << dialogs->texts().join(u'\n').toStdString();
}

} // namespace

namespace {

// One product with the tares expected for it: `valor` is what the method returns, and the fields
// after it are the parts left in `tara`.
struct CasoTara {
    const char* nome;
    // The product's code, such as 101, not its sequential number.
    const char* produto;
    int pecasGancheira; // 0: "Gancheira" unchecked
    // SQL run before the case. It is not undone inside the loop, so the case that changes the
    // tares stands last.
    const char* extra;
    double valor, carretilha, gancheira, taraCaixa, taraEmbalagem, taraTotalUnidade;
};

TEST_F(PesagemRecepcaoTest, TaraDoProdutoParaOPainelDaBalanca) {
    // With one box, 0.8 + 0.02 = 0.82. With a rack of four, 4 x 0.8 + 0.02 = 3.22, or 0.805 per
    // box. Bone-in meat returns trolley plus hook, 1.2 + 2.5 = 3.7, and its 1.5 box tare stays out
    // of that sum. In the last case both a zero and a null product tare give way to the plant's:
    // 0.9 + 1.1 = 2.0.
    const CasoTara casos[] = {
        {"a boxed cut: the box and one piece of film", "101", 0, "", 0.82, 0, 0, 0.8, 0.02, 0.82},
        {"a hook rack of 4 boxes: tares per box", "101", 4, "", 3.22, 0, 0, 0.8, 0.605, 0.805},
        {"bone-in meat: its trolley and hook tares", "103", 0, "", 3.7, 1.2, 2.5, 1.5, 0, 1.5},
        {"bone-in meat without tares of its own: the plant's", "103", 0,
         "update norva_ven.produto set tara_carretilha = 0, tara_gancheira = null where codigo_produto = 103;"
         "update norva_pcp.parametros set tara_carretilha = 0.9, tara_gancheira = 1.1",
         2.0, 0.9, 1.1, 1.5, 0, 1.5},
    };
    for (const CasoTara& caso : casos) {
        SCOPED_TRACE(caso.nome);
        campos.gancheira = caso.pecasGancheira > 0;
        // The piece count stays at 1 or more, even when the rack is unchecked and the case says 0.
        campos.pecasGancheira = qMax(caso.pecasGancheira, 1);
        if (*caso.extra)
            db->exec(QString::fromUtf8(caso.extra));
        // A local object hides the fixture's member, which stays empty because balanca() is not
        // called: the tares need no scale. A new one per case keeps tares from carrying over.
        PesagemRecepcao pesagem(*contexto, *registro, *leitura);
        pesagem.campos = [this] { return campos; };
        // This call must come first, since it fills the `tara` fields compared below.
        EXPECT_NEAR(pesagem.buscaValorTaraProduto(QString::fromLatin1(caso.produto)), caso.valor, 1e-9);
        EXPECT_NEAR(pesagem.tara.p_pesoCarretilha, caso.carretilha, 1e-9);
        EXPECT_NEAR(pesagem.tara.p_pesoGancheira, caso.gancheira, 1e-9);
        EXPECT_NEAR(pesagem.tara.p_tara_caixa, caso.taraCaixa, 1e-9);
        EXPECT_NEAR(pesagem.tara.p_tara_embalagem, caso.taraEmbalagem, 1e-9);
        EXPECT_NEAR(pesagem.tara.p_tara_total_und, caso.taraTotalUnidade, 1e-9);
    }
}

// The limit is read from the settings file when the object is built. A missing, zero or
// non-numeric value gives the default of 2000 ms; 350 is taken as it is.
TEST_F(PesagemRecepcaoTest, LimiteDeSilencioVemDaInstalacao) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("norva.ini"));
    const std::pair<const char*, int> casos[] = {{"", 2000},
                                                 {"[scale]\nsilence_limit_ms=350\n", 350},
                                                 {"[scale]\nsilence_limit_ms=0\n", 2000},
                                                 {"[scale]\nsilence_limit_ms=abc\n", 2000}};
    // The path is set once and the file behind it is rewritten for each case.
    qputenv("NORVA_SETTINGS", arquivo.toUtf8());
    for (const auto& [conteudo, limite] : casos) {
        SCOPED_TRACE(conteudo);
        QFile ini(arquivo);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(conteudo);
        // Closing writes out the buffered text, which must be on disk before the constructor below
        // reads it.
        ini.close();
        EXPECT_EQ(PesagemRecepcao(*contexto, *registro, *leitura).limiteSilencioMs, limite);
    }
    // The environment belongs to the process, so later tests would otherwise be pointed at a file
    // whose directory is deleted with this test.
    qunsetenv("NORVA_SETTINGS");
}

} // namespace

namespace {

// The product moves by RFID but the workstation has no reader enabled. The weight is still read;
// the confirmation refuses it and sends the focus back to the product once.
TEST_F(PesagemRecepcaoTest, ProdutoPorRfidSemAntenaNaoEPesado) {
    SimuladorBalanca simulador({QStringLiteral("--format"), QStringLiteral("toledo"),
                                QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    balanca(
        QStringLiteral("TOLEDO"), simulador.endereco(), 3,
        QStringLiteral("update norva_ven.produto set forma_movimentacao = 'R' where sequencial_produto = 1;"
                       "update norva_pcp.parametro_balanca set utiliza_rfid = 0 where estacao = 'DEMO'"));
    int focosProduto = 0;
    QObject::connect(pesagem.get(), &PesagemRecepcao::focaProduto, [&] { ++focosProduto; });
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    confirma();
    EXPECT_EQ(itensLidos(), 0);
    EXPECT_EQ(
        dialogs->texts(),
        QStringList{QStringLiteral("Este produto tem a forma de movimentação configurada para utilizar RFID, "
                                   "\r\nporém o terminal não está parametrizado para uso de Leitor RFID. "
                                   "Verifique!")});
    EXPECT_EQ(focosProduto, 1);
}

TEST_F(PesagemRecepcaoTest, NumeroDeCaixaDigitadoVaiNoCodigo) {
    SimuladorBalanca simulador({QStringLiteral("--format"), QStringLiteral("toledo"),
                                QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    balanca(QStringLiteral("TOLEDO"), simulador.endereco());
    // The spaces around the number must not reach the code: the eight digits alone fit the
    // 37-position layout, and the stored number has none.
    campos.item.numeroCaixa = QStringLiteral(" 00770001 ");
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    confirma();
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, peso, forma_entrada")), QStringLiteral("00770001|12.345|B"))
        << dialogs->texts().join(u'\n').toStdString();
    // After the registration the mark of a typed box number must be cleared.
    EXPECT_FALSE(pesagem->informouCaixa);
}

} // namespace

namespace {

// The two scales carry different loads, 3 kg and 4 kg, so the weight alone tells which of them is
// being read.
TEST_F(PesagemRecepcaoTest, BalancaEscolhidaPassaAPesar) {
    SimuladorBalanca deRede({QStringLiteral("--tcp"), QString::number(SimuladorBalanca::portaLivre()),
                             QStringLiteral("--format"), QStringLiteral("toledo"), QStringLiteral("--weight"),
                             QStringLiteral("3"), QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    SimuladorBalanca serial({QStringLiteral("--format"), QStringLiteral("toledo"), QStringLiteral("--weight"),
                             QStringLiteral("4"), QStringLiteral("--unstable-ms"), QStringLiteral("0")});
    // The second scale is a copy of the first row, made after balanca() has updated it, so it
    // inherits the frame settings and only its identity and connection change.
    balanca(QStringLiteral("TOLEDO"), deRede.endereco(), 3,
            QStringLiteral("create temp table outra as select * from norva_pcp.parametro_balanca_item "
                           "where id_parametro_balanca_item = 1;"
                           "update outra set id_parametro_balanca_item = 2, padrao = 0, comunicacao = 'S', "
                           "porta = '%1', ip = null, ip_porta = null;"
                           "insert into norva_pcp.parametro_balanca_item select * from outra")
                .arg(serial.endereco()));
    // The network scale must really be in use before the change, or the closed socket below would
    // prove nothing.
    ASSERT_TRUE(ate([&] { return ultimoBruto == 3; }));
    // What the choice dialog returns for the workstation's second scale.
    pesagem->TrocaBalanca(RetornaParametrizacaoPeriferico(1, QStringLiteral("DEMO"), 2));
    // Checked without running the event loop: the change itself must let go of the old connection,
    // or its 3 kg frames could mix with those of the new scale.
    EXPECT_EQ(pesagem->socketBalanca().state(), QAbstractSocket::UnconnectedState);
    ASSERT_TRUE(ate([&] { return ultimoBruto == 4 && pesagem->confirmaHabilitado(); }));
    confirma();
    EXPECT_EQ(lidos(QStringLiteral("peso")), QStringLiteral("4.000"))
        << dialogs->texts().join(u'\n').toStdString();
    // A connection closed on purpose must not be announced as lost.
    EXPECT_EQ(situacoes, QStringList());
}

} // namespace
