#pragma once

#include "ParametrizacaoPeriferico.h"
#include "U_RotinaBalanca.h"

// Copies the frame settings of a workstation's scale into its parser, as every weighing screen does
// before weighing (the fixed-position grammar; the other settings keep their values).
void ConfiguraObjetoBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& parametro);
