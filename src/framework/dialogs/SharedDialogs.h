#pragma once

class QObject;

// The dialogs every screen shares for the life of the library: the four search dialogs and the
// error form, created hidden in this order and freed in the same order. The list screens' filter
// dialog is registered here too.
void CriaDialogosCompartilhados(QObject* owner);
// Clears each global reference first, then frees the dialog.
void LiberaDialogosCompartilhados();
