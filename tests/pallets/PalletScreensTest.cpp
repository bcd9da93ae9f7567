// The pallet screens on the demo plant, driven as an operator drives them: the palletizing frame, the
// addressing screen with labels typed into its bar-code field and the lookup. With NORVA_SCREENSHOTS
// set to a folder the screens are also saved there as pictures.
#include "DeviceTestSupport.h"
#include "ScreenFixture.h"
#include "devices/RotinasTexto.h"
#include "framework/numedit/TNumEdit.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/screens/TF_ImpressaoEtiquetasMensagem.h"
#include "pallets/screens/TF_ConsultaPallet.h"
#include "pallets/screens/TF_EnderecamentoPallet.h"
#include "pallets/screens/TF_FramePaletizar.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/PseudoTerminal.h"
#include "platform/widgets/DBGrid.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <chrono>

using norva::test::ScreenFixture;

namespace {

// The tests work through the widgets: they click, press keys and feed codes, then compare what the
// screens show with what the database holds.
class PalletScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        // Set before the base set-up so that it is in place for everything started there. The
        // variable belongs to the whole process, so TearDown removes it to keep it from reaching
        // other tests.
        qputenv("ClientName", "DEMO");
        ScreenFixture::SetUp();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        qunsetenv("ClientName");
    }

    static QStringList titulos(const norva::DBGrid& grade) {
        QStringList t;
        const auto* modelo = grade.view()->model();
        for (int c = 0; c < modelo->columnCount(); ++c)
            t.append(modelo->headerData(c, Qt::Horizontal).toString());
        return t;
    }
    // Does nothing unless the folder is set, so an ordinary run writes no pictures.
    static void fotografa(QWidget& tela, const QString& nome) {
        const QString pasta = qEnvironmentVariable("NORVA_SCREENSHOTS");
        if (!pasta.isEmpty())
            tela.grab().save(QDir(pasta).filePath(nome));
    }
    // Types a code into the bar-code field and leaves it; the operator message that comes up gets
    // its texts recorded and is answered with OK.
    void le(TF_EnderecamentoPallet& tela, const QString& codigo) {
        // Armed before the code is read because a modal message would block this function. The
        // timer fires in the message's own event loop; if no message comes up, it fires in
        // processEvents below and finds nothing to answer.
        QTimer::singleShot(0, [this] { respondeMensagem(); });
        tela.EdtCodBar->setFocus();
        tela.EdtCodBar->setText(codigo);
        // setText does not emit editingFinished, which normally comes from Enter or from leaving
        // the field, so it is emitted by hand.
        emit tela.EdtCodBar->editingFinished();
        QApplication::processEvents();
    }
    void respondeMensagem() {
        // The cast gives null when no window is modal or when it is another kind, and then nothing
        // is recorded or clicked.
        if (auto* janela = qobject_cast<TF_ImpressaoEtiquetasMensagem*>(QApplication::activeModalWidget())) {
            mensagens.append(janela->Label1->text() + QStringLiteral("|") + janela->Panel1->text());
            janela->SpeedButton1->click();
        }
    }
    // A pallet without an address gives "-", which keeps it apart from a pallet that is not found.
    QString onde(int pallet) const {
        return db->scalar(QStringLiteral("select coalesce(id_endereco_almoxarifado::text, '-') from "
                                         "norva_pcp.pallet where id_pallet = %1")
                              .arg(pallet));
    }

    // Collects over the whole test, so comparing the full list also proves that the other readings
    // raised no message.
    QStringList mensagens;
};

