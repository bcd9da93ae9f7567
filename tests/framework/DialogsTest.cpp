/*
 * Exercises the error form, the accounting inconsistency window and the standard message box
 * against a database session. Some tests keep the scripted message boxes and read the texts they
 * recorded, while others put real windows on screen and operate them. A call that shows a window
 * returns only after the window closes, so the code that drives the window is queued on the event
 * loop before that call and has to close the window itself. What the driver saw is kept in locals
 * of the test and checked once the call has returned.
 */
#include "ScreenFixture.h"
#include "SilentWav.h"
#include "framework/dialogs/TF_Erro.h"
#include "framework/dialogs/TF_MensagemPadrao.h"
#include "framework/dialogs/TF_ProcessarContabilizacaoInconsistencia.h"
#include "framework/search/TF_PesquisaGlobal.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "framework/search/TF_PesquisaGlobal5Report.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"
#include "platform/widgets/QtDialogs.h"
#include "session/DataModuleLibrary.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Visibility is tested as well as type because a form such as F_Erro still exists after it closes,
// and a hidden one must not be taken for an open one. Returns null when no T is on screen.
template <typename T> T* janelaVisivel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* janela = qobject_cast<T*>(w); janela && janela->isVisible())
            return janela;
    return nullptr;
}

// The zero timer fires once, on the next turn of the event loop, which may be the loop of a window
// opened by the following statement. Queue it before opening the window, and keep the locals it
// refers to alive until it has run.
void quandoAberto(std::function<void()> driver) {
    QTimer::singleShot(0, qApp, [driver = std::move(driver)] { driver(); });
}

// Runs `driver` on the first turn of the event loop that finds a T on screen (creating a form may
// run pending events before the form shows).
template <typename T> void quandoVisivel(std::function<void(T*)> driver, int voltas = 10000) {
    // Each miss queues a fresh timer with one turn less, so the default of 10000 allows 10001
    // looks before the failure is recorded. The driver runs at most once; a test that expects
    // several windows has to queue one driver for each.
    QTimer::singleShot(0, qApp, [driver = std::move(driver), voltas] {
        if (T* janela = janelaVisivel<T>())
            driver(janela);
        else if (voltas > 0)
            quandoVisivel<T>(driver, voltas - 1);
        else
            ADD_FAILURE() << "no window appeared";
    });
}

// Shows forms on screen instead of handing their texts to the scripted message boxes.
class FormsOnScreen {
public:
    // The member m_screen is built before the constructor body runs and destroyed after the
    // destructor body, so the installed pointer refers to a live object for as long as this guard
    // exists. The scripted instance comes back at the end of the scope, even when an ASSERT leaves
    // the test early.
    explicit FormsOnScreen(norva::Dialogs* scripted) : m_scripted(scripted) {
        norva::Dialogs::setInstance(&m_screen);
    }
    ~FormsOnScreen() { norva::Dialogs::setInstance(m_scripted); }

private:
    norva::Dialogs* m_scripted;
    norva::QtDialogs m_screen;
};

// A server error and the text the operator should get for it: the constraint name pk_lote is
// carried over, and the detail "(id)=(7)" turns into "id = 7".
const QString kTecnica = QStringLiteral("ERROR:  duplicate key value violates unique constraint "
                                        "\"pk_lote\"\nDETAIL:  Key (id)=(7) already exists.");
const QString kUsuario = QStringLiteral(
    "Registro já cadastrado! Já existe um registro com estes dados (pk_lote). Valor repetido: id = 7.");

class DialogsTest : public norva::test::ScreenFixture {
protected:
    // Records an inconsistency on the shared session, as the server's accounting does.
    void registraInconsistencia(const QString& documento, const QString& descricao) {
        norva::Query q;
        q.setSql(
            QStringLiteral("select pkg_inconsistencia_contabil.registrar(1, localtimestamp(0), 'CH', 'NF', "
                           ":documento, :descricao)"));
        q.setParam(QStringLiteral("documento"), documento);
        q.setParam(QStringLiteral("descricao"), descricao);
        q.execSql();
    }
    // The count comes back as text, which is why the tests compare it with "0" and not with a
    // number.
    QString linhasDaSessao() const {
        return db->scalar(
            QStringLiteral("select count(*) from norva_fis.inconsistencia_contabilizacao_dados"));
    }
};

} // namespace

TEST_F(DialogsTest, AnUnhandledErrorShowsTheServersUserMessage) {
    // The exception does not leave guarded, so the test goes on and can read the text that the
    // scripted message boxes recorded.
    norva::guarded([] { throw std::runtime_error(kTecnica.toStdString()); });
    EXPECT_EQ(dialogs->texts(), QStringList{kUsuario});
}

