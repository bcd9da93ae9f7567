/*
 * Sends returns lots and product receptions through Post_RecebimentoProdutos and checks the
 * outcome from three sides: the answer given to the caller, the requests the endpoint received and
 * the rows left in the log. The fixture supplies the configuration and kDados the records; posta
 * makes the call and folds the answer into one comparable text. Tests read requests in the order
 * they were sent, and those that expect no further traffic end with receivedNothingElse. Most
 * cases change a configuration row or a parameter first and then post lot 9001.
 */
#include "integration/RecebimentoProdutos.h"

#include "IntegrationFixture.h"
#include "session/DataModuleLibrary.h"

#include <gtest/gtest.h>

namespace norva::test {
namespace {

// A customer with its entity and return note, two products, an occurrence report with three
// items (two of one product) and its returns lot 9001; a product reception 9101 of three items
// (two of one product) without a note.
const char* const kDados = R"(
insert into norva_ven.entidade (id_entidade, nome, cpf_cnpj) values (9001, 'Cliente Teste', '12.345.678/0001-90');
insert into norva_fin.cliente (codigo_cliente, razao_social, id_entidade) values (9001, 'Cliente Teste Ltda', 9001);
insert into norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_entrada)
    values (9001, 1, 4512, '1', '2024-03-05 08:00:00');
insert into norva_ven.produto (sequencial_produto, codigo_produto, descricao)
    values (9001, 7001, 'Picanha'), (9002, 7002, 'Alcatra');
insert into norva_ven.boletim_ocorrencia_dev
    (id_boletim_ocorrencia_dev, codigo_empresa, data, codigo_cliente, sequencial_nota_entrada, tipo_refaturamento)
    values (9001, 1, '2024-03-05 14:30:00', 9001, 9001, 'TOTAL'), (9002, 1, '2024-03-07 10:00:00', 9001, null, null);
insert into norva_ven.boletim_ocorrencia_dev_item
    (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto, quantidade, peso)
    values (9001, 9001, 9002, 2, 10.5), (9002, 9001, 9001, 1, null), (9003, 9001, 9002, 2, 10.5);
insert into norva_ven.lote_devolucao (id_lote_devolucao, data, id_boletim_ocorrencia_dev, codigo_cliente,
                                      sequencial_nota_entrada)
    values (9001, '2024-03-06 09:00:00', 9001, 9001, 9001), (9002, '2024-03-07 11:00:00', 9002, 9001, null);
insert into norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, tipo_recepcao,
                                        tipo_documento, numero_nota_entrada, numero_romaneio, serie, data_recepcao)
    values (9101, 1, 9001, 'COMPRA', 'R', null, 778, null, '2024-04-01 07:05:09');
insert into norva_ven.item_recepcao_produto (id_recepcao_produto, sequencial_produto, quantidade, peso)
    values (9101, 9002, 2, 10.25), (9101, 9002, 1, 5.5), (9101, 9001, 4, 20);
)";

class RecebimentoProdutosTest : public IntegrationFixture {
protected:
    void SetUp() override {
        // The base comes first: it provides db, and the records are inserted through it.
        IntegrationFixture::SetUp();
        // The script holds accented text in UTF-8, so it is converted as such.
        db->exec(QString::fromUtf8(kDados));
    }

    // How the sending ended, as "aceita: " or "recusada: " and the text.
    QString posta(const QString& id, const QString& devolucao = QStringLiteral("S"),
                  const QString& operacao = QStringLiteral("I")) {
        TRecebimentoProdutos webhook;
        const RespostaIntegracao resposta =
            webhook.Post_RecebimentoProdutos(id, devolucao, operacao, QStringLiteral("N"));
        // Joining the flag and the text lets one comparison check both, as in "aceita: OK"; a
        // right text with the wrong flag still fails.
        return (resposta.aceita ? QStringLiteral("aceita: ") : QStringLiteral("recusada: ")) + resposta.texto;
    }
};

