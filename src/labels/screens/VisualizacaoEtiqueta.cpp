/*
 * Renders a label program once, when it is handed over, and keeps the image at printer resolution;
 * painting only scales that image, so resizing needs no new rendering.
 */
#include "VisualizacaoEtiqueta.h"

#include "labels/zpl/ZplRenderer.h"

#include <QPainter>

TVisualizacaoEtiqueta::TVisualizacaoEtiqueta(QWidget* parent) : QWidget(parent) {
    // Keeps room for the image, as paintEvent takes 8 pixels off each dimension.
    setMinimumSize(120, 60);
}

void TVisualizacaoEtiqueta::MostraEtiqueta(const QString& programa, int dpi) {
    const zpl::Rendering desenho = zpl::render(programa, dpi);
    m_imagem = desenho.labels.isEmpty() ? QImage() : desenho.labels.constFirst();
    m_naoDesenhados = desenho.notDrawn;
    setToolTip(m_naoDesenhados.isEmpty()
                   ? QString()
                   : tr("Não mostrado na etiqueta:") + u'\n' + m_naoDesenhados.join(u'\n'));
    update();
}

void TVisualizacaoEtiqueta::Limpa() {
    m_imagem = QImage();
    m_naoDesenhados.clear();
    setToolTip(QString());
    update();
}

QSize TVisualizacaoEtiqueta::sizeHint() const {
    return {400, 200};
}

void TVisualizacaoEtiqueta::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (m_imagem.isNull())
        return;
    // Scaled down smoothly, so thin bars stay visible as grey rather than dropping out.
    const QSize tamanho = m_imagem.size().scaled(rect().size() - QSize(8, 8), Qt::KeepAspectRatio);
    // Centres the label. In a 400 x 200 widget an 800 x 600 image must fit 392 x 192, becomes 256
    // x 192 and is drawn at (72, 4).
    const QRect alvo(QPoint((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2), tamanho);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(alvo, m_imagem);
}
