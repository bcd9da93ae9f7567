// A production station's label request on the demo plant with every lot and traceability step on:
// checks, entry lots with their links and automatic production, slaughter-lot counters, shelf
// slots, the slaughter records marked as printed, and the reception balance they use up.
#include "ProductionLabelFixture.h"
#include "labels/RastreioOrigem.h"
#include "platform/database/Query.h"

using norva::test::ProductionLabelFixture;

namespace {

// Each test builds a request, runs it with imprime and reads the outcome from the operator's
// messages, the jobs at the simulated printer and the rows left in the database. pedidoCompleto
// gives the request with the steps switched on and a test changes the fields it is about, so a
// value altered there moves the expected texts of the tests that use it.
class EtiquetaProducaoDemoTest : public ProductionLabelFixture {
protected:
    // Two labels of picanha from the traced ribs, for the slaughter lots of today's badges 0001….
    TEtiqueta pedidoCompleto() {
        TEtiqueta etq = etiquetaDoItem();
        etq.idLayoutImpressao = kLayoutRegistroCaixa;
        // An empty box number makes the generator hand out its own, here 00020001 and 00020002; a
        // given one would be printed as it stands.
        etq.numeroCaixa.clear();
        etq.qtdEtiquetas = 2;
        etq.validaPcPrdRastreabilidade = true;
        etq.validarDataValidade = true;
        etq.validaPeso = true;
        etq.validaTara = true;
        etq.validaIdiomaProduto = true;
        etq.idIdioma = 1;
        etq.utilizaRendimento = false;
        // The two tares are not added up: each lot is expected with a tara_total of 0.800, not
        // 1.6.
        etq.tara = 0.8;
        etq.taraCaixa = 0.8;
        etq.codigoSif = QStringLiteral("1234");
        etq.idRastreioOrigem = 1.0;
        etq.idRecepcaoOrigem = 501.0;
        etq.geraLoteEntrada = true;
        etq.geraProducaoAutomatica = true;
        etq.PreEtiquetaID = 77;
        etq.PreEtiquetaQtdePecas = 2;
        etq.PreEtiquetasLeitura = QStringLiteral("PLC01");
        // In kilograms: it comes back as 20.250 in the lot, as 20250g in the automatic production
        // text, and twice over as the 40.5 taken from the reception.
        etq.pesoLiquido = 20.25;
        etq.atualizaPrateleira = true;
        etq.tipoPrateleira = QStringLiteral("P");
        etq.atualizaLoteAbate = 1;
        // Slaughter lot 1 with 2 pieces. The first label's lot uses the list up, so the pieces are
        // not counted again on the second.
        etq.listaLoteAbate = {{1.0, 2.0}};
        etq.setaImpressaoClassificacaoFinalRastreabilidade = true;
        // Only the leading 0001 has to match: no expected record bears 00019999, yet 00010001 to
        // 00010003 are marked and 00020001 is not.
        etq.cracha = QStringLiteral("00019999");
        etq.dataAbate = QDate::currentDate();
        etq.codigoEmpresa = 1;
        return etq;
    }
};

TEST_F(EtiquetaProducaoDemoTest, ALabelRequestWithEveryStepOnRunsAgainstTheDemoPlant) {
    exec(QStringLiteral("insert into norva_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra) "
                        "values (71, 'INT-71'), (72, 'INT-72')"));
    norva::Query internas;
    internas.setSql(
        QStringLiteral("select id_etiqueta_interna as id, id_lote_entrada from norva_pcp.etiqueta_interna "
                       "order by 1"));
    internas.open();
    TEtiqueta etq = pedidoCompleto();
    // The request holds just a pointer, so internas has to stay alive until imprime has returned.
    etq.Q_EtiquetaInterna = &internas;
    imprime(etq);

    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(impressora.receivedJobs(), (QList<QByteArray>{"00020001\r\n", "00020002\r\n"}));
    // One lot per label, with the request's columns.
    EXPECT_EQ(
        value(QStringLiteral(
            "select string_agg(concat_ws(' ', numero_caixa, sequencial_produto, peso, quantidade, "
            "tara_total, "
            "producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, codigo_sif, id_rastreio_origem, "
            "id_recepcao_origem, data_producao = current_date, data_validade = current_date + 60, "
            "nome_terminal), "
            "', ' order by id_lote_entrada) from norva_pcp.lote_entrada where numero_caixa like '0002%'")),
        QStringLiteral("00020001 1 20.250 2.000 0.800 1 1 1 1 1234 1 501 t t DESOSSA 3, "
                       "00020002 1 20.250 2.000 0.800 1 1 1 1 1234 1 501 t t DESOSSA 3"));
    // Automatic production per lot, the pieces of slaughter lot 1 on the first lot only, the next
    // slots of picanha's shelf.
    EXPECT_EQ(value(QStringLiteral(
                  "select string_agg(concat_ws(' ', l.numero_caixa, a.id_pre_etiqueta, a.string_plc, "
                  "a.mensagem_erro, a.id_tabela_pcp, a.origem_automatica, a.id_linha_producao), ', ' "
                  "order by a.id_producao_automatica) from norva_pcp.producao_automatica a "
                  "join norva_pcp.lote_entrada l using (id_lote_entrada)")),
              QStringLiteral("00020001 77 PLC01%02%20250g Gerado Lote Entrada (Saída de Produção) 1 0 1, "
                             "00020002 77 PLC01%02%20250g Gerado Lote Entrada (Saída de Produção) 1 0 1"));
    EXPECT_EQ(value(QStringLiteral("select string_agg(l.numero_caixa || ':' || a.id_lote_abate || '=' || "
                                   "a.quantidade_peca, ' ') from norva_pcp.lote_entrada_lote_abate a "
                                   "join norva_pcp.lote_entrada l using (id_lote_entrada)")),
              QStringLiteral("00020001:1=2.000"));
    // The text reads shelf/position=box: both lots go to shelf 1 and take positions 1 and 2 in the
    // order they were made.
    EXPECT_EQ(value(QStringLiteral(
                  "select string_agg(s.id_prateleira || '/' || s.ordem || '=' || l.numero_caixa, ' ' "
                  "order by s.id_item_prateleira) from norva_pcp.item_prateleira s "
                  "join norva_pcp.lote_entrada l using (id_lote_entrada)")),
              QStringLiteral("1/1=00020001 1/2=00020002"));
    // The internal labels follow each new lot; the screen's query was reopened with them.
    EXPECT_EQ(value(QStringLiteral(
                  "select string_agg(e.id_etiqueta_interna || '=' || l.numero_caixa, ' ' order by 1) "
                  "from norva_pcp.etiqueta_interna e join norva_pcp.lote_entrada l using "
                  "(id_lote_entrada)")),
              QStringLiteral("71=00020002 72=00020002"));
    // The column was empty when the test opened the query, and the test does not open it again, so
    // a value here can come only from the run.
    internas.first();
    EXPECT_FALSE(internas.isNull(QStringLiteral("id_lote_entrada")));
    // Today's slaughter records of badges 0001… are printed.
    EXPECT_EQ(
        value(QStringLiteral("select string_agg(cracha || '=' || coalesce(imprimiu, 0), ' ' order by cracha) "
                             "from norva_pec.registro_abate")),
        QStringLiteral("00010001=1 00010002=1 00010003=1 00020001=0"));
    // What the labels took from the reception.
    TRastreioOrigem rastreio;
    // Reads the balance back: 2 labels of 20.25 kg make 40.5 produced, and 500 received less 40.5
    // leaves 459.5.
    RetornaRastreioOrigem(rastreio, 1);
    EXPECT_EQ(rastreio.idOrdemRecebimento, 501);
    EXPECT_EQ(rastreio.dataRecebimento, QDateTime(QDate::currentDate(), QTime(7, 0)));
    EXPECT_EQ(rastreio.pesoRecepcionado, 500);
    EXPECT_EQ(rastreio.pesoProduzido, 40.5);
    EXPECT_EQ(rastreio.saldoProduzir, 459.5);
    EXPECT_EQ(rastreio.unidadeMedida, QStringLiteral("KG"));

    // The pieces they took count against the order item's balance: 28 - 4 left.
    operador.messages.clear();
    etq = pedidoCompleto();
    etq.qtdEtiquetas = 1;
    // One above the limit: the two lots before took 2 pieces each, so 28 - 4 = 24 remain and 25 is
    // refused.
    etq.qtdPC = 25;
    imprime(etq);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral(
                               "18|Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada "
                               "(25) ultrapassou a quantidade restante possível(24) em Relação a Matéria "
                               "Prima que Entrou na Produção!")});
}

