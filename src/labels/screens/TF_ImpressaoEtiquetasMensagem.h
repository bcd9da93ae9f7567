#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The large operator message of the pallet stations: one centred message in big dark-red letters,
// up to three answers, and the error sound each time it is shown. The host fills `Label1` (and
// `Panel1`'s own text), chooses the visible buttons, shows it modally and reads `resultado`.
class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);

    QLabel* Panel1;
    QLabel* Label1;
    QPushButton* SpeedButton1; // "&OK"
    QPushButton* SpeedButton2; // "&Sim"
    QPushButton* SpeedButton3; // "&Não"
    QMenu* PopupMenu1;
    QAction* Nao1; // hidden item on Esc: "Não"
    // The error sound: "Erro.wav" in the installation's sound folder unless the host changes it.
    QString PlayerErro;

    // The answer: 6 "Sim", 7 "Não" (or Esc), 1 "OK".
    qint32 resultado = 0;
    // The host's pallet-building state, kept here while the message is up.
    bool montagem_pallet = false;

    // What the last showing sounded.
    enum class Som { Nenhum, Arquivo, Bipe };
    Som UltimoSom = Som::Nenhum;

    // Esc answers "Não".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void TiraFoco();
};
