/*
 * Runs Query and Database against a real PostgreSQL server and checks binding, reading,
 * transactions, plans, prepared statements and recovery from lost connections. In most tests the
 * fixture opens a connection, lends it to a session, and statements go through Query objects on
 * that session. The fixture's testDb works on a connection of its own, so it sees only what the
 * session has committed and can end the session's backend from outside. A session that borrowed a
 * handle has to release it before the handle is closed.
 */
#include "platform/database/Query.h"

#include "QtPrinters.h"
#include "TcpRelay.h"
#include "TestDatabase.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>

using namespace norva;
using norva::test::execOn;
using norva::test::TcpRelay;
using norva::test::TestDatabase;

// googletest builds a new fixture for each test, so every test starts with its own testDb,
// connection, session and empty sample table.
class QueryTest : public ::testing::Test {
protected:
    // The session adopts a connection that is already open, as it would a host's. The table is
    // created through testDb, outside the session under test.
    void SetUp() override {
        conn = testDb.connect();
        session.adoptHandle(conn);
        testDb.exec(QStringLiteral("create table public.sample (id bigint primary key, name varchar(40), "
                                   "weight numeric(12,3), born date, seen timestamp(0), photo bytea)"));
    }
    // The session lets go of the handle first: PQfinish frees it, and the session would otherwise
    // keep a pointer to freed memory.
    void TearDown() override {
        session.releaseHandle();
        PQfinish(conn);
    }

    // Declared first and so destroyed last, after the session that works on its database.
    TestDatabase testDb;
    // Owned by the fixture, which closes it in TearDown; the session only borrows it. Tests also
    // use it directly to act behind the session's back.
    PGconn* conn = nullptr;
    Database session{QStringLiteral("Query_Test_Session")};
};

// One row goes out with a value of each column type and comes back through a second Query, so that
// binding and reading are checked together.
TEST_F(QueryTest, BindsEveryTypeAndReadsItBack) {
    Query insert(session);
    insert.addLine(QStringLiteral("insert into public.sample (id, name, weight, born, seen, photo)"));
    insert.addLine(QStringLiteral("values (:id, :name, :weight, :born, :seen, :photo)"));
    // The parameter is set as ID while the statement says :id, so names are matched without case.
    // The value is a double although the column is a bigint.
    insert.setParam(QStringLiteral("ID"), 7.0);
    insert.setParam(QStringLiteral("name"), QStringLiteral("Coxão mole d'água"));
    insert.setParam(QStringLiteral("weight"), 12.345);
    insert.setParam(QStringLiteral("born"), QDate(2026, 2, 28));
    insert.setParam(QStringLiteral("seen"), QDateTime(QDate(2026, 12, 15), QTime(7, 8, 9)));
    // The explicit length keeps all four bytes; without it QByteArray would stop at the leading
    // zero byte and hold nothing. The zero, the 0xff and the quote would each be damaged if the
    // bytes were handled as plain text.
    insert.setParam(QStringLiteral("photo"), QByteArray("\x00\x01\xff'", 4));
    // For a write, execSql returns the number of rows affected.
    EXPECT_EQ(insert.execSql(), 1);

    Query q(session);
    q.setSql(QStringLiteral("select * from public.sample where id = :id"));
    q.setParam(QStringLiteral("id"), 7);
    q.open();
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.value(QStringLiteral("ID")).toDouble(), 7.0);
    EXPECT_EQ(q.asString(QStringLiteral("Name")), QStringLiteral("Coxão mole d'água"));
    EXPECT_DOUBLE_EQ(q.asFloat(QStringLiteral("weight")), 12.345);
    EXPECT_EQ(q.value(QStringLiteral("born")).toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(q.asDateTime(QStringLiteral("seen")), QDateTime(QDate(2026, 12, 15), QTime(7, 8, 9)));
    EXPECT_EQ(q.value(QStringLiteral("photo")).toByteArray(), QByteArray("\x00\x01\xff'", 4));
}

// Nulls are sent in two forms, an untyped QVariant and one typed as double, and both have to
// arrive as SQL null. The column born is left out of the insert and is null as well.
TEST_F(QueryTest, NullsStayNullBothWays) {
    Query insert(session);
    insert.setSql(QStringLiteral("insert into public.sample (id, name, weight) values (1, :name, :weight)"));
    insert.setParam(QStringLiteral("name"), QVariant());
    insert.setParam(QStringLiteral("weight"), QVariant(QMetaType(QMetaType::Double)));
    insert.execSql();
    Query q(session);
    q.setSql(QStringLiteral("select name, weight, born from public.sample"));
    q.open();
    EXPECT_TRUE(q.isNull(QStringLiteral("name")));
    EXPECT_TRUE(q.isNull(QStringLiteral("weight")));
    EXPECT_TRUE(q.value(QStringLiteral("born")).isNull());
    // A null read from a numeric column still carries the column's type, so callers can rely on
    // typeId without looking at the value first.
    EXPECT_EQ(q.value(QStringLiteral("weight")).typeId(), QMetaType::Double);
}

