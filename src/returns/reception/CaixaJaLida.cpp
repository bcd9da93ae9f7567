/*
 * Composes the refusal for a box already received, adding details of the earlier reading to a
 * fixed first line when the item can still be found.
 */
#include "CaixaJaLida.h"

#include "platform/database/Query.h"

#include <QCoreApplication>

QString MensagemCaixaJaLida(const QVariant& entrada, const QString& numeroCaixa) {
    QString texto = QCoreApplication::translate("CaixaJaLida",
                                                "Esta caixa já foi lida. Não será possível recepcioná-la!");
    norva::Query q;
    // If the entry holds the number more than once, the item with the lowest id is the one
    // described. TRIM applies to the parameter only; the stored number is compared as it is.
    q.setSql(QStringLiteral(R"(SELECT I.NUMERO_CAIXA, P.CODIGO_PRODUTO, P.DESCRICAO, I.DATA_LEITURA
  FROM NORVA_VEN.ITEM_LOTE_DEVOLUCAO I
  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.ID_LOTE_DEVOLUCAO = :ID_LOTE_DEVOLUCAO
   AND I.NUMERO_CAIXA = TRIM(:NUMERO_CAIXA)
 ORDER BY I.ID_ITEM_LOTE_DEVOLUCAO
 LIMIT 1)"));
    q.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"), entrada);
    q.setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    q.open();
    // Deleted since it was found: the plant's text alone.
    if (q.isEmpty())
        return texto;
    const QString caixa = q.asString(QStringLiteral("NUMERO_CAIXA"));
    const QString codigo = q.asString(QStringLiteral("CODIGO_PRODUTO"));
    const QString descricao = q.asString(QStringLiteral("DESCRICAO"));
    texto += QStringLiteral("\r\n");
    // Without a reading time the sentence ends after the product. The three texts go into one arg
    // call, which fills all places in a single pass, so a "%1" inside a product description is not
    // taken for a placeholder.
    if (q.isNull(QStringLiteral("DATA_LEITURA")))
        return texto + QCoreApplication::translate("CaixaJaLida", "Caixa %1, produto %2 - %3.")
                           .arg(caixa, codigo, descricao);
    return texto + QCoreApplication::translate("CaixaJaLida", "Caixa %1, produto %2 - %3, lida em %4.")
                       .arg(caixa, codigo, descricao,
                            q.asDateTime(QStringLiteral("DATA_LEITURA"))
                                .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}
