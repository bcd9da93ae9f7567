// The label generator: one run per request on its own thread, its labels, box numbers, second
// copies, messages and the printer lock.
#include "labels/GeraEtiquetaTesteira.h"

#include "CupsScheduler.h"
#include "LabelFixture.h"
#include "OperatorAtMessages.h"
#include "PrinterSimulator.h"
#include "platform/database/Query.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <sys/stat.h>

using namespace std::chrono_literals;
using norva::test::CupsScheduler;
using norva::test::fileContents;
using norva::test::LabelFixture;
using norva::test::OperatorAtMessages;
using norva::test::PrinterSimulator;

namespace {

// Template layout 50 prints the box number it is given.
constexpr double kLayoutCaixa = 50;
const QString kSqlCaixa = QStringLiteral("select :NUMERO_CAIXA::text as caixa");

// A generator runs on its own thread: CriarEtq starts it and returns, and AguardaGeradores tells
// when it has ended. The checks therefore come after imprime, which does both. The operator is
// simulated: a message stays open while mayClose, if set, answers false, and the generator that
// showed it waits meanwhile. impressora.receivedJobs gives the jobs since the previous call, so
// one test can check several runs in turn.
class GeraEtiquetaTesteiraTest : public LabelFixture {
protected:
    void SetUp() override {
        LabelFixture::SetUp();
        operador.install();
        insertTemplateLayout(kLayoutCaixa, kSqlCaixa, {QStringLiteral("C=<<CAIXA>>"), {}, {}});
    }

    // Starts a generator and waits until every generator has ended.
    void imprime(const TEtiqueta& etq, bool interna = false) {
        TGeraEtiquetaTesteira::CriarEtq(etq, interna);
        // Waits for all generators, including those started by a message's mayClose. The ASSERT
        // leaves just this helper on a timeout, and the test's body goes on to its checks.
        ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    }

    // Returns the id of the line it inserts, read as the highest one, which holds as long as
    // nothing else inserts lines in between. A null codigoFabrica gives a line without a factory
    // code.
    double novaLinhaProducao(const QVariant& codigoFabrica) {
        exec(
            QStringLiteral("insert into norva_pcp.linha_producao (codigo_empresa, descricao, codigo_fabrica) "
                           "values (1, 'LINHA DE TESTE', :fabrica)"),
            {{QStringLiteral("fabrica"), codigoFabrica}});
        return value(QStringLiteral("select max(id_linha_producao) from norva_pcp.linha_producao"))
            .toDouble();
    }

    OperatorAtMessages operador;
    PrinterSimulator impressora;
    QTemporaryDir pasta;
};

// A screen that writes down what the generator tells it, in order.
class TelaGravada : public TTelaEtiqueta {
public:
    QStringList passos;
    bool temConfirmacao = false;

    void MostraStatus(const QString& texto) override { passos.append(QStringLiteral("status ") + texto); }
    void IniciaProgresso(int total) override { passos.append(QStringLiteral("progresso 0/%1").arg(total)); }
    void AvancaProgresso() override { passos.append(QStringLiteral("avanca")); }
    void AtualizaConsultas() override { passos.append(QStringLiteral("consultas")); }
    bool MostraConfirmacao() override {
        passos.append(QStringLiteral("confirma"));
        return temConfirmacao;
    }
    void OcultaConfirmacao() override { passos.append(QStringLiteral("oculta")); }
};

// Zero counts as one label, but the first status still shows the requested number, 1 de 0, while
// the progress total and the closing status say 1. The order matters too: the queries are
// refreshed after the last status, and the confirmation comes last, hidden again only if the
// screen said it has one.
TEST_F(GeraEtiquetaTesteiraTest, AQuantityOfZeroPrintsOneLabelAndReportsProgress) {
    const struct {
        bool temConfirmacao;
        QStringList fim;
    } casos[] = {
        {false, {QStringLiteral("confirma")}},
        {true, {QStringLiteral("confirma"), QStringLiteral("oculta")}},
    };
    for (const auto& caso : casos) {
        TelaGravada tela;
        tela.temConfirmacao = caso.temConfirmacao;
        TEtiqueta etq = singleLabelRequest(kLayoutCaixa, impressora.address());
        etq.qtdEtiquetas = 0;
        etq.Tela = &tela;
        imprime(etq);
        EXPECT_EQ(tela.passos,
                  QStringList({QStringLiteral("status Etiquetas : 1 de 0"), QStringLiteral("progresso 0/1"),
                               QStringLiteral("avanca"), QStringLiteral("status Etiquetas Impressas: 1 de 1"),
                               QStringLiteral("consultas")}) +
                      caso.fim);
        EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{"C=ISENTO\r\n"});
    }
    EXPECT_TRUE(operador.messages.isEmpty());
}

