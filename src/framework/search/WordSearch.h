#pragma once

#include <QString>
#include <QStringList>

// The one-condition word search of the search dialogs, without a window.
namespace WordSearch {

// How the typed text is compared: "&Maiúsculas", "Mi&núsculas", "&Idêntico".
enum class CaseOption { Maiusculas, Minusculas, Identico };

// The operators of the search dialog, in the order its pick list shows them.
const QStringList& Operadores();

// The condition text for `operador` and `valor`: the value trimmed and written as a string literal.
// Only the operators of the pick list are accepted (std::invalid_argument otherwise), so nothing but
// the value can come from outside.
QString Predicado(const QString& operador, const QString& valor);

// "WHERE " + the column expression + " " + Predicado: the column named by the server as `column`, in
// double quotes, upper- or lower-cased together with the text as `caseOption` says. A column of any
// type is compared as text when a case option applies.
QString Condicao(const QString& column, const QString& operador, const QString& texto, CaseOption caseOption);

} // namespace WordSearch
