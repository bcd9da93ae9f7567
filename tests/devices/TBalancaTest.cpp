// The scale frame parser, frame by frame: weight, stability and whether the frame was accepted.
#include "devices/U_RotinaBalanca.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A frame and what the parser must report after it. The parser carries state over, so peso may
// stem from an earlier frame.
struct Leitura {
    QString frame;
    double peso;
    bool estavel;
    // False means that the frame published no weight. Stability may still change: "[U12.5]" turns
    // estavel off on its first reading, two frames before its weight comes out.
    bool processada;
};

// configura runs once on a new TBalanca; then the leituras are fed to it in order, so reordering
// them changes the expected values.
struct Caso {
    const char* nome;
    std::function<void(TBalanca&)> configura;
    std::vector<Leitura> leituras;
};

// Fixed positions: status character at 1, six digits from 2 with three decimals, "S" stable.
void posicoesFixas(TBalanca& b) {
    // Positions count from 1. In "S012345" the S is the status and "012345" the field; three
    // implied decimals make it 12.345.
    b.setPosicaoCaracterEstabilizacao(1);
    b.setCaracterPesoEstavel(QStringLiteral("S"));
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
}

void porRepeticao(TBalanca& b, std::int16_t verificacoes) {
    posicoesFixas(b);
    // posicoesFixas has just switched the status character on, so this has to come after it.
    b.setUtilizaEstabilizacaoBalanca(0);
    // The count is of repeats after the first frame: with 3, the fourth equal frame is the first
    // stable one, and a changed weight starts again. With 0, no frame becomes stable.
    b.setQuantidadeVerificacoesPeso(verificacoes);
}

void sequenciaPesagem(TBalanca& b) {
    // The frames for this setup begin with a weighing number, as in "0001 012345". A new number
    // publishes a zero first, and the weight follows with the next frame of the same number. The
    // readings count as stable although no frame carries an S.
    posicoesFixas(b);
    b.setFormaEnvioPeso(1);
    b.setPosicaoInicioIndicadorPesagem(1);
}

void colchetes(TBalanca& b) {
    // The weight comes as text with its own decimal point, so no positions or decimals are set. A
    // value is published on its third equal reading in a row.
    b.setProtocoloCapturaPeso(2);
    b.setUtilizaEstabilizacaoBalanca(1);
}

// Defined ahead of kCasos, which copies it during static initialization; within one source file
// that runs from top to bottom.
const QString S = QStringLiteral("S012345");

