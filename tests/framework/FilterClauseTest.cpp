/*
 * Tests the text side of filtering, with no database involved. Clausula turns criteria rows and a
 * list of known fields into SQL lines: a marker, a WHERE line and one line for each criterion.
 * Input it cannot write as a proper value raises an exception, with a separate type for dates.
 * RetiraFiltro goes the other way and cuts such lines out of a statement, so that a new condition
 * can be put in.
 */
#include "framework/filter/FilterClause.h"

#include <gtest/gtest.h>

using namespace FilterClause;

namespace {

// Each entry holds the name a criterion uses, the column name written between double quotes, and
// the type. The type decides how a value is written: numbers bare, texts in single quotes, dates
// through TO_DATE. The last entry covers a column name with a space, capitals and an accent.
const QList<CampoFiltro> kCampos{
    {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("codigo_cliente"), TipoCampo::Numero},
    {QStringLiteral("NOME_FANTASIA_CLIENTE"), QStringLiteral("nome_fantasia_cliente"), TipoCampo::Texto},
    {QStringLiteral("DATA_ENTRADA"), QStringLiteral("data_entrada"), TipoCampo::Data},
    {QStringLiteral("Razão Social"), QStringLiteral("Razão Social"), TipoCampo::Texto},
};

// The second value may be left out, since among these cases only ENTRE needs it.
TCriterio criterio(const QString& conector, const QString& campo, const QString& operador,
                   const QString& valor1, const QString& valor2 = {}) {
    return {conector, campo, operador, valor1, valor2};
}

} // namespace

TEST(FilterClauseTest, TheDocumentedExample) {
    // The first criterion gets two spaces where later ones have their connector, and OU becomes
    // OR. INICIADO puts the percent sign after the text, so MER becomes 'MER%'. The empty ESCAPE
    // turns off the escape character of LIKE, which makes a backslash an ordinary character.
    const QStringList linhas =
        Clausula({criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("IGUAL"),
                           QStringLiteral("15")),
                  criterio(QStringLiteral("OU"), QStringLiteral("NOME_FANTASIA_CLIENTE"),
                           QStringLiteral("INICIADO"), QStringLiteral("MER"))},
                 kCampos);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE "),
                                   QStringLiteral("  \"codigo_cliente\" = 15"),
                                   QStringLiteral("OR  \"nome_fantasia_cliente\" LIKE 'MER%' ESCAPE ''")}));
}

TEST(FilterClauseTest, EveryOperatorWritesItsValue) {
    struct Case {
        QString campo, operador, valor1, valor2, linha;
    };
    // Values are trimmed and apostrophes doubled, so " d'água " ends up as '%d''água%'. DENTRO
    // splits at commas and trims each part, and the date 1/3/2024 is padded to 01/03/2024. One
    // case gives the field name in lower case to show that capitals do not matter, and NULO drops
    // the value it is given.
    const Case cases[] = {
        {QStringLiteral("NOME_FANTASIA_CLIENTE"),
         QStringLiteral("CONTENDO"),
         QStringLiteral(" d'água "),
         {},
         QStringLiteral("  \"nome_fantasia_cliente\" LIKE '%d''água%' ESCAPE ''")},
        {QStringLiteral("NOME_FANTASIA_CLIENTE"),
         QStringLiteral("DENTRO"),
         QStringLiteral("A, B ,C"),
         {},
         QStringLiteral("  \"nome_fantasia_cliente\" IN ('A','B','C')")},
        {QStringLiteral("CODIGO_CLIENTE"),
         QStringLiteral("DENTRO"),
         QStringLiteral("1, 2,3"),
         {},
         QStringLiteral("  \"codigo_cliente\" IN (1,2,3)")},
        {QStringLiteral("CODIGO_CLIENTE"),
         QStringLiteral("DIFERENTE"),
         QStringLiteral("-4.5"),
         {},
         QStringLiteral("  \"codigo_cliente\" <> -4.5")},
        {QStringLiteral("DATA_ENTRADA"), QStringLiteral("ENTRE"), QStringLiteral("1/3/2024"),
         QStringLiteral("31/03/2024"),
         QStringLiteral("  \"data_entrada\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND "
                        "TO_DATE('31/03/2024', 'DD-MM-YYYY')")},
        {QStringLiteral("Razão Social"),
         QStringLiteral("FINALIZADO"),
         QStringLiteral("LTDA"),
         {},
         QStringLiteral("  \"Razão Social\" LIKE '%LTDA' ESCAPE ''")},
        {QStringLiteral("codigo_cliente"),
         QStringLiteral("MAIOR"),
         QStringLiteral("10"),
         {},
         QStringLiteral("  \"codigo_cliente\" > 10")},
        {QStringLiteral("CODIGO_CLIENTE"),
         QStringLiteral("MAIOR IGUAL"),
         QStringLiteral("10"),
         {},
         QStringLiteral("  \"codigo_cliente\" >= 10")},
        {QStringLiteral("CODIGO_CLIENTE"),
         QStringLiteral("MENOR"),
         QStringLiteral("10"),
         {},
         QStringLiteral("  \"codigo_cliente\" < 10")},
        {QStringLiteral("DATA_ENTRADA"),
         QStringLiteral("MENOR IGUAL"),
         QStringLiteral("29/02/2024"),
         {},
         QStringLiteral("  \"data_entrada\" <= TO_DATE('29/02/2024', 'DD-MM-YYYY')")},
        {QStringLiteral("DATA_ENTRADA"),
         QStringLiteral("NULO"),
         QStringLiteral("ignored"),
         {},
         QStringLiteral("  \"data_entrada\" IS NULL ")},
    };
    for (const Case& c : cases) {
        const QStringList linhas =
            Clausula({criterio(QStringLiteral("E"), c.campo, c.operador, c.valor1, c.valor2)}, kCampos);
        // The marker, the WHERE line and one criterion make three lines, so index 2 below is the
        // criterion itself.
        ASSERT_EQ(linhas.size(), 3) << c.operador.toStdString();
        EXPECT_EQ(linhas.at(2), c.linha) << c.operador.toStdString();
    }
    // The table above uses ten different operators; IGUAL and INICIADO, covered by the previous
    // test, make up the twelve.
    EXPECT_EQ(Operadores().size(), 12);
}