// With :low at 2 the rows with ids 2 and 3 match. The second open runs without setting the
// parameter again and has to find the same two rows.
TEST_F(QueryTest, ParametersKeepTheirValuesAcrossReopen) {
    testDb.exec(QStringLiteral("insert into public.sample (id, name) values (1, 'a'), (2, 'b'), (3, 'c')"));
    Query q(session);
    q.setSql(QStringLiteral("select name from public.sample where id >= :low order by id"));
    q.setParam(QStringLiteral("low"), 2);
    q.open();
    QStringList names;
    for (q.first(); !q.eof(); q.next())
        names << q.asString(QStringLiteral("name"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    q.open();
    EXPECT_EQ(q.rowCount(), 2);
}

// Pasted into the SQL, this value would turn the condition into name = 'x' or '1'='1', which is
// true for the stored row and would count 1. Bound as a parameter it is only an odd name, and the
// count is 0.
TEST_F(QueryTest, QuotesInValuesNeverChangeTheStatement) {
    testDb.exec(QStringLiteral("insert into public.sample (id, name) values (1, 'a')"));
    Query q(session);
    q.setSql(QStringLiteral("select count(*) n from public.sample where name = :name"));
    q.setParam(QStringLiteral("name"), QStringLiteral("x' or '1'='1"));
    q.open();
    EXPECT_EQ(q.asInteger(QStringLiteral("n")), 0);
}

// The value is three NUL characters. Handed over as a C string it would end at the first one, and
// the query would run with a different text from the one given; the session has to refuse it
// instead.
TEST_F(QueryTest, TextHoldingANulIsNeverSentCutShort) {
    testDb.exec(QStringLiteral("insert into public.sample (id, name) values (1, '')"));
    Query q(session);
    q.setSql(QStringLiteral("select count(*) n from public.sample where name = :name"));
    q.setParam(QStringLiteral("name"), QString(3, QChar(0)));
    try {
        q.open();
        FAIL() << "matched " << q.asInteger(QStringLiteral("n")) << " rows";
    } catch (const DatabaseError& e) {
        // 22021 is the SQLSTATE for a character not in the repertoire, so callers can tell this
        // refusal apart by its state just as they can a server error.
        EXPECT_EQ(e.sqlState(), QStringLiteral("22021"));
        EXPECT_EQ(e.message(),
                  QStringLiteral("Um texto enviado ao banco de dados contém o caractere nulo (NUL), "
                                 "que o banco não aceita: o comando não foi executado."));
    }
}

// The key 1 is already there when the insert runs. The error has to carry the state 23505, a
// unique violation, and a text naming sample_pkey, the name PostgreSQL gives by default to the
// primary key of a table called sample.
TEST_F(QueryTest, ServerErrorCarriesItsMessageAndState) {
    testDb.exec(QStringLiteral("insert into public.sample (id) values (1)"));
    Query q(session);
    q.setSql(QStringLiteral("insert into public.sample (id) values (:id)"));
    q.setParam(QStringLiteral("id"), 1);
    try {
        q.execSql();
        FAIL() << "duplicate key accepted";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("sample_pkey"))) << e.message().toStdString();
    }
}

TEST_F(QueryTest, RollbackUndoesAndFailedStatementKeepsTransactionUsable) {
    {
        // The guard rolls back when it leaves its scope unless commit was called, which this block
        // leaves out on purpose.
        TransactionGuard transaction(session);
        Query insert(session);
        insert.setSql(QStringLiteral("insert into public.sample (id) values (:id)"));
        insert.setParam(QStringLiteral("id"), 1);
        insert.execSql();
        // PostgreSQL normally refuses every further statement after an error inside a transaction.
        // The insert of id 2 below passes only because the failed statement was undone by itself.
        EXPECT_THROW(insert.execSql(), DatabaseError); // same key again
        insert.setParam(QStringLiteral("id"), 2);
        insert.execSql(); // the transaction survived the failed statement
        // testDb looks from another connection, so the two uncommitted rows are invisible to it
        // and the count is 0.
        EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from public.sample")), QStringLiteral("0"));
    } // not committed: rolled back
    EXPECT_FALSE(session.inTransaction());
    EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from public.sample")), QStringLiteral("0"));

    // The counterpart with a commit: the row with id 3 becomes visible to testDb, and being the
    // only one it also shows that ids 1 and 2 were undone.
    TransactionGuard transaction(session);
    Query insert(session);
    insert.setSql(QStringLiteral("insert into public.sample (id) values (3)"));
    insert.execSql();
    transaction.commit();
    EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from public.sample")), QStringLiteral("1"));
}

