#pragma once

#include <QStringView>
#include <string_view>

// The GS1 application identifiers a meat box or pallet label may carry, as the GS1 General
// Specifications define them: data length, format and whether the last digit is a mod 10 check.
enum class Gs1Formato {
    Numerico,     // N: digits only
    Alfanumerico, // X: the GS1 character set 82
    Data,         // N6 YYMMDD, day 00 meaning the month's last day
    DataExata,    // N6 YYMMDD of a real day
    Periodo,      // N6 or N12: a YYMMDD date of a real day, or a range of two, the first decoded
    Peso,         // N6 with the identifier's last digit as the number of decimals
    Valor,        // N..15 with the identifier's last digit as the number of decimals
    PaisValor,    // N3 ISO country/currency code, then N..15 with decimals as Valor
    PaisTexto,    // N3 ISO country code, then X
    Paises,       // N3 to N15: one to five ISO country codes
};

// Whether a field of this format decodes to a date.
constexpr bool formatoData(Gs1Formato formato) {
    return formato == Gs1Formato::Data || formato == Gs1Formato::DataExata || formato == Gs1Formato::Periodo;
}

enum class Gs1Unidade { Nenhuma, Quilo, Libra };

struct Gs1Identificador {
    std::string_view codigo; // the identifier's digits; for a decimals family, without the last digit
    int maxDecimais;         // > 0: the identifier is `codigo` plus one digit 0..maxDecimais
    int minimo;              // data length; minimo == maximo is a fixed-length field, which needs no
    int maximo;              // group separator after it
    Gs1Formato formato;
    bool digitoVerificador;
    Gs1Unidade unidade;
    const char* titulo; // the GS1 data title
};

// The identifier `codigo` starts with, or nullptr when it starts with none in the table.
// `tamanhoCodigo` receives the identifier's length (2 to 4 digits).
const Gs1Identificador* identificadorGs1(QStringView codigo, int& tamanhoCodigo);
