/*
 * Builds a SELECT statement from layout fields and turns its rows into print text. Fields are
 * appended one by one to a select list, which is then placed over the data query as a subquery;
 * once that statement has been run, one of two readers collects the result. The open data query
 * must be the same one that is embedded, because its column types choose each expression and its
 * column names rename the subquery. The `unicode` flag tells the caller that hexadecimal columns
 * are present, which only the Unicode reader decodes.
 */
#include "LayoutRegistro.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"
#include "platform/database/SqlText.h"
#include "session/SharedRoutines.h"

namespace {

// Numbers keep the decimal comma and group point of the plant's labels whatever the session says.
QString NumeroFormatado(const QString& coluna, const QString& formato) {
    // Both arguments arrive ready for SQL, the column as an identifier and the format as a quoted
    // literal.
    return QStringLiteral("PKG_LAYOUT_EXP.TO_CHAR_LAYOUT(") + coluna + QStringLiteral(", ") + formato + u')';
}

QString DataFormatada(const QString& coluna, const QString& formato) {
    return QStringLiteral("TO_CHAR(") + coluna + QStringLiteral(" , ") + formato + u')';
}

// The column expression of a field, without its name; empty when the field contributes nothing.
QString Expressao(const TCampoLayout& campo, const norva::Query& dados) {
    // Eliminating blanks wins over a fixed width: a field with both set is trimmed and not padded.
    // RPAD also cuts, so 'ABC' becomes 'ABC  ' at width 5 and 'AB' at width 2.
    const QString& t = campo.tamanho;
    const bool fixoPreenchido = campo.fixo && !campo.eliminaEspacoVazio;
    if (campo.tipo != QStringLiteral("V") && campo.tipo != QStringLiteral("U")) {
        const QString c = norva::sqlLiteral(campo.conteudo);
        if (fixoPreenchido)
            return QStringLiteral(" RPAD(") + c + QStringLiteral(", ") + t + u')';
        if (campo.eliminaEspacoVazio)
            return QStringLiteral(" TRIM(") + c + u')';
        return c;
    }
    const int indice = dados.result().columnIndex(campo.conteudo);
    if (indice < 0)
        throw norva::DatabaseError(QStringLiteral("Field '%1' not found").arg(campo.conteudo));
    // The name is taken from the result and not from the layout, so that the quoted identifier is
    // spelt as the query reports it.
    const QString c = norva::sqlIdentifier(dados.result().columnName(indice));
    const QString f = norva::sqlLiteral(campo.formato);
    // How the trimming call is spelt differs between the kinds; the server reads them all alike.
    QString valor;
    QString abreTrim = campo.fixo ? QStringLiteral(" TRIM(") : QStringLiteral(" TRIM( ");
    switch (dados.result().columnKind(indice)) {
    case norva::ColumnKind::Integer:
    case norva::ColumnKind::Float:
    case norva::ColumnKind::Numeric:
        valor = NumeroFormatado(c, f);
        // Blanks in front of the formatted number would use up part of the width, so they go
        // before the padding is added.
        if (fixoPreenchido)
            valor = QStringLiteral("TRIM(") + valor + u')';
        break;
    case norva::ColumnKind::Date:
    case norva::ColumnKind::Timestamp:
        valor = DataFormatada(c, f);
        break;
    case norva::ColumnKind::Text:
        valor = c;
        abreTrim = QStringLiteral(" TRIM(");
        break;
    default:
        // Times, booleans, bytes and other types print nothing.
        return {};
    }
    if (fixoPreenchido)
        return QStringLiteral(" RPAD(") + valor + QStringLiteral(", ") + t + u')';
    if (campo.eliminaEspacoVazio)
        return abreTrim + valor + u')';
    return u' ' + valor;
}

} // namespace

void MontaCampoLayout(QString& listaSelect, const TCampoLayout& campo, const norva::Query& dados,
                      bool& unicode) {
    const bool campoUnicode = campo.tipo == QStringLiteral("U");
    // Evaluated before anything is changed: if the column is unknown, the exception leaves the
    // list and the flag as they were.
    const QString expressao = Expressao(campo, dados);
    if (expressao.isEmpty())
        return;
    if (campoUnicode)
        unicode = true;
    // Field 3 is named X3, or X3UNICODE for type "U"; TextoImpressaoUnicode recognises the columns
    // to decode by that ending.
    const QString coluna = expressao + QStringLiteral(" AS X") + QString::number(campo.ordemRegistro) +
                           (campoUnicode ? QStringLiteral("UNICODE") : QString());
    listaSelect +=
        listaSelect.isEmpty() ? QStringLiteral("SELECT ") + coluna : QStringLiteral(", \r") + coluna;
}

QString MontaSqlGerada(const QString& listaSelect, const QString& sqlDados, const norva::Query& dados) {
    // The data query's columns are named as the layouts write them: upper case, as the plant's
    // server reported unquoted names.
    QStringList colunas;
    // The alias list renames columns by position, so the names must keep the data query's order.
    for (const QString& nome : dados.fieldNames())
        colunas.append(norva::sqlIdentifier(nome));
    const QString origem = QStringLiteral("(") + sqlDados + QStringLiteral(") DADOS (") +
                           colunas.join(QStringLiteral(", ")) + u')';
    // With no fields the statement still has to be valid, so it gives one null column per data
    // row.
    if (listaSelect.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM ") + origem;
    return listaSelect + QStringLiteral("   FROM ") + origem;
}

namespace {

QString Radical(const QString& nomeColuna) {
    return nomeColuna.section(u'_', 0, 0);
}

} // namespace

QStringList LinhasArquivoImpressao(norva::Query& gerada) {
    const QStringList nomes = gerada.fieldNames();
    QStringList linhas;
    for (gerada.first(); !gerada.eof(); gerada.next()) {
        QString linha;
        for (int c = 0; c < nomes.size(); ++c) {
            // A new stem closes the current line: X1, X1_1 and X2 give two lines per row. Trimming
            // happens after joining, so padding between fields survives and only the ends are
            // lost.
            if (c > 0 && Radical(nomes[c]) != Radical(nomes[c - 1])) {
                linhas.append(linha.trimmed());
                linha.clear();
            }
            linha += gerada.value(c).toString();
        }
        linhas.append(linha.trimmed());
    }
    return linhas;
}

QString TextoImpressaoUnicode(norva::Query& gerada) {
    const QStringList nomes = gerada.fieldNames();
    QString texto;
    for (gerada.first(); !gerada.eof(); gerada.next())
        for (int c = 0; c < nomes.size(); ++c) {
            const QString valor = gerada.value(c).toString();
            // Hexadecimal digits are plain ASCII, so the Latin-1 conversion loses nothing.
            texto += nomes[c].contains(QStringLiteral("UNICODE")) ? HexParaTexto(valor.toLatin1()) : valor;
        }
    return texto;
}
