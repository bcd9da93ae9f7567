// The plug-in shows the label steps' messages in the standard message box.
#include "EtiquetaFixture.h"
#include "GeraEtiquetaTesteira.h"

using namespace std::chrono_literals;
using norva::test::EtiquetaFixture;

namespace {

class MensagemPadraoTest : public EtiquetaFixture {};

TEST_F(MensagemPadraoTest, AGeneratorsMessageReachesTheStandardMessageBox) {
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.idLayoutImpressao = 404;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    // With scripted message boxes the standard message box hands its text over to them.
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Verifique a existência do Layout Informado(404)!")});
}

} // namespace
