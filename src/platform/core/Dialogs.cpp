/*
 * Finds the service that shows message and input boxes, and implements the two that answer without
 * an operator. The convenience calls fill in caption and icon and end in the virtual messageBox,
 * so the service found decides how a box appears. That lookup runs anew at each instance() call,
 * so a replacement counts from the next one.
 */
#include "Dialogs.h"

#include <QCoreApplication>
#include <cstdio>

namespace norva {
namespace {
Dialogs* installed = nullptr;
Dialogs* standard = nullptr;

// The answer of a box that nobody answers: the default button, else Ok, else the first one offered.
Dialogs::Button unattendedAnswer(Dialogs::Buttons buttons, Dialogs::Button defaultButton) {
    if (defaultButton != Dialogs::NoButton)
        return defaultButton;
    if (buttons.testFlag(Dialogs::Ok))
        return Dialogs::Ok;
    // Lowest bit first: Yes | No without a default is 0x4 | 0x8, so bits 1 and 2 miss and 4
    // answers Yes.
    for (int bit = 1; bit <= Dialogs::NoToAll; bit <<= 1)
        if (buttons.testFlag(Dialogs::Button(bit)))
            return Dialogs::Button(bit);
    return Dialogs::Ok;
}
} // namespace

Dialogs& Dialogs::instance() {
    static ConsoleDialogs console;
    if (installed)
        return *installed;
    return standard ? *standard : console;
}

void Dialogs::setStandard(Dialogs* dialogs) {
    standard = dialogs;
}

// A null pointer uncovers the standard service again, or the console one if none is set.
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
    // The queued answer is returned as it stands, without checking that the box offered that
    // button.
    if (!answers.isEmpty())
        return answers.dequeue();
    return unattendedAnswer(buttons, defaultButton);
}

bool ScriptedDialogs::inputBox(const QString& caption, const QString& prompt, QString& value) {
    shown.append({prompt, caption, Icon::None, Ok | Cancel});
    // The prompt is already recorded by now, and `value` keeps what the caller put in it.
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

Dialogs::Button ConsoleDialogs::messageBox(const QString& text, const QString& caption, Icon, Buttons buttons,
                                           Button defaultButton) {
    QString shown = text;
    // A bare carriage return would send a terminal back over the text already printed.
    shown.replace(u'\r', u'\n');
    std::fprintf(stderr, "%s%s\n", qPrintable(caption.isEmpty() ? QString() : caption + u' '),
                 qPrintable(shown));
    return unattendedAnswer(buttons, defaultButton);
}

bool ConsoleDialogs::inputBox(const QString&, const QString&, QString&) {
    return false;
}

} // namespace norva
