#include "DatasetJson.h"

#include "platform/database/Query.h"

#include <cmath>

namespace norva {
namespace {

// Type identifiers of the server's catalogue (pg_type.oid).
enum : unsigned {
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kFloat4 = 700,
    kFloat8 = 701,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

nlohmann::ordered_json Valor(const Query& query, int coluna) {
    const Result& resultado = query.result();
    const unsigned tipo = resultado.columnType(coluna);
    const bool nulo = resultado.isNull(query.row(), coluna);
    const QVariant valor = query.value(coluna);
    switch (tipo) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kFloat4:
    case kFloat8:
        return NumeroJson(nulo ? 0.0 : valor.toDouble());
    default:
        break;
    }
    if (nulo)
        return tipo == kNumeric || tipo == kTimestamp || tipo == kTimestampTz || tipo == kDate ||
                       tipo == kTime
                   ? nlohmann::ordered_json()
                   : nlohmann::ordered_json("");
    switch (tipo) {
    case kNumeric:
        return NumeroJson(valor.toDouble());
    case kTimestamp:
    case kTimestampTz:
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    case kDate:
        return valor.toDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    case kTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
    default:
        return valor.toString().toStdString();
    }
}

} // namespace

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
