// The pallet addressing rules on the demo plant: chamber, address and pallet labels, the checks of
// each, and the list of pallets read allocated or released as a whole through the server package.
// The demo plant gives the chamber before the address; chamber 1 holds addresses 101 to 106 (ids 1
// to 6), chamber 2 addresses 201 and 202 (ids 7 and 8, the latter kept for market 2).
#include "pallets/EnderecamentoPallet.h"

#include "OtherStation.h"
#include "SessionFixture.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatabaseError.h"

#include <functional>
#include <memory>

using norva::test::SessionFixture;

namespace {

// Drives EnderecamentoPallet as a label reader would: LeCodigo takes a code whose first letter
// says chamber (C), address (E) or pallet (P), and the outcome is checked in the object's fields,
// in its list query and in the database. When allocating, an address has to be in place before a
// pallet is read, and an accepted pallet is written at once. Refusals come in three ways: a text
// through Mensagem, a dialog followed by norva::Abort, or a norva::DatabaseError. The tests state
// which one they expect, because what remains of the list differs between them.
class EnderecamentoPalletTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        e = std::make_unique<EnderecamentoPallet>();
        // Connected before Abre, so a message given while opening is collected too. Title and
        // detail are joined by "|", which shows which of them was used: "text|" is a title alone,
        // "|text" a detail alone.
        e->Mensagem = [this](const QString& titulo, const QString& detalhe) {
            mensagens.append(titulo + QStringLiteral("|") + detalhe);
        };
        e->Abre();
    }
    void TearDown() override {
        // Destroyed while the base fixture's session still stands, since its query works on that
        // database.
        e.reset();
        SessionFixture::TearDown();
    }

    // Where the pallet stands: "address id|chamber id", empty parts for none.
    QString onde(int pallet) const {
        // concat_ws leaves nulls out together with their separator. Without the coalesce a pallet
        // that stands nowhere would read "" instead of "|", and a chamber without an address would
        // look like an address.
        return db->scalar(
            QStringLiteral("select concat_ws('|', coalesce(id_endereco_almoxarifado::text, ''), "
                           "coalesce(id_camara::text, '')) from norva_pcp.pallet where id_pallet = %1")
                .arg(pallet));
    }
    QString alocado(int endereco) const {
        return db->scalar(
            QStringLiteral(
                "select alocado from norva_mat.endereco_almoxarifado where id_endereco_almoxarifado = %1")
                .arg(endereco));
    }
    // Pallets of product 2 standing at an address.
    void palletsNoEndereco(int endereco, int quantos) {
        for (int i = 0; i < quantos; ++i)
            db->exec(QStringLiteral("insert into norva_pcp.pallet (sequencial_produto, situacao, origem, "
                                    "id_endereco_almoxarifado, id_camara) values (2, 'C', 'E', %1, 1)")
                         .arg(endereco));
        // The rows are inserted directly, without the server package, so the mark on the address
        // is set by hand.
        db->exec(QStringLiteral("update norva_mat.endereco_almoxarifado set alocado = 1 "
                                "where id_endereco_almoxarifado = %1")
                     .arg(endereco));
    }
    QList<int> lista() {
        QList<int> pallets;
        for (e->Q_EnderecamentoPallet.first(); !e->Q_EnderecamentoPallet.eof();
             e->Q_EnderecamentoPallet.next())
            pallets.append(int(e->Q_EnderecamentoPallet.asFloat(QStringLiteral("ID_PALLET"))));
        return pallets;
    }

    std::unique_ptr<EnderecamentoPallet> e;
    QStringList mensagens;
};

TEST_F(EnderecamentoPalletTest, AChamberLabelProposesItsFirstFreeAddress) {
    // One chamber label fills the chamber and its description as well as the proposed address, its
    // id and its description.
    e->LeCodigo(QStringLiteral("C1"));
    EXPECT_EQ(e->camara, 1);
    EXPECT_EQ(e->descricaoCamara, QStringLiteral("CÂMARA 01 - RESFRIADOS"));
    EXPECT_EQ(e->endereco, 101);
    EXPECT_EQ(e->V_ID_ENDERECO, 1);
    EXPECT_EQ(e->descricaoEndereco, QStringLiteral("C01 RUA 01 POSIÇÃO 01"));

    // Stands for typing a number and leaving the field. An unknown chamber ends in a dialog and an
    // Abort, and the description of the earlier chamber must not stay.
    e->camara = 9;
    EXPECT_THROW(e->SaiCamara(), norva::Abort);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Atenção! Câmara não encontrada ou não pertence a "
                                                           "Empresa conectada. Por favor, verifique!")});
    EXPECT_EQ(e->descricaoCamara, QString());
}

