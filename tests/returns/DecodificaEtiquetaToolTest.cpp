// The technician's decode tool on the demo plant: the fields as the reading cuts them or reads them
// from a GS1 code, the reading's own message for a refused box, and nothing written.
#include "LeituraFixture.h"

#include <QProcess>

// Runs the tool as a process of its own against the test database, so a test sees only its printed
// output and what is left in the tables.
class DecodificaEtiquetaToolTest : public LeituraFixture {
protected:
    QString decodifica(const QStringList& argumentos) {
        QProcess ferramenta;
        // The connection comes first, then the test's own arguments: the options, if any, followed
        // by the two positional ones, the last being the code.
        ferramenta.start(QStringLiteral(NORVA_LABEL_DECODE),
                         QStringList{QStringLiteral("--conninfo"), db->conninfo(QStringLiteral("norva"))} +
                             argumentos);
        // Waits up to a minute for the end, so that the output read below is complete. A failure
        // here is recorded but does not stop the test.
        EXPECT_TRUE(ferramenta.waitForFinished(60000));
        // A refused code also ends with exit code 0: the refusal is part of the printed result,
        // not a failure of the tool.
        EXPECT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
        return QString::fromUtf8(ferramenta.readAllStandardOutput());
    }
};

TEST_F(DecodificaEtiquetaToolTest, PrintsTheFieldsAndWhatTheReadingWouldSay) {
    // Row counts of both tables as one text, "items/list rows", taken before the first run and
    // compared after the last.
    const QString antes =
        db->scalar(QStringLiteral("select (select count(*) from norva_ven.item_lote_devolucao) || '/' "
                                  "|| (select count(*) from norva.clausula_in_dados)"));
    const QString cortado =
        decodifica({QStringLiteral("1"), QStringLiteral("0001001378912340000280018750326120101270131")});
    // The code is cut by position: characters 1 to 8 give box 00010013 and the next 13 the EAN13.
    // Further on, 18750 is read as 18.750, 261201 as 2026-12-01 and 270131 as 2027-01-31.
    for (const char* linha :
         {"  EAN13            position  9, 13 characters: \"7891234000028\"", "box number       00010013",
          "net weight       18.750", "production date  2026-12-01", "validity date    2027-01-31"})
        EXPECT_TRUE(cortado.contains(QLatin1String(linha))) << linha << "\n" << cortado.toStdString();

    const QString conferido =
        decodifica({QStringLiteral("--lot"), QStringLiteral("1"), QStringLiteral("--item"),
                    QStringLiteral("1"), QStringLiteral("--workstation"), QStringLiteral("DEMO"),
                    QStringLiteral("1"), QStringLiteral("0001001378912340000280018750326120101270131")});
    // The same code, now with a lot, an item and a workstation, is checked against the report
    // item: it cuts well, but its box is not in the order.
    EXPECT_TRUE(conferido.contains(QStringLiteral(
        "refused          Caixa não encontrada no pedido 5001 e produto 101 - PICANHA BOVINA RESFRIADA! ")))
        << conferido.toStdString();
    const QString aceito =
        decodifica({QStringLiteral("--lot"), QStringLiteral("1"), QStringLiteral("--item"),
                    QStringLiteral("1"), QStringLiteral("--workstation"), QStringLiteral("DEMO"),
                    QStringLiteral("1"), QStringLiteral("00010002")});
    // The eight characters of the box number are enough for a box that is found.
    EXPECT_TRUE(aceito.contains(QStringLiteral("accepted         box 00010002, product 1")))
        << aceito.toStdString();
    // Five characters fit no layout, and the message states the length read. The doubled
    // backslashes mean that the line breaks of the message are printed as visible escapes, which
    // keeps it on one line.
    EXPECT_TRUE(
        decodifica({QStringLiteral("1"), QStringLiteral("12345")})
            .contains(QStringLiteral("refused          É necessário parametrizar o Código de Barras no "
                                     "Parâmetros de Código de Barra!\\n\\rCódigo de Barras lido com 5 "
                                     "posições. Verifique o leitor ou o layout.")));
    // Runs after the accepted box too, so it shows that acceptance by the tool adds no item.
    EXPECT_EQ(db->scalar(QStringLiteral("select (select count(*) from norva_ven.item_lote_devolucao) || '/' "
                                        "|| (select count(*) from norva.clausula_in_dados)")),
              antes)
        << "nothing written";
}

