#include "LayoutRegistro.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

namespace {

enum class TTipoColuna { Numero, DataHora, Texto, Outro };

TTipoColuna TipoColuna(unsigned oid) {
    switch (oid) {
    case 20:   // int8
    case 21:   // int2
    case 23:   // int4
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return TTipoColuna::Numero;
    case 1082: // date
    case 1114: // timestamp
    case 1184: // timestamptz
        return TTipoColuna::DataHora;
    case 18:   // char
    case 19:   // name
    case 25:   // text
    case 1042: // bpchar
    case 1043: // varchar
        return TTipoColuna::Texto;
    default:
        return TTipoColuna::Outro;
    }
}

QString Literal(const QString& texto) {
    QString dobrado = texto;
    dobrado.replace(u'\'', QStringLiteral("''"));
    return u'\'' + dobrado + u'\'';
}

QString Identificador(const QString& nome) {
    QString dobrado = nome;
    dobrado.replace(u'"', QStringLiteral("\"\""));
    return u'"' + dobrado + u'"';
}

// Numbers keep the decimal comma and group point of the plant's labels whatever the session says.
QString NumeroFormatado(const QString& coluna, const QString& formato) {
    return QStringLiteral("PKG_LAYOUT_EXP.TO_CHAR_LAYOUT(") + coluna + QStringLiteral(", ") + formato + u')';
}

QString DataFormatada(const QString& coluna, const QString& formato) {
    return QStringLiteral("TO_CHAR(") + coluna + QStringLiteral(" , ") + formato + u')';
}

// The column expression of a field, without its name; empty when the field contributes nothing.
QString Expressao(const TCampoLayout& campo, const norva::Query& dados) {
    const QString& t = campo.tamanho;
    const bool fixoPreenchido = campo.fixo && !campo.eliminaEspacoVazio;
    if (campo.tipo != QStringLiteral("V") && campo.tipo != QStringLiteral("U")) {
        const QString c = Literal(campo.conteudo);
        if (fixoPreenchido)
            return QStringLiteral(" RPAD(") + c + QStringLiteral(", ") + t + u')';
        if (campo.eliminaEspacoVazio)
            return QStringLiteral(" TRIM(") + c + u')';
        return c;
    }
    const int indice = dados.result().columnIndex(campo.conteudo);
    if (indice < 0)
        throw norva::DatabaseError(QStringLiteral("Field '%1' not found").arg(campo.conteudo));
    const QString c = Identificador(dados.result().columnName(indice));
    const QString f = Literal(campo.formato);
    // How the trimming call is spelt differs between the kinds; the server reads them all alike.
    QString valor;
    QString abreTrim = campo.fixo ? QStringLiteral(" TRIM(") : QStringLiteral(" TRIM( ");
    switch (TipoColuna(dados.result().columnType(indice))) {
    case TTipoColuna::Numero:
        valor = NumeroFormatado(c, f);
        if (fixoPreenchido)
            valor = QStringLiteral("TRIM(") + valor + u')';
        break;
    case TTipoColuna::DataHora:
        valor = DataFormatada(c, f);
        break;
    case TTipoColuna::Texto:
        valor = c;
        abreTrim = QStringLiteral(" TRIM(");
        break;
    case TTipoColuna::Outro:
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
    const QString expressao = Expressao(campo, dados);
    if (expressao.isEmpty())
        return;
    if (campoUnicode)
        unicode = true;
    const QString coluna = expressao + QStringLiteral(" AS X") + QString::number(campo.ordemRegistro) +
                           (campoUnicode ? QStringLiteral("UNICODE") : QString());
    listaSelect +=
        listaSelect.isEmpty() ? QStringLiteral("SELECT ") + coluna : QStringLiteral(", \r") + coluna;
}

QString MontaSqlGerada(const QString& listaSelect, const QString& sqlDados, const norva::Query& dados) {
    // The data query's columns are named as the layouts write them: upper case, as the plant's
    // server reported unquoted names.
    QStringList colunas;
    for (const QString& nome : dados.fieldNames())
        colunas.append(Identificador(nome));
    const QString origem = QStringLiteral("(") + sqlDados + QStringLiteral(") DADOS (") +
                           colunas.join(QStringLiteral(", ")) + u')';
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
            texto += nomes[c].contains(QStringLiteral("UNICODE")) ? HexParaTexto(valor.toLatin1()) : valor;
        }
    return texto;
}
