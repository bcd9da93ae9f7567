#pragma once

#include "devices/ParametrizacaoPeriferico.h"
#include "framework/forms/TF_Single_Form5.h"
#include "platform/database/Query.h"

class QComboBox;
class QLabel;
class QToolButton;

// The scale choice: the operator picks one of the workstation's scales; the dialog returns its
// parameters and the position of its connection, and makes it the workstation's default scale.
class TF_SelecionarBalanca : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_SelecionarBalanca(QWidget* parent = nullptr);

    // Lists the scales of the workstation and shows the one in use (or the default one).
    void setarParametros(int codigoEmpresa, const QString& nomeEstacao, int idParametroBalancaItem);

    bool balancaSelecionada() const { return bbalancaSelecionada; }
    int indiceBalancaSeleciona() const { return iindiceBalancaSeleciona; }
    const TParametrizacaoPeriferico& parametroPeriferico() const { return pparametroPeriferico; }

    QToolButton* spSelecionar;
    QToolButton* spCancelar;
    QLabel* lblBalanca;
    QComboBox* cmbBalanca;
    norva::Query qryBalanca;

protected:
    void retranslateUi() override;

private:
    void spSelecionarClick();
    void spCancelarClick();
    void cmbBalancaChange(int index);

    int icodigoEmpresa = 0;
    QString snomeEstacao;
    int iidParametroBalancaItem = 0;
    bool bbalancaSelecionada = false;
    int iindiceBalancaSeleciona = 0;
    TParametrizacaoPeriferico pparametroPeriferico;
};
