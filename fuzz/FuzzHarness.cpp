/*
 * Feeds arbitrary bytes to TBalanca and norva::PacketFramer and aborts at the first broken
 * invariant. In both drivers a Bytes cursor takes the settings from the front of the input, and
 * what remains becomes the data under test. One parser object lives through the whole input, so
 * state left by one frame or chunk meets the next. The scale's positions and lengths can fall
 * below zero, which exercises its handling of out-of-range settings.
 */
#include "FuzzHarness.h"

#include "devices/U_RotinaBalanca.h"
#include "platform/serial/PacketFramer.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process with abort, which libFuzzer records as a crash together with the input.
void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Reads settings bytes from the front of the input.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t next() {
        // Input that has run out keeps giving 0, so even an empty input sets every option; a
        // position then becomes 0 % 40 - 2 = -2.
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

QString latin1(const std::uint8_t* data, std::size_t size) {
    return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace

void exerciseBalanca(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    TBalanca balanca;
    balanca.setPosicaoCaracterEstabilizacao(std::int16_t(in.next() % 40) - 2);
    balanca.setCaracterPesoEstavel(QString(QChar(char16_t(in.next()))));
    balanca.setPosicaoInicioPeso(std::int16_t(in.next() % 40) - 2);
    balanca.setTamanhoPeso(std::int16_t(in.next() % 40) - 2);
    balanca.setCasasDecimaisPeso(std::int16_t(in.next() % 12) - 2);
    balanca.setUtilizaEstabilizacaoBalanca(std::int16_t(in.next() % 3));
    balanca.setQuantidadeVerificacoesPeso(std::int16_t(in.next() % 5));
    const std::uint8_t flags = in.next();
    balanca.setUtilizaProtocoloPrt1(flags & 1);
    balanca.setProtocoloCapturaPeso((flags & 2) ? 2 : 0);
    balanca.setFormaEnvioPeso((flags & 4) ? 1 : 0);
    balanca.setTamanhoBuffer(std::int16_t(in.next() % 40) - 2);
    balanca.setPosicaoInicioIndicadorPesagem(std::int16_t(in.next() % 20) - 2);
    balanca.setCaracterInicioString(in.next());

    const std::uint8_t* start = in.data;
    // Runs one step past the last byte so that the end of input closes a frame as 0xFF does: 41 FF
    // 42 gives "A" and "B", and no bytes at all give one empty frame.
    for (std::size_t i = 0; i <= in.size; ++i) {
        if (i < in.size && in.data[i] != 0xFF)
            continue;
        const QString frame = latin1(start, std::size_t(in.data + i - start));
        const double before = balanca.Peso();
        balanca.processarString(frame);
        check(std::isfinite(balanca.Peso()), "weight is a finite number");
        // A frame that gives no reading leaves the caller's weight as it was.
        check(balanca.StringProcessada() || balanca.Peso() == before, "refused frame keeps the weight");

        // A buffer size of zero or less must behave as a frame length of 25.
        const int n = balanca.TamanhoBuffer() > 0 ? balanca.TamanhoBuffer() : 25;
        const QString cut = balanca.geraStringLeitura(frame);
        check(cut.isEmpty() || cut.size() == n, "a stream frame has the frame length");
        start = in.data + i + 1;
    }
}

void exercisePacketFramer(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    norva::PacketFramer framer;
    const int startLength = in.next() % 3;
    for (int i = 0; i < startLength; ++i)
        framer.startString += QChar(char16_t(in.next() % 4));
    const int stopLength = in.next() % 3;
    // Start characters lie in 0 to 3 and stop characters in 2 to 5, so the two texts can share
    // characters or be equal.
    for (int i = 0; i < stopLength; ++i)
        framer.stopString += QChar(char16_t(in.next() % 4 + 2));
    const std::uint8_t flags = in.next();
    framer.includeStrings = flags & 1;
    framer.size = (flags >> 1) % 8;
    framer.maxBufferSize = 64;
    while (in.size > 0) {
        // std::min takes in.size by reference, so it compares with the size left after next() has
        // used up the length byte; a lone last byte gives an empty chunk.
        const std::size_t chunk = std::min<std::size_t>(in.size, in.next() % 16 + 1);
        const QString text = latin1(in.data, chunk);
        in.data += chunk;
        in.size -= chunk;
        for (const QString& packet : framer.feed(text)) {
            if (!framer.includeStrings && !framer.stopString.isEmpty() && framer.size <= 0)
                check(!packet.contains(framer.stopString), "a packet holds no stop text");
            if (framer.includeStrings && !framer.startString.isEmpty())
                check(packet.startsWith(framer.startString), "a kept packet begins with its start text");
        }
        check(framer.pending().size() <= framer.maxBufferSize, "the partial packet stays within the buffer");
    }
}
