#pragma once

#include <QString>

// Statements of the label code reading on the reception screen.
namespace LeituraSql {

// The items of the bar-code layout of codes of :CAMPO_CHAVE characters (Q_ParametoCodigoBarras); with
// :COLUNA_RELACIONADA not null, only that field. Each row carries the layout's kind (TIPO_LAYOUT); a
// layout without items gives one row whose item columns are null.
QString ParametroCodigoBarras();
// The GS1 identifier of each field of the reading (COLUNA_RELACIONADA, IDENTIFICADOR): company
// :CODIGO_EMPRESA's own, else the plant's default.
QString ParametroGs1();
// What the scanners of workstation :ESTACAO of company :CODIGO_EMPRESA send for the GS1 group
// separator (SUBSTITUTO_SEPARADOR_GS1); no row without a device row.
QString SubstitutoSeparadorGs1();
// Everything a read box number is checked against, one row per box number of :NUMEROS_CAIXA (a list
// of texts; CAIXA_CONFERIDA names the box of the row): the SIFs sold for the report item
// (SIFS_VENDIDOS, as ValidaSIF lists them), whether the box is in the closed order the lot filters by
// (CAIXA_DO_PEDIDO, as Q_LoteEntrada finds it), the box within the lot's occurrence report
// (Q_LocalizaCaixa; its columns null when it is not there), the product of the product field with
// its movement kind and whether the box's product is it, a substitute, a component or a component's
// substitute (PRODUTO_ACEITO), and whether the destination chosen is offered (DESTINO_VALIDO).
QString ConferenciaCaixa();
// The product of the company whose EAN is :CODIGO_BARRA, tried exactly, as a suffix and as a prefix,
// in this order (Q_LocalizaProduto); the text's own wildcards are taken literally.
QString LocalizaProduto();
// The product of the company whose EAN is the same GTIN as :GTIN, leading zeros aside (a GTIN-14
// "07891234000019" is the EAN-13 "7891234000019"); the columns of LocalizaProduto.
QString LocalizaProdutoPorGtin();
// The order re-invoiced as :SEQUENCIAL_PEDIDO and whether it is a re-invoicing itself.
QString PedidoRefaturado();
// Whether :SEQUENCIAL_PRODUTO belongs to the composition of :SEQUENCIAL_PRODUTO_ORIGINAL.
QString ProdutoDaComposicao();
// The pallet :ID_PALLET.
QString Pallet();
// The pallet whose shipping label carried SSCC :SSCC (ID_PALLET).
QString PalletPorSscc();
// The boxes of pallet :ID_PALLET, one row per box, each marked when it was received already under the
// occurrence report of lot :ID_LOTE_DEVOLUCAO (qryEtiquetasPallet).
QString EtiquetasPallet();

} // namespace LeituraSql
