/*
 * Runs the filter dialog against a list that reads real rows, and checks the statement it writes,
 * the rows that result and the answer of OK. The entry of the criteria is queued first; Filtro
 * then opens the dialog, and the queued code fills it in and presses a button. The list and the
 * dialog live for the whole test, so criteria confirmed in one use are there again in the next,
 * and later runs usually delete them first. The condition goes between the fixed statement lines
 * and the ordering lines.
 */
#include "ScreenFixture.h"
#include "framework/filter/TF_FiltroGlobal2.h"
#include "framework/forms/FiltroGlobal.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Dataset.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Has to be called before the dialog opens: the timer then fires inside the dialog's own event
// loop, while the statement that opened it is still waiting.
void quandoAberto(std::function<void()> driver) {
    QTimer::singleShot(0, qApp, [driver = std::move(driver)] { driver(); });
}

// The condition goes after the closing line, so it works on the result of the inner select. The
// parameter limite sits inside that select and has to survive every change of the filter.
const QStringList kCorpo{
    QStringLiteral("select * from ("),
    QStringLiteral("select codigo, nome, cadastro from public.cliente_filtro where codigo < :limite"),
    QStringLiteral(") LISTA")};
// Sorting by codigo gives the rows a fixed order, so the tests can compare lists of codes
// directly.
const QStringList kCauda{QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"codigo\"")};

class FiltroGlobal2Test : public norva::test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Row 500 lies above limite and must never appear, even when it meets a criterion. Row 4
        // has no date, and its name contains an apostrophe, a semicolon and comment signs. The
        // names mix capitals and small letters to show that comparisons respect case.
        db->exec(QStringLiteral(
            "create table public.cliente_filtro (codigo numeric primary key, nome varchar(60), cadastro "
            "date);"
            "grant select on public.cliente_filtro to public;"
            "insert into public.cliente_filtro values (1, 'Mercado D''Agua', '2024-03-01'),"
            " (2, 'Frigorífico Boa Carne', '2024-03-15'), (3, 'MERCEARIA CENTRAL', '2024-04-02'),"
            " (4, 'O''Brien; drop table x; --/* */', null), (500, 'Fora do limite', '2024-03-10')"));
        lista = std::make_unique<norva::Dataset>();
        // Starts with a marker that has no condition below it, so the first filter already has to
        // replace an existing marker line and keep the ordering.
        lista->sql() = kCorpo + QStringList{QStringLiteral("/* Clausula WHERE */")} + kCauda;
        lista->setParam(QStringLiteral("limite"), 100.0);
        lista->open();
        filtro = std::make_unique<TF_FiltroGlobal2>();
    }
    void TearDown() override {
        // The dialog and the list are released while the base fixture still stands, and the dialog
        // goes first because it was working on the list.
        filtro.reset();
        lista.reset();
        ScreenFixture::TearDown();
    }

    void criterio(const QString& conector, const QString& campo, const QString& operador, const QString& v1,
                  const QString& v2 = {}) {
        filtro->NovoCriterio();
        // Taken after NovoCriterio, so that the last row is the new one. The operator is chosen
        // before the values are typed, because a change of operator can empty the value fields and
        // lock them.
        const TF_FiltroGlobal2::Linha& l = filtro->Linhas().last();
        l.conector->setCurrentText(conector);
        l.campo->setCurrentText(campo);
        l.operador->setCurrentText(operador);
        l.valor1->setText(v1);
        l.valor2->setText(v2);
    }
    // Runs the dialog with `criterios` entered, ended by OK.
    void filtra(std::function<void()> criterios) {
        // The criteria function is copied into the queued code, which runs during the Filtro call
        // below. Filtro also returns when the criteria are refused, so a caller has to look at OK
        // to learn the outcome.
        quandoAberto([this, criterios] {
            criterios();
            filtro->B_OK->click();
        });
        filtro->Filtro(*lista);
    }
    // Going through double gives short texts such as "2", whatever form the numeric column is
    // delivered in.
    QStringList codigos() const {
        QStringList out;
        for (int r = 0; r < lista->recordCount(); ++r)
            out.append(QString::number(lista->valueAt(r, 0).toDouble()));
        return out;
    }

    std::unique_ptr<norva::Dataset> lista;
    std::unique_ptr<TF_FiltroGlobal2> filtro;
};

} // namespace

