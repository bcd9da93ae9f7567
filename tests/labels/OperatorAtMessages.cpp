/*
 * Records label messages in place of the real presenter, from install until the destructor hands
 * the role back.
 */
#include "OperatorAtMessages.h"

#include <QCoreApplication>
#include <QThread>

namespace norva::test {

OperatorAtMessages::~OperatorAtMessages() {
    if (m_installed)
        DefineApresentadorMensagem(std::move(m_previous));
}

void OperatorAtMessages::install() {
    m_previous = DefineApresentadorMensagem(
        [this](const QString& text, int fontSize, bool errorSound) { present(text, fontSize, errorSound); });
    m_installed = true;
}

QStringList OperatorAtMessages::texts() const {
    QStringList list;
    for (const Message& m : messages)
        list.append(m.text);
    return list;
}

void OperatorAtMessages::present(const QString& text, int fontSize, bool errorSound) {
    // The message joins the list only after this loop, so a test that looks while it is still up
    // does not find it in messages. Serving events here lets mayClose depend on work done in this
    // thread.
    while (mayClose && !mayClose()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    messages.append({text, fontSize, errorSound});
}

} // namespace norva::test
