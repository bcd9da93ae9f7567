/*
 * Drives the header screen of an entry from the list screen. Some tests put the list's row in edit
 * and call the header's leave-field methods directly; others open the header with the list's
 * buttons. Both screens work on one dataset, the list's MainTable, so a value set there is the one
 * the header checks. A refusal shows as norva::Abort, as a text in dialogs, or both. Where a
 * button opens the header, the steps to run inside it are queued with a zero timer before the
 * click, and the results are checked after the click returns.
 */
#include "ReturnsFixture.h"
#include "platform/core/EventGuard.h"
#include "platform/core/LanguageDispatcher.h"
#include "platform/widgets/FieldControls.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalhe.h"
#include "session/DataModuleLibrary.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

class ReturnsHeaderTest : public ReturnsFixture {
protected:
    TF_DevolucaoEntradaFisicaDetalhe& detalhe() { return *screen->F_DevolucaoEntradaFisicaDetalhe; }
    // The header works on the list's row, as when the list opens it.
    void editaNoCabecalho(int id) {
        // The search runs again first, so a row that entrada has just inserted is found, and
        // edit() then acts on that row.
        localizaNaLista(id);
        detalhe().MainTable = screen->MainTable;
        screen->MainTable->edit();
    }
};

TEST_F(ReturnsHeaderTest, AReportOfAnotherEntryIsRefusedItsOwnAccepted) {
    entrada(60, 2);
    editaNoCabecalho(60);
    // Report 1 already belongs to entry 1, so entry 60 cannot take it.
    screen->MainTable->setValue(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 1.0);
    EXPECT_THROW(detalhe().SaiBoletim(), norva::Abort);
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Recepção Física já cadastrada para este Boletim de Ocorrência!")});

    dialogs->clear();
    // Report 2 is entry 60's own, so the duplicate check must not count the entry being edited.
    // Accepting the report also fills its line, the customer and its three items.
    screen->MainTable->setValue(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 2.0);
    detalhe().SaiBoletim();
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(detalhe().txtDESC_BOLETIM_OCORRENCIA->text(), QStringLiteral("Pedido: 5002 - Parcial"));
    EXPECT_EQ(screen->MainTable->asFloat(QStringLiteral("CODIGO_CLIENTE")), 1002.0);
    EXPECT_EQ(detalhe().Q_boletim_ocorrencia_dev_item->recordCount(), 3);

    dialogs->clear();
    screen->MainTable->setValue(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 999.0);
    EXPECT_THROW(detalhe().SaiBoletim(), norva::Abort);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral(
                                    "Atenção! Boletim de Ocorrência não encontrado ou não esta marcado que "
                                    "possui Recepção Física. Por favor, verifique!")});
}

TEST_F(ReturnsHeaderTest, TheReportsLineIsInTheOperatorsLanguage) {
    entrada(60, 2);
    norva::LanguageDispatcher* idioma = DataModule_Library->siLangDispatcher_Main;
    const struct {
        const char* nome;
        int entrada; // 1: report 1, an integral return of order 5001; 60: report 2, a partial one of 5002
        norva::LanguageDispatcher::Language lingua;
        QString linha;
    } casos[] = {
        {"integral", 1, norva::LanguageDispatcher::Portuguese, QStringLiteral("Pedido: 5001 - Integral")},
        {"partial", 60, norva::LanguageDispatcher::Portuguese, QStringLiteral("Pedido: 5002 - Parcial")},
        {"the language changes under an open row", 60, norva::LanguageDispatcher::English,
         QStringLiteral("Order: 5002 - Partial")},
        {"another row in English", 1, norva::LanguageDispatcher::English,
         QStringLiteral("Order: 5001 - Full")},
        {"back in Portuguese", 1, norva::LanguageDispatcher::Portuguese,
         QStringLiteral("Pedido: 5001 - Integral")},
    };
    // The cases depend on their order. Entry 60 stays current from the second case to the third,
    // and entry 1 from the fourth to the fifth, so there the line can change only through the
    // language.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        idioma->setActiveLanguage(caso.lingua);
        QCoreApplication::processEvents();
        // Searching again on an unchanged row would reload it and could hide a line that did not
        // follow the language by itself.
        if (screen->MainTable->asInteger(QStringLiteral("ID_LOTE_DEVOLUCAO")) != caso.entrada)
            localizaNaLista(caso.entrada);
        EXPECT_EQ(detalhe().txtDESC_BOLETIM_OCORRENCIA->text(), caso.linha);
    }
    // The dispatcher is reached through a global, not through the screen, so it is left in
    // Portuguese, the language the other texts are expected in.
    idioma->setActiveLanguage(norva::LanguageDispatcher::Portuguese);
}

