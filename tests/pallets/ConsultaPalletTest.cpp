// The pallet lookup on the demo plant: addressed pallets 9010 (address 103) and 9011 (106) of
// product 101, the mixed pallet 9012 at address 104 and the unaddressed 9013.
#include "pallets/ConsultaPallet.h"

#include "SessionFixture.h"

using norva::test::SessionFixture;

namespace {

using ConsultaPalletTest = SessionFixture;

// Runs the lookup for pairs of pallet and product and compares the addresses it finds. One
// ConsultaPallet serves all the pairs, so each Atualiza has to replace the previous result
// completely.
TEST_F(ConsultaPalletTest, ListsTheAddressesOfAddressedPalletsWithAProduct) {
    ConsultaPallet consulta;
    const struct {
        // Zero leaves that filter out. When both are given both must hold: 9011 carries product
        // 101, so asking for it with 102 finds nothing.
        double pallet, produto;
        QStringList enderecos;
    } casos[] = {
        {0,
         0,
         {QStringLiteral("C01 RUA 02 COLETIVO (3 PALLETS)"), QStringLiteral("C01 RUA 04 UM PRODUTO SÓ")}},
        {0,
         101,
         {QStringLiteral("C01 RUA 02 COLETIVO (3 PALLETS)"), QStringLiteral("C01 RUA 04 UM PRODUTO SÓ")}},
        {9011, 0, {QStringLiteral("C01 RUA 04 UM PRODUTO SÓ")}},
        {9011, 102, {}},
        {9012, 0, {}}, // mixed
        {9013, 0, {}}, // at no address
        {0, 999, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(caso.pallet).arg(caso.produto).toStdString());
        consulta.Atualiza(caso.pallet, caso.produto);
        QStringList enderecos;
        for (consulta.Q_Pallet.first(); !consulta.Q_Pallet.eof(); consulta.Q_Pallet.next())
            enderecos.append(consulta.Q_Pallet.asString(QStringLiteral("ENDERECO")));
        // Sorted here, so the order of the query's rows is not part of the check.
        enderecos.sort();
        EXPECT_EQ(enderecos, caso.enderecos);
    }
}

TEST_F(ConsultaPalletTest, AnAddressNotMarkedAllocatedHidesItsPallets) {
    // Address id 3 is where 9010 stands. The pallet keeps pointing to it, and only the mark on the
    // address changes.
    db->exec(QStringLiteral(
        "update norva_mat.endereco_almoxarifado set alocado = 0 where id_endereco_almoxarifado = 3"));
    ConsultaPallet consulta;
    consulta.Atualiza(9010, 0);
    EXPECT_TRUE(consulta.Q_Pallet.isEmpty());
}

TEST_F(ConsultaPalletTest, TheProductDescription) {
    EXPECT_EQ(ConsultaPallet::DescricaoProduto(0), QStringLiteral("<Todos>"));
    EXPECT_EQ(ConsultaPallet::DescricaoProduto(102), QStringLiteral("CONTRA FILÉ BOVINO RESFRIADO"));
    // An unknown product gives an empty text, unlike 0, which stands for all products.
    EXPECT_EQ(ConsultaPallet::DescricaoProduto(999), QString());
}

} // namespace
