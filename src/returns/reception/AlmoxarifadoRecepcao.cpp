#include "AlmoxarifadoRecepcao.h"

#include "ContextoRecepcao.h"
#include "RecepcaoSql.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Dataset.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>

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

EstadoAlmoxarifado habilitaAlmoxarifado(const ContextoRecepcao& contexto, const norva::Dataset& itens) {
    EstadoAlmoxarifado estado;
    if (itens.isEmpty() || itens.isNull(QStringLiteral("CODIGO_ALMOXARIFADO")))
        return estado;
    estado.codigo = itens.asString(QStringLiteral("CODIGO_ALMOXARIFADO"));
    estado.habilitado = false;
    try {
        estado.nome = NomeAlmoxarifado(contexto, estado.codigo);
    } catch (const norva::Abort&) {
        // Deactivated since the items went there: told, and the field still holds the items' own.
    }
    return estado;
}

ResumoDestinos::ResumoDestinos(const ContextoRecepcao& contexto) : m_contexto(contexto) {
    Q_LoteDevolucaoDestino.setSql(RecepcaoSql::LoteDevolucaoDestino());
}

void ResumoDestinos::Abre(QChar formaEntrada) {
    Q_LoteDevolucaoDestino.close();
    Q_LoteDevolucaoDestino.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"),
                                    m_contexto.lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")));
    Q_LoteDevolucaoDestino.setParam(QStringLiteral("FORMA_ENTRADA"), QString(formaEntrada));
    Q_LoteDevolucaoDestino.open();
}
