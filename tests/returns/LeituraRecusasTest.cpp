// Every refusal of a label reading, once each, with its exact text, on a fresh demo plant: nothing is
// registered, and the code is dropped or kept as the reading says.
#include "LeituraFixture.h"

#include <functional>
#include <optional>

using norva::Dialogs;

namespace {

// Lot 1 without its order: every shipped box of a closed order passes the order check and a box of
// another report is identified by the EAN in its code.
const QString kSemPedido = QStringLiteral("update norva_ven.boletim_ocorrencia_dev set sequencial_pedido = "
                                          "null where id_boletim_ocorrencia_dev = 1;");
// Box 00010006 (report 2's picanha) in the plant's 43-character label, with the parts given.
QString etiqueta(const QString& peso = QStringLiteral("0020500"),
                 const QString& producao = QStringLiteral("261201")) {
    return QStringLiteral("00010006") + QStringLiteral("7891234000011") + peso + u'3' + producao +
           QStringLiteral("01270131");
}
// A code built by a weighing: a new box number, the EAN, a weight, "3", a date, "01".
QString pesagem(const QString& ean) {
    return QStringLiteral("99990001") + ean + QStringLiteral("00050003261201") + QStringLiteral("01");
}
void balanca(CamposLeitura& c, double peso) {
    c.item.formaEntrada = u'B';
    c.v_peso_capturado = peso;
}

struct Recusa {
    const char* nome;
    QString sql; // run first, then the context is read again
    std::function<void(CamposLeitura&)> altera;
    QString codigo;
    QString texto;
    Dialogs::Icon icone = Dialogs::Icon::Error;
    bool esvaziado = true; // the code is dropped
    std::optional<CampoRecepcao> foco = std::nullopt;
    QString legenda = {};
};

const auto semMudanca = [](CamposLeitura&) {};
const QString kEanNaoCadastrado = QStringLiteral(
    "Código EAN do produto não cadastrado ou parametrizado com quantidade de dígitos diferente no "
    "cadastro de \"Parâmetros de Código de Barras\"!");

const Recusa kRecusas[] = {
    {"pallet_port", QStringLiteral("update norva_ven.parametros set forma_devolucao_pallet = 1"),
     [](CamposLeitura& c) { c.etiquetaPallet = true; }, QStringLiteral("P00000000009003"),
     QStringLiteral("É necessário informar a \"Porta\" para impressão da etiqueta do novo Pallet!"),
     Dialogs::Icon::Error, false},
    {"pallet_code_lower_case",
     {},
     [](CamposLeitura& c) { c.etiquetaPallet = true; },
     QStringLiteral("p00000000009003"),
     QStringLiteral("Código de barras do Pallet inválido"),
     Dialogs::Icon::Error,
     false},
    {"pallet_without_option",
     {},
     semMudanca,
     QStringLiteral("p00000000009003"),
     QStringLiteral("Para leitura de etiquetas de pallet, é necessário habilitar a opção \"Etiq. Pallet\""),
     Dialogs::Icon::Error,
     false},
    {"no_layout_for_the_length",
     {},
     semMudanca,
     QStringLiteral("  12345  "),
     QStringLiteral(
         "É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra!\n\rCódigo de "
         "Barras lido com 5 posições. Verifique o leitor ou o layout."),
     Dialogs::Icon::Error,
     false},
    {"box_number_truncated",
     QStringLiteral("insert into norva_pcp.parametro_codigo_barras values (9, 'CURTO', 6);"
                    "insert into norva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, "
                    "coluna_relacionada, posicao, qtd_digitos) values (9, 'NUMERO_CAIXA', 1, 8)"),
     semMudanca, QStringLiteral("123456"),
     QStringLiteral(
         "Número da caixa (123456) inválido!\rCódigo de Barras de 6 posições exige caixa com 8 dígitos."),
     Dialogs::Icon::Error, false},
    {"sif_not_sold",
     {},
     [](CamposLeitura& c) { c.item.sif = QStringLiteral("999"); },
     QStringLiteral("00010002"),
     QStringLiteral("Atenção! SIF não permitido!\rOs produtos vendidos pertencem ao(s) SIF(s):  1234"),
     Dialogs::Icon::Warning,
     false},
    {"box_not_in_the_order_item",
     {},
     semMudanca,
     QStringLiteral("00010003"),
     QStringLiteral("Caixa não encontrada no pedido 5001 e produto 101 - PICANHA BOVINA RESFRIADA! ")},
    {"box_not_found_without_order", kSemPedido, semMudanca, QStringLiteral("00099999"),
     QStringLiteral("Caixa não encontrada!")},
    {"product_field_moves_manually",
     {},
     [](CamposLeitura& c) { c.codigoProduto = QStringLiteral("105"); },
     QStringLiteral("00010002"),
     QStringLiteral(
         "Atenção! Produto informado está parametrizado como movimentação manual, verifique o cadastro do "
         "Produto.")},
    {"box_of_another_product",
     {},
     [](CamposLeitura& c) { c.codigoProduto = QStringLiteral("103"); },
     QStringLiteral("00010002"),
     QStringLiteral("A etiqueta informada não pertence ao produto escolhido!")},
    {"cancelled_box",
     {},
     semMudanca,
     QStringLiteral("00010010"),
     QStringLiteral("Esta caixa está cancelada. Não será possível recepcioná-la!")},
    {"layout_without_ean_finds_no_product", kSemPedido, semMudanca, QStringLiteral("00010006"),
     kEanNaoCadastrado},
    {"ean_of_no_product",
     {},
     [](CamposLeitura& c) { balanca(c, 5); },
     pesagem(QStringLiteral("7890000000000")),
     kEanNaoCadastrado},
    {"ean_of_another_product",
     {},
     [](CamposLeitura& c) { balanca(c, 5); },
     pesagem(QStringLiteral("7891234000028")),
     QStringLiteral("Este produto não pertence ao Boletim de Ocorrência informado! ")},
    {"scale_weight_zero",
     {},
     [](CamposLeitura& c) { balanca(c, 0); },
     pesagem(QStringLiteral("7891234000011")),
     QStringLiteral("Peso do produto deve ser maior que zero!")},
    {"negative_weight_in_the_code", kSemPedido, semMudanca, etiqueta(QStringLiteral("-001000")),
     QStringLiteral("Peso do produto(-1,000) inválido !")},
    {"packaging_tare_not_a_number",
     kSemPedido +
         QStringLiteral("insert into norva_pcp.parametro_codigo_barras values (9, 'COM TARA', 46);"
                        "insert into norva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, "
                        "coluna_relacionada, posicao, qtd_digitos) select 9, coluna_relacionada, posicao, "
                        "qtd_digitos from norva_pcp.item_parametro_codigo_barras where "
                        "id_parametro_codigo_barras = 3 union all select 9, 'TARA_EMBALAGEM', 44, 3"),
     semMudanca, etiqueta() + QStringLiteral("A40"),
     QStringLiteral("Problemas ao obter a \"Tara Embalagem\" !")},
    {"month_13", kSemPedido, semMudanca, etiqueta(QStringLiteral("0020500"), QStringLiteral("261301")),
     QStringLiteral("Data inválida!")},
    {"nul_in_the_ean", kSemPedido, semMudanca,
     QStringLiteral("00010006") + QString(13, QChar(0)) + QStringLiteral("00205003261201") +
         QStringLiteral("01270131"),
     QStringLiteral("O código lido traz um caractere de controle (0x00) na posição 9, que nenhuma etiqueta "
                    "tem: confira o leitor e leia a etiqueta de novo.")},
    {"carriage_return_inside",
     {},
     semMudanca,
     QStringLiteral("0001\r0002"),
     QStringLiteral("O código lido traz um caractere de controle (0x0d) na posição 5, que nenhuma etiqueta "
                    "tem: confira o leitor e leia a etiqueta de novo.")},
    {"longer_than_any_label",
     {},
     semMudanca,
     QString(401, u'1'),
     QStringLiteral("O código lido tem 401 caracteres, mais que os 400 de qualquer etiqueta: confira o "
                    "leitor e leia a etiqueta de novo.")},
    {"date_with_letters", kSemPedido, semMudanca,
     etiqueta(QStringLiteral("0020500"), QStringLiteral("AB12CD")), QStringLiteral("Data inválida!")},
    {"date_with_a_blank", kSemPedido, semMudanca,
     etiqueta(QStringLiteral("0020500"), QStringLiteral("26 201")), QStringLiteral("Data inválida!")},
    {"slaughter_date_required",
     kSemPedido + QStringLiteral("update norva_ven.parametros set utiliza_data_abate_recepcao = 1"),
     semMudanca, etiqueta(),
     QStringLiteral("ATENÇÃO! É necessário informar a Data de Abate. Por favor verifique."),
     Dialogs::Icon::Warning, true, CampoRecepcao::DataAbate},
    {"inactive_destination",
     {},
     [](CamposLeitura& c) { c.item.destino = 4; },
     QStringLiteral("00010002"),
     QStringLiteral("Destino da Recepção inválido!")},
    {"unknown_label_language",
     {},
     [](CamposLeitura& c) {
         c.item.imprimirEtiqueta = true;
         c.item.portaImpressora = QStringLiteral("LPT1");
         c.item.idioma = QStringLiteral("9");
     },
     QStringLiteral("00010002"),
     QStringLiteral("Idioma da Etiqueta a ser Impressa não localizado!"),
     Dialogs::Icon::Error,
     false,
     CampoRecepcao::Idioma,
     QStringLiteral(".:: Advertência ::.")},
    {"not_a_composition_product",
     QStringLiteral("update norva_ven.produto set romaneio_composicao = 1 where sequencial_produto = 1"),
     semMudanca, QStringLiteral("00010002"),
     QStringLiteral("O Produto escolhido não é um Produto de Composição!"), Dialogs::Icon::Warning, false},
    {"slaughter_date_in_the_future",
     {},
     [](CamposLeitura& c) { c.item.dataAbate = QDate::currentDate().addDays(1); },
     QStringLiteral("00010002"),
     QStringLiteral("A Data Abate não pode ser maior que a Data Atual!"),
     Dialogs::Icon::Warning,
     false,
     CampoRecepcao::DataAbate},
    {"validity_date_required",
     QStringLiteral("update norva_ven.parametros set obriga_data_validade_recepcao = 1"), semMudanca,
     QStringLiteral("00010002"),
     QStringLiteral("ATENÇÃO! É necessário informar a Data de Validade. Por favor verifique."),
     Dialogs::Icon::Warning, false, CampoRecepcao::DataValidade},
    {"negative_tare_of_the_box",
     QStringLiteral("update norva_pcp.lote_entrada set tara_total = -0.5 where numero_caixa = '00010002'"),
     semMudanca, QStringLiteral("00010002"),
     QStringLiteral("Não é permitido informar valor negativo para a Tara! Por favor, verifique! "),
     Dialogs::Icon::Error, false},
    {"no_warehouse",
     {},
     [](CamposLeitura& c) { c.item.almoxarifado = QStringLiteral(" "); },
     QStringLiteral("00010002"),
     QStringLiteral("É necessário informar um almoxarifado !"),
     Dialogs::Icon::Warning,
     false,
     CampoRecepcao::Almoxarifado},
    {"warehouse_of_no_company",
     {},
     [](CamposLeitura& c) { c.item.almoxarifado = QStringLiteral("99"); },
     QStringLiteral("00010002"),
     QStringLiteral("O almoxarifado informado é inválido! Informar outro que seja válido."),
     Dialogs::Icon::Warning,
     false,
     CampoRecepcao::Almoxarifado},
};

} // namespace

