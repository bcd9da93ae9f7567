#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// The one-condition word search of the search dialogs, without a window.
namespace WordSearch {

// How the typed text is compared: "&Maiúsculas", "Mi&núsculas", "&Idêntico".
enum class CaseOption { Maiusculas, Minusculas, Identico };

// The operators of the search dialog, in the order its pick list shows them.
const QStringList& Operadores();

// The condition text for `operador` and `valor`: the value trimmed and written as a string literal;
// patterns have no escape character. Only the operators of the pick list are accepted
// (std::invalid_argument otherwise), so nothing but the value can come from outside.
QString Predicado(const QString& operador, const QString& valor);

// "WHERE " + the column expression + " " + the predicate, the column named by the server as `column`
// in double quotes. The column is compared as the grid shows it (dates "dd/mm/yyyy", numbers with
// the plant's decimal point), with the typed text upper- or lower-cased by the server, as
// `caseOption` says; "Idêntico" compares numbers and dates by value except for patterns.
QString Condicao(const QString& column, QMetaType type, const QString& operador, const QString& texto,
                 CaseOption caseOption);

} // namespace WordSearch
