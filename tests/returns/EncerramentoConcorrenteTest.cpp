// One station closes an entry while another has its reception open, each in its own process and
// session: the reading station opened the entry before the closing, so only the server can refuse
// its box. A box read after the closing, or while the closing waits for the integration endpoint, is
// refused as the closing commits; a closing that outlasts the reading's lock limit is said to be in
// progress. Either way no item is written after the hand-over.
#include "EndpointProcess.h"
#include "ReturnsData.h"
#include "returns/entry/EncerramentoEntrada.h"

#include <QProcess>
#include <QTemporaryFile>
#include <chrono>
#include <thread>

using norva::Dialogs;
using norva::test::EndpointProcess;

namespace {

const QString kEncerrada = QStringLiteral("A entrada 1 está encerrada: ela não recebe mais caixas.");
const QString kEncerrando =
    QStringLiteral("Entrada sendo encerrada em outra estação: a caixa não foi registrada.");

// The reading station of report item 1 of entry 1, opened and waiting for codes, with the longest
// wait for a row another station holds as its settings say.
class EstacaoLeitura {
public:
    EstacaoLeitura(const norva::test::TestDatabase& db, int limiteEsperaSegundos) {
        m_settings.open();
        m_settings.write(QStringLiteral("[database]\nlock_timeout=%1\n").arg(limiteEsperaSegundos).toUtf8());
        m_settings.flush();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("NORVA_SETTINGS"), m_settings.fileName());
        m_processo.setProcessEnvironment(ambiente);
        m_processo.start(QStringLiteral(NORVA_READING_STATION), {db.conninfo(QStringLiteral("norva"))});
        if (linha() != u"pronto")
            throw std::runtime_error("the reading station did not open: " +
                                     m_processo.readAllStandardError().toStdString());
    }
    ~EstacaoLeitura() {
        m_processo.closeWriteChannel();
        m_processo.waitForFinished(10000);
    }
    void le(const QString& codigo) {
        m_processo.write((codigo + u'\n').toUtf8());
        m_processo.waitForBytesWritten(10000);
    }
    // The station's next line: "ok" or what it showed.
    QString linha() {
        while (!m_processo.canReadLine())
            if (!m_processo.waitForReadyRead(60000))
                return QStringLiteral("(nothing)");
        return QString::fromUtf8(m_processo.readLine()).trimmed();
    }

private:
    QTemporaryFile m_settings;
    QProcess m_processo;
};

} // namespace

class EncerramentoConcorrenteTest : public ReturnsData {
protected:
    void SetUp() override {
        ReturnsData::SetUp();
        for (const int itemBoletim : {1, 2, 3}) // an integral return closes once every report item came
            item(1, itemBoletim);
        entradas = listaEntradas();
        ASSERT_TRUE(entradas->locate({QStringLiteral("ID_LOTE_DEVOLUCAO")}, {1.0}));
    }
    void TearDown() override {
        entradas.reset();
        ReturnsData::TearDown();
    }
    // Station B closes entry 1; the endpoint answers as `caminho` says.
    void encerra(const QString& caminho) {
        apontaWebhook(endpoint.baseUrl() + caminho);
        dialogs->answers.enqueue(Dialogs::Yes);
        EncerramentoEntrada encerramento(*entradas);
        encerramento.Encerrar();
    }
    QString itensDaEntrada() const {
        return db->scalar(QStringLiteral("select count(*) from norva_ven.item_lote_devolucao where "
                                         "id_lote_devolucao = 1"));
    }
    // Whether a session of the reading station waits for a lock while inserting an item.
    bool leituraEsperando() const {
        return db->scalar(QStringLiteral("select count(*) from pg_stat_activity where datname = "
                                         "current_database() and wait_event_type = 'Lock' and query ilike "
                                         "'%insert into norva_ven.item_lote_devolucao%'")) != u"0";
    }

    EndpointProcess endpoint;
    std::unique_ptr<norva::Dataset> entradas;
};

TEST_F(EncerramentoConcorrenteTest, ABoxReadAfterTheClosingIsRefused) {
    EstacaoLeitura estacaoA(*db, 5);
    encerra(QStringLiteral("/ok/"));
    EXPECT_NE(noBanco(1, QStringLiteral("data_encerramento")), QString());
    estacaoA.le(QStringLiteral("00010002"));
    EXPECT_EQ(estacaoA.linha(), kEncerrada);
    EXPECT_EQ(itensDaEntrada(), QStringLiteral("3"));
}

TEST_F(EncerramentoConcorrenteTest, ABoxReadWhileTheEndpointAnswersWaitsForTheClosing) {
    struct Caso {
        const char* what;
        const char* caminho; // the endpoint's answer to the closing
        int limiteEsperaA;   // the reading station's lock limit, seconds
        const QString& mensagem;
    };
    const Caso casos[] = {
        {"the closing commits while the box waits", "/delay-3/", 30, kEncerrada},
        {"the closing outlasts the reading's limit", "/delay-6/", 1, kEncerrando},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.what);
        db->exec(QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = null where "
                                "id_lote_devolucao = 1"));
        entradas->refresh();
        ASSERT_TRUE(entradas->locate({QStringLiteral("ID_LOTE_DEVOLUCAO")}, {1.0}));
        EstacaoLeitura estacaoA(*db, caso.limiteEsperaA);
        bool encerrou = false;
        std::thread estacaoB([&] {
            try {
                encerra(QString::fromLatin1(caso.caminho));
                encerrou = true;
            } catch (...) {
                // Told below: the entry is not closed.
            }
        });
        endpoint.nextRequest(); // station B holds the entry and waits for the endpoint's answer
        estacaoA.le(QStringLiteral("00010002"));
        bool esperou = false;
        for (int i = 0; i < 200 && !esperou; ++i) {
            esperou = leituraEsperando();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(esperou) << "the box did not wait for the closing";
        EXPECT_EQ(estacaoA.linha(), caso.mensagem);
        estacaoB.join();
        EXPECT_TRUE(encerrou) << dialogs->texts().join(u'|').toStdString();
        EXPECT_NE(noBanco(1, QStringLiteral("data_encerramento")), QString());
        EXPECT_EQ(itensDaEntrada(), QStringLiteral("3"));
    }
}
