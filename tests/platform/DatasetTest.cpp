/*
 * Runs a Dataset against a real PostgreSQL table, then checks FormatFloat on its own from a table
 * of cases. Rows are read into the dataset, where edits, inserts and deletes wait as pending
 * changes. applyUpdates sends them through the statements of the update object inside a
 * transaction, and commitUpdates, called after the commit, makes the current values the new
 * starting point. The tests compare both sides: what the dataset holds and what the server's table
 * holds. The remaining ones follow the cursor, the state and the events through the same steps.
 */
#include "platform/database/Dataset.h"

#include "TestDatabase.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/DisplayFormat.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

using namespace norva;
using norva::test::TestDatabase;

namespace {

// Gives each test a new table of three rows. Rows 1 and 2 belong to lote 7, which the dataset
// reads; row 2 has a null peso and data. Row 3 belongs to lote 8, out of the dataset's sight, and
// serves the change of parameter and the key clash.
class DatasetTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = testDb.connect();
        // The session works over this connection but does not finish it; TearDown does.
        session.adoptHandle(conn);
        testDb.exec(QStringLiteral("create table public.caixa (id bigint primary key, nome varchar(40), "
                                   "peso numeric(12,3), data date, lote bigint)"));
        testDb.exec(QStringLiteral("insert into public.caixa values (1, 'Picanha', 1234.5, '2026-03-01', 7), "
                                   "(2, 'Alcatra', null, null, 7), (3, 'Maminha', 2.25, '2026-03-02', 8)"));
        // lote is a condition here and not a column read, so the insert statement below writes a
        // fixed 7: a new row then falls within this query and within noServidor.
        caixas.setSql(
            QStringLiteral("select id, nome, peso, data from public.caixa where lote = :lote order by id"));
        caixas.setParam(QStringLiteral("lote"), 7.0);
        // :ID and the like take a row's current values, :OLD_ID the key it had when read or last
        // committed. A key changed from 1 to 10 is thus sent as "set id = 10 where id = 1".
        UpdateSql& upd = caixas.updateObject();
        upd.insertSql = QStringList{QStringLiteral("insert into public.caixa (id, nome, peso, data, lote)"),
                                    QStringLiteral("values (:ID, :NOME, :PESO, :DATA, 7)")};
        upd.modifySql =
            QStringList{QStringLiteral("update public.caixa set id = :ID, nome = :NOME, peso = :PESO,"),
                        QStringLiteral("data = :DATA where id = :OLD_ID")};
        upd.deleteSql = QStringList{QStringLiteral("delete from public.caixa where id = :OLD_ID")};
    }
    // The order matters: the dataset closes while its session still has the connection, and the
    // session lets go of the handle before PQfinish frees it.
    void TearDown() override {
        caixas.close();
        session.releaseHandle();
        PQfinish(conn);
    }

    // The rows of lote 7 on the server, as "id:nome:peso" texts.
    QStringList noServidor() const {
        QStringList rows;
        const QString all = testDb.scalar(QStringLiteral(
            "select string_agg(id || ':' || coalesce(nome, '-') || ':' || coalesce(peso::text, '-'), ',' "
            "order by id) from public.caixa where lote = 7"));
        // string_agg over no rows is null, taken here as an empty text. Splitting that would give
        // a list holding one empty text, so the empty list is returned instead.
        return all.isEmpty() ? rows : all.split(u',');
    }

    // Saves the pending changes as a screen would. commitUpdates comes after the server's commit
    // because it makes the dataset forget what was pending; when applyUpdates throws, both later
    // steps are skipped and the changes remain for another try.
    void gravar() {
        TransactionGuard transaction(session);
        caixas.applyUpdates();
        transaction.commit();
        caixas.commitUpdates();
    }

    // The members are destroyed in reverse order: the dataset before the session it refers to, and
    // both before the test database.
    TestDatabase testDb;
    PGconn* conn = nullptr;
    Database session{QStringLiteral("Dataset_Test_Session")};
    Dataset caixas{session};
};

