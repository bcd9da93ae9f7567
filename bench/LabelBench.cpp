// The label path end to end: from a request handed to a new label generator (CriarEtq) until its
// bytes reach the label printer simulator over loopback (the printer's status asked first), for the
// demo plant's box label (a template layout with a one-row data query). Labels are printed one after
// another, as boxes arrive. Then the preview: the same label's program rendered at 203 dpi.
#include "BenchSupport.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/ProgramaEtiqueta.h"
#include "labels/zpl/ZplRenderer.h"
#include "session/DataModuleLibrary.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kEtiquetas = 300;
constexpr int kVisualizacoes = 200;

// The simulator's port, once it listens.
quint16 iniciaImpressora(QProcess& impressora) {
    impressora.start(QStringLiteral(NORVA_LABEL_PRINTER), {QStringLiteral("--port"), QStringLiteral("0")});
    if (!impressora.waitForStarted() || !impressora.waitForReadyRead(20000)) {
        std::fprintf(stderr, "the label printer simulator did not start\n");
        std::exit(2);
    }
    static const QRegularExpression escutando(QStringLiteral("127\\.0\\.0\\.1:([0-9]+)"));
    return quint16(escutando.match(QString::fromUtf8(impressora.readLine())).captured(1).toUInt());
}

// Serves the generator's hand-overs until the simulator reports the next job (its answers to the
// host status requests come before).
void aguardaTrabalho(QProcess& impressora) {
    const auto limite = Clock::now() + std::chrono::seconds(20);
    for (;;) {
        while (!impressora.canReadLine()) {
            QCoreApplication::processEvents();
            impressora.waitForReadyRead(1);
            if (Clock::now() > limite) {
                std::fprintf(stderr, "the label printer received no job\n");
                std::exit(1);
            }
        }
        if (impressora.readLine().startsWith("job "))
            return;
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // the preview draws text
    PGconn* conexao = norva::bench::connectOrExit();
    // The label core on the session module alone, as the reception's registration calls it.
    DataModule_Library = new TDataModule_Library();
    DataModule_Library->Database1.adoptHandle(conexao);
    DataModule_Library->SetEmpresa(1);

    QProcess impressora;
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.qtdEtiquetas = 1;
    etq.idLayoutImpressao = 1; // the demo plant's box label
    etq.idLoteEntrada = 1001;
    etq.numeroCaixa = QStringLiteral("00010001");
    etq.codigoEmpresa = 1;
    etq.portaImpressora = QStringLiteral("127.0.0.1:") + QString::number(iniciaImpressora(impressora));

    std::vector<double> latencias;
    const auto inicio = Clock::now();
    for (int i = 0; i < kEtiquetas; ++i) {
        const auto t0 = Clock::now();
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        aguardaTrabalho(impressora);
        latencias.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        TGeraEtiquetaTesteira::AguardaGeradores(std::chrono::seconds(20));
    }
    const double segundos = norva::bench::secondsSince(inicio);
    std::sort(latencias.begin(), latencias.end());
    norva::bench::report("labels_per_second", kEtiquetas / segundos, "labels/s");
    norva::bench::report("median_ms", latencias[latencias.size() / 2]);
    norva::bench::report("p95_ms", latencias[latencias.size() * 95 / 100]);

    // The first rendering loads the fonts; a screen pays that once.
    const QString programa = ProgramasEtiqueta(etq, QStringLiteral("1")).programas.value(0);
    zpl::render(programa, 203);
    std::vector<double> visualizacoes;
    for (int i = 0; i < kVisualizacoes; ++i) {
        const auto t0 = Clock::now();
        const zpl::Rendering desenho = zpl::render(programa, 203);
        visualizacoes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (desenho.labels.size() != 1) {
            std::fprintf(stderr, "the box label did not render\n");
            return 1;
        }
    }
    std::sort(visualizacoes.begin(), visualizacoes.end());
    norva::bench::report("preview_ms", visualizacoes[visualizacoes.size() / 2]);

    impressora.kill();
    impressora.waitForFinished();
    delete DataModule_Library;
    DataModule_Library = nullptr;
    PQfinish(conexao);
    return 0;
}
