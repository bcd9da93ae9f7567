/*
 * Turns the filter criteria into lines of SQL and takes an earlier filter out of a statement.
 * Clausula looks up each criterion's operator and column, writes the value according to the
 * column's kind, and joins the pieces into one line. RetiraFiltro finds the old filter by its
 * marker lines, the same WHERE marker that Clausula writes, so a statement can be filtered again
 * and again. Bad input leaves as one of two exceptions, DataInvalida or CriterioInvalido, which
 * callers can report differently.
 */
#include "FilterClause.h"

#include "framework/search/SqlMarkers.h"
#include "platform/database/SqlText.h"

#include <QDate>
#include <QRegularExpression>

namespace FilterClause {
namespace {

struct Operador {
    QString nome;
    QString sql;
    bool antes;  // "%" before the value
    bool depois; // "%" after the value
};

// The list is static, so the references operadorDe hands out stay valid. Its order is also the
// order of the names that Operadores returns.
const QList<Operador>& tabela() {
    static const QList<Operador> operadores{
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE"), true, true},
        {QStringLiteral("DENTRO"), QStringLiteral("IN"), false, false},
        {QStringLiteral("DIFERENTE"), QStringLiteral("<>"), false, false},
        {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN"), false, false},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE"), true, false},
        {QStringLiteral("IGUAL"), QStringLiteral("="), false, false},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE"), false, true},
        {QStringLiteral("MAIOR"), QStringLiteral(">"), false, false},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">="), false, false},
        {QStringLiteral("MENOR"), QStringLiteral("<"), false, false},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<="), false, false},
        {QStringLiteral("NULO"), QStringLiteral("IS NULL"), false, false},
    };
    return operadores;
}

// The whole name is compared, with case, after trimming the input, so "MAIOR IGUAL" is not taken
// for "MAIOR". An unknown or empty name raises CriterioInvalido.
const Operador& operadorDe(const QString& nome) {
    for (const Operador& o : tabela())
        if (o.nome == nome.trimmed())
            return o;
    throw CriterioInvalido();
}

// Numbers are pasted into the statement, so only the plain form of a number gets there.
QString numero(const QString& valor) {
    // Accepts "12", "12.", ".5" and "-3e4"; refuses an empty value and a decimal comma such as
    // "1,5".
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!plain.match(valor).hasMatch())
        throw CriterioInvalido();
    return valor;
}

QString data(const QString& valor) {
    // Day and month may be typed with one digit: 5/3 is read as day 5 of month 3 and written back
    // as 05/03. The value in the statement is thus rebuilt from a valid date and not copied from
    // the input.
    const QDate date = QDate::fromString(valor, QStringLiteral("d/M/yyyy"));
    if (!date.isValid())
        throw DataInvalida();
    return QStringLiteral("TO_DATE('") + date.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral("', 'DD-MM-YYYY')");
}

QString valorEscrito(const QString& valor, TipoCampo tipo) {
    switch (tipo) {
    case TipoCampo::Texto:
        return norva::sqlLiteral(valor);
    case TipoCampo::Data:
        return data(valor);
    case TipoCampo::Numero:
        break;
    }
    return numero(valor);
}

// Titles match without regard to case, and the first match wins.
CampoFiltro campoDe(const QString& nome, const QList<CampoFiltro>& campos) {
    const QString titulo = nome.trimmed();
    for (const CampoFiltro& c : campos)
        if (c.titulo.compare(titulo, Qt::CaseInsensitive) == 0)
            return c;
    // Not a column of the list: the server rejects the statement when it is tested.
    return {titulo, titulo, TipoCampo::Texto};
}

