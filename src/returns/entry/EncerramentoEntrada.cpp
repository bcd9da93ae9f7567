/*
 * Closes a returns entry or undoes the closing, keeping the list, the database and the external
 * systems in step. Both operations check, ask the operator, run the Protheus integration when it
 * is active and then change the row through gravaNaLista. After that aplicaENotifica writes the
 * row in a transaction, tells the webhook and commits only if it accepted. Any failure in these
 * last two steps goes through voltaAoGravado, which drops the pending change and reads the list
 * again.
 */
#include "EncerramentoEntrada.h"

#include "DevolucaoSql.h"
#include "integration/RecebimentoProdutos.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Database.h"
#include "platform/database/Dataset.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>
#include <exception>
#include <stdexcept>

namespace {

// Goes through an integer so that the number is plain digits, without decimals or exponent, as
// both the Protheus call and the webhook receive it.
QString numeroEntrada(const norva::Dataset& entrada) {
    return QString::number(entrada.asInteger(QStringLiteral("ID_LOTE_DEVOLUCAO")));
}

} // namespace

// Adds 1 for each received item, and 1 more when the report has items and all their reasons are
// weight breaks. With QUEBRA_PESO as 0 or 1, three items with three breaks give 3 - 3 = 0 and
// count 1; with two breaks 3 - 2 = 1 and count 0. An item without a reason counts as no break, and
// a report without items adds nothing.
bool EncerramentoEntrada::PossuiItensRecepcionados(double idLoteDevolucao, double idBoletim) {
    norva::Query q;
    q.setSql(QStringLiteral(R"(/*PRG# 8352*/
SELECT COALESCE(SUM(X.QTDE), 0) QTDE
  FROM (SELECT 1 QTDE
          FROM NORVA_VEN.ITEM_LOTE_DEVOLUCAO I
         WHERE I.ID_LOTE_DEVOLUCAO = :ID_LOTE_DEVOLUCAO
        UNION ALL
        SELECT CASE WHEN COUNT(1) > 0 AND COUNT(1) - SUM(COALESCE(M.QUEBRA_PESO, 0)) = 0 THEN 1 ELSE 0 END
          FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B
          LEFT JOIN NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M
                 ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
         WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV) X)"));
    q.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"), idLoteDevolucao);
    q.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), idBoletim);
    q.open();
    return q.asFloat(QStringLiteral("QTDE")) > 0;
}

// Gives one "code - description" text per report item, in item order. An item counts as read as
// soon as any received item points to it, whichever entry that belongs to.
QStringList EncerramentoEntrada::ItensSemLeitura(double idBoletim) {
    norva::Query itens;
    itens.setSql(QStringLiteral(R"(SELECT PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO ITEM
  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI
  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
 WHERE BI.ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM_OCORRENCIA_DEV
   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_LOTE_DEVOLUCAO I
                    WHERE I.ID_BOLETIM_OCORRENCIA_DEV_ITEM = BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM)
 ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM)"));
    itens.setParam(QStringLiteral("BOLETIM_OCORRENCIA_DEV"), idBoletim);
    itens.open();
    QStringList semLeitura;
    for (itens.first(); !itens.eof(); itens.next())
        semLeitura.append(itens.asString(QStringLiteral("ITEM")));
    return semLeitura;
}

// A pallet is open here while its SITUACAO is 'I'. The text has no closing full stop because
// Encerrar appends its own ending, and an empty text is the go-ahead.
QString EncerramentoEntrada::PalletsAbertos(double idLoteDevolucao) {
    norva::Query q;
    q.setSql(QStringLiteral(R"(SELECT DISTINCT P.ID_PALLET, PR.CODIGO_PRODUTO, PR.DESCRICAO
  FROM NORVA_PCP.PALLET P
  JOIN NORVA_VEN.ITEM_LOTE_DEVOLUCAO I ON I.ID_PALLET = P.ID_PALLET
  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.SITUACAO = 'I'
   AND I.ID_LOTE_DEVOLUCAO = :p_id_lote_devolucao
 ORDER BY P.ID_PALLET, PR.CODIGO_PRODUTO)"));
    q.setParam(QStringLiteral("p_id_lote_devolucao"), idLoteDevolucao);
    q.open();
    if (q.isEmpty())
        return {};
    QStringList pallets;
    for (q.first(); !q.eof(); q.next())
        pallets.append(QString::number(q.asInteger(QStringLiteral("ID_PALLET"))));
    return QCoreApplication::translate(
               "EncerramentoEntrada",
               "É necessário Encerrar os seguintes Pallets antes de Encerrar a Entrada Física: ") +
           pallets.join(QStringLiteral(", "));
}

// With the integration feature switched off this returns as if the webhook had accepted, so
// closing works the same on plants without it. Otherwise the only sign of failure is the
// exception.
void EncerramentoEntrada::NotificaRecebimentoProdutos(const QString& idLoteDevolucao,
                                                      const QString& operacao) {
    if (!RecursoIntegracaoHabilitado(QStringLiteral("BrivantaWebhooks"),
                                     QStringLiteral("RecebimentoProdutos")))
        return;
    try {
        TRecebimentoProdutos webhook;
        const RespostaIntegracao resposta = webhook.Post_RecebimentoProdutos(
            idLoteDevolucao, QStringLiteral("S"), operacao, QStringLiteral("N"));
        // Thrown inside the try on purpose of the flow: the catch below gives a refused answer the
        // same prefix as a failed call.
        if (!resposta.aceita)
            throw std::runtime_error(resposta.texto.toStdString());
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QCoreApplication::translate("EncerramentoEntrada", "Erro ao comunicar com o WebHooks \r") +
             norva::messageOf(e))
                .toStdString());
    }
}

