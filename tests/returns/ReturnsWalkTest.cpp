// An operator's day with one entry: created from the list through the header's searches, saved,
// received, closed with the endpoint told, and reopened; and boxes typed on the product reception
// with their labels printed.
#include "EndpointProcess.h"
#include "PrinterSimulator.h"
#include "ReturnsFixture.h"
#include "framework/numedit/TNumEdit.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "labels/screens/VisualizacaoEtiqueta.h"
#include "platform/database/Dataset.h"
#include "platform/widgets/FieldControls.h"
#include "returns/screens/PainelBalanca.h"
#include "returns/screens/PainelCampos.h"
#include "returns/screens/PainelGrade.h"
#include "returns/screens/PainelLeitura.h"
#include "returns/screens/PainelOpcoes.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalhe.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalheProduto.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Acts in modal windows as the operator would: each step runs once its window is the active modal
// one, so a step may open the next window itself.
class Operador {
public:
    // The clock starts with the object, so the patience limit covers the whole life of an Operador
    // and not each step on its own.
    Operador() {
        m_relogio.setInterval(10);
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { proximo(); });
        m_relogio.start();
        m_tempo.start();
    }
    // Turns a known window into a test on its address, so the pointer is only compared here. The
    // step is moved into the queue of the other overload.
    void quando(QWidget* janela, std::function<void()> passo) {
        quando([janela](QWidget* ativa) { return ativa == janela; }, std::move(passo));
    }
    // For a window a step opens itself: runs once the active modal window passes `eh`.
    void quando(std::function<bool(QWidget*)> eh, std::function<void()> passo) {
        // Steps keep the order in which they were queued, and only the first one is ever tested. A
        // step whose window is already up still waits for the steps before it.
        m_passos.append({std::move(eh), std::move(passo)});
    }
    // A step leaves the list when it is scheduled, not when it has finished. The tests therefore
    // ask this after the click that opened the first window has returned, when nothing is left
    // running.
    bool terminou() const { return m_passos.isEmpty(); }

private:
    void proximo() {
        // This comes before the time limit, so once the steps are used up the timer leaves windows
        // alone.
        if (m_passos.isEmpty())
            return;
        // Past the limit no further step is taken. Each tick closes the window on top, so nested
        // windows unwind one after the other and the steps left over make terminou() false.
        if (m_tempo.hasExpired(kDesisteMs)) {
            // A window no step expected: close it, so the test fails instead of hanging.
            if (QWidget* janela = QApplication::activeModalWidget())
                janela->close();
            return;
        }
        // The active modal window can be null between two windows, so a test passed to quando must
        // accept null.
        if (!m_passos.first().first(QApplication::activeModalWidget()))
            return;
        // Run outside this tick: a timer does not fire again while its own handler runs, and the
        // step may wait in a window of its own.
        QMetaObject::invokeMethod(&m_relogio, m_passos.takeFirst().second, Qt::QueuedConnection);
    }

    // In milliseconds, so a stuck test gives up after one minute.
    static constexpr qint64 kDesisteMs = 60000;
    QTimer m_relogio;
    QElapsedTimer m_tempo;
    // Pairs of window test and step, with the next one to run at the front.
    QList<QPair<std::function<bool(QWidget*)>, std::function<void()>>> m_passos;
};

// Searches by a column containing a text, and takes the only row found.
void buscaUnica(const QString& coluna, const QString& texto) {
    // The search window must already be open. The click comes last because the search has to find
    // the column, the comparison and the text in place.
    F_PesquisaGlobal5->ComboBox1->setCurrentText(coluna);
    F_PesquisaGlobal5->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
    F_PesquisaGlobal5->RadioMaiuscula->setChecked(true);
    F_PesquisaGlobal5->Word_Search->setText(texto);
    F_PesquisaGlobal5->B_Localiza->click();
}

} // namespace

using ReturnsWalkTest = ReturnsFixture;

