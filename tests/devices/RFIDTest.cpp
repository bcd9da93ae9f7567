// The RFID antenna routines over a real loopback antenna (the simulator's server) and the tag
// registry on a fresh database of the demo plant, whose workstation DEMO has antenna 1.
#include "DeviceTestSupport.h"
#include "RfidAntennaSimulator.h"
#include "SessionFixture.h"
#include "devices/ClientSocket.h"
#include "devices/FluxoTagRFID.h"
#include "devices/U_RFID.h"
#include "platform/core/EventGuard.h"

#include <QTcpServer>
#include <gtest/gtest.h>
#include <stdexcept>

using norva::test::processEventsUntil;

namespace {

const QString kDemo = QStringLiteral("DEMO");

// The text of the error a step raised; empty when it raised none.
QString erroDe(const std::function<void()>& passo) {
    // An empty result means the step ended without an exception, so callers compare the result
    // with QString() to say that no error is expected. Only types derived from std::exception are
    // turned into text; anything else leaves the helper and fails the test.
    try {
        passo();
        return {};
    } catch (const std::exception& e) {
        return norva::messageOf(e);
    }
}

// The Windows Sockets error of `codigo` as TrataErroSocket shows it; false when it did not end the event.
bool trataErro(int codigo) {
    // TrataErroSocket shows its dialog first and then throws norva::Abort, so true means the
    // running event was cut short. Other exception types are not caught here and fail the calling
    // test.
    try {
        TrataErroSocket(codigo);
    } catch (const norva::Abort&) {
        return true;
    }
    return false;
}

} // namespace

// GoogleTest builds a new fixture object for each test, so the socket starts unconnected and the
// reader starts with its initial values. Members are destroyed in reverse order, so the socket
// goes away before the simulator it may still be connected to.
class RFID : public norva::test::SessionFixture {
protected:
    // Antenna 1 of DEMO pointed at the simulator, with the columns that `ajuste` sets.
    void apontaAntena(const QString& ajuste = {}) {
        // The port is the one the simulator is listening on, so SetUp must have started it before
        // this runs.
        db->exec(QStringLiteral("update norva_pcp.antena_rfid set porta = %1, ip = '127.0.0.1' "
                                "where id_antena_rfid = 1")
                     .arg(antena.port()));
        // The adjustment runs second so that it can override the values just written: "porta = 0"
        // replaces the simulator's port. The text is placed directly in the SET clause and may
        // hold several assignments separated by commas.
        if (!ajuste.isEmpty())
            db->exec(
                QStringLiteral("update norva_pcp.antena_rfid set %1 where id_antena_rfid = 1").arg(ajuste));
    }
    void SetUp() override {
        // The base fixture must be set up first, since the helpers here work on its database.
        SessionFixture::SetUp();
        QString erro;
        // An empty result from start means failure, with the reason in erro. A failed ASSERT in
        // SetUp keeps the test body from running, so no test goes on without a listening antenna.
        ASSERT_FALSE(antena.start(erro).isEmpty()) << erro.toStdString();
    }
    // Reads columns of a tag as one text joined by "|". concat_ws leaves out nulls altogether
    // instead of keeping an empty place, so callers wrap nullable columns in coalesce. It filters
    // by the tag text alone and suits only tags that have a row in one company.
    QString tag(const QString& rfid, const QString& colunas) const {
        return db->scalar(
            QStringLiteral("select concat_ws('|', %1) from norva_pcp.tag_rfid where rfid = '%2'")
                .arg(colunas, rfid));
    }

    RfidAntennaSimulator antena{RfidAntennaSimulator::Options{}};
    ClientSocket socket;
    // 9 is a value none of the tests expects as a result (they expect 0, 1 or 2), so finding it
    // afterwards proves that the call did not write the model.
    std::uint8_t modelo = 9;
    TReaderRFID reader;
};