// Inside a transaction each statement travels with the savepoint and the release around it, and the
// transaction's BEGIN with its first statement: whichever statement fails, it alone is undone, even
// after it wrote rows, and the transaction goes on.
TEST_F(QueryTest, AFailingStatementInAPipelinedTransactionUndoesOnlyItself) {
    // The statements in antes run first, falha has to fail with exactly mensagem, those in depois
    // run next, and ficam is the table's content after the commit. In the last case 1 / (3 - g) is
    // an integer division giving 0 for g = 1 and 1 for g = 2, and it fails at g = 3, when rows
    // have already been produced; none of them may remain.
    const struct {
        const char* caso;
        QStringList antes;
        QString falha;
        QString mensagem;
        QStringList depois;
        QString ficam;
    } casos[] = {
        {"the transaction's first statement",
         {},
         QStringLiteral(
             "insert into public.sample (id) select g from generate_series(10, 12) g union all select 10"),
         QStringLiteral("duplicate key value violates unique constraint \"sample_pkey\""),
         {QStringLiteral("insert into public.sample (id) values (2)")},
         QStringLiteral("2")},
        {"after a statement",
         {QStringLiteral("insert into public.sample (id) values (1)")},
         QStringLiteral("insert into public.sample (id) values (1)"),
         QStringLiteral("duplicate key value violates unique constraint \"sample_pkey\""),
         {QStringLiteral("insert into public.sample (id) values (2)")},
         QStringLiteral("1,2")},
        {"a statement the server cannot read",
         {QStringLiteral("insert into public.sample (id) values (1)")},
         QStringLiteral("insert into public.sample (id) valuez (3)"),
         QStringLiteral("syntax error at or near \"valuez\""),
         {QStringLiteral("insert into public.sample (id) values (2)")},
         QStringLiteral("1,2")},
        {"after writing rows",
         {QStringLiteral("insert into public.sample (id) values (5)")},
         QStringLiteral(
             "insert into public.sample (id, weight) select g, 1 / (3 - g) from generate_series(1, 3) g"),
         QStringLiteral("division by zero"),
         {QStringLiteral("update public.sample set name = 'x' where id = 5"),
          QStringLiteral("insert into public.sample (id) values (6)")},
         QStringLiteral("5:x,6")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case commits its rows, so the table is emptied before the next one.
        testDb.exec(QStringLiteral("delete from public.sample"));
        TransactionGuard transaction(session);
        // Uses a new Query for every statement, so what ties the statements together is the
        // session's transaction and not a shared Query object.
        const auto executa = [&](const QString& sql) {
            Query q(session);
            q.setSql(sql);
            q.execSql();
        };
        for (const QString& sql : c.antes)
            executa(sql);
        try {
            executa(c.falha);
            // ADD_FAILURE records the failure and carries on, where FAIL would leave the test and
            // skip the remaining cases.
            ADD_FAILURE() << "the statement did not fail";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
        for (const QString& sql : c.depois)
            executa(sql);
        transaction.commit();
        // Each row is written as its id, followed by a colon and the name if there is one. A null
        // name makes ':' || name null, which coalesce replaces, so row 5 named x and row 6 without
        // a name give 5:x,6.
        EXPECT_EQ(testDb.scalar(
                      QStringLiteral("select string_agg(id || coalesce(':' || name, ''), ',' order by id) "
                                     "from public.sample")),
                  c.ficam);
    }
}

// BEGIN waits for the first statement, so here commit and rollback each end a transaction of which
// the server has heard nothing. Neither may fail or leave a pending BEGIN behind.
TEST_F(QueryTest, AStartedTransactionWithoutStatementsCommitsAndRollsBackNothing) {
    session.startTransaction();
    session.commit();
    session.startTransaction();
    session.rollback();
    EXPECT_FALSE(session.inTransaction());
    Query insert(session);
    insert.setSql(QStringLiteral("insert into public.sample (id) values (4)"));
    insert.execSql();
    // Seen from testDb's connection, the row proves that the insert was committed at once and did
    // not fall into a transaction left over from above.
    EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from public.sample")), QStringLiteral("1"));
}

// The limit is read back from the server through lock_timeout, on the same session that sets it.
TEST_F(QueryTest, ALockWaitLimitHoldsForItsTransactionOnly) {
    // Being a statement itself, this also sends the BEGIN when it is the first one in a
    // transaction; the loop below uses it for that too.
    const auto limite = [&] {
        Query q(session);
        q.setSql(QStringLiteral("select current_setting('lock_timeout') v"));
        q.open();
        return q.asString(QStringLiteral("v"));
    };
    // Set before the transaction's first statement, and again after it: both hold until its end.
    for (const bool depoisDoPrimeiro : {false, true}) {
        SCOPED_TRACE(depoisDoPrimeiro ? "after the first statement" : "with the BEGIN");
        session.startTransaction();
        if (depoisDoPrimeiro)
            limite();
        session.limitLockWait(std::chrono::milliseconds(1500));
        EXPECT_EQ(limite(), QStringLiteral("1500ms"));
        session.commit();
        // After the commit the setting is back at 0, which means waiting without limit, so the
        // 1500 ms did not leak into the session.
        EXPECT_EQ(limite(), QStringLiteral("0"));
    }
    // A transaction that ends before any statement leaves the limit unsent.
    session.startTransaction();
    // The limit is asked for but no statement follows to carry it. The rollback has to forget it,
    // or the next transaction's first statement would send it along.
    session.limitLockWait(std::chrono::milliseconds(1500));
    session.rollback();
    session.startTransaction();
    EXPECT_EQ(limite(), QStringLiteral("0"));
    session.rollback();
    // Outside a transaction there is nothing for the limit to end with, so asking for it there is
    // an error and not a silent setting for the session.
    EXPECT_THROW(session.limitLockWait(std::chrono::milliseconds(1500)), DatabaseError);
}

// A statement asked to be planned once runs on the server's generic plan outside a transaction, and
// the setting that asks for it ends with the statement; inside a transaction the server chooses.
TEST_F(QueryTest, AGenericPlanIsAskedForItsStatementAloneOutsideATransaction) {
    testDb.exec(QStringLiteral("insert into public.sample (id, name) values (1, 'a'), (2, 'b')"));
    // The statement reports plan_cache_mode from inside its own execution, which shows the setting
    // in force while it runs; modo() below shows the setting once it is over.
    Query generica(session);
    generica.setSql(QStringLiteral("select name, current_setting('plan_cache_mode') modo "
                                   "from public.sample where id = :id"));
    generica.setPlan(Database::Plan::Generic);
    // Gives the server's counts as generic/custom for the statement of generica. The pattern
    // cannot match this query itself, whose text begins with select generic_plans.
    const auto planos = [&] {
        Query q(session);
        q.setSql(QStringLiteral("select generic_plans || '/' || custom_plans v from pg_prepared_statements "
                                "where statement like 'select name, current_setting%'"));
        q.open();
        return q.asString(QStringLiteral("v"));
    };
    // Reads the setting in a statement of its own that asks for no particular plan, so it shows
    // what was left on the session.
    const auto modo = [&] {
        Query q(session);
        q.setSql(QStringLiteral("select current_setting('plan_cache_mode') v"));
        q.open();
        return q.asString(QStringLiteral("v"));
    };
    for (const int id : {1, 2}) {
        generica.setParam(QStringLiteral("id"), id);
        generica.open();
        EXPECT_EQ(generica.asString(QStringLiteral("name")),
                  id == 1 ? QStringLiteral("a") : QStringLiteral("b"));
        EXPECT_EQ(generica.asString(QStringLiteral("modo")), QStringLiteral("force_generic_plan"));
        EXPECT_EQ(modo(), QStringLiteral("auto"));
    }
    // Both runs used the generic plan. Left to itself the server would have made a custom plan for
    // each, as it does for the first five executions of a prepared statement with parameters.
    EXPECT_EQ(planos(), QStringLiteral("2/0"));

    // The same Query still asks for a generic plan, but inside a transaction its request is not
    // sent: the mode reads auto, and the server's own choice adds one custom plan, turning 2/0
    // into 2/1.
    session.startTransaction();
    generica.open();
    EXPECT_EQ(generica.asString(QStringLiteral("modo")), QStringLiteral("auto"));
    EXPECT_EQ(modo(), QStringLiteral("auto"));
    session.commit();
    EXPECT_EQ(planos(), QStringLiteral("2/1"));
    // Nor inside one the host opened on the connection.
    PQclear(PQexec(session.handle(), "begin"));
    // This transaction was begun with PQexec on the raw handle, not through startTransaction, and
    // the statement still has to notice that it runs inside one.
    generica.open();
    EXPECT_EQ(generica.asString(QStringLiteral("modo")), QStringLiteral("auto"));
    PQclear(PQexec(session.handle(), "commit"));
    EXPECT_EQ(modo(), QStringLiteral("auto"));
}

// A statement that runs again is neither parsed nor planned again: it is prepared once per session.
TEST_F(QueryTest, AStatementRunAgainIsPreparedOnceAndStillRunsWhenThePreparationIsGone) {
    // Takes the session as an argument so that the very same SQL text can be run from two sessions
    // on one connection.
    const auto nomes = [&](Database& sessao) {
        Query q(sessao);
        q.setSql(QStringLiteral("select string_agg(name, ',' order by id) v from public.sample"));
        q.open();
        return q.asString(QStringLiteral("v"));
    };
    testDb.exec(QStringLiteral("insert into public.sample (id, name) values (1, 'a'), (2, 'b')"));
    // Counts the preparations of the statement in nomes. pg_prepared_statements lists those of the
    // current connection, and this query's own text starts with select count, so it does not count
    // itself.
    const auto preparados = [&] {
        Query q(session);
        q.setSql(QStringLiteral("select count(*) n from pg_prepared_statements where statement like "
                                "'select string_agg(name%'"));
        q.open();
        return q.asInteger(QStringLiteral("n"));
    };
    EXPECT_EQ(nomes(session), QStringLiteral("a,b"));
    EXPECT_EQ(nomes(session), QStringLiteral("a,b"));
    // Two runs, one preparation: the second run reused the first one's.
    EXPECT_EQ(preparados(), 1);
    // Another session on the same connection (the host's) names its statements apart.
    Database outra(QStringLiteral("Query_Test_Other_Session"));
    // Both sessions now share one connection and therefore one set of prepared names. If they
    // chose the same name for their statements they would collide; the count of 2 shows that each
    // has its own.
    outra.adoptHandle(conn);
    EXPECT_EQ(nomes(outra), QStringLiteral("a,b"));
    EXPECT_EQ(preparados(), 2);
    // The connection belongs to the fixture, so this session gives it back before going out of
    // scope.
    outra.releaseHandle();
    // Somebody else deallocates them, outside a transaction and inside one.
    for (const bool transacao : {false, true}) {
        SCOPED_TRACE(transacao ? "in a transaction" : "outside a transaction");
        // Sent straight on the connection, so the session is not told that its prepared statements
        // are gone.
        execOn(conn, QStringLiteral("deallocate all"));
        if (transacao)
            session.startTransaction();
        // The run has to succeed all the same. Inside a transaction this is harder, because the
        // error for a missing prepared statement would normally make the server refuse everything
        // up to the rollback.
        EXPECT_EQ(nomes(session), QStringLiteral("a,b"));
        if (transacao)
            session.commit();
    }
    // A table it reads changes its columns: the statement reads the new ones.
    Query todas(session);
    todas.setSql(QStringLiteral("select * from public.sample where id = 1"));
    todas.open();
    // The prepared select * now yields one column more than when it was prepared. PostgreSQL
    // refuses to run such a statement because its result type changed, so reopening has to get
    // past that refusal.
    execOn(conn, QStringLiteral("alter table public.sample add column grade int default 7"));
    todas.close();
    todas.open();
    // The default given in the alter table fills the existing row, hence 7.
    EXPECT_EQ(todas.asInteger(QStringLiteral("grade")), 7);
}

// With :id at 8 the two rows get the ids 8 and 9, from one parameter used twice. execSql returns
// the count of 2 and also leaves the returned rows open, with the cursor on the first.
TEST_F(QueryTest, AWriteReturningRowsIsReadThroughTheCursor) {
    Query insert(session);
    insert.setSql(QStringLiteral("insert into public.sample (id, name) values (:id, 'a'), (:id + 1, 'b') "
                                 "returning id, upper(name) nome"));
    insert.setParam(QStringLiteral("id"), 8);
    EXPECT_EQ(insert.execSql(), 2);
    ASSERT_EQ(insert.rowCount(), 2);
    EXPECT_EQ(insert.asFloat(QStringLiteral("ID")), 8.0);
    EXPECT_EQ(insert.asString(QStringLiteral("NOME")), QStringLiteral("A"));
    insert.next();
    EXPECT_EQ(insert.asString(QStringLiteral("NOME")), QStringLiteral("B"));
}

// Each text would go wrong in a carelessly written array literal: the comma would split it,
// braces, quotes and backslashes are syntax, an unquoted NULL would be a null element, and outer
// spaces would be dropped.
TEST_F(QueryTest, AListOfTextsIsBoundAsAnArrayOfThem) {
    const QStringList textos{QStringLiteral("a,b"),
                             QStringLiteral("{x}"),
                             QStringLiteral("aspas \"duplas\""),
                             QStringLiteral("barra \\ invertida"),
                             QStringLiteral("NULL"),
                             QString(),
                             QStringLiteral(" espaço ")};
    Query q(session);
    // The ordinality column numbers the elements, so ordering by it checks their positions as well
    // as their contents.
    q.setSql(QStringLiteral(
        "select t, n from unnest(cast(:textos as text[])) with ordinality x(t, n) order by n"));
    q.setParam(QStringLiteral("textos"), textos);
    q.open();
    QStringList lidos;
    // There is no call to first: open already leaves the cursor on the first row.
    for (; !q.eof(); q.next()) {
        // A null QString in the list has to arrive as an empty text, not as SQL null. Comparing
        // the lists would not tell, since Qt treats null and empty strings as equal.
        EXPECT_FALSE(q.isNull(QStringLiteral("t")));
        lidos.append(q.asString(QStringLiteral("t")));
    }
    EXPECT_EQ(lidos, textos);
}

// No transaction is started, and testDb sees the row from its own connection right after execSql,
// which it could not do before a commit.
TEST_F(QueryTest, OutsideATransactionEachStatementCommitsAtOnce) {
    Query insert(session);
    insert.setSql(QStringLiteral("insert into public.sample (id) values (5)"));
    insert.execSql();
    EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from public.sample")), QStringLiteral("1"));
}

TEST_F(QueryTest, ReleasingAnAdoptedHandleLeavesItOpen) {
    session.releaseHandle();
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
    // The handle is adopted again so that TearDown finds the session as SetUp left it.
    session.adoptHandle(conn);
}

// Here the session opens and owns its connection, built from its parameter list, instead of
// adopting one. Nothing calls open on it: the first statement of q makes it connect.
TEST_F(QueryTest, OwnConnectionFromParametersRunsAfterConnect) {
    Database own(QStringLiteral("Own_Session"));
    own.setParams({QStringLiteral("SERVER NAME=") + testDb.conninfo(), QStringLiteral("USER NAME=postgres")});
    int afterConnectRuns = 0;
    // The callback runs a Query on the very session that is being opened. The final count of 1
    // shows that this inner statement does not start another connection or call the callback
    // again.
    own.afterConnect = [&](Database& db) {
        ++afterConnectRuns;
        Query q(db);
        // The last argument, false, makes the value hold for the whole session and not just for
        // the current transaction, so the later select can read it.
        q.setSql(QStringLiteral("select set_config('norva.test', 'yes', false)"));
        q.execSql();
    };
    Query q(QStringLiteral("own_session")); // looked up by name, without case
    q.setSql(QStringLiteral("select current_setting('norva.test') v"));
    q.open();
    EXPECT_EQ(q.asString(QStringLiteral("v")), QStringLiteral("yes"));
    EXPECT_EQ(afterConnectRuns, 1);
}

// libpq takes a host that begins with a slash as the directory of a Unix socket, so this fails
// locally without any network. The path has to appear in the error, so that the operator learns
// which server was tried.
TEST_F(QueryTest, WrongConnectionStringFailsWithTheServersReason) {
    Database own;
    own.setParams(
        {QStringLiteral("SERVER NAME=host=/nonexistent dbname=x"), QStringLiteral("USER NAME=norva")});
    try {
        own.open();
        FAIL() << "connected to nothing";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("/nonexistent"))) << e.message().toStdString();
    }
    EXPECT_FALSE(own.isConnected());
}

