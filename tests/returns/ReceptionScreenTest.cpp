// The product reception screen wired to its core: what it shows when it opens for a report item of
// the demo plant, the modes, the options and a few typed entries end to end.
#include "DeviceTestSupport.h"
#include "ReceptionScreenFixture.h"
#include "RfidAntennaSimulator.h"
#include "devices/RotinasTexto.h"
#include "devices/screens/U_SelecionarBalanca.h"
#include "framework/numedit/TNumEdit.h"
#include "pallets/screens/TF_FramePaletizar.h"
#include "platform/core/EventGuard.h"
#include "platform/core/LanguageDispatcher.h"
#include "platform/database/Dataset.h"
#include "platform/database/DatasetModel.h"
#include "platform/database/DisplayFormat.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/PseudoTerminal.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldControls.h"
#include "returns/screens/PainelBalanca.h"
#include "returns/screens/PainelCampos.h"
#include "returns/screens/PainelGrade.h"
#include "returns/screens/PainelLeitura.h"
#include "returns/screens/PainelOpcoes.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalhe.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalheProduto.h"
#include "session/DataModuleLibrary.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <utility>

// The class adds nothing to the fixture and only gives these tests a suite name of their own. Many
// of them call the screen's exit handlers (SaiCodBar, SaiCaixa, SaiProduto) inside norva::guarded
// and need no focus, while others send keys, clicks or bytes on a serial line.
class ReceptionScreenTest : public ReceptionScreenFixture {};

// Item 1 of entry 1 is the plain case: its product has bar codes, its reason needs no confirmation
// and the entry is open. The other tests change one of these conditions in the database before
// they open the screen.
TEST_F(ReceptionScreenTest, OpensInLabelModeBesideTheReportItemsValues) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    EXPECT_EQ(r.windowTitle(),
              QStringLiteral("Detalhe Entrada Física de Devoluções - Estação de Trabalho: DEMO"));
    // The entry mode is one letter, the same one stored in forma_entrada: L for labels, B for the
    // scale and M for manual entry.
    EXPECT_EQ(r.FormaEntrada(), QChar(u'L'));
    EXPECT_EQ(r.GrupoGrade->title(), QStringLiteral("Etiquetas"));
    EXPECT_FALSE(r.PanelBalanca->isVisible());
    EXPECT_TRUE(r.PanelCodigoBarras->isVisible()); // the demo's scanner types into "CodBar"
    EXPECT_TRUE(r.PanelCampos->Edit1->isEnabled());
    // NumEdit4, where a weight is typed, belongs to manual mode. NumEdit2, the total weight of the
    // items, takes its turn in label mode.
    EXPECT_FALSE(r.PanelCampos->NumEdit4->isVisible());
    EXPECT_TRUE(r.PanelCampos->NumEdit2->isVisible());
    EXPECT_TRUE(r.GrupoEntradaFisica->chkImprimirEtiqueta->isEnabled());
    EXPECT_FALSE(r.B_Novo->isVisible());
    EXPECT_FALSE(r.B_Grava->isVisible());
    // The report item's values stand in the centre column.
    EXPECT_EQ(r.findChild<norva::DBEdit*>(QStringLiteral("txtBoletim_DESC_PRODUTO"))->text(),
              QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(r.findChild<norva::DBEdit*>(QStringLiteral("txtBoletim_NUMERO_CAIXA"))->text(),
              QStringLiteral("00010001"));
    // Reason 1 needs no confirmation: it is filled and locked.
    EXPECT_EQ(r.PanelCampos->Edit3->text(), QStringLiteral("1"));
    EXPECT_FALSE(r.PanelCampos->Edit3->isEnabled());
    EXPECT_NE(r.PanelCampos->lblMotivo->text(), QStringLiteral("-"));
    // The returns warehouse of the company, and destinations without a chamber for this workstation.
    EXPECT_EQ(r.PanelCampos->edtAlmoxarifado->text(), QStringLiteral("1"));
    EXPECT_FALSE(r.PanelCampos->lblAlmoxarifado->text().isEmpty());
    EXPECT_GT(r.PanelCampos->DBLookupComboBox1->count(), 0);
    // A destination is already selected on opening, so a box can be read without choosing one
    // first.
    EXPECT_EQ(r.PanelCampos->DBLookupComboBox1->currentIndex(), 0);
    // The plant uses validity dates only.
    EXPECT_FALSE(r.PanelCampos->edtDataAbate->isVisible());
    EXPECT_TRUE(r.PanelCampos->edtDataValidade->isVisible());
    EXPECT_FALSE(r.PanelCampos->EdtProduto->isVisible());
    // Opening must be silent: a step that fails while the screen opens reports itself in a dialog,
    // which would show up here.
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
}

TEST_F(ReceptionScreenTest, TheWarehouseRowMovesUpWhenNoDateIsUsed) {
    // The reference returned by abre dies with the screen, so the lambda keeps it to itself and
    // lets out only the row's position as a number.
    const int comDatas = [&] {
        TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
        return r.PanelCampos->lblRotuloAlmoxarifado->y();
    }();
    // The first screen is closed before the setting changes, and the second one reads the setting
    // as it opens.
    recepcao.reset();
    db->exec(QStringLiteral("update norva_ven.parametros set utiliza_data_validade_recepcao = 0"));
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    EXPECT_FALSE(r.PanelCampos->edtDataValidade->isVisible());
    // Vertical positions grow downwards, so a smaller y means the row has moved up into the space
    // of the hidden dates.
    EXPECT_LT(r.PanelCampos->lblRotuloAlmoxarifado->y(), comDatas);
}

// Report item 6 is of a product without bar codes, and entry 60 is created for its report. Such a
// product can only be weighed, so the scale is both the opening mode and the only one accepted.
TEST_F(ReceptionScreenTest, AProductWithoutBarCodesOpensOnTheScaleAndStaysThere) {
    entrada(60, 2);
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(60, 6);
    EXPECT_EQ(r.FormaEntrada(), QChar(u'B'));
    EXPECT_TRUE(r.PanelBalanca->isVisible());
    EXPECT_EQ(r.GrupoGrade->title(), QStringLiteral("Pesagens"));
    // The click selects the other radio button first, and the screen then has to go back to the
    // scale by itself.
    clica(r, u'M');
    EXPECT_EQ(r.FormaEntrada(), QChar(u'B'));
    clica(r, u'L');
    EXPECT_EQ(r.FormaEntrada(), QChar(u'B'));
    // Each of the two refused changes tells the operator once.
    EXPECT_EQ(dialogs->shown.size(), 2);
    EXPECT_TRUE(r.PanelBalanca->isVisible());
}

