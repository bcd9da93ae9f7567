#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace norva {
class Dataset;
}

// Closing a returns entry (the hand-over of the return to invoicing and stock) and undoing it,
// on the list's current row. Refusals show their message and throw norva::Abort; a "No" to the
// confirmation ends quietly.
class EncerramentoEntrada {
public:
    explicit EncerramentoEntrada(norva::Dataset& mainTable) : m_mainTable(mainTable) {}

    void Encerrar();
    void DesfazEncerrar();

    // Runs once the row shows the closing or undoing applied, or again what is stored after a
    // refusal (the list's after-scroll step).
    std::function<void()> aposAplicar;

    // The entry has received items, or every item of its report is a weight break.
    static bool PossuiItensRecepcionados(double idLoteDevolucao, double idBoletim);
    // Report items (product code and description) of an integral return that have no received item
    // yet, in the report's order.
    static QStringList ItensSemLeitura(double idBoletim);
    // "É necessário Encerrar os seguintes Pallets ..." for the entry's open pallets; empty when none.
    static QString PalletsAbertos(double idLoteDevolucao);
    // Tells the webhook; anything but its acceptance is raised as "Erro ao comunicar com o WebHooks \r"
    // + cause.
    static void NotificaRecebimentoProdutos(const QString& idLoteDevolucao, const QString& operacao);

private:
    // Puts the new values in the row and posts it (the list's checks run); a refusal leaves the row
    // as stored.
    void gravaNaLista(const std::function<void(norva::Dataset&)>& altera);
    // Applies the posted change in a transaction, tells the webhook and commits only when it
    // accepted; if the commit itself fails, the webhook is told the opposite operation. Any failure
    // leaves the database as it was and the row as stored.
    void aplicaENotifica(const QString& operacao, const QString& naoConcluido);
    // Tells the webhook the opposite of `operacao` after it accepted a change that was then not
    // committed; a failure to tell it is shown with `naoConcluido`.
    static void avisaQueNaoConcluiu(const QString& numero, const QString& operacao,
                                    const QString& naoConcluido);
    // The row as the database holds it, after-scroll step included.
    void voltaAoGravado();
    void recarrega();

    norva::Dataset& m_mainTable;
};
