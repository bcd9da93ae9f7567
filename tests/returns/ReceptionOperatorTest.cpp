// The reception as an operator on the floor meets it: dates typed, the focus where the scanner types,
// a box registered from the keyboard only, the scale's figures when its link drops, and the options
// showing what will happen.
#include "ReceptionScreenFixture.h"
#include "framework/numedit/TNumEdit.h"
#include "platform/core/EventGuard.h"
#include "platform/core/LanguageDispatcher.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldControls.h"
#include "returns/screens/PainelBalanca.h"
#include "returns/screens/PainelCampos.h"
#include "returns/screens/PainelGrade.h"
#include "returns/screens/PainelLeitura.h"
#include "session/DataModuleLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

// Box 00010011 of order 5001 (picanha, 20.150 kg), shipped valid until 06/02/2027.
const QString kCaixa11 = QStringLiteral("0001001178912340000110020150326120101270131");

// These tests mix real key presses and clicks with direct calls to the screen's handlers, then
// compare the messages shown, the widget that holds the focus and the rows in the database. A test
// that looks at the focus calls ativa first, because QApplication::focusWidget() names a widget
// only while the application has an active window.
class ReceptionOperatorTest : public ReceptionScreenFixture {
protected:
    // What a keyboard-type scanner does: the code, then Enter.
    static void le(QWidget* campo, const QString& codigo) {
        // QTest delivers keys to the widget it is given whether or not that widget has the focus.
        // The field takes it explicitly here, so that Enter moves the focus on from this field as
        // it would for an operator.
        campo->setFocus();
        QTest::keyClicks(campo, codigo);
        QTest::keyClick(campo, Qt::Key_Return);
        QApplication::processEvents();
    }
    // One date per item in the order of registration, with "-" for an item without a validity, so
    // two boxes read as "2027-02-10 2027-03-05".
    QString validades(int lote) const {
        return db->scalar(
            QStringLiteral("select string_agg(coalesce(data_validade::text, '-'), ' ' "
                           "order by id_item_lote_devolucao) from norva_ven.item_lote_devolucao "
                           "where id_lote_devolucao = %1")
                .arg(lote));
    }
};

// The three attempts build on one another: the date typed in the first, refused one stays in its
// field and is the date registered by the third.
TEST_F(ReceptionOperatorTest, AManualBoxIsTypedAndRegisteredFromTheKeyboardOnly) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ativa(r);
    clica(r, u'M');
    PainelCampos& c = *r.PanelCampos;
    c.Edit2->setText(QStringLiteral("1234"));
    c.NumEdit5->SetValue(1);

    // No weight: the operator is told what is missing, and the weight takes the focus.
    c.edtDataValidade->setFocus();
    // Eight digits without slashes are read as day, month and year: 10022027 becomes 10 February
    // 2027.
    QTest::keyClicks(c.edtDataValidade, QStringLiteral("10022027"));
    // The typing has reached the year, the last section of the date, so a single Tab leaves the
    // field and starts the registration.
    QTest::keyClick(c.edtDataValidade, Qt::Key_Tab);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Informe o peso da caixa.")});
    EXPECT_EQ(QApplication::focusWidget(), c.NumEdit4);
    EXPECT_EQ(itensNoBanco(1), QString());

    // A click elsewhere while the last date is half typed registers nothing.
    dialogs->clear();
    // With the weight now filled in, nothing is missing any more. Only the way the date is left
    // can keep the box from being registered, which is what the click checks.
    c.NumEdit4->SetValue(20.1);
    c.edtDataValidade->setFocus();
    QTest::mouseClick(c.Edit2, Qt::LeftButton);
    EXPECT_EQ(itensNoBanco(1), QString());
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'|').toStdString();

    // Enter leaves the last date and registers the box with the date typed (Tab would step through
    // the date's day, month and year first).
    c.edtDataValidade->setFocus();
    // The date is not typed again: the value from the refused attempt must have survived both the
    // message and the click elsewhere.
    QTest::keyClick(c.edtDataValidade, Qt::Key_Return);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'|').toStdString();
    // Only the weight and the mode are compared, since the test does not know the box number that
    // follows the second slash.
    EXPECT_TRUE(itensNoBanco(1).startsWith(QStringLiteral("20.100/M/")));
    EXPECT_EQ(validades(1), QStringLiteral("2027-02-10"));

    // Enter does it too, with the date typed with its slashes.
    c.Edit2->setText(QStringLiteral("1234"));
    c.NumEdit4->SetValue(19.8);
    c.NumEdit5->SetValue(1);
    // The date is emptied first, so that the ten characters typed next do not mix with a date
    // already in the field.
    c.edtDataValidade->setDateOrNull(QDate());
    c.edtDataValidade->setFocus();
    QTest::keyClicks(c.edtDataValidade, QStringLiteral("05/03/2027"));
    QTest::keyClick(c.edtDataValidade, Qt::Key_Return);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'|').toStdString();
    // The first row keeps its date, and 05/03 is read day first, as 5 March.
    EXPECT_EQ(validades(1), QStringLiteral("2027-02-10 2027-03-05"));
}

