#pragma once

#include <libpq-fe.h>

class QObject;
class QWidget;

// The life of the objects every screen shares, behind the plug-in's three entry points.
// No error escapes DBSync, Ex_F_DevolucaoEntradaFisica or LibExit: it is shown in an error box before
// DBSync hooks the error form, and by the error form after it.
namespace Library {

// Runs once when the library is loaded: creates the shared dialogs and the session module.
void Startup();
// Adopts the host's connection and its hand-over parameters, hooks the error form, sets the language.
void DBSync(PGconn* handle);
// Opens the returns entry list; modal opens only when the server clock agrees with the workstation's.
void Ex_F_DevolucaoEntradaFisica(bool modal);
// Frees the shared objects in creation order; called again (the unload calls it too) it finds nothing
// left to free.
void LibExit();
// Frees what is left (screens opened non-modally) when the library is unloaded.
void Unload();

// Owner of every long-lived object of the library.
QObject* ApplicationObject();

} // namespace Library
