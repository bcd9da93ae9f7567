/*
 * Routes operator messages to one replaceable presenter, or to the warning log while none is
 * installed; installing one hands back the previous, so a caller can restore it later.
 */
#include "MensagemOperador.h"

#include <QDebug>

namespace {

TApresentadorMensagem& apresentadorInstalado() {
    static TApresentadorMensagem apresentador;
    return apresentador;
}

} // namespace

TApresentadorMensagem DefineApresentadorMensagem(TApresentadorMensagem apresentador) {
    return std::exchange(apresentadorInstalado(), std::move(apresentador));
}

void ApresentaMensagem(const QString& texto, int tamanhoFonte, bool somErro) {
    if (const TApresentadorMensagem& apresentador = apresentadorInstalado())
        apresentador(texto, tamanhoFonte, somErro);
    else
        qWarning().noquote() << texto;
}
