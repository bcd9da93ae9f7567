#include "DescricaoBoletim.h"

#include <QCoreApplication>

QString DescricaoBoletim(const QString& pedido, const QString& operacao) {
    // OPERACAO is a fixed-width code: compared as the server compares it, without trailing blanks.
    const QString devolucao = operacao.trimmed() == u"I"
                                  ? QCoreApplication::translate("DescricaoBoletim", "Integral")
                                  : QCoreApplication::translate("DescricaoBoletim", "Parcial");
    return QCoreApplication::translate("DescricaoBoletim", "Pedido: %1 - %2").arg(pedido, devolucao);
}
