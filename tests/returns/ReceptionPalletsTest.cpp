// Palletizing on the product reception screen, through the screen's own wiring: which pallet each
// box goes on, when a pallet closes, and what a refused box leaves behind. Entry 1 of the demo plant;
// products 101 and 102 take 4 boxes per pallet, and a box of 101 is accepted for a report item of 102.
// The workstation's pallet printer LPT1 is the label printer simulator.
#include "PrinterSimulator.h"
#include "ReceptionScreenFixture.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "pallets/screens/TF_FramePaletizar.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Database.h"
#include "platform/widgets/FieldControls.h"
#include "returns/screens/PainelBalanca.h"
#include "returns/screens/PainelCampos.h"
#include "returns/screens/PainelLeitura.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// Box 00010011 of order 5001: picanha (101), 20.150 kg.
const QString kCaixaPicanha = QStringLiteral("0001001178912340000110020150326120101270131");
// Box 00010012 of order 5001: picanha, 19.900 kg.
const QString kOutraCaixaPicanha = QStringLiteral("0001001278912340000110019900326120101270131");

} // namespace

class ReceptionPalletsTest : public ReceptionScreenFixture {
protected:
    void SetUp() override {
        ReceptionScreenFixture::SetUp();
        {
            QSettings ini(m_configuracao, QSettings::IniFormat);
            ini.setValue(QStringLiteral("printer_ports/LPT1"), impressora.address());
        }
        qputenv("NORVA_SETTINGS", m_configuracao.toUtf8());
        db->exec(QStringLiteral(
            "update norva_pcp.parametro_balanca set porta_impressora_1 = 'LPT1' where estacao = 'DEMO';"
            // The demo's closed pallet of entry 1 stays out of the way of the pallets built here.
            "update norva_pcp.pallet set id_lote_devolucao = null where id_pallet = 9010"));
    }
    void TearDown() override {
        EXPECT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
        ReceptionScreenFixture::TearDown();
        qunsetenv("NORVA_SETTINGS");
    }
    // Opens report item `itemBoletim` of entry 1 with "Paletizar" checked.
    TF_DevolucaoEntradaFisicaDetalheProduto& paletizando(double itemBoletim) {
        TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, itemBoletim);
        r.GrupoEntradaFisica->chkPaletizar->click();
        EXPECT_TRUE(r.F_FramePaletizar1->isVisible());
        r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
        return r;
    }
    // An open pallet of entry 1 for `produto` with `caixas` boxes on it.
    int pallet(int caixas, int produto = 1) {
        const int id =
            db->scalar(QStringLiteral("insert into norva_pcp.pallet (sequencial_produto, situacao, "
                                      "codigo_almoxarifado, origem, id_lote_devolucao) "
                                      "values (%1, 'I', 1, 'R', 1) returning id_pallet")
                           .arg(produto))
                .toInt();
        for (int i = 0; i < caixas; ++i)
            db->exec(
                QStringLiteral("insert into norva_pcp.lote_entrada (sequencial_produto, peso, id_pallet) "
                               "values (%1, 20, %2)")
                    .arg(produto)
                    .arg(id));
        return id;
    }
    static void le(TF_DevolucaoEntradaFisicaDetalheProduto& r, const QString& codigo) {
        r.PanelCodigoBarras->EdtCodBar->setText(codigo);
        norva::guarded([&] { r.SaiCodBar(); });
        QApplication::processEvents();
    }
    // "pallet:boxes:state" of every pallet of entry 1, in order.
    QString pallets() const {
        return db->scalar(QStringLiteral(
            "select string_agg(p.id_pallet || ':' || (select count(*) from norva_pcp.lote_entrada l "
            "where l.id_pallet = p.id_pallet) || ':' || p.situacao, ' ' order by p.id_pallet) "
            "from norva_pcp.pallet p where p.id_lote_devolucao = 1"));
    }
    // The pallet of each item of entry 1, in order.
    QString palletsDosItens() const {
        return db->scalar(
            QStringLiteral("select string_agg(coalesce(id_pallet::text, '-'), ' ' "
                           "order by id_item_lote_devolucao) from norva_ven.item_lote_devolucao "
                           "where id_lote_devolucao = 1"));
    }
    // The pallets the frame lists.
    static QList<int> quadro(TF_DevolucaoEntradaFisicaDetalheProduto& r) {
        norva::Dataset& lista = r.F_FramePaletizar1->paletizacao.Q_Pallet;
        QList<int> ids;
        const int coluna = lista.fieldIndex(QStringLiteral("ID_PALLET"));
        for (int linha = 0; linha < lista.recordCount(); ++linha)
            ids.append(lista.valueAt(linha, coluna).toInt());
        return ids;
    }

    norva::test::PrinterSimulator impressora;

private:
    QTemporaryDir m_pasta;
    const QString m_configuracao = m_pasta.filePath(QStringLiteral("norva.ini"));
};