// A bad field and a refused frame are different outcomes. "M-01234" is accepted, so stability
// turns false, but its field is no plain number and the weight stays 12.345. An empty frame is
// refused, and weight and stability both stay. A dot in the field is dropped before scaling:
// "01.234" becomes "01234", then 1.234.
const std::vector<Caso> kCasos{
    {"status character marks a stable weight", posicoesFixas, {{S, 12.345, true, true}}},
    {"other status character is unstable", posicoesFixas, {{QStringLiteral("M012345"), 12.345, false, true}}},
    {"line ends do not count as positions",
     posicoesFixas,
     {{QStringLiteral("S012345\r\n"), 12.345, true, true}}},
    {"a dot in the field is dropped", posicoesFixas, {{QStringLiteral("S01.234"), 1.234, true, true}}},
    {"blanks around the digits are tolerated",
     posicoesFixas,
     {{QStringLiteral("S 12345"), 12.345, true, true}}},
    {"a signed field keeps the previous weight",
     posicoesFixas,
     {{S, 12.345, true, true}, {QStringLiteral("M-01234"), 12.345, false, true}}},
    {"a short frame after a new weighing keeps the zero",
     [](TBalanca& b) {
         sequenciaPesagem(b);
         // A whole frame such as "0002 012345" has exactly 11 characters. "0002 01" has 7 and is
         // refused, so the zero from the new weighing remains.
         b.setTamanhoBuffer(11);
     },
     {{QStringLiteral("0001 012345"), 0, true, true},
      {QStringLiteral("0001 012345"), 12.345, true, true},
      {QStringLiteral("0002 012345"), 0, true, true},
      {QStringLiteral("0002 01"), 0, true, false}}},
    {"two commas keep the previous weight",
     posicoesFixas,
     {{S, 12.345, true, true}, {QStringLiteral("S12,3,4"), 12.345, true, true}}},
    {"letters in the field keep the previous weight",
     posicoesFixas,
     {{S, 12.345, true, true}, {QStringLiteral("S01x345"), 12.345, true, true}}},
    {"a frame without the status character keeps the previous reading",
     posicoesFixas,
     {{S, 12.345, true, true}, {QString(), 12.345, true, false}}},
    {"repetition: stable on the fourth equal frame, a change resets",
     [](TBalanca& b) { porRepeticao(b, 3); },
     {{S, 12.345, false, true},
      {S, 12.345, false, true},
      {S, 12.345, false, true},
      {S, 12.345, true, true},
      {QStringLiteral("S012400"), 12.4, false, true},
      {QStringLiteral("S012400"), 12.4, false, true}}},
    {"no verifications: never stable",
     [](TBalanca& b) { porRepeticao(b, 0); },
     {{S, 12.345, false, true}, {S, 12.345, false, true}, {S, 12.345, false, true}}},
    {"request protocol: every accepted weight is stable",
     [](TBalanca& b) {
         porRepeticao(b, 0);
         // With zero verifications repetition can't give a stable weight, and the frame starts
         // with M, so the expected stable result can come from this setting alone.
         b.setUtilizaProtocoloPrt1(true);
     },
     {{QStringLiteral("M012345"), 12.345, true, true}}},
    {"unknown stabilization setting is unstable",
     [](TBalanca& b) {
         posicoesFixas(b);
         // The value 2 is neither of the two settings used above, 0 for repetition and 1 for the
         // status character. The weight is still read, but even an S doesn't make it stable.
         b.setUtilizaEstabilizacaoBalanca(2);
     },
     {{S, 12.345, false, true}}},
    {"frame length: short frames keep the reading, long ones are cut",
     [](TBalanca& b) {
         posicoesFixas(b);
         b.setTamanhoBuffer(10);
         // Overrides the six digits from posicoesFixas: one status character plus nine digits fill
         // the 10 of the buffer. "S0123456" has 8 characters and is refused; "S000001000XY" is cut
         // to "S000001000" and gives 1.0.
         b.setTamanhoPeso(9);
     },
     {{QStringLiteral("S012345678"), 12345.678, true, true},
      {QStringLiteral("S0123456"), 12345.678, true, false},
      {QStringLiteral("S000001000XY"), 1.0, true, true}}},
    {"sequence number: a new weighing starts with a stable zero",
     sequenciaPesagem,
     {{QStringLiteral("0001 012345\r\n"), 0, true, true},
      {QStringLiteral("0001 012345\r\n"), 12.345, true, true},
      {QStringLiteral("0001 012400\r\n"), 12.4, true, true},
      {QStringLiteral("0002 012400\r\n"), 0, true, true},
      {QStringLiteral("0002 012400\r\n"), 12.4, true, true}}},
    {"sequence number: an unreadable number is the last one",
     sequenciaPesagem,
     {{QStringLiteral("0001 012345"), 0, true, true},
      {QStringLiteral("0001 012345"), 12.345, true, true},
      {QStringLiteral("00x1 012500"), 12.5, true, true}}},
    {"brackets: a value is published on its third reading in a row",
     colchetes,
     {{QStringLiteral("[12.5]"), 0, true, false},
      {QStringLiteral("[12.5]"), 0, true, false},
      {QStringLiteral("[12.5]"), 12.5, true, true},
      {QStringLiteral("[13.0]"), 12.5, true, false},
      {QStringLiteral("[13.0]"), 12.5, true, false},
      {QStringLiteral("[13.0]"), 13.0, true, true}}},
    {"brackets: a leading U is unstable",
     colchetes,
     {{QStringLiteral("[U12.5]"), 0, false, false},
      {QStringLiteral("[U12.5]"), 0, false, false},
      {QStringLiteral("[U12.5]\r\n"), 12.5, false, true}}},
    {"brackets are optional and negative values stable",
     colchetes,
     {{QStringLiteral("-3.5"), 0, true, false},
      {QStringLiteral("-3.5"), 0, true, false},
      {QStringLiteral("-3.5"), -3.5, true, true}}},
    {"brackets: malformed frames are refused",
     colchetes,
     {{QStringLiteral("[7]"), 0, true, false},
      {QStringLiteral("[7]"), 0, true, false},
      {QStringLiteral("[7]"), 7, true, true},
      {QStringLiteral("12.5.0"), 7, true, false},
      {QStringLiteral("1U2"), 7, true, false},
      {QStringLiteral("[[7]]"), 7, true, false},
      {QStringLiteral("[]"), 7, true, false}}},
    {"brackets: text that is no number keeps the published weight",
     colchetes,
     {{QStringLiteral("[7]"), 0, true, false},
      {QStringLiteral("[7]"), 0, true, false},
      {QStringLiteral("[7]"), 7, true, true},
      {QStringLiteral("[abc]"), 7, true, false},
      {QStringLiteral("[U]"), 7, true, false}}},
    {"brackets with stability by repetition and no verifications: never stable",
     [](TBalanca& b) {
         colchetes(b);
         // Replaces the 1 set by colchetes. The third reading still publishes the weight, but
         // without a verification count it isn't stable.
         b.setUtilizaEstabilizacaoBalanca(0);
     },
     {{QStringLiteral("[2.0]"), 0, false, false},
      {QStringLiteral("[2.0]"), 0, false, false},
      {QStringLiteral("[2.0]"), 2, false, true}}},
};

