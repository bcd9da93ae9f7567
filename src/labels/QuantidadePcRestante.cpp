/*
 * Works out the quantity of a product still remaining for one order item: a head count times the
 * item's factor, less what the entry lots already account for. A single statement does all the
 * arithmetic, and the function only binds its two parameters and reads the one resulting column.
 * The lots are those of the item's whole order (id_tabela_pcp), not just of the item, so entries
 * under other items lower the result too.
 */
#include "QuantidadePcRestante.h"

#include "platform/database/Query.h"

namespace {

// I: the order item; P: the product; lotes: the entry lots of I's order; carcacas: the carcasses of
// the order's slaughter day and company weighed on slaughter lines.
constexpr auto kSql = R"SQL(/*PRG #8214*/
WITH i AS (
    SELECT it.id_item_tabela_pcp, it.id_tabela_pcp, it.id_ordem_venda,
           it.fator_rastreabilidade_desossa fator, t.data_programada, t.codigo_empresa
      FROM norva_pcp.item_tabela_pcp it
      JOIN norva_pcp.tabela_pcp t ON t.id_tabela_pcp = it.id_tabela_pcp
     WHERE it.id_item_tabela_pcp = :id_item_tabela_pcp),
p AS (
    SELECT pr.sequencial_produto, pr.id_grupo
      FROM norva_ven.produto pr
     WHERE pr.codigo_produto = CAST(:codigo_produto AS bigint)),
lotes AS (
    SELECT l.sequencial_produto, l.quantidade, l.id_tabela_pcp, l.id_item_tabela_pcp, pl.id_grupo
      FROM norva_pcp.lote_entrada l
      JOIN norva_ven.produto pl ON pl.sequencial_produto = l.sequencial_produto
     WHERE l.id_tabela_pcp = (SELECT id_tabela_pcp FROM i)),
carcacas AS (
    SELECT ra.resultado_classificacao
      FROM norva_pec.carcaca_pesagem cp
      JOIN norva_pec.registro_abate ra ON ra.id_registro_abate = cp.id_registro_abate
      JOIN norva_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate
      JOIN norva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
      JOIN norva_pcp.linha_producao lc ON lc.id_linha_producao = cp.id_linha_producao
      JOIN i ON oc.data_abate = i.data_programada AND oc.codigo_empresa = i.codigo_empresa
     WHERE lc.tipo_processo = 'M'),
cabecas AS (
    SELECT COALESCE((SELECT SUM(GREATEST((SELECT COUNT(*)
                                            FROM norva_pcp.grupo_materia_prima g
                                           WHERE g.id_grupo = p.id_grupo
                                             AND g.sequencial_produto = pd.sequencial_produto), 1))
                       FROM norva_pec.pesagem_desossa pd
                       JOIN norva_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao
                       JOIN norva_pcp.linha_producao lp ON lp.id_linha_producao = op.id_linha_producao
                      WHERE op.id_tabela_pcp = i.id_tabela_pcp
                        AND lp.tipo_processo = 'D'), 0)
         + (SELECT COUNT(*)
              FROM carcacas c
              JOIN norva_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
              JOIN norva_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate
             WHERE (da.modelo_rastreabilidade = 'N' AND c.resultado_classificacao IN ('EX', 'NR'))
                OR (da.modelo_rastreabilidade IN ('S', 'B') AND c.resultado_classificacao = 'EX'))
         + CASE WHEN i.id_ordem_venda IS NULL
                THEN (SELECT COUNT(*) FROM carcacas)
                     * (SELECT COUNT(*) FROM norva_pec.destino_abate da
                         WHERE da.mercado_interno = 1 AND da.tipo_destino = 'D')
                ELSE 0 END AS h
      FROM i CROSS JOIN p)
SELECT ROUND(c.h * i.fator
             - (COALESCE((SELECT SUM(lo.quantidade) FROM lotes lo
                           WHERE lo.sequencial_produto = p.sequencial_produto), 0)
                + ROUND(COALESCE((SELECT SUM(CASE WHEN it.fator_rastreabilidade_desossa = 0 THEN lo.quantidade
                                                  ELSE lo.quantidade / COALESCE(it.fator_rastreabilidade_desossa, 1)
                                             END)
                                    FROM lotes lo
                                    LEFT JOIN norva_pcp.item_tabela_pcp it
                                           ON it.id_tabela_pcp = lo.id_tabela_pcp
                                          AND it.sequencial_produto = lo.sequencial_produto
                                          AND it.id_item_tabela_pcp = lo.id_item_tabela_pcp
                                   WHERE lo.id_grupo = p.id_grupo
                                     AND lo.sequencial_produto <> p.sequencial_produto), 0) * i.fator, 2)
                + COALESCE((SELECT MAX(soma)
                              FROM (SELECT SUM(lo.quantidade) soma
                                      FROM lotes lo
                                     WHERE lo.id_grupo IN (SELECT f.id_grupo_componente
                                                             FROM norva_pcp.familia_composicao_produto f
                                                            WHERE f.id_grupo = p.id_grupo)
                                     GROUP BY lo.sequencial_produto) componentes), 0)
                + COALESCE((SELECT SUM(lo.quantidade)
                              FROM lotes lo
                             WHERE lo.sequencial_produto IN (SELECT f.sequencial_produto_componente
                                                               FROM norva_pcp.familia_composicao_produto f
                                                              WHERE f.id_grupo = p.id_grupo)), 0)),
             2) AS QUANTIDADE_PC_RESTANTE
  FROM i CROSS JOIN p CROSS JOIN cabecas c)SQL";

} // namespace

// Four amounts are taken from heads times factor: the product's own lots; lots of other products
// in its group, rescaled from their item's factor to this one; the largest per-product sum among
// component groups; and all lots of directly listed component products. With 100 heads, factor 2,
// own lots 30, a group lot of 20 at factor 4, component sums 5 and 4, and listed components 3, the
// result is 200 - (30 + 20 / 4 * 2 + 5 + 3) = 152. A group lot's factor of 0 leaves its quantity
// undivided, and a missing one counts as 1.
double QuantidadePcRestante(const QString& dataBaseName, const QString& codigoProduto,
                            const QVariant& idItemTabelaPcp) {
    norva::Query q(dataBaseName);
    // The head count h adds three terms. Each pesagem_desossa row of the order on a 'D' line
    // counts once, or as often as grupo_materia_prima lists its product for the group. Carcasses
    // count by classification when the item has a sales order. Without one, that term is zero and
    // the carcass total is multiplied by the number of matching destino_abate rows instead: 80
    // carcasses and 2 rows add 160.
    q.setSql(QString::fromUtf8(kSql));
    q.setParam(QStringLiteral("id_item_tabela_pcp"), idItemTabelaPcp);
    // A blank code is bound as null, so the CAST receives no empty text; null equals no
    // codigo_produto, which leaves p without rows.
    q.setParam(QStringLiteral("codigo_produto"),
               codigoProduto.trimmed().isEmpty() ? QVariant() : QVariant(codigoProduto.trimmed()));
    q.open();
    // The cross joins give no row when either the item or the product is not found, so 0 can mean
    // that as well as nothing remaining. The result is not clamped: lots beyond the expected
    // quantity make it negative.
    return q.isEmpty() ? 0 : q.asFloat(QStringLiteral("QUANTIDADE_PC_RESTANTE"));
}
