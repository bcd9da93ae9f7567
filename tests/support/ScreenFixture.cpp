/*
 * Sets up and takes down what screens share, and offers two helpers for tests with a serial
 * reader: one writes the reader's settings to the database, the other answers the port dialog.
 */
#include "ScreenFixture.h"

#include "framework/dialogs/SharedDialogs.h"
#include "framework/dialogs/TF_Erro.h"
#include "platform/core/EventGuard.h"
#include "platform/widgets/ComPortSetupDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace norva::test {

SharedScreens::SharedScreens() {
    CriaDialogosCompartilhados(&m_owner);
    routeUnhandledErrorsToErrorForm();
}

SharedScreens::~SharedScreens() {
    // Reverse order of the constructor: errors stop being routed to the form before the shared
    // dialogs are released.
    setUnhandledErrorHandler({});
    LiberaDialogosCompartilhados();
}

void leitorSerialNaEstacaoDemo(TestDatabase& db, const QString& dispositivo) {
    db.exec(QStringLiteral("update norva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = '%1', "
                           "bits_segundos_leitor = 9600, bits_dados_leitor = 8, bits_parada_leitor = 1 "
                           "where estacao = 'DEMO'")
                .arg(dispositivo));
}

void confirmaVelocidadeAoAbrirPortaSerial(const QString& velocidade) {
    // Call this before the dialog opens: the timer fires on the next turn of the event loop, which
    // the modal dialog then runs itself. If the loop turns earlier, no dialog is found and the
    // test fails.
    QTimer::singleShot(0, qApp, [velocidade] {
        auto* dialogo = qobject_cast<ComPortSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        dialogo->cbBaudRate->setCurrentIndex(dialogo->cbBaudRate->findText(velocidade));
        dialogo->accept();
    });
}

} // namespace norva::test
