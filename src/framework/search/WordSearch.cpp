#include "WordSearch.h"

#include "platform/database/SqlText.h"
#include "session/SharedRoutines.h"

#include <stdexcept>

namespace WordSearch {
namespace {

QString minusculasAsciiApenas(const QString& texto) {
    QString out = texto;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return out;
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
    const QString value = valor.trimmed();
    if (operador == u"Contendo")
        return QStringLiteral("LIKE ") + norva::sqlLiteral(u'%' + value + u'%') + u' ';
    if (operador == u"Iniciado")
        return QStringLiteral("LIKE ") + norva::sqlLiteral(value + u'%') + u' ';
    if (operador == u"Finalizado")
        return QStringLiteral("LIKE ") + norva::sqlLiteral(u'%' + value) + u' ';
    if (!Operadores().contains(operador))
        throw std::invalid_argument("unknown search operator");
    return operador + u' ' + norva::sqlLiteral(value) + u' ';
}

QString Condicao(const QString& column, const QString& operador, const QString& texto,
                 CaseOption caseOption) {
    // The server's upper() and lower() take text only; a number or date column is compared by its text,
    // as the plant's server did implicitly.
    const QString asText =
        QStringLiteral("CAST(") + norva::sqlIdentifier(column) + QStringLiteral(" AS text)");
    QString expression;
    QString value;
    switch (caseOption) {
    case CaseOption::Maiusculas:
        expression = QStringLiteral("Upper(") + asText + u')';
        value = MaiusculasAsciiApenas(texto);
        break;
    case CaseOption::Minusculas:
        expression = QStringLiteral("Lower(") + asText + u')';
        value = minusculasAsciiApenas(texto);
        break;
    case CaseOption::Identico:
        expression = norva::sqlIdentifier(column);
        value = texto;
        break;
    }
    return QStringLiteral("WHERE ") + expression + u' ' + Predicado(operador, value);
}

} // namespace WordSearch
