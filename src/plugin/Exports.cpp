// The plug-in's only exported symbols. The host loads the library, calls DBSync once with its
// open connection, Ex_F_DevolucaoEntradaFisica as often as the user asks, and LibExit last.
#include "Library.h"
#include "platform/core/EventGuard.h"

#define NORVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The library's start-up block and its counterpart when the library is unloaded.
struct LoadedLibrary {
    LoadedLibrary() { Library::Startup(); }
    ~LoadedLibrary() { Library::Unload(); }
} loadedLibrary;

} // namespace

NORVA_EXPORT void DBSync(void* /*application*/, PGconn* database, void* /*screen*/) {
    Library::DBSync(database);
}

NORVA_EXPORT void Ex_F_DevolucaoEntradaFisica(void* /*application*/, bool modal) {
    Library::Ex_F_DevolucaoEntradaFisica(modal);
}

NORVA_EXPORT void LibExit() {
    Library::LibExit();
}
