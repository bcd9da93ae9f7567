#include "HostFixture.h"
#include "platform/database/Dataset.h"
#include "plugin/Library.h"
#include "returns/screens/TF_DevolucaoEntradaFisica.h"
#include "session/SharedRoutines.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <unistd.h>

using norva::test::execOn;
using norva::test::handOverTestDatabase;
using norva::test::TestDatabase;

namespace {

// The test cluster as scripts/test runs it: DIR/data, its socket in DIR/socket, owned by postgres.
void pgCtl(const QStringList& arguments) {
    const QString dir = QFileInfo(TestDatabase::host()).absolutePath();
    const QString pgCtlPath = QStringLiteral("/usr/lib/postgresql/15/bin/pg_ctl");
    QStringList command =
        QStringList{QStringLiteral("-D"), dir + QStringLiteral("/data"), QStringLiteral("-w")} + arguments;
    QProcess process;
    if (getuid() == 0)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                             QStringLiteral("--"), pgCtlPath} +
                                                     command);
    else
        process.start(pgCtlPath, command);
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

void stopServer() {
    pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
}

void startServer() {
    const QString dir = QFileInfo(TestDatabase::host()).absolutePath();
    pgCtl({QStringLiteral("-l"), dir + QStringLiteral("/server.log"), QStringLiteral("-o"),
           QStringLiteral("-c listen_addresses='' -k %1 -c fsync=off").arg(TestDatabase::host()),
           QStringLiteral("start")});
}

} // namespace

// The station outlives a restart of the database server: while it is away the operator reads a
// clear message in the screen language, and the next action after it is back works on a session
// prepared again (role, formats, company), without restarting the host.
class ConnectionLossTest : public HostFixture {};

TEST_F(ConnectionLossTest, TheListScreenSurvivesAServerRestart) {
    handOverTestDatabase(host);
    execOn(host, QStringLiteral("insert into norva.norva_session (name, c_value, n_value) "
                                "values ('*BDE*LANGUAGE', '2', 9)"));
    Library::DBSync(host);
    Library::Ex_F_DevolucaoEntradaFisica(false);
    ASSERT_NE(F_DevolucaoEntradaFisica, nullptr);
    QAction* search = F_DevolucaoEntradaFisica->Localiza1;
    search->trigger();
    const int rows = F_DevolucaoEntradaFisica->MainTable->recordCount();
    ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();

    const QString lost = QStringLiteral(
        "Se perdió la conexión con la base de datos. Compruebe la red y el servidor e intente de nuevo.");
    stopServer();
    search->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{lost});
    dialogs.clear();
    search->trigger(); // still away: the attempt to reconnect fails with the same words
    EXPECT_EQ(dialogs.texts(), QStringList{lost});
    dialogs.clear();

    startServer();
    search->trigger();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(F_DevolucaoEntradaFisica->MainTable->recordCount(), rows);
    EXPECT_EQ(RetornaEmpresa(), QVariant(1));
    norva::Query session;
    session.setSql(QStringLiteral("select current_user u, current_setting('datestyle') d"));
    session.open();
    EXPECT_EQ(session.asString(QStringLiteral("u")), QStringLiteral("norva_user"));
    EXPECT_EQ(session.asString(QStringLiteral("d")), QStringLiteral("ISO, DMY"));
}