TEST_F(DecodificaEtiquetaToolTest, PrintsEveryIdentifierOfAGs1Code) {
    // Fields 10 and 21 vary in length, so each needs a separator before the next identifier; those
    // before them have a fixed length and need none.
    const QString codigo = QStringLiteral("]C1010789123400001931030203001126120517270131"
                                          "10L2612<GS>2100010021<GS>70300761234");
    const QString lido = decodifica({QStringLiteral("1"), codigo});
    // Each typed <GS> counts as one character: 73 others plus 2 make 75. The last digit of 3103
    // gives the decimals, so 020300 is 20.300. The SIF 1234 is 0761234 without its three-digit
    // country code. A field that is absent names the identifier that would have carried it.
    for (const char* linha : {
             "code \"]C1010789123400001931030203001126120517270131"
             "10L2612<GS>2100010021<GS>70300761234\", 75 characters",
             "  (01)   GTIN                     07891234000019",
             "  (3103) NET WEIGHT (kg)          020300 = 20.300 kg",
             "  (11)   PROD DATE                261205 = 2026-12-05",
             "  (17)   USE BY OR EXPIRY         270131 = 2027-01-31",
             "  (10)   BATCH/LOT                L2612",
             "  (21)   SERIAL                   00010021",
             "  (7030) PROCESSOR # 0            0761234",
             "box number       00010021",
             "SIF              1234",
             "pallet SSCC      (not in the code: 00)",
             "net weight       20.300",
             "quantity         (not in the code: 30)",
             "validity date    2027-01-31",
             "slaughter date   (not in the code: 7007)",
         })
        EXPECT_TRUE(lido.contains(QString::fromUtf8(linha))) << linha << "\n" << lido.toStdString();

    // The 44-character layout reads a bare code as GS1; the reading accepts the box.
    const QString aceito =
        decodifica({QStringLiteral("--lot"), QStringLiteral("1"), QStringLiteral("--item"),
                    QStringLiteral("1"), QStringLiteral("--workstation"), QStringLiteral("DEMO"),
                    QStringLiteral("1"), QStringLiteral("01078912340000193103020700112612052100010022")});
    // The code splits into 16 + 10 + 8 + 10 = 44 characters: 01, 3103, 11 and 21. The serial comes
    // last, so it needs no separator.
    EXPECT_TRUE(aceito.contains(QStringLiteral("  (21)   SERIAL                   00010022")))
        << aceito.toStdString();
    EXPECT_TRUE(aceito.contains(QStringLiteral("accepted         box 00010022, product 1")))
        << aceito.toStdString();
    // In 261305 the month would be 13, so the date is refused and the message names its field.
    EXPECT_TRUE(
        decodifica({QStringLiteral("1"), QStringLiteral("]C10107891234000019112613052100010024")})
            .contains(QStringLiteral("refused          Data inválida no campo (11) PROD DATE: 261305.")));
}

