#pragma once

#include "labels/MensagemOperador.h"

#include <QList>
#include <QString>
#include <functional>

namespace norva::test {

// The operator at the label steps' messages: while installed it is the message presenter, records
// each message and answers it, once `podeFechar` (when given) allows it. Until then the message
// stays up, as the standard message box does, and the user-interface thread keeps serving events.
class MensagensExibidas {
public:
    struct Mensagem {
        QString texto;
        int tamanhoFonte;
        bool somErro;
    };

    MensagensExibidas() = default;
    ~MensagensExibidas();
    MensagensExibidas(const MensagensExibidas&) = delete;
    MensagensExibidas& operator=(const MensagensExibidas&) = delete;

    // Becomes the presenter; the one it replaces comes back when this ends.
    void instala();

    QList<Mensagem> mensagens;
    QStringList textos() const;
    // Checked while a message is up; the message stays up until it returns true.
    std::function<bool()> podeFechar;

private:
    void apresenta(const QString& texto, int tamanhoFonte, bool somErro);

    bool m_instalado = false;
    TApresentadorMensagem m_anterior;
};

} // namespace norva::test
