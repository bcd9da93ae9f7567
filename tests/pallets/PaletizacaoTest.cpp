// The palletizing rules of the reception on the demo plant: which pallet takes the next box, opening
// and closing pallets, and the pallet label printed on the label printer simulator.
#include "pallets/Paletizacao.h"

#include "LabelFixture.h"
#include "OperatorAtMessages.h"
#include "PrinterSimulator.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "platform/core/EventGuard.h"

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using norva::test::LabelFixture;
using norva::test::OperatorAtMessages;
using norva::test::PrinterSimulator;

namespace {

// Returns entry 1 of the demo plant; product 1 (code 101) takes 4 boxes per pallet.
constexpr double kLote = 1;
// The inserts in pallet() and poeCaixas() write these same ids as literal 1s, so changing a
// constant here without them would put the rows and the calls on different products or entries.
constexpr double kProduto = 1;
constexpr double kAlmoxarifado = 1;

// Tests write pallets and boxes straight to the database to build a situation, then call the frame
// and check the rows, its list, its buttons, the operator dialogs and the printed jobs.
class PaletizacaoTest : public LabelFixture {
protected:
    void SetUp() override {
        LabelFixture::SetUp();
        operador.install();
        frame = std::make_unique<TPaletizacao>();
        setResolution(QStringLiteral("1"));
        // The demo's closed pallet 9010 of entry 1 stays out of the way of the pallets built here.
        exec(QStringLiteral("update norva_pcp.pallet set id_lote_devolucao = null where id_pallet = 9010"));
        frame->PrepararFrame(1, kProduto, 0, 1, kLote, QStringLiteral("R"));
        // EncerrarPalletAtual and EtiquetaPalletAtual take no printer argument and print to this
        // port; EncerraPalletCompleto and ImprimeEtiquetaPallet are given the address in the call.
        frame->porta_impressora = impressora.address();
    }

    void TearDown() override {
        // Destroyed here because a member would otherwise outlive the base tear-down and go only
        // with the fixture object.
        frame.reset();
        LabelFixture::TearDown();
    }

    // Rows inserted behind the frame's back show up in its list, and so in its buttons, only after
    // a reload.
    void atualiza() { frame->AtualizaGridPallet(kProduto, 0, 1, kLote); }
    // A pallet of product 1 for entry 1 in `situacao`, with `caixas` boxes on it.
    double pallet(const QString& situacao, int caixas) {
        exec(
            QStringLiteral("insert into norva_pcp.pallet (sequencial_produto, situacao, codigo_almoxarifado, "
                           "origem, id_lote_devolucao) values (1, :s, 1, 'R', 1)"),
            {{QStringLiteral("s"), situacao}});
        // The highest id is the pallet just inserted, as long as new ids come from a rising
        // sequence and nothing else inserts meanwhile.
        const double id = value(QStringLiteral("select max(id_pallet) from norva_pcp.pallet")).toDouble();
        poeCaixas(id, caixas);
        return id;
    }
    // A box is one lote_entrada row pointing at the pallet, so the fill is a row count: 3 boxes
    // plus 1 more make the 4 that fill product 1's pallet. Zero boxes leaves the pallet empty.
    void poeCaixas(double idPallet, int caixas) {
        for (int i = 0; i < caixas; ++i)
            exec(QStringLiteral("insert into norva_pcp.lote_entrada (sequencial_produto, peso, id_pallet) "
                                "values (1, 20, :p)"),
                 {{QStringLiteral("p"), idPallet}});
    }
    QString situacao(double idPallet) const {
        return value(
            QStringLiteral("select situacao from norva_pcp.pallet where id_pallet = %1").arg(idPallet));
    }
    // Labels are generated apart from the call that asks for them, so the jobs are read only after
    // the generators finish; reading at once could miss one. A call returns the jobs since the
    // previous call, which lets a test check that nothing more was printed.
    QList<QByteArray> etiquetas() {
        EXPECT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
        return impressora.receivedJobs();
    }

