// GS1 Digital Link URIs as 2D codes carry them: recognised with or without the plain Data Matrix or
// QR symbology identifier, read into the same fields as the element string of the same data, and each
// malformed URI refused with a message naming its fault.
#include "gs1/Gs1DigitalLink.h"

#include "Gs1Texto.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Covers the decision taken before any parsing: whether a scanned text is a Digital Link, and
// whether it is GS1 at all. The two answers differ for ]d2 and ]Q3, which announce GS1 element
// strings, so a URI behind them is GS1 but no link.
TEST(Gs1DigitalLinkTest, IsRecognisedByItsSchemeAloneOrAfterAPlainDataMatrixOrQrIdentifier) {
    // The scheme is matched in either case and needs both slashes, so "https:/" fails. After ]d1
    // only a URI counts: the same identifier followed by 01 and a GTIN is refused, because a plain
    // Data Matrix does not announce GS1 data.
    const struct {
        const char* codigo;
        bool digitalLink;
        bool gs1; // read as GS1 at all
    } casos[] = {
        {"https://id.gs1.org/01/07891234000019", true, true},
        {"http://id.gs1.org/01/07891234000019", true, true},
        {"HTTPS://ID.GS1.ORG/01/07891234000019", true, true},
        {"]d1https://id.gs1.org/01/07891234000019", true, true},
        {"]Q1http://id.gs1.org/01/07891234000019", true, true},
        {"]d2https://id.gs1.org/01/07891234000019", false, true}, // GS1 DataMatrix: an element string
        {"]Q3https://id.gs1.org/01/07891234000019", false, true},
        {"]d1010789123400001910L1", false, false},
        {"ftp://id.gs1.org/01/07891234000019", false, false},
        {"https:/id.gs1.org/01/07891234000019", false, false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ehDigitalLink(gs1(caso.codigo)), caso.digitalLink) << caso.codigo;
        // ehCodigoGs1 is the wider test: each row that is a Digital Link must pass it too.
        EXPECT_EQ(ehCodigoGs1(gs1(caso.codigo)), caso.gs1) << caso.codigo;
    }
}