TEST_F(EtiquetaProducaoDemoTest, SecondCopiesMarkTheSlaughterRecordsAlreadyPrinted) {
    // One record printed beforehand is enough to change what the second copy does: that record
    // alone gets the second-copy mark and the user, and the other two stay untouched.
    exec(QStringLiteral("update norva_pec.registro_abate set imprimiu = 1 where cracha = '00010002'"));
    TEtiqueta etq = singleLabelRequest(kLayoutRegistroCaixa, impressora.address());
    etq.setaImpressaoClassificacaoFinalRastreabilidade = true;
    etq.cracha = QStringLiteral("0001");
    etq.dataAbate = QDate::currentDate();
    etq.seta2ViaImpressa = true;
    etq.idLoteEntrada = 1001;
    imprime(etq);
    // Read anew after each run. concat_ws leaves out nulls, so a bare badge means that imprimiu,
    // segunda_via and usuario_segunda_via are all null, and a badge with a single /1 has just one
    // of them set.
    const auto registros = [this] {
        return value(
            QStringLiteral("select string_agg(concat_ws('/', cracha, imprimiu, segunda_via, "
                           "usuario_segunda_via), ' ' order by cracha) from norva_pec.registro_abate "
                           "where cracha like '0001%'"));
    };
    // The session's login, as the generator's statements see it.
    norva::Query login;
    login.setSql(QStringLiteral("select session_user as usuario"));
    login.open();
    const QString usuario = login.asString(QStringLiteral("usuario"));
    EXPECT_EQ(registros(), QStringLiteral("00010001 00010002/1/1/%1 00010003").arg(usuario));
    // None printed yet: the second copy marks them printed.
    exec(QStringLiteral("update norva_pec.registro_abate set imprimiu = null, segunda_via = null, "
                        "usuario_segunda_via = null"));
    imprime(etq);
    EXPECT_EQ(registros(), QStringLiteral("00010001/1 00010002/1 00010003/1"));
    // Another day's or company's records are left alone.
    exec(QStringLiteral("update norva_pec.registro_abate set imprimiu = null"));
    // From here each run differs from a matching request in one field, first the day and then the
    // company. The date goes back to today in between, or the company check would pass on the date
    // alone.
    etq.dataAbate = QDate::currentDate().addDays(-1);
    imprime(etq);
    etq.dataAbate = QDate::currentDate();
    etq.codigoEmpresa = 2;
    imprime(etq);
    EXPECT_EQ(registros(), QStringLiteral("00010001 00010002 00010003"));
    // Checked once for the four runs: finding no record to mark is not reported to the operator.
    EXPECT_EQ(mensagens(), QStringList());
}

