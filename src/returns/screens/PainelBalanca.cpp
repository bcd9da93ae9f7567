/*
 * Lays out the scale panel and offers calls to show or clear weights and to switch the hook rack
 * on or off. It does no weighing itself: the owner passes in the figures and reaches the public
 * controls directly. The captions stay empty until retranslateUi is called, which the constructor
 * does not do.
 */
#include "PainelBalanca.h"

#include "ControlesTela.h"
#include "framework/numedit/TNumEdit.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DisplayFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

PainelBalanca::PainelBalanca(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelBalanca"));
    auto* linha = new QHBoxLayout(this);
    QFont grande = font();
    grande.setPointSize(26);
    grande.setBold(true);
    // The three read-outs share one look. The minimum width and right alignment keep the digits
    // from shifting as the weight changes.
    const auto mostrador = [&](const QString& nome) {
        auto* l = nomeado(new QLabel(QStringLiteral("0,000"), this), nome);
        l->setFont(grande);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(180);
        l->setFrameShape(QFrame::Panel);
        return l;
    };
    lblPesoBruto = mostrador(QStringLiteral("lblPesoBruto"));
    lblTara = mostrador(QStringLiteral("lblTara"));
    lblLiquido = mostrador(QStringLiteral("lblLiquido"));
    m_tituloBruto = nomeado(new QLabel(this), QStringLiteral("lblTituloBruto"));
    m_tituloTara = nomeado(new QLabel(this), QStringLiteral("lblTituloTara"));
    m_tituloLiquido = nomeado(new QLabel(this), QStringLiteral("lblTituloLiquido"));
    for (auto [titulo, mostra] : {std::pair{m_tituloBruto, lblPesoBruto}, std::pair{m_tituloTara, lblTara},
                                  std::pair{m_tituloLiquido, lblLiquido}}) {
        auto* coluna = new QVBoxLayout();
        coluna->addWidget(titulo);
        coluna->addWidget(mostra);
        linha->addLayout(coluna);
    }
    auto* comandos = new QGridLayout();
    edtTara = campoNumero(QStringLiteral("edtTara"), 3, this);
    B_Pesagem = nomeado(new QToolButton(this), QStringLiteral("B_Pesagem"));
    // Starts disabled, and nothing in this class enables it, so the owner decides when a weighing
    // can be confirmed.
    B_Pesagem->setEnabled(false);
    lblAguardandoPesagem = nomeado(new QLabel(this), QStringLiteral("lblAguardandoPesagem"));
    lblAguardandoPesagem->setVisible(false);
    chkPesagemAutomatica = nomeado(new QCheckBox(this), QStringLiteral("chkPesagemAutomatica"));
    chkGancheira = nomeado(new QCheckBox(this), QStringLiteral("chkGancheira"));
    spnGancheira = nomeado(new QSpinBox(this), QStringLiteral("spnGancheira"));
    // The lowest count is 1, so a reader of this field never gets zero pieces.
    spnGancheira->setRange(1, 9999);
    spnGancheira->setEnabled(false);
    comandos->addWidget(edtTara, 0, 0);
    comandos->addWidget(B_Pesagem, 0, 1);
    comandos->addWidget(lblAguardandoPesagem, 1, 0, 1, 2);
    comandos->addWidget(chkPesagemAutomatica, 2, 0);
    comandos->addWidget(chkGancheira, 3, 0);
    comandos->addWidget(spnGancheira, 3, 1);
    lblSituacaoBalanca = nomeado(new QLabel(this), QStringLiteral("lblSituacaoBalanca"));
    lblSituacaoBalanca->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    comandos->addWidget(lblSituacaoBalanca, 4, 0, 1, 2);
    linha->addLayout(comandos);
    linha->addStretch(1);
    // The count can be edited only while the box is both checked and enabled. The signal covers
    // changes of the check mark, and habilitaGancheira covers changes of the enabled state.
    norva::connectGuarded(chkGancheira, &QCheckBox::toggled, this, [this](bool marcada) {
        spnGancheira->setEnabled(marcada && chkGancheira->isEnabled());
    });
}

// Sets captions only. The read-outs are left alone, so a change of language does not wipe a weight
// on show.
void PainelBalanca::retranslateUi() {
    m_tituloBruto->setText(tr("Peso Bruto"));
    m_tituloTara->setText(tr("Tara"));
    m_tituloLiquido->setText(tr("Líquido"));
    B_Pesagem->setText(tr("F5 - &Confirma"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem..."));
    chkPesagemAutomatica->setText(tr("Pesagem Automática"));
    chkGancheira->setText(tr("Gancheira"));
}

// Figures come out with three decimals in the plant's locale: with a decimal comma, 12.5 reads
// 12,500.
void PainelBalanca::mostraPeso(double bruto, double tara, double liquido) {
    const QLocale& local = norva::plantLocale();
    lblPesoBruto->setText(local.toString(bruto, 'f', 3));
    lblTara->setText(local.toString(tara, 'f', 3));
    lblLiquido->setText(local.toString(liquido, 'f', 3));
}

// The tare stays on show, since it can be set on its own through mostraTara.
void PainelBalanca::apagaPeso() {
    lblPesoBruto->clear();
    lblLiquido->clear();
}

void PainelBalanca::mostraTara(double tara) {
    lblTara->setText(norva::plantLocale().toString(tara, 'f', 3));
}

// Disabling also unchecks the box and puts the count back to 1, so no earlier choice lingers
// behind a greyed control. Enabling keeps the current check mark.
void PainelBalanca::habilitaGancheira(bool habilitada) {
    if (!habilitada) {
        chkGancheira->setChecked(false);
        spnGancheira->setValue(1);
    }
    chkGancheira->setEnabled(habilitada);
    // Needed besides the toggled handler, because enabling the box without changing its mark sends
    // no toggled signal.
    spnGancheira->setEnabled(habilitada && chkGancheira->isChecked());
}
