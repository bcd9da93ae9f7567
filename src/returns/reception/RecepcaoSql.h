#pragma once

#include "platform/database/Dataset.h"

#include <QString>

// Statements of the product reception of one report item, as the plant's program parts issue them.
namespace RecepcaoSql {

// Sales parameters of the company that the reception reads (Q_ParametrosVenda).
QString ParametrosVenda();
// Tare and hook-rack settings of the sales parameters; the other selected columns are not used.
QString ParametrosVendaTara();
// Label-number parameters of the company with its SIF (Q_ParametroNumeroEtiqueta).
QString ParametroNumeroEtiqueta();
// Next value of the box-number sequence (ProximoNumeroCaixa).
QString ProximoNumeroCaixa();
// The insert of one returned item (Q_AddItemLoteDevolucao), its id the sequence's next value and
// every other column a parameter of its name; it returns the item's row of ItensLoteDevolucao.
QString AddItemLoteDevolucao();
// A shipped box of a closed order by its number (Q_LoteEntrada), with the order and order-item
// filters off when their parameter is 0 or null; DEVOLVIDA counts its returns in :ID_LOTE_DEVOLUCAO.
QString LoteEntrada();
// The shipped boxes of the lot's customer in closed and invoiced orders with a SIF and production
// date, of the lot's order or of any when :SEQUENCIAL_PEDIDO is null (Q_LoteEntrada1).
QString LoteEntradaPorSifEData();
// The line of a product (Q_LinhaProduto).
QString LinhaProduto();
// The stock lot the server created for a returned item, with its company and language
// (Q_CaixaRecepcionada).
QString CaixaRecepcionada();
// The items of a returns lot for a report item, or all its items when :ID_BOLETIM_OCORRENCIA_DEV_ITEM
// is 0, newest first, with their sums and the modes named by :MANUAL, :ETIQUETA and :BALANCA
// (Q_ItemLoteDevolucao).
QString ItensLoteDevolucao();
// The grid's update object: only the destination is written back; a deleted row goes by its key.
norva::UpdateSql GravacaoItens();
// Per destination, the weight of the lot's items entered in mode :FORMA_ENTRADA
// (Q_LoteDevolucaoDestino).
QString LoteDevolucaoDestino();
// The active destinations offered in the drop-down (Q_Destino): those with a chamber when the
// workstation addresses chambers, else those without one; :EMP1 is the company.
QString Destinos(bool permiteEnderecarCamara);
// The searches of the entry fields, each with the columns "Código" and "Descrição" or "Nome".
// The bone-in meat products; of a composition item, only the components of its original product.
QString PesquisaProdutoCarneComOsso(bool romaneioComposicao, qlonglong sequencialProdutoOriginal);
QString PesquisaMotivo();
// The warehouses of company :CODIGO_EMPRESA, the plant's returns warehouses first.
QString PesquisaAlmoxarifado();
QString PesquisaIdioma();
// The workstation's device row (qryParametroBalancaLeitor).
QString ParametroBalancaLeitor();
// Name and code of the returns warehouse of the company of report :ID_BOLETIM_OCORRENCIA_DEV.
QString AlmoxarifadoPadrao();
// Pallet layouts and weight limit of the company (Q_Layout).
QString Layout();
// The graphics packages of the layouts under key 33 of NORVA.CLAUSULA_IN (Q_GRF).
QString Grf();
// The components of product :SEQUENCIAL_PRODUTO that take a share of the weight :PESO_TOTAL, with
// PESO_PECA their share, in the order they were registered; none for a product weighed as a whole.
QString Composicao();
// Marks the items under key 2 of NORVA.CLAUSULA_IN, and their stock lots, as traceability labels.
QString EtiquetaRastreabilidade();

} // namespace RecepcaoSql
