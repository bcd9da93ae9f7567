#pragma once

#include <QChar>
#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;
namespace norva {
class DBEdit;
}

// The reception's options: the mode (label, scale, manual), palletizing with the pallet printer's
// port, the box label with its language and printer port, and the RFID antenna's connection.
class PainelOpcoes : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelOpcoes(QWidget* parent);

    void retranslateUi();
    // The mode checked: "L" label, "B" scale, "M" manual; label while none is.
    QChar formaEntrada() const;
    void marcaFormaEntrada(QChar modo);
    // Moves the focus to the radio button of `modo`.
    void focaFormaEntrada(QChar modo);
    // The label's language and port can be chosen only when a label is printed.
    void habilitaIdiomaEPorta(bool habilitado);
    // The pallet port list and its caption, shown while palletizing.
    void mostraPortaPallet(bool visivel);

    QButtonGroup* RG_FormaEntrada;
    QCheckBox* chkPaletizar;
    QComboBox* cbPortaPallet;
    QLabel* lblPortaPallet;
    QCheckBox* chkImprimirEtiqueta;
    norva::DBEdit* edtIdioma;
    QToolButton* btnIdioma;
    QLabel* lblIdioma;
    QComboBox* cbPortaImpressora;
    QLabel* lblSituacaoAntena; // empty while the antenna is connected

private:
    QList<QRadioButton*> m_modos;
    QLabel* m_rotuloIdioma;
    QLabel* m_rotuloPorta;
};
