// The printer graphics upload dialogs wired to their rules: the package choice opened from a label
// screen, its selection buttons, and the sending dialog it opens.
#include "LabelFixture.h"
#include "PrinterSimulator.h"
#include "ScopedCurrentFolder.h"
#include "ScreenFixture.h"
#include "labels/ArquivoPortaImpressao.h"
#include "labels/screens/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/screens/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/screens/TF_PortaImpressao.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using norva::test::PrinterSimulator;
using norva::test::ScopedCurrentFolder;

namespace {

// The window of type T that is up now.
template <typename T> T* Janela() {
    // Hidden windows of the same type can still be in the list, so visibility is checked as well
    // as the type. Returns null when none is up, which the tests also use to prove that a dialog
    // has closed or never opened.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* janela = qobject_cast<T*>(w); janela && janela->isVisible())
            return janela;
    return nullptr;
}

// Runs `passo` on the window of type T as soon as it is up (its modal loop running), and closes the
// window when the step left it open, also when the step failed.
template <typename T>
void Depois(std::function<void(T&)> passo, int tentativas = 500) {
    // Call this before the action that opens the window, because that action blocks in the modal
    // loop and the timer fires inside it. While the window is missing, the step is queued again
    // with one try less: 500 retries at 10 ms each wait about 5 seconds before the test fails.
    QTimer::singleShot(10, qApp, [passo = std::move(passo), tentativas]() mutable {
        T* janela = Janela<T>();
        if (!janela) {
            if (tentativas > 0)
                Depois<T>(std::move(passo), tentativas - 1);
            else
                ADD_FAILURE() << "the window did not open";
            return;
        }
        // The step may close the window but must not destroy it, as the pointer is used again
        // afterwards. A failed ASSERT in the step returns only from the step, so the close below
        // still runs and ends the modal loop the test is blocked in.
        passo(*janela);
        if (janela->isVisible())
            janela->close();
    });
}

// Reads the model and not the view, so rows scrolled out of sight are included. Values come as
// text in row order, which lets a test compare a whole column at once.
QStringList Coluna(const QTableView* grade, int coluna, int papel = Qt::DisplayRole) {
    QStringList valores;
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
        valores.append(grade->model()->index(linha, coluna).data(papel).toString());
    return valores;
}

// The check boxes are in column 0. Just Qt::Checked counts as "x", so four packages with the first
// ticked read as x, -, -, -.
QStringList Marcas(const QTableView* grade) {
    QStringList marcas;
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
        marcas.append(grade->model()->index(linha, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked
                          ? QStringLiteral("x")
                          : QStringLiteral("-"));
    return marcas;
}

class ImpressaoEtiquetaInternaGRFTest : public norva::test::LabelFixture {
protected:
    // The shared screens are created after the base fixture is ready and released before it is
    // torn down. The optional is what lets them live for just that span.
    void SetUp() override {
        LabelFixture::SetUp();
        telas.emplace();
    }
    void TearDown() override {
        telas.reset();
        LabelFixture::TearDown();
    }
    // Counts the rows stored under one key, which shows whether a list of layouts was kept or
    // forgotten. COUNT returns a row even when nothing matches, so an unused key gives 0.
    int linhasChave(int chave) {
        norva::Query q;
        q.setSql(QStringLiteral("SELECT COUNT(*) N FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"));
        q.setParam(QStringLiteral("CHAVE"), chave);
        q.open();
        return int(q.asInteger(QStringLiteral("N")));
    }
    std::optional<norva::test::SharedScreens> telas;
};

TEST_F(ImpressaoEtiquetaInternaGRFTest, CarregarGrfShowsThePackagesOfTheScreensLayoutsChosen) {
    GravaClausulaIn(kChaveLayoutsGrf, 4.0); // an earlier opening's list is forgotten
    bool viu = false;
    // Queued before CarregaGRF, which does not return until the dialog closes. Without viu, a step
    // that never ran would leave its checks silently undone.
    Depois<TF_ImpressaoEtiquetaInternaGRF>([&](TF_ImpressaoEtiquetaInternaGRF& janela) {
        TF_ImpressaoEtiquetaInternaGRF* f = &janela;
        viu = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Selecionar Pacotes GRF"));
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->PageControl1->tabText(1), QStringLiteral("Layouts Utilizados"));
        // Every package is listed, but for layouts 1 and 3 just package 1 starts ticked. The
        // second tab names those two layouts; the layout 4 stored above must not appear.
        EXPECT_EQ(Coluna(f->GridPacotes, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                          QStringLiteral("3"), QStringLiteral("4")}));
        EXPECT_EQ(Marcas(f->GridPacotes), (QStringList{QStringLiteral("x"), QStringLiteral("-"),
                                                       QStringLiteral("-"), QStringLiteral("-")}));
        EXPECT_EQ(Coluna(f->GridLayouts, 1),
                  (QStringList{QStringLiteral("ETIQUETA CAIXA DEVOLUÇÃO (ZPL)"),
                               QStringLiteral("ETIQUETA PALLET HOMOGÊNEO (ZPL)")}));
        EXPECT_EQ(f->GridPacotes->model()->headerData(2, Qt::Horizontal).toString(),
                  QStringLiteral("Descrição Pacote"));
        // "&Arquivos", "&Porta", "&Sair" from the left.
        EXPECT_EQ(f->btnConfirmar->text(), QStringLiteral("&Arquivos"));
        EXPECT_LT(f->btnConfirmar->x(), f->btnPorta->x());
        EXPECT_LT(f->btnPorta->x(), f->B_Sair->x());
        EXPECT_TRUE(f->btnConfirmar->isEnabled());

        // Inverting turns x, -, -, - into -, x, x, x, so both directions of the change are
        // covered.
        f->btnInverterSelecao->click();
        EXPECT_EQ(Marcas(f->GridPacotes), (QStringList{QStringLiteral("-"), QStringLiteral("x"),
                                                       QStringLiteral("x"), QStringLiteral("x")}));
        f->btnDesmarcarTodos->click();
        EXPECT_EQ(Marcas(f->GridPacotes), (QStringList{QStringLiteral("-"), QStringLiteral("-"),
                                                       QStringLiteral("-"), QStringLiteral("-")}));
        // A click on a check box changes that package at once.
        f->GridPacotes->model()->setData(f->GridPacotes->model()->index(2, 0), Qt::Checked,
                                         Qt::CheckStateRole);
        // Row 2 of the grid is index 2 of the package list, so the tick has reached the data
        // behind the grid and not just the view.
        EXPECT_TRUE(f->Pacotes.pacotes.at(2).selecionado);
        f->btnSelecionarTodos->click();
        EXPECT_EQ(Marcas(f->GridPacotes), (QStringList{QStringLiteral("x"), QStringLiteral("x"),
                                                       QStringLiteral("x"), QStringLiteral("x")}));
        f->B_Sair->click();
    });
    CarregaGRF({1, 3});
    EXPECT_TRUE(viu);
    EXPECT_EQ(Janela<TF_ImpressaoEtiquetaInternaGRF>(), nullptr);
    EXPECT_EQ(linhasChave(kChaveLayoutsGrf), 0); // "&Sair" forgets the layouts
}

