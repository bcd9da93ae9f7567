#include "GeraEtiquetaTesteira.h"

#include "MensagemOperador.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>
#include <condition_variable>
#include <mutex>

namespace {

// The printer lock, on a cache line of its own: generators printing to a port take turns on it so
// that the labels of two requests never interleave on a port. It lives until the process ends.
struct alignas(128) TFixCriticalSection {
    std::mutex trava;
};
TFixCriticalSection travaGlobalImpressora;

// The generators whose run has not ended yet.
struct Geradores {
    std::mutex trava;
    std::condition_variable terminou;
    QSet<TGeraEtiquetaTesteira*> ativos;
    // Done with their labels, their threads still on their way out of the library's code.
    QSet<TGeraEtiquetaTesteira*> terminando;
};
// Never destroyed: the library's unload runs LibExit from a static destructor, after a registry made
// at the first print would already be gone.
Geradores& geradores() {
    static Geradores* g = new Geradores;
    return *g;
}

} // namespace

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& etq, bool etqInterna)
    : etiqueta(etq), travaImpressora(travaGlobalImpressora.trava, std::defer_lock) {
    if (etqInterna) {
        // One print: the layout itself prints the quantity.
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
        // Read here, on the screen's thread: the screen may move or close its query once we run.
        if (norva::Query* adicionais = etiqueta.Q_ParametrosAdicionais)
            for (adicionais->first(); !adicionais->eof(); adicionais->next())
                etiqueta.parametrosAdicionais.append({adicionais->asString(QStringLiteral("parametro")),
                                                      adicionais->asString(QStringLiteral("valor"))});
    } else {
        etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        etiqueta.etiquetaInterna = false;
    }
    etiqueta.Q_ParametrosAdicionais = nullptr;
    dataBaseNameThread = etiqueta.dataBaseName.trimmed();
    if (dataBaseNameThread.isEmpty())
        dataBaseNameThread = QStringLiteral("data_base");
}

