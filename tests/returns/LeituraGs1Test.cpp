// GS1 labels read on the reception of report item 1 beside the plant's own layouts: the demo's boxes
// 00010021 to 00010023 of order 5001 carry GS1-128 labels, shipping pallet 9005 an SSCC, and layout 4
// reads the bare 44-character codes as GS1.
#include "LeituraFixture.h"

namespace {

// "|" stands for the group separator (0x1D) the scanner sends.
QString gs1(const char* codigo) {
    QString c = QString::fromLatin1(codigo);
    // Writing the separator as a visible character also avoids a \x1D escape, which would take in
    // the digits after it. A test code therefore cannot contain a real "|".
    c.replace(u'|', QChar(0x1D));
    return c;
}

// After the ]C1 prefix come (01) the GTIN, (3103) 020300 for 20.300 kg, (11) and (17) the dates
// 261205 and 270131, (10) lot L2612, (21) box 00010021 and (7030) 076 followed by SIF 1234. Lot
// and box number vary in length, so a separator has to end each of them here.
const char* const kCaixa21 = "]C1010789123400001931030203001126120517270131"
                             "10L2612|2100010021|70300761234";

} // namespace

// Gives a reading one text as its outcome, either the registered item or the refusal with its
// messages, so that a table row can state both kinds in the same column.
class LeituraGs1Test : public LeituraFixture {
protected:
    // Registers a code, or says what refused it.
    QString registra(const QString& codigo) {
        // Messages pile up in the dialogs between readings; without this a refusal would also show
        // those of earlier codes.
        dialogs->clear();
        if (le(codigo))
            return QStringLiteral("refused: ") + dialogs->texts().join(u'\n');
        // Items come oldest first, one a line, so the last line is the one just registered.
        return lidos(QStringLiteral("numero_caixa, peso, codigo_sif")).split(u'\n').last();
    }
};