TEST_F(EnderecamentoPalletTest, AddressesThatCannotTakeOneMorePalletAreRefused) {
    palletsNoEndereco(1, 1);
    palletsNoEndereco(3, 2); // with the demo's pallet 9010: 3 of 3
    // Address 90 is marked allocated but has no pallet, so the refusal can only come from the
    // mark.
    db->exec(QStringLiteral("insert into norva_mat.endereco_almoxarifado (id_endereco_almoxarifado, busca, "
                            "descricao, id_camara, codigo_almoxarifado, tipo_endereco, alocado) "
                            "values (90, '190', 'MARCADO ALOCADO', 1, 2, 'U', 1)"));
    const struct {
        const char* etiqueta;
        QString mensagem;
    } casos[] = {
        {"E1", QStringLiteral(
                   "OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado é do tipo Único e já existe um pallet "
                   "endereçado.|")},
        {"E90", QStringLiteral("OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado já alocado.|")},
        {"E3",
         QStringLiteral("OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado é do tipo Coletivo com Capacidade "
                        "para 3 Pallets\re já existe(m) 3 Pallets endereçados.|")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        mensagens.clear();
        // Starts each case from no address, so nothing left from the case before can pass for its
        // result.
        e->endereco = 0;
        // An Abort is accepted but not required; what counts is the message and that no address
        // remains selected.
        try {
            e->LeCodigo(QString::fromUtf8(caso.etiqueta));
        } catch (const norva::Abort&) {
        }
        EXPECT_EQ(mensagens, QStringList{caso.mensagem});
        EXPECT_EQ(e->endereco, 0);
        EXPECT_EQ(e->V_ID_ENDERECO, 0);
    }
    // A typed code that names no address of the company.
    mensagens.clear();
    // Entering the field, changing the value and leaving it, in the order an operator's typing
    // would cause.
    e->EntraEndereco();
    e->endereco = 999;
    e->SaiEndereco();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("|Endereço não encontrado ou não disponível!")});
    EXPECT_EQ(e->V_ID_ENDERECO, 0);
}

TEST_F(EnderecamentoPalletTest, AnAddressWithoutLimitTakesAnyNumberOfPallets) {
    // Five more pallets beside the mixed 9012 already there. The helper also marks the address
    // allocated, and that must not close an address without a limit.
    palletsNoEndereco(4, 5);
    e->LeCodigo(QStringLiteral("E4"));
    EXPECT_EQ(e->V_ID_ENDERECO, 4);
    e->LeCodigo(QStringLiteral("P9013"));
    EXPECT_EQ(mensagens, QStringList());
    EXPECT_EQ(onde(9013), QStringLiteral("4|1"));
}

TEST_F(EnderecamentoPalletTest, ABlockedAddressIsRefusedWithItsReason) {
    EXPECT_THROW(e->LeCodigo(QStringLiteral("E5")), norva::Abort);
    // The reason is shown in a dialog, not through Mensagem.
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Endereço não pode ser utilizado porque ele está "
                                                           "bloqueado pelo Motivo: \"MANUTENÇÃO DA ESTRUTURA "
                                                           "PORTA-PALLET\" !")});
    EXPECT_EQ(e->endereco, 0);
    EXPECT_EQ(e->V_ID_ENDERECO, 0);
}

TEST_F(EnderecamentoPalletTest, AnotherProductAtAOneProductAddressIsRefusedAndNothingChanges) {
    // Reading a pallet for the address where it already stands is accepted, and puts it on the
    // list.
    e->LeCodigo(QStringLiteral("E6")); // picanha pallet 9011 stands there
    e->LeCodigo(QStringLiteral("P9011"));
    ASSERT_EQ(mensagens, QStringList());
    EXPECT_EQ(lista(), QList<int>{9011});

    e->LeCodigo(QStringLiteral("P9013"));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Já existem 1 Pallets do Produto 101 - PICANHA BOVINA "
                                                    "RESFRIADA endereçadas neste endereço, e não é permitido "
                                                    "misturar Produtos! Por favor, verifique!|")});
    // The refused pallet is not added and the list read so far stays, so the operator can go on
    // with it.
    EXPECT_EQ(e->clausula_in, QStringLiteral("9011"));
    EXPECT_EQ(lista(), QList<int>{9011});
    EXPECT_EQ(onde(9013), QStringLiteral("|"));
    EXPECT_EQ(onde(9011), QStringLiteral("6|1"));
}

