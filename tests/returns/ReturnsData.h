#pragma once

#include "SessionFixture.h"
#include "platform/database/Dataset.h"
#include "returns/entry/DevolucaoSql.h"

#include <memory>

// The demo plant with the webhook off unless a test points it somewhere, and the returns rows a
// test adds straight in the database.
class ReturnsData : public norva::test::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        db->exec(
            QStringLiteral("update norva_mat.integracao_api set url = null where nome = 'BrivantaWebhooks'"));
    }
    // The list's entries of the demo company in every state and period, open, written through the
    // list's update object.
    static std::unique_ptr<norva::Dataset> listaEntradas() {
        auto entradas = std::make_unique<norva::Dataset>();
        entradas->setSql(DevolucaoSql::ListaEntradas());
        entradas->updateObject() = DevolucaoSql::GravacaoEntradas();
        entradas->setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
        for (const char* estado : {"ABERTOS", "ENCERRADOS", "FINALIZADOS"})
            entradas->setParam(QLatin1String(estado), 1);
        entradas->setParam(QStringLiteral("FILTRA_PEDIDO"), 0);
        entradas->setParam(QStringLiteral("DATA_INICIAL"), QVariant());
        entradas->setParam(QStringLiteral("DATA_FINAL"), QVariant());
        entradas->open();
        return entradas;
    }
    // When the server says box `caixa` of entry `lote` was first read, as the operator reads it.
    QString lidaEm(int lote, const QString& caixa) const {
        return db->scalar(QStringLiteral("select to_char(data_leitura, 'DD/MM/YYYY HH24:MI:SS') from "
                                         "norva_ven.item_lote_devolucao where id_lote_devolucao = %1 and "
                                         "numero_caixa = '%2'")
                              .arg(lote)
                              .arg(caixa));
    }
    // The refusal of box `caixa` read again in entry `lote`: the plant's text, then the box with
    // `produto` and when it was first read.
    QString caixaJaLida(int lote, const QString& caixa, const QString& produto) const {
        return QStringLiteral(
                   "Esta caixa já foi lida. Não será possível recepcioná-la!\r\nCaixa %1, produto %2, "
                   "lida em %3.")
            .arg(caixa, produto, lidaEm(lote, caixa));
    }
    // An entry for a report, straight in the database, with the report's customer and note as the
    // header screen saves them.
    void entrada(int id, int boletim, const QString& extra = {}) {
        db->exec(
            QStringLiteral("insert into norva_ven.lote_devolucao (id_lote_devolucao, data, "
                           "id_boletim_ocorrencia_dev, codigo_cliente, sequencial_nota_entrada) "
                           "select %1, date_trunc('day', localtimestamp(0)), id_boletim_ocorrencia_dev, "
                           "codigo_cliente, sequencial_nota_entrada from norva_ven.boletim_ocorrencia_dev "
                           "where id_boletim_ocorrencia_dev = %2; %3")
                .arg(id)
                .arg(boletim)
                .arg(extra));
    }
    // Two closed entries whose closing cannot be undone: 50 on a closed return note, 51 generated
    // automatically.
    void entradasQueNaoSeDesfazem() {
        entrada(50, 2,
                QStringLiteral(
                    "update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0), "
                    "sequencial_nota_entrada = 7002 where id_lote_devolucao = 50;"
                    "update norva_mat.nota_entrada set situacao = 'F' where sequencial_nota_entrada = 7002"));
        entrada(51, 3,
                QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0), "
                               "gerado_automaticamente = 1 where id_lote_devolucao = 51"));
    }
    // A received item of an entry for a report item, optionally on a pallet.
    void item(int entrada, int itemBoletim, const QString& pallet = QStringLiteral("null")) {
        db->exec(QStringLiteral(
                     "insert into norva_ven.item_lote_devolucao (id_lote_devolucao, "
                     "id_boletim_ocorrencia_dev_item,"
                     " sequencial_produto, peso, forma_entrada, id_pallet) "
                     "select %1, %2, sequencial_produto, peso, 'L', %3 "
                     "from norva_ven.boletim_ocorrencia_dev_item where id_boletim_ocorrencia_dev_item = %2")
                     .arg(entrada)
                     .arg(itemBoletim)
                     .arg(pallet));
    }
    // Report 1's order becomes a re-invoicing of report 2's order 5002: lot 1 finds the boxes shipped
    // in order 5002, which report 1 does not hold, by what their labels say.
    void boletim1RefaturaPedido5002() {
        db->exec(QStringLiteral(
            "insert into norva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido) "
            "values (2, 5003);"
            "update norva_ven.pedido set sequencial_categoria_pedido = 2 where sequencial_pedido = 5003;"
            "update norva_ven.boletim_ocorrencia_dev set sequencial_pedido = 5003 where "
            "id_boletim_ocorrencia_dev = 1"));
    }
    void apontaWebhook(const QString& url) {
        db->exec(
            QStringLiteral("update norva_mat.integracao_api set url = '%1' where nome = 'BrivantaWebhooks'")
                .arg(url));
    }
    QString noBanco(int id, const QString& coluna) const {
        return db->scalar(
            QStringLiteral("select %1 from norva_ven.lote_devolucao where id_lote_devolucao = %2")
                .arg(coluna)
                .arg(id));
    }
};