TGeraEtiquetaTesteira* TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, bool etqInterna) {
    auto* gerador = new TGeraEtiquetaTesteira(etq, etqInterna);
    connect(gerador, &QThread::finished, gerador, &QObject::deleteLater);
    {
        std::lock_guard trava(geradores().trava);
        geradores().ativos.insert(gerador);
    }
    gerador->start();
    return gerador;
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira() {
    std::lock_guard trava(geradores().trava);
    geradores().terminando.remove(this);
}

void TGeraEtiquetaTesteira::run() {
    Execute();
    Geradores& g = geradores();
    {
        std::lock_guard trava(g.trava);
        g.ativos.remove(this);
        g.terminando.insert(this);
    }
    g.terminou.notify_all();
}

void TGeraEtiquetaTesteira::Execute() {
    if (!etiqueta.usaSpoolImpressora)
        TomaTravaImpressora();
    try {
        FprocessoTerminado = false;
        etiqueta.iteracaoEtiquetas = 0;
        const QString total = QString::number(etiqueta.qtdEtiquetas);
        NaTela([&total](TTelaEtiqueta& tela) {
            tela.MostraStatus(QStringLiteral("Etiquetas : 1 de ") + total);
        });
        if (etiqueta.qtdEtiquetas <= 0)
            etiqueta.qtdEtiquetas = 1;
        NaTela([this](TTelaEtiqueta& tela) { tela.IniciaProgresso(etiqueta.qtdEtiquetas); });
        for (int i = 0; i < etiqueta.qtdEtiquetas && !isInterruptionRequested(); ++i) {
            etiqueta.iteracaoEtiquetas += 1;
            if (etiqueta.numeroCaixa.toUpper() != QStringLiteral("ISENTO") &&
                (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
                etiqueta.numeroCaixa = GeraNumeroCaixaEtiqueta();

            validouEtq = true;
            etiqueta.retornoValidacaoTesteira = true;
            if (etiqueta.validaTesteira) {
                ValidaEtiqueta();
                if (etiqueta.etiquetaRetornoMateriaPrima) {
                    etiqueta.pesoRetornoMateriaPrima -= etiqueta.pesoLiquido;
                    etiqueta.qtdeEtiquetaRetorno -= 1;
                    if (!validouEtq)
                        break;
                }
            }
            if (validouEtq && etiqueta.geraLoteEntrada) {
                etiqueta.producao = 1;
                GravaLoteEntrada();
            }
            if (etiqueta.atualizaLoteAbate == 1)
                SomaPecasLoteAbate();
            if (validouEtq && etiqueta.atualizaPrateleira)
                VinculaPrateleira();
            if (validouEtq && etiqueta.imprimeTesteira) {
                if (etiqueta.seta2ViaImpressa)
                    RegistraSegundaVia();
                bool impressa = false;
                try {
                    impressa = ImprimeEtiqueta(false) && ImprimeEtiqueta(true);
                } catch (const std::exception&) {
                    // A run that ends here (a missing layout) leaves no second copy marked either.
                    if (etiqueta.seta2ViaImpressa)
                        MarcaSegundaVia(0);
                    throw;
                }
                if (!impressa && etiqueta.seta2ViaImpressa)
                    MarcaSegundaVia(0);
            }

            etiqueta.retornoValidacaoTesteira = validouEtq;
            NaTela([this](TTelaEtiqueta& tela) {
                tela.AvancaProgresso();
                tela.MostraStatus(QStringLiteral("Etiquetas Impressas: ") +
                                  QString::number(etiqueta.iteracaoEtiquetas) + QStringLiteral(" de ") +
                                  QString::number(etiqueta.qtdEtiquetas));
                tela.AtualizaConsultas();
            });

            if (validouEtq && (etiquetaImpressa || !etiqueta.imprimeTesteira)) {
                // The confirmation stays up for 800 ms; a screen without one has nothing to keep up,
                // and the printer lock goes on to the next request at once.
                bool mostrada = false;
                NaTela([&mostrada](TTelaEtiqueta& tela) { mostrada = tela.MostraConfirmacao(); });
                if (mostrada) {
                    msleep(800);
                    NaTela([](TTelaEtiqueta& tela) { tela.OcultaConfirmacao(); });
                }
            } else {
                etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
            }
        }
    } catch (const std::exception&) {
        // The run ends here; the operator has seen what the steps reported (a silent abort included).
    }
    FprocessoTerminado = true;
    if (travaImpressora.owns_lock())
        travaImpressora.unlock();
}

void TGeraEtiquetaTesteira::TomaTravaImpressora() {
    if (!travaImpressora.owns_lock())
        travaImpressora.lock();
}

bool TGeraEtiquetaTesteira::AguardaGeradores(std::chrono::milliseconds limite) {
    const auto fim = std::chrono::steady_clock::now() + limite;
    Geradores& g = geradores();
    const bool threadDaInterface =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    for (;;) {
        {
            std::unique_lock trava(g.trava);
            if (g.ativos.isEmpty()) {
                // Every thread has also left the library's code: the library may be unloaded next.
                for (TGeraEtiquetaTesteira* gerador : std::as_const(g.terminando))
                    gerador->wait();
                return true;
            }
            if (std::chrono::steady_clock::now() >= fim)
                return false;
            g.terminou.wait_for(trava, std::chrono::milliseconds(5));
        }
        // A generator may be waiting for a hand-over that only this thread can run.
        if (threadDaInterface)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

bool TGeraEtiquetaTesteira::EncerraGeradores(std::chrono::milliseconds limite) {
    {
        std::lock_guard trava(geradores().trava);
        for (TGeraEtiquetaTesteira* gerador : std::as_const(geradores().ativos))
            gerador->requestInterruption();
    }
    return AguardaGeradores(limite);
}

void TGeraEtiquetaTesteira::Sincroniza(const std::function<void()>& passo) {
    QCoreApplication* aplicacao = QCoreApplication::instance();
    if (!aplicacao || isInterruptionRequested())
        return;
    QMetaObject::invokeMethod(
        aplicacao,
        [this, &passo] {
            // A generator told to stop (the library is going away) no longer touches the screens.
            if (isInterruptionRequested())
                return;
            try {
                passo();
            } catch (const std::exception&) {
                // Screen refreshes are best effort: a label that printed stays printed.
            }
        },
        Qt::BlockingQueuedConnection);
}

void TGeraEtiquetaTesteira::NaTela(const std::function<void(TTelaEtiqueta&)>& passo) {
    Sincroniza([this, &passo] {
        if (etiqueta.Tela)
            passo(*etiqueta.Tela);
    });
}

void TGeraEtiquetaTesteira::Mensagem(const QString& texto, int tamanhoFonte, bool somErro) {
    // Told to stop, the library is going away and no screen is left to show it: the log keeps it.
    if (isInterruptionRequested()) {
        qWarning().noquote() << texto;
        return;
    }
    Sincroniza([this, &texto, tamanhoFonte, somErro] {
        if (etiqueta.Tela)
            etiqueta.Tela->Mensagem(texto, tamanhoFonte, somErro);
        else
            ApresentaMensagem(texto, tamanhoFonte, somErro);
    });
}
