// Choosing the printer graphics packages: the pre-selection from the layouts under key 99, the
// selection buttons and the file list of the chosen packages.
#include "labels/PacotesGrf.h"

#include "LabelFixture.h"
#include "ScopedCurrentFolder.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QFile>
#include <gtest/gtest.h>

using norva::test::ScopedCurrentFolder;

namespace {

// The demo plant's packages: 1 the logo (layouts 1 and 3), 2 the SIF seal (layout 4), 3 two
// storage icons (no layout), 4 a package without files.
class PacotesGrfTest : public norva::test::LabelFixture {
protected:
    // Clears the key first, so a test that calls this in a loop has only the current case's
    // layouts under it.
    void listaLayouts(const QList<double>& layouts) {
        LimpaClausulaIn(kChaveLayoutsGrf);
        for (const double layout : layouts)
            GravaClausulaIn(kChaveLayoutsGrf, layout);
    }
    // Ids come in the order of the package list, so comparing them checks that order as well as
    // the choice.
    static QList<double> escolhidos(const TPacotesGrf& p) {
        QList<double> ids;
        for (const PacoteGrf& pacote : p.pacotes)
            if (pacote.selecionado)
                ids.append(pacote.id);
        return ids;
    }
    static QStringList nomes(const QList<ArquivoGrf>& arquivos) {
        QStringList lista;
        for (const ArquivoGrf& a : arquivos)
            lista.append(a.nomeArquivo);
        return lista;
    }
    // Reads the table itself instead of asking the class under test. The rows are sorted, so
    // expected lists must be in ascending order.
    QList<double> clausula(int chave) {
        norva::Query q;
        q.setSql(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE ORDER BY NUMERO"));
        q.setParam(QStringLiteral("CHAVE"), chave);
        q.open();
        QList<double> valores;
        for (q.first(); !q.eof(); q.next())
            valores.append(q.asFloat(QStringLiteral("NUMERO")));
        return valores;
    }
    // The file is closed, and so written out, when this returns, before preparaArquivos looks for
    // it. The ASSERT ends only this helper, not the test that called it.
    void gravaPorta(const ScopedCurrentFolder& pasta, const QByteArray& linha) {
        QFile arquivo(pasta.filePath(QStringLiteral("PORT.INI")));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(linha);
    }
};

TEST_F(PacotesGrfTest, EveryPackageOfTheListedLayoutsComesChosen) {
    // Layout 3 needs the logo, which layout 1 needs too, and the SIF seal: walking the packages and
    // the layouts' package ids (1, 1, 2) in step would stop at the repeated 1 and miss the seal.
    exec(QStringLiteral("insert into norva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values (3, 2)"));
    // Layouts 1 and 3 together ask for packages 1, 1 and 2, which must come out as 1 and 2, each
    // once. Layout 4 alone asks for package 2. With no layouts listed nothing is chosen, yet the
    // packages are still offered.
    const struct {
        const char* caso;
        QList<double> layouts;
        QList<double> pacotes;
        QStringList descricoes;
    } casos[] = {
        {"shared package",
         {1, 3},
         {1, 2},
         {QStringLiteral("ETIQUETA CAIXA DEVOLUÇÃO (ZPL)"),
          QStringLiteral("ETIQUETA PALLET HOMOGÊNEO (ZPL)")}},
        {"one layout", {4}, {2}, {QStringLiteral("ETIQUETA PALLET (REGISTROS)")}},
        {"no layout", {}, {}, {}},
    };
    for (const auto& caso : casos) {
        listaLayouts(caso.layouts);
        TPacotesGrf p;
        p.abre();
        // An ASSERT, because the next line reads position 2 and a shorter list would be out of
        // range.
        ASSERT_EQ(p.pacotes.size(), 4) << caso.caso;
        EXPECT_EQ(p.pacotes.at(2).descricao, QStringLiteral("ÍCONES DE CONSERVAÇÃO"));
        EXPECT_EQ(escolhidos(p), caso.pacotes) << caso.caso;
        QStringList descricoes;
        for (const LayoutGrf& l : p.layouts)
            descricoes.append(l.descricao);
        EXPECT_EQ(descricoes, caso.descricoes) << caso.caso;
        // True in the case without layouts too: it tells whether there are packages at all, not
        // whether one is chosen.
        EXPECT_TRUE(p.temPacotes());
    }
}

TEST_F(PacotesGrfTest, WithoutPackagesOnTheServerThereIsNothingToSend) {
    exec(QStringLiteral("delete from norva_pcp.pacote_grf"));
    TPacotesGrf p;
    p.abre();
    EXPECT_FALSE(p.temPacotes());
}

TEST_F(PacotesGrfTest, SelectionButtonsChangeEveryPackage) {
    listaLayouts({1});
    TPacotesGrf p;
    p.abre();
    // The steps below build on each other, starting from this mixed state. With 1 chosen out of
    // four, inverting must give 2, 3 and 4, which shows that both chosen and unchosen packages
    // change.
    ASSERT_EQ(escolhidos(p), (QList<double>{1}));
    p.inverteSelecao();
    EXPECT_EQ(escolhidos(p), (QList<double>{2, 3, 4}));
    p.selecionaTodos();
    EXPECT_EQ(escolhidos(p), (QList<double>{1, 2, 3, 4}));
    p.desmarcaTodos();
    EXPECT_TRUE(escolhidos(p).isEmpty());
}

TEST_F(PacotesGrfTest, WithoutAPortFileTheFilesStopAtThePortMessage) {
    ScopedCurrentFolder pasta;
    GravaClausulaIn(kChavePacotesGrf, 3.0); // left by an earlier choice
    TPacotesGrf p;
    p.abre();
    // With all of them chosen, packages with files included, the missing port is the only thing
    // left to stop the preparation.
    p.selecionaTodos();
    // A value no port would have, so the last check can tell an untouched output from one that was
    // emptied.
    QString porta = QStringLiteral("inalterada");
    EXPECT_FALSE(p.preparaArquivos(porta));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("A porta de impressão não foi selecionada!")});
    EXPECT_EQ(dialogs->shown.value(0).icon, norva::Dialogs::Icon::Error);
    // The failed attempt must still remove the 3 left under the key, and must not leave the new
    // choice there.
    EXPECT_TRUE(clausula(kChavePacotesGrf).isEmpty());
    EXPECT_TRUE(p.arquivos.isEmpty());
    EXPECT_EQ(porta, QStringLiteral("inalterada"));
}

