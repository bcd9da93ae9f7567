// What the screens rely on from the server, seen through the product's own session.
#include "SessionFixture.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"

using norva::test::SessionFixture;

class ServerContractTest : public SessionFixture {};

TEST_F(ServerContractTest, PermissionFlagsOfTheLoginUserWithNullAsAllowed) {
    // Joins the insert, update and delete flags in that order into one text of three digits, with
    // a new query on each call so that it reads the current state.
    auto flags = [] {
        norva::Query q;
        q.setSql(QStringLiteral(
            "select coalesce(pkg_norva.get_no_insert(), 0) i, coalesce(pkg_norva.get_no_update(), 0) u,"
            " coalesce(pkg_norva.get_no_delete(), 0) d"));
        q.open();
        return q.asString(QStringLiteral("i")) + q.asString(QStringLiteral("u")) +
               q.asString(QStringLiteral("d"));
    };
    // With no row for the user the flags must read as allowed, like the null in the row inserted
    // below. That row's 1, null, 1 therefore gives 101.
    db->exec(QStringLiteral("delete from norva.usuario_permissao where usuario = 'norva'"));
    EXPECT_EQ(flags(), QStringLiteral("000"));
    db->exec(QStringLiteral("insert into norva.usuario_permissao (usuario, no_insert, no_update, no_delete) "
                            "values ('norva', 1, null, 1)"));
    EXPECT_EQ(flags(), QStringLiteral("101"));
}

// The negative number stands for a pallet that does not exist. FAIL() catches the case where the
// call goes through, and the message must be the bare text of the server, with nothing added
// around it.
TEST_F(ServerContractTest, RefusedPalletAllocationArrivesWithTheServersText) {
    norva::Query q;
    q.setSql(QStringLiteral("select pkg_pallet.alocar_pallet(:pallet, :endereco, :camara)"));
    q.setParam(QStringLiteral("pallet"), -42.0);
    q.setParam(QStringLiteral("endereco"), 1.0);
    q.setParam(QStringLiteral("camara"), 1.0);
    try {
        q.execSql();
        FAIL() << "allocated a pallet that does not exist";
    } catch (const norva::DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pallet -42 não encontrado!"));
    }
}

// A text that the server has no friendlier wording for must come back unchanged, accents included.
TEST_F(ServerContractTest, UserMessageForATechnicalText) {
    norva::Query q;
    q.setSql(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem"));
    q.setParam(QStringLiteral("1"), QStringLiteral("texto técnico qualquer"));
    q.open();
    EXPECT_EQ(q.asString(QStringLiteral("mensagem")), QStringLiteral("texto técnico qualquer"));
}
