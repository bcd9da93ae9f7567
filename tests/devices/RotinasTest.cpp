// Parity and flow rules, the text routines and the packet framing.
#include "DeviceTestSupport.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "devices/RotinasTexto.h"
#include "platform/serial/PacketFramer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Matching ignores case, for accented letters too: "ÍMPAR" and "ímpar" both give ppImpar. The
// accent itself counts, so "Impar" matches nothing and ends as ppEspaco, the same result as for an
// empty text.
TEST(RegrasPeriferico, ParityFromColumnText) {
    // UTF-16 literals keep the accented letters intact whatever narrow character set the compiler
    // uses.
    const std::pair<const char16_t*, TParidadePeriferico> casos[] = {
        {u"Nenhum", ppNenhum}, {u"par", ppPar},      {u"ÍMPAR", ppImpar}, {u"ímpar", ppImpar},
        {u"MARCA", ppMarca},   {u"Impar", ppEspaco}, {u"", ppEspaco},     {u"Espaço", ppEspaco},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(ParidadePeriferico(QString::fromUtf16(texto)), esperado)
            << QString::fromUtf16(texto).toStdString();
}

// Text that matches none of the known words means no flow control, so "XON/XOFF" gives cfNenhum
// and not cfSoftware. Parity differs here: its fallback is ppEspaco, not ppNenhum.
TEST(RegrasPeriferico, FlowControlFromColumnText) {
    const std::pair<const char16_t*, TControleFluxo> casos[] = {
        {u"NENHUM", cfNenhum}, {u"hardware", cfHardware}, {u"Software", cfSoftware},
        {u"", cfNenhum},       {u"XON/XOFF", cfNenhum},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(ControleFluxoPeriferico(QString::fromUtf16(texto)), esperado);
}

// Separators, unit and sign are dropped without any scaling: "12.345,6 kg" becomes 123456, so the
// decimal place is lost. Text without digits gives an empty string.
TEST(RotinasTexto, DigitsOnly) {
    EXPECT_EQ(SomenteNumeros(QStringLiteral("12.345,6 kg")), QStringLiteral("123456"));
    EXPECT_EQ(SomenteNumeros(QStringLiteral("-x")), QString());
}

TEST(RotinasTexto, ReplacesEveryOccurrence) {
    EXPECT_EQ(SubstituiCaractere(QStringLiteral("1.234.5"), u'.', u','), QStringLiteral("1,234,5"));
}

TEST(RotinasTexto, TheWorkingFolderIsCreatedInTheUsersOwnFolderForNobodyElse) {
    // The expected path is built from this folder, so it has to exist before the call and live
    // until the checks are done.
    norva::test::OwnTemporaryFolder temporaria;
    const QString pasta = RetornaPastaTemporaria();
    EXPECT_EQ(pasta, temporaria.path() + QStringLiteral("/BRIVANTA/"));
    EXPECT_TRUE(QDir(pasta).exists());
    // The mask 0x0077 covers the read, write and execute bits of group and others; none of them
    // may be set.
    EXPECT_EQ(QFile::permissions(pasta) & 0x0077, QFileDevice::Permissions());
}

// An empty inicio or fim leaves that delimiter out, and tamanho 0 means no fixed length. The
// pedacos go into one framer in order, and pacotes is what all those calls return together.
struct CasoPacote {
    const char* nome;
    QString inicio, fim;
    bool inclui;
    int tamanho;
    QStringList pedacos;
    QStringList pacotes;
};

TEST(PacketFramer, CutsPackets) {
    // Where a hex digit follows \x02 in the cases below, the literal is split, because "\x02E0"
    // would be read as one long escape.
    const QString stx = QStringLiteral("\x02");
    const QString cr = QStringLiteral("\r");
    const QString crlf = QStringLiteral("\r\n");
    // In the first case the "\r" ending the second chunk is no stop until "\n" arrives, so the
    // third chunk releases two packets. Text before a start is discarded, and a tail such as
    // "\x02E0" stays undelivered. With size 3, "abcd" gives "abc", while "ef" is too short to be
    // cut.
    const CasoPacote casos[] = {
        {"stop only, split across chunks",
         {},
         crlf,
         false,
         0,
         {QStringLiteral("789123"), QStringLiteral("4\r"), QStringLiteral("\n555\r\n")},
         {QStringLiteral("7891234"), QStringLiteral("555")}},
        {"start and stop kept",
         stx,
         cr,
         true,
         0,
         {QStringLiteral("lixo\x02"
                         "E012345\r\x02"
                         "E0")},
         {QStringLiteral("\x02"
                         "E012345\r")}},
        {"start and stop dropped",
         stx,
         cr,
         false,
         0,
         {QStringLiteral("\x02"
                         "A\r\x02"
                         "B\r")},
         {QStringLiteral("A"), QStringLiteral("B")}},
        {"start only ends at the next start",
         stx,
         {},
         true,
         0,
         {QStringLiteral("\x02"
                         "A1\x02"
                         "B2\x02")},
         {QStringLiteral("\x02"
                         "A1"),
          QStringLiteral("\x02"
                         "B2")}},
        {"fixed size after the start",
         stx,
         {},
         false,
         3,
         {QStringLiteral("x\x02"
                         "abcd\x02"
                         "ef")},
         {QStringLiteral("abc")}},
        {"no framing: every chunk",
         {},
         {},
         false,
         0,
         {QStringLiteral("ab"), QStringLiteral("c")},
         {QStringLiteral("ab"), QStringLiteral("c")}},
    };
    for (const CasoPacote& caso : casos) {
        // A new framer per case keeps the unfinished tail of one case out of the next.
        norva::PacketFramer framer;
        framer.startString = caso.inicio;
        framer.stopString = caso.fim;
        framer.includeStrings = caso.inclui;
        framer.size = caso.tamanho;
        QStringList pacotes;
        for (const QString& pedaco : caso.pedacos)
            pacotes += framer.feed(pedaco);
        EXPECT_EQ(pacotes, caso.pacotes) << caso.nome;
    }
}

TEST(PacketFramer, DropsAPartialPacketThatOutgrowsTheBuffer) {
    norva::PacketFramer framer;
    framer.stopString = QStringLiteral("\r\n");
    framer.maxBufferSize = 8;
    // Nine characters without a stop exceed the limit of 8 and are thrown away, so the next packet
    // is "AB" and not "123456789AB".
    EXPECT_TRUE(framer.feed(QStringLiteral("123456789")).isEmpty());
    EXPECT_EQ(framer.feed(QStringLiteral("AB\r\n")), QStringList{QStringLiteral("AB")});
}

} // namespace
