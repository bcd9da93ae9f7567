// Record layouts printed by the label generator: the print file, the ports and the spooler, and the
// operator's messages when a layout gives nothing or fails.
#include "CupsScheduler.h"
#include "LabelFixture.h"
#include "OperatorAtMessages.h"
#include "PrinterSimulator.h"
#include "labels/GeraEtiquetaTesteira.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using norva::test::CupsScheduler;
using norva::test::fileContents;
using norva::test::LabelFixture;
using norva::test::OperatorAtMessages;
using norva::test::PrinterSimulator;

namespace {

// Each test stores its layouts, builds a request with pedido, runs it through imprime and then
// compares the bytes that reached the port, or the messages caught by operador, with literal
// values. The fixture is rebuilt for each test, so layout 80, the message list and the temporary
// folder start fresh.
class ImpressaoRegistroTest : public LabelFixture {
protected:
    // The braces follow the member order of Field: type, content, format, size, dropsEmptySpace.
    // With type "V" the content is the name of a query column. The empty format is stored as null
    // by insertRecordLayout, and the default QVariant leaves the size null too.
    static Field coluna(const QString& nome, const QString& tipo = QStringLiteral("V")) {
        return {tipo, nome, {}, {}, 0};
    }
    // With type "C" the content itself is printed, so the query needs no column of that name.
    static Field constante(const QString& texto) { return {QStringLiteral("C"), texto, {}, {}, 0}; }

    // Layout 80: records X1 ("A", "B") and X2 ("C").
    void SetUp() override {
        // The base goes first because insertRecordLayout runs its statements on the session that
        // it sets up.
        LabelFixture::SetUp();
        operador.install();
        // The names differ in case on purpose: the query returns a, b and c, while the fields ask
        // for "A", "b" and "C". The expected "ABC" therefore also depends on column lookup
        // ignoring case.
        insertRecordLayout(80, QStringLiteral("select 'A' as a, 'B' as b, 'C' as c"),
                           {{1, 0, {coluna(QStringLiteral("A")), coluna(QStringLiteral("b"))}},
                            {2, 0, {coluna(QStringLiteral("C"))}}});
    }

    // The box number matters beyond the label: it is the value bound to a NUMERO_CAIXA parameter,
    // and the test of a layout without data expects RT0001 in its message.
    TEtiqueta pedido(double idLayout, const QString& porta) const {
        TEtiqueta etq;
        etq.imprimeTesteira = true;
        etq.qtdEtiquetas = 1;
        etq.idLayoutImpressao = idLayout;
        etq.portaImpressora = porta;
        etq.numeroCaixa = QStringLiteral("RT0001");
        return etq;
    }

    void imprime(const TEtiqueta& etq) {
        // The label is finished by generators that may still be working when CriarEtq returns, so
        // the wait must come before any check of files or messages. A timeout here fails the test
        // but leaves just this helper; the calling test carries on with its own checks.
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    }

    // The folder of the print files: the user's own.
    static QString pastaPrivada() {
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/NORVA");
    }

