/*
 * Checks how an integration resource is judged enabled and how the stored procedure configured for
 * it is run. The fixture replaces the configuration with two APIs, of which only number 500 has a
 * URL, and creates a procedure that writes each call to a table. The tests call the shared
 * routines and then read that table through calls(), or the messages through the recorded dialogs.
 * Failures are expected as a false result with a message, not as an exception.
 */
#include "SessionFixture.h"
#include "session/SharedRoutines.h"

using norva::test::SessionFixture;

// The outside ERP's procedure is configured by name; a stand-in records how it was called.
class IntegrationRoutinesTest : public SessionFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the database connection is used right after it.
        SessionFixture::SetUp();
        // The function runs with the rights of its caller, so norva_user needs insert on the table
        // besides execute on the function. The key 'falha' makes it raise an error before anything
        // is recorded.
        db->exec(QStringLiteral(R"(
            create table public.chamadas (chave text, operacao text, complemento text);
            grant insert on public.chamadas to norva_user;
            create function public.integra(p_chave text, p_operacao text, p_complemento text default null)
                returns void language plpgsql as $$
            begin
                if p_chave = 'falha' then
                    raise exception 'Produto sem grupo na integração';
                end if;
                insert into public.chamadas values (p_chave, p_operacao, p_complemento);
            end $$;
            grant execute on function public.integra(text, text, text) to norva_user;
            delete from norva_mat.integracao_recurso;
            delete from norva_mat.integracao_api;
            insert into norva_mat.integracao_api (id_integracao_api, nome, url)
                values (500, 'Protheus Matriz', 'http://127.0.0.1:1/'), (501, 'Webhooks', null);
            insert into norva_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)
                values (500, 'DEVOLUCAOFISICA', 'public.integra'), (500, 'RECLASSIFICACAO', 'public.integra'),
                       (501, 'PRODUTO', 'public.integra'),
                       (500, 'ABATE', 'public.integra(''x''); drop table public.chamadas; --');
        )"));
    }
    // In SQL a null joined to text gives null and string_agg skips nulls, so without the coalesce
    // a call lacking a complement would vanish from the list. The order is by key, not by time of
    // call.
    QString calls() const {
        return db->scalar(
            QStringLiteral("select string_agg(chave || '/' || operacao || '/' || "
                           "coalesce(complemento, '-'), ';' order by chave) from public.chamadas"));
    }
};

TEST_F(IntegrationRoutinesTest, ActiveOnlyForAnApiNamedProtheusWithAUrl) {
    EXPECT_TRUE(IntegracaoProtheusAtiva());
    // The name still says Protheus here; only the URL is gone.
    db->exec(QStringLiteral("update norva_mat.integracao_api set url = null where id_integracao_api = 500"));
    EXPECT_FALSE(IntegracaoProtheusAtiva());
}

TEST_F(IntegrationRoutinesTest, ResourceEnabledByApiAndResourceNameWithoutCase) {
    // A lower-case part of the name is enough: "protheus" finds 'Protheus Matriz'.
    EXPECT_TRUE(RecursoIntegracaoHabilitado(QStringLiteral("protheus"), QStringLiteral("devolucaofisica")));
    EXPECT_FALSE(
        RecursoIntegracaoHabilitado(QStringLiteral("Webhooks"), QStringLiteral("PRODUTO"))); // no URL
    EXPECT_FALSE(RecursoIntegracaoHabilitado(QStringLiteral("protheus"), QStringLiteral("INVENTARIO")));
}

TEST_F(IntegrationRoutinesTest, RunsTheConfiguredProcedureWithKeyAndLetter) {
    // The third argument picks the letter: 0 gives I, 1 gives U and 2 gives D. The complement
    // reaches the procedure for RECLASSIFICACAO but not for DEVOLUCAOFISICA, hence 12/I/- against
    // 13/U/C1.
    EXPECT_TRUE(
        ExecutaRecursoIntegracao(riDEVOLUCAOFISICA, QStringLiteral("12"), 0, QStringLiteral("ignored")));
    EXPECT_TRUE(ExecutaRecursoIntegracao(riDEVOLUCAOFISICA, QStringLiteral("it's"), 2));
    EXPECT_TRUE(ExecutaRecursoIntegracao(riRECLASSIFICACAO, QStringLiteral("13"), 1, QStringLiteral("C1")));
    EXPECT_EQ(calls(), QStringLiteral("12/I/-;13/U/C1;it's/D/-"));
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(IntegrationRoutinesTest, MissingResourceAndFailingProcedureAreReportedNotRaised) {
    // INVENTARIO has no configured row, while the second call reaches the procedure and fails
    // inside it. Both messages are compared in the order of the calls.
    EXPECT_FALSE(ExecutaRecursoIntegracao(riINVENTARIO, QStringLiteral("1"), 0));
    EXPECT_FALSE(ExecutaRecursoIntegracao(riDEVOLUCAOFISICA, QStringLiteral("falha"), 0));
    EXPECT_EQ(dialogs->texts(),
              (QStringList{
                  QStringLiteral(
                      "Recurso (INVENTARIO) não lozalizado no Console de Integração. Por favor verifique."),
                  QStringLiteral("Produto sem grupo na integração")}));
}

TEST_F(IntegrationRoutinesTest, AConfiguredNameThatIsNoProcedureNameIsNeverRun) {
    // The text configured for ABATE carries a drop of the table chamadas. That the table still
    // exists shows that no part of it ran.
    EXPECT_FALSE(ExecutaRecursoIntegracao(riABATE, QStringLiteral("1"), 0));
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from pg_tables where tablename = 'chamadas'")),
              QStringLiteral("1"));
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_TRUE(dialogs->shown[0].text.startsWith(QStringLiteral("Nome de procedimento inválido")));
}
