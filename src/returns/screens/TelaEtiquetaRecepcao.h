#pragma once

#include "labels/TelaEtiqueta.h"

#include <QPointer>

class TVisualizacaoEtiqueta;

// The reception as the label generator sees it: each box label that reached the printer is shown in
// the screen's preview, so the operator sees what the box got.
class TelaEtiquetaRecepcao : public TTelaEtiqueta {
    Q_OBJECT
public:
    TelaEtiquetaRecepcao(TVisualizacaoEtiqueta* visualizacao, QObject* parent);

    void EtiquetaImpressa(const QString& programa, int dpi) override;

private:
    QPointer<TVisualizacaoEtiqueta> m_visualizacao;
};
