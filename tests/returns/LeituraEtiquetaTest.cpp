// Label codes read on the reception of report item 1 through the path a scanner uses, over the demo
// plant's layouts and shipped boxes: what each code registers, hook racks, box numbers with the
// plant's code, the reading log, the EAN search and the original order of re-invoicings.
#include "LeituraFixture.h"
#include "platform/database/DatabaseError.h"
#include "returns/reading/DecodificacaoEtiqueta.h"
#include "returns/reading/RetornaPedidoOriginal.h"
#include "session/SharedRoutines.h"

#include <optional>

namespace {

const QString kColunas = QStringLiteral(
    "numero_caixa, sequencial_produto, peso, quantidade, tara_total, forma_entrada, data_producao");
const QString kPicanha = QStringLiteral("101 - PICANHA BOVINA RESFRIADA");

QString dia(int dias) {
    return QDate::currentDate().addDays(dias).toString(Qt::ISODate);
}

} // namespace

class LeituraEtiquetaTest : public LeituraFixture {};

TEST_F(LeituraEtiquetaTest, CodesOfTheDemoLayoutsRegisterTheBoxOnce) {
    const QString producao = dia(-10);
    const struct {
        const char* nome;
        QString codigo;
        QString registrado; // the item's columns; empty: refused
        QStringList textos;
        QString jaLida{}; // refused as this box of lot 1 read before, named with its first reading
    } casos[] = {
        {"a bare box number",
         QStringLiteral("00010002"),
         QStringLiteral("00010002|1|20.850|1.000|0.840|L|") + producao,
         {}},
        {"the plant's label: the weight sold, not the code's",
         QStringLiteral("0001001178912340000110099999326120101270131"),
         QStringLiteral("00010011|1|20.150|1.000|0.840|L|") + producao,
         {}},
        {"blanks around the code",
         QStringLiteral("  00010012\t"),
         QStringLiteral("00010012|1|19.900|1.000|0.840|L|") + producao,
         {}},
        {"read again", QStringLiteral("00010002"), {}, {}, QStringLiteral("00010002")},
        {"read again in the other layout",
         QStringLiteral("0001001178912340000110020150326120101270131"),
         {},
         {},
         QStringLiteral("00010011")},
        {"a box of the order's other item",
         QStringLiteral("0001001378912340000280018750326120101270131"),
         {},
         {QStringLiteral("Caixa não encontrada no pedido 5001 e produto 101 - PICANHA BOVINA RESFRIADA! ")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        registrados.clear();
        const QString antes = itens();
        EXPECT_EQ(le(caso.codigo), caso.registrado.isEmpty());
        EXPECT_EQ(dialogs->texts(),
                  caso.jaLida.isEmpty() ? caso.textos : QStringList{caixaJaLida(1, caso.jaLida, kPicanha)});
        if (caso.registrado.isEmpty()) {
            EXPECT_EQ(itens(), antes);
            continue;
        }
        ASSERT_EQ(registrados.size(), 1);
        EXPECT_TRUE(registrados[0].informouCaixa);
        EXPECT_EQ(db->scalar(QStringLiteral("select concat_ws('|', %1) from norva_ven.item_lote_devolucao "
                                            "where id_item_lote_devolucao = %2")
                                 .arg(kColunas)
                                 .arg(registrados[0].idItemLoteDevolucao)),
                  caso.registrado);
        EXPECT_TRUE(leitura->DadosEntrada.isEmpty());
    }
    EXPECT_DOUBLE_EQ(registro->totalPeso, 20.85 + 20.15 + 19.9);
    EXPECT_EQ(focosCodBar, int(std::size(casos))) << "the focus goes back to the bar-code field";
}

TEST_F(LeituraEtiquetaTest, AHookRackOfThreePiecesTakesTheRestOnTheLast) {
    // A weighing of 10.000 kg on a hook rack of 3 pieces hands over a code per piece weight.
    campos.item.formaEntrada = u'B';
    campos.gancheira = true;
    campos.pecasGancheira = 3;
    campos.v_peso_capturado = 3.333;
    campos.peso_item = 10.0;
    EXPECT_FALSE(le(QStringLiteral("0003000178912340000110003333326120101")));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, peso, quantidade, forma_entrada, sequencial_produto")),
              QStringLiteral("00030001|3.333|1.000|B|1\n00020001|3.333|1.000|B|1\n00020002|3.334|1.000|B|1"));
    ASSERT_EQ(registrados.size(), 3);
    EXPECT_TRUE(registrados[0].informouCaixa);
    EXPECT_FALSE(registrados[2].informouCaixa);
    // Each piece has its own stock lot.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(distinct numero_caixa) from norva_pcp.lote_entrada "
                                        "where id_item_lote_devolucao in (select id_item_lote_devolucao "
                                        "from norva_ven.item_lote_devolucao where id_lote_devolucao = 1)")),
              QStringLiteral("3"));

    // With rounded piece weights every piece keeps the weight of the code.
    db->exec(QStringLiteral("update norva_ven.parametros set arredonda_peso_gancheira = 1"));
    carrega();
    EXPECT_FALSE(le(QStringLiteral("0003000278912340000110003333326120101")));
    EXPECT_EQ(
        db->scalar(QStringLiteral("select string_agg(peso::text, ' ' order by id_item_lote_devolucao) "
                                  "from norva_ven.item_lote_devolucao where id_item_lote_devolucao > %1")
                       .arg(registrados[2].idItemLoteDevolucao)),
        QStringLiteral("3.333 3.333 3.333"));
}

