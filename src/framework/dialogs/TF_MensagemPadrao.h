#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Mensagem": a large, always-on-top message box with an optional error sound, used by the background
// label generator (through its hand-over to the user-interface thread).
class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);

    QLabel* lblMsg;
    QPushButton* btnOk;
    QPushButton* btnSim;
    QPushButton* btnNao;
    // The error sound: "Erro.wav" in the installation's sound folder.
    QString PlayerErro;
    // Play the error sound when the dialog is shown.
    bool DisparaSomErro = false;

    // What the last showing sounded.
    enum class Som { Nenhum, Arquivo, Bipe };
    Som UltimoSom = Som::Nenhum;

    // The error sound, or the default beep when its file is missing.
    void TocaSomErro();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};

// Shows `texto` (without surrounding blanks) in a TF_MensagemPadrao with the given font size and waits
// for "Ok"; the dialog is released afterwards in every case.
void MostraMensagemPadrao(const QString& texto, int tamanhoFonte, bool tocaSom);
