#pragma once

#include "Gs1Identifiers.h"

#include <QDate>
#include <QString>
#include <QVarLengthArray>
#include <optional>

// One field of a GS1 element string: its identifier and its raw value, both positions in the code,
// and the value decoded when it is a date or a weight.
struct Gs1Campo {
    const Gs1Identificador* identificador;
    qsizetype inicioCodigo, tamanhoCodigo; // the identifier's digits
    qsizetype inicioValor, tamanhoValor;
    QDate data;        // a date field's
    double quilos = 0; // a weight field's, in kg
};

// A GS1 element string read and checked: the fields in the order they came, the raw values and the
// decoded weights (in kg) and dates.
struct Gs1ElementString {
    QString codigo; // the code as read, or a Digital Link URI's fields in the bracketed form; the fields
                    // point into it
    QVarLengthArray<Gs1Campo, 8> campos;
    std::optional<double> pesoLiquidoKg; // 310n or 320n
    std::optional<double> pesoBrutoKg;   // 330n or 340n
    QDate producao;                      // 11
    QDate embalagem;                     // 13
    QDate consumirPreferencialmente;     // 15
    QDate validade;                      // 17

    // The raw value of identifier `ai` ("01", "3102", "7030"), or null when the code lacks it.
    QStringView valor(QStringView ai) const;
    // The first field of identifier `ai`, or nullptr; a family of decimals ("310") finds any of its
    // identifiers (3100 to 3105).
    const Gs1Campo* campo(QStringView ai) const;
    // A variable-length field whose value carries `ai` followed by more, or nullptr: where a field of
    // `ai` that the code lacks most likely ran on for want of a group separator.
    const Gs1Campo* campoSemSeparador(QStringView ai) const;
    QStringView identificador(const Gs1Campo& campo) const;
    QStringView valor(const Gs1Campo& campo) const;
};

// The outcome of reading a code: the element string, or the message saying why it was refused.
struct Gs1Leitura {
    std::optional<Gs1ElementString> elementString;
    QString erro;
};

// The group separator (FNC1 inside a symbol), which ends a variable-length field.
inline constexpr char16_t kSeparadorGrupoGs1 = 0x1D;

// Whether `codigo` is to be read as GS1: it starts with a GS1 symbology identifier (]C1 GS1-128,
// ]d2 DataMatrix, ]Q3 QR, ]e0 DataBar), is in the bracketed human-readable form, or is a Digital
// Link URI (ehDigitalLink).
bool ehCodigoGs1(QStringView codigo);

// Reads and checks a GS1 code (one ehCodigoGs1 accepts); in an element string the group separator
// (0x1D) ends a variable-length field.
Gs1Leitura leGs1(const QString& codigo);
