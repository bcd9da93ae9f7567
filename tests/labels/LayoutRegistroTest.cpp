// Record layouts: the select list generated from the fields and the lines it gives.
#include "labels/LayoutRegistro.h"

#include "LabelFixture.h"
#include "platform/database/Query.h"

#include <optional>

using norva::test::LabelFixture;

namespace {

// One row that plays two parts: opened in SetUp it supplies the columns the fields are looked up
// in, and its text is wrapped by MontaSqlGerada when a case runs its generated list. The trailing
// blank in 'Ab ' is deliberate, since it is what tells a trimmed value from an untrimmed one.
const QString kDados = QStringLiteral("select date '2024-03-05' as data, 1234.5::numeric as peso, 7 as qtd, "
                                      "'Ab '::varchar as nome, true as flag, '4100E700'::text as uni");

// Fills the struct by position. Four of the members are strings, so swapping two of them in
// TCampoLayout would still compile here and quietly change what the cases mean. The size is text,
// as in the layout, and the defaults let a case leave out what its field kind does not use.
TCampoLayout CampoLayout(int ordemRegistro, bool fixo, const QString& tipo, const QString& conteudo,
                         const QString& formato = {}, const QString& tamanho = {},
                         bool eliminaEspacoVazio = false) {
    return {ordemRegistro, fixo, tipo, conteudo, formato, tamanho, eliminaEspacoVazio};
}

class LayoutRegistroTest : public LabelFixture {
protected:
    void SetUp() override {
        LabelFixture::SetUp();
        // Built only after the base SetUp. It must also be open before a test uses it, because
        // MontaCampoLayout takes its columns from this query, not from the SQL text.
        dados.emplace();
        dados->setSql(kDados);
        dados->open();
    }

    // The value the generated column gives over the data query.
    QString valorGerado(const QString& lista) {
        norva::Query gerada;
        // Puts the list in front of the data query and reads the first column of the first record,
        // so it suits lists of a single field.
        gerada.setSql(MontaSqlGerada(lista, kDados, *dados));
        gerada.open();
        return gerada.value(0).toString();
    }

