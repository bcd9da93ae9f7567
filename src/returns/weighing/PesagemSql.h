#pragma once

#include <QString>

// Statements of the weighing at reception.
namespace PesagemSql {

// The first EAN of product :SEQUENCIAL_PRODUTO for company :CODIGO_EMPRESA, blank-padded to 13.
QString CodigoEanProduto();
// CARNE_COM_OSSO of the line of product :SEQUENCIAL_PRODUTO (no row: a product without a line).
QString CarneComOsso();

} // namespace PesagemSql
