// The entry fields of the reception of a report item, checked over the real database with no screen
// open: the bone-in meat product, the reason, the label language, the warehouse and the destination,
// the searches behind their buttons, and the warehouse field following the items registered.
#include "returns/reception/CamposRecepcao.h"

#include "ReturnsData.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Dataset.h"
#include "platform/database/Query.h"
#include "returns/reception/AlmoxarifadoRecepcao.h"
#include "returns/reception/ContextoRecepcao.h"
#include "returns/reception/RecepcaoSql.h"
#include "returns/reception/RegistroItemDevolucao.h"

#include <functional>
#include <optional>
#include <tuple>

using norva::Dialogs;

namespace {

// Lot 1 of the demo is open for report 1; its item 1 is order 5001's picanha (product 1, code 101).
constexpr double kLote = 1;
constexpr double kItemBoletim = 1;

} // namespace

// Fixture for checks that need no screen: they take the context and the text typed, show their
// message through the dialogs the base records, and refuse by throwing Abort. The helpers turn
// those two outcomes, the message and the refusal, into values a table of cases can compare.
class CamposRecepcaoTest : public ReturnsData {
protected:
    void SetUp() override {
        ReturnsData::SetUp();
        carrega();
    }
    void TearDown() override {
        contexto.reset();
        ReturnsData::TearDown();
    }
    // Builds a new context from the database. Tests call it after changing product data by SQL,
    // because the context keeps what it read when it was loaded.
    void carrega() {
        contexto = std::make_unique<ContextoRecepcao>();
        contexto->Carrega(1, kLote, kItemBoletim, QStringLiteral("DEMO"));
    }
    // Runs a check; true when it refused.
    static bool recusa(const std::function<void()>& passo) {
        // Only Abort counts as a refusal. Another exception, such as a database error, passes
        // through and fails the test instead of looking like a rejected field.
        try {
            passo();
            return false;
        } catch (const norva::Abort&) {
            return true;
        }
    }
    // The one message shown since the last clear, or "" when none.
    QString mensagem() const {
        // More than one message fails the test, while the first is still returned for the
        // comparison.
        EXPECT_LE(dialogs->shown.size(), 1);
        return dialogs->shown.isEmpty() ? QString() : dialogs->shown[0].text;
    }
    // The rows of a statement as "col|col" lines.
    static QStringList linhas(norva::Query& q) {
        QStringList todas;
        // Opens the statement anew on each call, so the same query can be listed again after the
        // data has changed. No rows give an empty list.
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QStringList colunas;
            for (int c = 0; c < q.fieldCount(); ++c)
                colunas.append(q.value(c).toString());
            todas.append(colunas.join(u'|'));
        }
        return todas;
    }

    std::unique_ptr<ContextoRecepcao> contexto;
};