    OperatorAtMessages operador;
    PrinterSimulator impressora;
    // Held by pointer so that it is built in SetUp, after the base fixture is ready, and can be
    // dropped before the base is torn down.
    std::unique_ptr<TPaletizacao> frame;
};

TEST_F(PaletizacaoTest, ANewPalletIsAnOpenSingleProductReceptionPalletOfTheEntry) {
    // Reads the sequence without advancing it; nextval would use up the very id the new pallet is
    // expected to get.
    const double proximo = value(QStringLiteral("select last_value + 1 from norva_pcp.sq_pallet")).toDouble();
    const double id = frame->NovoPallet(kProduto, kAlmoxarifado, 0, kLote, QStringLiteral("R"));
    EXPECT_EQ(id, proximo);
    // One joined string checks the whole row. concat_ws leaves out nulls, which would shift the
    // fields, so the nullable ones are turned into 0; the last field is 0 when the pallet has no
    // chamber, destination, customer or sales order.
    EXPECT_EQ(
        value(QStringLiteral("select concat_ws('|', sequencial_produto, situacao, codigo_almoxarifado, tipo, "
                             "origem, id_lote_devolucao, coalesce(id_recepcao_produto, 0), "
                             "desmontar_automatico, nome_terminal, usuario_abertura, "
                             "tara_pallet + tara_rack + tara_strech + tara_cantoneira, "
                             "coalesce(id_camara, id_destino_abate, codigo_cliente, id_ordem_venda, 0)) "
                             "from norva_pcp.pallet where id_pallet = %1")
                  .arg(id)),
        QStringLiteral("1|I|1|N|R|1|0|0|ESTACAOTESTE|norva|0.000|0"));
}

TEST_F(PaletizacaoTest, ANewPalletInsideARegistrationGoesWithItsTransaction) {
    norva::Query q;
    q.database().startTransaction();
    const double id = frame->NovoPallet(kProduto, kAlmoxarifado, 0, kLote, QStringLiteral("R"));
    // NovoPallet joins the transaction already open and must not commit it, or the pallet would
    // survive a registration that fails.
    EXPECT_TRUE(q.database().inTransaction());
    q.database().rollback();
    // No row is left after the rollback, and a query without a row reads as an empty string.
    EXPECT_EQ(situacao(id), QString());
}

TEST_F(PaletizacaoTest, WithoutPalletsTheListIsEmptyAndTheFirstBoxOpensOne) {
    atualiza();
    EXPECT_TRUE(frame->Q_Pallet.isEmpty());
    EXPECT_FALSE(frame->botoes().encerrar);
    EXPECT_FALSE(frame->botoes().enderecar);
    EXPECT_FALSE(frame->botoes().etiqueta);

    const double proximo = value(QStringLiteral("select last_value + 1 from norva_pcp.sq_pallet")).toDouble();
    const double id = frame->RetornaPallet(kProduto, kAlmoxarifado, 0, kLote);
    EXPECT_EQ(id, proximo);
    EXPECT_EQ(situacao(id), QStringLiteral("I"));
    // With an open pallet present the same id comes back; a second pallet is not opened for the
    // next box.
    EXPECT_EQ(frame->RetornaPallet(kProduto, kAlmoxarifado, 0, kLote), id);

    atualiza();
    EXPECT_EQ(frame->Q_Pallet.recordCount(), 1);
    // The pallet has no boxes yet and closing is still enabled: the button follows the state, and
    // the refusal of an empty pallet comes from EncerrarPalletAtual.
    EXPECT_TRUE(frame->botoes().encerrar);
    EXPECT_TRUE(frame->botoes().enderecar);
    EXPECT_FALSE(frame->botoes().etiqueta);
}

TEST_F(PaletizacaoTest, TwoOpenPalletsTheHigherTakesTheBoxAndLeadsTheList) {
    const double fechado = pallet(QStringLiteral("C"), 4);
    const double primeiro = pallet(QStringLiteral("I"), 1);
    const double segundo = pallet(QStringLiteral("I"), 0);
    // The choice goes by id and not by fill: segundo is empty and wins over primeiro, which
    // already has a box.
    EXPECT_EQ(frame->RetornaPallet(kProduto, kAlmoxarifado, 0, kLote), segundo);
    atualiza();
    QList<double> ordem;
    for (frame->Q_Pallet.first(); !frame->Q_Pallet.eof(); frame->Q_Pallet.next())
        ordem.append(frame->Q_Pallet.asFloat(QStringLiteral("ID_PALLET")));
    EXPECT_EQ(ordem, (QList<double>{segundo, primeiro, fechado}));
}

TEST_F(PaletizacaoTest, AFullOpenPalletStillReceivesTheNextBox) {
    const double cheio = pallet(QStringLiteral("I"), 4);
    atualiza();
    // Capacity 4 less 4 boxes leaves 0, yet the pallet is still in state I, and the state is what
    // RetornaPallet goes by.
    EXPECT_EQ(frame->Q_Pallet.asFloat(QStringLiteral("RESTANTE")), 0);
    EXPECT_EQ(frame->RetornaPallet(kProduto, kAlmoxarifado, 0, kLote), cheio);
}

TEST_F(PaletizacaoTest, ARegisteredBoxThatFillsThePalletClosesItAndPrintsItsLabel) {
    const double id = pallet(QStringLiteral("I"), 3);
    // 3 of 4 boxes is not full. The frame is not reloaded by the test before this call or the
    // next, so the method reads the current count itself.
    EXPECT_FALSE(frame->EncerraPalletCompleto(kProduto, kLote, impressora.address()));
    EXPECT_EQ(situacao(id), QStringLiteral("I"));

    poeCaixas(id, 1);
    EXPECT_TRUE(frame->EncerraPalletCompleto(kProduto, kLote, impressora.address()));
    EXPECT_EQ(situacao(id), QStringLiteral("C"));
    const QList<QByteArray> jobs = etiquetas();
    ASSERT_EQ(jobs.size(), 1);
    const QString etiqueta = QString::fromUtf8(jobs.first());
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("^FDPALLET %1^FS").arg(id))) << etiqueta.toStdString();
    // The product code is padded to five digits, 101 becoming 00101.
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("^FD00101 - PICANHA BOVINA RESFRIADA^FS")));
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("Caixas: 4")));
    // The code is P and the pallet id padded to 14 digits, so 9014 would give P00000000009014. The
    // addressing screen takes the same P as the mark of a pallet label.
    EXPECT_TRUE(
        etiqueta.contains(QStringLiteral("^FDP%1^FS").arg(QString::number(id).rightJustified(14, u'0'))));
    // The list shows it closed: the label button is the one enabled.
    EXPECT_FALSE(frame->botoes().encerrar);
    EXPECT_TRUE(frame->botoes().etiqueta);
    // A closed full pallet is not closed again.
    EXPECT_FALSE(frame->EncerraPalletCompleto(kProduto, kLote, impressora.address()));
    EXPECT_TRUE(etiquetas().isEmpty());
}

