/*
 * Cuts the fields of a label code out by position and length, as its layout gives them, and turns
 * them into box number, EAN, weight, quantity, tares and dates. The functions keep no state and
 * share two helpers: corta takes the characters and numero converts them. Decimais has to come
 * before Peso and Tara, which divide the raw digits by ten to that power. A missing optional field
 * gives a default or an empty result, while an unreadable weight, tare or date throws
 * RecusaLeitura for the caller to show.
 */
#include "DecodificacaoEtiqueta.h"

#include "ParametroCodigoBarras.h"
#include "platform/database/DisplayFormat.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace DecodificacaoEtiqueta {

namespace {

// The characters of a field; a position before the first counts as the first.
QString corta(const QString& codigo, int posicao, int quantidade) {
    // Layout positions count from 1 and mid from 0: position 3 with 4 characters takes "CDEF" from
    // "ABCDEFG". A code that ends early gives a shorter or empty piece, not an error, so callers
    // that need the full length must check it.
    return codigo.mid(qMax(posicao, 1) - 1, qMax(quantidade, 0));
}

QString corta(const QString& codigo, const CampoCodigoBarras& campo) {
    return corta(codigo, campo.posicao, campo.qtdDigitos);
}

// A decimal number as the workstation writes it; nullopt when the text is none.
std::optional<double> numero(const QString& texto) {
    bool ok = false;
    const double valor = norva::plantLocale().toDouble(texto.trimmed(), &ok);
    if (!ok || !std::isfinite(valor)) {
        // Text the plant's locale rejects gets a second try under QString's own rules, which take
        // a point as the decimal sign.
        const double ponto = texto.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(ponto))
            return std::nullopt;
        return ponto;
    }
    return valor;
}

double divisor(int decimais) {
    // The plant's programs divide by a single-precision power of ten.
    return double(float(std::pow(10.0, decimais)));
}

} // namespace

QString SemLayout(int tamanho) {
    return QCoreApplication::translate(
               "DecodificacaoEtiqueta",
               "É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra!\n\rCódigo "
               "de Barras lido com %1 posições. Verifique o leitor ou o layout.")
        .arg(tamanho);
}

QString NumeroCaixa(const QString& codigo, const ParametroCodigoBarras& layout, bool imprimeEmpresa) {
    const CampoCodigoBarras caixa = layout.campo(QStringLiteral("NUMERO_CAIXA"));
    int digitos = caixa.qtdDigitos;
    const CampoCodigoBarras fabrica = layout.campo(QStringLiteral("CODIGO_FABRICA"));
    if (fabrica.existe && imprimeEmpresa)
        digitos += fabrica.qtdDigitos;
    const QString numero = corta(codigo, caixa.posicao, digitos);
    // corta shortens silently, so a code that ends inside the box number is only noticed by
    // comparing lengths here.
    if (numero.size() < digitos) {
        RecusaLeitura recusa;
        recusa.texto = QCoreApplication::translate(
                           "DecodificacaoEtiqueta",
                           "Número da caixa (%1) inválido!\rCódigo de Barras de %2 posições exige "
                           "caixa com %3 dígitos.")
                           .arg(numero)
                           .arg(codigo.size())
                           .arg(digitos);
        // Keeps the code in place after the refusal, unlike the other refusals of these functions,
        // which leave esvazia at true.
        recusa.esvazia = false;
        throw recusa;
    }
    return numero;
}

QString Ean(const QString& codigo, const ParametroCodigoBarras& layout) {
    const CampoCodigoBarras ean = layout.campo(QStringLiteral("EAN13"));
    return ean.posicao > 0 ? corta(codigo, ean).trimmed() : QString();
}

int Decimais(const QString& codigo, const ParametroCodigoBarras& layout) {
    const CampoCodigoBarras decimais = layout.campo(QStringLiteral("NUMERO_DECIMAIS"));
    if (decimais.posicao == 0)
        return 2;
    bool ok = false;
    const int valor = corta(codigo, decimais).trimmed().toInt(&ok);
    // Text that is not a number leaves the weights undivided, whereas a layout without the field
    // divides by 100.
    return ok ? valor : 0;
}

double Peso(const QString& codigo, const ParametroCodigoBarras& layout, int decimais) {
    const std::optional<double> valor = numero(corta(codigo, layout.campo(QStringLiteral("PESO_LIQUIDO"))));
    // An unreadable weight becomes 0 and so meets the same refusal as a weight of zero.
    const double peso = valor ? *valor / divisor(decimais) : 0;
    // A negative weight is no weight either.
    if (peso == 0)
        throw RecusaLeitura{
            QCoreApplication::translate("DecodificacaoEtiqueta", "Peso do produto deve ser maior que zero!")};
    if (peso < 0)
        throw RecusaLeitura{
            QCoreApplication::translate("DecodificacaoEtiqueta", "Peso do produto(%1) inválido !")
                .arg(norva::FormatFloat(QStringLiteral("0.000"), peso))};
    return peso;
}

std::optional<double> Quantidade(const QString& codigo, const ParametroCodigoBarras& layout) {
    const CampoCodigoBarras quantidade = layout.campo(QStringLiteral("QUANTIDADE"));
    if (quantidade.posicao <= 0 || quantidade.qtdDigitos <= 0)
        return std::nullopt;
    return numero(corta(codigo, quantidade));
}

std::optional<double> Tara(const QString& codigo, const ParametroCodigoBarras& layout, const QString& coluna,
                           int decimais, const QString& descricao) {
    const CampoCodigoBarras tara = layout.campo(coluna);
    if (tara.posicao < 1 || tara.qtdDigitos < 1)
        return std::nullopt;
    const std::optional<double> valor = numero(corta(codigo, tara));
    // A tare field that is present but unreadable is refused, not replaced by a default; a tare of
    // zero is accepted.
    if (!valor)
        throw RecusaLeitura{
            QCoreApplication::translate("DecodificacaoEtiqueta", "Problemas ao obter a \"%1\" !")
                .arg(descricao)};
    return *valor / divisor(decimais);
}

std::optional<QDate> Data(const QString& codigo, const ParametroCodigoBarras& layout, const QString& coluna,
                          const QDate& hoje) {
    const CampoCodigoBarras campo = layout.campo(coluna);
    // Zeros stand for a date the box does not have.
    if (campo.posicao == 0 || corta(codigo, campo.posicao, 6) == QStringLiteral("000000"))
        return std::nullopt;
    // Two digits each; anything else is no date, never a guess a traceability record would keep.
    const auto parte = [&](int deslocamento) {
        const QString digitos = corta(codigo, campo.posicao + deslocamento, 2);
        const bool numero = digitos.size() == 2 && std::all_of(digitos.begin(), digitos.end(), [](QChar c) {
                                return c >= u'0' && c <= u'9';
                            });
        if (!numero)
            throw RecusaLeitura{QCoreApplication::translate("DecodificacaoEtiqueta", "Data inválida!")};
        return digitos.toInt();
    };
    const int seculo = hoje.year() - hoje.year() % 100;
    QDate data(seculo + parte(0), parte(2), parte(4));
    // With hoje at 2060-06-15, "050310" first gives 2005-03-10, which is before 2010-06-15 and so
    // becomes 2105-03-10.
    if (data.isValid() && data < hoje.addYears(-50))
        data = data.addYears(100);
    // Catches digits that form no calendar date, such as month 13 or day 00.
    if (!data.isValid())
        throw RecusaLeitura{QCoreApplication::translate("DecodificacaoEtiqueta", "Data inválida!")};
    return data;
}

} // namespace DecodificacaoEtiqueta
