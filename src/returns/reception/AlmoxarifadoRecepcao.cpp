/*
 * Names and locks the warehouse field of the reception and keeps a running weight per destination.
 * NomeAlmoxarifado does the lookup and refuses by exception; NomesAlmoxarifado puts a cache in
 * front of it, and habilitaAlmoxarifado asks that cache about the current item row and absorbs the
 * refusal. ResumoDestinos is loaded from the database by Abre and then grows through Soma, which
 * takes in only items of the mode Abre was last given.
 */
#include "AlmoxarifadoRecepcao.h"

#include "ContextoRecepcao.h"
#include "RecepcaoSql.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Dataset.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>
#include <algorithm>

QString NomeAlmoxarifado(const ContextoRecepcao& contexto, const QString& texto) {
    if (texto.trimmed().isEmpty())
        return {};
    bool numero = false;
    const qlonglong codigo = texto.trimmed().toLongLong(&numero);
    // A text that is no number names no warehouse; it never reaches the statement.
    const QVariant nome =
        numero ? RetornaCampo(QStringLiteral("NORVA_MAT.V_ALMOXARIFADO"), QStringLiteral("Nome"),
                              QStringLiteral("Codigo_Almoxarifado"), codigo,
                              QStringLiteral("CODIGO_EMPRESA = %1").arg(contexto.codigoEmpresaBoletim))
               : QVariant();
    if (nome.isNull()) {
        norva::Dialogs::instance().error(QCoreApplication::translate(
            "AlmoxarifadoRecepcao", "Atenção! Almoxarifado não cadastrado ou inativo no sistema! "));
        throw norva::Abort();
    }
    return nome.toString();
}

QString NomesAlmoxarifado::nome(const QString& codigo) {
    const auto lido = m_nomes.constFind(codigo);
    if (lido != m_nomes.constEnd())
        return *lido;
    // A refusal throws out of this call before the insert below, which is what keeps refused codes
    // out of the cache.
    const QString nome = NomeAlmoxarifado(m_contexto, codigo);
    m_nomes.insert(codigo, nome);
    return nome;
}

EstadoAlmoxarifado habilitaAlmoxarifado(NomesAlmoxarifado& nomes, const norva::Dataset& itens) {
    EstadoAlmoxarifado estado;
    if (itens.isEmpty() || itens.isNull(QStringLiteral("CODIGO_ALMOXARIFADO")))
        return estado;
    // Code and lock are set before the lookup, so a refusal caught below still returns a locked
    // field with its code and only the name empty.
    estado.codigo = itens.asString(QStringLiteral("CODIGO_ALMOXARIFADO"));
    estado.habilitado = false;
    try {
        estado.nome = nomes.nome(estado.codigo);
    } catch (const norva::Abort&) {
        // Deactivated since the items went there: told, and the field still holds the items' own.
    }
    return estado;
}

ResumoDestinos::ResumoDestinos(const ContextoRecepcao& contexto) : m_contexto(contexto) {}

void ResumoDestinos::Abre(QChar formaEntrada) {
    norva::Query Q_LoteDevolucaoDestino;
    Q_LoteDevolucaoDestino.setSql(RecepcaoSql::LoteDevolucaoDestino());
    Q_LoteDevolucaoDestino.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"),
                                    m_contexto.lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")));
    Q_LoteDevolucaoDestino.setParam(QStringLiteral("FORMA_ENTRADA"), QString(formaEntrada));
    Q_LoteDevolucaoDestino.open();
    m_formaEntrada = formaEntrada;
    m_linhas.clear();
    for (; !Q_LoteDevolucaoDestino.eof(); Q_LoteDevolucaoDestino.next())
        m_linhas.append({Q_LoteDevolucaoDestino.asFloat(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")),
                         Q_LoteDevolucaoDestino.asString(QStringLiteral("DESCRICAO")),
                         qRound64(Q_LoteDevolucaoDestino.asFloat(QStringLiteral("PESO")) * 1000)});
}

void ResumoDestinos::Soma(const norva::Result& linhaGrade) {
    const auto coluna = [&](const char* nome) {
        return linhaGrade.value(0, linhaGrade.columnIndex(QLatin1String(nome)));
    };
    // The row count is tested first because coluna reads row 0.
    if (linhaGrade.rowCount() == 0 || coluna("FORMA_ENTRADA").toString() != QString(m_formaEntrada) ||
        coluna("COD_DESTINO").isNull())
        return;
    // The summary joins the destinations: an item without one is not in it.
    const double destino = coluna("COD_DESTINO").toDouble();
    auto linha = std::find_if(m_linhas.begin(), m_linhas.end(),
                              [&](const LinhaResumoDestino& l) { return l.idDestino >= destino; });
    if (linha == m_linhas.end() || linha->idDestino != destino)
        linha = m_linhas.insert(linha, {destino, coluna("DESC_DESTINO").toString(), 0});
    // Each weight is rounded to whole thousandths before it is added, so 12.345 adds 12345 and no
    // binary fraction error builds up over many items.
    linha->pesoMilesimos += qRound64(coluna("PESO").toDouble() * 1000);
}