// Runs the product field through blank, unchanged, accepted and refused texts. A product comes
// back only when the field really changes; blank text and the code already loaded are neither an
// error nor a change.
TEST_F(CamposRecepcaoTest, ProductFieldTakesOnlyBoneInMeatAndForACompositionItemOnlyAComponent) {
    const QString naoCarneComOsso = QStringLiteral("Produto não cadastrado como carne com osso!");
    const QString naoComposicao = QStringLiteral("O Produto escolhido não é um Produto de Composição!");
    // The cases build on each other, since what ajuste changes stays in the database. The RFID
    // case first restores the material type changed by the case before it. Product 3 then keeps
    // moving by RFID, which is why the last case expects rfid as well. Product 1 also stays a
    // composition item, so the last case only has to add the component.
    const struct {
        const char* nome;
        QString ajuste; // SQL run first, then the context read again
        QString texto;
        QString aviso;     // empty: accepted or nothing to do
        bool muda = false; // a product is returned
        bool rfid = false;
    } casos[] = {
        {"blank", {}, QStringLiteral("  "), {}},
        {"the product loaded", {}, QStringLiteral(" 101 "), {}},
        {"a bone-in meat product", {}, QStringLiteral("103"), {}, true},
        {"a product that is not bone-in meat", {}, QStringLiteral("102"), naoCarneComOsso},
        {"no such product", {}, QStringLiteral("999"), naoCarneComOsso},
        {"not a number", {}, QStringLiteral("10A"), naoCarneComOsso},
        {"a material that is no product",
         QStringLiteral("update norva_mat.material set tipo_material = 'M' where codigo_material = 103"),
         QStringLiteral("103"), naoCarneComOsso},
        {"moved by RFID",
         QStringLiteral("update norva_mat.material set tipo_material = 'P' where codigo_material = 103;"
                        "update norva_ven.produto set forma_movimentacao = 'R' where sequencial_produto = 3"),
         QStringLiteral("103"),
         {},
         true,
         true},
        {"a composition item, not a component",
         QStringLiteral("update norva_ven.produto set romaneio_composicao = 1 where sequencial_produto = 1"),
         QStringLiteral("103"), naoComposicao},
        {"a composition item, a component",
         QStringLiteral("insert into norva_ven.composicao (sequencial_produto, sequencial_produto_filho, "
                        "codigo_almoxarifado, quantidade, baixa_estoque, percentual_peso) "
                        "values (1, 3, 1, 1, 1, 100)"),
         QStringLiteral("103"),
         {},
         true,
         true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (!caso.ajuste.isEmpty()) {
            // The context must be loaded again after the change, otherwise the check would still
            // see the original product as it was, for example not yet as a composition item.
            db->exec(caso.ajuste);
            carrega();
        }
        dialogs->clear();
        std::optional<ProdutoCarneComOsso> produto;
        // The last argument is the code the field held before. The text " 101 " matches it once
        // the blanks are removed, so nothing is returned. When the check throws, produto stays
        // empty, which the muda column expects of refusals too.
        const bool recusou = recusa(
            [&] { produto = ValidaProdutoCarneComOsso(*contexto, caso.texto, QStringLiteral("101")); });
        EXPECT_EQ(recusou, !caso.aviso.isEmpty());
        EXPECT_EQ(mensagem(), caso.aviso);
        if (!caso.aviso.isEmpty()) {
            EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Warning);
        }
        // Must be an ASSERT: the values below are read out of the optional.
        ASSERT_EQ(produto.has_value(), caso.muda);
        if (produto) {
            EXPECT_EQ(produto->codigoProduto, QStringLiteral("103"));
            EXPECT_EQ(produto->descricao, QStringLiteral("COSTELA BOVINA COM OSSO"));
            // The code typed, 103, and the product's sequence number, 3, are different keys. The
            // composition rows above use the sequence number.
            EXPECT_EQ(produto->sequencialProduto, 3);
            EXPECT_EQ(produto->utilizaRfid, caso.rfid);
        }
    }
}

// Both lookups accept a blank and answer it with a placeholder, but they report an unknown code
// differently, so each has its own table.
TEST_F(CamposRecepcaoTest, ReasonAndLabelLanguageShowTheirDescriptions) {
    const QString semMotivo = QStringLiteral("Motivo de Devolução não cadastrado no Sistema!");
    // For a reason, nullopt means refused, while a blank field gives "-". Text that is no number
    // gets the same message as an unknown code.
    const struct {
        QString texto;
        std::optional<QString> descricao;
        QString aviso;
    } motivos[] = {
        {QString(), QStringLiteral("-"), {}},
        {QStringLiteral(" 2 "), QStringLiteral("PRODUTO FORA DA TEMPERATURA"), {}},
        {QStringLiteral("9"), std::nullopt, semMotivo},
        {QStringLiteral("X"), std::nullopt, semMotivo},
    };
    for (const auto& caso : motivos) {
        SCOPED_TRACE(caso.texto.toStdString());
        dialogs->clear();
        EXPECT_EQ(DescricaoMotivo(caso.texto), caso.descricao);
        EXPECT_EQ(mensagem(), caso.aviso);
    }

    const QString semIdioma = QStringLiteral("Idioma informado não encontrado!");
    // For a language, an unknown code gives an empty text and a warning. The blank field has a
    // text of its own, "< Nenhum >", so the two cannot be confused.
    const struct {
        QString texto;
        QString descricao;
        QString aviso;
    } idiomas[] = {
        {QStringLiteral(" "), QStringLiteral("< Nenhum >"), {}},
        {QStringLiteral("3"), QStringLiteral("INGLÊS"), {}},
        {QStringLiteral("7"), QString(), semIdioma},
    };
    for (const auto& caso : idiomas) {
        SCOPED_TRACE(caso.texto.toStdString());
        dialogs->clear();
        EXPECT_EQ(DescricaoIdioma(caso.texto), caso.descricao);
        EXPECT_EQ(mensagem(), caso.aviso);
        if (!caso.aviso.isEmpty()) {
            EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Warning);
        }
    }
}

