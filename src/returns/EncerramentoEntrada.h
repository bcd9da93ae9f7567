#pragma once

#include <QString>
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

    // Runs after a closing or undoing was applied (the list's after-scroll step).
    std::function<void()> aposAplicar;

    // The entry has received items, or every item of its report is a weight break.
    static bool PossuiItensRecepcionados(double idLoteDevolucao, double idBoletim);
    // Report items of an integral return that have no received item yet.
    static int VerificaItensLidos(double idBoletim);
    // "É necessário Encerrar os seguintes Pallets ..." for the entry's open pallets; empty when none.
    static QString PalletsAbertos(double idLoteDevolucao);
    // Tells the webhook; any failure is raised as "Erro ao comunicar com o WebHooks \r" + cause.
    static void NotificaRecebimentoProdutos(const QString& idLoteDevolucao, const QString& operacao);

private:
    // Webhook, then apply; a failing webhook leaves the database as it was and the row as stored.
    void notificaEAplica(const QString& operacao, const QString& naoConcluido);
    void recarrega();

    norva::Dataset& m_mainTable;
};
