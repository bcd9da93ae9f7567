/*
 * Checks which entries the list shows under its filters and when an entry can be closed, reopened
 * or deleted. Tests add rows in the database, search again through localizaNaLista, queue the
 * answers and then click; an answer has to be queued before the click that asks for it. One button
 * both closes and undoes, so the current row decides what a click does. Results are read from the
 * dialog texts, which pile up until cleared, and from the stored row through noBanco. Two tests
 * also use an endpoint process that receives or refuses the document sent on closing.
 */
#include "EndpointProcess.h"
#include "ReturnsFixture.h"
#include "platform/widgets/FieldControls.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalhe.h"
#include "session/DataModuleLibrary.h"
#include "session/SharedRoutines.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// Asked after the checks on received items and before the one on pallets, so its presence among
// the texts tells how far a closing got.
const QString kConfirma = QStringLiteral("Confirma encerramento ?");
}

using norva::test::EndpointProcess;
using ReturnsListTest = ReturnsFixture;

TEST_F(ReturnsListTest, OpensOnTheCompanyTheLastNinetyDaysAndOpenEntries) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Entrada Física de Devoluções"));
    EXPECT_EQ(screen->cbEmpresa->currentData().toDouble(), 1.0);
    EXPECT_EQ(screen->Q_Empresa->asFloat(QStringLiteral("CODIGO_EMPRESA")), 1.0);
    // The expected period is counted from RetornaDataServidor, not from this machine's clock,
    // which may be on another day.
    const QDate hoje = RetornaDataServidor().date();
    EXPECT_EQ(screen->dedtDataInicial->dateOrNull(), hoje.addDays(-90));
    EXPECT_EQ(screen->dedtDataFinal->dateOrNull(), hoje);
    EXPECT_TRUE(screen->cbPeriodo->isChecked());
    EXPECT_TRUE(screen->cbAbertos->isChecked());
    EXPECT_FALSE(screen->cbEncerrados->isChecked() || screen->cbFinalizado->isChecked());
    // Only entry 1 shows: the demo's other entry is closed, and the box for closed entries is off.
    ASSERT_EQ(screen->MainTable->recordCount(), 1);
    // The header's line is already filled for the current row, although the header has not been
    // opened.
    EXPECT_EQ(screen->F_DevolucaoEntradaFisicaDetalhe->txtDESC_BOLETIM_OCORRENCIA->text(),
              QStringLiteral("Pedido: 5001 - Integral"));
    EXPECT_EQ(screen->B_Encerrar->text(), QStringLiteral("En&cerrar"));
    EXPECT_TRUE(screen->B_Encerrar->isEnabled());
}

TEST_F(ReturnsListTest, StatePeriodAndCompanyFilters) {
    entrada(20, 2,
            QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0) where "
                           "id_lote_devolucao = 20"));
    entrada(21, 3,
            QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0), "
                           "data_fim_processo = localtimestamp(0), data = data - interval '200 day' where "
                           "id_lote_devolucao = 21"));
    // Entry 1 is open, 2 and 20 are closed, and 21 is finished and dated 200 days back. Closed
    // entries within the period are therefore 2 and 20. The finished state gives no row within the
    // ninety days and one, entry 21, without the period. All states without the period give four.
    // With no state checked the list is empty, not unfiltered.
    struct Case {
        bool abertos, encerrados, finalizados, periodo;
        int linhas;
    };
    // The demo plant holds one closed entry of its own (entry 2).
    for (const Case& c : {Case{true, false, false, true, 1}, Case{false, false, false, true, 0},
                          Case{false, true, false, true, 2}, Case{false, false, true, true, 0},
                          Case{false, false, true, false, 1}, Case{true, true, true, false, 4}}) {
        screen->cbAbertos->setChecked(c.abertos);
        screen->cbEncerrados->setChecked(c.encerrados);
        screen->cbFinalizado->setChecked(c.finalizados);
        screen->cbPeriodo->setChecked(c.periodo);
        // Called explicitly because setChecked() does not emit clicked, the signal that a user's
        // click on a box gives.
        screen->Localiza();
        EXPECT_EQ(screen->MainTable->recordCount(), c.linhas)
            << c.abertos << c.encerrados << c.finalizados << c.periodo;
    }
    EXPECT_TRUE(screen->B_Encerrar->isEnabled());
    screen->cbAbertos->setChecked(false);
    screen->cbEncerrados->setChecked(false);
    // The last case left this box checked, so the click turns it off. With no state left the list
    // empties, and the closing button has no row to act on.
    screen->cbFinalizado->click(); // a click on a state box looks again
    EXPECT_EQ(screen->MainTable->recordCount(), 0);
    EXPECT_FALSE(screen->B_Encerrar->isEnabled());
}

