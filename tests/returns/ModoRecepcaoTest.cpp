// The reception's modes as the report item and the installation allow them, and what each mode shows.
#include "returns/reception/ModoRecepcao.h"

#include "ReturnsData.h"
#include "platform/core/EventGuard.h"
#include "returns/reception/ContextoRecepcao.h"

#include <memory>

class ModoRecepcaoTest : public ReturnsData {
protected:
    // Report 2's item 6 is the offal, moved automatically without bar codes; item 4 the picanha.
    ContextoRecepcao& carrega(double itemBoletim, const QString& antes = {}) {
        if (!antes.isEmpty())
            db->exec(antes);
        entrada(60, 2);
        contexto = std::make_unique<ContextoRecepcao>();
        contexto->Carrega(1, 60, itemBoletim, QStringLiteral("DEMO"));
        return *contexto;
    }
    std::unique_ptr<ContextoRecepcao> contexto;
};

TEST_F(ModoRecepcaoTest, EachModeShowsItsOwnPanelsAndFields) {
    const ContextoRecepcao& c = carrega(4);
    using namespace ModoRecepcao;
    const Estado etiqueta = EstadoDoModo(Etiqueta, c);
    const Estado balanca = EstadoDoModo(Balanca, c);
    const Estado manual = EstadoDoModo(Manual, c);
    struct Linha {
        const char* celula;
        bool etiqueta, balanca, manual;
    };
    const Linha tabela[] = {
        {"scale panel", etiqueta.painelBalanca, balanca.painelBalanca, manual.painelBalanca},
        {"automatic weighing unchecked", etiqueta.desmarcaPesagemAutomatica,
         balanca.desmarcaPesagemAutomatica, manual.desmarcaPesagemAutomatica},
        {"automatic weighing enabled", etiqueta.pesagemAutomaticaHabilitada,
         balanca.pesagemAutomaticaHabilitada, manual.pesagemAutomaticaHabilitada},
        {"hook rack enabled", etiqueta.gancheiraHabilitada, balanca.gancheiraHabilitada,
         manual.gancheiraHabilitada},
        {"bar-code panel (keyboard scanner)", etiqueta.painelCodigoBarras, balanca.painelCodigoBarras,
         manual.painelCodigoBarras},
        {"reader listening", etiqueta.leitorAberto, balanca.leitorAberto, manual.leitorAberto},
        {"weight entry", etiqueta.pesoEntrada, balanca.pesoEntrada, manual.pesoEntrada},
        {"quantity entry", etiqueta.quantidadeEntrada, balanca.quantidadeEntrada, manual.quantidadeEntrada},
        {"totals", etiqueta.totais, balanca.totais, manual.totais},
        {"box number enabled", etiqueta.caixaHabilitada, balanca.caixaHabilitada, manual.caixaHabilitada},
        {"box number cleared", etiqueta.limpaCaixa, balanca.limpaCaixa, manual.limpaCaixa},
        {"pallet label option", etiqueta.etiquetaPallet, balanca.etiquetaPallet, manual.etiquetaPallet},
    };
    const Linha esperado[] = {
        {"scale panel", false, true, false},
        {"automatic weighing unchecked", true, false, true},
        {"automatic weighing enabled", false, true, false},
        {"hook rack enabled", false, true, true},
        {"bar-code panel (keyboard scanner)", true, false, false},
        {"reader listening", true, false, false},
        {"weight entry", false, false, true},
        {"quantity entry", false, false, true},
        {"totals", true, true, false},
        {"box number enabled", true, false, false},
        {"box number cleared", false, false, true},
        {"pallet label option", true, false, false},
    };
    for (size_t i = 0; i < std::size(tabela); ++i) {
        SCOPED_TRACE(tabela[i].celula);
        EXPECT_EQ(tabela[i].etiqueta, esperado[i].etiqueta);
        EXPECT_EQ(tabela[i].balanca, esperado[i].balanca);
        EXPECT_EQ(tabela[i].manual, esperado[i].manual);
    }
    EXPECT_STREQ(etiqueta.tituloGrade, "Etiquetas");
    EXPECT_STREQ(balanca.tituloGrade, "Pesagens");
    EXPECT_STREQ(manual.tituloGrade, "Itens");
}

