#pragma once

#include "framework/forms/TF_EntryGrid5.h"

class QCheckBox;
class QComboBox;
class TF_DevolucaoEntradaFisicaDetalhe;
namespace norva {
class DBDateEdit;
}

// The list of returns physical entries of one company, by state and period, from which entries are
// created, edited, viewed, deleted, closed and reopened.
class TF_DevolucaoEntradaFisica : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_DevolucaoEntradaFisica(QWidget* parent = nullptr);
    ~TF_DevolucaoEntradaFisica() override;

    // Stock-control version of the installation, read at every showing.
    int VERSAO_CONTROLE_ESTOQUE = 0;
    // Companies; its current row is the company chosen in the combo.
    norva::Dataset* Q_Empresa;
    TF_DevolucaoEntradaFisicaDetalhe* F_DevolucaoEntradaFisicaDetalhe;

    QComboBox* cbEmpresa;
    QCheckBox* cbAbertos;
    QCheckBox* cbEncerrados;
    QCheckBox* cbFinalizado;
    QCheckBox* cbPeriodo;
    norva::DBDateEdit* dedtDataInicial;
    norva::DBDateEdit* dedtDataFinal;
    norva::DBGrid* cxGrid1 = nullptr;
    QToolButton* B_Encerrar;
    QAction* Localiza1;
    QAction* Encerrar1;

    void Localiza();

protected:
    void FormShow() override;
    void retranslateUi() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;

private:
    void montaFiltros();
    void montaGrade();
    void aposRolar();
    void encerraOuDesfaz();
    void cbPeriodoClick();
    void selecionaEmpresa(const QVariant& codigo);
};

extern TF_DevolucaoEntradaFisica* F_DevolucaoEntradaFisica;
