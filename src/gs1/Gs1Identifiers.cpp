/*
 * Finds which GS1 application identifier a code starts with, using a table fixed at compile time.
 * The first two digits, read as a number from 0 to 99, select a slice of the table through an
 * index built from that same table, and only that slice is compared. The index holds only while
 * entries sharing two digits are adjacent, so a compile-time check keeps the table in ascending
 * order. The result points into the table, which lasts as long as the program, so fields can keep
 * it without owning it.
 */
#include "Gs1Identifiers.h"

#include <array>

namespace {

using F = Gs1Formato;
using U = Gs1Unidade;

// A new entry goes in string order, "310" between "30" and "320", and its code needs at least two
// digits because the index reads both. The minimum length also protects the code that splits a
// value: 7030 and 393 have 4, so cutting off three country digits leaves at least one character.
constexpr std::array kIdentificadores{
    Gs1Identificador{"00", 0, 18, 18, F::Numerico, true, U::Nenhuma, "SSCC"},
    Gs1Identificador{"01", 0, 14, 14, F::Numerico, true, U::Nenhuma, "GTIN"},
    Gs1Identificador{"02", 0, 14, 14, F::Numerico, true, U::Nenhuma, "CONTENT"},
    Gs1Identificador{"10", 0, 1, 20, F::Alfanumerico, false, U::Nenhuma, "BATCH/LOT"},
    Gs1Identificador{"11", 0, 6, 6, F::Data, false, U::Nenhuma, "PROD DATE"},
    Gs1Identificador{"12", 0, 6, 6, F::Data, false, U::Nenhuma, "DUE DATE"},
    Gs1Identificador{"13", 0, 6, 6, F::Data, false, U::Nenhuma, "PACK DATE"},
    Gs1Identificador{"15", 0, 6, 6, F::Data, false, U::Nenhuma, "BEST BEFORE or BEST BY"},
    Gs1Identificador{"16", 0, 6, 6, F::Data, false, U::Nenhuma, "SELL BY"},
    Gs1Identificador{"17", 0, 6, 6, F::Data, false, U::Nenhuma, "USE BY OR EXPIRY"},
    Gs1Identificador{"20", 0, 2, 2, F::Numerico, false, U::Nenhuma, "VARIANT"},
    Gs1Identificador{"21", 0, 1, 20, F::Alfanumerico, false, U::Nenhuma, "SERIAL"},
    Gs1Identificador{"22", 0, 1, 20, F::Alfanumerico, false, U::Nenhuma, "CPV"},
    Gs1Identificador{"240", 0, 1, 30, F::Alfanumerico, false, U::Nenhuma, "ADDITIONAL ID"},
    Gs1Identificador{"241", 0, 1, 30, F::Alfanumerico, false, U::Nenhuma, "CUST. PART No."},
    Gs1Identificador{"250", 0, 1, 30, F::Alfanumerico, false, U::Nenhuma, "SECONDARY SERIAL"},
    Gs1Identificador{"251", 0, 1, 30, F::Alfanumerico, false, U::Nenhuma, "REF. TO SOURCE"},
    Gs1Identificador{"30", 0, 1, 8, F::Numerico, false, U::Nenhuma, "VAR. COUNT"},
    Gs1Identificador{"310", 5, 6, 6, F::Peso, false, U::Quilo, "NET WEIGHT (kg)"},
    Gs1Identificador{"320", 5, 6, 6, F::Peso, false, U::Libra, "NET WEIGHT (lb)"},
    Gs1Identificador{"330", 5, 6, 6, F::Peso, false, U::Quilo, "GROSS WEIGHT (kg)"},
    Gs1Identificador{"340", 5, 6, 6, F::Peso, false, U::Libra, "GROSS WEIGHT (lb)"},
    Gs1Identificador{"37", 0, 1, 8, F::Numerico, false, U::Nenhuma, "COUNT"},
    Gs1Identificador{"392", 9, 1, 15, F::Valor, false, U::Nenhuma, "PRICE"},
    Gs1Identificador{"393", 9, 4, 18, F::PaisValor, false, U::Nenhuma, "PRICE"},
    Gs1Identificador{"400", 0, 1, 30, F::Alfanumerico, false, U::Nenhuma, "ORDER NUMBER"},
    Gs1Identificador{"401", 0, 1, 30, F::Alfanumerico, false, U::Nenhuma, "GINC"},
    Gs1Identificador{"402", 0, 17, 17, F::Numerico, true, U::Nenhuma, "GSIN"},
    Gs1Identificador{"410", 0, 13, 13, F::Numerico, true, U::Nenhuma, "SHIP TO LOC"},
    Gs1Identificador{"413", 0, 13, 13, F::Numerico, true, U::Nenhuma, "SHIP FOR LOC"},
    Gs1Identificador{"414", 0, 13, 13, F::Numerico, true, U::Nenhuma, "LOC No."},
    Gs1Identificador{"422", 0, 3, 3, F::Numerico, false, U::Nenhuma, "ORIGIN"},
    Gs1Identificador{"423", 0, 3, 15, F::Paises, false, U::Nenhuma, "COUNTRY - INITIAL PROCESS."},
    Gs1Identificador{"424", 0, 3, 3, F::Numerico, false, U::Nenhuma, "COUNTRY - PROCESS."},
    Gs1Identificador{"425", 0, 3, 15, F::Paises, false, U::Nenhuma, "COUNTRY - DISASSEMBLY"},
    Gs1Identificador{"426", 0, 3, 3, F::Numerico, false, U::Nenhuma, "COUNTRY - FULL PROCESS"},
    Gs1Identificador{"7002", 0, 1, 30, F::Alfanumerico, false, U::Nenhuma, "MEAT CUT"},
    Gs1Identificador{"7006", 0, 6, 6, F::DataExata, false, U::Nenhuma, "FIRST FREEZE DATE"},
    Gs1Identificador{"7007", 0, 6, 12, F::Periodo, false, U::Nenhuma, "HARVEST DATE"},
    Gs1Identificador{"7030", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 0"},
    Gs1Identificador{"7031", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 1"},
    Gs1Identificador{"7032", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 2"},
    Gs1Identificador{"7033", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 3"},
    Gs1Identificador{"7034", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 4"},
    Gs1Identificador{"7035", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 5"},
    Gs1Identificador{"7036", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 6"},
    Gs1Identificador{"7037", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 7"},
    Gs1Identificador{"7038", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 8"},
    Gs1Identificador{"7039", 0, 4, 30, F::PaisTexto, false, U::Nenhuma, "PROCESSOR # 9"},
};

bool comeca(QStringView codigo, std::string_view prefixo) {
    // Without this test a code cut short, such as "31" compared with "310", would be indexed past
    // its end.
    if (codigo.size() < qsizetype(prefixo.size()))
        return false;
    for (std::size_t i = 0; i < prefixo.size(); ++i)
        if (codigo[qsizetype(i)] != QLatin1Char(prefixo[i]))
            return false;
    return true;
}

constexpr bool emOrdem() {
    // The comparison is strict, so a duplicated code breaks the build just as a misplaced one
    // does.
    for (std::size_t i = 1; i < kIdentificadores.size(); ++i)
        if (!(kIdentificadores[i - 1].codigo < kIdentificadores[i].codigo))
            return false;
    return true;
}
static_assert(emOrdem(), "the identifiers sharing their first two digits lie together");

// The entries of the identifiers that start with each pair of digits, [inicio, fim) of the table.
struct Faixa {
    // Both stay 0 for a pair no entry starts with, and the lookup loop then runs zero times.
    std::size_t inicio = 0, fim = 0;
};

// Both characters must already be known to be digits: the result indexes a 100-entry array with no
// further check. '3' and '1' give 31.
constexpr int par(char16_t a, char16_t b) {
    return (a - u'0') * 10 + (b - u'0');
}

constexpr std::array<Faixa, 100> indice() {
    std::array<Faixa, 100> faixas{};
    for (std::size_t i = 0; i < kIdentificadores.size(); ++i) {
        Faixa& f = faixas[std::size_t(par(kIdentificadores[i].codigo[0], kIdentificadores[i].codigo[1]))];
        // fim is one past the last entry seen, so it is at least 1 once the pair has appeared.
        // Zero therefore marks the first entry, even for the pair whose inicio is really 0.
        if (f.fim == 0)
            f.inicio = i;
        f.fim = i + 1;
    }
    return faixas;
}

constexpr std::array<Faixa, 100> kIndice = indice();

bool ehDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// tamanhoCodigo is written only on a match; after nullptr it still holds what the caller had
// there.
const Gs1Identificador* identificadorGs1(QStringView codigo, int& tamanhoCodigo) {
    if (codigo.size() < 2 || !ehDigito(codigo[0]) || !ehDigito(codigo[1]))
        return nullptr;
    const Faixa faixa = kIndice[std::size_t(par(codigo[0].unicode(), codigo[1].unicode()))];
    for (std::size_t i = faixa.inicio; i < faixa.fim; ++i) {
        const Gs1Identificador& id = kIdentificadores[i];
        if (!comeca(codigo, id.codigo))
            continue;
        const int tamanho = int(id.codigo.size());
        if (id.maxDecimais == 0) {
            tamanhoCodigo = tamanho;
            return &id;
        }
        // The decimals digit is part of the identifier. In "3102001250" the entry "310" matches
        // and '2' lies within 0 to 5, so the length is 4 and the value starts at "001250"; "3107"
        // is refused.
        if (codigo.size() > tamanho && codigo[tamanho] >= u'0' &&
            codigo[tamanho] <= QChar(u'0' + id.maxDecimais)) {
            tamanhoCodigo = tamanho + 1;
            return &id;
        }
        // The rest of the slice need not be tried, because no code in the table is the beginning
        // of another. An entry that broke this would hide the longer one, which sorts after it.
        return nullptr;
    }
    return nullptr;
}
