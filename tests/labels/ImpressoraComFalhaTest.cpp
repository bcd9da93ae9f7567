// A label printer that cannot print: before each job a network or serial printer is asked for its
// host status, and a fault, or no answer in time, refuses the label with the operator's message;
// nothing reaches the printer and nothing is recorded as printed. Driven through every fault mode of
// the printer simulator.
#include "LabelFixture.h"
#include "OperatorAtMessages.h"
#include "PrinterSimulator.h"
#include "labels/GeraEtiquetaTesteira.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using norva::test::LabelFixture;
using norva::test::OperatorAtMessages;
using norva::test::PrinterSimulator;

namespace {

// The statement that resets data_utilizacao in the fault test spells this id out as 70, so both
// must change together.
constexpr double kLayoutModelo = 70;   // template: "C=" + the box number
constexpr double kLayoutRegistro = 71; // record layout: the box number

// A screen that counts the labels it is told reached the printer and the confirmations it shows.
class TelaDeImpressao : public TTelaEtiqueta {
public:
    // One entry per label reported as sent, as resolution and program joined by a bar, for example
    // "203|00012345". A single string comparison then checks both.
    QStringList impressas;
    int confirmacoes = 0;

    void EtiquetaImpressa(const QString& programa, int dpi) override {
        impressas.append(QString::number(dpi) + u'|' + programa);
    }
    bool MostraConfirmacao() override {
        ++confirmacoes;
        return false;
    }
};

// Both layouts print the box number, so a test can tell from the bytes whether its label arrived.
// What is checked comes from four places: the simulator's jobs, the operator's messages, the calls
// counted by tela and the date of last use in the database. A refused label must leave its trace
// in the messages alone.
class ImpressoraComFalhaTest : public LabelFixture {
protected:
    void SetUp() override {
        LabelFixture::SetUp();
        operador.install();
        // The marker <<CAIXA>> is replaced by the query column caixa. Just the 203 dpi template is
        // filled, which fits the "203|" that the tests expect in tela.impressas.
        insertTemplateLayout(kLayoutModelo, QStringLiteral("select :NUMERO_CAIXA::text as caixa"),
                             {QStringLiteral("^XA^FO10,10^A0N,30,30^FDC=<<CAIXA>>^FS^XZ"), {}, {}});
        insertRecordLayout(kLayoutRegistro, QStringLiteral("select :NUMERO_CAIXA::text as caixa"),
                           {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA"), {}, {}, 0}}}});
    }

    void imprime(double layout, const QString& porta) {
        TEtiqueta etq = singleLabelRequest(layout, porta);
        etq.numeroCaixa = QStringLiteral("00012345");
        // The request holds a plain pointer to the fixture's screen. The wait below lets the
        // generators finish with it before the test reads its counters or the fixture is
        // destroyed.
        etq.Tela = &tela;
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    }

    // The layout's last use, recorded after each label sent.
    QString usoDoLayout(double layout) const {
        // A null date becomes the word 'nunca', so a layout that was not used can be compared as
        // text like any other value.
        return value(
            QStringLiteral("select coalesce(data_utilizacao::text, 'nunca') from norva_ven.layout_exp "
                           "where id_layout_exp = %1")
                .arg(layout));
    }

    // Flattens each message to size, text and an optional sound mark, such as "20|text|som". One
    // list comparison then checks number, order and all three properties.
    QStringList mensagens() const {
        QStringList lista;
        for (const auto& m : operador.messages)
            lista.append(QString::number(m.fontSize) + u'|' + m.text +
                         (m.errorSound ? QStringLiteral("|som") : QString()));
        return lista;
    }

    OperatorAtMessages operador;
    TelaDeImpressao tela;
};

TEST_F(ImpressoraComFalhaTest, EveryFaultModeRefusesTheLabelWithItsMessage) {
    const struct {
        QStringList modo;
        const char* mensagem; // %1 the printer's port; null: the label prints
    } casos[] = {
        {{QStringLiteral("ok")}, nullptr},
        {{QStringLiteral("paper-out")}, "A impressora %1 está sem etiquetas: nada foi impresso."},
        {{QStringLiteral("ribbon-out")}, "A impressora %1 está sem ribbon: nada foi impresso."},
        {{QStringLiteral("head-open")},
         "A impressora %1 está com a cabeça de impressão aberta: nada foi impresso."},
        {{QStringLiteral("paused")}, "A impressora %1 está em pausa: nada foi impresso."},
        {{QStringLiteral("buffer-full")}, "A impressora %1 está com a memória cheia: nada foi impresso."},
        {{QStringLiteral("no-answer")},
         "A impressora %1 não respondeu ao pedido de status: nada foi impresso. Verifique se está ligada e "
         "conectada."},
        // Later than the status may take: the same as no answer.
        {{QStringLiteral("slow"), QStringLiteral("--slow-ms"), QStringLiteral("4000")},
         "A impressora %1 não respondeu ao pedido de status: nada foi impresso. Verifique se está ligada e "
         "conectada."},
        // Slow but within it: the label prints.
        {{QStringLiteral("slow"), QStringLiteral("--slow-ms"), QStringLiteral("300")}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo.join(u' ').toStdString());
        // The messages and the screen outlive each turn of the loop, so they are reset here;
        // otherwise a label printed in one case would count against the next refusal.
        operador.messages.clear();
        tela.impressas.clear();
        tela.confirmacoes = 0;
        // The first case prints and records a date. Without this reset the refused cases after it
        // would find that date instead of 'nunca'.
        exec(QStringLiteral(
            "update norva_ven.layout_exp set data_utilizacao = null where id_layout_exp = 70"));
        // Each case gets its own simulator with its own address, which is why the expected message
        // is completed with the address at run time.
        PrinterSimulator impressora(QStringList{QStringLiteral("--fault")} + c.modo);
        imprime(kLayoutModelo, impressora.address());

        const QList<QByteArray> trabalhos = impressora.receivedJobs();
        // One request is expected whether the label prints or is refused, so a status query that
        // is repeated after silence would fail here.
        EXPECT_EQ(impressora.statusRequests(), 1);
        if (!c.mensagem) {
            EXPECT_EQ(mensagens(), QStringList());
            ASSERT_EQ(trabalhos.size(), 1);
            // The job carries a closing line end that the program handed to the screen does not
            // have.
            EXPECT_EQ(trabalhos[0], "^XA^FO10,10^A0N,30,30^FDC=00012345^FS^XZ\r\n");
            EXPECT_EQ(tela.impressas,
                      QStringList{QStringLiteral("203|^XA^FO10,10^A0N,30,30^FDC=00012345^FS^XZ")});
            EXPECT_EQ(tela.confirmacoes, 1);
            EXPECT_NE(usoDoLayout(kLayoutModelo), QStringLiteral("nunca"));
            continue;
        }
        // A template layout reports the fault in size 20 with the error sound. The same fault on a
        // record layout is expected in size 9, as the next test shows.
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("20|") +
                                           QString::fromUtf8(c.mensagem).arg(impressora.address()) +
                                           QStringLiteral("|som")});
        EXPECT_TRUE(trabalhos.isEmpty());
        EXPECT_TRUE(tela.impressas.isEmpty());
        EXPECT_EQ(tela.confirmacoes, 0);
        EXPECT_EQ(usoDoLayout(kLayoutModelo), QStringLiteral("nunca"));
    }
}

TEST_F(ImpressoraComFalhaTest, ARecordLayoutTakesItsPortFailurePath) {
    {
        // The working printer comes first to prove that the layout prints at all; otherwise an
        // empty job list in the second half could have another cause.
        PrinterSimulator pronta;
        imprime(kLayoutRegistro, pronta.address());
        EXPECT_EQ(pronta.receivedJobs(), QList<QByteArray>{"00012345\r\n"});
        EXPECT_EQ(tela.impressas, QStringList{QStringLiteral("203|00012345")});
        // Cleared so that the checks after the refusal describe the second label alone.
        tela.impressas.clear();
        tela.confirmacoes = 0;
    }
    PrinterSimulator impressora({QStringLiteral("--fault"), QStringLiteral("head-open")});
    imprime(kLayoutRegistro, impressora.address());
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("9|A impressora ") + impressora.address() +
                          QStringLiteral(" está com a cabeça de impressão aberta: nada foi impresso.|som")});
    EXPECT_TRUE(impressora.receivedJobs().isEmpty());
    EXPECT_TRUE(tela.impressas.isEmpty());
    EXPECT_EQ(tela.confirmacoes, 0);
}