TEST_F(ReturnsHeaderTest, AnInactiveVehicleIsRefusedOnLeavingTheFieldAndOnPost) {
    editaNoCabecalho(1);
    // Vehicle 3 is inactive. The row still holds it after SaiVeiculo refuses, so post() has to
    // check it again, which is why the same text is expected twice.
    screen->MainTable->setValue(QStringLiteral("CODIGO_VEICULO"), 3.0);
    EXPECT_THROW(detalhe().SaiVeiculo(), norva::Abort);
    EXPECT_THROW(screen->MainTable->post(), norva::Abort);
    const QString inativo = QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!");
    EXPECT_EQ(dialogs->texts(), (QStringList{inativo, inativo}));

    dialogs->clear();
    screen->MainTable->setValue(QStringLiteral("CODIGO_VEICULO"), 77.0);
    EXPECT_THROW(detalhe().SaiVeiculo(), norva::Abort);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Atenção! Veículo não localizado. Verifique!")});

    // Vehicle 2 is accepted, and leaving the field also brings its plate into the row.
    screen->MainTable->setValue(QStringLiteral("CODIGO_VEICULO"), 2.0);
    detalhe().SaiVeiculo();
    EXPECT_EQ(screen->MainTable->asString(QStringLiteral("PLACA_VEICULO")), QStringLiteral("DEF2G34"));
}

TEST_F(ReturnsHeaderTest, AWeightBreakItemNeverOpensTheReception) {
    entrada(61, 3);
    editaNoCabecalho(61);
    // The state IncluiItem is to find is set by hand: no edit under way, the header panel off, and
    // the items query open on report 3, which holds weight breaks only.
    screen->MainTable->cancel();
    detalhe().Panel1->setEnabled(false);
    detalhe().Q_boletim_ocorrencia_dev_item->setParam(QStringLiteral("id_boletim_ocorrencia_dev"), 3.0);
    detalhe().Q_boletim_ocorrencia_dev_item->open();
    EXPECT_THROW(detalhe().IncluiItem(), norva::Abort);
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("O Motivo da devolução informado neste item é referente a quebra de "
                                         "peso. Não é possível \r\nfazer a recepção física. Confirme este "
                                         "motivo nos itens do Boletim de Ocorrência!")});
}

TEST_F(ReturnsHeaderTest, AClosedEntryOpensForViewingAndClosesWithoutAsking) {
    entrada(62, 3,
            QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0) "
                           "where id_lote_devolucao = 62"));
    // The list starts with open entries only, so closed ones have to be let in before entry 62 can
    // be found.
    screen->cbEncerrados->setChecked(true);
    localizaNaLista(62);
    bool somenteLeitura = false;
    // Queued before the click, this runs once the header is open. The enabled states are read
    // there, before close() lets the click return.
    QTimer::singleShot(0, [&] {
        somenteLeitura = !detalhe().Panel1->isEnabled() && !detalhe().B_Grava->isEnabled();
        detalhe().close();
    });
    screen->B_Altera->click();
    EXPECT_TRUE(somenteLeitura);
    // The notice is the only text expected: a question about saving on the way out would add a
    // second one and fail here.
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Entrada Física de Devolução Encerrada !!!\rSerá possível somente "
                                         "visualizar os dados.")});
    EXPECT_EQ(dialogs->shown.first().caption, QStringLiteral(".:: Informação ::."));
}

