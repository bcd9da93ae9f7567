/*
 * Builds a form of combo boxes from a ComPort's current settings and writes the choices back on
 * confirmation. Each fixed choice carries its value as item data: valor() turns an enumerator into
 * an int, lista() selects the item holding the port's value, and escolhido() casts the selected
 * data back to the enum. The port name is free text instead. The dialog keeps a reference to the
 * port, so the port must outlive it.
 */
#include "ComPortSetupDialog.h"

#include "ModalLoop.h"
#include "platform/serial/ComPort.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSerialPortInfo>

namespace norva {
namespace {

QComboBox* lista(const QList<std::pair<QString, QVariant>>& itens, const QVariant& atual) {
    auto* combo = new QComboBox;
    for (const auto& [texto, valor] : itens)
        combo->addItem(texto, valor);
    // findData() gives -1 for a value that is not in the list, and qMax turns that into index 0,
    // so the first item is selected: data bits of 9 would show 5.
    combo->setCurrentIndex(qMax(0, combo->findData(atual)));
    return combo;
}

// Stored as int so that findData() compares plain numbers and escolhido() can read them with
// toInt().
template <typename E> QVariant valor(E e) {
    return QVariant(int(e));
}

// E must be the enum the combo was filled with, as the item data is a bare int that carries no
// type.
template <typename E> E escolhido(const QComboBox* combo) {
    return E(combo->currentData().toInt());
}

} // namespace

ComPortSetupDialog::ComPortSetupDialog(ComPort& port, QWidget* parent) : QDialog(parent), m_port(port) {
    setObjectName(QStringLiteral("ComPortSetupDialog"));
    setWindowTitle(tr("Configuração da Porta Serial"));

    // The ports the system lists, and whatever name the component holds (it may be absent now).
    cbPort = new QComboBox;
    cbPort->setEditable(true);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        cbPort->addItem(info.portName());
    if (cbPort->findText(port.port()) < 0 && !port.port().isEmpty())
        cbPort->addItem(port.port());
    cbPort->setCurrentText(port.port());

    using B = ComPort::BaudRate;
    QList<std::pair<QString, QVariant>> velocidades;
    for (B b : {B::Br110, B::Br300, B::Br600, B::Br1200, B::Br2400, B::Br4800, B::Br9600, B::Br14400,
                B::Br19200, B::Br38400, B::Br56000, B::Br57600, B::Br115200, B::Br128000, B::Br256000})
        velocidades.append({QString::number(ComPort::baudRateValue(b)), valor(b)});
    cbBaudRate = lista(velocidades, valor(port.baudRate()));
    // Data bits are stored as the numbers themselves, not through valor(), and accept() reads them
    // back the same way.
    cbDataBits = lista({{QStringLiteral("5"), 5},
                        {QStringLiteral("6"), 6},
                        {QStringLiteral("7"), 7},
                        {QStringLiteral("8"), 8}},
                       port.dataBits());
    using S = ComPort::StopBits;
    cbStopBits = lista({{QStringLiteral("1"), valor(S::One)},
                        {QStringLiteral("1.5"), valor(S::OneAndHalf)},
                        {QStringLiteral("2"), valor(S::Two)}},
                       valor(port.stopBits()));
    using P = ComPort::Parity;
    cbParity = lista({{tr("Nenhuma"), valor(P::None)},
                      {tr("Ímpar"), valor(P::Odd)},
                      {tr("Par"), valor(P::Even)},
                      {tr("Marca"), valor(P::Mark)},
                      {tr("Espaço"), valor(P::Space)}},
                     valor(port.parity()));
    using F = ComPort::FlowControl;
    cbFlowControl = lista({{tr("Hardware"), valor(F::Hardware)},
                           {tr("Software"), valor(F::Software)},
                           {tr("Nenhum"), valor(F::None)}},
                          valor(port.flowControl()));

    auto* campos = new QFormLayout;
    campos->addRow(tr("Porta"), cbPort);
    campos->addRow(tr("Velocidade"), cbBaudRate);
    campos->addRow(tr("Bits de dados"), cbDataBits);
    campos->addRow(tr("Bits de parada"), cbStopBits);
    campos->addRow(tr("Paridade"), cbParity);
    campos->addRow(tr("Controle de fluxo"), cbFlowControl);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(botoes, &QDialogButtonBox::accepted, this, &ComPortSetupDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &ComPortSetupDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(botoes);
}

// The port is written here and nowhere else in the dialog, so Cancel leaves it as it was. The
// setters run before QDialog::accept(), so the new settings are in place once the dialog reports
// its result.
void ComPortSetupDialog::accept() {
    m_port.setPort(cbPort->currentText().trimmed());
    m_port.setBaudRate(escolhido<ComPort::BaudRate>(cbBaudRate));
    m_port.setDataBits(cbDataBits->currentData().toInt());
    m_port.setStopBits(escolhido<ComPort::StopBits>(cbStopBits));
    m_port.setParity(escolhido<ComPort::Parity>(cbParity));
    m_port.setFlowControl(escolhido<ComPort::FlowControl>(cbFlowControl));
    QDialog::accept();
}

bool ComPortSetupDialog::edit(ComPort& port, QWidget* parent) {
    ComPortSetupDialog dialogo(port, parent);
    // The result is read right after this call and the dialog lives on this stack frame, so
    // showModal() has to return after the dialog is finished and not before.
    showModal(&dialogo);
    return dialogo.result() == QDialog::Accepted;
}

} // namespace norva
