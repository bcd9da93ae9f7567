#pragma once

#include "labels/MensagemOperador.h"

#include <QList>
#include <QString>
#include <functional>

namespace norva::test {

// The operator at the label steps' messages: while installed it is the message presenter, records
// each message and answers it, once `mayClose` (when given) allows it. Until then the message
// stays up, as the standard message box does, and the user-interface thread keeps serving events.
class OperatorAtMessages {
public:
    struct Message {
        QString text;
        int fontSize;
        bool errorSound;
    };

    OperatorAtMessages() = default;
    ~OperatorAtMessages();
    OperatorAtMessages(const OperatorAtMessages&) = delete;
    OperatorAtMessages& operator=(const OperatorAtMessages&) = delete;

    // Becomes the presenter; the one it replaces comes back when this ends.
    void install();

    QList<Message> messages;
    QStringList texts() const;
    // Checked while a message is up; the message stays up until it returns true.
    std::function<bool()> mayClose;

private:
    void present(const QString& text, int fontSize, bool errorSound);

    bool m_installed = false;
    TApresentadorMensagem m_previous;
};

} // namespace norva::test
