/*
 * Draws box numbers from a database sequence and turns them into the text stored with an item and
 * passed on for its label. GeraNumeroCaixa calls ProximoNumeroCaixa, so each call uses up a
 * sequence value even when the number is then refused.
 */
#include "NumeroCaixa.h"

#include "RecepcaoSql.h"
#include "labels/FormatoNumero.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"

#include <QCoreApplication>

double ProximoNumeroCaixa() {
    norva::Query q;
    q.setSql(RecepcaoSql::ProximoNumeroCaixa());
    q.open();
    return q.asFloat(QStringLiteral("caixa"));
}

QString GeraNumeroCaixa(const norva::Query& parametroNumeroEtiqueta) {
    const QString formato = parametroNumeroEtiqueta.asString(QStringLiteral("FORMATO_NUMERO_CAIXA"));
    // With the default format, sequence value 1234 and company 7 give "00001234" and then
    // "00001234007".
    QString numero =
        FormataNumero(ProximoNumeroCaixa(), formato.isEmpty() ? QStringLiteral("00000000") : formato);
    if (parametroNumeroEtiqueta.asInteger(QStringLiteral("IMPRIME_EMPRESA")) == 1)
        numero +=
            FormataNumero(parametroNumeroEtiqueta.asFloat(QStringLiteral("EMPRESA")), QStringLiteral("000"));
    if (numero.toDouble() == 0) {
        norva::Dialogs::instance().messageBox(
            QCoreApplication::translate(
                "NumeroCaixa", "Problemas ao gerar um número de etiqueta novo.\r\nProcesso abortado!"),
            QCoreApplication::translate("NumeroCaixa", ".:: Advertência ::."), norva::Dialogs::Icon::Error,
            norva::Dialogs::Ok);
        throw norva::Abort();
    }
    return numero;
}