TEST_F(ModoRecepcaoTest, ScaleModeAsksForPiecesOnlyOfBoneInMeat) {
    // Lot 1's item 3 is the bone-in ribs, counted in pieces.
    ContextoRecepcao costela;
    costela.Carrega(1, 1, 3, QStringLiteral("DEMO"));
    const ModoRecepcao::Estado pecas = ModoRecepcao::EstadoDoModo(ModoRecepcao::Balanca, costela);
    EXPECT_TRUE(pecas.quantidadeEntrada);
    EXPECT_TRUE(pecas.quantidadeInicialUm);
    const ModoRecepcao::Estado caixas = ModoRecepcao::EstadoDoModo(ModoRecepcao::Balanca, carrega(4));
    EXPECT_FALSE(caixas.quantidadeEntrada);
    EXPECT_FALSE(caixas.quantidadeInicialUm);
}

TEST_F(ModoRecepcaoTest, StockControlVersionTwoRefusesManualAndLocksTheBoxNumber) {
    const ContextoRecepcao& c =
        carrega(4, QStringLiteral("update norva.config_norva set versao_controle_estoque = 2"));
    EXPECT_EQ(ModoRecepcao::RestringeModo(ModoRecepcao::Manual, c), QChar(ModoRecepcao::Etiqueta));
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Operação não permitida para a Versão 2 de Controle de Estoque!")});
    EXPECT_EQ(ModoRecepcao::RestringeModo(ModoRecepcao::Balanca, c), QChar(ModoRecepcao::Balanca));
    EXPECT_FALSE(ModoRecepcao::EstadoDoModo(ModoRecepcao::Etiqueta, c).caixaHabilitada);
    EXPECT_EQ(ModoRecepcao::ModoInicial(c), QChar(ModoRecepcao::Etiqueta));
}

TEST_F(ModoRecepcaoTest, AProductWithoutBarCodesIsWeighedOnly) {
    const ContextoRecepcao& c = carrega(6);
    EXPECT_EQ(ModoRecepcao::ModoInicial(c), QChar(ModoRecepcao::Balanca));
    const QString texto =
        QStringLiteral("O Produto 105 está configurado como Movimentação Produto Autmático Sem "
                       "código de Barras, será possível utilizar somente a opção Balança!");
    EXPECT_EQ(ModoRecepcao::RestringeModo(ModoRecepcao::Etiqueta, c), QChar(ModoRecepcao::Balanca));
    EXPECT_EQ(ModoRecepcao::RestringeModo(ModoRecepcao::Manual, c), QChar(ModoRecepcao::Balanca));
    EXPECT_EQ(ModoRecepcao::RestringeModo(ModoRecepcao::Balanca, c), QChar(ModoRecepcao::Balanca));
    EXPECT_EQ(dialogs->texts(), (QStringList{texto, texto}));
}

TEST_F(ModoRecepcaoTest, PalletizingNeedsTheWorkstationsPrinter) {
    const QString semImpressora = QStringLiteral(
        "Atenção! É para realizar Paletização é necessário configurar a Impressora nos Parametros "
        "de Produto/Estação de Trabalho/Impressoras. Por favor, verifique!");
    struct Caso {
        const char* nome;
        QString antes;
        bool aceita;
    };
    const Caso casos[] = {
        {"printer set", {}, true},
        {"printer blank", QStringLiteral("update norva_pcp.parametro_balanca set porta_impressora_1 = ' '"),
         false},
        {"no device row",
         QStringLiteral("delete from norva_pcp.parametro_balanca_item; "
                        "delete from norva_pcp.parametro_balanca"),
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db->exec(QStringLiteral("delete from norva_ven.lote_devolucao where id_lote_devolucao = 60"));
        dialogs->clear();
        const ContextoRecepcao& c = carrega(4, caso.antes);
        bool recusou = false;
        try {
            ModoRecepcao::ConfirmaImpressoraPaletizacao(c);
        } catch (const norva::Abort&) {
            recusou = true;
        }
        EXPECT_EQ(recusou, !caso.aceita);
        EXPECT_EQ(dialogs->texts(), caso.aceita ? QStringList() : QStringList{semImpressora});
    }
}
