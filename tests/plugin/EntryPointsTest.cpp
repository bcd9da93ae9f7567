#include "HostFixture.h"
#include "QtPrinters.h"
#include "TestDatabase.h"
#include "framework/dialogs/TF_Erro.h"
#include "framework/search/TF_PesquisaGlobal.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "framework/search/TF_PesquisaGlobal5Report.h"
#include "labels/MensagemOperador.h"
#include "platform/core/Dialogs.h"
#include "platform/database/DisplayFormat.h"
#include "plugin/Library.h"
#include "returns/screens/TF_DevolucaoEntradaFisica.h"
#include "session/DataModuleLibrary.h"
#include "session/SharedRoutines.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using norva::test::execOn;
using norva::test::TestDatabase;

class EntryPointsTest : public HostFixture {};

TEST_F(EntryPointsTest, HandOverRowsBecomeTheParameterListInOrderAndAreConsumed) {
    handOver(QStringLiteral("*BDE*PASSWORD"), QStringLiteral("segredo"), 2);
    handOver(QStringLiteral("*BDE*USER NAME"), QStringLiteral("norva"), 1);
    handOver(QStringLiteral("*BDE*DEFAULT *BDE*COMPANY"), QStringLiteral("12"), 3);
    handOver(QStringLiteral("OTHER"), QStringLiteral("kept"), 0);
    Library::DBSync(host);
    EXPECT_EQ(params(), (QStringList{QStringLiteral("USER NAME=norva"), QStringLiteral("PASSWORD=segredo"),
                                     QStringLiteral("DEFAULT COMPANY=12")}));
    EXPECT_EQ(DataModule_Library->Database1.handle(), host);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from norva.norva_session_dados")),
              QStringLiteral("1"));

    Library::DBSync(host); // nothing left to hand over
    EXPECT_TRUE(params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
}

TEST_F(EntryPointsTest, LanguageFromTheHandOverWithPortugueseAsDefault) {
    struct Case {
        const char* value;
        int expected;
    };
    for (const Case& c :
         {Case{"3", 3}, Case{"2", 2}, Case{"abc", 1}, Case{"", 1}, Case{"7", 1}, Case{"1", 1}}) {
        handOver(QStringLiteral("*BDE*LANGUAGE"), QString::fromLatin1(c.value), 1);
        Library::DBSync(host);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), c.expected) << c.value;
    }
}

// No error crosses the entry points: it is shown, and the library stays as the failing step left it.
TEST_F(EntryPointsTest, UnreadableHandOverTableIsShownAndKeepsTheParameterList) {
    const QStringList before = params();
    const QString outsiderRole = QStringLiteral("outsider_") + db.name();
    db.exec(QStringLiteral("create role %1 login").arg(outsiderRole));
    PGconn* outsider = db.connect(outsiderRole); // no rights on the plant's tables
    EXPECT_NO_THROW(Library::DBSync(outsider));
    EXPECT_EQ(params(), before);
    EXPECT_EQ(DataModule_Library->Database1.handle(), outsider); // adopted before the hand-over query
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("permission denied for schema norva")});
    Library::LibExit();
    PQfinish(outsider);
    db.exec(QStringLiteral("drop role %1").arg(outsiderRole));
}

TEST_F(EntryPointsTest, ErrorBeforeDBSyncIsShownInAnErrorBox) {
    DataModule_Library->Database1.setParams(
        {QStringLiteral("SERVER NAME=host=/nonexistent dbname=norva"), QStringLiteral("USER NAME=norva")});
    EXPECT_NO_THROW(Library::Ex_F_DevolucaoEntradaFisica(true));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].icon, norva::Dialogs::Icon::Error);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("/nonexistent")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(F_DevolucaoEntradaFisica, nullptr); // the screen is freed
}

// The connection is dropped and cannot be had back (the database takes no new ones).
TEST_F(EntryPointsTest, ModalOpeningOnALostConnectionIsShownAndFreesTheScreen) {
    Library::DBSync(host);
    PGconn* admin = PQconnectdb(QStringLiteral("host=%1 dbname=postgres user=postgres")
                                    .arg(TestDatabase::host())
                                    .toUtf8()
                                    .constData());
    execOn(admin, QStringLiteral("alter database %1 allow_connections false").arg(db.name()));
    execOn(admin, QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(host)));
    PQfinish(admin);
    EXPECT_NO_THROW(Library::Ex_F_DevolucaoEntradaFisica(true));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("A conexão com o banco de dados foi perdida. Verifique "
                                         "a rede e o servidor e tente novamente.")});
    EXPECT_EQ(F_DevolucaoEntradaFisica, nullptr);
}

