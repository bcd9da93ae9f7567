#include "framework/search/WordSearch.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace WordSearch;

TEST(WordSearchTest, PredicadoForEveryOperator) {
    struct Case {
        QString op, value, expected;
    };
    const Case cases[] = {
        {QStringLiteral("Contendo"), QStringLiteral(" MER "), QStringLiteral("LIKE '%MER%' ")},
        {QStringLiteral("Iniciado"), QStringLiteral("MER"), QStringLiteral("LIKE 'MER%' ")},
        {QStringLiteral("Finalizado"), QStringLiteral("MER"), QStringLiteral("LIKE '%MER' ")},
        {QStringLiteral("="), QStringLiteral("15"), QStringLiteral("= '15' ")},
        {QStringLiteral("<"), QStringLiteral("15"), QStringLiteral("< '15' ")},
        {QStringLiteral("<="), QStringLiteral("15"), QStringLiteral("<= '15' ")},
        {QStringLiteral(">"), QStringLiteral("15"), QStringLiteral("> '15' ")},
        {QStringLiteral(">="), QStringLiteral("15"), QStringLiteral(">= '15' ")},
        {QStringLiteral("<>"), QStringLiteral("15"), QStringLiteral("<> '15' ")},
        {QStringLiteral("Contendo"), QStringLiteral("D'ÁGUA"), QStringLiteral("LIKE '%D''ÁGUA%' ")},
        {QStringLiteral("="), QStringLiteral("x' or '1'='1"), QStringLiteral("= 'x'' or ''1''=''1' ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Predicado(c.op, c.value), c.expected) << c.op.toStdString();
    EXPECT_EQ(Operadores().size(), 9);
}

TEST(WordSearchTest, OnlyTheListedOperatorsAreAccepted) {
    EXPECT_THROW(Predicado(QStringLiteral("= 1 or 1 ="), QStringLiteral("x")), std::invalid_argument);
}

TEST(WordSearchTest, CaseOptionsShapeColumnAndText) {
    EXPECT_EQ(Condicao(QStringLiteral("nome"), QStringLiteral("Iniciado"), QStringLiteral("mér"),
                       CaseOption::Maiusculas),
              QStringLiteral("WHERE Upper(CAST(\"nome\" AS text)) LIKE 'MéR%' "));
    EXPECT_EQ(Condicao(QStringLiteral("Razão Social"), QStringLiteral("Contendo"), QStringLiteral("MÉR"),
                       CaseOption::Minusculas),
              QStringLiteral("WHERE Lower(CAST(\"Razão Social\" AS text)) LIKE '%mÉr%' "));
    EXPECT_EQ(
        Condicao(QStringLiteral("codigo"), QStringLiteral("="), QStringLiteral("Ab"), CaseOption::Identico),
        QStringLiteral("WHERE \"codigo\" = 'Ab' "));
}
