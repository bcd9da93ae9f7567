/*
 * Tests the common behaviour of list screens through a small list over a scratch table: enabled
 * buttons, key handling, stored filter criteria, sorting, language changes and the printed
 * listing. The fixture creates the table and writes the permission flags, while ListaTeste
 * supplies the statement, the insert command and the grid. Showing the form reads the flags and
 * the rows, so a test sets flags and query parameters before it calls show. The listing tests then
 * build their columns from the dataset and grid of such a form.
 */
#include "ScreenFixture.h"
#include "framework/forms/FiltroGlobal.h"
#include "framework/forms/TF_EntryGrid5.h"
#include "framework/forms/TF_Listagem5.h"
#include "session/DataModuleLibrary.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace norva;

namespace {

// A list of the scratch table, shown in a plain grid.
class ListaTeste : public TF_EntryGrid5 {
public:
    ListaTeste() {
        setWindowTitle(QStringLiteral("Cortes"));
        // The line breaks matter, since the statement is handled as a list of lines. The first
        // three hold the inner select, and the marker line with the condition below it starts at
        // index 3, which the sorting test relies on.
        MainTable->setSql(QStringLiteral("select * from (\n"
                                         "  select id, nome, peso from public.corte\n"
                                         ") c\n"
                                         "/* Clausula WHERE */\n"
                                         "WHERE peso >= :minimo"));
        // The parameter decides how many rows a test sees: 0 lists all three, 2 lists two, and 10
        // lists none because the heaviest row weighs 4.
        MainTable->setParam(QStringLiteral("minimo"), 0.0);
        // Lets an appended row be posted; the parameters carry the names of the dataset columns.
        UPD_MainTable.insertSql = {
            QStringLiteral("insert into public.corte (id, nome, peso) values (:ID, :NOME, :PESO)")};
        // ClientArea is the Qt parent, so it deletes the grid together with the form.
        Grid = new DBGrid(ClientArea);
        Grid->setModel(DS_MainTable);
        auto* layout = new QVBoxLayout(ClientArea);
        layout->addWidget(Grid);
    }
    using TF_EntryGrid5::FormClose;
};

class EntryGridFormTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The weights 2.5, 1.25 and 4 differ from each other and from the alphabetical order of
        // the names, so sorting by either column has one definite result. The grant opens the
        // table to roles other than the one that creates it.
        db->exec(QStringLiteral(
            "create table public.corte (id bigint primary key, nome varchar(40), peso numeric(12,3));"
            "grant all on public.corte to public;"
            "insert into public.corte values (1, 'Picanha', 2.5), (2, 'Alcatra', 1.25), "
            "(3, 'Acém', 4)"));
    }
    // The flags are prohibitions: 1 takes the right away, while 0 or null leaves it. They are
    // passed as SQL text so that a case can write a real null, and the old row is deleted first so
    // that one row remains for the user.
    void permissoes(const char* noInsert, const char* noUpdate, const char* noDelete) {
        db->exec(QStringLiteral("delete from norva.usuario_permissao where usuario = 'norva';"
                                "insert into norva.usuario_permissao values ('norva', %1, %2, %3)")
                     .arg(QString::fromLatin1(noInsert), QString::fromLatin1(noUpdate),
                          QString::fromLatin1(noDelete)));
    }
    // Writes the states as digits, toolbar buttons before the slash and menu actions after it,
    // both in the order new, edit, delete, print. For example, "1101/1101" means that only delete
    // is disabled, in both places.
    static QString estados(const ListaTeste& lista) {
        QString s;
        for (const QToolButton* b : {lista.B_Novo, lista.B_Altera, lista.B_Exclui, lista.B_Print})
            s += b->isEnabled() ? u'1' : u'0';
        s += u'/';
        for (const QAction* a : {lista.Novo1, lista.Altera1, lista.Exclui1, lista.Imprime1})
            s += a->isEnabled() ? u'1' : u'0';
        return s;
    }
};

