/*
 * Reruns the pallet query for a new pair of filters and looks up a product's description.
 */
#include "ConsultaPallet.h"

#include "PalletSql.h"
#include "session/SharedRoutines.h"

ConsultaPallet::ConsultaPallet() {
    Q_Pallet.setSql(PalletSql::ConsultaPallet());
}

void ConsultaPallet::Atualiza(double pallet, double produto) {
    Q_Pallet.close();
    Q_Pallet.setParam(QStringLiteral("PALLET"), pallet);
    Q_Pallet.setParam(QStringLiteral("PRODUTO"), produto);
    Q_Pallet.open();
}

QString ConsultaPallet::DescricaoProduto(double produto) {
    if (produto == 0)
        return QStringLiteral("<Todos>");
    // The cast to an integer avoids QString::number's exponent form for doubles, which writes
    // 1234567 as 1.23457e+06.
    return RetornaCampo(QStringLiteral("NORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("CODIGO_PRODUTO"), QString::number(qlonglong(produto)))
        .toString();
}
