/*
 * Shows message and input boxes over the active window and waits for the answer. `messageBox`
 * builds its buttons from one table giving each its Qt role and caption, and remembers which
 * widget stands for which button, so that the click can be turned back into the caller's value.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace norva {
namespace {

struct ButtonInfo {
    Dialogs::Button button;
    QMessageBox::ButtonRole role;
    // Untranslated text, looked up when a box is built; the context used there must match the one
    // in the table, "Dialogs".
    const char* caption;
};

// Captions as the plant's message boxes show them; translated through the active language.
const ButtonInfo kButtons[] = {
    {Dialogs::Ok, QMessageBox::AcceptRole, QT_TRANSLATE_NOOP("Dialogs", "OK")},
    {Dialogs::Yes, QMessageBox::YesRole, QT_TRANSLATE_NOOP("Dialogs", "&Sim")},
    {Dialogs::No, QMessageBox::NoRole, QT_TRANSLATE_NOOP("Dialogs", "&Não")},
    {Dialogs::Cancel, QMessageBox::RejectRole, QT_TRANSLATE_NOOP("Dialogs", "Cancelar")},
    {Dialogs::Abort, QMessageBox::RejectRole, QT_TRANSLATE_NOOP("Dialogs", "&Abortar")},
    {Dialogs::Retry, QMessageBox::AcceptRole, QT_TRANSLATE_NOOP("Dialogs", "&Repetir")},
    {Dialogs::Ignore, QMessageBox::AcceptRole, QT_TRANSLATE_NOOP("Dialogs", "&Ignorar")},
    {Dialogs::YesToAll, QMessageBox::YesRole, QT_TRANSLATE_NOOP("Dialogs", "Sim para &Todos")},
    {Dialogs::NoToAll, QMessageBox::NoRole, QT_TRANSLATE_NOOP("Dialogs", "Não para T&odos")},
};

QMessageBox::Icon iconOf(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Dialogs::Button QtDialogs::messageBox(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                                      Button defaultButton) {
    QMessageBox box(iconOf(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    QHash<QAbstractButton*, Button> pressed;
    QAbstractButton* escape = nullptr;
    for (const ButtonInfo& info : kButtons) {
        if (!buttons.testFlag(info.button))
            continue;
        QPushButton* b = box.addButton(QCoreApplication::translate("Dialogs", info.caption), info.role);
        pressed.insert(b, info.button);
        if (info.button == defaultButton)
            box.setDefaultButton(b);
        // Escape means Cancel when offered, otherwise No: Yes, No and Cancel give Cancel, while
        // Yes and No give No. A lone Ok is its own escape. Other sets, such as Abort, Retry and
        // Ignore, leave the choice to Qt.
        if (info.button == Cancel || (info.button == No && !buttons.testFlag(Cancel)) ||
            (info.button == Ok && buttons == Buttons(Ok)))
            escape = b;
    }
    if (escape)
        box.setEscapeButton(escape);
    box.exec();
    // A result matching none of the added buttons counts as Cancel if that was offered, otherwise
    // as No, even where No was not.
    return pressed.value(box.clickedButton(), buttons.testFlag(Cancel) ? Cancel : No);
}

bool QtDialogs::inputBox(const QString& caption, const QString& prompt, QString& value) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    // Cancelling leaves the caller's text as it was; accepting an empty answer empties it and
    // still returns true.
    if (ok)
        value = answer;
    return ok;
}

} // namespace norva