// The values come from several records: type TOTAL and the 14:30 date from the occurrence report,
// not the lot's 09:00 or the note's 08:00, and document 4512 with serie 1 from the entry note.
// Items are ordered by product code, so 7001 comes first though it was inserted second. The two
// equal items of 7002 stay separate, and a missing weight is sent as null.
TEST_F(RecebimentoProdutosTest, ReturnsLotDocumentIsPostedWithItsMembersInOrder) {
    EXPECT_EQ(posta(QStringLiteral("9001")), u"aceita: OK");
    const QJsonObject pedido = endpoint->nextRequest();
    EXPECT_EQ(pedido.value(QStringLiteral("method")).toString(), u"POST");
    EXPECT_EQ(pedido.value(QStringLiteral("path")).toString(), u"/RecebimentoProdutos");
    const QString esperado = QStringLiteral(
        R"({"documento":"RecebimentoProdutos","operacao":"insert","id_integracao":9001,"dados":{)"
        R"("codigo_empresa":1,"id_recebimento":9001,"tipo_recepcao":"TOTAL","tipo_documento":"N",)"
        R"("documento":"4512","serie":"1","cnpj":"12.345.678/0001-90","data":"2024-03-05 14:30:00","itens":[)"
        R"({"codigo_produto":7001,"quantidade":1,"peso":null},)"
        R"({"codigo_produto":7002,"quantidade":2,"peso":10.5},)"
        R"({"codigo_produto":7002,"quantidade":2,"peso":10.5}]}})");
    // Compared as text, not as parsed JSON, so a changed member order or number format fails. The
    // log must hold the very same text.
    EXPECT_EQ(pedido.value(QStringLiteral("body")).toString(), esperado);
    EXPECT_EQ(logColumn(QStringLiteral("json_envio")), QStringList{esperado});
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Integração Concluida|0|-|INCLUSÃO|9001")});
}

// Unlike a returns lot, a reception is grouped by product: 7002 has quantities 2 and 1 and weights
// 10.25 and 5.5, sent as 3 and 15.75. With no note number the document is the romaneio 778, and
// the null serie becomes an empty text. Operation U is sent as update and logged as ALTERAÇÃO.
TEST_F(RecebimentoProdutosTest, ProductReceptionDocumentSumsItemsPerProduct) {
    EXPECT_EQ(posta(QStringLiteral("9101"), QStringLiteral("N"), QStringLiteral("U")), u"aceita: OK");
    EXPECT_EQ(endpoint->nextRequest().value(QStringLiteral("body")).toString(),
              QStringLiteral(
                  R"({"documento":"RecebimentoProdutos","operacao":"update","id_integracao":9101,"dados":{)"
                  R"("codigo_empresa":1,"id_recebimento":9101,"tipo_recepcao":"COMPRA","tipo_documento":"R",)"
                  R"("documento":"778","serie":"","cnpj":"12.345.678/0001-90",)"
                  R"("data":"2024-04-01 07:05:09","itens":[)"
                  R"({"codigo_produto":7001,"quantidade":4,"peso":20},)"
                  R"({"codigo_produto":7002,"quantidade":3,"peso":15.75}]}})"));
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Integração Concluida|0|-|ALTERAÇÃO|9101")});
}

// The operation travels in the body, so the HTTP method stays POST even for a delete. Only the
// start of the body is checked, up to the id.
TEST_F(RecebimentoProdutosTest, UndoingIsPostedAsDeleteAndLoggedAsExclusao) {
    EXPECT_EQ(posta(QStringLiteral("9001"), QStringLiteral("S"), QStringLiteral("D")), u"aceita: OK");
    const QJsonObject pedido = endpoint->nextRequest();
    EXPECT_EQ(pedido.value(QStringLiteral("method")).toString(), u"POST");
    EXPECT_TRUE(pedido.value(QStringLiteral("body"))
                    .toString()
                    .startsWith(QStringLiteral(
                        R"({"documento":"RecebimentoProdutos","operacao":"delete","id_integracao":9001,)")));
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Integração Concluida|0|-|EXCLUSÃO|9001")});
}