TEST_F(EnderecamentoPalletTest, AMixedPalletNeverGoesToAOneProductAddress) {
    // The new address has two places and no pallet, so the refusal can only be due to the pallet
    // being mixed.
    db->exec(
        QStringLiteral("insert into norva_mat.endereco_almoxarifado (id_endereco_almoxarifado, busca, "
                       "descricao, id_camara, codigo_almoxarifado, tipo_endereco, numero_posicoes, "
                       "permite_misturar_produtos) values (91, '191', 'UM PRODUTO VAZIO', 1, 2, 'C', 2, 0)"));
    e->LeCodigo(QStringLiteral("E91"));
    e->LeCodigo(QStringLiteral("P9012"));
    EXPECT_EQ(mensagens,
              QStringList{QStringLiteral("Em endereços que não permitem misturar produtos, não é "
                                         "permitido endereçar pallets mistos! Por favor, verifique|")});
    // Still at the address the demo plant gave it.
    EXPECT_EQ(onde(9012), QStringLiteral("4|1"));
}

TEST_F(EnderecamentoPalletTest, APalletReadTwiceIsListedAndAllocatedOncePerRow) {
    e->LeCodigo(QStringLiteral("E4"));
    e->LeCodigo(QStringLiteral("P9013"));
    // A space between the letter and the number is accepted.
    e->LeCodigo(QStringLiteral("P 9013"));
    EXPECT_EQ(mensagens, QStringList());
    // The text of the list takes the number twice, but the query built from it shows the pallet as
    // one row.
    EXPECT_EQ(e->clausula_in, QStringLiteral("9013, 9013"));
    EXPECT_EQ(lista(), QList<int>{9013});
    EXPECT_EQ(e->Q_EnderecamentoPallet.asString(QStringLiteral("ENDERECO")),
              QStringLiteral("104 - C01 ÁREA DE PISO (SEM LIMITE)"));
    EXPECT_EQ(onde(9013), QStringLiteral("4|1"));
    // Reading the same address again keeps the list; another address starts a new one.
    e->LeCodigo(QStringLiteral("E4"));
    EXPECT_EQ(e->clausula_in, QStringLiteral("9013, 9013"));
    // Only the list is emptied by the change of address; it does not move the pallets already
    // written.
    e->LeCodigo(QStringLiteral("E2"));
    EXPECT_EQ(e->clausula_in, QString());
    EXPECT_TRUE(e->Q_EnderecamentoPallet.isEmpty());
}

TEST_F(EnderecamentoPalletTest, ReleasingIgnoresChamberAndAddressLabels) {
    // No address is needed for a release, so chamber and address labels leave both fields at 0 and
    // give no message.
    e->MudaOperacao(OperacaoEnderecamento::Saida);
    e->LeCodigo(QStringLiteral("C2"));
    e->LeCodigo(QStringLiteral("E7"));
    EXPECT_EQ(e->camara, 0);
    EXPECT_EQ(e->endereco, 0);
    e->LeCodigo(QStringLiteral("P9010"));
    e->LeCodigo(QStringLiteral("P9012"));
    EXPECT_EQ(mensagens, QStringList());
    EXPECT_EQ(lista(), (QList<int>{9010, 9012}));
    // The pallet loses its address and its chamber together, and the address it left is no longer
    // marked allocated.
    EXPECT_EQ(onde(9010), QStringLiteral("|"));
    EXPECT_EQ(onde(9012), QStringLiteral("|"));
    EXPECT_EQ(alocado(3), QStringLiteral("0"));
    EXPECT_EQ(alocado(4), QStringLiteral("0"));
}

