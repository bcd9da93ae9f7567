#pragma once

#include "framework/forms/TF_Single_Form5.h"

class QComboBox;
class QGroupBox;
class QToolButton;

// The printer port of the graphics upload: the user picks one of the usual names or types any
// other, and the choice is kept in ".\PORT.INI" between runs.
class TF_PortaImpressao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);

    QToolButton* b_OK;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox1;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void b_OKClick();
};
