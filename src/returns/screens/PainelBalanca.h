#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TNumEdit;

// The scale's read-outs (gross, tare, net), the tare entry, the confirm button, the waiting and
// silence lines, automatic weighing and the hook rack with its piece count.
class PainelBalanca : public QWidget {
    Q_OBJECT
public:
    explicit PainelBalanca(QWidget* parent);

    void retranslateUi();
    void mostraPeso(double bruto, double tara, double liquido);
    void mostraTara(double tara);
    // No weight on show: the scale's last one would pass for the load's.
    void apagaPeso();
    // The piece count follows the hook rack's check box.
    void habilitaGancheira(bool habilitada);

    QLabel* lblPesoBruto;
    QLabel* lblTara;
    QLabel* lblLiquido;
    TNumEdit* edtTara;
    QToolButton* B_Pesagem;
    QLabel* lblAguardandoPesagem;
    QLabel* lblSituacaoBalanca; // a silent or lost scale
    QCheckBox* chkPesagemAutomatica;
    QCheckBox* chkGancheira;
    QSpinBox* spnGancheira;

private:
    QLabel* m_tituloBruto;
    QLabel* m_tituloTara;
    QLabel* m_tituloLiquido;
};