// Rows of sessions that ended (a host that wrote its hand-over and never reached DBSync, key lists)
// go with the next DBSync of any session; a live session keeps its own.
TEST_F(EntryPointsTest, RowsOfEndedSessionsAreRemovedOnDBSync) {
    const auto leaveRows = [this](PGconn* session) {
        execOn(session, QStringLiteral("insert into norva.norva_session (name, c_value, n_value) "
                                       "values ('*BDE*PASSWORD', 'segredo', 1)"));
        execOn(session, QStringLiteral("insert into norva.clausula_in (chave, numero) values (1, 42)"));
    };
    const auto rowsOf = [this](int pid) {
        return db.scalar(
            QStringLiteral("select (select count(*) from norva.norva_session_dados where pid = %1)"
                           " + (select count(*) from norva.clausula_in_dados where pid = %1)")
                .arg(pid));
    };
    PGconn* ended = db.connect(QStringLiteral("norva"));
    PGconn* live = db.connect(QStringLiteral("norva"));
    leaveRows(ended);
    leaveRows(live);
    const int endedPid = PQbackendPID(ended);
    PQfinish(ended);
    for (int tries = 0; tries < 500 && db.scalar(QStringLiteral("select count(*) from pg_stat_activity "
                                                                "where pid = %1")
                                                     .arg(endedPid)) != QStringLiteral("0");
         ++tries)
        QThread::msleep(10);
    ASSERT_EQ(rowsOf(endedPid), QStringLiteral("2"));

    Library::DBSync(host);
    EXPECT_EQ(rowsOf(endedPid), QStringLiteral("0"));
    EXPECT_EQ(rowsOf(PQbackendPID(live)), QStringLiteral("2"));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();
    PQfinish(live);
}

// The library writes numbers and dates as the plant reads them without touching the host's own
// formatting, which belongs to the whole process.
TEST_F(EntryPointsTest, TheHostsLocaleIsLeftAlone) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Library::Unload();
    Library::Startup();
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    Library::DBSync(host);
    Library::Ex_F_DevolucaoEntradaFisica(false);
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1,234.5"));
    EXPECT_EQ(norva::FormatFloat(QStringLiteral(",0.000"), 1234.5), QStringLiteral("1.234,500"));
    EXPECT_EQ(norva::displayTextOf(QDate(2026, 2, 3)), QStringLiteral("03/02/2026"));
    QLocale::setDefault(before);
}

// The session waits for a connection as long as the installation says, when that is a positive number.
TEST_F(EntryPointsTest, ConnectTimeoutFromTheInstallationSettings) {
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("norva.ini"));
    qputenv("NORVA_SETTINGS", ini.toUtf8());
    struct Case {
        const char* line;
        int expected;
    };
    for (const Case& c : {Case{"connect_timeout=3", 3}, Case{"connect_timeout=abc", 10},
                          Case{"connect_timeout=-1", 10}, Case{"", 10}}) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[database]\n") + c.line + '\n');
        file.close();
        Library::Unload();
        Library::Startup();
        EXPECT_EQ(DataModule_Library->Database1.connectTimeout, std::chrono::seconds(c.expected)) << c.line;
    }
    qunsetenv("NORVA_SETTINGS");
}

// The module opens its own connection when a query needs one before DBSync, with its after-connect steps.
TEST_F(EntryPointsTest, OwnConnectionSetsTheDefaultCompany) {
    struct Case {
        QStringList extra;
        QVariant expected;
    };
    const Case cases[] = {
        {{QStringLiteral("DEFAULT COMPANY=12")}, QVariant(12)},
        {{}, QVariant(1)},
        {{QStringLiteral("DEFAULT COMPANY=doze")}, QVariant(1)},
    };
    for (const Case& c : cases) {
        norva::Database& session = DataModule_Library->Database1;
        session.releaseHandle();
        session.setParams(
            QStringList{QStringLiteral("SERVER NAME=") + db.conninfo(), QStringLiteral("USER NAME=norva")} +
            c.extra);
        EXPECT_EQ(RetornaEmpresa(), c.expected) << c.extra.join(u',').toStdString();
        EXPECT_TRUE(session.isOwnConnection());
    }
}

class ClockCheckTest : public EntryPointsTest {
protected:
    // Moves the server's clock, as the screens read it, by `minutes` from the workstation's.
    void shiftServerClock(int minutes) {
        const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60 + minutes;
        execOn(host, QStringLiteral("set time zone interval '%1%2:%3' hour to minute")
                         .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                         .arg(std::abs(offset) / 60, 2, 10, QChar(u'0'))
                         .arg(std::abs(offset) % 60, 2, 10, QChar(u'0')));
        Library::DBSync(host);
    }
    // Opens the list modally and reports whether it was on screen.
    bool openModal() {
        bool shown = false;
        QTimer closer; // dies with this call, so it never fires into a later test
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (F_DevolucaoEntradaFisica && F_DevolucaoEntradaFisica->isVisible()) {
                shown = true;
                F_DevolucaoEntradaFisica->close();
            }
        });
        closer.start(0);
        Library::Ex_F_DevolucaoEntradaFisica(true);
        return shown;
    }
};