TEST_F(GeraEtiquetaTesteiraTest, MessagesGoToTheRequestsScreenAndStopWhenItIsGone) {
    // A screen with messages of its own shows them itself.
    struct TelaComMensagens : TTelaEtiqueta {
        QStringList mensagens;
        void Mensagem(const QString& texto, int, bool) override { mensagens.append(texto); }
    };
    TelaComMensagens tela;
    TEtiqueta etq = singleLabelRequest(404, impressora.address());
    etq.Tela = &tela;
    imprime(etq);
    EXPECT_EQ(tela.mensagens,
              QStringList{QStringLiteral("Verifique a existência do Layout Informado(404)!")});
    EXPECT_TRUE(operador.messages.isEmpty());

    // A screen closed before the generator reached it is left alone; its messages still reach the
    // operator.
    auto* fechada = new TelaGravada;
    etq.Tela = fechada;
    // The request still refers to the screen and nothing here resets it, so the generator has to
    // find out by itself that the screen is gone before calling it.
    delete fechada;
    imprime(etq);
    EXPECT_EQ(operador.texts(),
              QStringList{QStringLiteral("Verifique a existência do Layout Informado(404)!")});
}

TEST_F(GeraEtiquetaTesteiraTest, UnsetDatesAndEmptyTextsBindAsNullInEveryLayoutKind) {
    // A request starts without dates or texts; the layouts were written for a server that reads an
    // empty text as null.
    const QString sql = QStringLiteral(
        "select coalesce(to_char(:DATA_PRODUCAO::timestamp, 'DD/MM/YYYY'), '-') || "
        "coalesce(to_char(:DATA_IMPRESSA::timestamp, 'DD/MM/YYYY'), '-') || "
        "coalesce(to_char(:DATA_VALIDADE::timestamp, 'DD/MM/YYYY'), '-') as datas, "
        "coalesce(:CODIGO_PRODUTO, 'sem produto') as produto, coalesce(:MAQUINA::bigint, 0) as maquina");
    // The template prints the dates without separators, so --- stands for three null dates. An
    // empty text bound as such would fail the cast to timestamp, and would print in place of sem
    // produto, because coalesce passes over null only.
    insertTemplateLayout(54,
                         sql + QStringLiteral(", coalesce(to_char(:DATA::timestamp, 'DD/MM'), '-') as dia"),
                         {QStringLiteral("<<DATAS>>|<<PRODUTO>>|<<MAQUINA>>|<<DIA>>"), {}, {}});
    // The same query through a record layout, where V prints the named column and C prints its own
    // text: one line with the dates, a bar and the product.
    insertRecordLayout(55, sql,
                       {{1,
                         0,
                         {{QStringLiteral("V"), QStringLiteral("DATAS"), {}, {}, 0},
                          {QStringLiteral("C"), QStringLiteral("|"), {}, {}, 0},
                          {QStringLiteral("V"), QStringLiteral("PRODUTO"), {}, {}, 0}}}});
    TEtiqueta modelo = singleLabelRequest(54, impressora.address());
    imprime(modelo);
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{"---|sem produto|0|-\r\n"});
    imprime(singleLabelRequest(55, impressora.address()));
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{"---|sem produto\r\n"});
    EXPECT_EQ(operador.texts(), QStringList());
}