// The rows share lot 1 and run in order: "read again" is refused only because the first row
// registered box 00010021.
TEST_F(LeituraGs1Test, BoxLabelsAreReadBesideTheStoredLayouts) {
    // A box of order 5001 numbered like a GTIN-led code, for the 8-character layout.
    db->exec(QStringLiteral(
        "insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, "
        "peso) values (31, 50011, '01000031', 20.000);"
        "insert into norva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
        "quantidade, codigo_sif, expedido, sequencial_pedido, id_item_pedido_lote) "
        "values (1031, '01000031', 1, 20.000, 1, 1234, 1, 5001, 31)"));
    // The two rows without a separator fail differently because a lot holds at most 20 characters.
    // LOTE2612A210001002470300761234 has 30 and is too long, while L26122100010024 has 15 and
    // passes as a lot, so the fault shows only as a box number missing from the code and found
    // inside field 10. For the check digit, 0789123400001 weighted 3 and 1 in turn sums to 61, so
    // the digit is 9 and the code ending in 18 is refused.
    const struct {
        const char* nome;
        QString codigo;
        QString resultado;
        QString jaLida{}; // refused as this box of lot 1 read before, named with its first reading
    } casos[] = {
        {"GS1-128 with separators: the report's weight, the SIF of 7030 without its country", gs1(kCaixa21),
         QStringLiteral("00010021|20.300|1234")},
        {"a bare code of the GS1 layout",
         QStringLiteral("0107891234000019310302070011261205"
                        "2100010022"),
         QStringLiteral("00010022|20.700|1234")},
        {"the human-readable form typed",
         QStringLiteral("(01)07891234000019(3103)020150(11)261205(21)00010023(7030)0761234"),
         QStringLiteral("00010023|20.150|1234")},
        {"a stored layout's code that starts with 01", QStringLiteral("01000031"),
         QStringLiteral("01000031|20.000|1234")},
        {"read again", gs1(kCaixa21), {}, QStringLiteral("00010021")},
        {"a bad GTIN check digit", gs1("]C101078912340000182100010024"),
         QStringLiteral("refused: Dígito verificador inválido no campo (01) GTIN: 07891234000018.")},
        {"no separator after the lot",
         gs1("]C1010789123400001910LOTE2612A"
             "2100010024"
             "70300761234"),
         QStringLiteral("refused: Falta o separador de grupo (GS) após o campo (10) BATCH/LOT: "
                        "LOTE2612A210001002470300761234.")},
        {"month 13", gs1("]C1010789123400001911261305|2100010024"),
         QStringLiteral("refused: Data inválida no campo (11) PROD DATE: 261305.")},
        {"an unknown identifier", gs1("]C101078912340000199912|2100010024"),
         QStringLiteral("refused: Identificador de aplicação GS1 desconhecido: (9912).")},
        {"no box number", gs1("]C1010789123400001910L2612"),
         QStringLiteral("refused: O código GS1 não traz o número da caixa (21).")},
        {"no separator after a short lot: the box number inside it",
         gs1("]C1010789123400001910L2612"
             "2100010024"),
         QStringLiteral(
             "refused: Falta o separador de grupo (GS) no código GS1: o número da caixa (21) ficou "
             "dentro do campo (10) BATCH/LOT: L26122100010024. Confira o leitor e leia a etiqueta "
             "de novo.")},
        {"one box number twice with two values", QStringLiteral("(01)07891234000019(21)00010024(21)00010025"),
         QStringLiteral("refused: O campo (21) SERIAL aparece duas vezes no código, com valores diferentes: "
                        "00010024 e 00010025.")},
        {"the label's SIF over the screen's, and it was not sold", gs1("]C12100010024|70300769999"),
         QStringLiteral("refused: Atenção! SIF não permitido!\rOs produtos vendidos pertencem ao(s) SIF(s):  "
                        "1234")},
        {"an SSCC without the pallet option", gs1("]C100078912340000090058"),
         QStringLiteral("refused: Para leitura de etiquetas de pallet, é necessário habilitar a opção "
                        "\"Etiq. Pallet\"")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString antes = itens();
        const QString resultado = registra(caso.codigo);
        EXPECT_EQ(resultado,
                  caso.jaLida.isEmpty()
                      ? caso.resultado
                      : QStringLiteral("refused: ") +
                            caixaJaLida(1, caso.jaLida, QStringLiteral("101 - PICANHA BOVINA RESFRIADA")));
        // A registered item starts with its box number, a digit, so a leading r can only come from
        // "refused: ".
        if (resultado.startsWith(u'r')) {
            EXPECT_EQ(itens(), antes) << "a refused code registers nothing";
        }
    }
}

TEST_F(LeituraGs1Test, TheCodesWeightAndDatesForABoxTheReportDoesNotHold) {
    // Box 00010006 of order 5002 is found by the label's GTIN.
    boletim1RefaturaPedido5002();
    // SetUp loaded the context before the report was changed, so it has to be loaded again for the
    // reading to work on the new order.
    carrega();
    // It starts with a separator so that it can follow any of the prefixes below, including those
    // that end in a field of fixed length.
    const QString caixa6 = gs1("|2100010006|70300761234");
    const QString completo = gs1("]C1010789123400001931030205051126120517270131") + caixa6;
    // The code's use-by date is the reading's; the plant's validity entry is what gets registered.
    EXPECT_EQ(leitura->Confere(completo).item.dataValidade, QDate(2027, 1, 31));
    // Each refused row lacks or changes one part of the complete code. They come first because
    // they leave box 00010006 unread; once the last row registers it, the box would count as read
    // before. The GTINs ending in 33 and 26 have valid check digits, so their refusals concern the
    // product. In the last row 3103 means kg with 3 decimals, making 020505 into 20.505.
    const struct {
        const char* nome;
        QString codigo;
        QString resultado;
    } casos[] = {
        {"a GTIN of another company's product", gs1("]C10107891234000033") + caixa6,
         QStringLiteral("refused: Nenhum produto tem o GTIN 07891234000033 como código EAN.")},
        {"the GTIN of the order's other product", gs1("]C10107891234000026") + caixa6,
         QStringLiteral("refused: Este produto não pertence ao Boletim de Ocorrência informado! ")},
        {"no GTIN", gs1("]C13103020500") + caixa6,
         QStringLiteral("refused: O código GS1 não traz o GTIN do produto (01).")},
        {"no weight", gs1("]C10107891234000019") + caixa6,
         QStringLiteral("refused: Peso do produto deve ser maior que zero!")},
        {"weight in kg with 3 decimals and production date", completo,
         QStringLiteral("00010006|20.505|1234|2026-12-05|1.000")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        // The condition runs before either branch, so the messages and the items are those left by
        // this code.
        EXPECT_EQ(le(caso.codigo)
                      ? QStringLiteral("refused: ") + dialogs->texts().join(u'\n')
                      : lidos(QStringLiteral("numero_caixa, peso, codigo_sif, data_producao, quantidade")),
                  caso.resultado);
    }
    // The product follows from the label's GTIN. A single line also shows that the refused rows
    // left no item behind.
    EXPECT_EQ(lidos(QStringLiteral("sequencial_produto")), QStringLiteral("1"));
}

TEST_F(LeituraGs1Test, AnSsccReadsTheBoxesOfItsPallet) {
    // The reading gets the screen's fields through a callback that returns campos as it stands, so
    // this change needs no carrega().
    campos.etiquetaPallet = true;
    // The last row depends on the one before it: both forms carry the same 18 digits, so the
    // second must be recognised as the pallet already read. The SSCC no pallet carries has a valid
    // check digit, so it is refused for the pallet and not for its form.
    const struct {
        const char* nome;
        QString codigo;
        QString texto; // empty: read
    } casos[] = {
        {"a box label with the pallet option", gs1(kCaixa21),
         QStringLiteral("Código de barras do Pallet inválido")},
        {"an SSCC no pallet carries", gs1("]C100078912340000099990"),
         QStringLiteral("Atenção! Pallet Inválido!")},
        {"the SSCC of pallet 9005", gs1("]C100078912340000090058"), {}},
        {"its human-readable form, read already", QStringLiteral("(00)078912340000090058"),
         QStringLiteral("Atenção! O Pallet informado já foi lido!")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        EXPECT_EQ(le(caso.codigo), !caso.texto.isEmpty());
        EXPECT_EQ(dialogs->texts(), caso.texto.isEmpty() ? QStringList() : QStringList{caso.texto});
    }
    // One scan registers both boxes of the pallet, each with its own weight, and the repeated scan
    // adds neither again.
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa, peso")),
              QStringLiteral("00010024|19.800\n00010025|20.050"));
}

// In the code read at the end, field 10 gives box 00010021, while 00099999 in field 21 is ignored.
// It carries no weight, so 20.300 comes from the report.
TEST_F(LeituraGs1Test, ACompanyChoosesItsOwnIdentifiers) {
    // Company 1 prints the box number as the lot (10) and no SIF; the other fields keep the defaults.
    db->exec(QStringLiteral("insert into norva_pcp.parametro_gs1 (codigo_empresa, coluna_relacionada, "
                            "identificador) values (1, 'NUMERO_CAIXA', '10'), (1, 'CODIGO_SIF', null)"));
    carrega();
    EXPECT_EQ(leitura->mapeamentoGs1().identificador(QStringLiteral("NUMERO_CAIXA")), QStringLiteral("10"));
    // A row with a null identifier switches its field off, unlike a field without a row, which
    // keeps its default as the next two do.
    EXPECT_EQ(leitura->mapeamentoGs1().identificador(QStringLiteral("CODIGO_SIF")), QString());
    // The weight's identifier is stored without its fourth digit, which in the code gives the
    // number of decimals, as in 3103.
    EXPECT_EQ(leitura->mapeamentoGs1().identificador(QStringLiteral("PESO_LIQUIDO")), QStringLiteral("310"));
    EXPECT_EQ(leitura->mapeamentoGs1().identificador(QStringLiteral("DATA_ABATE")), QStringLiteral("7007"));
    // The label's 7030 would be refused: it is no longer read, the screen's SIF is.
    EXPECT_EQ(registra(gs1("]C101078912340000191000010021|2100099999|70300769999")),
              QStringLiteral("00010021|20.300|1234"));
}