TEST_F(CamposRecepcaoTest, WarehouseFieldTakesOnlyActiveWarehousesOfTheReportsCompany) {
    // Warehouse 9 is active and differs from the accepted ones in its company, so its refusal
    // shows that the company is checked. Warehouse 3 does the same for the active flag.
    db->exec(QStringLiteral(
        "insert into norva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, sif) "
        "values (2, 'Outra Empresa Ltda', 'OUTRA', '22.333.444/0001-55', 4321);"
        "insert into norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo) "
        "values (9, 2, 'ALMOXARIFADO DE OUTRA EMPRESA', 1)"));
    const QString invalido = QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
    // An empty name alone does not mean refused: a blank field is accepted and has no name either.
    // The message column tells the two apart.
    const struct {
        QString texto;
        QString nome; // empty with a message: refused
        QString erro;
    } casos[] = {
        {QString(), QString(), {}},
        {QStringLiteral(" 1"), QStringLiteral("ALMOXARIFADO DE DEVOLUÇÕES"), {}},
        {QStringLiteral("2"), QStringLiteral("ESTOQUE CÂMARAS FRIAS"), {}},
        {QStringLiteral("3"), QString(), invalido}, // inactive
        {QStringLiteral("9"), QString(), invalido}, // another company's
        {QStringLiteral("77"), QString(), invalido},
        {QStringLiteral("1;"), QString(), invalido},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        dialogs->clear();
        QString nome;
        // nome is assigned only if the check returns, so after a refusal it is still empty, as the
        // table expects.
        EXPECT_EQ(recusa([&] { nome = NomeAlmoxarifado(*contexto, caso.texto); }), !caso.erro.isEmpty());
        EXPECT_EQ(nome, caso.nome);
        EXPECT_EQ(mensagem(), caso.erro);
        if (!caso.erro.isEmpty()) {
            // An invalid warehouse is shown as an error, whereas the product and language fields
            // only warn.
            EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Error);
        }
    }
}

// The workstation's setting splits the destinations in two: with 0 those without a chamber are
// valid, with 1 those with one. It is an exact match and not an extra permission, which is why
// destination 1 is refused under 1.
TEST_F(CamposRecepcaoTest, DestinationMustBeActiveAndOfTheWorkstationsKind) {
    const struct {
        // A QVariant, because the value may be null or not a number; both are answered with false
        // and not with an exception.
        QVariant destino;
        int permiteEnderecarCamara;
        bool valido;
    } casos[] = {
        {1, 0, true},   {2, 0, true},           {3, 0, false}, // 3 has a chamber
        {3, 1, true},   {1, 1, false},          {4, 0, false}, // 4 is inactive
        {99, 0, false}, {QVariant(), 0, false}, {QStringLiteral("x"), 0, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.destino.toString().toStdString() + " / " +
                     std::to_string(caso.permiteEnderecarCamara));
        EXPECT_EQ(DestinoValido(caso.destino, caso.permiteEnderecarCamara), caso.valido);
    }
}