    OperatorAtMessages operador;
    QTemporaryDir pasta;
};

TEST_F(ImpressaoRegistroTest, ThePrintFileReachesEachKindOfPort) {
    CupsScheduler& cups = CupsScheduler::instance();
    PrinterSimulator rede;
    const QString arquivo = pasta.filePath(QStringLiteral("porta.prn"));
    // A null impressora marks the case whose port is a plain file, read back from arquivo. The
    // records "AB" and "C" are joined and closed by one line end, giving "ABC\r\n"; the generic
    // queue is expected to get the same text without the line end.
    const struct {
        QString porta;
        PrinterSimulator* impressora;
        QByteArray bytes;
    } casos[] = {
        {arquivo, nullptr, "ABC\r\n"},
        {rede.address(), &rede, "ABC\r\n"},
        {QStringLiteral("PRN"), &cups.defaultPrinter(), "ABC\r\n"},
        {QStringLiteral("TSPRN"), &cups.defaultPrinter(), "ABC\r\n"},
        {QStringLiteral("generic"), &cups.genericPrinter(), "ABC"},
    };
    for (const auto& caso : casos) {
        imprime(pedido(80, caso.porta));
        // The file can be read at once because imprime has already waited for the generators.
        EXPECT_EQ(caso.impressora ? caso.impressora->nextJob() : fileContents(arquivo), caso.bytes)
            << caso.porta.toStdString();
    }
    // The list is not cleared inside the loop, so this covers all the ports together.
    EXPECT_TRUE(operador.messages.isEmpty());
    // The print file does not stay behind.
    EXPECT_EQ(QDir(pastaPrivada()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList());
}

TEST_F(ImpressaoRegistroTest, PrintFilesAreTheUsersOwnAndNeverFollowAPlantedLink) {
    // Another user of the workstation plants a link where the print file of a box used to go.
    const QString compartilhada = QDir::tempPath() + QStringLiteral("/NORVA");
    QDir().mkpath(compartilhada);
    const QString link = compartilhada + QStringLiteral("/etiqueta_RT9999");
    const QString alvo = pasta.filePath(QStringLiteral("alvo"));
    // QFile::link fails when the name is already taken, so a link left by an interrupted run has
    // to go first.
    QFile::remove(link);
    // The target does not exist yet. Writing through the link would create it, which is what the
    // check on alvo after printing detects.
    ASSERT_TRUE(QFile::link(alvo, link));
    const QString porta = pasta.filePath(QStringLiteral("porta.prn"));
    TEtiqueta etq = pedido(80, porta);
    etq.numeroCaixa = QStringLiteral("RT9999");
    imprime(etq);
    // Removed before the checks, so that a failing expectation does not leave the link in the
    // shared temporary folder.
    QFile::remove(link);
    EXPECT_EQ(fileContents(porta), QByteArray("ABC\r\n"));
    EXPECT_FALSE(QFile::exists(alvo));
    // In QFileDevice::Permissions the mask 0x0077 covers the group bits (0x0070) and the bits for
    // others (0x0007). An empty result means that the owner alone has access to the folder.
    EXPECT_EQ(QFile::permissions(pastaPrivada()) & 0x0077, QFileDevice::Permissions());
}

TEST_F(ImpressaoRegistroTest, TheSpoolerGetsThePrintFileLineByLine) {
    CupsScheduler& cups = CupsScheduler::instance();
    // The port stays empty because usaSpoolImpressora selects the route. Unlike a direct port,
    // which gets "ABC\r\n", the spooler job has a line end after each record.
    TEtiqueta etq = pedido(80, QString());
    etq.usaSpoolImpressora = true;
    imprime(etq);
    EXPECT_EQ(cups.defaultPrinter().nextJob(), QByteArray("AB\r\nC\r\n"));
}

TEST_F(ImpressaoRegistroTest, PrintFilesAreInTheWorkstationsCodePageAndUnicodePrintsInUtf8) {
    insertRecordLayout(81, QStringLiteral("select '4100E700E3006F00' as nome"),
                       {{1, 0, {constante(QStringLiteral("Peças €"))}}});
    // Type "U" reads the column as hexadecimal text and prints it as UTF-8: E700 and E300 in the
    // query come out as C3 A7 and C3 A3 in the job. Layout 81 returns the same column but prints a
    // constant, which stays in the single-byte code page.
    insertRecordLayout(82, QStringLiteral("select '4100E700E3006F00' as nome"),
                       {{1, 0, {constante(QStringLiteral("X"))}},
                        {2, 0, {coluna(QStringLiteral("NOME"), QStringLiteral("U"))}}});
    PrinterSimulator rede;
    imprime(pedido(81, rede.address()));
    // The literal is split after \xE7 because the "a" that follows is a hexadecimal digit and
    // would be read as part of the escape. In the code page each of these characters takes one
    // byte: E7 for ç and 80 for €.
    EXPECT_EQ(rede.nextJob(), QByteArray("Pe\xE7"
                                         "as \x80\r\n"));
    imprime(pedido(82, rede.address()));
    EXPECT_EQ(rede.nextJob(), QByteArray("XA\xC3\xA7\xC3\xA3o\r\n"));
}

TEST_F(ImpressaoRegistroTest, RecordParametersBindTheValidityDateWithoutItsTime) {
    insertRecordLayout(
        83,
        QStringLiteral("select to_char(:DATA_VALIDADE::timestamp, 'DD/MM/YYYY HH24:MI') as v, "
                       ":PESO::numeric as peso"),
        {{1,
          0,
          {coluna(QStringLiteral("V")),
           constante(QStringLiteral(" ")),
           {QStringLiteral("V"), QStringLiteral("PESO"), QStringLiteral("FM990D000"), {}, 0}}}});
    const QString arquivo = pasta.filePath(QStringLiteral("porta.prn"));
    TEtiqueta etq = pedido(83, arquivo);
    // The time is set to 15:30 so that dropping it shows: the layout prints hours and minutes, and
    // 00:00 is expected. The weight 12.5 is bound to PESO and formatted with FM990D000, giving
    // "12,500" with three decimals, no padding and a decimal comma.
    etq.dataValidade = QDateTime(QDate(2024, 3, 5), QTime(15, 30));
    etq.pesoLiquido = 12.5;
    imprime(etq);
    EXPECT_EQ(fileContents(arquivo), QByteArray("05/03/2024 00:00 12,500\r\n"));
}

TEST_F(ImpressaoRegistroTest, ALayoutWithoutDataIsNotPrintedAndListsItsParameters) {
    insertRecordLayout(84,
                       QStringLiteral("select 'A' as a where :ID_LOTE_ENTRADA = 5 and :numero_caixa = 'z'"),
                       {{1, 0, {coluna(QStringLiteral("A"))}}});
    const QString arquivo = pasta.filePath(QStringLiteral("porta.prn"));
    TEtiqueta etq = pedido(84, arquivo);
    // The query wants lot 5, so 6 makes its condition false and it returns no row. The box number
    // would not match 'z' either.
    etq.idLoteEntrada = 6;
    imprime(etq);
    // A fatal check, because the lines below index the first message. The text lists the
    // parameters in the order and spelling of the query, separated by carriage returns, with their
    // count at the end.
    ASSERT_EQ(operador.messages.size(), 1);
    EXPECT_EQ(operador.messages[0].text,
              QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (84) ! Parametros: "
                             "ID_LOTE_ENTRADA = 6\rnumero_caixa = RT0001\rTotal parametros: 2"));
    EXPECT_EQ(operador.messages[0].fontSize, 20);
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(ImpressaoRegistroTest, FailuresShowTheirMessages) {
    // The final 0 stores the layout as inactive. It is expected to give two messages in order: the
    // notice that it is inactive, then the general print error ending in "Operation aborted".
    insertRecordLayout(85, QStringLiteral("select 1 as a"), {{1, 0, {coluna(QStringLiteral("A"))}}}, 0);
    // The layout is active and its query runs, but no column is called NADA, so the failure comes
    // from looking up the field.
    insertRecordLayout(86, QStringLiteral("select 1 as a"), {{1, 0, {coluna(QStringLiteral("NADA"))}}});
    const struct {
        double layout;
        QString porta;
        QList<OperatorAtMessages::Message> mensagens;
    } casos[] = {
        {85,
         pasta.filePath(QStringLiteral("p")),
         {{QStringLiteral("O Layout Informado(85) encontra-se inativo! Por favor, verifique!"), 20, true},
          {QStringLiteral(
               "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r85 - REGISTROS 85!\r\r"
               "Operation aborted"),
           9, true}}},
        {86,
         pasta.filePath(QStringLiteral("p")),
         {{QStringLiteral(
               "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r86 - REGISTROS 86!\r\r"
               "Field 'NADA' not found"),
           9, true}}},
        {80,
         QStringLiteral("/nao/existe/p"),
         {{QStringLiteral("Problemas ao abrir a porta /nao/existe/p da impressora !"), 9, true}}},
    };
    for (const auto& caso : casos) {
        operador.messages.clear();
        imprime(pedido(caso.layout, caso.porta));
        // Fatal so that the loop below cannot index past the end of a shorter list. It ends the
        // whole test, so later cases are not tried.
        ASSERT_EQ(operador.messages.size(), caso.mensagens.size()) << caso.layout;
        for (qsizetype i = 0; i < caso.mensagens.size(); ++i) {
            EXPECT_EQ(operador.messages[i].text, caso.mensagens[i].text);
            EXPECT_EQ(operador.messages[i].fontSize, caso.mensagens[i].fontSize);
            EXPECT_EQ(operador.messages[i].errorSound, caso.mensagens[i].errorSound);
        }
    }
}

} // namespace
