/*
 * Checks the filter text built for a grid search, as plain strings and without a server. Predicado
 * turns an operator and a typed value into the right-hand side of a comparison; Condicao adds the
 * WHERE, the quoted column and whatever the column type and case option call for. The expected
 * strings are compared whole, so the blank at their end counts too.
 */
#include "framework/search/WordSearch.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace WordSearch;

TEST(WordSearchTest, PredicadoForEveryOperator) {
    struct Case {
        QString op, value, expected;
    };
    // The value is trimmed first, so " MER " gives '%MER%'. ESCAPE '' switches off the escape
    // character of LIKE, so a backslash in the value stands for itself; the literal still doubles
    // it, as in E'%A\\'. In the last row the doubled quotes keep the typed "or" inside the
    // literal.
    const Case cases[] = {
        {QStringLiteral("Contendo"), QStringLiteral(" MER "), QStringLiteral("LIKE '%MER%' ESCAPE '' ")},
        {QStringLiteral("Iniciado"), QStringLiteral("MER"), QStringLiteral("LIKE 'MER%' ESCAPE '' ")},
        {QStringLiteral("Finalizado"), QStringLiteral("MER"), QStringLiteral("LIKE '%MER' ESCAPE '' ")},
        {QStringLiteral("="), QStringLiteral("15"), QStringLiteral("= '15' ")},
        {QStringLiteral("<"), QStringLiteral("15"), QStringLiteral("< '15' ")},
        {QStringLiteral("<="), QStringLiteral("15"), QStringLiteral("<= '15' ")},
        {QStringLiteral(">"), QStringLiteral("15"), QStringLiteral("> '15' ")},
        {QStringLiteral(">="), QStringLiteral("15"), QStringLiteral(">= '15' ")},
        {QStringLiteral("<>"), QStringLiteral("15"), QStringLiteral("<> '15' ")},
        {QStringLiteral("Contendo"), QStringLiteral("D'ÁGUA"), QStringLiteral("LIKE '%D''ÁGUA%' ESCAPE '' ")},
        {QStringLiteral("Finalizado"), QStringLiteral("A\\"), QStringLiteral("LIKE E'%A\\\\' ESCAPE '' ")},
        {QStringLiteral("="), QStringLiteral("x' or '1'='1"), QStringLiteral("= 'x'' or ''1''=''1' ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Predicado(c.op, c.value), c.expected) << c.op.toStdString();
    // The rows above use nine different operators, so adding one to the list fails here until the
    // table is extended as well.
    EXPECT_EQ(Operadores().size(), 9);
}

TEST(WordSearchTest, OnlyTheListedOperatorsAreAccepted) {
    // The operator is copied into the SQL without quotes, so text outside the list has to throw
    // instead of becoming part of the statement.
    EXPECT_THROW(Predicado(QStringLiteral("= 1 or 1 ="), QStringLiteral("x")), std::invalid_argument);
}

// Both sides get the server's case mapping, so accented letters match; columns that are not text are
// compared as the grid shows them, or by value for an identical comparison.
TEST(WordSearchTest, CaseOptionsShapeColumnAndText) {
    const QMetaType texto(QMetaType::QString), data(QMetaType::QDate), numero(QMetaType::Double);
    // The mapping wraps the literal but not ESCAPE, which belongs to LIKE and must stay outside
    // the call.
    EXPECT_EQ(Condicao(QStringLiteral("nome"), texto, QStringLiteral("Iniciado"), QStringLiteral("mér"),
                       CaseOption::Maiusculas),
              QStringLiteral("WHERE Upper(\"nome\") LIKE Upper('mér%') ESCAPE '' "));
    // The typed capitals stay in the literal; lowering them is left to the server.
    EXPECT_EQ(Condicao(QStringLiteral("Razão Social"), texto, QStringLiteral("Contendo"),
                       QStringLiteral("MÉR"), CaseOption::Minusculas),
              QStringLiteral("WHERE Lower(\"Razão Social\") LIKE Lower('%MÉR%') ESCAPE '' "));
    EXPECT_EQ(Condicao(QStringLiteral("codigo"), texto, QStringLiteral("="), QStringLiteral("Ab"),
                       CaseOption::Identico),
              QStringLiteral("WHERE \"codigo\" = 'Ab' "));
    // As DD/MM/YYYY text, '%03/2024%' finds each day of March 2024.
    EXPECT_EQ(Condicao(QStringLiteral("Data"), data, QStringLiteral("Contendo"), QStringLiteral("03/2024"),
                       CaseOption::Identico),
              QStringLiteral("WHERE to_char(\"Data\", 'DD/MM/YYYY') LIKE '%03/2024%' ESCAPE '' "));
    // An ordering operator compares real dates, since DD/MM/YYYY text would sort by day first. The
    // typed 15/3/2024 is therefore rewritten as 2024-03-15.
    EXPECT_EQ(Condicao(QStringLiteral("Data"), data, QStringLiteral(">="), QStringLiteral("15/3/2024"),
                       CaseOption::Identico),
              QStringLiteral("WHERE \"Data\" >= '2024-03-15' "));
    // Text that is no number is still quoted and passed on; Condicao does not throw for it.
    EXPECT_EQ(Condicao(QStringLiteral("peso"), numero, QStringLiteral("<"), QStringLiteral("x"),
                       CaseOption::Identico),
              QStringLiteral("WHERE \"peso\" < 'x' "));
}
