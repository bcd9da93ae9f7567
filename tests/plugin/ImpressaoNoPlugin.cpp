// Built into a copy of the plug-in for one test: an operator's label printed inside the library, as
// the reception prints a box's label, without driving its screens.
#include "labels/GeraEtiquetaTesteira.h"

#include <QString>
#include <chrono>

// Prints one label of template layout 50 to `porta` and waits until it is written.
extern "C" __attribute__((visibility("default"))) bool NorvaTesteImprime(const char* porta) {
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.qtdEtiquetas = 1;
    etq.idLayoutImpressao = 50;
    etq.portaImpressora = QString::fromUtf8(porta);
    etq.numeroCaixa = QStringLiteral("00010001");
    etq.codigoEmpresa = 1;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    return TGeraEtiquetaTesteira::AguardaGeradores(std::chrono::seconds(20));
}