TEST_F(DialogsTest, TheFormShowsTheMessageAndClosesWithEnter) {
    FormsOnScreen onScreen(dialogs);
    bool visto = false;
    quandoVisivel<TF_Erro>([&](TF_Erro* form) {
        visto = true;
        EXPECT_EQ(form->Memo1->toPlainText(), kUsuario);
        EXPECT_TRUE(form->Memo1->isReadOnly());
        EXPECT_EQ(form->SpeedButton1->text(), QStringLiteral("&OK"));
        // The form is made the active window before the key is sent, so that Return is handled as
        // it would be for an operator working in it.
        QApplication::setActiveWindow(form);
        QTest::keyClick(form, Qt::Key_Return);
        // If Return did not close the form, this ends it so that the test cannot hang. The
        // fallback uses reject, so the later check for Accepted still fails in that case.
        if (form->isVisible())
            form->reject();
    });
    F_Erro->Translate(kTecnica);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(F_Erro->isVisible());
    EXPECT_EQ(F_Erro->result(), QDialog::Accepted);
}

// Expects three readings of the same form: the first message, the first message again after the
// second error arrived, and the second message once the first was accepted. The inner call must
// return without waiting, which segundaVoltouAntes records, and the outer call returns only after
// both messages were shown.
TEST_F(DialogsTest, ASecondErrorWhileTheFormIsOpenWaitsForTheFirstToClose) {
    FormsOnScreen onScreen(dialogs);
    const QString segunda = QStringLiteral("ERROR:  null value in column \"peso\" of relation \"lote\" "
                                           "violates not-null constraint");
    QStringList mostradas;
    bool segundaVoltouAntes = false;
    quandoVisivel<TF_Erro>([&](TF_Erro* form) {
        mostradas.append(form->Memo1->toPlainText());
        // Another handler fails while the operator still reads the first error.
        F_Erro->Translate(segunda);
        segundaVoltouAntes = true;
        mostradas.append(form->Memo1->toPlainText());
        // Queued before accept, while the first message is still up. The timer cannot fire until
        // this driver has returned to the event loop, and by then the form holds the second error.
        quandoVisivel<TF_Erro>([&](TF_Erro* mesma) {
            mostradas.append(mesma->Memo1->toPlainText());
            mesma->accept();
        });
        form->accept();
    });
    F_Erro->Translate(kTecnica);
    EXPECT_TRUE(segundaVoltouAntes);
    EXPECT_EQ(mostradas,
              (QStringList{kUsuario, kUsuario,
                           QStringLiteral("O campo PESO de LOTE é de preenchimento obrigatório!")}));
    EXPECT_FALSE(F_Erro->isVisible());
}

TEST_F(DialogsTest, CopyingTheTechnicalInformationPutsBothBlocksOnTheClipboard) {
    // With the scripted boxes in place no driver is needed: the call returns by itself, and the
    // form keeps both texts for the copy action triggered below.
    F_Erro->Translate(kTecnica);
    EXPECT_EQ(F_Erro->Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    F_Erro->Copiarinformaestcnicas1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n") + kUsuario +
                  QStringLiteral("\n\n****** Mensagem Técnica ******\n") + kTecnica + u'\n');
}

TEST_F(DialogsTest, WhenTheTranslationFailsTheTechnicalTextIsShown) {
    // With the function renamed, the lookup of the user message fails on the server, and the
    // original exception text has to reach the operator unchanged.
    db->exec(QStringLiteral("alter function pkg_erro.mensagem_erro(text) rename to mensagem_erro_fora"));
    norva::guarded([] { throw std::runtime_error("falha sem tradução"); });
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("falha sem tradução")});
}