class TBalancaFrames : public ::testing::TestWithParam<Caso> {
protected:
    // Fixes the process-wide default locale, so the results don't depend on the machine's regional
    // settings.
    static void SetUpTestSuite() { QLocale::setDefault(QLocale::c()); }
};

TEST_P(TBalancaFrames, ReadsEachFrame) {
    const Caso& caso = GetParam();
    // One object reads all frames of the case; the carried-over weight and repeat count are part
    // of what is tested.
    TBalanca balanca;
    caso.configura(balanca);
    int passo = 0;
    for (const Leitura& l : caso.leituras) {
        balanca.processarString(l.frame);
        // The counter starts at 0, so "frame 3" in a failure message is the fourth entry of the
        // case.
        SCOPED_TRACE(testing::Message() << "frame " << passo++ << " \"" << l.frame.toStdString() << "\"");
        EXPECT_DOUBLE_EQ(balanca.Peso(), l.peso);
        EXPECT_EQ(balanca.PesoEstavel(), l.estavel);
        EXPECT_EQ(balanca.StringProcessada(), l.processada);
    }
}

// GoogleTest refuses spaces and punctuation in parameter names, so these become underscores:
// "brackets: a leading U" starts as "brackets__a_leading_U". The results must also be unique, so
// two cases may not differ in punctuation alone.
std::string nomeDoCaso(const testing::TestParamInfo<Caso>& info) {
    std::string nome;
    for (const char* c = info.param.nome; *c; ++c)
        nome += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Frames, TBalancaFrames, ::testing::ValuesIn(kCasos), nomeDoCaso);

TEST(TBalanca, TakesTheFrameAsTextFromAnyValue) {
    TBalanca balanca;
    balanca.setProtocoloCapturaPeso(2);
    balanca.setUtilizaEstabilizacaoBalanca(1);
    // The value is published on its third equal reading, so one call would leave the weight at
    // zero. The text "42" also shows that the brackets may be missing.
    for (int i = 0; i < 3; ++i)
        balanca.processarString(QVariant(42));
    EXPECT_DOUBLE_EQ(balanca.Peso(), 42);
}

TEST(TBalanca, DecimalSeparatorOfTheUserReadsBracketFrames) {
    // The object is built while the default locale uses a decimal comma, and the default is put
    // back before any frame is read. The dot in "[1.25]" must be understood all the same.
    // Restoring it at once also keeps later tests off the Brazilian locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TBalanca balanca;
    QLocale::setDefault(QLocale::c());
    balanca.setProtocoloCapturaPeso(2);
    balanca.setUtilizaEstabilizacaoBalanca(1);
    for (int i = 0; i < 3; ++i)
        balanca.processarString(QStringLiteral("[1.25]"));
    EXPECT_DOUBLE_EQ(balanca.Peso(), 1.25);
}

