/*
 * Starts the host program as a separate process and judges it from outside, by its exit code, its
 * standard error and the rows it writes. Each test creates a TestDatabase and calls runHost, which
 * blocks until the process ends. Queries made afterwards on the same TestDatabase therefore see
 * what the host left behind.
 */
#include "TestDatabase.h"

#include <QProcess>
#include <gtest/gtest.h>

using norva::test::TestDatabase;

namespace {

struct HostRun {
    int exitCode;
    QString errors;
};

// The offscreen platform lets the host run without a display. The built plug-in is added only when
// the caller names none, so a test can pass a path that does not load.
HostRun runHost(const QStringList& arguments) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(env);
    QStringList all = arguments;
    if (!all.contains(QStringLiteral("--plugin-file")))
        all << QStringLiteral("--plugin-file") << QStringLiteral(NORVA_PLUGIN_FILE);
    host.start(QStringLiteral(NORVA_HOST_FILE), all);
    host.waitForFinished(60000);
    // A crash becomes -1, which matches neither the 0 nor the 1 the tests expect.
    return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1,
            QString::fromUtf8(host.readAllStandardError())};
}

} // namespace

TEST(HostTest, OpensTheListOnTheDemoPlantAndLeavesNoHandOverRows) {
    TestDatabase db;
    const HostRun run =
        runHost({QStringLiteral("--db"), db.conninfo(QStringLiteral("norva")), QStringLiteral("--quit-after"),
                 QStringLiteral("1"), QStringLiteral("--password"), QStringLiteral("segredo")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from norva.norva_session_dados")),
              QStringLiteral("0"));
}

TEST(HostTest, BadInputEndsWithAClearMessageAndAnError) {
    TestDatabase db;
    // Names the postgres database instead of the prepared one, so the connection succeeds and the
    // failure comes from the session step.
    const QString plain = QStringLiteral("host=%1 dbname=postgres user=postgres").arg(TestDatabase::host());
    struct Case {
        QStringList arguments;
        QString expected;
    };
    const Case cases[] = {
        {{QStringLiteral("--db"), QStringLiteral("host=/nonexistent dbname=norva")},
         QStringLiteral("norva-host: cannot connect to the database:")},
        {{QStringLiteral("--db"), QStringLiteral("this is no connection string")},
         QStringLiteral("norva-host: cannot connect to the database:")},
        {{QStringLiteral("--db"), plain}, QStringLiteral("norva-host: cannot prepare the database session")},
        {{QStringLiteral("--bogus")}, QStringLiteral("norva-host: Unknown option 'bogus'.")},
        {{QStringLiteral("--db"), db.conninfo(QStringLiteral("norva")), QStringLiteral("--plugin-file"),
          QStringLiteral("/nonexistent.so")},
         QStringLiteral("norva-host: cannot load the plug-in /nonexistent.so")},
    };
    for (const Case& c : cases) {
        const HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(u' ').toStdString();
        // Only the start of the message is fixed, because the reason that follows can vary.
        EXPECT_TRUE(run.errors.contains(c.expected)) << run.errors.toStdString();
    }
}

// The server name the host hands over names the server only: the password travels in its own row.
TEST(HostTest, ServerNameHoldsHostPortAndDatabaseOnly) {
    TestDatabase db;
    PGconn* probe = db.connect();
    // PQport points into memory owned by the connection, so the text is copied before PQfinish
    // releases it.
    const QString port = QString::fromUtf8(PQport(probe));
    PQfinish(probe);
    // A plug-in that cannot be loaded leaves the hand-over rows where the host wrote them.
    const HostRun run = runHost({QStringLiteral("--db"),
                                 db.conninfo(QStringLiteral("norva")) + QStringLiteral(" password=segredo"),
                                 QStringLiteral("--plugin-file"), QStringLiteral("/nonexistent.so")});
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral(
                  "select c_value from norva.norva_session_dados where name = '*BDE*SERVER NAME'")),
              QStringLiteral("host='%1' port='%2' dbname='%3'").arg(TestDatabase::host(), port, db.name()));
    // string_agg joins the names of all matching rows, so a second row holding the password would
    // turn the result into a comma-separated list and fail the comparison.
    EXPECT_EQ(
        db.scalar(QStringLiteral(
            "select string_agg(name, ',') from norva.norva_session_dados where c_value like '%segredo%'")),
        QStringLiteral("*BDE*PASSWORD"));
}
