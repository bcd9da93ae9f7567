/*
 * Finds how the codes of a given length are divided into fields and keeps the answer in memory.
 * LocalizaParametros fills the members that campo() and the inline getters read, so it has to run
 * before them, and each call replaces what the previous one left. Complete layouts go into a hash
 * keyed by code length. A lookup of a single column neither reads that hash nor writes to it.
 */
#include "ParametroCodigoBarras.h"

#include "LeituraSql.h"
#include "platform/database/Query.h"

bool ParametroCodigoBarras::LocalizaParametros(int campoChave, const QString& colunaRelacionada) {
    if (const auto encontrado = m_encontrados.constFind(campoChave);
        colunaRelacionada.isEmpty() && encontrado != m_encontrados.constEnd()) {
        m_campoChave = campoChave;
        m_completo = true;
        m_gs1 = encontrado->gs1;
        m_campos = encontrado->campos;
        return true;
    }
    norva::Query Q_ParametoCodigoBarras;
    Q_ParametoCodigoBarras.setSql(LeituraSql::ParametroCodigoBarras());
    Q_ParametoCodigoBarras.setParam(QStringLiteral("CAMPO_CHAVE"), campoChave);
    Q_ParametoCodigoBarras.setParam(QStringLiteral("COLUNA_RELACIONADA"),
                                    colunaRelacionada.isEmpty() ? QVariant() : QVariant(colunaRelacionada));
    Q_ParametoCodigoBarras.open();
    m_campoChave = campoChave;
    m_completo = colunaRelacionada.isEmpty();
    m_campos.clear();
    m_gs1 = Q_ParametoCodigoBarras.asString(QStringLiteral("TIPO_LAYOUT")) == u"G";
    for (; !Q_ParametoCodigoBarras.eof(); Q_ParametoCodigoBarras.next()) {
        // A row without a column gives no field, but the layout type it may carry was already
        // taken before the loop.
        if (Q_ParametoCodigoBarras.isNull(QStringLiteral("COLUNA_RELACIONADA")))
            continue;
        CampoCodigoBarras campo;
        campo.posicao = int(Q_ParametoCodigoBarras.asInteger(QStringLiteral("POSICAO")));
        campo.qtdDigitos = int(Q_ParametoCodigoBarras.asInteger(QStringLiteral("QTD_DIGITOS")));
        campo.existe = true;
        m_campos.append({Q_ParametoCodigoBarras.asString(QStringLiteral("COLUNA_RELACIONADA")), campo});
    }
    const bool encontrado = m_gs1 || !m_campos.isEmpty();
    // A lookup limited to one column must not be stored: later full lookups would be answered with
    // that single field.
    if (encontrado && m_completo)
        m_encontrados.insert(campoChave, {m_gs1, m_campos});
    return encontrado;
}

CampoCodigoBarras ParametroCodigoBarras::campo(const QString& colunaRelacionada) const {
    for (const auto& [coluna, campo] : m_campos)
        if (coluna == colunaRelacionada)
            return campo;
    return {};
}
