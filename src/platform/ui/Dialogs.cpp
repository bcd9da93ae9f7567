/*
 * Sends the message helpers to messageBox() with a translated caption and an icon, and picks the
 * Dialogs object that callers reach through instance(). ScriptedDialogs puts nothing on screen: it
 * records each request in shown and answers from queues, so code that asks the operator can run
 * unattended.
 */
#include "Dialogs.h"

#include "QtDialogs.h"

#include <QCoreApplication>

namespace norva {
namespace {
Dialogs* installed = nullptr;
} // namespace

Dialogs& Dialogs::instance() {
    static QtDialogs standard;
    return installed ? *installed : standard;
}

// The pointer is kept, not owned: the object must stay alive while installed, and nullptr brings
// the standard dialogs back.
void Dialogs::setInstance(Dialogs* dialogs) {
    installed = dialogs;
}

void Dialogs::warning(const QString& text) {
    messageBox(text, QCoreApplication::translate("Dialogs", "Aviso"), Icon::Warning, Ok, Ok);
}

void Dialogs::error(const QString& text) {
    messageBox(text, QCoreApplication::translate("Dialogs", "Erro"), Icon::Error, Ok, Ok);
}

void Dialogs::information(const QString& text) {
    messageBox(text, QCoreApplication::translate("Dialogs", "Informação"), Icon::Information, Ok, Ok);
}

Dialogs::Button Dialogs::question(const QString& text, Buttons buttons, Button defaultButton) {
    return messageBox(text, QCoreApplication::translate("Dialogs", "Confirmação"), Icon::Question, buttons,
                      defaultButton);
}

Dialogs::Button ScriptedDialogs::messageBox(const QString& text, const QString& caption, Icon icon,
                                            Buttons buttons, Button defaultButton) {
    shown.append({text, caption, icon, buttons});
    if (!answers.isEmpty())
        return answers.dequeue();
    // With no scripted answer left, the default button is returned, then Ok if offered, then the
    // offered button with the lowest bit.
    if (defaultButton != NoButton)
        return defaultButton;
    if (buttons.testFlag(Ok))
        return Ok;
    for (int bit = 1; bit <= NoToAll; bit <<= 1)
        if (buttons.testFlag(Button(bit)))
            return Button(bit);
    return Ok;
}

bool ScriptedDialogs::inputBox(const QString& caption, const QString& prompt, QString& value) {
    shown.append({prompt, caption, Icon::None, Ok | Cancel});
    // An empty queue acts as Cancel and leaves value untouched.
    if (inputs.isEmpty())
        return false;
    value = inputs.dequeue();
    return true;
}

QStringList ScriptedDialogs::texts() const {
    QStringList list;
    for (const ShownDialog& d : shown)
        list.append(d.text);
    return list;
}

} // namespace norva