TEST_F(DialogsTest, AccountingErrorsListTheInconsistenciesAndClearThem) {
    registraInconsistencia(QStringLiteral("NF 123"), QStringLiteral("Conta contábil não encontrada"));
    // Longer than the grid shows: the driver expects these 300 characters to arrive as 250.
    registraInconsistencia(QStringLiteral("NF 124"), QString(300, u'x'));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("inconsistencias.pdf"));
    bool visto = false;
    quandoVisivel<TF_ProcessarContabilizacaoInconsistencia>(
        [&](TF_ProcessarContabilizacaoInconsistencia* dialogo) {
            visto = true;
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
            EXPECT_EQ(dialogo->Rodape->text(), QStringLiteral("Total:2"));
            QAbstractItemModel* rows = dialogo->Grid->model();
            EXPECT_EQ(rows->rowCount(), 2);
            // The column is looked up by name, so the checks on heading and text do not depend on
            // the column order of the query.
            const int descricao = dialogo->Q_Inconsistencia.result().columnIndex(QStringLiteral("DESCRICAO"));
            EXPECT_EQ(rows->headerData(descricao, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
            EXPECT_EQ(rows->index(1, descricao).data().toString().size(), 250);
            // Only the length is compared, because the dates themselves vary: 10 + 3 + 10 = 23
            // characters.
            EXPECT_EQ(dialogo->sPeriodoContabil.size(), QStringLiteral("dd/mm/yyyy a dd/mm/yyyy").size());
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // The report is written while the window is still open; B_Sair then closes it and lets
            // the Translate call below return.
            dialogo->Relatorio(printer);
            dialogo->B_Sair->click();
        });
    // The marker CTB_ONLINE inside a longer text is enough to open the inconsistency window in
    // place of a message box, so no text may be recorded.
    F_Erro->Translate(QStringLiteral("ERRO: lançamento recusado CTB_ONLINE"));
    EXPECT_TRUE(visto);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(linhasDaSessao(), QStringLiteral("0"));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes; the size check then rules out a file that is little
    // more than a header.
    EXPECT_TRUE(arquivo.read(5) == "%PDF-");
    EXPECT_GT(arquivo.size(), 1000);
}

TEST_F(DialogsTest, AnAccountingErrorWithoutInconsistenciesShowsNothing) {
    bool visto = false;
    // Looks exactly once, since quandoVisivel would report a failure when no window appears, and
    // that is the expected outcome here.
    quandoAberto([&] { visto = janelaVisivel<TF_ProcessarContabilizacaoInconsistencia>() != nullptr; });
    F_Erro->Translate(QStringLiteral("CTB_ONLINE"));
    // Gives the queued look its turn even if Translate never ran an event loop, and does so while
    // visto still exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(visto);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(DialogsTest, TheInconsistenciesAreClearedAlsoAfterAnError) {
    registraInconsistencia(QStringLiteral("NF 9"), QStringLiteral("sem conta"));
    // Makes the reading of the list fail after a row was recorded. The count below uses a
    // different table, inconsistencia_contabilizacao_dados, so it still works and shows that the
    // rows went away despite the exception.
    db->exec(QStringLiteral("revoke select on norva_fis.inconsistencia_contabilizacao from norva_user"));
    EXPECT_THROW(F_Erro->Translate(QStringLiteral("CTB_ONLINE")), std::exception);
    EXPECT_EQ(linhasDaSessao(), QStringLiteral("0"));
}

TEST_F(DialogsTest, MostraMensagemPadraoShowsTheTrimmedTextAndSounds) {
    QTemporaryDir pasta;
    QFile ini(pasta.filePath(QStringLiteral("norva.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[sounds]\nfolder=" + pasta.path().toUtf8() + "\n");
    ini.close();
    // Set before the first message so that its sound is looked up in the temporary folder, which
    // holds no WAV file yet.
    qputenv("NORVA_SETTINGS", ini.fileName().toUtf8());
    FormsOnScreen onScreen(dialogs);

    QList<TF_MensagemPadrao::Som> sons;
    // Kept in a named function because three messages are checked alike. Each run adds the sound
    // just used to sons, so the order of the calls gives the order of the expected list.
    std::function<void(TF_MensagemPadrao*)> verifica = [&](TF_MensagemPadrao* mensagem) {
        EXPECT_EQ(mensagem->windowTitle(), QStringLiteral("Mensagem"));
        EXPECT_EQ(mensagem->lblMsg->text(), QStringLiteral("Etiqueta não impressa"));
        EXPECT_EQ(mensagem->lblMsg->font().pointSize(), 18);
        EXPECT_FALSE(mensagem->btnSim->isVisible());
        EXPECT_FALSE(mensagem->btnNao->isVisible());
        EXPECT_TRUE(mensagem->btnOk->isVisible());
        sons.append(mensagem->UltimoSom);
        mensagem->btnOk->click();
    };
    quandoVisivel<TF_MensagemPadrao>(verifica);
    MostraMensagemPadrao(QStringLiteral("  Etiqueta não impressa \r\n"), 18, true); // no file: a beep

    // A real (silent) WAV file is played.
    QFile wav(pasta.filePath(QStringLiteral("Erro.wav")));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    const QByteArray silence = norva::test::silentWav();
    ASSERT_EQ(wav.write(silence), silence.size());
    wav.close();
    quandoVisivel<TF_MensagemPadrao>(verifica);
    MostraMensagemPadrao(QStringLiteral("Etiqueta não impressa"), 18, true);
    quandoVisivel<TF_MensagemPadrao>(verifica);
    // The WAV file still exists, but with false as the last argument no sound may be chosen.
    MostraMensagemPadrao(QStringLiteral("Etiqueta não impressa"), 18, false);
    // The environment belongs to the whole process, and the folder named in the settings
    // disappears together with pasta.
    qunsetenv("NORVA_SETTINGS");

    EXPECT_EQ(sons,
              (QList<TF_MensagemPadrao::Som>{TF_MensagemPadrao::Som::Bipe, TF_MensagemPadrao::Som::Arquivo,
                                             TF_MensagemPadrao::Som::Nenhum}));
}

TEST_F(DialogsTest, WithScriptedMessageBoxesTheStandardMessageIsRecorded) {
    MostraMensagemPadrao(QStringLiteral("  Balança sem peso  "), 12, false);
    // An ASSERT, because calling first on an empty list is not allowed.
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown.first().text, QStringLiteral("Balança sem peso"));
    EXPECT_EQ(dialogs->shown.first().caption, QStringLiteral("Mensagem"));
}