TEST_F(ReturnsHeaderTest, ItemsFixTheReportAndDate) {
    editaNoCabecalho(1);
    detalhe().HabilitaCamposCabecalho();
    EXPECT_TRUE(detalhe().DBEdit12->isEnabled());
    // The item goes straight into the database, past the screen, so the second
    // HabilitaCamposCabecalho has to look again and not rely on what the first call found.
    item(1, 1);
    detalhe().HabilitaCamposCabecalho();
    EXPECT_FALSE(detalhe().DBEdit12->isEnabled());
    EXPECT_FALSE(detalhe().SpeedButton5->isEnabled());
    EXPECT_FALSE(detalhe().cxDBDateEdit2->isEnabled());
}

TEST_F(ReturnsHeaderTest, ARefusedReportKeepsTheHeaderOpenWithWhatWasTyped) {
    bool abertaAposEsc = false;
    QString digitado;
    QStringList avisos;
    QTimer::singleShot(0, [&] {
        // Qt gives a widget the keyboard focus only in the active window, and the check on leaving
        // the report field depends on that focus.
        QApplication::setActiveWindow(&detalhe());
        detalhe().DBEdit12->setFocus();
        QTest::keyClicks(detalhe().DBEdit12, QStringLiteral("999"));
        QTest::keyClick(detalhe().DBEdit12, Qt::Key_Escape);
        // Copied now, because the steps for leaving the screen below clear the field and close the
        // header.
        avisos = dialogs->texts();
        abertaAposEsc = detalhe().isVisible();
        digitado = detalhe().DBEdit12->text();
        // Leave without the report, discarding the new entry.
        dialogs->answers.enqueue(norva::Dialogs::No);
        detalhe().DBEdit12->clear();
        detalhe().close();
        // If close() is refused, hiding the header still lets the click on B_Novo return, so the
        // test fails instead of hanging.
        if (detalhe().isVisible())
            detalhe().hide();
    });
    screen->B_Novo->click();
    EXPECT_EQ(avisos,
              QStringList{QStringLiteral("Atenção! Boletim de Ocorrência não encontrado ou não esta "
                                         "marcado que possui Recepção Física. Por favor, verifique!")});
    EXPECT_TRUE(abertaAposEsc);
    EXPECT_EQ(digitado, QStringLiteral("999"));
}

TEST_F(ReturnsHeaderTest, LeavingAfterChoosingAReportAsksAndNoDiscardsTheChoice) {
    const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
    entrada(60, 2);
    const struct {
        const char* nome;
        QToolButton* botao;
        int linhas; // rows the list shows afterwards
    } casos[] = {
        {"new entry", screen->B_Novo, 2},
        {"existing entry", screen->B_Altera, 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Both cases start from entry 60 freshly read with report 2, so the second one also shows
        // that the first left nothing behind.
        localizaNaLista(60);
        dialogs->clear();
        QTimer::singleShot(0, [&] {
            // Report 3 passes SaiBoletim without a text, so the question on leaving is the only
            // one expected.
            screen->MainTable->setValue(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 3.0);
            detalhe().SaiBoletim();
            // The answer is queued first because the question comes up inside the click.
            dialogs->answers.enqueue(norva::Dialogs::No);
            detalhe().B_Sair->click();
            if (detalhe().isVisible())
                detalhe().hide();
        });
        caso.botao->click();
        EXPECT_EQ(dialogs->texts(), QStringList{pergunta});
        // The two rows are entries 1 and 60; the demo's entry 2 is closed and filtered out. A
        // discarded new row that stayed in the list would make three.
        EXPECT_EQ(screen->MainTable->recordCount(), caso.linhas);
        EXPECT_FALSE(screen->MainTable->updatesPending());
        EXPECT_FALSE(screen->MainTable->locate({QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")}, {3.0}));
        // ASSERT, because the next line reads the current row and would judge another entry if 60
        // were not found.
        ASSERT_TRUE(screen->MainTable->locate({QStringLiteral("ID_LOTE_DEVOLUCAO")}, {60.0}));
        EXPECT_EQ(screen->MainTable->asFloat(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")), 2.0);
        EXPECT_EQ(noBanco(60, QStringLiteral("id_boletim_ocorrencia_dev")), QStringLiteral("2"));
        // The demo's entries 1 and 2 and the test's 60: nothing was added.
        EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_ven.lote_devolucao")),
                  QStringLiteral("3"));
    }
}
