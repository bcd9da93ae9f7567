/*
 * Sends label text to a printer by one of two routes and converts text to and from Windows-1252.
 * EnviaImpressora chooses the route by the port name: "GENERIC" goes to the spooler through
 * ImprimeSpoolerRaw, any other name is opened as a port. Both routes send UTF-8; the two ANSI
 * conversions stand apart from them.
 */
#include "SaidaImpressora.h"

#include "ErroImpressao.h"
#include "PortaImpressora.h"
#include "Spooler.h"

namespace {

// Windows-1252 characters of the range 0x80-0x9F; 0 marks the five codes it leaves undefined.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Below 0x80 and from 0xA0 to 0xFF the code is the same in Unicode and Windows-1252. The rest is
// searched in the table: U+20AC sits at index 0 and becomes byte 0x80. The table's zeros never
// match, because character 0 has already returned.
char ByteAnsi(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray TextoAnsi(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A character outside the 16-bit plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i;
        // `c` is still the first half of a pair here, so a pair gives one "?", and so does a lone
        // surrogate.
        bytes.append(c.isSurrogate() ? '?' : ByteAnsi(c.unicode()));
    }
    return bytes;
}

QString TextoDeAnsi(const QByteArray& bytes) {
    QString texto;
    texto.reserve(bytes.size());
    for (const char b : bytes) {
        const uchar c = uchar(b);
        // The five undefined bytes keep their code: 0x81 becomes U+0081, which TextoAnsi would
        // turn into "?".
        texto.append(c >= 0x80 && c < 0xA0 && kCp1252[c - 0x80] ? QChar(kCp1252[c - 0x80])
                                                                : QChar(char16_t(c)));
    }
    return texto;
}

void ImprimeSpoolerRaw(const QString& impressora, const QString& texto) {
    QString destino = Spooler::primeiroDestinoContendo(impressora);
    if (destino.isEmpty())
        destino = Spooler::destinoPadrao();
    if (destino.isEmpty())
        throw ErroImpressao(QStringLiteral("Nenhuma impressora \"") + impressora +
                            QStringLiteral("\" nem impressora padrão no spooler!"));
    Spooler::TrabalhoRaw trabalho(destino);
    // The stages stop at the first that fails, and the destructor of `trabalho` then cancels a job
    // already created.
    if (!trabalho.inicia(Spooler::kNomeDocumento) || !trabalho.escreve(texto.toUtf8()) || !trabalho.conclui())
        throw ErroImpressao(QStringLiteral("O spooler recusou a impressão em ") + destino +
                            QStringLiteral(" (código ") + QString::number(trabalho.erro()) + u')');
}

void EnviaImpressora(const QString& texto, const QString& porta) {
    if (texto.trimmed().isEmpty())
        return;
    const QString erro = QStringLiteral("Problemas ao abrir conexão com a porta ") + porta +
                         QStringLiteral(" da impressora !");
    try {
        if (porta.toUpper() == QStringLiteral("GENERIC")) {
            ImprimeSpoolerRaw(QStringLiteral("Generic"), texto);
            return;
        }
        const QByteArray dados = texto.toUtf8() + kFimDeLinha;
        TPortaImpressora saida(porta);
        if (!EscrevePorta(saida, dados))
            throw ErroImpressao(erro);
    } catch (const PortaRecusada&) {
        // Caught ahead of the general handler so that a refused port keeps its own message; the
        // next handler replaces the text of whatever it catches with the port message.
        throw;
    } catch (const std::exception&) {
        throw ErroImpressao(erro);
    }
}
