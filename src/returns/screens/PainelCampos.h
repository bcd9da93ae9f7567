#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;
class TNumEdit;
namespace norva {
class DBDateEdit;
class DBEdit;
class DBLookupCombo;
class Dataset;
} // namespace norva

// The reception's entry fields, row by row beside the report item's values: product, SIF, reason,
// destination, weight and quantity (totals and entries), box number, production, slaughter and
// validity dates, warehouse.
class PainelCampos : public QWidget {
    Q_OBJECT
public:
    // `itemBoletim` is the header's report item row; `destinos` the destinations the drop-down offers.
    PainelCampos(norva::Dataset* itemBoletim, norva::Dataset* destinos, QWidget* parent);

    void retranslateUi();
    // Rows of dates the plant does not use disappear; the warehouse row below them moves up.
    void mostraDatas(bool dataAbate, bool dataValidade);

    norva::DBEdit* EdtProduto;
    QToolButton* btnProduto;
    norva::DBEdit* Edit2; // SIF
    norva::DBEdit* Edit3; // return reason
    QToolButton* btnMotivo;
    QLabel* lblMotivo;
    norva::DBLookupCombo* DBLookupComboBox1;
    TNumEdit* NumEdit2;   // total weight
    TNumEdit* NumEdit4;   // weight entry
    TNumEdit* NumEdit3;   // total quantity
    TNumEdit* NumEdit5;   // quantity entry
    norva::DBEdit* Edit1; // box number
    norva::DBDateEdit* cxDateEdit1;
    norva::DBDateEdit* edtDataAbate;
    norva::DBDateEdit* edtDataValidade;
    norva::DBEdit* edtAlmoxarifado;
    QToolButton* btnAlmoxarifado;
    QLabel* lblAlmoxarifado;
    QLabel* lblRotuloAlmoxarifado;

private:
    void montaValoresBoletim(norva::Dataset* itemBoletim);
    void montaEntradas(norva::Dataset* destinos);

    QList<QLabel*> m_rotulos;
    QList<QWidget*> m_linhaDataAbate;
    QList<QWidget*> m_linhaDataValidade;
};
