#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace norva {
class Query;
}

// Record layouts: text records made of fields, turned into one select list over the layout's data
// query, whose rows become the lines of a print file.

// One field of a record, as NORVA_VEN.LAYOUT_EXP_CAMPO and its record hold it.
struct TCampoLayout {
    int ordemRegistro = 0;
    bool fixo = false;
    QString tipo;     // "V" column, "U" column of hexadecimal UTF-16 text, anything else constant
    QString conteudo; // constant text or column name
    QString formato;  // format model of numbers and dates
    QString tamanho;  // width
    bool eliminaEspacoVazio = false;
};

// Appends the field's column ("SELECT " first, then ", \r" before each) to `listaSelect`; a field of
// TIPO "U" sets `unicode`. `dados` is the open data query whose column types choose the expression;
// a column of a type that is neither number, date-time nor text contributes nothing.
// Throws when the column does not exist.
void MontaCampoLayout(QString& listaSelect, const TCampoLayout& campo, const norva::Query& dados,
                      bool& unicode);

// The statement that renders the fields over the data query `sqlDados`, whose columns `dados` lists.
QString MontaSqlGerada(const QString& listaSelect, const QString& sqlDados, const norva::Query& dados);

// Lines of the print file: per row, consecutive columns of the same name stem form one line, trimmed.
QStringList LinhasArquivoImpressao(norva::Query& gerada);

// A Unicode print: every column of every row, joined without line ends; columns named ...UNICODE
// are decoded from hexadecimal UTF-16.
QString TextoImpressaoUnicode(norva::Query& gerada);
