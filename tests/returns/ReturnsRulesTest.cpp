// The returns rules called directly on the list's dataset over the real database, no screen open:
// the checks before saving an entry, the vehicle check, closing and undoing.
#include "EndpointProcess.h"
#include "ReturnsData.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatabaseError.h"
#include "returns/entry/ChecagensEntrada.h"
#include "returns/entry/DescricaoBoletim.h"
#include "returns/entry/DevolucaoSql.h"
#include "returns/entry/EncerramentoEntrada.h"
#include "returns/entry/VeiculoEntrada.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <thread>

namespace {

// Expected dialog texts are compared whole, so the space before the question mark has to match
// too.
const QString kConfirma = QStringLiteral("Confirma encerramento ?");
const QString kConfirmaDesfazer = QStringLiteral("Confirma desfazer encerramento ?");

} // namespace

using norva::Dialogs;
using norva::test::EndpointProcess;

// The list's entries of the demo company in every state and period, written through the list's
// update object.
class ReturnsRulesTest : public ReturnsData {
protected:
    // The base fixture is prepared first because the list is built on it. The hook captures this
    // fixture, so the checks of a post and those called directly add to the same focus counter.
    void SetUp() override {
        ReturnsData::SetUp();
        entradas = listaEntradas();
        entradas->beforePost = [this](norva::Dataset& e) {
            ChecaEntradaAntesDeGravar(e, [this] { ++focosNoBoletim; });
        };
    }
    // Takes down in the reverse order of SetUp: the dataset is released before the base fixture
    // dismantles what it was built on.
    void TearDown() override {
        entradas.reset();
        ReturnsData::TearDown();
    }
    // Opens the list and makes the entry the current row, which the rules under test then work on.
    // A failed assertion here returns from this helper only, not from the calling test, so the id
    // is printed to show which entry was missing.
    void posiciona(int id) {
        entradas->open();
        ASSERT_TRUE(entradas->locate({QStringLiteral("ID_LOTE_DEVOLUCAO")}, {double(id)})) << id;
    }
    // A new entry of today for a report, as the header leaves it before the checks run.
    void novaEntrada(int id, const QVariant& boletim) {
        // The row stays unposted in insert state; the caller either posts it or cancels it before
        // appending another.
        entradas->append();
        entradas->setValue(QStringLiteral("ID_LOTE_DEVOLUCAO"), id);
        entradas->setValue(QStringLiteral("DATA"), QDateTime(QDate::currentDate(), QTime(0, 0)));
        entradas->setValue(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), boletim);
    }
    // Runs the checks, as the list's post does; true when they refused.
    bool checaRecusa() {
        // Calling the hook without a post leaves the row's state alone, so a test can look at the
        // fields the checks filled in.
        return recusa([this] { entradas->beforePost(*entradas); });
    }
    // Runs a rule; true when it refused.
    template <typename Acao> bool recusa(Acao acao) {
        // Only norva::Abort counts as a refusal. A DatabaseError passes through and fails the
        // test, so a broken query is not mistaken for a rule that said no.
        try {
            acao();
            return false;
        } catch (const norva::Abort&) {
            return true;
        }
    }

    // Owned by the fixture and rebuilt for each test; EncerramentoEntrada receives it by reference
    // and must not be used after TearDown.
    std::unique_ptr<norva::Dataset> entradas;
    int focosNoBoletim = 0; // moves of the focus to the report field
};

