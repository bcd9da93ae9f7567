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

protected:
    // "CodBar" keeps the GS1 group separator a keyboard-type scanner types (Ctrl+] or the character
    // itself), which a line edit drops as a control character.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_rotulo;
};
