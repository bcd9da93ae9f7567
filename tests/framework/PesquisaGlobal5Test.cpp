/*
 * Opens the search dialogs on a real database table and works them as an operator would. Open()
 * runs a modal loop and returns only when the dialog closes, so a test first queues a driver with
 * quandoAberto() and then calls Open(); the driver has to end by closing the dialog. Rows and
 * statement are checked inside the driver, the chosen value on the return of Open(). Errors raised
 * while the loop runs are gathered in `erros`, which most tests expect to be empty.
 */
#include "ScreenFixture.h"
#include "framework/search/TF_PesquisaGlobal.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "framework/search/TF_PesquisaGlobal5Report.h"
#include "framework/search/WordSearch.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatabaseError.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// The caller's statement has a condition of its own and an alias that needs quotes. The condition
// hides codigo 100, so the dialog starts with five of the six rows and no search may bring the
// sixth back.
const QString kSql = QStringLiteral(
    "select codigo, nome \"Razão Social\", cidade from public.cliente_pesquisa where codigo < 100");

// Runs `driver` once the dialog's modal loop is running, as the operator would act on it.
void quandoAberto(std::function<void()> driver) {
    // A zero timer fires when events are next processed, which is inside the loop that Open()
    // starts. It must therefore be queued before Open(), and whatever the driver captures by
    // reference must live until Open() returns.
    QTimer::singleShot(0, qApp, [driver = std::move(driver)] { driver(); });
}

class PesquisaGlobal5Test : public norva::test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The names are chosen for the searches: two hold "D'Agua", two begin with "Merc", one
        // alone holds "Boa Carne", and codigo 4 stores text that looks like SQL. A doubled
        // apostrophe in the statement stores a single one.
        db->exec(QStringLiteral(
            "create table public.cliente_pesquisa (codigo numeric primary key, nome varchar(60), cidade "
            "varchar(40));"
            "grant select on public.cliente_pesquisa to public;"
            "insert into public.cliente_pesquisa values"
            " (1, 'Frigorífico Boa Carne', 'Chapecó'), (2, 'Coxão D''Agua Ltda', 'Concórdia'),"
            " (3, 'Mercado D''Agua', 'Chapecó'), (4, 'O''Brien; drop table x; --/* */', 'Xanxerê'),"
            " (5, 'Mercearia Central', 'Concórdia'), (100, 'Fora da lista', 'Chapecó')"));
        // An error inside a button's handler cannot reach the test as an exception through the
        // event loop, so it is collected here as text.
        norva::setUnhandledErrorHandler([this](const QString& m) { erros.append(m); });
        dialog = F_PesquisaGlobal5;
        ASSERT_NE(dialog, nullptr);
    }

    // Gives the texts of one column as the grid displays them, from top to bottom. Columns count
    // from 0 here, while the result column passed to Open() counts from 1.
    QStringList coluna(int column) const {
        QStringList out;
        for (int r = 0; r < dialog->DBGrid1->model()->rowCount(); ++r)
            out.append(dialog->DBGrid1->model()->index(r, column).data().toString());
        return out;
    }

    // Sets field, operator, case option and text before clicking, since the click searches with
    // whatever the controls hold. `campo` is a position in ComboBox1, counted from 0. On the
    // dialog with automatic OK, a search that finds exactly one row also closes it, so a driver
    // can go on searching only after none or several matches.
    void pesquisa(int campo, const QString& operador, const QString& texto, QRadioButton* caso) {
        dialog->ComboBox1->setCurrentIndex(campo);
        dialog->ComboBox2->setCurrentText(operador);
        caso->setChecked(true);
        dialog->Word_Search->setText(texto);
        dialog->B_Localiza->click();
    }

    // Searches as Enter in the text does, also with the text empty.
    void procura(int campo, const QString& operador, const QString& texto, QRadioButton* caso) {
        dialog->ComboBox1->setCurrentIndex(campo);
        dialog->ComboBox2->setCurrentText(operador);
        caso->setChecked(true);
        dialog->Word_Search->setText(texto);
        dialog->Localizar1->trigger();
    }

    QStringList erros;
    TF_PesquisaGlobal5* dialog = nullptr;
};

} // namespace

