/*
 * Lays out the reception's options and gives the screen small calls to read and change them. The
 * three mode buttons share one button group whose ids are the mode letters themselves, so reading,
 * checking and focusing a mode are plain conversions between id and character, with no table in
 * between. Captions come from retranslateUi, not from the constructor, and the caller decides when
 * the dependent controls are enabled or hidden.
 */
#include "PainelOpcoes.h"

#include "ControlesTela.h"
#include "platform/widgets/FieldControls.h"
#include "returns/reception/CamposRecepcao.h"
#include "returns/reception/ModoRecepcao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// Both printer-port lists offer the same ports, in this order.
const QStringList kPortasImpressora = {
    QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
    QStringLiteral("LPT3"), QStringLiteral("COM1"),  QStringLiteral("COM2"), QStringLiteral("COM3")};

} // namespace

PainelOpcoes::PainelOpcoes(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("GrupoEntradaFisica"));
    auto* opcoes = new QGridLayout(this);
    RG_FormaEntrada = new QButtonGroup(this);
    auto* modos = new QHBoxLayout();
    for (const auto& [nome, valor] :
         {std::pair{"rbEtiqueta", ModoRecepcao::Etiqueta}, std::pair{"rbBalanca", ModoRecepcao::Balanca},
          std::pair{"rbManual", ModoRecepcao::Manual}}) {
        auto* botao = nomeado(new QRadioButton(this), QLatin1String(nome));
        // The id is the character code of the mode: with the scale as "B" it is 66, and
        // formaEntrada turns 66 back into "B".
        RG_FormaEntrada->addButton(botao, valor);
        // retranslateUi gives the captions by position, so this list has to keep the order of the
        // loop: label, scale, manual.
        m_modos.append(botao);
        modos->addWidget(botao);
    }
    opcoes->addLayout(modos, 0, 0, 1, 4);
    chkPaletizar = nomeado(new QCheckBox(this), QStringLiteral("chkPaletizar"));
    lblPortaPallet = nomeado(new QLabel(this), QStringLiteral("lblPortaPallet"));
    cbPortaPallet = nomeado(new QComboBox(this), QStringLiteral("cbPortaPallet"));
    cbPortaPallet->addItems(kPortasImpressora);
    opcoes->addWidget(chkPaletizar, 1, 0);
    opcoes->addWidget(lblPortaPallet, 1, 1);
    opcoes->addWidget(cbPortaPallet, 1, 2);
    chkImprimirEtiqueta = nomeado(new QCheckBox(this), QStringLiteral("chkImprimirEtiqueta"));
    opcoes->addWidget(chkImprimirEtiqueta, 2, 0);
    m_rotuloIdioma = nomeado(new QLabel(this), QStringLiteral("lblIdiomaRotulo"));
    edtIdioma = nomeado(new norva::DBEdit(this), QStringLiteral("edtIdioma"));
    // Lets in digits only; the empty text also matches, and retranslateUi takes it as no language
    // typed.
    edtIdioma->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtIdioma));
    edtIdioma->setMaximumWidth(60);
    btnIdioma = botaoBusca(QStringLiteral("btnIdioma"), this);
    lblIdioma = nomeado(new QLabel(this), QStringLiteral("lblIdioma"));
    auto* idioma = new QHBoxLayout();
    idioma->addWidget(m_rotuloIdioma);
    idioma->addWidget(edtIdioma);
    idioma->addWidget(btnIdioma);
    idioma->addWidget(lblIdioma, 1);
    opcoes->addLayout(idioma, 3, 0, 1, 4);
    m_rotuloPorta = nomeado(new QLabel(this), QStringLiteral("lblPortaImpressora"));
    cbPortaImpressora = nomeado(new QComboBox(this), QStringLiteral("cbPortaImpressora"));
    cbPortaImpressora->addItems(kPortasImpressora);
    opcoes->addWidget(m_rotuloPorta, 4, 0);
    opcoes->addWidget(cbPortaImpressora, 4, 1);
    lblSituacaoAntena = nomeado(new QLabel(this), QStringLiteral("lblSituacaoAntena"));
    lblSituacaoAntena->setWordWrap(true);
    opcoes->addWidget(lblSituacaoAntena, 5, 0, 1, 4);
    // The empty row below the last one takes the spare height, which keeps the options together at
    // the top.
    opcoes->setRowStretch(6, 1);
}

void PainelOpcoes::retranslateUi() {
    setTitle(tr("Devolução - Entrada Física"));
    m_modos[0]->setText(tr("Etiqueta"));
    m_modos[1]->setText(tr("Balança"));
    m_modos[2]->setText(tr("Manual"));
    chkPaletizar->setText(tr("Paletizar"));
    lblPortaPallet->setText(tr("Porta Impressora"));
    chkImprimirEtiqueta->setText(tr("Imprimir Etiqueta"));
    m_rotuloIdioma->setText(tr("Idioma"));
    m_rotuloPorta->setText(tr("Porta Impressora"));
    // No language typed: its description in the screen's language.
    if (edtIdioma->text().trimmed().isEmpty())
        lblIdioma->setText(DescricaoIdioma(QString()));
}

// checkedId gives -1 while no button is checked, and that case falls back to the label mode.
QChar PainelOpcoes::formaEntrada() const {
    const int id = RG_FormaEntrada->checkedId();
    return id < 0 ? QChar(ModoRecepcao::Etiqueta) : QChar(char16_t(id));
}

// The mode has to be one of the three ids added in the constructor, since button() gives null for
// any other. Checking one button unchecks the previous one, as the group is exclusive.
void PainelOpcoes::marcaFormaEntrada(QChar modo) {
    RG_FormaEntrada->button(modo.unicode())->setChecked(true);
}

void PainelOpcoes::focaFormaEntrada(QChar modo) {
    RG_FormaEntrada->button(modo.unicode())->setFocus();
}

// The captions beside the fields keep their state; the casts only give the list a single element
// type.
void PainelOpcoes::habilitaIdiomaEPorta(bool habilitado) {
    for (QWidget* w : {static_cast<QWidget*>(edtIdioma), static_cast<QWidget*>(btnIdioma),
                       static_cast<QWidget*>(lblIdioma), static_cast<QWidget*>(cbPortaImpressora)})
        w->setEnabled(habilitado);
}

void PainelOpcoes::mostraPortaPallet(bool visivel) {
    cbPortaPallet->setVisible(visivel);
    lblPortaPallet->setVisible(visivel);
}