    std::optional<norva::Query> dados; // on the session, which exists once the fixture is set up
};

// Each case is checked twice: the exact SQL text, blanks included, and the value the database
// returns for it. The text alone would not show that the expression runs, and the value alone
// would hide a changed expression that happens to give the same result.
TEST_F(LayoutRegistroTest, EachFieldKindGivesItsExpressionAndValue) {
    // A fixed field is padded to its size unless blanks are to be removed; then it is trimmed and
    // the size plays no part. For example 'DD/MM/YY' gives 8 characters and RPAD to 10 adds two
    // blanks, while 'DD/MM' with size 8 and trimming stays "05/03". A field that is not fixed
    // ignores the size altogether. Numbers in a fixed field are trimmed before padding, so the
    // sign blank goes; the variable '000' case keeps it and gives " 007".
    const struct {
        TCampoLayout campo;
        // The expected text is the whole list after one field: the leading SELECT, the column name
        // in upper case even when the layout has "data", and the alias, which is X followed by the
        // record order, so order 4 gives X4. A quote inside a constant must come out doubled, as
        // in d'Ouro.
        QString expressao, valor;
    } casos[] = {
        {CampoLayout(1, true, QStringLiteral("V"), QStringLiteral("DATA"), QStringLiteral("DD/MM/YYYY"),
                     QStringLiteral("10")),
         QStringLiteral("SELECT  RPAD(TO_CHAR(\"DATA\" , 'DD/MM/YYYY'), 10) AS X1"),
         QStringLiteral("05/03/2024")},
        {CampoLayout(1, true, QStringLiteral("V"), QStringLiteral("data"), QStringLiteral("DD/MM/YY"),
                     QStringLiteral("10")),
         QStringLiteral("SELECT  RPAD(TO_CHAR(\"DATA\" , 'DD/MM/YY'), 10) AS X1"),
         QStringLiteral("05/03/24  ")},
        {CampoLayout(1, true, QStringLiteral("V"), QStringLiteral("DATA"), QStringLiteral("DD/MM"),
                     QStringLiteral("8"), true),
         QStringLiteral("SELECT  TRIM(TO_CHAR(\"DATA\" , 'DD/MM')) AS X1"), QStringLiteral("05/03")},
        {CampoLayout(2, false, QStringLiteral("V"), QStringLiteral("DATA"), QStringLiteral("YYYY"),
                     QStringLiteral("8"), true),
         QStringLiteral("SELECT  TRIM( TO_CHAR(\"DATA\" , 'YYYY')) AS X2"), QStringLiteral("2024")},
        {CampoLayout(3, false, QStringLiteral("V"), QStringLiteral("DATA"), QStringLiteral("MM"),
                     QStringLiteral("8")),
         QStringLiteral("SELECT  TO_CHAR(\"DATA\" , 'MM') AS X3"), QStringLiteral("03")},
        {CampoLayout(1, true, QStringLiteral("V"), QStringLiteral("PESO"), QStringLiteral("9G990D00"),
                     QStringLiteral("12")),
         QStringLiteral("SELECT  RPAD(TRIM(PKG_LAYOUT_EXP.TO_CHAR_LAYOUT(\"PESO\", '9G990D00')), 12) AS X1"),
         QStringLiteral("1.234,50    ")},
        {CampoLayout(1, true, QStringLiteral("V"), QStringLiteral("PESO"), QStringLiteral("99990D000"),
                     QStringLiteral("12"), true),
         QStringLiteral("SELECT  TRIM(PKG_LAYOUT_EXP.TO_CHAR_LAYOUT(\"PESO\", '99990D000')) AS X1"),
         QStringLiteral("1234,500")},
        {CampoLayout(1, false, QStringLiteral("V"), QStringLiteral("QTD"), QStringLiteral("000"),
                     QStringLiteral("5")),
         QStringLiteral("SELECT  PKG_LAYOUT_EXP.TO_CHAR_LAYOUT(\"QTD\", '000') AS X1"),
         QStringLiteral(" 007")},
        {CampoLayout(1, false, QStringLiteral("V"), QStringLiteral("PESO"), QStringLiteral("9,990.0"),
                     QStringLiteral("5"), true),
         QStringLiteral("SELECT  TRIM( PKG_LAYOUT_EXP.TO_CHAR_LAYOUT(\"PESO\", '9,990.0')) AS X1"),
         QStringLiteral("1,234.5")},
        {CampoLayout(1, true, QStringLiteral("V"), QStringLiteral("NOME"), {}, QStringLiteral("5")),
         QStringLiteral("SELECT  RPAD(\"NOME\", 5) AS X1"), QStringLiteral("Ab   ")},
        {CampoLayout(1, true, QStringLiteral("V"), QStringLiteral("NOME"), {}, QStringLiteral("5"), true),
         QStringLiteral("SELECT  TRIM(\"NOME\") AS X1"), QStringLiteral("Ab")},
        {CampoLayout(1, false, QStringLiteral("V"), QStringLiteral("NOME"), {}, QStringLiteral("5")),
         QStringLiteral("SELECT  \"NOME\" AS X1"), QStringLiteral("Ab ")},
        {CampoLayout(1, false, QStringLiteral("V"), QStringLiteral("NOME"), {}, QStringLiteral("5"), true),
         QStringLiteral("SELECT  TRIM(\"NOME\") AS X1"), QStringLiteral("Ab")},
        {CampoLayout(4, true, QStringLiteral("C"), QStringLiteral("d'Ouro"), {}, QStringLiteral("8")),
         QStringLiteral("SELECT  RPAD('d''Ouro', 8) AS X4"), QStringLiteral("d'Ouro  ")},
        {CampoLayout(4, true, QStringLiteral("C"), QStringLiteral(" x "), {}, QStringLiteral("8"), true),
         QStringLiteral("SELECT  TRIM(' x ') AS X4"), QStringLiteral("x")},
        {CampoLayout(4, false, QStringLiteral("C"), QStringLiteral(" x "), {}, QStringLiteral("8")),
         QStringLiteral("SELECT ' x ' AS X4"), QStringLiteral(" x ")},
        {CampoLayout(4, false, QStringLiteral("C"), QStringLiteral(" x "), {}, QStringLiteral("8"), true),
         QStringLiteral("SELECT  TRIM(' x ') AS X4"), QStringLiteral("x")},
    };
    for (const auto& caso : casos) {
        // Starts empty for each case, because MontaCampoLayout appends: an empty list receives the
        // SELECT, a filled one receives a separator, as the next test shows.
        QString lista;
        bool unicode = false;
        MontaCampoLayout(lista, caso.campo, *dados, unicode);
        EXPECT_EQ(lista, caso.expressao);
        // Kinds V and C must leave the mark alone; only the U field of the next test sets it.
        EXPECT_FALSE(unicode);
        EXPECT_EQ(valorGerado(lista), caso.valor) << lista.toStdString();
    }
}

TEST_F(LayoutRegistroTest, FieldsJoinIntoOneSelectListAndUnicodeFieldsAreMarked) {
    QString lista;
    bool unicode = false;
    MontaCampoLayout(lista, CampoLayout(1, false, QStringLiteral("C"), QStringLiteral("A")), *dados, unicode);
    // FLAG is a boolean column and adds nothing: the final list goes straight from X1 to
    // X2UNICODE, although this field had order 1 as well.
    MontaCampoLayout(lista, CampoLayout(1, false, QStringLiteral("V"), QStringLiteral("FLAG")), *dados,
                     unicode);
    EXPECT_FALSE(unicode);
    // Kind U sets the mark and adds UNICODE to the alias, so the column can be recognised by its
    // name once the query has run.
    MontaCampoLayout(lista, CampoLayout(2, false, QStringLiteral("U"), QStringLiteral("UNI")), *dados,
                     unicode);
    EXPECT_TRUE(unicode);
    EXPECT_EQ(lista, QStringLiteral("SELECT 'A' AS X1, \r \"UNI\" AS X2UNICODE"));

    norva::Query gerada;
    gerada.setSql(MontaSqlGerada(lista, kDados, *dados));
    gerada.open();
    // X1 gives the plain 'A'. The unicode column holds hexadecimal UTF-16 with the low byte first:
    // 4100 is U+0041, "A", and E700 is U+00E7, "ç". Joined they make "AAç".
    EXPECT_EQ(TextoImpressaoUnicode(gerada), QStringLiteral("AAç"));
}

TEST_F(LayoutRegistroTest, AFieldOfAMissingColumnFails) {
    QString lista;
    bool unicode = false;
    try {
        MontaCampoLayout(lista, CampoLayout(1, false, QStringLiteral("V"), QStringLiteral("NADA")), *dados,
                         unicode);
        // FAIL records the failure and returns from the test, so the catch below sees only what
        // MontaCampoLayout throws.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Field 'NADA' not found");
    }
}

TEST_F(LayoutRegistroTest, RecordsBecomeLinesByNameStem) {
    // Columns of one record are joined while their names share a stem: X1 with X1, or X1 with
    // X1_1, where ' A' and 'B ' give "AB" without the outer blanks. X10 is a stem of its own and
    // does not join X1. Two records give their lines one record after the other, hence 1, z, 2, z,
    // and a null column still gives one empty line.
    const struct {
        QString sql;
        QStringList linhas;
    } casos[] = {
        {QStringLiteral("select 'A' as X1, 'B' as X1, 'C' as X2"),
         {QStringLiteral("AB"), QStringLiteral("C")}},
        {QStringLiteral("select ' A' as X1, 'B ' as X1_1, 'C' as X2, 'D' as X10"),
         {QStringLiteral("AB"), QStringLiteral("C"), QStringLiteral("D")}},
        {QStringLiteral("select v as X1, 'z' as X2 from (values ('1'), ('2')) t(v) order by v"),
         {QStringLiteral("1"), QStringLiteral("z"), QStringLiteral("2"), QStringLiteral("z")}},
        {QStringLiteral("select NULL LINHA"), {QString()}},
    };
    for (const auto& caso : casos) {
        norva::Query gerada;
        gerada.setSql(caso.sql);
        gerada.open();
        EXPECT_EQ(LinhasArquivoImpressao(gerada), caso.linhas) << caso.sql.toStdString();
    }
}

} // namespace
