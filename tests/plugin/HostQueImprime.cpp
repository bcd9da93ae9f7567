// A host whose operator printed a label in the session, and which then leaves as the plant's host
// does: LibExit, then the plug-in unloaded, its static objects destroyed with it.
// Arguments: the connection string, the label printer's port (a file) and the plug-in to load.
#include "TestDatabase.h"

#include <QApplication>
#include <QLibrary>
#include <QTextStream>
#include <libpq-fe.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList argumentos = QApplication::arguments();
    PGconn* host = PQconnectdb(argumentos.value(1).toUtf8().constData());
    if (PQstatus(host) != CONNECTION_OK)
        return 2;
    norva::test::prepareHostSession(host);
    norva::test::handOverTestDatabase(host);
    QLibrary plugin(argumentos.value(3));
    if (!plugin.load())
        return 3;
    auto dbSync = reinterpret_cast<void (*)(void*, PGconn*, void*)>(plugin.resolve("DBSync"));
    auto imprime = reinterpret_cast<bool (*)(const char*)>(plugin.resolve("NorvaTesteImprime"));
    auto libExit = reinterpret_cast<void (*)()>(plugin.resolve("LibExit"));
    if (!dbSync || !imprime || !libExit)
        return 4;
    dbSync(nullptr, host, nullptr);
    if (!imprime(argumentos.value(2).toUtf8().constData()))
        return 5;
    libExit();
    if (!plugin.unload())
        return 6;
    PQfinish(host);
    QTextStream(stdout) << "saiu" << Qt::endl;
    return 0;
}