// Reads each URI and the matching element string through the same leGs1 and demands equal results,
// so code that uses the fields need not know which form was scanned. In the element strings "|"
// stands for the group separator.
TEST(Gs1DigitalLinkTest, GivesTheFieldsOfTheElementStringOfTheSameData) {
    // Shorter GTINs are padded with zeros to 14 digits: 12345670 becomes 00000012345670. In the
    // resolver row "/01/lote" belongs to the prefix, and the key is the later 01 followed by a
    // GTIN. Percent codes are decoded in path and query, so L%2F26%25 reads L/26% and 076%53IF%31
    // reads 076SIF1. Parameters with names that are not numbers, such as linkType and utm, are
    // passed over, and so is the fragment.
    const struct {
        const char* nome;
        const char* uri;
        const char* elementString;
    } casos[] = {
        {"box 00010021 of the demo",
         "https://id.gs1.org/01/07891234000019/10/L2612/21/"
         "00010021?3103=020300&11=261205&17=270131&7030=0761234",
         "]C1010789123400001910L2612|2100010021|3103020300112612051727013170300761234"},
        {"a resolver's own domain and path prefix",
         "https://rastreio.frigorifico.example/caixas/01/lote/01/07891234000019/21/00010021?3103=020300",
         "]C101078912340000192100010021|3103020300"},
        {"percent-encoding in path and query, a GTIN-13 made GTIN-14",
         "https://example.com/01/7891234000019/10/L%2F26%25/21/A%2d1?7030=076%53IF%31",
         "]C1010789123400001910L/26%|21A-1|7030076SIF1"},
        {"all three qualifiers, a GTIN-8", "https://example.com/01/12345670/22/CPV1/10/L1/21/S1",
         "]C1010000001234567022CPV1|10L1|21S1"},
        {"scanned from a plain Data Matrix, with parameters that are no GS1 data and a fragment",
         "]d1https://example.com/01/07891234000019?linkType=gs1:pip&3202=002205&7007=261201261203&utm=x#top",
         "]d201078912340000193202002205700726120126120"
         "3"},
        {"scanned from a plain QR Code, in capitals",
         "]Q1HTTPS://EXAMPLE.COM/01/07891234000019/21/ABC?7006=261130&423=076032&7002=BOV-PICANHA&37=40",
         "]Q30107891234000019"
         "21ABC|7006261130423076032|7002BOV-PICANHA|3740"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Gs1Leitura uri = leGs1(gs1(caso.uri));
        const Gs1Leitura elementString = leGs1(gs1(caso.elementString));
        EXPECT_EQ(uri.erro, QString());
        EXPECT_EQ(elementString.erro, QString());
        // Stops this test before either optional is dereferenced; an EXPECT would carry on and
        // read an empty result.
        ASSERT_TRUE(uri.elementString && elementString.elementString);
        // The lists are compared in order, so the fields must come out as the URI gives them: key,
        // qualifiers from the path, then the query parameters.
        EXPECT_EQ(campos(*uri.elementString), campos(*elementString.elementString));
        EXPECT_EQ(uri.elementString->pesoLiquidoKg, elementString.elementString->pesoLiquidoKg);
        EXPECT_EQ(uri.elementString->producao, elementString.elementString->producao);
        EXPECT_EQ(uri.elementString->validade, elementString.elementString->validade);
        for (const Gs1Campo& campo : uri.elementString->campos) {
            // The field is looked up by its full identifier in the other result. The identifier is
            // asked of the element string that owns the field.
            const Gs1Campo* outro =
                elementString.elementString->campo(uri.elementString->identificador(campo));
            // The pointer is null when the identifier is not found, so this must stop the test
            // before the two reads below.
            ASSERT_NE(outro, nullptr);
            EXPECT_EQ(campo.data, outro->data);
            EXPECT_EQ(campo.quilos, outro->quilos);
        }
    }
    // The element string of the URI is kept in the bracketed form.
    EXPECT_EQ(leGs1(QStringLiteral("https://example.com/01/07891234000019/21/A%2F1?3103=020300"))
                  .elementString->codigo,
              QStringLiteral("(01)07891234000019(21)A/1(3103)020300"));
}

// Fixes the exact message for each kind of malformed URI. The message names the identifier and its
// title, or quotes the faulty text, so a change of wording or of the order of checks shows up
// here.
TEST(Gs1DigitalLinkTest, RefusesAMalformedUriNamingItsFault) {
    // After 01 the path takes the qualifiers in the order 22, 10, 21, each at most once, while
    // dates and weights go in the query. A parameter with a numeric name counts as an identifier,
    // so ?99=1 is an error although utm=x is not. The GTIN-13 row shows that padding comes before
    // the check digit test, as the message quotes 14 digits. A trailing "/21/" has no value, but
    // "/21//10" has an empty one and fails on its length.
    const struct {
        const char* nome;
        const char* uri;
        const char* mensagem;
    } casos[] = {
        {"an unknown identifier in the query", "https://example.com/01/07891234000019?99=1",
         "Identificador de aplicação GS1 desconhecido: (99)."},
        {"an unknown identifier in the path", "https://example.com/01/07891234000019/99/1",
         "Identificador de aplicação GS1 desconhecido: (99)."},
        {"a weight with more decimals than GS1 allows", "https://example.com/01/07891234000019?3106=000001",
         "Identificador de aplicação GS1 desconhecido: (3106)."},
        {"a bad GTIN check digit", "https://example.com/01/07891234000018",
         "Dígito verificador inválido no campo (01) GTIN: 07891234000018."},
        {"a bad GTIN-13 check digit", "https://example.com/01/7891234000018",
         "Dígito verificador inválido no campo (01) GTIN: 07891234000018."},
        {"the lot after the serial", "https://example.com/01/07891234000019/21/S1/10/L1",
         "Qualificador fora de ordem no URI: (10) BATCH/LOT depois de (21) SERIAL."},
        {"the CPV after the lot", "https://example.com/01/07891234000019/10/L1/22/C1",
         "Qualificador fora de ordem no URI: (22) CPV depois de (10) BATCH/LOT."},
        {"a qualifier twice in the path", "https://example.com/01/07891234000019/10/L1/10/L2",
         "Identificador repetido no URI: (10) BATCH/LOT."},
        {"a qualifier of the path again in the query", "https://example.com/01/07891234000019/21/S1?21=S1",
         "Identificador repetido no URI: (21) SERIAL."},
        {"the primary key again in the query", "https://example.com/01/07891234000019?01=07891234000019",
         "Identificador repetido no URI: (01) GTIN."},
        {"a data attribute twice", "https://example.com/01/07891234000019?11=261205&11=261206",
         "Identificador repetido no URI: (11) PROD DATE."},
        {"a qualifier in the query", "https://example.com/01/07891234000019?10=L1",
         "O identificador (10) BATCH/LOT vai no caminho do URI, não na consulta."},
        {"a data attribute in the path", "https://example.com/01/07891234000019/17/270131",
         "O identificador (17) USE BY OR EXPIRY não qualifica a chave (01) GTIN: vai na consulta do URI."},
        {"no primary key", "https://example.com/produtos/789?3103=020300",
         "O URI não traz a chave primária (01) GTIN no caminho."},
        {"no path", "https://example.com", "O URI não traz a chave primária (01) GTIN no caminho."},
        {"a primary key without its value", "https://example.com/01",
         "Falta o valor do campo (01) GTIN no URI."},
        {"a qualifier without its value", "https://example.com/01/07891234000019/21/",
         "Falta o valor do campo (21) SERIAL no URI."},
        {"a percent sign without two hex digits", "https://example.com/01/07891234000019/10/L%2",
         "Codificação percentual inválida no URI: %2."},
        {"a percent sign with a non-hex digit", "https://example.com/01/07891234000019/10/L%G1X",
         "Codificação percentual inválida no URI: %G1."},
        {"a group separator encoded in a lot", "https://example.com/01/07891234000019/10/L%1D21",
         "Caractere não permitido no campo (10) BATCH/LOT: L|21."},
        {"a date that is none", "https://example.com/01/07891234000019?11=261305",
         "Data inválida no campo (11) PROD DATE: 261305."},
        {"an empty serial", "https://example.com/01/07891234000019/21//10/L1",
         "Tamanho inválido no campo (21) SERIAL: ."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Gs1Leitura leitura = leGs1(gs1(caso.uri));
        // The expected text goes through gs1() as well, because the row with %1D quotes a lot that
        // holds a decoded group separator, written "|" in the table. The decoded separator is
        // refused as a character of the lot; it does not end the field.
        EXPECT_EQ(leitura.erro, gs1(caso.mensagem));
        // An error and a result exclude each other: no partly read fields are handed out.
        EXPECT_FALSE(leitura.elementString);
    }
}