// libpq would fill a missing server or user from PGHOST, PGUSER, .pgpass or the login name, and so
// reach some other database: an incomplete parameter list is refused instead.
TEST_F(QueryTest, MissingServerOrUserIsRefusedWithoutTryingLibpqDefaults) {
    // With these variables set libpq could complete each of the lists below and connect, so only a
    // refusal by the session itself makes the cases pass.
    qputenv("PGHOST", TestDatabase::host().toUtf8());
    qputenv("PGDATABASE", testDb.name().toUtf8());
    qputenv("PGUSER", "postgres");
    struct Case {
        QStringList params;
        QString expected;
    };
    const QString server = QStringLiteral("SERVER NAME=") + testDb.conninfo();
    // Each of the two parameters is tried both without a usable value and left out altogether. The
    // user made of spaces shows that blanks do not count as a name.
    const Case cases[] = {
        {{QStringLiteral("SERVER NAME="), QStringLiteral("USER NAME=postgres")},
         QStringLiteral("Servidor do banco de dados não informado (SERVER NAME).")},
        {{QStringLiteral("USER NAME=postgres")},
         QStringLiteral("Servidor do banco de dados não informado (SERVER NAME).")},
        {{server, QStringLiteral("USER NAME=  ")},
         QStringLiteral("Usuário do banco de dados não informado (USER NAME).")},
        {{server}, QStringLiteral("Usuário do banco de dados não informado (USER NAME).")},
    };
    for (const Case& c : cases) {
        Database own;
        own.setParams(c.params);
        try {
            own.open();
            // Carrying on after a failure matters here, because the variables still have to be
            // removed at the end.
            ADD_FAILURE() << "connected with " << c.params.join(u',').toStdString();
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), c.expected);
        }
        EXPECT_FALSE(own.isConnected());
    }
    // The environment belongs to the whole process, so the variables would otherwise reach the
    // tests that run after this one.
    qunsetenv("PGHOST");
    qunsetenv("PGDATABASE");
    qunsetenv("PGUSER");
}

