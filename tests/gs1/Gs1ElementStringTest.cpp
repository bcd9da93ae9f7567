// GS1 element strings as box and pallet labels carry them: recognition by symbology identifier or
// bracketed form, the fields and their decoded weights and dates, and each reason a code is refused.
#include "gs1/Gs1ElementString.h"

#include "Gs1Texto.h"

#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// One accepted code with all that must be read from it. An empty optional or a default QDate
// states that the code carries no such weight or date, and the test checks that absence too.
struct CodigoValido {
    const char* nome;
    const char* codigo;
    // Raw values as "identifier=value" in the order of the code, before any decimals or dates are
    // applied.
    std::vector<std::string> campos;
    // Both weights are in kilograms, whatever unit the label uses.
    std::optional<double> pesoLiquidoKg;
    std::optional<double> pesoBrutoKg;
    // The rows are filled by position, so this order matters: identifiers 11, 13, 15 and 17.
    // Swapping two members would still compile and would shift the expected dates.
    QDate producao, embalagem, consumirPreferencialmente, validade;
};

// One refused code with the whole message expected for it, including the field's identifier, title
// and raw value where the message has them.
struct CodigoRecusado {
    const char* nome;
    const char* codigo;
    const char* mensagem;
};

} // namespace

TEST(Gs1ElementStringTest, RecognisesSymbologyIdentifiersAndTheBracketedFormOnly) {
    // A code counts as GS1 by its first characters: one of the GS1 symbology identifiers, or an
    // identifier in closed brackets. "(1)23" fails because one digit is too short for an
    // identifier, and "(01" because the bracket is not closed.
    const struct {
        const char* codigo;
        bool gs1;
    } casos[] = {
        {"]C10107891234567895", true},
        {"]d20107891234567895", true},
        {"]Q30107891234567895", true},
        {"]e00107891234567895", true},
        {"(01)07891234567895(3102)001250", true},
        {"(7030)076SIF1234", true},
        {"0107891234567895", false},    // a stored layout's code that starts with "01"
        {"]C00107891234567895", false}, // plain Code 128
        {"]E07891234567895", false},    // EAN-13
        {"(1)23", false},
        {"(01", false},
        {"", false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ehCodigoGs1(gs1(caso.codigo)), caso.gs1) << caso.codigo;
        // leGs1 makes the same decision itself, so a caller that skips ehCodigoGs1 gets this
        // message and no attempt at parsing, for the empty text as well.
        if (!caso.gs1) {
            EXPECT_EQ(leGs1(gs1(caso.codigo)).erro, QStringLiteral("O código não é um código GS1."))
                << caso.codigo;
        }
    }
}

