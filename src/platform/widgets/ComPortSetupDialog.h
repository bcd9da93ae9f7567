#pragma once

#include <QDialog>

class QComboBox;

namespace norva {

class ComPort;

// The serial port component's own settings dialog: port, speed, data bits, stop bits, parity and
// flow control of a ComPort, applied to it only when confirmed.
class ComPortSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit ComPortSetupDialog(ComPort& port, QWidget* parent = nullptr);

    // Shows the dialog for `port` modally; true when the operator confirmed new settings.
    static bool edit(ComPort& port, QWidget* parent = nullptr);

    QComboBox* cbPort;
    QComboBox* cbBaudRate;
    QComboBox* cbDataBits;
    QComboBox* cbStopBits;
    QComboBox* cbParity;
    QComboBox* cbFlowControl;

    void accept() override;

private:
    ComPort& m_port;
};

} // namespace norva