// The host's connection keeps its own encoding and date style: what the session reads and writes is
// right whatever they are, and the host sees them unchanged afterwards.
TEST_F(QueryTest, AnyHostEncodingAndDateStyleRoundTripsExactly) {
    // setting is what the host does to its connection; encoding and dateStyle are what the server
    // has to report for it after the session's statements.
    struct Case {
        const char* setting;
        const char* encoding;
        const char* dateStyle;
    };
    const Case cases[] = {
        {"set client_encoding = 'LATIN1'", "LATIN1", "ISO, MDY"},
        {"set datestyle = 'SQL, DMY'", "UTF8", "SQL, DMY"},
        {"set client_encoding = 'LATIN1'; set datestyle = 'German'", "LATIN1", "German, DMY"},
    };
    const QString name = QStringLiteral("Açougue São João Ltda");
    const QDate born(2026, 2, 28);
    const QDateTime seen(QDate(2026, 12, 15), QTime(7, 8, 9));
    int id = 0;
    for (const Case& c : cases) {
        // Undoes the previous case's settings before applying this one's, so that the cases do not
        // add up.
        execOn(conn, QStringLiteral("reset all; ") + QString::fromLatin1(c.setting));
        Query insert(session);
        insert.setSql(QStringLiteral("insert into public.sample (id, name, born, seen) values (:id, :name, "
                                     ":born, :seen)"));
        insert.setParam(QStringLiteral("id"), ++id);
        insert.setParam(QStringLiteral("name"), name);
        insert.setParam(QStringLiteral("born"), born);
        insert.setParam(QStringLiteral("seen"), seen);
        insert.execSql();

        Query q(session);
        // The name is compared in the condition as well as read back, so a parameter sent in the
        // wrong encoding finds no row.
        q.setSql(
            QStringLiteral("select name, born, seen from public.sample where id = :id and name = :name"));
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("name"), name);
        q.open();
        ASSERT_EQ(q.rowCount(), 1) << c.setting;
        EXPECT_EQ(q.asString(QStringLiteral("name")), name) << c.setting;
        EXPECT_EQ(q.value(QStringLiteral("born")).toDate(), born) << c.setting;
        EXPECT_EQ(q.asDateTime(QStringLiteral("seen")), seen) << c.setting;
        // Reading the row through testDb checks what is really stored. A mistake made the same way
        // in writing and reading would cancel out in the session's own round trip and pass unseen.
        EXPECT_EQ(testDb.scalar(QStringLiteral("select name || ' ' || to_char(born, 'YYYY-MM-DD') from "
                                               "public.sample where id = %1")
                                    .arg(id)),
                  name + QStringLiteral(" 2026-02-28"))
            << c.setting;
        // These are the values the server last reported on the host's connection; they have to be
        // the case's own, not ones the session needed for its work.
        EXPECT_STREQ(PQparameterStatus(conn, "client_encoding"), c.encoding);
        EXPECT_STREQ(PQparameterStatus(conn, "DateStyle"), c.dateStyle);
    }
}

