// The scale path: frames per second through the stream framing and the frame parser on one core,
// and the time from a frame written to a pseudo-terminal until its weight is parsed.
#include "BenchSupport.h"
#include "devices/U_RotinaBalanca.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/PseudoTerminal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

// The demo plant's frame: STX, status, six digits with three decimals, CR.
QString demoFrame(int grams, bool stable) {
    // demoFrame(12000, true) gives STX, E, 012000, CR. `grams` must stay below 1,000,000, or the
    // number outgrows its six digits and shifts the CR.
    return QStringLiteral("\x02%1%2\r").arg(stable ? u'E' : u'M').arg(grams, 6, 10, QChar(u'0'));
}

void framesPerSecond() {
    constexpr int frames = 2'000'000;
    std::vector<QString> stream;
    // 64 differing frames from 12.000 to 12.441 kg, every fourth one unstable.
    for (int i = 0; i < 64; ++i)
        stream.push_back(demoFrame(12000 + i * 7, i % 4 != 0));
    TBalanca balanca;
    balanca.setCaracterInicioString(2);
    // Eight characters are the status, six digits and the CR. Positions count from 1 after STX, so
    // the status is at 1 and the weight at 2.
    balanca.setTamanhoBuffer(8); // what follows STX
    balanca.setPosicaoCaracterEstabilizacao(1);
    balanca.setCaracterPesoEstavel(QStringLiteral("E"));
    balanca.setPosicaoInicioPeso(2);
    balanca.setTamanhoPeso(6);
    balanca.setCasasDecimaisPeso(3);
    balanca.setUtilizaEstabilizacaoBalanca(1);
    double sum = 0;
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const QString frame = balanca.geraStringLeitura(stream[std::size_t(i) % stream.size()]);
        balanca.processarString(frame);
        sum += balanca.Peso();
    }
    const double seconds = norva::bench::secondsSince(start);
    norva::bench::report("frames_per_s", frames / seconds, "frames/s");
    // Reading `sum` keeps the loop's work from being optimised away.
    if (sum < 0)
        std::puts("");
}

void ptyLatency() {
    constexpr int frames = 2000;
    norva::PseudoTerminal pty;
    norva::ComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(pty.devicePath());
    norva::ComDataPacket pacote;
    pacote.setComPort(&porta);
    pacote.setStartString(QStringLiteral("\x02"));
    pacote.setStopString(QStringLiteral("\r"));
    // The packets keep their STX and CR, so the positions below are one higher than in
    // framesPerSecond: status at 2, weight at 3.
    pacote.setIncludeStrings(true);
    TBalanca balanca;
    balanca.setPosicaoCaracterEstabilizacao(2);
    balanca.setCaracterPesoEstavel(QStringLiteral("E"));
    balanca.setPosicaoInicioPeso(3);
    balanca.setTamanhoPeso(6);
    balanca.setCasasDecimaisPeso(3);
    balanca.setUtilizaEstabilizacaoBalanca(1);
    int parsed = 0;
    // `parsed` tells the loop below that its frame has come through.
    QObject::connect(&pacote, &norva::ComDataPacket::packet, [&](const QString& frame) {
        balanca.processarString(frame);
        ++parsed;
    });
    porta.open();
    std::vector<double> micros;
    micros.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        const QByteArray frame = demoFrame(1000 + i, true).toLatin1();
        const int before = parsed;
        const auto start = Clock::now();
        pty.write(frame);
        // A frame that does not arrive within two seconds is given up. Its wait still enters the
        // samples, and pty_frames_parsed then falls short of 2,000.
        QDeadlineTimer deadline(2000);
        // Polls without sleeping, so no wake-up of this thread is added to the latency.
        while (parsed == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        micros.push_back(norva::bench::secondsSince(start) * 1e6);
    }
    // Sorted so that a percentile is a plain index: of 2,000 samples, 1000 for the median and 1980
    // for the 99th percentile.
    std::sort(micros.begin(), micros.end());
    norva::bench::report("pty_latency_median", micros[micros.size() / 2], "us");
    norva::bench::report("pty_latency_p99", micros[micros.size() * 99 / 100], "us");
    norva::bench::report("pty_frames_parsed", parsed, "frames");
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before ptyLatency, which receives its frames by processing events.
    QCoreApplication app(argc, argv);
    framesPerSecond();
    ptyLatency();
    return 0;
}