TEST_F(LeituraEtiquetaTest, BoxNumbersWithThePlantsCode) {
    // An 11-character layout: the box number and the plant's code 007 after it.
    db->exec(QStringLiteral(
        "insert into norva_pcp.parametro_codigo_barras values (9, 'CAIXA COM FABRICA', 11);"
        "insert into norva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, "
        "posicao, qtd_digitos) values (9, 'NUMERO_CAIXA', 1, 8), (9, 'CODIGO_FABRICA', 9, 3);"
        "insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, "
        "peso) "
        "values (90, 50011, '00001234007', 20.000);"
        "insert into norva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
        "quantidade, "
        "data_producao, codigo_sif, especie_movimento, producao, cancelado, expedido, sequencial_pedido, "
        "id_item_pedido_lote) values (1090, '00001234007', 1, 20.000, 1, current_date - 10, 1234, 'PRD', 1, "
        "0, 1, "
        "5001, 90);"
        "update norva_pcp.parametro_numero_etiqueta set formato_numero_caixa = null, imprime_empresa = 1, "
        "empresa = 7"));
    carrega();
    EXPECT_FALSE(le(QStringLiteral("00001234007")));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa")), QStringLiteral("00001234007"));

    // Without the plant's code printed the box number is its first 8 characters.
    db->exec(QStringLiteral("update norva_pcp.parametro_numero_etiqueta set imprime_empresa = 0;"
                            "delete from norva_ven.item_lote_devolucao"));
    carrega();
    EXPECT_TRUE(le(QStringLiteral("00001234007")));
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Caixa não encontrada no pedido 5001 e produto 101 - PICANHA BOVINA "
                                         "RESFRIADA! ")});
}

TEST_F(LeituraEtiquetaTest, TheReadingLogKeepsEveryCode) {
    // Registered, refused, and rolled back by the server: each reading has its log row.
    db->exec(QStringLiteral("alter table norva_pcp.lote_entrada add constraint lote_de_teste check "
                            "(numero_caixa <> '00010012' or id_item_lote_devolucao is null)"));
    EXPECT_FALSE(le(QStringLiteral("00010002")));
    EXPECT_TRUE(le(QStringLiteral("00099999")));
    EXPECT_THROW(le(QStringLiteral("00010012")), norva::DatabaseError);
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa")), QStringLiteral("00010002"));
    EXPECT_EQ(db->scalar(
                  QStringLiteral("select string_agg(codbar || ' ' || chave || ' ' || terminal, ', ' order by "
                                 "id_log_leitura_etiqueta) from norva.log_leitura_etiqueta "
                                 "where processo = 'DEVOLUCAO'")),
              QStringLiteral("00010002 1 DEMO, 00099999 1 DEMO, 00010012 1 DEMO"));
}