// The whole conversation is queued before B_Novo is clicked, because that click returns only after
// the header window has closed.
TEST_F(ReturnsWalkTest, AnEntryIsCreatedThroughTheSearchesReceivedClosedAndReopened) {
    norva::test::EndpointProcess endpoint;
    // The endpoint process has to exist first, since its base URL is what gets configured.
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/"));
    TF_DevolucaoEntradaFisicaDetalhe* cabecalho = screen->F_DevolucaoEntradaFisicaDetalhe;
    Operador operador;
    // Each row holds a header button, the search column and a fragment of the wanted text, and the
    // rows run from top to bottom. The steps refer to these rows by reference, so the array must
    // live until B_Novo's click has returned.
    const struct {
        QToolButton* botao;
        QString coluna;
        QString texto;
    } buscas[] = {
        {cabecalho->SpeedButton5, QStringLiteral("Razão Social"), QStringLiteral("ougue")},
        {cabecalho->SpeedButton3, QStringLiteral("Nome"), QStringLiteral("pedro")},
        {cabecalho->SpeedButton4, QStringLiteral("Razão Social"), QStringLiteral("translog")},
        {cabecalho->SpeedButton7, QStringLiteral("Descrição"), QStringLiteral("fiorino")},
    };
    for (const auto& busca : buscas) {
        // Each search takes two steps: the first clicks the button and stays inside that click
        // while the search window is open, and the second works in that window. Four searches thus
        // queue eight steps.
        operador.quando(cabecalho, [botao = busca.botao] { botao->click(); });
        operador.quando(F_PesquisaGlobal5, [&busca] { buscaUnica(busca.coluna, busca.texto); });
    }
    // Filled inside a step and checked after the windows are gone, so these live in the test and
    // are captured by reference.
    QString campos;
    int itensDoBoletim = 0;
    operador.quando(cabecalho, [&] {
        // A bar follows each field, the last one too, so the expected text ends in one and an
        // empty field would show as two bars in a row.
        for (norva::DBEdit* campo : {cabecalho->DBEdit12, cabecalho->DBEdit1, cabecalho->DBEdit3,
                                     cabecalho->DBEdit4, cabecalho->DBEdit5, cabecalho->DBEdit6})
            campos += campo->text() + u'|';
        // Read before B_Grava is clicked, while the header still shows the entry.
        itensDoBoletim = cabecalho->Q_boletim_ocorrencia_dev_item->recordCount();
        cabecalho->B_Grava->click();
    });
    screen->B_Novo->click();
    // Steps left over mean that a window did not appear in the expected order. The texts of the
    // dialogs shown so far are printed as a clue.
    ASSERT_TRUE(operador.terminou()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(campos, QStringLiteral("2|1002|2|2|2|DEF2G34|"));
    EXPECT_EQ(itensDoBoletim, 3);

    // The new entry is found by its occurrence report, number 2, because its id is not known
    // beforehand. An empty result stops the test here, as toInt() would turn it into 0.
    const QString id = db->scalar(QStringLiteral(
        "select id_lote_devolucao from norva_ven.lote_devolucao where id_boletim_ocorrencia_dev = 2"));
    ASSERT_FALSE(id.isEmpty());
    // concat_ws skips nulls, so a column left unfilled shortens the text and fails the comparison.
    // The 7002 is not among the header fields read above, so only this check covers it.
    EXPECT_EQ(
        noBanco(id.toInt(), QStringLiteral("concat_ws('|', codigo_cliente, sequencial_nota_entrada, "
                                           "codigo_motorista, sequencial_transportadora, codigo_veiculo, "
                                           "placa_veiculo)")),
        QStringLiteral("1002|7002|2|2|2|DEF2G34"));
    // The list must stand on the new entry once the header window has closed.
    EXPECT_EQ(screen->MainTable->asString(QStringLiteral("ID_LOTE_DEVOLUCAO")), id);

    // A box of the partial return arrives, then the entry is closed and reopened.
    item(id.toInt(), 4);
    screen->cbEncerrados->setChecked(true);
    localizaNaLista(id.toInt());
    // The question is asked inside the click, so its answer has to be waiting beforehand.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_NE(noBanco(id.toInt(), QStringLiteral("data_encerramento")), QString());
    // Closing is told to the endpoint as an insert and reopening as a delete. Each document is
    // read right after its click, which ties it to that action.
    EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(), QStringLiteral("insert"));
    EXPECT_EQ(screen->B_Encerrar->text(), QStringLiteral("Desfaz En&cerrar"));

    // The same button reopens a closed entry, so it needs a second answer of its own.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_EQ(noBanco(id.toInt(), QStringLiteral("data_encerramento")), QString());
    EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(), QStringLiteral("delete"));
    // This is the full list of dialogs of the test, so an extra message anywhere on the way fails
    // it as well.
    EXPECT_EQ(dialogs->texts(), (QStringList{QStringLiteral("Confirma encerramento ?"),
                                             QStringLiteral("Confirma desfazer encerramento ?")}));
}

