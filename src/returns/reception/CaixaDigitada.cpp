/*
 * Finds the box behind a typed entry and turns its row into values for the entry fields. Two
 * prepared queries serve two searches: Q_LoteEntrada by box number within the lot's order,
 * Q_LoteEntrada1 by SIF and production date. The search by number goes through several checks,
 * each with its own message, while the search by SIF and date checks only that a row came back.
 * Both end in valores, which copies the columns the two results share.
 */
#include "CaixaDigitada.h"

#include "CaixaJaLida.h"
#include "ContextoRecepcao.h"
#include "RecepcaoSql.h"
#include "platform/core/Dialogs.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>

namespace {

// Drops the time of day, as CaixaEncontrada holds plain dates.
QDate data(const norva::Query& q, const QString& campo) {
    return q.asDateTime(campo).date();
}

} // namespace

// The statements are set once here and each search only binds new parameters and opens again. The
// context is kept by reference, so it must outlive this object.
CaixaDigitada::CaixaDigitada(const ContextoRecepcao& contexto) : m_contexto(contexto) {
    Q_LoteEntrada.setSql(RecepcaoSql::LoteEntrada());
    Q_LoteEntrada1.setSql(RecepcaoSql::LoteEntradaPorSifEData());
}

// Shared by NumeroDaCaixa and LocalizaPorNumero: each call leaves Q_LoteEntrada on the result for
// the number last asked for, replacing the one before.
void CaixaDigitada::abreCaixaDoPedido(const QString& numero) {
    const norva::Query& lote = m_contexto.lote;
    // Without an order both order parameters are sent as 0 instead of null. The report item's
    // order item is left out too, since it means nothing without the order.
    const bool semPedido = lote.isNull(QStringLiteral("SEQUENCIAL_PEDIDO"));
    Q_LoteEntrada.setParam(QStringLiteral("NUMERO_CAIXA"), numero);
    Q_LoteEntrada.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"),
                           lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")));
    Q_LoteEntrada.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"),
                           semPedido ? QVariant(0) : lote.value(QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_LoteEntrada.setParam(
        QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"),
        semPedido ? QVariant(0) : m_contexto.itemBoletim.value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")));
    Q_LoteEntrada.open();
}

// Only resolves the number: it applies none of the checks of LocalizaPorNumero, shows no message
// and logs nothing.
QString CaixaDigitada::NumeroDaCaixa(const QString& texto) {
    abreCaixaDoPedido(texto);
    return Q_LoteEntrada.isEmpty() ? texto.trimmed() : Q_LoteEntrada.asString(QStringLiteral("NUMERO_CAIXA"));
}

std::optional<CaixaEncontrada> CaixaDigitada::LocalizaPorNumero(const QString& numero) {
    const norva::Query& lote = m_contexto.lote;
    // Logged before the search, so readings that are then refused or match no box are in the log
    // as well.
    if (m_contexto.parametroVendaAtivo(QStringLiteral("ATIVA_CONTROLE_LOG_ETIQUETA")))
        GravaLogLeituraEtiqueta(lote.asString(QStringLiteral("ID_LOTE_DEVOLUCAO")), numero,
                                m_contexto.nomeTerminal, DEVOLUCAO);
    abreCaixaDoPedido(numero);
    auto& dialogs = norva::Dialogs::instance();
    if (Q_LoteEntrada.isEmpty()) {
        dialogs.error(lote.isNull(QStringLiteral("SEQUENCIAL_PEDIDO"))
                          ? QCoreApplication::translate("CaixaDigitada", "Caixa não encontrada!")
                          : QCoreApplication::translate("CaixaDigitada",
                                                        "Caixa não encontrada no pedido %1 e produto %2! ")
                                .arg(lote.asString(QStringLiteral("SEQUENCIAL_PEDIDO")),
                                     m_contexto.produtoNaMensagem()));
        dialogs.error(QCoreApplication::translate("CaixaDigitada", "Caixa não encontrada! "));
        return std::nullopt;
    }
    const QString produto = Q_LoteEntrada.asString(QStringLiteral("CODIGO_PRODUTO"));
    // The search filters by order item, or by nothing of the kind when the lot has no order, so
    // the product still has to be compared with the report item's. This comes before the returned
    // and cancelled checks, so a box of another product is reported as such even if it is also
    // cancelled.
    if (produto != m_contexto.codigoProduto) {
        dialogs.error(QCoreApplication::translate(
                          "CaixaDigitada",
                          "O produto %1-%2 informado na caixa %3 é diferente do produto informando neste "
                          "item do B.O. Verifique! ")
                          .arg(produto, Q_LoteEntrada.asString(QStringLiteral("DESCRICAO")), numero));
        return std::nullopt;
    }
    if (Q_LoteEntrada.asInteger(QStringLiteral("DEVOLVIDA")) >= 1) {
        // The number is taken from the row found, not from the typed text, because the message
        // looks up the received item by it.
        dialogs.error(MensagemCaixaJaLida(lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")),
                                          Q_LoteEntrada.asString(QStringLiteral("NUMERO_CAIXA"))));
        return std::nullopt;
    }
    if (Q_LoteEntrada.asInteger(QStringLiteral("CANCELADO")) == 1) {
        dialogs.error(QCoreApplication::translate(
            "CaixaDigitada", "Esta caixa está cancelada. Não será possível recepcioná-la!"));
        return std::nullopt;
    }
    CaixaEncontrada caixa = valores(Q_LoteEntrada);
    // The slaughter date is added here and not in valores because only this search supplies it;
    // after a search by SIF and date it stays null and the field keeps its content.
    caixa.dataAbate = data(Q_LoteEntrada, QStringLiteral("DATA_ABATE"));
    return caixa;
}

std::optional<CaixaEncontrada> CaixaDigitada::LocalizaPorSifEData(const QString& sif,
                                                                  const QDate& dataProducao) {
    const norva::Query& lote = m_contexto.lote;
    Q_LoteEntrada1.setParam(QStringLiteral("CODIGO_SIF"), sif.trimmed());
    Q_LoteEntrada1.setParam(QStringLiteral("DATA_PRODUCAO"), dataProducao);
    // Customer and order are bound as the lot has them: a lot without an order sends null here,
    // not the 0 that abreCaixaDoPedido sends.
    Q_LoteEntrada1.setParam(QStringLiteral("CODIGO_CLIENTE"), lote.value(QStringLiteral("CODIGO_CLIENTE")));
    Q_LoteEntrada1.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"),
                            lote.value(QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_LoteEntrada1.open();
    if (Q_LoteEntrada1.isEmpty()) {
        norva::Dialogs::instance().error(
            QCoreApplication::translate("CaixaDigitada", "Etiqueta não encontrada! "));
        return std::nullopt;
    }
    return valores(Q_LoteEntrada1);
}

CaixaEncontrada CaixaDigitada::valores(const norva::Query& caixa) {
    CaixaEncontrada v;
    v.numeroCaixa = caixa.asString(QStringLiteral("NUMERO_CAIXA"));
    // Kept as a QVariant so that a null SIF stays distinct from an empty one: null tells the
    // caller to leave the field alone.
    v.sif = caixa.value(QStringLiteral("CODIGO_SIF"));
    v.dataProducao = data(caixa, QStringLiteral("DATA_PRODUCAO"));
    v.dataValidade = data(caixa, QStringLiteral("DATA_VALIDADE"));
    v.peso = caixa.asFloat(QStringLiteral("PESO"));
    v.quantidade = caixa.asFloat(QStringLiteral("QUANTIDADE"));
    v.taraEmbalagem = caixa.asFloat(QStringLiteral("TARA_EMBALAGEM"));
    v.taraCaixa = caixa.asFloat(QStringLiteral("TARA_CAIXA"));
    v.taraTotal = caixa.asFloat(QStringLiteral("TARA_TOTAL"));
    return v;
}