TEST_F(FiltroGlobal2Test, TheCriteriaBecomeTheWherePartAndTheParametersKeepTheirValues) {
    filtra([this] {
        EXPECT_EQ(filtro->windowTitle(), QStringLiteral("Filtro"));
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO"), QStringLiteral("IGUAL"), QStringLiteral("2"));
        criterio(QStringLiteral("OU"), QStringLiteral("NOME"), QStringLiteral("INICIADO"),
                 QStringLiteral("MER"));
    });
    EXPECT_TRUE(filtro->OK());
    const QStringList clausula{QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE "),
                               QStringLiteral("  \"codigo\" = 2"),
                               QStringLiteral("OR  \"nome\" LIKE 'MER%' ESCAPE ''")};
    EXPECT_EQ(lista->sql(), kCorpo + clausula + kCauda);
    // Row 2 comes from the first criterion. LIKE respects case, so 'MER%' finds MERCEARIA CENTRAL
    // but not Mercado D'Agua.
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(lista->param(QStringLiteral("limite")), QVariant(100.0));
    ASSERT_EQ(filtro->Q_Criterio().recordCount(), 2);
    // Column 2 of the second stored row is its operator, in the order conector, campo, operador.
    EXPECT_EQ(filtro->Q_Criterio().valueAt(1, 2), QVariant(QStringLiteral("INICIADO")));
}

TEST_F(FiltroGlobal2Test, NoCriteriaRemoveAnEarlierFilterAndKeepTheSortTail) {
    filtra([this] {
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO"), QStringLiteral("MAIOR"), QStringLiteral("2"));
    });
    // Row 500 is greater than 2 as well, but limite keeps it out.
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    filtra([this] {
        ASSERT_EQ(filtro->Linhas().size(), 1); // the criteria kept from the last use
        filtro->ExcluiCriterio();
    });
    EXPECT_TRUE(filtro->OK());
    // The marker goes away together with the condition, leaving the ordering directly after the
    // body.
    EXPECT_EQ(lista->sql(), kCorpo + kCauda);
    EXPECT_EQ(codigos().size(), 4);
}

TEST_F(FiltroGlobal2Test, ATextValueWithAnApostropheFiltersCorrectly) {
    filtra([this] {
        criterio(QStringLiteral("E"), QStringLiteral("NOME"), QStringLiteral("CONTENDO"),
                 QStringLiteral("d'agua"));
        criterio(QStringLiteral("OU"), QStringLiteral("NOME"), QStringLiteral("IGUAL"),
                 QStringLiteral("O'Brien; drop table x; --/* */"));
    });
    // The first criterion finds nothing, since d'agua in small letters differs from D'Agua. The
    // second matches row 4 exactly, with its semicolon and comment signs taken as plain text.
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("4")}));
    filtra([this] {
        // Called twice because both criteria of the first run are still in the dialog.
        filtro->ExcluiCriterio();
        filtro->ExcluiCriterio();
        criterio(QStringLiteral("E"), QStringLiteral("NOME"), QStringLiteral("CONTENDO"),
                 QStringLiteral("D'Agua"));
    });
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("1")}));
}

TEST_F(FiltroGlobal2Test, EntreOnADateColumnComparesTwoDates) {
    filtra([this] {
        criterio(QStringLiteral("E"), QStringLiteral("CADASTRO"), QStringLiteral("ENTRE"),
                 QStringLiteral("01/03/2024"), QStringLiteral("31/3/2024"));
    });
    EXPECT_EQ(lista->sql().at(5),
              QStringLiteral("  \"cadastro\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND "
                             "TO_DATE('31/03/2024', 'DD-MM-YYYY')"));
    // Row 500 is dated 10 March, inside the range, but is excluded by limite; row 3 falls in April
    // and row 4 has no date.
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(FiltroGlobal2Test, RefusedCriteriaLeaveTheListUntouched) {
    struct Case {
        QString campo, operador, valor, mensagem;
    };
    const Case cases[] = {
        {QStringLiteral("CODIGO"), QStringLiteral("IGUAL"), QStringLiteral("ABC"),
         QStringLiteral("Erro no Critério de Seleção!")},
        {QStringLiteral("CODIGO"), QStringLiteral("IGUAL"),
         QStringLiteral("1; delete from public.cliente_filtro"),
         QStringLiteral("Erro no Critério de Seleção!")},
        {QStringLiteral("CADASTRO"), QStringLiteral("IGUAL"), QStringLiteral("31/02/2024"),
         QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")},
    };
    for (const Case& c : cases) {
        const QStringList antes = lista->sql();
        // Cleared in each round, so the comparison sees the message of the current case alone.
        dialogs->clear();
        filtra([&] {
            while (!filtro->Linhas().isEmpty())
                filtro->ExcluiCriterio();
            criterio(QStringLiteral("E"), c.campo, c.operador, c.valor);
        });
        EXPECT_EQ(dialogs->texts(), QStringList{c.mensagem}) << c.valor.toStdString();
        EXPECT_FALSE(filtro->OK());
        EXPECT_EQ(lista->sql(), antes);
        EXPECT_EQ(codigos().size(), 4);
    }
    // Five rows, counting the one above limite: the delete typed as a value was never carried out.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from public.cliente_filtro")), QStringLiteral("5"));
}

TEST_F(FiltroGlobal2Test, AValueThatReadsLikeAMarkerIsOnlyAValue) {
    filtra([&] {
        criterio(QStringLiteral("E"), QStringLiteral("NOME"), QStringLiteral("IGUAL"),
                 QStringLiteral("/* Clausula WHERE */"));
    });
    // No name equals the marker text, so the list is empty. The statement now contains that text
    // twice, once as the real marker line and once inside the quoted value.
    EXPECT_EQ(codigos(), QStringList());
    // Later filters still replace the whole condition.
    filtra([&] {
        while (!filtro->Linhas().isEmpty())
            filtro->ExcluiCriterio();
        criterio(QStringLiteral("E"), QStringLiteral("NOME"), QStringLiteral("IGUAL"),
                 QStringLiteral("MERCEARIA CENTRAL"));
    });
    EXPECT_EQ(dialogs->texts(), QStringList());
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("3")});
    const QStringList condicao{QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE "),
                               QStringLiteral("  \"nome\" = 'MERCEARIA CENTRAL'")};
    // Shows that the second filter began its cut at the real marker: nothing of the first
    // condition is left, and body and ordering are whole.
    EXPECT_EQ(lista->sql(), kCorpo + condicao + kCauda);
}