TEST(Gs1ElementStringTest, ReadsBoxesAndPalletsWithTheirWeightsAndDates) {
    // The last digit of a weight identifier gives the number of decimals: 3102 with 001250 is
    // 12.50 kg, and 3103 with 012345 is 12.345 kg. For 3202 the value 002205 is 22.05 lb,
    // converted with 0.45359237. Fields of fixed length follow each other directly, while a field
    // of variable length needs the separator "|" unless it is the last. A separator after a fixed
    // field is accepted too. Day 00 means the last day of the month, so 280200 is 29 February
    // 2028.
    const CodigoValido casos[] = {
        {"box weight with 2 decimals, production date, lot ended by GS, serial",
         "]C10107891234567895310200125011261201"
         "10LOTE42|21000123",
         {"01=07891234567895", "3102=001250", "11=261201", "10=LOTE42", "21=000123"},
         12.5,
         std::nullopt,
         QDate(2026, 12, 1),
         {},
         {},
         {}},
        {"box weight with 3 decimals, packing date, processor approval with its country",
         "]C10107891234567895310301234513261130"
         "10L7|7030076SIF1234",
         {"01=07891234567895", "3103=012345", "13=261130", "10=L7", "7030=076SIF1234"},
         12.345,
         std::nullopt,
         {},
         QDate(2026, 11, 30),
         {},
         {}},
        {"DataMatrix with best-before date and a GS after a fixed field",
         "]d2010789123456789515270131|3102000990",
         {"01=07891234567895", "15=270131", "3102=000990"},
         9.9,
         std::nullopt,
         {},
         {},
         QDate(2027, 1, 31),
         {}},
        {"QR with use-by date, net weight in pounds and gross weight in kg",
         "]Q3010789123456789517270228320200220533020"
         "10500",
         {"01=07891234567895", "17=270228", "3202=002205", "3302=010500"},
         22.05 * 0.45359237,
         105.0,
         {},
         {},
         {},
         QDate(2027, 2, 28)},
        {"DataBar with day 00 as the month's last day, leap year",
         "]e0010789123456789511260400"
         "17280200",
         {"01=07891234567895", "11=260400", "17=280200"},
         std::nullopt,
         std::nullopt,
         QDate(2026, 4, 30),
         {},
         {},
         QDate(2028, 2, 29)},
        {"pallet with SSCC, content, count and order",
         "]C100007891234000000019021789123456789237"
         "40|400PED5001",
         {"00=007891234000000019", "02=17891234567892", "37=40", "400=PED5001"},
         std::nullopt,
         std::nullopt,
         {},
         {},
         {},
         {}},
        {"bracketed human-readable form",
         "(01)07891234567895(3102)001250(15)270131(10)LOTE42(21)987",
         {"01=07891234567895", "3102=001250", "15=270131", "10=LOTE42", "21=987"},
         12.5,
         std::nullopt,
         {},
         {},
         QDate(2027, 1, 31),
         {}},
        {"other identifiers a plant may print",
         "]C1240ABC-1|251CARCACA9|3922001990|3932986001990|4107891234000019422076",
         {"240=ABC-1", "251=CARCACA9", "3922=001990", "3932=986001990", "410=7891234000019", "422=076"},
         std::nullopt,
         std::nullopt,
         {},
         {},
         {},
         {}},
    };
    for (const CodigoValido& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Gs1Leitura leitura = leGs1(gs1(caso.codigo));
        EXPECT_EQ(leitura.erro, QString());
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(leitura.elementString);
        const Gs1ElementString& es = *leitura.elementString;
        EXPECT_EQ(campos(es), caso.campos);
        EXPECT_DOUBLE_EQ(es.pesoLiquidoKg.value_or(-1), caso.pesoLiquidoKg.value_or(-1)); // -1: no weight
        EXPECT_DOUBLE_EQ(es.pesoBrutoKg.value_or(-1), caso.pesoBrutoKg.value_or(-1));     // -1: no weight
        // Two invalid QDate values compare equal, so a default date in the table passes only when
        // the code gave none.
        EXPECT_EQ(es.producao, caso.producao);
        EXPECT_EQ(es.embalagem, caso.embalagem);
        EXPECT_EQ(es.consumirPreferencialmente, caso.consumirPreferencialmente);
        EXPECT_EQ(es.validade, caso.validade);
    }
}

TEST(Gs1ElementStringTest, ReadsTheIdentifiersMeatCasesCarry) {
    // 7006, 424 and 426 have a fixed length and run straight into the next identifier. 7007, 423,
    // 425, 7002, 251 and 37 may vary in length and are closed by the separator; 7039 is last and
    // needs none.
    const Gs1Leitura leitura = leGs1(gs1("]C10107891234567895"
                                         "7006261130"
                                         "7007261201261203|"
                                         "423076032|"
                                         "424076"
                                         "425076|"
                                         "426076"
                                         "7002BOV-PICANHA|"
                                         "251CARCACA9|"
                                         "3740|"
                                         "7039076ABC"));
    EXPECT_EQ(leitura.erro, QString());
    ASSERT_TRUE(leitura.elementString);
    const Gs1ElementString& es = *leitura.elementString;
    // The separators end the values and are not part of them: 3740 followed by "|" gives a count
    // of 40.
    EXPECT_EQ(campos(es),
              (std::vector<std::string>{"01=07891234567895", "7006=261130", "7007=261201261203", "423=076032",
                                        "424=076", "425=076", "426=076", "7002=BOV-PICANHA", "251=CARCACA9",
                                        "37=40", "7039=076ABC"}));
    EXPECT_EQ(es.campo(u"7006")->data, QDate(2026, 11, 30));
    EXPECT_EQ(es.campo(u"7007")->data, QDate(2026, 12, 1)); // a range: its first day
    // 7007 also takes a single date, here in the bracketed form, where the brackets mark the end
    // of the identifier.
    EXPECT_EQ(leGs1(gs1("(7007)261203")).elementString->campos[0].data, QDate(2026, 12, 3));
    // Titles of numbered families are found from the full identifier: 7034 and 7039 get their own
    // number in the title, while 3105 and 3205 show the unit of their family and not the decimals.
    const struct {
        const char* ai;
        const char* titulo;
    } titulos[] = {{"7002", "MEAT CUT"},
                   {"7006", "FIRST FREEZE DATE"},
                   {"7007", "HARVEST DATE"},
                   {"423", "COUNTRY - INITIAL PROCESS."},
                   {"424", "COUNTRY - PROCESS."},
                   {"425", "COUNTRY - DISASSEMBLY"},
                   {"426", "COUNTRY - FULL PROCESS"},
                   {"7034", "PROCESSOR # 4"},
                   {"7039", "PROCESSOR # 9"},
                   {"3105", "NET WEIGHT (kg)"},
                   {"3205", "NET WEIGHT (lb)"}};
    for (const auto& t : titulos) {
        // Filled in by the call with the number of characters the identifier takes, three for 423
        // and four for 7002. Starting at 0 makes a call that leaves it unset fail the check below.
        int tamanho = 0;
        const Gs1Identificador* id = identificadorGs1(QString::fromLatin1(t.ai), tamanho);
        ASSERT_NE(id, nullptr) << t.ai;
        EXPECT_STREQ(id->titulo, t.titulo);
        EXPECT_EQ(tamanho, int(std::strlen(t.ai)));
    }
}

