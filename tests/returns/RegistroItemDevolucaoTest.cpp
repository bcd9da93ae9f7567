// The registration of typed items on the reception of a report item, called directly over the real
// database with no screen open: the context it reads, the SIF check, box numbers, the insert with the
// stock lot the server creates, the label handed to the generator, refusals that write nothing, a
// failing insert rolled back, and deleting an item.
#include "returns/reception/RegistroItemDevolucao.h"

#include "ReturnsData.h"
#include "TcpRelay.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dataset.h"
#include "platform/database/Query.h"
#include "returns/reception/CaixaDigitada.h"
#include "returns/reception/ContextoRecepcao.h"
#include "returns/reception/ExclusaoItemDevolucao.h"
#include "returns/reception/NumeroCaixa.h"
#include "returns/reception/RecepcaoSql.h"
#include "returns/reception/ValidaSIF.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <optional>

using namespace std::chrono_literals;
using norva::Dialogs;

namespace {

// Lot 1 of the demo is open for report 1; its item 1 is order 5001's picanha (product 1, SIF 1234).
constexpr double kLote = 1;
constexpr double kItemBoletim = 1;

// The suffix the tests expect after the database message when an insert or a commit fails. It is
// part of the exception's message, so the comparisons join it to the message text, with two
// carriage returns and no line feeds in between.
const QString kCancelada = QStringLiteral("\r\rOperação Cancelada ...");

} // namespace

// Gives a test a context loaded for report 1 and lot 1, and a registrar built on it whose two
// callbacks write into the fixture: the fields it wants focused go to focos, and its success
// sounds are counted in sons. Steps are called directly, so a test judges them by their return
// value or Abort, the dialogs shown, these two records and the rows read back from the database.
class RegistroItemDevolucaoTest : public ReturnsData {
protected:
    // The base set-up comes first because carrega already reads the lot, the report item and the
    // parameters from the database.
    void SetUp() override {
        ReturnsData::SetUp();
        carrega();
    }
    // Teardown runs in the reverse order of creation: the registrar was built from *contexto, so
    // it goes before the context, and both go before the base fixture takes down its own set-up.
    void TearDown() override {
        registro.reset();
        contexto.reset();
        ReturnsData::TearDown();
    }
    // Reads the context again, after a test changed the parameters.
    void carrega(double itemBoletim = kItemBoletim) {
        // The old registrar is dropped before the context it was built from is replaced, so it is
        // not left over a destroyed context during the reload.
        registro.reset();
        contexto = std::make_unique<ContextoRecepcao>();
        contexto->Carrega(1, kLote, itemBoletim, QStringLiteral("DEMO"));
        registro = std::make_unique<RegistroItemDevolucao>(*contexto);
        // The callbacks belong to the registrar, so a reload has to attach them again. The lists
        // they write to belong to the fixture and are not cleared here: a test that reloads in a
        // loop clears focos itself when it needs a fresh record.
        registro->focaCampo = [this](CampoRecepcao campo) { focos.append(campo); };
        registro->SinalizaSucesso = [this] { ++sons; };
    }
    // A box typed in manual mode with what every entry needs.
    static ItemDigitado manual(double peso = 20.5) {
        // Holds no box number, no dates and no label request. It passes on the demo's parameters
        // as it stands, so a test that changes one field knows that this field caused the outcome.
        // Static, so it can also be called from a lambda that captures nothing.
        ItemDigitado item;
        item.formaEntrada = u'M';
        item.sif = QStringLiteral("1234");
        item.motivo = QStringLiteral("1");
        item.destino = 1;
        item.peso = peso;
        item.quantidade = 1;
        item.almoxarifado = QStringLiteral("1");
        return item;
    }
    // Runs a step; true when it refused.
    bool recusa(const std::function<void()>& passo) {
        // Only norva::Abort counts as a refusal. A DatabaseError or another exception passes
        // through and fails the test, so a technical failure cannot be taken for a validation that
        // worked.
        try {
            passo();
            return false;
        } catch (const norva::Abort&) {
            return true;
        }
    }
    // Joins the item count, the stock lot count and the last box number into one string such as
    // "4/12/20001", to be compared before and after a step. The sequence is included because
    // PostgreSQL does not give a sequence value back on rollback: a number drawn by an entry that
    // was then refused would still show here.
    QString contagem() const {
        return db->scalar(
            QStringLiteral("select (select count(*) from norva_ven.item_lote_devolucao) || '/' || "
                           "(select count(*) from norva_pcp.lote_entrada) || '/' || "
                           "(select last_value from norva_pcp.sq_numero_caixa)"));
    }
    // Returns the chosen columns of one item joined by "|". concat_ws leaves nulls out together
    // with their separator, which would shift the later values, so callers wrap nullable columns
    // in coalesce(..., 'null').
    QString item(double id, const QString& colunas) const {
        return db->scalar(QStringLiteral("select concat_ws('|', %1) from norva_ven.item_lote_devolucao "
                                         "where id_item_lote_devolucao = %2")
                              .arg(colunas)
                              .arg(id));
    }

    // Declared before registro because members are destroyed in reverse order: the registrar goes
    // first even when TearDown has not reset them.
    std::unique_ptr<ContextoRecepcao> contexto;
    std::unique_ptr<RegistroItemDevolucao> registro;
    // Fields in the order the registrar asked to focus them, so a comparison with a one-element
    // list also proves that no second field was asked for.
    QList<CampoRecepcao> focos;
    int sons = 0;
};

