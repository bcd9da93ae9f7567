/*
 * Feeds literal scale frames to LeQuadroFixo and compares what it returns: whether the frame was
 * accepted, whether its weight was a number, the stability character and the weight. One helper
 * supplies the settings, so the rows differ only in model, frame and decimals. Two more tests
 * check the helpers directly: cutting a segment out between two delimiters, then rounding and
 * recognising numbers. The tests share no state and need no fixture.
 */
#include "returns/weighing/LeituraFixaBalanca.h"

#include <gtest/gtest.h>

namespace {

// Acceptance and legibility are separate because a frame can be well delimited and still carry no
// number. An unreadable weight and an empty scale both give 0, so only legivel tells them apart.
struct CasoQuadro {
    const char* nome;
    const char* modelo;
    QString quadro;
    int decimais;
    bool aceito;
    bool legivel; // the weight field was a number
    QString estabilizacao;
    double bruto;
};

ParametroLeituraFixa parametro(const char* modelo, int decimais) {
    ParametroLeituraFixa p;
    p.balanca = QString::fromLatin1(modelo);
    // Start and end are given as character codes: 2 is the \x02 that opens the frames below and 13
    // their closing \r.
    p.inicioString = 2;
    p.fimString = 13;
    // The character found is handed back as it is, not judged against this one: the row with M
    // expects M.
    p.caracterEstab = QStringLiteral("E");
    // Digits without a point are scaled by this: 012345 with 3 decimals is 12.345. The LIDER rows
    // pass 0 because their frames carry their own point.
    p.numeroDecimais = decimais;
    // DIGITRON: STX, the weight in 6 digits from position 2, the stability character at 8.
    p.posicoesEstab = 8;
    p.posicoesPeso = 2;
    p.tamanhoString = 6;
    return p;
}

TEST(LeituraFixaBalanca, CadaModeloLeSeuQuadro) {
    // The literals are split after \x02 because a hex escape takes in every hex digit that follows
    // it. Positions count from 1: in the DIGITRON frame with 0k1-34, positions 2 to 7 leave the
    // digits 0134, which is 0.134 with 3 decimals.
    const CasoQuadro casos[] = {
        {"TOLEDO with the start at position 1: status at 3, weight from 5", "TOLEDO",
         QStringLiteral("\x02"
                        "0E0012345000000\r"),
         3, true, true, QStringLiteral("E"), 12.345},
        {"TOLEDO after noise: positions follow the start", "TOLEDO",
         QStringLiteral("xx\x02"
                        "0M0001500000000\r"),
         3, true, true, QStringLiteral("M"), 1.5},
        {"TOLEDO without its start character",
         "TOLEDO",
         QStringLiteral("0E0012345000000\r"),
         3,
         false,
         false,
         {},
         0},
        {"TOLEDO with the end before the start",
         "TOLEDO",
         QStringLiteral("\r\x02"
                        "0E0012345000000"),
         3,
         false,
         false,
         {},
         0},
        {"LIDER with several segments reads the last", "LIDER",
         QStringLiteral("\x02"
                        "001.000M\r\x02"
                        "012.345E\r"),
         0, true, true, QStringLiteral("E"), 12.345},
        {"LIDER decimal point read with the plant's comma", "LIDER",
         QStringLiteral("\x02"
                        "5.5E\r"),
         0, true, true, QStringLiteral("E"), 5.5},
        {"LIDER weight that is no number", "LIDER",
         QStringLiteral("\x02"
                        "abcE\r"),
         0, true, false, QStringLiteral("E"), 0},
        {"DIGITRON keeps only the digits of its weight field", "DIGITRON",
         QStringLiteral("\x02"
                        "0k1-34E\r"),
         3, true, true, QStringLiteral("E"), 0.134},
        {"DIGITRON accepts a frame without its start character", "DIGITRON", QStringLiteral("X012345E\r"), 3,
         true, true, QStringLiteral("E"), 12.345},
        {"TOLEDO overload display in the weight field", "TOLEDO",
         QStringLiteral("\x02"
                        "0E0--OL--000000\r"),
         3, true, false, QStringLiteral("E"), 0},
        {"TOLEDO one corrupted byte in the weight", "TOLEDO",
         QStringLiteral("\x02"
                        "0E0012?45000000\r"),
         3, true, false, QStringLiteral("E"), 0},
        {"TOLEDO empty scale reads as a number", "TOLEDO",
         QStringLiteral("\x02"
                        "0E0000000000000\r"),
         3, true, true, QStringLiteral("E"), 0},
        {"DIGITRON weight field without a digit", "DIGITRON",
         QStringLiteral("\x02"
                        "--OL--E\r"),
         3, true, false, QStringLiteral("E"), 0},
        {"another model gives no weight",
         "GENERICA",
         QStringLiteral("\x02"
                        "E012345\r"),
         3,
         true,
         false,
         {},
         0},
    };
    for (const CasoQuadro& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QuadroFixo lido = LeQuadroFixo(caso.quadro, parametro(caso.modelo, caso.decimais));
        EXPECT_EQ(lido.aceito, caso.aceito);
        EXPECT_EQ(lido.legivel, caso.legivel);
        EXPECT_EQ(lido.estabilizacao, caso.estabilizacao);
        EXPECT_DOUBLE_EQ(lido.bruto, caso.bruto);
    }
}

// A segment counts only when closed: in "[a][b" the open b is passed over and a is returned. A
// stray end before the first start is ignored, and without a complete segment the result is empty.
TEST(LeituraFixaBalanca, RetornaValorDevolveOUltimoSegmentoCompleto) {
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("[a][b]"), QStringLiteral("b")},
        {QStringLiteral("]x[a]"), QStringLiteral("a")},
        {QStringLiteral("[a][b"), QStringLiteral("a")},
        {QStringLiteral("[a"), QString()},
        {QString(), QString()},
        {QStringLiteral("]]"), QString()},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(RetornaValor(u'[', u']', texto), esperado) << texto.toStdString();
}

// Redonda keeps one decimal and ArredondaGramas three. The double nearest to 12.35 lies just below
// it, yet 12.4 is expected, so halves must round as they are written in decimal.
TEST(LeituraFixaBalanca, ArredondamentosEConversao) {
    EXPECT_DOUBLE_EQ(Redonda(12.34), 12.3);
    EXPECT_DOUBLE_EQ(Redonda(12.35), 12.4);
    EXPECT_DOUBLE_EQ(Redonda(2.5), 2.5);
    EXPECT_DOUBLE_EQ(Redonda(10.0 / 3), 3.3);
    EXPECT_DOUBLE_EQ(ArredondaGramas(10.0 / 3), 3.333);
    EXPECT_DOUBLE_EQ(ArredondaGramas(2.5), 2.5);
    // The decimal separator is the comma and blanks around the number are allowed. A point is
    // refused, so text holding one must be converted before it can pass; empty text is no number.
    EXPECT_TRUE(TestaReal(QStringLiteral("012,345")));
    EXPECT_TRUE(TestaReal(QStringLiteral(" 5 ")));
    EXPECT_FALSE(TestaReal(QStringLiteral("12.345")));
    EXPECT_FALSE(TestaReal(QStringLiteral("1a")));
    EXPECT_FALSE(TestaReal(QString()));
}

} // namespace