// Writes the right-hand side that the operator needs. NULO takes no value, and ENTRE writes VALOR1
// and VALOR2 joined by AND.
QString valor(const TCriterio& criterio, const Operador& operador, TipoCampo tipo) {
    if (operador.nome == u"NULO")
        return {};
    if (operador.nome == u"ENTRE")
        return valorEscrito(criterio.VALOR1.trimmed(), tipo) + QStringLiteral(" AND ") +
               valorEscrito(criterio.VALOR2.trimmed(), tipo);
    // Each comma separates two elements, so "1, 2,3" on a number column becomes (1,2,3), and a
    // text element cannot itself contain a comma. An empty element on a number or date column is
    // refused.
    if (operador.nome == u"DENTRO") {
        QStringList elementos;
        for (const QString& elemento : criterio.VALOR1.split(u','))
            elementos.append(valorEscrito(elemento.trimmed(), tipo));
        return u'(' + elementos.join(u',') + u')';
    }
    // The percent signs are added before the value is written for its kind: INICIADO turns AB into
    // AB%, CONTENDO into %AB%. On a number column the added sign makes numero refuse the value,
    // and on a date column data does, so the LIKE operators work only with text.
    QString texto = criterio.VALOR1.trimmed();
    if (operador.antes)
        texto.prepend(u'%');
    if (operador.depois)
        texto.append(u'%');
    return valorEscrito(texto, tipo);
}

// Patterns have no escape character: a backslash is a character like any other, as typed.
QString escape(const Operador& operador) {
    return operador.sql == u"LIKE" ? QStringLiteral(" ESCAPE ''") : QString();
}

QString conector(const QString& texto) {
    const QString c = texto.trimmed();
    if (c == u"E")
        return QStringLiteral("AND");
    if (c == u"OU")
        return QStringLiteral("OR");
    throw CriterioInvalido();
}

} // namespace

// Any type not listed counts as a number, so its values have to pass the strict check in numero
// before they reach the statement.
TipoCampo tipoDe(QMetaType type) {
    switch (type.id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return TipoCampo::Texto;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return TipoCampo::Data;
    default:
        return TipoCampo::Numero;
    }
}

const QStringList& Operadores() {
    static const QStringList nomes = [] {
        QStringList out;
        for (const Operador& o : tabela())
            out.append(o.nome);
        return out;
    }();
    return nomes;
}

QStringList RetiraFiltro(QStringList& lines) {
    QStringList cauda;
    const qsizetype orderBy = norva::lastMarkerLine(lines, norva::kOrderByMarker);
    if (orderBy >= 0) {
        cauda = lines.mid(orderBy);
        lines.remove(orderBy, lines.size() - orderBy);
    }
    const qsizetype where = norva::lastMarkerLine(lines, norva::kWhereMarker);
    if (where >= 0)
        lines.remove(where, lines.size() - where);
    return cauda;
}

QStringList Clausula(const QList<TCriterio>& criterios, const QList<CampoFiltro>& campos) {
    QStringList linhas;
    // A criterion the server would reject is reported after every date was read, as the server's
    // refusal comes only when the whole statement is tested.
    bool invalido = false;
    for (qsizetype i = 0; i < criterios.size(); ++i) {
        const TCriterio& criterio = criterios.at(i);
        if (i == 0) {
            linhas.append(norva::kWhereMarker);
            linhas.append(QStringLiteral("WHERE "));
        }
        try {
            const Operador& operador = operadorDe(criterio.OPERADOR);
            const CampoFiltro campo = campoDe(criterio.CAMPO, campos);
            // The first line follows "WHERE " and so takes no connector, whatever the criterion
            // holds. Later lines start with AND or OR.
            linhas.append((i == 0 ? QString() : conector(criterio.CONECTOR)) + QStringLiteral("  ") +
                          norva::sqlIdentifier(campo.nomeServidor) + u' ' + operador.sql + u' ' +
                          valor(criterio, operador, campo.tipo) + escape(operador));
        } catch (const CriterioInvalido&) {
            // Only CriterioInvalido is held back here; DataInvalida leaves the loop at once and so
            // takes precedence over an invalid criterion found earlier.
            invalido = true;
        }
    }
    if (invalido)
        throw CriterioInvalido();
    return linhas;
}

} // namespace FilterClause
