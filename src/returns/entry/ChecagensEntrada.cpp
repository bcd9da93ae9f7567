/*
 * Validates a returns entry just before it is posted and brings its return note into line with its
 * report. The checks run in sequence and the first that fails leaves by exception, so reaching the
 * end means the post may go on. The order matters, because the date check uses the note that the
 * report check may just have replaced.
 */
#include "ChecagensEntrada.h"

#include "DevolucaoSql.h"
#include "VeiculoEntrada.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Dataset.h"
#include "platform/database/Query.h"

#include <QCoreApplication>

namespace {

// A date and time as the plant's messages write them: the time only when there is one.
QString textoDataHora(const QDateTime& dataHora) {
    // Midnight counts as having no time: 14:30 is written as "14:30:00" after the date, 00:00:00
    // as the date alone.
    return dataHora.toString(dataHora.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy")
                                                            : QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Does not return. The callback is optional, and calling an empty std::function would throw
// another exception in place of the Abort.
void abortaNoBoletim(const std::function<void()>& focaBoletim) {
    if (focaBoletim)
        focaBoletim();
    throw norva::Abort();
}

} // namespace

// `boletim` must stand on a row. A null entry number means the report is free, and the entry's own
// number is no conflict, so an entry already saved can be posted again.
bool BoletimJaTemOutraEntrada(const norva::Query& boletim, const norva::Dataset& entrada) {
    return !boletim.isNull(QStringLiteral("ID_LOTE_DEVOLUCAO")) &&
           boletim.asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO")) !=
               entrada.asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO"));
}

void ChecaEntradaAntesDeGravar(norva::Dataset& entrada, const std::function<void()>& focaBoletim) {
    const QVariant boletim = entrada.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
    if (!boletim.isNull()) {
        norva::Query q;
        q.setSql(DevolucaoSql::Boletim());
        q.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), boletim);
        q.open();
        // When the statement returns no row for the report, the entry keeps the note it has.
        if (!q.isEmpty()) {
            if (BoletimJaTemOutraEntrada(q, entrada))
                abortaNoBoletim(focaBoletim);
            // A report without a note leaves the entry without one: no note 0 exists.
            const QVariant nota = q.value(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
            const QVariant atual = entrada.value(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
            // Null converts to 0, so comparing the numbers alone would take a null and a 0 for
            // equal; comparing isNull first tells them apart.
            if (nota.isNull() != atual.isNull() || nota.toDouble() != atual.toDouble())
                entrada.setValue(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
        }
    } else {
        norva::Dialogs::instance().warning(QCoreApplication::translate(
            "ChecagensEntrada", "Atenção! É necessário informar o Boletim de Ocorrência."));
        abortaNoBoletim(focaBoletim);
    }

    // Read from the entry again, after the block above, so that the date is checked against the
    // note about to be stored.
    norva::Query nota;
    nota.setSql(DevolucaoSql::NotaEntrada());
    nota.setParam(QStringLiteral("sequencial_nota_entrada"),
                  entrada.value(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")));
    nota.open();
    // Date and time both count, and equal moments pass: a note entered at 10:00 refuses an entry
    // dated 08:00 on the same day. Without a note row there is nothing to compare.
    if (!nota.isEmpty() &&
        nota.asDateTime(QStringLiteral("data_entrada")) > entrada.asDateTime(QStringLiteral("Data")))
        norva::refuse(
            QCoreApplication::translate(
                "ChecagensEntrada",
                "Atenção! Não é possível gravar a Entrada Física de Devoluções com a Data inferior a "
                "Data Entrada da Nota Fiscal! Nota Entrada %1 Data Entrada: %2. Verifique!")
                .arg(nota.asString(QStringLiteral("nota_entrada")),
                     textoDataHora(nota.asDateTime(QStringLiteral("data_entrada")))));

    // The vehicle is optional and is checked only when one is given.
    if (!entrada.isNull(QStringLiteral("codigo_veiculo")))
        ChecaVeiculo(entrada.value(QStringLiteral("codigo_veiculo")));
}
