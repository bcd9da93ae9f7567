/*
 * Checks a typed SIF against those of the boxes sold for a product in an order. One query fetches
 * the distinct SIFs, two early exits settle the cases with nothing to compare, and a single loop
 * both looks for a match and gathers the list for the warning.
 */
#include "ValidaSIF.h"

#include "platform/core/Dialogs.h"
#include "platform/database/Query.h"

#include <QStringList>

bool ValidaSIF(const QString& sif, const QVariant& pedido, const QVariant& produto) {
    norva::Query q;
    // The grouping leaves one row per distinct SIF, however many boxes carry it, so rowCount
    // counts SIFs and not boxes.
    q.setSql(QStringLiteral(R"(SELECT LE.CODIGO_SIF
  FROM NORVA_PCP.LOTE_ENTRADA LE
  JOIN NORVA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.NUMERO_CAIXA = LE.NUMERO_CAIXA
  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 GROUP BY LE.CODIGO_SIF
 ORDER BY LE.CODIGO_SIF)"));
    q.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), produto);
    q.open();
    const QString informado = sif.trimmed();
    // A null SIF reads as blank, and both sides are trimmed before they are compared.
    const auto vendido = [&q] {
        return q.isNull(QStringLiteral("CODIGO_SIF")) ? QString()
                                                      : q.asString(QStringLiteral("CODIGO_SIF")).trimmed();
    };
    if (q.isEmpty())
        return true;
    if (q.rowCount() == 1 && vendido().isEmpty() && informado.isEmpty())
        return true;
    QStringList vendidos;
    // With 1234 and 5678 sold, " 5678 " passes on the second row, while 9999 runs to the end and
    // the warning lists "1234, 5678".
    for (q.first(); !q.eof(); q.next()) {
        const QString sifVendido = vendido();
        if (!informado.isEmpty() && sifVendido == informado)
            return true;
        if (!sifVendido.isEmpty())
            vendidos.append(sifVendido);
    }
    norva::Dialogs::instance().warning(
        informado.isEmpty()
            ? QStringLiteral("Atenção SIF não informado! Vefique!")
            : QStringLiteral("Atenção! SIF não permitido!\rOs produtos vendidos pertencem ao(s) SIF(s):  ") +
                  vendidos.join(QStringLiteral(", ")));
    return false;
}