TEST_F(RFID, AnEmptyWorkstationOrCompanyZeroTouchesNothing) {
    apontaAntena();
    // The antenna itself is usable here, so each call is turned down for one reason only: first
    // the missing workstation, then company 0. The outputs must keep their initial values, unlike
    // a refusal by configuration, which sets the model to 0.
    EXPECT_FALSE(CarregaParametrosRFID(QString(), socket, QStringLiteral("0"), modelo, reader, 1));
    EXPECT_FALSE(CarregaParametrosRFID(kDemo, socket, QStringLiteral("0"), modelo, reader, 0));
    EXPECT_EQ(modelo, 9);
    EXPECT_EQ(reader.tamanho_tag, 0);
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
}

TEST_F(RFID, OnlyATcpAntennaOfTheWorkstationInUseCounts) {
    // The cases run in order on one database and build on each other: the serial case switches the
    // antenna back on, and the next one restores 'T'. Moving or removing a case changes what the
    // later ones test.
    const struct {
        const char* nome;
        QString ajuste; // SQL run first
        QString estacao;
        // With "1" the antenna counts only if the company generates stock at slaughter; with "0"
        // that setting is ignored, as the last case shows by expecting true with 'M'.
        QString flag;
        bool usa;
    } casos[] = {
        {"another workstation", {}, QStringLiteral("SEM_ESTACAO"), QStringLiteral("0"), false},
        {"the antenna switched off",
         QStringLiteral("update norva_pcp.parametro_balanca set utiliza_rfid = 0 where estacao = 'DEMO'"),
         kDemo, QStringLiteral("0"), false},
        {"a serial antenna",
         QStringLiteral("update norva_pcp.parametro_balanca set utiliza_rfid = 1 where estacao = 'DEMO';"
                        "update norva_pcp.antena_rfid set tipo_comunicacao = 'S'"),
         kDemo, QStringLiteral("0"), false},
        {"stock not generated at slaughter",
         QStringLiteral("update norva_pcp.antena_rfid set tipo_comunicacao = 'T'"), kDemo,
         QStringLiteral("1"), false},
        {"stock generated at slaughter",
         QStringLiteral("update norva.config_norva set gerar_estoque_abate = 'A'"), kDemo,
         QStringLiteral("1"), true},
        {"the flag not asked for", QStringLiteral("update norva.config_norva set gerar_estoque_abate = 'M'"),
         kDemo, QStringLiteral("0"), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The first case has no SQL of its own, so a harmless query stands in for it.
        db->exec(caso.ajuste.isEmpty() ? QStringLiteral("select 1") : caso.ajuste);
        apontaAntena(QStringLiteral("porta = 0")); // no connection attempt
        // The model is reset in each round so that a 0 left by the previous case cannot pass for
        // the result of this one.
        modelo = 9;
        EXPECT_EQ(CarregaParametrosRFID(caso.estacao, socket, caso.flag, modelo, reader, 1), caso.usa);
        // A refusal by configuration writes 0 to the model, while an antenna in use gets 1 from
        // the plant's reader model.
        EXPECT_EQ(modelo, caso.usa ? 1 : 0);
    }
}

TEST_F(RFID, SettingsAreLoadedAndTheWorkstationIntroducesItselfOnceConnected) {
    QStringList identificacoes;
    // Both handlers are connected before the settings are loaded, because the connection starts
    // inside the load and completes later in the event loop.
    QObject::connect(&antena, &RfidAntennaSimulator::identified,
                     [&](const QString& texto) { identificacoes << texto; });
    // Loading the settings does not introduce the workstation; the caller does so from the
    // connected signal, when the socket can be written to.
    QObject::connect(&socket, &QTcpSocket::connected, [&] { EnviaIdentificacaoEstacao(socket); });
    // Each column gets a value of its own, so a field filled from the wrong column would show. The
    // size 64 also differs from the 30 loaded when nothing adjusts it.
    apontaAntena(
        QStringLiteral("codigo_antena = 7, tempo_leitura = 800, delimitador_rfid = '|', tamanho_tag = 64"));

    // True means that the antenna is to be used, not that the connection is up: the same result
    // comes back with port 0. That is why the identification has to be waited for below.
    ASSERT_TRUE(CarregaParametrosRFID(kDemo, socket, QStringLiteral("0"), modelo, reader, 1));
    EXPECT_EQ(modelo, 1);
    EXPECT_EQ(reader.antena, 7);
    EXPECT_EQ(reader.tempoLeitura, 800);
    EXPECT_EQ(reader.delimitador, QStringLiteral("|"));
    EXPECT_EQ(reader.tamanho_tag, 64);
    EXPECT_EQ(reader.codigo_empresa, 1);
    EXPECT_EQ(socket.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(socket.port(), antena.port());
    ASSERT_TRUE(processEventsUntil([&] { return !identificacoes.isEmpty(); }));
    // The text sent is the antenna's address and port as the socket was told to use them, not the
    // local port of the connection.
    EXPECT_EQ(identificacoes, QStringList{QStringLiteral("127.0.0.1:%1").arg(antena.port())});

    // Loading again while connected leaves the connection as it is.
    EXPECT_TRUE(CarregaParametrosRFID(kDemo, socket, QStringLiteral("0"), modelo, reader, 1));
    EXPECT_TRUE(socket.active());

    // The tags the antenna sends arrive on the socket and are cut with the reader's delimiter.
    antena.setDelimiter("|");
    // One object serves the whole connection, because it keeps the unfinished text between reads;
    // a tag may arrive in pieces.
    FluxoTagRFID fluxo;
    QStringList tags;
    QObject::connect(&socket, &QTcpSocket::readyRead,
                     [&] { tags += fluxo.recebe(socket.readAll(), reader); });
    antena.read(QStringLiteral("E28011606000020000000009"));
    ASSERT_TRUE(processEventsUntil([&] { return !tags.isEmpty(); }));
    EXPECT_EQ(tags, QStringList{QStringLiteral("E28011606000020000000009")});

    // Passing false disconnects, and the state on this side changes before the call returns. The
    // simulator notices only when events are processed, hence the wait for its client count.
    AtivaAntenaRFID(socket, false);
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(processEventsUntil([&] { return antena.clientCount() == 0; }));

    // Any other reader model is model 2.
    apontaAntena(QStringLiteral("modelo_leitor = 5"));
    EXPECT_TRUE(CarregaParametrosRFID(kDemo, socket, QStringLiteral("0"), modelo, reader, 1));
    EXPECT_EQ(modelo, 2);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(RFID, PortZeroOrNoAddressUsesTheAntennaWithoutConnecting) {
    // Each round first gets a valid address and port from apontaAntena, so only the column named
    // in the round is unusable. Null and zero or empty must behave alike.
    for (const char* ajuste : {"porta = 0", "porta = null", "ip = ''", "ip = null"}) {
        SCOPED_TRACE(ajuste);
        apontaAntena(QString::fromLatin1(ajuste));
        modelo = 9;
        EXPECT_TRUE(CarregaParametrosRFID(kDemo, socket, QStringLiteral("0"), modelo, reader, 1));
        EXPECT_EQ(modelo, 1);
        // The size went from its initial 0 to 30, so the reader was filled even though no
        // connection was tried.
        EXPECT_EQ(reader.tamanho_tag, 30);
        EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
    }
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(RFID, ConnectionFailuresAreShownAndTheCallerGoesOn) {
    // An antenna that nobody serves: the refusal arrives as a socket error with its Windows code.
    QTcpServer fechado;
    // Listening on a port chosen by the system and closing at once gives a port that nobody
    // serves. The number must be read before close, because a closed server reports port 0.
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 semServico = fechado.serverPort();
    fechado.close();
    // TrataErroSocket ends by throwing norva::Abort, and Qt does not support exceptions passing
    // through its signal delivery, so the handler is connected through the guard. The connection
    // stays in place and also serves the last part of this test.
    norva::connectGuarded(&socket, &QAbstractSocket::errorOccurred, &socket,
                          [](QAbstractSocket::SocketError erro) { TrataErroSocket(CodigoErroSocket(erro)); });
    // The call returns before the refusal is known. The error arrives while events run:
    // ConnectionRefusedError becomes 10061, which selects the text compared below.
    ConectaAntenaRFID(socket, QStringLiteral("127.0.0.1"), semServico);
    ASSERT_TRUE(processEventsUntil([&] { return !dialogs->shown.isEmpty(); }));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Atenção!\nConexão é vigorosamente rejeitada")});
    EXPECT_EQ(dialogs->shown.front().icon, norva::Dialogs::Icon::Error);
    EXPECT_FALSE(socket.active());

    // A port no TCP connection can have is refused before connecting.
    dialogs->clear();
    // 70000 is above 65535, the highest TCP port. Cut to 16 bits it would become 4464 and reach
    // for another port, so the number must be checked at full width. The dialog is there without
    // any event being processed.
    ConectaAntenaRFID(socket, QStringLiteral("127.0.0.1"), 70000);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Atenção!\r\nErro : A porta 70000 não é uma porta "
                                                           "TCP.\r\nAntena RFID 127.0.0.1:70000")});
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);

    // The antenna ending the connection.
    dialogs->clear();
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    // A real server accepts this connection so that it can then be ended from the other side.
    ConectaAntenaRFID(socket, QStringLiteral("127.0.0.1"), servidor.serverPort());
    ASSERT_TRUE(processEventsUntil([&] { return servidor.hasPendingConnections(); }));
    // Closing the server's end raises RemoteHostClosedError on the socket, which becomes 10058 and
    // the text "Socket desconectado".
    servidor.nextPendingConnection()->close();
    ASSERT_TRUE(processEventsUntil([&] { return !dialogs->shown.isEmpty(); }));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Atenção!\nSocket desconectado")});
}

