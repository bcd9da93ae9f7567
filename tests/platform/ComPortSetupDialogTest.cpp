// The serial port's settings dialog shows the component's settings and changes them only when the
// operator confirms.
#include "platform/widgets/ComPortSetupDialog.h"

#include "platform/serial/ComPort.h"
#include "platform/serial/PseudoTerminal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using norva::ComPort;
using norva::ComPortSetupDialog;

namespace {

// Runs `operador` on the dialog once it is on screen.
bool edita(ComPort& porta, std::function<void(ComPortSetupDialog&)> operador) {
    // edit() holds the caller until the dialog closes, so the operator's part is queued before the
    // call; the zero timer fires once the dialog's own event loop runs.
    QTimer::singleShot(0, qApp, [operador = std::move(operador)] {
        auto* dialogo = qobject_cast<ComPortSetupDialog*>(QApplication::activeModalWidget());
        // ASSERT_NE returns from this lambda alone: operador is skipped, while edita still waits
        // for edit() to return.
        ASSERT_NE(dialogo, nullptr);
        operador(*dialogo);
    });
    return ComPortSetupDialog::edit(porta);
}

// Chooses an entry by its visible text. findText gives -1 for a missing one; the assertion then
// returns from here with the combo untouched, and the caller carries on.
void escolhe(QComboBox* combo, const QString& texto) {
    const int i = combo->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    combo->setCurrentIndex(i);
}

} // namespace

TEST(ComPortSetupDialogTest, ConfirmedSettingsReachThePortAndCancelledOnesDoNot) {
    // Declared before porta and so destroyed after it: the device outlives the port that opens it.
    norva::PseudoTerminal pty;
    ComPort porta(QStringLiteral("ComPortLeitor"));
    porta.setPort(QStringLiteral("ttyUSB7"));
    // Data bits, stop bits and flow control are not set here, so the 8, 1 and Nenhum checked below
    // are the component's initial values.
    porta.setBaudRate(ComPort::BaudRate::Br19200);
    porta.setParity(ComPort::Parity::Even);

    // The dialog opens on the component's settings, the absent port included.
    EXPECT_FALSE(edita(porta, [](ComPortSetupDialog& d) {
        EXPECT_EQ(d.cbPort->currentText(), QStringLiteral("ttyUSB7"));
        EXPECT_EQ(d.cbBaudRate->currentText(), QStringLiteral("19200"));
        EXPECT_EQ(d.cbDataBits->currentText(), QStringLiteral("8"));
        EXPECT_EQ(d.cbStopBits->currentText(), QStringLiteral("1"));
        EXPECT_EQ(d.cbParity->currentText(), QStringLiteral("Par"));
        EXPECT_EQ(d.cbFlowControl->currentText(), QStringLiteral("Nenhum"));
        // A real change before Cancel: without it the 19200 checked afterwards would prove
        // nothing.
        escolhe(d.cbBaudRate, QStringLiteral("4800"));
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }));
    EXPECT_EQ(porta.baudRate(), ComPort::BaudRate::Br19200) << "cancelled";

    const QString dispositivo = pty.devicePath();
    EXPECT_TRUE(edita(porta, [&](ComPortSetupDialog& d) {
        // With NORVA_SCREENSHOTS set to a folder the dialog is saved there as a picture.
        if (const QString pasta = qEnvironmentVariable("NORVA_SCREENSHOTS"); !pasta.isEmpty())
            d.grab().save(QDir(pasta).filePath(QStringLiteral("porta-serial.png")));
        // Unlike escolhe, setCurrentText does not fail when the path is not in the list.
        d.cbPort->setCurrentText(dispositivo);
        // All five choices differ from what the first dialog showed (19200, 8, 1, Par, Nenhum), so
        // a setting that is not written back shows up below.
        escolhe(d.cbBaudRate, QStringLiteral("4800"));
        escolhe(d.cbDataBits, QStringLiteral("7"));
        escolhe(d.cbStopBits, QStringLiteral("2"));
        escolhe(d.cbParity, QStringLiteral("Ímpar"));
        escolhe(d.cbFlowControl, QStringLiteral("Software"));
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }));
    EXPECT_EQ(porta.port(), dispositivo);
    EXPECT_EQ(porta.baudRate(), ComPort::BaudRate::Br4800);
    EXPECT_EQ(porta.dataBits(), 7);
    EXPECT_EQ(porta.stopBits(), ComPort::StopBits::Two);
    EXPECT_EQ(porta.parity(), ComPort::Parity::Odd);
    EXPECT_EQ(porta.flowControl(), ComPort::FlowControl::Software);
    // The settings chosen open the device.
    EXPECT_NO_THROW(porta.open());
    EXPECT_TRUE(porta.connected());
    porta.close();
}