// A connection lost in the middle of a transaction takes the transaction with it: the session says
// so in the operator's words and never reconnects under it, so nothing is half-written; the next
// statement outside a transaction works on a new session prepared again.
TEST_F(QueryTest, LostConnectionInsideATransactionWritesNothingAndTheNextStatementReconnects) {
    int preparations = 0;
    // Set after SetUp adopted the handle, so adoption is not counted, only the preparations that
    // follow a reconnection.
    session.afterConnect = [&](Database&) { ++preparations; };
    const QString lost = QStringLiteral(
        "A conexão com o banco de dados foi perdida. Verifique a rede e o servidor e tente novamente.");
    const auto insert = [this](int id) {
        Query q(session);
        q.setSql(QStringLiteral("insert into public.sample (id) values (:id)"));
        q.setParam(QStringLiteral("id"), id);
        q.execSql();
    };
    // testDb ends the session's backend from its own connection. The process id is read at each
    // call because a reconnection brings a new backend with another id.
    const auto dropConnection = [this] {
        testDb.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(conn)));
    };
    struct Case {
        const char* what;
        std::function<void()> afterLoss;
    };
    // The loss may be noticed by an ordinary statement or only by the commit. Both have to report
    // it, since a commit that seemed to succeed would hide the missing row.
    const Case cases[] = {
        {"a further statement", [&] { insert(2); }},
        {"the commit", [&] { session.commit(); }},
    };
    for (const Case& c : cases) {
        {
            // The guard leaves its scope after the connection is gone, so its clean-up also has to
            // cope with a transaction that no longer exists.
            TransactionGuard guard(session);
            insert(1);
            dropConnection();
            try {
                c.afterLoss();
                ADD_FAILURE() << c.what << " went through on a lost connection";
            } catch (const DatabaseError& e) {
                EXPECT_EQ(e.message(), lost) << c.what;
            }
        }
        // The insert of id 1 had succeeded before the loss, yet nothing of it may be left.
        EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from public.sample")), QStringLiteral("0"))
            << c.what;
        Query count(session);
        count.setSql(QStringLiteral("select count(*) n from public.sample"));
        count.open();
        EXPECT_EQ(count.asInteger(QStringLiteral("n")), 0) << c.what;
        // The reconnection has to reuse the same PGconn, because its owner still holds the pointer
        // and TearDown closes it.
        EXPECT_EQ(PQstatus(conn), CONNECTION_OK) << c.what; // the handle itself was reset
    }
    // One preparation per case: the failing statement or commit does not reconnect inside the
    // transaction; the count after it does.
    EXPECT_EQ(preparations, 2);
}

