// A label printer's host status (~HS): the answer's three strings read into the flags that stop a
// label, and the operator's message for each.
#include "labels/StatusImpressora.h"

#include <gtest/gtest.h>

namespace {

// An answer with string 1 fields "030,b,c,1245,000,f,0,0,000,0,0,0" and string 2 fields
// "001,0,o,p,1,0,6,0,00000000,1,003".
QByteArray Resposta(char papel, char pausa, char buffer, char cabeca, char ribbon) {
    // papel is the second field of string 1, pausa the third and buffer the sixth. Each is written
    // as a raw character, so a test can also build a flag that is neither 0 nor 1.
    QByteArray primeira = "030,";
    primeira += papel;
    primeira += ',';
    primeira += pausa;
    primeira += ",1245,000,";
    primeira += buffer;
    primeira += ",0,0,000,0,0,0";
    QByteArray segunda = "001,0,";
    segunda += cabeca;
    segunda += ',';
    segunda += ribbon;
    segunda += ",1,0,6,0,00000000,1,003";
    // Each string sits between STX (0x02) and ETX (0x03) and ends with CR LF. The last literal is
    // split before 1234 because a hex escape takes in every hex digit after it, so "\x021234"
    // would not be STX followed by text.
    return "\x02" + primeira + "\x03\r\n\x02" + segunda +
           "\x03\r\n\x02"
           "1234,0\x03\r\n";
}

// Besides one case per flag, two cases set several flags to fix the order of the messages. With
// all five set the open head is reported; with paper, pause and ribbon set and the head closed,
// the missing labels are. No flag at all gives a null or empty message, which means the label may
// go out.
TEST(StatusImpressoraTest, EachFlagGivesItsMessageAndTheHeadComesFirst) {
    const QString porta = QStringLiteral("127.0.0.1:9100");
    const struct {
        QByteArray resposta;
        QString mensagem;
    } casos[] = {
        {Resposta('0', '0', '0', '0', '0'), QString()},
        {Resposta('1', '0', '0', '0', '0'),
         QStringLiteral("A impressora 127.0.0.1:9100 está sem etiquetas: nada foi impresso.")},
        {Resposta('0', '1', '0', '0', '0'),
         QStringLiteral("A impressora 127.0.0.1:9100 está em pausa: nada foi impresso.")},
        {Resposta('0', '0', '1', '0', '0'),
         QStringLiteral("A impressora 127.0.0.1:9100 está com a memória cheia: nada foi impresso.")},
        {Resposta('0', '0', '0', '1', '0'),
         QStringLiteral(
             "A impressora 127.0.0.1:9100 está com a cabeça de impressão aberta: nada foi impresso.")},
        {Resposta('0', '0', '0', '0', '1'),
         QStringLiteral("A impressora 127.0.0.1:9100 está sem ribbon: nada foi impresso.")},
        {Resposta('1', '1', '1', '1', '1'),
         QStringLiteral(
             "A impressora 127.0.0.1:9100 está com a cabeça de impressão aberta: nada foi impresso.")},
        {Resposta('1', '1', '0', '0', '1'),
         QStringLiteral("A impressora 127.0.0.1:9100 está sem etiquetas: nada foi impresso.")},
    };
    for (const auto& c : casos) {
        const std::optional<TStatusImpressora> status = LeStatusImpressora(c.resposta);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(status) << c.resposta.toStdString();
        EXPECT_EQ(MensagemStatusImpressora(*status, porta), c.mensagem) << c.resposta.toStdString();
    }
}

TEST(StatusImpressoraTest, AnAnswerIsReadOnlyWhenItsThreeStringsAreWhole) {
    // The cases below are cut or edited from this one good answer. QByteArray::replace changes its
    // object in place, so each edit works on a copy.
    const QByteArray inteira = Resposta('1', '0', '0', '0', '0');
    const struct {
        const char* caso;
        QByteArray resposta;
        bool lida;
    } casos[] = {
        {"nothing", QByteArray(), false},
        {"two strings", inteira.left(inteira.lastIndexOf('\x02')), false},
        {"the third without its ETX", inteira.left(inteira.size() - 3), false},
        {"whole", inteira, true},
        {"whole, without line ends", QByteArray(inteira).replace("\r\n", ""), true},
        {"a flag that is not 0 or 1", QByteArray(inteira).replace("030,1,", "030,X,"), false},
        {"string 2 cut short", QByteArray(inteira).replace(",1,0,6,0,00000000,1,003", ""), true},
        {"string 2 without the ribbon flag",
         QByteArray(inteira).replace("001,0,0,0,1,0,6,0,00000000,1,003", "001,0,0"), false},
        {"noise before it", "\r\n" + inteira, true},
    };
    // String 2 may lose its tail as long as it still reaches the ribbon flag: "001,0,0,0" is read,
    // "001,0,0" is not. Dropping the last three bytes takes away ETX, CR and LF, so the third
    // string never ends and the whole answer is refused.
    for (const auto& c : casos)
        EXPECT_EQ(LeStatusImpressora(c.resposta).has_value(), c.lida) << c.caso;
}

// Silence has no flags to read, so its message comes from a separate function that takes only the
// port name.
TEST(StatusImpressoraTest, APrinterThatDoesNotAnswerIsToldApart) {
    EXPECT_EQ(MensagemImpressoraSemResposta(QStringLiteral("COM1")),
              QStringLiteral("A impressora COM1 não respondeu ao pedido de status: nada foi impresso. "
                             "Verifique se está ligada e conectada."));
}

} // namespace