// The lot is created before the automatic production, so a failure there leaves a lot to take
// back. The request asks for two labels, but a single message and no job are expected: the failed
// lot is not printed and the second label is not tried.
TEST_F(EtiquetaProducaoDemoTest, ALotThatCannotBeCompletedIsUndoneWithItsReasonAndEndsTheRun) {
    TEtiqueta etq = pedidoCompleto();
    etq.setaImpressaoClassificacaoFinalRastreabilidade = false;
    etq.PreEtiquetaID = 1e30; // the automatic production cannot take it
    imprime(etq);
    ASSERT_EQ(operador.messages.size(), 1);
    const QString mensagem = operador.messages[0].text;
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r")))
        << mensagem.toStdString();
    EXPECT_EQ(operador.messages[0].fontSize, 12);
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{});
    // The cancellation keeps the box number of the deleted lot, with the operator's own message as
    // the reason after the prefix 05-.
    EXPECT_EQ(value(QStringLiteral(
                  "select numero_caixa || '|' || motivo from norva_pcp.lote_entrada_cancelamento")),
              QStringLiteral("00020001|05-") + mensagem);
    EXPECT_EQ(
        value(QStringLiteral("select count(*) from norva_pcp.lote_entrada where numero_caixa like '0002%'")),
        QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral(
                  "select count(*) from norva_pcp.item_prateleira where id_lote_entrada is not null")),
              QStringLiteral("0"));
    // The server's cancellation flag is down again for the session's next deletions.
    EXPECT_EQ(value(QStringLiteral("select pkg_lote_entrada.v_cancelando_impressao()")), QStringLiteral("0"));
}

} // namespace
