/*
 * Turns rows of an open query into JSON for the integration documents. `RegistrosParaJson` walks
 * the cursor and calls `LinhaParaJson` for each row, which asks `Valor` for each column it keeps;
 * numbers all pass through `NumeroJson`. The column's kind, not the content of the value, decides
 * the JSON type, so a column keeps its form from row to row apart from nulls.
 */
#include "DatasetJson.h"

#include "platform/database/Query.h"

#include <cmath>

namespace norva {
namespace {

nlohmann::ordered_json Valor(const Query& query, int coluna) {
    const Result& resultado = query.result();
    const ColumnKind tipo = resultado.columnKind(coluna);
    const bool nulo = resultado.isNull(query.row(), coluna);
    const QVariant valor = query.value(coluna);
    // Must come before the general null test: a null in these kinds is written as 0, whereas a
    // null decimal is written as null.
    if (tipo == ColumnKind::Integer || tipo == ColumnKind::Float)
        return NumeroJson(nulo ? 0.0 : valor.toDouble());
    if (nulo)
        return tipo == ColumnKind::Numeric || tipo == ColumnKind::Timestamp || tipo == ColumnKind::Date ||
                       tipo == ColumnKind::Time
                   ? nlohmann::ordered_json()
                   : nlohmann::ordered_json("");
    switch (tipo) {
    case ColumnKind::Numeric:
        return NumeroJson(valor.toDouble());
    case ColumnKind::Timestamp:
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    case ColumnKind::Date:
        return valor.toDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    case ColumnKind::Time:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
    default:
        return valor.toString().toStdString();
    }
}

} // namespace

// 12.0 becomes 12 and 12.5 stays 12.5. The limit is 2^53, beyond which a double no longer holds
// every whole number; larger values, infinities and NaN stay floating-point.
nlohmann::ordered_json NumeroJson(double valor) {
    // Exactly representable whole values are written as integers.
    if (std::isfinite(valor) && valor == std::trunc(valor) && std::fabs(valor) < 9007199254740992.0)
        return static_cast<long long>(valor);
    return valor;
}

nlohmann::ordered_json LinhaParaJson(const Query& query, const QStringList& omitidas) {
    nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
    for (int coluna = 0; coluna < query.fieldCount(); ++coluna) {
        const QString nome = query.result().columnName(coluna).toLower();
        // The ordered object keeps the columns in query order. Two columns with the same
        // lower-case name share one member, and the later value wins.
        if (!omitidas.contains(nome, Qt::CaseInsensitive))
            objeto[nome.toStdString()] = Valor(query, coluna);
    }
    return objeto;
}

nlohmann::ordered_json RegistrosParaJson(Query& query) {
    nlohmann::ordered_json linhas = nlohmann::ordered_json::array();
    for (query.first(); !query.eof(); query.next())
        linhas.push_back(LinhaParaJson(query));
    return linhas;
}

} // namespace norva