TEST_F(DatasetTest, ReadsRowsWithNullsFormatsAndFieldsWithoutCase) {
    caixas.open();
    ASSERT_EQ(caixas.recordCount(), 2);
    EXPECT_EQ(caixas.state(), Dataset::State::Browse);
    EXPECT_EQ(caixas.asString(QStringLiteral("Nome")), QStringLiteral("Picanha"));
    EXPECT_DOUBLE_EQ(caixas.asFloat(QStringLiteral("peso")), 1234.5);
    EXPECT_EQ(caixas.value(QStringLiteral("DATA")).toDate(), QDate(2026, 3, 1));
    caixas.setDisplayFormat(QStringLiteral("peso"), QStringLiteral(",0.000"));
    const int peso = caixas.fieldIndex(QStringLiteral("PeSo"));
    // The format's "," and "." stand for roles, not for the characters written: 1234.5 becomes
    // "1.234,500".
    EXPECT_EQ(caixas.displayText(0, peso), QStringLiteral("1.234,500"));
    EXPECT_EQ(caixas.displayText(0, caixas.fieldIndex(QStringLiteral("data"))), QStringLiteral("01/03/2026"));
    caixas.next();
    EXPECT_TRUE(caixas.isNull(QStringLiteral("peso")));
    // A null still carries its column's type, so callers can tell a missing number from a missing
    // text.
    EXPECT_EQ(caixas.value(QStringLiteral("peso")).typeId(), QMetaType::Double);
    EXPECT_EQ(caixas.displayText(1, peso), QString());
    EXPECT_THROW(caixas.value(QStringLiteral("nao_existe")), DatabaseError);
}

TEST_F(DatasetTest, CursorWalksAndLocates) {
    caixas.open();
    QStringList nomes;
    for (caixas.first(); !caixas.eof(); caixas.next())
        nomes << caixas.asString(QStringLiteral("nome"));
    // Reaching eof leaves the cursor on the last row, not past it, hence recNo 1 with two rows.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Picanha"), QStringLiteral("Alcatra")}));
    EXPECT_EQ(caixas.recNo(), 1);
    caixas.prior();
    EXPECT_EQ(caixas.recNo(), 0);
    // Already on row 0: this step cannot move and raises bof instead.
    caixas.prior();
    EXPECT_TRUE(caixas.bof());
    // The third argument makes the comparison of values ignore case. Field names ignore it either
    // way.
    EXPECT_TRUE(caixas.locate({QStringLiteral("NOME")}, {QStringLiteral("alcatra")}, true));
    EXPECT_EQ(caixas.recNo(), 1);
    // Without that argument "alcatra" does not match "Alcatra", and a failed search leaves the
    // cursor where it was.
    EXPECT_FALSE(caixas.locate({QStringLiteral("nome")}, {QStringLiteral("alcatra")}));
    EXPECT_EQ(caixas.recNo(), 1);
    EXPECT_TRUE(caixas.locate({QStringLiteral("id")}, {1}));
    EXPECT_EQ(caixas.recNo(), 0);
}

TEST_F(DatasetTest, ParametersKeepTheirValuesAcrossReopen) {
    caixas.open();
    caixas.close();
    EXPECT_FALSE(caixas.isOpen());
    caixas.open();
    EXPECT_EQ(caixas.recordCount(), 2);
    // The parameter is found whatever its case. The new value shows once refresh() has run the
    // query again, and lote 8 holds just Maminha.
    caixas.setParam(QStringLiteral("LOTE"), 8.0);
    caixas.refresh();
    ASSERT_EQ(caixas.recordCount(), 1);
    EXPECT_EQ(caixas.asString(QStringLiteral("nome")), QStringLiteral("Maminha"));
}

TEST_F(DatasetTest, InsertEditAndDeleteAreAppliedThroughTheUpdateStatementsWithOldKeys) {
    caixas.open();
    caixas.edit();
    caixas.setValue(QStringLiteral("id"), 10.0); // the key itself changes: the old one finds the row
    caixas.setValue(QStringLiteral("peso"), QVariant());
    caixas.post();
    // Posting keeps the old value: 1 is still needed to find the row on the server.
    EXPECT_EQ(caixas.oldValue(QStringLiteral("id")).toDouble(), 1.0);
    caixas.next();
    // Deletes Alcatra, the second row, so that one apply carries an update, a delete and an
    // insert.
    caixas.deleteRecord();
    caixas.append();
    caixas.setValue(QStringLiteral("id"), 4.0);
    caixas.setValue(QStringLiteral("nome"), QStringLiteral("Cupim d'água"));
    caixas.setValue(QStringLiteral("peso"), 0.125);
    caixas.post();
    EXPECT_TRUE(caixas.updatesPending());
    // Nothing has reached the server yet; the posted changes live in the dataset alone.
    EXPECT_EQ(noServidor(),
              (QStringList{QStringLiteral("1:Picanha:1234.500"), QStringLiteral("2:Alcatra:-")}));

    gravar();
    EXPECT_FALSE(caixas.updatesPending());
    // Sorted by the numeric id, so 4 comes before 10.
    EXPECT_EQ(noServidor(),
              (QStringList{QStringLiteral("4:Cupim d'água:0.125"), QStringLiteral("10:Picanha:-")}));
    // The cursor is on the appended row. Once committed, its old key is the key just written, 4,
    // which the next update looks for.
    EXPECT_EQ(caixas.oldValue(QStringLiteral("id")).toDouble(), 4.0);

    // After the commit the written rows are ordinary rows: their next change is an update.
    caixas.edit();
    caixas.setValue(QStringLiteral("peso"), 3.5);
    caixas.post();
    gravar();
    EXPECT_EQ(noServidor(),
              (QStringList{QStringLiteral("4:Cupim d'água:3.500"), QStringLiteral("10:Picanha:-")}));
}