TEST(FilterClauseTest, ValuesTheServerWouldRejectAreRefused) {
    // A number is written without quotes, so the whole value has to be a number: letters, a second
    // statement or a trailing comment are refused. Also refused are a text search on a number
    // field, an empty value, and an operator that is not in the list.
    const TCriterio invalidos[] = {
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("IGUAL"),
                 QStringLiteral("ABC")),
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("IGUAL"),
                 QStringLiteral("1; delete from norva.usuario")),
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("IGUAL"),
                 QStringLiteral("1 /* x */")),
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CONTENDO"),
                 QStringLiteral("1")),
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("IGUAL"), QString()),
        criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("= 1 OR"),
                 QStringLiteral("1")),
    };
    for (const TCriterio& c : invalidos)
        EXPECT_THROW(Clausula({c}, kCampos), CriterioInvalido) << c.VALOR1.toStdString();
    // A valid first row is needed, because the connector of the first row is ignored and a bad one
    // is noticed only from the second row on.
    const TCriterio primeiro = criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"),
                                        QStringLiteral("IGUAL"), QStringLiteral("1"));
    EXPECT_THROW(Clausula({primeiro, criterio(QStringLiteral("OR 1=1 --"), QStringLiteral("CODIGO_CLIENTE"),
                                              QStringLiteral("IGUAL"), QStringLiteral("1"))},
                          kCampos),
                 CriterioInvalido);
}

TEST(FilterClauseTest, AnUnreadableDateComesFirst) {
    // Placed before the bad date in the list, yet DataInvalida has to win, so the dates of all
    // rows are checked before other values. The three dates are a day that does not exist, a
    // different order of the parts, and no date at all.
    const TCriterio numeroInvalido = criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"),
                                              QStringLiteral("IGUAL"), QStringLiteral("x"));
    for (const QString& data : {QStringLiteral("31/02/2024"), QStringLiteral("2024-03-01"), QString()}) {
        const TCriterio dataInvalida =
            criterio(QStringLiteral("E"), QStringLiteral("DATA_ENTRADA"), QStringLiteral("IGUAL"), data);
        EXPECT_THROW(Clausula({numeroInvalido, dataInvalida}, kCampos), DataInvalida) << data.toStdString();
    }
}

TEST(FilterClauseTest, TheConnectorOfTheFirstRowIsIgnored) {
    // The OU of the first row leaves no trace in its line, while the E of the second becomes AND.
    const QStringList linhas = Clausula({criterio(QStringLiteral("OU"), QStringLiteral("CODIGO_CLIENTE"),
                                                  QStringLiteral("IGUAL"), QStringLiteral("1")),
                                         criterio(QStringLiteral("E"), QStringLiteral("CODIGO_CLIENTE"),
                                                  QStringLiteral("IGUAL"), QStringLiteral("2"))},
                                        kCampos);
    EXPECT_EQ(linhas.at(2), QStringLiteral("  \"codigo_cliente\" = 1"));
    EXPECT_EQ(linhas.at(3), QStringLiteral("AND  \"codigo_cliente\" = 2"));
    // No criteria means no lines at all, not even the marker.
    EXPECT_TRUE(Clausula({}, kCampos).isEmpty());
}

TEST(FilterClauseTest, RetiraFiltroKeepsTheOrderingApart) {
    QStringList lines{QStringLiteral("select * from (select 1 a) x"),
                      QStringLiteral("/* Clausula WHERE */"),
                      QStringLiteral("WHERE "),
                      QStringLiteral("  \"a\" = 1"),
                      QStringLiteral("/* Clausula ORDER BY */"),
                      QStringLiteral("ORDER BY \"a\"")};
    // The list is changed in place and the ordering lines are returned. Of the six lines, one
    // stays, two come back, and the three of the condition are dropped, so the caller can add a
    // new condition and then the ordering after it.
    const QStringList cauda = RetiraFiltro(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("select * from (select 1 a) x")});
    EXPECT_EQ(cauda,
              (QStringList{QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"a\"")}));
}
