#pragma once

#include <QString>

// Statements of the weighing at reception.
namespace PesagemSql {

// The first EAN of product :SEQUENCIAL_PRODUTO for company :CODIGO_EMPRESA, blank-padded to 13.
QString CodigoEanProduto();
// CARNE_COM_OSSO of the line of product :SEQUENCIAL_PRODUTO (no row: a product without a line).
QString CarneComOsso();
// The components of product :SEQUENCIAL_PRODUTO that take a share of the weight :PESO_TOTAL, with
// PESO_PECA their share, in the order they were registered; none for a product weighed as a whole.
QString Composicao();
// Marks the items under key 2 of NORVA.CLAUSULA_IN, and their stock lots, as traceability labels.
QString EtiquetaRastreabilidade();

} // namespace PesagemSql
