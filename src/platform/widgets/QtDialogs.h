#pragma once

#include "platform/core/Dialogs.h"

namespace norva {

// Message boxes on screen, with the button captions of the active language.
class QtDialogs : public Dialogs {
public:
    Button messageBox(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                      Button defaultButton = NoButton) override;
    bool inputBox(const QString& caption, const QString& prompt, QString& value) override;
};

} // namespace norva