// Closing the window is not the same as pressing B_Sair: the rows of layouts 1 and 3 stay, one for
// each layout.
TEST_F(ImpressaoEtiquetaInternaGRFTest, TheCloseBoxLeavesTheLayoutsListed) {
    Depois<TF_ImpressaoEtiquetaInternaGRF>([](TF_ImpressaoEtiquetaInternaGRF& f) { f.close(); });
    CarregaGRF({1, 3});
    EXPECT_EQ(linhasChave(kChaveLayoutsGrf), 2);
}

TEST_F(ImpressaoEtiquetaInternaGRFTest, WithoutPackagesTheFilesCannotBeOpened) {
    // Deleted before the dialog is built, so it finds no packages when it loads.
    exec(QStringLiteral("delete from norva_pcp.pacote_grf"));
    TF_ImpressaoEtiquetaInternaGRF f;
    f.show();
    EXPECT_FALSE(f.btnConfirmar->isEnabled());
    EXPECT_EQ(f.GridPacotes->model()->rowCount(), 0);
}

// Follows the whole path: the port dialog writes PORT.INI in the current folder, and the sending
// dialog then takes its port from there. The fresh folder ensures that no earlier port is found.
TEST_F(ImpressaoEtiquetaInternaGRFTest, PortaOpensThePortChoiceAndArquivosSendsToThatPort) {
    ScopedCurrentFolder pasta;
    PrinterSimulator impressora;
    // The key is cleared first so that layout 4 is the only one listed, which leaves a single file
    // to send.
    LimpaClausulaIn(kChaveLayoutsGrf);
    GravaClausulaIn(kChaveLayoutsGrf, 4.0); // the SIF seal
    TF_ImpressaoEtiquetaInternaGRF f;
    f.show();

    Depois<TF_PortaImpressao>([&](TF_PortaImpressao& porta) {
        // The simulator's address is typed as the port name, so the file goes to the simulator and
        // can be counted there.
        porta.ComboBox1->setEditText(impressora.address());
        porta.b_OK->click();
    });
    f.btnPorta->click();
    // Stops here if the port was not stored, since the sending steps below depend on it.
    ASSERT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("PORT.INI"))));

    bool enviou = false;
    Depois<TF_ImpressaoEtiquetaInternaGRF_Enviar>([&](TF_ImpressaoEtiquetaInternaGRF_Enviar& janela) {
        TF_ImpressaoEtiquetaInternaGRF_Enviar* envio = &janela;
        EXPECT_EQ(envio->windowTitle(), QStringLiteral("Selecionar Arquivos"));
        EXPECT_EQ(envio->sPorta, impressora.address());
        // Column 1 holds the file name, column 3 its description and column 4 the outcome of
        // sending. The file comes already ticked, though the test selected nothing.
        EXPECT_EQ(Coluna(envio->GridArquivos, 1), QStringList{QStringLiteral("SIF.GRF")});
        EXPECT_EQ(Coluna(envio->GridArquivos, 3), QStringList{QStringLiteral("SELO SIF")});
        EXPECT_EQ(Marcas(envio->GridArquivos), QStringList{QStringLiteral("x")});
        envio->btnEnviar->click();
        EXPECT_EQ(Coluna(envio->GridArquivos, 4), QStringList{QStringLiteral("Enviado com sucesso!")});
        // A file that was sent loses its tick. That is why the second press finds nothing
        // selected: it empties the memo, gives the message asking for a file and sends nothing
        // more.
        EXPECT_EQ(Marcas(envio->GridArquivos), QStringList{QStringLiteral("-")});
        EXPECT_EQ(envio->Memo1->toPlainText(), QStringLiteral("SUCESSO: Arquivo SIF.GRF OK!"));
        // Pressing it again with nothing left to send.
        envio->btnEnviar->click();
        EXPECT_TRUE(envio->Memo1->toPlainText().isEmpty());
        enviou = true;
        envio->B_Sair->click();
    });
    f.btnConfirmar->click();
    EXPECT_TRUE(enviou);
    // One job at the printer and one row in arquivos_grf_impressao, although the button was
    // pressed twice. The two messages are compared in the order they were shown.
    EXPECT_EQ(impressora.receivedJobs().size(), 1);
    EXPECT_EQ(dialogs->texts(),
              (QStringList{QStringLiteral("Procedimento de Envio concluído!"),
                           QStringLiteral("É Necessário selecionar ao menos um arquivo!")}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from norva_pcp.arquivos_grf_impressao")),
              QStringLiteral("1"));
}