TEST_F(ReturnsListTest, AFinishedEntryOffersNoUndo) {
    entrada(21, 3,
            QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0), "
                           "data_fim_processo = localtimestamp(0) where id_lote_devolucao = 21"));
    screen->cbFinalizado->setChecked(true);
    localizaNaLista(21);
    // A finished entry is also a closed one, so the button carries the undo texts, but
    // data_fim_processo being set keeps both controls disabled.
    EXPECT_EQ(screen->B_Encerrar->text(), QStringLiteral("Desfaz En&cerrar"));
    EXPECT_EQ(screen->Encerrar1->text(), QStringLiteral("Desfaz Encerrar"));
    EXPECT_EQ(screen->B_Encerrar->toolTip(), QStringLiteral("Desfaz Encerramento Entrada Física"));
    EXPECT_FALSE(screen->B_Encerrar->isEnabled());
    EXPECT_FALSE(screen->Encerrar1->isEnabled());
}

TEST_F(ReturnsListTest, ClosingWithoutItemsOnlyWhenEveryReportItemIsAWeightBreak) {
    localizaNaLista(1);
    // No answer is queued: entry 1 has no items and its report has some that must be read, so the
    // refusal comes before any question.
    screen->B_Encerrar->click();
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral(
                  "Operação não permitida! Para encerrar a recepção devem haver itens recepcionados.")});
    EXPECT_EQ(noBanco(1, QStringLiteral("data_encerramento")), QString());

    dialogs->clear();
    entrada(30, 3); // report 3: weight breaks only
    localizaNaLista(30);
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_EQ(dialogs->texts(), QStringList{kConfirma});
    // An empty string from noBanco means the column is null, so a value here shows that the
    // closing was stored.
    EXPECT_NE(noBanco(30, QStringLiteral("data_encerramento")), QString());
    EXPECT_EQ(noBanco(30, QStringLiteral("usuario_encerramento")), QStringLiteral("norva"));
}

TEST_F(ReturnsListTest, IntegralReturnNeedsEveryReportItemPartialDoesNot) {
    // Report 1 is an integral return and only its first item is received, so the refusal names the
    // two items still without a reading.
    item(1, 1);
    localizaNaLista(1);
    screen->B_Encerrar->click();
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Operação não permitida! Para encerrar a recepção todos Items da "
                                         "Devolucao, Precisam ter Etiquetas Lidas.\rItens sem leitura: 102 - "
                                         "CONTRA FILÉ BOVINO RESFRIADO; 103 - COSTELA BOVINA COM OSSO.")});
    dialogs->clear();
    entrada(40, 2); // partial
    // One of report 2's three items is enough, because its return is partial.
    item(40, 4);
    localizaNaLista(40);
    dialogs->answers.enqueue(norva::Dialogs::No);
    screen->B_Encerrar->click();
    EXPECT_EQ(dialogs->texts(), QStringList{kConfirma}); // asked, answered no: nothing changes
    EXPECT_EQ(noBanco(40, QStringLiteral("data_encerramento")), QString());
    // After a no the entry is still current and open, so the same button can be clicked again
    // without a new search.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_NE(noBanco(40, QStringLiteral("data_encerramento")), QString());
}

TEST_F(ReturnsListTest, AnOpenPalletBlocksTheClosingAndIsNamed) {
    db->exec(
        QStringLiteral("insert into norva_pcp.pallet (id_pallet, situacao) values (880, 'I'), (881, 'C')"));
    entrada(40, 2);
    // Two items on two pallets: 880, in state 'I', blocks the closing, while 881, in state 'C',
    // does not and must be missing from the text.
    item(40, 4, QStringLiteral("880"));
    item(40, 5, QStringLiteral("881"));
    localizaNaLista(40);
    // The pallets are checked only after the question, so a yes is needed to reach the refusal.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_EQ(
        dialogs->texts(),
        (QStringList{kConfirma, QStringLiteral("É necessário Encerrar os seguintes Pallets antes de "
                                               "Encerrar a Entrada Física: 880. Por favor, verifique!")}));
    EXPECT_EQ(noBanco(40, QStringLiteral("data_encerramento")), QString());
}