struct CasoPermissao {
    const char* noInsert;
    const char* noUpdate;
    const char* noDelete;
    double minimo; // 10 lists nothing
    const char* esperado;
};

TEST_F(EntryGridFormTest, ButtonsFollowThePermissionFlagsAndTheRows) {
    // With rows present, noInsert turns off new and noDelete turns off delete, while noUpdate
    // alone leaves all four enabled. An empty list leaves only new, since there is nothing to
    // edit, delete or print, and noInsert then takes that away too.
    const CasoPermissao casos[] = {
        {"null", "null", "null", 0, "1111/1111"}, {"1", "0", "0", 0, "0111/0111"},
        {"0", "0", "1", 0, "1101/1101"},          {"0", "1", "0", 0, "1111/1111"},
        {"0", "0", "0", 10, "1000/1000"},         {"1", "0", "1", 10, "0000/0000"},
    };
    for (const CasoPermissao& c : casos) {
        permissoes(c.noInsert, c.noUpdate, c.noDelete);
        // A new form for each case, created after the flags are written, so no state carries over
        // from the previous case.
        ListaTeste lista;
        lista.MainTable->setParam(QStringLiteral("minimo"), c.minimo);
        lista.show();
        EXPECT_EQ(estados(lista), QString::fromLatin1(c.esperado))
            << c.noInsert << c.noUpdate << c.noDelete << " minimo " << c.minimo;
    }
}

TEST_F(EntryGridFormTest, FlagsAreReadAgainAtEveryShowing) {
    ListaTeste lista;
    lista.show();
    EXPECT_TRUE(lista.B_Novo->isEnabled());
    lista.close();
    // Changed while the form is closed; the same object has to pick up the new flag when it is
    // shown again.
    permissoes("1", "0", "0");
    lista.show();
    EXPECT_FALSE(lista.B_Novo->isEnabled());
}

TEST_F(EntryGridFormTest, EnterInTheDataGridMovesTheColumnRightAndWraps) {
    ListaTeste lista;
    lista.show();
    QApplication::setActiveWindow(&lista);
    // Keyboard focus depends on an active window, so the test stops here if the window never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    QTableView* grade = lista.Grid->view();
    grade->setFocus();
    const QAbstractItemModel* modelo = grade->model();
    // The columns are 0 to 2, so two presses go from column 1 to 2 and then back to 0. The row
    // stays 1, and the focus must stay in the grid too.
    grade->setCurrentIndex(modelo->index(1, 1));
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->currentIndex(), modelo->index(1, 2));
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->currentIndex(), modelo->index(1, 0));
    EXPECT_EQ(QApplication::focusWidget(), grade);
}

TEST_F(EntryGridFormTest, TheFirstRowOfAnEmptyListEnablesEditDeleteAndPrint) {
    ListaTeste lista;
    lista.MainTable->setParam(QStringLiteral("minimo"), 10.0);
    lista.show();
    EXPECT_EQ(estados(lista), QStringLiteral("1000/1000"));
    // The new row has no peso, so the query itself would not list it. The buttons have to react to
    // the row held in the dataset, without the form being shown again.
    lista.MainTable->append();
    lista.MainTable->setValue(QStringLiteral("id"), 9.0);
    lista.MainTable->post();
    EXPECT_EQ(estados(lista), QStringLiteral("1111/1111"));
}

TEST_F(EntryGridFormTest, AHiddenPrintButtonKeepsItsState) {
    ListaTeste lista;
    lista.B_Print->hide();
    // A disabled state that the form would normally lift, since the list has rows. The check on
    // B_Altera shows that the other buttons were still updated.
    lista.B_Print->setEnabled(false);
    lista.show();
    EXPECT_FALSE(lista.B_Print->isEnabled());
    EXPECT_TRUE(lista.B_Altera->isEnabled());
}