TEST_F(ReceptionScreenTest, ModeChangesFollowTheModeTable) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    // A box number is left in the field on purpose, to see that changing to manual mode empties it
    // as well as disabling it.
    r.PanelCampos->Edit1->setText(QStringLiteral("123"));
    clica(r, u'M');
    EXPECT_EQ(r.GrupoGrade->title(), QStringLiteral("Itens"));
    EXPECT_TRUE(r.PanelCampos->NumEdit4->isVisible());
    EXPECT_TRUE(r.PanelCampos->NumEdit5->isVisible());
    EXPECT_FALSE(r.PanelCampos->NumEdit2->isVisible());
    EXPECT_TRUE(r.PanelCampos->Edit1->text().isEmpty());
    EXPECT_FALSE(r.PanelCampos->Edit1->isEnabled());
    EXPECT_FALSE(r.PanelCodigoBarras->chkEtiqPallet->isVisible());
    EXPECT_FALSE(r.PanelCodigoBarras->isVisible());
    EXPECT_TRUE(r.GrupoEntradaFisica->chkImprimirEtiqueta->isEnabled());
    // The panel itself is hidden in manual mode, yet its hook-rack option must already be usable,
    // and label mode below is where it is disabled.
    EXPECT_TRUE(r.PanelBalanca->chkGancheira->isEnabled());
    clica(r, u'B');
    EXPECT_TRUE(r.PanelBalanca->isVisible());
    EXPECT_FALSE(r.PanelCampos->NumEdit4->isVisible());
    EXPECT_TRUE(r.PanelBalanca->chkPesagemAutomatica->isEnabled());
    r.PanelBalanca->chkGancheira->setChecked(true);
    EXPECT_TRUE(r.PanelBalanca->spnGancheira->isEnabled());
    // The count is moved away from 1 so that the reset can be seen: going to label mode must bring
    // 4 back to 1 and take the tick off.
    r.PanelBalanca->spnGancheira->setValue(4);
    clica(r, u'L');
    EXPECT_FALSE(r.PanelBalanca->chkGancheira->isChecked());
    EXPECT_FALSE(r.PanelBalanca->chkGancheira->isEnabled());
    EXPECT_EQ(r.PanelBalanca->spnGancheira->value(), 1);
    EXPECT_TRUE(r.GrupoEntradaFisica->chkImprimirEtiqueta->isEnabled());
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
}

TEST_F(ReceptionScreenTest, AClosedEntryOpensWithEveryEntryAreaDisabled) {
    // The third argument is SQL that sets the closing date of entry 62, so the entry is already
    // closed when the screen looks at it.
    entrada(62, 2,
            QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0) "
                           "where id_lote_devolucao = 62"));
    // The list behind the screen has to include closed entries, because abre first looks for entry
    // 62 there.
    screen->cbEncerrados->setChecked(true);
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(62, 4);
    // The members have different pointer types, so the element type is written out to let one loop
    // cover them all.
    for (QWidget* area : std::initializer_list<QWidget*>{r.PanelDados, r.PanelCodigoBarras, r.PanelBalanca,
                                                         r.GrupoGrade->B_ExcluiItem})
        EXPECT_FALSE(area->isEnabled()) << area->objectName().toStdString();
    // With the entry areas disabled there is no field for the focus to start from.
    EXPECT_EQ(r.FirstTabField, nullptr);
}

TEST_F(ReceptionScreenTest, PalletizingWithoutAPrinterIsUnchecked) {
    // The port is removed before opening. Ticking "Paletizar" needs a printer for the pallet
    // labels, so without one the click must undo itself and leave the pallet frame hidden.
    db->exec(QStringLiteral("update norva_pcp.parametro_balanca set porta_impressora_1 = null"));
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    r.GrupoEntradaFisica->chkPaletizar->click();
    EXPECT_FALSE(r.GrupoEntradaFisica->chkPaletizar->isChecked());
    EXPECT_FALSE(r.F_FramePaletizar1->isVisible());
    EXPECT_EQ(
        dialogs->texts(),
        QStringList{QStringLiteral(
            "Atenção! É para realizar Paletização é necessário configurar a Impressora nos Parametros de "
            "Produto/Estação de Trabalho/Impressoras. Por favor, verifique!")});
}

TEST_F(ReceptionScreenTest, ThreeBoxesTypedInManualModeAreRegisteredAndOneDeleted) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ativa(r);
    clica(r, u'M');
    // The weights add up to 20.1 + 19.8 + 21.25 = 61.15, which the grid's footer shows below as
    // "61,150".
    for (double peso : {20.1, 19.8, 21.25}) {
        // The entries are filled again on each pass because a registration in manual mode empties
        // them.
        r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
        r.PanelCampos->NumEdit4->SetValue(peso);
        r.PanelCampos->NumEdit5->SetValue(1);
        // Leaving the validity date, the last entry the plant uses, with Enter registers the box.
        r.PanelCampos->edtDataValidade->setFocus();
        // The validity is counted from today, so it lies in the future whenever the test runs.
        r.PanelCampos->edtDataValidade->setDateOrNull(QDate::currentDate().addDays(40));
        QTest::keyClick(r.PanelCampos->edtDataValidade, Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    // itensNoBanco separates the boxes with spaces, so splitting gives one element per box, oldest
    // first.
    const QStringList registrados = itensNoBanco(1).split(u' ');
    // This has to stop the test when it fails, since the next lines index the first and third
    // elements.
    ASSERT_EQ(registrados.size(), 3);
    EXPECT_TRUE(registrados[0].startsWith(QStringLiteral("20.100/M/")));
    EXPECT_TRUE(registrados[2].startsWith(QStringLiteral("21.250/M/")));
    EXPECT_EQ(r.Q_ItemLoteDevolucao->recordCount(), 3);
    EXPECT_EQ(r.GrupoGrade->cxGrid1->footerText(3), QStringLiteral("61,150"));
    // Every box got its stock lot from the server.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_pcp.lote_entrada le join "
                                        "norva_ven.item_lote_devolucao i using (id_item_lote_devolucao) "
                                        "where i.id_lote_devolucao = 1")),
              QStringLiteral("3"));
    // The boxes carry their warehouse: the field shows it and is locked.
    EXPECT_FALSE(r.PanelCampos->edtAlmoxarifado->isEnabled());
    EXPECT_EQ(r.PanelCampos->edtAlmoxarifado->text(), QStringLiteral("1"));
    // The entries are back to empty for the next box.
    EXPECT_TRUE(r.PanelCampos->Edit2->text().isEmpty());
    EXPECT_EQ(r.PanelCampos->NumEdit4->GetValue(), 0.0);

    // The question names the current box, the newest.
    const QString pergunta = QStringLiteral("Deseja excluir registro?\rCaixa %1, 21,250 kg.")
                                 .arg(r.Q_ItemLoteDevolucao->asString(QStringLiteral("NUMERO_CAIXA")));
    // Answers are queued before the click that asks, because the question is answered while the
    // click is still being handled. The first, No, must leave the three items as they are.
    dialogs->answers.enqueue(norva::Dialogs::No);
    r.GrupoGrade->B_ExcluiItem->click();
    EXPECT_EQ(r.Q_ItemLoteDevolucao->recordCount(), 3);
    // After the No the same box is still the current one, so the second question repeats the first
    // word for word. This time the item goes from both the grid and the database.
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    r.GrupoGrade->B_ExcluiItem->click();
    EXPECT_EQ(r.Q_ItemLoteDevolucao->recordCount(), 2);
    EXPECT_EQ(itensNoBanco(1).split(u' ').size(), 2);
    // Two identical texts and nothing else: the deletion itself adds no message.
    EXPECT_EQ(dialogs->texts(), (QStringList{pergunta, pergunta}));
}

