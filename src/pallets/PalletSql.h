#pragma once

#include <QString>

// The statements of the palletizing frame, the pallet addressing and the pallet lookup.
namespace PalletSql {

// Frame: the company's pallet parameters and its single-product pallet layout.
QString Parametros();
QString LayoutPallet();
// Frame: the pallets of a product and a reception or returns lot, the open one first.
QString ListaPallets();
// The highest open pallet of a product and a reception or returns lot; 0 when none.
QString BuscaPalletAberto();
QString InserePallet();
QString EncerraPallet();
// The layout of a pallet label (Q_Arquivos).
QString ArquivosLayout();
// A pallet read from its label handed over to a returns lot.
QString AssumePallet();

// Addressing: the pallets read in this run; "/*CLAUSULA IN*/" marks where their numbers go.
QString EnderecamentoPallet();
inline constexpr auto kMarcadorClausulaIn = "/*CLAUSULA IN*/";
// The SQLSTATE of the server's refusal to mix products at a one-product address (pkg_pallet).
inline constexpr auto kMisturaRecusada = "NVMIX";
QString ParametrosEnderecamento();
QString BuscaPallet();
QString Camara();
QString PesquisaCamara();
QString EnderecoDisponivelCamara();
QString Endereco();
QString PesquisaEndereco();
QString BloqueioEndereco();
QString OutrosProdutosEndereco();
QString EnderecoSemMistura();
QString AlocaPallet();
QString DesalocaPallet();

// Lookup: the addresses of the addressed pallets of a product or a pallet.
QString ConsultaPallet();
QString PesquisaPalletConsulta();
QString PesquisaProdutoConsulta();

} // namespace PalletSql
