/*
 * Reads a product's packaging, trolley and hook weights in one query and works out its tares from
 * them. The packaging figures are filled for any product found. Class CCO then goes on to the
 * trolley and hook weights, while other classes return early with the total tare.
 */
#include "TaraProduto.h"

#include "platform/database/Query.h"

TaraProduto buscaValorTaraProduto(const QString& codigoProduto, int caixas, double codigoEmpresa) {
    norva::Query Q_Tara;
    Q_Tara.setSql(
        QStringLiteral(R"(SELECT /*PRG# 8360*/ P.TIPO_CLASSIFICACAO, P.UTILIZA_GANCHEIRA, P.TARA_GANCHEIRA,
       P.TARA_CARRETILHA, COALESCE(EMB.UTILIZA_EMBALAGEM_PLASTICA, 0) UTILIZA_EMBALAGEM_PLASTICA,
       COALESCE(EMB.PESO_EMBALAGEM_PLASTICA, 0) PESO_EMBALAGEM_PLASTICA, COALESCE(EMB.PESO, 0) PESO_EMBALAGEM,
       COALESCE(P.QUANTIDADE_EMBALAGEM, 0) QUANTIDADE_EMBALAGEM,
       COALESCE(P.EMBALAGEM_INDIVIDUAL, 0) EMBALAGEM_INDIVIDUAL, COALESCE(P.EMBALAGEM_COLETIVA, 0) EMBALAGEM_COLETIVA,
       NORVA_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, CAST(:P_QTD_PC AS NUMERIC), CAST(:P_QTD_CX AS NUMERIC))
           TARA_TOTAL,
       NORVA_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, CAST(:P_QTD_PC AS NUMERIC), CAST(:P_QTD_CX AS NUMERIC))
           - COALESCE(EMB.PESO, 0) TARA_EMBALAGEM,
       PA.TARA_CARRETILHA TARA_CARRETILHA_PLANTA, PA.TARA_GANCHEIRA TARA_GANCHEIRA_PLANTA
  FROM NORVA_VEN.PRODUTO P
  LEFT JOIN NORVA_VEN.EMBALAGEM EMB ON EMB.ID_EMBALAGEM = P.ID_EMBALAGEM
  LEFT JOIN NORVA_PCP.PARAMETROS PA ON PA.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE P.CODIGO_PRODUTO::TEXT = TRIM(:CODIGO_PRODUTO))"));
    // A count of zero or less becomes 1, which also keeps the divisions below from dividing by
    // zero.
    const double qtdCx = caixas > 0 ? caixas : 1;
    Q_Tara.setParam(QStringLiteral("P_QTD_PC"), 1);
    Q_Tara.setParam(QStringLiteral("P_QTD_CX"), qtdCx);
    Q_Tara.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    Q_Tara.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoProduto);
    Q_Tara.open();
    TaraProduto tara;
    // An unknown product gives zero for every tare, not an error.
    if (Q_Tara.isEmpty())
        return tara;
    // The query works for all boxes together, with one package weight taken off. For 4 boxes, a
    // total of 8 and a package of 1, this gives (8 - 1) / 4 = 1.75, and p_tara_total_und gives 2.
    tara.p_tara_embalagem = Q_Tara.asFloat(QStringLiteral("TARA_EMBALAGEM")) / qtdCx;
    tara.p_tara_caixa = Q_Tara.asFloat(QStringLiteral("PESO_EMBALAGEM"));
    tara.p_tara_total_und = Q_Tara.asFloat(QStringLiteral("TARA_TOTAL")) / qtdCx;
    if (Q_Tara.asString(QStringLiteral("TIPO_CLASSIFICACAO")) != u"CCO") {
        // This is the undivided total, so it covers all the boxes.
        tara.valor = Q_Tara.asFloat(QStringLiteral("TARA_TOTAL"));
        return tara;
    }
    // A product value of zero or below counts as not set and gives way to the plant's.
    const auto propriaOuDaPlanta = [&Q_Tara](const char* propria, const char* planta) {
        const double valor = Q_Tara.asFloat(QLatin1String(propria));
        return valor > 0 ? valor : Q_Tara.asFloat(QLatin1String(planta));
    };
    tara.p_pesoCarretilha = propriaOuDaPlanta("TARA_CARRETILHA", "TARA_CARRETILHA_PLANTA");
    if (Q_Tara.asInteger(QStringLiteral("UTILIZA_GANCHEIRA")) == 1)
        tara.p_pesoGancheira = propriaOuDaPlanta("TARA_GANCHEIRA", "TARA_GANCHEIRA_PLANTA");
    tara.valor = tara.p_pesoCarretilha + tara.p_pesoGancheira;
    return tara;
}