TEST(Gs1ElementStringTest, FindsARawValueByIdentifier) {
    // Splits into 01, 10 and 7030; the separator ends the lot, or 7030 would be read as part of
    // it.
    const Gs1Leitura leitura = leGs1(gs1("]C1010789123456789510LOTE42|7030076SIF1234"));
    ASSERT_TRUE(leitura.elementString);
    // The raw value keeps the country code 076 in front of the approval number.
    EXPECT_EQ(leitura.elementString->valor(u"7030"), u"076SIF1234");
    EXPECT_EQ(leitura.elementString->valor(u"10"), u"LOTE42");
    // An identifier the code does not carry gives a null view, not an error.
    EXPECT_TRUE(leitura.elementString->valor(u"21").isNull());
}

TEST(Gs1ElementStringTest, FindsAFieldByIdentifierOrByItsFamilyOfDecimals) {
    // Splits into 3202 002205, 3302 010500, 11 261205 and 21 987, with no separator because only
    // the last field varies in length.
    const Gs1Leitura leitura = leGs1(gs1("]C1320200220533020105001126120521987"));
    ASSERT_TRUE(leitura.elementString);
    const Gs1ElementString& es = *leitura.elementString;
    // Three digits find a weight whatever its decimals, so 320 finds 3202. A full identifier must
    // match exactly, so 3203 finds nothing here. The short form is no general prefix search: 1
    // must not find 11.
    const struct {
        const char16_t* ai;
        const char16_t* valor; // null: not found
    } casos[] = {{u"320", u"002205"}, {u"3202", u"002205"}, {u"3203", nullptr}, {u"330", u"010500"},
                 {u"310", nullptr},   {u"11", u"261205"},   {u"1", nullptr},    {u"21", u"987"}};
    for (const auto& caso : casos) {
        const Gs1Campo* campo = es.campo(caso.ai);
        // The value is asked of the element string only when a field was found; otherwise a null
        // view stands in for it on both sides.
        EXPECT_EQ(campo ? es.valor(*campo) : QStringView(),
                  caso.valor ? QStringView(caso.valor) : QStringView())
            << QStringView(caso.ai).toString().toStdString();
    }
    // quilos is already scaled and converted: 002205 with two decimals is 22.05 lb, stored in
    // kilograms. The 330 family is in kilograms to begin with and is only scaled.
    EXPECT_DOUBLE_EQ(es.campo(u"320")->quilos, 22.05 * 0.45359237);
    EXPECT_DOUBLE_EQ(es.campo(u"330")->quilos, 105.0);
    EXPECT_EQ(es.campo(u"11")->data, QDate(2026, 12, 5));
    // A field that is no date keeps an invalid QDate, so callers can test isValid() without
    // knowing the identifier.
    EXPECT_FALSE(es.campo(u"21")->data.isValid());
}

