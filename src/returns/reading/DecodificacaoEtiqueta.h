#pragma once

#include <QDate>
#include <QString>
#include <optional>

class ParametroCodigoBarras;

// A reading that stops, with the message the operator sees.
struct RecusaLeitura {
    QString texto;
    bool aviso = false;       // a warning rather than an error
    bool paradaPallet = true; // also stops the remaining boxes of a pallet label
    bool esvazia = true;      // the code is dropped
};

// How the reading cuts the fields out of a code (trimmed) with its layout; each throws RecusaLeitura
// with the reading's own message when the field cannot be read.
namespace DecodificacaoEtiqueta {

// The refusal of a code of `tamanho` characters, a length no layout describes.
QString SemLayout(int tamanho);
// The box number: NUMERO_CAIXA, lengthened by CODIGO_FABRICA when the plant prints its company code.
QString NumeroCaixa(const QString& codigo, const ParametroCodigoBarras& layout, bool imprimeEmpresa);
// The EAN text (trimmed); empty when the layout has no EAN13 field.
QString Ean(const QString& codigo, const ParametroCodigoBarras& layout);
// The decimals of weights and tares: NUMERO_DECIMAIS, 2 without it, 0 when it is not a number.
int Decimais(const QString& codigo, const ParametroCodigoBarras& layout);
// The net weight PESO_LIQUIDO; refused when it is not a positive number.
double Peso(const QString& codigo, const ParametroCodigoBarras& layout, int decimais);
// QUANTIDADE when the layout gives it; nullopt without it or when it is not a number.
std::optional<double> Quantidade(const QString& codigo, const ParametroCodigoBarras& layout);
// A tare field (TARA_EMBALAGEM, TARA_CAIXA) read like the weight; nullopt when the layout has none.
// `descricao` names it in the refusal ("Tara Embalagem").
std::optional<double> Tara(const QString& codigo, const ParametroCodigoBarras& layout, const QString& coluna,
                           int decimais, const QString& descricao);
// A YYMMDD date field (DATA_PRODUCAO, DATA_VALIDADE, DATA_ABATE); nullopt when the layout has none
// or the field is all zeros (the label of a box without that date).
// Parts that are not numbers count as 1; two-digit years fall in the century of `hoje`, or the next
// one when that would be more than 50 years back.
std::optional<QDate> Data(const QString& codigo, const ParametroCodigoBarras& layout, const QString& coluna,
                          const QDate& hoje);

} // namespace DecodificacaoEtiqueta
