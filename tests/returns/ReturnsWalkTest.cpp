// An operator's day with one entry: created from the list through the header's searches, saved,
// received, closed with the endpoint told, and reopened.
#include "EndpointProcess.h"
#include "ReturnsFixture.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "platform/widgets/FieldControls.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalhe.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace {

// Acts in modal windows as the operator would: each step runs once its window is the active modal
// one, so a step may open the next window itself.
class Operador {
public:
    Operador() {
        m_relogio.setInterval(10);
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { proximo(); });
        m_relogio.start();
        m_tempo.start();
    }
    void quando(QWidget* janela, std::function<void()> passo) { m_passos.append({janela, std::move(passo)}); }
    bool terminou() const { return m_passos.isEmpty(); }

private:
    void proximo() {
        if (m_passos.isEmpty())
            return;
        if (m_tempo.hasExpired(kDesisteMs)) {
            // A window no step expected: close it, so the test fails instead of hanging.
            if (QWidget* janela = QApplication::activeModalWidget())
                janela->close();
            return;
        }
        if (QApplication::activeModalWidget() != m_passos.first().first)
            return;
        // Run outside this tick: a timer does not fire again while its own handler runs, and the
        // step may wait in a window of its own.
        QMetaObject::invokeMethod(&m_relogio, m_passos.takeFirst().second, Qt::QueuedConnection);
    }

    static constexpr qint64 kDesisteMs = 60000;
    QTimer m_relogio;
    QElapsedTimer m_tempo;
    QList<QPair<QWidget*, std::function<void()>>> m_passos;
};

// Searches by a column containing a text, and takes the only row found.
void buscaUnica(const QString& coluna, const QString& texto) {
    F_PesquisaGlobal5->ComboBox1->setCurrentText(coluna);
    F_PesquisaGlobal5->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
    F_PesquisaGlobal5->RadioMaiuscula->setChecked(true);
    F_PesquisaGlobal5->Word_Search->setText(texto);
    F_PesquisaGlobal5->B_Localiza->click();
}

} // namespace

using ReturnsWalkTest = ReturnsFixture;

TEST_F(ReturnsWalkTest, AnEntryIsCreatedThroughTheSearchesReceivedClosedAndReopened) {
    norva::test::EndpointProcess endpoint;
    apontaWebhook(endpoint.baseUrl() + QStringLiteral("/"));
    TF_DevolucaoEntradaFisicaDetalhe* cabecalho = screen->F_DevolucaoEntradaFisicaDetalhe;
    Operador operador;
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
        operador.quando(cabecalho, [botao = busca.botao] { botao->click(); });
        operador.quando(F_PesquisaGlobal5, [&busca] { buscaUnica(busca.coluna, busca.texto); });
    }
    QString campos;
    int itensDoBoletim = 0;
    operador.quando(cabecalho, [&] {
        for (norva::DBEdit* campo : {cabecalho->DBEdit12, cabecalho->DBEdit1, cabecalho->DBEdit3,
                                     cabecalho->DBEdit4, cabecalho->DBEdit5, cabecalho->DBEdit6})
            campos += campo->text() + u'|';
        itensDoBoletim = cabecalho->Q_boletim_ocorrencia_dev_item->recordCount();
        cabecalho->B_Grava->click();
    });
    screen->B_Novo->click();
    ASSERT_TRUE(operador.terminou()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(campos, QStringLiteral("2|1002|2|2|2|DEF2G34|"));
    EXPECT_EQ(itensDoBoletim, 3);

    const QString id = db->scalar(QStringLiteral(
        "select id_lote_devolucao from norva_ven.lote_devolucao where id_boletim_ocorrencia_dev = 2"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(
        noBanco(id.toInt(), QStringLiteral("concat_ws('|', codigo_cliente, sequencial_nota_entrada, "
                                           "codigo_motorista, sequencial_transportadora, codigo_veiculo, "
                                           "placa_veiculo)")),
        QStringLiteral("1002|7002|2|2|2|DEF2G34"));
    EXPECT_EQ(screen->MainTable->asString(QStringLiteral("ID_LOTE_DEVOLUCAO")), id);

    // A box of the partial return arrives, then the entry is closed and reopened.
    item(id.toInt(), 4);
    screen->cbEncerrados->setChecked(true);
    localizaNaLista(id.toInt());
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_NE(noBanco(id.toInt(), QStringLiteral("data_encerramento")), QString());
    EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(), QStringLiteral("insert"));
    EXPECT_EQ(screen->B_Encerrar->text(), QStringLiteral("Desfaz En&cerrar"));

    dialogs->answers.enqueue(norva::Dialogs::Yes);
    screen->B_Encerrar->click();
    EXPECT_EQ(noBanco(id.toInt(), QStringLiteral("data_encerramento")), QString());
    EXPECT_EQ(endpoint.nextDocument().value(QStringLiteral("operacao")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(dialogs->texts(), (QStringList{QStringLiteral("Confirma encerramento ?"),
                                             QStringLiteral("Confirma desfazer encerramento ?")}));
}
