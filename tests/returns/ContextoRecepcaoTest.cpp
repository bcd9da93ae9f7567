// What the reception of a report item reads when it opens, over the real database: what the
// workstation decides about chamber addressing and the destinations offered, the bone-in meat product,
// the default warehouse, the warehouse row's place, the pallet layouts with their graphics packages
// and the operator's bar-code permission.
#include "returns/reception/ContextoRecepcao.h"

#include "ReturnsData.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

namespace {

// The rows of a query as "col|col" lines, from the first.
QStringList linhas(norva::Query& q) {
    QStringList todas;
    // Starts from the first row wherever the query stood before. A query without rows is at its
    // end at once, so the list comes back empty.
    for (q.first(); !q.eof(); q.next()) {
        QStringList colunas;
        for (int c = 0; c < q.fieldCount(); ++c)
            colunas.append(q.value(c).toString());
        todas.append(colunas.join(u'|'));
    }
    // The query belongs to the caller, which passes it by reference, so it is left on its first
    // row again rather than at its end.
    q.first();
    return todas;
}

} // namespace

// Tests change the database through `db` and then call `carrega`, because a context shows what it
// read when it was loaded: a later update is seen only by the next load.
class ContextoRecepcaoTest : public ReturnsData {
protected:
    // Lot 1 of the demo is open for report 1; its items 1 to 3 are products 101, 102 and the bone-in 103.
    ContextoRecepcao& carrega(double itemBoletim = 1, const QString& terminal = QStringLiteral("DEMO")) {
        // Replaces the context of the previous call, which is destroyed here. A reference returned
        // by an earlier `carrega` must not be used after this.
        contexto = std::make_unique<ContextoRecepcao>();
        contexto->Carrega(1, 1, itemBoletim, terminal);
        return *contexto;
    }
    // Kept by the fixture so that a test can go on reading the last loaded context after `carrega`
    // returns. It is null until the first call.
    std::unique_ptr<ContextoRecepcao> contexto;
};

TEST_F(ContextoRecepcaoTest, WorkstationDecidesWhetherDestinationsWithAChamberAreOffered) {
    // Destination 5 points to warehouse 9, which belongs to company 2. It is active, yet no case
    // below expects it, so a load that ignored the company would fail the comparison of the lists.
    db->exec(QStringLiteral(
        "insert into norva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, sif) "
        "values (2, 'Outra Empresa Ltda', 'OUTRA', '22.333.444/0001-55', 4321);"
        "insert into norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo) "
        "values (9, 2, 'ALMOXARIFADO DE OUTRA EMPRESA', 1);"
        "insert into norva_ven.destino_recepcao_produto (id_destino_recepcao_produto, descricao, ativo, "
        "codigo_almoxarifado) values (5, 'DE OUTRA EMPRESA', 1, 9)"));
    const QStringList semCamara{QStringLiteral("ESTOQUE PARA REVENDA|1"),
                                QStringLiteral("DESCARTE / GRAXARIA|2")};
    const struct {
        const char* nome;
        QString ajuste;
        QString terminal;
        bool parametrizada;
        int permite;
        QStringList destinos; // "Descrição|Código", the drop-down on the first
    } casos[] = {
        {"the demo workstation", {}, QStringLiteral("DEMO"), true, 0, semCamara},
        {"addressing chambers",
         QStringLiteral("update norva_pcp.parametro_balanca set permite_enderecar_camara = 1"),
         QStringLiteral("DEMO"),
         true,
         1,
         {QStringLiteral("CÂMARA 01 - REINSPEÇÃO|3")}},
        {"a workstation without a device row", {}, QStringLiteral("OUTRA"), false, 0, semCamara},
        {"the row of another company",
         QStringLiteral("update norva_pcp.parametro_balanca set codigo_empresa = 2"), QStringLiteral("DEMO"),
         false, 0, semCamara},
    };
    // The adjustments add up, as nothing is undone between cases. The permission set to 1 by the
    // second case is still in the row for the last two, which expect 0: a row for another
    // workstation or another company must not lend its permission.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (!caso.ajuste.isEmpty())
            db->exec(caso.ajuste);
        ContextoRecepcao& c = carrega(1, caso.terminal);
        EXPECT_EQ(c.EstacaoParametrizada(), caso.parametrizada);
        EXPECT_EQ(c.permite_enderecar_camara, caso.permite);
        EXPECT_EQ(linhas(c.Q_Destino), caso.destinos);
        // The names are checked in order, description before code, in step with the
        // "Descrição|Código" rows. The outer parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        EXPECT_EQ(c.Q_Destino.fieldNames(),
                  (QStringList{QStringLiteral("DESCRIÇÃO"), QStringLiteral("CÓDIGO")}));
    }
}

TEST_F(ContextoRecepcaoTest, BoneInMeatProductAndDefaultWarehouse) {
    // Item 1 is product 101, which is not bone-in, so the value stays null; item 3 below gives the
    // product's name.
    EXPECT_TRUE(carrega(1).v_produtoCarneComOsso.isNull());
    EXPECT_EQ(carrega(3).v_produtoCarneComOsso.toString(), QStringLiteral("COSTELA BOVINA COM OSSO"));

    // Reads the context left by the load of item 3 above; the warehouse comes from the general
    // parameters, not from the item.
    EXPECT_EQ(contexto->almoxarifadoPadrao, QStringLiteral("1"));
    EXPECT_EQ(contexto->nomeAlmoxarifadoPadrao, QStringLiteral("ALMOXARIFADO DE DEVOLUÇÕES"));
    db->exec(QStringLiteral("update norva_ven.parametros set almoxarifado_devolucao = 2"));
    EXPECT_EQ(carrega().nomeAlmoxarifadoPadrao, QStringLiteral("ESTOQUE CÂMARAS FRIAS"));
    // An inactive warehouse, or none named, leaves the field as it is.
    db->exec(QStringLiteral("update norva_mat.almoxarifado set ativo = 0 where codigo_almoxarifado = 2"));
    // Warehouse 2 is still named in the parameters but is now inactive. The field is empty, not
    // "2", because each load starts from a new context and nothing carries over from the previous
    // one.
    EXPECT_TRUE(carrega().almoxarifadoPadrao.isEmpty());
    EXPECT_TRUE(contexto->nomeAlmoxarifadoPadrao.isEmpty());
    db->exec(QStringLiteral("update norva_ven.parametros set almoxarifado_devolucao = null"));
    EXPECT_TRUE(carrega().almoxarifadoPadrao.isEmpty());
}

