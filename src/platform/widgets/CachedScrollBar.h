#pragma once

#include <QPixmap>
#include <QScrollBar>
#include <tuple>

namespace norva {

// A scroll bar that keeps its last drawing and draws again only when its look changes: its size,
// state, colours and where its slider is, not the range behind the slider. A grid lays its scroll
// bars out, and Qt repaints them, on every row added; a long list's slider no longer moves then.
// It paints its own background, so that those repaints stop at it and spare the frames behind.
class CachedScrollBar : public QScrollBar {
public:
    explicit CachedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Look = std::tuple<QSize, qreal, int, int, int, QRect, bool, bool, bool, qint64, const QStyle*>;
    Look look(const QStyleOptionSlider& option) const;

    QPixmap m_drawn;
    Look m_drawnLook;
    bool m_pressed = false;
};

} // namespace norva