// Only the number is given. The weight of 20.850 kg comes from the box as it was shipped, and the
// item is stored in mode L although no label was read.
TEST_F(ReceptionScreenTest, ATypedBoxNumberBringsTheShippedBoxAndRegistersIt) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    r.PanelCampos->Edit1->setText(QStringLiteral("00010002"));
    norva::guarded([&] { r.SaiCaixa(); });
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(itensNoBanco(1), QStringLiteral("20.850/L/00010002"));
    EXPECT_TRUE(r.informouCaixa);
    // This is the only item of the entry, so the total equals its weight.
    EXPECT_DOUBLE_EQ(r.PanelCampos->NumEdit2->GetValue(), 20.85);

    dialogs->clear();
    r.PanelCampos->Edit1->setText(QStringLiteral("00010002"));
    norva::guarded([&] { r.SaiCaixa(); });
    // The refusal names the earlier reading, so the expected text is built by caixaJaLida from the
    // item in the database.
    EXPECT_EQ(dialogs->texts(), QStringList{caixaJaLida(1, QStringLiteral("00010002"),
                                                        QStringLiteral("101 - PICANHA BOVINA RESFRIADA"))});
    EXPECT_EQ(itensNoBanco(1), QStringLiteral("20.850/L/00010002"));
}

TEST_F(ReceptionScreenTest, TheDestinationIsTheOneColumnWrittenBackAtOnce) {
    // The item is written straight to the table before the screen opens, so that the grid has a
    // row without going through a registration.
    db->exec(QStringLiteral("insert into norva_ven.item_lote_devolucao (id_lote_devolucao, "
                            "id_boletim_ocorrencia_dev_item, sequencial_produto, peso, forma_entrada) "
                            "values (1, 1, 1, 20, 'M')"));
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ASSERT_EQ(r.Q_ItemLoteDevolucao->recordCount(), 1);
    const QAbstractItemModel* modelo = r.GrupoGrade->cxGrid1->view()->model();
    // The editable flag is compared for each column, so a second column that became editable would
    // fail as surely as column 9 becoming read-only.
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        EXPECT_EQ(bool(modelo->flags(modelo->index(0, coluna)) & Qt::ItemIsEditable), coluna == 9) << coluna;
    const QModelIndex destino = modelo->index(0, 9);
    // The delegate is asked for its editor directly, so no editing session has to be opened in the
    // grid. The widget belongs to the caller and is deleted at the end.
    QWidget* editor = r.GrupoGrade->cxGrid1->view()->itemDelegateForColumn(9)->createEditor(
        r.GrupoGrade->cxGrid1->view(), {}, destino);
    auto* combo = qobject_cast<QComboBox*>(editor);
    ASSERT_NE(combo, nullptr);
    ASSERT_GT(combo->count(), 0);
    // The last destination is taken because the inserted item has none, so whatever is found in
    // the table afterwards was written by this edit.
    combo->setCurrentIndex(combo->count() - 1);
    // The model argument is null: the delegate has to store the choice by its own means, and it
    // must reach the table within this call.
    r.GrupoGrade->cxGrid1->view()->itemDelegateForColumn(9)->setModelData(combo, nullptr, destino);
    EXPECT_EQ(db->scalar(QStringLiteral("select id_destino_devolucao from norva_ven.item_lote_devolucao "
                                        "where id_lote_devolucao = 1")),
              combo->currentData().toString());
    // The value must not be waiting in the dataset for a later save.
    EXPECT_FALSE(r.Q_ItemLoteDevolucao->updatesPending());
    delete editor;
}

TEST_F(ReceptionScreenTest, FieldsRefuseWhatTheyCannotTake) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    clica(r, u'M');
    // The first click ticks the print option, which is what enables the language field for the
    // typing below.
    r.GrupoEntradaFisica->chkImprimirEtiqueta->click();
    r.GrupoEntradaFisica->edtIdioma->setFocus();
    QTest::keyClicks(r.GrupoEntradaFisica->edtIdioma, QStringLiteral("a2b"));
    // Only the digit of "a2b" gets through.
    EXPECT_EQ(r.GrupoEntradaFisica->edtIdioma->text(), QStringLiteral("2"));
    // F3 searches the language only while its button can be used.
    r.GrupoEntradaFisica->chkImprimirEtiqueta->click();
    // If the button were still enabled, F3 would be allowed to open the search and the next check
    // would mean nothing.
    ASSERT_FALSE(r.GrupoEntradaFisica->btnIdioma->isEnabled());
    r.GrupoEntradaFisica->edtIdioma->setFocus();
    QTest::keyClick(r.GrupoEntradaFisica->edtIdioma, Qt::Key_F3);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    r.PanelCampos->edtAlmoxarifado->setText(QStringLiteral("999"));
    // The handler is called without norva::guarded, because the Abort itself is part of what is
    // checked: it stops whatever would follow a warehouse that was not found.
    EXPECT_THROW(r.SaiAlmoxarifado(), norva::Abort);
    // The wrong code is removed before the Abort leaves the handler, so it cannot be used by a
    // later registration.
    EXPECT_TRUE(r.PanelCampos->edtAlmoxarifado->text().isEmpty());
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")});
}

TEST_F(ReceptionScreenTest, WithoutManualPermissionTheClipboardCannotFeedTheBarCodeField) {
    // The permission is taken away before opening, because the screen copies it into contexto, as
    // the assertion after abre confirms.
    db->exec(QStringLiteral("update norva_rh.funcionario set codbar_manual_dev_fisica = 0"));
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ASSERT_FALSE(r.contexto.permissaoCodigoBarrasManual);
    // The text is a real box number, so it is refused for the way it arrives and not for its
    // content.
    QApplication::clipboard()->setText(QStringLiteral("00010002"));
    r.PanelCodigoBarras->EdtCodBar->setFocus();
    QTest::keySequence(r.PanelCodigoBarras->EdtCodBar, QKeySequence::Paste);
    EXPECT_TRUE(r.PanelCodigoBarras->EdtCodBar->text().isEmpty());
    // The clipboard is emptied along with the refusal, so the same text is not there for another
    // attempt.
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("Atenção! Usuário sem permissão para Expedição Manual!!")});
}

// The language changes while the screen is open, so the title and the grid's caption must follow
// without reopening it. Portuguese comes last in the table, which leaves the shared dispatcher in
// Portuguese for later tests.
TEST_F(ReceptionScreenTest, EachModeInPortugueseAndEnglish) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    norva::LanguageDispatcher* idioma = DataModule_Library->siLangDispatcher_Main;
    const struct {
        norva::LanguageDispatcher::Language lingua;
        const char* sufixo;
        QString titulo;
        QStringList grades; // label, scale, manual
    } casos[] = {
        {norva::LanguageDispatcher::English,
         "-en",
         QStringLiteral("Returns Physical Entry Detail - Workstation: DEMO"),
         {QStringLiteral("Labels"), QStringLiteral("Weighings"), QStringLiteral("Items")}},
        {norva::LanguageDispatcher::Portuguese,
         "",
         QStringLiteral("Detalhe Entrada Física de Devoluções - Estação de Trabalho: DEMO"),
         {QStringLiteral("Etiquetas"), QStringLiteral("Pesagens"), QStringLiteral("Itens")}},
    };
    for (const auto& caso : casos) {
        idioma->setActiveLanguage(caso.lingua);
        QApplication::processEvents();
        EXPECT_EQ(r.windowTitle(), caso.titulo);
        const char16_t modos[] = {u'L', u'B', u'M'};
        const char* nomes[] = {"etiqueta", "balanca", "manual"};
        for (int i = 0; i < 3; ++i) {
            clica(r, modos[i]);
            // The captions are listed in the same order as modos, so one index serves the mode,
            // the caption and the picture's name, such as "recepcao-balanca-en".
            EXPECT_EQ(r.GrupoGrade->title(), caso.grades[i]);
            fotografa(
                r, QStringLiteral("recepcao-%1%2").arg(QLatin1String(nomes[i]), QLatin1String(caso.sufixo)));
        }
        // Each language starts from label mode, the one the screen opened in.
        clica(r, u'L');
    }
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
}