TEST_F(PesquisaGlobal5Test, SingleStyleReturnsTheChosenColumnAndEscReturnsNull) {
    quandoAberto([this] {
        EXPECT_TRUE(dialog->isVisible());
        // In the single style there is nothing to search with: panel, button and action are all
        // off, and the operator just picks a row.
        EXPECT_FALSE(dialog->Panel1->isVisible());
        EXPECT_FALSE(dialog->B_Localiza->isVisible());
        EXPECT_FALSE(dialog->Pesquisar1->isEnabled());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pesquisa "));
        EXPECT_EQ(coluna(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("4"), QStringLiteral("5")}));
        // Row 2 is the third one, codigo 3. Open() was asked for result column 2, the name, so it
        // returns "Mercado D'Agua".
        dialog->DBGrid1->selectRow(2);
        dialog->B_OK->click();
    });
    EXPECT_EQ(dialog->Open(kSql, 2, 1, 1, pgSingle, QStringLiteral("CODIGO")),
              QVariant(QStringLiteral("Mercado D'Agua")));

    quandoAberto([this] {
        // A key press needs the dialog active and the grid focused to take the same way as the
        // operator's.
        QApplication::setActiveWindow(dialog);
        dialog->DBGrid1->setFocus();
        QTest::keyClick(dialog->DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog->Open(kSql, 2, 1, 1, pgSingle, QString()).isNull());
    // Closing the dialog also closes its query, so no result set stays open between two uses.
    EXPECT_FALSE(dialog->Query().isOpen());
}

TEST_F(PesquisaGlobal5Test, EnterInTheGridIsOkAndAnEmptyColumnGivesNull) {
    // Empties the city of the row chosen below. An empty result column comes back as null, just as
    // a cancelled dialog does, so the caller cannot tell the two apart by the value.
    db->exec(QStringLiteral("update public.cliente_pesquisa set cidade = '' where codigo = 1"));
    quandoAberto([this] {
        QApplication::setActiveWindow(dialog);
        dialog->DBGrid1->setFocus();
        dialog->DBGrid1->selectRow(0);
        QTest::keyClick(dialog->DBGrid1, Qt::Key_Return);
    });
    EXPECT_TRUE(dialog->Open(kSql, 3, 1, 1, pgSingle, QStringLiteral("codigo")).isNull());
}

TEST_F(PesquisaGlobal5Test, ASingleMatchClosesAtOnceWithThatRow) {
    QVariant result;
    quandoAberto([this] {
        EXPECT_TRUE(dialog->Panel1->isVisible());
        EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Razão Social"));
        EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("Contendo"));
        // Only codigo 1 holds this text. The search itself accepts the dialog, which is why it is
        // already hidden on the next line and no driver step presses OK.
        pesquisa(1, QStringLiteral("Contendo"), QStringLiteral("boa carne"), dialog->RadioMaiuscula);
        EXPECT_FALSE(dialog->isVisible());
    });
    // The numeric column comes back as a double, hence 1.0 and not the text "1".
    EXPECT_EQ(dialog->Open(kSql, 1, 2, 3, pgWordSearch, QString()), QVariant(1.0));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PesquisaGlobal5Test, ContendoWithAnApostropheFindsTheRowsHoldingIt) {
    quandoAberto([this] {
        pesquisa(1, QStringLiteral("Contendo"), QStringLiteral("d'agua"), dialog->RadioMaiuscula);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(coluna(0), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
        // Two matches keep the dialog open, with the first one already current.
        EXPECT_EQ(dialog->DBGrid1->currentIndex().row(), 0);
        dialog->B_Cancela->click();
    });
    EXPECT_TRUE(dialog->Open(kSql, 1, 2, 3, pgWordSearch, QString()).isNull());
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PesquisaGlobal5Test, CaseOptions) {
    quandoAberto([this] {
        // The typed "MERC" is matched without regard to case here, so "Mercado" and "Mercearia"
        // are found. The next search uses the identical option, where "merc" does not match their
        // capital M and the grid stays empty with the dialog open.
        pesquisa(1, QStringLiteral("Iniciado"), QStringLiteral("MERC"), dialog->RadioMinuscula);
        EXPECT_EQ(coluna(0), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
        pesquisa(1, QStringLiteral("Iniciado"), QStringLiteral("merc"), dialog->RadioIdentico);
        EXPECT_TRUE(coluna(0).isEmpty());
        // A numeric field takes the comparison as a number. Codigo 100 would satisfy it too, but
        // the caller's own condition still holds, so only 4 and 5 remain.
        pesquisa(0, QStringLiteral(">="), QStringLiteral("4"), dialog->RadioMaiuscula);
        EXPECT_EQ(coluna(0), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
        dialog->B_Cancela->click();
    });
    dialog->Open(kSql, 1, 2, 3, pgWordSearch, QStringLiteral("CODIGO"));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PesquisaGlobal5Test, AnAliasWithBlanksAndAccentsIsSearchedAndSorted) {
    quandoAberto([this] {
        pesquisa(1, QStringLiteral("Iniciado"), QStringLiteral("merc"), dialog->RadioMaiuscula);
        EXPECT_EQ(coluna(0), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
        // The column counts from 0, so 1 is the name. Sorting after the search must keep its
        // condition, which the statement below shows.
        dialog->OrdenaPor(1);
        EXPECT_EQ(coluna(1),
                  (QStringList{QStringLiteral("Mercado D'Agua"), QStringLiteral("Mercearia Central")}));
        // The first three lines carry the caller's statement and are skipped. After them come a
        // marker and its clause, once for the condition and once for the ordering. PostgreSQL does
        // not accept an alias in the WHERE of the same SELECT, so the condition has to stand
        // outside the caller's statement. ESCAPE '' turns off the escape character of LIKE, which
        // makes a typed backslash an ordinary one.
        EXPECT_EQ(dialog->Query().sql().mid(3),
                  (QStringList{QStringLiteral("/* Clausula WHERE */"),
                               QStringLiteral("WHERE Upper(\"Razão Social\") LIKE Upper('merc%') ESCAPE '' "),
                               QStringLiteral("/* Clausula ORDER BY */"),
                               QStringLiteral("ORDER BY \"Razão Social\"")}));
        dialog->B_Cancela->click();
    });
    dialog->Open(kSql, 1, 2, 1, pgWordSearch, QString());
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PesquisaGlobal5Test, SortThenSearchAndSearchThenSortKeepEachOther) {
    quandoAberto([this] {
        dialog->OrdenaPor(2); // cidade
        // All five names hold an "a", so this search removes nothing and the order by city set
        // before it can be read off the whole list.
        pesquisa(1, QStringLiteral("Contendo"), QStringLiteral("a"), dialog->RadioMaiuscula);
        EXPECT_EQ(coluna(2), (QStringList{QStringLiteral("Chapecó"), QStringLiteral("Chapecó"),
                                          QStringLiteral("Concórdia"), QStringLiteral("Concórdia"),
                                          QStringLiteral("Xanxerê")}));
        // Replaces the earlier condition instead of adding to it. Codigo 1 and 3 are in Chapecó;
        // 100 is as well, but the caller's condition keeps it out.
        pesquisa(2, QStringLiteral("="), QStringLiteral("chapecó"), dialog->RadioMinuscula);
        dialog->OrdenaPor(1);
        EXPECT_EQ(coluna(1),
                  (QStringList{QStringLiteral("Frigorífico Boa Carne"), QStringLiteral("Mercado D'Agua")}));
        // Sorting keeps the condition; the condition and the ordering each appear once.
        EXPECT_EQ(dialog->Query().sql().size(), 7);
        dialog->B_Cancela->click();
    });
    dialog->Open(kSql, 1, 2, 1, pgWordSearch, QString());
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PesquisaGlobal5Test, ASearchTheServerRejectsShowsTheErrorAndKeepsTheRows) {
    quandoAberto([this] {
        // Kept to show that a refused search puts back the statement that was working.
        const QStringList antes = dialog->Query().sql();
        // The field is numeric, so "um" cannot be converted and the server refuses the statement.
        // The dialog has to stay open with its five rows.
        pesquisa(0, QStringLiteral("<"), QStringLiteral("um"), dialog->RadioIdentico);
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros.first().contains(QStringLiteral("invalid input syntax")))
            << erros.first().toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(coluna(0).size(), 5);
        EXPECT_EQ(dialog->Query().sql(), antes);
        // Sorting runs the statement again, which would fail once more if the refused condition
        // were still in it.
        dialog->OrdenaPor(1);
        EXPECT_EQ(coluna(0).size(), 5);
        dialog->B_Cancela->click();
    });
    dialog->Open(kSql, 1, 1, 1, pgWordSearch, QString());
}

TEST_F(PesquisaGlobal5Test, ARejectedCallerStatementRaisesBeforeShowing) {
    // No driver is queued, because the statement fails before the modal loop starts. The error
    // goes straight to the caller of Open() as an exception instead of into `erros`.
    EXPECT_THROW(
        dialog->Open(QStringLiteral("select nada from public.nao_existe"), 1, 1, 1, pgSingle, QString()),
        norva::DatabaseError);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PesquisaGlobal5Test, RowIdColumnsAreHiddenAndNotOffered) {
    quandoAberto([this] {
        // The rowid column stays in the model as column 0 and is only hidden, but ComboBox1 leaves
        // it out. Positions differ by one here: entry 0 of the list is column 1 of the grid.
        EXPECT_TRUE(dialog->DBGrid1->isColumnHidden(0));
        EXPECT_FALSE(dialog->DBGrid1->isColumnHidden(1));
        EXPECT_EQ(dialog->ComboBox1->count(), 2);
        // The plain column name is offered in capitals, while a quoted alias such as "Razão
        // Social" keeps its own spelling.
        EXPECT_EQ(dialog->ComboBox1->itemText(0), QStringLiteral("CODIGO"));
        dialog->B_Cancela->click();
    });
    dialog->Open(QStringLiteral("select ctid::text rowid, codigo, nome from public.cliente_pesquisa"), 2, 1,
                 1, pgWordSearch, QString());
}

// No text typed into the search can do more than compare: quotes, comment markers and semicolons
// stay inside the literal, for every operator and case option.
TEST_F(PesquisaGlobal5Test, TypedTextNeverChangesTheStatementBeyondItsCondition) {
    const QStringList ataques{
        QStringLiteral("x' or '1'='1"),
        QStringLiteral("'; delete from public.cliente_pesquisa; --"),
        QStringLiteral("*/ or 1=1 /*"),
        QStringLiteral("\\' or 1=1 --"),
        QStringLiteral("') union select 1, 'a', 'b' --"),
        QStringLiteral("x\" or \"codigo\" > 0 --"),
    };
    // Capturing by reference is enough, as Open() is called from this same scope and returns only
    // after the driver has finished.
    quandoAberto([&] {
        QRadioButton* const casos[] = {dialog->RadioMaiuscula, dialog->RadioMinuscula, dialog->RadioIdentico};
        for (const QString& ataque : ataques)
            for (const QString& operador : WordSearch::Operadores())
                for (QRadioButton* caso : casos) {
                    pesquisa(1, operador, ataque, caso);
                    const QString what = ataque + u' ' + operador;
                    EXPECT_TRUE(erros.isEmpty()) << what.toStdString();
                    // The number of lines is the same whatever was typed, so the text has neither
                    // added a clause nor removed one.
                    EXPECT_EQ(dialog->Query().sql().size(), 6) << what.toStdString();
                    // Only "<", "<=" and "<>" can hold for rows that do not hold the text.
                    if (operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado" ||
                        operador == u"=") {
                        EXPECT_TRUE(coluna(0).isEmpty()) << what.toStdString();
                    }
                }
        // The stored hostile text matches itself exactly, and only itself.
        pesquisa(1, QStringLiteral("="), QStringLiteral("O'Brien; drop table x; --/* */"),
                 dialog->RadioIdentico);
    });
    // The driver's last search matches codigo 4 alone, so the dialog accepts itself and returns
    // it. No cancel is needed.
    EXPECT_EQ(dialog->Open(kSql, 1, 2, 3, pgWordSearch, QString()), QVariant(4.0));
    // Six is every row inserted by the fixture, including the one outside the list, so no typed
    // "delete" was ever executed.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from public.cliente_pesquisa")),
              QStringLiteral("6"));
}

// What the operator types is compared with what the grid shows: dates and decimals as displayed,
// letters with the server's case mapping, backslashes and marker texts as plain characters, and an
// empty text shows every row again. The grid writes numbers as the plant does whatever the host's
// own locale, so the search reads them the same way under each. The sibling without automatic OK
// keeps the dialog open between searches; the condition is built the same way.
TEST_F(PesquisaGlobal5Test, SearchInputsMatchTheTextAsDisplayed) {
    // Points the helpers coluna() and procura() at the other dialog, since both work through this
    // member.
    dialog = F_PesquisaGlobal2;
    // A default-constructed QLocale is a copy of the current default; it is set again at the end
    // so that later tests do not run under the last host locale.
    const QLocale antes;
    // Rows 2 and 3 belong together: if the backslash were an escape character in LIKE, a search
    // for "A\B" would find "AB" instead of "A\B". Row 2 also has a time of midnight, which the
    // grid shows as a date alone, and the weights have zeros at the end that the grid drops.
    db->exec(QStringLiteral(
        "create table public.pesquisa_formatos (codigo numeric primary key, nome varchar(60), data date, "
        "momento timestamp(0), peso numeric(10,3));"
        "grant select on public.pesquisa_formatos to public;"
        "insert into public.pesquisa_formatos values"
        " (1, 'AÇOUGUE SÃO JOSÉ', '2024-03-15', '2024-03-15 10:30:00', 2.500),"
        " (2, 'AB', '2024-04-01', '2024-04-01 00:00:00', 12.000),"
        " (3, 'A\\B', '2024-03-16', '2024-03-16 08:00:00', 1234.500),"
        " (4, '/* Clausula WHERE */', '2024-05-02', '2024-05-02 00:00:00', -0.250)"));
    const QString sql = QStringLiteral(
        "select codigo \"Código\", nome \"Nome\", data \"Data\", momento \"Momento\", peso \"Peso\" "
        "from public.pesquisa_formatos");
    // The values index the `radios` array in the driver, so both must keep the same order.
    enum Caso { Maiusculas, Minusculas, Identico };
    // One search and the codes it must find, in the order shown; `coluna` counts from 0. An empty
    // `codigos` expects no rows and no error. That matters for the text ending in a backslash,
    // which PostgreSQL refuses as a LIKE pattern when the backslash is the escape character.
    const struct {
        const char* nome;
        int coluna;
        QString operador;
        Caso caso;
        QString texto;
        QStringList codigos;
    } casos[] = {
        {"accented, upper case",
         1,
         QStringLiteral("Contendo"),
         Maiusculas,
         QStringLiteral("açougue são"),
         {QStringLiteral("1")}},
        {"accented, lower case",
         1,
         QStringLiteral("Iniciado"),
         Minusculas,
         QStringLiteral("AÇOUGUE"),
         {QStringLiteral("1")}},
        {"date containing",
         2,
         QStringLiteral("Contendo"),
         Maiusculas,
         QStringLiteral("15/03/2024"),
         {QStringLiteral("1")}},
        {"date starting, identical",
         2,
         QStringLiteral("Iniciado"),
         Identico,
         QStringLiteral("16/03"),
         {QStringLiteral("3")}},
        {"date and time containing",
         3,
         QStringLiteral("Contendo"),
         Minusculas,
         QStringLiteral("15/03/2024 10:30"),
         {QStringLiteral("1")}},
        {"midnight shows the date only",
         3,
         QStringLiteral("="),
         Maiusculas,
         QStringLiteral("01/04/2024"),
         {QStringLiteral("2")}},
        {"decimal equal", 4, QStringLiteral("="), Maiusculas, QStringLiteral("2,5"), {QStringLiteral("1")}},
        {"decimal equal, identical",
         4,
         QStringLiteral("="),
         Identico,
         QStringLiteral("2,5"),
         {QStringLiteral("1")}},
        {"decimal greater, identical",
         4,
         QStringLiteral(">"),
         Identico,
         QStringLiteral("1234,4"),
         {QStringLiteral("3")}},
        {"decimal containing",
         4,
         QStringLiteral("Contendo"),
         Identico,
         QStringLiteral("1234,5"),
         {QStringLiteral("3")}},
        {"negative decimal",
         4,
         QStringLiteral("Iniciado"),
         Maiusculas,
         QStringLiteral("-0,25"),
         {QStringLiteral("4")}},
        {"backslash containing",
         1,
         QStringLiteral("Contendo"),
         Maiusculas,
         QStringLiteral("A\\B"),
         {QStringLiteral("3")}},
        {"backslash at the end", 1, QStringLiteral("Finalizado"), Identico, QStringLiteral("A\\"), {}},
        {"marker text",
         1,
         QStringLiteral("="),
         Identico,
         QStringLiteral("/* Clausula WHERE */"),
         {QStringLiteral("4")}},
    };
    // The locales hosts run with: LANG=C.UTF-8 (what scripts/run inherits) and an American desktop.
    for (const QLocale& host : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // Changes the default locale of the whole process before the dialog opens, so that both
        // the display and the reading of typed numbers run under it.
        QLocale::setDefault(host);
        for (const auto& caso : casos) {
            SCOPED_TRACE(host.name().toStdString() + ": " + caso.nome);
            // Filled inside the driver and compared after Open() has returned, when the dialog is
            // closed again.
            QStringList achados, depois, pesos;
            quandoAberto([&] {
                QRadioButton* const radios[] = {dialog->RadioMaiuscula, dialog->RadioMinuscula,
                                                dialog->RadioIdentico};
                // Read before any search, while all four rows are listed: 2.500 must show as "2,5"
                // and 12.000 as "12", with a comma under both locales.
                pesos = coluna(4);
                procura(caso.coluna, caso.operador, caso.texto, radios[caso.caso]);
                achados = coluna(0);
                // The statement is still sound: a second search and an empty one work.
                procura(1, QStringLiteral("Iniciado"), QStringLiteral("AB"), dialog->RadioMaiuscula);
                // An empty text lifts the condition of the search before it, which had left only
                // "AB", so all four codes must be back.
                procura(1, QStringLiteral("Iniciado"), QString(), dialog->RadioMaiuscula);
                depois = coluna(0);
                dialog->B_Cancela->click();
            });
            dialog->Open(sql, 1, 2, 3, pgWordSearch, QStringLiteral("Código"));
            EXPECT_EQ(pesos, (QStringList{QStringLiteral("2,5"), QStringLiteral("12"),
                                          QStringLiteral("1234,5"), QStringLiteral("-0,25")}));
            EXPECT_EQ(achados, caso.codigos);
            EXPECT_EQ(depois, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                           QStringLiteral("4")}));
            EXPECT_EQ(erros, QStringList());
            // The list lasts for the whole test; without this, one failing case would make every
            // later one fail too.
            erros.clear();
        }
    }
    QLocale::setDefault(antes);
}

