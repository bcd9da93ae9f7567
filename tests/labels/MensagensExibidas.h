#pragma once

#include <QList>
#include <QString>
#include <QTimer>
#include <functional>

namespace norva::test {

// Answers the standard message dialogs of the label generator as an operator would: records each
// one and presses "Ok", once `podeFechar` (when given) allows it.
class MensagensExibidas {
public:
    struct Mensagem {
        QString texto;
        int tamanhoFonte;
        bool somErro;
    };

    MensagensExibidas();

    QList<Mensagem> mensagens;
    QStringList textos() const;
    // Dialogs showing now, answered or not.
    static int abertas();
    // Checked while a dialog is open; the dialog stays open until it returns true.
    std::function<bool()> podeFechar;

private:
    void verifica();

    QTimer m_timer;
};

} // namespace norva::test