TEST_F(RFID, SocketErrorCodesShowTheirTextOrThatTheyAreUncatalogued) {
    // 10046, 10059 and 11002 lie between or beside catalogued codes and still get the general
    // text, so the codes must be matched one by one and not by range.
    const std::pair<int, QString> casos[] = {
        {10004, QStringLiteral("A Operação foi cancelada")},
        {10041, QStringLiteral("The specified port is the wrong type for this socket")},
        {10045, QStringLiteral("Socket não é um serviço do tipo orientada")},
        {10046, QStringLiteral("Erro não catalogado.")},
        {10047, QStringLiteral("Familida de endereço não suportada")},
        {10056, QStringLiteral("O soqcket já está conectado")},
        {10059, QStringLiteral("Erro não catalogado.")},
        {10061, QStringLiteral("Conexão é vigorosamente rejeitada")},
        {10202, QStringLiteral("Socket não criado para este objeto")},
        {11001, QStringLiteral("Autorização de resposta : Host não encontrado")},
        {11002, QStringLiteral("Erro não catalogado.")},
        {11004, QStringLiteral("Nome válido, nenhum registro de dados do tipo solicitado")},
        {0, QStringLiteral("Erro não catalogado.")},
    };
    for (const auto& [codigo, texto] : casos) {
        dialogs->clear();
        // Uncatalogued codes, 0 included, end the event just as the known ones do; only the text
        // differs.
        EXPECT_TRUE(trataErro(codigo)) << codigo;
        // This has to be an ASSERT: front() on an empty list is undefined, so the test must stop
        // if no dialog was shown.
        ASSERT_EQ(dialogs->shown.size(), 1) << codigo;
        EXPECT_EQ(dialogs->shown.front().text, QStringLiteral("Atenção!\n") + texto) << codigo;
        EXPECT_EQ(dialogs->shown.front().icon, norva::Dialogs::Icon::Error);
    }

    // Every code of the table has a text of its own.
    const int tabela[] = {10004, 10013, 10014, 10022, 10024, 10035, 10036, 10037, 10038, 10039, 10040, 10041,
                          10042, 10043, 10044, 10045, 10047, 10048, 10049, 10050, 10051, 10052, 10053, 10054,
                          10055, 10056, 10057, 10058, 10060, 10061, 10201, 10202, 11001, 11003, 11004};
    QStringList textos;
    for (int codigo : tabela) {
        dialogs->clear();
        trataErro(codigo);
        // Only the text matters here, so the result of trataErro is left aside. Clearing the
        // dialogs in each round makes the front entry belong to the current code.
        textos << dialogs->shown.front().text;
    }
    textos.removeDuplicates();
    // The table holds 35 codes, so two codes sharing a text would bring the count below 35.
    EXPECT_EQ(textos.size(), 35);
    // The count alone would miss a single code falling back to the general text, since that text
    // would also be unique in the list.
    EXPECT_FALSE(textos.contains(QStringLiteral("Atenção!\nErro não catalogado.")));
}