TEST_F(GeraEtiquetaTesteiraTest, AfterEachLabelTheScreensQueriesAreReopened) {
    // A temporary table is visible to its own session only, so the screen's queries have to be
    // reopened on the connection that exec uses.
    exec(QStringLiteral("create temp table saldo_tela (codigo_produto text, ordem int)"));
    exec(QStringLiteral("insert into saldo_tela values ('A', 1), ('B', 2), ('C', 3)"));
    TTelaEtiqueta tela;
    norva::Query rastreabilidade, saldo, pallet;
    rastreabilidade.setSql(QStringLiteral("select count(*) as n from saldo_tela"));
    saldo.setSql(QStringLiteral("select codigo_produto from saldo_tela order by ordem"));
    pallet.setSql(QStringLiteral("select 1 from saldo_tela"));
    rastreabilidade.open();
    saldo.open();
    saldo.next(); // on product B
    tela.Q_Rastreabilidade = &rastreabilidade;
    tela.Q_SaldoProducao = &saldo;
    // A new row appears before B; the balance stays on B, the traceability sees the new row.
    exec(QStringLiteral("insert into saldo_tela values ('Z', 0)"));
    TEtiqueta etq = singleLabelRequest(kLayoutCaixa, impressora.address());
    etq.Tela = &tela;
    imprime(etq);
    EXPECT_EQ(rastreabilidade.asString(QStringLiteral("n")), QStringLiteral("4"));
    // Z sorts first, so B moves from the second row to the third: the place is found again by
    // product code, not by row number.
    EXPECT_EQ(saldo.asString(QStringLiteral("codigo_produto")), QStringLiteral("B"));
    EXPECT_TRUE(operador.messages.isEmpty());

    // A pallet lookup that no longer opens is the operator's to know; an empty balance is closed.
    exec(QStringLiteral("delete from saldo_tela"));
    // Under the new name the table is still there for saldo, while the pallet query, which uses
    // the old name, can no longer be opened.
    exec(QStringLiteral("alter table saldo_tela rename to saldo_tela_antiga"));
    pallet.setSql(QStringLiteral("select 1 from saldo_tela"));
    saldo.setSql(QStringLiteral("select codigo_produto from saldo_tela_antiga"));
    tela.Q_BuscaPallet = &pallet;
    // This query uses the old name as well; left in place it would fail too and blur which message
    // belongs to the pallet.
    tela.Q_Rastreabilidade = nullptr;
    imprime(etq);
    EXPECT_EQ(operador.texts(), QStringList{QStringLiteral("Problemas com a impressão da Etiqueta Pallet!")});
    ASSERT_EQ(operador.messages.size(), 1);
    EXPECT_EQ(operador.messages[0].fontSize, 20);
    EXPECT_TRUE(operador.messages[0].errorSound);
    EXPECT_FALSE(saldo.isOpen());
}

// The word is recognised without regard to case and printed as written. It holds for all labels of
// the request, whereas a real number belongs to the first label alone and the next ones draw from
// the sequence.
TEST_F(GeraEtiquetaTesteiraTest, IsentoInAnyCaseKeepsEveryLabelWithoutABoxNumber) {
    TEtiqueta etq = singleLabelRequest(kLayoutCaixa, impressora.address());
    etq.numeroCaixa = QStringLiteral("isento");
    etq.qtdEtiquetas = 3;
    imprime(etq);
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>(3, "C=isento\r\n"));
}

TEST_F(GeraEtiquetaTesteiraTest, TheGivenBoxNumberIsTheFirstLabelsAndTheNextOnesAreGenerated) {
    // After setval the next value is 1234. The start is set by hand because PostgreSQL does not
    // roll sequences back.
    db->exec(QStringLiteral("select setval('norva_pcp.sq_numero_caixa', 1233)"));
    TEtiqueta etq = singleLabelRequest(kLayoutCaixa, impressora.address());
    etq.numeroCaixa = QStringLiteral("00010001");
    etq.qtdEtiquetas = 2;
    etq.idLinhaProducao = novaLinhaProducao(7);
    imprime(etq);
    EXPECT_EQ(impressora.receivedJobs(), (QList<QByteArray>{"C=00010001\r\n", "C=00001234\r\n"}));
}