// Checks what the other tests take for granted about the demo data: order 5001 behind lot 1, a lot
// still open, box layout 1, eight-digit box numbers and SIF 1234. When many tests of the class
// fail together, this one tells whether the data or the registration changed.
TEST_F(RegistroItemDevolucaoTest, ContextReadsTheLotTheReportItemAndTheParameters) {
    EXPECT_EQ(contexto->lote.asInteger(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")), 1);
    EXPECT_EQ(contexto->lote.asInteger(QStringLiteral("SEQUENCIAL_PEDIDO")), 5001);
    EXPECT_FALSE(contexto->loteEncerrado());
    EXPECT_EQ(contexto->itemBoletim.asString(QStringLiteral("DESC_PRODUTO_MSG")),
              QStringLiteral("101 - PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(contexto->itemBoletim.asInteger(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")), 50011);
    EXPECT_EQ(contexto->versaoControleEstoque, 1);
    EXPECT_TRUE(contexto->parametroPeriferico.Parametrizado);
    EXPECT_EQ(contexto->v_tara_recepcao, QStringLiteral("P"));
    EXPECT_EQ(contexto->vArredondaPesoGancheira, 0);
    EXPECT_EQ(contexto->Q_ParametrosVenda.asInteger(QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO")), 1);
    EXPECT_EQ(contexto->Q_ParametroNumeroEtiqueta.asString(QStringLiteral("FORMATO_NUMERO_CAIXA")),
              QStringLiteral("00000000"));
    EXPECT_EQ(contexto->Q_ParametroNumeroEtiqueta.asInteger(QStringLiteral("SIF")), 1234);

    // A second context is used so that the failed load does not disturb the fixture's. Lot 1
    // belongs to report 1, so asking for it with an item of report 3 must throw instead of loading
    // a mixed context.
    ContextoRecepcao outro;
    EXPECT_THROW(outro.Carrega(1, kLote, 7, QStringLiteral("DEMO")), std::invalid_argument)
        << "item 7 belongs to report 3";
}

TEST_F(RegistroItemDevolucaoTest, SifCheckAgainstTheBoxesSoldInTheOrder) {
    const QString naoPermitido =
        QStringLiteral("Atenção! SIF não permitido!\rOs produtos vendidos pertencem ao(s) SIF(s):  1234");
    // The rows share one database and run in order, so an adjustment stays in force for the rows
    // after it. Box 00010002 changed to SIF 4321 is what lets the next row pass with 4321, and the
    // last row then blanks the SIF of all the lots. Moving a row changes what it tests.
    const struct {
        const char* nome;
        QString ajuste; // SQL run first
        QString sif;
        QVariant produto;
        bool passa;
        QString aviso;
    } casos[] = {
        {"the SIF sold", {}, QStringLiteral(" 1234 "), 1, true, {}},
        {"another SIF", {}, QStringLiteral("999"), 1, false, naoPermitido},
        {"no SIF typed", {}, QString(), 1, false, QStringLiteral("Atenção SIF não informado! Vefique!")},
        {"a product the order did not sell", {}, QStringLiteral("999"), 5, true, {}},
        {"two SIFs sold, listed",
         QStringLiteral(
             "update norva_pcp.lote_entrada set codigo_sif = 4321 where numero_caixa = '00010002'"),
         QStringLiteral("999"), 1, false, naoPermitido + QStringLiteral(", 4321")},
        {"the second SIF sold", {}, QStringLiteral("4321"), 1, true, {}},
        {"only blank SIFs sold, none typed",
         QStringLiteral("update norva_pcp.lote_entrada set codigo_sif = null"),
         QString(),
         1,
         true,
         {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        if (!caso.ajuste.isEmpty())
            db->exec(caso.ajuste);
        // Spaces around the typed SIF are ignored, as " 1234 " passes. A product the order did not
        // sell leaves nothing to compare with, so 999 passes for product 5 though it fails for
        // product 1. An empty SIF passes only in the row where the boxes sold have none either.
        EXPECT_EQ(ValidaSIF(caso.sif, 5001, caso.produto), caso.passa);
        if (caso.passa) {
            EXPECT_TRUE(dialogs->texts().isEmpty());
        } else {
            ASSERT_EQ(dialogs->shown.size(), 1);
            EXPECT_EQ(dialogs->shown[0].text, caso.aviso);
            EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Warning);
        }
    }
    // A typed entry whose SIF fails registers nothing and says nothing more.
    dialogs->clear();
    // By now the last case has blanked the SIF of all the lots, so 999 is refused against blank
    // ones. Unlike the other refusals, a failed SIF check makes AdicionaItem return an empty
    // optional instead of throwing Abort, which is why recusa is not used here.
    const QString antes = contagem();
    ItemDigitado sifErrado = manual();
    sifErrado.sif = QStringLiteral("999");
    EXPECT_EQ(registro->AdicionaItem(sifErrado), std::nullopt);
    EXPECT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(contagem(), antes);
}

TEST_F(RegistroItemDevolucaoTest, BoxNumbersFollowThePlantsFormat) {
    // The number is padded by the format, or to eight digits when there is none, and the company
    // follows in three digits when imprimeEmpresa is 1. For 1234 and company 7 without a format
    // this gives "00001234" + "007"; with ten zeros and company 12 it gives "0000001234" + "012".
    const struct {
        const char* nome;
        QString formato; // null: no format
        int imprimeEmpresa;
        int empresa;
        QString numero; // empty: refused
    } casos[] = {
        {"eight digits", QStringLiteral("00000000"), 0, 1, QStringLiteral("00001234")},
        {"no format, with company 7", QString(), 1, 7, QStringLiteral("00001234007")},
        {"an empty format counts as none", QStringLiteral(""), 0, 1, QStringLiteral("00001234")},
        {"a format of its own", QStringLiteral("0000000000"), 1, 12, QStringLiteral("0000001234012")},
        {"a number that does not read as one", QStringLiteral("\"CX\"00000000"), 0, 1, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        // Puts the sequence back to 1233 for each case, so the next value drawn is 1234 and the
        // expected texts differ only by the format and the company.
        db->exec(QStringLiteral("select setval('norva_pcp.sq_numero_caixa', 1233)"));
        db->exec(QStringLiteral("update norva_pcp.parametro_numero_etiqueta set formato_numero_caixa = %1, "
                                "imprime_empresa = %2, empresa = %3")
                     .arg(caso.formato.isNull() ? QStringLiteral("null") : u'\'' + caso.formato + u'\'')
                     .arg(caso.imprimeEmpresa)
                     .arg(caso.empresa));
        // The generator gets the parameter row that the context has already read, so the update
        // above has no effect on it until the context is loaded again.
        carrega();
        if (caso.numero.isEmpty()) {
            // The quoted part of the format puts the letters CX before the digits, so the result
            // does not read as a number. The operator gets an error box and the step ends with
            // Abort, not with an empty number.
            EXPECT_TRUE(recusa([&] { GeraNumeroCaixa(contexto->Q_ParametroNumeroEtiqueta); }));
            ASSERT_EQ(dialogs->shown.size(), 1);
            EXPECT_EQ(dialogs->shown[0].text,
                      QStringLiteral("Problemas ao gerar um número de etiqueta novo.\r\nProcesso abortado!"));
            EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral(".:: Advertência ::."));
            EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Error);
        } else {
            EXPECT_EQ(GeraNumeroCaixa(contexto->Q_ParametroNumeroEtiqueta), caso.numero);
            EXPECT_TRUE(dialogs->texts().isEmpty());
        }
    }
}

TEST_F(RegistroItemDevolucaoTest, TypedEntriesRegisterTheItemWithItsStockLotAndLabel) {
    // The order of these columns is the order of the values in the expected strings below. The
    // columns that may be null go through coalesce so that they keep their place in the text.
    const QString colunas = QStringLiteral(
        "id_lote_devolucao, id_boletim_ocorrencia_dev_item, sequencial_produto, peso, quantidade, "
        "numero_caixa, "
        "coalesce(codigo_sif::text, 'null'), coalesce(data_producao::text, 'null'), "
        "coalesce(codigo_motivo_devolucao_venda::text, 'null'), forma_entrada, tara_embalagem, tara_caixa, "
        "tara_total, coalesce(id_destino_devolucao::text, 'null'), codigo_almoxarifado, "
        "coalesce(id_idioma::text, 'null'), coalesce(data_abate::text, 'null'), "
        "coalesce(data_validade::text, 'null'), coalesce(id_pallet::text, 'null')");
    // Reads the stock lot through the item's id, as the test never inserts a lot itself: finding
    // one proves that the server created it with the item. No coalesce is needed here, since the
    // entry checked with it fills these columns.
    const QString lote = QStringLiteral(
        "select concat_ws('|', numero_caixa, sequencial_produto, peso, quantidade, tara_total, codigo_sif, "
        "codigo_almoxarifado, id_idioma, data_validade, especie_movimento) "
        "from norva_pcp.lote_entrada where id_item_lote_devolucao = %1");
    // A path in a temporary directory stands in for the printer port, so the label ends up in a
    // file that the test can read.
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("etiquetas.zpl"));

    // Manual mode: the typed box number is ignored and a new one generated; a label in English.
    ItemDigitado semCaixa = manual(20.5);
    // 00010002 is a box of the order, so the number would be usable. That it is still replaced
    // shows that the entry mode decides in manual mode, not whether the box exists.
    semCaixa.numeroCaixa = QStringLiteral("00010002");
    semCaixa.dataProducao = QDate(2026, 12, 1);
    semCaixa.dataAbate = QDate(2026, 11, 30); // slaughter dates are off in the demo: not kept
    semCaixa.dataValidade = QDate(2027, 1, 31);
    semCaixa.imprimirEtiqueta = true;
    semCaixa.idioma = QStringLiteral("3");
    // The spaces around the path check that the port is trimmed: the file is opened further down
    // under the path without them.
    semCaixa.portaImpressora = QStringLiteral(" %1 ").arg(porta);
    const std::optional<ItemRegistrado> primeiro = registro->AdicionaItem(semCaixa);
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->numeroCaixa, QStringLiteral("00020001"));
    EXPECT_FALSE(primeiro->informouCaixa);
    EXPECT_EQ(item(primeiro->idItemLoteDevolucao, colunas),
              QStringLiteral("1|1|1|20.500|1.000|00020001|1234|2026-12-01|1|M|0.000|0.000|0.000|1|1|3|null|"
                             "2027-01-31|null"));
    // The stock lot repeats the item's box number, weight, SIF, warehouse, language and validity
    // date, so the two records agree from the moment of the insert.
    EXPECT_EQ(db->scalar(lote.arg(primeiro->idItemLoteDevolucao)),
              QStringLiteral("00020001|1|20.500|1.000|0.000|1234|1|3|2027-01-31|DEV"));
    EXPECT_DOUBLE_EQ(registro->totalPeso, 0) << "manual entries are not added to the totals";
    EXPECT_EQ(sons, 1);
    // The label is produced in the background after AdicionaItem has returned. The file may be
    // read only after this wait; otherwise it could be missing or incomplete.
    ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
    QFile impresso(porta);
    ASSERT_TRUE(impresso.open(QIODevice::ReadOnly)) << "the label reached the port";
    const QString zpl = QString::fromUtf8(impresso.readAll());
    EXPECT_TRUE(zpl.contains(QStringLiteral("Caixa: 00020001"))) << zpl.toStdString();
    // The product name is printed in the language chosen for the label, here language 3, and not
    // in the Portuguese used by the reception.
    EXPECT_TRUE(zpl.contains(QStringLiteral("CHILLED BEEF RUMP CAP"))) << zpl.toStdString();

    // Label mode with a box of the order typed: its number, the order's tares, no label, the totals grow.
    registro->totalPeso = 100;
    // Starting values other than zero show that the totals are added to, not overwritten: 100 +
    // 20.85 gives 120.85, while the quantity stays at 5 because 0 is typed below.
    registro->totalQuantidade = 5;
    ItemDigitado comCaixa = manual(20.85);
    comCaixa.formaEntrada = u'L';
    comCaixa.numeroCaixa = QStringLiteral(" 00010002 ");
    // A quantity of 0 is stored as 1.000 in the item, yet nothing is added to totalQuantidade. The
    // stored value and the running total are therefore expected to differ for this entry.
    comCaixa.quantidade = 0;
    // The reason may stay empty: it is expected as null in the stored row and does not stop the
    // entry.
    comCaixa.motivo.clear();
    comCaixa.sif.clear();
    comCaixa.sif = QStringLiteral("1234");
    // The package tare and the box tare add up to the total, 0.04 + 0.8 = 0.84, and the three are
    // expected in the item as given.
    comCaixa.v_tara_embalagem = 0.04;
    comCaixa.v_tara_caixa = 0.8;
    comCaixa.v_tara_total = 0.84;
    const QString antes = contagem();
    const std::optional<ItemRegistrado> segundo = registro->AdicionaItem(comCaixa);
    ASSERT_TRUE(segundo);
    EXPECT_EQ(segundo->numeroCaixa, QStringLiteral("00010002"));
    EXPECT_TRUE(segundo->informouCaixa);
    EXPECT_EQ(item(segundo->idItemLoteDevolucao, colunas),
              QStringLiteral("1|1|1|20.850|1.000|00010002|1234|null|null|L|0.040|0.800|0.840|1|1|null|null|"
                             "null|null"));
    EXPECT_DOUBLE_EQ(registro->totalPeso, 120.85);
    EXPECT_DOUBLE_EQ(registro->totalQuantidade, 5) << "no quantity typed";
    EXPECT_EQ(sons, 2);
    EXPECT_EQ(db->scalar(QStringLiteral("select last_value from norva_pcp.sq_numero_caixa")),
              QStringLiteral("20001"))
        << "a typed box number uses no new one";
    EXPECT_NE(contagem(), antes);

    // A box number that no box of the order has is kept as typed.
    ItemDigitado estranha = comCaixa;
    // The rest is copied from the entry before, so the box number is the one difference. The
    // second entry shows a number that the order knows; this one shows that an unknown number is
    // neither refused nor replaced.
    estranha.numeroCaixa = QStringLiteral("00010006");
    const std::optional<ItemRegistrado> terceiro = registro->AdicionaItem(estranha);
    ASSERT_TRUE(terceiro);
    EXPECT_EQ(terceiro->numeroCaixa, QStringLiteral("00010006"));

    // Scale mode without a box number: a new number.
    ItemDigitado balanca = manual(7.25);
    // Follows the number given to the first entry, 00020001, with no gap: the two label-mode
    // entries in between drew nothing from the sequence.
    balanca.formaEntrada = u'B';
    const std::optional<ItemRegistrado> quarto = registro->AdicionaItem(balanca);
    ASSERT_TRUE(quarto);
    EXPECT_EQ(quarto->numeroCaixa, QStringLiteral("00020002"));
    EXPECT_EQ(item(quarto->idItemLoteDevolucao, QStringLiteral("forma_entrada, numero_caixa")),
              QStringLiteral("B|00020002"));

    // A weight that is not positive registers nothing, and the operator is told what is missing.
    const QString semPeso = contagem();
    focos.clear();
    // Weight zero ends in Abort before a number is drawn, so the three counts stay as they were,
    // and the focus goes to the weight field.
    EXPECT_TRUE(recusa([&] { registro->AdicionaItem(manual(0)); }));
    EXPECT_EQ(contagem(), semPeso);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Informe o peso da caixa.")});
    EXPECT_EQ(focos, QList<CampoRecepcao>{CampoRecepcao::Peso});
    dialogs->clear();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'\n').toStdString();
}