TEST_F(RFID, QtSocketErrorsStandForTheirWindowsCodes) {
    using S = QAbstractSocket;
    // The numbers returned here are the ones TrataErroSocket looks up. Qt errors without a
    // counterpart, such as the proxy and SSL ones, give 0, which it shows as uncatalogued.
    const std::pair<S::SocketError, int> casos[] = {
        {S::ConnectionRefusedError, 10061},
        {S::RemoteHostClosedError, 10058},
        {S::HostNotFoundError, 11001},
        {S::SocketAccessError, 10013},
        {S::SocketResourceError, 10024},
        {S::SocketTimeoutError, 10060},
        {S::DatagramTooLargeError, 10040},
        {S::NetworkError, 10051},
        {S::AddressInUseError, 10048},
        {S::SocketAddressNotAvailableError, 10049},
        {S::UnsupportedSocketOperationError, 10047},
        {S::UnfinishedSocketOperationError, 10036},
        {S::TemporaryError, 10035},
        {S::OperationError, 10057},
        {S::ProxyConnectionRefusedError, 0},
        {S::SslHandshakeFailedError, 0},
        {S::UnknownSocketError, 0},
    };
    for (const auto& [erro, codigo] : casos)
        EXPECT_EQ(CodigoErroSocket(erro), codigo) << int(erro);
}

