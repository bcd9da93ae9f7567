#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
namespace norva {
class DBEdit;
}

// The label reading's line: the "CodBar" field a keyboard-type scanner types into, and "Etiq. Pallet"
// for a pallet label.
class PainelLeitura : public QWidget {
    Q_OBJECT
public:
    explicit PainelLeitura(QWidget* parent);

    void retranslateUi();

    norva::DBEdit* EdtCodBar;
    QCheckBox* chkEtiqPallet;

private:
    QLabel* m_rotulo;
};
