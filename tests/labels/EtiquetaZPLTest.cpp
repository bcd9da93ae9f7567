// Template layouts: the template of the printer's resolution filled with each row of the data query.
#include "labels/EtiquetaZPL.h"

#include "LabelFixture.h"
#include "PrinterSimulator.h"

#include <QTemporaryDir>

using norva::test::fileContents;
using norva::test::LabelFixture;
using norva::test::PrinterSimulator;

namespace {

// imprime turns a whole print into one text, either what reached the file or ERRO: and the
// exception's message, so that tests compare good and refused prints alike. Layouts are written by
// insertTemplateLayout with the 203, 300 and 600 dpi templates in that order, and the
// workstation's setting by setResolution.
class EtiquetaZPLTest : public LabelFixture {
protected:
    // Prints layout `id` to a file and returns what the file received, or the error's text.
    QString imprime(double id, const TParametrosEtiquetaList& parametros = {}, const QString& sql = {},
                    const QString& resolucao = {}) {
        // The same path serves every call of a test, and the expected texts hold the latest print
        // alone, so a print has to replace the file and not append to it.
        const QString porta = m_pasta.filePath(QStringLiteral("zebra.prn"));
        try {
            EXPECT_TRUE(ImprimeEtiquetaZPL(parametros, porta, sql, resolucao, id));
        } catch (const std::exception& e) {
            return QStringLiteral("ERRO: ") + QString::fromStdString(e.what());
        }
        return QString::fromUtf8(fileContents(porta));
    }