// The filter dialog as its user drives it: each run edits the criteria and confirms or cancels.
class FiltroRoteirizado : public TFiltroGlobal {
public:
    // The step is copied into the dialog. The query returns no row and serves only to define the
    // five criteria columns and their types.
    explicit FiltroRoteirizado(std::function<bool(Dataset&)> passo) : m_passo(std::move(passo)) {
        m_criterio.setSql(
            QStringLiteral("select cast(null as varchar(2)) conector, cast(null as varchar(30)) campo, "
                           "cast(null as varchar(15)) operador, cast(null as varchar(40)) valor1, "
                           "cast(null as varchar(40)) valor2 where 1 = 0"));
    }
    Dataset& Q_Criterio() override { return m_criterio; }
    // The step edits the criteria directly, and its return value stands for the button pressed:
    // true confirms, false cancels.
    void Filtro(Dataset&) override { m_ok = m_passo(m_criterio); }
    bool OK() const override { return m_ok; }

private:
    Dataset m_criterio;
    std::function<bool(Dataset&)> m_passo;
    bool m_ok = false;
};

TEST_F(EntryGridFormTest, TheStoreKeepsTheLastConfirmedCriteriaAndACancelKeepsThem) {
    QStringList recebidos;
    std::function<bool(Dataset&)> passo;
    // The factory refers to the variable passo and copies its value when it creates a dialog, so
    // assigning a new step before a click changes what the next dialog does.
    RegistraFiltroGlobal([&](QWidget*) { return std::make_unique<FiltroRoteirizado>(passo); });
    ListaTeste lista;
    lista.show();

    passo = [](Dataset& criterios) {
        criterios.append();
        criterios.setValue(QStringLiteral("conector"), QStringLiteral("E"));
        criterios.setValue(QStringLiteral("campo"), QStringLiteral("NOME"));
        criterios.setValue(QStringLiteral("operador"), QStringLiteral("IGUAL"));
        criterios.setValue(QStringLiteral("valor1"), QStringLiteral("Picanha"));
        criterios.post();
        return true;
    };
    lista.B_Filtro->click();
    ASSERT_EQ(lista.Q_Criterio_Filtro2->recordCount(), 1);

    // Runs on the second click: notes the criteria handed to the dialog, deletes the row and then
    // cancels. The store must still hold one row afterwards, which shows that the deletion touched
    // only the dialog's own data.
    passo = [&](Dataset& criterios) {
        for (criterios.first(); !criterios.eof(); criterios.next())
            recebidos << criterios.asString(QStringLiteral("campo")) + u'=' +
                             criterios.asString(QStringLiteral("valor1"));
        criterios.first();
        criterios.deleteRecord();
        return false;
    };
    lista.B_Filtro->click();
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("NOME=Picanha")});
    ASSERT_EQ(lista.Q_Criterio_Filtro2->recordCount(), 1);
    // Column 3 is valor1, after conector, campo and operador.
    EXPECT_EQ(lista.Q_Criterio_Filtro2->valueAt(0, 3).toString(), QStringLiteral("Picanha"));

    // Closing empties the store; the next showing starts without criteria.
    lista.close();
    lista.show();
    EXPECT_EQ(lista.Q_Criterio_Filtro2->recordCount(), 0);
    // Removes the factory, because it refers to a local variable that ends with this test.
    RegistraFiltroGlobal(nullptr);
}

TEST_F(EntryGridFormTest, SortingByATitleClickKeepsTheCondition) {
    ListaTeste lista;
    lista.MainTable->setParam(QStringLiteral("minimo"), 2.0);
    lista.show();
    // Column 1 is nome. The condition leaves Picanha with 2.5 and Acém with 4, so Acém comes first
    // by name.
    lista.CliqueTitulo(lista.Grid, 1);
    EXPECT_EQ(lista.MainTable->sql().mid(3),
              (QStringList{QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE peso >= :minimo"),
                           QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"nome\"")}));
    ASSERT_EQ(lista.MainTable->recordCount(), 2);
    EXPECT_EQ(lista.MainTable->valueAt(0, 1).toString(), QStringLiteral("Acém"));

    // The first click on this kind of title sorts upwards and the second downwards. The marker
    // must still occur once, since a new ordering replaces the old one and is not added below it.
    // Downwards by peso, Acém with 4 leads.
    lista.CliqueTituloCxGrid(lista.Grid, 2);
    EXPECT_EQ(lista.MainTable->sql().last(), QStringLiteral("ORDER BY \"peso\" ASC"));
    lista.CliqueTituloCxGrid(lista.Grid, 2);
    EXPECT_EQ(lista.MainTable->sql().last(), QStringLiteral("ORDER BY \"peso\" DESC"));
    EXPECT_EQ(lista.MainTable->sql().count(QStringLiteral("/* Clausula ORDER BY */")), 1);
    EXPECT_EQ(lista.MainTable->valueAt(0, 1).toString(), QStringLiteral("Acém"));
}

