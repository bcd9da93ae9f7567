#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

// A label as it will come out of the printer: the label program rendered at the printer's resolution
// and drawn scaled to the widget, keeping its proportions, on a grey surround. What the renderer left
// out is listed in the tooltip. It knows no request or printer: a screen hands it programs, for
// instance from TTelaEtiqueta::EtiquetaImpressa.
class TVisualizacaoEtiqueta : public QWidget {
    Q_OBJECT
public:
    explicit TVisualizacaoEtiqueta(QWidget* parent = nullptr);

    // Shows the first label (^XA ... ^XZ) of `programa` for a printer of `dpi` dots per inch (203, 300
    // or 600); a program without one leaves the widget empty.
    void MostraEtiqueta(const QString& programa, int dpi);
    void Limpa();

    // The label at the printer's resolution; null when none is shown.
    const QImage& imagem() const { return m_imagem; }
    // The commands and fields of the last program the label leaves out, as written.
    const QStringList& naoDesenhados() const { return m_naoDesenhados; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_imagem;
    QStringList m_naoDesenhados;
};