TEST_F(PaletizacaoTest, WithoutCapacityThePalletIsNeverClosedByItselfButByHand) {
    exec(QStringLiteral(
        "update norva_ven.produto set quantidade_caixa_pallet = null where sequencial_produto = 1"));
    // Four boxes would fill this pallet at the usual capacity. With a null capacity the remainder
    // is null and not 0, so the full-pallet test does not match.
    const double id = pallet(QStringLiteral("I"), 4);
    EXPECT_FALSE(frame->EncerraPalletCompleto(kProduto, kLote, impressora.address()));
    EXPECT_TRUE(frame->Q_Pallet.isNull(QStringLiteral("CAPACIDADE")));
    EXPECT_TRUE(frame->Q_Pallet.isNull(QStringLiteral("RESTANTE")));
    EXPECT_EQ(situacao(id), QStringLiteral("I"));

    // The answer is queued first because the question is asked inside the call. The current pallet
    // is the one EncerraPalletCompleto loaded above.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    EXPECT_TRUE(frame->EncerrarPalletAtual());
    EXPECT_EQ(
        dialogs->texts(),
        QStringList{QStringLiteral("Deseja encerrar o Pallet: %1 e emitir a etiqueta do mesmo?").arg(id)});
    EXPECT_EQ(situacao(id), QStringLiteral("C"));
    EXPECT_EQ(etiquetas().size(), 1);
}

TEST_F(PaletizacaoTest, ClosingByHandRefusesAnEmptyPalletAndKeepsItOpenOnNo) {
    const double id = pallet(QStringLiteral("I"), 0);
    atualiza();
    // No answer is queued: an empty pallet is refused with a message before any question is put.
    EXPECT_THROW(frame->EncerrarPalletAtual(), norva::Abort);
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral(
                  "Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!")});
    poeCaixas(id, 2);
    atualiza();
    // Two of four boxes are enough to be asked, since closing by hand does not need a full pallet.
    dialogs->answers.enqueue(norva::Dialogs::No);
    EXPECT_FALSE(frame->EncerrarPalletAtual());
    EXPECT_EQ(situacao(id), QStringLiteral("I"));
    EXPECT_TRUE(etiquetas().isEmpty());
}

