#pragma once

#include <QDialog>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The error form: every error that no step handled ends here. It asks the server for the user's
// words for the technical text, shows them, and lets the user copy both texts. Errors of the server's
// online accounting ("CTB_ONLINE") show the accounting inconsistencies instead.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;
    QPushButton* SpeedButton1;

    // The handler of errors that escaped an event: `mensagem` is the error's text. Errors raised while
    // one is shown are shown after it, in their order.
    void Translate(const QString& mensagem);

    // Puts the shown and the technical message on the clipboard, each under its heading.
    void Copiarinformaestcnicas1Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void exibe(const QString& mensagem);
    // The user message for a technical text; the technical text itself when the server cannot say.
    static QString MensagemUsuario(const QString& mensagemTecnica);

    QString sMensagemTecnica;
    QStringList m_pendentes;
    bool m_exibindo = false;
};

extern TF_Erro* F_Erro;

// Sends every error that no step handled to the error form, or to a plain error box while there is
// no form.
void routeUnhandledErrorsToErrorForm();
