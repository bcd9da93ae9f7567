#pragma once

#include "framework/forms/TF_Single_Form5.h"
#include "pallets/ConsultaPallet.h"

class QLabel;
class QToolButton;
class TNumEdit;
namespace norva {
class DBGrid;
class DatasetModel;
} // namespace norva

// "Consulta Pallet": where a pallet, or the pallets of a product, stand. A thin shell over
// ConsultaPallet.
class TF_ConsultaPallet : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaPallet(QWidget* parent = nullptr);

    ConsultaPallet consulta;
    TNumEdit* NumEdit1; // "Pallet"
    TNumEdit* NumEdit2; // "Produto"
    QToolButton* btnPesquisaPallet;
    QToolButton* btnPesquisaProduto;
    QLabel* Label3;
    norva::DBGrid* DBGrid1;

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void Atualiza();
    void SaiProduto();
    void PesquisaPallet();
    void PesquisaProduto();

    QLabel* m_rotuloPallet;
    QLabel* m_rotuloProduto;
    norva::DatasetModel* m_modelo;
};