TEST_F(FiltroGlobal2Test, AFilterTheServerRefusesWhenReadingKeepsThePreviousStatementAndRows) {
    // LIKE on a column of a nondeterministic collation passes the statement test but fails on the rows.
    db->exec(QStringLiteral("create collation public.sem_caixa (provider = icu, locale = 'und-u-ks-level2', "
                            "deterministic = false);"
                            "alter table public.cliente_filtro add column apelido varchar(20) collate "
                            "public.sem_caixa default 'x'"));
    lista->sql()[1] = QStringLiteral(
        "select codigo, nome, cadastro, apelido from public.cliente_filtro where codigo < :limite");
    // Opened again so that the list knows the new column apelido before the dialog offers its
    // fields.
    lista->open();
    const QStringList antes = lista->sql();
    QStringList erros;
    // Collects the server's message in erros. The exception passes through filtra and ends in
    // guarded, which hands its text to this handler.
    norva::setUnhandledErrorHandler([&](const QString& m) { erros.append(m); });
    norva::guarded([&] {
        filtra([&] {
            criterio(QStringLiteral("E"), QStringLiteral("APELIDO"), QStringLiteral("CONTENDO"),
                     QStringLiteral("x"));
        });
    });
    // Taken out again because the handler refers to the local list erros.
    norva::setUnhandledErrorHandler({});
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("nondeterministic"))) << erros.first().toStdString();
    EXPECT_EQ(lista->sql(), antes);
    EXPECT_TRUE(lista->isOpen());
    // The rows of the earlier reading must still be there, and the list still open, although the
    // new statement failed while its rows were being read.
    EXPECT_EQ(codigos().size(), 4);
    EXPECT_FALSE(filtro->OK());
}