TEST_F(LeituraEtiquetaTest, UnknownBoxesAreFoundByTheirEan) {
    // Scale mode reads codes built from a weighing: the product comes from the EAN in them.
    campos.item.formaEntrada = u'B';
    campos.v_peso_capturado = 5;
    const struct {
        const char* nome;
        QString ean; // 13 characters in the code
        bool encontrado;
    } casos[] = {
        {"the whole EAN", QStringLiteral("7891234000011"), true},
        {"its end", QStringLiteral("   1234000011"), true},
        {"its start", QStringLiteral("789123400001 "), true},
        {"a wildcard is a character", QStringLiteral("7891234_00011"), false},
        {"another product's", QStringLiteral("7891234000059"), false},
    };
    int caixa = 1;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        const QString codigo = QStringLiteral("0004%1").arg(caixa++, 4, 10, QChar(u'0')) + caso.ean +
                               QStringLiteral("0005000326120101");
        ASSERT_EQ(codigo.size(), 37);
        EXPECT_EQ(le(codigo), !caso.encontrado) << dialogs->texts().join(u'\n').toStdString();
    }
    // Product tares apply to a box the plant does not know: box 0.800 kg plus 0.020 kg of film.
    EXPECT_EQ(db->scalar(QStringLiteral(
                  "select string_agg(distinct tara_caixa || '/' || tara_embalagem || '/' || "
                  "tara_total, ' ') from norva_ven.item_lote_devolucao where id_lote_devolucao = 1")),
              QStringLiteral("0.800/0.020/0.820"));
}

TEST_F(LeituraEtiquetaTest, FieldsCutOutOfACode) {
    // Layout 9, 20 characters: weight 1-6, decimals 7, dates at 8, 14, and a quantity at 20.
    db->exec(QStringLiteral(
        "insert into norva_pcp.parametro_codigo_barras values (9, 'TESTE', 20);"
        "insert into norva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, "
        "posicao, qtd_digitos) values (9, 'PESO_LIQUIDO', 1, 6), (9, 'NUMERO_DECIMAIS', 7, 1), "
        "(9, 'DATA_PRODUCAO', 8, 6), (9, 'DATA_VALIDADE', 14, 6), (9, 'QUANTIDADE', 20, 1)"));
    ParametroCodigoBarras layout;
    ASSERT_TRUE(layout.LocalizaParametros(20));
    const QDate hoje(2026, 12, 15);
    using namespace DecodificacaoEtiqueta;
    const struct {
        const char* nome;
        QString codigo;
        int decimais;
        double peso;
        QDate producao;
        std::optional<QDate> validade; // none on the label of a box without one
        double quantidade;
    } casos[] = {
        {"three decimals",
         QStringLiteral("0123453261201270131"
                        "4"),
         3, 12.345, QDate(2026, 12, 1), QDate(2027, 1, 31), 4},
        {"decimals not a number",
         QStringLiteral("000123X261201270131"
                        "2"),
         0, 123, QDate(2026, 12, 1), QDate(2027, 1, 31), 2},
        {"no validity date",
         QStringLiteral("0123453261201000000"
                        "4"),
         3, 12.345, QDate(2026, 12, 1), std::nullopt, 4},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_EQ(caso.codigo.size(), 20);
        EXPECT_EQ(Decimais(caso.codigo, layout), caso.decimais);
        EXPECT_DOUBLE_EQ(Peso(caso.codigo, layout, caso.decimais), caso.peso);
        EXPECT_EQ(Data(caso.codigo, layout, QStringLiteral("DATA_PRODUCAO"), hoje), caso.producao);
        EXPECT_EQ(Data(caso.codigo, layout, QStringLiteral("DATA_VALIDADE"), hoje), caso.validade);
        EXPECT_EQ(Quantidade(caso.codigo, layout), caso.quantidade);
        EXPECT_EQ(Data(caso.codigo, layout, QStringLiteral("DATA_ABATE"), hoje), std::nullopt);
    }
    // A date part that is not two digits is no date: refused, never read as 1.
    try {
        Data(QStringLiteral("0123452AA0101991231"
                            "1"),
             layout, QStringLiteral("DATA_PRODUCAO"), hoje);
        ADD_FAILURE() << "a year of letters was read";
    } catch (const RecusaLeitura& recusa) {
        EXPECT_EQ(recusa.texto, QStringLiteral("Data inválida!"));
    }
    // Without a decimals field weights have 2. A layout found is kept while the reading lives: the
    // change is read by the next reception.
    db->exec(QStringLiteral(
        "delete from norva_pcp.item_parametro_codigo_barras where id_parametro_codigo_barras = 9 "
        "and coluna_relacionada = 'NUMERO_DECIMAIS'"));
    ASSERT_TRUE(layout.LocalizaParametros(20));
    EXPECT_EQ(Decimais(QStringLiteral("01234532612012701314"), layout), 3);
    ParametroCodigoBarras mudado;
    ASSERT_TRUE(mudado.LocalizaParametros(20));
    EXPECT_EQ(Decimais(QStringLiteral("01234532612012701314"), mudado), 2);
    EXPECT_DOUBLE_EQ(Peso(QStringLiteral("01234532612012701314"), mudado, 2), 123.45);
    EXPECT_EQ(mudado.campo(QStringLiteral("EAN13")).posicao, 0);
}

