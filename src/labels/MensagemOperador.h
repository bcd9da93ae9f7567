#pragma once

#include <QString>
#include <functional>

// How an operator message of the label steps reaches the operator: a big message with a font size
// and, for problems, the error sound. The plug-in installs the standard message box when it starts;
// the label steps themselves know no window.
using TApresentadorMensagem = std::function<void(const QString& texto, int tamanhoFonte, bool somErro)>;

// Installs `apresentador` (nothing: messages go to the log only) and returns the one it replaces.
TApresentadorMensagem DefineApresentadorMensagem(TApresentadorMensagem apresentador);

// Shows the message through the installed presenter and returns when the operator has seen it.
// Runs on the user-interface thread.
void ApresentaMensagem(const QString& texto, int tamanhoFonte, bool somErro);