// Cutting the stream needs neither database nor socket, so this is a plain test without the
// fixture.
TEST(RFIDTags, TagsAreTheCompleteTextsBetweenDelimitersOfTheStream) {
    const struct {
        const char* nome;
        // The longest text accepted as a tag. With 5, the seven characters of ABCDEFG are dropped
        // whole while ABC passes; zero or a negative size gives no tags at all.
        int tamanho;
        // May have more than one character. When empty, line ends delimit the tags, and the CR of
        // "ABC\r\n" does not become part of the tag.
        QString delimitador;
        // Delimiters may be split: "##AB#" followed by "#CD##" must give AB and CD, so the lone
        // "#" cannot be taken as text. The reading with a zero byte states its length of 11,
        // because a QByteArray built from the bare literal would stop at that byte.
        QList<QByteArray> leituras; // as the socket delivered them
        // Surrounding blanks are trimmed, but a control character inside discards the whole text
        // instead of being removed, so E280 and 1160 are not joined. An oversized text spread over
        // two reads is dropped too, and the AB after it still comes out.
        QStringList tags;
    } casos[] = {
        {"size 0", 0, QStringLiteral("\n"), {"\nABC\n"}, {}},
        {"negative size", -1, QStringLiteral("\n"), {"\nABC\n"}, {}},
        {"LF, one after another",
         30,
         QStringLiteral("\n"),
         {"ABC\nDEF\n"},
         {QStringLiteral("ABC"), QStringLiteral("DEF")}},
        {"empty delimiter: line ends", 30, QString(), {"ABC\r\n"}, {QStringLiteral("ABC")}},
        {"CR", 30, QStringLiteral("\r"), {"\rE2801160\r"}, {QStringLiteral("E2801160")}},
        {"CR LF", 30, QStringLiteral("\r\n"), {"\r\nE2801160\r\n"}, {QStringLiteral("E2801160")}},
        {"one delimiter only", 30, QStringLiteral("\n"), {"ABC\n"}, {QStringLiteral("ABC")}},
        {"not closed yet", 30, QStringLiteral("\n"), {"\n\nABC"}, {}},
        {"a printable delimiter",
         30,
         QStringLiteral("|"),
         {"|ABC|DEF|"},
         {QStringLiteral("ABC"), QStringLiteral("DEF")}},
        {"a delimiter of two characters",
         30,
         QStringLiteral("##"),
         {"##ABCDEF##"},
         {QStringLiteral("ABCDEF")}},
        {"longer than the size: refused, not cut",
         5,
         QStringLiteral("\n"),
         {"\nABCDEFG\n\nABC\n"},
         {QStringLiteral("ABC")}},
        {"in three reads", 30, QStringLiteral("\n"), {"\nE280", "1160", "\n"}, {QStringLiteral("E2801160")}},
        {"a delimiter split between reads",
         30,
         QStringLiteral("##"),
         {"##AB#", "#CD##"},
         {QStringLiteral("AB"), QStringLiteral("CD")}},
        {"blanks around it", 30, QStringLiteral("\n"), {"\n  E2801160 \n"}, {QStringLiteral("E2801160")}},
        {"control characters",
         30,
         QStringLiteral("\n"),
         {QByteArray("\nE280\0001160\n", 11), "\nE2\x01\n\nOK\n"},
         {QStringLiteral("OK")}},
        {"too long to be a tag, however it arrives",
         5,
         QStringLiteral("\n"),
         {"\n" + QByteArray(100, 'F'), QByteArray(100, 'F') + "\nAB\n"},
         {QStringLiteral("AB")}},
    };
    for (const auto& caso : casos) {
        TReaderRFID reader;
        reader.tamanho_tag = caso.tamanho;
        reader.delimitador = caso.delimitador;
        // A fresh stream for each case keeps unfinished text, such as the ABC of "not closed yet",
        // out of the next one.
        FluxoTagRFID fluxo;
        QStringList tags;
        for (const QByteArray& leitura : caso.leituras)
            tags += fluxo.recebe(leitura, reader);
        EXPECT_EQ(tags, caso.tags) << caso.nome;
    }
    // A new connection starts a new stream: the old one's unfinished text is no tag.
    TReaderRFID reader;
    reader.tamanho_tag = 30;
    reader.delimitador = QStringLiteral("\n");
    FluxoTagRFID fluxo;
    EXPECT_EQ(fluxo.recebe("\nE2801160", reader), QStringList());
    // Without this call the kept text would join the next read and give "E2801160AB", which at 10
    // characters fits the size of 30 and would pass as a tag.
    fluxo.reinicia();
    EXPECT_EQ(fluxo.recebe("AB\n", reader), QStringList{QStringLiteral("AB")});
}

