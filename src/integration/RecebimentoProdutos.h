#pragma once

#include "Conexao.h"
#include "platform/database/Query.h"

#include <QString>

// Tells the integration endpoint that goods were received: reads a product reception or a returns
// lot with its items, builds the "RecebimentoProdutos" document and posts it to the resource
// "RecebimentoProdutos" of the API "BrivantaWebhooks".
class TRecebimentoProdutos {
public:
    TRecebimentoProdutos();

    // `ADevolucao` "S" for a returns lot, "N" for a product reception; `AOperacao` "I", "D" or
    // another letter. Returns the endpoint's answer ("OK" when accepted and asked with "N"), "OK"
    // (accepted) when the resource is not configured, or, not accepted, the text of whatever went
    // wrong on the way. When the endpoint accepted but the sending failed here afterwards, it is sent
    // the opposite operation ("D" for "I", "I" for "D").
    RespostaIntegracao Post_RecebimentoProdutos(const QString& AId_Recebimento_Fisico,
                                                const QString& ADevolucao, const QString& AOperacao,
                                                const QString& AJsonRetorno);

private:
    norva::Query TRecepcaoDados;
    norva::Query TRecepcaoItem;
};