TEST_F(PalletScreensTest, TheFrameListsThePalletsOfTheEntryWithTheirPlaces) {
    db->exec(QStringLiteral(
        "insert into norva_pcp.pallet (sequencial_produto, situacao, origem, id_lote_devolucao) "
        "values (1, 'I', 'R', 1)"));
    db->exec(QStringLiteral("insert into norva_pcp.lote_entrada (sequencial_produto, peso, id_pallet) "
                            "select 1, 20, max(id_pallet) from norva_pcp.pallet"));
    QWidget janela;
    // The parent window owns the frame and deletes it, so it must not be deleted here.
    auto* frame = new TF_FramePaletizar(&janela);
    janela.resize(640, 260);
    frame->resize(640, 260);
    frame->paletizacao.PrepararFrame(1, 1, 0, 1, 1, QStringLiteral("R"));
    frame->paletizacao.AtualizaGridPallet(1, 0, 1, 1);
    janela.show();
    EXPECT_EQ(frame->GroupBox1->title(), QStringLiteral("Paletização"));
    EXPECT_EQ(titulos(*frame->cxGrid1), (QStringList{QStringLiteral("Pallet"), QStringLiteral("Cap."),
                                                     QStringLiteral("Qntd"), QStringLiteral("Restante"),
                                                     QStringLiteral("Câmara"), QStringLiteral("Endereço")}));
    const auto* modelo = frame->cxGrid1->view()->model();
    // The rows are the new open pallet and the demo's closed pallet 9010, with the open one first.
    ASSERT_EQ(modelo->rowCount(), 2);
    // Capacity 4 less the single box inserted leaves 3.
    EXPECT_EQ(modelo->index(0, 3).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(modelo->index(1, 0).data().toString(), QStringLiteral("9010"));
    EXPECT_EQ(modelo->index(1, 4).data().toString(), QStringLiteral("CÂMARA 01 - RESFRIADOS"));
    EXPECT_TRUE(frame->btnEncerrarPallet->isEnabled());
    EXPECT_TRUE(frame->btnEnderecarPallet->isEnabled());
    EXPECT_FALSE(frame->btnEtiquetaPallet->isEnabled());
    fotografa(janela, QStringLiteral("paletizacao-frame.png"));

    // The label button on an open pallet only tells the operator.
    frame->btnEtiquetaPallet->setEnabled(true);
    frame->btnEtiquetaPallet->click();
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral(
                  "Atenção! Somente é possível realizar a Impressão de Pallets Completos/Encerrados.")});
}

TEST_F(PalletScreensTest, TheFrameButtonsCloseAPalletAndOpenTheAddressingScreen) {
    db->exec(QStringLiteral(
        "insert into norva_pcp.pallet (sequencial_produto, situacao, origem, id_lote_devolucao) "
        "values (1, 'I', 'R', 1)"));
    db->exec(QStringLiteral("insert into norva_pcp.lote_entrada (sequencial_produto, peso, id_pallet) "
                            "select 1, 20, max(id_pallet) from norva_pcp.pallet"));
    TF_FramePaletizar frame;
    frame.paletizacao.PrepararFrame(1, 1, 0, 1, 1, QStringLiteral("R"));
    frame.paletizacao.AtualizaGridPallet(1, 0, 1, 1);
    // The label is still generated, but its output is thrown away.
    frame.paletizacao.porta_impressora = QStringLiteral("/dev/null");
    frame.show();
    int encerrados = 0;
    QObject::connect(&frame, &TF_FramePaletizar::palletEncerrado, [&] { ++encerrados; });
    dialogs->answers.enqueue(norva::Dialogs::Yes);
    frame.btnEncerrarPallet->click();
    EXPECT_EQ(encerrados, 1);
    EXPECT_EQ(db->scalar(QStringLiteral("select situacao from norva_pcp.pallet where id_pallet = "
                                        "(select max(id_pallet) from norva_pcp.pallet)")),
              QStringLiteral("C"));
    // Waits for the label started by the closing, so that it is not still being generated when the
    // test goes on.
    EXPECT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(std::chrono::seconds(60)));

    QString aberta;
    // Opening the addressing screen keeps click() from returning until the screen is closed, so a
    // repeating timer has to act from inside that event loop. It looks every 10 ms until the
    // screen is visible, notes the title and closes it.
    QTimer operador;
    QObject::connect(&operador, &QTimer::timeout, [&] {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (auto* tela = qobject_cast<TF_EnderecamentoPallet*>(janela); tela && tela->isVisible()) {
                aberta = tela->windowTitle();
                tela->close();
            }
    });
    operador.start(10);
    frame.btnEnderecarPallet->click();
    EXPECT_EQ(aberta, QStringLiteral("Endereçamento Pallets"));
}