TEST_F(ReturnsWalkTest, ThreeBoxesTypedOnTheReceptionGetLabelsAndOneIsDeleted) {
    norva::test::PrinterSimulator impressora;
    QTemporaryDir pasta;
    const QString configuracao = pasta.filePath(QStringLiteral("norva.ini"));
    {
        // The inner block destroys the QSettings object, which writes the file out before
        // NORVA_SETTINGS points to it.
        QSettings ini(configuracao, QSettings::IniFormat);
        ini.setValue(QStringLiteral("printer_ports/LPT1"), impressora.address());
    }
    qputenv("NORVA_SETTINGS", configuracao.toUtf8());
    // The station name comes from ClientName and must match the parametro_balanca row updated
    // next.
    qputenv("ClientName", "DEMO");
    db->exec(
        QStringLiteral("update norva_pcp.parametro_balanca set utiliza_rfid = 0 where estacao = 'DEMO'"));
    localizaNaLista(1);
    TF_DevolucaoEntradaFisicaDetalhe* cabecalho = screen->F_DevolucaoEntradaFisicaDetalhe;
    Operador operador;
    operador.quando(cabecalho, [cabecalho] {
        // A failed ASSERT leaves only this lambda. b_modifica is then not clicked, the reception
        // window does not open, and the test ends through the time limit of Operador.
        ASSERT_TRUE(cabecalho->Q_boletim_ocorrencia_dev_item->locate(
            {QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM")}, {1.0}));
        cabecalho->b_modifica->click();
    });
    // The -1 tells a step that did not run from a grid that is really empty.
    int itensNaGrade = -1;
    QString totalNaGrade;
    QList<QByteArray> etiquetas;
    bool previewMostrada = false;
    operador.quando(
        [](QWidget* ativa) {
            // No pointer to the reception window is at hand when the step is queued, so it is
            // recognised by its type. A null window gives a null cast and simply does not match.
            return qobject_cast<TF_DevolucaoEntradaFisicaDetalheProduto*>(ativa) != nullptr;
        },
        [&] {
            auto* r =
                static_cast<TF_DevolucaoEntradaFisicaDetalheProduto*>(QApplication::activeModalWidget());
            r->activateWindow();
            // Qt gives keyboard focus only inside the active window, and the entries below depend
            // on focus moving between them.
            ASSERT_TRUE(QTest::qWaitForWindowActive(r));
            // The button's id is the code of the letter M, which is also what forma_entrada holds
            // in the saved boxes checked below.
            r->GrupoEntradaFisica->RG_FormaEntrada->button(u'M')->click();
            r->GrupoEntradaFisica->chkImprimirEtiqueta->click();
            r->GrupoEntradaFisica->edtIdioma->setText(QStringLiteral("1"));
            r->GrupoEntradaFisica->cbPortaImpressora->setCurrentText(QStringLiteral("LPT1"));
            // The heaviest box comes last, so it is the newest and the one deleted below; the
            // other two add up to 20.1 + 19.8 = 39.9.
            for (double peso : {20.1, 19.8, 21.25}) {
                // Setting a text does not move the focus, so it is moved by hand from the first
                // entry to the last one, as typing would do.
                r->PanelCampos->Edit2->setFocus();
                r->PanelCampos->Edit2->setText(QStringLiteral("1234"));
                r->PanelCampos->NumEdit4->SetValue(peso);
                r->PanelCampos->NumEdit5->SetValue(1);
                r->PanelCampos->edtDataValidade->setFocus();
                // Counted from today, so the date lies ahead whenever the test runs.
                r->PanelCampos->edtDataValidade->setDateOrNull(QDate::currentDate().addDays(40));
                // Enter leaves the last entry and registers the box.
                QTest::keyClick(r->PanelCampos->edtDataValidade, Qt::Key_Return);
                QApplication::processEvents();
            }
            // The labels print on their own threads while the operator goes on.
            QElapsedTimer espera;
            // One limit of 15 seconds serves both waits: the preview gets whatever time the three
            // labels have left over.
            espera.start();
            QByteArray job;
            // Events are processed between the polls so that the window keeps working. If time
            // runs out the loop just ends, and the count is checked after the windows have closed.
            while (etiquetas.size() < 3 && !espera.hasExpired(15000)) {
                QApplication::processEvents();
                if (impressora.takeArrivedJob(job))
                    etiquetas.append(job);
            }
            // The preview shows the last label that reached the printer.
            while (r->VisualizacaoEtiqueta->imagem().isNull() && !espera.hasExpired(15000))
                QApplication::processEvents();
            previewMostrada = !r->VisualizacaoEtiqueta->imagem().isNull();
            r->Q_ItemLoteDevolucao->first(); // the newest box
            dialogs->answers.enqueue(norva::Dialogs::Yes);
            r->GrupoGrade->B_ExcluiItem->click();
            // The grid is read before B_Sair, while the window and its data are still there.
            itensNaGrade = r->Q_ItemLoteDevolucao->recordCount();
            totalNaGrade = r->GrupoGrade->cxGrid1->footerText(3);
            r->B_Sair->click();
        });
    operador.quando(cabecalho, [cabecalho] { cabecalho->B_Sair->click(); });
    // Returns only after both windows have closed, so everything the steps collected can be
    // checked from here on.
    screen->B_Altera->click();
    ASSERT_TRUE(operador.terminou()) << dialogs->texts().join(u'|').toStdString();
    // The question names the newest box.
    ASSERT_EQ(dialogs->texts().size(), 1);
    // The box number between the two ends is not known beforehand, so only the start and the
    // weight are compared.
    EXPECT_TRUE(dialogs->texts()[0].startsWith(QStringLiteral("Deseja excluir registro?\rCaixa ")));
    EXPECT_TRUE(dialogs->texts()[0].endsWith(QStringLiteral(", 21,250 kg.")));
    EXPECT_EQ(itensNaGrade, 2);
    EXPECT_EQ(totalNaGrade, QStringLiteral("39,900"));

    // Two boxes stay, each with the stock lot the server made for it; every box got its label.
    EXPECT_EQ(
        db->scalar(QStringLiteral(
            "select string_agg(i.peso || '/' || i.forma_entrada || '/' || i.codigo_sif || '/' || "
            "le.numero_caixa, ' ' order by i.id_item_lote_devolucao) from norva_ven.item_lote_devolucao i "
            "join norva_pcp.lote_entrada le using (id_item_lote_devolucao) where i.id_lote_devolucao = 1")),
        db->scalar(QStringLiteral(
            "select string_agg(peso || '/M/1234/' || numero_caixa, ' ' order by id_item_lote_devolucao) "
            "from norva_ven.item_lote_devolucao where id_lote_devolucao = 1")));
    // The comparison above would also hold for two empty results, so the remaining weights are
    // pinned here as fixed text.
    EXPECT_EQ(db->scalar(QStringLiteral("select string_agg(peso::text, ' ' order by id_item_lote_devolucao) "
                                        "from norva_ven.item_lote_devolucao where id_lote_devolucao = 1")),
              QStringLiteral("20.100 19.800"));
    ASSERT_EQ(etiquetas.size(), 3);
    EXPECT_TRUE(previewMostrada);
    for (const QByteArray& etiqueta : etiquetas)
        EXPECT_TRUE(etiqueta.contains("^XA")) << etiqueta.left(80).toStdString();
    // The settings file goes away with the temporary folder, so later tests must not be pointed to
    // it.
    qunsetenv("NORVA_SETTINGS");
}