TEST_F(LeituraEtiquetaTest, TheOriginalOrderOfReInvoicings) {
    // Order 5003 was issued re-invoicing report 2, whose order is 5002.
    db->exec(QStringLiteral("insert into norva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, "
                            "sequencial_pedido) values (2, 5003)"));
    EXPECT_EQ(RetornaPedidoOriginal(5003), 5002);
    EXPECT_EQ(RetornaPedidoOriginal(5001), 0);

    // A lot whose order re-invoices looks its boxes up in the original order, whatever the order
    // item: box 00010006 of order 5002, not in report 1, is read by the EAN of its label.
    db->exec(QStringLiteral(
        "update norva_ven.pedido set sequencial_categoria_pedido = 2 where sequencial_pedido = 5003;"
        "update norva_ven.boletim_ocorrencia_dev set sequencial_pedido = 5003 "
        "where id_boletim_ocorrencia_dev = 1"));
    carrega();
    EXPECT_FALSE(le(QStringLiteral("0001000678912340000110020500326120101270131")))
        << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, peso")), QStringLiteral("00010006|20.500"));

    // 5003 -> 5002, itself a re-invoicing of report 3's order 5003: the search stops where it
    // came back instead of going round for ever.
    db->exec(QStringLiteral(
        "update norva_ven.pedido set sequencial_categoria_pedido = 2 where sequencial_pedido = 5002;"
        "insert into norva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, "
        "sequencial_pedido) values (3, 5002)"));
    EXPECT_EQ(RetornaPedidoOriginal(5003), 5003);
}

TEST_F(LeituraEtiquetaTest, ThePalletizingFramePlacesTheBox) {
    QString pedido;
    registro->RetornaPallet = [&pedido](double produto, double almoxarifado) {
        pedido = QStringLiteral("%1 %2").arg(produto).arg(almoxarifado);
        return QVariant(9003);
    };
    EXPECT_FALSE(le(QStringLiteral("00010002")));
    EXPECT_EQ(pedido, QStringLiteral("1 1"));
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, id_pallet")), QStringLiteral("00010002|9003"));
}
