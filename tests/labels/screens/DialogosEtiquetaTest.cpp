// The printer port choice and the operator message of the label stations.
#include "PrinterSimulator.h"
#include "QtPrinters.h"
#include "ScopedCurrentFolder.h"
#include "SilentWav.h"
#include "labels/ArquivoPortaImpressao.h"
#include "labels/screens/TF_ImpressaoEtiquetasMensagem.h"
#include "labels/screens/TF_PortaImpressao.h"
#include "platform/core/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using norva::test::fileContents;
using norva::test::ScopedCurrentFolder;

namespace {

// A failed ASSERT leaves only this helper, not the test that called it, and it needs a function
// returning void. WriteOnly empties an existing file, and the QFile destructor flushes and closes
// it, so the bytes can be read as soon as the helper returns.
void escreve(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
}

// The order of the members matters. The temporary folder becomes current before the dialog is
// built, and porta takes its path from it. Destruction runs backwards, so the dialog is gone
// before the old folder is restored.
class PortaImpressaoTest : public ::testing::Test {
protected:
    ScopedCurrentFolder pasta;
    norva::ScopedScriptedDialogs dialogos;
    TF_PortaImpressao F_PortaImpressao;
    QString porta = pasta.filePath(QStringLiteral("PORT.INI"));
};

// The file is written after the fixture has built the dialog, so this also fixes that the port is
// read when the dialog is shown and not in its constructor.
TEST_F(PortaImpressaoTest, ShowsTheStoredPortWithoutTheBlanksAroundIt) {
    escreve(porta, "[PORTA]   LPT2  ");
    F_PortaImpressao.show();
    EXPECT_EQ(F_PortaImpressao.ComboBox1->currentText(), QStringLiteral("LPT2"));
    EXPECT_EQ(F_PortaImpressao.windowTitle(), QStringLiteral("Porta Impressão"));
    EXPECT_EQ(F_PortaImpressao.ComboBox1->count(), 11);
}

// A share name that is not one of the list's entries must be accepted too. The exact byte
// comparison would catch an added line end or a remainder of the old COM1, and reading the file
// back through ArquivoPortaImpressao gives the same name.
TEST_F(PortaImpressaoTest, StoresAnyTypedNameAsTypedWithoutALineEnd) {
    escreve(porta, "[PORTA] COM1");
    F_PortaImpressao.show();
    F_PortaImpressao.ComboBox1->setEditText(QStringLiteral("\\\\SERVIDOR\\ZEBRA"));
    F_PortaImpressao.b_OK->click();
    EXPECT_EQ(fileContents(porta), QByteArray("[PORTA] \\\\SERVIDOR\\ZEBRA"));
    EXPECT_FALSE(F_PortaImpressao.isVisible());
    EXPECT_EQ(ArquivoPortaImpressao::le(), QStringLiteral("\\\\SERVIDOR\\ZEBRA"));
    EXPECT_TRUE(dialogos.texts().isEmpty());
}

// Refusing means three things together: one error message, the old port still in the file, and the
// dialog still open for another choice.
TEST_F(PortaImpressaoTest, AnEmptyChoiceIsRefusedAndLeavesTheFileAlone) {
    escreve(porta, "[PORTA] GENERIC");
    F_PortaImpressao.show();
    F_PortaImpressao.ComboBox1->setEditText(QString());
    F_PortaImpressao.b_OK->click();
    EXPECT_EQ(dialogos.texts(), QStringList{QStringLiteral("A porta de impressão não foi selecionada!")});
    EXPECT_EQ(dialogos.shown.value(0).icon, norva::Dialogs::Icon::Error);
    EXPECT_EQ(fileContents(porta), QByteArray("[PORTA] GENERIC"));
    EXPECT_TRUE(F_PortaImpressao.isVisible());
}

class ImpressaoEtiquetasMensagemTest : public ::testing::Test {
protected:
    // Shows the message with only the given buttons, answers it with `responde` and returns the
    // answer and the modal result.
    std::pair<int, int> responde(bool sim, bool ok, bool nao,
                                 const std::function<void(TF_ImpressaoEtiquetasMensagem&)>& resposta) {
        TF_ImpressaoEtiquetasMensagem mensagem;
        // The path does not exist, so no sound file is played while the answers are tested.
        mensagem.PlayerErro = QStringLiteral("/nao/existe/Erro.wav");
        mensagem.Label1->setText(QStringLiteral("Pallet já endereçado!"));
        mensagem.SpeedButton2->setVisible(sim);
        mensagem.SpeedButton1->setVisible(ok);
        mensagem.SpeedButton3->setVisible(nao);
        // open() returns at once, unlike exec(), so the answer can be given from the next lines
        // without a timer.
        mensagem.open();
        QApplication::setActiveWindow(&mensagem);
        resposta(mensagem);
        EXPECT_FALSE(mensagem.isVisible());
        // Both values are copied into the pair before the dialog on the stack is destroyed.
        return {mensagem.resultado, mensagem.result()};
    }
};

// resultado tells the buttons apart, while the modal result only separates Accepted (6 and 1) from
// Rejected (7). Esc gives 7 and Rejected even when OK is the only button shown, so closing with
// the keyboard does not count as OK.
TEST_F(ImpressaoEtiquetasMensagemTest, EachAnswerHasItsResult) {
    const struct {
        const char* resposta;
        std::function<void(TF_ImpressaoEtiquetasMensagem&)> acao;
        bool sim, ok, nao;
        int resultado, modal;
    } casos[] = {
        {"Sim", [](auto& m) { m.SpeedButton2->click(); }, true, false, true, 6, QDialog::Accepted},
        {"Não", [](auto& m) { m.SpeedButton3->click(); }, true, false, true, 7, QDialog::Rejected},
        {"OK", [](auto& m) { m.SpeedButton1->click(); }, false, true, false, 1, QDialog::Accepted},
        {"Esc", [](auto& m) { QTest::keyClick(&m, Qt::Key_Escape); }, false, true, false, 7,
         QDialog::Rejected},
    };
    for (const auto& caso : casos) {
        const auto [resultado, modal] = responde(caso.sim, caso.ok, caso.nao, caso.acao);
        EXPECT_EQ(resultado, caso.resultado) << caso.resposta;
        EXPECT_EQ(modal, caso.modal) << caso.resposta;
    }
}

// UltimoSom records which sound was chosen, so the test needs no audio output to check it. The
// missing path must give Bipe and the silent file in the temporary folder Arquivo.
TEST_F(ImpressaoEtiquetasMensagemTest, ShowingItSoundsTheErrorFileOrBeepsWithoutIt) {
    ScopedCurrentFolder pasta;
    const QString wav = pasta.filePath(QStringLiteral("Erro.wav"));
    escreve(wav, norva::test::silentWav());
    const struct {
        QString arquivo;
        TF_ImpressaoEtiquetasMensagem::Som som;
    } casos[] = {
        {QStringLiteral("/nao/existe/Erro.wav"), TF_ImpressaoEtiquetasMensagem::Som::Bipe},
        {wav, TF_ImpressaoEtiquetasMensagem::Som::Arquivo},
    };
    for (const auto& caso : casos) {
        // A new dialog for each case, so UltimoSom starts from Nenhum and cannot keep the value of
        // the case before.
        TF_ImpressaoEtiquetasMensagem mensagem;
        EXPECT_FALSE(mensagem.montagem_pallet);
        EXPECT_EQ(mensagem.UltimoSom, TF_ImpressaoEtiquetasMensagem::Som::Nenhum);
        // Must be set before open(), since showing the dialog is what starts the sound.
        mensagem.PlayerErro = caso.arquivo;
        mensagem.open();
        EXPECT_EQ(mensagem.UltimoSom, caso.som);
        QTest::qWait(100); // the sound is read while its file is there
        mensagem.SpeedButton1->click();
    }
}

} // namespace