// A session the server ended while it was idle: the next read finds it out and is sent again on a
// session prepared anew, so the operator's action works; a write is not sent again (the operator
// reads that the connection was lost and nothing is written), and the next statement works.
TEST_F(QueryTest, AfterTheServerEndedAnIdleSessionAReadIsSentAgainAndAWriteIsNot) {
    int preparations = 0;
    session.afterConnect = [&](Database&) { ++preparations; };
    const QString lost = QStringLiteral(
        "A conexão com o banco de dados foi perdida. Verifique a rede e o servidor e tente novamente.");
    testDb.exec(QStringLiteral("insert into public.sample (id) values (1)"));
    const auto count = [this] {
        Query q(session);
        q.setSql(QStringLiteral("select count(*) n from public.sample"));
        q.open();
        return q.asInteger(QStringLiteral("n"));
    };
    const auto insert = [this] {
        Query q(session);
        q.setSql(QStringLiteral("insert into public.sample (id) values (2)"));
        q.execSql();
    };
    struct Case {
        const char* what;
        std::function<void()> statement;
        QString error;
    };
    // The read has to return the stored row with no error, as though nothing had happened, while
    // the write has to fail with the message of the lost connection.
    const Case cases[] = {
        {"a read", [&] { EXPECT_EQ(count(), 1); }, QString()},
        {"a write", insert, lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        preparations = 0;
        // Done while no transaction is open and no statement is running, so the session learns of
        // it only when it sends the next one.
        testDb.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(conn)));
        QString error;
        try {
            c.statement();
        } catch (const DatabaseError& e) {
            error = e.message();
        }
        EXPECT_EQ(error, c.error);
        // After the write this is also the proof that the row with id 2 was not inserted, neither
        // at first nor by a repetition.
        EXPECT_EQ(count(), 1);
        // Exactly one reconnection per case. For the read it happens within the statement itself,
        // and the count that follows uses the connection already restored.
        EXPECT_EQ(preparations, 1);
    }
}

