#include "ScreenFixture.h"

#include "framework/dialogs/SharedDialogs.h"
#include "framework/dialogs/TF_Erro.h"
#include "platform/core/EventGuard.h"

namespace norva::test {

void ScreenFixture::SetUp() {
    SessionFixture::SetUp();
    m_owner = std::make_unique<QObject>();
    CriaDialogosCompartilhados(m_owner.get());
    routeUnhandledErrorsToErrorForm();
}

void ScreenFixture::TearDown() {
    setUnhandledErrorHandler({});
    LiberaDialogosCompartilhados();
    m_owner.reset();
    SessionFixture::TearDown();
}

} // namespace norva::test
