#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <exception>

// The WHERE part that the filter dialog builds from its criteria, without a window.
namespace FilterClause {

// One criterion as the criteria set holds it.
struct TCriterio {
    QString CONECTOR; // "E" or "OU"; ignored on the first criterion
    QString CAMPO;    // a column title of the list's query
    QString OPERADOR; // one of Operadores()
    QString VALOR1;
    QString VALOR2; // "ENTRE" only
};

// How a value is written: a string literal, a date function call, or a checked number.
enum class TipoCampo { Texto, Data, Numero };
TipoCampo tipoDe(QMetaType type);

// A column of the list's query: its title, the name the server gave it, and its kind.
struct CampoFiltro {
    QString titulo;
    QString nomeServidor;
    TipoCampo tipo;
};

// "CONTENDO", "DENTRO", ... in the order the pick list shows them.
const QStringList& Operadores();

// A date value that does not read as day/month/four-digit year.
class DataInvalida : public std::exception {
public:
    const char* what() const noexcept override { return "invalid date"; }
};

// A criterion the server could never accept: a value that is not a number for a number column, or an
// operator or connector outside the lists. It is refused like any statement the server rejects.
class CriterioInvalido : public std::exception {
public:
    const char* what() const noexcept override { return "invalid criterion"; }
};

// Takes the previous filter out of `lines`: returns the ordering (the ORDER BY marker and every line
// after it) and leaves `lines` without it and without the WHERE marker and the lines after that.
QStringList RetiraFiltro(QStringList& lines);

// The lines "/* Clausula WHERE */", "WHERE " and one line per criterion; nothing for no criteria.
// Column names are those the server gave; values go through the one literal helper, so a value can
// never change the statement beyond its own criterion.
QStringList Clausula(const QList<TCriterio>& criterios, const QList<CampoFiltro>& campos);

} // namespace FilterClause
