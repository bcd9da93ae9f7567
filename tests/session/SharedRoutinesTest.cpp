/*
 * Checks the shared routines one by one: text helpers, station and company names, sequences, key
 * lists, lookups, session questions, logging, the company logo and the detection of edited
 * records. The pure text helpers and the station name run as plain tests, while the rest use the
 * session fixture. The latter prepare rows through the db connection, call the routine, and
 * compare its result or read back what it stored. Several tests also fix what happens on missing
 * rows, nulls and refused values.
 */
#include "session/SharedRoutines.h"

#include "SessionFixture.h"
#include "platform/database/Dataset.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"

#include <QBuffer>
#include <QDate>
#include <QSysInfo>
#include <functional>

using norva::test::SessionFixture;

class SharedRoutinesTest : public SessionFixture {};

// Each unit takes four hex digits with the low byte first, so 4100 is the letter A.
TEST(HexParaTextoTest, DecodesUtf16LittleEndianUnits) {
    struct Case {
        const char* hex;
        QString text;
    };
    // In the second case five bytes arrive: 4100 and 4200 give AB and the lone 43 is left out. In
    // the fourth the result keeps its length of two units, the undecoded one staying zero.
    const Case cases[] = {
        {"41004200", QStringLiteral("AB")},
        {"4100420043", QStringLiteral("AB")}, // an odd last byte is dropped
        {"E700E3006F00", QStringLiteral("ção")},
        {"4100zz00", QString(QStringLiteral("A")) + QChar(0)}, // stops at the first bad digit
        {"", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexParaTexto(QByteArray(c.hex)), c.text) << c.hex;
}

TEST(SubstituiTextoTest, ReplacesLeftToRightWithoutRescanning) {
    struct Case {
        QString text, oldText, newText, expected;
    };
    // In "aaa" the first two letters become b and the third stays, which gives "ba". Replacing "a"
    // by "aa" must end at four letters, since the inserted text is not searched again. An empty
    // search text changes nothing.
    const Case cases[] = {
        {QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b"), QStringLiteral("ba")},
        {QStringLiteral("abc"), QString(), QStringLiteral("x"), QStringLiteral("abc")},
        {QStringLiteral("Abc abc"), QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("Abc x")},
        {QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("aaaa")},
        {QStringLiteral(":EMP and :EMP"), QStringLiteral(":EMP"), QStringLiteral("1"),
         QStringLiteral("1 and 1")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituiTexto(c.text, c.oldText, c.newText), c.expected) << c.text.toStdString();
}

TEST(RetornaNomeEstacaoTest, UsesTheRemoteClientNameOnlyWhenItIsPlausible) {
    // The fallback is the machine name cut to 15 characters with only its ASCII letters raised, so
    // the expected value is built the same way.
    const QString computer = MaiusculasAsciiApenas(QSysInfo::machineHostName().left(15));
    struct Case {
        const char* client;
        QString expected;
    };
    // Accepted names are trimmed and raised to upper case. A refused one gives the computer name,
    // not an error.
    const Case cases[] = {
        {"caixa07", QStringLiteral("CAIXA07")},
        {"  balanca2  ", QStringLiteral("BALANCA2")},
        {"abc", computer}, // shorter than 4
        {"Console", computer},
        {"MS Sans Serif", computer},
        {"pc?01", computer},
        {"", computer},
    };
    for (const Case& c : cases) {
        qputenv("ClientName", c.client);
        EXPECT_EQ(RetornaNomeEstacao(), c.expected) << c.client;
    }
    qunsetenv("ClientName");
}

TEST_F(SharedRoutinesTest, CompanyNameCapitalisesOnlyPlainLetters) {
    db->exec(QStringLiteral("insert into norva_fis.empresa (codigo_empresa, razao_social) "
                            "values (77, 'Frigorífico São João ltda')"));
    // The accented letters stay in lower case among the capitals, and callers that compare names
    // have to expect this.
    EXPECT_EQ(RetornaNomeEmpresa(77), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
    // Zero and negative codes stand for all companies, while a positive code without a row gives
    // an empty text.
    EXPECT_EQ(RetornaNomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(RetornaNomeEmpresa(-3), QStringLiteral("<Todas>"));
    EXPECT_EQ(RetornaNomeEmpresa(987654), QString());
}

TEST_F(SharedRoutinesTest, SequenceByTrimmedNameOrTheMissingMessage) {
    // The name is trimmed and its case does not matter: both spellings draw from the same
    // sequence, so the second value is one higher.
    const double first = RetornaSequencia(QStringLiteral("  norva_ven.sq_lote_devolucao  "));
    EXPECT_EQ(RetornaSequencia(QStringLiteral("NORVA_VEN.SQ_LOTE_DEVOLUCAO")), first + 1);
    try {
        // The message must carry the trimmed name, without the blanks passed in.
        RetornaSequencia(QStringLiteral(" norva.sq_nao_existe "));
        FAIL() << "unknown sequence accepted";
    } catch (const norva::DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence norva.sq_nao_existe não existe!"));
    }
    // A name can only ever name a sequence: anything else is just an unknown sequence.
    EXPECT_THROW(
        RetornaSequencia(QStringLiteral("norva.sq_log_leitura_etiqueta; drop table norva.config_norva")),
        norva::DatabaseError);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from pg_tables where tablename = 'config_norva'")),
              QStringLiteral("1"));
}

TEST_F(SharedRoutinesTest, KeyListsStoreEachValueInItsColumn) {
    LimpaClausulaIn(5);
    GravaClausulaIn(5, 12.5);
    GravaClausulaIn(5, QDate(2026, 12, 15));
    GravaClausulaIn(5, QStringLiteral("o'clock"));
    norva::Query q;
    // PostgreSQL sorts nulls last, so the row with a number comes first, then the one with a date,
    // then the one with only a text. The checks below walk the rows in that order.
    q.setSql(QStringLiteral(
        "select numero, data, caracter from norva.clausula_in where chave = 5 order by 1, 2, 3"));
    q.open();
    ASSERT_EQ(q.rowCount(), 3);
    EXPECT_EQ(q.asFloat(QStringLiteral("numero")), 12.5);
    q.next();
    EXPECT_EQ(q.asDateTime(QStringLiteral("data")).date(), QDate(2026, 12, 15));
    q.next();
    EXPECT_EQ(q.asString(QStringLiteral("caracter")), QStringLiteral("o'clock"));

    // A 64-bit integer is refused as well, so a numeric key has to be passed as a double.
    for (const QVariant& invalid : {QVariant(true), QVariant(), QVariant(qlonglong(5))}) {
        try {
            GravaClausulaIn(5, invalid);
            FAIL() << "accepted a " << invalid.typeName();
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
        }
    }
    // The same query is opened again to show that clearing removes the rows stored under this key.
    LimpaClausulaIn(5);
    q.open();
    EXPECT_TRUE(q.isEmpty());
}

TEST_F(SharedRoutinesTest, FieldAndConfigurationLookups) {
    db->exec(QStringLiteral("insert into norva_fis.empresa (codigo_empresa, razao_social, nome_fantasia) "
                            "values (78, 'Sul Carnes', null)"));
    EXPECT_EQ(RetornaCampo(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                           QStringLiteral("CODIGO_EMPRESA"), 78.0)
                  .toString(),
              QStringLiteral("Sul Carnes"));
    // A stored null comes back as a null value, not as an error.
    EXPECT_TRUE(RetornaCampo(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("NOME_FANTASIA"),
                             QStringLiteral("CODIGO_EMPRESA"), 78.0)
                    .isNull());
    // The optional last argument narrows the search. Company 78 was inserted without a SIF, so no
    // row is left and the result is null.
    EXPECT_TRUE(RetornaCampo(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), 78.0, QStringLiteral("SIF IS NOT NULL"))
                    .isNull());
    // The typed key is bound: a quote in it is just part of a value that matches nothing.
    EXPECT_THROW(RetornaCampo(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("78' or '1'='1")),
                 norva::DatabaseError);

    db->exec(QStringLiteral("delete from norva.config_norva"));
    // An empty configuration table also gives null, so callers have to handle a missing setting.
    EXPECT_TRUE(RetornaConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).isNull());
    db->exec(QStringLiteral("insert into norva.config_norva (versao_controle_estoque) values (2)"));
    EXPECT_EQ(RetornaConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt(), 2);
}

TEST_F(SharedRoutinesTest, SessionQuestions) {
    EXPECT_EQ(RetornaUsuario(), QStringLiteral("norva"));
    const QDateTime server = RetornaDataServidor();
    // The difference may have either sign, and a few seconds are allowed for the clocks and the
    // query.
    EXPECT_LT(std::abs(server.secsTo(QDateTime::currentDateTime())), 5);
    norva::Query set;
    // The company is set on the server through its own package, and RetornaEmpresa has to read it
    // back from the same session.
    set.setSql(QStringLiteral("select pkg_norva.set_empresa(:e)"));
    set.setParam(QStringLiteral("e"), 3);
    set.execSql();
    EXPECT_EQ(RetornaEmpresa(), QVariant(3));
}

TEST_F(SharedRoutinesTest, LabelReadingLogAndLayoutUse) {
    // The key comes before the barcode in the arguments, but the query below lists the barcode
    // first. It has no filter either, so it relies on this being the only row in the log.
    GravaLogLeituraEtiqueta(QStringLiteral("15"), QStringLiteral("789'0"), QStringLiteral("DEMO"), DEVOLUCAO);
    EXPECT_EQ(db->scalar(QStringLiteral(
                  "select usuario || '|' || terminal || '|' || codbar || '|' || chave || '|' || "
                  "processo from norva.log_leitura_etiqueta")),
              QStringLiteral("norva|DEMO|789'0|15|DEVOLUCAO"));

    db->exec(
        QStringLiteral("insert into norva_ven.layout_exp (id_layout_exp, descricao) values (901, 'teste')"));
    // The row was inserted without a usage date, so a filled data_utilizacao shows that the call
    // marked the layout as used.
    AtualizaUsoLayout(QStringLiteral("data_base"), 901);
    EXPECT_EQ(db->scalar(QStringLiteral("select data_utilizacao is not null from norva_ven.layout_exp "
                                        "where id_layout_exp = 901")),
              QStringLiteral("t"));
}

TEST_F(SharedRoutinesTest, SqlTextReplacementWorksLineByLine) {
    norva::Query q;
    q.addLine(QStringLiteral("select :EMP a"));
    q.addLine(QStringLiteral(" , :EMP b"));
    SubstituiTextoSQL(q, QStringLiteral(":EMP"), QStringLiteral("4"));
    // The lines stay separate and the leading blank of the second one survives.
    EXPECT_EQ(q.sql(), (QStringList{QStringLiteral("select 4 a"), QStringLiteral(" , 4 b")}));
}

TEST_F(SharedRoutinesTest, LogoIsNoneWithoutAPictureAndAnImageWithOne) {
    // Company 1 may already exist, so the insert turns into an update that clears its logo. Either
    // way the test starts without a picture.
    db->exec(
        QStringLiteral("insert into norva_fis.empresa (codigo_empresa, razao_social) values (1, 'Matriz') "
                       "on conflict (codigo_empresa) do update set logotipo = null"));
    EXPECT_TRUE(RetornaLogotipoEmpresa().isNull());
    // The sides differ, so a picture returned with width and height swapped would not pass.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    norva::Query q;
    q.setSql(QStringLiteral(
        "update norva_fis.empresa set logotipo = :logo where codigo_empresa = pkg_norva.get_empresa()"));
    q.setParam(QStringLiteral("logo"), png);
    // Exactly one updated row shows that the session's company exists. Without it the size check
    // below would say nothing about the stored logo.
    ASSERT_EQ(q.execSql(), 1);
    EXPECT_EQ(RetornaLogotipoEmpresa().size(), QSize(4, 3));
}

TEST_F(SharedRoutinesTest, RecordChangedComparesStoredValuesAndLargeObjectBytes) {
    // The table has a text, a number and a binary column, since each kind may be compared in its
    // own way.
    db->exec(QStringLiteral(
        "create table public.registro (id bigint primary key, nome varchar(40), peso numeric(12,3), "
        "foto bytea); grant all on public.registro to norva_user; "
        "insert into public.registro values (1, 'Picanha', 12.5, '\\xff00'::bytea)"));
    norva::Dataset ds;
    ds.setSql(QStringLiteral("select * from public.registro order by id"));
    ds.open();
    // Without an edit in progress, or without a dataset at all, the answer is no.
    EXPECT_FALSE(RegistroAlterado(&ds)); // browsing
    EXPECT_FALSE(RegistroAlterado(nullptr));

    struct Case {
        const char* what;
        std::function<void()> change;
        bool expected;
    };
    // What counts is the difference from the stored row, not whether a field was touched: the
    // first case writes every field, yet must report no change.
    const Case edits[] = {
        {"values typed back to their stored values",
         [&] {
             ds.setValue(QStringLiteral("nome"), QStringLiteral("Alcatra"));
             ds.setValue(QStringLiteral("peso"), 3.0);
             ds.setValue(QStringLiteral("nome"), QStringLiteral("Picanha"));
             ds.setValue(QStringLiteral("peso"), 12.5);
             // The length is given because the second byte is zero and would otherwise end the
             // string.
             ds.setValue(QStringLiteral("foto"), QByteArray("\xff\x00", 2));
         },
         false},
        {"a text changed", [&] { ds.setValue(QStringLiteral("nome"), QStringLiteral("Alcatra")); }, true},
        // Both byte strings read as the same replacement character when decoded as text.
        {"large-object bytes changed",
         [&] { ds.setValue(QStringLiteral("foto"), QByteArray("\xfe\x00", 2)); }, true},
    };
    // Cancelling after each case restores the stored row, so the next case does not inherit the
    // edits.
    for (const Case& c : edits) {
        ds.edit();
        c.change();
        EXPECT_EQ(RegistroAlterado(&ds), c.expected) << c.what;
        ds.cancel();
    }

    // A new row has no stored values to compare with, so it counts as changed only once a field
    // holds something.
    ds.append();
    EXPECT_FALSE(RegistroAlterado(&ds)); // a new row with nothing filled
    ds.setValue(QStringLiteral("nome"), QStringLiteral("Maminha"));
    EXPECT_TRUE(RegistroAlterado(&ds)); // a new row with one field filled
    ds.cancel();
}
