// The scale choice: numbering of the workstation's connections, the scale shown first, OK, Cancel
// and the close box.
#include "ScreenFixture.h"
#include "devices/screens/U_SelecionarBalanca.h"

#include <QComboBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class SelecionarBalanca : public norva::test::ScreenFixture {
protected:
    // Workstation ESCOLHA: a network scale (default), two scales on COM2, one on COM1, and one whose
    // model row is missing.
    void SetUp() override {
        // The base class goes first because it provides the db used on the next line.
        ScreenFixture::SetUp();
        // COM2 gets a lower id than COM1 on purpose of the checks: list order and port order
        // differ, so numbering by port can be told apart from numbering by position. Item 951 is
        // the one row with padrao 1, and item 955 has a null id_balanca, so no model can be found
        // for it.
        db->exec(QStringLiteral(
            "insert into norva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) values (950, "
            "'GENERICA', 'G');"
            "insert into norva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao)"
            " values (950, 1, 'ESCOLHA');"
            "insert into norva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,"
            "  id_balanca, descricao_balanca, padrao, comunicacao, porta, ip, ip_porta) values"
            " (951, 950, 950, 'REDE', 1, 'I', null, '127.0.0.1', 9301),"
            " (952, 950, 950, 'COM2 A', 0, 'S', 'COM2', null, null),"
            " (953, 950, 950, 'COM1', 0, 'S', 'COM1', null, null),"
            " (954, 950, 950, 'COM2 B', 0, 'S', 'COM2', null, null),"
            " (955, 950, null, 'SEM MODELO', 0, 'S', 'COM3', null, null);"));
        dialogo = std::make_unique<TF_SelecionarBalanca>();
    }
    void TearDown() override {
        // The dialog is destroyed before the base class takes down the environment it was built
        // in.
        dialogo.reset();
        ScreenFixture::TearDown();
    }

    QStringList lista() const {
        QStringList itens;
        for (int i = 0; i < dialogo->cmbBalanca->count(); ++i)
            itens << dialogo->cmbBalanca->itemText(i);
        return itens;
    }
    std::unique_ptr<TF_SelecionarBalanca> dialogo;
};

TEST_F(SelecionarBalanca, ListsTheDefaultFirstAndNumbersConnectionsInPortOrder) {
    // The last argument is the id of the scale in use; 0 matches no item, so the first entry, the
    // default one, is shown.
    dialogo->setarParametros(1, QStringLiteral("ESCOLHA"), 0);
    EXPECT_EQ(lista(), (QStringList{QStringLiteral("REDE"), QStringLiteral("COM2 A"), QStringLiteral("COM1"),
                                    QStringLiteral("COM2 B")}));
    // INDICE numbers connections, not rows. The serial ports in order give COM1 0, COM2 1 and COM3
    // 2, and the network scale follows with 3. The walk goes over the dialog's own query and moves
    // its cursor, yet the combo box must still stand on its first entry afterwards.
    QMap<QString, int> indices;
    auto& q = dialogo->qryBalanca;
    for (q.first(); !q.eof(); q.next())
        indices[q.asString(QStringLiteral("DESCRICAO_BALANCA"))] = int(q.asInteger(QStringLiteral("INDICE")));
    EXPECT_EQ(indices.value(QStringLiteral("COM1")), 0);
    EXPECT_EQ(indices.value(QStringLiteral("COM2 A")), 1);
    EXPECT_EQ(indices.value(QStringLiteral("COM2 B")), 1); // same port, same connection
    // COM3 (the scale without a model) keeps number 2; network scales come after the serial ports.
    EXPECT_EQ(indices.value(QStringLiteral("REDE")), 3);
    EXPECT_EQ(dialogo->cmbBalanca->currentIndex(), 0);
}

// The same dialog is loaded twice, so the second call must replace the first selection.
// Preselecting a scale is not a choice: balancaSelecionada stays false until OK.
TEST_F(SelecionarBalanca, ShowsTheScaleInUseOrElseTheFirst) {
    dialogo->setarParametros(1, QStringLiteral("ESCOLHA"), 953);
    EXPECT_EQ(dialogo->cmbBalanca->currentText(), QStringLiteral("COM1"));
    dialogo->setarParametros(1, QStringLiteral("ESCOLHA"), 955); // not listed: no model
    EXPECT_EQ(dialogo->cmbBalanca->currentText(), QStringLiteral("REDE"));
    EXPECT_FALSE(dialogo->balancaSelecionada());
}

TEST_F(SelecionarBalanca, OkReturnsTheChosenScaleAndMakesItTheDefault) {
    dialogo->setarParametros(1, QStringLiteral("ESCOLHA"), 951);
    dialogo->show();
    // Position 3 in the list is item 954. Its connection index is 1, because it shares COM2 with
    // item 952, so list position and returned index must not be mixed up.
    dialogo->cmbBalanca->setCurrentIndex(3); // COM2 B
    dialogo->spSelecionar->click();
    EXPECT_TRUE(dialogo->balancaSelecionada());
    EXPECT_EQ(dialogo->indiceBalancaSeleciona(), 1);
    EXPECT_EQ(dialogo->parametroPeriferico().id_parametro_balanca_item.toInt(), 954);
    EXPECT_EQ(dialogo->parametroPeriferico().PortaComunicacao, QStringLiteral("COM2"));
    EXPECT_FALSE(dialogo->isVisible());
    // The choice is written to the table, not just kept in the dialog: item 954 started with
    // padrao 0.
    EXPECT_EQ(db->scalar(QStringLiteral("select padrao from norva_pcp.parametro_balanca_item "
                                        "where id_parametro_balanca_item = 954")),
              QStringLiteral("1"));
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(SelecionarBalanca, CancelAndTheCloseBoxChooseNothing) {
    dialogo->setarParametros(1, QStringLiteral("ESCOLHA"), 0);
    dialogo->show();
    dialogo->spCancelar->click();
    EXPECT_FALSE(dialogo->balancaSelecionada());
    EXPECT_FALSE(dialogo->isVisible());

    // Loading the parameters again starts a second round on the same dialog, this time ended by
    // the close box instead of the button.
    dialogo->setarParametros(1, QStringLiteral("ESCOLHA"), 0);
    dialogo->show();
    dialogo->close();
    EXPECT_FALSE(dialogo->balancaSelecionada());
    // Item 952 started with padrao 0, and leaving without a choice must not write a new default.
    EXPECT_EQ(db->scalar(QStringLiteral("select padrao from norva_pcp.parametro_balanca_item "
                                        "where id_parametro_balanca_item = 952")),
              QStringLiteral("0"));
}

TEST_F(SelecionarBalanca, DialogCaptions) {
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Balanças"));
    // The ampersand marks the keyboard shortcut letter and is part of the text that is returned.
    EXPECT_EQ(dialogo->spSelecionar->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialogo->spSelecionar->toolTip(), QStringLiteral("Selecionar Balança"));
    EXPECT_EQ(dialogo->spCancelar->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(dialogo->spCancelar->toolTip(), QStringLiteral("Fechar a tela"));
    // isVisibleTo tells whether the button would appear if the dialog were shown, so the check
    // works although this test never shows it.
    EXPECT_FALSE(dialogo->B_Sair->isVisibleTo(dialogo.get()));
}

} // namespace