TEST_F(RegistroItemDevolucaoTest, ALabelShowsTheBoxsValidityAndNoneWhenTheBoxHasNone) {
    QTemporaryDir pasta;
    // Each case expects the validity twice on the label: as text in dd/MM/yyyy and at the end of
    // the bar code as yyMMdd, so 31/01/2027 becomes 270131. Without a date the text must stop
    // right after the caption, hence the ^FS in the expected string, and the bar code carries six
    // zeros.
    const struct {
        const char* nome;
        QDate validade;
        QString texto;  // what the label says
        QString codigo; // the bar code's last six digits
    } casos[] = {
        {"a box with its validity", QDate(2027, 1, 31), QStringLiteral("Validade: 31/01/2027^FS"),
         QStringLiteral("270131")},
        {"a box without one", QDate(), QStringLiteral("Validade: ^FS"), QStringLiteral("000000")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ItemDigitado caixa = manual();
        caixa.dataProducao = QDate(2026, 12, 1);
        caixa.dataValidade = caso.validade;
        caixa.imprimirEtiqueta = true;
        caixa.idioma = QStringLiteral("1");
        // The expected digits name the file, for example 270131.zpl, so the cases write to
        // different files and a label from one cannot be read in the other.
        caixa.portaImpressora = pasta.filePath(caso.codigo + QStringLiteral(".zpl"));
        ASSERT_TRUE(registro->AdicionaItem(caixa));
        // Waiting inside the loop makes sure that this case's label is complete before its file is
        // opened.
        ASSERT_TRUE(TGeraEtiquetaTesteira::AguardaGeradores(60s));
        QFile impresso(caixa.portaImpressora);
        ASSERT_TRUE(impresso.open(QIODevice::ReadOnly));
        const QString zpl = QString::fromUtf8(impresso.readAll());
        EXPECT_TRUE(zpl.contains(caso.texto)) << zpl.toStdString();
        // Takes the data of the Code 128 field: ^BCN with its parameters up to the next caret,
        // then ^FD with exactly 43 digits. A bar code of another length does not match, so the
        // length is checked along with the ending.
        const QRegularExpressionMatch barras =
            QRegularExpression(QStringLiteral("\\^BCN[^^]*\\^FD(\\d{43})\\^FS")).match(zpl);
        ASSERT_TRUE(barras.hasMatch()) << zpl.toStdString();
        EXPECT_EQ(barras.captured(1).right(6), caso.codigo);
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'\n').toStdString();
}

TEST_F(RegistroItemDevolucaoTest, LabelDecisionByTheProductsLineAndTheOperatorsChoice) {
    // The parameter set to null in the fifth row stays null for the rest of the test. The last row
    // relies on this: the line of product 3 still finds layout 2 when the box layout is gone, so
    // the two layouts do not depend on each other.
    const struct {
        const char* nome;
        QString ajuste; // SQL run first, then the context read again
        double produto;
        bool imprimir;
        QString porta;
        bool imprime;
        // The layout is expected even when no label is to be printed, as with no port or no
        // request, and it is 0 when none is configured for the line.
        double layout;
    } casos[] = {
        {"boxed cut: the box layout", {}, 1, true, QStringLiteral("LPT1"), true, 1},
        {"hanging-rail line: its own layout", {}, 3, true, QStringLiteral("LPT1"), true, 2},
        {"not asked for", {}, 1, false, QStringLiteral("LPT1"), false, 1},
        {"no printer port", {}, 1, true, QStringLiteral("  "), false, 1},
        {"no layout for the line",
         QStringLiteral("update norva_ven.parametros set id_layout_testeira_recepcao = null"), 1, true,
         QStringLiteral("LPT1"), false, 0},
        {"the other line keeps its layout", {}, 3, true, QStringLiteral("LPT1"), true, 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (!caso.ajuste.isEmpty()) {
            db->exec(caso.ajuste);
            carrega();
        }
        // This call also stores the layout in vIdLayoutEtiqueta, so it has to come before the
        // check below. A port made of spaces counts as no port.
        EXPECT_EQ(registro->etiqueta.DeveImprimirEtiqueta(caso.produto, caso.imprimir, caso.porta),
                  caso.imprime);
        EXPECT_EQ(registro->etiqueta.vIdLayoutEtiqueta, caso.layout);
    }

    // What the printing step tells when it cannot hand a label over.
    const double id = registro->AdicionaItem(manual())->idItemLoteDevolucao;
    dialogs->clear();
    // The entry above registered a product of the box line, whose layout is still null from the
    // cases, so the step stops with the message about the missing configuration. Both calls show a
    // message and return; neither throws.
    registro->etiqueta.ImprimeEtiquetaItem(id, QStringLiteral("LPT1"));
    // No item has the id -1. The layout is just as missing as in the call before, but only the
    // message about the item appears, so the item is looked up before the layout is checked.
    registro->etiqueta.ImprimeEtiquetaItem(-1, QStringLiteral("LPT1"));
    EXPECT_EQ(dialogs->texts(),
              (QStringList{QStringLiteral("É necessário configurar o Layout de Etiqueta no Cadastro de "
                                          "\"Parâmetros de Vendas\"!!!"),
                           QStringLiteral("Etiqueta recém criada não localizada !!!")}));
}

TEST_F(RegistroItemDevolucaoTest, RefusalsComeBeforeAnythingIsWritten) {
    QTemporaryDir pasta;
    // Each row spoils one field of an entry that is otherwise valid, so its message can come from
    // that field alone. The SQL adjustments add up: the slaughter date is still in use when the
    // validity date is tested.
    const struct {
        const char* nome;
        QString ajuste; // SQL run first, then the context read again
        std::function<void(ItemDigitado&)> altera;
        QString texto;
        QString legenda; // empty: the standard box of the icon
        Dialogs::Icon icone;
        // Without a value, no field may be focused: the refusal of a negative tare shows its
        // message and leaves the focus where it is.
        std::optional<CampoRecepcao> foco;
    } casos[] = {
        {"negative tare",
         {},
         [](ItemDigitado& i) { i.v_tara_total = -0.001; },
         QStringLiteral("Não é permitido informar valor negativo para a Tara! Por favor, verifique! "),
         {},
         Dialogs::Icon::Error,
         std::nullopt},
        {"no warehouse",
         {},
         [](ItemDigitado& i) { i.almoxarifado = QStringLiteral("  "); },
         QStringLiteral("É necessário informar um almoxarifado !"),
         {},
         Dialogs::Icon::Warning,
         CampoRecepcao::Almoxarifado},
        {"a warehouse of no company's",
         {},
         [](ItemDigitado& i) { i.almoxarifado = QStringLiteral("99"); },
         QStringLiteral("O almoxarifado informado é inválido! Informar outro que seja válido."),
         {},
         Dialogs::Icon::Warning,
         CampoRecepcao::Almoxarifado},
        {"a warehouse that is no code",
         {},
         [](ItemDigitado& i) { i.almoxarifado = QStringLiteral("1a"); },
         QStringLiteral("O almoxarifado informado é inválido! Informar outro que seja válido."),
         {},
         Dialogs::Icon::Warning,
         CampoRecepcao::Almoxarifado},
        {"an unknown label language",
         {},
         [&pasta](ItemDigitado& i) {
             i.imprimirEtiqueta = true;
             i.portaImpressora = pasta.filePath(QStringLiteral("etq"));
             // A language code that does not exist and a language left empty are told apart: they
             // differ in text and in caption, though both focus the language field. Both rows give
             // a port, because without one no label is printed.
             i.idioma = QStringLiteral("9");
         },
         QStringLiteral("Idioma da Etiqueta a ser Impressa não localizado!"),
         QStringLiteral(".:: Advertência ::."),
         Dialogs::Icon::Error,
         CampoRecepcao::Idioma},
        {"no label language",
         {},
         [&pasta](ItemDigitado& i) {
             i.imprimirEtiqueta = true;
             i.portaImpressora = pasta.filePath(QStringLiteral("etq"));
         },
         QStringLiteral("Problemas ao localizar o Idioma da Etiqueta a ser Impressa!"),
         QStringLiteral(".:: Erro ::."),
         Dialogs::Icon::Error,
         CampoRecepcao::Idioma},
        {"slaughter date in use and empty",
         QStringLiteral("update norva_ven.parametros set utiliza_data_abate_recepcao = 1"),
         [](ItemDigitado& i) { i.dataAbate = QDate(); },
         QStringLiteral("ATENÇÃO! É necessário informar a Data de Abate. Por favor verifique."),
         {},
         Dialogs::Icon::Warning,
         CampoRecepcao::DataAbate},
        {"validity date required and empty",
         QStringLiteral("update norva_ven.parametros set obriga_data_validade_recepcao = 1"),
         [](ItemDigitado& i) { i.dataValidade = QDate(); },
         QStringLiteral("ATENÇÃO! É necessário informar a Data de Validade. Por favor verifique."),
         {},
         Dialogs::Icon::Warning,
         CampoRecepcao::DataValidade},
    };
    // Taken once before the loop, so the last case still proves that none of the refusals before
    // it left a row or used up a box number.
    const QString antes = contagem();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        focos.clear();
        if (!caso.ajuste.isEmpty()) {
            db->exec(caso.ajuste);
            carrega();
        }
        ItemDigitado digitado = manual();
        // Both dates are filled for every case, then altera may empty one. The validity case needs
        // the slaughter date, which an earlier row made compulsory; without it the entry could be
        // refused for the wrong field.
        digitado.dataAbate = QDate(2026, 11, 30);
        digitado.dataValidade = QDate(2027, 1, 31);
        caso.altera(digitado);
        // The refusal must come as Abort, which the helper turns into true. An AdicionaItem that
        // just returned an empty optional, as it does for a wrong SIF, would fail here.
        EXPECT_TRUE(recusa([&] { registro->AdicionaItem(digitado); }));
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown[0].text, caso.texto);
        if (!caso.legenda.isEmpty()) {
            EXPECT_EQ(dialogs->shown[0].caption, caso.legenda);
        }
        EXPECT_EQ(dialogs->shown[0].icon, caso.icone);
        EXPECT_EQ(focos, caso.foco ? QList<CampoRecepcao>{*caso.foco} : QList<CampoRecepcao>{});
        EXPECT_EQ(contagem(), antes) << "no item, no stock lot, no box number used";
        // A refused entry must not leave the shared session inside a transaction, or the next
        // entry would run in it.
        EXPECT_FALSE(norva::Database::find(norva::kDataBase)->inTransaction());
        EXPECT_EQ(sons, 0);
    }
}