// The sequence gives 1234 in each case. Without a mask it is padded to eight digits, and with
// imprimeEmpresa the line's factory code follows in three, 00001234007; if the line has no code,
// the number stays empty. Digits fill the mask from the right and surplus ones go before its first
// place, so 0-0 gives 123-4. Quoted text is copied, a backslash is printed like other text, and
// the mask's point and comma come out as decimal comma and thousands point.
TEST_F(GeraEtiquetaTesteiraTest, BoxNumbersFollowTheCompanysFormatAndFactoryCode) {
    const struct {
        // False leaves the company without a parameter row. The formato and imprimeEmpresa of that
        // case are then not stored, and the number falls back to eight digits without the factory
        // code.
        bool comParametros;
        QVariant formato;
        int imprimeEmpresa;
        QVariant codigoFabrica;
        QByteArray etiqueta;
    } casos[] = {
        {true, QVariant(), 1, 7, "C=00001234007\r\n"},
        {true, QStringLiteral("000000"), 0, 7, "C=001234\r\n"},
        {true, QVariant(), 1, QVariant(), "C=\r\n"},
        {false, QStringLiteral("000000"), 1, 7, "C=00001234\r\n"},
        {true, QStringLiteral("000-0000"), 0, 7, "C=000-1234\r\n"},
        {true, QStringLiteral("0-0"), 0, 7, "C=123-4\r\n"},
        {true, QStringLiteral("\"CX\"00000000"), 0, 7, "C=CX00001234\r\n"},
        {true, QStringLiteral("'L'#####"), 0, 7, "C=L1234\r\n"},
        {true, QStringLiteral("\\#000000"), 0, 7, "C=\\001234\r\n"},
        {true, QStringLiteral("00000000.00"), 0, 7, "C=00001234,00\r\n"},
        {true, QStringLiteral("#,##0"), 0, 7, "C=1.234\r\n"},
    };
    for (const auto& caso : casos) {
        db->exec(QStringLiteral("select setval('norva_pcp.sq_numero_caixa', 1233)"));
        exec(QStringLiteral("delete from norva_pcp.parametro_numero_etiqueta"));
        if (caso.comParametros)
            exec(QStringLiteral("insert into norva_pcp.parametro_numero_etiqueta (codigo_empresa, "
                                "formato_numero_caixa, imprime_empresa) values (1, :formato, :imprime)"),
                 {{QStringLiteral("formato"), caso.formato},
                  {QStringLiteral("imprime"), caso.imprimeEmpresa}});
        TEtiqueta etq = singleLabelRequest(kLayoutCaixa, impressora.address());
        etq.numeroCaixa.clear();
        etq.idLinhaProducao = novaLinhaProducao(caso.codigoFabrica);
        imprime(etq);
        EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{caso.etiqueta});
        // The sequence value is used even when no number comes of it.
        EXPECT_EQ(value(QStringLiteral("select last_value from norva_pcp.sq_numero_caixa")),
                  QStringLiteral("1234"));
    }
}

// The quantity is data for the layout here: 50 gives one job that says 50x, not 50 jobs.
TEST_F(GeraEtiquetaTesteiraTest, AnInternalLabelRequestPrintsOnceWithTheQuantityForTheLayout) {
    // EMPRESA receives the product code of the request, 1001, whatever its name suggests; a layout
    // that reads it depends on this.
    insertTemplateLayout(
        51,
        QStringLiteral("select :QUANTIDADE_ETIQUETAS::int as qtd, :EMPRESA::text as produto, "
                       ":CODIGO_BARRA::text as barra, :LOTE_EXTRA::text as extra"),
        {QStringLiteral("<<QTD>>x <<PRODUTO>> <<BARRA>> <<EXTRA>>"), {}, {}});
    norva::Query adicionais;
    // Each row adds one parameter, its name from parametro and its value from valor, so a layout
    // can use names that the request has no field for.
    adicionais.setSql(QStringLiteral("select 'LOTE_EXTRA' as parametro, 'L-9' as valor"));
    adicionais.open();
    TEtiqueta etq = singleLabelRequest(51, impressora.address());
    etq.qtdEtiquetas = 50;
    etq.codigoProduto = QStringLiteral("1001");
    etq.codigoBarrasEtiquetaInterna = QStringLiteral("7890001");
    etq.Q_ParametrosAdicionais = &adicionais;
    // Not through imprime, which would wait for the generator before the query could be closed.
    // CriarEtq has to have read the additional rows by the time it returns.
    TGeraEtiquetaTesteira::CriarEtq(etq, true);
    // The screen goes on with its query as soon as the generator has started.
    adicionais.close();
    ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{"50x 1001 7890001 L-9\r\n"});
}

