/*
 * Runs parseNamedParameters over a table of statements and compares the rewritten SQL and the list
 * of names with what each case expects. Only text is examined, so no database is needed.
 */
#include "platform/database/NamedParameters.h"

#include <gtest/gtest.h>

using norva::parseNamedParameters;

// The expected names are upper-cased, without repeats and in placeholder order: item 0 belongs to
// $1, item 1 to $2. A statement without parameters expects an empty list.
struct ParameterCase {
    const char* sql;
    const char* expected;
    QStringList names;
};

class NamedParametersTest : public ::testing::TestWithParam<ParameterCase> {};

// Both halves are checked because they depend on each other: a name's position in the list has to
// agree with the number written in the SQL, or a value would be bound to another name's
// placeholder.
TEST_P(NamedParametersTest, RewritesToPositionalPlaceholders) {
    const ParameterCase& c = GetParam();
    const auto parsed = parseNamedParameters(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.sql.toStdString(), c.expected);
    EXPECT_EQ(parsed.names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, NamedParametersTest,
    ::testing::Values(
        ParameterCase{"select * from t where a = :a", "select * from t where a = $1", {QStringLiteral("A")}},
        // One value for every occurrence of a name, whatever its case.
        ParameterCase{"where a = :Emp or b = :EMP and c = :x",
                      "where a = $1 or b = $1 and c = $2",
                      {QStringLiteral("EMP"), QStringLiteral("X")}},
        ParameterCase{"where a = :1", "where a = $1", {QStringLiteral("1")}},
        ParameterCase{"where a = :OLD_ID_LOTE", "where a = $1", {QStringLiteral("OLD_ID_LOTE")}},
        // Quotes, comments, casts and assignments are left alone.
        ParameterCase{"select ':a', \":b\" from t where x = :c",
                      "select ':a', \":b\" from t where x = $1",
                      {QStringLiteral("C")}},
        ParameterCase{"select 'it''s :a' || :b", "select 'it''s :a' || $1", {QStringLiteral("B")}},
        ParameterCase{"select x::numeric, y := 1 from t", "select x::numeric, y := 1 from t", {}},
        ParameterCase{
            "select 1 -- :a\n, :b /* :c */", "select 1 -- :a\n, $1 /* :c */", {QStringLiteral("B")}},
        ParameterCase{"select $$ :a $$, :b", "select $$ :a $$, $1", {QStringLiteral("B")}},
        ParameterCase{"select :a::date", "select $1::date", {QStringLiteral("A")}},
        ParameterCase{"select 'unterminated :a", "select 'unterminated :a", {}}));