// Getting a lost connection back waits no longer than the session's connect time-out, even when
// nothing answers the new connection.
TEST_F(QueryTest, ReconnectingGivesUpAtTheConnectTimeout) {
    // The session's traffic goes through the relay so that the test can silence the server for it
    // while testDb goes on reaching the same database.
    TcpRelay relay(TestDatabase::host());
    PGconn* viaTcp =
        PQconnectdb((relay.address() + QStringLiteral(" dbname=%1 user=postgres").arg(testDb.name()))
                        .toUtf8()
                        .constData());
    ASSERT_EQ(PQstatus(viaTcp), CONNECTION_OK) << PQerrorMessage(viaTcp);
    Database remote;
    // One second for each limit keeps the test short. Both are set before the handle is adopted,
    // so they are in place from the start.
    remote.connectTimeout = std::chrono::seconds(1);
    remote.deadPeerTimeout = std::chrono::seconds(1);
    remote.adoptHandle(viaTcp);
    const auto selectOne = [&remote] {
        Query q(remote);
        q.setSql(QStringLiteral("select 1 one"));
        q.open();
        return q.asInteger(QStringLiteral("one"));
    };
    const QString lost = QStringLiteral(
        "A conexão com o banco de dados foi perdida. Verifique a rede e o servidor e tente novamente.");
    // The backend is ended while the relay still passes traffic, and only then does the relay fall
    // silent, so what the session meets is a lost connection followed by a server that does not
    // answer.
    testDb.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(viaTcp)));
    relay.setMode(TcpRelay::Mode::BlackHole);
    // The first attempt begins on a connection that the session still believes to be good, the
    // second on one already known to be lost. The operator reads the same message for both.
    for (const char* attempt : {"the statement that finds the loss", "a reconnection to a silent server"}) {
        try {
            selectOne();
            ADD_FAILURE() << attempt << " went through";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), lost) << attempt;
        }
    }
    // The failed attempts may not leave the session unusable: once traffic passes again, the next
    // statement reconnects by itself and returns its row.
    relay.setMode(TcpRelay::Mode::Pass);
    EXPECT_EQ(selectOne(), 1);
    // The handle was only lent to this session, so it is released first and then closed by the
    // test that opened it.
    remote.releaseHandle();
    PQfinish(viaTcp);
}