// The mark is taken back on failure, whether the port cannot be opened or the layout does not
// exist. The record in segunda_via is not: three runs leave three rows, the two failed ones
// included.
TEST_F(GeraEtiquetaTesteiraTest, ASecondCopyIsMarkedAndTheMarkIsUndoneWhenThePrintFails) {
    const struct {
        double layout;
        QString porta;
        QString segundaVia;
        QStringList mensagens;
    } casos[] = {
        {kLayoutCaixa, impressora.address(), QStringLiteral("1"), {}},
        {kLayoutCaixa,
         QStringLiteral("/nao/existe/zebra"),
         QStringLiteral("0"),
         {QStringLiteral("Problemas ao abrir conexão com a porta /nao/existe/zebra da impressora !")}},
        {404,
         impressora.address(),
         QStringLiteral("0"),
         {QStringLiteral("Verifique a existência do Layout Informado(404)!")}},
    };
    for (const auto& caso : casos) {
        operador.messages.clear();
        exec(
            QStringLiteral("update norva_pcp.lote_entrada set segunda_via = 0 where id_lote_entrada = 1001"));
        TEtiqueta etq = singleLabelRequest(caso.layout, caso.porta);
        etq.seta2ViaImpressa = true;
        etq.numeroCaixa = QStringLiteral("00010001");
        etq.idLoteEntrada = 1001;
        etq.idMotivoSegundaVia = 2;
        etq.nomeTerminal = QStringLiteral("BALANCA 3");
        imprime(etq);
        EXPECT_EQ(operador.texts(), caso.mensagens);
        EXPECT_EQ(value(QStringLiteral(
                      "select segunda_via from norva_pcp.lote_entrada where id_lote_entrada = 1001")),
                  caso.segundaVia);
    }
    EXPECT_EQ(
        value(QStringLiteral("select count(*) || ' ' || min(estacao) || ' ' || min(id_motivo_segunda_via) "
                             "from norva_pcp.segunda_via where id_lote_entrada = 1001")),
        QStringLiteral("3 BALANCA 3 2"));
}

TEST_F(GeraEtiquetaTesteiraTest, TheSecondaryLayoutPrintsOnlyAfterTheMainOne) {
    insertTemplateLayout(52, QStringLiteral("select 1 as x"), {QStringLiteral("SECUNDARIA"), {}, {}});
    insertTemplateLayout(53, QStringLiteral("select 1 as x"), {QString(), {}, {}});
    TEtiqueta etq = singleLabelRequest(kLayoutCaixa, impressora.address());
    etq.idLayoutImpressaoSecundaria = 52;
    imprime(etq);
    EXPECT_EQ(impressora.receivedJobs(), (QList<QByteArray>{"C=ISENTO\r\n", "SECUNDARIA\r\n"}));

    // The secondary layout 52 is still set and would print; no job at all shows that the main
    // one's failure stops it.
    etq.idLayoutImpressao = 53;
    imprime(etq);
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>());
    ASSERT_EQ(operador.messages.size(), 1);
    EXPECT_EQ(operador.messages[0].text,
              QStringLiteral(
                  "O campo Código ZPL 203 dpi do Layout Etiqueta (53) está vazio. Por favor verifique."));
    EXPECT_EQ(operador.messages[0].fontSize, 20);
    EXPECT_TRUE(operador.messages[0].errorSound);
}

