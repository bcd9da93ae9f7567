#pragma once

#include "framework/forms/TF_DetailGrid5.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class TF_EntryGrid5;
class QToolButton;
namespace norva {
class DBDateEdit;
class DBEdit;
class DBGrid;
class Dataset;
class DatasetModel;
class FieldLink;
class Query;
} // namespace norva

// The header of one returns entry, the list's current row: occurrence report, driver, carrier and
// vehicle, and the report's items, from which the product reception opens.
class TF_DevolucaoEntradaFisicaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DevolucaoEntradaFisicaDetalhe(TF_EntryGrid5* lista);
    ~TF_DevolucaoEntradaFisicaDetalhe() override;

    QWidget* Panel1;
    norva::DBEdit* edtNumero;
    norva::DBDateEdit* cxDBDateEdit2;
    norva::DBEdit* DBEdit12;
    QToolButton* SpeedButton5;
    QLineEdit* txtDESC_BOLETIM_OCORRENCIA; // the report's order and whether it returns all of it
    norva::DBEdit* DBEdit1;
    QToolButton* SpeedButton1;
    norva::DBEdit* DBEdit3;
    QToolButton* SpeedButton3;
    norva::DBEdit* DBEdit4;
    QToolButton* SpeedButton4;
    norva::DBEdit* DBEdit5;
    QToolButton* SpeedButton7;
    norva::DBEdit* DBEdit6;
    QToolButton* b_modifica;

    norva::Query* Q_Boletim;
    norva::Dataset* Q_boletim_ocorrencia_dev_item;
    norva::DatasetModel* DS_boletim_ocorrencia_dev_item;
    norva::DBGrid* cxGrid1;

    void HabilitaCamposCabecalho();
    void FocaBoletim();

    // Leaving the fields (also run after a search brings a value back).
    void SaiBoletim();
    void SaiMotorista();
    void SaiTransportadora();
    void SaiVeiculo();
    // "Inclui Item": save the entry, then the weight-break rule before the product reception.
    void IncluiItem();

protected:
    void FormShow() override;
    void FormClose(bool& podeFechar) override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;
    void B_NovoClick() override;

private:
    void montaCampos(TF_EntryGrid5* lista);
    // The report's line of the current entry, built from its order and operation in the operator's
    // language, again when the row or the language changes.
    QLineEdit* descricaoBoletim(norva::Dataset* entradas);
    void montaGrade();
    void abreItensBoletim();
    void pesquisa(norva::DBEdit* campo, const QString& sql, int resultado, int campoInicial,
                  int operadorInicial, void (TF_DevolucaoEntradaFisicaDetalhe::*saida)());

    QList<QLabel*> m_rotulos;
    norva::FieldLink* m_descricaoBoletim = nullptr;
};

extern TF_DevolucaoEntradaFisicaDetalhe* F_DevolucaoEntradaFisicaDetalhe;
