#include "WordSearch.h"

#include "platform/database/DisplayFormat.h"
#include "platform/database/SqlText.h"

#include <QDateTime>
#include <functional>
#include <stdexcept>

namespace WordSearch {
namespace {

bool comparaPorPadrao(const QString& operador) {
    return operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado";
}

// The column as the grid writes it, for comparing with what the operator read there and typed:
// dates "dd/mm/yyyy", date-times with the time unless it is midnight, numbers in their general form
// with the plant's decimal point.
QString textoExibido(const QString& coluna, QMetaType tipo) {
    const QString c = norva::sqlIdentifier(coluna);
    switch (tipo.id()) {
    case QMetaType::QString:
        return c;
    case QMetaType::QDate:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(c);
    case QMetaType::QDateTime:
        return QStringLiteral("CASE WHEN CAST(%1 AS time) = '00:00' THEN to_char(%1, 'DD/MM/YYYY') "
                              "ELSE to_char(%1, 'DD/MM/YYYY HH24:MI:SS') END")
            .arg(c);
    case QMetaType::Double:
        return QStringLiteral("replace(CAST(trim_scale(CAST(%1 AS numeric)) AS text), '.', %2)")
            .arg(c, norva::sqlLiteral(norva::plantLocale().decimalPoint()));
    default:
        return QStringLiteral("CAST(%1 AS text)").arg(c);
    }
}

// A typed number or date as the server reads a literal of the column's type, for comparing by value;
// text it cannot read goes as typed, and the server says what is wrong with it.
QString valorNativo(const QString& texto, QMetaType tipo) {
    const QString t = texto.trimmed();
    switch (tipo.id()) {
    case QMetaType::Double: {
        bool ok = false;
        const double numero = norva::plantLocale().toDouble(t, &ok);
        return ok ? QString::number(numero, 'g', 17) : t;
    }
    case QMetaType::QDate: {
        const QDate data = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
        return data.isValid() ? data.toString(Qt::ISODate) : t;
    }
    case QMetaType::QDateTime: {
        for (const QString& formato : {QStringLiteral("d/M/yyyy H:mm:ss"), QStringLiteral("d/M/yyyy H:mm"),
                                       QStringLiteral("d/M/yyyy")}) {
            const QDateTime momento = QDateTime::fromString(t, formato);
            if (momento.isValid())
                return momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
        return t;
    }
    default:
        return t;
    }
}

// `envolve` wraps the literal, so that the typed value gets the same case mapping as the column.
QString predicado(const QString& operador, const QString& valor,
                  const std::function<QString(const QString&)>& envolve) {
    const QString value = valor.trimmed();
    // No escape character: a backslash is a character like any other, as the operator typed it.
    const auto padrao = [&](const QString& texto) {
        return QStringLiteral("LIKE ") + envolve(norva::sqlLiteral(texto)) + QStringLiteral(" ESCAPE '' ");
    };
    if (operador == u"Contendo")
        return padrao(u'%' + value + u'%');
    if (operador == u"Iniciado")
        return padrao(value + u'%');
    if (operador == u"Finalizado")
        return padrao(u'%' + value);
    if (!Operadores().contains(operador))
        throw std::invalid_argument("unknown search operator");
    return operador + u' ' + envolve(norva::sqlLiteral(value)) + u' ';
}

} // namespace

const QStringList& Operadores() {
    static const QStringList operadores{
        QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
        QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
        QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
    return operadores;
}

QString Predicado(const QString& operador, const QString& valor) {
    return predicado(operador, valor, [](const QString& literal) { return literal; });
}

QString Condicao(const QString& column, QMetaType type, const QString& operador, const QString& texto,
                 CaseOption caseOption) {
    const QString exibido = textoExibido(column, type);
    const auto funcao = [](const char* nome) {
        return [nome](const QString& valor) { return QLatin1String(nome) + u'(' + valor + u')'; };
    };
    switch (caseOption) {
    case CaseOption::Maiusculas:
        return QStringLiteral("WHERE Upper(") + exibido + QStringLiteral(") ") +
               predicado(operador, texto, funcao("Upper"));
    case CaseOption::Minusculas:
        return QStringLiteral("WHERE Lower(") + exibido + QStringLiteral(") ") +
               predicado(operador, texto, funcao("Lower"));
    case CaseOption::Identico:
        break;
    }
    // Identical: a pattern is matched against the text as shown; a comparison of a number or a date
    // compares values.
    if (comparaPorPadrao(operador) || type.id() == QMetaType::QString)
        return QStringLiteral("WHERE ") + exibido + u' ' + Predicado(operador, texto);
    return QStringLiteral("WHERE ") + norva::sqlIdentifier(column) + u' ' +
           Predicado(operador, valorNativo(texto, type));
}

} // namespace WordSearch
