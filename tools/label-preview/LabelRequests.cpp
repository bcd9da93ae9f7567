/*
 * Builds label print requests for a received box or a pallet, and collects the graphics that a
 * layout needs. Both builders fill a TEtiqueta and leave the choice of layout to LayoutDe, which
 * takes the caller's layout or looks up the one in the parameters. Missing data ends in a
 * runtime_error, so a returned request has a layout. The queries need a database connection to be
 * set up beforehand.
 */
#include "LabelRequests.h"

#include "platform/database/Query.h"
#include "returns/reception/RecepcaoSql.h"
#include "session/SharedRoutines.h"

#include <stdexcept>

namespace {

// A nonzero idLayout wins and no query runs; 0 means the configured one. The query must return its
// result as ID_LAYOUT, and no row or a null there throws the text in falta.
double LayoutDe(const QString& sql, const QVariantMap& parametros, double idLayout, const char* falta) {
    if (idLayout != 0)
        return idLayout;
    norva::Query q;
    q.setSql(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    if (q.isEmpty() || q.isNull(QStringLiteral("ID_LAYOUT")))
        throw std::runtime_error(falta);
    return q.asFloat(QStringLiteral("ID_LAYOUT"));
}

} // namespace

TEtiqueta EtiquetaDoItem(double idItem, double idLayout) {
    norva::Query caixa;
    caixa.setSql(RecepcaoSql::CaixaRecepcionada());
    caixa.setParam(QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO"), idItem);
    caixa.open();
    // The stock lot supplies the number, company and language of the label, so without it there is
    // nothing to fill in.
    if (caixa.isEmpty())
        throw std::runtime_error("the item has no stock lot (norva_pcp.lote_entrada)");
    // As the reception fills it (EtiquetaItemDevolucao::ImprimeEtiquetaItem).
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.qtdEtiquetas = 1;
    etq.idLoteEntrada = caixa.value(QStringLiteral("ID_LOTE_ENTRADA"));
    etq.numeroCaixa = caixa.asString(QStringLiteral("NUMERO_CAIXA"));
    etq.codigoEmpresa = caixa.value(QStringLiteral("CODIGO_EMPRESA"));
    etq.idIdioma = caixa.value(QStringLiteral("ID_IDIOMA"));
    // Lines with origin 'T' use the tendal layout and the rest the testeira one. The LEFT JOIN
    // keeps products without a line: their ORIGEM is null, so they fall to the ELSE.
    etq.idLayoutImpressao =
        LayoutDe(QStringLiteral(R"(SELECT CASE WHEN L.ORIGEM = 'T' THEN V.ID_LAYOUT_TENDAL_RECEPCAO
            ELSE V.ID_LAYOUT_TESTEIRA_RECEPCAO END ID_LAYOUT
  FROM NORVA_VEN.ITEM_LOTE_DEVOLUCAO I
  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN NORVA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
  JOIN NORVA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE I.ID_ITEM_LOTE_DEVOLUCAO = :ID_ITEM)"),
                 {{QStringLiteral("CODIGO_EMPRESA"), etq.codigoEmpresa}, {QStringLiteral("ID_ITEM"), idItem}},
                 idLayout, "the sales parameters name no box label layout");
    return etq;
}

TEtiqueta EtiquetaDoPallet(double idPallet, double idLayout) {
    // As the palletizing frame fills it (TPaletizacao::ImprimeEtiquetaPallet).
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.qtdEtiquetas = 1;
    etq.idPallet = idPallet;
    // The company comes from the session here, whereas a box takes it from its own row; it also
    // selects the parameters row below.
    etq.codigoEmpresa = RetornaEmpresa();
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.idLayoutImpressao =
        LayoutDe(QStringLiteral("SELECT LAYOUT_PALLET_HOMOGENEO ID_LAYOUT FROM NORVA_PCP.PARAMETROS "
                                "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                 {{QStringLiteral("CODIGO_EMPRESA"), etq.codigoEmpresa}}, idLayout,
                 "the plant parameters name no pallet label layout");
    return etq;
}

// Joins the files in ID order with nothing between them; a layout without graphics gives an empty
// string, not an error.
QString GraficosDoLayout(double idLayout) {
    norva::Query q;
    q.setSql(QStringLiteral(R"(SELECT A.ARQUIVO
  FROM NORVA_VEN.LAYOUT_EXP_GRF L
  JOIN NORVA_PCP.ARQUIVOS_GRF A ON A.ID_PACOTE_GRF = L.ID_PACOTE_GRF
 WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP
 ORDER BY A.ID_ARQUIVOS_GRF)"));
    q.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    q.open();
    QString graficos;
    for (q.first(); !q.eof(); q.next())
        graficos += q.asString(QStringLiteral("ARQUIVO"));
    return graficos;
}