TEST_F(ReceptionOperatorTest, AReadBoxKeepsItsOwnValidityWhenTheEntryIsEmpty) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    // If the entry were hidden, its being empty would prove nothing about which validity wins.
    ASSERT_TRUE(r.PanelCampos->edtDataValidade->isVisible()) << "the plant's validity entry is on";
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    r.PanelCodigoBarras->EdtCodBar->setText(kCaixa11);
    // The field's exit handler is called directly, so this test depends neither on an active
    // window nor on the focus.
    norva::guarded([&] { r.SaiCodBar(); });
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    // The validity the box was shipped with.
    EXPECT_EQ(validades(1), QStringLiteral("2027-02-06"));
}

// One screen goes through opening, a registration, a refusal, a tick, a typed number and a lost
// connection. Each step starts from the focus the one before it left.
TEST_F(ReceptionOperatorTest, InLabelModeTheFocusComesBackToTheBarCodeField) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ativa(r);
    norva::DBEdit* codBar = r.PanelCodigoBarras->EdtCodBar;
    EXPECT_EQ(QApplication::focusWidget(), codBar) << "on opening";

    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    le(codBar, kCaixa11);
    EXPECT_EQ(itensNoBanco(1), QStringLiteral("20.150/L/00010011"));
    EXPECT_EQ(QApplication::focusWidget(), codBar) << "after a registration";

    // The same box a second time is the simplest refusal: the code is well formed, but the item is
    // already in the entry.
    le(codBar, kCaixa11);
    EXPECT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), codBar) << "after a refusal";

    // A mouse click can give the check box the focus, and the next code would then be typed into
    // it. The screen has to hand the focus back to the bar-code field.
    QTest::mouseClick(r.PanelCodigoBarras->chkEtiqPallet, Qt::LeftButton);
    EXPECT_TRUE(r.PanelCodigoBarras->chkEtiqPallet->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), codBar) << "after ticking \"Etiq. Pallet\"";
    // The tick is taken off again, so that the readings below are treated as boxes and not as
    // pallets.
    QTest::mouseClick(r.PanelCodigoBarras->chkEtiqPallet, Qt::LeftButton);

    // A box number typed in label mode registers, and the scanner is next.
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    le(r.PanelCampos->Edit1, QStringLiteral("00010002"));
    EXPECT_EQ(itensNoBanco(1), QStringLiteral("20.150/L/00010011 20.850/L/00010002"));
    EXPECT_EQ(QApplication::focusWidget(), codBar) << "after a typed box";

    // The database goes away under the reading: the message, and the scanner is next.
    dialogs->clear();
    // The condition on pg_backend_pid() spares the connection that runs this statement, while the
    // other sessions on the database are cut.
    db->exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                            "where datname = current_database() and pid <> pg_backend_pid()"));
    // Box 00010003 has not been read in this test, so the message that follows cannot be the
    // refusal of a repeated box.
    le(codBar, QStringLiteral("0001000378912340000110020150326120101270131"));
    EXPECT_FALSE(dialogs->shown.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), codBar) << "after the database-lost message";
}

TEST_F(ReceptionOperatorTest, ALabelCodeInAnotherFieldIsRefusedAndTheScannerIsNext) {
    const QString mensagem = QStringLiteral("O texto parece o código de uma etiqueta. "
                                            "Leia as etiquetas no campo \"CodBar\".");
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ativa(r);
    // The table holds pointers to fields of the open screen, so it can only be built after abre.
    const struct {
        const char* nome;
        norva::DBEdit* campo;
        QString codigo;
    } casos[] = {
        {"a box label in the SIF", r.PanelCampos->Edit2, kCaixa11},
        {"a GS1 label in the box number", r.PanelCampos->Edit1,
         QStringLiteral("(01)07891234000019(3103)020150(11)261205(21)00010023(7030)0761234")},
        {"a box label in the warehouse", r.PanelCampos->edtAlmoxarifado, kCaixa11},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        // The warehouse field opens already filled, and the code has to arrive alone to be
        // recognised as a label.
        caso.campo->clear();
        le(caso.campo, caso.codigo);
        EXPECT_EQ(dialogs->texts(), QStringList{mensagem});
        EXPECT_TRUE(caso.campo->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), r.PanelCodigoBarras->EdtCodBar);
        EXPECT_EQ(itensNoBanco(1), QString());
    }
}

