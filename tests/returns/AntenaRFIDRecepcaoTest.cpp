// The reception's RFID antenna over a real loopback antenna (the simulator's server) on a fresh
// database of the demo plant: report 4 returns a box of a product that moves by RFID, and the
// workstation DEMO has an antenna.
#include "returns/reception/AntenaRFIDRecepcao.h"

#include "OtherStation.h"
#include "ReturnsData.h"
#include "RfidAntennaSimulator.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "returns/reception/ContextoRecepcao.h"
#include "returns/reception/RegistroItemDevolucao.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <functional>

using namespace std::chrono_literals;

namespace {

constexpr double kLote = 60;       // an entry for report 4, made by the test
constexpr double kItemBoletim = 8; // report 4's box of product 106
// Both tags already have a row in the demo's registry, so binding them updates that row instead of
// inserting one. The fault test leaves them out when it checks what the antenna added.
const QString kTag1 = QStringLiteral("E28011606000020000000001");
const QString kTag2 = QStringLiteral("E28011606000020000000002");
// Tail of a refusal that also cancels the item. Both refusals checked here end with it: no
// complete tag read, and a tag already bound to another lot.
const QString kCancelada = QStringLiteral("\r\rOperação Cancelada ...");
// An RFID item without a complete tag read from a connected antenna.
const QString kSemTag =
    QStringLiteral("ATENÇÃO!  Não foi possível fazer a leitura da Tag. Verifique se a carretilha "
                   "está próximo ao leitor  ou se a Tag não está danificada!") +
    kCancelada;

// Waits up to 5 seconds for a condition while running the event loop. The sockets and signals of
// this thread are served only while events are processed, so a plain sleep would never see the
// condition change.
bool aguarda(const std::function<bool()>& condicao) {
    QDeadlineTimer limite(5000);
    // processEvents handles what is pending for at most 20 ms and returns early when there is
    // nothing, so the condition is polled often.
    while (!condicao() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is asked once more, so that one fulfilled by the very last round of events
    // still counts although the deadline has passed.
    return condicao();
}

// Lets the loopback deliver what was sent, when nothing tells that it arrived.
void deixaChegar() {
    // Unlike aguarda, this takes the full 300 ms. It serves the checks that something did not
    // happen, where there is no condition to wait for.
    QDeadlineTimer limite(300);
    while (!limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

// Fixture that joins the three parts the reception screen uses: the context read from the
// database, the antenna connected to the simulator, and the registration that asks the antenna to
// bind a tag to the item it has just written. Tests send tags through the simulator, wait for the
// antenna to take them, then register a box and read the result from the database.
class AntenaRFIDRecepcaoTest : public ReturnsData {
protected:
    // The order matters: the base prepares the database, the simulator must be listening before
    // its port can be written to the antenna's row, and both that row and the entry lot must be
    // there before abre reads them.
    void SetUp() override {
        ReturnsData::SetUp();
        QString erro;
        ASSERT_FALSE(simulador.start(erro).isEmpty()) << erro.toStdString();
        // Connected before abre, so that the text the antenna sends on its first connection is
        // recorded too.
        QObject::connect(&simulador, &RfidAntennaSimulator::identified,
                         [this](const QString& texto) { identificacoes << texto; });
        // The port is known only once the simulator has started, so the demo's antenna is pointed
        // at it here for each test.
        db->exec(QStringLiteral("update norva_pcp.antena_rfid set porta = %1 where id_antena_rfid = 1")
                     .arg(simulador.port()));
        entrada(int(kLote), 4);
        abre(kItemBoletim);
    }
    // Takes the objects down in the reverse order of abre: the registration's hook calls the
    // antenna, and both were given the context. The base's clean-up comes last, when none of them
    // is left.
    void TearDown() override {
        registro.reset();
        antena.reset();
        contexto.reset();
        ReturnsData::TearDown();
    }
    // Opens the reception of a report item as the screen does: context, antenna, registration.
    void abre(double itemBoletim, double lote = kLote) {
        // Tests call abre again to reopen the reception with changed data, so the old objects go
        // first, users before what they use. Replacing the context first would destroy it under an
        // antenna and a registration that were given it.
        registro.reset();
        antena.reset();
        contexto = std::make_unique<ContextoRecepcao>();
        contexto->Carrega(1, lote, itemBoletim, QStringLiteral("DEMO"));
        antena = std::make_unique<AntenaRFIDRecepcao>();
        // The antenna and the registration signal success into the same counter, so a box bound to
        // a tag adds 2 to sons, while a refused one must add nothing.
        antena->SinalizaSucesso = [this] { ++sons; };
        antena->Abre(*contexto);
        registro = std::make_unique<RegistroItemDevolucao>(*contexto);
        registro->SinalizaSucesso = [this] { ++sons; };
        // The registration gets the hook only when items are to be bound. Without it the
        // registration does not call the antenna, which is how products moved by box are received.
        if (antena->vinculaItens())
            registro->AssociaTagItem = [this](double id) { antena->AssociaTagItem(id); };
    }
    // The box of report 4, typed in manual mode, with a label asked for on `porta`.
    static ItemDigitado caixa(const QString& porta) {
        // The label is asked for on purpose: with a file path as the port, a file that never
        // appears shows that binding the tag suppressed the label. Tests that do not look at
        // labels pass an empty port.
        ItemDigitado item;
        item.formaEntrada = u'M';
        item.sif = QStringLiteral("1234");
        item.motivo = QStringLiteral("1");
        item.destino = 1;
        item.peso = 14.2;
        item.quantidade = 1;
        item.almoxarifado = QStringLiteral("1");
        item.imprimirEtiqueta = true;
        item.idioma = QStringLiteral("1");
        item.portaImpressora = porta;
        return item;
    }
    // Returns items and entry lots as one text, in the form 3/5. Equal texts before and after a
    // refusal show that neither table kept a row of the cancelled item.
    QString contagem() const {
        return db->scalar(
            QStringLiteral("select (select count(*) from norva_ven.item_lote_devolucao) || '/' || "
                           "(select count(*) from norva_pcp.lote_entrada)"));
    }
    // Gives the lot the tag is bound to, or 'livre' when the tag's row has no lot. The coalesce
    // works on a row that was found, so a tag absent from the registry is not reported as 'livre'.
    QString loteDaTag(const QString& rfid) const {
        return db->scalar(
            QStringLiteral("select coalesce(id_lote_entrada::text, 'livre') from norva_pcp.tag_rfid "
                           "where rfid = '%1'")
                .arg(rfid));
    }
    // Registers the box and returns the error text; empty when it was registered.
    QString registra(const ItemDigitado& item) {
        // Turns a database error into text that can be compared with the expected message. Any
        // other exception passes through and fails the test.
        try {
            registro->AdicionaItem(item);
            return {};
        } catch (const norva::DatabaseError& e) {
            return e.message();
        }
    }

    RfidAntennaSimulator simulador{RfidAntennaSimulator::Options{}};
    QStringList identificacoes;
    // Declared in the order they depend on each other, so destruction, which runs backwards, also
    // ends the registration before the antenna and the antenna before the context.
    std::unique_ptr<ContextoRecepcao> contexto;
    std::unique_ptr<AntenaRFIDRecepcao> antena;
    std::unique_ptr<RegistroItemDevolucao> registro;
    // Success signals of the antenna and the registration together, counted over the whole test,
    // reopened receptions included.
    int sons = 0;
    QTemporaryDir pasta;
};

// Follows one box through the normal path: connect, read a tag, register, bind. A second box is
// then registered without a new reading, to show that a tag serves one box.
TEST_F(AntenaRFIDRecepcaoTest, AReceivedBoxIsBoundToTheTagTheAntennaSentAndGetsNoLabel) {
    EXPECT_TRUE(antena->terminal_utiliza_rfid);
    EXPECT_TRUE(antena->produto_utiliza_rfid);
    // After connecting, the antenna introduces itself with its address and port. Waiting for that
    // text also makes sure there is a connection before the tag is sent.
    ASSERT_TRUE(aguarda([&] { return !identificacoes.isEmpty(); }));
    EXPECT_EQ(identificacoes, QStringList{QStringLiteral("127.0.0.1:%1").arg(simulador.port())});

    simulador.read(kTag1);
    // The tag reaches UltimaTag only when the event loop delivers it. Registering before that
    // would be refused as an item without a tag.
    ASSERT_TRUE(aguarda([&] { return antena->UltimaTag == kTag1; }));

    const QString porta = pasta.filePath(QStringLiteral("etiquetas.zpl"));
    const std::optional<ItemRegistrado> item = registro->AdicionaItem(caixa(porta));
    ASSERT_TRUE(item);
    // The expected lot is looked up from the item just returned, so this checks that the tag
    // points at the entry lot created for this very item and not just at some lot.
    EXPECT_EQ(loteDaTag(kTag1),
              db->scalar(QStringLiteral("select id_lote_entrada from norva_pcp.lote_entrada "
                                        "where id_item_lote_devolucao = %1")
                             .arg(item->idItemLoteDevolucao)));
    // Binding also records the user and the moment. In the comparison current_date stands for
    // today's midnight, so 't' means that data_operacao carries a time of today and not the bare
    // date.
    EXPECT_EQ(db->scalar(QStringLiteral("select concat_ws('|', usuario, data_operacao > current_date) "
                                        "from norva_pcp.tag_rfid where rfid = '%1'")
                             .arg(kTag1)),
              QStringLiteral("norva|t"));
    // A successful binding uses the tag up. If it stayed here, the next box would try to take the
    // same tag.
    EXPECT_TRUE(antena->UltimaTag.isEmpty());
    EXPECT_EQ(sons, 2) << "the tag bound, then the item";
    // The item and the binding of its tag must leave no transaction open, on success here and on
    // refusal below.
    EXPECT_FALSE(norva::Database::find(norva::kDataBase)->inTransaction());
    // Labels are produced in the background. Only after the generators have ended does the absence
    // of the file prove anything.
    ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    EXPECT_FALSE(QFile::exists(porta)) << "an item bound to a tag gets no box label";

    // The next box needs a tag of its own: the one just bound is no longer the last one read.
    const QString antes = contagem();
    EXPECT_EQ(registra(caixa(porta)), kSemTag);
    EXPECT_EQ(contagem(), antes) << "the item is cancelled";
    EXPECT_FALSE(norva::Database::find(norva::kDataBase)->inTransaction());
    // Still the two signals of the first box: a refused box makes no sound.
    EXPECT_EQ(sons, 2);
}

// A tag that belongs to another lot must not be taken over: the item is cancelled, the other lot
// keeps its tag, and the operator can go on after reading another one.
TEST_F(AntenaRFIDRecepcaoTest, ATagBoundElsewhereCancelsTheItemAndStaysTheLastTag) {
    // The registry says the tag is bound to lot 1001 before the antenna reads it. Reading is still
    // accepted; the conflict shows only when the box is registered.
    db->exec(
        QStringLiteral("update norva_pcp.tag_rfid set id_lote_entrada = 1001 where rfid = '%1'").arg(kTag2));
    ASSERT_TRUE(aguarda([&] { return simulador.clientCount() == 1; }));
    simulador.read(kTag2);
    ASSERT_TRUE(aguarda([&] { return antena->UltimaTag == kTag2; }));

    const QString antes = contagem();
    EXPECT_EQ(registra(caixa(QString())),
              QStringLiteral("Atenção!\r\nEste Tag já está cadastrado no sistema e encontra-se alocado.") +
                  kCancelada);
    EXPECT_EQ(contagem(), antes);
    EXPECT_EQ(loteDaTag(kTag2), QStringLiteral("1001"));
    // A failed binding does not use the tag up, in contrast to a successful one, so the last tag
    // changes only when another is read.
    EXPECT_EQ(antena->UltimaTag, kTag2);
    EXPECT_EQ(sons, 0);

    // A new tag read: the box goes in.
    simulador.read(kTag1);
    ASSERT_TRUE(aguarda([&] { return antena->UltimaTag == kTag1; }));
    EXPECT_EQ(registra(caixa(QString())), QString());
    EXPECT_NE(loteDaTag(kTag1), QStringLiteral("livre"));
}

TEST_F(AntenaRFIDRecepcaoTest, OnlyTagsOfTwoTo128CharactersBecomeTheLastOne) {
    // The reader's own tag length is set above the longest case, 129 characters, so that the
    // limits of 2 and 128 decide the outcome and not this setting.
    antena->reader.tamanho_tag = 200;
    // The cases share one antenna and run in order, so ultima is the state after the whole
    // sequence so far. "A" leaves the tag empty, "AB" is taken, 129 characters leave "AB" in
    // place, 128 replace it, and the blank line and the single "0" leave those 128 untouched.
    const struct {
        QByteArray recebido;
        QString ultima;
    } casos[] = {
        {"\nA\n", QString()},
        {"\nAB\n", QStringLiteral("AB")},
        {'\n' + QByteArray(129, 'F') + '\n', QStringLiteral("AB")},
        {'\n' + QByteArray(128, 'F') + '\n', QString(128, u'F')},
        {"\r\n", QString(128, u'F')},
        {"0\n", QString(128, u'F')},
        {"\nE2801160\nE2801161\n", QStringLiteral("E2801161")}, // the last one read
    };
    for (const auto& caso : casos) {
        // The text goes straight into the receiving method, without the socket, so the result is
        // there at once and needs no waiting.
        antena->RecebeTexto(caso.recebido);
        EXPECT_EQ(antena->UltimaTag, caso.ultima) << caso.recebido.constData();
    }
}

// Closing is checked from both ends, then the two settings that decide about binding are varied
// separately: whether the product moves by RFID and whether the workstation uses an antenna.
TEST_F(AntenaRFIDRecepcaoTest, ClosingSwitchesTheAntennaOff) {
    ASSERT_TRUE(aguarda([&] { return simulador.clientCount() == 1; }));
    antena->Fecha();
    // On this side the socket is already disconnected when Fecha returns. The simulator learns of
    // it through the event loop, hence the wait that follows.
    EXPECT_EQ(antena->socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(aguarda([&] { return simulador.clientCount() == 0; }));

    // A product that moves by box: the antenna connects, the items are not bound.
    abre(1, 1);
    EXPECT_TRUE(antena->terminal_utiliza_rfid);
    EXPECT_FALSE(antena->produto_utiliza_rfid);
    EXPECT_FALSE(antena->vinculaItens());

    // A workstation without antenna: nothing to connect or switch off.
    db->exec(
        QStringLiteral("update norva_pcp.parametro_balanca set utiliza_rfid = 0 where estacao = 'DEMO'"));
    // Reopened because the workstation's settings are read on opening; the change made in the
    // database does not reach objects already created.
    abre(kItemBoletim);
    EXPECT_FALSE(antena->terminal_utiliza_rfid);
    // The product's setting does not depend on the workstation's: the product still moves by RFID,
    // there is just no antenna here to read it.
    EXPECT_TRUE(antena->produto_utiliza_rfid);
    EXPECT_EQ(antena->modeloLeitor, 0);
    EXPECT_EQ(antena->socket.state(), QAbstractSocket::UnconnectedState);
    // Fecha must also be harmless when nothing was connected, because a screen closes the same way
    // at a workstation without an antenna.
    antena->Fecha();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// Releasing a tag joins the transaction of whoever deletes the item, so both are kept or undone
// together. The test releases the same tag twice, first in a transaction that is given up and then
// in one that is committed.
TEST_F(AntenaRFIDRecepcaoTest, DeletingAnItemReleasesItsTagInTheDeletesTransaction) {
    ASSERT_TRUE(aguarda([&] { return simulador.clientCount() == 1; }));
    simulador.read(kTag1);
    ASSERT_TRUE(aguarda([&] { return antena->UltimaTag == kTag1; }));
    const std::optional<ItemRegistrado> item = registro->AdicionaItem(caixa(QString()));
    ASSERT_TRUE(item);
    const QString lote = loteDaTag(kTag1);
    ASSERT_NE(lote, QStringLiteral("livre"));

    norva::Database& sessao = *norva::Database::find(norva::kDataBase);
    {
        // The guard leaves its block without commit, which rolls the release back.
        norva::TransactionGuard desfeita(sessao);
        AntenaRFIDRecepcao::LiberaTagItem(item->idItemLoteDevolucao);
    }
    EXPECT_EQ(loteDaTag(kTag1), lote) << "a delete that does not happen keeps the tag bound";
    {
        norva::TransactionGuard transacao(sessao);
        AntenaRFIDRecepcao::LiberaTagItem(item->idItemLoteDevolucao);
        transacao.commit();
    }
    EXPECT_EQ(loteDaTag(kTag1), QStringLiteral("livre"));
    // Releasing clears the lot in the tag's row but does not delete the row, so the tag can be
    // bound again.
    EXPECT_EQ(
        db->scalar(QStringLiteral("select count(*) from norva_pcp.tag_rfid where rfid = '%1'").arg(kTag1)),
        QStringLiteral("1"))
        << "the registry keeps the tag";
}

// Sends tags through each fault of the table over a reception that stays open, registering one box
// after each. A box goes in exactly when a complete tag arrived; at the end the registry is
// compared with what was really sent.
TEST_F(AntenaRFIDRecepcaoTest, EveryFaultOfTheAntennaBindsABoxOnlyToACompleteTagSentAndEachTagOnce) {
    using Fault = RfidAntennaSimulator::Fault;
    // Builds 24-character tags by padding n to four digits: tag(7) ends in 0007. None of them is
    // among the demo's tags, so the final queries can tell them apart.
    const auto tag = [](int n) {
        return QStringLiteral("E2801170000002000000%1").arg(n, 4, 10, QLatin1Char('0'));
    };
    // The message shown when the connection is lost. The cases that expect it are also the ones in
    // which the loop waits for the antenna to connect again.
    const QStringList desconectada{
        QStringLiteral("Atenção!\nSocket desconectado\nAntena RFID ANTENA RECEPÇÃO (127.0.0.1:%1)")
            .arg(simulador.port())};
    // The last case repeats the first, to show that the faults in between leave the antenna
    // working. A refused case also needs the tag before it to have been used up, or the box would
    // take that one.
    const struct {
        const char* nome;
        Fault modo;
        QString enviada;
        QString vinculada; // empty: the box is refused, no complete tag was read
        QStringList mensagens;
    } casos[] = {
        {"whole", Fault::None, tag(1), tag(1), {}},
        {"in two packets", Fault::Split, tag(2), tag(2), {}},
        {"cut by a half-close", Fault::HalfClose, tag(3), {}, desconectada},
        {"after two others in one packet", Fault::Burst, tag(4), tag(4), {}},
        {"with a NUL inside", Fault::Nul, tag(5), {}, {}},
        {"64 KiB of characters", Fault::Huge, tag(6), {}, {}},
        {"padded with blanks", Fault::Padding, tag(7), tag(7), {}},
        {"cut by a dropped connection", Fault::Drop, tag(8), {}, desconectada},
        {"whole again", Fault::None, tag(9), tag(9), {}},
    };
    // Complete tags the antenna sent: the bursts' other two as well.
    QStringList completas;
    int enviadas = 0;
    QObject::connect(&simulador, &RfidAntennaSimulator::tagRead, [&] { ++enviadas; });
    int vinculos = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Both ends must agree that they are connected. After a case that broke the connection,
        // this holds the next reading back until the new one is up.
        ASSERT_TRUE(aguarda([&] {
            return simulador.clientCount() == 1 && antena->socket.state() == QAbstractSocket::ConnectedState;
        }));
        dialogs->clear();
        // The two counts are taken before the reading, so the waits below react to this case's
        // events and not to earlier ones.
        const int ligacoes = int(identificacoes.size());
        const int antes = enviadas;
        simulador.setFault(caso.modo);
        simulador.read(caso.enviada);
        ASSERT_TRUE(aguarda([&] { return enviadas > antes; }));
        if (!caso.vinculada.isEmpty())
            completas << caso.vinculada;
        // A burst carries two more tags, made by adding 1 and 2 to the requested one: for tag(4)
        // they end in 00041 and 00042. They are complete, so the registry may hold them, but the
        // box takes the last one read, tag(4).
        if (caso.modo == Fault::Burst)
            completas << caso.enviada + u'1' << caso.enviada + u'2';
        // A new introduction text proves that the antenna connected again after the loss. In the
        // other cases nothing announces that the bytes have arrived, so a fixed time is given.
        if (caso.mensagens == desconectada)
            EXPECT_TRUE(aguarda([&] { return identificacoes.size() > ligacoes; })) << "connected again";
        else
            deixaChegar();

        const QString recusa = registra(caixa(QString()));
        if (caso.vinculada.isEmpty()) {
            EXPECT_EQ(recusa, kSemTag);
        } else {
            EXPECT_EQ(recusa, QString());
            // Lots that came from a returned item have id_item_lote_devolucao filled in, and the
            // highest of them is the newest, so the tag must point at the box of this round.
            EXPECT_EQ(loteDaTag(caso.vinculada),
                      db->scalar(QStringLiteral("select max(id_lote_entrada) from norva_pcp.lote_entrada "
                                                "where id_item_lote_devolucao is not null")))
                << "the box just registered";
            ++vinculos;
        }
        EXPECT_EQ(dialogs->texts(), caso.mensagens);
    }
    // Five of the nine cases bind a box, with two signals each, so 10 are expected here.
    EXPECT_EQ(sons, 2 * vinculos);
    // The device's promise: every tag bound is a complete tag it sent, bound to one box, one per box;
    // and the registry holds no fragment.
    const QString demo = QStringLiteral("'E28011606000020000000001', 'E28011606000020000000002', "
                                        "'E28011606000020000000003'");
    const QStringList registro =
        db->scalar(QStringLiteral("select string_agg(rfid, ',' order by rfid) from norva_pcp.tag_rfid "
                                  "where rfid not in (%1)")
                       .arg(demo))
            .split(u',', Qt::SkipEmptyParts);
    // A fragment, such as the part of a tag received before a cut, would show up here as a row
    // that is not in completas.
    for (const QString& rfid : registro)
        EXPECT_TRUE(completas.contains(rfid)) << rfid.toStdString();
    // The number of bound tags must equal the number of boxes accepted, so the burst's two extra
    // tags must not have been bound to anything.
    EXPECT_EQ(
        db->scalar(QStringLiteral("select count(*) from norva_pcp.tag_rfid where id_lote_entrada is not "
                                  "null and rfid not in (%1)")
                       .arg(demo)),
        QString::number(vinculos));
    // Looks from the other side, for a lot that holds more than one tag. Here the demo's own tags
    // are included.
    EXPECT_EQ(
        db->scalar(QStringLiteral("select count(*) from (select id_lote_entrada from norva_pcp.tag_rfid "
                                  "where id_lote_entrada is not null group by 1 having count(*) > 1) d")),
        QStringLiteral("0"));
}

TEST_F(AntenaRFIDRecepcaoTest, AnAntennaThatCannotBeReachedIsNamedWithItsAddress) {
    // A loopback port nobody serves.
    QTcpServer fechado;
    // Listening and closing again yields a port number that was free a moment ago, so a connection
    // to it is refused at once instead of running into a timeout.
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 semServico = fechado.serverPort();
    fechado.close();
    const QString recusada = QStringLiteral("Atenção!\nConexão é vigorosamente rejeitada\n");
    // The changes pile up on the same row. The first case uses the demo's description, the next
    // two remove or blank it, and the last has to write it back for its message to show it.
    // Without a usable description the address alone names the antenna. Port 70000 lies above
    // 65535, the highest TCP port.
    const struct {
        const char* nome;
        QString ajuste; // of antenna 1
        QString mensagem;
    } casos[] = {
        {"refused, with its description", QStringLiteral("porta = %1").arg(semServico),
         recusada + QStringLiteral("Antena RFID ANTENA RECEPÇÃO (127.0.0.1:%1)").arg(semServico)},
        {"refused, without a description", QStringLiteral("porta = %1, descricao = null").arg(semServico),
         recusada + QStringLiteral("Antena RFID 127.0.0.1:%1").arg(semServico)},
        {"refused, with a blank description", QStringLiteral("porta = %1, descricao = '  '").arg(semServico),
         recusada + QStringLiteral("Antena RFID 127.0.0.1:%1").arg(semServico)},
        {"a port no TCP connection can have", QStringLiteral("porta = 70000, descricao = 'ANTENA RECEPÇÃO'"),
         QStringLiteral("Atenção!\r\nErro : A porta 70000 não é uma porta TCP.\r\n"
                        "Antena RFID ANTENA RECEPÇÃO (127.0.0.1:70000)")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db->exec(
            QStringLiteral("update norva_pcp.antena_rfid set %1 where id_antena_rfid = 1").arg(caso.ajuste));
        dialogs->clear();
        abre(kItemBoletim);
        ASSERT_TRUE(aguarda([&] { return !dialogs->shown.isEmpty(); }));
        deixaChegar(); // and no second message
        EXPECT_EQ(dialogs->texts(), QStringList{caso.mensagem});
        EXPECT_EQ(dialogs->shown.front().icon, norva::Dialogs::Icon::Error);
        // An antenna that could not be reached on opening is reported once and not left trying,
        // unlike one lost after it had been connected.
        EXPECT_FALSE(antena->socket.active());
    }
}

// The reading is accepted while the tag is still free, and the other station takes it as the box
// is registered. The refusal must be the same whether the tag already had a row, which the other
// station updates, or had none, so that it inserts one.
TEST_F(AntenaRFIDRecepcaoTest, ATagAnotherStationBindsAtTheSameMomentCancelsTheItem) {
    const QString nova = QStringLiteral("E28011606000020000000099");
    const struct {
        const char* nome;
        QString tag;
        QString outraEstacao; // binds the tag to the demo's entry lot 1001
    } casos[] = {
        {"a free tag of the registry", kTag2,
         QStringLiteral("update norva_pcp.tag_rfid set id_lote_entrada = 1001 where rfid = '%1'").arg(kTag2)},
        {"a tag never seen", nova,
         QStringLiteral(
             "insert into norva_pcp.tag_rfid (codigo_empresa, rfid, identificacao, id_lote_entrada) "
             "values (1, '%1', 'TAG', 1001)")
             .arg(nova)},
    };
    ASSERT_TRUE(aguarda([&] { return simulador.clientCount() == 1; }));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        simulador.read(caso.tag);
        ASSERT_TRUE(aguarda([&] { return antena->UltimaTag == caso.tag; }));
        const QString antes = contagem();
        QString recusa;
        {
            // The other station lives just for this block, around the registration. The checks
            // start after it has ended and read what both sides left behind.
            norva::test::OtherStation outra(*db, caso.outraEstacao);
            recusa = registra(caixa(QString()));
        }
        EXPECT_EQ(recusa, QStringLiteral(
                              "Atenção!\r\nEste Tag já está cadastrado no sistema e encontra-se alocado.") +
                              kCancelada);
        EXPECT_EQ(contagem(), antes) << "the item is rolled back";
        // The other station's binding wins and remains; cancelling the item here must not undo it.
        EXPECT_EQ(loteDaTag(caso.tag), QStringLiteral("1001"));
        // For the tag never seen, both stations may want to insert it. There must still be a
        // single row for it.
        EXPECT_EQ(
            db->scalar(
                QStringLiteral("select count(*) from norva_pcp.tag_rfid where rfid = '%1'").arg(caso.tag)),
            QStringLiteral("1"));
        EXPECT_FALSE(norva::Database::find(norva::kDataBase)->inTransaction());
        EXPECT_EQ(sons, 0);
    }
}

// Goes through a loss after a good connection: the status texts of the retries, one error dialog,
// boxes refused while the antenna is away, and normal work once it is back on the same port.
TEST_F(AntenaRFIDRecepcaoTest, ADroppedAntennaIsConnectedAgainAndItsItemsWaitForIt) {
    QStringList situacoes;
    antena->situacao = [&situacoes](const QString& texto) { situacoes << texto; };
    ASSERT_TRUE(aguarda([&] {
        return simulador.clientCount() == 1 && antena->socket.state() == QAbstractSocket::ConnectedState;
    }));
    simulador.read(kTag1);
    ASSERT_TRUE(aguarda([&] { return antena->UltimaTag == kTag1; }));

    // The antenna goes away: its connection torn down, nothing listening where it was.
    simulador.stop();
    // Three texts are enough to see the loss and two attempts. More may arrive in the meantime, so
    // the comparison below takes just the first three.
    ASSERT_TRUE(aguarda([&] { return situacoes.size() >= 3; })) << situacoes.join(u'|').toStdString();
    const QString perda =
        QStringLiteral("Conexão com a antena RFID 127.0.0.1:%1 perdida.").arg(simulador.port());
    EXPECT_EQ(situacoes.mid(0, 3),
              (QStringList{perda, perda + QStringLiteral(" Reconectando (tentativa 1)..."),
                           perda + QStringLiteral(" Reconectando (tentativa 2)...")}));
    EXPECT_EQ(dialogs->texts(),
              QStringList{
                  QStringLiteral("Atenção!\nSocket desconectado\nAntena RFID ANTENA RECEPÇÃO (127.0.0.1:%1)")
                      .arg(simulador.port())})
        << "the loss's first error only, not each retry's";
    // Meanwhile its items are refused, even with a tag it read before.
    const QString antes = contagem();
    // kTag1 was read before the loss and never bound, yet it must not serve now: an item needs a
    // tag from an antenna that is connected.
    EXPECT_EQ(registra(caixa(QString())), kSemTag);
    EXPECT_EQ(contagem(), antes);
    EXPECT_EQ(sons, 0);

    // Back where it was: connected and introduced again, and its tags bind boxes again.
    QString erro;
    ASSERT_FALSE(simulador.start(erro).isEmpty()) << erro.toStdString();
    // The first introduction came from the connection made in SetUp, so the second one marks the
    // reconnection.
    ASSERT_TRUE(aguarda([&] { return identificacoes.size() == 2; }));
    EXPECT_EQ(situacoes.last(),
              QStringLiteral("Antena RFID 127.0.0.1:%1 conectada novamente.").arg(simulador.port()));
    // The return is announced by the status text; the count stays at the one dialog of the loss.
    EXPECT_EQ(dialogs->texts().size(), 1);
    simulador.read(kTag2);
    ASSERT_TRUE(aguarda([&] { return antena->UltimaTag == kTag2; }));
    EXPECT_EQ(registra(caixa(QString())), QString());
    EXPECT_NE(loteDaTag(kTag2), QStringLiteral("livre"));
}
