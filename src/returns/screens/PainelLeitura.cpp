#include "PainelLeitura.h"

#include "ControlesTela.h"
#include "platform/widgets/FieldControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

PainelLeitura::PainelLeitura(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelCodigoBarras"));
    auto* codigo = new QHBoxLayout(this);
    codigo->setContentsMargins(0, 0, 0, 0);
    m_rotulo = nomeado(new QLabel(this), QStringLiteral("lblCodBar"));
    EdtCodBar = nomeado(new norva::DBEdit(this), QStringLiteral("EdtCodBar"));
    semMenuDeContexto(EdtCodBar);
    chkEtiqPallet = nomeado(new QCheckBox(this), QStringLiteral("chkEtiqPallet"));
    codigo->addWidget(m_rotulo);
    codigo->addWidget(EdtCodBar, 1);
    codigo->addWidget(chkEtiqPallet);
}

void PainelLeitura::retranslateUi() {
    m_rotulo->setText(tr("CodBar"));
    chkEtiqPallet->setText(tr("Etiq. Pallet"));
}