TEST_F(EnderecamentoPalletTest, PalletLabelsAreCheckedBeforeAnythingIsWritten) {
    const struct {
        const char* codigo;
        QString mensagem;
    } casos[] = {
        {"X9013",
         QStringLiteral("Etiqueta fora do Padrão de Pallet!\rA 1° posição deve ser \"P\" e foi lido \"X\"|")},
        {"P12A", QStringLiteral(
                     "Etiqueta fora do Padrão de Pallet!\rO N° do Pallet lido \"12A\" deve ser numérico!|")},
        {"P777777", QStringLiteral("|Pallet \"777777\" não encontrado!")},
        {"P9014", QStringLiteral("|Operação não permitida! O Pallet \"9014\" está \"ENCERRADO\" !")},
    };
    // A good address is in place first, so each refusal below is due to the pallet label. "X9013"
    // names a pallet that exists, which leaves the letter as the only reason, and 9014 is found
    // but closed.
    e->LeCodigo(QStringLiteral("E4"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        mensagens.clear();
        e->LeCodigo(QString::fromUtf8(caso.codigo));
        EXPECT_EQ(mensagens, QStringList{caso.mensagem});
    }
    EXPECT_EQ(e->clausula_in, QString());
    EXPECT_EQ(onde(9014), QStringLiteral("|"));

    // Only endereco is cleared and V_ID_ENDERECO is left alone; that is enough for the next pallet
    // to be refused.
    e->endereco = 0;
    mensagens.clear();
    e->LeCodigo(QStringLiteral("P9013"));
    EXPECT_EQ(mensagens,
              QStringList{QStringLiteral("Atenção!\rÉ necessário informar o Endereço antes de realizar a "
                                         "leitura do Pallet.|")});
}

TEST_F(EnderecamentoPalletTest, AnAddressKeptForAMarketTakesPalletsOfThatMarketOnly) {
    e->LeCodigo(QStringLiteral("C2"));
    // Replaces the address that the chamber label proposed with the one kept for a market.
    e->LeCodigo(QStringLiteral("E8"));
    EXPECT_EQ(e->V_ID_DESTINO_ABATE_ENDERECO, 2);
    e->LeCodigo(QStringLiteral("P9011")); // domestic market
    EXPECT_EQ(mensagens, QStringList{QStringLiteral(
                             "|Mercado de Destino do Pallet difere do Mercado de Destino do Endereço.")});
    mensagens.clear();
    e->LeCodigo(QStringLiteral("P9013")); // export
    // A pallet without a market is not held to the address's market, whereas 9011, which has
    // another one, is refused and stays at address 6.
    e->LeCodigo(QStringLiteral("P9010")); // no market
    EXPECT_EQ(mensagens, QStringList());
    EXPECT_EQ(onde(9013), QStringLiteral("8|2"));
    EXPECT_EQ(onde(9010), QStringLiteral("8|2"));
    EXPECT_EQ(onde(9011), QStringLiteral("6|1"));
}

TEST_F(EnderecamentoPalletTest, AServerRefusalUndoesTheWholeListAndClearsIt) {
    // Pallet 9010 stands here, so 9013 makes two of three.
    e->LeCodigo(QStringLiteral("E3")); // 1 of 3
    e->LeCodigo(QStringLiteral("P9013"));
    ASSERT_EQ(onde(9013), QStringLiteral("3|1"));
    // Takes the last place behind the object's back, after it has checked the address. The count
    // made on the server while allocating is what finds it full.
    palletsNoEndereco(3, 1); // 3 of 3 now
    try {
        e->LeCodigo(QStringLiteral("P9012"));
        FAIL() << "allocated past the address's capacity";
    } catch (const norva::DatabaseError& erro) {
        EXPECT_EQ(erro.message(),
                  QStringLiteral("Endereço 103 - C01 RUA 02 COLETIVO (3 PALLETS) está lotado: "
                                 "capacidade para 3 Pallets e já existe(m) 3 Pallets "
                                 "endereçados.\r\rOperação cancelada!"));
    }
    // The reading that failed changes nothing: 9012 is still at its old address, and 9013 keeps
    // the place it got with its own earlier reading.
    EXPECT_EQ(onde(9012), QStringLiteral("4|1"));
    EXPECT_EQ(onde(9013), QStringLiteral("3|1"));
    // The list is emptied, so the next pallet does not try again to allocate the one that was
    // refused.
    EXPECT_EQ(e->clausula_in, QString());
    // An open transaction would keep its locks and hold up other stations at this address.
    EXPECT_FALSE(e->Q_EnderecamentoPallet.database().inTransaction());
}

TEST_F(EnderecamentoPalletTest, ConfirmingAnEmptyListOnlyTellsTheOperator) {
    // Nothing has been read, so the message is the whole effect; no exception and no dialog are
    // expected.
    e->Confirma();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("|Pallet não informado!")});
}