TEST_F(EntryGridFormTest, ALanguageSwitchRelabelsAnOpenScreen) {
    ListaTeste lista;
    lista.show();
    LanguageDispatcher* idioma = DataModule_Library->siLangDispatcher_Main;
    // Open windows hear of the new language through posted events.
    idioma->setActiveLanguage(LanguageDispatcher::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista.B_Novo->text(), QStringLiteral("&New"));
    EXPECT_EQ(lista.Sair1->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(lista.B_Novo->toolTip(), QStringLiteral("Creates a new record"));
    idioma->setActiveLanguage(LanguageDispatcher::Spanish);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista.B_Localiza->text(), QStringLiteral("En&contra"));
    // The dispatcher is shared through the library module, so the language goes back to Portuguese
    // for whatever runs next.
    idioma->setActiveLanguage(LanguageDispatcher::Portuguese);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista.B_Novo->text(), QStringLiteral("&Novo"));
}

struct CasoColuna {
    int largura;
    bool paisagem;
    bool impressa;
};

TEST_F(EntryGridFormTest, TheListingTurnsLandscapeAndLeavesOutColumnsThatDoNotFit) {
    ListaTeste lista;
    lista.show();
    TF_Listagem5 listagem(*lista.MainTable);
    EXPECT_EQ(listagem.larguraBanda(), 718);
    const int emissaoRetrato = listagem.posicaoEmissao();
    // Columns are placed 10 pixels apart from 1: 1..400, 411..710, then 721 passes the portrait band.
    const CasoColuna casos[] = {
        {400, false, true}, {300, false, true}, {200, true, true}, {200, true, false}, {100, true, true}};
    for (const CasoColuna& c : casos) {
        // Comparing the size before and after shows whether this column was printed, since one
        // that does not fit is dropped without an error.
        const qsizetype antes = listagem.colunas().size();
        listagem.AdicionaColuna(QStringLiteral("Coluna"), 0, c.largura, false);
        EXPECT_EQ(listagem.paisagem(), c.paisagem) << c.largura;
        EXPECT_EQ(listagem.colunas().size() - antes, c.impressa ? 1 : 0) << c.largura;
    }
    EXPECT_EQ(listagem.posicaoEmissao(), emissaoRetrato + 328);
    EXPECT_EQ(listagem.colunas().last().esquerda, 931);
}

TEST_F(EntryGridFormTest, TheListingOfAGridIsSavedAsPdf) {
    ListaTeste lista;
    lista.show();
    TF_Listagem5 listagem(*lista.MainTable);
    listagem.MontaColunas(*lista.Grid, TF_Listagem5::GradeSimples);
    ASSERT_EQ(listagem.colunas().size(), 3);
    EXPECT_TRUE(listagem.colunas()[2].numerica);
    EXPECT_FALSE(listagem.colunas()[1].numerica);
    TF_Listagem5 tabela(*lista.MainTable);
    // The two grid kinds mark columns differently: nome is not numerica under GradeSimples but is
    // under GradeTabela.
    tabela.MontaColunas(*lista.Grid, TF_Listagem5::GradeTabela);
    EXPECT_TRUE(tabela.colunas()[1].numerica);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("listagem.pdf"));
    listagem.SalvaPdf(arquivo);
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

} // namespace