TEST_F(ReturnsListTest, UndoingIsRefusedForAClosedNoteAndForAnAutomaticEntry) {
    entradasQueNaoSeDesfazem();
    // Both entries are closed and would not be found under the list's starting filter.
    screen->cbEncerrados->setChecked(true);
    localizaNaLista(50);
    // Undoing asks first and refuses afterwards, so each entry needs its own yes. The dialogs are
    // not cleared in between, and the four texts are compared in order: question and refusal for
    // 50, then for 51.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    localizaNaLista(51);
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    const QString pergunta = QStringLiteral("Confirma desfazer encerramento ?");
    EXPECT_EQ(
        dialogs->texts(),
        (QStringList{
            pergunta,
            QStringLiteral("Não é possível desfazer o Encerramento, pois a Nota de Entrada já esta Fechada!"),
            pergunta,
            QStringLiteral("Não é possível desfazer o Encerramento, pois a Recepção Física foi gerada "
                           "automaticamente pelo cadastro de Boletim de Ocorrência!")}));
    EXPECT_NE(noBanco(50, QStringLiteral("data_encerramento")), QString());
    EXPECT_NE(noBanco(51, QStringLiteral("data_encerramento")), QString());
}

TEST_F(ReturnsListTest, UndoingReopensTheEntry) {
    entrada(52, 3,
            QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0), "
                           "usuario_encerramento = 'x' where id_lote_devolucao = 52"));
    screen->cbEncerrados->setChecked(true);
    localizaNaLista(52);
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    // coalesce returns the first value that is not null, so 'aberta' comes back only if both the
    // closing date and the closing user were emptied.
    EXPECT_EQ(
        noBanco(52, QStringLiteral("coalesce(data_encerramento::text, usuario_encerramento, 'aberta')")),
        QStringLiteral("aberta"));
    // The undo keeps its own trace: the user who reopened the entry goes into a separate column.
    EXPECT_EQ(noBanco(52, QStringLiteral("usuario_desfaz_encerramento")), QStringLiteral("norva"));
}

TEST_F(ReturnsListTest, ClosingAndUndoingTellTheEndpoint) {
    EndpointProcess endpoint;
    // Set before the click, because the closing sends its document to the address stored here.
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/"));
    entrada(30, 3);
    localizaNaLista(30);
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_EQ(dialogs->texts(), QStringList{kConfirma});
    EXPECT_NE(noBanco(30, QStringLiteral("data_encerramento")), QString());
    // Closing sends an "insert" and undoing a "delete", both with the entry's number, 30, as
    // id_integracao. Each document is taken before the next click, so the two cannot be mixed up.
    const QJsonObject inclusao = endpoint.nextDocument();
    EXPECT_EQ(inclusao.value(QStringLiteral("operacao")).toString(), QStringLiteral("insert"));
    EXPECT_EQ(inclusao.value(QStringLiteral("id_integracao")).toInt(), 30);

    dialogs->clear();
    // Once closed, entry 30 drops out of the starting filter; without this box it could not be
    // found for the undo.
    screen->cbEncerrados->setChecked(true);
    localizaNaLista(30);
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_EQ(noBanco(30, QStringLiteral("data_encerramento")), QString());
    const QJsonObject exclusao = endpoint.nextDocument();
    EXPECT_EQ(exclusao.value(QStringLiteral("operacao")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(exclusao.value(QStringLiteral("id_integracao")).toInt(), 30);
}

TEST_F(ReturnsListTest, AFailingWebhookLeavesTheEntryAsStoredAndSaysWhy) {
    // The endpoint refuses the document, or nothing listens where the webhook points.
    EndpointProcess recusa({QStringLiteral("--mode"), QStringLiteral("erro")});
    const struct {
        QString url;
        QString causa;
    } casos[] = {
        {recusa.baseUrl() + QStringLiteral("/"), QStringLiteral("Documento recusado pelo destino.")},
        {QStringLiteral("http://127.0.0.1:9/"),
         QStringLiteral("Socket Error # 10061\r\nConnection refused.")},
    };
    entrada(30, 3);
    // Entry 30 serves both cases, which works only because the first failure leaves it open: had
    // it been closed, the second search would not find it.
    for (const auto& caso : casos) {
        dialogs->clear();
        apontaWebhook(caso.url);
        localizaNaLista(30);
        dialogs->answers.enqueue(norva::Dialogs::Yes);
        screen->B_Encerrar->click();
        // ASSERT, because shown[1] is read next. The question comes first and the failure second.
        ASSERT_EQ(dialogs->shown.size(), 2);
        // The cause sits between two fixed parts of the text: the endpoint's own message in the
        // first case, the socket error in the second. The last part tells the operator that the
        // entry is still open.
        EXPECT_EQ(dialogs->shown[1].text, QStringLiteral("Erro ao comunicar com o WebHooks \r") + caso.causa +
                                              QStringLiteral("\n\nO encerramento não foi concluído."));
        EXPECT_EQ(noBanco(30, QStringLiteral("data_encerramento")), QString());
        // The row shows what the database holds: still open, nothing pending.
        ASSERT_TRUE(screen->MainTable->locate({QStringLiteral("ID_LOTE_DEVOLUCAO")}, {30.0}));
        EXPECT_TRUE(screen->MainTable->isNull(QStringLiteral("DATA_ENCERRAMENTO")));
        // A change left pending would be written by a later save, closing the entry without the
        // endpoint having accepted it.
        EXPECT_FALSE(screen->MainTable->updatesPending());
        EXPECT_EQ(screen->B_Encerrar->text(), QStringLiteral("En&cerrar"));
    }
}

TEST_F(ReturnsListTest, AClosedEntryCannotBeDeleted) {
    entrada(53, 3,
            QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0) "
                           "where id_lote_devolucao = 53"));
    screen->cbEncerrados->setChecked(true);
    localizaNaLista(53);
    // The yes is there in case the deletion asks before it refuses. The check below looks for the
    // refusal among the texts, so it does not depend on a question coming first.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Exclui->click();
    EXPECT_TRUE(dialogs->texts().contains(
        QStringLiteral("Não é permitido excluir uma Entrada Física de Devolução já encerrada!")))
        << dialogs->texts().join(u'|').toStdString();
    // noBanco puts its second argument into the select as it stands, so count(*) works as a test
    // of existence: 1 if the entry is there, 0 if it is gone.
    EXPECT_EQ(noBanco(53, QStringLiteral("count(*)")), QStringLiteral("1"));
}