TEST_F(EnderecamentoPalletTest, AnAddressChangedAnyWayStartsANewListOfPallets) {
    const struct {
        const char* nome;
        // Each way has to end at the same address, so the checks after it are shared.
        std::function<void()> mudaEndereco; // to address 101 (id 1)
    } casos[] = {
        {"the chamber's proposed address", [this] { e->LeCodigo(QStringLiteral("C1")); }},
        {"the address chosen in the search", [this] { e->EnderecoPesquisado(QStringLiteral("101")); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Both cases write to the database, so both pallets are released first. The second case
        // needs this most: the first leaves 9010 at address 101, which takes a single pallet and
        // would no longer be proposed as free.
        db->exec(QStringLiteral("select pkg_pallet.desalocar_pallet(p) from unnest(array[9010, 9013]) p"));
        mensagens.clear();
        e->LeCodigo(QStringLiteral("C1"));
        e->LeCodigo(QStringLiteral("E4"));
        // Puts one pallet on the list of address 104, which must not follow to the next address.
        e->LeCodigo(QStringLiteral("P9013"));
        ASSERT_EQ(onde(9013), QStringLiteral("4|1"));

        caso.mudaEndereco();
        EXPECT_EQ(e->V_ID_ENDERECO, 1);
        EXPECT_EQ(e->clausula_in, QString());
        EXPECT_TRUE(e->Q_EnderecamentoPallet.isEmpty());
        e->LeCodigo(QStringLiteral("P9010"));
        EXPECT_EQ(mensagens, QStringList());
        EXPECT_EQ(lista(), QList<int>{9010});
        EXPECT_EQ(onde(9010), QStringLiteral("1|1"));
        // Had the old list been kept, reading 9010 would have allocated both pallets, and 9013
        // would have moved to address 101 as well.
        EXPECT_EQ(onde(9013), QStringLiteral("4|1")) << "read for the address before";
    }
}

TEST_F(EnderecamentoPalletTest, TwoStationsCannotMixProductsAtAOneProductAddress) {
    db->exec(
        QStringLiteral("insert into norva_mat.endereco_almoxarifado (id_endereco_almoxarifado, busca, "
                       "descricao, id_camara, codigo_almoxarifado, tipo_endereco, numero_posicoes, "
                       "permite_misturar_produtos) values (91, '191', 'UM PRODUTO VAZIO', 1, 2, 'C', 2, 0)"));
    e->LeCodigo(QStringLiteral("E91"));
    // Must hold before the other station starts, because the test is about an address this station
    // has already accepted as empty.
    ASSERT_EQ(e->V_ID_ENDERECO, 91);

    // The other station allocates picanha pallet 9011 there; it commits once this station waits for
    // the address, that is after this station's own checks found the address empty.
    norva::test::OtherStation outra(*db, QStringLiteral("select pkg_pallet.alocar_pallet(9011::numeric, "
                                                        "91::numeric, 1::numeric)"));
    e->LeCodigo(QStringLiteral("P9013"));
    // The other station has to be finished before the tables are read, so that its allocation is
    // seen.
    outra.join();

    // The server's refusal reaches the operator through Mensagem with the same words as the check
    // made on this station, not as an exception as with a full address.
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Já existem 1 Pallets do Produto 101 - PICANHA BOVINA "
                                                    "RESFRIADA endereçadas neste endereço, e não é permitido "
                                                    "misturar Produtos! Por favor, verifique!|")});
    EXPECT_EQ(onde(9011), QStringLiteral("91|1"));
    EXPECT_EQ(onde(9013), QStringLiteral("|"));
    // Unlike a refusal by this station's own checks, which keeps the list, one by the server
    // empties it.
    EXPECT_EQ(e->clausula_in, QString());
    EXPECT_FALSE(e->Q_EnderecamentoPallet.database().inTransaction());

    // The server refuses a mixed pallet at an empty one-product address too.
    db->exec(
        QStringLiteral("insert into norva_mat.endereco_almoxarifado (id_endereco_almoxarifado, busca, "
                       "descricao, id_camara, codigo_almoxarifado, tipo_endereco, numero_posicoes, "
                       "permite_misturar_produtos) values (92, '192', 'OUTRO UM PRODUTO', 1, 2, 'C', 2, 0)"));
    try {
        // The package is called directly, past the checks of EnderecamentoPallet, to show that the
        // rule also holds on the server.
        db->exec(QStringLiteral("select pkg_pallet.alocar_pallet(9012::numeric, 92::numeric, 1::numeric)"));
        ADD_FAILURE() << "a mixed pallet went to a one-product address";
    } catch (const std::runtime_error& erro) {
        // PostgreSQL puts its severity in front and may add further lines after the message, so
        // only the beginning is compared.
        EXPECT_TRUE(
            QString::fromUtf8(erro.what())
                .startsWith(QStringLiteral("ERROR:  Em endereços que não permitem misturar produtos, não "
                                           "é permitido endereçar pallets mistos! Por favor, verifique\n")))
            << erro.what();
    }
}

} // namespace