TEST_F(DecodificaEtiquetaToolTest, PrintsADigitalLinkAndACodeWithTheWorkstationsSubstitute) {
    // The path carries the product, lot and serial, and the query string the other fields. The
    // list is reused below with options put in front of it.
    const QStringList caixa26 = {
        QStringLiteral("1"),
        QStringLiteral("https://rastreio.norva.example/caixa/01/07891234000019/10/L2612/21/00010026"
                       "?3103=020450&11=261205&17=270131&7007=261203&7030=0761234")};
    const QString lido = decodifica(caixa26);
    // Identifier 7007 is present here, so the slaughter date is filled: 261203 gives 2026-12-03.
    for (const char* linha : {
             "  (01)   GTIN                     07891234000019",
             "  (10)   BATCH/LOT                L2612",
             "  (21)   SERIAL                   00010026",
             "  (3103) NET WEIGHT (kg)          020450 = 20.450 kg",
             "  (11)   PROD DATE                261205 = 2026-12-05",
             "  (17)   USE BY OR EXPIRY         270131 = 2027-01-31",
             "  (7007) HARVEST DATE             261203 = 2026-12-03",
             "  (7030) PROCESSOR # 0            0761234",
             "box number       00010026",
             "net weight       20.450",
             "slaughter date   2026-12-03",
         })
        EXPECT_TRUE(lido.contains(QString::fromUtf8(linha))) << linha << "\n" << lido.toStdString();
    const QString aceito =
        decodifica(QStringList{QStringLiteral("--lot"), QStringLiteral("1"), QStringLiteral("--item"),
                               QStringLiteral("1"), QStringLiteral("--workstation"), QStringLiteral("DEMO")} +
                   caixa26);
    EXPECT_TRUE(aceito.contains(QStringLiteral("accepted         box 00010026, product 1")))
        << aceito.toStdString();
    // The serial (21) stands before the lot (10) in this path; the link above has them the other
    // way round and is read.
    EXPECT_TRUE(
        decodifica({QStringLiteral("1"), QStringLiteral("https://example.com/01/07891234000019/21/S/10/L")})
            .contains(QStringLiteral("refused          Qualificador fora de ordem no URI: (10) BATCH/LOT "
                                     "depois de (21) SERIAL.")));

    // The demo workstation's scanners send "|" for the group separator; another workstation's do not.
    const QString comSubstituto = QStringLiteral("]C1010789123400001931030203001126120517270131"
                                                 "10L2612|2100010021|70300761234");
    // With "|" taken as the separator, the lot ends at L2612 and the serial is read as 00010021.
    // The workstation alone is enough for this, without a lot or an item.
    EXPECT_TRUE(decodifica({QStringLiteral("--workstation"), QStringLiteral("DEMO"), QStringLiteral("1"),
                            comSubstituto})
                    .contains(QStringLiteral("  (21)   SERIAL                   00010021")));
    // Here "|" is an ordinary character, so the lot runs on to the end of the code: 28 characters,
    // over the 20 that GS1 allows for a lot.
    EXPECT_TRUE(
        decodifica(
            {QStringLiteral("--workstation"), QStringLiteral("OUTRA"), QStringLiteral("1"), comSubstituto})
            .contains(QStringLiteral("refused          Falta o separador de grupo (GS) após o campo (10) "
                                     "BATCH/LOT: L2612|2100010021|70300761234.")));
}

TEST_F(DecodificaEtiquetaToolTest, RefusesWhatTheRegistrationWouldRefuse) {
    // Both cases use box 00010002, which is accepted on the unchanged demo data. The second first
    // sets the tare back to 0.84, as the negative one of the first case would still be in the row.
    const struct {
        const char* nome;
        QString sql;
        QString recusa;
    } casos[] = {
        {"a negative tare",
         QStringLiteral(
             "update norva_pcp.lote_entrada set tara_total = -0.5 where numero_caixa = '00010002'"),
         QStringLiteral("refused          Não é permitido informar valor negativo para a Tara! Por favor, "
                        "verifique! ")},
        {"a validity date the plant requires",
         QStringLiteral("update norva_pcp.lote_entrada set tara_total = 0.84 where numero_caixa = '00010002';"
                        "update norva_ven.parametros set obriga_data_validade_recepcao = 1"),
         QStringLiteral("refused          ATENÇÃO! É necessário informar a Data de Validade. Por favor "
                        "verifique.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db->exec(caso.sql);
        const QString saida =
            decodifica({QStringLiteral("--lot"), QStringLiteral("1"), QStringLiteral("--item"),
                        QStringLiteral("1"), QStringLiteral("--workstation"), QStringLiteral("DEMO"),
                        QStringLiteral("1"), QStringLiteral("00010002")});
        EXPECT_TRUE(saida.contains(caso.recusa)) << saida.toStdString();
        // The refusal must be the only verdict: an output that also said "accepted" would fail.
        EXPECT_FALSE(saida.contains(QStringLiteral("accepted"))) << saida.toStdString();
    }
}