TEST_F(PalletScreensTest, AddressingByReadingLabelsAndReleasing) {
    TF_EnderecamentoPallet tela;
    tela.show();
    QApplication::processEvents();
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Endereçamento Pallets"));
    EXPECT_TRUE(tela.PanelCamara->isVisible());
    EXPECT_FALSE(tela.B_Configurar->isVisible()) << "a keyboard reader has no port settings";

    // The first letter tells what was read: C a chamber, E an address, P a pallet. Chamber and
    // address come first because the pallet goes to the place then selected.
    le(tela, QStringLiteral("C1"));
    le(tela, QStringLiteral("E4"));
    EXPECT_EQ(tela.nEdtCamara->GetValue(), 1);
    EXPECT_EQ(tela.lblCamara->text(), QStringLiteral("CÂMARA 01 - RESFRIADOS"));
    // The label carries the address id and the field shows the address number: E4 is id 4, shown
    // as 104, while the pallet row below stores 4.
    EXPECT_EQ(tela.nEdtEndereco->GetValue(), 104);
    le(tela, QStringLiteral("P9013"));
    fotografa(tela, QStringLiteral("enderecamento-pallets.png"));
    // The P is accepted and the rest, 12A, fails as a number. The reading changes nothing, so the
    // list keeps the single row of pallet 9013.
    le(tela, QStringLiteral("P12A"));
    EXPECT_EQ(mensagens,
              QStringList{QStringLiteral(
                  "Etiqueta fora do Padrão de Pallet!\rO N° do Pallet lido \"12A\" deve ser numérico!|")});
    EXPECT_EQ(onde(9013), QStringLiteral("4"));
    ASSERT_EQ(tela.cxGrid1->view()->model()->rowCount(), 1);
    EXPECT_EQ(tela.cxGrid1->view()->model()->index(0, 5).data().toString(),
              QStringLiteral("104 - C01 ÁREA DE PISO (SEM LIMITE)"));

    // F7 switches to release, where no address is needed and its panel is hidden. The same label
    // that placed the pallet now clears its address.
    QTest::keyClick(&tela, Qt::Key_F7);
    EXPECT_TRUE(tela.rbSaida->isChecked());
    EXPECT_FALSE(tela.PanelEndereco->isVisible());
    le(tela, QStringLiteral("P9013"));
    EXPECT_EQ(onde(9013), QStringLiteral("-"));
}

TEST_F(PalletScreensTest, TheSerialReaderReadsLabelsAndF8ChangesItsSettings) {
    // Declared first so that it is destroyed last, after the screen and its port. A folder of its
    // own keeps saved settings from passing between tests.
    const norva::test::OwnTemporaryFolder pasta; // where the reader keeps its settings
    norva::PseudoTerminal leitor;
    // The station must have its serial reader before the screen is built, as the port is expected
    // to be open once the screen is shown.
    norva::test::leitorSerialNaEstacaoDemo(*db, leitor.devicePath());
    TF_EnderecamentoPallet tela;
    tela.show();
    QApplication::processEvents();
    ASSERT_TRUE(tela.ComPort3->connected());
    EXPECT_TRUE(tela.B_Configurar->isVisible());
    EXPECT_FALSE(tela.PanelCodBar->isEnabled());
    ASSERT_TRUE(leitor.write("C1\r\n"));
    // The bytes come in through the event loop, so the test has to keep it running until the field
    // changes.
    EXPECT_TRUE(norva::test::processEventsUntil([&] { return tela.nEdtCamara->GetValue() == 1; }));

    // Prepared before F8 is pressed, because the settings dialog opens inside the key press.
    norva::test::confirmaVelocidadeAoAbrirPortaSerial(QStringLiteral("19200"));
    QWidget* foco = QApplication::focusWidget();
    // Sends the key to the focused widget, as a real keyboard would, but only if it belongs to
    // this screen; otherwise the screen itself gets it.
    QTest::keyClick(foco && foco->window() == &tela ? foco : &tela, Qt::Key_F8);
    ASSERT_TRUE(tela.ComPort3->connected());
    EXPECT_EQ(tela.ComPort3->baudRate(), norva::ComPort::BaudRate::Br19200);
    QSettings salvo(RetornaPastaTemporaria() + QStringLiteral("PORT.INI"), QSettings::IniFormat);
    EXPECT_EQ(salvo.value(QStringLiteral("ComPort3/BaudRate")).toString(), QStringLiteral("19200"));
    // Reading again shows that the reopened port still delivers codes. A pseudo terminal passes
    // data at any set speed, so the change to 19200 cannot garble it.
    ASSERT_TRUE(leitor.write("E4\r\n"));
    EXPECT_TRUE(norva::test::processEventsUntil([&] { return tela.nEdtEndereco->GetValue() == 104; }));
}

TEST_F(PalletScreensTest, TheLookupListsTheAddressesOfAProduct) {
    TF_ConsultaPallet tela;
    // This is the product code, 101, and not its sequence number, 1; the name checked below is
    // found from it.
    tela.NumEdit2->SetValue(101);
    tela.show();
    QApplication::processEvents();
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Consulta Pallet"));
    EXPECT_EQ(tela.Label3->text(), QStringLiteral("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(titulos(*tela.DBGrid1), QStringList{QStringLiteral("ENDEREÇO")});
    EXPECT_EQ(tela.DBGrid1->view()->model()->rowCount(), 2);
    fotografa(tela, QStringLiteral("consulta-pallet.png"));
}

} // namespace