TEST_F(DatasetTest, ARowTheServerReturnedJoinsAsAReadRowAndIsChangedLikeOne) {
    caixas.open();
    // Starts away from row 0, so that the move to the inserted row is seen as one afterScroll.
    caixas.moveTo(1);
    int movimentos = 0;
    caixas.afterScroll = [&](Dataset&) { ++movimentos; };
    Query insere(session);
    // The returned columns come in another order than the dataset's and with lote besides, so
    // copying them by position would mix up the values.
    insere.setSql(QStringLiteral("insert into public.caixa values (5, 'Cupim', 3.5, '2026-03-03', 7) "
                                 "returning data, peso, nome, id, lote"));
    insere.execSql();
    caixas.insertFetched(0, insere.result());
    EXPECT_EQ(caixas.recordCount(), 3);
    EXPECT_EQ(caixas.recNo(), 0);
    EXPECT_EQ(movimentos, 1);
    EXPECT_FALSE(caixas.updatesPending());
    // Its values by name, in the dataset's columns and types.
    EXPECT_EQ(caixas.asString(QStringLiteral("nome")), QStringLiteral("Cupim"));
    EXPECT_EQ(caixas.value(QStringLiteral("data")).toDate(), QDate(2026, 3, 3));
    EXPECT_DOUBLE_EQ(caixas.asFloat(QStringLiteral("peso")), 3.5);
    // The rows read earlier moved down by one: ids 1 and 2 are now at rows 1 and 2.
    EXPECT_EQ(caixas.valueAt(1, caixas.fieldIndex(QStringLiteral("id"))).toDouble(), 1.0);
    EXPECT_EQ(caixas.valueAt(2, caixas.fieldIndex(QStringLiteral("id"))).toDouble(), 2.0);

    caixas.edit();
    caixas.setValue(QStringLiteral("nome"), QStringLiteral("Cupim grill"));
    caixas.post();
    // The row is already on the server, so its change has to go out as an update; a second insert
    // would clash with key 5.
    gravar();
    caixas.deleteRecord();
    // With Cupim gone, Picanha is row 0 and Alcatra row 1, so this deletes Alcatra and leaves id 1
    // on the server.
    caixas.moveTo(1);
    caixas.deleteRecord();
    gravar();
    EXPECT_EQ(noServidor(), QStringList{QStringLiteral("1:Picanha:1234.500")});
}

TEST_F(DatasetTest, AFailingApplyLeavesTheChangesPendingWithTheUsersValues) {
    caixas.open();
    caixas.append();
    // The dataset cannot see the clash, since row 3 is outside its query; the server's primary key
    // refuses it during applyUpdates.
    caixas.setValue(QStringLiteral("id"), 3.0); // taken by a row of another lote
    caixas.setValue(QStringLiteral("nome"), QStringLiteral("Fraldinha"));
    caixas.post();
    {
        // The block ends this transaction, without a commit, before gravar starts its own below.
        TransactionGuard transaction(session);
        EXPECT_THROW(caixas.applyUpdates(), DatabaseError);
    }
    EXPECT_TRUE(caixas.updatesPending());
    EXPECT_EQ(caixas.asString(QStringLiteral("nome")), QStringLiteral("Fraldinha"));
    EXPECT_EQ(noServidor().size(), 2);

    // The row was never written, so after the correction it is still sent as an insert, now with
    // key 5.
    caixas.edit();
    caixas.setValue(QStringLiteral("id"), 5.0);
    caixas.post();
    gravar();
    EXPECT_EQ(noServidor().last(), QStringLiteral("5:Fraldinha:-"));
}