TEST_F(PacotesGrfTest, PackagesWithoutFilesCountOnlyWhenNoChosenPackageHasAny) {
    ScopedCurrentFolder pasta;
    // The blanks around the address are part of the test: the port expected below has none.
    gravaPorta(pasta, "[PORTA]   127.0.0.1:9100  ");
    const QString semArquivos = QStringLiteral("É Necessário selecionar ao menos um pacote com arquivo!");
    // Cases name packages by position, so 3 is package 4, the one without files. Alone it is
    // refused with the same message as an empty choice; together with position 2 it is passed over
    // and only the two icon files remain. Choosing 2, 0, 1 lists the files in package order, since
    // a choice is a flag on the package and keeps no order.
    const struct {
        QList<int> linhas; // packages chosen, by their place in the list
        bool prepara;
        QStringList arquivos;
        QString mensagem;
    } casos[] = {
        {{3}, false, {}, semArquivos},
        {{}, false, {}, semArquivos},
        {{3, 2}, true, {QStringLiteral("CONGELADO.GRF"), QStringLiteral("REFRIGERADO.GRF")}, {}},
        {{2, 0, 1},
         true,
         {QStringLiteral("NORVALOG.GRF"), QStringLiteral("SIF.GRF"), QStringLiteral("CONGELADO.GRF"),
          QStringLiteral("REFRIGERADO.GRF")},
         {}},
    };
    for (const auto& caso : casos) {
        // The dialogs outlive a case, and a message from the previous one would spoil the
        // comparison.
        dialogs->shown.clear();
        TPacotesGrf p;
        p.abre();
        for (const int linha : caso.linhas)
            p.pacotes[linha].selecionado = true;
        QString porta;
        EXPECT_EQ(p.preparaArquivos(porta), caso.prepara) << caso.arquivos.join(u',').toStdString();
        EXPECT_EQ(nomes(p.arquivos), caso.arquivos);
        EXPECT_EQ(dialogs->texts(), caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
        // Holds for the refused cases as well: the port is filled in even when there are no files
        // to send.
        EXPECT_EQ(porta, QStringLiteral("127.0.0.1:9100"));
        // The key receives the ids of all chosen packages, those without files and those of a
        // refused choice too. Positions 3 and 2 give ids 4 and 3, sorted here because clausula
        // returns them in ascending order.
        QList<double> chave;
        for (const int linha : caso.linhas)
            chave.append(p.pacotes.at(linha).id);
        std::sort(chave.begin(), chave.end());
        EXPECT_EQ(clausula(kChavePacotesGrf), chave);
    }
}

TEST_F(PacotesGrfTest, EveryFileStartsChosenWithItsPackage) {
    ScopedCurrentFolder pasta;
    gravaPorta(pasta, "[PORTA] LPT1");
    TPacotesGrf p;
    p.abre();
    p.pacotes[2].selecionado = true;
    QString porta;
    ASSERT_TRUE(p.preparaArquivos(porta));
    ASSERT_EQ(p.arquivos.size(), 2);
    const ArquivoGrf& a = p.arquivos.at(0);
    EXPECT_TRUE(a.selecionado);
    EXPECT_DOUBLE_EQ(a.id, 3);
    EXPECT_EQ(a.descricaoPacote, QStringLiteral("ÍCONES DE CONSERVAÇÃO"));
    EXPECT_TRUE(a.status.isEmpty());
    EXPECT_EQ(porta, QStringLiteral("LPT1"));
}

TEST_F(PacotesGrfTest, LeavingForgetsTheLayoutsButNotOtherKeys) {
    listaLayouts({1, 3});
    // A row under an unrelated key, there to show that encerra clears one key and not the whole
    // table.
    GravaClausulaIn(33, 1.0);
    TPacotesGrf::encerra();
    EXPECT_TRUE(clausula(kChaveLayoutsGrf).isEmpty());
    EXPECT_EQ(clausula(33), (QList<double>{1}));
}

} // namespace