TEST_F(PaletizacaoTest, TheLabelKeyPrintsClosedPalletsOnly) {
    pallet(QStringLiteral("I"), 2);
    atualiza();
    EXPECT_THROW(frame->EtiquetaPalletAtual(), norva::Abort);
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral(
                  "Atenção! Somente é possível realizar a Impressão de Pallets Completos/Encerrados.")});
    EXPECT_TRUE(etiquetas().isEmpty());

    // SetUp detached pallet 9010 from the entry, so this closes only the pallet made above.
    exec(QStringLiteral("update norva_pcp.pallet set situacao = 'C' where id_lote_devolucao = 1"));
    atualiza();
    frame->EtiquetaPalletAtual();
    // Printing leaves the pallet as it was, so the same label can be printed again, one job for
    // each call.
    frame->EtiquetaPalletAtual();
    EXPECT_EQ(etiquetas().size(), 2);
}

TEST_F(PaletizacaoTest, AnInactiveOrMissingLayoutPrintsNothing) {
    const double id = pallet(QStringLiteral("C"), 4);
    // The cases add up: layout 3 is still inactive when the second one runs. There the parameter
    // is null, so the message has empty brackets.
    const struct {
        const char* sql;
        QString mensagem;
    } casos[] = {
        {"update norva_ven.layout_exp set ativo = 0 where id_layout_exp = 3",
         QStringLiteral("O Layout (3) encontra-se inativo! Por favor, verifique! ")},
        {"update norva_pcp.parametros set layout_pallet_homogeneo = null",
         QStringLiteral("O Layout () encontra-se inativo! Por favor, verifique! ")},
    };
    for (const auto& caso : casos) {
        dialogs->clear();
        exec(QString::fromUtf8(caso.sql));
        // Prepared again so that the frame works with the settings just changed.
        frame->PrepararFrame(1, kProduto, 0, 1, kLote, QStringLiteral("R"));
        EXPECT_THROW(frame->ImprimeEtiquetaPallet(id, 1, impressora.address()), norva::Abort);
        EXPECT_EQ(dialogs->texts(), QStringList{caso.mensagem});
    }
    EXPECT_TRUE(etiquetas().isEmpty());
}

TEST_F(PaletizacaoTest, AnAddressedPalletShowsItsChamberAndAddress) {
    // Undoes the detaching in SetUp, because this test needs the demo pallet that already has an
    // address.
    exec(QStringLiteral("update norva_pcp.pallet set id_lote_devolucao = 1 where id_pallet = 9010"));
    const double aberto = pallet(QStringLiteral("I"), 1);
    atualiza();
    ASSERT_EQ(frame->Q_Pallet.recordCount(), 2);
    EXPECT_EQ(frame->Q_Pallet.asFloat(QStringLiteral("ID_PALLET")), aberto);
    EXPECT_EQ(frame->Q_Pallet.asString(QStringLiteral("CAMARA")), QString());
    // The buttons follow the current row of the list, so moving to the closed pallet is enough to
    // change them, without a reload.
    frame->Q_Pallet.next();
    EXPECT_EQ(frame->Q_Pallet.asString(QStringLiteral("CAMARA")), QStringLiteral("CÂMARA 01 - RESFRIADOS"));
    EXPECT_EQ(frame->Q_Pallet.asString(QStringLiteral("ENDERECO")),
              QStringLiteral("C01 RUA 02 COLETIVO (3 PALLETS)"));
    // Scrolling to the closed pallet swaps the closing and label buttons.
    EXPECT_FALSE(frame->botoes().encerrar);
    EXPECT_TRUE(frame->botoes().etiqueta);
}

TEST_F(PaletizacaoTest, APalletFromALabelIsHandedOverToTheEntry) {
    TPaletizacao::AssumePalletEtiqueta(9002, kLote);
    // The two columns are joined, 1 and R giving 1R; a null in either would make the whole result
    // null and fail the check.
    EXPECT_EQ(value(QStringLiteral(
                  "select id_lote_devolucao || origem from norva_pcp.pallet where id_pallet = 9002")),
              QStringLiteral("1R"));
}

} // namespace