TEST_F(ClockCheckTest, ModalOpeningWithinThreeHoursShowsTheScreen) {
    shiftServerClock(2 * 60 + 59);
    EXPECT_TRUE(openModal());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(F_DevolucaoEntradaFisica, nullptr); // freed after the modal showing
}

TEST_F(ClockCheckTest, ModalOpeningBeyondThreeHoursWarnsAndShowsNothing) {
    shiftServerClock(-(3 * 60 + 1));
    EXPECT_FALSE(openModal());
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});
}

TEST_F(ClockCheckTest, NonModalOpeningIgnoresTheClockAndSurvivesLibExit) {
    shiftServerClock(-10 * 60);
    Library::Ex_F_DevolucaoEntradaFisica(false);
    ASSERT_NE(F_DevolucaoEntradaFisica, nullptr);
    EXPECT_TRUE(F_DevolucaoEntradaFisica->isVisible());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(u'|').toStdString();
    Library::LibExit();
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK); // the host's connection is the host's to close
    QApplication::processEvents();
}

// Closes every modal window the plug-in opens, keeping its title, so a failing entry can be watched
// through the real library, whose message boxes are the real ones.
class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                titles.append(window->windowTitle());
                window->close();
            }
        });
        m_timer.start(20);
    }
    QStringList titles;

private:
    QTimer m_timer;
};

// The built plug-in, loaded as the host loads it, with its three exports.
struct BuiltPlugin {
    QLibrary library{QStringLiteral(NORVA_PLUGIN_FILE)};
    void (*dbSync)(void*, PGconn*, void*) = nullptr;
    void (*open)(void*, bool) = nullptr;
    void (*libExit)() = nullptr;

    bool load() {
        if (!library.load())
            return false;
        dbSync = reinterpret_cast<decltype(dbSync)>(library.resolve("DBSync"));
        open = reinterpret_cast<decltype(open)>(library.resolve("Ex_F_DevolucaoEntradaFisica"));
        libExit = reinterpret_cast<decltype(libExit)>(library.resolve("LibExit"));
        return dbSync && open && libExit;
    }
};

TEST(PluginLibraryTest, ExportsRunAgainstTheHostsConnection) {
    TestDatabase db;
    PGconn* host = db.connect(QStringLiteral("norva"));
    norva::test::prepareHostSession(host);
    execOn(host,
           QStringLiteral(
               "insert into norva.norva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    BuiltPlugin plugin;
    ASSERT_TRUE(plugin.load()) << plugin.library.errorString().toStdString();
    EXPECT_FALSE(plugin.library.resolve("_ZN7Library7StartupEv")); // nothing else is exported
    plugin.dbSync(nullptr, host, nullptr);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from norva.norva_session_dados")),
              QStringLiteral("0"));
    plugin.open(nullptr, false);
    plugin.libExit();
    EXPECT_TRUE(plugin.library.unload());
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    PQfinish(host);
}

TEST_F(EntryPointsTest, SharedDialogsLiveFromStartUpToLibExit) {
    Library::DBSync(host);
    EXPECT_NE(F_PesquisaGlobal, nullptr);
    EXPECT_NE(F_PesquisaGlobal2, nullptr);
    EXPECT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_NE(F_PesquisaGlobal5Report, nullptr);
    EXPECT_NE(F_Erro, nullptr);
    EXPECT_FALSE(F_Erro->isVisible());
    Library::LibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
}

TEST_F(EntryPointsTest, LabelMessagesReachTheStandardMessageBox) {
    // With scripted message boxes the standard message box hands its text over to them.
    ApresentaMensagem(QStringLiteral("  Verifique a existência do Layout Informado(404)!  "), 12, true);
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Verifique a existência do Layout Informado(404)!")});
}

TEST(PluginLibraryTest, AFailingEntryIsShownAndTheHostGoesOn) {
    TestDatabase db;
    const QString outsiderRole = QStringLiteral("outsider_") + db.name();
    db.exec(QStringLiteral("create role %1 login").arg(outsiderRole));
    PGconn* outsider = db.connect(outsiderRole);
    BuiltPlugin plugin;
    ASSERT_TRUE(plugin.load()) << plugin.library.errorString().toStdString();
    ModalCloser closer;
    plugin.dbSync(nullptr, outsider, nullptr); // the hand-over table is out of its reach
    EXPECT_EQ(closer.titles.size(), 1);
    db.exec(QStringLiteral("alter role %1 nologin").arg(outsiderRole));
    db.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(outsider)));
    plugin.open(nullptr, true); // the server clock cannot be read: the session is lost for good
    EXPECT_EQ(closer.titles.size(), 2);
    plugin.libExit();
    EXPECT_TRUE(plugin.library.unload());
    PQfinish(outsider);
    db.exec(QStringLiteral("drop role %1").arg(outsiderRole));
}
