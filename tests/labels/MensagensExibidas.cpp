#include "MensagensExibidas.h"

#include "framework/dialogs/TF_MensagemPadrao.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace norva::test {

MensagensExibidas::MensagensExibidas() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { verifica(); });
    m_timer.start();
}

QStringList MensagensExibidas::textos() const {
    QStringList lista;
    for (const Mensagem& m : mensagens)
        lista.append(m.texto);
    return lista;
}

int MensagensExibidas::abertas() {
    int total = 0;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (qobject_cast<TF_MensagemPadrao*>(janela) && janela->isVisible())
            ++total;
    return total;
}

void MensagensExibidas::verifica() {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* dialogo = qobject_cast<TF_MensagemPadrao*>(janela);
        if (!dialogo || !dialogo->isVisible() || dialogo->property("respondida").toBool())
            continue;
        // The dialog is answered from its own event loop, which starts only after it was shown: a
        // press while it is still being shown would be lost.
        if (!dialogo->property("vista").toBool()) {
            dialogo->setProperty("vista", true);
            continue;
        }
        if (podeFechar && !podeFechar())
            continue;
        dialogo->setProperty("respondida", true);
        mensagens.append(
            {dialogo->lblMsg->text(), dialogo->lblMsg->font().pointSize(), dialogo->DisparaSomErro});
        dialogo->btnOk->click();
    }
}

} // namespace norva::test