TEST_F(PesquisaGlobal5Test, TheOlderSiblingHasNoAutomaticOk) {
    TF_PesquisaGlobal2* antigo = F_PesquisaGlobal2;
    quandoAberto([antigo] {
        EXPECT_EQ(antigo->ComboBox2->itemText(0), QStringLiteral("Contendo"));
        EXPECT_EQ(antigo->B_Pesquisa->text(), QStringLiteral("&Pesquisar"));
        antigo->ComboBox1->setCurrentIndex(1);
        antigo->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        antigo->Word_Search->setText(QStringLiteral("boa carne"));
        antigo->B_Pesquisa->click();
        // The search finds one row, as in the automatic dialog, but here the operator has to
        // confirm it. OK is pressed without choosing a row and still returns that match.
        EXPECT_TRUE(antigo->isVisible());
        antigo->B_OK->click();
    });
    EXPECT_EQ(antigo->Open(kSql, 1, 2, 1, pgWordSearch), QVariant(1.0));
}

TEST_F(PesquisaGlobal5Test, TheOldestSiblingBindsTheTypedText) {
    TF_PesquisaGlobal* antigo = F_PesquisaGlobal;
    // This dialog takes its statement as lines with a named parameter. The typed text is bound as
    // a value, so its apostrophe needs no doubling.
    antigo->SQL = {QStringLiteral("select codigo, nome from public.cliente_pesquisa"),
                   QStringLiteral("where upper(nome) like :WordSearch order by codigo")};
    antigo->WordSearch = QStringLiteral("d'agua");
    antigo->ResultField = 2;
    quandoAberto([antigo] {
        // The statement compares upper(nome) with the parameter alone. Two rows can match "d'agua"
        // only if the dialog itself puts the text in capitals and adds the wildcards.
        EXPECT_EQ(antigo->DBGrid1->model()->rowCount(), 2);
        antigo->OrdenaPor(1);
        EXPECT_EQ(antigo->DBGrid1->model()->index(0, 1).data().toString(),
                  QStringLiteral("Coxão D'Agua Ltda"));
        antigo->RadioIniciado->setChecked(true);
        antigo->Edit1->setText(QStringLiteral("merc"));
        antigo->Localiza();
        EXPECT_EQ(antigo->DBGrid1->model()->rowCount(), 2);
        // The names beginning with "merc" are codigo 3 and 5, so the second row is "Mercearia
        // Central".
        antigo->DBGrid1->selectRow(1);
        antigo->B_OK->click();
    });
    EXPECT_EQ(antigo->Open(), QVariant(QStringLiteral("Mercearia Central")));
    // Open() returned column 2, set in ResultField; the other columns of the chosen row can still
    // be read after the dialog has closed, counted from 1.
    EXPECT_EQ(antigo->GetResults(1), QVariant(5.0));
}

