/*
 * Follows the chain of re-invoicings with one query per step, remembering the orders passed so
 * that a loop ends the walk.
 */
#include "RetornaPedidoOriginal.h"

#include "LeituraSql.h"
#include "platform/database/Query.h"

#include <QSet>

double RetornaPedidoOriginal(double pedido) {
    norva::Query q;
    q.setSql(LeituraSql::PedidoRefaturado());
    QSet<double> vistos{pedido};
    double original = 0;
    for (double atual = pedido;;) {
        q.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
        q.open();
        // No row at the first step leaves 0; at a later step the answer is the order reached so
        // far.
        if (q.isEmpty())
            return original;
        original = q.asFloat(QStringLiteral("SEQUENCIAL_PEDIDO"));
        // Re-invoicings that point back at each other would be followed for ever.
        if (q.asInteger(QStringLiteral("REFATURAMENTO")) == 0 || vistos.contains(original))
            return original;
        vistos.insert(original);
        atual = original;
    }
}