TEST_F(ReceptionPalletsTest, EachPieceOfAHookRackGoesOnAPalletThatIsStillOpen) {
    db->exec(QStringLiteral("update norva_ven.parametros set arredonda_peso_gancheira = 1"));
    const int quase = pallet(3);
    TF_DevolucaoEntradaFisicaDetalheProduto& r = paletizando(1);
    clica(r, u'B');
    r.PanelBalanca->chkGancheira->setChecked(true);
    r.PanelBalanca->spnGancheira->setValue(3);
    balanca->pesa(12.345);
    ASSERT_TRUE(aguarda([&] { return r.PanelBalanca->B_Pesagem->isEnabled(); }));
    r.PanelBalanca->B_Pesagem->click();
    ASSERT_TRUE(aguarda([&] { return r.Q_ItemLoteDevolucao->recordCount() == 3; }))
        << dialogs->texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();

    // The first piece fills the pallet, which closes; the other two open the next one.
    const int proximo = quase + 1;
    EXPECT_EQ(pallets(), QStringLiteral("%1:4:C %2:2:I").arg(quase).arg(proximo));
    EXPECT_EQ(palletsDosItens(), QStringLiteral("%1 %2 %2").arg(quase).arg(proximo));
    EXPECT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    EXPECT_EQ(impressora.receivedJobs().size(), 1) << "the full pallet's label";
}

TEST_F(ReceptionPalletsTest, APalletAlreadyOverFullClosesWithTheNextBox) {
    const int cheio = pallet(5);
    TF_DevolucaoEntradaFisicaDetalheProduto& r = paletizando(1);
    le(r, kCaixaPicanha);
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(pallets(), QStringLiteral("%1:6:C").arg(cheio));
    EXPECT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    EXPECT_EQ(impressora.receivedJobs().size(), 1);
}

TEST_F(ReceptionPalletsTest, ASubstituteBoxsPalletClosesAndIsListedByTheBoxsProduct) {
    // The plant shipped picanha box 00010011 for order 5001's contra filé line.
    db->exec(QStringLiteral("update norva_ven.item_pedido_lote set sequencial_item_pedido = 50012 "
                            "where id_item_pedido_lote = (select id_item_pedido_lote from norva_pcp.lote_entrada "
                            "where numero_caixa = '00010011')"));
    const int picanha = pallet(3, 1);
    TF_DevolucaoEntradaFisicaDetalheProduto& r = paletizando(2); // contra filé (102)
    le(r, kCaixaPicanha);
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(palletsDosItens(), QString::number(picanha));
    EXPECT_EQ(pallets(), QStringLiteral("%1:4:C").arg(picanha));
    EXPECT_EQ(quadro(r), QList<int>{picanha});
    EXPECT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    EXPECT_EQ(impressora.receivedJobs().size(), 1);
}

TEST_F(ReceptionPalletsTest, AShippingPalletIsHandedToTheEntryOnlyWhilePalletizing) {
    db->exec(QStringLiteral("update norva_ven.parametros set montar_pallet_devolucao = 0"));
    const auto dono = [this] {
        return db->scalar(QStringLiteral("select coalesce(id_lote_devolucao::text, '-') || '/' || origem "
                                         "from norva_pcp.pallet where id_pallet = 9003"));
    };
    const QString antes = dono();
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    r.PanelCodigoBarras->chkEtiqPallet->setChecked(true);
    le(r, QStringLiteral("P00000000009003"));
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(palletsDosItens(), QStringLiteral("- - -"));
    EXPECT_EQ(dono(), antes) << "not palletizing: the shipping pallet stays where it was";
}

TEST_F(ReceptionPalletsTest, ABoxRefusedByTheRegistrationsChecksOpensNoPallet) {
    db->exec(QStringLiteral(
        "insert into norva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, sif) "
        "values (2, 'Outra Empresa Ltda', 'OUTRA', '99.888.777/0001-66', 4321);"
        "insert into norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo) "
        "values (20, 2, 'ALMOXARIFADO DE OUTRA EMPRESA', 1)"));
    const struct {
        const char* nome;
        QString almoxarifado;
        QString recusa;
        QString campo; // the field's own message, if any
    } casos[] = {
        {"blank warehouse", QString(), QStringLiteral("É necessário informar um almoxarifado !"), QString()},
        // The warehouse field, left for the bar code again, says so too.
        {"another company's warehouse", QStringLiteral("20"),
         QStringLiteral("O almoxarifado informado é inválido! Informar outro que seja válido."),
         QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")},
    };
    TF_DevolucaoEntradaFisicaDetalheProduto& r = paletizando(1);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        r.PanelCampos->edtAlmoxarifado->setText(caso.almoxarifado);
        le(r, kCaixaPicanha);
        EXPECT_EQ(dialogs->texts(),
                  (caso.campo.isEmpty() ? QStringList{caso.recusa} : QStringList{caso.recusa, caso.campo}));
        EXPECT_EQ(pallets(), QString()) << "no pallet opened for a refused box";
        EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_pcp.pallet where codigo_almoxarifado "
                                            "= 20 or id_lote_devolucao = 1")),
                  QStringLiteral("0"));
    }
    // With a warehouse of the company the box opens the pallet, in the item's transaction.
    dialogs->clear();
    r.PanelCampos->edtAlmoxarifado->setText(QStringLiteral("1"));
    le(r, kOutraCaixaPicanha);
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(palletsDosItens(), db->scalar(QStringLiteral("select max(id_pallet) from norva_pcp.pallet")));
    EXPECT_FALSE(norva::Database::find(norva::kDataBase)->inTransaction());
}