TEST_F(ImpressaoEtiquetaInternaGRFTest, ArquivosWithoutAPortStaysOnThePackages) {
    // The new folder has no PORT.INI, so no port is stored.
    ScopedCurrentFolder pasta;
    TF_ImpressaoEtiquetaInternaGRF f;
    f.show();
    // All packages are ticked first, so the missing port is the only reason left to refuse.
    f.btnSelecionarTodos->click();
    f.btnConfirmar->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("A porta de impressão não foi selecionada!")});
    EXPECT_EQ(Janela<TF_ImpressaoEtiquetaInternaGRF_Enviar>(), nullptr);
    EXPECT_TRUE(f.isVisible());
}

// Pictures of both dialogs for the documentation, taken when NORVA_SCREENSHOTS names a folder.
TEST_F(ImpressaoEtiquetaInternaGRFTest, DocumentationScreenshots) {
    const QString destino = qEnvironmentVariable("NORVA_SCREENSHOTS");
    // An unset variable and an empty one both skip the test, so ordinary runs write no pictures.
    if (destino.isEmpty())
        GTEST_SKIP() << "NORVA_SCREENSHOTS names the folder for the pictures";
    ScopedCurrentFolder pasta;
    PrinterSimulator impressora;
    // Stores the port directly, without the port dialog, because the sending dialog is not reached
    // without one.
    ArquivoPortaImpressao::grava(impressora.address());
    LimpaClausulaIn(kChaveLayoutsGrf);
    GravaClausulaIn(kChaveLayoutsGrf, 1.0);
    GravaClausulaIn(kChaveLayoutsGrf, 3.0);
    TF_ImpressaoEtiquetaInternaGRF f;
    f.show();
    // Rows 1 and 2 are packages 2 and 3. They join package 1, which layouts 1 and 3 tick by
    // themselves, so the picture shows several selected packages.
    for (const int linha : {1, 2})
        f.GridPacotes->model()->setData(f.GridPacotes->model()->index(linha, 0), Qt::Checked,
                                        Qt::CheckStateRole);
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    ASSERT_TRUE(f.grab().save(QDir(destino).filePath(QStringLiteral("carregar-grf-pacotes.png"))));

    // The step leaves the sending dialog open, so Depois closes it and the click at the end of the
    // test can return. The file is deleted once that dialog is already up, so its list was made
    // while the file still existed.
    Depois<TF_ImpressaoEtiquetaInternaGRF_Enviar>([&](TF_ImpressaoEtiquetaInternaGRF_Enviar& envio) {
        // One file gone from the server meanwhile, to show a failure beside the successes.
        exec(QStringLiteral("delete from norva_pcp.arquivos_grf where id_arquivos_grf = 4"));
        envio.btnEnviar->click();
        QApplication::processEvents();
        EXPECT_TRUE(envio.grab().save(QDir(destino).filePath(QStringLiteral("carregar-grf-envio.png"))));
    });
    f.btnConfirmar->click();
}

} // namespace
