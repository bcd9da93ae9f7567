/*
 * Checks a typed SIF against those of the boxes sold in an order. The database condenses the sold
 * SIFs into one text, which one overload of ValidaSIF fetches and the other splits and judges. The
 * SQL is an expression of its own, so a caller can also place it in a larger query and pass on the
 * result.
 */
#include "ValidaSIF.h"

#include "platform/core/Dialogs.h"
#include "platform/database/Query.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Must stay equal to the CHR(31) in SifsVendidosSql, or the list would not split.
constexpr QChar kSeparador = QChar(0x1f);

} // namespace

QString SifsVendidosSql() {
    // A SIF typed that was sold is the whole answer: the full list, which means going through every
    // box of the order, is needed only when it was not.
    const QString caixas = QStringLiteral(R"(FROM NORVA_PCP.LOTE_ENTRADA LE
          JOIN NORVA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.NUMERO_CAIXA = LE.NUMERO_CAIXA
          JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
         WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
    // The single arg call fills both %1 marks. STRING_AGG skips nulls, so COALESCE turns a missing
    // SIF into an empty entry that still counts.
    return QStringLiteral(R"(CASE WHEN EXISTS (SELECT 1 %1
                     AND TRIM(LE.CODIGO_SIF::TEXT) = TRIM(CAST(:CODIGO_SIF AS TEXT)))
     THEN TRIM(CAST(:CODIGO_SIF AS TEXT))
     ELSE (SELECT STRING_AGG(COALESCE(TRIM(S.CODIGO_SIF::TEXT), ''), CHR(31) ORDER BY S.CODIGO_SIF)
             FROM (SELECT LE.CODIGO_SIF %1
                    GROUP BY LE.CODIGO_SIF) S) END)")
        .arg(caixas);
}

bool ValidaSIF(const QString& sif, const QVariant& pedido, const QVariant& produto) {
    norva::Query q;
    q.setSql(QStringLiteral("SELECT (%1) SIFS_VENDIDOS").arg(SifsVendidosSql()));
    q.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), produto);
    q.setParam(QStringLiteral("CODIGO_SIF"), sif);
    q.open();
    return ValidaSIF(sif, q.value(QStringLiteral("SIFS_VENDIDOS")));
}

bool ValidaSIF(const QString& sif, const QVariant& sifsVendidos) {
    if (sifsVendidos.isNull())
        return true;
    const QStringList lista = sifsVendidos.toString().split(kSeparador);
    const QString informado = sif.trimmed();
    // Splitting an empty text gives one empty entry, which is the only case where a blank SIF
    // passes. With a blank and "123" both sold, a blank one is refused.
    if (lista.size() == 1 && lista[0].isEmpty() && informado.isEmpty())
        return true;
    QStringList vendidos;
    for (const QString& sifVendido : lista) {
        if (!informado.isEmpty() && sifVendido == informado)
            return true;
        // Blank entries are kept out of the warning's list.
        if (!sifVendido.isEmpty())
            vendidos.append(sifVendido);
    }
    norva::Dialogs::instance().warning(
        informado.isEmpty()
            ? QCoreApplication::translate("ValidaSIF", "Atenção SIF não informado! Vefique!")
            : QCoreApplication::translate(
                  "ValidaSIF",
                  "Atenção! SIF não permitido!\rOs produtos vendidos pertencem ao(s) SIF(s):  ") +
                  vendidos.join(QStringLiteral(", ")));
    return false;
}
