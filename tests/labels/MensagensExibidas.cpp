/*
 * Plays the operator by taking the presenter's place: instala swaps it in and keeps the one it
 * replaces, apresenta holds each message until it may close and then records it, and the
 * destructor puts the old presenter back.
 */
#include "MensagensExibidas.h"

#include <QCoreApplication>
#include <QThread>

namespace norva::test {

MensagensExibidas::~MensagensExibidas() {
    // An object that was never installed holds no earlier presenter and must not replace the
    // current one.
    if (m_instalado)
        DefineApresentadorMensagem(std::move(m_anterior));
}

void MensagensExibidas::instala() {
    m_anterior = DefineApresentadorMensagem([this](const QString& texto, int tamanhoFonte, bool somErro) {
        apresenta(texto, tamanhoFonte, somErro);
    });
    m_instalado = true;
}

QStringList MensagensExibidas::textos() const {
    QStringList lista;
    for (const Mensagem& m : mensagens)
        lista.append(m.texto);
    return lista;
}

void MensagensExibidas::apresenta(const QString& texto, int tamanhoFonte, bool somErro) {
    while (podeFechar && !podeFechar()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    mensagens.append({texto, tamanhoFonte, somErro});
}

} // namespace norva::test
