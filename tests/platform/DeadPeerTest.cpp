// A network that goes silent between the station and the database server, as a pulled cable or a
// rebooted switch leaves it: the statement waiting on it ends with the lost-connection message once the
// session's dead-peer limit passed, whether the session adopted the host's connection or opened its
// own; nothing of the transaction is kept, and once the network is back the next statement runs on a
// new session, whose silence is noticed again.
#include "TcpRelay.h"
#include "TestDatabase.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace norva;
using norva::test::TcpRelay;
using norva::test::TestDatabase;

namespace {

const QString kLost = QStringLiteral(
    "A conexão com o banco de dados foi perdida. Verifique a rede e o servidor e tente novamente.");

// Cuts the relay when a statement still waits after a generous while, so that a station that never
// notices the silence fails the test instead of holding it for the kernel's quarter of an hour.
class Watchdog {
public:
    explicit Watchdog(TcpRelay& relay)
        : m_thread([this, &relay] {
              std::unique_lock guard(m_lock);
              if (!m_done.wait_for(guard, std::chrono::seconds(60), [this] { return m_finished; })) {
                  m_fired = true;
                  relay.setMode(TcpRelay::Mode::Cut);
              }
          }) {}
    ~Watchdog() { stop(); }
    // True when the statement had to be cut loose.
    bool stop() {
        {
            std::lock_guard guard(m_lock);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_fired;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_finished = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

} // namespace

class DeadPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testDb.exec(QStringLiteral("create table public.sample (id bigint primary key)"));
    }
    QString throughRelay() const { return relay.address() + QStringLiteral(" dbname=") + testDb.name(); }
    void insert(Database& session, int id) {
        Query q(session);
        q.setSql(QStringLiteral("insert into public.sample (id) values (:id)"));
        q.setParam(QStringLiteral("id"), id);
        q.execSql();
    }
    int count(Database& session) {
        Query q(session);
        q.setSql(QStringLiteral("select count(*) n from public.sample"));
        q.open();
        return q.asInteger(QStringLiteral("n"));
    }
    // Inside a transaction, a statement sent into the silence: the message it ends with, and whether
    // the watchdog had to cut it loose.
    std::pair<QString, bool> statementIntoSilence(Database& session, int id) {
        TransactionGuard transaction(session);
        insert(session, id);
        relay.setMode(TcpRelay::Mode::BlackHole);
        Watchdog watchdog(relay);
        QString message;
        try {
            insert(session, id + 1);
            transaction.commit();
        } catch (const DatabaseError& e) {
            message = e.message();
        }
        const bool cutLoose = watchdog.stop();
        relay.setMode(TcpRelay::Mode::Pass);
        return {message, cutLoose};
    }

    TestDatabase testDb;
    TcpRelay relay{TestDatabase::host()};
};

TEST_F(DeadPeerTest, ASilentNetworkEndsTheStatementAndTheNextOneReconnects) {
    struct Case {
        const char* what;
        bool adopted;
    };
    for (const Case& c : {Case{"the host's adopted connection", true}, Case{"an own connection", false}}) {
        SCOPED_TRACE(c.what);
        testDb.exec(QStringLiteral("truncate public.sample"));
        PGconn* host = nullptr;
        Database session;
        session.deadPeerTimeout = std::chrono::seconds(2);
        if (c.adopted) {
            host = PQconnectdb((throughRelay() + QStringLiteral(" user=postgres")).toUtf8().constData());
            ASSERT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
            session.adoptHandle(host);
        } else {
            session.setParams(
                {QStringLiteral("SERVER NAME=") + throughRelay(), QStringLiteral("USER NAME=postgres")});
            session.open();
        }
        insert(session, 1);
        for (const int round : {1, 2}) {
            SCOPED_TRACE(round == 1 ? "the first silence" : "a silence on the session got back");
            const auto [message, cutLoose] = statementIntoSilence(session, 10 * round);
            EXPECT_EQ(message, kLost);
            EXPECT_FALSE(cutLoose) << "the statement waited on the silent network for a minute";
            EXPECT_EQ(count(session), round) << "the next statement, on a new session";
            EXPECT_EQ(testDb.scalar(QStringLiteral("select string_agg(id::text, ',' order by id) from "
                                                   "public.sample")),
                      round == 1 ? QStringLiteral("1") : QStringLiteral("1,2"));
            insert(session, round + 1);
        }
        session.releaseHandle();
        if (host)
            PQfinish(host);
    }
}
