/*
 * Keeps the named parameters of a label query and binds them with their declared types. A caller
 * fills the list through Add and passes each entry to AtribuiParametro, which settles missing
 * values first, then converts, then sets the query's parameter. NomeNoLayout finds the spelling a
 * statement uses for a name.
 */
#include "ParametrosEtiqueta.h"

#include "ErroImpressao.h"
#include "platform/database/Query.h"

#include <QDateTime>
#include <QRegularExpression>

// Returns the new entry's index. Repeated names are accepted; GetParam then finds the earliest
// one.
int TParametrosEtiquetaList::Add(std::unique_ptr<TParametrosEtiqueta> entrada) {
    m_entradas.push_back(std::move(entrada));
    return Count() - 1;
}

int TParametrosEtiquetaList::Add(const QString& nome, const QVariant& valor, TTipoDados tipoDados) {
    return Add(std::make_unique<TParametrosEtiqueta>(TParametrosEtiqueta{nome, valor, tipoDados}));
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString& nome) const {
    for (const auto& entrada : m_entradas)
        if (entrada->nome.compare(nome, Qt::CaseInsensitive) == 0)
            return entrada.get();
    // A found entry stays owned by the list, so its pointer is valid only while the list lives.
    return nullptr;
}

namespace {

// The value in the parameter's type; an invalid variant when it does not convert.
QVariant Converte(const QVariant& valor, TTipoDados tipo) {
    bool ok = true;
    switch (tipo) {
    case ftString:
        return valor.toString();
    case ftInteger: {
        const qlonglong inteiro = valor.toLongLong(&ok);
        // Carried as a double, exact for whole numbers up to 2^53. The text "12" gives 12.0, while
        // "12.5" is refused.
        return ok ? QVariant(double(inteiro)) : QVariant();
    }
    case ftFloat: {
        const double real = valor.toDouble(&ok);
        return ok ? QVariant(real) : QVariant();
    }
    case ftDateTime: {
        const QDateTime momento =
            valor.typeId() == QMetaType::QDate ? valor.toDate().startOfDay() : valor.toDateTime();
        return momento.isValid() ? QVariant(momento) : QVariant();
    }
    }
    // Reached only by a type code outside the four above; the invalid result makes
    // AtribuiParametro throw.
    return {};
}

// No value: null, an empty text (the plant's layouts were written for a server that reads it as
// null) or a date that was never set.
bool SemValor(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull())
        return true;
    switch (valor.typeId()) {
    case QMetaType::QString:
        return valor.toString().isEmpty();
    case QMetaType::QDateTime:
        return !valor.toDateTime().isValid();
    case QMetaType::QDate:
        return !valor.toDate().isValid();
    default:
        return false;
    }
}

} // namespace

void AtribuiParametro(norva::Query& query, const TParametrosEtiqueta& parametro) {
    // Tested before converting, because an empty text for an integer parameter must bind null and
    // not fail as a bad number.
    if (SemValor(parametro.valor)) {
        query.setParam(parametro.nome, QVariant());
        return;
    }
    const QVariant valor = Converte(parametro.valor, parametro.tipoDados);
    if (!valor.isValid())
        throw ErroImpressao(QStringLiteral("Atenção Problemas no parâmetro ") + parametro.nome +
                            QStringLiteral(" com valor ") + parametro.valor.toString() +
                            QStringLiteral(" e tipo de dados ") + QString::number(int(parametro.tipoDados)));
    query.setParam(parametro.nome, valor);
}

QString NomeNoLayout(const QString& sql, const QString& nome) {
    // The lookbehind skips casts such as "::date", and the lookahead keeps "LOTE" from matching
    // inside ":LOTE_ID".
    const QRegularExpression escrito(QStringLiteral("(?<![:\\w]):(") + QRegularExpression::escape(nome) +
                                         QStringLiteral(")(?!\\w)"),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = escrito.match(sql);
    return m.hasMatch() ? m.captured(1) : nome;
}