// The devolucao flag decides where the id is looked up. Lot 9002 exists but its report has no
// items, which gives the message with the id. The others are not found: abc is no number, 9101 is
// a reception searched as a lot, and 9001 is a lot searched as a reception.
TEST_F(RecebimentoProdutosTest, FailuresOnTheWayBecomeTheResultWithoutARequest) {
    const struct {
        const char* id;
        const char* devolucao;
        QString resultado;
    } casos[] = {
        {"9002", "S", QStringLiteral("recusada: Não foi localizado item referente a recepção: 9002")},
        {"abc", "S", QStringLiteral("recusada: Recepção não localizada, verifique.")},
        {"9101", "S", QStringLiteral("recusada: Recepção não localizada, verifique.")},
        {"9001", "N", QStringLiteral("recusada: Recepção não localizada, verifique.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.id);
        EXPECT_EQ(posta(QString::fromLatin1(caso.id), QString::fromLatin1(caso.devolucao)), caso.resultado);
    }
    // These cases stop before sending, so neither a request nor a log row may exist after the
    // loop.
    EXPECT_TRUE(endpoint->receivedNothingElse());
    EXPECT_EQ(logLines(), QStringList());
}

// A missing configuration counts as success for the caller: the answer is OK though nothing is
// sent or logged.
TEST_F(RecebimentoProdutosTest, ResourceNotConfiguredAnswersOkWithoutARequest) {
    const char* const configuracoes[] = {
        "update norva_mat.integracao_api set url = null",
        "delete from norva_mat.integracao_recurso",
    };
    // The configuration is not restored between rounds, so each statement acts on what the
    // previous one left; keep this in mind when adding or reordering cases.
    for (const char* configuracao : configuracoes) {
        SCOPED_TRACE(configuracao);
        db->exec(QString::fromLatin1(configuracao));
        EXPECT_EQ(posta(QStringLiteral("9001")), u"aceita: OK");
    }
    EXPECT_TRUE(endpoint->receivedNothingElse());
    EXPECT_EQ(logLines(), QStringList());
}

// The url column still holds the endpoint's address; only the name differs, by text before and
// after the expected one. That is enough to get a refusal with the 404 envelope, not the plain OK
// of an API whose url is null.
TEST_F(RecebimentoProdutosTest, ApiWhoseNameOnlyContainsTheWebhookNameAnswersTheMissingUrlEnvelope) {
    db->exec(QStringLiteral("update norva_mat.integracao_api set nome = 'Novo BrivantaWebhooks 2'"));
    EXPECT_EQ(posta(QStringLiteral("9001")),
              QStringLiteral(
                  R"(recusada: {"errorCode":"404","status":"Erro","message":"URL API não informado."})"));
    EXPECT_TRUE(endpoint->receivedNothingElse());
    EXPECT_EQ(logLines(), QStringList());
}

TEST_F(RecebimentoProdutosTest, RefusedAnswersAndUnreachableEndpointsBecomeTheResult) {
    // The resource's stored_procedure forms the request path, so this value leads to the
    // endpoint's refusing answer.
    db->exec(QStringLiteral(
        "update norva_mat.integracao_recurso set stored_procedure = 'erro/RecebimentoProdutos'"));
    EXPECT_EQ(posta(QStringLiteral("9001")), u"recusada: Documento recusado pelo destino.");
    // Nothing listens on this port, so the connection itself is refused. The expected text
    // contains a carriage return and line feed, which must match too.
    setUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    EXPECT_EQ(posta(QStringLiteral("9001")), u"recusada: Socket Error # 10061\r\nConnection refused.");
    // Two sendings leave three log rows; they are compared in id order, so their sequence matters
    // as well as their number.
    EXPECT_EQ(
        logColumn(QStringLiteral("situacao")),
        (QStringList{QStringLiteral("Integração Concluida"), QStringLiteral("Integração Pendente (Cliente)"),
                     QStringLiteral("Conexão Recusada (Servidor não está online)")}));
}

// Once the endpoint accepted a document, a failure on our side (here the log refusing the row of the
// acceptance) leaves the endpoint believing a change the caller will not keep: it is told the
// opposite, which is logged, and the sending ends as not accepted with the failure's text.
TEST_F(RecebimentoProdutosTest, AFailureAfterTheEndpointAcceptedSendsTheOppositeAndLogsIt) {
    // The trigger refuses a log row whose identificador is listed in log_recusado, so a test
    // chooses which operation fails by filling that table. The function runs with the rights of
    // the inserting user, which is why select is granted to public.
    db->exec(
        QStringLiteral("create table public.log_recusado (identificador text);"
                       "grant select on public.log_recusado to public;"
                       "create function public.recusa_log() returns trigger language plpgsql as $$ begin "
                       "if new.identificador in (select identificador from public.log_recusado) then "
                       "raise exception 'Registro recusado pelo teste'; end if; return new; end $$;"
                       "create trigger recusa_log before insert on norva_mat.integracao_log "
                       "for each row execute function public.recusa_log()"));
    // For I, the insert is accepted, its INCLUSÃO row is refused, a delete follows and is logged
    // as EXCLUSÃO. For D the roles are swapped. Only the first operation's identificador is listed
    // in recusado, so the row of the opposite one gets through.
    const struct {
        const char* operacao;
        const char* enviada;
        const char* oposta;
        const char* recusado;
        QString log;
    } casos[] = {
        {"I", "insert", "delete", "INCLUSÃO", QStringLiteral("Integração Concluida|0|-|EXCLUSÃO|9001")},
        {"D", "delete", "insert", "EXCLUSÃO", QStringLiteral("Integração Concluida|0|-|INCLUSÃO|9001")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        // Both tables must be emptied per case. A leftover INCLUSÃO in log_recusado would also
        // refuse the opposite row of the D case, and a leftover log row would break the comparison
        // with a single line.
        db->exec(QStringLiteral("delete from norva_mat.integracao_log; delete from public.log_recusado; "
                                "insert into public.log_recusado values ('%1')")
                     .arg(QString::fromUtf8(caso.recusado)));
        EXPECT_EQ(posta(QStringLiteral("9001"), QStringLiteral("S"), QString::fromLatin1(caso.operacao)),
                  u"recusada: Registro recusado pelo teste");
        // Each call takes the next document, so these two checks fix the order: first the
        // operation asked for, then its opposite.
        EXPECT_EQ(endpoint->nextDocument().value(QStringLiteral("operacao")).toString(),
                  QLatin1String(caso.enviada));
        EXPECT_EQ(endpoint->nextDocument().value(QStringLiteral("operacao")).toString(),
                  QLatin1String(caso.oposta));
        EXPECT_TRUE(endpoint->receivedNothingElse());
        // Just the opposite's row remains, since the exception prevented the insert of the first.
        EXPECT_EQ(logLines(), QStringList{caso.log});
    }
}

// A failed connection is not turned into a refused answer like the other failures but thrown to
// the caller. The new parameters replace the whole list from SetUp and name a database that does
// not exist on the test host.
TEST_F(RecebimentoProdutosTest, ModuleConnectionFailureReachesTheCaller) {
    DataModule_Library->Database1.setParams(
        {QStringLiteral("SERVER NAME=host=%1 dbname=nao_existe").arg(TestDatabase::host()),
         QStringLiteral("USER NAME=norva")});
    // Constructed outside the expectation, so the exception has to come from the call; one thrown
    // by the constructor would fail the test.
    TRecebimentoProdutos webhook;
    EXPECT_ANY_THROW(webhook.Post_RecebimentoProdutos(QStringLiteral("9001"), QStringLiteral("S"),
                                                      QStringLiteral("I"), QStringLiteral("N")));
}

} // namespace
} // namespace norva::test