TEST_F(DatasetTest, AChangeThatReachesNoRowFails) {
    caixas.open();
    // The row disappears behind the dataset's back. Its update is valid SQL that matches no row,
    // which the server does not treat as an error, so the dataset has to notice it.
    testDb.exec(QStringLiteral("delete from public.caixa where id = 1"));
    caixas.edit();
    caixas.setValue(QStringLiteral("nome"), QStringLiteral("Outro"));
    caixas.post();
    TransactionGuard transaction(session);
    try {
        caixas.applyUpdates();
        FAIL() << "apply succeeded";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Update failed"));
    }
}

TEST_F(DatasetTest, CancelUpdatesUndoesEveryPendingChange) {
    caixas.open();
    caixas.edit();
    caixas.setValue(QStringLiteral("nome"), QStringLiteral("Mudado"));
    caixas.post();
    caixas.next();
    caixas.deleteRecord();
    caixas.append();
    caixas.setValue(QStringLiteral("id"), 9.0);
    caixas.post();
    // One row deleted and one added make 2 again, as at the start; the count alone would not show
    // the undo, so the names are compared too.
    ASSERT_EQ(caixas.recordCount(), 2);
    caixas.cancelUpdates();
    EXPECT_FALSE(caixas.updatesPending());
    ASSERT_EQ(caixas.recordCount(), 2);
    EXPECT_EQ(caixas.valueAt(0, 1).toString(), QStringLiteral("Picanha"));
    EXPECT_EQ(caixas.valueAt(1, 1).toString(), QStringLiteral("Alcatra"));
}

TEST_F(DatasetTest, CancelDropsANewRowAndRestoresAnEditedOne) {
    caixas.open();
    caixas.edit();
    caixas.setValue(QStringLiteral("nome"), QStringLiteral("Mudado"));
    caixas.cancel();
    EXPECT_EQ(caixas.asString(QStringLiteral("nome")), QStringLiteral("Picanha"));
    caixas.insert();
    // The new row counts as soon as insert() is called, before any post.
    EXPECT_EQ(caixas.recordCount(), 3);
    caixas.cancel();
    EXPECT_EQ(caixas.recordCount(), 2);
    EXPECT_FALSE(caixas.updatesPending());
    // After cancel no row is being edited, and a value can be set only in a row that is.
    EXPECT_THROW(caixas.setValue(QStringLiteral("nome"), QStringLiteral("x")), DatabaseError);
}

TEST_F(DatasetTest, ANewRowCommittedWithoutApplyingIsInsertedByALaterApply) {
    caixas.open();
    caixas.append();
    caixas.setValue(QStringLiteral("id"), 20.0);
    caixas.setValue(QStringLiteral("nome"), QStringLiteral("Acém"));
    caixas.post();
    // Committed in the dataset though never sent: nothing is pending any more, yet the server does
    // not have the row. The dataset must remember this, because an update for key 20 would reach
    // no row.
    caixas.commitUpdates();
    EXPECT_FALSE(caixas.updatesPending());
    caixas.edit();
    caixas.setValue(QStringLiteral("peso"), 1.5);
    caixas.post();
    caixas.cancelUpdates(); // undoing the later change keeps the committed row
    EXPECT_EQ(caixas.recordCount(), 3);
    EXPECT_TRUE(caixas.isNull(QStringLiteral("peso")));
    caixas.edit();
    caixas.setValue(QStringLiteral("peso"), 1.5);
    caixas.post();
    gravar();
    EXPECT_EQ(noServidor().last(), QStringLiteral("20:Acém:1.500"));
}

TEST_F(DatasetTest, EventsFireInOrder) {
    QStringList events;
    caixas.afterOpen = [&](Dataset&) { events << QStringLiteral("afterOpen"); };
    caixas.afterScroll = [&](Dataset& d) { events << QStringLiteral("afterScroll %1").arg(d.recNo()); };
    caixas.onNewRecord = [&](Dataset& d) {
        events << QStringLiteral("onNewRecord");
        // The handler can already fill the new row, here with the key it is later posted with.
        d.setValue(QStringLiteral("id"), 30.0);
    };
    caixas.beforePost = [&](Dataset&) { events << QStringLiteral("beforePost"); };
    caixas.afterPost = [&](Dataset&) { events << QStringLiteral("afterPost"); };
    caixas.beforeDelete = [&](Dataset&) { events << QStringLiteral("beforeDelete"); };
    caixas.afterDelete = [&](Dataset&) { events << QStringLiteral("afterDelete"); };
    caixas.open();
    caixas.next();
    caixas.append();
    caixas.post();
    caixas.deleteRecord();
    // append moves to row 2 after onNewRecord has run, post does not scroll, and the deletion
    // falls back to row 1 after afterDelete.
    EXPECT_EQ(events, (QStringList{QStringLiteral("afterOpen"), QStringLiteral("afterScroll 0"),
                                   QStringLiteral("afterScroll 1"), QStringLiteral("onNewRecord"),
                                   QStringLiteral("afterScroll 2"), QStringLiteral("beforePost"),
                                   QStringLiteral("afterPost"), QStringLiteral("beforeDelete"),
                                   QStringLiteral("afterDelete"), QStringLiteral("afterScroll 1")}));
}