TEST_F(ReceptionScreenTest, ABoxOfAProductMovedByRfidIsBoundToTheTagTheAntennaRead) {
    // The antenna is started before the database is told about it, since the port written to
    // antena_rfid is taken from the running simulator.
    RfidAntennaSimulator antena{RfidAntennaSimulator::Options{}};
    QString erro;
    ASSERT_FALSE(antena.start(erro).isEmpty()) << erro.toStdString();
    QStringList identificacoes;
    // The connection is made before the screen opens, so that an identification sent during
    // opening is not missed.
    QObject::connect(&antena, &RfidAntennaSimulator::identified,
                     [&](const QString& texto) { identificacoes << texto; });
    db->exec(QStringLiteral("update norva_pcp.parametro_balanca set utiliza_rfid = 1 where estacao = 'DEMO';"
                            "update norva_pcp.antena_rfid set porta = %1 where id_antena_rfid = 1")
                 .arg(antena.port()));
    // Report item 8 of this entry is the one whose product is moved by RFID. vinculaItens()
    // confirms it before the test goes on.
    entrada(63, 4);
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(63, 8);
    ASSERT_TRUE(r.antena.vinculaItens());
    // The tag is presented only after the antenna has identified itself. Before that, the reading
    // might find nobody listening.
    ASSERT_TRUE(aguarda([&] { return !identificacoes.isEmpty(); }));
    const QString tag = QStringLiteral("E28011700000020A1B2C3D40");
    antena.read(tag);
    // UltimaTag keeps the last tag read until a box takes it, so it has to be there before the box
    // is added.
    ASSERT_TRUE(aguarda([&] { return r.antena.UltimaTag == tag; }));

    clica(r, u'M');
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    r.PanelCampos->NumEdit4->SetValue(14.2);
    r.PanelCampos->NumEdit5->SetValue(1);
    norva::guarded([&] { r.AdicionaItem(); });
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    // The comparison is made by the database and comes back as text, where "t" is PostgreSQL's
    // true: the tag points to the stock lot created for this very item.
    EXPECT_EQ(
        db->scalar(QStringLiteral("select t.id_lote_entrada = le.id_lote_entrada from norva_pcp.tag_rfid t, "
                                  "norva_pcp.lote_entrada le join norva_ven.item_lote_devolucao i "
                                  "using (id_item_lote_devolucao) where t.rfid = '%1' and "
                                  "i.id_lote_devolucao = 63")
                       .arg(tag)),
        QStringLiteral("t"));
    // Once bound, the tag is forgotten, so the next box cannot be tied to the same one.
    EXPECT_TRUE(r.antena.UltimaTag.isEmpty());
}

TEST_F(ReceptionScreenTest, ACodeFromTheKeyboardScannerIsReadAndRegistered) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ASSERT_TRUE(r.PanelCodigoBarras->isVisible());
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    // Box 00010011 of order 5001: picanha, 20.150 kg.
    r.PanelCodigoBarras->EdtCodBar->setText(QStringLiteral("0001001178912340000110020150326120101270131"));
    norva::guarded([&] { r.SaiCodBar(); });
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    // The field is emptied after the reading, or the next code would be appended to this one.
    EXPECT_TRUE(r.PanelCodigoBarras->EdtCodBar->text().isEmpty());
    EXPECT_EQ(itensNoBanco(1), QStringLiteral("20.150/L/00010011"));
    EXPECT_EQ(r.Q_ItemLoteDevolucao->recordCount(), 1);
    EXPECT_DOUBLE_EQ(r.PanelCampos->NumEdit2->GetValue(), 20.15);

    // The same box again is refused, and nothing more is written.
    r.PanelCodigoBarras->EdtCodBar->setText(QStringLiteral("0001001178912340000110020150326120101270131"));
    norva::guarded([&] { r.SaiCodBar(); });
    // The count is asserted on its own: the refusal is one message, and the rows compared next
    // must be the same as before it.
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(itensNoBanco(1), QStringLiteral("20.150/L/00010011"));

    // A GS1 label in its human-readable form: box 00010023, 20.150 kg.
    dialogs->clear();
    // The weight is in field 3103, whose last digit gives three decimals, so 020150 is 20.150 kg.
    // The SIF also comes from the code, as the 1234 at the end of field 7030.
    r.PanelCodigoBarras->EdtCodBar->setText(
        QStringLiteral("(01)07891234000019(3103)020150(11)261205(21)00010023(7030)0761234"));
    norva::guarded([&] { r.SaiCodBar(); });
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(r.Q_ItemLoteDevolucao->recordCount(), 2);
    // Two boxes of 20.150 kg each make 40.3.
    EXPECT_DOUBLE_EQ(r.PanelCampos->NumEdit2->GetValue(), 40.3);
}

TEST_F(ReceptionScreenTest, TheSerialScannerReadsAGs1LabelAndTakesNewSettingsFromItsDialog) {
    const norva::test::OwnTemporaryFolder pasta; // where the reader keeps its settings
    norva::PseudoTerminal scanner;
    // The workstation is pointed at the pseudo-terminal before the screen opens, because the port
    // is opened along with it.
    norva::test::leitorSerialNaEstacaoDemo(*db, scanner.devicePath());
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ASSERT_TRUE(r.ComPort1->connected());
    EXPECT_FALSE(r.PanelCodigoBarras->isVisible()) << "the serial scanner needs no bar-code field";

    // Box 00010021's GS1-128 label, with the group separator the scanner sends for FNC1.
    ASSERT_TRUE(scanner.write("]C1010789123400001931030203001126120517270131"
                              "10L2612\x1d"
                              "2100010021\x1d"
                              "70300761234\r\n"));
    // The bytes arrive through the event loop, so the test has to keep it running until the item
    // appears.
    EXPECT_TRUE(norva::test::processEventsUntil([&] { return r.Q_ItemLoteDevolucao->recordCount() == 1; }))
        << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(itensNoBanco(1), QStringLiteral("20.300/L/00010021"));

    // "Scanner": the reader goes on at the speed chosen, kept in its settings file.
    const QString arquivo = RetornaPastaTemporaria() + QStringLiteral("PORT_LEITOR.INI");
    // The helper that answers the settings dialog is set up before the click, since the click does
    // not return until the dialog has been closed.
    norva::test::confirmaVelocidadeAoAbrirPortaSerial(QStringLiteral("19200"));
    r.B_Scanner->click();
    // The port must be open again after the dialog, at the new speed, without the screen being
    // reopened.
    EXPECT_TRUE(r.ComPort1->connected());
    EXPECT_EQ(r.ComPort1->baudRate(), norva::ComPort::BaudRate::Br19200);
    QSettings salvo(arquivo, QSettings::IniFormat);
    EXPECT_EQ(salvo.value(QStringLiteral("ComPort1/BaudRate")).toString(), QStringLiteral("19200"));
    r.PanelCampos->Edit2->setText(QStringLiteral("1234")); // a plain box label takes the SIF typed
    // A second reading proves that the line still works after the change, which the port's
    // properties alone would not show.
    ASSERT_TRUE(scanner.write("00010002\r\n"));
    EXPECT_TRUE(norva::test::processEventsUntil([&] { return r.Q_ItemLoteDevolucao->recordCount() == 2; }))
        << dialogs->texts().join(u'|').toStdString();
}

