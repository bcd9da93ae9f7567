/*
 * Shows the pallets of the current lot in a grid, with buttons to close, address and label them.
 * TPaletizacao holds the list and decides which buttons are enabled; the frame copies those
 * decisions to the widgets whenever botoesAlterados is called. A successful close is announced to
 * the host through palletEncerrado.
 */
#include "TF_FramePaletizar.h"

#include "TF_EnderecamentoPallet.h"
#include "platform/core/EventGuard.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/ModalLoop.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

TF_FramePaletizar::TF_FramePaletizar(QWidget* parent)
    : QWidget(parent), GroupBox1(new QGroupBox(this)), cxGrid1(new norva::DBGrid(GroupBox1)),
      btnEncerrarPallet(new QPushButton(GroupBox1)), btnEnderecarPallet(new QPushButton(GroupBox1)),
      btnEtiquetaPallet(new QPushButton(GroupBox1)),
      m_modelo(new norva::DatasetModel(&paletizacao.Q_Pallet, this)) {
    setObjectName(QStringLiteral("F_FramePaletizar"));
    btnEncerrarPallet->setObjectName(QStringLiteral("btnEncerrarPallet"));
    btnEnderecarPallet->setObjectName(QStringLiteral("btnEnderecarPallet"));
    btnEtiquetaPallet->setObjectName(QStringLiteral("btnEtiquetaPallet"));
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(m_modelo);

    auto* botoes = new QHBoxLayout;
    for (QPushButton* botao : {btnEncerrarPallet, btnEnderecarPallet, btnEtiquetaPallet}) {
        // Clicking a button leaves the keyboard focus where it was, so an input field of the host
        // does not lose it.
        botao->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(botao);
    }
    auto* grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(cxGrid1, 1);
    grupo->addLayout(botoes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GroupBox1);

    norva::connectGuarded(btnEncerrarPallet, &QPushButton::clicked, this,
                          &TF_FramePaletizar::btnEncerrarPalletClick);
    norva::connectGuarded(btnEnderecarPallet, &QPushButton::clicked, this,
                          &TF_FramePaletizar::btnEnderecarPalletClick);
    norva::connectGuarded(btnEtiquetaPallet, &QPushButton::clicked, this,
                          [this] { paletizacao.EtiquetaPalletAtual(); });
    // Set before the first AtualizaBotoes, which is called by hand because no list has been opened
    // yet. Until one is, the three flags keep their default of false and the buttons stay
    // disabled.
    paletizacao.botoesAlterados = [this] { AtualizaBotoes(); };
    AtualizaBotoes();
    retranslateUi();
}

void TF_FramePaletizar::AtualizaBotoes() {
    const BotoesPaletizacao& b = paletizacao.botoes();
    btnEncerrarPallet->setEnabled(b.encerrar);
    btnEnderecarPallet->setEnabled(b.enderecar);
    btnEtiquetaPallet->setEnabled(b.etiqueta);
}

// The signal goes out only when a pallet was really closed. If the operator answers no, the result
// is false and the host hears nothing.
void TF_FramePaletizar::btnEncerrarPalletClick() {
    if (paletizacao.EncerrarPalletAtual())
        emit palletEncerrado();
}

void TF_FramePaletizar::btnEnderecarPalletClick() {
    // The screen lives only as long as this call. Although the frame is its parent, the unique_ptr
    // deletes it first, which also takes it off the frame's children and avoids a second deletion.
    auto tela = std::make_unique<TF_EnderecamentoPallet>(this);
    norva::showModal(tela.get());
}

// The frame derives directly from QWidget, so it has to catch the language change itself. Qt sends
// this event when a translator is installed or removed, and the base class still receives it
// afterwards.
void TF_FramePaletizar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TF_FramePaletizar::retranslateUi() {
    GroupBox1->setTitle(tr("Paletização"));
    btnEncerrarPallet->setText(tr("F3 - Encerrar"));
    btnEnderecarPallet->setText(tr("F7 - Endereçar"));
    btnEtiquetaPallet->setText(tr("F8 - Etiqueta"));
    // The headings are translated, so the columns are set again with every language change. The
    // first entry of each must match a field of the pallet list, for example RESTANTE under the
    // heading "Restante".
    m_modelo->setColumns({{QStringLiteral("ID_PALLET"), tr("Pallet"), 60},
                          {QStringLiteral("CAPACIDADE"), tr("Cap."), 45},
                          {QStringLiteral("ETIQUETAS_PALLET"), tr("Qntd"), 45},
                          {QStringLiteral("RESTANTE"), tr("Restante"), 60},
                          {QStringLiteral("CAMARA"), tr("Câmara"), 140},
                          {QStringLiteral("ENDERECO"), tr("Endereço"), 160}});
}