// Checks the statements behind the search buttons against the rules of the fields, so that what a
// user can pick is also accepted when checked.
TEST_F(CamposRecepcaoTest, SearchesListWhatTheFieldsAccept) {
    norva::Query produtos;
    // The first argument says whether the original is a composition item, the second is its
    // sequence number. With false, product 103 is listed and the original itself, 101, is not.
    produtos.setSql(RecepcaoSql::PesquisaProdutoCarneComOsso(false, 1));
    EXPECT_EQ(linhas(produtos), QStringList{QStringLiteral("103|COSTELA BOVINA COM OSSO")});
    // Of a composition item, the components of the original product only.
    produtos.setSql(RecepcaoSql::PesquisaProdutoCarneComOsso(true, 1));
    // Product 1 has no components yet, so the list is empty although 103 is bone-in meat.
    EXPECT_EQ(linhas(produtos), QStringList());
    db->exec(QStringLiteral("insert into norva_ven.composicao (sequencial_produto, sequencial_produto_filho, "
                            "codigo_almoxarifado, quantidade, baixa_estoque, percentual_peso) "
                            "values (1, 3, 1, 1, 1, 100)"));
    // The same statement lists 103 once the component exists, because linhas opens it again.
    EXPECT_EQ(linhas(produtos), QStringList{QStringLiteral("103|COSTELA BOVINA COM OSSO")});
    EXPECT_EQ(produtos.fieldNames(), (QStringList{QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO")}));

    norva::Query motivos;
    motivos.setSql(RecepcaoSql::PesquisaMotivo());
    EXPECT_EQ(linhas(motivos).size(), 4);
    EXPECT_EQ(motivos.fieldNames(), (QStringList{QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO")}));

    norva::Query almoxarifados;
    almoxarifados.setSql(RecepcaoSql::PesquisaAlmoxarifado());
    // The company comes from the report in the context. Inactive warehouse 3 is not listed, in
    // agreement with the warehouse field.
    almoxarifados.setParam(QStringLiteral("CODIGO_EMPRESA"), contexto->codigoEmpresaBoletim);
    EXPECT_EQ(linhas(almoxarifados), (QStringList{QStringLiteral("ALMOXARIFADO DE DEVOLUÇÕES|Sim|1"),
                                                  QStringLiteral("ESTOQUE CÂMARAS FRIAS|Não|2")}));

    norva::Query idiomas;
    idiomas.setSql(RecepcaoSql::PesquisaIdioma());
    EXPECT_EQ(linhas(idiomas), (QStringList{QStringLiteral("PORTUGUÊS|1"), QStringLiteral("ESPANHOL|2"),
                                            QStringLiteral("INGLÊS|3")}));
}

// The warehouse is free to choose until an item has been registered; from then on the field shows
// that item's warehouse and is locked. The same items then feed the summary by destination.
TEST_F(CamposRecepcaoTest, WarehouseFieldFollowsTheItemsRegisteredAndTheSummaryTheMode) {
    // The items are read by lot and report item, as for the grid, and the dataset is opened again
    // whenever the test has changed them.
    norva::Dataset itens;
    itens.setSql(RecepcaoSql::ItensLoteDevolucao());
    itens.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"), kLote);
    itens.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"), kItemBoletim);
    itens.open();
    // Keeps the names it has looked up, so one object is used throughout, as while a reception is
    // open.
    NomesAlmoxarifado nomes(*contexto);
    EstadoAlmoxarifado estado = habilitaAlmoxarifado(nomes, itens);
    EXPECT_TRUE(estado.habilitado);
    EXPECT_TRUE(estado.codigo.isEmpty());

    RegistroItemDevolucao registro(*contexto);
    // Destination 1 gets 10.0 and 5.25, destination 2 gets 12.5. The summary below holds
    // thousandths as whole numbers, hence 15250 and 12500.
    for (const auto& [peso, destino] : {std::pair{10.0, 1}, std::pair{12.5, 2}, std::pair{5.25, 1}}) {
        ItemDigitado item;
        item.sif = QStringLiteral("1234");
        item.motivo = QStringLiteral("1");
        item.destino = destino;
        item.peso = peso;
        item.quantidade = 1;
        item.almoxarifado = QStringLiteral("2");
        ASSERT_TRUE(registro.AdicionaItem(item));
    }
    // Opened again to bring in the three new items; the rows read before were none.
    itens.open();
    dialogs->clear();
    estado = habilitaAlmoxarifado(nomes, itens);
    EXPECT_FALSE(estado.habilitado);
    EXPECT_EQ(estado.codigo, QStringLiteral("2"));
    EXPECT_EQ(estado.nome, QStringLiteral("ESTOQUE CÂMARAS FRIAS"));
    EXPECT_TRUE(dialogs->texts().isEmpty());
    // The name is read once while the reception is open.
    db->exec(
        QStringLiteral("update norva_mat.almoxarifado set nome = 'OUTRO' where codigo_almoxarifado = 2"));
    EXPECT_EQ(habilitaAlmoxarifado(nomes, itens).nome, QStringLiteral("ESTOQUE CÂMARAS FRIAS"));
    // A new object has no stored names, so it reads the changed one. This shows that the old name
    // above came from memory and not from the database.
    EXPECT_EQ(habilitaAlmoxarifado(*std::make_unique<NomesAlmoxarifado>(*contexto), itens).nome,
              QStringLiteral("OUTRO"));

    // A row without a warehouse leaves the field free.
    db->exec(QStringLiteral("update norva_ven.item_lote_devolucao set codigo_almoxarifado = null"));
    itens.open();
    EXPECT_TRUE(habilitaAlmoxarifado(nomes, itens).habilitado);

    ResumoDestinos resumo(*contexto);
    // No entry mode was set on the items, and they are found under M, the mode a new ItemDigitado
    // starts with. Opening with L replaces the lines and finds none.
    resumo.Abre(u'M');
    EXPECT_EQ(resumo.linhas(),
              (QList<LinhaResumoDestino>{{1, QStringLiteral("ESTOQUE PARA REVENDA"), 15250},
                                         {2, QStringLiteral("DESCARTE / GRAXARIA"), 12500}}));
    resumo.Abre(u'L');
    EXPECT_TRUE(resumo.linhas().isEmpty());
}

// The summary can be kept up to date in two ways: adding the row of each new item, or reading
// everything again. Both must give the same lines, or the totals would jump when the reception is
// reopened.
TEST_F(CamposRecepcaoTest, TheSummaryTakesEachItemRegisteredAsReadingItAgainWould) {
    ResumoDestinos resumo(*contexto);
    // Opened while there are no items, so whatever it shows later came through Soma.
    resumo.Abre(u'M');
    RegistroItemDevolucao registro(*contexto);
    // Weights whose sum a binary fraction would not keep exactly; an item of another mode.
    for (const auto& [peso, destino, modo] : {std::tuple{10.101, 2, u'M'}, std::tuple{0.202, 1, u'M'},
                                              std::tuple{7.5, 1, u'B'}, std::tuple{20.303, 2, u'M'}}) {
        // The item of mode B is passed to Soma like the others, and the summary itself must leave
        // it out. Otherwise destination 1 would show 7702 instead of 202.
        ItemDigitado item;
        item.formaEntrada = modo;
        item.sif = QStringLiteral("1234");
        item.destino = destino;
        item.peso = peso;
        item.quantidade = 1;
        item.almoxarifado = QStringLiteral("2");
        const std::optional<ItemRegistrado> registrado = registro.AdicionaItem(item);
        ASSERT_TRUE(registrado);
        resumo.Soma(registrado->linhaGrade);
    }
    // Opened only now, so it reads the four items from the database.
    ResumoDestinos lidoDeNovo(*contexto);
    lidoDeNovo.Abre(u'M');
    EXPECT_EQ(resumo.linhas(), lidoDeNovo.linhas());
    // Equality alone could hide an error common to both ways, so the figures are fixed too: 10.101
    // + 20.303 gives 30404 thousandths. The lines are in order of destination, although
    // destination 2 was registered first.
    EXPECT_EQ(resumo.linhas(),
              (QList<LinhaResumoDestino>{{1, QStringLiteral("ESTOQUE PARA REVENDA"), 202},
                                         {2, QStringLiteral("DESCARTE / GRAXARIA"), 30404}}));
}