TEST_F(PesquisaGlobal5Test, TheReportSiblingReturnsEverySelectedRow) {
    TF_PesquisaGlobal5Report* relatorio = F_PesquisaGlobal5Report;
    // Here the request is filled into a structure beforehand and Open() takes no arguments. The
    // second Open() below runs with the same values.
    relatorio->parametrosPesquisa.Sql = kSql;
    relatorio->parametrosPesquisa.ResultField = 1;
    relatorio->parametrosPesquisa.Style = pgSingle;
    relatorio->parametrosPesquisa.utilizaMultiplasSelecao = true;
    quandoAberto([relatorio] {
        // Selecting all and then removing row 1, which is codigo 2, leaves 1, 3, 4 and 5. The
        // first inversion leaves only 2 and the second brings the four back, so the result shows
        // that inverting twice changes nothing.
        relatorio->B_SelecionaTodos->click();
        relatorio->DBGrid1->selectionModel()->select(relatorio->DBGrid1->model()->index(1, 0),
                                                     QItemSelectionModel::Deselect |
                                                         QItemSelectionModel::Rows);
        relatorio->B_InverteSelecao->click();
        relatorio->B_InverteSelecao->click();
        relatorio->B_OK->click();
    });
    EXPECT_EQ(relatorio->Open(), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"),
                                              QStringLiteral("5")}));
    // Cancelling returns an empty list, not the rows of the previous search.
    quandoAberto([relatorio] { relatorio->B_Cancela->click(); });
    EXPECT_TRUE(relatorio->Open().isEmpty());
}
