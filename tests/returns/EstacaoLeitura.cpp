// Another workstation reading codes on the reception of report item 1 of lot 1, in a process and
// a session of its own: `norva_test_reading_station CONNINFO CODE...`. Prints, per code, "ok" or
// the texts of the messages it showed, one line each. Without codes it prints "pronto" once its
// reception is open and reads them from its input, one a line, as they are scanned.
#include "TestDatabase.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"
#include "returns/reading/LeituraEtiqueta.h"
#include "returns/reception/ContextoRecepcao.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONNINFO [CODE...]\n", argv[0]);
        return 2;
    }
    PGconn* conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
        return 2;
    }
    norva::test::prepareHostSession(conn);
    norva::ScopedScriptedDialogs dialogs;
    norva::Database sessao(norva::kDataBase);
    sessao.adoptHandle(conn);
    ContextoRecepcao contexto;
    contexto.Carrega(1, 1, 1, QStringLiteral("DEMO"));
    RegistroItemDevolucao registro(contexto);
    LeituraEtiqueta leitura(contexto, registro);
    CamposLeitura campos;
    campos.item.formaEntrada = u'L';
    campos.item.sif = QStringLiteral("1234");
    campos.item.destino = 1;
    campos.item.almoxarifado = QStringLiteral("1");
    campos.codigoProduto = QStringLiteral("101");
    leitura.campos = [&campos] { return campos; };
    const auto le = [&](const QString& codigo) {
        dialogs.clear();
        try {
            leitura.ComDataPacket1Packet(codigo);
            std::printf("ok\n");
        } catch (const norva::Abort&) {
            std::printf("%s\n", qPrintable(dialogs.texts().join(u'\n')));
        } catch (const std::exception& e) {
            std::printf("%s\n", qPrintable(norva::messageOf(e)));
        }
        std::fflush(stdout);
    };
    for (int i = 2; i < argc; ++i)
        le(QString::fromUtf8(argv[i]));
    if (argc == 2) {
        std::printf("pronto\n");
        std::fflush(stdout);
        QTextStream entrada(stdin);
        for (QString codigo = entrada.readLine(); !codigo.isNull(); codigo = entrada.readLine())
            le(codigo);
    }
    sessao.releaseHandle();
    PQfinish(conn);
    return 0;
}
