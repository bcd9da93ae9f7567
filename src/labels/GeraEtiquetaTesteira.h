#pragma once

#include "Etiqueta.h"

#include <QList>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <utility>

class TParametrosEtiquetaList;

// Prints the labels of one request on a thread of its own, so that the weighing and reading screens
// stay responsive, and frees itself when it ends. Generators take turns on one process-wide printer
// lock before anything goes to a port; every change to a screen runs on the user-interface thread while the
// generator waits for it.
class TGeraEtiquetaTesteira : public QThread {
    Q_OBJECT
public:
    // Copies the request and starts the generator at once. The caller may ignore the result: the
    // generator frees itself when its run ends.
    static TGeraEtiquetaTesteira* CriarEtq(const TEtiqueta& etq, bool etqInterna);
    ~TGeraEtiquetaTesteira() override;

    bool processoTerminado() const { return FprocessoTerminado; }
    void setProcessoTerminado(bool terminado) { FprocessoTerminado = terminado; }

    // A slaughter-lot entry kept for the host; the generator does not touch it.
    TLoteAbate loteAbate;

    // Waits until no generator is running, at most `limite`, letting the user-interface thread serve
    // their hand-overs meanwhile. True when none is left.
    static bool AguardaGeradores(std::chrono::milliseconds limite);
    // Asks every running generator to stop after its current step, skipping its screen hand-overs
    // (the library is going away; its messages go to the log); then waits as above.
    static bool EncerraGeradores(std::chrono::milliseconds limite);

protected:
    void run() override;
    void Execute();

    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false};

private:
    TGeraEtiquetaTesteira(const TEtiqueta& etq, bool etqInterna);

    // Print steps.
    bool ImprimeEtiqueta(bool secundaria);
    bool ImprimeEtiquetaModelo(double idLayout, const norva::Query& layout);
    bool ImprimeEtiquetaRegistro(double idLayout, const norva::Query& layout);
    bool ImprimeArquivoPorta(const QString& arquivo, const QString& porta);
    int ImprimeArquivoSpooler(const QString& arquivo, const QString& impressora);
    // Tells the screen the label program that reached the printer; `dpi` 0: the workstation's.
    void Impressa(const QString& programa, int dpi = 0);
    void RegistraSegundaVia();
    void MarcaSegundaVia(int valor);

    // Box numbering and the lot and traceability steps.
    QString GeraNumeroCaixaEtiqueta();
    void ValidaEtiqueta();
    // The checks of ValidaEtiqueta that stop at the first refusal.
    void ValidaAtePrimeiraRecusa(const QDateTime& agora);
    // The production order checks; false once one refused.
    bool ValidaOrdemProducao();
    void ValidaMetaOrdemGenerica();
    void ValidaSaldoRetornoEstoque();
    // Refuses the label: the operator sees why, with the error sound.
    void Recusa(const QString& texto, int tamanhoFonte);
    void GravaLoteEntrada();
    void InsereLoteEntrada();
    void ReprocessaLoteAnterior();
    void VinculaEtiquetasInternas();
    void ReabreEtiquetasInternas(); // the host's list of internal labels, on its own thread
    void InsereProducaoAutomatica();
    void SomaPecasLoteAbate();
    bool VinculaPrateleira();
    void DesfazLoteEtiqueta(const QString& motivo);
    void MarcaSegundaViaAbate(const TEtiqueta& etq);

    // Screen hand-overs: `passo` runs on the user-interface thread while the generator waits.
    void Sincroniza(const std::function<void()>& passo);
    // Runs `passo` with the request's screen, when it still exists.
    void NaTela(const std::function<void(TTelaEtiqueta&)>& passo);
    void Mensagem(const QString& texto, int tamanhoFonte, bool somErro);

    // Taken before the first output to a port, or for the whole run when the request does not use
    // the spooler; released when the run ends.
    void TomaTravaImpressora();
    std::unique_lock<std::mutex> travaImpressora;

    // What the current label's lot steps changed that its undo puts back: each internal label with the
    // lot it stood for before, and the slaughter-lot pieces its lot counted.
    QList<std::pair<QVariant, QVariant>> vinculosInternosAnteriores;
    QList<TLoteAbate> pecasDoLote;

    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    bool disparaSomErro = false; // the failure flag of a port print
    qint32 quantidadeEtiquetasInternas = 0;
};
