// A small stand-in for the plant's ERP host: opens its own database connection, leaves the
// connection parameters in the session hand-over table, loads the plug-in and calls its entries.
#include "HostOptions.h"
#include "HostSession.h"

#include <QApplication>
#include <QLibrary>
#include <QTextStream>
#include <QTimer>
#include <libpq-fe.h>

namespace {

using DBSyncEntry = void (*)(void*, PGconn*, void*);
using OpenEntry = void (*)(void*, bool);
using ExitEntry = void (*)();

// Returns the exit code for main to pass on, so a failed step can report and leave in one
// statement.
int fail(const QString& message) {
    QTextStream(stderr) << "norva-host: " << message << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norva-host"));
    HostOptions options;
    QString problem;
    if (!options.parse(QApplication::arguments(), problem))
        return fail(problem);

    // Lives until main returns, so on the normal path the connection the plug-in borrows outlasts
    // both LibExit and the unloading of the library.
    HostSession session;
    if (!session.connect(options.connectionString, problem))
        return fail(problem);
    if (!session.prepare(options.defaultCompany, problem))
        return fail(problem);
    if (!session.writeHandOver(options, problem))
        return fail(problem);

    QLibrary plugin(options.pluginPath);
    if (!plugin.load())
        return fail(
            QStringLiteral("cannot load the plug-in %1: %2").arg(options.pluginPath, plugin.errorString()));
    // The resolved addresses carry no type, so these casts must match the exported signatures
    // exactly; a mismatch would still compile and go wrong only at the call.
    auto dbSync = reinterpret_cast<DBSyncEntry>(plugin.resolve("DBSync"));
    auto open = reinterpret_cast<OpenEntry>(plugin.resolve("Ex_F_DevolucaoEntradaFisica"));
    auto libExit = reinterpret_cast<ExitEntry>(plugin.resolve("LibExit"));
    if (!dbSync || !open || !libExit)
        return fail(QStringLiteral("the plug-in %1 lacks one of its three entries").arg(options.pluginPath));

    // Armed before open because a modal run never reaches app.exec(), so the timer can then fire
    // only in an event loop running inside that call. Zero or a negative number sets no timer; 5
    // closes the windows after 5000 ms.
    if (options.quitAfterSeconds > 0)
        QTimer::singleShot(options.quitAfterSeconds * 1000, &app, [] { QApplication::closeAllWindows(); });
    dbSync(nullptr, session.handle(), nullptr);
    open(nullptr, options.modal);
    if (!options.modal)
        app.exec();
    // Has to come before unload, while the library's code is still mapped.
    libExit();
    plugin.unload();
    return 0;
}
