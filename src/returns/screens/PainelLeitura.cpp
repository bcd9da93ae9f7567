/*
 * Catches the group separator before the barcode field sees the key and inserts it by hand, while
 * other keys go on to the field's normal handling.
 */
#include "PainelLeitura.h"

#include "ControlesTela.h"
#include "platform/widgets/FieldControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr QChar kSeparadorGrupo(0x1D);

// The key of the group separator: GS is Ctrl+] on a keyboard, as on a terminal.
bool separadorGrupo(const QKeyEvent& tecla) {
    // The keypad flag is dropped before the comparison, which wants Ctrl and nothing else:
    // Ctrl+Shift+] passes only if its text is already the separator.
    const Qt::KeyboardModifiers modificadores = tecla.modifiers() & ~Qt::KeypadModifier;
    return tecla.text() == kSeparadorGrupo ||
           (tecla.key() == Qt::Key_BracketRight && modificadores == Qt::ControlModifier);
}

} // namespace

PainelLeitura::PainelLeitura(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelCodigoBarras"));
    auto* codigo = new QHBoxLayout(this);
    codigo->setContentsMargins(0, 0, 0, 0);
    m_rotulo = nomeado(new QLabel(this), QStringLiteral("lblCodBar"));
    EdtCodBar = nomeado(new norva::DBEdit(this), QStringLiteral("EdtCodBar"));
    semMenuDeContexto(EdtCodBar);
    EdtCodBar->installEventFilter(this);
    chkEtiqPallet = nomeado(new QCheckBox(this), QStringLiteral("chkEtiqPallet"));
    codigo->addWidget(m_rotulo);
    codigo->addWidget(EdtCodBar, 1);
    codigo->addWidget(chkEtiqPallet);
}

void PainelLeitura::retranslateUi() {
    m_rotulo->setText(tr("CodBar"));
    chkEtiqPallet->setText(tr("Etiq. Pallet"));
}

bool PainelLeitura::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EdtCodBar && event->type() == QEvent::KeyPress && !EdtCodBar->isReadOnly() &&
        separadorGrupo(*static_cast<QKeyEvent*>(event))) {
        // Goes in at the cursor in place of any selection, as a typed character would; returning
        // true then stops the key, so that it is not handled a second time.
        EdtCodBar->insert(kSeparadorGrupo);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
