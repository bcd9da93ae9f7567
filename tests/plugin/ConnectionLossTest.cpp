#include "HostFixture.h"
#include "platform/database/Dataset.h"
#include "platform/widgets/DBGrid.h"
#include "plugin/Library.h"
#include "returns/screens/TF_DevolucaoEntradaFisica.h"
#include "session/SharedRoutines.h"

#include <QAction>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <unistd.h>

using norva::test::execOn;
using norva::test::handOverTestDatabase;
using norva::test::TestDatabase;

namespace {

// The test cluster as scripts/test runs it (its data folder exported, its socket the tests' host),
// owned by postgres.
void pgCtl(const QStringList& arguments) {
    const QString data = qEnvironmentVariable("NORVA_TEST_PGDATA");
    ASSERT_FALSE(data.isEmpty()) << "NORVA_TEST_PGDATA is not set: run the tests through scripts/test";
    const QString pgCtlPath = QStringLiteral("/usr/lib/postgresql/15/bin/pg_ctl");
    const QStringList command = QStringList{QStringLiteral("-D"), data, QStringLiteral("-w")} + arguments;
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

// "fast" ends every session with a message to its client; "immediate" kills them without one.
void stopServer(const char* mode) {
    pgCtl({QStringLiteral("-m"), QLatin1String(mode), QStringLiteral("stop")});
}

void startServer() {
    const QString data = qEnvironmentVariable("NORVA_TEST_PGDATA");
    pgCtl({QStringLiteral("-l"), data + QStringLiteral("/../server.log"), QStringLiteral("-o"),
           QStringLiteral("-c listen_addresses='' -k %1 -c fsync=off").arg(TestDatabase::host()),
           QStringLiteral("start")});
}

} // namespace

// The station outlives a restart of the database server: while it is away the operator reads a
// clear message in the screen language, and the first action after it is back works on a session
// prepared again (role, formats, company), without restarting the host.
class ConnectionLossTest : public HostFixture {
protected:
    // The returns list in Spanish, its rows read once.
    void openList() {
        handOverTestDatabase(host);
        execOn(host, QStringLiteral("insert into norva.norva_session (name, c_value, n_value) "
                                    "values ('*BDE*LANGUAGE', '2', 9)"));
        Library::DBSync(host);
        Library::Ex_F_DevolucaoEntradaFisica(false);
        ASSERT_NE(F_DevolucaoEntradaFisica, nullptr);
        search = F_DevolucaoEntradaFisica->Localiza1;
        search->trigger();
        rows = F_DevolucaoEntradaFisica->MainTable->recordCount();
        ASSERT_GT(rows, 0);
        ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();
    }
    // A click on the title of the list's column `column`, where the operator clicks.
    void clickTitle(int column) {
        QHeaderView* header = F_DevolucaoEntradaFisica->cxGrid1->view()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    }

    const QString lost = QStringLiteral(
        "Se perdió la conexión con la base de datos. Compruebe la red y el servidor e intente de nuevo.");
    QAction* search = nullptr;
    int rows = 0;
};

TEST_F(ConnectionLossTest, TheFirstActionAfterTheServerIsBackWorks) {
    openList();
    const struct {
        const char* mode;
        bool actionWhileAway;
    } cases[] = {{"fast", true}, {"fast", false}, {"immediate", true}, {"immediate", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.actionWhileAway ? ", searched while away" : ""));
        stopServer(c.mode);
        if (c.actionWhileAway) {
            search->trigger();
            EXPECT_EQ(dialogs.texts(), QStringList{lost});
            dialogs.clear();
            search->trigger(); // still away: the attempt to reconnect fails with the same words
            EXPECT_EQ(dialogs.texts(), QStringList{lost});
            dialogs.clear();
        }
        startServer();
        search->trigger();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();
        dialogs.clear();
        EXPECT_EQ(F_DevolucaoEntradaFisica->MainTable->recordCount(), rows);
        EXPECT_EQ(RetornaEmpresa(), QVariant(1));
        norva::Query session;
        session.setSql(QStringLiteral("select current_user u, current_setting('datestyle') d"));
        session.open();
        EXPECT_EQ(session.asString(QStringLiteral("u")), QStringLiteral("norva_user"));
        EXPECT_EQ(session.asString(QStringLiteral("d")), QStringLiteral("ISO, DMY"));
    }
}

// A title click that cannot reach the server leaves the list's statement as it was; while the list
// holds no rows there is nothing to sort by, and once it is read again the titles sort it.
TEST_F(ConnectionLossTest, ATitleClickWhileTheServerIsAwayLeavesTheStatementAsItWas) {
    openList();
    norva::Dataset& list = *F_DevolucaoEntradaFisica->MainTable;
    const QStringList statement = list.sql();
    stopServer("fast");
    clickTitle(0);
    EXPECT_EQ(dialogs.texts(), QStringList{lost});
    dialogs.clear();
    EXPECT_EQ(list.sql(), statement);
    clickTitle(0);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(list.sql(), statement);

    startServer();
    clickTitle(0);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(list.sql(), statement);
    search->trigger();
    EXPECT_EQ(list.recordCount(), rows);
    clickTitle(0);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(list.sql().last(),
              QStringLiteral("ORDER BY \"%1\" ASC")
                  .arg(list.serverFieldName(F_DevolucaoEntradaFisica->cxGrid1->model()->fieldOf(0))));
    EXPECT_EQ(list.recordCount(), rows);
}
