// The lot and traceability steps of the label generator on the demo plant: each label's checks with
// their messages, its entry lot with reprocessing and slaughter-lot counters, its shelf slot, and
// the undo of what a label that was not printed left behind.
#include "ProductionLabelFixture.h"
#include "platform/database/Query.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

using norva::test::ProductionLabelFixture;

namespace {

// Runs label requests through the generator against a demo database and checks what comes out: the
// operator's messages, the jobs at the printer and the rows left in the tables. A test takes a
// ready request from etiquetaDoItem(), changes a few fields, passes it to imprime() and then
// compares. Most tests walk a table of cases over one database, so a case either resets what an
// earlier one wrote or builds on it on purpose, and the order of such rows matters. Messages pile
// up in operador and are cleared before a new case, while the expected printer jobs are those of
// the latest run.
class EtiquetaLoteRastreioTest : public ProductionLabelFixture {};

using Ajuste = std::function<void(TEtiqueta&)>;

// Each row spoils an otherwise good label in one respect, apart from the rows that combine
// settings to show which check wins. A row without messages must print its single job and a row
// with a message must print nothing, so a refusal that still reached the printer would fail here
// too.
TEST_F(EtiquetaLoteRastreioTest, TheOrderChecksRefuseTheLabelWithTheFirstFailingChecksMessage) {
    const struct {
        const char* caso;
        QString preparo; // statement run before the label
        // Applied after the box number is set and just before printing, so a row can override any
        // field of the ready label.
        Ajuste ajuste;
        QStringList mensagens;
    } casos[] = {
        {"good label", {}, [](TEtiqueta&) {}, {}},
        {"unknown order",
         {},
         [](TEtiqueta& e) { e.idTabelaPcp = 999.0; },
         {QStringLiteral("24|Ordem de Produção não informada!\rÉ necessário Informar!")}},
        {"unknown lot", {}, [](TEtiqueta& e) { e.numeroLote = 77; }, {QStringLiteral("35|Informe o Lote!")}},
        {"no product",
         {},
         [](TEtiqueta& e) { e.codigoProduto = QStringLiteral("  "); },
         {QStringLiteral("35|Informe o Produto!")}},
        {"no pieces",
         {},
         [](TEtiqueta& e) { e.qtdPC = 0; },
         {QStringLiteral("35|Informe a Quantidade de Peças!")}},
        {"negative tare",
         {},
         [](TEtiqueta& e) {
             // The flag arms the check. The next row sends the same -0.5 without it and the label
             // prints, so a negative tare alone is no reason to refuse.
             e.validaTara = true;
             e.tara = -0.5;
         },
         {QStringLiteral("30|Tara inválida, não pode ser negativa!")}},
        {"negative tare unchecked", {}, [](TEtiqueta& e) { e.tara = -0.5; }, {}},
        {"zero weight",
         {},
         [](TEtiqueta& e) {
             // As with the tare, the weight is judged because this flag is set; zero already
             // counts as invalid, not just negative values.
             e.validaPeso = true;
             e.pesoLiquido = 0;
         },
         {QStringLiteral("30|Peso inválido!\rPeso 0(zerado)!")}},
        {"below the minimum pieces",
         {},
         [](TEtiqueta& e) {
             // The piece count is left as the fixture gives it. This row needs it below 3 and the
             // next one needs it above 1, so changing the default there breaks one of the two.
             e.validaQtdMinima = true;
             e.qtdPcMinima = 3;
         },
         {QStringLiteral(
             "20|Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 3 )")}},
        {"above the maximum pieces",
         {},
         [](TEtiqueta& e) {
             // Uses the same untouched piece count against a maximum of 1. The limit itself
             // appears in the message, so the text depends on this number.
             e.validaQtdMaxima = true;
             e.qtdPcMaxima = 1;
         },
         {QStringLiteral(
             "20|Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 1 )")}},
        {"item paused",
         QStringLiteral("update norva_pcp.item_tabela_pcp set situacao = 'P' where id_item_tabela_pcp = 1"),
         [](TEtiqueta&) {},
         {QStringLiteral("35|Item em Pausa!")}},
        {"item concluded",
         QStringLiteral("update norva_pcp.item_tabela_pcp set situacao = 'C' where id_item_tabela_pcp = 1"),
         [](TEtiqueta&) {},
         {QStringLiteral("35|Item já concluído!")}},
        {"manual production",
         QStringLiteral(
             "update norva_pcp.item_tabela_pcp set quantidade_produzida = 4 where id_item_tabela_pcp = 1"),
         [](TEtiqueta&) {},
         {QStringLiteral(
             "18|Operação não permitida! Já existe lançamento de produção manual para este produto 101 e "
             "OP 1 !")}},
        {"language of the product",
         {},
         [](TEtiqueta& e) {
             // The ready label's product has language 3 registered, so the check passes. The two
             // rows below reach the same refusal in different ways: a language that product 3
             // lacks, and a label whose language is left unset by the row.
             e.validaIdiomaProduto = true;
             e.idIdioma = 3;
         },
         {}},
        {"language missing",
         {},
         [](TEtiqueta& e) {
             // Product and language are changed together, because the lookup is for the pair:
             // language 2 has to be missing for product 3 in particular.
             e.validaIdiomaProduto = true;
             e.sequencialProduto = 3;
             e.idIdioma = 2;
         },
         {QStringLiteral("20|Idioma não cadastrado para o produto selecionado!")}},
        {"no language",
         {},
         [](TEtiqueta& e) { e.validaIdiomaProduto = true; },
         {QStringLiteral("20|Idioma não cadastrado para o produto selecionado!")}},
        {"weight out of range",
         {},
         [](TEtiqueta& e) {
             // The label's weight is not touched, so it has to lie outside 1 to 18.5 for this row
             // to hold. The message shows both limits with a decimal comma and three places: 1
             // becomes 1,000 and 18.5 becomes 18,500.
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 1;
             e.pesoMaximo = 18.5;
         },
         {QStringLiteral("23|Peso inválido!\rDeve estar entre 1,000 Kg e 18,500 Kg")}},
        {"first failing check only",
         {},
         [](TEtiqueta& e) {
             // Both the pieces and the weight are invalid, yet just the pieces message is
             // expected. This fixes two things: pieces are checked before weight, and the first
             // refusal stops the remaining checks.
             e.qtdPC = 0;
             e.validaPeso = true;
             e.pesoLiquido = 0;
         },
         {QStringLiteral("35|Informe a Quantidade de Peças!")}},
        {"shipping line without factory code",
         {},
         [](TEtiqueta& e) {
             // Order 999 is refused in the "unknown order" row, but with origin T the expected
             // message is about the factory code instead. The order is therefore not what stops
             // this label.
             e.origemProcessoLinha = QStringLiteral("T");
             e.idLinhaProducao = 3;
             e.idTabelaPcp = 999.0;
             e.imprimeCodigoFabricaCodBar = true;
         },
         {QStringLiteral(
             "20|É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha "
             "código => 3")}},
        {"shipping line with factory code",
         {},
         [](TEtiqueta& e) {
             // Same origin and same unknown order, now with a factory code: the label prints.
             // Together with the row above, this shows that origin T bypasses the order lookup and
             // not merely that its message comes later.
             e.origemProcessoLinha = QStringLiteral("T");
             e.idTabelaPcp = 999.0;
             e.imprimeCodigoFabricaCodBar = true;
             e.codigoFabricaCodBar = QStringLiteral("7");
         },
         {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        // Earlier rows pause or conclude the item or give it a manual quantity, and those values
        // would stay in the table. All items go back to active with nothing produced before the
        // row's own statement runs.
        exec(QStringLiteral("update norva_pcp.item_tabela_pcp set situacao = 'A', quantidade_produzida = 0"));
        if (!caso.preparo.isEmpty())
            exec(caso.preparo);
        TEtiqueta etq = etiquetaDoItem();
        // A fixed box number makes the printed job predictable: the layout yields C=CX1 and a line
        // end.
        etq.numeroCaixa = QStringLiteral("CX1");
        caso.ajuste(etq);
        imprime(etq);
        EXPECT_EQ(mensagens(), caso.mensagens);
        EXPECT_EQ(impressora.receivedJobs(),
                  caso.mensagens.isEmpty() ? QList<QByteArray>{"C=CX1\r\n"} : QList<QByteArray>{});
    }
}

// Strips the label of order, lot and pieces, which the order checks would refuse, and varies the
// operation. RE and RP print regardless, while PR gets the missing-order message. The RE row with
// -1 days is still refused for its validity date, so the date check lies outside what these
// operations skip.
TEST_F(EtiquetaLoteRastreioTest, ReworkAndReprintOperationsSkipTheOrderChecksButNotTheDates) {
    const struct {
        QString operacao;
        // Days from today to the validity date; -1 gives yesterday, which has expired at any hour
        // of the day.
        int diasValidade;
        QStringList mensagens;
    } casos[] = {
        {QStringLiteral("RE"), 60, {}},
        {QStringLiteral("RP"), 60, {}},
        {QStringLiteral("RE"),
         -1,
         {QStringLiteral("20|Data de Validade(") + hoje(-1) + QStringLiteral(") inválida!!")}},
        {QStringLiteral("PR"),
         60,
         {QStringLiteral("24|Ordem de Produção não informada!\rÉ necessário Informar!")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao.toStdString());
        operador.messages.clear();
        TEtiqueta etq = etiquetaDoItem();
        etq.operacaoProcessoTela = caso.operacao;
        // No order, no lot, no pieces: only the order checks would see it.
        etq.idTabelaPcp = QVariant();
        etq.numeroLote = 0;
        etq.qtdPC = 0;
        // Midnight at the start of the shifted day. With 60 days the validity is far enough ahead
        // that it cannot cause a refusal, leaving the operation as the one difference between the
        // rows.
        etq.dataValidade = QDateTime(QDate::currentDate().addDays(caso.diasValidade), QTime(0, 0));
        imprime(etq);
        EXPECT_EQ(mensagens(), caso.mensagens);
    }
}

// The two dates are compared differently. Production goes by the calendar day: 30 days ahead at
// 23:00 passes, and 31 days ahead at 00:00 does not. Validity goes by date and time: today at
// 00:00 is refused, and an hour from now is accepted.
TEST_F(EtiquetaLoteRastreioTest, TheProductionDateKeepsToTheStockHorizonAndTheValidityToTheServersClock) {
    // The demo plant's materials parameters allow 30 days ahead.
    const QString horizonte = QStringLiteral("20|Data de Produção(%1) inválida!!\rA maior data possível "
                                             "setada nos parâmetros de Materiais (parâmetro "
                                             "\"Dias Futuro Estoque\") é %2.\rAltere o parâmetro ou "
                                             "modifique a data de produção na Ordem de Produção.");
    const struct {
        const char* caso;
        // Despite its name, this flag also governs the production date: with false, a production
        // date 31 days ahead passes, which the row before it shows being refused.
        bool validarDataValidade;
        // A default-constructed QDateTime is null and formats as empty text, hence the empty
        // parentheses in the message of the "no validity" row.
        QDateTime producao, validade;
        QStringList mensagens;
    } casos[] = {
        {"30 days ahead",
         true,
         QDateTime(QDate::currentDate().addDays(30), QTime(23, 0)),
         QDateTime(QDate::currentDate().addDays(90), QTime(0, 0)),
         {}},
        {"31 days ahead",
         true,
         QDateTime(QDate::currentDate().addDays(31), QTime(0, 0)),
         QDateTime(QDate::currentDate().addDays(90), QTime(0, 0)),
         {horizonte.arg(hoje(31), hoje(30))}},
        {"horizon not checked",
         false,
         QDateTime(QDate::currentDate().addDays(31), QTime(0, 0)),
         QDateTime(QDate::currentDate().addDays(90), QTime(0, 0)),
         {}},
        // Today without a time part is already past once the server's day has begun.
        {"validity today",
         true,
         QDateTime::currentDateTime(),
         QDateTime(QDate::currentDate(), QTime(0, 0)),
         {QStringLiteral("20|Data de Validade(") + hoje() + QStringLiteral(") inválida!!")}},
        {"validity in an hour",
         true,
         QDateTime::currentDateTime(),
         QDateTime::currentDateTime().addSecs(3600),
         {}},
        {"no validity",
         true,
         QDateTime::currentDateTime(),
         QDateTime(),
         {QStringLiteral("20|Data de Validade() inválida!!")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        TEtiqueta etq = etiquetaDoItem();
        etq.validarDataValidade = caso.validarDataValidade;
        etq.dataProducao = caso.producao;
        etq.dataValidade = caso.validade;
        imprime(etq);
        EXPECT_EQ(mensagens(), caso.mensagens);
    }
}

// The limit is 100 kg plus 5 %, so 105 kg. A label of 5 kg reaches exactly 105 and leaves the item
// active; 5.5 kg goes past it, which concludes the item but still prints that label. The following
// label meets a concluded item and is refused.
TEST_F(EtiquetaLoteRastreioTest, AGenericOrderLabelCrossingTheTargetIsPrintedAndConcludesTheItem) {
    // Item 1: 100 kg with 5 % tolerance; 100 kg are already produced.
    loteDoItem(QStringLiteral("P0001"), 100, 10);
    // Reads the status from the database at each call, so it reflects what the label just printed
    // has done to the item.
    const auto situacao = [this] {
        return value(
            QStringLiteral("select situacao from norva_pcp.item_tabela_pcp where id_item_tabela_pcp = 1"));
    };
    const struct {
        const char* caso;
        double peso;
        QString situacao;
        QStringList mensagens;
        int etiquetas;
    } casos[] = {
        {"within the tolerance", 5, QStringLiteral("A"), {}, 1},
        {"crossing it", 5.5, QStringLiteral("C"), {}, 1},
        {"after it", 1, QStringLiteral("C"), {QStringLiteral("35|Item já concluído!")}, 0},
    };
    // The item is not reset between rows: the third one needs the concluded status that the second
    // leaves behind.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        TEtiqueta etq = etiquetaDoItem();
        etq.OrdemProducaoGenerica = true;
        etq.pesoLiquido = caso.peso;
        imprime(etq);
        EXPECT_EQ(mensagens(), caso.mensagens);
        EXPECT_EQ(impressora.receivedJobs().size(), caso.etiquetas);
        EXPECT_EQ(situacao(), caso.situacao);
    }
}

// For unit U the target is measured in lots: one existing lot plus this label makes 2, which does
// not exceed the target of 2, while two plus this one makes 3 and concludes the item. The return
// row differs in its outcome: it concludes the item and also shows a message.
TEST_F(EtiquetaLoteRastreioTest, TheGenericOrderTargetCountsLabelsForUnitsAndRefusesAnExcessiveReturn) {
    const struct {
        const char* caso;
        QString unidade;
        int lotes;
        bool retorno;
        QString situacao;
        QStringList mensagens;
    } casos[] = {
        // Target 2 labels (no tolerance): the label that would be the third concludes the item.
        {"second unit", QStringLiteral("U"), 1, false, QStringLiteral("A"), {}},
        {"third unit", QStringLiteral("U"), 2, false, QStringLiteral("C"), {}},
        // By weight, the returned 30 kg on top of 2 kg cross the 2 kg target.
        {"return by weight",
         QStringLiteral("KG"),
         1,
         true,
         QStringLiteral("C"),
         {QStringLiteral("35|Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        // Removes the lots of the previous row so the produced quantity comes from this row's lots
        // alone. The update after it reactivates the item and clears the tolerance, which leaves
        // the target at exactly 2.
        exec(QStringLiteral("delete from norva_pcp.lote_entrada where id_tabela_pcp = 1"));
        exec(QStringLiteral("update norva_pcp.item_tabela_pcp set situacao = 'A', quantidade_produzir = 2, "
                            "tolerancia = null where id_item_tabela_pcp = 1"));
        for (int i = 0; i < caso.lotes; ++i)
            loteDoItem(QStringLiteral("U%1").arg(i), 1, 1);
        TEtiqueta etq = etiquetaDoItem();
        // The unit is set on the label itself here, and it decides whether lots or kilograms are
        // compared with the target.
        etq.OrdemProducaoGenerica = true;
        etq.unidadeMedidaProduto = caso.unidade;
        etq.etiquetaRetornoMateriaPrima = caso.retorno;
        etq.pesoRetornoMateriaPrima = caso.retorno ? 30 : 0;
        imprime(etq);
        EXPECT_EQ(mensagens(), caso.mensagens);
        EXPECT_EQ(value(QStringLiteral(
                      "select situacao from norva_pcp.item_tabela_pcp where id_item_tabela_pcp = 1")),
                  caso.situacao);
    }
}

// The received quantity is 500 kg: a label of 500 uses it up exactly and passes, while 500.5 is
// refused. The unit decides whether the balance is looked at, and its letter case does not matter.
// The labels that pass leave the produced quantity at 0,00 in the later messages, so the rows do
// not eat into each other's balance.
TEST_F(EtiquetaLoteRastreioTest, TheReceptionBalanceAppliesOnlyToProductsMeasuredInKilograms) {
    const QString recusa =
        QStringLiteral("18|Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 500,00 Kg, "
                       "Quantidade Produzida 0,00 Kg. Ordem de Recebimento 501 de ") +
        hoje() + QStringLiteral(" ID. Rastreio: 1");
    const struct {
        const char* caso;
        QString unidade;
        double peso;
        bool retorno;
        QStringList mensagens;
    } casos[] = {
        {"within the balance", QStringLiteral("KG"), 500, false, {}},
        {"beyond it", QStringLiteral("KG"), 500.5, false, {recusa}},
        {"beyond it, unit in lower case", QStringLiteral("kg"), 500.5, false, {recusa}},
        {"beyond it, counted in units", QStringLiteral("UN"), 500.5, false, {}},
        // A return compares what is left to return, not the label's weight.
        {"return within", QStringLiteral("KG"), 600, true, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        // The check reads the unit from the row of product 3, so the case has to change the table;
        // setting a unit on the label would not test this path.
        exec(
            QStringLiteral(
                "update norva_ven.produto set codigo_unidade_medida = :unidade where sequencial_produto = 3"),
            {{QStringLiteral("unidade"), caso.unidade}});
        TEtiqueta etq = etiquetaDoItem();
        // Ties the label to reception item 1, the source of the 500 kg and of the tracking number
        // at the end of the refusal.
        etq.idRastreioOrigem = 1.0;
        etq.pesoLiquido = caso.peso;
        etq.etiquetaRetornoMateriaPrima = caso.retorno;
        // The label weighs 600 kg in the return row, above the balance, but the returned 450 kg is
        // within it. The label passes, which shows which of the two weights is compared.
        etq.pesoRetornoMateriaPrima = caso.retorno ? 450 : 0;
        imprime(etq);
        EXPECT_EQ(mensagens(), caso.mensagens);
    }
    // An ignored or unknown reception item has no balance to keep.
    exec(QStringLiteral("update norva_pcp.recepcao_item_rastreado set ignorar_recepcao = 1"));
    operador.messages.clear();
    TEtiqueta etq = etiquetaDoItem();
    etq.idRastreioOrigem = 1.0;
    // Well above the 500 kg received, so the ignored reception is what lets this label through.
    etq.pesoLiquido = 900;
    imprime(etq);
    EXPECT_EQ(mensagens(), QStringList());
}

// The balance is heads times pieces per head, less what is already labelled. For item 1 that is
// (10 + 4) x 2 = 28, and with a second domestic destination the carcasses count twice: (10 + 4 x
// 2) x 2 = 36. Labelled pieces of another product are converted by that product's factor: 4
// picanha pieces are 2 heads, which takes striploin from 12 to 10.
TEST_F(EtiquetaLoteRastreioTest, TheTraceabilityBalanceCountsTheHeadsThatEnteredTheOrder) {
    // Item 1 (picanha, two a head, for stock): ten deboning weighings and the four carcasses of the
    // day, once for the one domestic destination. Item 2 (striploin, one a head) serves a sales
    // order whose destination takes only some classification results.
    const struct {
        const char* caso;
        QString preparo;
        // Serves as both the order item and the product's sequence number, which coincide for
        // items 1 and 2.
        int item;
        QString produto;
        // The remaining pieces as text, because the value is spliced into the expected message.
        QString restante;
    } casos[] = {
        {"for stock", {}, 1, QStringLiteral("101"), QStringLiteral("28")},
        {"export model S: EX only", {}, 2, QStringLiteral("102"), QStringLiteral("12")},
        {"model N: EX and NR", QStringLiteral("update norva_ven.ordem_venda set id_destino_abate = 1"), 2,
         QStringLiteral("102"), QStringLiteral("13")},
        {"a second domestic destination",
         QStringLiteral("insert into norva_pec.destino_abate (descricao, mercado_interno, tipo_destino) "
                        "values ('ATACADO', 1, 'D')"),
         1, QStringLiteral("101"), QStringLiteral("36")},
        {"labelled picanha pieces", {}, 1, QStringLiteral("101"), QStringLiteral("24")},
        {"picanha counts for striploin by its own factor",
         {},
         2,
         QStringLiteral("102"),
         QStringLiteral("10")},
        {"a component group",
         QStringLiteral("insert into norva_pcp.familia_composicao_produto (id_grupo, id_grupo_componente) "
                        "values (1, 2)"),
         2, QStringLiteral("102"), QStringLiteral("7")},
    };
    // Counts the rows from 1, since some changes between them need fixture calls and not just a
    // statement. Inserting or moving a row shifts the steps 5 and 7 tested below.
    int passo = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        if (!caso.preparo.isEmpty())
            exec(caso.preparo);
        // From the fifth row on, labelled pieces are under test, so the destinations go back to
        // the state of the first rows. The two lots of 2 pieces then reduce 28 to 24, and they
        // stay in place for the rows that follow.
        if (++passo == 5) {
            exec(QStringLiteral("update norva_ven.ordem_venda set id_destino_abate = 2"));
            exec(QStringLiteral("delete from norva_pec.destino_abate where descricao = 'ATACADO'"));
            loteDoItem(QStringLiteral("R1"), 10, 2);
            loteDoItem(QStringLiteral("R2"), 10, 2);
        }
        if (passo == 7)
            loteDoItem(QStringLiteral("M1"), 5, 3, 1, 5); // offal of group 2
        TEtiqueta etq = etiquetaDoItem();
        etq.validaPcPrdRastreabilidade = true;
        etq.idItemTabelaPcp = double(caso.item);
        etq.codigoProduto = caso.produto;
        etq.sequencialProduto = caso.item;
        // More than any balance in the table, so each row is refused and the message reveals the
        // computed number.
        etq.qtdPC = 99;
        imprime(etq);
        EXPECT_EQ(mensagens(),
                  QStringList{QStringLiteral("18|Rastreabilidade Ativada para esta OP!\r\rQuantidade de "
                                             "Peças informada (99) ultrapassou a quantidade restante "
                                             "possível(") +
                              caso.restante +
                              QStringLiteral(") em Relação a Matéria Prima que Entrou na Produção!")});
    }
    // Exactly what is left passes (the offal of the component group counts for picanha too); for a
    // return the labels count, not the pieces.
    operador.messages.clear();
    // The remaining 21 comes from 28 less 4 labelled picanha pieces less the 3 offal pieces of lot
    // M1. Asking for exactly 21 has to pass; a limit that excluded equality would fail here.
    TEtiqueta etq = etiquetaDoItem();
    etq.validaPcPrdRastreabilidade = true;
    etq.qtdPC = 21;
    imprime(etq);
    EXPECT_EQ(impressora.receivedJobs().size(), 1);
    etq.etiquetaRetornoMateriaPrima = true;
    // Pieces drop to 1 while the labels rise to 22, one above the balance. The refusal quotes 22,
    // so for a return the number of labels is compared. The balance is still 21, since the label
    // just printed did not reduce it.
    etq.qtdEtiquetas = 22;
    etq.qtdPC = 1;
    imprime(etq);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral(
                               "18|Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada "
                               "(22) ultrapassou a quantidade restante possível(21) em Relação a Matéria "
                               "Prima que Entrou na Produção!")});
}

// Two separate checks are at work. The order must be running, which rework skips, and with the
// production flag set the product needs a yield parameter, which rework does not skip. The rows
// build on each other: the order stays paused for the last two, and the inserted parameter turns
// the final one from refused to accepted.
TEST_F(EtiquetaLoteRastreioTest, TheYieldChecksWantAStartedOrderAndTheProductsYieldParameter) {
    const QString naoIniciada =
        QStringLiteral("25|Ordem de Produção não Iniciada pelo Controle de Produção!");
    const QString semRendimento =
        QStringLiteral("25|Rendimento ativado!!!\rProduto 101 não possui \"parâmetro de rendimento\" "
                       "cadastrado.\rProcesso abortado!");
    const struct {
        const char* caso;
        // Filling data_fim closes the order's time records, after which the order counts as not
        // started. It is not undone for later rows.
        QString preparo;
        QString operacao;
        // With 0 the missing yield parameter goes unnoticed, as the first row shows; with 1 the
        // same label is refused.
        int producao;
        QStringList mensagens;
    } casos[] = {
        {"started, no production flag", {}, {}, 0, {}},
        {"started, production without parameter", {}, {}, 1, {semRendimento}},
        {"paused",
         QStringLiteral("update norva_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp(0)"),
         {},
         0,
         {naoIniciada}},
        {"paused, rework", {}, QStringLiteral("RE"), 1, {semRendimento}},
        {"yield parameter",
         QStringLiteral(
             "insert into norva_pcp.familia_materia_prima (id_familia, codigo_material) values (1, 103)"),
         QStringLiteral("RE"),
         1,
         {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        if (!caso.preparo.isEmpty())
            exec(caso.preparo);
        TEtiqueta etq = etiquetaDoItem();
        etq.utilizaRendimento = true;
        etq.operacaoProcessoTela = caso.operacao;
        etq.producao = caso.producao;
        imprime(etq);
        EXPECT_EQ(mensagens(), caso.mensagens);
    }
}

// The balance is 298.75 - 290 = 8.75 kg. Returning 8.75 passes, and returning 10 falls short by
// 1.25, the 1,250Kg named in the message. Two labels are requested but the message appears once,
// so the shortage stops the run and is not repeated for the second label.
TEST_F(EtiquetaLoteRastreioTest, AReturnShowsTheReturnsBalanceAlsoAfterAnEarlierRefusalAndEndsTheRun) {
    // Product 103 (the weighed raw material) is piece type 5, which product 101 returns: 298.75 kg
    // entered, 290 kg already returned.
    exec(QStringLiteral("update norva_ven.produto set tipo_peca = 5 where sequencial_produto = 3"));
    exec(QStringLiteral(
        "insert into norva_pcp.parametros_produto_retorno (codigo_empresa, sequencial_produto, "
        "tipo_peca_retorno) values (1, 1, 5)"));
    exec(QStringLiteral(
        "insert into norva_pec.entrada_desossa_retorno (id_ordem_producao, peso_retorno) values (1, 290)"));
    const QString semSaldo = QStringLiteral("25|Atenção! Não há saldo para realizar o Retorno de Estoque. "
                                            "Para esta operação é necessário que exista ao "
                                            "menos 1,250Kg lançados na Entrada da Produção !");
    const struct {
        const char* caso;
        double retorno;
        int pecas;
        // In the last row the label is first refused for having no pieces, and the balance is
        // still examined and reported, so the order of the two messages is part of the
        // expectation.
        QStringList mensagens;
        int etiquetas;
    } casos[] = {
        {"within the balance", 8.75, 2, {}, 2},
        {"beyond it", 10, 2, {semSaldo}, 0},
        {"beyond it after a refusal",
         10,
         0,
         {QStringLiteral("35|Informe a Quantidade de Peças!"), semSaldo},
         0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        TEtiqueta etq = etiquetaDoItem();
        etq.etiquetaRetornoMateriaPrima = true;
        etq.pesoRetornoMateriaPrima = caso.retorno;
        // Kept at 1 kg so that the label's own weight cannot explain a refusal; the returned
        // weight is what the balance is measured against.
        etq.pesoLiquido = 1;
        etq.qtdPC = caso.pecas;
        etq.qtdEtiquetas = 2;
        imprime(etq);
        EXPECT_EQ(mensagens(), caso.mensagens);
        EXPECT_EQ(impressora.receivedJobs().size(), caso.etiquetas);
    }
}

// Three labels create three entry lots, but the slaughter-lot pieces are recorded once, on the
// first. Repeating them for each label would triple the slaughtered pieces.
TEST_F(EtiquetaLoteRastreioTest, ThreeLabelsAddTheSlaughterLotPiecesToTheFirstLabelsLotOnly) {
    TEtiqueta etq = etiquetaDoItem();
    // With the box number left empty the generator assigns its own: 00020001 and onwards, one for
    // each label.
    etq.numeroCaixa.clear();
    etq.qtdEtiquetas = 3;
    etq.geraLoteEntrada = true;
    etq.atualizaLoteAbate = 1;
    // Pairs of slaughter lot and pieces. Lot 1 occurs twice, and its pieces are added together
    // into one row: 2 + 1 = 3, beside 3 for lot 2.
    etq.listaLoteAbate = {{1.0, 2.0}, {2.0, 3.0}, {1.0, 1.0}};
    imprime(etq);
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(impressora.receivedJobs(),
              (QList<QByteArray>{"C=00020001\r\n", "C=00020002\r\n", "C=00020003\r\n"}));
    EXPECT_EQ(
        value(QStringLiteral(
            "select string_agg(l.numero_caixa || ':' || a.id_lote_abate || '=' || a.quantidade_peca, ' ' "
            "order by a.id_lote_abate) from norva_pcp.lote_entrada_lote_abate a "
            "join norva_pcp.lote_entrada l using (id_lote_entrada)")),
        QStringLiteral("00020001:1=3.000 00020001:2=3.000"));
    EXPECT_EQ(value(QStringLiteral(
                  "select count(*) from norva_pcp.lote_entrada where id_tabela_pcp = 1 and producao = 1")),
              QStringLiteral("3"));
}

// The entry lot is created before its slaughter-lot pieces are written, so a failure there has to
// take the lot back. What remains is a cancellation row with the box number and the reason. Of the
// two labels requested none prints and one message appears, so the second is not attempted.
TEST_F(EtiquetaLoteRastreioTest, ASlaughterLotCounterThatFailsUndoesTheLabelsLotAndEndsTheRun) {
    TEtiqueta etq = etiquetaDoItem();
    etq.numeroCaixa.clear();
    etq.geraLoteEntrada = true;
    etq.atualizaLoteAbate = 1;
    // A slaughter lot that does not exist.
    etq.qtdEtiquetas = 2;
    etq.listaLoteAbate = {{404.0, 1.0}};
    imprime(etq);
    // An assertion and not an expectation, because the following lines read messages[0] and would
    // go out of bounds on an empty list.
    ASSERT_EQ(operador.messages.size(), 1);
    EXPECT_TRUE(
        operador.messages[0].text.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r")));
    EXPECT_EQ(operador.messages[0].fontSize, 12);
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{});
    // The reason is cut to 42 characters: 3 for the prefix 06- and 39 for the fixed text up to and
    // including the carriage return. The part after that is not compared.
    EXPECT_EQ(value(QStringLiteral("select numero_caixa || ' ' || left(motivo, 42) from "
                                   "norva_pcp.lote_entrada_cancelamento")),
              QStringLiteral("00020001 06-Problemas ao gerar Etiqueta Testeira! \r"));
    EXPECT_EQ(
        value(QStringLiteral("select count(*) from norva_pcp.lote_entrada where numero_caixa like '0002%'")),
        QStringLiteral("0"));
}

// Runs the same reprocessing request against a working and a failing printer. When it prints, the
// new lot holds a shelf slot, and the previous lot is marked reprocessed and cancelled with an
// outgoing ledger row. When it does not, all of that is reversed and a cancellation row remains.
// That row names 00020002: the number taken by the first case is not handed out again even though
// its lot was deleted.
TEST_F(EtiquetaLoteRastreioTest, APrintFailureUndoesTheLotItsShelfSlotAndTheReprocessing) {
    const struct {
        const char* caso;
        QString porta;
        QString lote;       // the new lot, or nothing
        QString prateleira; // the slots that hold a lot
        QString anterior;   // reprocessamento/cancelado of the previous lot
        // An empty QString stands for no rows: string_agg over nothing gives null.
        QString razao;      // of the cancelled print
        QString movimentos; // ledger rows of the previous lot
    } casos[] = {
        {"printed", impressora.address(), QStringLiteral("00020001 REP-1"), QStringLiteral("1/1=00020001"),
         QStringLiteral("1/1"), QString(), QStringLiteral("S 00009901 12.500")},
        {"not printed", QStringLiteral("/nao/existe/zebra"), QString(), QString(), QStringLiteral("0/0"),
         QStringLiteral("00020002 04-Falha na impressão"), QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.messages.clear();
        // Slots and ledger rows that point to the lots are cleared before the lots themselves are
        // deleted, and lot 9901 is then inserted anew. Otherwise the second case would start with
        // the flags and ledger row that the first one wrote.
        exec(QStringLiteral("update norva_pcp.item_prateleira set id_lote_entrada = null"));
        exec(QStringLiteral("delete from norva_pcp.lote_entrada where numero_caixa like '0002%'"));
        exec(QStringLiteral("delete from norva_pcp.conta_corrente_lote"));
        exec(QStringLiteral("delete from norva_pcp.lote_entrada where numero_caixa = '00009901'"));
        exec(QStringLiteral(
            "insert into norva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
            "quantidade, data_producao, tipo_movimento, especie_movimento) "
            "values (9901, '00009901', 1, 12.5, 2, current_date - 2, 3, 'REP')"));
        TEtiqueta etq = etiquetaDoItem();
        etq.idLayoutImpressao = kLayoutRegistroCaixa;
        // The one field that differs between the cases, so any difference in the tables comes from
        // the printing outcome.
        etq.portaImpressora = caso.porta;
        etq.numeroCaixa.clear();
        etq.geraLoteEntrada = true;
        etq.atualizaPrateleira = true;
        etq.tipoPrateleira = QStringLiteral("P");
        // Together with the previous lot's id below, this makes the new lot replace lot 9901,
        // whose flags and ledger are checked afterwards.
        etq.reprocessamento = 1;
        etq.idLoteAnteriorRep = 9901.0;
        etq.especieMovimento = QStringLiteral("REP-1");
        imprime(etq);
        EXPECT_EQ(
            value(QStringLiteral("select string_agg(numero_caixa || ' ' || especie_movimento, ',') from "
                                 "norva_pcp.lote_entrada where numero_caixa like '0002%'")),
            caso.lote);
        EXPECT_EQ(value(QStringLiteral(
                      "select string_agg(s.id_prateleira || '/' || s.ordem || '=' || l.numero_caixa, ',') "
                      "from norva_pcp.item_prateleira s join norva_pcp.lote_entrada l using "
                      "(id_lote_entrada)")),
                  caso.prateleira);
        EXPECT_EQ(
            value(QStringLiteral("select reprocessamento || '/' || cancelado from norva_pcp.lote_entrada "
                                 "where id_lote_entrada = 9901")),
            caso.anterior);
        EXPECT_EQ(value(QStringLiteral("select string_agg(numero_caixa || ' ' || motivo, ',') from "
                                       "norva_pcp.lote_entrada_cancelamento")),
                  caso.razao);
        EXPECT_EQ(value(QStringLiteral(
                      "select string_agg(entrada_saida || ' ' || numero_caixa || ' ' || peso, ',') "
                      "from norva_pcp.conta_corrente_lote where id_lote_entrada = 9901")),
                  caso.movimentos);
    }
    // The messages were cleared at the start of the last case, so this list belongs to the failing
    // printer alone.
    EXPECT_EQ(operador.texts(),
              QStringList{QStringLiteral("Problemas ao abrir a porta /nao/existe/zebra da impressora !")});
}

// Follows one lot through the steps that write about it: automatic production, the internal
// label's link and the slaughter-lot pieces. First a single label fails and must leave no trace,
// then the first of two labels fails and the second must receive everything as if it were the
// first.
TEST_F(EtiquetaLoteRastreioTest, AnUndoneLotTakesEverythingItsStepsWroteAndKeepsEarlierLinks) {
    // Internal label 77 stands for the earlier lot 9902 until a printed label takes it over.
    exec(QStringLiteral("insert into norva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
                        "peso) values (9902, '00009902', 1, 10)"));
    exec(QStringLiteral("insert into norva_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra, "
                        "id_lote_entrada) values (77, 'INT77', 9902)"));
    // The request keeps a pointer to this query, so it has to stay alive and open for as long as
    // labels built from it are being printed.
    norva::Query internas;
    internas.setSql(QStringLiteral("SELECT ID_ETIQUETA_INTERNA ID FROM NORVA_PCP.ETIQUETA_INTERNA "
                                   "WHERE ID_ETIQUETA_INTERNA = 77"));
    internas.open();
    // The printer's folder appears once the operator saw the first label fail.
    QTemporaryDir pasta;
    // A file in a subfolder that does not exist yet, so opening it fails until something creates
    // the folder. This local path hides the fixture's printer of the same name for the rest of the
    // test.
    const QString impressora = pasta.filePath(QStringLiteral("linha/zebra.prn"));
    // Builds a request with all the lot-writing steps switched on; just the number of labels
    // varies.
    const auto pedido = [&](int etiquetas) {
        TEtiqueta etq = etiquetaDoItem();
        etq.idLayoutImpressao = kLayoutRegistroCaixa;
        etq.portaImpressora = impressora;
        etq.numeroCaixa.clear();
        etq.qtdEtiquetas = etiquetas;
        etq.geraLoteEntrada = true;
        etq.Q_EtiquetaInterna = &internas;
        etq.geraProducaoAutomatica = true;
        etq.PreEtiquetaID = 5;
        etq.atualizaLoteAbate = 1;
        etq.listaLoteAbate = {{1.0, 2.0}};
        return etq;
    };
    // Sums up the tables in one line. concat_ws leaves out null parts, so the text begins with
    // producao= when no new lot exists. That part shows all automatic production rows against
    // those linked to a lot, which would expose a row left behind without its lot.
    const auto estado = [this] {
        return value(QStringLiteral(
            "select concat_ws(' ', "
            "(select string_agg(numero_caixa, ',' order by numero_caixa) from norva_pcp.lote_entrada "
            "where numero_caixa like '0002%'), "
            "'producao=' || (select count(*) || '/' || count(id_lote_entrada) from "
            "norva_pcp.producao_automatica), "
            "'interna=' || (select coalesce(l.numero_caixa, '-') from norva_pcp.etiqueta_interna i left join "
            "norva_pcp.lote_entrada l using (id_lote_entrada) where i.id_etiqueta_interna = 77), "
            "'pecas=' || (select coalesce(string_agg(l.numero_caixa || ':' || a.quantidade_peca, ','), '-') "
            "from norva_pcp.lote_entrada_lote_abate a join norva_pcp.lote_entrada l using "
            "(id_lote_entrada)))"));
    };

    // One label that does not print: nothing of its lot stays, the internal label keeps its lot.
    operador.mayClose = [] { return true; };
    TEtiqueta sozinha = pedido(1);
    sozinha.portaImpressora = QStringLiteral("/nao/existe/zebra");
    imprime(sozinha);
    // The internal label still points to 00009902: the undo has to restore the earlier link, not
    // just clear it.
    EXPECT_EQ(estado(), QStringLiteral("producao=0/0 interna=00009902 pecas=-"));
    EXPECT_EQ(value(QStringLiteral("select string_agg(numero_caixa || ' ' || motivo, ',') from "
                                   "norva_pcp.lote_entrada_cancelamento")),
              QStringLiteral("00020001 04-Falha na impressão"));

    // Two labels, the first not printed: its slaughter-lot pieces go to the label that is.
    operador.messages.clear();
    // Runs when the operator closes the failure message, between the first and second label.
    // Creating the folder at that moment makes the first label fail and the second succeed within
    // one run.
    operador.mayClose = [&pasta] { return QDir(pasta.path()).mkpath(QStringLiteral("linha")); };
    imprime(pedido(2));
    EXPECT_EQ(operador.texts(),
              QStringList{QStringLiteral("Problemas ao abrir a porta %1 da impressora !").arg(impressora)});
    // 00020001 went to the single label and 00020002 to the first of this pair, so the surviving
    // lot is 00020003. The 2 pieces normally belong to a run's first label; since that lot was
    // undone, they are recorded on this one, and once only.
    EXPECT_EQ(estado(), QStringLiteral("00020003 producao=1/1 interna=00020003 pecas=00020003:2.000"));
}

// A failing shelf is treated more mildly than a failing slaughter-lot counter: the lot is undone
// and the reason stored, but the operator sees no message and the label is still sent to the
// printer.
TEST_F(EtiquetaLoteRastreioTest, AShelfThatRefusesTheLotUndoesItAndTheLabelStillPrints) {
    // The trigger raises an exception on any update of a slot row, which makes the shelf step fail
    // inside the database. Its text comes back in the stored reason, after the prefix 01-.
    db->exec(QStringLiteral("create function public.prateleira_travada() returns trigger language plpgsql as "
                            "$$ begin raise exception 'prateleira travada'; end $$"));
    db->exec(QStringLiteral("create trigger prateleira_travada before update on norva_pcp.item_prateleira "
                            "for each row execute function public.prateleira_travada()"));
    TEtiqueta etq = etiquetaDoItem();
    etq.numeroCaixa.clear();
    etq.geraLoteEntrada = true;
    etq.atualizaPrateleira = true;
    etq.tipoPrateleira = QStringLiteral("P");
    imprime(etq);
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{"C=00020001\r\n"});
    EXPECT_EQ(value(QStringLiteral(
                  "select numero_caixa || ' ' || motivo from norva_pcp.lote_entrada_cancelamento")),
              QStringLiteral("00020001 01-prateleira travada"));
    EXPECT_EQ(
        value(QStringLiteral("select count(*) from norva_pcp.lote_entrada where numero_caixa = '00020001'")),
        QStringLiteral("0"));
}

// Four labels fill shelf 1 and take the first slot of shelf 2. After slot 2 of shelf 1 is freed,
// four more take that gap and the last two slots of shelf 2; the eighth label finds no room and
// keeps its lot without a slot. Kind P does not spill over to the loose shelf.
TEST_F(EtiquetaLoteRastreioTest, ShelvesFillSlotOrderByOrderThenTheGapsOfTheFirstShelfWithRoom) {
    // Product 101 has shelves 1 and 2 in aisle 1 and the loose shelf 3, three slots each.
    TEtiqueta etq = etiquetaDoItem();
    etq.imprimeTesteira = false;
    etq.numeroCaixa.clear();
    etq.qtdEtiquetas = 4;
    etq.geraLoteEntrada = true;
    etq.atualizaPrateleira = true;
    etq.tipoPrateleira = QStringLiteral("P");
    imprime(etq);
    // Lists occupied slots as shelf/position=last digit of the box number. One digit is enough
    // here because the highest lot that gets a slot is the ninth.
    const auto ocupacao = [this] {
        return value(QStringLiteral(
            "select string_agg(s.id_prateleira || '/' || s.ordem || '=' || "
            "right(l.numero_caixa, 1), ' ' order by s.id_item_prateleira) "
            "from norva_pcp.item_prateleira s join norva_pcp.lote_entrada l using (id_lote_entrada)"));
    };
    EXPECT_EQ(ocupacao(), QStringLiteral("1/1=1 1/2=2 1/3=3 2/1=4"));

    // A gap on the full shelf is filled before the next slot of the second one.
    exec(QStringLiteral(
        "update norva_pcp.item_prateleira set id_lote_entrada = null where id_prateleira = 1 and ordem = 2"));
    etq.qtdEtiquetas = 4;
    imprime(etq);
    EXPECT_EQ(ocupacao(), QStringLiteral("1/1=1 1/2=5 1/3=3 2/1=4 2/2=6 2/3=7"));

    // Loose labels go to the loose shelf; an unknown kind binds nothing.
    etq.qtdEtiquetas = 1;
    // The eighth lot has no slot, so this ninth one is the first on shelf 3.
    etq.tipoPrateleira = QStringLiteral("A");
    imprime(etq);
    etq.tipoPrateleira = QStringLiteral("X");
    imprime(etq);
    EXPECT_EQ(ocupacao(), QStringLiteral("1/1=1 1/2=5 1/3=3 2/1=4 2/2=6 2/3=7 3/1=9"));
    // 4 + 4 + 1 + 1 labels make ten lots, including the eighth and the one of kind X, which have
    // no slot. Failing to find a place does not undo a lot, in contrast to a shelf update that
    // raises an error.
    EXPECT_EQ(
        value(QStringLiteral("select count(*) from norva_pcp.lote_entrada where numero_caixa like '0002%'")),
        QStringLiteral("10"));
    EXPECT_EQ(mensagens(), QStringList());
}

} // namespace
