/*
 * Prepares a code for the GS1 parser and translates the parsed element string into the fields a
 * reading uses. elementStringGs1 comes first and decides whether the code is read as GS1 at all;
 * after parsing, MapeamentoGs1 looks each field's application identifier up in the table that
 * Carrega filled and copies its value. Until Carrega has run, the lookups come back empty and so
 * does the label.
 */
#include "EtiquetaGs1.h"

#include "LeituraSql.h"
#include "gs1/Gs1DigitalLink.h"
#include "platform/database/Query.h"

void MapeamentoGs1::Carrega(double codigoEmpresa) {
    norva::Query q;
    q.setSql(LeituraSql::ParametroGs1());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.open();
    // Without this, a second load would keep identifiers of the previous company that the new rows
    // do not replace.
    m_identificadores.clear();
    for (; !q.eof(); q.next())
        m_identificadores.insert(q.asString(QStringLiteral("COLUNA_RELACIONADA")),
                                 q.asString(QStringLiteral("IDENTIFICADOR")));
}

EtiquetaGs1 MapeamentoGs1::etiqueta(const Gs1ElementString& es) const {
    const auto campo = [&](const char* coluna) -> const Gs1Campo* {
        const QString ai = identificador(QLatin1String(coluna));
        return ai.isEmpty() ? nullptr : es.campo(ai);
    };
    const auto texto = [&](const char* coluna) {
        const Gs1Campo* c = campo(coluna);
        if (!c)
            return QString();
        const Gs1Formato formato = c->identificador->formato;
        // These two formats start with a three-digit country code, which is cut off: "0761234"
        // gives "1234".
        const bool comPais = formato == Gs1Formato::PaisTexto || formato == Gs1Formato::PaisValor;
        return es.valor(*c).sliced(comPais ? 3 : 0).toString();
    };
    const auto data = [&](const char* coluna) -> std::optional<QDate> {
        const Gs1Campo* c = campo(coluna);
        return c && c->data.isValid() ? std::optional(c->data) : std::nullopt;
    };
    const auto numero = [&](const char* coluna) -> std::optional<double> {
        const Gs1Campo* c = campo(coluna);
        if (!c)
            return std::nullopt;
        // The parser has already applied the decimals of a weight, so its kilograms are taken;
        // other formats convert the field's text.
        if (c->identificador->formato == Gs1Formato::Peso)
            return c->quilos;
        bool ok = false;
        const double valor = es.valor(*c).toDouble(&ok);
        return ok ? std::optional(valor) : std::nullopt;
    };
    EtiquetaGs1 etiqueta;
    etiqueta.numeroCaixa = texto("NUMERO_CAIXA");
    // Only a label without a box number is searched for a field that may have swallowed it.
    if (const QString ai = identificador(QStringLiteral("NUMERO_CAIXA")); etiqueta.numeroCaixa.isEmpty()) {
        if (const Gs1Campo* c = ai.isEmpty() ? nullptr : es.campoSemSeparador(ai))
            etiqueta.campoSemSeparador =
                QStringLiteral("(%1) %2: %3")
                    .arg(es.identificador(*c), QLatin1String(c->identificador->titulo), es.valor(*c));
    }
    etiqueta.gtin = texto("EAN13");
    etiqueta.sif = texto("CODIGO_SIF");
    etiqueta.sscc = texto("SSCC");
    etiqueta.peso = numero("PESO_LIQUIDO");
    etiqueta.quantidade = numero("QUANTIDADE");
    etiqueta.producao = data("DATA_PRODUCAO");
    etiqueta.validade = data("DATA_VALIDADE");
    etiqueta.abate = data("DATA_ABATE");
    return etiqueta;
}

QString SubstitutoSeparadorGs1(double codigoEmpresa, const QString& estacao) {
    norva::Query q;
    q.setSql(LeituraSql::SubstitutoSeparadorGs1());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("ESTACAO"), estacao);
    q.open();
    return q.isEmpty() ? QString() : q.asString(QStringLiteral("SUBSTITUTO_SEPARADOR_GS1"));
}

QString elementStringGs1(const QString& codigo, const ParametroCodigoBarras& layout,
                         const QString& substituto) {
    // A code that is GS1 by itself wins; otherwise the layout's mark decides, and an empty result
    // means the code is cut by layout.
    QString gs1 = ehCodigoGs1(codigo) ? codigo : layout.gs1() ? QStringLiteral("]C1") + codigo : QString();
    // Only an element string has separators; a URI or the bracketed form may hold the substitute as data.
    if (!substituto.isEmpty() && gs1.startsWith(u']') && !ehDigitalLink(gs1))
        gs1 = gs1.first(3) + gs1.sliced(3).replace(substituto, QChar(kSeparadorGrupoGs1));
    return gs1;
}