// Pins down which fault is reported for each kind of bad code. For the GTIN row, 0789123456789
// weighted 3, 1, 3 and so on sums to 135, so the check digit is 5 and a 4 is refused.
TEST(Gs1ElementStringTest, RefusesFaultyCodesWithAMessageAndNoResult) {
    // The lot row runs to 30 characters where GS1 allows 20, and more data follows in it, so the
    // message points to the separator and not to the length. An unknown identifier without
    // brackets has no known end, so four characters are quoted, 99AB, against 99 in brackets. Day
    // 00 is refused for 7006, though 11 and 17 accept it. 7007 takes one date or two, and both
    // ends are checked. 423 and 425 take groups of three digits, five at most, so six countries
    // fail.
    const CodigoRecusado casos[] = {
        {"bad GTIN check digit", "]C10107891234567894",
         "Dígito verificador inválido no campo (01) GTIN: 07891234567894."},
        {"bad SSCC check digit", "]C100007891234000000018",
         "Dígito verificador inválido no campo (00) SSCC: 007891234000000018."},
        {"missing separator after a lot", "]C1010789123456789510LOTE2026A123310200125021000123",
         "Falta o separador de grupo (GS) após o campo (10) BATCH/LOT: LOTE2026A123310200125021000123."},
        {"month 13", "]C1010789123456789511261301", "Data inválida no campo (11) PROD DATE: 261301."},
        {"month 00", "(17)260015", "Data inválida no campo (17) USE BY OR EXPIRY: 260015."},
        {"day 31 in April", "(15)260431", "Data inválida no campo (15) BEST BEFORE or BEST BY: 260431."},
        {"weight not digits", "]C1010789123456789531020012A0",
         "Peso não numérico no campo (3102) NET WEIGHT (kg): 0012A0."},
        {"weight with more decimals than GS1 allows", "]C101078912345678953106001250",
         "Identificador de aplicação GS1 desconhecido: (3106)."},
        {"unknown identifier", "]C1010789123456789599ABC",
         "Identificador de aplicação GS1 desconhecido: (99AB)."},
        {"unknown identifier in the bracketed form", "(01)07891234567895(99)ABC",
         "Identificador de aplicação GS1 desconhecido: (99)."},
        {"truncated GTIN", "]C1010789123", "Tamanho inválido no campo (01) GTIN: 0789123."},
        {"bracketed GTIN too long", "(01)078912345678950",
         "Tamanho inválido no campo (01) GTIN: 078912345678950."},
        {"empty lot", "]C110|21123", "Tamanho inválido no campo (10) BATCH/LOT: ."},
        {"count not digits", "]C137A1", "O campo (37) COUNT aceita só dígitos: A1."},
        {"lot with a character outside the GS1 set", "(10)LOTE#1",
         "Caractere não permitido no campo (10) BATCH/LOT: LOTE#1."},
        {"processor approval without its country", "]C17030BR1234",
         "Código de país inválido no campo (7030) PROCESSOR # 0: BR1234."},
        {"symbology identifier alone", "]C1", "Código GS1 sem dados."},
        {"first freeze date on day 00", "(7006)261100",
         "Data inválida no campo (7006) FIRST FREEZE DATE: 261100."},
        {"harvest date of 8 digits", "(7007)26120126",
         "Data inválida no campo (7007) HARVEST DATE: 26120126."},
        {"harvest range ending on no date", "(7007)261201261300",
         "Data inválida no campo (7007) HARVEST DATE: 261201261300."},
        {"countries not in threes", "(423)0760",
         "Tamanho inválido no campo (423) COUNTRY - INITIAL PROCESS.: 0760."},
        {"six countries", "(425)076076076076076076",
         "Tamanho inválido no campo (425) COUNTRY - DISASSEMBLY: 076076076076076076."},
        {"a country that is no number", "(426)BRA",
         "O campo (426) COUNTRY - FULL PROCESS aceita só dígitos: BRA."},
    };
    for (const CodigoRecusado& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The code goes through gs1() so that "|" becomes the group separator.
        const Gs1Leitura leitura = leGs1(gs1(caso.codigo));
        EXPECT_EQ(leitura.erro, QString::fromUtf8(caso.mensagem));
        // Even when the fault lies in the last field, as in the weight row, the fields read before
        // it must not come back.
        EXPECT_FALSE(leitura.elementString);
    }
}
