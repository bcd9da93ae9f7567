// The technician's decode tool on the demo plant: the fields as the reading cuts them, the reading's
// own message for a refused box, and nothing written.
#include "LeituraFixture.h"

#include <QProcess>

class DecodificaEtiquetaToolTest : public LeituraFixture {
protected:
    QString decodifica(const QStringList& argumentos) {
        QProcess ferramenta;
        ferramenta.start(QStringLiteral(NORVA_LABEL_DECODE),
                         QStringList{QStringLiteral("--conninfo"), db->conninfo(QStringLiteral("norva"))} +
                             argumentos);
        EXPECT_TRUE(ferramenta.waitForFinished(60000));
        EXPECT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
        return QString::fromUtf8(ferramenta.readAllStandardOutput());
    }
};

TEST_F(DecodificaEtiquetaToolTest, PrintsTheFieldsAndWhatTheReadingWouldSay) {
    const QString antes =
        db->scalar(QStringLiteral("select (select count(*) from norva_ven.item_lote_devolucao) || '/' "
                                  "|| (select count(*) from norva.clausula_in_dados)"));
    const QString cortado =
        decodifica({QStringLiteral("1"), QStringLiteral("0001001378912340000280018750326120101270131")});
    for (const char* linha :
         {"  EAN13            position  9, 13 characters: \"7891234000028\"", "box number       00010013",
          "net weight       18.750", "production date  2026-12-01", "validity date    2027-01-31"})
        EXPECT_TRUE(cortado.contains(QLatin1String(linha))) << linha << "\n" << cortado.toStdString();

    const QString conferido =
        decodifica({QStringLiteral("--lot"), QStringLiteral("1"), QStringLiteral("--item"),
                    QStringLiteral("1"), QStringLiteral("--workstation"), QStringLiteral("DEMO"),
                    QStringLiteral("1"), QStringLiteral("0001001378912340000280018750326120101270131")});
    EXPECT_TRUE(conferido.contains(QStringLiteral(
        "refused          Caixa não encontrada no pedido 5001 e produto 101 - PICANHA BOVINA RESFRIADA! ")))
        << conferido.toStdString();
    const QString aceito =
        decodifica({QStringLiteral("--lot"), QStringLiteral("1"), QStringLiteral("--item"),
                    QStringLiteral("1"), QStringLiteral("--workstation"), QStringLiteral("DEMO"),
                    QStringLiteral("1"), QStringLiteral("00010002")});
    EXPECT_TRUE(aceito.contains(QStringLiteral("accepted         box 00010002, product 1")))
        << aceito.toStdString();
    EXPECT_TRUE(decodifica({QStringLiteral("1"), QStringLiteral("12345")})
                    .contains(QStringLiteral(
                        "refused          É necessário parametrizar o Código de Barras no "
                        "Parâmetros de Código de Barra!\\n\\rCódigo de Barras lido com 5 posições.")));
    EXPECT_EQ(db->scalar(QStringLiteral("select (select count(*) from norva_ven.item_lote_devolucao) || '/' "
                                        "|| (select count(*) from norva.clausula_in_dados)")),
              antes)
        << "nothing written";
}