TEST_F(DatasetTest, ARefusalBeforePostKeepsTheRowInEdit) {
    caixas.beforePost = [](Dataset& d) {
        if (d.isNull(QStringLiteral("nome")))
            throw std::runtime_error("nome vazio");
    };
    caixas.open();
    caixas.edit();
    caixas.setValue(QStringLiteral("nome"), QVariant());
    // The handler's exception passes through post() unchanged, and the row stays open for the
    // operator to correct.
    EXPECT_THROW(caixas.post(), std::runtime_error);
    EXPECT_EQ(caixas.state(), Dataset::State::Edit);
    EXPECT_FALSE(caixas.updatesPending());
}

TEST_F(DatasetTest, MovingAwayFromANewRowWithNothingTypedDropsIt) {
    caixas.open();
    // The row is left without a post or a cancel; moving to the first row must neither post it nor
    // leave it behind.
    caixas.append();
    caixas.first();
    EXPECT_EQ(caixas.recordCount(), 2);
    EXPECT_EQ(caixas.state(), Dataset::State::Browse);
    EXPECT_FALSE(caixas.updatesPending());
}

struct FormatCase {
    const char* format;
    double value;
    const char* text;
};

// As the plant's platform formats numbers: "0" a digit always written, "#" a digit written when
// significant, the first "." the place of the decimal point, "," thousands separators, quoted and
// any other characters written as they are, sections for positive;negative;zero; the separators
// are the plant's whatever the host's own locale.
TEST(FormatFloatTest, WritesNumbersAsTheDisplayFormatsSay) {
    // The default locale is shared by the whole process, so it is put back at the end.
    const QLocale before;
    // The less obvious cases: 2.5 with "0" rounds up to 3, not to the even 2; surplus digits go
    // before the first placeholder, so 1234 with "0-0" gives "123-4"; 0.001 rounds to zero at two
    // decimals and takes the zero section; an empty negative section falls back to the positive
    // one with a minus sign.
    const FormatCase cases[] = {
        {",0.000", 1234.5, "1.234,500"},
        {",0.000", 0, "0,000"},
        {",0.000", -1234567.0006, "-1.234.567,001"},
        {"###0.000", 12.3456, "12,346"},
        {"0.000", 0.0004, "0,000"},
        {"0", 2.5, "3"},
        {"#,##0.00", 999999.999, "1.000.000,00"},
        {"0.##", 1.5, "1,5"},
        {"000", 7, "007"},
        {"00000000.00", 1234, "00001234,00"},
        {"00000000.00", 1234.567, "00001234,57"},
        {"000-0000", 1234, "000-1234"},
        {"0-0", 1234, "123-4"},
        {"\"CX\"00000000", 1234, "CX00001234"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"'R$ '#,##0.00", -1234.5, "-R$ 1.234,50"},
        {"0.0 kg", 12.34, "12,3 kg"},
        {"#", 0, ""},
        {"#.##", 0.5, ",5"},
        {".00", 12.5, "12,50"},
        {"0.00;(0.00)", -5, "(5,00)"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"0.00;;'zero'", -5, "-5,00"},
        {"0.00;(0.00);'zero'", 0.001, "zero"},
        {"", 1234.5, "1234,5"},
    };
    // Both hosts write the decimal point as ".", so a result that followed the host's locale would
    // fail here.
    for (const QLocale& host : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(host);
        for (const FormatCase& c : cases)
            EXPECT_EQ(FormatFloat(QString::fromLatin1(c.format), c.value), QString::fromUtf8(c.text))
                << host.name().toStdString() << ' ' << c.format << ' ' << c.value;
    }
    QLocale::setDefault(before);
}

} // namespace