// Each case goes through the checks twice, first by calling the hook and then through the
// dataset's own post, and must be refused with the same texts both times.
TEST_F(ReturnsRulesTest, ChecksBeforeSavingRefuseWithTheirMessages) {
    // The placeholder takes the note's entry date, with the time shown only when there is one:
    // 2026-01-10 08:15:00 gives 10/01/2026 08:15:00, while 2026-01-10 gives just 10/01/2026.
    const QString notaData = QStringLiteral(
        "Atenção! Não é possível gravar a Entrada Física de Devoluções com a Data inferior a Data Entrada "
        "da Nota Fiscal! Nota Entrada 45002 Data Entrada: %1. Verifique!");
    const struct {
        const char* nome;
        // A null QVariant stands for an entry whose report was not filled in.
        QVariant boletim;
        QString ajuste; // SQL run first
        // Empty when the case needs no further field; the loop tests it first, since calling an
        // empty std::function throws.
        std::function<void(norva::Dataset&)> preenche;
        QStringList textos;
        // Compared only when a dialog was shown, so the value None of the silent case is not
        // checked against anything.
        Dialogs::Icon icone;
        // Focus moves expected from one run of the checks: 1 when the report is at fault, 0 for
        // the date and vehicle refusals.
        int focos;
    } casos[] = {
        {"no report",
         QVariant(),
         {},
         {},
         {QStringLiteral("Atenção! É necessário informar o Boletim de Ocorrência.")},
         Dialogs::Icon::Warning,
         1},
        {"report of another entry, silently", 1, {}, {}, {}, Dialogs::Icon::None, 1},
        {"dated before the note's entry, with its time",
         2,
         QStringLiteral("update norva_mat.nota_entrada set data_entrada = '2026-01-10 08:15:00' "
                        "where sequencial_nota_entrada = 7002"),
         [](norva::Dataset& e) {
             // Replaces today's date with 9 January, one day before the note's 10 January.
             e.setValue(QStringLiteral("DATA"), QDateTime(QDate(2026, 1, 9), QTime(0, 0)));
         },
         {notaData.arg(QStringLiteral("10/01/2026 08:15:00"))},
         Dialogs::Icon::Warning,
         0},
        {"dated before the note's entry, a date only",
         2,
         QStringLiteral("update norva_mat.nota_entrada set data_entrada = '2026-01-10' "
                        "where sequencial_nota_entrada = 7002"),
         [](norva::Dataset& e) {
             // The same day-early date as the case above; only the form of the note's date in the
             // message differs.
             e.setValue(QStringLiteral("DATA"), QDateTime(QDate(2026, 1, 9), QTime(0, 0)));
         },
         {notaData.arg(QStringLiteral("10/01/2026"))},
         Dialogs::Icon::Warning,
         0},
        {"unknown vehicle",
         2,
         {},
         [](norva::Dataset& e) { e.setValue(QStringLiteral("CODIGO_VEICULO"), 999); },
         {QStringLiteral("Atenção! Veículo não localizado. Verifique!")},
         Dialogs::Icon::Warning,
         0},
        {"inactive vehicle",
         2,
         {},
         [](norva::Dataset& e) { e.setValue(QStringLiteral("CODIGO_VEICULO"), 3); },
         {QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!")},
         Dialogs::Icon::Information,
         0},
    };
    // The SQL adjustments are not rolled back between cases, so a later case sees the note date
    // left by an earlier one.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        focosNoBoletim = 0;
        if (!caso.ajuste.isEmpty())
            db->exec(caso.ajuste);
        // Id 60 can be used again in each case because the previous row was cancelled and never
        // stored.
        novaEntrada(60, caso.boletim);
        if (caso.preenche)
            caso.preenche(*entradas);
        EXPECT_TRUE(checaRecusa());
        EXPECT_EQ(dialogs->texts(), caso.textos);
        // The silent refusal shows no dialog, and first() must not be called on an empty list.
        if (!dialogs->shown.isEmpty()) {
            EXPECT_EQ(dialogs->shown.first().icon, caso.icone);
        }
        // Has to be checked before the post below, which runs the hook again and would turn an
        // expected 1 into 2.
        EXPECT_EQ(focosNoBoletim, caso.focos);
        // The list's post refuses the same way and the row stays in insert state.
        dialogs->clear();
        // The Abort thrown by the hook must leave post() unswallowed, otherwise the caller would
        // go on as if the row had been accepted.
        EXPECT_THROW(entradas->post(), norva::Abort);
        EXPECT_EQ(dialogs->texts(), caso.textos);
        EXPECT_EQ(entradas->state(), norva::Dataset::State::Insert);
        // Drops the refused row so that the next case can append its own.
        entradas->cancel();
    }
    // Counts over the whole loop: no refused case may have left a row behind. The helper returns
    // text, hence the string "0".
    EXPECT_EQ(noBanco(60, QStringLiteral("count(*)")), QStringLiteral("0"));
}

