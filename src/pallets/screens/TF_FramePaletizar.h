#pragma once

#include "pallets/Paletizacao.h"

#include <QWidget>

class QGroupBox;
class QPushButton;
namespace norva {
class DBGrid;
class DatasetModel;
} // namespace norva

// The palletizing frame a screen embeds: the pallets of one product of a lot with capacity, count,
// remaining boxes, chamber and address, and the buttons to close a pallet, address pallets and print
// a pallet label. Its rules are `paletizacao`, which the host calls (PrepararFrame, AtualizaGridPallet,
// RetornaPallet, EncerraPalletCompleto...); the host handles F3, F7 and F8 by clicking the enabled
// buttons.
class TF_FramePaletizar : public QWidget {
    Q_OBJECT
public:
    explicit TF_FramePaletizar(QWidget* parent = nullptr);

    TPaletizacao paletizacao;

    QGroupBox* GroupBox1;
    norva::DBGrid* cxGrid1;
    QPushButton* btnEncerrarPallet;
    QPushButton* btnEnderecarPallet;
    QPushButton* btnEtiquetaPallet;

Q_SIGNALS:
    // A pallet was closed by "F3 - Encerrar": the host refreshes the list.
    void palletEncerrado();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void AtualizaBotoes();
    void btnEncerrarPalletClick();
    void btnEnderecarPalletClick();

    norva::DatasetModel* m_modelo;
};