TEST_F(ImpressoraComFalhaTest, ASerialPrinterIsAskedOnItsLineToo) {
    {
        PrinterSimulator impressora(
            {QStringLiteral("--serial"), QStringLiteral("--fault"), QStringLiteral("paused")});
        imprime(kLayoutModelo, impressora.address());
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("20|A impressora ") + impressora.address() +
                                           QStringLiteral(" está em pausa: nada foi impresso.|som")});
        QByteArray trabalho;
        // trabalho is there for the failure text: if a job did arrive, its bytes are shown.
        EXPECT_FALSE(impressora.takeArrivedJob(trabalho)) << trabalho.toStdString();
        EXPECT_EQ(impressora.statusRequests(), 1);
    }
    // The pause message from the first half is still in the list and would break the check for an
    // empty one.
    operador.messages.clear();
    PrinterSimulator impressora({QStringLiteral("--serial")});
    imprime(kLayoutModelo, impressora.address());
    EXPECT_EQ(mensagens(), QStringList());
    // On the serial line the job is compared without the line end that closes the same label on a
    // network port.
    EXPECT_EQ(impressora.nextJob(), "^XA^FO10,10^A0N,30,30^FDC=00012345^FS^XZ");
    // tela was not cleared after the paused printer, so a count of one also confirms that the
    // refused label was not reported.
    EXPECT_EQ(tela.impressas.size(), 1);
}

} // namespace