TEST_F(ReturnsRulesTest, ChecksBeforeSavingAcceptAndTakeTheReportsNote) {
    novaEntrada(60, 2);
    entradas->setValue(QStringLiteral("CODIGO_VEICULO"), 1);
    EXPECT_FALSE(checaRecusa());
    // The test never sets this field; 7002 is the note of report 2, copied into the row by the
    // checks.
    EXPECT_EQ(entradas->asFloat(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")), 7002.0);
    // The order matters: the row is posted, applied inside the transaction and committed, and only
    // then does the dataset forget its pending updates. Clearing them earlier would lose track of
    // the change if the commit failed.
    entradas->post();
    norva::TransactionGuard transacao(entradas->database());
    entradas->applyUpdates();
    transacao.commit();
    entradas->commitUpdates();
    EXPECT_EQ(noBanco(60, QStringLiteral("sequencial_nota_entrada")), QStringLiteral("7002"));

    // An entry checked again with its own report passes.
    posiciona(1);
    // The check for a report already in use has to leave out the entry being edited, or no saved
    // entry could be changed again.
    entradas->edit();
    EXPECT_FALSE(checaRecusa());
    EXPECT_EQ(dialogs->texts(), QStringList());
    // The counter was not reset in this test, so the zero covers the direct checks and the post
    // above as well.
    EXPECT_EQ(focosNoBoletim, 0);
}

TEST_F(ReturnsRulesTest, VehicleCheckReadsDescriptionAndPlateOrRefuses) {
    // An accepted vehicle comes back as a value with its plate and description, and no dialog is
    // shown.
    const VeiculoEntrada veiculo = ChecaVeiculo(1);
    EXPECT_EQ(veiculo.placa, QStringLiteral("ABC1D23"));
    // The expected description is computed by the database itself, cut to 30 characters, so the
    // test does not depend on the wording of the demo data.
    EXPECT_EQ(veiculo.descricao, db->scalar(QStringLiteral(
                                     "select substr(norva_fro.descricao_equipamento(1::numeric), 1, 30)")));
    // Without this, two empty descriptions would satisfy the comparison above.
    EXPECT_FALSE(veiculo.descricao.isEmpty());
    EXPECT_EQ(dialogs->texts(), QStringList());

    // Code 999 does not exist and code 3 is inactive; the two refusals differ in the icon as well
    // as in the text.
    const struct {
        int codigo;
        QString texto;
        Dialogs::Icon icone;
    } recusas[] = {
        {999, QStringLiteral("Atenção! Veículo não localizado. Verifique!"), Dialogs::Icon::Warning},
        {3, QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"),
         Dialogs::Icon::Information},
    };
    for (const auto& r : recusas) {
        dialogs->clear();
        EXPECT_THROW(ChecaVeiculo(r.codigo), norva::Abort) << r.codigo;
        // Fatal, because the next lines index the first dialog.
        ASSERT_EQ(dialogs->shown.size(), 1) << r.codigo;
        EXPECT_EQ(dialogs->shown[0].text, r.texto);
        EXPECT_EQ(dialogs->shown[0].icon, r.icone);
    }
}

TEST_F(ReturnsRulesTest, ClosingRefusalsLeaveTheEntryOpen) {
    // Two pallets in different situations, so that the message can be seen to name only the one
    // still open: 880 appears in it and 881 does not.
    db->exec(
        QStringLiteral("insert into norva_pcp.pallet (id_pallet, situacao) values (880, 'I'), (881, 'C')"));
    entrada(40, 2); // partial return, items on an open and a closed pallet
    item(40, 4, QStringLiteral("880"));
    item(40, 5, QStringLiteral("881"));
    const struct {
        const char* nome;
        int entrada;
        // Runs before the case and stays for the later ones. Entry 1 must have no items in the
        // first case; the second then adds a reading of the first report item, which leaves 102
        // and 103 to be listed as not read.
        QString ajuste;
        // Left empty where the refusal must come before the question; the confirmation text is
        // then absent from the expected texts too.
        QList<Dialogs::Button> respostas;
        QStringList textos;
        // Tells the two ways of not closing apart: the item checks throw Abort, while an answer of
        // no and an open pallet make Encerrar return normally without closing.
        bool aborta;
    } casos[] = {
        {"no received item",
         1,
         {},
         {},
         {QStringLiteral(
             "Operação não permitida! Para encerrar a recepção devem haver itens recepcionados.")},
         true},
        {"integral return with a report item not read",
         1,
         QStringLiteral(
             "insert into norva_ven.item_lote_devolucao (id_lote_devolucao, "
             "id_boletim_ocorrencia_dev_item, sequencial_produto, peso, forma_entrada) "
             "select 1, 1, sequencial_produto, peso, 'L' from norva_ven.boletim_ocorrencia_dev_item "
             "where id_boletim_ocorrencia_dev_item = 1"),
         {},
         {QStringLiteral("Operação não permitida! Para encerrar a recepção todos Items da Devolucao, "
                         "Precisam ter Etiquetas Lidas.\rItens sem leitura: 102 - CONTRA FILÉ BOVINO "
                         "RESFRIADO; 103 - COSTELA BOVINA COM OSSO.")},
         true},
        {"answered no", 40, {}, {Dialogs::No}, {kConfirma}, false},
        {"open pallet",
         40,
         {},
         {Dialogs::Yes},
         {kConfirma, QStringLiteral("É necessário Encerrar os seguintes Pallets antes de Encerrar a Entrada "
                                    "Física: 880. Por favor, verifique!")},
         false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        if (!caso.ajuste.isEmpty())
            db->exec(caso.ajuste);
        for (Dialogs::Button b : caso.respostas)
            dialogs->answers.enqueue(b);
        posiciona(caso.entrada);
        EncerramentoEntrada encerramento(*entradas);
        int aplicados = 0;
        // Counts runs of the after step, which must stay at 0 because these refusals come before
        // the row is touched.
        encerramento.aposAplicar = [&aplicados] { ++aplicados; };
        EXPECT_EQ(recusa([&] { encerramento.Encerrar(); }), caso.aborta);
        EXPECT_EQ(dialogs->texts(), caso.textos);
        EXPECT_EQ(aplicados, 0);
        // Together with the next three checks: the row is not left in edit, carries no closing
        // date, has nothing waiting to be applied, and the database agrees.
        EXPECT_EQ(entradas->state(), norva::Dataset::State::Browse);
        EXPECT_TRUE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
        EXPECT_FALSE(entradas->updatesPending());
        // A null column reads back as an empty string.
        EXPECT_EQ(noBanco(caso.entrada, QStringLiteral("data_encerramento")), QString());
    }
}

TEST_F(ReturnsRulesTest, ClosingAndUndoingApplyAndRunTheAfterStep) {
    entrada(30, 3); // weight breaks only: closes without received items
    posiciona(30);
    // One object serves both the closing and the undoing, so the after step set once must run for
    // each: the counter goes to 1 and then to 2.
    EncerramentoEntrada encerramento(*entradas);
    int aplicados = 0;
    encerramento.aposAplicar = [&aplicados] { ++aplicados; };
    dialogs->answers.enqueue(Dialogs::Yes);
    encerramento.Encerrar();
    EXPECT_EQ(dialogs->texts(), QStringList{kConfirma});
    EXPECT_EQ(aplicados, 1);
    EXPECT_NE(noBanco(30, QStringLiteral("data_encerramento")), QString());
    EXPECT_EQ(noBanco(30, QStringLiteral("usuario_encerramento")), QStringLiteral("norva"));
    // The row on screen must show the closing as well, not only the database.
    EXPECT_FALSE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
    EXPECT_FALSE(entradas->updatesPending());

    dialogs->clear();
    dialogs->answers.enqueue(Dialogs::Yes);
    encerramento.DesfazEncerrar();
    EXPECT_EQ(dialogs->texts(), QStringList{kConfirmaDesfazer});
    EXPECT_EQ(aplicados, 2);
    // coalesce returns the first value that is not null, so "aberta" proves with one comparison
    // that both the closing date and its user were cleared.
    EXPECT_EQ(
        noBanco(30, QStringLiteral("coalesce(data_encerramento::text, usuario_encerramento, 'aberta')")),
        QStringLiteral("aberta"));
    // Undoing leaves its own user and date behind, in columns apart from the closing's.
    EXPECT_EQ(noBanco(30, QStringLiteral("usuario_desfaz_encerramento")), QStringLiteral("norva"));
    EXPECT_NE(noBanco(30, QStringLiteral("data_desfaz_encerramento")), QString());
    EXPECT_TRUE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
}

// Both refusals come after the question, so the confirmation is the first expected text in each
// case.
TEST_F(ReturnsRulesTest, UndoingRefusalsLeaveTheEntryClosed) {
    entradasQueNaoSeDesfazem();
    const struct {
        // Entry 50 has a note already closed and is tried with both answers; entry 51 was
        // generated automatically from a report.
        int entrada;
        Dialogs::Button resposta;
        QStringList textos;
    } casos[] = {
        {50, Dialogs::No, {kConfirmaDesfazer}},
        {50,
         Dialogs::Yes,
         {kConfirmaDesfazer,
          QStringLiteral("Não é possível desfazer o Encerramento, pois a Nota de Entrada já esta Fechada!")}},
        {51,
         Dialogs::Yes,
         {kConfirmaDesfazer,
          QStringLiteral("Não é possível desfazer o Encerramento, pois a Recepção Física foi "
                         "gerada automaticamente pelo cadastro de Boletim de Ocorrência!")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        dialogs->clear();
        dialogs->answers.enqueue(caso.resposta);
        posiciona(caso.entrada);
        EncerramentoEntrada encerramento(*entradas);
        // Answering no returns quietly, while a yes that meets a refusal throws Abort. The answer
        // alone therefore gives the expected result.
        EXPECT_EQ(recusa([&] { encerramento.DesfazEncerrar(); }), caso.resposta == Dialogs::Yes);
        EXPECT_EQ(dialogs->texts(), caso.textos);
        EXPECT_EQ(entradas->state(), norva::Dataset::State::Browse);
        EXPECT_FALSE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
        EXPECT_NE(noBanco(caso.entrada, QStringLiteral("data_encerramento")), QString());
    }
}

TEST_F(ReturnsRulesTest, TheEndpointIsToldAndItsRefusalUndoesNothingInTheDatabase) {
    EndpointProcess endpoint;
    entrada(30, 3);
    // The path after the base address selects how the endpoint answers; the plain one accepts.
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/"));
    posiciona(30);
    EncerramentoEntrada encerramento(*entradas);
    dialogs->answers.enqueue(Dialogs::Yes);
    encerramento.Encerrar();
    // Documents are taken in the order they arrived, so each one expected has to be consumed
    // before the next can be checked.
    const QJsonObject inclusao = endpoint.nextDocument();
    EXPECT_EQ(inclusao.value(QStringLiteral("operacao")).toString(), QStringLiteral("insert"));
    EXPECT_EQ(inclusao.value(QStringLiteral("id_integracao")).toInt(), 30);
    EXPECT_NE(noBanco(30, QStringLiteral("data_encerramento")), QString());

    // The endpoint refuses the undoing: the entry stays closed, in the database and in the row.
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/erro/"));
    dialogs->clear();
    dialogs->answers.enqueue(Dialogs::Yes);
    // A refusal by the endpoint reaches the caller as Abort, after its reason was shown, not as a
    // DatabaseError.
    EXPECT_TRUE(recusa([&] { encerramento.DesfazEncerrar(); }));
    EXPECT_EQ(
        dialogs->texts(),
        (QStringList{kConfirmaDesfazer,
                     QStringLiteral("Erro ao comunicar com o WebHooks \rDocumento recusado pelo destino."
                                    "\n\nO desfazimento do encerramento não foi concluído.")}));
    // The document was sent before the refusal, so the endpoint did receive the "delete".
    EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(), QStringLiteral("delete"));
    // The new values were discarded with the transaction: the closing date is still there in both
    // the database and the row.
    EXPECT_NE(noBanco(30, QStringLiteral("data_encerramento")), QString());
    EXPECT_FALSE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
    EXPECT_FALSE(entradas->updatesPending());
    EXPECT_EQ(entradas->state(), norva::Dataset::State::Browse);
}

TEST_F(ReturnsRulesTest, ARefusedPostWhileClosingOrUndoingLeavesTheRowAsStored) {
    // The entries' vehicle became inactive after they were saved: the post of the new dates refuses.
    entrada(30, 3,
            QStringLiteral(
                "update norva_ven.lote_devolucao set codigo_veiculo = 3 where id_lote_devolucao = 30"));
    entrada(50, 2,
            QStringLiteral("update norva_ven.lote_devolucao set codigo_veiculo = 3, data_encerramento = "
                           "localtimestamp(0) where id_lote_devolucao = 50"));
    // Set up although nothing should be sent, so that the last check of the test can prove the
    // silence.
    EndpointProcess endpoint;
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/"));
    const QString inativo = QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!");
    const struct {
        int entrada;
        // State of the entry before the attempt, which also selects the operation: an open entry
        // is closed, a closed one is undone.
        bool encerrada;
        QString pergunta;
    } casos[] = {{30, false, kConfirma}, {50, true, kConfirmaDesfazer}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        dialogs->clear();
        dialogs->answers.enqueue(Dialogs::Yes);
        posiciona(caso.entrada);
        EncerramentoEntrada encerramento(*entradas);
        // Expected to reach 1 even though the operation was refused. Unlike the refusals that come
        // before any editing, this one happens with the row already changed, so the after step has
        // to run once the row is restored.
        int aposRolar = 0;
        encerramento.aposAplicar = [&aposRolar] { ++aposRolar; };
        EXPECT_TRUE(recusa([&] {
            if (caso.encerrada)
                encerramento.DesfazEncerrar();
            else
                encerramento.Encerrar();
        }));
        // The question comes first and the vehicle refusal second: the checks run on the post that
        // follows the confirmation.
        EXPECT_EQ(dialogs->texts(), (QStringList{caso.pergunta, inativo}));
        // The row is what the database holds, no longer being edited, and the button follows it.
        EXPECT_EQ(entradas->state(), norva::Dataset::State::Browse);
        EXPECT_FALSE(entradas->updatesPending());
        EXPECT_EQ(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")), !caso.encerrada);
        // Restoring the row must not move the list to another entry.
        EXPECT_EQ(entradas->asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO")), double(caso.entrada));
        EXPECT_EQ(aposRolar, 1);
        // PostgreSQL returns a boolean as the text "t" or "f".
        EXPECT_EQ(noBanco(caso.entrada, QStringLiteral("data_encerramento is not null")),
                  caso.encerrada ? QStringLiteral("t") : QStringLiteral("f"));
    }
    // The post comes before the sending, so a refused post must leave the endpoint without any
    // document, for the closing and the undoing alike.
    EXPECT_TRUE(endpoint.receivedNothingElse());
}

TEST_F(ReturnsRulesTest, AReportWithoutNoteLeavesTheEntryWithoutNote) {
    // The entry kept the note of the report it first named; its report now has none.
    entrada(30, 3,
            QStringLiteral("update norva_ven.lote_devolucao set sequencial_nota_entrada = 7002 where "
                           "id_lote_devolucao = 30"));
    EndpointProcess endpoint;
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/"));
    posiciona(30);
    entradas->edit();
    // Having no note is not a reason to refuse; the checks clear the old 7002 instead of leaving
    // it in the row.
    EXPECT_FALSE(checaRecusa());
    EXPECT_TRUE(entradas->isNull(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")));
    // Throws away the cleared field, so the closing below starts from the stored row, which still
    // has note 7002, and has to clear it by itself.
    entradas->cancel();

    // Closing saves it: the endpoint is told and the entry is closed, without a note.
    EncerramentoEntrada encerramento(*entradas);
    dialogs->answers.enqueue(Dialogs::Yes);
    encerramento.Encerrar();
    EXPECT_EQ(dialogs->texts(), QStringList{kConfirma});
    EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(), QStringLiteral("insert"));
    // The substitute text makes a null note visible and distinguishes it from an empty result.
    EXPECT_EQ(noBanco(30, QStringLiteral("coalesce(sequencial_nota_entrada::text, 'sem nota')")),
              QStringLiteral("sem nota"));
    EXPECT_NE(noBanco(30, QStringLiteral("data_encerramento")), QString());
}

TEST_F(ReturnsRulesTest, TheEndpointIsToldOnlyOfAChangeTheDatabaseKeeps) {
    EndpointProcess endpoint;
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/"));
    entrada(30, 3);
    // Writing the entry fails: the endpoint hears nothing.
    db->exec(QStringLiteral(
        "create function norva_ven.recusa_lote_teste() returns trigger language plpgsql as $$ begin "
        "raise exception 'Entrada bloqueada pelo teste'; end $$; "
        "create trigger recusa_lote_teste before update on norva_ven.lote_devolucao "
        "for each row execute function norva_ven.recusa_lote_teste()"));
    posiciona(30);
    EncerramentoEntrada encerramento(*entradas);
    int aposRolar = 0;
    encerramento.aposAplicar = [&aposRolar] { ++aposRolar; };
    dialogs->answers.enqueue(Dialogs::Yes);
    // Written as try and catch because the message is examined too. Reaching the line after
    // Encerrar means that the failed write went unnoticed.
    try {
        encerramento.Encerrar();
        ADD_FAILURE() << "the failing write was not reported";
    } catch (const norva::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Entrada bloqueada pelo teste"))) << e.what();
    }
    // The entry is written before the endpoint is called, so a failing update ends the operation
    // with nothing to take back.
    EXPECT_TRUE(endpoint.receivedNothingElse());
    EXPECT_EQ(noBanco(30, QStringLiteral("data_encerramento")), QString());
    EXPECT_TRUE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
    EXPECT_FALSE(entradas->updatesPending());
    // The after step runs on this failure as well, since the row was changed and then restored.
    EXPECT_EQ(aposRolar, 1);

    // The commit fails after the endpoint accepted: it is told the opposite, the entry stays open.
    db->exec(QStringLiteral(
        "drop trigger recusa_lote_teste on norva_ven.lote_devolucao; "
        "create constraint trigger recusa_lote_teste after update on norva_ven.lote_devolucao "
        "deferrable initially deferred for each row execute function norva_ven.recusa_lote_teste()"));
    // The trigger is now a deferred constraint, which PostgreSQL fires at commit. The update
    // itself succeeds, the endpoint is told, and only the commit raises the error.
    posiciona(30);
    dialogs->clear();
    dialogs->answers.enqueue(Dialogs::Yes);
    EXPECT_THROW(encerramento.Encerrar(), norva::DatabaseError);
    EXPECT_EQ(dialogs->texts(), QStringList{kConfirma});
    // Two documents are expected in this order: the closing that was accepted, then its opposite
    // for the same entry, 30.
    EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(), QStringLiteral("insert"));
    const QJsonObject desfaz = endpoint.nextDocument();
    EXPECT_EQ(desfaz.value(QStringLiteral("operacao")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(desfaz.value(QStringLiteral("id_integracao")).toInt(), 30);
    EXPECT_EQ(noBanco(30, QStringLiteral("data_encerramento")), QString());
    EXPECT_TRUE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
    EXPECT_FALSE(entradas->updatesPending());
}

// Ends the session's server process while the endpoint works on a document: once the integration's
// own connection has read where to send it (the session is then waiting, inside the closing's
// transaction, for the answer).
class SessaoPerdidaDuranteEnvio {
public:
    // The thread starts here and keeps a reference to the database, which must outlive this
    // object. The process id given is the one to be ended, and it is also left out of the search
    // for the integration's connection.
    SessaoPerdidaDuranteEnvio(const norva::test::TestDatabase& db, int pidSessao)
        : m_thread([this, &db, pidSessao] {
              // Gives up after 1500 rounds of 20 ms, about 30 seconds plus the queries, so that a
              // closing which never reaches the endpoint cannot hang the test.
              for (int tentativa = 0; tentativa < 1500 && !m_perdida; ++tentativa) {
                  // For an idle connection, pg_stat_activity keeps showing its last query. An idle
                  // one whose last query read integracao_api has therefore finished looking up the
                  // destination. The session and the polling connection itself are left out.
                  const QString enviando = db.scalar(
                      QStringLiteral(
                          "select count(*) from pg_stat_activity where datname = current_database() "
                          "and pid not in (%1, pg_backend_pid()) and state = 'idle' "
                          "and query like '%from norva_mat.integracao_api%'")
                          .arg(pidSessao));
                  if (enviando != u"0") {
                      db.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pidSessao));
                      m_perdida = true;
                  }
                  QThread::msleep(20);
              }
          }) {}
    // A std::thread destroyed while still joinable ends the program, so the wait is needed also
    // when the test leaves early.
    ~SessaoPerdidaDuranteEnvio() { espera(); }
    // Waits for the thread first, so the answer is final and not a glimpse of a search still
    // running.
    bool perdida() {
        espera();
        return m_perdida;
    }

private:
    // May be called more than once: after the first join the thread is no longer joinable, and the
    // destructor's call does nothing.
    void espera() {
        if (m_thread.joinable())
            m_thread.join();
    }

    // Must stay declared before the thread. Members are initialised in declaration order, and the
    // thread reads this flag as soon as it starts.
    std::atomic<bool> m_perdida{false};
    std::thread m_thread;
};

// The endpoint accepted the closing, then the session's connection was lost before the commit: the
// acceptance is logged on the integration's own connection, the endpoint is told the opposite, and
// the entry stays open as the database has it.
TEST_F(ReturnsRulesTest, AnAcceptedClosingLostWithTheSessionIsUndoneAtTheEndpoint) {
    EndpointProcess endpoint;
    entrada(30, 3);
    // The endpoint is made slow to answer, so the session is still waiting when the polling finds
    // it.
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/delay-1/"));
    posiciona(30);
    EncerramentoEntrada encerramento(*entradas);
    dialogs->answers.enqueue(Dialogs::Yes);
    // Has to exist before Encerrar, which blocks this thread until the answer arrives. The process
    // id is that of the session's own connection.
    SessaoPerdidaDuranteEnvio perda(*db, PQbackendPID(hostConnection));
    try {
        encerramento.Encerrar();
        ADD_FAILURE() << "the lost session was not reported";
    } catch (const norva::DatabaseError& e) {
        // The user is told of the lost connection in plain words, not with the driver's text.
        EXPECT_EQ(e.message(),
                  QStringLiteral("A conexão com o banco de dados foi perdida. Verifique a rede e o "
                                 "servidor e tente novamente."));
    } catch (const norva::Abort&) {
        ADD_FAILURE() << "the closing was refused";
    }
    // Waits for the thread and stops the test if the session was never ended, as the checks below
    // would then say nothing about a lost connection.
    ASSERT_TRUE(perda.perdida());
    EXPECT_EQ(dialogs->texts(), QStringList{kConfirma});
    EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(), QStringLiteral("insert"));
    const QJsonObject desfaz = endpoint.nextDocument();
    EXPECT_EQ(desfaz.value(QStringLiteral("operacao")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(desfaz.value(QStringLiteral("id_integracao")).toInt(), 30);
    // Joins the log rows of entry 30 in the order written: the inclusion and then the exclusion,
    // both concluded. They survive the lost session because they do not belong to its transaction.
    EXPECT_EQ(db->scalar(QStringLiteral("select string_agg(identificador || '|' || situacao || '|' || "
                                        "resolve_integracao, ',' order by id_integracao_log) "
                                        "from norva_mat.integracao_log where chave = '30'")),
              QStringLiteral("INCLUSÃO|Integração Concluida|0,EXCLUSÃO|Integração Concluida|0"));
    EXPECT_EQ(noBanco(30, QStringLiteral("data_encerramento")), QString());
    // The row has to be put back even though the connection it was read from is gone.
    EXPECT_TRUE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
    EXPECT_FALSE(entradas->updatesPending());
}

TEST_F(ReturnsRulesTest, OnlyAnAnswerThatSaysSuccessClosesTheEntry) {
    EndpointProcess endpoint;
    entrada(30, 3);
    const QString naoConcluido = QStringLiteral("\n\nO encerramento não foi concluído.");
    const QString webhook = QStringLiteral("Erro ao comunicar com o WebHooks \r");
    const struct {
        const char* resposta;
        // The reason the user sees: the text the endpoint sent, here a misleading "OK", or a
        // sentence naming the HTTP status when the answer had no message.
        QString causa;
    } casos[] = {
        {"status-500-ok", QStringLiteral("OK")},
        {"status-302-ok", QStringLiteral("OK")},
        {"erro-ok", QStringLiteral("OK")},
        {"status-true", QStringLiteral("OK")},
        {"status-500",
         QStringLiteral("O servidor de integração respondeu com o status HTTP 500, sem mensagem.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.resposta);
        // Puts the entry back to open by SQL, so a case that wrongly closed it does not spoil the
        // ones after it.
        db->exec(QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = null where "
                                "id_lote_devolucao = 30"));
        apontaWebhook(endpoint.baseUrl() + u'/' + QLatin1String(caso.resposta) + u'/');
        dialogs->clear();
        dialogs->answers.enqueue(Dialogs::Yes);
        posiciona(30);
        EncerramentoEntrada encerramento(*entradas);
        EXPECT_TRUE(recusa([&] { encerramento.Encerrar(); }));
        // The message is built from three parts: the communication error, the cause, and the
        // sentence saying that the closing was not concluded.
        EXPECT_EQ(dialogs->texts(), (QStringList{kConfirma, webhook + caso.causa + naoConcluido}));
        // The document is sent in each case; taking it here also keeps the next case from reading
        // this one's.
        EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(),
                  QStringLiteral("insert"));
        EXPECT_EQ(noBanco(30, QStringLiteral("data_encerramento")), QString());
        EXPECT_TRUE(entradas->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
    }
}

// The header's report line in Portuguese; the other languages are checked on the header screen,
// whose library carries the translations.
TEST_F(ReturnsRulesTest, TheReportLineOfEachOperation) {
    // The padded code "I " must give the same line as "I". A report without order keeps both
    // spaces around the missing number, as in "Pedido:  - Integral".
    const struct {
        const char* nome;
        QString pedido;
        QString operacao;
        QString linha;
    } casos[] = {
        {"integral", QStringLiteral("5001"), QStringLiteral("I"), QStringLiteral("Pedido: 5001 - Integral")},
        {"partial", QStringLiteral("5002"), QStringLiteral("P"), QStringLiteral("Pedido: 5002 - Parcial")},
        {"a padded code, as the server compares it", QStringLiteral("5001"), QStringLiteral("I "),
         QStringLiteral("Pedido: 5001 - Integral")},
        {"a report without order", QString(), QStringLiteral("I"), QStringLiteral("Pedido:  - Integral")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(DescricaoBoletim(caso.pedido, caso.operacao), caso.linha);
    }
}
