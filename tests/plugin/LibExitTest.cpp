// LibExit and a label generator still printing: the library waits for it, whatever its port does;
// and a host that printed leaves cleanly, however often LibExit runs.
#include "LabelFixture.h"
#include "OperatorAtMessages.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "plugin/Library.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace std::chrono_literals;
using norva::test::LabelFixture;
using norva::test::OperatorAtMessages;

namespace {

// Template layout 50 prints the box number it is given.
constexpr double kLayoutCaixa = 50;

class LibExitTest : public LabelFixture {
protected:
    void SetUp() override {
        LabelFixture::SetUp();
        operador.install();
        insertTemplateLayout(kLayoutCaixa, QStringLiteral("select :NUMERO_CAIXA::text as caixa"),
                             {QStringLiteral("C=<<CAIXA>>"), {}, {}});
    }

    OperatorAtMessages operador;
    QTemporaryDir pasta;
};

namespace mensagensRegistradas {
QStringList textos;
void registra(QtMsgType, const QMessageLogContext&, const QString& texto) {
    textos.append(texto);
}
} // namespace mensagensRegistradas

TEST_F(LibExitTest, WaitsForAGeneratorOnAPortNobodyReadsAndItEndsWithAMessage) {
    const QString fila = pasta.filePath(QStringLiteral("zebra.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0600), 0);
    mensagensRegistradas::textos.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(mensagensRegistradas::registra);
    TGeraEtiquetaTesteira::CriarEtq(singleLabelRequest(kLayoutCaixa, fila), false);
    // Its hand-overs served, the generator reaches the port and waits there.
    QDeadlineTimer naPorta(500);
    while (!naPorta.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Library::LibExit();
    const bool terminados = TGeraEtiquetaTesteira::AguardaGeradores(0ms);
    qInstallMessageHandler(anterior);
    EXPECT_TRUE(terminados);
    // The library is going away: nobody is left to see it on a screen, the log keeps it.
    EXPECT_EQ(mensagensRegistradas::textos,
              QStringList{QStringLiteral("Problemas ao abrir conexão com a porta ") + fila +
                          QStringLiteral(" da impressora !")});
    EXPECT_TRUE(operador.messages.isEmpty());
}

TEST_F(LibExitTest, AHostThatPrintedALabelExitsAndUnloadsCleanly) {
    const QString porta = pasta.filePath(QStringLiteral("etiqueta.prn"));
    QProcess host;
    // Freed memory is overwritten, so that anything reached after its destruction fails every time
    // rather than by chance.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    host.setProcessEnvironment(ambiente);
    host.start(QStringLiteral(NORVA_HOST_QUE_IMPRIME),
               {db->conninfo(QStringLiteral("norva")), porta, QStringLiteral(NORVA_PLUGIN_QUE_IMPRIME)});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << host.readAllStandardError().toStdString();
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_EQ(host.readAllStandardOutput(), QByteArray("saiu\n"));
    QFile impresso(porta);
    ASSERT_TRUE(impresso.open(QIODevice::ReadOnly));
    EXPECT_EQ(impresso.readAll(), QByteArray("C=00010001\r\n"));
}

} // namespace