TEST_F(RFID, WhereABoundTagIsTellsWhyItIsNotFree) {
    // Slaughter 801 appears in the openings of two chambers and 802 in none, while weighing 701
    // belongs to 802. The tag EM_DUAS has a free row in company 1 and a bound row in company 2,
    // which is added only if the plant lacks it.
    db->exec(QStringLiteral(
        "insert into norva_mat.camara (id_camara, codigo_camara, descricao) values (901, 1, 'CAMARA 01'), "
        "(902, 2, 'CAMARA 02');"
        "insert into norva_pec.registro_abate (id_registro_abate, codigo_empresa, data_abate) values "
        "(801, 1, current_date), (802, 1, current_date);"
        "insert into norva_pec.historico_abertura_camara (id_historico_abertura_camara, id_camara) values "
        "(1, 901), (2, 902);"
        "insert into norva_pec.historico_abertura_camara_item (id_historico_abertura_camara, "
        "id_registro_abate) "
        "values (1, 801), (2, 801);"
        "insert into norva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate) values (701, 802);"
        "insert into norva_pcp.tag_rfid (codigo_empresa, rfid, id_registro_abate) values (1, 'ABATE', 801), "
        "(1, 'ABATE_SEM_CAMARA', 802);"
        "insert into norva_pcp.tag_rfid (codigo_empresa, rfid, id_lote_entrada) values (1, 'LOTE', 1001);"
        "insert into norva_pcp.tag_rfid (codigo_empresa, rfid, id_carcaca_pesagem) values (1, 'CARCACA', "
        "701);"
        "insert into norva_fis.empresa (codigo_empresa, razao_social) select 2, 'OUTRA' where not exists "
        "(select 1 from norva_fis.empresa where codigo_empresa = 2);"
        "insert into norva_pcp.tag_rfid (codigo_empresa, rfid) values (1, 'EM_DUAS');"
        "insert into norva_pcp.tag_rfid (codigo_empresa, rfid, id_lote_entrada) values (2, 'EM_DUAS', "
        "1002);"));
    const QString alocado =
        QStringLiteral("Atenção!\r\nEste Tag já está cadastrado no sistema e encontra-se alocado");
    // VerificaTagLivre receives no company, so a binding in any company counts, as EM_DUAS shows.
    // A slaughter adds the chamber to the message, even when none is found. A tag bound only to a
    // carcass weighing raises nothing, nor does one that is free, unknown or empty.
    const std::pair<const char*, QString> casos[] = {
        {"ABATE", alocado + QStringLiteral(" na Camara: CAMARA 02")}, // the greatest description
        {"ABATE_SEM_CAMARA", alocado + QStringLiteral(" na Camara: ")},
        {"LOTE", alocado + u'.'},
        {"EM_DUAS", alocado + u'.'}, // bound by another company
        {"CARCACA", QString()},
        {"E28011606000020000000001", QString()}, // free
        {"NUNCA_LIDA", QString()},
        {"", QString()},
    };
    for (const auto& [rfid, erro] : casos)
        EXPECT_EQ(erroDe([&] { VerificaTagLivre(QString::fromLatin1(rfid)); }), erro) << rfid;
}

