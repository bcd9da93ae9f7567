#pragma once

#include "ui/Dialogs.h"

// With scripted message boxes installed (tests) nobody sits at the screen: a form that would wait for
// the operator hands its text to them instead, so they record it and the run goes on.
inline norva::ScriptedDialogs* scriptedDialogs() {
    return dynamic_cast<norva::ScriptedDialogs*>(&norva::Dialogs::instance());
}
