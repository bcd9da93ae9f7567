// Box numbering and the lot steps of the label generator: the entry lot with its links, the shelf
// slot, the slaughter-lot counters, the undo of a label that was not printed and the slaughter
// record marks.
#include "EtiquetaZPL.h"
#include "GeraEtiquetaTesteira.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Database.h"
#include "platform/database/DisplayFormat.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <utility>

namespace {

// What the plant's statements expect of a value that is not there: null. An unset date, an empty
// text and, for optional keys and weights, 0.
QVariant Data(const QDateTime& momento) {
    return momento.isValid() ? QVariant(momento) : QVariant();
}

QVariant Texto(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

QVariant NuloSeZero(double chave) {
    return chave == 0 ? QVariant() : QVariant(chave);
}

// A text that is not a number converts to 0 and so becomes null too: "17" passes unchanged, "0"
// and "abc" do not.
QVariant NuloSeZero(const QVariant& chave) {
    return chave.isNull() || !chave.isValid() || chave.toDouble() == 0 ? QVariant() : chave;
}

constexpr int kFonteLote = 12;

} // namespace

// Builds the next box number from the sequence, written in the company's format, with the factory
// code behind it when the company asks for that. The two blocks fail apart: an error reading the
// factory code is passed over, while one in the second block gives an empty text, which tells the
// caller that there is no number.
QString TGeraEtiquetaTesteira::GeraNumeroCaixaEtiqueta() {
    try {
        norva::Query fabrica(dataBaseNameThread);
        fabrica.setSql(QStringLiteral("SELECT codigo_fabrica FROM norva_pcp.linha_producao WHERE "
                                      "id_linha_producao = :id_linha_producao"));
        fabrica.setParam(QStringLiteral("id_linha_producao"), etiqueta.idLinhaProducao);
        fabrica.open();
        // A null column clears the code the request brought, unlike an exception, which keeps it.
        etiqueta.codigoFabricaCodBar = fabrica.isNull(QStringLiteral("codigo_fabrica"))
                                           ? QString()
                                           : fabrica.asString(QStringLiteral("codigo_fabrica"));
    } catch (const std::exception&) {
        // The factory code keeps the value the request brought.
    }
    try {
        // The company comes from the production line, not from the request's codigoEmpresa.
        const QVariant empresa =
            RetornaCampo(QStringLiteral("NORVA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                         QStringLiteral("ID_LINHA_PRODUCAO"), etiqueta.idLinhaProducao);
        norva::Query parametros(dataBaseNameThread);
        parametros.addLine(QStringLiteral("SELECT p.*, e.sif, p.imprime_empresa"));
        parametros.addLine(QStringLiteral("  FROM norva_pcp.parametro_numero_etiqueta p"));
        parametros.addLine(
            QStringLiteral("  JOIN norva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa"));
        parametros.addLine(QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"));
        parametros.setParam(QStringLiteral("codigo_empresa"), empresa);
        parametros.open();
        const double sequencia = RetornaSequencia(QStringLiteral("NORVA_PCP.SQ_NUMERO_CAIXA"));
        const QString formato = parametros.asString(QStringLiteral("formato_numero_caixa"));
        // With no format stored, sequence 1234 gives "00001234"; with factory code "7" and
        // imprime_empresa 1 the result is "00001234007".
        QString numero =
            norva::FormatFloat(formato.isEmpty() ? QStringLiteral("00000000") : formato, sequencia);
        // A blank factory code is not a number either, so when the company prints the code a blank
        // one gives no box number.
        if (parametros.asInteger(QStringLiteral("imprime_empresa")) == 1) {
            bool ok = false;
            const double codigoFabrica = etiqueta.codigoFabricaCodBar.trimmed().toDouble(&ok);
            if (!ok)
                return {}; // the sequence value is used up
            numero += norva::FormatFloat(QStringLiteral("000"), codigoFabrica);
        }
        return numero;
    } catch (const std::exception&) {
        return {};
    }
}

// Writes the label's entry lot and what hangs on it: the lot itself, the withdrawal of the lot it
// reprocesses, the links of the internal labels and the automatic production record. Does nothing
// for a label that was not validated. A failure at one of these steps shows the message, undoes
// the lot through DesfazLoteEtiqueta and throws Abort, so the later steps of the run are not
// reached with half a lot.
void TGeraEtiquetaTesteira::GravaLoteEntrada() {
    if (!validouEtq)
        return;
    // Both lists belong to one label; left filled, they would make an undo restore links or pieces
    // of the label before.
    vinculosInternosAnteriores.clear();
    pecasDoLote.clear();
    try {
        // Taken before the insert because the internal links, the production record, the
        // slaughter-lot counters and the undo find the lot by this value.
        etiqueta.idLoteEntradaGerado = RetornaSequencia(QStringLiteral("norva_pcp.sq_lote_entrada"));
        InsereLoteEntrada();
        if (etiqueta.reprocessamento == 1)
            ReprocessaLoteAnterior();
        VinculaEtiquetasInternas();
        if (etiqueta.geraProducaoAutomatica)
            InsereProducaoAutomatica();
    } catch (const std::exception& e) {
        const QString mensagem =
            QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r") + norva::messageOf(e);
        Mensagem(mensagem, kFonteLote, true);
        DesfazLoteEtiqueta(QStringLiteral("05-") + mensagem);
        throw norva::Abort();
    }
}

// Inserts the lot row from the request. Columns and VALUES pair up by position, so a new column
// goes in the same place in both lists, and its parameter needs an entry in `valores` under the
// same name.
void TGeraEtiquetaTesteira::InsereLoteEntrada() {
    norva::Query lote(dataBaseNameThread);
    lote.addLine(QStringLiteral("/*PRG #8214*/"));
    lote.addLine(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA"));
    lote.addLine(QStringLiteral(
        "  (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,"));
    lote.addLine(QStringLiteral(
        "   especie_movimento, id_parametro_lote, data_validade, quantidade, tipo_embalagem, tara_total,"));
    lote.addLine(QStringLiteral(
        "   reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma,"));
    lote.addLine(QStringLiteral(
        "   id_item_tabela_pcp, data_impressa, data_abate, id_lote_anterior, data_congelamento, sexo,"));
    lote.addLine(QStringLiteral("   codigo_sif, id_local_producao, id_linha_producao, id_ordem_venda, "
                                "sequencial_pedido, id_pallet,"));
    lote.addLine(QStringLiteral(
        "   nome_terminal, peso_padrao_real, ID_PROCESSO, AGRUPARPROCESSO, UTILIZA_PROCESSO_PRODUCAO,"));
    lote.addLine(QStringLiteral(
        "   QTDE_VARA, ID_RECIPIENTE_INDUSTRIAL, TARA_TOTAL_VARA, PESO_RECIPIENTE, ID_RECEPCAO_ORIGEM,"));
    lote.addLine(QStringLiteral("   ID_RASTREIO_ORIGEM)"));
    lote.addLine(QStringLiteral("VALUES"));
    // Casting to date drops the time of day: a production moment of 14:30 is stored as its day.
    lote.addLine(QStringLiteral(
        "  (:id_lote_entrada, :numero_caixa, CAST(:data_producao AS date), :sequencial_produto, :peso,"));
    lote.addLine(QStringLiteral(
        "   :tipo_movimento, :especie_movimento, :id_parametro_lote, CAST(:data_validade AS date),"));
    lote.addLine(QStringLiteral(
        "   :quantidade, :tipo_embalagem, :tara_total, :reimpressao, :producao, :reprocessamento,"));
    lote.addLine(
        QStringLiteral("   :tara_embalagem, :tara_caixa, :id_tabela_pcp, :id_idioma, :id_item_tabela_pcp,"));
    lote.addLine(
        QStringLiteral("   CAST(:data_impressa AS date), CAST(:data_abate AS date), :id_lote_anterior,"));
    lote.addLine(QStringLiteral(
        "   CAST(:data_congelamento AS date), :sexo, :codigo_sif, :id_local_producao, :id_linha_producao,"));
    lote.addLine(QStringLiteral(
        "   :id_ordem_venda, :sequencial_pedido, :id_pallet, :nome_terminal, :peso_padrao_real,"));
    lote.addLine(
        QStringLiteral("   :id_processo, :agruparprocesso, :utiliza_processo_producao, :qtde_vara,"));
    lote.addLine(QStringLiteral(
        "   :id_recipiente_industrial, :tara_total_vara, :peso_recipiente, :id_recepcao_origem,"));
    lote.addLine(QStringLiteral("   :id_rastreio_origem)"));
    const TEtiqueta& e = etiqueta;
    // The helpers turn unset dates, empty texts and zero keys into null; values passed without one
    // are stored as they are, so a tare of 0 remains 0. Some names differ between the two sides:
    // peso is the net weight, quantidade is qtdPC and tara_total is tara.
    const QVariantMap valores{
        {QStringLiteral("id_lote_entrada"), e.idLoteEntradaGerado},
        {QStringLiteral("numero_caixa"), Texto(e.numeroCaixa)},
        {QStringLiteral("data_producao"), Data(e.dataProducao)},
        {QStringLiteral("sequencial_produto"), e.sequencialProduto},
        {QStringLiteral("peso"), e.pesoLiquido},
        {QStringLiteral("tipo_movimento"), e.tipoMovimento},
        {QStringLiteral("especie_movimento"), Texto(e.especieMovimento)},
        {QStringLiteral("id_parametro_lote"), e.idParametroLote},
        {QStringLiteral("data_validade"), Data(e.dataValidade)},
        {QStringLiteral("quantidade"), e.qtdPC},
        {QStringLiteral("tipo_embalagem"), e.tipoEmbalagem},
        {QStringLiteral("tara_total"), e.tara},
        {QStringLiteral("reimpressao"), e.reimpressao},
        {QStringLiteral("producao"), e.producao},
        {QStringLiteral("reprocessamento"), e.reprocessamento},
        {QStringLiteral("tara_embalagem"), e.taraEmbalagem},
        {QStringLiteral("tara_caixa"), e.taraCaixa},
        {QStringLiteral("id_tabela_pcp"), e.idTabelaPcp},
        {QStringLiteral("id_idioma"), e.idIdioma},
        {QStringLiteral("id_item_tabela_pcp"), e.idItemTabelaPcp},
        {QStringLiteral("data_impressa"), Data(e.dataImpressa)},
        {QStringLiteral("data_abate"), e.dataAbate},
        {QStringLiteral("id_lote_anterior"), e.idLoteAnteriorRep},
        {QStringLiteral("data_congelamento"), e.dataCongelamento},
        {QStringLiteral("sexo"), e.sexo.isNull() ? QVariant() : QVariant(e.sexo.toString())},
        {QStringLiteral("codigo_sif"), Texto(e.codigoSif)},
        {QStringLiteral("id_local_producao"), e.idLocalProducao},
        // A label made off any production line has none.
        {QStringLiteral("id_linha_producao"), NuloSeZero(e.idLinhaProducao)},
        {QStringLiteral("id_ordem_venda"), e.idOrdemVenda},
        {QStringLiteral("sequencial_pedido"), e.sequencialPedido},
        {QStringLiteral("id_pallet"), e.idPallet},
        {QStringLiteral("nome_terminal"), Texto(e.nomeTerminal)},
        {QStringLiteral("peso_padrao_real"), NuloSeZero(e.pesoPadraoReal)},
        {QStringLiteral("id_processo"), NuloSeZero(e.idProcesso)},
        {QStringLiteral("agruparprocesso"), Texto(e.agruparProcesso)},
        {QStringLiteral("utiliza_processo_producao"), e.utilizaProcessoProducao ? 1 : 0},
        {QStringLiteral("qtde_vara"), e.qtdeVara},
        {QStringLiteral("id_recipiente_industrial"), NuloSeZero(e.idRecipienteIndustrial)},
        {QStringLiteral("tara_total_vara"), e.taraTotalVara},
        {QStringLiteral("peso_recipiente"), e.pesoRecipiente},
        {QStringLiteral("id_recepcao_origem"), NuloSeZero(e.idRecepcaoOrigem)},
        {QStringLiteral("id_rastreio_origem"), NuloSeZero(e.idRastreioOrigem)},
    };
    for (auto valor = valores.begin(); valor != valores.end(); ++valor)
        lote.setParam(valor.key(), valor.value());
    lote.execSql();
}

// `anterior` reads the old lot, `cancelado` updates it, and the final SELECT calls the ledger
// function for the row read. PostgreSQL runs the UPDATE although the SELECT does not mention it,
// and the SELECT sees the values from before it. If the old lot or its product is not found there
// is no row, so nothing is cancelled and no movement is made.
void TGeraEtiquetaTesteira::ReprocessaLoteAnterior() {
    // The lot being reprocessed leaves stock (cancelled, with its ledger movement) as its successor
    // enters it; one statement, so neither happens without the other.
    norva::Query anterior(dataBaseNameThread);
    anterior.addLine(QStringLiteral("/*PRG #8214*/"));
    anterior.addLine(QStringLiteral("WITH anterior AS ("));
    anterior.addLine(QStringLiteral("    SELECT l.id_lote_entrada, l.sequencial_produto,"));
    // The lot's own warehouse comes first and the material's is the fallback; the LEFT JOIN below
    // keeps a lot whose product has no material.
    anterior.addLine(QStringLiteral(
        "           COALESCE(l.codigo_almoxarifado, m.codigo_almoxarifado) codigo_almoxarifado,"));
    anterior.addLine(QStringLiteral(
        "           l.numero_caixa, l.data_producao, l.peso, l.tipo_movimento, l.especie_movimento"));
    anterior.addLine(QStringLiteral("      FROM norva_pcp.lote_entrada l"));
    anterior.addLine(
        QStringLiteral("      JOIN norva_ven.produto p ON p.sequencial_produto = l.sequencial_produto"));
    anterior.addLine(
        QStringLiteral("      LEFT JOIN norva_mat.material m ON m.codigo_material = p.codigo_material"));
    anterior.addLine(QStringLiteral("     WHERE l.id_lote_entrada = :id_lote_anterior),"));
    anterior.addLine(QStringLiteral("cancelado AS ("));
    anterior.addLine(
        QStringLiteral("    UPDATE NORVA_PCP.LOTE_ENTRADA SET REPROCESSAMENTO = 1, CANCELADO = 1"));
    anterior.addLine(QStringLiteral("     WHERE ID_LOTE_ENTRADA IN (SELECT id_lote_entrada FROM anterior))"));
    anterior.addLine(QStringLiteral(
        "SELECT pkg_conta_corrente_lote.incluir(a.id_lote_entrada, NULL, NULL, NULL, NULL, NULL,"));
    anterior.addLine(QStringLiteral(
        "           a.sequencial_produto, a.codigo_almoxarifado, a.numero_caixa, a.data_producao, a.peso,"));
    anterior.addLine(
        QStringLiteral("           a.id_lote_entrada, a.tipo_movimento, a.especie_movimento, NULL, 'S', 0)"));
    anterior.addLine(QStringLiteral("  FROM anterior a"));
    anterior.setParam(QStringLiteral("id_lote_anterior"), etiqueta.idLoteAnteriorRep);
    anterior.execSql();
}

// Points each internal label of the host's query at the new lot and remembers where it pointed
// before. The identifiers are collected first, so the host's query is not walked while the updates
// run. With no open query, or no rows, the method ends without changing a link.
void TGeraEtiquetaTesteira::VinculaEtiquetasInternas() {
    // The host's query is read and reopened on its own thread; the links are the generator's.
    QVariantList internas;
    Sincroniza([this, &internas] {
        norva::Query* q = etiqueta.Q_EtiquetaInterna;
        if (q && q->isOpen())
            for (q->first(); !q->eof(); q->next())
                internas.append(q->value(QStringLiteral("ID")));
    });
    if (internas.isEmpty())
        return;
    for (const QVariant& interna : std::as_const(internas)) {
        // The lot it stood for until now, which it stands for again when this label's lot is undone.
        norva::Query anterior(dataBaseNameThread);
        anterior.setSql(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM NORVA_PCP.ETIQUETA_INTERNA "
                                       "WHERE ID_ETIQUETA_INTERNA = :ID_ETIQUETA_INTERNA"));
        anterior.setParam(QStringLiteral("ID_ETIQUETA_INTERNA"), interna);
        anterior.open();
        // Stored before the update: if that fails, the undo still has the entry, and its own check
        // on the new lot skips a label that was not moved.
        vinculosInternosAnteriores.append(
            {interna, anterior.isEmpty() ? QVariant() : anterior.value(QStringLiteral("ID_LOTE_ENTRADA"))});
        norva::Query vinculo(dataBaseNameThread);
        vinculo.addLine(QStringLiteral("/*PRG #8214*/"));
        vinculo.addLine(
            QStringLiteral("UPDATE NORVA_PCP.ETIQUETA_INTERNA SET ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA"));
        vinculo.addLine(QStringLiteral(" WHERE ID_ETIQUETA_INTERNA = :ID_ETIQUETA_INTERNA"));
        vinculo.setParam(QStringLiteral("ID_LOTE_ENTRADA"), etiqueta.idLoteEntradaGerado);
        vinculo.setParam(QStringLiteral("ID_ETIQUETA_INTERNA"), interna);
        vinculo.execSql();
    }
    // Comes after the last update, so that the host's query is read again with the new links.
    ReabreEtiquetasInternas();
}

// Closes and opens the host's query on its own thread to run it again; without a query it does
// nothing.
void TGeraEtiquetaTesteira::ReabreEtiquetasInternas() {
    Sincroniza([this] {
        if (norva::Query* q = etiqueta.Q_EtiquetaInterna) {
            q->close();
            q->open();
        }
    });
}

// Records the lot as an automatic production, tied to the pre-label the request names. The key is
// fetched first in a query of its own; the creation time, to the whole second, and the user come
// from the database session.
void TGeraEtiquetaTesteira::InsereProducaoAutomatica() {
    norva::Query sequencia(dataBaseNameThread);
    sequencia.setSql(QStringLiteral("SELECT nextval('norva_pcp.sq_producao_automatica') id"));
    sequencia.open();
    norva::Query producao(dataBaseNameThread);
    producao.addLine(QStringLiteral("/*PRG #8214*/"));
    producao.addLine(QStringLiteral("INSERT INTO norva_pcp.producao_automatica"));
    producao.addLine(QStringLiteral(
        "  (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada, data_producao,"));
    producao.addLine(QStringLiteral(
        "   data_criacao, usuario_criacao, string_plc, mensagem_erro, id_tabela_pcp, origem_automatica)"));
    producao.addLine(QStringLiteral("VALUES"));
    producao.addLine(QStringLiteral(
        "  (:id_producao_automatica, :id_linha_producao, :id_pre_etiqueta, :id_lote_entrada,"));
    producao.addLine(QStringLiteral(
        "   CAST(:data_producao AS date), LOCALTIMESTAMP(0), SESSION_USER, :string_plc, :mensagem_erro,"));
    producao.addLine(QStringLiteral("   :id_tabela_pcp, 0)"));
    producao.setParam(QStringLiteral("id_producao_automatica"), sequencia.asFloat(QStringLiteral("id")));
    producao.setParam(QStringLiteral("id_linha_producao"), NuloSeZero(etiqueta.idLinhaProducao));
    producao.setParam(QStringLiteral("id_pre_etiqueta"), etiqueta.PreEtiquetaID);
    producao.setParam(QStringLiteral("id_lote_entrada"), etiqueta.idLoteEntradaGerado);
    producao.setParam(QStringLiteral("data_producao"), Data(etiqueta.dataProducao));
    // Readings, pieces and weight in grams, joined by %: readings "A1", 5 pieces and 0.5 kg give
    // "A1%05%500g".
    producao.setParam(QStringLiteral("string_plc"),
                      etiqueta.PreEtiquetasLeitura + u'%' +
                          norva::FormatFloat(QStringLiteral("00"), etiqueta.PreEtiquetaQtdePecas) + u'%' +
                          norva::displayTextOf(etiqueta.pesoLiquido * 1000) + u'g');
    // Despite the column's name, this is a note that the lot was generated; it does not mark an
    // error.
    producao.setParam(QStringLiteral("mensagem_erro"),
                      QStringLiteral("Gerado Lote Entrada (Saída de Produção)"));
    producao.setParam(QStringLiteral("id_tabela_pcp"), etiqueta.idTabelaPcp);
    producao.execSql();
}

// Adds the request's slaughter-lot pieces to the new lot, so GravaLoteEntrada must have set
// idLoteEntradaGerado first. A label that was not validated is passed over and keeps its list. A
// failure undoes the lot and throws Abort.
void TGeraEtiquetaTesteira::SomaPecasLoteAbate() {
    if (!validouEtq)
        return;
    try {
        for (const TLoteAbate& loteAbate : std::as_const(etiqueta.listaLoteAbate)) {
            const double id = RetornaSequencia(QStringLiteral("NORVA_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE"));
            norva::Query soma(dataBaseNameThread);
            soma.addLine(QStringLiteral("/*PRG #8214*/"));
            soma.addLine(QStringLiteral("INSERT INTO norva_pcp.lote_entrada_lote_abate"));
            soma.addLine(QStringLiteral(
                "  (quantidade_peca, id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate)"));
            // A missing piece count is stored as 0, which keeps the sum below from turning null.
            soma.addLine(QStringLiteral(
                "VALUES (COALESCE(CAST(:quantidade_peca AS numeric), 0), :id_lote_entrada_lote_abate,"));
            soma.addLine(QStringLiteral("        :id_lote_entrada, :id_lote_abate)"));
            // A pair of entry lot and slaughter lot has one row: 10 pieces stored and 5 more give
            // 15. The sequence value fetched for the second insert is then left unused.
            soma.addLine(QStringLiteral("ON CONFLICT (id_lote_entrada, id_lote_abate) DO UPDATE"));
            soma.addLine(
                QStringLiteral("   SET quantidade_peca = norva_pcp.lote_entrada_lote_abate.quantidade_peca"));
            soma.addLine(QStringLiteral("                       + EXCLUDED.quantidade_peca"));
            soma.setParam(QStringLiteral("quantidade_peca"), loteAbate.quantidadePeca);
            soma.setParam(QStringLiteral("id_lote_entrada_lote_abate"), id);
            soma.setParam(QStringLiteral("id_lote_entrada"), etiqueta.idLoteEntradaGerado);
            soma.setParam(QStringLiteral("id_lote_abate"), loteAbate.idLoteAbate);
            soma.execSql();
        }
        // The pieces belong to the first good label of the run only; back on the list if its lot is
        // undone, for the next label.
        pecasDoLote = std::exchange(etiqueta.listaLoteAbate, {});
    } catch (const std::exception& e) {
        const QString mensagem =
            QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r") + norva::messageOf(e);
        // Emptied before the undo, which puts pecasDoLote back in front of this list; otherwise
        // the pieces that failed would be offered to a later label.
        etiqueta.listaLoteAbate.clear();
        Mensagem(mensagem, kFonteLote, true);
        DesfazLoteEtiqueta(QStringLiteral("06-") + mensagem);
        throw norva::Abort();
    }
}

// Puts the box in a shelf slot, chosen and written by a single statement, and returns whether a
// slot was taken. False means that no slot qualified, or that an exception led to the undo of the
// lot. Unlike the other lot steps, that failure shows no message here and throws no Abort, so the
// caller has to look at the result.
bool TGeraEtiquetaTesteira::VinculaPrateleira() {
    try {
        // Product shelves ('P') or loose ones ('A') fill up slot order by slot order while the last
        // slot of every shelf is free; once one is taken, the lowest free slot of the first shelf
        // with room fills the gaps.
        norva::Query slot(dataBaseNameThread);
        slot.addLine(QStringLiteral("/*PRG #8214*/"));
        slot.addLine(QStringLiteral("WITH slots AS ("));
        slot.addLine(QStringLiteral(
            "    SELECT ip.id_item_prateleira, ip.ordem, ip.id_lote_entrada, p.id_prateleira,"));
        slot.addLine(QStringLiteral("           p.numero_prateleira, p.corredor"));
        slot.addLine(QStringLiteral("      FROM norva_pcp.item_prateleira ip"));
        slot.addLine(
            QStringLiteral("      JOIN norva_pcp.prateleira p ON p.id_prateleira = ip.id_prateleira"));
        // Any other shelf type matches no slot, so nothing is updated and the method returns
        // false.
        slot.addLine(QStringLiteral("     WHERE (CAST(:tipo_prateleira AS text) = 'P' AND "
                                    "p.sequencial_produto = :sequencial_produto)"));
        slot.addLine(QStringLiteral(
            "        OR (CAST(:tipo_prateleira AS text) = 'A' AND p.sequencial_produto IS NULL)),"));
        // `cheia` turns true as soon as one shelf has its slot with the highest identifier taken,
        // even while others have room.
        slot.addLine(QStringLiteral("cheia AS ("));
        slot.addLine(QStringLiteral("    SELECT EXISTS (SELECT 1 FROM slots s"));
        slot.addLine(QStringLiteral("                    WHERE s.id_lote_entrada IS NOT NULL"));
        slot.addLine(QStringLiteral("                      AND s.id_item_prateleira = (SELECT "
                                    "MAX(u.id_item_prateleira) FROM slots u"));
        slot.addLine(QStringLiteral("                                                   WHERE "
                                    "u.id_prateleira = s.id_prateleira)) cheia),"));
        // With empty shelves A and B of three slots each, whose identifiers rise with the order,
        // boxes go to A1, A2 and A3. A3 is the last slot of A, so `cheia` is now true and the next
        // box takes B1. If A1 is freed while only A2 is taken, A3 still comes next, since the
        // wanted order is the highest one taken plus 1.
        slot.addLine(QStringLiteral("alvo AS ("));
        slot.addLine(QStringLiteral("    SELECT s.id_item_prateleira"));
        slot.addLine(QStringLiteral("      FROM slots s CROSS JOIN cheia c"));
        slot.addLine(QStringLiteral("     WHERE s.id_lote_entrada IS NULL"));
        slot.addLine(QStringLiteral("       AND CASE WHEN c.cheia"));
        slot.addLine(QStringLiteral("                THEN s.ordem = (SELECT MIN(f.ordem) FROM slots f"));
        slot.addLine(QStringLiteral("                                 WHERE f.id_prateleira = "
                                    "s.id_prateleira AND f.id_lote_entrada IS NULL)"));
        slot.addLine(QStringLiteral(
            "                ELSE s.ordem = (SELECT COALESCE(MAX(o.ordem), 0) + 1 FROM slots o"));
        slot.addLine(QStringLiteral("                                 WHERE o.id_lote_entrada IS NOT NULL)"));
        slot.addLine(QStringLiteral("           END"));
        // Several shelves can offer a slot that fits; corridor, shelf number, order and identifier
        // decide, in that sequence, which one wins.
        slot.addLine(
            QStringLiteral("     ORDER BY s.corredor, s.numero_prateleira, s.ordem, s.id_item_prateleira"));
        slot.addLine(QStringLiteral("     LIMIT 1)"));
        // The lot is found again by box number, the highest identifier winning, so the lot row
        // must exist before this runs.
        slot.addLine(QStringLiteral("UPDATE norva_pcp.item_prateleira ip"));
        slot.addLine(QStringLiteral(
            "   SET id_lote_entrada = (SELECT MAX(l.id_lote_entrada) FROM norva_pcp.lote_entrada l"));
        slot.addLine(QStringLiteral("                           WHERE l.numero_caixa = :numero_caixa)"));
        slot.addLine(QStringLiteral("  FROM alvo"));
        slot.addLine(QStringLiteral(" WHERE ip.id_item_prateleira = alvo.id_item_prateleira"));
        slot.setParam(QStringLiteral("tipo_prateleira"), etiqueta.tipoPrateleira);
        slot.setParam(QStringLiteral("sequencial_produto"), etiqueta.sequencialProduto);
        slot.setParam(QStringLiteral("numero_caixa"), etiqueta.numeroCaixa);
        // `alvo` yields at most one slot, so the count is 0 or 1.
        return slot.execSql() > 0;
    } catch (const std::exception& e) {
        DesfazLoteEtiqueta(QStringLiteral("01-") + norva::messageOf(e));
        return false;
    }
}

// Takes back the lot steps of a label that did not print: shelf slot, internal links, production
// record, the lot itself and the withdrawal of the reprocessed lot. The request's flags decide
// which groups run. `motivo` begins with the number of the step that failed: 01 shelf, 02 no data
// to print, 03 exception while printing, 04 failed sending, 05 entry lot, 06 slaughter-lot pieces.
void TGeraEtiquetaTesteira::DesfazLoteEtiqueta(const QString& motivo) {
    // Everything the label's lot steps wrote goes in one transaction: all of it, or none when the
    // undo fails and the run ends on its error.
    norva::Query transacao(dataBaseNameThread);
    // The query above exists only to reach the thread's connection; the statements below must use
    // the same dataBaseNameThread to belong to this transaction.
    norva::TransactionGuard desfaz(transacao.database());
    // The slot is freed before the lot is deleted, so it does not go on pointing at a lot that is
    // gone.
    if (etiqueta.atualizaPrateleira) {
        norva::Query prateleira(dataBaseNameThread);
        prateleira.addLine(QStringLiteral("/*PRG #8214*/"));
        prateleira.addLine(QStringLiteral("UPDATE norva_pcp.item_prateleira SET id_lote_entrada = NULL"));
        prateleira.addLine(QStringLiteral(" WHERE id_lote_entrada = :id_lote_entrada"));
        prateleira.setParam(QStringLiteral("id_lote_entrada"), etiqueta.idLoteEntradaGerado);
        prateleira.execSql();
    }
    if (etiqueta.geraLoteEntrada) {
        // A label goes back only if it still points at this lot: one moved from lot 100 to 120
        // returns to 100, but stays put if something has since moved it to 130. A label that had
        // no lot gets null again.
        for (const auto& [interna, loteAnterior] : std::as_const(vinculosInternosAnteriores)) {
            norva::Query vinculo(dataBaseNameThread);
            vinculo.addLine(QStringLiteral("/*PRG #8214*/"));
            vinculo.addLine(
                QStringLiteral("UPDATE NORVA_PCP.ETIQUETA_INTERNA SET ID_LOTE_ENTRADA = :anterior"));
            vinculo.addLine(
                QStringLiteral(" WHERE ID_ETIQUETA_INTERNA = :interna AND ID_LOTE_ENTRADA = :novo"));
            vinculo.setParam(QStringLiteral("anterior"), loteAnterior);
            vinculo.setParam(QStringLiteral("interna"), interna);
            vinculo.setParam(QStringLiteral("novo"), etiqueta.idLoteEntradaGerado);
            vinculo.execSql();
        }
        // Deletes nothing when the request made no automatic production, so that flag is not
        // checked here.
        norva::Query producao(dataBaseNameThread);
        producao.addLine(QStringLiteral("/*PRG #8214*/"));
        producao.addLine(QStringLiteral("DELETE FROM norva_pcp.producao_automatica"));
        producao.addLine(QStringLiteral(" WHERE id_lote_entrada = :id_lote_entrada"));
        producao.setParam(QStringLiteral("id_lote_entrada"), etiqueta.idLoteEntradaGerado);
        producao.execSql();
        // The server records the deletion as the cancelled print of the lot, with the reason; the
        // lot's slaughter-lot counters go with it.
        norva::Query lote(dataBaseNameThread);
        lote.addLine(QStringLiteral("/*PRG #8214*/"));
        lote.addLine(
            QStringLiteral("SELECT pkg_lote_entrada.excluir_lote_nao_impresso(:id_lote_entrada, :motivo)"));
        lote.setParam(QStringLiteral("id_lote_entrada"), etiqueta.idLoteEntradaGerado);
        lote.setParam(QStringLiteral("motivo"), motivo);
        lote.execSql();
    }
    // Reverses ReprocessaLoteAnterior: the two marks go to 0, then the ledger movement is removed.
    if (etiqueta.reprocessamento == 1) {
        norva::Query restaura(dataBaseNameThread);
        restaura.addLine(QStringLiteral("/*PRG #8214*/"));
        restaura.addLine(
            QStringLiteral("UPDATE NORVA_PCP.LOTE_ENTRADA SET REPROCESSAMENTO = 0, CANCELADO = 0"));
        restaura.addLine(QStringLiteral(" WHERE ID_LOTE_ENTRADA = :id_lote_anterior"));
        restaura.setParam(QStringLiteral("id_lote_anterior"), etiqueta.idLoteAnteriorRep);
        restaura.execSql();
        // The movement's key was not kept, so the one with the highest key created today for the
        // old lot is taken as the one to remove. CURRENT_DATE plus 0.99999 of a day is
        // 23:59:59.136 of the same day; a movement from an earlier day stays.
        norva::Query movimento(dataBaseNameThread);
        movimento.addLine(QStringLiteral("/*PRG #8214*/"));
        movimento.addLine(QStringLiteral("DELETE FROM norva_pcp.conta_corrente_lote"));
        movimento.addLine(QStringLiteral(" WHERE id_conta_corrente_lote = ("));
        movimento.addLine(QStringLiteral(
            "       SELECT MAX(c.id_conta_corrente_lote) FROM norva_pcp.conta_corrente_lote c"));
        movimento.addLine(QStringLiteral("        WHERE c.id_lote_entrada = :id_lote_anterior"));
        movimento.addLine(QStringLiteral("          AND c.data_criacao BETWEEN CURRENT_DATE"));
        movimento.addLine(QStringLiteral(
            "                                 AND CURRENT_DATE + 0.99999 * INTERVAL '1 day')"));
        movimento.setParam(QStringLiteral("id_lote_anterior"), etiqueta.idLoteAnteriorRep);
        movimento.execSql();
    }
    desfaz.commit();
    // The lists and the host's query change only after the commit, so a failed undo leaves the
    // lists as they were and the reopened query reads the restored links.
    if (etiqueta.geraLoteEntrada) {
        if (!vinculosInternosAnteriores.isEmpty())
            ReabreEtiquetasInternas();
        vinculosInternosAnteriores.clear();
        // The exchange empties pecasDoLote, so a second undo does not add the same pieces twice.
        etiqueta.listaLoteAbate = std::exchange(pecasDoLote, {}) + etiqueta.listaLoteAbate;
    }
}

// Marks the slaughter records of the request's badge, day and company as printed. For a second
// copy it first tries to mark those already printed, with the session's user; when it finds none,
// the print counts as the first and sets IMPRIMIU instead.
void TGeraEtiquetaTesteira::MarcaSegundaViaAbate(const TEtiqueta& etq) {
    // Both text arguments are fixed SQL pieces written in this method, while the request's values
    // go in as parameters. The number of rows changed comes back, and the second-copy test below
    // depends on it.
    const auto marca = [this, &etq](const QString& atribuicao, const QString& condicaoExtra) {
        norva::Query registro(dataBaseNameThread);
        registro.addLine(QStringLiteral("/*PRG #8214*/"));
        registro.addLine(QStringLiteral("UPDATE NORVA_PEC.REGISTRO_ABATE SET ") + atribuicao);
        // Only the first four characters of the badge count: 1234A and 1234B mark the same
        // records.
        registro.addLine(QStringLiteral(" WHERE SUBSTR(CRACHA, 1, 4) = SUBSTR(:cracha, 1, 4)"));
        registro.addLine(QStringLiteral("   AND DATA_ABATE = CAST(:data_abate AS date)"));
        registro.addLine(QStringLiteral("   AND CODIGO_EMPRESA = :codigo_empresa") + condicaoExtra);
        registro.setParam(QStringLiteral("cracha"), etq.cracha);
        registro.setParam(QStringLiteral("data_abate"), etq.dataAbate);
        registro.setParam(QStringLiteral("codigo_empresa"), etq.codigoEmpresa);
        return registro.execSql();
    };
    if (etq.seta2ViaImpressa &&
        marca(QStringLiteral("SEGUNDA_VIA = 1, USUARIO_SEGUNDA_VIA = TRIM(SESSION_USER)"),
              QStringLiteral(" AND COALESCE(IMPRIMIU, 0) = 1")) > 0)
        return;
    marca(QStringLiteral("IMPRIMIU = 1"), QString());
}