TEST_F(RFID, ANewTagIsRegisteredThenBoundToTheEntryLot) {
    // The next key has to be read before the binding, which takes it from the sequence. If
    // last_value is 41, the new row gets key 42 and the identification TAG42.
    const QString chave = db->scalar(QStringLiteral("select last_value + 1 from norva_pcp.sq_tag_rfid"));
    // After the tag and the company, the fourth argument is the entry lot, the fifth the band and
    // the sixth the carcass weighing. Arguments passed as 0 are stored as null, as the columns
    // read below show.
    VinculaTagRFID(QStringLiteral("E2801160NOVA"), 1, 0, 1001, 0, 0);
    EXPECT_EQ(
        db->scalar(QStringLiteral("select count(*) from norva_pcp.tag_rfid where rfid = 'E2801160NOVA'")),
        QStringLiteral("1"));
    EXPECT_EQ(tag(QStringLiteral("E2801160NOVA"),
                  QStringLiteral("id_tag_rfid, codigo_empresa, identificacao, usuario, id_lote_entrada, "
                                 "coalesce(banda::text, 'null'), coalesce(id_registro_abate::text, 'null'), "
                                 "coalesce(id_carcaca_pesagem::text, 'null')")),
              chave + QStringLiteral("|1|TAG") + chave + QStringLiteral("|norva|1001|null|null|null"));
    EXPECT_EQ(tag(QStringLiteral("E2801160NOVA"), QStringLiteral("data_operacao > current_date")),
              QStringLiteral("t"))
        << "the binding's date and time replace the day of registration";

    // The same tag in another company is another row.
    db->exec(QStringLiteral("insert into norva_fis.empresa (codigo_empresa, razao_social) select 2, 'OUTRA' "
                            "where not exists (select 1 from norva_fis.empresa where codigo_empresa = 2)"));
    // Registers without binding, so the lot stays null and the time stays at midnight. The key is
    // the next one after the first row's: both companies draw from one sequence, and binding the
    // first tag used a single number.
    InsereTagRFID(QStringLiteral("E2801160NOVA"), 2);
    // The query names the company because the tag now has two rows, which the tag() helper would
    // not tell apart.
    EXPECT_EQ(db->scalar(QStringLiteral("select concat_ws('|', identificacao, data_operacao, "
                                        "coalesce(id_lote_entrada::text, 'livre')) from norva_pcp.tag_rfid "
                                        "where rfid = 'E2801160NOVA' and codigo_empresa = 2")),
              QStringLiteral("TAG%1|%2 00:00:00|livre")
                  .arg(chave.toInt() + 1)
                  .arg(db->scalar(QStringLiteral("select current_date"))));
}

