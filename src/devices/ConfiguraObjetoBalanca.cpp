/*
 * Hands the stored positions, lengths and stabilisation settings to the scale parser, narrowing
 * the numbers to 16 bits on the way.
 */
#include "ConfiguraObjetoBalanca.h"

void ConfiguraObjetoBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& p) {
    balanca.setPosicaoCaracterEstabilizacao(std::int16_t(p.PosicoesInicioEstab));
    balanca.setCaracterPesoEstavel(p.CaracterEstab);
    balanca.setPosicaoInicioPeso(std::int16_t(p.PosicoesInicioPeso));
    balanca.setTamanhoPeso(std::int16_t(p.TamanhoString));
    balanca.setCasasDecimaisPeso(std::int16_t(p.NumeroDecimais));
    balanca.setUtilizaEstabilizacaoBalanca(std::int16_t(p.UtilizaEstabilizacaoBalanca));
    balanca.setQuantidadeVerificacoesPeso(std::int16_t(p.QuantidadeVerificacaoPeso));
    // Only the value 1 switches this on; any other value switches it off.
    balanca.setUtilizaProtocoloPrt1(p.protocoloBalancaPrix == 1);
}