TEST_F(ReceptionOperatorTest, TheScalesFiguresGoTheMomentItsLinkDrops) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    clica(r, u'B');
    balanca->pesa(12.345);
    // The weight must be on the panel before the link is cut. Otherwise the empty labels checked
    // at the end would be the ones the panel started with.
    ASSERT_TRUE(aguarda([&] { return r.PanelBalanca->lblPesoBruto->text() == QStringLiteral("12,345"); }));
    balanca->encerra();
    // Once the status line tells of the loss, the figures are checked without letting further
    // events run, so they must have gone in the same step.
    ASSERT_TRUE(aguarda(
        [&] { return r.PanelBalanca->lblSituacaoBalanca->text().contains(QStringLiteral("perdida")); }));
    EXPECT_EQ(r.PanelBalanca->lblPesoBruto->text(), QString());
    EXPECT_EQ(r.PanelBalanca->lblLiquido->text(), QString());
    EXPECT_FALSE(r.PanelBalanca->B_Pesagem->isEnabled());
}

TEST_F(ReceptionOperatorTest, ThePrintOptionIsTheOperatorsChoiceInEveryMode) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    QCheckBox* imprimir = r.GrupoEntradaFisica->chkImprimirEtiqueta;
    for (char16_t modo : {u'L', u'B', u'M'}) {
        SCOPED_TRACE(QString(QChar(modo)).toStdString());
        clica(r, modo);
        EXPECT_TRUE(imprimir->isEnabled());
        for (bool marcado : {false, true}) {
            // click() toggles, so it is used only when the box is not yet in the wanted state.
            // From the second mode on, the option starts ticked by the previous pass.
            if (imprimir->isChecked() != marcado)
                imprimir->click();
            EXPECT_EQ(r.GrupoEntradaFisica->cbPortaImpressora->isEnabled(), marcado);
            EXPECT_EQ(r.GrupoEntradaFisica->edtIdioma->isEnabled(), marcado);
        }
    }
}

TEST_F(ReceptionOperatorTest, TheEnglishScreenSpeaksEnglish) {
    norva::LanguageDispatcher* idioma = DataModule_Library->siLangDispatcher_Main;
    // The language is set before the screen is created, so this covers texts built in English and
    // not a change on an open screen.
    idioma->setActiveLanguage(norva::LanguageDispatcher::English);
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    EXPECT_EQ(r.GrupoEntradaFisica->lblIdioma->text(), QStringLiteral("< None >"));
    EXPECT_EQ(r.GrupoGrade->B_ExcluiItem->toolTip(), QStringLiteral("Deletes Item"));

    // A reading and its refusal.
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    // The first pass registers the box without a message and the second is refused, which leaves
    // exactly one text to compare.
    for (int vez = 0; vez < 2; ++vez) {
        r.PanelCodigoBarras->EdtCodBar->setText(kCaixa11);
        norva::guarded([&] { r.SaiCodBar(); });
    }
    EXPECT_EQ(
        dialogs->texts(),
        QStringList{QStringLiteral("This box has already been read. It cannot be received!\r\nBox 00010011, "
                                   "product 101 - PICANHA BOVINA RESFRIADA, read on %1.")
                        .arg(lidaEm(1, QStringLiteral("00010011")))});
    EXPECT_EQ(r.Q_ItemLoteDevolucao->asString(QStringLiteral("DESC_FORMA_ENTRADA")), QStringLiteral("Label"));

    // A typed box without weight, then the scale's status line.
    dialogs->clear();
    clica(r, u'M');
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    norva::guarded([&] { r.AdicionaItem(); });
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Enter the box's weight.")});
    clica(r, u'B');
    balanca->pesa(1);
    ASSERT_TRUE(aguarda([&] { return !r.PanelBalanca->lblPesoBruto->text().isEmpty(); }));
    // The message quotes the scale's address, so it is taken while the simulator is still running.
    const QString endereco = balanca->endereco();
    balanca->encerra();
    EXPECT_TRUE(aguarda([&] {
        return r.PanelBalanca->lblSituacaoBalanca->text().startsWith(
            QStringLiteral("Connection to scale %1 lost.").arg(endereco));
    })) << r.PanelBalanca->lblSituacaoBalanca->text().toStdString();
    // The dispatcher belongs to the shared data module and outlives the screen, so the language is
    // put back for the tests that follow.
    idioma->setActiveLanguage(norva::LanguageDispatcher::Portuguese);
}

} // namespace