TEST_F(RFID, BindingKeepsABoundTagAndReleasingFreesIt) {
    const QString livre = QStringLiteral("E28011606000020000000001");
    // Lot, band and weighing in that order, with "-" for null so that each keeps its place:
    // "-|2|701" is band 2 of weighing 701 with no lot.
    const QString local = QStringLiteral("coalesce(id_lote_entrada::text, '-'), coalesce(banda::text, '-'), "
                                         "coalesce(id_carcaca_pesagem::text, '-')");
    db->exec(
        QStringLiteral("insert into norva_pec.carcaca_pesagem (id_carcaca_pesagem) values (701), (702)"));

    EXPECT_TRUE(VinculaTagRFID(livre, 1, 0, 1001, 0, 0));
    EXPECT_EQ(tag(livre, local), QStringLiteral("1001|-|-"));
    // A tag bound elsewhere is reported by returning false, without an exception, and its row is
    // left alone.
    EXPECT_FALSE(VinculaTagRFID(livre, 1, 0, 1002, 0, 0));
    EXPECT_EQ(tag(livre, local), QStringLiteral("1001|-|-")) << "bound to another lot: unchanged";

    // All zeros ask for a release and also return true. The tag has to be freed here before it can
    // be bound to a weighing in the next step.
    EXPECT_TRUE(VinculaTagRFID(livre, 1, 0, 0, 0, 0));
    EXPECT_EQ(tag(livre, local), QStringLiteral("-|-|-")) << "released";

    // A carcass weighing with its band; another band while one is set changes nothing.
    VinculaTagRFID(livre, 1, 0, 0, 2, 701);
    EXPECT_EQ(tag(livre, local), QStringLiteral("-|2|701"));
    // Called directly, this updates one place column by the row's key, which it takes as a double.
    // Band 1 differs from the stored 2, so the lot is not written, and nothing is raised to tell
    // the caller.
    AtualizaLocalTag(QStringLiteral("id_lote_entrada"), tag(livre, QStringLiteral("id_tag_rfid")).toDouble(),
                     1003, 1);
    EXPECT_EQ(tag(livre, local), QStringLiteral("-|2|701"));
    // Without a band the entry lot binds and the band is cleared.
    AtualizaLocalTag(QStringLiteral("ID_LOTE_ENTRADA"), tag(livre, QStringLiteral("id_tag_rfid")).toDouble(),
                     1003, 0);
    EXPECT_EQ(tag(livre, local), QStringLiteral("1003|-|701"));

    // USUARIO is a real column of the table, yet it is refused: the name has to be one of the
    // places a tag can be bound to, not merely an existing column.
    EXPECT_THROW(AtualizaLocalTag(QStringLiteral("USUARIO"), 1, 1, 0), std::invalid_argument);
}
