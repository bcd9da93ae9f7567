#pragma once

#include "LabelFixture.h"
#include "OperatorAtMessages.h"
#include "PrinterSimulator.h"
#include "labels/GeraEtiquetaTesteira.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

namespace norva::test {

// Production labels of the demo plant: today's order 1 with item 1 (product 101, picanha, for
// stock) and item 2 (product 102, for the export sales order 1), lot number 1, the deboning line 1
// (factory code 7), product and loose shelves and the traced reception item 1 (500 kg of product
// 103). The operator answers the messages; the printer simulator takes the labels.
class ProductionLabelFixture : public LabelFixture {
protected:
    static constexpr double kLayoutCaixa = 60;         // template: "C=" + the box number
    static constexpr double kLayoutRegistroCaixa = 61; // record layout: the box number

    void SetUp() override {
        LabelFixture::SetUp();
        operador.install();
        insertTemplateLayout(kLayoutCaixa, QStringLiteral("select :NUMERO_CAIXA::text as caixa"),
                             {QStringLiteral("C=<<CAIXA>>"), {}, {}});
        insertRecordLayout(kLayoutRegistroCaixa, QStringLiteral("select :NUMERO_CAIXA::text as caixa"),
                           {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA"), {}, {}, 0}}}});
    }

    // A label of item 1 that passes every check: two pieces, 20 kg, made today, good for 60 days.
    TEtiqueta etiquetaDoItem() const {
        TEtiqueta etq = singleLabelRequest(kLayoutCaixa, impressora.address());
        etq.validaTesteira = true;
        etq.origemProcessoLinha = QStringLiteral("D");
        etq.idLinhaProducao = 1;
        etq.idTabelaPcp = 1.0;
        etq.idItemTabelaPcp = 1.0;
        etq.numeroLote = 1;
        etq.idParametroLote = 1;
        etq.sequencialProduto = 1;
        etq.codigoProduto = QStringLiteral("101");
        etq.unidadeMedidaProduto = QStringLiteral("KG");
        etq.qtdPC = 2;
        etq.pesoLiquido = 20;
        etq.dataProducao = QDateTime(QDate::currentDate(), QTime(0, 0));
        etq.dataImpressa = etq.dataProducao;
        etq.dataValidade = QDateTime(QDate::currentDate().addDays(60), QTime(0, 0));
        etq.tipoMovimento = 1;
        etq.especieMovimento = QStringLiteral("PRD");
        etq.nomeTerminal = QStringLiteral("DESOSSA 3");
        return etq;
    }

    // Starts a generator and waits until every generator has ended.
    void imprime(const TEtiqueta& etq) {
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(std::chrono::seconds(60)));
    }

    // The operator's messages as "font|text".
    QStringList mensagens() const {
        QStringList lista;
        for (const auto& m : operador.messages) {
            EXPECT_TRUE(m.errorSound) << m.text.toStdString();
            lista.append(QString::number(m.fontSize) + u'|' + m.text);
        }
        return lista;
    }

    static QString hoje(int dias = 0) {
        return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
    }

    // An entry lot of the order's item 1 (its production so far).
    void loteDoItem(const QString& caixa, double peso, int pecas, int item = 1, int produto = 1) {
        exec(QStringLiteral(
                 "insert into norva_pcp.lote_entrada (numero_caixa, sequencial_produto, peso, quantidade, "
                 "id_tabela_pcp, id_item_tabela_pcp, data_producao) "
                 "values (:caixa, :produto, :peso, :pecas, 1, :item, current_date)"),
             {{QStringLiteral("caixa"), caixa},
              {QStringLiteral("produto"), produto},
              {QStringLiteral("peso"), peso},
              {QStringLiteral("pecas"), pecas},
              {QStringLiteral("item"), item}});
    }

    OperatorAtMessages operador;
    PrinterSimulator impressora;
};

} // namespace norva::test
