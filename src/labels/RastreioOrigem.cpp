/*
 * Reads the balance of one tracked reception item with a single grouped query and copies it into
 * the caller's structure. The lots tied to the item are split by two conditional sums, one for the
 * received weight and one for the produced weight, and the balance is their difference, computed
 * here and not in the SQL.
 */
#include "RastreioOrigem.h"

#include "platform/database/Query.h"

void RetornaRastreioOrigem(TRastreioOrigem& rastreio, double id) {
    // Reset before the query runs: an item without a row, or a query that throws, must not leave
    // the previous item's figures in a reused structure.
    rastreio = TRastreioOrigem();
    norva::Query q; // the module's session
    q.addLine(QStringLiteral("SELECT r.id_recepcao_produto, r.data_recepcao, i.id_recepcao_item_rastreado,"));
    q.addLine(QStringLiteral(
        "       pr.codigo_produto, SUBSTR(pr.descricao, 1, 40) descricao, pr.codigo_unidade_medida,"));
    q.addLine(QStringLiteral("       e.sif, r.tipo_documento, r.numero_nota_entrada, r.numero_romaneio,"));
    q.addLine(
        QStringLiteral("       MIN(l.data_producao) data_producao, MIN(l.data_validade) data_validade,"));
    q.addLine(QStringLiteral("       MIN(l.id_parametro_lote) id_parametro_lote,"));
    q.addLine(QStringLiteral(
        "       SUM(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso ELSE 0 END) recepcionado,"));
    // A lot with a reception item counts only as received, even if it also has a production order.
    // Lots of 500 and 300 with a reception item and one of 200 with only an order give
    // recepcionado 800, produzido 200 and a balance of 600.
    q.addLine(QStringLiteral(
        "       SUM(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL"));
    q.addLine(QStringLiteral(
        "                 AND l.id_item_lote_devolucao IS NULL THEN l.peso ELSE 0 END) produzido"));
    q.addLine(QStringLiteral("  FROM norva_pcp.recepcao_item_rastreado i"));
    q.addLine(QStringLiteral(
        "  JOIN norva_ven.recepcao_produto r ON r.id_recepcao_produto = i.id_recepcao_produto"));
    q.addLine(QStringLiteral("  JOIN norva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"));
    // Inner join: an item without lots yields no row at all, not a row of zeros.
    q.addLine(QStringLiteral(
        "  JOIN norva_pcp.lote_entrada l ON l.id_rastreio_origem = i.id_recepcao_item_rastreado"));
    q.addLine(QStringLiteral("  JOIN norva_fis.empresa e ON e.codigo_empresa = r.codigo_empresa"));
    // A null flag counts as not ignored.
    q.addLine(QStringLiteral(" WHERE COALESCE(i.ignorar_recepcao, 0) = 0"));
    q.addLine(QStringLiteral("   AND i.id_recepcao_item_rastreado = :id_recepcao_item_rastreado"));
    q.addLine(
        QStringLiteral(" GROUP BY r.id_recepcao_produto, r.data_recepcao, i.id_recepcao_item_rastreado,"));
    q.addLine(QStringLiteral("          pr.codigo_produto, pr.descricao, pr.codigo_unidade_medida, e.sif,"));
    q.addLine(QStringLiteral("          r.tipo_documento, r.numero_nota_entrada, r.numero_romaneio"));
    q.setParam(QStringLiteral("id_recepcao_item_rastreado"), id);
    q.open();
    if (q.isEmpty())
        return;
    rastreio.idOrdemRecebimento = q.asFloat(QStringLiteral("id_recepcao_produto"));
    rastreio.dataRecebimento = q.asDateTime(QStringLiteral("data_recepcao"));
    rastreio.idRastreioOrigem = q.asFloat(QStringLiteral("id_recepcao_item_rastreado"));
    rastreio.pesoRecepcionado = q.asFloat(QStringLiteral("recepcionado"));
    rastreio.pesoProduzido = q.asFloat(QStringLiteral("produzido"));
    // Not clamped: the balance goes negative when more was produced than received.
    rastreio.saldoProduzir = rastreio.pesoRecepcionado - rastreio.pesoProduzido;
    rastreio.unidadeMedida = q.asString(QStringLiteral("codigo_unidade_medida"));
}