TEST_F(FiltroGlobal2Test, ABackslashInAPatternIsAPlainCharacter) {
    // In C++ source "A\\B" is the three characters A\B. Row 8 is the counterpart without the
    // backslash.
    db->exec(QStringLiteral("insert into public.cliente_filtro values (7, 'A\\B', null), (8, 'AB', null)"));
    // If the backslash acted as an escape, CONTENDO would find AB in row 8, and INICIADO would
    // look for a literal percent sign and miss row 7. FINALIZADO ends its pattern in a backslash,
    // which has to give an empty result and no error, since no name ends that way.
    const struct {
        QString operador, valor;
        QStringList codigos;
    } casos[] = {
        {QStringLiteral("CONTENDO"), QStringLiteral("A\\B"), {QStringLiteral("7")}},
        {QStringLiteral("FINALIZADO"), QStringLiteral("A\\"), {}},
        {QStringLiteral("INICIADO"), QStringLiteral("A\\"), {QStringLiteral("7")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operador.toStdString());
        filtra([&] {
            while (!filtro->Linhas().isEmpty())
                filtro->ExcluiCriterio();
            criterio(QStringLiteral("E"), QStringLiteral("NOME"), caso.operador, caso.valor);
        });
        EXPECT_EQ(dialogs->texts(), QStringList());
        EXPECT_EQ(codigos(), caso.codigos);
    }
}

TEST_F(FiltroGlobal2Test, CancelKeepsEverything) {
    quandoAberto([this] {
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO"), QStringLiteral("IGUAL"), QStringLiteral("1"));
        filtro->B_Cancela->click();
    });
    filtro->Filtro(*lista);
    EXPECT_FALSE(filtro->OK());
    EXPECT_EQ(codigos().size(), 4);
    // A criterion was typed before the cancel, but the stored criteria must stay as they were, in
    // this case empty.
    EXPECT_EQ(filtro->Q_Criterio().recordCount(), 0);
}

TEST_F(FiltroGlobal2Test, ValueFieldsFollowTheOperator) {
    filtra([this] {
        filtro->NovoCriterio();
        // The checks before the operator changes show the defaults of a new row: connector E,
        // operator IGUAL, the first field of the list, and only the first value open for typing.
        const TF_FiltroGlobal2::Linha& l = filtro->Linhas().last();
        EXPECT_EQ(l.conector->currentText(), QStringLiteral("E"));
        EXPECT_EQ(l.operador->currentText(), QStringLiteral("IGUAL"));
        EXPECT_EQ(l.campo->currentText(), QStringLiteral("CODIGO"));
        EXPECT_FALSE(l.valor1->isReadOnly());
        EXPECT_TRUE(l.valor2->isReadOnly());
        l.operador->setCurrentText(QStringLiteral("ENTRE"));
        EXPECT_FALSE(l.valor2->isReadOnly());
        l.valor1->setText(QStringLiteral("1"));
        l.valor2->setText(QStringLiteral("3"));
        // Going from ENTRE to an operator with one value empties the second field but keeps what
        // was typed in the first.
        l.operador->setCurrentText(QStringLiteral("MENOR"));
        EXPECT_EQ(l.valor1->text(), QStringLiteral("1"));
        EXPECT_TRUE(l.valor2->text().isEmpty());
        l.operador->setCurrentText(QStringLiteral("NULO"));
        EXPECT_TRUE(l.valor1->isReadOnly());
        EXPECT_TRUE(l.valor1->text().isEmpty());
        EXPECT_EQ(l.valor1->cursor().shape(), Qt::ForbiddenCursor);
        // The dialog is confirmed with CADASTRO and NULO, and row 4 is the only one within limite
        // that has no date.
        l.campo->setCurrentText(QStringLiteral("CADASTRO"));
    });
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("4")}));
}

// Whatever is typed as a value stays a value: quotes, comment markers and semicolons never change
// what the statement does beyond its own criterion.
TEST_F(FiltroGlobal2Test, TypedValuesNeverChangeTheStatementBeyondTheirCriterion) {
    // Texts with quotes, comment signs and semicolons, each tried with each of the five operators,
    // which makes 25 runs. None contains a comma, so DENTRO treats each as a single value.
    const QStringList ataques{
        QStringLiteral("x' or '1'='1"),          QStringLiteral("'; delete from public.cliente_filtro; --"),
        QStringLiteral("*/ or 1=1 /*"),          QStringLiteral("\\' or 1=1 --"),
        QStringLiteral("x\" or \"codigo\" > 0"),
    };
    const QStringList operadores{QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),
                                 QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
                                 QStringLiteral("INICIADO")};
    for (const QString& ataque : ataques)
        for (const QString& operador : operadores) {
            dialogs->clear();
            filtra([&] {
                while (!filtro->Linhas().isEmpty())
                    filtro->ExcluiCriterio();
                criterio(QStringLiteral("E"), QStringLiteral("NOME"), operador, ataque);
            });
            const QString what = ataque + u' ' + operador;
            EXPECT_TRUE(dialogs->texts().isEmpty()) << what.toStdString();
            EXPECT_TRUE(filtro->OK()) << what.toStdString();
            // Three lines of body, three of condition and two of ordering make eight; a value that
            // spilled into further lines would change that number.
            EXPECT_EQ(lista->sql().size(), kCorpo.size() + 3 + kCauda.size()) << what.toStdString();
            // No name contains any of these texts, so a row in the list would mean that the
            // condition had been widened.
            EXPECT_TRUE(codigos().isEmpty()) << what.toStdString();
        }
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from public.cliente_filtro")), QStringLiteral("5"));
}

TEST_F(FiltroGlobal2Test, TheListScreensOpenThisDialog) {
    std::unique_ptr<TFiltroGlobal> criado = CriaFiltroGlobal(nullptr);
    // The cast gives null both when no dialog was created and when it is of another class, so this
    // one check covers both.
    EXPECT_NE(dynamic_cast<TF_FiltroGlobal2*>(criado.get()), nullptr);
}