TEST_F(RegistroItemDevolucaoTest, AFailingInsertRollsBackWithTheDatabaseMessage) {
    // The server's stock lot refuses the item: neither the item nor its lot remains.
    db->exec(
        QStringLiteral("alter table norva_pcp.lote_entrada add constraint lote_de_teste check (peso < 100)"));
    // Counted after the constraint is in place and before the loop. The constraint accepts weights
    // below 100, so the entry of 150 fails on the stock lot that the server creates, not on the
    // item's own row.
    const QString itensAntes =
        db->scalar(QStringLiteral("select count(*) from norva_ven.item_lote_devolucao"));
    const QString lotesAntes = db->scalar(QStringLiteral("select count(*) from norva_pcp.lote_entrada"));
    const struct {
        const char* nome;
        bool transacaoAberta; // one was open before the entry, and is undone with it
        QString mensagem;
    } casos[] = {
        {"no transaction open", false,
         QStringLiteral("new row for relation \"lote_entrada\" violates check constraint \"lote_de_teste\"")},
        {"a transaction open", true,
         QStringLiteral("new row for relation \"lote_entrada\" violates check constraint \"lote_de_teste\"")},
    };
    norva::Database& sessao = *norva::Database::find(norva::kDataBase);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.transacaoAberta) {
            // The open transaction first changes the vehicle plate to XYZ9A99. Finding ABC1D23
            // afterwards proves that the failed entry rolled back the whole transaction, including
            // work done before it.
            sessao.startTransaction();
            norva::Query anterior(sessao);
            anterior.setSql(QStringLiteral("update norva_ven.lote_devolucao set placa_veiculo = 'XYZ9A99' "
                                           "where id_lote_devolucao = 1"));
            anterior.execSql();
        }
        try {
            registro->AdicionaItem(manual(150));
            // Reached only when no exception came; without this line a registration that went
            // through would pass unnoticed.
            ADD_FAILURE() << "registered";
        } catch (const norva::DatabaseError& e) {
            // The server's primary message is kept as it came, with the cancellation suffix after
            // it. The state 23514 is PostgreSQL's check violation, so the test also tells this
            // failure from a lost connection or a duplicate key.
            EXPECT_EQ(e.message(), caso.mensagem + kCancelada);
            EXPECT_EQ(e.sqlState(), QStringLiteral("23514"));
        }
        EXPECT_FALSE(sessao.inTransaction());
        EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_ven.item_lote_devolucao")),
                  itensAntes);
        EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_pcp.lote_entrada")), lotesAntes);
        EXPECT_EQ(db->scalar(QStringLiteral("select placa_veiculo from norva_ven.lote_devolucao "
                                            "where id_lote_devolucao = 1")),
                  QStringLiteral("ABC1D23"));
        EXPECT_EQ(sons, 0);
    }
    // The prepared insert serves the next item.
    ASSERT_TRUE(registro->AdicionaItem(manual(15)));
}