TEST_F(GeraEtiquetaTesteiraTest, AMissingLayoutEndsTheRun) {
    TEtiqueta etq = singleLabelRequest(404, impressora.address());
    etq.qtdEtiquetas = 3;
    imprime(etq);
    EXPECT_EQ(operador.texts(),
              QStringList{QStringLiteral("Verifique a existência do Layout Informado(404)!")});
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>());
}

// A holds the lock for as long as its message is open. C must get its job through in that time,
// since it goes to the spooler, and the arrival of that job is what lets the message close. B and
// D write to ports and have to wait; their files may exist only after A has let go.
TEST_F(GeraEtiquetaTesteiraTest, PortRequestsTakeTurnsWhileASpoolerRequestDoesNotWait) {
    CupsScheduler& cups = CupsScheduler::instance();
    insertRecordLayout(70, QStringLiteral("select 'spool' as x"),
                       {{1, 0, {{QStringLiteral("V"), QStringLiteral("X"), {}, {}, 0}}}});
    const QString arquivoB = pasta.filePath(QStringLiteral("b.prn"));
    TEtiqueta c = singleLabelRequest(70, QString());
    c.usaSpoolImpressora = true;
    QByteArray trabalhoC;
    bool bIniciada = false;
    // Starts as true, the failing value, so the test cannot pass unless mayClose has really
    // looked.
    bool bImpressaEnquantoAEsperava = true;
    // D uses the spooler for its print files, but its template label goes to a port all the same.
    const QString arquivoD = pasta.filePath(QStringLiteral("d.prn"));
    TEtiqueta d = singleLabelRequest(kLayoutCaixa, arquivoD);
    d.usaSpoolImpressora = true;
    bool dImpressaEnquantoAEsperava = true;
    // A holds the printer lock while its failure message is open: B (port), C (spooler) and D start then.
    operador.mayClose = [&] {
        if (!bIniciada) {
            TGeraEtiquetaTesteira::CriarEtq(singleLabelRequest(kLayoutCaixa, arquivoB), false);
            TGeraEtiquetaTesteira::CriarEtq(c, false);
            TGeraEtiquetaTesteira::CriarEtq(d, false);
            bIniciada = true;
        }
        if (!cups.defaultPrinter().takeArrivedJob(trabalhoC))
            return false;
        // Give D the time to reach its port.
        QThread::msleep(300);
        bImpressaEnquantoAEsperava = QFile::exists(arquivoB);
        dImpressaEnquantoAEsperava = QFile::exists(arquivoD);
        return true;
    };
    // The port cannot be opened, so A fails with the lock in its hands. imprime returns after B, C
    // and D have ended as well.
    imprime(singleLabelRequest(kLayoutCaixa, QStringLiteral("/nao/existe/a")));

    EXPECT_EQ(trabalhoC, QByteArray("spool\r\n"));
    EXPECT_FALSE(bImpressaEnquantoAEsperava);
    EXPECT_FALSE(dImpressaEnquantoAEsperava);
    EXPECT_EQ(fileContents(arquivoB), QByteArray("C=ISENTO\r\n"));
    EXPECT_EQ(fileContents(arquivoD), QByteArray("C=ISENTO\r\n"));
}

// Waiting for the generator from inside mayClose is a circle: the generator waits for the answer,
// and the answer waits for EncerraGeradores. The time limit breaks it, the call returns false, and
// the message can close.
TEST_F(GeraEtiquetaTesteiraTest, TeardownDoesNotWaitLongerThanItsBoundForAGeneratorInAHandOver) {
    bool esperouDemais = true;
    bool encerrou = true;
    operador.mayClose = [&] {
        // The operator has not answered yet: the generator cannot end, and the wait gives up.
        encerrou = TGeraEtiquetaTesteira::EncerraGeradores(200ms);
        esperouDemais = false;
        return true;
    };
    TEtiqueta etq = singleLabelRequest(kLayoutCaixa, QStringLiteral("/nao/existe/a"));
    etq.qtdEtiquetas = 1000;
    imprime(etq);
    EXPECT_FALSE(esperouDemais);
    EXPECT_FALSE(encerrou);
    // Told to stop, it printed nothing more and showed nothing more.
    EXPECT_EQ(operador.messages.size(), 1);
}

} // namespace