TEST(TBalanca, AWeightIsDigitsWithOneDecimalSeparatorNeverAnExponent) {
    for (const QString& frame :
         {QStringLiteral("[1e308]"), QStringLiteral("[2E3]"), QStringLiteral("[1.5e+2]")}) {
        TBalanca balanca;
        balanca.setProtocoloCapturaPeso(2);
        balanca.setUtilizaEstabilizacaoBalanca(1);
        // Publishes 7.5 first, so there is a known weight to keep. The exponent frame then also
        // comes three times, enough to be published if it were accepted as a number.
        for (int i = 0; i < 3; ++i)
            balanca.processarString(QStringLiteral("[7.5]"));
        for (int i = 0; i < 3; ++i)
            balanca.processarString(frame);
        EXPECT_DOUBLE_EQ(balanca.Peso(), 7.5) << frame.toStdString();
    }
}

// The stream buffer, read through a subclass.
class BalancaComBuffer : public TBalanca {
public:
    const QString& buffer() const { return FStringSerial; }
};

TEST(TBalancaStream, CutsTheCharactersAfterTheStartCharacter) {
    BalancaComBuffer balanca;
    balanca.setCaracterInicioString(2);
    // No frame length is set here, and 25 characters after the start make a whole frame.
    const QString corpo = QStringLiteral("E012345").leftJustified(25, u'.');
    EXPECT_EQ(balanca.geraStringLeitura(QStringLiteral("lixo\x02") + corpo.left(10)), QString());
    EXPECT_EQ(balanca.buffer(), QStringLiteral("lixo\x02") + corpo.left(10));
    // The remaining 15 characters complete the frame. It comes back without its start character,
    // and the buffer keeps the text from the next start on.
    EXPECT_EQ(balanca.geraStringLeitura(corpo.mid(10) + QStringLiteral("\x02resto")), corpo);
    EXPECT_EQ(balanca.buffer(), QStringLiteral("\x02resto"));
}

TEST(TBalancaStream, AnIncompleteFrameDropsWhatCameBeforeItsStart) {
    BalancaComBuffer balanca;
    balanca.setCaracterInicioString(2);
    // Thirty characters of noise make the buffer longer than a frame, though the frame itself is
    // incomplete. The noise goes, while the start character stays so that the frame can still be
    // completed.
    const QString lixo(30, u'x');
    EXPECT_EQ(balanca.geraStringLeitura(lixo + QStringLiteral("\x02"
                                                              "E0123")),
              QString());
    EXPECT_EQ(balanca.buffer(), QStringLiteral("\x02"
                                               "E0123"));
}

TEST(TBalancaStream, ShortBufferWaitsAndFrameLengthFollowsTheSetting) {
    BalancaComBuffer balanca;
    balanca.setCaracterInicioString(2);
    // The length counts the characters after the start: "\x02ab" waits, then "cdef" completes
    // "abcd". The tail "ef" stays in the buffer even without a start before it.
    balanca.setTamanhoBuffer(4);
    EXPECT_EQ(balanca.geraStringLeitura(QStringLiteral("\x02"
                                                       "ab")),
              QString());
    EXPECT_EQ(balanca.geraStringLeitura(QStringLiteral("cdef")), QStringLiteral("abcd"));
    EXPECT_EQ(balanca.buffer(), QStringLiteral("ef"));
}

TEST(TBalancaStream, KeepsTheLast200CharactersWithoutAStart) {
    BalancaComBuffer balanca;
    balanca.setCaracterInicioString(2);
    // The alphabet repeats and never contains the start character. The buffer must keep characters
    // 100 to 299, beginning with "w", which bounds its growth on a stream that has no start.
    QString fluxo;
    for (int i = 0; i < 300; ++i)
        fluxo += QChar(u'a' + i % 26);
    EXPECT_EQ(balanca.geraStringLeitura(fluxo), QString());
    EXPECT_EQ(balanca.buffer(), fluxo.right(200));
}

} // namespace