// Typing no weight, this test follows one load from the first figures on the panel to the
// registered item, and takes a picture of the panel before and after it settles.
TEST_F(ReceptionScreenTest, TheScalePanelFollowsTheScaleAndConfirmsAStableWeight) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    clica(r, u'B');
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    // The load settles: unstable frames first, then stable ones enable the confirmation.
    balanca->pesa(12.345);
    // The gross weight is shown while the load is still moving. The simulator sends unstable
    // frames for 800 ms, so the figure comes first and the button later.
    ASSERT_TRUE(aguarda([&] { return r.PanelBalanca->lblPesoBruto->text() == QStringLiteral("12,345"); }));
    fotografa(r, QStringLiteral("recepcao-balanca-pesando"));
    ASSERT_TRUE(aguarda([&] { return r.PanelBalanca->B_Pesagem->isEnabled(); }));
    fotografa(r, QStringLiteral("recepcao-balanca-estavel"));
    // The net weight is the gross less the tare, with three decimals and the plant's decimal
    // comma.
    EXPECT_EQ(r.PanelBalanca->lblLiquido->text(),
              norva::plantLocale().toString(12.345 - r.PanelBalanca->edtTara->GetValue(), 'f', 3));
    r.PanelBalanca->B_Pesagem->click();
    // The confirmation is handled through events, so the test waits for the item and does not
    // expect it right after the click.
    ASSERT_TRUE(aguarda([&] { return r.Q_ItemLoteDevolucao->recordCount() == 1; }))
        << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("select forma_entrada from norva_ven.item_lote_devolucao "
                                        "where id_lote_devolucao = 1")),
              QStringLiteral("B"));
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
}

TEST_F(ReceptionScreenTest, TheConfirmButtonFollowsTheScaleAfterManualAndBackWithALoadAtRest) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    clica(r, u'B');
    balanca->pesa(12.345);
    ASSERT_TRUE(aguarda([&] { return r.PanelBalanca->B_Pesagem->isEnabled(); }));
    // Leaving scale mode is what makes the earlier stable weight out of date, even though the load
    // is not touched.
    clica(r, u'M');
    clica(r, u'B');
    // The load still rests on the scale: once it reads stable again the button is back.
    EXPECT_FALSE(r.PanelBalanca->B_Pesagem->isEnabled()) << "nothing read since the mode came back";
    // No new weight is sent to the simulator: the load already resting there must be enough to
    // bring the button back.
    EXPECT_TRUE(aguarda([&] { return r.PanelBalanca->B_Pesagem->isEnabled(); }));
    // The button and the weighing object must agree, because the object decides whether a
    // confirmation is accepted.
    EXPECT_EQ(r.PanelBalanca->B_Pesagem->isEnabled(), r.pesagem->confirmaHabilitado());
}

TEST_F(ReceptionScreenTest, AnotherScaleChosenDropsTheLastScalesWeightAndIsWatchedForSilence) {
    // The workstation's second scale, on a serial line that says nothing.
    norva::PseudoTerminal silenciosa;
    // The new scale is made from a copy of the first, so that its other columns keep valid values.
    // Only the identity, the default mark and the connection change: it speaks over a serial port
    // and has no network address.
    db->exec(QStringLiteral("create temp table outra as select * from norva_pcp.parametro_balanca_item "
                            "where id_parametro_balanca_item = 1;"
                            "update outra set id_parametro_balanca_item = 2, padrao = 0, comunicacao = 'S', "
                            "descricao_balanca = 'SERIAL', porta = '%1', ip = null, ip_porta = null;"
                            "insert into norva_pcp.parametro_balanca_item select * from outra")
                 .arg(silenciosa.devicePath()));
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    clica(r, u'B');
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    balanca->pesa(12.345);
    // The first scale must have a stable weight ready to confirm, so that there is something to be
    // dropped by the change.
    ASSERT_TRUE(aguarda([&] { return r.PanelBalanca->B_Pesagem->isEnabled(); }));
    // "Balança": the choice dialog, once it shows, answered with the serial scale.
    QTimer responde;
    // The choice dialog runs its own event loop inside the click on "Balança", so nothing after
    // that click would run until it closes. The timer keeps firing in that loop, looks every 20 ms
    // for the dialog and answers it.
    QObject::connect(&responde, &QTimer::timeout, &r, [&] {
        auto* escolha = r.findChild<TF_SelecionarBalanca*>();
        if (!escolha || !escolha->isVisible())
            return;
        // The timer is stopped before the choice is made, so that it cannot fire again and answer
        // twice.
        responde.stop();
        escolha->cmbBalanca->setCurrentIndex(escolha->cmbBalanca->findText(QStringLiteral("SERIAL")));
        escolha->spSelecionar->click();
    });
    responde.start(20);
    r.B_Balanca->click();
    // The check comes directly after the dialog closes, before the new scale could have sent
    // anything.
    EXPECT_FALSE(r.PanelBalanca->B_Pesagem->isEnabled());
    // F5 is the keyboard's way to confirm a weighing, so it has to respect the same rule as the
    // disabled button.
    QTest::keyClick(r.PanelCampos->Edit2, Qt::Key_F5);
    EXPECT_EQ(itensNoBanco(1), QString()) << "F5 straight after the switch weighs nothing";
    EXPECT_TRUE(aguarda([&] {
        return r.PanelBalanca->lblSituacaoBalanca->text() ==
               QStringLiteral("Balança sem comunicação! O último peso foi descartado.");
    }));
    // The silence message must not have let the old 12.345 kg through either.
    EXPECT_EQ(itensNoBanco(1), QString());
}