// The checks on received items come before the question, the one on open pallets after it. The row
// is not touched until all of them and the Protheus step have passed, so every earlier exit leaves
// nothing to undo.
void EncerramentoEntrada::Encerrar() {
    norva::Dataset& entrada = m_mainTable;
    const double idLote = entrada.asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO"));
    const double idBoletim = entrada.asFloat(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
    auto& dialogs = norva::Dialogs::instance();
    if (!PossuiItensRecepcionados(idLote, idBoletim)) {
        dialogs.error(QCoreApplication::translate(
            "EncerramentoEntrada",
            "Operação não permitida! Para encerrar a recepção devem haver itens recepcionados."));
        throw norva::Abort();
    }
    // Only an integral return ("I") must have every item read; for other operations the list stays
    // empty and the check passes.
    const QStringList semLeitura = entrada.asString(QStringLiteral("OPERACAO")) == QStringLiteral("I")
                                       ? ItensSemLeitura(idBoletim)
                                       : QStringList();
    if (!semLeitura.isEmpty()) {
        dialogs.error(QCoreApplication::translate(
                          "EncerramentoEntrada",
                          "Operação não permitida! Para encerrar a recepção todos Items da Devolucao, "
                          "Precisam ter Etiquetas Lidas.") +
                      u'\r' +
                      QCoreApplication::translate("EncerramentoEntrada", "Itens sem leitura: %1.")
                          .arg(semLeitura.join(QStringLiteral("; "))));
        throw norva::Abort();
    }
    if (dialogs.question(QCoreApplication::translate("EncerramentoEntrada", "Confirma encerramento ?")) !=
        norva::Dialogs::Yes)
        return;
    const QString pallets = PalletsAbertos(idLote);
    if (!pallets.isEmpty()) {
        dialogs.error(pallets +
                      QCoreApplication::translate("EncerramentoEntrada", ". Por favor, verifique!"));
        return;
    }
    // The integration runs only when Protheus is active, and a false result ends the closing
    // before the row changes. The last argument is 0 here and 2 when undoing.
    if (IntegracaoProtheusAtiva() && !ExecutaRecursoIntegracao(riDEVOLUCAOFISICA, numeroEntrada(entrada), 0))
        return;
    // This posts to the list only; the database is written by aplicaENotifica.
    gravaNaLista([](norva::Dataset& e) {
        e.setValue(QStringLiteral("DATA_ENCERRAMENTO"), RetornaDataServidor());
        e.setValue(QStringLiteral("USUARIO_ENCERRAMENTO"), RetornaUsuario());
    });
    aplicaENotifica(QStringLiteral("I"),
                    QCoreApplication::translate("EncerramentoEntrada", "O encerramento não foi concluído."));
}

void EncerramentoEntrada::DesfazEncerrar() {
    norva::Dataset& entrada = m_mainTable;
    auto& dialogs = norva::Dialogs::instance();
    if (dialogs.question(QCoreApplication::translate(
            "EncerramentoEntrada", "Confirma desfazer encerramento ?")) != norva::Dialogs::Yes)
        return;
    norva::Query nota;
    nota.setSql(DevolucaoSql::NotaEntrada());
    nota.setParam(QStringLiteral("sequencial_nota_entrada"),
                  entrada.value(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")));
    nota.open();
    // A note in situation "F" blocks the undoing; an entry for which no note is found passes this
    // check.
    if (!nota.isEmpty() && nota.asString(QStringLiteral("situacao")) == QStringLiteral("F"))
        norva::refuse(QCoreApplication::translate(
            "EncerramentoEntrada",
            "Não é possível desfazer o Encerramento, pois a Nota de Entrada já esta Fechada!"));
    if (entrada.asInteger(QStringLiteral("GERADO_AUTOMATICAMENTE")) == 1)
        norva::refuse(QCoreApplication::translate(
            "EncerramentoEntrada",
            "Não é possível desfazer o Encerramento, pois a Recepção Física foi gerada "
            "automaticamente pelo cadastro de Boletim de Ocorrência!"));
    if (IntegracaoProtheusAtiva() && !ExecutaRecursoIntegracao(riDEVOLUCAOFISICA, numeroEntrada(entrada), 2))
        return;
    // Clears the closing pair and stamps the undo pair. Encerrar does not clear the undo pair, so
    // a later closing leaves the last undoing on record.
    gravaNaLista([](norva::Dataset& e) {
        e.setValue(QStringLiteral("DATA_ENCERRAMENTO"), QVariant());
        e.setValue(QStringLiteral("USUARIO_ENCERRAMENTO"), QVariant());
        e.setValue(QStringLiteral("DATA_DESFAZ_ENCERRAMENTO"), RetornaDataServidor());
        e.setValue(QStringLiteral("USUARIO_DESFAZ_ENCERRAMENTO"), RetornaUsuario());
    });
    aplicaENotifica(QStringLiteral("D"),
                    QCoreApplication::translate("EncerramentoEntrada",
                                                "O desfazimento do encerramento não foi concluído."));
}

// Edits and posts the current row as one step. `altera` can fail halfway, since it asks for the
// server's date and the user; the row is then restored and the same exception goes on to the
// caller.
void EncerramentoEntrada::gravaNaLista(const std::function<void(norva::Dataset&)>& altera) {
    norva::Dataset& entrada = m_mainTable;
    entrada.edit();
    try {
        altera(entrada);
        entrada.post();
    } catch (...) {
        voltaAoGravado();
        throw;
    }
}

// Writes the pending change, then calls the webhook, then commits. The webhook comes after the
// write so that it is not told of a change the database rejected, and before the commit so that
// its refusal can still be rolled back.
void EncerramentoEntrada::aplicaENotifica(const QString& operacao, const QString& naoConcluido) {
    norva::Dataset& entrada = m_mainTable;
    const QString numero = numeroEntrada(entrada);
    // Two kinds of failure are kept apart: `falha` holds a database error, rethrown unchanged, and
    // `recusa` the webhook's text, shown with `naoConcluido` before the Abort. Both are only
    // stored inside the block, because the transaction must end before the list is read again.
    std::exception_ptr falha;
    QString recusa;
    {
        norva::TransactionGuard transacao(entrada.database());
        try {
            entrada.applyUpdates();
        } catch (...) {
            falha = std::current_exception();
        }
        if (!falha) {
            try {
                NotificaRecebimentoProdutos(numero, operacao);
            } catch (const std::exception& e) {
                recusa = norva::messageOf(e);
            }
        }
        if (!falha && recusa.isEmpty()) {
            try {
                transacao.commit();
            } catch (...) {
                // The webhook has already accepted the change at this point, so it has to be told
                // the opposite.
                falha = std::current_exception();
                avisaQueNaoConcluiu(numero, operacao, naoConcluido);
            }
        }
    } // whatever was not committed is rolled back here, before the row is read again
    if (falha || !recusa.isEmpty()) {
        voltaAoGravado();
        if (falha)
            std::rethrow_exception(falha);
        norva::Dialogs::instance().error(recusa + QStringLiteral("\n\n") + naoConcluido);
        throw norva::Abort();
    }
    // Comes only after the commit: until then the list must keep its pending change, so that
    // voltaAoGravado can cancel it.
    entrada.commitUpdates();
    if (aposAplicar)
        aposAplicar();
    recarrega();
}

// Sends the reverse operation, "D" after a closing and "I" after an undoing. Its own failure is
// shown and not thrown, so the commit error that led here still reaches the caller.
void EncerramentoEntrada::avisaQueNaoConcluiu(const QString& numero, const QString& operacao,
                                              const QString& naoConcluido) {
    try {
        NotificaRecebimentoProdutos(numero, operacao == u"I" ? QStringLiteral("D") : QStringLiteral("I"));
    } catch (const std::exception& e) {
        // The endpoint keeps believing the change was made: the operator has to know.
        norva::Dialogs::instance().error(norva::messageOf(e) + QStringLiteral("\n\n") + naoConcluido);
    }
}

// Serves both points of failure: a row still being edited is cancelled first, and one already
// posted is dropped by cancelUpdates. The reload comes before aposAplicar, so that step sees the
// stored row.
void EncerramentoEntrada::voltaAoGravado() {
    if (m_mainTable.isEditing())
        m_mainTable.cancel();
    m_mainTable.cancelUpdates();
    recarrega();
    if (aposAplicar)
        aposAplicar();
}

// Errors are swallowed because of where this runs: after a commit, a failed reload must not look
// like a failed closing, and inside voltaAoGravado it must not replace the error being reported.
void EncerramentoEntrada::recarrega() {
    try {
        m_mainTable.refresh();
    } catch (const std::exception&) {
        // A failed reload leaves the list as it is; the next "Localiza" reads it again.
    }
}