class LeituraRecusasTest : public LeituraFixture, public ::testing::WithParamInterface<Recusa> {};

TEST_P(LeituraRecusasTest, RefusedWithItsMessageAndNothingRegistered) {
    const Recusa& caso = GetParam();
    if (!caso.sql.isEmpty()) {
        db->exec(caso.sql);
        carrega();
    }
    caso.altera(campos);
    const QString antes = itens();
    EXPECT_TRUE(le(caso.codigo));
    ASSERT_EQ(dialogs->shown.size(), 1) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(dialogs->shown[0].text, caso.texto);
    EXPECT_EQ(dialogs->shown[0].icon, caso.icone);
    if (!caso.legenda.isEmpty()) {
        EXPECT_EQ(dialogs->shown[0].caption, caso.legenda);
    }
    EXPECT_EQ(focos, caso.foco ? QList<CampoRecepcao>{*caso.foco} : QList<CampoRecepcao>{});
    EXPECT_EQ(leitura->DadosEntrada.isEmpty(), caso.esvaziado) << leitura->DadosEntrada.toStdString();
    EXPECT_EQ(itens(), antes);
    EXPECT_FALSE(norva::Database::find(norva::kDataBase)->inTransaction());
    if (QByteArray(caso.nome) == "longer_than_any_label") {
        EXPECT_EQ(db->scalar(QStringLiteral("select length(codbar) from norva.log_leitura_etiqueta "
                                            "order by id_log_leitura_etiqueta desc limit 1")),
                  QStringLiteral("400"))
            << "logged, shortened to what the log keeps";
    }
    if (QByteArray(caso.nome) == "not_a_composition_product") {
        EXPECT_TRUE(campos.codigoProduto.isEmpty()) << "the product field is emptied";
    }
}

INSTANTIATE_TEST_SUITE_P(Leitura, LeituraRecusasTest, ::testing::ValuesIn(kRecusas),
                         [](const ::testing::TestParamInfo<Recusa>& info) {
                             return std::string(info.param.nome);
                         });
