#include "TelaEtiqueta.h"

#include "MensagemOperador.h"
#include "platform/database/Query.h"

void TTelaEtiqueta::MostraStatus(const QString&) {}

void TTelaEtiqueta::IniciaProgresso(int) {}

void TTelaEtiqueta::AvancaProgresso() {}

bool TTelaEtiqueta::MostraConfirmacao() {
    return false;
}

void TTelaEtiqueta::OcultaConfirmacao() {}

void TTelaEtiqueta::EtiquetaImpressa(const QString&, int) {}

void TTelaEtiqueta::Mensagem(const QString& texto, int tamanhoFonte, bool somErro) {
    ApresentaMensagem(texto, tamanhoFonte, somErro);
}

namespace {

void Reabre(norva::Query* query) {
    if (!query)
        return;
    query->close();
    query->open();
}

// Reopens the balance and moves back to the product it was on; an empty balance is closed.
void ReabreSaldo(norva::Query& saldo) {
    const QString campo = QStringLiteral("CODIGO_PRODUTO");
    const QString produto = saldo.isOpen() && !saldo.eof() ? saldo.asString(campo) : QString();
    Reabre(&saldo);
    if (saldo.isEmpty()) {
        saldo.close();
        return;
    }
    if (produto.isEmpty())
        return;
    for (saldo.first(); !saldo.eof(); saldo.next())
        if (saldo.asString(campo) == produto)
            return;
    saldo.first(); // not found: the cursor stays where the reopening left it
}

// Screen refreshes are best effort: a label that printed stays printed.
template <typename Passo> void SemFalha(Passo passo) {
    try {
        passo();
    } catch (const std::exception&) {
    }
}

} // namespace

void TTelaEtiqueta::AtualizaConsultas() {
    SemFalha([this] { Reabre(Q_Rastreabilidade); });
    SemFalha([this] { Reabre(Q_Resumo); });
    try {
        Reabre(Q_BuscaPallet);
    } catch (const std::exception&) {
        Mensagem(QStringLiteral("Problemas com a impressão da Etiqueta Pallet!"), 20, true);
    }
    SemFalha([this] {
        if (Q_SaldoProducao)
            ReabreSaldo(*Q_SaldoProducao);
    });
}
