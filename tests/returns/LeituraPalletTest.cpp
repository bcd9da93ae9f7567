// Pallet labels read on the reception of report item 1: the demo's shipping pallet 9003 holds boxes
// 00010014 to 00010016 of order 5001's picanha.
#include "LeituraFixture.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"

class LeituraPalletTest : public LeituraFixture {
protected:
    void SetUp() override {
        LeituraFixture::SetUp();
        campos.etiquetaPallet = true;
    }
    // The items registered while the last pallet label was read (key 1 of the session's key lists).
    QString chave1() const {
        norva::Query q;
        q.setSql(QStringLiteral("SELECT STRING_AGG(I.NUMERO_CAIXA, ' ' ORDER BY I.NUMERO_CAIXA) CAIXAS "
                                "FROM NORVA.CLAUSULA_IN C JOIN NORVA_VEN.ITEM_LOTE_DEVOLUCAO I "
                                "ON I.ID_ITEM_LOTE_DEVOLUCAO = C.NUMERO WHERE C.CHAVE = 1"));
        q.open();
        return q.asString(QStringLiteral("CAIXAS"));
    }
};

TEST_F(LeituraPalletTest, StopsAtItsFirstFailingBoxAndKeepsTheBoxesBefore) {
    db->exec(
        QStringLiteral("update norva_pcp.lote_entrada set cancelado = 1 where numero_caixa = '00010015'"));
    EXPECT_FALSE(le(QStringLiteral("P00000000009003")));
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Esta caixa está cancelada. Não será possível recepcioná-la!")});
    EXPECT_TRUE(leitura->paraLeituraPallet);
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa")), QStringLiteral("00010014")) << "00010016 was not read";
    EXPECT_EQ(chave1(), QStringLiteral("00010014"));
    EXPECT_TRUE(leitura->DadosEntrada.isEmpty());
    EXPECT_EQ(focosCodBar, 1);

    // Read again, as after a reading cut short: the boxes it lacks are registered, the one received is
    // not read twice, and the operator is told.
    db->exec(
        QStringLiteral("update norva_pcp.lote_entrada set cancelado = 0 where numero_caixa = '00010015'"));
    dialogs->clear();
    EXPECT_FALSE(le(QStringLiteral("P00000000009003")));
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Pallet lido de novo: 1 de suas 3 caixas já estavam "
                                         "recebidas e não foram registradas outra vez.")});
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa")), QStringLiteral("00010014\n00010015\n00010016"));
    EXPECT_EQ(chave1(), QStringLiteral("00010015 00010016"));

    // A pallet whose every box was received under this report is not read again.
    const struct {
        const char* nome;
        QString sql;
        QString codigo;
        QString texto;
    } casos[] = {
        {"read already",
         {},
         QStringLiteral("P00000000009003"),
         QStringLiteral("Atenção! O Pallet informado já foi lido!")},
        {"no such pallet",
         {},
         QStringLiteral("P00000000009999"),
         QStringLiteral("Atenção! Pallet Inválido!")},
        {"not a number", {}, QStringLiteral("PALLET"), QStringLiteral("Atenção! Pallet Inválido!")},
        {"without boxes",
         QStringLiteral(
             "insert into norva_pcp.pallet (id_pallet, sequencial_produto, data_abertura, situacao, "
             "origem) values (9004, 1, localtimestamp(0), 'C', 'E')"),
         QStringLiteral("P00000000009004"), QStringLiteral("Atenção! Pallet Vazio!")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        if (!caso.sql.isEmpty())
            db->exec(caso.sql);
        EXPECT_TRUE(le(caso.codigo));
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown[0].text, caso.texto);
        EXPECT_EQ(dialogs->shown[0].icon, norva::Dialogs::Icon::Warning);
    }
    EXPECT_EQ(itens(), QStringLiteral("3"));
}

TEST_F(LeituraPalletTest, OneRowPerBoxWhateverTheEanRowsOfItsProduct) {
    db->exec(
        QStringLiteral("insert into norva_ven.produto_ean (sequencial_produto, codigo_empresa, codigo_ean) "
                       "values (1, 1, '17891234000018'), (1, 1, '27891234000015')"));
    EXPECT_FALSE(le(QStringLiteral("P00000000009003")));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_FALSE(leitura->paraLeituraPallet);
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, peso")),
              QStringLiteral("00010014|20.400\n00010015|20.600\n00010016|20.250"));
    EXPECT_EQ(chave1(), QStringLiteral("00010014 00010015 00010016"));
}

TEST_F(LeituraPalletTest,
       WhenReturnedPalletsAreNotRebuiltTheShippingPalletComesWithItsBoxesWhilePalletizing) {
    db->exec(QStringLiteral("update norva_ven.parametros set montar_pallet_devolucao = 0"));
    carrega();
    const auto dono = [this] {
        return db->scalar(QStringLiteral("select concat_ws('/', id_lote_devolucao, origem) from "
                                         "norva_pcp.pallet where id_pallet = 9003"));
    };
    const QString antes = dono();

    // Not palletizing: the boxes come, the shipping pallet stays where it was.
    EXPECT_FALSE(le(QStringLiteral("P00000000009003")));
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, coalesce(id_pallet, 0)")),
              QStringLiteral("00010014|0\n00010015|0\n00010016|0"));
    EXPECT_EQ(dono(), antes);
    db->exec(QStringLiteral("delete from norva_pcp.lote_entrada where id_item_lote_devolucao is not null; "
                            "delete from norva_ven.item_lote_devolucao"));

    int palletsDoQuadro = 0;
    registro->RetornaPallet = [&palletsDoQuadro](double, double) {
        ++palletsDoQuadro;
        return QVariant();
    };

    // The hand-over goes with the item's insert: a box the server refuses leaves the pallet alone.
    db->exec(QStringLiteral("alter table norva_pcp.lote_entrada add constraint lote_de_teste check "
                            "(numero_caixa <> '00010014' or id_item_lote_devolucao is null)"));
    EXPECT_THROW(le(QStringLiteral("P00000000009003")), norva::DatabaseError);
    EXPECT_EQ(dono(), antes);
    EXPECT_EQ(itens(), QStringLiteral("0"));

    db->exec(QStringLiteral("alter table norva_pcp.lote_entrada drop constraint lote_de_teste"));
    EXPECT_FALSE(le(QStringLiteral("P00000000009003")));
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, id_pallet")),
              QStringLiteral("00010014|9003\n00010015|9003\n00010016|9003"));
    EXPECT_EQ(dono(), QStringLiteral("1/R"));
    EXPECT_EQ(palletsDoQuadro, 0);

    // A box label goes on the frame's pallet.
    campos.etiquetaPallet = false;
    EXPECT_FALSE(le(QStringLiteral("00010002")));
    EXPECT_EQ(palletsDoQuadro, 1);
}
