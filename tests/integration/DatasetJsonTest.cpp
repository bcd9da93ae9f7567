/*
 * Runs small selects on the fixture's database and compares the exact JSON text, so member order
 * and number format count too. LinhaParaJson turns the current row into an object,
 * RegistrosParaJson a whole result into an array.
 */
#include "integration/DatasetJson.h"

#include "SessionFixture.h"
#include "platform/database/Query.h"

#include <gtest/gtest.h>

namespace norva::test {
namespace {

class DatasetJsonTest : public SessionFixture {};

TEST_F(DatasetJsonTest, ColumnsBecomeMembersByTheirType) {
    Query q;
    q.setSql(QStringLiteral(
        "select 12::int Inteiro, null::bigint inteiro_nulo, 2.0::float8 real, null::float8 real_nulo, "
        "1.250::numeric(9,3) decimal, 3.000::numeric(9,3) decimal_inteiro, null::numeric decimal_nulo, "
        "'ação'::text texto, null::varchar texto_nulo, timestamp '2024-02-03 04:05:06' momento, "
        "null::timestamp momento_nulo, date '2024-02-03' dia, null::date dia_nulo, time '07:08:09' hora, "
        "null::time hora_nulo"));
    q.open();
    // Nulls differ by type: integer and float8 give 0 and varchar an empty string, while numeric,
    // timestamp, date and time stay null.
    EXPECT_EQ(
        LinhaParaJson(q).dump(),
        R"({"inteiro":12,"inteiro_nulo":0,"real":2,"real_nulo":0,"decimal":1.25,"decimal_inteiro":3,)"
        R"("decimal_nulo":null,"texto":"ação","texto_nulo":"","momento":"2024-02-03 04:05:06",)"
        R"("momento_nulo":null,"dia":"2024-02-03","dia_nulo":null,"hora":"07:08:09","hora_nulo":null})");
}

TEST_F(DatasetJsonTest, RowsBecomeAnArrayWithoutTheOmittedColumns) {
    Query q;
    q.setSql(QStringLiteral("select n, n * 10 Dez from generate_series(1, 3) n order by n"));
    q.open();
    EXPECT_EQ(RegistrosParaJson(q).dump(), R"([{"n":1,"dez":10},{"n":2,"dez":20},{"n":3,"dez":30}])");
    // Puts the query on the row with n = 1 for the single-row call; the omitted name DEZ drops the
    // column dez, so case does not matter.
    q.first();
    EXPECT_EQ(LinhaParaJson(q, {QStringLiteral("DEZ")}).dump(), R"({"n":1})");
    Query vazia;
    vazia.setSql(QStringLiteral("select 1 n where false"));
    vazia.open();
    EXPECT_EQ(RegistrosParaJson(vazia).dump(), "[]");
}

} // namespace
} // namespace norva::test