TEST_F(ContextoRecepcaoTest, WarehouseRowMovesUpWithoutSlaughterAndValidityDates) {
    // The four combinations of the two flags: the row moves up only when both dates are unused,
    // and one date in use is enough to keep it in place.
    const struct {
        int abate;
        int validade;
        bool sobe;
    } casos[] = {{0, 1, false}, {1, 0, false}, {1, 1, false}, {0, 0, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.abate) + "/" + std::to_string(caso.validade));
        // Both flags are written in each case, so no case depends on the one before it.
        db->exec(QStringLiteral("update norva_ven.parametros set utiliza_data_abate_recepcao = %1, "
                                "utiliza_data_validade_recepcao = %2")
                     .arg(caso.abate)
                     .arg(caso.validade));
        EXPECT_EQ(carrega().almoxarifadoSobe(), caso.sobe);
    }
}

TEST_F(ContextoRecepcaoTest, PalletLayoutsWeightLimitAndTheirGraphicsPackages) {
    // The list under key 33 belongs to the session that filled it.
    norva::Query clausula;
    // Aggregating no rows gives null, which `coalesce` turns into an empty text; the ordering
    // makes the text comparable whatever order the rows were inserted in.
    clausula.setSql(QStringLiteral("select coalesce(string_agg(numero::text, ',' order by numero), '') LISTA "
                                   "from norva.clausula_in where chave = 33"));
    // Opens the query again on each call, so the list is read as the latest load left it.
    const auto lista = [&clausula] {
        clausula.open();
        return clausula.asString(QStringLiteral("LISTA"));
    };
    ContextoRecepcao& c = carrega();
    // The expected limit lies 10 percent below the average weight: 800 - 80 = 720.
    const struct {
        const char* coluna;
        double valor;
    } layout[] = {{"LAYOUT_PALLET_MISTO", 4},
                  {"LAYOUT_PALLET_HOMOGENEO", 3},
                  {"LAYOUT_PALLET_PESO", 4},
                  {"PESO_MEDIO_PALLET", 800},
                  {"LIMITE_PESO", 720}};
    for (const auto& [coluna, valor] : layout)
        EXPECT_DOUBLE_EQ(c.Q_Layout.asFloat(QLatin1String(coluna)), valor) << coluna;
    EXPECT_EQ(lista(), QStringLiteral("1,3"));
    EXPECT_EQ(linhas(c.Q_GRF), QStringList{QStringLiteral("1")});

    // Without a variation the limit is 70 percent below the average; an unset layout has no packages.
    db->exec(QStringLiteral("update norva_pcp.parametros set percentual_variacao_peso = null, "
                            "layout_pallet_homogeneo = 2;"
                            "update norva_ven.parametros set id_layout_testeira_recepcao = null"));
    ContextoRecepcao& semPacotes = carrega();
    // The average is still 800, so 70 percent below it leaves 800 x 0.30 = 240.
    EXPECT_DOUBLE_EQ(semPacotes.Q_Layout.asFloat(QStringLiteral("LIMITE_PESO")), 240);
    // Only the new homogeneous layout 2 is left: the 1 and 3 of the first load were replaced, not
    // added to. Layout 4, used for mixed pallets and for weight, is in neither list.
    EXPECT_EQ(lista(), QStringLiteral("2"));
    EXPECT_TRUE(semPacotes.Q_GRF.isEmpty());
}

TEST_F(ContextoRecepcaoTest, ManualBarCodesOnlyForAnEmployeeAllowedThem) {
    const QString usuario = RetornaUsuario(); // the login of the plug-in's session
    // The cases below write this login into the employee's row, so the test stops here if there is
    // none to write.
    ASSERT_FALSE(usuario.isEmpty());
    // The second case changes only the flag and relies on the login written by the first. The
    // third turns the flag on again under another login, so the permission needs both the flag and
    // the matching user.
    const struct {
        const char* nome;
        QString ajuste;
        bool permite;
    } casos[] = {
        {"the session's user, allowed",
         QStringLiteral("update norva_rh.funcionario set username = '%1', codbar_manual_dev_fisica = 1 "
                        "where codigo_funcionario = 9")
             .arg(usuario),
         true},
        {"the session's user, not allowed",
         QStringLiteral(
             "update norva_rh.funcionario set codbar_manual_dev_fisica = 0 where codigo_funcionario = 9"),
         false},
        {"another user allowed",
         QStringLiteral("update norva_rh.funcionario set username = 'outro', codbar_manual_dev_fisica = 1 "
                        "where codigo_funcionario = 9"),
         false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db->exec(caso.ajuste);
        EXPECT_EQ(carrega().permissaoCodigoBarrasManual, caso.permite);
        // The static function answers without a loaded context and must agree with the field that
        // the load filled.
        EXPECT_EQ(ContextoRecepcao::PermiteCodigoBarrasManual(), caso.permite);
    }
}
