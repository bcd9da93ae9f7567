#include "ScreenFixture.h"

#include "framework/dialogs/SharedDialogs.h"
#include "framework/dialogs/TF_Erro.h"
#include "platform/core/EventGuard.h"

namespace norva::test {

SharedScreens::SharedScreens() {
    CriaDialogosCompartilhados(&m_owner);
    routeUnhandledErrorsToErrorForm();
}

SharedScreens::~SharedScreens() {
    setUnhandledErrorHandler({});
    LiberaDialogosCompartilhados();
}

} // namespace norva::test
