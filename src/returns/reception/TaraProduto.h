#pragma once

#include <QString>

// The tares of a product as the reception reads them (buscaValorTaraProduto).
struct TaraProduto {
    double p_pesoCarretilha = 0;
    double p_pesoGancheira = 0;
    double p_tara_embalagem = 0; // per box of a hook rack
    double p_tara_caixa = 0;
    double p_tara_total_und = 0; // per box of a hook rack
    // The tare the scale panel shows: the total tare, or for bone-in meat the trolley and hook tares.
    double valor = 0;
};

// The tares of product `codigoProduto` of company `codigoEmpresa` for `caixas` boxes (the hook-rack
// count when "Gancheira" is checked, else 1); bone-in meat takes the plant's trolley and hook tares
// where the product has none.
TaraProduto buscaValorTaraProduto(const QString& codigoProduto, int caixas, double codigoEmpresa);