    QTemporaryDir m_pasta;
};

TEST_F(EtiquetaZPLTest, TheWorkstationsResolutionChoosesTheTemplate) {
    insertTemplateLayout(
        7, QStringLiteral("select 'a' as x"),
        {QStringLiteral("203:<<X>>"), QStringLiteral("300:<<X>>"), QStringLiteral("600:<<X>>")});
    EXPECT_EQ(imprime(7), QStringLiteral("203:a\r\n")); // no row for the workstation
    const struct {
        QString resolucao, esperado;
    } casos[] = {
        {QStringLiteral("1"), QStringLiteral("203:a\r\n")},
        {QStringLiteral("2"), QStringLiteral("300:a\r\n")},
        {QStringLiteral("3"), QStringLiteral("600:a\r\n")},
    };
    for (const auto& caso : casos) {
        // The row is taken out first, so that the setting under test is the only one the
        // workstation has.
        exec(QStringLiteral("delete from norva_pcp.parametro_balanca where estacao = 'EstacaoTeste'"));
        setResolution(caso.resolucao);
        EXPECT_EQ(imprime(7), caso.esperado);
    }
    // The argument wins over the workstation.
    EXPECT_EQ(imprime(7, {}, {}, QStringLiteral("2")), QStringLiteral("300:a\r\n"));
}

TEST_F(EtiquetaZPLTest, AWorkstationWithoutAResolutionPrintsAt203Dpi) {
    insertTemplateLayout(7, QStringLiteral("select 1 as x"),
                         {QStringLiteral("203"), QStringLiteral("300"), QStringLiteral("600")});
    setResolution(QStringLiteral("3"));
    // setResolution makes sure the row exists and this empties its column, which differs from
    // having no row; both lead to the 203 dpi template.
    exec(QStringLiteral("update norva_pcp.parametro_balanca set resolucao_impressora_zebra = null"));
    EXPECT_EQ(imprime(7), QStringLiteral("203\r\n"));
}

TEST_F(EtiquetaZPLTest, ABlankTemplateOfTheResolutionIsRefusedEvenWhenAnotherIsFilled) {
    // The 300 dpi template is empty and the 600 dpi one holds a single space: blanks count as
    // empty.
    insertTemplateLayout(7, QStringLiteral("select 1 as x"),
                         {QStringLiteral("^XA^XZ"), QString(), QStringLiteral(" ")});
    EXPECT_EQ(
        imprime(7, {}, {}, QStringLiteral("2")),
        QStringLiteral(
            "ERRO: O campo Código ZPL 300 dpi do Layout Etiqueta (7) está vazio. Por favor verifique."));
    EXPECT_EQ(
        imprime(7, {}, {}, QStringLiteral("3")),
        QStringLiteral(
            "ERRO: O campo Código ZPL 600 dpi do Layout Etiqueta (7) está vazio. Por favor verifique."));
    insertTemplateLayout(8, QStringLiteral("select 1 as x"),
                         {QString(), QStringLiteral("^XA^XZ"), QString()});
    EXPECT_EQ(
        imprime(8, {}, {}, QStringLiteral("1")),
        QStringLiteral(
            "ERRO: O campo Código ZPL 203 dpi do Layout Etiqueta (8) está vazio. Por favor verifique."));
}

TEST_F(EtiquetaZPLTest, AMissingLayoutOrQueryIsRefused) {
    insertTemplateLayout(7, QStringLiteral("  "), {QStringLiteral("^XA^XZ"), {}, {}});
    // Layout 9 exists but is of the record kind, so the template printer reports it as not found,
    // exactly like the number 404 that was never inserted.
    insertRecordLayout(9, QStringLiteral("select 1"), {});
    EXPECT_EQ(
        imprime(7),
        QStringLiteral("ERRO: O campo Comando SQL do Layout Etiqueta (7) está vazio. Por favor verifique."));
    EXPECT_EQ(imprime(9), QStringLiteral("ERRO: Layout Etiqueta (9) não localizado. Por favor verifique."));
    EXPECT_EQ(imprime(404),
              QStringLiteral("ERRO: Layout Etiqueta (404) não localizado. Por favor verifique."));
}

TEST_F(EtiquetaZPLTest, APlaceholderIsFilledOnlyWhenPresentWithTheColumnsExactCase) {
    const struct {
        QString modelo, esperado;
    } casos[] = {
        {QStringLiteral("P=<<peso>>;<<Peso>>"), QStringLiteral("P=<<peso>>;<<Peso>>\r\n")},
        {QStringLiteral("P=<<PESO>>;<<Peso>>;<<peso>>"), QStringLiteral("P=12,5;12,5;12,5\r\n")},
        {QStringLiteral("T=<<TOTAL>>"), QStringLiteral("T=1234,5\r\n")},
        {QStringLiteral("N=<<UNICODE NOME>>"), QStringLiteral("N=Ação\r\n")},
        {QStringLiteral("N=<<NOME>>"), QStringLiteral("N=4100E700E3006F00\r\n")},
        {QStringLiteral("D=<<DIA>> <<MOMENTO>> <<MEIANOITE>> <<NADA>>."),
         QStringLiteral("D=05/03/2024 05/03/2024 14:30:00 05/03/2024 .\r\n")},
    };
    // A new id for each case keeps the layouts inserted earlier in the test from clashing with it.
    double id = 10;
    for (const auto& caso : casos) {
        insertTemplateLayout(
            id,
            QStringLiteral(
                "select 12.50::numeric as peso, 1234.5::numeric as total, '4100E700E3006F00' as nome, "
                "date '2024-03-05' as dia, timestamp '2024-03-05 14:30' as momento, "
                "timestamp '2024-03-05' as meianoite, null::text as nada"),
            {caso.modelo, {}, {}});
        EXPECT_EQ(imprime(id), caso.esperado) << caso.modelo.toStdString();
        ++id;
    }
}

TEST_F(EtiquetaZPLTest, ParametersComeFromTheListWithTheirTypes) {
    // The names are matched without regard to case, peso to :PESO and CAIXA to :caixa. The cast ::
    // and the :MI inside the quoted date format must not be taken for parameters, or the print
    // would be refused for an unknown name.
    insertTemplateLayout(
        7,
        QStringLiteral("select :PESO::numeric * 2 as dobro, :caixa || '!' as caixa, "
                       "to_char(:DATA::timestamp, 'DD/MM/YYYY HH24:MI') as data, :QTD + 1 as qtd"),
        {QStringLiteral("<<DOBRO>> <<CAIXA>> <<DATA>> <<QTD>>"), {}, {}});
    TParametrosEtiquetaList parametros;
    parametros.Add(QStringLiteral("peso"), 6.25, ftFloat);
    parametros.Add(QStringLiteral("CAIXA"), QStringLiteral("0001"), ftString);
    parametros.Add(QStringLiteral("DATA"), QDateTime(QDate(2024, 3, 5), QTime(7, 45)), ftDateTime);
    // Given as text but typed ftInteger, so it is bound as a number and :QTD + 1 gives 42.
    parametros.Add(QStringLiteral("QTD"), QStringLiteral("41"), ftInteger);
    EXPECT_EQ(imprime(7, parametros), QStringLiteral("12,5 0001! 05/03/2024 07:45 42\r\n"));
}

TEST_F(EtiquetaZPLTest, ParameterErrorsNameTheParameterAsTheLayoutWritesIt) {
    insertTemplateLayout(7, QStringLiteral("select :PESO as peso where :Lote = 1"),
                         {QStringLiteral("<<PESO>>"), {}, {}});
    TParametrosEtiquetaList parametros;
    parametros.Add(QStringLiteral("PESO"), 1.5, ftFloat);
    EXPECT_EQ(imprime(7, parametros),
              QStringLiteral(
                  "ERRO: Parâmetro (Lote) informado no SQL do Layout de Etiqueta (7) não previsto na Rotina "
                  "de Impressão"));
    TParametrosEtiquetaList errado;
    errado.Add(QStringLiteral("PESO"), QStringLiteral("doze"), ftFloat);
    // The query passed here replaces the layout's own, and so the message says peso in lower case
    // although the list holds PESO. The type is shown as a number, 6 for ftFloat.
    EXPECT_EQ(imprime(7, errado, QStringLiteral("select :peso as peso")),
              QStringLiteral("ERRO: Atenção Problemas no parâmetro peso com valor doze e tipo de dados 6"));
}

TEST_F(EtiquetaZPLTest, EveryRowIsOneLabelOnTheNetworkPrinterAndTheUseIsRecorded) {
    PrinterSimulator impressora;
    // The stored query is valid but must not run: the one passed in the call takes its place, so
    // nunca may not appear in a job.
    insertTemplateLayout(7, QStringLiteral("select 'nunca' as x"),
                         {QStringLiteral("^XA^FD<<X>>^FS^XZ"), {}, {}});
    EXPECT_TRUE(ImprimeEtiquetaZPL(
        {}, impressora.address(), QStringLiteral("select x from (values ('Nº 1'), ('Nº 2')) v(x) order by x"),
        {}, 7));
    // One job per row, in the query's order; º leaves as its two UTF-8 bytes.
    EXPECT_EQ(impressora.nextJob(), QByteArray("^XA^FDN\xC2\xBA 1^FS^XZ\r\n"));
    EXPECT_EQ(impressora.nextJob(), QByteArray("^XA^FDN\xC2\xBA 2^FS^XZ\r\n"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from norva_ven.layout_exp where id_layout_exp = 7 "
                                   "and data_utilizacao is not null")),
              QStringLiteral("1"));
}

} // namespace
