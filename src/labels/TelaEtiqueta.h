#pragma once

#include <QObject>
#include <QString>

namespace norva {
class Query;
}

// The screen that asked for labels, as the label generator sees it: progress, status text, the
// confirmation of a good label, the screen's queries and the operator's messages. The generator
// calls it on the user-interface thread and waits; a screen owns one (usually a subclass that
// drives its own widgets) for as long as its requests may run, and the generator stops calling it
// once it is destroyed. Every call does nothing unless a subclass says otherwise, messages apart.
class TTelaEtiqueta : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void MostraStatus(const QString& texto);
    virtual void IniciaProgresso(int total);
    virtual void AvancaProgresso();
    // Shows that a label was good; false when the screen has nothing to show (nothing to wait for).
    virtual bool MostraConfirmacao();
    virtual void OcultaConfirmacao();
    // A label program that reached the printer (or the spooler), for a printer of `dpi` dots per
    // inch: what a preview of the last label shows.
    virtual void EtiquetaImpressa(const QString& programa, int dpi);
    // After each label: reopens the screen's queries below that are set.
    virtual void AtualizaConsultas();
    // By default the installed message presenter.
    virtual void Mensagem(const QString& texto, int tamanhoFonte, bool somErro);

    // Queries of the screen refreshed after each label; the screen keeps them alive.
    norva::Query* Q_Rastreabilidade = nullptr;
    norva::Query* Q_Resumo = nullptr;
    norva::Query* Q_BuscaPallet = nullptr;
    norva::Query* Q_SaldoProducao = nullptr; // keeps its current product when it is still there
};