TEST_F(RegistroItemDevolucaoTest, ATypedBoxAlreadyInTheEntryIsRefusedAsALabelReadAgainIs) {
    ItemDigitado caixa = manual(20.85);
    // Label mode is needed for this test: in manual mode the typed number is replaced by a new
    // one, and the second entry would go through as another box.
    caixa.formaEntrada = u'L';
    caixa.numeroCaixa = QStringLiteral("00010006");
    ASSERT_TRUE(registro->AdicionaItem(caixa));
    // Taken after the first entry, so the comparison below covers the refused repetition alone.
    const QString antes = contagem();
    dialogs->clear();
    // The same entry is sent again unchanged. It must be refused with the text caixaJaLida builds
    // for lot 1, the box and the product, the same text that looking the box up by number gives.
    EXPECT_TRUE(recusa([&] { registro->AdicionaItem(caixa); }));
    EXPECT_EQ(dialogs->texts(), QStringList{caixaJaLida(1, QStringLiteral("00010006"),
                                                        QStringLiteral("101 - PICANHA BOVINA RESFRIADA"))});
    EXPECT_EQ(contagem(), antes);
    EXPECT_FALSE(norva::Database::find(norva::kDataBase)->inTransaction());
}

// The connection drops with the commit of a typed box. After the reconnect the box's item is looked
// up by its id: a commit that reached the server registered the box as any other (its item, its
// sound), one that did not is told cancelled; an item in the database is never reported cancelled.
TEST_F(RegistroItemDevolucaoTest, ACommitLostWithTheConnectionIsCheckedByTheItemsId) {
    // The session is led through a relay that can cut the connection at a chosen moment. This puts
    // the loss exactly at the commit, where the client cannot know from the error alone whether
    // the server has finished the work.
    norva::test::TcpRelay rede(norva::test::TestDatabase::host());
    PGconn* pelaRede = PQconnectdb(
        (rede.address() + QStringLiteral(" dbname=%1 user=norva").arg(db->name())).toUtf8().constData());
    ASSERT_EQ(PQstatus(pelaRede), CONNECTION_OK) << PQerrorMessage(pelaRede);
    norva::test::prepareHostSession(pelaRede);
    norva::Database& sessao = *norva::Database::find(norva::kDataBase);
    // The registrar was built before this change and needs no rebuild, since its work goes through
    // the same Database object, which now uses the relayed connection.
    sessao.adoptHandle(pelaRede);
    const struct {
        const char* nome;
        bool chegou; // the commit reached the server before the connection went
    } casos[] = {{"the commit reached the server", true}, {"the commit was lost on its way", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString itensAntes =
            db->scalar(QStringLiteral("select count(*) from norva_ven.item_lote_devolucao"));
        // Cleared for each case: the first is expected to end with one sound, and the second must
        // end with none.
        sons = 0;
        // Arms the cut for the next COMMIT sent, so the insert itself goes through normally. The
        // flag decides whether that COMMIT is still delivered to the server.
        rede.cutWhenSent("COMMIT", caso.chegou);
        std::optional<ItemRegistrado> registrado;
        QString erro;
        try {
            registrado = registro->AdicionaItem(manual());
        } catch (const norva::DatabaseError& e) {
            erro = e.message();
        }
        const QString itensDepois =
            db->scalar(QStringLiteral("select count(*) from norva_ven.item_lote_devolucao"));
        // When the commit arrived, the loss stays hidden from the operator: the item comes back
        // with its number, there is one row more and the sound is played. When it did not arrive,
        // the error says that the connection was lost and the entry cancelled, and the row count
        // is unchanged. The count is what shows that the message tells the truth.
        if (caso.chegou) {
            ASSERT_TRUE(registrado) << erro.toStdString();
            EXPECT_EQ(item(registrado->idItemLoteDevolucao, QStringLiteral("numero_caixa")),
                      registrado->numeroCaixa);
            EXPECT_EQ(itensDepois.toInt(), itensAntes.toInt() + 1);
            EXPECT_EQ(sons, 1);
        } else {
            EXPECT_FALSE(registrado);
            EXPECT_EQ(erro, QStringLiteral("A conexão com o banco de dados foi perdida. Verifique a rede e o "
                                           "servidor e tente novamente.") +
                                kCancelada);
            EXPECT_EQ(itensDepois, itensAntes);
            EXPECT_EQ(sons, 0);
        }
    }
    // The session gets its own connection back before the relayed one is closed, so it does not
    // keep a handle that PQfinish has freed.
    sessao.adoptHandle(hostConnection);
    PQfinish(pelaRede);
}

TEST_F(RegistroItemDevolucaoTest, ATypedBoxNumberIsLookedUpInTheOrderWithItsChecks) {
    const QString naoEncontrada = QStringLiteral("Caixa não encontrada! ");
    registro->AdicionaItem([] {
        // Registers box 00010001 in label mode first, so that the cases below find it already
        // returned in this lot.
        ItemDigitado lida = manual(20.35);
        lida.formaEntrada = u'L';
        lida.numeroCaixa = QStringLiteral("00010001");
        return lida;
    }());
    // The rows build on each other. The reading time removed in the third row stays removed, and
    // the order taken off the report in the sixth leaves the last row without an order too. With
    // an order, a foreign box is reported against that order and product; without one, it is the
    // product of the box that is compared.
    const struct {
        const char* nome;
        QString ajuste; // SQL run first, then the context read again
        QString numero;
        QStringList textos; // none: found
    } casos[] = {
        {"a box of the order item", {}, QStringLiteral(" 00010002 "), {}},
        {"already returned in this lot",
         {},
         QStringLiteral("00010001"),
         {caixaJaLida(1, QStringLiteral("00010001"), QStringLiteral("101 - PICANHA BOVINA RESFRIADA"))}},
        {"already returned in this lot, without the time of its reading",
         QStringLiteral(
             "update norva_ven.item_lote_devolucao set data_leitura = null where numero_caixa = '00010001'"),
         QStringLiteral("00010001"),
         {QStringLiteral(
             "Esta caixa já foi lida. Não será possível recepcioná-la!\r\nCaixa 00010001, produto 101 - "
             "PICANHA BOVINA RESFRIADA.")}},
        {"cancelled",
         {},
         QStringLiteral("00010010"),
         {QStringLiteral("Esta caixa está cancelada. Não será possível recepcioná-la!")}},
        {"of another order item",
         {},
         QStringLiteral("00010003"),
         {QStringLiteral("Caixa não encontrada no pedido 5001 e produto 101 - PICANHA BOVINA RESFRIADA! "),
          naoEncontrada}},
        {"a lot without order: a box of another product",
         QStringLiteral("update norva_ven.boletim_ocorrencia_dev set sequencial_pedido = null "
                        "where id_boletim_ocorrencia_dev = 1"),
         QStringLiteral("00010003"),
         {QStringLiteral(
             "O produto 102-CONTRA FILÉ BOVINO RESFRIADO informado na caixa 00010003 é diferente do "
             "produto informando neste item do B.O. Verifique! ")}},
        {"a lot without order: no such box",
         {},
         QStringLiteral("00099999"),
         {QStringLiteral("Caixa não encontrada!"), naoEncontrada}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        if (!caso.ajuste.isEmpty()) {
            db->exec(caso.ajuste);
            carrega();
        }
        // A box that is not accepted gives an empty optional after its messages, not an Abort.
        // Some rows expect two messages in a fixed order, the specific one and then the general
        // "not found". The log count after the loop equals the number of rows, so failed lookups
        // are logged as well.
        const std::optional<CaixaEncontrada> caixa = registro->caixas.LocalizaPorNumero(caso.numero);
        EXPECT_EQ(dialogs->texts(), caso.textos);
        EXPECT_EQ(caixa.has_value(), caso.textos.isEmpty());
        if (caixa) {
            // The box was typed as " 00010002 ", so the number returned is the trimmed one.
            EXPECT_EQ(caixa->numeroCaixa, QStringLiteral("00010002"));
            EXPECT_EQ(caixa->sif.toInt(), 1234);
            EXPECT_DOUBLE_EQ(caixa->peso, 20.85);
            EXPECT_DOUBLE_EQ(caixa->quantidade, 1);
            EXPECT_DOUBLE_EQ(caixa->taraTotal, 0.84);
            EXPECT_DOUBLE_EQ(caixa->taraCaixa, 0.8);
            EXPECT_DOUBLE_EQ(caixa->taraEmbalagem, 0.04);
            // The demo's boxes are dated relative to the current day, so the expected dates are
            // computed the same way and not written as constants.
            EXPECT_EQ(caixa->dataProducao, QDate::currentDate().addDays(-10));
            EXPECT_EQ(caixa->dataAbate, QDate::currentDate().addDays(-12));
            EXPECT_EQ(caixa->dataValidade, QDate::currentDate().addDays(50));
        }
    }
    // The demo plant logs every reading, with the lot as its key.
    EXPECT_EQ(
        db->scalar(QStringLiteral("select count(*) || ' ' || min(chave) from norva.log_leitura_etiqueta "
                                  "where processo = 'DEVOLUCAO'")),
        QStringLiteral("%1 1").arg(std::size(casos)));
}

TEST_F(RegistroItemDevolucaoTest, ABoxIsFoundByItsSifAndProductionDate) {
    // Ten days back is the production date of the order's boxes in the demo, the same date that
    // the lookup by number returns.
    const QDate producao = QDate::currentDate().addDays(-10);
    // More than one box of the order can have the same SIF and date. The lookup then returns the
    // first and asks nothing.
    const std::optional<CaixaEncontrada> caixa =
        registro->caixas.LocalizaPorSifEData(QStringLiteral("1234"), producao);
    ASSERT_TRUE(caixa);
    EXPECT_EQ(caixa->numeroCaixa, QStringLiteral("00010001")) << "the first box of the order";
    EXPECT_DOUBLE_EQ(caixa->peso, 20.35);
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // Each row changes one of the two keys and keeps the other, which shows that both must match.
    const struct {
        const char* nome;
        QString sif;
        QDate data;
    } falhas[] = {
        {"another SIF", QStringLiteral("999"), producao},
        {"another day", QStringLiteral("1234"), producao.addDays(1)},
    };
    for (const auto& falha : falhas) {
        SCOPED_TRACE(falha.nome);
        dialogs->clear();
        EXPECT_FALSE(registro->caixas.LocalizaPorSifEData(falha.sif, falha.data));
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Etiqueta não encontrada! ")});
    }
    // The lot's order only, and its customer's.
    db->exec(
        QStringLiteral("update norva_ven.pedido set codigo_cliente = 1002 where sequencial_pedido = 5001"));
    dialogs->clear();
    // The order now belongs to another customer than the lot, so the SIF and date that found box
    // 00010001 above find nothing. The number of the order alone is not enough.
    EXPECT_FALSE(registro->caixas.LocalizaPorSifEData(QStringLiteral("1234"), producao));
}

// The reception grid of report item 1, as the screen opens it.
class ExclusaoItemDevolucaoTest : public RegistroItemDevolucaoTest {
protected:
    // Adds three manual boxes of 10, 12.5 and 15.25 before the grid is opened, so that it already
    // shows them. Their ids are kept in order of entry, with ids[0] the oldest.
    void SetUp() override {
        RegistroItemDevolucaoTest::SetUp();
        for (double peso : {10.0, 12.5, 15.25})
            ids.append(registro->AdicionaItem(manual(peso))->idItemLoteDevolucao);
        itens = std::make_unique<norva::Dataset>();
        itens->setSql(RecepcaoSql::ItensLoteDevolucao());
        // The dataset reads with one statement and writes with another: this object decides which
        // columns an edit sends to the database.
        itens->updateObject() = RecepcaoSql::GravacaoItens();
        itens->setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"), kLote);
        itens->setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"), kItemBoletim);
        // The text for the entry mode is passed in by the caller, and the query returns it as the
        // description of the rows entered manually.
        itens->setParam(QStringLiteral("MANUAL"), QStringLiteral("Manual"));
        itens->open();
    }
    // The dataset is closed before the inherited teardown runs, as it was opened over the database
    // that the base fixture manages.
    void TearDown() override {
        itens.reset();
        RegistroItemDevolucaoTest::TearDown();
    }
    // Opens the query again first, so that rows registered since the last opening can be found. A
    // failed ASSERT ends only this helper: the calling test is marked as failed but goes on.
    void posiciona(double id) {
        itens->open();
        ASSERT_TRUE(itens->locate({QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO")}, {id})) << id;
    }
    // The join makes this true only when both the item and its stock lot exist. False does not
    // tell which of them is missing, so the deletion test also counts the lots on their own.
    bool existe(double id) const {
        return db->scalar(QStringLiteral("select count(*) from norva_ven.item_lote_devolucao i "
                                         "join norva_pcp.lote_entrada l using (id_item_lote_devolucao) "
                                         "where i.id_item_lote_devolucao = %1")
                              .arg(id)) == u"1";
    }
    // Creates a returns pallet for lot 1 directly in the table with the given state, which spares
    // the test the steps that would normally lead there.
    void pallet(int id, const char* situacao) {
        db->exec(
            QStringLiteral("insert into norva_pcp.pallet (id_pallet, sequencial_produto, situacao, "
                           "codigo_almoxarifado, origem, id_lote_devolucao) values (%1, 1, '%2', 1, 'R', 1)")
                .arg(id)
                .arg(QLatin1String(situacao)));
    }

    QList<double> ids;
    std::unique_ptr<norva::Dataset> itens;
};

TEST_F(ExclusaoItemDevolucaoTest, GridListsTheItemsNewestFirstWithTheirSums) {
    ASSERT_EQ(itens->recordCount(), 3);
    // The cursor stands on the first row after opening, and the newest item has the highest id, so
    // the first row must be the last one registered.
    EXPECT_EQ(itens->asFloat(QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO")), ids.last());
    // The sums come with the row itself and cover the rows listed: 10 + 12.5 + 15.25 = 37.75, with
    // a quantity of 1 for each of the three.
    EXPECT_DOUBLE_EQ(itens->asFloat(QStringLiteral("TOTAL_PESO")), 37.75);
    EXPECT_DOUBLE_EQ(itens->asFloat(QStringLiteral("TOTAL_QUANTIDADE")), 3);
    EXPECT_EQ(itens->asString(QStringLiteral("DESC_FORMA_ENTRADA")), QStringLiteral("Manual"));
    EXPECT_EQ(itens->asString(QStringLiteral("DESC_DESTINO")), QStringLiteral("ESTOQUE PARA REVENDA"));

    // Report item 0 lists every item of the lot; another report item none of these.
    itens->setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"), 0);
    // A changed parameter takes effect only when the query is opened again, so each setParam here
    // is followed by open.
    itens->open();
    EXPECT_EQ(itens->recordCount(), 3);
    itens->setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"), 2);
    itens->open();
    EXPECT_EQ(itens->recordCount(), 0);

    // The destination is the one column written back.
    itens->setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"), kItemBoletim);
    posiciona(ids[0]);
    itens->edit();
    itens->setValue(QStringLiteral("ID_DESTINO_DEVOLUCAO"), 2);
    // The weight is changed together with the destination to prove the limit: after the update the
    // database must hold destination 2 and still 10.000, though the grid accepted 99.
    itens->setValue(QStringLiteral("PESO"), 99);
    itens->post();
    // applyUpdates sends the cached change to the database, and commitUpdates then clears it from
    // the cache. In the other order there would be nothing left to send.
    itens->applyUpdates();
    itens->commitUpdates();
    EXPECT_EQ(item(ids[0], QStringLiteral("id_destino_devolucao, peso")), QStringLiteral("2|10.000"));
}

TEST_F(ExclusaoItemDevolucaoTest, DeletingAnItemTakesItsStockLotAndReleasesItsTag) {
    db->exec(QStringLiteral("insert into norva_pcp.tag_rfid (codigo_empresa, rfid, id_lote_entrada) "
                            "select 1, 'E2801160600002', id_lote_entrada from norva_pcp.lote_entrada "
                            "where id_item_lote_devolucao = %1")
                 .arg(ids[1]));
    // The deletion works on the grid's current row, so the cursor has to be placed on the item
    // first. The middle one is chosen so that a neighbour on either side can be checked
    // afterwards.
    posiciona(ids[1]);
    ExcluiItemDevolucao(*itens);
    EXPECT_FALSE(existe(ids[1]));
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from norva_pcp.lote_entrada "
                                        "where id_item_lote_devolucao = %1")
                             .arg(ids[1])),
              QStringLiteral("0"));
    // The tag's row must survive the deletion with its lot set to null, which makes the tag free
    // for another box.
    EXPECT_EQ(db->scalar(QStringLiteral("select coalesce(id_lote_entrada::text, 'livre') from "
                                        "norva_pcp.tag_rfid where rfid = 'E2801160600002'")),
              QStringLiteral("livre"));
    EXPECT_TRUE(existe(ids[0]));
    EXPECT_TRUE(existe(ids[2]));
    // The row leaves the open grid without a new query, and nothing stays pending that a later
    // applyUpdates could send a second time.
    EXPECT_EQ(itens->recordCount(), 2);
    EXPECT_FALSE(itens->updatesPending());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(ExclusaoItemDevolucaoTest, AnItemOfAPalletNoLongerOpen) {
    const QString reabrir =
        QStringLiteral("Atenção! Esta operação irá reabrir o Pallet (9100). Deseja reabrir ?");
    // Five situations for pallet 9100. An open one ("I") needs no question, and a closed one ("C")
    // is reopened only with the operator's consent. If another pallet of the lot is already open,
    // or 9100 is in another state, the deletion is refused without asking; the message then names
    // the open pallet, or 0 when there is none.
    const struct {
        const char* nome;
        const char* situacao;
        bool palletPosterior; // another open returns pallet of the lot, 9101
        // Left empty where no question is expected; a question asked there would show up as an
        // extra text in the dialog check.
        std::optional<Dialogs::Button> resposta;
        QString texto;
        bool exclui;
        const char* situacaoDepois;
    } casos[] = {
        {"open pallet", "I", false, std::nullopt, {}, true, "I"},
        {"closed, reopened", "C", false, Dialogs::Yes, reabrir, true, "I"},
        {"closed, kept closed", "C", false, Dialogs::No, reabrir, false, "C"},
        {"closed with a later pallet", "C", true, std::nullopt,
         QStringLiteral(
             "Atenção! Não é possível estornar esta etiqueta pois já existe o Pallet (9101) iniciado. "
             "Encerre ou Estorne o mesmo para prosseguir!"),
         false, "C"},
        {"in another state", "E", false, std::nullopt,
         QStringLiteral(
             "Atenção! Não é possível estornar esta etiqueta pois já existe o Pallet (0) iniciado. "
             "Encerre ou Estorne o mesmo para prosseguir!"),
         false, "E"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        // Removes the pallets of the round before, so that 9100 starts in the state of this case
        // and 9101 exists only where the case wants it.
        db->exec(QStringLiteral("delete from norva_pcp.pallet where id_pallet in (9100, 9101)"));
        pallet(9100, caso.situacao);
        if (caso.palletPosterior)
            pallet(9101, "I");
        // Each case registers an item of its own, because the accepted cases delete theirs. The
        // item is put on the pallet afterwards by SQL, as the entry itself sets no pallet.
        const double id = registro->AdicionaItem(manual(11))->idItemLoteDevolucao;
        db->exec(QStringLiteral("update norva_ven.item_lote_devolucao set id_pallet = 9100 "
                                "where id_item_lote_devolucao = %1")
                     .arg(id));
        // The answer is queued before the call because the dialog is answered from the queue while
        // the deletion is running.
        if (caso.resposta)
            dialogs->answers.enqueue(*caso.resposta);
        posiciona(id);
        // Counted after the grid was opened again: refused cases leave their item behind, so the
        // number of rows changes from round to round.
        const int linhas = itens->recordCount();
        // A "No" from the operator and a blocked pallet both end in Abort, so the caller needs no
        // separate handling for a declined question.
        EXPECT_EQ(recusa([&] { ExcluiItemDevolucao(*itens); }), !caso.exclui);
        EXPECT_EQ(dialogs->texts(), caso.texto.isEmpty() ? QStringList{} : QStringList{caso.texto});
        EXPECT_EQ(existe(id), !caso.exclui);
        EXPECT_EQ(itens->recordCount(), caso.exclui ? linhas - 1 : linhas);
        // The state shows whether the pallet was really reopened: "C" becomes "I" after a "Yes",
        // and a refused deletion leaves it as it was.
        EXPECT_EQ(db->scalar(QStringLiteral("select situacao from norva_pcp.pallet where id_pallet = 9100")),
                  QLatin1String(caso.situacaoDepois));
        EXPECT_FALSE(norva::Database::find(norva::kDataBase)->inTransaction());
        // Takes the items left by refused cases off pallet 9100, so that they do not refer to it
        // when the next round deletes and recreates it.
        db->exec(QStringLiteral("update norva_ven.item_lote_devolucao set id_pallet = null"));
    }
}
