/*
 * Hands each printed label's program and resolution to the preview, and does nothing once that
 * widget is gone.
 */
#include "TelaEtiquetaRecepcao.h"

#include "labels/screens/VisualizacaoEtiqueta.h"

TelaEtiquetaRecepcao::TelaEtiquetaRecepcao(TVisualizacaoEtiqueta* visualizacao, QObject* parent)
    : TTelaEtiqueta(parent), m_visualizacao(visualizacao) {}

void TelaEtiquetaRecepcao::EtiquetaImpressa(const QString& programa, int dpi) {
    if (m_visualizacao)
        m_visualizacao->MostraEtiqueta(programa, dpi);
}
