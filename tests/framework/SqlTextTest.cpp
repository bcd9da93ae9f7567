/*
 * Checks two layers of SQL text by comparing strings, with no database involved. The quoting
 * functions turn a value or a name into a literal, an identifier or a column title. The marker
 * functions edit a list of query lines in place: the condition sits after kWhereMarker, the
 * ordering after kOrderByMarker, and the WHERE marker comes first. The tests call each replace
 * function twice on one list, because a second call has to find and drop what the first one wrote.
 */
#include "platform/database/SqlText.h"

#include "framework/search/SqlMarkers.h"

#include <gtest/gtest.h>

using namespace norva;

TEST(SqlTextTest, LiteralsAndIdentifiers) {
    struct Case {
        QString in, literal, identifier;
    };
    // A quote is doubled only inside its own kind of quoting: d'água becomes 'd''água' as a
    // literal but keeps its single quote as an identifier. A backslash turns the literal into the
    // E'...' form with the backslash doubled. A NUL character is dropped, since PostgreSQL text
    // cannot hold one.
    const Case cases[] = {
        {QStringLiteral("MER"), QStringLiteral("'MER'"), QStringLiteral("\"MER\"")},
        {QStringLiteral("d'água"), QStringLiteral("'d''água'"), QStringLiteral("\"d'água\"")},
        {QStringLiteral("x'; drop table t; --"), QStringLiteral("'x''; drop table t; --'"),
         QStringLiteral("\"x'; drop table t; --\"")},
        {QStringLiteral("a\\'b"), QStringLiteral("E'a\\\\''b'"), QStringLiteral("\"a\\'b\"")},
        {QStringLiteral("Razão \"Social\""), QStringLiteral("'Razão \"Social\"'"),
         QStringLiteral("\"Razão \"\"Social\"\"\"")},
        {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), QStringLiteral("'ab'"),
         QStringLiteral("\"ab\"")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sqlLiteral(c.in), c.literal) << c.in.toStdString();
        EXPECT_EQ(sqlIdentifier(c.in), c.identifier) << c.in.toStdString();
    }
}

TEST(SqlTextTest, TitlesShowFoldedNamesInCapitals) {
    // PostgreSQL folds unquoted names to lower case, so codigo_cliente is shown in capitals. The
    // other names hold a capital, a space or an accent and must come back unchanged.
    EXPECT_EQ(columnTitle(QStringLiteral("codigo_cliente")), QStringLiteral("CODIGO_CLIENTE"));
    EXPECT_EQ(columnTitle(QStringLiteral("Razão Social")), QStringLiteral("Razão Social"));
    EXPECT_EQ(columnTitle(QStringLiteral("razão social")), QStringLiteral("razão social"));
    EXPECT_EQ(columnTitle(QStringLiteral("Nome")), QStringLiteral("Nome"));
}

TEST(SqlMarkersTest, ConditionIsReplacedInFrontOfTheOrdering) {
    QStringList lines{QStringLiteral("SELECT * FROM ("),
                      QStringLiteral("select 1 a"),
                      QStringLiteral(") x"),
                      kWhereMarker,
                      kOrderByMarker,
                      QStringLiteral("ORDER BY \"a\"")};
    // The second call must remove the line of the first, or the query would end up with two WHERE
    // clauses. The order marker bounds what is removed, so the ordering survives.
    replaceCondition(lines, {QStringLiteral("WHERE \"a\" = 1")});
    replaceCondition(lines, {QStringLiteral("WHERE \"a\" = 2")});
    EXPECT_EQ(lines, (QStringList{QStringLiteral("SELECT * FROM ("), QStringLiteral("select 1 a"),
                                  QStringLiteral(") x"), kWhereMarker, QStringLiteral("WHERE \"a\" = 2"),
                                  kOrderByMarker, QStringLiteral("ORDER BY \"a\"")}));
}

TEST(SqlMarkersTest, OrderingIsReplacedAndKeepsTheCondition) {
    QStringList lines{QStringLiteral("SELECT * FROM ("), QStringLiteral(") x"), kWhereMarker,
                      QStringLiteral("WHERE \"a\" = 2"), kOrderByMarker};
    // Here the order marker is the last line, so the first call has nothing to remove and the
    // second must replace "b" by "c".
    replaceOrdering(lines, QStringLiteral("ORDER BY \"b\""));
    replaceOrdering(lines, QStringLiteral("ORDER BY \"c\""));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("SELECT * FROM ("), QStringLiteral(") x"), kWhereMarker,
                                  QStringLiteral("WHERE \"a\" = 2"), kOrderByMarker,
                                  QStringLiteral("ORDER BY \"c\"")}));
}

TEST(SqlMarkersTest, OrderingAddsAMissingWhereMarker) {
    QStringList lines{QStringLiteral("select * from (select 1 a) x")};
    // With neither marker present both are appended, WHERE first, which leaves a later condition
    // its place in front of the ordering.
    replaceOrdering(lines, QStringLiteral("ORDER BY \"a\""));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("select * from (select 1 a) x"), kWhereMarker,
                                  kOrderByMarker, QStringLiteral("ORDER BY \"a\"")}));
}

TEST(SqlMarkersTest, AMarkerOnTheFirstLineCountsAsAbsent) {
    const QStringList lines{kWhereMarker, QStringLiteral("select 1")};
    // Index 0 is reported as -1, the same answer as for no marker, because no query line stands
    // before it.
    EXPECT_EQ(lastMarkerLine(lines, kWhereMarker), -1);
}