TEST_F(ReturnsListTest, AnEntryWithReceivedBoxesIsNotDeleted) {
    entrada(40, 2);
    item(40, 4);
    // The received box became a stock lot when it was registered.
    localizaNaLista(40);
    // Even a yes must not delete the entry: the refusal follows the question, and the operator is
    // told to delete the items first.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Exclui->click();
    EXPECT_EQ(
        dialogs->texts(),
        (QStringList{QStringLiteral("Deseja excluir registro?"),
                     QStringLiteral("Não é possível excluir a Entrada Física de Devolução, pois ela possui "
                                    "itens recepcionados. Exclua os itens primeiro!")}));
    EXPECT_EQ(noBanco(40, QStringLiteral("count(*)")), QStringLiteral("1"));
    // The entry, its item and the item's stock lot are counted separately, so a deletion that got
    // through only part of them would show.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_ven.item_lote_devolucao where "
                                        "id_lote_devolucao = 40")),
              QStringLiteral("1"));
    // item() inserts no lot itself. The lot is found through the received item it refers to, and
    // one is expected for the single box.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_pcp.lote_entrada l join "
                                        "norva_ven.item_lote_devolucao i using (id_item_lote_devolucao) "
                                        "where i.id_lote_devolucao = 40")),
              QStringLiteral("1"));
    // The row stays in the list, as stored.
    EXPECT_TRUE(screen->MainTable->locate({QStringLiteral("ID_LOTE_DEVOLUCAO")}, {40.0}));
    EXPECT_FALSE(screen->MainTable->updatesPending());

    // Without received boxes an open entry is deleted.
    localizaNaLista(1);
    // Texts pile up, so those of the refused deletion are dropped before the single question is
    // compared.
    dialogs->clear();
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Exclui->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(noBanco(1, QStringLiteral("count(*)")), QStringLiteral("0"));
}

TEST_F(ReturnsListTest, ALanguageSwitchRelabelsTheListAndTheClosingButton) {
    norva::LanguageDispatcher* idioma = DataModule_Library->siLangDispatcher_Main;
    const struct {
        norva::LanguageDispatcher::Language lingua;
        QString titulo;
        QString encerrar;
    } casos[] = {
        {norva::LanguageDispatcher::Spanish, QStringLiteral("Entrada Física de Devoluciones"),
         QStringLiteral("&Cerrar")},
        {norva::LanguageDispatcher::English, QStringLiteral("Returns Physical Entry"),
         QStringLiteral("&Close Entry")},
        {norva::LanguageDispatcher::Portuguese, QStringLiteral("Entrada Física de Devoluções"),
         QStringLiteral("En&cerrar")},
    };
    // Entry 1, which is open, stays current throughout, so the button shows its closing text in
    // each language. The & marks the shortcut letter and belongs to the text compared. Portuguese
    // comes last, which leaves the shared dispatcher in the language the other tests expect.
    for (const auto& caso : casos) {
        idioma->setActiveLanguage(caso.lingua);
        // Lets events still waiting in Qt's queue be handled, so the texts are read after the
        // switch has taken effect.
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->windowTitle(), caso.titulo);
        EXPECT_EQ(screen->B_Encerrar->text(), caso.encerrar);
    }
}
