/*
 * Lets the user pick or type a printer port and keeps it through ArquivoPortaImpressao. Showing
 * the form loads the stored port, if there is one, into the editable box; OK stores the box's text
 * and closes. Closing the window any other way stores nothing.
 */
#include "TF_PortaImpressao.h"

#include "labels/ArquivoPortaImpressao.h"
#include "platform/core/Dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_PortaImpressao"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    resize(402, 196);
    AdicionaDivisor();
    b_OK = AdicionaBotao(QStringLiteral("b_OK"), [this] { b_OKClick(); });

    GroupBox1 = new QGroupBox(ClientArea);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("GENERIC"),
                         QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
                         QStringLiteral("LPT4"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3"), QStringLiteral("COM4")});
    // Filling an empty combo box makes its first item current. Without this, "PRN" would appear
    // chosen when no port is stored, and the test for an empty text in b_OKClick would not catch
    // it.
    ComboBox1->setCurrentIndex(-1);
    auto* grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(ComboBox1);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(GroupBox1);
    layout->addStretch(1);
    retranslateUi();
}

void TF_PortaImpressao::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Porta Impressão"));
    b_OK->setText(tr("&OK"));
    b_OK->setToolTip(tr("Confirma a Porta de Impressão"));
    GroupBox1->setTitle(tr("Porta"));
}

// The stored port goes in as edit text, not as an index, because it may be a typed name that the
// list does not have.
void TF_PortaImpressao::FormShow() {
    TF_Single_Form5::FormShow();
    if (ArquivoPortaImpressao::existe())
        ComboBox1->setEditText(ArquivoPortaImpressao::le());
}

void TF_PortaImpressao::b_OKClick() {
    // In an editable box currentText() is the text in the edit field, picked or typed. When it is
    // empty the form stays open and the stored port is untouched.
    if (ComboBox1->currentText().isEmpty()) {
        norva::Dialogs::instance().error(tr("A porta de impressão não foi selecionada!"));
        return;
    }
    ArquivoPortaImpressao::grava(ComboBox1->currentText());
    close();
}