// One physical box is presented in many encodings and must give the same row each time, while
// malformed codes must give their exact message. The table drives both, and each case opens a new
// screen.
TEST_F(ReceptionScreenTest, TheSameGs1BoxFromEveryReaderAndCodeRegistersTheSameItem) {
    // Box 00010006 of order 5002 is no box of the report, so the item is what the code says (product
    // by GTIN, weight, production date, slaughter date 7007, SIF 7030).
    boletim1RefaturaPedido5002();
    const norva::test::OwnTemporaryFolder pasta; // where the serial reader keeps its settings
    norva::PseudoTerminal scanner;
    // How a reader sends the group separator, written "|" in the codes below.
    enum class Leitor {
        Serial,      // a serial scanner: the character 0x1D
        Ctrl,        // a keyboard-type scanner into "CodBar": Ctrl+]
        Caractere,   // the same, typing the character 0x1D
        Substituto,  // the same, typing the workstation's substitute "|"
        SerialTexto, // a serial scanner sending the substitute
    };
    // The parts are in the order of the query at the end: box number, weight, SIF, production
    // date, slaughter date and product. From the code below, 3103 with 020505 gives 20.505 and 11
    // with 261205 gives 2026-12-05.
    const QString item = QStringLiteral("00010006|20.505|1234|2026-12-05|2026-12-03|1");
    // A separator follows fields 10, 21 and 7007, whose length is not fixed. Fields 01, 3103, 11
    // and 17 have a fixed length and need none, and field 7030 ends the code.
    const char* const gs1128 = "]C1010789123400001931030205051126120517270131"
                               "10L2612|2100010006|7007261203|70300761234";
    // Here resultado is either the row or the message, so a case need not say which kind it is.
    // The one with semSubstituto sends the same characters as an accepted case, and only the
    // workstation's setting makes it fail.
    const struct {
        const char* nome;
        Leitor leitor;
        const char* codigo;
        QString resultado; // the item registered, or the message
        bool semSubstituto = false;
    } casos[] = {
        {"GS1-128 from a serial scanner", Leitor::Serial, gs1128, item},
        {"GS1-128 typed with Ctrl+]", Leitor::Ctrl, gs1128, item},
        {"GS1-128 typed with the separator character", Leitor::Caractere, gs1128, item},
        {"GS1-128 typed with the substitute", Leitor::Substituto, gs1128, item},
        {"GS1-128 with the substitute from a serial scanner", Leitor::SerialTexto, gs1128, item},
        {"GS1 DataMatrix typed with Ctrl+]", Leitor::Ctrl,
         "]d2010789123400001931030205051126120517270131"
         "10L2612|2100010006|7007261203|70300761234",
         item},
        {"a Digital Link URI typed", Leitor::Substituto,
         "https://id.gs1.org/01/07891234000019/10/L2612/21/00010006"
         "?3103=020505&11=261205&17=270131&7007=261203&7030=0761234",
         item},
        {"a Digital Link URI with a path prefix and percent-encoding, whose \"|\" is data of no field",
         Leitor::Substituto,
         "https://rastreio.norva.example/caixa/01/7891234000019/10/L%32612/21/0001%30006"
         "?3103=020505&11=261205&17=270131&7007=261203&7030=076%31234&campanha=a|b",
         item},
        {"a Digital Link URI from a plain Data Matrix on a serial scanner", Leitor::Serial,
         "]d1HTTPS://ID.GS1.ORG/01/07891234000019/10/L2612/21/00010006"
         "?3103=020505&11=261205&17=270131&7007=261203&7030=0761234",
         item},
        {"the substitute where the workstation has none", Leitor::Substituto, gs1128,
         QStringLiteral("Falta o separador de grupo (GS) após o campo (10) BATCH/LOT: "
                        "L2612|2100010006|7007261203|70300761234."),
         true},
        {"an unknown identifier", Leitor::Ctrl,
         "https://id.gs1.org/01/07891234000019/21/00010006?3103=020505&99=1",
         QStringLiteral("Identificador de aplicação GS1 desconhecido: (99).")},
        {"a bad check digit", Leitor::Ctrl, "https://id.gs1.org/01/07891234000018/21/00010006",
         QStringLiteral("Dígito verificador inválido no campo (01) GTIN: 07891234000018.")},
        {"a qualifier out of order", Leitor::Ctrl,
         "https://id.gs1.org/01/07891234000019/21/00010006/10/L2612",
         QStringLiteral("Qualificador fora de ordem no URI: (10) BATCH/LOT depois de (21) SERIAL.")},
        {"a repeated identifier", Leitor::Ctrl,
         "https://id.gs1.org/01/07891234000019/21/00010006?3103=020505&21=00010006",
         QStringLiteral("Identificador repetido no URI: (21) SERIAL.")},
        {"a qualifier in the query", Leitor::Ctrl, "https://id.gs1.org/01/07891234000019?21=00010006",
         QStringLiteral("O identificador (21) SERIAL vai no caminho do URI, não na consulta.")},
        {"a data attribute in the path", Leitor::Ctrl, "https://id.gs1.org/01/07891234000019/3103/020505",
         QStringLiteral("O identificador (3103) NET WEIGHT (kg) não qualifica a chave (01) GTIN: vai na "
                        "consulta do URI.")},
        {"no primary key", Leitor::Ctrl, "https://id.gs1.org/caixa/00010006",
         QStringLiteral("O URI não traz a chave primária (01) GTIN no caminho.")},
        {"a qualifier without its value", Leitor::Ctrl, "https://id.gs1.org/01/07891234000019/21",
         QStringLiteral("Falta o valor do campo (21) SERIAL no URI.")},
        {"a bad percent-encoding", Leitor::Ctrl, "https://id.gs1.org/01/07891234000019/21/0001%G0006",
         QStringLiteral("Codificação percentual inválida no URI: %G0.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The item of the previous case is deleted, or the same box would be refused as already
        // read. The reader type is put back as well, because a serial case changes it. With the
        // substitute set to null, "|" is ordinary data and batch field 10 runs on to the end of
        // the code.
        db->exec(QStringLiteral("delete from norva_ven.item_lote_devolucao where id_lote_devolucao = 1;"
                                "update norva_pcp.parametro_balanca set tipo_leitor = 'L', "
                                "substituto_separador_gs1 = %1 where estacao = 'DEMO'")
                     .arg(caso.semSubstituto ? QStringLiteral("null") : QStringLiteral("'|'")));
        const bool serial = caso.leitor == Leitor::Serial || caso.leitor == Leitor::SerialTexto;
        // This comes after the update above, which would otherwise turn the workstation back to
        // the keyboard-type reader.
        if (serial)
            norva::test::leitorSerialNaEstacaoDemo(*db, scanner.devicePath());
        dialogs->clear();
        TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
        // The code is cut at the "|" marks and joined again with whatever this reader sends. A
        // code without marks stays in one piece, and then the kind of separator makes no
        // difference.
        const QStringList partes = QString::fromLatin1(caso.codigo).split(u'|');
        if (serial) {
            const QChar separador = caso.leitor == Leitor::Serial ? QChar(0x1D) : QChar(u'|');
            ASSERT_TRUE(scanner.write(partes.join(separador).toLatin1() + "\r\n"));
            // A message ends the wait as well as an item does, so a refused code does not have to
            // run into the time limit.
            ASSERT_TRUE(norva::test::processEventsUntil(
                [&] { return r.Q_ItemLoteDevolucao->recordCount() == 1 || !dialogs->shown.isEmpty(); }));
        } else {
            ativa(r);
            norva::DBEdit* codBar = r.PanelCodigoBarras->EdtCodBar;
            codBar->setFocus();
            for (qsizetype i = 0; i < partes.size(); ++i) {
                // A separator is sent before each part except the first, so none is typed at the
                // start or the end of the code.
                if (i > 0 && caso.leitor == Leitor::Ctrl)
                    QTest::keyClick(codBar, Qt::Key_BracketRight, Qt::ControlModifier);
                else if (i > 0 && caso.leitor == Leitor::Caractere)
                    QTest::sendKeyEvent(QTest::Click, codBar, Qt::Key_unknown, QString(QChar(0x1D)),
                                        Qt::NoModifier);
                else if (i > 0)
                    QTest::keyClicks(codBar, QStringLiteral("|"));
                QTest::keyClicks(codBar, partes[i]);
            }
            // The scanner's Enter leaves the field.
            QTest::keyClick(codBar, Qt::Key_Return);
        }
        // The row is read only when no message appeared. A case that should be refused fails if
        // the box is registered, and one that should register fails with the text of its message.
        EXPECT_EQ(dialogs->shown.isEmpty()
                      ? db->scalar(QStringLiteral(
                            "select string_agg(concat_ws('|', numero_caixa, peso, codigo_sif, data_producao, "
                            "data_abate, sequencial_produto), E'\\n') from norva_ven.item_lote_devolucao "
                            "where id_lote_devolucao = 1"))
                      : dialogs->texts().join(u'\n'),
                  caso.resultado);
        // The screen is closed here because abre builds the new one before it releases the old.
        // Without this, two screens would be alive at once and both would want the serial line.
        recepcao.reset();
    }
}

// Text fields normally drop control characters that are typed, but here the separator is part of
// the code. Both ways a scanner may send it have to leave the character 0x1D in the text.
TEST_F(ReceptionScreenTest, TheBarCodeFieldKeepsTheGroupSeparatorTypedAsAKey) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    ativa(r);
    norva::DBEdit* codBar = r.PanelCodigoBarras->EdtCodBar;
    codBar->setFocus();
    QTest::keyClicks(codBar, QStringLiteral("]C110A"));
    // Ctrl+] is the keyboard's combination for the character 0x1D, and it must not be taken for a
    // shortcut or for a plain bracket.
    QTest::keyClick(codBar, Qt::Key_BracketRight, Qt::ControlModifier);
    QTest::keyClicks(codBar, QStringLiteral("21B"));
    QTest::sendKeyEvent(QTest::Click, codBar, Qt::Key_unknown, QString(QChar(0x1D)), Qt::NoModifier);
    QTest::keyClick(codBar, Qt::Key_BracketRight); // a "]" without Ctrl is a "]"
    EXPECT_EQ(codBar->text(), QStringLiteral("]C110A\u001D21B\u001D]"));
}

TEST_F(ReceptionScreenTest, AComponentTypedOverACompositionItemIsWhatTheScaleReceives) {
    // Report item 1 as a composition of bone-in meat whose component is product 103.
    db->exec(
        QStringLiteral("update norva_ven.produto set tipo_classificacao = 'CCO', romaneio_composicao = 1 "
                       "where sequencial_produto = 1;"
                       "insert into norva_ven.composicao (sequencial_produto, sequencial_produto_filho, "
                       "codigo_almoxarifado, "
                       "quantidade, baixa_estoque, percentual_peso) values (1, 3, 1, 1, 1, 100)"));
    // The composition is in the tables before the screen opens, so that the product entry is ready
    // to take one of its components.
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    clica(r, u'B');
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    r.PanelCampos->EdtProduto->setText(QStringLiteral("103"));
    // Leaving the product field is what makes the component current, so it has to happen before
    // the load is confirmed.
    norva::guarded([&] { r.SaiProduto(); });
    ASSERT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    balanca->pesa(12.345);
    ASSERT_TRUE(aguarda([&] { return r.PanelBalanca->B_Pesagem->isEnabled(); }));
    r.PanelBalanca->B_Pesagem->click();
    ASSERT_TRUE(aguarda([&] { return r.Q_ItemLoteDevolucao->recordCount() == 1; }))
        << dialogs->texts().join(u'|').toStdString();
    // The item carries sequence 3, the component with code 103, and not sequence 1, the composed
    // product of the report item.
    EXPECT_EQ(db->scalar(QStringLiteral("select sequencial_produto || '/' || forma_entrada from "
                                        "norva_ven.item_lote_devolucao where id_lote_devolucao = 1")),
              QStringLiteral("3/B"));
}

// A closed entry has to refuse boxes in the registration itself, because the serial scanner does
// not go through the disabled fields.
TEST_F(ReceptionScreenTest, AClosedEntryTakesNoBoxFromAnyPathAndItsDestinationsStay) {
    norva::PseudoTerminal scanner;
    norva::test::leitorSerialNaEstacaoDemo(*db, scanner.devicePath());
    // The item is added while the entry is still open, so that the grid has a row to look at in
    // the last part.
    item(1, 1);
    db->exec(QStringLiteral("update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0) where "
                            "id_lote_devolucao = 1"));
    screen->cbEncerrados->setChecked(true);
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    // The items are noted before the attempts and must be the same after them.
    const QString antes = itensNoBanco(1);
    const QString encerrada = QStringLiteral("A entrada 1 está encerrada: ela não recebe mais caixas.");

    // The serial scanner: a GS1 label that an open entry would take.
    ASSERT_TRUE(scanner.write("]C1010789123400001931030203001126120517270131"
                              "10L2612\x1d"
                              "2100010021\x1d"
                              "70300761234\r\n"));
    ASSERT_TRUE(aguarda([&] { return !dialogs->shown.isEmpty(); }));
    EXPECT_EQ(dialogs->texts(), QStringList{encerrada});

    // A typed box.
    dialogs->clear();
    ItemDigitado digitado;
    digitado.formaEntrada = u'M';
    digitado.peso = 10;
    digitado.almoxarifado = QStringLiteral("1");
    // The typed box goes straight to the registration object. This passes by the widgets, so the
    // refusal can only come from the rule beneath them.
    norva::guarded([&] { r.registro->AdicionaItem(digitado); });
    EXPECT_EQ(dialogs->texts(), QStringList{encerrada});
    EXPECT_EQ(itensNoBanco(1), antes);

    // The grid's destinations are shown, not edited.
    const QAbstractItemModel* modelo = r.GrupoGrade->cxGrid1->view()->model();
    // Without a row the indexes below would be invalid and carry no flags, and the loop would pass
    // without checking anything.
    ASSERT_GT(modelo->rowCount(), 0);
    // This includes column 9, the destination, which can be edited while an entry is open.
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        EXPECT_FALSE(modelo->flags(modelo->index(0, coluna)) & Qt::ItemIsEditable) << coluna;
}

TEST_F(ReceptionScreenTest, ACodeScannedWhileTheLastIsBeingRegisteredIsReadAfterIt) {
    norva::PseudoTerminal scanner;
    norva::test::leitorSerialNaEstacaoDemo(*db, scanner.devicePath());
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    // The next box reaches the line as the first one's success sound plays, before its reading ends.
    const std::function<void()> som = r.registro->SinalizaSucesso;
    bool enviado = false;
    r.registro->SinalizaSucesso = [&] {
        som();
        // std::exchange returns the old value, which is false only the first time. The second
        // box's own success therefore does not send a third code.
        if (!std::exchange(enviado, true))
            scanner.write("00010012\r\n");
    };
    ASSERT_TRUE(scanner.write("00010002\r\n"));
    // The result of the wait is not checked here: if a box is lost, the comparison below fails and
    // shows which one did arrive.
    aguarda([&] { return r.Q_ItemLoteDevolucao->recordCount() == 2; });
    // The order matters as much as the count: the second code must wait for the first reading to
    // finish and then be registered after it.
    EXPECT_EQ(
        db->scalar(QStringLiteral("select string_agg(numero_caixa, ' ' order by id_item_lote_devolucao) "
                                  "from norva_ven.item_lote_devolucao where id_lote_devolucao = 1")),
        QStringLiteral("00010002 00010012"))
        << dialogs->texts().join(u'|').toStdString();
}

// Warehouse 7 differs from the default of 1, so finding it in the field shows that it was taken
// from the stored item. It is copied from warehouse 1 to belong to the same company.
TEST_F(ReceptionScreenTest, ReopenedTheWarehouseOfTheItemsStaysForTheNextBoxes) {
    db->exec(QStringLiteral(
        "insert into norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo) "
        "select 7, codigo_empresa, 'CAMARA 7', ativo from norva_mat.almoxarifado where codigo_almoxarifado = "
        "1;"
        "insert into norva_ven.item_lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev_item, "
        "sequencial_produto, peso, forma_entrada, codigo_almoxarifado) values (1, 1, 1, 20, 'M', 7)"));
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    EXPECT_EQ(r.PanelCampos->edtAlmoxarifado->text(), QStringLiteral("7"));
    EXPECT_EQ(r.PanelCampos->lblAlmoxarifado->text(), QStringLiteral("CAMARA 7"));
    // The field is locked because the entry already has items, so the next boxes go to the
    // warehouse of those before them.
    EXPECT_FALSE(r.PanelCampos->edtAlmoxarifado->isEnabled());
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
}

TEST_F(ReceptionScreenTest, AFailingStepWhileOpeningIsToldAndTheOthersStillRun) {
    // A product without bar codes opens on the scale, which does not answer; the items' warehouse
    // was deactivated since they were received.
    entrada(60, 2);
    // The scale's row gets a free port where no simulator is listening, so the connection fails.
    // Warehouse 7 is created inactive, and the item that uses it takes its product from the report
    // item.
    db->exec(
        QStringLiteral(
            "update norva_pcp.parametro_balanca_item set ip_porta = %1 where id_parametro_balanca_item = 1;"
            "insert into norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo) "
            "select 7, codigo_empresa, 'CAMARA 7', 0 from norva_mat.almoxarifado where codigo_almoxarifado = "
            "1;"
            "insert into norva_ven.item_lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev_item, "
            "sequencial_produto, peso, forma_entrada, codigo_almoxarifado) "
            "select 60, 6, sequencial_produto, 5, 'B', 7 from norva_ven.boletim_ocorrencia_dev_item "
            "where id_boletim_ocorrencia_dev_item = 6")
            .arg(SimuladorBalanca::portaLivre()));
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(60, 6);
    // Two independent steps fail during one opening, so the texts are joined and searched for each
    // message without relying on their order.
    const QString ditos = dialogs->texts().join(u'|');
    EXPECT_TRUE(ditos.contains(QStringLiteral("Não foi possível abrir a porta de comunicação")))
        << ditos.toStdString();
    EXPECT_TRUE(ditos.contains(QStringLiteral("Almoxarifado não cadastrado ou inativo")))
        << ditos.toStdString();
    // Every later step ran: one panel, the destinations, the reason locked, the items' warehouse kept.
    EXPECT_EQ(r.FormaEntrada(), QChar(u'B'));
    EXPECT_TRUE(r.PanelBalanca->isVisible());
    EXPECT_FALSE(r.PanelCodigoBarras->isVisible());
    EXPECT_GT(r.PanelCampos->DBLookupComboBox1->count(), 0);
    EXPECT_FALSE(r.PanelCampos->Edit3->isEnabled());
    // The inactive warehouse is reported but not erased, unlike a wrong code typed by the
    // operator, because the items already received are stored under it.
    EXPECT_EQ(r.PanelCampos->edtAlmoxarifado->text(), QStringLiteral("7"));
    EXPECT_FALSE(r.PanelCampos->edtAlmoxarifado->isEnabled());
}

// What the screen shows of its items: every value of the grid's rows (each row's sums aside: the
// totals below are them), the current row, the footer, the totals, the destinations summary and the
// warehouse field.
static QStringList quadroDosItens(TF_DevolucaoEntradaFisicaDetalheProduto& r) {
    // Everything is copied into strings, so the result can still be compared after the screen it
    // came from has been closed.
    QStringList quadro;
    const norva::Dataset& itens = *r.Q_ItemLoteDevolucao;
    for (int linha = 0; linha < itens.recordCount(); ++linha) {
        QStringList valores;
        // The values are taken as displayed and with the name of their field, so a difference in
        // formatting counts and a failure shows which column it is in.
        for (int c = 0; c < itens.fieldCount(); ++c)
            if (!itens.fieldName(c).startsWith(QStringLiteral("TOTAL_")))
                valores.append(itens.fieldName(c) + u'=' + itens.displayText(linha, c));
        quadro.append(valores.join(u'|'));
    }
    // The current row is included, because registering a box and opening the screen must both
    // leave the grid on the same item.
    quadro.append(QStringLiteral("current %1").arg(itens.recNo()));
    for (int c = 0; c < r.DS_ItemLoteDevolucao->columnCount(); ++c)
        quadro.append(QStringLiteral("footer %1").arg(r.GrupoGrade->cxGrid1->footerText(c)));
    quadro.append(QStringLiteral("totals %1 %2")
                      .arg(r.PanelCampos->NumEdit2->GetValue())
                      .arg(r.PanelCampos->NumEdit3->GetValue()));
    for (const LinhaResumoDestino& destino : r.resumoDestinos->linhas())
        quadro.append(QStringLiteral("summary %1 %2 %3")
                          .arg(destino.idDestino)
                          .arg(destino.descricao)
                          .arg(destino.peso()));
    // The last figure is the field's enabled state, so a warehouse that is right but not locked
    // would also be noticed.
    quadro.append(QStringLiteral("warehouse %1 %2 %3")
                      .arg(r.PanelCampos->edtAlmoxarifado->text(), r.PanelCampos->lblAlmoxarifado->text())
                      .arg(r.PanelCampos->edtAlmoxarifado->isEnabled()));
    return quadro;
}

// While boxes are registered the screen keeps its rows, totals and summary up to date. The test
// compares that state with the one a newly opened screen reads from the database.
TEST_F(ReceptionScreenTest, AfterThreeBoxesTheGridTotalsAndSummaryAreWhatReadingThemAgainShows) {
    TF_DevolucaoEntradaFisicaDetalheProduto& r = abre(1, 1);
    r.PanelCampos->Edit2->setText(QStringLiteral("1234"));
    // Boxes 00010011 and 00010012 of order 5001, then box 00010023 to the last destination.
    const int ultimoDestino = r.PanelCampos->DBLookupComboBox1->count() - 1;
    // The first two boxes share a destination and the third goes to another one, so the summary
    // has both a sum of several boxes and a line of its own.
    for (const auto& [codigo, destino] :
         {std::pair{"0001001178912340000110020150326120101270131", 0},
          std::pair{"0001001278912340000110019900326120101270131", 0},
          std::pair{"(01)07891234000019(3103)020150(11)261205(21)00010023(7030)0761234", ultimoDestino}}) {
        // The destination is chosen before the code is read, since the box is registered within
        // SaiCodBar with the one selected at that moment.
        r.PanelCampos->DBLookupComboBox1->setCurrentIndex(destino);
        r.PanelCodigoBarras->EdtCodBar->setText(QString::fromLatin1(codigo));
        norva::guarded([&] { r.SaiCodBar(); });
    }
    ASSERT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
    ASSERT_EQ(r.Q_ItemLoteDevolucao->recordCount(), 3);
    // Three boxes but two lines: the boxes of the first destination have to be added to one line.
    ASSERT_EQ(r.resumoDestinos->linhas().size(), 2);
    // The grid opened empty: its rows' numbers are shown all the same.
    QApplication::processEvents();
    const QHeaderView& numeros = *r.GrupoGrade->cxGrid1->view()->verticalHeader();
    // The header must have grown with the rows: it needs at least the width of the "3" that
    // numbers the last one.
    EXPECT_GE(numeros.width(), numeros.fontMetrics().horizontalAdvance(QStringLiteral("3")));
    const QStringList registrados = quadroDosItens(r);
    // From here on r refers to a destroyed screen, so only the strings in registrados may be used.
    recepcao.reset();
    EXPECT_EQ(registrados, quadroDosItens(abre(1, 1)));
}
